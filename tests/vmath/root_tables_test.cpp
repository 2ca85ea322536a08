// The constant tables of the root kernels (vmath/root/root_tables.inc, made
// by tools/tablegen/root_tables.cpp): every entry checked against its
// rule with MPFR, independently of the generator.
#include "vmath/root/root_tables.h"

#include "ulp.h"

#include <gtest/gtest.h>

#include <cmath>

#if defined(ZYL_HAVE_MPFR)

namespace {

using namespace vmtest;

// v = 2^r q / d at 400 bits (exact for the small rationals of the rules).
void rational(mpfr_ptr v, long q, long d, int r)
{
    // Only the division can round. With d = 32 or 64 all three steps are exact; with d = 65 one
    // rounding at the precision of v remains, far below the last bit of a double.
    mpfr_set_si(v, q, MPFR_RNDN);
    mpfr_div_si(v, v, d, MPFR_RNDN);
    mpfr_mul_2si(v, v, r, MPFR_RNDN);
}

double toDouble(mpfr_srcptr v, mpfr_rnd_t r) { return mpfr_get_d(v, r); }
float toFloat(mpfr_srcptr v, mpfr_rnd_t r) { return mpfr_get_flt(v, r); }

// (exact - head), rounded to nearest, as the tail of a head-and-tail pair.
template <class F>
F tailOf(mpfr_srcptr exact, F head)
{
    // The leading digits cancel, so the subtraction runs at 400 bits; rounding the exact value to
    // F first would lose the tail. Widening a float head to double is exact.
    VmRef t(400);
    mpfr_sub_d(t, exact, double(head), MPFR_RNDN);
    if constexpr (sizeof(F) == 4)
        return toFloat(t, MPFR_RNDN);
    else
        return toDouble(t, MPFR_RNDN);
}

TEST(RootTables, ReciprocalSquareRootSeeds)
{
    VmRef v(400), s(11);
    for (int i = 0; i < 512; ++i) {
        // Bit 8 of i is the parity of the exponent and the low eight bits step the fraction: i = 0
        // stands for 1, i = 256 for 2, i = 384 for 3.
        rational(v, 256 + i % 256, 256, i / 256);
        mpfr_rec_sqrt(v, v, MPFR_RNDN);
        mpfr_set(s, v, MPFR_RNDN); // nearest with 11 significant bits
        ASSERT_EQ(vmSqrtSeedTable[i], mpfr_get_d(s, MPFR_RNDN)) << i;
    }
    // Both ends count, hence 65 entries: steps of 1/32 over [1, 2], then steps of 1/16 up to 4.
    // Entry 48 belongs to 48/16 = 3.
    for (int i = 0; i <= 64; ++i) {
        if (i <= 32)
            rational(v, 32 + i, 32, 0);
        else
            rational(v, i, 16, 0); // 2 + (i - 32)/16
        mpfr_rec_sqrt(v, v, MPFR_RNDN);
        // Scaling, rounding and scaling back gives the nearest multiple of 2^-13; i = 64 yields
        // 0.5 * 8192 = 4096. So few bits also fit a float, hence the float table must equal the
        // double one exactly.
        mpfr_mul_2si(v, v, 13, MPFR_RNDN);
        mpfr_rint(v, v, MPFR_RNDN);
        ASSERT_EQ(vmInvSqrtTable_64f[i], std::ldexp(mpfr_get_d(v, MPFR_RNDN), -13)) << i;
        ASSERT_EQ(vmInvSqrtTable_32f[i], vmInvSqrtTable_64f[i]);
    }
}

TEST(RootTables, CubeRootTables)
{
    VmRef v(400);
    for (int j = 0; j < 32; ++j) {
        // The negated reciprocal of c_j = (65 + 2j)/64, the midpoint of the j-th of 32 equal parts
        // of [1, 2): c_0 = 1 + 1/64.
        rational(v, -64, 65 + 2 * j, 0);
        ASSERT_EQ(vmCbrtSpecialRcpTable_32f[j], toFloat(v, MPFR_RNDN)) << j;
        ASSERT_EQ(vmInvCbrtRcpTable_32f[j], toFloat(v, MPFR_RNDN)) << j;
        ASSERT_EQ(vmCbrtRcpTable_64f[j], toDouble(v, MPFR_RNDN)) << j;
        ASSERT_EQ(vmInvCbrtRcpTable_64f[j], toDouble(v, MPFR_RNDN)) << j;
        // floor(256 (1 + j/32)^(-1/3)) / 256
        rational(v, 32 + j, 32, 0);
        mpfr_rootn_si(v, v, -3, MPFR_RNDN);
        mpfr_mul_2si(v, v, 8, MPFR_RNDN);
        // Floor, not nearest: for j = 31 the scaled value is about 204.3 and the entry 204/256.
        mpfr_floor(v, v);
        ASSERT_EQ(vmCbrtSeedTable_64f[j], std::ldexp(mpfr_get_d(v, MPFR_RNDN), -8)) << j;
    }
    for (int i = 0; i < 96; ++i) {
        const int r = i / 32, j = i % 32;
        SCOPED_TRACE(i);
        // cbrt(2^(r+1) / (1 + j/32)): nearest float, and as head and tail
        rational(v, 32, 32 + j, r + 1);
        mpfr_cbrt(v, v, MPFR_RNDN);
        ASSERT_EQ(vmCbrtTable_32f[i], toFloat(v, MPFR_RNDN));
        ASSERT_EQ(vmCbrtHiLoTable_32f[i].hi, vmCbrtTable_32f[i]);
        ASSERT_EQ(vmCbrtHiLoTable_32f[i].lo, tailOf(v, vmCbrtHiLoTable_32f[i].hi));
        // cbrt(2^r c_j): truncated heads, nearest tails
        rational(v, 65 + 2 * j, 64, r);
        mpfr_cbrt(v, v, MPFR_RNDN);
        // A truncated head lies at or below these positive values, so its tail is never negative.
        ASSERT_EQ(vmCbrtSpecialTable_32f[i].hi, toFloat(v, MPFR_RNDZ));
        ASSERT_EQ(vmCbrtSpecialTable_32f[i].lo, tailOf(v, vmCbrtSpecialTable_32f[i].hi));
        ASSERT_EQ(vmCbrtTable_64f[i], toDouble(v, MPFR_RNDZ));
        ASSERT_EQ(vmCbrtHiLoTable_64f[i].hi, vmCbrtTable_64f[i]);
        ASSERT_EQ(vmCbrtHiLoTable_64f[i].lo, tailOf(v, vmCbrtHiLoTable_64f[i].hi));
        // (2^r c_j)^(-1/3): truncated heads, nearest tails
        rational(v, 65 + 2 * j, 64, r);
        mpfr_rootn_si(v, v, -3, MPFR_RNDN);
        ASSERT_EQ(vmInvCbrtTable_32f[i], toFloat(v, MPFR_RNDZ));
        ASSERT_EQ(vmInvCbrtHiLoTable_32f[i].hi, vmInvCbrtTable_32f[i]);
        ASSERT_EQ(vmInvCbrtHiLoTable_32f[i].lo, tailOf(v, vmInvCbrtHiLoTable_32f[i].hi));
        ASSERT_EQ(vmInvCbrtTable_64f[i], toDouble(v, MPFR_RNDZ));
        ASSERT_EQ(vmInvCbrtHiLoTable_64f[i].hi, vmInvCbrtTable_64f[i]);
        ASSERT_EQ(vmInvCbrtHiLoTable_64f[i].lo, tailOf(v, vmInvCbrtHiLoTable_64f[i].hi));
    }
    // Entry 96 closes the range: 2^3 gives 8^(-1/3) = 0.5, stored as 128/256.
    for (int i = 0; i <= 96; ++i) {
        rational(v, 32 + i % 32, 32, i / 32);
        mpfr_rootn_si(v, v, -3, MPFR_RNDN);
        mpfr_mul_2si(v, v, 8, MPFR_RNDN);
        mpfr_rint(v, v, MPFR_RNDN);
        ASSERT_EQ(vmInvCbrtSeedTable[i], std::ldexp(mpfr_get_d(v, MPFR_RNDN), -8)) << i;
    }
    // A 26-bit head times a factor of up to 27 bits fits the 53 bits of a double without rounding.
    VmRef h(26);
    for (int r = 0; r < 3; ++r) {
        rational(v, 1, 1, r);
        mpfr_cbrt(v, v, MPFR_RNDN);
        mpfr_set(h, v, MPFR_RNDZ); // 26 significant bits, truncated
        ASSERT_EQ(vmCbrtTwoPowTable_64f[r].hi, mpfr_get_d(h, MPFR_RNDN)) << r;
        ASSERT_EQ(vmCbrtTwoPowTable_64f[r].lo, tailOf(v, vmCbrtTwoPowTable_64f[r].hi)) << r;
    }
}

} // namespace

#endif // ZYL_HAVE_MPFR
