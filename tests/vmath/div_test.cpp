// Reciprocals and quotients, real and complex.
#include "accuracy.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace vmtest;

// The tests call the kernels directly and do not walk this list, so a new kernel also has to be
// added to the loops below.
const VmRegister kExports{
    vmExport("zylsInv_32f_A21", zylsInv_32f_A21),   vmExport("zylsInv_32f_A24", zylsInv_32f_A24),
    vmExport("zylsInv_32f_A11", zylsInv_32f_A11),   vmExport("zylsInv_64f_A50", zylsInv_64f_A50),
    vmExport("zylsInv_64f_A53", zylsInv_64f_A53),   vmExport("zylsInv_64f_A26", zylsInv_64f_A26),
    vmExport("zylsDiv_32f_A21", zylsDiv_32f_A21),   vmExport("zylsDiv_32f_A24", zylsDiv_32f_A24),
    vmExport("zylsDiv_32f_A11", zylsDiv_32f_A11),   vmExport("zylsDiv_64f_A50", zylsDiv_64f_A50),
    vmExport("zylsDiv_64f_A53", zylsDiv_64f_A53),   vmExport("zylsDiv_64f_A26", zylsDiv_64f_A26),
    vmExport("zylsDiv_32fc_A21", zylsDiv_32fc_A21), vmExport("zylsDiv_32fc_A24", zylsDiv_32fc_A24),
    vmExport("zylsDiv_32fc_A11", zylsDiv_32fc_A11), vmExport("zylsDiv_64fc_A50", zylsDiv_64fc_A50),
    vmExport("zylsDiv_64fc_A53", zylsDiv_64fc_A53), vmExport("zylsDiv_64fc_A26", zylsDiv_64fc_A26),
};

// The comparison is true for both zeros and false for NaN. The warning is only ever set, not
// cleared, so the caller must start w at StatusOk; the quotient itself yields the infinity with
// the sign of the zero.
template <class F>
F invModel(const F& x, StatusCode& w)
{
    if (x == F(0))
        w = StatusWarnSingularity;
    return F(1) / x;
}

// Only the divisor decides the warning, so 0/0 and NaN/0 warn as well although their result is
// NaN.
template <class F>
F divModel(const F& a, const F& b, StatusCode& w)
{
    if (b == F(0))
        w = StatusWarnSingularity;
    return a / b;
}

// The higher slots are correctly rounded: IEEE bits, zeros warn.
TEST(Inv, HigherSlotsAreTheIeeeReciprocal)
{
    for (auto f : {zylsInv_32f_A21, zylsInv_32f_A24})
        checkKernel1<float, float>(f, realPool<float>(), invModel<float>);
    for (auto f : {zylsInv_64f_A50, zylsInv_64f_A53})
        checkKernel1<double, double>(f, realPool<double>(), invModel<double>);
}

// The fast slots: the layout rules, the status of zeros, and the IEEE
// result for every special argument.
TEST(Inv, FastSlotsKeepSpecialValuesAndStatuses)
{
    // Without a model these calls do not compare values with the IEEE reciprocal; the loops below
    // do that for the special arguments.
    checkKernel1<float, float>(zylsInv_32f_A11, realPool<float>());
    checkKernel1<double, double>(zylsInv_64f_A26, realPool<double>());
    for (float x : specialValues<float>()) {
        float y;
        StatusCode w = StatusOk;
        const float want = invModel(x, w);
        // Infinities, NaN, zeros and denormals must match the IEEE reciprocal. Other arguments get
        // only an estimate, so for them just the status is checked.
        const bool exact = !std::isfinite(x) || x == 0 || std::fabs(x) < std::numeric_limits<float>::min();
        ASSERT_EQ(zylsInv_32f_A11(&x, &y, 1), w) << showBits(x);
        if (exact) {
            EXPECT_TRUE(sameValue(y, want)) << showBits(x);
        }
    }
    for (double x : specialValues<double>()) {
        double y;
        StatusCode w = StatusOk;
        const double want = invModel(x, w);
        ASSERT_EQ(zylsInv_64f_A26(&x, &y, 1), w) << showBits(x);
        // The double kernel must be exact at both ends of the range. From 2^1022 upwards the
        // reciprocal is at most 2^-1022, the smallest normal number, and so mostly denormal.
        if (!std::isfinite(x) || std::fabs(x) < 0x1p-1021 || std::fabs(x) >= 0x1p1022) {
            EXPECT_TRUE(sameValue(y, want)) << showBits(x);
        }
    }
    // Thresholds of the single-precision estimate: 1e38 takes the IEEE
    // reciprocal (a denormal), 8.5e37 the estimate.
    const float big[] = {1e38f, 8.5e37f, 0x1p-127f, 1e-45f};
    // The reciprocal of 1e38 is 1e-38, below the smallest normal float 1.1755e-38, while that of
    // 8.5e37 is 1.1765e-38 and just normal. The last input is 2^-149, whose reciprocal overflows
    // to infinity, yet the call returns StatusOk because only zeros warn.
    float r[4];
    ASSERT_EQ(zylsInv_32f_A11(big, r, 4), StatusOk);
    EXPECT_EQ(r[0], 1.0f / 1e38f);
    EXPECT_NEAR(r[1] * 8.5e37f, 1.0f, 1.5 * 0x1p-12);
    EXPECT_EQ(r[2], 0x1p127f);
    EXPECT_EQ(r[3], INFINITY);
}

TEST(Inv, EdgeValuesInEverySlot)
{
    for (auto f : {zylsInv_32f_A21, zylsInv_32f_A24, zylsInv_32f_A11}) {
        // One call mixes zeros, infinities, NaN, a normal value and a denormal, so each special
        // element must come out right beside the others. The reciprocals of the infinities are
        // compared by bits because they are zeros with a sign.
        const float x[] = {-0.0f, 0.0f, INFINITY, -INFINITY, NAN, 4.0f, 0x1p-127f};
        float y[7];
        EXPECT_EQ(f(x, y, 7), StatusWarnSingularity);
        EXPECT_EQ(y[0], -INFINITY);
        EXPECT_EQ(y[1], INFINITY);
        EXPECT_EQ(bitsOf(y[2]), 0u);
        EXPECT_EQ(bitsOf(y[3]), 0x80000000u);
        EXPECT_TRUE(std::isnan(y[4]));
        EXPECT_EQ(y[6], 0x1p127f);
        // Skips the two zeros. The remaining infinities, NaN and denormal must not warn by
        // themselves.
        EXPECT_EQ(f(x + 2, y, 5), StatusOk);
    }
    for (auto f : {zylsInv_64f_A50, zylsInv_64f_A53, zylsInv_64f_A26}) {
        // The warning comes from -0.0 alone: 1e-320 is not zero, though its reciprocal also
        // overflows to infinity. 2^1022 and 2^1023 lead to the smallest normal result and to a
        // denormal one, both exact.
        const double x[] = {-0.0, 1e-320, 0x1p1022, -0x1p1023, 0x1p-600};
        double y[5];
        EXPECT_EQ(f(x, y, 5), StatusWarnSingularity);
        EXPECT_EQ(y[0], -INFINITY);
        EXPECT_EQ(y[1], INFINITY);
        EXPECT_EQ(y[2], 0x1p-1022);
        EXPECT_EQ(y[3], -0x1p-1023) << "a denormal result, no warning";
        EXPECT_EQ(y[4], 0x1p600);
    }
}

TEST(Div, HigherSlotsAreTheIeeeQuotient)
{
    for (auto f : {zylsDiv_32f_A21, zylsDiv_32f_A24})
        checkKernel2<float, float>(f, realPool<float>(), realPool<float>(), divModel<float>);
    // A53 is the only double slot held to the IEEE bits. A50 is allowed up to 1.5 ulp in the
    // accuracy test, so below it is run without the model.
    checkKernel2<double, double>(zylsDiv_64f_A53, realPool<double>(), realPool<double>(), divModel<double>);
    for (auto f : {zylsDiv_32f_A11})
        checkKernel2<float, float>(f, realPool<float>(), realPool<float>());
    for (auto f : {zylsDiv_64f_A50, zylsDiv_64f_A26})
        checkKernel2<double, double>(f, realPool<double>(), realPool<double>());
}

TEST(Div, OperandOrderZeroDivisorsAndSpecialValues)
{
    for (auto f : {zylsDiv_32f_A21, zylsDiv_32f_A24, zylsDiv_32f_A11}) {
        // Read the two arrays as columns. Element 4 is 0/0, elements 10 and 11 overflow and
        // underflow, and element 12 is 1/2^127, a denormal quotient that must not be flushed to
        // zero.
        const float a[] = {6, 1, 1, -1, 0, NAN, 1, INFINITY, INFINITY, NAN, 1e38f, 1e-38f, 1};
        const float b[] = {3, 0.0f, -0.0f, 0.0f, 0, 0, INFINITY, INFINITY, 2, 2, 1e-38f, 1e38f, 0x1p127f};
        float d[13];
        EXPECT_EQ(f(a, b, d, 13), StatusWarnSingularity);
        if (f == zylsDiv_32f_A11) {
            // The fast slot's relative bound of 1.5 * 2^-12 is multiplied by the quotient 2 to
            // give an absolute tolerance of about 7.3e-4.
            EXPECT_NEAR(d[0], 2.0f, 2.0 * 1.5 * 0x1p-12) << "6 / 3, not 3 / 6";
        } else {
            EXPECT_EQ(d[0], 2.0f);
        }
        EXPECT_EQ(d[1], INFINITY);
        EXPECT_EQ(d[2], -INFINITY);
        EXPECT_EQ(d[3], -INFINITY);
        EXPECT_TRUE(std::isnan(d[4]));
        EXPECT_TRUE(std::isnan(d[5]));
        EXPECT_EQ(bitsOf(d[6]), 0u);
        EXPECT_TRUE(std::isnan(d[7]));
        EXPECT_EQ(d[8], INFINITY);
        EXPECT_TRUE(std::isnan(d[9]));
        EXPECT_EQ(d[10], INFINITY);
        EXPECT_EQ(bitsOf(d[11]), 0u);
        EXPECT_EQ(d[12], 0x1p-127f) << "a correctly rounded denormal quotient";
        EXPECT_EQ(d[1], INFINITY);
        // The last seven pairs have no zero divisor. The status must stay StatusOk even though one
        // quotient overflows and another underflows, so real division reports zero divisors only.
        EXPECT_EQ(f(a + 6, b + 6, d, 7), StatusOk);
    }
    for (auto f : {zylsDiv_64f_A50, zylsDiv_64f_A53, zylsDiv_64f_A26}) {
        // 1e-320 is a denormal divisor and not a zero: its quotient overflows to infinity, and the
        // warning is due to the final 0/-0.0. All three slots, the fast one included, must give
        // 6/3 exactly.
        const double a[] = {6, 1, 1, 1, 0};
        const double b[] = {3, 1e-320, 0x1p1023, 0x1p-1022, -0.0};
        double d[5];
        EXPECT_EQ(f(a, b, d, 5), StatusWarnSingularity);
        EXPECT_EQ(d[0], 2.0);
        EXPECT_EQ(d[1], INFINITY);
        EXPECT_EQ(d[2], 0x1p-1023);
        EXPECT_EQ(d[3], 0x1p1022);
        EXPECT_TRUE(std::isnan(d[4]));
    }
}

// A zero divisor among finite ones: one warning for the call, every other
// quotient as usual.
TEST(Div, OneZeroDivisorInALongVector)
{
    std::vector<float> a(70, 3.0f), b(70, 2.0f), d(70);
    // The zero sits inside the vector, and its direct neighbours are checked, so the handling of
    // one special element must not disturb those next to it.
    b[45] = 0;
    for (auto f : {zylsDiv_32f_A21, zylsDiv_32f_A24}) {
        EXPECT_EQ(f(a.data(), b.data(), d.data(), 70), StatusWarnSingularity);
        EXPECT_EQ(d[45], INFINITY);
        EXPECT_EQ(d[44], 1.5f);
        EXPECT_EQ(d[46], 1.5f);
    }
}

#if defined(ZYL_HAVE_MPFR)

// Returns the largest error over n random arguments. In relative mode it takes the smaller of the
// relative error and the ulp error scaled to the format.
template <class F, class Fn>
double worstInvError(Fn f, bool relative, size_t n)
{
    std::vector<F> x(n), y(n);
    for (auto& v : x) {
        // A zero is replaced by 1, since its reciprocal is infinite and has no meaningful error.
        v = randomAnyBinade<F>();
        if (v == 0)
            v = 1;
    }
    // Accepts StatusOk as well as warnings with a non-negative code.
    EXPECT_GE(f(x.data(), y.data(), int32_t(n)), 0);
    WorstError<F> worst;
    VmRef r;
    for (size_t i = 0; i < n; ++i) {
        setRef(r, x[i]);
        // The reference is overwritten by its own reciprocal, which MPFR allows since operands may
        // overlap.
        mpfr_ui_div(r, 1, r, MPFR_RNDN);
        // A denormal result has few bits, so half an ulp can be a large relative error.
        // Multiplying the ulp error by 2^-23 in float counts such a rounding as 2^-24 instead, and
        // the smaller figure is used.
        const double e = relative ? std::min(relError(y[i], r), ulpError(y[i], r) * std::ldexp(1.0, 1 - std::numeric_limits<F>::digits))
                                  : ulpError(y[i], r);
        worst.take(e, x[i]);
    }
    return worst.error;
}

TEST(InvAccuracy, EverySlotAgainstMpfr)
{
    const size_t n = sweepSize();
    // A24 and A53 stand for A21 and A50 in the report as well, because
    // HigherSlotsAreTheIeeeReciprocal holds both slots of each precision to the same bits.
    const double a24 = worstInvError<float>(zylsInv_32f_A24, false, n);
    const double a11 = worstInvError<float>(zylsInv_32f_A11, true, n);
    const double a53 = worstInvError<double>(zylsInv_64f_A53, false, n);
    const double a26 = worstInvError<double>(zylsInv_64f_A26, true, n);
    reportAccuracy("Inv_32f_A21/A24", a24, "ulp");
    reportAccuracy("Inv_32f_A11", a11, "relative");
    reportAccuracy("Inv_64f_A50/A53", a53, "ulp");
    reportAccuracy("Inv_64f_A26", a26, "relative");
    // Half an ulp is the bound of correct rounding to nearest, so nothing weaker than the IEEE
    // result meets it on every argument.
    EXPECT_LE(a24, 0.5);
    EXPECT_LE(a11, 1.5 * 0x1p-12);
    EXPECT_LE(a53, 0.5);
    EXPECT_LE(a26, 0x1p-41);
}

template <class F, class Fn>
double worstDivError(Fn f, bool relative, size_t n)
{
    std::vector<F> a(n), b(n), d(n);
    for (size_t i = 0; i < n; ++i) {
        // Odd elements keep exponents within about 20 of zero, so their quotients stay normal.
        // Even ones take any binade and can overflow or underflow. Zero divisors are replaced by
        // 3.
        a[i] = i % 2 ? randomInBinades<F>(-20, 20) : randomAnyBinade<F>();
        b[i] = i % 2 ? randomInBinades<F>(-20, 20) : randomAnyBinade<F>();
        if (b[i] == 0)
            b[i] = 3;
    }
    EXPECT_GE(f(a.data(), b.data(), d.data(), int32_t(n)), 0);
    double worst = 0;
    VmRef x, y;
    for (size_t i = 0; i < n; ++i) {
        setRef(x, a[i]);
        setRef(y, b[i]);
        mpfr_div(x, x, y, MPFR_RNDN);
        const double e = relative ? std::min(relError(d[i], x), ulpError(d[i], x) * std::ldexp(1.0, 1 - std::numeric_limits<F>::digits))
                                  : ulpError(d[i], x);
        worst = std::max(worst, e);
    }
    return worst;
}

TEST(DivAccuracy, EverySlotAgainstMpfr)
{
    const size_t n = sweepSize();
    const double e21 = worstDivError<float>(zylsDiv_32f_A21, false, n);
    const double e24 = worstDivError<float>(zylsDiv_32f_A24, false, n);
    const double e11 = worstDivError<float>(zylsDiv_32f_A11, true, n);
    const double e50 = worstDivError<double>(zylsDiv_64f_A50, false, n);
    const double e53 = worstDivError<double>(zylsDiv_64f_A53, false, n);
    const double e26 = worstDivError<double>(zylsDiv_64f_A26, true, n);
    reportAccuracy("Div_32f_A21", e21, "ulp");
    reportAccuracy("Div_32f_A24", e24, "ulp");
    reportAccuracy("Div_32f_A11", e11, "relative");
    reportAccuracy("Div_64f_A50", e50, "ulp");
    reportAccuracy("Div_64f_A53", e53, "ulp");
    reportAccuracy("Div_64f_A26", e26, "relative");
    EXPECT_LE(e21, 0.5);
    EXPECT_LE(e24, 0.5);
    // The first term is the error allowed to the reciprocal estimate, the same as for Inv A11, and
    // 2^-24 adds one rounding of the product in float.
    EXPECT_LE(e11, 1.5 * 0x1p-12 + 0x1p-24);
    EXPECT_LE(e50, 1.5) << "the refined reciprocal and the product round once each";
    EXPECT_LE(e53, 0.5);
    EXPECT_LE(e26, 0x1p-41);
}

#endif

// ---- complex quotients ---------------------------------------------------------------

struct CaseC32 {
    Zyl32fc a, b, want;
    StatusCode status;
};
struct CaseC64 {
    Zyl64fc a, b, want;
    StatusCode status;
};

TEST(DivComplex, RulesOfTheHigherSlots)
{
    const float inf = INFINITY, nan = NAN;
    // With a zero divisor the expected parts are those of a divided by the real part of b: 0/0
    // gives NaN, 1/0 infinity, and -0 flips the sign. Unlike real division this does not warn. A
    // finite numerator over an infinite divisor is zero. Only the last row, finite operands with a
    // quotient near 3e41, reports an overflow.
    const CaseC32 c32[] = {
        {{1, 2}, {3, 4}, {0.44f, 0.08f}, StatusOk},
        {{1, 1}, {0, 0}, {inf, inf}, StatusOk},
        {{1, 1}, {-0.0f, 0}, {-inf, -inf}, StatusOk},
        {{0, 1}, {0, 0}, {nan, inf}, StatusOk},
        {{0, 0}, {0, 0}, {nan, nan}, StatusOk},
        {{inf, 0}, {0, 0}, {inf, nan}, StatusOk},
        {{1, 1}, {inf, 0}, {0, 0}, StatusOk},
        {{1, 1}, {inf, inf}, {0, 0}, StatusOk},
        {{-1, 1}, {inf, 0}, {-0.0f, 0}, StatusOk},
        {{3e38f, 3e38f}, {inf, inf}, {0, 0}, StatusOk},
        {{inf, 0}, {1, 1}, {inf, -inf}, StatusOk},
        {{inf, inf}, {1, 0}, {inf, inf}, StatusOk},
        {{inf, 0}, {inf, 0}, {nan, nan}, StatusOk},
        {{nan, 0}, {1, 1}, {nan, nan}, StatusOk},
        {{1, 1}, {nan, 0}, {nan, nan}, StatusOk},
        {{3e38f, 3e38f}, {0.001f, 0}, {inf, inf}, StatusWarnOverflow},
    };
    for (auto f : {zylsDiv_32fc_A21, zylsDiv_32fc_A24}) {
        for (const CaseC32& c : c32) {
            Zyl32fc d;
            EXPECT_EQ(f(&c.a, &c.b, &d, 1), c.status) << show(c.a) << " / " << show(c.b);
            EXPECT_TRUE(sameElement(d, c.want, false)) << show(c.a) << " / " << show(c.b) << " -> " << show(d);
        }
    }
    const double dinf = INFINITY, dnan = NAN, dmin = std::numeric_limits<double>::denorm_min();
    // Several rows defeat the plain formula: the square of 1e-300 underflows to zero and that of
    // 1e300 overflows, although the quotient may be ordinary. So 1e-300(1+i) over dmin(1+i) must
    // give 1e-300/4.94e-324, about 2.024e23, while 1 in place of 1e-300 exceeds the range and
    // warns.
    const CaseC64 c64[] = {
        {{1, 2}, {3, 4}, {0.44, 0.08}, StatusOk},
        {{1, 1}, {0, 0}, {dinf, dinf}, StatusOk},
        {{0, 1}, {0, 0}, {dnan, dinf}, StatusOk},
        {{0, 0}, {0, 0}, {dnan, dnan}, StatusOk},
        {{1, 1}, {dinf, 0}, {0, 0}, StatusOk},
        {{1.7e308, 1.7e308}, {dinf, dinf}, {0, 0}, StatusOk},
        {{dinf, 0}, {1, 1}, {dinf, -dinf}, StatusOk},
        {{1e300, 1e300}, {1e-300, 1e-300}, {dinf, 0}, StatusWarnOverflow},
        {{1e-300, 1e-300}, {1e300, 1e300}, {0, 0}, StatusOk},
        {{1, 0}, {2, 0}, {0.5, 0}, StatusOk},
        {{dmin, 0}, {0.5, 0}, {2 * dmin, 0}, StatusOk},
        {{1e-300, 1e-300}, {dmin, dmin}, {2.0240225330731062e23, 0}, StatusOk},
        {{1, 1}, {dmin, dmin}, {dinf, 0}, StatusWarnOverflow},
    };
    for (auto f : {zylsDiv_64fc_A50, zylsDiv_64fc_A53}) {
        for (const CaseC64& c : c64) {
            Zyl64fc d;
            EXPECT_EQ(f(&c.a, &c.b, &d, 1), c.status) << show(c.a) << " / " << show(c.b);
            // 0.44 and 0.08 are not exact in binary, so this row gets a tolerance. Doubles near
            // 0.44 are 5.6e-17 apart, so 1e-16 admits a miss by one step.
            if (c.want.re == 0.44) {
                EXPECT_TRUE(std::fabs(d.re - 0.44) < 1e-16 && std::fabs(d.im - 0.08) < 1e-16) << show(d);
            } else {
                EXPECT_TRUE(sameElement(d, c.want, false)) << show(c.a) << " / " << show(c.b) << " -> " << show(d);
            }
        }
    }
}

// The vector paths as their operations spell them, bit for bit, on the
// elements they keep: single precision the formula in double precision with
// one division, double precision the double-double evaluation.
double knuthErr(double x, double y, double& s)
{
    s = x + y;
    const double u = x - s;
    return (y + u) + (x - (s + u));
}

TEST(DivComplex, VectorPathsBitForBit)
{
    const size_t n = 3000;
    auto a = complexPool<Zyl32fc>(n, -20, 20), b = complexPool<Zyl32fc>(n, -20, 20), d = a;
    ASSERT_GE(zylsDiv_32fc_A21(a.data(), b.data(), d.data(), int32_t(n)), 0);
    for (size_t i = 0; i < n; ++i) {
        const double ar = a[i].re, ai = a[i].im, br = b[i].re, bi = b[i].im;
        // A product of two floats needs at most 48 bits and is exact in double, so each fma below
        // rounds once. The single reciprocal serves both parts, and replacing it by two divisions
        // could change the last bits.
        const double rd = 1.0 / std::fma(br, br, bi * bi);
        const Zyl32fc want{float(std::fma(ar, br, ai * bi) * rd), float(std::fma(ai, br, -(ar * bi)) * rd)};
        if (std::isfinite(want.re) && std::isfinite(want.im)) {
            ASSERT_TRUE(sameElement(d[i], want, true)) << show(a[i]) << " / " << show(b[i]);
        }
    }
    auto x = complexPool<Zyl64fc>(n, -200, 200), y = complexPool<Zyl64fc>(n, -200, 200), z = x;
    for (size_t i = 0; i < n; i += 4)
        x[i] = {y[i].im * (1 + 0x1p-40), y[i].re};
    ASSERT_GE(zylsDiv_64fc_A50(x.data(), y.data(), z.data(), int32_t(n)), 0);
    // Limits the check to magnitudes whose products neither overflow nor lose their low bits. A
    // value of at least 2^-459 is a multiple of 2^-511, so a product is a multiple of 2^-1022 and
    // its rounding error can be held exactly. NaN fails the test too.
    const auto ok = [](double v) { return std::fabs(v) >= 0x1p-459 && std::fabs(v) < 7.25e141; };
    for (size_t i = 0; i < n; ++i) {
        const double ar = x[i].re, ai = x[i].im, br = y[i].re, bi = y[i].im;
        if (!(ok(ar) && ok(ai) && ok(br) && ok(bi)))
            continue;
        // Each fma returns the exact rounding error of the product before it, so p1 + e1 is br
        // squared without loss, and likewise for p2 + e2.
        const double p1 = br * br, e1 = std::fma(br, br, -p1), p2 = bi * bi, e2 = std::fma(bi, bi, -p2);
        double dh;
        const double t = knuthErr(p1, p2, dh);
        // dh + dl now holds |b|^2 to about twice the precision of a double.
        const double dl = t + (e1 + e2);
        const double R = 1.0 / dh;
        // eps is what remains of 1 - R * (dh + dl), taken with the large part first so that it
        // cancels inside the fma. The correction c then makes R + c a closer reciprocal than R
        // alone.
        double eps = std::fma(-R, dh, 1.0);
        eps = std::fma(-R, dl, eps);
        const double c = R * eps;
        // Adds two products with their errors f1 and f2, renormalises the sum to nh + nl and
        // multiplies it by R + c. The small terms nh * c and R * nl are gathered first and R * nh
        // is added last, so that they are not lost to rounding. A different order would alter the
        // last bits.
        const auto part = [&](double P1, double f1, double P2, double f2) {
            double S, F;
            const double tt = knuthErr(P1, P2, S), u = knuthErr(f1, f2, F);
            const double nh = S + F, v = F + (S - nh), nl = v + (tt + u);
            double q = nh * c;
            q = std::fma(R, nl, q);
            return std::fma(R, nh, q);
        };
        // The imaginary part is a difference, so the second product and its error are both negated
        // before they go in.
        const Zyl64fc want{part(ar * br, std::fma(ar, br, -(ar * br)), ai * bi, std::fma(ai, bi, -(ai * bi))),
                           part(ai * br, std::fma(ai, br, -(ai * br)), -(ar * bi), -std::fma(ar, bi, -(ar * bi)))};
        ASSERT_TRUE(sameElement(z[i], want, true)) << show(x[i]) << " / " << show(y[i]);
    }
}

TEST(DivComplex, FastSlotsGiveNaNForZeroDivisors)
{
    const Zyl32fc a{1, 1}, z{0, 0};
    Zyl32fc d;
    // A zero divisor gives NaN in both parts here, where the higher slots give infinities for the
    // same operands; the status is StatusOk in either case.
    EXPECT_EQ(zylsDiv_32fc_A11(&a, &z, &d, 1), StatusOk);
    EXPECT_TRUE(std::isnan(d.re) && std::isnan(d.im));
    const Zyl64fc a2{1, 1}, z2{0, 0};
    Zyl64fc d2;
    EXPECT_EQ(zylsDiv_64fc_A26(&a2, &z2, &d2, 1), StatusOk);
    EXPECT_TRUE(std::isnan(d2.re) && std::isnan(d2.im));
    const Zyl32fc x{1, 2}, y{3, 4};
    EXPECT_EQ(zylsDiv_32fc_A11(&x, &y, &d, 1), StatusOk);
    EXPECT_NEAR(d.re, 0.44, 1e-6);
    EXPECT_NEAR(d.im, 0.08, 1e-6);
}

TEST(DivComplex, LayoutInvariance)
{
    // The second call keeps exponents within about 2 of zero, so its operands are ordinary
    // numbers, while the first uses the default range of the pool. No model is given, so values
    // are not compared with a formula here.
    for (auto f : {zylsDiv_32fc_A21, zylsDiv_32fc_A11}) {
        checkKernel2<Zyl32fc, Zyl32fc>(f, complexPool<Zyl32fc>(), complexPool<Zyl32fc>());
        checkKernel2<Zyl32fc, Zyl32fc>(f, complexPool<Zyl32fc>(1100, -2, 2), complexPool<Zyl32fc>(1100, -2, 2));
    }
    for (auto f : {zylsDiv_64fc_A50, zylsDiv_64fc_A26}) {
        checkKernel2<Zyl64fc, Zyl64fc>(f, complexPool<Zyl64fc>(), complexPool<Zyl64fc>());
        checkKernel2<Zyl64fc, Zyl64fc>(f, complexPool<Zyl64fc>(1100, -2, 2), complexPool<Zyl64fc>(1100, -2, 2));
    }
}

#if defined(ZYL_HAVE_MPFR)

// Exact quotient parts from MPFR: ((ar br + ai bi) + i (ai br - ar bi)) / |b|^2.
void exactQuotient(mpfr_ptr re, mpfr_ptr im, double ar, double ai, double br, double bi)
{
    // The divisor |b|^2 is formed once and shared by both parts. The final argument of exactDot is
    // the sign of the second product: +1 for the real part and -1 for the imaginary one.
    VmRef d;
    exactDot(d, br, br, bi, bi, 1);
    exactDot(re, ar, br, ai, bi, 1);
    exactDot(im, ai, br, ar, bi, -1);
    mpfr_div(re, re, d, MPFR_RNDN);
    mpfr_div(im, im, d, MPFR_RNDN);
}

// Equal lo and hi do not mean a single binade; they ask for operands of any binade. bound is read
// as a normwise relative error or as ulps, depending on normwise.
template <class C, class Fn>
void complexDivAccuracy(Fn f, const char* name, int lo, int hi, bool normwise, double bound)
{
    const size_t n = sweepSize();
    std::vector<C> a(n), b(n), d(n);
    using F = typename PartOf<C>::type;
    for (size_t i = 0; i < n; ++i) {
        for (C* z : {&a[i], &b[i]}) {
            z->re = lo == hi ? randomAnyBinade<F>() : randomInBinades<F>(lo, hi);
            z->im = lo == hi ? randomAnyBinade<F>() : randomInBinades<F>(lo, hi);
        }
        // With a = (br(1 + 2^-9), bi) the imaginary numerator ai br - ar bi reduces to -2^-9 br
        // bi, so about nine leading bits cancel. This happens in every fifth element.
        if (i % 5 == 0) // heavy cancellation in a numerator part
            a[i] = C{b[i].re * F(1 + 0x1p-9), b[i].im};
    }
    ASSERT_GE(f(a.data(), b.data(), d.data(), int32_t(n)), 0);
    // Keeps the index of the worst element instead of its value, so that the failure message can
    // show both operands and the quotient.
    WorstError<size_t> worst;
    VmRef re, im;
    for (size_t i = 0; i < n; ++i) {
        exactQuotient(re, im, a[i].re, a[i].im, b[i].re, b[i].im);
        // The normwise error is measured against the size of the whole quotient, which lets a part
        // that nearly cancelled be poor. The ulp error takes the worse of the two parts, so it
        // demands accuracy in each.
        if (normwise)
            worst.take(normwiseError(d[i].re, d[i].im, re, im), i);
        else
            worst.take(std::max(ulpError(d[i].re, re), ulpError(d[i].im, im)), i);
    }
    reportAccuracy(name, worst.error, normwise ? "normwise relative" : "ulp");
    EXPECT_LE(worst.error, bound) << show(a[worst.arg]) << " / " << show(b[worst.arg]) << " -> " << show(d[worst.arg]);
}

TEST(DivComplexAccuracy, EverySlotAgainstMpfr)
{
    // A24 and A53 are run here under a label shared with A21 and A50, whereas VectorPathsBitForBit
    // runs A21 and A50. The pair 0, 0 selects operands of any binade; the fast slots are measured
    // only over limited exponents and by the normwise error.
    complexDivAccuracy<Zyl32fc>(zylsDiv_32fc_A24, "Div_32fc_A21/A24", -30, 30, false, 1.0);
    complexDivAccuracy<Zyl32fc>(zylsDiv_32fc_A24, "Div_32fc_A21/A24 (any)", 0, 0, false, 1.0);
    complexDivAccuracy<Zyl32fc>(zylsDiv_32fc_A11, "Div_32fc_A11", -30, 30, true, 0x1p-14);
    complexDivAccuracy<Zyl64fc>(zylsDiv_64fc_A53, "Div_64fc_A50/A53", -200, 200, false, 1.0);
    complexDivAccuracy<Zyl64fc>(zylsDiv_64fc_A53, "Div_64fc_A50/A53 (any)", 0, 0, false, 1.0);
    complexDivAccuracy<Zyl64fc>(zylsDiv_64fc_A26, "Div_64fc_A26", -200, 200, true, 0x1p-41);
}

#endif

} // namespace
