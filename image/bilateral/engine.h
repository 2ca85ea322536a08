// The bilateral filter with border over a region: every output row is
// computed from the 2r + 1 extended rows around it, which are either in the
// caller's memory or built by the border source (a padded copy of the whole
// region when it is too small for bands, else a ring of rows).
#pragma once

#include "image/bilateral/border.h"
#include "image/border/source.h"
#include "vmath/exp/exp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ownbil {

inline constexpr int kChunk = 64;

// How a quotient becomes a byte: ties to even in the caller's rounding mode
// (wide kernels) or half up (narrow kernels). NaN stores 0.
enum class Round { Nearest, HalfUp };

inline uint8_t ownToByte(float q, Round mode)
{
    if (!(q > 0.0f))
        return 0;
    if (q >= 255.0f)
        return 255;
    return mode == Round::HalfUp ? uint8_t(int32_t(q + 0.5f)) : uint8_t(std::lrint(q));
}

template <class T, int C>
struct Tables {
    const float* range; // 8u: range table
    float coef;         // 32f: range coefficient
    const float* spatial;
    int64_t r;

    explicit Tables(const float* t, int64_t radius) : r(radius)
    {
        if constexpr (sizeof(T) == 1) {
            range = t;
            coef = 0.0f;
            spatial = t + 256 * C;
        } else {
            range = nullptr;
            coef = t[0];
            spatial = t + 1;
        }
    }
};

// Row-major index of the first quadrant entry of row b (1 <= b <= r - 1) in
// the three-channel float table: after the r axis entries, the rows
// r - 1 .. b + 1.
inline int64_t ownQuadrantRowBase(int64_t r, int64_t b)
{
    int64_t base = r;
    for (int64_t dy = r - 1; dy > b; --dy)
        base += ownDiskHalfRow(r, dy);
    return base;
}

// Output pixels x0 .. x1 - 1 of one row. rowAt(dy) gives the extended row
// dy (-r .. r) around the output row, from its column -r.
template <class T, int C, class RowAt>
void ownBilateralRow(const Tables<T, C>& tb, RowAt rowAt, T* dst, int64_t x0, int64_t x1, Round mode)
{
    const int64_t r = tb.r;
    const bool small = r <= 2; // centre weight 1, neighbours by class
    const T* centreRow = rowAt(0);
    for (int64_t xa = x0; xa < x1; xa += kChunk) {
        const int n = int(std::min<int64_t>(kChunk, x1 - xa));
        const T* cen = centreRow + (xa + r) * C;
        float den[kChunk], num[C][kChunk];
        for (int i = 0; i < n; ++i) {
            den[i] = small ? 1.0f : 0.0f;
            for (int ch = 0; ch < C; ++ch)
                num[ch][i] = small ? float(cen[i * C + ch]) : 0.0f;
        }
        int64_t k = 0; // raster index of the spatial table
        for (int64_t dy = -r; dy <= r; ++dy) {
            const T* row = rowAt(dy);
            const int64_t hw = ownDiskHalfRow(r, dy);
            const int64_t b = dy < 0 ? -dy : dy;
            const int64_t qbase = (sizeof(T) == 4 && C == 3 && !small && b > 0 && b < r) ? ownQuadrantRowBase(r, b) : 0;
            for (int64_t dx = -hw; dx <= hw; ++dx, ++k) {
                const int64_t q = dx * dx + dy * dy;
                if (small && q == 0)
                    continue;
                float s;
                if (r == 1)
                    s = sizeof(T) == 1 ? 1.0f : tb.spatial[0];
                else if (r == 2)
                    s = tb.spatial[q == 4 ? 0 : q == 2 ? 1 : 2];
                else if (sizeof(T) == 4 && C == 3) {
                    const int64_t a = dx < 0 ? -dx : dx;
                    s = q == 0 ? 1.0f : b == 0 ? tb.spatial[r - a] : a == 0 ? tb.spatial[r - b] : tb.spatial[qbase + ownDiskHalfRow(r, b) - a];
                } else
                    s = tb.spatial[k];
                const T* p = row + (xa + r + dx) * C;
                float w[kChunk];
                if constexpr (sizeof(T) == 1) {
                    const float* rt = tb.range;
                    for (int i = 0; i < n; ++i) {
                        int32_t d = 0;
                        for (int ch = 0; ch < C; ++ch) {
                            const int32_t e = int32_t(p[i * C + ch]) - int32_t(cen[i * C + ch]);
                            d += e < 0 ? -e : e;
                        }
                        w[i] = rt[d] * s;
                    }
                } else {
                    float arg[kChunk], ex[kChunk];
                    for (int i = 0; i < n; ++i) {
                        float d;
                        if constexpr (C == 1)
                            d = std::fabs(p[i] - cen[i]);
                        else
                            d = (std::fabs(p[i * 3] - cen[i * 3]) + std::fabs(p[i * 3 + 1] - cen[i * 3 + 1])) +
                                std::fabs(p[i * 3 + 2] - cen[i * 3 + 2]);
                        const float a = tb.coef * (d * d);
                        arg[i] = a > -25.0f ? a : 0.0f;
                        w[i] = a > -25.0f ? 1.0f : 0.0f;
                    }
                    ownVmExp_32f_A24(arg, ex, n);
                    for (int i = 0; i < n; ++i)
                        w[i] = w[i] != 0.0f ? s * ex[i] : 0.0f;
                }
                for (int i = 0; i < n; ++i) {
                    den[i] += w[i];
                    for (int ch = 0; ch < C; ++ch)
                        num[ch][i] = std::fma(w[i], float(p[i * C + ch]), num[ch][i]);
                }
            }
        }
        T* o = dst + xa * C;
        for (int i = 0; i < n; ++i)
            for (int ch = 0; ch < C; ++ch) {
                const float qv = num[ch][i] / den[i];
                if constexpr (sizeof(T) == 1)
                    o[i * C + ch] = ownToByte(qv, mode);
                else
                    o[i * C + ch] = qv;
            }
    }
}

// Rounding of the wide kernels: the long interface's one-channel radius-1
// and radius-2 kernels round half up, every other wide kernel to nearest.
inline Round ownWideRound(bool longForm, int channels, int64_t r)
{
    return longForm && channels == 1 && r <= 2 ? Round::HalfUp : Round::Nearest;
}

inline int64_t ownA32(int64_t x)
{
    return (x + 31) & ~int64_t(31);
}

template <class T, int C>
void ownEngine(const Call& c)
{
    constexpr int64_t P = int64_t(sizeof(T)) * C;
    constexpr Layout L = C == 1 ? Layout::C1 : Layout::C3;
    const Tables<T, C> tb(c.tables, c.r);
    const int64_t r = c.r, w = c.w, h = c.h;
    const unsigned flags = ownBorderInMemory(c.border);
    const bool allMem = flags == 0xF0u;
    const Round narrow = Round::HalfUp;
    const Round wide = w < 16 ? narrow : ownWideRound(c.longForm, C, r);

    auto dstRow = [&](int64_t y) { return reinterpret_cast<T*>(c.dst + y * c.dstStep); };

    if (allMem) {
        const uint8_t* base = c.src - r * P;
        for (int64_t y = 0; y < h; ++y) {
            const uint8_t* centre = base + y * c.srcStep;
            auto rowAt = [&](int64_t dy) { return reinterpret_cast<const T*>(centre + dy * c.srcStep); };
            ownBilateralRow<T, C>(tb, rowAt, dstRow(y), 0, w, wide);
        }
        return;
    }

    T zero[C] = {};
    const void* value = c.value ? c.value : zero;
    const BorderSource<int(sizeof(T)), L> bs(c.src, c.srcStep, Roi64{w, h}, BorderMargins{r, r, r, r},
                                             ownBorderRule(c.border), flags, value);
    const int64_t rowBytes = (w + 2 * r) * P;

    if (w < 2 * r + 1 || h < 2 * r + 1) {
        // Too small for bands: one padded copy of the whole region.
        uint8_t* pad = c.buffer;
        bs.buildRows(-r, h + r, pad, rowBytes);
        for (int64_t y = 0; y < h; ++y) {
            const uint8_t* centre = pad + (y + r) * rowBytes;
            auto rowAt = [&](int64_t dy) { return reinterpret_cast<const T*>(centre + dy * rowBytes); };
            ownBilateralRow<T, C>(tb, rowAt, dstRow(y), 0, w, narrow);
        }
        return;
    }

    // A ring of the 2r + 1 rows around the output row: row pointers where
    // the strips of the reported buffer lie, the rows where its band lies.
    const int64_t extra = sizeof(T) == 4 && r <= 2 ? 64 * (w / 8 + 1) : 0;
    const uintptr_t pa = (reinterpret_cast<uintptr_t>(c.buffer + extra) + 7) & ~uintptr_t(7);
    const uint8_t** ptrs = reinterpret_cast<const uint8_t**>(pa);
    uint8_t* ring = c.buffer + extra + 2 * ownA32(w * r * P) + 2 * ownA32(h * r * P);
    const int64_t n = 2 * r + 1;
    auto load = [&](int64_t yy) {
        const int64_t slot = (yy + r) % n;
        ptrs[slot] = bs.row(yy, ring + slot * rowBytes);
    };
    for (int64_t yy = -r; yy < r; ++yy)
        load(yy);
    // Narrow columns: the left and right strips of the middle rows.
    const int64_t nl = flags & kBorderInMemLeft ? 0 : r;
    const int64_t nr = flags & kBorderInMemRight ? 0 : r;
    for (int64_t y = 0; y < h; ++y) {
        load(y + r);
        auto rowAt = [&](int64_t dy) { return reinterpret_cast<const T*>(ptrs[(y + dy + r) % n]); };
        const bool strip = (y < r && !(flags & kBorderInMemTop)) || (y >= h - r && !(flags & kBorderInMemBottom));
        if (strip) {
            ownBilateralRow<T, C>(tb, rowAt, dstRow(y), 0, w, wide);
        } else {
            if (nl)
                ownBilateralRow<T, C>(tb, rowAt, dstRow(y), 0, nl, narrow);
            ownBilateralRow<T, C>(tb, rowAt, dstRow(y), nl, w - nr, wide);
            if (nr)
                ownBilateralRow<T, C>(tb, rowAt, dstRow(y), w - nr, w, narrow);
        }
    }
}

} // namespace ownbil
