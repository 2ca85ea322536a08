// The perspective linear warp: a bilinear reference over every type, layout,
// border and direction; the exact cases (identity, halves and their
// rounding, the constant border's blend with the edge); tiles against the
// whole; the affine hand-over and the export's checks.
#include "image/warp_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

using namespace zyltest;

namespace {

// Runs the linear perspective exports and compares their pixels with a slow long double model of
// the same warp. The struct maps an element type and channel count to one export, so
// runLinearReference can be written once for all layouts. A case goes through linSpec (size query,
// then Init), workBuffer (scratch memory sized from the finished spec) and the export;
// expectLinear then maps each destination pixel back through backward() and compares it with
// bilinear(). That order is fixed, as each step needs what the one before produced. The later
// tests use hand-computed pixels, tiles and returned statuses instead.
template <class T, int C>
struct PerspLinFns;
// N and C are pasted into the export's name, so (uint8_t, 8u, 3) binds
// zyliWarpPerspectiveLinear_8u_C3R. The primary template has no body, so a combination not listed
// below fails to compile.
#define ZYL_PERSP_LIN_FNS(T, N, C)                                                                               \
    template <>                                                                                                  \
    struct PerspLinFns<T, C> {                                                                                   \
        static constexpr WarpFn<T> f = zyliWarpPerspectiveLinear_##N##_C##C##R;                                 \
    };
ZYL_PERSP_LIN_FNS(uint8_t, 8u, 1)
ZYL_PERSP_LIN_FNS(uint8_t, 8u, 3)
ZYL_PERSP_LIN_FNS(uint8_t, 8u, 4)
ZYL_PERSP_LIN_FNS(uint16_t, 16u, 1)
ZYL_PERSP_LIN_FNS(uint16_t, 16u, 3)
ZYL_PERSP_LIN_FNS(uint16_t, 16u, 4)
ZYL_PERSP_LIN_FNS(int16_t, 16s, 1)
ZYL_PERSP_LIN_FNS(int16_t, 16s, 3)
ZYL_PERSP_LIN_FNS(int16_t, 16s, 4)
ZYL_PERSP_LIN_FNS(float, 32f, 1)
ZYL_PERSP_LIN_FNS(float, 32f, 3)
ZYL_PERSP_LIN_FNS(float, 32f, 4)
#undef ZYL_PERSP_LIN_FNS

const RoiRect kInf = {-0x40000000, -0x40000000, 0x7FFFFFFF, 0x7FFFFFFF};

// Owns the bytes the spec is built in. spec() derives its pointer from raw on each call, so the
// struct can be returned by value without leaving a stale pointer. After a failed size query raw
// is empty and spec() must not be used.
struct LinSpec {
    std::vector<unsigned char> raw;
    StatusCode sizeStatus = StatusOk, initStatus = StatusOk;
    int specSize = 0;
    // The spec sits 5 bytes into the allocation, off any 2, 4 or 8 byte boundary, so the library
    // has to cope with an unaligned one. linSpec adds the same 5 to the buffer size; change both
    // together.
    WarpSpec* spec() { return reinterpret_cast<WarpSpec*>(raw.data() + 5); }
};

LinSpec linSpec(RoiSize src, RoiRect roi, RoiSize dst, int type, const double* m, int dir, int ch, int border,
                const double* bv)
{
    LinSpec b;
    int init = 0;
    // The literal 2 selects linear interpolation and must agree with the Init called below.
    b.sizeStatus = zyliWarpPerspectiveGetSize(src, roi, dst, type, m, 2, dir, border, &b.specSize, &init);
    // Only negative statuses are errors. A warning such as StatusWarnNoIntersection still comes
    // with a size, so the Init runs and reports its own status.
    if (b.sizeStatus < 0)
        return b;
    b.raw.assign(size_t(b.specSize) + 5, 0xCD);
    b.initStatus = zyliWarpPerspectiveLinearInit(src, roi, dst, type, m, dir, ch, border, bv, 0, b.spec());
    return b;
}

// Asks for the scratch size of a single row of width w. The tests then warp regions many rows high
// with it, so they rely on the need not growing with height.
std::vector<uint8_t> workBuffer(const WarpSpec* spec, int w)
{
    int n = 0;
    EXPECT_GE(zyliWarpGetBufferSize(spec, {w, 1}, &n), 0);
    return std::vector<uint8_t>(size_t(n), 0x5A);
}

// Gives the matrix taking destination pixels to source points. For dir 0 it returns the adjugate,
// the inverse times the determinant; that factor cancels when x and y are divided by w. For
// example diag(2, 2, 1) gives diag(2, 2, 4), so x = 10 reads 20 / 4 = 5.
std::array<long double, 9> backward(const double* m, int dir)
{
    std::array<long double, 9> a;
    for (int i = 0; i < 9; ++i)
        a[size_t(i)] = m[i];
    if (dir == 1)
        return a;
    return {a[4] * a[8] - a[7] * a[5], a[7] * a[2] - a[1] * a[8], a[1] * a[5] - a[4] * a[2],
            a[6] * a[5] - a[3] * a[8], a[0] * a[8] - a[6] * a[2], a[3] * a[2] - a[0] * a[5],
            a[3] * a[7] - a[6] * a[4], a[6] * a[1] - a[0] * a[7], a[0] * a[4] - a[3] * a[1]};
}

template <class T>
T toElem(double v)
{
    if constexpr (std::is_integral_v<T>)
        return T(std::clamp(std::nearbyint(v), double(std::numeric_limits<T>::min()),
                            double(std::numeric_limits<T>::max())));
    else
        return T(v);
}

// Bilinear value of channel c at (xs, ys): kind 1 clamps the point into the
// source, kind 6 takes the border value for neighbours outside, kind 7 reads
// only inside.
template <class T>
long double bilinear(const GuardedImage<T>& src, long double xs, long double ys, int c, int kind, const T* bv)
{
    const int W = src.width(), H = src.height();
    // Once clamped, a point on the last column has fraction 0, so its right neighbour outside the
    // image carries no weight: with W = 27, xs = 40 becomes 26 and reads column 26 alone.
    if (kind == 1) {
        xs = std::clamp<long double>(xs, 0, W - 1);
        ys = std::clamp<long double>(ys, 0, H - 1);
    }
    // floor, not truncation: xs = -0.5 must give ix = -1 and fx = 0.5. The int casts stay in range
    // because kind 1 is clamped above and expectLinear asks for the other kinds only within about
    // a pixel of the source.
    const long double fx0 = std::floor(xs), fy0 = std::floor(ys);
    const int ix = int(fx0), iy = int(fy0);
    const long double fx = xs - fx0, fy = ys - fy0;
    // Kind 7 gets to the clamped read only at the very edge, where the outside neighbour's weight
    // is about zero, so the value chosen there hardly matters.
    auto px = [&](int x, int y) -> long double {
        if (x < 0 || y < 0 || x >= W || y >= H) {
            if (kind == 6)
                return bv[c];
            return src.at(std::clamp(x, 0, W - 1), std::clamp(y, 0, H - 1), c);
        }
        return src.at(x, y, c);
    };
    const long double top = px(ix, iy) + fx * (px(ix + 1, iy) - px(ix, iy));
    const long double bot = px(ix, iy + 1) + fx * (px(ix + 1, iy + 1) - px(ix, iy + 1));
    return top + fy * (bot - top);
}

// Classes each pixel by where its source point falls, and the class decides which answers pass:
// the bilinear value, the fallback value, or either of them close to an edge. It gives up after
// five bad pixels.
template <class T>
void expectLinear(const GuardedImage<T>& src, const GuardedImage<T>& dst, const GuardedImage<T>& beforeImg,
                  const std::vector<unsigned char>& before, const std::array<long double, 9>& g, int kind,
                  const T* bv, bool prefilled, const std::string& what)
{
    const int C = dst.elems(), W = src.width(), H = src.height();
    int bad = 0;
    for (int y = 0; y < dst.height() && bad < 5; ++y)
        for (int x = 0; x < dst.width() && bad < 5; ++x) {
            const long double w = g[6] * x + g[7] * y + g[8];
            const long double xs = (g[0] * x + g[1] * y + g[2]) / w, ys = (g[3] * x + g[4] * y + g[5]) / w;
            const long double tol = 1e-7L * (1 + std::fabs(xs) + std::fabs(ys));
            // -1 outside, 0 near the edge, 1 inside of [lo, hi] on both axes.
            auto where = [&](long double m) {
                auto axis = [&](long double v, long double hi) {
                    if (v < -m - tol || v > hi + m + tol)
                        return -1;
                    return (v < -m + tol || v > hi + m - tol) ? 0 : 1;
                };
                return std::min(axis(xs, W - 1), axis(ys, H - 1));
            };
            // Kind 6 reaches one pixel further out than kind 7, since a point there still blends
            // an edge pixel with the constant. For W = 27, xs = 26.5 is half edge and half border
            // under kind 6 but outside under kind 7, and xs = 27.5 is pure border. Kind 1 has a
            // source value everywhere.
            const int at = kind == 7 ? where(0) : kind == 6 ? where(1) : 1;
            bool ok = true;
            for (int c = 0; c < C; ++c) {
                const long double got = dst.at(x, y, c);
                bool okc = false;
                // The fallback has to match bit for bit: the old content for kind 7 without
                // prefill, the border value otherwise.
                if (at <= 0)
                    okc = sameBits(dst.at(x, y, c), kind == 7 && !prefilled ? beforeImg.at(x, y, c) : bv[c]);
                if (at >= 0 && !okc) {
                    const long double ref = bilinear(src, xs, ys, c, kind, bv);
                    // One level of slack for integers absorbs a blend that lands near a half and
                    // rounds the other way. The float bound is relative, with the 1 keeping it
                    // above zero for small values.
                    const long double lim = std::is_integral_v<T> ? 1.0L : 1e-4L * (1 + std::fabs(ref));
                    okc = std::fabs(got - ref) <= lim;
                }
                ok = ok && okc;
            }
            if (!ok) {
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") " << double(dst.at(x, y, 0));
                ++bad;
            }
        }
    dst.expectOnlyRegion(before, 0, what);
}

std::vector<std::array<double, 9>> linMatrices(std::mt19937& rng, int sw)
{
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<std::array<double, 9>> m;
    for (double deg : {5.0, 30.0}) {
        for (double s : {0.8, 1.3}) {
            const double a = deg * 3.14159265358979323846 / 180;
            const double c = std::cos(a) * s, d = std::sin(a) * s;
            m.push_back({c, -d, 3 + u(rng), d, c, -2 + u(rng), 0.004 * u(rng), 0.006 * u(rng), 1.0});
        }
    }
    m.push_back({-1.7, 0.1, 1.5 * sw + u(rng), 0.05, 1.4, u(rng), 0.002, -0.01, 1.0});
    // w = 1 - x / (0.6 * sw) is zero at x = 16.2 for sw = 27. With dir 1 that is a destination
    // column, so the horizon crosses the output. With dir 0 the inverse has w = 1 + x / 16.2,
    // which stays positive over the destination.
    m.push_back({1.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1.0 / (sw * 0.6), 0.0, 1.0});
    m.push_back({0.37, 0.02, 1.0, -0.03, 0.41, 2.0, 0.0, 0.0, 1.0});
    return m;
}

template <class T, int C>
void runLinearReference()
{
    std::mt19937 rng(7 + C * 3 + int(sizeof(T)));
    const int sw = 27, sh = 19, dw = 35, dh = 24;
    GuardedImage<T> src(sw, sh, C);
    src.fillRandom();
    const double bv[4] = {7.25, -3.5, 300.0, 1.5};
    T tv[4];
    for (int c = 0; c < C; ++c)
        tv[c] = toElem<T>(bv[c]);
    for (const auto& mm : linMatrices(rng, sw))
        for (int dir = 0; dir < 2; ++dir)
            for (int border : {1, 6, 7, 0xF0, 0xF6}) {
                const std::string what = "border " + std::to_string(border) + " dir " + std::to_string(dir) +
                                         " m " + std::to_string(mm[0]) + "," + std::to_string(mm[6]);
                LinSpec sb = linSpec({sw, sh}, kInf, {dw, dh}, warpDataType<T>(), mm.data(), dir, C, border, bv);
                // A horizon across the destination can leave no valid set-up. Only this status
                // skips a case; the asserts below catch other errors.
                if (sb.sizeStatus == StatusBadMetrics || sb.initStatus == StatusBadMetrics)
                    continue;
                ASSERT_GE(sb.sizeStatus, 0) << what;
                ASSERT_GE(sb.initStatus, 0) << what;
                GuardedImage<T> dst(dw, dh, C);
                dst.fillRandom();
                const GuardedImage<T> beforeImg = dst;
                const auto before = dst.snapshot();
                std::vector<uint8_t> buf = workBuffer(sb.spec(), dw);
                const StatusCode st = PerspLinFns<T, C>::f(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0},
                                                           {dw, dh}, sb.spec(), buf.data());
                ASSERT_TRUE(st == StatusOk || st == StatusWarnNoIntersection) << what << " " << st;
                // A high digit of F overrides the low one: 0xF6 is kind 7 with prefilled true,
                // 0xF0 is kind 7 with prefilled false. For plain 6 prefilled is true as well, but
                // expectLinear consults it under kind 7 alone.
                const int kind = (border & 0xF0) == 0xF0 ? 7 : border & 0xF;
                expectLinear(src, dst, beforeImg, before, backward(mm.data(), dir), kind, tv, (border & 0xF) == 6,
                             what);
            }
}

} // namespace

TEST(WarpPerspectiveLinear, Reference8u)
{
    runLinearReference<uint8_t, 1>();
    runLinearReference<uint8_t, 3>();
    runLinearReference<uint8_t, 4>();
}

TEST(WarpPerspectiveLinear, Reference16)
{
    runLinearReference<uint16_t, 1>();
    runLinearReference<uint16_t, 3>();
    runLinearReference<uint16_t, 4>();
    runLinearReference<int16_t, 1>();
    runLinearReference<int16_t, 3>();
    runLinearReference<int16_t, 4>();
}

TEST(WarpPerspectiveLinear, Reference32f)
{
    runLinearReference<float, 1>();
    runLinearReference<float, 3>();
    runLinearReference<float, 4>();
}

// Exact cases: the identity copies every pixel, the last column and row
// included; halves round to even; the constant border blends with the edge
// pixel (100 and 20 at x = -0.5 give 60) and gives the border value at the
// outer band's far edge.
TEST(WarpPerspectiveLinear, ExactCases)
{
    const int sw = 9, sh = 6;
    GuardedImage<int16_t> src(sw, sh, 1);
    // Row 2 reads 21, 22, 21, 22 and so on, so neighbours differ by one and a half shift always
    // lands on a tie. Column 0 is then overwritten with 100 to stand well apart from the border
    // value 20.
    src.fill([](int x, int y, int) { return int16_t(x % 2 ? 2 : 1) + int16_t(10 * y); });
    for (int y = 0; y < sh; ++y)
        src.at(0, y) = 100;
    const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int border : {1, 6, 7}) {
        const double bv[1] = {20};
        LinSpec sb = linSpec({sw, sh}, kInf, {sw, sh}, 7, id, 0, 1, border, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<int16_t> dst(sw, sh, 1);
        std::vector<uint8_t> buf = workBuffer(sb.spec(), sw);
        ASSERT_EQ(zyliWarpPerspectiveLinear_16s_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {sw, sh},
                                                    sb.spec(), buf.data()),
                  StatusOk);
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x)
                ASSERT_EQ(dst.at(x, y), src.at(x, y)) << border << " " << x << " " << y;
    }
    // Shift, column to read in row 2, and expected value. Shift 0.5 at columns 1 and 2 blends 22
    // with 21, then 21 with 22, and both 21.5 go to 22. Shift -1 at column 0 and shift 8 at column
    // 1 land on x = -1 and x = 9, one whole pixel outside, where the edge has no weight left.
    struct Case {
        double tx;
        int x;
        int16_t want;
    };
    // Destination (x, 2) reads source (x + tx, 2).
    for (const Case& c : {Case{0.5, 1, 22}, Case{0.5, 2, 22}, Case{-0.5, 0, 60}, Case{-1.0, 0, 20},
                          Case{double(sw) - 1.0, 1, 20}}) {
        const double m[9] = {1, 0, c.tx, 0, 1, 0, 0, 0, 1};
        const double bv[1] = {20};
        LinSpec sb = linSpec({sw, sh}, kInf, {sw, sh}, 7, m, 1, 1, 6, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<int16_t> dst(sw, sh, 1);
        std::vector<uint8_t> buf = workBuffer(sb.spec(), sw);
        ASSERT_EQ(zyliWarpPerspectiveLinear_16s_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {sw, sh},
                                                    sb.spec(), buf.data()),
                  StatusOk);
        EXPECT_EQ(dst.at(c.x, 2), c.want) << c.tx << " " << c.x;
    }
    // 8u halves round to even: 1 and 2 blend to 2, 2 and 3 to 2.
    GuardedImage<uint8_t> s8(6, 3, 1);
    s8.fill([](int x, int, int) { return uint8_t(x + 1); });
    const double half[9] = {1, 0, 0.5, 0, 1, 0, 0, 0, 1};
    LinSpec sb = linSpec({6, 3}, kInf, {6, 3}, 1, half, 1, 1, 1, nullptr);
    GuardedImage<uint8_t> d8(6, 3, 1);
    std::vector<uint8_t> buf = workBuffer(sb.spec(), 6);
    ASSERT_EQ(zyliWarpPerspectiveLinear_8u_C1R(s8.ptr(), s8.step(), d8.ptr(), d8.step(), {0, 0}, {6, 3}, sb.spec(),
                                               buf.data()),
              StatusOk);
    EXPECT_EQ(d8.at(0, 1), 2);
    // This is the deciding pixel: 2.5 would give 3 if halves were rounded up.
    EXPECT_EQ(d8.at(1, 1), 2);
    EXPECT_EQ(d8.at(5, 1), 6); // beyond the last column: replicated
}

// Tile by tile equals the whole, for each border kind.
TEST(WarpPerspectiveLinear, TilesEqualWhole)
{
    const int sw = 41, sh = 33, dw = 57, dh = 45;
    GuardedImage<float> src(sw, sh, 3);
    src.fillRandom();
    const double m[9] = {1.1, 0.3, 4.0, -0.25, 0.95, 6.0, 0.004, 0.002, 1.0};
    const double bv[3] = {9, 8, 7};
    for (int border : {1, 6, 7}) {
        LinSpec sb = linSpec({sw, sh}, kInf, {dw, dh}, 13, m, 0, 3, border, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<float> whole(dw, dh, 3), tiled(dw, dh, 3);
        // Both images start with the same pattern, so pixels that border 7 leaves alone compare
        // equal too.
        whole.fill([](int x, int y, int c) { return float(x * 3 + y * 5 + c); });
        tiled.fill([](int x, int y, int c) { return float(x * 3 + y * 5 + c); });
        std::vector<uint8_t> buf = workBuffer(sb.spec(), dw);
        ASSERT_EQ(zyliWarpPerspectiveLinear_32f_C3R(src.ptr(), src.step(), whole.ptr(), whole.step(), {0, 0},
                                                    {dw, dh}, sb.spec(), buf.data()),
                  StatusOk);
        // The destination pointer is the tile's own first pixel, while {tx, ty} says where the
        // tile lies in the full output. The last tiles start at column 46 and row 32 and run past
        // the 57 by 45 image, so the export has to cut them.
        for (int ty = 0; ty < dh; ty += 16)
            for (int tx = 0; tx < dw; tx += 23)
                zyliWarpPerspectiveLinear_32f_C3R(src.ptr(), src.step(), &tiled.at(tx, ty), tiled.step(), {tx, ty},
                                                  {23, 16}, sb.spec(), buf.data());
        // Bitwise equality on floats means a pixel's coordinates may not depend on which tile it
        // was computed in.
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_TRUE(sameBits(tiled.at(x, y, c), whole.at(x, y, c))) << border << " " << x << " " << y;
        tiled.expectGuards();
    }
}

// An affine linear spec is the affine export's call; the checks come in the
// export's order; a nearest spec is the wrong context.
TEST(WarpPerspectiveLinear, AffineSpecAndChecks)
{
    const int sw = 20, sh = 16, dw = 24, dh = 18;
    GuardedImage<uint8_t> src(sw, sh, 4);
    src.fillRandom();
    const double a[6] = {0.9, 0.2, 1.5, -0.2, 0.9, 3.0};
    const double bv[4] = {1, 2, 3, 4};
    int size = 0, init = 0;
    ASSERT_GE(zyliWarpAffineGetSize({sw, sh}, {dw, dh}, 1, a, 2, 0, 6, &size, &init), 0);
    std::vector<unsigned char> raw(size_t(size) + 1);
    WarpSpec* as = reinterpret_cast<WarpSpec*>(raw.data() + 1);
    ASSERT_EQ(zyliWarpAffineLinearInit({sw, sh}, {dw, dh}, 1, a, 0, 4, 6, bv, 0, as), StatusOk);
    GuardedImage<uint8_t> d1(dw, dh, 4), d2(dw, dh, 4);
    std::vector<uint8_t> buf(4096);
    // A full-size region offset by (2, 3) hangs over the destination, so 22 by 15 pixels remain,
    // which is what the loops below compare.
    EXPECT_EQ(zyliWarpPerspectiveLinear_8u_C4R(src.ptr(), src.step(), d1.ptr(), d1.step(), {2, 3}, {dw, dh}, as,
                                               buf.data()),
              StatusWarnSizeReduced);
    EXPECT_EQ(zyliWarpAffineLinear_8u_C4R(src.ptr(), src.step(), d2.ptr(), d2.step(), {2, 3}, {dw, dh}, as,
                                          buf.data()),
              StatusWarnSizeReduced);
    for (int y = 0; y < dh - 3; ++y)
        for (int x = 0; x < dw - 2; ++x)
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(d1.at(x, y, c), d2.at(x, y, c));

    const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    LinSpec sb = linSpec({sw, sh}, kInf, {dw, dh}, 5, id, 0, 1, 6, bv);
    GuardedImage<uint16_t> s16(sw, sh, 1), d16(dw, dh, 1);
    const auto before = d16.snapshot();
    auto call = [&](const WarpSpec* spec, int step, RoiPoint off, RoiSize roi, uint8_t* b) {
        return zyliWarpPerspectiveLinear_16u_C1R(s16.ptr(), step, d16.ptr(), d16.step(), off, roi, spec, b);
    };
    EXPECT_EQ(call(sb.spec(), s16.step(), {0, 0}, {dw, dh}, nullptr), StatusNullPointer);
    // Width 0 and height -1 together show that the negative test comes before the empty-region
    // shortcut, which the next call takes.
    EXPECT_EQ(call(sb.spec(), s16.step(), {0, 0}, {0, -1}, buf.data()), StatusBadSize);
    EXPECT_EQ(call(sb.spec(), s16.step(), {0, 0}, {0, 5}, buf.data()), StatusWarnNoOperation);
    std::vector<unsigned char> nraw(4096);
    WarpSpec* ns = reinterpret_cast<WarpSpec*>(nraw.data());
    ASSERT_EQ(zyliWarpPerspectiveNearestInit({sw, sh}, kInf, {dw, dh}, 5, id, 0, 1, 6, bv, 0, ns), StatusOk);
    EXPECT_EQ(call(ns, s16.step(), {0, 0}, {dw, dh}, buf.data()), StatusBadContext);
    // An odd byte step cannot hold whole 2-byte elements.
    EXPECT_EQ(call(sb.spec(), 1001, {0, 0}, {dw, dh}, buf.data()), StatusBadStep);
    EXPECT_EQ(call(sb.spec(), s16.step(), {dw, 0}, {dw, dh}, buf.data()), StatusOutOfRange);
    d16.expectOnlyRegion(before, ~0u);
    EXPECT_EQ(call(sb.spec(), s16.step(), {dw - 1, 0}, {5, dh}, buf.data()), StatusWarnSizeReduced);
    // Border values saturate: -5 for 16u gives 0.
    const double neg[1] = {-5};
    const double far[9] = {1, 0, 1000, 0, 1, 0, 0, 0, 1};
    LinSpec fs = linSpec({sw, sh}, kInf, {dw, dh}, 5, far, 1, 1, 6, neg);
    // The fill of 77 makes the 0 expected below proof of a write.
    d16.fill([](int, int, int) { return uint16_t(77); });
    EXPECT_EQ(call(fs.spec(), s16.step(), {0, 0}, {dw, dh}, buf.data()), StatusOk);
    EXPECT_EQ(d16.at(5, 5), 0);
    // The linear Init reports an empty region unless the border fills it.
    LinSpec f7 = linSpec({sw, sh}, kInf, {dw, dh}, 5, far, 1, 1, 7, neg);
    // Here the linear Init repeats the size query's warning; the nearest Init returns StatusOk for
    // an image that misses the destination.
    EXPECT_EQ(f7.sizeStatus, StatusWarnNoIntersection);
    EXPECT_EQ(f7.initStatus, StatusWarnNoIntersection);
    EXPECT_EQ(call(f7.spec(), s16.step(), {0, 0}, {dw, dh}, buf.data()), StatusWarnNoIntersection);
}
