// The per-pixel reference of the affine nearest-neighbour warp and the
// driver that runs one type and layout over many matrices and borders (one
// form against the reference, its 32-bit or 64-bit twin against it); the
// reference tests are split by type over two units.
#pragma once

#include "image/warp_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

namespace zyltest {


// What a destination pixel may hold: the listed source pixels, the border
// value, or what it held before. Near a region edge or a rounding tie (in
// the reference's arithmetic) more than one answer is allowed; everywhere
// else exactly one.
struct Expect {
    std::vector<std::pair<int, int>> src; // (column, row)
    bool border = false, kept = false;
};

inline Expect referencePixel(const double* g, int x, int y, int sw, int sh, int kind, bool exact)
{
    const long double xs = (long double)g[0] * x + (long double)g[1] * y + g[2];
    const long double ys = (long double)g[3] * x + (long double)g[4] * y + g[5];
    const long double tol = exact ? 0 : 1e-7L;
    auto rounds = [&](long double v, int last) {
        std::vector<int> r;
        const long double f = std::floor(v);
        const long double fr = v - f;
        auto clampi = [&](long double k) { return int(k < 0 ? 0 : k > last ? last : k); };
        if (!exact && std::fabs(fr - 0.5L) < tol) {
            r.push_back(clampi(f));
            r.push_back(clampi(f + 1));
        } else {
            r.push_back(clampi(fr >= 0.5L ? f + 1 : f));
        }
        return r;
    };
    // -1 outside, 0 ambiguous, 1 inside of [lo, hi] in both axes.
    auto inside = [&](long double lo, long double hix, long double hiy) {
        auto axis = [&](long double v, long double hi) {
            if (v < lo - tol || v > hi + tol)
                return -1;
            if (v < lo + tol || v > hi - tol)
                return exact ? 1 : 0;
            return 1;
        };
        const int a = axis(xs, hix), b = axis(ys, hiy);
        return std::min(a, b);
    };
    Expect e;
    int where = 1;
    if (kind == 7)
        where = inside(0, sw - 1, sh - 1);
    else if (kind == 6)
        where = inside(-0.5L, sw - 0.5L, sh - 0.5L);
    if (where <= 0) {
        if (kind == 7)
            e.kept = true;
        else
            e.border = true;
    }
    if (where >= 0)
        for (int cx : rounds(xs, sw - 1))
            for (int cy : rounds(ys, sh - 1))
                e.src.push_back({cx, cy});
    return e;
}

template <class T>
void expectWarp(const GuardedImage<T>& src, const GuardedImage<T>& dst, const std::vector<unsigned char>& before,
                const GuardedImage<T>& beforeImg, const double* g, int x0, int y0, int kind, const T* bv,
                bool prefilled, const std::string& what)
{
    const int C = dst.elems();
    int bad = 0;
    for (int y = 0; y < dst.height() && bad < 5; ++y)
        for (int x = 0; x < dst.width() && bad < 5; ++x) {
            const Expect e = referencePixel(g, x + x0, y + y0, src.width(), src.height(), kind, false);
            auto same = [&](auto get) {
                for (int c = 0; c < C; ++c)
                    if (!sameBits(dst.at(x, y, c), get(c)))
                        return false;
                return true;
            };
            bool ok = false;
            for (auto [sx, sy] : e.src)
                ok = ok || same([&](int c) { return src.at(sx, sy, c); });
            if (e.border)
                ok = ok || same([&](int c) { return bv[c]; });
            if (e.kept && prefilled)
                ok = ok || same([&](int c) { return bv[c]; });
            else if (e.kept)
                ok = ok || same([&](int c) { return beforeImg.at(x, y, c); });
            if (!ok) {
                ADD_FAILURE() << what << ": pixel (" << x + x0 << ", " << y + y0 << ")";
                ++bad;
            }
        }
    dst.expectOnlyRegion(before, 0, what);
}

// Matrices: rotations with scale, shears, a mirror, strong magnification
// and reduction, and near-singular ones, each forward or backward.
inline std::vector<std::array<double, 6>> testMatrices(std::mt19937& rng, int sw, int sh)
{
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<std::array<double, 6>> m;
    for (double deg : {5.0, 30.0, 137.0}) {
        for (double s : {0.8, 1.3}) {
            const double a = deg * 3.14159265358979323846 / 180;
            const double cx = sw * 0.5, cy = sh * 0.5;
            const double c = std::cos(a) * s, d = std::sin(a) * s;
            m.push_back({c, -d, cx - c * cx + d * cy + u(rng), d, c, cy - d * cx - c * cy + u(rng)});
        }
    }
    m.push_back({-1.0, 0.2, sw - 1.0 + u(rng), 0.1, 1.1, u(rng) * 3});
    m.push_back({3.7, 0.3, -5.0 + u(rng), -0.2, 2.9, -3 + u(rng)});
    m.push_back({0.31, 0.05, 2.0 + u(rng), 0.02, 0.27, 1 + u(rng)});
    // Nearly singular but above the set-up's threshold.
    m.push_back({1.0, 1.0, 0.5, 1.0, 1.0 + 1e-6, 0.25});
    m.push_back({u(rng) + 1.5, u(rng), u(rng) * 5, u(rng), u(rng) - 1.5, sh + u(rng) * 5});
    return m;
}

template <class T, int C>
void runReference(bool large)
{
    std::mt19937 rng(1234 + C * 7 + int(sizeof(T)));
    const std::array<int, 6> borders = {1, 6, 7, 0xF0, 0x17, 0xF6};
    const std::array<std::pair<int, int>, 3> srcSizes = {{{37, 23}, {2, 2}, {64, 9}}};
    for (auto [sw, sh] : srcSizes) {
        GuardedImage<T> src(sw, sh, C);
        src.fillRandom();
        for (const auto& mm : testMatrices(rng, sw, sh))
            for (int dir = 0; dir < 2; ++dir)
                for (int border : borders) {
                    const int dw = 41, dh = 29;
                    double m[6];
                    std::memcpy(m, mm.data(), sizeof m);
                    const double bv[4] = {7.25, -3.5, 300.0, 1.5};
                    WarpSpecBuf sb = nearestSpec({sw, sh}, {dw, dh}, warpDataType<T>(), m, dir, C, border, bv,
                                                 0, large);
                    ASSERT_GE(sb.sizeStatus, 0);
                    ASSERT_GE(sb.initStatus, 0);
                    GuardedImage<T> dst(dw, dh, C);
                    dst.fillRandom();
                    const GuardedImage<T> beforeImg = dst;
                    const auto before = dst.snapshot();
                    uint8_t buf[128];
                    StatusCode st;
                    if (large)
                        st = NearestFns<T, C>::fl(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {dw, dh},
                                                   sb.spec(), buf);
                    else
                        st = NearestFns<T, C>::f(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {dw, dh},
                                                  sb.spec(), buf);
                    // The other form, with a WarpSpec of its own Init, on the same
                    // data: the same status and the same bytes, guards included
                    // (on the first source size, which meets every border case).
                    if (sw == srcSizes[0].first) {
                        WarpSpecBuf tb = nearestSpec({sw, sh}, {dw, dh}, warpDataType<T>(), m, dir, C, border, bv, 0,
                                                     !large);
                        ASSERT_EQ(tb.initStatus, sb.initStatus);
                        GuardedImage<T> twin = beforeImg;
                        const StatusCode tst =
                            large ? NearestFns<T, C>::f(src.ptr(), src.step(), twin.ptr(), twin.step(), {0, 0},
                                                        {dw, dh}, tb.spec(), buf)
                                  : NearestFns<T, C>::fl(src.ptr(), src.step(), twin.ptr(), twin.step(), {0, 0},
                                                         {dw, dh}, tb.spec(), buf);
                        EXPECT_EQ(tst, st);
                        EXPECT_TRUE(twin.snapshot() == dst.snapshot()) << "32-bit and 64-bit forms differ";
                    }
                    if (sb.initStatus == StatusWarnNoIntersection) {
                        EXPECT_EQ(st, StatusWarnNoIntersection);
                        continue;
                    }
                    ASSERT_EQ(st, StatusOk);
                    double g[6];
                    backwardMatrix(m, dir, g);
                    T tv[4];
                    for (int c = 0; c < C; ++c) {
                        const double r = std::nearbyint(bv[c]);
                        if constexpr (std::is_integral_v<T>)
                            tv[c] = T(std::clamp(r, double(std::numeric_limits<T>::min()),
                                                 double(std::numeric_limits<T>::max())));
                        else
                            tv[c] = T(bv[c]);
                    }
                    const int kind = (border & 0xF0) == 0xF0 ? 7 : border & 0xF;
                    // A constant kind with every in-memory flag: the tile is
                    // pre-filled, then only covered pixels are written.
                    expectWarp(src, dst, before, beforeImg, g, 0, 0, kind, tv, (border & 0xF) == 6,
                               "border " + std::to_string(border) + " dir " + std::to_string(dir) + " m0 " +
                                   std::to_string(m[0]) + " src " + std::to_string(sw));
                }
    }
}


} // namespace zyltest
