// Real and complex products, and products by the conjugate.
#include "accuracy.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vmtest;

// Checks the real and complex vector products and the products by the conjugate, calling them with
// two sources, a destination and a length and comparing both the stored elements and the returned
// status. Pools of random values with specials mixed in feed the layout and conjugate checks,
// while fixed tables pin overflow, cancellation, infinities and NaN. A double-length model written
// in plain arithmetic gives the expected bits for moderate double-precision parts. Where MPFR is
// available, exact dot products bound the error of each part as well.
const VmRegister kExports{
    vmExport("zylsMul_32f_A24", zylsMul_32f_A24),
    vmExport("zylsMul_64f_A53", zylsMul_64f_A53),
    vmExport("zylsMul_32fc_A21", zylsMul_32fc_A21),
    vmExport("zylsMul_32fc_A24", zylsMul_32fc_A24),
    vmExport("zylsMul_32fc_A11", zylsMul_32fc_A11),
    vmExport("zylsMul_64fc_A50", zylsMul_64fc_A50),
    vmExport("zylsMul_64fc_A53", zylsMul_64fc_A53),
    vmExport("zylsMul_64fc_A26", zylsMul_64fc_A26),
    vmExport("zylsMulByConj_32fc_A21", zylsMulByConj_32fc_A21),
    vmExport("zylsMulByConj_32fc_A24", zylsMulByConj_32fc_A24),
    vmExport("zylsMulByConj_32fc_A11", zylsMulByConj_32fc_A11),
    vmExport("zylsMulByConj_64fc_A50", zylsMulByConj_64fc_A50),
    vmExport("zylsMulByConj_64fc_A53", zylsMulByConj_64fc_A53),
    vmExport("zylsMulByConj_64fc_A26", zylsMulByConj_64fc_A26),
};

template <class C>
using Kernel2c = StatusCode (*)(const C*, const C*, C*, int32_t);

TEST(Mul, RealProductsRoundOnce)
{
    // The reference lambda is one IEEE multiplication and leaves its status argument untouched.
    checkKernel2<float, float>(zylsMul_32f_A24, realPool<float>(), realPool<float>(),
                               [](const float& a, const float& b, StatusCode&) { return a * b; });
    checkKernel2<double, double>(zylsMul_64f_A53, realPool<double>(), realPool<double>(),
                                 [](const double& a, const double& b, StatusCode&) { return a * b; });
    // One case a slot: -0 * 5 keeps only the sign bit, infinity * 0 is NaN yet the status stays
    // StatusOk, and 1e-30 * 1e-10 = 1e-40 lies below the smallest normal float (about 1.2e-38) but
    // above the smallest denormal.
    const float a[] = {-0.0f, INFINITY, 1e-30f}, b[] = {5, 0, 1e-10f};
    float d[3];
    EXPECT_EQ(zylsMul_32f_A24(a, b, d, 3), StatusOk);
    EXPECT_EQ(bitsOf(d[0]), 0x80000000u);
    EXPECT_TRUE(std::isnan(d[1]));
    EXPECT_GT(d[2], 0.0f) << "denormal, not zero";
}

// Every complex kernel: the same bits for every length, alignment and in
// place, and the status of the last overflowing element, also with zero,
// infinite and NaN parts.
TEST(Mul, ComplexKernelsAreLayoutInvariant)
{
    for (auto f : {zylsMul_32fc_A21, zylsMul_32fc_A24, zylsMul_32fc_A11, zylsMulByConj_32fc_A21,
                   zylsMulByConj_32fc_A11}) {
        auto a = complexPool<Zyl32fc>(), b = complexPool<Zyl32fc>();
        // Plants a sure overflow at indices 0, 23, 46 and so on: 3.4e38 * 2 passes the largest
        // float, about 3.403e38. Spacing by an odd prime moves the overflow through the positions
        // of a power-of-two vector block.
        for (size_t i = 0; i < a.size(); i += 23)
            a[i] = {3.4e38f, 0}, b[i] = {2, 0};
        checkKernel2<Zyl32fc, Zyl32fc>(f, a, b);
        // Parts in [2^-2, 2^2) have products of similar size, so the subtraction in the real part
        // often cancels. The two bounds must differ, because complexPool takes lo == hi to mean
        // any binade.
        checkKernel2<Zyl32fc, Zyl32fc>(f, complexPool<Zyl32fc>(1100, -2, 2), complexPool<Zyl32fc>(1100, -2, 2));
    }
    for (auto f : {zylsMul_64fc_A50, zylsMul_64fc_A53, zylsMul_64fc_A26, zylsMulByConj_64fc_A50,
                   zylsMulByConj_64fc_A26}) {
        checkKernel2<Zyl64fc, Zyl64fc>(f, complexPool<Zyl64fc>(), complexPool<Zyl64fc>());
        // Products of the ranged parts stay within 2^600 in size, so here only the mixed-in
        // specials can bring infinities or overflow.
        checkKernel2<Zyl64fc, Zyl64fc>(f, complexPool<Zyl64fc>(1100, -300, 300), complexPool<Zyl64fc>(1100, -300, 300));
        // Narrow ranges: parts that cancel.
        checkKernel2<Zyl64fc, Zyl64fc>(f, complexPool<Zyl64fc>(1100, -2, 2), complexPool<Zyl64fc>(1100, -2, 2));
    }
}

// Multiplying by the conjugate is multiplying by the second factor with its
// imaginary sign flipped, in every kernel, for every input.
template <class C>
void expectConjugateForm(Kernel2c<C> byConj, Kernel2c<C> mul, const std::vector<C>& a, const std::vector<C>& b)
{
    // Only the imaginary sign changes in bc, so zeros, infinities and NaN go through the same
    // comparison as ordinary values.
    std::vector<C> bc = b, d1(a.size()), d2(a.size());
    for (auto& z : bc)
        z.im = -z.im;
    // One element a call ties each status to a single pair; over a longer run an overflow
    // elsewhere could hide a mismatch.
    for (size_t i = 0; i < a.size(); ++i) {
        const StatusCode s1 = byConj(&a[i], &b[i], &d1[i], 1);
        const StatusCode s2 = mul(&a[i], &bc[i], &d2[i], 1);
        // A failed ASSERT leaves only this helper, so the caller still goes on to its remaining
        // kernel pairs.
        ASSERT_EQ(s1, s2) << show(a[i]) << " " << show(b[i]);
        ASSERT_TRUE(sameElement(d1[i], d2[i], false)) << show(a[i]) << " " << show(b[i]);
    }
}

TEST(MulByConj, IsTheProductWithTheConjugate)
{
    // Each conjugate kernel is paired with the product of the same suffix, since results and
    // statuses are compared with no tolerance for differing accuracy.
    expectConjugateForm<Zyl32fc>(zylsMulByConj_32fc_A21, zylsMul_32fc_A21, complexPool<Zyl32fc>(),
                                 complexPool<Zyl32fc>());
    expectConjugateForm<Zyl32fc>(zylsMulByConj_32fc_A11, zylsMul_32fc_A11, complexPool<Zyl32fc>(),
                                 complexPool<Zyl32fc>());
    expectConjugateForm<Zyl64fc>(zylsMulByConj_64fc_A50, zylsMul_64fc_A50, complexPool<Zyl64fc>(),
                                 complexPool<Zyl64fc>());
    expectConjugateForm<Zyl64fc>(zylsMulByConj_64fc_A26, zylsMul_64fc_A26, complexPool<Zyl64fc>(),
                                 complexPool<Zyl64fc>());
}

// One row: factors, expected product, and the status wanted from the kernels other than the A11
// one, which must return StatusOk on each row.
struct Case32 {
    Zyl32fc a, b, want;
    StatusCode status;
};

TEST(Mul, SinglePrecisionComplexRules)
{
    const float inf = INFINITY, nan = NAN;
    // u * u is 1 + 2^-11 + 2^-24, which a float cannot hold. Fusing one product with the other
    // already rounded would leave a stray 2^-24 in the real part of (u + ui)^2, where the table
    // wants 0.
    const float u = 1.0f + 0x1p-12f;
    // The infinity rows fit one rule: in the infinite factor, infinite parts count as signed 1 and
    // the others as 0, and the product's signs carry the infinity. For (2 - 3i)(inf + inf i), 2 +
    // 3 = 5 gives inf and 2 - 3 = -1 gives -inf, where plain arithmetic would make the imaginary
    // part NaN. A NaN in the other factor, or a zero product, gives NaN.
    const Case32 cases[] = {
        {{3.4e38f, 0}, {2, 0}, {inf, 0}, StatusWarnOverflow},
        {{1, 0x1p-12f}, {1, -0x1p-12f}, {1, 0}, StatusOk},
        {{u, u}, {u, u}, {0, 2 * u * u}, StatusOk},
        {{inf, 0}, {2, 3}, {inf, inf}, StatusOk},
        {{inf, nan}, {2, 3}, {inf, inf}, StatusOk},
        {{2, -3}, {inf, inf}, {inf, -inf}, StatusOk},
        {{1, inf}, {nan, 0}, {nan, nan}, StatusOk},
        {{0, 0}, {inf, 0}, {nan, nan}, StatusOk},
        {{nan, 1}, {1, 1}, {nan, nan}, StatusOk},
    };
    for (auto f : {zylsMul_32fc_A21, zylsMul_32fc_A24, zylsMul_32fc_A11}) {
        for (const Case32& c : cases) {
            Zyl32fc d;
            const StatusCode s = f(&c.a, &c.b, &d, 1);
            // This kernel reports no overflow, but its stored value must still match the row,
            // infinity included.
            if (f == zylsMul_32fc_A11)
                EXPECT_EQ(s, StatusOk);
            else
                EXPECT_EQ(s, c.status) << show(c.a) << " " << show(c.b);
            EXPECT_TRUE(sameElement(d, c.want, false)) << show(c.a) << " " << show(c.b) << " -> " << show(d);
        }
    }
    // An overflow in the element-by-element tail after a full block.
    std::vector<Zyl32fc> a(21, Zyl32fc{1, 1}), b(21, Zyl32fc{1, 0}), d(21);
    // Index 20 of 21 lies past the last full block for widths 2, 4, 8 and 16, and it is the only
    // element that overflows, so the warning must come from the tail.
    a[20] = {3.4e38f, 3.4e38f};
    b[20] = {2, 0};
    EXPECT_EQ(zylsMul_32fc_A21(a.data(), b.data(), d.data(), 21), StatusWarnOverflow);
    // MulByConj: (1 + 2i) conj(3 + 4i) = 11 + 2i; a conj(a) = |a|^2 + 0i.
    const Zyl32fc x{1, 2}, y{3, 4};
    for (auto f : {zylsMulByConj_32fc_A21, zylsMulByConj_32fc_A24, zylsMulByConj_32fc_A11}) {
        Zyl32fc r;
        EXPECT_EQ(f(&x, &y, &r, 1), StatusOk);
        EXPECT_TRUE(sameElement(r, Zyl32fc{11, 2}, true));
        // Both sources are the same element here, so the kernel must accept aliased inputs.
        EXPECT_EQ(f(&y, &y, &r, 1), StatusOk);
        EXPECT_TRUE(sameElement(r, Zyl32fc{25, 0}, true));
    }
}

// The double-precision row; the A26 kernels are held to its value but must return StatusOk
// whatever its status says.
struct Case64 {
    Zyl64fc a, b, want;
    StatusCode status;
};

TEST(Mul, DoublePrecisionComplexRules)
{
    const double inf = INFINITY, nan = NAN;
    // Each part is judged by its exact sum, not by its products: (1e200 + 1e200i)(1e200 - 1e200i)
    // has an imaginary part of exactly 0 although both its products overflow. In the 2^-30 row, 1
    // - 2^-60 would round to 1 and cancel to 0, so -2^-60 survives only if the product's rounding
    // error is kept. Underflow to 0 raises no status.
    const Case64 cases[] = {
        {{1, 2}, {3, 4}, {-5, 10}, StatusOk},
        {{1e300, 0}, {1e300, 0}, {inf, 0}, StatusWarnOverflow},
        {{1e200, 1e200}, {1e200, -1e200}, {inf, 0}, StatusWarnOverflow},
        {{1e308, 1e308}, {1, 1}, {0, inf}, StatusWarnOverflow},
        {{1 + 0x1p-30, 1}, {1 - 0x1p-30, 1}, {-0x1p-60, 2}, StatusOk},
        {{1e-160, 1e-160}, {1e-160, -1e-160}, {2e-320, 0}, StatusOk},
        {{1e-200, 1e-200}, {1e-200, 1e-200}, {0, 0}, StatusOk},
        {{inf, 0}, {2, 0}, {inf, nan}, StatusOk},
        {{1.5, -2}, {inf, inf}, {inf, -inf}, StatusOk},
        {{1.5, inf}, {1.5, inf}, {-inf, nan}, StatusOk},
        {{0, 0}, {inf, 1}, {nan, nan}, StatusOk},
        {{inf, 0}, {nan, 1}, {nan, nan}, StatusOk},
    };
    for (auto f : {zylsMul_64fc_A50, zylsMul_64fc_A53, zylsMul_64fc_A26}) {
        for (const Case64& c : cases) {
            Zyl64fc d;
            const StatusCode s = f(&c.a, &c.b, &d, 1);
            EXPECT_EQ(s, f == zylsMul_64fc_A26 ? StatusOk : c.status) << show(c.a) << " " << show(c.b);
            EXPECT_TRUE(sameElement(d, c.want, false)) << show(c.a) << " " << show(c.b) << " -> " << show(d);
        }
    }
    // Extreme parts may still have ordinary results: with 2^600 and 2^-700 the products are
    // 2^-100, which cancel in the real part and add to 2^-99 in the imaginary one. The 2^-537 row
    // adds two smallest denormals, 2^-1074 each, into 2^-1073.
    const Case64 conj[] = {
        {{1, 2}, {3, 4}, {11, 2}, StatusOk},
        {{0x1p600, 0x1p600}, {0x1p-700, -0x1p-700}, {0, 0x1p-99}, StatusOk},
        {{0x1p-537, 0x1p-537}, {0x1p-537, 0x1p-537}, {0x1p-1073, 0}, StatusOk},
        {{0x1p600, 0}, {0x1p600, 0}, {inf, 0}, StatusWarnOverflow},
        {{0x1p-600, 0}, {0x1p-600, 0}, {0, 0}, StatusOk},
        {{1e300, 1e300}, {1e10, -1e10}, {0, inf}, StatusWarnOverflow},
        {{2, -3}, {inf, -inf}, {inf, -inf}, StatusOk},
        {{inf, 0}, {0, 0}, {nan, nan}, StatusOk},
        {{1, inf}, {nan, 0}, {nan, nan}, StatusOk},
    };
    for (auto f : {zylsMulByConj_64fc_A50, zylsMulByConj_64fc_A53, zylsMulByConj_64fc_A26}) {
        for (const Case64& c : conj) {
            Zyl64fc d;
            const StatusCode s = f(&c.a, &c.b, &d, 1);
            EXPECT_EQ(s, f == zylsMulByConj_64fc_A26 ? StatusOk : c.status) << show(c.a) << " " << show(c.b);
            EXPECT_TRUE(sameElement(d, c.want, false)) << show(c.a) << " " << show(c.b) << " -> " << show(d);
        }
    }
}

// The double-length product as the operations spell it, for elements whose
// parts lie in [2^-459, 2^510): the vector path must give these bits.
double twoSumErr(double x, double y, double& s)
{
    // Returns the exact rounding error of x + y, whichever is larger: for x = 1 and y = 2^-60, s
    // is 1 and the result 2^-60. The order of operations is essential; algebraic reassociation
    // would reduce the error to 0.
    s = x + y;
    const double t1 = x - s, t3 = s + t1;
    return (t1 + y) + (x - t3);
}

// Computes x1 * y1 + x2 * y2 with the rounding errors carried along; callers negate a first factor
// to subtract.
double modelPart(double x1, double y1, double x2, double y2)
{
    // The fused step recovers the product's exact error. With parts of at least 2^-459 the lowest
    // product bit is at least 2^-1022, so the error is representable, and below 2^510 the sum
    // stays under 2^1021.
    const double p = x1 * y1, ep = std::fma(x1, y1, -p);
    const double q = x2 * y2, eq = std::fma(x2, y2, -q);
    double S, U;
    const double eS = twoSumErr(p, q, S);
    const double eU = twoSumErr(ep, eq, U);
    // When the leading products cancel, S is 0 and H takes over the errors: (1 + 2^-30)(1 - 2^-30)
    // - 1 gives S = 0 and U = H = -2^-60. The final additions must keep their grouping, since the
    // comparison is bit for bit.
    const double H = S + U;
    const double eH = U + (S - H);
    return H + (eH + (eS + eU));
}

TEST(Mul, DoubleLengthPathBitForBit)
{
    const size_t n = 3000;
    std::vector<Zyl64fc> a = complexPool<Zyl64fc>(n, -100, 100), b = complexPool<Zyl64fc>(n, -100, 100), d(n), e(n);
    // The cancellation falls in the imaginary part of the conjugate product: im * re - re * (1 +
    // 2^-30) * im leaves about -2^-30 * re * im, losing some 30 leading bits.
    for (size_t i = 0; i < n; i += 3) // parts that cancel
        a[i] = {b[i].re * (1 + 0x1p-30), b[i].im};
    // Two different suffixes are held to the same model. Only a negative status stops the test.
    ASSERT_GE(zylsMul_64fc_A50(a.data(), b.data(), d.data(), int32_t(n)), 0);
    ASSERT_GE(zylsMulByConj_64fc_A53(a.data(), b.data(), e.data(), int32_t(n)), 0);
    const auto inRange = [](double x) { return std::fabs(x) >= 0x1p-459 && std::fabs(x) < 0x1p510; };
    int checked = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!(inRange(a[i].re) && inRange(a[i].im) && inRange(b[i].re) && inRange(b[i].im)))
            continue;
        ++checked;
        // Negating a part is exact, so one model serves the real and imaginary parts of both
        // products.
        const Zyl64fc want{modelPart(a[i].re, b[i].re, -a[i].im, b[i].im), modelPart(a[i].im, b[i].re, a[i].re, b[i].im)};
        ASSERT_TRUE(sameElement(d[i], want, true)) << show(a[i]) << " " << show(b[i]);
        const Zyl64fc wantConj{modelPart(a[i].re, b[i].re, a[i].im, b[i].im),
                               modelPart(a[i].im, b[i].re, -a[i].re, b[i].im)};
        ASSERT_TRUE(sameElement(e[i], wantConj, true)) << show(a[i]) << " " << show(b[i]);
    }
    // Keeps the test from passing with nearly all elements filtered out.
    EXPECT_GT(checked, 1000);
}

#if defined(ZYL_HAVE_MPFR)

// Slots 0 and 1 of the single-precision product: each part is the exact
// part rounded to double, then to single, bit for bit.
TEST(MulAccuracy, SinglePrecisionPartsRoundTwiceExactly)
{
    const size_t n = sweepSize();
    std::vector<Zyl32fc> a = complexPool<Zyl32fc>(n, -60, 60), b = complexPool<Zyl32fc>(n, -60, 60), d(n);
    for (size_t i = 0; i < n; ++i) // finite parts only here
        for (Zyl32fc* z : {&a[i], &b[i]}) {
            if (!std::isfinite(z->re))
                z->re = 1.5f;
            if (!std::isfinite(z->im))
                z->im = -0.75f;
        }
    for (auto [f, conj] : {std::pair{&zylsMul_32fc_A24, false}, std::pair{&zylsMulByConj_32fc_A21, true}}) {
        ASSERT_GE(f(a.data(), b.data(), d.data(), int32_t(n)), 0);
        VmRef re, im;
        for (size_t i = 0; i < n; ++i) {
            // Conjugation moves into the reference operand, so the two exactDot calls below serve
            // both kernels.
            const double bi = conj ? -double(b[i].im) : double(b[i].im);
            exactDot(re, a[i].re, b[i].re, a[i].im, bi, -1);
            exactDot(im, a[i].im, b[i].re, a[i].re, bi, 1);
            // The step through double matters: an exact 1 + 2^-24 + 2^-60 becomes 1 + 2^-24 in
            // double and then ties to 1 in single, while direct rounding would give 1 + 2^-23.
            const float wr = float(mpfr_get_d(re, MPFR_RNDN)), wi = float(mpfr_get_d(im, MPFR_RNDN));
            ASSERT_EQ(bitsOf(d[i].re), bitsOf(wr)) << i;
            ASSERT_EQ(bitsOf(d[i].im), bitsOf(wi)) << i;
        }
    }
    // Slot 2: single-precision fused forms where they keep 13 bits, the
    // double-precision rule elsewhere.
    WorstError<size_t> worst;
    ASSERT_GE(zylsMul_32fc_A11(a.data(), b.data(), d.data(), int32_t(n)), 0);
    VmRef re, im;
    for (size_t i = 0; i < n; ++i) {
        exactDot(re, a[i].re, b[i].re, a[i].im, b[i].im, -1);
        exactDot(im, a[i].im, b[i].re, a[i].re, b[i].im, 1);
        // An element with either part overflowing in single precision is left out, as no relative
        // error is meaningful there.
        if (std::isinf(mpfr_get_flt(re, MPFR_RNDN)) || std::isinf(mpfr_get_flt(im, MPFR_RNDN)))
            continue;
        // Relative error, or ulps of a denormal result, whichever is smaller.
        worst.take(std::max(std::min(relError(d[i].re, re), ulpError(d[i].re, re) * 0x1p-23),
                            std::min(relError(d[i].im, im), ulpError(d[i].im, im) * 0x1p-23)),
                   i);
    }
    reportAccuracy("Mul_32fc_A11 (per part)", worst.error, "relative");
    // 2^-13 is 1024 * 2^-23, so a denormal part passes within 1024 ulps even when its relative
    // error is large.
    EXPECT_LE(worst.error, 0x1p-13) << show(a[worst.arg]) << " " << show(b[worst.arg]) << " -> " << show(d[worst.arg]);
}

// Double precision: the double-length slots round each part once (within
// half an ulp and a hair), over every binade, denormal results included;
// the fast slot keeps 32 bits of each part it does not recompute.
TEST(MulAccuracy, DoublePrecisionParts)
{
    const size_t n = sweepSize();
    // Pass 0 draws from the whole exponent range, where products may overflow or vanish; pass 1
    // keeps parts within 2^-40 to 2^40, where neither product can.
    for (int range : {0, 1}) {
        std::vector<Zyl64fc> a(n), b(n), d(n);
        for (size_t i = 0; i < n; ++i) {
            for (Zyl64fc* z : {&a[i], &b[i]}) {
                z->re = range ? randomInBinades<double>(-40, 40) : randomAnyBinade<double>() * 0x1p-2;
                z->im = range ? randomInBinades<double>(-40, 40) : randomAnyBinade<double>() * 0x1p-2;
            }
        }
        for (auto [f, name] : {std::pair{&zylsMul_64fc_A53, "Mul_64fc_A53"}, std::pair{&zylsMul_64fc_A26, "Mul_64fc_A26"}}) {
            ASSERT_GE(f(a.data(), b.data(), d.data(), int32_t(n)), 0);
            WorstError<size_t> worst;
            VmRef re, im;
            for (size_t i = 0; i < n; ++i) {
                exactDot(re, a[i].re, b[i].re, a[i].im, b[i].im, -1);
                exactDot(im, a[i].im, b[i].re, a[i].re, b[i].im, 1);
                // The A53 kernel is measured on each element, overflowing ones included; the other
                // only where both exact parts round to finite doubles.
                if (f == zylsMul_64fc_A53)
                    worst.take(std::max(ulpError(d[i].re, re), ulpError(d[i].im, im)), i);
                else if (std::isfinite(mpfr_get_d(re, MPFR_RNDN)) && std::isfinite(mpfr_get_d(im, MPFR_RNDN)))
                    worst.take(std::max(std::min(relError(d[i].re, re), ulpError(d[i].re, re) * 0x1p-52),
                                        std::min(relError(d[i].im, im), ulpError(d[i].im, im) * 0x1p-52)),
                               i);
            }
            reportAccuracy(name, worst.error, f == zylsMul_64fc_A53 ? "ulp" : "relative");
            // 0.501 allows a thousandth of an ulp beyond correct rounding. For the other kernel,
            // 2^-32 is 2^20 * 2^-52, so a denormal part may be off by up to 2^20 ulps.
            if (f == zylsMul_64fc_A53)
                EXPECT_LE(worst.error, 0.501) << show(a[worst.arg]) << " " << show(b[worst.arg]);
            else
                EXPECT_LE(worst.error, 0x1p-32) << show(a[worst.arg]) << " " << show(b[worst.arg]);
        }
    }
}

#endif

} // namespace
