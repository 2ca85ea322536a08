// The fixed-mask filters' engine on the tap engine: each mask is a table of
// taps, the region cut into an inner block read where it lies and bands
// along the sides whose outside is built, filtered from bordered copies made
// tile by tile on the stack. Included only by the per-type files.
//
// Integer images: every sum of these masks over 8u and 16s pixels is an
// integer below 2^24 in magnitude, so the single-precision chain is exact;
// the sum is saturated (sharpening: divided by 8 and rounded to nearest
// even first). 32f: the chain in single precision, sharpening with the
// weights already divided by 8.
#pragma once

#include "image/border/source.h"
#include "image/filter/engine/tap_engine.h"
#include "image/filter/engine/tap_store.h"
#include "image/fixed/fixed_mask.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

// Taps in window order (rows from the top, columns from the left).
struct FixedTaps {
    int k;
    float t[25];
};

inline FixedTaps ownFixedTaps(FixedMask m, bool floatSharpen)
{
    FixedTaps f{};
    switch (m) {
    case FixedMask::Laplace3:
        f.k = 3;
        std::fill(f.t, f.t + 9, -1.f);
        f.t[4] = 8.f;
        break;
    case FixedMask::Sharpen3:
        f.k = 3;
        std::fill(f.t, f.t + 9, floatSharpen ? -0.125f : -1.f);
        f.t[4] = floatSharpen ? 2.f : 16.f;
        break;
    case FixedMask::Hipass5:
        f.k = 5;
        std::fill(f.t, f.t + 25, -1.f);
        f.t[12] = 24.f;
        break;
    case FixedMask::Laplace5: {
        static constexpr float kL[25] = {-1, -3, -4, -3, -1, -3, 0, 6, 0, -3, -4, 6, 20, 6, -4,
                                         -3, 0,  6,  0,  -3, -1, -3, -4, -3, -1};
        f.k = 5;
        std::copy(kL, kL + 25, f.t);
        break;
    }
    }
    return f;
}

// One block whose every window is readable: src is the top-left element of
// the first pixel's window. AC4 pixels are filtered as four channels into a
// row piece on the stack, and three of them are stored.
template <class T, int Ch, bool Ac4, int K, class Store>
void ownFixedBlock(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t w, int64_t h,
                   const TapKernel<float>& k, const Store& st)
{
    if constexpr (!Ac4) {
        ownTapRowsShape<TapF32, Ch, K, K, false>(reinterpret_cast<const T*>(src), srcStep, reinterpret_cast<T*>(dst),
                                                 dstStep, w, h, k, st);
    } else {
        constexpr int64_t kPiece = 256;
        T tmp[kPiece * 4];
        for (int64_t y = 0; y < h; ++y)
            for (int64_t x = 0; x < w; x += kPiece) {
                const int64_t n = std::min(kPiece, w - x);
                ownTapRowsShape<TapF32, 4, K, K, false>(
                    reinterpret_cast<const T*>(src + y * srcStep) + x * 4, srcStep, tmp, 0, n, 1, k, st);
                uint8_t* d = dst + y * dstStep + x * 4 * int64_t(sizeof(T));
                for (int64_t i = 0; i < n; ++i)
                    std::memcpy(d + i * 4 * int64_t(sizeof(T)), tmp + i * 4, 3 * sizeof(T));
            }
    }
}

template <class T, int Ch, bool Ac4, int K, class Store>
void ownFixedRun(const FixedMaskCall& c, const TapKernel<float>& k, const Store& st)
{
    constexpr int kStored = Ac4 ? 4 : Ch;
    constexpr Layout kL = kStored == 1 ? Layout::C1 : kStored == 3 ? Layout::C3 : Layout::C4;
    constexpr int64_t r = K / 2;
    const int64_t w = c.width, h = c.height, px = int64_t(sizeof(T)) * kStored;
    const unsigned mem = ownBorderInMemory(c.word);
    const auto* src = static_cast<const uint8_t*>(c.src);
    auto* dst = static_cast<uint8_t*>(c.dst);
    const int64_t top = mem & kBorderInMemTop ? 0 : std::min(r, h);
    const int64_t bottom = mem & kBorderInMemBottom ? 0 : std::min(r, h - top);
    const int64_t left = mem & kBorderInMemLeft ? 0 : std::min(r, w);
    const int64_t right = mem & kBorderInMemRight ? 0 : std::min(r, w - left);
    const auto engine = [&](const uint8_t* s, int64_t sStep, int64_t x, int64_t y, int64_t bw, int64_t bh) {
        if (bw > 0 && bh > 0)
            ownFixedBlock<T, kStored, Ac4, K>(s, sStep, dst + y * c.dstStep + x * px, c.dstStep, bw, bh, k, st);
    };
    if (top != 0 || bottom != 0 || left != 0 || right != 0) {
        // The replicate rule, or the constant for every other kind (only
        // 1 and 6 reach here, and 0xF0 has nothing to build).
        const BorderRule rule = (c.word & 0xF) == 1 ? BorderRule::Replicate : BorderRule::Const;
        const BorderSource<int(sizeof(T)), kL> border(src, c.srcStep, Roi64{w, h}, BorderMargins{r, r, r, r}, rule,
                                                      mem, c.value);
        constexpr int64_t kArea = 32768;
        alignas(64) uint8_t area[kArea];
        const int64_t budget = kArea / px;
        const auto band = [&](int64_t x0, int64_t x1, int64_t y0, int64_t y1) {
            if (x0 >= x1 || y0 >= y1)
                return;
            int64_t cols = std::min(x1 - x0, budget / K - (K - 1));
            const int64_t rows = std::max<int64_t>(1, budget / (cols + K - 1) - (K - 1));
            for (int64_t y = y0; y < y1; y += rows) {
                const int64_t nr = std::min(rows, y1 - y);
                for (int64_t x = x0; x < x1; x += cols) {
                    const int64_t nc = std::min(cols, x1 - x);
                    const int64_t step = (nc + K - 1) * px;
                    for (int64_t t = 0; t < nr + K - 1; ++t)
                        border.build(y - r + t, area + t * step, x - r, x + nc + r);
                    engine(area, step, x, y, nc, nr);
                }
            }
        };
        band(0, w, 0, top);
        band(0, w, h - bottom, h);
        band(0, left, top, h - bottom);
        band(w - right, w, top, h - bottom);
    }
    engine(src + (top - r) * c.srcStep + (left - r) * px, c.srcStep, left, top, w - left - right, h - top - bottom);
}

template <class T, int Ch, bool Ac4>
void ownFixedByMask(const FixedMaskCall& c)
{
    const FixedTaps f = ownFixedTaps(c.mask, std::is_same_v<T, float>);
    const TapKernel<float> k{f.t + f.k * f.k - 1, f.k, f.k, TapOrder::Window, false};
    if constexpr (std::is_same_v<T, float>) {
        if (f.k == 3)
            ownFixedRun<T, Ch, Ac4, 3>(c, k, StoreFloat<float>{});
        else
            ownFixedRun<T, Ch, Ac4, 5>(c, k, StoreFloat<float>{});
    } else {
        if (c.mask == FixedMask::Sharpen3)
            ownFixedRun<T, Ch, Ac4, 3>(c, k, StoreDiv<T, float>::make(8, 0, 1));
        else if (f.k == 3)
            ownFixedRun<T, Ch, Ac4, 3>(c, k, StoreRound<T>{0.f, 1});
        else
            ownFixedRun<T, Ch, Ac4, 5>(c, k, StoreRound<T>{0.f, 1});
    }
}

template <class T>
void ownFixedDispatch(const FixedMaskCall& c)
{
    if (c.ac4)
        ownFixedByMask<T, 4, true>(c);
    else if (c.channels == 1)
        ownFixedByMask<T, 1, false>(c);
    else if (c.channels == 3)
        ownFixedByMask<T, 3, false>(c);
    else
        ownFixedByMask<T, 4, false>(c);
}

} // namespace
