// Exact Euclidean distance transform against the nearest zero pixel found by
// brute force: squared distances are small integers, so the map must be
// their correctly rounded square roots, bit for bit.
#include "zylvision.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

// Covers single rows, single columns and widths on both sides of 8, each with no zero pixel, a few
// and many. The fixed seed repeats the same images on every run.
TEST(DistanceTrue, AgainstBruteForce)
{
    std::mt19937 rng(17);
    const RoiSize sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {3, 7}, {8, 8}, {9, 5}, {13, 31}, {33, 17}, {70, 3}};
    for (RoiSize r : sizes)
        for (int zeros : {0, 1, 3, 40}) {
            const std::string what = sizeName(r) + " zeros " + std::to_string(zeros);
            GuardedImage<uint8_t> src(r.width, r.height, 1);
            src.fill([&](int, int, int) { return uint8_t(1 + rng() % 255); });
            // Background values run from 1 to 255, so only this loop creates zeros. Positions may
            // coincide, and 40 draws can fill a small image completely.
            for (int k = 0; k < zeros; ++k)
                src.at(int(rng() % r.width), int(rng() % r.height)) = 0;
            int size = 0;
            ASSERT_EQ(zyliTrueDistanceTransformGetBufferSize_8u32f_C1R(r, &size), StatusOk);
            // The buffer exactly as large as reported, at an odd address,
            // with guard bytes behind it.
            std::vector<uint8_t> buf(size_t(size) + 64, 0xCD);
            GuardedImage<float> dst(r.width, r.height, 1, 8);
            ASSERT_EQ(zyliTrueDistanceTransform_8u32f_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), r, buf.data() + 3),
                      StatusOk);
            dst.expectGuards(what);
            // The work area ends at size + 3 because it starts at offset 3; the remaining 61 bytes
            // must keep their fill.
            for (size_t i = size_t(size) + 3; i < buf.size(); ++i)
                ASSERT_EQ(buf[i], 0xCD) << what << ": wrote past the work buffer";
            expectImage(
                dst, 1,
                [&](int x, int y, int) {
                    // -1 marks that no zero pixel has been found, which a real squared distance
                    // cannot be.
                    int64_t best = -1;
                    for (int j = 0; j < r.height; ++j)
                        for (int i = 0; i < r.width; ++i)
                            if (src.at(i, j) == 0) {
                                const int64_t d = int64_t(x - i) * (x - i) + int64_t(y - j) * (y - j);
                                if (best < 0 || d < best)
                                    best = d;
                            }
                    // Without a zero pixel the expected value is the root of FLT_MAX, about
                    // 1.8e19. Otherwise the largest possible square is 69 * 69 + 2 * 2 = 4765, in
                    // the 70x3 image, which a float holds exactly, so the root is the only
                    // rounding.
                    return best < 0 ? std::sqrt(FLT_MAX) : std::sqrt(float(best));
                },
                what);
        }
}

TEST(DistanceTrue, BufferSizeAndChecks)
{
    int size = -1;
    EXPECT_EQ(zyliTrueDistanceTransformGetBufferSize_8u32f_C1R({10, 5}, &size), StatusOk);
    EXPECT_EQ(size, 848);
    EXPECT_EQ(zyliTrueDistanceTransformGetBufferSize_8u32f_C1R({1, 1}, &size), StatusOk);
    EXPECT_EQ(size, 320);
    EXPECT_EQ(zyliTrueDistanceTransformGetBufferSize_8u32f_C1R({10, 0}, &size), StatusBadSize);
    EXPECT_EQ(zyliTrueDistanceTransformGetBufferSize_8u32f_C1R({10, 5}, nullptr), StatusNullPointer);
    // A size beyond an int is refused rather than reported wrapped.
    size = -1;
    // The 50,000,000 pixels themselves fit an int; it is the byte count that does not. The output
    // must stay at -1.
    EXPECT_EQ(zyliTrueDistanceTransformGetBufferSize_8u32f_C1R({50000000, 1}, &size), StatusBadSize);
    EXPECT_EQ(size, -1);

    uint8_t s[16] = {0};
    float d[16];
    uint8_t buf[512];
    EXPECT_EQ(zyliTrueDistanceTransform_8u32f_C1R(s, 4, d, 16, {4, 2}, nullptr), StatusNullPointer);
    // Two faults at once, a null source and a zero width: the null pointer must be reported first.
    EXPECT_EQ(zyliTrueDistanceTransform_8u32f_C1R(nullptr, 4, d, 16, {0, 2}, buf), StatusNullPointer);
    EXPECT_EQ(zyliTrueDistanceTransform_8u32f_C1R(s, 4, d, 16, {4, 0}, buf), StatusBadSize);
    // For a width of 4 the shortest steps are 4 bytes for the source and 16 for the destination. 3
    // and 12 fall short; 18 is long enough but not a multiple of 4.
    EXPECT_EQ(zyliTrueDistanceTransform_8u32f_C1R(s, 3, d, 16, {4, 2}, buf), StatusBadStep);
    EXPECT_EQ(zyliTrueDistanceTransform_8u32f_C1R(s, 4, d, 12, {4, 2}, buf), StatusBadStep);
    EXPECT_EQ(zyliTrueDistanceTransform_8u32f_C1R(s, 4, d, 18, {4, 2}, buf), StatusStepNotMultiple);
}

} // namespace
