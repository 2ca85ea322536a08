// Complex powers: every element is exp(y log x) by the standard library's
// double-precision complex logarithm and exponential with the textbook
// product between them (the model below, bit for bit), the overflow
// warning, block layouts and in place, and results that do not follow the
// caller's rounding mode. Against MPC where it is installed.
#include "vm_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#if defined(ZYL_HAVE_MPC)
#include <mpc.h>
#endif

namespace {

using namespace vmtest;

// These objects are built at namespace scope, so the functions are listed before any test runs.
// Each name is typed separately from its function, and the two have to be kept in step by hand.
const VmRegister kExports{
    vmExport("zylsPow_32fc_A21", zylsPow_32fc_A21), vmExport("zylsPow_32fc_A24", zylsPow_32fc_A24),
    vmExport("zylsPow_32fc_A11", zylsPow_32fc_A11), vmExport("zylsPow_64fc_A50", zylsPow_64fc_A50),
    vmExport("zylsPow_64fc_A53", zylsPow_64fc_A53), vmExport("zylsPow_64fc_A26", zylsPow_64fc_A26),
};

// The constant exponent is passed by value, where the two-vector power takes a pointer to one
// exponent for each element.
template <class C>
using PowxC = StatusCode (*)(const C*, C, C*, int32_t);

// Wraps a constant-exponent power in the untyped call that a VmExport holds. The lambda captures f
// and c by value because it is called long after this function has returned. It ignores the second
// source and second destination pointers, since the exponent already sits in the closure.
template <class C>
VmExport powxExport(const char* name, PowxC<C> f, C c)
{
    return {name, 1, 1, vmTypeOf<C>(), vmTypeOf<C>(), [f, c](const void* a, const void*, void* d, void*, int32_t n) {
                return f(static_cast<const C*>(a), c, static_cast<C*>(d), n);
            }};
}
const VmRegister kPowxExports{
    powxExport<Zyl32fc>("zylsPowx_32fc_A21", zylsPowx_32fc_A21, {1.5f, -0.25f}),
    powxExport<Zyl32fc>("zylsPowx_32fc_A24", zylsPowx_32fc_A24, {-2.0f, 0.0f}),
    powxExport<Zyl32fc>("zylsPowx_32fc_A11", zylsPowx_32fc_A11, {0.5f, 3.0f}),
    powxExport<Zyl64fc>("zylsPowx_64fc_A50", zylsPowx_64fc_A50, {1.5, -0.25}),
    powxExport<Zyl64fc>("zylsPowx_64fc_A53", zylsPowx_64fc_A53, {-2.0, 0.0}),
    powxExport<Zyl64fc>("zylsPowx_64fc_A26", zylsPowx_64fc_A26, {0.5, 3.0}),
};

// a b + c d with both products rounded (out of line: nothing fuses).
[[gnu::noinline]] double sumOfProducts(double a, double b, double c, double d)
{
    // The volatile stores force each product to be rounded to double before the sum. A fused
    // multiply-add would skip one of those roundings and could change the last bit, and the tests
    // compare with this model for equality.
    volatile double p = a * b, q = c * d;
    return p + q;
}

// With L = log x, the product y L has the real part yr Lr - yi Li and the imaginary part yr Li +
// yi Lr, and the result is its exponential. For x = i and y = 2, L is (0, pi/2) and the product is
// (0, pi), so the result is (-1, 1.2e-16) and not an exact -1. That is why kernels are compared
// with this model and not with the mathematical power.
std::complex<double> model(std::complex<double> x, std::complex<double> y)
{
    const std::complex<double> L = std::log(x);
    // The minus sign goes on y.imag(), which is exact, so the helper needs only a sum.
    const double tr = sumOfProducts(y.real(), L.real(), -y.imag(), L.imag());
    const double ti = sumOfProducts(y.real(), L.imag(), y.imag(), L.real());
    return std::exp(std::complex<double>(tr, ti));
}

// The first pair is the base and the second the exponent. Only the base is tested for zero, and -0
// counts as zero there, so a pole such as (0, 0)^(-2, 0) is kept out of the overflow warning.
template <class F>
bool finiteNonzero(F a, F b, F c, F d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && !(a == 0 && b == 0);
}

// Writes w only when the element overflows, so the caller has to set it to StatusOk first.
Zyl64fc model64(const Zyl64fc& x, const Zyl64fc& y, StatusCode& w)
{
    const auto r = model({x.re, x.im}, {y.re, y.im});
    const Zyl64fc out{r.real(), r.imag()};
    // One infinite part is enough, and a NaN part does not count.
    if (finiteNonzero(x.re, x.im, y.re, y.im) && (std::isinf(out.re) || std::isinf(out.im)))
        w = StatusWarnOverflow;
    return out;
}

// Widens the operands, which is exact, computes in double and rounds once to float at the end.
// Overflow is judged after that narrowing: 1e30 squared is a finite 1e60 in double but infinite as
// a float, so it warns here.
Zyl32fc model32(const Zyl32fc& x, const Zyl32fc& y, StatusCode& w)
{
    const auto r = model({x.re, x.im}, {y.re, y.im});
    const Zyl32fc out{float(r.real()), float(r.imag())};
    if (finiteNonzero(x.re, x.im, y.re, y.im) && (std::isinf(out.re) || std::isinf(out.im)))
        w = StatusWarnOverflow;
    return out;
}

// Random operands for the comparisons with the model. The exponents flag chooses a narrower span
// of magnitudes, so that many of the powers stay finite.
template <class C>
std::vector<C> complexPool(size_t n, bool exponents)
{
    using F = decltype(C{}.re);
    const auto sv = specialValues<F>();
    std::vector<C> v(n);
    for (size_t i = 0; i < n; ++i) {
        const auto part = [&] {
            // One draw decides the kind of value and also picks the special value. The test for 11
            // comes first, so k = 55 gives a special value although 5 divides it too. About 1 part
            // in 11 is special, 2 in 11 are zero and the rest are random.
            const uint64_t k = vmRng()();
            if (k % 11 == 0)
                return sv[k % sv.size()];
            if (k % 5 == 0)
                return F(0);
            return exponents ? randomInBinades<F>(-3, 4) : randomInBinades<F>(-20, 20);
        };
        // A braced list is evaluated from left to right, so the real part is always drawn before
        // the imaginary one.
        v[i] = C{part(), part()};
    }
    return v;
}

TEST(PowComplex, EveryElementIsTheModel)
{
    const auto x64 = complexPool<Zyl64fc>(700, false), y64 = complexPool<Zyl64fc>(700, true);
    for (auto f : {zylsPow_64fc_A50, zylsPow_64fc_A53, zylsPow_64fc_A26})
        checkKernel2<Zyl64fc, Zyl64fc>(f, x64, y64, model64);
    const auto x32 = complexPool<Zyl32fc>(700, false), y32 = complexPool<Zyl32fc>(700, true);
    for (auto f : {zylsPow_32fc_A21, zylsPow_32fc_A24, zylsPow_32fc_A11})
        checkKernel2<Zyl32fc, Zyl32fc>(f, x32, y32, model32);
}

TEST(PowComplex, ConstantExponentIsTheModel)
{
    const auto x64 = complexPool<Zyl64fc>(300, false);
    const auto x32 = complexPool<Zyl32fc>(300, false);
    // The constants cover a general exponent, a purely imaginary one, a negative real one, an
    // infinite one and a large one. At 800 the result overflows double once |x| passes roughly
    // 2^1.28, about 2.4, so the warning is exercised. The infinite exponent never warns, because
    // the model asks for finite operands.
    for (const Zyl64fc c : {Zyl64fc{2.5, -1.0}, Zyl64fc{0.0, 1.0}, Zyl64fc{-3.0, 0.0},
                            Zyl64fc{std::numeric_limits<double>::infinity(), 1.0}, Zyl64fc{800.0, 0.5}}) {
        for (auto f : {zylsPowx_64fc_A50, zylsPowx_64fc_A53, zylsPowx_64fc_A26}) {
            // The copy in is source and destination of the in-place call, which destroys it, so
            // every kernel gets a fresh one.
            std::vector<Zyl64fc> r(x64.size()), in = x64;
            StatusCode want = StatusOk;
            for (size_t i = 0; i < x64.size(); ++i) {
                StatusCode w = StatusOk;
                const Zyl64fc m = model64(x64[i], c, w);
                if (w != StatusOk)
                    want = w;
                r[i] = m;
            }
            std::vector<Zyl64fc> out(x64.size());
            EXPECT_EQ(f(x64.data(), c, out.data(), int32_t(x64.size())), want);
            EXPECT_EQ(f(in.data(), c, in.data(), int32_t(in.size())), want); // in place
            for (size_t i = 0; i < x64.size(); ++i) {
                EXPECT_TRUE(sameElement(out[i], r[i], false)) << i << " " << show(x64[i]);
                EXPECT_TRUE(sameElement(in[i], r[i], false)) << i;
            }
        }
        const Zyl32fc c32{float(c.re), float(c.im)};
        for (auto f : {zylsPowx_32fc_A21, zylsPowx_32fc_A24, zylsPowx_32fc_A11}) {
            std::vector<Zyl32fc> out(x32.size());
            StatusCode want = StatusOk;
            // This call only supplies the values. The loop below compares them and gathers the
            // expected status on the way, and the second call after it checks that status.
            f(x32.data(), c32, out.data(), int32_t(x32.size()));
            for (size_t i = 0; i < x32.size(); ++i) {
                StatusCode w = StatusOk;
                EXPECT_TRUE(sameElement(out[i], model32(x32[i], c32, w), false)) << i << " " << show(x32[i]);
                if (w != StatusOk)
                    want = w;
            }
            EXPECT_EQ(f(x32.data(), c32, out.data(), int32_t(x32.size())), want);
        }
    }
}

// Overflow is reported for finite, nonzero bases and finite exponents,
// real ones included; a pole, infinite or NaN inputs and NaN results are not.
TEST(PowComplex, OverflowWarning)
{
    struct C64 {
        Zyl64fc x, y;
        StatusCode status;
    };
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // Overflow starts where the real part of y log x passes about 709.8. For 1e200 squared it is 2
    // * 460.5 = 921, for 2^1100 it is 762, and for (1e-200, 1e-200)^-3 it is about 1380.
    const C64 cases[] = {
        {{1e200, 1}, {2, 1e-10}, StatusWarnOverflow},
        {{1e200, 0}, {2, 0}, StatusWarnOverflow}, // a real base and exponent overflow too
        {{0, 1e200}, {2, 0}, StatusWarnOverflow},
        {{-1e300, 0}, {3, 0}, StatusWarnOverflow},
        {{2, 0}, {1100, 0}, StatusWarnOverflow},
        {{0, 0}, {-2, 0}, StatusOk}, // a pole
        {{0, 0}, {-2, 1}, StatusOk},
        {{inf, 1}, {2, 0}, StatusOk},
        {{1e200, 1}, {nan, 1}, StatusOk},
        {{1e200, 1}, {2, inf}, StatusOk},
        {{1e-200, 1e-200}, {-3, 0}, StatusWarnOverflow},
        {{1e-200, 0}, {3, 0}, StatusOk}, // underflows
        {{2, 3}, {0.5, -1}, StatusOk},
    };
    for (const auto& c : cases) {
        for (auto f : {zylsPow_64fc_A50, zylsPow_64fc_A53, zylsPow_64fc_A26}) {
            Zyl64fc r;
            EXPECT_EQ(f(&c.x, &c.y, &r, 1), c.status) << show(c.x) << " ^ " << show(c.y);
        }
        for (auto f : {zylsPowx_64fc_A50, zylsPowx_64fc_A53, zylsPowx_64fc_A26}) {
            Zyl64fc r;
            EXPECT_EQ(f(&c.x, c.y, &r, 1), c.status) << show(c.x) << " ^ " << show(c.y);
        }
    }
    // single precision: the double result overflows on narrowing
    const Zyl32fc x{1e30f, 1}, y{2, 1e-10f};
    Zyl32fc r;
    EXPECT_EQ(zylsPow_32fc_A21(&x, &y, &r, 1), StatusWarnOverflow);
    // The imaginary part overflows as well: the angle is about 1e-10 * ln(1e30) = 6.9e-9, and 1e60
    // times that is still far above the largest float.
    EXPECT_TRUE(std::isinf(r.re) && std::isinf(r.im));
    const Zyl32fc xr{1e20f, 0}, yr{2, 0};
    EXPECT_EQ(zylsPowx_32fc_A11(&xr, yr, &r, 1), StatusWarnOverflow);
    EXPECT_EQ(r.re, std::numeric_limits<float>::infinity());
    // the warning of the last element that gives one
    std::vector<Zyl64fc> xs(40, Zyl64fc{1.5, 0.5}), ys(40, Zyl64fc{2, 0}), rs(40);
    // Element 5 overflows, while element 33 is a pole and gives no warning. The status from
    // element 5 has to survive the ordinary elements and the pole behind it.
    xs[5] = {1e200, 1};
    xs[33] = {0, 0};
    ys[33] = {-1, 0};
    EXPECT_EQ(zylsPow_64fc_A50(xs.data(), ys.data(), rs.data(), 40), StatusWarnOverflow);
}

TEST(PowComplex, ArgumentChecks)
{
    Zyl64fc a{1, 1}, r;
    // The size is checked before the pointers: three null pointers with a length of 0 report the
    // bad size.
    EXPECT_EQ(zylsPow_64fc_A50(nullptr, nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(zylsPow_64fc_A50(&a, nullptr, &r, 1), StatusNullPointer);
    EXPECT_EQ(zylsPowx_64fc_A53(nullptr, a, &r, 1), StatusNullPointer);
    EXPECT_EQ(zylsPowx_64fc_A26(&a, a, nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsPowx_64fc_A26(&a, a, &r, -3), StatusBadSize);
}

#if defined(ZYL_HAVE_MPC)
// The model is exp(y log x) with a textbook product; MPC's correctly
// rounded power agrees to within the cancellation that product allows.
TEST(PowComplex, AgreesWithMpc)
{
    // The inputs have 53 bits, so they hold the doubles exactly. The result has 200 bits, so its
    // own error is negligible beside the double it is compared with.
    mpc_t mx, my, mr;
    mpc_init2(mx, 53);
    mpc_init2(my, 53);
    mpc_init2(mr, 200);
    double worst = 0;
    for (int i = 0; i < 2000; ++i) {
        const Zyl64fc x{randomInBinades<double>(-5, 5), randomInBinades<double>(-5, 5)};
        const Zyl64fc y{randomInBinades<double>(-3, 3), randomInBinades<double>(-3, 3)};
        Zyl64fc r;
        zylsPow_64fc_A53(&x, &y, &r, 1);
        mpc_set_d_d(mx, x.re, x.im, MPC_RNDNN);
        mpc_set_d_d(my, y.re, y.im, MPC_RNDNN);
        mpc_pow(mr, mx, my, MPC_RNDNN);
        const double re = mpfr_get_d(mpc_realref(mr), MPFR_RNDN), im = mpfr_get_d(mpc_imagref(mr), MPFR_RNDN);
        // The error is the distance in the complex plane relative to the modulus. A relative error
        // for each part would blow up where one part is close to zero.
        const double e = std::hypot(r.re - re, r.im - im) / std::hypot(re, im);
        // |t| times the rounding of log x bounds the relative error
        const double t = std::abs(std::complex<double>(y.re, y.im) * std::log(std::complex<double>(x.re, x.im)));
        // For |t| = 20 the bound is 8e-16 * 21, about 1.7e-14. This is an EXPECT and not an
        // ASSERT, so a failure does not skip the mpc_clear calls after the loop.
        EXPECT_LE(e, 8e-16 * (1 + t)) << show(x) << " ^ " << show(y);
        worst = std::max(worst, e / (1 + t));
    }
    mpc_clear(mx);
    mpc_clear(my);
    mpc_clear(mr);
}
#endif

} // namespace
