// Bayer images to RGB: every code, element type and region against a plain
// reference of the band and inner rules, plus the checks and worked values.
#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using zyltest::GuardedImage;

// 0 red, 1 green, 2 blue at absolute (x, y) for each code.
int colourAt(int code, int x, int y)
{
    static const int cell[4][2][2] = {{{2, 1}, {1, 0}}, {{0, 1}, {1, 2}}, {{1, 2}, {0, 1}}, {{1, 0}, {2, 1}}};
    return cell[code][y & 1][x & 1];
}

// R, G, B at image pixel (x, y).
template <class T>
std::array<int, 3> cfaRef(const std::vector<T>& img, int W, int H, int code, int x, int y)
{
    auto m = [](int v, int n) { return v < 0 ? -v : v >= n ? 2 * (n - 1) - v : v; };
    auto P = [&](int dx, int dy) { return int(img[size_t(m(y + dy, H) * W + m(x + dx, W))]); };
    const int c = colourAt(code, x, y);
    const int hm = (P(-1, 0) + P(1, 0) + 1) / 2, vm = (P(0, -1) + P(0, 1) + 1) / 2;
    if (c == 1) {
        const bool redRow = colourAt(code, x + 1, y) == 0;
        return redRow ? std::array<int, 3>{hm, P(0, 0), vm} : std::array<int, 3>{vm, P(0, 0), hm};
    }
    const int diag = (P(-1, -1) + P(1, -1) + P(-1, 1) + P(1, 1) + 2) / 4;
    const int quad = (P(-1, 0) + P(1, 0) + P(0, -1) + P(0, 1) + 2) / 4;
    int g = quad;
    const bool inner = x >= 2 && x <= W - 3 && y >= 2 && y <= H - 3;
    if (inner) {
        const int dv = std::abs(P(0, -2) - P(0, 2)), dh = std::abs(P(-2, 0) - P(2, 0));
        g = dv > dh ? hm : dh > dv ? vm : quad;
    }
    return c == 0 ? std::array<int, 3>{P(0, 0), g, diag} : std::array<int, 3>{diag, g, P(0, 0)};
}

template <class T>
using Fn = StatusCode (*)(const T*, RoiRect, RoiSize, int32_t, T*, int32_t, int32_t, int32_t);

// Converts region r of image v (img pixels) and checks every pixel against
// the reference and that nothing outside the region is written.
template <class T>
void checkRegion(Fn<T> fn, const std::vector<T>& v, RoiSize img, int code, RoiRect r, int32_t interpolation,
                 const std::string& what)
{
    GuardedImage<T> s(img.width, img.height, 1, 2);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            s.at(x, y) = v[size_t(y * img.width + x)];
    const int w = std::min(r.width, img.width - r.x), h = std::min(r.height, img.height - r.y);
    GuardedImage<T> d(w, h, 3, 6);
    const auto before = d.snapshot();
    ASSERT_EQ(fn(s.ptr(), r, img, s.step(), d.ptr(), d.step(), code, interpolation), StatusOk) << what;
    d.expectOnlyRegion(before, 0, what);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto want = cfaRef(v, img.width, img.height, code, r.x + x, r.y + y);
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(int(d.at(x, y, k)), want[size_t(k)]) << what << " pixel " << x << "," << y << " channel " << k;
        }
}

template <class T>
void runType(Fn<T> fn)
{
    std::mt19937 g(21);
    const int maxV = std::numeric_limits<T>::max();
    for (RoiSize img : {RoiSize{2, 2}, RoiSize{3, 4}, RoiSize{5, 5}, RoiSize{9, 7}, RoiSize{40, 11}, RoiSize{70, 2}, RoiSize{37, 3}})
        for (int code = 0; code < 4; ++code)
            for (RoiRect r : {RoiRect{0, 0, img.width, img.height}, RoiRect{1, 1, img.width - 1, 3}, RoiRect{img.width / 2, 0, 100, 100}}) {
                std::vector<T> v(size_t(img.width) * img.height);
                for (auto& e : v)
                    e = T(g() % 5 == 0 ? maxV : g() % (maxV + 1));
                checkRegion(fn, v, img, code, r, 12345,
                            zyltest::sizeName(img) + " code " + std::to_string(code) + " region at " + std::to_string(r.x) +
                                "," + std::to_string(r.y));
                if (::testing::Test::HasFatalFailure())
                    return;
            }
}

TEST(ColorCFAToRGB, EveryCodeTypeAndRegion)
{
    runType<uint8_t>(zyliCFAToRGB_8u_C1C3R);
    runType<uint16_t>(zyliCFAToRGB_16u_C1C3R);
}

// Inner rows of every length from 1 to 70 pixels, so that each length of the
// part a row takes pixel by pixel after its long runs is met, in each phase
// and from odd origins; extremes-only data makes the direction ties and the
// rounding at the top of the range frequent.
template <class T>
void runLengths(Fn<T> fn)
{
    std::mt19937 g(77);
    const int maxV = std::numeric_limits<T>::max();
    for (int n = 1; n <= 70; ++n)
        for (int code = 0; code < 4; ++code)
            for (const auto& [ox, oy, cut] : {std::array<int, 3>{0, 0, 0}, std::array<int, 3>{1, 1, 1}, std::array<int, 3>{3, 2, 0}}) {
                const int W = n + 4 + ox, H = 7;
                std::vector<T> v(size_t(W) * H);
                for (auto& e : v)
                    e = T(g() % 8 == 0 ? g() % (maxV + 1) : g() % 2 ? maxV : 0);
                checkRegion(fn, v, {W, H}, code, {ox, oy, W - ox - cut, H - oy}, 0,
                            "width " + std::to_string(W) + " code " + std::to_string(code) + " at " + std::to_string(ox));
                if (::testing::Test::HasFatalFailure())
                    return;
            }
}

TEST(ColorCFAToRGB, InnerRowsOfEveryLength)
{
    runLengths<uint8_t>(zyliCFAToRGB_8u_C1C3R);
    runLengths<uint16_t>(zyliCFAToRGB_16u_C1C3R);
}

TEST(ColorCFAToRGB, ChecksAndWorkedValues)
{
    uint8_t s[4] = {10, 20, 30, 40}, d[12] = {};
    EXPECT_EQ(zyliCFAToRGB_8u_C1C3R(s, {0, 0, 2, 2}, {2, 1}, 2, d, 6, 0, 0), StatusBadSize);
    EXPECT_EQ(zyliCFAToRGB_8u_C1C3R(s, {0, 0, 2, 2}, {2, 2}, 2, d, 6, 4, 0), StatusBadArgument);
    EXPECT_EQ(zyliCFAToRGB_8u_C1C3R(s, {0, 0, 2, 2}, {2, 2}, 2, d, 6, -1, 0), StatusBadArgument);
    EXPECT_EQ(zyliCFAToRGB_8u_C1C3R(s, {0, 0, 2, 2}, {2, 2}, 2, nullptr, 6, 4, 0), StatusNullPointer);
    for (uint8_t v : d)
        EXPECT_EQ(v, 0);
    // 2x2, code 0: pixel (0, 0) is blue.
    ASSERT_EQ(zyliCFAToRGB_8u_C1C3R(s, {0, 0, 2, 2}, {2, 2}, 2, d, 6, 0, -7), StatusOk);
    EXPECT_EQ(d[0], 40);
    EXPECT_EQ(d[1], (20 + 30 + 1) >> 1);
    EXPECT_EQ(d[2], 10);
    // A constant image stays constant.
    std::vector<uint16_t> c(64, 777), o(64 * 3);
    ASSERT_EQ(zyliCFAToRGB_16u_C1C3R(c.data(), {0, 0, 8, 8}, {8, 8}, 16, o.data(), 48, 2, 0), StatusOk);
    for (uint16_t v : o)
        ASSERT_EQ(v, 777);
}

} // namespace
