// Bit-packed dilation, erosion and compound operations with border (32-bit
// sizes), against the plain reference on the same 0/1 pixels unpacked; the
// bit object and its sizes.
#include "zylvision.h"

#include "morph_bits_kit.h"
#include "morph_kit.h"
#include "vision/morph/morph.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morphkit;
using namespace morphbits;

namespace {

// Memory for either a flat bit object or a compound one. Both accessors return the same address,
// one byte into the vector and so unaligned; use p() after flat() and adv() after compound().
struct Obj {
    std::vector<uint8_t> spec, buf;
    MorphBorderSpec_1u* p() { return reinterpret_cast<MorphBorderSpec_1u*>(spec.data() + 1); }
    MorphAdvSpec* adv() { return reinterpret_cast<MorphAdvSpec*>(spec.data() + 1); }
};

// Builds the object for a single dilation or erosion. It is tied to the region given here: a wider
// one is refused later.
Obj flat(RoiSize roi, const Mask& k)
{
    int32_t ss = 0, bs = 0;
    EXPECT_EQ(zyliMorphologyBorderGetSize_1u_C1R(roi, {k.w, k.h}, &ss, &bs), StatusOk);
    Obj o{std::vector<uint8_t>(size_t(ss) + 1), std::vector<uint8_t>(size_t(bs))};
    EXPECT_EQ(zyliMorphologyBorderInit_1u_C1R(roi, k.m.data(), {k.w, k.h}, o.p(), o.buf.data()), StatusOk);
    return o;
}

// Builds the object for the compound operations in the same order, sizes first and init second,
// with the extra byte for the shifted start.
Obj compound(RoiSize roi, const Mask& k)
{
    int32_t ss = 0, bs = 0;
    EXPECT_EQ(zyliMorphAdvGetSize_1u_C1R(roi, {k.w, k.h}, &ss, &bs), StatusOk);
    Obj o{std::vector<uint8_t>(size_t(ss) + 1), std::vector<uint8_t>(size_t(bs))};
    EXPECT_EQ(zyliMorphAdvInit_1u_C1R(roi, k.m.data(), {k.w, k.h}, o.adv(), o.buf.data()), StatusOk);
    return o;
}

// The reference of one pass: kind 5 is a constant 0 (dilation) or 1
// (erosion), kind 6 a constant 1 for any non-zero value.
std::vector<uint8_t> refPass(const Source<uint8_t>& s, const Mask& k, bool dilate, int word, uint8_t value)
{
    // Only the low eight bits count, so 0x106 is treated as 6. Kind 5 turns into the constant kind
    // 6 with its side bits kept: 0x35 becomes 0x36 with value 0 for a dilation and 1 for an
    // erosion.
    const int w8 = word & 0xFF, kind = w8 & 0xF;
    const uint8_t v = kind == 5 ? (dilate ? 0 : 1) : value != 0;
    return reference(s, k, dilate, kind == 5 ? (w8 & 0xF0) | 6 : w8, &v);
}

// A source bit offset of 8 or more moves the pointer back a byte.
const uint8_t* at(const Bits& b, int so, int32_t* off)
{
    *off = b.offset() + 8 * (so / 8);
    // Both changes cancel out, so the same first pixel is addressed. For so = 13 the pointer goes
    // back one byte and the offset grows by 8 bits.
    return b.region() - so / 8;
}

} // namespace

// Packs random 0/1 pixels at several bit offsets, runs one pass and compares the unpacked result
// with the reference on the bytes.
TEST(MorphBitsBorder, DilateErodeEqualTheByteResult)
{
    // Widths 21 and 9 leave a partly used last byte, 16 fills whole bytes, and 1 x 1 leaves a
    // single bit to write.
    const RoiSize sizes[] = {{21, 13}, {9, 3}, {3, 9}, {16, 1}, {1, 1}};
    // Bits 8-11 have no effect.
    const int words[] = {1, 6, 0x106, 5, 0xF0, 0x51, 0x46, 0xA1, 0xF6, 0x35};
    unsigned seed = 1;
    // Added to the common masks are one with no set cell and one 30 cells wide, which is wider
    // than every region here.
    std::vector<Mask> ks = masks();
    ks.push_back(rows({"000", "000"}, "empty"));
    ks.push_back(full(30, 3));
    for (const Mask& k : ks)
        for (const RoiSize roi : sizes) {
            Obj o = flat(roi, k);
            const int W = roi.width, H = roi.height;
            auto src = binarySource(W, H, seed++, 50);
            for (int so : {0, 3, 13})
                for (int word : words)
                    for (bool dilate : {true, false}) {
                        // Mixes source and destination offsets so that they rarely share the same
                        // bit position, and goes past 7: so = 3 with word 6 gives 21 % 12 = 9.
                        const int dof = (so * 5 + word) % 12;
                        const Bits b = pack(src, so % 8);
                        // A value of 0x80 has its lowest bit clear, so it shows that any non-zero
                        // value counts as 1. Kind 6 meets both cases: word 6 is divisible by 3 and
                        // gets 0, while 0x46 = 70 gets 0x80.
                        const uint8_t value = uint8_t(word % 3 == 0 ? 0 : 0x80);
                        const auto want = refPass(src, k, dilate, word, value);
                        Dst d = randomDst(W, H, dof);
                        // The copy from before the call lets unpack report, through kept, whether
                        // the bits outside the region are still the same.
                        const Dst before = d;
                        int32_t off = 0;
                        const uint8_t* s = at(b, so, &off);
                        const auto fn = dilate ? zyliDilateBorder_1u_C1R : zyliErodeBorder_1u_C1R;
                        ASSERT_EQ(fn(s, int32_t(b.step), off, d.data.data(), int32_t(d.step), dof, roi, word, value,
                                     o.p(), o.buf.data()),
                                  StatusOk);
                        bool kept = false;
                        ASSERT_EQ(unpack(d, before, W, H, &kept), want)
                            << k.name << " " << W << "x" << H << " word " << word << " offsets " << so << "," << dof
                            << (dilate ? " dilate" : " erode");
                        ASSERT_TRUE(kept) << k.name << " word " << word;
                    }
        }
}

// Checks the sizes, then the fields that init derives from the mask, then that refused calls write
// nothing.
TEST(MorphBitsBorder, ObjectAndSizes)
{
    int32_t s = 0, b = 0;
    ASSERT_EQ(zyliMorphologyBorderGetSize_1u_C1R({100, 50}, {3, 3}, &s, &b), StatusOk);
    EXPECT_EQ(s, 192);
    EXPECT_EQ(b, 2512);
    // The outputs are set to -1 so that a write by any of the three refused queries would be
    // noticed.
    s = b = -1;
    EXPECT_EQ(zyliMorphologyBorderGetSize_1u_C1R({100, 50}, {0, 3}, &s, &b), StatusBadSize);
    EXPECT_EQ(zyliMorphologyBorderGetSize_1u_C1R({100, 50}, {3, 3}, nullptr, &b), StatusNullPointer);
    EXPECT_EQ(zyliMorphologyBorderGetSize_1u_C1R({0x7FFFFFF0, 1}, {3, 3}, &s, &b), StatusSizeOverflow);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(b, -1);

    struct Case {
        Mask k;
        // The anchor and the cells beyond it add up to the mask size: for 4 x 2, 1 + 1 + 2 = 4
        // columns and 0 + 1 + 1 = 2 rows. An even side therefore has one cell more after the
        // anchor than before it.
        int state, ax, ay, right, bottom;
    } cases[] = {{rows({"0"}, "zero 1x1"), 3, 0, 0, 0, 0},
                 {full(1, 1), 0, 0, 0, 0, 0},
                 {rows({"1001", "0110"}, "4x2"), 0, 1, 0, 2, 1}};
    for (Case& c : cases) {
        // Values 1 and 200 both count as set.
        for (auto& v : c.k.m)
            v = v ? (&v - c.k.m.data()) % 2 ? 200 : 1 : 0;
        Obj o = flat({40, 3}, c.k);
        const MorphBorderSpec_1u h = ownMorphLoad<MorphBorderSpec_1u>(o.p());
        EXPECT_EQ(h.maskState, c.state) << c.k.name;
        EXPECT_EQ(h.anchorX, c.ax) << c.k.name;
        EXPECT_EQ(h.anchorY, c.ay) << c.k.name;
        EXPECT_EQ(h.rightCols, c.right) << c.k.name;
        EXPECT_EQ(h.bottomRows, c.bottom) << c.k.name;
        EXPECT_EQ(h.roiWidth, 40);
        // State 0 comes with the lookup tables; the mask without a set cell has state 3 and no
        // table, so the pointers may only be followed here.
        if (c.state == 0) {
            EXPECT_EQ(h.rowStep, 48);
            for (size_t i = 0; i < c.k.m.size(); ++i) {
                // The bytes are kept as the caller gave them, so 200 stays 200, while the two
                // tables hold complementary 0xFF and 0 entries.
                EXPECT_EQ(h.maskBytes[i], c.k.m[i]);
                EXPECT_EQ(h.maskOneTable[i], c.k.m[i] ? 0xFF : 0);
                EXPECT_EQ(h.maskZeroTable[i], c.k.m[i] ? 0 : 0xFF);
            }
        } else {
            EXPECT_EQ(h.maskOneTable, nullptr);
        }
    }
    // The object memory is zero at the start and must still be zero after both refused init calls.
    std::vector<uint8_t> spec(256), buf(4096);
    const uint8_t m[9] = {1};
    EXPECT_EQ(zyliMorphologyBorderInit_1u_C1R({8, 8}, m, {3, 3}, reinterpret_cast<MorphBorderSpec_1u*>(spec.data()),
                                              nullptr),
              StatusNullPointer);
    EXPECT_EQ(zyliMorphologyBorderInit_1u_C1R({8, 0}, m, {3, 3}, reinterpret_cast<MorphBorderSpec_1u*>(spec.data()),
                                              buf.data()),
              StatusBadSize);
    for (uint8_t v : spec)
        ASSERT_EQ(v, 0);
}

TEST(MorphBitsBorder, ChecksInOrderAndNothingWritten)
{
    Obj o = flat({16, 4}, full(3, 3));
    std::vector<uint8_t> src(64, 0x5A), dst(64, 0xC3);
    // Steps are in bytes and offsets in bits: a row of 16 pixels takes 2 bytes. The row "mirror in
    // place" breaks two rules and fixes that the border word is checked before the overlap. In the
    // last row 17 pixels get a step of 3, so that only the width is at fault.
    struct Case {
        const char* what;
        bool dilate;
        const uint8_t* s;
        int32_t ss, so, ds, dof;
        RoiSize roi;
        int word;
        StatusCode want;
    } cases[] = {
        {"null", true, nullptr, 2, 0, 2, 0, {16, 4}, 1, StatusNullPointer},
        {"negative offset", false, src.data(), 2, -1, 2, 0, {16, 4}, 1, StatusBadSize},
        {"size", true, src.data(), 2, 0, 2, 0, {16, 0}, 1, StatusBadSize},
        {"step below bytes", true, src.data(), 1, 0, 2, 0, {16, 4}, 1, StatusBadStep},
        {"word above 0xFFF", true, src.data(), 2, 0, 2, 0, {16, 4}, 0x1001, StatusBadBorderType},
        {"mirror", false, src.data(), 2, 0, 2, 0, {16, 4}, 3, StatusBadBorderType},
        {"mirror in place", false, dst.data(), 2, 0, 2, 0, {16, 4}, 0x13, StatusBadBorderType},
        {"in place", true, dst.data(), 2, 0, 2, 4, {16, 4}, 6, StatusInplaceNotSupported},
        {"in place 0xF0", false, dst.data(), 2, 3, 2, 0, {16, 4}, 0xF0, StatusInplaceNotSupported},
        // The work rows are as wide as the region the object was built for.
        {"wider than the object", true, src.data(), 3, 0, 3, 0, {17, 4}, 1, StatusBadSize},
    };
    for (const Case& c : cases) {
        const auto fn = c.dilate ? zyliDilateBorder_1u_C1R : zyliErodeBorder_1u_C1R;
        // The source pointer of the in-place rows is dst itself; different bit offsets on the two
        // sides do not make the images count as separate.
        EXPECT_EQ(fn(c.s, c.ss, c.so, dst.data(), c.ds, c.dof, c.roi, c.word, 1, o.p(), o.buf.data()), c.want)
            << c.what;
        for (uint8_t v : dst)
            ASSERT_EQ(v, 0xC3) << c.what;
    }
    // The step counts only the region's bytes, not the offset.
    EXPECT_EQ(zyliDilateBorder_1u_C1R(src.data(), 2, 5, dst.data(), 2, 0, {16, 4}, 1, 0, o.p(), o.buf.data()),
              StatusOk);
}

// The expected images come from two reference passes on bytes, the second with the reflected mask;
// the library works on packed bits at several offsets.
TEST(MorphBitsBorder, CompoundsEqualTheByteResult)
{
    const RoiSize sizes[] = {{21, 13}, {5, 2}, {1, 1}};
    const int words[] = {1, 5, 6, 0xF0, 0x16, 0x41};
    unsigned seed = 50;
    for (const Mask& k : masks())
        for (const RoiSize roi : sizes) {
            // The object is built once for each mask and region and then shared by all words,
            // operations and offsets.
            Obj o = compound(roi, k);
            const int W = roi.width, H = roi.height;
            auto src = binarySource(W, H, seed++, 50);
            const Mask kr = reflectedGrid(k);
            for (int word : words) {
                // The value 3 is non-zero but not 1, so a constant border has to reduce it to a
                // single set bit.
                const uint8_t value = uint8_t(word == 6 ? 3 : 0);
                // The intermediate image has no pixels around it, so the side bits fall away: 0x16
                // leaves 6 and 0x41 leaves 1. Word 0xF0 leaves no kind, and the neutral border 5
                // is used.
                const int second = word == 0xF0 ? 5 : word & 0xF;
                const auto ero = refPass(src, k, false, word, value);
                const auto dil = refPass(src, k, true, word, value);
                const auto opened = refPass(wrap(ero, W, H, 1), kr, true, second, value);
                const auto closed = refPass(wrap(dil, W, H, 1), kr, false, second, value);
                // On 0/1 pixels a difference that stops at 0 is "a and not b": 1 - 0 stays 1,
                // while 1 - 1 and 0 - 1 both give 0.
                const auto andNot = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
                    std::vector<uint8_t> r(a.size());
                    for (size_t i = 0; i < a.size(); ++i)
                        r[i] = a[i] && !b[i];
                    return r;
                };
                using Fn = StatusCode (*)(const uint8_t*, int32_t, int32_t, uint8_t*, int32_t, int32_t, RoiSize,
                                          BorderKind, uint8_t, const MorphAdvSpec*, uint8_t*);
                struct Case {
                    const char* op;
                    Fn fn;
                    std::vector<uint8_t> want;
                } cases[] = {{"open", zyliMorphOpenBorder_1u_C1R, opened},
                             {"close", zyliMorphCloseBorder_1u_C1R, closed},
                             {"tophat", zyliMorphTophatBorder_1u_C1R, andNot(reference(src, full(1, 1), true, 1, &value), opened)},
                             {"blackhat", zyliMorphBlackhatBorder_1u_C1R, andNot(closed, reference(src, full(1, 1), true, 1, &value))},
                             {"gradient", zyliMorphGradientBorder_1u_C1R, andNot(dil, ero)}};
                for (const Case& c : cases) {
                    // The gradient refuses kind 5, which CompoundChecks covers.
                    if (c.fn == zyliMorphGradientBorder_1u_C1R && word == 5)
                        continue;
                    // The offsets cover an aligned case, two different positions within a byte,
                    // and both sides more than a byte in; 13 goes through the pointer shift in
                    // at().
                    for (auto [so, dof] : {std::pair{0, 0}, {3, 5}, {13, 10}}) {
                        const Bits b = pack(src, so % 8);
                        int32_t off = 0;
                        const uint8_t* s = at(b, so, &off);
                        Dst d = randomDst(W, H, dof);
                        const Dst before = d;
                        ASSERT_EQ(c.fn(s, int32_t(b.step), off, d.data.data(), int32_t(d.step), dof, roi, word,
                                       value, o.adv(), o.buf.data()),
                                  StatusOk)
                            << c.op << " " << k.name << " word " << word;
                        bool kept = false;
                        ASSERT_EQ(unpack(d, before, W, H, &kept), c.want)
                            << c.op << " " << k.name << " " << W << "x" << H << " word " << word << " offsets " << so
                            << "," << dof;
                        ASSERT_TRUE(kept) << c.op << " " << k.name;
                    }
                }
            }
        }
}

// Fixes the order of the checks, which differs between opening and closing, and the border words
// each operation refuses.
TEST(MorphBitsBorder, CompoundChecks)
{
    Obj o = compound({16, 4}, full(3, 3));
    std::vector<uint8_t> src(64, 0x5A), dst(64, 0xC3);
    // A negative offset and too small a step: the opening sees the offset
    // first, the closing the step.
    EXPECT_EQ(zyliMorphOpenBorder_1u_C1R(src.data(), 1, -1, dst.data(), 2, 0, {16, 4}, 1, 0, o.adv(), o.buf.data()),
              StatusBadSize);
    EXPECT_EQ(zyliMorphCloseBorder_1u_C1R(src.data(), 1, -1, dst.data(), 2, 0, {16, 4}, 1, 0, o.adv(), o.buf.data()),
              StatusBadStep);
    EXPECT_EQ(zyliMorphCloseBorder_1u_C1R(src.data(), 2, -1, dst.data(), 2, 0, {16, 4}, 1, 0, o.adv(), o.buf.data()),
              StatusBadSize);
    // Kind 3 is refused with and without the four side bits, 0x1000 lies above the accepted range,
    // and 0x7F2 still fails for its kind 2 although all four sides come from memory.
    for (int word : {3, 0xF3, 0x1000, 0x7F2})
        EXPECT_EQ(zyliMorphOpenBorder_1u_C1R(src.data(), 2, 0, dst.data(), 2, 0, {16, 4}, word, 0, o.adv(),
                                             o.buf.data()),
                  StatusBadBorderType)
            << word;
    // Kind 5 is refused here although opening and closing accept it.
    for (int word : {3, 5, 0x105})
        EXPECT_EQ(zyliMorphGradientBorder_1u_C1R(src.data(), 2, 0, dst.data(), 2, 0, {16, 4}, word, 0, o.adv(),
                                                 o.buf.data()),
                  StatusBadBorderType)
            << word;
    for (auto fn : {zyliMorphTophatBorder_1u_C1R, zyliMorphBlackhatBorder_1u_C1R, zyliMorphGradientBorder_1u_C1R})
        EXPECT_EQ(fn(dst.data(), 2, 0, dst.data(), 2, 0, {16, 4}, 1, 0, o.adv(), o.buf.data()),
                  StatusInplaceNotSupported);
    // All calls up to this point were refused, so the destination must still hold its fill value.
    // The successful calls below write elsewhere.
    for (uint8_t v : dst)
        ASSERT_EQ(v, 0xC3);
    // Opening and closing in place equal the result with separate images.
    std::vector<uint8_t> want(64);
    // This call has to come first, because the in-place call after it overwrites src, its own
    // input.
    ASSERT_EQ(zyliMorphCloseBorder_1u_C1R(src.data(), 2, 0, want.data(), 2, 0, {16, 4}, 1, 0, o.adv(), o.buf.data()),
              StatusOk);
    ASSERT_EQ(zyliMorphCloseBorder_1u_C1R(src.data(), 2, 0, src.data(), 2, 0, {16, 4}, 1, 0, o.adv(), o.buf.data()),
              StatusOk);
    // Four rows of 2 bytes make the 8 bytes that hold the region; the rest of src keeps its fill
    // and is left out of the comparison.
    EXPECT_TRUE(std::equal(src.begin(), src.begin() + 8, want.begin()));
}
