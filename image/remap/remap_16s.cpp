/*
 * Defines the 16s kernel tables from fused linear, Lagrange cubic and Lanczos policies.
 */
#include "image/remap/kernels.h"

ZYL_REMAP_TABLE(RemapKernelTable_16s, int16_t, uint16_t, remap::LinearFused<false>, remap::CubicLagrange,
                remap::Lanczos, remap::LinearFused<false>)
