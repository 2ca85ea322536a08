// What both deconvolutions share: the step checks, and the border they
// build around a region before undoing a blur. Each border cell is its
// nearest edge pixel scaled by the share of the kernel that reaches it over
// the share that reaches the edge pixel. k is the kernel side,
// h = (k - 1) div 2 and X = k - 1 - h; the image sits at (X, X) of a window
// of (H + k - 1) x (W + k - 1) cells.
#pragma once

#include "zylbase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zyl_deconv {

// The step checks both compute families make once the sizes have passed.
inline StatusCode checkSteps(int32_t srcStep, int32_t dstStep, int64_t rowBytes)
{
    if (srcStep < rowBytes || dstStep < rowBytes)
        return StatusBadStep;
    if (srcStep % 4 != 0 || dstStep % 4 != 0)
        return StatusStepNotMultiple;
    return StatusOk;
}

// Sum of K[a][b] over a1 <= a <= a2, b1 <= b <= b2 of channel ch of a kernel
// with C interleaved channels; 0 when empty.
template <int C>
float kernelSum(const float* K, int32_t k, int ch, int32_t a1, int32_t a2, int32_t b1, int32_t b2)
{
    float s = 0.0f;
    for (int32_t a = a1; a <= a2; ++a)
        for (int32_t b = b1; b <= b2; ++b)
            s += K[(int64_t(a) * k + b) * C + ch];
    return s;
}

enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// Rounding orders of a corner cell from its numerator, pixel and normaliser.
// Fft: one channel (num * p) * f, three channels (num * f) * p. Lr: one
// channel (num * p) * f; three channels divide at the top-left corner and
// scale the kernel mass first at the other three.
enum class Rule { Fft, Lr };

template <Rule R, int C>
inline float cornerValue(Corner at, float num, float p, float T, float thr)
{
    const bool small = std::fabs(T) < thr;
    const float f = small ? 1.0f : 1.0f / T;
    if (C == 1)
        return (num * p) * f;
    if (R == Rule::Lr && at == TopLeft)
        return (num * p) / (small ? 1.0f : T);
    return (num * f) * p;
}

inline float bandDivisor(float N, float thr) { return std::fabs(N) < thr ? 1.0f : N; }

// Fills the border cells through cell(y, x) (window coordinates) from the
// pixels pix(r, c), with channel ch of a kernel of KC interleaved channels.
// With Rule::Lr and three image channels the numerator rows of the left band
// run to min(k, H + X - r) - 1.
template <Rule R, int C, int KC, class Pix, class Cell>
void extendBorder(Pix pix, Cell cell, int32_t W, int32_t H, const float* K, int32_t k, int ch, float thr)
{
    const int32_t h = (k - 1) / 2, X = k - 1 - h;
    const int64_t xr = int64_t(X) + W - 1, yb = int64_t(X) + H - 1;  // last image column and row
    auto sum = [&](int32_t a1, int32_t a2, int32_t b1, int32_t b2) { return kernelSum<KC>(K, k, ch, a1, a2, b1, b2); };

    if (X > 0) {
        const float T = sum(h, k - 1, h, k - 1), p = pix(0, 0);
        for (int32_t dy = 1; dy <= X; ++dy)
            for (int32_t dx = 1; dx <= X; ++dx)
                cell(X - dy, X - dx) = cornerValue<R, C>(TopLeft, sum(h + dy, k - 1, h + dx, k - 1), p, T, thr);
    }
    if (X > 0 && h > 0) {
        const float T = sum(h, k - 1, 0, h), p = pix(0, W - 1);
        for (int32_t dy = 1; dy <= X; ++dy)
            for (int32_t dx = 1; dx <= h; ++dx)
                cell(X - dy, xr + dx) = cornerValue<R, C>(TopRight, sum(h + dy, k - 1, 0, h - dx), p, T, thr);
        const float U = sum(0, h, h, k - 1), q = pix(H - 1, 0);
        for (int32_t dy = 1; dy <= h; ++dy)
            for (int32_t dx = 1; dx <= X; ++dx)
                cell(yb + dy, X - dx) = cornerValue<R, C>(BottomLeft, sum(0, h - dy, h + dx, k - 1), q, U, thr);
    }
    if (h > 0) {
        const float T = sum(0, h, 0, h), p = pix(H - 1, W - 1);
        for (int32_t dy = 1; dy <= h; ++dy)
            for (int32_t dx = 1; dx <= h; ++dx)
                cell(yb + dy, xr + dx) = cornerValue<R, C>(BottomRight, sum(0, h - dy, 0, h - dx), p, T, thr);
    }

    // Top and bottom bands: the numerator's columns mirror the normaliser's.
    for (int32_t c = 0; c < W; ++c) {
        const int32_t lo = std::max(X - c, 0), hi = int32_t(std::min<int64_t>(k, int64_t(W) + h - c));
        const float top = pix(0, c), bottom = pix(H - 1, c);
        if (hi <= lo) {
            for (int32_t d = 1; d <= X; ++d)
                cell(X - d, int64_t(X) + c) = 0.0f * top;
            for (int32_t d = 1; d <= h; ++d)
                cell(yb + d, int64_t(X) + c) = 0.0f * bottom;
            continue;
        }
        if (X > 0) {
            const float D = bandDivisor(sum(h, k - 1, lo, hi - 1), thr);
            for (int32_t d = 1; d <= X; ++d)
                cell(X - d, int64_t(X) + c) = (sum(h + d, k - 1, k - hi, k - 1 - lo) * top) / D;
        }
        if (h > 0) {
            const float D = bandDivisor(sum(0, h, lo, hi - 1), thr);
            for (int32_t d = 1; d <= h; ++d)
                cell(yb + d, int64_t(X) + c) = (sum(0, h - d, k - hi, k - 1 - lo) * bottom) / D;
        }
    }

    // Left and right bands: numerator and normaliser share the rows.
    for (int32_t r = 0; r < H; ++r) {
        const int32_t lo = std::max(X - r, 0), hi = int32_t(std::min<int64_t>(k, int64_t(H) + h - r));
        const float left = pix(r, 0), right = pix(r, W - 1);
        if (hi <= lo) {
            for (int32_t d = 1; d <= X; ++d)
                cell(int64_t(X) + r, X - d) = 0.0f * left;
            for (int32_t d = 1; d <= h; ++d)
                cell(int64_t(X) + r, xr + d) = 0.0f * right;
            continue;
        }
        if (X > 0) {
            const float D = bandDivisor(sum(lo, hi - 1, h, k - 1), thr);
            const int32_t top = R == Rule::Lr && C == 3 ? int32_t(std::min<int64_t>(k, int64_t(H) + X - r)) : hi;
            for (int32_t d = 1; d <= X; ++d)
                cell(int64_t(X) + r, X - d) = (sum(lo, top - 1, h + d, k - 1) * left) / D;
        }
        if (h > 0) {
            const float D = bandDivisor(sum(lo, hi - 1, 0, h), thr);
            for (int32_t d = 1; d <= h; ++d)
                cell(int64_t(X) + r, xr + d) = (sum(lo, hi - 1, 0, h - d) * right) / D;
        }
    }
}

}  // namespace zyl_deconv
