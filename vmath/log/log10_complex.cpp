// Decimal logarithm of complex numbers of both precisions. There is no vector
// path: every element, widened to a pair of doubles, goes through one complex
// base-10 logarithm computed in x87 extended precision, so the three accuracy
// slots of each type hold the same kernel.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/log/log.h"

#include <cmath>

namespace {

// log10 e and pi / ln 10, each the nearest value with a 64-bit significand.
constexpr long double kLog10E = 0xd.e5bd8a937287195p-5L;
constexpr long double kPiOverLn10 = 0xa.ea3e26597dd0587p-3L;

// The rounding error of a * a in extended precision, by halves of 32 bits.
inline long double ownVmSquareError(long double a, long double square)
{
    constexpr long double kSplit = 8589934593.0L; // 2^33 + 1
    const long double h = a * kSplit - (a * kSplit - a);
    const long double l = a - h;
    return ((h * h - square) + 2.0L * h * l) + l * l;
}

inline double ownVmSigned(double v, double sign) { return std::copysign(v, sign); }

} // namespace

// The principal logarithm's parts scaled by 1/ln 10. The caller has set the
// x87 unit to 64-bit significands and rounding to nearest.
Zyl64fc ownVmLog10Complex_64fc(double x, double y)
{
    const bool finite = std::isfinite(x) && std::isfinite(y);
    if (finite && !(x == 0.0 && y == 0.0)) {
        const long double a = std::fmax(std::fabs(x), std::fabs(y));
        const long double b = std::fmin(std::fabs(x), std::fabs(y));
        const long double b2 = b * b, a2 = a * a;
        const long double s = b2 + a2;
        const long double t = s - 1.0L;
        long double l;
        if (std::fabs(t) > (long double)0.03) {
            l = std::log(s);
        } else {
            // s - 1 corrected by the exact errors of both squares and of
            // their sum.
            const long double bv = s - b2;
            const long double sumError = (b2 - (s - bv)) + (a2 - bv);
            const long double tc = t + (sumError + (ownVmSquareError(a, a2) + ownVmSquareError(b, b2)));
            l = std::log1p(tc);
        }
        const long double re = (l * 0.5L) * kLog10E;
        const long double im = std::atan2((long double)y, (long double)x) * kLog10E;
        return Zyl64fc{double(re), double(im)};
    }
    // A NaN part of the result is the NaN of y when y is one, else that of x.
    const double nan = std::isnan(y) ? y + 0.0 : x + 0.0;
    if (std::isnan(x))
        return Zyl64fc{std::isinf(y) ? INFINITY : nan, nan};
    if (std::isnan(y))
        return Zyl64fc{std::isinf(x) ? INFINITY : nan, nan};
    if (std::isinf(x)) {
        if (std::isinf(y))
            return Zyl64fc{INFINITY, ownVmSigned(x > 0 ? 0.34109408846046035 : 1.0232822653813811, y)};
        return Zyl64fc{INFINITY, ownVmSigned(x > 0 ? 0.0 : 1.3643763538418414, y)};
    }
    if (std::isinf(y))
        return Zyl64fc{INFINITY, ownVmSigned(0.6821881769209207, y)};
    // Both parts zero.
    if (!std::signbit(x))
        return Zyl64fc{-INFINITY, y};
    return Zyl64fc{-INFINITY, double(kPiOverLn10 * (std::signbit(y) ? -1.0L : 1.0L))};
}

namespace {

// Element by element; a zero element's real part is -Inf, a singularity that
// is reported like the real kernels' zeros.
template <class C, class Narrow>
StatusCode ownVmLog10ComplexRun(const C* src, C* dst, int32_t len, const VmKernelTagWord* tag, Narrow narrow)
{
    return ownVmEachElement(src, dst, len, tag, [narrow](const C x, C& y) {
        const double re = x.re, im = x.im;
        y = narrow(ownVmLog10Complex_64fc(re, im));
        return re == 0.0 && im == 0.0 ? StatusWarnSingularity : StatusOk;
    });
}

} // namespace

StatusCode ownVmLog10_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmLog10ComplexRun(src, dst, len, &kTag,
                                [](Zyl64fc r) { return Zyl32fc{float(r.re), float(r.im)}; });
}

StatusCode ownVmLog10_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmLog10ComplexRun(src, dst, len, &kTag, [](Zyl64fc r) { return r; });
}

constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordLog10_32fc{
    {ownVmLog10_32fc, ownVmLog10_32fc, ownVmLog10_32fc}, {399.058f, 399.058f, 399.058f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordLog10_64fc{
    {ownVmLog10_64fc, ownVmLog10_64fc, ownVmLog10_64fc}, {390.483f, 390.483f, 390.483f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsLog10_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordLog10_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog10_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordLog10_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog10_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordLog10_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog10_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordLog10_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog10_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordLog10_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog10_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordLog10_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
