// Comparison of an image with a constant or with a second image into a
// one-channel 8u mask: 0xFF where every compared channel of the pixel stands
// in the relation, 0x00 elsewhere. One block routine serves every type,
// layout and relation: 32 pixels a block, the element results narrowed to
// bytes in element order, then combined per pixel (C3: the three bytes of
// each pixel ANDed and gathered; C4 and AC4: one 32-bit lane a pixel, AC4
// without its alpha byte).
//
// The second operand of a block is either the second image or a pattern of
// 32 x channels elements holding the constants in channel order, so a block
// compares against either the same way. A row's last 1-31 pixels go through
// stack copies of exactly their elements; nothing past a row is read and
// only width mask bytes a row are written.
#pragma once

#include "image/frame/roi.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

// The relation of a channel (left: the pixel or the first source, right: the
// constant or the second source). Float GE and GT are "not less than" and
// "not less than or equal" (a NaN satisfies them); the two-image forms reach
// greater relations only by exchanging the sources, so there every relation
// fails on a NaN. Eps: |left - right| <= tolerance.
enum class CmpRel { LT, LE, EQ, GE, GT, Eps };

struct CmpArgs {
    float eps = 0.0f;
};

// The family's argument checks: pointers, then steps below 1, then sizes
// below 1.
inline StatusCode ownCheckCompare(std::initializer_list<const void*> ptrs, std::initializer_list<int64_t> steps,
                                  RoiSize roi)
{
    for (const void* p : ptrs)
        if (!p)
            return StatusNullPointer;
    for (int64_t s : steps)
        if (s < 1)
            return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// One channel, as a scalar.
template <CmpRel R, class T>
inline bool ownCmpOne(T a, T b, float eps)
{
    if constexpr (R == CmpRel::LT)
        return a < b;
    else if constexpr (R == CmpRel::LE)
        return a <= b;
    else if constexpr (R == CmpRel::EQ)
        return a == b;
    else if constexpr (R == CmpRel::GE)
        return !(a < b);
    else if constexpr (R == CmpRel::GT)
        return !(a <= b);
    else
        return std::fabs(float(a) - float(b)) <= eps;
}

#if defined(__AVX2__)

// 32 elements of a against 32 of b: 32 result bytes in element order.
template <CmpRel R, class T>
struct CmpElems;

template <CmpRel R>
struct CmpElems<R, uint8_t> {
    static __m256i run(const uint8_t* a, const uint8_t* b, const CmpArgs&)
    {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b));
        const __m256i ones = _mm256_set1_epi8(-1);
        if constexpr (R == CmpRel::EQ)
            return _mm256_cmpeq_epi8(x, y);
        else if constexpr (R == CmpRel::LE)
            return _mm256_cmpeq_epi8(_mm256_min_epu8(x, y), x);
        else if constexpr (R == CmpRel::GE)
            return _mm256_cmpeq_epi8(_mm256_max_epu8(x, y), x);
        else if constexpr (R == CmpRel::LT)
            return _mm256_xor_si256(_mm256_cmpeq_epi8(_mm256_max_epu8(x, y), x), ones);
        else
            return _mm256_xor_si256(_mm256_cmpeq_epi8(_mm256_min_epu8(x, y), x), ones);
    }
};

template <CmpRel R, class T>
inline __m256i ownCmp16(__m256i x, __m256i y)
{
    const __m256i ones = _mm256_set1_epi8(-1);
    if constexpr (R == CmpRel::EQ)
        return _mm256_cmpeq_epi16(x, y);
    else if constexpr (std::is_same_v<T, int16_t>) {
        if constexpr (R == CmpRel::LT)
            return _mm256_cmpgt_epi16(y, x);
        else if constexpr (R == CmpRel::GT)
            return _mm256_cmpgt_epi16(x, y);
        else if constexpr (R == CmpRel::LE)
            return _mm256_xor_si256(_mm256_cmpgt_epi16(x, y), ones);
        else
            return _mm256_xor_si256(_mm256_cmpgt_epi16(y, x), ones);
    } else {
        if constexpr (R == CmpRel::LE)
            return _mm256_cmpeq_epi16(_mm256_min_epu16(x, y), x);
        else if constexpr (R == CmpRel::GE)
            return _mm256_cmpeq_epi16(_mm256_max_epu16(x, y), x);
        else if constexpr (R == CmpRel::LT)
            return _mm256_xor_si256(_mm256_cmpeq_epi16(_mm256_max_epu16(x, y), x), ones);
        else
            return _mm256_xor_si256(_mm256_cmpeq_epi16(_mm256_min_epu16(x, y), x), ones);
    }
}

template <CmpRel R, class T>
    requires(sizeof(T) == 2)
struct CmpElems<R, T> {
    static __m256i run(const T* a, const T* b, const CmpArgs&)
    {
        const __m256i* pa = reinterpret_cast<const __m256i*>(a);
        const __m256i* pb = reinterpret_cast<const __m256i*>(b);
        const __m256i m0 = ownCmp16<R, T>(_mm256_loadu_si256(pa), _mm256_loadu_si256(pb));
        const __m256i m1 = ownCmp16<R, T>(_mm256_loadu_si256(pa + 1), _mm256_loadu_si256(pb + 1));
        return _mm256_permute4x64_epi64(_mm256_packs_epi16(m0, m1), 0xD8);
    }
};

// Four vectors of 32-bit lane results (elements or pixels 0-7, 8-15, 16-23,
// 24-31) narrowed to 32 bytes in order.
inline __m256i ownNarrow32x4(__m256i r0, __m256i r1, __m256i r2, __m256i r3)
{
    const __m256i p = _mm256_packs_epi16(_mm256_packs_epi32(r0, r1), _mm256_packs_epi32(r2, r3));
    return _mm256_permutevar8x32_epi32(p, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

template <CmpRel R>
inline __m256i ownCmpPs(__m256 x, __m256 y, __m256 eps)
{
    if constexpr (R == CmpRel::LT)
        return _mm256_castps_si256(_mm256_cmp_ps(x, y, _CMP_LT_OS));
    else if constexpr (R == CmpRel::LE)
        return _mm256_castps_si256(_mm256_cmp_ps(x, y, _CMP_LE_OS));
    else if constexpr (R == CmpRel::EQ)
        return _mm256_castps_si256(_mm256_cmp_ps(x, y, _CMP_EQ_OQ));
    else if constexpr (R == CmpRel::GE)
        return _mm256_castps_si256(_mm256_cmp_ps(x, y, _CMP_NLT_US));
    else if constexpr (R == CmpRel::GT)
        return _mm256_castps_si256(_mm256_cmp_ps(x, y, _CMP_NLE_US));
    else {
        const __m256 mag = _mm256_and_ps(_mm256_sub_ps(x, y), _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF)));
        return _mm256_castps_si256(_mm256_cmp_ps(mag, eps, _CMP_LE_OQ));
    }
}

template <CmpRel R>
struct CmpElems<R, float> {
    static __m256i run(const float* a, const float* b, const CmpArgs& c)
    {
        const __m256 eps = _mm256_set1_ps(c.eps);
        __m256i r[4];
        for (int i = 0; i < 4; ++i)
            r[i] = ownCmpPs<R>(_mm256_loadu_ps(a + 8 * i), _mm256_loadu_ps(b + 8 * i), eps);
        return ownNarrow32x4(r[0], r[1], r[2], r[3]);
    }
};

// 32-element units a block of 32 pixels.
template <Layout L>
inline constexpr int kCmpUnits = L == Layout::C1 ? 1 : L == Layout::C3 ? 3 : 4;

// One block of 32 pixels: a and b point at its first elements (b at the
// pattern for a constant, which serves every block).
template <CmpRel R, class T, Layout L>
inline __m256i ownCmpBlock(const T* a, const T* b, const CmpArgs& c)
{
    if constexpr (L == Layout::C1) {
        return CmpElems<R, T>::run(a, b, c);
    } else if constexpr (L == Layout::C3) {
        const __m256i u0 = CmpElems<R, T>::run(a, b, c);
        const __m256i u1 = CmpElems<R, T>::run(a + 32, b + 32, c);
        const __m256i u2 = CmpElems<R, T>::run(a + 64, b + 64, c);
        // Bytes 0-47 (pixels 0-15) in the low lanes, 48-95 in the high ones.
        const __m256i x0 = _mm256_permute2x128_si256(u0, u1, 0x30);
        const __m256i x1 = _mm256_permute2x128_si256(u0, u2, 0x21);
        const __m256i x2 = _mm256_permute2x128_si256(u1, u2, 0x30);
        // Byte 3p of the stream ANDed with bytes 3p + 1 and 3p + 2.
        const __m256i t0 = _mm256_and_si256(
            x0, _mm256_and_si256(_mm256_alignr_epi8(x1, x0, 1), _mm256_alignr_epi8(x1, x0, 2)));
        const __m256i t1 = _mm256_and_si256(
            x1, _mm256_and_si256(_mm256_alignr_epi8(x2, x1, 1), _mm256_alignr_epi8(x2, x1, 2)));
        const __m256i t2 =
            _mm256_and_si256(x2, _mm256_and_si256(_mm256_srli_si256(x2, 1), _mm256_srli_si256(x2, 2)));
        const __m256i s0 = _mm256_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 3, 6, 9,
                                            12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m256i s1 = _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1,
                                            -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1);
        const __m256i s2 = _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13, -1, -1, -1,
                                            -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13);
        return _mm256_or_si256(_mm256_or_si256(_mm256_shuffle_epi8(t0, s0), _mm256_shuffle_epi8(t1, s1)),
                               _mm256_shuffle_epi8(t2, s2));
    } else {
        const __m256i want = L == Layout::AC4 ? _mm256_set1_epi32(0x00FFFFFF) : _mm256_set1_epi32(-1);
        __m256i r[4];
        for (int i = 0; i < 4; ++i)
            r[i] = _mm256_cmpeq_epi32(_mm256_and_si256(CmpElems<R, T>::run(a + 32 * i, b + 32 * i, c), want), want);
        return ownNarrow32x4(r[0], r[1], r[2], r[3]);
    }
}

// One row of n pixels. Pair: b is the second source's row, else the pattern.
template <CmpRel R, class T, Layout L, bool Pair, bool Stream>
inline void ownCmpRow(const T* a, const T* b, uint8_t* m, int64_t n, const CmpArgs& c)
{
    constexpr int64_t k = kStored<L>;
    int64_t x = 0;
    for (; x + 32 <= n; x += 32) {
        const __m256i r = ownCmpBlock<R, T, L>(a + x * k, Pair ? b + x * k : b, c);
        if constexpr (Stream) {
            // The row starts on 16 bytes and blocks are 32 bytes long.
            _mm_stream_si128(reinterpret_cast<__m128i*>(m + x), _mm256_castsi256_si128(r));
            _mm_stream_si128(reinterpret_cast<__m128i*>(m + x + 16), _mm256_extracti128_si256(r, 1));
        } else {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(m + x), r);
        }
    }
    if (x < n) {
        const int64_t rest = n - x;
        alignas(32) T ta[32 * k] = {};
        alignas(32) T tb[32 * k] = {};
        alignas(32) uint8_t tm[32];
        std::memcpy(ta, a + x * k, size_t(rest * k) * sizeof(T));
        if constexpr (Pair)
            std::memcpy(tb, b + x * k, size_t(rest * k) * sizeof(T));
        _mm256_store_si256(reinterpret_cast<__m256i*>(tm), ownCmpBlock<R, T, L>(ta, Pair ? tb : b, c));
        std::memcpy(m + x, tm, size_t(rest));
    }
}

#else

template <CmpRel R, class T, Layout L, bool Pair, bool Stream>
inline void ownCmpRow(const T* a, const T* b, uint8_t* m, int64_t n, const CmpArgs& c)
{
    constexpr int k = kStored<L>;
    for (int64_t x = 0; x < n; ++x) {
        bool pass = true;
        for (int ch = 0; ch < kComputed<L>; ++ch)
            pass = pass && ownCmpOne<R>(a[x * k + ch], Pair ? b[x * k + ch] : b[ch], c.eps);
        m[x] = pass ? 0xFF : 0x00;
    }
}

#endif

// Which kernels write their 16-byte block results past the caches on large
// aligned regions.
enum class CmpForm { Const, Pair, Eps };

template <CmpForm F, class T, Layout L>
inline constexpr bool kCmpStreams =
    F == CmpForm::Eps ||
    (F == CmpForm::Const && (std::is_same_v<T, int16_t> || (L != Layout::C1 && !std::is_same_v<T, uint16_t>))) ||
    (F == CmpForm::Pair && L != Layout::C1 &&
     (std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> || (std::is_same_v<T, float> && L == Layout::AC4)));

// The whole region. b and sb: the second source (Pair) or the pattern and a
// step of 0, which serves every row.
// Streaming needs every pointer and step on 16 bytes and more than 1 MiB of
// summed steps times height; rows that follow one another without gaps are
// one long row otherwise.
template <CmpRel R, class T, Layout L, bool Pair, bool MayStream>
void ownCmpRegion(const T* a, int64_t sa, const T* b, int64_t sb, uint8_t* m, int64_t sm, RoiSize size,
                  const CmpArgs& c)
{
    const Img<const T> ia = ownImg(a, sa);
    const Img<const T> ib = ownImg(b, sb);
    const Img<uint8_t> im = ownImg(m, sm);
    int64_t width = size.width, height = size.height;
    bool stream = false;
    if constexpr (MayStream) {
        uintptr_t bits = reinterpret_cast<uintptr_t>(a) | reinterpret_cast<uintptr_t>(m) | uintptr_t(sa) |
                         uintptr_t(sm);
        uint64_t total = uint64_t(sa) + uint64_t(sm);
        if constexpr (Pair) {
            bits |= reinterpret_cast<uintptr_t>(b) | uintptr_t(sb);
            total += uint64_t(sb);
        }
        stream = (bits & 15) == 0 && total * uint64_t(height) > 0x100000;
    }
    if (stream) {
        ownWalkRows(
            height,
            [&](const T* ra, const T* rb, uint8_t* rm) { ownCmpRow<R, T, L, Pair, true>(ra, rb, rm, width, c); }, ia,
            ib, im);
        _mm_sfence();
        return;
    }
    const int64_t rowBytes = width * kStored<L> * int64_t(sizeof(T));
    if (height > 1 && sa == rowBytes && (!Pair || sb == rowBytes) && sm == width) {
        width *= height;
        height = 1;
    }
    ownWalkRows(
        height, [&](const T* ra, const T* rb, uint8_t* rm) { ownCmpRow<R, T, L, Pair, false>(ra, rb, rm, width, c); },
        ia, ib, im);
}

// The constants of one pixel laid out for 32 pixels (the alpha slot of AC4
// is 0 and never counts).
template <class T, Layout L>
struct CmpPattern {
    alignas(32) T v[32 * kStored<L>];
    explicit CmpPattern(const T* value)
    {
        constexpr int k = kStored<L>;
        for (int i = 0; i < 32 * k; ++i)
            v[i] = i % k < kComputed<L> ? value[i % k] : T(0);
    }
};

// Comparison with a constant by relation code (0 LT ... 4 GT); any other code
// writes nothing.
template <CmpForm F, class T, Layout L>
void ownCmpConstByCode(const T* src, int64_t srcStep, const T* value, uint8_t* m, int64_t sm, RoiSize roi,
                       uint32_t code, const CmpArgs& c = CmpArgs())
{
    if (code > 4)
        return;
    const CmpPattern<T, L> p(value);
    constexpr bool s = kCmpStreams<F, T, L>;
    switch (code) {
    case 0:
        return ownCmpRegion<CmpRel::LT, T, L, false, s>(src, srcStep, p.v, 0, m, sm, roi, c);
    case 1:
        return ownCmpRegion<CmpRel::LE, T, L, false, s>(src, srcStep, p.v, 0, m, sm, roi, c);
    case 2:
        return ownCmpRegion<CmpRel::EQ, T, L, false, s>(src, srcStep, p.v, 0, m, sm, roi, c);
    case 3:
        return ownCmpRegion<CmpRel::GE, T, L, false, s>(src, srcStep, p.v, 0, m, sm, roi, c);
    case 4:
        return ownCmpRegion<CmpRel::GT, T, L, false, s>(src, srcStep, p.v, 0, m, sm, roi, c);
    default:
        return;
    }
}
