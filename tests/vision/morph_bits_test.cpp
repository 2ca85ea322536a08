// Bit-packed dilation, erosion and composites with 64-bit sizes, against the
// byte images they pack: every result unpacked must equal the 8u result on
// the same 0/1 pixels, and the bits around the region must stay.
#include "zylvision.h"

#include "morph_bits_kit.h"
#include "morph_kit.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace morphkit;
using namespace morphbits;

namespace {

// Raw storage for an initialized object and its work buffer. It must outlive each call that gets a
// pointer into it.
struct Obj {
    std::vector<uint8_t> spec, buf;
};

// Follows the order the library calls need: sizes first, then storage, then init into that
// storage. The checks are EXPECT because an ASSERT cannot return from a function with a result.
// Returning the vectors keeps their heap blocks, so the address given to init stays valid.
Obj basic(RoiSizeL roi, const Mask& k)
{
    int64_t ss = 0, bs = 0;
    EXPECT_EQ(zyliDilateGetSpecSize_L(roi, {k.w, k.h}, &ss), StatusOk);
    EXPECT_EQ(zyliDilateGetBufferSize_L(roi, {k.w, k.h}, 0, 1, &bs), StatusOk);
    Obj o{std::vector<uint8_t>(size_t(ss)), std::vector<uint8_t>(size_t(bs))};
    EXPECT_EQ(zyliDilateInit_L(roi, k.m.data(), {k.w, k.h}, reinterpret_cast<MorphBasicSpec_L*>(o.spec.data())),
              StatusOk);
    return o;
}

TEST(MorphBitsL, DilateErodeEqualTheByteResult)
{
    // Widths 21, 9, 3 and 1 end inside a byte, while 16 is two whole bytes. Single rows and
    // columns leave almost every neighbour to the border rule.
    const RoiSizeL sizes[] = {{21, 13}, {9, 3}, {3, 9}, {16, 1}, {1, 1}};
    // Bits 8-11 have no effect on bit images.
    const int words[] = {1, 6, 0x106, 5, 0xF0, 0x51, 0x46, 0xA1, 0x101, 0xF6};
    // Advances once per mask and size, so each pair gets its own pixels.
    unsigned seed = 1;
    std::vector<Mask> ks = masks();
    // With no element set, no pixel enters the extremum; the result must still agree with the
    // reference.
    ks.push_back(rows({"000", "000"}, "empty"));
    for (const Mask& k : ks)
        for (const RoiSizeL roi : sizes) {
            // Depends on mask and region only, so one object serves all offsets, words and both
            // operations, erosion included.
            Obj o = basic(roi, k);
            const int W = int(roi.width), H = int(roi.height);
            auto src = binarySource(W, H, seed++, 50);
            for (int so : {0, 3, 7})
                for (int word : words)
                    for (bool dilate : {true, false}) {
                        // Varies the destination offset with both loops, so rows must be shifted
                        // by different amounts: so 3 with word 6 gives 21 % 8 = 5, with word 1 it
                        // gives 0.
                        const int dof = (so * 5 + word) % 8;
                        const Bits b = pack(src, so);
                        // Kind 6 meets both values: words 6 and 0xF6 divide by 3 and pass 0, 0x106
                        // and 0x46 pass 9. Any nonzero value must act as a one bit, so 9 becomes 1
                        // in refValue.
                        const uint8_t value = uint8_t(word % 3 == 0 ? 0 : 9);
                        const int w8 = word & 0xFF;
                        const int kind = w8 & 0xF;
                        // The neutral border of a bit image is 0 for dilation and 1 for erosion.
                        // Kind 5 is then handed to the reference as kind 6 with that value, its
                        // side flags kept.
                        const uint8_t refValue = kind == 5 ? (dilate ? 0 : 1) : value != 0;
                        const auto want = reference(src, k, dilate, kind == 5 ? (w8 & 0xF0) | 6 : w8, &refValue);
                        Dst d = randomDst(W, H, dof);
                        // Must be copied before the call, since unpack needs the old bits to tell
                        // whether any outside the region changed.
                        const Dst before = d;
                        const auto fn = dilate ? zyliDilate_1u_C1R_L : zyliErode_1u_C1R_L;
                        // The source offset is b.offset() and not so, because the margin also
                        // moves the region's first bit within its byte.
                        ASSERT_EQ(fn(b.region(), b.step, b.offset(), d.data.data(), d.step, dof, roi, word, &value,
                                     reinterpret_cast<const MorphBasicSpec_L*>(o.spec.data()), o.buf.data()),
                                  StatusOk);
                        bool kept = false;
                        const auto got = unpack(d, before, W, H, &kept);
                        ASSERT_EQ(got, want) << k.name << " " << W << "x" << H << " word " << word << " offsets "
                                             << so << "," << dof << (dilate ? " dilate" : " erode");
                        ASSERT_TRUE(kept) << k.name << " word " << word;
                    }
        }
}

TEST(MorphBitsL, Checks)
{
    // Sixteen pixels at offset 0 fill exactly two bytes, so step 2 is the smallest that holds a
    // row and step 1 must fail.
    const RoiSizeL roi{16, 4};
    Obj o = basic(roi, full(3, 3));
    const auto* p = reinterpret_cast<const MorphBasicSpec_L*>(o.spec.data());
    std::vector<uint8_t> s(64, 0x5A), d(64, 0xC3);
    uint8_t* b = o.buf.data();
    EXPECT_EQ(zyliDilate_1u_C1R_L(s.data(), 2, -1, d.data(), 2, 0, roi, 1, nullptr, p, b), StatusBadSize);
    EXPECT_EQ(zyliDilate_1u_C1R_L(s.data(), 1, 0, d.data(), 2, 0, roi, 1, nullptr, p, b), StatusBadStep);
    // Refused here are kind 3, kind 0 with only some of the side flags or none, and a bit above
    // the ignored 8-11. Kind 0 with all four flags, 0xF0, is accepted in the test above.
    for (int word : {3, 0x30, 0x1001, 0})
        EXPECT_EQ(zyliErode_1u_C1R_L(s.data(), 2, 0, d.data(), 2, 0, roi, word, nullptr, p, b), StatusBadBorderType)
            << word;
    // In place with kind 6 and no value: each operation names its own fault.
    EXPECT_EQ(zyliDilate_1u_C1R_L(d.data(), 2, 0, d.data(), 2, 3, roi, 6, nullptr, p, b), StatusInplaceNotSupported);
    // Both faults are present in both calls, so the status shows which is reported first: the
    // shared image for dilation, the missing value for erosion.
    EXPECT_EQ(zyliErode_1u_C1R_L(d.data(), 2, 0, d.data(), 2, 3, roi, 6, nullptr, p, b), StatusNullPointer);
    // A region wider than the object was built for would not fit the work rows.
    EXPECT_EQ(zyliErode_1u_C1R_L(s.data(), 4, 0, d.data(), 4, 0, {17, 4}, 1, nullptr, p, b), StatusBadSize);
    // All refused calls shared this destination, so one pass over its fill shows that none of them
    // wrote.
    for (uint8_t v : d)
        ASSERT_EQ(v, 0xC3);
}

using Comp1u = StatusCode (*)(const uint8_t*, int64_t, int32_t, uint8_t*, int64_t, int32_t, RoiSizeL, BorderKind,
                              const uint8_t*, const MorphSpec_L*, uint8_t*);
using Comp8u = StatusCode (*)(const uint8_t*, int64_t, uint8_t*, int64_t, RoiSizeL, BorderKind, const uint8_t*,
                              const MorphSpec_L*, uint8_t*);

// The expected pixels come from the library's own 8u composite on the same source, not from the
// plain reference.
TEST(MorphBitsL, CompositesEqualTheByteResult)
{
    const struct {
        const char* name;
        Comp1u bits;
        Comp8u bytes;
    } ops[] = {{"open", zyliMorphOpen_1u_C1R_L, zyliMorphOpen_8u_C1R_L},
               {"close", zyliMorphClose_1u_C1R_L, zyliMorphClose_8u_C1R_L},
               {"tophat", zyliMorphTophat_1u_C1R_L, zyliMorphTophat_8u_C1R_L},
               {"blackhat", zyliMorphBlackhat_1u_C1R_L, zyliMorphBlackhat_8u_C1R_L},
               {"gradient", zyliMorphGradient_1u_C1R_L, zyliMorphGradient_8u_C1R_L}};
    // Covers a full mask, an even-width ring whose middle is clear, and an irregular one.
    const Mask ks[] = {full(3, 3), rows({"0110", "1001", "0110"}, "ring 4x3"), randomMask(5, 4, 60, 3)};
    const RoiSizeL roi{23, 12};
    const int W = int(roi.width), H = int(roi.height);
    for (const Mask& k : ks) {
        int64_t ss = 0, b1 = 0, b8 = 0;
        ASSERT_EQ(zyliMorphGetSpecSize_L(roi, {k.w, k.h}, 0, 1, &ss), StatusOk);
        // The work buffers are sized separately for the bit and byte calls, while one spec, built
        // with 0, serves both.
        ASSERT_EQ(zyliMorphGetBufferSize_L(roi, {k.w, k.h}, 0, 1, &b1), StatusOk);
        ASSERT_EQ(zyliMorphGetBufferSize_L(roi, {k.w, k.h}, 1, 1, &b8), StatusOk);
        std::vector<uint8_t> spec(static_cast<size_t>(ss)), buf1(static_cast<size_t>(b1)), buf8(static_cast<size_t>(b8));
        auto* p = reinterpret_cast<MorphSpec_L*>(spec.data());
        ASSERT_EQ(zyliMorphInit_L(roi, k.m.data(), {k.w, k.h}, 0, 1, p), StatusOk);
        auto src = binarySource(W, H, 11, 60);
        const uint8_t zero = 0, one = 1;
        // Kind 5 is left out: its byte value (255 for erosion) is not a pixel.
        const struct {
            int word;
            // Null except for kind 6, which reads it. Values 0 and 1 mean the same pixel in both
            // forms, so the results stay comparable.
            const uint8_t* v;
        } borders[] = {{1, nullptr}, {6, &zero}, {6, &one}, {0xF0, nullptr}, {0x51, nullptr}, {0x26, &one}};
        for (const auto& bd : borders)
            for (const auto& op : ops)
                for (int so : {0, 5}) {
                    // Gives destination bits 3 and 0 for so 0 and 5; the 23-pixel rows then end
                    // inside a byte in both cases.
                    const int dof = (so + 3) % 8;
                    std::vector<uint8_t> want(size_t(W) * H);
                    // Step W leaves no padding, which matches the layout unpack returns, so the
                    // two vectors compare directly.
                    ASSERT_EQ(op.bytes(src.region(), src.step, want.data(), W, roi, bd.word, bd.v, p, buf8.data()),
                              StatusOk);
                    const Bits b = pack(src, so);
                    Dst d = randomDst(W, H, dof);
                    const Dst before = d;
                    ASSERT_EQ(op.bits(b.region(), b.step, b.offset(), d.data.data(), d.step, dof, roi, bd.word, bd.v,
                                      p, buf1.data()),
                              StatusOk)
                        << op.name;
                    bool kept = false;
                    ASSERT_EQ(unpack(d, before, W, H, &kept), want)
                        << op.name << " " << k.name << " word " << bd.word << " offset " << so;
                    ASSERT_TRUE(kept) << op.name;
                }
    }
    // The composite steps count a byte per pixel; the mirror is refused by
    // the passes of bit images.
    int64_t ss = 0, bs = 0;
    ASSERT_EQ(zyliMorphGetSpecSize_L({16, 4}, {3, 3}, 0, 1, &ss), StatusOk);
    ASSERT_EQ(zyliMorphGetBufferSize_L({16, 4}, {3, 3}, 0, 1, &bs), StatusOk);
    std::vector<uint8_t> spec(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs)), s(128), d(128);
    const Mask k = full(3, 3);
    auto* p = reinterpret_cast<MorphSpec_L*>(spec.data());
    ASSERT_EQ(zyliMorphInit_L({16, 4}, k.m.data(), {3, 3}, 0, 1, p), StatusOk);
    // Two bytes would hold the 16 packed bits, yet the step is refused. The close call below uses
    // 16, so that its border fault is the one reported.
    EXPECT_EQ(zyliMorphOpen_1u_C1R_L(s.data(), 2, 0, d.data(), 2, 0, {16, 4}, 1, nullptr, p, buf.data()),
              StatusBadStep);
    EXPECT_EQ(zyliMorphClose_1u_C1R_L(s.data(), 16, 0, d.data(), 16, 0, {16, 4}, 3, nullptr, p, buf.data()),
              StatusBadBorderType);
    // Step 2 and kind 3 come together here, and the border status is the one expected.
    EXPECT_EQ(zyliMorphGradient_1u_C1R_L(s.data(), 2, 0, d.data(), 2, 0, {16, 4}, 3, nullptr, p, buf.data()),
              StatusBadBorderType);
}

} // namespace
