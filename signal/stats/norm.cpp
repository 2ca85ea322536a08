// Norms of one vector: infinity (largest magnitude), L1 (sum of
// magnitudes), L2 (root of the sum of squares) and, for 16-bit data, the
// squared L2 norm. Integer results are exact values truncated by the scale
// factor; float results follow the stated partial sums. A NaN element gives
// a NaN norm on every path, an infinite one +Inf.
#include "zylsignal.h"

#include "signal/scalar/scalar.h"
#include "signal/stats/norm.h"
#include "signal/stats/statcommon.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>

// Both build paths add in the same order, so they round alike: 16 vectors of 4 lanes stand for the
// 64 scalar partials. With n = 100, one block covers 64 elements, 36 are left, 32 of them go into
// u, one group of 4 follows and the single-element loop has nothing to do. For n = 0 each loop is
// skipped and the result is 0.
double ownsSumSqr_64f(const double* x, int64_t n)
{
    double total = 0.0;
    const int64_t blocks = n / 64;
    if (blocks > 0) {
        double s[64];
#if defined(__AVX2__)
        __m256d acc[16];
        for (auto& a : acc)
            a = _mm256_setzero_pd();
        for (int64_t b = 0; b < blocks; ++b) {
            const double* p = x + 64 * b;
            for (int q = 0; q < 16; ++q) {
                const __m256d v = _mm256_loadu_pd(p + 4 * q);
                // Element 4 * q + j of a block goes to lane j of acc[q], which is partial s[4 * q
                // + j] of the scalar branch.
                acc[q] = _mm256_fmadd_pd(v, v, acc[q]);
            }
        }
        // The pairwise tree on the registers: partial k and k + 32 are
        // lanes of vectors q and q + 8, and so on down.
        for (int w = 8; w >= 1; w /= 2)
            for (int q = 0; q < w; ++q)
                acc[q] = _mm256_add_pd(acc[q], acc[q + w]);
        // These are the last two levels of the tree: lanes 0 + 2 and 1 + 3 here, then the sum of
        // those two. Adding the lanes from left to right instead would round differently from
        // ownsFoldPairs.
        const __m128d h = _mm_add_pd(_mm256_castpd256_pd128(acc[0]), _mm256_extractf128_pd(acc[0], 1));
        total = _mm_cvtsd_f64(_mm_add_sd(h, _mm_unpackhi_pd(h, h)));
        (void)s;
#else
        for (auto& v : s)
            v = 0.0;
        for (int64_t b = 0; b < blocks; ++b)
            for (int k = 0; k < 64; ++k)
                s[k] = std::fma(x[64 * b + k], x[64 * b + k], s[k]);
        total = ownsFoldPairs<double, 64>(s);
#endif
    }
    const double* p = x + 64 * blocks;
    const int64_t rest = n % 64;
    // The zeros matter when rest is below 32: the folding loop below still runs, and then it only
    // adds zeros.
    double u[32] = {};
    int64_t off = 0;
    if (rest >= 32) {
        for (int k = 0; k < 32; ++k)
            u[k] = std::fma(p[k], p[k], u[k]);
        off = 32;
    }
    // Halving from 32 to 16, 8 and 4 sums leaves u[0] to u[3] live, and the groups of four below
    // continue in them. The fold therefore has to come before that loop.
    for (int w = 16; w >= 4; w /= 2)
        for (int k = 0; k < w; ++k)
            u[k] = u[k] + u[k + w];
    for (; off + 4 <= rest; off += 4)
        for (int k = 0; k < 4; ++k)
            u[k] = std::fma(p[off + k], p[off + k], u[k]);
    // The pairing 0 + 2 and 1 + 3 is the same tree order as in the block part. From here on the
    // one to three last squares are chained onto a single sum.
    double r = (u[0] + u[2]) + (u[1] + u[3]);
    for (; off < rest; ++off)
        r = std::fma(p[off], p[off], r);
    return total + r;
}

// The block sums run in float for speed and are widened only once 16 values are left. With n =
// 300, two blocks cover 256 elements and the last 44 go through the closing loop; with n below 128
// that loop does all the work.
double ownsSumSqrLong_32f(const float* x, int64_t n)
{
    double total = 0.0;
    const int64_t blocks = n / 128;
    if (blocks > 0) {
        float s[128];
#if defined(__AVX2__)
        __m256 acc[16];
        for (auto& a : acc)
            a = _mm256_setzero_ps();
        for (int64_t b = 0; b < blocks; ++b) {
            const float* p = x + 128 * b;
            for (int q = 0; q < 16; ++q) {
                const __m256 v = _mm256_loadu_ps(p + 8 * q);
                acc[q] = _mm256_fmadd_ps(v, v, acc[q]);
            }
        }
        // Partials k and k + 64, k + 32, k + 16 are lanes of vectors q and
        // q + 8, q + 4, q + 2; the 16 values left are widened in order.
        for (int w = 8; w >= 2; w /= 2)
            for (int q = 0; q < w; ++q)
                acc[q] = _mm256_add_ps(acc[q], acc[q + w]);
        // d0 to d3 hold values 0-3, 4-7, 8-11 and 12-15. Adding d0 + d2 and d1 + d3 pairs k with k
        // + 8, and the next addition pairs k with k + 4, which is the order of
        // ownsFoldPairs<double, 16> in the scalar branch.
        __m256d d0 = _mm256_cvtps_pd(_mm256_castps256_ps128(acc[0]));
        __m256d d1 = _mm256_cvtps_pd(_mm256_extractf128_ps(acc[0], 1));
        const __m256d d2 = _mm256_cvtps_pd(_mm256_castps256_ps128(acc[1]));
        const __m256d d3 = _mm256_cvtps_pd(_mm256_extractf128_ps(acc[1], 1));
        d0 = _mm256_add_pd(d0, d2);
        d1 = _mm256_add_pd(d1, d3);
        d0 = _mm256_add_pd(d0, d1);
        const __m128d h = _mm_add_pd(_mm256_castpd256_pd128(d0), _mm256_extractf128_pd(d0, 1));
        total = _mm_cvtsd_f64(_mm_add_sd(h, _mm_unpackhi_pd(h, h)));
        (void)s;
#else
        for (auto& v : s)
            v = 0.0f;
        for (int64_t b = 0; b < blocks; ++b)
            for (int k = 0; k < 128; ++k)
                s[k] = std::fma(x[128 * b + k], x[128 * b + k], s[k]);
        // Stops at 16 sums because the remaining levels are added in double.
        for (int w = 64; w >= 16; w /= 2)
            for (int k = 0; k < w; ++k)
                s[k] = s[k] + s[k + w];
        double d[16];
        for (int k = 0; k < 16; ++k)
            d[k] = s[k];
        total = ownsFoldPairs<double, 16>(d);
#endif
    }
    for (int64_t i = 128 * blocks; i < n; ++i) {
        // The named float fixes the rounding of the square before it is widened. A magnitude above
        // about 1.8e19 already gives +Inf here, although its square would fit a double.
        const float sq = x[i] * x[i];
        total += double(sq);
    }
    return total;
}

namespace {

// Squares rounded to float, added in float into eight partials (len < 64).
float ownsNormL2SqrShort_32f(const float* x, int64_t n)
{
    // Partial k takes elements k, k + 8, k + 16 and so on; the fold is in float too, so nothing is
    // widened before the caller does it.
    return ownsSumPartials<float, 8>(n, [&](int64_t i) { return x[i] * x[i]; });
}

// The length selects the arithmetic, so moving the limit of 64 changes the last bits of results.
// Lengths 64 to 127 take the long routine without filling a block, which means float squares added
// one by one in double.
double ownsNormL2_32f(const float* x, int64_t n)
{
    if (n < 64)
        return ownsSqrtStub_64f(double(ownsNormL2SqrShort_32f(x, n)));
    return ownsSqrtStub_64f(ownsSumSqrLong_32f(x, n));
}

// Complex floats as 2 n components: below 192 elements sixteen fused float
// partials, added to eight in float, widened and summed in double.
double ownsNormL2_32fc(const Zyl32fc* src, int64_t n)
{
    // Reads the array as re, im, re, im and so on, which requires the two members to be adjacent
    // floats without padding.
    const float* x = &src->re;
    // 192 elements are 384 components, exactly three blocks of 128 for the long sum.
    if (n >= 192)
        return ownsSqrtStub_64f(ownsSumSqrLong_32f(x, 2 * n));
    float s[16] = {};
    int64_t i = 0;
    for (; i + 16 <= 2 * n; i += 16)
        for (int k = 0; k < 16; ++k)
            s[k] = std::fma(x[i + k], x[i + k], s[k]);
    // k restarts at 0, so leftovers join the first partials. With n = 10 there are 20 components:
    // 16 go through the loop above and the last 4 land in s[0] to s[3].
    for (int k = 0; i < 2 * n; ++i, ++k)
        s[k] = std::fma(x[i], x[i], s[k]);
    double d[8];
    for (int k = 0; k < 8; ++k)
        d[k] = double(s[k] + s[k + 8]);
    return ownsSqrtStub_64f(ownsFoldPairs<double, 8>(d));
}

// Squared magnitude, for example 25 for (3, 4). The callers take the root, either per element for
// a sum or once after a maximum. The squares can overflow to +Inf even where the magnitude itself
// would be representable.
template <class T>
inline T ownsMagSq(T re, T im)
{
    return re * re + im * im; // each product rounded, then added
}

} // namespace

extern "C" {

// ---- 16-bit sources ---------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsNorm_Inf_16s32f(const int16_t* pSrc, int32_t len, float* pNorm)
{
    // A nonzero status leaves before pNorm is written; the other entry points follow the same
    // pattern. The accessor widens to 32 bits, so -32768 has the magnitude 32768, and the maximum
    // converts to float exactly.
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = float(ownsMaxAbs16(len, [&](int64_t i) { return int32_t(pSrc[i]); }));
    return StatusOk;
}

// A positive factor divides and a negative one multiplies: a maximum of 100 gives 12 with factor 3
// and 400 with factor -2.
ZYLSIGNAL_API StatusCode zylsNorm_Inf_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pNorm, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsNormScale<int32_t>(ownsMaxAbs16(len, [&](int64_t i) { return int32_t(pSrc[i]); }), scaleFactor);
    return StatusOk;
}

// The sum is an exact integer and is rounded once, in the conversion to float, which can happen
// only above 2^24.
ZYLSIGNAL_API StatusCode zylsNorm_L1_16s32f(const int16_t* pSrc, int32_t len, float* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = float(ownsSumAbs16(len, [&](int64_t i) { return int32_t(pSrc[i]); }));
    return StatusOk;
}

// 65536 elements of -32768 sum to 2^31, which saturates to 2147483647 with factor 0 but gives
// 1073741824 with factor 1.
ZYLSIGNAL_API StatusCode zylsNorm_L1_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pNorm, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsNormScale<int32_t>(ownsSumAbs16(len, [&](int64_t i) { return int32_t(pSrc[i]); }), scaleFactor);
    return StatusOk;
}

// With a 32-bit length the sum stays below 2^46, so saturation needs a scale factor of -18 or
// lower.
ZYLSIGNAL_API StatusCode zylsNorm_L1_16s64s_Sfs(const int16_t* pSrc, int32_t len, int64_t* pNorm, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsNormScale<int64_t>(ownsSumAbs16(len, [&](int64_t i) { return int32_t(pSrc[i]); }), scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNorm_L2_16s32f(const int16_t* pSrc, int32_t len, float* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = float(ownsSqrtStub_64f(double(ownsSumSquares16(len, [&](int64_t i) { return int32_t(pSrc[i]); }))));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNorm_L2_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pNorm, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    // The root is scaled before it is truncated. For the elements 1, 1 the root 1.414 gives 1 with
    // factor 0 and 11 with factor -3, not 8.
    const uint64_t q = ownsSumSquares16(len, [&](int64_t i) { return int32_t(pSrc[i]); });
    *pNorm = ownsNormScaleRoot(ownsSqrtStub_64f(double(q)), scaleFactor);
    return StatusOk;
}

// No root and no double are involved, so the integer sum stays exact: elements 3, 4 with factor 1
// give 25 >> 1 = 12. The unscaled sum is below 2^61 and fits the result.
ZYLSIGNAL_API StatusCode zylsNorm_L2Sqr_16s64s_Sfs(const int16_t* pSrc, int32_t len, int64_t* pNorm, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsNormScale<int64_t>(ownsSumSquares16(len, [&](int64_t i) { return int32_t(pSrc[i]); }), scaleFactor);
    return StatusOk;
}

// ---- real floating point ---------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsNorm_Inf_32f(const float* pSrc, int32_t len, float* pNorm)
{
    // The accessor can pass signed values because the kernel takes the absolute value. A maximum
    // involves no rounding, so the number of partials does not affect the result.
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsNormInfOf<float, 8>(len, [&](int64_t i) { return pSrc[i]; });
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNorm_Inf_64f(const double* pSrc, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsNormInfOf<double, 4>(len, [&](int64_t i) { return pSrc[i]; });
    return StatusOk;
}

// Sums entirely in float. The kernel adds what the accessor returns, so the absolute value has to
// be taken in the accessor.
ZYLSIGNAL_API StatusCode zylsNorm_L1_32f(const float* pSrc, int32_t len, float* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsSumPartials<float, 8>(len, [&](int64_t i) { return std::fabs(pSrc[i]); });
    return StatusOk;
}

// Four partials make the order part of the result: six elements are added as ((x0 + x4) + x2) +
// ((x1 + x5) + x3).
ZYLSIGNAL_API StatusCode zylsNorm_L1_64f(const double* pSrc, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsSumPartials<double, 4>(len, [&](int64_t i) { return std::fabs(pSrc[i]); });
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNorm_L2_32f_L(const float* pSrc, int64_t len, float* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = float(ownsNormL2_32f(pSrc, len));
    return StatusOk;
}

// The 32-bit length is widened by the call; argument checks happen in the 64-bit variant.
ZYLSIGNAL_API StatusCode zylsNorm_L2_32f(const float* pSrc, int32_t len, float* pNorm)
{
    return zylsNorm_L2_32f_L(pSrc, len, pNorm);
}

ZYLSIGNAL_API StatusCode zylsNorm_L2_64f_L(const double* pSrc, int64_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsSqrtStub_64f(ownsSumSqr_64f(pSrc, len));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNorm_L2_64f(const double* pSrc, int32_t len, double* pNorm)
{
    return zylsNorm_L2_64f_L(pSrc, len, pNorm);
}

// ---- complex floating point ------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsNorm_Inf_32fc32f(const Zyl32fc* pSrc, int32_t len, float* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    // Comparing squares gives the same winner as comparing magnitudes, so one root at the end is
    // enough: (3, 4) and (1, 1) give max(25, 2) and then 5.
    const float m = ownsNormInfOf<float, 8>(len, [&](int64_t i) { return ownsMagSq(pSrc[i].re, pSrc[i].im); });
    *pNorm = ownsSqrtStub_32f(m);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNorm_Inf_64fc64f(const Zyl64fc* pSrc, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    const double m = ownsNormInfOf<double, 4>(len, [&](int64_t i) { return ownsMagSq(pSrc[i].re, pSrc[i].im); });
    *pNorm = ownsSqrtStub_64f(m);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNorm_L1_32fc64f(const Zyl32fc* pSrc, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    // The partials are float but the fold is double, which is why ownsSumPartials<float, 8> is not
    // used: it would also fold in float.
    float s[8] = {};
    int64_t i = 0;
    // i is 64-bit, so i + 8 cannot overflow for lengths near the 32-bit maximum.
    for (; i + 8 <= len; i += 8)
        for (int k = 0; k < 8; ++k)
            s[k] += std::sqrt(ownsMagSq(pSrc[i + k].re, pSrc[i + k].im));
    for (int k = 0; i < len; ++i, ++k)
        s[k] += std::sqrt(ownsMagSq(pSrc[i].re, pSrc[i].im));
    double d[8];
    for (int k = 0; k < 8; ++k)
        d[k] = s[k];
    *pNorm = ownsFoldPairs<double, 8>(d);
    return StatusOk;
}

// The root is taken for each element before adding, since the norm is a sum of magnitudes and not
// the root of a sum.
ZYLSIGNAL_API StatusCode zylsNorm_L1_64fc64f(const Zyl64fc* pSrc, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsSumPartials<double, 4>(len, [&](int64_t i) { return std::sqrt(ownsMagSq(pSrc[i].re, pSrc[i].im)); });
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNorm_L2_32fc64f_L(const Zyl32fc* pSrc, int64_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsNormL2_32fc(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNorm_L2_32fc64f(const Zyl32fc* pSrc, int32_t len, double* pNorm)
{
    return zylsNorm_L2_32fc64f_L(pSrc, len, pNorm);
}

// Treats the data as 2 * len doubles, so re and im must be adjacent. The sum of their squares is
// the sum of squared magnitudes.
ZYLSIGNAL_API StatusCode zylsNorm_L2_64fc64f_L(const Zyl64fc* pSrc, int64_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pNorm))
        return st;
    *pNorm = ownsSqrtStub_64f(ownsSumSqr_64f(&pSrc->re, 2 * len));
    return StatusOk;
}

// Widening len in this call also means that the doubling in the 64-bit variant is done in 64 bits.
ZYLSIGNAL_API StatusCode zylsNorm_L2_64fc64f(const Zyl64fc* pSrc, int32_t len, double* pNorm)
{
    return zylsNorm_L2_64fc64f_L(pSrc, len, pNorm);
}

} // extern "C"
