// Minimum and maximum filters with border: the extremum of an mw x mh mask
// (any size, anchor (mw - 1) / 2, (mh - 1) / 2), separably. Out of place
// (ownMinMaxDirect) down the window's columns first, up to four output rows
// (eight for tall masks) at once sharing the rows their windows have in
// common, then along each row by spans of doubling width, so a pixel costs
// a few comparisons however large the mask; square 3x3 and 5x5 masks take
// four rows at a time in one pass from the window rows instead
// (ownRectRows, which the morphology family shares), the first and last
// register of each row from short copies with the built columns. In place
// along each row of the extended image into a ring of row results, then
// down the ring into the destination row.
//
// Float folds keep the running value a against the next value v as a > v ?
// a : v (maximum) or a < v ? a : v (minimum): out of place columns top to
// bottom then taps left to right, in place taps left to right then ring
// slots in storage order, so a NaN that is folded last is the result and of
// tied extrema (+0, -0) the last one folded. Grouping folds differently
// gives the same only without NaN, so float windows holding one are folded
// one by one.
#pragma once

#include "zylimage.h"

#include "image/border/source.h"
#include "image/filter/bands.h"
#include "image/frame/roi.h"
#include "image/median/border.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace ownmm {

template <bool Max, class T>
[[gnu::always_inline]] inline T fold(T a, T v)
{
    if constexpr (Max)
        return a > v ? a : v;
    else
        return a < v ? a : v;
}

#if defined(__AVX2__)
// One 32-byte register of T and its extremum (the float forms return the
// second operand unless the first wins, as fold does).
template <class T>
struct Vec;
template <>
struct Vec<uint8_t> {
    using R = __m256i;
    static R load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void store(uint8_t* p, R v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    template <bool Max>
    static R fold(R a, R v) { return Max ? _mm256_max_epu8(a, v) : _mm256_min_epu8(a, v); }
    static __m256i bits(R v) { return v; }
    static R of(__m256i v) { return v; }
};
template <>
struct Vec<uint16_t> {
    using R = __m256i;
    static R load(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void store(uint16_t* p, R v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    template <bool Max>
    static R fold(R a, R v) { return Max ? _mm256_max_epu16(a, v) : _mm256_min_epu16(a, v); }
    static __m256i bits(R v) { return v; }
    static R of(__m256i v) { return v; }
};
template <>
struct Vec<int16_t> {
    using R = __m256i;
    static R load(const int16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void store(int16_t* p, R v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    template <bool Max>
    static R fold(R a, R v) { return Max ? _mm256_max_epi16(a, v) : _mm256_min_epi16(a, v); }
    static __m256i bits(R v) { return v; }
    static R of(__m256i v) { return v; }
};
template <>
struct Vec<float> {
    using R = __m256;
    static R load(const float* p) { return _mm256_loadu_ps(p); }
    static void store(float* p, R v) { _mm256_storeu_ps(p, v); }
    template <bool Max>
    static R fold(R a, R v) { return Max ? _mm256_max_ps(a, v) : _mm256_min_ps(a, v); }
    static __m256i bits(R v) { return _mm256_castps_si256(v); }
    static R of(__m256i v) { return _mm256_castsi256_ps(v); }
};

// Bytes S .. S + 31 of the register pair (a, b), given hi = (upper half of
// a, lower half of b); S <= 32.
template <int S>
[[gnu::always_inline]] inline __m256i ownShifted(__m256i a, __m256i hi, __m256i b)
{
    static_assert(S >= 0 && S <= 32);
    if constexpr (S == 0)
        return a;
    else if constexpr (S < 16)
        return _mm256_alignr_epi8(hi, a, S);
    else if constexpr (S == 16)
        return hi;
    else if constexpr (S < 32)
        return _mm256_alignr_epi8(b, hi, S - 16);
    else
        return b;
}

// The fold of a with the pixels 1 .. KW - 1 to its right (Ch elements
// each), left to right, from the pair (a, b).
template <bool Max, class T, int Ch, int... M>
[[gnu::always_inline]] inline typename Vec<T>::R ownRightFold(typename Vec<T>::R a, typename Vec<T>::R b,
                                                             std::integer_sequence<int, M...>)
{
    using V = Vec<T>;
    const __m256i ai = V::bits(a), bi = V::bits(b), hi = _mm256_permute2x128_si256(ai, bi, 0x21);
    auto acc = a;
    ((acc = V::template fold<Max>(acc, V::of(ownShifted<(M + 1) * Ch * int(sizeof(T))>(ai, hi, bi)))), ...);
    return acc;
}
#endif

// One element as a register, for the tails of the vector loops.
template <class T>
struct One {
    using R = T;
    static R load(const T* p) { return *p; }
    static void store(T* p, R v) { *p = v; }
    template <bool Max>
    static R fold(R a, R v) { return ownmm::fold<Max>(a, v); }
};

// c[j] = the extremum of rows j .. j + KH - 1 of r at element `at`, j < R
// (V: a register or One element): rows R - 1 .. KH - 1 are in every
// window, above them the suffixes of rows 0 .. R - 2, below them the
// prefixes of rows KH .. KH + R - 2 (three rows by pairs for four outputs).
template <bool Max, class V, int KH, int R, class T>
[[gnu::always_inline]] inline void ownRectColumn(const T* const* r, int64_t at, typename V::R* c)
{
    const auto f = [](typename V::R a, typename V::R b)
                       __attribute__((always_inline)) { return V::template fold<Max>(a, b); };
    typename V::R x[KH + R - 1];
    for (int k = 0; k < KH + R - 1; ++k)
        x[k] = V::load(r[k] + at);
    if constexpr (KH == 3 && R == 4) {
        const auto q0 = f(x[1], x[2]), q1 = f(x[3], x[4]);
        c[0] = f(x[0], q0);
        c[1] = f(q0, x[3]);
        c[2] = f(x[2], q1);
        c[3] = f(q1, x[5]);
    } else {
        static_assert(R <= KH);
        auto m = x[R - 1];
        for (int k = R; k < KH; ++k)
            m = f(m, x[k]);
        if constexpr (R == 1) {
            c[0] = m;
        } else {
            typename V::R top[R];
            top[R - 1] = m;
            auto t = x[R - 2];
            top[R - 2] = f(t, m);
            for (int b = R - 3; b >= 0; --b) {
                t = f(x[b], t);
                top[b] = f(t, m);
            }
            c[0] = top[0];
            auto bot = x[KH];
            c[1] = f(top[1], bot);
            for (int b = 2; b < R; ++b) {
                bot = f(bot, x[KH + b - 1]);
                c[b] = f(top[b], bot);
            }
        }
    }
}

// Full rectangles of KW x KH (3 or 5): R destination rows (one to four), n
// elements each, in one pass from their KH + R - 1 window rows r (element 0
// of r[k] is the window's first column), no intermediate row. Per register
// of outputs the column extrema of the R outputs (the window rows they
// share folded once) are taken for this register and the next, and the
// columns to the right come from those two shifted by whole pixels, folded
// left to right. The reach (KW - 1) * Ch must fit one register; extra: the
// elements past the window's end (n + reach) that may be read too.
// Integers do not depend on the grouping; floats do not either without a
// NaN in the window rows (the caller sees to that): each fold joins
// neighbouring runs of rows or columns in order. Outputs past the vector
// loops (or without them) by the same grouping one element at a time.
template <bool Max, class T, int Ch, int KW, int KH, int R>
[[gnu::always_inline]] inline void ownRectRows(const T* const* rows, T* const* outs, int64_t n, int64_t extra = 0)
{
    static_assert(R >= 1 && R <= 4);
    // Local copies of the pointers: stores of bytes could alias the
    // caller's tables otherwise.
    const T* r[KH + R - 1];
    T* o[R];
    for (int k = 0; k < KH + R - 1; ++k)
        r[k] = rows[k];
    for (int j = 0; j < R; ++j)
        o[j] = outs[j];
    int64_t i = 0;
#if defined(__AVX2__)
    using V = Vec<T>;
    constexpr int64_t L = 32 / int64_t(sizeof(T));
    constexpr int64_t reach = (KW - 1) * Ch;
    static_assert(reach <= L);
    // Kept inline: the registers would go through memory otherwise.
    const auto column = [&](int64_t at, typename V::R* c)
                            __attribute__((always_inline)) { ownRectColumn<Max, V, KH, R>(r, at, c); };
    // One register of outputs at p from shifted loads of the columns.
    const auto shifted = [&](int64_t p) {
        typename V::R v[R], c[R];
        column(p, v);
        for (int m = 1; m < KW; ++m) {
            column(p + m * Ch, c);
            for (int j = 0; j < R; ++j)
                v[j] = V::template fold<Max>(v[j], c[j]);
        }
        for (int j = 0; j < R; ++j)
            V::store(o[j] + p, v[j]);
    };
    if (n >= L) {
        // Stores that straddle cache lines cost more than loads that do: the
        // first register from shifted loads, then the registers from the
        // first output of the first row on a 32-byte boundary.
        const int64_t head = int64_t((0 - reinterpret_cast<uintptr_t>(o[0])) & 31) / int64_t(sizeof(T));
        if (head > 0 && head + L <= n) {
            shifted(0);
            i = head;
        }
        // The next register's columns are loaded while they lie within
        // what may be read (n + reach + extra elements).
        typename V::R a[R], b[R];
        column(i, a);
        for (; i + 2 * L <= n + reach + extra && i + L <= n; i += L) {
            column(i + L, b);
            for (int j = 0; j < R; ++j) {
                V::store(o[j] + i, ownRightFold<Max, T, Ch>(a[j], b[j], std::make_integer_sequence<int, KW - 1>{}));
                a[j] = b[j];
            }
        }
        // The last registers from shifted loads, the final one ending at the
        // row's end (it may cover outputs already written).
        for (; i < n; i += L)
            shifted(std::min(i, n - L));
    }
#endif
    // The rest by chunks: the column extrema of the R outputs, then along
    // each row.
    constexpr int64_t kChunk = 64, kReach = (KW - 1) * Ch;
    for (; i < n; i += kChunk) {
        const int64_t m = std::min(kChunk, n - i);
        T col[R][kChunk + kReach];
        for (int64_t e = 0; e < m + kReach; ++e) {
            T c[R];
            ownRectColumn<Max, One<T>, KH, R>(r, i + e, c);
            for (int j = 0; j < R; ++j)
                col[j][e] = c[j];
        }
        for (int j = 0; j < R; ++j)
            for (int64_t x = 0; x < m; ++x) {
                T a = col[j][x];
                for (int k = 1; k < KW; ++k)
                    a = fold<Max>(a, col[j][x + k * Ch]);
                o[j][i + x] = a;
            }
    }
}

// d[i] = the extremum of s[i + k * ch], k < M, for i < n, taps left to
// right (M known when compiled).
template <bool Max, class T, int ch, int M>
void ownRowTaps(const T* s, T* d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__)
    using V = Vec<T>;
    constexpr int64_t L = 32 / int64_t(sizeof(T));
    for (; i + 2 * L <= n; i += 2 * L) {
        const T* t = s + i;
        auto a0 = V::load(t), a1 = V::load(t + L);
        for (int k = 1; k < M; ++k) {
            a0 = V::template fold<Max>(a0, V::load(t + k * ch));
            a1 = V::template fold<Max>(a1, V::load(t + k * ch + L));
        }
        V::store(d + i, a0);
        V::store(d + i + L, a1);
    }
#endif
    for (; i < n; ++i) {
        T a = s[i];
        for (int k = 1; k < M; ++k)
            a = fold<Max>(a, s[i + k * ch]);
        d[i] = a;
    }
}

// d[i] = the fold of s[i + o_k * ch] over the taps o_k = min(k * p, mw - p),
// k < ceil(mw / p), for i < n: with p = 1 the extremum of s[i + k * ch], k <
// mw, taps left to right; with p > 1, s holding extrema of spans of p, the
// same over spans (the last one overlapping its neighbour).
template <bool Max, class T, int ch>
void ownRowSpans(const T* s, T* d, int64_t n, int64_t mw, int64_t p)
{
    if (p == 1 && mw <= 5) {
        switch (mw) {
        case 2: return ownRowTaps<Max, T, ch, 2>(s, d, n);
        case 3: return ownRowTaps<Max, T, ch, 3>(s, d, n);
        case 4: return ownRowTaps<Max, T, ch, 4>(s, d, n);
        case 5: return ownRowTaps<Max, T, ch, 5>(s, d, n);
        default: break;
        }
    }
    const int64_t q = (mw + p - 1) / p;
    const auto tap = [&](int64_t k) { return std::min(k * p, mw - p) * ch; };
    int64_t i = 0;
#if defined(__AVX2__)
    using V = Vec<T>;
    constexpr int64_t L = 32 / int64_t(sizeof(T));
    // Four registers at a time: float folds wait on the previous one.
    for (; i + 4 * L <= n; i += 4 * L) {
        const T* t = s + i;
        auto a0 = V::load(t), a1 = V::load(t + L), a2 = V::load(t + 2 * L), a3 = V::load(t + 3 * L);
        for (int64_t k = 1; k < q; ++k) {
            const T* u = t + tap(k);
            a0 = V::template fold<Max>(a0, V::load(u));
            a1 = V::template fold<Max>(a1, V::load(u + L));
            a2 = V::template fold<Max>(a2, V::load(u + 2 * L));
            a3 = V::template fold<Max>(a3, V::load(u + 3 * L));
        }
        V::store(d + i, a0);
        V::store(d + i + L, a1);
        V::store(d + i + 2 * L, a2);
        V::store(d + i + 3 * L, a3);
    }
    for (; i + L <= n; i += L) {
        auto a = V::load(s + i);
        for (int64_t k = 1; k < q; ++k)
            a = V::template fold<Max>(a, V::load(s + i + tap(k)));
        V::store(d + i, a);
    }
#endif
    for (; i < n; ++i) {
        T a = s[i];
        for (int64_t k = 1; k < q; ++k)
            a = fold<Max>(a, s[i + tap(k)]);
        d[i] = a;
    }
}

// d[i] = extremum of s[i + k * ch], k < mw, for i < n.
template <bool Max, class T, int ch>
void ownRowExt(const T* s, T* d, int64_t n, int64_t mw)
{
    if (mw == 1) {
        std::memcpy(d, s, size_t(n) * sizeof(T));
        return;
    }
    ownRowSpans<Max, T, ch>(s, d, n, mw, 1);
}

// v[i] = fold(v[i], v[i + sh]) for i < m, in place (forward: v[i + sh] is
// read before it is rewritten).
template <bool Max, class T>
void ownPairPass(T* v, int64_t m, int64_t sh)
{
    int64_t i = 0;
#if defined(__AVX2__)
    using V = Vec<T>;
    constexpr int64_t L = 32 / int64_t(sizeof(T));
    for (; i + 2 * L <= m; i += 2 * L) {
        const auto b0 = V::load(v + i + sh), b1 = V::load(v + i + sh + L);
        const auto a0 = V::load(v + i), a1 = V::load(v + i + L);
        V::store(v + i, V::template fold<Max>(a0, b0));
        V::store(v + i + L, V::template fold<Max>(a1, b1));
    }
#endif
    for (; i < m; ++i)
        v[i] = fold<Max>(v[i], v[i + sh]);
}

// Whether any of the n floats is a NaN.
inline bool ownAnyNaN(const float* v, int64_t n)
{
    int64_t i = 0;
    bool any = false;
#if defined(__AVX2__)
    __m256 acc = _mm256_setzero_ps();
    for (; i + 8 <= n; i += 8) {
        const __m256 x = _mm256_loadu_ps(v + i);
        acc = _mm256_or_ps(acc, _mm256_cmp_ps(x, x, _CMP_UNORD_Q));
    }
    any = _mm256_movemask_ps(acc) != 0;
#endif
    for (; i < n; ++i)
        any |= v[i] != v[i];
    return any;
}

// The same over a scratch row v that may be overwritten (len = n + (mw - 1)
// * ch elements): extrema of spans by doubling (a span of 2p taps from two
// of p), until a few spans cover the mask, then the fold over those spans.
// Without NaN a float fold in order yields the last value that ties the
// extremum, and so does any grouping of neighbouring spans in order (an
// overlapping span that ends the mask included): the doubling is exact.
// With a NaN in the row the taps go one by one, left to right.
template <bool Max, class T, int ch>
void ownRowExtScratch(T* v, T* d, int64_t n, int64_t mw, bool noNaN = false)
{
    int64_t p = 1;
    if (mw > 8) {
        if constexpr (std::is_floating_point_v<T>)
            if (!noNaN && ownAnyNaN(v, n + (mw - 1) * ch)) {
                ownRowSpans<Max, T, ch>(v, d, n, mw, 1);
                return;
            }
        const int64_t len = n + (mw - 1) * ch;
        for (; 2 * p <= mw && (mw + p - 1) / p > 6; p *= 2)
            ownPairPass<Max, T>(v, len - (2 * p - 1) * ch, p * ch);
    }
    ownRowSpans<Max, T, ch>(v, d, n, mw, p);
}

// vm[j] = the fold down the k rows of rows[] (after vm[j] itself unless
// first), j < nm: rows in order, the running value in registers.
template <bool Max, class T>
void ownColumnFold(const T* const* rows, int64_t k, bool first, T* vm, int64_t nm)
{
    const int64_t i0 = first ? 1 : 0;
    int64_t j = 0;
#if defined(__AVX2__)
    using V = Vec<T>;
    constexpr int64_t L = 32 / int64_t(sizeof(T));
    for (; j + 4 * L <= nm; j += 4 * L) {
        const T* t = first ? rows[0] + j : vm + j;
        auto a0 = V::load(t), a1 = V::load(t + L), a2 = V::load(t + 2 * L), a3 = V::load(t + 3 * L);
        for (int64_t i = i0; i < k; ++i) {
            const T* u = rows[i] + j;
            a0 = V::template fold<Max>(a0, V::load(u));
            a1 = V::template fold<Max>(a1, V::load(u + L));
            a2 = V::template fold<Max>(a2, V::load(u + 2 * L));
            a3 = V::template fold<Max>(a3, V::load(u + 3 * L));
        }
        V::store(vm + j, a0);
        V::store(vm + j + L, a1);
        V::store(vm + j + 2 * L, a2);
        V::store(vm + j + 3 * L, a3);
    }
    for (; j + L <= nm; j += L) {
        auto a = V::load(first ? rows[0] + j : vm + j);
        for (int64_t i = i0; i < k; ++i)
            a = V::template fold<Max>(a, V::load(rows[i] + j));
        V::store(vm + j, a);
    }
#endif
    for (; j < nm; ++j) {
        T a = first ? rows[0][j] : vm[j];
        for (int64_t i = i0; i < k; ++i)
            a = fold<Max>(a, rows[i][j]);
        vm[j] = a;
    }
}

// out = extremum of the mh ring slots (stride elements apart), n elements;
// AC4 writes channels 0-2 only.
template <bool Max, class T, Layout L>
void ownColumnExt(const T* ring, int64_t stride, int64_t mh, T* out, int64_t n)
{
    constexpr int64_t kChunk = 256;
    for (int64_t i0 = 0; i0 < n; i0 += kChunk) {
        const int64_t m = std::min(kChunk, n - i0);
        alignas(32) T acc[kChunk];
        const T* s0 = ring + i0;
        if (mh >= 3) {
            const T *s1 = s0 + stride, *s2 = s1 + stride;
            for (int64_t j = 0; j < m; ++j)
                acc[j] = fold<Max>(fold<Max>(s0[j], s1[j]), s2[j]);
        } else {
            for (int64_t j = 0; j < m; ++j)
                acc[j] = s0[j];
        }
        for (int64_t k = mh >= 3 ? 3 : 1; k < mh; ++k) {
            const T* sk = s0 + k * stride;
            for (int64_t j = 0; j < m; ++j)
                acc[j] = fold<Max>(acc[j], sk[j]);
        }
        if constexpr (L == Layout::AC4) {
            for (int64_t j = 0; j < m; ++j)
                if (((i0 + j) & 3) != 3)
                    out[i0 + j] = acc[j];
        } else {
            std::memcpy(out + i0, acc, size_t(m) * sizeof(T));
        }
    }
}

// B neighbouring rows of column extrema at once, element j (one register of
// V): output b folds rows r[b .. b + mh - 1]. The rows all of them share,
// r[B - 1 .. mh - 1], are folded once; above them the suffixes r[b .. B -
// 2], below them the prefixes r[mh .. mh + b - 1]; each output joins its
// three neighbouring groups in order. Integer extrema do not depend on the
// grouping; float ones do not either without a NaN in the window (the caller
// sees to that), as ownRowExtScratch explains.
template <bool Max, class V, int B, class T>
[[gnu::always_inline]] inline void ownColumnBlock(const T* const* r, int64_t mh, T* const* out, int64_t j)
{
    auto m = V::load(r[B - 1] + j);
    for (int64_t i = B; i < mh; ++i)
        m = V::template fold<Max>(m, V::load(r[i] + j));
    typename V::R top[B];
    top[B - 1] = m;
    auto t = V::load(r[B - 2] + j);
    top[B - 2] = V::template fold<Max>(t, m);
    for (int b = B - 3; b >= 0; --b) {
        t = V::template fold<Max>(V::load(r[b] + j), t);
        top[b] = V::template fold<Max>(t, m);
    }
    V::store(out[0] + j, top[0]);
    auto bot = V::load(r[mh] + j);
    V::store(out[1] + j, V::template fold<Max>(top[1], bot));
    for (int b = 2; b < B; ++b) {
        bot = V::template fold<Max>(bot, V::load(r[mh + b - 1] + j));
        V::store(out[b] + j, V::template fold<Max>(top[b], bot));
    }
}

// MH: the mask height when compiled (0: mh). The row pointers are copied
// into locals: stores of bytes could alias the caller's tables otherwise.
template <bool Max, class T, int B, int MH = 0>
void ownColumnBlocks(const T* const* rows, int64_t mhRun, T* const* outs, int64_t nm)
{
    constexpr int64_t kMax = 64;
    const int64_t mh = MH ? MH : mhRun;
    const T* r[kMax];
    T* out[B];
    for (int64_t i = 0; i < mh + B - 1; ++i)
        r[i] = rows[i];
    for (int b = 0; b < B; ++b)
        out[b] = outs[b];
    int64_t j = 0;
#if defined(__AVX2__)
    constexpr int64_t L = 32 / int64_t(sizeof(T));
    // Two registers at a time while the block's registers allow it.
    if constexpr (B <= 4)
        for (; j + 2 * L <= nm; j += 2 * L) {
            ownColumnBlock<Max, Vec<T>, B>(r, mh, out, j);
            ownColumnBlock<Max, Vec<T>, B>(r, mh, out, j + L);
        }
    for (; j + L <= nm; j += L)
        ownColumnBlock<Max, Vec<T>, B>(r, mh, out, j);
#endif
    for (; j < nm; ++j)
        ownColumnBlock<Max, One<T>, B>(r, mh, out, j);
}

inline int64_t a32(int64_t v)
{
    return ownmed::r32(v);
}

// The reported size, in 64 bits (the export refuses what int32 cannot hold).
inline int64_t ownMinMaxBytes(int64_t W, int64_t H, int64_t mw, int64_t mh, int64_t ch, int64_t es, bool f32)
{
    const int64_t ax = (mw - 1) / 2, ay = (mh - 1) / 2, re = mw - 1 - ax, be = mh - 1 - ay;
    int64_t S;
    if (mw < W && mh < H) {
        const int64_t t1 = be > 0 ? ownSatMul(W + mw - 1, mh - 1 + be) : 0;
        const int64_t t2 = re > 0 ? ownSatMul(mw - 1 + re, H + mh - 1) : 0;
        S = std::max(t1, t2);
    } else {
        S = ownSatMul(ownSatAdd(W, mw - 1), ownSatAdd(H, mh - 1));
    }
    int64_t t = a32(ownSatMul(S, ch * es));
    t = ownSatAdd(t, ownSatMul(mh, a32(ownSatMul(W, ch * es))));
    t = ownSatAdd(t, a32(ownSatMul(mw, ch * es)));
    t = ownSatAdd(t, (f32 ? 64 : 0) + 32);
    return t;
}

// The rows of the first (right false) or the last register of outputs of a
// square K x K rectangle whose windows reach built columns, copied for
// ownRectRows (t: K + R - 1 rows of 2 * 32 bytes): the window rows' ends,
// the columns in memory copied, the built ones filled from the columns they
// repeat. r[k]: window row k from column xa (the region's first column on
// the left; on the right the region's last column is the last in memory);
// n: the region's elements, at least one register and the reach; from[e]:
// for the built elements of the copy in order, the element of r[k] each
// repeats (negative: the constant value[e % Ch]). Copied a while before
// they are read, the loads that straddle the copy's stores find them
// written.
template <class T, int Ch, int K, int R>
void ownRectSideRows(const T* const* r, T (*t)[64 / sizeof(T)], bool right, int64_t n, int64_t xa,
                     const int64_t* from, const T* value)
{
    constexpr int64_t L = 32 / int64_t(sizeof(T)), nl = (K - 1) / 2 * Ch, nr = (K - 1) * Ch - nl;
    static_assert(L + nl + nr <= 2 * L);
    // More than 32 bytes and at most 64 as two 32-byte copies that overlap.
    const auto copy = [](T* to, const T* at, auto bytes) {
        constexpr size_t b = decltype(bytes)::value;
        static_assert(b > 32 && b <= 64);
        std::memcpy(to, at, 32);
        std::memcpy(reinterpret_cast<uint8_t*>(to) + b - 32, reinterpret_cast<const uint8_t*>(at) + b - 32, 32);
    };
    for (int k = 0; k < K + R - 1; ++k) {
        T* u = t[k];
        if (right) {
            copy(u, r[k] + (n - L - nl - xa * Ch), std::integral_constant<size_t, (L + nl) * sizeof(T)>{});
            for (int64_t e = 0; e < nr; ++e)
                u[L + nl + e] = from[e] < 0 ? value[e % Ch] : r[k][from[e]];
        } else {
            for (int64_t e = 0; e < nl; ++e)
                u[e] = from[e] < 0 ? value[e % Ch] : r[k][from[e]];
            copy(u + nl, r[k], std::integral_constant<size_t, (L + nr) * sizeof(T)>{});
        }
    }
}

// Out of place: the extremum down the window's rows first, read straight
// from memory (a built row above or below repeats a source row or holds the
// constant, and a border column does the same in every row, so the order of
// the two passes does not change what the window holds), into a row with
// room for the margins, which the border rule then fills; then the extremum
// along that row into the destination. No source row is copied.
template <bool Max, class T, Layout L, class BS>
void ownMinMaxDirect(const T* src, int64_t srcStep, T* dst, int64_t dstStep, Roi64 size, int64_t mw, int64_t mh,
                     int word, unsigned mem, const T* value, const BS& bs, uint8_t* base)
{
    constexpr int ch = kStored<L>;
    constexpr int64_t px = int64_t(sizeof(T)) * ch;
    const int64_t W = size.width, H = size.height;
    const int64_t ax = (mw - 1) / 2, ay = (mh - 1) / 2, re = mw - 1 - ax;
    const BorderRule rule = ownBorderRule(word);
    const int64_t xa = mem & kBorderInMemLeft ? -ax : 0, xb = mem & kBorderInMemRight ? W + re : W;
    const int64_t full = W + mw - 1;
    // The column extrema of columns -ax .. W + re - 1 (index x + ax), and a
    // row of the constant for the built rows of a constant border.
    T* const v = reinterpret_cast<T*>(base);
    T* const cst = reinterpret_cast<T*>(base + a32(full * px));
    const bool constRows = rule == BorderRule::Const && mh > 1;
    if (constRows)
        for (int64_t i = 0; i < full; ++i)
            for (int c = 0; c < ch; ++c)
                cst[i * ch + c] = value[c];
    const uint8_t* s0 = reinterpret_cast<const uint8_t*>(src);
    const auto rowAt = [&](int64_t yy) {
        const int64_t r = bs.sourceRow(yy);
        return r == BS::kNoRow ? cst + (xa + ax) * ch : reinterpret_cast<const T*>(s0 + r * srcStep) + xa * ch;
    };
    constexpr int64_t kTab = 64;
    const T* rows[kTab];
    const int64_t nm = (xb - xa) * ch; // elements in memory
    // Rows of column extrema: B (2, 3, 4 or, for tall masks, 8) at a time
    // where the work buffer holds them after the constant row and the
    // pointer table the window.
    const int64_t rowBytes = a32(full * px);
    const int64_t room = ownMinMaxBytes(W, size.height, mw, mh, ch, sizeof(T), std::is_same_v<T, float>) - 32;
    int B = int(std::min<int64_t>({mh >= 8 ? 8 : 4, mh, room / rowBytes - 1}));
    if (B > 4 && B < 8)
        B = 4;
    if (B < 2 || mh + B - 1 > kTab)
        B = 1;
    T* vrow[8] = {v, v, v, v, v, v, v, v};
    for (int b = 1; b < B; ++b)
        vrow[b] = reinterpret_cast<T*>(base + (b + 1) * rowBytes);
    T* vmrow[8];
    for (int b = 0; b < 8; ++b)
        vmrow[b] = vrow[b] + (xa + ax) * ch; // column xa
    // Float windows are grouped only without a NaN: the last row that holds
    // one, of those checked so far.
    int64_t checked = -ay - 1, lastNaN = INT64_MIN;
    const auto nanFree = [&](int64_t top, int64_t bottom) {
        if constexpr (std::is_floating_point_v<T>) {
            for (; checked < bottom; ++checked)
                if (ownAnyNaN(rowAt(checked + 1), nm))
                    lastNaN = checked + 1;
            return lastNaN < top;
        } else {
            (void)top;
            (void)bottom;
            return true;
        }
    };
    // A constant that is a NaN reaches the rows through the built columns.
    bool valueNaN = false;
    if constexpr (std::is_floating_point_v<T>)
        if (rule == BorderRule::Const)
            for (int c = 0; c < ch; ++c)
                valueNaN |= value[c] != value[c];
    const int64_t be = mh - 1 - ay;
    // Square 3x3 and 5x5 masks (not AC4) in one pass per row pair where the
    // windows lie in memory (outputs x0 .. x1 - 1); the few outputs whose
    // windows reach built columns fold their columns one by one.
    constexpr bool kFits3 = L != Layout::AC4 && 2 * ch <= 32 / int(sizeof(T));
    constexpr bool kFits5 = L != Layout::AC4 && 4 * ch <= 32 / int(sizeof(T));
    const bool rect = mw == mh && ((mw == 3 && kFits3) || (mw == 5 && kFits5));
    const int64_t x0 = xa + ax, x1 = xb - re;
    const auto edge = [&](const T* const* r, uint8_t* orow, int64_t x) {
        T* o = reinterpret_cast<T*>(orow);
        for (int c = 0; c < ch; ++c) {
            T acc{};
            for (int64_t i = 0; i < mw; ++i) {
                int64_t xx = x - ax + i;
                T col;
                if ((xx < xa || xx >= xb) && rule == BorderRule::Const) {
                    col = value[c];
                } else {
                    if (xx < xa || xx >= xb)
                        xx = xa + ownBorderIndex(rule, xx - xa, xb - xa);
                    const int64_t e = (xx - xa) * ch + c;
                    col = r[0][e];
                    for (int64_t k = 1; k < mh; ++k)
                        col = fold<Max>(col, r[k][e]);
                }
                acc = i ? fold<Max>(acc, col) : col;
            }
            o[x * ch + c] = acc;
        }
    };
    // Where a register of outputs and the reach fit the row (and a float
    // constant is no NaN, which must meet the window in order), the first
    // and the last register of each row whose windows reach built columns
    // take the kernel too, from copies of the window rows' ends (the built
    // columns repeat the same columns, or the constant, in every row); the
    // outputs between them come straight from the rows in memory.
    constexpr int64_t kReg = 32 / int64_t(sizeof(T));
    const bool sides = rect && !valueNaN && W * ch >= kReg + (mw - 1) * ch;
    const bool left = sides && x0 > 0, right = sides && x1 < W;
    int64_t from[2][4 * 2];
    if (sides)
        for (int64_t e = 0; e < ax * ch; ++e)
            for (int s = 0; s < 2; ++s) {
                const int64_t x = s ? W + e / ch : e / ch - ax;
                from[s][e] = rule == BorderRule::Const ? -1 : ownBorderIndex(rule, x - xa, xb - xa) * ch + e % ch;
            }
    const int64_t lo = left ? kReg : x0 * ch, hi = right ? W * ch - kReg : x1 * ch;
    // Two registers a row: the kernel reads the second whole, beyond the
    // copy's end (zeros there reach no output).
    alignas(32) T side[2][8][64 / sizeof(T)] = {};
    // R output rows from rows[0 .. mh + R - 2]; the side rows are copied
    // first and read last, when their stores have long been written.
    const auto rectPass = [&](auto k, auto rr, uint8_t* orow) __attribute__((noinline)) {
        constexpr int K = decltype(k)::value, RR = decltype(rr)::value;
        T* o[RR];
        for (int j = 0; j < RR; ++j)
            o[j] = reinterpret_cast<T*>(orow + j * dstStep);
        for (int s = 0; s < 2; ++s)
            if (s ? right : left)
                ownRectSideRows<T, ch, K, RR>(rows, side[s], s, W * ch, xa, from[s], value);
        if (hi > lo) {
            const T* r[K + RR - 1];
            T* om[RR];
            for (int i = 0; i < K + RR - 1; ++i)
                r[i] = rows[i] + (lo - (ax + xa) * ch);
            for (int j = 0; j < RR; ++j)
                om[j] = o[j] + lo;
            ownRectRows<Max, T, ch, K, K, RR>(r, om, hi - lo, (xb - re) * ch - hi);
        }
        for (int s = 0; s < 2; ++s)
            if (s ? right : left) {
                const T* r[K + RR - 1];
                T* os[RR];
                for (int i = 0; i < K + RR - 1; ++i)
                    r[i] = side[s][i];
                for (int j = 0; j < RR; ++j)
                    os[j] = o[j] + (s ? W * ch - kReg : 0);
                ownRectRows<Max, T, ch, K, K, RR>(r, os, kReg, kReg - (K - 1) * ch);
            }
        // Without the side copies the outputs whose windows reach built
        // columns fold their columns one by one.
        if (!sides)
            for (int j = 0; j < RR; ++j) {
                for (int64_t x = 0; x < std::min(x0, W); ++x)
                    edge(rows + j, orow + j * dstStep, x);
                for (int64_t x = std::max(x1, std::min(x0, W)); x < W; ++x)
                    edge(rows + j, orow + j * dstStep, x);
            }
    };
    const auto rectRun = [&](int R, uint8_t* orow) {
        if constexpr (kFits3 || kFits5) {
            const auto byRows = [&](auto k) {
                switch (R) {
                case 4: return rectPass(k, std::integral_constant<int, 4>{}, orow);
                case 3: return rectPass(k, std::integral_constant<int, 3>{}, orow);
                case 2: return rectPass(k, std::integral_constant<int, 2>{}, orow);
                default: return rectPass(k, std::integral_constant<int, 1>{}, orow);
                }
            };
            if (mw == 3 && kFits3)
                byRows(std::integral_constant<int, 3>{});
            else if constexpr (kFits5)
                byRows(std::integral_constant<int, 5>{});
        } else {
            (void)R;
            (void)orow;
        }
    };
    uint8_t* d = reinterpret_cast<uint8_t*>(dst);
    for (int64_t y = 0; y < H;) {
        if (rect) {
            const int R = int(std::min<int64_t>(4, H - y));
            if (nanFree(y - ay, y + R - 1 + be)) {
                for (int64_t i = 0; i < mh + R - 1; ++i)
                    rows[i] = rowAt(y - ay + i);
                rectRun(R, d);
                y += R;
                d += R * dstStep;
                continue;
            }
        }
        int nb = 1;
        bool noNaN = false;
        if (B > 1 && y + B <= H && nanFree(y - ay, y + B - 1 + be)) {
            nb = B;
            noNaN = !valueNaN;
            for (int64_t i = 0; i < mh + B - 1; ++i)
                rows[i] = rowAt(y - ay + i);
            if (B == 2)
                ownColumnBlocks<Max, T, 2>(rows, mh, vmrow, nm);
            else if (B == 3 && mh == 3)
                ownColumnBlocks<Max, T, 3, 3>(rows, mh, vmrow, nm);
            else if (B == 3)
                ownColumnBlocks<Max, T, 3>(rows, mh, vmrow, nm);
            else if (B == 4 && mh == 5)
                ownColumnBlocks<Max, T, 4, 5>(rows, mh, vmrow, nm);
            else if (B == 4)
                ownColumnBlocks<Max, T, 4>(rows, mh, vmrow, nm);
            else
                ownColumnBlocks<Max, T, 8>(rows, mh, vmrow, nm);
        } else {
            // Down the window: mh rows, in chunks of the pointer table.
            for (int64_t i0 = 0; i0 < mh; i0 += kTab) {
                const int64_t k = std::min(kTab, mh - i0);
                for (int64_t i = 0; i < k; ++i)
                    rows[i] = rowAt(y - ay + i0 + i);
                ownColumnFold<Max, T>(rows, k, i0 == 0, vmrow[0], nm);
            }
        }
        for (int b = 0; b < nb; ++b, ++y, d += dstStep) {
            T* const vb = vrow[b];
            // The built columns, by the rule, from the columns in memory.
            const int64_t n = xb - xa;
            const auto col = [&](int64_t x) {
                T* t = vb + (x + ax) * ch;
                if (rule == BorderRule::Const) {
                    for (int c = 0; c < ch; ++c)
                        t[c] = value[c];
                    return;
                }
                const int64_t f = xa + ownBorderIndex(rule, x - xa, n);
                std::memcpy(t, vb + (f + ax) * ch, size_t(px));
            };
            for (int64_t x = -ax; x < xa; ++x)
                col(x);
            for (int64_t x = xb; x < W + re; ++x)
                col(x);
            // Along the row, straight into the destination (AC4 through a
            // chunk that keeps alpha).
            if constexpr (L == Layout::AC4) {
                constexpr int64_t kChunk = 256;
                alignas(32) T t[kChunk];
                for (int64_t x0 = 0; x0 < W * 4; x0 += kChunk) {
                    const int64_t m = std::min(kChunk, W * 4 - x0);
                    ownRowExt<Max, T, ch>(vb + x0, t, m, mw);
                    T* o = reinterpret_cast<T*>(d) + x0;
                    for (int64_t j = 0; j < m; ++j)
                        if (((x0 + j) & 3) != 3)
                            o[j] = t[j];
                }
            } else {
                ownRowExtScratch<Max, T, ch>(vb, reinterpret_cast<T*>(d), W * ch, mw, noNaN);
            }
        }
    }
}

template <bool Max, class T, Layout L>
void ownMinMaxRun(const T* src, int64_t srcStep, T* dst, int64_t dstStep, Roi64 size, int64_t mw, int64_t mh,
                  int word, const T* value, uint8_t* buffer, bool inPlace)
{
    constexpr Layout LB = L == Layout::AC4 ? Layout::C4 : L;
    constexpr int ch = kStored<L>;
    constexpr int64_t px = int64_t(sizeof(T)) * ch;
    const int64_t W = size.width, H = size.height;
    const int64_t ax = (mw - 1) / 2, ay = (mh - 1) / 2, re = mw - 1 - ax, be = mh - 1 - ay;
    unsigned mem = ownBorderInMemory(word);
    if (ax == 0)
        mem |= kBorderInMemLeft;
    if (re == 0)
        mem |= kBorderInMemRight;
    if (ay == 0)
        mem |= kBorderInMemTop;
    if (be == 0)
        mem |= kBorderInMemBottom;
    const BorderSource<int(sizeof(T)), LB> bs(src, srcStep, size, BorderMargins{ay, be, ax, re}, ownBorderRule(word),
                                              mem, value);

    uint8_t* const base = buffer + ((0 - reinterpret_cast<uintptr_t>(buffer)) & 31);
    if (!inPlace) {
        ownMinMaxDirect<Max, T, L>(src, srcStep, dst, dstStep, size, mw, mh, word, mem, value, bs, base);
        return;
    }
    const int64_t stride = a32(W * px);
    uint8_t* const ring = base;
    uint8_t* const build = ring + mh * stride;
    // What the reported size leaves after the ring.
    const int64_t buildBytes = ownMinMaxBytes(W, H, mw, mh, ch, sizeof(T), std::is_same_v<T, float>) - 32 - mh * stride;
    const bool sidesInMemory = (mem & (kBorderInMemLeft | kBorderInMemRight)) == (kBorderInMemLeft | kBorderInMemRight);
    const int64_t full = W + mw - 1;
    const int64_t chunk = sidesInMemory || buildBytes / px >= full ? W : std::max<int64_t>(1, buildBytes / px - (mw - 1));

    // written: the destination rows written so far. A mirrored row below
    // the region repeats a source row that may be among them; its reduced
    // copy is still in the ring (in the slot being refilled, or one of the
    // window's), so it is taken from there.
    const auto reduce = [&](int64_t yy, int64_t written) {
        T* slot = reinterpret_cast<T*>(ring + ((yy + ay) % mh) * stride);
        if (const int64_t r = bs.sourceRow(yy); r != decltype(bs)::kNoRow && r >= 0 && r < written) {
            const uint8_t* from = ring + ((r + ay) % mh) * stride;
            if (from != reinterpret_cast<const uint8_t*>(slot))
                std::memcpy(slot, from, size_t(W * px));
            return;
        }
        if (chunk == W) {
            const T* row = reinterpret_cast<const T*>(bs.row(yy, build));
            ownRowExt<Max, T, ch>(row, slot, W * ch, mw);
            return;
        }
        for (int64_t x0 = 0; x0 < W; x0 += chunk) {
            const int64_t c = std::min(chunk, W - x0);
            bs.build(yy, build, x0 - ax, x0 + c + re);
            ownRowExt<Max, T, ch>(reinterpret_cast<const T*>(build), slot + x0 * ch, c * ch, mw);
        }
    };
    for (int64_t yy = -ay; yy < mh - 1 - ay; ++yy)
        reduce(yy, 0);
    uint8_t* d = reinterpret_cast<uint8_t*>(dst);
    for (int64_t y = 0; y < H; ++y, d += dstStep) {
        reduce(y + be, y);
        ownColumnExt<Max, T, L>(reinterpret_cast<const T*>(ring), stride / int64_t(sizeof(T)), mh,
                                reinterpret_cast<T*>(d), W * ch);
    }
}

template <bool Max, class T, Layout L>
StatusCode ownMinMaxBorder(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, RoiSize mask,
                           int32_t border, const T* value, uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (mask.width < 1 || mask.height < 1)
        return StatusBadMaskSize;
    const unsigned word = static_cast<unsigned>(border);
    if (word > 255)
        return StatusBadBorderType;
    const unsigned kind = word & 0xF;
    if (word != 0xF0) {
        if (kind != 1 && kind != 3 && kind != 6)
            return StatusBadBorderType;
        if constexpr (L != Layout::C1)
            if (kind == 6 && !value)
                return StatusNullPointer;
    }
    if (mask.width == 1 && mask.height == 1)
        return ownmed::ownCopyRegion<T, L>(pSrc, srcStep, pDst, dstStep, roi);
    T v[4] = {};
    if (word != 0xF0 && kind == 6)
        for (int c = 0; c < kComputed<L>; ++c)
            v[c] = value[c];
    // Rows are addressed in whole elements of the steps.
    constexpr int64_t es = sizeof(T);
    const auto whole = [](int64_t step) { return (step >= 0 ? step / es : -((-step + es - 1) / es)) * es; };
    ownMinMaxRun<Max, T, L>(pSrc, whole(srcStep), pDst, whole(dstStep), ownRoi(roi), mask.width, mask.height,
                            int(word), v, pBuffer, static_cast<const void*>(pSrc) == static_cast<const void*>(pDst));
    return StatusOk;
}

} // namespace ownmm
