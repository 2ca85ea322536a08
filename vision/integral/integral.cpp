// Integral images of one-channel images and of their squared pixels.
//
// Each output row is the row's running sum plus the output row above. Integer
// and double results are exact (or wrap) whatever the order of additions; the
// single-precision ones depend on it, so they keep a fixed order: blocks of
// eight pixels whose prefix sums are formed first (exactly, for 8-bit
// pixels; by a fixed log-step scan, for floats) and then added to the running
// value carried from the block before, the last width % 8 pixels one at a
// time.
#include "vision/frame/frame.h"

#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

template <class T>
void fillRow(T* p, int64_t n, T v)
{
    for (int64_t i = 0; i < n; ++i)
        p[i] = v;
}

#if !defined(__AVX2__)
// Inclusive prefix sums of eight 8-bit pixels, exact as integers.
inline void prefix8(const uint8_t* s, int32_t* p)
{
    int32_t r = 0;
    for (int k = 0; k < 8; ++k)
        p[k] = r += s[k];
}
#endif

#if defined(__AVX2__)
// Inclusive prefix of eight 32-bit lanes.
inline __m256i scan8(__m256i x)
{
    x = _mm256_add_epi32(x, _mm256_slli_si256(x, 4));
    x = _mm256_add_epi32(x, _mm256_slli_si256(x, 8));
    const __m256i last = _mm256_shuffle_epi32(x, 0xFF);
    return _mm256_add_epi32(x, _mm256_permute2x128_si256(last, last, 0x08));
}

inline __m256i load8u(const uint8_t* s)
{
    return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s)));
}

inline __m256i bcastLast(__m256i v)
{
    return _mm256_permutevar8x32_epi32(v, _mm256_set1_epi32(7));
}
#endif

// One row of a sum of 8-bit pixels into 32-bit integers: d[x + 1] = running
// sum + up[x + 1]; wraps.
void rowSum8u32s(const uint8_t* __restrict s, const int32_t* __restrict up, int32_t* __restrict d, int32_t w)
{
    int32_t x = 0;
    uint32_t r = 0;
#if defined(__AVX2__)
    __m256i carry = _mm256_setzero_si256();
    // Sixteen pixels a step; the running value depends on one addition a
    // step, not on a shuffle of the previous result.
    for (; x + 16 <= w; x += 16) {
        const __m256i p0 = scan8(load8u(s + x));
        const __m256i p1 = _mm256_add_epi32(scan8(load8u(s + x + 8)), bcastLast(p0));
        const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(up + x + 1));
        const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(up + x + 9));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 1), _mm256_add_epi32(_mm256_add_epi32(p0, carry), a0));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 9), _mm256_add_epi32(_mm256_add_epi32(p1, carry), a1));
        carry = _mm256_add_epi32(carry, bcastLast(p1));
    }
    for (; x + 8 <= w; x += 8) {
        const __m256i p = _mm256_add_epi32(scan8(load8u(s + x)), carry);
        carry = bcastLast(p);
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(up + x + 1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 1), _mm256_add_epi32(p, a));
    }
    r = uint32_t(_mm256_cvtsi256_si32(carry));
#endif
    for (; x < w; ++x) {
        r += s[x];
        d[x + 1] = int32_t(r + uint32_t(up[x + 1]));
    }
}

void rowSqr8u32s(const uint8_t* __restrict s, const int32_t* __restrict up, int32_t* __restrict d, int32_t w)
{
    int32_t x = 0;
    uint32_t r = 0;
#if defined(__AVX2__)
    __m256i carry = _mm256_setzero_si256();
    for (; x + 16 <= w; x += 16) {
        const __m256i v0 = load8u(s + x), v1 = load8u(s + x + 8);
        const __m256i p0 = scan8(_mm256_madd_epi16(v0, v0));
        const __m256i p1 = _mm256_add_epi32(scan8(_mm256_madd_epi16(v1, v1)), bcastLast(p0));
        const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(up + x + 1));
        const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(up + x + 9));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 1), _mm256_add_epi32(_mm256_add_epi32(p0, carry), a0));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 9), _mm256_add_epi32(_mm256_add_epi32(p1, carry), a1));
        carry = _mm256_add_epi32(carry, bcastLast(p1));
    }
    for (; x + 8 <= w; x += 8) {
        const __m256i v = load8u(s + x);
        const __m256i p = _mm256_add_epi32(scan8(_mm256_mullo_epi32(v, v)), carry);
        carry = bcastLast(p);
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(up + x + 1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 1), _mm256_add_epi32(p, a));
    }
    r = uint32_t(_mm256_cvtsi256_si32(carry));
#endif
    for (; x < w; ++x) {
        r += uint32_t(s[x]) * s[x];
        d[x + 1] = int32_t(r + uint32_t(up[x + 1]));
    }
}

// Squares into doubles: every partial sum is an integer below 2^53, so the
// results are exact.
void rowSqr8u64f(const uint8_t* __restrict s, const double* __restrict up, double* __restrict d, int32_t w)
{
    int32_t x = 0;
    double r = 0.0;
#if defined(__AVX2__)
    __m256d carry = _mm256_setzero_pd();
    for (; x + 8 <= w; x += 8) {
        const __m256i v = load8u(s + x);
        const __m256i p = scan8(_mm256_madd_epi16(v, v));
        const __m256d plo = _mm256_cvtepi32_pd(_mm256_castsi256_si128(p));
        const __m256d phi = _mm256_cvtepi32_pd(_mm256_extracti128_si256(p, 1));
        const __m256d lo = _mm256_add_pd(plo, carry);
        const __m256d hi = _mm256_add_pd(phi, carry);
        // Exact integers: the carry may take the block total directly.
        carry = _mm256_add_pd(carry, _mm256_permute4x64_pd(phi, 0xFF));
        _mm256_storeu_pd(d + x + 1, _mm256_add_pd(lo, _mm256_loadu_pd(up + x + 1)));
        _mm256_storeu_pd(d + x + 5, _mm256_add_pd(hi, _mm256_loadu_pd(up + x + 5)));
    }
    r = _mm256_cvtsd_f64(carry);
#endif
    for (; x < w; ++x) {
        r += double(int32_t(s[x]) * s[x]);
        d[x + 1] = r + up[x + 1];
    }
}

// Single-precision sum of 8-bit pixels: exact block prefixes, each converted
// and added to the carried running value.
void rowSum8u32f(const uint8_t* __restrict s, const float* __restrict up, float* __restrict d, int32_t w)
{
    int32_t x = 0;
    float r = 0.0f;
#if defined(__AVX2__)
    __m256 carry = _mm256_setzero_ps();
    for (; x + 8 <= w; x += 8) {
        const __m256 p = _mm256_add_ps(_mm256_cvtepi32_ps(scan8(load8u(s + x))), carry);
        carry = _mm256_permutevar8x32_ps(p, _mm256_set1_epi32(7));
        _mm256_storeu_ps(d + x + 1, _mm256_add_ps(p, _mm256_loadu_ps(up + x + 1)));
    }
    r = _mm256_cvtss_f32(carry);
#else
    for (; x + 8 <= w; x += 8) {
        int32_t p[8];
        prefix8(s + x, p);
        for (int k = 0; k < 8; ++k)
            d[x + 1 + k] = (float(p[k]) + r);
        r = d[x + 8];
        for (int k = 0; k < 8; ++k)
            d[x + 1 + k] = d[x + 1 + k] + up[x + 1 + k];
    }
#endif
    for (; x < w; ++x) {
        r = r + float(s[x]);
        d[x + 1] = r + up[x + 1];
    }
}

#if !defined(__AVX2__)
// The in-block scan of eight floats, in its fixed order: neighbours within
// each half of four, then two places within each half, then the first half's
// total into the second half, then the carried value into all eight.
inline void scan8f(const float* a, float carry, float* o)
{
    float b[8];
    for (int h = 0; h < 8; h += 4) {
        b[h] = a[h];
        b[h + 1] = a[h + 1] + a[h];
        b[h + 2] = a[h + 2] + a[h + 1];
        b[h + 3] = a[h + 3] + a[h + 2];
        b[h + 2] = b[h + 2] + b[h];
        b[h + 3] = b[h + 3] + b[h + 1];
    }
    for (int k = 4; k < 8; ++k)
        b[k] = b[k] + b[3];
    for (int k = 0; k < 8; ++k)
        o[k] = b[k] + carry;
}
#endif

void rowSum32f(const float* __restrict s, const float* __restrict up, float* __restrict d, int32_t w)
{
    int32_t x = 0;
    float r = 0.0f;
    if (w >= 8) {
#if defined(__AVX2__)
        __m256 carry = _mm256_setzero_ps();
        for (; x + 8 <= w; x += 8) {
            __m256 v = _mm256_loadu_ps(s + x);
            // Blends keep the elements that add nothing exactly as they are
            // (a -0 stays -0).
            v = _mm256_blend_ps(v, _mm256_add_ps(v, _mm256_castsi256_ps(_mm256_slli_si256(_mm256_castps_si256(v), 4))),
                                0xEE);
            v = _mm256_blend_ps(v, _mm256_add_ps(v, _mm256_castsi256_ps(_mm256_slli_si256(_mm256_castps_si256(v), 8))),
                                0xCC);
            const __m256 t = _mm256_permute_ps(v, 0xFF);
            v = _mm256_blend_ps(v, _mm256_add_ps(v, _mm256_permute2f128_ps(t, t, 0x00)), 0xF0);
            const __m256 p = _mm256_add_ps(v, carry);
            carry = _mm256_permutevar8x32_ps(p, _mm256_set1_epi32(7));
            _mm256_storeu_ps(d + x + 1, _mm256_add_ps(p, _mm256_loadu_ps(up + x + 1)));
        }
        r = _mm256_cvtss_f32(carry);
#else
        for (; x + 8 <= w; x += 8) {
            float o[8];
            scan8f(s + x, r, o);
            r = o[7];
            for (int k = 0; k < 8; ++k)
                d[x + 1 + k] = o[k] + up[x + 1 + k];
        }
#endif
    }
    for (; x < w; ++x) {
        r = r + s[x];
        d[x + 1] = r + up[x + 1];
    }
}

template <class T>
inline T* rowOf(T* p, int32_t step, int64_t y)
{
    return owncvRow(p, step, y);
}

// Sum table (D) and optional squared table (Q) of an 8-bit source.
template <class D, class Q, class RowD, class RowQ>
void integral8u(const uint8_t* src, int32_t srcStep, D* dst, int32_t dstStep, Q* sqr, int32_t sqrStep, RoiSize roi,
                D val, Q valSq, RowD rowD, RowQ rowQ)
{
    const int32_t w = roi.width;
    fillRow(dst, int64_t(w) + 1, val);
    if (sqr)
        fillRow(sqr, int64_t(w) + 1, valSq);
    for (int32_t y = 0; y < roi.height; ++y) {
        const uint8_t* s = owncvRow(src, srcStep, y);
        D* d = rowOf(dst, dstStep, int64_t(y) + 1);
        d[0] = val;
        rowD(s, rowOf(dst, dstStep, y), d, w);
        if (sqr) {
            Q* q = rowOf(sqr, sqrStep, int64_t(y) + 1);
            q[0] = valSq;
            rowQ(s, rowOf(sqr, sqrStep, y), q, w);
        }
    }
}

// Pointers, size, steps, then element multiples, as every 8-bit form checks
// them; sqrElem 0 for the forms without a squared table.
StatusCode checks8u(const void* src, const void* dst, const void* sqr, bool hasSqr, int32_t srcStep, int32_t dstStep,
                    int32_t sqrStep, int sqrElem, RoiSize roi, int extra)
{
    if (!src || !dst || (hasSqr && !sqr))
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t cols = int64_t(roi.width) + extra;
    if (srcStep < roi.width || int64_t(dstStep) < 4 * cols || (hasSqr && int64_t(sqrStep) < sqrElem * cols))
        return StatusBadStep;
    if (dstStep % 4 != 0 || (hasSqr && sqrStep % sqrElem != 0))
        return StatusStepNotMultiple;
    return StatusOk;
}

void noSqr(const uint8_t*, const int32_t*, int32_t*, int32_t) {}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliIntegral_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep,
                                              RoiSize roiSize)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (int64_t(srcStep) < 4 * int64_t(roiSize.width) || int64_t(dstStep) < 4 * (int64_t(roiSize.width) + 1))
        return StatusBadStep;
    if (srcStep % 4 != 0 || dstStep % 4 != 0)
        return StatusStepNotMultiple;
    const int32_t w = roiSize.width;
    fillRow(pDst, int64_t(w) + 1, 0.0f);
    for (int32_t y = 0; y < roiSize.height; ++y) {
        float* d = owncvRow(pDst, dstStep, int64_t(y) + 1);
        d[0] = 0.0f;
        rowSum32f(owncvRow(pSrc, srcStep, y), owncvRow(pDst, dstStep, y), d, w);
    }
    return StatusOk;
}

ZYLVISION_API StatusCode zyliIntegral_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep,
                                                RoiSize roiSize, float val)
{
    const StatusCode st = checks8u(pSrc, pDst, nullptr, false, srcStep, dstStep, 0, 0, roiSize, 1);
    if (st != StatusOk)
        return st;
    integral8u<float, int32_t>(pSrc, srcStep, pDst, dstStep, nullptr, 0, roiSize, val, 0, rowSum8u32f, noSqr);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliIntegral_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep,
                                                RoiSize roiSize, int32_t val)
{
    const StatusCode st = checks8u(pSrc, pDst, nullptr, false, srcStep, dstStep, 0, 0, roiSize, 1);
    if (st != StatusOk)
        return st;
    integral8u<int32_t, int32_t>(pSrc, srcStep, pDst, dstStep, nullptr, 0, roiSize, val, 0, rowSum8u32s, noSqr);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliSqrIntegral_8u32f64f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst,
                                                      int32_t dstStep, double* pSqr, int32_t sqrStep, RoiSize roiSize,
                                                      float val, double valSqr)
{
    const StatusCode st = checks8u(pSrc, pDst, pSqr, true, srcStep, dstStep, sqrStep, 8, roiSize, 1);
    if (st != StatusOk)
        return st;
    integral8u(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roiSize, val, valSqr, rowSum8u32f, rowSqr8u64f);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliSqrIntegral_8u32s64f_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst,
                                                      int32_t dstStep, double* pSqr, int32_t sqrStep, RoiSize roiSize,
                                                      int32_t val, double valSqr)
{
    const StatusCode st = checks8u(pSrc, pDst, pSqr, true, srcStep, dstStep, sqrStep, 8, roiSize, 1);
    if (st != StatusOk)
        return st;
    integral8u(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roiSize, val, valSqr, rowSum8u32s, rowSqr8u64f);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliSqrIntegral_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst,
                                                   int32_t dstStep, int32_t* pSqr, int32_t sqrStep, RoiSize roiSize,
                                                   int32_t val, int32_t valSqr)
{
    const StatusCode st = checks8u(pSrc, pDst, pSqr, true, srcStep, dstStep, sqrStep, 4, roiSize, 1);
    if (st != StatusOk)
        return st;
    integral8u(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roiSize, val, valSqr, rowSum8u32s, rowSqr8u32s);
    return StatusOk;
}

}  // extern "C"
