// The signal library's scalar square root, sine, cosine, tangent and the
// long reduction modulo pi/4, against MPFR.
#include "signal/fp/fpcontrol.h"
#include "signal/scalar/scalar.h"

#include "vmath/ulp.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

using vmtest::bitsOf;

namespace {

// The generator is shared by the tests that call it and has a fixed seed, so a full run repeats
// exactly. A test run on its own draws other numbers than in a full run, because earlier tests
// have not advanced the state.
std::mt19937_64& rng()
{
    static std::mt19937_64 g(0x5CA1A7ull);
    return g;
}

double randomMagnitude(double lo, double hi)
{
    // The exponent is drawn uniformly, so each power of two in the range is equally likely. For
    // 1e-9 to 90111 it runs from about -29.9 to 16.5; a uniform draw of the value itself would
    // almost never give a small one. lo must be positive.
    std::uniform_real_distribution<double> e(std::log2(lo), std::log2(hi));
    return std::exp2(e(rng()));
}

#if defined(ZYL_HAVE_MPFR)
double ulpOf(double got, double x, int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t))
{
    // A double has 53 significant bits, so x is held exactly and the reference carries 200 bits.
    vmtest::VmRef ax(200), ex(200);
    mpfr_set_d(ax, x, MPFR_RNDN);
    f(ex, ax, MPFR_RNDN);
    return vmtest::ulpError(got, ex);
}

// |got - exact|, for the paths whose accuracy is absolute.
double absError(double got, double x, int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t))
{
    vmtest::VmRef ax(2200), ex(200), d(200);
    mpfr_set_d(ax, x, MPFR_RNDN);
    f(ex, ax, MPFR_RNDN);
    mpfr_set_d(d, got, MPFR_RNDN);
    // The subtraction happens at 200 bits, so the small difference is rounded to double only once
    // it has been formed.
    mpfr_sub(d, d, ex, MPFR_RNDN);
    return std::fabs(mpfr_get_d(d, MPFR_RNDN));
}
#endif

} // namespace

TEST(ScalarRoutines, SquareRoots)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Bits are compared because -0.0 == 0.0 would hide a lost sign.
    EXPECT_EQ(bitsOf(ownsSqrtStub_64f(-0.0)), bitsOf(-0.0));
    EXPECT_EQ(bitsOf(ownsSqrtStub_32f(-0.0f)), bitsOf(-0.0f));
    EXPECT_TRUE(std::isnan(ownsSqrtStub_64f(-1.0)));
    EXPECT_TRUE(std::isnan(ownsSqrtStub_64f(-inf)));
    EXPECT_EQ(ownsSqrtStub_64f(inf), inf);
    EXPECT_EQ(ownsSqrtStub_64f(2.0), std::sqrt(2.0));
    EXPECT_EQ(ownsSqrtStub_32f(2.0f), std::sqrt(2.0f));
    EXPECT_EQ(bitsOf(ownsSqrtStub_64f(-1.0)), 0xFFF8000000000000ull); // the default NaN
    // A signalling NaN comes back with its quiet bit set and the rest unchanged: 0x7FF4... becomes
    // 0x7FFC... and the trailing 1 stays. The float case below likewise goes from 0xFFA00001 to
    // 0xFFE00001, sign included.
    const double snan = vmtest::doubleFromBits(0x7FF4000000000001ull);
    EXPECT_EQ(bitsOf(ownsSqrtStub_64f(snan)), 0x7FFC000000000001ull);
    const float snanf = vmtest::floatFromBits(0xFFA00001u);
    EXPECT_EQ(bitsOf(ownsSqrtStub_32f(snanf)), 0xFFE00001u);
}

TEST(ScalarRoutines, SmallAndSpecialArguments)
{
    EXPECT_EQ(ownsCosAnyArg_64f(0.0), 1.0);
    EXPECT_EQ(bitsOf(ownsSinAnyArg_64f(-0.0)), bitsOf(-0.0));
    // At these sizes the next series terms vanish in rounding. For 2.3e-10, x * x / 2 is about
    // 2.6e-20, far below the spacing of doubles near 1, so cosine must be exactly 1 and sine
    // exactly x. 4.9e-324 is the smallest denormal.
    for (double x : {1e-300, 3e-12, 2.3e-10, std::ldexp(1.0, -33), 4.9e-324}) {
        EXPECT_EQ(ownsCosAnyArg_64f(x), 1.0);
        EXPECT_EQ(ownsSinAnyArg_64f(x), x);
        EXPECT_EQ(ownsSinAnyArg_64f(-x), -x);
    }
    for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(ownsCosAnyArg_64f(x)));
        EXPECT_TRUE(std::isnan(ownsSinAnyArg_64f(x)));
    }
    // Quarter periods take the exact table entries.
    EXPECT_EQ(ownsCosAnyArg_64f(M_PI), -1.0);
    // M_PI / 2 lies about 6.1e-17 below the true quarter period, so the cosine is that gap and not
    // 0. Neighbouring doubles there are about 1.2e-32 apart, so the tolerance admits just this one
    // value.
    EXPECT_NEAR(ownsCosAnyArg_64f(M_PI / 2), 6.123233995736766e-17, 1e-32);
    EXPECT_EQ(ownsSinAnyArg_64f(M_PI / 2), 1.0);
}

#if defined(ZYL_HAVE_MPFR)
TEST(ScalarRoutines, TablePathBelowOneUlp)
{
    vmtest::WorstError<double> wc, ws;
    for (int i = 0; i < 40000; ++i) {
        // The range ends just below 90112, where the next test takes over with other bounds.
        double x = randomMagnitude(1e-9, 90111.0);
        // These indices are odd, so the near multiples are negated below. Magnitudes under pi/128
        // round to multiple 0 and put zero itself to the test.
        if (i % 4 == 1) // near multiples of pi/64, where the reduced argument is tiny
            x = std::nearbyint(x * 64 / M_PI) * (M_PI / 64) * (1 + 1e-15 * double(i % 7));
        if (i & 1)
            x = -x;
        wc.take(ulpOf(ownsCosAnyArg_64f(x), x, mpfr_cos), x);
        ws.take(ulpOf(ownsSinAnyArg_64f(x), x, mpfr_sin), x);
    }
    EXPECT_LT(wc.error, 1.0) << "cos at " << vmtest::showBits(wc.arg);
    EXPECT_LT(ws.error, 1.0) << "sin at " << vmtest::showBits(ws.arg);
}

TEST(ScalarRoutines, ExtendedPaths)
{
    // Below 2^30 the 64-bit pi/4 limits the accuracy to about |x| * 2^-64.
    for (int i = 0; i < 3000; ++i) {
        const double x = randomMagnitude(90112.0, 1073741823.0) * ((i & 1) ? -1 : 1);
        // An absolute bound is used because near a zero of sine or cosine a fixed absolute error
        // is many units in the last place. At |x| = 2^29 the bound is 2^-33 + 2^-53; the first
        // term is four times the expected error, the second covers the final rounding.
        const double bound = std::fabs(x) * 0x1p-62 + 0x1p-53;
        ASSERT_LE(absError(ownsCosAnyArg_64f(x), x, mpfr_cos), bound) << x;
        ASSERT_LE(absError(ownsSinAnyArg_64f(x), x, mpfr_sin), bound) << x;
    }
    // From 2^30 the long reduction keeps the result to about one unit.
    vmtest::WorstError<double> w;
    for (int i = 0; i < 3000; ++i) {
        const double x = randomMagnitude(1073741824.0, 1.7e308) * ((i & 1) ? -1 : 1);
        w.take(ulpOf(ownsCosAnyArg_64f(x), x, mpfr_cos), x);
        w.take(ulpOf(ownsSinAnyArg_64f(x), x, mpfr_sin), x);
    }
    // 0x1p30 is the first argument of the long reduction and max() the last finite one.
    for (double x : {1e22, 1e300, std::numeric_limits<double>::max(), 0x1p30, 0x1p60}) {
        w.take(ulpOf(ownsCosAnyArg_64f(x), x, mpfr_cos), x);
        w.take(ulpOf(ownsSinAnyArg_64f(x), x, mpfr_sin), x);
    }
    EXPECT_LT(w.error, 1.0) << vmtest::showBits(w.arg);
}

TEST(ScalarRoutines, TangentAndCotangent)
{
    for (int i = 0; i < 3000; ++i) {
        const double x = (i < 1500 ? randomMagnitude(0.01, 1e9) : randomMagnitude(1e9, 1e300)) * ((i & 1) ? -1 : 1);
        double out[2] = {0, 0};
        // With 3 the routine writes the tangent to out[0] and the cotangent to out[1]. With 2,
        // further down, it writes out[0] alone, which the 7 left in only[1] proves.
        ownsTanCotExt_64f(x, out, 3);
        // The reduced argument is good to about max(|x|, 1) * 2^-64 below
        // 2^30 and 2^-64 relative above; tan and cot magnify that by
        // 1 + tan^2 and 1 + cot^2.
        const double ax = std::fabs(x), dr = (ax < 0x1p30 ? ax : 1.0) * 0x1p-62;
        vmtest::VmRef ax2(2200), ex(200);
        mpfr_set_d(ax2, x, MPFR_RNDN);
        mpfr_tan(ex, ax2, MPFR_RNDN);
        // t and c are rounded and serve just to size the bounds; absError computes its own
        // reference at 200 bits.
        const double t = mpfr_get_d(ex, MPFR_RNDN), c = 1 / t;
        // Spacing of doubles at v: for v = 1 the exponent is 0 and the result 2^-52.
        const auto ulp = [](double v) { return std::ldexp(1.0, std::ilogb(v) - 52); };
        ASSERT_LE(absError(out[0], x, mpfr_tan), (1 + t * t) * dr + 4 * ulp(t)) << x;
        ASSERT_LE(absError(out[1], x, mpfr_cot), (1 + c * c) * dr + 4 * ulp(c)) << x;
        double only[2] = {7, 7};
        ownsTanCotExt_64f(x, only, 2);
        ASSERT_EQ(only[0], out[0]);
        ASSERT_EQ(only[1], 7.0);
    }
    double out[2];
    ownsTanCotExt_64f(0.5, out, 3);
    EXPECT_NEAR(out[0], std::tan(0.5), 2e-16);
    EXPECT_NEAR(out[1], 1 / std::tan(0.5), 4e-16);
}

TEST(ScalarRoutines, LongReduction)
{
    // The fourth value is M_PI * 2^39, nearly a multiple of pi/4, so most leading bits cancel.
    // M_PI is slightly less than pi, so 4x/pi falls just short of 2^41: the octant is 7, k is
    // raised to 2^41 and the remainder is about -6.7e-5.
    for (double x : {0x1p30, 0x1p60, 1e22, 0x1.921fb54442d18p+40, std::numeric_limits<double>::max()}) {
        const long double lx = x;
        double red[2];
        const int32_t n = ownsReduceArgPi4_80f(&lx, 0, red);
        // floor(4x/pi) mod 8 and the remainder of x - k*pi/4 from MPFR.
        vmtest::VmRef q(2400), pi4(2400), k(2400), r(2400);
        mpfr_const_pi(pi4, MPFR_RNDN);
        mpfr_div_ui(pi4, pi4, 4, MPFR_RNDN);
        mpfr_set_d(q, x, MPFR_RNDN);
        mpfr_div(q, q, pi4, MPFR_RNDN);
        mpfr_floor(k, q);
        mpfr_fmod_ui(r, k, 8, MPFR_RNDN);
        const long nexact = mpfr_get_si(r, MPFR_RNDN);
        EXPECT_EQ(n & 7, nexact) << x;
        // An odd octant is measured from the next even multiple, which keeps the remainder within
        // pi/4 on either side of zero. For 4x/pi = 5.3 the octant is 5, k becomes 6 and r is -0.7
        // * pi/4. The reported octant number stays the unraised one.
        if (nexact & 1)
            mpfr_add_ui(k, k, 1, MPFR_RNDN);
        mpfr_mul(r, k, pi4, MPFR_RNDN);
        mpfr_d_sub(r, x, r, MPFR_RNDN); // r = x - k*pi/4
        EXPECT_LE(std::fabs(mpfr_get_d(r, MPFR_RNDN)), M_PI / 4 + 1e-15);
        vmtest::VmRef got(200);
        // The remainder comes back as two doubles. They are added at 200 bits, since a sum in
        // double would round the second part away.
        mpfr_set_d(got, red[0], MPFR_RNDN);
        mpfr_add_d(got, got, red[1], MPFR_RNDN);
        mpfr_sub(got, got, r, MPFR_RNDN);
        mpfr_div(got, got, r, MPFR_RNDN);
        EXPECT_LT(std::fabs(mpfr_get_d(got, MPFR_RNDN)), 0x1p-62) << x; // 64-bit significands
        // The second argument is added to the octant number, and the sum is not reduced modulo 8.
        EXPECT_EQ(ownsReduceArgPi4_80f(&lx, 3, red), n + 3);
    }
}
#endif

TEST(ScalarRoutines, SymmetryBitForBit)
{
    for (int i = 0; i < 20000; ++i) {
        // The shorter range reaches 2e5 and so covers both sides of 90112; each third draw goes on
        // to 1e300, far into the long reduction.
        const double x = randomMagnitude(1e-12, i % 3 == 0 ? 1e300 : 2e5);
        ASSERT_EQ(bitsOf(ownsCosAnyArg_64f(-x)), bitsOf(ownsCosAnyArg_64f(x))) << x;
        ASSERT_EQ(bitsOf(ownsSinAnyArg_64f(-x)), bitsOf(-ownsSinAnyArg_64f(x))) << x;
    }
}

// The extended routines compute with 64-bit significands whatever the
// caller's x87 precision, and give the control word back.
TEST(ScalarRoutines, ExtendedKeepsTheControlWord)
{
    const uint32_t saved = ownsGetFpuControl();
    // This lies above 90112, in the range the accuracy tests treat as extended.
    const double x = 123456.789;
    double want[2], got[2];
    ownsSinCosExt_64f(x, want, 3);
    ownsSetFpuControl(kFpuPrecision53, kFpuPrecisionMask);
    const uint32_t caller = ownsGetFpuControl();
    ownsSinCosExt_64f(x, got, 3);
    const uint32_t after = ownsGetFpuControl();
    // The saved word goes back before the checks, so they and the later tests run with the
    // original precision.
    ownsLoadFpuControl(saved);
    EXPECT_EQ(after, caller);
    EXPECT_EQ(got[0], want[0]);
    EXPECT_EQ(got[1], want[1]);
}

TEST(ScalarRoutines, Atan2Values)
{
    // The signs of zeros matter: y = 0 with x = -0 gives pi, while y = -0 with x = 0 gives -0.
    // Hence the comparison by bits below.
    struct C {
        float y, x, want;
    } cases[] = {
        {1, 1, 0.7853982f},   {1, -1, 2.3561945f}, {0, -1, float(M_PI)},     {-0.0f, -1, -float(M_PI)},
        {0, -0.0f, float(M_PI)}, {-0.0f, 0, -0.0f}, {1, 0, float(M_PI / 2)}, {1e-30f, 1, 1e-30f},
        {1e30f, -1, float(M_PI / 2)},
        {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), float(3 * M_PI / 4)},
    };
    for (const auto& c : cases) {
        // The 7 is no expected result, so a call that writes nothing fails.
        float r = 7;
        EXPECT_EQ(ownsAtan2Scalar_32f(&c.y, &c.x, &r), 0);
        EXPECT_EQ(bitsOf(r), bitsOf(c.want)) << c.y << " " << c.x;
    }
    const float nan = std::nanf(""), one = 1;
    float r;
    ownsAtan2Scalar_32f(&nan, &one, &r);
    EXPECT_TRUE(std::isnan(r));
    ownsAtan2Scalar_32f(&one, &nan, &r);
    EXPECT_TRUE(std::isnan(r));
}

#if defined(ZYL_HAVE_MPFR)
// Correctly rounded to single precision around the quotients where a table
// method would switch, and over random arguments.
TEST(ScalarRoutines, Atan2CorrectlyRounded)
{
    std::mt19937_64 g(11);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        float y, x;
        if (i < 500) {
            const double q[] = {0.125, 0.1875, 0.25, 1.0, 1.5};
            x = float(u(g) * 100);
            // The factor moves y off the exact quotient by up to 5e-7 either way, a few float
            // steps, so both sides of each quotient are tried.
            y = float(x * q[i % 5] * (1 + 1e-7 * (i % 11 - 5)));
        } else {
            // The exponents run from -30 to 29 independently for y and x, so quotients range from
            // tiny to huge, in all four quadrants.
            y = float(std::ldexp(u(g), int(g() % 60) - 30));
            x = float(std::ldexp(u(g), int(g() % 60) - 30));
        }
        float r;
        ownsAtan2Scalar_32f(&y, &x, &r);
        vmtest::VmRef a(100), b(100), e(100);
        mpfr_set_flt(a, y, MPFR_RNDN);
        mpfr_set_flt(b, x, MPFR_RNDN);
        mpfr_atan2(e, a, b, MPFR_RNDN);
        // The 100-bit reference is rounded to float just here, and the result must match it in
        // each bit.
        ASSERT_EQ(bitsOf(r), bitsOf(mpfr_get_flt(e, MPFR_RNDN))) << y << " " << x;
    }
}
#endif
