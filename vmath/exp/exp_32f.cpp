// e^x of single-precision vectors. The vector path reduces x by multiples of
// ln2/16 (the multiple rounded down), takes 2^(j/16) from a 16-entry table
// and finishes with a short polynomial; |x| >= 87.3365402 and the infinities
// leave it for a scalar routine, which also produces overflow, the gradual
// underflow and their warnings.
#include "zylvmath.h"

#include "vmath/exp/exp.h"
#include "vmath/exp/exp_internal.h"
#include "vmath/frame/lanes.h"

#include <cmath>

namespace {

constexpr float kLog2e = ownVmConstF(0x3FB8AA3Bu);
constexpr float kShift = ownVmConstF(0x49400000u); // 1.5 2^19: last place worth 1/16
constexpr float kLn2Hi = ownVmConstF(0x3F317218u);
constexpr float kLn2Lo = ownVmConstF(0xB102E308u);
constexpr float kC2 = ownVmConstF(0x3EFFFA27u);
constexpr float kC3 = ownVmConstF(0x3E2D77F1u);
constexpr float kC1Fast = ownVmConstF(0x3F82CC37u);
constexpr uint32_t kSpecialBound = 0x42AEAC4Fu; // 87.3365402

enum class Variant { A21, A24, A11 };

// fma(x, log2e, 1.5 2^19) rounded toward zero, from the rounding to nearest:
// the rounded sum is one place too high exactly when the exact product lies
// below it (S - u is exact, so the second fused step gives the sign of
// x log2e - (u - S)). For every lane of the vector path u lies in
// [2^19, 2^20), so the place is 1/16 and one place down is the pattern minus
// one.
template <class F>
inline F ownVmExpShiftDown(F x)
{
    const F u = vfma(x, kLog2e, kShift);
    const F below = vfma(x, kLog2e, F(kShift) - u);
    return vfloat(vbits(u) + vlt(below, 0.0f)); // the mask is -1 where below
}

template <Variant V, class F>
inline F ownVmExpLane(F x)
{
    using U = typename VmBitsOf<F>::type;
    const F u = ownVmExpShiftDown(x);
    const F n = u - kShift; // floor(16 x log2e) / 16
    const U ub = vbits(u);
    const U j = ub & 15u;
    const U m = vsra<4>(ub - 0x49400000u); // floor(n)
    F r = vfma(n, -kLn2Hi, x);
    if constexpr (V != Variant::A11)
        r = vfma(n, -kLn2Lo, r);
    // Clearing bit 30 leaves every reduced argument of the vector path as it
    // is and keeps the polynomial finite on the other lanes.
    r = vfloat(vbits(r) & 0xBFFFFFFFu);
    const F s = vfloat(vbits(vlookup16(ownVmExpTable16_32f, j)) + vshl<23>(m));
    F y;
    if constexpr (V == Variant::A21) {
        const F q = vfma(r, kC3, kC2);
        const F r2 = r * r;
        const F p = vfma(r2, q, r);
        y = vfma(p, s, s);
    } else if constexpr (V == Variant::A24) {
        const F a = vlookup16(ownVmExpTable16Lo_32f, j) + r;
        const F r2 = r * r;
        const F q = vfma(r, kC3, kC2);
        const F p = vfma(q, r2, a);
        y = vfma(p, s, s);
    } else {
        const F p = vfma(r, kC1Fast, 1.0f);
        y = p * s;
    }
    // x - x is +0, or the input NaN made quiet, which the sum then returns.
    return y + (x - x);
}

// Flagged: 87.3365402 <= |x|, infinities included, NaNs not (ordered).
template <class F>
inline auto ownVmExpSpecialLane(F x)
{
    return vge(vfloat(vbits(x) & 0x7FFFFFFFu), ownVmConstF(kSpecialBound));
}

constexpr int32_t kWordA21 = 0;
constexpr int32_t kWordA24 = 0;
constexpr int32_t kWordA11 = 0;

} // namespace

// Single precision throughout: e^x = 2^m (p + r-polynomial), m the nearest
// integer to x log2e; gradual underflow scaled by 2^60 first so that the
// product rounds once into the denormal range.
StatusCode ownVmExpSpecialCase_32f_A21(const float* px, float* r)
{
    const float x = *px;
    const uint32_t b = ownVmBits(x);
    if ((b & 0x7F800000u) == 0x7F800000u) {
        if (b == 0xFF800000u)
            *r = 0.0f;
        else
            *r = x * x;
        return StatusOk;
    }
    if (x > ownVmConstF(0x42B17217u)) {
        *r = ownVmConstF(0x7F800000u);
        return StatusWarnOverflow;
    }
    if (x < ownVmConstF(0xC2CFF1B4u)) {
        *r = 0.0f;
        return StatusWarnUnderflow;
    }
    const float t = x * kLog2e;
    const float v = t + 12582912.0f;
    const float n = v - 12582912.0f;
    const int32_t m = int32_t(int16_t(uint16_t(ownVmBits(v) & 0xFFFFu)));
    const float rr = (x + n * ownVmConstF(0xBF317200u)) + n * ownVmConstF(0xB5BFBE8Eu);
    const float b1 = ownVmConstF(0x3F800001u);
    float p = std::fma(ownVmConstF(0x3C0950EFu), rr, ownVmConstF(0x3D2BB1B6u));
    p = std::fma(p, rr, ownVmConstF(0x3E2AA9C6u));
    p = std::fma(p, rr, ownVmConstF(0x3EFFFE85u));
    p = std::fma(p, rr, b1);
    p = std::fma(p, rr, b1);
    auto pow2 = [](int32_t k) { return ownVmFloat(uint32_t(k + 127) << 23); };
    if (x >= ownVmConstF(0xC2AEAC4Fu)) {
        if (m <= 127) {
            *r = p * pow2(m);
        } else {
            const float y = p * pow2(127);
            *r = y + y;
        }
        return StatusOk;
    }
    *r = (p * pow2(m + 60)) * ownVmConstF(0x21800000u);
    return StatusWarnUnderflow;
}

// Double precision with the 64-entry table, one rounding to single at the
// end; in the denormal range the double result is split so that its sum
// rounds once.
StatusCode ownVmExpSpecialCase_32f_A24(const float* px, float* r)
{
    const float x = *px;
    const uint32_t b = ownVmBits(x);
    if ((b & 0x7F800000u) == 0x7F800000u) {
        if (b == 0xFF800000u)
            *r = 0.0f;
        else
            *r = x * x;
        return StatusOk;
    }
    if (x > ownVmConstF(0x42B17217u)) {
        *r = ownVmConstF(0x7F800000u);
        return StatusWarnOverflow;
    }
    if (x < ownVmConstF(0xC2CFF1B4u)) {
        *r = 0.0f;
        return StatusWarnUnderflow;
    }
    const double d = x;
    const double shifter = ownVmConstD(0x4338000000000000ull);
    const double t = d * ownVmConstD(0x40571547652B82FEull);
    const double v = t + shifter;
    const double n = v - shifter;
    const int64_t ni = int64_t(int32_t(uint32_t(ownVmBits(v))));
    const int j = int(ni & 63);
    const int64_t k = ni >> 6;
    const double rr = (d + n * ownVmConstD(0xBF862E42FEFA0000ull)) + n * ownVmConstD(0xBD1CF79ABC9E3B3Aull);
    double q = std::fma(ownVmConstD(0x3F56C16A1C2A3FFDull), rr, ownVmConstD(0x3F8111123AAF20D3ull));
    q = std::fma(q, rr, ownVmConstD(0x3FA5555555558FCCull));
    q = std::fma(q, rr, ownVmConstD(0x3FC55555555548F8ull));
    q = std::fma(q, rr, 0.5);
    const double rq = rr * q;
    const double p = std::fma(rq, rr, rr);
    const double hi = ownVmExpTable64_64f[2 * j], lo = ownVmExpTable64_64f[2 * j + 1];
    const double w = hi * (p + lo);
    if (x >= ownVmConstF(0xC2AEAC4Fu)) {
        *r = float((hi + w) * ownVmPow2(int(k)));
        return StatusOk;
    }
    const double f = ownVmPow2(int(k) + 60);
    const double g1 = hi * f;
    const double g2 = w * f;
    const double g = g1 + g2;
    const double gx = g2 + (g1 - g);
    const double h = g * ownVmConstD(0x41F8000000000000ull);
    const double gh = (g + h) - h;
    const double gl = gx + (g - gh);
    const double s60 = ownVmConstD(0x3C30000000000000ull);
    *r = float(gh * s60 + gl * s60);
    return StatusWarnUnderflow;
}

StatusCode ownVmExp_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWordA21,
        ownVmPackedLanes<float, 4>([](auto x) { return ownVmExpLane<Variant::A21>(x); },
                                   [](auto x, auto) { return ownVmExpSpecialLane(x); }),
        ownVmExpSpecialCase_32f_A21);
}

StatusCode ownVmExp_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kWordA24,
        ownVmPackedLanes<float, 4>([](auto x) { return ownVmExpLane<Variant::A24>(x); },
                                   [](auto x, auto) { return ownVmExpSpecialLane(x); }),
        ownVmExpSpecialCase_32f_A24);
}

StatusCode ownVmExp_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWordA11,
        ownVmPackedLanes<float, 4>([](auto x) { return ownVmExpLane<Variant::A11>(x); },
                                   [](auto x, auto) { return ownVmExpSpecialLane(x); }),
        ownVmExpSpecialCase_32f_A21);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordExp_32f{
    {ownVmExp_32f_A21, ownVmExp_32f_A24, ownVmExp_32f_A11}, {0.611f, 0.64f, 0.525f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsExp_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordExp_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExp_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordExp_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExp_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordExp_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
