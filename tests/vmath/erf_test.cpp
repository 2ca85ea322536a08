// erf, erfc and the normal distribution function of real vectors: special
// values, saturation and the far tails with their warnings (including the
// +0 some slots give just inside the tail bound), odd symmetry of erf,
// position independence and the last-warning rule, and accuracy against
// MPFR (Phi(x) = erfc(-x / sqrt 2) / 2) in every binade and across the
// denormal results.
#include "accuracy.h"
#include "exp_check.h"
#include "ref_set.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace vmtest;

// Runs each kernel through two slot tables, whose rows carry the function and accuracy level that
// later code uses to choose cases, argument pools, reference and bound. Point tests call a kernel
// on a single element and compare value and status. Vector tests put special values among ordinary
// ones and check result bits, the returned status or the element past the end. The accuracy test,
// built only with MPFR, measures the slots of a function on one shared argument set and holds the
// worst error of each to its level's bound.
const VmRegister kExports{
    vmExport("zylsCdfNorm_32f_A11", zylsCdfNorm_32f_A11), vmExport("zylsCdfNorm_32f_A21", zylsCdfNorm_32f_A21),
    vmExport("zylsCdfNorm_32f_A24", zylsCdfNorm_32f_A24), vmExport("zylsCdfNorm_64f_A26", zylsCdfNorm_64f_A26),
    vmExport("zylsCdfNorm_64f_A50", zylsCdfNorm_64f_A50), vmExport("zylsCdfNorm_64f_A53", zylsCdfNorm_64f_A53),
    vmExport("zylsErf_32f_A11", zylsErf_32f_A11),         vmExport("zylsErf_32f_A21", zylsErf_32f_A21),
    vmExport("zylsErf_32f_A24", zylsErf_32f_A24),         vmExport("zylsErf_64f_A26", zylsErf_64f_A26),
    vmExport("zylsErf_64f_A50", zylsErf_64f_A50),         vmExport("zylsErf_64f_A53", zylsErf_64f_A53),
    vmExport("zylsErfc_32f_A11", zylsErfc_32f_A11),       vmExport("zylsErfc_32f_A21", zylsErfc_32f_A21),
    vmExport("zylsErfc_32f_A24", zylsErfc_32f_A24),
};

// Selects the cases a slot gets, its random argument range and its MPFR reference. A new
// enumerator needs its own branch in poolFor, referenceOf and accuracyArguments, since their last
// branches would otherwise treat it as CdfNorm or Erf.
enum class Fn { Erf, Erfc, CdfNorm };
enum class Level { High, Mid, Fast };

template <class F>
struct Slot {
    const char* name;
    Kernel<F> f;
    Fn fn;
    Level level;
};

// Order matters: ErfSpecialValuesAndSaturation picks rows 0 to 2 by index and pairs each with its
// own saturation point, so the erf rows must stay first and run High, Mid, Fast. The other tests
// filter on fn and accept any order.
const Slot<float> kSlots32[] = {
    {"zylsErf_32f_A24", zylsErf_32f_A24, Fn::Erf, Level::High},
    {"zylsErf_32f_A21", zylsErf_32f_A21, Fn::Erf, Level::Mid},
    {"zylsErf_32f_A11", zylsErf_32f_A11, Fn::Erf, Level::Fast},
    {"zylsErfc_32f_A24", zylsErfc_32f_A24, Fn::Erfc, Level::High},
    {"zylsErfc_32f_A21", zylsErfc_32f_A21, Fn::Erfc, Level::Mid},
    {"zylsErfc_32f_A11", zylsErfc_32f_A11, Fn::Erfc, Level::Fast},
    {"zylsCdfNorm_32f_A24", zylsCdfNorm_32f_A24, Fn::CdfNorm, Level::High},
    {"zylsCdfNorm_32f_A21", zylsCdfNorm_32f_A21, Fn::CdfNorm, Level::Mid},
    {"zylsCdfNorm_32f_A11", zylsCdfNorm_32f_A11, Fn::CdfNorm, Level::Fast},
};
// The first three rows are again indexed directly by the erf saturation test.
const Slot<double> kSlots64[] = {
    {"zylsErf_64f_A53", zylsErf_64f_A53, Fn::Erf, Level::High},
    {"zylsErf_64f_A50", zylsErf_64f_A50, Fn::Erf, Level::Mid},
    {"zylsErf_64f_A26", zylsErf_64f_A26, Fn::Erf, Level::Fast},
    {"zylsCdfNorm_64f_A53", zylsCdfNorm_64f_A53, Fn::CdfNorm, Level::High},
    {"zylsCdfNorm_64f_A50", zylsCdfNorm_64f_A50, Fn::CdfNorm, Level::Mid},
    {"zylsCdfNorm_64f_A26", zylsCdfNorm_64f_A26, Fn::CdfNorm, Level::Fast},
};

// Evaluates f on a vector of length 1, so the status belongs to x alone and no neighbouring
// element can cause or hide a warning.
template <class F>
F one(Kernel<F> f, F x, StatusCode* status = nullptr)
{
    F y;
    const StatusCode s = f(&x, &y, 1);
    if (status)
        *status = s;
    return y;
}

template <class F>
struct Case {
    F x;
    F want;
    StatusCode status;
};

// Each case is a separate call, which ties an unexpected warning to one argument; the message
// prints bit patterns because neighbouring values can look alike in decimal.
template <class F>
void expectCases(const Slot<F>& k, const std::vector<Case<F>>& cases)
{
    for (const auto& c : cases) {
        StatusCode s;
        const F y = one(k.f, c.x, &s);
        EXPECT_TRUE(sameValue(y, c.want, true)) << k.name << "(" << showBits(c.x) << ") = " << showBits(y)
                                                << ", want " << showBits(c.want);
        EXPECT_EQ(s, c.status) << k.name << "(" << showBits(c.x) << ")";
    }
}

// ---- special values, saturation, the tails ------------------------------------------------------

TEST(ErrorFunctions, ErfSpecialValuesAndSaturation)
{
    // saturatesFrom does double duty: its type selects F, and its value is the smallest argument
    // tested for a result of exactly 1.
    const auto run = [](const auto& k, auto saturatesFrom) {
        using F = std::remove_cvref_t<decltype(saturatesFrom)>;
        using L = std::numeric_limits<F>;
        // Only the arm matching F's width is evaluated, so the NaN is built at its own width and
        // never converted from the other one, which would quiet a signalling NaN and alter its
        // payload bits.
        const F qnan = sizeof(F) == 4 ? F(floatFromBits(0xFFC12345u)) : F(doubleFromBits(0xFFF8000000012345ull));
        const F snan = sizeof(F) == 4 ? F(floatFromBits(0x7FA00001u)) : F(doubleFromBits(0x7FF4000000000001ull));
        std::vector<Case<F>> cases = {{F(0), F(0), StatusOk},        {-F(0), -F(0), StatusOk},
                                      {L::infinity(), F(1), StatusOk}, {-L::infinity(), F(-1), StatusOk},
                                      {qnan, qnan, StatusOk},          {snan, quieted(snan), StatusOk},
                                      {-snan, quieted(-snan), StatusOk}};
        // The saturation point, the next value above it (all the points are below 10, so nextafter
        // steps upward), a value well beyond and the largest finite one must give exactly 1, and
        // their negatives exactly -1.
        for (F x : {saturatesFrom, std::nextafter(saturatesFrom, F(10)), F(7), L::max()}) {
            cases.push_back({x, F(1), StatusOk});
            cases.push_back({-x, F(-1), StatusOk});
        }
        expectCases(k, cases);
        // Denormal arguments: close to (2/sqrt pi) x, never zero.
        for (F x : {L::denorm_min() * 7, L::min() / 3, -L::min() / 5}) {
            // The extra denorm_min in the tolerance allows for rounding to the denormal grid. In
            // single precision 7 spacings map to about 7.9, and the tolerance is about 1.01
            // spacings, so both 7 and 8 pass.
            const F y = one(k.f, x);
            EXPECT_NE(y, F(0)) << k.name;
            EXPECT_NEAR(double(y), 1.1283791670955126 * double(x), std::fabs(double(x)) * 1e-3 + L::denorm_min())
                << k.name;
        }
    };
    run(kSlots32[0], 3.9296875f);
    run(kSlots32[1], 3.91796875f);
    run(kSlots32[2], 2.5939007f);
    run(kSlots64[0], 5.9921875);
    run(kSlots64[1], 5.91796875);
    run(kSlots64[2], 5.91796875);
}

// A NaN in every position of a block and of a padded last block keeps its
// payload and sign; erf never warns.
TEST(ErrorFunctions, ErfNanInEveryLane)
{
    const auto run = [](const auto& k, auto nan) {
        using F = decltype(nan);
        // Lengths one below, at and one above 8, 16 and 32 exercise full blocks as well as the
        // shortest and longest remainders, with the NaN visiting every index of each.
        for (int len : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33}) {
            for (int at = 0; at < len; ++at) {
                std::vector<F> x(len, F(0.75)), y(len);
                x[at] = nan;
                ASSERT_EQ(k.f(x.data(), y.data(), len), StatusOk);
                // Compared as bits because a NaN is unequal even to itself, and the sign and
                // payload must match too. Both inputs used below are signalling, one negative and
                // one positive, so the kernel has to set the quiet bit.
                ASSERT_EQ(bitsOf(y[at]), bitsOf(quieted(nan))) << k.name << " len " << len << " at " << at;
            }
        }
    };
    for (const auto& k : kSlots32)
        if (k.fn == Fn::Erf)
            run(k, floatFromBits(0xFF812345u));
    for (const auto& k : kSlots64)
        if (k.fn == Fn::Erf)
            run(k, doubleFromBits(0x7FF4000000012345ull));
}

TEST(ErrorFunctions, CdfNormSingleTails)
{
    const float inf = INFINITY, nan = floatFromBits(0x7FC12345u);
    // Adjacent floats near -14.1702. For negative numbers the larger bit pattern lies further from
    // zero, so bound is the last argument with a nonzero result and below the first that
    // underflows.
    const float bound = floatFromBits(0xC162B914u), below = floatFromBits(0xC162B915u);
    // The expected results in units of 2^-149, about 1.4e-45: Phi(-14) is about 7.79e-45, or 5.56
    // units, which rounds to 6.
    const float tiny = floatFromBits(1), sixTiny = floatFromBits(6);
    for (const auto& k : kSlots32) {
        if (k.fn != Fn::CdfNorm)
            continue;
        // Minus infinity gives an exact 0 and therefore StatusOk, while the finite -1e30 gives 0
        // by underflow and must warn.
        expectCases<float>(k, {{0.0f, 0.5f, StatusOk},
                               {-0.0f, 0.5f, StatusOk},
                               {floatFromBits(0x80000005u), 0.5f, StatusOk},
                               {inf, 1.0f, StatusOk},
                               {20.0f, 1.0f, StatusOk},
                               {5.42f, 1.0f, StatusOk},
                               {-inf, 0.0f, StatusOk},
                               {nan, nan, StatusOk},
                               {-14.0f, sixTiny, StatusOk},
                               {bound, tiny, StatusOk},
                               {below, 0.0f, StatusWarnUnderflow},
                               {-1e30f, 0.0f, StatusWarnUnderflow},
                               {-14.1640625f, tiny, StatusOk}});
        // All three levels meet the same absolute tolerances here, far tighter than the 2^-11
        // relative error the sweep allows the fastest one.
        EXPECT_NEAR(one(k.f, 1.0f), 0.84134471f, 2e-7f);
        EXPECT_NEAR(one(k.f, -1.0f), 0.15865526f, 2e-7f);
        EXPECT_NEAR(one(k.f, -2.0f), 0.022750132f, 2e-8f);
        EXPECT_NEAR(one(k.f, 5.0f), 0.99999970f, 6e-8f);
    }
    // Just inside the bound the middle and highest slots read the last grid
    // point, whose values are zero: +0 where Phi is about half the smallest
    // denormal. The fastest slot's coarser grid still gives 2^-149 there.
    EXPECT_EQ(bitsOf(one(zylsCdfNorm_32f_A21, -14.17f)), 0u);
    EXPECT_EQ(bitsOf(one(zylsCdfNorm_32f_A24, -14.17f)), 0u);
    EXPECT_EQ(bitsOf(one(zylsCdfNorm_32f_A11, -14.17f)), 1u);
}

TEST(ErrorFunctions, CdfNormDoubleTails)
{
    const double inf = INFINITY, nan = doubleFromBits(0xFFF8000000012345ull);
    // Neighbouring doubles near -38.4854, the last argument that still gives the smallest denormal
    // and the first that underflows.
    const double xcut = doubleFromBits(0xc0433e21dc3f3bd7ull), below = doubleFromBits(0xc0433e21dc3f3bd8ull);
    const double tiny = doubleFromBits(1);
    for (const auto& k : kSlots64) {
        if (k.fn != Fn::CdfNorm)
            continue;
        // At 2^-55 the exact result exceeds 0.5 by only about 0.4 * 2^-55, a tenth of the spacing
        // 2^-53 there, so 0.5 is the rounded value. The cutoff is one-sided: 38.49 saturates to 1
        // without a warning.
        expectCases<double>(k, {{0.0, 0.5, StatusOk},
                                {-0.0, 0.5, StatusOk},
                                {0x1p-55, 0.5, StatusOk},
                                {-doubleFromBits(3), 0.5, StatusOk},
                                {8.3, 1.0, StatusOk},
                                {38.49, 1.0, StatusOk},
                                {100.0, 1.0, StatusOk},
                                {inf, 1.0, StatusOk},
                                {-inf, 0.0, StatusOk},
                                {nan, nan, StatusOk},
                                {-38.48, tiny, StatusOk},
                                {xcut, tiny, StatusOk},
                                {below, 0.0, StatusWarnUnderflow},
                                {-1e300, 0.0, StatusWarnUnderflow}});
        EXPECT_NEAR(one(k.f, 1.0), 0.8413447460685429, 1e-15);
        EXPECT_NEAR(one(k.f, -1.0), 0.15865525393145705, 1e-15);
        EXPECT_NEAR(one(k.f, -5.0), 2.866515718791939e-07, 1e-20);
        // Dividing by the expected value turns the check into a relative one; with results this
        // small, any ordinary absolute tolerance would accept zero.
        EXPECT_NEAR(one(k.f, -37.0) / 5.725571222524577e-300, 1.0, 1e-8);
        // This result is denormal and the reference has four digits, hence the wider tolerance of
        // 1e-3.
        EXPECT_NEAR(one(k.f, -38.0) / 2.885e-316, 1.0, 1e-3);
    }
}

TEST(ErrorFunctions, ErfcSingleTails)
{
    const float inf = INFINITY, nan = floatFromBits(0xFFC12345u);
    // Adjacent floats near 10.0542. The underflow lies on the positive side for erfc, so here the
    // larger bit pattern is the first to warn.
    const float bound = floatFromBits(0x4120DDFBu), above = floatFromBits(0x4120DDFCu), tiny = floatFromBits(1);
    for (const auto& k : kSlots32) {
        if (k.fn != Fn::Erfc)
            continue;
        expectCases<float>(k, {{0.0f, 1.0f, StatusOk},
                               {-0.0f, 1.0f, StatusOk},
                               {floatFromBits(0x00000009u), 1.0f, StatusOk},
                               {floatFromBits(0x80400000u), 1.0f, StatusOk},
                               {0x1p-49f, 1.0f, StatusOk},
                               {-inf, 2.0f, StatusOk},
                               {-10.0625f, 2.0f, StatusOk},
                               {-1e30f, 2.0f, StatusOk},
                               {bound, tiny, StatusOk},
                               {above, 0.0f, StatusWarnUnderflow},
                               {100.0f, 0.0f, StatusWarnUnderflow},
                               {std::numeric_limits<float>::max(), 0.0f, StatusWarnUnderflow},
                               {inf, 0.0f, StatusOk},
                               {nan, nan, StatusOk}});
        EXPECT_NEAR(one(k.f, 1.0f), 0.157299206f, 2e-8f);
        EXPECT_NEAR(one(k.f, -1.0f), 1.84270084f, 2.4e-7f);
    }
    // The highest slot's last node is zero from just above 10.0390625, the
    // fastest slot's from 10.046875: +0 where erfc is about half the
    // smallest denormal.
    EXPECT_EQ(bitsOf(one(zylsErfc_32f_A24, 10.0390625f)), 1u);
    EXPECT_EQ(bitsOf(one(zylsErfc_32f_A24, 10.04f)), 0u);
    // Results are not monotone at this edge: the float just inside bound gives +0, while bound
    // itself gives 2^-149 in the cases above. A change to the tail handling has to keep both.
    EXPECT_EQ(bitsOf(one(zylsErfc_32f_A24, std::nextafter(bound, 0.0f))), 0u);
    EXPECT_EQ(bitsOf(one(zylsErfc_32f_A11, 10.046875f)), 0u);
    EXPECT_EQ(bitsOf(one(zylsErfc_32f_A11, std::nextafter(10.046875f, 0.0f))), 1u);
    EXPECT_EQ(bitsOf(one(zylsErfc_32f_A21, 10.05f)), 1u);
}

TEST(ErrorFunctions, ErfIsOdd)
{
    const auto run = [](const auto& k, auto sample) {
        using F = decltype(sample);
        // Half the arguments come from binades -8 to 3, where erf varies, and half from any
        // binade. Taking fabs first puts the positive and negative arguments in separate calls,
        // and comparing bits also tells -0 from +0.
        std::vector<F> x(3000), nx(3000), y(3000), ny(3000);
        for (size_t i = 0; i < x.size(); ++i) {
            x[i] = i % 2 ? std::fabs(randomAnyBinade<F>()) : F(std::fabs(double(randomInBinades<F>(-8, 3))));
            nx[i] = -x[i];
        }
        ASSERT_EQ(k.f(x.data(), y.data(), int32_t(x.size())), StatusOk);
        ASSERT_EQ(k.f(nx.data(), ny.data(), int32_t(x.size())), StatusOk);
        for (size_t i = 0; i < x.size(); ++i)
            ASSERT_EQ(bitsOf(ny[i]), bitsOf(-y[i])) << k.name << " " << showBits(x[i]);
    };
    for (const auto& k : kSlots32)
        if (k.fn == Fn::Erf)
            run(k, 0.0f);
    for (const auto& k : kSlots64)
        if (k.fn == Fn::Erf)
            run(k, 0.0);
}

// ---- the whole vector -----------------------------------------------------------------------

template <class F>
std::vector<F> poolFor(Fn fn)
{
    std::vector<F> special = specialValues<F>();
    constexpr bool single = sizeof(F) == 4;
    if (fn == Fn::CdfNorm) {
        // Lies past the cutoff near -14.17 or -38.49, so the pool is sure to contain a warning
        // element; the next entry is the last argument that does not warn.
        special.push_back(single ? F(-20) : F(-40));
        special.push_back(single ? F(floatFromBits(0xC162B914u)) : F(doubleFromBits(0xc0433e21dc3f3bd7ull)));
    }
    if (fn == Fn::Erfc)
        special.push_back(F(11));
    // Each span reaches a little past the last tail or saturation bound, for example 14.5 against
    // 14.17, so uniform draws land on both sides of it.
    const double span = fn == Fn::CdfNorm ? (single ? 14.5 : 39) : (fn == Fn::Erfc ? 10.5 : 6.5);
    return mixedPool<F>(1100, [span] {
        return vmRng()() % 3 ? uniformIn<F>(1, -span, span)[0] : randomAnyBinade<F>();
    }, special);
}

TEST(ErrorFunctions, PositionIndependenceAndLastWarning)
{
    for (const auto& k : kSlots32) {
        // checkKernel1 receives just the function and the pool, so the trace is what puts the
        // slot's name into its failure messages.
        SCOPED_TRACE(k.name);
        checkKernel1<float, float>(k.f, poolFor<float>(k.fn));
    }
    for (const auto& k : kSlots64) {
        SCOPED_TRACE(k.name);
        checkKernel1<double, double>(k.f, poolFor<double>(k.fn));
    }
}

TEST(ErrorFunctions, TheTailWarningWherever)
{
    const auto expectStatus = [](auto f, auto x, StatusCode want) {
        using F = typename decltype(x)::value_type;
        // One guard element beyond the length passed to the kernel; 42 cannot be a result, as
        // these functions stay within -1 to 2.
        std::vector<F> y(x.size() + 1, F(42));
        EXPECT_EQ(f(x.data(), y.data(), int32_t(x.size())), want);
        EXPECT_EQ(y.back(), F(42)) << "nothing written past the end";
    };
    for (auto f : {zylsCdfNorm_32f_A21, zylsCdfNorm_32f_A24, zylsCdfNorm_32f_A11}) {
        std::vector<float> v(45, 0.5f);
        expectStatus(f, v, StatusOk);
        // The sole underflow sits in the last element, which falls in a partial block for widths
        // of 4, 8 or 16, as 45 is a multiple of none of them.
        v[44] = -15;
        expectStatus(f, v, StatusWarnUnderflow);
        // An infinity and a NaN replace the underflow, so the status must return to StatusOk,
        // showing that neither value warns and nothing carries over from the previous call.
        v[44] = -INFINITY;
        v[3] = NAN;
        expectStatus(f, v, StatusOk);
    }
    for (auto f : {zylsCdfNorm_64f_A50, zylsCdfNorm_64f_A53, zylsCdfNorm_64f_A26}) {
        std::vector<double> v(39, 0.5);
        v[38] = -39;
        expectStatus(f, v, StatusWarnUnderflow);
        v[38] = -INFINITY;
        expectStatus(f, v, StatusOk);
    }
    for (auto f : {zylsErfc_32f_A21, zylsErfc_32f_A24, zylsErfc_32f_A11}) {
        std::vector<float> v(33, 1.0f);
        // Here the warning comes first and must survive the 32 ordinary elements after it.
        v[0] = 11;
        expectStatus(f, v, StatusWarnUnderflow);
        v[0] = INFINITY;
        expectStatus(f, v, StatusOk);
    }
}

// ---- accuracy -------------------------------------------------------------------------------

#if defined(ZYL_HAVE_MPFR)

// Phi(x) = erfc(-x / sqrt 2) / 2, the quotient taken 64 bits beyond the
// reference's precision.
int mpfrCdfNorm(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t)
{
    // erfc magnifies a relative error in its argument by about x^2 in the far tail. At x = -38.49
    // that is about 1480, or 11 bits, well covered by the 64 extra ones.
    VmRef t(mpfr_get_prec(r) + 64);
    mpfr_sqrt_ui(t, 2, MPFR_RNDN);
    mpfr_div(t, x, t, MPFR_RNDN);
    mpfr_neg(t, t, MPFR_RNDN);
    mpfr_erfc(r, t, MPFR_RNDN);
    // Halving only lowers the exponent, so it adds no rounding error to erfc's.
    mpfr_div_2ui(r, r, 1, MPFR_RNDN);
    return 0;
}

MpfrFn referenceOf(Fn fn)
{
    switch (fn) {
    case Fn::Erf: return mpfr_erf;
    case Fn::Erfc: return mpfr_erfc;
    default: return mpfrCdfNorm;
    }
}

// Every binade of either sign, the range the tables cover (uniformly), and
// the node, clamp and tail bounds.
template <class F>
std::vector<F> accuracyArguments(Fn fn, size_t n)
{
    constexpr bool single = sizeof(F) == 4;
    std::vector<F> v;
    double lo, hi;
    switch (fn) {
    case Fn::Erf: lo = -6.1, hi = 6.1; break;
    case Fn::Erfc: lo = -10.1, hi = 10.06; break;
    // The lower ends sit just past the cutoffs near -14.1702 and -38.4854, and at the upper ends
    // Phi already rounds to 1.
    default: lo = single ? -14.171 : -38.49, hi = single ? 6 : 8.5; break;
    }
    // Beyond the tables erfc and Phi are their limits (the tail tests);
    // small arguments of every binade.
    const int top = fn == Fn::Erf ? std::numeric_limits<F>::max_exponent : (single ? 4 : 6);
    // The exponent of the smallest denormal: -125 - 24 = -149 for float and -1021 - 53 = -1074 for
    // double.
    const int bottom = std::numeric_limits<F>::min_exponent - std::numeric_limits<F>::digits;
    // n counts the random draws alone, two thirds uniform over the range and one third spread over
    // binades; the marks below come on top.
    for (size_t i = 0; i < n; ++i)
        v.push_back(i % 3 ? uniformIn<F>(1, lo, hi)[0] : randomInBinades<F>(bottom, top));
    std::vector<double> marks = {3.5 / 256, 4.0 / 256, 3.5 / 128, 4.0 / 128, 2.5939007, 3.91796875, 3.9296875,
                                 5.91796875, 5.9921875, 0x1p-48, 0x1p-32, 0x1p-256, 0x1p-128, 1.0, 0.5};
    if (fn == Fn::Erfc)
        for (double m : {9.1945, 10.0390625, 10.046875, 10.0541945})
            marks.push_back(m);
    if (fn == Fn::CdfNorm)
        for (double m : {-14.1640625, -14.17, -37.52, -38.48, -8.0})
            marks.push_back(m);
    // Marks are narrowed to F before their neighbours are taken, so in single precision 0x1p-256
    // becomes 0 and tests the values around zero.
    for (double m : marks)
        for (F x : around(F(m), 4)) {
            v.push_back(x);
            v.push_back(-x);
        }
    return v;
}

// The bound of each level: the highest within an ulp, the middle within 2
// (2.5 for single-precision erf), the fastest within 2^-11 (single) and
// 2^-26 (double) relative error. Denormal results count in units of the
// denormal spacing; some slots give +0 where the exact value is just above
// half of it (above), which stays within these bounds.
template <class F>
double boundOf(Fn fn, Level level, bool& relative)
{
    // Sets the unit in which the returned bound is meant, relative error or ulps, so the two must
    // be used together.
    relative = level == Level::Fast;
    switch (level) {
    case Level::High: return 1.0;
    case Level::Mid: return sizeof(F) == 4 && fn == Fn::Erf ? 2.5 : 2.0;
    default: return sizeof(F) == 4 ? 0x1p-11 : 0x1p-26;
    }
}

template <class F, size_t N>
void expectAccuracy(const Slot<F> (&slots)[N], size_t n)
{
    for (Fn fn : {Fn::Erf, Fn::Erfc, Fn::CdfNorm}) {
        // Built once per function, so the references are computed a single time and the levels are
        // compared on identical arguments.
        const RefSet<F> refs(accuracyArguments<F>(fn, n), referenceOf(fn));
        for (const auto& k : slots) {
            if (k.fn != fn)
                continue;
            bool relative;
            // Must run before worst, because boundOf is what gives relative its value.
            const double bound = boundOf<F>(fn, k.level, relative);
            const auto w = refs.worst(k.f, relative);
            reportAccuracy(k.name, w.error, relative ? "relative" : "ulp");
            EXPECT_LE(w.error, bound) << k.name << " at " << showBits(w.arg);
        }
    }
}

TEST(ErrorFunctions, AccuracyAgainstMpfr)
{
    expectAccuracy(kSlots32, sweep(4000));
    expectAccuracy(kSlots64, sweep(4000));
}

#endif // ZYL_HAVE_MPFR

} // namespace
