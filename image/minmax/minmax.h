// Minimum and maximum filters with border: the extremum of an mw x mh mask
// (any size, anchor (mw - 1) / 2, (mh - 1) / 2) is taken along each row of
// the extended image into a ring of row results, then down the ring into the
// destination row. Every extended row is reduced once, so a pixel costs
// mw + mh - 2 comparisons.
//
// Rows that lie wholly in memory are read there; others are built by the
// border source in chunks into the rest of the work buffer. Float folds keep
// the running value a against the next value v as a > v ? a : v (maximum)
// or a < v ? a : v (minimum), taps left to right and ring slots in storage
// order, so a NaN that is folded last is the result.
#pragma once

#include "zylimage.h"

#include "image/border/source.h"
#include "image/filter/bands.h"
#include "image/frame/roi.h"
#include "image/median/border.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ownmm {

template <bool Max, class T>
[[gnu::always_inline]] inline T fold(T a, T v)
{
    if constexpr (Max)
        return a > v ? a : v;
    else
        return a < v ? a : v;
}

// d[i] = extremum of s[i + k * ch], k < mw, for i < n.
template <bool Max, class T, int ch>
void ownRowExt(const T* s, T* d, int64_t n, int64_t mw)
{
    if (mw == 1) {
        std::memcpy(d, s, size_t(n) * sizeof(T));
        return;
    }
    if (mw == 3) {
        for (int64_t i = 0; i < n; ++i)
            d[i] = fold<Max>(fold<Max>(s[i], s[i + ch]), s[i + 2 * ch]);
        return;
    }
    for (int64_t i = 0; i < n; ++i)
        d[i] = fold<Max>(s[i], s[i + ch]);
    for (int64_t k = 2; k < mw; ++k) {
        const T* t = s + k * ch;
        for (int64_t i = 0; i < n; ++i)
            d[i] = fold<Max>(d[i], t[i]);
    }
}

// The same over a scratch row v that may be overwritten (len = n + (mw - 1)
// * ch elements): integer extrema by doubling spans (a span of p taps from
// two of p / 2), then the two spans of the largest power of two that cover
// the mask; about log2(mw) passes instead of mw - 1. Floats keep the fold
// order of ownRowExt.
template <bool Max, class T, int ch>
void ownRowExtScratch(T* v, T* d, int64_t n, int64_t mw)
{
    if (std::is_floating_point_v<T> || mw <= 4) {
        ownRowExt<Max, T, ch>(v, d, n, mw);
        return;
    }
    const int64_t len = n + (mw - 1) * ch;
    int64_t p = 1;
    for (; 2 * p <= mw; p *= 2) {
        const int64_t sh = p * ch, m = len - (2 * p - 1) * ch;
        for (int64_t i = 0; i < m; ++i)
            v[i] = fold<Max>(v[i], v[i + sh]);
    }
    const int64_t sh = (mw - p) * ch;
    for (int64_t i = 0; i < n; ++i)
        d[i] = fold<Max>(v[i], v[i + sh]);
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
    constexpr int64_t kTab = 64;
    const T* rows[kTab];
    T* const vm = v + (xa + ax) * ch;  // column xa
    const int64_t nm = (xb - xa) * ch; // elements in memory
    uint8_t* d = reinterpret_cast<uint8_t*>(dst);
    for (int64_t y = 0; y < H; ++y, d += dstStep) {
        // Down the window: mh rows, in chunks of the pointer table.
        for (int64_t i0 = 0; i0 < mh; i0 += kTab) {
            const int64_t k = std::min(kTab, mh - i0);
            for (int64_t i = 0; i < k; ++i) {
                const int64_t r = bs.sourceRow(y - ay + i0 + i);
                rows[i] = r == BS::kNoRow ? cst + (xa + ax) * ch
                                          : reinterpret_cast<const T*>(s0 + r * srcStep) + xa * ch;
            }
            const bool first = i0 == 0;
            int64_t i = 0;
            if (first) {
                if (k >= 3) {
                    const T *a = rows[0], *b = rows[1], *c = rows[2];
                    for (int64_t j = 0; j < nm; ++j)
                        vm[j] = fold<Max>(fold<Max>(a[j], b[j]), c[j]);
                    i = 3;
                } else if (k == 2) {
                    const T *a = rows[0], *b = rows[1];
                    for (int64_t j = 0; j < nm; ++j)
                        vm[j] = fold<Max>(a[j], b[j]);
                    i = 2;
                } else {
                    std::memcpy(vm, rows[0], size_t(nm) * sizeof(T));
                    i = 1;
                }
            }
            for (; i + 1 < k; i += 2) {
                const T *a = rows[i], *b = rows[i + 1];
                for (int64_t j = 0; j < nm; ++j)
                    vm[j] = fold<Max>(fold<Max>(vm[j], a[j]), b[j]);
            }
            for (; i < k; ++i) {
                const T* a = rows[i];
                for (int64_t j = 0; j < nm; ++j)
                    vm[j] = fold<Max>(vm[j], a[j]);
            }
        }
        // The built columns, by the rule, from the columns in memory.
        const int64_t n = xb - xa;
        const auto col = [&](int64_t x) {
            T* t = v + (x + ax) * ch;
            if (rule == BorderRule::Const) {
                for (int c = 0; c < ch; ++c)
                    t[c] = value[c];
                return;
            }
            const int64_t f = xa + ownBorderIndex(rule, x - xa, n);
            std::memcpy(t, v + (f + ax) * ch, size_t(px));
        };
        for (int64_t x = -ax; x < xa; ++x)
            col(x);
        for (int64_t x = xb; x < W + re; ++x)
            col(x);
        // Along the row, straight into the destination (AC4 through a chunk
        // that keeps alpha).
        if constexpr (L == Layout::AC4) {
            constexpr int64_t kChunk = 256;
            alignas(32) T t[kChunk];
            for (int64_t x0 = 0; x0 < W * 4; x0 += kChunk) {
                const int64_t m = std::min(kChunk, W * 4 - x0);
                ownRowExt<Max, T, ch>(v + x0, t, m, mw);
                T* o = reinterpret_cast<T*>(d) + x0;
                for (int64_t j = 0; j < m; ++j)
                    if (((x0 + j) & 3) != 3)
                        o[j] = t[j];
            }
        } else {
            ownRowExtScratch<Max, T, ch>(v, reinterpret_cast<T*>(d), W * ch, mw);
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

    const auto reduce = [&](int64_t yy) {
        T* slot = reinterpret_cast<T*>(ring + ((yy + ay) % mh) * stride);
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
        reduce(yy);
    uint8_t* d = reinterpret_cast<uint8_t*>(dst);
    for (int64_t y = 0; y < H; ++y, d += dstStep) {
        reduce(y + be);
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
