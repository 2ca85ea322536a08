// Horizontal correlation of LBP code images against the 25-term sum with
// the edge rows and columns repeated on sides not in memory: both code
// widths, shifts beyond the region, narrow and short regions, every flag
// combination that matters, worked values and the argument checks.
#include "zylimage.h"

#include "common/image_kit.h"
#include "image/filter_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

using namespace zyltest;

namespace {

// Both code widths share this argument order: two sources with their steps, the destination with
// its step, region, shift, flag word. Steps are in bytes.
template <class T>
using CorrFn = StatusCode (*)(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize, int32_t, int32_t);

// Adds up the differing bits over a 5x5 window, with b read s columns to the side of a. The
// largest sum is 25 * 8 = 200 for 8-bit codes and 25 * 16 = 400 for 16-bit ones, so it fits the
// destination type.
template <class T>
unsigned reference(const SourceImage<T>& a, const SourceImage<T>& b, int w, int h, int x, int y, int s, int word)
{
    // A shift beyond the width counts as the width itself, and this changes results: at w = 19, x
    // = 0, dx = -2, a shift of 400 reads column 17, not the last column 18.
    s = std::clamp(s, -w, w);
    // An index off a side is pulled to the edge unless that side's flag is set, in which case the
    // margin is read: with n = 4, index 5 gives 3 or stays 5.
    const auto fix = [](int i, int n, bool lo, bool hi) { return (i < 0 && !lo) ? 0 : (i >= n && !hi) ? n - 1 : i; };
    unsigned sum = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int yy = fix(y + dy, h, word & 0x10, word & 0x20);
            const int xa = fix(x + dx, w, word & 0x40, word & 0x80);
            // The shift is added before the edge rule, so a and b can be clamped differently for
            // the same dx.
            const int xb = fix(x + dx + s, w, word & 0x40, word & 0x80);
            sum += unsigned(std::popcount(unsigned(T(a.at(xa, yy, 0) ^ b.at(xb, yy, 0)))));
        }
    return sum;
}

template <class T>
void checkForm(CorrFn<T> fn, const char* name)
{
    std::mt19937 rng(107);
    // Widths and heights under five make one window cross both opposite edges; the shift of 400
    // exceeds even the widest region.
    const RoiSize sizes[] = {{1, 1}, {2, 3}, {5, 1}, {4, 4}, {19, 6}, {20, 7}, {300, 5}};
    // Only the upper four bits select sides in the reference, so words such as 0x06 and 0xFF also
    // show that the low bits change nothing.
    for (const RoiSize roi : sizes)
        for (const int word : {0x00, 0x06, 0x10, 0x20, 0x40, 0x80, 0x5C, 0xA3, 0xF0, 0xFF})
            for (const int shift : {0, 1, 3, -2, -5, 400, -400}) {
                // Margins wide enough for any flagged side and shift.
                const int margin = 2 + std::min(std::abs(shift), roi.width);
                SourceImage<T> a(roi.width, roi.height, 1, margin, rng), b(roi.width, roi.height, 1, margin, rng);
                GuardedImage<T> dst(roi.width, roi.height, 1);
                ASSERT_EQ(fn(a.region(), a.step(), b.region(), b.step(), dst.ptr(), dst.step(), roi, shift, word),
                          StatusOk);
                dst.expectGuards(name);
                for (int y = 0; y < roi.height; ++y)
                    for (int x = 0; x < roi.width; ++x)
                        ASSERT_EQ(unsigned(dst.at(x, y)), reference(a, b, roi.width, roi.height, x, y, shift, word))
                            << name << " " << roi.width << "x" << roi.height << " word " << word << " shift "
                            << shift << " at " << x << "," << y;
            }
}

TEST(LbpCorr, MatchesWindowSum)
{
    checkForm<uint8_t>(zyliLBPImageHorizCorr_8u_C1R, "8u");
    checkForm<uint16_t>(zyliLBPImageHorizCorr_16u_C1R, "16u");
}

TEST(LbpCorr, WorkedValues)
{
    const RoiSize roi{24, 6};
    std::vector<uint8_t> zero(24 * 6, 0), ones(24 * 6, 0xFF), out(24 * 6, 7);
    ASSERT_EQ(zyliLBPImageHorizCorr_8u_C1R(zero.data(), 24, zero.data(), 24, out.data(), 24, roi, 3, 0), StatusOk);
    for (uint8_t v : out)
        EXPECT_EQ(v, 0);
    // All eight bits differ at each of the 25 positions, giving 200; on flat images neither the
    // shift nor the edges matter.
    ASSERT_EQ(zyliLBPImageHorizCorr_8u_C1R(zero.data(), 24, ones.data(), 24, out.data(), 24, roi, -1, 0), StatusOk);
    for (uint8_t v : out)
        EXPECT_EQ(v, 200);
    std::vector<uint16_t> z16(24 * 6, 0), o16(24 * 6, 0xFFFF), out16(24 * 6);
    ASSERT_EQ(zyliLBPImageHorizCorr_16u_C1R(z16.data(), 48, o16.data(), 48, out16.data(), 48, roi, 0, 0), StatusOk);
    for (uint16_t v : out16)
        EXPECT_EQ(v, 400);
    // One differing bit: a 5x5 square of ones around it.
    std::vector<uint8_t> one(zero);
    // The value 4 has a single bit set. Row 2 and column 10 are not edge positions, so repetition
    // never counts the bit twice.
    one[2 * 24 + 10] = 4;
    ASSERT_EQ(zyliLBPImageHorizCorr_8u_C1R(one.data(), 24, zero.data(), 24, out.data(), 24, roi, 0, 0), StatusOk);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 24; ++x)
            EXPECT_EQ(out[size_t(y * 24 + x)], (std::abs(y - 2) <= 2 && std::abs(x - 10) <= 2) ? 1 : 0) << x << "," << y;
}

TEST(LbpCorr, ArgumentChecks)
{
    uint8_t a[16] = {}, d[16];
    // The fill of 9 is checked at the end, to show that the refused 8-bit calls wrote nothing.
    std::fill(std::begin(d), std::end(d), 9);
    EXPECT_EQ(zyliLBPImageHorizCorr_8u_C1R(nullptr, 4, a, 4, d, 4, {4, 4}, 0, 0), StatusNullPointer);
    EXPECT_EQ(zyliLBPImageHorizCorr_8u_C1R(a, 4, nullptr, 4, d, 4, {4, 4}, 0, 0), StatusNullPointer);
    EXPECT_EQ(zyliLBPImageHorizCorr_8u_C1R(a, 4, a, 4, nullptr, 4, {4, 4}, 0, 0), StatusNullPointer);
    EXPECT_EQ(zyliLBPImageHorizCorr_8u_C1R(a, 4, a, 4, d, 4, {0, 4}, 0, 0), StatusBadSize);
    EXPECT_EQ(zyliLBPImageHorizCorr_8u_C1R(a, 4, a, 4, d, 4, {4, -1}, 0, 0), StatusBadSize);
    uint16_t b[16] = {}, e[16] = {};
    EXPECT_EQ(zyliLBPImageHorizCorr_16u_C1R(nullptr, 8, b, 8, e, 8, {4, 4}, 0, 0), StatusNullPointer);
    EXPECT_EQ(zyliLBPImageHorizCorr_16u_C1R(b, 8, b, 8, e, 8, {4, 0}, 0, 0), StatusBadSize);
    for (uint8_t v : d)
        EXPECT_EQ(v, 9);
}

} // namespace
