// Nearest-neighbour resize: every destination pixel copies the source pixel
// under its centre, chosen by the index tables of the spec object; no
// border is ever read (every index lies inside the source).
#include "image/resize/kinds.h"
#include "zylimage.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {
// The largest element offset a row reads plus one pixel: vector loads stay
// below it, so they never leave the pixels the copy reads anyway.
template <int C>
int64_t rowLimit(const int32_t* xIdx, int32_t w)
{
    int32_t m = 0;
    for (int32_t j = 0; j < w; ++j)
        m = std::max(m, xIdx[j]);
    return int64_t(m) + C;
}

#if defined(__AVX2__)
// Blocks of the column table that a vector step copies are rewritten in
// the work buffer once per call: the block's first entry keeps its base
// offset, the second becomes -1 (no offset is negative) and the bytes from
// 8 on hold the block's shuffle control. Other blocks are left as they are
// and copied pixel by pixel.
constexpr int32_t kPacked = -1;

// 8-bit one-channel pixels: 16 destination pixels from a 32-byte window,
// two byte shuffles (one per half, the other half's lanes zeroed) ORed.
void pack8u(int32_t* xIdx, int32_t w, int64_t lim)
{
    for (int32_t j = 0; j + 16 <= w; j += 16) {
        const int32_t base = xIdx[j];
        bool ok = int64_t(base) + 32 <= lim;
        uint8_t lo[16], hi[16];
        for (int k = 0; k < 16 && ok; ++k) {
            const int64_t o = int64_t(xIdx[j + k]) - base;
            ok = o >= 0 && o < 32;
            lo[k] = o < 16 ? uint8_t(o) : 0x80;
            hi[k] = o >= 16 ? uint8_t(o - 16) : 0x80;
        }
        if (!ok)
            continue;
        uint8_t* b = reinterpret_cast<uint8_t*>(xIdx + j);
        xIdx[j + 1] = kPacked;
        std::memcpy(b + 8, lo, 16);
        std::memcpy(b + 24, hi, 16);
    }
}

// 32-bit pixels: 8 destination pixels from a 16-pixel window, a lane
// permutation of each half and a select by bit 3 of the pixel offset.
template <int C>
void pack32(int32_t* xIdx, int32_t w, int64_t lim)
{
    for (int32_t j = 0; j + 8 <= w; j += 8) {
        const int32_t base = xIdx[j];
        bool ok = int64_t(base) + 16 * C <= lim;
        uint8_t m[8];
        for (int k = 0; k < 8 && ok; ++k) {
            const int64_t o = int64_t(xIdx[j + k]) - base;
            ok = o >= 0 && o < 16 * C && o % C == 0;
            m[k] = uint8_t(o / C);
        }
        if (!ok)
            continue;
        xIdx[j + 1] = kPacked;
        std::memcpy(reinterpret_cast<uint8_t*>(xIdx + j) + 8, m, 8);
    }
}

void row8u(const uint8_t* s, uint8_t* d, int32_t w, const int32_t* xIdx)
{
    int32_t j = 0;
    for (; j + 16 <= w; j += 16) {
        const int32_t* x = xIdx + j;
        if (x[1] == kPacked) {
            const uint8_t* b = reinterpret_cast<const uint8_t*>(x);
            const uint8_t* p = s + x[0];
            const __m128i a = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 8)));
            const __m128i c = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)),
                                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 24)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + j), _mm_or_si128(a, c));
        } else {
            for (int k = 0; k < 16; ++k)
                d[j + k] = s[x[k]];
        }
    }
    for (; j < w; ++j)
        d[j] = s[xIdx[j]];
}

template <int C>
void row32(const uint8_t* s, uint8_t* d, int32_t w, const int32_t* xIdx)
{
    constexpr int E = 4 / C; // bytes per element
    int32_t j = 0;
    for (; j + 8 <= w; j += 8) {
        const int32_t* x = xIdx + j;
        if (x[1] == kPacked) {
            const __m256i m = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(x + 2)));
            const uint8_t* p = s + int64_t(x[0]) * E;
            const __m256i a = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), m);
            const __m256i b =
                _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32)), m);
            const __m256 r = _mm256_blendv_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b),
                                              _mm256_castsi256_ps(_mm256_slli_epi32(m, 28)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + int64_t(j) * 4), _mm256_castps_si256(r));
        } else {
            for (int k = 0; k < 8; ++k)
                std::memcpy(d + int64_t(j + k) * 4, s + int64_t(x[k]) * E, 4);
        }
    }
    for (; j < w; ++j)
        std::memcpy(d + int64_t(j) * 4, s + int64_t(xIdx[j]) * E, 4);
}

// 8-bit three-channel pixels, 8 at a time: a four-byte gather per pixel
// (the fourth byte is the next source pixel's), the three bytes of each
// packed to the front of its lane, the two lanes joined into 24 bytes; the
// 32-byte store writes 8 bytes that the next step (or the tail) rewrites.
// Steps run only while every gathered fourth byte is one the row reads and
// the store stays inside the row.
int32_t row8uC3(const uint8_t* s, uint8_t* d, int32_t w, const int32_t* xIdx, int32_t end)
{
    const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6, 8,
                                          9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
    int32_t j = 0;
    for (; j + 8 <= end && int64_t(j) * 3 + 32 <= int64_t(w) * 3; j += 8) {
        const __m256i ix = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(xIdx + j));
        const __m256i v = _mm256_i32gather_epi32(reinterpret_cast<const int*>(s), ix, 1);
        const __m256i r = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, pack), join);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + int64_t(j) * 3), r);
    }
    return j;
}
#endif

// Copies a tile by its tables: pixel j of row i is source pixel xIdx[j] / C
// of row yIdx[i], moved as a bit pattern; a row whose source row is the one
// before's is copied from the destination row before.
template <class T, int C>
void gatherRows(const T* src, int64_t srcStep, T* dst, int64_t dstStep, int32_t w, int32_t h, const int32_t* yIdx,
                int32_t* xIdx)
{
    using U = std::conditional_t<sizeof(T) == 1, uint8_t, std::conditional_t<sizeof(T) == 2, uint16_t, uint32_t>>;
    constexpr int kPixel = C * int(sizeof(T));
    const int64_t lim = rowLimit<C>(xIdx, w);
#if defined(__AVX2__)
    constexpr bool kVector = kPixel == 1 || kPixel == 4;
    if constexpr (kPixel == 1)
        pack8u(xIdx, w, lim);
    else if constexpr (kPixel == 4)
        pack32<C>(xIdx, w, lim);
#else
    constexpr bool kVector = false;
#endif
    // Three-byte pixels: the leading run whose four-byte reads stay below
    // the limit.
    int32_t end3 = 0;
    if constexpr (kPixel == 3)
        while (end3 < w && int64_t(xIdx[end3]) + 4 <= lim)
            ++end3;
    for (int32_t i = 0; i < h; ++i) {
        const U* __restrict s = reinterpret_cast<const U*>(ownRowPtr(src, srcStep, yIdx[i]));
        U* __restrict d = reinterpret_cast<U*>(ownRowPtr(dst, dstStep, i));
        if (i > 0 && yIdx[i] == yIdx[i - 1]) {
            std::memcpy(d, ownRowPtr(dst, dstStep, i - 1), size_t(w) * C * sizeof(T));
            continue;
        }
#if defined(__AVX2__)
        if constexpr (kPixel == 1) {
            row8u(reinterpret_cast<const uint8_t*>(s), reinterpret_cast<uint8_t*>(d), w, xIdx);
            continue;
        } else if constexpr (kPixel == 4) {
            row32<C>(reinterpret_cast<const uint8_t*>(s), reinterpret_cast<uint8_t*>(d), w, xIdx);
            continue;
        }
#endif
        int32_t j = 0;
        if constexpr (!kVector && (kPixel == 4 || kPixel == 8)) {
            // Whole pixels moved as one word.
            using Word = std::conditional_t<kPixel == 4, uint32_t, uint64_t>;
            for (; j < w; ++j) {
                Word v;
                std::memcpy(&v, s + xIdx[j], sizeof(Word));
                std::memcpy(d + int64_t(j) * C, &v, sizeof(Word));
            }
        } else if constexpr (kPixel == 3) {
#if defined(__AVX2__)
            j = row8uC3(reinterpret_cast<const uint8_t*>(s), reinterpret_cast<uint8_t*>(d), w, xIdx, end3);
#endif
            // Three-byte pixels as four-byte moves: the extra byte written
            // is the next pixel's, rewritten by its own move; the last pixel,
            // and any whose fourth byte lies past what the row reads, moves
            // its three bytes alone.
            for (; j + 1 < w; ++j) {
                if (int64_t(xIdx[j]) + 4 <= lim) {
                    uint32_t v;
                    std::memcpy(&v, s + xIdx[j], 4);
                    std::memcpy(d + int64_t(j) * 3, &v, 4);
                } else {
                    for (int c = 0; c < 3; ++c)
                        d[int64_t(j) * 3 + c] = s[xIdx[j] + c];
                }
            }
        }
        for (; j < w; ++j)
            for (int c = 0; c < C; ++c)
                d[int64_t(j) * C + c] = s[xIdx[j] + c];
    }
}

template <class T, int C>
StatusCode nearestEngine(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const ResizeCall& c,
                         uint8_t* buffer)
{
    RoiSizeL size = c.size;
    const ResampleTile t = ownResampleTileInit(c.spec, c.offset, &size, C, buffer);
    gatherRows<T, C>(src, srcStep, dst, dstStep, t.w, t.h, t.yIdx, t.xIdx);
    return StatusOk;
}

template <class T, int C, bool L>
StatusCode nearestResize(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RoiPointL off, RoiSizeL size,
                         const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return ownResizeRun(ownNearestRules<T, L>(), pSrc, srcStep, pDst, dstStep, off, size, 0, pSpec, pBuffer,
                        nearestEngine<T, C>);
}
} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint8_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<uint16_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<int16_t, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 1, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 1, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 3, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 3, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiPoint dstOffset, RoiSize dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 4, false>(pSrc, srcStep, pDst, dstStep, ownPointL(dstOffset), ownSizeL(dstSize), pSpec, pBuffer);
}
ZYLIMAGE_API StatusCode zyliResizeNearest_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiPointL dstOffset, RoiSizeL dstSize, const ResizeSpec* pSpec, uint8_t* pBuffer)
{
    return nearestResize<float, 4, true>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}

} // extern "C"
