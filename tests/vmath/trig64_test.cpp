// Double-precision sine, cosine, sine-and-cosine, tangent and CIS: exact
// values at the edges of their paths, accuracy against MPFR up to the largest
// double and near multiples of pi/2, special values and statuses, lengths and
// layouts.
#include "vm_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace vmtest;

// Lists each kernel under its name beside its function pointer: five functions, each in the slots
// A50, A53 and A26. It is a namespace-scope constant, so it is built during static initialisation
// and no test has to call it.
const VmRegister kExports{
    vmExport("zylsCos_64f_A50", zylsCos_64f_A50),       vmExport("zylsCos_64f_A53", zylsCos_64f_A53),
    vmExport("zylsCos_64f_A26", zylsCos_64f_A26),       vmExport("zylsSin_64f_A50", zylsSin_64f_A50),
    vmExport("zylsSin_64f_A53", zylsSin_64f_A53),       vmExport("zylsSin_64f_A26", zylsSin_64f_A26),
    vmExport("zylsTan_64f_A50", zylsTan_64f_A50),       vmExport("zylsTan_64f_A53", zylsTan_64f_A53),
    vmExport("zylsTan_64f_A26", zylsTan_64f_A26),       vmExport("zylsSinCos_64f_A50", zylsSinCos_64f_A50),
    vmExport("zylsSinCos_64f_A53", zylsSinCos_64f_A53), vmExport("zylsSinCos_64f_A26", zylsSinCos_64f_A26),
    vmExport("zylsCIS_64fc_A50", zylsCIS_64fc_A50),     vmExport("zylsCIS_64fc_A53", zylsCIS_64fc_A53),
    vmExport("zylsCIS_64fc_A26", zylsCIS_64fc_A26),
};

using Fn1 = StatusCode (*)(const double*, double*, int32_t);
using Fn2 = StatusCode (*)(const double*, double*, double*, int32_t);
using FnC = StatusCode (*)(const double*, Zyl64fc*, int32_t);

// Runs the kernel on a single element and accepts any non-negative status, so a domain warning
// does not fail the call. The result starts as 0, hence a kernel that stored nothing would read as
// +0.
double call1(Fn1 f, double x)
{
    double y = 0;
    EXPECT_GE(f(&x, &y, 1), 0);
    return y;
}
// Short form for writing a double by its bit pattern where the last bit matters. D(1) is the
// smallest positive subnormal, 2^-1074, used below as the tiniest nonzero argument.
double D(uint64_t b) { return doubleFromBits(b); }

struct SinCosOut {
    double s, c;
};
SinCosOut call2(Fn2 f, double x)
{
    SinCosOut o{};
    EXPECT_GE(f(&x, &o.s, &o.c, 1), 0);
    return o;
}
// Maps the complex result onto the same pair as call2: the imaginary part is the sine and the real
// part the cosine. Unlike the two helpers above it insists on StatusOk, because the CIS kernels
// report no domain warning.
SinCosOut callC(FnC f, double x)
{
    Zyl64fc z{};
    EXPECT_EQ(f(&x, &z, 1), StatusOk);
    return {z.im, z.re};
}

// ---- exact values --------------------------------------------------------------------

struct Exact {
    Fn1 f;
    double x;
    double want;
};

TEST(Trig64f, ExactValuesOfSineAndCosine)
{
    const double big = std::numeric_limits<double>::max();
    // Expected values belong to a slot, not just to an argument: for sin(0.5) A53 must end in F0
    // and A50 in EF, one unit apart. A kernel change that stays within its accuracy bound can
    // therefore still fail here.
    const Exact cases[] = {
        {zylsCos_64f_A50, 0.0, 1.0},
        {zylsCos_64f_A53, -0.0, 1.0},
        {zylsCos_64f_A50, D(1), 1.0},
        {zylsCos_64f_A53, D(1), 1.0},
        {zylsCos_64f_A50, 3.1415926535897931, -1.0},
        {zylsCos_64f_A53, 3.1415926535897931, -1.0},
        {zylsCos_64f_A50, 1.5707963267948966, 6.123233995736766e-17},
        {zylsCos_64f_A53, 1.5707963267948966, 6.123233995736766e-17},
        {zylsCos_64f_A50, 26353590.0, 0.7429325760900602},
        {zylsCos_64f_A53, 16777216.0, 0.6263229832915329},
        {zylsCos_64f_A50, 1e22, D(0x3FE0BE2CEF01C8F4)},
        {zylsCos_64f_A53, 1e22, D(0x3FE0BE2CEF01C8F4)},
        {zylsCos_64f_A26, 1e22, D(0x3FE0BE2CEF01C8F4)},
        {zylsCos_64f_A50, big, D(0xBFEFFFE62ECFAB75)},
        {zylsCos_64f_A53, 3.0e7, D(0xBFD0FCCB9CBAF7EA)},
        {zylsSin_64f_A53, 0.5, D(0x3FDEAEE8744B05F0)},
        {zylsSin_64f_A50, 0.5, D(0x3FDEAEE8744B05EF)},
        {zylsSin_64f_A53, 1.0, D(0x3FEAED548F090CEE)},
        {zylsSin_64f_A50, 1.0, D(0x3FEAED548F090CEE)},
        {zylsSin_64f_A50, 3.141592653589793, D(0x3CA1A62633145C07)},
        {zylsSin_64f_A53, 3.141592653589793, D(0x3CA1A62633145C07)},
        {zylsSin_64f_A53, 16777216.0, D(0xBFE8F22F8433D6EE)},
        {zylsSin_64f_A50, 16777216.0, D(0xBFE8F22F8433D6EF)},
        {zylsSin_64f_A53, -16777216.0, D(0x3FE8F22F8433D6EE)},
        {zylsSin_64f_A50, 16777218.0, D(0x3FEC9B0C7265C544)},
        {zylsSin_64f_A53, 16777218.0, D(0x3FEC9B0C7265C544)},
        {zylsSin_64f_A53, 1e22, D(0xBFEB453AB76BF397)},
        {zylsSin_64f_A50, -1e22, D(0x3FEB453AB76BF397)},
        {zylsSin_64f_A50, big, D(0x3F7452FC98B34E97)},
        {zylsSin_64f_A53, -0.0, -0.0},
        {zylsSin_64f_A50, -0.0, -0.0},
        {zylsSin_64f_A50, -D(1), -D(1)},
        {zylsSin_64f_A53, D(1), D(1)},
        // The fastest sine: vector path, then the scalar routine above 2^24.
        {zylsSin_64f_A26, 1.0, D(0x3FEAED548C46E026)},
        {zylsSin_64f_A26, 0.5, D(0x3FDEAEE877A76846)},
        {zylsSin_64f_A26, 8388608.0, D(0x3FDBA9F460481D97)},
        {zylsSin_64f_A26, 16777216.0, D(0xBFE8F22F817E9439)},
        {zylsSin_64f_A26, 16777218.0, D(0x3FEC9B0C7265C544)},
        {zylsSin_64f_A26, 1073741824.0, D(0xBFE3C12353728CAF)},
        {zylsSin_64f_A26, 1e22, D(0xBFEB453AB76BF397)},
        {zylsSin_64f_A26, big, D(0x3F7452FC98B34E97)},
        {zylsSin_64f_A26, -0.0, -0.0},
    };
    // Bits are compared rather than values because == treats -0.0 and 0.0 as equal, which would
    // let a lost zero sign pass. The message shows both argument and result as bits.
    for (const Exact& c : cases) {
        const double y = call1(c.f, c.x);
        EXPECT_EQ(bitsOf(y), bitsOf(c.want)) << showBits(c.x) << " gives " << showBits(y);
    }
}

TEST(Trig64f, ExactValuesOfBothAtOnce)
{
    // The joint kernels have expectations of their own. For the argument 2^-1074 the A50 pair
    // gives a cosine of 0x3FEFFFFFFFFFFFFF, one step below 1, while the separate A50 cosine in the
    // table above gives exactly 1.0.
    struct Case {
        Fn2 f;
        FnC g;
        double x;
        double s, c;
    } cases[] = {
        {zylsSinCos_64f_A50, zylsCIS_64fc_A50, -0.0, -0.0, 1.0},
        {zylsSinCos_64f_A53, zylsCIS_64fc_A53, -0.0, -0.0, 1.0},
        {zylsSinCos_64f_A26, zylsCIS_64fc_A26, -0.0, -0.0, 1.0},
        {zylsSinCos_64f_A50, zylsCIS_64fc_A50, D(1), D(1), D(0x3FEFFFFFFFFFFFFF)},
        {zylsSinCos_64f_A53, zylsCIS_64fc_A53, D(1), D(1), 1.0},
        {zylsSinCos_64f_A50, zylsCIS_64fc_A50, 1e-300, 1e-300, D(0x3FEFFFFFFFFFFFFF)},
        {zylsSinCos_64f_A50, zylsCIS_64fc_A50, 1.5707963267948966, 1.0, 6.123233995736766e-17},
        {zylsSinCos_64f_A53, zylsCIS_64fc_A53, 1.5707963267948966, 1.0, 6.123233995736766e-17},
        {zylsSinCos_64f_A50, zylsCIS_64fc_A50, 1e22, D(0xBFEB453AB76BF397), D(0x3FE0BE2CEF01C8F4)},
        {zylsSinCos_64f_A53, zylsCIS_64fc_A53, -1e22, D(0x3FEB453AB76BF397), D(0x3FE0BE2CEF01C8F4)},
        {zylsSinCos_64f_A26, zylsCIS_64fc_A26, 1.0, D(0x3FEAED548C46E026), D(0x3FE14A281136211B)},
        {zylsSinCos_64f_A26, zylsCIS_64fc_A26, -1.0, D(0xBFEAED548C46E026), D(0x3FE14A281136211B)},
        {zylsSinCos_64f_A26, zylsCIS_64fc_A26, 0.5, D(0x3FDEAEE877A76846), D(0x3FEC152804B30B96)},
        {zylsSinCos_64f_A26, zylsCIS_64fc_A26, 8388608.0, D(0x3FDBA9F460481D97), D(0xBFECDB2C9DCA5AA2)},
        {zylsSinCos_64f_A26, zylsCIS_64fc_A26, 8388610.0, D(0xBFEFFEB47EE89C39), D(0xBF9234DFBD4E5D92)},
        {zylsSinCos_64f_A26, zylsCIS_64fc_A26, 16777218.0, D(0x3FEC9B0C7265C544), D(0x3FDCAF8537C3E443)},
        {zylsSinCos_64f_A26, zylsCIS_64fc_A26, 1073741824.0, D(0xBFE3C12353728CAF), D(0x3FE92CB46A920144)},
        {zylsSinCos_64f_A26, zylsCIS_64fc_A26, 1e22, D(0xBFEB453AB76BF397), 0.523214785395139},
        {zylsSinCos_64f_A26, zylsCIS_64fc_A26, std::numeric_limits<double>::max(), D(0x3F7452FC98B34E97),
         -0.9999876894265599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(showBits(c.x));
        const SinCosOut a = call2(c.f, c.x), b = callC(c.g, c.x);
        EXPECT_EQ(bitsOf(a.s), bitsOf(c.s)) << showBits(a.s);
        EXPECT_EQ(bitsOf(a.c), bitsOf(c.c)) << showBits(a.c);
        // CIS is compared with what SinCos just returned, not with the table. If only these two
        // checks fail, the two kernels disagree; if the two above fail alone, they agree on a
        // value other than the expected one.
        EXPECT_EQ(bitsOf(b.s), bitsOf(a.s));
        EXPECT_EQ(bitsOf(b.c), bitsOf(a.c));
    }
}

// The main-path limits: the limit itself on the main path, the next double on
// the large one (the large path's values differ in the last bits).
TEST(Trig64f, MainPathLimits)
{
    const double cosA50Edge = 26353586.125051916;
    // Above the A50 cosine's main path the result is the large path's, which
    // the highest slot shares.
    EXPECT_EQ(bitsOf(call1(zylsCos_64f_A50, cosA50Edge)), bitsOf(call1(zylsCos_64f_A53, cosA50Edge)));
    // The double after 2^24 is 2^24 + 2^-28. The slots are compared with each other, so no stored
    // value is needed, but an error common to both would not show here.
    const double a53Next = std::nextafter(16777216.0, INFINITY);
    EXPECT_EQ(bitsOf(call1(zylsSin_64f_A50, a53Next)), bitsOf(call1(zylsSin_64f_A53, a53Next)));
    // Tangent: the limit T on the fast path, the next double on the large one.
    EXPECT_NEAR(call1(zylsTan_64f_A50, 128000.0), -1.7476771544111316, 4e-16 * 1.75);
    // The fastest slot gets an absolute tolerance of 1e-10 at the same point where A50 is held to
    // 7e-16, about three units in the last place of 1.75.
    EXPECT_NEAR(call1(zylsTan_64f_A26, 128000.0), -1.7476771544111316, 1e-10);
    // One step above 128000 is 2^-36, about 1.46e-11. The tangent's slope there is 1 + 1.7477^2,
    // about 4.05, so the expected value moves by about 5.9e-11. That is far more than the
    // tolerance, so a result belonging to the neighbouring argument would fail.
    EXPECT_NEAR(call1(zylsTan_64f_A50, std::nextafter(128000.0, INFINITY)), -1.7476771543521326, 4e-16 * 1.75);
    // T53 is about 65536.0035, so A53 changes path at a lower limit than the 128000 of the other
    // two tangents. Both sides of it are checked without tolerance.
    const double T53 = D(0x40F000000E4DB24C);
    EXPECT_EQ(call1(zylsTan_64f_A53, T53), -0.95207914671138716);
    EXPECT_EQ(call1(zylsTan_64f_A53, std::nextafter(T53, INFINITY)), -0.95207914668364457);
}

TEST(Tan64f, ExactAndNearPoles)
{
    for (Fn1 f : {zylsTan_64f_A50, zylsTan_64f_A53, zylsTan_64f_A26}) {
        EXPECT_EQ(bitsOf(call1(f, 0.0)), 0u);
        EXPECT_EQ(bitsOf(call1(f, -0.0)), 0x8000000000000000ull);
        EXPECT_EQ(bitsOf(call1(f, D(1))), 1u);
        // The argument is the double just below pi/2, short of it by about 6.12e-17, and the
        // tangent is the reciprocal of that gap, about 1.63e16. Doubles of that size are 2 apart,
        // so the check uses a ratio instead of an absolute difference.
        EXPECT_NEAR(call1(f, 1.5707963267948966) / 16331239353195370.0, 1.0, 1e-9);
        EXPECT_NEAR(call1(f, -1.5707963267948966) / -16331239353195370.0, 1.0, 1e-9);
    }
    // Only A53 must hit these values exactly; the loop above allows every slot a relative error of
    // 1e-9 at the pole.
    EXPECT_EQ(call1(zylsTan_64f_A53, 1.5707963267948966), 16331239353195370.0);
    EXPECT_EQ(call1(zylsTan_64f_A53, 1e22), -1.6287782256068988);
    EXPECT_EQ(call1(zylsTan_64f_A53, 1e300), 1.4214488238747245);
    EXPECT_EQ(call1(zylsTan_64f_A53, -1e300), -1.4214488238747245);
    EXPECT_EQ(call1(zylsTan_64f_A53, std::numeric_limits<double>::max()), -0.0049620158744448951);
}

// ---- accuracy against MPFR -----------------------------------------------------------------

#if defined(ZYL_HAVE_MPFR)

enum class Fn { Sin, Cos, Tan };

void reference(Fn fn, double x, mpfr_ptr out)
{
    // 64 bits hold any double exactly, so the conversion adds no error. The only rounding is the
    // one to the precision of out, which the caller chooses.
    VmRef a(64);
    mpfr_set_d(a, x, MPFR_RNDN);
    if (fn == Fn::Sin)
        mpfr_sin(out, a, MPFR_RNDN);
    else if (fn == Fn::Cos)
        mpfr_cos(out, a, MPFR_RNDN);
    else
        mpfr_tan(out, a, MPFR_RNDN);
}

// Doubles within a few units of k * pi/2 for k of every size up to the top of
// the range, and the doubles of the classic worst case of the reduction.
std::vector<double> nearQuarterTurns(int count)
{
    std::vector<double> v;
    // The products reach about 2^1022, so 3000 bits leave nearly 2000 for the fraction. With much
    // less precision, the multiple of pi/2 would be wrong before it is rounded to a double.
    VmRef k(3000), t(3000), pi2(3000);
    mpfr_const_pi(pi2, MPFR_RNDN);
    mpfr_div_2ui(pi2, pi2, 1, MPFR_RNDN);
    std::mt19937_64& g = vmRng();
    for (int i = 0; i < count; ++i) {
        // The random factor is below 2^27 and the shift is at most 1022 - 27 = 995, so k stays
        // under 2^1022 and k * pi/2 under 2^1023, inside the range of a double. Up to e = 27 k is
        // not shifted; from e = 29 it is a multiple of four, so those points lie near whole turns.
        const int e = int(g() % 1023);
        mpfr_set_ui(k, 1 + g() % 100000007, MPFR_RNDN);
        mpfr_mul_2si(k, k, e > 27 ? e - 27 : 0, MPFR_RNDN);
        mpfr_mul(t, k, pi2, MPFR_RNDN);
        double x = mpfr_get_d(t, MPFR_RNDN);
        // Moves x by -2 to 2 representable steps. x is still positive here, so stepping towards
        // 0.0 lowers it; the random sign is applied only afterwards.
        const int step = int(g() % 5) - 2;
        for (int s = 0; s < std::abs(step); ++s)
            x = std::nextafter(x, step > 0 ? INFINITY : 0.0);
        if (std::isfinite(x))
            v.push_back((g() & 1) ? -x : x);
    }
    v.push_back(6381956970095103.0 * 0x1p797); // the double closest to a multiple of pi/2
    v.push_back(-6381956970095103.0 * 0x1p797);
    return v;
}

std::vector<double> accuracyArgs(int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i) {
        // Each round draws one value from the whole range, one around 1 and one of moderate size.
        // With n = 3000 that makes 9000 values, to which 3002 near quarter turns and 30 around the
        // path limits are added.
        v.push_back(randomAnyBinade<double>());
        v.push_back(randomInBinades<double>(-4, 4));
        v.push_back(randomInBinades<double>(4, 31));
    }
    const auto q = nearQuarterTurns(n);
    v.insert(v.end(), q.begin(), q.end());
    // Adding d to the bit pattern moves a positive finite double by d representable steps, across
    // a power of two as well: for 8388608 = 2^23, d = -1 gives 2^23 - 2^-30. Each limit is thus
    // tested with two neighbours on either side.
    for (double b : {8388608.0, 16777216.0, 26353586.125051916, 128000.0, D(0x40F000000E4DB24C), 1073741824.0})
        for (int d = -2; d <= 2; ++d)
            v.push_back(doubleFromBits(uint64_t(int64_t(bitsOf(b)) + d)));
    return v;
}

// The largest error seen and the argument that caused it, so that a failure can be reproduced.
struct Measure {
    double worst = 0;
    double arg = 0;
};

// Units in the last place, or for the fastest slots the error relative to
// max(|f|, 2^-25) (26 bits; near a zero the error of a fast reduction is
// absolute).
Measure measure(Fn fn, const std::vector<double>& xs, const std::function<double(double)>& f, bool fast)
{
    Measure m;
    // 160 bits are 107 more than a double holds, so the rounding of the reference itself does not
    // count in the measured error.
    VmRef ref(160);
    for (double x : xs) {
        reference(fn, x, ref);
        const double y = f(x);
        double e;
        if (!fast) {
            e = ulpError(y, ref);
        } else {
            // The difference is formed in MPFR, because rounding the reference to double first
            // would add an error of its own. The floor of 2^-25 matters near zeros: a true value
            // of 2^-40 that is off by 2^-52 scores 2^-27 and passes the 2^-26 bound, while a
            // purely relative error would be 2^-12.
            VmRef d(160);
            mpfr_set_d(d, y, MPFR_RNDN);
            mpfr_sub(d, d, ref, MPFR_RNDN);
            const double exact = mpfr_get_d(ref, MPFR_RNDN);
            e = std::fabs(mpfr_get_d(d, MPFR_RNDN)) / std::max(std::fabs(exact), 0x1p-25);
        }
        if (!(e <= m.worst)) {
            m.worst = e;
            m.arg = x;
        }
    }
    return m;
}

// The unit of bound depends on fast: units in the last place when false, the floored relative
// error of measure when true. The std::function hides the three kernel signatures, so measure
// handles them all alike.
struct Slot {
    const char* name;
    Fn fn;
    std::function<double(double)> f;
    bool fast;
    double bound;
};

TEST(Trig64f, AccuracyPerSlot)
{
    const int n = zyltest::bigTests() ? 100000 : 3000;
    const auto xs = accuracyArgs(n);
    // The A26 rows use the relative measure except for the separate cosine, which is held to 4
    // ulps like A50. As an example of the 2^-26 bound, about 1.5e-8: the A26 value of sin(1) in
    // the exact table is off by about 5.1e-9, a relative error of about 6.1e-9.
    const std::vector<Slot> slots = {
        {"Sin A53", Fn::Sin, [](double x) { return call1(zylsSin_64f_A53, x); }, false, 1.0},
        {"Cos A53", Fn::Cos, [](double x) { return call1(zylsCos_64f_A53, x); }, false, 1.0},
        {"Tan A53", Fn::Tan, [](double x) { return call1(zylsTan_64f_A53, x); }, false, 1.0},
        {"SinCos A53 sin", Fn::Sin, [](double x) { return call2(zylsSinCos_64f_A53, x).s; }, false, 1.0},
        {"SinCos A53 cos", Fn::Cos, [](double x) { return call2(zylsSinCos_64f_A53, x).c; }, false, 1.0},
        {"CIS A53 cos", Fn::Cos, [](double x) { return callC(zylsCIS_64fc_A53, x).c; }, false, 1.0},
        {"Sin A50", Fn::Sin, [](double x) { return call1(zylsSin_64f_A50, x); }, false, 4.0},
        {"Cos A50", Fn::Cos, [](double x) { return call1(zylsCos_64f_A50, x); }, false, 4.0},
        // The plain node evaluation of huge arguments sums the pole term and the
        // row's value in double: a little over 3 ulps at worst.
        {"Tan A50", Fn::Tan, [](double x) { return call1(zylsTan_64f_A50, x); }, false, 3.5},
        {"SinCos A50 sin", Fn::Sin, [](double x) { return call2(zylsSinCos_64f_A50, x).s; }, false, 4.0},
        {"SinCos A50 cos", Fn::Cos, [](double x) { return call2(zylsSinCos_64f_A50, x).c; }, false, 4.0},
        {"CIS A50 sin", Fn::Sin, [](double x) { return callC(zylsCIS_64fc_A50, x).s; }, false, 4.0},
        {"Sin A26", Fn::Sin, [](double x) { return call1(zylsSin_64f_A26, x); }, true, 0x1p-26},
        {"Cos A26", Fn::Cos, [](double x) { return call1(zylsCos_64f_A26, x); }, false, 4.0},
        {"Tan A26", Fn::Tan, [](double x) { return call1(zylsTan_64f_A26, x); }, true, 0x1p-26},
        {"SinCos A26 sin", Fn::Sin, [](double x) { return call2(zylsSinCos_64f_A26, x).s; }, true, 0x1p-26},
        {"SinCos A26 cos", Fn::Cos, [](double x) { return call2(zylsSinCos_64f_A26, x).c; }, true, 0x1p-26},
        {"CIS A26 cos", Fn::Cos, [](double x) { return callC(zylsCIS_64fc_A26, x).c; }, true, 0x1p-26},
    };
    for (const Slot& s : slots) {
        const Measure m = measure(s.fn, xs, s.f, s.fast);
        // Printed for passing slots too, so a loss of accuracy can be seen before it reaches the
        // bound.
        std::printf("[ worst    ] %-16s %.4g at %s\n", s.name, m.worst, showBits(m.arg).c_str());
        EXPECT_LE(m.worst, s.bound) << s.name << " at " << showBits(m.arg);
    }
}

// The scalar routine of the fastest slots, above 2^23: about half an ulp.
TEST(Trig64f, ScalarRoutineAboveTheFastLimit)
{
    VmRef ref(160);
    double worst = 0;
    const int n = zyltest::bigTests() ? 200000 : 4000;
    for (int i = 0; i < n; ++i) {
        // Even rounds stay at the low end, just above the limit, and odd rounds spread up to the
        // largest exponents, so moderate arguments are not crowded out by huge ones.
        const double x = i % 2 ? randomInBinades<double>(23, 1024) : randomInBinades<double>(23, 40);
        const SinCosOut o = call2(zylsSinCos_64f_A26, x);
        reference(Fn::Sin, x, ref);
        worst = std::max(worst, ulpError(o.s, ref));
        reference(Fn::Cos, x, ref);
        worst = std::max(worst, ulpError(o.c, ref));
    }
    std::printf("[ worst    ] scalar routine %.4g ulp\n", worst);
    // Even a correctly rounded result can be off by 0.5 ulp, so this bound leaves only 0.02 ulp
    // for the error made before the final rounding.
    EXPECT_LE(worst, 0.52);
}

#endif // ZYL_HAVE_MPFR

// ---- special values, statuses, layouts ------------------------------------------------------

TEST(Trig64f, InfinitiesWarnNaNsStayQuiet)
{
    const double inf = std::numeric_limits<double>::infinity();
    // sn is a signalling NaN with payload 1, qn a negative quiet NaN with payload 0x12345. Kernels
    // must set the quiet bit of the first, giving 0x7FF8000000000001, and return the second
    // unchanged, with sign and payload.
    const double sn = D(0x7FF0000000000001), qn = D(0xFFF8000000012345);
    // +inf at 3, a NaN at 5, -inf at 10, in a block, and again in the tail.
    std::vector<double> in(45, 0.25);
    in[3] = inf, in[5] = sn, in[10] = -inf, in[40] = qn, in[43] = -inf;
    for (Fn1 f : {zylsSin_64f_A50, zylsSin_64f_A53, zylsSin_64f_A26, zylsCos_64f_A50, zylsCos_64f_A53,
                  zylsCos_64f_A26, zylsTan_64f_A50, zylsTan_64f_A53, zylsTan_64f_A26}) {
        std::vector<double> out(in.size());
        EXPECT_EQ(f(in.data(), out.data(), int32_t(in.size())), StatusWarnDomain);
        // Infinities of either sign give the same NaN, with the sign bit set and an empty payload,
        // so +inf at 3 and -inf at 10 share one expected pattern.
        EXPECT_EQ(bitsOf(out[3]), 0xFFF8000000000000ull);
        EXPECT_EQ(bitsOf(out[10]), 0xFFF8000000000000ull);
        EXPECT_EQ(bitsOf(out[43]), 0xFFF8000000000000ull);
        EXPECT_EQ(bitsOf(out[5]), 0x7FF8000000000001ull);
        EXPECT_EQ(bitsOf(out[40]), 0xFFF8000000012345ull);
        // An ordinary element between special ones must still give the value it gives alone, so
        // handling its neighbours may not disturb it.
        EXPECT_EQ(out[4], call1(f, 0.25));
        // A NaN by itself is no domain error: the warning for the whole array comes from its
        // infinities.
        EXPECT_EQ(f(&in[5], out.data(), 1), StatusOk);
    }
    for (Fn2 f : {zylsSinCos_64f_A50, zylsSinCos_64f_A53, zylsSinCos_64f_A26}) {
        std::vector<double> s(in.size()), c(in.size());
        EXPECT_EQ(f(in.data(), s.data(), c.data(), int32_t(in.size())), StatusWarnDomain);
        EXPECT_EQ(bitsOf(s[10]), 0xFFF8000000000000ull);
        EXPECT_EQ(bitsOf(c[43]), 0xFFF8000000000000ull);
        EXPECT_EQ(bitsOf(c[5]), 0x7FF8000000000001ull);
    }
    for (FnC f : {zylsCIS_64fc_A50, zylsCIS_64fc_A53, zylsCIS_64fc_A26}) {
        std::vector<Zyl64fc> z(in.size());
        // CIS returns StatusOk even though the array holds infinities; only the NaNs in its output
        // show them.
        EXPECT_EQ(f(in.data(), z.data(), int32_t(in.size())), StatusOk);
        EXPECT_EQ(bitsOf(z[3].re), 0xFFF8000000000000ull);
        EXPECT_EQ(bitsOf(z[43].im), 0xFFF8000000000000ull);
        EXPECT_EQ(bitsOf(z[40].re), 0xFFF8000000012345ull);
    }
}

TEST(Trig64f, SymmetryOnEveryPath)
{
    for (int i = 0; i < 4000; ++i) {
        // x is made non-negative so that -x is the mirrored argument and the limit test below can
        // use x directly. The XOR flips just the sign bit, so odd symmetry is required down to the
        // last bit and for zeros as well.
        const double x = std::fabs(i % 2 ? randomAnyBinade<double>() : randomInBinades<double>(-2, 30));
        for (Fn1 f : {zylsSin_64f_A50, zylsSin_64f_A53, zylsSin_64f_A26, zylsTan_64f_A53})
            ASSERT_EQ(bitsOf(call1(f, -x)), bitsOf(call1(f, x)) ^ 0x8000000000000000ull) << showBits(x);
        // The middle and fastest tangents reduce the signed argument beyond their
        // fast path (another node for -x): symmetric to their accuracy there.
        for (Fn1 f : {zylsTan_64f_A50, zylsTan_64f_A26}) {
            if (x <= 128000.0)
                ASSERT_EQ(bitsOf(call1(f, -x)), bitsOf(call1(f, x)) ^ 0x8000000000000000ull) << showBits(x);
            else
                ASSERT_NEAR(-call1(f, -x) / call1(f, x), 1.0, 1e-7) << showBits(x);
        }
        for (Fn1 f : {zylsCos_64f_A50, zylsCos_64f_A53})
            ASSERT_EQ(bitsOf(call1(f, -x)), bitsOf(call1(f, x))) << showBits(x);
    }
}

std::vector<double> layoutPool()
{
    std::vector<double> sp = specialValues<double>();
    // These sit on or just beyond the points where kernels change path, so one array mixes
    // elements for different paths. 128000.00000000001 rounds to the double right after 128000.
    for (double b : {8388608.0, 8388610.0, 16777216.0, 16777218.0, 128000.0, 128000.00000000001, 3e7, 1e300})
        sp.push_back(b);
    // Two draws in three are moderate and the rest come from the whole range, so ordinary and huge
    // arguments appear side by side. The SinCos test reads the first 1031 entries, so the pool
    // must not shrink below that.
    return mixedPool<double>(
        1100, [] { return vmRng()() % 3 ? randomInBinades<double>(-3, 20) : randomAnyBinade<double>(); }, sp);
}

TEST(Trig64f, LengthsLayoutsAndInPlace)
{
    const auto xs = layoutPool();
    for (Fn1 f : {zylsSin_64f_A50, zylsSin_64f_A53, zylsSin_64f_A26, zylsCos_64f_A50, zylsCos_64f_A53,
                  zylsCos_64f_A26, zylsTan_64f_A50, zylsTan_64f_A53, zylsTan_64f_A26})
        checkKernel1<double, double>(f, xs);
    for (FnC f : {zylsCIS_64fc_A50, zylsCIS_64fc_A53, zylsCIS_64fc_A26}) {
        checkKernel1<double, Zyl64fc>(f, xs);
    }
    // CIS pairs are the sine-and-cosine results, bit for bit.
    const int n = int(xs.size());
    for (auto [f, g] : {std::pair<Fn2, FnC>{zylsSinCos_64f_A50, zylsCIS_64fc_A50},
                        std::pair<Fn2, FnC>{zylsSinCos_64f_A53, zylsCIS_64fc_A53},
                        std::pair<Fn2, FnC>{zylsSinCos_64f_A26, zylsCIS_64fc_A26}}) {
        std::vector<double> s(n), c(n);
        std::vector<Zyl64fc> z(n);
        f(xs.data(), s.data(), c.data(), n);
        // StatusOk is required of CIS whatever the pool holds. The SinCos status is not looked at
        // here; the next test checks it against the single-element calls.
        ASSERT_EQ(g(xs.data(), z.data(), n), StatusOk);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(bitsOf(z[i].re), bitsOf(c[i])) << i;
            ASSERT_EQ(bitsOf(z[i].im), bitsOf(s[i])) << i;
        }
    }
}

TEST(SinCos64f, LengthsLayoutsAndInPlace)
{
    const auto xs = layoutPool();
    for (Fn2 f : {zylsSinCos_64f_A50, zylsSinCos_64f_A53, zylsSinCos_64f_A26}) {
        // The baseline: every value is computed alone, with its own status. The longer runs must
        // reproduce these bits, so a result may depend neither on its position nor on its
        // neighbours.
        std::vector<double> s1(xs.size()), c1(xs.size());
        std::vector<StatusCode> st(xs.size());
        for (size_t i = 0; i < xs.size(); ++i)
            st[i] = f(&xs[i], &s1[i], &c1[i], 1);
        // Lengths just below, at and above 8, 16 and 32 cover empty, full and nearly full
        // remainders for loops of those widths; 100 and 1031 add longer runs.
        for (int len : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 100, 1031}) {
            // The expected status of a run is the last one other than StatusOk among its elements,
            // or StatusOk if there is none: Ok, WarnDomain, Ok gives WarnDomain.
            StatusCode want = StatusOk;
            for (int i = 0; i < len; ++i)
                want = st[i] != StatusOk ? st[i] : want;
            zyltest::Guarded<double> s(len, 8), c(len, 16);
            ASSERT_EQ(f(xs.data(), s.p, c.p, len), want);
            // The guards show whether a kernel wrote outside its len elements, which comparing the
            // values alone would miss.
            ASSERT_TRUE(s.guardsIntact() && c.guardsIntact());
            for (int i = 0; i < len; ++i) {
                ASSERT_EQ(bitsOf(s.p[i]), bitsOf(s1[i])) << i;
                ASSERT_EQ(bitsOf(c.p[i]), bitsOf(c1[i])) << i;
            }
            // The sine now overwrites the input while the cosine goes elsewhere. A kernel must
            // therefore have read the arguments it still needs for the cosine before it stores the
            // sines.
            std::vector<double> io(xs.begin(), xs.begin() + len), other(len);
            ASSERT_EQ(f(io.data(), io.data(), other.data(), len), want);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(bitsOf(io[i]), bitsOf(s1[i]));
            // The previous call replaced io with sines, so the arguments are copied in again
            // before the cosine takes its turn in place.
            io.assign(xs.begin(), xs.begin() + len);
            ASSERT_EQ(f(io.data(), other.data(), io.data(), len), want);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(bitsOf(io[i]), bitsOf(c1[i]));
        }
    }
}

} // namespace
