// x^(3/2) of single- and double-precision vectors, as x sqrt(x).
//
// The vector path serves a central range (2^-68 to 2^84 in single
// precision, upper words 0x17900000 to 0x6A800000 in double precision). Its
// square root is the IEEE one: the methods this family is designed around
// start from a 14-bit reciprocal-square-root estimate of the 512-bit
// instruction set and refine it by a number of steps that sets the
// accuracy; a correctly rounded square root is at least as accurate as any
// of them, gives the same bits on every processor and costs about as much
// here. A11/A26 and A21/A50 take x s with s = sqrt(x) (within about one
// unit in the last place); A24/A53 add the residual x - s^2 (one fused
// step), which leaves them within a hair of correct rounding.
//
// Every other input goes to the scalar routine of the type (a 32-interval
// table and a polynomial, scaled by 2^60 near the bottom of the range): NaNs
// come back quiet, +-0 give +0, +Inf and the overflowing inputs +Inf, the
// smallest ones +0 or subnormals, and negative numbers (-Inf included) the
// quiet NaN with the sign clear and StatusWarnDomain.
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/pow/pow.h"
#include "vmath/pow/pow_lanes.h"
#include "vmath/pow/pow_tables.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr VmPlan kPlan{.block = 32, .fill = 0.75};

// Outside 0x1D800000..0x69800000 as a signed pattern.
template <class F>
[[gnu::always_inline]] inline auto ownVmPow3o2Test_32f(F x, F)
{
    using U = typename VmBitsOf<F>::type;
    const U b = vbits(x);
    return vgts(U(0x1D800000u), b) | vgts(b, U(0x69800000u));
}

// Upper word outside 0x17900000..0x6A800000 as a signed number.
template <class D>
[[gnu::always_inline]] inline auto ownVmPow3o2Test_64f(D x, D)
{
    using L = typename VmBitsOf<D>::type;
    const L b = vbits(x);
    return vgts(L(0x1790000000000000ul), b) | vgts(b, L(0x6A800000FFFFFFFFul));
}

template <class F>
[[gnu::always_inline]] inline F ownVmPow3o2Lane(F x)
{
    return x * vsqrt(x);
}

// x s + x (sqrt(x) - s), the second term as (x - s^2) s/2.
template <class F>
[[gnu::always_inline]] inline F ownVmPow3o2LaneResidual(F x)
{
    const F s = vsqrt(x);
    const F d = vfma(-s, s, x);
    return vfma(x, s, d * (s * F(0.5f)));
}

inline StatusCode ownVmPow3o2Repair_32f(const float* x, float* r) { return ownVmPow3o2Special_32f(x, r); }
inline StatusCode ownVmPow3o2Repair_64f(const double* x, double* r) { return ownVmPow3o2Special_64f(x, r); }

} // namespace

// ---- the scalar routines -----------------------------------------------------------------------

StatusCode ownVmPow3o2Special_32f(const float* px, float* result)
{
    const float x = *px;
    const uint32_t b = ownVmBits(x);
    if (ownVmIsNan(x)) {
        *result = x + 0.0f;
        return StatusOk;
    }
    if (b == 0x7F800000u) {
        *result = x;
        return StatusOk;
    }
    if (ownVmIsZero(x)) {
        *result = 0.0f;
        return StatusOk;
    }
    if (b & 0x80000000u) {
        *result = ownVmFloat(0x7FC00000u);
        return StatusWarnDomain;
    }
    if (b >= 0x6A214518u || b <= 0x0CFFFFFFu) { // overflows to +Inf / rounds to +0
        *result = x * x;
        return StatusOk;
    }
    const bool scaled = b < 0x16000000u;
    const float y = scaled ? x * 0x1p60f : x;
    const uint32_t by = ownVmBits(y);
    const int E = int(by >> 23);
    const uint32_t i = (by & 0x007C0000u) >> 18;
    const float m = ownVmFloat((by & 0x007FFFFFu) | 0x3F800000u);
    const float c = ownVmFloat((by & 0x007C0000u) | 0x3F820000u);
    const float r = (c - m) * vmPowRcpNeg_32f[i]; // (m - c_i)/c_i
    float p = std::fma(vmPowF(0xBFC00465u), r, vmPowF(0x3CC00366u));
    p = std::fma(p, r, -0.0625f);
    p = std::fma(p, r, 0.375f);
    p = std::fma(p, r, 1.5f);
    const float v = r * p; // (1 + r)^(3/2) - 1
    const VmPowPair_32f& t = vmPow3o2Table_32f[i + 32 * uint32_t((E - 1) & 1)];
    const float w = std::fma(t.hi, v, t.lo);
    const float u = t.hi + w;
    const float s = ownVmFloat(uint32_t(3 * ((E - 1) >> 1) - 62) << 23);
    *result = scaled ? (u * s) * 0x1p-90f : u * s;
    return StatusOk;
}

StatusCode ownVmPow3o2Special_64f(const double* px, double* result)
{
    const double x = *px;
    const uint64_t b = ownVmBits(x);
    const uint32_t h = uint32_t(b >> 32);
    if (ownVmIsNan(x)) {
        *result = x + 0.0;
        return StatusOk;
    }
    if (b == 0x7FF0000000000000ull) {
        *result = x;
        return StatusOk;
    }
    if (ownVmIsZero(x)) {
        *result = 0.0;
        return StatusOk;
    }
    if (b >> 63) {
        *result = ownVmDouble(0x7FF8000000000000ull);
        return StatusWarnDomain;
    }
    if (b >= 0x6A9965FEA53D6E3Dull || h <= 0x132FEFFFu) { // overflows to +Inf / rounds to +0
        *result = x * x;
        return StatusOk;
    }
    const bool scaled = h < 0x15700000u;
    const double y = scaled ? x * 0x1p60 : x;
    const uint64_t by = ownVmBits(y);
    const int E = int(by >> 52);
    const uint64_t i = (by & 0x000F800000000000ull) >> 47;
    const double m = ownVmDouble((by & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const double c = ownVmDouble((by & 0x000F800000000000ull) | 0x3FF0400000000000ull);
    const double r = (c - m) * vmPowRcpNeg_64f[i]; // (m - c_i)/c_i
    double p = std::fma(vmPowD(0x3F68C275DDE58DDEull), r, vmPowD(0xBF720126FDB2336Dull));
    p = std::fma(p, r, vmPowD(0x3F7BFFFFED69DBFDull));
    p = std::fma(p, r, vmPowD(0xBF87FFFFFA12D892ull));
    p = std::fma(p, r, vmPowD(0x3F980000000016F2ull));
    p = std::fma(p, r, vmPowD(0xBFB000000000024Eull));
    p = std::fma(p, r, 0.375);
    p = std::fma(p, r, 1.5);
    const double v = r * p;
    const VmPowPair_64f& t = vmPow3o2Table_64f[i + 32 * uint64_t((E - 1) & 1)];
    const double w = std::fma(t.hi, v, t.lo);
    const double u = t.hi + w;
    const double s = ownVmDouble(uint64_t(3 * ((E - 1) >> 1) - 510) << 52);
    *result = scaled ? (u * s) * 0x1p-90 : u * s;
    return StatusOk;
}

// ---- kernels ---------------------------------------------------------------------------------------

StatusCode ownVmPow3o2_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<kPlan>(src, dst, len, &kWord,
                              ownVmPackedLanes<float, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow3o2Lane(x); },
                                                         [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow3o2Test_32f(x, y); }),
                              ownVmPow3o2Repair_32f);
}

StatusCode ownVmPow3o2_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<kPlan>(src, dst, len, &kWord,
                              ownVmPackedLanes<float, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow3o2LaneResidual(x); },
                                                         [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow3o2Test_32f(x, y); }),
                              ownVmPow3o2Repair_32f);
}

StatusCode ownVmPow3o2_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<kPlan>(src, dst, len, &kWord,
                              ownVmPackedLanes<float, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow3o2Lane(x); },
                                                         [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow3o2Test_32f(x, y); }),
                              ownVmPow3o2Repair_32f);
}

StatusCode ownVmPow3o2_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<kPlan>(src, dst, len, &kWord,
                              ownVmPackedLanes<double, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow3o2Lane(x); },
                                                          [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow3o2Test_64f(x, y); }),
                              ownVmPow3o2Repair_64f);
}

StatusCode ownVmPow3o2_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<kPlan>(src, dst, len, &kWord,
                              ownVmPackedLanes<double, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow3o2LaneResidual(x); },
                                                          [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow3o2Test_64f(x, y); }),
                              ownVmPow3o2Repair_64f);
}

StatusCode ownVmPow3o2_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<kPlan>(src, dst, len, &kWord,
                              ownVmPackedLanes<double, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow3o2Lane(x); },
                                                          [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow3o2Test_64f(x, y); }),
                              ownVmPow3o2Repair_64f);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordPow3o2_32f{
    {ownVmPow3o2_32f_A21, ownVmPow3o2_32f_A24, ownVmPow3o2_32f_A11}, {0.559f, 0.710f, 0.442f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordPow3o2_64f{
    {ownVmPow3o2_64f_A50, ownVmPow3o2_64f_A53, ownVmPow3o2_64f_A26}, {1.269f, 1.591f, 1.010f}};

extern "C" {

ZYLVMATH_API StatusCode zylsPow3o2_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordPow3o2_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow3o2_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordPow3o2_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow3o2_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordPow3o2_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow3o2_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordPow3o2_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow3o2_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordPow3o2_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow3o2_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordPow3o2_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
