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

#define ZYLVMATH_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLVMATH_API const LibVersionRecord* zylvmGetLibVersion(void);

/* ---- Absolute value and modulus ----------------------------------------- */

ZYLVMATH_API StatusCode zylsAbs_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAbs_64f_A53(const double* pSrc, double* pDst, int32_t len);

/* (end of: Absolute value and modulus) */

/* ---- Sums, differences and conjugates ----------------------------------- */

ZYLVMATH_API StatusCode zylsAdd_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAdd_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAdd_32fc_A24(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsAdd_64fc_A53(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);

/* (end of: Sums, differences and conjugates) */

/* ---- Products, quotients and reciprocals -------------------------------- */

/* (end of: Products, quotients and reciprocals) */

/* ---- Squares and rounding ----------------------------------------------- */

/* (end of: Squares and rounding) */

/* ---- Exponentials and hyperbolic functions ------------------------------ */

/* (end of: Exponentials and hyperbolic functions) */

/* ---- Logarithms --------------------------------------------------------- */

/* (end of: Logarithms) */

/* ---- Trigonometric functions -------------------------------------------- */

/* (end of: Trigonometric functions) */

/* ---- Roots, reciprocal roots and the hypotenuse ------------------------- */

ZYLVMATH_API StatusCode zylsSqrt_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_64f_A26(const double* pSrc, double* pDst, int32_t len);
/* Principal square roots: the real part is never negative. */
ZYLVMATH_API StatusCode zylsSqrt_32fc_A21(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_32fc_A11(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_64fc_A50(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsSqrt_64fc_A26(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvSqrt_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvSqrt_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvSqrt_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvSqrt_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvSqrt_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvSqrt_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCbrt_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCbrt_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCbrt_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCbrt_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCbrt_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsCbrt_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvCbrt_32f_A21(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvCbrt_32f_A24(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvCbrt_32f_A11(const float* pSrc, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvCbrt_64f_A50(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvCbrt_64f_A53(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsInvCbrt_64f_A26(const double* pSrc, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsHypot_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsHypot_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsHypot_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsHypot_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsHypot_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLVMATH_API StatusCode zylsHypot_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);

/* (end of: Roots, reciprocal roots and the hypotenuse) */

/* ---- Powers ------------------------------------------------------------- */

/* (end of: Powers) */

/* ---- Inverse trigonometric functions ------------------------------------ */

/* (end of: Inverse trigonometric functions) */

/* ---- Inverse hyperbolic functions --------------------------------------- */

/* (end of: Inverse hyperbolic functions) */

/* ---- Error functions and their inverses --------------------------------- */

/* (end of: Error functions and their inverses) */

#ifdef __cplusplus
}
#endif

#endif /* ZYLVMATH_H */
