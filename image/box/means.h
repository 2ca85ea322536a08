// How a window sum becomes a mean of the box filters, element by element:
//   Rne:    the sum times the single-precision reciprocal of the area, one
//           rounding, converted in the caller's rounding mode (to nearest,
//           ties to even, by default) and saturated to the type;
//   Fixed:  the one-channel byte masks 3 x 3, 5 x 5 and 7 x 7: the sum
//           times a fixed-point reciprocal, rounded to nearest in integers
//           whatever the mode;
//   HalfUp: four-channel 16-bit images: the sum (signed images biased by
//           32768 an element) times the reciprocal plus one half in one
//           fused step, truncated: halves go up.
// Alpha: AC4 images keep the destination's fourth element.
#pragma once

#include "image/box/sums.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>

namespace ownbox {

inline int32_t cvtRound(float v)
{
    return _mm_cvtss_si32(_mm_set_ss(v)); // the caller's rounding mode
}

template <class Out>
inline Out saturate(int64_t q)
{
    constexpr int64_t lo = std::is_same_v<Out, int16_t> ? -32768 : 0;
    constexpr int64_t hi = std::is_same_v<Out, uint8_t> ? 255 : std::is_same_v<Out, int16_t> ? 32767 : 65535;
    return Out(q < lo ? lo : q > hi ? hi : q);
}

#if defined(__AVX2__)

// Two vectors of eight int32 lanes to sixteen elements of Out, saturated, in
// order.
template <class Out>
inline void storeInts16(uint8_t* out, __m256i a, __m256i b, bool alpha)
{
    if constexpr (std::is_same_v<Out, uint8_t>) {
        const __m256i w = _mm256_permute4x64_epi64(_mm256_packus_epi32(a, b), 0xD8);
        __m128i v = _mm_packus_epi16(_mm256_castsi256_si128(w), _mm256_extracti128_si256(w, 1));
        if (alpha) {
            const __m128i keep = _mm_set1_epi32(int32_t(0xFF000000u));
            v = _mm_blendv_epi8(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(out)), keep);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
    } else {
        __m256i w = std::is_same_v<Out, int16_t> ? _mm256_packs_epi32(a, b) : _mm256_packus_epi32(a, b);
        w = _mm256_permute4x64_epi64(w, 0xD8);
        if (alpha)
            w = _mm256_blend_epi16(w, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out)), 0x88);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), w);
    }
}

#endif

template <class OutT, bool Alpha>
struct PutRne {
    using Out = OutT;
    float r;

    void put(uint8_t* out, int64_t s, int64_t e) const
    {
        if (Alpha && (e & 3) == 3)
            return;
        store<Out>(out, saturate<Out>(cvtRound(float(s) * r)));
    }
#if defined(__AVX2__)
    template <class A>
    void put16(uint8_t* out, const Acc16<A>& s) const
    {
        __m256i a, b;
        s.ints(a, b);
        const __m256 rv = _mm256_set1_ps(r);
        a = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(a), rv));
        b = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(b), rv));
        storeInts16<Out>(out, a, b, Alpha);
    }
#endif
};

// (S c + 2^(k-1)) >> k with c = 2^m c', computed as ((S c') >> 16 + add)
// >> shift on 16-bit sums: the same integer for every sum of the mask.
struct PutFixed8u {
    using Out = uint8_t;
    uint16_t c;
    uint16_t add;
    int shift;

    void put(uint8_t* out, int64_t s, int64_t) const
    {
        const uint32_t hi = (uint32_t(s) * c) >> 16;
        *out = uint8_t((hi + add) >> shift);
    }
#if defined(__AVX2__)
    void put16(uint8_t* out, const Acc16<uint16_t>& s) const
    {
        __m256i q = _mm256_mulhi_epu16(s.v, _mm256_set1_epi16(int16_t(c)));
        q = _mm256_srl_epi16(_mm256_add_epi16(q, _mm256_set1_epi16(int16_t(add))), _mm_cvtsi32_si128(shift));
        const __m128i v = _mm_packus_epi16(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
    }
#endif
};

// The fixed-point reciprocals of the masks 3 x 3, 5 x 5 and 7 x 7:
// (S 29128 + 2^17) >> 18, (S 671088 + 2^23) >> 24, (S 342392 + 2^23) >> 24,
// with 671088 = 16 x 41943 and 342392 = 8 x 42799.
inline bool ownFixedMean8u(int64_t mw, int64_t mh, PutFixed8u& p)
{
    if (mw == 3 && mh == 3)
        p = {29128, 2, 2};
    else if (mw == 5 && mh == 5)
        p = {41943, 8, 4};
    else if (mw == 7 && mh == 7)
        p = {42799, 16, 5};
    else
        return false;
    return true;
}

template <class OutT, bool Alpha>
struct PutHalfUp {
    using Out = OutT;
    float r;
    int64_t bias; // 32768 x area for int16_t, else 0

    void put(uint8_t* out, int64_t s, int64_t e) const
    {
        if (Alpha && (e & 3) == 3)
            return;
        const int32_t q = int32_t(std::fmaf(float(s + bias), r, 0.5f));
        const int32_t c = q < 0 ? 0 : q > 65535 ? 65535 : q;
        store<Out>(out, Out(std::is_same_v<Out, int16_t> ? c - 32768 : c));
    }
#if defined(__AVX2__)
    template <class A>
    void put16(uint8_t* out, const Acc16<A>& s) const
    {
        __m256i a, b;
        s.ints(a, b);
        const __m256i bv = _mm256_set1_epi32(int32_t(bias));
        const __m256 rv = _mm256_set1_ps(r), half = _mm256_set1_ps(0.5f);
        a = _mm256_cvttps_epi32(_mm256_fmadd_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(a, bv)), rv, half));
        b = _mm256_cvttps_epi32(_mm256_fmadd_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(b, bv)), rv, half));
        __m256i w = _mm256_permute4x64_epi64(_mm256_packus_epi32(a, b), 0xD8);
        if constexpr (std::is_same_v<Out, int16_t>)
            w = _mm256_xor_si256(w, _mm256_set1_epi16(int16_t(0x8000)));
        if (Alpha)
            w = _mm256_blend_epi16(w, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out)), 0x88);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), w);
    }
#endif
};

} // namespace ownbox
