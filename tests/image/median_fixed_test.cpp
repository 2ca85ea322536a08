// The medians without border handling: cross, colour (vector), weighted
// centre, float and double medians with any mask and anchor, and the median
// of three planes, each against a plain reference over its window.
#include "zylimage.h"

#include "image/median_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace medtest;

// Shared signature of the entry points that take a mask code instead of a mask size and need
// neither anchor nor scratch buffer, so one checker can run a whole family. Steps are in bytes.
template <class T>
using FixedFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, MaskSizeCode);

// Runs fn over both mask codes and three region sizes and compares the first cc of ch interleaved
// channels with a sorted cross. The AC4R callers pass ch 4 and cc 3, so the fourth channel is left
// out of the comparison and named to expectOnlyRegion instead. An ASSERT that fails in here ends
// only this helper; the calling test goes on with its next line.
template <class T>
void checkCross(FixedFn<T> fn, int ch, int cc, const char* name)
{
    for (MaskSizeCode mask : {33, 55})
        for (RoiSize r : {RoiSize{1, 1}, RoiSize{37, 5}, RoiSize{300, 2}}) {
            // The radius is also the margin of the frame, so the arms of the cross at the region's
            // edge still land on real pixels.
            const int rad = mask == 33 ? 1 : 2;
            Framed<T> src(r.width, r.height, ch, rad);
            GuardedImage<T> out(r.width, r.height, ch);
            out.fillRandom();
            // Taken after the random fill and before the call, since it is the state that
            // expectOnlyRegion compares with afterwards.
            const auto snap = out.snapshot();
            ASSERT_EQ(fn(src.region(), src.step(), out.ptr(), out.step(), r, mask), StatusOk);
            zyltest::expectImage(
                out, cc,
                [&](int x, int y, int c) {
                    // The centre goes in once and each i adds four arm pixels: 5 samples for mask
                    // 33 and 9 for mask 55. Both counts are odd, so sortMedian picks a true
                    // middle, index 2 or 4.
                    std::vector<T> v{src.at(x, y, c)};
                    for (int i = 1; i <= rad; ++i)
                        for (T t : {src.at(x - i, y, c), src.at(x + i, y, c), src.at(x, y - i, c), src.at(x, y + i, c)})
                            v.push_back(t);
                    return sortMedian(v);
                },
                std::string(name) + " mask " + std::to_string(mask));
            // 8 has only bit 3 set, the index of the fourth channel, and is passed when that
            // channel is not compared above.
            out.expectOnlyRegion(snap, cc < ch ? 8u : 0u, name);
        }
}

TEST(MedianCross, EqualsSortedCross)
{
    checkCross<uint8_t>(zyliFilterMedianCross_8u_C1R, 1, 1, "8u_C1R");
    checkCross<uint8_t>(zyliFilterMedianCross_8u_C3R, 3, 3, "8u_C3R");
    checkCross<uint8_t>(zyliFilterMedianCross_8u_AC4R, 4, 3, "8u_AC4R");
    checkCross<uint16_t>(zyliFilterMedianCross_16u_C1R, 1, 1, "16u_C1R");
    checkCross<uint16_t>(zyliFilterMedianCross_16u_C3R, 3, 3, "16u_C3R");
    checkCross<uint16_t>(zyliFilterMedianCross_16u_AC4R, 4, 3, "16u_AC4R");
    checkCross<int16_t>(zyliFilterMedianCross_16s_C1R, 1, 1, "16s_C1R");
    checkCross<int16_t>(zyliFilterMedianCross_16s_C3R, 3, 3, "16s_C3R");
    checkCross<int16_t>(zyliFilterMedianCross_16s_AC4R, 4, 3, "16s_AC4R");
}

TEST(MedianCross, Checks)
{
    uint8_t a[64] = {}, b[64] = {};
    EXPECT_EQ(zyliFilterMedianCross_8u_C1R(nullptr, 8, b, 8, {1, 1}, 33), StatusNullPointer);
    EXPECT_EQ(zyliFilterMedianCross_8u_C1R(a, 8, b, 8, {0, 1}, 33), StatusBadSize);
    // Step and mask are both wrong here; the expected status fixes that the step is checked before
    // the mask.
    EXPECT_EQ(zyliFilterMedianCross_8u_C1R(a, 0, b, 8, {1, 1}, 13), StatusBadStep);
    // The one-row and one-column codes are refused as well as 0.
    for (MaskSizeCode m : {13, 15, 31, 51, 0})
        EXPECT_EQ(zyliFilterMedianCross_16s_C3R(reinterpret_cast<int16_t*>(a), 8,
                                                reinterpret_cast<int16_t*>(b), 8, {1, 1}, m),
                  StatusBadMaskSize);
}

// The reference colour median: smallest summed distance, first in raster
// order on ties (floats summed in the kernel's order per pair).
template <class T>
void checkColor(FixedFn<T> fn, int ch, const char* name)
{
    for (MaskSizeCode mask : {33, 55})
        for (RoiSize r : {RoiSize{1, 1}, RoiSize{23, 6}}) {
            // A window position a runs in raster order from 0 to side * side - 1, with x offset a
            // % side - rad and y offset a / side - rad. For mask 33, a = 5 gives (1, 0), the right
            // neighbour.
            const int rad = mask == 33 ? 1 : 2, side = 2 * rad + 1;
            Framed<T> src(r.width, r.height, ch, rad);
            // Few distinct colours, so ties are common.
            src.img.fill([&](int x, int y, int c) { return T(((x * 7 + y * 3) % 4) * (c + 1) * 3 - 4); });
            GuardedImage<T> out(r.width, r.height, ch);
            const auto snap = out.snapshot();
            ASSERT_EQ(fn(src.region(), src.step(), out.ptr(), out.step(), r, mask), StatusOk);
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    int best = 0;
                    double bestSum = 0;
                    // Sums the distances from candidate a to all window pixels, over three
                    // channels even when ch is 4. The values are small whole numbers, so the sums
                    // are exact in double and a tie is a true tie for float images too.
                    for (int a = 0; a < side * side; ++a) {
                        double s = 0;
                        for (int b = 0; b < side * side; ++b)
                            for (int c = 0; c < 3; ++c)
                                s += std::fabs(double(src.at(x + a % side - rad, y + a / side - rad, c)) -
                                               double(src.at(x + b % side - rad, y + b / side - rad, c)));
                        // The strict comparison keeps the earliest candidate on a tie, and a == 0
                        // seeds bestSum. Changing it to <= would prefer the last one, which shows
                        // whenever the tied colours differ.
                        if (a == 0 || s < bestSum) {
                            best = a;
                            bestSum = s;
                        }
                    }
                    // The result must be one whole pixel of the window; medians taken channel by
                    // channel could mix a colour that is not in it.
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(out.at(x, y, c), src.at(x + best % side - rad, y + best / side - rad, c))
                            << name << " mask " << mask << " at " << x << "," << y;
                }
            out.expectOnlyRegion(snap, ch == 4 ? 8u : 0u, name);
        }
}

TEST(MedianColor, SmallestDistanceSumFirstOnTies)
{
    checkColor<uint8_t>(zyliFilterMedianColor_8u_C3R, 3, "8u_C3R");
    checkColor<uint8_t>(zyliFilterMedianColor_8u_AC4R, 4, "8u_AC4R");
    checkColor<int16_t>(zyliFilterMedianColor_16s_C3R, 3, "16s_C3R");
    checkColor<int16_t>(zyliFilterMedianColor_16s_AC4R, 4, "16s_AC4R");
    checkColor<float>(zyliFilterMedianColor_32f_C3R, 3, "32f_C3R");
    checkColor<float>(zyliFilterMedianColor_32f_AC4R, 4, "32f_AC4R");
}

TEST(MedianColor, ExtremeChannels16s)
{
    // Distances of 65535 a channel do not overflow.
    int16_t src[9 * 3], dst[3] = {};
    // Five low pixels against four high ones: a low pixel sums 4 * 3 * 65535 = 786420 and a high
    // one 5 * 3 * 65535 = 983025, so the low colour wins.
    for (int i = 0; i < 9; ++i)
        for (int c = 0; c < 3; ++c)
            src[i * 3 + c] = i < 5 ? int16_t(-32768) : int16_t(32767);
    // Element 12 is channel 0 of pixel 4, the middle of the 3x3 block, and 18 bytes are one row of
    // three pixels.
    ASSERT_EQ(zyliFilterMedianColor_16s_C3R(src + 12, 18, dst, 6, {1, 1}, 33), StatusOk);
    EXPECT_EQ(dst[0], -32768);
}

TEST(MedianWeightedCenter, ClampsTheCentre)
{
    // Centre 200, neighbours 10 .. 80.
    const uint8_t win[9] = {10, 20, 30, 40, 200, 50, 60, 70, 80};
    // The centre counts weight times among 8 neighbours, and the result is element (weight + 7) /
    // 2 of the sorted list, where the copies of 200 start at index 8. Weight 3 gives index 5,
    // which is 60; weight 9 gives index 8, the centre itself. An even weight takes the lower of
    // the two middle elements, so 4 also gives 60, and the result is written despite the warning.
    const struct {
        int weight;
        uint8_t want;
        StatusCode st;
    } cases[] = {{1, 50, StatusOk}, {2, 50, StatusWarnEvenWeight}, {3, 60, StatusOk}, {4, 60, StatusWarnEvenWeight},
                 {5, 70, StatusOk}, {7, 80, StatusOk},             {8, 80, StatusWarnEvenWeight}, {9, 200, StatusOk},
                 {10, 200, StatusWarnEvenWeight}};
    for (const auto& k : cases) {
        uint8_t d = 0;
        EXPECT_EQ(zyliFilterMedianWeightedCenter3x3_8u_C1R(win + 4, 3, &d, 1, {1, 1}, k.weight), k.st) << k.weight;
        EXPECT_EQ(d, k.want) << k.weight;
    }
    // A region against the plain rule.
    const RoiSize r{40, 7};
    Framed<uint8_t> src(r.width, r.height, 1, 1);
    // Odd weights only, because an even one returns the warning and would fail the StatusOk
    // assertion.
    for (int w : {1, 3, 5, 7}) {
        GuardedImage<uint8_t> out(r.width, r.height, 1);
        const auto snap = out.snapshot();
        ASSERT_EQ(zyliFilterMedianWeightedCenter3x3_8u_C1R(src.region(), src.step(), out.ptr(), out.step(), r, w),
                  StatusOk);
        zyltest::expectImage(
            out, 1,
            [&](int x, int y, int) {
                std::vector<uint8_t> v;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i)
                        v.push_back(src.at(x + i, y + j, 0));
                // Starts at 1 since the loops above have already added the centre once; the list
                // ends with 8 + w entries, an odd number.
                for (int i = 1; i < w; ++i)
                    v.push_back(src.at(x, y, 0));
                return sortMedian(v);
            },
            "weighted " + std::to_string(w));
        out.expectOnlyRegion(snap, 0, "weighted");
    }
    uint8_t d = 0;
    // The weight is bad too, so this fixes that the null check comes before the weight check.
    EXPECT_EQ(zyliFilterMedianWeightedCenter3x3_8u_C1R(nullptr, 3, &d, 1, {1, 1}, 0), StatusNullPointer);
    EXPECT_EQ(zyliFilterMedianWeightedCenter3x3_8u_C1R(win, 3, &d, 0, {1, 1}, 1), StatusBadStep);
    EXPECT_EQ(zyliFilterMedianWeightedCenter3x3_8u_C1R(win, 3, &d, 1, {1, 1}, 0), StatusBadWeight);
}

// Float (C3, C4) and double medians with any mask and anchor.
template <class T, class Fn>
void checkAnchored(Fn fn, int ch, const char* name, int32_t (*sizeOf)(RoiSize))
{
    // The anchor is the mask cell that lies on the output pixel. A 5x5 mask with anchor (4, 1)
    // reads 4 columns to the left, none to the right, 1 row above and 3 below.
    struct Case {
        RoiSize mask;
        ImagePoint anchor;
    };
    const Case cases[] = {{{1, 1}, {0, 0}}, {{3, 3}, {0, 0}}, {{3, 3}, {1, 1}}, {{5, 5}, {4, 1}}, {{1, 3}, {0, 2}},
                          {{5, 1}, {3, 0}}, {{1, 5}, {0, 0}}, {{3, 1}, {2, 0}}, {{7, 1}, {3, 0}}, {{3, 5}, {0, 4}},
                          {{9, 7}, {8, 3}}};
    const RoiSize r{19, 6};
    for (const Case& k : cases) {
        // The margin of 9 covers the longest reach in the table, 8 columns to the left for the 9x7
        // mask. A new case that reaches further needs a wider margin.
        Framed<T> src(r.width, r.height, ch, 9);
        // These are image coordinates: less the margin, the two zeros of opposite sign sit at (3,
        // 3) and (4, 3) of the region.
        src.img.at(12, 12, 0) = T(-0.0);
        src.img.at(13, 12, 0) = T(0.0);
        GuardedImage<T> out(r.width, r.height, ch);
        const auto snap = out.snapshot();
        std::vector<uint8_t> buf(static_cast<size_t>(sizeOf(k.mask)));
        ASSERT_EQ(fn(src.region(), src.step(), out.ptr(), out.step(), r, k.mask, k.anchor, buf.data()), StatusOk)
            << name;
        zyltest::expectImage(
            out, ch,
            [&](int x, int y, int c) {
                std::vector<T> v;
                for (int j = 0; j < k.mask.height; ++j)
                    for (int i = 0; i < k.mask.width; ++i)
                        v.push_back(src.at(x - k.anchor.x + i, y - k.anchor.y + j, c));
                // The sort treats -0 and +0 as equal and may leave either in the middle. When the
                // output equals the reference by value, its own value is handed back, so the sign
                // of a zero is not judged here; DoubleTotalOrder does that for double.
                const T m = sortMedian(v);
                return m == out.at(x, y, c) ? out.at(x, y, c) : m; // either zero
            },
            std::string(name) + " mask " + zyltest::sizeName(k.mask));
        out.expectOnlyRegion(snap, 0, name);
    }
}

// Uses EXPECT because ASSERT contains a plain return and does not compile in a function that
// returns a value. The result is at least 1, so the caller's vector is not empty and its data() is
// a real pointer.
int32_t size32f(RoiSize m)
{
    int32_t n = 0;
    EXPECT_EQ(zyliFilterMedianGetBufferSize_32f({1, 1}, m, 3, &n), StatusOk);
    return std::max(n, 1);
}
int32_t size64f(RoiSize m)
{
    int32_t n = 0;
    EXPECT_EQ(zyliFilterMedianGetBufferSize_64f({1, 1}, m, 1, &n), StatusOk);
    return n;
}

TEST(MedianAnchored, EqualsSortedWindows)
{
    checkAnchored<float>(zyliFilterMedian_32f_C3R, 3, "32f_C3R", size32f);
    checkAnchored<float>(zyliFilterMedian_32f_C4R, 4, "32f_C4R", size32f);
    checkAnchored<double>(zyliFilterMedian_64f_C1R, 1, "64f_C1R", size64f);
}

TEST(MedianAnchored, DoubleTotalOrder)
{
    // 3x5 windows: five -0 and ten +0 give +0; ten -0 and five +0 give -0;
    // a 7x7 window of 25 NaNs ranks them above +inf, negative ones below.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Sized for the largest mask of this test and reused for the smaller ones.
    std::vector<uint8_t> buf(static_cast<size_t>(size64f({7, 7})));
    double w[15], d = 1;
    // The median of 15 is element 7 in order. With -0 below +0, five -0 fill 0 to 4 and element 7
    // is +0; ten of them fill 0 to 9 and it is -0.
    for (int i = 0; i < 15; ++i)
        w[i] = i < 5 ? -0.0 : 0.0;
    ASSERT_EQ(zyliFilterMedian_64f_C1R(w, 24, &d, 8, {1, 1}, {3, 5}, {0, 0}, buf.data()), StatusOk);
    EXPECT_FALSE(std::signbit(d));
    for (int i = 0; i < 15; ++i)
        w[i] = i < 10 ? -0.0 : 0.0;
    ASSERT_EQ(zyliFilterMedian_64f_C1R(w, 24, &d, 8, {1, 1}, {3, 5}, {0, 0}, buf.data()), StatusOk);
    // Both parts are needed: signbit alone would accept any negative number, and d == 0 alone
    // would accept +0.
    EXPECT_TRUE(std::signbit(d) && d == 0);
    double big[49];
    // The median of 49 is element 24. Above the 24 ones, the 25 NaNs begin exactly there; one NaN
    // fewer would give 1.
    for (int i = 0; i < 49; ++i)
        big[i] = i < 25 ? nan : 1.0;
    ASSERT_EQ(zyliFilterMedian_64f_C1R(big, 56, &d, 8, {1, 1}, {7, 7}, {0, 0}, buf.data()), StatusOk);
    EXPECT_TRUE(std::isnan(d));
    // The minus flips the sign bit of the NaN. Ranked lowest, the 25 NaNs fill elements 0 to 24,
    // so the middle is the last of them and keeps its sign.
    for (int i = 0; i < 49; ++i)
        big[i] = i < 25 ? -nan : 1.0;
    ASSERT_EQ(zyliFilterMedian_64f_C1R(big, 56, &d, 8, {1, 1}, {7, 7}, {0, 0}, buf.data()), StatusOk);
    EXPECT_TRUE(std::isnan(d) && std::signbit(d));
    // 1x1 copies bit for bit through the selection.
    ASSERT_EQ(zyliFilterMedian_64f_C1R(w, 8, &d, 8, {1, 1}, {1, 1}, {0, 0}, buf.data()), StatusOk);
    // w still holds the second fill, so w[0] is -0.
    EXPECT_TRUE(std::signbit(d));
}

TEST(MedianAnchored, FloatExchangeOrderWithNaN)
{
    // The general path orders by exchanges: NaNs keep their gathered
    // positions, the numbers are sorted around them; element 3 of 7.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In the first case the NaN already sits at element 3 and stays there, so want is not read. In
    // the second it stays at element 0 while 1 to 6 are sorted into places 1 to 6, which puts 3 at
    // element 3.
    const struct {
        float v[7];
        bool nanWanted;
        float want;
    } cases[] = {{{5, 4, 3, nan, 2, 1, 0}, true, 0}, {{nan, 6, 5, 4, 3, 2, 1}, false, 3}, {{1, 2, 3, 4, 5, 6, 7}, false, 4}};
    for (const auto& k : cases) {
        float src[7 * 3], dst[3] = {};
        for (int i = 0; i < 7; ++i)
            src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = k.v[i];
        std::vector<uint8_t> buf(static_cast<size_t>(size32f({7, 1})));
        ASSERT_EQ(zyliFilterMedian_32f_C3R(src, 84, dst, 12, {1, 1}, {7, 1}, {0, 0}, buf.data()), StatusOk);
        // A NaN compares unequal to itself, so EXPECT_EQ could not check this case.
        if (k.nanWanted)
            EXPECT_TRUE(std::isnan(dst[0]));
        else
            EXPECT_EQ(dst[0], k.want);
    }
}

TEST(MedianAnchored, Checks)
{
    // Room for every window the calls below read.
    float s[512] = {}, d[64] = {};
    const RoiSize r{2, 1};
    // The 7x7 float mask needs the scratch buffer, while the next call shows that 5x5 runs without
    // one.
    EXPECT_EQ(zyliFilterMedian_32f_C3R(s, 96, d, 24, r, {7, 7}, {0, 0}, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFilterMedian_32f_C3R(s, 96, d, 24, r, {5, 5}, {0, 0}, nullptr), StatusOk);
    EXPECT_EQ(zyliFilterMedian_32f_C3R(s, 96, d, 24, r, {4, 3}, {0, 0}, nullptr), StatusBadMaskSize);
    // An anchor must lie inside the mask, so 0 to 2 are the valid columns for width 3.
    EXPECT_EQ(zyliFilterMedian_32f_C3R(s, 96, d, 24, r, {3, 3}, {3, 0}, nullptr), StatusBadAnchor);
    EXPECT_EQ(zyliFilterMedian_32f_C3R(s, 0, d, 24, r, {3, 3}, {0, 0}, nullptr), StatusBadStep);
    // The smallest source step that is accepted: 10 + 5 - 1 = 14 pixels of 12 bytes are 168. One
    // byte less fails below, as does 223 for four channels, where 14 * 16 = 224 are needed.
    EXPECT_EQ(zyliFilterMedian_32f_C3R(s, 168, d, 24, {10, 1}, {5, 1}, {0, 0}, nullptr), StatusOk);
    EXPECT_EQ(zyliFilterMedian_32f_C3R(s, 167, d, 24, {10, 1}, {5, 1}, {0, 0}, nullptr), StatusBadStep);
    EXPECT_EQ(zyliFilterMedian_32f_C4R(s, 223, d, 24, {10, 1}, {5, 1}, {0, 0}, nullptr), StatusBadStep);
    // Unlike the float version, the double one asks for a buffer even at 3x3.
    EXPECT_EQ(zyliFilterMedian_64f_C1R(reinterpret_cast<double*>(s), 64, reinterpret_cast<double*>(d), 64, r, {3, 3},
                                       {1, 1}, nullptr),
              StatusNullPointer);
    int32_t n = 0;
    // The mask is even as well, so this fixes that the region size is checked before the mask.
    EXPECT_EQ(zyliFilterMedianGetBufferSize_32f({0, 1}, {2, 2}, 3, &n), StatusBadSize);
    EXPECT_EQ(zyliFilterMedianGetBufferSize_32f({1, 1}, {3, 5}, 2, &n), StatusBadChannelCount);
    ASSERT_EQ(zyliFilterMedianGetBufferSize_32f({9, 9}, {3, 5}, 4, &n), StatusOk);
    // One window of 3 * 5 = 15 floats at 4 bytes; neither the 9x9 region nor the four channels
    // multiply it.
    EXPECT_EQ(n, 60);
    // Exact byte counts, so a change to the scratch layout of the double version has to be matched
    // here.
    for (auto [m, want] : {std::pair{RoiSize{3, 3}, 1424}, {RoiSize{5, 5}, 3600}, {RoiSize{1, 1}, 336}}) {
        ASSERT_EQ(zyliFilterMedianGetBufferSize_64f({4, 4}, m, 1, &n), StatusOk);
        EXPECT_EQ(n, want);
    }
}

TEST(MedianPlanes, MiddleOfThree)
{
    // The columns cover three different values, a repeated value above the third, and a repeat at
    // the top of the range; a value that occurs twice is the median.
    const uint8_t a[3] = {10, 7, 0}, b[3] = {200, 7, 255}, c[3] = {50, 3, 255};
    uint8_t d[3] = {};
    const uint8_t* p[3] = {a, b, c};
    ASSERT_EQ(zyliMedian_8u_P3C1R(p, 3, d, 3, {3, 1}), StatusOk);
    EXPECT_EQ(d[0], 50);
    EXPECT_EQ(d[1], 7);
    EXPECT_EQ(d[2], 255);
    // In place on a plane, and every length around the vector width.
    std::vector<uint8_t> x(200), y(200), z(200);
    for (int i = 0; i < 200; ++i) {
        x[i] = uint8_t(i * 37);
        y[i] = uint8_t(i * 91 + 5);
        z[i] = uint8_t(255 - i);
    }
    // The call below writes over x, so the reference needs the copy of its old contents.
    const std::vector<uint8_t> x0 = x;
    const uint8_t* q[3] = {x.data(), y.data(), z.data()};
    ASSERT_EQ(zyliMedian_8u_P3C1R(q, 100, x.data(), 100, {100, 2}), StatusOk);
    // Median of three without a sort: for 10, 200 and 50 the smaller of the first pair is 10, the
    // larger one capped by the third is 50, and the maximum of these is 50.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(x[i], std::max(std::min(x0[i], y[i]), std::min(std::max(x0[i], y[i]), z[i]))) << i;
    const uint8_t* bad[3] = {a, nullptr, c};
    // With an empty region and a null plane together the size error wins; the same planes with a
    // valid region give the null error.
    EXPECT_EQ(zyliMedian_8u_P3C1R(bad, 3, d, 3, {0, 1}), StatusBadSize);
    EXPECT_EQ(zyliMedian_8u_P3C1R(bad, 3, d, 3, {1, 1}), StatusNullPointer);
    EXPECT_EQ(zyliMedian_8u_P3C1R(nullptr, 3, d, 3, {1, 1}), StatusNullPointer);
}

} // namespace
