// 8u alpha composition arithmetic: per-pixel alpha (four channels, planes,
// alpha images), two constant alphas, premultiplication and the colour-key
// over. Everything is integer: a product of two bytes fits 16 bits, a
// product of three is carried as its high and low 16-bit halves, and the
// divisions by 255 and 65025 are shift-and-add sequences whose roundings are
// part of the result. The vector forms work on sixteen 16-bit lanes and give
// the scalar forms' values at every position.
#pragma once

#include "image/alpha/alpha.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// ---- scalar divisions ---------------------------------------------------------

// x / 255 to nearest (halves up) with every sum limited to 65535, so that a
// sum above 65025 gives 255.
inline uint32_t ownDiv255s(uint32_t x)
{
    x = std::min(x, 65535u);
    const uint32_t t = std::min(x + 128, 65535u);
    return std::min(t + (t >> 8), 65535u) >> 8;
}

// A product of a two-byte value and a byte, / 255 to nearest (255 is odd:
// there are no halves).
inline uint32_t ownDiv255w(uint32_t p)
{
    return (p + 127) / 255;
}

// The shift-and-add division by 255 on 32 bits, without limits.
inline uint32_t ownD255(uint32_t v)
{
    const uint32_t t = v + 128;
    return (t + (t >> 8)) >> 8;
}

// The same by 65535 (exact to nearest up to 65535 squared).
inline uint32_t ownD65535(uint32_t v)
{
    const uint32_t t = v + 32768;
    return (t + (t >> 16)) >> 16;
}

// A three-byte product or a sum of two (at most 255^3) by 65025: close to
// the nearest value, off by one near some halves (32513 gives 0).
inline uint32_t ownDiv65025(uint32_t m)
{
    uint32_t q = (m + 32768) >> 16;
    if (q >= 128)
        ++q;
    const uint32_t lo = m & 0xFFFF;
    const uint32_t t = (q & 127) * 512 + (lo >> 7);
    const uint32_t u = t >= q ? t - q : 0;
    const uint32_t v = (u + lo) & 0xFFFF;
    if (int16_t(lo) > int16_t(v))
        ++q;
    return q;
}

// The division by 65025 of the last samples of a constant-alpha row.
inline uint32_t ownDiv65025Tail(uint32_t p)
{
    const uint32_t t = p + 32768;
    return (t + (t >> 7) - (t >> 16)) >> 16;
}

// ---- per-pixel alpha, one element ----------------------------------------------

// A, B: the element of the first and second source; a, b: their alphas.
// Straight colours: the four-channel forms pass A = B = 255 for the alpha
// channel itself. Premultiplied: every channel alike.
template <AlphaOp O, bool Premul>
inline uint8_t ownComp8(uint32_t A, uint32_t a, uint32_t B, uint32_t b)
{
    const uint32_t na = 255 - a, nb = 255 - b;
    if constexpr (Premul) {
        if constexpr (O == AlphaOp::Over)
            return uint8_t(std::min(255u, A + ownDiv255s(B * na)));
        else if constexpr (O == AlphaOp::In)
            return uint8_t(ownDiv255s(A * b));
        else if constexpr (O == AlphaOp::Out)
            return uint8_t(ownDiv255s(A * nb));
        else if constexpr (O == AlphaOp::Atop)
            return uint8_t(ownDiv255s(A * b + B * na));
        else if constexpr (O == AlphaOp::Xor)
            return uint8_t(ownDiv255s(A * nb + B * na));
        else
            return uint8_t(std::min(255u, A + B));
    } else {
        if constexpr (O == AlphaOp::Over)
            return uint8_t(ownDiv255s(A * a + ownDiv255w(B * b * na)));
        else if constexpr (O == AlphaOp::In)
            return uint8_t(ownDiv65025(A * a * b));
        else if constexpr (O == AlphaOp::Out)
            return uint8_t(ownDiv65025(A * a * nb));
        else if constexpr (O == AlphaOp::Atop)
            return uint8_t(ownDiv65025(A * a * b + B * b * na));
        else if constexpr (O == AlphaOp::Xor)
            return uint8_t(ownDiv65025(A * a * nb + B * b * na));
        else
            return uint8_t(ownDiv255s(std::min(65535u, A * a + B * b)));
    }
}

// ---- constant alphas, one sample ----------------------------------------------

// The alpha products of one call.
struct AlphaC8 {
    uint32_t a, b, na, nb, ab, anb, bna;
    AlphaC8(uint32_t a_, uint32_t b_)
        : a(a_), b(b_), na(255 - a_), nb(255 - b_), ab(a_ * b_), anb(a_ * (255 - b_)), bna(b_ * (255 - a_))
    {
    }
};

// Block positions (every position of a premultiplied call, of an AC4 row,
// and all but the last count mod 4 samples of a plain row).
template <AlphaOp O, bool Premul>
inline uint8_t ownCompC8(uint32_t A, uint32_t B, const AlphaC8& k)
{
    if constexpr (Premul) {
        if constexpr (O == AlphaOp::Over)
            return uint8_t(std::min(255u, A + ownDiv255s(B * k.na)));
        else if constexpr (O == AlphaOp::In)
            return uint8_t(ownDiv255s(A * k.b));
        else if constexpr (O == AlphaOp::Out)
            return uint8_t(ownDiv255s(A * k.nb));
        else if constexpr (O == AlphaOp::Atop)
            return uint8_t(ownDiv255s(A * k.b + B * k.na));
        else if constexpr (O == AlphaOp::Xor)
            return uint8_t(ownDiv255s(A * k.nb + B * k.na));
        else
            return uint8_t(std::min(255u, A + B));
    } else {
        if constexpr (O == AlphaOp::Over)
            return uint8_t(ownD255(A * k.a + ownD65535(257 * B * k.bna)));
        else if constexpr (O == AlphaOp::In)
            return uint8_t(ownDiv65025(A * k.ab));
        else if constexpr (O == AlphaOp::Out)
            return uint8_t(ownDiv65025(A * k.anb));
        else if constexpr (O == AlphaOp::Atop)
            return uint8_t(ownDiv65025(A * k.ab + B * k.bna));
        else if constexpr (O == AlphaOp::Xor)
            return uint8_t(ownDiv65025(A * k.anb + B * k.bna));
        else
            return uint8_t(ownDiv255s(A * k.a + B * k.b));
    }
}

// The last count mod 4 samples of a plain (not premultiplied) C1-group row.
template <AlphaOp O>
inline uint8_t ownCompC8Tail(uint32_t A, uint32_t B, const AlphaC8& k)
{
    if constexpr (O == AlphaOp::Over)
        return uint8_t(ownD255(A * k.a + ownD255(B * k.bna)));
    else if constexpr (O == AlphaOp::In)
        return uint8_t(ownDiv65025Tail(A * k.ab));
    else if constexpr (O == AlphaOp::Out)
        return uint8_t(ownDiv65025Tail(A * k.anb));
    else if constexpr (O == AlphaOp::Atop)
        return uint8_t(ownDiv65025Tail(A * k.ab + B * k.bna));
    else if constexpr (O == AlphaOp::Xor)
        return uint8_t(ownDiv65025Tail(A * k.anb + B * k.bna));
    else
        return uint8_t(ownDiv255s(A * k.a + B * k.b));
}

#if defined(__AVX2__)

// ---- 16-bit lane arithmetic ---------------------------------------------------

// ownDiv255s on 16-bit lanes, for a result that ends in a saturating byte
// pack: (t + (t >> 8)) >> 8 equals t x 257 >> 16 while t + (t >> 8) stays
// below 2^16, and above that (sums over 65152) both give 255 after the pack
// (the product form gives 255 or 256).
inline __m256i ownV8Div255s(__m256i x)
{
    return _mm256_mulhi_epu16(_mm256_adds_epu16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// (t + (t >> 16)) >> 16 with t = hi:lo + 32768, for hi:lo below 2^32 - 2^17.
inline __m256i ownV8D65535(__m256i lo, __m256i hi)
{
    const __m256i tlo = _mm256_add_epi16(lo, _mm256_set1_epi16(int16_t(0x8000)));
    const __m256i thi = _mm256_add_epi16(hi, _mm256_srli_epi16(lo, 15));
    const __m256i s = _mm256_add_epi16(tlo, thi);
    const __m256i noCarry = _mm256_cmpeq_epi16(_mm256_max_epu16(s, tlo), s);
    return _mm256_add_epi16(_mm256_add_epi16(thi, _mm256_set1_epi16(1)), noCarry);
}

// v x n / 255 to nearest for v <= 65025, n <= 255: v x 257n / 65535.
inline __m256i ownV8Div255w(__m256i v, __m256i n)
{
    const __m256i m = _mm256_mullo_epi16(n, _mm256_set1_epi16(257));
    return ownV8D65535(_mm256_mullo_epi16(v, m), _mm256_mulhi_epu16(v, m));
}

// A 32-bit value as its 16-bit halves.
struct V8Wide {
    __m256i lo, hi;
};

inline V8Wide ownV8Mul(__m256i x, __m256i y)
{
    return {_mm256_mullo_epi16(x, y), _mm256_mulhi_epu16(x, y)};
}

inline V8Wide ownV8Add(V8Wide x, V8Wide y)
{
    const __m256i lo = _mm256_add_epi16(x.lo, y.lo);
    const __m256i noCarry = _mm256_cmpeq_epi16(_mm256_max_epu16(lo, x.lo), lo);
    const __m256i hi =
        _mm256_add_epi16(_mm256_add_epi16(x.hi, y.hi), _mm256_add_epi16(_mm256_set1_epi16(1), noCarry));
    return {lo, hi};
}

inline __m256i ownV8Div65025(V8Wide m)
{
    __m256i q = _mm256_add_epi16(m.hi, _mm256_srli_epi16(m.lo, 15));
    q = _mm256_add_epi16(q, _mm256_srli_epi16(q, 7));
    const __m256i t = _mm256_add_epi16(_mm256_slli_epi16(_mm256_and_si256(q, _mm256_set1_epi16(127)), 9),
                                       _mm256_srli_epi16(m.lo, 7));
    const __m256i v = _mm256_add_epi16(_mm256_subs_epu16(t, q), m.lo);
    return _mm256_sub_epi16(q, _mm256_cmpgt_epi16(m.lo, v));
}

// ownComp8 on 16-bit lanes (values at most 255); results at most 510
// (the byte pack saturates the sums of over and plus).
template <AlphaOp O, bool Premul>
inline __m256i ownV8Comp(__m256i A, __m256i a, __m256i B, __m256i b)
{
    const __m256i f = _mm256_set1_epi16(255);
    const __m256i na = _mm256_sub_epi16(f, a);
    const __m256i nb = _mm256_sub_epi16(f, b);
    if constexpr (Premul) {
        if constexpr (O == AlphaOp::Over)
            return _mm256_add_epi16(A, ownV8Div255s(_mm256_mullo_epi16(B, na)));
        else if constexpr (O == AlphaOp::In)
            return ownV8Div255s(_mm256_mullo_epi16(A, b));
        else if constexpr (O == AlphaOp::Out)
            return ownV8Div255s(_mm256_mullo_epi16(A, nb));
        else if constexpr (O == AlphaOp::Atop)
            return ownV8Div255s(_mm256_adds_epu16(_mm256_mullo_epi16(A, b), _mm256_mullo_epi16(B, na)));
        else if constexpr (O == AlphaOp::Xor)
            return ownV8Div255s(_mm256_adds_epu16(_mm256_mullo_epi16(A, nb), _mm256_mullo_epi16(B, na)));
        else
            return _mm256_add_epi16(A, B);
    } else {
        const __m256i Aa = _mm256_mullo_epi16(A, a);
        const __m256i Bb = _mm256_mullo_epi16(B, b);
        if constexpr (O == AlphaOp::Over)
            return ownV8Div255s(_mm256_adds_epu16(Aa, ownV8Div255w(Bb, na)));
        else if constexpr (O == AlphaOp::In)
            return ownV8Div65025(ownV8Mul(Aa, b));
        else if constexpr (O == AlphaOp::Out)
            return ownV8Div65025(ownV8Mul(Aa, nb));
        else if constexpr (O == AlphaOp::Atop)
            return ownV8Div65025(ownV8Add(ownV8Mul(Aa, b), ownV8Mul(Bb, na)));
        else if constexpr (O == AlphaOp::Xor)
            return ownV8Div65025(ownV8Add(ownV8Mul(Aa, nb), ownV8Mul(Bb, na)));
        else
            return ownV8Div255s(_mm256_adds_epu16(Aa, Bb));
    }
}

// f on the 32 bytes of four byte vectors, through 16-bit lanes.
template <class F>
inline __m256i ownV8Bytes(F f, __m256i A, __m256i a, __m256i B, __m256i b)
{
    const __m256i z = _mm256_setzero_si256();
    const __m256i lo = f(_mm256_unpacklo_epi8(A, z), _mm256_unpacklo_epi8(a, z), _mm256_unpacklo_epi8(B, z),
                         _mm256_unpacklo_epi8(b, z));
    const __m256i hi = f(_mm256_unpackhi_epi8(A, z), _mm256_unpackhi_epi8(a, z), _mm256_unpackhi_epi8(B, z),
                         _mm256_unpackhi_epi8(b, z));
    return _mm256_packus_epi16(lo, hi);
}

// The constant-alpha block arithmetic on 16-bit lanes.
struct AlphaC8V {
    __m256i a, b, na, nb, ab, anb, bna;
    explicit AlphaC8V(const AlphaC8& k)
        : a(_mm256_set1_epi16(int16_t(k.a))), b(_mm256_set1_epi16(int16_t(k.b))),
          na(_mm256_set1_epi16(int16_t(k.na))), nb(_mm256_set1_epi16(int16_t(k.nb))),
          ab(_mm256_set1_epi16(int16_t(k.ab))), anb(_mm256_set1_epi16(int16_t(k.anb))),
          bna(_mm256_set1_epi16(int16_t(k.bna)))
    {
    }
};

template <AlphaOp O, bool Premul>
inline __m256i ownV8CompC(__m256i A, __m256i B, const AlphaC8V& k)
{
    if constexpr (Premul) {
        if constexpr (O == AlphaOp::Over)
            return _mm256_add_epi16(A, ownV8Div255s(_mm256_mullo_epi16(B, k.na)));
        else if constexpr (O == AlphaOp::In)
            return ownV8Div255s(_mm256_mullo_epi16(A, k.b));
        else if constexpr (O == AlphaOp::Out)
            return ownV8Div255s(_mm256_mullo_epi16(A, k.nb));
        else if constexpr (O == AlphaOp::Atop)
            return ownV8Div255s(_mm256_adds_epu16(_mm256_mullo_epi16(A, k.b), _mm256_mullo_epi16(B, k.na)));
        else if constexpr (O == AlphaOp::Xor)
            return ownV8Div255s(_mm256_adds_epu16(_mm256_mullo_epi16(A, k.nb), _mm256_mullo_epi16(B, k.na)));
        else
            return _mm256_add_epi16(A, B);
    } else {
        if constexpr (O == AlphaOp::Over) {
            const __m256i m = _mm256_mullo_epi16(B, _mm256_set1_epi16(257));
            const __m256i q = ownV8D65535(_mm256_mullo_epi16(m, k.bna), _mm256_mulhi_epu16(m, k.bna));
            return ownV8Div255s(_mm256_adds_epu16(_mm256_mullo_epi16(A, k.a), q));
        } else if constexpr (O == AlphaOp::In)
            return ownV8Div65025(ownV8Mul(A, k.ab));
        else if constexpr (O == AlphaOp::Out)
            return ownV8Div65025(ownV8Mul(A, k.anb));
        else if constexpr (O == AlphaOp::Atop)
            return ownV8Div65025(ownV8Add(ownV8Mul(A, k.ab), ownV8Mul(B, k.bna)));
        else if constexpr (O == AlphaOp::Xor)
            return ownV8Div65025(ownV8Add(ownV8Mul(A, k.anb), ownV8Mul(B, k.bna)));
        else
            return ownV8Div255s(_mm256_adds_epu16(_mm256_mullo_epi16(A, k.a), _mm256_mullo_epi16(B, k.b)));
    }
}

#endif

// ---- rows -----------------------------------------------------------------------

// Four-channel pixels with their own alpha; all four channels written.
template <AlphaOp O, bool Premul>
inline void ownComp8PixelAC4(const uint8_t* p, const uint8_t* q, uint8_t* d)
{
    const uint32_t a = p[3], b = q[3];
    uint8_t r[4];
    for (int c = 0; c < 4; ++c) {
        const bool straightAlpha = !Premul && c == 3;
        r[c] = ownComp8<O, Premul>(straightAlpha ? 255u : p[c], a, straightAlpha ? 255u : q[c], b);
    }
    std::memcpy(d, r, 4);
}

template <AlphaOp O, bool Premul>
inline void ownComp8RowAC4(const uint8_t* s1, const uint8_t* s2, uint8_t* d, int64_t w)
{
    int64_t x = 0;
#if defined(__AVX2__)
    // Single pixels up to the destination's next 32-byte boundary, so that
    // the blocks' stores do not straddle cache lines.
    if (reinterpret_cast<uintptr_t>(d) % 4 == 0)
        for (; x < w && reinterpret_cast<uintptr_t>(d + 4 * x) % 32 != 0; ++x)
            ownComp8PixelAC4<O, Premul>(s1 + 4 * x, s2 + 4 * x, d + 4 * x);
    const __m256i bcast = _mm256_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 3, 3, 3, 3, 7, 7,
                                           7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    const __m256i alpha = _mm256_set1_epi32(int32_t(0xFF000000u));
    const auto f = [](__m256i A, __m256i a, __m256i B, __m256i b) { return ownV8Comp<O, Premul>(A, a, B, b); };
    for (; x + 8 <= w; x += 8) {
        __m256i A = ownLoad32(s1 + 4 * x), B = ownLoad32(s2 + 4 * x);
        const __m256i a = _mm256_shuffle_epi8(A, bcast), b = _mm256_shuffle_epi8(B, bcast);
        if constexpr (!Premul) {
            A = _mm256_or_si256(A, alpha);
            B = _mm256_or_si256(B, alpha);
        }
        ownStore32(d + 4 * x, ownV8Bytes(f, A, a, B, b));
    }
#endif
    for (; x < w; ++x)
        ownComp8PixelAC4<O, Premul>(s1 + 4 * x, s2 + 4 * x, d + 4 * x);
}

// One plane row: colours c1, c2 with the alpha rows a1, a2. An alpha image
// is a plane whose colours are its alphas, premultiplied.
template <AlphaOp O, bool Premul>
inline void ownComp8RowPlane(const uint8_t* c1, const uint8_t* a1, const uint8_t* c2, const uint8_t* a2, uint8_t* d,
                             int64_t w)
{
    int64_t x = 0;
#if defined(__AVX2__)
    const auto f = [](__m256i A, __m256i a, __m256i B, __m256i b) { return ownV8Comp<O, Premul>(A, a, B, b); };
    for (; x + 32 <= w; x += 32)
        ownStore32(d + x, ownV8Bytes(f, ownLoad32(c1 + x), ownLoad32(a1 + x), ownLoad32(c2 + x), ownLoad32(a2 + x)));
#endif
    for (; x < w; ++x)
        d[x] = ownComp8<O, Premul>(c1[x], a1[x], c2[x], a2[x]);
}

// A run of n samples with two constant alphas; the plain codes give the
// last n mod 4 samples the tail arithmetic (AC4 runs are whole pixels, so
// they have none).
template <AlphaOp O, bool Premul>
inline void ownCompC8Row(const uint8_t* s1, const uint8_t* s2, uint8_t* d, int64_t n, const AlphaC8& k)
{
    const int64_t blockEnd = Premul ? n : n - n % 4;
    int64_t x = 0;
#if defined(__AVX2__)
    const AlphaC8V kv(k);
    const auto f = [&kv](__m256i A, __m256i, __m256i B, __m256i) { return ownV8CompC<O, Premul>(A, B, kv); };
    const __m256i z = _mm256_setzero_si256();
    for (; x + 32 <= blockEnd; x += 32) {
        const __m256i A = ownLoad32(s1 + x);
        const __m256i B = O == AlphaOp::In || O == AlphaOp::Out ? z : ownLoad32(s2 + x);
        ownStore32(d + x, ownV8Bytes(f, A, z, B, z));
    }
#endif
    const bool readsB = O != AlphaOp::In && O != AlphaOp::Out;
    for (; x < blockEnd; ++x)
        d[x] = ownCompC8<O, Premul>(s1[x], readsB ? s2[x] : 0, k);
    for (; x < n; ++x)
        d[x] = ownCompC8Tail<O>(s1[x], readsB ? s2[x] : 0, k);
}

// x p / 255 to nearest of every sample, p a constant; with Ac4, the alpha
// of each pixel becomes p. With OwnAlpha, p is each pixel's own alpha.
template <bool Ac4, bool OwnAlpha>
inline void ownPremul8Row(const uint8_t* s, uint8_t* d, uint32_t p, int64_t n)
{
    int64_t x = 0;
#if defined(__AVX2__)
    const __m256i bcast = _mm256_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 3, 3, 3, 3, 7, 7,
                                           7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    const __m256i alpha = _mm256_set1_epi32(int32_t(0xFF000000u));
    const __m256i pv = _mm256_set1_epi8(char(p));
    const auto f = [](__m256i A, __m256i a, __m256i, __m256i) { return ownV8Div255s(_mm256_mullo_epi16(A, a)); };
    for (; x + 32 <= n; x += 32) {
        __m256i A = ownLoad32(s + x);
        const __m256i a = OwnAlpha ? _mm256_shuffle_epi8(A, bcast) : pv;
        if constexpr (Ac4)
            A = _mm256_or_si256(A, alpha);
        ownStore32(d + x, ownV8Bytes(f, A, a, A, a));
    }
#endif
    for (; x < n; ++x) {
        const bool isAlpha = Ac4 && x % 4 == 3;
        const uint32_t a = OwnAlpha ? s[x | 3] : p;
        d[x] = uint8_t(ownD255((isAlpha ? 255u : s[x]) * a));
    }
}

// Plane samples times the alpha row's samples.
inline void ownPremul8Plane(const uint8_t* c, const uint8_t* a, uint8_t* d, int64_t n)
{
    int64_t x = 0;
#if defined(__AVX2__)
    const auto f = [](__m256i A, __m256i al, __m256i, __m256i) { return ownV8Div255s(_mm256_mullo_epi16(A, al)); };
    for (; x + 32 <= n; x += 32) {
        const __m256i A = ownLoad32(c + x), al = ownLoad32(a + x);
        ownStore32(d + x, ownV8Bytes(f, A, al, A, al));
    }
#endif
    for (; x < n; ++x)
        d[x] = uint8_t(ownD255(uint32_t(c[x]) * a[x]));
}
