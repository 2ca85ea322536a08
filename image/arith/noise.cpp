// Additive uniform and Gaussian noise, in place. Every element that takes
// noise gets the next value of one sequence: the 32-bit combined generator
// of the signal library (signal/gen/randgen.h), rebuilt from the caller's
// seed word at the start of a call and run on across rows and channels in
// memory order. The seed word is read once and written once at the end.
//
// The generator is serial (each borrow depends on the one before), so the
// walk draws a block of noise values into a stack buffer and then adds the
// block to the elements with packed conversions in the caller's rounding
// mode; the values are those of one draw after another whatever the block
// boundaries.
#include "zylimage.h"

#include "image/frame/ac4.h"
#include "image/frame/roi.h"
#include "signal/gen/lnscalar.h"
#include "signal/gen/randgen.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

// Noise values a block; a multiple of 3 and 4 so AC4 blocks hold whole
// pixels.
constexpr int kNoiseBlock = 192;
// Draws a call of ownrand::steps may take.
constexpr int kStepsMax = 64;

// The uniform scale: 7 units in the last place above 2^-32.
constexpr double kUniformScale = std::bit_cast<double>(uint64_t(0x3DF0000000000007ull));
// The polar method's scale: 759 units below 2^-31, so |u| < 1 for every draw.
constexpr double kGaussScale = std::bit_cast<double>(uint64_t(0x3DFFFFFFFFFFFD09ull));

// ---- adding a block of noise ------------------------------------------------

template <class T>
inline T ownSaturate(int64_t x)
{
    constexpr int64_t lo = std::is_same_v<T, int16_t> ? -32768 : 0;
    constexpr int64_t hi = std::is_same_v<T, uint8_t> ? 255 : std::is_same_v<T, uint16_t> ? 65535 : 32767;
    return T(x < lo ? lo : x > hi ? hi : x);
}

// e[k] += v[k] for n elements. Integers take v converted to int32 in the
// current rounding mode, add it and saturate; floats take v rounded to
// single precision in the current mode and add it.
template <class T>
void ownAddNoiseRow(T* __restrict e, const double* __restrict v, int64_t n)
{
    int64_t k = 0;
#if defined(__AVX2__)
    for (; k + 8 <= n; k += 8) {
        const __m256d v0 = _mm256_loadu_pd(v + k);
        const __m256d v1 = _mm256_loadu_pd(v + k + 4);
        if constexpr (std::is_same_v<T, float>) {
            const __m256 f = _mm256_set_m128(_mm256_cvtpd_ps(v1), _mm256_cvtpd_ps(v0));
            _mm256_storeu_ps(e + k, _mm256_add_ps(_mm256_loadu_ps(e + k), f));
        } else {
            const __m256i r = _mm256_set_m128i(_mm256_cvtpd_epi32(v1), _mm256_cvtpd_epi32(v0));
            __m256i x;
            if constexpr (std::is_same_v<T, uint8_t>)
                x = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(e + k)));
            else if constexpr (std::is_same_v<T, uint16_t>)
                x = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(e + k)));
            else
                x = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(e + k)));
            // The sums stay far inside int32 (|noise| is below 2^20 for
            // these types), so the packs are the whole saturation.
            const __m256i s = _mm256_add_epi32(x, r);
            const __m128i lo = _mm256_castsi256_si128(s);
            const __m128i hi = _mm256_extracti128_si256(s, 1);
            if constexpr (std::is_same_v<T, uint8_t>) {
                const __m128i w = _mm_packs_epi32(lo, hi);
                _mm_storel_epi64(reinterpret_cast<__m128i*>(e + k), _mm_packus_epi16(w, w));
            } else if constexpr (std::is_same_v<T, uint16_t>) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(e + k), _mm_packus_epi32(lo, hi));
            } else {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(e + k), _mm_packs_epi32(lo, hi));
            }
        }
    }
#endif
    for (; k < n; ++k) {
        if constexpr (std::is_same_v<T, float>)
            e[k] = e[k] + float(v[k]);
        else
            e[k] = ownSaturate<T>(int64_t(e[k]) + _mm_cvtsd_si32(_mm_set_sd(v[k])));
    }
}

// ---- the two noise sources ----------------------------------------------------

// Uniform: v = r * scale + mid, one fused multiply-add, r the signed draw.
struct UniformSource {
    ownrand::Words32 g;
    double scale, mid;

    template <class T>
    UniformSource(uint32_t seed, T low, T high) : g(ownrand::initWords32(seed))
    {
        if constexpr (std::is_same_v<T, float>) {
            float diff = high - low;
            float sum = high + low;
            double d = diff, s = sum;
            // Finite bounds whose single-precision difference or sum
            // overflows would make every value infinite or NaN; those two
            // are then taken in double, where they fit.
            if (std::isfinite(low) && std::isfinite(high)) {
                if (std::isinf(diff))
                    d = double(high) - double(low);
                if (std::isinf(sum))
                    s = double(high) + double(low);
            }
            scale = d * kUniformScale;
            mid = s * 0.5;
        } else {
            scale = double(int32_t(high) - int32_t(low)) * kUniformScale;
            mid = double(int32_t(high) + int32_t(low)) * 0.5;
        }
    }

    void fill(double* v, int n)
    {
        int32_t r[kStepsMax];
        for (int at = 0; at < n; at += kStepsMax) {
            const int m = std::min(kStepsMax, n - at);
            ownrand::steps<ownrand::Words32, uint32_t>(g, r, m);
            for (int k = 0; k < m; ++k)
                v[at + k] = std::fma(double(r[k]), scale, mid);
        }
    }

    // The newest lag word: the subtract-with-borrow word of the last draw.
    uint32_t seedOut() const { return g.s0; }
};

// The congruential word after n steps from w.
inline uint32_t ownLcgAfter(uint32_t w, uint64_t n)
{
    uint32_t a = ownrand::kLcgMul32, c = ownrand::kLcgAdd32;
    uint32_t ma = 1, mc = 0;
    for (; n; n >>= 1) {
        if (n & 1) {
            ma = a * ma;
            mc = a * mc + c;
        }
        c = a * c + c;
        a = a * a;
    }
    return ma * w + mc;
}

// Gaussian: the polar method on pairs of draws, u = r * K2, accepted when
// 0 < s = u2^2 + u1^2 < 1, factor m = sqrt(-2 ln s / s). Accepted pairs give
// the deviates u1 m, u2 m to consecutive elements, the second also across
// a row end. The pairs are made a batch at a time: candidates are drawn and
// tested together and the accepted ones packed, so the logarithms, the
// quotients and the roots run without a branch between them. Draws taken
// beyond the last pair a call uses change nothing but the generator, which
// is dropped; the seed word to leave is the lag word of the second draw of
// the last pair used, recovered from that draw and its congruential word.
struct GaussSource {
    static constexpr int kCandidates = 64; // pairs drawn a batch

    ownrand::Words32 g;
    uint32_t w0;
    uint64_t drawn = 0; // draws taken from g
    double mean, stDev;
    alignas(32) double dev[2 * kCandidates]; // u1, u2 of each accepted pair
    alignas(32) double fac[2 * kCandidates]; // m, m
    int32_t second[kCandidates];             // r2 of each accepted pair
    uint64_t secondAt[kCandidates];          // its draw number, from 1
    int count = 0, pos = 0;                  // deviates in the batch, next one
    int32_t lastSecond = 0;
    uint64_t lastSecondAt = 0;

    GaussSource(uint32_t s, double mu, double sigma)
        : g(ownrand::initWords32(s)), w0(g.x), mean(mu), stDev(sigma)
    {
    }

    void refill()
    {
        alignas(32) int32_t r[2 * kCandidates];
        alignas(32) double u1[kCandidates], u2[kCandidates], sq[kCandidates];
        alignas(32) double kept[kCandidates], ln[kCandidates];
        do {
            static_assert(2 * kCandidates % kStepsMax == 0);
            for (int at = 0; at < 2 * kCandidates; at += kStepsMax)
                ownrand::steps<ownrand::Words32, uint32_t>(g, r + at, kStepsMax);
            for (int p = 0; p < kCandidates; ++p) {
                u1[p] = double(r[2 * p]) * kGaussScale;
                u2[p] = double(r[2 * p + 1]) * kGaussScale;
                sq[p] = std::fma(u2[p], u2[p], u1[p] * u1[p]);
            }
            int n = 0;
            for (int p = 0; p < kCandidates; ++p) {
                dev[2 * n] = u1[p];
                dev[2 * n + 1] = u2[p];
                kept[n] = sq[p];
                second[n] = r[2 * p + 1];
                secondAt[n] = drawn + uint64_t(2 * p + 2);
                n += (sq[p] < 1.0) & (sq[p] != 0.0);
            }
            drawn += 2 * kCandidates;
            count = 2 * n;
        } while (count == 0);
        const int n = count / 2;
        for (int q = 0; q < n; ++q)
            ln[q] = ownsLnScalar_64f(kept[q]);
        for (int q = 0; q < n; ++q) {
            // Each step rounded; the root is the correctly rounded one.
            const double m = std::sqrt((-2.0 * ln[q]) / kept[q]);
            fac[2 * q] = m;
            fac[2 * q + 1] = m;
        }
        pos = 0;
    }

    void fill(double* v, int n)
    {
        for (int k = 0; k < n;) {
            if (pos == count)
                refill();
            const int run = std::min(n - k, count - pos);
            for (int i = 0; i < run; ++i)
                v[k + i] = std::fma(fac[pos + i], dev[pos + i] * stDev, mean);
            // The pair of the run's last deviate is the last one used (a
            // run of one waiting second deviate names the pair already
            // recorded).
            const int lastPair = (pos + run - 1) / 2;
            lastSecond = second[lastPair];
            lastSecondAt = secondAt[lastPair];
            pos += run;
            k += run;
        }
    }

    uint32_t seedOut() const { return uint32_t(lastSecond) - ownLcgAfter(w0, lastSecondAt); }
};

// ---- walks --------------------------------------------------------------------

// Rows of `count` elements, every element taking one value.
template <class T, class Source>
void ownNoiseRows(T* p, int64_t step, int64_t count, int64_t height, Source& src)
{
    alignas(32) double v[kNoiseBlock];
    for (int64_t y = 0; y < height; ++y) {
        T* row = ownRowPtr(p, step, y);
        for (int64_t x = 0; x < count; x += kNoiseBlock) {
            const int n = int(std::min<int64_t>(kNoiseBlock, count - x));
            src.fill(v, n);
            ownAddNoiseRow(row + x, v, n);
        }
    }
}

// AC4 rows whose pixels are loaded and stored whole: the fourth element of
// every pixel takes +0.0 (unchanged for integers; a float alpha becomes
// alpha + 0).
template <class T, class Source>
void ownNoiseRowsAC4Whole(T* p, int64_t step, int64_t width, int64_t height, Source& src)
{
    constexpr int kPixels = kNoiseBlock / 4;
    alignas(32) double v3[3 * kPixels];
    alignas(32) double v[kNoiseBlock];
    for (int64_t y = 0; y < height; ++y) {
        T* row = ownRowPtr(p, step, y);
        for (int64_t x = 0; x < width; x += kPixels) {
            const int n = int(std::min<int64_t>(kPixels, width - x));
            src.fill(v3, 3 * n);
            for (int i = 0; i < n; ++i) {
                v[4 * i] = v3[3 * i];
                v[4 * i + 1] = v3[3 * i + 1];
                v[4 * i + 2] = v3[3 * i + 2];
                v[4 * i + 3] = 0.0;
            }
            ownAddNoiseRow(row + 4 * x, v, 4 * n);
        }
    }
}

// AC4 rows whose fourth elements are never read or written: the colour
// elements are gathered, take their noise and are scattered back.
template <class T, class Source>
void ownNoiseRowsAC4Colour(T* p, int64_t step, int64_t width, int64_t height, Source& src)
{
    constexpr int kPixels = kNoiseBlock / 3;
    alignas(32) double v[kNoiseBlock];
    alignas(32) T c[kNoiseBlock];
    for (int64_t y = 0; y < height; ++y) {
        T* row = ownRowPtr(p, step, y);
        for (int64_t x = 0; x < width; x += kPixels) {
            const int n = int(std::min<int64_t>(kPixels, width - x));
            src.fill(v, 3 * n);
            ownGatherAC4(row + 4 * x, c, n);
            ownAddNoiseRow(c, v, 3 * n);
            ownScatterAC4(c, row + 4 * x, n);
        }
    }
}

// ---- checks and family bodies -----------------------------------------------------

// Both families, in this order: C3 and C4 test the width first; then the
// pointers, the sizes, the step. The seed word is untouched on failure.
template <Layout L>
StatusCode ownCheckNoise(const void* p, int32_t step, RoiSize roi, const uint32_t* pSeed)
{
    if constexpr (L == Layout::C3 || L == Layout::C4)
        if (roi.width < 1)
            return StatusBadSize;
    if (!p || !pSeed)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (step < 1)
        return StatusBadStep;
    return StatusOk;
}

template <Layout L, class T>
StatusCode ownAddRandUniform(T* p, int32_t step, RoiSize roi, T low, T high, uint32_t* pSeed)
{
    if (const StatusCode st = ownCheckNoise<L>(p, step, roi, pSeed))
        return st;
    UniformSource src(*pSeed, low, high);
    // Elements a row in 64 bits: width x 4 does not fit int32 for every
    // width.
    if constexpr (L == Layout::AC4)
        ownNoiseRowsAC4Whole(p, step, roi.width, roi.height, src);
    else
        ownNoiseRows(p, step, int64_t(roi.width) * kStored<L>, roi.height, src);
    *pSeed = src.seedOut();
    return StatusOk;
}

template <Layout L, class T>
StatusCode ownAddRandGauss(T* p, int32_t step, RoiSize roi, T mean, T stDev, uint32_t* pSeed)
{
    if (const StatusCode st = ownCheckNoise<L>(p, step, roi, pSeed))
        return st;
    GaussSource src(*pSeed, double(mean), double(stDev));
    if constexpr (L == Layout::AC4)
        ownNoiseRowsAC4Colour(p, step, roi.width, roi.height, src);
    else
        ownNoiseRows(p, step, int64_t(roi.width) * kStored<L>, roi.height, src);
    *pSeed = src.seedOut();
    return StatusOk;
}

} // namespace

extern "C" {

// ---- uniform noise ----

ZYLIMAGE_API StatusCode zyliAddRandUniform_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t low, uint8_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C1>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t low, uint8_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C3>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t low, uint8_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C4>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t low, uint8_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::AC4>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t low, uint16_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C1>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t low, uint16_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C3>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t low, uint16_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C4>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t low, uint16_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::AC4>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t low, int16_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C1>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t low, int16_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C3>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t low, int16_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C4>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t low, int16_t high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::AC4>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float low, float high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C1>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float low, float high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C3>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float low, float high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::C4>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandUniform_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float low, float high, uint32_t* pSeed)
{
    return ownAddRandUniform<Layout::AC4>(pSrcDst, srcDstStep, roiSize, low, high, pSeed);
}

// ---- Gaussian noise ----

ZYLIMAGE_API StatusCode zyliAddRandGauss_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t mean, uint8_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C1>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t mean, uint8_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C3>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t mean, uint8_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C4>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t mean, uint8_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::AC4>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t mean, uint16_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C1>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t mean, uint16_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C3>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t mean, uint16_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C4>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t mean, uint16_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::AC4>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t mean, int16_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C1>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t mean, int16_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C3>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t mean, int16_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C4>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t mean, int16_t stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::AC4>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float mean, float stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C1>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float mean, float stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C3>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float mean, float stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::C4>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}
ZYLIMAGE_API StatusCode zyliAddRandGauss_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float mean, float stDev, uint32_t* pSeed)
{
    return ownAddRandGauss<Layout::AC4>(pSrcDst, srcDstStep, roiSize, mean, stDev, pSeed);
}

} // extern "C"
