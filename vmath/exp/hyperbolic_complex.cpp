// cosh, sinh and tanh of complex vectors, one element at a time through the
// C library's double-precision complex functions (single-precision elements
// widened before the call and narrowed after it). cosh and sinh report
// results that became infinite from finite non-zero parts; tanh reports
// nothing.
#include "zylvmath.h"

#include "vmath/exp/exp.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"

extern "C" {
// The C99 functions are declared here in GNU's __complex__ spelling instead of being taken from
// <complex.h>; the signatures must match the C library's double _Complex versions.
__complex__ double ccosh(__complex__ double);
__complex__ double csinh(__complex__ double);
__complex__ double ctanh(__complex__ double);
}

namespace {

enum class Fn { Cosh, Sinh, Tanh };

// F is a template argument, so the choice is made at compile time and the loop over the elements
// holds one direct call.
template <Fn F>
inline __complex__ double ownVmCall(__complex__ double z)
{
    if constexpr (F == Fn::Cosh)
        return ccosh(z);
    else if constexpr (F == Fn::Sinh)
        return csinh(z);
    else
        return ctanh(z);
}

// A part that is a zero, an infinity or a NaN exempts the element from the
// overflow warning.
template <class T>
inline bool ownVmExempt(T part)
{
    // For example, cosh of 1000 + 0i overflows without a warning, as the imaginary part is a zero,
    // whereas 1000 + 1i warns.
    return ownVmIsZero(part) || ownVmIsNonFinite(part);
}

// Runs one function over the vector. The environment is the standard one
// (results do not depend on the caller's rounding or flush settings), and
// the x87 unit, which the C library may use, computes with 64-bit
// significands and rounds to nearest while the kernel runs.
template <Fn F, class C>
StatusCode ownVmComplexHyperbolic(const C* src, C* dst, int32_t len, const int32_t* word)
{
    // x arrives by value, so with src equal to dst the writes to r cannot disturb the input. word
    // is handed on to the driver untouched.
    return ownVmEachElement(src, dst, len, word, [](const C x, C& r) {
        const bool exempt = ownVmExempt(x.re) || ownVmExempt(x.im);
        __complex__ double z;
        // Widening float parts is exact; for the double types the conversion does nothing.
        __real__ z = double(x.re);
        __imag__ z = double(x.im);
        const __complex__ double w = ownVmCall<F>(z);
        // The narrowing can itself overflow: cosh(100 + 1i) has a real part near 7.3e42, finite as
        // a double but past the float maximum of 3.4e38, and becomes infinite here.
        r.re = decltype(x.re)(__real__ w);
        r.im = decltype(x.im)(__imag__ w);
        // tanh leaves this check out at compile time, so its kernels return StatusOk for each
        // element.
        if constexpr (F != Fn::Tanh) {
            // Tests r, not w, so that an overflow caused by narrowing is reported too. One
            // infinite part is enough; a NaN result does not warn by itself.
            if (!exempt && (ownVmIsInf(r.re) || ownVmIsInf(r.im)))
                return StatusWarnOverflow;
        }
        return StatusOk;
    });
}

// The kernels that can warn each pass the address of their own word; the tanh kernels pass
// nullptr.
constexpr int32_t kWordCosh32 = 0;
constexpr int32_t kWordSinh32 = 0;
constexpr int32_t kWordCosh64 = 0;
constexpr int32_t kWordSinh64 = 0;

} // namespace

// Single-precision kernel: the function is still evaluated in double, with the rounding to float
// as the last step.
StatusCode ownVmCosh_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmComplexHyperbolic<Fn::Cosh>(src, dst, len, &kWordCosh32);
}

StatusCode ownVmSinh_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmComplexHyperbolic<Fn::Sinh>(src, dst, len, &kWordSinh32);
}

StatusCode ownVmTanh_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmComplexHyperbolic<Fn::Tanh>(src, dst, len, nullptr);
}

// Here the parts go in and out as doubles, so an infinity in the result comes from the library
// function itself.
StatusCode ownVmCosh_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmComplexHyperbolic<Fn::Cosh>(src, dst, len, &kWordCosh64);
}

StatusCode ownVmSinh_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmComplexHyperbolic<Fn::Sinh>(src, dst, len, &kWordSinh64);
}

StatusCode ownVmTanh_64fc_A50(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    return ownVmComplexHyperbolic<Fn::Tanh>(src, dst, len, nullptr);
}

// One kernel fills the three slots, so the A21, A24 and A11 exports run the same code and return
// the same results; the other records here are built likewise.
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordCosh_32fc{
    {ownVmCosh_32fc_A21, ownVmCosh_32fc_A21, ownVmCosh_32fc_A21}, {382.511f, 382.511f, 382.511f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordCosh_64fc{
    {ownVmCosh_64fc_A50, ownVmCosh_64fc_A50, ownVmCosh_64fc_A50}, {375.905f, 375.905f, 375.905f}};
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordSinh_32fc{
    {ownVmSinh_32fc_A21, ownVmSinh_32fc_A21, ownVmSinh_32fc_A21}, {384.455f, 384.455f, 384.455f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordSinh_64fc{
    {ownVmSinh_64fc_A50, ownVmSinh_64fc_A50, ownVmSinh_64fc_A50}, {379.86f, 379.86f, 379.86f}};
constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordTanh_32fc{
    {ownVmTanh_32fc_A21, ownVmTanh_32fc_A21, ownVmTanh_32fc_A21}, {394.571f, 394.571f, 394.571f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordTanh_64fc{
    {ownVmTanh_64fc_A50, ownVmTanh_64fc_A50, ownVmTanh_64fc_A50}, {387.102f, 387.102f, 387.102f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

// Forwards through the record, as the other exports do; the slot, not the export's name, decides
// which kernel runs.
ZYLVMATH_API StatusCode zylsCosh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordCosh_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

// A24 asks for the highest slot but gets the same double-precision evaluation as A21.
ZYLVMATH_API StatusCode zylsCosh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordCosh_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCosh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordCosh_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCosh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordCosh_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

// The highest slot holds the A50 kernel again: the accuracy is that of the C library's function,
// whichever of the three exports is called.
ZYLVMATH_API StatusCode zylsCosh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordCosh_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCosh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordCosh_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordSinh_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordSinh_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordSinh_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordSinh_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordSinh_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordSinh_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

// The tanh exports do not give the overflow warning: the check is compiled out and no word is
// passed.
ZYLVMATH_API StatusCode zylsTanh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordTanh_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTanh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordTanh_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTanh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordTanh_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTanh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordTanh_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTanh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordTanh_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTanh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordTanh_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
