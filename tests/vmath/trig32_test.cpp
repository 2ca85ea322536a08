// Single-precision sine, cosine, sine-and-cosine, tangent and CIS: exact
// values at the edges of their paths, accuracy against MPFR over every binade
// and near multiples of pi/2, special values and statuses, lengths and
// layouts.
#include "vm_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsCos_32f_A21", zylsCos_32f_A21),       vmExport("zylsCos_32f_A24", zylsCos_32f_A24),
    vmExport("zylsCos_32f_A11", zylsCos_32f_A11),       vmExport("zylsSin_32f_A21", zylsSin_32f_A21),
    vmExport("zylsSin_32f_A24", zylsSin_32f_A24),       vmExport("zylsSin_32f_A11", zylsSin_32f_A11),
    vmExport("zylsTan_32f_A21", zylsTan_32f_A21),       vmExport("zylsTan_32f_A24", zylsTan_32f_A24),
    vmExport("zylsTan_32f_A11", zylsTan_32f_A11),       vmExport("zylsSinCos_32f_A21", zylsSinCos_32f_A21),
    vmExport("zylsSinCos_32f_A24", zylsSinCos_32f_A24), vmExport("zylsSinCos_32f_A11", zylsSinCos_32f_A11),
    vmExport("zylsCIS_32fc_A21", zylsCIS_32fc_A21),     vmExport("zylsCIS_32fc_A24", zylsCIS_32fc_A24),
    vmExport("zylsCIS_32fc_A11", zylsCIS_32fc_A11),
};

using Fn1 = StatusCode (*)(const float*, float*, int32_t);
using Fn2 = StatusCode (*)(const float*, float*, float*, int32_t);
using FnC = StatusCode (*)(const float*, Zyl32fc*, int32_t);

// Runs a kernel on a single element. Any non-negative status passes, so tests that care about a
// particular status call the kernel themselves.
float call1(Fn1 f, float x)
{
    float y = 0;
    EXPECT_GE(f(&x, &y, 1), 0);
    return y;
}

float F(uint32_t b) { return floatFromBits(b); }

// ---- exact values --------------------------------------------------------------------

struct Exact3 {
    float x;
    // Table rows fill these by position, in the same order as the three functions passed to
    // expectExact.
    float a21, a24, a11;
};

void expectExact(const char* name, Fn1 f21, Fn1 f24, Fn1 f11, const std::vector<Exact3>& cases)
{
    for (const Exact3& c : cases) {
        SCOPED_TRACE(testing::Message() << name << "(" << showBits(c.x) << ")");
        EXPECT_EQ(bitsOf(call1(f21, c.x)), bitsOf(c.a21)) << "A21 gives " << showBits(call1(f21, c.x));
        EXPECT_EQ(bitsOf(call1(f24, c.x)), bitsOf(c.a24)) << "A24 gives " << showBits(call1(f24, c.x));
        EXPECT_EQ(bitsOf(call1(f11, c.x)), bitsOf(c.a11)) << "A11 gives " << showBits(call1(f11, c.x));
    }
}

TEST(Cos32f, ExactValuesOnBothPaths)
{
    // 2^-24 (0x33800000) is where A11 leaves 1: the float before it gives exactly 1, this one 1 -
    // 45 * 2^-24. 10000 (0x461C4000) and its successor straddle another switch: A11 differs from
    // A21 at the first and agrees with it at the second. 0x3FC90FDB is the float nearest pi/2; its
    // cosine is not 0 but about -4.4e-8, the gap between that float and the true pi/2.
    expectExact("cos", zylsCos_32f_A21, zylsCos_32f_A24, zylsCos_32f_A11,
                {
                    {0.0f, 1.0f, 1.0f, 1.0f},
                    {-0.0f, 1.0f, 1.0f, 1.0f},
                    {F(0x00000001), 1.0f, 1.0f, 1.0f},
                    {F(0x337FFFFF), 1.0f, 1.0f, 1.0f},
                    {F(0x33800000), 1.0f, 1.0f, F(0x3F7FFFD3)},
                    {F(0x38D1B717), F(0x3F7FFFFF), 1.0f, F(0x3F7FFFCF)},
                    {0.5f, F(0x3F60A940), F(0x3F60A940), F(0x3F60AC08)},
                    {1.0f, F(0x3F0A5140), F(0x3F0A5141), F(0x3F0A534C)},
                    {-1.0f, F(0x3F0A5140), F(0x3F0A5141), F(0x3F0A534C)},
                    {F(0x3FC90FDB), F(0xB33BBD2E), F(0xB33BBD2E), F(0xB33BB7AB)},
                    {F(0x40490FDB), F(0xBF7FFFFF), F(0xBF800000), F(0xBF7FFFD3)},
                    {F(0x461C4000), F(0xBF73C074), F(0xBF73C074), F(0xBF73BB58)},
                    {F(0x461C4001), F(0xBF73ACDD), F(0xBF73ACDE), F(0xBF73ACDD)},
                    {F(0x49000000), F(0x3F7C60CC), F(0x3F7C60CC), F(0x3F7C60CC)},
                    {F(0x49000001), F(0x3F793489), F(0x3F793489), F(0x3F793489)},
                    {F(0x7F7FFFFF), F(0x3F5A5F96), F(0x3F5A5F96), F(0x3F5A5F96)},
                    {8388608.0f, F(0xBF66D965), F(0xBF66D965), F(0xBF66D965)},
                    {F(0x7149F2CA), F(0xBF1C9222), F(0xBF1C9222), F(0xBF1C9222)},
                });
}

TEST(Sin32f, ExactValuesOnBothPaths)
{
    const float big = 3.40282347e+38f;
    // The denormal 0x000116C2 comes back unchanged from A21 and A24 but 8 units smaller from A11.
    // At 2^-12 the term x^3/6 is below half a unit in the last place, so the sine rounds to x
    // itself. 10000.0009765625 is the next float after 10000; there A11 agrees with the other two,
    // while at 10000 it does not.
    expectExact("sin", zylsSin_32f_A21, zylsSin_32f_A24, zylsSin_32f_A11,
                {
                    {0.0f, 0.0f, 0.0f, 0.0f},
                    {-0.0f, -0.0f, -0.0f, -0.0f},
                    {F(0x000116C2), F(0x000116C2), F(0x000116C2), F(0x000116BA)},
                    {F(0x00000001), F(0x00000001), F(0x00000001), F(0x00000001)},
                    {0x1p-12f, 0x1p-12f, 0x1p-12f, 0.000244112627f},
                    {1.57079637f, 0.99999994f, 1.0f, 0.999998212f},
                    {3.14159274f, -8.74227766e-08f, -8.74227766e-08f, -8.74127508e-08f},
                    {524288.0f, 0.167618021f, 0.167618021f, 0.167618021f},
                    {524288.0625f, 0.228866398f, 0.228866398f, 0.228866398f},
                    {524287.96875f, 0.136733323f, 0.136733323f, 0.136733323f},
                    {10000.0f, -0.305614382f, -0.305614382f, -0.305598974f},
                    {10000.0009765625f, -0.306544095f, -0.306544095f, -0.306544095f},
                    {big, -0.521876514f, -0.521876514f, -0.521876514f},
                    {-big, 0.521876514f, 0.521876514f, 0.521876514f},
                });
}

TEST(SinCos32f, ExactValuesAndTheCisPairs)
{
    // There are no A11 columns, since the A11 kernels are held to the A21 values. Results of the
    // separate functions cannot be copied in: the sine of 1.57079637 is 1 here but 0.99999994 from
    // zylsSin_32f_A21.
    struct Case {
        float x;
        float s21, c21, s24, c24;
    } cases[] = {
        {0.0f, 0.0f, 1.0f, 0.0f, 1.0f},
        {-0.0f, -0.0f, 1.0f, -0.0f, 1.0f},
        {F(0x00000005), F(0x00000005), 1.0f, F(0x00000005), 1.0f},
        {1.57079637f, 1.0f, -4.37113883e-08f, 1.0f, -4.37113883e-08f},
        {3.14159274f, -8.74227766e-08f, -1.0f, -8.74227766e-08f, -1.0f},
        {524287.96875f, 0.136733323f, 0.990607917f, 0.136733323f, 0.990607917f},
        {524288.0f, 0.167618021f, 0.985852063f, 0.167618021f, 0.985852003f},
        {3.40282347e+38f, -0.521876514f, 0.853021085f, -0.521876514f, 0.853021026f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(showBits(c.x));
        float s = 0, co = 0;
        Zyl32fc z{};
        // Each tuple joins the two-destination kernel and the CIS kernel of a slot with one pair
        // of wanted values. CIS stores the cosine in re and the sine in im, and both forms must
        // agree bit for bit.
        for (auto [f, g, ws, wc] : {std::tuple<Fn2, FnC, float, float>{zylsSinCos_32f_A21, zylsCIS_32fc_A21, c.s21, c.c21},
                                    std::tuple<Fn2, FnC, float, float>{zylsSinCos_32f_A11, zylsCIS_32fc_A11, c.s21, c.c21},
                                    std::tuple<Fn2, FnC, float, float>{zylsSinCos_32f_A24, zylsCIS_32fc_A24, c.s24, c.c24}}) {
            ASSERT_EQ(f(&c.x, &s, &co, 1), StatusOk);
            EXPECT_EQ(bitsOf(s), bitsOf(ws)) << showBits(s);
            EXPECT_EQ(bitsOf(co), bitsOf(wc)) << showBits(co);
            ASSERT_EQ(g(&c.x, &z, 1), StatusOk);
            EXPECT_EQ(bitsOf(z.re), bitsOf(wc));
            EXPECT_EQ(bitsOf(z.im), bitsOf(ws));
        }
    }
}

TEST(Tan32f, ValuesAtThePathEdges)
{
    // The switch points: 8256 on the main path of A21/A11, the next float on
    // the large path; 10000 for A24. Values to within the slot's accuracy.
    struct Case {
        float x;
        double want;
    } cases[] = {
        {8256.0f, -0.105886727},   {8256.00098f, -0.104899317}, {10000.0f, 0.320971135},
        {10000.001f, 0.322048643}, {1.57079637f, -2.28773325e7}, {-1.57079637f, 2.28773325e7},
        {4.71238899f, -8.38582828e7}, {3.40282347e38f, -0.61179795}, {-3.40282347e38f, 0.61179795},
    };
    for (const Case& c : cases) {
        // The tolerances apply to the ratio y / want, so one number serves results from about 0.1
        // at 8256 to 8.4e7 near 3 pi/2.
        for (auto [f, tol] : {std::pair<Fn1, double>{zylsTan_32f_A21, 4e-7}, std::pair<Fn1, double>{zylsTan_32f_A24, 2e-7},
                              std::pair<Fn1, double>{zylsTan_32f_A11, 1e-3}}) {
            const float y = call1(f, c.x);
            EXPECT_NEAR(y / c.want, 1.0, tol) << showBits(c.x) << " gives " << showBits(y);
        }
    }
    // Tiny and denormal arguments come back unchanged from A21 and A24.
    for (float x : {F(0x000116C2), 1.17549435e-38f, -9.9999461e-41f, 0.0f, -0.0f}) {
        // For arguments this small x^3/3 vanishes in rounding, so tan x rounds to x; comparing
        // bits also keeps the sign of zero.
        EXPECT_EQ(bitsOf(call1(zylsTan_32f_A21, x)), bitsOf(x));
        EXPECT_EQ(bitsOf(call1(zylsTan_32f_A24, x)), bitsOf(x));
    }
    EXPECT_EQ(bitsOf(call1(zylsTan_32f_A11, -0.0f)), 0x80000000u);
}

// ---- accuracy against MPFR -----------------------------------------------------------------

#if defined(ZYL_HAVE_MPFR)

enum class Fn { Sin, Cos, Tan };

void reference(Fn fn, float x, mpfr_ptr out)
{
    // 64 bits hold a float exactly, so the sole rounding is in the function itself. mpfr_set_prec
    // discards what out held and fixes its precision whatever the caller chose, so one variable
    // can serve a whole loop.
    VmRef a(64);
    mpfr_set_flt(a, x, MPFR_RNDN);
    mpfr_set_prec(out, 128);
    if (fn == Fn::Sin)
        mpfr_sin(out, a, MPFR_RNDN);
    else if (fn == Fn::Cos)
        mpfr_cos(out, a, MPFR_RNDN);
    else
        mpfr_tan(out, a, MPFR_RNDN);
}

// Floats within a few units of k * pi/2 for k spread over every size: the
// arguments whose reduction cancels most.
std::vector<float> nearQuarterTurns(int count)
{
    std::vector<float> v;
    // The working precision far exceeds that of a float, so the conversion below is the one
    // rounding that matters: x starts as the float nearest to k * pi/2.
    VmRef k(2000), t(2000), pi2(2000);
    mpfr_const_pi(pi2, MPFR_RNDN);
    mpfr_div_2ui(pi2, pi2, 1, MPFR_RNDN);
    std::mt19937_64& g = vmRng();
    for (int i = 0; i < count; ++i) {
        // e sets the size of k: up to 20 it stays in 1..1000003, above that it is shifted left by
        // e - 20 bits. The largest product, 1000003 * 2^106 * pi/2, is about 2^126.6 and still
        // fits a float.
        const int e = int(g() % 127);
        mpfr_set_ui(k, 1 + g() % 1000003, MPFR_RNDN);
        mpfr_mul_2si(k, k, e - 20 > 0 ? e - 20 : 0, MPFR_RNDN);
        mpfr_mul(t, k, pi2, MPFR_RNDN);
        float x = mpfr_get_flt(t, MPFR_RNDN);
        // Between -3 and 3: positive steps move x away from zero, negative ones toward it, and 0
        // keeps the nearest float.
        const int step = int(g() % 7) - 3;
        for (int s = 0; s < std::abs(step); ++s)
            x = std::nextafter(x, step > 0 ? INFINITY : 0.0f);
        if (std::isfinite(x))
            v.push_back((g() & 1) ? -x : x);
    }
    return v;
}

std::vector<float> accuracyArgs(int n)
{
    std::vector<float> v;
    // With the quarter turns added below this makes about 4n arguments, some 24000 for n = 6000,
    // in equal shares of any size, moderate, larger and near k * pi/2.
    for (int i = 0; i < n; ++i) {
        v.push_back(randomAnyBinade<float>());
        v.push_back(randomInBinades<float>(-4, 4));
        v.push_back(randomInBinades<float>(4, 24));
    }
    const auto q = nearQuarterTurns(n);
    v.insert(v.end(), q.begin(), q.end());
    // Adjacent positive floats have adjacent bit patterns, so adding d to the bits gives the three
    // floats on either side of each value, where a kernel may change path.
    for (float b : {8256.0f, 10000.0f, 524288.0f})
        for (int d = -3; d <= 3; ++d)
            v.push_back(floatFromBits(uint32_t(int32_t(bitsOf(b)) + d)));
    return v;
}

// Error measure of a slot: units in the last place, or for the fastest slot
// the error relative to max(|f|, 2^-10) (11 bits; near a zero of the function
// the error of a fast reduction is absolute).
struct Measure {
    // In ulp or relative, depending on the fast flag given to measure; arg is the argument that
    // produced it.
    double worst = 0;
    float arg = 0;
};

Measure measure(Fn fn, const std::vector<float>& xs, const std::function<float(float)>& f, bool fast)
{
    Measure m;
    VmRef ref(128);
    for (float x : xs) {
        reference(fn, x, ref);
        const float y = f(x);
        double e;
        if (!fast) {
            e = ulpError(y, ref);
        } else {
            const double exact = mpfr_get_d(ref, MPFR_RNDN);
            // The floor of 2^-10 keeps the quotient bounded near a zero of the function. With the
            // bound 2^-11 it permits an absolute error of 2^-21 wherever |f| is below 2^-10.
            e = std::fabs(double(y) - exact) / std::max(std::fabs(exact), 0x1p-10);
        }
        if (!(e <= m.worst)) {
            m.worst = e;
            m.arg = x;
        }
    }
    return m;
}

struct Slot {
    const char* name;
    Fn fn;
    // Gives the one-output, two-output and CIS kernels the same shape, so measure sees one float
    // in and one float out.
    std::function<float(float)> f;
    bool fast;
    double bound; // ulp, or relative for the fast slots
};

// Computes both outputs and returns one, so each half of the pair can have its own row in the slot
// table. The status is dropped.
float viaSinCos(Fn2 f, float x, bool wantSin)
{
    float s, c;
    f(&x, &s, &c, 1);
    return wantSin ? s : c;
}
float viaCis(FnC f, float x, bool wantSin)
{
    Zyl32fc z;
    f(&x, &z, 1);
    return wantSin ? z.im : z.re;
}

TEST(Trig32f, AccuracyPerSlot)
{
    const int n = zyltest::bigTests() ? 200000 : 6000;
    const auto xs = accuracyArgs(n);
    // The sine-and-cosine and CIS rows of A11 carry the 4 ulp bound of A21, not the relative
    // 2^-11, because those kernels must give the same bits as the A21 ones;
    // FastestSlotIsTheMiddleOne checks that.
    const std::vector<Slot> slots = {
        {"Sin A24", Fn::Sin, [](float x) { return call1(zylsSin_32f_A24, x); }, false, 1.0},
        {"Cos A24", Fn::Cos, [](float x) { return call1(zylsCos_32f_A24, x); }, false, 1.0},
        {"Tan A24", Fn::Tan, [](float x) { return call1(zylsTan_32f_A24, x); }, false, 1.0},
        {"SinCos A24 sin", Fn::Sin, [](float x) { return viaSinCos(zylsSinCos_32f_A24, x, true); }, false, 1.0},
        {"SinCos A24 cos", Fn::Cos, [](float x) { return viaSinCos(zylsSinCos_32f_A24, x, false); }, false, 1.0},
        {"CIS A24 sin", Fn::Sin, [](float x) { return viaCis(zylsCIS_32fc_A24, x, true); }, false, 1.0},
        {"CIS A24 cos", Fn::Cos, [](float x) { return viaCis(zylsCIS_32fc_A24, x, false); }, false, 1.0},
        {"Sin A21", Fn::Sin, [](float x) { return call1(zylsSin_32f_A21, x); }, false, 4.0},
        {"Cos A21", Fn::Cos, [](float x) { return call1(zylsCos_32f_A21, x); }, false, 4.0},
        {"Tan A21", Fn::Tan, [](float x) { return call1(zylsTan_32f_A21, x); }, false, 4.0},
        {"SinCos A21 sin", Fn::Sin, [](float x) { return viaSinCos(zylsSinCos_32f_A21, x, true); }, false, 4.0},
        {"SinCos A21 cos", Fn::Cos, [](float x) { return viaSinCos(zylsSinCos_32f_A21, x, false); }, false, 4.0},
        {"CIS A21 cos", Fn::Cos, [](float x) { return viaCis(zylsCIS_32fc_A21, x, false); }, false, 4.0},
        {"Sin A11", Fn::Sin, [](float x) { return call1(zylsSin_32f_A11, x); }, true, 0x1p-11},
        {"Cos A11", Fn::Cos, [](float x) { return call1(zylsCos_32f_A11, x); }, true, 0x1p-11},
        {"Tan A11", Fn::Tan, [](float x) { return call1(zylsTan_32f_A11, x); }, true, 0x1p-11},
        {"SinCos A11 sin", Fn::Sin, [](float x) { return viaSinCos(zylsSinCos_32f_A11, x, true); }, false, 4.0},
        {"CIS A11 cos", Fn::Cos, [](float x) { return viaCis(zylsCIS_32fc_A11, x, false); }, false, 4.0},
    };
    for (const Slot& s : slots) {
        const Measure m = measure(s.fn, xs, s.f, s.fast);
        RecordProperty(s.name, std::to_string(m.worst));
        // Printed on success too, so that a loss of accuracy within the bound can be seen.
        std::printf("[ worst    ] %-16s %.4g at %s\n", s.name, m.worst, showBits(m.arg).c_str());
        EXPECT_LE(m.worst, s.bound) << s.name << " at " << showBits(m.arg);
    }
}

// Small arguments of the fast slots keep their relative accuracy.
TEST(Trig32f, FastSlotsRelativeForSmallArguments)
{
    VmRef ref(128);
    for (int i = 0; i < 3000; ++i) {
        // The error is relative to the result here, with no floor at 2^-10. At x = 2^-20 the
        // measure of AccuracyPerSlot would let through an absolute error of 2^-21, half the
        // result; this one allows 2^-31. Cosine is absent because it tends to 1, not 0, for small
        // arguments.
        const float x = randomInBinades<float>(-149, 0);
        for (auto [fn, f] : {std::pair<Fn, Fn1>{Fn::Sin, zylsSin_32f_A11}, std::pair<Fn, Fn1>{Fn::Tan, zylsTan_32f_A11}}) {
            reference(fn, x, ref);
            ASSERT_LE(relError(call1(f, x), ref), 0x1p-11) << showBits(x);
        }
    }
}

#endif // ZYL_HAVE_MPFR

// Every 16th float of the whole range against the C library's double sine,
// cosine and tangent (accurate far beyond a float ulp), in long vectors.
TEST(Trig32f, SweepOfTheFloats)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    // Each round covers 16 * 65536 = 2^20 bit patterns, so the whole range takes 4096 rounds and
    // 2^28 patterns are looked at, non-finite ones included.
    constexpr int kChunk = 1 << 16;
    std::vector<float> x(kChunk), y(kChunk), s(kChunk), c(kChunk);
    struct Worst {
        double ulp = 0;
        float arg = 0;
    };
    // frexp returns e with a in [2^(e-1), 2^e), so the unit is 2^(e-1-23): for exact = 1, e is 1
    // and the unit 2^-23. Clamping the exponent at -126 gives denormals their fixed unit of
    // 2^-149.
    const auto ulp = [](float got, double exact) {
        const double a = std::fabs(exact);
        int e;
        std::frexp(a, &e);
        const double u = std::ldexp(1.0, std::max(e - 1, -126) - 23);
        return std::fabs(double(got) - exact) / u;
    };
    Worst w[9];
    // The order carries meaning: k / 3 picks A24, A21 or A11, and k % 3 picks sine, cosine or
    // tangent. The reference below, the test k >= 6 and the bound array all rely on it.
    const Fn1 fns[9] = {zylsSin_32f_A24, zylsCos_32f_A24, zylsTan_32f_A24, zylsSin_32f_A21, zylsCos_32f_A21,
                        zylsTan_32f_A21, zylsSin_32f_A11, zylsCos_32f_A11, zylsTan_32f_A11};
    // The counters need 64 bits because the end, 2^32, does not fit in 32; b is narrowed only when
    // it becomes a bit pattern.
    for (uint64_t start = 0; start < (uint64_t(1) << 32); start += uint64_t(kChunk) * 16) {
        int n = 0;
        for (uint64_t b = start; b < start + uint64_t(kChunk) * 16; b += 16) {
            const float v = floatFromBits(uint32_t(b));
            if (std::isfinite(v))
                x[n++] = v;
        }
        // The patterns with all exponent bits set fill 8 whole rounds for each sign, and those
        // rounds have nothing to compute.
        if (n == 0)
            continue;
        for (int k = 0; k < 9; ++k) {
            ASSERT_EQ(fns[k](x.data(), y.data(), n), StatusOk);
            for (int i = 0; i < n; ++i) {
                const double d = x[i];
                const double exact = k % 3 == 0 ? std::sin(d) : k % 3 == 1 ? std::cos(d) : std::tan(d);
                double e = ulp(y[i], exact);
                if (k >= 6) // the fastest slots: 11 bits relative to max(|f|, 2^-10)
                    e = std::fabs(double(y[i]) - exact) / std::max(std::fabs(exact), 0x1p-10);
                if (!(e <= w[k].ulp))
                    w[k] = {e, x[i]};
            }
        }
        // The combined kernel has no entry in fns: both its outputs are held to 1 ulp on the spot,
        // and the first miss ends the test.
        ASSERT_EQ(zylsSinCos_32f_A24(x.data(), s.data(), c.data(), n), StatusOk);
        for (int i = 0; i < n; ++i) {
            ASSERT_LE(ulp(s[i], std::sin(double(x[i]))), 1.0) << showBits(x[i]);
            ASSERT_LE(ulp(c[i], std::cos(double(x[i]))), 1.0) << showBits(x[i]);
        }
    }
    const double bound[9] = {1.0, 1.0, 1.0, 4.0, 4.0, 4.0, 0x1p-11, 0x1p-11, 0x1p-11};
    for (int k = 0; k < 9; ++k) {
        std::printf("[ worst    ] slot %d: %.4g at %s\n", k, w[k].ulp, showBits(w[k].arg).c_str());
        EXPECT_LE(w[k].ulp, bound[k]) << k << " at " << showBits(w[k].arg);
    }
}

// ---- special values, statuses, layouts ------------------------------------------------------

TEST(Trig32f, InfinitiesWarnNaNsStayQuiet)
{
    const float inf = std::numeric_limits<float>::infinity();
    // sn is signalling, with its quiet bit clear and payload 1; qn is quiet, negative and has
    // another payload. Mixed with infinities and finite values in one call, they check that a NaN
    // beside an infinity does not hide the warning.
    const float sn = F(0x7F800001), qn = F(0xFFC12345);
    const float in[] = {1.0f, inf, sn, -inf, qn, 2.0f};
    for (Fn1 f : {zylsSin_32f_A21, zylsSin_32f_A24, zylsSin_32f_A11, zylsCos_32f_A21, zylsCos_32f_A24,
                  zylsCos_32f_A11, zylsTan_32f_A21, zylsTan_32f_A24, zylsTan_32f_A11}) {
        float out[6];
        EXPECT_EQ(f(in, out, 6), StatusWarnDomain);
        // Both infinities give the default NaN of x86, with the sign bit set and an empty payload.
        // A NaN input keeps its sign and payload and gains the quiet bit: 0x7F800001 | 0x00400000
        // = 0x7FC00001.
        EXPECT_EQ(bitsOf(out[1]), 0xFFC00000u);
        EXPECT_EQ(bitsOf(out[3]), 0xFFC00000u);
        EXPECT_EQ(bitsOf(out[2]), 0x7FC00001u);
        EXPECT_EQ(bitsOf(out[4]), 0xFFC12345u);
        EXPECT_EQ(f(&in[2], out, 1), StatusOk) << "a NaN alone gives no warning";
    }
    for (Fn2 f : {zylsSinCos_32f_A21, zylsSinCos_32f_A24, zylsSinCos_32f_A11}) {
        float s[6], c[6];
        EXPECT_EQ(f(in, s, c, 6), StatusWarnDomain);
        EXPECT_EQ(bitsOf(s[1]), 0xFFC00000u);
        EXPECT_EQ(bitsOf(c[3]), 0xFFC00000u);
        EXPECT_EQ(bitsOf(s[2]), 0x7FC00001u);
        EXPECT_EQ(bitsOf(c[4]), 0xFFC12345u);
    }
    for (FnC f : {zylsCIS_32fc_A21, zylsCIS_32fc_A24, zylsCIS_32fc_A11}) {
        Zyl32fc z[6];
        EXPECT_EQ(f(in, z, 6), StatusOk) << "CIS reports nothing";
        EXPECT_EQ(bitsOf(z[1].re), 0xFFC00000u);
        EXPECT_EQ(bitsOf(z[3].im), 0xFFC00000u);
        EXPECT_EQ(bitsOf(z[2].im), 0x7FC00001u);
    }
}

// Odd functions give negated bits for negated arguments, the cosine the same
// bits, on every path.
TEST(Trig32f, SymmetryOnEveryPath)
{
    for (int i = 0; i < 4000; ++i) {
        // The absolute value makes -x the negative argument of each pair. Even rounds stay in a
        // range that includes the switches at 8256, 10000 and 524288; odd rounds take any size.
        const float x = std::fabs(i % 2 ? randomAnyBinade<float>() : randomInBinades<float>(-2, 22));
        for (Fn1 f : {zylsSin_32f_A21, zylsSin_32f_A24, zylsSin_32f_A11, zylsTan_32f_A21, zylsTan_32f_A24,
                      zylsTan_32f_A11})
            ASSERT_EQ(bitsOf(call1(f, -x)), bitsOf(call1(f, x)) ^ 0x80000000u) << showBits(x);
        for (Fn1 f : {zylsCos_32f_A21, zylsCos_32f_A24, zylsCos_32f_A11})
            ASSERT_EQ(bitsOf(call1(f, -x)), bitsOf(call1(f, x))) << showBits(x);
    }
}

std::vector<float> layoutPool()
{
    std::vector<float> sp = specialValues<float>();
    // Values on both sides of the path switches, so that one vector can mix elements of different
    // paths.
    for (float b : {524288.0f, 524288.0625f, 8256.0f, 8256.001f, 10000.0f, 10000.001f, 3e38f})
        sp.push_back(b);
    // Two thirds of the generated values are of moderate size, the rest from any binade.
    // SinCos32f.LengthsLayoutsAndInPlace reads the first 1031 elements, so the pool must stay at
    // least that long.
    return mixedPool<float>(
        1100, [] { return vmRng()() % 3 ? randomInBinades<float>(-3, 12) : randomAnyBinade<float>(); }, sp);
}

// Every length and alignment, in place and not, gives each element the value it
// gets alone, and the warning of the last infinite element.
TEST(Trig32f, LengthsLayoutsAndInPlace)
{
    const auto xs = layoutPool();
    for (Fn1 f : {zylsSin_32f_A21, zylsSin_32f_A24, zylsSin_32f_A11, zylsCos_32f_A21, zylsCos_32f_A24,
                  zylsCos_32f_A11, zylsTan_32f_A21, zylsTan_32f_A24, zylsTan_32f_A11})
        checkKernel1<float, float>(f, xs);
    for (FnC f : {zylsCIS_32fc_A21, zylsCIS_32fc_A24, zylsCIS_32fc_A11})
        checkKernel1<float, Zyl32fc>(f, xs);
}

TEST(SinCos32f, LengthsLayoutsAndInPlace)
{
    const auto xs = layoutPool();
    for (Fn2 f : {zylsSinCos_32f_A21, zylsSinCos_32f_A24, zylsSinCos_32f_A11}) {
        // Reference results and statuses from one-element calls; the longer runs have to reproduce
        // them bit for bit.
        std::vector<float> s1(xs.size()), c1(xs.size());
        std::vector<StatusCode> st(xs.size());
        for (size_t i = 0; i < xs.size(); ++i)
            st[i] = f(&xs[i], &s1[i], &c1[i], 1);
        // Lengths at and next to multiples of 16 bring out full vectors with and without a
        // remainder; 1031 = 64 * 16 + 7 is a long run with one.
        for (int len : {1, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 1031}) {
            StatusCode want = StatusOk;
            // The last status other than StatusOk wins, so a later element replaces an earlier
            // one.
            for (int i = 0; i < len; ++i)
                want = st[i] != StatusOk ? st[i] : want;
            zyltest::Guarded<float> s(len, 4), c(len, 8);
            ASSERT_EQ(f(xs.data(), s.p, c.p, len), want);
            ASSERT_TRUE(s.guardsIntact() && c.guardsIntact());
            for (int i = 0; i < len; ++i) {
                ASSERT_EQ(bitsOf(s.p[i]), bitsOf(s1[i])) << i;
                ASSERT_EQ(bitsOf(c.p[i]), bitsOf(c1[i])) << i;
            }
            // In place, the source as either destination.
            std::vector<float> io(xs.begin(), xs.begin() + len), other(len);
            ASSERT_EQ(f(io.data(), io.data(), other.data(), len), want);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(bitsOf(io[i]), bitsOf(s1[i]));
            // The previous call overwrote io with sines, so the source has to be filled in again.
            io.assign(xs.begin(), xs.begin() + len);
            ASSERT_EQ(f(io.data(), other.data(), io.data(), len), want);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(bitsOf(io[i]), bitsOf(c1[i]));
        }
    }
}

// The fastest sine-and-cosine slot is the middle slot's computation.
TEST(SinCos32f, FastestSlotIsTheMiddleOne)
{
    const auto xs = layoutPool();
    const int n = int(xs.size());
    std::vector<float> s1(n), c1(n), s2(n), c2(n);
    std::vector<Zyl32fc> z1(n), z2(n);
    // The pool holds special values that may warn, so the two statuses are compared with each
    // other and not with StatusOk.
    EXPECT_EQ(zylsSinCos_32f_A21(xs.data(), s1.data(), c1.data(), n),
              zylsSinCos_32f_A11(xs.data(), s2.data(), c2.data(), n));
    EXPECT_EQ(zylsCIS_32fc_A21(xs.data(), z1.data(), n), StatusOk);
    EXPECT_EQ(zylsCIS_32fc_A11(xs.data(), z2.data(), n), StatusOk);
    // The A21 outputs s1 and c1 are the common reference, which ties the A11 kernel and both CIS
    // kernels to one computation.
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(bitsOf(s1[i]), bitsOf(s2[i]));
        ASSERT_EQ(bitsOf(c1[i]), bitsOf(c2[i]));
        ASSERT_EQ(bitsOf(z1[i].re), bitsOf(c1[i]));
        ASSERT_EQ(bitsOf(z1[i].im), bitsOf(s1[i]));
        ASSERT_EQ(bitsOf(z2[i].re), bitsOf(c1[i]));
    }
}

} // namespace
