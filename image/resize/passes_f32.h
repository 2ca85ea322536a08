// Vector forms of the single-precision column passes, eight elements a
// step, with exactly the values of the portable passes in passes.h: the same
// fused and plain steps in the same order, the same clamps before the
// conversion in the current rounding mode, NaN to the type's minimum.
#pragma once

#include <immintrin.h>

#include "image/convert/rows.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)

namespace f32 {

// Stores eight sums into elements of T, as ownResizeStore does.
template <class T>
inline void store8(T* d, __m256 v)
{
    if constexpr (std::is_same_v<T, float>) {
        _mm256_storeu_ps(d, v);
    } else {
        constexpr float lo = std::is_same_v<T, int16_t> ? -32768.0f : 0.0f;
        constexpr float hi = std::is_same_v<T, uint8_t> ? 255.0f : std::is_same_v<T, uint16_t> ? 65535.0f : 32767.0f;
        const __m256 vhi = _mm256_set1_ps(hi), vlo = _mm256_set1_ps(lo);
        v = _mm256_blendv_ps(v, vhi, _mm256_cmp_ps(v, vhi, _CMP_GT_OQ));
        v = _mm256_blendv_ps(v, vlo, _mm256_cmp_ps(v, vlo, _CMP_LT_OQ));
        __m256i i = _mm256_cvtps_epi32(v);
        i = _mm256_min_epi32(_mm256_max_epi32(i, _mm256_set1_epi32(int32_t(lo))), _mm256_set1_epi32(int32_t(hi)));
        if constexpr (std::is_same_v<T, uint8_t>) {
            const __m256i bytes = _mm256_shuffle_epi8(
                i, _mm256_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 4, 8, 12, -1, -1,
                                    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
            const __m128i q = _mm_unpacklo_epi32(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d), q);
        } else {
            const __m128i a = _mm256_castsi256_si128(i), b = _mm256_extracti128_si256(i, 1);
            const __m128i p = std::is_same_v<T, uint16_t> ? _mm_packus_epi32(a, b) : _mm_packs_epi32(a, b);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), p);
        }
    }
}

inline __m256 ld(const float* p)
{
    return _mm256_loadu_ps(p);
}

// fma(w0, r0, w1 r1) + fma(w2, r2, w3 r3) [+ fma(w4, r4, w5 r5)]: the
// elements done (a prefix).
template <class T, int K>
int64_t fir(T* d, int64_t count, const float* w, const float* const* r)
{
    __m256 wv[K];
    for (int k = 0; k < K; ++k)
        wv[k] = _mm256_set1_ps(w[k]);
    int64_t e = 0;
    for (; e + 8 <= count; e += 8) {
        const __m256 p01 = _mm256_fmadd_ps(wv[0], ld(r[0] + e), _mm256_mul_ps(wv[1], ld(r[1] + e)));
        const __m256 p23 = _mm256_fmadd_ps(wv[2], ld(r[2] + e), _mm256_mul_ps(wv[3], ld(r[3] + e)));
        __m256 v = _mm256_add_ps(p01, p23);
        if constexpr (K == 6) {
            const __m256 p45 = _mm256_fmadd_ps(wv[4], ld(r[4] + e), _mm256_mul_ps(wv[5], ld(r[5] + e)));
            v = _mm256_add_ps(v, p45);
        }
        store8(d + e, v);
    }
    return e;
}

// fma(t, l - u, u).
template <class T>
int64_t lerp(T* d, int64_t count, float t, const float* u, const float* l)
{
    const __m256 tv = _mm256_set1_ps(t);
    int64_t e = 0;
    for (; e + 8 <= count; e += 8) {
        const __m256 a = ld(u + e);
        store8(d + e, _mm256_fmadd_ps(tv, _mm256_sub_ps(ld(l + e), a), a));
    }
    return e;
}


// ---- 8-bit rows into floats: fma(w0, x0, w1 x1) + fma(w2, x2, w3 x3)
// [+ fma(w4, x4, w5 x5)] per channel, the taps C bytes apart ----

inline __m256 sum4(const __m256* x, const __m256* w)
{
    return _mm256_add_ps(_mm256_fmadd_ps(w[0], x[0], _mm256_mul_ps(w[1], x[1])),
                         _mm256_fmadd_ps(w[2], x[2], _mm256_mul_ps(w[3], x[3])));
}

template <int K>
inline __m256 sumK(const __m256* x, const __m256* w)
{
    __m256 v = sum4(x, w);
    if constexpr (K == 6)
        v = _mm256_add_ps(v, _mm256_fmadd_ps(w[4], x[4], _mm256_mul_ps(w[5], x[5])));
    return v;
}

inline __m256i bytes2(const uint8_t* lo, const uint8_t* hi, bool wide)
{
    const __m128i a = wide ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(lo))
                           : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lo));
    const __m128i b = wide ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi))
                           : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(hi));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1);
}

// Bytes o, o + 1, o + 2, o + 3 of each lane as four floats (o + 3 unused
// for three channels: it is masked to zero).
template <int C>
inline __m256 chans(__m256i v, int o)
{
    const char z = -1;
    const char b0 = char(o), b1 = char(o + 1), b2 = char(o + 2), b3 = C == 4 ? char(o + 3) : z;
    const __m256i ctl = _mm256_setr_epi8(b0, z, z, z, b1, z, z, z, b2, z, z, z, b3, z, z, z, b0, z, z, z, b1, z, z,
                                         z, b2, z, z, z, b3, z, z, z);
    return _mm256_cvtepi32_ps(_mm256_shuffle_epi8(v, ctl));
}

// Three and four channels, two pixels a step (one a lane). Every load lies
// within the taps of the row's outputs: the pair stops where a load would
// pass the last tap byte of output n - 1.
template <int C, int K>
int32_t rowCn(const uint8_t* s, int32_t n, const int32_t* idx, const float* w, float* out)
{
    constexpr int first = K / 2 - 1;
    const int64_t end = int64_t(idx[n - 1]) + (K - first) * C; // one past the last tap byte
    // Loads per pixel from its first tap: (bytes read, offset) for the first
    // load and the second (K = 6 or three channels).
    constexpr int aBytes = 16;
    constexpr int bOff = K == 4 ? 0 : C == 4 ? 16 : 10;
    const __m128 mask3 = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
    int32_t i = 0;
    for (; i + 2 <= n; i += 2) {
        const int64_t p1 = int64_t(idx[i + 1]) - first * C;
        if (p1 + aBytes > end || (K == 6 && p1 + bOff + 8 > end))
            break;
        const uint8_t* a0 = s + idx[i] - first * C;
        const uint8_t* a1 = s + idx[i + 1] - first * C;
        const __m256i va = bytes2(a0, a1, true);
        __m256i vb = va;
        if constexpr (K == 6)
            vb = bytes2(a0 + bOff, a1 + bOff, false);
        __m256 x[K], wk[K];
        for (int k = 0; k < K; ++k) {
            const int o = k * C;
            x[k] = o + C <= aBytes ? chans<C>(va, o) : chans<C>(vb, o - bOff);
        }
        for (int k = 0; k < K; ++k) {
            const __m256 lo = _mm256_set1_ps(w[int64_t(i) * K + k]);
            const __m256 hi = _mm256_set1_ps(w[int64_t(i) * K + K + k]);
            wk[k] = _mm256_permute2f128_ps(lo, hi, 0x20);
        }
        const __m256 v = sumK<K>(x, wk);
        if constexpr (C == 4) {
            _mm256_storeu_ps(out + int64_t(i) * 4, v);
        } else {
            _mm_storeu_ps(out + int64_t(i) * 3, _mm256_castps256_ps128(v));
            _mm_maskstore_ps(out + int64_t(i) * 3 + 3, _mm_castps_si128(mask3), _mm256_extractf128_ps(v, 1));
        }
    }
    return i;
}

// Eight unaligned 32-bit words at p + off[k] (vector gathers are slow on some
// of these machines; these are plain loads).
inline __m256i words8(const uint8_t* p, const int32_t* off)
{
    const auto w = [&](int k) {
        int32_t v;
        std::memcpy(&v, p + off[k], 4);
        return v;
    };
    return _mm256_setr_epi32(w(0), w(1), w(2), w(3), w(4), w(5), w(6), w(7));
}

// One channel, eight outputs a step: each output's taps loaded as 32-bit
// words (taps 0-3 from its first tap; for six taps also taps 2-5), bytes
// split into floats; the weights transposed (four taps) or picked with a
// stride of K (six).
template <int K>
int32_t rowC1(const uint8_t* s, int32_t n, const int32_t* idx, const float* w, float* out)
{
    constexpr int first = K / 2 - 1;
    const __m256i lo8 = _mm256_set1_epi32(0xFF);
    int32_t i = 0;
    // Four taps: the weights of outputs 0-7 as four 4 x 4 transposes, which
    // leave outputs 0, 2, 4, 6 in the low lane and 1, 3, 5, 7 in the high one;
    // the taps are loaded in that order and the sums put back in order.
    const __m256i back = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    for (; i + 8 <= n; i += 8) {
        alignas(32) int32_t col[8];
        for (int k = 0; k < 8; ++k)
            col[k] = idx[i + (K == 4 ? (k % 4) * 2 + k / 4 : k)];
        const __m256i g0 = words8(s - first, col);
        __m256 x[K], wk[K];
        for (int k = 0; k < 4; ++k)
            x[k] = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(g0, 8 * k), lo8));
        if constexpr (K == 6) {
            const __m256i g1 = words8(s, col);
            x[4] = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(g1, 16), lo8));
            x[5] = _mm256_cvtepi32_ps(_mm256_srli_epi32(g1, 24));
        }
        if constexpr (K == 4) {
            const float* wi = w + int64_t(i) * 4;
            ownSplit4x8f(wi, wk);
            _mm256_storeu_ps(out + i, _mm256_permutevar8x32_ps(sumK<K>(x, wk), back));
        } else {
            const float* wi = w + int64_t(i) * K;
            for (int k = 0; k < K; ++k)
                wk[k] = _mm256_setr_ps(wi[k], wi[K + k], wi[2 * K + k], wi[3 * K + k], wi[4 * K + k], wi[5 * K + k],
                                       wi[6 * K + k], wi[7 * K + k]);
            _mm256_storeu_ps(out + i, sumK<K>(x, wk));
        }
    }
    return i;
}

template <int C, int K>
int32_t row8u(const uint8_t* s, int32_t n, const int32_t* idx, const float* w, float* out)
{
    if (n < 1)
        return 0;
    if constexpr (C == 1)
        return rowC1<K>(s, n, idx, w, out);
    else
        return rowCn<C, K>(s, n, idx, w, out);
}


// ---- single-precision linear rows: fma(t, b - a, a), b the pixel after a ----

template <int C>
int32_t lerpRow(const float* s, int32_t n, const int32_t* idx, const float* t, float* out,
                const float* ahead = nullptr)
{
    int32_t i = 0;
    if constexpr (C == 1) {
        // Where the eight outputs' taps lie in the 16 floats from the first
        // one (enlargements and reductions up to 2:1) and those floats are
        // taps of the row, they are picked from two loads; else loaded by pairs.
        const int64_t end = int64_t(idx[n - 1]) + 2;
        const __m256i seven = _mm256_set1_epi32(7), one = _mm256_set1_epi32(1);
        for (; i + 8 <= n; i += 8) {
            const __m256i col = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(idx + i));
            if (ahead) {
                _mm_prefetch(reinterpret_cast<const char*>(ahead + idx[i]), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(ahead + idx[i + 7]), _MM_HINT_T0);
            }
            __m256 a, b;
            if (idx[i + 7] - idx[i] <= 14 && int64_t(idx[i]) + 16 <= end) {
                const float* p = s + idx[i];
                const __m256 lo = _mm256_loadu_ps(p), hi = _mm256_loadu_ps(p + 8);
                const __m256i da = _mm256_sub_epi32(col, _mm256_set1_epi32(idx[i]));
                const __m256i db = _mm256_add_epi32(da, one);
                const auto pick = [&](__m256i d) {
                    const __m256 fromHi = _mm256_castsi256_ps(_mm256_cmpgt_epi32(d, seven));
                    return _mm256_blendv_ps(_mm256_permutevar8x32_ps(lo, d), _mm256_permutevar8x32_ps(hi, d), fromHi);
                };
                a = pick(da);
                b = pick(db);
            } else {
                // Each output's a and b as one 64-bit load, two outputs a
                // register, then split (no gathers: slow on some machines).
                __m128 q[4];
                for (int k = 0; k < 4; ++k) {
                    const __m128 lo =
                        _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + idx[i + 2 * k])));
                    q[k] = _mm_loadh_pi(lo, reinterpret_cast<const __m64*>(s + idx[i + 2 * k + 1]));
                }
                a = _mm256_set_m128(_mm_shuffle_ps(q[2], q[3], 0x88), _mm_shuffle_ps(q[0], q[1], 0x88));
                b = _mm256_set_m128(_mm_shuffle_ps(q[2], q[3], 0xDD), _mm_shuffle_ps(q[0], q[1], 0xDD));
            }
            _mm256_storeu_ps(out + i, _mm256_fmadd_ps(_mm256_loadu_ps(t + i), _mm256_sub_ps(b, a), a));
        }
    } else if constexpr (C == 4) {
        // Two pixels a step: each pixel's a and b are eight adjacent floats.
        for (; i + 2 <= n; i += 2) {
            if (ahead)
                _mm_prefetch(reinterpret_cast<const char*>(ahead + idx[i]), _MM_HINT_T0);
            const __m256 lo = _mm256_loadu_ps(s + idx[i]), hi = _mm256_loadu_ps(s + idx[i + 1]);
            const __m256 a = _mm256_permute2f128_ps(lo, hi, 0x20), b = _mm256_permute2f128_ps(lo, hi, 0x31);
            const __m256 tv = _mm256_permute2f128_ps(_mm256_set1_ps(t[i]), _mm256_set1_ps(t[i + 1]), 0x20);
            _mm256_storeu_ps(out + int64_t(i) * 4, _mm256_fmadd_ps(tv, _mm256_sub_ps(b, a), a));
        }
    }
    return i;
}

} // namespace f32

#endif
