// Arcsine and arccosine of real vectors: the values at the ends and at the
// switch between the two branches, the domain warning and its NaN, NaNs
// passing through, accuracy against MPFR per slot, lengths and layouts.
#include "accuracy.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace vmtest;

// Twelve arcsine and arccosine kernels are held to fixed bit patterns, to the rules for bad
// arguments and NaNs, and to error bounds. Single values go through call, which also checks the
// returned status, while the vector tests use the function pointer directly. Slots ties the three
// kernels of one function and type together, so that one Exact row tests them all. The MPFR tests
// are built only with ZYL_HAVE_MPFR, and the sweep over every float runs only when bigTests()
// allows it.
const VmRegister kExports{
    vmExport("zylsAsin_32f_A21", zylsAsin_32f_A21), vmExport("zylsAsin_32f_A24", zylsAsin_32f_A24),
    vmExport("zylsAsin_32f_A11", zylsAsin_32f_A11), vmExport("zylsAsin_64f_A50", zylsAsin_64f_A50),
    vmExport("zylsAsin_64f_A53", zylsAsin_64f_A53), vmExport("zylsAsin_64f_A26", zylsAsin_64f_A26),
    vmExport("zylsAcos_32f_A21", zylsAcos_32f_A21), vmExport("zylsAcos_32f_A24", zylsAcos_32f_A24),
    vmExport("zylsAcos_32f_A11", zylsAcos_32f_A11), vmExport("zylsAcos_64f_A50", zylsAcos_64f_A50),
    vmExport("zylsAcos_64f_A53", zylsAcos_64f_A53), vmExport("zylsAcos_64f_A26", zylsAcos_64f_A26),
};

template <class F>
using Fn = StatusCode (*)(const F*, F*, int32_t);

// Runs the kernel on a vector of length one. The status check is an EXPECT, so the result comes
// back even after a wrong status and the caller's own comparison still runs.
template <class F>
F call(Fn<F> f, F x, StatusCode want = StatusOk)
{
    // Starts at zero, so a kernel that writes nothing yields a defined value to compare.
    F y{};
    EXPECT_EQ(f(&x, &y, 1), want) << showBits(x);
    return y;
}

// The members share one type and are filled by position, so a swapped pair would still compile.
// The order middle, highest, fastest must match the last three columns of Exact.
template <class F>
struct Slots {
    Fn<F> mid, high, fast;
};
const Slots<float> kAsin32{zylsAsin_32f_A21, zylsAsin_32f_A24, zylsAsin_32f_A11};
const Slots<float> kAcos32{zylsAcos_32f_A21, zylsAcos_32f_A24, zylsAcos_32f_A11};
// The double kernels follow the same order: A50 is held to 4 ulp, A53 to 1 ulp and A26 to a
// relative 2^-26 further down.
const Slots<double> kAsin64{zylsAsin_64f_A50, zylsAsin_64f_A53, zylsAsin_64f_A26};
const Slots<double> kAcos64{zylsAcos_64f_A50, zylsAcos_64f_A53, zylsAcos_64f_A26};

// Argument and results are kept as encodings, because a comparison of values would take -0 for +0.
template <class F, class U>
struct Exact {
    U x;
    U mid, high, fast;
};

// Callers spell out F and U, since U cannot be deduced from a braced list of rows.
template <class F, class U>
void expectExact(const char* name, const Slots<F>& s, const std::vector<Exact<F, U>>& cases)
{
    for (const auto& c : cases) {
        // Both arms are compiled for either F, hence the casts to a common type; only the arm that
        // fits the size is evaluated.
        const F x = sizeof(F) == 4 ? F(floatFromBits(uint32_t(c.x))) : F(doubleFromBits(uint64_t(c.x)));
        SCOPED_TRACE(testing::Message() << name << "(" << showBits(x) << ")");
        // The second call, inside the message, is evaluated only when the comparison fails.
        EXPECT_EQ(uint64_t(bitsOf(call(s.mid, x))), uint64_t(c.mid)) << "middle gives " << showBits(call(s.mid, x));
        EXPECT_EQ(uint64_t(bitsOf(call(s.high, x))), uint64_t(c.high)) << "highest gives " << showBits(call(s.high, x));
        EXPECT_EQ(uint64_t(bitsOf(call(s.fast, x))), uint64_t(c.fast)) << "fastest gives " << showBits(call(s.fast, x));
    }
}

// The ends of the domain, zeros, denormals and tiny values, and the two
// sides of the switch at |x| = 0.5.
TEST(AsinAcos32f, ExactValues)
{
    using E = Exact<float, uint32_t>;
    // The two rows around 0.5 show the branches meeting: from 0x3EFFFFFF to 0x3F000000 the middle
    // result moves by one unit, 0x3F060A91 to 0x3F060A92, while the fastest jumps by 802,
    // 0x3F060986 to 0x3F060CA8. That is about 4.8e-5, well inside its relative bound of 2^-11.
    expectExact<float, uint32_t>("asin", kAsin32,
                                 {
                                     E{0x00000000, 0x00000000, 0x00000000, 0x00000000},
                                     E{0x80000000, 0x80000000, 0x80000000, 0x80000000},
                                     E{0x3F800000, 0x3FC90FDB, 0x3FC90FDB, 0x3FC90FDB},
                                     E{0xBF800000, 0xBFC90FDB, 0xBFC90FDB, 0xBFC90FDB},
                                     E{0x00080000, 0x00080000, 0x00080000, 0x00080011},
                                     E{0x1E3CE508, 0x1E3CE508, 0x1E3CE508, 0x1E3CE692},
                                     E{0x3F000000, 0x3F060A92, 0x3F060A92, 0x3F060CA8},
                                     E{0x3EFFFFFF, 0x3F060A91, 0x3F060A91, 0x3F060986},
                                     E{0x3F7FFFFF, 0x3FC9048B, 0x3FC9048A, 0x3FC9048B},
                                 });
    // 0xB3800000 is -2^-24, which shifts the result by half a unit in the last place of pi/2. The
    // highest slot stays at 0x3FC90FDB, the other two give the next float up.
    expectExact<float, uint32_t>("acos", kAcos32,
                                 {
                                     E{0x3F800000, 0x00000000, 0x00000000, 0x00000000},
                                     E{0xBF800000, 0x40490FDB, 0x40490FDB, 0x40490FDB},
                                     E{0x00000000, 0x3FC90FDB, 0x3FC90FDB, 0x3FC90FDB},
                                     E{0x80000000, 0x3FC90FDB, 0x3FC90FDB, 0x3FC90FDB},
                                     E{0x807FFFFF, 0x3FC90FDB, 0x3FC90FDB, 0x3FC90FDB},
                                     E{0x32800000, 0x3FC90FDB, 0x3FC90FDB, 0x3FC90FDB},
                                     E{0xB3800000, 0x3FC90FDC, 0x3FC90FDB, 0x3FC90FDC},
                                     E{0x3F000000, 0x3F860A92, 0x3F860A92, 0x3F860987},
                                     E{0xBF000000, 0x40060A92, 0x40060A92, 0x40060B18},
                                 });
}

TEST(AsinAcos64f, ExactValues)
{
    using E = Exact<double, uint64_t>;
    // Just below 1 the arcsine is close to pi/2 - sqrt(2(1 - x)). For 0x3FEFFFFFFFFFFFFF, 1 - x is
    // 2^-53, so the distance is 2^-26, or 0x4000000 units of 2^-52: 0x3FF921FB54442D18 becomes
    // 0x3FF921FB50442D18.
    expectExact<double, uint64_t>(
        "asin", kAsin64,
        {
            E{0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000},
            E{0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000000},
            E{0x0000000000012345, 0x0000000000012345, 0x0000000000012345, 0x0000000000012345},
            E{0x3E45798EE2308C3A, 0x3E45798EE2308C3A, 0x3E45798EE2308C3A, 0x3E45798EE2308C3A}, // 1e-8
            E{0x3FD0000000000000, 0x3FD02BE9CE0B87CD, 0x3FD02BE9CE0B87CD, 0x3FD02BE9CE04119F},
            E{0xBFD0000000000000, 0xBFD02BE9CE0B87CD, 0xBFD02BE9CE0B87CD, 0xBFD02BE9CE04119F},
            E{0x3FB999999999999A, 0x3FB9A49276037884, 0x3FB9A49276037884, 0x3FB9A49275CC0961},
            E{0x3FDFFFFFFFFFFFFF, 0x3FE0C152382D7365, 0x3FE0C152382D7365, 0x3FE0C15238099D36},
            E{0x3FEFFFFFFFFFFFFF, 0x3FF921FB50442D18, 0x3FF921FB50442D18, 0x3FF921FB50442D18},
            E{0x3FF0000000000000, 0x3FF921FB54442D18, 0x3FF921FB54442D18, 0x3FF921FB54442D18},
            E{0xBFF0000000000000, 0xBFF921FB54442D18, 0xBFF921FB54442D18, 0xBFF921FB54442D18},
        });
    // The last argument is -2^-53, again half a unit at pi/2. Here the highest slot is the one
    // that moves up, to a final digit of 9.
    expectExact<double, uint64_t>(
        "acos", kAcos64,
        {
            E{0x3FF0000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000},
            E{0xBFF0000000000000, 0x400921FB54442D18, 0x400921FB54442D18, 0x400921FB54442D18},
            E{0x0000000000000000, 0x3FF921FB54442D18, 0x3FF921FB54442D18, 0x3FF921FB54442D18},
            E{0x8000000000000000, 0x3FF921FB54442D18, 0x3FF921FB54442D18, 0x3FF921FB54442D18},
            E{0x800FFFFFFFFFFFFF, 0x3FF921FB54442D18, 0x3FF921FB54442D18, 0x3FF921FB54442D18},
            E{0xBCA0000000000000, 0x3FF921FB54442D18, 0x3FF921FB54442D19, 0x3FF921FB54442D18},
        });
}

// Out of the domain: the default NaN and StatusWarnDomain, the neighbours
// untouched; NaNs pass quiet with payload and sign and warn of nothing.
template <class F>
void domainAndNaNs(const std::vector<Fn<F>>& fns)
{
    // The sign bit is set in this NaN, and the comparisons are on bits, so a positive quiet NaN
    // would not match.
    const F qnan = sizeof(F) == 4 ? F(floatFromBits(0xFFC00000u)) : F(doubleFromBits(0xFFF8000000000000ull));
    // The closest argument outside the domain, 1 + 2^-23 for float. The ExactValues tests cover 1
    // itself, which must return StatusOk.
    const F above = std::nextafter(F(1), F(2));
    const std::vector<F> out = {above, -above, F(-2), F(1.5), F(INFINITY), F(-INFINITY),
                                std::numeric_limits<F>::max()};
    std::vector<F> nans;
    for (F v : specialValues<F>())
        if (std::isnan(v))
            nans.push_back(v);
    for (Fn<F> f : fns) {
        for (F x : out)
            EXPECT_EQ(bitsOf(call(f, x, StatusWarnDomain)), bitsOf(qnan)) << showBits(x);
        // The default expected status applies here, so a NaN that raised the domain warning would
        // fail.
        for (F x : nans)
            EXPECT_EQ(bitsOf(call(f, x)), bitsOf(quieted(x))) << showBits(x);
        // One bad element in a long vector: the status, and nothing else
        // changes.
        std::vector<F> x(100, F(0.25)), y(100), y0(100);
        // The baseline has to be taken before x is changed, while all 100 elements are still 0.25.
        ASSERT_EQ(f(x.data(), y0.data(), 100), StatusOk);
        x[37] = F(3);
        // The NaN sits in the last element, which is why the loop over untouched neighbours stops
        // at 98.
        x[99] = nans[0];
        ASSERT_EQ(f(x.data(), y.data(), 100), StatusWarnDomain);
        for (int i = 0; i < 99; ++i) {
            if (i != 37) {
                EXPECT_EQ(bitsOf(y[i]), bitsOf(y0[i])) << i;
            }
        }
        EXPECT_EQ(bitsOf(y[37]), bitsOf(qnan));
        EXPECT_TRUE(std::isnan(y[99]));
    }
}

TEST(AsinAcos, DomainAndNaNs)
{
    domainAndNaNs<float>({zylsAsin_32f_A21, zylsAsin_32f_A24, zylsAsin_32f_A11, zylsAcos_32f_A21, zylsAcos_32f_A24,
                          zylsAcos_32f_A11});
    domainAndNaNs<double>({zylsAsin_64f_A50, zylsAsin_64f_A53, zylsAsin_64f_A26, zylsAcos_64f_A50, zylsAcos_64f_A53,
                           zylsAcos_64f_A26});
}

// ---- accuracy against MPFR -----------------------------------------------------------------

#if defined(ZYL_HAVE_MPFR)

// The whole of [-1, 1] by binades, the neighbourhoods of 0.5 and 1, and tiny
// values.
template <class F>
std::vector<F> accuracyArgs(size_t n)
{
    // Returns 3n + 1200 values. All must lie in [-1, 1]: a single one outside would change the
    // status and stop expectAccuracy before it measures anything.
    std::vector<F> v;
    std::mt19937_64& g = vmRng();
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (size_t i = 0; i < n; ++i) {
        v.push_back(randomInBinades<F>(-30, 0));
        v.push_back(F(u(g)));
        v.push_back(randomInBinades<F>(std::numeric_limits<F>::min_exponent - 1, -30));
    }
    // Steps run towards zero, because from 1 the other direction leaves the domain. Each start
    // contributes itself and the 299 values below it, in both signs.
    for (F e : {F(0.5), F(1)}) {
        F x = e;
        for (int d = 0; d < 300; ++d, x = std::nextafter(x, F(0))) {
            v.push_back(x);
            v.push_back(-x);
        }
    }
    return v;
}

// Evaluates all arguments in one kernel call, then compares element by element. A failed ASSERT
// leaves only this helper, so the caller goes on to the next kernel.
template <class F>
void expectAccuracy(const char* what, Fn<F> f, bool acos, const std::vector<F>& xs, double bound, bool relative)
{
    WorstError<F> w;
    VmRef ref(128);
    std::vector<F> y(xs.size());
    ASSERT_EQ(f(xs.data(), y.data(), int32_t(xs.size())), StatusOk);
    for (size_t i = 0; i < xs.size(); ++i) {
        // The reference is computed in place, overwriting the argument, so it must be loaded anew
        // for each element.
        setRef(ref, xs[i]);
        if (acos)
            mpfr_acos(ref, ref, MPFR_RNDN);
        else
            mpfr_asin(ref, ref, MPFR_RNDN);
        w.take(relative ? relError(y[i], ref) : ulpError(y[i], ref), xs[i]);
    }
    // Reported before the check, so the figure appears for passing kernels too.
    reportAccuracy(what, w.error, relative ? "relative" : "ulp");
    EXPECT_LE(w.error, bound) << what << " at " << showBits(w.arg);
}

TEST(AsinAcos32f, AccuracyPerSlot)
{
    // One argument set serves all six kernels, which makes their reported errors comparable.
    const auto xs = accuracyArgs<float>(sweepSize(5000, 200000));
    expectAccuracy("asin 32f A24", zylsAsin_32f_A24, false, xs, 1.0, false);
    expectAccuracy("asin 32f A21", zylsAsin_32f_A21, false, xs, 4.0, false);
    expectAccuracy("asin 32f A11", zylsAsin_32f_A11, false, xs, 0x1p-11, true);
    expectAccuracy("acos 32f A24", zylsAcos_32f_A24, true, xs, 1.0, false);
    expectAccuracy("acos 32f A21", zylsAcos_32f_A21, true, xs, 4.0, false);
    expectAccuracy("acos 32f A11", zylsAcos_32f_A11, true, xs, 0x1p-11, true);
}

TEST(AsinAcos64f, AccuracyPerSlot)
{
    const auto xs = accuracyArgs<double>(sweepSize(5000, 200000));
    expectAccuracy("asin 64f A53", zylsAsin_64f_A53, false, xs, 1.0, false);
    expectAccuracy("asin 64f A50", zylsAsin_64f_A50, false, xs, 4.0, false);
    // A relative 2^-26 equals 2^26 to 2^27 ulp of a normal double, so the fastest slot is judged
    // on relative error instead of ulp.
    expectAccuracy("asin 64f A26", zylsAsin_64f_A26, false, xs, 0x1p-26, true);
    expectAccuracy("acos 64f A53", zylsAcos_64f_A53, true, xs, 1.0, false);
    expectAccuracy("acos 64f A50", zylsAcos_64f_A50, true, xs, 4.0, false);
    expectAccuracy("acos 64f A26", zylsAcos_64f_A26, true, xs, 0x1p-26, true);
}

#endif // ZYL_HAVE_MPFR

// Every float of [-1, 1] against the C library's double functions, in long
// vectors.
TEST(AsinAcos32f, SweepOfTheDomain)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    constexpr uint32_t kChunk = 1 << 16;
    std::vector<float> x(2 * kChunk), y(2 * kChunk);
    const struct {
        Fn<float> f;
        double (*ref)(double);
        double bound;
        bool relative;
    } cases[] = {{zylsAsin_32f_A24, std::asin, 1.0, false}, {zylsAsin_32f_A21, std::asin, 4.0, false},
                 {zylsAsin_32f_A11, std::asin, 0x1p-11, true}, {zylsAcos_32f_A24, std::acos, 1.0, false},
                 {zylsAcos_32f_A21, std::acos, 4.0, false},    {zylsAcos_32f_A11, std::acos, 0x1p-11, true}};
    for (const auto& c : cases) {
        double worst = 0;
        // Encodings of non-negative floats ascend with their values, so counting up to 0x3F800000
        // visits each float from 0 to 1. The `<=` matters: the last base is 0x3F800000 itself,
        // where n becomes 1 and only +1 and -1 are tested.
        for (uint32_t base = 0; base <= 0x3F800000u; base += kChunk) {
            const uint32_t n = std::min(kChunk, 0x3F800001u - base);
            for (uint32_t i = 0; i < n; ++i) {
                x[2 * i] = floatFromBits(base + i);
                // Setting the top bit adds the negative twin, so signs alternate within the vector
                // and each chunk needs 2n elements.
                x[2 * i + 1] = floatFromBits((base + i) | 0x80000000u);
            }
            ASSERT_EQ(c.f(x.data(), y.data(), int32_t(2 * n)), StatusOk);
            for (uint32_t i = 0; i < 2 * n; ++i) {
                const double r = c.ref(double(x[i]));
                double e;
                // A zero reference, as for acos(1), is handled apart to avoid dividing by it.
                // Otherwise one ulp is 2^(ilogb(r) - 23): for r near 1.57 that is 2^-23. The floor
                // of -126 keeps it at 2^-149, the spacing of subnormal floats, for smaller
                // results.
                if (c.relative)
                    e = r == 0 ? std::fabs(y[i]) : std::fabs((y[i] - r) / r);
                else
                    e = r == 0 ? std::fabs(y[i])
                               : std::fabs(y[i] - r) / std::ldexp(1.0, std::max(std::ilogb(r), -126) - 23);
                worst = std::max(worst, e);
            }
        }
        EXPECT_LE(worst, c.bound);
    }
}

// ---- lengths and layouts ---------------------------------------------------------------------

TEST(AsinAcos, LengthsAndLayouts)
{
    CheckOptions opt;
    opt.nanPayload = true;
    // Mostly within the domain, now and then outside it or special.
    const auto p32 = mixedPool<float>(1100, [] { return randomInBinades<float>(-20, 0); }, specialValues<float>());
    const auto p64 = mixedPool<double>(1100, [] { return randomInBinades<double>(-20, 0); }, specialValues<double>());
    // Arcsine and arccosine share a domain, so one pool per type serves all six kernels.
    for (Fn<float> f : {zylsAsin_32f_A21, zylsAsin_32f_A24, zylsAsin_32f_A11, zylsAcos_32f_A21, zylsAcos_32f_A24,
                        zylsAcos_32f_A11})
        checkKernel1<float, float>(f, p32, {}, opt);
    for (Fn<double> f : {zylsAsin_64f_A50, zylsAsin_64f_A53, zylsAsin_64f_A26, zylsAcos_64f_A50, zylsAcos_64f_A53,
                         zylsAcos_64f_A26})
        checkKernel1<double, double>(f, p64, {}, opt);
}

} // namespace
