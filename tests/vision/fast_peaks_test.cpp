// The 3x3 peak search against a direct reading of its rule, on images
// with plateaus and negative values, and its checks and buffer sizes.
#include "zylvision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Applies the peak rule literally: the magnitude must be strictly above t, then no neighbour may
// be larger for a positive pixel, or smaller for a zero or negative one. Equal neighbours do not
// disqualify, so several pixels of one plateau can qualify. border must be at least 1, since the
// neighbour reads have no bounds check. Peaks come out in row order and stop at cap.
template <class T>
std::vector<RoiPoint> refPeaks(const std::vector<T>& v, int w, int h, T t, int norm, int border, int cap)
{
    std::vector<RoiPoint> out;
    for (int y = border; y < h - border; ++y)
        for (int x = border; x < w - border; ++x) {
            const T c = v[size_t(y) * w + x];
            // Compared in double because the magnitude of INT32_MIN does not fit in int32_t. A
            // negative t lets zeros through, as 0 > -1.
            if (!(std::abs(double(c)) > double(t)))
                continue;
            bool ext = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // norm 1 skips the four diagonals. The centre is visited as well, which is
                    // harmless: it is never strictly beyond itself.
                    if (norm == 1 && dx && dy)
                        continue;
                    const T n = v[size_t(y + dy) * w + x + dx];
                    if (c > 0 ? n > c : n < c)
                        ext = false;
                }
            if (ext && int(out.size()) < cap)
                out.push_back({x, y});
        }
    return out;
}

template <class T>
void peaksAgainstReference()
{
    std::mt19937 g{7};
    std::uniform_int_distribution<int> d(-6, 6);
    for (int w : {3, 5, 9, 33})
        for (int h : {3, 4, 17}) {
            std::vector<T> v(size_t(w) * h);
            for (auto& e : v)
                e = T(d(g)); // few values: plateaus everywhere
            for (int norm : {0, 1})
                for (int border : {1, 2})
                    for (int cap : {1, 5, 1000}) {
                        // Border 2 on a width of 3 gives 4 > 3, which the search refuses with
                        // StatusBadSize. Equality stays in: border 2 on a height of 4 leaves no
                        // interior row, and the count must be 0.
                        if (2 * border > std::min(w, h))
                            continue;
                        // With norm 0 the threshold -1 passes each pixel on magnitude, zeros
                        // included; with norm 1 the values -1, 0 and 1 drop out.
                        const T t = T(norm ? 1 : -1);
                        int32_t size = 0, count = -1;
                        ASSERT_EQ(zyliFindPeaks3x3GetBufferSize_32f_C1R(w, &size), StatusOk);
                        std::vector<uint8_t> buf(static_cast<size_t>(size));
                        // One entry more than cap, preset to a coordinate no peak can have, so a
                        // write just past the reported count is noticed even when the list is
                        // full.
                        std::vector<RoiPoint> out(size_t(cap) + 1, RoiPoint{-9, -9});
                        StatusCode st;
                        // The branch for the other type is discarded at compile time; with a plain
                        // if, v.data() would have the wrong pointer type in one of the calls.
                        if constexpr (std::is_same_v<T, float>)
                            st = zyliFindPeaks3x3_32f_C1R(v.data(), 4 * w, {w, h}, t, out.data(), cap, &count, norm,
                                                          border, buf.data());
                        else
                            st = zyliFindPeaks3x3_32s_C1R(v.data(), 4 * w, {w, h}, t, out.data(), cap, &count, norm,
                                                          border, buf.data());
                        ASSERT_EQ(st, StatusOk);
                        const auto want = refPeaks<T>(v, w, h, t, norm, border, cap);
                        ASSERT_EQ(count, int(want.size())) << w << "x" << h << " norm " << norm << " border " << border;
                        for (size_t i = 0; i < want.size(); ++i) {
                            EXPECT_EQ(out[i].x, want[i].x);
                            EXPECT_EQ(out[i].y, want[i].y);
                        }
                        EXPECT_EQ(out[size_t(count)].x, -9);
                    }
        }
}

TEST(FindPeaks, MatchesReference32f)
{
    peaksAgainstReference<float>();
}

TEST(FindPeaks, MatchesReference32s)
{
    peaksAgainstReference<int32_t>();
}

TEST(FindPeaks, RulesAndChecks)
{
    int32_t s = 0;
    // The size grows in steps of the width, not per pixel: 4 and 5 share 288, and 7 to 9 share
    // 416.
    for (auto [w, want] : {std::pair{1, 160}, {4, 288}, {5, 288}, {7, 416}, {8, 416}, {9, 416}}) {
        EXPECT_EQ(zyliFindPeaks3x3GetBufferSize_32s_C1R(w, &s), StatusOk);
        EXPECT_EQ(s, want) << w;
    }
    EXPECT_EQ(zyliFindPeaks3x3GetBufferSize_32f_C1R(0, &s), StatusBadSize);
    EXPECT_EQ(zyliFindPeaks3x3GetBufferSize_32f_C1R(1, nullptr), StatusNullPointer);
    // Cross: a larger diagonal value does not stop a peak; square: it does.
    // Negative minima are peaks, negative maxima are not; the 32s zero with
    // threshold -1 is a peak when no neighbour is negative.
    const float img[9] = {9, 0, 0, 0, 5, 0, 0, 0, 0};
    uint8_t buf[512];
    RoiPoint p[4];
    int32_t n = -1;
    ASSERT_EQ(zyliFindPeaks3x3_32f_C1R(img, 12, {3, 3}, 1, p, 4, &n, 1, 1, buf), StatusOk);
    EXPECT_EQ(n, 1);
    ASSERT_EQ(zyliFindPeaks3x3_32f_C1R(img, 12, {3, 3}, 1, p, 4, &n, 0, 1, buf), StatusOk);
    EXPECT_EQ(n, 0);
    const float neg[9] = {0, 0, 0, 0, -5, 0, 0, 0, 0}, negMax[9] = {-9, -9, -9, -9, -5, -9, -9, -9, -9};
    ASSERT_EQ(zyliFindPeaks3x3_32f_C1R(neg, 12, {3, 3}, 1, p, 4, &n, 0, 1, buf), StatusOk);
    EXPECT_EQ(n, 1);
    ASSERT_EQ(zyliFindPeaks3x3_32f_C1R(negMax, 12, {3, 3}, 1, p, 4, &n, 0, 1, buf), StatusOk);
    EXPECT_EQ(n, 0);
    // The centre 0 passes since 0 > -1. Being not positive it is tested as a minimum, so the 3
    // above it does not matter.
    const int32_t zeros[9] = {0, 3, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(zyliFindPeaks3x3_32s_C1R(zeros, 12, {3, 3}, -1, p, 4, &n, 0, 1, buf), StatusOk);
    EXPECT_EQ(n, 1);
    const int32_t imin[9] = {0, 0, 0, 0, INT32_MIN, 0, 0, 0, 0};
    ASSERT_EQ(zyliFindPeaks3x3_32s_C1R(imin, 12, {3, 3}, INT32_MAX, p, 4, &n, 0, 1, buf), StatusOk);
    EXPECT_EQ(n, 1); // |INT32_MIN| exceeds every threshold
    // Checks in their order; the count untouched on failure.
    n = -7;
    // Width 0 and norm 5 are wrong too, but the null buffer is reported first.
    EXPECT_EQ(zyliFindPeaks3x3_32f_C1R(img, 12, {0, 3}, 1, p, 4, &n, 5, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFindPeaks3x3_32f_C1R(img, 12, {3, 3}, 1, p, 0, &n, 0, 1, buf), StatusBadSize);
    EXPECT_EQ(zyliFindPeaks3x3_32f_C1R(img, 12, {3, 3}, 1, p, 4, &n, 0, 2, buf), StatusBadSize);
    EXPECT_EQ(zyliFindPeaks3x3_32f_C1R(img, 8, {3, 3}, 1, p, 4, &n, 0, 1, buf), StatusBadStep);
    // 14 bytes cover the 12 of a row, yet are no whole number of 4-byte pixels. The step of 8
    // before it is already too short.
    EXPECT_EQ(zyliFindPeaks3x3_32f_C1R(img, 14, {3, 3}, 1, p, 4, &n, 0, 1, buf), StatusStepNotMultiple);
    EXPECT_EQ(zyliFindPeaks3x3_32f_C1R(img, 12, {3, 3}, 1, p, 4, &n, 2, 1, buf), StatusBadArgument);
    EXPECT_EQ(n, -7);
    // Twice the border equals the width here, so the call succeeds with an empty interior and does
    // write the count.
    ASSERT_EQ(zyliFindPeaks3x3_32f_C1R(img, 8, {2, 3}, 1, p, 4, &n, 0, 1, buf), StatusOk);
    EXPECT_EQ(n, 0);
}

} // namespace
