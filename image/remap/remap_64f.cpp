/*
 * Defines the 64f kernel tables, with a Lanczos policy of their own.
 */
#include "image/remap/kernels.h"

ZYL_REMAP_TABLE(RemapKernelTable_64f, double, double, remap::LinearFused<false>, remap::CubicLagrange,
                remap::Lanczos64, remap::LinearFused<false>)
