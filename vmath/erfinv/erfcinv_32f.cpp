// erfcinv of single-precision vectors: (x - 1) g(y), y = x below 1 and
// 2 - x (exact) above, g a polynomial per eighth (sixteenth) of a binade of
// y; the tables are the inverse error function's, negated, behind zero
// entries. x <= 2^-24, x >= 2, negative values and NaNs go to the routine:
// the far tail 0 < x <= 2^-24 in double, +-0 and 2 give +-Inf
// (StatusWarnSingularity), the rest of the outside the NaN 0xFFC00000
// (StatusWarnDomain).
#include "zylvmath.h"

#include "vmath/erfinv/erfinv.h"
#include "vmath/erfinv/methods.h"

#include <cmath>

namespace {

template <VmInvAcc L>
StatusCode kernel(const float* src, float* dst, int32_t len, const int32_t* word)
{
    return ownVmRealKernel<float, 4, VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, word, [](auto x) __attribute__((always_inline)) { return ownVmErfcInvLane32<L>(x); },
        [](auto x, auto) { return ~ownVmErfcInvRegular32(x); }, ownVmErfcInvSpecial_32f);
}

} // namespace

StatusCode ownVmErfcInv_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::Mid>(src, dst, len, &kWord);
}

StatusCode ownVmErfcInv_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::High>(src, dst, len, &kWord);
}

StatusCode ownVmErfcInv_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return kernel<VmInvAcc::Fast>(src, dst, len, &kWord);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordErfcInv_32f{
    {ownVmErfcInv_32f_A21, ownVmErfcInv_32f_A24, ownVmErfcInv_32f_A11}, {1.618f, 2.775f, 0.945f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsErfcInv_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErfcInv_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfcInv_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErfcInv_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsErfcInv_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordErfcInv_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"

// The far tail in double: ln v by a table of reciprocals of the sixteenths
// of [1, 2) and a polynomial, sqrt(-ln v) by the same reciprocals over
// [1, 4) and a polynomial, then s N(s) / D(s), N and D of degree 6.
double ownVmErfcInvFarTail_32f(double v, bool quantile)
{
    const VmErfcInvTailTable& tab = ErfcInvTailTable_32f;
    const uint64_t bv = ownVmBits(v);
    const double e = double(int(bv >> 52) - 1023);
    const double m = ownVmDouble((bv & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const unsigned i = unsigned(bv >> 48) & 15u;
    const double rho = std::fma(m, tab.reciprocal[i], -1.0);
    double h = std::fma(-0.16684320900397767, rho, 0.2001825695263497);
    h = std::fma(h, rho, -0.2499999410336998);
    h = std::fma(h, rho, 0.3333332815664372);
    h = std::fma(h, rho, -0.5);
    h = rho * h;
    const double l = std::fma(h, rho, rho);
    const double lnv = std::fma(e, 0.6931471805599453, tab.negLog[i]) + l;

    const double lambda = -lnv;
    const uint64_t bl = ownVmBits(lambda);
    const int E = int(bl >> 52) - 1023;
    const int a = E & 1;
    const double mu = ownVmDouble((bl & 0x000FFFFFFFFFFFFFull) | (uint64_t(1023 + a) << 52));
    const unsigned j = 16u * unsigned(a) + (unsigned(bl >> 48) & 15u);
    const double sigma = std::fma(mu, tab.reciprocal[j], -1.0);
    double t = std::fma(0.027372607860466944, sigma, -0.03908862702607046);
    t = std::fma(t, sigma, 0.062499987435133186);
    t = std::fma(t, sigma, -0.12499999263337706);
    t = std::fma(t, sigma, 0.5);
    t = std::fma(t, sigma, 1.0);
    const double s = (ownVmDouble(uint64_t(1023 + (E - a) / 2) << 52) * tab.sqrtScale[j]) * t;

    double N = std::fma(1.0000462738424927, s, 24.893836758717732);
    N = std::fma(N, s, 127.03817107734285);
    N = std::fma(N, s, 164.33735062464936);
    N = std::fma(N, s, 92.93161977843073);
    N = std::fma(N, s, 44.691295572380426);
    N = std::fma(N, s, -0.6450464672369585);
    double D = s + 24.902128134969256;
    D = std::fma(D, s, 129.43615693639939);
    D = std::fma(D, s, 200.8678561199943);
    D = std::fma(D, s, 194.821520191325);
    D = std::fma(D, s, 116.47524058138094);
    D = std::fma(D, s, 45.919189451305975);
    if (quantile)
        return (((-s) * N) * 1.4142135623730951) / D;
    return (s * N) / D;
}

// NaNs quiet; the infinities and the rest of the outside the NaN 0xFFC00000;
// +-0 and 2 the poles; the far tail 0 < x <= 2^-24 in double.
StatusCode ownVmErfcInvSpecial_32f(const float* px, float* r)
{
    const float x = *px;
    const uint32_t b = ownVmBits(x);
    volatile double zero = 0.0; // run-time divisions: their flags and the default NaN
    if (ownVmIsNan(x)) {
        *r = x * x;
        return StatusOk;
    }
    if (ownVmIsInf(x)) {
        *r = float(zero / zero);
        return StatusWarnDomain;
    }
    if (ownVmIsZero(x) || x == 2.0f) {
        *r = float((1.0 - double(x)) / zero);
        return StatusWarnSingularity;
    }
    if ((b >> 31) != 0 || x > 2.0f) {
        *r = float(zero / zero);
        return StatusWarnDomain;
    }
    *r = float(ownVmErfcInvFarTail_32f(double(x), false));
    return StatusOk;
}
