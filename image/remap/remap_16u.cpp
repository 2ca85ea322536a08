#include "image/remap/kernels.h"

ZYL_REMAP_TABLE(RemapKernelTable_16u, uint16_t, uint16_t, remap::LinearShared, remap::CubicLagrange, remap::Lanczos,
                remap::LinearFused<false>)
