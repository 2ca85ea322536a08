// Byte shuffles between interleaved pixels and channel runs, for elements of
// E = 1, 2 or 4 bytes, shared by the channel and planar copies.
//
// Everything works in 128-bit lanes: a block of 96 interleaved bytes of
// three-element pixels is taken as two groups of 48 (lane 0 the first, lane
// 1 the second), each group as three 16-byte pieces A, B, C. Element k of a
// group lies in piece k / (16/E) at position k % (16/E), and since 16/E is
// not a multiple of 3 the three pieces hold three different channels at
// every position: one channel is picked out by masks and put in order by one
// byte shuffle, and the inverse spreads a channel back. Four-element pixels
// go by a 4x4 transpose of 32-bit words (each 16-byte piece holds 4 bytes of
// every channel) and a word permute across lanes.
#pragma once

#if defined(__AVX2__)

#include <immintrin.h>

#include <cstdint>

namespace ownshuf {

struct Bytes32 {
    alignas(32) int8_t b[32];
};

inline __m256i ld(const void* p)
{
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}
inline void st(void* p, __m256i v)
{
    _mm256_storeu_si256(static_cast<__m256i*>(p), v);
}
inline void stnt(void* p, __m256i v)
{
    _mm256_stream_si256(static_cast<__m256i*>(p), v);
}
inline __m256i tab(const Bytes32& t)
{
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(t.b));
}

// ---- three-element pixels -------------------------------------------------------

template <int E>
struct Tables3 {
    static constexpr int perPiece = 16 / E; // elements a piece
    // mask[X][c]: bytes of piece X holding channel c.
    // gather[c]: sample i of channel c (bytes i E ...) from its position.
    // spread[c]: at each position, the sample of channel c that belongs there.
    struct All {
        Bytes32 mask[3][3];
        Bytes32 gather[3];
        Bytes32 spread[3];
    };
    static constexpr All build()
    {
        All t{};
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                for (int o = 0; o < 32; ++o) {
                    const int k = x * perPiece + (o % 16) / E;
                    t.mask[x][c].b[o] = int8_t(k % 3 == c ? -1 : 0);
                }
        for (int c = 0; c < 3; ++c)
            for (int o = 0; o < 32; ++o) {
                const int i = (o % 16) / E, byte = o % E;
                // Sample i of channel c is element 3 i + c of the group.
                const int k = 3 * i + c;
                t.gather[c].b[o] = int8_t(((k % perPiece) * E + byte));
                // Position p of any piece whose element there has channel c.
                const int p = (o % 16) / E;
                int s = 0;
                for (int x = 0; x < 3; ++x) {
                    const int kk = x * perPiece + p;
                    if (kk % 3 == c)
                        s = kk / 3;
                }
                t.spread[c].b[o] = int8_t(s * E + byte);
            }
        return t;
    }
    static constexpr All k = build();
};

// 96 bytes as the pieces of two groups.
struct Pieces3 {
    __m256i a, b, c;
};

inline Pieces3 loadPieces3(const uint8_t* s)
{
    const __m256i y0 = ld(s), y1 = ld(s + 32), y2 = ld(s + 64);
    return {_mm256_blend_epi32(y0, y1, 0xF0), _mm256_permute2x128_si256(y0, y2, 0x21),
            _mm256_blend_epi32(y1, y2, 0xF0)};
}

template <bool NT = false>
inline void storePieces3(uint8_t* d, const Pieces3& p)
{
    const __m256i y0 = _mm256_permute2x128_si256(p.a, p.b, 0x20);
    const __m256i y1 = _mm256_blend_epi32(p.c, p.a, 0xF0);
    const __m256i y2 = _mm256_permute2x128_si256(p.b, p.c, 0x31);
    if constexpr (NT) {
        stnt(d, y0);
        stnt(d + 32, y1);
        stnt(d + 64, y2);
    } else {
        st(d, y0);
        st(d + 32, y1);
        st(d + 64, y2);
    }
}

// Channel c of the 32/E pixels of the pieces, in order.
template <int E, int C>
inline __m256i gather3(const Pieces3& p)
{
    const auto& t = Tables3<E>::k;
    const __m256i v = _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(p.a, tab(t.mask[0][C])), _mm256_and_si256(p.b, tab(t.mask[1][C]))),
        _mm256_and_si256(p.c, tab(t.mask[2][C])));
    return _mm256_shuffle_epi8(v, tab(t.gather[C]));
}

// Channel c's samples moved to where they lie in the pieces (other bytes
// undefined).
template <int E, int C>
inline __m256i spread3(__m256i plane)
{
    return _mm256_shuffle_epi8(plane, tab(Tables3<E>::k.spread[C]));
}

// Pixels from three channel runs.
template <int E>
inline Pieces3 interleave3(__m256i p0, __m256i p1, __m256i p2)
{
    const auto& t = Tables3<E>::k;
    const __m256i q0 = spread3<E, 0>(p0), q1 = spread3<E, 1>(p1), q2 = spread3<E, 2>(p2);
    const auto piece = [&](int x) {
        return _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(q0, tab(t.mask[x][0])),
                                               _mm256_and_si256(q1, tab(t.mask[x][1]))),
                               _mm256_and_si256(q2, tab(t.mask[x][2])));
    };
    return {piece(0), piece(1), piece(2)};
}

// ---- four-element pixels --------------------------------------------------------

template <int E>
struct Tables4 {
    // toWords: a piece of 16/(4E) pixels to [channel 0 | 1 | 2 | 3], four
    // bytes each; fromWords the inverse. pick[c][w]: channel c's bytes to
    // word w, the rest zero.
    struct All {
        Bytes32 toWords, fromWords;
        Bytes32 pick[4][4];
    };
    static constexpr All build()
    {
        All t{};
        constexpr int perPiece = 16 / (4 * E); // pixels a piece
        for (int o = 0; o < 32; ++o) {
            const int q = o % 16;
            // Word c holds channel c of the piece's pixels, E bytes each.
            const int c = q / 4, j = (q % 4) / E, byte = q % E;
            t.toWords.b[o] = int8_t((j * 4 + c) * E + byte);
            // Byte q of an interleaved piece: pixel q / (4E), element
            // (q / E) % 4.
            const int pj = q / (4 * E), pc = (q / E) % 4;
            t.fromWords.b[o] = int8_t(pc * 4 + pj * E + byte);
            for (int cc = 0; cc < 4; ++cc)
                for (int w = 0; w < 4; ++w)
                    t.pick[cc][w].b[o] = int8_t(q / 4 == w ? (((q % 4) / E) * 4 + cc) * E + byte : -128);
        }
        (void)perPiece;
        return t;
    }
    static constexpr All k = build();
};

inline void transpose4(__m256i& a, __m256i& b, __m256i& c, __m256i& d)
{
    const __m256i t0 = _mm256_unpacklo_epi32(a, b), t1 = _mm256_unpackhi_epi32(a, b);
    const __m256i t2 = _mm256_unpacklo_epi32(c, d), t3 = _mm256_unpackhi_epi32(c, d);
    a = _mm256_unpacklo_epi64(t0, t2);
    b = _mm256_unpackhi_epi64(t0, t2);
    c = _mm256_unpacklo_epi64(t1, t3);
    d = _mm256_unpackhi_epi64(t1, t3);
}

// Words of pieces 0, 2, 4, 6 | 1, 3, 5, 7 into piece order, and back.
inline __m256i lanesToOrder(__m256i v)
{
    return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}
inline __m256i orderToLanes(__m256i v)
{
    return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
}

// 128 interleaved bytes to the four channels' 32 bytes each.
template <int E>
inline void split4(const uint8_t* s, __m256i& c0, __m256i& c1, __m256i& c2, __m256i& c3)
{
    const __m256i t = tab(Tables4<E>::k.toWords);
    c0 = _mm256_shuffle_epi8(ld(s), t);
    c1 = _mm256_shuffle_epi8(ld(s + 32), t);
    c2 = _mm256_shuffle_epi8(ld(s + 64), t);
    c3 = _mm256_shuffle_epi8(ld(s + 96), t);
    transpose4(c0, c1, c2, c3);
    c0 = lanesToOrder(c0);
    c1 = lanesToOrder(c1);
    c2 = lanesToOrder(c2);
    c3 = lanesToOrder(c3);
}

// The four channels' 32 bytes each to 128 interleaved bytes.
template <int E, bool NT = false>
inline void join4(uint8_t* d, __m256i c0, __m256i c1, __m256i c2, __m256i c3)
{
    c0 = orderToLanes(c0);
    c1 = orderToLanes(c1);
    c2 = orderToLanes(c2);
    c3 = orderToLanes(c3);
    transpose4(c0, c1, c2, c3);
    const __m256i t = tab(Tables4<E>::k.fromWords);
    if constexpr (NT) {
        stnt(d, _mm256_shuffle_epi8(c0, t));
        stnt(d + 32, _mm256_shuffle_epi8(c1, t));
        stnt(d + 64, _mm256_shuffle_epi8(c2, t));
        stnt(d + 96, _mm256_shuffle_epi8(c3, t));
    } else {
        st(d, _mm256_shuffle_epi8(c0, t));
        st(d + 32, _mm256_shuffle_epi8(c1, t));
        st(d + 64, _mm256_shuffle_epi8(c2, t));
        st(d + 96, _mm256_shuffle_epi8(c3, t));
    }
}

// Channel c of 128 interleaved bytes.
template <int E, int C>
inline __m256i gather4(const uint8_t* s)
{
    const auto& t = Tables4<E>::k;
    const __m256i v = _mm256_or_si256(
        _mm256_or_si256(_mm256_shuffle_epi8(ld(s), tab(t.pick[C][0])), _mm256_shuffle_epi8(ld(s + 32), tab(t.pick[C][1]))),
        _mm256_or_si256(_mm256_shuffle_epi8(ld(s + 64), tab(t.pick[C][2])),
                        _mm256_shuffle_epi8(ld(s + 96), tab(t.pick[C][3]))));
    return lanesToOrder(v);
}

// ---- four-element pixels to three and back ----------------------------------------

template <int E>
struct Tables43 {
    // A group is 64 bytes of four-element pixels (pieces P0-P3) or the same
    // pixels' 48 bytes of three (pieces T0-T2). drop[n] moves the colour
    // bytes of P(kDrop[n].from) to their places in T(kDrop[n].to) (-128
    // elsewhere); add[n] moves the bytes of T(kAdd[n].from) to their places
    // in P(kAdd[n].to), alpha bytes -128. colour: the bytes of elements 0-2
    // of a four-element piece.
    struct All {
        Bytes32 drop[6];
        Bytes32 add[6];
        Bytes32 colour;
    };
    struct Pair {
        int from, to;
    };
    static constexpr Pair kDrop[6] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}};
    static constexpr Pair kAdd[6] = {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}};
    // Byte of the three-element group held by byte b of four-element piece
    // q; -1 for alpha.
    static constexpr int threeOf(int q, int b)
    {
        const int j = b / (4 * E), e = (b / E) % 4, byte = b % E;
        return e == 3 ? -1 : 12 * q + (3 * j + e) * E + byte;
    }
    static constexpr All build()
    {
        All t{};
        for (int n = 0; n < 6; ++n)
            for (int o = 0; o < 32; ++o) {
                t.drop[n].b[o] = -128;
                t.add[n].b[o] = -128;
            }
        for (int n = 0; n < 6; ++n)
            for (int b = 0; b < 16; ++b) {
                // drop: four-element piece kDrop[n].from, byte b.
                const int g = threeOf(kDrop[n].from, b);
                if (g >= 0 && g / 16 == kDrop[n].to) {
                    t.drop[n].b[g % 16] = int8_t(b);
                    t.drop[n].b[16 + g % 16] = int8_t(b);
                }
                // add: four-element piece kAdd[n].to, byte b, from the
                // three-element piece holding its colour byte.
                const int h = threeOf(kAdd[n].to, b);
                if (h >= 0 && h / 16 == kAdd[n].from) {
                    t.add[n].b[b] = int8_t(h % 16);
                    t.add[n].b[16 + b] = int8_t(h % 16);
                }
            }
        for (int o = 0; o < 32; ++o)
            t.colour.b[o] = int8_t(((o % 16) / E) % 4 < 3 ? -1 : 0);
        return t;
    }
    static constexpr All k = build();
};

// 128 bytes of four-element pixels as the pieces of two groups: pv[q] holds
// piece q of group 0 in lane 0 and of group 1 in lane 1.
inline void loadPieces4(const uint8_t* s, __m256i pv[4])
{
    for (int q = 0; q < 4; ++q)
        pv[q] = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(s + 64 + 16 * q),
                                    reinterpret_cast<const __m128i*>(s + 16 * q));
}

inline void storePieces4(uint8_t* d, const __m256i pv[4])
{
    for (int q = 0; q < 4; ++q)
        _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(d + 64 + 16 * q), reinterpret_cast<__m128i*>(d + 16 * q), pv[q]);
}

// Four-element pixels (pieces of two groups) to three-element pieces.
template <int E>
inline Pieces3 dropFourth(const __m256i pv[4])
{
    const auto& t = Tables43<E>::k;
    const auto part = [&](int n) { return _mm256_shuffle_epi8(pv[Tables43<E>::kDrop[n].from], tab(t.drop[n])); };
    return {_mm256_or_si256(part(0), part(1)), _mm256_or_si256(part(2), part(3)), _mm256_or_si256(part(4), part(5))};
}

// Three-element pieces into the colour bytes of four-element pieces, whose
// fourth elements keep the values in pv.
template <int E>
inline void addFourth(const Pieces3& p, __m256i pv[4])
{
    const auto& t = Tables43<E>::k;
    const __m256i src[3] = {p.a, p.b, p.c};
    const auto part = [&](int n) { return _mm256_shuffle_epi8(src[Tables43<E>::kAdd[n].from], tab(t.add[n])); };
    const __m256i colour = tab(t.colour);
    const __m256i q[4] = {part(0), _mm256_or_si256(part(1), part(2)), _mm256_or_si256(part(3), part(4)), part(5)};
    for (int i = 0; i < 4; ++i)
        pv[i] = _mm256_blendv_epi8(pv[i], q[i], colour);
}

} // namespace ownshuf

#endif // __AVX2__
