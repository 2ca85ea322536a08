// The Wiener filter against a plain double-precision reference of its
// formulas (window sums taken directly), with the noise estimate and its
// write-back; the decimation and deinterlacing filters against their
// integer rules exactly; the two-dimensional windows against the
// one-dimensional windows applied by rows and columns and the elliptic
// weights in double precision. Images sit inside larger buffers whose other
// bytes (and AC4 alpha) must not change.
#include "zylimage.h"
#include "zylsignal.h"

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

// ---- Wiener -------------------------------------------------------------------

template <class T>
using WienerFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, PixelPoint, float*, uint8_t*);

// One row of the test table, tying a filter entry point to its pixel layout so that a single
// templated case can drive every form of a type.
template <class T>
struct WienerForm {
    const char* name;
    // n is the number of values stored per pixel and computed the number the filter works on. They
    // differ only for AC4, 4 against 3, where the last value is alpha and must survive in the
    // destination.
    int n, computed;
    WienerFn<T> fn;
};

// Declared without a general body: only the pixel types specialised below can be swept.
template <class T>
std::vector<WienerForm<T>> wienerForms();

template <>
std::vector<WienerForm<uint8_t>> wienerForms()
{
    return {{"8u_C1R", 1, 1, zyliFilterWiener_8u_C1R}, {"8u_C3R", 3, 3, zyliFilterWiener_8u_C3R},
            {"8u_C4R", 4, 4, zyliFilterWiener_8u_C4R}, {"8u_AC4R", 4, 3, zyliFilterWiener_8u_AC4R}};
}

template <>
std::vector<WienerForm<int16_t>> wienerForms()
{
    return {{"16s_C1R", 1, 1, zyliFilterWiener_16s_C1R}, {"16s_C3R", 3, 3, zyliFilterWiener_16s_C3R},
            {"16s_C4R", 4, 4, zyliFilterWiener_16s_C4R}, {"16s_AC4R", 4, 3, zyliFilterWiener_16s_AC4R}};
}

template <>
std::vector<WienerForm<float>> wienerForms()
{
    return {{"32f_C1R", 1, 1, zyliFilterWiener_32f_C1R}, {"32f_C3R", 3, 3, zyliFilterWiener_32f_C3R},
            {"32f_C4R", 4, 4, zyliFilterWiener_32f_C4R}, {"32f_AC4R", 4, 3, zyliFilterWiener_32f_AC4R}};
}

// A region at (M, M) of a larger image: the window reaches M pixels around.
template <class T>
struct Framed {
    // W and H are the size of the region, without the margin; M is the margin on each side.
    int W, H, M;
    GuardedImage<T> img;
    Framed(int w, int h, int n, int m) : W(w), H(h), M(m), img(w + 2 * m, h + 2 * m, n) {}
    // Goes to the filters together with img.step(), because the rows of the region are rows of the
    // larger image.
    T* region() { return &img.at(M, M); }
    // Takes region coordinates, so x may run from -M to W + M - 1 and y likewise; the reference
    // sums rely on this to read outside the region.
    double get(int x, int y, int c) const { return double(img.at(x + M, y + M, c)); }
};

// The squared value range that scales a noise level for integer pixels: 255 * 255 = 65025 for 8u.
// Float images take theirs from the data, in WienerRef::range.
template <class T>
double rangeOf()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return 65025.0;
    else
        return 4294836224.0; // 65535 squared in single precision
}

// The filter written from its formulas: S and Q of the window, r = 1 / N,
// m = r S, v = max(Q - S^2 r, P), out = m + (v - P) / v (s - m).
template <class T>
struct WienerRef {
    // Held by reference, so the source must outlive the reference object.
    const Framed<T>& src;
    RoiSize mask;
    PixelPoint anchor;
    // Used by range() alone, to keep the alpha of AC4 out of the minimum and maximum.
    int computed;

    // The anchor counts from the far end of the window: it gives the reach to the right and below,
    // and the rest of the mask lies left and above. A 4x7 mask with anchor (1, 5) covers x - 2 to
    // x + 1 and y - 1 to y + 5.
    void sums(int x, int y, int c, double& S, double& Q) const
    {
        S = Q = 0;
        for (int j = y - (mask.height - 1 - anchor.y); j <= y + anchor.y; ++j)
            for (int i = x - (mask.width - 1 - anchor.x); i <= x + anchor.x; ++i) {
                const double v = src.get(i, j, c);
                S += v;
                Q += v * v;
            }
    }
    // Float images have no fixed range, so it is measured over every pixel that some window of the
    // region touches, margin included. One range serves all computed channels.
    double range() const
    {
        if constexpr (!std::is_same_v<T, float>) {
            return rangeOf<T>();
        } else {
            // Starting from the infinities lets the first pixel replace both bounds.
            double lo = INFINITY, hi = -INFINITY;
            // These limits are the union of the windows in sums(): the first row reaches up by
            // mask.height - 1 - anchor.y and the last one down by anchor.y.
            for (int j = -(mask.height - 1 - anchor.y); j < src.H + anchor.y; ++j)
                for (int i = -(mask.width - 1 - anchor.x); i < src.W + anchor.x; ++i)
                    for (int c = 0; c < computed; ++c) {
                        lo = std::min(lo, src.get(i, j, c));
                        hi = std::max(hi, src.get(i, j, c));
                    }
            return (hi - lo) * (hi - lo);
        }
    }
    // The estimated power: the mean over rows of each row's mean spread.
    double estimate(int c) const
    {
        // Q - S^2 / n is n times the variance of the window, so the returned power carries the
        // factor n as well. Callers divide by n and by the range to get back to a noise level.
        const double n = double(mask.width) * mask.height;
        double total = 0;
        for (int y = 0; y < src.H; ++y) {
            double row = 0;
            for (int x = 0; x < src.W; ++x) {
                double S, Q;
                sums(x, y, c, S, Q);
                // Rounding can push the spread of a flat window slightly below zero, hence the
                // floor at 0.
                row += std::max(Q - S * S * (1.0 / n), 0.0);
            }
            total += row / src.W;
        }
        return total / src.H;
    }
    // P is in the same units as the spread, n times a variance. As v is never below P, the gain (v
    // - P) / v lies between 0 and 1: windows no busier than the noise give their mean, busy ones
    // nearly keep the pixel. P must be above 0 if a window can be flat, or the division becomes 0
    // / 0.
    double out(int x, int y, int c, double P) const
    {
        const double n = double(mask.width) * mask.height;
        double S, Q;
        sums(x, y, c, S, Q);
        const double r = 1.0 / n;
        const double m = S * r;
        const double v = std::max(Q - S * S * r, P);
        return m + (v - P) / v * (src.get(x, y, c) - m);
    }
};

// Rounds to nearest with ties to even under the default rounding mode, then saturates: 2.5 becomes
// 2, 3.5 becomes 4, and -3 becomes 0 for 8u. Floats are only narrowed.
template <class T>
T toPixel(double v)
{
    if constexpr (std::is_same_v<T, float>) {
        return float(v);
    } else {
        const double r = std::nearbyint(v);
        const double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
        return T(r < lo ? lo : r > hi ? hi : r);
    }
}

template <class T>
void fillNoisy(Framed<T>& f, std::mt19937& g)
{
    // A smooth ramp with noise, so that both the mean and the pixel matter.
    std::normal_distribution<double> d(0.0, std::is_same_v<T, int16_t> ? 3000.0 : 20.0);
    // The 16s ramp starts at -8000 and crosses zero where x + y = 20, so both signs are exercised.
    // The 8u ramp starts at 60 and reaches 255 at x + y = 65, so the far end of wide images
    // saturates.
    const double scale = std::is_same_v<T, int16_t> ? 400.0 : 3.0;
    const double off = std::is_same_v<T, int16_t> ? -8000.0 : 60.0;
    // Fills the margin too, since the windows of border pixels read it. Dividing by 7 gives float
    // images values that are not whole numbers.
    f.img.fill([&](int x, int y, int) {
        const double v = off + scale * (x + y) + d(g);
        if constexpr (std::is_same_v<T, float>)
            return float(v / 7.0);
        else
            return toPixel<T>(v);
    });
}

// Runs one form once and checks it against WienerRef in four ways: the levels written back, each
// computed pixel, the destination bytes that must stay, and the tail of the work buffer.
template <class T>
void wienerCase(const WienerForm<T>& f, RoiSize roi, RoiSize mask, PixelPoint anchor, bool estimate, std::mt19937& g)
{
    // A window reaches at most its size less one from the pixel, whatever the anchor, so the
    // larger mask side is margin enough.
    const int M = std::max(mask.width, mask.height);
    Framed<T> src(roi.width, roi.height, f.n, M);
    fillNoisy(src, g);
    GuardedImage<T> dst(roi.width, roi.height, f.n);
    const auto before = dst.snapshot();
    int32_t size = 0;
    // The query takes the stored channel count, so AC4 asks for 4 although 3 are filtered.
    ASSERT_EQ(zyliFilterWienerGetBufferSize(roi, mask, f.n, &size), StatusOk);
    // The 32 bytes past the reported size keep the marker 0x77, so that a write beyond the buffer
    // shows up in the last loop.
    std::vector<uint8_t> buf(size_t(size) + 32, 0x77);
    // Different levels per channel, so that mixing up channels changes the result.
    float noise[4] = {0.002f, 0.0005f, 0.01f, 0.004f};
    // Only the last computed level is zeroed, yet all channels are expected to be estimated: a
    // single zero switches the whole call to estimation.
    if (estimate)
        noise[f.computed - 1] = 0.0f;
    const std::string what = std::string(f.name) + " " + sizeName(roi) + " mask " + sizeName(mask) + " anchor " +
                             std::to_string(anchor.x) + "," + std::to_string(anchor.y) + (estimate ? " estimated" : "");
    const WienerRef<T> ref{src, mask, anchor, f.computed};
    const double n = double(mask.width) * mask.height, R = ref.range();
    // Noise power per channel in the units of the window spread: level * range * n. For 8u, a 3x3
    // mask and level 0.002 this is 0.002 * 65025 * 9 = 1170.45.
    double P[4];
    for (int c = 0; c < f.computed; ++c)
        P[c] = estimate ? ref.estimate(c) : double(noise[c]) * R * n;
    ASSERT_EQ(f.fn(src.region(), src.img.step(), dst.ptr(), dst.step(), roi, mask, anchor, noise, buf.data()), StatusOk) << what;
    // The reverse of the scaling above: the estimated power comes back as a level, in every
    // computed channel and not just in the one passed as zero.
    for (int c = 0; c < f.computed && estimate; ++c)
        EXPECT_NEAR(noise[c], P[c] / (R * n), 1e-6 * P[c] / (R * n)) << what << " level " << c;
    // Limits the output to five reports per case, as one wrong formula would otherwise fail at
    // almost every pixel.
    int reported = 0;
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < roi.width; ++x)
            for (int c = 0; c < f.computed; ++c) {
                const double want = ref.out(x, y, c, P[c]);
                const double got = double(dst.at(x, y, c));
                // Floats are compared with a tolerance that is absolute near 0 and relative for
                // large values. Integers must match exactly unless the reference lies within
                // 0.0001 of a tie: for 12.50003 both 12 and 13 pass.
                bool ok;
                if constexpr (std::is_same_v<T, float>)
                    ok = std::fabs(got - want) <= 1e-4 * (1.0 + std::fabs(want));
                else
                    ok = got == double(toPixel<T>(want)) ||
                         (std::fabs(want - std::trunc(want)) > 0.4999 && std::fabs(want - std::trunc(want)) < 0.5001 &&
                          std::fabs(got - want) <= 0.5001); // at a tie either neighbour
                if (!ok && reported++ < 5)
                    ADD_FAILURE() << what << ": at (" << x << ", " << y << ") channel " << c << " got " << got << ", want " << want;
            }
    // Bits of the mask name channels that must be unchanged inside the region as well; 0x8 is
    // channel 3, the alpha of AC4.
    dst.expectOnlyRegion(before, f.n == 4 && f.computed == 3 ? 0x8u : 0u, what);
    for (size_t i = size_t(size); i < buf.size(); ++i)
        ASSERT_EQ(buf[i], 0x77) << what << ": work buffer written past its size";
}

// For each pixel type this runs 4 forms, 5 sizes, 4 masks and both noise modes, 160 cases in all.
// The fixed seed makes a failure repeatable.
template <class T>
void wienerSweep()
{
    std::mt19937 g(17);
    const RoiSize rois[] = {{1, 1}, {9, 1}, {1, 6}, {17, 9}, {64, 5}};
    // The anchors cover the first cell, the centre, the last cell (4, 2) of a 5x3 mask and an
    // off-centre one, so that a swapped or mirrored anchor cannot pass unnoticed.
    const struct {
        RoiSize mask;
        PixelPoint anchor;
    } masks[] = {{{2, 2}, {0, 0}}, {{3, 3}, {1, 1}}, {{5, 3}, {4, 2}}, {{4, 7}, {1, 5}}};
    for (const auto& f : wienerForms<T>())
        for (const RoiSize r : rois)
            for (const auto& m : masks)
                for (const bool est : {false, true})
                    wienerCase(f, r, m.mask, m.anchor, est, g);
}

TEST(Wiener, MatchesTheDoublePrecisionFormulas8u) { wienerSweep<uint8_t>(); }
TEST(Wiener, MatchesTheDoublePrecisionFormulas16s) { wienerSweep<int16_t>(); }
TEST(Wiener, MatchesTheDoublePrecisionFormulas32f) { wienerSweep<float>(); }

TEST(Wiener, ConstantImagesAreCopiedWithAZeroEstimate)
{
    // No noise to find: the estimate 0 is written back (not 0 / 0 for a
    // float image of one value) and the region is copied.
    const RoiSize roi{12, 7}, mask{5, 5};
    int32_t size = 0;
    ASSERT_EQ(zyliFilterWienerGetBufferSize(roi, mask, 1, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    {
        Framed<uint8_t> src(12, 7, 1, 5);
        src.img.fill([](int, int, int) { return uint8_t(255); });
        GuardedImage<uint8_t> dst(12, 7, 1);
        float noise = 0;
        ASSERT_EQ(zyliFilterWiener_8u_C1R(src.region(), src.img.step(), dst.ptr(), dst.step(), roi, mask, {2, 2}, &noise, buf.data()), StatusOk);
        EXPECT_EQ(noise, 0.0f);
        expectImage(dst, 1, [](int, int, int) { return uint8_t(255); }, "8u flat");
    }
    {
        Framed<float> src(12, 7, 1, 5);
        src.img.fill([](int, int, int) { return 3.25f; });
        GuardedImage<float> dst(12, 7, 1);
        float noise = 0;
        ASSERT_EQ(zyliFilterWiener_32f_C1R(src.region(), src.img.step(), dst.ptr(), dst.step(), roi, mask, {2, 2}, &noise, buf.data()), StatusOk);
        EXPECT_EQ(noise, 0.0f);
        expectImage(dst, 1, [](int, int, int) { return 3.25f; }, "32f flat");
    }
}

TEST(Wiener, GivenLevelOnAFlatImageGivesTheMean)
{
    // Every spread equals the noise power: gain 0, the output is the mean.
    Framed<int16_t> src(10, 4, 3, 3);
    src.img.fill([](int, int, int c) { return int16_t(-1000 + c); });
    GuardedImage<int16_t> dst(10, 4, 3);
    int32_t size = 0;
    ASSERT_EQ(zyliFilterWienerGetBufferSize({10, 4}, {3, 3}, 3, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    // No level is zero, so nothing is estimated and the given values must come back as they were;
    // the check on noise[1] confirms it for one channel.
    float noise[3] = {0.1f, 0.2f, 0.3f};
    ASSERT_EQ(zyliFilterWiener_16s_C3R(src.region(), src.img.step(), dst.ptr(), dst.step(), {10, 4}, {3, 3}, {1, 1}, noise, buf.data()), StatusOk);
    expectImage(dst, 3, [](int, int, int c) { return int16_t(-1000 + c); }, "16s flat");
    EXPECT_EQ(noise[1], 0.2f);
}

TEST(Wiener, ArgumentChecksInTheirOrder)
{
    std::vector<uint8_t> src(64 * 64, 9), dst(64 * 64), buf(4096);
    // Eight rows down and eight pixels in, so that the 3x3 windows around the region stay inside
    // the vector.
    uint8_t* s = src.data() + 64 * 8 + 8;
    // Works on a local copy of the level, so a write-back by one call cannot affect the next.
    const auto call = [&](const uint8_t* p, uint8_t* d, RoiSize r, RoiSize m, PixelPoint a, int32_t ss, float level, uint8_t* b) {
        float noise = level;
        return zyliFilterWiener_8u_C1R(p, ss, d, 64, r, m, a, &noise, b);
    };
    const RoiSize roi{8, 8}, mask{3, 3};
    EXPECT_EQ(call(nullptr, dst.data(), roi, mask, {1, 1}, 64, 0.1f, buf.data()), StatusNullPointer);
    EXPECT_EQ(call(s, dst.data(), roi, mask, {1, 1}, 64, 0.1f, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFilterWiener_8u_C1R(s, 64, dst.data(), 64, roi, mask, {1, 1}, nullptr, buf.data()), StatusNullPointer);
    // From here most calls carry several faults at once, and the reported one shows which check
    // comes first: pointers, region size, mask, anchor, step, noise level. The empty region here
    // loses to the null source.
    EXPECT_EQ(call(nullptr, dst.data(), {0, 8}, mask, {1, 1}, 64, 0.1f, buf.data()), StatusNullPointer);
    EXPECT_EQ(call(s, dst.data(), {0, 8}, {1, 3}, {1, 1}, 0, 2.0f, buf.data()), StatusBadSize);
    EXPECT_EQ(call(s, dst.data(), roi, {1, 3}, {5, 1}, 0, 2.0f, buf.data()), StatusBadMaskSize);
    // With a mask 3 wide the anchor may be 0 to 2, so 3 is the first value refused. The step of 0
    // and the level of 2 are bad too but come later.
    EXPECT_EQ(call(s, dst.data(), roi, mask, {3, 0}, 0, 2.0f, buf.data()), StatusBadAnchor);
    EXPECT_EQ(call(s, dst.data(), roi, mask, {0, -1}, 0, 2.0f, buf.data()), StatusBadAnchor);
    EXPECT_EQ(call(s, dst.data(), roi, mask, {2, 2}, 0, 2.0f, buf.data()), StatusBadStep);
    // Levels run from 0 up to but not including 1; NaN is refused as well.
    EXPECT_EQ(call(s, dst.data(), roi, mask, {2, 2}, 64, 1.0f, buf.data()), StatusBadNoiseLevel);
    EXPECT_EQ(call(s, dst.data(), roi, mask, {2, 2}, 64, -0.0001f, buf.data()), StatusBadNoiseLevel);
    EXPECT_EQ(call(s, dst.data(), roi, mask, {2, 2}, 64, std::nanf(""), buf.data()), StatusBadNoiseLevel);
    // Only the third level is out of range, so the check has to visit every channel.
    float three[3] = {0.1f, 0.1f, 1.5f};
    EXPECT_EQ(zyliFilterWiener_8u_C3R(s, 64, dst.data(), 64, {4, 4}, mask, {1, 1}, three, buf.data()), StatusBadNoiseLevel);

    int32_t size = -1;
    EXPECT_EQ(zyliFilterWienerGetBufferSize({8, 8}, mask, 1, nullptr), StatusNullPointer);
    // All three arguments are bad here; the next lines remove one fault at a time and show the
    // order size, channels, mask.
    EXPECT_EQ(zyliFilterWienerGetBufferSize({8, 0}, {1, 1}, 2, &size), StatusBadSize);
    EXPECT_EQ(zyliFilterWienerGetBufferSize({8, 8}, {1, 1}, 2, &size), StatusBadChannelCount);
    EXPECT_EQ(zyliFilterWienerGetBufferSize({8, 8}, {1, 3}, 3, &size), StatusBadMaskSize);
    ASSERT_EQ(zyliFilterWienerGetBufferSize({100, 8}, {5, 3}, 1, &size), StatusOk);
    // One channel counts the width plus the mask, 100 + 5 = 105: 1680 + 96 = 1776, cut to 1728,
    // plus 15 gives 1743. Three channels count 100 * 3 = 300 without the mask: 4896, cut to 4864,
    // plus 15 gives 4879.
    EXPECT_EQ(size, ((105 * 16 + 96) & ~63) + 15);
    ASSERT_EQ(zyliFilterWienerGetBufferSize({100, 8}, {5, 3}, 3, &size), StatusOk);
    EXPECT_EQ(size, ((300 * 16 + 96) & ~63) + 15);
    // Beyond int32: refused, not wrapped.
    EXPECT_EQ(zyliFilterWienerGetBufferSize({0x7FFFFFF0, 1}, {5, 3}, 4, &size), StatusSizeOverflow);
}

// ---- Decimation -----------------------------------------------------------------

struct PhaseRef {
    // Source position of the first weight relative to the start of its block; negative values
    // reach back into the pixels before the block.
    int first;
    // Weights in units of 1/256. Each set in phasesOf sums to 256, so a flat image keeps its
    // value.
    std::vector<int> w;
};

// The filters' phases: destination n = num k + j from source den k + first.
std::vector<PhaseRef> phasesOf(int code, int& num, int& den)
{
    // num outputs replace den inputs, and each returned entry serves one output of the block in
    // order, so the number of entries must equal num. Mirrored phases carry the same weights
    // reversed.
    switch (code) {
    case 0:
        num = 1, den = 2;
        return {{-4, {2, -6, -15, 33, 114, 114, 33, -15, -6, 2}}};
    case 1:
        num = 3, den = 5;
        return {{-4, {1, -2, -18, 49, 151, 92, -10, -9, 2}}, {-2, {2, -9, -10, 92, 151, 49, -18, -2, 1}}, {0, {1, -16, 13, 130, 130, 13, -16, 1}}};
    case 2:
        num = 2, den = 3;
        return {{-3, {2, -18, 27, 163, 102, -16, -5, 1}}, {-2, {1, -5, -16, 102, 163, 27, -18, 2}}};
    case 3:
        num = 7, den = 10;
        return {{-3, {3, -17, 25, 171, 94, -20, -1, 1}}, {-2, {1, -5, -15, 119, 160, 7, -13, 2}}, {0, {2, -21, 46, 180, 70, -22, 1}},
                {1, {2, -9, -6, 141, 141, -6, -9, 2}}, {3, {1, -22, 70, 180, 46, -21, 2}}, {4, {2, -13, 7, 160, 119, -15, -5, 1}},
                {5, {1, -1, -20, 94, 171, 25, -17, 3}}};
    // Code 4 in the test lands here.
    default:
        num = 3, den = 4;
        return {{-3, {2, -15, 22, 187, 81, -23, 2}}, {-2, {1, -4, -14, 145, 145, -14, -4, 1}}, {0, {2, -23, 81, 187, 22, -15, 2}}};
    }
}

TEST(Decimate, RowsAndColumnsMatchTheWeights)
{
    std::mt19937 g(23);
    for (int code = 0; code < 5; ++code)
        for (const bool rows : {true, false})
            for (const RoiSize roi : {RoiSize{1, 1}, RoiSize{4, 4}, RoiSize{9, 3}, RoiSize{37, 41}, RoiSize{600, 2}, RoiSize{3, 600}}) {
                int num, den;
                const auto ph = phasesOf(code, num, den);
                // The weights reach at most 4 pixels before the region and 4 past its end, so a
                // margin of 6 covers every code.
                const int M = 6;
                Framed<uint8_t> src(roi.width, roi.height, 1, M);
                src.img.fillRandom();
                // Dividing first drops an incomplete block: 37 pixels at 7 for 10 give 3 * 7 = 21
                // outputs. A region shorter than one block gives none.
                const int outW = rows ? roi.width / den * num : roi.width;
                const int outH = rows ? roi.height : roi.height / den * num;
                // Kept at least 1x1 so that an empty result still has an image around it, in which
                // any write can be detected.
                GuardedImage<uint8_t> dst(std::max(outW, 1), std::max(outH, 1), 1);
                const auto before = dst.snapshot();
                const auto fn = rows ? zyliDecimateFilterRow_8u_C1R : zyliDecimateFilterColumn_8u_C1R;
                const std::string what = std::string(rows ? "row" : "column") + " code " + std::to_string(code) + " " + sizeName(roi);
                ASSERT_EQ(fn(src.region(), src.img.step(), roi, dst.ptr(), dst.step(), code), StatusOk) << what;
                if (outW == 0 || outH == 0) {
                    dst.expectOnlyRegion(before, 1u, what); // nothing written
                    continue;
                }
                expectImage(dst, 1, [&](int x, int y, int) {
                    const int n = rows ? x : y;
                    // The remainder picks the phase and the quotient the block. For 3 outputs from
                    // 5 inputs, output 7 is phase 1 of block 2 and its nine weights start at 2 * 5
                    // - 2 = 8.
                    const PhaseRef& p = ph[size_t(n % num)];
                    // Half of 256, so that the shift by 8 below rounds to nearest.
                    int s = 128;
                    for (size_t t = 0; t < p.w.size(); ++t) {
                        const int at = n / num * den + p.first + int(t);
                        s += p.w[t] * int(rows ? src.get(at, y, 0) : src.get(x, at, 0));
                    }
                    // Negative weights can carry the sum below 0 or above 255 near sharp edges,
                    // which is why the clamp follows the shift.
                    const int q = s >> 8; // floor
                    return uint8_t(std::clamp(q, 0, 255));
                }, what);
                dst.expectOnlyRegion(before, 0, what);
            }
}

TEST(Decimate, FixedValuesAndChecks)
{
    // Alternating 0 and 255 halved: 128 everywhere.
    Framed<uint8_t> src(40, 2, 1, 6);
    src.img.fill([](int x, int, int) { return uint8_t(x % 2 ? 255 : 0); });
    GuardedImage<uint8_t> dst(20, 2, 1);
    // The weights that fall on the 255 pixels sum to -6 + 33 + 114 - 15 + 2 = 128, so each output
    // is (128 * 255 + 128) >> 8 = 128. The pattern continues into the margin, so the ends give the
    // same.
    ASSERT_EQ(zyliDecimateFilterRow_8u_C1R(src.region(), src.img.step(), {40, 2}, dst.ptr(), dst.step(), 0), StatusOk);
    expectImage(dst, 1, [](int, int, int) { return uint8_t(128); }, "alternating");

    uint8_t b[64] = {};
    EXPECT_EQ(zyliDecimateFilterRow_8u_C1R(nullptr, 8, {4, 4}, b, 8, 0), StatusNullPointer);
    EXPECT_EQ(zyliDecimateFilterColumn_8u_C1R(b, 8, {4, 4}, nullptr, 8, 0), StatusNullPointer);
    EXPECT_EQ(zyliDecimateFilterRow_8u_C1R(b, 0, {4, 4}, b, 8, 0), StatusBadStep);
    // Type 5 is invalid too, but the empty region is reported first.
    EXPECT_EQ(zyliDecimateFilterRow_8u_C1R(b, 8, {4, 0}, b, 8, 5), StatusBadSize);
    EXPECT_EQ(zyliDecimateFilterRow_8u_C1R(b, 8, {4, 4}, b, 8, 5), StatusBadDecimationType);
    EXPECT_EQ(zyliDecimateFilterColumn_8u_C1R(b, 8, {4, 4}, b, 8, -1), StatusBadDecimationType);
}

// ---- Deinterlacing ----------------------------------------------------------------

TEST(Deinterlace, OddRowsFromTheRuleAndItsEdgeForms)
{
    std::mt19937 g(29);
    // Threshold 0 lifts the limits at every pixel. The measure d cannot exceed 8 * 255 = 2040, so
    // 2041 and 65535 keep them everywhere, and 1 and 200 mix both cases.
    for (const RoiSize roi : {RoiSize{1, 8}, RoiSize{37, 8}, RoiSize{70, 12}, RoiSize{5, 30}})
        for (const int threshold : {0, 1, 200, 2041, 65535}) {
            GuardedImage<uint8_t> src(roi.width, roi.height, 1);
            src.fillRandom();
            GuardedImage<uint8_t> dst(roi.width, roi.height, 1);
            const auto before = dst.snapshot();
            const std::string what = sizeName(roi) + " threshold " + std::to_string(threshold);
            ASSERT_EQ(zyliDeinterlaceFilterCAVT_8u_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), uint16_t(threshold), roi), StatusOk) << what;
            const int H = roi.height;
            expectImage(dst, 1, [&](int x, int y, int) -> uint8_t {
                const auto s = [&](int r) { return int(src.at(x, r)); };
                // Even rows pass through unchanged; only odd rows are rebuilt.
                if (y % 2 == 0)
                    return src.at(x, y);
                // w is the filtered value, d the measure compared with the threshold, and lo and
                // hi the limits w is held to.
                int w, d, lo, hi;
                // The edge rows as their own formulas, the others by the rule.
                if (y == 1) {
                    // The general rule with row 1 standing in for row -1 and row 0 for row -2. The
                    // weights 8 + 7 + 1 + 4 - 4 add up to 16, hence the 8 for rounding and the
                    // shift by 4.
                    w = (8 * s(0) + 7 * s(2) + s(4) + 4 * (s(1) - s(3)) + 8) >> 4;
                    d = std::abs(4 * (s(1) - s(3)));
                    lo = std::min(s(0), s(2)), hi = std::max(s(0), s(2));
                } else if (y == H - 1) {
                    // Past the bottom, row H - 2 stands in for rows H and H + 2, and row H - 1 for
                    // row H + 1; that gives 1 + 7 + 7 = 15 for row H - 2.
                    w = (s(H - 4) + 15 * s(H - 2) + 4 * (s(H - 1) - s(H - 3)) + 8) >> 4;
                    d = std::abs(4 * (s(H - 1) - s(H - 3)));
                    // With only one neighbour the limits coincide, so below the threshold the last
                    // row is a copy of the row above.
                    lo = hi = s(H - 2);
                } else {
                    // Only y = H - 3 runs out of rows here, and it takes row H - 2 as the edge
                    // form does.
                    const int below3 = y + 3 < H ? s(y + 3) : s(H - 2);
                    // If the even rows hold 100 and the odd ones 200, this gives (200 + 1400 +
                    // 1600 - 1600 + 8) >> 4 = 100, and d is 0: the odd row takes the value of its
                    // neighbours.
                    w = (s(y - 3) + below3 + 7 * (s(y - 1) + s(y + 1)) + 8 * s(y) - 4 * (s(y - 2) + s(y + 2)) + 8) >> 4;
                    d = std::abs(8 * s(y) - 4 * (s(y - 2) + s(y + 2)));
                    lo = std::min(s(y - 1), s(y + 1)), hi = std::max(s(y - 1), s(y + 1));
                }
                // Reaching the threshold is enough, and then only the pixel range limits w.
                if (d >= threshold)
                    lo = 0, hi = 255;
                return uint8_t(std::clamp(w, lo, hi));
            }, what);
            dst.expectOnlyRegion(before, 0, what);
        }
}

TEST(Deinterlace, Checks)
{
    uint8_t b[16 * 16] = {};
    EXPECT_EQ(zyliDeinterlaceFilterCAVT_8u_C1R(nullptr, 16, b, 16, 5, {16, 8}), StatusNullPointer);
    EXPECT_EQ(zyliDeinterlaceFilterCAVT_8u_C1R(b, 16, nullptr, 16, 5, {16, 8}), StatusNullPointer);
    // Height must be even and at least 8: 6 is too small and 9 is odd.
    EXPECT_EQ(zyliDeinterlaceFilterCAVT_8u_C1R(b, 16, b, 16, 5, {16, 6}), StatusBadSize);
    EXPECT_EQ(zyliDeinterlaceFilterCAVT_8u_C1R(b, 16, b, 16, 5, {16, 9}), StatusBadSize);
    EXPECT_EQ(zyliDeinterlaceFilterCAVT_8u_C1R(b, 16, b, 16, 5, {0, 8}), StatusBadSize);
}

// ---- Two-dimensional windows --------------------------------------------------------

template <class T>
using WinFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, uint8_t*);
template <class T>
using WinIFn = StatusCode (*)(T*, int32_t, RoiSize, uint8_t*);

// One window function with its two calling forms and its buffer query. The flags tell windowSweep
// which reference to compute.
template <class T>
struct WinForm {
    const char* name;
    // hamming chooses between the Hamming and Bartlett shapes; sep marks the forms that multiply a
    // row weight by a column weight instead of using the elliptic distance.
    bool hamming, sep;
    WinFn<T> fn;
    WinIFn<T> ifn;
    StatusCode (*size)(DataTypeCode, RoiSize, int32_t*);
};

template <class T>
std::vector<WinForm<T>> winForms();

template <>
std::vector<WinForm<uint8_t>> winForms()
{
    return {{"Bartlett_8u", false, false, zyliWinBartlett_8u_C1R, zyliWinBartlett_8u_C1IR,
             zyliWinBartlettGetBufferSize},
            {"BartlettSep_8u", false, true, zyliWinBartlettSep_8u_C1R, zyliWinBartlettSep_8u_C1IR,
             zyliWinBartlettSepGetBufferSize},
            {"Hamming_8u", true, false, zyliWinHamming_8u_C1R, zyliWinHamming_8u_C1IR,
             zyliWinHammingGetBufferSize},
            {"HammingSep_8u", true, true, zyliWinHammingSep_8u_C1R, zyliWinHammingSep_8u_C1IR,
             zyliWinHammingSepGetBufferSize}};
}

template <>
std::vector<WinForm<uint16_t>> winForms()
{
    return {{"Bartlett_16u", false, false, zyliWinBartlett_16u_C1R, zyliWinBartlett_16u_C1IR,
             zyliWinBartlettGetBufferSize},
            {"BartlettSep_16u", false, true, zyliWinBartlettSep_16u_C1R, zyliWinBartlettSep_16u_C1IR,
             zyliWinBartlettSepGetBufferSize},
            {"Hamming_16u", true, false, zyliWinHamming_16u_C1R, zyliWinHamming_16u_C1IR,
             zyliWinHammingGetBufferSize},
            {"HammingSep_16u", true, true, zyliWinHammingSep_16u_C1R, zyliWinHammingSep_16u_C1IR,
             zyliWinHammingSepGetBufferSize}};
}

template <>
std::vector<WinForm<float>> winForms()
{
    return {{"Bartlett_32f", false, false, zyliWinBartlett_32f_C1R, zyliWinBartlett_32f_C1IR,
             zyliWinBartlettGetBufferSize},
            {"BartlettSep_32f", false, true, zyliWinBartlettSep_32f_C1R, zyliWinBartlettSep_32f_C1IR,
             zyliWinBartlettSepGetBufferSize},
            {"Hamming_32f", true, false, zyliWinHamming_32f_C1R, zyliWinHamming_32f_C1IR,
             zyliWinHammingGetBufferSize},
            {"HammingSep_32f", true, true, zyliWinHammingSep_32f_C1R, zyliWinHammingSep_32f_C1IR,
             zyliWinHammingSepGetBufferSize}};
}

// Applies the library's one-dimensional window to a row of ones, which leaves the single-precision
// weights themselves. The two-dimensional forms are thus held to the one-dimensional ones bit for
// bit where they share them.
std::vector<float> window1d(bool hamming, int n)
{
    std::vector<float> w(size_t(n), 1.0f);
    if (hamming)
        zylsWinHamming_32f_I(w.data(), n);
    else
        zylsWinBartlett_32f_I(w.data(), n);
    return w;
}

// The elliptic weight in double precision: r the distance from the centre
// normalised so that the ellipse through the middle of the edges is 1.
double ellipticWeight(bool hamming, int W, int H, int x, int y)
{
    const double a = W / 2.0, b = H / 2.0;
    // Folds the position onto the nearer half, so the weight is symmetric. In a 4x4 image x = 1
    // and x = 2 both give i = 1 and dx = 1, so the four centre pixels have r = sqrt(2) / 2.
    const int i = std::min(x, W - 1 - x), j = std::min(y, H - 1 - y);
    const double dx = a - i, dy = b - j;
    const double r2 = dx * dx / (a * a) + dy * dy / (b * b);
    const double r = std::sqrt(dx * dx + dy * dy * (a / b) * (a / b)) / a;
    // On or outside the ellipse the weight is the end value of the window. The formula below
    // arrives at the same value for r = 1: 0.54 - 0.46 = 0.08, or 1 - 1 = 0.
    if (!(r2 < 1.0))
        return hamming ? 0.08 : 0.0;
    return hamming ? 0.54 - 0.46 * std::cos(M_PI * (1.0 - r)) : 1.0 - r;
}

// Runs each form out of place and in place on the same pixels, requires both results to be
// identical in every bit, and compares the first with the reference for its kind.
template <class T>
void windowSweep()
{
    std::mt19937 g(31);
    for (const auto& f : winForms<T>())
        for (const RoiSize roi : {RoiSize{3, 3}, RoiSize{4, 4}, RoiSize{5, 8}, RoiSize{17, 9}, RoiSize{64, 33}}) {
            GuardedImage<T> src(roi.width, roi.height, 1);
            src.fillRandom(1000.0);
            GuardedImage<T> dst(roi.width, roi.height, 1);
            GuardedImage<T> inPlace(roi.width, roi.height, 1);
            inPlace.fill([&](int x, int y, int) { return src.at(x, y); });
            const auto before = dst.snapshot();
            int32_t size = 0;
            // Each form with the buffer its own query reports.
            ASSERT_EQ(f.size(std::is_same_v<T, float> ? DataType32f : std::is_same_v<T, uint8_t> ? DataType8u : DataType16u,
                             roi, &size),
                      StatusOk);
            // Both calls share this buffer; the 16 marker bytes after its reported size are
            // checked once both have run.
            std::vector<uint8_t> buf(size_t(size) + 16, 0x33);
            const std::string what = std::string(f.name) + " " + sizeName(roi);
            ASSERT_EQ(f.fn(src.ptr(), src.step(), dst.ptr(), dst.step(), roi, buf.data()), StatusOk) << what;
            ASSERT_EQ(f.ifn(inPlace.ptr(), inPlace.step(), roi, buf.data()), StatusOk) << what;
            for (size_t i = size_t(size); i < buf.size(); ++i)
                ASSERT_EQ(buf[i], 0x33) << what;
            const auto wx = window1d(f.hamming, roi.width), wy = window1d(f.hamming, roi.height);
            const int W = roi.width, H = roi.height;
            int reported = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const double p = double(src.at(x, y));
                    // Only an odd size has a middle line. Where both lines cross, the row case is
                    // taken first.
                    const bool midRow = H % 2 && y == (H - 1) / 2, midCol = W % 2 && x == (W - 1) / 2;
                    double got = double(dst.at(x, y));
                    EXPECT_TRUE(sameBits(dst.at(x, y), inPlace.at(x, y))) << what << " in place at " << x << "," << y;
                    double want;
                    bool exact = true;
                    if (f.sep) {
                        // The column weight goes first and the arithmetic stays in float: another
                        // order could round differently and break the exact comparison.
                        want = double((float(p) * wy[size_t(y)]) * wx[size_t(x)]);
                    } else if (midRow) {
                        // On the middle row the elliptic forms use the window of the width alone,
                        // not the elliptic distance.
                        want = double(float(p) * wx[size_t(x)]);
                    } else if (midCol) {
                        // The row index is folded, so the lower half reuses the weights of the
                        // upper half.
                        want = double(float(p) * wy[size_t(std::min(y, H - 1 - y))]);
                    } else {
                        want = p * ellipticWeight(f.hamming, W, H, x, y);
                        exact = false;
                    }
                    bool ok;
                    // Integer results must be the rounded product, with either neighbour accepted
                    // within 0.001 of a tie. Float results must be equal.
                    if (exact && !std::is_same_v<T, float>) {
                        ok = got == std::nearbyint(want) ||
                             (std::fabs(std::fabs(want - std::trunc(want)) - 0.5) < 1e-3 && std::fabs(got - want) <= 0.5 + 1e-3);
                    } else if (exact) {
                        ok = got == want;
                    } else {
                        // The elliptic weights are compared within 1e-5 of the pixel, and integer
                        // pixels get a further half for their own rounding.
                        ok = std::fabs(got - want) <= 1e-5 * std::fabs(p) + (std::is_same_v<T, float> ? 0.0 : 0.5 + 1e-3);
                    }
                    if (!ok && reported++ < 5)
                        ADD_FAILURE() << what << ": at (" << x << ", " << y << ") got " << got << ", want " << want;
                }
            dst.expectOnlyRegion(before, 0, what);
        }
}

TEST(Window2D, SeparableAndEllipticAgainstTheOneDimensionalWindows8u) { windowSweep<uint8_t>(); }
TEST(Window2D, SeparableAndEllipticAgainstTheOneDimensionalWindows16u) { windowSweep<uint16_t>(); }
TEST(Window2D, SeparableAndEllipticAgainstTheOneDimensionalWindows32f) { windowSweep<float>(); }

TEST(Window2D, FixedValues)
{
    std::vector<uint8_t> buf(256);
    // 3 x 3 Bartlett keeps only the centre; 4 x 4 elliptic Bartlett keeps
    // the centre four at 1 - sqrt(2) / 2; Hamming corners take 0.08.
    for (auto fn : {zyliWinBartlett_32f_C1IR, zyliWinBartlettSep_32f_C1IR}) {
        float img[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        // Steps are in bytes: 3 floats of 4 bytes make 12, and the larger images below use 16 and
        // 20 the same way.
        ASSERT_EQ(fn(img, 12, {3, 3}, buf.data()), StatusOk);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(img[i], i == 4 ? 1.0f : 0.0f) << i;
    }
    float four[16];
    std::fill(four, four + 16, 1.0f);
    ASSERT_EQ(zyliWinBartlett_32f_C1IR(four, 16, {4, 4}, buf.data()), StatusOk);
    for (int i = 0; i < 16; ++i) {
        const bool centre = (i / 4 == 1 || i / 4 == 2) && (i % 4 == 1 || i % 4 == 2);
        EXPECT_NEAR(four[i], centre ? 1.0 - std::sqrt(2.0) * 0.5 : 0.0, 1e-6) << i;
    }
    float h[25];
    std::fill(h, h + 25, 1.0f);
    ASSERT_EQ(zyliWinHamming_32f_C1IR(h, 20, {5, 5}, buf.data()), StatusOk);
    EXPECT_NEAR(h[0], 0.08, 1e-6);
    EXPECT_NEAR(h[24], 0.08, 1e-6);
    // 255 at a weight of 0.5 rounds to the even 128.
    uint8_t p[9] = {255, 255, 255, 255, 255, 255, 255, 255, 255};
    uint8_t q[9] = {};
    ASSERT_EQ(zyliWinBartlettSep_8u_C1R(p, 3, q, 3, {3, 3}, buf.data()), StatusOk);
    // The centre has weight 1 in both directions, so 255 survives unchanged.
    EXPECT_EQ(q[4], 255);
    uint8_t wide[5 * 3] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    ASSERT_EQ(zyliWinBartlett_8u_C1IR(wide, 5, {5, 3}, buf.data()), StatusOk);
    EXPECT_EQ(wide[5 + 1], 128); // middle row: the width's window, 0.5
}

TEST(Window2D, Checks)
{
    std::vector<uint8_t> buf(256);
    float img[16] = {};
    int32_t size = 0;
    EXPECT_EQ(zyliWinHammingGetBufferSize(DataType32f, {4, 4}, nullptr), StatusNullPointer);
    // The type is unsupported as well, but the size of 2 is reported first; with 4x4 the type is
    // the fault that remains.
    EXPECT_EQ(zyliWinHammingGetBufferSize(DataType16s, {2, 2}, &size), StatusBadSize);
    EXPECT_EQ(zyliWinHammingGetBufferSize(DataType16s, {4, 4}, &size), StatusBadDataType);
    ASSERT_EQ(zyliWinBartlettSepGetBufferSize(DataType8u, {5, 9}, &size), StatusOk);
    // Five weights of 4 bytes take 20, rounded up to 32, and nine take 36, rounded up to 48.
    EXPECT_EQ(size, 32 + 48 + 64);
    // The four queries share one rule: both windows, each in whole 16 bytes,
    // and 64 bytes to align the start.
    for (auto query : {zyliWinBartlettGetBufferSize, zyliWinBartlettSepGetBufferSize, zyliWinHammingGetBufferSize,
                       zyliWinHammingSepGetBufferSize})
        for (const RoiSize roi : {RoiSize{3, 3}, RoiSize{17, 4}, RoiSize{4, 1000}})
            for (const DataTypeCode type : {DataType8u, DataType16u, DataType32f}) {
                // Reset so that a query that writes nothing cannot pass on the value of the
                // previous one.
                size = -1;
                ASSERT_EQ(query(type, roi, &size), StatusOk);
                // The pixel type plays no part, as every weight takes 4 bytes. For 17x4 this is 80
                // + 16 + 64 = 160.
                EXPECT_EQ(size, (4 * roi.width + 15) / 16 * 16 + (4 * roi.height + 15) / 16 * 16 + 64)
                    << sizeName(roi);
            }
    EXPECT_EQ(zyliWinBartlettGetBufferSize(DataType8u, {0x7FFFFFFF, 0x7FFFFFFF}, &size), StatusSizeOverflow);
    EXPECT_EQ(zyliWinHamming_32f_C1IR(nullptr, 16, {4, 4}, buf.data()), StatusNullPointer);
    EXPECT_EQ(zyliWinHamming_32f_C1IR(img, 16, {4, 4}, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliWinHamming_32f_C1IR(img, 16, {2, 4}, buf.data()), StatusBadSize);
    EXPECT_EQ(zyliWinHamming_32f_C1IR(img, 0, {4, 4}, buf.data()), StatusBadStep);
    EXPECT_EQ(zyliWinHammingSep_32f_C1R(img, 16, nullptr, 16, {4, 4}, buf.data()), StatusNullPointer);
    // A height of 3 is accepted, while the width of 2 above is refused.
    EXPECT_EQ(zyliWinHammingSep_32f_C1R(img, 16, img, 16, {4, 3}, buf.data()), StatusOk);
    EXPECT_EQ(zyliWinHammingSep_32f_C1R(img, 16, img, 0, {4, 4}, buf.data()), StatusBadStep);
}

} // namespace
