// e^x - 1 of single- and double-precision vectors. x = k ln2/N + r, and the
// result is formed as (2^(k/N) - 1) + 2^(k/N) (e^r - 1), never as a
// difference of e^x and 1, so small arguments keep their relative accuracy.
// One addition of a shifter puts the table index and the biased exponent of
// 2^floor(k/N) side by side in the low bits of a pattern. Large magnitudes
// and NaNs go to the scalar routines: -1 below, e^x (or the overflow) above.
#include "zylvmath.h"

#include "vmath/exp/exp.h"
#include "vmath/exp/exp_internal.h"
#include "vmath/frame/lanes.h"

#include <cmath>

namespace {

enum class Variant { Middle, Highest, Fastest };

// ---- single precision ---------------------------------------------------------------

constexpr float kM = ownVmConstF(0x42B8AA3Bu);      // 64/ln2
constexpr float kLHi = ownVmConstF(0x3C318000u);    // ln2/64, leading part
constexpr float kLLo = ownVmConstF(0xB65E8083u);
constexpr float kV = ownVmConstF(0x49F0FE00u);      // 1.5 2^20 + 127 64
constexpr float kMFast = ownVmConstF(0x4238AA3Bu);  // 32/ln2
constexpr float kLFast = ownVmConstF(0x3CB17218u);  // ln2/32
constexpr float kVFast = ownVmConstF(0x4A403F80u);  // 1.5 2^21 + 127 32
constexpr float kC3 = ownVmConstF(0x3E2AAABFu);
constexpr float kC2 = ownVmConstF(0x3F00000Fu);
constexpr uint32_t kBound32 = 0x42AD496Bu;          // 86.6433945, nearest 125 ln2

template <Variant V, class F>
inline F ownVmExpm1Lane32(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U sign = vbits(x) & 0x80000000u;
    if constexpr (V == Variant::Fastest) {
        const F k = vroundint(x * kMFast);
        const U vb = vbits(k + kVFast);
        const U j = vshr<2>(vb & 0x7Cu);
        const U E = vshl<16>(vb & 0x7F80u);
        const F S = vfloat(E | vgather(ownVmExpm1Table32_32f, j));
        const F r = vfma(k, -kLFast, x);
        const F p = vfma(r * r, kC2, r);
        const F y = vfma(S, p, S + -1.0f);
        return vfloat(vbits(y) | sign);
    } else {
        const F k = vroundint(x * kM);
        const U vb = vbits(k + kV);
        const U j2 = vshr<2>(vb & 0x1F8u); // 2 j: word offset of the entry
        const U Eb = vshl<14>(vb & 0x1FE00u);
        const F E = vfloat(Eb);
        U w[2]; // the pair's two words
        vrows<2>(ownVmExpm1Table64_32f, j2, w);
        const F Shi = vfloat(Eb | w[0]);
        const F w1 = vfloat(w[1]);
        F y;
        if constexpr (V == Variant::Middle) {
            const F r = vfma(k, -kLLo, vfma(k, -kLHi, x));
            const F p = vfma(r * r, vfma(r, kC3, kC2), r);
            F A = Shi + -1.0f;
            A = vfma(E, w1, A); // 2^(k/64) - 1
            const F Bv = A - -1.0f;
            y = vfma(Bv, p, A);
        } else {
            const F rh = vfma(k, -kLHi, x);
            const F kl = k * kLLo;
            const F r = rh - kl;
            // head of the reduced argument with at most 12 significant bits
            // (unchanged when k = 0, then rh is x itself)
            const F rhh = vsel(vneq(rh, x), vfloat(vbits(rh) & 0xFFFFF000u), rh);
            const F rl = (rh - rhh) - kl;
            const F q = vfma(r * r, vfma(r, kC3, kC2), rl);
            const F Slo = w1 * E;
            const F P = Shi * rhh;
            const F s = Shi + -1.0f;
            const auto up = vlt(1.0f, Shi); // the larger operand first
            const F g = vsel(up, Shi, F(-1.0f));
            const F h = vsel(up, F(-1.0f), Shi);
            const F e1 = ((g - s) + h) + Slo;
            const F t = s + P;
            const F e2 = P + (s - t);
            const F u = vfma(q, Shi, e2);
            const F w = vfma(q + rhh, Slo, e1);
            y = t + (u + w);
        }
        return vfloat(vbits(y) | sign);
    }
}

template <class F>
inline auto ownVmExpm1Special32(F x)
{
    using U = typename VmBitsOf<F>::type;
    return vgts(vbits(x) & 0x7FFFFFFFu, U(kBound32));
}

// ---- double precision -----------------------------------------------------------------

constexpr double kK = ownVmConstD(0x40671547652B82FEull); // 128/ln2
constexpr uint64_t kDBits = 0x42F80000001FF800ull;         // 1.5 2^48 + 1023 128
constexpr uint64_t kDFastBits = 0x43080000000FFC00ull;     // 1.5 2^49 + 1023 128
constexpr double kP1 = ownVmConstD(0x3F762E42FEF80000ull);
constexpr double kP2 = ownVmConstD(0x3D41CF79ABC9E3B4ull);
constexpr double kP = ownVmConstD(0x3F762E42FEFA39EFull);
constexpr double kD2 = ownVmConstD(0x3FDFFFFFFFFFFE5Cull);
constexpr double kD3 = ownVmConstD(0x3FC555555555541Dull);
constexpr double kD4 = ownVmConstD(0x3FA55555C2A9C0F3ull);
constexpr double kD5 = ownVmConstD(0x3F81111168877F38ull);
constexpr uint64_t kBound64 = 0x40861DA04CBAFE43ull; // just below 1021 ln2

template <Variant V, class F>
inline F ownVmExpm1Lane64(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U sign = vbits(x) & 0x8000000000000000ull;
    const F k = vroundint(x * kK);
    if constexpr (V == Variant::Fastest) {
        const U sb = vbits(k + ownVmConstD(kDFastBits));
        const U j = vshr<3>(sb & 0x3F8u);
        const U E = vshl<42>(sb & 0x1FFC00u);
        const F H = vdouble(E | vgather(ownVmExpm1Table128_64f_A26, j));
        const F r = vfma(-k, kP, x);
        const F p = vfma(r * r, vfma(r, kD3, kD2), r);
        const F y = vfma(H, p, H + -1.0);
        return vdouble(vbits(y) | sign);
    } else {
        const U sb = vbits(k + ownVmConstD(kDBits));
        const U j2 = vshr<3>(sb & 0x7F0u); // 2 j: word offset of the entry
        const U Eb = vshl<41>(sb & 0x3FF800u);
        const F E = vdouble(Eb);
        U w[2]; // the pair's two words
        vrows<2>(ownVmExpm1Table128_64f, j2, w);
        const F Hh = vdouble(Eb | w[0]);
        const F low = vdouble(w[1]);
        F y;
        if constexpr (V == Variant::Middle) {
            F r = vfma(-k, kP1, x);
            r = vfma(-k, kP2, r);
            const F r2 = r * r;
            const F Q = vfma(r2, vfma(r, kD5, kD4), vfma(r, kD3, kD2));
            const F p = vfma(r2, Q, r);
            F a = Hh + -1.0;
            a = vfma(E, low, a);
            const F b = a - -1.0;
            y = vfma(b, p, a);
        } else {
            const F rh = vfma(-k, kP1, x);
            const F c = k * kP2;
            const F r = rh - c;
            const F r2 = r * r;
            const F Q = vfma(r2, vfma(r, kD5, kD4), vfma(r, kD3, kD2));
            const F rhh = vsel(vneq(rh, x), vdouble(vbits(rh) & 0xFFFFFFFFF8000000ull), rh);
            const F rlo = (rh - rhh) - c;
            const F pp = vfma(r2, Q, rlo);
            const F HR = Hh * rhh; // exact: 26 bits by 26 bits, or Hh = 1
            const F Lo = low * E;
            const F S1 = Hh + -1.0;
            const auto up = vlt(1.0, vdouble(vbits(Hh) & 0x7FFFFFFFFFFFFFFFull));
            const F larger = vsel(up, Hh, F(-1.0));
            const F smaller = vsel(up, F(-1.0), Hh);
            const F eps1 = (larger - S1) + smaller;
            const F e = eps1 + Lo;
            const F S2 = S1 + HR;
            const F eps2 = HR + (S1 - S2);
            y = S2 + (vfma(pp, Hh, eps2) + vfma(pp + rhh, Lo, e));
        }
        return vdouble(vbits(y) | sign);
    }
}

template <class F>
inline auto ownVmExpm1Special64(F x)
{
    using U = typename VmBitsOf<F>::type;
    return vgts(vbits(x) & 0x7FFFFFFFFFFFFFFFull, U(kBound64));
}

constexpr int32_t kWord32A21 = 0;
constexpr int32_t kWord32A24 = 0;
constexpr int32_t kWord32A11 = 0;
constexpr int32_t kWord64A50 = 0;
constexpr int32_t kWord64A53 = 0;
constexpr int32_t kWord64A26 = 0;

// The three double-precision routines compute the same function.
inline StatusCode ownVmExpm1Special64f(double x, double* r)
{
    if (x < 0.0) {
        *r = -1.0;
        return StatusOk;
    }
    if (ownVmIsNonFinite(x)) {
        *r = x * x;
        return StatusOk;
    }
    if (x > ownVmConstD(0x40862E42FEFA39EFull)) {
        *r = ownVmConstD(0x7FF0000000000000ull);
        return StatusWarnOverflow;
    }
    *r = ownVmExpCore_64f(x); // e^x and e^x - 1 round alike here
    return StatusOk;
}

} // namespace

// Single precision: e^x for 86.6433945 < x <= 88.7228317, where e^x and
// e^x - 1 round to the same single.
StatusCode ownVmExpm1SpecialCase_32f_A21(const float* px, float* r)
{
    const float x = *px;
    if (x < 0.0f) {
        *r = -1.0f;
        return StatusOk;
    }
    if (ownVmIsNonFinite(x)) {
        *r = x * x;
        return StatusOk;
    }
    if (x > ownVmConstF(0x42B17217u)) {
        *r = ownVmConstF(0x7F800000u);
        return StatusWarnOverflow;
    }
    const float t = (x * ownVmConstF(0x3FB8AA3Bu)) + 12582912.0f;
    const uint32_t n = ownVmBits(t) - 0x4B400000u;
    const float m = t + ownVmConstF(0xCB400000u);
    const float rho = (x + (m * ownVmConstF(0xBF317200u))) + (m * ownVmConstF(0xB5BFBE8Eu));
    const float b1 = ownVmConstF(0x3F800001u);
    float p = ownVmConstF(0x3C0950EFu);
    p = std::fma(p, rho, ownVmConstF(0x3D2BB1B6u));
    p = std::fma(p, rho, ownVmConstF(0x3E2AA9C6u));
    p = std::fma(p, rho, ownVmConstF(0x3EFFFE85u));
    p = std::fma(p, rho, b1);
    p = std::fma(p, rho, b1);
    *r = ownVmFloat(ownVmBits(p) + (n << 23));
    return StatusOk;
}

StatusCode ownVmExpm1SpecialCase_32f_A24(const float* px, float* r)
{
    const float x = *px;
    if (x < 0.0f) {
        *r = -1.0f;
        return StatusOk;
    }
    if (ownVmIsNonFinite(x)) {
        *r = x * x;
        return StatusOk;
    }
    if (x > ownVmConstF(0x42B17217u)) {
        *r = ownVmConstF(0x7F800000u);
        return StatusWarnOverflow;
    }
    const double X = x;
    const double t = X * ownVmConstD(0x40571547652B82FEull) + ownVmConstD(0x4338000000000000ull);
    const int32_t n = int32_t(uint32_t(ownVmBits(t)));
    const double m = t + ownVmConstD(0xC338000000000000ull);
    const double R = (X + m * ownVmConstD(0xBF862E42FEFA0000ull)) + m * ownVmConstD(0xBD1CF79ABC9E3B3Aull);
    double Q = ownVmConstD(0x3F56C16A1C2A3FFDull);
    Q = std::fma(Q, R, ownVmConstD(0x3F8111123AAF20D3ull));
    Q = std::fma(Q, R, ownVmConstD(0x3FA5555555558FCCull));
    Q = std::fma(Q, R, ownVmConstD(0x3FC55555555548F8ull));
    Q = std::fma(Q, R, 0.5);
    Q = R * Q;
    const double P = std::fma(Q, R, R);
    const int j = n & 63;
    const int h = n >> 6;
    const double T = ownVmExpTable64_64f[2 * j];
    const double Vv = T * (P + ownVmExpTable64_64f[2 * j + 1]);
    *r = float((T + Vv) * ownVmPow2(h));
    return StatusOk;
}

StatusCode ownVmExpm1SpecialCase_64f_A50(double x, double* r) { return ownVmExpm1Special64f(x, r); }
StatusCode ownVmExpm1SpecialCase_64f_A53(double x, double* r) { return ownVmExpm1Special64f(x, r); }
StatusCode ownVmExpm1SpecialCase_64f_A26(double x, double* r) { return ownVmExpm1Special64f(x, r); }

StatusCode ownVmExpm1_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWord32A21,
        ownVmPackedLanes<float, 4>([](auto x) { return ownVmExpm1Lane32<Variant::Middle>(x); },
                                   [](auto x, auto) { return ownVmExpm1Special32(x); }),
        ownVmExpm1SpecialCase_32f_A21);
}

StatusCode ownVmExpm1_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWord32A24,
        ownVmPackedLanes<float, 4>([](auto x) { return ownVmExpm1Lane32<Variant::Highest>(x); },
                                   [](auto x, auto) { return ownVmExpm1Special32(x); }),
        ownVmExpm1SpecialCase_32f_A24);
}

StatusCode ownVmExpm1_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWord32A11,
        ownVmPackedLanes<float, 4>([](auto x) { return ownVmExpm1Lane32<Variant::Fastest>(x); },
                                   [](auto x, auto) { return ownVmExpm1Special32(x); }),
        ownVmExpm1SpecialCase_32f_A21);
}

StatusCode ownVmExpm1_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWord64A50,
        ownVmPackedLanes<double, 4>([](auto x) { return ownVmExpm1Lane64<Variant::Middle>(x); },
                                    [](auto x, auto) { return ownVmExpm1Special64(x); }),
        [](const double* x, double* r) { return ownVmExpm1SpecialCase_64f_A50(*x, r); });
}

StatusCode ownVmExpm1_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWord64A53,
        ownVmPackedLanes<double, 4>([](auto x) { return ownVmExpm1Lane64<Variant::Highest>(x); },
                                    [](auto x, auto) { return ownVmExpm1Special64(x); }),
        [](const double* x, double* r) { return ownVmExpm1SpecialCase_64f_A53(*x, r); });
}

StatusCode ownVmExpm1_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWord64A26,
        ownVmPackedLanes<double, 4>([](auto x) { return ownVmExpm1Lane64<Variant::Fastest>(x); },
                                    [](auto x, auto) { return ownVmExpm1Special64(x); }),
        [](const double* x, double* r) { return ownVmExpm1SpecialCase_64f_A26(*x, r); });
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordExpm1_32f{
    {ownVmExpm1_32f_A21, ownVmExpm1_32f_A24, ownVmExpm1_32f_A11}, {0.687f, 1.255f, 0.539f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordExpm1_64f{
    {ownVmExpm1_64f_A50, ownVmExpm1_64f_A53, ownVmExpm1_64f_A26}, {1.565f, 2.522f, 1.179f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsExpm1_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordExpm1_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExpm1_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordExpm1_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExpm1_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordExpm1_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExpm1_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordExpm1_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExpm1_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordExpm1_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsExpm1_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordExpm1_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
