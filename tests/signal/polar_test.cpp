// Polar to Cartesian conversion on the vector-math sine and cosine.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

// |got - want| within a few units of the magnitude's last place: the sine and
// cosine are within about 2 ulp and the product adds one rounding.
template <class F>
bool close(F got, long double want, F magn)
{
    // The bound scales with the magnitude and not with the result, because near a zero of the sine
    // or cosine the result is much smaller than the magnitude. The extra denormal step keeps the
    // bound above zero when the magnitude is zero.
    const long double tol = 4 * std::fabs((long double)magn) * std::numeric_limits<F>::epsilon();
    return std::fabs((long double)got - want) <= tol + std::numeric_limits<F>::denorm_min();
}

// Runs the planar and the interleaved form of one precision over the same random input. Only the
// planar output is measured against the reference; the interleaved one must then equal it exactly.
template <class F, class C>
void checkPolar(StatusCode (*planar)(const F*, const F*, F*, F*, int32_t), StatusCode (*cplx)(const F*, const F*, C*, int32_t))
{
    for (int len : kernelLengths<F>()) {
        const auto m = randomVector<F>(len, 100.0), p = randomVector<F>(len, 10.0);
        std::vector<F> re(len), im(len);
        std::vector<C> z(len);
        // A failed ASSERT returns from this helper only, so the test that calls it still goes on
        // to the next precision.
        ASSERT_EQ(planar(m.data(), p.data(), re.data(), im.data(), len), StatusOk);
        ASSERT_EQ(cplx(m.data(), p.data(), z.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            // The phase is widened before the sine and cosine are taken, which keeps the
            // reference's own rounding far below the tolerance where long double is wider than F.
            const long double wr = m[i] * std::cos((long double)p[i]), wi = m[i] * std::sin((long double)p[i]);
            ASSERT_TRUE(close(re[i], wr, m[i])) << "len " << len << " i " << i << " " << re[i] << " vs " << double(wr);
            ASSERT_TRUE(close(im[i], wi, m[i])) << "len " << len << " i " << i;
            ASSERT_EQ(z[i].re, re[i]) << "planar and interleaved agree";
            ASSERT_EQ(z[i].im, im[i]);
        }
        // A destination may be a source: the magnitude overwritten by the
        // real parts, the phase by the imaginary parts.
        std::vector<F> mm = m, pp = p;
        // Storing a real part before its magnitude has been used for the imaginary part would
        // spoil the imaginary output here. The results must equal the separate-destination run
        // exactly.
        ASSERT_EQ(planar(mm.data(), pp.data(), mm.data(), pp.data(), len), StatusOk);
        EXPECT_EQ(mm, re);
        EXPECT_EQ(pp, im);
    }
    // At phase zero the cosine is 1 and the sine 0, so the result is compared without a tolerance.
    const F two = 2, zero = 0;
    F r, i;
    ASSERT_EQ(planar(&two, &zero, &r, &i, 1), StatusOk);
    EXPECT_EQ(r, F(2));
    EXPECT_EQ(i, F(0));

    F x = 1;
    C c;
    EXPECT_EQ(planar(nullptr, &x, &x, &x, 1), StatusNullPointer);
    EXPECT_EQ(planar(&x, &x, &x, nullptr, 0), StatusNullPointer) << "pointers before the length";
    EXPECT_EQ(planar(&x, &x, &x, &x, 0), StatusBadSize);
    EXPECT_EQ(cplx(&x, nullptr, &c, 1), StatusNullPointer);
    EXPECT_EQ(cplx(&x, &x, nullptr, 1), StatusNullPointer);
    EXPECT_EQ(cplx(&x, &x, &c, -1), StatusBadSize);
}

} // namespace

TEST(PolarToCart, FloatForms)
{
    checkPolar<float, Zyl32fc>(zylsPolarToCart_32f, zylsPolarToCart_32fc);
    checkPolar<double, Zyl64fc>(zylsPolarToCart_64f, zylsPolarToCart_64fc);
}

TEST(PolarToCart, ScaledIntegers)
{
    // Phases in units of 2^-13 radians, magnitudes in units of 2^-1.
    const int16_t quarter = int16_t(std::lround(M_PI / 2 * 8192));
    // The quarter turn is lround(12867.96) = 12868. With the scales 1 and 13, the pair (100,
    // 12868) means magnitude 50 at just over pi/2, where 50 times the cosine is about -0.0002 and
    // rounds to 0.
    std::vector<int16_t> magn = {100, 100, 100, 32767, -300, 0, 7}, phase = {0, quarter, int16_t(-quarter), 0, 0, 5000, 8192};
    const int n = int(magn.size());
    std::vector<Zyl16sc> z(n);
    ASSERT_EQ(zylsPolarToCart_16sc_Sfs(magn.data(), phase.data(), z.data(), n, 1, 13), StatusOk);
    for (int i = 0; i < n; ++i) {
        const float ph = float(phase[i]) * (1.0f / 8192), m = float(magn[i]) * 0.5f;
        const double wr = std::nearbyint(double(m) * std::cos(double(ph))), wi = std::nearbyint(double(m) * std::sin(double(ph)));
        // One unit is allowed because a product close to a half may round either way.
        EXPECT_NEAR(z[i].re, wr, 1) << i;
        EXPECT_NEAR(z[i].im, wi, 1) << i;
    }
    EXPECT_EQ(z[0].re, 50);
    EXPECT_EQ(z[0].im, 0);
    EXPECT_EQ(z[1].re, 0);
    EXPECT_EQ(z[1].im, 50);
    EXPECT_EQ(z[2].im, -50);
    EXPECT_EQ(z[3].re, 16384) << "32767 / 2 rounds to the even 16384";
    // Saturation: a magnitude scaled up beyond the 16-bit range.
    Zyl16sc big;
    const int16_t mg = 30000, ph = 0;
    // A negative scale multiplies: 30000 * 2^2 = 120000, which saturates to 32767.
    ASSERT_EQ(zylsPolarToCart_16sc_Sfs(&mg, &ph, &big, 1, -2, 0), StatusOk);
    EXPECT_EQ(big.re, 32767);
    EXPECT_EQ(big.im, 0);
    // Long vectors cross the 128-element blocks.
    std::vector<int16_t> lm(1000, 64), lp(1000);
    // The phases run from -18000 to 999 * 37 - 18000 = 18963, so they fit 16 bits. In units of
    // 2^-12 that is about -4.39 to 4.63 radians, more than a full turn.
    for (int i = 0; i < 1000; ++i)
        lp[i] = int16_t(i * 37 - 18000);
    std::vector<Zyl16sc> lz(1000);
    ASSERT_EQ(zylsPolarToCart_16sc_Sfs(lm.data(), lp.data(), lz.data(), 1000, 0, 12), StatusOk);
    for (int i = 0; i < 1000; ++i) {
        const float a = float(lp[i]) * (1.0f / 4096);
        // The comparison is with the unrounded product: 0.5 for rounding to an integer and 0.01
        // for the arithmetic before it.
        ASSERT_NEAR(lz[i].re, 64.0 * std::cos(double(a)), 0.51) << i;
        ASSERT_NEAR(lz[i].im, 64.0 * std::sin(double(a)), 0.51) << i;
    }
    EXPECT_EQ(zylsPolarToCart_16sc_Sfs(nullptr, &ph, &big, 1, 0, 0), StatusNullPointer);
    // With a null destination and length 0 together, the pointer error is the one reported.
    EXPECT_EQ(zylsPolarToCart_16sc_Sfs(&mg, &ph, nullptr, 0, 0, 0), StatusNullPointer);
    EXPECT_EQ(zylsPolarToCart_16sc_Sfs(&mg, &ph, &big, 0, 0, 0), StatusBadSize);
}
