// The float kernels of the relative L1 and L2 norms: numerators (sums of
// |a - b| or of squared differences) and denominators (sums of |b| or b^2)
// of one and four channels, in single precision with the lanes below, and
// the double-precision pass of one channel for the accuracy hint 2.
#pragma once

#include "image/norm/accurate.h"
#include "image/stats/simd.h"

#include <cmath>
#include <cstdint>

namespace ownnorm {

// One channel, single precision, both quantities from the same loads: the
// first 16 x floor(w / 16) floats of a row go to the 16 lanes of W, the
// rest (8 when 8 remain, then the masked tail) to the 8 lanes of M.
// X = (M + W lo) + W hi, folded in halves, quarters and the last pair.
// L1 adds |a - b| and |b|; L2 fuses the squares of d = b - a and of b.
template <bool kL2>
inline void ownRelC1(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* num, double* den)
{
    F8 Wn0 = f8Zero(), Wn1 = f8Zero(), Wd0 = f8Zero(), Wd1 = f8Zero(), Mn = f8Zero(), Md = f8Zero();
    const auto step = [](F8& n, F8& d, F8 x, F8 y) {
        if constexpr (kL2) {
            const F8 t = y - x;
            n = f8Fma(t, t, n);
            d = f8Fma(y, y, d);
        } else {
            n = n + f8Abs(x - y);
            d = d + f8Abs(y);
        }
    };
    for (int64_t r = 0; r < h; ++r) {
        const float* pa = ownRowAt(a, sa, r);
        const float* pb = ownRowAt(b, sb, r);
        int64_t x = 0;
        for (; x + 16 <= w; x += 16) {
            step(Wn0, Wd0, f8Load(pa + x), f8Load(pb + x));
            step(Wn1, Wd1, f8Load(pa + x + 8), f8Load(pb + x + 8));
        }
        if (w - x >= 8) {
            step(Mn, Md, f8Load(pa + x), f8Load(pb + x));
            x += 8;
        }
        if (x < w)
            step(Mn, Md, f8LoadPart(pa, w, x), f8LoadPart(pb, w, x));
    }
    const auto fold = [](F8 m, F8 w0, F8 w1) {
        const F8Lanes X((m + w0) + w1);
        float U[4];
        for (int k = 0; k < 4; ++k)
            U[k] = X[k] + X[k + 4];
        return double((U[0] + U[2]) + (U[1] + U[3]));
    };
    num[0] = fold(Mn, Wn0, Wn1);
    den[0] = fold(Md, Wd0, Wd1);
}

// Four channels, single precision: one running sum per channel and
// quantity, pixels in order (two a step, then a last one). L1 adds |a - b|
// and |b|; L2 adds the rounded squares of d = a - b and of b, and fuses the
// squares of an odd-width row's last pixel.
template <bool kL2>
inline void ownRelC4(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* num, double* den)
{
    float sn[4] = {0.0f, 0.0f, 0.0f, 0.0f}, sd[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int64_t r = 0; r < h; ++r) {
        const float* pa = ownRowAt(a, sa, r);
        const float* pb = ownRowAt(b, sb, r);
        for (int64_t x = 0; x < w; ++x) {
            const bool single = (w & 1) && x == w - 1;
            for (int c = 0; c < 4; ++c) {
                const float u = ownLd<float>(pa + 4 * x + c), v = ownLd<float>(pb + 4 * x + c);
                if constexpr (kL2) {
                    const float d = u - v;
                    if (single) {
                        sn[c] = std::fma(d, d, sn[c]);
                        sd[c] = std::fma(v, v, sd[c]);
                    } else {
                        sn[c] = sn[c] + d * d;
                        sd[c] = sd[c] + v * v;
                    }
                } else {
                    sn[c] = sn[c] + ownAbsF(u - v);
                    sd[c] = sd[c] + ownAbsF(v);
                }
            }
        }
    }
    for (int c = 0; c < 4; ++c) {
        num[c] = double(sn[c]);
        den[c] = double(sd[c]);
    }
}

// The double-precision pass of the one-channel relative norms (hint 2):
// one running sum per quantity, row partial sums in lanes.
template <bool kL2>
inline void ownRelAccurateC1(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* num,
                      double* den)
{
    constexpr Acc kN = kL2 ? Acc::L2Diff : Acc::L1Diff, kD = kL2 ? Acc::L2 : Acc::L1;
    double n = 0.0, d = 0.0;
    for (int64_t r = 0; r < h; ++r) {
        const float* pa = ownRowAt(a, sa, r);
        const float* pb = ownRowAt(b, sb, r);
        D4 vn = d4Zero(), vd = d4Zero();
        int64_t x = 0;
        for (; x + 4 <= w; x += 4) {
            vn = accTerm4<kN>(pa + x, pb + x, vn);
            vd = accTerm4<kD>(pb + x, pb + x, vd);
        }
        const D4Lanes ln(vn), ld(vd);
        n += (ln[0] + ln[1]) + (ln[2] + ln[3]);
        d += (ld[0] + ld[1]) + (ld[2] + ld[3]);
        for (; x < w; ++x) {
            n = accTerm1<kN>(pa + x, pb + x, n);
            d = accTerm1<kD>(pb + x, pb + x, d);
        }
    }
    num[0] = n;
    den[0] = d;
}

} // namespace ownnorm
