// acosh, asinh and atanh of real vectors: special values and their warnings,
// the values the kernels are known to give, odd symmetry and the tiny
// arguments that come back unchanged, position independence and the
// last-warning rule, and accuracy against MPFR in every binade and at the
// thresholds where the methods switch.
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

// The same eighteen kernels are listed again in kSlots32 and kSlots64, and the tests walk those
// tables. A kernel entered only here is run by no table-driven test.
const VmRegister kExports{
    vmExport("zylsAcosh_32f_A11", zylsAcosh_32f_A11), vmExport("zylsAcosh_32f_A21", zylsAcosh_32f_A21),
    vmExport("zylsAcosh_32f_A24", zylsAcosh_32f_A24), vmExport("zylsAcosh_64f_A26", zylsAcosh_64f_A26),
    vmExport("zylsAcosh_64f_A50", zylsAcosh_64f_A50), vmExport("zylsAcosh_64f_A53", zylsAcosh_64f_A53),
    vmExport("zylsAsinh_32f_A11", zylsAsinh_32f_A11), vmExport("zylsAsinh_32f_A21", zylsAsinh_32f_A21),
    vmExport("zylsAsinh_32f_A24", zylsAsinh_32f_A24), vmExport("zylsAsinh_64f_A26", zylsAsinh_64f_A26),
    vmExport("zylsAsinh_64f_A50", zylsAsinh_64f_A50), vmExport("zylsAsinh_64f_A53", zylsAsinh_64f_A53),
    vmExport("zylsAtanh_32f_A11", zylsAtanh_32f_A11), vmExport("zylsAtanh_32f_A21", zylsAtanh_32f_A21),
    vmExport("zylsAtanh_32f_A24", zylsAtanh_32f_A24), vmExport("zylsAtanh_64f_A26", zylsAtanh_64f_A26),
    vmExport("zylsAtanh_64f_A50", zylsAtanh_64f_A50), vmExport("zylsAtanh_64f_A53", zylsAtanh_64f_A53),
};

// Picks the domain, the special cases and the MPFR reference of a slot. A new value needs a branch
// in each switch and if-chain below, several of which treat Atanh or Asinh as the default.
enum class Fn { Acosh, Asinh, Atanh };
// Read only by boundOf, where it chooses the tolerance and whether errors count in ulps or as
// relative errors. A wrong level in a table therefore loosens or tightens the accuracy test and
// changes nothing else.
enum class Level { High, Mid, Fast };

// Ties a kernel to what the tests must know about it, so that one template serves both precisions
// and all three functions. The name goes only into traces and reports.
template <class F>
struct Slot {
    const char* name;
    Kernel<F> f;
    Fn fn;
    Level level;
};

const Slot<float> kSlots32[] = {
    {"zylsAcosh_32f_A24", zylsAcosh_32f_A24, Fn::Acosh, Level::High},
    {"zylsAcosh_32f_A21", zylsAcosh_32f_A21, Fn::Acosh, Level::Mid},
    {"zylsAcosh_32f_A11", zylsAcosh_32f_A11, Fn::Acosh, Level::Fast},
    {"zylsAsinh_32f_A24", zylsAsinh_32f_A24, Fn::Asinh, Level::High},
    {"zylsAsinh_32f_A21", zylsAsinh_32f_A21, Fn::Asinh, Level::Mid},
    {"zylsAsinh_32f_A11", zylsAsinh_32f_A11, Fn::Asinh, Level::Fast},
    {"zylsAtanh_32f_A24", zylsAtanh_32f_A24, Fn::Atanh, Level::High},
    {"zylsAtanh_32f_A21", zylsAtanh_32f_A21, Fn::Atanh, Level::Mid},
    {"zylsAtanh_32f_A11", zylsAtanh_32f_A11, Fn::Atanh, Level::Fast},
};
const Slot<double> kSlots64[] = {
    {"zylsAcosh_64f_A53", zylsAcosh_64f_A53, Fn::Acosh, Level::High},
    {"zylsAcosh_64f_A50", zylsAcosh_64f_A50, Fn::Acosh, Level::Mid},
    {"zylsAcosh_64f_A26", zylsAcosh_64f_A26, Fn::Acosh, Level::Fast},
    {"zylsAsinh_64f_A53", zylsAsinh_64f_A53, Fn::Asinh, Level::High},
    {"zylsAsinh_64f_A50", zylsAsinh_64f_A50, Fn::Asinh, Level::Mid},
    {"zylsAsinh_64f_A26", zylsAsinh_64f_A26, Fn::Asinh, Level::Fast},
    {"zylsAtanh_64f_A53", zylsAtanh_64f_A53, Fn::Atanh, Level::High},
    {"zylsAtanh_64f_A50", zylsAtanh_64f_A50, Fn::Atanh, Level::Mid},
    {"zylsAtanh_64f_A26", zylsAtanh_64f_A26, Fn::Atanh, Level::Fast},
};

// Runs a kernel on a vector of length one. Without a status pointer the returned status is
// dropped, so callers that care about warnings have to pass one.
template <class F>
F one(Kernel<F> f, F x, StatusCode* status = nullptr)
{
    F y;
    const StatusCode s = f(&x, &y, 1);
    if (status)
        *status = s;
    return y;
}

// The NaN an argument outside the domain gives: the processor's default NaN
// (sign set) in single precision, the positive quiet NaN in double.
template <class F>
F domainNan()
{
    // The size of F tells float from double. The branch is chosen at compile time, so each bit
    // pattern is built in its own format and no NaN passes through a conversion that could change
    // its bits.
    if constexpr (sizeof(F) == 4)
        return floatFromBits(0xFFC00000u);
    else
        return doubleFromBits(0x7FF8000000000000ull);
}

// ---- special values --------------------------------------------------------------------------

template <class F>
void expectSpecialValues(const Slot<F>& k)
{
    using L = std::numeric_limits<F>;
    SCOPED_TRACE(k.name);
    const F inf = L::infinity();
    // Both NaNs carry a payload, and the quiet one also has its sign set, so a kernel that
    // answered with a default NaN would differ from the expected bits. In the signalling patterns
    // the top mantissa bit is clear and a lower one is set, which keeps them from reading as
    // infinity.
    const F qnan = sizeof(F) == 4 ? F(floatFromBits(0xFFC12345u)) : F(doubleFromBits(0xFFF8000000012345ull));
    const F snan = sizeof(F) == 4 ? F(floatFromBits(0x7FA00001u)) : F(doubleFromBits(0x7FF4000000000001ull));
    struct Case {
        F x;
        F want;
        StatusCode status;
    };
    // NaN arguments are common to all three functions: they come back quiet and raise no warning,
    // even for acosh and atanh, whose domains are limited.
    std::vector<Case> cases = {{qnan, qnan, StatusOk}, {snan, quieted(snan), StatusOk}};
    const F nan = domainNan<F>();
    switch (k.fn) {
    case Fn::Acosh:
        // The domain of acosh starts at 1, so zeros of either sign, denormals and the largest
        // value below 1 all warn. The argument 1 itself belongs to the domain and gives +0 without
        // a warning.
        for (F x : {F(0.5), F(0), -F(0), F(-1), -L::denorm_min(), L::denorm_min(), std::nextafter(F(1), F(0)), -inf,
                    -L::max()})
            cases.push_back({x, nan, StatusWarnDomain});
        cases.push_back({F(1), F(0), StatusOk});
        cases.push_back({inf, inf, StatusOk});
        break;
    case Fn::Asinh:
        // These arguments are fixed points of asinh at working precision. For tiny x the next term
        // of the series, x^3/6, is far below half an ulp, and zeros must keep their sign.
        for (F x : {F(0), -F(0), L::denorm_min(), -L::denorm_min(), L::min(), inf, -inf})
            cases.push_back({x, x, StatusOk});
        break;
    case Fn::Atanh:
        // The poles at 1 and -1 have exact infinite limits and a status of their own. The very
        // next value above 1 already counts as outside the domain and gives NaN, as does infinity.
        cases.push_back({F(1), inf, StatusWarnSingularity});
        cases.push_back({F(-1), -inf, StatusWarnSingularity});
        for (F x : {std::nextafter(F(1), F(2)), F(1.5), F(-2), L::max(), inf, -inf})
            cases.push_back({x, nan, StatusWarnDomain});
        for (F x : {F(0), -F(0), L::denorm_min(), -L::min()})
            cases.push_back({x, x, StatusOk});
        break;
    }
    for (const Case& c : cases) {
        // Left unset on purpose of the call: one() stores the kernel's status here before it is
        // compared.
        StatusCode s;
        const F y = one(k.f, c.x, &s);
        EXPECT_TRUE(sameValue(y, c.want, true)) << showBits(c.x) << " gave " << showBits(y);
        EXPECT_EQ(s, c.status) << showBits(c.x);
    }
}

TEST(InverseHyperbolic, SpecialValuesAndTheirWarnings)
{
    for (const auto& k : kSlots32)
        expectSpecialValues(k);
    for (const auto& k : kSlots64)
        expectSpecialValues(k);
}

// ---- values the kernels are known to give ---------------------------------------------------

// Within `ulps` of want (the kernels' own last bits follow from their
// reciprocal estimates).
template <class F>
void expectNear(const char* name, Kernel<F> f, F x, F want, double ulps = 1)
{
    StatusCode s;
    const F y = one(f, x, &s);
    EXPECT_EQ(s, StatusOk) << name;
    // The ulp is the gap from want to the next value above it, so want must be finite. For
    // 1.3169579f, which lies in [1, 2), the gap is 2^-23, about 1.2e-7. The difference is taken in
    // double so that for float it is not rounded again.
    const F u = std::nextafter(want, std::numeric_limits<F>::infinity()) - want;
    EXPECT_LE(std::fabs(double(y) - double(want)), ulps * double(u))
        << name << "(" << showBits(x) << ") = " << showBits(y) << ", want " << showBits(want);
}

TEST(InverseHyperbolic, KnownValues)
{
    // Single precision: each slot's value near the places its method changes.
    for (auto f : {zylsAcosh_32f_A24, zylsAcosh_32f_A21, zylsAcosh_32f_A11}) {
        // 1073741760 is 2^30 - 64, the float just below 2^30. The slope of acosh there is about
        // 2^-30, so the true values differ by about 6e-8, while floats near 21.49 are 1.9e-6
        // apart. Both arguments must therefore give the same bits on either side of the switch.
        const float big = one(f, 1073741824.0f), below = one(f, 1073741760.0f);
        EXPECT_EQ(bitsOf(big), bitsOf(below)) << "no jump at 2^30";
        EXPECT_NEAR(big, 21.487562f, 2e-6f);
        // For large x the result is close to ln(2x), but 2x overflows at the largest float. A
        // kernel has to add ln 2 separately or scale to reach 89.416.
        EXPECT_NEAR(one(f, std::numeric_limits<float>::max()), 89.41599f, 1e-5f);
        // The argument is 1 + 2^-23. Near 1, acosh(1 + d) is about sqrt(2d), here sqrt(2^-22) =
        // 2^-11 = 4.8828125e-4, so an error in forming x - 1 would show at once.
        const float y = one(f, floatFromBits(0x3F800001u));
        EXPECT_NEAR(y, 4.8828125e-4f, 1e-9f);
    }
    for (auto f : {zylsAcosh_32f_A24, zylsAcosh_32f_A21}) {
        expectNear("acosh", f, 1.5f, 0.96242365f);
        expectNear("acosh", f, 2.0f, 1.3169579f);
        expectNear("acosh", f, 10.0f, 2.993223f);
    }
    for (auto f : {zylsAsinh_32f_A24, zylsAsinh_32f_A21}) {
        expectNear("asinh", f, 1.0f, 0.88137358f);
        expectNear("asinh", f, 0.5f, 0.48121181f);
        expectNear("asinh", f, 0.0625f, 0.06245938f);
        const float above = std::nextafter(0.0625f, 1.0f); // the square-root branch
        expectNear("asinh", f, above, float(std::asinh(double(above))));
    }
    // These are the fast kernel's own values, not the rounded true ones: asinh(1) is 0.88137358,
    // about 2e-5 away in relative terms. A change of method in A11 can fail here while still
    // meeting its 2^-11 bound.
    expectNear("asinh A11", zylsAsinh_32f_A11, 1.0f, 0.88135648f);
    expectNear("asinh A11", zylsAsinh_32f_A11, 0.5f, 0.48119634f);
    for (auto f : {zylsAtanh_32f_A24, zylsAtanh_32f_A21}) {
        expectNear("atanh", f, 0.5f, 0.54930615f);
        expectNear("atanh", f, 0.25f, 0.25541282f);
    }
    expectNear("atanh A11", zylsAtanh_32f_A11, 0.5f, 0.54929179f);
    expectNear("atanh A11", zylsAtanh_32f_A11, 0.25f, 0.25540793f);
    // The argument is 1 - 2^-24, the largest float below 1. There atanh is half of ln(2^25), that
    // is 12.5 ln 2 = 8.66434.
    for (auto f : {zylsAtanh_32f_A24, zylsAtanh_32f_A21, zylsAtanh_32f_A11})
        EXPECT_NEAR(one(f, floatFromBits(0x3F7FFFFFu)), 8.66434f, 2e-5f);
    for (auto f : {zylsAsinh_32f_A24, zylsAsinh_32f_A21, zylsAsinh_32f_A11}) {
        EXPECT_EQ(one(f, 1073741824.0f), one(f, 1073741760.0f));
        EXPECT_NEAR(one(f, std::numeric_limits<float>::max()), 89.415985f, 1e-5f);
    }

    // Double precision.
    const double atanhTop = 18.714973875118524, acosh2 = 1.3169578969248168;
    // At 1 - 2^-53 the true value is 27 ln 2, and all three levels must hit the same double
    // exactly, the fast one included.
    for (auto f : {zylsAtanh_64f_A53, zylsAtanh_64f_A50, zylsAtanh_64f_A26})
        EXPECT_EQ(one(f, doubleFromBits(0x3FEFFFFFFFFFFFFFull)), atanhTop);
    for (auto f : {zylsAcosh_64f_A53, zylsAcosh_64f_A50, zylsAcosh_64f_A26}) {
        // The tolerance has to admit the fast slot: 2^-26 relative at 1.317 is about 2e-8. The
        // tighter one-ulp check further down is for A53 alone.
        EXPECT_NEAR(one(f, 2.0), acosh2, 1e-7);
        EXPECT_NEAR(one(f, 1.0 + 0x1p-52), 2.1073424255447014e-8, 1e-18);
        EXPECT_NEAR(one(f, std::numeric_limits<double>::max()), 710.475860073944, 1e-12);
        // Doubles near 21.49 are 3.6e-15 apart, so the neighbour below 2^30 may fall short by at
        // most two steps, and it must never exceed the value at 2^30.
        const double big = one(f, 0x1p30), below = one(f, std::nextafter(0x1p30, 0.0));
        EXPECT_NEAR(big, 21.487562597358306, 1e-12);
        EXPECT_LE(below, big);
        EXPECT_GE(below, big - 1e-14);
    }
    expectNear("acosh A53", zylsAcosh_64f_A53, 2.0, acosh2);
    expectNear("acosh A53", zylsAcosh_64f_A53, 1.0 + 0x1p-52, 2.1073424255447014e-8);
    for (auto f : {zylsAsinh_64f_A53, zylsAsinh_64f_A50, zylsAsinh_64f_A26}) {
        EXPECT_NEAR(one(f, 0x1p30), 21.487562597358306, 1e-12);
        EXPECT_NEAR(one(f, -std::numeric_limits<double>::max()), -710.4758600739439, 1e-12);
    }
}

// ---- symmetry and tiny arguments ---------------------------------------------------------------

template <class F>
void expectOddAndTiny(const Slot<F>& k)
{
    SCOPED_TRACE(k.name);
    // acosh is defined only from 1 upwards, so it has neither odd symmetry nor tiny arguments.
    if (k.fn == Fn::Acosh)
        return;
    std::vector<F> xs;
    for (int i = 0; i < 2000; ++i) {
        F x = std::fabs(randomAnyBinade<F>());
        // Folds arguments of 1 and more into the domain of atanh: 3 becomes 1/5 and 1 becomes 1/3.
        // Without this the calls below would warn and fail their status checks.
        if (k.fn == Fn::Atanh && !(x < 1))
            x = F(1) / (x + F(2));
        xs.push_back(x);
    }
    std::vector<F> neg(xs.size()), yp(xs.size()), yn(xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        neg[i] = -xs[i];
    ASSERT_EQ(k.f(xs.data(), yp.data(), int32_t(xs.size())), StatusOk);
    ASSERT_EQ(k.f(neg.data(), yn.data(), int32_t(xs.size())), StatusOk);
    // Comparing bits rather than values also tells -0 from +0.
    for (size_t i = 0; i < xs.size(); ++i)
        ASSERT_EQ(bitsOf(yn[i]), bitsOf(-yp[i])) << showBits(xs[i]);
    // What comes back unchanged: asinh below 2^-24 (2^-53), atanh below
    // 2^-103 (2^-970) and at that bound.
    constexpr bool single = sizeof(F) == 4;
    const int top = k.fn == Fn::Asinh ? (single ? -24 : -53) : (single ? -103 : -970);
    std::vector<F> tiny;
    // The lower exponent, -155 for float and -1051 for double, lies below the normal range, so
    // denormal arguments are within reach.
    for (int i = 0; i < 300; ++i)
        tiny.push_back(randomInBinades<F>(std::numeric_limits<F>::min_exponent - 30, top));
    tiny.push_back(F(std::ldexp(F(1), top)));
    for (F x : tiny)
        EXPECT_EQ(bitsOf(one(k.f, x)), bitsOf(x)) << showBits(x);
}

TEST(InverseHyperbolic, OddAndTinyArgumentsExact)
{
    for (const auto& k : kSlots32)
        expectOddAndTiny(k);
    for (const auto& k : kSlots64)
        expectOddAndTiny(k);
}

// ---- the whole vector -----------------------------------------------------------------------

template <class F>
std::vector<F> poolFor(Fn fn)
{
    std::vector<F> special = specialValues<F>();
    // 2 is valid for acosh but outside the domain of atanh, and -3 is outside both, so the pool
    // contains warning elements for either function whatever the random draws give.
    special.push_back(F(2));
    special.push_back(F(-3));
    return mixedPool<F>(1100, [fn] {
        const F x = randomAnyBinade<F>();
        switch (fn) {
        // Three draws in four are moved into the domain and the rest stay raw, which mixes
        // ordinary results with warnings. For atanh, fmod keeps the signed fraction: -2.75 becomes
        // -0.75.
        case Fn::Acosh: return vmRng()() % 4 ? F(1) + std::fabs(x) : x;
        case Fn::Atanh: return vmRng()() % 4 ? F(std::fmod(double(x), 1.0)) : x;
        default: return x;
        }
    }, special);
}

// Every length, alignment and in-place call gives each element the result it
// has alone, and the status of the last element that warned.
TEST(InverseHyperbolic, PositionIndependenceAndLastWarning)
{
    // No model is passed, so nothing here says whether a result is accurate; that is left to the
    // other tests.
    for (const auto& k : kSlots32) {
        SCOPED_TRACE(k.name);
        checkKernel1<float, float>(k.f, poolFor<float>(k.fn));
    }
    for (const auto& k : kSlots64) {
        SCOPED_TRACE(k.name);
        checkKernel1<double, double>(k.f, poolFor<double>(k.fn));
    }
}

template <class F>
void expectStatus(Kernel<F> f, std::vector<F> x, StatusCode want)
{
    // The output has one more element than the input, preset to 42, and the kernel is told only
    // the input's length. That extra element shows a write past the end.
    std::vector<F> y(x.size() + 1, F(42));
    EXPECT_EQ(f(x.data(), y.data(), int32_t(x.size())), want);
    EXPECT_EQ(y.back(), F(42)) << "nothing written past the end";
}

template <class F>
void expectLastWarning(const Slot<F>& k)
{
    SCOPED_TRACE(k.name);
    const F nan = std::numeric_limits<F>::quiet_NaN();
    if (k.fn == Fn::Atanh) {
        // 1 is a pole and 2 lies outside the domain. Running the pair in both orders shows that
        // the later warning wins rather than the graver one, and {2, nan} shows that a NaN does
        // not reset an earlier warning.
        expectStatus<F>(k.f, {1, 2}, StatusWarnDomain);
        expectStatus<F>(k.f, {2, 1}, StatusWarnSingularity);
        expectStatus<F>(k.f, {2, nan}, StatusWarnDomain);
        expectStatus<F>(k.f, {nan, nan, nan}, StatusOk);
        // The only warning sits in the last of 31 elements. An odd length leaves a remainder for
        // any loop that takes an even number at a time.
        std::vector<F> v(31, F(0.25));
        v[30] = -1;
        expectStatus<F>(k.f, v, StatusWarnSingularity);
    } else if (k.fn == Fn::Acosh) {
        // The invalid element is followed by two valid ones, so the status has to survive the
        // elements after it.
        std::vector<F> v(40, F(3));
        v[37] = F(0.5);
        expectStatus<F>(k.f, v, StatusWarnDomain);
        expectStatus<F>(k.f, {nan, F(2)}, StatusOk);
    } else {
        // Neither infinities nor a NaN among them may make asinh warn.
        std::vector<F> v(33, std::numeric_limits<F>::infinity());
        v[5] = nan;
        expectStatus<F>(k.f, v, StatusOk);
    }
}

TEST(InverseHyperbolic, LastWarningWins)
{
    for (const auto& k : kSlots32)
        expectLastWarning(k);
    for (const auto& k : kSlots64)
        expectLastWarning(k);
}

// ---- accuracy -------------------------------------------------------------------------------

#if defined(ZYL_HAVE_MPFR)

MpfrFn referenceOf(Fn fn)
{
    switch (fn) {
    case Fn::Acosh: return mpfr_acosh;
    case Fn::Asinh: return mpfr_asinh;
    default: return mpfr_atanh;
    }
}

// Arguments of every binade of the domain, close to the ends (1 for acosh
// and atanh) and around the places the methods switch.
template <class F>
std::vector<F> accuracyArguments(Fn fn, size_t n)
{
    using L = std::numeric_limits<F>;
    constexpr int p = L::digits;
    constexpr bool single = sizeof(F) == 4;
    // Random arguments come first and the neighbours of fixed thresholds are added after them, so
    // the result is longer than n.
    std::vector<F> v;
    auto& g = vmRng();
    for (size_t i = 0; i < n; ++i) {
        const F any = std::fabs(randomAnyBinade<F>(g));
        // For float the exponents run from -26 to 0, so that 1 + near and 1 - near approach 1 down
        // to the last bits of the format.
        const F near = std::fabs(randomInBinades<F>(-p - 2, 0, g)); // (0, 1): close to the ends
        switch (fn) {
        case Fn::Acosh: v.push_back(i % 2 ? F(1) + near : F(1) + any); break;
        // Two draws in three cover all magnitudes. The third is kept between about 2^-14 and 2^3,
        // which random binades would seldom hit.
        case Fn::Asinh: v.push_back(i % 3 ? any : randomInBinades<F>(-14, 3, g)); break;
        case Fn::Atanh:
            v.push_back(i % 2 ? F(1) - near : std::fabs(randomInBinades<F>(single ? -105 : -972, 0, g)));
            break;
        }
    }
    std::vector<F> bounds = {F(0x1p-12), F(0x1p-4), F(0x1p-9), F(0x1p-31), F(0x1p30), F(0.75), F(1.5), F(2),
                             L::max()};
    // 2^-970 is zero in float, so each precision gets the bound below which its own atanh returns
    // the argument.
    bounds.push_back(single ? F(0x1p-103) : F(0x1p-970));
    for (F b : bounds) {
        for (F x : around(b, 3)) {
            // One list serves all three functions, so bounds outside a domain are mapped into it:
            // for atanh 2 becomes 1 - 2/4 = 0.5, and for acosh 0.75 becomes 1.75. An infinity
            // would turn into NaN for atanh, which is why the finiteness test comes last.
            if (fn == Fn::Atanh && !(x < 1))
                x = F(1) - x / (x + 2);
            if (fn == Fn::Acosh && !(x > 1))
                x = F(1) + x;
            if (std::isfinite(x))
                v.push_back(x);
        }
    }
    return v;
}

// The bound of each level: the highest within an ulp, the middle within 3
// (2.5 in double), the fastest within 2^-11 (2^-26) relative error.
template <class F>
double boundOf(Level level, bool& relative)
{
    // Set for every level, so a caller may pass an uninitialised flag but must read it only after
    // this call. A bound of 2^-11 relative would be 2^12 to 2^13 ulps in float.
    relative = level == Level::Fast;
    switch (level) {
    case Level::High: return 1.0;
    case Level::Mid: return sizeof(F) == 4 ? 3.0 : 2.5;
    default: return sizeof(F) == 4 ? 0x1p-11 : 0x1p-26;
    }
}

template <class F, size_t N>
void expectAccuracy(const Slot<F> (&slots)[N], size_t n)
{
    for (Fn fn : {Fn::Acosh, Fn::Asinh, Fn::Atanh}) {
        // The references are built once per function and shared by its slots, so all levels are
        // judged on the same arguments.
        const RefSet<F> refs(accuracyArguments<F>(fn, n), referenceOf(fn));
        for (const auto& k : slots) {
            if (k.fn != fn)
                continue;
            bool relative;
            const double bound = boundOf<F>(k.level, relative);
            const auto w = refs.worst(k.f, relative);
            reportAccuracy(k.name, w.error, relative ? "relative" : "ulp");
            EXPECT_LE(w.error, bound) << k.name << " at " << showBits(w.arg);
        }
    }
}

TEST(InverseHyperbolic, AccuracyAgainstMpfr)
{
    expectAccuracy(kSlots32, sweep(4000));
    expectAccuracy(kSlots64, sweep(4000));
}

#endif // ZYL_HAVE_MPFR

} // namespace
