/* zylvmath.h - vector math: elementary functions of vectors at three accuracy levels.
 *
 * This header is also the library's export list: every function declared
 * with ZYLVMATH_API is exported by libzylvmath, and nothing else is.
 *
 * Every function works element by element on contiguous vectors of float,
 * double, Zyl32fc or Zyl64fc: sources first, then destinations, then the
 * element count (complex elements for the complex types). Two-source
 * functions combine the first source with the second (Sub: first minus
 * second, Div: first over second, MulByConj: first times the conjugate of the
 * second). The accuracy suffix picks the kernel: A24 / A53 the highest
 * accuracy (also the functions without a suffix), A21 / A50 the middle one,
 * A11 / A26 the fastest.
 *
 * Statuses: StatusBadSize for a count below 1 (tested first), then
 * StatusNullPointer for a null pointer; nothing is written on either. After
 * that every element is computed, and the status is StatusOk or the warning
 * of the last element that gave one (StatusWarnOverflow for complex results
 * that overflow from finite inputs, StatusWarnSingularity for zero divisors
 * of real quotients and reciprocals, and the warnings each family names).
 * Results do not depend on the caller's rounding mode or flush settings, and
 * the caller's floating-point control and status register is the same after
 * the call as before it.
 */
#ifndef ZYLVMATH_H
#define ZYLVMATH_H

#include "zylbase.h"

/* Marks a declaration for export through ZYL_EXPORT_ATTR, which comes from zylbase.h. A prototype
   added without this prefix would stay out of the export list, so the prefix belongs on each new
   function and disappears only when the function is withdrawn. */
#define ZYLVMATH_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLVMATH_API const LibVersionRecord* zylvmGetLibVersion(void);

/* ---- Absolute value and modulus ----------------------------------------- */

ZYLVMATH_API StatusCode zylsAbs_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* C linkage rules out overloads, so element type and accuracy level are spelled into each name,
   and callers pick the variant by hand. The absolute value of a real is exactly representable,
   which is why one level per precision is enough here, while the complex moduli below come in
   three. */
ZYLVMATH_API StatusCode zylsAbs_64f_A53(const double* pSrc, double* pDst, int32_t len);
/* Moduli sqrt(re^2 + im^2) of complex elements, into real vectors. */
ZYLVMATH_API StatusCode zylsAbs_32fc_A21(const Zyl32fc* pSrc, float* pDst, int32_t len);
/* The formula's squares can leave the float range while the modulus stays in it. For 3e20 + 4e20i
   the squares are 9e40 and 1.6e41, above the float maximum of about 3.4e38, yet the modulus is
   5e20. Overflow therefore has to be judged on the result, not on an intermediate. */
ZYLVMATH_API StatusCode zylsAbs_32fc_A24(const Zyl32fc* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAbs_32fc_A11(const Zyl32fc* pSrc, float* pDst, int32_t len);
/* The type tag names the source; the destination holds len doubles, one for each complex element
   and not one for each part. */
ZYLVMATH_API StatusCode zylsAbs_64fc_A50(const Zyl64fc* pSrc, double* pDst, int32_t len);
/* A modulus can exceed the range even when both parts fit. With both parts at 1.7e308 it is about
   2.4e308, above the double maximum of about 1.8e308. */
ZYLVMATH_API StatusCode zylsAbs_64fc_A53(const Zyl64fc* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAbs_64fc_A26(const Zyl64fc* pSrc, double* pDst, int32_t len);

/* (end of: Absolute value and modulus) */

/* ---- Sums, differences and conjugates ----------------------------------- */

ZYLVMATH_API StatusCode zylsAdd_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
/* The overflow warning described at the top covers complex results; none is named for real sums.
   1e308 + 1e308 exceeds the double range, so a caller who cares must look at the result and not
   just at the status. */
ZYLVMATH_API StatusCode zylsAdd_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
/* Sums are taken part by part: (1 + 2i) + (3 + 4i) = 4 + 6i. Here len = 1 already covers two real
   additions, so passing the number of floats instead of complex elements would run past the
   vectors by a factor of two. */
ZYLVMATH_API StatusCode zylsAdd_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAdd_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
/* The order of the sources decides the sign: 5 in pSrc1 and 3 in pSrc2 give 2, and swapping them
   gives -2. */
ZYLVMATH_API StatusCode zylsSub_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSub_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
/* Part by part, with the same source order as the real version: (5 + 1i) - (2 + 3i) = 3 - 2i. */
ZYLVMATH_API StatusCode zylsSub_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSub_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
/* Negating the imaginary part is exact, so there is one level per precision. The sign of a zero
   matters: the conjugate of -1 + 0i is -1 - 0i, and the argument functions further down map these
   to pi and -pi. */
ZYLVMATH_API StatusCode zylsConj_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsConj_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);

/* (end of: Sums, differences and conjugates) */

/* ---- Products, quotients and reciprocals -------------------------------- */

ZYLVMATH_API StatusCode zylsMul_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
/* A single IEEE multiplication is already correctly rounded, so the real product has one level,
   unlike the complex products, which combine several rounded operations. */
ZYLVMATH_API StatusCode zylsMul_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
/* (a + bi)(c + di) = (ac - bd) + (ad + bc)i, so (1 + 2i)(3 + 4i) = -5 + 10i. Each part is a sum or
   difference of two products; when these nearly cancel, the rounding errors of the products
   dominate that part, and this is where the accuracy levels differ most. */
ZYLVMATH_API StatusCode zylsMul_32fc_A21(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsMul_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsMul_32fc_A11(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
/* Only the second source is conjugated: (1 + 2i) times the conjugate of (3 + 4i) is (1 + 2i)(3 -
   4i) = 11 + 2i. Swapping the sources conjugates the result, to 11 - 2i. */
ZYLVMATH_API StatusCode zylsMulByConj_32fc_A21(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsMulByConj_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsMulByConj_32fc_A11(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
/* The quotient equals the product by the conjugate divided by the squared modulus of the divisor:
   (1 + 2i) / (3 + 4i) = (11 + 2i) / 25 = 0.44 + 0.08i. The singularity warning is documented for
   zero divisors of real quotients, not for these complex ones. */
ZYLVMATH_API StatusCode zylsDiv_32fc_A21(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
/* The squared modulus of the divisor can leave the float range while the quotient is harmless.
   Dividing 1e-30 + 1e-30i by itself gives 1, but the squared modulus 2e-60 is far below the
   smallest float, so a plain float evaluation would divide by zero. */
ZYLVMATH_API StatusCode zylsDiv_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsDiv_32fc_A11(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
/* Squaring 1e200 + 1e200i has real part 0 and imaginary part 2e400. Evaluated plainly in double,
   the real part becomes infinity minus infinity, a NaN, although its exact value is zero. */
ZYLVMATH_API StatusCode zylsMul_64fc_A50(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsMul_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsMul_64fc_A26(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
/* With the same vector as both sources this yields squared moduli: 3 + 4i gives 25, with the
   imaginary part cancelling as 12 - 12 = 0. */
ZYLVMATH_API StatusCode zylsMulByConj_64fc_A50(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsMulByConj_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsMulByConj_64fc_A26(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
/* The range problem of the divisor's squared modulus exists in double too, only further out: parts
   of 1e200 square to 1e400, and parts of 1e-200 square to 1e-400, both outside the double range. */
ZYLVMATH_API StatusCode zylsDiv_64fc_A50(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsDiv_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsDiv_64fc_A26(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
/* A zero divisor does not stop the loop. Dividing {1, 2, 3} by {0, 1, 2} returns
   StatusWarnSingularity, and 2 and 1.5 are still written for the last two elements. The status
   tells neither which element warned nor how many did. */
ZYLVMATH_API StatusCode zylsDiv_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsDiv_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsDiv_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
/* Most reciprocals are not representable, so multiplying by the output of this function rounds
   twice and need not match the direct quotient bit for bit. Powers of two are the easy case: 4
   gives 0.25. */
ZYLVMATH_API StatusCode zylsInv_32f_A21(const float* pSrc, float* pDst, int32_t len);
/* A tiny non-zero input is not a zero divisor, yet its reciprocal can be out of range: 1e-39, a
   denormal float, has the reciprocal 1e39, above the float maximum. */
ZYLVMATH_API StatusCode zylsInv_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInv_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* The sources are dividend first, divisor second, so 1 in pSrc1 and 4 in pSrc2 give 0.25, while
   the swapped call gives 4. */
ZYLVMATH_API StatusCode zylsDiv_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsDiv_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsDiv_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
/* The same limit applies in double to denormal inputs: the reciprocal of 1e-310 is 1e310, above
   the double maximum of about 1.8e308. */
ZYLVMATH_API StatusCode zylsInv_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInv_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInv_64f_A26(const double* pSrc, double* pDst, int32_t len);

/* (end of: Products, quotients and reciprocals) */

/* ---- Squares and rounding ----------------------------------------------- */

ZYLVMATH_API StatusCode zylsSqr_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* Squaring doubles the exponent, so half of the input range is enough to leave the output range:
   1e200 squares to 1e400, beyond the largest double, and 1e-200 squares to 1e-400, below the
   smallest one. */
ZYLVMATH_API StatusCode zylsSqr_64f_A53(const double* pSrc, double* pDst, int32_t len);
/* The rounding functions carry no accuracy suffix because their results are exactly representable.
   Rounding up moves toward positive infinity, so 2.1 gives 3 but -2.1 gives -2. */
ZYLVMATH_API StatusCode zylsCeil_32f(const float* pSrc, float* pDst, int32_t len);
/* A double of magnitude 2^52 or more has no fraction bits left, so it is already its own ceiling;
   the same holds for the other rounding functions, and for floats from 2^23 on. */
ZYLVMATH_API StatusCode zylsCeil_64f(const double* pSrc, double* pDst, int32_t len);
/* Rounds toward negative infinity: 2.9 gives 2, but -2.1 gives -3, which is where it parts from
   truncation. */
ZYLVMATH_API StatusCode zylsFloor_32f(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsFloor_64f(const double* pSrc, double* pDst, int32_t len);
/* Drops the fraction, moving toward zero: 2.7 gives 2 and -2.7 gives -2. It agrees with the floor
   for positive inputs and with the ceiling for negative ones. Frac and Modf below are defined in
   terms of this truncation. */
ZYLVMATH_API StatusCode zylsTrunc_32f(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTrunc_64f(const double* pSrc, double* pDst, int32_t len);
/* In C, nearbyint and rint both follow the current rounding mode and differ in whether they raise
   the inexact flag. Here the caller's rounding mode has no influence, and the caller's status
   register comes back unchanged, so neither effect reaches the caller. */
ZYLVMATH_API StatusCode zylsNearbyInt_32f(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsNearbyInt_64f(const double* pSrc, double* pDst, int32_t len);
/* Ties show why independence from the caller's rounding mode matters: under the usual nearest-even
   rule 2.5 becomes 2, but it would become 3 under upward rounding. */
ZYLVMATH_API StatusCode zylsRint_32f(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsRint_64f(const double* pSrc, double* pDst, int32_t len);
/* C's round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3, whereas
   nearest-even gives 2 and -2. Computing it as floor(x + 0.5) is a trap: for the largest float
   below 0.5 the sum itself rounds to 1, and the result would be 1 instead of 0. */
ZYLVMATH_API StatusCode zylsRound_32f(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsRound_64f(const double* pSrc, double* pDst, int32_t len);
/* Frac: x - trunc(x) with the sign of x; Modf: trunc(x) to the first
 * destination, the fraction to the second. */
ZYLVMATH_API StatusCode zylsFrac_32f(const float* pSrc, float* pDst, int32_t len);
/* For -2.75 the result is -0.75, not the 0.25 that x - floor(x) would give. Because the sign
   follows x, an integral negative input such as -3 gives a negative zero. */
ZYLVMATH_API StatusCode zylsFrac_64f(const double* pSrc, double* pDst, int32_t len);
/* For -2.75 the first destination receives -2 and the second -0.75. Both vectors need room for len
   elements. The order differs from C's modf, which returns the fraction and stores the integral
   part through its pointer. */
ZYLVMATH_API StatusCode zylsModf_32f(const float* pSrc, float* pDst1, float* pDst2, int32_t len);
/* Splitting loses nothing: both parts are representable, so adding the two destinations element by
   element restores the finite source values exactly. */
ZYLVMATH_API StatusCode zylsModf_64f(const double* pSrc, double* pDst1, double* pDst2, int32_t len);

/* (end of: Squares and rounding) */

/* ---- Exponentials and hyperbolic functions ------------------------------ */

/* e^x, e^x - 1, cosh, sinh and tanh. StatusWarnOverflow: a result that
 * overflowed from a finite argument (complex: from finite non-zero parts, or
 * for the single-precision exponential a finite non-zero real part; the
 * vector range of zylsExp_32fc_A24 does not report it). StatusWarnUnderflow:
 * real e^x below the normal range, the result denormal or zero. tanh never
 * warns. */

ZYLVMATH_API StatusCode zylsExp_32f_A21(const float* pSrc, float* pDst, int32_t len);
/* In float, e^x overflows above about 88.72, becomes denormal below about -87.34 and reaches zero
   near -104. So 100 reports overflow, -100 gives the denormal 3.7e-44 and reports underflow, and
   an infinite argument reports no overflow because it is not finite. */
ZYLVMATH_API StatusCode zylsExp_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsExp_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* e^(x + iy) = e^x cos y + i e^x sin y, and e^x alone can overflow while both parts fit. For x =
   89 and y = pi/4, e^89 is about 4.49e38, above the float maximum, but both parts are about
   3.17e38. The factor therefore cannot be formed in float before the multiplication. */
ZYLVMATH_API StatusCode zylsExp_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* Since its vector range stays silent on overflow, StatusOk from this level does not prove that
   the results are finite; a caller who needs to know has to inspect the destination. */
ZYLVMATH_API StatusCode zylsExp_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsExp_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* In double the limits are about 709.78 for overflow, -708.40 for the start of the denormals and
   -745.13 for zero. So 710 reports overflow, and -740 gives a denormal near 4.2e-322 with the
   underflow warning. */
ZYLVMATH_API StatusCode zylsExp_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsExp_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsExp_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* The range problem of the factor e^x returns at the double limit: e^710 is about 2.23e308 and
   overflows, while for y = pi/4 both parts are about 1.58e308 and fit. */
ZYLVMATH_API StatusCode zylsExp_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsExp_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsExp_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);

/* Needed for small arguments, where the subtraction destroys the result of the plain exponential.
   For x = 1e-8, e^x rounds to exactly 1 in float and subtracting 1 leaves 0, although the right
   answer is about 1e-8. */
ZYLVMATH_API StatusCode zylsExpm1_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsExpm1_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsExpm1_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* Large negative arguments settle at -1 instead of running toward zero: at x = -40 the remaining
   4e-18 is lost in rounding. The underflow warning of the plain exponential therefore has no
   counterpart here, while overflow starts at about the same argument. */
ZYLVMATH_API StatusCode zylsExpm1_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsExpm1_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsExpm1_64f_A26(const double* pSrc, double* pDst, int32_t len);

/* cosh x = (e^x + e^-x) / 2 is even and at least 1. Halving moves the overflow limit outward: at x
   = 89, e^x no longer fits a float, but the result of about 2.24e38 does, so the halving has to
   take effect before the range is exceeded. Large arguments of either sign overflow. */
ZYLVMATH_API StatusCode zylsCosh_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCosh_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCosh_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* cosh(x + iy) = cosh x cos y + i sinh x sin y. Because the warning asks for non-zero parts, 100 +
   0i has a real part beyond the float range but does not count as a reported overflow. */
ZYLVMATH_API StatusCode zylsCosh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCosh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCosh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* The argument 710 separates this from the exponential in double: e^710 overflows and warns, while
   cosh 710 is about 1.12e308 and fits. */
ZYLVMATH_API StatusCode zylsCosh_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCosh_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCosh_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCosh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCosh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCosh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);

/* sinh x is odd and close to x for small x, where (e^x - e^-x) / 2 cancels badly: at x = 1e-5 both
   exponentials lie next to 1 and floats there are about 1e-7 apart, an error of around one
   percent. Overflow can occur at both ends, toward either infinity. */
ZYLVMATH_API StatusCode zylsSinh_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSinh_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSinh_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* sinh(x + iy) = sinh x cos y + i cosh x sin y, the complex cosine formula with the two hyperbolic
   factors exchanged. For large x both factors are nearly equal in magnitude, so both parts
   approach the range limit together. */
ZYLVMATH_API StatusCode zylsSinh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSinh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSinh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* Its overflow limit is practically that of the hyperbolic cosine, about 710.48 in magnitude,
   because e^-x no longer contributes at that size. */
ZYLVMATH_API StatusCode zylsSinh_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSinh_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSinh_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSinh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSinh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSinh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);

/* The result lies in [-1, 1] and reaches the ends by rounding: 1 - tanh 10 is about 4.1e-9, too
   small for a float next to 1, so 10 gives 1. A plain sinh x / cosh x would be infinity over
   infinity at x = 100, a NaN. */
ZYLVMATH_API StatusCode zylsTanh_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTanh_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTanh_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* tanh(x + iy) = (sinh 2x + i sin 2y) / (cosh 2x + cos 2y). For large |x| the numerator and
   denominator both overflow while the quotient tends to 1 or -1 with a tiny imaginary part. For x
   = 0 it reduces to i tan y, which is unbounded, unlike the real function. */
ZYLVMATH_API StatusCode zylsTanh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTanh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTanh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* In double the result rounds to 1 somewhat later than in float: 1 - tanh 20 is about 8.5e-18,
   below half the spacing of doubles next to 1. */
ZYLVMATH_API StatusCode zylsTanh_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTanh_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTanh_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTanh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTanh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTanh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);

/* (end of: Exponentials and hyperbolic functions) */

/* ---- Logarithms --------------------------------------------------------- */

ZYLVMATH_API StatusCode zylsLn_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* Finite positive floats have logarithms between about -103.3 and 88.7, so no overflow can arise
   from them; zero is the pole and negative numbers have no real logarithm. The declarations of
   this group run from the fastest level to the most accurate, so position is no guide to the
   level. */
ZYLVMATH_API StatusCode zylsLn_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLn_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* ln z = ln |z| + i arg z. For -1 + 0i this is 0 + pi i and for -1 - 0i it is 0 - pi i, because
   the sign of a zero imaginary part selects the side of the branch cut. */
ZYLVMATH_API StatusCode zylsLn_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLn_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* The hard region is the unit circle, where ln |z| is near zero. For values close to 0.6 + 0.8i,
   re^2 + im^2 is close to 1, and the rounding error of that sum alone can outweigh the whole real
   part. */
ZYLVMATH_API StatusCode zylsLn_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* Finite positive doubles have logarithms between about -744.4 and 709.8. The lower end belongs to
   the smallest denormal, so a kernel that reads the exponent field directly has to treat denormals
   separately. */
ZYLVMATH_API StatusCode zylsLn_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLn_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLn_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLn_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLn_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLn_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
/* Powers of ten have integral results: 1000 gives 3 and 0.01 gives -2 in exact arithmetic. */
ZYLVMATH_API StatusCode zylsLog10_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog10_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog10_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* Both parts of the natural logarithm are scaled by 1 / ln 10, about 0.4343, the angle included.
   For -1 + 0i the imaginary part is therefore pi / ln 10, about 1.3644, and not pi. */
ZYLVMATH_API StatusCode zylsLog10_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog10_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog10_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* Dividing two rounded logarithms is not a substitute: ln(1000) / ln(10) in double typically comes
   out as 2.9999999999999996 instead of 3, which then truncates to 2. */
ZYLVMATH_API StatusCode zylsLog10_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog10_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog10_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog10_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog10_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog10_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
/* ln(1 + x), needed where 1 + x loses x. For x = 1e-8 the float sum is exactly 1 and its logarithm
   0, while the right result is about 1e-8. The real function is defined for x above -1, with its
   pole at -1. */
ZYLVMATH_API StatusCode zylsLog1p_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog1p_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog1p_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* The inverse of e^x - 1, so feeding the Expm1 output through this function keeps small values
   that the pair Exp and Ln would round away, such as 1e-17. */
ZYLVMATH_API StatusCode zylsLog1p_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog1p_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsLog1p_64f_A53(const double* pSrc, double* pDst, int32_t len);

/* (end of: Logarithms) */

/* ---- Trigonometric functions -------------------------------------------- */

/* Sine, cosine and tangent of real and complex vectors; SinCos writes the
 * sines to its first destination and the cosines to its second; CIS writes
 * cos x + i sin x of a real vector into a complex one. Every finite argument
 * is reduced exactly, up to the largest finite value. An infinite argument of
 * the real Sin, Cos, SinCos and Tan gives a NaN and StatusWarnDomain; NaNs
 * give NaNs; CIS and the complex tangent report nothing; the complex sine and
 * cosine give StatusWarnOverflow for a finite element whose result has an
 * infinite part. */

ZYLVMATH_API StatusCode zylsCos_32f_A21(const float* pSrc, float* pDst, int32_t len);
/* Floats near 1e8 are 8 apart, more than a full period of 2 pi. The exact reduction still gives a
   definite result for the value actually passed; uncertainty in the caller's argument is a
   separate matter. */
ZYLVMATH_API StatusCode zylsCos_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCos_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* Exact reduction needs far more digits of pi than a double holds. At 1e22 even a relative error
   of 1e-16 in the multiple of pi removed would be about 1e6 radians, leaving nothing of the angle. */
ZYLVMATH_API StatusCode zylsCos_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCos_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCos_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* cos(x + iy) = cos x cosh y - i sin x sinh y, so the imaginary part of the argument drives
   overflow. The rule here looks at any finite element: 0 + 100i overflows and warns, whereas the
   hyperbolic cosine rule above excludes a zero part. */
ZYLVMATH_API StatusCode zylsCos_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCos_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCos_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCos_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCos_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCos_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
/* Near multiples of pi the result consists of the digits that the argument lacks. The float
   nearest pi exceeds it by about 8.74e-8, so its sine is about -8.74e-8; a reduction with pi
   rounded to float would return 0. */
ZYLVMATH_API StatusCode zylsSin_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSin_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSin_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* The same effect in double: the double nearest pi has the sine 1.2246e-16, which is the correct
   value and not rounding noise. */
ZYLVMATH_API StatusCode zylsSin_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSin_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSin_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* sin(x + iy) = sin x cosh y + i cos x sinh y. For small |y| the result is close to the real sine;
   for large |y| both parts grow like e^|y| / 2, and the sign of y shows in the imaginary part. */
ZYLVMATH_API StatusCode zylsSin_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSin_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSin_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSin_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSin_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSin_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
/* No float equals an odd multiple of pi/2, so a finite argument does not hit a pole, but it can
   come close: the float nearest pi/2 lies just above it and has a tangent of about -2.29e7. */
ZYLVMATH_API StatusCode zylsTan_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTan_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTan_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* The double nearest pi/2 lies just below it, so its tangent is positive, about 1.63e16, opposite
   in sign to the float case. */
ZYLVMATH_API StatusCode zylsTan_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTan_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTan_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* For a large imaginary part the result tends to i or -i, although the complex sine and cosine
   both overflow: with 100i in float, their quotient would be infinity over infinity. As this
   family reports nothing, a NaN result comes without a warning. */
ZYLVMATH_API StatusCode zylsTan_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTan_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTan_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTan_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTan_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsTan_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
/* Sines come first, cosines second. Both destinations are required, since a null pointer is
   rejected before anything is written; a caller who wants one of the two uses the single function. */
ZYLVMATH_API StatusCode zylsSinCos_32f_A21(const float* pSrc, float* pDstSin, float* pDstCos, int32_t len);
ZYLVMATH_API StatusCode zylsSinCos_32f_A24(const float* pSrc, float* pDstSin, float* pDstCos, int32_t len);
ZYLVMATH_API StatusCode zylsSinCos_32f_A11(const float* pSrc, float* pDstSin, float* pDstCos, int32_t len);
ZYLVMATH_API StatusCode zylsSinCos_64f_A50(const double* pSrc, double* pDstSin, double* pDstCos, int32_t len);
ZYLVMATH_API StatusCode zylsSinCos_64f_A53(const double* pSrc, double* pDstSin, double* pDstCos, int32_t len);
ZYLVMATH_API StatusCode zylsSinCos_64f_A26(const double* pSrc, double* pDstSin, double* pDstCos, int32_t len);
/* The type tag names the destination here, since the source is real; in the modulus and argument
   functions it names the source. The cosine goes to the real part, the reverse of the SinCos
   order. An infinite argument raises no warning, unlike in SinCos. */
ZYLVMATH_API StatusCode zylsCIS_32fc_A21(const float* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCIS_32fc_A24(const float* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCIS_32fc_A11(const float* pSrc, Zyl32fc* pDst, int32_t len);
/* The results lie on the unit circle, so multiplying each by a modulus turns polar coordinates
   into complex numbers: angle pi/2 and modulus 2 give approximately 2i. */
ZYLVMATH_API StatusCode zylsCIS_64fc_A50(const double* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCIS_64fc_A53(const double* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCIS_64fc_A26(const double* pSrc, Zyl64fc* pDst, int32_t len);

/* (end of: Trigonometric functions) */

/* ---- Roots, reciprocal roots and the hypotenuse ------------------------- */

ZYLVMATH_API StatusCode zylsSqrt_32f_A21(const float* pSrc, float* pDst, int32_t len);
/* Halving the exponent keeps results far from the range limits: the largest float has a root of
   about 1.8e19 and the smallest denormal one of about 3.7e-23. Negative non-zero inputs have no
   real root; the complex version below covers them. */
ZYLVMATH_API StatusCode zylsSqrt_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* A correctly rounded square root is a basic IEEE operation, so the most accurate level has a
   natural reference to compare against, which most other functions here lack. */
ZYLVMATH_API StatusCode zylsSqrt_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* Principal square roots: the real part is never negative. */
ZYLVMATH_API StatusCode zylsSqrt_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* For 3 + 4i the modulus is 5, the real part sqrt((5 + 3) / 2) = 2 and the imaginary part 4 / (2 *
   2) = 1. For a negative real part the sum |z| + re cancels, so the imaginary part is better
   computed first: -3 + 4i gives 1 + 2i. */
ZYLVMATH_API StatusCode zylsSqrt_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* On the negative real axis the sign of the zero imaginary part selects the root: -4 + 0i gives 0
   + 2i, and -4 - 0i gives 0 - 2i. */
ZYLVMATH_API StatusCode zylsSqrt_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
/* 1 / sqrt(x), so 4 gives 0.5. Zero is a pole, but positive inputs cannot overflow: even the
   smallest float denormal gives only about 2.7e22. */
ZYLVMATH_API StatusCode zylsInvSqrt_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvSqrt_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvSqrt_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvSqrt_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvSqrt_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvSqrt_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* Unlike the square root, this is defined for negative inputs: -8 gives -2. Raising to the power
   1/3 is no replacement, since a negative base with a non-integral exponent has no real power. */
ZYLVMATH_API StatusCode zylsCbrt_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCbrt_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCbrt_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* The exponent 1/3 is not representable either, so a general power evaluates a slightly different
   function even for positive inputs. */
ZYLVMATH_API StatusCode zylsCbrt_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCbrt_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCbrt_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* 1 / cbrt(x) keeps the sign of x: -8 gives -0.5. Zero is the only pole. */
ZYLVMATH_API StatusCode zylsInvCbrt_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvCbrt_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvCbrt_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvCbrt_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvCbrt_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvCbrt_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* sqrt(a^2 + b^2) from two real vectors, the same value as the complex modulus with the parts held
   separately: 3 and 4 give 5. The order of the sources does not matter. */
ZYLVMATH_API StatusCode zylsHypot_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsHypot_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsHypot_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
/* The squares leave the range long before the result does: 3e200 and 4e200 square beyond the
   double maximum, but the result is 5e200. At the other end, 3e-200 and 4e-200 square to zero,
   while the result is 5e-200. */
ZYLVMATH_API StatusCode zylsHypot_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsHypot_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsHypot_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);

/* (end of: Roots, reciprocal roots and the hypotenuse) */

/* ---- Powers ------------------------------------------------------------- */

/* pDst[i] = pSrc1[i] raised to pSrc2[i]. */
ZYLVMATH_API StatusCode zylsPow_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
/* A negative base has a real power only for an integral exponent, and the parity decides the sign:
   (-2)^3 = -8 and (-2)^2 = 4. Floats of magnitude 2^24 or more are even integers, so large
   exponents give positive results. */
ZYLVMATH_API StatusCode zylsPow_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
/* With x^y = e^(y ln x), an absolute error in y ln x becomes a relative error of the result. As
   that product can reach about 709, a product merely rounded to double can be off by about 6e-14,
   hundreds of units in the last place. The logarithm has to carry roughly ten extra bits for full
   accuracy. */
ZYLVMATH_API StatusCode zylsPow_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
/* Complex powers exp(pSrc2[i] log pSrc1[i]), principal logarithm. */
ZYLVMATH_API StatusCode zylsPow_32fc_A21(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
/* The base comes first, the exponent second. With i for both, log i = i pi/2, and the product with
   i is -pi/2, so the result is the real number e^(-pi/2), about 0.2079. */
ZYLVMATH_API StatusCode zylsPow_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow_32fc_A11(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
/* The principal logarithm puts a branch cut along the negative real axis: -1 + 0i to the power 0.5
   is about i, and -1 - 0i to the same power is about -i. */
ZYLVMATH_API StatusCode zylsPow_64fc_A50(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow_64fc_A26(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
/* pDst[i] = pSrc[i] raised to one exponent. */
ZYLVMATH_API StatusCode zylsPowx_32f_A21(const float* pSrc, float exponent, float* pDst, int32_t len);
/* The exponent is passed by value between the source and the destination, so it is neither a
   pointer to check nor a vector to size. It is a float: 0.1 is rounded to about 0.1000000015
   before the power is taken. */
ZYLVMATH_API StatusCode zylsPowx_32f_A24(const float* pSrc, float exponent, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPowx_32f_A11(const float* pSrc, float exponent, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPowx_64f_A50(const double* pSrc, double exponent, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPowx_64f_A53(const double* pSrc, double exponent, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPowx_64f_A26(const double* pSrc, double exponent, double* pDst, int32_t len);
/* The exponent is a whole complex value, so a real exponent needs its imaginary part set to zero;
   a leftover imaginary part t scales each modulus by e^(-t arg z) and turns each angle by t ln
   |z|. */
ZYLVMATH_API StatusCode zylsPowx_32fc_A21(const Zyl32fc* pSrc, Zyl32fc exponent, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPowx_32fc_A24(const Zyl32fc* pSrc, Zyl32fc exponent, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPowx_32fc_A11(const Zyl32fc* pSrc, Zyl32fc exponent, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPowx_64fc_A50(const Zyl64fc* pSrc, Zyl64fc exponent, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPowx_64fc_A53(const Zyl64fc* pSrc, Zyl64fc exponent, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPowx_64fc_A26(const Zyl64fc* pSrc, Zyl64fc exponent, Zyl64fc* pDst, int32_t len);
/* pDst[i] = |pSrc[i]|^(2/3), never negative. */
ZYLVMATH_API StatusCode zylsPow2o3_32f_A21(const float* pSrc, float* pDst, int32_t len);
/* The absolute value makes negative inputs valid: -8 gives 4, where a general power with a
   negative base and a non-integral exponent has no real result. Squaring before the cube root
   would lose range: 1e30 squares to 1e60, beyond float, but its result is 1e20. */
ZYLVMATH_API StatusCode zylsPow2o3_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow2o3_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* The exponent is below 1, so finite inputs cannot overflow: the largest double gives about
   3.2e205. */
ZYLVMATH_API StatusCode zylsPow2o3_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow2o3_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow2o3_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* pDst[i] = pSrc[i]^(3/2). */
ZYLVMATH_API StatusCode zylsPow3o2_32f_A21(const float* pSrc, float* pDst, int32_t len);
/* Equal to x sqrt(x), so 4 gives 8. In contrast to the 2/3 power, negative inputs have no real
   result, and large ones overflow: 1e26 would give 1e39, above the float maximum. */
ZYLVMATH_API StatusCode zylsPow3o2_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow3o2_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* In double, overflow begins at about 3.2e205, the largest double raised to 2/3; 1e206 would give
   1e309. */
ZYLVMATH_API StatusCode zylsPow3o2_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow3o2_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsPow3o2_64f_A26(const double* pSrc, double* pDst, int32_t len);

/* (end of: Powers) */

/* ---- Inverse trigonometric functions ------------------------------------ */

/* Arccosine, arcsine and arctangent of real and complex vectors, the
 * two-argument arctangent atan2(pSrc1[i], pSrc2[i]) (the first source holds
 * the ordinates, the second the abscissae) and the argument of complex
 * numbers, in radians: arccosine in [0, pi], arcsine and arctangent in
 * [-pi/2, pi/2], the two-argument arctangent and the argument in [-pi, pi]
 * with the sign of the ordinate (imaginary part) for every pair without a
 * NaN. Elements outside the domain of the real arcsine and arccosine
 * (infinite, or finite with |x| > 1) give the default NaN and
 * StatusWarnDomain; nothing else warns. The complex functions take their
 * principal values (C99 Annex G special values). */

ZYLVMATH_API StatusCode zylsAcos_32f_A21(const float* pSrc, float* pDst, int32_t len);
/* Near 1 the arccosine behaves like sqrt(2 (1 - x)), so small changes of x are magnified: the
   largest float below 1 is 6e-8 away from it but already gives about 3.45e-4. */
ZYLVMATH_API StatusCode zylsAcos_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcos_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcos_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcos_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcos_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* The domain test is strict. A cosine or sine computed elsewhere may round to 1.0000001, which
   gives a NaN and a warning instead of a value near pi/2, so callers with such inputs clamp them
   first. */
ZYLVMATH_API StatusCode zylsAsin_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsin_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsin_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsin_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsin_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsin_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* An infinite argument is inside the domain and gives pi/2 with its sign, without a warning,
   unlike the arcsine and arccosine. For small x the result is close to x. */
ZYLVMATH_API StatusCode zylsAtan_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* Looking at both signs gives the full circle: ordinate 1 and abscissa -1 give 3 pi/4, while the
   arctangent of the quotient -1 would give -pi/4. Swapping the sources also gives -pi/4, so an
   exchanged call still returns plausible angles. */
ZYLVMATH_API StatusCode zylsAtan2_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
/* A zero abscissa is an ordinary input, not a singularity: ordinate 1 with abscissa 0 gives pi/2.
   Signed zeros count: ordinate +0 with abscissa -1 gives pi, ordinate -0 gives -pi. */
ZYLVMATH_API StatusCode zylsAtan2_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan2_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
/* The quotient of the sources may overflow or vanish while the angle is well defined: 1e300 over
   1e-300 is infinite in double, but the angle is simply pi/2. */
ZYLVMATH_API StatusCode zylsAtan2_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan2_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan2_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
/* The same angle as the two-argument arctangent with the imaginary part as ordinate and the real
   part as abscissa: -1 + 1i gives 3 pi/4, about 2.3562. */
ZYLVMATH_API StatusCode zylsArg_32fc_A21(const Zyl32fc* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsArg_32fc_A24(const Zyl32fc* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsArg_32fc_A11(const Zyl32fc* pSrc, float* pDst, int32_t len);
/* Together with the modulus this gives polar coordinates, which CIS and a multiplication by the
   modulus take back to the complex number, up to rounding. */
ZYLVMATH_API StatusCode zylsArg_64fc_A50(const Zyl64fc* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsArg_64fc_A53(const Zyl64fc* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsArg_64fc_A26(const Zyl64fc* pSrc, double* pDst, int32_t len);
/* Real inputs beyond 1 that are errors for the real arccosine are valid here: 2 + 0i gives 0 -
   1.317i, and 2 - 0i gives the conjugate. The cuts run along the real axis outside [-1, 1]. */
ZYLVMATH_API StatusCode zylsAcos_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcos_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcos_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcos_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcos_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcos_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
/* Related to the arccosine by asin z = pi/2 - acos z, so 2 + 0i gives about 1.5708 + 1.317i. For
   small z that subtraction would cancel, because the result is then close to z itself. */
ZYLVMATH_API StatusCode zylsAsin_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsin_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsin_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* Textbook formulas use sqrt(1 - z^2), whose square overflows for parts around 1e200, although the
   result grows only logarithmically with |z|. */
ZYLVMATH_API StatusCode zylsAsin_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsin_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsin_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
/* The poles are at i and -i, and the cuts run outward from them along the imaginary axis. For +0 +
   2i the result is pi/2 + 0.5493i; a real part of -0 changes the sign of pi/2. The poles raise no
   warning. */
ZYLVMATH_API StatusCode zylsAtan_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtan_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);

/* (end of: Inverse trigonometric functions) */

/* ---- Inverse hyperbolic functions --------------------------------------- */

ZYLVMATH_API StatusCode zylsAcosh_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* acosh x = ln(x + sqrt(x^2 - 1)) is real for x of at least 1: 1 gives 0 and 2 gives about 1.317.
   Near 1 the result behaves like sqrt(2 (x - 1)), so x - 1 has to be formed without loss. */
ZYLVMATH_API StatusCode zylsAcosh_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcosh_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* Arguments below 1 are valid here: 0.5 + 0i gives 0 + 1.0472i, and -1 + 0i gives 0 + pi i. The
   principal value has a non-negative real part. */
ZYLVMATH_API StatusCode zylsAcosh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcosh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcosh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* Squaring x in the textbook formula overflows for large inputs that have modest results: for
   1e200 the answer is ln(2e200), about 461.2. */
ZYLVMATH_API StatusCode zylsAcosh_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcosh_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcosh_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcosh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcosh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAcosh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
/* Defined for every real and odd. The formula ln(x + sqrt(x^2 + 1)) fails for large negative x: at
   -10000 the float root is exactly 10000, the sum 0 and its logarithm minus infinity, while the
   right value is about -9.9035. Working on |x| and restoring the sign avoids this. */
ZYLVMATH_API StatusCode zylsAsinh_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsinh_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsinh_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* The cuts lie on the imaginary axis beyond i and -i. Multiplying by i links it to the arcsine,
   asinh z = -i asin(iz), so special values of the two families have to stay consistent. */
ZYLVMATH_API StatusCode zylsAsinh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsinh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsinh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsinh_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsinh_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsinh_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsinh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsinh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAsinh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
/* atanh x = ln((1 + x) / (1 - x)) / 2 is finite and real for |x| below 1, with poles at 1 and -1:
   0.5 gives about 0.5493. */
ZYLVMATH_API StatusCode zylsAtanh_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtanh_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtanh_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* Real inputs beyond the poles are valid here: 2 + 0i gives about 0.5493 + 1.5708i, and 2 - 0i
   gives the conjugate. */
ZYLVMATH_API StatusCode zylsAtanh_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtanh_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtanh_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
/* Finite results stay small, because the pole can only be approached in steps: the largest double
   below 1 is 1 - 2^-53, and its result is about 18.7. */
ZYLVMATH_API StatusCode zylsAtanh_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtanh_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtanh_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtanh_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtanh_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAtanh_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);

/* (end of: Inverse hyperbolic functions) */

/* ---- Error functions and their inverses --------------------------------- */

ZYLVMATH_API StatusCode zylsCdfNorm_32f_A11(const float* pSrc, float* pDst, int32_t len);
/* The normal distribution function equals erfc(-x / sqrt 2) / 2, so 0 gives 0.5 and results lie in
   [0, 1]. */
ZYLVMATH_API StatusCode zylsCdfNorm_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCdfNorm_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* The lower tail keeps relative accuracy only if it is computed directly: at -10 the value is
   about 7.6e-24, which 1 minus the value at 10 would turn into 0, since that value rounds to 1. */
ZYLVMATH_API StatusCode zylsCdfNorm_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCdfNorm_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCdfNorm_64f_A53(const double* pSrc, double* pDst, int32_t len);
/* Odd, with results in [-1, 1]. The ends are reached by rounding early: 1 - erf 4 is about 1.5e-8,
   which a float next to 1 cannot show, so 4 gives 1. */
ZYLVMATH_API StatusCode zylsErf_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErf_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErf_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErf_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErf_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErf_64f_A53(const double* pSrc, double* pDst, int32_t len);
/* 1 - erf x, with results in [0, 2], made for the positive tail: at 4 it is about 1.5e-8, where
   subtracting the rounded float erf from 1 leaves 0. For negative x it approaches 2 and has no
   such advantage. */
ZYLVMATH_API StatusCode zylsErfc_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfc_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfc_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* The tail leaves even the double range: at 10 the value is about 2.1e-45, at 27 it is a denormal
   near 5.2e-319, and at 28 it is zero. */
ZYLVMATH_API StatusCode zylsErfc_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfc_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfc_64f_A53(const double* pSrc, double* pDst, int32_t len);

/* The argument is a probability strictly between 0 and 1, with infinite limits at both ends: 0.5
   gives 0 and 0.975 gives about 1.96. */
ZYLVMATH_API StatusCode zylsCdfNormInv_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCdfNormInv_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCdfNormInv_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* Resolution differs between the tails, because doubles are dense near 0 and coarse near 1: 1e-300
   is a valid input with a result near -37.05, but its mirror image 1 - 1e-300 rounds to 1. By
   symmetry, an upper tail is better passed as its small complement with the sign of the result
   flipped. */
ZYLVMATH_API StatusCode zylsCdfNormInv_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCdfNormInv_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCdfNormInv_64f_A53(const double* pSrc, double* pDst, int32_t len);
/* Defined between -1 and 1, odd, with infinite limits at the ends: 0.5 gives about 0.4769. */
ZYLVMATH_API StatusCode zylsErfInv_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfInv_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfInv_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* The largest double below 1 already gives only about 5.86, so larger finite results cannot be
   reached from here; the inverse of the complementary function below covers them. */
ZYLVMATH_API StatusCode zylsErfInv_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfInv_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfInv_64f_A53(const double* pSrc, double* pDst, int32_t len);
/* Defined between 0 and 2 and decreasing: 1 gives 0, 0.5 gives about 0.4769 and 1.5 gives the
   negative of that. It equals the inverse error function of 1 - x. */
ZYLVMATH_API StatusCode zylsErfcInv_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfcInv_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfcInv_32f_A24(const float* pSrc, float* pDst, int32_t len);
/* Forming 1 - x first would discard small inputs: 1e-300 has a result of about 26.2, while 1 -
   1e-300 rounds to 1 and would lead to the pole. */
ZYLVMATH_API StatusCode zylsErfcInv_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfcInv_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsErfcInv_64f_A53(const double* pSrc, double* pDst, int32_t len);

/* (end of: Error functions and their inverses) */

#ifdef __cplusplus
}
#endif

#endif /* ZYLVMATH_H */
