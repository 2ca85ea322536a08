// The gradient-vector engine: the x and y derivatives of a one- or
// three-channel image by the derivative engine's rings (one pair of rings a
// channel, run in step), then per pixel the chosen channel's derivatives,
// the magnitude and the angle. Included only by the per-type files.
//
// dx is the operator's vertical-edge mask (Sobel and Prewitt: left minus
// right; Scharr: right minus left), dy its horizontal-edge mask (the rows
// below minus the rows above). Integer sources give exact integer
// derivatives (16-bit for 8u, delivered as floats for 16s and 16u).
#pragma once

#include "image/fixed/deriv_impl.h"
#include "image/gradient/gradient.h"
#include "signal/vm/vmcalls.h"

#include <cmath>
#include <new>

namespace {

// The channel measure, in the type and order each source type's rule
// gives; a later channel wins only with a strictly greater measure (a NaN
// never wins, and a NaN in channel 0 keeps channel 0).
template <class A>
[[gnu::always_inline]] inline auto ownGradMeasure(A dx, A dy, bool swapped)
{
    if constexpr (std::is_same_v<A, int16_t>)
        return int32_t(dx) * dx + int32_t(dy) * dy;
    else if constexpr (std::is_same_v<A, int32_t>)
        return swapped ? std::fma(float(dy), float(dy), float(dx) * float(dx))
                       : std::fma(float(dx), float(dx), float(dy) * float(dy));
    else
        return swapped ? std::fma(dy, dy, dx * dx) : std::fma(dx, dx, dy * dy);
}

// The rounded square root of a non-negative int32.
inline int32_t ownRoundSqrt(int32_t s)
{
    int64_t t = int64_t(std::sqrt(double(s)));
    while (t * t > s)
        --t;
    while ((t + 1) * (t + 1) <= s)
        ++t;
    return int32_t(s > t * t + t ? t + 1 : t);
}

template <class S, class A, class D>
void ownGradientRun(const GradientCall& g, const DerivMask& mx, const DerivMask& my)
{
    // One block on the stack holds the rings (k rows for each derivative of
    // each channel), the rows of derivatives and, for integer sources, the
    // rows of floats for the angle; the strip is as wide as it allows
    // (whole rows of common one-channel images: strips down a tall image
    // touch more pages than the address cache holds).
    constexpr int64_t kBytes = 64 * 1024;
    constexpr bool kFloatRows = !std::is_same_v<A, float>;
    const int ch = g.channels;
    const int k = mx.k, r = mx.k / 2;
    const int64_t w = g.width, h = g.height;
    const int64_t perColumn = int64_t(2 * ch * (k + 1)) * int64_t(sizeof(A)) + (kFloatRows ? 8 : 0);
    const int64_t kStrip = std::max<int64_t>(16, (kBytes / perColumn) & ~int64_t(15));
    alignas(32) unsigned char block[kBytes];
    A* const work = reinterpret_cast<A*>(block);
    A* ring[6];
    A *rx[3], *ry[3];
    for (int i = 0; i < 2 * ch; ++i)
        ring[i] = work + int64_t(i) * k * kStrip;
    for (int c = 0; c < ch; ++c) {
        rx[c] = work + (int64_t(2 * ch) * k + c) * kStrip;
        ry[c] = work + (int64_t(2 * ch) * k + ch + c) * kStrip;
    }
    float* const fx = kFloatRows ? reinterpret_cast<float*>(work + int64_t(2 * ch) * (k + 1) * kStrip) : nullptr;
    float* const fy = kFloatRows ? fx + kStrip : nullptr;
    const S* values = static_cast<const S*>(g.value);
    DerivRing<S, A, D>* rings[6];
    alignas(DerivRing<S, A, D>) unsigned char store[6][sizeof(DerivRing<S, A, D>)];
    for (int c = 0; c < ch; ++c) {
        const DerivCall<S, D> call{static_cast<const S*>(g.src), g.srcStep, nullptr, 0, w, h, g.word,
                                   values[c], nullptr, ch, c};
        rings[2 * c] = new (store[2 * c]) DerivRing<S, A, D>(call, mx);
        rings[2 * c + 1] = new (store[2 * c + 1]) DerivRing<S, A, D>(call, my);
    }
    const auto out = [](void* base, int64_t step, int64_t y) {
        return reinterpret_cast<uint8_t*>(base) + y * step;
    };
    // One channel whose derivatives are the outputs' type: straight into
    // the wanted outputs.
    constexpr bool kSame = std::is_same_v<A, D>;
    for (int64_t x0 = 0; x0 < w; x0 += kStrip) {
        const int64_t x1 = std::min(w, x0 + kStrip), n = x1 - x0;
        for (int i = 0; i < 2 * ch; ++i)
            rings[i]->begin(x0, x1, ring[i], kStrip);
        for (int64_t e = -r; e < h + r; ++e) {
            for (int i = 0; i < 2 * ch; ++i)
                rings[i]->push(e);
            if (e < r)
                continue;
            const int64_t y = e - r;
            A* dxRow = rx[0];
            A* dyRow = ry[0];
            bool dxDone = false, dyDone = false;
            if constexpr (kSame) {
                if (ch == 1 && g.dx) {
                    dxRow = reinterpret_cast<A*>(out(g.dx, g.dxStep, y)) + x0;
                    dxDone = true;
                }
                if (ch == 1 && g.dy) {
                    dyRow = reinterpret_cast<A*>(out(g.dy, g.dyStep, y)) + x0;
                    dyDone = true;
                }
            }
            if (ch == 1) {
                rings[0]->rowTo(y, 0, n, dxRow);
                rings[1]->rowTo(y, 0, n, dyRow);
            } else {
                for (int c = 0; c < ch; ++c) {
                    rings[2 * c]->rowTo(y, 0, n, rx[c]);
                    rings[2 * c + 1]->rowTo(y, 0, n, ry[c]);
                }
            }
            if (ch == 3)
                for (int64_t i = 0; i < n; ++i) {
                    int best = 0;
                    auto m = ownGradMeasure(rx[0][i], ry[0][i], g.swappedMeasure);
                    for (int c = 1; c < 3; ++c) {
                        const auto mc = ownGradMeasure(rx[c][i], ry[c][i], g.swappedMeasure);
                        if (mc > m) {
                            m = mc;
                            best = c;
                        }
                    }
                    rx[0][i] = rx[best][i];
                    ry[0][i] = ry[best][i];
                }
            const A* dx = dxRow;
            const A* dy = dyRow;
            if (g.dx && !dxDone) {
                D* d = reinterpret_cast<D*>(out(g.dx, g.dxStep, y)) + x0;
                for (int64_t i = 0; i < n; ++i)
                    d[i] = D(dx[i]);
            }
            if (g.dy && !dyDone) {
                D* d = reinterpret_cast<D*>(out(g.dy, g.dyStep, y)) + x0;
                for (int64_t i = 0; i < n; ++i)
                    d[i] = D(dy[i]);
            }
            if (g.mag) {
                D* d = reinterpret_cast<D*>(out(g.mag, g.magStep, y)) + x0;
                if constexpr (std::is_same_v<D, int16_t>) {
                    if (g.norm == 2)
                        for (int64_t i = 0; i < n; ++i)
                            d[i] = int16_t(std::abs(int32_t(dx[i])) + std::abs(int32_t(dy[i])));
                    else
                        for (int64_t i = 0; i < n; ++i)
                            d[i] = int16_t(ownRoundSqrt(int32_t(dx[i]) * dx[i] + int32_t(dy[i]) * dy[i]));
                } else {
                    if (g.norm == 2)
                        for (int64_t i = 0; i < n; ++i)
                            d[i] = std::fabs(float(dx[i])) + std::fabs(float(dy[i]));
                    else
                        for (int64_t i = 0; i < n; ++i) {
                            const float ax = float(dx[i]), ay = float(dy[i]);
                            d[i] = std::sqrt(ax * ax + ay * ay);
                        }
                }
            }
            if (g.angle) {
                // The library's single-precision vector arctangent, over
                // the row's derivatives as floats.
                float* d = reinterpret_cast<float*>(out(g.angle, g.angleStep, y)) + x0;
                if constexpr (std::is_same_v<A, float>) {
                    ownsVmCallAtan2_32f_A21(dy, dx, d, int32_t(n));
                } else {
                    for (int64_t i = 0; i < n; ++i) {
                        fx[i] = float(dx[i]);
                        fy[i] = float(dy[i]);
                    }
                    ownsVmCallAtan2_32f_A21(fy, fx, d, int32_t(n));
                }
            }
        }
    }
}

} // namespace
