// The Sobel filters with border: every kind, type, mask size and border word
// against the plain correlation with the masks, in place, worked values,
// saturation, argument checks and buffer sizes; OpenCV's derivatives where
// it is installed.
#include "image/fixed_kit.h"

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using namespace zyltest;

namespace {

// The masks, rows from the top (the row above first), columns from the left.
const int kHoriz3[] = {-1, -2, -1, 0, 0, 0, 1, 2, 1};
// Each mask is a column factor times a row factor. Here the column 1, -2, 1 multiplies the row 1,
// 2, 1, so the middle row is -2, -4, -2.
const int kHorizSecond3[] = {1, 2, 1, -2, -4, -2, 1, 2, 1};
// Left column minus right column, so brightness rising to the right gives a negative result;
// `kNegVert3` is the same mask with the sign turned.
const int kVert3[] = {1, 0, -1, 2, 0, -2, 1, 0, -1};
const int kNegVert3[] = {-1, 0, 1, -2, 0, 2, -1, 0, 1};
const int kVertSecond3[] = {1, -2, 1, 2, -4, 2, 1, -2, 1};
// Column -1, -2, 0, 2, 1 times row 1, 4, 6, 4, 1. The positive weights sum to 48, so 8-bit input
// reaches at most 48 * 255 = 12240 and fits 16 bits.
const int kHoriz5[] = {-1, -4, -6, -4, -1, -2, -8, -12, -8, -2, 0, 0, 0, 0, 0, 2, 8, 12, 8, 2, 1, 4, 6, 4, 1};
const int kHorizSecond5[] = {1, 4, 6, 4, 1, 0, 0, 0, 0, 0, -2, -8, -12, -8, -2, 0, 0, 0, 0, 0, 1, 4, 6, 4, 1};
// Row factor 1, 2, 0, -2, -1 under the column 1, 4, 6, 4, 1: the transpose of `kHoriz5` with its
// sign turned.
const int kVert5[] = {1, 2, 0, -2, -1, 4, 8, 0, -8, -4, 6, 12, 0, -12, -6, 4, 8, 0, -8, -4, 1, 2, 0, -2, -1};
const int kNegVert5[] = {-1, -2, 0, 2, 1, -4, -8, 0, 8, 4, -6, -12, 0, 12, 6, -4, -8, 0, 8, 4, -1, -2, 0, 2, 1};
const int kVertSecond5[] = {1, 0, -2, 0, 1, 4, 0, -8, 0, 4, 6, 0, -12, 0, 6, 4, 0, -8, 0, 4, 1, 0, -2, 0, 1};

// S is the source pixel type and also the type of the border constant; D is the destination type.
template <class S, class D>
using SobelFn = StatusCode (*)(const S*, int32_t, D*, int32_t, RoiSize, MaskSizeCode, BorderKind, S, uint8_t*);

// One filter with its name for messages and its two reference masks: m3 serves mask code 33, m5
// serves 55. The masks are not owned and must outlive the case, which the static arrays above do.
template <class S, class D>
struct SobelCase {
    const char* name;
    SobelFn<S, D> fn;
    const int* m3;
    const int* m5;
};

// Asks the Vert filter's size function for every Sobel filter, so the callers rely on that size
// being enough for the others too. It uses EXPECT because ASSERT cannot be used in a function that
// returns a value.
template <class S, class D>
int32_t sobelBufferSize(RoiSize roi, int mask)
{
    // If the query fails without writing, -1 converted to `size_t` makes the caller's vector throw
    // rather than run with a short buffer.
    int32_t size = -1;
    const DataTypeCode st = std::is_same_v<S, uint8_t> ? DataType8u : std::is_same_v<S, int16_t> ? DataType16s : DataType32f;
    const DataTypeCode dt = std::is_same_v<D, int16_t> ? DataType16s : DataType32f;
    EXPECT_EQ(zyliFilterSobelVertBorderGetBufferSize(roi, mask, st, dt, 1, &size), StatusOk);
    return size;
}

// Runs one filter over all sizes, both masks and every border word including mirrors, comparing
// each pixel with `derivRef` and checking that nothing outside the region changed.
template <class S, class D>
void checkAgainstReference(const SobelCase<S, D>& c)
{
    std::mt19937 rng(47);
    for (const RoiSize roi : derivSizes())
        for (const int mask : {33, 55})
            for (const int word : derivWords(true)) {
                // `derivSource` rounds float pixels to integers, so the reference sum is exact and
                // does not depend on the order of addition.
                SourceImage<S> src = derivSource<S>(roi.width, roi.height, rng);
                // A negative constant tests the signed types; in 8 bits it would wrap, hence the
                // separate 200.
                const S value = S(std::is_same_v<S, uint8_t> ? 200 : -77);
                GuardedImage<D> dst(roi.width, roi.height, 1);
                // The buffer starts with non-zero bytes, so a filter that expected it cleared
                // would give wrong pixels.
                std::vector<uint8_t> buf(size_t(sobelBufferSize<S, D>(roi, mask)), 0xCD);
                const auto before = dst.snapshot();
                ASSERT_EQ(c.fn(src.region(), src.step(), dst.ptr(), dst.step(), roi, mask, word, value, buf.data()),
                          StatusOk);
                const std::string what = std::string(c.name) + " " + std::to_string(mask) + " " + sizeName(roi)
                    + " word " + std::to_string(word);
                dst.expectOnlyRegion(before, 0, what);
                const int* m = mask == 33 ? c.m3 : c.m5;
                const int k = mask == 33 ? 3 : 5;
                expectImage(dst, 1,
                            [&](int x, int y, int) {
                                // For 16-bit output the reference is clamped; for float,
                                // `saturateTo` just converts.
                                return saturateTo<D>(derivRef(src, x, y, m, k, word, double(value)));
                            },
                            what);
                // One bad case ends the run for this filter, since the remaining ones would mostly
                // repeat the message.
                if (::testing::Test::HasFailure())
                    return;
            }
}

// In place: the source's own rows are the destination; the result is that of
// the call with a separate destination.
template <class S>
void checkInPlace(const SobelCase<S, S>& c)
{
    std::mt19937 rng(5);
    // Regions taller than the mask matter here, because a row is overwritten while later rows
    // still need its old pixels.
    for (const RoiSize roi : {RoiSize{1, 1}, RoiSize{3, 2}, RoiSize{17, 5}, RoiSize{33, 9}, RoiSize{9, 30}})
        for (const int mask : {33, 55})
            for (const int word : {0x01, 0x03, 0x06, 0xF0, 0x13, 0x23, 0x26}) {
                SourceImage<S> src = derivSource<S>(roi.width, roi.height, rng);
                std::vector<S> want(size_t(roi.width) * roi.height);
                std::vector<uint8_t> buf(size_t(sobelBufferSize<S, S>(roi, mask)));
                // The separate destination must come first: the second call overwrites the source
                // this one reads.
                ASSERT_EQ(c.fn(src.region(), src.step(), want.data(), roi.width * int(sizeof(S)), roi, mask, word,
                               S(3), buf.data()),
                          StatusOk);
                // Pixels outside the region stay as they were, so words with in-memory sides read
                // the same border in both calls.
                ASSERT_EQ(c.fn(src.region(), src.step(), src.region(), src.step(), roi, mask, word, S(3), buf.data()),
                          StatusOk);
                // Compares bits rather than values, so a float zero of the other sign would count
                // as a difference.
                for (int y = 0; y < roi.height; ++y)
                    for (int x = 0; x < roi.width; ++x)
                        ASSERT_TRUE(sameBits(src.at(x, y, 0), want[size_t(y) * roi.width + x]))
                            << c.name << " " << mask << " " << sizeName(roi) << " word " << word << " at " << x << ","
                            << y;
            }
}

// Five filters from 8u to 16s. Name, function and both masks must belong together, as the checks
// take the masks from here.
const SobelCase<uint8_t, int16_t> k8u[] = {
    {"Horiz", zyliFilterSobelHorizBorder_8u16s_C1R, kHoriz3, kHoriz5},
    {"HorizSecond", zyliFilterSobelHorizSecondBorder_8u16s_C1R, kHorizSecond3, kHorizSecond5},
    {"Vert", zyliFilterSobelVertBorder_8u16s_C1R, kVert3, kVert5},
    {"NegVert", zyliFilterSobelNegVertBorder_8u16s_C1R, kNegVert3, kNegVert5},
    {"VertSecond", zyliFilterSobelVertSecondBorder_8u16s_C1R, kVertSecond3, kVertSecond5},
};
// For 16-bit sources just the two first derivatives are listed.
const SobelCase<int16_t, int16_t> k16s[] = {
    {"Horiz", zyliFilterSobelHorizBorder_16s_C1R, kHoriz3, kHoriz5},
    {"Vert", zyliFilterSobelVertBorder_16s_C1R, kVert3, kVert5},
};
const SobelCase<float, float> k32f[] = {
    {"Horiz", zyliFilterSobelHorizBorder_32f_C1R, kHoriz3, kHoriz5},
    {"HorizSecond", zyliFilterSobelHorizSecondBorder_32f_C1R, kHorizSecond3, kHorizSecond5},
    {"Vert", zyliFilterSobelVertBorder_32f_C1R, kVert3, kVert5},
    {"NegVert", zyliFilterSobelNegVertBorder_32f_C1R, kNegVert3, kNegVert5},
    {"VertSecond", zyliFilterSobelVertSecondBorder_32f_C1R, kVertSecond3, kVertSecond5},
};

TEST(SobelBorder, MatchesMasks8u16s)
{
    for (const auto& c : k8u)
        checkAgainstReference(c);
}

TEST(SobelBorder, EveryWidth3x3Of8u)
{
    // Passes the 3x3 mask only, since the width check calls the filter with mask code 33.
    for (const auto& c : k8u)
        checkEveryWidth8u(c.name, c.fn, c.m3);
}

TEST(SobelBorder, MatchesMasks16sSaturated)
{
    for (const auto& c : k16s)
        checkAgainstReference(c);
}

TEST(SobelBorder, MatchesMasks32f)
{
    for (const auto& c : k32f)
        checkAgainstReference(c);
}

TEST(SobelBorder, InPlace)
{
    // The 8u filters cannot be run this way: source and destination types differ, and
    // `checkInPlace` accepts one type for both.
    for (const auto& c : k16s)
        checkInPlace(c);
    for (const auto& c : k32f)
        checkInPlace(c);
}

// Random floats: within a few ulp of the sum of the magnitudes of the terms.
TEST(SobelBorder, FloatSumsWithinBound)
{
    std::mt19937 rng(9);
    for (const auto& c : k32f)
        for (const int mask : {33, 55}) {
            const RoiSize roi{45, 11};
            // Built directly instead of through `derivSource`, so the pixels keep their fractions
            // and the float sums really round.
            SourceImage<float> src(roi.width, roi.height, 1, 2, rng, 1000.0);
            std::vector<float> out(size_t(roi.width) * roi.height);
            std::vector<uint8_t> buf(size_t(sobelBufferSize<float, float>(roi, mask)));
            ASSERT_EQ(c.fn(src.region(), src.step(), out.data(), roi.width * 4, roi, mask, 0x03, 0.f, buf.data()),
                      StatusOk);
            const int k = mask == 33 ? 3 : 5;
            const int* m = mask == 33 ? c.m3 : c.m5;
            for (int y = 0; y < roi.height; ++y)
                for (int x = 0; x < roi.width; ++x) {
                    // The tolerance follows the sum of absolute terms, not the result: where large
                    // terms cancel, the result may be near 0 while the rounding error stays in
                    // proportion to the terms.
                    double mag = 0;
                    for (int i = 0; i < k; ++i)
                        for (int j = 0; j < k; ++j)
                            mag += std::abs(m[i * k + j] * derivPixel(src, x + j - k / 2, y + i - k / 2, 0x03, 0));
                    const double want = derivRef(src, x, y, m, k, 0x03, 0);
                    // 2^-24 is the relative error of one float rounding, and 8 of them are
                    // allowed: terms of total size 1000 permit a difference of about 0.0005.
                    ASSERT_NEAR(out[size_t(y) * roi.width + x], want, mag * 8 * 0x1p-24) << c.name << " " << mask;
                }
        }
}

// Random floats, every border word: the same bits as the separable sums in
// the filters' order, whether a pixel lies in the vector middle or at an
// edge: the row factor of each source row (taps from the left, zero weights
// left out), then the column factor over those row sums (rows from the top),
// each step rounded to float.
TEST(SobelBorder, FloatSumOrder)
{
    // h holds the row factor, v the column factor. For k = 3 the last two places of each stay 0,
    // and the loops stop at k.
    struct Case {
        const char* name;
        SobelFn<float, float> fn;
        int k;
        int h[5], v[5];
    };
    // Each column times row reproduces a mask above: -1, 0, 1 down and 1, 2, 1 across is
    // `kHoriz3`.
    const Case cases[] = {
        {"Horiz", zyliFilterSobelHorizBorder_32f_C1R, 3, {1, 2, 1}, {-1, 0, 1}},
        {"Vert", zyliFilterSobelVertBorder_32f_C1R, 3, {1, 0, -1}, {1, 2, 1}},
        {"Horiz", zyliFilterSobelHorizBorder_32f_C1R, 5, {1, 4, 6, 4, 1}, {-1, -2, 0, 2, 1}},
        {"Vert", zyliFilterSobelVertBorder_32f_C1R, 5, {1, 2, 0, -2, -1}, {1, 4, 6, 4, 1}},
        {"VertSecond", zyliFilterSobelVertSecondBorder_32f_C1R, 5, {1, 0, -2, 0, 1}, {1, 4, 6, 4, 1}},
    };
    std::mt19937 rng(31);
    // A constant without an exact binary form, so products with border pixels round as well.
    const float value = 0.3f;
    // The widths range from a single pixel to 67, including values just around 16 and 32, so
    // pixels fall both at edges and in the middle of a row.
    for (const Case& c : cases)
        for (const int w : {1, 2, 3, 5, 8, 9, 16, 17, 31, 33, 67})
            for (const int h : {1, 2, 3, 6})
                for (const int word : derivWords(true)) {
                    const RoiSize roi{w, h};
                    SourceImage<float> src(w, h, 1, 2, rng, 1000.0);
                    std::vector<float> out(size_t(w) * h);
                    // k * 11 turns the side into the mask code: 3 gives 33 and 5 gives 55.
                    std::vector<uint8_t> buf(size_t(sobelBufferSize<float, float>(roi, c.k * 11)));
                    ASSERT_EQ(c.fn(src.region(), src.step(), out.data(), w * 4, roi, c.k * 11, word, value,
                                   buf.data()),
                              StatusOk);
                    const int r = c.k / 2;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            float o = 0;
                            bool firstRow = true;
                            for (int i = 0; i < c.k; ++i) {
                                // Skipping a zero weight is not just a shortcut: adding 0 * p can
                                // turn a sum of -0 into +0, which the bit comparison would report.
                                if (c.v[i] == 0)
                                    continue;
                                float a = 0;
                                bool first = true;
                                for (int j = 0; j < c.k; ++j) {
                                    if (c.h[j] == 0)
                                        continue;
                                    // The pixel passes through double, which holds every float
                                    // exactly, so converting back loses nothing.
                                    const float p = float(derivPixel(src, x + j - r, y + i - r, word, value));
                                    // The first term is assigned, not added to 0, since 0 + -0 is
                                    // +0 and would lose the sign. For taps 1, 0, -1 this gives p0
                                    // and then p0 + (-1 * p2).
                                    a = first ? float(c.h[j]) * p : a + float(c.h[j]) * p;
                                    first = false;
                                }
                                // The row sums are combined the same way, from the already rounded
                                // floats, which is what makes the result depend on the order.
                                o = firstRow ? float(c.v[i]) * a : o + float(c.v[i]) * a;
                                firstRow = false;
                            }
                            ASSERT_TRUE(sameBits(out[size_t(y) * w + x], o))
                                << c.name << " " << c.k << " " << sizeName(roi) << " word " << word << " at " << x
                                << "," << y << ": " << out[size_t(y) * w + x] << " want " << o;
                        }
                }
}

// The worked 3x3 region (1 2 3 / 4 5 6 / 7 8 9) of 16-bit pixels.
TEST(SobelBorder, WorkedValues16s)
{
    // Rows are 3 pixels of 2 bytes, hence the step of 6 in the calls.
    const int16_t img[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        SobelFn<int16_t, int16_t> fn;
        int word;
        int16_t want[9];
    };
    // Pixel 0 of Horiz: replicated, (4 + 8 + 5) - (1 + 2 + 2) = 12; mirrored, the rows above and
    // below are the same, so 0; with constant 0, 2 * 4 + 5 = 13. For Vert with replication, the
    // left column gives 7 and the right 11, so -4.
    const Case cases[] = {
        {zyliFilterSobelHorizBorder_16s_C1R, 1, {12, 12, 12, 24, 24, 24, 12, 12, 12}},
        {zyliFilterSobelHorizBorder_16s_C1R, 3, {0, 0, 0, 24, 24, 24, 0, 0, 0}},
        {zyliFilterSobelHorizBorder_16s_C1R, 6, {13, 20, 17, 18, 24, 18, -13, -20, -17}},
        {zyliFilterSobelVertBorder_16s_C1R, 1, {-4, -8, -4, -4, -8, -4, -4, -8, -4}},
        {zyliFilterSobelVertBorder_16s_C1R, 3, {0, -8, 0, 0, -8, 0, 0, -8, 0}},
        {zyliFilterSobelVertBorder_16s_C1R, 6, {-9, -6, 9, -20, -8, 20, -21, -6, 21}},
    };
    uint8_t buf[256];
    for (const auto& c : cases) {
        int16_t out[9];
        ASSERT_EQ(c.fn(img, 6, out, 6, {3, 3}, 33, c.word, 0, buf), StatusOk);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(out[i], c.want[i]) << "word " << c.word << " pixel " << i;
    }
    // A full-range step edge saturates instead of wrapping.
    std::vector<int16_t> edge(60, 0);
    // The three rows of 20 pixels are -32768, 0 and 32767, the largest vertical step 16 bits
    // allow.
    std::fill(edge.begin(), edge.begin() + 20, int16_t(-32768));
    std::fill(edge.begin() + 40, edge.end(), int16_t(32767));
    std::vector<int16_t> out(60);
    std::vector<uint8_t> wbuf(1024);
    ASSERT_EQ(zyliFilterSobelHorizBorder_16s_C1R(edge.data(), 40, out.data(), 40, {20, 3}, 33, 1, 0, wbuf.data()),
              StatusOk);
    // The middle row sums to 4 * 32767 + 4 * 32768 = 262140, which must clamp to 32767; keeping
    // the low 16 bits would give -4.
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(out[20 + size_t(x)], 32767);
}

TEST(SobelBorder, ChecksInOrder)
{
    uint8_t src[64] = {};
    int16_t dst[64] = {};
    uint8_t buf[64];
    const RoiSize r{4, 4};
    // One set of arguments with the expected status; s, d and b are the source, destination and
    // buffer.
    struct Case {
        const uint8_t* s;
        int16_t* d;
        uint8_t* b;
        RoiSize roi;
        int dstStep, mask, word;
        StatusCode want;
    };
    // Most rows carry a second fault that belongs to a later check, so together they fix the
    // order: pointers, size, step, mask, border word. Step 7 is wrong because it is no multiple of
    // the 2-byte destination pixel.
    const Case cases[] = {
        {nullptr, dst, buf, r, 8, 33, 1, StatusNullPointer},
        {src, dst, nullptr, r, 8, 33, 1, StatusNullPointer},
        {src, nullptr, buf, {0, 4}, 8, 33, 1, StatusNullPointer},
        {src, dst, buf, {0, 4}, 7, 44, 1, StatusBadSize},
        {src, dst, buf, r, 7, 44, 1, StatusStepNotMultiple},
        {src, dst, buf, r, 8, 44, 0x100, StatusBadMaskSize},
        {src, dst, buf, r, 8, 33, 0x100, StatusBadBorderType},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zyliFilterSobelHorizBorder_8u16s_C1R(c.s, 4, c.d, c.dstStep, c.roi, c.mask, c.word, 0, c.b), c.want);
    // Kind 0 is refused unless all four side flags are set, and an unknown kind stays refused even
    // with all of them (0xF4).
    for (const int w : {0x00, 0x02, 0x04, 0x05, 0x07, 0x10, 0xF4, 0x100})
        EXPECT_EQ(zyliFilterSobelVertBorder_8u16s_C1R(src, 4, dst, 8, r, 55, w, 0, buf), StatusBadBorderType) << w;
    // In-memory sides: two rows and columns around the region lie in the array.
    uint8_t big[8 * 8] = {};
    // The 4x4 region starts at row 2, column 2 of the 8x8 array, leaving exactly the two pixels
    // per side that a 5x5 mask reads.
    for (const int w : {0x01, 0x03, 0x06, 0xF0, 0xF1, 0x36, 0x53})
        EXPECT_EQ(zyliFilterSobelVertBorder_8u16s_C1R(big + 2 * 8 + 2, 8, dst, 8, r, 55, w, 0, buf), StatusOk) << w;
    // An odd source step: accepted for 8u, refused for 16s; 32f refuses 6.
    EXPECT_EQ(zyliFilterSobelVertBorder_8u16s_C1R(src, 5, dst, 8, {4, 2}, 33, 1, 0, buf), StatusOk);
    int16_t s16[64] = {};
    // The step counts bytes: 9 is long enough for four 16-bit pixels but odd, so it is refused.
    EXPECT_EQ(zyliFilterSobelVertBorder_16s_C1R(s16, 9, dst, 8, r, 33, 1, 0, buf), StatusStepNotMultiple);
    float f[64] = {};
    EXPECT_EQ(zyliFilterSobelVertBorder_32f_C1R(f, 6, f, 16, {1, 1}, 33, 1, 0, buf), StatusStepNotMultiple);
    // Nothing is written on failure.
    int16_t guard[16];
    // A pattern that zero-filled input would not produce, so any stray write shows.
    std::fill(guard, guard + 16, int16_t(0x5A5A));
    // The border word is the last check in the order tested above, so every other argument here is
    // valid.
    EXPECT_EQ(zyliFilterSobelHorizBorder_8u16s_C1R(src, 4, guard, 8, r, 33, 4, 0, buf), StatusBadBorderType);
    for (const int16_t g : guard)
        EXPECT_EQ(g, int16_t(0x5A5A));
}

TEST(SobelBorderSize, ValuesAndChecks)
{
    int32_t n = -1;
    EXPECT_EQ(zyliFilterSobelVertBorderGetBufferSize({5000, 3}, 55, DataType8u, DataType16s, 1, &n), StatusOk);
    // An 8u row of 5000 pixels needs just 32 bytes, which is why small fixed buffers do for the 8u
    // tests.
    EXPECT_EQ(n, 32);
    EXPECT_EQ(zyliFilterSobelVertBorderGetBufferSize({1, 1}, 33, DataType32f, DataType32f, 1, &n), StatusOk);
    EXPECT_EQ(n, 224);
    EXPECT_EQ(zyliFilterSobelHorizBorderGetBufferSize({17, 1}, 55, DataType16s, DataType16s, 1, &n), StatusOk);
    EXPECT_EQ(n, 672);
    // There is no 16-bit second derivative, and here the type is reported before the null output
    // pointer. The Vert query in the table below reports the null pointer first.
    EXPECT_EQ(zyliFilterSobelVertSecondBorderGetBufferSize({1, 1}, 33, DataType16s, DataType16s, 1, nullptr),
              StatusBadDataType);
    EXPECT_EQ(zyliFilterSobelHorizSecondBorderGetBufferSize({1, 1}, 33, DataType8u, DataType16s, 3, &n),
              StatusBadChannelCount);
    // The same 224 bytes as Vert at 1x1.
    EXPECT_EQ(zyliFilterSobelNegVertBorderGetBufferSize({4, 4}, 33, DataType32f, DataType32f, 1, &n), StatusOk);
    EXPECT_EQ(n, 224);
    // The src and dst fields are data type codes given as plain numbers, and out may be null.
    struct Case {
        RoiSize roi;
        int mask, src, dst, ch;
        int32_t* out;
        StatusCode want;
    };
    // Again each early row holds later faults as well: null pointer, size, mask, types, then
    // channels. The last two rows need a valid type pair to get as far as the channel count and
    // the overflow.
    const Case cases[] = {
        {{0, 0}, 44, 1, 7, 1, nullptr, StatusNullPointer},
        {{0, 1}, 44, 1, 7, 1, &n, StatusBadSize},
        {{1, 1}, 44, 1, 7, 1, &n, StatusBadMaskSize},
        {{1, 1}, 33, 1, 13, 1, &n, StatusBadDataType},
        {{1, 1}, 33, 13, 7, 1, &n, StatusBadDataType},
        {{1, 1}, 33, 5, 5, 1, &n, StatusBadDataType},
        {{1, 1}, 33, 7, 7, 2, &n, StatusBadChannelCount},
        {{INT32_MAX, 1}, 55, 13, 13, 1, &n, StatusSizeOverflow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zyliFilterSobelVertBorderGetBufferSize(c.roi, c.mask, c.src, c.dst, c.ch, c.out), c.want);
}

#ifdef ZYL_HAVE_OPENCV
// OpenCV's derivative (dx = 1 or dy = 1, replicated border) is the
// convolution kernel: our Horiz equals its dy, our Vert its -dx (NegVert dx),
// at both sizes.
TEST(SobelBorder, AgreesWithOpenCV)
{
    std::mt19937 rng(3);
    const int w = 67, h = 23;
    cv::Mat src(h, w, CV_8U);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            src.at<uint8_t>(y, x) = uint8_t(rng());
    for (const int k : {3, 5}) {
        std::vector<int16_t> horiz(size_t(w) * h), negVert(size_t(w) * h), second(size_t(w) * h);
        // A fixed 64 bytes serves all three 8u calls at both mask sizes, without asking for the
        // size.
        uint8_t buf[64];
        ASSERT_EQ(zyliFilterSobelHorizBorder_8u16s_C1R(src.data, int(src.step), horiz.data(), w * 2, {w, h}, k * 11,
                                                       1, 0, buf),
                  StatusOk);
        ASSERT_EQ(zyliFilterSobelNegVertBorder_8u16s_C1R(src.data, int(src.step), negVert.data(), w * 2, {w, h},
                                                         k * 11, 1, 0, buf),
                  StatusOk);
        ASSERT_EQ(zyliFilterSobelHorizSecondBorder_8u16s_C1R(src.data, int(src.step), second.data(), w * 2, {w, h},
                                                             k * 11, 1, 0, buf),
                  StatusOk);
        cv::Mat dy, dx, dyy;
        // The arguments after the depth are the orders in x and y, the aperture, a scale of 1 and
        // an offset of 0, so OpenCV's values are the bare mask sums.
        cv::Sobel(src, dy, CV_16S, 0, 1, k, 1, 0, cv::BORDER_REPLICATE);
        cv::Sobel(src, dx, CV_16S, 1, 0, k, 1, 0, cv::BORDER_REPLICATE);
        // The second derivative in y, compared with HorizSecond. With 8-bit input neither side
        // reaches the limits of 16 bits, so equality is exact.
        cv::Sobel(src, dyy, CV_16S, 0, 2, k, 1, 0, cv::BORDER_REPLICATE);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(horiz[size_t(y) * w + x], dy.at<int16_t>(y, x)) << k << " " << x << "," << y;
                ASSERT_EQ(negVert[size_t(y) * w + x], dx.at<int16_t>(y, x)) << k << " " << x << "," << y;
                ASSERT_EQ(second[size_t(y) * w + x], dyy.at<int16_t>(y, x)) << k << " " << x << "," << y;
            }
    }
}
#endif

} // namespace
