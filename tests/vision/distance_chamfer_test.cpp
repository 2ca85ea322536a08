// Chamfer masks and transforms. The maps are checked against the cheapest
// path over the mask's steps inside the image (a shortest-path search from
// all zero pixels), which the two passes reach exactly for the usual costs
// and the repeated sweeps for any costs; integer maps saturate at their
// largest value.
#include "zylvision.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// Each row is asked for three ways: as floats and as integers by size and norm, and as floats
// through one number made of 10 * size + norm, so size 5 with norm 2 is also 52.
TEST(DistanceMask, TableAndCombinedForm)
{
    struct Row {
        // The length of f and i doubles as the number of elements the mask has, two for size 3 and
        // three for size 5; the loop below takes its limit from it.
        int size, norm;
        std::vector<uint32_t> f;
        std::vector<int32_t> i;
    };
    // The float column holds raw IEEE-754 bits, 0x3F800000 being 1.0f and 0x40000000 being 2.0f,
    // so a result that is off by one unit in the last place fails.
    const Row rows[] = {
        {3, 0, {0x3F800000, 0x3F800000}, {1, 1}},
        {3, 1, {0x3F800000, 0x40000000}, {1, 2}},
        {3, 2, {0x3F747AE1, 0x3FAF4539}, {2, 3}},
        {5, 0, {0x3F800000, 0x3F800000, 0x40000000}, {1, 1, 2}},
        {5, 1, {0x3F800000, 0x40000000, 0x40400000}, {1, 2, 3}},
        {5, 2, {0x3F800000, 0x3FB33333, 0x400C9A02}, {5, 7, 11}},
    };
    for (const Row& r : rows) {
        // Four slots are one more than the longest mask. The -1 filling is not a value of any row,
        // so an element written past the mask's end shows up.
        float f[4] = {-1, -1, -1, -1}, g[4] = {-1, -1, -1, -1};
        int32_t i[4] = {-1, -1, -1, -1};
        ASSERT_EQ(zyliGetDistanceTransformMask_32f(r.size, r.norm, f), StatusOk);
        ASSERT_EQ(zyliGetDistanceTransformMask_32s(r.size, r.norm, i), StatusOk);
        ASSERT_EQ(zyliGetDistanceTransformMask(10 * r.size + r.norm, g), StatusOk);
        for (size_t k = 0; k < 4; ++k) {
            if (k < r.f.size()) {
                EXPECT_EQ(std::bit_cast<uint32_t>(f[k]), r.f[k]) << r.size << " " << r.norm;
                EXPECT_EQ(std::bit_cast<uint32_t>(g[k]), r.f[k]);
                EXPECT_EQ(i[k], r.i[k]);
            } else {
                EXPECT_EQ(f[k], -1.0f) << "element beyond the mask written";
                EXPECT_EQ(g[k], -1.0f);
                EXPECT_EQ(i[k], -1);
            }
        }
    }
}

// Several calls carry two faults at once. The status they return fixes the order of the checks,
// which a caller can observe, so reordering the checks in the library breaks this test.
TEST(DistanceMask, ArgumentChecks)
{
    float f[3] = {-1, -1, -1};
    int32_t i[3] = {-1, -1, -1};
    EXPECT_EQ(zyliGetDistanceTransformMask_32f(3, 0, nullptr), StatusNullPointer);
    // Norm 9 is out of range as well, so this pins the pointer test ahead of the norm test in the
    // form with separate arguments.
    EXPECT_EQ(zyliGetDistanceTransformMask_32s(5, 9, nullptr), StatusNullPointer);
    // Size 4 and norm 7 are both wrong, and the size is the one reported.
    EXPECT_EQ(zyliGetDistanceTransformMask_32f(4, 7, f), StatusBadSize);
    // Here 33 is a plain size; it is not split into a size 3 and a norm 3 as the combined form
    // would do.
    EXPECT_EQ(zyliGetDistanceTransformMask_32s(33, 0, i), StatusBadSize);
    EXPECT_EQ(zyliGetDistanceTransformMask_32f(3, -1, f), StatusBadArgument);
    EXPECT_EQ(zyliGetDistanceTransformMask_32s(5, 3, i), StatusBadArgument);
    // The combined form tests the norm before the pointer.
    EXPECT_EQ(zyliGetDistanceTransformMask(33, f), StatusBadArgument);
    EXPECT_EQ(zyliGetDistanceTransformMask(35, nullptr), StatusBadArgument);
    // Division in C++ truncates toward zero, so -31 splits into size -3 and norm -1 and fails on
    // the norm. In the same way -30 further down has norm 0 and fails on its size.
    EXPECT_EQ(zyliGetDistanceTransformMask(-31, nullptr), StatusBadArgument);
    // 30 has a valid norm 0, so the null pointer is the first fault left to report.
    EXPECT_EQ(zyliGetDistanceTransformMask(30, nullptr), StatusNullPointer);
    // 130 splits into size 13 and norm 0; the norm passes and the size is refused.
    EXPECT_EQ(zyliGetDistanceTransformMask(130, f), StatusBadSize);
    EXPECT_EQ(zyliGetDistanceTransformMask(-30, f), StatusBadSize);
    // The failing calls above must leave the caller's first element as it was.
    EXPECT_EQ(f[0], -1.0f);
    EXPECT_EQ(i[0], -1);
}

// Cheapest path from any zero pixel over edge (a), diagonal (b) and, with
// c > 0, knight's-move (c) steps that stay inside the image.
std::vector<double> cheapestPaths(const std::vector<uint8_t>& src, int w, int h, double a, double b, double c)
{
    // Pixels that no path reaches keep infinity. That happens when the image has no zero pixel,
    // and the callers turn it into the integer cap or expect FLT_MAX for it.
    std::vector<double> d(size_t(w) * h, INFINITY);
    using Item = std::pair<double, int>;
    // std::greater makes this a min-heap ordered by cost first, so the cheapest open pixel is
    // taken next.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> q;
    // Seeding all zero pixels at cost 0 lets a single search find the distance to whichever of
    // them is cheapest to reach.
    for (int i = 0; i < w * h; ++i)
        if (src[size_t(i)] == 0) {
            d[size_t(i)] = 0;
            q.push({0.0, i});
        }
    struct Step {
        int dx, dy;
        double cost;
    };
    std::vector<Step> steps;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            // The sum of the absolute offsets tells the steps apart: 1 is an edge, 2 within the
            // inner 3x3 a diagonal, and 3 a knight's move such as (2, 1). Offsets like (2, 0) and
            // (2, 2) match neither branch and have to be made of smaller steps.
            const int m = std::abs(dx) + std::abs(dy);
            if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && m > 0)
                steps.push_back({dx, dy, m == 1 ? a : b});
            else if (m == 3 && c > 0)
                steps.push_back({dx, dy, c});
        }
    while (!q.empty()) {
        auto [v, i] = q.top();
        q.pop();
        // An improved pixel is pushed again and its older entry stays in the heap. Such an entry
        // now costs more than d records and is dropped here.
        if (v > d[size_t(i)])
            continue;
        const int x = i % w, y = i / w;
        for (const Step& s : steps) {
            const int xx = x + s.dx, yy = y + s.dy;
            // Besides keeping paths inside the image, this stops xx from running into the
            // neighbouring row once it is folded into a flat index.
            if (xx < 0 || yy < 0 || xx >= w || yy >= h)
                continue;
            const size_t j = size_t(yy) * w + xx;
            // The strict comparison keeps equal-cost routes from being pushed again and, with
            // positive costs, makes the search end.
            if (v + s.cost < d[j]) {
                d[j] = v + s.cost;
                q.push({d[j], int(j)});
            }
        }
    }
    return d;
}

// Background of random non-zero values with a few zero pixels and zero runs.
std::vector<uint8_t> blobImage(int w, int h, std::mt19937& rng, double zeroShare)
{
    std::vector<uint8_t> s(size_t(w) * h);
    std::uniform_real_distribution<double> u(0, 1);
    // The generator returns values from 0 up to but not including 1, so a zeroShare of 0 produces
    // no zero in this loop. The other pixels get 1 to 255.
    for (auto& v : s)
        v = u(rng) < zeroShare ? 0 : uint8_t(1 + rng() % 255);
    // Images of more than 30 pixels get one extra zero about half the time, so a share of 0 still
    // yields images with a single source. A 5x6 image has exactly 30 pixels and is left out, so
    // with share 0 it has no zero at all.
    if (w * h > 30 && u(rng) < 0.5)
        s[rng() % s.size()] = 0;
    return s;
}

// The smallest sizes leave some steps of the mask no room: one row or column has no diagonals, and
// 2x3 allows a knight's move in one direction only. The long shapes let distances build up along a
// single axis.
const RoiSize kSizes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 3}, {3, 2}, {3, 3}, {3, 9}, {9, 3}, {4, 4},
                          {5, 6}, {17, 5}, {23, 19}, {40, 33}, {64, 9}, {8, 70}};

using IntFn = StatusCode (*)(const uint8_t*, int, uint8_t*, int, RoiSize, const int32_t*);
using Int16Fn = StatusCode (*)(const uint8_t*, int, uint16_t*, int, RoiSize, const int32_t*);
using IntIpFn = StatusCode (*)(uint8_t*, int, RoiSize, const int32_t*);
using FloatFn = StatusCode (*)(const uint8_t*, int, float*, int, RoiSize, const float*);

// Runs one integer map (8u or 16u) over guarded buffers against the
// reference capped at the map's largest value, and the in-place form of the
// 8u map against the two-buffer one.
void checkIntMaps(IntFn f8, Int16Fn f16, IntIpFn fip, const std::vector<int32_t>& m, bool five)
{
    // The seed comes from the first two costs only, so a run is repeatable and 5,7,11 sees the
    // same images as 5,7,9.
    std::mt19937 rng(1234 + m[0] * 7 + m[1] * 3);
    for (RoiSize r : kSizes)
        for (double share : {0.0, 0.01, 0.1}) {
            const std::string what = "metrics " + std::to_string(m[0]) + "," + std::to_string(m[1]) +
                                     (five ? "," + std::to_string(m[2]) : "") + " " + sizeName(r);
            const std::vector<uint8_t> s = blobImage(r.width, r.height, rng, share);
            GuardedImage<uint8_t> src(r.width, r.height, 1);
            src.fill([&](int x, int y, int) { return s[size_t(y) * r.width + x]; });
            // Capping the diagonal at two edge steps does not change the cheapest paths, because
            // the pixel between is inside whenever both ends are; costs 1,5 are searched as 1,2.
            // Passing 0 for the knight switches it off, and m[2] must not be read for a 3x3 mask
            // because that vector has two elements.
            const std::vector<double> ref =
                cheapestPaths(s, r.width, r.height, m[0], std::min(m[1], 2 * m[0]), five ? m[2] : 0);
            GuardedImage<uint8_t> d8(r.width, r.height, 1, 3);
            GuardedImage<uint16_t> d16(r.width, r.height, 1, 6);
            // A failed ASSERT returns from this helper only; the calling test goes on with its
            // next set of costs.
            ASSERT_EQ(f8(src.ptr(), src.step(), d8.ptr(), d8.step(), r, m.data()), StatusOk);
            ASSERT_EQ(f16(src.ptr(), src.step(), d16.ptr(), d16.step(), r, m.data()), StatusOk);
            // The outer lambda builds a pixel function for a given cap. The cap is copied into the
            // inner one because the parameter is gone once the outer call returns. An unreachable
            // pixel gives min(infinity, cap), which is the cap itself.
            auto want = [&](double cap) {
                return [&, cap](int x, int y, int) { return std::min(ref[size_t(y) * r.width + x], cap); };
            };
            // The minimum with 255 is taken in double before the cast, so the conversion to
            // uint8_t stays in range.
            expectImage(d8, 1, [&](int x, int y, int c) { return uint8_t(want(255)(x, y, c)); }, what + " 8u");
            expectImage(d16, 1, [&](int x, int y, int c) { return uint16_t(want(65535)(x, y, c)); }, what + " 16u");
            d8.expectGuards(what);
            d16.expectGuards(what);
            // The in-place call overwrites its input, so it is given an image of its own.
            GuardedImage<uint8_t> ip = src;
            ASSERT_EQ(fip(ip.ptr(), ip.step(), r, m.data()), StatusOk);
            // The expected values come from d8, which has already been compared with the reference
            // above.
            expectImage(ip, 1, [&](int x, int y, int) { return d8.at(x, y); }, what + " in place");
        }
}

// Costs 100,141 and 200,200 pass 255 after a few steps and so exercise the 8-bit cap. The 16-bit
// map reaches its cap only in images without a zero pixel, since even 69 steps of 200 make just
// 13800.
TEST(DistanceChamferInt, ThreeByThreeAgainstCheapestPath)
{
    for (auto m : std::vector<std::vector<int32_t>>{{1, 1}, {1, 2}, {2, 3}, {3, 4}, {1, 5}, {100, 141}, {200, 200}})
        checkIntMaps(zyliDistanceTransform_3x3_8u_C1R, zyliDistanceTransform_3x3_8u16u_C1R,
                     zyliDistanceTransform_3x3_8u_C1IR, m, false);
}

// Costs 10,14,3 show the turning back: the moves (1, 2) and (1, -2) together lead two pixels to
// the right for 6, where two edge steps cost 20. Costs 7,5,6 make the diagonal cheaper than the
// edge as well.
TEST(DistanceChamferInt, FiveByFiveAgainstCheapestPath)
{
    // Usual, knight-useless, and irregular costs (knight cheap enough that
    // shortest paths turn back on themselves).
    for (auto m : std::vector<std::vector<int32_t>>{
             {5, 7, 11}, {1, 1, 2}, {1, 2, 3}, {2, 3, 5}, {5, 7, 9}, {3, 4, 5}, {10, 14, 3}, {1, 1, 1}, {7, 5, 6}})
        checkIntMaps(zyliDistanceTransform_5x5_8u_C1R, zyliDistanceTransform_5x5_8u16u_C1R,
                     zyliDistanceTransform_5x5_8u_C1IR, m, true);
}

// With a knight much cheaper than a diagonal, a diagonal step between a
// corner and its neighbour has no two-knight route inside the image; in an
// image of four rows the relaxed bottom band holds the top corners too, and
// a single zero pixel beside one of them must still give the cheapest path
// inside the image (four knight moves, not two through pixels outside).
TEST(DistanceChamfer, FourRowsTopCornersOnlyInsideThePaths)
{
    const int32_t mi[3] = {24, 126, 4};
    const float mf[3] = {24, 126, 4};
    // These two columns in row 1 are the diagonal neighbours of the top left and top right
    // corners, so both sides of the image are tried.
    for (int w : {4, 5, 11})
        for (int zx : {1, w - 2}) {
            const int h = 4;
            std::vector<uint8_t> s(size_t(w) * h, 1);
            s[size_t(w + zx)] = 0;
            // The diagonal of 126 is dearer than two edge steps, so the reference uses 48, just as
            // the other checks cap it.
            const std::vector<double> ref = cheapestPaths(s, w, h, 24, 48, 4);
            const std::string what = std::to_string(w) + "x4, zero at (" + std::to_string(zx) + ", 1)";
            std::vector<uint8_t> d8(size_t(w) * h);
            std::vector<uint16_t> d16(size_t(w) * h);
            std::vector<float> df(size_t(w) * h);
            ASSERT_EQ(zyliDistanceTransform_5x5_8u_C1R(s.data(), w, d8.data(), w, {w, h}, mi), StatusOk);
            // Steps are given in bytes, hence 2 * w for 16-bit pixels and 4 * w for floats on the
            // next call.
            ASSERT_EQ(zyliDistanceTransform_5x5_8u16u_C1R(s.data(), w, d16.data(), 2 * w, {w, h}, mi), StatusOk);
            ASSERT_EQ(zyliDistanceTransform_5x5_8u32f_C1R(s.data(), w, df.data(), 4 * w, {w, h}, mf), StatusOk);
            for (int i = 0; i < w * h; ++i) {
                // Only the 8-bit map is compared with a cap. The costs are small whole numbers
                // that float holds exactly, so the float map can be tested for equality too.
                EXPECT_EQ(d8[size_t(i)], std::min(ref[size_t(i)], 255.0)) << what << " 8u at " << i;
                EXPECT_EQ(d16[size_t(i)], ref[size_t(i)]) << what << " 16u at " << i;
                EXPECT_EQ(df[size_t(i)], ref[size_t(i)]) << what << " 32f at " << i;
            }
        }
}

void checkFloatMap(FloatFn fn, const std::vector<float>& m, bool five)
{
    // With a fixed seed and the same order of sizes and shares, each set of costs is tested on the
    // same images.
    std::mt19937 rng(99);
    for (RoiSize r : kSizes)
        for (double share : {0.0, 0.01, 0.1}) {
            const std::string what = "metrics " + std::to_string(m[0]) + "," + std::to_string(m[1]) +
                                     (five ? "," + std::to_string(m[2]) : "") + " " + sizeName(r);
            const std::vector<uint8_t> s = blobImage(r.width, r.height, rng, share);
            GuardedImage<uint8_t> src(r.width, r.height, 1);
            src.fill([&](int x, int y, int) { return s[size_t(y) * r.width + x]; });
            const std::vector<double> ref =
                cheapestPaths(s, r.width, r.height, m[0], std::min(m[1], 2 * m[0]), five ? m[2] : 0);
            GuardedImage<float> d(r.width, r.height, 1, 4);
            ASSERT_EQ(fn(src.ptr(), src.step(), d.ptr(), d.step(), r, m.data()), StatusOk);
            d.expectGuards(what);
            // Counts the wrong pixels of the current image, so that a broken map reports at most
            // five of them.
            int bad = 0;
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    const double want = ref[size_t(y) * r.width + x];
                    const float got = d.at(x, y);
                    // There are three cases. An unreachable pixel must be exactly FLT_MAX. A zero
                    // pixel must have all bits clear, which rules out -0.0 although it compares
                    // equal to 0. Anything else may differ by a relative 1e-5, because the map
                    // adds in float and rounds while the reference adds in double.
                    const bool ok = std::isinf(want) ? got == FLT_MAX
                                                     : std::fabs(got - want) <= 1e-5 * want &&
                                                           (want != 0 || std::bit_cast<uint32_t>(got) == 0);
                    if (!ok && bad++ < 5)
                        ADD_FAILURE() << what << " at (" << x << ", " << y << ") got " << got << " want " << want;
                }
        }
}

TEST(DistanceChamferFloat, AgainstCheapestPath)
{
    // Costs 1,3 have a diagonal dearer than two edges, which the reference caps at 2.
    for (auto m : std::vector<std::vector<float>>{{1, 1}, {1, 2}, {0.955f, 1.3693f}, {1, 1.5f}, {1, 3}, {0.5f, 0.7f}})
        checkFloatMap(zyliDistanceTransform_3x3_8u32f_C1R, m, false);
    // In 1,1.5,1.2 and 10,14,3 the knight is cheaper than the diagonal, so routes that zigzag by
    // knight's moves come into play here as well.
    for (auto m : std::vector<std::vector<float>>{{1, 1.4f, 2.1969f}, {1, 1, 2}, {1, 2, 3}, {5, 7, 9}, {1, 1.5f, 1.2f},
                                                  {10, 14, 3}, {0.3f, 0.5f, 0.6f}})
        checkFloatMap(zyliDistanceTransform_5x5_8u32f_C1R, m, true);
}

// The integer 3x3 maps go eight pixels at a time along a row: every width
// from 1 to 70 over structured sources (one zero pixel at either end, zero
// columns, sparse zeros, no zero at all) with costs that saturate the 8-bit
// map within a vector, against the capped cheapest paths, in place too.
TEST(DistanceChamferInt, ThreeByThreeAcrossWidths)
{
    std::mt19937 rng(77);
    using Pattern = std::function<bool(int, int, int, int)>; // zero at (x, y) of w x h
    // The sparse pattern draws from rng on every call, so asking twice for the same pixel can give
    // two answers. The image is therefore built once into s and read from there. The zero columns
    // are 11, 34 and 57, so widths below 12 have none.
    const std::pair<const char*, Pattern> patterns[] = {
        {"first pixel", [](int x, int y, int, int) { return x == 0 && y == 0; }},
        {"last pixel", [](int x, int y, int w, int h) { return x == w - 1 && y == h - 1; }},
        {"zero columns", [](int x, int, int, int) { return x % 23 == 11; }},
        {"sparse", [&](int, int, int, int) { return rng() % 29 == 0; }},
        {"no zero", [](int, int, int, int) { return false; }},
    };
    // With 40,50 six edge steps make 240 and the seventh would make 280, so the 8-bit cap is met
    // inside a run of eight pixels. With 3,1 the diagonal is cheaper than the edge.
    for (auto m : std::vector<std::vector<int32_t>>{{1, 2}, {1, 1}, {3, 4}, {40, 50}, {3, 1}})
        for (int w = 1; w <= 70; ++w)
            for (const auto& [name, zero] : patterns) {
                const int h = 6;
                const RoiSize r{w, h};
                std::vector<uint8_t> s(size_t(w) * h);
                // The filler runs from 1 to 200 and is never zero, so a change in its values must
                // not show in the map.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        s[size_t(y) * w + x] = zero(x, y, w, h) ? 0 : uint8_t(1 + (x + y) % 200);
                const std::string what = std::string(name) + " metrics " + std::to_string(m[0]) + "," +
                                         std::to_string(m[1]) + " " + sizeName(r);
                const std::vector<double> ref = cheapestPaths(s, w, h, m[0], std::min(m[1], 2 * m[0]), 0);
                GuardedImage<uint8_t> src(w, h, 1);
                src.fill([&](int x, int y, int) { return s[size_t(y) * w + x]; });
                GuardedImage<uint8_t> d8(w, h, 1, 3);
                GuardedImage<uint16_t> d16(w, h, 1, 6);
                ASSERT_EQ(zyliDistanceTransform_3x3_8u_C1R(src.ptr(), src.step(), d8.ptr(), d8.step(), r, m.data()),
                          StatusOk);
                ASSERT_EQ(zyliDistanceTransform_3x3_8u16u_C1R(src.ptr(), src.step(), d16.ptr(), d16.step(), r, m.data()),
                          StatusOk);
                // This call replaces src with its own distance map, so it has to come after both
                // two-buffer calls that read src. From here on src is a result and is compared
                // like one.
                ASSERT_EQ(zyliDistanceTransform_3x3_8u_C1IR(src.ptr(), src.step(), r, m.data()), StatusOk);
                auto want = [&](int x, int y, double cap) { return std::min(ref[size_t(y) * w + x], cap); };
                expectImage(d8, 1, [&](int x, int y, int) { return uint8_t(want(x, y, 255)); }, what + " 8u");
                expectImage(d16, 1, [&](int x, int y, int) { return uint16_t(want(x, y, 65535)); }, what + " 16u");
                expectImage(src, 1, [&](int x, int y, int) { return uint8_t(want(x, y, 255)); }, what + " in place");
                d8.expectGuards(what);
                d16.expectGuards(what);
                src.expectGuards(what);
            }
}

// The 3x3 float map, bit for bit against the two raster passes written out
// plainly: edge (a) and, when b < 2a, diagonal (b) steps; in the last row
// the two-step candidate D(x - 2) + 2 min(a, b) forward and, when b < a,
// D(x + 2) + 2b backward. Every width from 1 to 70.
TEST(DistanceChamferFloat, ThreeByThreeBitExactAcrossWidths)
{
    std::mt19937 rng(6);
    for (auto m : std::vector<std::vector<float>>{{1, 1}, {0.955f, 1.3693f}, {1, 2}, {3, 1}})
        for (int w = 1; w <= 70; ++w)
            for (int pattern = 0; pattern < 4; ++pattern) {
                const int h = 11;
                const float a = m[0], b = m[1];
                // With costs 1,2 a diagonal equals two edges and is left out, which removes the
                // two-step candidates as well.
                const bool diag = w > 1 && b < 2 * a;
                std::vector<uint8_t> s(size_t(w) * h);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        // Pattern 0 scatters zeros at random, 1 puts them in columns 13 and 42, 2
                        // sets only the top right pixel and 3 sets none.
                        const bool zero = pattern == 0   ? rng() % 17 == 0
                                          : pattern == 1 ? x % 29 == 13
                                          : pattern == 2 ? x == w - 1 && y == 0
                                                         : false;
                        s[size_t(y) * w + x] = zero ? 0 : 7;
                    }
                std::vector<float> d(s.size());
                auto at = [&](int x, int y) { return d[size_t(y) * w + x]; };
                auto low = [](float v, float c) { return c < v ? c : v; };
                // The forward pass reads the left neighbour and the row above, which are final for
                // this pass in raster order. Changing the loop order would read pixels not yet
                // computed.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        // FLT_MAX plus one of these small costs rounds back to FLT_MAX, so an
                        // unreached pixel stays at that value and does not become infinity.
                        float v = FLT_MAX;
                        if (x > 0)
                            v = low(v, at(x - 1, y) + a);
                        if (y > 0) {
                            v = low(v, at(x, y - 1) + a);
                            if (diag && x > 0)
                                v = low(v, at(x - 1, y - 1) + b);
                            if (diag && x + 1 < w)
                                v = low(v, at(x + 1, y - 1) + b);
                        }
                        // With b < a the cheap way along the last row goes up and down again
                        // through the row above, but that row was finished before the last one
                        // began. The candidate adds this detour directly. With a <= b it equals
                        // two edge steps added in one sum, which can round differently from two
                        // separate additions, so it matters for an exact match.
                        if (diag && y == h - 1 && h >= 2 && x >= 2)
                            v = low(v, at(x - 2, y) + 2 * std::min(a, b));
                        // Zero pixels are set here once. The backward pass only lowers values and
                        // the costs are positive, so they stay at 0.
                        d[size_t(y) * w + x] = s[size_t(y) * w + x] == 0 ? 0.0f : v;
                    }
                // The backward pass starts from the forward result and mirrors it, reading the
                // right neighbour and the row below, both already updated.
                for (int y = h - 1; y >= 0; --y)
                    for (int x = w - 1; x >= 0; --x) {
                        float v = at(x, y);
                        if (x + 1 < w)
                            v = low(v, at(x + 1, y) + a);
                        if (y + 1 < h) {
                            v = low(v, at(x, y + 1) + a);
                            if (diag && x + 1 < w)
                                v = low(v, at(x + 1, y + 1) + b);
                            if (diag && x > 0)
                                v = low(v, at(x - 1, y + 1) + b);
                        }
                        if (diag && b < a && y == h - 1 && x + 2 < w)
                            v = low(v, at(x + 2, y) + 2 * b);
                        d[size_t(y) * w + x] = v;
                    }
                GuardedImage<uint8_t> src(w, h, 1);
                src.fill([&](int x, int y, int) { return s[size_t(y) * w + x]; });
                GuardedImage<float> got(w, h, 1, 4);
                ASSERT_EQ(zyliDistanceTransform_3x3_8u32f_C1R(src.ptr(), src.step(), got.ptr(), got.step(), {w, h}, m.data()),
                          StatusOk);
                const std::string what = "pattern " + std::to_string(pattern) + " metrics " + std::to_string(a) + "," +
                                         std::to_string(b) + " " + sizeName({w, h});
                expectImage(got, 1, [&](int x, int y, int) { return at(x, y); }, what);
                got.expectGuards(what);
            }
}

// The regular 5x5 float map, bit for bit against the two raster passes
// written out plainly (the same sums, a minimum is exact in any order), for
// every width from 4 to 70 over structured sources: the fast rows go in
// blocks of eight, several rows together.
TEST(DistanceChamferFloat, RegularFiveByFiveBitExactAcrossWidths)
{
    struct Tap {
        int dx, dy;
        int cost; // 0: a, 1: b, 2: c
    };
    // These are the eight of the sixteen mask steps that lead to pixels already visited in raster
    // order: one to the left and seven in the two rows above. Negating them gives the other eight
    // for the backward pass.
    const Tap fwd[8] = {{-1, 0, 0}, {-1, -1, 1}, {0, -1, 0}, {1, -1, 1}, {-2, -1, 2}, {2, -1, 2}, {-1, -2, 2}, {1, -2, 2}};
    std::mt19937 rng(5);
    // In all three sets the knight costs less than an edge plus a diagonal, for example 11 against
    // 12, so its taps do change the result.
    for (auto m : std::vector<std::vector<float>>{{1, 1.4f, 2.1969f}, {0.955f, 1.3693f, 2.1969f}, {5, 7, 11}})
        for (int w = 4; w <= 70; ++w)
            for (int pattern = 0; pattern < 4; ++pattern) {
                const int h = 11;
                std::vector<uint8_t> s(size_t(w) * h);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const bool zero = pattern == 0   ? rng() % 17 == 0
                                          : pattern == 1 ? x % 29 == 13
                                          : pattern == 2 ? x == w - 1 && y == 0
                                                         : false;
                        s[size_t(y) * w + x] = zero ? 0 : 7;
                    }
                std::vector<float> d(s.size());
                // Returns a reference, since both passes store through it as well as read.
                auto at = [&](int x, int y) -> float& { return d[size_t(y) * w + x]; };
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        float v = FLT_MAX;
                        for (const Tap& t : fwd) {
                            const int xx = x + t.dx, yy = y + t.dy;
                            // No lower bound on the image bottom is tested because dy is never
                            // positive in this table; the mirrored pass tests yy < h instead.
                            if (xx >= 0 && xx < w && yy >= 0) {
                                const float c = at(xx, yy) + m[size_t(t.cost)];
                                v = c < v ? c : v;
                            }
                        }
                        at(x, y) = s[size_t(y) * w + x] == 0 ? 0.0f : v;
                    }
                for (int y = h - 1; y >= 0; --y)
                    for (int x = w - 1; x >= 0; --x) {
                        float v = at(x, y);
                        for (const Tap& t : fwd) {
                            // Subtracting turns the tap (-2, -1) into (2, 1), a pixel the backward
                            // pass has already finished.
                            const int xx = x - t.dx, yy = y - t.dy;
                            if (xx >= 0 && xx < w && yy < h) {
                                const float c = at(xx, yy) + m[size_t(t.cost)];
                                v = c < v ? c : v;
                            }
                        }
                        at(x, y) = v;
                    }
                GuardedImage<uint8_t> src(w, h, 1);
                src.fill([&](int x, int y, int) { return s[size_t(y) * w + x]; });
                GuardedImage<float> got(w, h, 1, 4);
                ASSERT_EQ(zyliDistanceTransform_5x5_8u32f_C1R(src.ptr(), src.step(), got.ptr(), got.step(), {w, h}, m.data()),
                          StatusOk);
                const std::string what = "pattern " + std::to_string(pattern) + " metrics " + std::to_string(m[0]) + " " +
                                         sizeName({w, h});
                expectImage(got, 1, [&](int x, int y, int) { return at(x, y); }, what);
                got.expectGuards(what);
            }
}

// Costs below the edge step for the diagonal: the last row takes the two-step
// path through the row above, in both passes.
TEST(DistanceChamfer, CheapDiagonalLastRow)
{
    // The image is three pixels wide and two high, with its only zero at the lower left.
    const uint8_t src[6] = {9, 9, 9, 0, 9, 9};
    const int32_t mi[2] = {3, 1};
    const float mf[2] = {3, 1};
    uint8_t d8[6];
    uint16_t d16[6];
    float df[6];
    ASSERT_EQ(zyliDistanceTransform_3x3_8u_C1R(src, 3, d8, 3, {3, 2}, mi), StatusOk);
    ASSERT_EQ(zyliDistanceTransform_3x3_8u16u_C1R(src, 3, d16, 6, {3, 2}, mi), StatusOk);
    ASSERT_EQ(zyliDistanceTransform_3x3_8u32f_C1R(src, 3, df, 12, {3, 2}, mf), StatusOk);
    // The last pixel is the point of the test: along the row it would cost 3 + 3 = 6, but up to
    // the middle of the first row and down again costs 1 + 1 = 2. The top right pixel takes that
    // same diagonal and then an edge, 1 + 3 = 4.
    const int want[6] = {3, 1, 4, 0, 3, 2};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(d8[k], want[k]) << k;
        EXPECT_EQ(d16[k], want[k]) << k;
        EXPECT_EQ(df[k], float(want[k])) << k;
    }
}

TEST(DistanceChamfer, EuclideanFiveByFiveAroundOnePixel)
{
    // With the zero in the middle at (4, 4), offsets up to 4 in each direction stay inside.
    const int n = 9;
    std::vector<uint8_t> src(n * n, 1);
    src[4 * n + 4] = 0;
    std::vector<uint8_t> d8(n * n);
    std::vector<uint16_t> d16(n * n);
    std::vector<float> df(n * n);
    // The integer costs are about five times the float ones, 11 standing against 5 * 2.1969 =
    // 10.98, so the two maps take the same kinds of step.
    const int32_t mi[3] = {5, 7, 11};
    const float mf[3] = {1, 1.4f, 2.1969f};
    ASSERT_EQ(zyliDistanceTransform_5x5_8u_C1R(src.data(), n, d8.data(), n, {n, n}, mi), StatusOk);
    ASSERT_EQ(zyliDistanceTransform_5x5_8u16u_C1R(src.data(), n, d16.data(), 2 * n, {n, n}, mi), StatusOk);
    ASSERT_EQ(zyliDistanceTransform_5x5_8u32f_C1R(src.data(), n, df.data(), 4 * n, {n, n}, mf), StatusOk);
    struct At {
        int dx, dy, i;
        float f;
    };
    // The first four offsets but one are single steps of the mask: edge, diagonal, then two
    // knight's moves. The rest add up: (0, 2) is two edges, 10, and (4, 4) is four diagonals, 28
    // or 5.6. All stay far below 255, so no cap interferes.
    for (At t : {At{1, 0, 5, 1}, At{1, 1, 7, 1.4f}, At{2, 1, 11, 2.1969f}, At{1, -2, 11, 2.1969f}, At{0, 2, 10, 2},
                 At{-2, -2, 14, 2.8f}, At{4, 4, 28, 5.6f}}) {
        // The offset (2, 1) gives 5 * 9 + 6 = 51.
        const int k = (4 + t.dy) * n + 4 + t.dx;
        EXPECT_EQ(d8[k], t.i);
        EXPECT_EQ(d16[k], t.i);
        // Repeated addition of 1.4f rounds, so this allows a few units in the last place.
        EXPECT_FLOAT_EQ(df[k], t.f);
    }
}

// A knight's cost just below edge plus diagonal, within the relative margin,
// gives the 3x3 map.
TEST(DistanceChamfer, KnightWithinMarginGoesThreeByThree)
{
    const int w = 12, h = 8;
    std::mt19937 rng(5);
    const std::vector<uint8_t> src = blobImage(w, h, rng, 0.05);
    std::vector<float> d5(w * h), d3(w * h);
    // The third cost is the largest float below 1 + 1.5 = 2.5. Sums of 1 and 1.5 are exact here,
    // so a knight's step that was really taken would leave a value slightly too small and the byte
    // comparison would show it.
    const float m[3] = {1, 1.5f, std::nextafter(2.5f, 0.0f)};
    ASSERT_EQ(zyliDistanceTransform_5x5_8u32f_C1R(src.data(), w, d5.data(), 4 * w, {w, h}, m), StatusOk);
    ASSERT_EQ(zyliDistanceTransform_3x3_8u32f_C1R(src.data(), w, d3.data(), 4 * w, {w, h}, m), StatusOk);
    EXPECT_EQ(0, std::memcmp(d5.data(), d3.data(), d5.size() * 4));
}

TEST(DistanceChamfer, ArgumentChecks)
{
    uint8_t s[64] = {1};
    uint8_t d8[64];
    uint16_t d16[64];
    float df[64];
    // Each array has three entries so that it serves both mask sizes. The bad ones hold a zero or
    // negative cost, in the first or the last place.
    const int32_t mi[3] = {1, 1, 1}, bad2[3] = {0, 1, 1}, bad3[3] = {5, 7, 0};
    const float mf[3] = {1, 1, 1}, badf2[3] = {0, 1, 1}, badf3[3] = {1, 1, -2};
    const RoiSize r{4, 2};
    struct Case {
        StatusCode got, want;
        const char* what;
    };
    // The calls run while this table is being built; the loop after it only compares the statuses.
    const Case cases[] = {
        {zyliDistanceTransform_3x3_8u_C1R(s, 4, d8, 4, r, nullptr), StatusNullPointer, "3x3 metrics null"},
        {zyliDistanceTransform_3x3_8u_C1R(nullptr, 4, d8, 4, {0, 0}, mi), StatusNullPointer, "null before size"},
        {zyliDistanceTransform_3x3_8u_C1IR(nullptr, 4, r, mi), StatusNullPointer, "in place null"},
        {zyliDistanceTransform_3x3_8u_C1R(s, 4, d8, 4, {0, 2}, mi), StatusBadSize, "width 0"},
        {zyliDistanceTransform_3x3_8u_C1R(s, 3, d8, 4, r, mi), StatusBadStep, "source step"},
        {zyliDistanceTransform_3x3_8u16u_C1R(s, 4, d16, 7, r, mi), StatusBadStep, "16u step 2w-1"},
        {zyliDistanceTransform_3x3_8u16u_C1R(s, 4, d16, 9, r, mi), StatusStepNotMultiple, "16u step 2w+1"},
        {zyliDistanceTransform_3x3_8u_C1R(s, 4, d8, 4, r, bad2), StatusBadMetrics, "3x3 metrics 0,1"},
        {zyliDistanceTransform_5x5_8u_C1R(s, 4, d8, 4, r, nullptr), StatusNullPointer, "5x5 metrics null"},
        {zyliDistanceTransform_5x5_8u_C1IR(s, 4, {4, 0}, mi), StatusBadSize, "5x5 height 0"},
        {zyliDistanceTransform_5x5_8u16u_C1R(s, 5, d16, 11, {5, 2}, mi), StatusStepNotMultiple, "5x5 16u odd"},
        {zyliDistanceTransform_5x5_8u16u_C1R(s, 4, d16, 6, r, mi), StatusBadStep, "5x5 16u short"},
        {zyliDistanceTransform_5x5_8u_C1R(s, 4, d8, 4, r, bad3), StatusBadMetrics, "5x5 metrics 5,7,0"},
        {zyliDistanceTransform_3x3_8u32f_C1R(s, 4, df, 16, r, nullptr), StatusNullPointer, "32f metrics null"},
        {zyliDistanceTransform_3x3_8u32f_C1R(s, 4, df, 16, {0, 1}, mf), StatusBadSize, "32f width 0"},
        {zyliDistanceTransform_3x3_8u32f_C1R(s, 4, df, 12, r, mf), StatusBadStep, "32f step 4w-4"},
        {zyliDistanceTransform_5x5_8u32f_C1R(s, 4, df, 18, r, mf), StatusStepNotMultiple, "32f step 4w+2"},
        {zyliDistanceTransform_3x3_8u32f_C1R(s, 4, df, 16, r, badf2), StatusBadMetrics, "32f metrics 0,1"},
        {zyliDistanceTransform_5x5_8u32f_C1R(s, 4, df, 16, r, badf3), StatusBadMetrics, "32f metrics 1,1,-2"},
    };
    // The step rows show two separate rules. For four 16-bit pixels a step of 7 is shorter than
    // the 8 bytes of a row and counts as too short although it is odd too, while 9 is long enough
    // but not a multiple of the pixel size.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

} // namespace
