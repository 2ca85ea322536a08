// Two-dimensional DCT of images: accuracy against FFTW's REDFT10/REDFT01
// (double precision, scaled to the orthonormal transform) in every layout
// and a spread of sizes (the 8x8 block path, one row, one column, blocks of
// eight columns), round trips, untouched alpha and guards, the documented
// sizes and the argument checks of both check orders.
#include "zylimage.h"
#include "zylsignal.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif

using namespace zyltest;

namespace {

using Fn = StatusCode (*)(const float*, int32_t, float*, int32_t, const DCT2DSpec*, uint8_t*);

// The four tables share one layout index: 0 is C1, 1 is C3, 2 is C4 and 3 is AC4. Layout 3 stores
// four channels per pixel but transforms three, so kChans and kComp differ there alone.
const Fn kFwd[4] = {zyliDCTFwd_32f_C1R, zyliDCTFwd_32f_C3R, zyliDCTFwd_32f_C4R, zyliDCTFwd_32f_AC4R};
const Fn kInv[4] = {zyliDCTInv_32f_C1R, zyliDCTInv_32f_C3R, zyliDCTInv_32f_C4R, zyliDCTInv_32f_AC4R};
const int kChans[4] = {1, 3, 4, 4}, kComp[4] = {1, 3, 4, 3};

// A built spec object at an odd address and a work buffer of the reported
// size, also off alignment.
struct Plan {
    std::vector<uint8_t> specMem, initMem, workMem;
    StatusCode status;
    // Spec, init and work sizes in bytes, in the order of the GetSize output arguments.
    int32_t sizes[3] = {};
    const DCT2DSpec* spec() const { return reinterpret_cast<const DCT2DSpec*>(specMem.data() + 5); }
    uint8_t* work() { return workMem.data() + 3; }
    // Sizes are queried first, then the buffers are allocated, then the spec object is built.
    // status keeps the first failure, and after a failed size query the vectors stay empty, so
    // callers must test status before they use spec() or work().
    Plan(bool fwd, int W, int H)
    {
        status = (fwd ? zyliDCTFwdGetSize_32f : zyliDCTInvGetSize_32f)({W, H}, &sizes[0], &sizes[1], &sizes[2]);
        if (status)
            return;
        // Each vector ends exactly where the reported size ends, so there is no slack to hide an
        // overrun. The 0xCC fill shows up code that counts on zeroed memory.
        specMem.assign(size_t(sizes[0]) + 5, 0xCC);
        initMem.assign(size_t(sizes[1]) + 9, 0xCC);
        workMem.assign(size_t(sizes[2]) + 3, 0xCC);
        // A reported init size of 0 is passed on as a null init buffer, as happens for 8x8.
        status = (fwd ? zyliDCTFwdInit_32f : zyliDCTInvInit_32f)(reinterpret_cast<DCT2DSpec*>(specMem.data() + 5),
                                                                 {W, H}, sizes[1] ? initMem.data() + 9 : nullptr);
    }
};

// Scale that makes the length-n cosine basis orthonormal. For n = 8 it is about 0.3536 at k = 0
// and 0.5 elsewhere.
double alpha(int k, int n) { return k == 0 ? std::sqrt(1.0 / n) : std::sqrt(2.0 / n); }

// The orthonormal 2-D DCT-II (forward) or DCT-III (inverse) of an H x W
// row-major image in double precision.
std::vector<double> reference(const std::vector<double>& x, int W, int H, bool fwd)
{
    std::vector<double> y(x.size());
#ifdef ZYL_HAVE_FFTW
    std::vector<double> in = x;
    // REDFT01 adds its zero-frequency term once and the others twice, so the inputs with a nonzero
    // index are halved here, separately in each dimension, before the transform runs.
    if (!fwd)
        for (int v = 0; v < H; ++v)
            for (int u = 0; u < W; ++u)
                in[size_t(v) * W + u] *= alpha(u, W) * (u ? 0.5 : 1.0) * alpha(v, H) * (v ? 0.5 : 1.0);
    // FFTW takes the slowest-varying dimension first, hence H before W. FFTW_ESTIMATE leaves the
    // arrays alone while planning; a measuring plan would overwrite the input that was already
    // scaled above.
    fftw_plan p = fftw_plan_r2r_2d(H, W, in.data(), y.data(), fwd ? FFTW_REDFT10 : FFTW_REDFT01,
                                   fwd ? FFTW_REDFT10 : FFTW_REDFT01, FFTW_ESTIMATE);
    fftw_execute(p);
    fftw_destroy_plan(p);
    // REDFT10 returns twice the cosine sum in each dimension, which the two divisions by 2 undo.
    if (fwd)
        for (int v = 0; v < H; ++v)
            for (int u = 0; u < W; ++u)
                y[size_t(v) * W + u] *= alpha(u, W) / 2 * alpha(v, H) / 2;
#else
    // Without FFTW the sum is evaluated directly, at a cost of (W * H) squared terms. The 64x64
    // case takes about 17 million terms per component.
    for (int v = 0; v < H; ++v)
        for (int u = 0; u < W; ++u) {
            double s = 0;
            for (int r = 0; r < H; ++r)
                for (int c = 0; c < W; ++c) {
                    // a and d are the horizontal and vertical frequencies, b and e the sample
                    // positions. Going back swaps the roles of output and input index, so one
                    // kernel serves both directions as its own transpose.
                    const int a = fwd ? u : c, b = fwd ? c : u, d = fwd ? v : r, e = fwd ? r : v;
                    s += x[size_t(r) * W + c] * alpha(a, W) * std::cos(M_PI * (2 * b + 1) * a / (2 * W)) *
                         alpha(d, H) * std::cos(M_PI * (2 * e + 1) * d / (2 * H));
                }
            y[size_t(v) * W + u] = s;
        }
#endif
    return y;
}

double bound(int W, int H)
{
    // The allowed relative error grows with the logarithm of the size, like the rounding of a fast
    // transform. For 8x8 it is 6 * eps * (5 + 5), about 7.2e-6. The factor 4 keeps it above zero
    // for a 1x1 image.
    return 6 * std::numeric_limits<float>::epsilon() * (std::log2(4.0 * W) + std::log2(4.0 * H));
}

} // namespace

TEST(ImageDct2D, MatchesReferenceInEveryLayout)
{
    // Widths such as 13, 37 and 141 leave five columns after the blocks of eight, and 30 leaves
    // six, so the remainder handling runs as well as the full blocks.
    const RoiSize sizes[] = {{1, 1}, {8, 8}, {1, 9}, {12, 1}, {2, 2}, {3, 5}, {8, 16}, {16, 8}, {13, 20},
                             {37, 9}, {64, 64}, {141, 20}, {30, 129}};
    for (RoiSize sz : sizes) {
        const int W = sz.width, H = sz.height;
        // One pair of plans serves all four layouts, so the same spec object and work buffer must
        // stand repeated use with different channel counts.
        Plan pf(true, W, H), pi(false, W, H);
        ASSERT_EQ(pf.status, StatusOk) << sizeName(sz);
        ASSERT_EQ(pi.status, StatusOk) << sizeName(sz);
        for (int l = 0; l < 4; ++l) {
            SCOPED_TRACE(::testing::Message() << sizeName(sz) << " layout " << l);
            const int ch = kChans[l], nc = kComp[l];
            GuardedImage<float> src(W, H, ch), dst(W, H, ch), back(W, H, ch);
            src.fillRandom(100.0);
            // Alpha becomes NaN while the colours keep their random values. If alpha leaked into a
            // colour result, the error sum would turn NaN and the EXPECT_LE comparisons below
            // would fail.
            if (l == 3)
                src.fill([&](int x, int y, int k) {
                    return k == 3 ? std::numeric_limits<float>::quiet_NaN() : src.at(x, y, k);
                });
            const auto srcBefore = src.snapshot(), dstBefore = dst.snapshot(), backBefore = back.snapshot();
            ASSERT_EQ(kFwd[l](src.ptr(), src.step(), dst.ptr(), dst.step(), pf.spec(), pf.work()), StatusOk);
            EXPECT_EQ(src.snapshot(), srcBefore);
            // Bit 3 of the mask stands for channel 3, the alpha that AC4 must leave as it was in
            // the destination.
            dst.expectOnlyRegion(dstBefore, l == 3 ? 0x8u : 0u, "forward");
            // Forward has to come first because the inverse pass reads dst. Its reference is
            // computed from that same dst, so the inverse is judged on its own error and not on
            // what the forward pass left behind.
            for (bool fwd : {true, false}) {
                double num = 0, den = 0;
                for (int k = 0; k < nc; ++k) {
                    std::vector<double> x(size_t(W) * H);
                    const GuardedImage<float>& in = fwd ? src : dst;
                    for (int y = 0; y < H; ++y)
                        for (int c = 0; c < W; ++c)
                            x[size_t(y) * W + c] = in.at(c, y, k);
                    const auto want = reference(x, W, H, fwd);
                    if (!fwd) {
                        ASSERT_EQ(kInv[l](dst.ptr(), dst.step(), back.ptr(), back.step(), pi.spec(), pi.work()),
                                  StatusOk);
                    }
                    const GuardedImage<float>& out = fwd ? dst : back;
                    for (int y = 0; y < H; ++y)
                        for (int c = 0; c < W; ++c) {
                            const double e = out.at(c, y, k) - want[size_t(y) * W + c];
                            num += e * e;
                            den += want[size_t(y) * W + c] * want[size_t(y) * W + c];
                        }
                }
                // One relative root-mean-square error covers all transformed components together,
                // so a small component is not judged against its own small norm.
                EXPECT_LE(std::sqrt(num / den), bound(W, H)) << (fwd ? "forward" : "inverse");
            }
            back.expectOnlyRegion(backBefore, l == 3 ? 0x8u : 0u, "inverse");
            // Round trip.
            double num = 0, den = 0;
            for (int y = 0; y < H; ++y)
                for (int c = 0; c < W; ++c)
                    for (int k = 0; k < nc; ++k) {
                        const double e = back.at(c, y, k) - src.at(c, y, k);
                        num += e * e;
                        den += double(src.at(c, y, k)) * src.at(c, y, k);
                    }
            // Both transforms contribute rounding error, hence twice the single bound.
            EXPECT_LE(std::sqrt(num / den), 2 * bound(W, H)) << "round trip";
        }
    }
}

// One contiguous column or one 8x8 block with steps 4 or 32 take the direct
// path, and column blocks of rows 1024 bytes apart share one pass for a
// block's scatter and the next one's gather; other steps must give the same
// bits.
TEST(ImageDct2D, DirectPathsEqualCopyingPaths)
{
    for (RoiSize sz : {RoiSize{1, 40}, RoiSize{8, 8}, RoiSize{256, 13}}) {
        const int W = sz.width, H = sz.height, n = W * H;
        for (bool fwd : {true, false}) {
            Plan p(fwd, W, H);
            ASSERT_EQ(p.status, StatusOk);
            const auto a = randomVector<float>(size_t(n), 10.0);
            std::vector<float> direct(static_cast<size_t>(n));
            // The tight step 4 * W is 4, 32 and 1024 bytes for the three sizes, which selects the
            // special paths named above.
            ASSERT_EQ((fwd ? kFwd[0] : kInv[0])(a.data(), 4 * W, direct.data(), 4 * W, p.spec(), p.work()), StatusOk);
            GuardedImage<float> s(W, H, 1, 12), d(W, H, 1, 20);
            s.fill([&](int x, int y, int) { return a[size_t(y * W + x)]; });
            // The same spec object and pixels run again through the guarded images, so a
            // difference can come only from how the pixels are fetched and stored.
            ASSERT_EQ((fwd ? kFwd[0] : kInv[0])(s.ptr(), s.step(), d.ptr(), d.step(), p.spec(), p.work()), StatusOk);
            expectImage(d, 1, [&](int x, int y, int) { return direct[size_t(y * W + x)]; }, "strided");
        }
    }
    // A constant image c: D(0, 0) = c sqrt(W H), zeros elsewhere.
    Plan p(true, 10, 20);
    std::vector<float> c(200, 3.0f), d(200);
    // Ten floats per row make the 40-byte step. The expected first value is 3 * sqrt(200), about
    // 42.43.
    ASSERT_EQ(zyliDCTFwd_32f_C1R(c.data(), 40, d.data(), 40, p.spec(), p.work()), StatusOk);
    EXPECT_NEAR(d[0], 3 * std::sqrt(200.0), 1e-4);
    for (int i = 1; i < 200; ++i)
        EXPECT_NEAR(d[size_t(i)], 0, 1e-4);
}

TEST(ImageDct2D, SizesAndSetUp)
{
    // Rounds up to a multiple of 64: 0 stays 0, 64 stays 64 and 65 becomes 128.
    auto r64 = [](int64_t v) { return (v + 63) & ~int64_t(63); };
    int32_t s[3];
    ASSERT_EQ(zyliDCTFwdGetSize_32f({8, 8}, &s[0], &s[1], &s[2]), StatusOk);
    EXPECT_EQ(s[0], 128);
    EXPECT_EQ(s[1], 0);
    EXPECT_EQ(s[2], 1088);
    for (RoiSize sz : {RoiSize{1, 1}, RoiSize{10, 10}, RoiSize{10, 20}, RoiSize{16, 8}, RoiSize{40, 33}, RoiSize{7, 64}}) {
        const int W = sz.width, H = sz.height;
        int32_t x[3], y[3] = {0, 0, 0}, f[3], i[3];
        ASSERT_EQ(zylsDCTFwdGetSize_32f(W, 0, &x[0], &x[1], &x[2]), StatusOk);
        // A square image needs a single 1-D spec for both directions, so y[0] and y[1] stay 0 and
        // are not counted twice. The work size is still copied because the vertical pass needs it
        // too.
        if (H != W)
            ASSERT_EQ(zylsDCTFwdGetSize_32f(H, 0, &y[0], &y[1], &y[2]), StatusOk);
        else
            y[2] = x[2];
        ASSERT_EQ(zyliDCTFwdGetSize_32f(sz, &f[0], &f[1], &f[2]), StatusOk);
        ASSERT_EQ(zyliDCTInvGetSize_32f(sz, &i[0], &i[1], &i[2]), StatusOk);
        EXPECT_EQ(f[0], 64 + r64(x[0]) + r64(y[0]) + 64) << sizeName(sz);
        // The init buffer is as large as the greater 1-D need, not the sum, and the extra 64 bytes
        // are added only when something is needed.
        const int64_t in = r64(std::max(x[1], y[1]));
        EXPECT_EQ(f[1], in ? in + 64 : 0) << sizeName(sz);
        // The two passes share one work area, so the larger need decides. The 32 bytes per row are
        // room for eight floats, one row of a column block. For 7x64 the terms are 112 + x[2] and
        // 2048 + y[2].
        EXPECT_EQ(f[2], r64(std::max<int64_t>(16 * W + x[2], 32 * H + y[2])) + 64) << sizeName(sz);
        EXPECT_EQ(std::memcmp(f, i, sizeof f), 0);
    }
    // The value -1 marks outputs that the failing calls below must not write. The first call has
    // both a null pointer and a zero width, and the pointer error wins.
    s[0] = s[1] = s[2] = -1;
    EXPECT_EQ(zyliDCTFwdGetSize_32f({0, 4}, nullptr, &s[1], &s[2]), StatusNullPointer);
    EXPECT_EQ(zyliDCTFwdGetSize_32f({0, 4}, &s[0], &s[1], &s[2]), StatusBadSize);
    // The height is 2^25 + 1, which must be refused as too large.
    EXPECT_EQ(zyliDCTInvGetSize_32f({4, 33554433}, &s[0], &s[1], &s[2]), StatusBadSize);
    for (int v : s)
        EXPECT_EQ(v, -1);
    EXPECT_EQ(zyliDCTFwdInit_32f(nullptr, {0, 0}, nullptr), StatusNullPointer);
    std::vector<uint8_t> mem(4096);
    EXPECT_EQ(zyliDCTInvInit_32f(reinterpret_cast<DCT2DSpec*>(mem.data()), {3, 0}, nullptr), StatusBadSize);
    // A null init buffer is accepted for 8x8, in line with its reported init size of 0.
    EXPECT_EQ(zyliDCTFwdInit_32f(reinterpret_cast<DCT2DSpec*>(mem.data()), {8, 8}, nullptr), StatusOk);
}

// Checks in order, writing nothing: order A for the forward forms and the
// inverse C1 and C3, order B (work buffer with the spec object first) for
// the inverse C4 and AC4.
TEST(ImageDct2D, ArgumentChecks)
{
    Plan pf(true, 6, 4), pi(false, 6, 4);
    // A four-channel row of 6 pixels takes 96 bytes, so step 96 and 96 floats fit the widest
    // layout, and the narrower ones as well.
    std::vector<float> a(96, 1.0f), b(96, 2.0f);
    const auto before = b;
    for (int l = 0; l < 4; ++l)
        for (bool fwd : {true, false}) {
            const Fn f = fwd ? kFwd[l] : kInv[l];
            const Plan& own = fwd ? pf : pi;
            // The plan of the opposite direction is a properly built object of the wrong kind,
            // which must give StatusBadContext and not be run.
            const Plan& other = fwd ? pi : pf;
            uint8_t* w = const_cast<Plan&>(own).work();
            const bool orderB = !fwd && l >= 2;
            SCOPED_TRACE(::testing::Message() << "layout " << l << " fwd " << fwd);
            EXPECT_EQ(f(a.data(), 96, b.data(), 96, nullptr, w), StatusNullPointer);
            EXPECT_EQ(f(a.data(), 96, b.data(), 96, other.spec(), w), StatusBadContext);
            EXPECT_EQ(f(nullptr, 96, b.data(), 96, own.spec(), w), StatusNullPointer);
            // A null destination combined with step 0 shows that pointers are checked before
            // steps.
            EXPECT_EQ(f(a.data(), 96, nullptr, 0, own.spec(), w), StatusNullPointer);
            EXPECT_EQ(f(a.data(), 0, b.data(), 96, own.spec(), w), StatusBadStep);
            EXPECT_EQ(f(a.data(), 96, b.data(), -1, own.spec(), w), StatusBadStep);
            EXPECT_EQ(f(a.data(), 96, b.data(), 96, own.spec(), nullptr), StatusNullPointer);
            // Two errors at once reveal the order. Order A looks at the work buffer last, so the
            // wrong spec here, or the zero step below, is reported first; order B reports the null
            // buffer in both calls.
            EXPECT_EQ(f(a.data(), 96, b.data(), 96, other.spec(), nullptr), orderB ? StatusNullPointer : StatusBadContext);
            EXPECT_EQ(f(a.data(), 0, b.data(), 96, own.spec(), nullptr), orderB ? StatusNullPointer : StatusBadStep);
            EXPECT_EQ(b, before);
        }
}
