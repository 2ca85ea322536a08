// The special-case routine of the single-precision power of two vectors: the
// special values (pow_cases.h) and, for the ordinary powers the vector paths
// hand over (zero, subnormal, negative and the largest bases, large or tiny
// results), x^y in single precision with double-length arithmetic:
// log2 |x| by three table reductions to a head and a tail, the product with
// y split by 4097, and 2^w from a 128-entry table and a cubic, with one
// final rounding into the subnormal range.
#include "vmath/pow/pow.h"
#include "vmath/pow/pow_cases.h"
#include "vmath/pow/pow_tables.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr float kC = 1.44140625f; // the third reduction's centre

struct VmSplit32 {
    float hi, lo;
};
// Split by 4097: hi keeps the leading 12 bits, hi + lo == v.
inline VmSplit32 ownVmSplit4097(float v)
{
    const float t = v * 4097.0f;
    const float hi = t - (t - v);
    return {hi, v - hi};
}

inline float ownVmPow2i_32f(int k) { return ownVmFloat(uint32_t(k + 127) << 23); }

float ownVmPowGeneral_32f(float ax, float y, float sg)
{
    // log2 |x| = n + H1 + H2 + H3 + (the tails) + log2(S / c) with
    // S = |x| 2^-n T1 T2 T3 near c.
    float a = ax;
    int lower = 0;
    if (ownVmBits(a) < 0x00800000u) {
        a = a * 0x1p64f;
        lower = 64;
    }
    const uint32_t ba = ownVmBits(a);
    const float xm = ownVmFloat((ba & 0x807FFFFFu) | 0x3F800000u);
    const float n = float((int32_t(ba - 0x3F380000u) >> 23) - lower);
    const uint32_t i1 = ((ba & 0x780000u) + 0x80000u) >> 20;
    const float x1 = xm * vmPowSpecialStep1Rcp_32f[i1];
    const uint32_t i2 = ((ownVmBits(x1) & 0x1E0000u) + 0x20000u) >> 18;
    const float x2 = x1 * vmPowSpecialStep2Rcp_32f[i2];
    const uint32_t i3 = ((ownVmBits(x2) & 0x7C000u) + 0x4000u) >> 15;
    const VmPowPair_32f& p1 = vmPowSpecialStep1_32f[i1];
    const VmPowPair_32f& p2 = vmPowSpecialStep2_32f[i2];
    const VmPowPair_32f& p3 = vmPowSpecialStep3_32f[i3];

    const float s1 = p1.hi + n, e1 = p1.hi + (n - s1);
    const float s2 = p2.hi + s1, e2 = p2.hi + (s1 - s2);
    const float s3 = p3.hi + s2, e3 = p3.hi + (s2 - s3);
    const float L = ((((e1 + e2) + e3) + p1.lo) + p2.lo) + p3.lo;

    const float S = x2 * vmPowSpecialStep3Rcp_32f[i3];
    const float U = S - kC;
    const float V = (vmPowSpecialStep1Rcp_32f[i1] * vmPowSpecialStep2Rcp_32f[i2]) * vmPowSpecialStep3Rcp_32f[i3];
    const VmSplit32 X = ownVmSplit4097(xm), Vs = ownVmSplit4097(V);
    const float eS = X.lo * Vs.lo + (X.hi * Vs.lo + (Vs.hi * X.lo + (X.hi * Vs.hi - S)));

    const float aa = U + s3;
    const float aM = U + (s3 - aa);
    const int ez = ownVmExpField(y) + ownVmExpField(aa);
    if (ez > 264) // |y log2 x| beyond 2^10: the result leaves the range
        return std::signbit(y) == std::signbit(aa) ? sg * (0x1p127f * 0x1p127f) : sg * (0x1p-126f * 0x1p-126f);
    if (ez < 193) // |y log2 x| below 2^-59
        return sg * (1.0f + 0x1p-126f);

    const float u = U + eS;
    float p = std::fma(vmPowF(0xBDAB1EA1u), u, vmPowF(0x3E246F69u));
    p = std::fma(p, u, vmPowF(0xBEB1C35Du));
    p = std::fma(p, u, vmPowF(0x3A6A6369u));
    const float poly = u * p; // log2(1 + u/c) - u

    const float k = aa + poly, kl = poly + (aa - k);
    const float l = L + (eS + aM);
    const float Lh = l + k;
    const float Ll = kl + (l + (k - Lh));

    const VmSplit32 Ls = ownVmSplit4097(Lh), Ys = ownVmSplit4097(y);
    const float P = Ls.hi * Ys.hi;
    const float Q = std::fma(Ls.lo, Ys.hi, Ls.hi * Ys.lo);
    const float Wh = P + Q;
    const float Wl = y * Ll + std::fma(Ys.lo, Ls.lo, Q + (P - Wh));

    // 2^W: the shifter rounds Wh to a multiple of 1/128.
    const float T = Wh + 98304.0f;
    const int32_t K = int32_t(ownVmBits(T) << 10) >> 17;
    const uint32_t j = ownVmBits(T) & 0x7Fu;
    const float rem = (Wh - (T - 98304.0f)) + Wl;
    const float q = rem * (vmPowF(0x3F317218u) + rem * (vmPowF(0x3E75FDF0u) + vmPowF(0x3D635847u) * rem));
    const VmPowPair_32f& t = vmPowSpecialExp2_32f[j];
    const float Zt = t.hi * q + t.lo;
    const float Z = t.hi + Zt;
    const int e = ownVmExpField(Z) + K;
    if (e > 254)
        return sg * (0x1p127f * 0x1p127f);
    if (e >= 1)
        return sg * ownVmFloat((ownVmBits(Z) & 0x807FFFFFu) | (uint32_t(e) << 23));
    // Below the normal range: scaled up by 2^64 so that the parts add
    // exactly, rounded once into the subnormal range by the last product.
    const int ue = e - 127;
    if (ue >= -136) {
        const float Zl = Zt + (t.hi - Z);
        const VmSplit32 Zs = ownVmSplit4097(Z);
        const float sc = ownVmPow2i_32f(K + 64);
        return sg * ((Zs.hi * sc + (Zl + (Z - Zs.hi)) * sc) * 0x1p-64f + 0x1p-126f * 0x1p-126f);
    }
    if (ue >= -159)
        return sg * 0x1p-64f * (Z * ownVmPow2i_32f(K + 64)) - 0x1p-126f * 0x1p-126f;
    return sg * (0x1p-126f * 0x1p-126f);
}

} // namespace

StatusCode ownVmPowSpecial_32f(float x, float y, float* r)
{
    return ownVmPowCases(x, y, r, ownVmPowGeneral_32f);
}
