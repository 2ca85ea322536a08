// 16u alpha composition arithmetic. Plain (not premultiplied) over, in,
// out, atop and xor are formed in single precision, each product rounded in
// the order given and scaled by a constant just below 1/65535^2, then
// converted in the caller's rounding mode and limited to 0..65535;
// premultiplied forms and plus are integer, with the exact division by
// 65535 to nearest and sums limited to 65535. The vector forms work on
// eight 32-bit lanes and give the scalar forms' values at every position.
#pragma once

#include "image/alpha/alpha.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

// Composes and premultiplies rows of 16-bit samples. With AVX2 a row function passes blocks of
// sixteen samples to ownV16Samples, which widens them, applies a vector formula and packs the
// results; a scalar loop finishes the row. Operation and alpha kind are template parameters, so
// the formula is fixed at compile time. For constant alphas an AlphaC16 is built before the row
// call and broadcast there into an AlphaC16V. A change to a scalar formula, its order of
// multiplication included, needs the same change in its vector twin, or a sample's value would
// depend on its position.
inline constexpr float kK1_16u = std::bit_cast<float>(0x37800080u); // nearest to 1/65535
// The stored value is 2^-32 (1 + 2^-15). In round-to-nearest a full-scale product 65535^3 still
// comes out as 65535.
inline constexpr float kK2_16u = std::bit_cast<float>(0x2F800100u); // nearest to 1/65535^2
inline constexpr uint64_t kSq65535 = 65535ull * 65535ull;

// x / 65535 to nearest, a quotient above 65535 giving 65535.
inline uint32_t ownDiv65535c(uint64_t x)
{
    // The limit also keeps the 32-bit sums from wrapping: 65535^2 + 32768 is 0xFFFE8001, and
    // adding its high half 0xFFFE gives 0xFFFF7FFF, whose high half is 65535. Around the rounding
    // point, x = 32767 gives 0 and x = 32768 gives 1.
    x = std::min(x, kSq65535);
    const uint32_t t = uint32_t(x) + 32768;
    return (t + (t >> 16)) >> 16;
}

// The same shift-and-add division on 64 bits, without limits.
inline uint64_t ownD65535w(uint64_t v)
{
    // No limit here: the inner quotient in Over's tail can come close to 2^32 and must survive
    // whole until the outer division brings it down to 16 bits.
    const uint64_t t = v + 32768;
    return (t + (t >> 16)) >> 16;
}

// The division by 65535^2 of the last samples of a constant-alpha row.
inline uint32_t ownDivSq65535Tail(uint64_t p)
{
    // Adds half of 2^32, then applies 2^-32 (1 + 2^-15) by shifts, less a small correction; p =
    // 65535^3 gives 65535. Nothing is clamped, so p must not exceed 65535^3. The tail's weights
    // keep to that: ab + bna is 65535 b, and anb + bna is at most 65535^2.
    const uint64_t t = p + 2147483648ull;
    return uint32_t((t + (t >> 15) - (t >> 32)) >> 32);
}

inline uint16_t ownRound16u(float s)
{
    // The conversion follows the current MXCSR rounding mode, as the vector one does; under the
    // default mode a tie goes to the even integer, so 2.5 becomes 2.
    return ownSat<uint16_t>(ownCvtF32I32(s), 0, 65535);
}

// ---- per-pixel alpha, one element ------------------------------------------------

// Plane: the plane kernels' products (in and out multiply A by its own
// alpha first); otherwise the four-channel ones.
template <AlphaOp O, bool Premul, bool Plane>
inline uint16_t ownComp16(uint32_t A, uint32_t a, uint32_t B, uint32_t b)
{
    // Alphas must be at most 65535, or these unsigned complements wrap.
    const uint32_t na = 65535 - a, nb = 65535 - b;
    // Atop and Xor may add two products of up to 65535^2 each, more than 32 bits hold, hence the
    // 64-bit operands. Over can pass the range too: A = B = 65535 with a = 0 sums to 131070 and is
    // cut to 65535.
    if constexpr (Premul) {
        if constexpr (O == AlphaOp::Over)
            return uint16_t(std::min(65535u, A + ownDiv65535c(uint64_t(B) * na)));
        else if constexpr (O == AlphaOp::In)
            return uint16_t(ownDiv65535c(uint64_t(A) * b));
        else if constexpr (O == AlphaOp::Out)
            return uint16_t(ownDiv65535c(uint64_t(A) * nb));
        else if constexpr (O == AlphaOp::Atop)
            return uint16_t(ownDiv65535c(uint64_t(A) * b + uint64_t(B) * na));
        else if constexpr (O == AlphaOp::Xor)
            return uint16_t(ownDiv65535c(uint64_t(A) * nb + uint64_t(B) * na));
        else
            return uint16_t(std::min(65535u, A + B));
    } else if constexpr (O == AlphaOp::Plus) {
        // The weights need not add up to 65535: A = B = 65535 with a = b = 40000 gives a quotient
        // of 80000, limited to 65535.
        return uint16_t(ownDiv65535c(uint64_t(A) * a + uint64_t(B) * b));
    } else {
        // The converted values are exact, but a product of two can need 32 bits where a float
        // keeps 24, so the grouping below decides the last bits of the result.
        const float fA = float(A), fa = float(a), fB = float(B), fb = float(b), fna = float(na), fnb = float(nb);
        float s;
        if constexpr (O == AlphaOp::In)
            s = Plane ? (fA * fa) * fb : fa * (fb * fA);
        else if constexpr (O == AlphaOp::Out)
            s = Plane ? (fA * fa) * fnb : fa * (fnb * fA);
        else {
            // s carries three 16-bit factors, so Over multiplies q by 65535 to bring it to the
            // scale of r. With a = 65535, r is 0 and Over returns A; with a = 0 only B b / 65535
            // is left.
            const float q = fA * fa, r = fna * (fB * fb);
            if constexpr (O == AlphaOp::Over)
                s = std::fma(65535.0f, q, r);
            else if constexpr (O == AlphaOp::Xor)
                s = std::fma(q, fnb, r);
            else
                s = std::fma(fb, q, r);
        }
        return ownRound16u(s * kK2_16u);
    }
}

// ---- constant alphas -----------------------------------------------------------

// Per-call quantities: the integer alpha products and the single-precision
// factors of the plain block arithmetic (the AC4 rows form some of them in
// another order).
template <AlphaOp O>
struct AlphaC16 {
    // na and nb are the complements to 65535; bna and nab hold the same product. The products are
    // 64 bits wide because the tail multiplies them by a sample, which takes up to 48 bits.
    uint32_t a, b, na, nb;
    uint64_t ab, anb, bna, nab;
    float c1 = 0, c2 = 0;
    // ac4 must match the row the object is used for, since ownCompC16Row cannot tell the two
    // apart. Plus leaves c1 and c2 at 0 and works from the integer alphas.
    AlphaC16(uint32_t a_, uint32_t b_, bool ac4)
        : a(a_), b(b_), na(65535 - a_), nb(65535 - b_), ab(uint64_t(a_) * b_), anb(uint64_t(a_) * (65535 - b_)),
          bna(uint64_t(b_) * (65535 - a_)), nab(uint64_t(65535 - a_) * b_)
    {
        const float fa = float(a), fb = float(b), fna = float(na), fnb = float(nb);
        const float K1 = kK1_16u, K2 = kK2_16u;
        if constexpr (O == AlphaOp::Over) {
            // A a needs one division by 65535 and B na b needs two, hence the different scales.
            // For a = b = 32768, c1 is about 0.5 and c2 about 0.25.
            c1 = fa * K1;
            c2 = float(nab) * K2;
        } else if constexpr (O == AlphaOp::In) {
            c1 = (fa * K2) * fb;
        } else if constexpr (O == AlphaOp::Out) {
            // float(anb) rounds the exact integer product before scaling, while the AC4 order
            // rounds after each float multiplication, so the two can differ in the last bit.
            c1 = ac4 ? (fa * K2) * fnb : float(anb) * K2;
        } else if constexpr (O == AlphaOp::Atop) {
            if (ac4) {
                // Scaling fb first fixes the first rounding for both factors; Xor's c2 in AC4
                // order starts the same way.
                const float s = fb * K2;
                c1 = s * fa;
                c2 = s * fna;
            } else {
                c1 = float(ab) * K2;
                c2 = float(bna) * K2;
            }
        } else if constexpr (O == AlphaOp::Xor) {
            if (ac4) {
                c1 = (fa * K2) * fnb;
                c2 = fna * (K2 * fb);
            } else {
                c1 = float(anb) * K2;
                c2 = float(bna) * K2;
            }
        }
    }
};

// Counterpart of ownComp16 for constant alphas: the integer forms take alphas from k, and the
// float forms use only c1 and c2, which already include the division.
template <AlphaOp O, bool Premul>
inline uint16_t ownCompC16(uint32_t A, uint32_t B, const AlphaC16<O>& k)
{
    if constexpr (Premul) {
        if constexpr (O == AlphaOp::Over)
            return uint16_t(std::min(65535u, A + ownDiv65535c(uint64_t(B) * k.na)));
        else if constexpr (O == AlphaOp::In)
            return uint16_t(ownDiv65535c(uint64_t(A) * k.b));
        else if constexpr (O == AlphaOp::Out)
            return uint16_t(ownDiv65535c(uint64_t(A) * k.nb));
        else if constexpr (O == AlphaOp::Atop)
            return uint16_t(ownDiv65535c(uint64_t(A) * k.b + uint64_t(B) * k.na));
        else if constexpr (O == AlphaOp::Xor)
            return uint16_t(ownDiv65535c(uint64_t(A) * k.nb + uint64_t(B) * k.na));
        else
            return uint16_t(std::min(65535u, A + B));
    } else if constexpr (O == AlphaOp::Plus) {
        return uint16_t(ownDiv65535c(uint64_t(A) * k.a + uint64_t(B) * k.b));
    } else if constexpr (O == AlphaOp::In || O == AlphaOp::Out) {
        return ownRound16u(k.c1 * float(A));
    } else {
        // c2 * B is rounded on its own and c1 * A enters the fma unrounded; swapping the two would
        // change low bits.
        return ownRound16u(std::fma(k.c1, float(A), k.c2 * float(B)));
    }
}

// The last count mod 4 samples of a plain C1-group row, in 64-bit integers.
template <AlphaOp O>
inline uint16_t ownCompC16Tail(uint32_t A, uint32_t B, const AlphaC16<O>& k)
{
    // Over rounds twice, first bringing B nab to the scale of A a. With a = 0, b = 65535 and B =
    // 200 the inner step gives 13107000 and the outer one 200.
    if constexpr (O == AlphaOp::Over)
        return uint16_t(ownD65535w(uint64_t(A) * k.a + ownD65535w(uint64_t(B) * k.nab)));
    else if constexpr (O == AlphaOp::In)
        return uint16_t(ownDivSq65535Tail(uint64_t(A) * k.ab));
    else if constexpr (O == AlphaOp::Out)
        return uint16_t(ownDivSq65535Tail(uint64_t(A) * k.anb));
    else if constexpr (O == AlphaOp::Atop)
        return uint16_t(ownDivSq65535Tail(uint64_t(A) * k.ab + uint64_t(B) * k.bna));
    else if constexpr (O == AlphaOp::Xor)
        return uint16_t(ownDivSq65535Tail(uint64_t(A) * k.anb + uint64_t(B) * k.bna));
    else
        return uint16_t(ownDiv65535c(uint64_t(A) * k.a + uint64_t(B) * k.b));
}

#if defined(__AVX2__)

// ---- 32-bit lane arithmetic -------------------------------------------------------

inline __m256i ownV16Div65535c(__m256i x)
{
    // The minimum must be unsigned: products from 2^31 up would count as negative in a signed
    // comparison and escape the limit.
    x = _mm256_min_epu32(x, _mm256_set1_epi32(int32_t(0xFFFE0001u)));
    const __m256i t = _mm256_add_epi32(x, _mm256_set1_epi32(32768));
    return _mm256_srli_epi32(_mm256_add_epi32(t, _mm256_srli_epi32(t, 16)), 16);
}

// x + y limited to 2^32 - 1.
inline __m256i ownV16AddSat(__m256i x, __m256i y)
{
    const __m256i s = _mm256_add_epi32(x, y);
    // A wrapped sum is smaller than x. 0xFFFE0001 added to itself leaves 0xFFFC0002, so the lane
    // becomes all ones, which ownV16Div65535c then turns into 65535.
    const __m256i noCarry = _mm256_cmpeq_epi32(_mm256_max_epu32(s, x), s);
    return _mm256_or_si256(s, _mm256_xor_si256(noCarry, _mm256_set1_epi32(-1)));
}

inline __m256i ownV16Round(__m256 s)
{
    return _mm256_cvtps_epi32(_mm256_mul_ps(s, _mm256_set1_ps(kK2_16u)));
}

// ownComp16 on eight 32-bit lanes; results may exceed 65535 where the
// closing pack limits them.
template <AlphaOp O, bool Premul, bool Plane>
inline __m256i ownV16Comp(__m256i A, __m256i a, __m256i B, __m256i b)
{
    const __m256i f = _mm256_set1_epi32(65535);
    const __m256i na = _mm256_sub_epi32(f, a), nb = _mm256_sub_epi32(f, b);
    // A product of two 16-bit values is at most 0xFFFE0001, so the low 32 bits that mullo keeps
    // are the whole product, read as unsigned.
    if constexpr (Premul) {
        // This sum may reach 131070, still positive as a signed lane, so the closing pack cuts it
        // to 65535.
        if constexpr (O == AlphaOp::Over)
            return _mm256_add_epi32(A, ownV16Div65535c(_mm256_mullo_epi32(B, na)));
        else if constexpr (O == AlphaOp::In)
            return ownV16Div65535c(_mm256_mullo_epi32(A, b));
        else if constexpr (O == AlphaOp::Out)
            return ownV16Div65535c(_mm256_mullo_epi32(A, nb));
        else if constexpr (O == AlphaOp::Atop)
            return ownV16Div65535c(ownV16AddSat(_mm256_mullo_epi32(A, b), _mm256_mullo_epi32(B, na)));
        else if constexpr (O == AlphaOp::Xor)
            return ownV16Div65535c(ownV16AddSat(_mm256_mullo_epi32(A, nb), _mm256_mullo_epi32(B, na)));
        else
            return _mm256_add_epi32(A, B);
    } else if constexpr (O == AlphaOp::Plus) {
        return ownV16Div65535c(ownV16AddSat(_mm256_mullo_epi32(A, a), _mm256_mullo_epi32(B, b)));
    } else {
        // The signed conversion is right and exact here because the lanes hold 0..65535.
        const __m256 fA = _mm256_cvtepi32_ps(A), fa = _mm256_cvtepi32_ps(a), fB = _mm256_cvtepi32_ps(B),
                     fb = _mm256_cvtepi32_ps(b), fna = _mm256_cvtepi32_ps(na), fnb = _mm256_cvtepi32_ps(nb);
        __m256 s;
        if constexpr (O == AlphaOp::In)
            s = Plane ? _mm256_mul_ps(_mm256_mul_ps(fA, fa), fb) : _mm256_mul_ps(fa, _mm256_mul_ps(fb, fA));
        else if constexpr (O == AlphaOp::Out)
            s = Plane ? _mm256_mul_ps(_mm256_mul_ps(fA, fa), fnb) : _mm256_mul_ps(fa, _mm256_mul_ps(fnb, fA));
        else {
            const __m256 q = _mm256_mul_ps(fA, fa), r = _mm256_mul_ps(fna, _mm256_mul_ps(fB, fb));
            if constexpr (O == AlphaOp::Over)
                s = _mm256_fmadd_ps(_mm256_set1_ps(65535.0f), q, r);
            else if constexpr (O == AlphaOp::Xor)
                s = _mm256_fmadd_ps(q, fnb, r);
            else
                s = _mm256_fmadd_ps(fb, q, r);
        }
        return ownV16Round(s);
    }
}

// The 64-bit products are not broadcast: the vector formulas need only the alphas and c1, c2,
// while the tail samples read the products from AlphaC16.
template <AlphaOp O>
struct AlphaC16V {
    __m256i a, b, na, nb;
    __m256 c1, c2;
    explicit AlphaC16V(const AlphaC16<O>& k)
        : a(_mm256_set1_epi32(int32_t(k.a))), b(_mm256_set1_epi32(int32_t(k.b))),
          na(_mm256_set1_epi32(int32_t(k.na))), nb(_mm256_set1_epi32(int32_t(k.nb))), c1(_mm256_set1_ps(k.c1)),
          c2(_mm256_set1_ps(k.c2))
    {
    }
};

template <AlphaOp O, bool Premul>
inline __m256i ownV16CompC(__m256i A, __m256i B, const AlphaC16V<O>& k)
{
    if constexpr (Premul) {
        if constexpr (O == AlphaOp::Over)
            return _mm256_add_epi32(A, ownV16Div65535c(_mm256_mullo_epi32(B, k.na)));
        else if constexpr (O == AlphaOp::In)
            return ownV16Div65535c(_mm256_mullo_epi32(A, k.b));
        else if constexpr (O == AlphaOp::Out)
            return ownV16Div65535c(_mm256_mullo_epi32(A, k.nb));
        else if constexpr (O == AlphaOp::Atop)
            return ownV16Div65535c(ownV16AddSat(_mm256_mullo_epi32(A, k.b), _mm256_mullo_epi32(B, k.na)));
        else if constexpr (O == AlphaOp::Xor)
            return ownV16Div65535c(ownV16AddSat(_mm256_mullo_epi32(A, k.nb), _mm256_mullo_epi32(B, k.na)));
        else
            return _mm256_add_epi32(A, B);
    } else if constexpr (O == AlphaOp::Plus) {
        return ownV16Div65535c(ownV16AddSat(_mm256_mullo_epi32(A, k.a), _mm256_mullo_epi32(B, k.b)));
    } else if constexpr (O == AlphaOp::In || O == AlphaOp::Out) {
        // c1 and c2 already hold the scale, so the conversion is direct; ownV16Round would
        // multiply by kK2_16u a second time.
        return _mm256_cvtps_epi32(_mm256_mul_ps(k.c1, _mm256_cvtepi32_ps(A)));
    } else {
        return _mm256_cvtps_epi32(
            _mm256_fmadd_ps(k.c1, _mm256_cvtepi32_ps(A), _mm256_mul_ps(k.c2, _mm256_cvtepi32_ps(B))));
    }
}

// f on 16 samples of four 16-bit vectors, through two sets of 32-bit lanes
// (samples 0-3 and 8-11, then 4-7 and 12-15: each 128-bit lane holds one
// four-channel pixel).
template <class F>
inline __m256i ownV16Samples(F f, __m256i A, __m256i a, __m256i B, __m256i b)
{
    // Interleaving with zero widens the samples as unsigned values, so 65535 does not turn into
    // -1.
    const __m256i z = _mm256_setzero_si256();
    const __m256i lo = f(_mm256_unpacklo_epi16(A, z), _mm256_unpacklo_epi16(a, z), _mm256_unpacklo_epi16(B, z),
                         _mm256_unpacklo_epi16(b, z));
    const __m256i hi = f(_mm256_unpackhi_epi16(A, z), _mm256_unpackhi_epi16(a, z), _mm256_unpackhi_epi16(B, z),
                         _mm256_unpackhi_epi16(b, z));
    // The pack works within 128-bit lanes just as the unpacks do, so samples 0-7 and 8-15 return
    // to their order without a permute. It also applies the limit of 65535 that the lane formulas
    // leave open.
    return _mm256_packus_epi32(lo, hi);
}

#endif

// ---- rows -----------------------------------------------------------------------

template <AlphaOp O, bool Premul>
inline void ownComp16RowAC4(const uint16_t* s1, const uint16_t* s2, uint16_t* d, int64_t w)
{
    int64_t x = 0;
#if defined(__AVX2__)
    // Spreads bytes 6-7 and 14-15, the fourth sample of the two pixels in a 128-bit lane, over
    // that pixel's four samples.
    const __m256i bcast = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7,
                                           6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i alpha = _mm256_set1_epi64x(int64_t(0xFFFF000000000000ull));
    const auto f = [](__m256i A, __m256i a, __m256i B, __m256i b) { return ownV16Comp<O, Premul, false>(A, a, B, b); };
    for (; x + 4 <= w; x += 4) {
        __m256i A = ownLoad32(s1 + 4 * x), B = ownLoad32(s2 + 4 * x);
        // The alphas must be taken before the OR below overwrites the fourth samples.
        const __m256i a = _mm256_shuffle_epi8(A, bcast), b = _mm256_shuffle_epi8(B, bcast);
        if constexpr (!Premul) {
            // A full-scale fourth sample makes the colour formula yield the result's alpha: Over
            // then gives a + b na / 65535. Premultiplied alpha needs no such change and is treated
            // like a colour.
            A = _mm256_or_si256(A, alpha);
            B = _mm256_or_si256(B, alpha);
        }
        ownStore32(d + 4 * x, ownV16Samples(f, A, a, B, b));
    }
#endif
    for (; x < w; ++x) {
        const uint16_t* p = s1 + 4 * x;
        const uint16_t* q = s2 + 4 * x;
        const uint32_t a = p[3], b = q[3];
        // The pixel is collected in r and stored at once, so its source samples are all read
        // before any output is written.
        uint16_t r[4];
        for (int c = 0; c < 4; ++c) {
            const bool straightAlpha = !Premul && c == 3;
            r[c] = ownComp16<O, Premul, false>(straightAlpha ? 65535u : p[c], a, straightAlpha ? 65535u : q[c], b);
        }
        std::memcpy(d + 4 * x, r, sizeof r);
    }
}

template <AlphaOp O, bool Premul>
inline void ownComp16RowPlane(const uint16_t* c1, const uint16_t* a1, const uint16_t* c2, const uint16_t* a2,
                              uint16_t* d, int64_t w)
{
    int64_t x = 0;
#if defined(__AVX2__)
    const auto f = [](__m256i A, __m256i a, __m256i B, __m256i b) { return ownV16Comp<O, Premul, true>(A, a, B, b); };
    // w counts samples of one plane. The alphas come from planes of their own, so no shuffle is
    // needed and a block need not hold whole pixels.
    for (; x + 16 <= w; x += 16)
        ownStore32(d + x, ownV16Samples(f, ownLoad32(c1 + x), ownLoad32(a1 + x), ownLoad32(c2 + x), ownLoad32(a2 + x)));
#endif
    for (; x < w; ++x)
        d[x] = ownComp16<O, Premul, true>(c1[x], a1[x], c2[x], a2[x]);
}

template <AlphaOp O, bool Premul>
inline void ownCompC16Row(const uint16_t* s1, const uint16_t* s2, uint16_t* d, int64_t n, const AlphaC16<O>& k)
{
    // The split depends on n alone, so it is the same with and without AVX2. A plain row of 23 has
    // blockEnd = 20: with AVX2, samples 0-15 go by vector, 16-19 by the scalar float form and
    // 20-22 by the integer tail.
    const int64_t blockEnd = Premul ? n : n - n % 4;
    // For In and Out s2 is not read; zeros take its place.
    constexpr bool readsB = O != AlphaOp::In && O != AlphaOp::Out;
    int64_t x = 0;
#if defined(__AVX2__)
    const AlphaC16V<O> kv(k);
    // The alphas come from kv, so the two alpha arguments are ignored and zero vectors fill their
    // places.
    const auto f = [&kv](__m256i A, __m256i, __m256i B, __m256i) { return ownV16CompC<O, Premul>(A, B, kv); };
    const __m256i z = _mm256_setzero_si256();
    for (; x + 16 <= blockEnd; x += 16)
        ownStore32(d + x, ownV16Samples(f, ownLoad32(s1 + x), z, readsB ? ownLoad32(s2 + x) : z, z));
#endif
    for (; x < blockEnd; ++x)
        d[x] = ownCompC16<O, Premul>(s1[x], readsB ? s2[x] : 0, k);
    // Runs only for plain rows whose n is not a multiple of 4.
    for (; x < n; ++x)
        d[x] = ownCompC16Tail<O>(s1[x], readsB ? s2[x] : 0, k);
}

// OwnAlpha multiplies by the pixel's fourth sample, otherwise by p. Ac4 replaces the fourth sample
// by 65535 before the product, so that position receives the multiplier itself. n counts samples,
// not pixels.
template <bool Ac4, bool OwnAlpha>
inline void ownPremul16Row(const uint16_t* s, uint16_t* d, uint32_t p, int64_t n)
{
    int64_t x = 0;
#if defined(__AVX2__)
    const __m256i bcast = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7,
                                           6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i alpha = _mm256_set1_epi64x(int64_t(0xFFFF000000000000ull));
    // The cast keeps the 16 bits of p, and the widening with zeros reads them back as unsigned.
    const __m256i pv = _mm256_set1_epi16(int16_t(p));
    const auto f = [](__m256i A, __m256i a, __m256i, __m256i) { return ownV16Div65535c(_mm256_mullo_epi32(A, a)); };
    for (; x + 16 <= n; x += 16) {
        __m256i A = ownLoad32(s + x);
        const __m256i a = OwnAlpha ? _mm256_shuffle_epi8(A, bcast) : pv;
        if constexpr (Ac4)
            A = _mm256_or_si256(A, alpha);
        ownStore32(d + x, ownV16Samples(f, A, a, A, a));
    }
#endif
    for (; x < n; ++x) {
        const bool isAlpha = Ac4 && x % 4 == 3;
        // x | 3 is the index of the alpha in x's pixel: 7 for x = 5. With OwnAlpha, s must start
        // on a pixel and n be a multiple of 4, or this reads past the row.
        const uint32_t a = OwnAlpha ? s[x | 3] : p;
        d[x] = uint16_t(ownDiv65535c(uint64_t(isAlpha ? 65535u : s[x]) * a));
    }
}

inline void ownPremul16Plane(const uint16_t* c, const uint16_t* a, uint16_t* d, int64_t n)
{
    int64_t x = 0;
#if defined(__AVX2__)
    // A single product cannot exceed 65535^2, so the limit inside the division never acts here.
    // The last two arguments only fill the signature ownV16Samples expects.
    const auto f = [](__m256i A, __m256i al, __m256i, __m256i) { return ownV16Div65535c(_mm256_mullo_epi32(A, al)); };
    for (; x + 16 <= n; x += 16) {
        const __m256i A = ownLoad32(c + x), al = ownLoad32(a + x);
        ownStore32(d + x, ownV16Samples(f, A, al, A, al));
    }
#endif
    for (; x < n; ++x)
        d[x] = uint16_t(ownDiv65535c(uint64_t(c[x]) * a[x]));
}
