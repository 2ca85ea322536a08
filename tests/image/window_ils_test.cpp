// Iterative least-squares smoothing against a plain double-precision
// reference of its formulas (a direct two-dimensional DFT, the circular
// differences and penalties, the update Y = (Y + a X) w, the inverse), both
// penalties, one and three channels; fixed behaviours (a constant image
// stays, no iteration returns the source, equal channels stay equal); the
// size query and the checks.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zyltest;
using cd = std::complex<double>;

// One set of filter settings, handed unchanged to the library and to the reference. Code 100 uses
// eps and p in its penalty, while code 101 uses sigma; the fields a code doesn't use are set to 0
// in the tables below. The reference treats a code other than 100 as 101.
struct Params {
    int code;
    double lambda, eps, p, sigma;
};

// The filter on one channel in double precision.
std::vector<double> reference(const std::vector<double>& src, int W, int H, int n, const Params& q)
{
    const double pi2 = 6.283185307179586476925;
    // Direct transform: each output sums over the whole input, so one call costs (W * H) squared
    // terms, 1225 for 7 x 5, which is why the test regions are tiny. The forward direction is
    // unscaled and the inverse divides by W * H, so the pair gives the input back.
    const auto dft = [&](const std::vector<cd>& a, bool inverse) {
        std::vector<cd> r(a.size());
        const double sg = inverse ? 1.0 : -1.0;
        for (int ky = 0; ky < H; ++ky)
            for (int kx = 0; kx < W; ++kx) {
                cd s = 0;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x)
                        s += a[size_t(y * W + x)] * std::polar(1.0, sg * pi2 * (double(kx) * x / W + double(ky) * y / H));
                r[size_t(ky * W + kx)] = inverse ? s / double(W * H) : s;
            }
        return r;
    };
    // c is psi at a zero difference: psi(0) = p * eps^(p/2 - 1) for code 100 and 2 * exp(0) = 2
    // for code 101. The factor c - psi(g) below therefore vanishes on flat areas. With p 0.8 and
    // eps 1e-4, c is about 201.
    const double c = q.code == 100 ? q.p * std::pow(q.eps, q.p / 2 - 1) : 2.0;
    const auto psi = [&](double g) {
        return q.code == 100 ? q.p * std::pow(g * g + q.eps, q.p / 2 - 1) : 2.0 * std::exp(std::max(-g * g / (2 * q.sigma * q.sigma), -87.0));
    };
    // Both factors carry half of lambda, and kappa also carries c. Code 101 with lambda 2 gives a
    // = 1 and kappa = 2.
    const double kappa = 0.5 * q.lambda * c, a = 0.5 * q.lambda;
    // Pixels are scaled to 0..1 here and back to 0..255 at the end, so eps and sigma are measured
    // on the unit scale: a sigma of 0.1 means 25.5 grey levels.
    std::vector<cd> u(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        u[i] = src[i] / 255.0;
    // Y remains the spectrum of u, because each pass ends by setting u to the inverse of Y. No
    // forward transform of u is needed inside the loop, and with n = 0 the source comes back.
    std::vector<cd> Y = dft(u, false);
    for (int it = 0; it < n; ++it) {
        std::vector<cd> pen(u.size());
        // The image wraps around at its edges. Adding W or H once is enough because the callers go
        // no lower than -1. The real part drops the tiny imaginary residue left by the inverse
        // transform.
        const auto at = [&](int x, int y) { return u[size_t(((y + H) % H) * W + (x + W) % W)].real(); };
        const auto mh = [&](int x, int y) { const double g = at(x, y) - at(x - 1, y); return g * (c - psi(g)); };
        const auto mv = [&](int x, int y) { const double g = at(x, y) - at(x, y - 1); return g * (c - psi(g)); };
        // Each pixel takes its own weighted backward difference minus that of the next pixel.
        // Around the circle these terms cancel, so the penalty sums to zero and the mean of the
        // image is untouched.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                pen[size_t(y * W + x)] = (mh(x, y) - mh((x + 1) % W, y)) + (mv(x, y) - mv(x, (y + 1) % H));
        const std::vector<cd> X = dft(pen, false);
        for (int ky = 0; ky < H; ++ky)
            for (int kx = 0; kx < W; ++kx) {
                // D is the response of the circular second difference at this frequency. It is 0
                // at kx = ky = 0 and reaches 8 when both indices sit at half of an even size, so
                // with a non-negative kappa the divisor below is at least 1.
                const double D = (2 - 2 * std::cos(pi2 * kx / W)) + (2 - 2 * std::cos(pi2 * ky / H));
                const size_t i = size_t(ky * W + kx);
                Y[i] = (Y[i] + a * X[i]) / (1.0 + kappa * D);
            }
        u = dft(Y, true);
    }
    std::vector<double> out(u.size());
    for (size_t i = 0; i < u.size(); ++i)
        out[i] = u[i].real() * 255.0;
    return out;
}

// Owns the three buffers of one filter setup and runs the order the library needs: query the
// sizes, initialise the spec, then filter with ptr() and work. The spec belongs to the region size
// and channel count given here.
struct Ils {
    std::vector<uint8_t> spec, init, work;
    Ils(const Params& q, RoiSize roi, int channels)
    {
        int32_t s = 0, i = 0, w = 0;
        // EXPECT is used because the fatal ASSERT macros return from the function and can't be
        // used in a constructor. If the query fails, the sizes may still be 0 and the later calls
        // report failures too.
        EXPECT_EQ(zyliFilterILSGetBufferSize(q.code, roi, DataType8u, channels, &s, &i, &w), StatusOk);
        spec.resize(size_t(s));
        init.resize(size_t(i));
        // The 64 bytes after the reported size are a guard zone. Filling the whole buffer with a
        // nonzero pattern also means that the filter can't rely on zeroed work memory.
        work.assign(size_t(w) + 64, 0x3C);
        EXPECT_EQ(zyliFilterILSInit(q.code, roi, DataType8u, channels, q.lambda, q.eps, q.p, q.sigma,
                                    reinterpret_cast<IlsSpec*>(spec.data()), init.data()), StatusOk);
        work.resize(size_t(w) + 64);
        size = size_t(w);
    }
    const IlsSpec* ptr() const { return reinterpret_cast<const IlsSpec*>(spec.data()); }
    size_t size;
    // Sees overruns that reach into the 64 guard bytes and change their value. The ASSERT leaves
    // this helper alone, so the calling test continues after a failure.
    void expectGuard() const
    {
        for (size_t k = size; k < work.size(); ++k)
            ASSERT_EQ(work[k], 0x3C) << "work buffer written past its size";
    }
};

TEST(FilterIls, MatchesTheDoublePrecisionReference)
{
    std::mt19937 g(41);
    const Params params[] = {{100, 1.0, 1e-4, 0.8, 0}, {100, 0.4, 0.01, 1.2, 0}, {101, 2.0, 0, 0, 0.1}};
    // The regions mix even, odd and unequal sides. At 1 x 6 the horizontal neighbour is the pixel
    // itself, so the horizontal penalty is zero and the vertical one acts alone.
    for (const Params& q : params)
        for (const RoiSize roi : {RoiSize{8, 8}, RoiSize{7, 5}, RoiSize{6, 9}, RoiSize{1, 6}})
            for (const int channels : {1, 3})
                for (const int n : {0, 1, 4}) {
                    GuardedImage<uint8_t> src(roi.width, roi.height, channels);
                    src.fillRandom();
                    GuardedImage<uint8_t> dst(roi.width, roi.height, channels);
                    const auto before = dst.snapshot();
                    Ils ils(q, roi, channels);
                    const auto fn = channels == 1 ? zyliFilterILS_8u_C1R : zyliFilterILS_8u_C3R;
                    const std::string what = "code " + std::to_string(q.code) + " " + sizeName(roi) + " C" + std::to_string(channels) + " n " + std::to_string(n);
                    ASSERT_EQ(fn(src.ptr(), src.step(), dst.ptr(), dst.step(), roi, n, ils.ptr(), ils.work.data()), StatusOk) << what;
                    ils.expectGuard();
                    dst.expectOnlyRegion(before, 0, what);
                    // Channels are filtered independently, so each one is compared with its own
                    // single-channel reference run.
                    for (int c = 0; c < channels; ++c) {
                        std::vector<double> s;
                        for (int y = 0; y < roi.height; ++y)
                            for (int x = 0; x < roi.width; ++x)
                                s.push_back(src.at(x, y, c));
                        const auto want = reference(s, roi.width, roi.height, n, q);
                        for (int y = 0; y < roi.height; ++y)
                            for (int x = 0; x < roi.width; ++x) {
                                // The reference is neither clamped nor rounded, while the output
                                // is 8-bit. Clamping here matches saturation, and the tolerance
                                // below allows 0.5 for rounding plus 0.001 for each of n + 1 steps
                                // of float error, so 0.505 at n = 4.
                                const double w = std::clamp(want[size_t(y * roi.width + x)], 0.0, 255.0);
                                EXPECT_NEAR(double(dst.at(x, y, c)), w, 0.5 + 1e-3 * (n + 1)) << what << " at " << x << "," << y << " channel " << c;
                            }
                    }
                }
}

TEST(FilterIls, FixedBehaviours)
{
    const RoiSize roi{12, 10};
    const Params q{100, 1.5, 1e-3, 0.9, 0};
    // One spec serves three calls with 5, 3 and 0 iterations, so the count isn't part of the spec,
    // and what one call leaves in the work buffer must not affect the next.
    Ils ils(q, roi, 3);
    GuardedImage<uint8_t> src(12, 10, 3), dst(12, 10, 3);
    // A constant image stays constant.
    src.fill([](int, int, int) { return uint8_t(77); });
    ASSERT_EQ(zyliFilterILS_8u_C3R(src.ptr(), src.step(), dst.ptr(), dst.step(), roi, 5, ils.ptr(), ils.work.data()), StatusOk);
    expectImage(dst, 3, [](int, int, int) { return uint8_t(77); }, "constant");
    // Equal channels stay equal; no iteration gives the source back.
    src.fill([](int x, int y, int) { return uint8_t((x * 37 + y * 91) & 255); });
    ASSERT_EQ(zyliFilterILS_8u_C3R(src.ptr(), src.step(), dst.ptr(), dst.step(), roi, 3, ils.ptr(), ils.work.data()), StatusOk);
    // Compares the channels with channel 0 of the same output, so it shows that they agree and not
    // that their values are right; the reference test covers the values.
    expectImage(dst, 3, [&](int x, int y, int) { return dst.at(x, y, 0); }, "equal channels");
    ASSERT_EQ(zyliFilterILS_8u_C3R(src.ptr(), src.step(), dst.ptr(), dst.step(), roi, 0, ils.ptr(), ils.work.data()), StatusOk);
    expectImage(dst, 3, [&](int x, int y, int c) { return src.at(x, y, c); }, "no iteration");
}

TEST(FilterIls, ChecksAndSizes)
{
    int32_t s = 0, i = 0, w = 0;
    const RoiSize roi{8, 8};
    EXPECT_EQ(zyliFilterILSGetBufferSize(102, roi, DataType8u, 1, &s, &i, &w), StatusBadArgument);
    // Both the code and the width are wrong here. The answer shows that the code is checked before
    // the size; the next line has the bad width alone.
    EXPECT_EQ(zyliFilterILSGetBufferSize(99, {0, 8}, DataType8u, 1, &s, &i, &w), StatusBadArgument);
    EXPECT_EQ(zyliFilterILSGetBufferSize(100, {0, 8}, DataType8u, 1, &s, &i, &w), StatusBadSize);
    EXPECT_EQ(zyliFilterILSGetBufferSize(100, roi, DataType16u, 1, &s, &i, &w), StatusBadDataType);
    EXPECT_EQ(zyliFilterILSGetBufferSize(100, roi, DataType8u, 4, &s, &i, &w), StatusBadChannelCount);
    EXPECT_EQ(zyliFilterILSGetBufferSize(100, roi, DataType8u, 1, &s, nullptr, &w), StatusNullPointer);
    // Sizes are returned as int32_t. At 8 bytes per pixel, 400 million pixels would need 3.2
    // billion bytes, past 2,147,483,647, so the query must refuse.
    EXPECT_EQ(zyliFilterILSGetBufferSize(101, {20000, 20000}, DataType8u, 1, &s, &i, &w), StatusSizeOverflow);
    ASSERT_EQ(zyliFilterILSGetBufferSize(101, roi, DataType8u, 1, &s, &i, &w), StatusOk);
    int32_t ds = 0, di = 0, dw = 0;
    // The expected sizes build on the library's own transform sizes for the same region, so they
    // follow any change there. The spec part is rounded up to a multiple of 64: 100 bytes would
    // become 128.
    ASSERT_EQ(zyliDFTGetSize_R_32f(roi, FftDivInvByN, 0, &ds, &di, &dw), StatusOk);
    EXPECT_EQ(s, (ds + 63) / 64 * 64 + 8 * 64 + 128);
    EXPECT_EQ(i, std::max(di, dw) + 6 * 64 * 8);
    EXPECT_EQ(w, (64 + 5 * 64) * 8 + dw + 512);

    std::vector<uint8_t> spec(static_cast<size_t>(s)), init(static_cast<size_t>(i)), work(static_cast<size_t>(w));
    IlsSpec* sp = reinterpret_cast<IlsSpec*>(spec.data());
    // Code 101 divides by sigma squared, so a zero sigma is refused at initialisation.
    EXPECT_EQ(zyliFilterILSInit(101, roi, DataType8u, 1, 1, 0, 0, 0.0, sp, init.data()), StatusBadValueRange);
    EXPECT_EQ(zyliFilterILSInit(100, roi, DataType8u, 1, 1, 0.1, 1, 0.0, nullptr, init.data()), StatusNullPointer);
    ASSERT_EQ(zyliFilterILSInit(100, roi, DataType8u, 1, 1, 0.1, 1, 0.0, sp, init.data()), StatusOk);
    std::vector<uint8_t> img(64 * 3);
    EXPECT_EQ(zyliFilterILS_8u_C1R(nullptr, 8, img.data(), 8, roi, 1, sp, work.data()), StatusNullPointer);
    EXPECT_EQ(zyliFilterILS_8u_C1R(img.data(), -1, img.data(), 8, roi, 1, sp, work.data()), StatusBadStep);
    EXPECT_EQ(zyliFilterILS_8u_C1R(img.data(), 8, img.data(), 8, {0, 8}, 1, sp, work.data()), StatusBadSize);
    EXPECT_EQ(zyliFilterILS_8u_C1R(img.data(), 8, img.data(), 8, roi, -1, sp, work.data()), StatusBadArgument);
    // A source step of 0 is accepted, unlike the negative one above: the rows then all start at
    // the same address. The destination starts at byte 64, clear of the 8 source bytes.
    EXPECT_EQ(zyliFilterILS_8u_C1R(img.data(), 0, img.data() + 64, 8, roi, 1, sp, work.data()), StatusOk);
    // A region the spec was not built for would read past its table.
    EXPECT_EQ(zyliFilterILS_8u_C1R(img.data(), 16, img.data() + 64, 16, {16, 8}, 1, sp, work.data()), StatusBadSize);
}

} // namespace
