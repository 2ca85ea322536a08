// Square roots: real floats (correctly rounded, warning, the caller's MXCSR),
// complex floats including huge, tiny and special parts, and the integer
// forms against an exact rounding of the rule.
#include "zylsignal.h"

#include "common/scale_ref.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>

#if defined(ZYL_HAVE_MPFR)
#include <mpfr.h>
#endif

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

// Gives the bit pattern as an unsigned integer of the same size, so that EXPECT_EQ can tell -0
// from +0. Types other than 4 bytes wide must be 8 bytes wide to compile.
template <class T>
auto bits(T x)
{
    if constexpr (sizeof(T) == 4)
        return std::bit_cast<uint32_t>(x);
    else
        return std::bit_cast<uint64_t>(x);
}

// Principal root in long double (about 64 bits), for the complex checks.
void refCsqrt(long double x, long double y, long double& re, long double& im)
{
    // The larger part is found first from a sum of two non-negative terms, which loses nothing to
    // cancellation, and the smaller one follows from |y| / (2r). For -3+4i, m = 5, r = 2 and q =
    // 4/4 = 1; x is negative, so the parts swap and the root is 1+2i.
    const long double m = std::hypot(x, y);
    const long double r = std::sqrt((std::fabs(x) + m) / 2);
    // r is zero when both inputs are zero, and the test avoids dividing zero by zero.
    const long double q = r == 0 ? 0 : std::fabs(y) / (2 * r);
    re = x >= 0 ? r : q;
    im = x >= 0 ? q : r;
    // An imaginary part of -0 is not below zero, so -4-0i gives +2i, the same as -4+0i.
    if (y < 0)
        im = -im;
}

template <class F>
double ulpDiff(F got, long double want)
{
    // A zero must be met exactly; the value 1e9 exceeds every limit the tests use.
    if (want == 0)
        return got == 0 ? 0 : 1e9;
    // The error is measured in units of the last place of F at the size of want. For a float near
    // 1 that unit is 2^-23. The exponent is held at the smallest normal one, so subnormals, and
    // values that round to zero in F, use the fixed spacing 2^-149.
    const int e = std::ilogb(F(want));
    const long double ulp = std::ldexp(1.0L, std::max(e, std::numeric_limits<F>::min_exponent - 1) -
                                                 std::numeric_limits<F>::digits + 1);
    return double(std::fabs((long double)got - want) / ulp);
}

} // namespace

TEST(SqrtFloat, RealForms)
{
    for (int len : kernelLengths<float>()) {
        auto f = randomVector<float>(size_t(len), 1e6);
        auto d = randomVector<double>(size_t(len), 1e200);
        // The signs are removed because one negative input would turn StatusOk into the warning
        // status.
        for (int i = 0; i < len; ++i) {
            f[i] = std::fabs(f[i]) * (i % 5 == 3 ? 1e-40f : 1.0f); // subnormals too
            d[i] = std::fabs(d[i]);
        }
        std::vector<float> rf(static_cast<size_t>(len));
        std::vector<double> rd(static_cast<size_t>(len));
        ASSERT_EQ(zylsSqrt_32f(f.data(), rf.data(), len), StatusOk);
        ASSERT_EQ(zylsSqrt_64f(d.data(), rd.data(), len), StatusOk);
        // The in-place calls get copies, since f and d are still needed below to compute the
        // expected roots.
        auto fi = f;
        auto di = d;
        ASSERT_EQ(zylsSqrt_32f_I(fi.data(), len), StatusOk);
        ASSERT_EQ(zylsSqrt_64f_I(di.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            // A correctly rounded root has just one possible value, so the comparison is by bits
            // and allows no tolerance.
            ASSERT_EQ(bits(rf[i]), bits(std::sqrt(f[i])));
            ASSERT_EQ(bits(fi[i]), bits(rf[i]));
            ASSERT_EQ(bits(rd[i]), bits(std::sqrt(d[i])));
            ASSERT_EQ(bits(di[i]), bits(rd[i]));
        }
    }
    // The negative value stands in the middle to show that it yields NaN and a warning while the
    // elements after it are still computed, with -0 keeping its sign.
    const float v[] = {4, -1, 0, -0.0f, std::nanf("")};
    float r[5];
    EXPECT_EQ(zylsSqrt_32f(v, r, 5), StatusWarnSqrtNegArg);
    EXPECT_EQ(r[0], 2.0f);
    EXPECT_TRUE(std::isnan(r[1]));
    EXPECT_EQ(bits(r[2]), 0u);
    EXPECT_EQ(bits(r[3]), bits(-0.0f));
    EXPECT_TRUE(std::isnan(r[4]));
    // The same kinds of value without the negative one: neither -0 nor NaN counts as a negative
    // argument, so no warning is given.
    const float w[] = {4, 0, -0.0f, std::nanf("")};
    EXPECT_EQ(zylsSqrt_32f(w, r, 4), StatusOk);
    double inf = std::numeric_limits<double>::infinity(), ri;
    EXPECT_EQ(zylsSqrt_64f(&inf, &ri, 1), StatusOk);
    EXPECT_EQ(ri, inf);
    EXPECT_EQ(zylsSqrt_64f_I(&inf, 1), StatusOk);
    EXPECT_EQ(inf, std::numeric_limits<double>::infinity());
    double m1 = -1;
    EXPECT_EQ(zylsSqrt_64f_I(&m1, 1), StatusWarnSqrtNegArg);
    // Both the pointer and the length are bad here, and the pointer is reported; the next call has
    // good pointers, so the length is.
    EXPECT_EQ(zylsSqrt_32f(nullptr, r, 0), StatusNullPointer);
    EXPECT_EQ(zylsSqrt_32f(v, r, 0), StatusBadSize);
    EXPECT_EQ(zylsSqrt_64fc_I(nullptr, 0), StatusNullPointer);
}

// With an unmasked invalid exception and denormals-are-zero set, nothing
// traps, the caller's flush settings apply, and the register comes back
// exactly as it was (flags included).
TEST(SqrtFloat, CallersStateKept)
{
    const unsigned saved = _mm_getcsr();
    // The six exception masks and six flags are cleared first, then the masks are set again except
    // the one for invalid. The rounding and flush-to-zero bits stay as the process had them.
    const unsigned caller = (saved & ~0x1F80u & ~0x3Fu) | 0x1F00u | 0x40u | 0x20u; // invalid unmasked, DAZ, inexact flag
    const float v[] = {-1.0f, 1e-40f, 4.0f};
    float r[3];
    const double dv[] = {-4.0, 2.0};
    double dr[2];
    // Nothing but the two library calls and the read of the register runs under this setting. The
    // saved value is restored before the first assertion, because with invalid unmasked an
    // ordinary operation in the test framework could trap too.
    _mm_setcsr(caller);
    const StatusCode s1 = zylsSqrt_32f(v, r, 3);
    const StatusCode s2 = zylsSqrt_64f(dv, dr, 2);
    const unsigned after = _mm_getcsr();
    _mm_setcsr(saved);
    // Equality covers the flags as well: the root of a negative number must not leave the invalid
    // flag set, and the inexact flag that was set beforehand must survive.
    EXPECT_EQ(after, caller);
    EXPECT_EQ(s1, StatusWarnSqrtNegArg);
    EXPECT_EQ(s2, StatusWarnSqrtNegArg);
    EXPECT_EQ(r[1], 0.0f); // the denormal read as zero, as the caller asked
    EXPECT_EQ(r[2], 2.0f);
}

TEST(SqrtComplex, Values)
{
    // For 3-4i the modulus is 5, so the parts are sqrt((5+3)/2) = 2 and sqrt((5-3)/2) = 1, with
    // the sign of the imaginary part kept. The pair with -0.0 still expects +2i.
    const Zyl64fc z[] = {{3, -4}, {-3, 4}, {-4, 0}, {-4, -0.0}, {0, 0}, {-0.0, 0}};
    const Zyl64fc want[] = {{2, -1}, {1, 2}, {0, 2}, {0, 2}, {0, 0}, {0, 0}};
    Zyl64fc r[6];
    ASSERT_EQ(zylsSqrt_64fc(z, r, 6), StatusOk);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r[i].re, want[i].re) << i;
        EXPECT_EQ(r[i].im, want[i].im) << i;
        // EXPECT_EQ treats -0 and +0 as equal, so the sign of the real part needs its own check; a
        // real part of -0 in the input must not come through.
        EXPECT_FALSE(std::signbit(r[i].re)) << i;
    }
    EXPECT_FALSE(std::signbit(r[4].im));
    const Zyl32fc f[] = {{0, 0}, {-4, 0}, {3, -4}};
    Zyl32fc rf[3];
    ASSERT_EQ(zylsSqrt_32fc(f, rf, 3), StatusOk);
    EXPECT_EQ(bits(rf[0].re), 0u);
    EXPECT_EQ(bits(rf[0].im), 0u);
    EXPECT_EQ(rf[1].re, 0.0f);
    EXPECT_EQ(rf[1].im, 2.0f);
    EXPECT_EQ(rf[2].re, 2.0f);
    EXPECT_EQ(rf[2].im, -1.0f);
}

TEST(SqrtComplex, AccuracyOverEveryRange)
{
    // The fixed seed repeats the same sequence of arguments on each run with the same library.
    std::mt19937_64 g(77);
    std::uniform_int_distribution<int> e64(-1070, 1020), e32(-148, 126);
    std::uniform_real_distribution<double> m(-2, 2);
    for (int n = 0; n < 20000; ++n) {
        // Two thirds of the rounds draw both exponents from the full range, so the parts often
        // differ hugely in size. In the others the exponent of y is divided by 8, which keeps it
        // between -133 and 127 while x still spans the whole range.
        const double x = std::ldexp(m(g), e64(g)), y = std::ldexp(m(g), n % 3 ? e64(g) : e64(g) / 8);
        Zyl64fc z{x, y}, r;
        zylsSqrt_64fc(&z, &r, 1);
        long double wr, wi;
        refCsqrt(x, y, wr, wi);
        ASSERT_LE(ulpDiff(r.re, wr), 3.0) << x << " " << y;
        ASSERT_LE(ulpDiff(r.im, wi), 3.0) << x << " " << y;
        const float xf = float(std::ldexp(m(g), e32(g))), yf = float(std::ldexp(m(g), n % 3 ? e32(g) : e32(g) / 8));
        Zyl32fc zf{xf, yf}, rf;
        zylsSqrt_32fc(&zf, &rf, 1);
        refCsqrt(xf, yf, wr, wi);
        // The float form is held to 1 ulp, against 3 for the double form above.
        ASSERT_LE(ulpDiff(rf.re, wr), 1.0) << xf << " " << yf;
        ASSERT_LE(ulpDiff(rf.im, wi), 1.0) << xf << " " << yf;
    }
}

TEST(SqrtComplex, SpecialParts)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    struct Case {
        // An infinite imaginary part wins over a NaN real part and gives infinity in both parts.
        // The last two rows are finite; their zeros are placeholders, as those rows are compared
        // with refCsqrt instead.
        float x, y, re, im; // NaN in the expectation means NaN
    } cases[] = {
        {inf, 1, inf, 0},  {inf, -1, inf, -0.0f}, {-inf, 1, 0, inf},   {-inf, -1, 0, -inf}, {1, inf, inf, inf},
        {nan, inf, inf, inf}, {1, -inf, inf, -inf}, {nan, 1, nan, nan}, {1, nan, nan, nan}, {inf, nan, inf, nan},
        {3e38f, 3e38f, 0, 0},  {1e-40f, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Zyl32fc z{c.x, c.y}, r;
        Zyl64fc zd{c.x, c.y}, rd;
        zylsSqrt_32fc(&z, &r, 1);
        zylsSqrt_64fc(&zd, &rd, 1);
        if (std::isfinite(c.x) && std::isfinite(c.y)) {
            long double wr, wi;
            refCsqrt(c.x, c.y, wr, wi);
            EXPECT_LE(ulpDiff(r.re, wr), 1.0) << c.x << " " << c.y;
            EXPECT_LE(ulpDiff(r.im, wi), 1.0) << c.x << " " << c.y;
            continue;
        }
        for (int p = 0; p < 2; ++p) {
            // The float result is widened to double, which keeps infinities, NaN and the sign of
            // zero, so one expectation serves both precisions.
            const double want = p ? c.im : c.re, g32 = p ? r.im : r.re, g64 = p ? rd.im : rd.re;
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(g32) && std::isnan(g64)) << c.x << " " << c.y;
            } else {
                EXPECT_EQ(g32, want) << c.x << " " << c.y;
                EXPECT_EQ(g64, want) << c.x << " " << c.y;
                // The sign is checked separately for rows such as inf-1i, whose imaginary part
                // must be -0.
                EXPECT_EQ(std::signbit(g32), std::signbit(want)) << c.x << " " << c.y;
            }
        }
    }
    // Huge and tiny double parts keep their precision.
    for (double s : {1e300, 1.7e308, 1e-310, 4.9e-324}) {
        // At 1.7e308 the modulus is about 2.4e308, beyond the largest double, although the root
        // itself is of ordinary size. At the other end 4.9e-324 is the smallest subnormal, where
        // halving or squaring would lose the value.
        Zyl64fc z{s, s}, r;
        zylsSqrt_64fc(&z, &r, 1);
        long double wr, wi;
        refCsqrt(s, s, wr, wi);
        EXPECT_LE(ulpDiff(r.re, wr), 3.0) << s;
        EXPECT_LE(ulpDiff(r.im, wi), 3.0) << s;
    }
}

TEST(SqrtComplex, InPlaceMatches)
{
    for (int len : kernelLengths<Zyl32fc>()) {
        const auto v = randomVector<float>(size_t(2 * len), 1e4);
        const auto w = randomVector<double>(size_t(2 * len), 1e4);
        std::vector<Zyl32fc> a(static_cast<size_t>(len)), b(static_cast<size_t>(len));
        std::vector<Zyl64fc> c(static_cast<size_t>(len)), d(static_cast<size_t>(len));
        std::memcpy(a.data(), v.data(), size_t(len) * 8);
        std::memcpy(c.data(), w.data(), size_t(len) * 16);
        // The copying call must come first, since the in-place call replaces its input; the two
        // results are then compared byte for byte.
        zylsSqrt_32fc(a.data(), b.data(), len);
        zylsSqrt_32fc_I(a.data(), len);
        zylsSqrt_64fc(c.data(), d.data(), len);
        zylsSqrt_64fc_I(c.data(), len);
        ASSERT_EQ(std::memcmp(a.data(), b.data(), size_t(len) * 8), 0);
        ASSERT_EQ(std::memcmp(c.data(), d.data(), size_t(len) * 16), 0);
    }
}

namespace {

// Scale factors and arguments of the integer forms: every byte, the 16- and
// 32-bit edges with perfect squares (where ties happen), and complex pairs
// of the 16-bit values (among them reals of either sign and the most
// negative pair).
constexpr int kIntegerScales[] = {-40, -20, -16, -15, -14, -9, -8, -7, -6, -5, -3, -2, -1,
                                  0,   1,   2,   3,   4,   5,  8,  9,  16, 17, 40, 1000};

struct IntegerArgs {
    std::vector<uint8_t> a8;
    std::vector<uint16_t> a16u;
    std::vector<int16_t> a16;
    std::vector<int32_t> a32;
    std::vector<Zyl16sc> ac;
};

IntegerArgs integerArgs()
{
    IntegerArgs a{std::vector<uint8_t>(256), zyltest::withEdges<uint16_t>(600), zyltest::withEdges<int16_t>(600),
                  zyltest::withEdges<int32_t>(600), std::vector<Zyl16sc>(600)};
    for (int i = 0; i < 256; ++i)
        a.a8[i] = uint8_t(i);
    // The first 40 entries become perfect squares, whose roots are integers and so can land on a
    // tie. For i = 7, 259 % 256 = 3 gives 9, and 3 / 2 = 1.5. The largest squares, at most 65025
    // and 39039^2 = 1524043521, fit their types.
    for (int i = 0; i < 40; ++i) {
        a.a16u[i] = uint16_t((i * 37 % 256) * (i * 37 % 256));
        a.a32[i] = (i * 1001) * (i * 1001);
    }
    // Since 13 and 600 share no factor, the index visits every entry once, so each value appears
    // once as a real and once as an imaginary part. The three fixed pairs must be set after this
    // loop or it would overwrite them.
    for (int i = 0; i < 600; ++i)
        a.ac[i] = Zyl16sc{a.a16[i], a.a16[(i * 13 + 5) % 600]};
    a.ac[0] = Zyl16sc{9, 0};
    a.ac[1] = Zyl16sc{-4, 0};
    a.ac[2] = Zyl16sc{-32768, -32768};
    return a;
}

} // namespace

#if defined(ZYL_HAVE_MPFR)
namespace {

// round(v * 2^-s) to nearest, ties to even, of v = sqrt(x) or the complex
// rule's parts, at 300 bits; saturated by the caller.
long long refRoundRoot(mpfr_t v, int s)
{
    mpfr_t t;
    mpfr_init2(t, 300);
    // Scaling by a power of two is exact here, so the rounding to an integer is the one that
    // counts: sqrt(9) with s = 1 gives 1.5 and then 2, sqrt(25) gives 2.5 and then 2.
    mpfr_mul_2si(t, v, -s, MPFR_RNDN);
    mpfr_rint(t, t, MPFR_RNDN);
    const double d = mpfr_get_d(t, MPFR_RNDN);
    mpfr_clear(t);
    // With s = -1000 the value is far beyond long long, and converting it would be undefined. The
    // cap still lies above every limit the callers clamp to.
    return d > 1e12 ? (long long)1e12 : (long long)d;
}

long long refSqrt(long long x, int s)
{
    // Negative arguments are expected to give 0, as the integer forms do along with their warning.
    if (x <= 0)
        return 0;
    mpfr_t v;
    mpfr_init2(v, 300);
    mpfr_set_si(v, long(x), MPFR_RNDN);
    mpfr_sqrt(v, v, MPFR_RNDN);
    const long long r = refRoundRoot(v, s);
    mpfr_clear(v);
    return r;
}

void refSqrt16sc(int a, int b, int s, int16_t& re, int16_t& im)
{
    mpfr_t z, p;
    mpfr_init2(z, 300);
    mpfr_init2(p, 300);
    // For the pair -32768, -32768 the sum is 2^31, one more than a 32-bit int holds, so it is
    // formed in long, which is relied on to be 64 bits wide.
    mpfr_set_si(z, long(a) * a + long(b) * b, MPFR_RNDN);
    mpfr_sqrt(z, z, MPFR_RNDN);
    mpfr_add_si(p, z, a, MPFR_RNDN);
    mpfr_div_ui(p, p, 2, MPFR_RNDN);
    mpfr_sqrt(p, p, MPFR_RNDN);
    long long r = refRoundRoot(p, s);
    mpfr_sub_si(p, z, a, MPFR_RNDN);
    mpfr_div_ui(p, p, 2, MPFR_RNDN);
    mpfr_sqrt(p, p, MPFR_RNDN);
    // The cap is 32768 here, not 32767, so that a negative result can reach -32768. A positive one
    // is cut to 32767 below.
    long long i = std::min(refRoundRoot(p, s), 32768LL);
    if (b < 0)
        i = -i;
    re = int16_t(std::min(r, 32767LL));
    im = int16_t(std::min(i, 32767LL));
    mpfr_clear(z);
    mpfr_clear(p);
}

} // namespace

TEST(SqrtInteger, AgainstTheRule)
{
    const auto [a8, a16u, a16, a32, ac] = integerArgs();
    for (int sf : kIntegerScales) {
        for (int len : {63, 64, 256}) { // both 8u paths at scale factor 0
            std::vector<uint8_t> r(static_cast<size_t>(len));
            zylsSqrt_8u_Sfs(a8.data(), r.data(), len, sf);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(r[i], std::min(refSqrt(a8[i], sf), 255LL)) << i << " sf " << sf;
        }
        std::vector<uint16_t> r16u(600);
        std::vector<int16_t> r16(600), r32(600);
        std::vector<Zyl16sc> rc(600);
        zylsSqrt_16u_Sfs(a16u.data(), r16u.data(), 600, sf);
        // Both signed inputs contain negative values, so the warning is expected at every scale
        // factor, even where the results are all 0 or saturated.
        EXPECT_EQ(zylsSqrt_16s_Sfs(a16.data(), r16.data(), 600, sf), StatusWarnSqrtNegArg);
        EXPECT_EQ(zylsSqrt_32s16s_Sfs(a32.data(), r32.data(), 600, sf), StatusWarnSqrtNegArg);
        zylsSqrt_16sc_Sfs(ac.data(), rc.data(), 600, sf);
        for (int i = 0; i < 600; ++i) {
            ASSERT_EQ(r16u[i], std::min(refSqrt(a16u[i], sf), 65535LL)) << a16u[i] << " sf " << sf;
            ASSERT_EQ(r16[i], std::min(refSqrt(a16[i], sf), 32767LL)) << a16[i] << " sf " << sf;
            ASSERT_EQ(r32[i], std::min(refSqrt(a32[i], sf), 32767LL)) << a32[i] << " sf " << sf;
            int16_t wr, wi;
            refSqrt16sc(ac[i].re, ac[i].im, sf, wr, wi);
            ASSERT_EQ(rc[i].re, wr) << ac[i].re << "," << ac[i].im << " sf " << sf;
            ASSERT_EQ(rc[i].im, wi) << ac[i].re << "," << ac[i].im << " sf " << sf;
        }
    }
}
#endif

// The in-place forms give the copying forms' results and statuses (which
// are checked against the rule above where MPFR is installed).
TEST(SqrtInteger, InPlaceFormsMatch)
{
    const auto [a8, a16u, a16, a32, ac] = integerArgs();
    for (int sf : kIntegerScales) {
        std::vector<uint8_t> r8(256);
        std::vector<uint16_t> r16u(600);
        std::vector<int16_t> r16(600);
        std::vector<Zyl16sc> rc(600);
        auto i8 = a8;
        auto i16u = a16u;
        auto i16 = a16;
        auto ic = ac;
        // The two calls work on separate buffers, so the order in which the macro evaluates them
        // does not matter. Their statuses are compared here and their data below.
        EXPECT_EQ(zylsSqrt_8u_ISfs(i8.data(), 256, sf), zylsSqrt_8u_Sfs(a8.data(), r8.data(), 256, sf));
        EXPECT_EQ(zylsSqrt_16u_ISfs(i16u.data(), 600, sf), zylsSqrt_16u_Sfs(a16u.data(), r16u.data(), 600, sf));
        EXPECT_EQ(zylsSqrt_16s_ISfs(i16.data(), 600, sf), zylsSqrt_16s_Sfs(a16.data(), r16.data(), 600, sf));
        EXPECT_EQ(zylsSqrt_16sc_ISfs(ic.data(), 600, sf), zylsSqrt_16sc_Sfs(ac.data(), rc.data(), 600, sf));
        EXPECT_EQ(i8, r8) << "sf " << sf;
        EXPECT_EQ(i16u, r16u) << "sf " << sf;
        EXPECT_EQ(i16, r16) << "sf " << sf;
        EXPECT_EQ(std::memcmp(ic.data(), rc.data(), 600 * sizeof(Zyl16sc)), 0) << "sf " << sf;
    }
}

TEST(SqrtInteger, Values)
{
    // The first rows sit on or beside ties: sqrt(64)/16 = 0.5 goes to 0, while sqrt(65)/16, about
    // 0.504, goes to 1. A negative scale factor multiplies: sqrt(3)*128 is about 221.7 and gives
    // 222, and 2*128 = 256 saturates to 255.
    struct C8 {
        uint8_t x;
        int sf;
        uint8_t want;
    } c8[] = {{64, 4, 0},  {65, 4, 1},   {1, 1, 0},  {9, 1, 2},   {25, 1, 2}, {49, 1, 4},
              {255, 1, 8}, {240, 0, 15}, {241, 0, 16}, {3, -7, 222}, {4, -7, 255}, {1, -8, 255}, {0, -8, 0}};
    for (const auto& c : c8) {
        uint8_t r;
        zylsSqrt_8u_Sfs(&c.x, &r, 1, c.sf);
        EXPECT_EQ(r, c.want) << int(c.x) << " sf " << c.sf;
    }
    // The last two rows straddle the limit: sqrt(16383)*512 rounds to 65534, while 128*512 = 65536
    // is cut to 65535.
    struct C16 {
        uint16_t x;
        int sf;
        uint16_t want;
    } cu[] = {{65535, 0, 256}, {65535, 8, 1}, {65535, 9, 0}, {65535, -8, 65535}, {16383, -9, 65534}, {16384, -9, 65535}};
    for (const auto& c : cu) {
        uint16_t r;
        zylsSqrt_16u_Sfs(&c.x, &r, 1, c.sf);
        EXPECT_EQ(r, c.want) << c.x << " sf " << c.sf;
    }
    int16_t r;
    const int16_t m5 = -5, one = 1, a = 16383, b = 16384;
    EXPECT_EQ(zylsSqrt_16s_Sfs(&m5, &r, 1, 3), StatusWarnSqrtNegArg);
    EXPECT_EQ(r, 0);
    zylsSqrt_16s_Sfs(&one, &r, 1, -15);
    EXPECT_EQ(r, 32767);
    // 16383 gives just under 32767 and reaches it by rounding; 16384 gives 128*256 = 32768 and
    // reaches it by saturation.
    zylsSqrt_16s_Sfs(&a, &r, 1, -8);
    EXPECT_EQ(r, 32767);
    zylsSqrt_16s_Sfs(&b, &r, 1, -8);
    EXPECT_EQ(r, 32767);
    // The root of 2147483647 is about 46340.95, which saturates unscaled and gives 23170 when
    // halved. The roots 3, 5 and 7 halve to ties, which go to the even numbers 2, 2 and 4.
    const int32_t big = 2147483647, n9 = 9, n25 = 25, n49 = 49, neg = -3;
    zylsSqrt_32s16s_Sfs(&big, &r, 1, 0);
    EXPECT_EQ(r, 32767);
    zylsSqrt_32s16s_Sfs(&big, &r, 1, 1);
    EXPECT_EQ(r, 23170);
    zylsSqrt_32s16s_Sfs(&n9, &r, 1, 1);
    EXPECT_EQ(r, 2);
    zylsSqrt_32s16s_Sfs(&n25, &r, 1, 1);
    EXPECT_EQ(r, 2);
    zylsSqrt_32s16s_Sfs(&n49, &r, 1, 1);
    EXPECT_EQ(r, 4);
    // At 17 and 40 even the largest 32-bit root would round to 0, yet the negative argument must
    // still be reported.
    for (int sf : {0, 17, 40, -20})
        EXPECT_EQ(zylsSqrt_32s16s_Sfs(&neg, &r, 1, sf), StatusWarnSqrtNegArg) << sf;
    // At -600 a nonzero part saturates while a zero part must stay 0. For -32768 at -8 the root is
    // about 181.02i, and times 256 it passes 32767.
    struct CC {
        Zyl16sc x;
        int sf;
        Zyl16sc want;
    } cc[] = {{{3, -4}, 0, {2, -1}}, {{-3, 4}, 0, {1, 2}},       {{-4, 0}, 0, {0, 2}},     {{0, 0}, 0, {0, 0}},
              {{16, 0}, 1, {2, 0}},  {{-32768, 0}, -8, {0, 32767}}, {{-4, 0}, -600, {0, 32767}}, {{4, 0}, -600, {32767, 0}},
              {{0, 0}, -600, {0, 0}}};
    for (const auto& c : cc) {
        Zyl16sc rc;
        zylsSqrt_16sc_Sfs(&c.x, &rc, 1, c.sf);
        EXPECT_EQ(rc.re, c.want.re) << c.x.re << "," << c.x.im << " sf " << c.sf;
        EXPECT_EQ(rc.im, c.want.im) << c.x.re << "," << c.x.im << " sf " << c.sf;
    }
}
