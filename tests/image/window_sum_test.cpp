// Window sums against the exact sums of the extended image (the border rule
// applied to the region widened by its in-memory sides): every type and
// layout, every border kind with in-memory sides, masks from 1 x 1 up to
// larger than the region, on images inside larger buffers whose pixels
// outside the region (and AC4 alpha) must not change, with work buffers of
// exactly the reported size. Then the argument checks in both orders, the
// float forms in place, sums beyond the exact float range, and the row and
// column sums.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zyltest;

template <class T, class O>
using SumFn = StatusCode (*)(const T*, int32_t, O*, int32_t, RoiSize, RoiSize, int32_t, const T*, uint8_t*);

// One row of the test tables: an entry point with the facts needed to call it and judge its
// result. With alpha set, n is 4 but the fourth channel must stay as it was. pointersFirst tells
// which error wins when a null pointer and a bad border word come together.
template <class T, class O>
struct Form {
    const char* name;
    int n;
    bool alpha;
    bool pointersFirst;
    SumFn<T, O> fn;
    DataTypeCode type;
};

// Reach of the mask around its pixel: ax and ay to the left and top, rx and by to the right and
// bottom. An even mask reaches one further right and down: width 6 gives ax = 2 and rx = 3. The
// members are initialised in declaration order, so mw and mh must stay ahead of the values derived
// from them.
struct Geom {
    int mw, mh, ax, ay, rx, by;
    explicit Geom(RoiSize m) : mw(m.width), mh(m.height), ax((mw - 1) / 2), ay((mh - 1) / 2), rx(mw - 1 - ax), by(mh - 1 - ay) {}
};

// Maps an index on an axis of n pixels to the pixel that supplies its value, or to -1 when the
// constant applies. Kind 1 repeats the edge pixel, and what remains is treated as mirroring
// without repeating the edge.
int64_t borderIndex(int kind, int64_t i, int64_t n)
{
    if (i >= 0 && i < n)
        return i;
    if (kind == 6)
        return -1;
    if (kind == 1)
        return i < 0 ? 0 : n - 1;
    // With a single pixel the mirror period 2 * n - 2 would be 0 and the modulo below undefined.
    if (n == 1)
        return 0;
    // Folds the index into one mirror period, so masks much larger than the axis bounce back and
    // forth. For n = 5 the period is 8: index -2 becomes 6 and then 8 - 6 = 2. The remainder of a
    // negative number is negative in C++, hence the correction by p.
    const int64_t p = 2 * n - 2;
    int64_t f = i % p;
    if (f < 0)
        f += p;
    return f < n ? f : p - f;
}

// A W x H region at (M, M) of a guarded image whose other pixels are the
// in-memory surroundings.
template <class T>
struct Canvas {
    // W and H are the size of the region alone; M is the margin on each side. It must be at least
    // the reach of the mask, or in-memory sides would be read outside the image.
    int W, H, n, M;
    GuardedImage<T> img;
    Canvas(int w, int h, int channels, int margin) : W(w), H(h), n(channels), M(margin), img(w + 2 * margin, h + 2 * margin, channels) {}
    T* region() { return &img.at(M, M); }
    // Coordinates are relative to the region, so negative ones and those past W or H reach the
    // margin.
    T get(int x, int y, int c) const { return img.at(x + M, y + M, c); }
};

// Value of the extended image at a position relative to the region, which may lie outside it. The
// border word has the border kind in its low four bits and one flag per side in the next four.
template <class T>
double extPixel(const Canvas<T>& cv, const Geom& g, int word, const T* value, int64_t x, int64_t y, int c)
{
    const unsigned mem = unsigned(word) & 0xF0u;
    const int kind = word & 0xF;
    // A side flagged as in memory widens the valid range by the mask's reach on that side: 0x40
    // left, 0x80 right, 0x10 top, 0x20 bottom. With word 0x51, a 3 x 3 mask and a width of 5, x =
    // -1 is read from memory while x = 5 repeats pixel 4.
    const int64_t x0 = mem & 0x40 ? -g.ax : 0, x1 = cv.W + (mem & 0x80 ? g.rx : 0);
    const int64_t y0 = mem & 0x10 ? -g.ay : 0, y1 = cv.H + (mem & 0x20 ? g.by : 0);
    // The border rule works on the widened range, so the position is shifted to start at 0, and x0
    // and y0 are added back when reading. With all four flags set no position of the window falls
    // outside, and the kind no longer matters.
    const int64_t mx = borderIndex(kind, x - x0, x1 - x0), my = borderIndex(kind, y - y0, y1 - y0);
    if (mx < 0 || my < 0)
        return double(value[c]);
    return double(cv.get(int(x0 + mx), int(y0 + my), c));
}

// Exact for the integer types and for floats holding small integers.
template <class T>
double refSum(const Canvas<T>& cv, const Geom& g, int word, const T* value, int x, int y, int c)
{
    // Adds the window pixel by pixel with no running sums, so the reference shares no shortcut
    // with the code under test. Sums of integers in a double are exact up to 2^53.
    double s = 0;
    for (int j = -g.ay; j <= g.by; ++j)
        for (int i = -g.ax; i <= g.rx; ++i)
            s += extPixel(cv, g, word, value, x + i, y + j, c);
    return s;
}

// Has specialisations and no general body, so a type pair without a table fails to link instead of
// testing nothing.
template <class T, class O>
std::vector<Form<T, O>> forms();

template <>
std::vector<Form<uint8_t, int32_t>> forms()
{
    // Within one type the forms differ in their order of checks: here C1R and AC4R test the
    // pointers before the border word, while C3R and C4R do the reverse.
    return {{"8u32s_C1R", 1, false, true, zyliSumWindow_8u32s_C1R, DataType8u},
            {"8u32s_C3R", 3, false, false, zyliSumWindow_8u32s_C3R, DataType8u},
            {"8u32s_C4R", 4, false, false, zyliSumWindow_8u32s_C4R, DataType8u},
            {"8u32s_AC4R", 4, true, true, zyliSumWindow_8u32s_AC4R, DataType8u}};
}

template <>
std::vector<Form<uint16_t, float>> forms()
{
    // For 16u the AC4R form alone tests its pointers first.
    return {{"16u32f_C1R", 1, false, false, zyliSumWindow_16u32f_C1R, DataType16u},
            {"16u32f_C3R", 3, false, false, zyliSumWindow_16u32f_C3R, DataType16u},
            {"16u32f_C4R", 4, false, false, zyliSumWindow_16u32f_C4R, DataType16u},
            {"16u32f_AC4R", 4, true, true, zyliSumWindow_16u32f_AC4R, DataType16u}};
}

template <>
std::vector<Form<int16_t, float>> forms()
{
    return {{"16s32f_C1R", 1, false, false, zyliSumWindow_16s32f_C1R, DataType16s},
            {"16s32f_C3R", 3, false, false, zyliSumWindow_16s32f_C3R, DataType16s},
            {"16s32f_C4R", 4, false, false, zyliSumWindow_16s32f_C4R, DataType16s},
            {"16s32f_AC4R", 4, true, false, zyliSumWindow_16s32f_AC4R, DataType16s}};
}

template <>
std::vector<Form<float, float>> forms()
{
    // The reverse of the 16u table: AC4R is the one form that tests the border word first.
    return {{"32f_C1R", 1, false, true, zyliSumWindow_32f_C1R, DataType32f},
            {"32f_C3R", 3, false, true, zyliSumWindow_32f_C3R, DataType32f},
            {"32f_C4R", 4, false, true, zyliSumWindow_32f_C4R, DataType32f},
            {"32f_AC4R", 4, true, false, zyliSumWindow_32f_AC4R, DataType32f}};
}

// A work buffer of exactly the reported size, followed by guard bytes.
struct WorkBuffer {
    std::vector<uint8_t> raw;
    // Reported size without the guard bytes; it starts at 0 so that a failed query leaves a
    // defined value.
    int32_t size = 0;
    WorkBuffer(RoiSize roi, RoiSize mask, DataTypeCode type, int n)
    {
        EXPECT_EQ(zyliSumWindowGetBufferSize(roi, mask, type, n, &size), StatusOk);
        raw.assign(size_t(size) + 64, 0x5A);
    }
    uint8_t* ptr() { return raw.data(); }
    void expectGuard(const std::string& what) const
    {
        // Stops at the first changed byte, so that one overrun gives one message instead of up to
        // 64.
        for (size_t i = size_t(size); i < raw.size(); ++i)
            if (raw[i] != 0x5A) {
                ADD_FAILURE() << what << ": work buffer written past its reported size";
                return;
            }
    }
};

template <class T>
void fillSource(Canvas<T>& cv, std::mt19937& g)
{
    // Floats hold small integers, so that every sum is exact.
    if constexpr (std::is_floating_point_v<T>) {
        // The largest mask of the sweep, 9 x 9, sums to at most 81 * 300 = 24,300, far below 2^24,
        // so the float results can be compared exactly. The margin is filled too, which gives
        // in-memory sides real data to read.
        std::uniform_int_distribution<int> d(-300, 300);
        cv.img.fill([&](int, int, int) { return T(d(g)); });
    } else {
        cv.img.fillRandom();
    }
}

struct Case {
    RoiSize roi, mask;
    int word;
};

// Runs one form on one case and checks four things: the status, the sums, the bytes that must not
// change, and the end of the work buffer.
template <class T, class O>
void checkCase(const Form<T, O>& f, const Case& k, std::mt19937& g)
{
    const Geom geo(k.mask);
    // One more than the larger mask side, which exceeds the reach in each direction and keeps the
    // in-memory reads inside the canvas.
    const int M = std::max(geo.mw, geo.mh) + 1;
    Canvas<T> src(k.roi.width, k.roi.height, f.n, M);
    fillSource(src, g);
    GuardedImage<O> dst(k.roi.width, k.roi.height, f.n);
    // A known pattern, different per channel, goes in before the snapshot, so a write to the alpha
    // channel shows up as a change.
    dst.fill([](int x, int y, int c) { return O(x * 7 + y * 3 + c); });
    const auto before = dst.snapshot();
    // Different constants per channel reveal a form that uses the wrong channel's value. They are
    // passed for the other border kinds too, where they must have no influence.
    const T value[4] = {T(3), T(100), T(7), T(55)};
    WorkBuffer buf(k.roi, k.mask, f.type, f.n);
    const std::string what = std::string(f.name) + " " + sizeName(k.roi) + " mask " + sizeName(k.mask) + " word " + std::to_string(k.word);
    ASSERT_EQ(f.fn(src.region(), src.img.step(), dst.ptr(), dst.step(), k.roi, k.mask, k.word, value, buf.ptr()), StatusOk) << what;
    const int computed = f.alpha ? 3 : f.n;
    // The exact double sum is converted to the output type once, so a form that rounds along the
    // way can differ from it.
    expectImage(dst, computed, [&](int x, int y, int c) { return O(refSum(src, geo, k.word, value, x, y, c)); }, what);
    // Bit 3 of the mask stands for channel 3, which for the alpha forms must keep its value inside
    // the region as well.
    dst.expectOnlyRegion(before, f.alpha ? 0x8u : 0u, what);
    buf.expectGuard(what);
}

template <class T, class O>
void sweep()
{
    std::mt19937 g(11);
    std::vector<Case> cases;
    // Three words with no side in memory, one with all sides, and four that mix: 0x51 top and
    // left, 0xA3 bottom and right, 0x36 top and bottom, 0xC6 left and right.
    const int words[] = {0x01, 0x03, 0x06, 0xF0, 0x51, 0xA3, 0x36, 0xC6};
    const RoiSize rois[] = {{1, 1}, {3, 3}, {5, 8}, {17, 6}, {40, 9}};
    const RoiSize masks[] = {{1, 1}, {2, 2}, {3, 3}, {5, 5}, {7, 7}, {1, 5}, {6, 1}, {4, 3}, {9, 9}, {13, 2}};
    // Mirroring is left out where a region is one pixel wide or high, unless all sides are in
    // memory. Of these regions that affects 1 x 1: words 0x03 and 0xA3 over ten masks drop 20 of
    // the 400 combinations.
    for (const RoiSize r : rois)
        for (const RoiSize m : masks)
            for (const int w : words)
                if ((w & 0xF) != 3 || (r.width > 1 && r.height > 1) || (w & 0xF0) == 0xF0)
                    cases.push_back({r, m, w});
    for (const auto& f : forms<T, O>())
        for (const Case& k : cases)
            checkCase(f, k, g);
}

TEST(SumWindow, EveryFormMaskAndBorderMatchesTheExactSum8u) { sweep<uint8_t, int32_t>(); }
TEST(SumWindow, EveryFormMaskAndBorderMatchesTheExactSum16u) { sweep<uint16_t, float>(); }
TEST(SumWindow, EveryFormMaskAndBorderMatchesTheExactSum16s) { sweep<int16_t, float>(); }
TEST(SumWindow, EveryFormMaskAndBorderMatchesTheExactSum32f) { sweep<float, float>(); }

TEST(SumWindow, FixedValues)
{
    // All 255 under a 3 x 3 mask: 2295 inside, with a constant 0 the
    // corners 1020 and the other edge pixels 1530.
    Canvas<uint8_t> src(6, 5, 1, 2);
    // The margin is 255 as well, so with the constant border a form that wrongly read the
    // surroundings would give 2295 at the corner instead of 1020.
    src.img.fill([](int, int, int) { return uint8_t(255); });
    GuardedImage<int32_t> dst(6, 5, 1);
    WorkBuffer buf({6, 5}, {3, 3}, DataType8u, 1);
    const uint8_t zero = 0;
    ASSERT_EQ(zyliSumWindow_8u32s_C1R(src.region(), src.img.step(), dst.ptr(), dst.step(), {6, 5}, {3, 3}, 1, nullptr, buf.ptr()), StatusOk);
    EXPECT_EQ(dst.at(0, 0), 2295);
    ASSERT_EQ(zyliSumWindow_8u32s_C1R(src.region(), src.img.step(), dst.ptr(), dst.step(), {6, 5}, {3, 3}, 6, &zero, buf.ptr()), StatusOk);
    // A corner window has 4 of its 9 pixels inside the region, and an edge window 6 of 9.
    EXPECT_EQ(dst.at(0, 0), 1020);
    EXPECT_EQ(dst.at(5, 4), 1020);
    EXPECT_EQ(dst.at(2, 0), 1530);
    EXPECT_EQ(dst.at(0, 2), 1530);
    EXPECT_EQ(dst.at(2, 2), 2295);
}

TEST(SumWindow, SumsBeyondTheFloatRangeStayExact)
{
    // 257 x 257 bytes of 255 sum to 16,842,495, past 2^24; 16-bit sums of
    // 65535 over 17 x 17 are rounded once from the exact 18,939,615.
    const RoiSize roi{3, 2}, mask{257, 257};
    {
        // A margin of 1 is enough for a 257 x 257 mask because word 1 flags no side as in memory:
        // the window repeats edge pixels and reads nothing outside the region.
        Canvas<uint8_t> src(3, 2, 1, 1);
        src.img.fill([](int, int, int) { return uint8_t(255); });
        GuardedImage<int32_t> dst(3, 2, 1);
        WorkBuffer buf(roi, mask, DataType8u, 1);
        ASSERT_EQ(zyliSumWindow_8u32s_C1R(src.region(), src.img.step(), dst.ptr(), dst.step(), roi, mask, 1, nullptr, buf.ptr()), StatusOk);
        // The sum is odd and floats past 2^24 are spaced 2 apart, so an accumulator in float could
        // not produce this value.
        EXPECT_EQ(dst.at(1, 1), 16842495);
        buf.expectGuard("257 x 257");
    }
    {
        Canvas<uint16_t> src(3, 2, 4, 1);
        src.img.fill([](int, int, int) { return uint16_t(65535); });
        GuardedImage<float> dst(3, 2, 4);
        WorkBuffer buf(roi, {17, 17}, DataType16u, 4);
        ASSERT_EQ(zyliSumWindow_16u32f_C4R(src.region(), src.img.step(), dst.ptr(), dst.step(), roi, {17, 17}, 1, nullptr, buf.ptr()), StatusOk);
        // 18,939,615 lies halfway between two floats, and the conversion picks 18,939,616.
        // Rounding partial sums could end on a different neighbour.
        EXPECT_EQ(dst.at(0, 0, 2), float(18939615.0));
    }
}

TEST(SumWindow, SaturatesBeyondTheInt32Range)
{
    // 4100 x 2100 bytes of 255 sum to 2,195,550,000, past INT32_MAX.
    const RoiSize roi{1, 1}, mask{4100, 2100};
    // One source byte suffices, since the border repeats it over the whole mask.
    std::vector<uint8_t> src(1, 255);
    int32_t out = 0;
    int32_t size = 0;
    ASSERT_EQ(zyliSumWindowGetBufferSize(roi, mask, DataType8u, 1, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    ASSERT_EQ(zyliSumWindow_8u32s_C1R(src.data(), 1, &out, 4, roi, mask, 1, nullptr, buf.data()), StatusOk);
    // Keeping just the low 32 bits would give the negative value -2,099,417,296; the form must
    // stop at the maximum instead.
    EXPECT_EQ(out, INT32_MAX);
}

template <class T, class O>
void checksOf(const Form<T, O>& f)
{
    const RoiSize roi{8, 8}, mask{3, 3};
    // The region at (8, 8) of a 24 x 24 image: readable around it for the
    // words that read the surroundings from memory.
    std::vector<T> image(24 * 24 * 4);
    std::vector<O> dst(64 * 4);
    std::vector<uint8_t> buf(1 << 16);
    const T v[4] = {};
    // Steps are in bytes. The source step spans the full 24-pixel row, and the destination uses 4
    // bytes per value because both output types, int32_t and float, have that size.
    const int32_t ss = 24 * f.n * int32_t(sizeof(T)), ds = 8 * f.n * 4;
    struct Src {
        T* base;
        int n;
        // Skips 8 rows and 8 pixels, 200 pixels in all, to reach the region inside the image.
        T* data() const { return base + (8 * 24 + 8) * n; }
    } src{image.data(), f.n};
    const auto call = [&](const T* s, int32_t sst, O* d, int32_t dst_, RoiSize r, RoiSize m, int word, const T* val, uint8_t* b) {
        return f.fn(s, sst, d, dst_, r, m, word, val, b);
    };
    // Only a call with two faults can show the order of the checks, so this value is used in the
    // single row that has both a null source and a bad word.
    const StatusCode nullWithBadWord = f.pointersFirst ? StatusNullPointer : StatusBadBorderType;
    struct Row {
        StatusCode want;
        StatusCode got;
        const char* what;
    };
    // The calls run while this table is being built, and the results are compared afterwards. Word
    // 0x1F1 has a bit above the low byte. Kind 0 is refused on its own but accepted with all sides
    // in memory, whereas kind 6 needs its value even then.
    const Row rows[] = {
        {StatusNullPointer, call(nullptr, ss, dst.data(), ds, roi, mask, 1, v, buf.data()), "null source"},
        {StatusNullPointer, call(src.data(), ss, nullptr, ds, roi, mask, 1, v, buf.data()), "null destination"},
        {StatusNullPointer, call(src.data(), ss, dst.data(), ds, roi, mask, 1, v, nullptr), "null buffer"},
        {StatusBadStep, call(src.data(), 0, dst.data(), ds, roi, mask, 1, v, buf.data()), "zero step"},
        {StatusBadSize, call(src.data(), ss, dst.data(), ds, {0, 8}, mask, 1, v, buf.data()), "zero width"},
        {StatusBadMaskSize, call(src.data(), ss, dst.data(), ds, roi, {3, 0}, 1, v, buf.data()), "zero mask"},
        {StatusBadBorderType, call(src.data(), ss, dst.data(), ds, roi, mask, 0x1F1, v, buf.data()), "word 0x1F1"},
        {StatusBadBorderType, call(src.data(), ss, dst.data(), ds, roi, mask, -1, v, buf.data()), "word -1"},
        {StatusBadBorderType, call(src.data(), ss, dst.data(), ds, roi, mask, 0x42, nullptr, buf.data()), "kind 2"},
        {StatusBadBorderType, call(src.data(), ss, dst.data(), ds, roi, mask, 0x0, nullptr, buf.data()), "kind 0"},
        {nullWithBadWord, call(nullptr, ss, dst.data(), ds, roi, mask, 0x1F1, v, buf.data()), "null and bad word"},
        {StatusNullPointer, call(src.data(), ss, dst.data(), ds, roi, mask, 0xF6, nullptr, buf.data()), "constant without value"},
        {StatusOk, call(src.data(), ss, dst.data(), ds, roi, mask, 0xF0, nullptr, buf.data()), "all in memory"},
        {StatusOk, call(src.data(), ss, dst.data(), ds, roi, mask, 0xF1, nullptr, buf.data()), "replicate without value"},
        {StatusOk, call(src.data(), ss, dst.data(), ds, roi, mask, 0x03, nullptr, buf.data()), "mirror without value"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.want) << f.name << ": " << r.what;
}

TEST(SumWindow, ArgumentChecksInTheirOrder)
{
    for (const auto& f : forms<uint8_t, int32_t>())
        checksOf(f);
    for (const auto& f : forms<uint16_t, float>())
        checksOf(f);
    for (const auto& f : forms<int16_t, float>())
        checksOf(f);
    for (const auto& f : forms<float, float>())
        checksOf(f);
}

TEST(SumWindow, FloatFormsInPlaceEqualOutOfPlace)
{
    std::mt19937 g(5);
    for (const auto& f : forms<float, float>())
        for (const RoiSize mask : {RoiSize{1, 1}, RoiSize{3, 3}, RoiSize{6, 4}})
            for (const int word : {1, 3, 0x56}) {
                const RoiSize roi{23, 11};
                // The margin of 8 covers the reach of the 6 x 4 mask; word 0x56 reads the top and
                // left surroundings from memory.
                Canvas<float> src(roi.width, roi.height, f.n, 8);
                fillSource(src, g);
                GuardedImage<float> out(roi.width, roi.height, f.n);
                const float v[4] = {1, 2, 3, 4};
                WorkBuffer b1(roi, mask, DataType32f, f.n), b2(roi, mask, DataType32f, f.n);
                // The separate destination must be filled first, because the next call overwrites
                // the source region with its own result.
                ASSERT_EQ(f.fn(src.region(), src.img.step(), out.ptr(), out.step(), roi, mask, word, v, b1.ptr()), StatusOk);
                ASSERT_EQ(f.fn(src.region(), src.img.step(), src.region(), src.img.step(), roi, mask, word, v, b2.ptr()), StatusOk);
                const std::string what = std::string(f.name) + " in place, mask " + sizeName(mask);
                // The source canvas now holds the in-place sums, so it serves as the expected
                // image. The alpha forms are compared on three channels, since their fourth is not
                // computed.
                expectImage(out, f.alpha ? 3 : f.n, [&](int x, int y, int c) { return src.get(x, y, c); }, what);
                b2.expectGuard(what);
            }
}

// ---- Row and column sums ----------------------------------------------------

template <class T>
using LineFn = StatusCode (*)(const T*, int32_t, float*, int32_t, RoiSize, int32_t, int32_t);

// One row of the tables for one-dimensional sums. These functions take a mask length and an anchor
// but no border word, value or work buffer, so the window is read straight from memory around the
// region.
template <class T>
struct LineForm {
    const char* name;
    int n;
    bool row;
    LineFn<T> fn;
    int order; // 0: no size check, 1: size after the pointers, 2: size first
};

template <class T>
std::vector<LineForm<T>> lineForms();

template <>
std::vector<LineForm<uint8_t>> lineForms()
{
    return {{"Row_8u32f_C1R", 1, true, zyliSumWindowRow_8u32f_C1R, 0}, {"Row_8u32f_C3R", 3, true, zyliSumWindowRow_8u32f_C3R, 0},
            {"Row_8u32f_C4R", 4, true, zyliSumWindowRow_8u32f_C4R, 0}, {"Column_8u32f_C1R", 1, false, zyliSumWindowColumn_8u32f_C1R, 0},
            {"Column_8u32f_C3R", 3, false, zyliSumWindowColumn_8u32f_C3R, 0}, {"Column_8u32f_C4R", 4, false, zyliSumWindowColumn_8u32f_C4R, 0}};
}

template <>
std::vector<LineForm<uint16_t>> lineForms()
{
    // The row forms check the size after the pointers, and the C3R column form checks it before
    // them. The other column forms have no size check.
    return {{"Row_16u32f_C1R", 1, true, zyliSumWindowRow_16u32f_C1R, 1}, {"Row_16u32f_C3R", 3, true, zyliSumWindowRow_16u32f_C3R, 1},
            {"Row_16u32f_C4R", 4, true, zyliSumWindowRow_16u32f_C4R, 1}, {"Column_16u32f_C1R", 1, false, zyliSumWindowColumn_16u32f_C1R, 0},
            {"Column_16u32f_C3R", 3, false, zyliSumWindowColumn_16u32f_C3R, 2}, {"Column_16u32f_C4R", 4, false, zyliSumWindowColumn_16u32f_C4R, 0}};
}

template <>
std::vector<LineForm<int16_t>> lineForms()
{
    return {{"Row_16s32f_C1R", 1, true, zyliSumWindowRow_16s32f_C1R, 0}, {"Row_16s32f_C3R", 3, true, zyliSumWindowRow_16s32f_C3R, 0},
            {"Row_16s32f_C4R", 4, true, zyliSumWindowRow_16s32f_C4R, 0}, {"Column_16s32f_C1R", 1, false, zyliSumWindowColumn_16s32f_C1R, 0},
            {"Column_16s32f_C3R", 3, false, zyliSumWindowColumn_16s32f_C3R, 2}, {"Column_16s32f_C4R", 4, false, zyliSumWindowColumn_16s32f_C4R, 0}};
}

template <class T>
void lineSweep()
{
    std::mt19937 g(3);
    const RoiSize rois[] = {{1, 1}, {1, 9}, {9, 1}, {33, 4}, {300, 3}, {4, 300}};
    // Pairs of mask length and anchor, the anchor being the number of pixels before the current
    // one. {3, 0} starts at the pixel, {3, 2} ends at it, and {7, 3} is centred.
    const int masks[][2] = {{1, 0}, {2, 1}, {3, 0}, {3, 2}, {7, 3}, {64, 10}, {300, 150}};
    for (const auto& f : lineForms<T>())
        for (const RoiSize r : rois)
            for (const auto& m : masks) {
                const int mask = m[0], anchor = m[1];
                // The window reaches at most mask - 1 pixels to either side, whatever the anchor,
                // so this margin covers rows and columns alike.
                const int M = mask + 1;
                Canvas<T> src(r.width, r.height, f.n, M);
                src.img.fillRandom();
                GuardedImage<float> dst(r.width, r.height, f.n);
                const auto before = dst.snapshot();
                const std::string what = std::string(f.name) + " " + sizeName(r) + " mask " + std::to_string(mask) + " anchor " + std::to_string(anchor);
                ASSERT_EQ(f.fn(src.region(), src.img.step(), dst.ptr(), dst.step(), r, mask, anchor), StatusOk) << what;
                expectImage(dst, f.n, [&](int x, int y, int c) {
                    // The sum is gathered in 64-bit integers and converted to float once: 300
                    // values of 65535 already pass 2^24, where float partial sums start to lose
                    // units.
                    int64_t s = 0;
                    for (int k = 0; k < mask; ++k)
                        s += f.row ? int64_t(src.get(x - anchor + k, y, c)) : int64_t(src.get(x, y - anchor + k, c));
                    return float(s);
                }, what);
                dst.expectOnlyRegion(before, 0, what);
            }
}

TEST(SumWindowLine, RowAndColumnSumsMatchTheExactSum8u) { lineSweep<uint8_t>(); }
TEST(SumWindowLine, RowAndColumnSumsMatchTheExactSum16u) { lineSweep<uint16_t>(); }
TEST(SumWindowLine, RowAndColumnSumsMatchTheExactSum16s) { lineSweep<int16_t>(); }

template <class T>
void lineChecks()
{
    std::vector<T> src(64 * 4);
    std::vector<float> dst(64 * 4);
    for (const auto& f : lineForms<T>()) {
        // A step of 64 bytes is exactly the widest row used here: 4 pixels of 4 float channels.
        const auto call = [&](const T* s, float* d, RoiSize r, int m, int a) { return f.fn(s, 64, d, 64, r, m, a); };
        EXPECT_EQ(call(nullptr, dst.data(), {4, 4}, 3, 1), StatusNullPointer) << f.name;
        EXPECT_EQ(call(src.data(), nullptr, {4, 4}, 3, 1), StatusNullPointer) << f.name;
        EXPECT_EQ(call(src.data(), dst.data(), {4, 4}, 0, 0), StatusBadMaskSize) << f.name;
        // Valid anchors run from 0 to mask - 1, so 3 is the first value too large for a mask of 3.
        EXPECT_EQ(call(src.data(), dst.data(), {4, 4}, 3, 3), StatusBadAnchor) << f.name;
        EXPECT_EQ(call(src.data(), dst.data(), {4, 4}, 3, -1), StatusBadAnchor) << f.name;
        // Null source and zero width together: forms of order 2 report the size, the others the
        // pointer.
        const StatusCode zeroWidthNull = f.order == 2 ? StatusBadSize : StatusNullPointer;
        EXPECT_EQ(call(nullptr, dst.data(), {0, 4}, 3, 1), zeroWidthNull) << f.name;
        // Forms that do not check the size write nothing for an empty one.
        const StatusCode empty = f.order == 0 ? StatusOk : StatusBadSize;
        // Copies the whole destination so that the comparison at the end catches a write by either
        // of the two empty calls.
        const std::vector<float> before = dst;
        EXPECT_EQ(call(src.data() + 8, dst.data(), {0, 4}, 3, 1), empty) << f.name;
        EXPECT_EQ(call(src.data() + 8, dst.data(), {4, 0}, 3, 1), empty) << f.name;
        EXPECT_EQ(dst, before) << f.name;
    }
}

TEST(SumWindowLine, ArgumentChecksInTheirOrder)
{
    lineChecks<uint8_t>();
    lineChecks<uint16_t>();
    lineChecks<int16_t>();
}

TEST(SumWindowLine, LongWindowsAreRoundedOnce)
{
    // 300 rows of 65535 sum to 19,660,500, past 2^24: one rounding of the
    // exact sum.
    std::vector<uint16_t> src(310, 65535);
    float out = 0;
    // A source step of 2 bytes makes each 16-bit element a row of its own, so the vector acts as a
    // column. Starting at element 5 with anchor 5, the window covers elements 0 to 299.
    ASSERT_EQ(zyliSumWindowColumn_16u32f_C1R(src.data() + 5, 2, &out, 4, {1, 1}, 300, 5), StatusOk);
    // The total is even and fits a float exactly, but partial sums don't: 257 values give
    // 16,842,495, which a float would already round.
    EXPECT_EQ(out, float(19660500.0));
    // 40000 pixels of a 16-bit row exceed a 32-bit accumulator.
    std::vector<uint16_t> row(40000, 65535);
    // The sum is 2,621,400,000, past the signed limit of 2,147,483,647. The step of 80000 bytes is
    // the length of the row of 40000 two-byte pixels.
    ASSERT_EQ(zyliSumWindowRow_16u32f_C1R(row.data(), 80000, &out, 4, {1, 1}, 40000, 0), StatusOk);
    EXPECT_EQ(out, float(40000.0 * 65535.0));
}

} // namespace
