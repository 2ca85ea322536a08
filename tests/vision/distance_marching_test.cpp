// Fast marching: the exact values the update rule gives around single
// pixels, the settled state (no object pixel can be lowered by any update
// from its final neighbours), closeness to the Euclidean distance, the band
// of negative distances, buffer bounds and argument checks.
#include "zylvision.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

// Result of one march() call. The tests judge st themselves; overruns of the work buffer and
// damaged image guards are already reported inside march().
struct Marched {
    GuardedImage<float> dst;
    StatusCode st;
};

// Uses EXPECT and ADD_FAILURE because gtest's ASSERT macros need a function returning void. A
// failure here is recorded and the map is still returned.
Marched march(GuardedImage<uint8_t>& src, float radius)
{
    Marched r{GuardedImage<float>(src.width(), src.height(), 1, 4), StatusOk};
    int size = 0;
    EXPECT_EQ(zyliFastMarchingGetBufferSize_8u32f_C1R(src.roi(), &size), StatusOk);
    std::vector<uint8_t> buf(size_t(size) + 64, 0xCD);
    r.st = zyliFastMarching_8u32f_C1R(src.ptr(), src.step(), r.dst.ptr(), r.dst.step(), src.roi(), radius,
                                      buf.data() + 1);
    // The work area starts at the odd offset 1 and covers bytes 1 to size, so the 63 bytes from
    // size + 1 on must keep their fill. The first changed byte ends the loop, giving one failure
    // per run.
    for (size_t i = size_t(size) + 1; i < buf.size(); ++i)
        if (buf[i] != 0xCD) {
            ADD_FAILURE() << "wrote past the work buffer";
            break;
        }
    r.dst.expectGuards("fast marching");
    return r;
}

// Solves (t - a)^2 + (t - b)^2 = 1 for the larger t. When the neighbours differ by 1 or more, the
// smaller one alone decides and adds 1. The branches meet: for a = 1, b = 0 the formula also gives
// (1 + 0 + 1) / 2 = 1.
float eik(float a, float b)
{
    const float d = a - b;
    if (std::fabs(d) >= 1)
        return std::min(a, b) + 1;
    // Some tests compare this with the map by exact equality, so the fused 2 - d * d and the order
    // of operations matter: an algebraically equal rewrite may differ in the last bit.
    return (a + b + std::sqrt(std::fma(-d, d, 2.0f))) * 0.5f;
}

TEST(DistanceMarching, AroundOneZeroPixel)
{
    GuardedImage<uint8_t> src(21, 17, 1);
    src.fill([](int x, int y, int) { return uint8_t(x == 8 && y == 9 ? 0 : 7); });
    Marched r = march(src, 0);
    ASSERT_EQ(r.st, StatusOk);
    const auto& d = r.dst;
    EXPECT_EQ(d.at(8, 9), 0.0f);
    // Stops at 7 because 9 + 8 = 17 is already outside the 17 rows. On the axes the update is
    // one-sided and adds 1 per step, so the values are exact whole numbers.
    for (int k = 1; k < 8; ++k) {
        EXPECT_EQ(d.at(8 + k, 9), float(k)) << k;
        EXPECT_EQ(d.at(8 - k, 9), float(k)) << k;
        EXPECT_EQ(d.at(8, 9 + k), float(k)) << k;
        EXPECT_EQ(d.at(8, 9 - k), float(k)) << k;
    }
    EXPECT_EQ(d.at(9, 10), eik(1, 1));
    EXPECT_EQ(d.at(7, 8), eik(1, 1));
    // Ties eik() itself to a known number, (2 + 1.4142136) / 2, since the lines above only compare
    // the map with the helper.
    EXPECT_NEAR(d.at(9, 10), 1.7071068f, 1e-6f);
}

TEST(DistanceMarching, CornerBetweenTwoZeros)
{
    GuardedImage<uint8_t> src(4, 3, 1);
    src.fill([](int x, int y, int) { return uint8_t(x == 1 && y == 1 ? 5 : 0); });
    Marched r = march(src, 0);
    // Both directions offer 0, so the rule gives sqrt(2) / 2, about 0.707, although the nearest
    // zero is a full pixel away.
    EXPECT_EQ(r.dst.at(1, 1), std::sqrt(2.0f) * 0.5f);
    EXPECT_EQ(r.dst.at(0, 0), 0.0f);
}

// Settled: every object pixel is at most every update its final neighbours
// offer (one-sided from above or below, two-sided from a vertical and a
// horizontal neighbour), and the map is within a small margin of the
// Euclidean distance to the nearest zero.
TEST(DistanceMarching, SettledAndCloseToEuclidean)
{
    std::mt19937 rng(3);
    const RoiSize sizes[] = {{1, 1}, {1, 12}, {12, 1}, {2, 5}, {9, 9}, {33, 20}, {64, 48}};
    for (RoiSize s : sizes)
        for (int zeros : {1, 4, 30}) {
            GuardedImage<uint8_t> src(s.width, s.height, 1);
            src.fill([&](int, int, int) { return uint8_t(1 + rng() % 200); });
            // Positions may repeat, so the image can hold fewer zeros than asked for, but at least
            // one. That keeps the Euclidean reference e finite.
            for (int k = 0; k < zeros; ++k)
                src.at(int(rng() % s.width), int(rng() % s.height)) = 0;
            Marched r = march(src, 0);
            ASSERT_EQ(r.st, StatusOk);
            const auto& d = r.dst;
            const int w = s.width, h = s.height;
            // Caps the output at five failures per image. In the conditions below bad++ must stay
            // behind the &&, so that it counts wrong pixels only.
            int bad = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const float v = d.at(x, y);
                    if (src.at(x, y) == 0) {
                        if (v != 0 && bad++ < 5)
                            ADD_FAILURE() << "zero pixel " << x << "," << y << " holds " << v;
                        continue;
                    }
                    double e = INFINITY;
                    for (int j = 0; j < h; ++j)
                        for (int i = 0; i < w; ++i)
                            if (src.at(i, j) == 0)
                                e = std::min(e, std::hypot(double(x - i), double(y - j)));
                    std::vector<float> cand;
                    for (int dy : {-1, 1}) {
                        if (y + dy < 0 || y + dy >= h)
                            continue;
                        const float a = d.at(x, y + dy);
                        // In a one-column image there is no horizontal neighbour, so a + 1 is the
                        // only offer. Elsewhere eik(a, b) is at most a + 1 apart from rounding, so
                        // the two-sided offers cover it.
                        if (x == 0)
                            cand.push_back(a + 1);
                        for (int dx : {-1, 1})
                            if (x + dx >= 0 && x + dx < w)
                                cand.push_back(eik(a, d.at(x + dx, y)));
                    }
                    // A single row has no vertical neighbours, so the loop above adds nothing and
                    // the one-sided horizontal offers are needed.
                    if (h == 1)
                        for (int dx : {-1, 1})
                            if (x + dx >= 0 && x + dx < w)
                                cand.push_back(d.at(x + dx, y) + 1);
                    for (float c : cand)
                        if (c < v && bad++ < 5)
                            ADD_FAILURE() << sizeName(s) << " (" << x << "," << y << ") holds " << v
                                          << " but an update offers " << c;
                    // The margin is 10 % plus 0.35: for e = 10 the value may lie between 8.65 and
                    // 11.35. The negated form also reports a NaN, for which both comparisons are
                    // false.
                    if (!(v >= e * 0.9 - 0.35 && v <= e * 1.1 + 0.35) && bad++ < 5)
                        ADD_FAILURE() << sizeName(s) << " (" << x << "," << y << ") holds " << v << ", euclidean " << e;
                }
        }
}

TEST(DistanceMarching, DegenerateImages)
{
    // No zero pixel: the start value, growing by 1 along the first row.
    GuardedImage<uint8_t> full(6, 4, 1);
    full.fill([](int, int, int) { return uint8_t(1); });
    Marched r = march(full, 0);
    EXPECT_EQ(r.dst.at(0, 0), 999999.0f);
    // 999999 + 5 steps. Whole numbers of this size are exact in a float, so equality is justified.
    EXPECT_EQ(r.dst.at(5, 0), 1000004.0f);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_GE(r.dst.at(x, y), 999999.0f);
    // All zero: 0 in both modes.
    GuardedImage<uint8_t> none(5, 3, 1);
    none.fill([](int, int, int) { return uint8_t(0); });
    for (float radius : {0.0f, 2.0f}) {
        Marched z = march(none, radius);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(z.dst.at(x, y), 0.0f);
    }
}

TEST(DistanceMarching, BandAroundOneObjectPixel)
{
    const int n = 15, c = 7;
    GuardedImage<uint8_t> src(n, n, 1);
    src.fill([&](int x, int y, int) { return uint8_t(x == c && y == c ? 9 : 0); });
    Marched r = march(src, 3);
    ASSERT_EQ(r.st, StatusOk);
    const auto& d = r.dst;
    EXPECT_EQ(d.at(c, c), std::sqrt(2.0f) * 0.5f);
    const float mark = -1e-10f;
    // Zero pixels that touch the object hold this tiny negative value instead of 0.
    EXPECT_EQ(d.at(c + 1, c), mark);
    EXPECT_EQ(d.at(c - 1, c), mark);
    EXPECT_EQ(d.at(c, c + 1), mark);
    EXPECT_EQ(d.at(c, c - 1), mark);
    // Two edge neighbours of almost 0 give about sqrt(2) / 2 by the same rule, here with a
    // negative sign.
    for (int dx : {-1, 1})
        for (int dy : {-1, 1})
            EXPECT_NEAR(d.at(c + dx, c + dy), -0.70710677f, 1e-6f);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (x == c && y == c)
                continue;
            const float v = d.at(x, y);
            EXPECT_LE(v, 0.0f);
            // The radius of 3 bounds the depth of the band; the extra 0.00001 leaves room for
            // rounding.
            EXPECT_GE(v, -3.00001f);
            if (std::max(std::abs(x - c), std::abs(y - c)) > 5) {
                EXPECT_EQ(v, 0.0f) << x << "," << y;
            }
        }
}

TEST(DistanceMarching, BufferSizeAndChecks)
{
    int size = -1;
    EXPECT_EQ(zyliFastMarchingGetBufferSize_8u32f_C1R({1, 1}, &size), StatusOk);
    EXPECT_EQ(size, 188);
    EXPECT_EQ(zyliFastMarchingGetBufferSize_8u32f_C1R({33, 10}, &size), StatusOk);
    EXPECT_EQ(size, 937);
    EXPECT_EQ(zyliFastMarchingGetBufferSize_8u32f_C1R({0, 10}, &size), StatusBadSize);
    EXPECT_EQ(zyliFastMarchingGetBufferSize_8u32f_C1R({1, 1}, nullptr), StatusNullPointer);
    size = -1;
    // 3,000,000,000 pixels exceed the largest int, 2,147,483,647. The output must keep the -1 set
    // before the call.
    EXPECT_EQ(zyliFastMarchingGetBufferSize_8u32f_C1R({100000, 30000}, &size), StatusBadSize);
    EXPECT_EQ(size, -1);

    uint8_t s[16] = {0};
    float d[16] = {5};
    uint8_t buf[400];
    // Four pixels need a source step of 4 and a destination step of 16 bytes. Below, 3 and 12 are
    // too short, while 18 is long enough but no multiple of sizeof(float).
    const RoiSize r{4, 2};
    EXPECT_EQ(zyliFastMarching_8u32f_C1R(s, 4, d, 16, r, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFastMarching_8u32f_C1R(s, 4, d, 16, {0, 2}, 0, buf), StatusBadSize);
    EXPECT_EQ(zyliFastMarching_8u32f_C1R(s, 3, d, 16, r, 0, buf), StatusBadStep);
    EXPECT_EQ(zyliFastMarching_8u32f_C1R(s, 4, d, 12, r, 0, buf), StatusBadStep);
    EXPECT_EQ(zyliFastMarching_8u32f_C1R(s, 4, d, 18, r, 0, buf), StatusStepNotMultiple);
    EXPECT_EQ(zyliFastMarching_8u32f_C1R(s, 4, d, 16, r, -0.5f, buf), StatusBadArgument);
    // The refused calls must have left the destination alone.
    EXPECT_EQ(d[0], 5.0f);
    // Negative zero is not less than zero, so it counts as a valid radius.
    EXPECT_EQ(zyliFastMarching_8u32f_C1R(s, 4, d, 16, r, -0.0f, buf), StatusOk);
}

} // namespace
