// Stores of the tap engine: how a finished sum becomes a destination
// element. Each has vec(sum vector, d) for a whole vector and one(sum, d) for
// a single lane, and both give the same element for the same sum.
//
//   StoreFloat<A>    the sum as it is (32f, 64f).
//   StoreRound<T>    float sums of an integer image: offset added in single
//                    precision, saturated (NaN as the type's rule says),
//                    rounded by the rounding mode (0 toward zero, 1 to
//                    nearest even, 2 half away from zero) whatever the
//                    processor's rounding control says.
//   StoreDiv<T, A>   exact integer sums S (held exactly in A): the rational
//                    S / d + offset rounded by the mode and saturated; no
//                    division happens per element.
#pragma once

#include "image/filter/engine/tap_engine.h"

#include <cmath>
#include <cstdint>
#include <limits>

template <class T>
struct TapRange;
template <>
struct TapRange<uint8_t> {
    static constexpr int32_t lo = 0, hi = 255;
};
template <>
struct TapRange<uint16_t> {
    static constexpr int32_t lo = 0, hi = 65535;
};
template <>
struct TapRange<int16_t> {
    static constexpr int32_t lo = -32768, hi = 32767;
};

// v rounded to an integral value by the mode; exact, independent of the
// floating-point environment.
template <class F>
inline F ownRoundByMode(F v, int mode)
{
    const F t = std::trunc(v);
    const F f = v - t;
    const F one = v < F(0) ? F(-1) : F(1);
    const F a = std::fabs(f);
    if (mode == 0)
        return t;
    if (mode == 2)
        return a >= F(0.5) ? t + one : t;
    if (a > F(0.5) || (a == F(0.5) && std::fmod(t, F(2)) != F(0)))
        return t + one;
    return t;
}

// round_mode(s / d + off) for d > 0, exactly.
inline int64_t ownDivRoundExact(int64_t s, int64_t d, int64_t off, int mode)
{
    int64_t a = s / d, b = s % d;
    if (b < 0) {
        a -= 1;
        b += d;
    }
    const int64_t q = a + off;
    if (b == 0)
        return q;
    const int64_t twice = 2 * b;
    switch (mode) {
    case 0: return q < 0 ? q + 1 : q;
    case 2: return twice < d ? q : twice > d ? q + 1 : (q >= 0 ? q + 1 : q);
    default: return twice < d ? q : twice > d ? q + 1 : ((q & 1) ? q + 1 : q);
    }
}

template <class T>
[[gnu::always_inline]] inline T ownTapClamp(int64_t v)
{
    return T(std::clamp<int64_t>(v, TapRange<T>::lo, TapRange<T>::hi));
}

#ifdef ZYL_TAP_VECTORS
// Eight int32 lanes within the range of T into eight elements.
template <class T>
[[gnu::always_inline]] inline void ownTapPack8(__m256i v, T* d)
{
    const __m128i lo = _mm256_castsi256_si128(v), hi = _mm256_extracti128_si256(v, 1);
    if constexpr (std::is_same_v<T, uint8_t>) {
        const __m128i w = _mm_packs_epi32(lo, hi);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(w, w));
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi32(lo, hi));
    } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packs_epi32(lo, hi));
    }
}

// Four int32 lanes within the range of T into four elements.
template <class T>
[[gnu::always_inline]] inline void ownTapPack4(__m128i v, T* d)
{
    if constexpr (std::is_same_v<T, uint8_t>) {
        const __m128i w = _mm_packs_epi32(v, v);
        const int32_t b = _mm_cvtsi128_si32(_mm_packus_epi16(w, w));
        std::memcpy(d, &b, 4);
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi32(v, v));
    } else {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packs_epi32(v, v));
    }
}
#endif

template <class A>
struct StoreFloat {
    using Out = A;
    void one(A a, A* d) const { ownTapSet(d, a); }
#ifdef ZYL_TAP_VECTORS
    void vec(__m256 a, float* d) const { _mm256_storeu_ps(d, a); }
    void vec(__m256d a, double* d) const { _mm256_storeu_pd(d, a); }
#endif
};

// Saturation before rounding: 8u takes a NaN as its top, 16u as 0, 16s as
// its top.
template <class T>
struct StoreRound {
    using Out = T;
    float offset;
    int mode;

    static float clampOne(float v)
    {
        constexpr float lo = float(TapRange<T>::lo), hi = float(TapRange<T>::hi);
        if constexpr (std::is_same_v<T, uint16_t>) {
            if (!(v > lo))
                return lo;
            return v < hi ? v : hi;
        } else {
            if (!(v < hi))
                return hi;
            return v > lo ? v : lo;
        }
    }
    void one(float a, T* d) const { ownTapSet(d, T(int32_t(ownRoundByMode(clampOne(a + offset), mode)))); }
#ifdef ZYL_TAP_VECTORS
    [[gnu::always_inline]] void vec(__m256 a, T* d) const
    {
        const __m256 v = clamp(a);
        ownTapPack8(_mm256_cvttps_epi32(round(v)), d);
    }

    [[gnu::always_inline]] __m256 round(__m256 v) const
    {
        if (mode == 1)
            return _mm256_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        if (mode == 0)
            return _mm256_round_ps(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256 t = _mm256_round_ps(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256 sign = _mm256_set1_ps(-0.0f);
        const __m256 f = _mm256_andnot_ps(sign, _mm256_sub_ps(v, t));
        const __m256 one = _mm256_or_ps(_mm256_and_ps(v, sign), _mm256_set1_ps(1.0f));
        return _mm256_add_ps(t, _mm256_and_ps(_mm256_cmp_ps(f, _mm256_set1_ps(0.5f), _CMP_GE_OQ), one));
    }

    [[gnu::always_inline]] __m256 clamp(__m256 a) const
    {
        const __m256 lo = _mm256_set1_ps(float(TapRange<T>::lo)), hi = _mm256_set1_ps(float(TapRange<T>::hi));
        const __m256 v = _mm256_add_ps(a, _mm256_set1_ps(offset));
        if constexpr (std::is_same_v<T, uint16_t>)
            return _mm256_min_ps(_mm256_max_ps(v, lo), hi);
        else
            return _mm256_max_ps(_mm256_min_ps(v, hi), lo);
    }

    // Thirty-two elements: the bytes of four vectors packed at once. Only
    // the top needs clamping in floats (a NaN or a sum beyond the int32
    // range converts to INT32_MIN): the packs saturate everything below.
    [[gnu::always_inline]] void put4(const __m256 (&acc)[4], T* d) const
    {
        if constexpr (std::is_same_v<T, uint8_t>) {
            const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
            const __m256 off = _mm256_set1_ps(offset), hi = _mm256_set1_ps(255.0f);
            const bool add = offset != 0.0f;
            __m256i q[4];
            for (int v = 0; v < 4; ++v)
                q[v] = _mm256_cvttps_epi32(round(_mm256_min_ps(add ? _mm256_add_ps(acc[v], off) : acc[v], hi)));
            const __m256i w = _mm256_packus_epi16(_mm256_packs_epi32(q[0], q[1]), _mm256_packs_epi32(q[2], q[3]));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_permutevar8x32_epi32(w, order));
        } else {
            for (int v = 0; v < 4; ++v)
                ownTapPack8(_mm256_cvttps_epi32(round(clamp(acc[v]))), d + 8 * v);
        }
    }
    [[gnu::always_inline]] void put8(const __m256 (&acc)[8], T* d) const
    {
        put4(reinterpret_cast<const __m256(&)[4]>(acc[0]), d);
        put4(reinterpret_cast<const __m256(&)[4]>(acc[4]), d + 32);
    }
#endif
};

// Exact integer sums to round_mode(S / d + offset), saturated to T. The
// divisor is made positive by negating the sums; a power of two divides by
// shifts, any other divisor by a reciprocal whose quotient is corrected by
// the remainder, so every element is the exact rational's rounding.
template <class T, class A>
struct StoreDiv {
    using Out = T;
    int64_t d;      // > 0
    bool negate;    // the caller's divisor was negative
    int64_t offset;
    int mode;
    int shift;      // d = 2^shift when shift > 0
    A inv;          // 1 / d
    bool lanes;     // the vector form applies (float sums: |S|, d, |offset| below 2^24)

    static StoreDiv make(int32_t divisor, int32_t off, int mode)
    {
        StoreDiv s{};
        s.negate = divisor < 0;
        s.d = s.negate ? -int64_t(divisor) : int64_t(divisor);
        s.offset = off;
        s.mode = mode;
        s.shift = 0;
        if (s.d > 1 && (s.d & (s.d - 1)) == 0)
            while ((int64_t(1) << s.shift) < s.d)
                ++s.shift;
        s.inv = A(1) / A(s.d);
        // Double lanes hold every int32 divisor and offset exactly.
        s.lanes = !std::is_same_v<A, float> || (s.d <= (int64_t(1) << 24) && off <= (1 << 24) && off >= -(1 << 24));
        return s;
    }

    void one(A a, T* out) const
    {
        int64_t s = int64_t(a);
        if (negate)
            s = -s;
        ownTapSet(out, ownTapClamp<T>(ownDivRoundExact(s, d, offset, mode)));
    }

#ifdef ZYL_TAP_VECTORS
    [[gnu::always_inline]] void vec(__m256 a, T* out) const
    {
        if (!lanes) {
            alignas(32) float l[8];
            _mm256_store_ps(l, a);
            for (int i = 0; i < 8; ++i)
                one(l[i], out + i);
            return;
        }
        ownTapPack8(quotients(a), out);
    }

    // Thirty-two elements: four vectors of quotients packed at once.
    [[gnu::always_inline]] void put4(const __m256 (&acc)[4], T* out) const
    {
        if (!lanes) {
            for (int v = 0; v < 4; ++v)
                vec(acc[v], out + 8 * v);
            return;
        }
        __m256i q[4];
        for (int v = 0; v < 4; ++v)
            q[v] = quotients(acc[v]);
        if constexpr (std::is_same_v<T, uint8_t>) {
            const __m256i w = _mm256_packus_epi16(_mm256_packs_epi32(q[0], q[1]), _mm256_packs_epi32(q[2], q[3]));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                                _mm256_permutevar8x32_epi32(w, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
        } else {
            for (int v = 0; v < 4; ++v)
                ownTapPack8(q[v], out + 8 * v);
        }
    }
    [[gnu::always_inline]] void put8(const __m256 (&acc)[8], T* out) const
    {
        put4(reinterpret_cast<const __m256(&)[4]>(acc[0]), out);
        put4(reinterpret_cast<const __m256(&)[4]>(acc[4]), out + 32);
    }

    // The rounded, saturated quotients of eight exact sums as int32 lanes.
    // The float quotient of |S| < 2^24 by d >= 3 is within 2/3 of the
    // true one, so its floor is off by at most one either way: one
    // correction each way makes it exact.
    [[gnu::always_inline]] __m256i quotients(__m256 a) const
    {
        if (negate)
            a = _mm256_sub_ps(_mm256_setzero_ps(), a);
        const __m256i s = _mm256_cvttps_epi32(a);
        const __m256i dv = _mm256_set1_epi32(int32_t(d));
        __m256i q, b;
        if (d == 1) {
            q = s;
            b = _mm256_setzero_si256();
        } else if (shift > 0) {
            q = _mm256_srai_epi32(s, shift);
            b = _mm256_and_si256(s, _mm256_set1_epi32(int32_t(d - 1)));
        } else {
            q = _mm256_cvttps_epi32(_mm256_floor_ps(_mm256_mul_ps(a, _mm256_set1_ps(float(inv)))));
            b = _mm256_sub_epi32(s, _mm256_mullo_epi32(q, dv));
            const __m256i lt = _mm256_cmpgt_epi32(_mm256_setzero_si256(), b);
            q = _mm256_add_epi32(q, lt);
            b = _mm256_add_epi32(b, _mm256_and_si256(lt, dv));
            const __m256i ge = _mm256_cmpgt_epi32(b, _mm256_sub_epi32(dv, _mm256_set1_epi32(1)));
            q = _mm256_sub_epi32(q, ge);
            b = _mm256_sub_epi32(b, _mm256_and_si256(ge, dv));
        }
        const __m256i qa = _mm256_add_epi32(q, _mm256_set1_epi32(int32_t(offset)));
        const __m256i tw = _mm256_add_epi32(b, b);
        const __m256i gt = _mm256_cmpgt_epi32(tw, dv), eq = _mm256_cmpeq_epi32(tw, dv);
        __m256i up;
        if (mode == 0) {
            const __m256i nz = _mm256_xor_si256(_mm256_cmpeq_epi32(b, _mm256_setzero_si256()), _mm256_set1_epi32(-1));
            up = _mm256_and_si256(nz, _mm256_cmpgt_epi32(_mm256_setzero_si256(), qa));
        } else if (mode == 2) {
            up = _mm256_or_si256(gt, _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), qa), eq));
        } else {
            const __m256i odd = _mm256_cmpeq_epi32(_mm256_and_si256(qa, _mm256_set1_epi32(1)), _mm256_set1_epi32(1));
            up = _mm256_or_si256(gt, _mm256_and_si256(eq, odd));
        }
        const __m256i r = _mm256_sub_epi32(qa, up);
        return _mm256_min_epi32(_mm256_max_epi32(r, _mm256_set1_epi32(TapRange<T>::lo)),
                                _mm256_set1_epi32(TapRange<T>::hi));
    }

    [[gnu::always_inline]] void vec(__m256d a, T* out) const
    {
        if (!lanes) {
            alignas(32) double l[4];
            _mm256_store_pd(l, a);
            for (int i = 0; i < 4; ++i)
                one(l[i], out + i);
            return;
        }
        const __m256d zero = _mm256_setzero_pd(), onev = _mm256_set1_pd(1.0);
        if (negate)
            a = _mm256_sub_pd(zero, a);
        const __m256d dv = _mm256_set1_pd(double(d));
        __m256d q = _mm256_floor_pd(_mm256_mul_pd(a, _mm256_set1_pd(double(inv))));
        __m256d b = _mm256_sub_pd(a, _mm256_mul_pd(q, dv));
        for (int i = 0; i < 2; ++i) {
            const __m256d lt = _mm256_cmp_pd(b, zero, _CMP_LT_OQ);
            q = _mm256_sub_pd(q, _mm256_and_pd(lt, onev));
            b = _mm256_add_pd(b, _mm256_and_pd(lt, dv));
            const __m256d ge = _mm256_cmp_pd(b, dv, _CMP_GE_OQ);
            q = _mm256_add_pd(q, _mm256_and_pd(ge, onev));
            b = _mm256_sub_pd(b, _mm256_and_pd(ge, dv));
        }
        const __m256d qa = _mm256_add_pd(q, _mm256_set1_pd(double(offset)));
        const __m256d tw = _mm256_add_pd(b, b);
        const __m256d gt = _mm256_cmp_pd(tw, dv, _CMP_GT_OQ), eq = _mm256_cmp_pd(tw, dv, _CMP_EQ_OQ);
        const __m256d neg = _mm256_cmp_pd(qa, zero, _CMP_LT_OQ);
        __m256d up;
        if (mode == 0) {
            up = _mm256_and_pd(_mm256_cmp_pd(b, zero, _CMP_NEQ_OQ), neg);
        } else if (mode == 2) {
            up = _mm256_or_pd(gt, _mm256_andnot_pd(neg, eq));
        } else {
            const __m256d half = _mm256_mul_pd(qa, _mm256_set1_pd(0.5));
            const __m256d odd = _mm256_cmp_pd(half, _mm256_floor_pd(half), _CMP_NEQ_OQ);
            up = _mm256_or_pd(gt, _mm256_and_pd(eq, odd));
        }
        __m256d r = _mm256_add_pd(qa, _mm256_and_pd(up, onev));
        r = _mm256_min_pd(_mm256_max_pd(r, _mm256_set1_pd(TapRange<T>::lo)), _mm256_set1_pd(TapRange<T>::hi));
        ownTapPack4(_mm256_cvttpd_epi32(r), out);
    }
#endif
};
