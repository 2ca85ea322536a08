// Moving subsampled YCbCr between layouts: every layout says where the luma
// of pixel (x, y) and the chroma of sample (i, j) of its own chroma grid
// live. A repack copies the luma of every pixel of the rounded region and
// gives each destination chroma sample the source sample that covers its
// first pixel: the even row or the left pair when the destination has fewer
// samples (decimation), the same sample repeated when it has more. Whole
// spans of 32 pixels move with byte shuffles in vector registers, making the
// same choices.
#pragma once

#include "image/frame/roi.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace cc {

// Interleaved 4:2:2: four bytes a pixel pair, kY0, kCb, kY1, kCr the byte
// positions of the pair's samples.
template <int kY0, int kCb, int kY1, int kCr>
struct C2 {
    static constexpr int kH = 2, kV = 1;
    uint8_t* p;
    int64_t step;
    uint8_t* row(int64_t y) const { return ownRowPtr(p, step, y); }
    uint8_t& luma(int64_t x, int64_t y) const { return row(y)[4 * (x >> 1) + ((x & 1) ? kY1 : kY0)]; }
    uint8_t& cb(int64_t i, int64_t j) const { return row(j)[4 * i + kCb]; }
    uint8_t& cr(int64_t i, int64_t j) const { return row(j)[4 * i + kCr]; }
    // A whole luma row cannot be copied as one block.
    static constexpr bool kPlanarLuma = false;
};
using YCbCr422C2 = C2<0, 1, 2, 3>;
using YCrCb422C2 = C2<0, 3, 2, 1>;
using CbYCr422C2 = C2<1, 0, 3, 2>;

// Three planes with a step each; kH, kV the chroma subsampling.
template <int H, int V>
struct P3 {
    static constexpr int kH = H, kV = V;
    uint8_t* py;
    uint8_t* pb;
    uint8_t* pr;
    int64_t sy, sb, sr;
    uint8_t* lumaRow(int64_t y) const { return ownRowPtr(py, sy, y); }
    uint8_t& luma(int64_t x, int64_t y) const { return lumaRow(y)[x]; }
    uint8_t& cb(int64_t i, int64_t j) const { return ownRowPtr(pb, sb, j)[i]; }
    uint8_t& cr(int64_t i, int64_t j) const { return ownRowPtr(pr, sr, j)[i]; }
    static constexpr bool kPlanarLuma = true;
};

// A luma plane and one plane of chroma pairs, Cb first (kCrFirst = false)
// or Cr first.
template <int H, int V, bool kCrFirst = false>
struct P2 {
    static constexpr int kH = H, kV = V;
    uint8_t* py;
    int64_t sy;
    uint8_t* pc;
    int64_t sc;
    uint8_t* lumaRow(int64_t y) const { return ownRowPtr(py, sy, y); }
    uint8_t& luma(int64_t x, int64_t y) const { return lumaRow(y)[x]; }
    uint8_t& cb(int64_t i, int64_t j) const { return ownRowPtr(pc, sc, j)[2 * i + (kCrFirst ? 1 : 0)]; }
    uint8_t& cr(int64_t i, int64_t j) const { return ownRowPtr(pc, sc, j)[2 * i + (kCrFirst ? 0 : 1)]; }
    static constexpr bool kPlanarLuma = true;
};

// Which source sample a destination chroma sample (i, j) takes: the one
// covering its first pixel.
struct CoverMap {
    template <class S, class D>
    static void at(int64_t i, int64_t j, int64_t& si, int64_t& sj)
    {
        constexpr int kHs = D::kH / S::kH > 0 ? D::kH / S::kH : 1, kHd = S::kH / D::kH > 0 ? S::kH / D::kH : 1;
        constexpr int kVs = D::kV / S::kV > 0 ? D::kV / S::kV : 1, kVd = S::kV / D::kV > 0 ? S::kV / D::kV : 1;
        si = i * kHs / kHd;
        sj = j * kVs / kVd;
    }
};

// 4:1:1 and 4:2:0 hold as many chroma samples: the two 4:1:1 rows of a row
// pair alternate in one 4:2:0 row, the upper row's first, and back.
struct Map411To420 {
    template <class, class>
    static void at(int64_t i, int64_t j, int64_t& si, int64_t& sj)
    {
        si = i >> 1;
        sj = 2 * j + (i & 1);
    }
};
struct Map420To411 {
    template <class, class>
    static void at(int64_t i, int64_t j, int64_t& si, int64_t& sj)
    {
        si = 2 * i + (j & 1);
        sj = j >> 1;
    }
};

#if defined(__AVX2__)

// Vector repacking, 32 pixels a step: a span's lumas in one register, its
// chroma samples (16 of a layout subsampled by 2, 8 by 4, in the low bytes)
// in two more, each layout with its own load and store of them.
struct Span32 {
    __m256i y;
    __m128i cb, cr;
};

template <class L>
struct SpanIO;

// Interleaved 4:2:2: 64 bytes a span, split into lumas and chroma with
// byte shuffles in each 16-byte lane (8 pixels) and qword moves across.
template <int kY0, int kCb, int kY1, int kCr>
struct SpanIO<C2<kY0, kCb, kY1, kCr>> {
    using L = C2<kY0, kCb, kY1, kCr>;
    struct Masks {
        // split: 8 lumas, 4 Cb, 4 Cr of a lane; order: the layout's bytes of
        // a pair from Y0, Cb, Y1, Cr.
        alignas(16) std::array<int8_t, 16> split, order;
    };
    static constexpr Masks masks()
    {
        Masks m{};
        for (int k = 0; k < 8; ++k)
            m.split[size_t(k)] = int8_t(4 * (k / 2) + ((k & 1) ? kY1 : kY0));
        for (int q = 0; q < 4; ++q) {
            m.split[size_t(8 + q)] = int8_t(4 * q + kCb);
            m.split[size_t(12 + q)] = int8_t(4 * q + kCr);
            m.order[size_t(4 * q + kY0)] = int8_t(4 * q);
            m.order[size_t(4 * q + kCb)] = int8_t(4 * q + 1);
            m.order[size_t(4 * q + kY1)] = int8_t(4 * q + 2);
            m.order[size_t(4 * q + kCr)] = int8_t(4 * q + 3);
        }
        return m;
    }
    static constexpr Masks kMasks = masks();
    static constexpr bool kPlainOrder = kY0 == 0 && kCb == 1 && kY1 == 2 && kCr == 3;

    [[gnu::always_inline]] static __m256i mask(const std::array<int8_t, 16>& m)
    {
        return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(m.data())));
    }
    [[gnu::always_inline]] static Span32 load(const L& l, int64_t x, int64_t y)
    {
        const uint8_t* p = l.row(y) + 2 * x;
        const __m256i m = mask(kMasks.split);
        // Lanes: [8 lumas | 4 Cb, 4 Cr], qwords reordered to lumas then chroma.
        const __m256i a = _mm256_permute4x64_epi64(
            _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), m), 0xD8);
        const __m256i b = _mm256_permute4x64_epi64(
            _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32)), m), 0xD8);
        const __m256i c = _mm256_permute2x128_si256(a, b, 0x31);
        // [Cb 0..3, Cr 0..3, Cb 4..7, Cr 4..7 | the same for 8..15] to Cb 0..15, Cr 0..15.
        const __m256i cm = _mm256_setr_epi8(0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15, 0, 1, 2, 3, 8, 9, 10,
                                            11, 4, 5, 6, 7, 12, 13, 14, 15);
        const __m256i cc = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(c, cm), 0xD8);
        return {_mm256_permute2x128_si256(a, b, 0x20), _mm256_castsi256_si128(cc), _mm256_extracti128_si256(cc, 1)};
    }
    [[gnu::always_inline]] static __m256i loadLuma(const L& l, int64_t x, int64_t y)
    {
        const uint8_t* p = l.row(y) + 2 * x;
        const __m256i m = mask(kMasks.split);
        const __m256i a = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), m);
        const __m256i b = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32)), m);
        // The low qwords of the four lanes: pixels 0..7, 8..15, 16..23, 24..31.
        return _mm256_permute4x64_epi64(_mm256_unpacklo_epi64(a, b), 0xD8);
    }
    [[gnu::always_inline]] static void store(const L& l, int64_t x, int64_t y, const Span32& s)
    {
        uint8_t* p = l.row(y) + 2 * x;
        const __m256i c = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi8(s.cb, s.cr)),
                                                  _mm_unpackhi_epi8(s.cb, s.cr), 1);
        // Y0 Cb Y1 Cr per pair: pixels 0..7 and 16..23, then 8..15 and 24..31.
        const __m256i u0 = _mm256_unpacklo_epi8(s.y, c), u1 = _mm256_unpackhi_epi8(s.y, c);
        __m256i o0 = _mm256_permute2x128_si256(u0, u1, 0x20), o1 = _mm256_permute2x128_si256(u0, u1, 0x31);
        if constexpr (!kPlainOrder) {
            const __m256i m = mask(kMasks.order);
            o0 = _mm256_shuffle_epi8(o0, m);
            o1 = _mm256_shuffle_epi8(o1, m);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), o0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 32), o1);
    }
};

// Chroma of a span at sample x / H of a chroma row: H = 2 takes 16 bytes,
// H = 4 eight.
template <int H>
[[gnu::always_inline]] inline __m128i ownLoadChroma(const uint8_t* p)
{
    if constexpr (H == 2)
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    else
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}
template <int H>
[[gnu::always_inline]] inline void ownStoreChroma(uint8_t* p, __m128i v)
{
    if constexpr (H == 2)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    else
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v);
}

template <int H, int V>
struct SpanIO<P3<H, V>> {
    using L = P3<H, V>;
    [[gnu::always_inline]] static __m256i loadLuma(const L& l, int64_t x, int64_t y)
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l.lumaRow(y) + x));
    }
    [[gnu::always_inline]] static void storeLuma(const L& l, int64_t x, int64_t y, __m256i v)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(l.lumaRow(y) + x), v);
    }
    [[gnu::always_inline]] static void loadChroma(const L& l, int64_t x, int64_t j, __m128i& cb, __m128i& cr)
    {
        cb = ownLoadChroma<H>(&l.cb(x / H, j));
        cr = ownLoadChroma<H>(&l.cr(x / H, j));
    }
    [[gnu::always_inline]] static void storeChroma(const L& l, int64_t x, int64_t j, __m128i cb, __m128i cr)
    {
        ownStoreChroma<H>(&l.cb(x / H, j), cb);
        ownStoreChroma<H>(&l.cr(x / H, j), cr);
    }
};

template <int H, int V, bool kCrFirst>
struct SpanIO<P2<H, V, kCrFirst>> {
    using L = P2<H, V, kCrFirst>;
    [[gnu::always_inline]] static __m256i loadLuma(const L& l, int64_t x, int64_t y)
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l.lumaRow(y) + x));
    }
    [[gnu::always_inline]] static void storeLuma(const L& l, int64_t x, int64_t y, __m256i v)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(l.lumaRow(y) + x), v);
    }
    [[gnu::always_inline]] static void loadChroma(const L& l, int64_t x, int64_t j, __m128i& cb, __m128i& cr)
    {
        const uint8_t* p = ownRowPtr(l.pc, l.sc, j) + 2 * (x / H);
        __m128i first, second;
        if constexpr (H == 2) {
            // Pairs 0..7 and 8..15 per lane, first bytes then second bytes.
            const __m256i m = _mm256_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11, 13, 15, 0, 2, 4, 6, 8, 10,
                                               12, 14, 1, 3, 5, 7, 9, 11, 13, 15);
            const __m256i v = _mm256_permute4x64_epi64(
                _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), m), 0xD8);
            first = _mm256_castsi256_si128(v);
            second = _mm256_extracti128_si256(v, 1);
        } else {
            const __m128i v = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                               _mm_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11, 13, 15));
            first = v;
            second = _mm_srli_si128(v, 8);
        }
        cb = kCrFirst ? second : first;
        cr = kCrFirst ? first : second;
    }
    [[gnu::always_inline]] static void storeChroma(const L& l, int64_t x, int64_t j, __m128i cb, __m128i cr)
    {
        uint8_t* p = ownRowPtr(l.pc, l.sc, j) + 2 * (x / H);
        const __m128i first = kCrFirst ? cr : cb, second = kCrFirst ? cb : cr;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_unpacklo_epi8(first, second));
        if constexpr (H == 2)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), _mm_unpackhi_epi8(first, second));
    }
};

template <class L>
inline constexpr bool kIsC2 = false;
template <int a, int b, int c, int d>
inline constexpr bool kIsC2<C2<a, b, c, d>> = true;

// A span's chroma at one horizontal subsampling as another's: 4 from 2
// keeps the even samples, 2 from 4 repeats each sample.
template <int Hs, int Hd>
[[gnu::always_inline]] inline __m128i ownSpanChroma(__m128i v)
{
    if constexpr (Hs == Hd)
        return v;
    else if constexpr (Hs == 2)
        return _mm_shuffle_epi8(v, _mm_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, -1, -1, -1, -1, -1, -1, -1, -1));
    else
        return _mm_shuffle_epi8(v, _mm_setr_epi8(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7));
}

// The destination chroma of the span at x on destination chroma row j, as
// the scalar map chooses it.
template <class S, class D, class Map>
[[gnu::always_inline]] inline void ownSpanChromaFor(const S& src, int64_t x, int64_t j, __m128i& cb, __m128i& cr)
{
    if constexpr (std::is_same_v<Map, Map411To420>) {
        // Samples x / 4.. of 4:1:1 rows 2j and 2j + 1, alternating.
        __m128i b0, r0, b1, r1;
        SpanIO<S>::loadChroma(src, x, 2 * j, b0, r0);
        SpanIO<S>::loadChroma(src, x, 2 * j + 1, b1, r1);
        cb = _mm_unpacklo_epi8(b0, b1);
        cr = _mm_unpacklo_epi8(r0, r1);
    } else if constexpr (std::is_same_v<Map, Map420To411>) {
        // The even samples of 4:2:0 row j / 2 on even rows, the odd ones on odd.
        __m128i b, r;
        SpanIO<S>::loadChroma(src, x, j >> 1, b, r);
        const __m128i m = (j & 1) ? _mm_setr_epi8(1, 3, 5, 7, 9, 11, 13, 15, -1, -1, -1, -1, -1, -1, -1, -1)
                                  : _mm_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, -1, -1, -1, -1, -1, -1, -1, -1);
        cb = _mm_shuffle_epi8(b, m);
        cr = _mm_shuffle_epi8(r, m);
    } else {
        int64_t si, sj;
        Map::template at<S, D>(0, j, si, sj);
        __m128i b, r;
        SpanIO<S>::loadChroma(src, x, sj, b, r);
        cb = ownSpanChroma<S::kH, D::kH>(b);
        cr = ownSpanChroma<S::kH, D::kH>(r);
    }
}

// Pixels [0, v) of row y, v a multiple of 32: the lumas unless both are
// planar (the caller copies those rows whole), the chroma when the row
// starts a destination chroma row.
// The layouts are taken by value: the stores cannot then change their
// pointers and steps, which stay in registers across the row.
template <class S, class D, class Map, bool kChroma>
void ownccRepackSpansOf(const S src, const D dst, int64_t v, int64_t y)
{
    constexpr bool chroma = kChroma;
    [[maybe_unused]] const int64_t j = y / D::kV;
    for (int64_t x = 0; x < v; x += 32) {
        Span32 s;
        if constexpr (kIsC2<S>) {
            // The row's own chroma is the one the map picks (a 4:2:2 row is
            // its own chroma row).
            static_assert(std::is_same_v<Map, CoverMap>);
            if constexpr (chroma) {
                s = SpanIO<S>::load(src, x, y);
                s.cb = ownSpanChroma<S::kH, D::kH>(s.cb);
                s.cr = ownSpanChroma<S::kH, D::kH>(s.cr);
            } else {
                s.y = SpanIO<S>::loadLuma(src, x, y);
            }
        } else {
            if constexpr (!D::kPlanarLuma)
                s.y = SpanIO<S>::loadLuma(src, x, y);
            if constexpr (chroma)
                ownSpanChromaFor<S, D, Map>(src, x, j, s.cb, s.cr);
        }
        if constexpr (kIsC2<D>) {
            SpanIO<D>::store(dst, x, y, s);
        } else {
            if constexpr (!S::kPlanarLuma)
                SpanIO<D>::storeLuma(dst, x, y, s.y);
            if constexpr (chroma)
                SpanIO<D>::storeChroma(dst, x, j, s.cb, s.cr);
        }
    }
}

template <class S, class D, class Map>
void ownccRepackSpans(const S& src, const D& dst, int64_t v, int64_t y)
{
    if (y % D::kV == 0)
        ownccRepackSpansOf<S, D, Map, true>(src, dst, v, y);
    else if constexpr (D::kV > 1 && !(S::kPlanarLuma && D::kPlanarLuma))
        ownccRepackSpansOf<S, D, Map, false>(src, dst, v, y);
}

// Chroma pairs of one row into two planes and back, 32 pairs a step (two
// whole registers each way); both return the pairs done.
inline int64_t ownSplitPairs(const uint8_t* s, uint8_t* first, uint8_t* second, int64_t n)
{
    const __m256i m = _mm256_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11, 13, 15, 0, 2, 4, 6, 8, 10, 12, 14, 1,
                                       3, 5, 7, 9, 11, 13, 15);
    int64_t i = 0;
    for (; i + 32 <= n; i += 32) {
        // [first 0..15 | second 0..15], [first 16..31 | second 16..31].
        const __m256i a = _mm256_permute4x64_epi64(
            _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 2 * i)), m), 0xD8);
        const __m256i b = _mm256_permute4x64_epi64(
            _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 2 * i + 32)), m), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(first + i), _mm256_permute2x128_si256(a, b, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(second + i), _mm256_permute2x128_si256(a, b, 0x31));
    }
    return i;
}
inline int64_t ownMergePairs(const uint8_t* first, const uint8_t* second, uint8_t* d, int64_t n)
{
    int64_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(second + i));
        // Pairs 0..7 and 16..23, then 8..15 and 24..31.
        const __m256i lo = _mm256_unpacklo_epi8(a, b), hi = _mm256_unpackhi_epi8(a, b);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 2 * i), _mm256_permute2x128_si256(lo, hi, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 2 * i + 32), _mm256_permute2x128_si256(lo, hi, 0x31));
    }
    return i;
}

#endif

template <class L>
inline constexpr bool kIsP3 = false;
template <int H, int V>
inline constexpr bool kIsP3<P3<H, V>> = true;
template <class L>
inline constexpr bool kIsP2 = false;
template <int H, int V, bool kCrFirst>
inline constexpr bool kIsP2<P2<H, V, kCrFirst>> = true;
template <class L>
inline constexpr bool kCrFirstOf = false;
template <int H, int V, bool kCrFirst>
inline constexpr bool kCrFirstOf<P2<H, V, kCrFirst>> = kCrFirst;

// Chroma samples [0, n) of destination chroma row j from source row sj,
// between a plane of pairs and two planes of the same width: the vector
// pairs first, the rest one by one. Returns false for other layout pairs.
template <class S, class D>
bool ownccPairPlanesRow(const S& src, const D& dst, int64_t sj, int64_t j, int64_t n)
{
    int64_t i = 0;
    if constexpr (S::kH == D::kH && kIsP2<S> && kIsP3<D>) {
        [[maybe_unused]] const uint8_t* s = ownRowPtr(src.pc, src.sc, sj);
        [[maybe_unused]] uint8_t* b = &dst.cb(0, j);
        [[maybe_unused]] uint8_t* r = &dst.cr(0, j);
#if defined(__AVX2__)
        i = kCrFirstOf<S> ? ownSplitPairs(s, r, b, n) : ownSplitPairs(s, b, r, n);
#endif
    } else if constexpr (S::kH == D::kH && kIsP3<S> && kIsP2<D>) {
        [[maybe_unused]] const uint8_t* b = &src.cb(0, sj);
        [[maybe_unused]] const uint8_t* r = &src.cr(0, sj);
        [[maybe_unused]] uint8_t* d = ownRowPtr(dst.pc, dst.sc, j);
#if defined(__AVX2__)
        i = kCrFirstOf<D> ? ownMergePairs(r, b, d, n) : ownMergePairs(b, r, d, n);
#endif
    } else {
        return false;
    }
    for (; i < n; ++i) {
        dst.cb(i, j) = src.cb(i, sj);
        dst.cr(i, j) = src.cr(i, sj);
    }
    return true;
}

// Repacks the w x h region (already rounded to whole chroma samples of both
// layouts) row by row. Sources are only read; the const_casts of the exports
// give them the same accessor types as the destinations. Whole spans of 32
// pixels go through the vector path where there is one, the rest of each
// row byte by byte; rows of plane to plane are copied whole.
template <class S, class D, class Map = CoverMap>
void ownccRepack(const S& src, const D& dst, int64_t w, int64_t h, Map = {})
{
    constexpr bool kSameGrid = S::kH == D::kH && std::is_same_v<Map, CoverMap>;
    constexpr bool kCopyChroma = kSameGrid && kIsP3<S> && kIsP3<D>;
    constexpr bool kPairPlanes = kSameGrid && ((kIsP2<S> && kIsP3<D>) || (kIsP3<S> && kIsP2<D>));
    int64_t v = 0;
#if defined(__AVX2__)
    if constexpr (!kCopyChroma && !kPairPlanes)
        v = w / 32 * 32;
#endif
    // Plane to plane lumas with rows end to end in both are one block (the
    // exports that test only the width may pass a height of 0 or less).
    bool lumaBlock = false;
    if constexpr (S::kPlanarLuma && D::kPlanarLuma) {
        lumaBlock = h > 0 && src.sy == w && dst.sy == w;
        if (lumaBlock)
            std::memcpy(dst.lumaRow(0), src.lumaRow(0), size_t(w * h));
    }
    for (int64_t y = 0; y < h; ++y) {
#if defined(__AVX2__)
        if (v > 0)
            ownccRepackSpans<S, D, Map>(src, dst, v, y);
#endif
        if constexpr (S::kPlanarLuma && D::kPlanarLuma) {
            if (!lumaBlock)
                std::memcpy(dst.lumaRow(y), src.lumaRow(y), size_t(w));
        } else {
            for (int64_t x = v; x < w; ++x)
                dst.luma(x, y) = src.luma(x, y);
        }
        if (y % D::kV != 0)
            continue;
        const int64_t j = y / D::kV;
        if constexpr (kCopyChroma) {
            int64_t si, sj;
            Map::template at<S, D>(0, j, si, sj);
            std::memcpy(&dst.cb(0, j), &src.cb(0, sj), size_t(w / D::kH));
            std::memcpy(&dst.cr(0, j), &src.cr(0, sj), size_t(w / D::kH));
        } else if constexpr (kPairPlanes) {
            int64_t si, sj;
            Map::template at<S, D>(0, j, si, sj);
            ownccPairPlanesRow(src, dst, sj, j, w / D::kH);
        } else {
            for (int64_t i = v / D::kH; i < w / D::kH; ++i) {
                int64_t si, sj;
                Map::template at<S, D>(i, j, si, sj);
                dst.cb(i, j) = src.cb(si, sj);
                dst.cr(i, j) = src.cr(si, sj);
            }
        }
    }
}

} // namespace cc
