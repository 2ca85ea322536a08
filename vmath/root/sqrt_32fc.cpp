// Principal square roots of single-precision complex vectors.
//
// With rho = |z|: R = sqrt((rho + |a|)/2), I = |b|/(2R), and w = R + iI' when
// the sign bit of a is clear, I + iR' when it is set (I', R' with the sign
// of b).
//
// A21 (also slot 2) evaluates this in single precision after scaling both
// parts by a power of two chosen from the exponents of the parts (the part
// that sets it lands in [1, 4); a part more than 2^34 times smaller is left
// out of the modulus), with 1/sqrt(T) = y + ye from a start value y
// (estimate.h) and one Newton step, R and I each taken from y and ye in one
// fused step. A24 evaluates it in double precision without scaling, with
// the IEEE square root and quotient (correctly rounded, and on these
// machines no slower than building them from estimates). Elements with a
// part that is zero, denormal, infinite or NaN (A21), or with an infinite or
// NaN part or two zero parts (A24), go to ownVmSqrtSpecial_32fc, which gives
// the special values and computes the rest in double precision. (A24's
// formula would give the special values of infinite real parts too, but
// they are sent to the routine all the same, so that its table decides
// them.) Nothing warns.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/csqrt.h"
#include "vmath/root/estimate.h"
#include "vmath/root/root.h"
#include "vmath/root/scalar.h"

#include <cmath>

namespace {

// A part that is +-0, denormal, infinite or NaN.
inline bool ownVmCsqrtOddPart_32f(float x)
{
    return int32_t((ownVmBits(x) & 0x7FFFFFFFu) + 0x7F800000u) > -16777217;
}

// floor((E - 127) / 2) from the exponent field.
inline int32_t ownVmCsqrtHalfExp_32f(float x)
{
    return int32_t((ownVmBits(x) & 0x7F800000u) - 0x3F800000u) >> 24;
}

inline Zyl32fc ownVmSqrtLane_32fc_A21(Zyl32fc z)
{
    const float a = z.re, b = z.im;
    const float absA = ownVmFloat(ownVmAbsBits(a)), absB = ownVmFloat(ownVmAbsBits(b));
    const int32_t ka = ownVmCsqrtHalfExp_32f(a), kb = ownVmCsqrtHalfExp_32f(b);
    const int32_t delta = ka - kb;
    const int32_t k = delta < -17 ? kb : ka;
    const float Ap = delta < -17 ? 0.0f : absA;
    const float Bp = delta > 17 ? 0.0f : absB;
    const float down = ownVmFloat(uint32_t(0x3F800000 - k * 0x01000000)); // 2^(-2k)
    const float A = Ap * down, B = Bp * down;
    const float Q = std::fma(B, B, A * A);
    const float M = std::sqrt(Q);
    const float T = (M + A) * 0.5f;
    const float y = ownVmRsqrtEstimate_32f(T);
    const float h = 0.5f * y;
    const float g = T * y;
    float e = std::fma(-h, g, 0.5f);
    e = std::fma(-h, std::fma(T, y, -g), e); // with the rounding error of g
    // 1/sqrt(T) = y + y e; R = T/sqrt(T) and I = |b|/(2 sqrt(T)) each take it
    // unrounded, as one fused step from the exact product with y.
    const float ye = y * e;
    const float up = ownVmFloat(uint32_t(0x3F800000 + k * 0x00800000));   // 2^k
    const float back = ownVmFloat(uint32_t(0x3F800000 - k * 0x00800000)); // 2^-k
    const float Tk = T * up;
    const float Bk = absB * (0.5f * back);
    const float R = std::fma(Tk, y, Tk * ye);
    const float I = std::fma(Bk, y, Bk * ye);
    return ownVmCsqrtAssemble<float, Zyl32fc>(a, b, R, I);
}

inline bool ownVmSqrtFlag_32fc_A21(Zyl32fc z)
{
    return ownVmCsqrtOddPart_32f(z.re) | ownVmCsqrtOddPart_32f(z.im);
}

inline Zyl32fc ownVmSqrtLane_32fc_A24(Zyl32fc z)
{
    const double alpha = z.re, beta = z.im;
    const double Q = std::fma(beta, beta, alpha * alpha);
    const double M = std::sqrt(Q);
    const double T = (M + std::fabs(alpha)) * 0.5;
    const double R = std::sqrt(T);
    const double I = (std::fabs(beta) * 0.5) / R;
    return ownVmCsqrtAssemble<float, Zyl32fc>(z.re, z.im, float(R), float(I));
}

inline bool ownVmSqrtFlag_32fc_A24(Zyl32fc z)
{
    return ownVmIsNonFinite(z.im) | ownVmIsNonFinite(z.re) | ((ownVmAbsBits(z.re) | ownVmAbsBits(z.im)) == 0);
}

} // namespace

void ownVmSqrtSpecial_32fc(const Zyl32fc* z, Zyl32fc* w)
{
    const float a = z->re, b = z->im;
    const auto root = [](float v, bool half) {
        const double d = half ? double(v) * 0.5 : double(v);
        return float(ownVmSqrtScalar_64f(d));
    };
    if (ownVmCsqrtSpecialValue(a, b, w, root))
        return;
    const double alpha = a, beta = b;
    const double Q = std::fma(alpha, alpha, beta * beta);
    const double M = ownVmSqrtScalar_64f(Q);
    const double T = (std::fabs(alpha) + M) * 0.5;
    const double R = ownVmSqrtScalar_64f(T);
    const double I = (std::fabs(beta) * 0.5) / R;
    *w = ownVmCsqrtAssemble<float, Zyl32fc>(a, b, float(R), float(I));
}

namespace {

template <class Lane, class Flag>
inline StatusCode ownVmSqrtRun_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len, Lane lane, Flag flag)
{
    return ownVmDrive1<VmPlan{.block = 16}>(
        src, dst, len, nullptr,
        ownVmLanes<int64_t>(lane, [flag](Zyl32fc z, Zyl32fc) { return flag(z); }),
        [](const Zyl32fc* z, Zyl32fc* w) {
            ownVmSqrtSpecial_32fc(z, w);
            return StatusOk;
        });
}

} // namespace

StatusCode ownVmSqrt_32fc_A21(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmSqrtRun_32fc(
        src, dst, len, [](Zyl32fc z) { return ownVmSqrtLane_32fc_A21(z); },
        [](Zyl32fc z) { return ownVmSqrtFlag_32fc_A21(z); });
}

StatusCode ownVmSqrt_32fc_A24(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    return ownVmSqrtRun_32fc(
        src, dst, len, [](Zyl32fc z) { return ownVmSqrtLane_32fc_A24(z); },
        [](Zyl32fc z) { return ownVmSqrtFlag_32fc_A24(z); });
}

constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordSqrt_32fc{
    {ownVmSqrt_32fc_A21, ownVmSqrt_32fc_A24, ownVmSqrt_32fc_A21}, {4.919f, 7.662f, 4.919f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsSqrt_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordSqrt_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSqrt_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordSqrt_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSqrt_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordSqrt_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
