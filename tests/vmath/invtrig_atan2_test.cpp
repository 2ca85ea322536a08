// Two-argument arctangent of real vectors and argument of complex numbers:
// every combination of signed zeros, infinities, NaNs and small and large
// finite operands against the IEEE rules, the scalar routine's worked
// values, accuracy against MPFR over the whole plane (subnormal operands
// included) per slot, and lengths and layouts.
#include "accuracy.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsAtan2_32f_A21", zylsAtan2_32f_A21), vmExport("zylsAtan2_32f_A24", zylsAtan2_32f_A24),
    vmExport("zylsAtan2_32f_A11", zylsAtan2_32f_A11), vmExport("zylsAtan2_64f_A50", zylsAtan2_64f_A50),
    vmExport("zylsAtan2_64f_A53", zylsAtan2_64f_A53), vmExport("zylsAtan2_64f_A26", zylsAtan2_64f_A26),
    vmExport("zylsArg_32fc_A21", zylsArg_32fc_A21),   vmExport("zylsArg_32fc_A24", zylsArg_32fc_A24),
    vmExport("zylsArg_32fc_A11", zylsArg_32fc_A11),   vmExport("zylsArg_64fc_A50", zylsArg_64fc_A50),
    vmExport("zylsArg_64fc_A53", zylsArg_64fc_A53),   vmExport("zylsArg_64fc_A26", zylsArg_64fc_A26),
};

template <class F>
using Atan2Fn = StatusCode (*)(const F*, const F*, F*, int32_t);
template <class C, class F>
using ArgFn = StatusCode (*)(const C*, F*, int32_t);

template <class F>
struct Complex;
template <>
struct Complex<float> {
    using type = Zyl32fc;
};
template <>
struct Complex<double> {
    using type = Zyl64fc;
};

// One slot of either function, called as atan2(y, x) on whole vectors.
template <class F>
struct Kernel {
    std::string name;
    bool arg;     // the argument: a NaN real part wins over a NaN imaginary part
    int level;    // 0 highest, 1 middle, 2 fastest
    std::function<void(const F* y, const F* x, F* r, int32_t n)> run;
    F one(F y, F x) const
    {
        F r;
        run(&y, &x, &r, 1);
        return r;
    }
};

template <class F>
std::vector<Kernel<F>> kernels()
{
    using C = typename Complex<F>::type;
    std::vector<Kernel<F>> k;
    const auto atan2 = [&](const char* n, int level, Atan2Fn<F> f) {
        k.push_back({n, false, level, [f](const F* y, const F* x, F* r, int32_t len) {
                         ASSERT_EQ(f(y, x, r, len), StatusOk);
                     }});
    };
    const auto arg = [&](const char* n, int level, ArgFn<C, F> f) {
        k.push_back({n, true, level, [f](const F* y, const F* x, F* r, int32_t len) {
                         std::vector<C> z(static_cast<size_t>(len));
                         for (int32_t i = 0; i < len; ++i)
                             z[size_t(i)] = C{x[i], y[i]};
                         ASSERT_EQ(f(z.data(), r, len), StatusOk);
                     }});
    };
    if constexpr (sizeof(F) == 4) {
        atan2("Atan2 32f A24", 0, zylsAtan2_32f_A24);
        atan2("Atan2 32f A21", 1, zylsAtan2_32f_A21);
        atan2("Atan2 32f A11", 2, zylsAtan2_32f_A11);
        arg("Arg 32fc A24", 0, zylsArg_32fc_A24);
        arg("Arg 32fc A21", 1, zylsArg_32fc_A21);
        arg("Arg 32fc A11", 2, zylsArg_32fc_A11);
    } else {
        atan2("Atan2 64f A53", 0, zylsAtan2_64f_A53);
        atan2("Atan2 64f A50", 1, zylsAtan2_64f_A50);
        atan2("Atan2 64f A26", 2, zylsAtan2_64f_A26);
        arg("Arg 64fc A53", 0, zylsArg_64fc_A53);
        arg("Arg 64fc A50", 1, zylsArg_64fc_A50);
        arg("Arg 64fc A26", 2, zylsArg_64fc_A26);
    }
    return k;
}

template <class F>
F nanWith(uint64_t payload, bool negative, bool quiet)
{
    if constexpr (sizeof(F) == 4)
        return floatFromBits(uint32_t((negative ? 0xFF800000u : 0x7F800000u) | (quiet ? 0x00400000u : 0) |
                                      (payload & 0x3FFFFF)));
    else
        return doubleFromBits((negative ? 0xFFF0000000000000ull : 0x7FF0000000000000ull) |
                              (quiet ? 0x0008000000000000ull : 0) | (payload & 0x7FFFFFFFFFFFFull));
}

#if defined(ZYL_HAVE_MPFR)

template <class F>
void exactAtan2(mpfr_ptr r, F y, F x)
{
    VmRef a(64), b(64);
    setRef(a, y);
    setRef(b, x);
    mpfr_atan2(r, a, b, MPFR_RNDN);
}

template <class F>
F rounded(mpfr_srcptr r)
{
    if constexpr (sizeof(F) == 4)
        return mpfr_get_flt(r, MPFR_RNDN);
    else
        return mpfr_get_d(r, MPFR_RNDN);
}

// ---- special operands ------------------------------------------------------------------------

// Every pair of signed zeros, infinities, NaNs (of distinct payloads),
// subnormals, the extremes of the vector paths' working ranges and ordinary
// values: a zero or an infinity gives the IEEE value exactly (the multiples
// of pi/4 rounded, signed zeros), every other pair without a NaN lies
// within the slot's accuracy, and for every pair without a NaN the sign is
// the sign of y. A NaN gives the quiet form of y's NaN if y is one, else of
// x's; the argument's real part (x) wins.
template <class F>
void specialPairs()
{
    using L = std::numeric_limits<F>;
    const F big = sizeof(F) == 4 ? F(0x1p123) : F(0x1p993);
    const F small = sizeof(F) == 4 ? F(0x1p-125) : F(0x1p-1020);
    const std::vector<F> mags = {F(0),     L::infinity(), F(1),           L::denorm_min(),         F(5) * L::denorm_min(),
                                 L::min(), L::max(),      big,            std::nextafter(big, F(0)), small,
                                 std::nextafter(small, F(0)), F(3.25)};
    std::vector<F> vals;
    for (F m : mags) {
        vals.push_back(m);
        vals.push_back(-m);
    }
    vals.push_back(nanWith<F>(0x1234, false, true));
    vals.push_back(nanWith<F>(0x0567, true, false));
    VmRef ref(128);
    for (const Kernel<F>& k : kernels<F>()) {
        SCOPED_TRACE(k.name);
        // The pairs in one long vector too: the zero rule and the scalar
        // routine run inside blocks of ordinary lanes there.
        std::vector<F> ys, xs;
        for (F y : vals)
            for (F x : vals) {
                ys.push_back(y);
                xs.push_back(x);
                ys.push_back(F(0.75));
                xs.push_back(F(-0.5));
            }
        std::vector<F> rs(ys.size());
        k.run(ys.data(), xs.data(), rs.data(), int32_t(ys.size()));
        for (size_t i = 0; i < ys.size(); ++i) {
            const F y = ys[i], x = xs[i], r = rs[i];
            SCOPED_TRACE("y = " + showBits(y) + ", x = " + showBits(x) + ": " + showBits(r));
            ASSERT_EQ(bitsOf(r), bitsOf(k.one(y, x))) << "a lone element differs";
            if (std::isnan(y) || std::isnan(x)) {
                const F want = (k.arg ? std::isnan(x) : !std::isnan(y)) ? quieted(x) : quieted(y);
                EXPECT_EQ(bitsOf(r), bitsOf(want));
                continue;
            }
            exactAtan2(ref, y, x);
            EXPECT_EQ(std::signbit(r), std::signbit(y));
            if (y == 0 || x == 0 || std::isinf(y) || std::isinf(x)) {
                EXPECT_EQ(bitsOf(r), bitsOf(rounded<F>(ref)));
            } else if (k.level == 2) {
                const double floor = sizeof(F) == 4 ? 0x1p-126 : 0x1p-1022;
                const double e = std::fabs(double(r) - mpfr_get_d(ref, MPFR_RNDN)) /
                                 std::max(std::fabs(mpfr_get_d(ref, MPFR_RNDN)), floor);
                EXPECT_LE(e, sizeof(F) == 4 ? 0x1p-11 : 0x1p-26);
            } else {
                EXPECT_LE(ulpError(r, ref), k.level == 0 ? 1.0 : 4.0);
            }
        }
    }
}

TEST(Atan2, SpecialPairs32)
{
    specialPairs<float>();
}

TEST(Atan2, SpecialPairs64)
{
    specialPairs<double>();
}

#endif // ZYL_HAVE_MPFR

// Worked values on the exact paths: the vector paths' edges where no
// reciprocal estimate is involved, and the scalar routine's branches.
TEST(Atan2, WorkedValues32)
{
    const float pi = floatFromBits(0x40490FDB), pi2 = floatFromBits(0x3FC90FDB);
    const float y125 = floatFromBits(0x01000000), den = floatFromBits(0x00000123);
    struct Case {
        float y, x;
        uint32_t mid, high, fast;
    } cases[] = {
        {y125, 1.0f, 0x01000000, 0x01000000, 0x00FFF145}, // vector path but for the highest (scalar)
        {den, 1.0f, 0x00000123, 0x00000123, 0x00000123},  // the scalar routine's quotient
        {den, -1.0f, 0x40490FDB, 0x40490FDB, 0x40490FDB},
        {1e30f, 1e-10f, 0x3FC90FDB, 0x3FC90FDB, 0x3FC90FDB},
        {0x1p123f, 1.0f, 0x3FC90FDB, 0x3FC90FDB, 0x3FC90FDB},
        {floatFromBits(0x00000077), floatFromBits(0x00000077), 0x3F490FDB, 0x3F490FDB, 0x3F490FDB},
    };
    for (const Case& c : cases) {
        for (const Kernel<float>& k : kernels<float>()) {
            const uint32_t want = k.level == 0 ? c.high : k.level == 1 ? c.mid : c.fast;
            EXPECT_EQ(bitsOf(k.one(c.y, c.x)), want) << k.name << " (" << showBits(c.y) << ", " << showBits(c.x) << ")";
            EXPECT_EQ(bitsOf(k.one(-c.y, c.x)), want ^ 0x80000000u) << k.name;
        }
    }
    // The argument of (2^123, 1) and (-2^123, 1): 2^-123 and pi.
    for (ArgFn<Zyl32fc, float> f : {zylsArg_32fc_A21, zylsArg_32fc_A24, zylsArg_32fc_A11}) {
        const Zyl32fc z[4] = {{0x1p123f, 1.0f}, {-0x1p123f, 1.0f}, {1e-40f, 1.0f}, {1e-40f, 1e-40f}};
        float r[4];
        ASSERT_EQ(f(z, r, 4), StatusOk);
        EXPECT_EQ(bitsOf(r[0]), 0x02000000u);
        EXPECT_EQ(bitsOf(r[1]), bitsOf(pi));
        EXPECT_EQ(bitsOf(r[2]), bitsOf(pi2));
        EXPECT_EQ(bitsOf(r[3]), 0x3F490FDBu);
    }
}

TEST(Atan2, WorkedValues64)
{
    const double pi = doubleFromBits(0x400921FB54442D18), pi2 = doubleFromBits(0x3FF921FB54442D18);
    for (const Kernel<double>& k : kernels<double>()) {
        SCOPED_TRACE(k.name);
        const double dmin = std::numeric_limits<double>::denorm_min();
        EXPECT_EQ(bitsOf(k.one(0x1p-970, dmin)), bitsOf(pi2)); // q beyond the last centre
        EXPECT_EQ(bitsOf(k.one(1.0, 0x1p993)), 0x01E0000000000000ull);
        EXPECT_EQ(bitsOf(k.one(1.0, -0x1p993)), bitsOf(pi));
        EXPECT_EQ(bitsOf(k.one(dmin, dmin)), 0x3FE921FB54442D18ull);
        EXPECT_EQ(bitsOf(k.one(1.0, 1e-310)), bitsOf(pi2));
        EXPECT_EQ(bitsOf(k.one(-0x1p-1040, 0x1p20)), bitsOf(-0x1p-1060)); // d < -53: the quotient
        EXPECT_EQ(bitsOf(k.one(0x1p-1040, -0x1p20)), bitsOf(pi));
        EXPECT_EQ(bitsOf(k.one(0x1p1000, 0x1p900)), bitsOf(pi2));           // d > 73
        EXPECT_EQ(bitsOf(k.one(0x1p1000, 0x1p930)), bitsOf(pi2));           // d = 70: pi/2 - x/a
        EXPECT_EQ(bitsOf(k.one(0x1.8p1023, 0x1p1023)), 0x3FEF730BD281F69Bull); // exponent field 0x7FE: atan 3/2
    }
}

#if defined(ZYL_HAVE_MPFR)

// A subnormal negative x leaves the quotient far beyond the last centre of
// the scalar routine's table while the exponent fields differ by less than
// 54; its index and its centre are capped together, and the result is the
// correctly rounded pi/2 + atan of the tiny rest.
TEST(Atan2, CappedCentreWithNegativeSubnormalX)
{
    const double y = 0x1.87969a5d0f2d4p-983, x = -0x0.0000001964808p-1022;
    VmRef ref(200);
    exactAtan2(ref, y, x);
    const double want = mpfr_get_d(ref, MPFR_RNDN);
    EXPECT_EQ(bitsOf(want), 0x3FF921FB54442D18ull);
    for (const Kernel<double>& k : kernels<double>()) {
        EXPECT_EQ(bitsOf(k.one(y, x)), bitsOf(want)) << k.name;
        EXPECT_EQ(bitsOf(k.one(-y, x)), bitsOf(-want)) << k.name;
    }
    // And the same over many such pairs: normal y, subnormal x of both signs
    // with exponent fields at most 53 apart. The scalar routine rounds its
    // double-double result once.
    std::mt19937_64& g = vmRng();
    for (int i = 0; i < 3000; ++i) {
        const double xs = doubleFromBits((g() & 0x000FFFFFFFFFFFFFull) >> (g() % 50)) * ((g() & 1) ? -1.0 : 1.0);
        if (xs == 0)
            continue;
        const double ys = std::ldexp(1.0 + double(g() >> 12) * 0x1p-52, -1022 + int(g() % 53));
        exactAtan2(ref, ys, xs);
        for (const Kernel<double>& k : kernels<double>())
            ASSERT_LE(ulpError(k.one(ys, xs), ref), 0.5 + 0x1p-20) << k.name << " " << showBits(ys) << " " << showBits(xs);
    }
}

// Pairs the vector paths leave to the scalar routine with quotients of every
// size (both operands subnormal, or both from the top of the range, or one
// of each kind), through every row of its table and both sides of 1/8: its
// double-double result is rounded once, to double or to single precision.
template <class F>
void scalarRoundsOnce()
{
    std::mt19937_64& g = vmRng();
    using L = std::numeric_limits<F>;
    const int top = sizeof(F) == 4 ? 123 : 993, sub = L::min_exponent - 1;
    std::vector<F> ys, xs;
    const auto sign = [&](F v) { return (g() & 1) ? -v : v; };
    const auto mant = [&] { return 1.0 + double(g() >> 11) * 0x1p-53; };
    for (int i = 0; i < 2000; ++i) {
        const uint64_t span = uint64_t(L::max_exponent - top);
        ys.push_back(sign(F(std::ldexp(mant(), top + int(g() % span)))));
        xs.push_back(sign(F(std::ldexp(mant(), top + int(g() % span)))));
        const int d = sub - L::digits + 1 + int(g() % uint64_t(L::digits - 1));
        ys.push_back(sign(F(std::ldexp(mant(), d))));
        xs.push_back(sign(F(std::ldexp(mant(), sub - L::digits + 1 + int(g() % uint64_t(L::digits - 1))))));
        ys.push_back(sign(F(std::ldexp(mant(), d))));
        xs.push_back(sign(F(std::ldexp(mant(), d + int(g() % 70) - 35 + L::digits))));
    }
    VmRef ref(160);
    std::vector<F> rs(ys.size());
    for (const Kernel<F>& k : kernels<F>()) {
        k.run(ys.data(), xs.data(), rs.data(), int32_t(ys.size()));
        for (size_t i = 0; i < ys.size(); ++i) {
            exactAtan2(ref, ys[i], xs[i]);
            ASSERT_LE(ulpError(rs[i], ref), 0.5 + 0x1p-20) << k.name << " y = " << showBits(ys[i]) << ", x = " << showBits(xs[i]);
        }
    }
}

TEST(Atan2, ScalarRoutineRoundsOnce32)
{
    scalarRoundsOnce<float>();
}

TEST(Atan2, ScalarRoutineRoundsOnce64)
{
    scalarRoundsOnce<double>();
}

// ---- accuracy over the plane --------------------------------------------------------------------

// Pairs over the whole plane: random encodings (exponents far apart, both
// subnormal, ...); ratios 2^k with k within +-60 at exponents across the
// range, subnormals included; and ratios near the reductions' breakpoints.
template <class F>
void planePairs(size_t n, std::vector<F>& ys, std::vector<F>& xs)
{
    std::mt19937_64& g = vmRng();
    constexpr int emin = std::numeric_limits<F>::min_exponent - std::numeric_limits<F>::digits; // smallest subnormal
    constexpr int emax = std::numeric_limits<F>::max_exponent;
    const double marks[] = {0.375, 0.72, 1.75, 2.6875, 0.4375, 0.6875, 1.1875, 2.4375, 1.0, 0.5, 2.0, 1.5, 0.125};
    const auto sign = [&](F v) { return (g() & 1) ? -v : v; };
    for (size_t i = 0; i < n; ++i) {
        ys.push_back(randomAnyBinade<F>(g));
        xs.push_back(randomAnyBinade<F>(g));
        const int ex = emin + int(g() % uint64_t(emax - emin));
        const int k = int(g() % 121) - 60;
        const F x = F(std::ldexp(1.0 + double(g() >> 11) * 0x1p-53, ex));
        const F y = F(std::ldexp(1.0 + double(g() >> 11) * 0x1p-53, std::clamp(ex + k, emin, emax - 1)));
        ys.push_back(sign(y));
        xs.push_back(sign(x));
        const double m = marks[g() % std::size(marks)] * (1.0 + (double(g() % 2001) - 1000.0) * 0x1p-50);
        const F x2 = randomInBinades<F>(-20, 20, g);
        ys.push_back(sign(F(double(std::fabs(x2)) * m)));
        xs.push_back(x2);
    }
}

template <class F>
void planeAccuracy()
{
    std::vector<F> ys, xs;
    planePairs<F>(sweepSize(3000, 200000), ys, xs);
    VmRef ref(128);
    std::vector<F> rs(ys.size());
    for (const Kernel<F>& k : kernels<F>()) {
        k.run(ys.data(), xs.data(), rs.data(), int32_t(ys.size()));
        WorstError<std::pair<F, F>> w;
        const double floor = sizeof(F) == 4 ? 0x1p-126 : 0x1p-1022;
        for (size_t i = 0; i < ys.size(); ++i) {
            exactAtan2(ref, ys[i], xs[i]);
            double e;
            if (k.level == 2) {
                const double exact = mpfr_get_d(ref, MPFR_RNDN);
                e = std::fabs(double(rs[i]) - exact) / std::max(std::fabs(exact), floor);
            } else {
                e = ulpError(rs[i], ref);
            }
            w.take(e, {ys[i], xs[i]});
        }
        reportAccuracy(k.name.c_str(), w.error, k.level == 2 ? "relative" : "ulp");
        const double bound = k.level == 0 ? 1.0 : k.level == 1 ? 4.0 : (sizeof(F) == 4 ? 0x1p-11 : 0x1p-26);
        EXPECT_LE(w.error, bound) << k.name << " at y = " << showBits(w.arg.first) << ", x = " << showBits(w.arg.second);
    }
}

TEST(Atan2, AccuracyOverThePlane32)
{
    planeAccuracy<float>();
}

TEST(Atan2, AccuracyOverThePlane64)
{
    planeAccuracy<double>();
}

#endif // ZYL_HAVE_MPFR

// ---- lengths and layouts ------------------------------------------------------------------------

TEST(Atan2, LengthsAndLayouts)
{
    CheckOptions opt;
    opt.nanPayload = true;
    const auto y32 = realPool<float>(), x32 = realPool<float>();
    for (Atan2Fn<float> f : {zylsAtan2_32f_A21, zylsAtan2_32f_A24, zylsAtan2_32f_A11})
        checkKernel2<float, float>(f, y32, x32, {}, opt);
    const auto y64 = realPool<double>(), x64 = realPool<double>();
    for (Atan2Fn<double> f : {zylsAtan2_64f_A50, zylsAtan2_64f_A53, zylsAtan2_64f_A26})
        checkKernel2<double, double>(f, y64, x64, {}, opt);
    const auto z32 = complexPool<Zyl32fc>();
    for (ArgFn<Zyl32fc, float> f : {zylsArg_32fc_A21, zylsArg_32fc_A24, zylsArg_32fc_A11})
        checkKernel1<Zyl32fc, float>(f, z32, {}, opt);
    const auto z64 = complexPool<Zyl64fc>();
    for (ArgFn<Zyl64fc, double> f : {zylsArg_64fc_A50, zylsArg_64fc_A53, zylsArg_64fc_A26})
        checkKernel1<Zyl64fc, double>(f, z64, {}, opt);
}

// The argument is the two-argument arctangent of the imaginary over the real
// part, the same bits at every slot but for NaN pairs.
TEST(Arg, IsTheTwoArgumentArctangent)
{
    const auto z32 = complexPool<Zyl32fc>(2000);
    std::vector<float> re, im, a(z32.size()), b(z32.size());
    for (const Zyl32fc& z : z32) {
        re.push_back(z.re);
        im.push_back(z.im);
    }
    const std::pair<ArgFn<Zyl32fc, float>, Atan2Fn<float>> p32[] = {
        {zylsArg_32fc_A21, zylsAtan2_32f_A21}, {zylsArg_32fc_A24, zylsAtan2_32f_A24}, {zylsArg_32fc_A11, zylsAtan2_32f_A11}};
    for (auto [arg, atan2] : p32) {
        ASSERT_EQ(arg(z32.data(), a.data(), int32_t(z32.size())), StatusOk);
        ASSERT_EQ(atan2(im.data(), re.data(), b.data(), int32_t(z32.size())), StatusOk);
        for (size_t i = 0; i < z32.size(); ++i) {
            if (!std::isnan(re[i]) || !std::isnan(im[i])) {
                ASSERT_EQ(bitsOf(a[i]), bitsOf(b[i])) << showBits(re[i]) << " " << showBits(im[i]);
            }
        }
    }
    const auto z64 = complexPool<Zyl64fc>(2000);
    std::vector<double> re64, im64, a64(z64.size()), b64(z64.size());
    for (const Zyl64fc& z : z64) {
        re64.push_back(z.re);
        im64.push_back(z.im);
    }
    const std::pair<ArgFn<Zyl64fc, double>, Atan2Fn<double>> p64[] = {
        {zylsArg_64fc_A50, zylsAtan2_64f_A50}, {zylsArg_64fc_A53, zylsAtan2_64f_A53}, {zylsArg_64fc_A26, zylsAtan2_64f_A26}};
    for (auto [arg, atan2] : p64) {
        ASSERT_EQ(arg(z64.data(), a64.data(), int32_t(z64.size())), StatusOk);
        ASSERT_EQ(atan2(im64.data(), re64.data(), b64.data(), int32_t(z64.size())), StatusOk);
        for (size_t i = 0; i < z64.size(); ++i) {
            if (!std::isnan(re64[i]) || !std::isnan(im64[i])) {
                ASSERT_EQ(bitsOf(a64[i]), bitsOf(b64[i])) << showBits(re64[i]) << " " << showBits(im64[i]);
            }
        }
    }
}

} // namespace
