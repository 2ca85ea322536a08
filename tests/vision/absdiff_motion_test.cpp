// Absolute differences and the motion-history update against their
// per-pixel rules, the special float values, in-place forms and the checks.
#include "vision/vision_kit.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

using namespace zyltest;

namespace {

// Checks the absolute-difference and motion-history functions by working out the expected pixels
// with a plain scalar rule and comparing them with what the call wrote. The templates take the
// function under test as a pointer, so one body serves several pixel types and the TEST blocks
// only list the pairs. Since a call may overwrite one of its inputs, the templates copy that
// input, or compute the whole expected buffer, before calling. Two further tests use small fixed
// arrays for clamping, signed zeros, limits and the status returned for bad arguments.
template <class T>
T refAbsDiff(T a, T b)
{
    // fabs also clears the sign of a zero or NaN result. The integer branch subtracts the smaller
    // value from the larger, so 0 against 255 gives 255 and nothing wraps.
    if constexpr (std::is_same_v<T, float>)
        return std::fabs(a - b);
    else
        return a > b ? T(a - b) : T(b - a);
}

template <class T>
using Diff2 = StatusCode (*)(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize);

template <class T>
void checkAbsDiff(Diff2<T> fn, int channels, const char* name)
{
    for (RoiSize roi : imageSizes<T>(channels))
        for (int inPlace = 0; inPlace < 2; ++inPlace) {
            GuardedImage<T> a(roi.width, roi.height, channels, int(sizeof(T))), b(roi.width, roi.height, channels),
                d(roi.width, roi.height, channels, 2 * int(sizeof(T)));
            a.fillRandom();
            b.fillRandom();
            // In place the call writes over a, so the expected values must come from this copy.
            const GuardedImage<T> a0 = a;
            GuardedImage<T>& out = inPlace ? a : d;
            // Taken after the fill and before the call, so that a write outside the region shows
            // up as a difference.
            const auto snap = out.snapshot();
            ASSERT_EQ(fn(a.ptr(), a.step(), b.ptr(), b.step(), out.ptr(), out.step(), roi), StatusOk) << name;
            const std::string what = std::string(name) + " " + sizeName(roi) + (inPlace ? " in place" : "");
            expectImage(out, channels, [&](int x, int y, int c) { return refAbsDiff(a0.at(x, y, c), b.at(x, y, c)); },
                        what);
            out.expectOnlyRegion(snap, 0, what);
        }
}

TEST(AbsDiff, EveryPixelEveryType)
{
    checkAbsDiff<uint8_t>(zyliAbsDiff_8u_C1R, 1, "AbsDiff_8u_C1R");
    checkAbsDiff<uint8_t>(zyliAbsDiff_8u_C3R, 3, "AbsDiff_8u_C3R");
    checkAbsDiff<uint16_t>(zyliAbsDiff_16u_C1R, 1, "AbsDiff_16u_C1R");
    checkAbsDiff<float>(zyliAbsDiff_32f_C1R, 1, "AbsDiff_32f_C1R");
}

// Constants clamp into the integer range; float specials keep the rule.
TEST(AbsDiff, ConstantsAndSpecialValues)
{
    const uint8_t s8[4] = {0, 10, 250, 255};
    uint8_t d8[4];
    // Each pair is the constant passed and the value it must act as. With 300 acting as 255 the
    // results are 255, 245, 5, 0; with -5 acting as 0 they are the source values.
    for (auto [v, eff] : {std::pair{300, 255}, {-5, 0}, {128, 128}}) {
        ASSERT_EQ(zyliAbsDiffC_8u_C1R(s8, 4, d8, 4, {4, 1}, v), StatusOk);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(d8[i], std::abs(int(s8[i]) - eff)) << v;
    }
    const uint16_t s16[2] = {0, 65535};
    uint16_t d16[2];
    // 70000 has to clamp to 65535, giving 65535 and 0. Cut to 16 bits it would be 4464 and the
    // results 4464 and 61071.
    ASSERT_EQ(zyliAbsDiffC_16u_C1R(s16, 4, d16, 4, {2, 1}, 70000), StatusOk);
    EXPECT_TRUE(d16[0] == 65535 && d16[1] == 0);
    // The second source starts one value further on, so this is 0 against 65535: the larger
    // operand comes second, and a wrapped subtraction would give 1.
    ASSERT_EQ(zyliAbsDiff_16u_C1R(s16, 4, s16 + 1, 4, d16, 4, {1, 1}), StatusOk);
    EXPECT_EQ(d16[0], 65535);
    const float mx = std::numeric_limits<float>::max(), nan = -std::numeric_limits<float>::quiet_NaN();
    const float a[3] = {-0.0f, mx, nan}, b[3] = {0.0f, -mx, 1.0f};
    float d[3];
    ASSERT_EQ(zyliAbsDiff_32f_C1R(a, 12, b, 12, d, 12, {3, 1}), StatusOk);
    // -0.0 - 0.0 is -0.0, which compares equal to 0.0f, so only signbit shows that the sign was
    // cleared.
    EXPECT_TRUE(d[0] == 0.0f && !std::signbit(d[0]));
    // The largest float minus its negative overflows, and the rule keeps the infinity instead of
    // saturating.
    EXPECT_EQ(d[1], std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(d[2]) && !std::signbit(d[2]));
    ASSERT_EQ(zyliAbsDiffC_32f_C1R(a, 12, d, 12, {3, 1}, 0.0f), StatusOk);
    EXPECT_TRUE(d[0] == 0.0f && !std::signbit(d[0]) && d[1] == mx);
    // Check order: null, size, step bound, alignment.
    EXPECT_EQ(zyliAbsDiff_8u_C3R(s8, 15, s8, 15, nullptr, 15, {5, 1}), StatusNullPointer);
    EXPECT_EQ(zyliAbsDiff_8u_C3R(s8, 15, s8, 15, d8, 15, {0, 1}), StatusBadSize);
    EXPECT_EQ(zyliAbsDiff_8u_C3R(s8, 15, s8, 14, d8, 15, {5, 1}), StatusBadStep);
    // A row takes 10 bytes, so a step of 11 passes the bound and fails only as a non-multiple of
    // the 2-byte value.
    EXPECT_EQ(zyliAbsDiff_16u_C1R(s16, 11, s16, 10, d16, 10, {5, 1}), StatusStepNotMultiple);
    EXPECT_EQ(zyliAbsDiff_32f_C1R(a, 22, b, 20, d, 20, {5, 1}), StatusStepNotMultiple);
    EXPECT_EQ(zyliAbsDiffC_16u_C1R(s16, -4, d16, 4, {2, 1}, 0), StatusBadStep);
    EXPECT_EQ(zyliAbsDiffC_32f_C1R(a, 12, d, 12, {3, -1}, 0.0f), StatusBadSize);
}

// The float image is both input and output; the last two arguments are the timestamp and the
// duration.
template <class S>
using Motion = StatusCode (*)(const S*, int32_t, float*, int32_t, RoiSize, float, float);

// Random silhouettes over histories that straddle the limit: stamped,
// cleared or kept by the rule; nothing outside the region.
template <class S>
void checkMotion(Motion<S> fn, const char* name)
{
    // The limit is 10 - 2.5 = 7.5, so of the history values below 0 and 7.4 are cleared, while
    // 7.5, 7.6, 9 and 12 stay.
    const float ts = 10.0f, dur = 2.5f;
    std::uniform_int_distribution<int> d(0, 5);
    for (RoiSize roi : imageSizes<float>(1)) {
        GuardedImage<S> s(roi.width, roi.height, 1, int(sizeof(S)));
        s.fill([&](int, int, int) { return d(rng()) < 2 ? S(d(rng()) + 1) : S(0); });
        GuardedImage<float> h(roi.width, roi.height, 1, 4);
        const float vals[6] = {0.0f, 7.4f, 7.5f, 7.6f, 12.0f, 9.0f};
        h.fill([&](int, int, int) { return vals[d(rng())]; });
        const GuardedImage<float> h0 = h;
        const auto snap = h.snapshot();
        ASSERT_EQ(fn(s.ptr(), s.step(), h.ptr(), h.step(), roi, ts, dur), StatusOk) << name;
        const std::string what = std::string(name) + " " + sizeName(roi);
        expectImage(h, 1,
                    [&](int x, int y, int) {
                        const float v = h0.at(x, y);
                        // The silhouette is tested first: a moving pixel takes the timestamp
                        // whatever its history holds.
                        return s.at(x, y) != S(0) ? ts : v < ts - dur ? 0.0f : v;
                    },
                    what);
        h.expectOnlyRegion(snap, 0, what);
    }
}

TEST(MotionHistory, StampsClearsAndKeeps)
{
    checkMotion<uint8_t>(zyliUpdateMotionHistory_8u32f_C1IR, "8u32f");
    checkMotion<uint16_t>(zyliUpdateMotionHistory_16u32f_C1IR, "16u32f");
    checkMotion<float>(zyliUpdateMotionHistory_32f_C1IR, "32f");
}

// Every width from 1 to 70 (whole blocks, part blocks and tails, from
// unaligned starts) against the rule bit for bit, with special silhouette
// and history values and limits that are NaN or infinite.
template <class S>
void checkMotionWidths(Motion<S> fn, const char* name)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float histories[] = {0.0f, -0.0f, 7.4f, 7.5f, 7.6f, 12.0f, -inf, inf, nan, -nan, 1e-40f};
    S sils[] = {S(0), S(1), S(0), S(0), S(255), S(0)};
    // In float, -0.0 equals zero and means no motion, while the denormal, the NaN and -inf differ
    // from zero and must stamp.
    if constexpr (std::is_same_v<S, float>) {
        sils[2] = -0.0f, sils[3] = 1e-40f, sils[4] = nan, sils[5] = -inf;
    }
    // (timestamp, duration): a plain limit, a NaN limit from inf - inf, a
    // NaN timestamp, limits of -inf and +inf.
    const std::pair<float, float> stamps[] = {{10.0f, 2.5f}, {inf, inf}, {nan, 1.0f}, {3.0f, inf}, {inf, 0.0f}};
    std::uniform_int_distribution<int> pick(0, 1 << 20);
    for (int width = 1; width <= 70; ++width)
        for (auto [ts, dur] : stamps) {
            // The start moves 0 to 2 values into the buffers, which is why both are allocated with
            // 3 values to spare.
            const int height = 2, off = width % 3;
            // Steps are in bytes and the two paddings differ (5 and 3 values), so using one
            // image's step for the other would land on the wrong pixels.
            const int32_t silStep = int32_t(sizeof(S)) * (width + 5), mhiStep = 4 * (width + 3);
            std::vector<S> s(size_t(silStep / int32_t(sizeof(S))) * height + 3);
            std::vector<float> h(size_t(mhiStep / 4) * height + 3);
            for (auto& v : s)
                v = sils[size_t(pick(rng())) % std::size(sils)];
            for (auto& v : h)
                v = histories[size_t(pick(rng())) % std::size(histories)];
            // Copies the padding too, so the comparison of the whole buffer also catches writes
            // outside the region.
            std::vector<float> want = h;
            // A NaN limit makes the comparison below false, so pixels without motion are kept. A
            // limit of -inf clears nothing either, and +inf clears all but +inf and NaN.
            const float limit = ts - dur;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const size_t si = size_t(off) + size_t(y) * size_t(silStep / int32_t(sizeof(S))) + size_t(x);
                    float& v = want[size_t(off) + size_t(y) * size_t(mhiStep / 4) + size_t(x)];
                    v = s[si] != S(0) ? ts : v < limit ? 0.0f : v;
                }
            ASSERT_EQ(fn(s.data() + off, silStep, h.data() + off, mhiStep, {width, height}, ts, dur), StatusOk);
            // Compared as bytes because a NaN never equals itself and -0.0 equals 0.0 under ==.
            ASSERT_EQ(std::memcmp(h.data(), want.data(), 4 * h.size()), 0)
                << name << " width " << width << " timestamp " << ts << " duration " << dur;
        }
}

TEST(MotionHistory, EveryWidthAndSpecialLimitsBitForBit)
{
    checkMotionWidths<uint8_t>(zyliUpdateMotionHistory_8u32f_C1IR, "8u32f");
    checkMotionWidths<uint16_t>(zyliUpdateMotionHistory_16u32f_C1IR, "16u32f");
    checkMotionWidths<float>(zyliUpdateMotionHistory_32f_C1IR, "32f");
}

TEST(MotionHistory, ZerosDurationAndChecks)
{
    const float sil[4] = {-0.0f, 1e-40f, std::numeric_limits<float>::quiet_NaN(), 0.0f};
    float h[4] = {3.0f, 3.0f, 3.0f, 5.0f};
    ASSERT_EQ(zyliUpdateMotionHistory_32f_C1IR(sil, 16, h, 16, {4, 1}, 5.0f, 0.0f), StatusOk);
    EXPECT_EQ(h[0], 0.0f);  // -0.0 is no motion; 3 < 5 - 0
    EXPECT_EQ(h[1], 5.0f);  // a denormal is motion
    // NaN is unequal to zero, so it counts as motion.
    EXPECT_EQ(h[2], 5.0f);
    EXPECT_EQ(h[3], 5.0f);  // equal to the limit: kept
    float k[1] = {2.0f};
    const uint8_t none = 0;
    EXPECT_EQ(zyliUpdateMotionHistory_8u32f_C1IR(&none, 1, k, 4, {1, 1}, 5.0f, -1.0f), StatusOutOfRange);
    // A refused call must leave the history alone: with a limit of 5 + 1 = 6 an update would have
    // cleared this 2.
    EXPECT_EQ(k[0], 2.0f);
    const uint16_t s16[8] = {};
    float hh[8] = {};
    EXPECT_EQ(zyliUpdateMotionHistory_16u32f_C1IR(s16, 5, hh, 16, {2, 1}, 1.0f, 1.0f), StatusStepNotMultiple);
    // 3 is both too short for the 4-byte row and odd; the bound is reported first.
    EXPECT_EQ(zyliUpdateMotionHistory_16u32f_C1IR(s16, 3, hh, 16, {2, 1}, 1.0f, 1.0f), StatusBadStep);
    EXPECT_EQ(zyliUpdateMotionHistory_8u32f_C1IR(&none, 1, hh, 4, {1, 1}, 1.0f, 1.0f), StatusOk);
    EXPECT_EQ(zyliUpdateMotionHistory_8u32f_C1IR(&none, 1, hh, 6, {1, 1}, 1.0f, 1.0f), StatusStepNotMultiple);
    EXPECT_EQ(zyliUpdateMotionHistory_32f_C1IR(sil, 16, hh, 14, {4, 1}, 1.0f, 1.0f), StatusBadStep);
    EXPECT_EQ(zyliUpdateMotionHistory_32f_C1IR(sil, 18, hh, 20, {4, 1}, 1.0f, 1.0f), StatusStepNotMultiple);
    // Pointer, width and duration are all bad here and the null pointer wins; the next call shows
    // the size reported ahead of the duration.
    EXPECT_EQ(zyliUpdateMotionHistory_32f_C1IR(nullptr, 16, hh, 16, {0, 1}, 1.0f, -1.0f), StatusNullPointer);
    EXPECT_EQ(zyliUpdateMotionHistory_32f_C1IR(sil, 16, hh, 16, {0, 1}, 1.0f, -1.0f), StatusBadSize);
}

}  // namespace
