// The flat dilation and erosion kernels: one body over element type,
// channels and operation. A kernel receives the window origin (the region's
// first pixel moved up ry rows and left rx pixels) and reads only the window
// rows and columns of the region.
//
// Integer types share the row and column passes of the image library's
// minimum and maximum filters (any fold order gives the same bytes). Floats
// fold the running value a with the next value v as a > v ? a : v (a < v for
// the minimum), so where a NaN or an infinity meets the order decides the
// result; their passes start where the float rules below say.
#pragma once

#include "vision/morph/morph.h"

#include "image/minmax/minmax.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>
#include <cstdlib>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace ownmorph {

template <bool Max, class T>
[[gnu::always_inline]] inline T op(T a, T v)
{
    return ownmm::fold<Max>(a, v);
}

// The value an accumulation starts from when it does not start from a loaded
// element (and the result of nothing to combine).
template <bool Max, class T>
constexpr T floorValue()
{
    if constexpr (std::is_floating_point_v<T>)
        return Max ? -FLT_MAX : FLT_MAX;
    else
        return Max ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

inline uint16_t get16(const uint8_t* p, int64_t i)
{
    uint16_t v;
    std::memcpy(&v, p + 2 * i, 2);
    return v;
}

// Arbitrary mask: every destination element from the listed members of its
// window, members in row order, each row's columns left to right. The
// destination row is the accumulator.
template <class T, int Ch, bool Max>
void maskKernel(const uint8_t* origin, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t n, int64_t height,
                int64_t mw, int64_t mh, const uint8_t* mask)
{
    const uint8_t* lists = mask + mw * mh;
    constexpr int64_t kTable = 128;
    int64_t table[kTable];
    int64_t taps = 0;
    bool fits = true;
    for (int64_t r = 0; r < mh && fits; ++r) {
        const uint8_t* row = lists + 2 * r * (mw + 1);
        const int64_t cnt = get16(row, 0);
        for (int64_t k = 0; k < cnt; ++k) {
            if (taps == kTable) {
                fits = false;
                break;
            }
            table[taps++] = r * srcStep + int64_t(get16(row, 1 + k)) * Ch * int64_t(sizeof(T));
        }
    }
    const auto tap = [&](T* __restrict d, const uint8_t* s, int64_t off) {
        const T* __restrict p = reinterpret_cast<const T*>(s + off);
        for (int64_t i = 0; i < n; ++i)
            d[i] = op<Max>(d[i], p[i]);
    };
    // Blocks of two vectors kept in registers across all members (the
    // compiler does not keep an array of them there by itself).
    typedef T V __attribute__((vector_size(32)));
    constexpr int64_t kLanes = 32 / int64_t(sizeof(T)), kBlock = 2 * kLanes;
    V floorV;
    for (int64_t j = 0; j < kLanes; ++j)
        floorV[j] = floorValue<Max, T>();
    for (int64_t y = 0; y < height; ++y) {
        T* d = reinterpret_cast<T*>(dst + y * dstStep);
        const uint8_t* s = origin + y * srcStep;
        if (fits) {
            int64_t i0 = 0;
            for (; i0 + kBlock <= n; i0 += kBlock) {
                V a0 = floorV, a1 = floorV;
                for (int64_t k = 0; k < taps; ++k) {
                    const T* p = reinterpret_cast<const T*>(s + table[k]) + i0;
                    V v0, v1;
                    std::memcpy(&v0, p, 32);
                    std::memcpy(&v1, p + kLanes, 32);
                    // The scalar rule lane by lane: a > v ? a : v (a < v).
                    if constexpr (Max) {
                        a0 = a0 > v0 ? a0 : v0;
                        a1 = a1 > v1 ? a1 : v1;
                    } else {
                        a0 = a0 < v0 ? a0 : v0;
                        a1 = a1 < v1 ? a1 : v1;
                    }
                }
                std::memcpy(d + i0, &a0, 32);
                std::memcpy(d + i0 + kLanes, &a1, 32);
            }
            for (int64_t i = i0; i < n; ++i) {
                T a = floorValue<Max, T>();
                for (int64_t k = 0; k < taps; ++k)
                    a = op<Max>(a, reinterpret_cast<const T*>(s + table[k])[i]);
                d[i] = a;
            }
        } else {
            for (int64_t i = 0; i < n; ++i)
                d[i] = floorValue<Max, T>();
            // Too many members for the table: walk the lists.
            for (int64_t r = 0; r < mh; ++r) {
                const uint8_t* row = lists + 2 * r * (mw + 1);
                const int64_t cnt = get16(row, 0);
                for (int64_t k = 0; k < cnt; ++k)
                    tap(d, s, r * srcStep + int64_t(get16(row, 1 + k)) * Ch * int64_t(sizeof(T)));
            }
        }
    }
}

// The float passes' fold from the floor value over K terms t(k) in order, in
// one pass over the output (the same order as term by term).
template <bool Max, int K, class Term>
[[gnu::always_inline]] inline float foldFromFloor(const Term& t)
{
    float a = floorValue<Max, float>();
    for (int k = 0; k < K; ++k)
        a = op<Max>(a, t(k));
    return a;
}

template <bool Max, int K>
void rowFusedF(const float* __restrict s, float* __restrict d, int64_t n, int64_t dist)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = foldFromFloor<Max, K>([&](int k) { return s[i + k * dist]; });
}

template <bool Max, int K>
void colFusedF(const float* __restrict base, int64_t stride, float* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = foldFromFloor<Max, K>([&](int k) { return base[k * stride + i]; });
}

// Float row pass: d[i] from s[i + k * dist], k < taps. Three taps start from
// the first tap over the whole groups of 32 outputs, everything else from the
// floor value.
template <bool Max>
void rowPassF(const float* __restrict s, float* __restrict d, int64_t n, int64_t taps, int64_t dist)
{
    switch (taps) {
    case 5: return rowFusedF<Max, 5>(s, d, n, dist);
    case 7: return rowFusedF<Max, 7>(s, d, n, dist);
    case 9: return rowFusedF<Max, 9>(s, d, n, dist);
    case 11: return rowFusedF<Max, 11>(s, d, n, dist);
    case 13: return rowFusedF<Max, 13>(s, d, n, dist);
    case 15: return rowFusedF<Max, 15>(s, d, n, dist);
    default: break;
    }
    int64_t i = 0;
    if (taps == 3) {
        const int64_t bulk = n / 32 * 32;
        for (; i < bulk; ++i)
            d[i] = op<Max>(op<Max>(s[i], s[i + dist]), s[i + 2 * dist]);
    }
    for (int64_t j = i; j < n; ++j)
        d[j] = floorValue<Max, float>();
    for (int64_t k = 0; k < taps; ++k) {
        const float* t = s + k * dist;
        for (int64_t j = i; j < n; ++j)
            d[j] = op<Max>(d[j], t[j]);
    }
}

// Float column pass over the ring slots in slot order, with the same rule.
template <bool Max>
void colPassF(const float* base, int64_t stride, float* __restrict d, int64_t n, int64_t rows)
{
    switch (rows) {
    case 5: return colFusedF<Max, 5>(base, stride, d, n);
    case 7: return colFusedF<Max, 7>(base, stride, d, n);
    case 9: return colFusedF<Max, 9>(base, stride, d, n);
    case 11: return colFusedF<Max, 11>(base, stride, d, n);
    case 13: return colFusedF<Max, 13>(base, stride, d, n);
    case 15: return colFusedF<Max, 15>(base, stride, d, n);
    default: break;
    }
    int64_t i = 0;
    if (rows == 3) {
        const int64_t bulk = n / 32 * 32;
        const float *a = base, *b = base + stride, *c = base + 2 * stride;
        for (; i < bulk; ++i)
            d[i] = op<Max>(op<Max>(a[i], b[i]), c[i]);
    }
    for (int64_t j = i; j < n; ++j)
        d[j] = floorValue<Max, float>();
    for (int64_t k = 0; k < rows; ++k) {
        const float* t = base + k * stride;
        for (int64_t j = i; j < n; ++j)
            d[j] = op<Max>(d[j], t[j]);
    }
}

// Float full 3x3: column values from the three rows (no floor value), then
// out = op(op(c0, c1), c2) in the head that aligns the destination to 32
// bytes and in the tail, op(c2, op(c1, c0)) over the groups of 8 between.
template <int Ch, bool Max>
void square3F(const uint8_t* origin, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t n, int64_t height,
              float* cbuf)
{
    constexpr int64_t d = Ch;
    for (int64_t y = 0; y < height; ++y) {
        const float* r0 = reinterpret_cast<const float*>(origin + y * srcStep);
        const float* r1 = reinterpret_cast<const float*>(origin + (y + 1) * srcStep);
        const float* r2 = reinterpret_cast<const float*>(origin + (y + 2) * srcStep);
        float* o = reinterpret_cast<float*>(dst + y * dstStep);
        for (int64_t j = 0; j < n + 2 * d; ++j)
            cbuf[j] = op<Max>(op<Max>(r0[j], r1[j]), r2[j]);
        const int64_t head = std::min<int64_t>(n, int64_t((0 - reinterpret_cast<uintptr_t>(o)) & 31) / 4);
        const int64_t mid = head + (n - head) / 8 * 8;
        for (int64_t i = 0; i < head; ++i)
            o[i] = op<Max>(op<Max>(cbuf[i], cbuf[i + d]), cbuf[i + 2 * d]);
        for (int64_t i = head; i < mid; ++i)
            o[i] = op<Max>(cbuf[i + 2 * d], op<Max>(cbuf[i + d], cbuf[i]));
        for (int64_t i = mid; i < n; ++i)
            o[i] = op<Max>(op<Max>(cbuf[i], cbuf[i + d]), cbuf[i + 2 * d]);
    }
}

// rows(y, R) over the rows of a height, four at a time (R an integral
// constant), then the one to three left.
template <class F>
void inFours(int64_t height, const F& rows)
{
    int64_t y = 0;
    for (; y + 4 <= height; y += 4)
        rows(y, std::integral_constant<int, 4>{});
    switch (height - y) {
    case 3: rows(y, std::integral_constant<int, 3>{}); break;
    case 2: rows(y, std::integral_constant<int, 2>{}); break;
    case 1: rows(y, std::integral_constant<int, 1>{}); break;
    default: break;
    }
}

// Bytes, full rectangles of 3 or 5 columns and rows: each destination row in
// one pass from its window rows, no intermediate row, by the minimum and
// maximum filters' rectangle kernel (four rows at a time sharing their
// common rows, then the one to three left).
template <int Ch, bool Max, int KW, int KH>
void rect8u(const uint8_t* origin, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t n, int64_t height)
{
    const uint8_t* r[KH + 3];
    uint8_t* o[4];
    const auto rows = [&](int64_t y, auto rr) {
        constexpr int R = decltype(rr)::value;
        for (int k = 0; k < KH + R - 1; ++k)
            r[k] = origin + (y + k) * srcStep;
        for (int j = 0; j < R; ++j)
            o[j] = dst + (y + j) * dstStep;
        ownmm::ownRectRows<Max, uint8_t, Ch, KW, KH, R>(r, o, n);
    };
    inFours(height, rows);
}

// True when the byte rectangle kernel took the mask.
template <int Ch, bool Max>
bool rect8uAny(const uint8_t* origin, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t n, int64_t height,
               int64_t mw, int64_t mh)
{
    if ((mw != 3 && mw != 5) || (mh != 3 && mh != 5))
        return false;
    if (mw == 3)
        mh == 3 ? rect8u<Ch, Max, 3, 3>(origin, srcStep, dst, dstStep, n, height)
                : rect8u<Ch, Max, 3, 5>(origin, srcStep, dst, dstStep, n, height);
    else
        mh == 3 ? rect8u<Ch, Max, 5, 3>(origin, srcStep, dst, dstStep, n, height)
                : rect8u<Ch, Max, 5, 5>(origin, srcStep, dst, dstStep, n, height);
    return true;
}

// Integer row pass: wide masks by doubling spans over a copy of the window
// in a scratch row on the stack, chunk by chunk (about log2(mw) passes
// instead of mw - 1); any fold order gives the same integers.
template <class T, int Ch, bool Max, int K>
void rowFused(const T* __restrict s, T* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        T a = s[i];
        for (int k = 1; k < K; ++k)
            a = op<Max>(a, s[i + k * Ch]);
        d[i] = a;
    }
}

template <class T, int Ch, bool Max>
void rowPassInt(const T* s, T* d, int64_t n, int64_t mw)
{
    constexpr int64_t kScratch = 4096;
    const int64_t reach = (mw - 1) * Ch;
    // Short masks in one pass over the row.
    if (mw == 3)
        return rowFused<T, Ch, Max, 3>(s, d, n);
    if (mw == 5)
        return rowFused<T, Ch, Max, 5>(s, d, n);
    if (mw < 7 || reach > kScratch / 2) {
        ownmm::ownRowExt<Max, T, Ch>(s, d, n, mw);
        return;
    }
    alignas(32) T v[kScratch];
    const int64_t chunk = kScratch - reach;
    for (int64_t c0 = 0; c0 < n; c0 += chunk) {
        const int64_t len = std::min(chunk, n - c0);
        // Spans of two straight from the source, then doubled in place; the
        // two spans of the largest power of two cover the mask.
        const T* __restrict sc = s + c0;
        T* __restrict o = d + c0;
        if (mw <= 16) {
            // Masks to 16: spans of four straight from the source, then
            // two to four of them (the last one ending at the mask's end).
            const int64_t m4 = len + (mw - 4) * Ch;
            for (int64_t i = 0; i < m4; ++i)
                v[i] = op<Max>(op<Max>(sc[i], sc[i + Ch]), op<Max>(sc[i + 2 * Ch], sc[i + 3 * Ch]));
            const int64_t last = (mw - 4) * Ch;
            if (mw <= 8) {
                const T* __restrict b = v + last;
                for (int64_t i = 0; i < len; ++i)
                    o[i] = op<Max>(v[i], b[i]);
            } else if (mw <= 12) {
                const T *__restrict b = v + 4 * Ch, *__restrict c = v + last;
                for (int64_t i = 0; i < len; ++i)
                    o[i] = op<Max>(op<Max>(v[i], b[i]), c[i]);
            } else {
                const T *__restrict b = v + 4 * Ch, *__restrict c = v + 8 * Ch, *__restrict e = v + last;
                for (int64_t i = 0; i < len; ++i)
                    o[i] = op<Max>(op<Max>(v[i], b[i]), op<Max>(c[i], e[i]));
            }
            continue;
        }
        int64_t m = len + reach - Ch;
        for (int64_t i = 0; i < m; ++i)
            v[i] = op<Max>(sc[i], sc[i + Ch]);
        int64_t p = 2;
        for (; 2 * p <= mw; p *= 2) {
            m -= p * Ch;
            for (int64_t i = 0; i < m; ++i)
                v[i] = op<Max>(v[i], v[i + p * Ch]);
        }
        const int64_t sh = (mw - p) * Ch;
        for (int64_t i = 0; i < len; ++i)
            o[i] = op<Max>(v[i], v[i + sh]);
    }
}

inline constexpr int64_t kBlockColumnsFrom = 7;

// Integer column pass of a short ring (up to five rows in one pass) straight
// into the destination row.
template <class T, bool Max>
void colPassInt(const T* base, int64_t stride, T* __restrict d, int64_t n, int64_t rows)
{
    const T* a = base;
    if (rows == 1) {
        std::memcpy(d, a, size_t(n) * sizeof(T));
        return;
    }
    const T *b = base + stride, *c = base + 2 * stride;
    if (rows == 3) {
        for (int64_t i = 0; i < n; ++i)
            d[i] = op<Max>(op<Max>(a[i], b[i]), c[i]);
        return;
    }
    if (rows == 5) {
        const T *e = base + 3 * stride, *f = base + 4 * stride;
        for (int64_t i = 0; i < n; ++i)
            d[i] = op<Max>(op<Max>(op<Max>(a[i], b[i]), op<Max>(c[i], e[i])), f[i]);
        return;
    }
    for (int64_t i = 0; i < n; ++i)
        d[i] = op<Max>(a[i], b[i]);
    for (int64_t k = 2; k < rows; ++k) {
        const T* t = base + k * stride;
        for (int64_t i = 0; i < n; ++i)
            d[i] = op<Max>(d[i], t[i]);
    }
}

// Integer column pass for tall masks, a few operations per element whatever
// the height: the window rows are taken in blocks of mh; in the ring each
// block becomes its suffix extrema (rows j..mh-1), and while its outputs are
// written the rows of the next block are passed into the slots they free,
// their running prefix extremum kept in the next destination row until that
// row is written itself. Output b + j = op(prefix j - 1 of block b + mh,
// suffix j of block b): the ring slots in storage order (rows b + mh ..
// b + mh + j - 1 hold slots 0 .. j - 1), as the float folds take them. A row pass that returns false stops the pass: the
// result is the count of destination rows written (H when it ran through),
// all of them from rows passed before the refused one.
template <class T, bool Max, class RowPass, class Slot>
int64_t blockColumns(const RowPass& rowPass0, const Slot& slot, uint8_t* dst, int64_t dstStep, int64_t n, int64_t H,
                     int64_t mh)
{
    const auto rowPass = [&](int64_t k) {
        if constexpr (std::is_same_v<decltype(rowPass0(k)), bool>)
            return rowPass0(k);
        else {
            rowPass0(k);
            return true;
        }
    };
    using ownmm::fold;
    // Rows that fit keep the running prefix in a scratch row on the stack
    // rather than in the next destination row, so each destination row is
    // written once.
    constexpr int64_t kPre = 8192 / int64_t(sizeof(T));
    alignas(32) T pre[kPre];
    const bool onStack = n <= kPre;
    for (int64_t k = 0; k < mh; ++k)
        if (!rowPass(k))
            return 0;
    for (int64_t b = 0; b < H; b += mh) {
        for (int64_t j = mh - 2; j >= 0; --j) {
            T* __restrict a = slot(b + j);
            const T* __restrict c = slot(b + j + 1);
            for (int64_t i = 0; i < n; ++i)
                a[i] = fold<Max>(a[i], c[i]);
        }
        const int64_t steps = std::min(mh, H - b);
        for (int64_t j = 0; j < steps; ++j) {
            const int64_t y = b + j;
            T* __restrict out = reinterpret_cast<T*>(dst + y * dstStep);
            const T* __restrict suf = slot(b + j);
            if (j == 0) {
                std::memcpy(out, suf, size_t(n) * sizeof(T));
                continue;
            }
            // The suffix of row j - 1 is spent: its slot takes the next
            // block's row j - 1.
            if (!rowPass(b + mh + j - 1))
                return y;
            const T* __restrict r = slot(b + mh + j - 1);
            if (onStack) {
                // Prefix 0 is the next block's first row itself (its slot
                // stays as it is until that block's suffix pass).
                if (j == 1) {
                    for (int64_t i = 0; i < n; ++i)
                        out[i] = fold<Max>(r[i], suf[i]);
                } else {
                    T* __restrict q = pre;
                    const T* __restrict p = j == 2 ? slot(b + mh) : pre;
                    if (j == 2)
                        for (int64_t i = 0; i < n; ++i) {
                            const T v = fold<Max>(p[i], r[i]);
                            q[i] = v;
                            out[i] = fold<Max>(v, suf[i]);
                        }
                    else
                        for (int64_t i = 0; i < n; ++i) {
                            const T v = fold<Max>(q[i], r[i]);
                            q[i] = v;
                            out[i] = fold<Max>(v, suf[i]);
                        }
                }
                continue;
            }
            T* __restrict next = j + 1 < steps ? reinterpret_cast<T*>(dst + (y + 1) * dstStep) : nullptr;
            if (j == 1) {
                if (next)
                    for (int64_t i = 0; i < n; ++i) {
                        next[i] = r[i];
                        out[i] = fold<Max>(r[i], suf[i]);
                    }
                else
                    for (int64_t i = 0; i < n; ++i)
                        out[i] = fold<Max>(r[i], suf[i]);
            } else if (next) {
                for (int64_t i = 0; i < n; ++i) {
                    const T p = fold<Max>(out[i], r[i]);
                    next[i] = p;
                    out[i] = fold<Max>(p, suf[i]);
                }
            } else {
                for (int64_t i = 0; i < n; ++i)
                    out[i] = fold<Max>(fold<Max>(out[i], r[i]), suf[i]);
            }
        }
        if (b + mh < H && !rowPass(b + 2 * mh - 1))
            return b + mh;
    }
    return H;
}

// Masks whose rows are single runs (discs, crosses, ellipses), integer
// types: per destination row, each mask row adds the extremum of its run in
// one pass over the source row (short runs fused, long ones by doubling), and
// consecutive one-element rows at the same column are taken together. The
// destination row is the accumulator.
template <class T, int Ch, bool Max, int K, bool Acc>
void runRow(T* __restrict d, const T* __restrict s, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        T a = s[i];
        for (int k = 1; k < K; ++k)
            a = op<Max>(a, s[i + k * Ch]);
        d[i] = Acc ? op<Max>(d[i], a) : a;
    }
}

template <class T, bool Max, int G, bool Acc>
void foldRows(T* __restrict d, const T* const* r, int64_t n)
{
    const T* q[G];
    for (int g = 0; g < G; ++g)
        q[g] = r[g];
    for (int64_t i = 0; i < n; ++i) {
        T a = q[0][i];
        for (int g = 1; g < G; ++g)
            a = op<Max>(a, q[g][i]);
        d[i] = Acc ? op<Max>(d[i], a) : a;
    }
}

// d = (or op with) the extremum of G rows, eight at a time.
template <class T, bool Max>
void foldRowsAny(T* d, const T* const* r, int64_t G, int64_t n, bool acc)
{
    for (int64_t g0 = 0; g0 < G; g0 += 8, acc = true) {
        const int64_t g = std::min<int64_t>(8, G - g0);
        const T* const* q = r + g0;
        switch (g) {
        case 1: acc ? foldRows<T, Max, 1, true>(d, q, n) : foldRows<T, Max, 1, false>(d, q, n); break;
        case 2: acc ? foldRows<T, Max, 2, true>(d, q, n) : foldRows<T, Max, 2, false>(d, q, n); break;
        case 3: acc ? foldRows<T, Max, 3, true>(d, q, n) : foldRows<T, Max, 3, false>(d, q, n); break;
        case 4: acc ? foldRows<T, Max, 4, true>(d, q, n) : foldRows<T, Max, 4, false>(d, q, n); break;
        case 5: acc ? foldRows<T, Max, 5, true>(d, q, n) : foldRows<T, Max, 5, false>(d, q, n); break;
        case 6: acc ? foldRows<T, Max, 6, true>(d, q, n) : foldRows<T, Max, 6, false>(d, q, n); break;
        case 7: acc ? foldRows<T, Max, 7, true>(d, q, n) : foldRows<T, Max, 7, false>(d, q, n); break;
        default: acc ? foldRows<T, Max, 8, true>(d, q, n) : foldRows<T, Max, 8, false>(d, q, n); break;
        }
    }
}

template <class T, int Ch, bool Max, bool Acc>
void runAny(T* d, const T* s, int64_t n, int64_t len)
{
    switch (len) {
    case 1: return runRow<T, Ch, Max, 1, Acc>(d, s, n);
    case 2: return runRow<T, Ch, Max, 2, Acc>(d, s, n);
    case 3: return runRow<T, Ch, Max, 3, Acc>(d, s, n);
    case 4: return runRow<T, Ch, Max, 4, Acc>(d, s, n);
    case 5: return runRow<T, Ch, Max, 5, Acc>(d, s, n);
    case 6: return runRow<T, Ch, Max, 6, Acc>(d, s, n);
    case 7: return runRow<T, Ch, Max, 7, Acc>(d, s, n);
    default: break;
    }
    constexpr int64_t kChunk = 2048;
    alignas(32) T t[kChunk];
    for (int64_t c0 = 0; c0 < n; c0 += kChunk) {
        const int64_t m = std::min(kChunk, n - c0);
        rowPassInt<T, Ch, Max>(s + c0, t, m, len);
        T* __restrict o = d + c0;
        for (int64_t i = 0; i < m; ++i)
            o[i] = Acc ? op<Max>(o[i], t[i]) : t[i];
    }
}

// False when some row is not a single run (or the mask is too tall for the
// run table): the caller takes the member lists. Mask rows with the same run
// form a group: their source rows are folded first, then the run is taken
// once over the folded row.
template <class T, int Ch, bool Max>
bool runsKernel(const uint8_t* origin, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t n, int64_t height,
                int64_t mw, int64_t mh, const uint8_t* grid)
{
    constexpr int64_t kRows = 64, kChunk = 1024, kTemp = 4096;
    if (mh > kRows)
        return false;
    int64_t first[kRows], len[kRows];
    for (int64_t r = 0; r < mh; ++r) {
        const uint8_t* g = grid + r * mw;
        int64_t x = 0;
        while (x < mw && !g[x])
            ++x;
        first[r] = x;
        while (x < mw && g[x])
            ++x;
        len[r] = x - first[r];
        while (x < mw && !g[x])
            ++x;
        if (x < mw)
            return false;
    }
    // Groups: rows listed group by group.
    int64_t rowsOf[kRows], groupAt[kRows + 1], groups = 0, listed = 0;
    bool taken[kRows] = {};
    for (int64_t r = 0; r < mh; ++r) {
        if (taken[r] || !len[r])
            continue;
        groupAt[groups++] = listed;
        for (int64_t q = r; q < mh; ++q)
            if (!taken[q] && len[q] == len[r] && first[q] == first[r]) {
                taken[q] = true;
                rowsOf[listed++] = q;
            }
    }
    groupAt[groups] = listed;
    constexpr int64_t px = int64_t(sizeof(T)) * Ch;
    alignas(32) T temp[kTemp];
    const T* rp[kRows];
    for (int64_t y = 0; y < height; ++y) {
        T* d = reinterpret_cast<T*>(dst + y * dstStep);
        if (!groups) {
            for (int64_t i = 0; i < n; ++i)
                d[i] = floorValue<Max, T>();
            continue;
        }
        for (int64_t c0 = 0; c0 < n; c0 += kChunk) {
            const int64_t m = std::min(kChunk, n - c0);
            T* dc = d + c0;
            for (int64_t k = 0; k < groups; ++k) {
                const bool acc = k > 0;
                const int64_t r0 = rowsOf[groupAt[k]], G = groupAt[k + 1] - groupAt[k];
                const int64_t L = len[r0], reach = (L - 1) * Ch;
                for (int64_t g = 0; g < G; ++g)
                    rp[g] = reinterpret_cast<const T*>(origin + (y + rowsOf[groupAt[k] + g]) * srcStep +
                                                       first[r0] * px) +
                            c0;
                if (L == 1) {
                    foldRowsAny<T, Max>(dc, rp, G, m, acc);
                } else if (G > 1 && m + reach <= kTemp) {
                    foldRowsAny<T, Max>(temp, rp, G, m + reach, false);
                    acc ? runAny<T, Ch, Max, true>(dc, temp, m, L) : runAny<T, Ch, Max, false>(dc, temp, m, L);
                } else {
                    for (int64_t g = 0; g < G; ++g)
                        acc || g ? runAny<T, Ch, Max, true>(dc, rp[g], m, L)
                                 : runAny<T, Ch, Max, false>(dc, rp[g], m, L);
                }
            }
        }
    }
    return true;
}

// A cross (one full row and one full column, nothing else), integer types:
// the column's extremum down the ring in blocks, then the row's run added
// to every destination row. False for any other mask.
template <class T, int Ch, bool Max, class Slot>
bool crossKernel(const uint8_t* origin, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t n, int64_t height,
                 int64_t mw, int64_t mh, const uint8_t* grid, const Slot& slot)
{
    int64_t fullRow = -1, fullCol = -1;
    for (int64_t r = 0; r < mh && fullRow < 0; ++r) {
        int64_t c = 0;
        while (c < mw && grid[r * mw + c])
            ++c;
        if (c == mw)
            fullRow = r;
    }
    for (int64_t c = 0; c < mw && fullCol < 0; ++c) {
        int64_t r = 0;
        while (r < mh && grid[r * mw + c])
            ++r;
        if (r == mh)
            fullCol = c;
    }
    if (fullRow < 0 || fullCol < 0)
        return false;
    for (int64_t r = 0; r < mh; ++r)
        for (int64_t c = 0; c < mw; ++c)
            if ((grid[r * mw + c] != 0) != (r == fullRow || c == fullCol))
                return false;
    constexpr int64_t px = int64_t(sizeof(T)) * Ch;
    const auto columnRow = [&](int64_t k) {
        std::memcpy(slot(k), origin + k * srcStep + fullCol * px, size_t(n) * sizeof(T));
    };
    blockColumns<T, Max>(columnRow, slot, dst, dstStep, n, height, mh);
    for (int64_t y = 0; y < height; ++y)
        runAny<T, Ch, Max, true>(reinterpret_cast<T*>(dst + y * dstStep),
                                 reinterpret_cast<const T*>(origin + (y + fullRow) * srcStep), n, mw);
    return true;
}

} // namespace ownmorph

// The driver: an arbitrary mask by its member lists, the full 3x3 (floats)
// and byte rectangles of 3 or 5 by their own kernels, any other full
// rectangle by a row pass into a ring of mh' rows in the work buffer and a
// column pass down the ring.
template <class T, int Ch, bool Max>
void ownMorphDriver(const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep, RoiSize roi, RoiSize odd,
                    const uint8_t* pMask, int32_t, uint8_t* pWork)
{
    using namespace ownmorph;
    constexpr int64_t es = sizeof(T);
    const int64_t mw = odd.width, mh = odd.height, rx = (mw - 1) >> 1, ry = (mh - 1) >> 1;
    const int64_t n = int64_t(roi.width) * Ch, H = roi.height;
    if (H < 1 || n < 1)
        return;
    const uint8_t* origin = static_cast<const uint8_t*>(pSrc) - ry * srcStep - rx * Ch * es;
    uint8_t* dst = static_cast<uint8_t*>(pDst);
    const int64_t stride = (n * es + 31) / 32 * 32;
    const auto slot = [&](int64_t k) { return reinterpret_cast<T*>(pWork + (k % mh) * stride); };
    if (pMask) {
        if constexpr (!std::is_floating_point_v<T>) {
            if (mh >= kBlockColumnsFrom && crossKernel<T, Ch, Max>(origin, srcStep, dst, dstStep, n, H, mw, mh,
                                                                    pMask, slot))
                return;
            if (runsKernel<T, Ch, Max>(origin, srcStep, dst, dstStep, n, H, mw, mh, pMask))
                return;
        }
        maskKernel<T, Ch, Max>(origin, srcStep, dst, dstStep, n, H, mw, mh, pMask);
        return;
    }
    if constexpr (std::is_same_v<T, uint8_t>) {
        if (rect8uAny<Ch, Max>(origin, srcStep, dst, dstStep, n, H, mw, mh))
            return;
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (mw == 3 && mh == 3) {
            square3F<Ch, Max>(origin, srcStep, dst, dstStep, n, H, reinterpret_cast<float*>(pWork));
            return;
        }
    }
    const auto rowPass = [&](int64_t k) {
        const T* s = reinterpret_cast<const T*>(origin + k * srcStep);
        if constexpr (std::is_floating_point_v<T>)
            rowPassF<Max>(s, slot(k), n, mw, Ch);
        else
            rowPassInt<T, Ch, Max>(s, slot(k), n, mw);
    };
    int64_t y0 = 0;
    if constexpr (!std::is_floating_point_v<T>) {
        if (mh >= kBlockColumnsFrom) {
            blockColumns<T, Max>(rowPass, slot, dst, dstStep, n, H, mh);
            return;
        }
    } else if (mh >= kBlockColumnsFrom && mw != 3 && std::max(mw, mh) >= 13) {
        // Float rows without a NaN: a fold in order from the floor value is
        // the floor folded with the last value that ties the extremum, and
        // any grouping of neighbouring runs in order gives that value (see
        // the minimum and maximum filters), so the integer passes serve;
        // the row values are then at least the floor, which the column fold
        // leaves as it is. The rows below the first one that holds a NaN
        // take the passes in order. (Smaller windows are no faster so: the
        // in-order passes are fused there.)
        const int64_t reach = (mw - 1) * Ch;
        const auto rowPassNoNaN = [&](int64_t k) {
            const T* s = reinterpret_cast<const T*>(origin + k * srcStep);
            if (ownmm::ownAnyNaN(s, n + reach))
                return false;
            T* out = slot(k);
            rowPassInt<T, Ch, Max>(s, out, n, mw);
            for (int64_t i = 0; i < n; ++i)
                out[i] = op<Max>(floorValue<Max, T>(), out[i]);
            return true;
        };
        y0 = blockColumns<T, Max>(rowPassNoNaN, slot, dst, dstStep, n, H, mh);
        if (y0 == H)
            return;
    }
    for (int64_t k = y0; k < y0 + mh - 1; ++k)
        rowPass(k);
    for (int64_t y = y0; y < H; ++y) {
        rowPass(y + mh - 1);
        T* d = reinterpret_cast<T*>(dst + y * dstStep);
        const T* base = reinterpret_cast<const T*>(pWork);
        if constexpr (std::is_floating_point_v<T>)
            colPassF<Max>(base, stride / es, d, n, mh);
        else
            colPassInt<T, Max>(base, stride / es, d, n, mh);
    }
}

namespace ownmorph {

// out[i] = the extremum of e[i + k * Ch], k < mw, for i < m, a register of
// outputs at a time; e holds m + (mw - 1) * Ch elements and is readable a
// register further (what lies there reaches only outputs past m).
template <class T, int Ch, bool Max>
void edgeRun(const T* e, T* out, int64_t m, int64_t mw)
{
#if defined(__AVX2__)
    using V = ownmm::Vec<T>;
    constexpr int64_t L = 32 / int64_t(sizeof(T));
    for (int64_t i0 = 0; i0 < m; i0 += L) {
        auto a = V::load(e + i0);
        for (int64_t k = 1; k < mw; ++k)
            a = V::template fold<Max>(a, V::load(e + i0 + k * Ch));
        alignas(32) T t[L];
        V::store(t, a);
        std::memcpy(out + i0, t, size_t(std::min(L, m - i0)) * sizeof(T));
    }
#else
    for (int64_t i = 0; i < m; ++i) {
        T a = e[i];
        for (int64_t k = 1; k < mw; ++k)
            a = op<Max>(a, e[i + k * Ch]);
        out[i] = a;
    }
#endif
}

} // namespace ownmorph

namespace ownmorph {

// Square byte rectangles of K = 3 or 5 with the border inside the one-pass
// kernel, as the minimum and maximum filters take it: rows beyond the region
// are the rows the rule repeats (or a row of the constant in the work area),
// and the first and the last register of outputs of each row, where windows
// reach built columns, come from short copies of the window rows' ends. The
// caller sees to n >= one register and the reach.
template <int Ch, bool Max, int K>
void rect8uSides(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t W, int64_t H,
                 BorderRule rule, unsigned mem, const uint8_t* cst, uint8_t* pWork)
{
    using T = uint8_t;
    constexpr int64_t ax = (K - 1) / 2, kReg = 32;
    const int64_t n = W * Ch;
    const bool memTop = mem & kBorderInMemTop, memBottom = mem & kBorderInMemBottom;
    const bool memLeft = mem & kBorderInMemLeft, memRight = mem & kBorderInMemRight;
    const int64_t xa = memLeft ? -ax : 0, xb = memRight ? W + ax : W;
    const int64_t y0 = memTop ? -ax : 0, y1 = memBottom ? H + ax : H;
    // A row of the constant from column -ax.
    T* const crow = pWork;
    if (rule == BorderRule::Const)
        for (int64_t i = 0; i < n + 2 * ax * Ch; ++i)
            crow[i] = cst[i % Ch];
    const auto rowAt = [&](int64_t yy) -> const T* {
        if (yy >= y0 && yy < y1)
            return src + yy * srcStep + xa * Ch;
        if (rule == BorderRule::Const)
            return crow + (xa + ax) * Ch;
        return src + (y0 + ownBorderIndex(rule, yy - y0, y1 - y0)) * srcStep + xa * Ch;
    };
    const bool left = !memLeft, right = !memRight;
    int64_t from[2][4 * 2];
    for (int64_t e = 0; e < ax * Ch; ++e)
        for (int s = 0; s < 2; ++s) {
            const int64_t x = s ? W + e / Ch : e / Ch - ax;
            from[s][e] = rule == BorderRule::Const ? -1 : ownBorderIndex(rule, x - xa, xb - xa) * Ch + e % Ch;
        }
    const int64_t lo = left ? kReg : 0, hi = right ? n - kReg : n;
    alignas(32) T side[2][8][64] = {};
    const T* rows[K + 3];
    const auto pass = [&](int64_t y, auto rr) {
        constexpr int RR = decltype(rr)::value;
        for (int i = 0; i < K + RR - 1; ++i)
            rows[i] = rowAt(y - ax + i);
        T* o[RR];
        for (int j = 0; j < RR; ++j)
            o[j] = dst + (y + j) * dstStep;
        for (int s = 0; s < 2; ++s)
            if (s ? right : left)
                ownmm::ownRectSideRows<T, Ch, K, RR>(rows, side[s], s, n, xa, from[s], cst);
        if (hi > lo) {
            const T* r[K + RR - 1];
            T* om[RR];
            for (int i = 0; i < K + RR - 1; ++i)
                r[i] = rows[i] + (lo - (ax + xa) * Ch);
            for (int j = 0; j < RR; ++j)
                om[j] = o[j] + lo;
            ownmm::ownRectRows<Max, T, Ch, K, K, RR>(r, om, hi - lo, (xb - ax) * Ch - hi);
        }
        for (int s = 0; s < 2; ++s)
            if (s ? right : left) {
                const T* r[K + RR - 1];
                T* os[RR];
                for (int i = 0; i < K + RR - 1; ++i)
                    r[i] = side[s][i];
                for (int j = 0; j < RR; ++j)
                    os[j] = o[j] + (s ? n - kReg : 0);
                ownmm::ownRectRows<Max, T, Ch, K, K, RR>(r, os, kReg, kReg - (K - 1) * Ch);
            }
    };
    inFours(H, pass);
}

} // namespace ownmorph

// Full integer rectangles other than the byte ones of 3 and 5, with the
// border taken inside the passes instead of by edge strips: a row above or
// below the region is the row the rule repeats (a constant row passes to a
// row of the constant), and the outputs whose windows reach columns beyond
// a side take the row pass over a short copy of the row's end that the rule
// extends (the same column of every row repeats the same column). word: the
// kind (1 replicate, 3 mirror, 6 constant) and the in-memory flags; value:
// Ch elements. False where this does not apply: the caller takes the strips.
template <class T, int Ch, bool Max>
bool ownMorphSidesDriver(const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep, RoiSize roi, RoiSize odd,
                         int32_t word, const void* value, uint8_t* pWork)
{
    using namespace ownmorph;
    constexpr int64_t es = sizeof(T), kEdge = 768;
    const int64_t mw = odd.width, mh = odd.height, rx = (mw - 1) >> 1, ry = (mh - 1) >> 1;
    const int64_t W = roi.width, H = roi.height, n = W * Ch;
    if constexpr (std::is_floating_point_v<T>)
        return false;
    if (W < 1 || H < 1 || mw >= W || mh >= H || 3 * rx * Ch > kEdge)
        return false;
    const BorderRule rule = ownBorderRule(word);
    const unsigned mem = ownBorderInMemory(word);
    if constexpr (std::is_same_v<T, uint8_t>)
        if ((mw == 3 || mw == 5) && (mh == 3 || mh == 5)) {
            // Squares with the reach and a register in the row (and room
            // for a row of the constant in the ring) by the one-pass kernel,
            // the others by edge strips.
            if (mw != mh || n < 32 + (mw - 1) * Ch ||
                n + (mw - 1) * Ch > mh * ((n * es + 31) / 32 * 32))
                return false;
            const auto* src = static_cast<const uint8_t*>(pSrc);
            auto* dst = static_cast<uint8_t*>(pDst);
            const auto* cst = static_cast<const uint8_t*>(value);
            if (mw == 3)
                rect8uSides<Ch, Max, 3>(src, srcStep, dst, dstStep, W, H, rule, mem, cst, pWork);
            else
                rect8uSides<Ch, Max, 5>(src, srcStep, dst, dstStep, W, H, rule, mem, cst, pWork);
            return true;
        }
    const bool memTop = mem & kBorderInMemTop, memBottom = mem & kBorderInMemBottom;
    const bool memLeft = rx == 0 || (mem & kBorderInMemLeft), memRight = rx == 0 || (mem & kBorderInMemRight);
    T cst[4] = {};
    if (rule == BorderRule::Const)
        std::memcpy(cst, value, size_t(Ch) * es);
    // Outputs xl .. xr - 1 read only columns in memory.
    const int64_t xl = memLeft ? 0 : rx, xr = memRight ? W : W - rx;
    // The built elements of the two copies (rx pixels left of the region's
    // first column, right of its last): from[s][e] is the element of the
    // row (from its first pixel) that element e repeats, -1 the constant.
    const int64_t x0 = memLeft ? -rx : 0, x1 = memRight ? W + rx : W, built = rx * Ch, kept = 2 * built;
    int32_t from[2][kEdge / 3];
    for (int s = 0; s < 2; ++s)
        for (int64_t e = 0; e < built; ++e) {
            const int64_t x = (s ? W : -rx) + e / Ch;
            from[s][e] = rule == BorderRule::Const ? -1
                                                   : int32_t((x0 + ownBorderIndex(rule, x - x0, x1 - x0)) * Ch + e % Ch);
        }
    const int64_t y0 = memTop ? -ry : 0, y1 = memBottom ? H + ry : H;
    const int64_t stride = (n * es + 31) / 32 * 32;
    const auto slot = [&](int64_t k) { return reinterpret_cast<T*>(pWork + (k % mh) * stride); };
    const uint8_t* src = static_cast<const uint8_t*>(pSrc);
    // The copies: the built pixels and the 2 rx next to them in memory, kLead
    // elements into the buffer (a short copy of the right end may start
    // before it).
    constexpr int64_t kLead = 64 / es;
    alignas(32) T buf[kLead + kEdge + 2 * kLead] = {};
    T* const e = buf + kLead;
    const bool shortCopy = kept <= kLead && n >= kLead;
    const auto copy64 = [](T* d, const T* s) {
#if defined(__AVX2__)
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s) + 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), a);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d) + 1, b);
#else
        std::memcpy(d, s, 64);
#endif
    };
    // Ring row k holds the row pass of row k - ry.
    const auto rowPass = [&](int64_t k) {
        const int64_t y = k - ry;
        T* out = slot(k);
        if ((y < y0 || y >= y1) && rule == BorderRule::Const) {
            for (int64_t i = 0; i < n; ++i)
                out[i] = cst[i % Ch];
            return;
        }
        const int64_t r = y >= y0 && y < y1 ? y : y0 + ownBorderIndex(rule, y - y0, y1 - y0);
        const T* row = reinterpret_cast<const T*>(src + r * srcStep);
        if (xr > xl)
            rowPassInt<T, Ch, Max>(row + (xl - rx) * Ch, out + xl * Ch, (xr - xl) * Ch, mw);
        if (xl > 0) {
            for (int64_t j = 0; j < built; ++j)
                e[j] = from[0][j] < 0 ? cst[j % Ch] : row[from[0][j]];
            // Short copies as two registers when the row holds them (what
            // they bring past the kept pixels reaches no output).
            if (shortCopy)
                copy64(e + built, row);
            else
                std::memcpy(e + built, row, size_t(kept) * sizeof(T));
            edgeRun<T, Ch, Max>(e, out, built, mw);
        }
        if (xr < W) {
            if (shortCopy)
                copy64(e + kept - kLead, row + n - kLead);
            else
                std::memcpy(e, row + n - kept, size_t(kept) * sizeof(T));
            for (int64_t j = 0; j < built; ++j)
                e[kept + j] = from[1][j] < 0 ? cst[j % Ch] : row[from[1][j]];
            edgeRun<T, Ch, Max>(e, out + n - built, built, mw);
        }
    };
    uint8_t* dst = static_cast<uint8_t*>(pDst);
    if (mh >= kBlockColumnsFrom) {
        blockColumns<T, Max>(rowPass, slot, dst, dstStep, n, H, mh);
        return true;
    }
    for (int64_t k = 0; k < mh - 1; ++k)
        rowPass(k);
    for (int64_t y = 0; y < H; ++y) {
        rowPass(y + mh - 1);
        colPassInt<T, Max>(reinterpret_cast<const T*>(pWork), stride / es, reinterpret_cast<T*>(dst + y * dstStep), n,
                           mh);
    }
    return true;
}
