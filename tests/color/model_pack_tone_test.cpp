// 12-bit packing and unpacking, and the tone maps of float images.
#include "model_kit.h"

namespace {

using zyltest::GuardedImage;

// Each size goes through three checks: the packed bytes are decoded here by bit position, the odd
// row's padding is inspected, and the unpacked image must equal the source. Decoding by hand
// matters, because a pack and unpack sharing the same wrong layout would still round-trip.
TEST(ColorPack12, RoundTripAndLayout)
{
    std::mt19937 g(5);
    for (RoiSize r : {RoiSize{1, 1}, RoiSize{2, 1}, RoiSize{3, 2}, RoiSize{31, 3}, RoiSize{64, 2}, RoiSize{97, 3}, RoiSize{200, 2}}) {
        GuardedImage<uint16_t> s(r.width, r.height, 1), back(r.width, r.height, 1);
        // Two samples fill three bytes and an odd last sample takes two, so the division rounds
        // up: width 2 gives 3 bytes, width 3 gives (9 + 1) / 2 = 5.
        const int packed = (3 * r.width + 1) / 2;
        GuardedImage<uint8_t> p(packed, r.height, 1);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                s.at(x, y) = uint16_t(g() & 0xFFF);
        // The snapshots have to precede the calls, since they are the state that the later region
        // checks compare with.
        const auto pBefore = p.snapshot();
        const auto bBefore = back.snapshot();
        ASSERT_EQ(zyliPack_16u12u_C1R(s.ptr(), s.step(), p.ptr(), p.step(), r), StatusOk);
        p.expectOnlyRegion(pBefore, 0, "packed " + zyltest::sizeName(r));
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                // Sample x sits at bit 12 x of the row, most significant first.
                const int bit = 12 * x, byte = bit / 8;
                // Two bytes are joined, high byte first. An even sample starts on a byte and fills
                // the top 12 bits, hence the shift by 4; an odd one starts at the low nibble and
                // fills the bottom 12, so the mask alone isolates it. For x = 1, bit is 12 and
                // byte is 1.
                const uint32_t word = (uint32_t(p.at(byte, y)) << 8) | (byte + 1 < packed ? p.at(byte + 1, y) : 0);
                ASSERT_EQ((bit % 8 == 0 ? word >> 4 : word) & 0xFFF, s.at(x, y)) << x;
            }
        // With an odd width the last sample ends halfway through the final byte, and the low
        // nibble left over must be written as zero.
        if (r.width % 2) {
            EXPECT_EQ(p.at(packed - 1, 0) & 0xF, 0);
        }
        ASSERT_EQ(zyliUnpack_12u16u_C1R(p.ptr(), p.step(), back.ptr(), back.step(), r), StatusOk);
        back.expectOnlyRegion(bBefore, 0, "unpacked " + zyltest::sizeName(r));
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                ASSERT_EQ(back.at(x, y), s.at(x, y));
    }
    // 0xABC and 0x123 join as AB C1 23: the middle byte holds the last digit of the first sample
    // and the first digit of the second.
    const uint16_t a[2] = {0xABC, 0x123};
    uint8_t b[3];
    ASSERT_EQ(zyliPack_16u12u_C1R(a, 4, b, 3, {2, 1}), StatusOk);
    EXPECT_EQ(b[0], 0xAB);
    EXPECT_EQ(b[1], 0xC1);
    EXPECT_EQ(b[2], 0x23);
    const uint16_t one = 0xFFF;
    // One sample needs only two bytes. The 0x5A behind them shows whether a whole three-byte group
    // was written instead.
    uint8_t two[3] = {0, 0, 0x5A};
    ASSERT_EQ(zyliPack_16u12u_C1R(&one, 2, two, 2, {1, 1}), StatusOk);
    EXPECT_EQ(two[0], 0xFF);
    EXPECT_EQ(two[1], 0xF0);
    EXPECT_EQ(two[2], 0x5A);
}

TEST(ColorPack12, Checks)
{
    uint16_t s[4] = {};
    uint8_t d[6] = {};
    // The size is zero here as well, so this fixes the order: pointers are tested before the size.
    EXPECT_EQ(zyliPack_16u12u_C1R(nullptr, 8, d, 6, {0, 0}), StatusNullPointer);
    EXPECT_EQ(zyliUnpack_12u16u_C1R(d, 6, nullptr, 8, {2, 1}), StatusNullPointer);
    EXPECT_EQ(zyliPack_16u12u_C1R(s, 8, d, 6, {0, 1}), StatusBadSize);
    // Both steps are zero too, so the size is tested before the steps.
    EXPECT_EQ(zyliUnpack_12u16u_C1R(d, 0, s, 0, {2, 0}), StatusBadSize);
    EXPECT_EQ(zyliPack_16u12u_C1R(s, 0, d, 6, {2, 1}), StatusBadStep);
    EXPECT_EQ(zyliUnpack_12u16u_C1R(d, 6, s, -2, {2, 1}), StatusBadStep);
    // A step shorter than the row is taken as given.
    EXPECT_EQ(zyliPack_16u12u_C1R(s, 1, d, 1, {2, 1}), StatusOk);
}

// trunc and clamp of the float product, as the maps define it.
uint8_t to8(float v)
{
    // NaN and out-of-range values are settled before the cast, because converting them to uint8_t
    // would be undefined. What remains is cut, not rounded: 63.75 becomes 63.
    return std::isnan(v) || v <= 0 ? 0 : v >= 255 ? 255 : uint8_t(v);
}

TEST(ColorToneMap, LinearAndMean)
{
    std::mt19937 g(9);
    for (RoiSize r : {RoiSize{1, 1}, RoiSize{7, 3}, RoiSize{17, 2}, RoiSize{100, 5}}) {
        GuardedImage<float> s(r.width, r.height, 1);
        GuardedImage<uint8_t> d(r.width, r.height, 1);
        float mx = -1;
        double sum = 0;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                // The range dips below zero so that some samples can reach the lower clamp.
                s.at(x, y) = float(std::uniform_real_distribution<double>(-10, 1000)(g));
                mx = std::max(mx, s.at(x, y));
                sum += s.at(x, y);
            }
        const auto before = d.snapshot();
        ASSERT_EQ(zyliToneMapLinear_32f8u_C1R(s.ptr(), s.step(), d.ptr(), d.step(), r), StatusOk);
        d.expectOnlyRegion(before, 0, "linear");
        // The reciprocal is rounded first and then multiplied in, in the order used below.
        // Dividing by mx instead could round differently and break the exact comparison.
        const float inv = 1.0f / mx;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                ASSERT_EQ(d.at(x, y), to8((s.at(x, y) * 255.0f) * inv));
        ASSERT_EQ(zyliToneMapMean_32f8u_C1R(s.ptr(), s.step(), d.ptr(), d.step(), r), StatusOk);
        const double mean = sum / (double(r.width) * r.height);
        // The mean is summed in single precision: compare within a unit.
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                ASSERT_NEAR(d.at(x, y), to8(s.at(x, y) * float(127.5 / mean)), 1);
    }
    const float row[4] = {0, 1, 2, 4};
    uint8_t out[4];
    // The maximum 4 maps to 255, so 1 gives 63.75 and 2 gives 127.5, both cut down.
    ASSERT_EQ(zyliToneMapLinear_32f8u_C1R(row, 16, out, 4, {4, 1}), StatusOk);
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{0, 63, 127, 255}));
    // The mean 1.75 maps to 127.5, a factor of about 72.86: 2 gives 145.7, cut to 145, and 4 gives
    // about 291, held at 255.
    ASSERT_EQ(zyliToneMapMean_32f8u_C1R(row, 16, out, 4, {4, 1}), StatusOk);
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{0, 72, 145, 255}));
    // A lone pixel is its own maximum, yet the rounded reciprocal can leave the product just under
    // 255, and the cut then yields 254.
    const float m37 = 0.42857143f;
    ASSERT_EQ(zyliToneMapLinear_32f8u_C1R(&m37, 4, out, 1, {1, 1}), StatusOk);
    EXPECT_EQ(out[0], 254);
    // Negative maximum or mean: a warning, the destination untouched; zero
    // or tiny: cleared.
    const float neg[2] = {-1, -2}, zero[2] = {0, 1e-39f};
    uint8_t keep[2] = {9, 9};
    EXPECT_EQ(zyliToneMapLinear_32f8u_C1R(neg, 8, keep, 2, {2, 1}), StatusWarnNoOperation);
    EXPECT_EQ(zyliToneMapMean_32f8u_C1R(neg, 8, keep, 2, {2, 1}), StatusWarnNoOperation);
    EXPECT_EQ(keep[0], 9);
    EXPECT_EQ(zyliToneMapLinear_32f8u_C1R(zero, 8, keep, 2, {2, 1}), StatusOk);
    EXPECT_EQ(keep[0] + keep[1], 0);
    // The linear call has already cleared these bytes, so they are set again; otherwise the mean
    // call could do nothing and still pass.
    keep[0] = keep[1] = 9;
    EXPECT_EQ(zyliToneMapMean_32f8u_C1R(zero, 8, keep, 2, {2, 1}), StatusOk);
    EXPECT_EQ(keep[0] + keep[1], 0);
    EXPECT_EQ(zyliToneMapLinear_32f8u_C1R(nullptr, 8, keep, 2, {0, 1}), StatusNullPointer);
    EXPECT_EQ(zyliToneMapMean_32f8u_C1R(row, 8, keep, 2, {2, 0}), StatusBadSize);
}

} // namespace
