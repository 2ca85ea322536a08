// The Prewitt, Scharr and Roberts derivative filters with border: every
// operator, type and border word against the plain correlation with the
// masks, in place, argument checks and buffer sizes; OpenCV's Scharr where
// it is installed.
#include "image/fixed_kit.h"

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using namespace zyltest;

namespace {

// Rows from the top, columns from the left.
const int kPrewittHoriz[] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};
// Left minus right, the opposite sign to kScharrVert, which is right minus left. On a row step
// from 10 to 20 this mask gives 3 * (10 - 20) = -30, while kScharrVert gives 16 * 10 = 160.
const int kPrewittVert[] = {1, 0, -1, 1, 0, -1, 1, 0, -1};
const int kScharrHoriz[] = {-3, -10, -3, 0, 0, 0, 3, 10, 3};
const int kScharrVert[] = {-3, 0, 3, -10, 0, 10, -3, 0, 3};
// Both Roberts masks are two-pixel differences set in a 3x3 grid so the same reference code can
// apply them: centre minus upper left here, centre minus upper right in kRobertsUp.
const int kRobertsDown[] = {-1, 0, 0, 0, 1, 0, 0, 0, 0};
const int kRobertsUp[] = {0, 0, -1, 0, 1, 0, 0, 0, 0};

template <class S, class D>
using DerivFn = StatusCode (*)(const S*, int32_t, D*, int32_t, RoiSize, MaskSizeCode, BorderKind, S, uint8_t*);
using SizeFn = StatusCode (*)(RoiSize, MaskSizeCode, DataTypeCode, DataTypeCode, int32_t, int32_t*);

// Ties a filter to the mask it must reproduce and to the function that sizes its work buffer. The
// checks are written once against this struct, and S and D fix the pixel types at compile time.
template <class S, class D>
struct DerivCase {
    const char* name;
    DerivFn<S, D> fn;
    // Nine coefficients, row by row. A plain pointer carries no link to fn, so a wrong pairing in
    // the tables still compiles and shows up only as wrong pixels.
    const int* mask;
    SizeFn size;
};

// Any type other than uint8_t and int16_t falls through to DataType32f, so a new pixel type needs
// its own branch here.
template <class T>
DataTypeCode codeOf()
{
    return std::is_same_v<T, uint8_t> ? DataType8u : std::is_same_v<T, int16_t> ? DataType16s : DataType32f;
}

template <class S, class D>
void checkAgainstReference(const DerivCase<S, D>& c)
{
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 rng(11);
    for (const RoiSize roi : derivSizes())
        for (const int word : derivWords(true)) {
            SourceImage<S> src = derivSource<S>(roi.width, roi.height, rng);
            // 250 lies near the top of the uint8_t range; -300 is negative and does not fit in 8
            // bits, so a border value narrowed to a byte would change it.
            const S value = S(std::is_same_v<S, uint8_t> ? 250 : -300);
            GuardedImage<D> dst(roi.width, roi.height, 1);
            int32_t size = 0;
            ASSERT_EQ(c.size(roi, 33, codeOf<S>(), codeOf<D>(), 1, &size), StatusOk);
            // The buffer has exactly the reported size and starts as 0xEE bytes, so a filter that
            // counts on zeroed scratch memory does not get it.
            std::vector<uint8_t> buf(size_t(size), 0xEE);
            // Must be taken before the filter runs, since expectOnlyRegion compares against it to
            // find writes outside the region.
            const auto before = dst.snapshot();
            ASSERT_EQ(c.fn(src.region(), src.step(), dst.ptr(), dst.step(), roi, 33, word, value, buf.data()), StatusOk);
            const std::string what = std::string(c.name) + " " + sizeName(roi) + " word " + std::to_string(word);
            dst.expectOnlyRegion(before, 0, what);
            // The reference sum is saturated to D before comparing. For Scharr on int16_t it can
            // reach 16 * 65535 = 1048560, far beyond 32767; on uint8_t it stays within 16 * 255 =
            // 4080.
            expectImage(dst, 1,
                        [&](int x, int y, int) { return saturateTo<D>(derivRef(src, x, y, c.mask, 3, word, double(value))); },
                        what);
            // HasFailure covers the whole running test, so after one operator fails, the operators
            // that follow in the table stop after their first size and border word.
            if (::testing::Test::HasFailure())
                return;
        }
}

// Source and destination share one type because the result overwrites the source.
template <class S>
void checkInPlace(const DerivCase<S, S>& c)
{
    std::mt19937 rng(12);
    // Includes regions narrower or lower than the 3x3 mask, where a pixel has border on opposite
    // sides at once.
    for (const RoiSize roi : {RoiSize{1, 1}, RoiSize{2, 1}, RoiSize{1, 3}, RoiSize{19, 6}, RoiSize{40, 2}})
        for (const int word : {0x01, 0x03, 0x06, 0xF0, 0x13, 0x23, 0x83, 0x46}) {
            SourceImage<S> src = derivSource<S>(roi.width, roi.height, rng);
            std::vector<S> want(size_t(roi.width) * roi.height);
            int32_t size = 0;
            ASSERT_EQ(c.size(roi, 33, codeOf<S>(), codeOf<S>(), 1, &size), StatusOk);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            // The separate-destination run must come first, while the source is still intact. Its
            // rows are packed without padding, which is why the comparison below indexes with y *
            // width + x.
            ASSERT_EQ(c.fn(src.region(), src.step(), want.data(), roi.width * int(sizeof(S)), roi, 33, word, S(5),
                           buf.data()),
                      StatusOk);
            // The source is now also the destination, so a filter that reads a neighbour after
            // overwriting it differs from want.
            ASSERT_EQ(c.fn(src.region(), src.step(), src.region(), src.step(), roi, 33, word, S(5), buf.data()),
                      StatusOk);
            for (int y = 0; y < roi.height; ++y)
                for (int x = 0; x < roi.width; ++x)
                    ASSERT_TRUE(sameBits(src.at(x, y, 0), want[size_t(y) * roi.width + x]))
                        << c.name << " " << sizeName(roi) << " word " << word << " at " << x << "," << y;
        }
}

const DerivCase<uint8_t, int16_t> k8u[] = {
    {"PrewittHoriz", zyliFilterPrewittHorizBorder_8u16s_C1R, kPrewittHoriz, zyliFilterPrewittHorizBorderGetBufferSize},
    {"PrewittVert", zyliFilterPrewittVertBorder_8u16s_C1R, kPrewittVert, zyliFilterPrewittVertBorderGetBufferSize},
    {"ScharrHoriz", zyliFilterScharrHorizMaskBorder_8u16s_C1R, kScharrHoriz, zyliFilterScharrHorizMaskBorderGetBufferSize},
    {"ScharrVert", zyliFilterScharrVertMaskBorder_8u16s_C1R, kScharrVert, zyliFilterScharrVertMaskBorderGetBufferSize},
    {"RobertsDown", zyliFilterRobertsDownBorder_8u16s_C1R, kRobertsDown, zyliFilterRobertsDownBorderGetBufferSize},
    {"RobertsUp", zyliFilterRobertsUpBorder_8u16s_C1R, kRobertsUp, zyliFilterRobertsUpBorderGetBufferSize},
};
// The size functions are the same as for the other pixel types; they tell the types apart by the
// codes passed in.
const DerivCase<int16_t, int16_t> k16s[] = {
    {"PrewittHoriz", zyliFilterPrewittHorizBorder_16s_C1R, kPrewittHoriz, zyliFilterPrewittHorizBorderGetBufferSize},
    {"PrewittVert", zyliFilterPrewittVertBorder_16s_C1R, kPrewittVert, zyliFilterPrewittVertBorderGetBufferSize},
    {"ScharrHoriz", zyliFilterScharrHorizMaskBorder_16s_C1R, kScharrHoriz, zyliFilterScharrHorizMaskBorderGetBufferSize},
    {"ScharrVert", zyliFilterScharrVertMaskBorder_16s_C1R, kScharrVert, zyliFilterScharrVertMaskBorderGetBufferSize},
    {"RobertsDown", zyliFilterRobertsDownBorder_16s_C1R, kRobertsDown, zyliFilterRobertsDownBorderGetBufferSize},
    {"RobertsUp", zyliFilterRobertsUpBorder_16s_C1R, kRobertsUp, zyliFilterRobertsUpBorderGetBufferSize},
};
const DerivCase<float, float> k32f[] = {
    {"PrewittHoriz", zyliFilterPrewittHorizBorder_32f_C1R, kPrewittHoriz, zyliFilterPrewittHorizBorderGetBufferSize},
    {"PrewittVert", zyliFilterPrewittVertBorder_32f_C1R, kPrewittVert, zyliFilterPrewittVertBorderGetBufferSize},
    {"ScharrHoriz", zyliFilterScharrHorizMaskBorder_32f_C1R, kScharrHoriz, zyliFilterScharrHorizMaskBorderGetBufferSize},
    {"ScharrVert", zyliFilterScharrVertMaskBorder_32f_C1R, kScharrVert, zyliFilterScharrVertMaskBorderGetBufferSize},
    {"RobertsDown", zyliFilterRobertsDownBorder_32f_C1R, kRobertsDown, zyliFilterRobertsDownBorderGetBufferSize},
    {"RobertsUp", zyliFilterRobertsUpBorder_32f_C1R, kRobertsUp, zyliFilterRobertsUpBorderGetBufferSize},
};

TEST(DerivBorder, MatchesMasks8u16s)
{
    for (const auto& c : k8u)
        checkAgainstReference(c);
}

TEST(DerivBorder, EveryWidth3x3Of8u)
{
    for (const auto& c : k8u)
        checkEveryWidth8u(c.name, c.fn, c.mask);
}

TEST(DerivBorder, MatchesMasks16sSaturated)
{
    for (const auto& c : k16s)
        checkAgainstReference(c);
}

TEST(DerivBorder, MatchesMasks32f)
{
    for (const auto& c : k32f)
        checkAgainstReference(c);
}

// The 8u table cannot take part: its source and destination types differ, and checkInPlace accepts
// only DerivCase<S, S>.
TEST(DerivBorder, InPlace)
{
    for (const auto& c : k16s)
        checkInPlace(c);
    for (const auto& c : k32f)
        checkInPlace(c);
}

TEST(DerivBorder, ChecksInOrder)
{
    uint8_t src[64] = {}, buf[64];
    int16_t dst[64] = {};
    const RoiSize r{4, 4};
    for (const auto& c : k8u) {
        EXPECT_EQ(c.fn(nullptr, 4, dst, 8, r, 33, 1, 0, buf), StatusNullPointer) << c.name;
        EXPECT_EQ(c.fn(src, 4, dst, 8, r, 33, 1, 0, nullptr), StatusNullPointer) << c.name;
        // Two bad arguments at once: height 0 and mask 55. The expected status shows that the size
        // is checked before the mask.
        EXPECT_EQ(c.fn(src, 4, dst, 8, {4, 0}, 55, 1, 0, buf), StatusBadSize) << c.name;
        // Step 7 is not a multiple of the 2-byte destination pixel. The mask is wrong too, so the
        // step check has to come first.
        EXPECT_EQ(c.fn(src, 4, dst, 7, r, 55, 1, 0, buf), StatusStepNotMultiple) << c.name;
        // An odd source step is fine for one-byte pixels; it just leaves one byte of padding per
        // row.
        EXPECT_EQ(c.fn(src, 5, dst, 8, {4, 2}, 33, 1, 0, buf), StatusOk) << c.name;
        // Mask and border word are both wrong, and the mask is reported.
        EXPECT_EQ(c.fn(src, 4, dst, 8, r, 55, 0x100, 0, buf), StatusBadMaskSize) << c.name;
        for (const int w : {0x04, 0x70, 0x100, 0x00, 0x02})
            EXPECT_EQ(c.fn(src, 4, dst, 8, r, 33, w, 0, buf), StatusBadBorderType) << c.name << " " << w;
    }
    int16_t s16[64] = {};
    EXPECT_EQ(zyliFilterPrewittVertBorder_16s_C1R(s16, 7, dst, 8, r, 33, 1, 0, buf), StatusStepNotMultiple);
    EXPECT_EQ(zyliFilterRobertsUpBorder_16s_C1R(s16, 8, dst, 8, r, 55, 1, 0, buf), StatusBadMaskSize);
}

TEST(DerivBorderSize, ValuesAndChecks)
{
    int32_t n = 0;
    for (const SizeFn f : {zyliFilterPrewittHorizBorderGetBufferSize, zyliFilterScharrVertMaskBorderGetBufferSize}) {
        // For these operators a bad mask is reported even when the result pointer is null; the
        // Roberts functions below report the null pointer first.
        EXPECT_EQ(f({1, 1}, 55, 1, 7, 1, nullptr), StatusBadMaskSize);
        EXPECT_EQ(f({1, 1}, 33, 1, 7, 1, nullptr), StatusNullPointer);
        EXPECT_EQ(f({0, 1}, 33, 1, 7, 1, &n), StatusBadSize);
        EXPECT_EQ(f({9000, 1}, 33, 1, 7, 1, &n), StatusOk);
        EXPECT_EQ(n, 32);
        // The expected sizes step up between widths 16 and 17 and fit 32 + 192 * ceil(width / 16):
        // 224 for 1 and 16, 416 for 17.
        for (const auto& [w, want] : {std::pair{1, 224}, std::pair{16, 224}, std::pair{17, 416}}) {
            EXPECT_EQ(f({w, 3}, 33, 7, 7, 1, &n), StatusOk);
            EXPECT_EQ(n, want);
        }
        EXPECT_EQ(f({1, 1}, 33, 7, 13, 1, &n), StatusBadDataType);
        EXPECT_EQ(f({1, 1}, 33, 13, 13, 3, &n), StatusBadChannelCount);
        EXPECT_EQ(f({1, 1}, 33, 5, 7, 1, &n), StatusBadDataType);
        EXPECT_EQ(f({1, 1}, 33, 5, 5, 1, &n), StatusBadDataType);
    }
    for (const SizeFn f : {zyliFilterRobertsDownBorderGetBufferSize, zyliFilterRobertsUpBorderGetBufferSize}) {
        EXPECT_EQ(f({1, 1}, 55, 7, 7, 1, nullptr), StatusNullPointer);
        EXPECT_EQ(f({1, 1}, 55, 7, 7, 1, &n), StatusBadMaskSize);
        struct Case {
            int w, src, dst, want;
        };
        // These fit 64 bytes plus, per started 16 pixels of width, 64 for codes 7 to 7 and 128 for
        // 13 to 13. Width 17 thus gives 64 + 2 * 128 = 320, while codes 1 to 7 stay at 64 even at
        // width 5000.
        for (const Case c : {Case{1, 7, 7, 128}, Case{16, 7, 7, 128}, Case{1, 13, 13, 192}, Case{16, 13, 13, 192},
                             Case{17, 7, 7, 192}, Case{17, 13, 13, 320}, Case{5000, 1, 7, 64}}) {
            EXPECT_EQ(f({c.w, 2}, 33, c.src, c.dst, 1, &n), StatusOk);
            EXPECT_EQ(n, c.want) << c.w;
        }
        EXPECT_EQ(f({1, 1}, 33, 13, 7, 1, &n), StatusBadDataType);
        EXPECT_EQ(f({1, 1}, 33, 7, 7, 3, &n), StatusBadChannelCount);
    }
}

#ifdef ZYL_HAVE_OPENCV
// OpenCV's Scharr (dx: right minus left, dy: below minus above) with a
// replicated border.
TEST(DerivBorder, AgreesWithOpenCV)
{
    std::mt19937 rng(2);
    const int w = 53, h = 19;
    cv::Mat src(h, w, CV_8U);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            src.at<uint8_t>(y, x) = uint8_t(rng());
    std::vector<int16_t> horiz(size_t(w) * h), vert(size_t(w) * h);
    uint8_t buf[64];
    // The source step comes from the Mat, while the output rows are packed at w * 2 bytes, two per
    // int16_t.
    ASSERT_EQ(zyliFilterScharrHorizMaskBorder_8u16s_C1R(src.data, int(src.step), horiz.data(), w * 2, {w, h}, 33, 1, 0,
                                                        buf),
              StatusOk);
    ASSERT_EQ(zyliFilterScharrVertMaskBorder_8u16s_C1R(src.data, int(src.step), vert.data(), w * 2, {w, h}, 33, 1, 0,
                                                       buf),
              StatusOk);
    cv::Mat dx, dy;
    // The 16-bit output depth keeps sign and full range, as 8-bit input gives at most 4080 in
    // magnitude. Scale 1 and offset 0 leave the raw mask sums.
    cv::Scharr(src, dx, CV_16S, 1, 0, 1, 0, cv::BORDER_REPLICATE);
    cv::Scharr(src, dy, CV_16S, 0, 1, 1, 0, cv::BORDER_REPLICATE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The names cross over: the Horiz mask subtracts the row above from the row below,
            // which is OpenCV's dy, and Vert matches dx.
            ASSERT_EQ(horiz[size_t(y) * w + x], dy.at<int16_t>(y, x)) << x << "," << y;
            ASSERT_EQ(vert[size_t(y) * w + x], dx.at<int16_t>(y, x)) << x << "," << y;
        }
}
#endif

} // namespace
