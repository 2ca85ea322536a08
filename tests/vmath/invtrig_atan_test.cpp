// Arctangent of real vectors: exact values where the methods are exact,
// accuracy against MPFR per slot over every binade and around the reduction
// breakpoints, NaNs and infinities, lengths and layouts.
#include "accuracy.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace vmtest;

// Pairs each export's name with the function itself, six slots in all, and is built during static
// initialisation, before a test body runs.
const VmRegister kExports{
    vmExport("zylsAtan_32f_A21", zylsAtan_32f_A21), vmExport("zylsAtan_32f_A24", zylsAtan_32f_A24),
    vmExport("zylsAtan_32f_A11", zylsAtan_32f_A11), vmExport("zylsAtan_64f_A50", zylsAtan_64f_A50),
    vmExport("zylsAtan_64f_A53", zylsAtan_64f_A53), vmExport("zylsAtan_64f_A26", zylsAtan_64f_A26),
};

template <class F>
using Fn = StatusCode (*)(const F*, F*, int32_t);

// Runs a slot on a vector of length 1. F is deduced from the function and from the argument, so a
// double handed to a float slot fails to compile instead of being narrowed.
template <class F>
F call(Fn<F> f, F x)
{
    // Zeroed because the status check below is non-fatal: y is returned even after a failing call
    // and must hold a defined value.
    F y{};
    EXPECT_EQ(f(&x, &y, 1), StatusOk);
    return y;
}

float F32(uint32_t b) { return floatFromBits(b); }
double F64(uint64_t b) { return doubleFromBits(b); }

template <class F>
struct Slots {
    // Filled by position, in the same order as the expected columns of Exact. Swapping two members
    // would still compile but hold a slot to another one's values.
    Fn<F> mid, high, fast;
};
const Slots<float> k32{zylsAtan_32f_A21, zylsAtan_32f_A24, zylsAtan_32f_A11};
const Slots<double> k64{zylsAtan_64f_A50, zylsAtan_64f_A53, zylsAtan_64f_A26};

// ---- exact values ------------------------------------------------------------------------

template <class F>
struct Exact {
    F x;
    F mid, high, fast;
};

template <class F>
void expectExact(const Slots<F>& s, const std::vector<Exact<F>>& cases)
{
    for (const Exact<F>& c : cases) {
        SCOPED_TRACE(showBits(c.x));
        // Bits are compared because -0.0 == 0.0 holds for values and would hide a lost sign. The
        // second call, for the message, runs only on failure.
        EXPECT_EQ(bitsOf(call(s.mid, c.x)), bitsOf(c.mid)) << "middle gives " << showBits(call(s.mid, c.x));
        EXPECT_EQ(bitsOf(call(s.high, c.x)), bitsOf(c.high)) << "highest gives " << showBits(call(s.high, c.x));
        EXPECT_EQ(bitsOf(call(s.fast, c.x)), bitsOf(c.fast)) << "fastest gives " << showBits(call(s.fast, c.x));
    }
}

// Zeros, infinities, the unit (where the fastest methods need no reciprocal)
// and tiny arguments: the same bits on any machine.
TEST(Atan32f, ExactValues)
{
    const float pi2 = F32(0x3FC90FDB), inf = INFINITY;
    // The fastest column carries that slot's own approximation error. At 1.0f it is 0x3F490A78,
    // 1379 steps of 2^-24 below 0x3F490FDB, a relative error of about 1.05e-4 and so within the
    // 2^-11 allowed in AccuracyPerSlot. For tiny x the other two slots return x itself, since
    // x^3/3 is far below half an ulp.
    expectExact<float>(k32, {
                                {0.0f, 0.0f, 0.0f, 0.0f},
                                {-0.0f, -0.0f, -0.0f, -0.0f},
                                {inf, pi2, pi2, pi2},
                                {-inf, -pi2, -pi2, -pi2},
                                {F32(0x7F7FFFFF), pi2, pi2, pi2},
                                {F32(0x7D000000), pi2, pi2, pi2},
                                {1.0f, F32(0x3F490FDB), F32(0x3F490FDB), F32(0x3F490A78)},
                                {-1.0f, F32(0xBF490FDB), F32(0xBF490FDB), F32(0xBF490A78)},
                                {0x1p-20f, 0x1p-20f, 0x1p-20f, F32(0x357FF145)},
                                {F32(0x00000001), F32(0x00000001), F32(0x00000001), F32(0x00000001)},
                                {F32(0x80654321), F32(0x80654321), F32(0x80654321), F32(0x80653D4D)},
                                {F32(0x00FFFFFF), F32(0x00FFFFFF), F32(0x00FFFFFF), F32(0x00FFF144)},
                            });
}

TEST(Atan64f, ExactValues)
{
    const double pi2 = F64(0x3FF921FB54442D18), inf = INFINITY;
    // Same layout as the float table. The fastest slot at 1.0 is off by about 1.5e-9 relative,
    // against a limit of 2^-26, about 1.5e-8. 0x7E00000000000000 is 2^993, which accuracyArgs also
    // visits as an edge.
    expectExact<double>(k64, {
                                 {0.0, 0.0, 0.0, 0.0},
                                 {-0.0, -0.0, -0.0, -0.0},
                                 {inf, pi2, pi2, pi2},
                                 {-inf, -pi2, -pi2, -pi2},
                                 {F64(0x7FEFFFFFFFFFFFFF), pi2, pi2, pi2},
                                 {-F64(0x7E00000000000000), -pi2, -pi2, -pi2},
                                 {1.0, F64(0x3FE921FB54442D18), F64(0x3FE921FB54442D18), F64(0x3FE921FB539EB362)},
                                 {-1.0, F64(0xBFE921FB54442D18), F64(0xBFE921FB54442D18), F64(0xBFE921FB539EB362)},
                                 {0x1p-30, 0x1p-30, 0x1p-30, F64(0x3E0FFFFFFEB5A845)},
                                 {F64(0x0000000000000001), F64(0x0000000000000001), F64(0x0000000000000001),
                                  F64(0x0000000000000001)},
                                 {-F64(0x002FFFFFFFFFFFFF), -F64(0x002FFFFFFFFFFFFF), -F64(0x002FFFFFFFFFFFFF),
                                  -F64(0x002FFFFFFEB5A844)},
                             });
}

// The middle slot's table rows come out exactly at x = n/4, and 7.875 takes
// the reciprocal branch.
TEST(Atan64f, MiddleSlotTableRows)
{
    const uint64_t rows[] = {0x3FDDAC670561BB4Full, 0x3FE921FB54442D18ull, 0x3FF1B6E192EBBE44ull,
                             0x3FF7145EAC2088A4ull};
    // Parallel to rows: xs[i] must give rows[i]. 7.75 is the last multiple of 1/4 below the switch
    // to the reciprocal at 7.875.
    const double xs[] = {0.5, 1.0, 2.0, 7.75};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bitsOf(call(zylsAtan_64f_A50, xs[i])), rows[i]) << xs[i];
        // The arctangent is odd and the rows are positive, so setting the sign bit gives the
        // expected bits for -x.
        EXPECT_EQ(bitsOf(call(zylsAtan_64f_A50, -xs[i])), rows[i] | 0x8000000000000000ull) << -xs[i];
    }
#if defined(ZYL_HAVE_MPFR)
    VmRef r(128);
    // 7.875 and the double just below it fall on either side of the branch. 7.0 is a multiple of
    // 1/4, and 7.125 lies midway between two of them, as far from a table point as an argument can
    // be.
    for (double x : {7.875, std::nextafter(7.875, 0.0), 7.0, 7.125}) {
        mpfr_set_d(r, x, MPFR_RNDN);
        mpfr_atan(r, r, MPFR_RNDN);
        EXPECT_LE(ulpError(call(zylsAtan_64f_A50, x), r), 2.0) << x;
    }
#endif
}

// NaNs come back quiet with their payload; the slots that fold |x| > 1 by the
// negated reciprocal flip the sign on the way.
TEST(Atan, NaNs)
{
    // The first pattern is already quiet, the other two are signalling. 0x7F800001 must come back
    // as 0x7FC00001 from A24 and as 0xFFC00001 from the two slots that flip the sign.
    for (uint32_t b : {0x7FC12345u, 0xFFA00001u, 0x7F800001u}) {
        const float x = F32(b);
        EXPECT_EQ(bitsOf(call(zylsAtan_32f_A24, x)), b | 0x00400000u);
        EXPECT_EQ(bitsOf(call(zylsAtan_32f_A21, x)), (b | 0x00400000u) ^ 0x80000000u);
        EXPECT_EQ(bitsOf(call(zylsAtan_32f_A11, x)), (b | 0x00400000u) ^ 0x80000000u);
    }
    for (uint64_t b : {0x7FF8000000012345ull, 0xFFF4000000000001ull}) {
        const double x = F64(b);
        // Unlike the middle float slot, the middle double slot keeps the sign; of the double slots
        // just A26 flips it.
        EXPECT_EQ(bitsOf(call(zylsAtan_64f_A50, x)), b | 0x0008000000000000ull);
        EXPECT_EQ(bitsOf(call(zylsAtan_64f_A53, x)), b | 0x0008000000000000ull);
        EXPECT_EQ(bitsOf(call(zylsAtan_64f_A26, x)), (b | 0x0008000000000000ull) ^ 0x8000000000000000ull);
    }
}

// ---- accuracy against MPFR -----------------------------------------------------------------

#if defined(ZYL_HAVE_MPFR)

// Every binade, the unit interval and the breakpoints of every slot's
// reduction (0.375, 0.72, 1.75, 2.6875; 0.4375, 0.6875, 1.1875, 2.4375; the
// multiples of 1/4 and 7.875), and the limits of the vector paths.
template <class F>
std::vector<F> accuracyArgs(size_t n)
{
    // Ends up with 2n random values plus 1536 fixed ones: 48 edges, 16 neighbours of each, both
    // signs.
    std::vector<F> v;
    for (size_t i = 0; i < n; ++i) {
        v.push_back(randomAnyBinade<F>());
        v.push_back(randomInBinades<F>(-6, 6));
    }
    std::vector<double> edges = {0.375, 0.72, 1.75, 2.6875, 0.4375, 0.6875, 1.1875, 2.4375, 7.875, 1.0, 0.5};
    // Midpoints between multiples of 1/4, where the nearest multiple changes: k = 1 gives 0.375
    // and k = 31 gives 7.875.
    for (int k = 1; k < 32; ++k)
        edges.push_back(k / 4.0 + 0.125);
    for (double e : {0x1p-125, 0x1p123, 0x1p-1020, 0x1p993, 0x1p54, 0x1p-53})
        edges.push_back(e);
    for (double e : edges) {
        F x = F(e);
        // Stepping back 8 values and then walking 16 upwards covers the edge itself, 8 neighbours
        // below it and 7 above, so both sides of a comparison are hit whichever way it treats
        // equality.
        for (int d = 0; d < 8; ++d)
            x = std::nextafter(x, F(0));
        for (int d = 0; d < 16; ++d, x = std::nextafter(x, F(INFINITY))) {
            v.push_back(x);
            v.push_back(-x);
        }
    }
    return v;
}

// Passes all arguments in a single call, so the slot works on a long vector and not on single
// elements as in call(). Just the worst error and its argument are kept; bound is in ulps, or a
// plain ratio when relative is set.
template <class F>
void expectAccuracy(const char* what, Fn<F> f, const std::vector<F>& xs, double bound, bool relative)
{
    WorstError<F> w;
    VmRef ref(256);
    std::vector<F> y(xs.size());
    ASSERT_EQ(f(xs.data(), y.data(), int32_t(xs.size())), StatusOk);
    for (size_t i = 0; i < xs.size(); ++i) {
        // ref holds the argument first and then its arctangent; MPFR allows the same variable as
        // input and output.
        setRef(ref, xs[i]);
        mpfr_atan(ref, ref, MPFR_RNDN);
        w.take(relative ? relError(y[i], ref) : ulpError(y[i], ref), xs[i]);
    }
    reportAccuracy(what, w.error, relative ? "relative" : "ulp");
    EXPECT_LE(w.error, bound) << what << " at " << showBits(w.arg);
}

TEST(Atan32f, AccuracyPerSlot)
{
    const auto xs = accuracyArgs<float>(sweepSize(5000, 200000));
    expectAccuracy("atan 32f A24", zylsAtan_32f_A24, xs, 1.0, false);
    expectAccuracy("atan 32f A21", zylsAtan_32f_A21, xs, 4.0, false);
    // The fastest slots are held to a relative error, about half the bits of the type: 11 of 24
    // here, 26 of 53 for double.
    expectAccuracy("atan 32f A11", zylsAtan_32f_A11, xs, 0x1p-11, true);
}

TEST(Atan64f, AccuracyPerSlot)
{
    const auto xs = accuracyArgs<double>(sweepSize(5000, 200000));
    expectAccuracy("atan 64f A53", zylsAtan_64f_A53, xs, 1.0, false);
    expectAccuracy("atan 64f A50", zylsAtan_64f_A50, xs, 4.0, false);
    expectAccuracy("atan 64f A26", zylsAtan_64f_A26, xs, 0x1p-26, true);
}

#endif // ZYL_HAVE_MPFR

// Every float against the C library's double arctangent (far more accurate
// than a float ulp), in long vectors.
TEST(Atan32f, SweepOfTheFloats)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    // Divides 2^32 evenly, so 65536 calls per slot visit each bit pattern exactly once.
    constexpr int kChunk = 1 << 16;
    std::vector<float> x(kChunk), y(kChunk);
    const Fn<float> fns[3] = {zylsAtan_32f_A24, zylsAtan_32f_A21, zylsAtan_32f_A11};
    const double bounds[3] = {1.0, 4.0, 0x1p-11};
    for (int k = 0; k < 3; ++k) {
        double worst = 0;
        // base needs 64 bits: a 32-bit counter would wrap to 0 before reaching 2^32 and the loop
        // would not end.
        for (uint64_t base = 0; base < (1ull << 32); base += kChunk) {
            for (int i = 0; i < kChunk; ++i)
                x[i] = floatFromBits(uint32_t(base + i));
            ASSERT_EQ(fns[k](x.data(), y.data(), kChunk), StatusOk);
            for (int i = 0; i < kChunk; ++i) {
                if (std::isnan(x[i])) {
                    ASSERT_TRUE(std::isnan(y[i]));
                    continue;
                }
                const double r = std::atan(double(x[i]));
                double e;
                if (k == 2) {
                    // r is 0 only for x = +-0, where a ratio is undefined; the absolute value of
                    // the result then serves as the error.
                    e = r == 0 ? std::fabs(y[i]) : std::fabs((y[i] - r) / r);
                } else {
                    // An ulp is 2^(ex - 23), for instance 2^-24 for r near 0.785, where ex is -1.
                    // The clamp at -126 keeps the spacing at 2^-149 throughout the denormals, and
                    // also absorbs the large negative value ilogb returns for 0.
                    const int ex = std::max(std::ilogb(r), -126);
                    e = r == 0 ? std::fabs(y[i]) : std::fabs(y[i] - r) / std::ldexp(1.0, ex - 23);
                }
                worst = std::max(worst, e);
            }
        }
        EXPECT_LE(worst, bounds[k]) << "slot " << k;
    }
}

// ---- lengths and layouts ---------------------------------------------------------------------

TEST(Atan, LengthsAndLayouts)
{
    const auto p32 = realPool<float>();
    const auto p64 = realPool<double>();
    CheckOptions opt;
    opt.nanPayload = true;
    for (Fn<float> f : {zylsAtan_32f_A21, zylsAtan_32f_A24, zylsAtan_32f_A11})
        checkKernel1<float, float>(f, p32, {}, opt);
    for (Fn<double> f : {zylsAtan_64f_A50, zylsAtan_64f_A53, zylsAtan_64f_A26})
        checkKernel1<double, double>(f, p64, {}, opt);
}

} // namespace
