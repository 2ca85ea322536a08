// Moduli of complex vectors at the three accuracies.
#include "accuracy.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsAbs_32fc_A21", zylsAbs_32fc_A21), vmExport("zylsAbs_32fc_A24", zylsAbs_32fc_A24),
    vmExport("zylsAbs_32fc_A11", zylsAbs_32fc_A11), vmExport("zylsAbs_64fc_A50", zylsAbs_64fc_A50),
    vmExport("zylsAbs_64fc_A53", zylsAbs_64fc_A53), vmExport("zylsAbs_64fc_A26", zylsAbs_64fc_A26),
};

TEST(AbsComplex, LayoutInvariance)
{
    // The model argument is empty because the slots round differently and have no common expected
    // bits. Values are judged by the special cases and the accuracy sweep below.
    for (auto f : {zylsAbs_32fc_A21, zylsAbs_32fc_A24, zylsAbs_32fc_A11}) {
        checkKernel1<Zyl32fc, float>(f, complexPool<Zyl32fc>(), {}, {.nanPayload = true});
        checkKernel1<Zyl32fc, float>(f, complexPool<Zyl32fc>(1100, -70, 70), {}, {.nanPayload = true});
    }
    for (auto f : {zylsAbs_64fc_A50, zylsAbs_64fc_A53, zylsAbs_64fc_A26}) {
        checkKernel1<Zyl64fc, double>(f, complexPool<Zyl64fc>(), {}, {.nanPayload = true});
        checkKernel1<Zyl64fc, double>(f, complexPool<Zyl64fc>(1100, -70, 70), {}, {.nanPayload = true});
    }
}

TEST(AbsComplex, SpecialValues)
{
    const float inf = INFINITY, nan1 = floatFromBits(0x7FC00011u), nan2 = floatFromBits(0xFFA00022u);
    const float dmin = std::numeric_limits<float>::denorm_min();
    // An infinite part outweighs a NaN in the other part, whichever side it is on. The modulus of
    // {3e38, 3e38} is about 4.2e38, beyond float, so infinity is expected, still with StatusOk.
    // Squaring the smallest denormal in single precision would give zero, yet it must come back
    // unchanged.
    const Zyl32fc x[] = {{0, 0}, {-0.0f, -0.0f}, {inf, NAN}, {NAN, -inf}, {nan1, nan2}, {3e38f, 3e38f},
                         {dmin, 0}, {3, 4}, {-3, 4}, {1e10f, 1}, {1e-10f, 0}, {nan1, 1}};
    for (auto f : {zylsAbs_32fc_A21, zylsAbs_32fc_A24, zylsAbs_32fc_A11}) {
        float y[12];
        ASSERT_EQ(f(x, y, 12), StatusOk);
        EXPECT_EQ(bitsOf(y[0]), 0u);
        EXPECT_EQ(bitsOf(y[1]), 0u);
        EXPECT_EQ(y[2], inf);
        EXPECT_EQ(y[3], inf);
        // With two NaNs the A11 slot returns the imaginary part's and the others the real part's,
        // quieted with sign and payload kept: 0xFFA00022 becomes 0xFFE00022.
        EXPECT_EQ(bitsOf(y[4]), f == zylsAbs_32fc_A11 ? 0xFFE00022u : 0x7FC00011u);
        EXPECT_EQ(y[5], inf);
        EXPECT_EQ(y[6], dmin);
        // The low-accuracy slot is not held to the exact 5.
        if (f != zylsAbs_32fc_A11) {
            EXPECT_EQ(y[7], 5.0f);
            EXPECT_EQ(y[8], 5.0f);
        }
        EXPECT_EQ(y[9], 1e10f);
        EXPECT_EQ(y[10], 1e-10f);
        EXPECT_EQ(bitsOf(y[11]), 0x7FC00011u);
    }
    const double dinf = INFINITY, ddmin = std::numeric_limits<double>::denorm_min();
    const Zyl64fc z[] = {{0, -0.0}, {dinf, NAN}, {3, 4}, {1e300, 1e300}, {ddmin, ddmin}, {1e-320, 0}};
    for (auto f : {zylsAbs_64fc_A50, zylsAbs_64fc_A53, zylsAbs_64fc_A26}) {
        double y[6];
        ASSERT_EQ(f(z, y, 6), StatusOk);
        EXPECT_EQ(bitsOf(y[0]), 0u);
        EXPECT_EQ(y[1], dinf);
        if (f != zylsAbs_64fc_A26) {
            EXPECT_EQ(y[2], 5.0);
        }
        // Squaring 1e300 directly would overflow double although the modulus, about 1.41e300, is
        // representable. Even the A26 slot must match hypot exactly here.
        EXPECT_EQ(y[3], std::hypot(1e300, 1e300));
        EXPECT_EQ(y[4], ddmin) << "sqrt(2) times the smallest denormal rounds to it";
        EXPECT_EQ(y[5], 1e-320);
    }
    // A special element in the element-by-element tail after a full block.
    std::vector<Zyl32fc> v(33, Zyl32fc{3, 4});
    v[32] = {3e38f, 3e38f};
    std::vector<float> r(33);
    ASSERT_EQ(zylsAbs_32fc_A21(v.data(), r.data(), 33), StatusOk);
    EXPECT_EQ(r[32], inf);
    // The overflow in the tail must not disturb results of the block before it.
    EXPECT_EQ(r[0], 5.0f);
}

#if defined(ZYL_HAVE_MPFR)

// Runs one export on random input and bounds its worst error against MPFR, in ulps or, for the
// low-accuracy slots, as a relative error.
template <class C, class D, class Fn>
void absAccuracy(Fn f, const char* name, bool relative, double bound)
{
    const size_t n = sweepSize();
    using F = typename PartOf<C>::type;
    std::vector<C> x(n);
    std::vector<D> y(n);
    for (size_t i = 0; i < n; ++i) {
        // Kind 0 draws both parts from the whole exponent range, kind 1 keeps both between
        // moderate binades, and kind 2 pairs a moderate real part with an arbitrary imaginary one.
        const int kind = int(i % 3);
        x[i].re = kind == 0 ? randomAnyBinade<F>() : randomInBinades<F>(-8, 8);
        x[i].im = kind == 1 ? randomInBinades<F>(-8, 8) : randomAnyBinade<F>();
    }
    ASSERT_EQ(f(x.data(), y.data(), int32_t(n)), StatusOk);
    WorstError<size_t> worst;
    VmRef a, b;
    for (size_t i = 0; i < n; ++i) {
        setRef(a, x[i].re);
        setRef(b, x[i].im);
        // The result overwrites a, so from here on a holds the reference modulus and no longer the
        // real part.
        mpfr_hypot(a, a, b, MPFR_RNDN);
        // Relative error alone is unfair among denormals: an exact 1.41 times the smallest
        // denormal rounds correctly to that denormal with a relative error of 0.29. The ulp error
        // scaled by 2^(1 - digits), 2^-23 for float, stays tiny there, so the smaller of the two
        // counts.
        const double e = relative ? std::min(relError(y[i], a),
                                             ulpError(y[i], a) * std::ldexp(1.0, 1 - std::numeric_limits<D>::digits))
                                  : ulpError(y[i], a);
        worst.take(e, i);
    }
    reportAccuracy(name, worst.error, relative ? "relative" : "ulp");
    // worst.arg is an index, which lets a failure show both the input and the bits of the result.
    EXPECT_LE(worst.error, bound) << show(x[worst.arg]) << " -> " << showBits(y[worst.arg]);
}

TEST(AbsComplexAccuracy, EverySlotAgainstMpfr)
{
    // The middle slots root the once-rounded fused sum of squares: a little
    // above one ulp at worst, far inside 21 and 50 correct bits.
    absAccuracy<Zyl32fc, float>(zylsAbs_32fc_A21, "Abs_32fc_A21", false, 2.0);
    absAccuracy<Zyl32fc, float>(zylsAbs_32fc_A24, "Abs_32fc_A24", false, 0.51);
    // Relative bounds follow the correct bits: 1.5 * 2^-12 is three quarters of 2^-11.
    absAccuracy<Zyl32fc, float>(zylsAbs_32fc_A11, "Abs_32fc_A11", true, 1.5 * 0x1p-12);
    absAccuracy<Zyl64fc, double>(zylsAbs_64fc_A50, "Abs_64fc_A50", false, 2.0);
    absAccuracy<Zyl64fc, double>(zylsAbs_64fc_A53, "Abs_64fc_A53", false, 1.0);
    absAccuracy<Zyl64fc, double>(zylsAbs_64fc_A26, "Abs_64fc_A26", true, 0x1p-26);
}

#endif

} // namespace
