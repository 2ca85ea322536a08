// Vector forms of the 8-bit fixed-point passes (Q14 weights, Q6 rows), with
// exactly the integer results of the portable passes in passes.h.
//
// Row pass, one channel: the taps of four (two taps) or two (four taps)
// neighbouring outputs lie in one 16-byte window of the source row, which a
// byte shuffle spreads into the zero-extended 16-bit pairs that one pair
// multiply-add weighs; the shuffle controls come from the column table. Three
// and four channels: each pixel's taps are loaded at once and spread by a
// fixed shuffle. A window is loaded only where it ends within the bytes the
// block's last output needs, so nothing beyond the block's taps is read; the
// outputs after that (and windows that do not fit, from reductions by more
// than four) take the portable pass. Column tables must not decrease, which
// every resize table satisfies.
//
// Column pass: rows interleaved in pairs, one pair multiply-add per pair of
// weights, 32 elements a step.
//
// Three-channel rows store four 16-bit values per pixel, the fourth being
// overwritten by the next pixel: row buffers of three-channel fixed-point
// rows get 8 bytes of slack (image/resize/engine.h).
#pragma once

#include <immintrin.h>

#include <cstdint>
#include <cstring>

#if defined(__AVX2__)

namespace q14 {

inline __m256i load2(const uint8_t* lo, const uint8_t* hi)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lo))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi)), 1);
}

inline __m256i load2q(const uint8_t* lo, const uint8_t* hi)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lo))),
                                   _mm_loadl_epi64(reinterpret_cast<const __m128i*>(hi)), 1);
}

inline __m256i round8(__m256i m)
{
    return _mm256_srai_epi32(_mm256_add_epi32(m, _mm256_set1_epi32(128)), 8);
}

// Eight outputs of the one-channel two-tap pass, or false when a window does
// not hold its outputs' taps.
inline bool c1k2(const uint8_t* s, const int32_t* idx, const int16_t* w, __m256i& r)
{
    const __m256i col = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(idx));
    const __m256i base = _mm256_permutevar8x32_epi32(col, _mm256_setr_epi32(0, 0, 0, 0, 4, 4, 4, 4));
    const __m256i d = _mm256_sub_epi32(col, base);
    // Both taps within the window: 0 <= d <= 14.
    if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(_mm256_min_epu32(d, _mm256_set1_epi32(15)), _mm256_set1_epi32(14))))
        return false;
    const __m256i ctrl = _mm256_or_si256(_mm256_or_si256(d, _mm256_slli_epi32(_mm256_add_epi32(d, _mm256_set1_epi32(1)), 16)),
                                         _mm256_set1_epi32(int32_t(0x80008000u)));
    const __m256i win = load2(s + idx[0], s + idx[4]);
    const __m256i px = _mm256_shuffle_epi8(win, ctrl);
    r = round8(_mm256_madd_epi16(px, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w))));
    return true;
}

// Eight outputs of the one-channel four-tap pass: two outputs a lane.
inline bool c1k4(const uint8_t* s, const int32_t* idx, const int16_t* w, __m256i& r)
{
    const __m256i col = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(idx));
    const __m256i base = _mm256_permutevar8x32_epi32(col, _mm256_setr_epi32(0, 0, 2, 2, 4, 4, 6, 6));
    const __m256i d = _mm256_sub_epi32(col, base);
    // Four taps from d within the window: 0 <= d <= 12.
    if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(_mm256_min_epu32(d, _mm256_set1_epi32(15)), _mm256_set1_epi32(12))))
        return false;
    // Byte 0 of an output's d to its four even positions, then + 0, 1, 2, 3
    // there and 0x80 (zero) in the odd ones.
    const __m256i spread = _mm256_setr_epi8(0, -128, 0, -128, 0, -128, 0, -128, 4, -128, 4, -128, 4, -128, 4, -128,
                                            0, -128, 0, -128, 0, -128, 0, -128, 4, -128, 4, -128, 4, -128, 4, -128);
    const __m256i step = _mm256_setr_epi8(0, -128, 1, -128, 2, -128, 3, -128, 0, -128, 1, -128, 2, -128, 3, -128,
                                          0, -128, 1, -128, 2, -128, 3, -128, 0, -128, 1, -128, 2, -128, 3, -128);
    const __m256i dA = _mm256_permutevar8x32_epi32(d, _mm256_setr_epi32(0, 1, 0, 1, 2, 3, 2, 3));
    const __m256i dB = _mm256_permutevar8x32_epi32(d, _mm256_setr_epi32(4, 5, 4, 5, 6, 7, 6, 7));
    const __m256i cA = _mm256_add_epi8(_mm256_shuffle_epi8(dA, spread), step);
    const __m256i cB = _mm256_add_epi8(_mm256_shuffle_epi8(dB, spread), step);
    const __m256i pA = _mm256_shuffle_epi8(load2(s + idx[0] - 1, s + idx[2] - 1), cA);
    const __m256i pB = _mm256_shuffle_epi8(load2(s + idx[4] - 1, s + idx[6] - 1), cB);
    const __m256i mA = _mm256_madd_epi16(pA, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w)));
    const __m256i mB = _mm256_madd_epi16(pB, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 16)));
    r = round8(_mm256_permute4x64_epi64(_mm256_hadd_epi32(mA, mB), 0xD8));
    return true;
}

// Sixteen outputs as int16 from two groups of eight.
inline void store16(int16_t* out, __m256i a, __m256i b)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_permute4x64_epi64(_mm256_packs_epi32(a, b), 0xD8));
}

template <int K>
int32_t rowC1(const uint8_t* s, int32_t n, const int32_t* idx, const int16_t* w, int16_t* out, const uint8_t* ahead,
              int64_t last)
{
    // last: the last byte the block reads; a window may start so that it
    // ends there at the latest.
    int32_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const int32_t top = K == 2 ? idx[i + 12] : idx[i + 14] - 1;
        if (top + 15 > last)
            break;
        if (ahead)
            _mm_prefetch(reinterpret_cast<const char*>(ahead + idx[i]), _MM_HINT_T0);
        __m256i a, b;
        const bool ok = K == 2 ? c1k2(s, idx + i, w + 2 * i, a) && c1k2(s, idx + i + 8, w + 2 * i + 16, b)
                               : c1k4(s, idx + i, w + 4 * i, a) && c1k4(s, idx + i + 8, w + 4 * i + 32, b);
        if (!ok)
            break;
        store16(out + i, a, b);
    }
    return i;
}

// The one-channel two-tap pass with its shuffle controls made once for all
// rows of a block: planC1k2 writes the controls of the outputs the vector
// pass may do (a prefix of n in steps of 16, by rowC1's rules) and returns
// their count; rowC1k2 runs that prefix on one row.
inline int32_t planC1k2(int32_t n, const int32_t* idx, int32_t* ctrl)
{
    const int64_t last = int64_t(idx[n - 1]) + 1;
    int32_t i = 0;
    for (; i + 16 <= n; i += 16) {
        if (int64_t(idx[i + 12]) + 15 > last)
            break;
        bool ok = true;
        for (int k = 0; k < 16 && ok; ++k) {
            const int64_t d = int64_t(idx[i + k]) - idx[i + (k & ~3)];
            ok = d >= 0 && d <= 14;
            ctrl[i + k] = int32_t(uint32_t(d) | uint32_t(d + 1) << 16 | 0x80008000u);
        }
        if (!ok)
            break;
    }
    return i;
}

inline void rowC1k2(const uint8_t* s, int32_t m, const int32_t* idx, const int32_t* ctrl, const int16_t* w,
                    int16_t* out, const uint8_t* ahead)
{
    const auto eight = [&](int32_t o) {
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ctrl + o));
        const __m256i px = _mm256_shuffle_epi8(load2(s + idx[o], s + idx[o + 4]), c);
        return round8(_mm256_madd_epi16(px, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 2 * o))));
    };
    for (int32_t i = 0; i < m; i += 16) {
        if (ahead)
            _mm_prefetch(reinterpret_cast<const char*>(ahead + idx[i]), _MM_HINT_T0);
        store16(out + i, eight(i), eight(i + 8));
    }
}

// The three-channel two-tap pass with its shuffle controls made once for all
// rows of a block, 24 values (8 pixels) a step in three vectors. Value e of a
// step is channel e % 3 of pixel e / 3 and reads bytes idx + e % 3 and three
// further; the four values of a lane come from one 16-byte window that starts
// at the first tap of one of the step's pixels (kC3k2Lane: pixels 0 and 1,
// 2 and 4, 5 and 6 for the three vectors' lanes), the byte pairs picked by a
// stored control of one dword a value. planC3k2 writes the controls of the
// pixels the vector pass may do (a prefix of n in steps of 8: the windows
// hold their values' taps and end within the bytes the block's last output
// needs) and returns their count; rowC3k2 runs that prefix on one row.
inline constexpr int kC3k2Lane[3][2] = {{0, 1}, {2, 4}, {5, 6}};

inline int32_t planC3k2(int32_t n, const int32_t* idx, int32_t* ctrl)
{
    const int64_t last = int64_t(idx[n - 1]) + 5;
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        if (int64_t(idx[i + 6]) + 15 > last)
            break;
        bool ok = true;
        for (int e = 0; e < 24 && ok; ++e) {
            const int v = e / 8, lane = (e % 8) / 4;
            const int64_t d = int64_t(idx[i + e / 3]) + e % 3 - idx[i + kC3k2Lane[v][lane]];
            ok = d >= 0 && d <= 12;
            ctrl[3 * i + e] = int32_t(uint32_t(d) | uint32_t(d + 3) << 16 | 0x80008000u);
        }
        if (!ok)
            break;
    }
    return i;
}

inline void rowC3k2(const uint8_t* s, int32_t m, const int32_t* idx, const int32_t* ctrl, const int16_t* w,
                    int16_t* out, const uint8_t* ahead)
{
    // The pixel of each value, for the weight pairs.
    const __m256i of0 = _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2);
    const __m256i of1 = _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5);
    const __m256i of2 = _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7);
    for (int32_t i = 0; i < m; i += 8) {
        if (ahead)
            _mm_prefetch(reinterpret_cast<const char*>(ahead + idx[i]), _MM_HINT_T0);
        const int32_t* x = idx + i;
        const __m256i* c = reinterpret_cast<const __m256i*>(ctrl + 3 * i);
        const __m256i wp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 2 * i));
        const auto eight = [&](int v, __m256i of) {
            const __m256i win = load2(s + x[kC3k2Lane[v][0]], s + x[kC3k2Lane[v][1]]);
            const __m256i px = _mm256_shuffle_epi8(win, _mm256_loadu_si256(c + v));
            return round8(_mm256_madd_epi16(px, _mm256_permutevar8x32_epi32(wp, of)));
        };
        const __m256i a = eight(0, of0), b = eight(1, of1), r = eight(2, of2);
        store16(out + 3 * i, a, b);
        const __m256i p = _mm256_permute4x64_epi64(_mm256_packs_epi32(r, r), 0xD8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * i + 16), _mm256_castsi256_si128(p));
    }
}

// Two pixels of C channels (C = 3, 4) and K taps (2, 4): one pixel a lane;
// the result holds C (and for three channels one junk) 32-bit values a lane.
// The weight pair (w[2t], w[2t + 1]) of pixels p and p + 1, one a lane.
inline __m256i pairOf(const int16_t* w0, const int16_t* w1)
{
    int32_t a, b;
    std::memcpy(&a, w0, 4);
    std::memcpy(&b, w1, 4);
    return _mm256_blend_epi32(_mm256_set1_epi32(a), _mm256_set1_epi32(b), 0xF0);
}

// Pixels idx[0] and idx[1] of C channels (C = 3, 4) and two taps, one a
// lane, weighed by the lane's pair in wp: C (and for three channels one junk)
// 32-bit sums a lane. Taps a, b: bytes 0 .. C - 1 and C .. 2C - 1 of the
// pixel's 8 bytes, broadcast by the loads and joined by a blend (no lane
// crossing).
template <int C>
__m256i k2Sums(const uint8_t* s, const int32_t* idx, __m256i wp)
{
    const __m256i ctrl = C == 3 ? _mm256_setr_epi8(0, -128, 3, -128, 1, -128, 4, -128, 2, -128, 5, -128, -128, -128,
                                                   -128, -128, 0, -128, 3, -128, 1, -128, 4, -128, 2, -128, 5, -128,
                                                   -128, -128, -128, -128)
                                : _mm256_setr_epi8(0, -128, 4, -128, 1, -128, 5, -128, 2, -128, 6, -128, 3, -128, 7,
                                                   -128, 0, -128, 4, -128, 1, -128, 5, -128, 2, -128, 6, -128, 3, -128,
                                                   7, -128);
    int64_t a, b;
    std::memcpy(&a, s + idx[0], 8);
    std::memcpy(&b, s + idx[1], 8);
    const __m256i win = _mm256_blend_epi32(_mm256_set1_epi64x(a), _mm256_set1_epi64x(b), 0xF0);
    return _mm256_madd_epi16(_mm256_shuffle_epi8(win, ctrl), wp);
}

template <int C, int K>
__m256i pixel2(const uint8_t* s, const int32_t* idx, const int16_t* w)
{
    if constexpr (K == 6) {
        // Taps 2t and 2t + 1 of channel c paired in dword c; taps 0-3 (and
        // for three channels tap 4) from 16 bytes at tap 0, the rest from 8
        // bytes at byte 16 (four channels) or 10 (three).
        constexpr int bOff = C == 4 ? 16 : 10;
        const uint8_t* p0 = s + idx[0] - 2 * C;
        const uint8_t* p1 = s + idx[1] - 2 * C;
        const __m256i va = load2(p0, p1);
        const __m256i vb = load2q(p0 + bOff, p1 + bOff);
        __m256i acc = _mm256_setzero_si256();
        for (int t = 0; t < 3; ++t) {
            alignas(32) int8_t cb[32];
            const bool fromA = t < 2;
            const int base = fromA ? 0 : bOff;
            for (int lane = 0; lane < 2; ++lane)
                for (int c = 0; c < 4; ++c) {
                    int8_t* q = cb + 16 * lane + 4 * c;
                    const bool used = c < C;
                    q[0] = used ? int8_t(2 * t * C + c - base) : int8_t(-128);
                    q[1] = -128;
                    q[2] = used ? int8_t((2 * t + 1) * C + c - base) : int8_t(-128);
                    q[3] = -128;
                }
            const __m256i ctl = _mm256_load_si256(reinterpret_cast<const __m256i*>(cb));
            const __m256i px = _mm256_shuffle_epi8(fromA ? va : vb, ctl);
            acc = _mm256_add_epi32(acc, _mm256_madd_epi16(px, pairOf(w + 2 * t, w + K + 2 * t)));
        }
        return acc;
    } else if constexpr (K == 2) {
        return k2Sums<C>(s, idx, pairOf(w, w + 2));
    } else {
        // Channel c of tap k at byte C k + c of the 4C bytes from tap 0.
        const __m256i lo = C == 3 ? _mm256_setr_epi8(0, -128, 3, -128, 6, -128, 9, -128, 1, -128, 4, -128, 7, -128,
                                                     10, -128, 0, -128, 3, -128, 6, -128, 9, -128, 1, -128, 4, -128,
                                                     7, -128, 10, -128)
                                  : _mm256_setr_epi8(0, -128, 4, -128, 8, -128, 12, -128, 1, -128, 5, -128, 9, -128,
                                                     13, -128, 0, -128, 4, -128, 8, -128, 12, -128, 1, -128, 5, -128,
                                                     9, -128, 13, -128);
        const __m256i hi = C == 3 ? _mm256_setr_epi8(2, -128, 5, -128, 8, -128, 11, -128, -128, -128, -128, -128, -128,
                                                     -128, -128, -128, 2, -128, 5, -128, 8, -128, 11, -128, -128, -128,
                                                     -128, -128, -128, -128, -128, -128)
                                  : _mm256_setr_epi8(2, -128, 6, -128, 10, -128, 14, -128, 3, -128, 7, -128, 11, -128,
                                                     15, -128, 2, -128, 6, -128, 10, -128, 14, -128, 3, -128, 7, -128,
                                                     11, -128, 15, -128);
        const __m256i win = load2(s + idx[0] - C, s + idx[1] - C);
        const __m256i wq = _mm256_permutevar8x32_epi32(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(w))),
            _mm256_setr_epi32(0, 1, 0, 1, 2, 3, 2, 3));
        const __m256i mA = _mm256_madd_epi16(_mm256_shuffle_epi8(win, lo), wq);
        const __m256i mB = _mm256_madd_epi16(_mm256_shuffle_epi8(win, hi), wq);
        return _mm256_hadd_epi32(mA, mB);
    }
}

template <int C, int K>
int32_t rowCn(const uint8_t* s, int32_t n, const int32_t* idx, const int16_t* w, int16_t* out, const uint8_t* ahead,
              int64_t last)
{
    // Bytes read per pixel from its first tap (last: the last byte the block
    // needs).
    constexpr int reads = K == 2 ? 8 : K == 4 ? 16 : C == 4 ? 24 : 18;
    const int64_t first = (K / 2 - 1) * C;
    int32_t i = 0;
    if constexpr (C == 4) {
        for (; i + 4 <= n; i += 4) {
            if (idx[i + 3] - first + reads - 1 > last)
                break;
            if (ahead)
                _mm_prefetch(reinterpret_cast<const char*>(ahead + idx[i]), _MM_HINT_T0);
            const __m256i a = round8(pixel2<C, K>(s, idx + i, w + K * i));
            const __m256i b = round8(pixel2<C, K>(s, idx + i + 2, w + K * i + 2 * K));
            store16(out + 4 * i, a, b);
        }
    } else {
        // Four pixels a step: the two pairs' twelve values (and four junk
        // ones) packed, put in pixel order, the junk squeezed out, and the
        // 24 bytes stored without overlap.
        const __m256i squeeze = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, -128, -128, -128, -128, 0, 1,
                                                 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, -128, -128, -128, -128);
        const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
        for (; i + 4 <= n; i += 4) {
            if (idx[i + 3] - first + reads - 1 > last)
                break;
            if (ahead)
                _mm_prefetch(reinterpret_cast<const char*>(ahead + idx[i]), _MM_HINT_T0);
            const __m256i a = round8(pixel2<C, K>(s, idx + i, w + K * i));
            const __m256i b = round8(pixel2<C, K>(s, idx + i + 2, w + K * i + 2 * K));
            const __m256i p = _mm256_permute4x64_epi64(_mm256_packs_epi32(a, b), 0xD8);
            const __m256i q = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(p, squeeze), join);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * i), _mm256_castsi256_si128(q));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 3 * i + 8), _mm256_extracti128_si256(q, 1));
        }
        for (; i + 2 <= n; i += 2) {
            if (idx[i + 1] - first + reads - 1 > last)
                break;
            const __m256i r = round8(pixel2<C, K>(s, idx + i, w + K * i));
            const __m256i p = _mm256_packs_epi32(r, r);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 3 * i), _mm256_castsi256_si128(p));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 3 * i + 3), _mm256_extracti128_si256(p, 1));
        }
    }
    return i;
}

// The row pass: the outputs it did (a prefix); the caller finishes the rest.
// A row given as ahead (the same columns of a row the caller filters next,
// or null) is fetched into the cache along the way: reductions skip rows, so
// the next row's start is not where the memory streams already run.
// last: the last byte of the row that may be read, at least the last byte
// the n outputs' taps need (which it is when negative): a caller that runs a
// block's row in pieces gives the block's, so the pieces' vector passes run
// to their ends.
template <int C, int K>
int32_t row(const uint8_t* s, int32_t n, const int32_t* idx, const int16_t* w, int16_t* out,
            const uint8_t* ahead = nullptr, int64_t last = -1)
{
    if (last < 0)
        last = int64_t(idx[n - 1]) + (K / 2 + 1) * C - 1;
    if constexpr (K == 6 && C == 1) {
        return 0;
    } else if constexpr (C == 1) {
        return rowC1<K>(s, n, idx, w, out, ahead, last);
    } else {
        return rowCn<C, K>(s, n, idx, w, out, ahead, last);
    }
}

// The column pass over count elements: the elements it did (a prefix).
template <int K>
int64_t col(uint8_t* d, int64_t count, const int16_t* w, const int16_t* const* r)
{
    __m256i wp[(K + 1) / 2];
    for (int k = 0; k < K; k += 2)
        wp[k / 2] = _mm256_set1_epi32(int32_t(uint32_t(uint16_t(w[k])) | uint32_t(uint16_t(w[k + 1])) << 16));
    const __m256i half = _mm256_set1_epi32(1 << 19);
    int64_t e = 0;
    for (; e + 32 <= count; e += 32) {
        __m256i acc[4] = {half, half, half, half};
        for (int k = 0; k < K; k += 2) {
            for (int h = 0; h < 2; ++h) {
                const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r[k] + e + 16 * h));
                const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r[k + 1] + e + 16 * h));
                acc[2 * h] = _mm256_add_epi32(acc[2 * h], _mm256_madd_epi16(_mm256_unpacklo_epi16(a, b), wp[k / 2]));
                acc[2 * h + 1] =
                    _mm256_add_epi32(acc[2 * h + 1], _mm256_madd_epi16(_mm256_unpackhi_epi16(a, b), wp[k / 2]));
            }
        }
        const __m256i p0 = _mm256_packs_epi32(_mm256_srai_epi32(acc[0], 20), _mm256_srai_epi32(acc[1], 20));
        const __m256i p1 = _mm256_packs_epi32(_mm256_srai_epi32(acc[2], 20), _mm256_srai_epi32(acc[3], 20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + e),
                            _mm256_permute4x64_epi64(_mm256_packus_epi16(p0, p1), 0xD8));
    }
    return e;
}

// The linear column pass (two rows, weights 16384 - t and t, 0 <= t < 16384)
// over rows of the linear row pass, whose values lie in 0 .. 16320:
// (2^14 a + t (b - a) + 2^19) >> 20 equals (a + 32 + (t (b - a) >> 14)) >> 6,
// and t (b - a) >> 14 is the high half of the 16-bit product 2t * 2(b - a),
// so every step stays in 16 bits. linearValues: sixteen values from rows a
// and b, t2 holding 2t; colLinear: the elements it did (a prefix).
inline __m256i linearValues(__m256i a, __m256i b, __m256i t2)
{
    const __m256i d2 = _mm256_slli_epi16(_mm256_sub_epi16(b, a), 1);
    return _mm256_srai_epi16(_mm256_add_epi16(_mm256_add_epi16(a, _mm256_set1_epi16(32)), _mm256_mulhi_epi16(t2, d2)),
                             6);
}

inline int64_t colLinear(uint8_t* d, int64_t count, int16_t t, const int16_t* r0, const int16_t* r1)
{
    const __m256i t2 = _mm256_set1_epi16(int16_t(2 * t));
    const auto value = [&](const int16_t* a, const int16_t* b) {
        return linearValues(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a)),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b)), t2);
    };
    int64_t e = 0;
    for (; e + 32 <= count; e += 32) {
        const __m256i p = _mm256_packus_epi16(value(r0 + e, r1 + e), value(r0 + e + 16, r1 + e + 16));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + e), _mm256_permute4x64_epi64(p, 0xD8));
    }
    return e;
}

// One destination row of the three- or four-channel linear resize straight
// from its two source rows s0 and s1 (row weights 16384 - t and t), eight
// pixels a step: each row's values as the row pass forms them (8 bytes read
// from each pixel's first tap, up to byte last of the rows), combined as
// colLinear does, in registers. Rows ahead0 and ahead1 (or null) are fetched
// on the way. The pixels it did (a prefix).
template <int C>
int32_t pairK2(const uint8_t* s0, const uint8_t* s1, int32_t n, const int32_t* idx, const int16_t* w, int16_t t,
               uint8_t* d, int64_t last, const uint8_t* ahead0, const uint8_t* ahead1)
{
    static_assert(C == 3 || C == 4);
    const __m256i t2 = _mm256_set1_epi16(int16_t(2 * t));
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    // Pixels p and p + 1 of a row: C values (and for three channels one junk
    // value) a lane, as 32-bit sums.
    const auto two = [&](const uint8_t* s, const int32_t* x, __m256i wp) { return round8(k2Sums<C>(s, x, wp)); };
    // Pixels p .. p + 3 of the destination as 16-bit values, four a pixel
    // (pixels p, p + 2 in the low lane, p + 1, p + 3 in the high one).
    const auto four = [&](const int32_t* x, const int16_t* wx) {
        const __m256i w0 = pairOf(wx, wx + 2), w1 = pairOf(wx + 4, wx + 6);
        const __m256i a = _mm256_packs_epi32(two(s0, x, w0), two(s0, x + 2, w1));
        const __m256i b = _mm256_packs_epi32(two(s1, x, w0), two(s1, x + 2, w1));
        return linearValues(a, b, t2);
    };
    int32_t i = 0;
    for (; i + 8 <= n && int64_t(idx[i + 7]) + 7 <= last; i += 8) {
        if (ahead0) {
            _mm_prefetch(reinterpret_cast<const char*>(ahead0 + idx[i]), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(ahead1 + idx[i]), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(ahead0 + idx[i + 4]), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(ahead1 + idx[i + 4]), _MM_HINT_T0);
        }
        // Four bytes a pixel in pixel order.
        const __m256i p = _mm256_permutevar8x32_epi32(
            _mm256_packus_epi16(four(idx + i, w + 2 * i), four(idx + i + 4, w + 2 * i + 8)), order);
        if constexpr (C == 4) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 4 * int64_t(i)), p);
        } else {
            // The junk bytes squeezed out and the 24 bytes stored.
            const __m256i squeeze = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -128, -128, -128, -128, 0,
                                                     1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -128, -128, -128, -128);
            const __m256i q = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(p, squeeze),
                                                          _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 3 * int64_t(i)), _mm256_castsi256_si128(q));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 3 * int64_t(i) + 16), _mm256_extracti128_si256(q, 1));
        }
    }
    return i;
}

// Exact 2:1 on both axes: every weight is 8192, so a destination value is
// (a + b + c + d + 2) >> 2 of its 2 x 2 block. dst row i from source rows
// 2i and 2i + 1 (s0, s1); n pixels of C channels. Returns the pixels done.
template <int C>
int32_t half(const uint8_t* s0, const uint8_t* s1, uint8_t* d, int32_t n)
{
    const __m256i ones = _mm256_set1_epi8(1), two = _mm256_set1_epi16(2);
    int32_t i = 0;
    if constexpr (C == 1) {
        for (; i + 32 <= n; i += 32) {
            const auto sum = [&](int h) {
                const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s0 + 2 * i + 32 * h));
                const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s1 + 2 * i + 32 * h));
                const __m256i v = _mm256_add_epi16(_mm256_maddubs_epi16(a, ones), _mm256_maddubs_epi16(b, ones));
                return _mm256_srli_epi16(_mm256_add_epi16(v, two), 2);
            };
            const __m256i p = _mm256_packus_epi16(sum(0), sum(1));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_permute4x64_epi64(p, 0xD8));
        }
    } else if constexpr (C == 4) {
        // Same channels of neighbouring pixels side by side, then summed.
        const __m256i pair = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6,
                                              3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
        for (; i + 8 <= n; i += 8) {
            const auto sum = [&](int h) {
                const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s0 + 8 * i + 32 * h));
                const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s1 + 8 * i + 32 * h));
                const __m256i v = _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_shuffle_epi8(a, pair), ones),
                                                   _mm256_maddubs_epi16(_mm256_shuffle_epi8(b, pair), ones));
                return _mm256_srli_epi16(_mm256_add_epi16(v, two), 2);
            };
            const __m256i p = _mm256_packus_epi16(sum(0), sum(1));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 4 * i), _mm256_permute4x64_epi64(p, 0xD8));
        }
    } else {
        // 24 source bytes (8 pixels) a step, 12 bytes to each lane: four
        // output values from pixels 0-3 and 4-7, six bytes a lane, stored
        // 8 bytes at a time so that the next store covers the two extra.
        const __m256i pair = _mm256_setr_epi8(0, 3, 1, 4, 2, 5, 6, 9, 7, 10, 8, 11, -128, -128, -128, -128, 0, 3, 1,
                                              4, 2, 5, 6, 9, 7, 10, 8, 11, -128, -128, -128, -128);
        // The loads end at byte 6i + 27 and the stores at 3i + 13, both
        // inside the rows while 6i + 28 <= 6n.
        for (; 6 * int64_t(i) + 28 <= 6 * int64_t(n); i += 4) {
            const __m256i a = load2(s0 + 6 * i, s0 + 6 * i + 12);
            const __m256i b = load2(s1 + 6 * i, s1 + 6 * i + 12);
            const __m256i v = _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_shuffle_epi8(a, pair), ones),
                                               _mm256_maddubs_epi16(_mm256_shuffle_epi8(b, pair), ones));
            const __m256i q = _mm256_srli_epi16(_mm256_add_epi16(v, two), 2);
            const __m256i p = _mm256_packus_epi16(q, q);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 3 * i), _mm256_castsi256_si128(p));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 3 * i + 6), _mm256_extracti128_si256(p, 1));
        }
    }
    return i;
}

} // namespace q14

#endif
