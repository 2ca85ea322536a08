// The axis-aligned scale path of the affine cubic warp: which records take
// it, its tables, the separable rule for every type and layout against a
// per-pixel reference, the pieces around the core equal to the general
// path, the core-size threshold, tiles and statuses.
#include "image/warp_cubic_ref.h"
#include "image/warp/axis_cubic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace zyltest;

namespace {

const WarpAxisScaleTables* tablesOf(const WarpSpec* spec)
{
    return static_cast<const WarpAxisScaleTables*>(ownWarpSpecLoad(spec).scaleData);
}

// The same record with the tables taken away: the general path's pixels.
std::vector<unsigned char> withoutTables(const CubicSpecBuf& sb)
{
    std::vector<unsigned char> copy(sb.raw);
    WarpSpec s;
    std::memcpy(&s, copy.data() + 1, sizeof s);
    s.scaleData = nullptr;
    std::memcpy(copy.data() + 1, &s, sizeof s);
    return copy;
}

// One axis by its definition: the source position of destination d, its
// index clamped to [lo, hi] (fraction 0 below, 1 above).
void axisEntry(double d, double offset, double inv, int lo, int hi, int* idx, float* f)
{
    const double s = (d - offset) * inv;
    if (s < lo) {
        *idx = lo, *f = 0.0f;
        return;
    }
    const double t = std::trunc(s);
    if (t > hi)
        *idx = hi, *f = 1.0f;
    else
        *idx = int(t), *f = float(s - t);
}

template <class T>
T storeRef(float v)
{
    if constexpr (std::is_same_v<T, float>) {
        return v;
    } else {
        const float lo = float(std::numeric_limits<T>::min()), hi = float(std::numeric_limits<T>::max());
        const float r = std::nearbyint(std::min(std::max(v, lo), hi));
        return T(r);
    }
}

struct Case {
    double m[6]; // source to destination
    int border;
    double B, C;
};

// A source with a ring of readable pixels around it (for the in-memory flags).
template <class T>
struct Source {
    GuardedImage<T> img;
    Source(int w, int h, int ch) : img(w + 2, h + 2, ch) { img.fillRandom(300.0); }
    const T* ptr() { return &img.at(1, 1); }
    int step() const { return img.step(); }
    T at(int x, int y, int c) const { return img.at(x + 1, y + 1, c); }
};

template <class T, int C>
void checkCase(const Case& k, int sw, int sh, int dw, int dh, const char* what)
{
    SCOPED_TRACE(testing::Message() << what << " border " << k.border << " m00 " << k.m[0] << " m11 " << k.m[4]
                                    << " B " << k.B << " C " << k.C);
    Source<T> src(sw, sh, C);
    const double bv[4] = {17, 29, 41, 53};
    CubicSpecBuf sb = cubicSpec({sw, sh}, {dw, dh}, warpDataType<T>(), k.m, 0, C, k.B, k.C, k.border, bv);
    ASSERT_GE(sb.initStatus, 0);
    const WarpAxisScaleTables* t = tablesOf(sb.spec());
    ASSERT_NE(t, nullptr);

    // The rectangle: destination points whose source position lies in the
    // index range, within the Init's tolerance.
    const int b = k.border;
    const int xlo = (b & 0x40) ? 0 : 1, xhi = (b & 0x80) ? sw - 2 : sw - 3;
    const int ylo = (b & 0x10) ? 0 : 1, yhi = (b & 0x20) ? sh - 2 : sh - 3;
    {
        const double xa = k.m[0] * xlo + k.m[2], xb = k.m[0] * ((b & 0x80) ? sw - 1 : sw - 3) + k.m[2];
        const double ya = k.m[4] * ylo + k.m[5], yb = k.m[4] * ((b & 0x20) ? sh - 1 : sh - 3) + k.m[5];
        const int64_t want[4] = {std::max<int64_t>(0, int64_t(std::ceil(std::min(xa, xb) - 1e-10))),
                                 std::max<int64_t>(0, int64_t(std::ceil(std::min(ya, yb) - 1e-10))),
                                 std::min<int64_t>(dw - 1, int64_t(std::floor(std::max(xa, xb) + 1e-10))),
                                 std::min<int64_t>(dh - 1, int64_t(std::floor(std::max(ya, yb) + 1e-10)))};
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(t->dstRect[i], want[i]) << i;
    }
    const int64_t* R = t->dstRect;

    // Indices by the definition; weights within float rounding of the kernel
    // (the exact weights are taken from the tables).
    struct Tap {
        int idx;
        float w[4];
    };
    auto axis = [&](const WarpScaleAxis& a, double off, double inv, int lo, int hi, int64_t from, int64_t to) {
        std::vector<Tap> v;
        for (int64_t d = from; d <= to; ++d) {
            Tap e;
            float f;
            axisEntry(double(d), off, inv, lo, hi, &e.idx, &f);
            EXPECT_EQ(a.index[d - a.first], e.idx) << "index at " << d;
            const double dist[4] = {1.0 + f, f, 1.0 - f, 2.0 - f};
            for (int q = 0; q < 4; ++q) {
                e.w[q] = a.weights[(d - a.first) * 4 + q];
                EXPECT_NEAR(e.w[q], cubicKernel(k.B, k.C, dist[q]), 2e-6) << "weight " << q << " at " << d;
            }
            v.push_back(e);
        }
        return v;
    };
    const std::vector<Tap> cols = axis(t->cols, k.m[2], 1.0 / k.m[0], xlo, xhi, R[0], R[2]);
    const std::vector<Tap> rows = axis(t->rows, k.m[5], 1.0 / k.m[4], ylo, yhi, R[1], R[3]);

    const std::vector<unsigned char> general = withoutTables(sb);
    const WarpSpec* gspec = reinterpret_cast<const WarpSpec*>(general.data() + 1);

    // Tiles: the whole image, and a grid that leaves cores and pieces of
    // every shape (including some below the core threshold).
    const int tiles[][4] = {{0, 0, dw, dh}, {0, 0, dw / 2 + 3, dh / 3 + 1}, {dw / 2 + 3, 0, dw, dh / 3 + 1},
                            {0, dh / 3 + 1, dw / 3, dh}, {dw / 3, dh / 3 + 1, dw, dh}};
    GuardedImage<T> out(dw, dh, C), ref(dw, dh, C);
    out.fill([](int, int, int) { return T(7); });
    ref.fill([](int, int, int) { return T(7); });
    for (const auto& tile : tiles) {
        const RoiPoint o = {tile[0], tile[1]};
        const RoiSize z = {tile[2] - tile[0], tile[3] - tile[1]};
        int n = 0;
        ASSERT_GE(zyliWarpGetBufferSize(sb.spec(), z, &n), 0);
        std::vector<uint8_t> buf(size_t(n) + 1);
        T* d0 = &out.at(o.x, o.y);
        ASSERT_EQ((CubicFns<T, C>::f)(src.ptr(), src.step(), d0, out.step(), o, z, sb.spec(), buf.data() + 1),
                  StatusOk);
        T* r0 = &ref.at(o.x, o.y);
        ASSERT_GE((CubicFns<T, C>::f)(src.ptr(), src.step(), r0, ref.step(), o, z, gspec, buf.data() + 1), 0);

        // Which pixels of this tile come from the separable rule.
        const int64_t kx0 = std::max<int64_t>(o.x, R[0]), ky0 = std::max<int64_t>(o.y, R[1]);
        const int64_t kx1 = std::min<int64_t>(o.x + z.width - 1, R[2]), ky1 = std::min<int64_t>(o.y + z.height - 1, R[3]);
        const bool core = kx1 - kx0 >= 32 && ky1 - ky0 >= 32;
        for (int y = o.y; y < o.y + z.height; ++y)
            for (int x = o.x; x < o.x + z.width; ++x) {
                // A left or right piece overwrites the core's edge column.
                const bool sep = core && y >= ky0 && y <= ky1 && x >= kx0 && x <= kx1 &&
                                 !(x == kx0 && o.x < R[0]) && !(x == kx1 && o.x + z.width - 1 > R[2]);
                for (int c = 0; c < C; ++c) {
                    if (!sep) {
                        ASSERT_EQ(0, std::memcmp(&out.at(x, y, c), &ref.at(x, y, c), sizeof(T)))
                            << "general pixel " << x << "," << y << " channel " << c;
                        continue;
                    }
                    const Tap& cx = cols[size_t(x - R[0])];
                    const Tap& ry = rows[size_t(y - R[1])];
                    float h[4];
                    for (int q = 0; q < 4; ++q) {
                        const int sy = ry.idx - 1 + q;
                        float s[4];
                        for (int p = 0; p < 4; ++p)
                            s[p] = float(src.at(cx.idx - 1 + p, sy, c));
                        h[q] = std::fma(cx.w[0], s[0], cx.w[1] * s[1]) + std::fma(cx.w[2], s[2], cx.w[3] * s[3]);
                    }
                    const float v = std::fma(ry.w[0], h[0], ry.w[1] * h[1]) + std::fma(ry.w[2], h[2], ry.w[3] * h[3]);
                    const T want = storeRef<T>(v);
                    ASSERT_EQ(0, std::memcmp(&out.at(x, y, c), &want, sizeof(T)))
                        << "separable pixel " << x << "," << y << " channel " << c << ": " << double(out.at(x, y, c))
                        << " want " << double(want);
                }
            }
    }
    out.expectGuards("destination");
}

template <class T, int C>
void everyCase()
{
    const Case cases[] = {
        {{1.3, 0, 2.25, 0, 1.7, -3.5}, 1, 0, 0.5},           // enlarging, replicate, Catmull-Rom
        {{0.8, 0, 1.5, 0, 0.7, 2.75}, 6, 1, 0},              // reducing, constant, B-spline
        {{-1.25, 0, 90.6, 0, 1.1, 0.4}, 7, 0.5, 0.3},        // mirrored in x, transparent
        {{1.15, 0, 0.37, 0, -0.9, 62.2}, 0xF0, 1.0 / 3, 1.0 / 3}, // mirrored in y, all in memory
        {{1.0, 0, 0.37, 0, 1.0, -0.61}, 0x17, 0.2, 0.6},     // fractional shift, top in memory
        {{2.0 / 3, 0, 3.3, 0, 1.5, -1.2}, 0x96, 0, 0.5},     // the smallest scale taken; flags right, top
    };
    for (const Case& k : cases)
        checkCase<T, C>(k, 61, 53, 83, 79, "table");
}

TEST(WarpAffineCubicAxis, SeparableRuleEveryTypeAndLayout)
{
    everyCase<uint8_t, 1>();
    everyCase<uint8_t, 3>();
    everyCase<uint8_t, 4>();
    everyCase<uint16_t, 1>();
    everyCase<uint16_t, 3>();
    everyCase<int16_t, 1>();
    everyCase<int16_t, 4>();
    everyCase<float, 1>();
    everyCase<float, 3>();
    everyCase<float, 4>();
}

// Which Inits build the tables.
TEST(WarpAffineCubicAxis, WhichRecordsTakeThePath)
{
    struct Rec {
        double m[6];
        int type;
        double B;
        bool tables;
    } recs[] = {
        {{1.2, 0, 1, 0, 1.2, 1}, 1, 0.5, true},
        {{1.2, 0.01, 1, 0, 1.2, 1}, 1, 0.5, false},         // shear
        {{1.2, 0, 1, -0.01, 1.2, 1}, 13, 0.5, false},       // shear
        {{0.5, 0, 1, 0, 1.2, 1}, 5, 0.5, false},            // shrinks x by 2
        {{1.2, 0, 1, 0, 0.66, 1}, 7, 0.5, false},           // shrinks y by more than 1.5
        {{2.0 / 3, 0, 1, 0, 2.0 / 3, 1}, 13, 0.5, true},    // exactly 1.5
        {{1.2, 0, 1, 0, 1.2, 1}, 19, 0.5, false},           // 64f never
        {{1, 0, 4, 0, 1, 3}, 1, 0, false},                  // whole-pixel shift with B = 0: the copy road
        {{1, 0, 4, 0, 1, 3}, 1, 0.5, true},                 // the same shift filtered
    };
    for (const Rec& r : recs) {
        CubicSpecBuf sb = cubicSpec({40, 40}, {50, 50}, r.type, r.m, 0, 1, r.B, 0.5, 1, nullptr);
        ASSERT_EQ(sb.initStatus, StatusOk);
        EXPECT_EQ(tablesOf(sb.spec()) != nullptr, r.tables) << r.m[0] << " " << r.m[1] << " " << r.m[3] << " type "
                                                            << r.type;
    }
    // Direction 1: the matrix maps destination to source (scale 1/1.2).
    const double g[6] = {1 / 1.2, 0, -1, 0, 1 / 1.4, 2};
    CubicSpecBuf sb = cubicSpec({40, 40}, {50, 50}, 1, g, 1, 1, 0.5, 0.5, 1, nullptr);
    ASSERT_NE(tablesOf(sb.spec()), nullptr);
    EXPECT_NEAR(tablesOf(sb.spec())->cols.invScale, 1 / 1.2, 1e-15);
}

// The core must reach 33 columns and 33 rows; a narrower one leaves the
// whole tile to the general path.
TEST(WarpAffineCubicAxis, CoreThreshold)
{
    const double m[6] = {1.1, 0, 0.3, 0, 1.1, 0.3};
    Source<float> src(60, 60, 1);
    CubicSpecBuf sb = cubicSpec({60, 60}, {64, 64}, 13, m, 0, 1, 0.5, 0.5, 0xF0, nullptr);
    ASSERT_NE(tablesOf(sb.spec()), nullptr);
    const std::vector<unsigned char> general = withoutTables(sb);
    const int64_t* R = tablesOf(sb.spec())->dstRect;
    ASSERT_EQ(R[0], 1);
    for (int wide : {32, 33}) {
        const RoiSize z = {int(R[0]) + wide, 40}; // core columns R[0] .. R[0] + wide - 1
        GuardedImage<float> a(z.width, z.height, 1), g(z.width, z.height, 1);
        a.fill([](int, int, int) { return 0.0f; });
        g.fill([](int, int, int) { return 0.0f; });
        int n = 0;
        ASSERT_GE(zyliWarpGetBufferSize(sb.spec(), z, &n), 0);
        std::vector<uint8_t> buf(static_cast<size_t>(n));
        ASSERT_EQ(zyliWarpAffineCubic_32f_C1R(src.ptr(), src.step(), a.ptr(), a.step(), {0, 0}, z, sb.spec(), buf.data()),
                  StatusOk);
        ASSERT_EQ(zyliWarpAffineCubic_32f_C1R(src.ptr(), src.step(), g.ptr(), g.step(), {0, 0}, z,
                                             reinterpret_cast<const WarpSpec*>(general.data() + 1), buf.data()),
                  StatusOk);
        int differ = 0;
        for (int y = 0; y < z.height; ++y)
            for (int x = 0; x < z.width; ++x)
                differ += a.at(x, y) != g.at(x, y);
        if (wide == 32)
            EXPECT_EQ(differ, 0) << "a 32-column core is not resampled";
        else
            EXPECT_GT(differ, 0) << "a 33-column core is resampled (the two float arithmetics round differently somewhere)";
    }
}

// A transparent border with a tile far larger than the mapped area: the
// pieces outside write nothing (their warning is dropped) and the call
// succeeds; a tile wholly outside the tables' rectangle is the general
// path's business, warning included.
TEST(WarpAffineCubicAxis, PiecesAndStatuses)
{
    const double m[6] = {1.2, 0, 30.5, 0, 1.2, 30.5};
    Source<int16_t> src(50, 50, 3);
    CubicSpecBuf sb = cubicSpec({50, 50}, {200, 200}, 7, m, 0, 3, 0.5, 0.5, 7, nullptr);
    ASSERT_EQ(sb.initStatus, StatusOk);
    const std::vector<unsigned char> general = withoutTables(sb);
    const WarpSpec* gspec = reinterpret_cast<const WarpSpec*>(general.data() + 1);
    int n = 0;
    ASSERT_GE(zyliWarpGetBufferSize(sb.spec(), {200, 200}, &n), 0);
    std::vector<uint8_t> buf(static_cast<size_t>(n));
    GuardedImage<int16_t> a(200, 200, 3), g(200, 200, 3);
    a.fill([](int, int, int) { return int16_t(-5); });
    g.fill([](int, int, int) { return int16_t(-5); });
    EXPECT_EQ(zyliWarpAffineCubic_16s_C3R(src.ptr(), src.step(), a.ptr(), a.step(), {0, 0}, {200, 200}, sb.spec(),
                                          buf.data()),
              StatusOk);
    const RoiSize corner = {20, 20};
    EXPECT_EQ(zyliWarpAffineCubic_16s_C3R(src.ptr(), src.step(), g.ptr(), g.step(), {0, 0}, corner, gspec, buf.data()),
              zyliWarpAffineCubic_16s_C3R(src.ptr(), src.step(), g.ptr(), g.step(), {0, 0}, corner, sb.spec(),
                                          buf.data()));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (x < 25 || y < 25 || x > 95 || y > 95) {
                ASSERT_EQ(a.at(x, y, 0), -5) << x << "," << y;
            }
    a.expectGuards("transparent");
}

// Sources of two or three lines have no four readable taps without the
// in-memory flags: no tables, and nothing read beyond the source.
TEST(WarpAffineCubicAxis, TinySourcesHaveNoTables)
{
    for (int h : {2, 3}) {
        const double m[6] = {1.5, 0, 0, 0, 1.5, 0};
        CubicSpecBuf sb = cubicSpec({60, h}, {90, 40}, 13, m, 0, 1, 0.5, 0.5, 1, nullptr);
        ASSERT_EQ(sb.initStatus, StatusOk);
        EXPECT_EQ(tablesOf(sb.spec()), nullptr) << h;
        std::vector<float> s(size_t(60) * h, 1.0f);
        std::vector<float> d(size_t(90) * 40);
        int n = 0;
        ASSERT_GE(zyliWarpGetBufferSize(sb.spec(), {90, 40}, &n), 0);
        std::vector<uint8_t> buf(static_cast<size_t>(n));
        EXPECT_GE(zyliWarpAffineCubic_32f_C1R(s.data(), 240, d.data(), 360, {0, 0}, {90, 40}, sb.spec(), buf.data()),
                  0);
    }
}

} // namespace
