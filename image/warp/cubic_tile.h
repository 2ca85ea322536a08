// Body of the affine cubic process function; included only by the units
// that instantiate it (cubic_tile_*.cpp).
//
// Every pixel is computed one fixed way, whatever the tile, the step width
// or the part of the row it lies in, so tiles of one destination agree with
// one call over the whole of it:
// - source point X = fma(c0, x, fma(c1, y, c2)), Y = fma(c3, x, fma(c4, y, c5));
// - base index k = floor, fraction t = X - k rounded to the working type F
//   (float for the integer types and 32f, double for 64f); inside the inner
//   spans k is clamped to the interior range, where t may reach 1;
// - tap weights w_j = ((K3_j t^3 + K2_j t^2) + K1_j t) + K0_j with t^2 = t t,
//   t^3 = t^2 t, from the coefficient block of B and C;
// - per channel, rows first: H_r = (wx0 p0 + wx1 p1) + (wx2 p2 + wx3 p3),
//   then (wy0 H0 + wy1 H1) + (wy2 H2 + wy3 H3), all in F;
// - integers rounded in the current mode and saturated.
// 8u and the 16-bit types differ (kFused): weights w_j = fma(K3_j, t^3,
// fma(K2_j, t^2, fma(K1_j, t, K0_j))) with t^3 = t t^2; the column sums come
// first (warpCubicBlend8, warpCubicBlend16); the clamped edge takes its base
// index from X - 0.5 rounded in the current mode (halfEdge); a NaN or
// out-of-range sum converts to -2^31 and saturates. With a row step beyond
// 32 bits they take their own wide forms, pixelWide.
#pragma once

#include "image/move/fill.h"
#include "image/warp/cubic.h"
#include "image/warp/engine.h"
#include "image/warp/nearest.h"
#include "image/warp/nearest_tile.h"
#include "image/warp/smooth.h"
#include "signal/fp/fpcontrol.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

// The coefficient block of the cubic of B and C: k[power][tap], powers 3, 2,
// 1, 0, taps at offsets -1, 0, +1, +2; formed in double, rounded once.
template <class F>
struct WarpCubicCoeffs {
    F k[4][4];

    WarpCubicCoeffs(double B, double C)
    {
        const double k00 = B * (1.0 / 6.0), k01 = std::fma(B, -1.0 / 3.0, 1.0);
        const double m = B * 0.5 + C;
        const double k20 = 2.0 * C + B * 0.5, k21 = std::fma(B, 2.0, C - 3.0);
        const double n = std::fma(B, 2.5, -3.0) + 2.0 * C;
        const double k30 = std::fma(B, -1.0 / 6.0, -C), k31 = std::fma(B, -1.5, 2.0 - C);
        const F r30 = F(k30), r31 = F(k31), rn = F(n), rc = F(C), rm = F(m), r00 = F(k00);
        const F tab[4][4] = {{r30, r31, -r31, -r30}, {F(k20), F(k21), -rn, -rc}, {-rm, 0, rm, 0}, {r00, F(k01), r00, 0}};
        std::memcpy(k, tab, sizeof k);
    }

    void weights(F t, F* w) const
    {
        const F t2 = t * t, t3 = t2 * t;
        for (int j = 0; j < 4; ++j)
            w[j] = ((k[0][j] * t3 + k[1][j] * t2) + k[2][j] * t) + k[3][j];
    }

    // The 8u form: one fused chain per tap.
    void weightsFused(F t, F* w) const
    {
        const F t2 = t * t, t3 = t * t2;
        for (int j = 0; j < 4; ++j)
            w[j] = std::fma(k[0][j], t3, std::fma(k[1][j], t2, std::fma(k[2][j], t, k[3][j])));
    }
};

// The 8u blend of one channel's 4 x 4 block p[row][column]: columns first,
// then the horizontal weights.
// - one channel: s_j = fma(wy0, p0j, wy1 p1j) + fma(wy2, p2j, wy3 p3j),
//   value (wx0 s0 + wx1 s1) + (wx2 s2 + wx3 s3);
// - three channels: s_j = fma(wy3, p3j, fma(wy2, p2j, fma(wy1, p1j, wy0 p0j))),
//   value as for one channel;
// - four channels: s_j as for three, value fma(wx0, s0, wx1 s1) + fma(wx2, s2, wx3 s3).
template <int C>
inline float warpCubicBlend8(const float (&p)[4][4], const float* wx, const float* wy)
{
    using std::fma;
    float s[4];
    for (int j = 0; j < 4; ++j) {
        if constexpr (C == 1)
            s[j] = fma(wy[0], p[0][j], wy[1] * p[1][j]) + fma(wy[2], p[2][j], wy[3] * p[3][j]);
        else
            s[j] = fma(wy[3], p[3][j], fma(wy[2], p[2][j], fma(wy[1], p[1][j], wy[0] * p[0][j])));
    }
    if constexpr (C == 4)
        return fma(wx[0], s[0], wx[1] * s[1]) + fma(wx[2], s[2], wx[3] * s[3]);
    else
        return (wx[0] * s[0] + wx[1] * s[1]) + (wx[2] * s[2] + wx[3] * s[3]);
}

// Which column sums and horizontal step a 16-bit pixel takes: an interior
// pixel, an edge pixel with clamped taps (replicate and kind 7), an edge
// pixel of the constant border.
enum class WarpCubic16Path { Inner, Edge, ConstEdge };

// The 16-bit blends of one channel's 4 x 4 block p[row][column]. With
// V3(j) = fma(wy3, p3j, fma(wy2, p2j, fma(wy0, p0j, wy1 p1j))) and R(s) =
// (wx0 s0 + wx1 s1) + (wx2 s2 + wx3 s3), products rounded:
// - interior: as warpCubicBlend8 (every pixel as a pixel of a pair, also
//   the last of an odd run, so that a pixel's value never depends on where
//   a tile cuts its row);
// - edges: one channel s_j = fma(wy1, p1j, wy0 p0j) + fma(wy3, p3j, wy2 p2j),
//   value R(s); three channels R(V3); four channels V3 with
//   fma(wx0, s0, wx1 s1) + fma(wx2, s2, wx3 s3), the constant border's
//   fma(wx1, s1, wx0 s0) + fma(wx3, s3, wx2 s2).
// One- and three-channel 16s pixels take one form on every path: three
// channels as warpCubicBlend8, one channel s_j = (wy0 p0j + wy1 p1j) +
// (wy2 p2j + wy3 p3j), value R(s).
template <class T, int C>
inline float warpCubicBlend16(const float (&p)[4][4], const float* wx, const float* wy, WarpCubic16Path path)
{
    using std::fma;
    if constexpr (std::is_same_v<T, int16_t> && C == 1) {
        float s[4];
        for (int j = 0; j < 4; ++j)
            s[j] = (wy[0] * p[0][j] + wy[1] * p[1][j]) + (wy[2] * p[2][j] + wy[3] * p[3][j]);
        return (wx[0] * s[0] + wx[1] * s[1]) + (wx[2] * s[2] + wx[3] * s[3]);
    }
    if ((std::is_same_v<T, int16_t> && C < 4) || path == WarpCubic16Path::Inner)
        return warpCubicBlend8<C>(p, wx, wy);
    float s[4];
    for (int j = 0; j < 4; ++j) {
        if constexpr (C == 1)
            s[j] = fma(wy[1], p[1][j], wy[0] * p[0][j]) + fma(wy[3], p[3][j], wy[2] * p[2][j]);
        else
            s[j] = fma(wy[3], p[3][j], fma(wy[2], p[2][j], fma(wy[0], p[0][j], wy[1] * p[1][j])));
    }
    if constexpr (C == 4) {
        if (path == WarpCubic16Path::ConstEdge)
            return fma(wx[1], s[1], wx[0] * s[0]) + fma(wx[3], s[3], wx[2] * s[2]);
        return fma(wx[0], s[0], wx[1] * s[1]) + fma(wx[2], s[2], wx[3] * s[3]);
    }
    return (wx[0] * s[0] + wx[1] * s[1]) + (wx[2] * s[2] + wx[3] * s[3]);
}

// An 8u result: converted in the current rounding mode; NaN or a value
// beyond the int32 range converts to -2^31 and so stores 0.
inline uint8_t warpCubicStore8(float v)
{
    const float r = std::nearbyint(v);
    if (!(r >= -2147483648.0f && r < 2147483648.0f))
        return 0;
    return r < 0 ? 0 : r > 255 ? 255 : uint8_t(r);
}

enum class WarpCubicTap { Interior, Clamp, Const };

template <class T, int C>
struct WarpCubicKernel {
    using F = std::conditional_t<std::is_same_v<T, double>, double, float>;
    static constexpr bool k8 = std::is_same_v<T, uint8_t>;
    static constexpr bool k16 = std::is_same_v<T, uint16_t> || std::is_same_v<T, int16_t>;
    // 8u and 16-bit: fused weights, column sums first, see warpCubicBlend8
    // and warpCubicBlend16.
    static constexpr bool kFused = k8 || k16;

    const char* src;
    int64_t srcStep;
    // Interior clamp of the base index (all 16 taps readable).
    int32_t ixLo, ixHi, iyLo, iyHi;
    // Tap bounds of the clamped and constant parts.
    int32_t xLow, xHigh, yLow, yHigh;
    const T* border;
    double c0, c1, c2, c3, c4, c5;
    WarpCubicCoeffs<F> w;
    // 8u and 16-bit with a source or destination step beyond 32 bits: the
    // wide form (pixelWide), one pixel at a time.
    bool wide = false;
    // The clamped edge's base index is X - 0.5 rounded (else the floor).
    bool halfEdge = false;
    float kw[10] = {};
    // 16-bit wide coefficients: K0_0, K0_1, m, K2_0, K2_1, K2_2, c, K3_0, K3_1.
    float kv[9] = {};

    static T store(F v)
    {
        if constexpr (k16) {
            // Converted in the current mode; NaN or beyond the int32 range
            // gives -2^31, which saturates to the type's minimum.
            const float r = std::nearbyint(v);
            if (!(r >= -2147483648.0f && r < 2147483648.0f))
                return std::numeric_limits<T>::min();
            return r < float(std::numeric_limits<T>::min()) ? std::numeric_limits<T>::min()
                 : r > float(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max()
                                                            : T(r);
        } else if constexpr (std::is_integral_v<T>) {
            const F r = std::nearbyint(v);
            if (!(r > F(std::numeric_limits<T>::min())))
                return std::numeric_limits<T>::min();
            if (r >= F(std::numeric_limits<T>::max()))
                return std::numeric_limits<T>::max();
            return T(r);
        } else {
            return T(v);
        }
    }

    const T* at(int64_t row, int64_t col) const
    {
        return reinterpret_cast<const T*>(src + row * srcStep) + col * C;
    }

    // Base index and fraction of one axis. Interior: clamped to [lo, hi].
    // Otherwise the index is bounded to [lo - 4, hi + 4], which selects the
    // same taps as the true one, and the fraction kept from the true one.
    template <WarpCubicTap K>
    static void axis(double v, int32_t lo, int32_t hi, int32_t& i, F& t, bool half = false)
    {
        double k = std::floor(v);
        if constexpr (K == WarpCubicTap::Interior) {
            if (!(k >= lo))
                k = lo;
            if (k > hi)
                k = hi;
            t = F(v - k);
        } else {
            // The clamped edge of 8u and most 16-bit kernels takes v - 0.5
            // rounded in the current mode: an odd whole position k gives
            // k - 1 with fraction 1.
            if constexpr (K == WarpCubicTap::Clamp && kFused)
                if (half)
                    k = std::nearbyint(v - 0.5);
            t = F(v - k);
            if (!(t >= 0)) // NaN or an infinite point
                t = 0;
            if (!(k >= double(lo) - 4))
                k = double(lo) - 4;
            if (k > double(hi) + 4)
                k = double(hi) + 4;
        }
        i = int32_t(k);
    }

    // The integer part of the wide form: P rounded in the current mode when
    // that is exact, else P - 0.5 rounded (the floor, short of the range).
    static int32_t wideInt(double v)
    {
        auto toInt = [](double a) {
            const double r = std::nearbyint(a);
            return (r >= -2147483648.0 && r < 2147483648.0) ? int32_t(r) : std::numeric_limits<int32_t>::min();
        };
        const int32_t j = toInt(v);
        return v - double(j) == 0 ? j : toInt(v - 0.5);
    }

    // Weights of the wide form: the powers of t flushed when tiny, then
    // the polynomials in k1..k9.
    void wideWeights(float t, float* o) const
    {
        const float f = std::fabs(t) > 1e-16f ? t : 0.0f;
        const float sq = f * f, af = std::fabs(f);
        const float t2 = af > 1e-8f ? sq : 0.0f, t3 = af > 4.6416e-6f ? sq * f : 0.0f;
        o[0] = ((kw[1] - f * kw[2]) + t2 * kw[3]) + t3 * kw[4];
        o[1] = (kw[5] + t2 * kw[6]) + t3 * kw[7];
        o[2] = (f * kw[2] + kw[1]) - (t2 * kw[8] + t3 * kw[7]);
        o[3] = t3 * -kw[4] - t2 * kw[9];
    }

    // The 16-bit wide weights: powers flushed as for 8u; the column and the
    // row weights associate differently (a dot is a rounded product).
    void wideWeights16(float t, float* o, bool rows) const
    {
        const float f = std::fabs(t) > 1e-16f ? t : 0.0f;
        const float sq = f * f, af = std::fabs(f);
        const float f2 = af > 1e-8f ? sq : 0.0f, f3 = af > 4.6416e-6f ? f * sq : 0.0f;
        const float k00 = kv[0], k01 = kv[1], m = kv[2], k20 = kv[3], k21 = kv[4], k22 = kv[5], c = kv[6];
        const float k30 = kv[7], k31 = kv[8], k33 = -kv[7];
        using std::fma;
        if (!rows) {
            o[0] = fma(k20, f2, k00 - f * m) + f3 * k30;
            o[1] = fma(k21, f2, k01) + f3 * k31;
            o[2] = (f * m + k00) + fma(k22, f2, -(f3 * k31));
            o[3] = fma(k33, f3, -(f2 * c));
        } else {
            o[0] = f3 * k30 + (f2 * k20 + (k00 - f * m));
            o[1] = f3 * k31 + (f2 * k21 + k01);
            o[2] = (f * m + k00) - (f3 * k31 - f2 * k22);
            o[3] = f3 * k33 - f2 * c;
        }
    }

    // One 16-bit pixel of the wide form: rows first, H_r a fused chain
    // (rows 0 and +1 start from column 0), then (H0 wy0 + H3 wy3) +
    // (H1 wy1 + H2 wy2); the sum widened to double, converted in the
    // current mode (beyond int32: -2^31) and saturated.
    template <WarpCubicTap K>
    void pixelWide16(double X, double Y, T* d) const
    {
        int64_t nx = wideInt(X), ny = wideInt(Y);
        if constexpr (K == WarpCubicTap::Interior) {
            nx = std::min<int64_t>(std::max<int64_t>(nx, ixLo), ixHi);
            ny = std::min<int64_t>(std::max<int64_t>(ny, iyLo), iyHi);
        }
        float wx[4], wy[4];
        wideWeights16(float(X - double(nx)), wx, false);
        wideWeights16(float(Y - double(ny)), wy, true);
        for (int ch = 0; ch < C; ++ch) {
            float h[4];
            for (int r = 0; r < 4; ++r) {
                const int64_t sy = ny - 1 + r;
                float p[4];
                for (int q = 0; q < 4; ++q) {
                    const int64_t sx = nx - 1 + q;
                    if constexpr (K == WarpCubicTap::Interior) {
                        p[q] = float(at(sy, sx)[ch]);
                    } else if constexpr (K == WarpCubicTap::Clamp) {
                        p[q] = float(at(std::clamp<int64_t>(sy, yLow, yHigh), std::clamp<int64_t>(sx, xLow, xHigh))[ch]);
                    } else {
                        const bool in = sx >= xLow && sx <= xHigh && sy >= yLow && sy <= yHigh;
                        p[q] = float(in ? at(sy, sx)[ch] : border[ch]);
                    }
                }
                const float in = r == 1 || r == 2 ? std::fma(wx[0], p[0], wx[1] * p[1]) : std::fma(wx[1], p[1], wx[0] * p[0]);
                h[r] = std::fma(p[3], wx[3], std::fma(p[2], wx[2], in));
            }
            const float v = (h[0] * wy[0] + h[3] * wy[3]) + (h[1] * wy[1] + h[2] * wy[2]);
            const double q = std::nearbyint(double(v));
            constexpr double lo = double(std::numeric_limits<T>::min()), hi = double(std::numeric_limits<T>::max());
            d[ch] = !(q >= -2147483648.0 && q < 2147483648.0) ? std::numeric_limits<T>::min() : q < lo ? T(lo) : q > hi ? T(hi) : T(q);
        }
    }

    template <WarpCubicTap K>
    void pixelWide(double X, double Y, T* d) const
    {
        int64_t nx = wideInt(X), ny = wideInt(Y);
        if constexpr (K == WarpCubicTap::Interior) {
            nx = std::min<int64_t>(std::max<int64_t>(nx, ixLo), ixHi);
            ny = std::min<int64_t>(std::max<int64_t>(ny, iyLo), iyHi);
        }
        float wx[4], wy[4];
        wideWeights(float(X - double(nx)), wx);
        wideWeights(float(Y - double(ny)), wy);
        for (int ch = 0; ch < C; ++ch) {
            float h[4];
            for (int r = 0; r < 4; ++r) {
                const int64_t sy = ny - 1 + r;
                float p[4];
                for (int q = 0; q < 4; ++q) {
                    const int64_t sx = nx - 1 + q;
                    if constexpr (K == WarpCubicTap::Interior) {
                        p[q] = float(at(sy, sx)[ch]);
                    } else if constexpr (K == WarpCubicTap::Clamp) {
                        p[q] = float(at(std::clamp<int64_t>(sy, yLow, yHigh), std::clamp<int64_t>(sx, xLow, xHigh))[ch]);
                    } else {
                        const bool in = sx >= xLow && sx <= xHigh && sy >= yLow && sy <= yHigh;
                        p[q] = float(in ? at(sy, sx)[ch] : border[ch]);
                    }
                }
                // One channel, interior: rows 0 and +1 start from column 0.
                const bool from0 = C == 1 && K == WarpCubicTap::Interior && (r == 1 || r == 2);
                const float in = from0 ? std::fma(wx[0], p[0], wx[1] * p[1]) : std::fma(wx[1], p[1], wx[0] * p[0]);
                h[r] = std::fma(wx[3], p[3], std::fma(wx[2], p[2], in));
            }
            float v;
            if constexpr (C == 1 && K == WarpCubicTap::Interior)
                v = (wy[0] * h[0] + wy[3] * h[3]) + (wy[1] * h[1] + wy[2] * h[2]);
            else if constexpr (C == 1)
                v = std::fma(wy[3], h[3], std::fma(wy[2], h[2], std::fma(wy[1], h[1], wy[0] * h[0])));
            else
                v = std::fma(wy[3], h[3], std::fma(wy[2], h[2], std::fma(wy[0], h[0], wy[1] * h[1])));
            const double r = std::nearbyint(double(v));
            d[ch] = !(r >= -2147483648.0 && r < 2147483648.0) ? 0 : r < 0 ? 0 : r > 255 ? 255 : uint8_t(r);
        }
    }

    template <WarpCubicTap K>
    void pixel(int64_t x, double by, double bx, T* d) const
    {
        if constexpr (k8)
            if (wide) {
                pixelWide<K>(std::fma(c0, double(x), bx), std::fma(c3, double(x), by), d);
                return;
            }
        if constexpr (k16)
            if (wide) {
                pixelWide16<K>(std::fma(c0, double(x), bx), std::fma(c3, double(x), by), d);
                return;
            }
        const double X = std::fma(c0, double(x), bx), Y = std::fma(c3, double(x), by);
        int32_t ix, iy;
        F tx, ty;
        if constexpr (K == WarpCubicTap::Interior) {
            axis<K>(X, ixLo, ixHi, ix, tx);
            axis<K>(Y, iyLo, iyHi, iy, ty);
        } else {
            axis<K>(X, xLow, xHigh, ix, tx, halfEdge);
            axis<K>(Y, yLow, yHigh, iy, ty, halfEdge);
        }
        F wx[4], wy[4];
        if constexpr (kFused) {
            w.weightsFused(tx, wx);
            w.weightsFused(ty, wy);
#if defined(__AVX2__)
            if constexpr (k8 && K == WarpCubicTap::Interior && C >= 3) {
                interior34(at(int64_t(iy) - 1, int64_t(ix) - 1), wx, wy, d);
                return;
            }
#endif
        } else {
            w.weights(tx, wx);
            w.weights(ty, wy);
        }
        const T* p[4][4];
        for (int r = 0; r < 4; ++r) {
            const int64_t sy = int64_t(iy) - 1 + r;
            for (int q = 0; q < 4; ++q) {
                const int64_t sx = int64_t(ix) - 1 + q;
                if constexpr (K == WarpCubicTap::Interior) {
                    p[r][q] = at(sy, sx);
                } else if constexpr (K == WarpCubicTap::Clamp) {
                    p[r][q] = at(std::clamp<int64_t>(sy, yLow, yHigh), std::clamp<int64_t>(sx, xLow, xHigh));
                } else {
                    const bool in = sx >= xLow && sx <= xHigh && sy >= yLow && sy <= yHigh;
                    p[r][q] = in ? at(sy, sx) : border;
                }
            }
        }
        for (int ch = 0; ch < C; ++ch) {
            if constexpr (kFused) {
                float v[4][4];
                for (int r = 0; r < 4; ++r)
                    for (int q = 0; q < 4; ++q)
                        v[r][q] = float(p[r][q][ch]);
                if constexpr (k8) {
                    d[ch] = warpCubicStore8(warpCubicBlend8<C>(v, wx, wy));
                } else {
                    const WarpCubic16Path path = K == WarpCubicTap::Interior ? WarpCubic16Path::Inner
                                               : K == WarpCubicTap::Clamp  ? WarpCubic16Path::Edge
                                                                           : WarpCubic16Path::ConstEdge;
                    d[ch] = store(warpCubicBlend16<T, C>(v, wx, wy, path));
                }
            } else {
                F h[4];
                for (int r = 0; r < 4; ++r)
                    h[r] = (wx[0] * F(p[r][0][ch]) + wx[1] * F(p[r][1][ch])) +
                           (wx[2] * F(p[r][2][ch]) + wx[3] * F(p[r][3][ch]));
                d[ch] = store((wy[0] * h[0] + wy[1] * h[1]) + (wy[2] * h[2] + wy[3] * h[3]));
            }
        }
    }

#if defined(__AVX2__)
    // One 8u three- or four-channel interior pixel from its block at `p`
    // (column -1 of row -1), with the lane arithmetic of warpCubicBlend8:
    // lanes 4j + ch hold column j, channel ch. Reads exactly 4 C bytes a row.
    void interior34(const T* p, const float* wx, const float* wy, T* d) const
    {
        __m256 lo = _mm256_setzero_ps(), hi = lo;
        for (int r = 0; r < 4; ++r) {
            const uint8_t* q = reinterpret_cast<const uint8_t*>(reinterpret_cast<const char*>(p) + r * srcStep);
            __m128i b;
            if constexpr (C == 4) {
                b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
            } else {
                int32_t tail;
                std::memcpy(&tail, q + 8, 4);
                b = _mm_insert_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q)), tail, 2);
                b = _mm_shuffle_epi8(b, _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1));
            }
            const __m256 a = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(b));
            const __m256 c = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_srli_si128(b, 8)));
            const __m256 w = _mm256_set1_ps(wy[r]);
            // s_j = fma(wy3, p3, fma(wy2, p2, fma(wy1, p1, wy0 p0)))
            lo = r == 0 ? _mm256_mul_ps(w, a) : _mm256_fmadd_ps(w, a, lo);
            hi = r == 0 ? _mm256_mul_ps(w, c) : _mm256_fmadd_ps(w, c, hi);
        }
        const __m128 s0 = _mm256_castps256_ps128(lo), s1 = _mm256_extractf128_ps(lo, 1);
        const __m128 s2 = _mm256_castps256_ps128(hi), s3 = _mm256_extractf128_ps(hi, 1);
        const __m128 w0 = _mm_set1_ps(wx[0]), w1 = _mm_set1_ps(wx[1]), w2 = _mm_set1_ps(wx[2]), w3 = _mm_set1_ps(wx[3]);
        __m128 v;
        if constexpr (C == 4)
            v = _mm_add_ps(_mm_fmadd_ps(w0, s0, _mm_mul_ps(w1, s1)), _mm_fmadd_ps(w2, s2, _mm_mul_ps(w3, s3)));
        else
            v = _mm_add_ps(_mm_add_ps(_mm_mul_ps(w0, s0), _mm_mul_ps(w1, s1)),
                           _mm_add_ps(_mm_mul_ps(w2, s2), _mm_mul_ps(w3, s3)));
        // NaN or beyond the range converts to -2^31, which the packs store as 0.
        const __m128i i16 = _mm_packus_epi32(_mm_cvtps_epi32(v), _mm_setzero_si128());
        const int32_t px = _mm_cvtsi128_si32(_mm_packus_epi16(i16, i16));
        std::memcpy(d, &px, C);
    }
#endif

    template <WarpCubicTap K>
    void run(T* row, int64_t s, int64_t e, double bx, double by) const
    {
#if defined(__AVX2__)
        if constexpr (K == WarpCubicTap::Interior && std::is_same_v<T, uint8_t> && C == 1)
            if (!wide)
                s = interior8(row, s, e, bx, by);
        if constexpr (K == WarpCubicTap::Interior && std::is_same_v<T, uint8_t> && C >= 3)
            if (!wide)
                s = interior8C(row, s, e, bx, by);
        if constexpr (K != WarpCubicTap::Interior && std::is_same_v<T, uint8_t>)
            if (!wide && xHigh - xLow >= 3)
                s = edge8<K>(row, s, e, bx, by);
#endif
        for (int64_t x = s; x <= e; ++x)
            pixel<K>(x, by, bx, row + x * C);
    }

#if defined(__AVX2__)
    // `weightsFused` on eight fractions.
    void weights8(__m256 t, __m256* o) const
    {
        const __m256 t2 = _mm256_mul_ps(t, t), t3 = _mm256_mul_ps(t, t2);
        for (int j = 0; j < 4; ++j)
            o[j] = _mm256_fmadd_ps(_mm256_set1_ps(w.k[0][j]), t3,
                                   _mm256_fmadd_ps(_mm256_set1_ps(w.k[1][j]), t2,
                                                   _mm256_fmadd_ps(_mm256_set1_ps(w.k[2][j]), t, _mm256_set1_ps(w.k[3][j]))));
    }

    // The interior rule of `pixel` for columns s .. s + 7: the floor clamped
    // to the interior range, the fractions against it, and the column (times
    // `colScale`) and row indices, four lanes a half.
    void interiorAxes8(int64_t s, double bx, double by, int32_t colScale, __m256& tx, __m256& ty, __m128i (&ix)[2],
                       __m128i (&iy)[2]) const
    {
        __m128 fx[2], fy[2];
        for (int h = 0; h < 2; ++h) {
            const __m256d xs = _mm256_add_pd(_mm256_set1_pd(double(s + 4 * h)), _mm256_set_pd(3, 2, 1, 0));
            const __m256d X = _mm256_fmadd_pd(_mm256_set1_pd(c0), xs, _mm256_set1_pd(bx));
            const __m256d Y = _mm256_fmadd_pd(_mm256_set1_pd(c3), xs, _mm256_set1_pd(by));
            const __m256d kx = _mm256_min_pd(_mm256_max_pd(_mm256_floor_pd(X), _mm256_set1_pd(ixLo)), _mm256_set1_pd(ixHi));
            const __m256d ky = _mm256_min_pd(_mm256_max_pd(_mm256_floor_pd(Y), _mm256_set1_pd(iyLo)), _mm256_set1_pd(iyHi));
            fx[h] = _mm256_cvtpd_ps(_mm256_sub_pd(X, kx));
            fy[h] = _mm256_cvtpd_ps(_mm256_sub_pd(Y, ky));
            ix[h] = _mm_mullo_epi32(_mm256_cvttpd_epi32(kx), _mm_set1_epi32(colScale));
            iy[h] = _mm256_cvttpd_epi32(ky);
        }
        tx = _mm256_set_m128(fx[1], fx[0]);
        ty = _mm256_set_m128(fy[1], fy[0]);
    }

    // Eight one-channel 8u interior pixels a step, with the operations of
    // `pixel` in the same order (so the same bits); the four taps of a
    // source row come in one 32-bit load. Returns the first column left.
    int64_t interior8(T* row, int64_t s, int64_t e, double bx, double by) const
    {
        const __m256i step = _mm256_set1_epi64x(srcStep);
        const __m256i mask = _mm256_set1_epi32(0xFF);
        const char* base = src - 1; // tap -1 of each row
        for (; s + 8 <= e + 1; s += 8) {
            __m256 tx, ty, wx[4], wy[4];
            __m128i ixs[2], iys[2];
            interiorAxes8(s, bx, by, 1, tx, ty, ixs, iys);
            weights8(tx, wx);
            weights8(ty, wy);
        __m256 p[4][4];
            for (int r = 0; r < 4; ++r) {
                __m128i words[2];
                for (int h = 0; h < 2; ++h) {
                    const __m256i rowIdx = _mm256_cvtepi32_epi64(_mm_add_epi32(iys[h], _mm_set1_epi32(r - 1)));
                    const __m256i off = _mm256_add_epi64(_mm256_mul_epi32(rowIdx, step), _mm256_cvtepi32_epi64(ixs[h]));
                    words[h] = _mm256_i64gather_epi32(reinterpret_cast<const int*>(base), off, 1);
                }
                const __m256i d = _mm256_set_m128i(words[1], words[0]);
                for (int q = 0; q < 4; ++q)
                    p[r][q] = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(d, 8 * q), mask));
            }
            __m256 cs[4];
            for (int q = 0; q < 4; ++q)
                cs[q] = _mm256_add_ps(_mm256_fmadd_ps(wy[0], p[0][q], _mm256_mul_ps(wy[1], p[1][q])),
                                      _mm256_fmadd_ps(wy[2], p[2][q], _mm256_mul_ps(wy[3], p[3][q])));
            const __m256 v = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(wx[0], cs[0]), _mm256_mul_ps(wx[1], cs[1])),
                                           _mm256_add_ps(_mm256_mul_ps(wx[2], cs[2]), _mm256_mul_ps(wx[3], cs[3])));
            __m256i iv[1] = {_mm256_cvtps_epi32(v)};
            storeBytes8(iv, reinterpret_cast<uint8_t*>(row + s));
        }
        return s;
    }
#endif

#if defined(__AVX2__)
    // Eight three- or four-channel 8u interior pixels a step, one pixel a
    // lane, with the operations of `pixel` and interior34 in the same order
    // (so the same bits). Each pixel's 4 C bytes of a source row come as C
    // gathered 32-bit words, exactly the bytes interior34 reads. Returns the
    // first column left.
    int64_t interior8C(T* row, int64_t s, int64_t e, double bx, double by) const
    {
        const __m256i step = _mm256_set1_epi64x(srcStep);
        const __m256i mask = _mm256_set1_epi32(0xFF);
        const char* base = src - C; // tap -1 of each row
        for (; s + 8 <= e + 1; s += 8) {
            __m256 tx, ty, wx[4], wy[4];
            __m128i ixs[2], iys[2];
            interiorAxes8(s, bx, by, C, tx, ty, ixs, iys);
            weights8(tx, wx);
            weights8(ty, wy);
            // s[ch][j] = fma(wy3, p3, fma(wy2, p2, fma(wy1, p1, wy0 p0))).
            __m256 sum[C][4];
            for (int r = 0; r < 4; ++r) {
                __m256i words[C];
                for (int q = 0; q < C; ++q) {
                    __m128i half[2];
                    for (int h = 0; h < 2; ++h) {
                        const __m256i rowIdx = _mm256_cvtepi32_epi64(_mm_add_epi32(iys[h], _mm_set1_epi32(r - 1)));
                        const __m256i off = _mm256_add_epi64(_mm256_mul_epi32(rowIdx, step),
                                                             _mm256_cvtepi32_epi64(_mm_add_epi32(ixs[h], _mm_set1_epi32(4 * q))));
                        half[h] = _mm256_i64gather_epi32(reinterpret_cast<const int*>(base), off, 1);
                    }
                    words[q] = _mm256_set_m128i(half[1], half[0]);
                }
                for (int j = 0; j < 4; ++j)
                    for (int ch = 0; ch < C; ++ch) {
                        const int b = j * C + ch;
                        const __m256 v = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(words[b / 4], 8 * (b % 4)), mask));
                        sum[ch][j] = r == 0 ? _mm256_mul_ps(wy[0], v) : _mm256_fmadd_ps(wy[r], v, sum[ch][j]);
                    }
            }
            __m256i iv[4];
            for (int ch = 0; ch < C; ++ch) {
                const __m256* q = sum[ch];
                __m256 v;
                if constexpr (C == 4)
                    v = _mm256_add_ps(_mm256_fmadd_ps(wx[0], q[0], _mm256_mul_ps(wx[1], q[1])),
                                      _mm256_fmadd_ps(wx[2], q[2], _mm256_mul_ps(wx[3], q[3])));
                else
                    v = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(wx[0], q[0]), _mm256_mul_ps(wx[1], q[1])),
                                      _mm256_add_ps(_mm256_mul_ps(wx[2], q[2]), _mm256_mul_ps(wx[3], q[3])));
                // NaN or beyond the range converts to -2^31, which the packs
                // store as 0.
                iv[ch] = _mm256_cvtps_epi32(v);
            }
            storeBytes8(iv, reinterpret_cast<uint8_t*>(row + s * C));
        }
        return s;
    }
#endif

#if defined(__AVX2__)
    // Eight 8u edge pixels a step (clamped taps or the constant border), one
    // a lane, with the operations of `pixel` in the same order (so the same
    // bits). The taps of a source row lie in a window of four readable
    // columns starting at clamp(i - 1, xLow, xHigh - 3), read as C gathered
    // words (so no byte outside the readable columns is touched); each tap
    // takes its bytes from the window by a variable shift. Needs four
    // readable columns. Returns the first column left.
    template <WarpCubicTap K>
    int64_t edge8(T* row, int64_t s, int64_t e, double bx, double by) const
    {
        const __m256d vc0 = _mm256_set1_pd(c0), vc3 = _mm256_set1_pd(c3);
        const __m256d vbx = _mm256_set1_pd(bx), vby = _mm256_set1_pd(by);
        const __m256d half = _mm256_set1_pd(0.5);
        const __m256d kxLo = _mm256_set1_pd(double(xLow) - 4), kxHi = _mm256_set1_pd(double(xHigh) + 4);
        const __m256d kyLo = _mm256_set1_pd(double(yLow) - 4), kyHi = _mm256_set1_pd(double(yHigh) + 4);
        const __m256i xl = _mm256_set1_epi32(xLow), xh = _mm256_set1_epi32(xHigh);
        const __m256i yl = _mm256_set1_epi32(yLow), yh = _mm256_set1_epi32(yHigh);
        const __m256i wHi = _mm256_set1_epi32(xHigh - 3);
        const __m256i step = _mm256_set1_epi64x(srcStep);
        const __m256i mask = _mm256_set1_epi32(0xFF);
        const __m256d lane = _mm256_set_pd(3, 2, 1, 0);
        const bool halfRule = K == WarpCubicTap::Clamp && halfEdge;
        // The base index and fraction of `pixel`'s edge rule, per lane.
        auto axis8 = [&](__m256d v, __m256d lo, __m256d hi, __m128& t, __m128i& i) {
            const __m256d k = halfRule ? _mm256_round_pd(_mm256_sub_pd(v, half), _MM_FROUND_CUR_DIRECTION) : _mm256_floor_pd(v);
            const __m128 f = _mm256_cvtpd_ps(_mm256_sub_pd(v, k));
            t = _mm_and_ps(f, _mm_cmpge_ps(f, _mm_setzero_ps())); // NaN or an infinite point: 0
            i = _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(k, lo), hi));
        };
        float bvf[4] = {};
        for (int ch = 0; ch < C; ++ch)
            bvf[ch] = float(border[ch]);
        for (; s + 8 <= e + 1; s += 8) {
            __m128 tx[2], ty[2];
            __m128i ix2[2], iy2[2];
            for (int h = 0; h < 2; ++h) {
                const __m256d xs = _mm256_add_pd(_mm256_set1_pd(double(s + 4 * h)), lane);
                axis8(_mm256_fmadd_pd(vc0, xs, vbx), kxLo, kxHi, tx[h], ix2[h]);
                axis8(_mm256_fmadd_pd(vc3, xs, vby), kyLo, kyHi, ty[h], iy2[h]);
            }
            __m256 wx[4], wy[4];
            weights8(_mm256_set_m128(tx[1], tx[0]), wx);
            weights8(_mm256_set_m128(ty[1], ty[0]), wy);
            const __m256i ix = _mm256_set_m128i(ix2[1], ix2[0]), iy = _mm256_set_m128i(iy2[1], iy2[0]);
            // The window's first column and each tap's place in it (taps
            // outside the readable columns: clamped, or marked for the
            // border value).
            const __m256i x0 = _mm256_sub_epi32(ix, _mm256_set1_epi32(1));
            const __m256i wstart = _mm256_min_epi32(_mm256_max_epi32(x0, xl), wHi);
            __m256i place[4], colOut[4];
            for (int q = 0; q < 4; ++q) {
                const __m256i col = _mm256_add_epi32(x0, _mm256_set1_epi32(q));
                const __m256i cl = _mm256_min_epi32(_mm256_max_epi32(col, xl), xh);
                place[q] = _mm256_sub_epi32(cl, wstart);
                colOut[q] = _mm256_or_si256(_mm256_cmpgt_epi32(xl, col), _mm256_cmpgt_epi32(col, xh));
            }
            const __m256i wcol = _mm256_mullo_epi32(wstart, _mm256_set1_epi32(C));
            __m256 p[C][4][4]; // [channel][row][column]
            for (int r = 0; r < 4; ++r) {
                const __m256i rowRaw = _mm256_add_epi32(iy, _mm256_set1_epi32(r - 1));
                const __m256i rowCl = _mm256_min_epi32(_mm256_max_epi32(rowRaw, yl), yh);
                const __m256i rowOut = _mm256_or_si256(_mm256_cmpgt_epi32(yl, rowRaw), _mm256_cmpgt_epi32(rowRaw, yh));
                __m256i words[C];
                for (int q = 0; q < C; ++q) {
                    __m128i part[2];
                    for (int h = 0; h < 2; ++h) {
                        const __m128i rr = h ? _mm256_extracti128_si256(rowCl, 1) : _mm256_castsi256_si128(rowCl);
                        const __m128i cc = h ? _mm256_extracti128_si256(wcol, 1) : _mm256_castsi256_si128(wcol);
                        const __m256i off = _mm256_add_epi64(_mm256_mul_epi32(_mm256_cvtepi32_epi64(rr), step),
                                                             _mm256_cvtepi32_epi64(_mm_add_epi32(cc, _mm_set1_epi32(4 * q))));
                        part[h] = _mm256_i64gather_epi32(reinterpret_cast<const int*>(src), off, 1);
                    }
                    words[q] = _mm256_set_m128i(part[1], part[0]);
                }
                for (int q = 0; q < 4; ++q)
                    for (int ch = 0; ch < C; ++ch) {
                        // Byte place * C + ch of the window.
                        const __m256i b = _mm256_add_epi32(_mm256_mullo_epi32(place[q], _mm256_set1_epi32(C)), _mm256_set1_epi32(ch));
                        __m256i word = words[0];
                        if constexpr (C > 1) {
                            const __m256i wi = _mm256_srli_epi32(b, 2);
                            word = _mm256_blendv_epi8(word, words[1], _mm256_cmpeq_epi32(wi, _mm256_set1_epi32(1)));
                            word = _mm256_blendv_epi8(word, words[2], _mm256_cmpeq_epi32(wi, _mm256_set1_epi32(2)));
                            if constexpr (C == 4)
                                word = _mm256_blendv_epi8(word, words[3], _mm256_cmpeq_epi32(wi, _mm256_set1_epi32(3)));
                        }
                        const __m256i shift = _mm256_slli_epi32(_mm256_and_si256(b, _mm256_set1_epi32(3)), 3);
                        __m256 v = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srlv_epi32(word, shift), mask));
                        if constexpr (K == WarpCubicTap::Const)
                            v = _mm256_blendv_ps(v, _mm256_set1_ps(bvf[ch]), _mm256_castsi256_ps(_mm256_or_si256(rowOut, colOut[q])));
                        p[ch][r][q] = v;
                    }
            }
            __m256i iv[4];
            for (int ch = 0; ch < C; ++ch) {
                __m256 cs[4];
                for (int q = 0; q < 4; ++q) {
                    const auto& pc = p[ch];
                    if constexpr (C == 1)
                        cs[q] = _mm256_add_ps(_mm256_fmadd_ps(wy[0], pc[0][q], _mm256_mul_ps(wy[1], pc[1][q])),
                                              _mm256_fmadd_ps(wy[2], pc[2][q], _mm256_mul_ps(wy[3], pc[3][q])));
                    else
                        cs[q] = _mm256_fmadd_ps(wy[3], pc[3][q], _mm256_fmadd_ps(wy[2], pc[2][q],
                                                _mm256_fmadd_ps(wy[1], pc[1][q], _mm256_mul_ps(wy[0], pc[0][q]))));
                }
                __m256 v;
                if constexpr (C == 4)
                    v = _mm256_add_ps(_mm256_fmadd_ps(wx[0], cs[0], _mm256_mul_ps(wx[1], cs[1])),
                                      _mm256_fmadd_ps(wx[2], cs[2], _mm256_mul_ps(wx[3], cs[3])));
                else
                    v = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(wx[0], cs[0]), _mm256_mul_ps(wx[1], cs[1])),
                                      _mm256_add_ps(_mm256_mul_ps(wx[2], cs[2]), _mm256_mul_ps(wx[3], cs[3])));
                iv[ch] = _mm256_cvtps_epi32(v);
            }
            storeBytes8(iv, reinterpret_cast<uint8_t*>(row + s * C));
        }
        return s;
    }

    // Eight pixels' converted channel values to bytes: NaN or beyond the
    // range came out of the conversion as -2^31, which the packs store as 0;
    // exactly 8 C bytes are written.
    static void storeBytes8(__m256i* iv, uint8_t* d)
    {
        if constexpr (C == 1) {
            const __m128i w16 = _mm_packus_epi32(_mm256_castsi256_si128(iv[0]), _mm256_extracti128_si256(iv[0], 1));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(w16, w16));
        } else {
            if constexpr (C == 3)
                iv[3] = _mm256_setzero_si256();
            const __m256i b = _mm256_packus_epi16(_mm256_packs_epi32(iv[0], iv[1]), _mm256_packs_epi32(iv[2], iv[3]));
            if constexpr (C == 4) {
                const __m256i order = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15,
                                                       0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_shuffle_epi8(b, order));
            } else {
                const __m256i order = _mm256_setr_epi8(0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11, -1, -1, -1, -1,
                                                       0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11, -1, -1, -1, -1);
                ownWarpStore24(d, _mm256_shuffle_epi8(b, order));
            }
        }
    }
#endif

    // Edge part es..ee of a row with its inner part is..ie (empty when
    // ie < is) computed directly.
    template <WarpCubicTap K>
    void row3(T* row, int64_t es, int64_t ee, int64_t is, int64_t ie, double bx, double by) const
    {
        if (ie < is) {
            run<K>(row, es, ee, bx, by);
            return;
        }
        run<K>(row, es, is - 1, bx, by);
        run<WarpCubicTap::Interior>(row, is, ie, bx, by);
        run<K>(row, ie + 1, ee, bx, by);
    }

    // Rows rowFirst..rowLast (spans `rowSpans` unless every column is
    // written) with their inner parts from rows cf..cl of `cspans`.
    // `edge` names how the pixels outside the inner spans are sampled.
    StatusCode rows(char* dstRow, int64_t dstStep, int32_t x0, int32_t x1, int32_t rowFirst, int32_t rowLast,
                    const WarpRowSpans* rowSpans, int32_t cf, int32_t cl, const WarpRowSpans* cspans,
                    WarpCubicTap edge, bool allColumns) const
    {
        int64_t written = 0;
        for (int64_t r = rowFirst; r <= rowLast; ++r, dstRow += dstStep) {
            T* row = reinterpret_cast<T*>(dstRow);
            const double bx = std::fma(c1, double(r), c2), by = std::fma(c4, double(r), c5);
            int64_t s = x0, e = x1;
            if (!allColumns) {
                const WarpRowSpans p = ownSpanAt(rowSpans, r - rowFirst);
                s = std::max<int64_t>(p.first, x0);
                e = std::min<int64_t>(p.last, x1);
                if (e < s)
                    continue;
            }
            written += e - s + 1;
            int64_t is = 1, ie = 0;
            if (r >= cf && r <= cl) {
                const WarpRowSpans q = ownSpanAt(cspans, r - cf);
                is = std::max<int64_t>(q.first, s);
                ie = std::min<int64_t>(q.last, e);
            }
            switch (edge) {
            case WarpCubicTap::Interior:
                run<WarpCubicTap::Interior>(row, s, e, bx, by);
                break;
            case WarpCubicTap::Clamp:
                row3<WarpCubicTap::Clamp>(row, s, e, is, ie, bx, by);
                break;
            case WarpCubicTap::Const:
                row3<WarpCubicTap::Const>(row, s, e, is, ie, bx, by);
                break;
            }
        }
        return written == 0 ? StatusWarnNoIntersection : StatusOk;
    }
};

template <class T, int C>
StatusCode ownWarpAffineCubicProcess(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                                     const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                     const T* borderValue)
{
    // Flush-to-zero with underflow masked while the kernels run; the
    // caller's bits and underflow flag come back on every return.
    struct FpGuard {
        uint32_t saved = ownsSetMxcsrMasked(0x8800, 0x8800);
        ~FpGuard() { ownsSetMxcsrMasked(saved, 0x8810); }
    };
    constexpr int P = C * int(sizeof(T));
    const int32_t x0 = int32_t(offset[0]), y0 = int32_t(offset[1]);
    const int32_t x1 = int32_t(offset[0] + size[0] - 1), y1 = int32_t(offset[1] + size[1] - 1);
    char* const origin = reinterpret_cast<char*>(pDst) - int64_t(y0) * dstStep - int64_t(x0) * P;
    auto rowAt = [&](int64_t r) { return origin + r * dstStep; };

    StatusCode st;
    {
        const FpGuard guard;
        // An integral translation (B = 0) is an exact copy with the border
        // completion, the same for every interpolation.
        if (spec.shiftInfo)
            return ownWarpAffineNearestTile<T, C>(pSrc, srcStep, pDst, dstStep, offset, size, spec, borderValue);

        int32_t ia = std::max(y0, spec.coveredFirstRow), ib = std::min(y1, spec.coveredLastRow);
        const WarpRowSpans* is =
            spec.coveredSpans ? spec.coveredSpans + (std::max(y0, spec.coveredFirstRow) - spec.coveredFirstRow)
                              : nullptr;
        if (ia > ib)
            ia = y0, ib = y0 - 1;
        int32_t oa = std::max(y0, spec.outerFirstRow), ob = std::min(y1, spec.outerLastRow);
        const WarpRowSpans* os =
            spec.outerSpans ? spec.outerSpans + (std::max(y0, spec.outerFirstRow) - spec.outerFirstRow) : nullptr;
        if (oa > ob)
            oa = y1, ob = y0 - 1;

        const int32_t b = spec.border;
        const int32_t xLimit = spec.srcSize[0] - 1 + ((b & 0x80) ? 1 : 0);
        const int32_t yLimit = spec.srcSize[1] - 1 + ((b & 0x20) ? 1 : 0);
        const int32_t xLow = (b & 0x40) ? -1 : 0, yLow = (b & 0x10) ? -1 : 0;
        const bool allMem = (b & 0xF0) == 0xF0;
        const int kind = b & 0xF;
        // The inner spans of the replicate and constant kinds hold points
        // at least one pixel inside the source on every side.
        const bool keepLow = allMem || kind == 7;
        WarpCubicKernel<T, C> k{reinterpret_cast<const char*>(pSrc),
                                srcStep,
                                keepLow ? xLow + 1 : 1,
                                xLimit - 2,
                                keepLow ? yLow + 1 : 1,
                                yLimit - 2,
                                kind == 7 ? xLow : 0,
                                xLimit,
                                kind == 7 ? yLow : 0,
                                yLimit,
                                borderValue,
                                spec.coeffs[0],
                                spec.coeffs[1],
                                spec.coeffs[2],
                                spec.coeffs[3],
                                spec.coeffs[4],
                                spec.coeffs[5],
                                WarpCubicCoeffs<typename WarpCubicKernel<T, C>::F>(spec.interpParams[0],
                                                                                   spec.interpParams[1])};
        if constexpr (WarpCubicKernel<T, C>::kFused) {
            auto big = [](int64_t v) { return v < -0x7FFFFFFFLL || v > 0x7FFFFFFFLL; };
            k.wide = big(srcStep) || big(dstStep);
            // One- and three-channel 16s kernels of kind 7 take the floor.
            k.halfEdge = kind == 1 || (kind == 7 && !(std::is_same_v<T, int16_t> && C < 4));
        }
        if constexpr (WarpCubicKernel<T, C>::k16) {
            const double B = spec.interpParams[0], Cc = spec.interpParams[1];
            const float k30 = float(B * (-1.0 / 6.0) - Cc), k31 = float(B * -1.5 + (2.0 - Cc));
            const float vals[9] = {float(B * (1.0 / 6.0)), float(std::fma(B, -1.0 / 3.0, 1.0)), float(B * 0.5 + Cc),
                                   float(2.0 * Cc + B * 0.5), float(std::fma(B, 2.0, Cc - 3.0)),
                                   -float(std::fma(B, 2.5, -3.0) + 2.0 * Cc), float(Cc), k30, k31};
            std::memcpy(k.kv, vals, sizeof vals);
        }
        if constexpr (std::is_same_v<T, uint8_t>) {
            const double B = spec.interpParams[0], Cc = spec.interpParams[1];
            const double kv[10] = {0,          B / 6,          B / 2 + Cc,         B / 2 + 2 * Cc,        -B / 6 - Cc,
                                   1 - B / 3, 2 * B + Cc - 3, 2 - 1.5 * B - Cc, 2.5 * B + 2 * Cc - 3, Cc};
            for (int i = 0; i < 10; ++i)
                k.kw[i] = float(kv[i]);
        }
        if (allMem) {
            if (ib < ia)
                return StatusWarnNoIntersection;
            st = k.rows(rowAt(ia), dstStep, x0, x1, ia, ib, is, ia, ib, is, WarpCubicTap::Interior, false);
        } else if (kind == 7) {
            if (ob < oa)
                return StatusWarnNoIntersection;
            st = k.rows(rowAt(oa), dstStep, x0, x1, oa, ob, os, ia, ib, is, WarpCubicTap::Clamp, false);
        } else if (kind == 6) {
            if (ob >= oa)
                k.rows(rowAt(oa), dstStep, x0, x1, oa, ob, os, ia, ib, is, WarpCubicTap::Const, false);
            st = StatusOk;
        } else if (kind == 1) {
            k.rows(rowAt(y0), dstStep, x0, x1, y0, y1, nullptr, ia, ib, is, WarpCubicTap::Clamp, true);
            st = StatusOk;
        } else {
            return StatusOk;
        }
    }
    if (spec.smoothEdge) {
        const int64_t clip[4] = {x0, y0, x1, y1};
        const int32_t layout = kWarpLayout<T, C>;
        ownWarpSmoothEdges(origin, dstStep, layout, spec.edgeQuad, clip, spec.edgeQuadOrientation, spec);
    }
    return st;
}

#define ZYL_WARP_CUBIC_INSTANCE(T)                                                                               \
    template StatusCode ownWarpAffineCubicProcess<T, 1>(const T*, int64_t, T*, int64_t, const int64_t*,         \
                                                        const int64_t*, const WarpSpec&, const T*);              \
    template StatusCode ownWarpAffineCubicProcess<T, 3>(const T*, int64_t, T*, int64_t, const int64_t*,         \
                                                        const int64_t*, const WarpSpec&, const T*);              \
    template StatusCode ownWarpAffineCubicProcess<T, 4>(const T*, int64_t, T*, int64_t, const int64_t*,         \
                                                        const int64_t*, const WarpSpec&, const T*);
