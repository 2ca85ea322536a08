// Harris responses and line suppression against a whole-image reference
// of the structure tensor: derivatives of the source extended by the
// border rule, products, window means with the products beyond a built
// side mirrored, replicated or 0, then the finishing formula. Regions large
// enough to be cut into strips and tiles, buffers of exactly the reported
// size, and OpenCV's cornerHarris as a cross-check.
#include "zylvision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#if defined(ZYL_HAVE_OPENCV)
#include <opencv2/imgproc.hpp>
#endif

namespace {

// A region with a margin of 12 on every side (for the in-memory flags).
struct Src {
    int w, h;
    static constexpr int kM = 12;
    // Counted in floats, not bytes, and margin included; callers multiply by the element size. It
    // is declared before v because at() needs it while the constructor fills v.
    int64_t step;
    std::vector<float> v;
    Src(int w_, int h_, int seed) : w(w_), h(h_), step(w_ + 2 * kM), v(size_t((w_ + 2 * kM) * (h_ + 2 * kM)))
    {
        std::mt19937 g{uint32_t(seed)};
        std::uniform_int_distribution<int> n(0, 40);
        // A checkerboard of 6 by 9 blocks, slanted stripes and noise give corners, edges and
        // texture. The offsets 60, 90 and 170 keep the operands of / and % positive inside the
        // margin, so the pattern does not break at 0. The sum is at most 150 + 60 + 40 = 250, so
        // it converts to uint8_t without loss.
        for (int y = -kM; y < h + kM; ++y)
            for (int x = -kM; x < w + kM; ++x)
                at(x, y) = float((((x + 60) / 6 + (y + 90) / 9) % 2) * 150 + ((x + 2 * y + 170) % 17 < 4 ? 60 : 0) + n(g));
    }
    // Valid for x from -12 to w + 11 and y from -12 to h + 11; the margin holds real pattern
    // values, which differ from what a border rule would produce.
    float& at(int x, int y) { return v[size_t((y + kM) * step + x + kM)]; }
    float at(int x, int y) const { return v[size_t((y + kM) * step + x + kM)]; }
};

// Maps an index outside [0, n) back inside: kind 1 clamps to the edge, kind 3 mirrors without
// repeating the edge, and other kinds set constant, in which case the returned 0 is only a
// placeholder the caller must not read through.
int64_t fold(int64_t i, int64_t n, int kind, bool& constant)
{
    constant = false;
    if (i >= 0 && i < n)
        return i;
    if (kind == 1)
        return std::clamp<int64_t>(i, 0, n - 1);
    if (kind == 3) {
        // With one element the mirror period 2 * n - 2 is 0, and the % below would divide by it.
        if (n == 1)
            return 0;
        // The second % brings a negative remainder into [0, p). For n = 5 the period is 8: i = -1
        // gives j = 7 and index 1, i = 5 gives j = 5 and index 3.
        const int64_t p = 2 * n - 2, j = ((i % p) + p) % p;
        return j < n ? j : p - j;
    }
    constant = true;
    return 0;
}

// Window means of gx * gx, gx * gy and gy * gy, one entry per pixel in packed rows of w.
struct Tensor {
    std::vector<double> sxx, sxy, syy;
};

// The low four bits of word choose the border kind, and bits 0x10, 0x20, 0x40 and 0x80 mark the
// top, bottom, left and right sides as in memory. Everything is computed in double, straight from
// the definition, so that the result does not depend on how a region is split up.
Tensor refTensor(const Src& s, int filter, int mask, int a, int word, float value)
{
    const int kind = word & 0xF, w = s.w, h = s.h;
    const bool top = word & 0x10, bottom = word & 0x20, left = word & 0x40, right = word & 0x80;
    auto P = [&](int64_t x, int64_t y) -> double {
        bool cx = false, cy = false;
        // Each axis is decided by itself. With only the left side in memory, a pixel beyond the
        // top left corner keeps its x and has just its y folded; it becomes the constant as soon
        // as either axis asks for it.
        if (!((x < 0 && left) || (x >= w && right)))
            x = fold(x, w, kind, cx);
        if (!((y < 0 && top) || (y >= h && bottom)))
            y = fold(y, h, kind, cy);
        return cx || cy ? value : s.at(int(x), int(y));
    };
    const int r = mask == 55 ? 2 : 1;
    // Each 2-D kernel is a smoothing row times a derivative row. Filter 5 smooths with 3, 10, 3
    // (Scharr), the other 3x3 kernel with 1, 2, 1 (Sobel).
    const int sm3[3] = {filter == 5 ? 3 : 1, filter == 5 ? 10 : 2, filter == 5 ? 3 : 1}, d3[3] = {-1, 0, 1};
    const int sm5[5] = {1, 4, 6, 4, 1}, d5[5] = {-1, -2, 0, 2, 1};
    auto deriv = [&](int64_t x, int64_t y, double& gx, double& gy) {
        if (filter == 8) {
            gx = P(x + 1, y) - P(x - 1, y);
            // Top minus bottom is the opposite sign to the kernels below. That flips only the
            // mixed product, which the response and the suppression rule both square.
            gy = P(x, y - 1) - P(x, y + 1);
            return;
        }
        gx = gy = 0;
        for (int i = -r; i <= r; ++i)
            for (int j = -r; j <= r; ++j) {
                const double p = P(x + j, y + i);
                const int si = r == 1 ? sm3[i + 1] : sm5[i + 2], sj = r == 1 ? sm3[j + 1] : sm5[j + 2];
                const int di = r == 1 ? d3[i + 1] : d5[i + 2], dj = r == 1 ? d3[j + 1] : d5[j + 2];
                gx += si * dj * p;
                gy += di * sj * p;
            }
    };
    // An even window reaches one pixel further right and down: for a = 4, b is 1 and the window
    // covers x - 1 to x + 2.
    const int b = (a - 1) / 2;
    // Products at (x, y), beyond a built side by the kind (0 for constant).
    auto prod = [&](int64_t x, int64_t y, double out[3]) {
        bool cx = false, cy = false;
        if (!((x < 0 && left) || (x >= w && right)))
            x = fold(x, w, kind == 3 || kind == 1 ? kind : 6, cx);
        if (!((y < 0 && top) || (y >= h && bottom)))
            y = fold(y, h, kind == 3 || kind == 1 ? kind : 6, cy);
        if (cx || cy) {
            out[0] = out[1] = out[2] = 0;
            return;
        }
        double gx, gy;
        deriv(x, y, gx, gy);
        out[0] = gx * gx;
        out[1] = gx * gy;
        out[2] = gy * gy;
    };
    Tensor t;
    t.sxx.resize(size_t(w) * h);
    t.sxy.resize(t.sxx.size());
    t.syy.resize(t.sxx.size());
    // The products once over the window reach, then the window sums.
    const int pw = w + a - 1, ph = h + a - 1;
    std::vector<double> pp(size_t(pw) * ph * 3);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            prod(x - b, y - b, &pp[(size_t(y) * pw + x) * 3]);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double acc[3] = {0, 0, 0};
            for (int dy = 0; dy < a; ++dy)
                for (int dx = 0; dx < a; ++dx)
                    for (int k = 0; k < 3; ++k)
                        acc[k] += pp[(size_t(y + dy) * pw + x + dx) * 3 + k];
            const size_t i = size_t(y) * w + x;
            t.sxx[i] = acc[0] / (a * a);
            t.sxy[i] = acc[1] / (a * a);
            t.syy[i] = acc[2] / (a * a);
        }
    return t;
}

// Runs one parameter set for element type S and compares each response with the reference. An
// ASSERT here leaves only this function, so the caller's loop goes on to its next case.
template <class S>
void harrisCase(const Src& s, int filter, int mask, int a, int word, float value, float k, float scale)
{
    const int w = s.w, h = s.h;
    constexpr bool k8 = std::is_same_v<S, uint8_t>;
    std::vector<S> src(s.v.size());
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = S(s.v[i]);
    const Src rounded = s; // the values are whole numbers below 256 already
    int32_t size = 0;
    // The size query takes 1 for 8-bit and 13 for float sources, and must be given the same
    // region, mask and window as the call that uses the buffer.
    ASSERT_EQ(zyliHarrisCornerGetBufferSize({w, h}, mask, a, k8 ? 1 : 13, 1, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    const int dstStep = w + 3;
    std::vector<float> dst(size_t(dstStep) * h, -777.0f);
    // Points at pixel (0, 0) inside the margin, so that sides flagged as in memory have real
    // pixels to read.
    const S* p = &src[size_t(Src::kM * s.step + Src::kM)];
    StatusCode st;
    if constexpr (k8)
        st = zyliHarrisCorner_8u32f_C1R(p, int32_t(s.step), dst.data(), 4 * dstStep, {w, h}, filter, mask, a, k, scale,
                                        word, uint8_t(value), buf.data());
    else
        st = zyliHarrisCorner_32f_C1R(p, int32_t(4 * s.step), dst.data(), 4 * dstStep, {w, h}, filter, mask, a, k,
                                      scale, word, value, buf.data());
    ASSERT_EQ(st, StatusOk);
    const Tensor t = refTensor(rounded, filter, mask, a, word, value);
    // The tensor holds means, but the response is built from window sums. Each sum is a * a times
    // its mean and the formula is of second degree, hence a to the fourth: 81 * scale for a = 3.
    const double c = double(scale) * a * a * a * a;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const double tr = t.sxx[i] + t.syy[i];
            const double want = c * (t.sxx[i] * t.syy[i] - t.sxy[i] * t.sxy[i] - double(k) * tr * tr);
            // The bound follows the size of the terms, not of the result: the determinant and k *
            // tr * tr can nearly cancel, and an error relative to want would then be too strict.
            // 1e-30 covers pixels where all terms are 0.
            const double tol = 2e-5 * std::fabs(c) * (tr * tr + t.sxy[i] * t.sxy[i]) + 1e-30;
            ASSERT_NEAR(dst[size_t(y) * dstStep + x], want, tol)
               << x << "," << y << " " << w << "x" << h << " filter " << filter << " mask " << mask << " a " << a
                << " word " << word;
        }
        // The three floats of padding after each row must keep their fill value.
        for (int x = w; x < dstStep; ++x)
            ASSERT_EQ(dst[size_t(y) * dstStep + x], -777.0f);
    }
}

TEST(HarrisCorner, MatchesReference)
{
    // Width 1 reaches the single-element mirror, a = 1 makes the window a single product, and a =
    // 4 has an uneven reach.
    const struct {
        int w, h, a;
    } sizes[] = {{6, 6, 5}, {1, 9, 3}, {13, 11, 1}, {40, 31, 4}, {230, 200, 3}, {100, 90, 15}};
    const struct {
        int filter, mask;
    } kinds[] = {{2, 33}, {5, 33}, {8, 33}, {2, 55}};
    // In turn: all sides in memory, replicate, mirror, constant, mirror with the top in memory,
    // constant with left and right in memory.
    const int words[] = {0xF0, 1, 3, 6, 0x13, 0xC6};
    int seed = 1;
    for (auto sz : sizes)
        for (auto kd : kinds)
            for (int word : words) {
                // Only 230x200 passes this limit; 100x90 is 9000 pixels and runs every filter and
                // border word.
                if (sz.w * sz.h > 10000 && (kd.filter != 2 || word == 0x13)) // keep the big cases few
                    continue;
                const Src s(sz.w, sz.h, seed++);
                harrisCase<float>(s, kd.filter, kd.mask, sz.a, word, 37.0f, 0.04f, 1e-6f);
                harrisCase<uint8_t>(s, kd.filter, kd.mask, sz.a, word, 37.0f, 0.06f, 2.0f);
            }
}

// Constant images give 0 everywhere, borders included, for the replicate
// and mirror kinds and a constant equal to the image.
TEST(HarrisCorner, FlatImages)
{
    for (int word : {1, 3, 6}) {
        const int w = 120, h = 100;
        // The destination starts at 1, so a pixel that is never written cannot pass for a 0
        // response.
        std::vector<float> src(size_t(w) * h, 80.0f), dst(src.size(), 1.0f);
        int32_t size = 0;
        ASSERT_EQ(zyliHarrisCornerGetBufferSize({w, h}, 33, 3, 13, 1, &size), StatusOk);
        std::vector<uint8_t> buf(static_cast<size_t>(size));
        ASSERT_EQ(zyliHarrisCorner_32f_C1R(src.data(), 4 * w, dst.data(), 4 * w, {w, h}, 2, 33, 3, 0.04f, 1.0f, word,
                                           80.0f, buf.data()),
                  StatusOk);
        for (float v : dst)
            ASSERT_EQ(v, 0.0f) << word;
    }
}

TEST(LineSuppression, MatchesReference)
{
    for (int a : {3, 5})
        for (int word : {1, 6, 0x41}) {
            const Src s(150, 120, a + word);
            std::vector<uint8_t> src(s.v.size()), feat(size_t(s.w) * s.h), dst(feat.size(), 0x33);
            for (size_t i = 0; i < src.size(); ++i)
                src[i] = uint8_t(s.v[i]);
            // Features run from 1 to 250 and are never 0, so a cleared pixel can be told from a
            // kept one.
            for (size_t i = 0; i < feat.size(); ++i)
                feat[i] = uint8_t(1 + i % 250);
            int32_t size = 0;
            ASSERT_EQ(zyliLineSuppressionGetBufferSize({s.w, s.h}, 33, a, 1, 1, &size), StatusOk);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            // A feature is cleared where thr * det < tr * tr, that is where one eigenvalue far
            // outweighs the other, as along a line. With 12, eigenvalues 10 and 1 give 120 < 121
            // and are cleared, while 1 and 1 give 12 against 4 and are kept. Both sides scale
            // alike with the window, so means serve here without the factor harrisCase needs.
            const float thr = 12.0f;
            ASSERT_EQ(zyliLineSuppression_8u_C1R(&src[size_t(Src::kM * s.step + Src::kM)], int32_t(s.step), feat.data(),
                                                 s.w, dst.data(), s.w, {s.w, s.h}, 2, 33, a, thr, word, 37, buf.data()),
                      StatusOk);
            const Tensor t = refTensor(s, 2, 33, a, word, 37);
            int kept = 0, cleared = 0;
            for (size_t i = 0; i < feat.size(); ++i) {
                const double tr = t.sxx[i] + t.syy[i], det = t.sxx[i] * t.syy[i] - t.sxy[i] * t.sxy[i];
                const double m = thr * det, t2 = tr * tr;
                if (std::fabs(m - t2) <= 1e-4 * (t2 + std::fabs(m)) + 1e-9)
                    continue; // too close to call in single precision
                ASSERT_EQ(dst[i], m < t2 ? 0 : feat[i]) << i % size_t(s.w) << "," << i / size_t(s.w);
                (m < t2 ? cleared : kept)++;
            }
            // Both outcomes must occur, or a function that copied or cleared everything could
            // pass.
            EXPECT_GT(kept, 10);
            EXPECT_GT(cleared, 10);
        }
}

TEST(HarrisCorner, Checks)
{
    int32_t s = 0;
    // These calls carry several bad arguments at once to fix the order of the checks: null
    // pointer, then region size, then mask.
    EXPECT_EQ(zyliHarrisCornerGetBufferSize({0, 1}, 33, 3, 13, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliHarrisCornerGetBufferSize({0, 1}, 34, 3, 13, 1, &s), StatusBadSize);
    EXPECT_EQ(zyliHarrisCornerGetBufferSize({1, 1}, 34, 3, 13, 1, &s), StatusBadMaskSize);
    EXPECT_EQ(zyliHarrisCornerGetBufferSize({1, 1}, 55, 3, 5, 1, &s), StatusBadDataType);
    EXPECT_EQ(zyliHarrisCornerGetBufferSize({1, 1}, 55, 3, 1, 3, &s), StatusBadChannelCount);
    EXPECT_EQ(zyliHarrisCornerGetBufferSize({1, 1}, 55, 0, 1, 1, &s), StatusBadSize);
    EXPECT_EQ(zyliLineSuppressionGetBufferSize({1, 1}, 55, -2, 1, 1, &s), StatusOk);
    std::vector<float> src(64, 1.0f), dst(64, 5.0f);
    std::vector<uint8_t> buf(100000), s8(64, 1), d8(64, 5);
    const RoiSize roi{8, 8};
    // Rows vary the valid set 32, 2, 33, 1, 3. A word of 0x40 has kind 0 with one side in memory
    // and is refused, whereas 0xF0, with all four, needs no kind. A step of -4 is a bad step, but
    // -3 is reported as not a multiple of 4, so that check comes first.
    struct C {
        int32_t srcStep, filter, mask, word, a;
        StatusCode want;
    } cases[] = {
        {30, 2, 33, 1, 3, StatusStepNotMultiple}, {32, 3, 33, 1, 3, StatusBadFilterCombo},
        {32, 5, 55, 1, 3, StatusBadMaskSize},    {32, 8, 55, 1, 3, StatusBadMaskSize},
        {32, 2, 35, 1, 3, StatusBadMaskSize},    {32, 2, 33, 0x40, 3, StatusBadBorderType},
        {32, 2, 33, 0x100, 3, StatusBadBorderType}, {32, 2, 33, 3, 0, StatusBadSize},
        {-4, 2, 33, 1, 3, StatusBadStep},        {-3, 2, 33, 1, 3, StatusStepNotMultiple},
    };
    for (const C& c : cases)
        EXPECT_EQ(zyliHarrisCorner_32f_C1R(src.data() + 16, c.srcStep, dst.data(), 32, roi, c.filter, c.mask, c.a,
                                           0.04f, 1, c.word, 0, buf.data()),
                  c.want)
            << c.srcStep << " " << c.filter << " " << c.word;
    EXPECT_EQ(zyliHarrisCorner_32f_C1R(src.data(), 32, src.data(), 32, roi, 2, 33, 3, 0.04f, 1, 0xF0, 0, buf.data()),
              StatusInplaceNotSupported);
    // The source step 7 is also too short for 8 pixels, but the destination step of 30 bytes, not
    // a multiple of 4, decides the status.
    EXPECT_EQ(zyliHarrisCorner_8u32f_C1R(s8.data(), 7, dst.data(), 30, roi, 2, 33, 3, 0.04f, 1, 1, 0, buf.data()),
              StatusStepNotMultiple);
    // None of the rejected calls may have touched the destination.
    for (float v : dst)
        EXPECT_EQ(v, 5.0f);
    // Line suppression refuses the mirror kind 3, which the Harris response accepts.
    EXPECT_EQ(zyliLineSuppression_8u_C1R(s8.data(), 8, s8.data(), 8, d8.data(), 8, roi, 2, 33, 3, 4, 3, 0, buf.data()),
              StatusBadBorderType);
    EXPECT_EQ(zyliLineSuppression_8u_C1R(s8.data(), 8, d8.data(), 8, d8.data(), 8, roi, 2, 33, 3, 4, 1, 0, buf.data()),
              StatusInplaceNotSupported);
    // Comparisons with NaN are false, so no pixel meets the clearing condition. d8 still holds 5
    // and s8 holds 1, so the equality below needs a real write.
    EXPECT_EQ(zyliLineSuppression_8u_C1R(s8.data(), 8, s8.data(), 8, d8.data(), 8, roi, 2, 33, 3, NAN, 1, 0, buf.data()),
              StatusOk);
    EXPECT_EQ(d8, s8); // a NaN threshold copies the feature image
}

#if defined(ZYL_HAVE_OPENCV)
// cornerHarris (block 3, aperture 3, reflect-101 border) differs from this
// response only by a constant factor (its derivative scaling and block
// normalisation); after that factor the two agree to within 1e-4 of the
// largest response.
TEST(HarrisCorner, AgreesWithOpenCV)
{
    const int w = 160, h = 120;
    const Src s(w, h, 9);
    cv::Mat img(h, w, CV_8U);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at<uint8_t>(y, x) = uint8_t(s.at(x, y));
    cv::Mat ref;
    // Border word 3 below is the same mirror as BORDER_REFLECT_101; window 3, mask 33 and k = 0.04
    // match the other arguments.
    cv::cornerHarris(img, ref, 3, 3, 0.04, cv::BORDER_REFLECT_101);
    int32_t size = 0;
    ASSERT_EQ(zyliHarrisCornerGetBufferSize({w, h}, 33, 3, 1, 1, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    std::vector<float> dst(size_t(w) * h);
    ASSERT_EQ(zyliHarrisCorner_8u32f_C1R(img.data, w, dst.data(), 4 * w, {w, h}, 2, 33, 3, 0.04f, 1.0f, 3, 0,
                                         buf.data()),
              StatusOk);
    double best = 0, ratio = 0;
    // The factor is taken at the strongest response, where rounding weighs least and the division
    // is far from 0. It is not checked itself, only printed on failure.
    for (int i = 0; i < w * h; ++i)
        if (std::fabs(ref.at<float>(i)) > best) {
            best = std::fabs(ref.at<float>(i));
            ratio = ref.at<float>(i) / dst[size_t(i)];
        }
    ASSERT_GT(best, 0);
    double worst = 0;
    for (int i = 0; i < w * h; ++i)
        worst = std::max(worst, std::fabs(ref.at<float>(i) - ratio * dst[size_t(i)]));
    EXPECT_LT(worst, 1e-4 * best) << "ratio " << ratio;
}
#endif

} // namespace
