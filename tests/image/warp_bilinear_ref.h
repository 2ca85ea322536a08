// A per-pixel reference of the bilinear warps: the source point of every
// destination pixel found by Newton's method on the warp's own mapping (so
// nothing of the library's inverse is reused), the pixels a call may write,
// and the interpolations in double precision.
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace zyltest {

using BilFn = StatusCode (*)(const void*, RoiSize, int, RoiRect, void*, int, RoiRect, const double (*)[4], int,
                             uint8_t*);

template <class T, int C>
struct BilinearFns;
#define ZYL_BILINEAR_FNS(T, N, C)                                                                                \
    template <>                                                                                                  \
    struct BilinearFns<T, C> {                                                                                   \
        static constexpr auto fwd = zyliWarpBilinear_##N##_C##C##R;                                              \
        static constexpr auto back = zyliWarpBilinearBack_##N##_C##C##R;                                         \
        static constexpr auto quad = zyliWarpBilinearQuad_##N##_C##C##R;                                         \
    };
ZYL_BILINEAR_FNS(uint8_t, 8u, 1)
ZYL_BILINEAR_FNS(uint8_t, 8u, 3)
ZYL_BILINEAR_FNS(uint8_t, 8u, 4)
ZYL_BILINEAR_FNS(uint16_t, 16u, 1)
ZYL_BILINEAR_FNS(uint16_t, 16u, 3)
ZYL_BILINEAR_FNS(uint16_t, 16u, 4)
ZYL_BILINEAR_FNS(float, 32f, 1)
ZYL_BILINEAR_FNS(float, 32f, 3)
ZYL_BILINEAR_FNS(float, 32f, 4)
#undef ZYL_BILINEAR_FNS

// The point (u, v) with m(u, v) = (X, Y) for a bilinear m = {xy, x, y, 1}
// per row, by Newton from (u0, v0). False when it does not settle.
inline bool solveBilinear(const double* m, double X, double Y, double u0, double v0, double* u, double* v)
{
    double a = u0, b = v0;
    for (int it = 0; it < 60; ++it) {
        const double fx = m[0] * a * b + m[1] * a + m[2] * b + m[3] - X;
        const double fy = m[4] * a * b + m[5] * a + m[6] * b + m[7] - Y;
        const double j00 = m[0] * b + m[1], j01 = m[0] * a + m[2], j10 = m[4] * b + m[5], j11 = m[4] * a + m[6];
        const double det = j00 * j11 - j01 * j10;
        if (det == 0)
            return false;
        const double da = (fx * j11 - fy * j01) / det, db = (fy * j00 - fx * j10) / det;
        a -= da, b -= db;
        if (std::fabs(da) + std::fabs(db) < 1e-13)
            break;
    }
    const double ex = m[0] * a * b + m[1] * a + m[2] * b + m[3] - X;
    const double ey = m[4] * a * b + m[5] * a + m[6] * b + m[7] - Y;
    *u = a, *v = b;
    return std::fabs(ex) + std::fabs(ey) < 1e-7;
}

// The bilinear map of the unit square onto a quadrangle.
inline void unitMap(const double* q, double* m)
{
    for (int c = 0; c < 2; ++c) {
        m[4 * c + 0] = q[c] - q[2 + c] + q[4 + c] - q[6 + c];
        m[4 * c + 1] = q[2 + c] - q[c];
        m[4 * c + 2] = q[6 + c] - q[c];
        m[4 * c + 3] = q[c];
    }
}

// Where x lies against [lo, hi]: 1 inside, -1 outside, 0 too close to tell.
inline int side(double x, double lo, double hi)
{
    const double e = 1e-4;
    if (x >= lo + e && x <= hi - e)
        return 1;
    if (x < lo - e || x > hi + e)
        return -1;
    return 0;
}
inline int side2(double x, double y, const double* r)
{
    const int a = side(x, r[0], r[2]), b = side(y, r[1], r[3]);
    if (a == -1 || b == -1)
        return -1;
    return a == 1 && b == 1 ? 1 : 0;
}

// Interpolation of a source image at a point (double precision); kind 1
// nearest (ties of `up` upward, else to even), 2 linear with its window in
// `win` (x0, y0, x1, y1), 4 Lagrange cubic, 6 Catmull-Rom. False for a
// nearest tie the reference cannot decide.
template <class T, int C>
bool refSample(const GuardedImage<T>& s, int kind, double x, double y, const double* win, bool up, double* out)
{
    const int W = s.width(), H = s.height();
    auto px = [&](int i, int j, int c) { return double(s.at(std::clamp(i, 0, W - 1), std::clamp(j, 0, H - 1), c)); };
    if (kind == 1) {
        const double fx = x - std::floor(x), fy = y - std::floor(y);
        if (std::fabs(fx - 0.5) < 1e-4 || std::fabs(fy - 0.5) < 1e-4)
            return false;
        const int ix = int(std::floor(x + 0.5)), iy = int(std::floor(y + 0.5));
        (void)up;
        for (int c = 0; c < C; ++c)
            out[c] = px(ix, iy, c);
        return true;
    }
    if (kind == 2) {
        auto axis = [](double v, double lo, double hi, int& i, int& j, double& f) {
            i = int(std::max(lo, std::min(std::floor(v), hi - 1)));
            if (hi <= lo)
                i = int(lo);
            j = std::min(i + 1, int(hi));
            f = v - i;
        };
        int ix, jx, iy, jy;
        double fx, fy;
        axis(x, win[0], win[2], ix, jx, fx);
        axis(y, win[1], win[3], iy, jy, fy);
        for (int c = 0; c < C; ++c) {
            const double top = px(ix, iy, c) * (1 - fx) + px(jx, iy, c) * fx;
            const double bot = px(ix, jy, c) * (1 - fx) + px(jx, jy, c) * fx;
            out[c] = top * (1 - fy) + bot * fy;
        }
        return true;
    }
    double wx[4], wy[4];
    int bx, by;
    if (kind == 4) {
        auto base = [](double v, int last) {
            int b = std::min(int(std::trunc(std::max(v, -1.0))), last - 2);
            if (b > 0)
                --b;
            return std::max(b, 0);
        };
        auto w = [](double s, double* o) {
            o[0] = -s * (s - 1) * (s - 2) / 6;
            o[1] = (s + 1) * (s - 1) * (s - 2) / 2;
            o[2] = -(s + 1) * s * (s - 2) / 2;
            o[3] = (s + 1) * s * (s - 1) / 6;
        };
        bx = base(x, W - 1), by = base(y, H - 1);
        w(x - bx - 1, wx);
        w(y - by - 1, wy);
    } else {
        auto w = [](double t, double* o) {
            o[0] = -0.5 * t * t * t + t * t - 0.5 * t;
            o[1] = 1.5 * t * t * t - 2.5 * t * t + 1;
            o[2] = -1.5 * t * t * t + 2 * t * t + 0.5 * t;
            o[3] = 0.5 * t * t * t - 0.5 * t * t;
        };
        const int ix = int(std::trunc(x + 1e-7)), iy = int(std::trunc(y + 1e-7));
        w(x + 1e-7 - ix, wx);
        w(y + 1e-7 - iy, wy);
        bx = ix - 1, by = iy - 1;
    }
    for (int c = 0; c < C; ++c) {
        double v = 0;
        for (int r = 0; r < 4; ++r)
            for (int q = 0; q < 4; ++q)
                v += wy[r] * wx[q] * px(bx + q, by + r, c);
        out[c] = v;
    }
    return true;
}

template <class T>
double bilTolerance(int kind)
{
    if constexpr (std::is_same_v<T, float>)
        return 0.05;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return 2.0;
    else
        return kind == 4 ? 2.0 : 1.05;
}

// One destination pixel of the reference: whether it is written (1), kept
// (-1) or undecided (0), and its source point.
struct RefPoint {
    int state;
    double x, y;
};

// Compares a warped destination with `before` and the reference over the
// destination region; `at` gives each pixel's RefPoint.
template <class T, int C, class At>
void expectBilinear(const GuardedImage<T>& src, const GuardedImage<T>& dst, const GuardedImage<T>& before, RoiRect roi,
                    int kind, const double* win, At at, const std::string& what)
{
    int bad = 0, written = 0;
    for (int y = 0; y < dst.height() && bad < 5; ++y)
        for (int x = 0; x < dst.width() && bad < 5; ++x) {
            const bool inRoi = x >= roi.x && x < roi.x + roi.width && y >= roi.y && y < roi.y + roi.height;
            const RefPoint p = inRoi ? at(x, y) : RefPoint{-1, 0, 0};
            double want[C];
            if (p.state == 0 || (p.state == 1 && !refSample<T, C>(src, kind, p.x, p.y, win, false, want)))
                continue;
            for (int c = 0; c < C; ++c) {
                const double got = double(dst.at(x, y, c));
                if (p.state < 0) {
                    if (got != double(before.at(x, y, c))) {
                        ADD_FAILURE() << what << ": " << x << "," << y << " should be kept";
                        ++bad;
                    }
                    continue;
                }
                double w = want[c];
                if constexpr (std::is_integral_v<T>)
                    w = std::clamp(w, 0.0, double(std::numeric_limits<T>::max()));
                if (!(std::fabs(got - w) <= bilTolerance<T>(kind))) {
                    ADD_FAILURE() << what << ": " << x << "," << y << " ch " << c << " got " << got << " want " << w
                                  << " (source " << p.x << "," << p.y << ")";
                    ++bad;
                }
            }
            written += p.state > 0;
        }
    EXPECT_GT(written, 0) << what;
    dst.expectGuards(what);
}

} // namespace zyltest
