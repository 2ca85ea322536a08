// Gray and bit-packed binary images: every bit and pixel against the
// per-pixel rule over widths around the 8-, 32- and 64-pixel blocks and
// every bit offset (the byte part of the offset ignored), the bits outside
// the region kept, exactly the region's source bytes read, the comparison
// rules of each type, and the argument checks.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using zyltest::GuardedImage;

// The widths sit on and one to either side of 8, 16, 32 and 64, so a whole block, a block with one
// pixel left over and a bare tail are each run. 130 is two blocks of 64 and a tail of 2.
const int kWidths[] = {1, 3, 4, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 130};
// 8 and 13 reduce to bit offsets 0 and 5, so they must give the same bits as those offsets would.
const int kOffsets[] = {0, 1, 3, 5, 7, 8, 13};

// Picks the function for T at compile time, so one test body serves four pixel types. The last
// branch takes any T that is not one of the three integer types, here float.
template <class T>
StatusCode grayToBin(const T* s, int32_t ss, uint8_t* d, int32_t ds, int32_t o, RoiSize r, T t)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return zyliGrayToBin_8u1u_C1R(s, ss, d, ds, o, r, t);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return zyliGrayToBin_16u1u_C1R(s, ss, d, ds, o, r, t);
    else if constexpr (std::is_same_v<T, int16_t>)
        return zyliGrayToBin_16s1u_C1R(s, ss, d, ds, o, r, t);
    else
        return zyliGrayToBin_32f1u_C1R(s, ss, d, ds, o, r, t);
}

// The counterpart for unpacking: v0 goes to pixels whose bit is clear, v1 to those whose bit is
// set.
template <class T>
StatusCode binToGray(const uint8_t* s, int32_t ss, int32_t o, T* d, int32_t ds, RoiSize r, T v0, T v1)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return zyliBinToGray_1u8u_C1R(s, ss, o, d, ds, r, v0, v1);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return zyliBinToGray_1u16u_C1R(s, ss, o, d, ds, r, v0, v1);
    else if constexpr (std::is_same_v<T, int16_t>)
        return zyliBinToGray_1u16s_C1R(s, ss, o, d, ds, r, v0, v1);
    else
        return zyliBinToGray_1u32f_C1R(s, ss, o, d, ds, r, v0, v1);
}

// Bits count from the lowest of each byte upwards. With o = 5, pixel x = 3 is bit 8 of the row,
// which is bit 0 of byte 1. The shift binds tighter than the mask, so the result is that single
// bit.
bool bitAt(const uint8_t* row, int o, int x)
{
    return row[(o + x) / 8] >> ((o + x) % 8) & 1;
}

// For the unsigned types T(-5) wraps to a high value, 251 for 8 bits, and the minimum equals T(0).
// With the maximum as threshold no pixel can exceed it, so every bit of the region must come out
// clear.
template <class T>
std::vector<T> thresholds()
{
    if constexpr (std::is_floating_point_v<T>)
        return {0.0f, -0.0f, 3.5f, -1e30f, std::numeric_limits<float>::infinity(),
                std::numeric_limits<float>::quiet_NaN()};
    else
        return {std::numeric_limits<T>::min(), T(0), T(5), T(-5), T(100), std::numeric_limits<T>::max()};
}

template <class T>
void expectGrayToBin()
{
    for (int w : kWidths)
        for (int offset : kOffsets)
            for (T t : thresholds<T>()) {
                // Three bytes more than the bits need in each row. For o = 7 and w = 9 the bits
                // take (7 + 9 + 7) / 8 = 2 bytes and the row gets 5, so a write past the region's
                // last byte shows up.
                const int h = 3, o = offset % 8, rowBytes = (o + w + 7) / 8 + 3;
                GuardedImage<T> src(w, h, 1);
                src.fillRandom(10.0);
                if constexpr (std::is_floating_point_v<T>) {
                    // A NaN pixel is not greater than any threshold, so its bit must be clear. The
                    // special pixels are in rows 0, 1 and 2, so they stay apart even at width 1.
                    src.at(0, 0) = std::numeric_limits<float>::quiet_NaN();
                    src.at(w - 1, h - 1) = std::numeric_limits<float>::infinity();
                    src.at(w / 2, 1) = t;
                } else {
                    // A pixel equal to the threshold shows whether the comparison is strict.
                    src.at(w / 2, 1) = t;
                }
                // Seeded from width and offset, so a failing combination starts from the same
                // destination bytes on each run.
                std::mt19937 g(uint32_t(w * 7 + offset));
                std::vector<uint8_t> dst(size_t(rowBytes * h) + 8);
                for (auto& b : dst)
                    b = uint8_t(g());
                // The expectation starts as a copy of the random destination and only the region's
                // bits change in it. Comparing the whole vectors then also covers neighbouring
                // bits, the spare bytes of each row and the 8 bytes at the end.
                std::vector<uint8_t> want = dst;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const int bit = o + x;
                        uint8_t& b = want[size_t(y * rowBytes + bit / 8)];
                        const bool set = src.at(x, y) > t;
                        // Sets or clears one bit and keeps the other seven: bit 10 is bit 2 of
                        // byte 1, so the mask is 4.
                        b = uint8_t(set ? b | (1 << bit % 8) : b & ~(1 << bit % 8));
                    }
                // The call gets the unreduced offset while the expectation was built with o, so
                // offset 13 has to start at bit 5 of byte 0, not in byte 1.
                ASSERT_EQ(grayToBin<T>(src.ptr(), src.step(), dst.data(), rowBytes, offset, {w, h}, t), StatusOk);
                ASSERT_EQ(dst, want) << zyltest::typeName<T>() << " width " << w << " offset " << offset
                                     << " threshold " << zyltest::show(t);
            }
}

TEST(GrayToBin, EveryBitFollowsTheThreshold)
{
    expectGrayToBin<uint8_t>();
    expectGrayToBin<uint16_t>();
    expectGrayToBin<int16_t>();
    expectGrayToBin<float>();
}

TEST(GrayToBin, ComparisonRules)
{
    // 16s against -5 at every position, with and without an offset.
    for (int offset : {0, 1}) {
        std::vector<int16_t> s(70);
        // Of each four pixels -3 and 0 exceed -5, while -5 itself and the minimum do not, hence
        // the x % 4 < 2 below.
        const int16_t pattern[4] = {-3, 0, -5, -32768};
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = pattern[i % 4];
        std::vector<uint8_t> d(10, 0);
        ASSERT_EQ(zyliGrayToBin_16s1u_C1R(s.data(), 140, d.data(), 10, offset, {70, 1}, -5), StatusOk);
        for (int x = 0; x < 70; ++x)
            EXPECT_EQ(bitAt(d.data(), offset, x), x % 4 < 2) << x;
    }
    // 32f: +0 equals -0; a NaN threshold clears every bit.
    const float z[2] = {0.0f, -0.0f};
    uint8_t d = 0xFF;
    ASSERT_EQ(zyliGrayToBin_32f1u_C1R(z, 8, &d, 1, 0, {2, 1}, -0.0f), StatusOk);
    // Neither zero exceeds -0, so bits 0 and 1 are cleared and the six bits outside the region
    // stay set.
    EXPECT_EQ(d, 0xFC);
    const float ones[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_EQ(zyliGrayToBin_32f1u_C1R(ones, 32, &d, 1, 0, {8, 1}, std::numeric_limits<float>::quiet_NaN()), StatusOk);
    EXPECT_EQ(d, 0);
    // Offset 5, width 4: bits 5-7 of byte 0 and bit 0 of byte 1 only.
    const uint8_t g[4] = {9, 9, 9, 9};
    // The four target bits start clear and the others of byte 0 start set. All pixels exceed 1, so
    // 0x1F gains 0xE0 and 0xF0 gains 0x01.
    uint8_t two[2] = {0x1F, 0xF0};
    ASSERT_EQ(zyliGrayToBin_8u1u_C1R(g, 4, two, 2, 5, {4, 1}, 1), StatusOk);
    EXPECT_EQ(two[0], 0xFF);
    EXPECT_EQ(two[1], 0xF1);
}

template <class T>
void expectBinToGray()
{
    T v0, v1;
    if constexpr (std::is_floating_point_v<T>) {
        // memcpy gives v0 this exact NaN pattern, without a conversion that could alter its
        // payload.
        const uint32_t nan = 0x7FC0ABCDu;
        std::memcpy(&v0, &nan, 4);
        v1 = -0.0f;
    } else {
        // The mask keeps the constant in range: 0x34 for 8 bits, 0x1234 for 16 bits. v1 is 7 for
        // the unsigned types and -32761 for int16_t, so a negative value is covered too.
        v0 = T(0x1234 & std::numeric_limits<T>::max());
        v1 = std::numeric_limits<T>::min() + T(7);
    }
    for (int w : kWidths)
        for (int offset : kOffsets) {
            const int h = 3, o = offset % 8, rowBytes = (o + w + 7) / 8;
            // Rows exactly as long as their bits: a read past them is
            // outside the buffer.
            std::mt19937 g(uint32_t(w * 3 + offset));
            std::vector<uint8_t> src(size_t(rowBytes * h));
            for (auto& b : src)
                b = uint8_t(g());
            GuardedImage<T> dst(w, h, 1);
            ASSERT_EQ(binToGray<T>(src.data(), rowBytes, offset, dst.ptr(), dst.step(), {w, h}, v0, v1), StatusOk);
            zyltest::expectImage(dst, 1, [&](int x, int y, int) { return bitAt(&src[size_t(y * rowBytes)], o, x) ? v1 : v0; },
                                 std::string(zyltest::typeName<T>()) + " width " + std::to_string(w) + " offset " +
                                     std::to_string(offset));
            dst.expectGuards();
        }
}

TEST(BinToGray, EveryPixelTakesItsBitsValue)
{
    expectBinToGray<uint8_t>();
    expectBinToGray<uint16_t>();
    expectBinToGray<int16_t>();
    expectBinToGray<float>();
}

TEST(BinToGray, RoundTrip)
{
    GuardedImage<uint16_t> gray(77, 4, 1);
    gray.fillRandom();
    // 3 + 77 = 80 bits fill 10 bytes, so each row of 12 leaves 2 spare.
    std::vector<uint8_t> bits(4 * 12);
    ASSERT_EQ(zyliGrayToBin_16u1u_C1R(gray.ptr(), gray.step(), bits.data(), 12, 3, gray.roi(), 30000), StatusOk);
    GuardedImage<uint16_t> back(77, 4, 1);
    // Offset 11 reduces to 3, the offset the bits were written with, so both calls address the
    // same bits.
    ASSERT_EQ(zyliBinToGray_1u16u_C1R(bits.data(), 12, 11, back.ptr(), back.step(), back.roi(), 1, 2), StatusOk);
    zyltest::expectImage(back, 1, [&](int x, int y, int) { return uint16_t(gray.at(x, y) > 30000 ? 2 : 1); },
                         "round trip");
}

// Most calls carry several bad arguments at once, and the status tells which check came first:
// pointers, sizes, steps, then the bit offset. The offset is -1 in nearly all of them and is
// reported only once everything else is valid.
TEST(Binary, ChecksInOrder)
{
    uint8_t g[16] = {}, b[16] = {};
    EXPECT_EQ(zyliGrayToBin_8u1u_C1R(nullptr, 0, b, 0, -1, {0, 0}, 0), StatusNullPointer);
    EXPECT_EQ(zyliGrayToBin_8u1u_C1R(g, 0, b, 0, -1, {0, 1}, 0), StatusBadSize);
    EXPECT_EQ(zyliGrayToBin_8u1u_C1R(g, 0, b, 4, -1, {4, 1}, 0), StatusBadStep);
    EXPECT_EQ(zyliGrayToBin_8u1u_C1R(g, 4, b, 4, -1, {4, 1}, 0), StatusBadSize);
    EXPECT_EQ(zyliBinToGray_1u8u_C1R(b, 4, -1, nullptr, 0, {0, 0}, 0, 1), StatusNullPointer);
    EXPECT_EQ(zyliBinToGray_1u8u_C1R(b, 4, -1, g, 4, {1, 0}, 0, 1), StatusBadSize);
    EXPECT_EQ(zyliBinToGray_1u8u_C1R(b, 4, -1, g, -4, {1, 1}, 0, 1), StatusBadStep);
    EXPECT_EQ(zyliBinToGray_1u8u_C1R(b, 4, -1, g, 4, {1, 1}, 0, 1), StatusBadSize);
    // -8 is a multiple of 8 and would reduce to bit 0, yet a negative offset is refused before any
    // reduction.
    EXPECT_EQ(zyliBinToGray_1u32f_C1R(b, 4, -8, reinterpret_cast<float*>(g), 4, {1, 1}, 0, 1), StatusBadSize);
    // Both buffers started as zeros, so a failing call that wrote a nonzero byte would show here.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(g[i], 0);
        EXPECT_EQ(b[i], 0);
    }
}

} // namespace
