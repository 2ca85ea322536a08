// Dilation, erosion and the composite operations with 64-bit sizes, against
// the plain reference of the border morphology tests.
#include "zylvision.h"

#include "morph_kit.h"
#include "vision/morph/morph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <limits>
#include <vector>

using namespace morphkit;

namespace {

// Dilation and erosion share this signature for every element type and channel count, so
// runFamilyL can call either through one pointer. Steps are in bytes, and the border value comes
// as a pointer, which also lets a form with several channels take one value per channel.
template <class T>
using FnL = StatusCode (*)(const T*, int64_t, T*, int64_t, RoiSizeL, BorderKind, const T*, const MorphBasicSpec_L*,
                           uint8_t*);

// One row of the test table: the two entry points together with the channel count and data type
// code that prepareL needs to size the work buffer for them.
template <class T>
struct FamilyL {
    const char* name;
    int ch;
    int32_t type;
    FnL<T> dilate, erode;
};

// Owns the memory of one prepared object and its work buffer. The object stores absolute pointers
// into its own memory, so it survives a move of the vector, which keeps the storage, but a copy
// would still point into the first one.
struct Basic {
    std::vector<uint8_t> spec, buf;
    // Off by one byte: the object is not aligned.
    MorphBasicSpec_L* p() { return reinterpret_cast<MorphBasicSpec_L*>(spec.data() + 1); }
};

// Returns one object that runFamilyL uses for both operations. The checks are EXPECT because the
// ASSERT macros need a function returning void; a failure here is reported and the test goes on.
Basic prepareL(RoiSizeL roi, const Mask& k, int32_t type, int32_t ch)
{
    int64_t ss = 0, bs = 0;
    const RoiSizeL m{k.w, k.h};
    // The size comes from the dilation query and the buffer size from the erosion query, and the
    // object is then initialised once. The sharing holds only while both families agree on layout
    // and size.
    EXPECT_EQ(zyliDilateGetSpecSize_L(roi, m, &ss), StatusOk);
    EXPECT_EQ(zyliErodeGetBufferSize_L(roi, m, type, ch, &bs), StatusOk);
    // The extra byte makes room for the shifted start that p() returns.
    Basic b{std::vector<uint8_t>(size_t(ss) + 1), std::vector<uint8_t>(size_t(bs))};
    EXPECT_EQ(zyliDilateInit_L(roi, k.m.data(), m, b.p()), StatusOk);
    return b;
}

// Every mask over region sizes that take the band scheme and the
// whole-bordered path, with every border word family.
template <class T>
void runFamilyL(const FamilyL<T>& f)
{
    const T value[4] = {T(7), T(100), T(3), T(50)};
    const RoiSizeL sizes[] = {{13, 11}, {3, 2}, {1, 1}, {20, 1}};
    // Bits 8-11 add in-memory sides: 0x301 behaves as 0x31.
    const int words[] = {1, 3, 6, 5, 0xF0, 0x51, 0xA3, 0x301, 0xF00};
    // Each pair of mask and region gets its own image, and the same one on every run, so a failure
    // can be repeated.
    unsigned seed = 1;
    for (const Mask& k : masks())
        for (const RoiSizeL roi : sizes) {
            // The object and buffer are made once and serve all 18 calls of this pair, nine words
            // times two operations. A call that depended on what an earlier one left in the buffer
            // would show up as a mismatch.
            Basic b = prepareL(roi, k, f.type, f.ch);
            auto src = makeSource<T>(int(roi.width), int(roi.height), f.ch, seed++);
            for (int word : words)
                for (bool dilate : {true, false}) {
                    // Brings bits 8-11 down onto bits 4-7, so that the reference needs one set of
                    // side bits only. 0xF00 gives 0x00 | 0xF0 = 0xF0, and 0xA3 stays as it is.
                    const int folded = (word & 0xFF) | ((word >> 4) & 0xF0);
                    // The neutral value depends on the operation, so it is worked out again for
                    // dilation and for erosion.
                    T nv[4];
                    for (auto& v : nv)
                        v = neutral<T>(dilate);
                    // Kind 5 is modelled as the constant border, kind 6, filled with the neutral
                    // value in place of the caller's. Side bits are carried over: only the low
                    // four bits change.
                    const int refWord = (folded & 0xF) == 5 ? (folded & 0xF0) | 6 : folded;
                    const auto want = reference(src, k, dilate, refWord, (folded & 0xF) == 5 ? nv : value);
                    // Three elements more than the result needs, all preset to 1, to catch writes
                    // past the end.
                    std::vector<T> got(want.size() + 3, T(1));
                    // Rows are packed without padding, which is what allows the flat comparison
                    // with the reference below.
                    const int64_t dstep = int64_t(roi.width) * f.ch * int64_t(sizeof(T));
                    const auto fn = dilate ? f.dilate : f.erode;
                    // A failed ASSERT leaves runFamilyL only. The remaining words and masks of
                    // this family are skipped, while the next family in the test still runs.
                    ASSERT_EQ(fn(src.region(), src.step, got.data(), dstep, roi, word, value, b.p(), b.buf.data()),
                              StatusOk);
                    ASSERT_TRUE(std::equal(want.begin(), want.end(), got.begin()))
                        << f.name << " " << k.name << " " << roi.width << "x" << roi.height << " word " << word
                        << (dilate ? " dilate" : " erode");
                    // The last of the three spare elements must still hold its preset value.
                    EXPECT_EQ(got.back(), T(1));
                }
        }
}

TEST(MorphL, DilateErodeEqualReference)
{
    // The third field must match the template type, since the compiler cannot check it: 1 goes
    // with uint8_t, 5 with uint16_t, 7 with int16_t and 13 with float.
    runFamilyL<uint8_t>({"8u C1", 1, 1, zyliDilate_8u_C1R_L, zyliErode_8u_C1R_L});
    runFamilyL<uint8_t>({"8u C3", 3, 1, zyliDilate_8u_C3R_L, zyliErode_8u_C3R_L});
    runFamilyL<uint8_t>({"8u C4", 4, 1, zyliDilate_8u_C4R_L, zyliErode_8u_C4R_L});
    runFamilyL<uint16_t>({"16u", 1, 5, zyliDilate_16u_C1R_L, zyliErode_16u_C1R_L});
    runFamilyL<int16_t>({"16s", 1, 7, zyliDilate_16s_C1R_L, zyliErode_16s_C1R_L});
    runFamilyL<float>({"32f C1", 1, 13, zyliDilate_32f_C1R_L, zyliErode_32f_C1R_L});
    runFamilyL<float>({"32f C3", 3, 13, zyliDilate_32f_C3R_L, zyliErode_32f_C3R_L});
    runFamilyL<float>({"32f C4", 4, 13, zyliDilate_32f_C4R_L, zyliErode_32f_C4R_L});
}

// Several calls here break more than one condition at once, and the status that comes back shows
// which check runs first. Reordering the checks in the driver therefore changes the expected
// codes.
TEST(MorphL, DriverChecksInOrder)
{
    const RoiSizeL roi{8, 6};
    Basic b = prepareL(roi, full(3, 3), 13, 4);
    std::vector<float> s(8 * 6 * 4, 1.0f), d(8 * 6 * 4, 9.0f);
    // 8 pixels of 4 floats, 128 bytes, which is exactly one packed row.
    const int64_t st = 8 * 16;
    // Kind 6 without a value: before the sizes in the multi-channel forms,
    // after them in the one-channel forms.
    EXPECT_EQ(zyliDilate_32f_C4R_L(s.data(), st, d.data(), st, {0, 6}, 6, nullptr, b.p(), b.buf.data()),
              StatusNullPointer);
    EXPECT_EQ(zyliDilate_32f_C1R_L(s.data(), st, d.data(), st, {0, 6}, 6, nullptr, b.p(), b.buf.data()),
              StatusBadSize);
    // 124 bytes is one float short of a row.
    EXPECT_EQ(zyliErode_32f_C4R_L(s.data(), st - 4, d.data(), st, roi, 1, nullptr, b.p(), b.buf.data()),
              StatusBadStep);
    // 130 bytes is long enough for a row but not a multiple of the 4 bytes of a float, so the
    // length check passes and the alignment check answers.
    EXPECT_EQ(zyliErode_32f_C4R_L(s.data(), st + 2, d.data(), st + 2, roi, 1, nullptr, b.p(), b.buf.data()),
              StatusStepNotMultiple);
    // A bare 0 is refused here, while 0xF0 and 0xF00, with all four side bits set, pass in
    // runFamilyL. In 0x12 the unsupported kind 2 is combined with a side bit.
    for (int word : {0, 2, 4, 7, 0x12})
        EXPECT_EQ(zyliErode_32f_C4R_L(s.data(), st, d.data(), st, roi, word, nullptr, b.p(), b.buf.data()),
                  StatusBadBorderType)
            << word;
    // In place is refused in every member: the interior is read from the
    // source while the destination is written.
    EXPECT_EQ(zyliDilate_32f_C4R_L(d.data(), st, d.data(), st, roi, 1, nullptr, b.p(), b.buf.data()),
              StatusInplaceNotSupported);
    // None of the refused calls above may have written to the destination, the one with equal
    // pointers included. Keep this loop after them.
    for (float v : d)
        ASSERT_EQ(v, 9.0f);

    // The largest sides and steps are refused before anything is read.
    std::vector<uint8_t> one(16);
    // The buffers below have only 16 bytes, so a call that got as far as the pixels would run out
    // of them at once.
    const RoiSizeL wide{0x7FFFFFFF, 1};
    const int64_t huge = 0x7FFFFFFF;
    const uint8_t* s8 = one.data();
    // Different from the source pointer, so the refusal of in-place calls cannot be the answer to
    // the calls below.
    uint8_t* d8 = one.data() + 8;
    // One channel makes a row of 2147483647 bytes, which still fits a signed 32-bit number and
    // ends as a bad size. Three channels make 6442450941 bytes, which does not fit and is reported
    // as overflow.
    EXPECT_EQ(zyliDilate_8u_C1R_L(s8, huge, d8, huge, wide, 1, nullptr, b.p(), b.buf.data()), StatusBadSize);
    EXPECT_EQ(zyliDilate_8u_C3R_L(s8, 3 * huge, d8, 3 * huge, wide, 1, nullptr, b.p(), b.buf.data()),
              StatusSizeOverflow);
    // The same step with a small region: 2147483647 is within 32 bits, yet it is refused as a
    // step.
    EXPECT_EQ(zyliDilate_8u_C1R_L(s8, huge, d8, huge, {4, 4}, 1, nullptr, b.p(), b.buf.data()), StatusBadStep);
    const auto* s16 = reinterpret_cast<const uint16_t*>(s8);
    auto* d16 = reinterpret_cast<uint16_t*>(d8);
    // 2147483648 is even, so it is a valid multiple for 16-bit elements, but it is one past the
    // 32-bit range. That turns the answer from a bad step into overflow.
    EXPECT_EQ(zyliErode_16u_C1R_L(s16, huge + 1, d16, huge + 1, {4, 4}, 1, nullptr, b.p(), b.buf.data()),
              StatusSizeOverflow);
    // Here the step is ordinary and the width alone is one past the range.
    EXPECT_EQ(zyliErode_16u_C1R_L(s16, 64, d16, 64, {0x80000000LL, 1}, 1, nullptr, b.p(), b.buf.data()),
              StatusSizeOverflow);
}

TEST(MorphL, SizesAndInit)
{
    // A value no successful query gives, so the check after the first group of queries can tell
    // that a refused query leaves its output alone.
    int64_t s = -1;
    // 0x80000000 is the smallest side that no longer fits a signed 32-bit number.
    EXPECT_EQ(zyliDilateGetSpecSize_L({0x80000000LL, 4}, {3, 3}, &s), StatusSizeOverflow);
    EXPECT_EQ(zyliDilateGetSpecSize_L({4, 4}, {3, 0}, &s), StatusBadSize);
    // A mask side whose low 32 bits are not a positive int32.
    EXPECT_EQ(zyliDilateGetSpecSize_L({4, 4}, {0x100000000LL, 1}, &s), StatusBadSize);
    EXPECT_EQ(zyliErodeGetBufferSize_L({4, 4}, {3, 3}, 2, 1, &s), StatusBadDataType);
    // Type 1 exists with 1, 3 and 4 channels; two channels are a different error from an unknown
    // type.
    EXPECT_EQ(zyliErodeGetBufferSize_L({4, 4}, {3, 3}, 1, 2, &s), StatusUnsupportedParam);
    EXPECT_EQ(s, -1);
    // Very tall masks: the sizes do not wrap.
    EXPECT_EQ(zyliDilateGetSpecSize_L({0x7FFFFFFF, 4}, {1, 0x7FFFFFFF}, &s), StatusSizeOverflow);
    EXPECT_EQ(zyliMorphGetSpecSize_L({0x7FFFFFFF, 4}, {3, 3}, 1, 1, &s), StatusSizeOverflow);

    std::vector<uint8_t> mem(4096);
    // Two rows of four: 1 0 1 1 and 0 1 1 0. The checks of the padded grid and of the bit record
    // below are both worked out from these.
    const uint8_t m[8] = {1, 0, 1, 1, 0, 1, 1, 0};
    // The width of zero decides before the height that is out of range: the answer is a bad size
    // and not overflow.
    EXPECT_EQ(zyliDilateInit_L({0, 0x80000000LL}, m, {4, 2}, reinterpret_cast<MorphBasicSpec_L*>(mem.data())),
              StatusBadSize);
    EXPECT_EQ(zyliDilateInit_L({5, 5}, nullptr, {4, 2}, reinterpret_cast<MorphBasicSpec_L*>(mem.data())),
              StatusNullPointer);
    // An even mask: the grid is padded first, the bit record keeps the mask.
    EXPECT_EQ(zyliErodeGetSpecSize_L({9, 9}, {4, 2}, &s), StatusOk);
    // Must hold before the next line, because initialisation writes up to s bytes from offset 3.
    ASSERT_LE(s + 3, int64_t(mem.size()));
    ASSERT_EQ(zyliErodeInit_L({9, 9}, m, {4, 2}, reinterpret_cast<MorphBasicSpec_L*>(mem.data() + 3)), StatusOk);
    // The object starts at an odd address, so its records are read through ownMorphLoad and not by
    // dereferencing a pointer to them.
    const auto head = ownMorphLoad<MorphBasicSpec_L>(mem.data() + 3);
    const auto mi = ownMorphLoad<MorphMaskInfo>(head.maskInfo);
    const auto bi = ownMorphLoad<MorphBitInfo>(head.bitInfo);
    // The header takes 16 bytes and the mask record follows directly. The stored pointer is
    // absolute, so an initialised object cannot be moved to other memory byte by byte.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(head.maskInfo), mem.data() + 3 + 16);
    // Both even sides grow by one, 4x2 to 5x3, which gives the grid a true centre at column 2, row
    // 1.
    EXPECT_EQ(mi.maskWidth, 5);
    EXPECT_EQ(mi.maskHeight, 3);
    EXPECT_EQ(mi.anchorX, 2);
    EXPECT_EQ(mi.anchorY, 1);
    EXPECT_TRUE(mi.shapeFlags & 0x8);
    // The padding is an added first row and first column of zeros, and set elements become 0xFF.
    // The first mask row 1 0 1 1 is thus the second grid row: 0, FF, 0, FF, FF.
    const uint8_t grid[15] = {0, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0};
    EXPECT_EQ(std::memcmp(mi.grid, grid, 15), 0);
    // Reach of the unpadded mask around its anchor. Grid column 2, row 1 is mask column 1, row 0,
    // which leaves 4 - 1 - 1 = 2 columns to the right and 2 - 0 - 1 = 1 row below.
    EXPECT_EQ(bi.borderLeft, 1);
    EXPECT_EQ(bi.borderTop, 0);
    EXPECT_EQ(bi.borderRight, 2);
    EXPECT_EQ(bi.borderBottom, 1);
    EXPECT_EQ(bi.bitMode, 0);
    // Element 1 of the mask is zero, so its byte is clear in one table and fully set in the other.
    EXPECT_EQ(bi.maskOnes[1], 0);
    EXPECT_EQ(bi.maskZeroes[1], 0xFF);
    // The record keeps the eight bytes as they were given, neither padded nor widened to 0xFF.
    EXPECT_EQ(std::memcmp(bi.maskData, m, 8), 0);
    // The eight bytes of this table must end inside the size the query reported, counted from the
    // shifted start.
    EXPECT_LE(reinterpret_cast<uint8_t*>(bi.maskOnes) + 8, mem.data() + 3 + s);
    const uint8_t zeros[4] = {};
    // A mask without any set element is accepted, and it is marked by its own mode, where the
    // mixed mask above had mode 0.
    ASSERT_EQ(zyliErodeInit_L({9, 9}, zeros, {2, 2}, reinterpret_cast<MorphBasicSpec_L*>(mem.data())), StatusOk);
    EXPECT_EQ(ownMorphLoad<MorphBitInfo>(ownMorphLoad<MorphBasicSpec_L>(mem.data()).bitInfo).bitMode, 3);
}

TEST(MorphL, CompositeObjectAndModes)
{
    // The set elements all differ, so the check of the reflected part proves their order and that
    // their values are kept.
    const uint8_t m[6] = {1, 2, 0, 0, 3, 4};
    int64_t s = 0;
    ASSERT_EQ(zyliMorphGetSpecSize_L({10, 8}, {3, 2}, 1, 1, &s), StatusOk);
    // Holds exactly the reported size plus the one byte of shift, which lets the end of the vector
    // serve as the limit for the last table.
    std::vector<uint8_t> mem(size_t(s) + 1);
    auto* p = reinterpret_cast<MorphSpec_L*>(mem.data() + 1);
    EXPECT_EQ(zyliMorphInit_L({10, 8}, m, {3, 2}, 3, 1, p), StatusBadDataType);
    ASSERT_EQ(zyliMorphInit_L({10, 8}, m, {3, 2}, 1, 1, p), StatusOk);
    auto h = ownMorphLoad<MorphSpec_L>(p);
    // A fresh object starts with the settings of mode 0: the second pass takes the turned mask,
    // and negative differences are clamped.
    EXPECT_EQ(h.secondPart, h.reflectedPart);
    EXPECT_EQ(h.noClamp, 0);
    // The reflected part holds the mask turned through its centre.
    const auto rb = ownMorphLoad<MorphBitInfo>(ownMorphLoad<MorphBasicSpec_L>(h.reflectedPart).bitInfo);
    const uint8_t r[6] = {4, 3, 0, 0, 2, 1};
    EXPECT_EQ(std::memcmp(rb.maskData, r, 6), 0);
    EXPECT_LE(rb.maskOnes + 6, mem.data() + mem.size());

    // Refused modes come first; the object must still work with the accepted ones that follow.
    EXPECT_EQ(zyliMorphSetMode_L(2, p), StatusBadMode);
    EXPECT_EQ(zyliMorphSetMode_L(6, p), StatusBadMode);
    // Mode 5 changes both settings together: the second pass goes back to the mask of the first,
    // and clamping is off.
    EXPECT_EQ(zyliMorphSetMode_L(5, p), StatusOk);
    // h is a snapshot, so it has to be loaded again after each change of mode.
    h = ownMorphLoad<MorphSpec_L>(p);
    EXPECT_EQ(h.secondPart, h.firstPart);
    EXPECT_EQ(h.noClamp, 1);
    EXPECT_EQ(zyliMorphSetMode_L(0, p), StatusOk);
    h = ownMorphLoad<MorphSpec_L>(p);
    EXPECT_EQ(h.secondPart, h.reflectedPart);
    EXPECT_EQ(h.noClamp, 0);
    EXPECT_EQ(zyliMorphSetMode_L(1, nullptr), StatusNullPointer);
}

// Same shape as FnL but with the composite object, so the compiler keeps the two kinds of prepared
// object apart.
template <class T>
using CompFn = StatusCode (*)(const T*, int64_t, T*, int64_t, RoiSizeL, BorderKind, const T*, const MorphSpec_L*,
                              uint8_t*);

// The five pointers have one type. Swapping two of them in a table row still compiles and appears
// only as wrong results.
template <class T>
struct CompFamily {
    const char* name;
    int ch;
    int32_t type;
    CompFn<T> open, close, tophat, blackhat, gradient;
};

// Counterpart of Basic for the composite operations, with the same start one byte into the vector.
struct Composite {
    std::vector<uint8_t> spec, buf;
    MorphSpec_L* p() { return reinterpret_cast<MorphSpec_L*>(spec.data() + 1); }
};

// Here the data type and channel count enter the object size and the initialisation as well, not
// only the buffer size. One object serves all five operations.
Composite prepareComposite(RoiSizeL roi, const Mask& k, int32_t type, int32_t ch)
{
    int64_t ss = 0, bs = 0;
    const RoiSizeL m{k.w, k.h};
    EXPECT_EQ(zyliMorphGetSpecSize_L(roi, m, type, ch, &ss), StatusOk);
    EXPECT_EQ(zyliMorphGetBufferSize_L(roi, m, type, ch, &bs), StatusOk);
    Composite c{std::vector<uint8_t>(size_t(ss) + 1), std::vector<uint8_t>(size_t(bs))};
    EXPECT_EQ(zyliMorphInit_L(roi, k.m.data(), m, type, ch, c.p()), StatusOk);
    return c;
}

// Reversing the row-major array turns the mask by 180 degrees: element (x, y) lands on (w-1-x,
// h-1-y), while both sides keep their length.
Mask reflect(const Mask& k)
{
    Mask r = k;
    std::reverse(r.m.begin(), r.m.end());
    return r;
}

// One pass of the reference over an image without margins in memory.
template <class T>
std::vector<T> pass(const std::vector<T>& img, int W, int H, int ch, const Mask& k, bool dilate, int kind,
                    const T* value)
{
    Source<T> s = makeSource<T>(W, H, ch, 99);
    // Copied row by row because the rows of the source are wider than those of img by the margin
    // on both sides.
    for (int y = 0; y < H; ++y)
        std::copy_n(img.begin() + ptrdiff_t(y) * W * ch, W * ch, s.region() + ptrdiff_t(y) * (W + 2 * kMargin) * ch);
    // For kind 5 each pass gets the neutral value of its own operation, so the two passes of an
    // opening use different values.
    T nv[4];
    for (auto& v : nv)
        v = neutral<T>(dilate);
    return reference(s, k, dilate, kind == 5 ? 6 : kind, kind == 5 ? nv : value);
}

// Expected value of a difference. With clamp, -5 becomes 0 for every type; without it, int16_t
// keeps -5, and a difference of 40000 is cut to 32767.
template <class T>
T sat(double v, bool clamp)
{
    if constexpr (std::is_same_v<T, float>)
        return T(clamp && v < 0 ? 0 : v);
    // Cutting to the range before the conversion matters, because converting a double outside the
    // range of an integer type is undefined.
    double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    if (clamp)
        lo = std::max(lo, 0.0);
    return T(std::min(hi, std::max(lo, v)));
}

// Opening and closing are two reference passes, the second with the mask
// turned through its centre; the hats and the gradient differences of them.
template <class T>
void runComposite(const CompFamily<T>& f)
{
    const T value[4] = {T(9), T(20), T(3), T(40)};
    // The region also limits the masks below: the inner region needs 17 - 4 * (w / 2 + 1) and 14 -
    // 4 * (h / 2 + 1) to be positive, so a mask can be at most 7 wide and 5 high.
    const RoiSizeL roi{17, 14};
    // The full, corner and ring masks read the same after reflect, so only the random mask can
    // expose a second pass that forgets to turn it.
    const Mask ks[] = {full(3, 3), rows({"101", "000", "101"}, "corners"), randomMask(5, 4, 60, 7),
                       rows({"0110", "1001", "0110"}, "ring 4x3")};
    // Only these types can hold a negative difference. For the unsigned ones the clamp flag makes
    // no difference.
    const bool clamps = std::is_same_v<T, int16_t> || std::is_same_v<T, float>;
    const int W = int(roi.width), H = int(roi.height), ch = f.ch;
    for (const Mask& k : ks) {
        Composite c = prepareComposite(roi, k, f.type, ch);
        const Mask rk = reflect(k);
        auto src = makeSource<T>(W, H, ch, 3);
        std::vector<T> plain(size_t(W) * H * ch);
        // Packs the region into rows without margins, the form that pass and the differences below
        // work on.
        for (int y = 0; y < H; ++y)
            std::copy_n(src.region() + ptrdiff_t(y) * (W + 2 * kMargin) * ch, W * ch, plain.begin() + ptrdiff_t(y) * W * ch);
        for (int kind : {1, 3, 5, 6}) {
            const auto er = pass(plain, W, H, ch, k, false, kind, value);
            const auto di = pass(plain, W, H, ch, k, true, kind, value);
            const auto open = pass(er, W, H, ch, rk, true, kind, value);
            const auto close = pass(di, W, H, ch, rk, false, kind, value);
            // The gradient subtracts an erosion with the turned mask, not the erosion that the
            // opening starts from.
            const auto erR = pass(plain, W, H, ch, rk, false, kind, value);
            // The two modes differ in clamping only, so the passes above are computed once and
            // just the differences are repeated.
            for (int mode : {0, 4}) {
                ASSERT_EQ(zyliMorphSetMode_L(mode, c.p()), StatusOk);
                const bool clamp = mode == 0;
                std::vector<T> top(plain.size()), black(plain.size()), grad(plain.size());
                for (size_t i = 0; i < plain.size(); ++i) {
                    top[i] = sat<T>(double(plain[i]) - double(open[i]), clamp || !clamps);
                    black[i] = sat<T>(double(close[i]) - double(plain[i]), clamp || !clamps);
                    // The mode has no effect here: signed and float gradients keep negative values
                    // in both modes. They can occur when the turned mask covers other pixels than
                    // the mask itself.
                    grad[i] = sat<T>(double(di[i]) - double(erR[i]), !clamps);
                }
                const struct {
                    CompFn<T> fn;
                    const std::vector<T>& want;
                    const char* what;
                } ops[] = {{f.open, open, "open"}, {f.close, close, "close"}, {f.tophat, top, "tophat"},
                           {f.blackhat, black, "blackhat"}, {f.gradient, grad, "gradient"}};
                for (const auto& op : ops) {
                    std::vector<T> got(plain.size(), T(1));
                    const int64_t ds = int64_t(W) * ch * int64_t(sizeof(T));
                    ASSERT_EQ(op.fn(src.region(), src.step, got.data(), ds, roi, kind, value, c.p(), c.buf.data()),
                              StatusOk);
                    ASSERT_EQ(got, op.want) << f.name << " " << op.what << " " << k.name << " kind " << kind
                                            << " mode " << mode;
                }
            }
        }
        // The loop above leaves mode 4 in the object, so clamping is switched on again for the
        // comparison below.
        ASSERT_EQ(zyliMorphSetMode_L(0, c.p()), StatusOk);
        // All sides in memory: the same as the replicated result of a larger
        // region, away from its edges by the reach of both passes.
        const RoiSizeL inner{W - 4 * (k.w / 2 + 1), H - 4 * (k.h / 2 + 1)};
        // Twice one more than half the mask side. For a 3x3 mask this is 4 pixels, which leaves an
        // inner region of 9x6.
        const int ox = 2 * (k.w / 2 + 1), oy = 2 * (k.h / 2 + 1);
        std::vector<T> whole(plain.size()), part(size_t(inner.width) * inner.height * ch);
        const int64_t ws = int64_t(W) * ch * int64_t(sizeof(T)), ps = int64_t(inner.width) * ch * int64_t(sizeof(T));
        for (CompFn<T> fn : {f.open, f.close, f.tophat, f.gradient}) {
            ASSERT_EQ(fn(src.region(), src.step, whole.data(), ws, roi, 1, value, c.p(), c.buf.data()), StatusOk);
            // Steps inside the full image, whose rows are W + 2 * kMargin pixels long, so the
            // neighbours of the inner region are real pixels.
            const T* s0 = src.region() + (ptrdiff_t(oy) * (W + 2 * kMargin) + ox) * ch;
            // All four sides are in memory in each word, so the kind in the low bits must not
            // affect the pixels.
            for (int word : {0xF0, 0xF1, 0x2F2}) {
                // The gradient hands the low byte to its passes, which refuse
                // kind 2; opening and closing replace it by kind 5.
                if (fn == f.gradient && word == 0x2F2) {
                    EXPECT_EQ(fn(s0, src.step, part.data(), ps, inner, word, value, c.p(), c.buf.data()),
                              StatusBadBorderType);
                    continue;
                }
                ASSERT_EQ(fn(s0, src.step, part.data(), ps, inner, word, value, c.p(), c.buf.data()), StatusOk);
                for (int y = 0; y < inner.height; ++y)
                    for (int x = 0; x < inner.width * ch; ++x)
                        ASSERT_EQ(part[size_t(y * inner.width * ch + x)], whole[size_t((y + oy) * W * ch + ox * ch + x)])
                            << f.name << " " << k.name << " word " << word;
            }
        }
    }
}

TEST(MorphL, CompositesEqualReference)
{
    // Every form runs with the same region, masks and kinds; the type code and channel count have
    // to fit the functions in the row.
    runComposite<uint8_t>({"8u C1", 1, 1, zyliMorphOpen_8u_C1R_L, zyliMorphClose_8u_C1R_L, zyliMorphTophat_8u_C1R_L,
                           zyliMorphBlackhat_8u_C1R_L, zyliMorphGradient_8u_C1R_L});
    runComposite<uint8_t>({"8u C3", 3, 1, zyliMorphOpen_8u_C3R_L, zyliMorphClose_8u_C3R_L, zyliMorphTophat_8u_C3R_L,
                           zyliMorphBlackhat_8u_C3R_L, zyliMorphGradient_8u_C3R_L});
    runComposite<uint8_t>({"8u C4", 4, 1, zyliMorphOpen_8u_C4R_L, zyliMorphClose_8u_C4R_L, zyliMorphTophat_8u_C4R_L,
                           zyliMorphBlackhat_8u_C4R_L, zyliMorphGradient_8u_C4R_L});
    runComposite<uint16_t>({"16u", 1, 5, zyliMorphOpen_16u_C1R_L, zyliMorphClose_16u_C1R_L,
                            zyliMorphTophat_16u_C1R_L, zyliMorphBlackhat_16u_C1R_L, zyliMorphGradient_16u_C1R_L});
    runComposite<int16_t>({"16s", 1, 7, zyliMorphOpen_16s_C1R_L, zyliMorphClose_16s_C1R_L,
                           zyliMorphTophat_16s_C1R_L, zyliMorphBlackhat_16s_C1R_L, zyliMorphGradient_16s_C1R_L});
    runComposite<float>({"32f C1", 1, 13, zyliMorphOpen_32f_C1R_L, zyliMorphClose_32f_C1R_L,
                         zyliMorphTophat_32f_C1R_L, zyliMorphBlackhat_32f_C1R_L, zyliMorphGradient_32f_C1R_L});
    runComposite<float>({"32f C3", 3, 13, zyliMorphOpen_32f_C3R_L, zyliMorphClose_32f_C3R_L,
                         zyliMorphTophat_32f_C3R_L, zyliMorphBlackhat_32f_C3R_L, zyliMorphGradient_32f_C3R_L});
    runComposite<float>({"32f C4", 4, 13, zyliMorphOpen_32f_C4R_L, zyliMorphClose_32f_C4R_L,
                         zyliMorphTophat_32f_C4R_L, zyliMorphBlackhat_32f_C4R_L, zyliMorphGradient_32f_C4R_L});
}

TEST(MorphL, CompositeChecks)
{
    const RoiSizeL roi{6, 5};
    const Mask k = full(3, 3);
    Composite c = prepareComposite(roi, k, 13, 3);
    std::vector<float> s(6 * 5 * 3, 2.0f), d(6 * 5 * 3, 5.0f);
    // 6 pixels of 3 floats, 72 bytes.
    const int64_t st = 6 * 12;
    const float* sp = s.data();
    float* dp = d.data();
    uint8_t* b = c.buf.data();
    // Sides beyond the range come first in the hats and the gradient, even
    // before the pointers.
    EXPECT_EQ(zyliMorphTophat_32f_C3R_L(nullptr, st, dp, st, {0x7FFFFFFF, 5}, 1, nullptr, c.p(), b),
              StatusSizeOverflow);
    EXPECT_EQ(zyliMorphGradient_32f_C3R_L(nullptr, st, dp, st, {6, 0x7FFFFFFF}, 1, nullptr, c.p(), b),
              StatusSizeOverflow);
    // Three channels, so the missing border value of kind 6 is found before the zero width, as
    // with dilation.
    EXPECT_EQ(zyliMorphOpen_32f_C3R_L(sp, st, dp, st, {0, 5}, 6, nullptr, c.p(), b), StatusNullPointer);
    EXPECT_EQ(zyliMorphOpen_32f_C3R_L(sp, st, dp, st, {0x80000000LL, 5}, 1, nullptr, c.p(), b), StatusSizeOverflow);
    EXPECT_EQ(zyliMorphOpen_32f_C3R_L(sp, st, dp, st, roi, 0x12, nullptr, c.p(), b), StatusBadBorderType);
    // The bit lies above the two groups of side bits, and unknown bits are refused, not ignored.
    EXPECT_EQ(zyliMorphOpen_32f_C3R_L(sp, st, dp, st, roi, 0x1000, nullptr, c.p(), b), StatusBadBorderType);
    // The gradient of the multi-channel float forms checks the word before
    // the sizes, and asks only for a one-channel row before its passes.
    EXPECT_EQ(zyliMorphGradient_32f_C3R_L(sp, st, dp, st, {0, 5}, 0x12, nullptr, c.p(), b), StatusBadBorderType);
    EXPECT_EQ(zyliMorphGradient_32f_C1R_L(sp, st, dp, st, {0, 5}, 6, nullptr, c.p(), b), StatusBadSize);
    // 48 bytes are shorter than the row of 72, which one of the passes reports.
    EXPECT_EQ(zyliMorphGradient_32f_C3R_L(sp, 6 * 8, dp, st, roi, 1, nullptr, c.p(), b), StatusBadStep);
    // The first pass of a hat or gradient would overwrite its own input.
    EXPECT_EQ(zyliMorphTophat_32f_C3R_L(dp, st, dp, st, roi, 1, nullptr, c.p(), b), StatusInplaceNotSupported);
    EXPECT_EQ(zyliMorphGradient_32f_C3R_L(dp, st, dp, st, roi, 1, nullptr, c.p(), b), StatusInplaceNotSupported);
    for (float v : d)
        ASSERT_EQ(v, 5.0f);
    Composite c16 = prepareComposite(roi, k, 5, 1);
    std::vector<uint16_t> s16(64), d16(64);
    // A row takes 12 bytes, so 13 is long enough but odd, and 16-bit elements need an even step.
    EXPECT_EQ(zyliMorphClose_16u_C1R_L(s16.data(), 13, d16.data(), 12, roi, 1, nullptr, c16.p(), c16.buf.data()),
              StatusStepNotMultiple);
}

} // namespace
