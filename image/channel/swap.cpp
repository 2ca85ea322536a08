// Channel swapping: destination channel k of every pixel = source channel
// order[k]. Values are bit patterns, so one body serves each element size
// (16s on the 16u code, 32f on the 32s code). AC4 forms write channels 0-2
// and keep the destination's alpha; the forms between three and four
// channels take a fill value (entry 3) or keep the destination's channel
// (entries of 4 and more) on the four-channel side.
//
// The kernels build their byte shuffles from the order once per call and
// move 32 bytes a step: four-channel pixels never straddle a 16-byte lane,
// so one in-lane shuffle serves them; three-channel rows are read through
// two windows shifted by two elements either way, which together hold every
// byte a lane needs. Blocks load everything before they store, so the same
// kernels run in place. Steps are used as given (any nonzero value).
#include "zylimage.h"

#include "image/frame/roi.h"
#include "image/frame/tile_l.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace {

using Byte = unsigned char;

inline const Byte* bytes(const void* p)
{
    return static_cast<const Byte*>(p);
}
inline Byte* bytes(void* p)
{
    return static_cast<Byte*>(p);
}

// ---- checks ------------------------------------------------------------------

// Every entry names a source channel below `limit` (compared as unsigned).
inline bool orderInRange(const int32_t* order, int n, uint32_t limit)
{
    for (int k = 0; k < n; ++k)
        if (uint32_t(order[k]) >= limit)
            return false;
    return true;
}

inline bool badSize(RoiSize r)
{
    return r.width < 1 || r.height < 1;
}

// Pointers, zero steps, sizes, the order pointer, the entries: the order of
// most forms.
inline StatusCode checkUsual(const void* s, int32_t ss, const void* d, int32_t ds, RoiSize r, const int32_t* order,
                             int n, uint32_t limit)
{
    if (!s || !d)
        return StatusNullPointer;
    if (ss == 0 || ds == 0)
        return StatusBadStep;
    if (badSize(r))
        return StatusBadSize;
    if (!order)
        return StatusNullPointer;
    if (!orderInRange(order, n, limit))
        return StatusBadChannelOrder;
    return StatusOk;
}

// Every pointer, then sizes, then zero steps, then the entries.
inline StatusCode checkPointersFirst(const void* s, int32_t ss, const void* d, int32_t ds, RoiSize r,
                                     const int32_t* order)
{
    if (!s || !d || !order)
        return StatusNullPointer;
    if (badSize(r))
        return StatusBadSize;
    if (ss == 0 || ds == 0)
        return StatusBadStep;
    return StatusOk;
}

// ---- kernels -------------------------------------------------------------------

inline __m256i loadu(const Byte* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
inline void storeu(Byte* p, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
inline __m256i loadMask(const int8_t* m)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(m));
}
template <bool NT>
inline void store(Byte* p, __m256i v)
{
    if constexpr (NT)
        _mm256_stream_si256(reinterpret_cast<__m256i*>(p), v);
    else
        storeu(p, v);
}

// Pixels of P bytes to move singly (at least `least`) before d + j * P is
// on a 32-byte boundary; n when no count gets there within the row.
inline int64_t alignedStart(const Byte* d, int64_t P, int64_t n, int64_t least = 0)
{
    for (int64_t j = least; j < n && j < least + 32; ++j)
        if ((reinterpret_cast<uintptr_t>(d) + uintptr_t(j * P)) % 32 == 0)
            return j;
    return n;
}

// Channels `in` to `out` of E-byte elements; entry order[k] of destination
// channel k: a source channel (below `in`), 3 the fill value, 4 and more
// the destination's own (only when in is 3 and out is 4).
template <int E, int In, int Out, bool Alpha>
struct Pixel {
    static constexpr int inBytes = In * E, outBytes = (Alpha ? 3 : Out) * E;

    static void move(const Byte* s, Byte* d, const int32_t* order, const Byte* fill)
    {
        Byte t[4 * E];
        std::memcpy(t, s, size_t(In * E)); // the whole source pixel first: d may be s
        for (int k = 0; k < (Alpha ? 3 : Out); ++k) {
            const int32_t e = order[k];
            if (e < In)
                std::memcpy(d + k * E, t + e * E, E);
            else if (e == 3)
                std::memcpy(d + k * E, fill, E);
        }
    }
};

// Four-channel pixels (C4, AC4, and the 4-to-3 and 3-to-4 forms): one
// in-lane shuffle per 32 destination bytes.
template <int E>
struct Lanes4 {
    alignas(32) int8_t shuf[32];
    static constexpr int perLane = 16 / (4 * E);

    // The source pixel of lane pixel p starts at p * srcPixelBytes.
    void build(const int32_t* order, int channels, int srcPixelBytes)
    {
        for (int L = 0; L < 2; ++L)
            for (int p = 0; p < perLane; ++p)
                for (int k = 0; k < 4; ++k)
                    for (int b = 0; b < E; ++b) {
                        const int o = 16 * L + (4 * p + k) * E + b;
                        const int32_t e = k < channels ? order[k] : 4;
                        shuf[o] = e <= 3 && (srcPixelBytes == 4 * E || e <= 2)
                                      ? int8_t(p * srcPixelBytes + e * E + b)
                                      : int8_t(-128);
                    }
    }
};

// C4, AC4 (and their in-place forms): n pixels of a row.
template <int E, bool Alpha, bool NT = false>
void swapRow4(const Byte* s, Byte* d, int64_t n, const int32_t* order)
{
    constexpr int P = 4 * E;
    int64_t j = 0;
#if defined(__AVX2__)
    if constexpr (NT) {
        j = alignedStart(d, P, n);
        for (int64_t i = 0; i < j; ++i)
            Pixel<E, 4, 4, Alpha>::move(s + i * P, d + i * P, order, nullptr);
    }
    Lanes4<E> m;
    m.build(order, Alpha ? 3 : 4, P);
    const __m256i shuf = loadMask(m.shuf);
    __m256i alpha = _mm256_setzero_si256();
    if constexpr (Alpha) {
        alignas(32) int8_t a[32];
        for (int i = 0; i < 32; ++i)
            a[i] = int8_t((i % P) >= 3 * E ? -1 : 0);
        alpha = loadMask(a);
    }
    constexpr int64_t k = 32 / P;
    for (; j + 2 * k <= n; j += 2 * k) {
        const __m256i x0 = _mm256_shuffle_epi8(loadu(s + j * P), shuf);
        const __m256i x1 = _mm256_shuffle_epi8(loadu(s + (j + k) * P), shuf);
        if constexpr (Alpha) {
            storeu(d + j * P, _mm256_blendv_epi8(x0, loadu(d + j * P), alpha));
            storeu(d + (j + k) * P, _mm256_blendv_epi8(x1, loadu(d + (j + k) * P), alpha));
        } else {
            store<NT>(d + j * P, x0);
            store<NT>(d + (j + k) * P, x1);
        }
    }
    for (; j + k <= n; j += k) {
        const __m256i x = _mm256_shuffle_epi8(loadu(s + j * P), shuf);
        if constexpr (Alpha)
            storeu(d + j * P, _mm256_blendv_epi8(x, loadu(d + j * P), alpha));
        else
            store<NT>(d + j * P, x);
    }
#endif
    for (; j < n; ++j)
        Pixel<E, 4, 4, Alpha>::move(s + j * P, d + j * P, order, nullptr);
}

// C3 (and in place): 96 bytes a step through the windows 2E before and 2E
// after each 32-byte piece; the first pixel and the end of the row move
// pixel by pixel, so that no window leaves the row.
template <int E>
struct Windows3 {
    alignas(32) int8_t a[3][32], b[3][32];

    explicit Windows3(const int32_t* order)
    {
        constexpr int P = 3 * E;
        for (int m = 0; m < 3; ++m)
            for (int L = 0; L < 2; ++L)
                for (int i = 0; i < 16; ++i) {
                    const int t = 32 * m + 16 * L + i;
                    const int src = t / P * P + order[t % P / E] * E + t % E;
                    const int lane = 32 * m + 16 * L;
                    const int fromA = src - (lane - 2 * E), fromB = src - (lane + 2 * E);
                    const bool inA = fromA >= 0 && fromA < 16;
                    a[m][16 * L + i] = inA ? int8_t(fromA) : int8_t(-128);
                    b[m][16 * L + i] = inA ? int8_t(-128) : int8_t(fromB);
                }
    }
};

template <int E, bool NT = false>
void swapRow3(const Byte* s, Byte* d, int64_t n, const int32_t* order)
{
    constexpr int P = 3 * E;
    int64_t j = 0;
#if defined(__AVX2__)
    const int64_t bytesInRow = n * P;
    // At least the first pixel singly (the first window starts 2E before
    // the block); streaming, more until the stores are aligned.
    const int64_t first = NT ? alignedStart(d, P, n, 1) : 1;
    if (bytesInRow >= (first + 1) * P + 96 + 4 * E) {
        Windows3<E> w(order);
        const __m256i a0 = loadMask(w.a[0]), a1 = loadMask(w.a[1]), a2 = loadMask(w.a[2]);
        const __m256i b0 = loadMask(w.b[0]), b1 = loadMask(w.b[1]), b2 = loadMask(w.b[2]);
        for (int64_t i = 0; i < first; ++i)
            Pixel<E, 3, 3, false>::move(s + i * P, d + i * P, order, nullptr);
        int64_t q = first * P;
        for (; q + 96 + 2 * E <= bytesInRow; q += 96) {
            const Byte* sp = s + q;
            const __m256i x0 = loadu(sp - 2 * E), y0 = loadu(sp + 2 * E);
            const __m256i x1 = loadu(sp + 32 - 2 * E), y1 = loadu(sp + 32 + 2 * E);
            const __m256i x2 = loadu(sp + 64 - 2 * E), y2 = loadu(sp + 64 + 2 * E);
            const __m256i r0 = _mm256_or_si256(_mm256_shuffle_epi8(x0, a0), _mm256_shuffle_epi8(y0, b0));
            const __m256i r1 = _mm256_or_si256(_mm256_shuffle_epi8(x1, a1), _mm256_shuffle_epi8(y1, b1));
            const __m256i r2 = _mm256_or_si256(_mm256_shuffle_epi8(x2, a2), _mm256_shuffle_epi8(y2, b2));
            store<NT>(d + q, r0);
            store<NT>(d + q + 32, r1);
            store<NT>(d + q + 64, r2);
        }
        j = q / P;
    }
#endif
    for (; j < n; ++j)
        Pixel<E, 3, 3, false>::move(s + j * P, d + j * P, order, nullptr);
}

// 3 to 4 channels: 24 source bytes (two lanes of 12) into 32.
template <int E, bool Keep, bool NT = false>
void swapRow34(const Byte* s, Byte* d, int64_t n, const int32_t* order, const Byte* fill)
{
    constexpr int PS = 3 * E, PD = 4 * E;
    int64_t j = 0;
#if defined(__AVX2__)
    constexpr int64_t k = 32 / PD;
    if constexpr (NT) {
        j = alignedStart(d, PD, n);
        for (int64_t i = 0; i < j; ++i)
            Pixel<E, 3, 4, false>::move(s + i * PS, d + i * PD, order, fill);
    }
    if (n > j + k) {
        Lanes4<E> m;
        m.build(order, 4, PS);
        alignas(32) int8_t fillMask[32], keepMask[32];
        alignas(32) Byte fillBytes[32];
        for (int i = 0; i < 32; ++i) {
            const int32_t e = order[i % PD / E];
            fillMask[i] = e == 3 ? -1 : 0;
            keepMask[i] = e >= 4 ? -1 : 0;
            fillBytes[i] = fill[i % E];
        }
        const __m256i shuf = loadMask(m.shuf), fm = loadMask(fillMask), km = loadMask(keepMask);
        const __m256i fv = loadu(fillBytes);
        const __m256i spread = _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6);
        // A block reads 32 source bytes for its 24: it stops while the row
        // still holds them.
        for (; (j + k) * PS + 8 <= n * PS; j += k) {
            const __m256i x = _mm256_permutevar8x32_epi32(loadu(s + j * PS), spread);
            __m256i r = _mm256_blendv_epi8(_mm256_shuffle_epi8(x, shuf), fv, fm);
            if constexpr (Keep)
                r = _mm256_blendv_epi8(r, loadu(d + j * PD), km);
            store<NT>(d + j * PD, r);
        }
    }
#endif
    for (; j < n; ++j)
        Pixel<E, 3, 4, false>::move(s + j * PS, d + j * PD, order, fill);
}

// 4 to 3 channels: 32 source bytes into 24, four such blocks joined into
// three whole 32-byte stores.
template <int E, bool NT = false>
void swapRow43(const Byte* s, Byte* d, int64_t n, const int32_t* order)
{
    constexpr int PS = 4 * E, PD = 3 * E;
    int64_t j = 0;
#if defined(__AVX2__)
    constexpr int64_t k = 32 / PS;
    if constexpr (NT) {
        j = alignedStart(d, PD, n);
        for (int64_t i = 0; i < j; ++i)
            Pixel<E, 4, 3, false>::move(s + i * PS, d + i * PD, order, nullptr);
    }
    alignas(32) int8_t shuf[32];
    for (int L = 0; L < 2; ++L)
        for (int i = 0; i < 16; ++i) {
            const int p = i / PD, c = i % PD / E, b = i % E;
            shuf[16 * L + i] = i < 12 ? int8_t(p * PS + order[c] * E + b) : int8_t(-128);
        }
    const __m256i m = loadMask(shuf);
    const __m256i pack = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
    // Each block's 24 bytes are dwords 0-5 of r; the three stores take
    // r0 0-5 with r1 0-1, r1 2-5 with r2 0-3, and r2 4-5 with r3 0-5.
    auto block = [&](int64_t at) { return _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(loadu(s + at * PS), m), pack); };
    const __m256i i1 = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 0, 1), i1b = _mm256_setr_epi32(2, 3, 4, 5, 0, 0, 0, 0);
    const __m256i i2 = _mm256_setr_epi32(0, 0, 0, 0, 0, 1, 2, 3), i2b = _mm256_setr_epi32(4, 5, 0, 0, 0, 0, 0, 0);
    const __m256i i3 = _mm256_setr_epi32(0, 0, 0, 1, 2, 3, 4, 5);
    for (; j + 4 * k <= n; j += 4 * k) {
        const __m256i r0 = block(j), r1 = block(j + k), r2 = block(j + 2 * k), r3 = block(j + 3 * k);
        const __m256i o0 = _mm256_blend_epi32(r0, _mm256_permutevar8x32_epi32(r1, i1), 0xC0);
        const __m256i o1 =
            _mm256_blend_epi32(_mm256_permutevar8x32_epi32(r1, i1b), _mm256_permutevar8x32_epi32(r2, i2), 0xF0);
        const __m256i o2 =
            _mm256_blend_epi32(_mm256_permutevar8x32_epi32(r2, i2b), _mm256_permutevar8x32_epi32(r3, i3), 0xFC);
        Byte* o = d + j * PD;
        store<NT>(o, o0);
        store<NT>(o + 32, o1);
        store<NT>(o + 64, o2);
    }
    for (; j + k <= n; j += k) {
        const __m256i r = block(j);
        Byte* o = d + j * PD;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm256_castsi256_si128(r));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o + 16), _mm256_extracti128_si256(r, 1));
    }
#endif
    for (; j < n; ++j)
        Pixel<E, 4, 3, false>::move(s + j * PS, d + j * PD, order, nullptr);
}

// Rows that follow one another with both steps equal to the row's bytes
// are one long row.
template <class F>
void eachRow(const void* s, int64_t ss, void* d, int64_t ds, RoiSize roi, int64_t srcPixel, int64_t dstPixel, F f)
{
    Roi64 r = ownRoi(roi);
    if (srcPixel == dstPixel)
        r = ownJoinRows(r, srcPixel, {ss, ds});
    for (int64_t y = 0; y < r.height; ++y)
        f(bytes(s) + y * ss, bytes(d) + y * ds, r.width);
}

// Large images out of place go to the destination with streaming stores
// (the same pixels): source and destination together large against the
// caches of these machines, and rows on which the stores can be aligned.
inline constexpr int64_t kStreamBytes = int64_t(20) << 20;

inline bool streaming(const void* s, const void* d, int32_t ds, RoiSize roi, int64_t srcPixel, int64_t dstPixel)
{
#if defined(__AVX2__)
    int64_t g = 1;
    while (g < 32 && dstPixel % (2 * g) == 0)
        g *= 2;
    return s != d && reinterpret_cast<uintptr_t>(d) % uintptr_t(g) == 0 && ds % g == 0 &&
           (srcPixel + dstPixel) * roi.width * roi.height >= kStreamBytes;
#else
    (void)s, (void)d, (void)ds, (void)roi, (void)srcPixel, (void)dstPixel;
    return false;
#endif
}

inline void fence(bool streamed)
{
#if defined(__AVX2__)
    if (streamed)
        _mm_sfence();
#else
    (void)streamed;
#endif
}

// ---- the forms ---------------------------------------------------------------

template <int E>
StatusCode swapC3(const void* s, int32_t ss, void* d, int32_t ds, RoiSize roi, const int32_t* order)
{
    if (const StatusCode st = checkUsual(s, ss, d, ds, roi, order, 3, 3))
        return st;
    const bool nt = streaming(s, d, ds, roi, 3 * E, 3 * E);
    eachRow(s, ss, d, ds, roi, 3 * E, 3 * E, [&](const Byte* sr, Byte* dr, int64_t n) {
        if (nt)
            swapRow3<E, true>(sr, dr, n, order);
        else
            swapRow3<E>(sr, dr, n, order);
    });
    fence(nt);
    return StatusOk;
}

template <int E, bool Alpha>
StatusCode swapC4(const void* s, int32_t ss, void* d, int32_t ds, RoiSize roi, const int32_t* order)
{
    if (const StatusCode st = checkUsual(s, ss, d, ds, roi, order, Alpha ? 3 : 4, Alpha ? 3 : 4))
        return st;
    const bool nt = !Alpha && streaming(s, d, ds, roi, 4 * E, 4 * E);
    eachRow(s, ss, d, ds, roi, 4 * E, 4 * E, [&](const Byte* sr, Byte* dr, int64_t n) {
        if (nt)
            swapRow4<E, Alpha, true>(sr, dr, n, order);
        else
            swapRow4<E, Alpha>(sr, dr, n, order);
    });
    fence(nt);
    return StatusOk;
}

template <class T>
StatusCode swapC3C4(const T* s, int32_t ss, T* d, int32_t ds, RoiSize roi, const int32_t* order, T fill)
{
    constexpr int E = sizeof(T);
    if (const StatusCode st = checkPointersFirst(s, ss, d, ds, roi, order))
        return st;
    for (int k = 0; k < 4; ++k)
        if (order[k] < 0)
            return StatusBadChannelOrder;
    Byte f[E];
    std::memcpy(f, &fill, E);
    const bool keep = order[0] >= 4 || order[1] >= 4 || order[2] >= 4 || order[3] >= 4;
    const bool nt = !keep && streaming(s, d, ds, roi, 3 * E, 4 * E);
    eachRow(s, ss, d, ds, roi, 3 * E, 4 * E, [&](const Byte* sr, Byte* dr, int64_t n) {
        if (keep)
            swapRow34<E, true>(sr, dr, n, order, f);
        else if (nt)
            swapRow34<E, false, true>(sr, dr, n, order, f);
        else
            swapRow34<E, false>(sr, dr, n, order, f);
    });
    fence(nt);
    return StatusOk;
}

template <class T>
StatusCode swapC4C3(const T* s, int32_t ss, T* d, int32_t ds, RoiSize roi, const int32_t* order)
{
    constexpr int E = sizeof(T);
    if (const StatusCode st = checkPointersFirst(s, ss, d, ds, roi, order))
        return st;
    if (!orderInRange(order, 3, 4))
        return StatusBadChannelOrder;
    const bool nt = streaming(s, d, ds, roi, 4 * E, 3 * E);
    eachRow(s, ss, d, ds, roi, 4 * E, 3 * E, [&](const Byte* sr, Byte* dr, int64_t n) {
        if (nt)
            swapRow43<E, true>(sr, dr, n, order);
        else
            swapRow43<E>(sr, dr, n, order);
    });
    fence(nt);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    if (const StatusCode st = checkPointersFirst(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder))
        return st;
    if (!orderInRange(dstOrder, 3, 3))
        return StatusBadChannelOrder;
    // Equal pointers: in place on the destination's rows.
    const int32_t ss = pSrc == pDst ? dstStep : srcStep;
    eachRow(pSrc, ss, pDst, dstStep, roiSize, 3, 3,
            [&](const Byte* sr, Byte* dr, int64_t n) { swapRow3<1>(sr, dr, n, dstOrder); });
    return StatusOk;
}
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4])
{
    return swapC4<1, false>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC4<1, true>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    if (!pSrcDst)
        return StatusNullPointer;
    if (srcDstStep == 0)
        return StatusBadStep;
    if (badSize(roiSize))
        return StatusBadSize;
    if (!dstOrder)
        return StatusNullPointer;
    if (!orderInRange(dstOrder, 3, 3))
        return StatusBadChannelOrder;
    eachRow(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 3, 3,
            [&](const Byte* sr, Byte* dr, int64_t n) { swapRow3<1>(sr, dr, n, dstOrder); });
    return StatusOk;
}
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int32_t dstOrder[4])
{
    if (!pSrcDst || !dstOrder)
        return StatusNullPointer;
    if (srcDstStep == 0)
        return StatusBadStep;
    if (badSize(roiSize))
        return StatusBadSize;
    if (!orderInRange(dstOrder, 4, 4))
        return StatusBadChannelOrder;
    eachRow(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 4, 4,
            [&](const Byte* sr, Byte* dr, int64_t n) { swapRow4<1, false>(sr, dr, n, dstOrder); });
    return StatusOk;
}
ZYLIMAGE_API StatusCode zyliSwapChannels_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC3<2>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4])
{
    return swapC4<2, false>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC4<2, true>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC3<2>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4])
{
    return swapC4<2, false>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC4<2, true>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_32s_C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC3<4>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_32s_C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4])
{
    return swapC4<4, false>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_32s_AC4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC4<4, true>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC3<4>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4])
{
    return swapC4<4, false>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC4<4, true>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C3C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4], uint8_t val)
{
    return swapC3C4<uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder, val);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_16u_C3C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4], uint16_t val)
{
    return swapC3C4<uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder, val);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_16s_C3C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4], int16_t val)
{
    return swapC3C4<uint16_t>(reinterpret_cast<const uint16_t*>(pSrc), srcStep, reinterpret_cast<uint16_t*>(pDst), dstStep, roiSize, dstOrder, uint16_t(val));
}
ZYLIMAGE_API StatusCode zyliSwapChannels_32s_C3C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4], int32_t val)
{
    return swapC3C4<int32_t>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder, val);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_32f_C3C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[4], float val)
{
    int32_t bits;
    std::memcpy(&bits, &val, 4);
    return swapC3C4<int32_t>(reinterpret_cast<const int32_t*>(pSrc), srcStep, reinterpret_cast<int32_t*>(pDst), dstStep, roiSize, dstOrder, bits);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_8u_C4C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC4C3<uint8_t>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_16u_C4C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC4C3<uint16_t>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_16s_C4C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC4C3<uint16_t>(reinterpret_cast<const uint16_t*>(pSrc), srcStep, reinterpret_cast<uint16_t*>(pDst), dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_32s_C4C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC4C3<int32_t>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
ZYLIMAGE_API StatusCode zyliSwapChannels_32f_C4C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const int32_t dstOrder[3])
{
    return swapC4C3<int32_t>(reinterpret_cast<const int32_t*>(pSrc), srcStep, reinterpret_cast<int32_t*>(pDst), dstStep, roiSize, dstOrder);
}

} // extern "C"
