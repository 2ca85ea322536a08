// Adaptive thresholds: the box and Gaussian means against a plain reference
// over a padded image built from the border rules (replicate, constant, and
// pixels read from memory on flagged sides), for many masks, sizes, deltas
// and border words, separate and in place; the Gaussian spec object's
// layout and weights; buffer sizes; the checks in order and the short cuts.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace zyltest;

// The image as the rule sees it: rows -r .. h-1+r, columns -r .. w-1+r.
struct Padded {
    int r, w, h;
    std::vector<int> px;
    // Takes the row first, unlike the image class, whose at takes x first. Nothing checks the
    // range, so both coordinates must stay within r of the region. With r 1 and w 2 a stored row
    // is 4 wide, and at(0, 0) reads px[1 * 4 + 1], element 5.
    int at(int y, int x) const { return px[size_t(y + r) * (w + 2 * r) + (x + r)]; }
};

// big: the region at (R, R) of an image with R pixels of real memory around
// it; the border word decides what is read and what is built.
Padded padded(const GuardedImage<uint8_t>& big, int R, int w, int h, int r, int border, uint8_t value)
{
    Padded p{r, w, h, std::vector<int>(size_t(w + 2 * r) * (h + 2 * r))};
    // The low four bits choose how missing pixels are made and the next four flag sides with real
    // memory. 0x26 is kind 6 with only the bottom side read from memory.
    const int kind = border & 0xF;
    // The half-open ranges y0..y1 and x0..x1 are what may be read from memory. A flagged side
    // widens its range by r; an unflagged one stops at the region's edge.
    const int y0 = border & 0x10 ? -r : 0, y1 = border & 0x20 ? h + r : h;
    const int x0 = border & 0x40 ? -r : 0, x1 = border & 0x80 ? w + r : w;
    for (int y = -r; y < h + r; ++y)
        for (int x = -r; x < w + r; ++x) {
            int v;
            // For kind 6 one coordinate out of range is enough to give the constant. With 0x26 the
            // pixel below the region comes from memory, but the one below and left of it is still
            // the constant. Every other kind clamps each coordinate on its own, so with 0x11 the
            // pixel at (-1, -1) takes row -1 from memory and repeats column 0.
            const bool rowIn = y >= y0 && y < y1, colIn = x >= x0 && x < x1;
            if (kind == 6 && (!rowIn || !colIn))
                v = value;
            else
                v = big.at(R + std::clamp(x, x0, x1 - 1), R + std::clamp(y, y0, y1 - 1));
            p.px[size_t(y + r) * (w + 2 * r) + (x + r)] = v;
        }
    return p;
}

// Compares without dividing: mean - delta < pixel becomes sum - A * pixel < A * delta, with an
// exact integer on the left. For mask 3 over a flat area the left side is 0, so delta 0.5 gives 0
// < 4.5 and hi, while delta 0 gives 0 < 0 and lo.
std::vector<uint8_t> boxRef(const Padded& p, int m, float delta, uint8_t hi, uint8_t lo)
{
    const int r = m / 2;
    const int64_t A = int64_t(m) * m;
    // The product is rounded to float before it is widened; multiplying in double could move the
    // limit slightly.
    const double D = double(float(double(A)) * delta);
    std::vector<uint8_t> out(size_t(p.w) * p.h);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            int64_t s = 0;
            for (int j = -r; j <= r; ++j)
                for (int i = -r; i <= r; ++i)
                    s += p.at(y + j, x + i);
            out[size_t(y) * p.w + x] = double(s - A * p.at(y, x)) < D ? hi : lo;
        }
    return out;
}

// The weights as the spec object rule builds them.
std::vector<float> gaussWeights(int m, float sigma)
{
    // A sigma of zero or less selects the default 0.15 * (m - 1) + 0.5, rounded once: 0.8 for mask
    // 3 and 1.1 for mask 5. A NaN fails this test and so passes on into every weight.
    if (sigma <= 0)
        sigma = std::fma(float(m - 1), 0.15f, 0.5f);
    const float rr = 1.0f / (sigma * sigma);
    // The largest multiple of eight that fits in m: 0 for mask 7, 8 for mask 9, 24 for mask 31.
    // Taps below it are computed and summed in groups, the rest one by one.
    const int half = m / 2, grouped = m / 8 * 8;
    std::vector<float> w(m);
    for (int i = 0; i < m; ++i) {
        const float x = float(i - half);
        // Both branches are exp(-x * x / (2 * sigma * sigma)) on paper, but they multiply in a
        // different order and can differ in the last bit.
        w[i] = std::exp(i < grouped ? (rr * -x) * (x * 0.5f) : rr * (-0.5f * (x * x)));
    }
    float s = 0;
    // The bracketing within a group of eight is part of the expected result, since float addition
    // is not associative.
    for (int g = 0; g < grouped; g += 8)
        s = (((s + w[g]) + (w[g + 1] + w[g + 2])) + ((w[g + 3] + w[g + 4]) + w[g + 5])) + (w[g + 6] + w[g + 7]);
    for (int i = grouped; i < m; ++i)
        s += w[i];
    // Scales by a rounded reciprocal; dividing each weight by s could give other last bits.
    const float f = 1.0f / s;
    for (auto& v : w)
        v *= f;
    return w;
}

// Pairs of taps added first, along the rows, then down the columns.
float pass(const std::vector<float>& wt, int r, auto get)
{
    // Three taps round the centre product first and fuse the pair onto it, the reverse of the loop
    // below, which ends with the centre.
    if (r == 1)
        return std::fma(wt[0], get(-1) + get(1), wt[1] * get(0));
    float a = 0;
    // Works from the outermost pair inwards: for r 3 the first step adds offsets -3 and 3.
    for (int k = 0; k < r; ++k)
        a = std::fma(wt[k], get(k - r) + get(r - k), a);
    return std::fma(wt[r], get(0), a);
}

std::vector<uint8_t> gaussRef(const Padded& p, const std::vector<float>& wt, float delta, uint8_t hi, uint8_t lo)
{
    const int r = int(wt.size()) / 2;
    // The row pass also covers r rows above and below the region, because the column pass reads
    // them.
    std::vector<float> h(size_t(p.h + 2 * r) * p.w);
    for (int y = -r; y < p.h + r; ++y)
        for (int x = 0; x < p.w; ++x)
            h[size_t(y + r) * p.w + x] =
                r == 2 ? std::fma(wt[0], float(p.at(y, x - 2)) + float(p.at(y, x + 2)),
                                  std::fma(wt[2], float(p.at(y, x)), wt[1] * (float(p.at(y, x - 1)) + float(p.at(y, x + 1)))))
                       : pass(wt, r, [&](int k) { return float(p.at(y, x + k)); });
    std::vector<uint8_t> out(size_t(p.w) * p.h);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const auto F = [&](int k) { return h[size_t(y + k + r) * p.w + x]; };
            const float m = r == 2 ? std::fma(wt[0], F(-2) + F(2), std::fma(wt[1], F(-1) + F(1), wt[2] * F(0)))
                                   : pass(wt, r, F);
            // The comparison is strict, so a pixel equal to its mean gives lo at delta 0. The
            // subtraction stays in float.
            out[size_t(y) * p.w + x] = float(p.at(y, x)) > m - delta ? hi : lo;
        }
    return out;
}

struct Case {
    int w, h, m, border;
    float delta;
};

std::vector<Case> cases()
{
    std::vector<Case> c;
    // A fixed seed gives the same list on every run. The braces below also evaluate their elements
    // from left to right, so the border is drawn before the delta.
    std::mt19937 g(4);
    const int borders[] = {1, 6, 0xF0, 0xF1, 0xF6, 0x11, 0x26, 0x41, 0x86, 0x31, 0xC6, 0x71, 0xB6};
    const float deltas[] = {0.0f, 0.5f, 1.0f, -3.7f, 12.25f, 255.0f, -254.5f, 0.1f};
    const int sizes[][2] = {{1, 1}, {2, 3}, {7, 5}, {31, 9}, {32, 4}, {33, 17}, {64, 20}, {5, 40}, {100, 3}};
    const int masks[] = {3, 5, 7, 9, 11, 13, 15, 21, 31};
    // Sizes cycle every case and the mask shifts by one more after each nine, so 81 cases pair
    // every size with every mask. Cases 0 and 9 are both 1 x 1, with masks 3 and 5.
    for (int i = 0; i < 260; ++i)
        c.push_back({sizes[i % 9][0], sizes[i % 9][1], masks[(i / 9 + i) % 9], borders[g() % 13], deltas[g() % 8]});
    return c;
}

enum class Mean { Box, Gauss };

// Runs one case through the chosen function and compares every pixel with the reference. A flat of
// 0 asks for noise; any other value fills the whole image with it, so a flat image of zeros cannot
// be requested.
void runCase(const Case& k, Mean mean, bool inPlace, int flat)
{
    // The margin must be at least the largest reach, which is 15 for mask 31, or a flagged side
    // would read outside the image.
    const int R = 16, r = k.m / 2;
    // Seeded from size and mask alone, so the box and Gaussian runs of a case, separate and in
    // place, see the same pixels.
    std::mt19937 g(uint32_t(k.w * 131 + k.h * 7 + k.m));
    GuardedImage<uint8_t> big(k.w + 2 * R, k.h + 2 * R, 1);
    big.fill([&](int, int, int) { return uint8_t(flat ? flat : g() % 256); });
    if (!flat)
        for (int i = 0; i < 10; ++i) // flat patches, where the mean meets the pixel
            big.at(int(g() % (k.w + 2 * R)), int(g() % (k.h + 2 * R))) = 200;
    const uint8_t hi = 211, lo = 17, value = uint8_t(g());
    // Taken before the call, since an in-place run overwrites the pixels the reference needs.
    const Padded p = padded(big, R, k.w, k.h, r, k.border, value);
    const std::string what = std::string(mean == Mean::Box ? "box " : "gauss ") + std::to_string(k.w) + "x" +
                             std::to_string(k.h) + " mask " + std::to_string(k.m) + " border " +
                             std::to_string(k.border) + " delta " + std::to_string(k.delta) +
                             (inPlace ? " in place" : "");
    int32_t bufSize = 0, specSize = 0;
    ASSERT_EQ(zyliThresholdAdaptiveGaussGetBufferSize({k.w, k.h}, {k.m, k.m}, DataType8u, 1, &specSize, &bufSize),
              StatusOk);
    // One byte beyond the reported size acts as a sentinel. The box runs use the Gaussian size
    // too, which relies on the two queries agreeing.
    std::vector<uint8_t> buf(size_t(bufSize) + 1, 0xCD);
    // Three extra bytes let the object start at an odd offset and still have exactly the reported
    // size, so the functions must cope with a misaligned address.
    std::vector<uint8_t> specBlock(size_t(specSize) + 3);
    ASSERT_EQ(zyliThresholdAdaptiveGaussInit({k.w, k.h}, {k.m, k.m}, DataType8u, 1, 0.0f,
                                             reinterpret_cast<ThresholdAdaptiveGaussSpec*>(specBlock.data() + 3)),
              StatusOk);
    const auto* spec = reinterpret_cast<const ThresholdAdaptiveGaussSpec*>(specBlock.data() + 3);
    const std::vector<uint8_t> want =
        mean == Mean::Box ? boxRef(p, k.m, k.delta, hi, lo) : gaussRef(p, gaussWeights(k.m, 0.0f), k.delta, hi, lo);

    GuardedImage<uint8_t> dst(k.w, k.h, 1, 5);
    dst.fillRandom();
    const GuardedImage<uint8_t> bigCopy = big;
    // The region starts inside the larger image and keeps its step, so the real margin pixels lie
    // around it at negative and positive offsets.
    uint8_t* src = &big.at(R, R);
    uint8_t* d = inPlace ? src : dst.ptr();
    const int32_t ds = inPlace ? big.step() : dst.step();
    const auto bigBefore = big.snapshot(), dstBefore = dst.snapshot();
    StatusCode st;
    if (mean == Mean::Box)
        st = inPlace ? zyliThresholdAdaptiveBox_8u_C1IR(src, big.step(), {k.w, k.h}, {k.m, k.m}, k.delta, hi, lo, k.border,
                                                        value, buf.data())
                     : zyliThresholdAdaptiveBox_8u_C1R(src, big.step(), d, ds, {k.w, k.h}, {k.m, k.m}, k.delta, hi, lo,
                                                       k.border, value, buf.data());
    else
        st = inPlace ? zyliThresholdAdaptiveGauss_8u_C1IR(src, big.step(), {k.w, k.h}, k.delta, hi, lo, k.border, value,
                                                          spec, buf.data())
                     : zyliThresholdAdaptiveGauss_8u_C1R(src, big.step(), d, ds, {k.w, k.h}, k.delta, hi, lo, k.border,
                                                         value, spec, buf.data());
    // A fatal assertion leaves only this function; the calling test goes on with its next case.
    ASSERT_EQ(st, StatusOk) << what;
    EXPECT_EQ(buf.back(), 0xCD) << what << ": wrote past the buffer";
    // Stops after three wrong pixels, so that one bad case does not flood the log.
    int bad = 0;
    for (int y = 0; y < k.h && bad < 3; ++y)
        for (int x = 0; x < k.w && bad < 3; ++x) {
            const uint8_t got = inPlace ? big.at(R + x, R + y) : dst.at(x, y);
            if (got != want[size_t(y) * k.w + x]) {
                ADD_FAILURE() << what << ": at (" << x << ", " << y << ") got " << int(got);
                ++bad;
            }
        }
    if (inPlace) {
        // Only the region changed: the margin around it and the guards did not.
        for (int y = 0; y < k.h + 2 * R; ++y)
            for (int x = 0; x < k.w + 2 * R; ++x)
                if ((x < R || x >= R + k.w || y < R || y >= R + k.h) && big.at(x, y) != bigCopy.at(x, y)) {
                    ADD_FAILURE() << what << ": pixel (" << x - R << ", " << y - R << ") outside the region changed";
                    return;
                }
        big.expectOnlyRegion(bigBefore, 0, what);
    } else {
        dst.expectOnlyRegion(dstBefore, 0, what);
        big.expectOnlyRegion(bigBefore, 1, what + " source");
    }
}

TEST(ImageAdaptiveThreshold, BoxAgainstPlainMean)
{
    for (const Case& k : cases())
        for (const bool inPlace : {false, true})
            runCase(k, Mean::Box, inPlace, 0);
}

TEST(ImageAdaptiveThreshold, GaussAgainstPlainMean)
{
    for (const Case& k : cases())
        for (const bool inPlace : {false, true})
            runCase(k, Mean::Gauss, inPlace, 0);
}

TEST(ImageAdaptiveThreshold, FlatAreas)
{
    // Every pixel equals its mean: delta 0 gives the low value, 0.5 the high one
    // (mask 3's default weights sum to exactly one).
    for (const int m : {3, 5, 9})
        for (const float delta : {0.0f, 0.5f}) {
            // Border word 1 repeats the edge pixels, so the padding holds 77 as well and the means
            // at the edges are no exception.
            runCase({40, 6, m, 1, delta}, Mean::Box, false, 77);
            if (m == 3)
                runCase({40, 6, m, 1, delta}, Mean::Gauss, false, 77);
        }
    // Flat areas of every value: the order of the Gaussian sums decides
    // whether the mean comes out just above or below the pixel.
    for (int c = 1; c < 256; ++c)
        for (const int m : {3, 5, 7, 9})
            runCase({4, 3, m, 1, 0.0f}, Mean::Gauss, c % 2 == 0, c);
}

TEST(ImageAdaptiveThreshold, SpecLayoutAndWeights)
{
    // The worst start is offset 7, where the 52 bytes for mask 3 end at byte 59 of the 72.
    alignas(8) uint8_t block[64 + 8];
    for (const int off : {0, 7, 3}) {
        uint8_t* b = block + off;
        ASSERT_EQ(zyliThresholdAdaptiveGaussInit({4, 4}, {3, 3}, DataType8u, 1, -2.0f,
                                                 reinterpret_cast<ThresholdAdaptiveGaussSpec*>(b)),
                  StatusOk);
        // The distance runs from 1 to 8 and is never 0, because the first byte has to hold it.
        // Offsets 0, 7 and 3 give 8, 1 and 5.
        const int dist = 8 - int(reinterpret_cast<uintptr_t>(b) % 8);
        EXPECT_EQ(b[0], dist);
        const uint8_t* o = b + dist;
        int32_t fields[4];
        float sigma, w[3];
        const float* wp;
        // Copied out byte by byte: four integers at 0, sigma at 16, the weight pointer at 24 and
        // the weights themselves at 32.
        std::memcpy(fields, o, 16);
        std::memcpy(&sigma, o + 16, 4);
        std::memcpy(&wp, o + 24, 8);
        std::memcpy(w, o + 32, 12);
        EXPECT_EQ(fields[0], 0x4B61738E);
        EXPECT_EQ(fields[1], 1);
        EXPECT_EQ(fields[2], 1);
        EXPECT_EQ(fields[3], 3);
        // The -2 passed in was replaced by the default, and the replaced value is what gets
        // stored.
        EXPECT_EQ(sigma, 0.8f);
        // The pointer is absolute and leads into the same block, so a byte copy of the object
        // still refers to the first block's weights.
        EXPECT_EQ(wp, reinterpret_cast<const float*>(o + 32));
        EXPECT_NEAR(w[0], 0.2390, 5e-5);
        EXPECT_NEAR(w[1], 0.5220, 5e-5);
        EXPECT_EQ(w[0], w[2]);
    }
    // Returns the m weights followed by the stored sigma, so the result has m + 1 elements.
    const auto weights = [](int m, float sigma) {
        std::vector<uint8_t> blk(size_t(4 * m + 40));
        // Not a fatal assertion, because those need a function that returns void.
        EXPECT_EQ(zyliThresholdAdaptiveGaussInit({1, 1}, {m, m}, DataType8u, 1, sigma,
                                                 reinterpret_cast<ThresholdAdaptiveGaussSpec*>(blk.data())),
                  StatusOk);
        std::vector<float> w(static_cast<size_t>(m));
        std::memcpy(w.data(), blk.data() + blk[0] + 32, size_t(4 * m));
        float s;
        std::memcpy(&s, blk.data() + blk[0] + 16, 4);
        w.push_back(s);
        return w;
    };
    EXPECT_EQ(weights(1, 0)[0], 1.0f);
    EXPECT_EQ(weights(5, 0)[5], 1.1f);
    // 0.15f is slightly more than 0.15, so six times it plus 0.5 lands one float above 1.4f.
    EXPECT_EQ(weights(7, 0)[7], std::nextafter(1.4f, 2.0f));
    const auto w3 = weights(3, 1.0f);
    // Before scaling the taps are exp(-0.5) = 0.6065, 1 and 0.6065, with sum 2.2131; 0.6065 /
    // 2.2131 is 0.2741.
    EXPECT_NEAR(w3[0], 0.2741, 5e-5);
    EXPECT_NEAR(w3[1], 0.4519, 5e-5);
    const auto w7 = weights(7, 0);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(w7[i], (std::vector<double>{0.0290, 0.1038, 0.2232, 0.2880, 0.2232, 0.1038, 0.0290})[i], 5e-5);
    // The outer taps are exp(-5000), which underflows to zero and leaves the centre all the
    // weight.
    const auto tiny = weights(3, 0.01f);
    EXPECT_EQ(tiny[0], 0.0f);
    EXPECT_EQ(tiny[1], 1.0f);
    // Exact equality for odd masks up to 39, which takes in zero to four groups of eight. The last
    // element is dropped because it is sigma.
    for (int m = 1; m < 40; m += 2) {
        const auto w = weights(m, 0);
        EXPECT_EQ(std::vector<float>(w.begin(), w.end() - 1), gaussWeights(m, 0)) << m;
    }
    EXPECT_TRUE(std::isnan(weights(3, std::nanf(""))[0]));
}

TEST(ImageAdaptiveThreshold, SizesChecksAndShortCuts)
{
    // The -1 values show later that the refused calls wrote no size.
    int32_t n = -1, spec = -1;
    EXPECT_EQ(zyliThresholdAdaptiveBoxGetBufferSize({8, 8}, {3, 5}, DataType8u, 1, &n), StatusBadMaskSize);
    EXPECT_EQ(zyliThresholdAdaptiveBoxGetBufferSize({8, 8}, {4, 4}, DataType8u, 1, &n), StatusBadMaskSize);
    EXPECT_EQ(zyliThresholdAdaptiveBoxGetBufferSize({8, 8}, {0, 0}, DataType8u, 1, &n), StatusBadMaskSize);
    EXPECT_EQ(zyliThresholdAdaptiveBoxGetBufferSize({8, 8}, {3, 3}, 5, 1, &n), StatusBadDataType);
    EXPECT_EQ(zyliThresholdAdaptiveBoxGetBufferSize({8, 8}, {3, 3}, DataType8u, 3, &n), StatusBadChannelCount);
    // Region and mask are both wrong here, and the region is reported.
    EXPECT_EQ(zyliThresholdAdaptiveBoxGetBufferSize({0, 8}, {4, 4}, DataType8u, 1, &n), StatusBadSize);
    EXPECT_EQ(zyliThresholdAdaptiveBoxGetBufferSize({8, 8}, {3, 3}, DataType8u, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(n, -1);
    // Sizes no int32 holds are refused rather than wrapped.
    EXPECT_EQ(zyliThresholdAdaptiveBoxGetBufferSize({INT32_MAX, 4}, {3, 3}, DataType8u, 1, &n), StatusBadSize);
    EXPECT_EQ(zyliThresholdAdaptiveGaussGetBufferSize({8, 8}, {3, 3}, DataType8u, 1, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliThresholdAdaptiveGaussGetBufferSize({8, 8}, {3, 3}, DataType8u, 1, &spec, nullptr), StatusNullPointer);
    EXPECT_EQ(spec, -1);
    // The object takes 4 * m + 40 bytes: up to 8 to reach alignment, 32 of fields, then the
    // weights. Mask 5 gives 60.
    for (const auto& [m, sz] : {std::pair{3, 52}, std::pair{5, 60}, std::pair{31, 164}}) {
        ASSERT_EQ(zyliThresholdAdaptiveGaussGetBufferSize({40, 40}, {m, m}, DataType8u, 1, &spec, &n), StatusOk);
        EXPECT_EQ(spec, sz);
        int32_t box = 0;
        ASSERT_EQ(zyliThresholdAdaptiveBoxGetBufferSize({40, 40}, {m, m}, DataType8u, 1, &box), StatusOk);
        EXPECT_EQ(box, n);
    }
    uint8_t blk[60];
    EXPECT_EQ(zyliThresholdAdaptiveGaussInit({0, 5}, {4, 4}, DataType8u, 1, 0, reinterpret_cast<ThresholdAdaptiveGaussSpec*>(blk)), StatusBadSize);
    EXPECT_EQ(zyliThresholdAdaptiveGaussInit({5, 5}, {3, 3}, 13, 1, 0, reinterpret_cast<ThresholdAdaptiveGaussSpec*>(blk)), StatusBadDataType);
    EXPECT_EQ(zyliThresholdAdaptiveGaussInit({5, 5}, {3, 5}, DataType8u, 1, 0, reinterpret_cast<ThresholdAdaptiveGaussSpec*>(blk)), StatusBadMaskSize);
    EXPECT_EQ(zyliThresholdAdaptiveGaussInit({5, 5}, {3, 3}, DataType8u, 3, 0, reinterpret_cast<ThresholdAdaptiveGaussSpec*>(blk)), StatusBadChannelCount);
    EXPECT_EQ(zyliThresholdAdaptiveGaussInit({5, 5}, {3, 3}, DataType8u, 1, 0, nullptr), StatusNullPointer);
    uint8_t big9[4 * 9 + 40];
    EXPECT_EQ(zyliThresholdAdaptiveGaussInit({4, 4}, {9, 9}, DataType8u, 1, 0, reinterpret_cast<ThresholdAdaptiveGaussSpec*>(big9)), StatusOk);
    ASSERT_EQ(zyliThresholdAdaptiveGaussInit({5, 5}, {3, 3}, DataType8u, 1, 0, reinterpret_cast<ThresholdAdaptiveGaussSpec*>(blk)), StatusOk);
    const auto* sp = reinterpret_cast<const ThresholdAdaptiveGaussSpec*>(blk);

    uint8_t img[64], out[64], buf[4096];
    std::memset(img, 9, sizeof img);
    const RoiSize roi{8, 8};
    EXPECT_EQ(zyliThresholdAdaptiveBox_8u_C1R(img, 8, out, 8, roi, {3, 3}, 0, 1, 2, 1, 0, nullptr), StatusNullPointer);
    // Region, mask and border are all wrong; the next call mends the region and the loop after it
    // the mask, which shows the order of the checks.
    EXPECT_EQ(zyliThresholdAdaptiveBox_8u_C1R(img, 8, out, 8, {0, 8}, {4, 4}, 0, 1, 2, 0x101, 0, buf), StatusBadSize);
    EXPECT_EQ(zyliThresholdAdaptiveBox_8u_C1R(img, 8, out, 8, roi, {4, 4}, 0, 1, 2, 0x101, 0, buf), StatusBadMaskSize);
    // Kind 0 is refused unless all four sides are flagged, as in 0xF0 above. The others have an
    // unknown kind or bits beyond the low byte.
    for (const int b : {0x00, 0x10, 0x03, 0x14, 0x101, -1})
        EXPECT_EQ(zyliThresholdAdaptiveBox_8u_C1R(img, 8, out, 8, roi, {3, 3}, 0, 1, 2, b, 0, buf), StatusBadBorderType) << b;
    EXPECT_EQ(zyliThresholdAdaptiveGauss_8u_C1R(img, 8, out, 8, roi, 0, 1, 2, 1, 0, nullptr, buf), StatusNullPointer);
    uint8_t bad[60];
    std::memcpy(bad, blk, sizeof bad);
    // Byte 0 is the distance to the fields, so this index is the first byte of the object proper.
    bad[bad[0]] ^= 1; // the kind tag
    EXPECT_EQ(zyliThresholdAdaptiveGauss_8u_C1IR(img, 8, roi, 0, 1, 2, 1, 0, reinterpret_cast<ThresholdAdaptiveGaussSpec*>(bad), buf), StatusBadContext);
    std::memcpy(bad, blk, sizeof bad);
    bad[bad[0] + 12] = 4; // an even mask
    EXPECT_EQ(zyliThresholdAdaptiveGauss_8u_C1IR(img, 8, roi, 0, 1, 2, 1, 0, reinterpret_cast<ThresholdAdaptiveGaussSpec*>(bad), buf), StatusBadContext);
    // Short cuts: fill without reading the source.
    std::memset(out, 0, sizeof out);
    // A null source is still refused, even where the result would not depend on it.
    EXPECT_EQ(zyliThresholdAdaptiveBox_8u_C1R(nullptr, 8, out, 8, roi, {1, 1}, 0, 1, 2, 1, 0, buf), StatusNullPointer);
    // With a mask of one the mean is the pixel itself, so only the sign of delta matters: 9 > 8.5
    // gives hi, and 9 > 9 below gives lo.
    EXPECT_EQ(zyliThresholdAdaptiveBox_8u_C1R(img, 8, out, 8, roi, {1, 1}, 0.5f, 1, 2, 1, 0, buf), StatusOk);
    EXPECT_EQ(out[63], 1);
    EXPECT_EQ(zyliThresholdAdaptiveBox_8u_C1R(img, 8, out, 8, roi, {1, 1}, 0.0f, 1, 2, 1, 0, buf), StatusOk);
    EXPECT_EQ(out[0], 2);
    // No mean exceeds 255, so mean - 255.5 is below every pixel. At -255 the limit is at least 255
    // and no pixel is above it.
    EXPECT_EQ(zyliThresholdAdaptiveGauss_8u_C1R(img, 8, out, 8, roi, 255.5f, 1, 2, 1, 0, sp, buf), StatusOk);
    EXPECT_EQ(out[10], 1);
    EXPECT_EQ(zyliThresholdAdaptiveGauss_8u_C1R(img, 8, out, 8, roi, -255.0f, 1, 2, 1, 0, sp, buf), StatusOk);
    EXPECT_EQ(out[10], 2);
    // A delta of 255 could fail only for a zero pixel with a mean of 255, which cannot happen, as
    // the pixel is part of its own mean.
    EXPECT_EQ(zyliThresholdAdaptiveBox_8u_C1R(img, 8, out, 8, roi, {3, 3}, 255.0f, 1, 2, 1, 0, buf), StatusOk);
    EXPECT_EQ(out[20], 1);
    // Comparisons with NaN are false, so every pixel gets the low value.
    EXPECT_EQ(zyliThresholdAdaptiveGauss_8u_C1R(img, 8, out, 8, roi, std::nanf(""), 1, 2, 1, 0, sp, buf), StatusOk);
    EXPECT_EQ(out[20], 2);
    // A mask larger than the region.
    uint8_t small[6] = {1, 2, 3, 4, 5, 6}, so[6];
    int32_t need = 0;
    ASSERT_EQ(zyliThresholdAdaptiveBoxGetBufferSize({3, 2}, {7, 7}, DataType8u, 1, &need), StatusOk);
    std::vector<uint8_t> b2(static_cast<size_t>(need));
    // Each window reaches three pixels every way, past both edges of the 3 x 2 region at once.
    // Only the status is checked.
    EXPECT_EQ(zyliThresholdAdaptiveBox_8u_C1R(small, 3, so, 3, {3, 2}, {7, 7}, 0, 1, 0, 1, 0, b2.data()), StatusOk);
}

} // namespace
