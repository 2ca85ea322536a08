// Magnitude and phase of complex data, and the Cartesian-to-polar
// conversion of complex 16-bit data.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <xmmintrin.h>

using zyltest::Guarded;
using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

// Floats of one sign are ordered like their bit patterns, so the difference of the patterns counts
// the representable steps between them: 0x3F800000 (1.0) and 0x3F800001 are one apart.
bool withinUlps(float got, float want, int ulps)
{
    // NaN has to be handled first because it compares unequal to everything. Any NaN is accepted,
    // whatever its payload.
    if (std::isnan(want))
        return std::isnan(got);
    // Also accepts +0 against -0, whose differing sign bits would fail the test below.
    if (got == want)
        return true;
    const int32_t g = std::bit_cast<int32_t>(got), w = std::bit_cast<int32_t>(want);
    // The XOR is non-negative only when the signs agree. The subtraction is done in 64 bits, so it
    // can't overflow.
    return (g ^ w) >= 0 && std::abs(int64_t(g) - w) <= ulps;
}

// floor(sqrt(v)) exactly.
uint64_t isqrt(uint64_t v)
{
    // The double root is only a first guess, since converting v rounds above 2^53. The two loops
    // then move it down and up until t * t <= v < (t + 1)^2. Callers here pass at most 2^59, so
    // the squares fit.
    uint64_t t = uint64_t(std::sqrt(double(v)));
    while (t * t > v)
        --t;
    while ((t + 1) * (t + 1) <= v)
        ++t;
    return t;
}

// sqrt(re^2 + im^2) * 2^-sf rounded to nearest with ties to even and
// saturated to 32767, in exact integer arithmetic.
int16_t refMagnitude(int re, int im, int sf)
{
    // Widened before multiplying: two parts of -32768 give 2^31, which a 32-bit int can't hold.
    const uint64_t s = uint64_t(int64_t(re) * re + int64_t(im) * im);
    // Zero stays zero at any scale, so it must leave before the branch that saturates for large
    // negative sf.
    if (s == 0)
        return 0;
    uint64_t r;
    if (sf <= 0) {
        // Negating requires sf to be above INT32_MIN; that extreme is tested with literal results
        // instead.
        const int m = -sf;
        // The smallest nonzero magnitude is 1, and 1 * 2^15 = 32768 is already past the limit.
        // Returning here also bounds the shift below.
        if (m >= 15)
            return 32767;
        // The scale goes under the root, as 2^m * sqrt(s) = sqrt(s * 4^m). With m at most 14 and s
        // at most 2^31, T stays within 2^59.
        const uint64_t T = s << (2 * m);
        const uint64_t t = isqrt(T);
        // (t + 1/2)^2 is t^2 + t + 1/4, and an integer T exceeds that exactly when it exceeds t^2
        // + t. For (2, 2) at sf 0, T = 8 and t = 2, so 8 > 6 rounds 2.83 up to 3.
        r = T > t * t + t ? t + 1 : t; // sqrt(T) > t + 1/2; no ties for an integer T
    } else {
        // The root is at most 46341, far below half of 2^20, so from sf 20 on the result is 0 and
        // no large shift is made. Below that, shifting the floored root gives the same t as
        // flooring the scaled root.
        const uint64_t t = sf >= 20 ? 0 : isqrt(s) >> sf;
        if (sf >= 20) {
            r = 0;
        } else {
            // Compare sqrt(s) with (t + 1/2) * 2^sf: s against (2t + 1)^2 4^(sf-1).
            const uint64_t h = (2 * t + 1) * (2 * t + 1) << (2 * (sf - 1));
            // (3, 4) at sf 1 has s = 25, t = 2 and h = 25: a tie, and the even 2 stays. (3, 0) has
            // s = 9, t = 1 and h = 9: also a tie, and the odd 1 goes up to 2.
            r = s > h ? t + 1 : (s == h ? t + (t & 1) : t);
        }
    }
    return int16_t(r > 32767 ? 32767 : r);
}

// Holds legs of exact triangles (3, 4; 5, 12), both signs and the extremes. The pair 23170, 23171
// straddles saturation: taken as both parts, the first gives about 32767.3 and the second about
// 32768.7.
std::vector<int> gridValues()
{
    return {0, 1, -1, 2, 3, 4, 5, 12, -12, 181, 1000, 23170, 23171, 32767, -32768, -32767};
}

} // namespace

// ---- floating point -----------------------------------------------------------------

TEST(Magnitude, FloatWithinOneUlpOfTheTrueModulus)
{
    for (int len : kernelLengths<float>()) {
        const auto re = randomVector<float>(len, 1e6), im = randomVector<float>(len, 1e3);
        Guarded<float> d(len, 4), e(len, 8);
        ASSERT_EQ(zylsMagnitude_32f(re.data(), im.data(), d.p, len), StatusOk);
        std::vector<Zyl32fc> c(len);
        for (int i = 0; i < len; ++i)
            c[i] = Zyl32fc{re[i], im[i]};
        ASSERT_EQ(zylsMagnitude_32fc(c.data(), e.p, len), StatusOk);
        for (int i = 0; i < len; ++i) {
            // Squares of floats need at most 48 bits, so in extended precision they are exact and
            // the reference is hardly affected by rounding before its final conversion to float.
            const long double x = re[i], y = im[i];
            const float want = float(std::sqrt(x * x + y * y));
            ASSERT_TRUE(withinUlps(d.p[i], want, 1)) << re[i] << " " << im[i] << ": " << d.p[i] << " want " << want;
            // One fused multiply-add, im * im rounded first, and the exact root.
            ASSERT_EQ(d.p[i], std::sqrt(std::fma(re[i], re[i], im[i] * im[i])));
            // Both layouts must agree exactly, so the bounds checked for the separate parts carry
            // over to the interleaved form.
            ASSERT_EQ(e.p[i], d.p[i]) << "interleaved form, len " << len;
        }
        ASSERT_TRUE(d.guardsIntact() && e.guardsIntact());
    }
    // The two scales are far apart, yet their squares, 1e200 and 1e-200, still fit a double.
    std::vector<double> dr = randomVector<double>(100, 1e100), di = randomVector<double>(100, 1e-100), dd(100);
    ASSERT_EQ(zylsMagnitude_64f(dr.data(), di.data(), dd.data(), 100), StatusOk);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(dd[i], std::sqrt(std::fma(dr[i], dr[i], di[i] * di[i])));
}

// Fixes what happens at infinities, NaNs, signed zeros and squares too large for a float, in both
// layouts and in double precision.
TEST(Magnitude, FloatSpecialValues)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    struct Case {
        float re, im, want;
    };
    // 2e19 squared is 4e38, above the largest float of about 3.4e38. Infinity is therefore the
    // expected result although the true modulus would fit: the float forms don't rescale.
    const Case cases[] = {{3, 4, 5}, {inf, 0, inf}, {0, -inf, inf}, {3e19f, 0, inf}, {2e19f, 0, inf}, {inf, 1, inf},
                          {0, 0, 0}, {-0.0f, 0, 0}, {nan, 1, nan}, {nan, 0, nan}, {1, nan, nan}};
    for (const auto& c : cases) {
        // One element, a full group of eight, and one or two such groups with one element left
        // over.
        for (int len : {1, 8, 9, 17}) {
            std::vector<float> re(len, c.re), im(len, c.im), d(len);
            ASSERT_EQ(zylsMagnitude_32f(re.data(), im.data(), d.data(), len), StatusOk);
            std::vector<Zyl32fc> z(len, Zyl32fc{c.re, c.im});
            std::vector<float> e(len);
            ASSERT_EQ(zylsMagnitude_32fc(z.data(), e.data(), len), StatusOk);
            for (int i = 0; i < len; ++i) {
                // A NaN expectation needs its own test, since == is false even between two NaNs.
                EXPECT_TRUE(std::isnan(c.want) ? std::isnan(d[i]) : d[i] == c.want) << c.re << " " << c.im;
                EXPECT_TRUE(std::isnan(c.want) ? std::isnan(e[i]) : e[i] == c.want) << c.re << " " << c.im;
            }
            std::vector<double> dre(len, c.re), dim(len, c.im), dd(len);
            ASSERT_EQ(zylsMagnitude_64f(dre.data(), dim.data(), dd.data(), len), StatusOk);
            // In double precision these squares no longer overflow, so the finite modulus is
            // expected. The square of a float is exact in a double, which makes the root exact
            // too.
            const double w = (c.re == 3e19f || c.re == 2e19f) ? double(c.re) : c.want;
            EXPECT_TRUE(std::isnan(w) ? std::isnan(dd[0]) : dd[len - 1] == w) << c.re << " " << c.im;
        }
    }
}

// Changes the SSE control register (MXCSR), which belongs to the thread, so each part puts the
// saved value back before the test ends.
TEST(Magnitude, ExceptionsMaskedAndFlagsKept)
{
    // With overflow and invalid unmasked by the caller, an overflowing
    // magnitude does not trap; afterwards the caller's control bits are back
    // and the overflow flag is raised.
    const uint32_t saved = _mm_getcsr();
    std::vector<float> re(20, 3e30f), im(20, 1.0f), d(20);
    // The low six bits are the sticky flags. 0x0C80 covers mask bits 7, 10 and 11 (invalid,
    // overflow and underflow); a cleared mask bit makes the exception trap.
    _mm_setcsr((saved & ~0x003Fu & ~0x0C80u)); // unmask overflow and invalid, clear the flags
    const StatusCode st = zylsMagnitude_32f(re.data(), im.data(), d.data(), 20);
    // Read straight after the call and restored before the checks, so that the test framework
    // neither runs with traps enabled nor adds flags of its own to the value.
    const uint32_t after = _mm_getcsr();
    _mm_setcsr(saved);
    EXPECT_EQ(st, StatusOk);
    // All bits apart from the flags must equal what was set before the call, including the cleared
    // masks.
    EXPECT_EQ(after & ~0x003Fu, saved & ~0x003Fu & ~0x0C80u);
    EXPECT_NE(after & 0x08u, 0u) << "overflow flag";
    EXPECT_EQ(d[19], std::numeric_limits<float>::infinity());
    // A flag the caller had raised stays raised.
    _mm_setcsr(saved | 0x01u);
    std::vector<Zyl32fc> z(5, Zyl32fc{1, 1});
    ASSERT_EQ(zylsMagnitude_32fc(z.data(), d.data(), 5), StatusOk);
    // Bit 0 is the invalid flag. (1, 1) raises nothing of the kind, so the bit can only be the
    // caller's own.
    EXPECT_NE(_mm_getcsr() & 0x01u, 0u);
    _mm_setcsr(saved);
}

TEST(Magnitude, InterleavedFloatKeepsOnlyOverflowAndPrecisionFlags)
{
    // With every exception masked, a part whose square underflows, a
    // denormal part or a signalling NaN raises flags during the work; only
    // overflow and precision may reach the caller, at every length and
    // position (short vectors check their parts, longer ones their sums and
    // put the caller's register back when it already had the precision
    // flag), with and without that flag, in two rounding directions (toward
    // zero an overflow gives the largest finite single, not infinity).
    const float snan = std::bit_cast<float>(0x7FA00000u);
    struct Case {
        float part;
        // Flag bits that this part has to raise, beyond the precision flag that its neighbours
        // cause.
        uint32_t mustBeSet;
    };
    // 1e-30 squared is below the float range, 1e-40 is itself denormal, and 3e30 and -2e19
    // overflow when squared. snan has its quiet bit clear, so ordinary arithmetic on it would
    // raise invalid.
    const Case cases[] = {{1e-30f, 0},  {1e-40f, 0}, {snan, 0}, {std::nanf(""), 0}, {0.0f, 0}, {-1e-20f, 0},
                          {3e30f, 0x08u}, {-2e19f, 0x08u}};
    const uint32_t saved = _mm_getcsr();
    for (const auto& c : cases) {
        // Lengths on and around multiples of eight, with the special part first, in the middle and
        // last, so it lands both in full groups and in leftovers. At length 1 the three positions
        // coincide.
        for (int len : {1, 3, 7, 8, 9, 16, 17, 24, 25, 40, 64}) {
            for (int pos : {0, len / 2, len - 1}) {
                for (int which : {0, 1}) {
                    // 0x0020 is the precision flag and 0x6000 selects rounding toward zero, so the
                    // four values are the combinations of the two.
                    for (uint32_t caller : {0x0000u, 0x0020u, 0x6000u, 0x6020u}) {
                        std::vector<Zyl32fc> z(len, Zyl32fc{3, 4.5f});
                        (which ? z[pos].im : z[pos].re) = c.part;
                        std::vector<float> d(len), want(len);
                        // Clears the flags and the rounding field, masks all six exceptions with
                        // 0x1F80, then adds the caller's state.
                        _mm_setcsr((saved & ~0x603Fu) | 0x1F80u | caller);
                        ASSERT_EQ(zylsMagnitude_32fc(z.data(), d.data(), len), StatusOk);
                        const uint32_t after = _mm_getcsr();
                        // Has to run before the register is restored, because the reference must
                        // round in the caller's direction: toward zero an overflow yields the
                        // largest finite float here too. The flags it raises don't matter, as
                        // after has already been read.
                        for (int i = 0; i < len; ++i)
                            want[i] = std::sqrt(std::fma(z[i].re, z[i].re, z[i].im * z[i].im));
                        _mm_setcsr(saved);
                        // |3 + 4.5i| is inexact: with one of them the precision flag is raised.
                        const uint32_t flags = (c.mustBeSet | caller | (len > 1 ? 0x20u : 0u)) & 0x3Fu;
                        // 0x17 is invalid, denormal, divide-by-zero and underflow. None of the
                        // caller values contains them, so any that is set leaked out of the call.
                        EXPECT_EQ(after & 0x17u, 0u) << c.part << " len " << len << " at " << pos << " caller " << caller;
                        // Checks only that the required flags are present. A single special
                        // element may or may not be inexact, so precision isn't demanded at length
                        // 1 unless the caller had set it.
                        EXPECT_EQ(after & flags, flags) << c.part << " len " << len << " caller " << caller;
                        EXPECT_EQ(after & 0x6000u, caller & 0x6000u);
                        for (int i = 0; i < len; ++i)
                            ASSERT_TRUE(std::isnan(want[i]) ? std::isnan(d[i]) : d[i] == want[i]) << c.part << " len " << len;
                    }
                }
            }
        }
    }
    // Flags the caller had raised stay raised on the quiet path too.
    std::vector<Zyl32fc> z(16, Zyl32fc{3, 4});
    std::vector<float> d(16);
    // 0x11 is invalid and underflow, two flags that the function keeps to itself when its own work
    // raises them. The data, 3 and 4, gives exactly 5.
    _mm_setcsr((saved & ~0x003Fu) | 0x1F80u | 0x11u);
    ASSERT_EQ(zylsMagnitude_32fc(z.data(), d.data(), 16), StatusOk);
    const uint32_t after = _mm_getcsr();
    _mm_setcsr(saved);
    EXPECT_EQ(after & 0x11u, 0x11u);
}

// ---- 16-bit data ----------------------------------------------------------------------

TEST(Magnitude, SixteenBitToFloat)
{
    for (int len : kernelLengths<int16_t>()) {
        auto re = randomVector<int16_t>(len), im = randomVector<int16_t>(len);
        // Every fifth pair has both parts at -32768, where the sum of squares is 2^31 and
        // overflows a signed 32-bit integer.
        for (int i = 0; i < len; i += 5)
            re[i] = im[i] = -32768;
        Guarded<float> d(len, 4), e(len, 12);
        std::vector<Zyl16sc> c(len);
        for (int i = 0; i < len; ++i)
            c[i] = Zyl16sc{re[i], im[i]};
        ASSERT_EQ(zylsMagnitude_16s32f(re.data(), im.data(), d.p, len), StatusOk);
        ASSERT_EQ(zylsMagnitude_16sc32f(c.data(), e.p, len), StatusOk);
        for (int i = 0; i < len; ++i) {
            // The exact power rounded once to float, then the exact root.
            const float want = std::sqrt(float(int64_t(re[i]) * re[i] + int64_t(im[i]) * im[i]));
            ASSERT_EQ(d.p[i], want) << re[i] << " " << im[i];
            ASSERT_EQ(e.p[i], want) << re[i] << " " << im[i];
        }
        ASSERT_TRUE(d.guardsIntact() && e.guardsIntact());
    }
    int16_t m = -32768;
    float r = 0;
    ASSERT_EQ(zylsMagnitude_16s32f(&m, &m, &r, 1), StatusOk);
    // The root of 2^31, the largest magnitude that 16-bit parts can have.
    EXPECT_EQ(r, 46340.95f);
}

// Compares both layouts with refMagnitude, which uses integers for its decisions, so equality is
// required and no tolerance is needed.
TEST(Magnitude, SixteenBitScaledIsExact)
{
    // Every real part against a grid of imaginary parts (and the reverse),
    // at every scale factor that is not a plain band, against exact integer
    // square roots.
    const std::vector<int> grid = gridValues();
    std::vector<int16_t> re, im;
    for (int g : grid)
        for (int v = -32768; v < 32768; ++v) {
            re.push_back(int16_t(v));
            im.push_back(int16_t(g));
        }
    const int n = int(re.size());
    std::vector<Zyl16sc> c(n);
    // The parts are swapped on purpose: the interleaved call sees the reverse pairing, and since
    // the modulus is symmetric one expected value serves both calls.
    for (int i = 0; i < n; ++i)
        c[i] = Zyl16sc{im[i], re[i]};
    std::vector<int16_t> d(n), e(n);
    // Reaches past both ends of the useful range: at -15 and below any nonzero pair saturates, at
    // 16 the largest root still rounds to 1, and from 17 on everything is 0.
    for (int sf : {-16, -15, -14, -13, -9, -2, -1, 0, 1, 2, 3, 6, 11, 14, 15, 16, 17, 18}) {
        ASSERT_EQ(zylsMagnitude_16s_Sfs(re.data(), im.data(), d.data(), n, sf), StatusOk);
        ASSERT_EQ(zylsMagnitude_16sc_Sfs(c.data(), e.data(), n, sf), StatusOk);
        for (int i = 0; i < n; ++i) {
            const int16_t want = refMagnitude(re[i], im[i], sf);
            ASSERT_EQ(d[i], want) << "sf " << sf << " (" << re[i] << ", " << im[i] << ")";
            ASSERT_EQ(e[i], want) << "sf " << sf << " (" << im[i] << ", " << re[i] << ")";
        }
    }
    // Ties: sqrt(s) * 2^-sf exactly k + 1/2, and one below or above it.
    for (int sf = 1; sf <= 15; ++sf) {
        for (int k = 0; k < 2000; k += 7) {
            // With sf 1 and k 2 this is 5, and 5 / 2 = 2.5 rounds to the even 2. Its neighbours 4
            // and 6 give 2 and 3.
            const int64_t h = (2 * k + 1) * (int64_t(1) << (sf - 1)); // the root at the tie
            // The tie value is used as a real part, so it has to fit 16 bits; it grows with k,
            // which makes stopping here enough.
            if (h > 32767)
                break;
            for (int dv : {-1, 0, 1}) {
                const int16_t x = int16_t(h + dv), y = 0;
                int16_t r = 0;
                ASSERT_EQ(zylsMagnitude_16s_Sfs(&x, &y, &r, 1, sf), StatusOk);
                ASSERT_EQ(r, refMagnitude(x, y, sf)) << "sf " << sf << " x " << x;
            }
        }
    }
    // Values the family gives.
    struct Case {
        int re, im, sf, want;
    };
    // (-32768, 1) at sf 16 lies just above one half and gives 1, while (-32768, 0) is exactly one
    // half and goes to the even 0. The rows with INT32_MIN and INT32_MAX show that an extreme
    // scale saturates or vanishes, and that zero stays zero.
    const Case cases[] = {{3, 4, 0, 5},       {-32768, -32768, 0, 32767}, {1, 1, 0, 1},       {3, 4, 1, 2},
                          {4, 4, 1, 3},       {-32768, 1, 16, 1},         {-32768, 0, 16, 0}, {0, 1, -15, 32767},
                          {-32768, -32768, 1, 23170}, {-32768, -32768, 15, 1}, {-32768, -32768, 16, 1},
                          {-32768, -32768, 17, 0}, {3, 0, 1, 2},         {5, 0, 1, 2},       {1, 0, 16, 0},
                          {0, 0, -20, 0},     {0, 1, -20, 32767},         {0, 0, INT32_MIN, 0}, {7, 7, INT32_MAX, 0},
                          {1, 0, INT32_MIN, 32767}};
    for (const auto& k : cases) {
        const int16_t x = int16_t(k.re), y = int16_t(k.im);
        const Zyl16sc z{x, y};
        // -1 is never a magnitude, so an element left unwritten would be noticed.
        int16_t r = -1, s = -1;
        ASSERT_EQ(zylsMagnitude_16s_Sfs(&x, &y, &r, 1, k.sf), StatusOk);
        ASSERT_EQ(zylsMagnitude_16sc_Sfs(&z, &s, 1, k.sf), StatusOk);
        EXPECT_EQ(r, k.want) << k.re << " " << k.im << " sf " << k.sf;
        EXPECT_EQ(s, k.want) << k.re << " " << k.im << " sf " << k.sf;
    }
}

// Covers all pairs up to the sign of the imaginary part, about 8.6 billion comparisons over the
// four scales, which is why it runs only on request.
TEST(Magnitude, SixteenBitScaledEveryPair)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1 (every pair at several scale factors)";
    std::vector<int16_t> re(65536), im(65536), d(65536);
    for (int v = 0; v < 65536; ++v)
        re[v] = int16_t(v - 32768);
    for (int sf : {0, 1, 9, -14}) {
        // The sign of y disappears in the square, so non-negative values suffice. 32768 stands for
        // -32768, the one value without a positive counterpart.
        for (int y = 0; y <= 32768; ++y) {
            std::fill(im.begin(), im.end(), int16_t(y == 32768 ? -32768 : y));
            zylsMagnitude_16s_Sfs(re.data(), im.data(), d.data(), 65536, sf);
            for (int v = 0; v < 65536; ++v)
                ASSERT_EQ(d[v], refMagnitude(re[v], im[v], sf)) << "sf " << sf << " (" << re[v] << ", " << im[v] << ")";
        }
    }
}

TEST(Magnitude, ThirtyTwoBitScaled)
{
    // The double power (each square and the sum rounded), its correctly
    // rounded root, times 2^-sf, rounded to nearest even and saturated.
    auto re = randomVector<int32_t>(300), im = randomVector<int32_t>(300);
    // Shifts every third pair by differing amounts so that small and very unequal parts occur as
    // well. The fixed values below come afterwards, because index 6 is also one of the shifted
    // ones.
    for (int i = 0; i < 300; i += 3) {
        re[i] >>= i % 31;
        im[i] >>= (i + 7) % 31;
    }
    re[5] = im[5] = INT32_MIN;
    re[6] = 3;
    im[6] = 4;
    std::vector<Zyl32sc> c(300);
    for (int i = 0; i < 300; ++i)
        c[i] = Zyl32sc{re[i], im[i]};
    for (int sf : {INT32_MIN, -2000, -40, -31, -30, -5, -1, 0, 1, 2, 16, 31, 32, 33, 1100, INT32_MAX}) {
        std::vector<int32_t> d(300);
        ASSERT_EQ(zylsMagnitude_32sc_Sfs(c.data(), d.data(), 300, sf), StatusOk);
        for (int i = 0; i < 300; ++i) {
            // The squares are deliberately taken in double, since the rounding of the power
            // belongs to the expected result.
            const double x = re[i], y = im[i];
            // Clamping avoids negating INT32_MIN. A shift of 3000 either way already decides the
            // outcome: any nonzero root, being at least 1, saturates or rounds to 0. Extended
            // precision can hold the large product.
            const long double v = std::ldexp((long double)std::sqrt(x * x + y * y), sf < -3000 ? 3000 : (sf > 3000 ? -3000 : -sf));
            const long double r = std::nearbyint(v); // the tests run to nearest even
            // The limit is tested before the conversion, because converting an out-of-range value
            // to an integer is undefined.
            const int64_t want = r > 2147483647.0L ? 2147483647 : int64_t(r);
            ASSERT_EQ(d[i], want) << "sf " << sf << " (" << re[i] << ", " << im[i] << ")";
        }
    }
    const Zyl32sc z[] = {{3, 4}, {INT32_MIN, INT32_MIN}, {0, 0}};
    int32_t d[3];
    ASSERT_EQ(zylsMagnitude_32sc_Sfs(z, d, 3, 1), StatusOk);
    EXPECT_EQ(d[0], 2); // 2.5 to even
    // The root of 2^63 is about 3037000499.98, and half of it rounds to this. Unscaled it exceeds
    // the 32-bit range, so the next call saturates.
    EXPECT_EQ(d[1], 1518500250);
    EXPECT_EQ(d[2], 0);
    ASSERT_EQ(zylsMagnitude_32sc_Sfs(z, d, 3, 0), StatusOk);
    EXPECT_EQ(d[1], INT32_MAX);
}

// The _L forms must give the same values as the plain ones; e keeps the plain result while d is
// written twice, once for each layout.
TEST(Magnitude, LongForms)
{
    const auto re = randomVector<float>(100), im = randomVector<float>(100);
    std::vector<float> d(100), e(100);
    ASSERT_EQ(zylsMagnitude_32f_L(re.data(), im.data(), d.data(), 100), StatusOk);
    ASSERT_EQ(zylsMagnitude_32f(re.data(), im.data(), e.data(), 100), StatusOk);
    EXPECT_EQ(d, e);
    std::vector<Zyl32fc> c(100);
    for (int i = 0; i < 100; ++i)
        c[i] = Zyl32fc{re[i], im[i]};
    ASSERT_EQ(zylsMagnitude_32fc_L(c.data(), d.data(), 100), StatusOk);
    EXPECT_EQ(d, e);
    std::vector<double> x(3, 3.0), y(3, 4.0), z(3);
    ASSERT_EQ(zylsMagnitude_64f_L(x.data(), y.data(), z.data(), 3), StatusOk);
    EXPECT_EQ(z[2], 5.0);
}

// ---- phase ---------------------------------------------------------------------------------

namespace {

// Pairs for the phase: a row of every real part and a column of every
// imaginary part against a few values, the axes and diagonals, and random
// points.
void phasePoints(std::vector<int16_t>& re, std::vector<int16_t>& im)
{
    // Each step adds the pair in both orders, which gives a row and a column and keeps the two
    // lists equally long. The value 0 supplies both axes.
    for (int g : {0, 1, -1, 2, -7, 1000, -32768, 32767}) {
        for (int v = -32768; v < 32768; v += 7) {
            re.push_back(int16_t(v));
            im.push_back(int16_t(g));
            re.push_back(int16_t(g));
            im.push_back(int16_t(v));
        }
    }
    // Adds the two diagonals, where the angle is an odd multiple of pi/4. Negating -32768 wraps
    // back to -32768 in 16 bits, so that step adds the same point twice.
    for (int v = -32768; v < 32768; v += 5) {
        re.push_back(int16_t(v));
        im.push_back(int16_t(v));
        re.push_back(int16_t(v));
        im.push_back(int16_t(-v));
    }
    const auto a = randomVector<int16_t>(50000), b = randomVector<int16_t>(50000);
    for (int i = 0; i < 50000; ++i) {
        re.push_back(a[i]);
        // Every fourth imaginary part is shifted right by up to 14 bits, which gives more angles
        // close to 0 and pi than uniform data would.
        im.push_back(int16_t(i % 4 == 0 ? b[i] >> (i % 15) : b[i]));
    }
}

} // namespace

// Accuracy is judged in two steps: no result may be more than one step off, and only a handful may
// be off at all.
TEST(Phase, SixteenBitToFloat)
{
    std::vector<int16_t> re, im;
    phasePoints(re, im);
    const int n = int(re.size());
    std::vector<Zyl16sc> c(n);
    for (int i = 0; i < n; ++i)
        c[i] = Zyl16sc{re[i], im[i]};
    std::vector<float> d(n), e(n);
    ASSERT_EQ(zylsPhase_16s32f(re.data(), im.data(), d.data(), n), StatusOk);
    ASSERT_EQ(zylsPhase_16sc32f(c.data(), e.data(), n), StatusOk);
    int inexact = 0;
    for (int i = 0; i < n; ++i) {
        const float want = float(std::atan2((long double)im[i], (long double)re[i]));
        ASSERT_TRUE(withinUlps(d[i], want, 1)) << "(" << re[i] << ", " << im[i] << "): " << d[i] << " want " << want;
        // Compares bits instead of values, so a zero with the wrong sign counts as a difference
        // between the layouts.
        ASSERT_EQ(std::bit_cast<uint32_t>(e[i]), std::bit_cast<uint32_t>(d[i]));
        inexact += d[i] != want;
    }
    // phasePoints gives 226024 pairs, so the limit is 22 + 5 = 27 and at most 26 results may miss
    // the correctly rounded value.
    EXPECT_LT(inexact, n / 10000 + 5) << "nearly every phase is the correctly rounded one";
    // Each element alone gives the bits it gets inside a long vector.
    for (int i = 0; i < n; i += 37) {
        float one = 0;
        ASSERT_EQ(zylsPhase_16s32f(&re[i], &im[i], &one, 1), StatusOk);
        ASSERT_EQ(std::bit_cast<uint32_t>(one), std::bit_cast<uint32_t>(d[i])) << "(" << re[i] << ", " << im[i] << ")";
    }
    // The axes, one diagonal and the origin, whose phase must be +0. The comparison is by bits, so
    // -0 would fail.
    const int16_t x[] = {0, -32768, 0, -1, 1, 0, 5};
    const int16_t y[] = {0, 0, 1, 0, 0, -5, 5};
    const float want[] = {0.0f, 3.14159274f, 1.5707964f, 3.14159274f, 0.0f, -1.5707964f, 0.78539819f};
    float r[7];
    ASSERT_EQ(zylsPhase_16s32f(x, y, r, 7), StatusOk);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(r[i]), std::bit_cast<uint32_t>(want[i])) << i;
}

TEST(Phase, SixteenBitScaled)
{
    std::vector<int16_t> re, im;
    phasePoints(re, im);
    const int n = int(re.size());
    std::vector<Zyl16sc> c(n);
    for (int i = 0; i < n; ++i)
        c[i] = Zyl16sc{re[i], im[i]};
    // The angles don't depend on the scale, so they are computed once and only rescaled in the
    // loop.
    std::vector<long double> theta(n);
    for (int i = 0; i < n; ++i)
        theta[i] = std::atan2((long double)im[i], (long double)re[i]);
    std::vector<int16_t> d(n), e(n);
    for (int sf : {INT32_MIN, -200, -40, -30, -29, -28, -20, -14, -13, -5, -1, 0, 1, 2, 3, 4, 100, INT32_MAX}) {
        ASSERT_EQ(zylsPhase_16s_Sfs(re.data(), im.data(), d.data(), n, sf), StatusOk);
        ASSERT_EQ(zylsPhase_16sc_Sfs(c.data(), e.data(), n, sf), StatusOk);
        // Capping at 100 avoids negating INT32_MIN and changes no result: the smallest nonzero
        // angle is about 2^-15, which 2^100 pushes far beyond saturation.
        const int k = sf < -100 ? 100 : -sf;
        for (int i = 0; i < n; ++i) {
            const long double v = std::ldexp(theta[i], k);
            // The distance from a half decides whether the long double reference can be relied on;
            // a tiny error in theta could tip such a value either way.
            const long double f = std::fabs(v - std::trunc(v));
            if (std::fabs(f - 0.5L) < 1e-9L)
                continue; // too close to a half to decide with this reference
            // std::round takes halves away from zero, but halves were skipped above, so its tie
            // rule never affects the expected value.
            const long double r = std::round(v);
            // Clamped before the conversion, as the scaled angle can be far outside the range of
            // int.
            const int want = r > 32767 ? 32767 : (r < -32768 ? -32768 : int(r));
            ASSERT_EQ(d[i], want) << "sf " << sf << " (" << re[i] << ", " << im[i] << ")";
            ASSERT_EQ(e[i], want) << "sf " << sf;
        }
    }
    struct Case {
        int re, im, sf, want;
    };
    // pi * 2^13 is 25735.9 and gives 25736, while pi * 2^14 is over 32767 and saturates. (32767,
    // 1) at sf -29 comes to about 16384.50001, barely above the half, so it must go up to 16385.
    const Case cases[] = {{1, 0, 0, 0},        {-1, 0, 0, 3},     {0, 5, 0, 2},       {0, -5, 0, -2},
                          {0, 0, 0, 0},        {2, 1, 0, 0},      {-1, 0, -13, 25736}, {-1, 0, -14, 32767},
                          {-1, 0, 1, 2},       {-1, 1, 2, 1},     {-1, -1, 2, -1},     {1, 1, 2, 0},
                          {-32768, 0, 2, 1},   {-32768, 0, 3, 0}, {32767, 1, -29, 16385}, {0, 0, -200, 0},
                          {1, 1, INT32_MIN, 32767}, {1, -1, INT32_MIN, -32768}};
    for (const auto& k : cases) {
        const int16_t x = int16_t(k.re), y = int16_t(k.im);
        const Zyl16sc z{x, y};
        // No row expects -9, so a result that was never written fails.
        int16_t r = -9, s = -9;
        ASSERT_EQ(zylsPhase_16s_Sfs(&x, &y, &r, 1, k.sf), StatusOk);
        ASSERT_EQ(zylsPhase_16sc_Sfs(&z, &s, 1, k.sf), StatusOk);
        EXPECT_EQ(r, k.want) << "(" << k.re << ", " << k.im << ") sf " << k.sf;
        EXPECT_EQ(s, k.want) << "(" << k.re << ", " << k.im << ") sf " << k.sf;
    }
}

// The rounding mode belongs to the thread, so the old one is restored before the checks and before
// the second call, which shows that the direction is taken from the moment of the call.
TEST(Phase, ScaledFollowsTheCallersRoundingDirection)
{
    // pi/4 * 2^2 = 3.14: 3 to nearest and toward zero, 4 upward.
    const int16_t x = 1, y = 1;
    int16_t r = 0;
    const int old = std::fegetround();
    std::fesetround(FE_UPWARD);
    zylsPhase_16s_Sfs(&x, &y, &r, 1, -2);
    std::fesetround(old);
    EXPECT_EQ(r, 4);
    zylsPhase_16s_Sfs(&x, &y, &r, 1, -2);
    EXPECT_EQ(r, 3);
}

TEST(CartToPolar, MagnitudeAndPhaseOfTheSameData)
{
    const auto v = randomVector<int16_t>(2 * 333);
    // Views 666 values as 333 complex numbers, which relies on Zyl16sc being two adjacent 16-bit
    // parts.
    const auto* z = reinterpret_cast<const Zyl16sc*>(v.data());
    // The two scale factors vary independently over 20 combinations, so swapping or sharing them
    // inside the combined function would show up against the separate calls.
    for (int msf : {-3, 0, 5, 16, 20}) {
        for (int psf : {-12, 0, 2, 5}) {
            std::vector<int16_t> m(333), p(333), wm(333), wp(333);
            ASSERT_EQ(zylsCartToPolar_16sc_Sfs(z, m.data(), p.data(), 333, msf, psf), StatusOk);
            ASSERT_EQ(zylsMagnitude_16sc_Sfs(z, wm.data(), 333, msf), StatusOk);
            ASSERT_EQ(zylsPhase_16sc_Sfs(z, wp.data(), 333, psf), StatusOk);
            EXPECT_EQ(m, wm);
            EXPECT_EQ(p, wp);
        }
    }
}

// Records which error wins when several arguments are bad, and that a failing call leaves its
// buffers alone.
TEST(MagnitudePhase, ArgumentChecks)
{
    // The arrays serve as sources and destinations alike, all filled with 7 so that the final
    // check can spot a write.
    float f[2] = {7, 7};
    double g[2] = {7, 7};
    int16_t s[2] = {7, 7};
    int32_t w[2] = {7, 7};
    Zyl32fc c[2] = {{7, 7}, {7, 7}};
    Zyl16sc h[2] = {{7, 7}, {7, 7}};
    Zyl32sc q[2] = {{7, 7}, {7, 7}};
    struct Case {
        const char* what;
        StatusCode got, want;
    };
    // The calls run while this array is being initialised. The order differs by family: the plain
    // forms report a null pointer before a bad length, the _L forms check the length first, and
    // CartToPolar looks at the source and magnitude pointers, then the length, then the phase
    // pointer.
    const Case cases[] = {
        {"Magnitude_32f null re", zylsMagnitude_32f(nullptr, f, f, 1), StatusNullPointer},
        {"Magnitude_32f null im", zylsMagnitude_32f(f, nullptr, f, 1), StatusNullPointer},
        {"Magnitude_32f null dst, len 0", zylsMagnitude_32f(f, f, nullptr, 0), StatusNullPointer},
        {"Magnitude_32f len 0", zylsMagnitude_32f(f, f, f, 0), StatusBadSize},
        {"Magnitude_64f null", zylsMagnitude_64f(g, nullptr, g, 1), StatusNullPointer},
        {"Magnitude_64f len -1", zylsMagnitude_64f(g, g, g, -1), StatusBadSize},
        {"Magnitude_16s32f null", zylsMagnitude_16s32f(s, s, nullptr, 1), StatusNullPointer},
        {"Magnitude_16s32f len 0", zylsMagnitude_16s32f(s, s, f, 0), StatusBadSize},
        {"Magnitude_16s_Sfs null", zylsMagnitude_16s_Sfs(nullptr, s, s, 1, 0), StatusNullPointer},
        {"Magnitude_16s_Sfs len 0", zylsMagnitude_16s_Sfs(s, s, s, 0, 30), StatusBadSize},
        {"Magnitude_32fc null", zylsMagnitude_32fc(nullptr, f, 1), StatusNullPointer},
        {"Magnitude_32fc len 0", zylsMagnitude_32fc(c, f, 0), StatusBadSize},
        {"Magnitude_16sc32f null", zylsMagnitude_16sc32f(h, nullptr, 1), StatusNullPointer},
        {"Magnitude_16sc32f len 0", zylsMagnitude_16sc32f(h, f, 0), StatusBadSize},
        {"Magnitude_16sc_Sfs null", zylsMagnitude_16sc_Sfs(nullptr, s, 1, 0), StatusNullPointer},
        {"Magnitude_16sc_Sfs len 0", zylsMagnitude_16sc_Sfs(h, s, 0, 0), StatusBadSize},
        {"Magnitude_32sc_Sfs null", zylsMagnitude_32sc_Sfs(q, nullptr, 1, 0), StatusNullPointer},
        {"Magnitude_32sc_Sfs len 0", zylsMagnitude_32sc_Sfs(q, w, 0, 0), StatusBadSize},
        {"Magnitude_32f_L len 0, null", zylsMagnitude_32f_L(nullptr, nullptr, nullptr, 0), StatusBadSize},
        {"Magnitude_32f_L null", zylsMagnitude_32f_L(f, nullptr, f, 1), StatusNullPointer},
        {"Magnitude_32fc_L len 0", zylsMagnitude_32fc_L(nullptr, nullptr, 0), StatusBadSize},
        {"Magnitude_64f_L len -1", zylsMagnitude_64f_L(nullptr, nullptr, nullptr, -1), StatusBadSize},
        {"Phase_16s32f null", zylsPhase_16s32f(s, nullptr, f, 1), StatusNullPointer},
        {"Phase_16s32f len 0", zylsPhase_16s32f(s, s, f, 0), StatusBadSize},
        {"Phase_16s_Sfs null", zylsPhase_16s_Sfs(s, s, nullptr, 0, 9), StatusNullPointer},
        {"Phase_16s_Sfs len 0", zylsPhase_16s_Sfs(s, s, s, 0, 9), StatusBadSize},
        {"Phase_16sc32f null", zylsPhase_16sc32f(nullptr, nullptr, 0), StatusNullPointer},
        {"Phase_16sc32f len 0", zylsPhase_16sc32f(h, f, 0), StatusBadSize},
        {"Phase_16sc_Sfs null", zylsPhase_16sc_Sfs(h, nullptr, 1, 0), StatusNullPointer},
        {"Phase_16sc_Sfs len -4", zylsPhase_16sc_Sfs(h, s, -4, 0), StatusBadSize},
        {"CartToPolar null source", zylsCartToPolar_16sc_Sfs(nullptr, s, s, 1, 0, 0), StatusNullPointer},
        {"CartToPolar null magnitude", zylsCartToPolar_16sc_Sfs(h, nullptr, s, 1, 0, 0), StatusNullPointer},
        {"CartToPolar null phase", zylsCartToPolar_16sc_Sfs(h, s, nullptr, 1, 0, 0), StatusNullPointer},
        {"CartToPolar len 0", zylsCartToPolar_16sc_Sfs(h, s, s, 0, 0, 0), StatusBadSize},
        {"CartToPolar len 0 before a null phase", zylsCartToPolar_16sc_Sfs(h, s, nullptr, 0, 0, 0), StatusBadSize},
        {"CartToPolar null magnitude before len 0", zylsCartToPolar_16sc_Sfs(h, nullptr, s, 0, 0, 0), StatusNullPointer},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.got, k.want) << k.what;
    // Nothing written by a failing call; in particular the magnitude stays
    // unwritten when only the phase destination is missing.
    EXPECT_TRUE(f[0] == 7 && g[0] == 7 && s[0] == 7 && w[0] == 7 && c[0].re == 7 && h[0].re == 7 && q[0].re == 7);
}

// The double-precision complex magnitude is the vector-math library's
// middle-accuracy modulus: within its bound of the exact hypotenuse, exact
// where that is representable, infinite where a part is, and checked length
// first.
TEST(Magnitude64fc, VectorMathModulus)
{
    // Counts representable steps like withinUlps, but without a sign check; that suits magnitudes,
    // which are not negative.
    auto ulpDistance = [](double a, double b) {
        const int64_t x = std::bit_cast<int64_t>(a), y = std::bit_cast<int64_t>(b);
        return x > y ? x - y : y - x;
    };
    for (int len : kernelLengths<Zyl64fc>()) {
        // Two values per element, used as real and imaginary parts. Every third imaginary part is
        // then shrunk by 1e-200, so its square is negligible next to the real one.
        const auto parts = randomVector<double>(2 * size_t(len), 1e6);
        std::vector<Zyl64fc> src(len);
        for (int i = 0; i < len; ++i)
            src[i] = Zyl64fc{parts[2 * i], parts[2 * i + 1] * (i % 3 ? 1.0 : 1e-200)};
        Guarded<double> dst(len, 8);
        ASSERT_EQ(zylsMagnitude_64fc(src.data(), dst.p, len), StatusOk);
        for (int i = 0; i < len; ++i) {
            const long double want = std::sqrt((long double)src[i].re * src[i].re + (long double)src[i].im * src[i].im);
            ASSERT_LE(ulpDistance(dst.p[i], double(want)), 2) << "len " << len << " i " << i;
        }
        EXPECT_TRUE(dst.guardsIntact());
    }
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // An infinite part gives infinity even beside a NaN. The squares of 1e300 overflow a double
    // and those of 4e-320 underflow to zero, yet finite, accurate results are expected, so a plain
    // root of the sum of squares would fail here.
    const Zyl64fc special[] = {{3, 4}, {-5, 12}, {0, -0.0}, {inf, nan}, {nan, -inf}, {1e300, 1e300}, {4e-320, 3e-320}};
    double got[7];
    ASSERT_EQ(zylsMagnitude_64fc(special, got, 7), StatusOk);
    EXPECT_EQ(got[0], 5.0);
    EXPECT_EQ(got[1], 13.0);
    EXPECT_EQ(got[2], 0.0);
    EXPECT_EQ(got[3], inf);
    EXPECT_EQ(got[4], inf);
    // The tolerance is a relative error of about 1e-15, a few steps at this size, in place of
    // exact equality.
    EXPECT_NEAR(got[5], 1.4142135623730951e300, 1e285);
    EXPECT_EQ(got[6], 5e-320);
    std::vector<double> big(3);
    ASSERT_EQ(zylsMagnitude_64fc_L(special, big.data(), 3), StatusOk);
    EXPECT_EQ(big[1], 13.0);

    EXPECT_EQ(zylsMagnitude_64fc(nullptr, nullptr, 0), StatusBadSize) << "length before pointers";
    // With a valid length the null destination is what gets reported, even though the source
    // pointer is good.
    EXPECT_EQ(zylsMagnitude_64fc(special, nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsMagnitude_64fc_L(nullptr, nullptr, -1), StatusBadSize);
}
