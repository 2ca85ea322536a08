// Minimum or maximum of every channel with the position of its first
// occurrence: the first row that holds it and, in that row, the first
// column.
//
// The rows are walked from the top, each row's extreme per channel taken
// by a row kernel; a row extreme strictly better than the channel's current
// one makes that row the channel's row. Integer walks stop once every
// reported channel sits at its type's limit. Then each channel's row is
// searched for the first pixel equal to its extreme. The current extremes
// start at the first pixel (one-channel 8u, 16s and the float minimum start
// at the type's identity, which gives the same outputs). One-channel float
// rows are first tested as a whole against the current extreme and reduced
// only when a pixel beats it.
//
// Floats pass NaN over: row extremes take a value only when it compares
// better (x > m ? x : m), and a NaN first pixel starts its channel at the
// identity instead. A channel that no row moves from the identity is then
// searched as a whole for the identity's first occurrence (an infinity);
// without one it holds no number and gives NaN at (0, 0).
#include "zylimage.h"

#include "image/stats/simd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

template <class T, bool kMin>
constexpr T identity()
{
    if constexpr (std::is_same_v<T, float>)
        return kMin ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    else
        return kMin ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <bool kMin, class T>
inline bool better(T x, T cur)
{
    return kMin ? x < cur : x > cur;
}

// Keep form: the running value unless x compares strictly better.
template <bool kMin, class T>
inline T keep(T m, T x)
{
    return better<kMin>(x, m) ? x : m;
}

#if defined(__AVX2__)
template <class T, bool kMin>
inline __m256i vext(__m256i m, __m256i v)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return kMin ? _mm256_min_epu8(m, v) : _mm256_max_epu8(m, v);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return kMin ? _mm256_min_epu16(m, v) : _mm256_max_epu16(m, v);
    else
        return kMin ? _mm256_min_epi16(m, v) : _mm256_max_epi16(m, v);
}
#endif

// The extreme of every stored channel of one row of w pixels.
template <class T, int S, bool kMin>
void ownRowExtreme(const T* row, int64_t w, T* out)
{
    constexpr T kId = identity<T, kMin>();
    for (int c = 0; c < S; ++c)
        out[c] = kId;
    const int64_t n = w * S;
    int64_t i = 0;
#if defined(__AVX2__)
    constexpr int G = S == 3 ? 3 : 1;
    if constexpr (std::is_same_v<T, float>) {
        constexpr int64_t E = 8;
        F8 acc[G];
        for (F8& a : acc)
            a = f8Set(kId);
        for (; i + G * E <= n; i += G * E)
            for (int q = 0; q < G; ++q) {
                // x > m ? x : m (min: <): the row's value enters only when it
                // compares better, so NaN is passed over.
                const F8 v = f8Load(row + i + q * E);
                acc[q] = kMin ? f8MinR(v, acc[q]) : f8MaxR(v, acc[q]);
            }
        for (int q = 0; q < G; ++q) {
            const F8Lanes l(acc[q]);
            for (int64_t j = 0; j < E; ++j)
                out[(q * E + j) % S] = keep<kMin>(out[(q * E + j) % S], l[int(j)]);
        }
    } else {
        constexpr int64_t E = 32 / int64_t(sizeof(T));
        __m256i acc[G];
        for (__m256i& a : acc)
            a = sizeof(T) == 1 ? _mm256_set1_epi8(char(kId)) : _mm256_set1_epi16(int16_t(kId));
        for (; i + G * E <= n; i += G * E)
            for (int q = 0; q < G; ++q)
                acc[q] = vext<T, kMin>(acc[q], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i + q * E)));
        for (int q = 0; q < G; ++q) {
            alignas(32) T l[E];
            _mm256_store_si256(reinterpret_cast<__m256i*>(l), acc[q]);
            for (int64_t j = 0; j < E; ++j)
                out[(q * E + j) % S] = keep<kMin>(out[(q * E + j) % S], l[j]);
        }
    }
#endif
    for (; i < n; ++i)
        out[i % S] = keep<kMin>(out[i % S], ownLd<T>(row + i));
}

// The first pixel of a row whose channel (at p, every S elements) equals v,
// or -1.
template <class T, int S>
int64_t ownFindValue(const T* p, int64_t w, T v)
{
    int64_t x = 0;
#if defined(__AVX2__)
    if constexpr (S == 1 && !std::is_same_v<T, float>) {
        constexpr int64_t E = 32 / int64_t(sizeof(T));
        const __m256i k = sizeof(T) == 1 ? _mm256_set1_epi8(char(v)) : _mm256_set1_epi16(int16_t(v));
        for (; x + E <= w; x += E) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + x));
            const uint32_t m = uint32_t(_mm256_movemask_epi8(sizeof(T) == 1 ? _mm256_cmpeq_epi8(a, k) : _mm256_cmpeq_epi16(a, k)));
            if (m != 0)
                return x + int64_t(__builtin_ctz(m)) / int64_t(sizeof(T));
        }
    } else if constexpr (S == 1) {
        const __m256 k = _mm256_set1_ps(v);
        for (; x + 8 <= w; x += 8) {
            const uint32_t m = uint32_t(_mm256_movemask_ps(_mm256_cmp_ps(_mm256_loadu_ps(p + x), k, _CMP_EQ_OQ)));
            if (m != 0)
                return x + int64_t(__builtin_ctz(m));
        }
    }
#endif
    for (; x < w; ++x)
        if (ownLd<T>(p + x * S) == v)
            return x;
    return -1;
}

// A float channel the walk never moved from the identity: the first pixel
// equal to the identity (an infinity) in row order, or NaN at (0, 0) when
// the channel holds no number.
template <bool kMin, int S>
void ownIdentityOrNaN(const float* src, int64_t step, int64_t w, int64_t h, int c, float* val, int32_t* col,
                      int32_t* rowOut)
{
    constexpr float kId = identity<float, kMin>();
    for (int64_t y = 0; y < h; ++y) {
        const int64_t x = ownFindValue<float, S>(ownRowAt(src, step, y) + c, w, kId);
        if (x >= 0) {
            *val = kId;
            *col = int32_t(x);
            *rowOut = int32_t(y);
            return;
        }
    }
    *val = ownLd<float>(src + c);
    *col = 0;
    *rowOut = 0;
}

// The row walk of S stored channels, R reported.
template <class T, int S, int R, bool kMin>
void ownIndxWalk(const T* src, int64_t step, int64_t w, int64_t h, T* val, int32_t* col, int32_t* rowOut)
{
    constexpr bool kInt = !std::is_same_v<T, float>;
    constexpr T kLimit = kMin ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
    T cur[S];
    int64_t row[S] = {};
    bool open[S] = {}, moved[S] = {};
    for (int c = 0; c < S; ++c) {
        cur[c] = (S == 1 || std::is_same_v<T, uint16_t>) ? identity<T, kMin>() : ownLd<T>(src + c);
        if constexpr (!kInt) {
            open[c] = cur[c] != cur[c];
            if (open[c])
                cur[c] = identity<T, kMin>();
        }
    }
    T ext[S];
    for (int64_t y = 0; y < h; ++y) {
        ownRowExtreme<T, S, kMin>(ownRowAt(src, step, y), w, ext);
        bool done = kInt;
        for (int c = 0; c < R; ++c) {
            if (better<kMin>(ext[c], cur[c])) {
                cur[c] = ext[c];
                row[c] = y;
                moved[c] = true;
            }
            done = done && cur[c] == kLimit;
        }
        if (done)
            break;
    }
    for (int c = 0; c < R; ++c) {
        if constexpr (!kInt) {
            if (open[c] && !moved[c]) {
                ownIdentityOrNaN<kMin, S>(src, step, w, h, c, val + c, col + c, rowOut + c);
                continue;
            }
        }
        const int64_t x = ownFindValue<T, S>(ownRowAt(src, step, row[c]) + c, w, cur[c]);
        val[c] = cur[c];
        col[c] = int32_t(x < 0 ? 0 : x);
        rowOut[c] = int32_t(row[c]);
    }
}

// Whether some pixel of a one-channel float row compares strictly better
// than cur: four lanes of running extremes (NaN passed over) tested once
// at the end of the row. A row that passes is then reduced by
// ownRowExtreme, so the value taken is the one the plain walk takes.
template <bool kMin>
bool ownRowBeats32f(const float* row, int64_t w, float cur)
{
    int64_t i = 0;
    bool any = false;
#if defined(__AVX2__)
    if (w >= 32) {
        constexpr float kId = identity<float, kMin>();
        F8 a[4] = {f8Set(kId), f8Set(kId), f8Set(kId), f8Set(kId)};
        for (; i + 32 <= w; i += 32)
            for (int k = 0; k < 4; ++k) {
                const F8 v = f8Load(row + i + 8 * k);
                a[k] = kMin ? f8MinR(v, a[k]) : f8MaxR(v, a[k]);
            }
        for (; i + 8 <= w; i += 8) {
            const F8 v = f8Load(row + i);
            a[0] = kMin ? f8MinR(v, a[0]) : f8MaxR(v, a[0]);
        }
        const F8 m = kMin ? f8MinR(f8MinR(a[0], a[1]), f8MinR(a[2], a[3]))
                          : f8MaxR(f8MaxR(a[0], a[1]), f8MaxR(a[2], a[3]));
        const __m256 c = _mm256_set1_ps(cur);
        any = _mm256_movemask_ps(_mm256_cmp_ps(m.v, c, kMin ? _CMP_LT_OQ : _CMP_GT_OQ)) != 0;
    }
#endif
    for (; i < w && !any; ++i)
        any = better<kMin>(ownLd<float>(row + i), cur);
    return any;
}

// One float channel. The minimum walks as ownIndxWalk does from the
// identity. The maximum starts at the first pixel (the identity when that
// is NaN), a row counts when its maximum is strictly greater, and the value
// reported is the pixel at the reported position.
template <bool kMin>
void ownIndx32fC1(const float* src, int64_t step, int64_t w, int64_t h, float* val, int32_t* col, int32_t* rowOut)
{
    const float first = ownLd<float>(src);
    const bool open = kMin || first != first;
    float cur = open ? identity<float, kMin>() : first;
    int64_t row = 0;
    bool moved = false;
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        if (!ownRowBeats32f<kMin>(p, w, cur))
            continue;
        float ext;
        ownRowExtreme<float, 1, kMin>(p, w, &ext);
        if (better<kMin>(ext, cur)) {
            cur = ext;
            row = y;
            moved = true;
        }
    }
    if (open && !moved) {
        ownIdentityOrNaN<kMin, 1>(src, step, w, h, 0, val, col, rowOut);
        return;
    }
    const float* p = ownRowAt(src, step, row);
    if (kMin) {
        const int64_t x = ownFindValue<float, 1>(p, w, cur);
        *val = cur;
        *col = int32_t(x < 0 ? 0 : x);
    } else {
        const int64_t x = moved ? ownFindValue<float, 1>(p, w, cur) : 0;
        *val = ownLd<float>(p + x);
        *col = int32_t(x);
    }
    *rowOut = int32_t(row);
}

template <class T, int S, int R, bool kMin>
StatusCode ownIndx(const T* src, int32_t step, RoiSize roi, T* val, int32_t* col, int32_t* row)
{
    if (!src || !val || !col || !row)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if constexpr (std::is_same_v<T, float> && S == 1)
        ownIndx32fC1<kMin>(src, step, roi.width, roi.height, val, col, row);
    else
        ownIndxWalk<T, S, R, kMin>(src, step, roi.width, roi.height, val, col, row);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliMinIndx_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint8_t, 1, 1, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint8_t, 3, 3, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint8_t, 4, 4, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint8_t, 4, 3, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint16_t, 1, 1, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint16_t, 3, 3, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint16_t, 4, 4, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint16_t, 4, 3, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<int16_t, 1, 1, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<int16_t, 3, 3, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<int16_t, 4, 4, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<int16_t, 4, 3, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<float, 1, 1, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<float, 3, 3, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<float, 4, 4, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMinIndx_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<float, 4, 3, true>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint8_t, 1, 1, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint8_t, 3, 3, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint8_t, 4, 4, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint8_t, 4, 3, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint16_t, 1, 1, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint16_t, 3, 3, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint16_t, 4, 4, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<uint16_t, 4, 3, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<int16_t, 1, 1, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<int16_t, 3, 3, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<int16_t, 4, 4, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<int16_t, 4, 3, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<float, 1, 1, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<float, 3, 3, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<float, 4, 4, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

ZYLIMAGE_API StatusCode zyliMaxIndx_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax, int32_t* pIndexX, int32_t* pIndexY)
{
    return ownIndx<float, 4, 3, false>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY);
}

} // extern "C"
