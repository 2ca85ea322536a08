// Normalisation (x - vSub) / vDiv of real and complex vectors, and of
// 16-bit vectors with a scale factor.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <xmmintrin.h>

using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

// Narrows want to the nearest float and compares bit patterns as integers, since neighbouring
// floats of one sign have neighbouring patterns. The equality test comes first so that +0 and -0
// match; their patterns differ in the sign bit, and the last line rejects any pair of opposite
// sign.
bool withinUlps(float got, long double want, int ulps)
{
    const float w = float(want);
    if (got == w)
        return true;
    const int32_t g = std::bit_cast<int32_t>(got), v = std::bit_cast<int32_t>(w);
    return (g ^ v) >= 0 && std::abs(int64_t(g) - v) <= ulps;
}

} // namespace

TEST(Normalize, SinglePrecisionShortAndLongPaths)
{
    for (int len : kernelLengths<float>()) {
        const auto x = randomVector<float>(len);
        for (float vSub : {0.0f, 12.5f, -333.3f}) {
            // The extreme divisors keep every intermediate finite in single precision: 1 / 1e-30
            // is about 1e30, and the largest offset, 333.3 / 1e-30, is about 3.3e32, below the
            // float limit of about 3.4e38.
            for (float vDiv : {3.0f, -0.7f, 1e-30f, 1e30f}) {
                std::vector<float> d(len), io = x;
                ASSERT_EQ(zylsNormalize_32f(x.data(), d.data(), len, vSub, vDiv), StatusOk);
                ASSERT_EQ(zylsNormalize_32f_I(io.data(), len, vSub, vDiv), StatusOk);
                // The offset of the fused path is one division, -vSub / vDiv, not the product vSub
                // * r that the complex form uses below. The two can round differently, and the bit
                // comparison would show it.
                const float r = 1.0f / vDiv, c = -vSub / vDiv;
                for (int i = 0; i < len; ++i) {
                    // Below 64 elements subtract and multiply by the
                    // reciprocal; from 64 on one fused multiply-add.
                    const float want = len < 64 ? (x[i] - vSub) * r : std::fma(x[i], r, c);
                    ASSERT_EQ(std::bit_cast<uint32_t>(d[i]), std::bit_cast<uint32_t>(want)) << "len " << len << " i " << i;
                    // Within a few roundings of the terms (the difference can cancel).
                    const long double exact = ((long double)x[i] - vSub) / vDiv;
                    // The bound scales with |x| + |vSub| rather than with the quotient. When x is
                    // close to vSub the quotient is almost zero, but the rounding errors of x * r
                    // and of c keep the size of those terms. 0x1p-22 allows four times the
                    // half-unit rounding error of 0x1p-24.
                    ASSERT_LE(std::fabs(d[i] - exact), 0x1p-22L * (std::fabs(x[i]) + std::fabs(vSub)) / std::fabs(vDiv)) << "len " << len;
                }
                // d has already been checked element by element, so equality with it is enough to
                // verify the in-place form.
                ASSERT_EQ(io, d);
            }
        }
    }
    for (int len : kernelLengths<Zyl32fc>()) {
        // The random floats are viewed as len complex numbers, hence 2 * len of them. x points
        // into v, so v has to stay alive and unresized while x is used.
        const auto v = randomVector<float>(2 * len);
        const auto* x = reinterpret_cast<const Zyl32fc*>(v.data());
        const Zyl32fc vSub{1.5f, -2.25f};
        const float vDiv = 7.0f, r = 1.0f / vDiv;
        std::vector<Zyl32fc> d(len), io(x, x + len);
        ASSERT_EQ(zylsNormalize_32fc(x, d.data(), len, vSub, vDiv), StatusOk);
        ASSERT_EQ(zylsNormalize_32fc_I(io.data(), len, vSub, vDiv), StatusOk);
        for (int i = 0; i < len; ++i) {
            // Complex data changes path at 128 elements, not 64. Its fused offset is the rounded
            // product of the subtrahend and r, negated afterwards.
            const float wr = len < 128 ? (x[i].re - vSub.re) * r : std::fma(x[i].re, r, -(vSub.re * r));
            const float wi = len < 128 ? (x[i].im - vSub.im) * r : std::fma(x[i].im, r, -(vSub.im * r));
            ASSERT_TRUE(d[i].re == wr && d[i].im == wi) << "len " << len << " i " << i;
            ASSERT_TRUE(io[i].re == wr && io[i].im == wi);
        }
    }
    // The same values in a short and a long vector: each within a rounding
    // or two of the quotient, possibly a bit apart from each other.
    std::vector<float> a(100, 0.3f), b(100), s(10);
    ASSERT_EQ(zylsNormalize_32f(a.data(), b.data(), 100, 0.1f, 3.0f), StatusOk);
    ASSERT_EQ(zylsNormalize_32f(a.data(), s.data(), 10, 0.1f, 3.0f), StatusOk);
    // The expected quotient starts from 0.3 and 0.1 in long double, while the inputs are their
    // float neighbours. That alone moves the result by about 3.5e-9, roughly half a unit in the
    // last place near 0.0667, so the tolerance of 3 has to cover more than the arithmetic.
    EXPECT_TRUE(withinUlps(b[0], (0.3L - 0.1L) / 3, 3) && withinUlps(s[0], (0.3L - 0.1L) / 3, 3));
}

TEST(Normalize, DoublePrecisionFused)
{
    for (int len : {1, 2, 3, 5, 64, 65, 200}) {
        const auto x = randomVector<double>(len);
        const double vSub = 3.75, vDiv = -1e-310; // a denormal divisor is accepted
        std::vector<double> d(len), io = x;
        ASSERT_EQ(zylsNormalize_64f(x.data(), d.data(), len, vSub, 3.0), StatusOk);
        ASSERT_EQ(zylsNormalize_64f_I(io.data(), len, vSub, 3.0), StatusOk);
        // The double form has no length switch: a fused multiply-add is expected even for a single
        // element. The offset is the rounded product vSub * r, as in the single-precision complex
        // form.
        const double r = 1.0 / 3.0, c = vSub * r;
        for (int i = 0; i < len; ++i) {
            ASSERT_EQ(d[i], std::fma(x[i], r, -c));
            ASSERT_EQ(io[i], d[i]);
        }
        // Only the status matters here. This call overwrites d, so it must stay after the loop
        // that compares d with io.
        ASSERT_EQ(zylsNormalize_64f(x.data(), d.data(), len, 0.0, vDiv), StatusOk);
        std::vector<Zyl64fc> z(len, Zyl64fc{2.0, -4.0}), w(len);
        // These inputs are exact in binary: (2 - 1) / 0.5 = 2 and (-4 - 1) / 0.5 = -10, so plain
        // equality is enough. The next call overwrites z, so the out-of-place call has to come
        // first.
        ASSERT_EQ(zylsNormalize_64fc(z.data(), w.data(), len, Zyl64fc{1.0, 1.0}, 0.5), StatusOk);
        ASSERT_EQ(zylsNormalize_64fc_I(z.data(), len, Zyl64fc{1.0, 1.0}, 0.5), StatusOk);
        for (int i = 0; i < len; ++i)
            ASSERT_TRUE(w[i].re == 2.0 && w[i].im == -10.0 && z[i].re == 2.0 && z[i].im == -10.0);
    }
    // A denormal divisor whose reciprocal is finite.
    const double tiny = 0x1p-60, den = 0x1p-1023;
    double q = 0;
    ASSERT_EQ(zylsNormalize_64f(&tiny, &q, 1, 0.0, den), StatusOk);
    // 1 / 2^-1023 is 2^1023, which still fits a double, and 2^-60 * 2^1023 = 2^963 is exact.
    EXPECT_EQ(q, 0x1p963);
    // A divisor without a finite reciprocal still gives the quotients.
    const double xs[] = {1e-300, 0.0, 1.0, -3e-305};
    double qs[4];
    ASSERT_EQ(zylsNormalize_64f(xs, qs, 4, 0.0, 1e-310), StatusOk);
    // The reciprocal of 1e-310 would be 1e310, beyond the double range, so multiplying by it would
    // give infinity here instead of 1e10. Denormals are spaced about 4.9e-324 apart, which puts
    // the stored divisor off by up to 2.5e-14 of its value, or about 2.5e-4 in this quotient.
    EXPECT_NEAR(qs[0], 1e10, 1e-2); // 1e-310 is a denormal with 13 digits
    // Zero times an infinite reciprocal would be NaN, so this element shows that the value is
    // really divided.
    EXPECT_EQ(qs[1], 0.0);
    // The true quotient, 1e310, overflows, so infinity is the correct result here.
    EXPECT_EQ(qs[2], std::numeric_limits<double>::infinity());
    EXPECT_NEAR(qs[3], -3e5, 1e-6);
    const Zyl64fc zs[] = {{1e-300, -2e-300}, {5e-311, 0}};
    Zyl64fc zq[2];
    ASSERT_EQ(zylsNormalize_64fc(zs, zq, 2, Zyl64fc{0, 0}, -1e-310), StatusOk);
    EXPECT_NEAR(zq[0].re, -1e10, 1e-2);
    EXPECT_NEAR(zq[0].im, 2e10, 2e-2);
    EXPECT_NEAR(zq[1].re, -0.5, 1e-12);
    // Dividing zero by a negative number gives -0, which compares equal to 0.0, so either sign
    // passes.
    EXPECT_EQ(zq[1].im, 0.0);
    // A NaN divisor passes the check and gives NaN results.
    double x = 1, d = 0;
    ASSERT_EQ(zylsNormalize_64f(&x, &d, 1, 0.0, std::nan("")), StatusOk);
    EXPECT_TRUE(std::isnan(d));
    float xf = 1, df = 0;
    ASSERT_EQ(zylsNormalize_32f(&xf, &df, 1, 0.0f, std::nanf("")), StatusOk);
    EXPECT_TRUE(std::isnan(df));
}

namespace {

// Either neighbour of the exact value when it lies within tol of a half,
// else the exact value rounded to nearest; saturated to 16 bits.
bool isNearlyRounded(int got, long double exact, long double tol)
{
    // The range is tested before the conversion because converting an out-of-range floating value
    // to int is undefined, and the factors of the setups take exact far beyond it.
    const auto sat = [](long double v) { return v > 32767 ? 32767 : (v < -32768 ? -32768 : int(v)); };
    const long double f = std::floor(exact);
    // For 2.5 this accepts 2 or 3, and for -1.5 it accepts -2 or -1. Once tol reaches one half,
    // every value takes this branch.
    if (std::fabs(exact - f - 0.5L) <= tol)
        return got == sat(f) || got == sat(f + 1);
    // The caller's tol is at least 0x1p-20, so exact ties never get here and the way std::round
    // breaks them has no influence.
    return got == sat(std::round(exact));
}

} // namespace

TEST(Normalize, SixteenBitWithinRoundingOfTheExactValue)
{
    std::vector<int16_t> x(65536);
    for (int v = 0; v < 65536; ++v)
        x[v] = int16_t(v - 32768);
    struct Setup {
        int16_t vSub;
        int32_t vDiv;
        int sf;
    };
    // The factor applied is 2^-sf / vDiv, so a negative sf enlarges. {0, 1 << 30, -31} gives 2,
    // {-7, -2147483647 - 1, -31} gives -1, and {0, 262144, 0} maps even -32768 to -0.125, which
    // rounds to 0.
    const Setup setups[] = {{0, 2, 0},      {0, 3, 0},       {100, 7, -3},    {-32768, 1, 0}, {5, -9, 2},
                            {0, 1, -15},    {0, 1, -16},     {7, 3, -20},     {0, 100000, -10}, {-1, 65536, -2},
                            {0, 262144, 0}, {0, 262143, 0},  {3, 1, 17},      {0, 1 << 30, -31}, {12, -5, 4},
                            {0, 2147483647, -40}, {-7, -2147483647 - 1, -31}, {0, 1, -200}, {9, 50000, 8}};
    for (const auto& s : setups) {
        std::vector<int16_t> d(65536), io = x;
        ASSERT_EQ(zylsNormalize_16s_Sfs(x.data(), d.data(), 65536, s.vSub, s.vDiv, s.sf), StatusOk);
        ASSERT_EQ(zylsNormalize_16s_ISfs(io.data(), 65536, s.vSub, s.vDiv, s.sf), StatusOk);
        ASSERT_EQ(io, d);
        // The vector steps and the single elements of the tail agree.
        for (int v = 0; v < 65536; v += 101) {
            // The step of 101 is odd, so the samples fall on every position within a block of any
            // power-of-two width.
            int16_t one = 0;
            ASSERT_EQ(zylsNormalize_16s_Sfs(&x[v], &one, 1, s.vSub, s.vDiv, s.sf), StatusOk);
            ASSERT_EQ(one, d[v]) << "x " << x[v] << " vDiv " << s.vDiv << " sf " << s.sf;
        }
        const long double scale = std::ldexp(1.0L, -s.sf) / s.vDiv;
        // Single-precision factors and one fused step: a few units in the
        // last place of single precision of the largest term.
        const long double tol = (65536.0L * std::fabs(scale)) * 0x1p-21L + 0x1p-20L;
        // 65536 in the tolerance bounds |x - vSub|, which is at most 65535. For {0, 3, 0} the
        // tolerance is about 0.01, but for {0, 1, -15} it is about 1024, so there each value may
        // be the floor or one above. Exact results for such factors are pinned by the table of the
        // next test.
        for (int v = 0; v < 65536; ++v) {
            const long double exact = ((long double)x[v] - s.vSub) * scale;
            ASSERT_TRUE(isNearlyRounded(d[v], exact, tol))
                << "vSub " << s.vSub << " vDiv " << s.vDiv << " sf " << s.sf << " x " << x[v] << ": " << d[v];
        }
    }
    // Complex parts take the same path with their own offsets.
    std::vector<Zyl16sc> z(65536), w(65536);
    // The real parts rise while the imaginary parts fall, and the two always sum to -1. They
    // therefore differ at every index, and swapped parts would be noticed.
    for (int v = 0; v < 65536; ++v)
        z[v] = Zyl16sc{x[v], x[65535 - v]};
    for (const auto& s : setups) {
        // The negation is done in int, so -32768 becomes 32768 / 2 = 16384 and fits again; 100
        // becomes -50. Setups with a nonzero vSub thus give the two parts different offsets.
        const Zyl16sc vSub{s.vSub, int16_t(-s.vSub / 2)};
        ASSERT_EQ(zylsNormalize_16sc_Sfs(z.data(), w.data(), 65536, vSub, s.vDiv, s.sf), StatusOk);
        std::vector<int16_t> re(65536), im(65536), wr(65536), wi(65536);
        for (int v = 0; v < 65536; ++v) {
            re[v] = z[v].re;
            im[v] = z[v].im;
        }
        // The real form, checked against the exact values above, serves as the reference for each
        // part.
        ASSERT_EQ(zylsNormalize_16s_Sfs(re.data(), wr.data(), 65536, vSub.re, s.vDiv, s.sf), StatusOk);
        ASSERT_EQ(zylsNormalize_16s_Sfs(im.data(), wi.data(), 65536, vSub.im, s.vDiv, s.sf), StatusOk);
        for (int v = 0; v < 65536; ++v)
            ASSERT_TRUE(w[v].re == wr[v] && w[v].im == wi[v]) << "vDiv " << s.vDiv << " sf " << s.sf << " i " << v;
        // A copy is processed in place because z is the source for the remaining setups.
        std::vector<Zyl16sc> io = z;
        ASSERT_EQ(zylsNormalize_16sc_ISfs(io.data(), 65536, vSub, s.vDiv, s.sf), StatusOk);
        ASSERT_EQ(std::memcmp(io.data(), w.data(), 65536 * sizeof(Zyl16sc)), 0);
    }
}

TEST(Normalize, SixteenBitValuesOfTheFamily)
{
    struct Case {
        int16_t vSub;
        int32_t vDiv;
        int sf;
        int16_t x, want;
    };
    // These pin what the tolerance test leaves open. Ties go to even: 3 / 2 and 5 / 2 both give 2.
    // With a huge factor any nonzero difference saturates, while a zero difference stays 0, as in
    // {5, 1, -200, 5, 0}. INT32_MIN is a scale factor whose negation does not fit 32 bits.
    const Case cases[] = {
        {0, 2, 0, 3, 2},          {0, 2, 0, 5, 2},          {0, 2, 0, -3, -2},        {-32768, 1, 0, 32767, 32767},
        {0, 1, -15, 1, 32767},    {0, 1, -15, -1, -32768},  {0, 1, -15, 0, 0},        {0, 1, -16, 1, 32767},
        {0, 1, -16, -1, -32768},  {0, 1, -16, 0, 0},        {0, 262144, 0, 32767, 0}, {0, 1, 18, 32767, 0},
        {0, 1, -200, 0, 0},       {5, 1, -200, 5, 0},       {0, 1, -200, 1, 32767},   {0, 1, -200, -1, -32768},
        {0, 1, INT32_MIN, 0, 0},  {0, 1, INT32_MIN, 2, 32767}, {0, 1, INT32_MAX, 32767, 0}, {0, -1, 0, -32768, 32767},
    };
    for (const auto& c : cases) {
        // 99 is not an expected value in any case, so an element left unwritten fails.
        int16_t d = 99;
        ASSERT_EQ(zylsNormalize_16s_Sfs(&c.x, &d, 1, c.vSub, c.vDiv, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << "x " << c.x << " vSub " << c.vSub << " vDiv " << c.vDiv << " sf " << c.sf;
    }
    // The zero band writes zeros whatever the source holds.
    std::vector<int16_t> x(40, 32767), d(40, 5);
    // The largest possible difference, 32767 + 32768 = 65535, divided by 2^18 is just under 0.25
    // and rounds to 0. The destination starts at 5 so that skipped elements show.
    ASSERT_EQ(zylsNormalize_16s_Sfs(x.data(), d.data(), 40, -32768, 1, 18), StatusOk);
    EXPECT_EQ(d, std::vector<int16_t>(40, 0));
    std::vector<Zyl16sc> z(9, Zyl16sc{32767, -32768}), w(9, Zyl16sc{4, 4});
    ASSERT_EQ(zylsNormalize_16sc_Sfs(z.data(), w.data(), 9, Zyl16sc{0, 0}, 300000, 0), StatusOk);
    for (const auto& v : w)
        EXPECT_TRUE(v.re == 0 && v.im == 0);
}

TEST(Normalize, CallersFlagsAreKept)
{
    // The large-factor path must not clear an invalid flag the caller had.
    const uint32_t saved = _mm_getcsr();
    std::vector<int16_t> x(20, 3), d(20);
    // Bit 0 of MXCSR is the sticky invalid-operation flag; setting it imitates a caller with an
    // earlier invalid operation.
    _mm_setcsr(saved | 0x01u);
    ASSERT_EQ(zylsNormalize_16s_Sfs(x.data(), d.data(), 20, 0, 1, -20), StatusOk);
    const uint32_t after = _mm_getcsr();
    // The flags are read right after the call, and the saved register is restored before the
    // expectations run.
    _mm_setcsr(saved);
    EXPECT_NE(after & 0x01u, 0u);
    EXPECT_EQ(d[7], 32767);
}

TEST(Normalize, ArgumentChecks)
{
    float f[2] = {7, 7};
    double g[2] = {7, 7};
    Zyl32fc c[1] = {{7, 7}};
    Zyl64fc z[1] = {{7, 7}};
    int16_t s[2] = {7, 7};
    Zyl16sc h[1] = {{7, 7}};
    struct Case {
        const char* what;
        StatusCode got, want;
    };
    // The calls run while this table is initialised. The expected order of checks is pointer, then
    // length, then divisor, so entries with several bad arguments report the earliest. Single
    // precision rejects denormal divisors as zero and accepts 0x1p-126, the smallest normal;
    // double precision rejects only zero.
    const Case cases[] = {
        {"32f null source", zylsNormalize_32f(nullptr, f, 1, 0, 1), StatusNullPointer},
        {"32f null before a zero divisor", zylsNormalize_32f(f, nullptr, 0, 0, 0), StatusNullPointer},
        {"32f len 0 before a zero divisor", zylsNormalize_32f(f, f, 0, 0, 0), StatusBadSize},
        {"32f zero divisor", zylsNormalize_32f(f, f, 1, 0, 0), StatusDivByZero},
        {"32f negative zero divisor", zylsNormalize_32f(f, f, 1, 0, -0.0f), StatusDivByZero},
        {"32f denormal divisor", zylsNormalize_32f(f, f, 1, 0, 1e-39f), StatusDivByZero},
        {"32f smallest normal divisor", zylsNormalize_32f(f, f, 1, 0, -0x1p-126f), StatusOk},
        {"32f_I null", zylsNormalize_32f_I(nullptr, 1, 0, 1), StatusNullPointer},
        {"32f_I denormal", zylsNormalize_32f_I(f, 2, 0, -1e-40f), StatusDivByZero},
        {"64f null", zylsNormalize_64f(g, nullptr, 1, 0, 1), StatusNullPointer},
        {"64f len -1", zylsNormalize_64f(g, g, -1, 0, 0), StatusBadSize},
        {"64f zero divisor", zylsNormalize_64f(g, g, 2, 0, -0.0), StatusDivByZero},
        {"64f_I zero divisor", zylsNormalize_64f_I(g, 2, 1, 0), StatusDivByZero},
        {"32fc null", zylsNormalize_32fc(nullptr, c, 1, Zyl32fc{0, 0}, 1), StatusNullPointer},
        {"32fc len 0", zylsNormalize_32fc(c, c, 0, Zyl32fc{0, 0}, 0), StatusBadSize},
        {"32fc denormal", zylsNormalize_32fc(c, c, 1, Zyl32fc{0, 0}, 1e-40f), StatusDivByZero},
        {"32fc_I zero", zylsNormalize_32fc_I(c, 1, Zyl32fc{0, 0}, 0), StatusDivByZero},
        {"64fc null", zylsNormalize_64fc(z, nullptr, 1, Zyl64fc{0, 0}, 1), StatusNullPointer},
        {"64fc zero", zylsNormalize_64fc(z, z, 1, Zyl64fc{0, 0}, 0), StatusDivByZero},
        {"64fc_I len 0", zylsNormalize_64fc_I(z, 0, Zyl64fc{0, 0}, 1), StatusBadSize},
        {"16s null", zylsNormalize_16s_Sfs(nullptr, s, 1, 0, 0, 0), StatusNullPointer},
        {"16s len 0", zylsNormalize_16s_Sfs(s, s, 0, 0, 0, 1000), StatusBadSize},
        {"16s zero divisor, huge sf", zylsNormalize_16s_Sfs(s, s, 2, 0, 0, INT32_MAX), StatusDivByZero},
        {"16s_I zero divisor", zylsNormalize_16s_ISfs(s, 2, 0, 0, 0), StatusDivByZero},
        {"16s_I null", zylsNormalize_16s_ISfs(nullptr, 2, 0, 1, 0), StatusNullPointer},
        {"16sc null", zylsNormalize_16sc_Sfs(h, nullptr, 1, Zyl16sc{0, 0}, 1, 0), StatusNullPointer},
        {"16sc len -1", zylsNormalize_16sc_Sfs(h, h, -1, Zyl16sc{0, 0}, 0, 0), StatusBadSize},
        {"16sc zero divisor", zylsNormalize_16sc_Sfs(h, h, 1, Zyl16sc{0, 0}, 0, 0), StatusDivByZero},
        {"16sc_I zero divisor", zylsNormalize_16sc_ISfs(h, 1, Zyl16sc{0, 0}, 0, -5), StatusDivByZero},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.got, k.want) << k.what;
    // f is left out because the smallest-normal-divisor case succeeds and writes to it. Every call
    // on the other arrays is expected to fail, so they must still hold 7.
    EXPECT_TRUE(g[0] == 7 && c[0].re == 7 && z[0].re == 7 && s[0] == 7 && h[0].re == 7) << "nothing written";
}
