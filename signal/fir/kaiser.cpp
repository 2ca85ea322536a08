// Kaiser window: w(n) = I0(|alpha|·sqrt(n·(N−1−n))) / I0(β), β = |alpha|·(N−1)/2.
// The normalising I0(β) is a scalar double evaluation; the per-pair weights
// run in the type's weight precision (single for 16-bit and single-precision
// data, double for double data), each weight serving both mirrored elements.
#include "zylsignal.h"

#include "signal/fir/expscalar.h"
#include "signal/fir/window.h"
#include "signal/scalar/scalar.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

using zylwin::scale;

namespace {

// Abramowitz-Stegun 9.8.1 and 9.8.2, in double.
double ownsBesselI0_64f(double x)
{
    // Callers pass x as a magnitude, so x >= 0 holds here. This branch is a Horner polynomial in
    // (x/3.75)^2, and x = 0 gives exactly 1.0, which makes the end weight of a pair equal to the
    // bare normaliser.
    if (x < 3.75) {
        const double t = x * (1.0 / 3.75);
        const double t2 = t * t;
        double p = 0.0045813;
        p = std::fma(p, t2, 0.0360768);
        p = std::fma(p, t2, 0.2659732);
        p = std::fma(p, t2, 1.2067492);
        p = std::fma(p, t2, 3.0899424);
        p = std::fma(p, t2, 3.5156229);
        return std::fma(p, t2, 1.0);
    }
    // For x >= 3.75 the fit is in z = 3.75/x, which stays in (0, 1], and approximates
    // sqrt(x)·e^-x·I0(x). The return line multiplies e^x back in and divides by sqrt(x).
    const double z = 3.75 / x;
    double p = 0.00392377;
    p = std::fma(p, z, -0.01647633);
    p = std::fma(p, z, 0.02635537);
    p = std::fma(p, z, -0.02057706);
    p = std::fma(p, z, 0.00916281);
    p = std::fma(p, z, -0.00157565);
    p = std::fma(p, z, 0.00225319);
    p = std::fma(p, z, 0.01328592);
    p = std::fma(p, z, 0.39894228);
    return (ownsCallExpScalar_64f(x) * p) / ownsSqrtStub_64f(x);
}

// Coefficients in ascending powers of 4/x, used from x = 4 upward. The first is close to
// 1/sqrt(2·pi), the limit of sqrt(x)·e^-x·I0(x) for large x.
constexpr double kQ[13] = {0.3989422809,  0.0124667783, 0.0017623668, 0.00026,       0.0022585672,
                           -0.0128314822, 0.0495811118, -0.1209940805, 0.1895476618, -0.1867783276,
                           0.1113315511,  -0.0366694767, 0.0051246015};
// Coefficients in ascending powers of (x/4)^2, used below x = 4. The power series of I0 in that
// variable starts 1, 4, 4, 16/9, and these fitted values lie close to it.
constexpr double kA[8] = {0.9999999985, 4.0000001935, 3.9999959541, 1.777809969,
                          0.4443189384, 0.0713758187, 0.0075942968, 0.0008267816};

// Horner from kA[7] down to kA[0]. At x = 0 the result is kA[0] = 0.9999999985, not exactly 1, so
// the normaliser has to come from the same coefficients for the two to match.
double smallI0_64f(double x)
{
    const double q = x * 0.25;
    const double u = q * q;
    double p = kA[7];
    for (int i = 6; i >= 0; --i)
        p = std::fma(p, u, kA[i]);
    return p;
}

// Returns the slowly varying factor sqrt(x)·e^-x·I0(x) without the exponential, so scalarI0_64f
// and weight_64f can each supply their own e^x. It needs x >= 4, which keeps z at or below 1.
double bigQ_64f(double x)
{
    const double z = 4.0 / x;
    double p = kQ[12];
    for (int i = 11; i >= 0; --i)
        p = std::fma(p, z, kQ[i]);
    return p;
}

// The double-precision type's own I0 (the coefficients its window is fitted with).
double scalarI0_64f(double x)
{
    // The switch at 4.0 must agree with the one in weight_64f. If they differed, the normaliser
    // and the weights near the centre could come from different fits for the same x.
    if (x < 4.0)
        return smallI0_64f(x);
    return (ownsCallExpScalar_64f(x) * bigQ_64f(x)) / ownsSqrtStub_64f(x);
}

inline uint64_t bitsOf(double x)
{
    // Copying the bytes is the defined way to view a double as an integer; a pointer cast would
    // break the aliasing rules.
    uint64_t u;
    std::memcpy(&u, &x, 8);
    return u;
}
inline double fromBits(uint64_t u)
{
    double x;
    std::memcpy(&x, &u, 8);
    return x;
}

// e^x of the vector part of the double types (x >= 4).
double vecExp_64f(double x)
{
    // Doubles from 2^52 to 2^53 are spaced by 1, so adding and subtracting this constant rounds
    // x/ln 2 to the nearest integer. Compiler options that let the sum be reassociated would
    // cancel the two steps and lose the rounding.
    const double shift = 4503599627370496.0; // 2^52
    const double kd = (x * 1.4426950408889634 + shift) - shift;
    // ln 2 is split in two so that the reduction keeps its low bits. For x = 10, kd is 14 and r is
    // about 0.296, and e^0.296·2^14 is about 22026.5.
    const double hi = x - kd * 0.6931471803691238;
    const double lo = kd * 1.9082149292705877e-10;
    const double r = hi - lo;
    const double r2 = r * r;
    const double c =
        r - r2 * (0.16666666666666602 +
                  r2 * (-0.0027777777777015593 +
                        r2 * (6.613756321437934e-05 + r2 * (-1.6533902205465252e-06 + r2 * 4.1381367970572385e-08))));
    const double er = 1.0 - ((lo - (r * c) / (2.0 - c)) - hi);
    // Adding kd to the exponent field multiplies by 2^kd, with no overflow check. kaiserDouble
    // limits β to 308, and x does not exceed β beyond rounding, so kd stays near 444 at most, well
    // below the exponent limit of 1023.
    return fromBits(bitsOf(er) + (uint64_t(int64_t(kd)) << 52));
}

// n runs from 0 to N/2 - 1. The product n·(N-1-n) is formed in double and cannot overflow an
// integer. With alpha = 1 and N = 9, n = 2 gives x = sqrt(2·6) = 3.46, which takes the polynomial
// branch, while β is 4.
double weight_64f(double alpha, double s, int32_t n, int32_t N)
{
    const double nd = n;
    const double x = std::fabs(alpha * std::sqrt(nd * ((double(N) - 1.0) - nd)));
    if (x < 4.0)
        return s * smallI0_64f(x);
    return s * ((bigQ_64f(x) * vecExp_64f(x)) / std::sqrt(x));
}

inline uint32_t bitsOf(float x)
{
    uint32_t u;
    std::memcpy(&u, &x, 4);
    return u;
}
inline float fromBits(uint32_t u)
{
    float x;
    std::memcpy(&x, &u, 4);
    return x;
}

// Single-precision weight: the handbook's polynomials in single precision,
// e^x by a (3,3) Pade approximant and the exponent field.
float weight_32f(float alpha, float s, int32_t n, int32_t N)
{
    // From here everything is single precision, so an N - 1 above 2^24 may already be rounded by
    // this conversion.
    const float nf = float(n), m = float(N - 1);
    const float x = std::fabs(alpha * std::sqrt(nf * (m - nf)));
    float i0;
    if (x < 3.75f) {
        const float t = x * 0.26666668f;
        const float t2 = t * t;
        float p = 0.0045813f;
        p = std::fma(p, t2, 0.0360768f);
        p = std::fma(p, t2, 0.2659732f);
        p = std::fma(p, t2, 1.2067492f);
        p = std::fma(p, t2, 3.0899424f);
        p = std::fma(p, t2, 3.5156229f);
        i0 = std::fma(p, t2, 1.0f);
    } else {
        const float z = 3.75f / x;
        const float rs = 1.0f / std::sqrt(x);
        // 12582912 is 1.5·2^23, where floats are spaced by 1, so this is the single-precision form
        // of the round-to-integer step. For x = 10, k becomes 14.
        const float k = (x * 1.4426950f + 12582912.0f) - 12582912.0f;
        // 0.693359375 has few significant bits, so k times it is exact for the small k used here.
        // The second term restores the difference from ln 2.
        const float r = (x - k * 0.693359375f) + k * 0.00021219444f;
        const float r2 = r * r;
        // The approximant is (120 + 60r + 12r^2 + r^3) / (120 - 60r + 12r^2 - r^3). Numerator and
        // denominator share their even and odd parts, which are computed once.
        const float even = 12.0f * (r2 + 10.0f), odd = r * (r2 + 60.0f);
        const float er = (even + odd) / (even - odd);
        // Callers send β of at most 38 this way, so k reaches about 55 and the exponent field has
        // ample room.
        const float e = fromBits(bitsOf(er) + (uint32_t(int32_t(k)) << 23));
        float p = 0.00392377f;
        p = std::fma(p, z, -0.01647633f);
        p = std::fma(p, z, 0.02635537f);
        p = std::fma(p, z, -0.02057706f);
        p = std::fma(p, z, 0.00916281f);
        p = std::fma(p, z, -0.00157565f);
        p = std::fma(p, z, 0.00225319f);
        p = std::fma(p, z, 0.01328592f);
        p = std::fma(p, z, 0.39894228f);
        i0 = p * e * rs;
    }
    return s * i0;
}

// The pair the export computes in double precision (A-S I0, double product).
double pairWeight_32(double alpha, double s, int32_t p, int32_t N)
{
    // The index product is taken in 64 bits because p·(N-1-p) can pass the 32-bit range once N is
    // near 93000. For p = 0 the argument is 0 and the weight is exactly s.
    const double x = std::fabs(alpha) * ownsSqrtStub_64f(double(int64_t(p) * int64_t(N - 1 - p)));
    return s * ownsBesselI0_64f(x);
}

inline int16_t roundAway16(double v)
{
    // The range tests come before the integer conversion because converting an out-of-range double
    // is undefined. After them, half is added away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    if (v < -32768.0)
        return -32768;
    if (v > 32767.0)
        return 32767;
    return int16_t(int32_t(v < 0 ? v - 0.5 : v + 0.5));
}
inline int16_t scaleD(int16_t x, double w) { return roundAway16(double(x) * w); }
inline Zyl16sc scaleD(Zyl16sc x, double w) { return Zyl16sc{scaleD(x.re, w), scaleD(x.im, w)}; }
inline Zyl32fc scaleD(Zyl32fc x, double w) { return Zyl32fc{float(double(x.re) * w), float(double(x.im) * w)}; }

// At the odd centre x equals β, so the ideal weight is 1. Copy keeps the element exactly, while
// Weigh multiplies by a computed weight that may miss 1 by rounding.
enum class Centre { Copy, Weigh };

// Single-precision weights for every pair but `dblPair` (−1: none), which
// takes the double evaluation; the odd centre is copied or weighed.
template <class E>
void kaiser32(const E* src, E* dst, int32_t N, float alpha, double s, int32_t dblPair, Centre centre)
{
    const float sf = float(s);
    const int32_t h = N / 2;
    for (int32_t k = 0; k < h; ++k) {
        // Both mirrored elements are read before either is written, which is what allows src ==
        // dst. Buffers that overlap at an offset are not covered, since a write could hit elements
        // still to be read.
        const E a = src[k], b = src[N - 1 - k];
        if (k == dblPair) {
            const double w = pairWeight_32(alpha, s, k, N);
            dst[k] = scaleD(a, w);
            dst[N - 1 - k] = scaleD(b, w);
        } else {
            const float w = weight_32f(alpha, sf, k, N);
            dst[k] = scale(a, w);
            dst[N - 1 - k] = scale(b, w);
        }
    }
    if (N & 1)
        dst[h] = centre == Centre::Weigh ? scale(src[h], weight_32f(alpha, sf, h, N)) : src[h];
}

// Above this β the single-precision weights leave the single range (the
// exponent field of e^x overflows near 88.7, 1/I0(β) is subnormal from about
// 90): 16-bit data then take double-precision weights.
constexpr double kSingleBetaLimit = 38.0;

// Takes the same path as the double pair in kaiser32, for every pair, and copies an odd centre
// whatever the length modulo 8 or 4.
template <class E> void kaiser16Double(const E* src, E* dst, int32_t N, float alpha, double s)
{
    const int32_t h = N / 2;
    for (int32_t k = 0; k < h; ++k) {
        const E a = src[k], b = src[N - 1 - k];
        const double w = pairWeight_32(alpha, s, k, N);
        dst[k] = scaleD(a, w);
        dst[N - 1 - k] = scaleD(b, w);
    }
    if (N & 1)
        dst[N / 2] = src[N / 2];
}

template <class E> void kaiser64(const E* src, E* dst, int32_t N, double alpha, double s)
{
    const int32_t h = N / 2;
    for (int32_t k = 0; k < h; ++k) {
        const double w = weight_64f(alpha, s, k, N);
        const E a = src[k], b = src[N - 1 - k];
        dst[k] = scale(a, w);
        dst[N - 1 - k] = scale(b, w);
    }
    if (N & 1)
        dst[h] = src[h];
}

// The product is rounded to single precision before it is widened, so β carries the precision of
// the float alpha. For N = 9 and alpha = 1 it is 4.
double beta32(int32_t N, float alpha) { return std::fabs(double(float(N - 1) * alpha) * 0.5); }
double beta64(int32_t N, double alpha) { return std::fabs(alpha * 0.5 * double(N - 1)); }

// Tests β against the limit without forming any exponential. For a length of 9 and a limit of 308,
// an |alpha| above 77 is refused.
inline bool alphaTooBig(double a, int32_t N, double limit) { return std::fabs(a) * (double(N - 1) * 0.5) > limit; }

template <class E> StatusCode kaiser16s(const E* src, E* dst, int32_t len, float alpha)
{
    if (src == nullptr || dst == nullptr)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (alphaTooBig(alpha, len, 308.0))
        return StatusBadKaiserAlpha;
    // A single element has β = 0 and no pair, so it passes through unchanged.
    if (len == 1) {
        dst[0] = src[0];
        return StatusOk;
    }
    const double beta = beta32(len, alpha);
    const double s = 1.0 / ownsBesselI0_64f(beta);
    if (beta > kSingleBetaLimit) {
        kaiser16Double(src, dst, len, alpha, s);
        return StatusOk;
    }
    const int32_t m8 = len % 8;
    // The double-precision pair is the innermost one. For len = 10, m8 is 2 and dbl is 4, the last
    // k below h = 5. The odd centre is weighed for lengths such as 13 and 15, but copied for 9 and
    // 11.
    const int32_t dbl = (m8 == 2 || m8 == 3) ? 4 * (len / 8) : -1;
    kaiser32(src, dst, len, alpha, s, dbl, (m8 == 5 || m8 == 7) ? Centre::Weigh : Centre::Copy);
    return StatusOk;
}

// 16sc and 32fc: equal pointers run the in-place form.
template <class E> StatusCode kaiserCplx(const E* src, E* dst, int32_t len, float alpha, bool inPlace)
{
    if (src == nullptr || dst == nullptr)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // 16-bit data may go up to β = 308 because they can switch to double weights below.
    // Single-precision data have no such route, so they stop at 38.
    if (alphaTooBig(alpha, len, std::is_same_v<E, Zyl16sc> ? 308.0 : 38.0))
        return StatusBadKaiserAlpha;
    if (len == 1) {
        dst[0] = src[0];
        return StatusOk;
    }
    const double beta = beta32(len, alpha);
    const double s = 1.0 / ownsBesselI0_64f(beta);
    // This is an ordinary if, so kaiser16Double is also instantiated for Zyl32fc, although that
    // type does not run it.
    if (std::is_same_v<E, Zyl16sc> && beta > kSingleBetaLimit) {
        kaiser16Double(src, dst, len, alpha, s);
        return StatusOk;
    }
    // The two forms choose different elements for special treatment, so their results may differ
    // in the last bits. Two buffers: len = 6 gives pair 2, the innermost, in double. In place:
    // pair 0 is double for len 2 and 3, and the centre is weighed for 7, 11, 15 and so on.
    const int32_t m4 = len % 4;
    if (!inPlace) {
        kaiser32(src, dst, len, alpha, s, (m4 == 2 || m4 == 3) ? 2 * (len / 4) : -1, Centre::Copy);
    } else {
        const bool weigh = m4 == 3 && len >= 7;
        kaiser32(src, dst, len, alpha, s, len <= 3 ? 0 : -1, weigh ? Centre::Weigh : Centre::Copy);
    }
    return StatusOk;
}

StatusCode kaiser32f(const float* src, float* dst, int32_t len, float alpha)
{
    if (src == nullptr || dst == nullptr)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (alphaTooBig(alpha, len, 38.0))
        return StatusBadKaiserAlpha;
    if (len == 1) {
        dst[0] = src[0];
        return StatusOk;
    }
    const double s = 1.0 / ownsBesselI0_64f(beta32(len, alpha));
    kaiser32(src, dst, len, alpha, s, -1, Centre::Copy);
    return StatusOk;
}

template <class E> StatusCode kaiserDouble(const E* src, E* dst, int32_t len, double alpha)
{
    if (src == nullptr || dst == nullptr)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (alphaTooBig(alpha, len, 308.0))
        return StatusBadKaiserAlpha;
    if (len == 1) {
        dst[0] = src[0];
        return StatusOk;
    }
    // The normaliser uses scalarI0_64f rather than ownsBesselI0_64f because kaiser64 weighs with
    // the kA and kQ fits. This keeps the weight next to the centre consistent with the 1 implied
    // there.
    const double s = 1.0 / scalarI0_64f(beta64(len, alpha));
    kaiser64(src, dst, len, alpha, s);
    return StatusOk;
}

} // namespace

ZYLSIGNAL_API StatusCode zylsWinKaiser_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, float alpha)
{
    return kaiser16s(pSrc, pDst, len, alpha);
}
ZYLSIGNAL_API StatusCode zylsWinKaiser_16s_I(int16_t* pSrcDst, int32_t len, float alpha)
{
    return kaiser16s<int16_t>(pSrcDst, pSrcDst, len, alpha);
}
ZYLSIGNAL_API StatusCode zylsWinKaiser_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, float alpha)
{
    // Comparing the pointers gives a two-pointer call on one buffer the same result as the _I
    // function.
    return kaiserCplx(pSrc, pDst, len, alpha, pSrc == pDst);
}
ZYLSIGNAL_API StatusCode zylsWinKaiser_16sc_I(Zyl16sc* pSrcDst, int32_t len, float alpha)
{
    return kaiserCplx<Zyl16sc>(pSrcDst, pSrcDst, len, alpha, true);
}
ZYLSIGNAL_API StatusCode zylsWinKaiser_32f(const float* pSrc, float* pDst, int32_t len, float alpha)
{
    return kaiser32f(pSrc, pDst, len, alpha);
}
ZYLSIGNAL_API StatusCode zylsWinKaiser_32f_I(float* pSrcDst, int32_t len, float alpha)
{
    return kaiser32f(pSrcDst, pSrcDst, len, alpha);
}
ZYLSIGNAL_API StatusCode zylsWinKaiser_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float alpha)
{
    return kaiserCplx(pSrc, pDst, len, alpha, pSrc == pDst);
}
ZYLSIGNAL_API StatusCode zylsWinKaiser_32fc_I(Zyl32fc* pSrcDst, int32_t len, float alpha)
{
    return kaiserCplx<Zyl32fc>(pSrcDst, pSrcDst, len, alpha, true);
}
ZYLSIGNAL_API StatusCode zylsWinKaiser_64f(const double* pSrc, double* pDst, int32_t len, double alpha)
{
    return kaiserDouble(pSrc, pDst, len, alpha);
}
ZYLSIGNAL_API StatusCode zylsWinKaiser_64f_I(double* pSrcDst, int32_t len, double alpha)
{
    return kaiserDouble(pSrcDst, pSrcDst, len, alpha);
}
ZYLSIGNAL_API StatusCode zylsWinKaiser_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double alpha)
{
    return kaiserDouble(pSrc, pDst, len, alpha);
}
ZYLSIGNAL_API StatusCode zylsWinKaiser_64fc_I(Zyl64fc* pSrcDst, int32_t len, double alpha)
{
    return kaiserDouble(pSrcDst, pSrcDst, len, alpha);
}
