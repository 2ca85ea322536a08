// Complex powers x^y = exp(y log x), element by element: the standard
// library's complex natural logarithm (principal value) and complex
// exponential in double precision, with the textbook product between them
// (four products rounded separately, no fused step, no recovery of
// infinities or NaNs). Single-precision elements are widened before and
// rounded to nearest after. There is no vector path, so one kernel serves
// all three accuracy slots of each record.
//
// Everything runs in the standard environment of the frame (double
// precision on the SSE unit, round to nearest, no flush-to-zero), so the
// results do not depend on the caller's rounding or flush settings; the x87
// unit is set to 64-bit precision and rounding to nearest for the call, as
// for the other element-by-element complex kernels, and restored.
//
// The only warning is StatusWarnOverflow: an element whose four input parts
// are finite, whose base is not zero, and whose stored result has an
// infinite part. (A real base or a real exponent overflows like any other:
// x = (1e200, 0), y = (2, 0) reports it too. A zero base under a negative
// exponent is a pole, not an overflow, and reports nothing, as do
// infinite and NaN inputs.)
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/frame/frame.h"
#include "vmath/pow/pow.h"

#include <cmath>
#include <complex>

namespace {

// a b + c d with each product rounded: out of line, so that the compiler
// cannot fuse a product into the sum (or the pair into one alternating
// multiply-add) whatever it inlines around it.
[[gnu::noinline]] double ownVmPowProductSum(double a, double b, double c, double d)
{
    return a * b + c * d;
}

struct VmPowC64 {
    double re, im;
};

inline VmPowC64 ownVmPowComplex(VmPowC64 x, VmPowC64 y)
{
    const std::complex<double> L = std::log(std::complex<double>(x.re, x.im));
    const double tr = ownVmPowProductSum(y.re, L.real(), -y.im, L.imag());
    const double ti = ownVmPowProductSum(y.re, L.imag(), y.im, L.real());
    const std::complex<double> r = std::exp(std::complex<double>(tr, ti));
    return {r.real(), r.imag()};
}

// All four parts finite and the base not zero: the elements whose infinite
// result is an overflow.
template <class F>
inline bool ownVmPowRegular(F xr, F xi, F yr, F yi)
{
    return !ownVmIsNonFinite(xr) && !ownVmIsNonFinite(xi) && !ownVmIsNonFinite(yr) && !ownVmIsNonFinite(yi) &&
           !(ownVmIsZero(xr) && ownVmIsZero(xi));
}

template <class C>
inline bool ownVmPowOverflowed(const C& r)
{
    return ownVmIsInf(r.re) || ownVmIsInf(r.im);
}

// One element of either precision: x^y, and whether it reports overflow.
template <class C>
inline C ownVmPowElement(const C& x, const C& y, bool& overflow)
{
    using F = decltype(C{}.re);
    const VmPowC64 r = ownVmPowComplex({double(x.re), double(x.im)}, {double(y.re), double(y.im)});
    const C out{F(r.re), F(r.im)};
    overflow = ownVmPowRegular(x.re, x.im, y.re, y.im) && ownVmPowOverflowed(out);
    return out;
}

// One element into its destination slot; its warning.
template <class C>
inline StatusCode ownVmPowInto(const C& x, const C& y, C& out)
{
    bool overflow;
    out = ownVmPowElement(x, y, overflow);
    return overflow ? StatusWarnOverflow : StatusOk;
}

// The two-vector walk, the form of ownVmEachElement (driver.h) with a second
// source: both elements are read before the result is stored (the
// destination may be either source), and a warning is reported with the
// element already stored; nothing is read back.
template <class C>
inline StatusCode ownVmPowEach2(const C* src1, const C* src2, C* dst, int32_t len, const int32_t* word)
{
    if (const StatusCode s = ownVmCheck(len, src1, src2, dst))
        return s;
    VmEnvGuard<> env;
    VmX87Guard<VmX87Rule::ExtendedNearest> x87;
    StatusCode status = StatusOk;
    for (int64_t i = 0; i < len; ++i) {
        const C x = src1[i], y = src2[i];
        const StatusCode w = ownVmPowInto(x, y, dst[i]);
        if (w != StatusOk) {
            ownVmErrorCallout(w, int32_t(i), src1, src2, dst, dst, word);
            status = w;
        }
    }
    return status;
}

} // namespace

StatusCode ownVmPow_32fc_A21(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmPowEach2(src1, src2, dst, len, &kWord);
}

StatusCode ownVmPow_64fc_A50(const Zyl64fc* src1, const Zyl64fc* src2, Zyl64fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmPowEach2(src1, src2, dst, len, &kWord);
}

StatusCode ownVmPowx_32fc_A21(const Zyl32fc* src, Zyl32fc exponent, Zyl32fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmEachElement(src, dst, len, &kWord,
                            [exponent](const Zyl32fc x, Zyl32fc& r) { return ownVmPowInto(x, exponent, r); });
}

// The exponent comes by the address of the forwarding routine's copy; it is
// not tested, and is read for every element.
StatusCode ownVmPowx_64fc_A50(const Zyl64fc* src, const Zyl64fc* exponent, Zyl64fc* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmEachElement(src, dst, len, &kWord,
                            [exponent](const Zyl64fc x, Zyl64fc& r) { return ownVmPowInto(x, *exponent, r); });
}

constexpr VmFunctionRecord<VmKernel2<Zyl32fc>> ownVmRecordPow_32fc{
    {ownVmPow_32fc_A21, ownVmPow_32fc_A21, ownVmPow_32fc_A21}, {785.729f, 785.729f, 785.729f}};
constexpr VmFunctionRecord<VmKernel2<Zyl64fc>> ownVmRecordPow_64fc{
    {ownVmPow_64fc_A50, ownVmPow_64fc_A50, ownVmPow_64fc_A50}, {778.839f, 778.839f, 778.839f}};
constexpr VmFunctionRecord<VmKernelPowx<Zyl32fc>> ownVmRecordPowx_32fc{
    {ownVmPowx_32fc_A21, ownVmPowx_32fc_A21, ownVmPowx_32fc_A21}, {786.587f, 786.587f, 786.587f}};
constexpr VmFunctionRecord<VmKernelPowx_64fc> ownVmRecordPowx_64fc{
    {ownVmPowx_64fc_A50, ownVmPowx_64fc_A50, ownVmPowx_64fc_A50}, {780.622f, 780.622f, 780.622f}};

// The forwarding routines of the 64fc constant-exponent exports: each keeps
// its own copy of the exponent and passes the kernel its address.
StatusCode ownsVmCallPowx_64fc_A50(const Zyl64fc* src, const Zyl64fc* exponent, Zyl64fc* dst, int32_t len)
{
    const Zyl64fc c = *exponent;
    return ownVmRecordPowx_64fc.kernel[VmSlotMiddle](src, &c, dst, len);
}
StatusCode ownsVmCallPowx_64fc_A53(const Zyl64fc* src, const Zyl64fc* exponent, Zyl64fc* dst, int32_t len)
{
    const Zyl64fc c = *exponent;
    return ownVmRecordPowx_64fc.kernel[VmSlotHighest](src, &c, dst, len);
}
StatusCode ownsVmCallPowx_64fc_A26(const Zyl64fc* src, const Zyl64fc* exponent, Zyl64fc* dst, int32_t len)
{
    const Zyl64fc c = *exponent;
    return ownVmRecordPowx_64fc.kernel[VmSlotFastest](src, &c, dst, len);
}

extern "C" {

ZYLVMATH_API StatusCode zylsPow_32fc_A21(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordPow_32fc.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordPow_32fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow_32fc_A11(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordPow_32fc.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow_64fc_A50(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordPow_64fc.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordPow_64fc.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow_64fc_A26(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordPow_64fc.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsPowx_32fc_A21(const Zyl32fc* pSrc, Zyl32fc exponent, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordPowx_32fc.kernel[VmSlotMiddle](pSrc, exponent, pDst, len);
}
ZYLVMATH_API StatusCode zylsPowx_32fc_A24(const Zyl32fc* pSrc, Zyl32fc exponent, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordPowx_32fc.kernel[VmSlotHighest](pSrc, exponent, pDst, len);
}
ZYLVMATH_API StatusCode zylsPowx_32fc_A11(const Zyl32fc* pSrc, Zyl32fc exponent, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordPowx_32fc.kernel[VmSlotFastest](pSrc, exponent, pDst, len);
}
ZYLVMATH_API StatusCode zylsPowx_64fc_A50(const Zyl64fc* pSrc, Zyl64fc exponent, Zyl64fc* pDst, int32_t len)
{
    const Zyl64fc c = exponent;
    return ownsVmCallPowx_64fc_A50(pSrc, &c, pDst, len);
}
ZYLVMATH_API StatusCode zylsPowx_64fc_A53(const Zyl64fc* pSrc, Zyl64fc exponent, Zyl64fc* pDst, int32_t len)
{
    const Zyl64fc c = exponent;
    return ownsVmCallPowx_64fc_A53(pSrc, &c, pDst, len);
}
ZYLVMATH_API StatusCode zylsPowx_64fc_A26(const Zyl64fc* pSrc, Zyl64fc exponent, Zyl64fc* pDst, int32_t len)
{
    const Zyl64fc c = exponent;
    return ownsVmCallPowx_64fc_A26(pSrc, &c, pDst, len);
}

} // extern "C"
