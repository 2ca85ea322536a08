// The hypotenuse sqrt(a^2 + b^2) of two vectors: special values, no overflow
// or underflow of the sum of squares, accuracy against MPFR over every
// binade and every ratio of the two sources, layouts.
#include "vm_check.h"
#include "vm_exports.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsHypot_32f_A21", zylsHypot_32f_A21), vmExport("zylsHypot_32f_A24", zylsHypot_32f_A24),
    vmExport("zylsHypot_32f_A11", zylsHypot_32f_A11), vmExport("zylsHypot_64f_A50", zylsHypot_64f_A50),
    vmExport("zylsHypot_64f_A53", zylsHypot_64f_A53), vmExport("zylsHypot_64f_A26", zylsHypot_64f_A26),
};

template <class F>
using Kernel2 = StatusCode (*)(const F*, const F*, F*, int32_t);

template <class F>
struct Slot {
    const char* name;
    Kernel2<F> f;
    bool ulps;    // the bound is in ulps (else relative)
    double limit; // the bound
    bool exactPythagorean;
};

// The highest slots within about one unit in the last place, the others to
// the bits of their level.
const std::vector<Slot<float>> kSlots32 = {
    {"zylsHypot_32f_A24", zylsHypot_32f_A24, true, 1.0, true},
    {"zylsHypot_32f_A21", zylsHypot_32f_A21, false, std::ldexp(1.0, -21), true},
    {"zylsHypot_32f_A11", zylsHypot_32f_A11, false, std::ldexp(1.0, -11), false},
};
const std::vector<Slot<double>> kSlots64 = {
    {"zylsHypot_64f_A53", zylsHypot_64f_A53, true, 1.0, true},
    {"zylsHypot_64f_A50", zylsHypot_64f_A50, false, std::ldexp(1.0, -50), true},
    {"zylsHypot_64f_A26", zylsHypot_64f_A26, false, std::ldexp(1.0, -26), false},
};

template <class F>
const std::vector<Slot<F>>& slots()
{
    if constexpr (sizeof(F) == 4)
        return kSlots32;
    else
        return kSlots64;
}

template <class F>
F hypotOne(Kernel2<F> f, F a, F b)
{
    F r = F(-1);
    EXPECT_EQ(f(&a, &b, &r, 1), StatusOk);
    return r;
}

#if defined(ZYL_HAVE_MPFR)
template <class F>
F nearestHypot(F a, F b)
{
    VmRef x(64), y(64), r(200);
    setRef(x, a);
    setRef(y, b);
    mpfr_hypot(r, x, y, MPFR_RNDN);
    if constexpr (sizeof(F) == 4)
        return mpfr_get_flt(r, MPFR_RNDN);
    else
        return mpfr_get_d(r, MPFR_RNDN);
}
#endif

template <class F>
void hypotSpecialValues()
{
    using L = std::numeric_limits<F>;
    const F inf = L::infinity();
    const F nan1 = quieted(sizeof(F) == 4 ? F(floatFromBits(0x7FA00011u)) : F(doubleFromBits(0x7FF4000000000011ull)));
    const F nan2 = sizeof(F) == 4 ? F(floatFromBits(0xFFC00022u)) : F(doubleFromBits(0xFFF8000000000022ull));
    const F snan = sizeof(F) == 4 ? F(floatFromBits(0x7FA00011u)) : F(doubleFromBits(0x7FF4000000000011ull));
    struct Case {
        F a, b, want;
    };
    const std::vector<Case> cases = {
        {F(0), F(0), F(0)},       {-F(0), F(0), F(0)},    {F(0), -F(0), F(0)},    {-F(0), -F(0), F(0)},
        {inf, nan2, inf},         {-inf, F(1), inf},      {nan2, -inf, inf},      {F(2), inf, inf},
        {snan, F(1), nan1},       {F(1), snan, nan1},     {snan, nan2, nan1},     {nan2, snan, nan2},
        {L::max(), L::max(), inf}, {-L::max(), L::max(), inf},
        {F(1e-30), F(0), F(1e-30)}, {L::denorm_min(), L::denorm_min(), L::denorm_min()},
        {-L::denorm_min(), F(0), L::denorm_min()},
    };
    for (const auto& s : slots<F>()) {
        SCOPED_TRACE(s.name);
        std::vector<F> a, b, want;
        for (const auto& c : cases) {
            const F got = hypotOne(s.f, c.a, c.b);
            EXPECT_TRUE(sameValue(got, c.want, true))
                << showBits(c.a) << ", " << showBits(c.b) << " gave " << showBits(got) << " want " << showBits(c.want);
            for (int k = 0; k < 6; ++k) {
                a.push_back(F(k + 1));
                b.push_back(F(2 * k + 1));
                want.push_back(hypotOne(s.f, F(k + 1), F(2 * k + 1)));
            }
            a.push_back(c.a);
            b.push_back(c.b);
            want.push_back(c.want);
        }
        std::vector<F> out(a.size());
        EXPECT_EQ(s.f(a.data(), b.data(), out.data(), int32_t(a.size())), StatusOk);
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_TRUE(sameValue(out[i], want[i], true)) << i;
        if (s.exactPythagorean) {
            EXPECT_EQ(hypotOne(s.f, F(3), F(4)), F(5));
            EXPECT_EQ(hypotOne(s.f, F(-5), F(12)), F(13));
            EXPECT_EQ(hypotOne(s.f, F(8), F(-15)), F(17));
        }
    }
}

TEST(RootHypot, SpecialValuesAndNoWarnings)
{
    hypotSpecialValues<float>();
    hypotSpecialValues<double>();
}

#if defined(ZYL_HAVE_MPFR)

// Sums of squares beyond the range or below it: the result is the nearest
// value, not an overflow or a zero.
TEST(RootHypot, NoOverflowOrUnderflowOfTheSum)
{
    const float f64 = std::ldexp(1.0f, 64);
    const double pairs64[][2] = {{1e200, 1e200}, {1e-200, 0}, {1.5e-300, 2e-300}, {3e-310, 4e-310},
                                 {1e300, 1e-300}, {4.9e-324, 1e-320}};
    // All of these leave the vector paths, so every slot gives the nearest value.
    for (const auto& s : kSlots32) {
        EXPECT_EQ(hypotOne(s.f, f64, f64), nearestHypot(f64, f64)) << s.name;
        EXPECT_EQ(hypotOne(s.f, 1e-25f, 3e-25f), nearestHypot(1e-25f, 3e-25f)) << s.name;
    }
    for (const auto& s : kSlots64)
        for (const auto& p : pairs64)
            EXPECT_EQ(hypotOne(s.f, p[0], p[1]), nearestHypot(p[0], p[1])) << s.name << " " << p[0] << ", " << p[1];
    EXPECT_EQ(hypotOne(zylsHypot_64f_A53, 1e-200, 0.0), 1e-200);
}

// Pairs of every binade and every ratio: independent exponents, close
// magnitudes (where the head-and-tail sum matters), and sums around the
// bounds of the vector paths (1.375 2^-67 and 1.25 2^66 in single
// precision, 2^-67 and 2^66 in double).
template <class F>
std::vector<std::pair<F, F>> pairsOverEveryBinade(std::mt19937_64& g, int count)
{
    std::vector<std::pair<F, F>> v;
    constexpr int emax = sizeof(F) == 4 ? 127 : 1023;
    constexpr int emin = sizeof(F) == 4 ? -149 : -1074;
    std::uniform_int_distribution<int> ed(emin, emax);
    std::uniform_real_distribution<double> md(1.0, 2.0);
    const auto sgn = [&g](F x) { return (g() & 1) ? -x : x; };
    for (int i = 0; i < count; ++i) {
        v.push_back({sgn(F(std::ldexp(md(g), ed(g)))), sgn(F(std::ldexp(md(g), ed(g))))});
        const int e = ed(g) / 2;
        const F a = F(std::ldexp(md(g), e));
        v.push_back({sgn(a), sgn(F(a * F(md(g) * std::ldexp(1.0, int(g() % 9) - 4))))});
    }
    const double bounds32[] = {1.375 * std::ldexp(1.0, -67), 1.25 * std::ldexp(1.0, 66)};
    const double bounds64[] = {std::ldexp(1.0, -67), std::ldexp(1.0, 66)};
    for (double bound : sizeof(F) == 4 ? bounds32 : bounds64)
        for (int i = 0; i < 500; ++i) {
            const double t = md(g) * 0.25 * M_PI;
            const double r = std::sqrt(bound * (1 + (int(g() % 2001) - 1000) * 1e-7));
            v.push_back({F(r * std::cos(t)), F(r * std::sin(t))});
        }
    return v;
}

template <class F>
void accuracy(int count)
{
    std::mt19937_64 g(0x4E7 + sizeof(F) + count);
    const auto p = pairsOverEveryBinade<F>(g, count);
    std::vector<F> a, b;
    for (const auto& [x, y] : p) {
        a.push_back(x);
        b.push_back(y);
    }
    for (const auto& s : slots<F>()) {
        std::vector<F> r(a.size());
        ASSERT_EQ(s.f(a.data(), b.data(), r.data(), int32_t(a.size())), StatusOk);
        WorstError<std::pair<F, F>> worst, denormal;
        VmRef x(64), y(64), exact(200);
        for (size_t i = 0; i < a.size(); ++i) {
            setRef(x, a[i]);
            setRef(y, b[i]);
            mpfr_hypot(exact, x, y, MPFR_RNDN);
            // Results in the denormal range have no relative accuracy to
            // speak of, and an overflow has none either: there the units in
            // the last place count (the scaled routine rounds twice into the
            // denormal range, once to 53 bits and once by its last scaling).
            if (!s.ulps && (mpfr_cmp_d(exact, double(std::numeric_limits<F>::min())) < 0 || std::isinf(r[i])))
                denormal.take(ulpError(r[i], exact), p[i]);
            else
                worst.take(s.ulps ? ulpError(r[i], exact) : relError(r[i], exact), p[i]);
        }
        EXPECT_LE(worst.error, s.limit)
            << s.name << " at " << showBits(worst.arg.first) << ", " << showBits(worst.arg.second);
        EXPECT_LE(denormal.error, 0.55)
            << s.name << " at " << showBits(denormal.arg.first) << ", " << showBits(denormal.arg.second);
    }
}

TEST(RootHypot, AccuracyOverEveryBinadeAndRatio)
{
    accuracy<float>(6000);
    accuracy<double>(6000);
}

TEST(RootBig, HypotenuseDensely)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    accuracy<float>(600000);
    accuracy<double>(600000);
}

#endif // ZYL_HAVE_MPFR

template <class F>
void layouts()
{
    auto gen = [] { return (vmRng()() % 3) ? randomInBinades<F>(-8, 9) : randomAnyBinade<F>(); };
    const auto pa = mixedPool<F>(1100, gen, vmtest::specialValues<F>());
    const auto pb = mixedPool<F>(1100, gen, vmtest::specialValues<F>(), 23);
    for (const auto& s : slots<F>()) {
        SCOPED_TRACE(s.name);
        checkKernel2<F, F>(s.f, pa, pb);
    }
}

// Every length up to a few blocks, odd alignments and the destination in
// place of either source.
TEST(RootHypot, EveryLengthAlignmentAndInPlace)
{
    layouts<float>();
    layouts<double>();
}

} // namespace
