// The fixed-mask filters with border (high-pass, Laplace, sharpening): every
// type, layout, mask and border word against the plain correlation with the
// masks, the rounding of the sharpening, saturation, AC4 alpha, argument
// checks and buffer sizes; OpenCV's Laplacian where it is installed.
#include "image/fixed_kit.h"

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using namespace zyltest;

namespace {

// Runs the high-pass, Laplace and sharpening border filters and compares each output pixel with a
// correlation summed here in double precision. The masks below feed `checkFamily`, which takes a
// table of four filter forms for one pixel type, asks the family's size function for the work
// buffer, calls the form for the layout, and then checks both the region and what surrounds it.
// Separate tests pin down rounding, saturation, the order of the argument checks and exact buffer
// sizes by hand-worked numbers. The position of a family in `Fam` ties it to its size function, so
// both lists must keep the same order.
const int kLaplace3[] = {-1, -1, -1, -1, 8, -1, -1, -1, -1};
// The weights sum to 8, so dividing by 8 leaves a flat area unchanged: 16 * 50 - 8 * 50 = 400, and
// 400 / 8 = 50.
const int kSharpen3[] = {-1, -1, -1, -1, 16, -1, -1, -1, -1};
// Like the 3x3 mask, this is the centre times the number of pixels (25) minus the sum of the whole
// window, so a flat area gives 0.
const int kHipass5[] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 24,
                        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// The rows sum to -12, 0, 24, 0 and -12, so the total is 0. The mask is symmetric, so flipping it
// would not change a result.
const int kLaplace5[] = {-1, -3, -4, -3, -1, -3, 0, 6, 0, -3, -4, 6, 20, 6, -4, -3, 0, 6, 0, -3, -1, -3, -4, -3, -1};

// v / 8 rounded to nearest, ties to even.
double eighthEven(double v)
{
    // Only a fraction of exactly one half needs the tie rule, and the test for it is exact because
    // an integer divided by 8 has an exact double. For v = -12, q is -1.5 and f is -2.
    const double q = v / 8, f = std::floor(q);
    if (q - f != 0.5)
        return std::nearbyint(q);
    // `fmod` gives 0 or -0 for an even f, both equal to 0, and 1 or -1 for an odd one. So -1.5 (f
    // = -2) stays at -2, and -2.5 (f = -3) moves up to -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// One-channel forms take the border constant by value; the forms below take a pointer to one
// constant per channel, which may be null where no constant is needed.
template <class T>
using C1Fn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, MaskSizeCode, BorderKind, T, uint8_t*);
template <class T>
using CnFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, MaskSizeCode, BorderKind, const T*, uint8_t*);

// The four layouts of one filter for one pixel type. The tables fill it by position, and c3, c4
// and ac4 share a signature, so the compiler would not notice two swapped entries.
template <class T>
struct FixedForms {
    C1Fn<T> c1;
    CnFn<T> c3, c4, ac4;
};

// Any type other than the two integer ones maps to 32f, so a new pixel type needs its own branch
// here.
template <class T>
DataTypeCode typeCode()
{
    return std::is_same_v<T, uint8_t> ? DataType8u : std::is_same_v<T, int16_t> ? DataType16s : DataType32f;
}

// The values index `kSizeFns` and also offset the random seed, so each family sees its own images.
enum Fam { kHipass, kLaplace, kSharpen };

using SizeFn = StatusCode (*)(RoiSize, MaskSizeCode, DataTypeCode, DataTypeCode, int32_t, int32_t*);
const SizeFn kSizeFns[] = {zyliFilterHipassBorderGetBufferSize, zyliFilterLaplaceBorderGetBufferSize,
                           zyliFilterSharpenBorderGetBufferSize};

// Goes through every layout, size, mask and border word for one family and type. An ASSERT leaves
// this function alone, not the calling test, which then goes on to its next type.
template <class T>
void checkFamily(Fam fam, const FixedForms<T>& f)
{
    std::mt19937 rng(44 + int(fam));
    // Several regions are narrower or lower than the 5x5 mask, so both opposite borders fall
    // within one window.
    const std::vector<RoiSize> sizes = {{1, 1}, {3, 9}, {5, 5}, {4, 4}, {6, 6}, {1, 7}, {9, 1}, {37, 6}, {300, 3}};
    // Sharpening has a 3x3 mask only; 55 is refused with `StatusBadMaskSize`.
    const std::vector<int> masks = fam == kSharpen ? std::vector<int>{33} : std::vector<int>{33, 55};
    // Layout 9 stands for AC4: four channels in memory, of which the first three are filtered.
    for (const int layout : {1, 3, 4, 9})
        for (const RoiSize roi : sizes)
            for (const int mask : masks)
                for (const int word : derivWords(false)) {
                    const int ch = layout == 9 ? 4 : layout;
                    const int computed = layout == 9 ? 3 : ch;
                    // The source carries two real pixels on every side, the radius of a 5x5 mask,
                    // so a word with in-memory flags reads within the image.
                    SourceImage<T> src = derivSource<T>(roi.width, roi.height, rng, ch);
                    // The constants differ per channel, so a filter that used the wrong channel's
                    // value would fail.
                    const T value[4] = {T(7), T(200), T(100), T(50)};
                    GuardedImage<T> dst(roi.width, roi.height, ch);
                    dst.fillRandom();
                    int32_t size = 0;
                    // AC4 asks for its buffer with 4 channels, the count in memory, not the 3 that
                    // are computed.
                    ASSERT_EQ(kSizeFns[fam](roi, mask, typeCode<T>(), typeCode<T>(), ch, &size), StatusOk);
                    std::vector<uint8_t> buf(static_cast<size_t>(size));
                    // Must follow `fillRandom` and precede the call, since the later check
                    // compares against this state.
                    const auto before = dst.snapshot();
                    StatusCode st;
                    if (layout == 1)
                        st = f.c1(src.region(), src.step(), dst.ptr(), dst.step(), roi, mask, word, value[0], buf.data());
                    else
                        st = (layout == 3 ? f.c3 : layout == 4 ? f.c4 : f.ac4)(src.region(), src.step(), dst.ptr(),
                                                                            dst.step(), roi, mask, word, value,
                                                                            buf.data());
                    ASSERT_EQ(st, StatusOk);
                    const std::string what = std::string("family ") + std::to_string(int(fam)) + " layout "
                        + std::to_string(layout) + " mask " + std::to_string(mask) + " " + sizeName(roi) + " word "
                        + std::to_string(word);
                    // Bit 3 stands for the fourth channel: for AC4 the alpha must keep the content
                    // it had before the call.
                    dst.expectOnlyRegion(before, layout == 9 ? 0x8u : 0u, what);
                    // The 3x3 high-pass and Laplace share one mask; the families differ at 5x5
                    // only.
                    const int* m = fam == kSharpen ? kSharpen3
                        : mask == 33               ? kLaplace3
                        : fam == kHipass           ? kHipass5
                                                   : kLaplace5;
                    const int k = mask == 33 ? 3 : 5;
                    expectImage(dst, computed,
                                [&](int x, int y, int c) {
                                    // The sum is written out here because `derivRef` reads channel
                                    // 0, while this needs channel c with its own border constant.
                                    double v = 0;
                                    for (int i = 0; i < k; ++i)
                                        for (int j = 0; j < k; ++j)
                                            v += m[i * k + j]
                                                * derivPixel(src, x + j - k / 2, y + i - k / 2, word, double(value[c]), c);
                                    // Rounding must come before `saturateTo`, whose integer cast
                                    // truncates: v = 28 gives 3.5, which would become 3 rather
                                    // than 4. Floats keep the exact quotient.
                                    if (fam == kSharpen)
                                        v = std::is_floating_point_v<T> ? v / 8 : eighthEven(v);
                                    return saturateTo<T>(v);
                                },
                                what);
                    // Stops at the first bad case to keep the log short. The flag covers the whole
                    // test, so after a failure the next type runs one case and returns too.
                    if (::testing::Test::HasFailure())
                        return;
                }
}

const FixedForms<uint8_t> kHipass8u = {zyliFilterHipassBorder_8u_C1R, zyliFilterHipassBorder_8u_C3R,
                                       zyliFilterHipassBorder_8u_C4R, zyliFilterHipassBorder_8u_AC4R};
const FixedForms<int16_t> kHipass16s = {zyliFilterHipassBorder_16s_C1R, zyliFilterHipassBorder_16s_C3R,
                                        zyliFilterHipassBorder_16s_C4R, zyliFilterHipassBorder_16s_AC4R};
const FixedForms<float> kHipass32f = {zyliFilterHipassBorder_32f_C1R, zyliFilterHipassBorder_32f_C3R,
                                      zyliFilterHipassBorder_32f_C4R, zyliFilterHipassBorder_32f_AC4R};
const FixedForms<uint8_t> kLaplace8u = {zyliFilterLaplaceBorder_8u_C1R, zyliFilterLaplaceBorder_8u_C3R,
                                        zyliFilterLaplaceBorder_8u_C4R, zyliFilterLaplaceBorder_8u_AC4R};
const FixedForms<int16_t> kLaplace16s = {zyliFilterLaplaceBorder_16s_C1R, zyliFilterLaplaceBorder_16s_C3R,
                                         zyliFilterLaplaceBorder_16s_C4R, zyliFilterLaplaceBorder_16s_AC4R};
const FixedForms<float> kLaplace32f = {zyliFilterLaplaceBorder_32f_C1R, zyliFilterLaplaceBorder_32f_C3R,
                                       zyliFilterLaplaceBorder_32f_C4R, zyliFilterLaplaceBorder_32f_AC4R};
const FixedForms<uint8_t> kSharpen8u = {zyliFilterSharpenBorder_8u_C1R, zyliFilterSharpenBorder_8u_C3R,
                                        zyliFilterSharpenBorder_8u_C4R, zyliFilterSharpenBorder_8u_AC4R};
const FixedForms<int16_t> kSharpen16s = {zyliFilterSharpenBorder_16s_C1R, zyliFilterSharpenBorder_16s_C3R,
                                         zyliFilterSharpenBorder_16s_C4R, zyliFilterSharpenBorder_16s_AC4R};
const FixedForms<float> kSharpen32f = {zyliFilterSharpenBorder_32f_C1R, zyliFilterSharpenBorder_32f_C3R,
                                       zyliFilterSharpenBorder_32f_C4R, zyliFilterSharpenBorder_32f_AC4R};

TEST(FixedMaskBorder, Hipass)
{
    checkFamily(kHipass, kHipass8u);
    checkFamily(kHipass, kHipass16s);
    checkFamily(kHipass, kHipass32f);
}

TEST(FixedMaskBorder, Laplace)
{
    checkFamily(kLaplace, kLaplace8u);
    checkFamily(kLaplace, kLaplace16s);
    checkFamily(kLaplace, kLaplace32f);
}

TEST(FixedMaskBorder, Sharpen)
{
    checkFamily(kSharpen, kSharpen8u);
    checkFamily(kSharpen, kSharpen16s);
    checkFamily(kSharpen, kSharpen32f);
}

// Sharpening rounds v / 8 to nearest even: centre 10 and neighbours summing
// to 140 (v = 20) gives 2, to 132 (v = 28) gives 4, to 200 gives 0; 16s
// -1.5 and -2.5 both give -2.
TEST(FixedMaskBorder, SharpenRoundsToEven)
{
    struct Case {
        // The ring holds the eight neighbours row by row, skipping the centre.
        int centre, ring[8], want;
    };
    // The centre contributes 160. So 160 - 140 = 20 gives 2.5 and rounds to 2, 160 - 132 = 28
    // gives 3.5 and rounds to 4, and 160 - 200 = -40 gives -5, which saturates to 0.
    const Case cases[] = {
        {10, {20, 20, 20, 20, 20, 20, 10, 10}, 2},
        {10, {20, 20, 20, 20, 20, 16, 8, 8}, 4},
        {10, {25, 25, 25, 25, 25, 25, 25, 25}, 0},
    };
    uint8_t buf[4096];
    for (const auto& c : cases) {
        const uint8_t img[9] = {uint8_t(c.ring[0]), uint8_t(c.ring[1]), uint8_t(c.ring[2]), uint8_t(c.ring[3]),
                                uint8_t(c.centre),  uint8_t(c.ring[4]), uint8_t(c.ring[5]), uint8_t(c.ring[6]),
                                uint8_t(c.ring[7])};
        // A start value that no case expects, so an output left unwritten fails.
        uint8_t out = 0xEE;
        // Word 0xF0 declares all four sides in memory, so this single pixel reads its real
        // neighbours from `img` and no border rule applies.
        ASSERT_EQ(zyliFilterSharpenBorder_8u_C1R(img + 4, 3, &out, 1, {1, 1}, 33, 0xF0, 0, buf), StatusOk);
        EXPECT_EQ(out, c.want);
    }
    // The corner has weight -1, so 12 gives -12 / 8 = -1.5 and 20 gives -2.5; both ties go to -2,
    // and their negatives to 2.
    for (const auto& [ring, want] : {std::pair{12, -2}, std::pair{20, -2}, std::pair{-12, 2}, std::pair{-20, 2}}) {
        // A centre of 0 and one neighbour of -v.
        const int16_t img[9] = {int16_t(ring), 0, 0, 0, 0, 0, 0, 0, 0};
        int16_t out = 0;
        ASSERT_EQ(zyliFilterSharpenBorder_16s_C1R(img + 4, 6, &out, 2, {1, 1}, 33, 0xF0, 0, buf), StatusOk);
        EXPECT_EQ(out, want) << ring;
    }
}

TEST(FixedMaskBorder, Saturation)
{
    uint8_t buf[8192];
    // 16s 5x5 Laplace of one pixel of 32767 on zeros.
    std::vector<int16_t> img(81, 0), out(81, 0);
    // Index 40 is row 4, column 4, the middle of the 9x9 image, so the outputs around it show
    // single mask weights times 32767.
    img[40] = 32767;
    ASSERT_EQ(zyliFilterLaplaceBorder_16s_C1R(img.data(), 18, out.data(), 18, {9, 9}, 55, 6, 0, buf), StatusOk);
    EXPECT_EQ(out[40], 32767);
    // Two columns to the right the pixel meets weight -4: -131068 saturates. Two rows down, the
    // next check meets -4 as well.
    EXPECT_EQ(out[42], -32768);
    EXPECT_EQ(out[40 + 18], -32768);
    // Two rows down and two columns right is a mask corner of weight -1, so -32767 fits and must
    // come out unclamped.
    EXPECT_EQ(out[40 + 20], -32767);
    // One row down and one column right meets a weight of 0.
    EXPECT_EQ(out[40 + 10], 0);
    // 8u Laplace: 0 inside 255s gives 0, 255 inside 0s gives 255.
    const uint8_t a[9] = {255, 255, 255, 255, 0, 255, 255, 255, 255}, b[9] = {0, 0, 0, 0, 255, 0, 0, 0, 0};
    uint8_t o = 9;
    // The sum is -8 * 255 = -2040, clamped to 0; the second image gives 8 * 255 = 2040, clamped to
    // 255.
    ASSERT_EQ(zyliFilterLaplaceBorder_8u_C1R(a + 4, 3, &o, 1, {1, 1}, 33, 0xF0, 0, buf), StatusOk);
    EXPECT_EQ(o, 0);
    ASSERT_EQ(zyliFilterLaplaceBorder_8u_C1R(b + 4, 3, &o, 1, {1, 1}, 33, 0xF0, 0, buf), StatusOk);
    EXPECT_EQ(o, 255);
}

TEST(FixedMaskBorder, ChecksInOrder)
{
    uint8_t src[64] = {}, dst[64] = {}, buf[4096];
    const RoiSize r{4, 4};
    EXPECT_EQ(zyliFilterLaplaceBorder_8u_C1R(nullptr, 4, dst, 4, r, 33, 1, 0, buf), StatusNullPointer);
    EXPECT_EQ(zyliFilterLaplaceBorder_8u_C1R(src, 4, dst, 4, r, 33, 1, 0, nullptr), StatusNullPointer);
    // Both the size and the mask are bad here, and the size must be reported; the next call does
    // the same for mask against border word.
    EXPECT_EQ(zyliFilterLaplaceBorder_8u_C1R(src, 4, dst, 4, {0, 1}, 44, 1, 0, buf), StatusBadSize);
    EXPECT_EQ(zyliFilterLaplaceBorder_8u_C1R(src, 4, dst, 4, r, 44, 0x100, 0, buf), StatusBadMaskSize);
    EXPECT_EQ(zyliFilterSharpenBorder_8u_C1R(src, 4, dst, 4, r, 55, 1, 0, buf), StatusBadMaskSize);
    // Kind 3, the mirror, is refused even with all sides in memory (0xF3), which is why
    // `checkFamily` takes the word list without mirrors. Kind 0 needs all four side flags.
    for (const int w : {0x00, 0x10, 0xF3, 0x03, 0x04, 0x05, 0x100})
        EXPECT_EQ(zyliFilterHipassBorder_8u_C1R(src, 4, dst, 4, r, 55, w, 0, buf), StatusBadBorderType) << w;
    // In-memory sides: the pixel's ring lies in the array.
    for (const int w : {0xF0, 0xF1, 0xF6, 0x16, 0x91})
        EXPECT_EQ(zyliFilterHipassBorder_8u_C1R(src + 17, 16, dst, 16, {1, 1}, 33, w, 0, buf), StatusOk) << w;
    uint8_t s3[300] = {}, d3[300] = {};
    // The null array of constants matters only when a constant could be read: kind 6 with no side
    // in memory fails, while 0xF6 and replication succeed without it.
    EXPECT_EQ(zyliFilterLaplaceBorder_8u_C3R(s3 + 60, 30, d3, 30, {2, 2}, 33, 6, nullptr, buf), StatusNullPointer);
    EXPECT_EQ(zyliFilterLaplaceBorder_8u_C3R(s3 + 60, 30, d3, 30, {2, 2}, 33, 0xF6, nullptr, buf), StatusOk);
    EXPECT_EQ(zyliFilterLaplaceBorder_8u_C3R(s3 + 60, 30, d3, 30, {2, 2}, 33, 1, nullptr, buf), StatusOk);
}

TEST(FixedMaskBorderSize, ValuesAndChecks)
{
    int32_t n = 0;
    EXPECT_EQ(zyliFilterLaplaceBorderGetBufferSize({100, 50}, 33, DataType8u, DataType8u, 1, &n), StatusOk);
    // Exact sizes are pinned, so a change in how a filter lays out its work buffer shows up here.
    EXPECT_EQ(n, 576);
    EXPECT_EQ(zyliFilterHipassBorderGetBufferSize({100, 50}, 33, DataType8u, DataType8u, 1, &n), StatusOk);
    EXPECT_EQ(n, 576);
    EXPECT_EQ(zyliFilterLaplaceBorderGetBufferSize({100, 50}, 55, DataType8u, DataType8u, 1, &n), StatusOk);
    EXPECT_EQ(n, 3360);
    EXPECT_EQ(zyliFilterHipassBorderGetBufferSize({100, 50}, 55, DataType8u, DataType8u, 1, &n), StatusOk);
    EXPECT_EQ(n, 896);
    // Mask and output pointer are both bad, and the mask wins.
    EXPECT_EQ(zyliFilterSharpenBorderGetBufferSize({1, 1}, 55, DataType8u, DataType8u, 1, nullptr), StatusBadMaskSize);
    EXPECT_EQ(zyliFilterLaplaceBorderGetBufferSize({1, 1}, 33, DataType8u, DataType8u, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFilterLaplaceBorderGetBufferSize({0, 1}, 44, DataType8u, DataType8u, 1, &n), StatusBadSize);
    EXPECT_EQ(zyliFilterLaplaceBorderGetBufferSize({1, 1}, 44, DataType8u, DataType8u, 1, &n), StatusBadMaskSize);
    EXPECT_EQ(zyliFilterLaplaceBorderGetBufferSize({1, 1}, 33, DataType8u, DataType16s, 1, &n), StatusBadDataType);
    EXPECT_EQ(zyliFilterLaplaceBorderGetBufferSize({1, 1}, 33, DataType16u, DataType16u, 1, &n), StatusBadDataType);
    EXPECT_EQ(zyliFilterLaplaceBorderGetBufferSize({1, 1}, 33, DataType8u, DataType8u, 2, &n), StatusBadChannelCount);
    EXPECT_EQ(zyliFilterHipassBorderGetBufferSize({1, 1}, 44, DataType8u, DataType8u, 1, nullptr), StatusBadMaskSize);
    // The row alone exceeds 32 bits: about 2^30 pixels of 4 channels and 4 bytes come to some 2^34
    // bytes.
    EXPECT_EQ(zyliFilterLaplaceBorderGetBufferSize({INT32_MAX / 2, 3}, 55, DataType32f, DataType32f, 4, &n),
              StatusSizeOverflow);
}

#ifdef ZYL_HAVE_OPENCV
// OpenCV's Laplacian masks are other masks than ours (its aperture 1 is the
// four-neighbour mask, 3 and 5 are sums of second derivatives); our 3x3
// mask is 9c minus the 3x3 sum, checked against OpenCV's unnormalised box.
TEST(FixedMaskBorder, AgreesWithOpenCV)
{
    std::mt19937 rng(1);
    const int w = 41, h = 13;
    cv::Mat src(h, w, CV_32F);
    // Integers from -256 to 255 keep every sum exact in float, so the comparison below can ask for
    // equality.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            src.at<float>(y, x) = float(int(rng() % 512) - 256);
    cv::Mat box;
    // The `false` turns off normalisation, giving the plain window sum, and the replicated border
    // matches word 1 of the call below.
    cv::boxFilter(src, box, CV_32F, cv::Size(3, 3), cv::Point(-1, -1), false, cv::BORDER_REPLICATE);
    std::vector<float> out(size_t(w) * h);
    std::vector<uint8_t> buf(100000);
    ASSERT_EQ(zyliFilterLaplaceBorder_32f_C1R(src.ptr<float>(), int(src.step), out.data(), w * 4, {w, h}, 33, 1, 0.f,
                                              buf.data()),
              StatusOk);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(out[size_t(y) * w + x], 9 * src.at<float>(y, x) - box.at<float>(y, x)) << x << "," << y;
}
#endif

} // namespace
