// Goertzel: every form against the DFT sum in long double, over lengths
// that cover the four-way remainders, frequencies at and between bins, the
// 16-bit scaling and rounding, and the argument checks.
#include "zylsignal.h"

#include "signal/fp/fpcontrol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

namespace {

using LD = long double;
using LC = std::complex<LD>;
constexpr LD kTwoPi = 6.283185307179586476925286766559L;

// Plain summation with the kernel exp(-2 pi i f n), taking f in turns per sample. It shares no
// recurrence with the forms under test.
template <class V>
LC dft(const std::vector<V>& x, LD f)
{
    LC s = 0;
    for (size_t n = 0; n < x.size(); ++n) {
        // The angle reduced exactly: f n mod 1 in long double.
        const LD ph = std::fmod(f * LD(n), 1.0L);
        s += x[n] * std::polar<LD>(1, -kTwoPi * ph);
    }
    return s;
}

TEST(Goertzel, EveryFormAgainstTheDftSum)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 g(5);
    std::uniform_real_distribution<double> d(-1, 1);
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 13, 100, 1001}) {
        // 3.0 / n lies exactly on bin 3, up to rounding; for lengths 1 to 3 it is 1 or more and is
        // skipped below.
        for (double f : {0.0, 0.5, 0.137, 0.25, 0.9999, 3.0 / n}) {
            if (f >= 1)
                continue;
            std::vector<LC> xr(n), xc(n);
            for (int i = 0; i < n; ++i) {
                // Samples are cut to float first, so the float and double buffers hold exactly the
                // same values and share one reference signal.
                xr[i] = LC(float(d(g)));
                xc[i] = LC(float(d(g)), float(d(g)));
            }
            std::vector<float> r32(n);
            std::vector<double> r64(n);
            std::vector<Zyl32fc> c32(n);
            std::vector<Zyl64fc> c64(n);
            for (int i = 0; i < n; ++i) {
                r32[i] = float(xr[i].real());
                r64[i] = double(xr[i].real());
                c32[i] = {float(xc[i].real()), float(xc[i].imag())};
                c64[i] = {double(xc[i].real()), double(xc[i].imag())};
            }
            // The float forms see a rounded frequency and need references of their own. Near 0.137
            // the rounding can reach 7.5e-9, which over 1001 samples turns the angle by up to
            // 4.7e-5 rad, far above the 2e-7 limit of the _L forms.
            const float ff = float(f);
            const LC er = dft(xr, LD(f)), ec = dft(xc, LD(f)), erf = dft(xr, LD(ff)), ecf = dft(xc, LD(ff));
            Zyl32fc v32;
            Zyl64fc v64;
            auto near = [&](LC got, LC want, LD tol, const char* name) {
                // The factor 1 + sqrt(n) follows the typical size of a sum of n random samples and
                // stays above zero when the sum nearly cancels.
                EXPECT_LE(std::abs(got - want), tol * (1 + std::sqrt(LD(n)))) << name << " n " << n << " f " << f;
            };
            ASSERT_EQ(zylsGoertz_32f(r32.data(), n, &v32, ff), StatusOk);
            near(LC(v32.re, v32.im), erf, 2e-6L * n, "32f");
            // This limit does not grow with n, while that of the plain float form does: at 1001
            // samples they are 2e-7 and 2e-3 before the common factor.
            ASSERT_EQ(zylsGoertz_32f_L(r32.data(), n, &v32, ff), StatusOk);
            near(LC(v32.re, v32.im), erf, 2e-7L, "32f_L");
            ASSERT_EQ(zylsGoertz_32fc(c32.data(), n, &v32, ff), StatusOk);
            near(LC(v32.re, v32.im), ecf, 2e-6L * n, "32fc");
            ASSERT_EQ(zylsGoertz_32fc_L(c32.data(), n, &v32, ff), StatusOk);
            near(LC(v32.re, v32.im), ecf, 2e-7L, "32fc_L");
            ASSERT_EQ(zylsGoertz_64f(r64.data(), n, &v64, f), StatusOk);
            near(LC(v64.re, v64.im), er, 1e-13L * n, "64f");
            ASSERT_EQ(zylsGoertz_64f_L(r64.data(), n, &v64, f), StatusOk);
            near(LC(v64.re, v64.im), er, 1e-14L * n, "64f_L");
            ASSERT_EQ(zylsGoertz_64fc(c64.data(), n, &v64, f), StatusOk);
            near(LC(v64.re, v64.im), ec, 1e-13L * n, "64fc");
            ASSERT_EQ(zylsGoertz_64fc_L(c64.data(), n, &v64, f), StatusOk);
            near(LC(v64.re, v64.im), ec, 1e-13L * n, "64fc_L");
        }
    }
}

TEST(Goertzel, SixteenBitScalingAndRounding)
{
    std::vector<int16_t> x(1000, 1000);
    Zyl16sc v;
    // At frequency 0 the result is the sum, 1000000, which saturates without scaling. A factor of
    // 5 divides it by 32 and gives 31250; the extreme factors must end in 0 and in saturation.
    ASSERT_EQ(zylsGoertz_16s_Sfs(x.data(), 1000, &v, 0.0f, 0), StatusOk);
    EXPECT_EQ(v.re, 32767);
    EXPECT_EQ(v.im, 0);
    ASSERT_EQ(zylsGoertz_16s_Sfs(x.data(), 1000, &v, 0.0f, 5), StatusOk);
    EXPECT_EQ(v.re, 31250);
    ASSERT_EQ(zylsGoertz_16s_Sfs(x.data(), 1000, &v, 0.0f, 200), StatusOk);
    EXPECT_EQ(v.re, 0);
    ASSERT_EQ(zylsGoertz_16s_Sfs(x.data(), 1000, &v, 0.0f, -200), StatusOk);
    EXPECT_EQ(v.re, 32767);
    // A half-way result rounds to even also under rounding toward zero, and
    // the caller's mode survives.
    const int16_t five[1] = {5};
    {
        // The inner block limits the guard's life to this call and the check of the mode.
        const RoundModeGuard toZero(kMxcsrRoundZero);
        // With one sample the kernel is 1, so the frequency plays no part: 5 / 2 is 2.5 and must
        // give 2, which excludes rounding halves away from zero.
        ASSERT_EQ(zylsGoertz_16s_Sfs(five, 1, &v, 0.3f, 1), StatusOk);
        EXPECT_EQ(ownsGetMxcsr() & kMxcsrRoundMask, kMxcsrRoundZero);
    }
    EXPECT_EQ(v.re, 2);
    const int16_t seven[1] = {7};
    // 3.5 must give 4, which excludes truncation.
    ASSERT_EQ(zylsGoertz_16s_Sfs(seven, 1, &v, 0.3f, 1), StatusOk);
    EXPECT_EQ(v.re, 4);
    // Complex 16-bit: against the DFT, scaled.
    std::vector<Zyl16sc> xc(37);
    std::vector<LC> xl(37);
    std::mt19937 g(9);
    for (int i = 0; i < 37; ++i) {
        // The cast to int comes before the subtraction, since g() is unsigned and would wrap below
        // zero.
        xc[i] = {int16_t(int(g() % 20001) - 10000), int16_t(int(g() % 20001) - 10000)};
        xl[i] = LC(xc[i].re, xc[i].im);
    }
    // The sum is at most 37 * 14142.2, about 523260, and a sixteenth of that is 32704, so
    // saturation cannot interfere with the comparison.
    ASSERT_EQ(zylsGoertz_16sc_Sfs(xc.data(), 37, &v, 0.21f, 4), StatusOk);
    const LC e = dft(xl, LD(0.21f)) / LD(16);
    EXPECT_NEAR(v.re, double(e.real()), 1.0);
    EXPECT_NEAR(v.im, double(e.imag()), 1.0);
}

TEST(Goertzel, ArgumentChecks)
{
    float x[4] = {1, 2, 3, 4};
    // The nines show whether a refused call writes to the output; they are checked after the
    // refusals.
    Zyl32fc v{9, 9};
    EXPECT_EQ(zylsGoertz_32f(nullptr, 0, &v, 0.1f), StatusNullPointer);
    EXPECT_EQ(zylsGoertz_32f(x, 4, nullptr, 0.1f), StatusNullPointer);
    EXPECT_EQ(zylsGoertz_32f(x, 0, &v, 0.1f), StatusBadSize);
    EXPECT_EQ(zylsGoertz_32f_L(x, -1, &v, 0.1f), StatusBadSize);
    EXPECT_EQ(zylsGoertz_32f(x, 4, &v, -0.0001f), StatusBadRelFreq);
    // The valid range includes 0 and excludes 1; NaN is refused as well.
    EXPECT_EQ(zylsGoertz_32f(x, 4, &v, 1.0f), StatusBadRelFreq);
    EXPECT_EQ(zylsGoertz_32f(x, 4, &v, std::nanf("")), StatusBadRelFreq);
    EXPECT_EQ(v.re, 9.0f);
    EXPECT_EQ(zylsGoertz_32f(x, 4, &v, 0.9999f), StatusOk);
    double xd[2] = {1, 2};
    Zyl64fc vd;
    EXPECT_EQ(zylsGoertz_64f(xd, 2, &vd, 1.0), StatusBadRelFreq);
    EXPECT_EQ(zylsGoertz_64fc_L(nullptr, 2, &vd, 0.5), StatusNullPointer);
}

} // namespace
