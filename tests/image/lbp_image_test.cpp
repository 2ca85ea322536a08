// Local binary pattern images: every form, mode and in-memory flag set
// against the code written from the neighbour tables, worked codes, NaN
// comparisons, the float 3x3 form's mode rule and the argument checks.
#include "zylimage.h"

#include "common/image_kit.h"
#include "image/filter_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace zyltest;

namespace {

// An offset from the centre pixel, row first.
struct Nb {
    int dy, dx;
};
// Clockwise from the upper left. The index k in this order is what pos() turns into a bit number,
// so reordering a table changes the expected codes.
const Nb kN3[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
// The same eight directions as kN3, but the straight neighbours lie two pixels out while the
// diagonal ones stay at one.
const Nb kN5a[8] = {{-1, -1}, {-2, 0}, {-1, 1}, {0, 2}, {1, 1}, {2, 0}, {1, -1}, {0, -2}};
// Sixteen points, clockwise from the left end of the row above the centre; the corners of the 5x5
// square are not among them.
const Nb kN5b[16] = {{-1, -2}, {-1, -1}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, 1}, {-1, 2}, {0, 2},
                     {1, 2},   {1, 1},   {2, 1},   {2, 0},   {2, -1}, {1, -1}, {1, -2}, {0, -2}};

// Bit positions by mode, as tables.
const int kPos8[4][8] = {{0, 7, 6, 5, 4, 3, 2, 1}, {0, 1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1, 0},
                         {1, 2, 3, 4, 5, 6, 7, 0}};

// Gives the bit that neighbour k sets. The 16-neighbour formulas follow the same four patterns as
// the table: in mode 0, k = 3 goes to bit 5 of 8 or bit 13 of 16.
int pos(int mode, int k, int n)
{
    if (n == 8)
        return kPos8[mode][k];
    switch (mode) {
    case 0: return k == 0 ? 0 : 16 - k;
    case 1: return k;
    case 2: return 15 - k;
    default: return (k + 1) % 16;
    }
}

template <class S, class D>
using LbpFn = StatusCode (*)(const S*, int32_t, D*, int32_t, RoiSize, int32_t, int32_t);

// Compares one form with codes built from its neighbour table, where nb holds n offsets and n is
// also the number of code bits.
template <class S, class D>
void checkForm(LbpFn<S, D> fn, const Nb* nb, int n, const char* name)
{
    std::mt19937 rng(45);
    for (const RoiSize roi : {RoiSize{1, 1}, RoiSize{2, 3}, RoiSize{5, 1}, RoiSize{4, 4}, RoiSize{23, 7}})
        for (const int word : {0x00, 0x03, 0x10, 0x60, 0xA1, 0xF0, 0xF6})
            for (const int mode : {0, 1, 2, 3, 5}) {
                // The margin of 2 covers the farthest table offset, so flagged sides have real
                // pixels to read.
                SourceImage<S> src(roi.width, roi.height, 1, 2, rng, 4.0);
                // Few distinct values, so that ties (bit 1) are common.
                for (auto& v : src.data)
                    v = std::is_floating_point_v<S> ? S(std::nearbyint(double(v))) : S(uint8_t(v) % 5);
                GuardedImage<D> dst(roi.width, roi.height, 1);
                // Taken before the call, so that writes outside the region can be told from the
                // bytes already there.
                const auto before = dst.snapshot();
                ASSERT_EQ(fn(src.region(), src.step(), dst.ptr(), dst.step(), roi, mode, word), StatusOk);
                const std::string what = std::string(name) + " " + sizeName(roi) + " word " + std::to_string(word)
                    + " mode " + std::to_string(mode);
                dst.expectOnlyRegion(before, 0, what);
                // A side in memory keeps the index as it is; otherwise the nearest edge row or
                // column stands in.
                const auto clampTo = [](int i, int len, bool mem) { return mem ? i : std::clamp(i, 0, len - 1); };
                expectImage(dst, 1,
                            [&](int x, int y, int) {
                                int code = 0;
                                for (int k = 0; k < n; ++k) {
                                    // The sign of the offset picks the flag: 0x10 above, 0x20
                                    // below, 0x40 left, 0x80 right. A zero offset takes the second
                                    // branch, where clamping has no effect since the index is
                                    // already inside.
                                    const int yy = nb[k].dy < 0 ? clampTo(y + nb[k].dy, roi.height, word & 0x10)
                                                                : clampTo(y + nb[k].dy, roi.height, word & 0x20);
                                    const int xx = nb[k].dx < 0 ? clampTo(x + nb[k].dx, roi.width, word & 0x40)
                                                                : clampTo(x + nb[k].dx, roi.width, word & 0x80);
                                    // Ties set the bit. The mask makes mode 5 act as mode 1 in the
                                    // forms tested here.
                                    if (double(src.at(xx, yy, 0)) >= double(src.at(x, y, 0)))
                                        code |= 1 << pos(mode & 3, k, n);
                                }
                                return D(code);
                            },
                            what);
                // Stops after the first bad combination. HasFailure covers the whole test, so a
                // failure in an earlier form also cuts the later ones short.
                if (::testing::Test::HasFailure())
                    return;
            }
}

TEST(LbpImage, MatchesNeighbourTables)
{
    checkForm<uint8_t, uint8_t>(zyliLBPImageMode3x3_8u_C1R, kN3, 8, "3x3 8u");
    checkForm<uint8_t, uint8_t>(zyliLBPImageMode5x5_8u_C1R, kN5a, 8, "5x5 8u");
    checkForm<uint8_t, uint16_t>(zyliLBPImageMode5x5_8u16u_C1R, kN5b, 16, "5x5 8u16u");
    checkForm<float, uint8_t>(zyliLBPImageMode5x5_32f8u_C1R, kN5a, 8, "5x5 32f8u");
    checkForm<float, uint16_t>(zyliLBPImageMode5x5_32f16u_C1R, kN5b, 16, "5x5 32f16u");
}

TEST(LbpImage, Float3x3ModesAndNaN)
{
    // Modes 0-3 as the table; any other mode writes nothing.
    std::mt19937 rng(4);
    const RoiSize roi{6, 5};
    SourceImage<float> src(roi.width, roi.height, 1, 2, rng, 3.0);
    for (auto& v : src.data)
        v = std::nearbyint(v);
    for (const int mode : {0, 1, 2, 3}) {
        uint8_t a[30], b[30];
        ASSERT_EQ(zyliLBPImageMode3x3_32f8u_C1R(src.region(), src.step(), a, 6, roi, mode, 0), StatusOk);
        // The same codes from 8-bit pixels holding the same integers shifted up.
        SourceImage<uint8_t> s8(roi.width, roi.height, 1, 2, rng);
        // The loops include the margin. Adding one constant to every pixel keeps each comparison
        // with the centre, so both forms must give equal codes.
        for (int y = -2; y < roi.height + 2; ++y)
            for (int x = -2; x < roi.width + 2; ++x)
                s8.at(x, y, 0) = uint8_t(src.at(x, y, 0) + 10);
        ASSERT_EQ(zyliLBPImageMode3x3_8u_C1R(s8.region(), s8.step(), b, 6, roi, mode, 0), StatusOk);
        for (int i = 0; i < 30; ++i)
            ASSERT_EQ(a[i], b[i]) << mode << " " << i;
    }
    // Unlike the other forms, this one does not reduce the mode modulo 4: mode 5 would act as 1,
    // yet the call returns StatusOk and leaves the 0x77 fill.
    for (const int mode : {4, 5, -1}) {
        uint8_t out[30];
        std::fill(out, out + 30, uint8_t(0x77));
        ASSERT_EQ(zyliLBPImageMode3x3_32f8u_C1R(src.region(), src.step(), out, 6, roi, mode, 0), StatusOk);
        for (const uint8_t o : out)
            ASSERT_EQ(o, 0x77) << mode;
    }
    // A NaN neighbour or centre gives bit 0.
    const float nan = std::nanf("");
    // The NaN is the right neighbour, k = 3, which mode 1 puts at bit 3; the other seven tie with
    // the centre, so the code is 255 - 8 = 247.
    const float img[9] = {1, 1, 1, 1, 1, nan, 1, 1, 1};
    uint8_t code = 0;
    // The source points at the middle of the 3x3 array with a step of 12 bytes, three floats; 0xF0
    // marks all sides as in memory, so the real neighbours are read.
    ASSERT_EQ(zyliLBPImageMode3x3_32f8u_C1R(img + 4, 12, &code, 1, {1, 1}, 1, 0xF0), StatusOk);
    EXPECT_EQ(code, 255 - 8);
    // With NaN at the centre every comparison is false, hence code 0.
    const float img2[9] = {1, 1, 1, 1, nan, 1, 1, 1, 1};
    ASSERT_EQ(zyliLBPImageMode3x3_32f8u_C1R(img2 + 4, 12, &code, 1, {1, 1}, 1, 0xF0), StatusOk);
    EXPECT_EQ(code, 0);
}

TEST(LbpImage, WorkedCodesAndChecks)
{
    // A centre of 10 whose only neighbour not below it is the right one.
    const uint8_t img[9] = {1, 2, 3, 4, 10, 11, 5, 6, 7};
    // The right neighbour is k = 3, which modes 0 to 3 send to bits 5, 3, 4 and 4.
    const int want[4] = {32, 8, 16, 16};
    for (int mode = 0; mode < 4; ++mode) {
        uint8_t code = 0;
        ASSERT_EQ(zyliLBPImageMode3x3_8u_C1R(img + 4, 3, &code, 1, {1, 1}, mode, 0xF0), StatusOk);
        EXPECT_EQ(code, want[mode]) << mode;
    }
    // A flat image: every bit set, whatever the mode.
    uint8_t flat[20];
    std::fill(flat, flat + 20, uint8_t(9));
    uint16_t c16[20];
    // Each neighbour ties with the centre, so all 16 bits are set and their order cannot matter,
    // even for mode 7.
    ASSERT_EQ(zyliLBPImageMode5x5_8u16u_C1R(flat, 5, c16, 10, {5, 4}, 7, 0), StatusOk);
    for (const uint16_t c : c16)
        EXPECT_EQ(c, 65535);
    uint8_t out[4];
    EXPECT_EQ(zyliLBPImageMode3x3_8u_C1R(nullptr, 1, out, 1, {1, 1}, 0, 0), StatusNullPointer);
    // The null pointers are reported although the size is bad too, so pointers are checked first.
    EXPECT_EQ(zyliLBPImageMode5x5_32f16u_C1R(nullptr, 4, nullptr, 2, {0, 0}, 0, 0), StatusNullPointer);
    EXPECT_EQ(zyliLBPImageMode5x5_8u_C1R(flat, 1, out, 1, {0, 1}, 0, 0), StatusBadSize);
    // The zero height is reported even with a mode outside 0 to 3, which does not hide the size
    // error.
    EXPECT_EQ(zyliLBPImageMode3x3_32f8u_C1R(reinterpret_cast<float*>(c16), 4, out, 1, {1, 0}, 9, 0), StatusBadSize);
}

} // namespace
