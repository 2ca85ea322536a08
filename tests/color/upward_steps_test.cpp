// Upward (negative) row steps that are not a multiple of the element size,
// in the families that walk rows in whole elements: the rows stay inside the
// caller's image (buffers here hold exactly the bytes the rows cover, so the
// address sanitizer sees any access beyond them), and the result is the one
// of the whole-element step toward zero.
#include "zylcolor.h"

#include "common/sanitizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>


namespace {

// Rows running `step` bytes upward (step < 0) from an aligned row 0, as a
// caller lays them out: the bytes they cover end at row 0's last byte and
// begin at the top row, which need not be aligned. The bytes before the top
// row are poisoned for the address sanitizer, so any access beyond the image
// is caught.
class Upward {
public:
    Upward(int64_t rows, int64_t rowBytes, int64_t step)
        : above_(size_t((rows - 1) * -step)), slack_((64 - above_ % 64) % 64), mem_(slack_ + above_ + size_t(rowBytes) + 64)
    {
        // Row 0 on a 64-byte boundary of the block (new gives 16 at least).
        const size_t mis = reinterpret_cast<uintptr_t>(mem_.data()) % 16;
        slack_ += (16 - mis) % 16;
        mem_.resize(slack_ + above_ + size_t(rowBytes));
        poison(true);
    }
    ~Upward() { poison(false); }
    Upward(const Upward&) = delete;
    Upward& operator=(const Upward&) = delete;
    uint8_t* top() { return mem_.data() + slack_; }
    uint8_t* row0() { return top() + above_; }
    std::vector<uint8_t> bytes() const { return std::vector<uint8_t>(mem_.begin() + long(slack_), mem_.end()); }

private:
    void poison(bool on) { zyltest::poisonBytes(mem_.data(), slack_, on); }
    size_t above_, slack_;
    std::vector<uint8_t> mem_;
};

enum Fill { Bytes, Floats, Constant };

// Runs `call(src, srcStep, dst, dstStep)` with the odd upward steps and with
// the whole-element steps toward zero on the same source bytes, and expects
// the same destination bytes. Float sources are bytes 0x3C to 0x3F, so that
// every four bytes, at any offset, are a float from 2^-7 to 2; a constant
// source is all 0x3F, the same float at any offset (for the maps whose scale
// comes from the image's extremes, which are taken at the byte steps).
void expectTowardZero(int64_t rows, int64_t srcRow, int64_t srcElem, int64_t dstRow, int64_t dstElem,
                      const std::function<StatusCode(const uint8_t*, int32_t, uint8_t*, int32_t)>& call, const char* what,
                      Fill fill = Bytes)
{
    const int64_t oddSrc = -(srcRow + 1), oddDst = -(dstRow + 1);
    Upward src(rows, srcRow, oddSrc), dst(rows, dstRow, oddDst), want(rows, dstRow, oddDst);
    std::mt19937 g(5);
    for (uint8_t* b = src.top(); b < src.row0() + srcRow; ++b)
        *b = fill == Constant ? 0x3F : fill == Floats ? uint8_t(0x3C + g() % 4) : uint8_t(g());
    ASSERT_EQ(call(src.row0(), int32_t(oddSrc), dst.row0(), int32_t(oddDst)), StatusOk) << what;
    // The same rows in whole elements toward zero: one element less upward.
    const int64_t wholeSrc = oddSrc / srcElem * srcElem, wholeDst = oddDst / dstElem * dstElem;
    ASSERT_EQ(call(src.row0(), int32_t(wholeSrc), want.row0(), int32_t(wholeDst)), StatusOk) << what;
    EXPECT_EQ(dst.bytes(), want.bytes()) << what;
}

TEST(ColorUpwardSteps, WholeElementFamiliesStayInsideTheImage)
{
    const int W = 9, H = 7;
    expectTowardZero(H, 2 * W, 2, 6 * W, 2,
                     [&](const uint8_t* s, int32_t ss, uint8_t* d, int32_t ds) {
                         return zyliCFAToRGB_16u_C1C3R(reinterpret_cast<const uint16_t*>(s), {0, 0, W, H}, {W, H}, ss,
                                                       reinterpret_cast<uint16_t*>(d), ds, 1, 0);
                     },
                     "CFA to RGB 16u");
    for (int kind = 1; kind <= 4; ++kind) {
        int32_t size = 0;
        ASSERT_EQ(zyliReduceBitsGetBufferSize(1, {W, H}, 0, kind, &size), StatusOk);
        std::vector<uint8_t> buf(size_t(size) + 64);
        expectTowardZero(H, 2 * W, 2, 2 * W, 2,
                         [&](const uint8_t* s, int32_t ss, uint8_t* d, int32_t ds) {
                             return zyliReduceBits_16u_C1R(reinterpret_cast<const uint16_t*>(s), ss,
                                                           reinterpret_cast<uint16_t*>(d), ds, {W, H}, 0, kind, 5,
                                                           buf.data());
                         },
                         "bit reduction 16u");
        expectTowardZero(H, 4 * W, 4, W, 1,
                         [&](const uint8_t* s, int32_t ss, uint8_t* d, int32_t ds) {
                             return zyliReduceBits_32f8u_C1R(reinterpret_cast<const float*>(s), ss, d, ds, {W, H}, 0,
                                                             kind, 5, buf.data());
                         },
                         "bit reduction 32f8u", Floats);
    }
    expectTowardZero(H, 4 * W, 4, W, 1,
                     [&](const uint8_t* s, int32_t ss, uint8_t* d, int32_t ds) {
                         return zyliToneMapLinear_32f8u_C1R(reinterpret_cast<const float*>(s), ss, d, ds, {W, H});
                     },
                     "tone map", Constant);
}

} // namespace
