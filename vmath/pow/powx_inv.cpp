// Reciprocals for the constant-exponent powers of exponent -1 (the fast
// single-precision kernel and the A50 double one): 1/x, a zero giving the
// infinity of its sign and StatusWarnSingularity; infinities give zeros,
// NaNs stay NaN, and overflowing or subnormal quotients are silent.
//
// They are the reciprocal kernels' IEEE divisions, correctly rounded: the
// estimate-and-refine sequences of the 512-bit instruction set they stand
// for start from a 14-bit reciprocal estimate this machine lacks, and the
// division is exact, the same on every processor and faster here than the
// 12-bit estimate with its refinement.
#include "vmath/arith/arith.h"
#include "vmath/pow/pow.h"

StatusCode ownVmPowxInv_32f(const float* src, float* dst, int32_t len)
{
    return ownVmInv_32f_A21(src, dst, len);
}

StatusCode ownVmPowxInv_64f(const double* src, double* dst, int32_t len)
{
    return ownVmInv_64f_A50(src, dst, len);
}
