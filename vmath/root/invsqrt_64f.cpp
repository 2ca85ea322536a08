// Reciprocal square roots of double-precision vectors.
//
// Values inside the fast range take the vector path: a start value y0 of
// 1/sqrt(x) with 24 significant bits (estimate.h), so that y0*y0 is exact
// and the residual e = 1 - x y0^2 takes one rounding, then a polynomial in e
// (the series of (1 - e)^(-1/2), fitted) of degree 4 (A53, A50) or 2 (A26).
// The fast range is 2^-970 <= x < 2^1022 for A53 and 2^-1020 <= x < 2^1022
// for the others; everything else goes to ownVmInvSqrtSpecial_64f:
// StatusWarnSingularity for +-0, StatusWarnDomain for negative numbers and
// -Inf, and a nearly correctly rounded root for the positive values
// outside the range.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/estimate.h"
#include "vmath/root/root.h"
#include "vmath/root/scalar.h"

#include <cmath>

namespace {

constexpr double kC0 = 0x1.ffffffffffe71p-2; // 0.49999999999997785
constexpr double kC1 = 0x1.80000000000f6p-2; // 0.37500000000001366
constexpr double kC2 = 0x1.40000b13001d9p-2; // 0.31250016501874495
constexpr double kC3 = 0x1.1800032338cbbp-2; // 0.27343754675366555
constexpr double kG0 = 0x1.fffffffffff4fp-1; // 0.9999999999999803
constexpr double kG1 = 0x1.000004379adb7p-1; // 0.5000001256825531
constexpr double kG2 = 0x1.80000c4cd9197p-2; // 0.37500018328707924

// High word outside 0x00300000..0x7FCFFFFF (A50, A26) or 0x03500000..0x7FCFFFFF
// (A53), tested on the whole pattern (64-bit lanes throughout vectorise).
inline bool ownVmInvSqrtFlag_64f(double x)
{
    return ownVmBits(x) - 0x0030000000000000ull > 0x7F9FFFFFFFFFFFFFull;
}
inline bool ownVmInvSqrtFlag_64f_A53(double x)
{
    return ownVmBits(x) - 0x0350000000000000ull > 0x7C7FFFFFFFFFFFFFull;
}

inline double ownVmInvSqrtLane_64f_A53(double x)
{
    const double y0 = ownVmRsqrtEstimate_64f(x);
    const double e = std::fma(-(y0 * y0), x, 1.0);
    double p = std::fma(kC3, e, kC2);
    p = std::fma(p, e, kC1);
    p = std::fma(p, e, kC0);
    const double u = p * e;
    return std::fma(u, y0, y0);
}

inline double ownVmInvSqrtLane_64f_A50(double x)
{
    const double y0 = ownVmRsqrtEstimate_64f(x);
    const double e = std::fma(-(y0 * y0), x, 1.0);
    double p = std::fma(kC3, e, kC2);
    p = std::fma(p, e, kC1);
    p = std::fma(p, e, kC0);
    p = std::fma(p, e, 1.0);
    return p * y0;
}

inline double ownVmInvSqrtLane_64f_A26(double x)
{
    const double y0 = ownVmRsqrtEstimate_64f(x);
    const double e = std::fma(-(y0 * y0), x, 1.0);
    double p = std::fma(kG2, e, kG1);
    p = std::fma(p, e, kG0);
    return p * y0;
}

} // namespace

StatusCode ownVmInvSqrtSpecial_64f(const double* src, double* r)
{
    const double x = *src;
    const uint64_t u = ownVmBits(x);
    if ((u & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) {
        if (u & 0x000FFFFFFFFFFFFFull) {
            *r = x / x; // the NaN, quiet
            return StatusOk;
        }
        if (!(u >> 63)) {
            *r = 0.0;
            return StatusOk;
        }
        *r = x / x; // -Inf / -Inf: the default NaN of an invalid operation
        return StatusWarnDomain;
    }
    const bool small = (u & 0x7FF0000000000000ull) == 0;
    const double xs = small ? x * 0x1p60 : x;
    if (xs < 0.0) {
        *r = ownVmDouble(0x7FF8000000000000ull);
        return StatusWarnDomain;
    }
    if (xs == 0.0) {
        *r = 1.0 / x;
        return StatusWarnSingularity;
    }
    *r = ownVmInvSqrtSeeded_64f(xs, small ? 30 : 0);
    return StatusOk;
}

StatusCode ownVmInvSqrt_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<VmPlan{.block = 16}>(
        src, dst, len, &kWord,
        ownVmLanes<int64_t>([](double x) { return ownVmInvSqrtLane_64f_A50(x); },
                            [](double x, double) { return ownVmInvSqrtFlag_64f(x); }),
        ownVmInvSqrtSpecial_64f);
}

StatusCode ownVmInvSqrt_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWord,
        ownVmLanes<int64_t>([](double x) { return ownVmInvSqrtLane_64f_A53(x); },
                            [](double x, double) { return ownVmInvSqrtFlag_64f_A53(x); }),
        ownVmInvSqrtSpecial_64f);
}

StatusCode ownVmInvSqrt_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<VmPlan{.block = 16}>(
        src, dst, len, &kWord,
        ownVmLanes<int64_t>([](double x) { return ownVmInvSqrtLane_64f_A26(x); },
                            [](double x, double) { return ownVmInvSqrtFlag_64f(x); }),
        ownVmInvSqrtSpecial_64f);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordInvSqrt_64f{
    {ownVmInvSqrt_64f_A50, ownVmInvSqrt_64f_A53, ownVmInvSqrt_64f_A26}, {0.887f, 1.036f, 0.726f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsInvSqrt_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInvSqrt_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsInvSqrt_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInvSqrt_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsInvSqrt_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInvSqrt_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
