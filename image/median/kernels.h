// Median row kernels: one output row from the rows of its window (Rows, from
// window column 0), every channel on its own, each result one of the
// window's values.
//
// - Net: the masks 1x3, 1x5, 3x1, 5x1, 3x3 and 5x5 by min/max networks over
//   a chunk of elements at a time (plain loops the compiler vectorises; a
//   pixel's channels are elements ch apart, so every layout is one loop).
//   3x3 and 5x5 sort each column once per row and share it between the
//   outputs whose windows hold it; 5x5 then takes the 13th of 25 from order
//   statistics of the rank levels of five sorted columns.
// - Hist: 8-bit data, any mask: a 256-bin histogram slid along the row with
//   the count of values below the current median kept up to date.
// - Select: 16-bit and floating-point data, any mask: the window's keys are
//   gathered and the middle one selected. Floats are ordered by their keys
//   (totalOrder: -NaN < -inf < ... < -0 < +0 < ... < +inf < +NaN), so a
//   window holding NaN has a defined median and the selection always ends.
//
// Min and max are a < b ? a : b and a > b ? a : b, which return one of their
// operands for every input, NaN included.
#pragma once

#include "image/frame/roi.h"
#include "image/median/window.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace ownmed {

template <class T>
[[gnu::always_inline]] inline T mn(T a, T b)
{
    return a < b ? a : b;
}
template <class T>
[[gnu::always_inline]] inline T mx(T a, T b)
{
    return a > b ? a : b;
}
template <class T>
[[gnu::always_inline]] inline void cx(T& a, T& b)
{
    const T l = mn(a, b), h = mx(a, b);
    a = l;
    b = h;
}
// The middle of three.
template <class T>
[[gnu::always_inline]] inline T med3(T p, T q, T r)
{
    return mn(mx(p, mn(q, r)), mx(q, r));
}
// The middle of five.
template <class T>
[[gnu::always_inline]] inline T med5(T a, T b, T c, T d, T e)
{
    const T x = mx(mn(a, b), mn(c, d)), y = mn(mx(a, b), mx(c, d));
    return med3(e, x, y);
}
// Sorts five values ascending.
template <class T>
[[gnu::always_inline]] inline void sort5(T& a, T& b, T& c, T& d, T& e)
{
    cx(a, d);
    cx(b, e);
    cx(a, c);
    cx(b, d);
    cx(a, b);
    cx(c, e);
    cx(b, c);
    cx(d, e);
    cx(c, d);
}

// res: np pixels of computed results (all ch elements) into out; AC4 keeps
// the fourth element.
template <class T, Layout L>
[[gnu::always_inline]] inline void ownPut(const T* res, UA<T>* out, int64_t np)
{
    if constexpr (L == Layout::AC4) {
        for (int64_t p = 0; p < np; ++p) {
            out[4 * p] = res[4 * p];
            out[4 * p + 1] = res[4 * p + 1];
            out[4 * p + 2] = res[4 * p + 2];
        }
    } else {
        std::memcpy(out, res, size_t(np) * kStored<L> * sizeof(T));
    }
}

#if defined(__AVX2__)
// 3x3 byte medians of two output rows (n >= 32 elements each) from their
// four window rows p, 32 elements a step in registers: the middle two rows
// are ordered once for both outputs, each column's three values sorted into
// low, middle and high (for this register and the next), the columns to the
// right by shifting that pair by whole pixels, and every output is the
// middle of (the highest low, the lowest high, the middle middle) of its
// three columns.
template <int ch>
[[gnu::always_inline]] inline void ownMed3x3Pair8u(const UA<uint8_t>* const* p, UA<uint8_t>* const* outs, int64_t n)
{
    const auto ld = [](const void* q) { return _mm256_loadu_si256(static_cast<const __m256i*>(q)); };
    const auto vmin = [](__m256i a, __m256i b) { return _mm256_min_epu8(a, b); };
    const auto vmax = [](__m256i a, __m256i b) { return _mm256_max_epu8(a, b); };
    const auto vmed3 = [&](__m256i x, __m256i y, __m256i z) { return vmin(vmax(x, vmin(y, z)), vmax(y, z)); };
    // c[0..2]: low, middle, high of the first output row's columns, c[3..5]
    // of the second's.
    const auto column = [&](int64_t at, __m256i* c) {
        const __m256i a = ld(p[0] + at), c1 = ld(p[1] + at), c2 = ld(p[2] + at), d = ld(p[3] + at);
        const __m256i u = vmin(c1, c2), v = vmax(c1, c2), q0 = vmax(u, a), q1 = vmax(u, d);
        c[0] = vmin(u, a);
        c[1] = vmin(v, q0);
        c[2] = vmax(v, q0);
        c[3] = vmin(u, d);
        c[4] = vmin(v, q1);
        c[5] = vmax(v, q1);
    };
    int64_t i = 0;
    __m256i a[6], b[6];
    column(0, a);
    for (; i + 64 <= n + 2 * ch && i + 32 <= n; i += 32) {
        column(i + 32, b);
        for (int k = 0; k < 2; ++k) {
            __m256i s1[3], s2[3];
            for (int e = 0; e < 3; ++e) {
                const __m256i x = a[3 * k + e], hi = _mm256_permute2x128_si256(x, b[3 * k + e], 0x21);
                s1[e] = _mm256_alignr_epi8(hi, x, ch);
                s2[e] = _mm256_alignr_epi8(hi, x, 2 * ch);
            }
            const __m256i* c = a + 3 * k;
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(outs[k] + i),
                                vmed3(vmax(vmax(c[0], s1[0]), s2[0]), vmin(vmin(c[2], s1[2]), s2[2]),
                                      vmed3(c[1], s1[1], s2[1])));
        }
        for (int e = 0; e < 6; ++e)
            a[e] = b[e];
    }
    // The last registers from shifted loads, the final one ending at the
    // row's end (it may repeat outputs already written, with the same
    // values).
    for (; i < n; i += 32) {
        const int64_t q = std::min(i, n - 32);
        __m256i c0[6], c1[6], c2[6];
        column(q, c0);
        column(q + ch, c1);
        column(q + 2 * ch, c2);
        for (int k = 0; k < 2; ++k) {
            const int e = 3 * k;
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(outs[k] + q),
                                vmed3(vmax(vmax(c0[e], c1[e]), c2[e]), vmin(vmin(c0[e + 2], c1[e + 2]), c2[e + 2]),
                                      vmed3(c0[e + 1], c1[e + 1], c2[e + 1])));
        }
    }
}
#endif

template <class T, Layout L, int MW, int MH>
struct Net {
    static constexpr int64_t ch = kStored<L>;
    static constexpr int64_t kChunkPx = 2048 / int64_t(sizeof(T)) / ch;
    static constexpr int kRows = MH;
    static constexpr bool kSplit = true;
    // Bytes of the 3x3 mask take two output rows at a time (row2), except
    // AC4 (which keeps alpha through a chunk).
    static constexpr bool kPair = std::is_same_v<T, uint8_t> && MW == 3 && MH == 3 && L != Layout::AC4;

    // Two output rows from their four window rows r(0 .. 3) (listed rows).
    void row2(const Rows<T>& r, UA<T>* out0, UA<T>* out1, int64_t w) const
        requires kPair
    {
#if defined(__AVX2__)
        if (w * ch >= 32) {
            const UA<T>* p[4] = {r(0), r(1), r(2), r(3)};
            UA<T>* const outs[2] = {out0, out1};
            ownMed3x3Pair8u<ch>(p, outs, w * ch);
            return;
        }
#endif
        row(Rows<T>{r.tab, nullptr, 0, r.first, 3}, out0, w);
        row(Rows<T>{r.tab, nullptr, 0, r.first + 1, 3}, out1, w);
    }

    void row(const Rows<T>& r, UA<T>* out, int64_t w) const
    {
        const UA<T>* p[MH];
        for (int i = 0; i < MH; ++i)
            p[i] = r(i);
        if constexpr (MW == 3 && MH == 3) {
            // A few pixels (the columns next to a built side): the same
            // network element by element, without the chunk's rows.
            if (w <= 4) {
                const auto sorted = [&](int64_t t, T& lo, T& mid, T& hi) {
                    const T u = mn(p[0][t], p[1][t]), v = mx(p[0][t], p[1][t]);
                    lo = mn(u, p[2][t]);
                    const T q = mx(u, p[2][t]);
                    mid = mn(v, q);
                    hi = mx(v, q);
                };
                for (int64_t x = 0; x < w; ++x)
                    for (int64_t c = 0; c < kComputed<L>; ++c) {
                        const int64_t j = x * ch + c;
                        T lo[3], mid[3], hi[3];
                        for (int k = 0; k < 3; ++k)
                            sorted(j + k * ch, lo[k], mid[k], hi[k]);
                        out[j] = med3(mx(mx(lo[0], lo[1]), lo[2]), mn(mn(hi[0], hi[1]), hi[2]),
                                      med3(mid[0], mid[1], mid[2]));
                    }
                return;
            }
        }
        for (int64_t x0 = 0; x0 < w; x0 += kChunkPx) {
            const int64_t np = std::min(kChunkPx, w - x0), ne = np * ch, b = x0 * ch;
            // Straight into the destination; AC4 through a chunk that keeps
            // alpha.
            alignas(32) T tmp[L == Layout::AC4 ? kChunkPx * ch : 1];
            UA<T>* const res = L == Layout::AC4 ? reinterpret_cast<UA<T>*>(tmp) : out + b;
            if constexpr (MH == 1) {
                const UA<T>* s = p[0] + b;
                if constexpr (MW == 3) {
                    for (int64_t j = 0; j < ne; ++j)
                        res[j] = med3(s[j], s[j + ch], s[j + 2 * ch]);
                } else {
                    for (int64_t j = 0; j < ne; ++j)
                        res[j] = med5(s[j], s[j + ch], s[j + 2 * ch], s[j + 3 * ch], s[j + 4 * ch]);
                }
            } else if constexpr (MW == 1) {
                if constexpr (MH == 3) {
                    const UA<T> *a = p[0] + b, *c = p[1] + b, *d = p[2] + b;
                    for (int64_t j = 0; j < ne; ++j)
                        res[j] = med3(a[j], c[j], d[j]);
                } else {
                    const UA<T> *a = p[0] + b, *c = p[1] + b, *d = p[2] + b, *e = p[3] + b, *f = p[4] + b;
                    for (int64_t j = 0; j < ne; ++j)
                        res[j] = med5(a[j], c[j], d[j], e[j], f[j]);
                }
            } else if constexpr (MW == 3) {
                alignas(32) T lo[kChunkPx * ch + 2 * ch], mid[kChunkPx * ch + 2 * ch], hi[kChunkPx * ch + 2 * ch];
                const UA<T> *a = p[0] + b, *c = p[1] + b, *d = p[2] + b;
                const int64_t nc = ne + 2 * ch;
                for (int64_t t = 0; t < nc; ++t) {
                    const T u = mn(a[t], c[t]), v = mx(a[t], c[t]);
                    lo[t] = mn(u, d[t]);
                    const T q = mx(u, d[t]);
                    mid[t] = mn(v, q);
                    hi[t] = mx(v, q);
                }
                for (int64_t j = 0; j < ne; ++j) {
                    const T maxlo = mx(mx(lo[j], lo[j + ch]), lo[j + 2 * ch]);
                    const T minhi = mn(mn(hi[j], hi[j + ch]), hi[j + 2 * ch]);
                    const T medmid = med3(mid[j], mid[j + ch], mid[j + 2 * ch]);
                    res[j] = med3(maxlo, minhi, medmid);
                }
            } else {
                constexpr int64_t nc0 = kChunkPx * ch + 4 * ch;
                alignas(32) T s[5][nc0];
                const UA<T> *a = p[0] + b, *c = p[1] + b, *d = p[2] + b, *e = p[3] + b, *f = p[4] + b;
                const int64_t nc = ne + 4 * ch;
                for (int64_t t = 0; t < nc; ++t) {
                    // Ten compare-exchanges sort the column.
                    T r0 = a[t], r1 = c[t], r2 = d[t], r3 = e[t], r4 = f[t];
                    cx(r0, r1);
                    cx(r2, r3);
                    T m0 = r0, m1 = r2;
                    cx(m0, m1);
                    T s0 = m0, m2 = r4;
                    cx(s0, m2);
                    T m3 = r1, m4 = r3;
                    cx(m3, m4);
                    T m5 = m1, m6 = m2;
                    cx(m5, m6);
                    T s1 = m3, m7 = m5;
                    cx(s1, m7);
                    T m8 = m4, m9 = m6;
                    cx(m8, m9);
                    T s2 = m8, m10 = m7;
                    cx(s2, m10);
                    T s3 = m9, s4 = m10;
                    cx(s3, s4);
                    s[0][t] = s0;
                    s[1][t] = s1;
                    s[2][t] = s2;
                    s[3][t] = s3;
                    s[4][t] = s4;
                }
                if constexpr (std::is_floating_point_v<T>) {
                    // Written out level by level, so that the loop over the
                    // outputs is the one the compiler vectorises.
                    const T *q0 = s[0], *q1 = s[1], *q2 = s[2], *q3 = s[3], *q4 = s[4];
                    for (int64_t j = 0; j < ne; ++j) {
                        T a0 = q0[j], a1 = q0[j + ch], a2 = q0[j + 2 * ch], a3 = q0[j + 3 * ch], a4 = q0[j + 4 * ch];
                        T b0 = q1[j], b1 = q1[j + ch], b2 = q1[j + 2 * ch], b3 = q1[j + 3 * ch], b4 = q1[j + 4 * ch];
                        T c0 = q2[j], c1 = q2[j + ch], c2 = q2[j + 2 * ch], c3 = q2[j + 3 * ch], c4 = q2[j + 4 * ch];
                        T d0 = q3[j], d1 = q3[j + ch], d2 = q3[j + 2 * ch], d3 = q3[j + 3 * ch], d4 = q3[j + 4 * ch];
                        T e0 = q4[j], e1 = q4[j + ch], e2 = q4[j + 2 * ch], e3 = q4[j + 3 * ch], e4 = q4[j + 4 * ch];
                        sort5(a0, a1, a2, a3, a4);
                        sort5(b0, b1, b2, b3, b4);
                        sort5(c0, c1, c2, c3, c4);
                        sort5(d0, d1, d2, d3, d4);
                        sort5(e0, e1, e2, e3, e4);
                        const T P = mx(mx(a3, b2), mx(c1, d0));
                        const T Q = mn(mn(b4, c3), mn(d2, e1));
                        const T R = med5(a4, b3, c2, d1, e0);
                        res[j] = med3(R, P, Q);
                    }
                } else {
                    // Integers: the loop over the levels keeps fewer values
                    // live, which the compiler vectorises over 32 bytes.
                    for (int64_t j = 0; j < ne; ++j) {
                        T A[5][5];
                        for (int l = 0; l < 5; ++l) {
                            T v0 = s[l][j], v1 = s[l][j + ch], v2 = s[l][j + 2 * ch], v3 = s[l][j + 3 * ch],
                              v4 = s[l][j + 4 * ch];
                            sort5(v0, v1, v2, v3, v4);
                            A[l][0] = v0;
                            A[l][1] = v1;
                            A[l][2] = v2;
                            A[l][3] = v3;
                            A[l][4] = v4;
                        }
                        const T P = mx(mx(A[0][3], A[1][2]), mx(A[2][1], A[3][0]));
                        const T Q = mn(mn(A[1][4], A[2][3]), mn(A[3][2], A[4][1]));
                        const T R = med5(A[0][4], A[1][3], A[2][2], A[3][1], A[4][0]);
                        res[j] = med3(R, P, Q);
                    }
                }
            }
            if constexpr (L == Layout::AC4)
                ownPut<T, L>(tmp, out + b, np);
        }
    }
};

// 8-bit medians of any mask by a sliding histogram.
template <Layout L>
struct Hist {
    static constexpr int64_t ch = kStored<L>;
    static constexpr int kRows = 0;
    static constexpr bool kSplit = false;
    int64_t mw, mh;

    void row(const Rows<uint8_t>& r, uint8_t* out, int64_t w) const
    {
        const int64_t half = (mw * mh - 1) / 2;
        for (int c = 0; c < kComputed<L>; ++c) {
            uint32_t hist[256] = {};
            for (int64_t i = 0; i < mh; ++i) {
                const uint8_t* s = r(i) + c;
                for (int64_t k = 0; k < mw; ++k)
                    ++hist[s[k * ch]];
            }
            int64_t m = 0, lt = 0;
            while (lt + int64_t(hist[m]) <= half)
                lt += hist[m++];
            out[c] = uint8_t(m);
            for (int64_t x = 1; x < w; ++x) {
                const int64_t xo = (x - 1) * ch + c, xn = (x - 1 + mw) * ch + c;
                for (int64_t i = 0; i < mh; ++i) {
                    const uint8_t* s = r(i);
                    const int vo = s[xo], vn = s[xn];
                    --hist[vo];
                    lt -= vo < m;
                    ++hist[vn];
                    lt += vn < m;
                }
                if (lt > half) {
                    do
                        lt -= hist[--m];
                    while (lt > half);
                } else {
                    while (lt + int64_t(hist[m]) <= half)
                        lt += hist[m++];
                }
                out[x * ch + c] = uint8_t(m);
            }
        }
    }
};

// 8-bit one-channel medians of masks with a side of 7 or more: a histogram
// per column of the extended row (C: its counter, wide enough for mh), kept
// from row to row (the row leaving the window is taken out, the entering
// one put in), and the window's histogram (S: its counter) slid along the
// row by adding the entering column's histogram and taking out the leaving
// one's. The median is found by 16-bin blocks, then within the block.
template <class C, class S>
struct ColHist {
    static constexpr int kRows = 0;
    static constexpr bool kSplit = false;
    int64_t mw, mh;
    C* cols; // 256 counters for each of w + mw - 1 columns
    mutable bool started = false;

    void leave(const uint8_t* row, int64_t w) const
    {
        for (int64_t x = 0; x < w + mw - 1; ++x)
            --cols[x * 256 + row[x]];
    }

    void row(const Rows<uint8_t>& r, uint8_t* out, int64_t w) const
    {
        const int64_t nc = w + mw - 1;
        if (!started) {
            std::memset(cols, 0, size_t(nc) * 256 * sizeof(C));
            for (int64_t i = 0; i < mh; ++i) {
                const uint8_t* s = r(i);
                for (int64_t x = 0; x < nc; ++x)
                    ++cols[x * 256 + s[x]];
            }
            started = true;
        } else {
            const uint8_t* s = r(mh - 1);
            for (int64_t x = 0; x < nc; ++x)
                ++cols[x * 256 + s[x]];
        }
        const int64_t half = (mw * mh - 1) / 2;
        alignas(32) S h[256] = {};
        for (int64_t x = 0; x < mw; ++x) {
            const C* c = cols + x * 256;
            for (int b = 0; b < 256; ++b)
                h[b] = S(h[b] + c[b]);
        }
        for (int64_t x = 0;; ++x) {
            int64_t acc = 0;
            int blk = 0;
            for (; blk < 15; ++blk) {
                S t = 0;
                for (int b = 0; b < 16; ++b)
                    t = S(t + h[16 * blk + b]);
                if (acc + int64_t(t) > half)
                    break;
                acc += t;
            }
            int m = 16 * blk;
            while (acc + int64_t(h[m]) <= half)
                acc += h[m++];
            out[x] = uint8_t(m);
            if (x + 1 == w)
                break;
            const C* add = cols + (x + mw) * 256;
            const C* sub = cols + x * 256;
            for (int b = 0; b < 256; ++b)
                h[b] = S(h[b] + add[b] - sub[b]);
        }
    }
};

// How many of the 16 running sums of v (v[0], v[0] + v[1], ...) are at most
// limit; below: the last of those (0 if none). The sums stay within 16 bits.
inline int ownSumsAtMost(const uint16_t* v, unsigned limit, unsigned& below)
{
#if defined(__AVX2__)
    __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v));
    x = _mm256_add_epi16(x, _mm256_slli_si256(x, 2));
    x = _mm256_add_epi16(x, _mm256_slli_si256(x, 4));
    x = _mm256_add_epi16(x, _mm256_slli_si256(x, 8));
    // The low half's total onto every sum of the high half.
    __m256i t = _mm256_permute2x128_si256(x, x, 0x08);
    t = _mm256_shufflehi_epi16(t, 0xFF);
    x = _mm256_add_epi16(x, _mm256_unpackhi_epi64(t, t));
    const __m256i le = _mm256_cmpeq_epi16(_mm256_min_epu16(x, _mm256_set1_epi16(short(limit))), x);
    const int k = __builtin_popcount(unsigned(_mm256_movemask_epi8(le))) / 2;
    alignas(32) uint16_t sums[16];
    _mm256_store_si256(reinterpret_cast<__m256i*>(sums), x);
    below = k ? sums[k - 1] : 0;
    return k;
#else
    unsigned acc = 0, b = 0;
    int k = 0;
    for (int i = 0; i < 16; ++i) {
        acc += v[i];
        const bool le = acc <= limit;
        k += le;
        b = le ? acc : b;
    }
    below = b;
    return k;
#endif
}

// The same medians for masks of up to 65535 pixels and 255 rows, with
// 8-bit column counters and, beside them, 16-bit counts of each column's
// 16-bin blocks. Along the row only the window's block counts are slid; the
// block that holds the median is found from them, and only that block of
// the window's histogram is brought up to the current column (each block
// remembers the column it was last brought to), so a pixel costs a few
// 16-lane steps however large the mask.
struct ColHistLazy {
    static constexpr int kRows = 0;
    static constexpr bool kSplit = false;
    int64_t mw, mh;
    uint8_t* cols; // 256 counters for each of w + mw - 1 columns, then 16 block counts (16 bits) each
    mutable bool started = false;

    uint16_t* blocks(int64_t nc) const { return reinterpret_cast<uint16_t*>(cols + nc * 256); }

    void leave(const uint8_t* row, int64_t w) const
    {
        const int64_t nc = w + mw - 1;
        uint16_t* const bl = blocks(nc);
        for (int64_t x = 0; x < nc; ++x) {
            --cols[x * 256 + row[x]];
            --bl[x * 16 + (row[x] >> 4)];
        }
    }

    void enter(const uint8_t* s, int64_t nc) const
    {
        uint16_t* const bl = blocks(nc);
        for (int64_t x = 0; x < nc; ++x) {
            ++cols[x * 256 + s[x]];
            ++bl[x * 16 + (s[x] >> 4)];
        }
    }

    void row(const Rows<uint8_t>& r, uint8_t* out, int64_t w) const
    {
        const int64_t nc = w + mw - 1;
        const uint16_t* const bl = blocks(nc);
        if (!started) {
            std::memset(cols, 0, size_t(nc) * (256 + 32));
            for (int64_t i = 0; i < mh; ++i)
                enter(r(i), nc);
            started = true;
        } else {
            enter(r(mh - 1), nc);
        }
        const unsigned half = unsigned((mw * mh - 1) / 2);
        alignas(32) uint16_t h[256] = {}, hb[16] = {};
        int64_t at[16] = {}; // the column each block of h holds
        for (int64_t x = 0; x < mw; ++x) {
            const uint8_t* c = cols + x * 256;
            for (int b = 0; b < 256; ++b)
                h[b] = uint16_t(h[b] + c[b]);
            for (int b = 0; b < 16; ++b)
                hb[b] = uint16_t(hb[b] + bl[x * 16 + b]);
        }
        for (int64_t x = 0;; ++x) {
            unsigned below = 0;
            const int k = ownSumsAtMost(hb, half, below);
            uint16_t* const hk = h + 16 * k;
            for (int64_t t = at[k] + 1; t <= x; ++t) {
                const uint8_t* add = cols + (t + mw - 1) * 256 + 16 * k;
                const uint8_t* sub = cols + (t - 1) * 256 + 16 * k;
                for (int b = 0; b < 16; ++b)
                    hk[b] = uint16_t(hk[b] + add[b] - sub[b]);
            }
            at[k] = x;
            unsigned dummy = 0;
            out[x] = uint8_t(16 * k + ownSumsAtMost(hk, half - below, dummy));
            if (x + 1 == w)
                break;
            const uint16_t* add = bl + (x + mw) * 16;
            const uint16_t* sub = bl + x * 16;
            for (int b = 0; b < 16; ++b)
                hb[b] = uint16_t(hb[b] + add[b] - sub[b]);
        }
    }
};

// Order keys: the element itself for integers, totalOrder keys for floats.
template <class T>
struct Key {
    using K = T;
    static K to(T v) { return v; }
    static T from(K k) { return k; }
};
template <>
struct Key<float> {
    using K = uint32_t;
    static K to(float v)
    {
        uint32_t b;
        std::memcpy(&b, &v, 4);
        return b & 0x80000000u ? ~b : b | 0x80000000u;
    }
    static float from(K k)
    {
        const uint32_t b = k & 0x80000000u ? k & 0x7FFFFFFFu : ~k;
        float v;
        std::memcpy(&v, &b, 4);
        return v;
    }
};
template <>
struct Key<double> {
    using K = uint64_t;
    static K to(double v)
    {
        uint64_t b;
        std::memcpy(&b, &v, 8);
        return b >> 63 ? ~b : b | (uint64_t(1) << 63);
    }
    static double from(K k)
    {
        const uint64_t b = k >> 63 ? k & ~(uint64_t(1) << 63) : ~k;
        double v;
        std::memcpy(&v, &b, 8);
        return v;
    }
};

// Any mask, any type: the middle key of each window. scratch: mw * mh keys.
template <class T, Layout L>
struct Select {
    static constexpr int64_t ch = kStored<L>;
    static constexpr int kRows = 0;
    static constexpr bool kSplit = false;
    using K = typename Key<T>::K;
    int64_t mw, mh;
    K* scratch;

    void row(const Rows<T>& r, UA<T>* out, int64_t w) const
    {
        const int64_t n = mw * mh, half = (n - 1) / 2;
        for (int64_t x = 0; x < w; ++x)
            for (int c = 0; c < kComputed<L>; ++c) {
                K* q = scratch;
                for (int64_t i = 0; i < mh; ++i) {
                    const UA<T>* s = r(i) + x * ch + c;
                    for (int64_t k = 0; k < mw; ++k)
                        *q++ = Key<T>::to(s[k * ch]);
                }
                std::nth_element(scratch, scratch + half, scratch + n);
                out[x * ch + c] = Key<T>::from(scratch[half]);
            }
    }
};

} // namespace ownmed
