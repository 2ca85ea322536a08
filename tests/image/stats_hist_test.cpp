// Histograms: the sizes, the two builders and the level read-back, the
// counts of every type and layout against the rule L[i] <= v < L[i + 1] on
// the stored levels (explicit, uniform, integer direct and table paths,
// linear, bisecting and uniform float searches), NaN and infinities, padded
// steps, the argument checks, and OpenCV's cv::calcHist.
#include "zylimage.h"

#include "image/stats_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

using namespace zyltest;

namespace {

// A built object in a buffer of the reported size.
struct Spec {
    // Holds the object plus one trailing 0xCD byte; the builder helpers check that byte after each
    // build, so a write past the reported size shows up.
    std::vector<uint8_t> mem;
    // One byte longer than reported, so data() is not null even when the reported size is 0, as it
    // is for 32f.
    std::vector<uint8_t> work;
    // The pointer leads into mem's storage, so the Spec must outlive its use. Ask for it again
    // after mem is reassigned.
    HistogramSpec* p() { return reinterpret_cast<HistogramSpec*>(mem.data()); }
};

// Asks for the sizes once and allocates both buffers, leaving the object itself unbuilt. Explicit
// and uniform builders share this step, so the level counts passed here must be the ones given to
// the builder afterwards.
Spec makeSpec(DataTypeCode type, const std::vector<int32_t>& n)
{
    Spec s;
    int32_t specSize = 0, bufSize = 0;
    // The region is a fixed 8x8, yet the buffers serve images up to 300x230, so the tests rely on
    // sizes that do not grow with the region. EXPECT is used because a fatal ASSERT cannot stand
    // in a function that returns a value.
    EXPECT_EQ(zyliHistogramGetBufferSize(type, {8, 8}, n.data(), int32_t(n.size()), 0, &specSize, &bufSize), StatusOk);
    s.mem.assign(size_t(specSize) + 1, 0xCD); // one byte after it to see it is left alone
    s.work.assign(size_t(bufSize) + 1, 0xEE);
    return s;
}

// Builds an object with one channel per inner list. Lists may differ in length, and the pointers
// in lp refer to the caller's vectors, which only need to live through the init call.
Spec explicitSpec(DataTypeCode type, const std::vector<std::vector<float>>& levels)
{
    std::vector<int32_t> n;
    std::vector<const float*> lp;
    for (auto& l : levels) {
        n.push_back(int32_t(l.size()));
        lp.push_back(l.data());
    }
    Spec s = makeSpec(type, n);
    EXPECT_EQ(zyliHistogramInit(type, lp.data(), n.data(), int32_t(n.size()), s.p()), StatusOk);
    EXPECT_EQ(s.mem.back(), 0xCD);
    return s;
}

// Builds a uniform object from one low bound, high bound and level count per channel. A caller
// that expects StatusWarnSizeReduced still gets a built object, which the tests go on to read and
// count with.
Spec uniformSpec(DataTypeCode type, std::vector<float> lo, std::vector<float> hi, std::vector<int32_t> n,
                 StatusCode want = StatusOk)
{
    Spec s = makeSpec(type, n);
    EXPECT_EQ(zyliHistogramUniformInit(type, lo.data(), hi.data(), n.data(), int32_t(n.size()), s.p()), want);
    EXPECT_EQ(s.mem.back(), 0xCD);
    return s;
}

// Reads the levels back, one vector per channel. n must repeat the level counts of all channels in
// the object, not just those a test will count, since the read-back fills a destination for each
// channel the object has.
std::vector<std::vector<float>> levelsOf(Spec& s, const std::vector<int32_t>& n)
{
    std::vector<std::vector<float>> out;
    std::vector<float*> dp;
    // One element more than needed, preset to -77, shows whether the read-back writes beyond the
    // level count; it is checked and removed below.
    for (int32_t k : n)
        out.emplace_back(size_t(k) + 1, -77.0f);
    for (auto& v : out)
        dp.push_back(v.data());
    EXPECT_EQ(zyliHistogramGetLevels(s.p(), dp.data()), StatusOk);
    for (auto& v : out) {
        EXPECT_EQ(v.back(), -77.0f);
        v.pop_back();
    }
    return out;
}

// The rule on the stored levels (read back exactly for these ranges).
template <class T>
std::vector<std::vector<int32_t>> reference(const GuardedImage<T>& img, const std::vector<std::vector<float>>& L)
{
    // One counter fewer than levels, because two neighbouring levels bound one bin.
    std::vector<std::vector<int32_t>> h;
    for (auto& l : L)
        h.emplace_back(l.size() - 1, 0);
    // Brute force on purpose: it shares no search or width arithmetic with the library. NaN fails
    // both comparisons and lands nowhere. Equal neighbouring levels make an empty bin, so with
    // ascending levels a value is counted at most once.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            for (size_t c = 0; c < L.size(); ++c) {
                // The 8-bit, 16-bit and float values convert to double exactly, so the comparison
                // adds no rounding of its own.
                const double v = double(img.at(x, y, int(c)));
                for (size_t i = 0; i + 1 < L[c].size(); ++i)
                    if (double(L[c][i]) <= v && v < double(L[c][i + 1]))
                        ++h[c][i];
            }
    return h;
}

// Calls the histogram of type T with C channels; counters start at 7.
template <class T>
StatusCode callHist(int C, const T* src, int32_t step, RoiSize roi, std::vector<std::vector<int32_t>>& h,
                    const HistogramSpec* spec, uint8_t* buf)
{
    // The nonzero start proves that the call clears the counters itself: had it only added to
    // them, each bin would come out 7 too high.
    for (auto& v : h)
        std::fill(v.begin(), v.end(), 7);
    // Room for the four pointers of the C4 form; entries beyond h.size() stay null. h must hold
    // one vector per channel, four at most.
    int32_t* hp[4] = {};
    for (size_t c = 0; c < h.size(); ++c)
        hp[c] = h[c].data();
// Each case returns, so nothing after the switch is reached. The C1 form takes a single counter
// pointer and the others an array of them; a channel count other than 1 or 3 goes to C4.
#define ZH_CALL(t)                                                                                      \
    switch (C) {                                                                                        \
    case 1:                                                                                             \
        return zyliHistogram_##t##_C1R(src, step, roi, hp[0], spec, buf);                               \
    case 3:                                                                                             \
        return zyliHistogram_##t##_C3R(src, step, roi, hp, spec, buf);                                  \
    default:                                                                                            \
        return zyliHistogram_##t##_C4R(src, step, roi, hp, spec, buf);                                  \
    }
    // The choice must be made at compile time: src is a pointer to T and fits only the function of
    // its own type, so the other branches would not compile if they were instantiated.
    if constexpr (std::is_same_v<T, uint8_t>) {
        ZH_CALL(8u)
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        ZH_CALL(16u)
    } else if constexpr (std::is_same_v<T, int16_t>) {
        ZH_CALL(16s)
    } else {
        ZH_CALL(32f)
    }
#undef ZH_CALL
}

template <class T>
constexpr DataTypeCode typeOf()
{
    return std::is_same_v<T, uint8_t> ? DataType8u : std::is_same_v<T, uint16_t> ? DataType16u
                                                 : std::is_same_v<T, int16_t>     ? DataType16s
                                                                                  : DataType32f;
}

// Counts of every layout and several sizes (with padded rows) against the
// rule on the stored levels.
template <class T>
void checkAgainstRule(Spec& spec, const std::vector<int32_t>& n, int C, const std::vector<RoiSize>& sizes,
                      double range, const char* what)
{
    // n covers the whole object, which may have more channels than the C being counted. One
    // four-channel object can therefore serve the C1, C3 and C4 runs.
    const auto L = levelsOf(spec, n);
    for (RoiSize r : sizes) {
        GuardedImage<T> img(r.width, r.height, C, 8);
        img.fillRandom(range);
        std::vector<std::vector<int32_t>> hv;
        for (int c = 0; c < C; ++c)
            hv.emplace_back(size_t(n[size_t(c)] - 1), 0);
        // A failure here leaves only this helper, not the test that called it, so later calls in
        // that test still run.
        ASSERT_EQ(callHist<T>(C, img.ptr(), img.step(), img.roi(), hv, spec.p(), spec.work.data()), StatusOk)
            << what;
        // Image channel c is counted with level list c, so the reference gets the first C lists.
        std::vector<std::vector<float>> Lc(L.begin(), L.begin() + C);
        EXPECT_EQ(hv, reference(img, Lc)) << what << " C" << C << " " << r.width << "x" << r.height;
    }
}

TEST(ImageHistogram, SizesAndTheirChecks)
{
    // The single level in bad[1] bounds no bin at all, which is why it is refused; two levels, as
    // in n4[0], are the smallest count used.
    const int32_t n3[3] = {256, 256, 256}, bad[3] = {4, 1, 4}, n4[4] = {2, 3, 4, 5};
    int32_t spec = -1, buf = -1;
    EXPECT_EQ(zyliHistogramGetBufferSize(DataType8u, {5, 5}, n3, 3, 0, &spec, &buf), StatusOk);
    // 80 bytes plus 4 for each level: 80 + 4 * 768 = 3152.
    EXPECT_EQ(spec, 3152);
    // 3 channels x 256 values x 4 bytes = 3072.
    EXPECT_EQ(buf, 3072);
    EXPECT_EQ(zyliHistogramGetBufferSize(DataType16s, {5, 5}, n4, 4, 1, &spec, &buf), StatusOk);
    EXPECT_EQ(spec, 80 + 4 * 14);
    // 4 channels x 65536 values x 4 bytes = 0x100000; the one-channel case below needs a quarter
    // of it, 0x40000.
    EXPECT_EQ(buf, 0x100000);
    EXPECT_EQ(zyliHistogramGetBufferSize(DataType16u, {5, 5}, n4, 1, 1, &spec, &buf), StatusOk);
    EXPECT_EQ(buf, 0x40000);
    EXPECT_EQ(zyliHistogramGetBufferSize(DataType32f, {5, 5}, n3, 3, 0, &spec, &buf), StatusOk);
    EXPECT_EQ(buf, 0);
    // Both outputs are reset so that the two checks after the failing calls can tell that no
    // refused call wrote a size.
    spec = buf = -1;
    EXPECT_EQ(zyliHistogramGetBufferSize(DataType8u, {5, 5}, bad, 3, 0, &spec, &buf), StatusBadHistLevels);
    EXPECT_EQ(zyliHistogramGetBufferSize(DataType8u, {0, 5}, n3, 3, 0, &spec, &buf), StatusBadSize);
    EXPECT_EQ(zyliHistogramGetBufferSize(DataType8u, {5, 5}, n3, 2, 0, &spec, &buf), StatusBadChannelCount);
    // The zero width and the null level pointer are both wrong here; the result shows that
    // pointers are checked before the region.
    EXPECT_EQ(zyliHistogramGetBufferSize(DataType8u, {0, 5}, nullptr, 3, 0, &spec, &buf), StatusNullPointer);
    EXPECT_EQ(zyliHistogramGetBufferSize(DataType8u, {5, 5}, n3, 3, 0, &spec, nullptr), StatusNullPointer);
    EXPECT_EQ(spec, -1);
    EXPECT_EQ(buf, -1);
    // A bad data type comes after both sizes are written.
    EXPECT_EQ(zyliHistogramGetBufferSize(19, {5, 5}, n3, 3, 0, &spec, &buf), StatusBadDataType);
    // The object size follows from the level counts alone, so it is the same 3152 as for 8u even
    // though the type is unknown.
    EXPECT_EQ(spec, 3152);
    EXPECT_EQ(buf, 0);
}

TEST(ImageHistogram, BuildersStoreTheirLevels)
{
    // Explicit integer levels are stored as their ceilings.
    {
        // Rounding up keeps the rule intact for integer pixels: v >= 0.5 means v >= 1, and v <
        // 10.2 means v < 11.
        Spec s = explicitSpec(DataType8u, {{0.5f, 10.2f, 255.9f}});
        EXPECT_EQ(levelsOf(s, {3})[0], (std::vector<float>{1, 11, 256}));
        Spec t = explicitSpec(DataType16s, {{-2.5f, 7.0f, 7.5f}});
        EXPECT_EQ(levelsOf(t, {3})[0], (std::vector<float>{-2, 7, 8}));
    }
    // Uniform integer levels are truncated; a width below 1 warns.
    {
        Spec s = uniformSpec(DataType16u, {0}, {256}, {257});
        const auto L = levelsOf(s, {257})[0];
        for (int i = 0; i < 257; ++i)
            ASSERT_EQ(L[size_t(i)], float(i));
        // 255 spread over 256 bins gives a width of about 0.996. Level 1 is cut to 0 and level 2,
        // about 1.99, to 1, so the first bin [0, 0) can hold nothing.
        Spec r = uniformSpec(DataType16u, {0}, {255}, {257}, StatusWarnSizeReduced);
        const auto R = levelsOf(r, {257})[0];
        EXPECT_EQ(R[1], 0.0f);
        EXPECT_EQ(R[2], 1.0f);
        EXPECT_EQ(R[256], 255.0f);
        // The width is 514 / 19, about 27.05, giving -27.9, -0.85, 26.2, 53.3, 80.3. The cut is
        // toward zero, hence -27 and 0; rounding down would give -28 and -1.
        Spec q = uniformSpec(DataType16s, {-27.9f}, {486.1f}, {20});
        const auto Q = levelsOf(q, {20})[0];
        EXPECT_EQ(std::vector<float>(Q.begin(), Q.begin() + 5), (std::vector<float>{-27, 0, 26, 53, 80}));
        EXPECT_EQ(Q[19], 486.0f);
        // Float width below 1 is no warning.
        uniformSpec(DataType32f, {0}, {1}, {5});
    }
    // Float uniform levels and the stored bin width (used by the counts).
    {
        Spec s = uniformSpec(DataType32f, {0}, {1}, {5});
        EXPECT_EQ(levelsOf(s, {5})[0], (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    }
    // A one-channel object reads back into the first destination only.
    {
        Spec s = explicitSpec(DataType32f, {{1, 2, 3}});
        std::vector<float> a(3);
        // The null entries are allowed because the object has one channel; touching them would
        // crash the test.
        float* d[4] = {a.data(), nullptr, nullptr, nullptr};
        EXPECT_EQ(zyliHistogramGetLevels(s.p(), d), StatusOk);
        EXPECT_EQ(a, (std::vector<float>{1, 2, 3}));
    }
}

TEST(ImageHistogram, BuilderChecksWriteNothing)
{
    // Two equal levels form an empty bin. The explicit builder refuses that with StatusBadRange,
    // while the uniform one may store equal levels after truncation and only warns.
    const float l0[2] = {0, 0}, nanl[3] = {0, std::numeric_limits<float>::quiet_NaN(), 10}, ok[3] = {0, 5, 10};
    const float* p1[1] = {l0};
    const float* pn[1] = {nanl};
    const float* pok[3] = {ok, ok, ok};
    const float* pnull[3] = {ok, nullptr, ok};
    const int32_t n2[1] = {2}, n3[3] = {3, 3, 3}, n31[3] = {3, 1, 3};
    Spec s = explicitSpec(DataType8u, {{0, 5, 10}, {0, 5, 10}, {0, 5, 10}});
    // A copy of a properly built object, compared after all the refused calls to show that none of
    // them changed a byte.
    const std::vector<uint8_t> before = s.mem;
    // The null object pointer is wrong as well, so this also fixes the order: the data type is
    // tested first.
    EXPECT_EQ(zyliHistogramInit(2, pok, n3, 3, nullptr), StatusBadDataType);
    EXPECT_EQ(zyliHistogramInit(DataType8u, nullptr, n3, 3, s.p()), StatusNullPointer);
    EXPECT_EQ(zyliHistogramInit(DataType8u, pok, n3, 2, s.p()), StatusBadChannelCount);
    EXPECT_EQ(zyliHistogramInit(DataType8u, pnull, n3, 3, s.p()), StatusNullPointer);
    EXPECT_EQ(zyliHistogramInit(DataType8u, pok, n31, 3, s.p()), StatusBadHistLevels);
    EXPECT_EQ(zyliHistogramInit(DataType8u, p1, n2, 1, s.p()), StatusBadRange);
    // Only channel 1 has an empty range (5 to 5). Channel 0 is valid, so the unchanged object also
    // proves that nothing is stored for it before the later channel has been checked.
    const float lo[3] = {0, 5, 0}, hi[3] = {1, 5, 1};
    EXPECT_EQ(zyliHistogramUniformInit(3, lo, hi, n3, 3, s.p()), StatusBadDataType);
    EXPECT_EQ(zyliHistogramUniformInit(DataType8u, lo, nullptr, n3, 3, s.p()), StatusNullPointer);
    // Channel 1 has both a single level and an empty range; the level count is reported first.
    EXPECT_EQ(zyliHistogramUniformInit(DataType8u, lo, hi, n31, 3, s.p()), StatusBadHistLevels);
    EXPECT_EQ(zyliHistogramUniformInit(DataType8u, lo, hi, n3, 3, s.p()), StatusBadRange);
    EXPECT_EQ(s.mem, before);
    // A pair with NaN passes the order test, a NaN bound the range test.
    const int32_t n3a[1] = {3};
    Spec t = makeSpec(DataType32f, {3});
    // Ordered comparisons with NaN are false, so {0, NaN, 10} passes only if the check rejects a
    // level that is at or above its successor, instead of demanding that it be below.
    EXPECT_EQ(zyliHistogramInit(DataType32f, pn, n3a, 1, t.p()), StatusOk);
    const float nanb[1] = {std::numeric_limits<float>::quiet_NaN()}, one[1] = {1};
    EXPECT_EQ(zyliHistogramUniformInit(DataType32f, nanb, one, n3a, 1, t.p()), StatusOk);
    // A wrong tag.
    std::vector<uint8_t> junk(200, 0);
    float a[3];
    float* d[1] = {a};
    EXPECT_EQ(zyliHistogramGetLevels(reinterpret_cast<HistogramSpec*>(junk.data()), d), StatusBadArgument);
    EXPECT_EQ(zyliHistogramGetLevels(nullptr, d), StatusNullPointer);
}

TEST(ImageHistogram, IntegerCountsFollowTheStoredLevels)
{
    const std::vector<RoiSize> sizes = {{1, 1}, {7, 3}, {33, 5}, {300, 4}};
    const std::vector<RoiSize> big = {{300, 230}}; // 69000 pixels: the table path for uniform 16-bit
    // 8u explicit levels outside the type's range and uneven bins.
    {
        // Upper bounds are exclusive, so with levels {0, 255} the pixel value 255 is counted
        // nowhere, while {0, 128, 256} catches all 8-bit values.
        Spec s = explicitSpec(DataType8u, {{-10, 0.5f, 17, 128, 200, 255, 300}, {0, 128, 256}, {0, 255}, {-10, 5}});
        for (int C : {1, 3, 4})
            checkAgainstRule<uint8_t>(s, {7, 3, 2, 2}, C, sizes, 0, "8u explicit");
        Spec u = uniformSpec(DataType8u, {0, 0, 10, 0}, {256, 256, 20, 255}, {257, 17, 6, 4});
        for (int C : {1, 3, 4})
            checkAgainstRule<uint8_t>(u, {257, 17, 6, 4}, C, sizes, 0, "8u uniform");
    }
    for (DataTypeCode t : {DataType16u, DataType16s}) {
        const bool sgn = t == DataType16s;
        // The levels reach beyond both 16-bit types, so levels no pixel can hold must still be
        // handled: -40000 and 70000 have to act as open ends, not wrap around into the type.
        Spec s = explicitSpec(t, {{-40000, -5, 0, 3, 1000, 40000, 70000}, {-32768, 0, 32768}, {1, 2, 3, 65535}, {0, 65536}});
        // Channel 2 truncates to levels from -27 to 486. Its direct binning by a width of 27
        // differs from the stored levels, so this object is checked on the large region, where the
        // stored levels decide.
        Spec u = uniformSpec(t, {sgn ? -32768.f : 0.f, 0, -27.9f, 100}, {sgn ? 32768.f : 65536.f, 1000, 486.1f, 200},
                             {257, 11, 20, 4});
        // The second channel's span (1000 over 9 bins) is not divisible: table path for all.
        Spec m = uniformSpec(t, {0, 0, 0}, {900, 1000, 900}, {10, 10, 10});
        for (int C : {1, 3, 4}) {
            if (sgn) {
                checkAgainstRule<int16_t>(s, {7, 3, 4, 2}, C, sizes, 0, "16s explicit");
                checkAgainstRule<int16_t>(u, {257, 11, 20, 4}, C, big, 0, "16s uniform table");
            } else {
                checkAgainstRule<uint16_t>(s, {7, 3, 4, 2}, C, sizes, 0, "16u explicit");
                checkAgainstRule<uint16_t>(u, {257, 11, 20, 4}, C, big, 0, "16u uniform table");
            }
        }
        // Small regions suffice here: 1000 / 9 is no whole number, and the one uneven channel
        // takes the other two, whose width is exactly 100, off the direct path as well.
        if (sgn)
            checkAgainstRule<int16_t>(m, {10, 10, 10}, 3, sizes, 0, "16s mixed");
        else
            checkAgainstRule<uint16_t>(m, {10, 10, 10}, 3, sizes, 0, "16u mixed");
    }
}

TEST(ImageHistogram, SixteenBitDirectPathBinsByTheFirstLevelAndWidth)
{
    // Levels -27, 0, 26, 53, ... 486 with span 513 = 19 x 27: small images
    // bin by the edges -27, 0, 27, 54, ..., large ones by the stored levels.
    Spec s = uniformSpec(DataType16s, {-27.9f}, {486.1f}, {20});
    // 100 pixels stay on the direct path, 90000 go through the table; the object and the pixel
    // values are the same for both.
    for (int side : {10, 300}) {
        GuardedImage<int16_t> img(side, side, 1);
        img.fill([](int, int, int) { return int16_t(26); });
        // 485 belongs to the last bin, [459, 486) by the stored levels, and 486 is the exclusive
        // upper end, so it must be dropped on both paths.
        img.at(0, 0) = 485;
        img.at(1, 0) = 486;
        img.at(2, 0) = -27;
        std::vector<std::vector<int32_t>> h(1, std::vector<int32_t>(19));
        ASSERT_EQ(callHist<int16_t>(1, img.ptr(), img.step(), img.roi(), h, s.p(), s.work.data()), StatusOk);
        const int32_t n = side * side;
        EXPECT_EQ(h[0][0], 1) << side;
        // 26 tells the paths apart. Directly, (26 + 27) / 27 gives bin 1; by the stored levels it
        // starts bin 2, [26, 53). Three pixels were overwritten above, hence n - 3.
        EXPECT_EQ(h[0][side == 10 ? 1 : 2], n - 3) << side;
        EXPECT_EQ(h[0][18], 1) << side;
    }
    // 65535 in the last of 256 bins of width 256 on the direct path.
    Spec u = uniformSpec(DataType16u, {0}, {65536}, {257});
    GuardedImage<uint16_t> img(100, 100, 1);
    img.fill([](int x, int, int) { return uint16_t(x == 0 ? 65535 : 256); });
    std::vector<std::vector<int32_t>> h(1, std::vector<int32_t>(256));
    ASSERT_EQ(callHist<uint16_t>(1, img.ptr(), img.step(), img.roi(), h, u.p(), u.work.data()), StatusOk);
    // 65535 / 256 gives bin 255, once for each of the 100 rows; the other 99 columns hold 256, the
    // first value of bin 1.
    EXPECT_EQ(h[0][255], 100);
    EXPECT_EQ(h[0][1], 9900);
    // Levels {0, 0, 0}: nothing counted and no division by the zero width.
    Spec z = uniformSpec(DataType16u, {0.2f}, {0.7f}, {3}, StatusWarnSizeReduced);
    std::vector<std::vector<int32_t>> hz(1, std::vector<int32_t>(2));
    ASSERT_EQ(callHist<uint16_t>(1, img.ptr(), img.step(), img.roi(), hz, z.p(), z.work.data()), StatusOk);
    EXPECT_EQ(hz[0], (std::vector<int32_t>{0, 0}));
}

TEST(ImageHistogram, FloatCountsEverySearch)
{
    const std::vector<RoiSize> sizes = {{1, 1}, {17, 3}, {40, 7}};
    std::mt19937 rng(5);
    // Random ascending levels. Equal values are removed because the explicit builder refuses them,
    // so the result can be shorter than n.
    auto increasing = [&](int n, float lo, float hi) {
        std::vector<float> v(static_cast<size_t>(n));
        std::uniform_real_distribution<float> d(lo, hi);
        for (auto& x : v)
            x = d(rng);
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    };
    // 102 levels linear, 103 bisect (C1); {100, 100, 122} bisect for C3.
    for (int n : {2, 3, 102, 103}) {
        const auto l = increasing(n, -900, 900);
        // The exact count matters, since 102 and 103 lie on either side of the switch from linear
        // to bisecting search; a dropped duplicate would silently test the wrong one.
        ASSERT_EQ(l.size(), size_t(n));
        Spec s = explicitSpec(DataType32f, {l});
        checkAgainstRule<float>(s, {int32_t(n)}, 1, sizes, 1000, "32f explicit");
    }
    {
        auto a = increasing(100, -900, 900), b = increasing(100, -500, 500), c = increasing(122, -1000, 0),
             d = increasing(120, -10, 10);
        Spec s = explicitSpec(DataType32f, {a, b, c, d});
        // Counts come from the vectors and not from the requested numbers, as duplicates may have
        // been dropped.
        const std::vector<int32_t> n = {int32_t(a.size()), int32_t(b.size()), int32_t(c.size()), int32_t(d.size())};
        checkAgainstRule<float>(s, n, 3, sizes, 1000, "32f bisect C3");
        checkAgainstRule<float>(s, n, 4, sizes, 1000, "32f bisect C4");
    }
    // Uniform: 3 levels (linear), 4 and more (the estimate).
    Spec u = uniformSpec(DataType32f, {-1000, 0, -3.7f, -1000}, {1000, 1000, 1.3e2f, 10}, {3, 4, 77, 1001});
    for (int C : {1, 3, 4})
        checkAgainstRule<float>(u, {3, 4, 77, 1001}, C, sizes, 1000, "32f uniform");
    Spec v = uniformSpec(DataType32f, {-1000}, {1000}, {300});
    // 1031 is 128 groups of eight plus 7 pixels, and a width of 5 is less than one group, so the
    // leftover pixels are covered both after groups and alone.
    checkAgainstRule<float>(v, {300}, 1, {{1031, 3}, {5, 1}}, 1000, "32f uniform C1");
}

TEST(ImageHistogram, FloatEdgesNanAndInfinities)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float below = std::nextafter(0.25f, 0.0f);
    // Explicit {0, 1, 2}, and uniform 0..1 in four bins (0.25 is an edge
    // whose estimate is doubtful).
    Spec e = explicitSpec(DataType32f, {{0, 1, 2}});
    Spec u = uniformSpec(DataType32f, {0}, {1}, {5});
    GuardedImage<float> img(9, 2, 1);
    const float vals[9] = {1.0f, 2.0f, -0.0f, nan, inf, -inf, 0.25f, below, 1.0f};
    // The second row lies entirely below the lowest level and must add nothing.
    img.fill([&](int x, int y, int) { return y == 0 ? vals[x] : -5.0f; });
    std::vector<std::vector<int32_t>> h(1, std::vector<int32_t>(2));
    ASSERT_EQ(callHist<float>(1, img.ptr(), img.step(), img.roi(), h, e.p(), nullptr), StatusOk);
    // 2.0 equals the last level and is left out, as are NaN and both infinities; -0.0 compares
    // equal to 0 and so counts in the first bin.
    EXPECT_EQ(h[0], (std::vector<int32_t>{3, 2})); // -0, 0.25, below; 1, 1
    std::vector<std::vector<int32_t>> g(1, std::vector<int32_t>(4));
    ASSERT_EQ(callHist<float>(1, img.ptr(), img.step(), img.roi(), g, u.p(), nullptr), StatusOk);
    EXPECT_EQ(g[0], (std::vector<int32_t>{2, 1, 0, 0})); // -0 and below; 0.25; 1.0 nowhere

    // Every stored level and its two neighbours, for widths that are not
    // powers of two: where the estimate lands on the wrong side of an edge
    // the stored levels must decide.
    struct U {
        float lo, hi;
        int32_t n;
    };
    // The bin widths are 0.1, about 1.74, 0.1 and 1.1, which binary floats cannot hold exactly.
    for (U c : {U{0, 1, 11}, U{-3.7f, 130, 78}, U{0.1f, 0.7f, 7}, U{-100, 1000, 1001}}) {
        Spec s = uniformSpec(DataType32f, {c.lo}, {c.hi}, {c.n});
        const auto L = levelsOf(s, {c.n});
        GuardedImage<float> e3(3 * c.n, 1, 1);
        e3.fill([&](int x, int, int) {
            const float l = L[0][size_t(x / 3)];
            // Three pixels per level: just below, on it, just above. With 11 levels, x = 3 is just
            // below level 1 and belongs to bin 0, while x = 4 is level 1 itself and belongs to bin
            // 1.
            return x % 3 == 0 ? std::nextafter(l, -inf) : x % 3 == 1 ? l : std::nextafter(l, inf);
        });
        std::vector<std::vector<int32_t>> k(1, std::vector<int32_t>(size_t(c.n - 1)));
        ASSERT_EQ(callHist<float>(1, e3.ptr(), e3.step(), e3.roi(), k, s.p(), nullptr), StatusOk);
        EXPECT_EQ(k, reference(e3, L)) << c.lo << " " << c.hi << " " << c.n;
    }
}

// One float channel with uniform levels is counted eight pixels at a time;
// three identical channels go pixel by pixel. Rows of pixels all in range,
// a mix of levels, their neighbours, the outer levels, NaN, infinities and
// values outside, and all outside; widths with a partial group; bin counts
// that fit the partial tables and one that does not.
TEST(ImageHistogram, FloatUniformGroupsMatchOnePixelAtATime)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct U {
        float lo, hi;
        int32_t n;
    };
    std::mt19937 rng(11);
    for (U c : {U{-1, 1, 65}, U{0, 1, 11}, U{-3.7f, 130, 78}, U{0, 256, 257}, U{-100, 1000, 1001}}) {
        Spec one = uniformSpec(DataType32f, {c.lo}, {c.hi}, {c.n});
        Spec three = uniformSpec(DataType32f, {c.lo, c.lo, c.lo}, {c.hi, c.hi, c.hi}, {c.n, c.n, c.n});
        const auto L = levelsOf(one, {c.n})[0];
        const float span = c.hi - c.lo;
        // wide reaches a quarter of the span beyond each end, so some of its values fall outside
        // the levels.
        std::uniform_real_distribution<float> in(c.lo, c.hi), wide(c.lo - span / 4, c.hi + span / 4);
        std::uniform_int_distribution<size_t> lev(0, L.size() - 1);
        // 8 is exactly one group, 45 is five groups and 5 pixels, 203 is 25 groups and 3 pixels.
        for (int w : {8, 45, 203}) {
            std::vector<float> vals(size_t(w) * 4);
            for (int x = 0; x < w; ++x) {
                vals[size_t(x)] = in(rng);
                const float l = L[lev(rng)];
                const float kinds[10] = {l, std::nextafter(l, -inf), std::nextafter(l, inf), wide(rng), nan,
                                         inf, -inf, c.lo, c.hi, std::nextafter(c.hi, -inf)};
                vals[size_t(w + x)] = kinds[x % 10];
                // Row 2 is wholly out of range, alternating between below and above, so its groups
                // have nothing to count.
                vals[size_t(2 * w + x)] = x % 2 ? c.hi + span : -inf;
                // Row 3 puts a special value at every third pixel, so a group of eight mixes
                // ordinary pixels with edges, NaN or outside values.
                vals[size_t(3 * w + x)] = x % 3 ? in(rng) : kinds[(x / 3) % 10];
            }
            GuardedImage<float> a(w, 4, 1, 4), b(w, 4, 3);
            // a has padded rows and b does not. Both fills ignore the channel argument, which
            // makes b's three channels identical.
            a.fill([&](int x, int y, int) { return vals[size_t(y * w + x)]; });
            b.fill([&](int x, int y, int) { return vals[size_t(y * w + x)]; });
            std::vector<std::vector<int32_t>> ha(1, std::vector<int32_t>(size_t(c.n - 1)));
            std::vector<std::vector<int32_t>> hb(3, std::vector<int32_t>(size_t(c.n - 1)));
            ASSERT_EQ(callHist<float>(1, a.ptr(), a.step(), a.roi(), ha, one.p(), nullptr), StatusOk);
            ASSERT_EQ(callHist<float>(3, b.ptr(), b.step(), b.roi(), hb, three.p(), nullptr), StatusOk);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(ha[0], hb[size_t(k)]) << c.lo << " " << c.hi << " " << c.n << " width " << w;
            // The brute-force count is compared too, since the two library paths could agree with
            // each other and still be wrong.
            EXPECT_EQ(ha, reference(a, {L})) << c.lo << " " << c.hi << " " << c.n << " width " << w;
        }
    }
}

TEST(ImageHistogram, ComputeChecksInOrder)
{
    Spec s = explicitSpec(DataType16u, {{0, 10, 20}, {0, 10, 20}, {0, 10, 20}, {0, 10, 20}});
    GuardedImage<uint16_t> img(4, 3, 4);
    img.fillRandom();
    std::vector<int32_t> a(2), b(2), c(2), d(2);
    // The third pointer is null to show that the entries of the array are checked, not only the
    // array itself.
    int32_t* hp[4] = {a.data(), b.data(), nullptr, d.data()};
    int32_t* ok[4] = {a.data(), b.data(), c.data(), d.data()};
    uint8_t* w = s.work.data();
    // The empty region is wrong too, so null pointers are reported ahead of a bad size; the 0 step
    // a few lines below likewise comes after the size.
    EXPECT_EQ(zyliHistogram_16u_C4R(img.ptr(), img.step(), {0, 0}, hp, s.p(), w), StatusNullPointer);
    EXPECT_EQ(zyliHistogram_16u_C4R(img.ptr(), img.step(), img.roi(), ok, s.p(), nullptr), StatusNullPointer);
    EXPECT_EQ(zyliHistogram_16u_C4R(nullptr, img.step(), img.roi(), ok, s.p(), w), StatusNullPointer);
    EXPECT_EQ(zyliHistogram_16u_C4R(img.ptr(), 0, {0, 3}, ok, s.p(), w), StatusBadSize);
    // A row needs 4 pixels x 4 channels x 2 bytes = 32, so 31 is the largest step to refuse. The
    // C1 call below needs 8 and gets 7.
    EXPECT_EQ(zyliHistogram_16u_C4R(img.ptr(), 31, img.roi(), ok, s.p(), w), StatusBadStep);
    EXPECT_EQ(zyliHistogram_16u_C1R(img.ptr(), 2 * 4 - 1, {4, 3}, a.data(), s.p(), w), StatusBadStep);
    // As large as a real object, so reading its header stays inside the allocation; zeros in place
    // of a built object must be refused.
    std::vector<uint8_t> junk(s.mem.size(), 0);
    EXPECT_EQ(zyliHistogram_16u_C4R(img.ptr(), img.step(), img.roi(), ok, reinterpret_cast<HistogramSpec*>(junk.data()), w),
              StatusBadArgument);
    // An object of another type or with too few channels is refused.
    Spec one = explicitSpec(DataType16u, {{0, 10, 20}});
    // Fewer channels than the image is an error, whereas more are accepted, as the C1 and C3 runs
    // with four-channel objects show.
    EXPECT_EQ(zyliHistogram_16u_C4R(img.ptr(), img.step(), img.roi(), ok, one.p(), w), StatusBadArgument);
    EXPECT_EQ(zyliHistogram_16s_C1R(reinterpret_cast<const int16_t*>(img.ptr()), img.step(), img.roi(), a.data(), one.p(), w),
              StatusBadArgument);
    // The 32f forms need no work buffer.
    Spec f = explicitSpec(DataType32f, {{0, 1}});
    GuardedImage<float> fi(3, 3, 1);
    fi.fillRandom(1.0);
    EXPECT_EQ(zyliHistogram_32f_C1R(fi.ptr(), fi.step(), fi.roi(), a.data(), f.p(), nullptr), StatusOk);
    // Three floats take 12 bytes, so a step of 11 is one short.
    EXPECT_EQ(zyliHistogram_32f_C1R(fi.ptr(), 11, fi.roi(), a.data(), f.p(), nullptr), StatusBadStep);
}

#ifdef ZYL_HAVE_OPENCV
TEST(ImageHistogram, MatchesCalcHist)
{
    cv::setNumThreads(1);
    GuardedImage<uint8_t> img(640, 97, 1, 5);
    img.fillRandom();
    Spec s = uniformSpec(DataType8u, {0}, {256}, {257});
    std::vector<std::vector<int32_t>> h(1, std::vector<int32_t>(256));
    ASSERT_EQ(callHist<uint8_t>(1, img.ptr(), img.step(), img.roi(), h, s.p(), s.work.data()), StatusOk);
    cv::Mat m = cvView(img), hist;
    const int channels[1] = {0}, bins[1] = {256};
    const float range[2] = {0, 256};
    const float* ranges[1] = {range};
    // The last two arguments ask for uniform bins and a cleared result. OpenCV's upper range is
    // exclusive as well, so 0 to 256 gives the same 256 bins of width 1.
    cv::calcHist(&m, 1, channels, cv::Mat(), hist, 1, bins, ranges, true, false);
    // OpenCV stores the counts as floats. The image has 62080 pixels, far below 2^24, so they
    // convert back to integers exactly.
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(h[0][size_t(i)], int32_t(hist.at<float>(i))) << i;

    GuardedImage<float> f(333, 41, 1);
    f.fillRandom(1.0);
    Spec u = uniformSpec(DataType32f, {-1}, {1}, {65});
    std::vector<std::vector<int32_t>> g(1, std::vector<int32_t>(64));
    ASSERT_EQ(callHist<float>(1, f.ptr(), f.step(), f.roi(), g, u.p(), nullptr), StatusOk);
    cv::Mat mf = cvView(f), hf;
    const int b64[1] = {64};
    const float r1[2] = {-1, 1};
    const float* rr[1] = {r1};
    cv::calcHist(&mf, 1, channels, cv::Mat(), hf, 1, b64, rr, true, false);
    int64_t total = 0, off = 0;
    for (int i = 0; i < 64; ++i) {
        total += g[0][size_t(i)];
        // A pixel placed in another bin counts twice here, once missing and once extra, so the
        // limit of 2 below allows a single moved pixel.
        off += std::abs(g[0][size_t(i)] - int32_t(hf.at<float>(i)));
    }
    // Values on a bin edge may be placed differently by the two estimates.
    EXPECT_LE(off, 2);
    // The totals must still agree, so a value may change bins but may not be lost or counted
    // twice.
    EXPECT_EQ(total, int64_t(cv::sum(hf)[0]));
}
#endif

} // namespace
