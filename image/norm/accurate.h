// The double-precision road of the float L1 and L2 norms (accuracy hint 2):
// every term widened to double and summed in double, row by row. Within a
// row the bulk of the terms goes to vector lanes that are reduced and added
// to the channel's running total at the row's end; the row's last terms are
// added to the total directly. One-channel one-image norms and the L1 norm
// of a difference keep separate totals for even and odd columns and add
// them at the end; the one-channel L2 norm of a difference keeps one.
//
// Terms: L1 |x|, and |a - b| with the difference rounded to float; L2 x*x
// and (a - b)*(a - b) with a and b widened and subtracted in double, each
// square fused with its addition.
#pragma once

#include "image/stats/simd.h"

#include <cmath>
#include <cstdint>

namespace ownnorm {

enum class Acc { L1, L1Diff, L2, L2Diff };

template <Acc k>
inline D4 accTerm4(const float* a, const float* b, D4 acc)
{
    if constexpr (k == Acc::L1)
        return acc + d4Abs(d4FromF(a));
    else if constexpr (k == Acc::L1Diff)
        return acc + d4AbsDiffF(a, b);
    else if constexpr (k == Acc::L2) {
        const D4 x = d4FromF(a);
        return d4Fma(x, x, acc);
    } else {
        const D4 d = d4FromF(a) - d4FromF(b);
        return d4Fma(d, d, acc);
    }
}

template <Acc k>
inline double accTerm1(const float* a, const float* b, double acc)
{
    if constexpr (k == Acc::L1)
        return acc + double(ownAbsF(ownLd<float>(a)));
    else if constexpr (k == Acc::L1Diff)
        return acc + double(ownAbsF(ownLd<float>(a) - ownLd<float>(b)));
    else if constexpr (k == Acc::L2) {
        const double x = ownLd<float>(a);
        return std::fma(x, x, acc);
    } else {
        const double d = double(ownLd<float>(a)) - double(ownLd<float>(b));
        return std::fma(d, d, acc);
    }
}

// One total per channel into out[C] (L1: the sums; L2: the sums of
// squares). b is read only for the difference terms.
template <int C, Acc k>
inline void accurateSums(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* out)
{
    constexpr bool kTwo = k == Acc::L1Diff || k == Acc::L2Diff;
    if constexpr (C == 1) {
        constexpr bool kParity = k != Acc::L2Diff;
        double even = 0.0, odd = 0.0;
        for (int64_t y = 0; y < h; ++y) {
            const float* pa = ownRowAt(a, sa, y);
            const float* pb = kTwo ? ownRowAt(b, sb, y) : pa;
            D4 v0 = d4Zero(), v1 = d4Zero();
            int64_t x = 0;
            for (; x + 8 <= w; x += 8) {
                v0 = accTerm4<k>(pa + x, pb + x, v0);
                v1 = accTerm4<k>(pa + x + 4, pb + x + 4, v1);
            }
            const D4Lanes l0(v0), l1(v1);
            if constexpr (kParity) {
                even += (l0[0] + l0[2]) + (l1[0] + l1[2]);
                odd += (l0[1] + l0[3]) + (l1[1] + l1[3]);
                for (; x < w; ++x) {
                    double& t = (x & 1) ? odd : even;
                    t = accTerm1<k>(pa + x, pb + x, t);
                }
            } else {
                even += ((l0[0] + l0[1]) + (l0[2] + l0[3])) + ((l1[0] + l1[1]) + (l1[2] + l1[3]));
                for (; x < w; ++x)
                    even = accTerm1<k>(pa + x, pb + x, even);
            }
        }
        out[0] = kParity ? even + odd : even;
    } else if constexpr (C == 3) {
        // Three vectors cover four pixels: lane j of vector v holds float
        // 4v + j, of channel (4v + j) mod 3.
        double tot[3] = {0.0, 0.0, 0.0};
        for (int64_t y = 0; y < h; ++y) {
            const float* pa = ownRowAt(a, sa, y);
            const float* pb = kTwo ? ownRowAt(b, sb, y) : pa;
            D4 v[3] = {d4Zero(), d4Zero(), d4Zero()};
            int64_t x = 0;
            for (; x + 4 <= w; x += 4)
                for (int j = 0; j < 3; ++j)
                    v[j] = accTerm4<k>(pa + 3 * x + 4 * j, pb + 3 * x + 4 * j, v[j]);
            double row[3] = {0.0, 0.0, 0.0};
            for (int j = 0; j < 3; ++j) {
                const D4Lanes l(v[j]);
                for (int i = 0; i < 4; ++i)
                    row[(4 * j + i) % 3] += l[i];
            }
            for (int c = 0; c < 3; ++c)
                tot[c] += row[c];
            for (; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    tot[c] = accTerm1<k>(pa + 3 * x + c, pb + 3 * x + c, tot[c]);
        }
        for (int c = 0; c < 3; ++c)
            out[c] = tot[c];
    } else {
        double tot[4] = {0.0, 0.0, 0.0, 0.0};
        for (int64_t y = 0; y < h; ++y) {
            const float* pa = ownRowAt(a, sa, y);
            const float* pb = kTwo ? ownRowAt(b, sb, y) : pa;
            D4 v0 = d4Zero(), v1 = d4Zero();
            int64_t x = 0;
            for (; x + 2 <= w; x += 2) {
                v0 = accTerm4<k>(pa + 4 * x, pb + 4 * x, v0);
                v1 = accTerm4<k>(pa + 4 * x + 4, pb + 4 * x + 4, v1);
            }
            const D4Lanes l0(v0), l1(v1);
            for (int c = 0; c < 4; ++c)
                tot[c] += l0[c] + l1[c];
            for (; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                    tot[c] = accTerm1<k>(pa + 4 * x + c, pb + 4 * x + c, tot[c]);
        }
        for (int c = 0; c < 4; ++c)
            out[c] = tot[c];
    }
}

} // namespace ownnorm
