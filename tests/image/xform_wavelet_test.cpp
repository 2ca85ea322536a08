// One-level 2-D wavelet transform: forward and inverse against the plain
// double sums of their definitions (random filters and anchors, one and
// three channels, widths across the 256-column strips, pixels read around
// the regions), the worked Haar values and exact reconstruction, the
// documented sizes and the argument checks.
#include "zylimage.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

// A float image of w x h pixels of nc channels with a margin of m pixels on
// every side, all of it random (or NaN), addressed relative to the region.
struct Img {
    // w and h describe the region alone; the margin of m pixels lies outside them, so valid
    // coordinates run from -m to w + m - 1 and from -m to h + m - 1.
    int w, h, nc, m;
    int64_t step;
    std::vector<float> v;
    // With the default NaN fill, a read outside the pixels a test has set carries NaN into the
    // result and fails the exact comparisons.
    Img(int w_, int h_, int nc_, int m_, float fill = NAN) : w(w_), h(h_), nc(nc_), m(m_)
    {
        // Three spare floats per row keep the step larger than the pixel data, so code that
        // assumes tightly packed rows goes wrong. For w = 2, nc = 1 and m = 4 the step is 13
        // floats, or 52 bytes.
        step = int64_t(w + 2 * m) * nc + 3;  // floats
        v.assign(size_t(step * (h + 2 * m)), fill);
    }
    float& at(int x, int y, int k = 0) { return v[size_t((y + m) * step + (x + m) * nc + k)]; }
    // Computed on each call rather than stored, so a copied Img points into its own vector.
    float* ptr() { return &at(0, 0); }
    int32_t stepBytes() const { return int32_t(step * 4); }
    void randomAll()
    {
        std::uniform_real_distribution<float> d(-1, 1);
        for (auto& x : v)
            x = d(rng());
    }
};

// Filter taps t with the anchor a, an index into t. Tap j is applied to the sample at offset a - j
// from the current position, so the taps run backwards over the samples.
struct Filter {
    std::vector<float> t;
    int a;
};

Filter randomFilter()
{
    // Lengths start at 2 because the library rejects shorter filters. With at most 6 taps and an
    // anchor inside them, a filter reaches no more than 5 samples to either side, which the margin
    // of 8 in the test covers.
    std::uniform_int_distribution<int> len(2, 6);
    Filter f;
    f.t = randomVector<float>(size_t(len(rng())), 1.0);
    f.a = std::uniform_int_distribution<int>(0, int(f.t.size()) - 1)(rng());
    return f;
}

using Fwd = decltype(&zyliWTFwd_32f_C1R);
using Inv = decltype(&zyliWTInv_32f_C1R);

// Owns the memory of a transform context together with its work buffer, and must outlive every
// call that uses p(). st holds the first failing status; if the size query fails, mem stays empty
// and p() must not be used.
struct Spec {
    std::vector<uint8_t> mem, work;
    StatusCode st;
    // The context starts three bytes into the vector, so the library has to accept an address
    // without special alignment; mem is allocated three bytes larger to match.
    WaveletSpec* p() { return reinterpret_cast<WaveletSpec*>(mem.data() + 3); }
    Spec(bool fwd, int nc, const Filter& lo, const Filter& hi)
    {
        int32_t s, b;
        st = (fwd ? zyliWTFwdGetSize_32f : zyliWTInvGetSize_32f)(nc, int32_t(lo.t.size()), lo.a, int32_t(hi.t.size()),
                                                                 hi.a, &s, &b);
        if (st)
            return;
        mem.assign(size_t(s) + 3, 0);
        work.assign(size_t(b), 0);
        // The initialiser must match both direction and channel count, since the transforms reject
        // a context made for another kind.
        auto init = fwd ? (nc == 1 ? zyliWTFwdInit_32f_C1R : zyliWTFwdInit_32f_C3R)
                        : (nc == 1 ? zyliWTInvInit_32f_C1R : zyliWTInvInit_32f_C3R);
        st = init(p(), lo.t.data(), int32_t(lo.t.size()), lo.a, hi.t.data(), int32_t(hi.t.size()), hi.a);
    }
};

} // namespace

TEST(ImageWavelet, ForwardAndInverseMatchTheirSums)
{
    const RoiSize sizes[] = {{1, 1}, {3, 2}, {7, 5}, {300, 3}};
    // Size and channel count both follow from it: 1x1 and 7x5 run with one channel, 3x2 and 300x3
    // with three. Each size gets six random filter pairs.
    for (int it = 0; it < 24; ++it) {
        const Filter lo = randomFilter(), hi = randomFilter();
        const RoiSize sz = sizes[it % 4];
        const int w = sz.width, h = sz.height, nc = it % 2 ? 3 : 1, M = 8;
        SCOPED_TRACE(::testing::Message() << "size " << w << "x" << h << " channels " << nc << " lengths "
                                          << lo.t.size() << "/" << hi.t.size() << " anchors " << lo.a << "/" << hi.a);
        // Forward.
        Spec fs(true, nc, lo, hi);
        ASSERT_EQ(fs.st, StatusOk);
        // The margin is random as well, because the forward transform reads real pixels around the
        // image and the sums below must use the same ones.
        Img src(2 * w, 2 * h, nc, M);
        src.randomAll();
        std::vector<Img> bands(4, Img(w, h, nc, M, 777.0f));
        ASSERT_EQ((nc == 1 ? zyliWTFwd_32f_C1R : zyliWTFwd_32f_C3R)(
                      src.ptr(), src.stepBytes(), bands[0].ptr(), bands[0].stepBytes(), bands[1].ptr(),
                      bands[1].stepBytes(), bands[2].ptr(), bands[2].stepBytes(), bands[3].ptr(), bands[3].stepBytes(),
                      sz, fs.p(), fs.work.data()),
                  StatusOk);
        const Filter* vf[4] = {&lo, &hi, &lo, &hi};  // along columns: approx, detailX, detailY, detailXY
        const Filter* hf[4] = {&lo, &lo, &hi, &hi};  // along rows
        double worst = 0;
        for (int b = 0; b < 4; ++b)
            for (int y = -M; y < h + M; ++y)
                for (int x = -M; x < w + M; ++x)
                    for (int k = 0; k < nc; ++k) {
                        const bool inside = y >= 0 && y < h && x >= 0 && x < w;
                        if (!inside) {
                            ASSERT_EQ(bands[b].at(x, y, k), 777.0f) << "written outside the band";
                            continue;
                        }
                        double s = 0;
                        // A direct sum in double, subsampled by two. A filter of length 2 with
                        // anchor 1 at x = 3 reads column 7 with tap 0 and column 6 with tap 1.
                        for (size_t j = 0; j < vf[b]->t.size(); ++j)
                            for (size_t m = 0; m < hf[b]->t.size(); ++m)
                                s += double(vf[b]->t[j]) * hf[b]->t[m] *
                                     src.at(2 * x + hf[b]->a - int(m), 2 * y + vf[b]->a - int(j), k);
                        worst = std::max(worst, std::abs(bands[b].at(x, y, k) - s));
                    }
        EXPECT_LE(worst, 1e-5);
        // Inverse of random bands (margins random too).
        Spec is(false, nc, lo, hi);
        ASSERT_EQ(is.st, StatusOk);
        // This overwrites the forward results and the 777 margins, so the inverse is tested on its
        // own and not as a round trip. It needs valid band pixels outside the region too.
        for (auto& b : bands)
            b.randomAll();
        Img dst(2 * w, 2 * h, nc, 2, 555.0f);
        ASSERT_EQ((nc == 1 ? zyliWTInv_32f_C1R : zyliWTInv_32f_C3R)(
                      bands[0].ptr(), bands[0].stepBytes(), bands[1].ptr(), bands[1].stepBytes(), bands[2].ptr(),
                      bands[2].stepBytes(), bands[3].ptr(), bands[3].stepBytes(), sz, dst.ptr(), dst.stepBytes(), is.p(),
                      is.work.data()),
                  StatusOk);
        worst = 0;
        for (int Y = -2; Y < 2 * h + 2; ++Y)
            for (int X = -2; X < 2 * w + 2; ++X)
                for (int k = 0; k < nc; ++k) {
                    if (Y < 0 || Y >= 2 * h || X < 0 || X >= 2 * w) {
                        ASSERT_EQ(dst.at(X, Y, k), 555.0f) << "written outside the image";
                        continue;
                    }
                    double s = 0;
                    for (int b = 0; b < 4; ++b)
                        for (size_t kv = 0; kv < vf[b]->t.size(); ++kv)
                            for (size_t kh = 0; kh < hf[b]->t.size(); ++kh) {
                                const int ry = Y + vf[b]->a - int(kv), rx = X + hf[b]->a - int(kh);
                                // Bands exist only at even output positions, so odd ones
                                // contribute nothing. The test also holds for negative values: -1
                                // % 2 is -1 and is skipped, while -2 / 2 gives -1 exactly, a pixel
                                // in the margin.
                                if (ry % 2 || rx % 2)
                                    continue;
                                s += double(vf[b]->t[kv]) * hf[b]->t[kh] * bands[b].at(rx / 2, ry / 2, k);
                            }
                    worst = std::max(worst, std::abs(dst.at(X, Y, k) - s));
                }
        EXPECT_LE(worst, 1e-5);
    }
}

// Haar: forward of 9 4 / 2 1 reads nothing outside the image; the inverse
// with the synthesis pair returns the image exactly, also of a larger
// random image.
TEST(ImageWavelet, HaarWorkedValuesAndExactReconstruction)
{
    // With anchor 1 the analysis filters give half the sum and half the difference of samples 2x +
    // 1 and 2x. The synthesis pair with anchor 0 returns low - high at even positions and low +
    // high at odd ones.
    const Filter flo{{0.5f, 0.5f}, 1}, fhi{{0.5f, -0.5f}, 1}, ilo{{1, 1}, 0}, ihi{{-1, 1}, 0};
    for (int nc : {1, 3}) {
        Spec fs(true, nc, flo, fhi), is(false, nc, ilo, ihi);
        ASSERT_EQ(fs.st, StatusOk);
        ASSERT_EQ(is.st, StatusOk);
        for (int w : {1, 300}) {
            const int h = w == 1 ? 1 : 3;
            Img src(2 * w, 2 * h, nc, 4);  // NaN around the image
            // Small integers only: their halves and quarters are exact in float, which is what
            // allows exact equality after the round trip.
            std::uniform_int_distribution<int> d(-50, 50);
            for (int y = 0; y < 2 * h; ++y)
                for (int x = 0; x < 2 * w; ++x)
                    for (int k = 0; k < nc; ++k)
                        src.at(x, y, k) = w == 1 ? float((int[]){9, 4, 2, 1}[2 * y + x]) : float(d(rng()));
            // The band margins are NaN too, so the inverse must not read outside the bands either.
            std::vector<Img> bands(4, Img(w, h, nc, 4));
            ASSERT_EQ((nc == 1 ? zyliWTFwd_32f_C1R : zyliWTFwd_32f_C3R)(
                          src.ptr(), src.stepBytes(), bands[0].ptr(), bands[0].stepBytes(), bands[1].ptr(),
                          bands[1].stepBytes(), bands[2].ptr(), bands[2].stepBytes(), bands[3].ptr(),
                          bands[3].stepBytes(), {w, h}, fs.p(), fs.work.data()),
                      StatusOk);
            if (w == 1)
                for (int k = 0; k < nc; ++k) {
                    EXPECT_EQ(bands[0].at(0, 0, k), 4.0f);
                    EXPECT_EQ(bands[1].at(0, 0, k), -2.5f);
                    EXPECT_EQ(bands[2].at(0, 0, k), -1.5f);
                    EXPECT_EQ(bands[3].at(0, 0, k), 1.0f);
                }
            Img back(2 * w, 2 * h, nc, 0);
            ASSERT_EQ((nc == 1 ? zyliWTInv_32f_C1R : zyliWTInv_32f_C3R)(
                          bands[0].ptr(), bands[0].stepBytes(), bands[1].ptr(), bands[1].stepBytes(), bands[2].ptr(),
                          bands[2].stepBytes(), bands[3].ptr(), bands[3].stepBytes(), {w, h}, back.ptr(),
                          back.stepBytes(), is.p(), is.work.data()),
                      StatusOk);
            // For the worked image the top left pixel comes back as 4 + 2.5 + 1.5 + 1 = 9.
            for (int y = 0; y < 2 * h; ++y)
                for (int x = 0; x < 2 * w; ++x)
                    for (int k = 0; k < nc; ++k)
                        ASSERT_EQ(back.at(x, y, k), src.at(x, y, k)) << x << " " << y;
        }
    }
}

TEST(ImageWavelet, SizesAndChecks)
{
    int32_t s = -1, b = -1;
    ASSERT_EQ(zyliWTFwdGetSize_32f(1, 3, 1, 5, 2, &s, &b), StatusOk);
    EXPECT_EQ(s, 480);
    EXPECT_EQ(b, 4156);
    // The filter lengths of 1 are invalid too, but the channel count is reported first.
    EXPECT_EQ(zyliWTFwdGetSize_32f(2, 1, 0, 1, 0, &s, &b), StatusBadChannelCount);
    EXPECT_EQ(zyliWTInvGetSize_32f(1, 1, 0, 2, 0, &s, &b), StatusBadSize);
    // An anchor must lie within its filter, so 2 is out of range for a length of 2.
    EXPECT_EQ(zyliWTInvGetSize_32f(3, 2, 2, 2, 0, &s, &b), StatusBadAnchor);
    EXPECT_EQ(zyliWTInvGetSize_32f(3, 2, 0, 2, 0, nullptr, &b), StatusNullPointer);
    const float t[2] = {0.5f, 0.5f};
    std::vector<uint8_t> mem(1024);
    auto* sp = reinterpret_cast<WaveletSpec*>(mem.data());
    // The missing taps are reported ahead of the invalid lengths.
    EXPECT_EQ(zyliWTFwdInit_32f_C1R(sp, t, 1, 0, nullptr, 1, 0), StatusNullPointer);
    EXPECT_EQ(zyliWTInvInit_32f_C3R(sp, t, 2, 0, t, 1, 0), StatusBadSize);
    EXPECT_EQ(zyliWTFwdInit_32f_C3R(sp, t, 2, 0, t, 2, 2), StatusBadAnchor);

    const Filter lo{{0.5f, 0.5f}, 1}, hi{{0.5f, -0.5f}, 1};
    // One valid context and two that mismatch it, by channel count and by direction, to provoke
    // StatusBadContext.
    Spec f1(true, 1, lo, hi), f3(true, 3, lo, hi), i1(false, 1, lo, hi);
    float img[64] = {}, o[4][16] = {};
    uint8_t* w = f1.work.data();
    // One-channel forward: every pointer first, then the tag.
    EXPECT_EQ(zyliWTFwd_32f_C1R(img, 16, o[0], 16, nullptr, 16, o[2], 16, o[3], 16, {1, 1}, i1.p(), w), StatusNullPointer);
    // The three-channel form checks the context before the band pointers, so the same null band
    // now yields the context error. With the matching f3 in the next call the null pointer is
    // reported.
    EXPECT_EQ(zyliWTFwd_32f_C3R(img, 48, o[0], 48, nullptr, 48, o[2], 48, o[3], 48, {1, 1}, i1.p(), w), StatusBadContext);
    EXPECT_EQ(zyliWTFwd_32f_C3R(img, 48, o[0], 48, nullptr, 48, o[2], 48, o[3], 48, {1, 1}, f3.p(), w), StatusNullPointer);
    EXPECT_EQ(zyliWTFwd_32f_C1R(img, 16, o[0], 16, o[1], 16, o[2], 16, o[3], 16, {1, 1}, f3.p(), w), StatusBadContext);
    EXPECT_EQ(zyliWTFwd_32f_C1R(img, 16, o[0], 16, o[1], 16, o[2], 16, o[3], 16, {0, 1}, f1.p(), w), StatusBadSize);
    EXPECT_EQ(zyliWTFwd_32f_C1R(img, 16, o[0], 16, o[1], 0, o[2], 16, o[3], 16, {1, 1}, f1.p(), w), StatusBadStep);
    EXPECT_EQ(zyliWTInv_32f_C1R(o[0], 16, o[1], 16, o[2], 16, o[3], 16, {1, 1}, img, 16, f1.p(), w), StatusBadContext);
    EXPECT_EQ(zyliWTInv_32f_C1R(o[0], 16, o[1], 16, o[2], 16, o[3], 16, {1, 1}, img, 16, i1.p(), nullptr),
              StatusNullPointer);
    // Height and step are both 0 here; the size is reported first.
    EXPECT_EQ(zyliWTInv_32f_C1R(o[0], 16, o[1], 16, o[2], 16, o[3], 16, {1, 0}, img, 0, i1.p(), w), StatusBadSize);
    EXPECT_EQ(zyliWTInv_32f_C1R(o[0], 16, o[1], 16, o[2], 16, o[3], 16, {1, 1}, img, 0, i1.p(), w), StatusBadStep);
    // None of the rejected forward calls may have written to its bands, which still hold their
    // initial zeros.
    for (auto& r : o)
        for (float v : r)
            EXPECT_EQ(v, 0.0f);
}
