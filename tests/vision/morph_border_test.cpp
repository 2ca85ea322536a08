// Flat dilation and erosion with border, against a plain reference: every
// output the extremum over the set mask elements of pixels that come from
// memory (the region, and the margins flagged as in memory) or from the
// border rule applied to that widened region.
#include "zylvision.h"

#include "common/image_kit.h"
#include "vision/morph/morph.h"
#include "common/fenced.h"
#include "morph_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace zyltest;
using namespace morphkit;

namespace {

template <class T>
using MorphFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, BorderKind, const T*, const MorphBorderSpec*,
                               uint8_t*);

// One calling shape for the one-channel members (value by value).
template <class T, StatusCode (*F)(const T*, int32_t, T*, int32_t, RoiSize, BorderKind, T, const MorphBorderSpec*,
                                   uint8_t*)>
StatusCode one(const T* s, int32_t ss, T* d, int32_t ds, RoiSize r, BorderKind b, const T* v,
               const MorphBorderSpec* p, uint8_t* buf)
{
    return F(s, ss, d, ds, r, b, v ? v[0] : T(0), p, buf);
}

using SizeFn = StatusCode (*)(RoiSize, RoiSize, int32_t*, int32_t*);
using InitFn = StatusCode (*)(RoiSize, const uint8_t*, RoiSize, MorphBorderSpec*, uint8_t*);

template <class T>
struct Family {
    const char* name;
    int ch;
    SizeFn size;
    InitFn init;
    MorphFn<T> dilate, erode;
};

// Object and buffer built for one region and mask.
struct Prepared {
    std::vector<uint8_t> spec, buf;
    MorphBorderSpec* p() { return reinterpret_cast<MorphBorderSpec*>(spec.data() + 1); }
};

template <class T>
Prepared prepare(const Family<T>& f, RoiSize roi, const Mask& k)
{
    int32_t ss = 0, bs = 0;
    EXPECT_EQ(f.size(roi, {k.w, k.h}, &ss, &bs), StatusOk);
    Prepared p;
    // The object at an odd address: it is built unaligned.
    p.spec.assign(size_t(ss) + 1, 0xCD);
    p.buf.assign(size_t(bs), 0xCD);
    EXPECT_EQ(f.init(roi, k.m.data(), {k.w, k.h}, p.p(), p.buf.data()), StatusOk);
    return p;
}

// One call against the reference; false (with failures added) when it
// differs.
template <class T>
bool matchesReference(const Family<T>& f, Source<T>& s, Prepared& p, const Mask& k, RoiSize roi, int word, bool dil)
{
    const T value[4] = {T(40), T(7), T(250), T(1)};
    GuardedImage<T> d(roi.width, roi.height, f.ch, 5 * int(sizeof(T)));
    const auto before = d.snapshot();
    const MorphFn<T> fn = dil ? f.dilate : f.erode;
    EXPECT_EQ(fn(s.region(), int32_t(s.step), d.ptr(), d.step(), roi, word, value, p.p(), p.buf.data()), StatusOk);
    // Kind 5 is the constant border of the neutral value.
    T nv[4];
    const T* vv = value;
    int w = word;
    if ((word & 0xF) == 5) {
        for (auto& e : nv)
            e = dil ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
        vv = nv;
        w = (word & 0xF0) | 6;
    }
    const auto want = reference(s, k, dil, w, vv);
    const std::string what = std::string(f.name) + (dil ? " dilate " : " erode ") + k.name + " " + sizeName(roi) +
                             " word " + std::to_string(word);
    int bad = 0;
    for (int y = 0; y < roi.height && bad < 3; ++y)
        for (int x = 0; x < roi.width && bad < 3; ++x)
            for (int c = 0; c < f.ch; ++c)
                if (d.at(x, y, c) != want[(size_t(y) * roi.width + x) * f.ch + c]) {
                    ADD_FAILURE() << what << " at (" << x << ", " << y << ") got " << +d.at(x, y, c) << " want "
                                  << +want[(size_t(y) * roi.width + x) * f.ch + c];
                    ++bad;
                }
    d.expectOnlyRegion(before, 0, what);
    return bad == 0;
}

template <class T>
void runFamily(const Family<T>& f)
{
    const std::vector<RoiSize> sizes = {{1, 1}, {3, 2}, {4, 4}, {17, 9}, {40, 23}, {70, 5}, {6, 30}};
    const std::vector<int> words = {1, 3, 5, 6, 0x31, 0x43, 0x86, 0x21, 0xF0, 0xF1, 0x53};
    unsigned seed = 11;
    for (const Mask& k : masks())
        for (RoiSize roi : sizes) {
            Source<T> s = makeSource<T>(roi.width, roi.height, f.ch, seed++);
            Prepared p = prepare(f, roi, k);
            for (int word : words)
                for (bool dil : {true, false})
                    if (!matchesReference(f, s, p, k, roi, word, dil))
                        return;
        }
}

const Family<uint8_t> k8u[] = {
    {"8u C1", 1, zyliMorphologyBorderGetSize_8u_C1R, zyliMorphologyBorderInit_8u_C1R,
     one<uint8_t, zyliDilateBorder_8u_C1R>, one<uint8_t, zyliErodeBorder_8u_C1R>},
    {"8u C3", 3, zyliMorphologyBorderGetSize_8u_C3R, zyliMorphologyBorderInit_8u_C3R, zyliDilateBorder_8u_C3R,
     zyliErodeBorder_8u_C3R},
    {"8u C4", 4, zyliMorphologyBorderGetSize_8u_C4R, zyliMorphologyBorderInit_8u_C4R, zyliDilateBorder_8u_C4R,
     zyliErodeBorder_8u_C4R},
};

const Family<float> k32f[] = {
    {"32f C1", 1, zyliMorphologyBorderGetSize_32f_C1R, zyliMorphologyBorderInit_32f_C1R,
     one<float, zyliDilateBorder_32f_C1R>, one<float, zyliErodeBorder_32f_C1R>},
    {"32f C3", 3, zyliMorphologyBorderGetSize_32f_C3R, zyliMorphologyBorderInit_32f_C3R, zyliDilateBorder_32f_C3R,
     zyliErodeBorder_32f_C3R},
    {"32f C4", 4, zyliMorphologyBorderGetSize_32f_C4R, zyliMorphologyBorderInit_32f_C4R, zyliDilateBorder_32f_C4R,
     zyliErodeBorder_32f_C4R},
};

const Family<uint16_t> k16u = {"16u C1", 1, zyliMorphologyBorderGetSize_16u_C1R, zyliMorphologyBorderInit_16u_C1R,
                                one<uint16_t, zyliDilateBorder_16u_C1R>, one<uint16_t, zyliErodeBorder_16u_C1R>};
const Family<int16_t> k16s = {"16s C1", 1, zyliMorphologyBorderGetSize_16s_C1R, zyliMorphologyBorderInit_16s_C1R,
                              one<int16_t, zyliDilateBorder_16s_C1R>, one<int16_t, zyliErodeBorder_16s_C1R>};

} // namespace

TEST(MorphBorder, SixteenBitEqualsReferenceOverMasksSizesAndBorders)
{
    runFamily(k16u);
    runFamily(k16s);
}

// Every member refuses one image as source and destination, but only once
// the size, step and border checks have passed.
TEST(MorphBorder, InPlaceIsRefused)
{
    const RoiSize roi{9, 7};
    Prepared p = prepare(k16s, roi, full(3, 3));
    GuardedImage<int16_t> im(9, 7, 1, 4);
    im.fillRandom();
    const auto before = im.snapshot();
    for (int word : {1, 0xF0, 5})
        EXPECT_EQ(zyliErodeBorder_16s_C1R(im.ptr(), im.step(), im.ptr(), im.step(), roi, word, 0, p.p(), p.buf.data()),
                  StatusInplaceNotSupported);
    EXPECT_EQ(zyliDilateBorder_16u_C1R(reinterpret_cast<uint16_t*>(im.ptr()), im.step(),
                                       reinterpret_cast<uint16_t*>(im.ptr()), im.step(), roi, 1, 0, p.p(),
                                       p.buf.data()),
              StatusInplaceNotSupported);
    EXPECT_EQ(zyliDilateBorder_16s_C1R(im.ptr(), im.step() + 1, im.ptr(), im.step(), roi, 1, 0, p.p(), p.buf.data()),
              StatusStepNotMultiple);
    EXPECT_EQ(zyliDilateBorder_16s_C1R(im.ptr(), im.step(), im.ptr(), im.step(), roi, 4, 0, p.p(), p.buf.data()),
              StatusBadBorderType);
    EXPECT_EQ(im.snapshot(), before);

    // The byte and float members: a 3x3 dilation in place would read rows
    // it had already written.
    Prepared p8 = prepare(k8u[0], roi, full(3, 3));
    GuardedImage<uint8_t> im8(9, 7, 1, 4);
    im8.fillRandom();
    const auto before8 = im8.snapshot();
    for (int word : {1, 0xF0, 6})
        EXPECT_EQ(zyliDilateBorder_8u_C1R(im8.ptr(), im8.step(), im8.ptr(), im8.step(), roi, word, 0, p8.p(),
                                          p8.buf.data()),
                  StatusInplaceNotSupported);
    EXPECT_EQ(im8.snapshot(), before8);
    Prepared pf = prepare(k32f[0], roi, full(3, 3));
    GuardedImage<float> imf(9, 7, 1, 4);
    imf.fillRandom();
    const auto beforef = imf.snapshot();
    EXPECT_EQ(zyliErodeBorder_32f_C1R(imf.ptr(), imf.step(), imf.ptr(), imf.step(), roi, 1, 0.0f, pf.p(),
                                      pf.buf.data()),
              StatusInplaceNotSupported);
    EXPECT_EQ(imf.snapshot(), beforef);
}

TEST(MorphBorder, EightBitEqualsReferenceOverMasksSizesAndBorders)
{
    for (const auto& f : k8u)
        runFamily(f);
}

// Byte rectangles of 3 and 5 columns and rows have their own one-pass
// kernel: every width to 70 (the vector groups, the shifted-load groups at
// the row's end and the scalar rest, for the whole region and the edge
// strips), short heights (one to four rows at a time and the rest after
// them), each border kind and side in memory, and sources of a few levels
// for ties and the extremes.
TEST(MorphBorder, EightBitSmallRectanglesEqualReferenceOverWidths)
{
    const std::vector<int> words = {1, 3, 5, 6, 0x13, 0x25, 0x46, 0x81, 0xF0};
    unsigned seed = 90;
    for (const Mask& k : {full(3, 3), full(5, 5), full(3, 5), full(5, 3)})
        for (const auto& f : k8u)
            for (int h : {1, 2, 3, 4, 5, 10})
                for (int w = 1; w <= 70; ++w) {
                    const RoiSize roi{w, h};
                    Source<uint8_t> s = makeSource<uint8_t>(w, h, f.ch, seed++);
                    if (seed % 2)
                        for (auto& v : s.data)
                            v = uint8_t(v % 4 < 2 ? v % 2 : 254 + v % 2);
                    Prepared p = prepare(f, roi, k);
                    for (int word : words)
                        for (bool dil : {true, false})
                            if (!matchesReference(f, s, p, k, roi, word, dil))
                                return;
                }
}

// One-column rectangles as tall as 19, 21, 35 and 37 rows go by the
// general passes, not the kernel of the 3 and 5 rectangles.
TEST(MorphBorder, EightBitOneColumnTallRectanglesEqualReference)
{
    unsigned seed = 700;
    for (const int h : {19, 21, 35, 37})
        for (const RoiSize roi : {RoiSize{40, 45}, RoiSize{9, 12}}) {
            const Mask k = full(1, h);
            Source<uint8_t> s = makeSource<uint8_t>(roi.width, roi.height, 1, seed++);
            Prepared p = prepare(k8u[0], roi, k);
            for (int word : {1, 3, 6})
                for (bool dil : {true, false})
                    if (!matchesReference(k8u[0], s, p, k, roi, word, dil))
                        return;
        }
}

// Full integer rectangles (other than the bytes' 3 and 5) take the border
// inside their passes: rows beyond the region by the rule, and the outputs
// next to a built side from copies of the rows' ends. Widths from just past
// the mask to a few registers, heights from just past it (the block column
// pass with blocks that do not divide the rows), each kind with each side
// in memory, sources of a few levels for ties and the extremes.
TEST(MorphBorder, IntegerRectanglesEqualReferenceWithTheBorderInThePasses)
{
    const std::vector<int> words = {1, 3, 5, 6, 0x13, 0x25, 0x46, 0x81, 0x31, 0xD3, 0x76};
    unsigned seed = 300;
    const auto levels = [](auto& data) {
        for (auto& v : data) {
            using E = std::remove_reference_t<decltype(v)>;
            v = E(v % 4 < 2 ? v % 2 : std::numeric_limits<E>::max() - v % 2);
        }
    };
    for (const Mask& k : {full(7, 7), full(15, 15), full(9, 3), full(3, 9), full(1, 7), full(7, 1), full(17, 5)})
        for (const int w : {k.w + 1, k.w + 2, 2 * k.w + 1, 67})
            for (const int h : {k.h + 1, 2 * k.h + 3}) {
                const RoiSize roi{w, h};
                for (const auto& f : k8u) {
                    Source<uint8_t> s = makeSource<uint8_t>(w, h, f.ch, seed++);
                    if (seed % 2)
                        levels(s.data);
                    Prepared p = prepare(f, roi, k);
                    for (int word : words)
                        for (bool dil : {true, false})
                            if (!matchesReference(f, s, p, k, roi, word, dil))
                                return;
                }
                Source<uint16_t> s16 = makeSource<uint16_t>(w, h, 1, seed++);
                Source<int16_t> s16s = makeSource<int16_t>(w, h, 1, seed++);
                if (seed % 2)
                    levels(s16.data);
                Prepared p16 = prepare(k16u, roi, k), p16s = prepare(k16s, roi, k);
                for (int word : words)
                    for (bool dil : {true, false})
                        if (!matchesReference(k16u, s16, p16, k, roi, word, dil) ||
                            !matchesReference(k16s, s16s, p16s, k, roi, word, dil))
                            return;
            }
}

TEST(MorphBorder, FloatEqualsReferenceOverMasksSizesAndBorders)
{
    for (const auto& f : k32f)
        runFamily(f);
}

// Rows longer than the row passes' scratch chunks, with wide and tall
// rectangles and masks of row runs, for the integer types; the bytes also
// in rows longer than the tall masks' prefix row on the stack.
TEST(MorphBorder, LongRowsEqualReference)
{
    const RoiSize roi{1700, 12}, longer{2800, 9};
    const uint8_t v8[4] = {3, 200, 9, 1};
    const uint16_t v16 = 60000;
    const Mask disc = rows({"0001000", "0111110", "0111110", "1111111", "0111110", "0111110", "0001000"}, "disc 7");
    const Mask wideRuns = rows({"00000000111111111111", "00000000000011111111", "11111111111111111111",
                                "00000000111111111111"},
                               "runs 20x4");
    Mask cross{15, 15, std::vector<uint8_t>(225, 0), "cross 15"};
    for (int i = 0; i < 15; ++i)
        cross.m[size_t(7 * 15 + i)] = cross.m[size_t(i * 15 + 7)] = 1;
    for (const Mask& k : {full(15, 3), full(31, 7), full(6, 13), disc, wideRuns, cross}) {
        for (const RoiSize r : {roi, longer}) {
            if (r.width == longer.width && k.h < 7)
                continue;
            const Family<uint8_t>& f = k8u[1];
            Source<uint8_t> s = makeSource<uint8_t>(r.width, r.height, 3, 4);
            Prepared p = prepare(f, r, k);
            for (bool dil : {true, false}) {
                std::vector<uint8_t> got(size_t(r.width) * 3 * r.height);
                ASSERT_EQ((dil ? f.dilate : f.erode)(s.region(), int32_t(s.step), got.data(), r.width * 3, r, 6,
                                                     v8, p.p(), p.buf.data()),
                          StatusOk);
                EXPECT_EQ(got, reference(s, k, dil, 6, v8)) << k.name << " 8u C3 " << dil;
            }
        }
        {
            Source<uint16_t> s = makeSource<uint16_t>(roi.width, roi.height, 1, 5);
            Prepared p = prepare(k16u, roi, k);
            for (bool dil : {true, false}) {
                std::vector<uint16_t> got(size_t(roi.width) * roi.height);
                ASSERT_EQ((dil ? k16u.dilate : k16u.erode)(s.region(), int32_t(s.step), got.data(), roi.width * 2,
                                                           roi, 0x31, &v16, p.p(), p.buf.data()),
                          StatusOk);
                EXPECT_EQ(got, reference(s, k, dil, 0x31, &v16)) << k.name << " 16u " << dil;
            }
        }
    }
}

TEST(MorphBorder, SizesOfObjectAndBuffer)
{
    struct Case {
        SizeFn f;
        RoiSize roi, mask;
        int32_t spec, buf;
    } cases[] = {
        {zyliMorphologyBorderGetSize_8u_C1R, {640, 480}, {3, 3}, 193, 3984},
        {zyliMorphologyBorderGetSize_8u_C1R, {640, 480}, {4, 4}, 281, 7184},
        // The mask as large as the region: the whole bordered image.
        {zyliMorphologyBorderGetSize_16u_C1R, {4, 4}, {7, 7}, 409, 576},
        {zyliMorphologyBorderGetSize_16s_C1R, {4, 4}, {7, 7}, 409, 576},
    };
    for (const auto& c : cases) {
        int32_t s = 0, b = 0;
        EXPECT_EQ(c.f(c.roi, c.mask, &s, &b), StatusOk);
        EXPECT_EQ(s, c.spec);
        EXPECT_EQ(b, c.buf);
    }
    int32_t s = -1, b = -1;
    EXPECT_EQ(zyliMorphologyBorderGetSize_32f_C3R({8, 8}, {0, 3}, &s, &b), StatusBadSize);
    EXPECT_EQ(zyliMorphologyBorderGetSize_32f_C3R({8, 8}, {3, 3}, nullptr, &b), StatusNullPointer);
    // A size int32 cannot hold is refused, not wrapped.
    EXPECT_EQ(zyliMorphologyBorderGetSize_32f_C4R({1 << 20, 64}, {65, 65}, &s, &b), StatusSizeOverflow);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(b, -1);
}

TEST(MorphBorder, InitAnalysesTheMask)
{
    struct Case {
        Mask k;
        int32_t flags, isCross;
    } cases[] = {
        {rows({"1"}, "1x1"), 0x12, 0},
        {rows({"0"}, "empty 1x1"), 0x1C, 0},
        {rows({"11", "11"}, "2x2"), 0x18, 0},
        {rows({"010", "111", "010"}, "cross"), 0x130, 1},
        {rows({"00100", "01110", "11111", "01110", "00100"}, "disc 5"), 0x310, 0},
        {rows({"0001000", "0111110", "0111110", "1111111", "0111110", "0111110", "0001000"}, "disc 7"), 0x510, 0},
        {rows({"111", "111", "111"}, "full"), 0x12, 0},
        {rows({"00100", "11111", "00100"}, "5x3 row and column"), 0x10, 0},
        {rows({"11111", "00001", "00001", "00001", "00001"}, "off-centre cross"), 0x30, 1},
        {rows({"101", "010", "101"}, "gaps"), 0x0, 0},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> obj(1024, 0xCD), buf(16);
        ASSERT_EQ(zyliMorphologyBorderInit_16s_C1R({9, 9}, c.k.m.data(), {c.k.w, c.k.h},
                                                   reinterpret_cast<MorphBorderSpec*>(obj.data() + 3), buf.data()),
                  StatusOk);
        MorphBorderSpec s;
        std::memcpy(&s, obj.data() + 3, sizeof s);
        EXPECT_EQ(s.shapeFlags, c.flags) << c.k.name;
        EXPECT_EQ(s.isCross, c.isCross) << c.k.name;
        EXPECT_EQ(s.maskWidth, c.k.w | 1);
        EXPECT_EQ(s.anchorX, c.k.w / 2);
        EXPECT_EQ(s.maskData, obj.data() + 3 + 136);
    }
    // An even size pads the first row and column.
    std::vector<uint8_t> obj(512), buf(1);
    const uint8_t m[4] = {1, 2, 3, 4};
    ASSERT_EQ(zyliMorphologyBorderInit_8u_C1R({9, 9}, m, {2, 2}, reinterpret_cast<MorphBorderSpec*>(obj.data()),
                                              buf.data()),
              StatusOk);
    const uint8_t want[9] = {0, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(obj.data() + 136, want, 9), 0);
    // The cross keeps its full row and column in the first run pair.
    const Mask cross = rows({"11111", "00001", "00001", "00001", "00001"}, "off-centre");
    ASSERT_EQ(zyliMorphologyBorderInit_8u_C1R({9, 9}, cross.m.data(), {5, 5},
                                              reinterpret_cast<MorphBorderSpec*>(obj.data()), buf.data()),
              StatusOk);
    uint16_t pair[2];
    std::memcpy(pair, obj.data() + 136 + 25 + 2 * 6 * 5, 4);
    EXPECT_EQ(pair[0], 0);
    EXPECT_EQ(pair[1], 4);
    EXPECT_EQ(zyliMorphologyBorderInit_8u_C1R({9, 9}, nullptr, {5, 5}, reinterpret_cast<MorphBorderSpec*>(obj.data()),
                                              buf.data()),
              StatusNullPointer);
    EXPECT_EQ(zyliMorphologyBorderInit_8u_C1R({0, 9}, m, {2, 2}, reinterpret_cast<MorphBorderSpec*>(obj.data()),
                                              buf.data()),
              StatusBadSize);
}

TEST(MorphBorder, ArgumentChecksInOrderAndNothingWritten)
{
    const Family<float>& f = k32f[1]; // C3
    const RoiSize roi{8, 6};
    Prepared p = prepare(f, roi, full(3, 3));
    GuardedImage<float> s(8, 6, 3, 8), d(8, 6, 3, 8);
    s.fillRandom();
    const auto before = d.snapshot();
    const float v[3] = {1, 2, 3};
    const int32_t row = 8 * 12;
    struct Case {
        const float* src;
        int32_t ss, ds;
        RoiSize r;
        int word;
        const float* value;
        StatusCode want;
    } cases[] = {
        {nullptr, s.step(), d.step(), roi, 1, v, StatusNullPointer},
        // The value is checked before the size and the word's range.
        {s.ptr(), s.step(), d.step(), {0, 6}, 0x1006, nullptr, StatusNullPointer},
        {s.ptr(), s.step(), d.step(), {0, 6}, 1, v, StatusBadSize},
        {s.ptr(), row - 1, d.step(), roi, 1, v, StatusBadStep},
        {s.ptr(), row + 2, d.step(), roi, 1, v, StatusStepNotMultiple},
        {s.ptr(), s.step(), d.step(), roi, 0x1006, v, StatusBadBorderType},
        {s.ptr(), s.step(), d.step(), roi, -1, v, StatusBadBorderType},
        {s.ptr(), s.step(), d.step(), roi, 4, v, StatusBadBorderType},
        {s.ptr(), s.step(), d.step(), roi, 2, v, StatusBadBorderType},
        {s.ptr(), s.step(), d.step(), roi, 0, v, StatusBadBorderType},
        {s.ptr(), s.step(), d.step(), roi, 7, v, StatusBadBorderType},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.dilate(c.src, c.ss, d.ptr(), c.ds, c.r, c.word, c.value, p.p(), p.buf.data()), c.want)
            << c.word;
    d.expectOnlyRegion(before);
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(d.snapshot()[i], before[i]);
    EXPECT_EQ(f.erode(s.ptr(), s.step(), d.ptr(), d.step(), roi, 1, v, p.p(), nullptr), StatusNullPointer);
    // The step of the pixels alone is enough.
    GuardedImage<uint8_t> s8(8, 6, 1), d8(8, 6, 1);
    Prepared p8 = prepare(k8u[0], roi, full(3, 3));
    EXPECT_EQ(zyliErodeBorder_8u_C1R(s8.ptr(), 8, d8.ptr(), 8, roi, 1, 0, p8.p(), p8.buf.data()), StatusOk);
}

// Dilation by the one-channel 8-bit member reads bits 8-11 as a second copy
// of the side flags; its erosion twin ignores them.
TEST(MorphBorder, EightBitDilationTakesHighSideFlags)
{
    const RoiSize roi{6, 5};
    Source<uint8_t> s = makeSource<uint8_t>(6, 5, 1, 77);
    Prepared p = prepare(k8u[0], roi, full(3, 3));
    const uint8_t zero = 0;
    GuardedImage<uint8_t> d(6, 5, 1);
    ASSERT_EQ(zyliDilateBorder_8u_C1R(s.region(), int32_t(s.step), d.ptr(), d.step(), roi, 0x101, 0, p.p(),
                                      p.buf.data()),
              StatusOk);
    auto want = reference(s, full(3, 3), true, 0x11, &zero);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(d.at(x, y), want[size_t(y * 6 + x)]);
    ASSERT_EQ(zyliErodeBorder_8u_C1R(s.region(), int32_t(s.step), d.ptr(), d.step(), roi, 0x101, 0, p.p(),
                                     p.buf.data()),
              StatusOk);
    want = reference(s, full(3, 3), false, 1, &zero);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(d.at(x, y), want[size_t(y * 6 + x)]);
}

// Infinities: the passes that start from the floor value give the most
// negative finite float for a window of minus infinity; the 3x3 kernel,
// which starts from loaded elements, keeps minus infinity.
TEST(MorphBorder, FloatInfinityOnEachPath)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Mask k;
        bool dilate;
        float want;
    } cases[] = {
        {full(3, 3), true, -inf},        {full(5, 5), true, -FLT_MAX},
        {full(3, 1), true, -FLT_MAX},    {rows({"010", "111", "010"}, "cross"), true, -FLT_MAX},
        {full(3, 3), false, inf},        {full(1, 5), false, FLT_MAX},
    };
    const RoiSize roi{40, 6};
    for (const auto& c : cases) {
        Source<float> s = makeSource<float>(40, 6, 1, 5);
        for (auto& e : s.data)
            e = c.dilate ? -inf : inf;
        Prepared p = prepare(k32f[0], roi, c.k);
        GuardedImage<float> d(40, 6, 1);
        ASSERT_EQ(k32f[0].dilate == nullptr, false);
        const MorphFn<float> fn = c.dilate ? k32f[0].dilate : k32f[0].erode;
        ASSERT_EQ(fn(s.region(), int32_t(s.step), d.ptr(), d.step(), roi, 0xF0, nullptr, p.p(), p.buf.data()),
                  StatusOk);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(d.at(x, y), c.want) << c.k.name << " at " << x << ", " << y;
    }
}

// Where a NaN meets a number the fold order decides: the member walk of an
// arbitrary mask goes row by row, so the NaN and everything before it are
// dropped unless the NaN comes last.
// A wide float rectangle folds its taps left to right from the floor value:
// a NaN survives only where it is the last tap of the window.
TEST(MorphBorder, FloatRowNaNIsKeptOnlyAsTheLastTap)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int w : {5, 15}) {
        const RoiSize roi{40, 1};
        Source<float> s = makeSource<float>(40, 1, 1, 3);
        std::fill(s.data.begin(), s.data.end(), 0.0f);
        s.data[size_t(kMargin * (40 + 2 * kMargin) + 20 + kMargin)] = nan;
        Prepared p = prepare(k32f[0], roi, full(w, 1));
        GuardedImage<float> d(40, 1, 1);
        ASSERT_EQ(zyliDilateBorder_32f_C1R(s.region(), int32_t(s.step), d.ptr(), d.step(), roi, 0xF0, 0, p.p(),
                                           p.buf.data()),
                  StatusOk);
        for (int x = 0; x < 40; ++x) {
            if (x == 20 - w / 2)
                EXPECT_TRUE(std::isnan(d.at(x, 0))) << w << " " << x;
            else
                EXPECT_EQ(d.at(x, 0), 0.0f) << w << " " << x;
        }
    }
}

TEST(MorphBorder, FloatNaNFollowsTheMemberOrder)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Mask column = rows({"010", "010", "010"}, "column in 3x3");
    struct Case {
        float top, middle, bottom;
        bool isNaN;
        float want;
    } cases[] = {{5, nan, 1, false, 1}, {5, 1, nan, true, 0}, {nan, 5, 1, false, 5}};
    const RoiSize roi{20, 1};
    for (const auto& c : cases) {
        Source<float> s = makeSource<float>(20, 1, 1, 9);
        for (int x = -kMargin; x < 20 + kMargin; ++x) {
            s.data[size_t((kMargin - 1) * (20 + 2 * kMargin) + x + kMargin)] = c.top;
            s.data[size_t(kMargin * (20 + 2 * kMargin) + x + kMargin)] = c.middle;
            s.data[size_t((kMargin + 1) * (20 + 2 * kMargin) + x + kMargin)] = c.bottom;
        }
        Prepared p = prepare(k32f[0], roi, column);
        GuardedImage<float> d(20, 1, 1);
        ASSERT_EQ(zyliDilateBorder_32f_C1R(s.region(), int32_t(s.step), d.ptr(), d.step(), roi, 0xF0, 0, p.p(),
                                           p.buf.data()),
                  StatusOk);
        for (int x = 0; x < 20; ++x) {
            if (c.isNaN)
                EXPECT_TRUE(std::isnan(d.at(x, 0))) << x;
            else
                EXPECT_EQ(d.at(x, 0), c.want) << x;
        }
    }
}

// Float rectangles of at least 7 rows and 13 rows or columns (other than 3
// columns) go through doubling row spans and the block column pass while
// their rows hold no NaN, and in order from the first row that holds one.
// Against the passes in order (each row's taps left to right from the floor
// value, then the ring's rows in slot order from it), bit for bit: ties of
// +0 and -0, infinities beyond the floor, NaNs of two signs in no row, an
// early one, a middle one and the last one the region reaches.
TEST(MorphBorder, FloatRectanglesEqualThePassesInOrderWithNaN)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Levels whose extremum is mostly a zero of either sign.
    const float low[] = {-inf, -FLT_MAX, -0.0f, 0.0f}, high[] = {inf, FLT_MAX, -0.0f, 0.0f};
    const auto foldF = [](bool dil, float a, float v) { return dil ? (a > v ? a : v) : (a < v ? a : v); };
    const int W = 37, H = 40;
    const RoiSize roi{W, H};
    unsigned seed = 40;
    for (const Mask& k : {full(15, 15), full(13, 7), full(9, 13), full(1, 17), full(7, 9), full(3, 15)}) {
        const int rx = k.w / 2, ry = k.h / 2;
        Prepared p = prepare(k32f[0], roi, k);
        for (const int nanRow : {-100, 3, 25, H + ry - 1})
            for (const int word : {0xF0, 1})
                for (const bool dil : {true, false}) {
                    Source<float> s = makeSource<float>(W, H, 1, seed);
                    std::mt19937 g(seed++);
                    for (auto& v : s.data)
                        v = (dil ? low : high)[g() % 4];
                    if (nanRow > -100)
                        for (int i = 0; i < 3; ++i)
                            s.data[size_t((nanRow + kMargin) * (W + 2 * kMargin) + g() % (W + 2 * kMargin))] =
                                i ? -nan : nan;
                    const auto at = [&](int x, int y) {
                        if (word == 1) {
                            x = std::clamp(x, 0, W - 1);
                            y = std::clamp(y, 0, H - 1);
                        }
                        return s.at(x, y, 0);
                    };
                    const float floorV = dil ? -FLT_MAX : FLT_MAX;
                    GuardedImage<float> d(W, H, 1);
                    ASSERT_EQ((dil ? k32f[0].dilate : k32f[0].erode)(s.region(), int32_t(s.step), d.ptr(), d.step(),
                                                                      roi, word, nullptr, p.p(), p.buf.data()),
                              StatusOk);
                    int bad = 0;
                    for (int y = 0; y < H && bad < 3; ++y)
                        for (int x = 0; x < W && bad < 3; ++x) {
                            // The rows in ring order: ring slot k % h holds
                            // row k of a run (with the edge strips, runs of
                            // the first ry rows, the last ry and the rest).
                            const int run = word == 0xF0 || y < ry ? 0 : y >= H - ry ? H - ry : ry;
                            const int i0 = (k.h - (y - run) % k.h) % k.h;
                            float c = floorV;
                            for (int q = 0; q < k.h; ++q) {
                                const int i = (i0 + q) % k.h;
                                float r = floorV;
                                for (int j = 0; j < k.w; ++j)
                                    r = foldF(dil, r, at(x - rx + j, y - ry + i));
                                c = foldF(dil, c, r);
                            }
                            const float got = d.at(x, y);
                            if (std::memcmp(&got, &c, 4) != 0) {
                                ADD_FAILURE() << k.name << " NaN row " << nanRow << " word " << word << " dilate "
                                              << dil << " at (" << x << ", " << y << "): " << got << " want " << c;
                                ++bad;
                            }
                        }
                }
    }
}

// The passes with the border inside them read only the region: a packed
// source against a protected page after its last row, and one right after a
// protected page, with every side built (the rows' ends and the rows beyond
// come from the rule), at widths about the one-register and reach limits.
TEST(MorphBorder, IntegerRectanglesReadOnlyTheRegion)
{
    unsigned seed = 900;
    for (const Mask& k : {full(3, 3), full(5, 5), full(15, 15), full(7, 3)})
        for (const auto& f : k8u)
            for (const int w : {k.w + 1, 36 / f.ch + 1, 40 / f.ch, 65})
                for (const bool atEnd : {true, false}) {
                    const int h = k.h + 3;
                    if (w <= k.w)
                        continue;
                    const RoiSize roi{w, h};
                    Source<uint8_t> s = makeSource<uint8_t>(w, h, f.ch, seed++);
                    const size_t row = size_t(w) * f.ch;
                    Fenced fence(row * size_t(h), atEnd);
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            for (int c = 0; c < f.ch; ++c)
                                fence.data()[size_t(y) * row + size_t(x) * f.ch + c] = s.at(x, y, c);
                    Prepared p = prepare(f, roi, k);
                    const uint8_t value[4] = {40, 7, 250, 1};
                    for (const int word : {1, 3, 6})
                        for (const bool dil : {true, false}) {
                            std::vector<uint8_t> got(row * size_t(h));
                            ASSERT_EQ((dil ? f.dilate : f.erode)(fence.data(), int32_t(row), got.data(), int32_t(row),
                                                                 roi, word, value, p.p(), p.buf.data()),
                                      StatusOk);
                            ASSERT_EQ(got, reference(s, k, dil, word, value))
                                << f.name << " " << k.name << " " << w << " word " << word << " dilate " << dil;
                        }
                }
}
