// Deconvolution by FFT and by the Lucy-Richardson iteration: the exports
// against double-precision references written from the formulas (frame
// placement, the kernel-weighted border extension, the inverse filter or the
// iteration), blur-then-deconvolve round trips, threshold rules, channel
// independence and the argument checks in order.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

using cd = std::complex<double>;
// Ordered comparisons with NaN are false. The threshold tests rely on that: a cut written as |v| >
// thr clears every value when thr is NaN, and the Init tests expect a NaN threshold to pass the
// range check.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// A kernel with one dominant tap of 1 and small positive others summing to at
// most 0.45, so its spectrum stays away from zero and inverse filtering is
// well conditioned.
std::vector<float> dominantKernel(int k, int channels, unsigned seed)
{
    std::mt19937 g(seed);
    // The bound shrinks with the number of taps. For k = 3 each small tap is at most 0.05, so the
    // eight that remain beside the dominant one sum to at most 0.4 and no frequency of the
    // spectrum falls below 1 - 0.4 = 0.6 in magnitude.
    std::uniform_real_distribution<float> u(0.0f, 0.45f / float(k * k));
    std::vector<float> K(size_t(k) * k * channels);
    for (auto& v : K)
        v = u(g);
    for (int ch = 0; ch < channels; ++ch) {
        // Each channel draws its own position, so the dominant taps usually differ between
        // channels and a mix-up of channels shows in the result. The 1 replaces a small tap drawn
        // earlier, so this loop has to follow the random fill.
        const int at = int(g() % unsigned(k * k));
        K[size_t(at) * channels + ch] = 1.0f;
    }
    return K;
}

// Channel ch of an image as doubles, row-major W x H.
std::vector<double> plane(const GuardedImage<float>& img, int ch)
{
    std::vector<double> p(size_t(img.width()) * img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            p[size_t(y) * img.width() + x] = img.at(x, y, ch);
    return p;
}

// Kernel value K[a][b] of channel ch.
double kv(const std::vector<float>& K, int k, int C, int ch, int a, int b)
{
    // Kernels are row-major with interleaved channels, like the images. For k = 3, C = 3 the tap a
    // = 1, b = 2 of channel 1 is at (1 * 3 + 2) * 3 + 1 = 16.
    return K[(size_t(a) * k + b) * C + ch];
}

// Uniform values in [-range, range] from a generator of the test's own, so
// that these tests leave the shared random stream of the program alone.
void fillUniform(GuardedImage<float>& img, float range, unsigned seed)
{
    std::mt19937 g(seed);
    std::uniform_real_distribution<float> u(-range, range);
    img.fill([&](int, int, int) { return u(g); });
}

// Sum of the taps in rows a1..a2 and columns b1..b2 of one channel. Both ends are inclusive, and a
// range whose end lies before its start gives 0.
double ksum(const std::vector<float>& K, int k, int C, int ch, int a1, int a2, int b1, int b2)
{
    double s = 0;
    for (int a = a1; a <= a2; ++a)
        for (int b = b1; b <= b2; ++b)
            s += kv(K, k, C, ch, a, b);
    return s;
}

// One-dimensional DFT in place, sign -1 forward, +1 inverse (unscaled).
void dft1(std::vector<cd>& v, int sign)
{
    const size_t n = v.size();
    std::vector<cd> r(n);
    for (size_t j = 0; j < n; ++j) {
        cd s = 0;
        // The product i * j is reduced modulo n while still an integer, which keeps the angle
        // below one turn and the sine and cosine accurate. For n = 32 and i = j = 31 the product
        // 961 becomes 1.
        for (size_t i = 0; i < n; ++i)
            s += v[i] * std::polar(1.0, sign * 2.0 * M_PI * double((i * j) % n) / double(n));
        r[j] = s;
    }
    // The output goes through r because each result needs the whole input; writing into v inside
    // the loop would corrupt the later sums.
    v = r;
}

// Two-dimensional DFT of an S x S row-major array in place, rows first and then columns. Neither
// direction scales, so a forward and an inverse pass together multiply by S * S, which the caller
// has to divide out.
void dft2(std::vector<cd>& F, int S, int sign)
{
    std::vector<cd> v(S);
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x)
            v[x] = F[size_t(y) * S + x];
        dft1(v, sign);
        for (int x = 0; x < S; ++x)
            F[size_t(y) * S + x] = v[x];
    }
    for (int x = 0; x < S; ++x) {
        for (int y = 0; y < S; ++y)
            v[y] = F[size_t(y) * S + x];
        dft1(v, sign);
        for (int y = 0; y < S; ++y)
            F[size_t(y) * S + x] = v[y];
    }
}

// The (H + k - 1) x (W + k - 1) window with the image at (X, X) and the
// tabled border extension of channel ch, in double precision. leftRowsToX:
// the numerator rows of the left band end at min(k, H + X - r) - 1 (the
// three-channel Lucy-Richardson form).
std::vector<double> refFrame(const std::vector<double>& P, int W, int H, const std::vector<float>& K, int k, int C,
                             int ch, double thr, bool leftRowsToX = false)
{
    // X is the width of the left and top bands, h that of the right and bottom ones, and X + h = k
    // - 1. They differ only for even k: k = 4 gives h = 1, X = 2, while k = 5 gives 2 and 2.
    const int h = (k - 1) / 2, X = k - 1 - h, FW = W + k - 1;
    auto pix = [&](int r, int c) { return P[size_t(r) * W + c]; };
    auto sum = [&](int a1, int a2, int b1, int b2) { return ksum(K, k, C, ch, a1, a2, b1, b2); };
    // The two guards return different things: corner gives a factor to multiply by, divisor a
    // number to divide by. Both fall back to 1 when the kernel sum is smaller in magnitude than
    // thr, so a zero sum never divides. With a NaN threshold both comparisons fail and the plain
    // sum is used.
    auto corner = [&](double T) { return thr > std::fabs(T) ? 1.0 : 1.0 / T; };
    auto divisor = [&](double N) { return std::fabs(N) < thr ? 1.0 : N; };

    std::vector<double> F(size_t(H + k - 1) * FW, 0.0);
    auto cell = [&](int y, int x) -> double& { return F[size_t(y) * FW + x]; };
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            cell(X + r, X + c) = pix(r, c);
    // A corner cell is the nearest image corner scaled by the share of the kernel quadrant that
    // still reaches it. For k = 3 and dy = dx = 1 that is K[2][2] over the sum of K[1..2][1..2],
    // so equal taps give a quarter of pixel (0, 0).
    for (int dy = 1; dy <= X; ++dy)
        for (int dx = 1; dx <= X; ++dx)
            cell(X - dy, X - dx) = sum(h + dy, k - 1, h + dx, k - 1) * pix(0, 0) * corner(sum(h, k - 1, h, k - 1));
    // On the right side the kernel columns count down from h to 0, and the band is h wide instead
    // of X. For k = 4 the corner blocks are 2 x 2 at top left, 2 x 1 at top right, 1 x 2 at bottom
    // left and 1 x 1 at bottom right (rows x columns).
    for (int dy = 1; dy <= X; ++dy)
        for (int dx = 1; dx <= h; ++dx)
            cell(X - dy, X + W - 1 + dx) = sum(h + dy, k - 1, 0, h - dx) * pix(0, W - 1) * corner(sum(h, k - 1, 0, h));
    for (int dy = 1; dy <= h; ++dy)
        for (int dx = 1; dx <= X; ++dx)
            cell(X + H - 1 + dy, X - dx) = sum(0, h - dy, h + dx, k - 1) * pix(H - 1, 0) * corner(sum(0, h, h, k - 1));
    for (int dy = 1; dy <= h; ++dy)
        for (int dx = 1; dx <= h; ++dx)
            cell(X + H - 1 + dy, X + W - 1 + dx) = sum(0, h - dy, 0, h - dx) * pix(H - 1, W - 1) * corner(sum(0, h, 0, h));
    for (int c = 0; c < W; ++c) {
        // The range lo..hi-1 holds the kernel columns that stay over the image at column c. For k
        // = 5, W = 8 it is 2..4 at c = 0 and 0..2 at c = 7. The numerators below use the mirrored
        // range k-hi..k-1-lo, the divisors the range itself. The range is empty only for W = 1
        // with an even k, and the band is then 0 there.
        const int lo = std::max(X - c, 0), hi = std::min(k, W + h - c);
        for (int d = 1; d <= X; ++d)
            cell(X - d, X + c) = hi <= lo ? 0.0 : sum(h + d, k - 1, k - hi, k - 1 - lo) * pix(0, c) / divisor(sum(h, k - 1, lo, hi - 1));
        for (int d = 1; d <= h; ++d)
            cell(X + H - 1 + d, X + c) = hi <= lo ? 0.0 : sum(0, h - d, k - hi, k - 1 - lo) * pix(H - 1, c) / divisor(sum(0, h, lo, hi - 1));
    }
    for (int r = 0; r < H; ++r) {
        // The side bands differ from the top and bottom ones in that their numerator is not
        // mirrored: it starts at the same row lo as the divisor.
        const int lo = std::max(X - r, 0), hi = std::min(k, H + h - r);
        // The two row limits differ only for even k, and then by one row near the bottom edge. For
        // k = 4, H = 5, r = 4, hi is 2 and top is 3. The divisor keeps hi in both forms, so
        // numerator and divisor then cover different rows.
        const int top = leftRowsToX ? std::min(k, H + X - r) : hi;
        for (int d = 1; d <= X; ++d)
            cell(X + r, X - d) = hi <= lo ? 0.0 : sum(lo, top - 1, h + d, k - 1) * pix(r, 0) / divisor(sum(lo, hi - 1, h, k - 1));
        for (int d = 1; d <= h; ++d)
            cell(X + r, X + W - 1 + d) = hi <= lo ? 0.0 : sum(lo, hi - 1, 0, h - d) * pix(r, W - 1) / divisor(sum(lo, hi - 1, 0, h));
    }
    return F;
}

// ---- FFT deconvolution ------------------------------------------------------

// The whole FFT deconvolution of channel ch in double precision: the window
// at the frame's origin, the thresholded inverse filter of the cut kernel
// placed at the origin, and the cut result read from the frame's top-left.
std::vector<double> refDeconvFFT(const std::vector<double>& P, int W, int H, const std::vector<float>& K, int k,
                                 int C, int ch, int S, double thr)
{
    // The comparison is strict, so a magnitude equal to thr is cleared, and so is everything under
    // a NaN threshold. The same cut serves the kernel taps before the transform and the pixels at
    // the end.
    auto cut = [&](double v) { return std::fabs(v) > thr ? v : 0.0; };
    const auto win = refFrame(P, W, H, K, k, C, ch, thr);
    const int FW = W + k - 1, FH = H + k - 1;
    // The window needs W + k - 1 <= S and H + k - 1 <= S; a wider one would spill into the next
    // row of the frame. Cells outside the window stay 0.
    std::vector<cd> F(size_t(S) * S, 0.0);
    for (int y = 0; y < FH; ++y)
        for (int x = 0; x < FW; ++x)
            F[size_t(y) * S + x] = win[size_t(y) * FW + x];

    std::vector<cd> Kf(size_t(S) * S, 0.0);
    // Tap (0, 0) goes to frame cell (0, 0) without centring. Dividing by this spectrum therefore
    // also moves the image from (X, X) back to the origin.
    for (int a = 0; a < k; ++a)
        for (int b = 0; b < k; ++b)
            Kf[size_t(a) * S + b] = cut(kv(K, k, C, ch, a, b));
    dft2(Kf, S, -1);
    dft2(F, S, -1);
    for (size_t i = 0; i < F.size(); ++i) {
        // Real and imaginary parts are cut separately, and the division happens only if one of
        // them exceeds thr, so the divisor is never 0. Where neither does, the frequency passes
        // unchanged, as if the filter were 1 there.
        double re = Kf[i].real(), im = Kf[i].imag();
        re = thr > std::fabs(re) ? 0.0 : re;
        im = thr > std::fabs(im) ? 0.0 : im;
        if (std::fabs(re) > thr || std::fabs(im) > thr)
            F[i] /= cd(re, im);
    }
    dft2(F, S, +1);
    std::vector<double> out(size_t(W) * H);
    // Reading starts at (0, 0) and not at (X, X) because the kernel's own offset was divided out
    // with it. The factor S * S undoes the scale of the two unscaled transforms.
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            out[size_t(r) * W + c] = cut(F[size_t(r) * S + c].real() / (double(S) * S));
    return out;
}

// Owns the memory of a state together with the pointer into it. A move keeps the heap block, so p
// stays valid when the struct is returned; a copy would leave p pointing into the other object's
// buffer.
struct FftState {
    std::vector<uint8_t> mem;
    DeconvFFTState* p = nullptr;
};

// A state built in an unaligned buffer of exactly the reported size.
FftState makeFftState(int C, const std::vector<float>& K, int k, int order, float thr)
{
    FftState s;
    int32_t size = 0;
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_EQ(zyliDeconvFFTGetSize_32f(C, k, order, &size), StatusOk);
    // One extra byte lets the state start at data() + 1 and still end exactly at the end of the
    // buffer. The export thus meets an odd address, and a write beyond the size it reported leaves
    // the allocation, where a memory checker can see it.
    s.mem.assign(size_t(size) + 1, 0);
    s.p = reinterpret_cast<DeconvFFTState*>(s.mem.data() + 1);
    const StatusCode st = C == 1 ? zyliDeconvFFTInit_32f_C1R(s.p, K.data(), k, order, thr)
                                 : zyliDeconvFFTInit_32f_C3R(s.p, K.data(), k, order, thr);
    EXPECT_EQ(st, StatusOk);
    return s;
}

// Picks the export by channel count and takes the region from src, so dst has to be at least as
// large.
StatusCode runFft(int C, const GuardedImage<float>& src, GuardedImage<float>& dst, DeconvFFTState* p)
{
    return C == 1 ? zyliDeconvFFT_32f_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), src.roi(), p)
                  : zyliDeconvFFT_32f_C3R(src.ptr(), src.step(), dst.ptr(), dst.step(), src.roi(), p);
}

// Largest magnitude, used to scale tolerances; 0 for an empty vector. NaN elements are passed
// over, since std::max keeps its first argument when the comparison fails.
double maxAbs(const std::vector<double>& v)
{
    double m = 0;
    for (double x : v)
        m = std::max(m, std::fabs(x));
    return m;
}

// The frame side is 1 << order, and a case is valid only if W + k - 1 and H + k - 1 fit into it.
// For k = 7, order = 5, W = 26 the sum is exactly 32.
struct FftCase {
    int C, k, order, W, H;
};

// Odd and even kernels, k = 1, one-pixel-wide and one-pixel-high regions with
// even k (the empty bands), regions that fill the frame, three channels.
TEST(DeconvFFT, MatchesDoubleReference)
{
    const FftCase cases[] = {{1, 1, 3, 8, 8},   {1, 3, 4, 14, 14}, {1, 5, 4, 9, 12}, {1, 4, 4, 13, 10},
                             {1, 2, 3, 1, 7},   {1, 4, 4, 9, 1},   {1, 6, 4, 1, 1},  {1, 7, 5, 26, 19},
                             {3, 3, 4, 10, 12}, {3, 4, 4, 1, 7},   {3, 5, 4, 12, 1}};
    unsigned seed = 1;
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "C" << t.C << " k=" << t.k << " order=" << t.order << " " << t.W << "x"
                                        << t.H);
        const float thr = 1e-6f;
        const auto K = dominantKernel(t.k, t.C, seed++);
        FftState s = makeFftState(t.C, K, t.k, t.order, thr);
        GuardedImage<float> src(t.W, t.H, t.C, 12), dst(t.W, t.H, t.C, 4);
        fillUniform(src, 10.0f, seed);
        const auto before = dst.snapshot();
        ASSERT_EQ(runFft(t.C, src, dst, s.p), StatusOk);
        dst.expectOnlyRegion(before);
        for (int ch = 0; ch < t.C; ++ch) {
            const auto ref = refDeconvFFT(plane(src, ch), t.W, t.H, K, t.k, t.C, ch, 1 << t.order, thr);
            // The tolerance follows the largest reference value because a transform spreads the
            // rounding error of large values over the whole frame. It does not drop below 2e-5; a
            // maximum of 30 allows 6e-4.
            const double tol = 2e-5 * std::max(1.0, maxAbs(ref));
            for (int y = 0; y < t.H; ++y)
                for (int x = 0; x < t.W; ++x)
                    ASSERT_NEAR(dst.at(x, y, ch), ref[size_t(y) * t.W + x], tol) << "ch " << ch << " at " << x << "," << y;
        }
        // The state serves again with the same result.
        GuardedImage<float> again(t.W, t.H, t.C);
        // The second run is compared for exact equality. A call that changed the stored filter, or
        // read leftovers of the first run, would show up here even if the error stayed within the
        // tolerance above.
        ASSERT_EQ(runFft(t.C, src, again, s.p), StatusOk);
        for (int y = 0; y < t.H; ++y)
            for (int x = 0; x < t.W; ++x)
                for (int ch = 0; ch < t.C; ++ch)
                    ASSERT_EQ(again.at(x, y, ch), dst.at(x, y, ch));
    }
}

// y(r, c) = sum K[a][b] x(r + X - a, c + X - b) with zeros outside, the blur
// the deconvolutions undo (X = k div 2).
std::vector<double> blur(const std::vector<double>& x, int W, int H, const std::vector<float>& K, int k, int C, int ch)
{
    // Equals the X of refFrame for both parities: k = 4 and k = 5 both give 2. The round trips
    // need this match, or the restored image would come out shifted.
    const int X = k / 2;
    std::vector<double> y(size_t(W) * H, 0.0);
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            double s = 0;
            for (int a = 0; a < k; ++a)
                for (int b = 0; b < k; ++b) {
                    const int rr = r + X - a, cc = c + X - b;
                    if (rr >= 0 && rr < H && cc >= 0 && cc < W)
                        s += kv(K, k, C, ch, a, b) * x[size_t(rr) * W + cc];
                }
            y[size_t(r) * W + c] = s;
        }
    return y;
}

// An object inside a zero margin of k pixels: its blur has zero edges, so the
// border extension adds nothing and the division restores it.
TEST(DeconvFFT, BlurThenDeconvolveRecoversTheImage)
{
    for (int C : {1, 3})
        for (int k : {4, 5}) {
            SCOPED_TRACE(testing::Message() << "C" << C << " k=" << k);
            // W + k - 1 is at most 44, so order 6 with a frame of 64 is the smallest that fits.
            const int W = 40, H = 33, order = 6;
            const auto K = dominantKernel(k, C, 77u + unsigned(k));
            std::mt19937 g(5);
            std::uniform_real_distribution<double> u(0.0, 100.0);
            std::vector<std::vector<double>> x(C, std::vector<double>(size_t(W) * H, 0.0));
            GuardedImage<float> src(W, H, C), dst(W, H, C);
            for (int ch = 0; ch < C; ++ch) {
                // The margin has to outlast the spread of the blur. For k = 5 and H = 33 the
                // object fills rows 5 to 27 and its blur rows 3 to 29, so rows 0 and 32, from
                // which the border bands are built, stay 0.
                for (int r = k; r < H - k; ++r)
                    for (int c = k; c < W - k; ++c)
                        x[ch][size_t(r) * W + c] = u(g);
                const auto y = blur(x[ch], W, H, K, k, C, ch);
                // The fill visits the samples of all channels, so the lambda hands back the
                // present value for the others. Returning 0 instead would wipe the channels
                // written in earlier passes.
                src.fill([&](int xx, int yy, int cc) { return cc == ch ? float(y[size_t(yy) * W + xx]) : src.at(xx, yy, cc); });
            }
            FftState s = makeFftState(C, K, k, order, 1e-6f);
            ASSERT_EQ(runFft(C, src, dst, s.p), StatusOk);
            // The error bound is absolute: 2e-3 on values up to 100, about 2e-5 of the range.
            for (int ch = 0; ch < C; ++ch)
                for (int r = 0; r < H; ++r)
                    for (int c = 0; c < W; ++c)
                        ASSERT_NEAR(dst.at(c, r, ch), x[ch][size_t(r) * W + c], 2e-3) << ch << " " << c << "," << r;
        }
}

// Each channel of the result depends only on the same channel of the source
// and of the kernel.
TEST(DeconvFFT, ChannelsIndependent)
{
    const int k = 3, order = 4, W = 11, H = 9;
    const auto K3 = dominantKernel(k, 3, 9);
    FftState s3 = makeFftState(3, K3, k, order, 1e-6f);
    GuardedImage<float> src(W, H, 3), dst(W, H, 3);
    fillUniform(src, 50.0f, 2);
    ASSERT_EQ(runFft(3, src, dst, s3.p), StatusOk);
    for (int ch = 0; ch < 3; ++ch) {
        // Takes channel ch out of the interleaved kernel. Tap 4 of channel 2, for example, is
        // K3[14].
        std::vector<float> K1(size_t(k) * k);
        for (size_t i = 0; i < K1.size(); ++i)
            K1[i] = K3[i * 3 + ch];
        FftState s1 = makeFftState(1, K1, k, order, 1e-6f);
        GuardedImage<float> one(W, H, 1), out(W, H, 1);
        one.fill([&](int x, int y, int) { return src.at(x, y, ch); });
        ASSERT_EQ(runFft(1, one, out, s1.p), StatusOk);
        // The results are compared within 5e-3 and not for equality, since the one-channel and
        // three-channel exports may round in a different order.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_NEAR(dst.at(x, y, ch), out.at(x, y), 1e-4 * 50) << ch;
    }
}

// Kernels that the threshold empties or that divide exactly.
TEST(DeconvFFT, ThresholdRules)
{
    const int W = 6, H = 5;
    GuardedImage<float> src(W, H, 1);
    // Every third diagonal is negative, so the cut is tested on magnitudes and not on signed
    // values. The smallest magnitude produced here is 0.5, well above the 0.1 threshold even after
    // division by 2.
    src.fill([](int x, int y, int) { return float((x + 1) * (y + 2)) * ((x + y) % 3 == 0 ? -0.25f : 1.0f); });
    src.at(2, 2) = 0.05f;  // below the threshold of 0.1 after division by 1
    struct Case {
        const char* what;
        std::vector<float> K;
        int k;
        float thr;
    };
    const Case cases[] = {
        {"k = 1, v = 2", {2.0f}, 1, 0.1f},
        {"k = 1, v at the threshold: filter 1", {0.1f}, 1, 0.1f},
        {"zero kernel: the source shifted by k div 2", std::vector<float>(16, 0.0f), 4, 0.1f},
        {"NaN threshold: every pixel 0", {2.0f}, 1, kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FftState s = makeFftState(1, c.K, c.k, 4, c.thr);
        GuardedImage<float> dst(W, H, 1);
        ASSERT_EQ(runFft(1, src, dst, s.p), StatusOk);
        // With the zero kernel the spectrum is 0, so each frequency passes unchanged, and the
        // border bands are 0 as well. The image stays at (X, X) in the frame while the result is
        // read from the origin, so source pixel (0, 0) appears at (2, 2) for k = 4.
        const int X = c.k / 2;
        // The test is strict, so a tap equal to the threshold counts as removed and the divisor is
        // 1. A NaN threshold also lands on 1, but its pixels are cleared below anyway.
        const double div = c.k == 1 && c.K[0] > c.thr ? c.K[0] : 1.0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                double want = 0;
                if (!std::isnan(c.thr) && y >= X && x >= X)
                    want = src.at(x - X, y - X) / div;
                // The negated form matters: !(a > NaN) is true and clears the pixel, whereas a <=
                // NaN would be false and keep it.
                if (!(std::fabs(want) > c.thr))
                    want = 0;
                EXPECT_NEAR(dst.at(x, y), want, 1e-5) << x << "," << y;
            }
    }
}

// Several rows break more than one rule, and the status returned shows which check comes first:
// null pointer, then kernel size, then channel count, then the transform order and the total size.
// A frame smaller than the kernel (k = 5, order 2, side 4) is a bad size, while k = 4 just fits.
TEST(DeconvFFT, GetSizeChecksInOrder)
{
    struct Case {
        int ch, k, order;
        bool nullSize;
        StatusCode want;
    };
    const Case cases[] = {
        {1, 0, 4, true, StatusNullPointer},   {2, 0, 4, false, StatusBadSize},
        {2, 3, 4, false, StatusBadChannelCount}, {1, 5, 2, false, StatusBadSize},
        {1, 1, -1, false, StatusBadSize},     {1, 1, 29, false, StatusBadFftOrder},
        {3, 1, 31, false, StatusBadFftOrder}, {1, 5, 40, false, StatusBadFftOrder},
        // Sizes beyond the int32 result are refused, not wrapped.
        {1, 1, 14, false, StatusBadSize},     {3, 1, 13, false, StatusBadSize},
        {1, 1, 13, false, StatusOk},          {1, 4, 2, false, StatusOk},
        {3, 1, 0, false, StatusOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ch << " " << c.k << " " << c.order);
        // The odd start value reveals a write: a refused call has to leave the output as it was.
        int32_t size = -1234;
        EXPECT_EQ(zyliDeconvFFTGetSize_32f(c.ch, c.k, c.order, c.nullSize ? nullptr : &size), c.want);
        if (c.want != StatusOk)
            EXPECT_EQ(size, -1234);
        else
            EXPECT_GT(size, 128);
    }
    // The reported size grows with the channels as the layout says.
    int32_t s1 = 0, s3 = 0;
    ASSERT_EQ(zyliDeconvFFTGetSize_32f(1, 3, 5, &s1), StatusOk);
    ASSERT_EQ(zyliDeconvFFTGetSize_32f(3, 3, 5, &s3), StatusOk);
    // For S = 32 the planes add 49152 bytes. The kernels take 36 and 108 bytes, padded to 48 and
    // 112, which adds 64. The same formula shows why three channels are refused at order 13: the
    // additional planes alone would need 48 * 8192 * 8192 bytes, more than an int32 holds.
    EXPECT_EQ(s3 - s1, 6 * 8 * 32 * 32 + 64);  // six more planes; 112 vs 48 bytes of kernel
}

// The threshold is judged after the null and kernel size checks but before the transform order:
// order -1 gives a bad argument with thr = 0 and a bad size once the threshold is valid.
TEST(DeconvFFT, InitChecksInOrder)
{
    std::vector<uint8_t> mem(1 << 16);
    auto* p = reinterpret_cast<DeconvFFTState*>(mem.data());
    const float K[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    // Smallest threshold that is accepted. The table tries the value itself and the next float
    // below it, so a change from < to <= in the check would be caught.
    const float min = 1.1920928955078125e-7f;
    struct Case {
        bool nullState, nullKernel;
        int k, order;
        float thr;
        StatusCode want;
    };
    const Case cases[] = {
        {true, false, 0, 4, 0.0f, StatusNullPointer},  {false, true, 0, 4, 0.0f, StatusNullPointer},
        {false, false, 0, 4, 0.0f, StatusBadSize},     {false, false, 3, -1, 0.0f, StatusBadArgument},
        {false, false, 3, -1, min, StatusBadSize},     {false, false, 3, 1, min, StatusBadSize},
        {false, false, 3, 29, min, StatusBadFftOrder}, {false, false, 3, 14, min, StatusBadSize},
        {false, false, 3, 2, std::nextafter(min, 0.0f), StatusBadArgument},
        {false, false, 3, 2, min, StatusOk},           {false, false, 3, 2, kNaN, StatusOk},
    };
    for (const auto& c : cases)
        for (int C : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "C" << C << " k=" << c.k << " order=" << c.order << " thr=" << c.thr);
            // An all-zero kernel is valid input, so the three-channel rows can share these 27
            // zeros and still expect StatusOk.
            std::vector<float> K3(27, 0.0f);
            const float* kern = c.nullKernel ? nullptr : (C == 1 ? K : K3.data());
            DeconvFFTState* st = c.nullState ? nullptr : p;
            EXPECT_EQ(C == 1 ? zyliDeconvFFTInit_32f_C1R(st, kern, c.k, c.order, c.thr)
                             : zyliDeconvFFTInit_32f_C3R(st, kern, c.k, c.order, c.thr),
                      c.want);
        }
}

// The rows pin the order of the checks: pointers, region size, step too short, step not a multiple
// of the sample size. Rows that fail early carry zero steps, which would be errors themselves if
// they were looked at sooner.
TEST(DeconvFFT, ComputeChecksInOrderWriteNothing)
{
    const int k = 4, order = 4;  // S = 16: regions up to 13 x 13
    for (int C : {1, 3}) {
        SCOPED_TRACE(C);
        FftState s = makeFftState(C, dominantKernel(k, C, 3), k, order, 1e-6f);
        GuardedImage<float> src(14, 14, C), dst(14, 14, C);
        fillUniform(src, 1.0f, 3);
        // Bytes per pixel. For one channel and a width of 5 a row takes 20 bytes, so a step of 16
        // is too short, while 22 is long enough but not a multiple of 4.
        const int32_t px = 4 * C;
        struct Case {
            bool nullSrc, nullDst, nullState;
            int W, H;
            int32_t srcStep, dstStep;
            StatusCode want;
        };
        // Clearing the two low bits makes the step a multiple of the float size, so the rows that
        // use it can fail only for the reason they test.
        const int32_t ok = src.step() & ~3;
        const Case cases[] = {
            {true, false, false, 0, 5, 0, 0, StatusNullPointer},
            {false, true, false, 0, 5, 0, 0, StatusNullPointer},
            {false, false, true, 0, 5, 0, 0, StatusNullPointer},
            {false, false, false, 0, 5, 0, 0, StatusBadSize},
            {false, false, false, 5, 0, 0, 0, StatusBadSize},
            {false, false, false, 14, 5, 0, 0, StatusBadSize},
            {false, false, false, 5, 14, 0, 0, StatusBadSize},
            {false, false, false, 5, 5, 5 * px - 4, 5 * px + 2, StatusBadStep},
            {false, false, false, 5, 5, ok, 5 * px - 4, StatusBadStep},
            {false, false, false, 5, 5, 5 * px + 2, ok, StatusStepNotMultiple},
            {false, false, false, 5, 5, ok, 5 * px + 2, StatusStepNotMultiple},
            {false, false, false, 13, 13, ok, ok, StatusOk},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " steps " << c.srcStep << "," << c.dstStep);
            const auto before = dst.snapshot();
            const StatusCode st = (C == 1 ? zyliDeconvFFT_32f_C1R : zyliDeconvFFT_32f_C3R)(
                c.nullSrc ? nullptr : src.ptr(), c.srcStep, c.nullDst ? nullptr : dst.ptr(), c.dstStep,
                RoiSize{c.W, c.H}, c.nullState ? nullptr : s.p);
            EXPECT_EQ(st, c.want);
            if (c.want != StatusOk)
                dst.expectOnlyRegion(before, ~0u);
        }
    }
}


// ---- Lucy-Richardson deconvolution --------------------------------------------

// The iteration of channel ch in double precision on the enlarged frame
// (zeros outside it): B = K conv E anchored at a, R = O / B where |B| > thr,
// G = K^T conv R anchored at t, E = G * E where both exceed the floor; the
// image part of E with magnitudes not above thr cleared.
std::vector<double> refDeconvLR(const std::vector<double>& P, int W, int H, const std::vector<float>& K, int k,
                                int C, int ch, int iters, double thr)
{
    // t equals the X of refFrame, so the image starts at (t, t) in the enlarged frame. For k = 4,
    // a = 1 and t = 2; for odd k the two are equal.
    const int a = (k - 1) / 2, t = k - 1 - a, FW = W + k - 1, FH = H + k - 1;
    // Given by its bits so that the reference compares with exactly the same float value, free of
    // decimal rounding. It is independent of thr and applies only to the multiplicative update.
    const double floor = double(std::bit_cast<float>(0x26A96816u));
    const auto O = refFrame(P, W, H, K, k, C, ch, thr, C == 3);
    // The first estimate is the extended source itself. O stays unchanged, because each pass
    // divides it by a new blur.
    auto E = O;
    std::vector<double> B(O.size()), G(O.size());
    auto at = [&](const std::vector<double>& F, int u, int v) {
        return u < 0 || u >= FH || v < 0 || v >= FW ? 0.0 : F[size_t(u) * FW + v];
    };
    for (int it = 0; it < iters; ++it) {
        for (int u = 0; u < FH; ++u)
            for (int v = 0; v < FW; ++v) {
                double s = 0;
                for (int p = 0; p < k; ++p)
                    for (int q = 0; q < k; ++q)
                        s += kv(K, k, C, ch, p, q) * at(E, u + a - p, v + a - q);
                // B holds the ratio and not the blur by the time the second loop reads it. Where
                // the blur does not exceed thr the ratio is 0, which avoids a huge quotient and
                // adds nothing to G.
                B[size_t(u) * FW + v] = std::fabs(s) > thr ? O[size_t(u) * FW + v] / s : 0.0;
            }
        for (int u = 0; u < FH; ++u)
            for (int v = 0; v < FW; ++v) {
                double s = 0;
                // The tap indices are swapped, so the kernel is read transposed, and the anchor
                // changes from a to t, which matters only for even k.
                for (int p = 0; p < k; ++p)
                    for (int q = 0; q < k; ++q)
                        s += kv(K, k, C, ch, q, p) * at(B, u + t - p, v + t - q);
                G[size_t(u) * FW + v] = s;
            }
        // This runs after G is complete because both convolutions need the old estimate. A cell
        // that is set to 0 stays 0 in later passes, since it can no longer exceed the floor.
        for (size_t i = 0; i < E.size(); ++i)
            E[i] = std::fabs(E[i]) > floor && std::fabs(G[i]) > floor ? G[i] * E[i] : 0.0;
    }
    std::vector<double> out(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Unlike the FFT reference, the result is read at (t, t): the convolutions are
            // anchored, so the estimate stays where the source was placed. A NaN fails the
            // comparison and becomes 0.
            const double v = E[size_t(y + t) * FW + x + t];
            out[size_t(y) * W + x] = std::fabs(v) > thr ? v : 0.0;
        }
    return out;
}

struct LrState {
    std::vector<uint8_t> mem;
    DeconvLRState* p = nullptr;
};

// A state in an unaligned buffer of exactly the reported size.
LrState makeLrState(int C, const std::vector<float>& K, int k, RoiSize maxRoi, float thr)
{
    LrState s;
    int32_t size = 0;
    EXPECT_EQ(zyliDeconvLRGetSize_32f(C, k, maxRoi, &size), StatusOk);
    // Three spare bytes put the state at an address that is not a multiple of 4 while its end
    // still meets the end of the buffer.
    s.mem.assign(size_t(size) + 3, 0);
    s.p = reinterpret_cast<DeconvLRState*>(s.mem.data() + 3);
    EXPECT_EQ((C == 1 ? zyliDeconvLRInit_32f_C1R : zyliDeconvLRInit_32f_C3R)(s.p, K.data(), k, maxRoi, thr), StatusOk);
    return s;
}

StatusCode runLr(int C, const GuardedImage<float>& src, GuardedImage<float>& dst, int iters, DeconvLRState* p)
{
    return (C == 1 ? zyliDeconvLR_32f_C1R : zyliDeconvLR_32f_C3R)(src.ptr(), src.step(), dst.ptr(), dst.step(),
                                                                  src.roi(), iters, p);
}

// Positive kernels of sum about 1 (one channel each), every tap different.
std::vector<float> blurKernel(int k, int C, unsigned seed)
{
    // The taps lie between 0.5 and 1.5 divided by k * k, for k = 5 between 0.02 and 0.06. A sum
    // near 1 matters because the iteration never divides by the kernel sum; another sum would
    // change the brightness of the result.
    std::mt19937 g(seed);
    std::uniform_real_distribution<float> u(0.5f, 1.5f);
    std::vector<float> K(size_t(k) * k * C);
    for (auto& v : K)
        v = u(g) / float(k * k);
    return K;
}

// maxW and maxH bound the enlarged frame and not the region, so a case needs W + k - 1 <= maxW and
// H + k - 1 <= maxH. With k = 4 and a maximum of 16 x 13 the largest region is 13 x 10.
struct LrCase {
    int C, k, maxW, maxH, W, H, iters;
};

// Odd and even kernels, k = 1 and 2, one-pixel regions with even k, regions
// below the maximum (the grid keeps the maximum's row length), three
// channels with their own kernels; each call starts afresh on a state a
// larger region has used.
TEST(DeconvLR, MatchesDoubleReference)
{
    const LrCase cases[] = {{1, 1, 6, 5, 6, 5, 3},   {1, 2, 9, 8, 8, 7, 4},    {1, 3, 14, 12, 12, 10, 5},
                            {1, 4, 16, 13, 9, 7, 5}, {1, 5, 20, 18, 16, 14, 3}, {1, 4, 8, 8, 1, 5, 4},
                            {1, 4, 9, 8, 6, 1, 4},   {3, 3, 12, 11, 10, 9, 4},  {3, 4, 13, 12, 10, 9, 4},
                            {3, 2, 6, 6, 1, 5, 3}};
    unsigned seed = 100;
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "C" << t.C << " k=" << t.k << " max " << t.maxW << "x" << t.maxH << " roi "
                                        << t.W << "x" << t.H << " iters " << t.iters);
        const float thr = 1e-4f;
        const auto K = blurKernel(t.k, t.C, seed++);
        LrState s = makeLrState(t.C, K, t.k, {t.maxW, t.maxH}, thr);
        {
            // The largest region the state admits runs first and fills its working memory with
            // non-zero values. If the next call failed to reset a part it reads, the comparison
            // below would fail.
            GuardedImage<float> big(t.maxW - t.k + 1, t.maxH - t.k + 1, t.C), out(big.width(), big.height(), t.C);
            big.fill([](int x, int y, int c) { return float(1 + ((x * 7 + y * 3 + c) % 5)); });
            ASSERT_EQ(runLr(t.C, big, out, 2, s.p), StatusOk);
        }
        GuardedImage<float> src(t.W, t.H, t.C, 8), dst(t.W, t.H, t.C, 4);
        std::mt19937 g(seed);
        // A value close to a cut can fall on different sides in float and in double. Samples from
        // 1 to 10 stay far above the threshold of 1e-4.
        std::uniform_real_distribution<float> u(1.0f, 10.0f);
        src.fill([&](int, int, int) { return u(g); });
        const auto before = dst.snapshot();
        ASSERT_EQ(runLr(t.C, src, dst, t.iters, s.p), StatusOk);
        dst.expectOnlyRegion(before);
        for (int ch = 0; ch < t.C; ++ch) {
            const auto ref = refDeconvLR(plane(src, ch), t.W, t.H, K, t.k, t.C, ch, t.iters, thr);
            // Rounding errors of one pass feed the next, so the tolerance grows with the
            // iterations: a maximum of 20 and 5 passes allow 2e-3.
            const double tol = 2e-5 * std::max(1.0, maxAbs(ref)) * t.iters;
            for (int y = 0; y < t.H; ++y)
                for (int x = 0; x < t.W; ++x)
                    ASSERT_NEAR(dst.at(x, y, ch), ref[size_t(y) * t.W + x], tol) << "ch " << ch << " at " << x << "," << y;
        }
    }
}

// k = 1 with K = [1]: the source with magnitudes not above the threshold and
// NaNs cleared, whatever the number of iterations; a NaN threshold clears all.
TEST(DeconvLR, IdentityKernelAndThreshold)
{
    const int W = 19, H = 4;  // rows of whole vectors and a tail
    GuardedImage<float> src(W, H, 1);
    // The diagonals give multiples of 0.25 from -0.75 to 0.75, so with a threshold of 0.3 the
    // values 0 and +-0.25 are cleared while +-0.5 and +-0.75 are kept.
    src.fill([](int x, int y, int) { return (x + y) % 3 == 0 ? 0.25f * float(x % 7 - 3) : float(x * y) - 5.5f; });
    src.at(1, 1) = kNaN;
    src.at(17, 2) = kNaN;
    for (float thr : {0.3f, kNaN})
        for (int iters : {1, 4}) {
            SCOPED_TRACE(testing::Message() << thr << " " << iters);
            LrState s = makeLrState(1, {1.0f}, 1, {W, H}, thr);
            GuardedImage<float> dst(W, H, 1);
            ASSERT_EQ(runLr(1, src, dst, iters, s.p), StatusOk);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const float v = src.at(x, y);
                    // Equality can be exact here. For a kept pixel the blur equals the estimate,
                    // the ratio is 1 and the product leaves the value unchanged in each pass. A
                    // pixel that does not exceed thr gets ratio 0 and stays 0.
                    EXPECT_EQ(dst.at(x, y), std::fabs(v) > thr ? v : 0.0f) << x << "," << y;
                }
        }
}

// A sparse object on a zero background blurred by the model the iteration
// assumes: the restored image is much closer to the object than the blur.
TEST(DeconvLR, BlurThenDeconvolveSharpens)
{
    for (int C : {1, 3})
        for (int k : {3, 5}) {
            SCOPED_TRACE(testing::Message() << "C" << C << " k=" << k);
            const int W = 32, H = 28;
            const auto K = blurKernel(k, C, 7u + unsigned(k));
            GuardedImage<float> src(W, H, C), dst(W, H, C);
            std::vector<std::vector<double>> x(C, std::vector<double>(size_t(W) * H, 0.0));
            for (int ch = 0; ch < C; ++ch) {
                // Single points 5 rows and 6 columns apart, moved by one column per channel so
                // that swapped channels would not match. For k = 3 the rows are 5, 10, 15 and 20
                // with values 150, 200, 250 and 300.
                for (int r = k + 2; r < H - k - 2; r += 5)
                    for (int c = k + 2 + ch; c < W - k - 2; c += 6)
                        x[ch][size_t(r) * W + c] = 100.0 + 10 * r;
                const auto y = blur(x[ch], W, H, K, k, C, ch);
                for (int r = 0; r < H; ++r)
                    for (int c = 0; c < W; ++c)
                        src.at(c, r, ch) = float(y[size_t(r) * W + c]);
            }
            // The maximum has to include the border, so this is the smallest one that admits a W x
            // H region: 36 x 32 for k = 5.
            LrState s = makeLrState(C, K, k, {W + k - 1, H + k - 1}, 1e-4f);
            ASSERT_EQ(runLr(C, src, dst, 200, s.p), StatusOk);
            for (int ch = 0; ch < C; ++ch) {
                double eBlur = 0, eOut = 0;
                for (int r = 0; r < H; ++r)
                    for (int c = 0; c < W; ++c) {
                        const double want = x[ch][size_t(r) * W + c];
                        eBlur += std::pow(src.at(c, r, ch) - want, 2);
                        eOut += std::pow(dst.at(c, r, ch) - want, 2);
                    }
                // The roots of the summed squares are compared, so a factor of 0.25 means the
                // squared error has to fall below one sixteenth of that of the blur.
                EXPECT_LT(std::sqrt(eOut), 0.25 * std::sqrt(eBlur)) << "ch " << ch;
            }
        }
}

// The two functions share the null and size checks and then part: GetSize goes on to the channel
// count, while Init, which has the channels in its name, goes on to the threshold. A kernel may be
// as large as the maximum region (8 in 8 x 8) but not larger than either side.
TEST(DeconvLR, GetSizeAndInitChecksInOrder)
{
    const float min = 1.1920928955078125e-7f;
    struct Case {
        int ch, k;
        RoiSize maxRoi;
        bool nullOut;
        float thr;
        StatusCode wantSize, wantInit;
    };
    const Case cases[] = {
        {2, 0, {0, 0}, true, 0.0f, StatusNullPointer, StatusNullPointer},
        {2, 0, {8, 8}, false, 0.0f, StatusBadSize, StatusBadSize},
        {2, 3, {0, 8}, false, 0.0f, StatusBadSize, StatusBadSize},
        {2, 3, {8, 0}, false, 0.0f, StatusBadSize, StatusBadSize},
        {2, 9, {8, 9}, false, 0.0f, StatusBadSize, StatusBadSize},
        {2, 9, {9, 8}, false, 0.0f, StatusBadSize, StatusBadSize},
        {2, 3, {8, 8}, false, 0.0f, StatusBadChannelCount, StatusBadArgument},
        {2, 3, {8, 8}, false, std::nextafter(min, 0.0f), StatusBadChannelCount, StatusBadArgument},
        {1, 3, {8, 8}, false, min, StatusOk, StatusOk},
        {3, 8, {8, 8}, false, kNaN, StatusOk, StatusOk},
        // Sizes beyond the int32 result are refused, not wrapped.
        {1, 3, {30000, 30000}, false, min, StatusBadSize, StatusBadSize},
        {3, 3, {20000, 10000}, false, min, StatusBadSize, StatusBadSize},
    };
    std::vector<uint8_t> mem(1 << 18);
    // Enough taps for the largest accepted kernel, k = 8 with three channels.
    std::vector<float> K(64 * 3, 0.1f);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ch << " k=" << c.k << " " << c.maxRoi.width << "x" << c.maxRoi.height);
        int32_t size = -77;
        EXPECT_EQ(zyliDeconvLRGetSize_32f(c.ch, c.k, c.maxRoi, c.nullOut ? nullptr : &size), c.wantSize);
        if (c.wantSize != StatusOk)
            EXPECT_EQ(size, -77);
        else
            EXPECT_LE(size, int32_t(mem.size()));
        // Both Init variants run on each row whatever its ch says, so wantInit has to hold for one
        // and for three channels. The 20000 x 10000 maximum, for example, must be refused with a
        // single channel too.
        for (int C : {1, 3}) {
            auto* st = c.nullOut ? nullptr : reinterpret_cast<DeconvLRState*>(mem.data() + 5);
            EXPECT_EQ((C == 1 ? zyliDeconvLRInit_32f_C1R : zyliDeconvLRInit_32f_C3R)(st, K.data(), c.k, c.maxRoi, c.thr),
                      c.wantInit);
            // A null kernel is reported ahead of the other errors, so the same status is expected
            // on each row, including those with a bad size or threshold.
            EXPECT_EQ((C == 1 ? zyliDeconvLRInit_32f_C1R : zyliDeconvLRInit_32f_C3R)(st, nullptr, c.k, c.maxRoi, c.thr),
                      StatusNullPointer);
        }
    }
}

// The iteration count is checked last. All rows but the final one pass 0 iterations, yet that
// error appears only once pointers, region and steps are valid.
TEST(DeconvLR, ComputeChecksInOrderWriteNothing)
{
    const int k = 4;
    // The limits come from 12 - 4 + 1 = 9 and 10 - 4 + 1 = 7. The widths and heights 10 and 8 in
    // the table are the first ones beyond them.
    const RoiSize maxRoi = {12, 10};  // regions up to 9 x 7
    for (int C : {1, 3}) {
        SCOPED_TRACE(C);
        LrState s = makeLrState(C, blurKernel(k, C, 1), k, maxRoi, 1e-4f);
        GuardedImage<float> src(10, 8, C), dst(10, 8, C);
        src.fill([](int x, int y, int c) { return float(1 + x + y + c); });
        const int32_t px = 4 * C, ok = src.step();
        struct Case {
            bool nullSrc, nullDst, nullState;
            int W, H;
            int32_t srcStep, dstStep, iters;
            StatusCode want;
        };
        const Case cases[] = {
            {true, false, false, 0, 5, 0, 0, 0, StatusNullPointer},
            {false, true, false, 0, 5, 0, 0, 0, StatusNullPointer},
            {false, false, true, 0, 5, 0, 0, 0, StatusNullPointer},
            {false, false, false, 0, 5, 0, 0, 0, StatusBadSize},
            {false, false, false, 5, 0, 0, 0, 0, StatusBadSize},
            {false, false, false, 10, 5, 0, 0, 0, StatusBadSize},
            {false, false, false, 5, 8, 0, 0, 0, StatusBadSize},
            {false, false, false, 5, 5, 5 * px - 4, 5 * px + 2, 0, StatusBadStep},
            {false, false, false, 5, 5, ok, 5 * px - 4, 0, StatusBadStep},
            {false, false, false, 5, 5, 5 * px + 2, ok, 0, StatusStepNotMultiple},
            {false, false, false, 5, 5, ok, 5 * px + 2, 0, StatusStepNotMultiple},
            {false, false, false, 9, 7, ok, ok, 0, StatusBadArgument},
            {false, false, false, 9, 7, ok, ok, 1, StatusOk},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " steps " << c.srcStep << "," << c.dstStep);
            // Taken anew for each row, so every refused call is compared with the destination as
            // it stood just before it.
            const auto before = dst.snapshot();
            const StatusCode st = (C == 1 ? zyliDeconvLR_32f_C1R : zyliDeconvLR_32f_C3R)(
                c.nullSrc ? nullptr : src.ptr(), c.srcStep, c.nullDst ? nullptr : dst.ptr(), c.dstStep,
                RoiSize{c.W, c.H}, c.iters, c.nullState ? nullptr : s.p);
            EXPECT_EQ(st, c.want);
            if (c.want != StatusOk)
                dst.expectOnlyRegion(before, ~0u);
        }
    }
}

}  // namespace
