// Window kernels of the pyramidal tracker: the next image's window copied
// only where the image covers it, the Scharr derivatives of a template
// window cut with a one-pixel margin, and the bilinear window of a whole-
// level 16-bit derivative image.
#include "vision/optflow/optflow.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

template <class S>
StatusCode innerFloat(const S* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst, int32_t dstStep, RoiSize dstRoi,
                      ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, float fyFloor)
{
    if (StatusCode st = innerChecks(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pMin, pMax))
        return st;
    int64_t ix = 0, iy = 0;
    float fx = 0.0f, fy = 0.0f;
    const bool px = origin(point.x, dstRoi.width, ix, fx), py = origin(point.y, dstRoi.height, iy, fy);
    int32_t x0, x1, y0, y1;
    covered(px, ix, dstRoi.width, srcRoi.width, x0, x1);
    covered(py, iy, dstRoi.height, srcRoi.height, y0, y1);
    *pMin = {x0, y0};
    *pMax = {x1, y1};
    if (x1 < x0 || y1 < y0)
        return StatusOk;
    fy = std::max(fy, fyFloor);
    const float w00 = (1.0f - fx) * (1.0f - fy), w10 = fx * (1.0f - fy), w01 = (1.0f - fx) * fy, w11 = fx * fy;
    for (int32_t j = y0; j <= y1; ++j) {
        const S* s0 = owncvRow(pSrc, srcStep, iy + j) + ix;
        const S* s1 = owncvRow(pSrc, srcStep, iy + j + 1) + ix;
        float* d = owncvRow(pDst, dstStep, j);
        for (int32_t i = x0; i <= x1; ++i)
            d[i] = (float(s0[i]) * w00 + float(s0[i + 1]) * w10) + (float(s1[i]) * w01 + float(s1[i + 1]) * w11);
    }
    return StatusOk;
}

}  // namespace

StatusCode ownCopySubpixIntersectInner_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                               int32_t dstStep, RoiSize dstRoi, ImagePoint32f point, ImagePoint* pMin,
                                               ImagePoint* pMax)
{
    return innerFloat(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax, 1e-6f);
}

StatusCode ownCopySubpixIntersectInner_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                                  int32_t dstStep, RoiSize dstRoi, ImagePoint32f point,
                                                  ImagePoint* pMin, ImagePoint* pMax)
{
    return innerFloat(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, point, pMin, pMax, 1e-9f);
}

StatusCode ownCopySubpixIntersectInner_8u16u_C1R_Sfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi,
                                                     uint16_t* pDst, int32_t dstStep, RoiSize dstRoi,
                                                     ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax,
                                                     int32_t scaleFactor)
{
    if (StatusCode st = innerChecks(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, pMin, pMax))
        return st;
    int64_t ix = 0, iy = 0;
    float fx = 0.0f, fy = 0.0f;
    const bool px = origin(point.x, dstRoi.width, ix, fx), py = origin(point.y, dstRoi.height, iy, fy);
    int32_t x0, x1, y0, y1;
    covered(px, ix, dstRoi.width, srcRoi.width, x0, x1);
    covered(py, iy, dstRoi.height, srcRoi.height, y0, y1);
    *pMin = {x0, y0};
    *pMax = {x1, y1};
    if (x1 < x0 || y1 < y0)
        return StatusOk;
    const int32_t qx = std::clamp(int32_t(std::fma(fx, 16384.0f, 0.5f)), 0, 16384);
    const int32_t qy = std::clamp(int32_t(std::fma(fy, 16384.0f, 0.5f)), 0, 16384);
    int32_t w[4] = {((16384 - qx) * (16384 - qy) >> 14) + 1, (qx * (16384 - qy) >> 14) + 1,
                    ((16384 - qx) * qy >> 14) + 1, (qx * qy >> 14) + 1};  // w00, w10, w01, w11
    // The excess over 16384 comes off the largest; ties to w00, w01, w10,
    // then w11.
    const int order[4] = {0, 2, 1, 3};
    int big = 0;
    for (int k : order)
        if (w[k] > w[big])
            big = k;
    w[big] -= w[0] + w[1] + w[2] + w[3] - 16384;
    // Shifts beyond the word's range are clamped so any scale factor is
    // defined; the tracker passes -7.
    const int32_t shift = std::clamp(14 + scaleFactor, 1, 30);
    // The four weights sum to 16384, so a sum of 255 x 16384 plus the
    // rounding term fits 32 bits.
    const int32_t round = int32_t(1) << (shift - 1);
    const int32_t w0 = w[0], w1 = w[1], w2 = w[2], w3 = w[3];
    for (int32_t j = y0; j <= y1; ++j) {
        const uint8_t* __restrict s0 = owncvRow(pSrc, srcStep, iy + j) + ix;
        const uint8_t* __restrict s1 = owncvRow(pSrc, srcStep, iy + j + 1) + ix;
        uint16_t* __restrict d = owncvRow(pDst, dstStep, j);
        int32_t i = x0;
#if defined(__AVX2__)
        // Eight outputs per step from pairs (pixel, right neighbour) times
        // (left weight, right weight); the loads stay within the pixels the
        // scalar loop reads (up to column x1 + 1).
        {
            const __m128i k01 = _mm_set1_epi32(int32_t(uint32_t(uint16_t(w0)) | uint32_t(w1) << 16));
            const __m128i k23 = _mm_set1_epi32(int32_t(uint32_t(uint16_t(w2)) | uint32_t(w3) << 16));
            const __m128i rnd = _mm_set1_epi32(round);
            const __m128i cnt = _mm_cvtsi32_si128(shift);
            for (; i + 7 <= x1; i += 8) {
                const __m128i a0 = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s0 + i)));
                const __m128i b0 = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s0 + i + 1)));
                const __m128i a1 = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s1 + i)));
                const __m128i b1 = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s1 + i + 1)));
                __m128i lo = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(a0, b0), k01),
                                           _mm_madd_epi16(_mm_unpacklo_epi16(a1, b1), k23));
                __m128i hi = _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(a0, b0), k01),
                                           _mm_madd_epi16(_mm_unpackhi_epi16(a1, b1), k23));
                lo = _mm_sra_epi32(_mm_add_epi32(lo, rnd), cnt);
                hi = _mm_sra_epi32(_mm_add_epi32(hi, rnd), cnt);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi32(lo, hi));
            }
        }
#endif
        for (; i <= x1; ++i) {
            const int32_t v = w0 * int32_t(s0[i]) + w1 * int32_t(s0[i + 1]) + w2 * int32_t(s1[i]) +
                              w3 * int32_t(s1[i + 1]);
            d[i] = uint16_t(std::min((v + round) >> shift, 65535));
        }
    }
    return StatusOk;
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

template <class T>
void windowDeriv(const T* pSrc, int64_t srcStep, int64_t rows, int64_t cols, T* pDstX, int64_t dstXStep, T* pDstY,
                 int64_t dstYStep, float* pBuf1, float* pBuf2)
{
    if (rows < 3 || cols < 3)
        return;
    constexpr float c0 = 0.09375f, c1 = 0.3125f;
    const int64_t n = cols - 2;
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
    windowDeriv(pSrc, srcStep, rows, cols, pDstX, dstXStep, pDstY, dstYStep, pBuf1, pBuf2);
}

void ownOptFlowWindowDeriv_16s_C1R(const int16_t* pSrc, int64_t srcStep, int64_t rows, int64_t cols, int16_t* pDstX,
                                   int64_t dstXStep, int16_t* pDstY, int64_t dstYStep, float* pBuf1, float* pBuf2)
{
    windowDeriv(pSrc, srcStep, rows, cols, pDstX, dstXStep, pDstY, dstYStep, pBuf1, pBuf2);
}

void ownOptFlowBilinear_16s_C1R(const int16_t* pSrc, int16_t* pDst, const float* pWeights, int64_t rows, int64_t cols,
                                int64_t srcStep, int64_t dstStep)
{
    const float w00 = pWeights[0], w10 = pWeights[4], w01 = pWeights[8], w11 = pWeights[12];
    for (int64_t r = 0; r < rows; ++r) {
        const int16_t* __restrict s0 =
            reinterpret_cast<const int16_t*>(reinterpret_cast<const uint8_t*>(pSrc) + r * srcStep);
        const int16_t* __restrict s1 = reinterpret_cast<const int16_t*>(reinterpret_cast<const uint8_t*>(s0) + srcStep);
        int16_t* __restrict d = reinterpret_cast<int16_t*>(reinterpret_cast<uint8_t*>(pDst) + r * dstStep);
        for (int64_t c = 0; c < cols; ++c) {
            const float v = (w00 * float(s0[c]) + w10 * float(s0[c + 1])) + (w01 * float(s1[c]) + w11 * float(s1[c + 1]));
            // Saturate before the conversion (a NaN weight gives the low end).
            const float q = std::min(32767.0f, std::max(-32768.0f, std::nearbyint(v)));
            d[c] = int16_t(int32_t(q));
        }
    }
}
