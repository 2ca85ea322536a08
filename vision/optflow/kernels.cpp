// Window kernels of the pyramidal tracker: the next image's window copied
// only where the image covers it, the first image's window when it lies
// inside the image, the Scharr derivatives of a template window cut with a
// one-pixel margin, the bilinear window of a whole-level 16-bit derivative
// image, and the sums of each Lucas-Kanade step. Each vector path keeps the
// portable loop's operations and order (integer sums regrouped only where
// the grouping is exact).
#include "vision/optflow/optflow.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// Window origin on one axis: i the integer start, f the fraction; false
// when the origin cannot be placed in 32 bits (nothing is covered then).
bool origin(float p, int32_t n, int64_t& i, float& f)
{
    const float x0 = std::fma(-0.5f, float(n - 1), p);
    const float s = x0 + float(n);
    if (!(s > -2147483648.0f && s < 2147483648.0f))
        return false;
    i = int64_t(int32_t(s)) - n;
    f = x0 - float(i);
    return true;
}

// First and last covered window index on one axis.
void covered(bool placed, int64_t i, int32_t n, int32_t srcN, int32_t& lo, int32_t& hi)
{
    if (!placed || std::max<int64_t>(i, 0) >= srcN) {
        lo = 0;
        hi = -1;
        return;
    }
    lo = int32_t(std::min<int64_t>(std::max<int64_t>(-i, 0), n));
    hi = i + n >= srcN ? int32_t(srcN - i - 2) : n - 1;
}

// The next image's window: origin, fractions and covered part (written to
// pMin / pMax); false when nothing is covered.
struct Placed {
    int64_t ix = 0, iy = 0;
    float fx = 0.0f, fy = 0.0f;
    int32_t x0, x1, y0, y1;
};

bool place(RoiSize srcRoi, RoiSize dstRoi, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, Placed& p)
{
    const bool px = origin(point.x, dstRoi.width, p.ix, p.fx), py = origin(point.y, dstRoi.height, p.iy, p.fy);
    covered(px, p.ix, dstRoi.width, srcRoi.width, p.x0, p.x1);
    covered(py, p.iy, dstRoi.height, srcRoi.height, p.y0, p.y1);
    *pMin = {p.x0, p.y0};
    *pMax = {p.x1, p.y1};
    return p.x0 <= p.x1 && p.y0 <= p.y1;
}

// Whether the first image's window lies wholly inside the image (with a
// row and column to spare for the interpolation): its origin and fractions.
bool inside(RoiSize srcRoi, RoiSize dstRoi, ImagePoint32f point, int64_t& ix, int64_t& iy, float& fx, float& fy)
{
    if (!origin(point.x, dstRoi.width, ix, fx) || !origin(point.y, dstRoi.height, iy, fy))
        return false;
    return ix >= 0 && iy >= 0 && ix + dstRoi.width < srcRoi.width && iy + dstRoi.height < srcRoi.height;
}

template <class S, class D>
StatusCode innerChecks(const S* pSrc, int32_t srcStep, RoiSize srcRoi, const D* pDst, int32_t dstStep, RoiSize dstRoi,
                       const ImagePoint* pMin, const ImagePoint* pMax)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (!pMin || !pMax)
        return StatusNullPointer;
    if (srcRoi.width < 1 || srcRoi.height < 1 || dstRoi.height < 1 || dstRoi.width < 1)
        return StatusBadSize;
    if (srcStep < int64_t(sizeof(S)) * srcRoi.width || dstStep < int64_t(sizeof(D)) * dstRoi.width)
        return StatusBadStep;
    if ((sizeof(S) > 1 && srcStep % int32_t(sizeof(S))) || dstStep % int32_t(sizeof(D)))
        return StatusStepNotMultiple;
    return StatusOk;
}

#if defined(__AVX2__)
inline __m256 load8(const float* p)
{
    return _mm256_loadu_ps(p);
}
inline __m256 load8(const uint16_t* p)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
}
#endif

// Window rows y0..y1, columns x0..x1 from the source origin (ix, iy) with
// weights w[4] (w00, w10, w01, w11): the four products summed in pairs, or
// (Fused) the first product followed by three fused steps.
template <bool Vec, bool Fused, class S>
void floatRows(const S* pSrc, int32_t srcStep, int64_t ix, int64_t iy, float* pDst, int32_t dstStep, int32_t x0,
               int32_t x1, int32_t y0, int32_t y1, const float w[4])
{
    const float w00 = w[0], w10 = w[1], w01 = w[2], w11 = w[3];
#if defined(__AVX2__)
    // Eight columns at a time, top to bottom, each source row converted
    // once for the two output rows that use it; the same operations in the
    // same order as the loop below. The last block overlaps the one before
    // rather than reading past column x1 + 1.
    if (Vec && x1 - x0 + 1 >= 8) {
        const __m256 k00 = _mm256_set1_ps(w00), k10 = _mm256_set1_ps(w10), k01 = _mm256_set1_ps(w01),
                     k11 = _mm256_set1_ps(w11);
        for (int32_t b = x0;; b += 8) {
            const int32_t i = std::min(b, x1 - 7);
            const S* s = owncvRow(pSrc, srcStep, iy + y0) + ix + i;
            __m256 a0 = load8(s), a1 = load8(s + 1);
            for (int32_t j = y0; j <= y1; ++j) {
                s = owncvRow(pSrc, srcStep, iy + j + 1) + ix + i;
                const __m256 b0 = load8(s), b1 = load8(s + 1);
                __m256 v;
                if constexpr (Fused) {
                    v = _mm256_mul_ps(k00, a0);
                    v = _mm256_fmadd_ps(k10, a1, v);
                    v = _mm256_fmadd_ps(k01, b0, v);
                    v = _mm256_fmadd_ps(k11, b1, v);
                } else {
                    v = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(a0, k00), _mm256_mul_ps(a1, k10)),
                                      _mm256_add_ps(_mm256_mul_ps(b0, k01), _mm256_mul_ps(b1, k11)));
                }
                _mm256_storeu_ps(owncvRow(pDst, dstStep, j) + i, v);
                a0 = b0;
                a1 = b1;
            }
            if (i + 8 > x1)
                break;
        }
        return;
    }
#endif
    for (int32_t j = y0; j <= y1; ++j) {
        const S* s0 = owncvRow(pSrc, srcStep, iy + j) + ix;
        const S* s1 = owncvRow(pSrc, srcStep, iy + j + 1) + ix;
        float* d = owncvRow(pDst, dstStep, j);
        for (int32_t i = x0; i <= x1; ++i) {
            if constexpr (Fused) {
                float v = w00 * float(s0[i]);
                v = std::fma(w10, float(s0[i + 1]), v);
                v = std::fma(w01, float(s1[i]), v);
                d[i] = std::fma(w11, float(s1[i + 1]), v);
            } else {
                d[i] = (float(s0[i]) * w00 + float(s0[i + 1]) * w10) + (float(s1[i]) * w01 + float(s1[i + 1]) * w11);
            }
        }
    }
}

template <bool Vec, class S>
StatusCode innerFloat(const S* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst, int32_t dstStep, RoiSize dstRoi,
                      ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, float fyFloor)
{
    if (StatusCode st = innerChecks(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pMin, pMax))
        return st;
    Placed pl;
    if (!place(srcRoi, dstRoi, point, pMin, pMax, pl))
        return StatusOk;
    const int64_t ix = pl.ix, iy = pl.iy;
    const int32_t x0 = pl.x0, x1 = pl.x1, y0 = pl.y0, y1 = pl.y1;
    float fx = pl.fx, fy = pl.fy;
    fy = std::max(fy, fyFloor);
    const float w[4] = {(1.0f - fx) * (1.0f - fy), fx * (1.0f - fy), (1.0f - fx) * fy, fx * fy};
    floatRows<Vec, false>(pSrc, srcStep, ix, iy, pDst, dstStep, x0, x1, y0, y1, w);
    return StatusOk;
}

// The first image's float-form window when it lies wholly inside the image:
// the general copy's placement, weights and arithmetic (fused for float
// images, pair sums for 16-bit ones), so its results; any other window (or
// argument) goes to the general copy.
template <bool Vec, class S, class General>
StatusCode templateFloat(const S* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst, int32_t dstStep, RoiSize dstRoi,
                         ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, General general)
{
    if (innerChecks(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pMin, pMax) != StatusOk)
        return general();
    int64_t ix = 0, iy = 0;
    float fx = 0.0f, fy = 0.0f;
    if (!inside(srcRoi, dstRoi, point, ix, iy, fx, fy))
        return general();
    *pMin = {0, 0};
    *pMax = {dstRoi.width - 1, dstRoi.height - 1};
    const float ax = 1.0f - fx, ay = 1.0f - fy;
    const float w[4] = {ay * ax, ay * fx, fy * ax, fy * fx};
    floatRows<Vec, std::is_same_v<S, float>>(pSrc, srcStep, ix, iy, pDst, dstStep, 0, dstRoi.width - 1, 0,
                                             dstRoi.height - 1, w);
    return StatusOk;
}

template <bool Vec>
StatusCode template32f(const float* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst, int32_t dstStep, RoiSize dstRoi,
                       ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax)
{
    return templateFloat<Vec>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax, [&] {
        return zyliCopySubpixIntersect_32f_C1R(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax);
    });
}

template <bool Vec>
StatusCode template16u32f(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst, int32_t dstStep,
                          RoiSize dstRoi, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax)
{
    return templateFloat<Vec>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax, [&] {
        return zyliCopySubpixIntersect_16u32f_C1R(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax);
    });
}

}  // namespace

StatusCode ownOptFlowTemplateWindow_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                            int32_t dstStep, RoiSize dstRoi, ImagePoint32f point, ImagePoint* pMin,
                                            ImagePoint* pMax)
{
    return template32f<true>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax);
}

StatusCode ownOptFlowTemplateWindow_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                               int32_t dstStep, RoiSize dstRoi, ImagePoint32f point, ImagePoint* pMin,
                                               ImagePoint* pMax)
{
    return template16u32f<true>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax);
}

StatusCode ownCopySubpixIntersectInner_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                               int32_t dstStep, RoiSize dstRoi, ImagePoint32f point, ImagePoint* pMin,
                                               ImagePoint* pMax)
{
    return innerFloat<true>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax, 1e-6f);
}

StatusCode ownCopySubpixIntersectInnerPortable_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                                       int32_t dstStep, RoiSize dstRoi, ImagePoint32f point,
                                                       ImagePoint* pMin, ImagePoint* pMax)
{
    return innerFloat<false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax, 1e-6f);
}

StatusCode ownCopySubpixIntersectInner_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                                  int32_t dstStep, RoiSize dstRoi, ImagePoint32f point,
                                                  ImagePoint* pMin, ImagePoint* pMax)
{
    return innerFloat<true>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax, 1e-9f);
}

StatusCode ownCopySubpixIntersectInnerPortable_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoi,
                                                          float* pDst, int32_t dstStep, RoiSize dstRoi,
                                                          ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax)
{
    return innerFloat<false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax, 1e-9f);
}

namespace {

// Fixed-point weights w00, w10, w01, w11 of fractions fx, fy: 14-bit
// products plus one, the excess over 16384 off the largest (ties to w00,
// w01, w10, then w11).
void fixedWeights(float fx, float fy, int32_t w[4])
{
    const int32_t qx = std::clamp(int32_t(std::fma(fx, 16384.0f, 0.5f)), 0, 16384);
    const int32_t qy = std::clamp(int32_t(std::fma(fy, 16384.0f, 0.5f)), 0, 16384);
    w[0] = ((16384 - qx) * (16384 - qy) >> 14) + 1;
    w[1] = (qx * (16384 - qy) >> 14) + 1;
    w[2] = ((16384 - qx) * qy >> 14) + 1;
    w[3] = (qx * qy >> 14) + 1;
    const int order[4] = {0, 2, 1, 3};
    int big = 0;
    for (int k : order)
        if (w[k] > w[big])
            big = k;
    w[big] -= w[0] + w[1] + w[2] + w[3] - 16384;
}

#if defined(__AVX2__)
// Sixteen and eight 16-bit lanes of the fixed-point windows.
struct Lanes16 {
    using V = __m256i;
    static constexpr int32_t n = 16;
    static V widen(const uint8_t* p) { return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))); }
    static V set1(int32_t v) { return _mm256_set1_epi32(v); }
    static V lo(V a, V b) { return _mm256_unpacklo_epi16(a, b); }
    static V hi(V a, V b) { return _mm256_unpackhi_epi16(a, b); }
    static V madd(V a, V b) { return _mm256_madd_epi16(a, b); }
    static V add(V a, V b) { return _mm256_add_epi32(a, b); }
    static V sra(V a, __m128i c) { return _mm256_sra_epi32(a, c); }
    static void store(uint16_t* p, V a, V b)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_packus_epi32(a, b));
    }
};
struct Lanes8 {
    using V = __m128i;
    static constexpr int32_t n = 8;
    static V widen(const uint8_t* p) { return _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))); }
    static V set1(int32_t v) { return _mm_set1_epi32(v); }
    static V lo(V a, V b) { return _mm_unpacklo_epi16(a, b); }
    static V hi(V a, V b) { return _mm_unpackhi_epi16(a, b); }
    static V madd(V a, V b) { return _mm_madd_epi16(a, b); }
    static V add(V a, V b) { return _mm_add_epi32(a, b); }
    static V sra(V a, __m128i c) { return _mm_sra_epi32(a, c); }
    static void store(uint16_t* p, V a, V b) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi32(a, b)); }
};

// Column blocks top to bottom: each source row is loaded and paired (pixel,
// right neighbour) once and serves as the bottom row of one output row and
// the top row of the next; integer sums, so the grouping is exact. The
// in-lane unpacks and packs keep the columns in order. The last block of a
// row overlaps the one before rather than reading past column x1 + 1; at
// least L::n columns.
template <class L>
void fixedBlocks(const uint8_t* pSrc, int32_t srcStep, int64_t ix, int64_t iy, uint16_t* pDst, int32_t dstStep,
                 int32_t x0, int32_t x1, int32_t y0, int32_t y1, const int32_t w[4], int32_t shift)
{
    using V = typename L::V;
    const V k01 = L::set1(int32_t(uint32_t(uint16_t(w[0])) | uint32_t(w[1]) << 16));
    const V k23 = L::set1(int32_t(uint32_t(uint16_t(w[2])) | uint32_t(w[3]) << 16));
    const V rnd = L::set1(int32_t(1) << (shift - 1));
    const __m128i cnt = _mm_cvtsi32_si128(shift);
    for (int32_t b = x0;; b += L::n) {
        const int32_t i = std::min(b, x1 - (L::n - 1));
        const uint8_t* s = owncvRow(pSrc, srcStep, iy + y0) + ix + i;
        V a = L::widen(s), c = L::widen(s + 1);
        V tlo = L::madd(L::lo(a, c), k01), thi = L::madd(L::hi(a, c), k01);
        for (int32_t j = y0; j <= y1; ++j) {
            s = owncvRow(pSrc, srcStep, iy + j + 1) + ix + i;
            a = L::widen(s);
            c = L::widen(s + 1);
            const V plo = L::lo(a, c), phi = L::hi(a, c);
            const V lo = L::add(tlo, L::madd(plo, k23)), hi = L::add(thi, L::madd(phi, k23));
            tlo = L::madd(plo, k01);
            thi = L::madd(phi, k01);
            L::store(owncvRow(pDst, dstStep, j) + i, L::sra(L::add(lo, rnd), cnt), L::sra(L::add(hi, rnd), cnt));
        }
        if (i + L::n > x1)
            break;
    }
}
#endif

// Window rows y0..y1, columns x0..x1 from the source origin (ix, iy): the
// four-pixel weighted sum, rounded and shifted, at most 65535. The weights
// sum to 16384, so a sum of 255 x 16384 plus the rounding term fits 32
// bits.
template <bool Vec>
void fixedRows(const uint8_t* pSrc, int32_t srcStep, int64_t ix, int64_t iy, uint16_t* pDst, int32_t dstStep,
               int32_t x0, int32_t x1, int32_t y0, int32_t y1, const int32_t w[4], int32_t shift)
{
    const int32_t round = int32_t(1) << (shift - 1);
    const int32_t w0 = w[0], w1 = w[1], w2 = w[2], w3 = w[3];
#if defined(__AVX2__)
    if constexpr (Vec) {
        const int32_t cw = x1 - x0 + 1;
        if (cw >= 16) {
            fixedBlocks<Lanes16>(pSrc, srcStep, ix, iy, pDst, dstStep, x0, x1, y0, y1, w, shift);
            return;
        }
        if (cw >= 8) {
            fixedBlocks<Lanes8>(pSrc, srcStep, ix, iy, pDst, dstStep, x0, x1, y0, y1, w, shift);
            return;
        }
    }
#endif
    for (int32_t j = y0; j <= y1; ++j) {
        const uint8_t* __restrict s0 = owncvRow(pSrc, srcStep, iy + j) + ix;
        const uint8_t* __restrict s1 = owncvRow(pSrc, srcStep, iy + j + 1) + ix;
        uint16_t* __restrict d = owncvRow(pDst, dstStep, j);
        for (int32_t i = x0; i <= x1; ++i) {
            const int32_t v = w0 * int32_t(s0[i]) + w1 * int32_t(s0[i + 1]) + w2 * int32_t(s1[i]) +
                              w3 * int32_t(s1[i + 1]);
            d[i] = uint16_t(std::min((v + round) >> shift, 65535));
        }
    }
}

template <bool Vec>
StatusCode inner8u16u(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi, uint16_t* pDst, int32_t dstStep,
                      RoiSize dstRoi, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, int32_t scaleFactor)
{
    if (StatusCode st = innerChecks(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pMin, pMax))
        return st;
    Placed pl;
    if (!place(srcRoi, dstRoi, point, pMin, pMax, pl))
        return StatusOk;
    const int64_t ix = pl.ix, iy = pl.iy;
    const int32_t x0 = pl.x0, x1 = pl.x1, y0 = pl.y0, y1 = pl.y1;
    float fx = pl.fx, fy = pl.fy;
    int32_t w[4];
    fixedWeights(fx, fy, w);
    // Shifts beyond the word's range are clamped so any scale factor is
    // defined; the tracker passes -7.
    const int32_t shift = std::clamp(14 + scaleFactor, 1, 30);
    fixedRows<Vec>(pSrc, srcStep, ix, iy, pDst, dstStep, x0, x1, y0, y1, w, shift);
    return StatusOk;
}

// The first image's window when it lies wholly inside the image: the
// general copy's placement, weights and rounding, so its results; any other
// window (or argument) goes to the general copy.
template <bool Vec>
StatusCode template8u16u(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi, uint16_t* pDst, int32_t dstStep,
                         RoiSize dstRoi, ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, int32_t scaleFactor)
{
    const auto general = [&] {
        return zyliCopySubpixIntersect_8u16u_C1R_Sfs(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax,
                                                     scaleFactor);
    };
    if (innerChecks(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pMin, pMax) != StatusOk || scaleFactor < -13 ||
        scaleFactor > 16)
        return general();
    int64_t ix = 0, iy = 0;
    float fx = 0.0f, fy = 0.0f;
    if (!inside(srcRoi, dstRoi, point, ix, iy, fx, fy))
        return general();
    *pMin = {0, 0};
    *pMax = {dstRoi.width - 1, dstRoi.height - 1};
    int32_t w[4];
    fixedWeights(fx, fy, w);
    fixedRows<Vec>(pSrc, srcStep, ix, iy, pDst, dstStep, 0, dstRoi.width - 1, 0, dstRoi.height - 1, w, 14 + scaleFactor);
    return StatusOk;
}

}  // namespace

StatusCode ownCopySubpixIntersectInner_8u16u_C1R_Sfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi,
                                                     uint16_t* pDst, int32_t dstStep, RoiSize dstRoi,
                                                     ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax,
                                                     int32_t scaleFactor)
{
    return inner8u16u<true>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax, scaleFactor);
}

StatusCode ownCopySubpixIntersectInnerPortable_8u16u_C1R_Sfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi,
                                                             uint16_t* pDst, int32_t dstStep, RoiSize dstRoi,
                                                             ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax,
                                                             int32_t scaleFactor)
{
    return inner8u16u<false>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax, scaleFactor);
}

StatusCode ownOptFlowTemplateWindow_8u16u_C1R_Sfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi, uint16_t* pDst,
                                                  int32_t dstStep, RoiSize dstRoi, ImagePoint32f point,
                                                  ImagePoint* pMin, ImagePoint* pMax, int32_t scaleFactor)
{
    return template8u16u<true>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax, scaleFactor);
}

namespace {

inline int16_t roundSat16(float v)
{
    const float r = std::nearbyint(v);
    if (!(r > -32768.0f))
        return r != r ? 0 : -32768;
    if (r > 32767.0f)
        return 32767;
    return int16_t(r);
}

template <bool Vec, class T>
void windowDeriv(const T* pSrc, int64_t srcStep, int64_t rows, int64_t cols, T* pDstX, int64_t dstXStep, T* pDstY,
                 int64_t dstYStep, float* pBuf1, float* pBuf2)
{
    if (rows < 3 || cols < 3)
        return;
    constexpr float c0 = 0.09375f, c1 = 0.3125f;
    const int64_t n = cols - 2;
#if defined(__AVX2__)
    // Eight columns at a time: the same products and sums in the same order;
    // the last block of a row overlaps the one before.
    if (Vec && n >= 8) {
        const __m256 k0 = _mm256_set1_ps(c0), k1 = _mm256_set1_ps(c1);
        const auto load = [](const T* p) {
            if constexpr (std::is_same_v<T, float>)
                return _mm256_loadu_ps(p);
            else
                return _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
        };
        for (int64_t r = 0; r < rows; ++r) {
            const T* s = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(pSrc) + r * srcStep);
            float* a = pBuf1 + r * n;
            float* b = pBuf2 + r * n;
            for (int64_t j0 = 0;; j0 += 8) {
                const int64_t j = std::min(j0, n - 8);
                const __m256 l = load(s + j), m = load(s + j + 1), rr = load(s + j + 2);
                _mm256_storeu_ps(a + j, _mm256_sub_ps(rr, l));
                _mm256_storeu_ps(b + j, _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(k0, l), _mm256_mul_ps(k1, m)),
                                                      _mm256_mul_ps(k0, rr)));
                if (j + 8 >= n)
                    break;
            }
        }
        const __m256 lo = _mm256_set1_ps(-32768.0f), hi = _mm256_set1_ps(32767.0f);
        const auto store = [&](T* p, __m256 v) {
            if constexpr (std::is_same_v<T, float>) {
                _mm256_storeu_ps(p, v);
            } else {
                const __m256 r = _mm256_round_ps(v, _MM_FROUND_CUR_DIRECTION);
                // A NaN gives 0, as the scalar rounding does.
                const __m256 q =
                    _mm256_and_ps(_mm256_max_ps(_mm256_min_ps(r, hi), lo), _mm256_cmp_ps(r, r, _CMP_ORD_Q));
                const __m256i i = _mm256_cvtps_epi32(q);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                                 _mm_packs_epi32(_mm256_castsi256_si128(i), _mm256_extracti128_si256(i, 1)));
            }
        };
        for (int64_t r = 1; r < rows - 1; ++r) {
            T* gx = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(pDstX) + (r - 1) * dstXStep);
            T* gy = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(pDstY) + (r - 1) * dstYStep);
            const float* a0 = pBuf1 + (r - 1) * n;
            const float* a1 = a0 + n;
            const float* a2 = a1 + n;
            const float* b0 = pBuf2 + (r - 1) * n;
            const float* b2 = b0 + 2 * n;
            for (int64_t j0 = 0;; j0 += 8) {
                const int64_t j = std::min(j0, n - 8);
                const __m256 vx = _mm256_add_ps(
                    _mm256_add_ps(_mm256_mul_ps(k0, _mm256_loadu_ps(a0 + j)), _mm256_mul_ps(k1, _mm256_loadu_ps(a1 + j))),
                    _mm256_mul_ps(k0, _mm256_loadu_ps(a2 + j)));
                const __m256 vy = _mm256_sub_ps(_mm256_loadu_ps(b2 + j), _mm256_loadu_ps(b0 + j));
                store(gx + j, vx);
                store(gy + j, vy);
                if (j + 8 >= n)
                    break;
            }
        }
        return;
    }
#endif
    for (int64_t r = 0; r < rows; ++r) {
        const T* s = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(pSrc) + r * srcStep);
        float* a = pBuf1 + r * n;
        float* b = pBuf2 + r * n;
        for (int64_t j = 1; j <= n; ++j) {
            const float l = float(s[j - 1]), m = float(s[j]), rr = float(s[j + 1]);
            a[j - 1] = rr - l;
            b[j - 1] = c0 * l + c1 * m + c0 * rr;
        }
    }
    for (int64_t r = 1; r < rows - 1; ++r) {
        T* gx = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(pDstX) + (r - 1) * dstXStep);
        T* gy = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(pDstY) + (r - 1) * dstYStep);
        const float* a0 = pBuf1 + (r - 1) * n;
        const float* a1 = a0 + n;
        const float* a2 = a1 + n;
        const float* b0 = pBuf2 + (r - 1) * n;
        const float* b2 = b0 + 2 * n;
        for (int64_t j = 0; j < n; ++j) {
            const float vx = c0 * a0[j] + c1 * a1[j] + c0 * a2[j];
            const float vy = b2[j] - b0[j];
            if constexpr (std::is_same_v<T, float>) {
                gx[j] = vx;
                gy[j] = vy;
            } else {
                gx[j] = roundSat16(vx);
                gy[j] = roundSat16(vy);
            }
        }
    }
}

}  // namespace

void ownOptFlowWindowDeriv_32f_C1R(const float* pSrc, int64_t srcStep, int64_t rows, int64_t cols, float* pDstX,
                                   int64_t dstXStep, float* pDstY, int64_t dstYStep, float* pBuf1, float* pBuf2)
{
    windowDeriv<true>(pSrc, srcStep, rows, cols, pDstX, dstXStep, pDstY, dstYStep, pBuf1, pBuf2);
}

void ownOptFlowWindowDerivPortable_32f_C1R(const float* pSrc, int64_t srcStep, int64_t rows, int64_t cols,
                                           float* pDstX, int64_t dstXStep, float* pDstY, int64_t dstYStep,
                                           float* pBuf1, float* pBuf2)
{
    windowDeriv<false>(pSrc, srcStep, rows, cols, pDstX, dstXStep, pDstY, dstYStep, pBuf1, pBuf2);
}

void ownOptFlowWindowDeriv_16s_C1R(const int16_t* pSrc, int64_t srcStep, int64_t rows, int64_t cols, int16_t* pDstX,
                                   int64_t dstXStep, int16_t* pDstY, int64_t dstYStep, float* pBuf1, float* pBuf2)
{
    windowDeriv<true>(pSrc, srcStep, rows, cols, pDstX, dstXStep, pDstY, dstYStep, pBuf1, pBuf2);
}

void ownOptFlowWindowDerivPortable_16s_C1R(const int16_t* pSrc, int64_t srcStep, int64_t rows, int64_t cols,
                                           int16_t* pDstX, int64_t dstXStep, int16_t* pDstY, int64_t dstYStep,
                                           float* pBuf1, float* pBuf2)
{
    windowDeriv<false>(pSrc, srcStep, rows, cols, pDstX, dstXStep, pDstY, dstYStep, pBuf1, pBuf2);
}

namespace {

template <bool Vec>
void bilinear16s(const int16_t* pSrc, int16_t* pDst, const float* pWeights, int64_t rows, int64_t cols, int64_t srcStep,
                 int64_t dstStep)
{
    const float w00 = pWeights[0], w10 = pWeights[4], w01 = pWeights[8], w11 = pWeights[12];
    const auto row = [](auto* p, int64_t step, int64_t r) {
        using T = std::remove_pointer_t<decltype(p)>;
        using B = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
        return reinterpret_cast<T*>(reinterpret_cast<B*>(p) + r * step);
    };
#if defined(__AVX2__)
    // Eight columns at a time, top to bottom, each source row converted
    // once for the two output rows that use it; the same products and sums
    // in the same order as the loop below. The last block overlaps the one
    // before rather than reading past column cols.
    if (Vec && cols >= 8 && rows > 0) {
        const __m256 k00 = _mm256_set1_ps(w00), k10 = _mm256_set1_ps(w10), k01 = _mm256_set1_ps(w01),
                     k11 = _mm256_set1_ps(w11);
        const __m256 lo = _mm256_set1_ps(-32768.0f), hi = _mm256_set1_ps(32767.0f);
        const auto load = [](const int16_t* p) {
            return _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
        };
        for (int64_t b = 0;; b += 8) {
            const int64_t c = std::min(b, cols - 8);
            const int16_t* s = row(pSrc, srcStep, 0) + c;
            __m256 a0 = load(s), a1 = load(s + 1);
            for (int64_t r = 0; r < rows; ++r) {
                s = row(pSrc, srcStep, r + 1) + c;
                const __m256 b0 = load(s), b1 = load(s + 1);
                const __m256 v = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(k00, a0), _mm256_mul_ps(k10, a1)),
                                               _mm256_add_ps(_mm256_mul_ps(k01, b0), _mm256_mul_ps(k11, b1)));
                // max first: a NaN becomes the low end, as below.
                const __m256 q = _mm256_min_ps(_mm256_max_ps(_mm256_round_ps(v, _MM_FROUND_CUR_DIRECTION), lo), hi);
                const __m256i n = _mm256_cvtps_epi32(q);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row(pDst, dstStep, r) + c),
                                 _mm_packs_epi32(_mm256_castsi256_si128(n), _mm256_extracti128_si256(n, 1)));
                a0 = b0;
                a1 = b1;
            }
            if (c + 8 >= cols)
                break;
        }
        return;
    }
#endif
    for (int64_t r = 0; r < rows; ++r) {
        const int16_t* __restrict s0 = row(pSrc, srcStep, r);
        const int16_t* __restrict s1 = row(pSrc, srcStep, r + 1);
        int16_t* __restrict d = row(pDst, dstStep, r);
        for (int64_t c = 0; c < cols; ++c) {
            const float v = (w00 * float(s0[c]) + w10 * float(s0[c + 1])) + (w01 * float(s1[c]) + w11 * float(s1[c + 1]));
            // Saturate before the conversion (a NaN weight gives the low end).
            const float q = std::min(32767.0f, std::max(-32768.0f, std::nearbyint(v)));
            d[c] = int16_t(int32_t(q));
        }
    }
}

}  // namespace

void ownOptFlowBilinear_16s_C1R(const int16_t* pSrc, int16_t* pDst, const float* pWeights, int64_t rows, int64_t cols,
                                int64_t srcStep, int64_t dstStep)
{
    bilinear16s<true>(pSrc, pDst, pWeights, rows, cols, srcStep, dstStep);
}

void ownOptFlowBilinearPortable_16s_C1R(const int16_t* pSrc, int16_t* pDst, const float* pWeights, int64_t rows,
                                        int64_t cols, int64_t srcStep, int64_t dstStep)
{
    bilinear16s<false>(pSrc, pDst, pWeights, rows, cols, srcStep, dstStep);
}

namespace {

#if defined(__AVX2__)
// Sum of the four 32-bit lanes of each 128-bit half of v, lanes of the two
// halves added: modulo 2^32, so in any order.
inline __m128i halves(__m256i v)
{
    return _mm_add_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
}
#endif

#if defined(__AVX2__)
// The vector sums for regions of at least 16 columns (see sums16s).
template <bool Full>
void sumsVec(const uint16_t* pA, const uint16_t* pB, const int16_t* pX, const int16_t* pY, int64_t step, int64_t rows,
             int64_t cols, double* pSums)
{
    const auto row = [step](auto* p, int64_t r) {
        return reinterpret_cast<decltype(p)>(reinterpret_cast<const uint8_t*>(p) + r * step);
    };
    const __m256i idx = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m256i keep = _mm256_cmpgt_epi16(idx, _mm256_set1_epi16(int16_t(15 - cols % 16)));
    const __m256i all = _mm256_set1_epi16(-1);
    const int64_t last = cols % 16 ? cols - 16 : -1;
    struct Row {
        __m256i bx, by, xx, xy, yy;
    };
    const auto sumRow = [&](int64_t r) {
        const uint16_t* a = row(pA, r);
        const uint16_t* b = row(pB, r);
        const int16_t* gx = row(pX, r);
        const int16_t* gy = row(pY, r);
        Row v{_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(),
              _mm256_setzero_si256()};
        const auto block = [&](int64_t x, __m256i m) {
            const __m256i d =
                _mm256_and_si256(m, _mm256_sub_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x)),
                                                     _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x))));
            const __m256i vx = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(gx + x));
            const __m256i vy = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(gy + x));
            v.bx = _mm256_add_epi32(v.bx, _mm256_madd_epi16(d, vx));
            v.by = _mm256_add_epi32(v.by, _mm256_madd_epi16(d, vy));
            if constexpr (Full) {
                const __m256i mx = _mm256_and_si256(m, vx), my = _mm256_and_si256(m, vy);
                v.xx = _mm256_add_epi32(v.xx, _mm256_madd_epi16(mx, vx));
                v.xy = _mm256_add_epi32(v.xy, _mm256_madd_epi16(mx, vy));
                v.yy = _mm256_add_epi32(v.yy, _mm256_madd_epi16(my, vy));
            }
        };
        for (int64_t x = 0; x + 16 <= cols; x += 16)
            block(x, all);
        if (last >= 0)
            block(last, keep);
        return v;
    };
    if constexpr (Full) {
        __m256i acc = _mm256_setzero_si256();
        int64_t accYY = 0;
        for (int64_t r = 0; r < rows; ++r) {
            const Row v = sumRow(r);
            // [bx, by, xx, xy] of the row; xx as unsigned.
            const __m128i t = halves(_mm256_hadd_epi32(_mm256_hadd_epi32(v.bx, v.by), _mm256_hadd_epi32(v.xx, v.xy)));
            acc = _mm256_add_epi64(acc, _mm256_blend_epi32(_mm256_cvtepi32_epi64(t), _mm256_cvtepu32_epi64(t), 0x30));
            __m128i u = halves(v.yy);
            u = _mm_hadd_epi32(u, u);
            u = _mm_hadd_epi32(u, u);
            accYY += int64_t(uint32_t(_mm_cvtsi128_si32(u)));
        }
        alignas(32) int64_t t[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(t), acc);
        pSums[0] = double(t[0]);
        pSums[1] = double(t[1]);
        pSums[2] = double(t[2]);
        pSums[3] = double(t[3]);
        pSums[4] = double(accYY);
    } else {
        // Two rows to one reduction: [bx, by] of row r, then of row r + 1.
        __m256i acc = _mm256_setzero_si256();
        int64_t r = 0;
        for (; r + 2 <= rows; r += 2) {
            const Row u = sumRow(r), v = sumRow(r + 1);
            const __m128i t = halves(_mm256_hadd_epi32(_mm256_hadd_epi32(u.bx, u.by), _mm256_hadd_epi32(v.bx, v.by)));
            acc = _mm256_add_epi64(acc, _mm256_cvtepi32_epi64(t));
        }
        if (r < rows) {
            const Row u = sumRow(r);
            const __m128i t =
                halves(_mm256_hadd_epi32(_mm256_hadd_epi32(u.bx, u.by), _mm256_setzero_si256()));
            acc = _mm256_add_epi64(acc, _mm256_cvtepi32_epi64(t));
        }
        alignas(32) int64_t t[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(t), acc);
        pSums[0] = double(t[0] + t[2]);
        pSums[1] = double(t[1] + t[3]);
    }
}
#endif

// Each row's sums are formed modulo 2^32 and then taken as the row's 32-bit
// value. The vector form sums the rows' values in 64 bits, which equals the
// running double sum: fewer than 2^21 rows of values below 2^32 keep every
// partial sum exact. Its rows' sums come from pairwise 16-bit multiply-adds
// and lane sums in any order (modulo 2^32); the last block of a row
// overlaps the one before with the columns already counted masked off.
template <bool Vec>
void sums16s(const uint16_t* pA, const uint16_t* pB, const int16_t* pX, const int16_t* pY, int64_t step, int64_t rows,
             int64_t cols, bool full, double* pSums)
{
    const auto row = [step](auto* p, int64_t r) {
        return reinterpret_cast<decltype(p)>(reinterpret_cast<const uint8_t*>(p) + r * step);
    };
#if defined(__AVX2__)
    if (Vec && cols >= 16) {
        if (full)
            sumsVec<true>(pA, pB, pX, pY, step, rows, cols, pSums);
        else
            sumsVec<false>(pA, pB, pX, pY, step, rows, cols, pSums);
        return;
    }
#endif
    double bx = 0, by = 0, xx = 0, xy = 0, yy = 0;
    for (int64_t r = 0; r < rows; ++r) {
        const uint16_t* __restrict a = row(pA, r);
        const uint16_t* __restrict b = row(pB, r);
        const int16_t* __restrict gx = row(pX, r);
        const int16_t* __restrict gy = row(pY, r);
        uint32_t rbx = 0, rby = 0;
        for (int64_t x = 0; x < cols; ++x) {
            const int32_t d = int32_t(a[x]) - int32_t(b[x]);
            rbx += uint32_t(d * int32_t(gx[x]));
            rby += uint32_t(d * int32_t(gy[x]));
        }
        bx += double(int32_t(rbx));
        by += double(int32_t(rby));
        if (full) {
            uint32_t rxx = 0, rxy = 0, ryy = 0;
            for (int64_t x = 0; x < cols; ++x) {
                const int32_t vx = gx[x], vy = gy[x];
                rxx += uint32_t(vx * vx);
                rxy += uint32_t(vx * vy);
                ryy += uint32_t(vy * vy);
            }
            xx += double(rxx);
            xy += double(int32_t(rxy));
            yy += double(ryy);
        }
    }
    pSums[0] = bx;
    pSums[1] = by;
    if (full) {
        pSums[2] = xx;
        pSums[3] = xy;
        pSums[4] = yy;
    }
}

}  // namespace

void ownOptFlowSums_16s(const uint16_t* pA, const uint16_t* pB, const int16_t* pX, const int16_t* pY, int64_t step,
                        int64_t rows, int64_t cols, bool full, double* pSums)
{
    sums16s<true>(pA, pB, pX, pY, step, rows, cols, full, pSums);
}

void ownOptFlowSumsPortable_16s(const uint16_t* pA, const uint16_t* pB, const int16_t* pX, const int16_t* pY,
                                int64_t step, int64_t rows, int64_t cols, bool full, double* pSums)
{
    sums16s<false>(pA, pB, pX, pY, step, rows, cols, full, pSums);
}

namespace {

#if defined(__AVX2__)
// Four rows at a time, one row a double lane: each lane runs its row's
// sums column by column with the operations of the loop in sums32f, and
// the rows' sums are then added to the totals in row order. Columns come
// four at a time from each row by a 4 x 4 transpose; the last few one by
// one.
template <bool Full>
int64_t sums32fVec(const float* pA, const float* pB, const float* pX, const float* pY, int64_t step, int64_t rows,
                   int64_t cols, double t[5])
{
    const auto row = [step](const float* p, int64_t r) {
        return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(p) + r * step);
    };
    int64_t r = 0;
    for (; r + 4 <= rows; r += 4) {
        const float *a[4], *b[4], *gx[4], *gy[4];
        for (int k = 0; k < 4; ++k) {
            a[k] = row(pA, r + k);
            b[k] = row(pB, r + k);
            gx[k] = row(pX, r + k);
            gy[k] = row(pY, r + k);
        }
        __m256d bx = _mm256_setzero_pd(), by = bx, xx = bx, xy = bx, yy = bx;
        const auto column = [&](__m128 d, __m128 vx, __m128 vy) {
            const __m256d dd = _mm256_cvtps_pd(d);
            bx = _mm256_fmadd_pd(dd, _mm256_cvtps_pd(vx), bx);
            by = _mm256_fmadd_pd(dd, _mm256_cvtps_pd(vy), by);
            if constexpr (Full) {
                xx = _mm256_add_pd(xx, _mm256_cvtps_pd(_mm_mul_ps(vx, vx)));
                xy = _mm256_add_pd(xy, _mm256_cvtps_pd(_mm_mul_ps(vx, vy)));
                yy = _mm256_add_pd(yy, _mm256_cvtps_pd(_mm_mul_ps(vy, vy)));
            }
        };
        int64_t x = 0;
        for (; x + 4 <= cols; x += 4) {
            __m128 d0 = _mm_sub_ps(_mm_loadu_ps(a[0] + x), _mm_loadu_ps(b[0] + x));
            __m128 d1 = _mm_sub_ps(_mm_loadu_ps(a[1] + x), _mm_loadu_ps(b[1] + x));
            __m128 d2 = _mm_sub_ps(_mm_loadu_ps(a[2] + x), _mm_loadu_ps(b[2] + x));
            __m128 d3 = _mm_sub_ps(_mm_loadu_ps(a[3] + x), _mm_loadu_ps(b[3] + x));
            __m128 x0 = _mm_loadu_ps(gx[0] + x), x1 = _mm_loadu_ps(gx[1] + x), x2 = _mm_loadu_ps(gx[2] + x),
                   x3 = _mm_loadu_ps(gx[3] + x);
            __m128 y0 = _mm_loadu_ps(gy[0] + x), y1 = _mm_loadu_ps(gy[1] + x), y2 = _mm_loadu_ps(gy[2] + x),
                   y3 = _mm_loadu_ps(gy[3] + x);
            _MM_TRANSPOSE4_PS(d0, d1, d2, d3);
            _MM_TRANSPOSE4_PS(x0, x1, x2, x3);
            _MM_TRANSPOSE4_PS(y0, y1, y2, y3);
            column(d0, x0, y0);
            column(d1, x1, y1);
            column(d2, x2, y2);
            column(d3, x3, y3);
        }
        for (; x < cols; ++x)
            column(_mm_sub_ps(_mm_setr_ps(a[0][x], a[1][x], a[2][x], a[3][x]),
                              _mm_setr_ps(b[0][x], b[1][x], b[2][x], b[3][x])),
                   _mm_setr_ps(gx[0][x], gx[1][x], gx[2][x], gx[3][x]),
                   _mm_setr_ps(gy[0][x], gy[1][x], gy[2][x], gy[3][x]));
        alignas(32) double v[5][4];
        _mm256_store_pd(v[0], bx);
        _mm256_store_pd(v[1], by);
        if constexpr (Full) {
            _mm256_store_pd(v[2], xx);
            _mm256_store_pd(v[3], xy);
            _mm256_store_pd(v[4], yy);
        }
        for (int k = 0; k < 4; ++k)
            for (int q = 0; q < (Full ? 5 : 2); ++q)
                t[q] += v[q][k];
    }
    return r;
}
#endif

template <bool Vec>
void sums32f(const float* pA, const float* pB, const float* pX, const float* pY, int64_t step, int64_t rows,
             int64_t cols, bool full, double* pSums)
{
    const auto row = [step](const float* p, int64_t r) {
        return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(p) + r * step);
    };
    double t[5] = {0, 0, 0, 0, 0};
    int64_t r = 0;
#if defined(__AVX2__)
    if (Vec)
        r = full ? sums32fVec<true>(pA, pB, pX, pY, step, rows, cols, t)
                 : sums32fVec<false>(pA, pB, pX, pY, step, rows, cols, t);
#endif
    // Per row: the products summed along the row, then the row's sums added
    // to the totals, top to bottom.
    for (; r < rows; ++r) {
        const float* __restrict a = row(pA, r);
        const float* __restrict b = row(pB, r);
        const float* __restrict gx = row(pX, r);
        const float* __restrict gy = row(pY, r);
        double rbx = 0, rby = 0;
        for (int64_t x = 0; x < cols; ++x) {
            const double d = double(a[x] - b[x]);
            rbx = std::fma(d, double(gx[x]), rbx);
            rby = std::fma(d, double(gy[x]), rby);
        }
        t[0] += rbx;
        t[1] += rby;
        if (full) {
            double rxx = 0, rxy = 0, ryy = 0;
            for (int64_t x = 0; x < cols; ++x) {
                rxx += double(gx[x] * gx[x]);
                rxy += double(gx[x] * gy[x]);
                ryy += double(gy[x] * gy[x]);
            }
            t[2] += rxx;
            t[3] += rxy;
            t[4] += ryy;
        }
    }
    for (int q = 0; q < (full ? 5 : 2); ++q)
        pSums[q] = t[q];
}

}  // namespace

void ownOptFlowSums_32f(const float* pA, const float* pB, const float* pX, const float* pY, int64_t step,
                        int64_t rows, int64_t cols, bool full, double* pSums)
{
    sums32f<true>(pA, pB, pX, pY, step, rows, cols, full, pSums);
}

void ownOptFlowSumsPortable_32f(const float* pA, const float* pB, const float* pX, const float* pY, int64_t step,
                                int64_t rows, int64_t cols, bool full, double* pSums)
{
    sums32f<false>(pA, pB, pX, pY, step, rows, cols, full, pSums);
}
