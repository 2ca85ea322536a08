// The general filter with border: sizes, initialisation, argument checks,
// results against the plain reference over every type, layout, border rule
// and a representative set of kernel sizes, the fixed orders of the float
// sums, rounding modes on exact sums, tiles, and work buffers sized once.
#include "image/filter_kit.h"

#include "common/core_spy.h"

#include <cfenv>
#include <numeric>
#include <xmmintrin.h>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using namespace zyltest;

namespace {

// The tests drive the filter through its public calls in the order a caller needs them: the size
// query, an init call that fills the spec from the taps, optionally zyliFilterBorderSetMode on
// that spec, then the entry for the pixel type and channel count. The helpers build random taps,
// pick region, border word and mode from a running turn counter, and compare the output with sums
// computed here from borderedPixel. Inexact sums are compared within an error bound, while integer
// results and the fixed-order float sums have a single expected value. Generators have constant
// seeds, so a failing case comes back on the next run.
struct KernelSize {
    int kw, kh;
};

// Kernel sizes of every kind: 1x1, single rows and columns, even and odd,
// below, at and beyond blocks of eight taps, up to 31x31; 3x3, 5x5 and 7x7
// have loops of their own.
const std::vector<KernelSize> kKernels = {{1, 1}, {3, 3}, {5, 5}, {2, 2}, {4, 3}, {1, 7}, {9, 1}, {8, 8}, {3, 1},
                                          {1, 5}, {2, 9}, {17, 3}, {15, 15}, {6, 2}, {31, 31}, {1, 16}, {7, 7}};
// Several regions are smaller than the larger kernels, so one window can leave the region on both
// sides at once and the border rule must cope with far positions. Mirroring is periodic for that
// reason: position -12 on a side of 5 pixels has period 8 and comes back as position 4.
const std::vector<RoiSize> kRegions = {{1, 1}, {5, 4}, {19, 11}, {40, 3}, {2, 30}, {70, 9}, {9, 33}};
// Replicate, mirror, constant; with sides in memory; all sides in memory.
const std::vector<int> kWords = {0x01, 0x03, 0x06, 0x31, 0xC3, 0x56, 0xF0, 0xA1, 0x96, 0x63};

// Gives each channel its own constant border value, so that a value taken from the wrong channel
// changes the sum.
template <class T>
T borderValueFor(int c)
{
    // Floats get 17.25, 14.25, 11.25 and 8.25, which are exact in binary. For uint8_t the values
    // are 85, 96, 107 and 118; the step of 11 stays far below the type's maximum for four
    // channels.
    if constexpr (std::is_floating_point_v<T>)
        return T(17.25 - 3 * c);
    else
        return T(std::numeric_limits<T>::max() / 3 + 11 * c);
}

// Taps on a grid of 1/64, scaled so that integer sums spread over the range.
std::vector<float> randomTaps(int n, std::mt19937& rng, double scale)
{
    // Drawing integers and dividing them by powers of two keeps each tap an exact float. A tap
    // drawn from a real distribution would make the 8u sums inexact and rule out the zero
    // tolerance used for them.
    std::uniform_int_distribution<int> d(-64, 64);
    std::vector<float> k(static_cast<size_t>(n));
    // A power of two, so that the taps stay on a binary grid.
    const double s = std::exp2(std::max(0.0, std::round(std::log2(scale * std::sqrt(double(n))))));
    // The divisor s grows with the square root of the tap count. Nine taps at scale 0.5 give
    // log2(1.5), which rounds to 1, so s is 2 and the taps are multiples of 1/128; 961 taps give s
    // = 16 and multiples of 1/1024. The floor at exponent 0 keeps s from dropping below 1, so no
    // tap exceeds 1 in magnitude.
    for (auto& t : k)
        t = float(d(rng) / 64.0 / s);
    return k;
}

// Turns a real sum into the value the filter should store for T. It is monotonic in v, and
// checkCase relies on that when it converts the two ends of an error interval.
template <class T>
long double toType(long double v, int mode)
{
    // Floating types must leave here. The minimum that saturate clamps to is
    // numeric_limits<T>::min(), which for float and double is the smallest positive normal number,
    // so negative sums would be lost.
    if (std::is_floating_point_v<T>)
        return v;
    // Clamping comes before rounding, and NaN is replaced in that first clamp, so roundMode sees
    // only values within the type's limits. For uint8_t a sum of 300.7 becomes 255 and stays 255
    // in each mode.
    return saturate<T>(roundMode(saturate<T>(v), mode));
}

// Filters one case and checks every element against the reference: floats
// within the error bound of their sums, integers exactly where the float sum
// is exact and else between the roundings of the bound's two ends.
template <class T, class K>
void checkCase(int ch, int kw, int kh, RoiSize roi, int word, const std::vector<K>& taps, FilterMemory& mem,
               int mode, int offset, std::mt19937& rng, bool exactSums)
{
    const std::string what = std::string(typeName<T>()) + " " + caseName(kw, kh, roi, word, ch);
    // The margin of 32 pixels covers the reach of the largest kernel, 15 pixels on each side for
    // 31x31. Border words that declare a side to be in memory make both the filter and the
    // reference read there.
    SourceImage<T> src(roi.width, roi.height, ch, 32, rng, 1000.0);
    T value[4];
    for (int c = 0; c < 4; ++c)
        value[c] = borderValueFor<T>(c);
    GuardedImage<T> dst(roi.width, roi.height, ch);
    // The snapshot has to be taken before the filter runs, because the check after the call
    // compares against it.
    const auto before = dst.snapshot();
    ASSERT_EQ(filterEntry<T>(ch)(src.region(), src.step(), dst.ptr(), dst.step(), roi, word, value, mem.p(), mem.buf()),
              StatusOk)
        << what;
    dst.expectOnlyRegion(before, 0, what);
    const int n = kw * kh;
    // Integer pixel types with float taps are summed in single precision, so they share the float
    // epsilon of 2^-23; only double uses 2^-52.
    const long double eps = std::is_same_v<T, double> ? std::ldexp(1.0L, -52) : std::ldexp(1.0L, -23);
    int reported = 0;
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < roi.width; ++x)
            for (int c = 0; c < ch; ++c) {
                double sum, mag;
                windowSum(src, x, y, c, taps, kw, kh, word, value, sum, mag);
                const long double v = (long double)sum + offset;
                // The bound grows with the number of taps and the sum of magnitudes, not with the
                // sum itself, because cancelling terms still leave their rounding errors behind.
                // For a 3x3 float kernel with magnitudes adding up to 1000 it is 11 * 2^-23 *
                // 1000, about 0.0013. The tiny constant keeps the bound above zero when all the
                // products are zero.
                const long double tol = exactSums ? 0 : (n + 2) * eps * (mag + std::fabs(double(offset))) + 1e-30L;
                const long double got = (long double)dst.at(x, y, c);
                // Near a rounding threshold both neighbours are accepted. With v = 2.5, a
                // tolerance of 0.01 and mode 1, the ends 2.49 and 2.51 round to 2 and 3. With
                // exact sums the tolerance is 0, both ends coincide and only one value passes.
                const long double lo = toType<T>(v - tol, mode), hi = toType<T>(v + tol, mode);
                // The counter moves only on a mismatch because && stops early. The scan goes on
                // through the whole image, but at most five elements are printed for a case.
                if ((got < lo || got > hi) && reported++ < 5)
                    ADD_FAILURE() << what << " mode " << mode << ": at (" << x << ", " << y << ") channel " << c
                                  << " got " << double(got) << ", want " << double(lo) << " .. " << double(hi);
            }
}

// The float-tap filter of one type over kernel sizes, regions and border
// words taken in turn.
template <class T>
void floatTapsOverCases(int ch, int stride)
{
    // The seed depends on the channel count, so taps and pixels differ between layouts yet stay
    // the same from run to run.
    std::mt19937 rng(1234 + ch);
    int turn = 0;
    for (size_t ki = 0; ki < kKernels.size(); ++ki) {
        const auto [kw, kh] = kKernels[ki];
        // The turn is not reset between kernels, so successive kernels start at different regions.
        // The stride lets each pixel type walk the same lists in another order; 17 kernels with
        // three cases each make 51 cases per call.
        for (int j = 0; j < 3; ++j, turn += stride) {
            const RoiSize roi = kRegions[size_t(turn) % kRegions.size()];
            // The kernel index shifts the choice of word, so the pairing of region and word
            // changes from kernel to kernel. For the first kernel, turn 1 selects index 7, the
            // word 0xA1: replicate, with real pixels below (0x20) and to the right (0x80). The
            // word 0xF0 carries no rule at all, since the four sides are then in memory.
            const int word = kWords[size_t(turn * 7 + int(ki)) % kWords.size()];
            const int mode = turn % 3;
            // Offsets run through -60, -23, 14, 51 and 88 for the unsigned types. The other types
            // keep 0, because zyliFilterBorderSetMode refuses a nonzero offset for them.
            const int offset = std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> ? (turn % 5) * 37 - 60 : 0;
            const double scale = std::is_floating_point_v<T> ? 1.0 : 0.5;
            const auto taps = randomTaps(kw * kh, rng, scale);
            FilterMemory mem = filterMemory(kw, kh, roi, dataTypeOf<T>(), DataType32f, ch);
            // The spec must be initialised for the same kernel size, pixel type and channel count
            // as the size query, since the memory is exactly as large as that query said. The
            // offset goes in afterwards, into the spec that init has filled.
            ASSERT_EQ(zyliFilterBorderInit_32f(taps.data(), {kw, kh}, dataTypeOf<T>(), ch, mode, mem.p()), StatusOk);
            if (offset != 0) {
                ASSERT_EQ(zyliFilterBorderSetMode(0, offset, mem.p()), StatusOk);
            }
            // Taps on a grid of 1/64 over 8u pixels: every float sum of a
            // kernel up to 31x31 is exact.
            const bool exact = std::is_same_v<T, uint8_t>;
            // The zero tolerance for 8u rests on the size of the sums. For 31x31 the grid step is
            // 1/1024, and the largest sum is 961 * 255 * 64 = 15,683,520 steps, below the 2^24
            // that a float holds exactly; an offset of 88 adds only 90,112 steps. Larger kernels
            // or a finer grid would need this worked out again.
            checkCase<T>(ch, kw, kh, roi, word, taps, mem, mode, offset, rng, exact);
        }
    }
}

} // namespace

// ---- Sizes ----------------------------------------------------------------

TEST(FilterBorderSize, WorkedExamples)
{
    // Starting from -1, which no successful query reports here, makes it clear that the values
    // compared below were written by the call.
    int32_t spec = -1, buf = -1;
    ASSERT_EQ(zyliFilterBorderGetSize({3, 3}, {100, 100}, DataType8u, DataType16s, 1, &spec, &buf), StatusOk);
    EXPECT_EQ(buf, 1375);
    EXPECT_EQ(spec, 1215);
    ASSERT_EQ(zyliFilterBorderGetSize({5, 5}, {100, 100}, DataType32f, DataType32f, 1, &spec, &buf), StatusOk);
    EXPECT_EQ(spec, 4351);
    // A kernel as large as the region in one direction sizes the whole
    // bordered region: 19 x 29 pixels, border area 608 bytes; the float
    // engine area for this shape is 1984.
    ASSERT_EQ(zyliFilterBorderGetSize({10, 10}, {10, 20}, DataType8u, DataType32f, 1, &spec, &buf), StatusOk);
    EXPECT_EQ(buf, 608 + 1984 + 63);
    ASSERT_EQ(zyliFilterBorderGetSize({3, 3}, {64, 64}, DataType64f, DataType64f, 1, &spec, &buf), StatusOk);
    EXPECT_EQ(spec, 319);
    EXPECT_EQ(buf, 2462);
    // The plain 64f convolution has a size query of its own that takes the kernel and the channel
    // count but no region, so its answer cannot depend on the image size.
    ASSERT_EQ(zyliFilterGetBufSize_64f_C1R({3, 3}, 1, &buf), StatusOk);
    EXPECT_EQ(buf, 704);
    // 8u, four channels, 5x5 integer kernel, region 6x6: border area 288;
    // the engine area is 640, or 768 when the byte dot-product feature is
    // reported.
    {
        // The override is an object in a block of its own, so its lifetime ends before the
        // opposite setting is made below. The two queries have equal arguments and differ only in
        // the reported feature, which shows that a buffer size holds for the feature set it was
        // queried under.
        HideFeatures hide(FeatureDotBytes);
        ASSERT_EQ(zyliFilterBorderGetSize({5, 5}, {6, 6}, DataType8u, DataType16s, 4, &spec, &buf), StatusOk);
        EXPECT_EQ(buf, 288 + 640 + 63);
    }
    {
        ShowFeatures show(FeatureDotBytes);
        ASSERT_EQ(zyliFilterBorderGetSize({5, 5}, {6, 6}, DataType8u, DataType16s, 4, &spec, &buf), StatusOk);
        EXPECT_EQ(buf, 288 + 768 + 63);
    }
    // Accepted pairs and channel counts, the rest refused.
    EXPECT_EQ(zyliFilterBorderGetSize({3, 3}, {8, 8}, DataType32f, DataType16s, 1, &spec, &buf), StatusOk);
    EXPECT_EQ(zyliFilterBorderGetSize({3, 3}, {8, 8}, DataType16s, DataType64f, 1, &spec, &buf), StatusBadDataType);
    // The size query accepts two channels for 8u although filterEntry offers only entries for one,
    // three and four. For 64f data a count of three is already refused here.
    EXPECT_EQ(zyliFilterBorderGetSize({3, 3}, {8, 8}, DataType8u, DataType16s, 2, &spec, &buf), StatusOk);
    EXPECT_EQ(zyliFilterBorderGetSize({3, 3}, {8, 8}, DataType64f, DataType64f, 3, &spec, &buf), StatusUnsupportedParam);
}

// Calls with several wrong arguments at once fix the order of the checks: the status returned
// names the check that came first. For this query the order is size, data type, channel count,
// then the output pointers.
TEST(FilterBorderSize, ChecksInOrderAndOverflow)
{
    // The value 7 marks the outputs, so a failed call shows whether it wrote to them.
    int32_t spec = 7, buf = 7;
    EXPECT_EQ(zyliFilterBorderGetSize({0, 3}, {8, 8}, 99, DataType16s, 9, nullptr, nullptr), StatusBadSize);
    EXPECT_EQ(zyliFilterBorderGetSize({3, 3}, {8, 8}, 99, DataType16s, 9, nullptr, nullptr), StatusBadDataType);
    EXPECT_EQ(zyliFilterBorderGetSize({3, 3}, {8, 8}, DataType8u, DataType16s, 9, nullptr, nullptr), StatusUnsupportedParam);
    EXPECT_EQ(zyliFilterBorderGetSize({3, 3}, {8, 8}, DataType8u, DataType16s, 1, &spec, nullptr), StatusNullPointer);
    EXPECT_EQ(spec, 7);
    // 32f, four channels: a region of 16384 x 8192 with a 16385 x 2 kernel
    // needs 4 GiB of border copies, which no int32 holds.
    EXPECT_EQ(zyliFilterBorderGetSize({16385, 2}, {16384, 8192}, DataType32f, DataType32f, 4, &spec, &buf),
              StatusSizeOverflow);
    // On overflow the buffer size is set to 0 while the spec size keeps its old value, which
    // callers that read the outputs after a failure will see. The bordered region behind this case
    // is 32768 x 8193 pixels of 16 bytes, just over 2^32 bytes.
    EXPECT_EQ(buf, 0);
    EXPECT_EQ(spec, 7);
    // The spec object alone too large.
    buf = 7;
    EXPECT_EQ(zyliFilterBorderGetSize({6000, 6000}, {1, 1}, DataType8u, DataType16s, 1, &spec, &buf), StatusSizeOverflow);
    // Here the number of taps alone is too large: 46341 * 46341 is 2,147,488,281, while an int32
    // ends at 2,147,483,647. The product has to be formed in a wider type for the overflow to be
    // noticed.
    EXPECT_EQ(zyliFilterBorderGetSize({46341, 46341}, {1, 1}, DataType64f, DataType64f, 1, &spec, &buf), StatusSizeOverflow);
    EXPECT_EQ(zyliFilterGetBufSize_64f_C1R({6000, 6000}, 1, &buf), StatusSizeOverflow);
    // This query treats a channel count of 0 as a bad size, not as an unsupported parameter. The
    // next call shows that it looks at the output pointer before the kernel size, the reverse of
    // the bordered query.
    EXPECT_EQ(zyliFilterGetBufSize_64f_C1R({3, 3}, 0, &buf), StatusBadSize);
    EXPECT_EQ(zyliFilterGetBufSize_64f_C1R({0, 3}, 1, nullptr), StatusNullPointer);
}

// ---- Initialisation ---------------------------------------------------------

TEST(FilterBorderInit, ChecksInOrderAndWarnings)
{
    const int16_t k16[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    const float k32[9] = {};
    const double k64[9] = {};
    std::vector<uint8_t> mem(4096);
    // The spec is placed one byte into the vector on purpose, so that init and
    // zyliFilterBorderSetMode both work on an address without alignment.
    auto* s = reinterpret_cast<FilterBorderSpec*>(mem.data() + 1);
    // Each of the following calls repairs the argument that failed before and keeps the later ones
    // wrong. That fixes the order as pointer, kernel size, data type, channel count, rounding mode
    // and, last, the zero divisor.
    EXPECT_EQ(zyliFilterBorderInit_16s(nullptr, {3, 3}, 0, 99, 9, 7, s), StatusNullPointer);
    EXPECT_EQ(zyliFilterBorderInit_16s(k16, {3, 0}, 0, 99, 9, 7, s), StatusBadSize);
    EXPECT_EQ(zyliFilterBorderInit_16s(k16, {3, 3}, 0, DataType32f, 9, 7, s), StatusBadDataType);
    EXPECT_EQ(zyliFilterBorderInit_16s(k16, {3, 3}, 0, DataType8u, 5, 7, s), StatusUnsupportedParam);
    EXPECT_EQ(zyliFilterBorderInit_16s(k16, {3, 3}, 0, DataType8u, 1, 3, s), StatusBadRoundMode);
    EXPECT_EQ(zyliFilterBorderInit_16s(k16, {3, 3}, 0, DataType8u, 1, -1, s), StatusBadRoundMode);
    EXPECT_EQ(zyliFilterBorderInit_16s(k16, {3, 3}, 0, DataType8u, 1, 1, s), StatusBadDivisor);
    // The value 0x11 is rounding mode 1 together with the accuracy flag 0x10. With these integer
    // taps the flag is taken for 8u and for single-channel 16s, while three-channel 16s and 16u
    // answer with a warning status, so a caller comparing only with StatusOk would treat those as
    // failures.
    EXPECT_EQ(zyliFilterBorderInit_16s(k16, {3, 3}, 16, DataType8u, 1, 0x11, s), StatusOk);
    EXPECT_EQ(zyliFilterBorderInit_16s(k16, {3, 3}, 16, DataType16s, 1, 0x11, s), StatusOk);
    EXPECT_EQ(zyliFilterBorderInit_16s(k16, {3, 3}, 16, DataType16s, 3, 0x11, s), StatusWarnAccuracyFlagIgnored);
    EXPECT_EQ(zyliFilterBorderInit_16s(k16, {3, 3}, 16, DataType16u, 1, 0x11, s), StatusWarnAccuracyFlagIgnored);
    EXPECT_EQ(zyliFilterBorderInit_32f(k32, {3, 3}, DataType64f, 1, 1, s), StatusBadDataType);
    EXPECT_EQ(zyliFilterBorderInit_32f(k32, {3, 3}, DataType32f, 1, 0x12, s), StatusWarnAccuracyFlagIgnored);
    // For 64f only mode 1 is accepted in these calls and mode 0 is refused, which is why the
    // double tests in this document pass 1.
    EXPECT_EQ(zyliFilterBorderInit_64f(k64, {3, 3}, DataType64f, 1, 0, s), StatusBadRoundMode);
    EXPECT_EQ(zyliFilterBorderInit_64f(k64, {3, 3}, DataType64f, 2, 1, s), StatusUnsupportedParam);
    EXPECT_EQ(zyliFilterBorderInit_64f(k64, {3, 3}, DataType32f, 1, 1, s), StatusBadDataType);
    EXPECT_EQ(zyliFilterBorderInit_64f(k64, {3, 3}, DataType64f, 1, 1, s), StatusOk);

    // Offsets: refused for 16s and 32f results and for 64f.
    ASSERT_EQ(zyliFilterBorderInit_64f(k64, {3, 3}, DataType64f, 1, 1, s), StatusOk);
    // The same offset can be accepted or refused depending on the type the spec was initialised
    // for, so the spec is initialised again before each group of calls. An offset of 0 is accepted
    // even for 64f.
    EXPECT_EQ(zyliFilterBorderSetMode(2, 1, s), StatusBadMode);
    EXPECT_EQ(zyliFilterBorderSetMode(2, 0, s), StatusOk);
    ASSERT_EQ(zyliFilterBorderInit_16s(k16, {3, 3}, 16, DataType16s, 1, 1, s), StatusOk);
    EXPECT_EQ(zyliFilterBorderSetMode(2, 10, s), StatusBadMode);
    ASSERT_EQ(zyliFilterBorderInit_32f(k32, {3, 3}, DataType16s, 1, 1, s), StatusOk);
    EXPECT_EQ(zyliFilterBorderSetMode(0, 10, s), StatusBadMode);
    ASSERT_EQ(zyliFilterBorderInit_16s(k16, {3, 3}, 16, DataType8u, 1, 1, s), StatusOk);
    EXPECT_EQ(zyliFilterBorderSetMode(2, 10, s), StatusOk);
    EXPECT_EQ(zyliFilterBorderSetMode(2, 10, nullptr), StatusNullPointer);
}

// ---- Entry checks -------------------------------------------------------------

TEST(FilterBorder, ChecksInOrderWriteNothing)
{
    const int16_t k[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Spec and buffer are valid for an 8 x 8 region with three channels, so a call in the table
    // can fail only through the arguments its own row changes.
    FilterMemory mem = filterMemory(3, 3, {8, 8}, DataType16s, DataType16s, 3);
    ASSERT_EQ(zyliFilterBorderInit_16s(k, {3, 3}, 9, DataType16s, 3, 1, mem.p()), StatusOk);
    std::mt19937 rng(5);
    SourceImage<int16_t> src(8, 8, 3, 4, rng);
    GuardedImage<int16_t> dst(8, 8, 3);
    const auto before = dst.snapshot();
    const int16_t v[3] = {1, 2, 3};
    // One row is one call. The two flags choose between the prepared memory and a null pointer,
    // which keeps the table free of pointers into the FilterMemory object.
    struct Case {
        const int16_t* s;
        int16_t* d;
        int32_t dStep;
        RoiSize roi;
        int32_t srcStep;
        int word;
        const int16_t* value;
        bool spec, buffer;
        StatusCode want;
    };
    int16_t* d = dst.ptr();
    const int16_t* s = src.region();
    const int32_t ss = src.step(), ds = dst.step();
    // Rows with two faults fix the order: null pointers, region size, steps, border word. A region
    // of 8 x -1 with source step 0 and word 0x100 reports the size; once the region is valid, the
    // same step and word report the step. A destination row needs 8 pixels * 3 channels * 2 bytes
    // = 48 bytes, so a step of 47 is refused.
    const Case cases[] = {
        {nullptr, d, ds, {8, 8}, ss, 1, v, true, true, StatusNullPointer},
        {s, nullptr, ds, {8, 8}, ss, 1, v, true, true, StatusNullPointer},
        {s, d, ds, {8, 8}, ss, 1, v, false, true, StatusNullPointer},
        {s, d, ds, {8, 8}, ss, 1, v, true, false, StatusNullPointer},
        {s, d, ds, {0, 8}, ss, 6, nullptr, true, true, StatusNullPointer},
        // A constant word without its value fails before the word is read.
        {s, d, ds, {8, 8}, ss, 0x106, nullptr, true, true, StatusNullPointer},
        {s, d, ds, {0, 8}, ss, 0x100, v, true, true, StatusBadSize},
        {s, d, ds, {8, -1}, 0, 0x100, v, true, true, StatusBadSize},
        {s, d, ds, {8, 8}, 0, 0x100, v, true, true, StatusBadStep},
        {s, d, ds, {8, 8}, -ss, 1, v, true, true, StatusBadStep},
        // A destination row holds every channel of its pixels.
        {s, d, 2 * 8 * 3 - 1, {8, 8}, ss, 1, v, true, true, StatusBadStep},
        {s, d, 2 * 8, {8, 8}, ss, 1, v, true, true, StatusBadStep},
        {s, d, ds, {8, 8}, ss, 0x100, v, true, true, StatusBadBorderType},
        {s, d, ds, {8, 8}, ss, -1, v, true, true, StatusBadBorderType},
        {s, d, ds, {8, 8}, ss, 0x10, v, true, true, StatusBadBorderType},
        {s, d, ds, {8, 8}, ss, 0x04, v, true, true, StatusBadBorderType},
        {s, d, ds, {8, 8}, ss, 0x02, v, true, true, StatusBadBorderType},
        {s, d, ds, {8, 8}, ss, 0x75, v, true, true, StatusBadBorderType},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zyliFilterBorder_16s_C3R(c.s, c.srcStep, c.d, c.dStep, c.roi, c.word, c.value,
                                           c.spec ? mem.p() : nullptr, c.buffer ? mem.buf() : nullptr),
                  c.want)
            << "word 0x" << std::hex << c.word;
    }
    // A single comparison after the loop covers all the rows, because the snapshot dates from
    // before the first call and none of the calls may write.
    dst.expectOnlyRegion(before, 0x7, "failed calls");
    // A source step shorter than a row is accepted, as is every side in memory.
    EXPECT_EQ(zyliFilterBorder_16s_C3R(s, 1, d, ds, {1, 1}, 0xF0, nullptr, mem.p(), mem.buf()), StatusOk);
}

// ---- Results against the reference --------------------------------------------

TEST(FilterBorder, FloatTaps8u)
{
    // With 8u pixels the sums are exact, so this test demands the one correct integer, offset and
    // rounding mode included.
    for (int ch : {1, 3, 4})
        floatTapsOverCases<uint8_t>(ch, 1);
}
TEST(FilterBorder, FloatTaps16u)
{
    // Steps of two pair the kernels with other regions and words than the 8u test does. Products
    // with 16-bit pixels can need more than 24 bits, so results are checked against the error
    // interval.
    for (int ch : {1, 3, 4})
        floatTapsOverCases<uint16_t>(ch, 2);
}
TEST(FilterBorder, FloatTaps16s)
{
    for (int ch : {1, 3, 4})
        floatTapsOverCases<int16_t>(ch, 3);
}
TEST(FilterBorder, Float32f)
{
    // Float results are neither rounded nor clamped by the reference, so only the error bound of
    // the sum is tested here; the exact order of the additions has its own test further down.
    for (int ch : {1, 3, 4})
        floatTapsOverCases<float>(ch, 1);
}

// Taps are arbitrary reals in place of grid values, because the tolerance of 2^-52 per step is
// meant to cover rounding in each operation. Regions repeat after 7 turns and words after 10, so
// the 34 cases have 34 different pairings.
TEST(FilterBorder, Double64f)
{
    std::mt19937 rng(99);
    int turn = 0;
    for (const auto& [kw, kh] : kKernels)
        for (int j = 0; j < 2; ++j, ++turn) {
            const RoiSize roi = kRegions[size_t(turn) % kRegions.size()];
            const int word = kWords[size_t(turn * 3) % kWords.size()];
            std::vector<double> taps(static_cast<size_t>(kw * kh));
            std::uniform_real_distribution<double> d(-1, 1);
            for (auto& t : taps)
                t = d(rng);
            FilterMemory mem = filterMemory(kw, kh, roi, DataType64f, DataType64f, 1);
            ASSERT_EQ(zyliFilterBorderInit_64f(taps.data(), {kw, kh}, DataType64f, 1, 1, mem.p()), StatusOk);
            checkCase<double>(1, kw, kh, roi, word, taps, mem, 1, 0, rng, false);
        }
}

// Integer kernels with a divisor: the exact quotient of the exact sum (over
// 8u modulo 2^32) plus the offset, rounded by the mode, saturated; whatever
// the block width, the sign of the sum or the divisor.
TEST(FilterBorder, IntegerKernelsExact)
{
    std::mt19937 rng(77);
    struct Config {
        int kw, kh, divisor, tapRange;
    };
    // Even divisors produce exact halves, negative ones test the sign handling, and large taps
    // test the width of the sum. For 31x31 over 8u the sum may reach 961 * 32767 * 255, about
    // 8.03e9, which is beyond 32 bits.
    const Config configs[] = {{3, 3, 16, 4},  {3, 3, 9, 3},    {5, 5, -7, 20},   {4, 2, 4, 100},  {3, 4, 3, 2},
                              {1, 3, 3, 5},   {7, 1, 10, 9},   {9, 9, 1, 30},    {8, 3, 25, 200}, {15, 15, 64, 900},
                              {3, 3, 1000, 32767}, {5, 3, -2, 32000}, {31, 31, 123456, 32767}, {2, 2, 2, 1},
                              {7, 7, 49, 60},  {5, 5, 1, 7}};
    int turn = 0;
    for (const Config& cf : configs)
        for (int dataType : {DataType8u, DataType16s})
            for (int ch : {1, 3, 4}) {
                // 16s keeps integer taps for one channel and kernels at least
                // 3 wide and 2 high only.
                if (dataType == DataType16s && !(ch == 1 && cf.kw >= 3 && cf.kh >= 2))
                    continue;
                // The turn advances only for combinations that are run, so the skipped 16s ones
                // leave no gaps in the sequence of regions, words and modes.
                ++turn;
                const RoiSize roi = kRegions[size_t(turn) % kRegions.size()];
                const int word = kWords[size_t(turn * 3) % kWords.size()];
                const int mode = turn % 3;
                const bool flag = turn % 4 == 0;
                // Offsets for 8u go from -120 to 126 in steps of 41. For 16s the value must stay
                // 0, and zyliFilterBorderSetMode is not called at all.
                const int offset = dataType == DataType8u ? (turn % 7) * 41 - 120 : 0;
                std::uniform_int_distribution<int> d(-cf.tapRange, cf.tapRange);
                std::vector<int16_t> k(static_cast<size_t>(cf.kw * cf.kh));
                for (auto& t : k)
                    t = int16_t(d(rng));
                FilterMemory mem = filterMemory(cf.kw, cf.kh, roi, dataType, DataType16s, ch);
                ASSERT_EQ(zyliFilterBorderInit_16s(k.data(), {cf.kw, cf.kh}, cf.divisor, dataType, ch,
                                                   mode | (flag ? 0x10 : 0), mem.p()),
                          StatusOk);
                if (dataType == DataType8u) {
                    ASSERT_EQ(zyliFilterBorderSetMode(flag ? 2 : 0, offset, mem.p()), StatusOk);
                }
                // The data type is known only at run time, while the entry, the images and the
                // limits are templates. The unused argument carries the pixel type into the
                // generic lambda. A failing ASSERT inside returns from the lambda only, so the
                // loop goes on with the next case.
                const auto run = [&](auto tag) {
                    using T = decltype(tag);
                    const std::string what = std::string(typeName<T>()) + " " + caseName(cf.kw, cf.kh, roi, word, ch)
                        + " divisor " + std::to_string(cf.divisor) + " mode " + std::to_string(mode);
                    SourceImage<T> src(roi.width, roi.height, ch, 32, rng);
                    T value[4];
                    for (int c = 0; c < 4; ++c)
                        value[c] = borderValueFor<T>(c);
                    GuardedImage<T> dst(roi.width, roi.height, ch);
                    const auto before = dst.snapshot();
                    ASSERT_EQ(filterEntry<T>(ch)(src.region(), src.step(), dst.ptr(), dst.step(), roi, word, value,
                                                 mem.p(), mem.buf()),
                              StatusOk);
                    dst.expectOnlyRegion(before, 0, what);
                    const int ax = (cf.kw - 1) / 2, ay = (cf.kh - 1) / 2;
                    expectImage(dst, ch,
                                [&](int x, int y, int c) {
                                    // Sixty-four bits hold the largest 16s sum, 961 * 32767 *
                                    // 32768 or about 1.03e12, so the reference itself cannot
                                    // overflow.
                                    int64_t s = 0;
                                    for (int j = 0; j < cf.kh; ++j)
                                        for (int i = 0; i < cf.kw; ++i)
                                            s += int64_t(k[size_t(j * cf.kw + i)])
                                                * int64_t(borderedPixel(src, x - ax + i, y - ay + j, c, word, ax,
                                                                        cf.kw - 1 - ax, ay, cf.kh - 1 - ay, value));
                                    // For 8u the sum is reduced to 32 bits before the division,
                                    // because the result is defined on the wrapped sum. A true sum
                                    // of 3,000,000,000 would continue as -1,294,967,296. For 16s
                                    // the full sum is divided.
                                    if (std::is_same_v<T, uint8_t>)
                                        s = int32_t(uint32_t(uint64_t(s)));
                                    // Multiplying the offset by the divisor puts both into one
                                    // fraction, so there is a single rounding. A sum of 10 with
                                    // divisor 4 and offset 3 becomes 22 / 4 = 5.5, which gives 5
                                    // in mode 0 and 6 in modes 1 and 2. Rounding 10 / 4 first and
                                    // adding 3 would give 5 in mode 1. The identity also holds for
                                    // negative divisors.
                                    const int64_t q = divideRounded(s + int64_t(offset) * cf.divisor, cf.divisor, mode);
                                    return T(std::clamp<int64_t>(q, std::numeric_limits<T>::min(),
                                                                 std::numeric_limits<T>::max()));
                                },
                                what);
                };
                if (dataType == DataType8u)
                    run(uint8_t());
                else
                    run(int16_t());
            }
}

// The cases where the Part's own paths disagreed: a 3x3 kernel summing to 6
// with divisor 4 under mode 0 gives 1 in every column, a negative sum with
// an offset is the offset's rounding of the true quotient.
TEST(FilterBorder, IntegerRoundingSameInBandsAndInner)
{
    // Only the centre tap is nonzero and all pixels are 1, so each window sums to 6 wherever it
    // lies, and 6 / 4 = 1.5 must give the same result at the edges as inside.
    const int16_t k[9] = {0, 0, 0, 0, 6, 0, 0, 0, 0};
    for (int dataType : {DataType8u, DataType16s}) {
        FilterMemory mem = filterMemory(3, 3, {40, 5}, dataType, DataType16s, 1);
        ASSERT_EQ(zyliFilterBorderInit_16s(k, {3, 3}, 4, dataType, 1, 0, mem.p()), StatusOk);
        std::vector<uint8_t> s8(40 * 5, 1), d8(40 * 5, 0);
        std::vector<int16_t> s16(40 * 5, 1), d16(40 * 5, 0);
        if (dataType == DataType8u) {
            ASSERT_EQ(zyliFilterBorder_8u_C1R(s8.data(), 40, d8.data(), 40, {40, 5}, 1, nullptr, mem.p(), mem.buf()),
                      StatusOk);
            for (uint8_t v : d8)
                ASSERT_EQ(v, 1);
        } else {
            ASSERT_EQ(zyliFilterBorder_16s_C1R(s16.data(), 80, d16.data(), 80, {40, 5}, 1, nullptr, mem.p(),
                                               mem.buf()),
                      StatusOk);
            for (int16_t v : d16)
                ASSERT_EQ(v, 1);
        }
    }
    // 16s: -6 / 4 is -1 toward zero, -2 to nearest even, -2 half away, in
    // regions of every width (vector lanes and single elements alike).
    const int16_t six[9] = {0, 0, 0, 0, -6, 0, 0, 0, 0};
    for (int mode : {0, 1, 2})
        for (int w : {1, 7, 8, 9, 23}) {
            FilterMemory mem = filterMemory(3, 3, {w, 2}, DataType16s, DataType16s, 1);
            ASSERT_EQ(zyliFilterBorderInit_16s(six, {3, 3}, 4, DataType16s, 1, mode, mem.p()), StatusOk);
            // The images are packed without gaps: a step of 2 * w bytes is exactly one row of w
            // 16-bit pixels, and for a width of 1 the border rule supplies both horizontal
            // neighbours.
            std::vector<int16_t> s(size_t(2 * w), 1), d(size_t(2 * w), 0);
            ASSERT_EQ(zyliFilterBorder_16s_C1R(s.data(), 2 * w, d.data(), 2 * w, {w, 2}, 1, nullptr, mem.p(), mem.buf()),
                      StatusOk);
            for (int16_t v : d)
                ASSERT_EQ(v, mode == 0 ? -1 : -2) << "mode " << mode << " width " << w;
        }
    // S = -6 with divisor 4 and offset 10: 8.5, which mode 0 truncates to 8
    // and mode 1 rounds to 8, mode 2 to 9.
    const int16_t neg[9] = {0, 0, 0, 0, -6, 0, 0, 0, 0};
    for (int mode : {0, 1, 2}) {
        FilterMemory mem = filterMemory(3, 3, {33, 3}, DataType8u, DataType16s, 1);
        ASSERT_EQ(zyliFilterBorderInit_16s(neg, {3, 3}, 4, DataType8u, 1, mode, mem.p()), StatusOk);
        ASSERT_EQ(zyliFilterBorderSetMode(0, 10, mem.p()), StatusOk);
        std::vector<uint8_t> s(33 * 3, 1), d(33 * 3, 0);
        ASSERT_EQ(zyliFilterBorder_8u_C1R(s.data(), 33, d.data(), 33, {33, 3}, 3, nullptr, mem.p(), mem.buf()),
                  StatusOk);
        for (uint8_t v : d)
            ASSERT_EQ(v, mode == 2 ? 9 : 8) << "mode " << mode;
    }
}

// Float taps whose sums are exact: the rounding mode decides every half,
// in the bands as in the inner block, whatever the processor's rounding
// control says, and the control is left as it was.
TEST(FilterBorder, RoundingModesOnExactSums)
{
    // The taps are multiples of 1/4 with magnitudes adding up to 3.5, so sums of whole pixels end
    // in 0, 0.25, 0.5 or 0.75 and true halves occur often. Pixels up to 4095 keep the sum below
    // 14,333, which leaves a float ample room for the quarters.
    const float k[9] = {0.25f, 0.25f, -0.5f, 0.75f, 0.5f, 0.25f, -0.25f, 0.5f, 0.25f};
    std::mt19937 rng(3);
    const unsigned saved = _mm_getcsr();
    // The values are the rounding field of the control register, bits 13 and 14: 0x0000 is to
    // nearest, 0x6000 toward zero and 0x2000 downward. Only these two bits are replaced, so
    // exception masks and flags stay as saved.
    for (unsigned rc : {0x0000u, 0x6000u, 0x2000u}) {
        _mm_setcsr((saved & ~0x6000u) | rc);
        for (int mode : {0, 1, 2}) {
            for (int dataType : {DataType8u, DataType16s, DataType16u}) {
                const RoiSize roi{37, 6};
                FilterMemory mem = filterMemory(3, 3, roi, dataType, DataType32f, 3);
                ASSERT_EQ(zyliFilterBorderInit_32f(k, {3, 3}, dataType, 3, mode, mem.p()), StatusOk);
                std::vector<float> taps(k, k + 9);
                // Pixels below 2^12: every sum and offset exact in floats.
                const auto run = [&](auto tag) {
                    using T = decltype(tag);
                    SourceImage<T> src(roi.width, roi.height, 3, 4, rng);
                    // The remainder keeps the sign, so 16s pixels lie between -4095 and 4095 and
                    // negative halves are tested too. 8u pixels are unchanged by it.
                    for (auto& v : src.data)
                        v = T(std::is_signed_v<T> ? int(v) % 4096 : int(v) % 4096);
                    GuardedImage<T> dst(roi.width, roi.height, 3);
                    const int offset = std::is_same_v<T, int16_t> ? 0 : 5;
                    if (offset) {
                        ASSERT_EQ(zyliFilterBorderSetMode(0, offset, mem.p()), StatusOk);
                    }
                    const T value[3] = {T(1), T(2), T(3)};
                    ASSERT_EQ(filterEntry<T>(3)(src.region(), src.step(), dst.ptr(), dst.step(), roi, 0x03, value,
                                                mem.p(), mem.buf()),
                              StatusOk);
                    // The register is read directly after the filter returns and compared with the
                    // field set by the loop, not with the saved value. The reference below then
                    // runs under the same setting, which does not disturb it because its sums are
                    // exact.
                    ASSERT_EQ(_mm_getcsr() & 0x6000u, rc);
                    expectImage(dst, 3,
                                [&](int x, int y, int c) {
                                    double sum, mag;
                                    windowSum(src, x, y, c, taps, 3, 3, 0x03, value, sum, mag);
                                    return T(saturate<T>(roundMode(saturate<T>((long double)sum + offset), mode)));
                                },
                                std::string(typeName<T>()) + " mode " + std::to_string(mode));
                };
                if (dataType == DataType8u)
                    run(uint8_t());
                else if (dataType == DataType16s)
                    run(int16_t());
                else
                    run(uint16_t());
            }
        }
    }
    // Later tests in the same process would otherwise inherit the last rounding setting of the
    // loop.
    _mm_setcsr(saved);
}

// Saturation before rounding, NaN by the type's rule.
TEST(FilterBorder, SaturationAndNaN)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float tap : {nan, 1e30f, -1e30f}) {
        // The expected NaN result is passed in by each caller as a literal, so it does not depend
        // on the rule written in saturate.
        const auto run = [&](auto tag, long double nanWant) {
            using T = decltype(tag);
            FilterMemory mem = filterMemory(1, 1, {20, 2}, dataTypeOf<T>(), DataType32f, 1);
            ASSERT_EQ(zyliFilterBorderInit_32f(&tap, {1, 1}, dataTypeOf<T>(), 1, 1, mem.p()), StatusOk);
            // A 1x1 kernel over pixels of 3 makes each sum NaN, 3e30 or -3e30. The finite ones fit
            // a float but no 32-bit integer, so they must be clamped before any conversion to an
            // integer. The destination starts at 7, which is none of the expected results.
            std::vector<T> s(40, T(3)), d(40, T(7));
            ASSERT_EQ(filterEntry<T>(1)(s.data(), 20 * sizeof(T), d.data(), 20 * sizeof(T), {20, 2}, 1, nullptr,
                                        mem.p(), mem.buf()),
                      StatusOk);
            // Any value far outside the type's range leads to the same limit, so 1e40 can stand
            // for the real sum of 3e30.
            const long double want = std::isnan(tap) ? nanWant : saturate<T>(tap > 0 ? 1e40L : -1e40L);
            for (T v : d)
                ASSERT_EQ((long double)v, want) << typeName<T>() << " tap " << tap;
        };
        run(uint8_t(), 255);
        run(uint16_t(), 0);
        run(int16_t(), 32767);
    }
}

// ---- Fixed orders of the float sums -------------------------------------------

namespace {

// One chain of fused multiply-adds in the given tap order.
template <class A>
A chain(const std::vector<A>& k, const std::vector<std::pair<int, int>>& order, const std::vector<A>& window, int kw,
        bool product)
{
    // With product set, the first step is a plain multiplication; otherwise it is a fused step
    // onto +0. Both round once and agree except for the sign of a zero: -0.5 * 0 is -0, while
    // adding that to +0 gives +0. Bitwise comparison needs the right one of the two.
    A acc = A(0);
    bool first = product;
    for (auto [j, i] : order) {
        const A t = k[size_t(j * kw + i)], p = window[size_t(j * kw + i)];
        acc = first ? t * p : std::fma(t, p, acc);
        first = false;
    }
    return acc;
}

// Lists the taps as (row, column) pairs, row by row, in the form that chain walks through.
std::vector<std::pair<int, int>> windowOrder(int kw, int kh)
{
    std::vector<std::pair<int, int>> o;
    for (int j = 0; j < kh; ++j)
        for (int i = 0; i < kw; ++i)
            o.push_back({j, i});
    return o;
}

// Every row's whole blocks of eight columns first, then every row's rest.
std::vector<std::pair<int, int>> blocksFirst(int kw, int kh)
{
    std::vector<std::pair<int, int>> o;
    // The columns that fill whole blocks: a width of 19 gives b = 16, so columns 0 to 15 of each
    // row come first and columns 16 to 18 of each row follow. Below a width of 8, b is 0, the
    // first loop adds nothing, and the order equals windowOrder.
    const int b = kw / 8 * 8;
    for (int j = 0; j < kh; ++j)
        for (int i = 0; i < b; ++i)
            o.push_back({j, i});
    for (int j = 0; j < kh; ++j)
        for (int i = b; i < kw; ++i)
            o.push_back({j, i});
    return o;
}

// The pairwise association of a single-column kernel (blocks of eight rows).
float columnTree(const std::vector<float>& t, const std::vector<float>& r)
{
    const int kh = int(t.size());
    float sum = 0;
    // Blocks are reduced on their own and then added to the running sum, so 17 rows are handled as
    // 8, 8 and 1.
    for (int b = 0; b < kh; b += 8) {
        const int n = std::min(8, kh - b);
        const float* T = t.data() + b;
        const float* R = r.data() + b;
        // Combines two neighbouring rows: the first product is rounded, the second enters the
        // fused step unrounded. Swapping the two rows could change the last bit.
        auto P = [&](int a) { return std::fma(T[a + 1], R[a + 1], T[a] * R[a]); };
        float v;
        // A single row left over is fused directly onto the running sum and not reduced as a
        // block. With 9 rows the last step is fma(T[0], R[0], sum), which rounds once, where a
        // product followed by an addition would round twice.
        if (n == 1) {
            sum = b ? std::fma(T[0], R[0], sum) : T[0] * R[0];
            continue;
        }
        // The grouping is part of the expected result, since float addition is not associative. A
        // trailing odd row is fused in before the pair P(4) is added: seven rows give fma(row 6,
        // P(2) + P(0)) + P(4). Tidying these expressions can change the last bits.
        switch (n) {
        case 2: v = P(0); break;
        case 3: v = std::fma(T[2], R[2], P(0)); break;
        case 4: v = P(2) + P(0); break;
        case 5: v = std::fma(T[4], R[4], P(2) + P(0)); break;
        case 6: v = (P(2) + P(0)) + P(4); break;
        case 7: v = std::fma(T[6], R[6], P(2) + P(0)) + P(4); break;
        default: v = std::fma(T[6], R[6], std::fma(T[7], R[7], P(2) + P(0))) + P(4); break;
        }
        // The first block is taken as it is and not added to the initial 0, because -0 + 0 would
        // turn a negative zero positive.
        sum = b ? v + sum : v;
    }
    return sum;
}

template <class A>
void checkOrder(int ch, int kw, int kh, RoiSize roi, bool product, bool tree,
                const std::vector<std::pair<int, int>>& order, std::mt19937& rng)
{
    // Random taps that use the full precision make nearly every operation round, so a different
    // order of the additions is likely to show in the last bits. Grid taps such as those of
    // randomTaps could hide it.
    std::vector<A> k(static_cast<size_t>(kw * kh));
    std::uniform_real_distribution<double> d(-1, 1);
    for (auto& t : k)
        t = A(d(rng));
    const DataTypeCode type = std::is_same_v<A, float> ? DataType32f : DataType64f;
    FilterMemory mem = filterMemory(kw, kh, roi, type, type, ch);
    if constexpr (std::is_same_v<A, float>)
        ASSERT_EQ(zyliFilterBorderInit_32f(k.data(), {kw, kh}, type, ch, 1, mem.p()), StatusOk);
    else
        ASSERT_EQ(zyliFilterBorderInit_64f(k.data(), {kw, kh}, type, ch, 1, mem.p()), StatusOk);
    SourceImage<A> src(roi.width, roi.height, ch, 32, rng, 100.0);
    GuardedImage<A> dst(roi.width, roi.height, ch);
    const A value[4] = {1, 2, 3, 4};
    ASSERT_EQ(filterEntry<A>(ch)(src.region(), src.step(), dst.ptr(), dst.step(), roi, 0x03, value, mem.p(), mem.buf()),
              StatusOk);
    const int ax = (kw - 1) / 2, ay = (kh - 1) / 2;
    expectImage(dst, ch,
                [&](int x, int y, int c) {
                    // The window is collected first, border pixels included, so chain and
                    // columnTree see only flat arrays and do not care which pixels came from the
                    // mirror rule.
                    std::vector<A> win(static_cast<size_t>(kw * kh));
                    for (int j = 0; j < kh; ++j)
                        for (int i = 0; i < kw; ++i)
                            win[size_t(j * kw + i)] = A(borderedPixel(src, x - ax + i, y - ay + j, c, 0x03, ax,
                                                                      kw - 1 - ax, ay, kh - 1 - ay, value));
                    // The compile-time test is needed because columnTree takes float vectors only;
                    // without it the instantiation for double would not compile. The run-time flag
                    // then chooses between the tree and the chain.
                    if constexpr (std::is_same_v<A, float>)
                        if (tree)
                            return columnTree(k, win);
                    return chain(k, order, win, kw, product);
                },
                caseName(kw, kh, roi, 3, ch));
}

} // namespace

// 32f one channel and 64f: one chain in window order, from the product for
// the fixed small shapes; 32f three and four channels: whole blocks first,
// single columns by the pairwise tree. Bit for bit, in every band.
TEST(FilterBorder, FixedOrderOfFloatSums)
{
    std::mt19937 rng(11);
    // Widths 10 and 19 leave columns over after whole blocks and 16 leaves none, while heights 9
    // and 17 end in a single leftover row of the column tree.
    const KernelSize shapes[] = {{3, 3}, {5, 5}, {1, 3}, {3, 1}, {5, 1}, {1, 5}, {1, 1}, {4, 3},
                                 {10, 2}, {19, 3}, {1, 9}, {1, 17}, {16, 1}, {2, 7}};
    for (const auto& [kw, kh] : shapes) {
        // These are the shapes whose chain starts from a product: 3x3, 5x5, and rows and columns
        // of three or five taps. The 1x1 kernel is not among them and starts from +0.
        const bool fixed = (kw == 3 && kh == 3) || (kw == 5 && kh == 5) || (kh == 1 && (kw == 3 || kw == 5))
            || (kw == 1 && (kh == 3 || kh == 5));
        checkOrder<float>(1, kw, kh, {37, 9}, fixed, false, windowOrder(kw, kh), rng);
        checkOrder<double>(1, kw, kh, {21, 7}, fixed, false, windowOrder(kw, kh), rng);
        // With three or four channels no shape starts from the product, and a column of two or
        // more rows ignores the order argument because the tree replaces the chain.
        for (int ch : {3, 4})
            checkOrder<float>(ch, kw, kh, {13, 6}, false, kw == 1 && kh >= 2, blocksFirst(kw, kh), rng);
    }
}

TEST(FilterBorder, SignOfZeroSums)
{
    // Negative taps over +0: a chain from the product gives -0, one from +0
    // gives +0.
    for (auto [kw, kh, negZero] : {std::tuple{3, 3, true}, {4, 3, false}, {1, 1, false}, {1, 5, true}}) {
        // With equal negative taps over zero pixels each product is -0. A chain of such steps
        // stays at -0 only if it began with a product; one +0 at the start makes the final result
        // +0.
        std::vector<float> k(size_t(kw * kh), -0.5f);
        FilterMemory mem = filterMemory(kw, kh, {20, 4}, DataType32f, DataType32f, 1);
        ASSERT_EQ(zyliFilterBorderInit_32f(k.data(), {kw, kh}, DataType32f, 1, 1, mem.p()), StatusOk);
        std::vector<float> s(80, 0.0f), d(80, 1.0f);
        ASSERT_EQ(zyliFilterBorder_32f_C1R(s.data(), 80, d.data(), 80, {20, 4}, 1, nullptr, mem.p(), mem.buf()), StatusOk);
        // The sign bit has to be read directly, because -0 and +0 compare equal.
        for (float v : d)
            ASSERT_EQ(std::signbit(v), negZero) << kw << "x" << kh;
    }
}

// ---- Tiles and buffers ----------------------------------------------------------

// A region filtered in tiles, each reading its neighbours' pixels in memory
// and building only the image's own outside, equals the region filtered
// whole.
TEST(FilterBorder, TilesEqualWhole)
{
    std::mt19937 rng(21);
    for (const auto& [kw, kh] : {KernelSize{5, 5}, KernelSize{3, 7}, KernelSize{8, 2}}) {
        const RoiSize roi{60, 45};
        for (int rule : {1, 3, 6}) {
            const std::vector<int16_t> k = [&] {
                std::vector<int16_t> v(static_cast<size_t>(kw * kh));
                std::uniform_int_distribution<int> d(-9, 9);
                for (auto& t : v)
                    t = int16_t(d(rng));
                return v;
            }();
            SourceImage<uint8_t> src(roi.width, roi.height, 3, 8, rng);
            const uint8_t value[3] = {9, 99, 199};
            FilterMemory whole = filterMemory(kw, kh, roi, DataType8u, DataType16s, 3);
            ASSERT_EQ(zyliFilterBorderInit_16s(k.data(), {kw, kh}, 7, DataType8u, 3, 1, whole.p()), StatusOk);
            GuardedImage<uint8_t> a(roi.width, roi.height, 3), b(roi.width, roi.height, 3);
            ASSERT_EQ(zyliFilterBorder_8u_C3R(src.region(), src.step(), a.ptr(), a.step(), roi, rule, value, whole.p(),
                                              whole.buf()),
                      StatusOk);
            // The cuts give uneven tiles, 17, 23 and 20 pixels wide and 12, 18 and 15 high, each
            // larger than the kernel's reach.
            const int xs[] = {0, 17, 40, 60}, ys[] = {0, 12, 30, 45};
            for (int ty = 0; ty < 3; ++ty)
                for (int tx = 0; tx < 3; ++tx) {
                    const RoiSize t{xs[tx + 1] - xs[tx], ys[ty + 1] - ys[ty]};
                    // A side gets its flag exactly where a neighbouring tile exists. The top-left
                    // tile has only the lower and right flags, rule | 0xA0, and the middle tile
                    // has four, rule | 0xF0. A missing flag would apply the border rule at an
                    // inner seam, and an extra one would read the image's margin.
                    const int word = rule | (ty > 0 ? 0x10 : 0) | (ty < 2 ? 0x20 : 0) | (tx > 0 ? 0x40 : 0)
                        | (tx < 2 ? 0x80 : 0);
                    // Each tile has a buffer sized for its own dimensions and not for the whole
                    // region, so the extra pixels read from neighbours must not need more memory
                    // than the query for the tile reports.
                    FilterMemory mem = filterMemory(kw, kh, t, DataType8u, DataType16s, 3);
                    ASSERT_EQ(zyliFilterBorderInit_16s(k.data(), {kw, kh}, 7, DataType8u, 3, 1, mem.p()), StatusOk);
                    ASSERT_EQ(zyliFilterBorder_8u_C3R(&src.at(xs[tx], ys[ty], 0), src.step(), &b.at(xs[tx], ys[ty]),
                                                      b.step(), t, word, value, mem.p(), mem.buf()),
                              StatusOk);
                }
            expectImage(b, 3, [&](int x, int y, int c) { return a.at(x, y, c); },
                        "tiles " + caseName(kw, kh, roi, rule, 3));
        }
    }
}

// A work buffer sized for a region serves every smaller region, those the
// kernel covers in one direction included.
TEST(FilterBorder, BufferSizedOnceServesSmallerRegions)
{
    std::mt19937 rng(31);
    struct Case {
        int kw, kh;
        RoiSize big;
    };
    const Case cases[] = {{51, 51, {100, 100}}, {3, 3, {100, 100}}, {5, 1, {20, 30}}, {1, 6, {30, 20}}, {9, 4, {16, 9}}};
    for (const Case& cs : cases) {
        int32_t specSize, bufSize;
        ASSERT_EQ(zyliFilterBorderGetSize({cs.kw, cs.kh}, cs.big, DataType32f, DataType32f, 3, &specSize, &bufSize),
                  StatusOk);
        // The init call takes no region, so one spec is built per kernel and used for the full
        // region and the smaller ones alike.
        std::vector<uint8_t> spec(static_cast<size_t>(specSize));
        std::vector<float> k(size_t(cs.kw * cs.kh), 1.0f / float(cs.kw * cs.kh));
        ASSERT_EQ(zyliFilterBorderInit_32f(k.data(), {cs.kw, cs.kh}, DataType32f, 3, 1,
                                           reinterpret_cast<FilterBorderSpec*>(spec.data())),
                  StatusOk);
        // None of these exceeds the region the buffer was sized for. For the 51x51 kernel they
        // include 99 x 51, 51 x 100, 100 x 1, 1 x 100 and 50 x 99, where the kernel is as large as
        // the region in a direction or larger. The conditional keeps the width at 1 when the
        // kernel has a single column.
        const RoiSize subs[] = {cs.big, {cs.big.width - 1, cs.kh}, {cs.kw, cs.big.height}, {cs.big.width, 1},
                                {1, cs.big.height}, {cs.kw - 1 > 0 ? cs.kw - 1 : 1, cs.big.height - 1}, {2, 2}};
        for (const RoiSize r : subs) {
            // Exactly the reported size, with a guard behind it.
            std::vector<uint8_t> buf(size_t(bufSize) + 64, 0x5A);
            // The margin follows the larger kernel side, because the word 0x31 reads real pixels
            // above and below the region.
            SourceImage<float> src(r.width, r.height, 3, std::max(cs.kw, cs.kh), rng);
            GuardedImage<float> dst(r.width, r.height, 3);
            for (int word : {0x03, 0x06, 0x31}) {
                const float value[3] = {1, 2, 3};
                ASSERT_EQ(zyliFilterBorder_32f_C3R(src.region(), src.step(), dst.ptr(), dst.step(), r, word, value,
                                                   reinterpret_cast<FilterBorderSpec*>(spec.data()), buf.data()),
                          StatusOk);
                // The guard of 64 bytes is filled again for each region and checked after each
                // border word, so a message names the call that wrote past the reported size.
                for (size_t i = size_t(bufSize); i < buf.size(); ++i)
                    ASSERT_EQ(buf[i], 0x5A) << caseName(cs.kw, cs.kh, r, word, 3) << " wrote past the buffer";
            }
        }
    }
}

// Spec objects at any address: the object is used from the next 64-byte
// boundary, and the results do not depend on where it lies.
TEST(FilterBorder, SpecAtAnyAddress)
{
    const int16_t k[6] = {1, 2, 3, 4, 5, 6};
    std::vector<uint8_t> s(64 * 5, 7), d0(64 * 5), d1(64 * 5);
    int32_t specSize, bufSize;
    ASSERT_EQ(zyliFilterBorderGetSize({3, 2}, {64, 5}, DataType8u, DataType16s, 1, &specSize, &bufSize), StatusOk);
    // The additional 64 bytes make room for the largest shift of 63, since the object needs its
    // full reported size from whatever address it is given.
    std::vector<uint8_t> spec(static_cast<size_t>(specSize) + 64), buf(static_cast<size_t>(bufSize));
    std::iota(s.begin(), s.end(), 0);
    // Offset 0 must come first: it fills d0, and the runs at offsets 1 and 63 write to d1 and are
    // compared with it.
    for (int off : {0, 1, 63}) {
        auto* p = reinterpret_cast<FilterBorderSpec*>(spec.data() + off);
        ASSERT_EQ(zyliFilterBorderInit_16s(k, {3, 2}, 3, DataType8u, 1, 1, p), StatusOk);
        ASSERT_EQ(zyliFilterBorder_8u_C1R(s.data(), 64, (off ? d1 : d0).data(), 64, {64, 5}, 3, nullptr, p, buf.data()),
                  StatusOk);
        if (off) {
            EXPECT_EQ(d0, d1);
        }
    }
    // The window's top-left pixel meets the kernel's first tap: the kernel
    // is applied as given, not mirrored. Pixel (10, 2): anchor column 1,
    // row 0, so rows 2 and 3, columns 9 to 11.
    const int want = (1 * s[2 * 64 + 9] + 2 * s[2 * 64 + 10] + 3 * s[2 * 64 + 11] + 4 * s[3 * 64 + 9] + 5 * s[3 * 64 + 10]
                      + 6 * s[3 * 64 + 11]);
    EXPECT_EQ(int(d0[2 * 64 + 10]), std::clamp(int(divideRounded(want, 3, 1)), 0, 255));
}

#ifdef ZYL_HAVE_OPENCV
// The same filter as cv::filter2D with the anchor at ((kw-1)/2, (kh-1)/2)
// on images bordered by cv::copyMakeBorder: floats within a bound, 8u
// results exact (float taps on a grid of 1/64, sums exact on both sides).
TEST(FilterBorder, AgreesWithOpenCV)
{
    cv::setNumThreads(1);
    std::mt19937 rng(41);
    // Each pair joins a border word to the OpenCV border type with the same rule. Mirroring about
    // the edge pixel without repeating it is BORDER_REFLECT_101, not BORDER_REFLECT, which repeats
    // the edge.
    const int rules[][2] = {{1, cv::BORDER_REPLICATE}, {3, cv::BORDER_REFLECT_101}, {6, cv::BORDER_CONSTANT}};
    for (const auto& [kw, kh] : {KernelSize{3, 3}, KernelSize{5, 5}, KernelSize{7, 4}, KernelSize{1, 9}, KernelSize{8, 1}})
        for (const auto& [word, cvBorder] : rules)
            for (int ch : {1, 3}) {
                const RoiSize roi{45, 23};
                const auto taps = randomTaps(kw * kh, rng, 0.5);
                cv::Mat kernel(kh, kw, CV_32F);
                for (int i = 0; i < kw * kh; ++i)
                    kernel.at<float>(i / kw, i % kw) = taps[size_t(i)];
                const int ax = (kw - 1) / 2, ay = (kh - 1) / 2;
                const auto run = [&](auto tag, int cvType) {
                    using T = decltype(tag);
                    // No real pixels are kept around the region, as none of the three words
                    // declares a side to be in memory. The rows are still three elements longer
                    // than the region, so the Mat needs the explicit step.
                    SourceImage<T> src(roi.width, roi.height, ch, 0, rng, 100.0);
                    cv::Mat in(roi.height, roi.width, CV_MAKETYPE(cvType, ch), src.region(), size_t(src.step())), padded,
                        out;
                    const cv::Scalar value(5, 6, 7);
                    const T val[3] = {T(5), T(6), T(7)};
                    // The padding matches the kernel's reach on each side, which is uneven for
                    // even sizes: a height of 4 has ay = 1, so one row is added above and two
                    // below.
                    cv::copyMakeBorder(in, padded, ay, kh - 1 - ay, ax, kw - 1 - ax, cvBorder, value);
                    // The anchor is passed explicitly because OpenCV's default for a height of 4
                    // is row 2, not row 1. The border type given here does not affect the
                    // comparison: the windows of the pixels read below lie entirely inside the
                    // padded image.
                    cv::filter2D(padded, out, -1, kernel, cv::Point(ax, ay), 0, cv::BORDER_CONSTANT);
                    FilterMemory mem = filterMemory(kw, kh, roi, dataTypeOf<T>(), DataType32f, ch);
                    ASSERT_EQ(zyliFilterBorderInit_32f(taps.data(), {kw, kh}, dataTypeOf<T>(), ch, 1, mem.p()), StatusOk);
                    GuardedImage<T> dst(roi.width, roi.height, ch);
                    ASSERT_EQ(filterEntry<T>(ch)(src.region(), src.step(), dst.ptr(), dst.step(), roi, word, val, mem.p(),
                                                 mem.buf()),
                              StatusOk);
                    int bad = 0;
                    for (int y = 0; y < roi.height; ++y)
                        for (int x = 0; x < roi.width; ++x)
                            for (int c = 0; c < ch; ++c) {
                                // The output has the size of the padded image, so region pixel (x,
                                // y) is found at (x + ax, y + ay), with the channels of a pixel
                                // next to each other.
                                const double want = double(out.ptr<T>(y + ay)[(x + ax) * ch + c]);
                                const double got = double(dst.at(x, y, c));
                                // Both sides may add in a different order, so floats get a mixed
                                // absolute and relative tolerance; a result of 100 may be off by
                                // about 0.01. For 8u even a difference of one fails.
                                const double tol = std::is_same_v<T, float> ? 1e-4 * (1 + std::fabs(want)) : 0;
                                if (std::fabs(got - want) > tol && bad++ < 3)
                                    ADD_FAILURE() << typeName<T>() << " " << caseName(kw, kh, roi, word, ch) << " at ("
                                                  << x << ", " << y << ") got " << got << " want " << want;
                            }
                };
                run(uint8_t(), CV_8U);
                run(float(), CV_32F);
            }
}
#endif

// ---- The plain 64f convolution ----------------------------------------------

TEST(Filter64f, ConvolutionWithAnchor)
{
    std::mt19937 rng(51);
    for (const auto& [kw, kh] : {KernelSize{3, 3}, KernelSize{4, 2}, KernelSize{1, 5}, KernelSize{10, 3}, KernelSize{5, 5}})
        for (ImagePoint anchor : {ImagePoint{0, 0}, ImagePoint{kw - 1, kh - 1}, ImagePoint{kw / 2, 0}}) {
            const RoiSize roi{29, 6};
            std::vector<double> k(static_cast<size_t>(kw * kh));
            std::uniform_real_distribution<double> d(-1, 1);
            for (auto& t : k)
                t = d(rng);
            // The kernel may reach up to kw - 1 or kh - 1 pixels to either side depending on the
            // anchor. The widest kernel needs 9, which the margin of 12 covers.
            SourceImage<double> src(roi.width, roi.height, 1, 12, rng);
            GuardedImage<double> dst(roi.width, roi.height, 1);
            const auto before = dst.snapshot();
            ASSERT_EQ(zyliFilter_64f_C1R(src.region(), src.step(), dst.ptr(), dst.step(), roi, k.data(), {kw, kh},
                                         anchor, nullptr),
                      StatusOk);
            dst.expectOnlyRegion(before);
            const bool fixed = (kw == 3 && kh == 3) || (kw == 5 && kh == 5) || (kh == 1 && (kw == 3 || kw == 5))
                || (kw == 1 && (kh == 3 || kh == 5));
            // One chain from K[n-1] down to K[0], which is window order.
            expectImage(dst, 1,
                        [&](int x, int y, int) {
                            double acc = 0;
                            bool first = fixed;
                            for (int j = kh - 1; j >= 0; --j)
                                for (int i = kw - 1; i >= 0; --i) {
                                    // The minus signs make this a convolution: the kernel is
                                    // flipped, unlike in the bordered filter. With three columns
                                    // and anchor 0, the taps 2, 1 and 0 meet the pixels x - 2, x -
                                    // 1 and x; with the anchor at the last column the window is x
                                    // to x + 2. Falling indices therefore visit the pixels in
                                    // rising order.
                                    const double p = src.at(x + anchor.x - i, y + anchor.y - j, 0);
                                    const double t = k[size_t(j * kw + i)];
                                    // The start follows the rule of the bordered 64f filter: the
                                    // fixed small shapes begin with a product, the others with a
                                    // fused step onto +0.
                                    acc = first ? t * p : std::fma(t, p, acc);
                                    first = false;
                                }
                            return acc;
                        },
                        "64f " + std::to_string(kw) + "x" + std::to_string(kh));
        }
    const double k[9] = {};
    double s[64] = {}, dd[64] = {};
    EXPECT_EQ(zyliFilter_64f_C1R(nullptr, 80, dd, 80, {4, 4}, k, {3, 3}, {1, 1}, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFilter_64f_C1R(s, 80, dd, 80, {4, 4}, nullptr, {3, 3}, {1, 1}, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFilter_64f_C1R(s, 80, dd, 80, {4, 0}, k, {3, 3}, {1, 1}, nullptr), StatusBadSize);
    EXPECT_EQ(zyliFilter_64f_C1R(s, 80, dd, 80, {4, 4}, k, {0, 3}, {1, 1}, nullptr), StatusBadSize);
    // The source row must hold the region and the kernel's reach.
    EXPECT_EQ(zyliFilter_64f_C1R(s + 9, 48, dd, 32, {4, 4}, k, {3, 3}, {1, 1}, nullptr), StatusOk);
    // Four pixels with a three-wide kernel span 4 + 3 - 1 = 6 doubles, so 48 bytes is the smallest
    // source step and 47 is refused. The destination holds only the region, 4 doubles or 32 bytes,
    // hence the failure at 31. The source starts at s + 9 so that the row and column before the
    // region still lie inside the array.
    EXPECT_EQ(zyliFilter_64f_C1R(s + 9, 47, dd, 32, {4, 4}, k, {3, 3}, {1, 1}, nullptr), StatusBadStep);
    EXPECT_EQ(zyliFilter_64f_C1R(s + 9, 48, dd, 31, {4, 4}, k, {3, 3}, {1, 1}, nullptr), StatusBadStep);
}
