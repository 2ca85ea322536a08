// Lens undistortion: images against the radial model evaluated in double
// (positions near the usable bounds skipped), pixels outside left alone,
// the identity camera, the coordinate maps, and the checks.
#include "zylvision.h"

#include "common/image_kit.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <vector>

using namespace zyltest;

namespace {

// The fields are single precision like the values passed to the exports; checkUndistort widens
// them to double before it evaluates the model.
struct Camera {
    float fx, fy, cx, cy, k1, k2;
};

// Picks the export for an element type and channel count. The primary template has no definition,
// so asking for a pair not listed below fails to compile.
template <class T, int Ch>
struct Und;
// The name is pasted together from the arguments: ZYL_UND(uint8_t, 8u, 1) sets Und<uint8_t, 1>::f
// to zyliUndistortRadial_8u_C1R.
#define ZYL_UND(T, N, CH)                                                                                             \
    template <>                                                                                                        \
    struct Und<T, CH> {                                                                                                \
        static constexpr auto f = zyliUndistortRadial_##N##_C##CH##R;                                                 \
    };
ZYL_UND(uint8_t, 8u, 1)
ZYL_UND(uint8_t, 8u, 3)
ZYL_UND(uint16_t, 16u, 1)
ZYL_UND(uint16_t, 16u, 3)
ZYL_UND(float, 32f, 1)
ZYL_UND(float, 32f, 3)
#undef ZYL_UND

template <class T, int Ch>
void checkUndistort(RoiSize r, Camera c, bool buffered)
{
    // Source and destination get different extra steps, so a kernel that used one step for both
    // images would read or write the wrong rows.
    GuardedImage<T> src(r.width, r.height, Ch, 2 * int(sizeof(T)));
    src.fillRandom(1000.0);
    GuardedImage<T> dst(r.width, r.height, Ch, 4 * int(sizeof(T)));
    const T sentinel = T(77);
    // The sentinel marks pixels the kernel leaves alone. The snapshot has to be taken after this
    // fill and before the call, because expectOnlyRegion compares against it.
    dst.fill([&](int, int, int) { return sentinel; });
    const auto before = dst.snapshot();
    std::vector<uint8_t> buf;
    if (buffered) {
        int32_t n = 0;
        ASSERT_EQ(zyliUndistortGetSize(r, &n), StatusOk);
        // Non-zero filler keeps the result from depending on a zeroed work buffer. The other
        // variant passes null, and both must meet the same expectations.
        buf.assign(size_t(n), 0xCD);
    }
    // The caller's rounding mode must survive the call, even if the kernel changes it while it
    // works.
    const int mode = std::fegetround();
    const auto fn = Und<T, Ch>::f;
    ASSERT_EQ(fn(src.ptr(), src.step(), dst.ptr(), dst.step(), r, c.fx, c.fy, c.cx, c.cy, c.k1, c.k2,
                 buffered ? buf.data() : nullptr),
              StatusOk);
    EXPECT_EQ(std::fegetround(), mode);
    dst.expectOnlyRegion(before, 0, "undistort");
    const std::string what = std::string(typeName<T>()) + " C" + std::to_string(Ch) + " " + sizeName(r) +
                             (buffered ? " buffered" : "");
    int checked = 0;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const double dx = x - double(c.cx), dy = y - double(c.cy);
            // r2 is the squared distance from the centre in focal lengths, and f is the radial
            // scale minus one. For the first camera, pixel (0,0) has r2 = 0.01734 and f =
            // -0.00363, so it samples the source near (0.114, 0.081).
            const double r2 = dx * dx / (double(c.fx) * c.fx) + dy * dy / (double(c.fy) * c.fy);
            const double f = c.k1 * r2 + c.k2 * r2 * r2;
            const double xs = x + dx * f, ys = y + dy * f;
            const double m = 1e-3;
            // A position is usable from 0 up to, but excluding, the last column or row, since
            // interpolation also reads the next pixel. Single and double precision may disagree
            // right at a bound, so positions within 1e-3 of it count as neither. With width 64,
            // 62.9995 is skipped, 62.99 is compared and 63.001 must stay untouched.
            const bool in = xs >= m && ys >= m && xs < r.width - 1 - m && ys < r.height - 1 - m;
            const bool out = xs < -m || ys < -m || xs >= r.width - 1 + m || ys >= r.height - 1 + m;
            for (int ch = 0; ch < Ch; ++ch) {
                const T got = dst.at(x, y, ch);
                if (out) {
                    EXPECT_TRUE(sameBits(got, sentinel)) << what << " outside pixel " << x << "," << y;
                    continue;
                }
                if (!in)
                    continue;
                // Truncation equals floor here because in guarantees positive positions. It also
                // keeps ix + 1 and iy + 1 inside the image: at width 64, ix is at most 62.
                const int ix = int(xs), iy = int(ys);
                const double tx = xs - ix, ty = ys - iy;
                const double v = (1 - tx) * (1 - ty) * src.at(ix, iy, ch) + tx * (1 - ty) * src.at(ix + 1, iy, ch) +
                                 (1 - tx) * ty * src.at(ix, iy + 1, ch) + tx * ty * src.at(ix + 1, iy + 1, ch);
                // Positions are single precision: allow the value a few
                // thousandths of a pixel away.
                const double slope = std::fabs(double(src.at(ix + 1, iy, ch)) - src.at(ix, iy, ch)) +
                                     std::fabs(double(src.at(ix, iy + 1, ch)) - src.at(ix, iy, ch)) +
                                     std::fabs(double(src.at(ix + 1, iy + 1, ch)) - src.at(ix, iy, ch));
                // Integer results may differ by one count from rounding, floats by 1e-3. The slope
                // term adds room where neighbours differ strongly: byte differences summing to 300
                // give 1.01 + 0.6 = 1.61.
                const double tol = (std::is_floating_point_v<T> ? 1e-3 : 1.01) + 2e-3 * slope;
                EXPECT_NEAR(double(got), v, tol) << what << " pixel " << x << "," << y;
                ++checked;
            }
        }
    // Guards against a pass in which nearly everything was skipped. The count is of channel
    // samples, not pixels: a 64 by 45 image needs more than 960 of them.
    EXPECT_GT(checked, r.width * r.height / 3) << what;
}

// With these values the first camera's negative k1 pulls sampling positions towards the centre,
// while the second's positive k1 pushes them outwards, so pixels such as (63,0) of the 64 by 45
// image fall outside the source.
const Camera kCams[] = {{300.0f, 280.0f, 31.5f, 22.25f, -0.21f, 0.05f}, {90.0f, 95.0f, 10.0f, 30.0f, 0.3f, -0.1f}};

template <class T, int Ch>
void runUndistort()
{
    // Twelve runs per instantiation. In the 7-wide image both centres lie right of the last
    // column, and in the 6-high one both lie below the last row.
    for (const Camera& c : kCams)
        for (bool b : {false, true})
            for (RoiSize r : {RoiSize{64, 45}, RoiSize{7, 50}, RoiSize{33, 6}})
                checkUndistort<T, Ch>(r, c, b);
}

TEST(UndistortRadial, Bytes) { runUndistort<uint8_t, 1>(); }
TEST(UndistortRadial, BytesThreeChannels) { runUndistort<uint8_t, 3>(); }
TEST(UndistortRadial, Words) { runUndistort<uint16_t, 1>(); }
TEST(UndistortRadial, WordsThreeChannels) { runUndistort<uint16_t, 3>(); }
TEST(UndistortRadial, Floats) { runUndistort<float, 1>(); }
TEST(UndistortRadial, FloatsThreeChannels) { runUndistort<float, 3>(); }

// Without distortion every pixel but the last column and row is the source
// pixel itself; a one-pixel-high image writes nothing.
TEST(UndistortRadial, IdentityCamera)
{
    GuardedImage<uint16_t> s(9, 6, 3), d(9, 6, 3);
    s.fillRandom();
    d.fill([](int, int, int) { return uint16_t(4321); });
    // With k1 = k2 = 0 the focal lengths and the centre cancel out, so positions are whole numbers
    // and the comparison can be exact. Column 8 and row 5 stay at 4321 although their right or
    // lower neighbour would have zero weight.
    ASSERT_EQ(zyliUndistortRadial_16u_C3R(s.ptr(), s.step(), d.ptr(), d.step(), s.roi(), 50, 50, 4, 3, 0, 0, nullptr),
              StatusOk);
    expectImage(d, 3, [&](int x, int y, int c) { return x < 8 && y < 5 ? s.at(x, y, c) : uint16_t(4321); }, "identity");
    GuardedImage<float> f1(9, 1, 1), g1(9, 1, 1);
    const auto b1 = g1.snapshot();
    // With height 1 the usable range 0 <= y < 0 is empty, so the unfilled source does not matter
    // and the whole destination must equal its snapshot.
    ASSERT_EQ(zyliUndistortRadial_32f_C1R(f1.ptr(), f1.step(), g1.ptr(), g1.step(), f1.roi(), 50, 50, 4, 0, 0, 0, nullptr),
              StatusOk);
    EXPECT_TRUE(g1.snapshot() == b1);
}

TEST(UndistortRadial, SizesAndChecks)
{
    int32_t n = 0;
    // Widths 1 and 4 share one size and width 5 needs more, so the size does not grow with each
    // single column.
    for (auto [w, want] : {std::pair{1, 128}, {4, 128}, {5, 224}}) {
        ASSERT_EQ(zyliUndistortGetSize({w, 3}, &n), StatusOk);
        EXPECT_EQ(n, want);
    }
    // The width is zero as well, which shows that the pointer is checked before the size.
    EXPECT_EQ(zyliUndistortGetSize({0, 3}, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliUndistortGetSize({3, 0}, &n), StatusBadSize);
    std::vector<float> s(64), d(64);
    auto f = zyliUndistortRadial_32f_C1R;
    // Several calls carry two faults to pin the order of the checks: here null wins over the zero
    // width. Two lines down, the 15-byte step is too short for four floats, is no multiple of four
    // and comes with a zero fx, yet the short step is reported.
    EXPECT_EQ(f(nullptr, 16, d.data(), 16, {0, 4}, 1, 1, 0, 0, 0, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(f(s.data(), 16, d.data(), 16, {4, 0}, 1, 1, 0, 0, 0, 0, nullptr), StatusBadSize);
    EXPECT_EQ(f(s.data(), 15, d.data(), 16, {4, 4}, 0, 1, 0, 0, 0, 0, nullptr), StatusBadStep);
    // Six bytes hold the single float of a row, so the step is long enough and fails just for not
    // being a multiple of the element size.
    EXPECT_EQ(f(s.data(), 6, d.data(), 8, {1, 4}, 1, 1, 0, 0, 0, 0, nullptr), StatusStepNotMultiple);
    // Negative zero is refused as a focal length just like positive zero.
    EXPECT_EQ(f(s.data(), 16, d.data(), 16, {4, 4}, -0.0f, 1, 0, 0, 0, 0, nullptr), StatusBadArgument);
    EXPECT_EQ(f(s.data(), 16, d.data(), 16, {4, 4}, 1, 0, 0, 0, 0, 0, nullptr), StatusBadArgument);
    std::vector<uint8_t> b8(64);
    // Byte images have no alignment rule, so an odd step of 5 is accepted. Four rows take at most
    // 20 bytes, so source and destination do not overlap in the shared vector.
    EXPECT_EQ(zyliUndistortRadial_8u_C1R(b8.data(), 5, b8.data() + 32, 5, {4, 4}, 1, 1, 0, 0, 0, 0, nullptr), StatusOk);
    std::vector<uint16_t> w16(64);
    EXPECT_EQ(zyliUndistortRadial_16u_C1R(w16.data(), 9, w16.data() + 32, 8, {4, 4}, 1, 1, 0, 0, 0, 0, nullptr),
              StatusStepNotMultiple);
}

// ---- Coordinate maps ----------------------------------------------------------

TEST(CreateMapCameraUndistort, MapsFollowTheModel)
{
    const RoiSize r{37, 23};
    // The first row is the undistorted case; its zero focal lengths are placeholders that the loop
    // replaces with 100, since the function refuses zero. The last row pairs a negative zero p1
    // with a non-zero p2, so the tangential terms still count.
    struct Case {
        float fx, fy, cx, cy, k1, k2, p1, p2;
    } cases[] = {{0, 0, 0, 0, 0, 0, 0, 0},
                 {300, 280, 18.5f, 11, -0.2f, 0.05f, 0, 0},
                 {300, 280, 18.5f, 11, -0.2f, 0.05f, 0.01f, -0.02f},
                 {80, 120, 5, 20, 0.3f, -0.1f, -0.0f, 0.003f}};
    for (const auto& c0 : cases) {
        Case c = c0;
        if (c.fx == 0) {
            c.fx = 100;
            c.fy = 100;
        }
        for (bool buffered : {false, true}) {
            GuardedImage<float> mx(r.width, r.height, 1, 8), my(r.width, r.height, 1, 12);
            std::vector<uint8_t> buf;
            if (buffered) {
                int32_t n;
                // The map function takes its work buffer size from the same query as the image
                // function.
                ASSERT_EQ(zyliUndistortGetSize(r, &n), StatusOk);
                buf.resize(size_t(n));
            }
            ASSERT_EQ(zyliCreateMapCameraUndistort_32f_C1R(mx.ptr(), mx.step(), my.ptr(), my.step(), r, c.fx, c.fy, c.cx,
                                                           c.cy, c.k1, c.k2, c.p1, c.p2,
                                                           buffered ? buf.data() : nullptr),
                      StatusOk);
            mx.expectGuards("x map");
            my.expectGuards("y map");
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    const double xn = (x - double(c.cx)) / c.fx, yn = (y - double(c.cy)) / c.fy;
                    const double r2 = xn * xn + yn * yn;
                    const double radial = 1 + c.k1 * r2 + c.k2 * r2 * r2;
                    // Tangential terms are added to the radially scaled coordinates. In the third
                    // case pixel (0,0) would map to x = 0.020 by the radial part alone, and p1 and
                    // p2 move it to about -0.043. Such positions outside the image are expected in
                    // the map unclipped.
                    const double wx = c.cx + c.fx * (xn * radial + 2 * c.p1 * xn * yn + c.p2 * (r2 + 2 * xn * xn));
                    const double wy = c.cy + c.fy * (yn * radial + c.p1 * (r2 + 2 * yn * yn) + 2 * c.p2 * xn * yn);
                    // Without distortion the maps must hold the pixel coordinates exactly, not
                    // merely within the tolerance used below.
                    if (c0.k1 == 0 && c0.p1 == 0 && c0.p2 == 0) {
                        EXPECT_EQ(mx.at(x, y), float(x));
                        EXPECT_EQ(my.at(x, y), float(y));
                    } else {
                        EXPECT_NEAR(mx.at(x, y), wx, 1e-4 * (1 + std::fabs(wx)));
                        EXPECT_NEAR(my.at(x, y), wy, 1e-4 * (1 + std::fabs(wy)));
                    }
                }
        }
    }
    // A NaN tangential coefficient takes the tangential road and gives NaN.
    float mx[4], my[4];
    // k1 and k2 are zero, so the NaN can come from p1 alone. The 8-byte step makes the 2 by 2 maps
    // contiguous, and the first x and last y entries are examined.
    ASSERT_EQ(zyliCreateMapCameraUndistort_32f_C1R(mx, 8, my, 8, {2, 2}, 10, 10, 1, 1, 0, 0, std::nanf(""), 0, nullptr),
              StatusOk);
    EXPECT_TRUE(std::isnan(mx[0]) && std::isnan(my[3]));
}

TEST(CreateMapCameraUndistort, ChecksInOrder)
{
    std::vector<float> a(64), b(64);
    auto f = zyliCreateMapCameraUndistort_32f_C1R;
    // Null is reported ahead of the zero width. Two lines down, the 15-byte step is both too short
    // and unaligned, and being too short comes first.
    EXPECT_EQ(f(a.data(), 16, nullptr, 16, {0, 4}, 1, 1, 0, 0, 0, 0, 0, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(f(a.data(), 16, b.data(), 16, {4, 0}, 1, 1, 0, 0, 0, 0, 0, 0, nullptr), StatusBadSize);
    EXPECT_EQ(f(a.data(), 15, b.data(), 16, {4, 4}, 1, 1, 0, 0, 0, 0, 0, 0, nullptr), StatusBadStep);
    EXPECT_EQ(f(a.data(), 16, b.data(), 18, {4, 4}, 1, 1, 0, 0, 0, 0, 0, 0, nullptr), StatusStepNotMultiple);
    EXPECT_EQ(f(a.data(), 16, b.data(), 16, {4, 4}, 1, 0, 0, 0, 0, 0, 0, 0, nullptr), StatusBadArgument);
}

} // namespace
