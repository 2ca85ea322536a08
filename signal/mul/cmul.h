// Complex products of two vectors with every product rounded first and the
// sums rounded again (no fused operations): the spectral step of the Perm
// products, of convolution and of correlation. In-place forms take the first
// operand and the second operand, which receives the product.
#pragma once

#include "zylbase.h"

#include <cstdint>

void ownsMulCplx_32fc(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* d, int64_t n);
void ownsMulCplxI_32fc(const Zyl32fc* a, Zyl32fc* bd, int64_t n);
void ownsMulCplx_64fc(const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* d, int64_t n);
// n pairs (re, im) of 64f, in place in the second operand.
void ownsMulPermPairsI_64f(const double* a, double* bd, int64_t n);
