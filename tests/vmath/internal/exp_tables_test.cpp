// The constant tables of the exponential and hyperbolic kernels against
// their rules, recomputed with MPFR: the powers of two and their remainders,
// the sines and cosines at fixed angles, the bits of 2/pi and 1/(2 pi), and
// the error of the fitted polynomials over their intervals.
#include "vmath/exp/exp_internal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(ZYL_HAVE_MPFR)
#include <mpfr.h>

namespace {

// Recomputes the constant tables at high precision and compares them with the stored entries. Big
// owns one MPFR number and converts to MPFR's pointer types, so it can be passed straight to the
// library; pow2 produces the exact powers, and the nearest and rest helpers round them the way the
// tables are built. Entries that follow a rounding rule must match exactly, while split sines and
// fitted polynomials are held to error bounds.
class Big {
public:
    // The number is NaN until it is first set, as MPFR initialises it.
    explicit Big(mpfr_prec_t p = 300) { mpfr_init2(v_, p); }
    ~Big() { mpfr_clear(v_); }
    // A copy would share the digits that v_ points to, and both destructors would then free them.
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
    operator mpfr_ptr() { return v_; }
    operator mpfr_srcptr() const { return v_; }

private:
    mpfr_t v_;
};

// 2^(num/den) * scale
void pow2(mpfr_ptr r, long num, long den, double scale = 1.0)
{
    // num may be negative, as the half-exponential tables need, and den must not be 0. The scale
    // is applied at full precision, so a caller rounds the finished product once.
    mpfr_set_si(r, num, MPFR_RNDN);
    mpfr_div_si(r, r, den, MPFR_RNDN);
    mpfr_exp2(r, r, MPFR_RNDN);
    mpfr_mul_d(r, r, scale, MPFR_RNDN);
}

double nearestD(mpfr_srcptr x) { return mpfr_get_d(x, MPFR_RNDN); }
// Rounds straight from the long value to single. Going through double first could round twice and
// miss the nearest float.
float nearestF(mpfr_srcptr x) { return mpfr_get_flt(x, MPFR_RNDN); }
uint64_t bitsD(double d) { return std::bit_cast<uint64_t>(d); }
uint32_t bitsF(float f) { return std::bit_cast<uint32_t>(f); }

// v - d, rounded to nearest double / single
double restD(mpfr_srcptr v, double d)
{
    // The absolute rest, so that v is about d + rest; relRest below gives the relative one, with v
    // about d (1 + rest).
    Big t;
    mpfr_sub_d(t, v, d, MPFR_RNDN);
    return nearestD(t);
}
float restF(mpfr_srcptr v, double d)
{
    Big t;
    mpfr_sub_d(t, v, d, MPFR_RNDN);
    return nearestF(t);
}
// v / d - 1, rounded to nearest double
double relRest(mpfr_srcptr v, double d)
{
    Big t;
    mpfr_div_d(t, v, d, MPFR_RNDN);
    mpfr_sub_ui(t, t, 1, MPFR_RNDN);
    return nearestD(t);
}

TEST(ExpTables, PowersOfTwo)
{
    Big v;
    for (int j = 0; j < 16; ++j) {
        pow2(v, j, 16);
        EXPECT_EQ(ownVmExpTable16_32f[j], nearestF(v)) << j;
        Big t;
        // relRest is not used here because it rounds to double; the rest of a single-precision
        // entry has to be rounded once, straight to float.
        mpfr_div_d(t, v, ownVmExpTable16_32f[j], MPFR_RNDN);
        mpfr_sub_ui(t, t, 1, MPFR_RNDN);
        EXPECT_EQ(ownVmExpTable16Lo_32f[j], nearestF(t)) << j;
    }
    for (int j = 0; j < 8; ++j) {
        pow2(v, j, 8);
        EXPECT_EQ(ownVmExpTable8_64f[j], nearestD(v)) << j;
        EXPECT_EQ(ownVmExpTable8Lo_64f[j], relRest(v, ownVmExpTable8_64f[j])) << j;
    }
    for (int j = 0; j < 64; ++j) {
        pow2(v, j, 64);
        const double hi = nearestD(v);
        // The two 64-step tables share their heads but differ in the second number: the first
        // holds the relative rest and the HiLo table the absolute one. The rows checked by their
        // bits at the end show the difference for j = 1.
        EXPECT_EQ(ownVmExpTable64_64f[2 * j], hi) << j;
        EXPECT_EQ(ownVmExpTable64_64f[2 * j + 1], relRest(v, hi)) << j;
        EXPECT_EQ(ownVmExpTable64HiLo_64f[2 * j], hi) << j;
        EXPECT_EQ(ownVmExpTable64HiLo_64f[2 * j + 1], restD(v, hi)) << j;
    }
    // A closing pair for j = 64, where the power is exactly 2 and nothing is left over.
    EXPECT_EQ(ownVmExpTable64HiLo_64f[128], 2.0);
    EXPECT_EQ(ownVmExpTable64HiLo_64f[129], 0.0);
    for (int j = 0; j < 128; ++j) {
        pow2(v, j, 128);
        const float hi = nearestF(v);
        EXPECT_EQ(ownVmExpTable128_32f[2 * j], hi) << j;
        EXPECT_EQ(ownVmExpTable128_32f[2 * j + 1], restF(v, hi)) << j;
    }
    const double K = std::bit_cast<double>(0x3FC5555556E68764ull);
    for (int j = 0; j < 1024; ++j) {
        // K is multiplied in before rounding, so an entry is the nearest double to the product and
        // not a product of two rounded numbers.
        pow2(v, j, 1024, K);
        EXPECT_EQ(ownVmExpTable1024_64f[j], nearestD(v)) << j;
    }
    // telling rows
    EXPECT_EQ(bitsD(ownVmExpTable64_64f[3]), 0xBC7160139CD8DC5Dull);
    EXPECT_EQ(bitsD(ownVmExpTable64HiLo_64f[3]), 0xBC719083535B085Dull);
    // Entry 8 of 16 and entry 4 of 8 are both the square root of 2, in single and in double.
    EXPECT_EQ(bitsF(ownVmExpTable16_32f[8]), 0x3FB504F3u);
    EXPECT_EQ(bitsD(ownVmExpTable8_64f[4]), 0x3FF6A09E667F3BCDull);
}

// Expm1: heads rounded to a multiple of 2^-11 (single) and 2^-25 (double),
// stored as fraction fields, and the rests.
TEST(ExpTables, HeadsAndRests)
{
    Big v, h;
    for (int j = 0; j < 64; ++j) {
        pow2(v, j, 64);
        // Scaling by 2^11, rounding to an integer and scaling back leaves a head with 11 fraction
        // bits, which converts to double exactly.
        mpfr_mul_2si(h, v, 11, MPFR_RNDN);
        mpfr_roundeven(h, h);
        mpfr_mul_2si(h, h, -11, MPFR_RNDN);
        const double H = nearestD(h);
        // H - 1 times 2^23 is the fraction field of H as a float. For j = 1 the power is about
        // 1.010889, times 2048 is 2070.3, so the head is 2070/2048; 22/2048 times 2^23 is 90112,
        // the 0x16000 checked below.
        EXPECT_EQ(ownVmExpm1Table64_32f[2 * j], uint32_t(std::llround((H - 1) * 8388608.0))) << j;
        EXPECT_EQ(ownVmExpm1Table64_32f[2 * j + 1], bitsF(restF(v, H))) << j;
    }
    for (int j = 0; j < 32; ++j) {
        pow2(v, j, 32);
        // The mask drops sign and exponent, which are the same for all powers in [1, 2), and keeps
        // the 23 fraction bits.
        EXPECT_EQ(ownVmExpm1Table32_32f[j], bitsF(nearestF(v)) & 0x7FFFFFu) << j;
    }
    for (int j = 0; j < 128; ++j) {
        pow2(v, j, 128);
        mpfr_mul_2si(h, v, 25, MPFR_RNDN);
        mpfr_roundeven(h, h);
        mpfr_mul_2si(h, h, -25, MPFR_RNDN);
        const double H = nearestD(h);
        // A head with 25 fraction bits leaves the low 27 of the 52 bits zero, as the value checked
        // below for j = 1 shows.
        EXPECT_EQ(ownVmExpm1Table128_64f[2 * j], bitsD(H) & 0xFFFFFFFFFFFFFull) << j;
        EXPECT_EQ(ownVmExpm1Table128_64f[2 * j + 1], bitsD(restD(v, H))) << j;
        // This table has no rests, so its fractions come from the power rounded to full double
        // precision.
        EXPECT_EQ(ownVmExpm1Table128_64f_A26[j], bitsD(nearestD(v)) & 0xFFFFFFFFFFFFFull) << j;
    }
    EXPECT_EQ(ownVmExpm1Table64_32f[2], 0x00016000u);
    EXPECT_EQ(ownVmExpm1Table64_32f[3], 0x391A3E78u);
    EXPECT_EQ(ownVmExpm1Table128_64f[2], 0x0000163DA8000000ull);
    EXPECT_EQ(ownVmExpm1Table128_64f[3], 0x3E3FB33356D84A67ull);
}

TEST(ExpTables, HalfExponentials)
{
    Big p, n, s;
    // The end is included: entry 256 is half of 2, that is 1.
    for (int i = 0; i <= 256; ++i) {
        pow2(p, i, 256, 0.5);
        EXPECT_EQ(ownVmCoshTable_64f_A50[i], nearestD(p)) << i;
    }
    for (int j = 0; j < 128; ++j) {
        pow2(p, j, 128, 0.5);
        pow2(n, -j, 128, 0.5);
        const double x0 = nearestD(p);
        EXPECT_EQ(ownVmCoshTable_64f_A53[3 * j], x0) << j;
        EXPECT_EQ(ownVmCoshTable_64f_A53[3 * j + 1], restD(p, x0)) << j;
        EXPECT_EQ(ownVmCoshTable_64f_A53[3 * j + 2], nearestD(n)) << j;
        // The difference is taken at full precision and rounded once. Subtracting two rounded
        // halves would lose bits for small j, where they nearly cancel.
        mpfr_sub(s, p, n, MPFR_RNDN);
        EXPECT_EQ(ownVmSinhTable_64f_A50[2 * j], nearestD(s)) << j;
        EXPECT_EQ(ownVmSinhTable_64f_A50[2 * j + 1], nearestD(n)) << j;
    }
    for (int j = 0; j < 16; ++j) {
        pow2(p, j, 16, 0.5);
        pow2(n, -j, 16, 0.5);
        const double t0 = nearestD(p), t2 = nearestD(n);
        // Four runs of 16 and not interleaved rows: the halves of the positive powers, their
        // rests, the halves of the negative powers, their rests.
        EXPECT_EQ(ownVmSinhTable_64f_A53[j], t0) << j;
        EXPECT_EQ(ownVmSinhTable_64f_A53[16 + j], restD(p, t0)) << j;
        EXPECT_EQ(ownVmSinhTable_64f_A53[32 + j], t2) << j;
        EXPECT_EQ(ownVmSinhTable_64f_A53[48 + j], restD(n, t2)) << j;
    }
}

// The sine and cosine tables: C_hi a signed power of two within a factor 1.5
// of the cosine (0 where it is 0), C_rest and S_hi the nearest doubles,
// S_lo the rest of the sine held to 24 significant bits.
TEST(ExpTables, SinesAndCosines)
{
    // One check for two layouts. With cHiSecond a row is C_rest, C_hi, S_hi, S_lo; without it,
    // C_rest, S_hi, S_lo, C_hi. minusZeros tells which sign the zeros among C_hi, S_hi and S_lo
    // carry.
    auto check = [](const double* t, int steps, bool cHiSecond, bool minusZeros) {
        Big th, s, c, d;
        for (int j = 0; j < steps; ++j) {
            SCOPED_TRACE(testing::Message() << steps << " entry " << j);
            const double* e = t + 4 * j;
            const double Cr = e[0], Ch = cHiSecond ? e[1] : e[3], Sh = cHiSecond ? e[2] : e[1],
                         Sl = cHiSecond ? e[3] : e[2];
            mpfr_const_pi(th, MPFR_RNDN);
            mpfr_mul_si(th, th, j, MPFR_RNDN);
            // The angle is j pi / (steps / 2), one full turn over the table: with 512 steps, j =
            // 64 is pi/4.
            mpfr_div_si(th, th, steps / 2, MPFR_RNDN);
            mpfr_sin(s, th, MPFR_RNDN);
            mpfr_cos(c, th, MPFR_RNDN);
            // Decided by index, because the cosine computed from a rounded pi is tiny there but
            // not zero.
            const bool cosZero = 4 * j == steps || 4 * j == 3 * steps;
            if (cosZero) {
                EXPECT_EQ(Ch, 0.0);
            } else {
                const double r = std::fabs(mpfr_get_d(c, MPFR_RNDN) / Ch);
                // At pi/4 the cosine is about 0.707: a C_hi of 0.5 gives the ratio 1.414 and
                // passes, while 1 would give 0.707 and fail.
                EXPECT_TRUE(r >= 0.75 && r < 1.5) << Ch;
                EXPECT_EQ(Cr, restD(c, Ch));
            }
            if (j == 0 || 2 * j == steps) { // sin is exactly 0 there
                EXPECT_EQ(Sh, 0.0);
                EXPECT_EQ(Sl, 0.0);
            } else {
                EXPECT_EQ(Sh, nearestD(s));
                mpfr_sub_d(d, s, Sh, MPFR_RNDN);
                mpfr_sub_d(d, d, Sl, MPFR_RNDN);
                // What S_hi and S_lo leave of the sine must be within 2^-24 of S_lo; the 1e-300
                // keeps the bound from being exactly zero.
                EXPECT_LE(std::fabs(mpfr_get_d(d, MPFR_RNDN)), std::ldexp(std::fabs(Sl), -24) + 1e-300);
            }
            // With the low 29 of the 52 fraction bits zero, 23 remain, and the implicit leading
            // bit makes 24.
            EXPECT_EQ(bitsD(Sl) & 0x1FFFFFFFull, 0u);
            for (double z : {Ch, Sh, Sl}) {
                if (z == 0) {
                    // The equality checks above accept either zero, so the sign needs its own
                    // test. A zero C_rest must be positive in both tables.
                    EXPECT_EQ(std::signbit(z), minusZeros);
                }
            }
            if (Cr == 0) {
                EXPECT_FALSE(std::signbit(Cr));
            }
        }
    };
    check(ownVmSinCosTable512_64fc, 512, true, false);
    check(ownVmSinCosTable64_64fc, 64, false, true);
    Big th, s, c;
    for (int i = 0; i < 64; ++i) {
        SCOPED_TRACE(i);
        const double* e = ownVmExpSinCosTable_64f + 4 * i;
        mpfr_const_pi(th, MPFR_RNDN);
        mpfr_mul_si(th, th, i, MPFR_RNDN);
        mpfr_div_si(th, th, 32, MPFR_RNDN);
        mpfr_sin(s, th, MPFR_RNDN);
        mpfr_cos(c, th, MPFR_RNDN);
        // The row order here is cosine rest, sine head, sine rest and the leading part of the
        // cosine, at steps of pi/32.
        const double A = e[3];
        if (i == 16 || i == 48) {
            EXPECT_EQ(A, 0.0);
        } else {
            const double cd = std::fabs(mpfr_get_d(c, MPFR_RNDN));
            const double l = std::log2(cd);
            // A must be within a factor of the square root of 2 of the cosine, a different rule
            // from the tables above. At pi/4 both 0.5 and 1 lie exactly on that limit, hence the
            // small slack.
            EXPECT_LE(std::fabs(std::log2(std::fabs(A)) - l), 0.5 + 1e-12) << A;
            EXPECT_EQ(e[0], restD(c, A));
        }
        if (i % 32 == 0) {
            EXPECT_EQ(e[1], 0.0);
            EXPECT_EQ(e[2], 0.0);
        } else {
            EXPECT_EQ(e[1], nearestD(s));
            Big d;
            mpfr_sub_d(d, s, e[1], MPFR_RNDN);
            mpfr_sub_d(d, d, e[2], MPFR_RNDN);
            EXPECT_LE(std::fabs(mpfr_get_d(d, MPFR_RNDN)), std::ldexp(std::fabs(e[2]), -25) + 1e-300);
        }
    }
    // The cosine rest of entry 1, cos(pi/32) - 1.
    EXPECT_EQ(ownVmExpSinCosTable_64f[4], -0.004815273327803114);
}

// 25-bit chunks of 2/pi, and the bits of 1/(2 pi).
TEST(ExpTables, BitsOfPi)
{
    // 3000 bits cover both tables with room to spare: 47 chunks of 25 bits are 1175, and 20 words
    // of 64 are 1280.
    Big pi(3000), t(3000), u(3000);
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_ui_div(t, 2, pi, MPFR_RNDN);
    mpfr_mul_2si(t, t, 201, MPFR_RNDN);
    Big sum(3000);
    mpfr_set_zero(sum, 1);
    EXPECT_EQ(ownVmTwoOverPiTable_64f[0], 0.0);
    for (int i = 1; i < 48; ++i) {
        // The chunks do not overlap and the sum is exact at this precision, so comparing after
        // each addition checks each chunk by itself.
        mpfr_add_d(sum, sum, ownVmTwoOverPiTable_64f[i], MPFR_RNDN);
        // the sum is (2/pi) 2^201 truncated after bit 25 i
        mpfr_mul_2si(u, t, 25 * i - 201, MPFR_RNDN);
        // For i = 1, 2/pi times 2^25 floors to 0x145F306. Scaled back by 2^176 this is the entry
        // whose bits are checked after the loop.
        mpfr_floor(u, u);
        mpfr_mul_2si(u, u, 201 - 25 * i, MPFR_RNDN);
        EXPECT_EQ(mpfr_cmp(sum, u), 0) << i;
    }
    EXPECT_EQ(bitsD(ownVmTwoOverPiTable_64f[1]), 0x4C745F3060000000ull);
    mpfr_ui_div(t, 1, pi, MPFR_RNDN);
    mpfr_div_2ui(t, t, 1, MPFR_RNDN);
    Big high(3000);
    for (int w = 0; w < 20; ++w) {
        // bits 64 w + 1 .. 64 w + 64 of the fraction
        mpfr_mul_2si(u, t, 64 * (w + 1), MPFR_RNDN);
        mpfr_floor(u, u);
        // Dividing by 2^64, flooring and multiplying back isolates the words already checked.
        // Subtracting them leaves the current 64 bits as an integer that fits mpfr_get_uj.
        mpfr_div_2si(high, u, 64, MPFR_RNDN);
        mpfr_floor(high, high);
        mpfr_mul_2si(high, high, 64, MPFR_RNDN);
        mpfr_sub(u, u, high, MPFR_RNDN);
        EXPECT_EQ(mpfr_get_uj(u, MPFR_RNDN), ownVmInv2PiWords_64f[w]) << w;
    }
}

// Fitted polynomials: the largest relative error of each table over its
// intervals, in exact arithmetic.
double cubicError(const float* e, double centre, double lo, double hi, bool doubled, bool minusArg, bool sinhFn)
{
    // Samples 401 points of the offset r from a centre given in units of ln 2. The flags say how
    // the stored cubic is completed before it is compared.
    double worst = 0;
    Big r, a, f, p, t;
    for (int i = 0; i <= 400; ++i) {
        const double rr = lo + (hi - lo) * i / 400;
        // At centre 0 this point has sinh 0 = 0, and the relative error would divide by zero.
        if (rr == 0 && minusArg)
            continue;
        mpfr_set_d(r, rr, MPFR_RNDN);
        mpfr_const_log2(a, MPFR_RNDN);
        mpfr_mul_d(a, a, centre, MPFR_RNDN);
        mpfr_add(a, a, r, MPFR_RNDN);
        if (sinhFn)
            mpfr_sinh(f, a, MPFR_RNDN);
        else
            mpfr_cosh(f, a, MPFR_RNDN);
        mpfr_set_d(p, e[3], MPFR_RNDN);
        for (int k = 2; k >= 0; --k) {
            mpfr_mul(p, p, r, MPFR_RNDN);
            mpfr_add_d(p, p, e[k], MPFR_RNDN);
        }
        // The kernel's form adds 2 e2 to the constant, so the value is e0 + e1 r + e2 (r^2 + 2) +
        // e3 r^3 and e[0] is stored smaller by that amount.
        if (doubled)
            mpfr_add_d(p, p, 2.0 * double(e[2]), MPFR_RNDN);
        if (minusArg)
            mpfr_add(p, p, a, MPFR_RNDN); // the kernel adds |x| back
        mpfr_sub(t, p, f, MPFR_RNDN);
        mpfr_div(t, t, f, MPFR_RNDN);
        worst = std::max(worst, std::fabs(mpfr_get_d(t, MPFR_RNDN)));
    }
    return worst;
}

TEST(ExpTables, FittedCubicsOfCoshAndSinh)
{
    // Centres are ln 2 / 16 apart, so half a step is ln 2 / 32; the factor 1.001 makes
    // neighbouring intervals overlap slightly, for arguments that round to either side.
    const double h = std::log(2.0) / 32 * 1.001;
    for (int i = 0; i < 256; ++i) {
        // The first interval starts at 0, as the cubics serve |x|.
        const double lo = i == 0 ? 0 : -h;
        EXPECT_LE(cubicError(ownVmCoshTable_32f_A24 + 4 * i, i / 16.0, lo, h, true, false, false), 1.5e-9) << i;
        // The first 32 sinh rows fit sinh(a) - a and have the argument added back; the others use
        // the form with 2 e2.
        const bool small = i < 32;
        EXPECT_LE(cubicError(ownVmSinhTable_32f_A24 + 4 * i, i / 16.0, lo, h, !small, small, true), 5.6e-9) << i;
    }
    EXPECT_EQ(ownVmSinhTable_32f_A24[0], 0.0f);
    // below 1 the constant term of the first cubic rounds to 1 with 2 e2
    EXPECT_EQ(ownVmCoshTable_32f_A24[0] + (ownVmCoshTable_32f_A24[2] + ownVmCoshTable_32f_A24[2]), 1.0f);
}

TEST(ExpTables, FittedPolynomialsOfTanh)
{
    // Coefficients run from the constant upward and the polynomial is in the distance from centre.
    // lowPart is added last, as a small correction to the constant term.
    auto err = [](const double* c, int degree, double centre, double lo, double hi, double lowPart) {
        double worst = 0;
        Big x, f, p, t;
        for (int i = 0; i <= 400; ++i) {
            const double y = lo + (hi - lo) * i / 400;
            // tanh is 0 there, so a relative error does not exist.
            if (y + centre == 0)
                continue;
            mpfr_set_d(x, y, MPFR_RNDN);
            mpfr_add_d(f, x, centre, MPFR_RNDN);
            mpfr_tanh(f, f, MPFR_RNDN);
            mpfr_set_d(p, c[degree], MPFR_RNDN);
            for (int k = degree - 1; k >= 0; --k) {
                mpfr_mul(p, p, x, MPFR_RNDN);
                mpfr_add_d(p, p, c[k], MPFR_RNDN);
            }
            mpfr_add_d(p, p, lowPart, MPFR_RNDN);
            mpfr_sub(t, p, f, MPFR_RNDN);
            mpfr_div(t, t, f, MPFR_RNDN);
            worst = std::max(worst, std::fabs(mpfr_get_d(t, MPFR_RNDN)));
        }
        return worst;
    };
    // Interval ends are evenly spaced in the bits of a float, so the spacing doubles with each
    // binade. A step of 0x80000 gives 16 intervals per binade, and 0x200000 gives 4.
    auto bound32 = [](uint32_t base, uint32_t step, int i) { return double(std::bit_cast<float>(base + uint32_t(i) * step)); };
    for (int i = 0; i < 133; ++i) {
        // The first interval is widened down to 0. It ends at 0x3D000000, which is 1/32, and the
        // last one ends at 10.
        const double lo = i == 0 ? 0 : bound32(0x3CF80000u, 0x80000u, i), hi = bound32(0x3CF80000u, 0x80000u, i + 1);
        EXPECT_LE(err(ownVmTanhTable_32f_A21 + 4 * i, 3, 0, lo, hi, 0), 3.3e-8) << i; // half an ulp of the result
    }
    for (int i = 0; i < 26; ++i) {
        // Here the first interval runs from 0 to 0.125, and the last again ends at 10.
        const double lo = i == 0 ? 0 : bound32(0x3DE00000u, 0x200000u, i), hi = bound32(0x3DE00000u, 0x200000u, i + 1);
        EXPECT_LE(err(ownVmTanhTable_32f_A24 + 8 * i, 7, 0, lo, hi, 0), 1e-9) << i; // a sixtieth of an ulp
    }
    for (int j = 1; j < 59; ++j) {
        const double* e = ownVmTanhTable_64f + 13 * j;
        // The ends are built from the high word alone, 8 intervals per binade: j = 1 starts at
        // 0.125 and j = 58 ends at 20. Row 0 lies outside this loop.
        const double lo = std::bit_cast<double>(uint64_t(0x3FBE0000u + uint32_t(j) * 0x20000u) << 32);
        const double hi = std::bit_cast<double>(uint64_t(0x3FBE0000u + uint32_t(j + 1) * 0x20000u) << 32);
        // A row holds 13 doubles: the low part of the constant, 11 coefficients and the centre
        // with its sign reversed.
        const double centre = -e[12];
        EXPECT_LE(err(e + 1, 10, centre, lo - centre, hi - centre, e[0]), 0x1p-57) << j; // an eighth of an ulp
    }
    // The row after the last fitted interval has the constant term 1, the limit of tanh for large
    // arguments.
    EXPECT_EQ(ownVmTanhTable_32f_A21[4 * 133], 1.0);
    EXPECT_EQ(ownVmTanhTable_32f_A24[8 * 26], 1.0);
    EXPECT_EQ(ownVmTanhTable_64f[13 * 59 + 1], 1.0);
}

} // namespace

#endif // ZYL_HAVE_MPFR
