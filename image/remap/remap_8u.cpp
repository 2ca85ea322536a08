#include "image/remap/kernels.h"

ZYL_REMAP_TABLE(RemapKernelTable_8u, uint8_t, uint8_t, remap::LinearShared, remap::Cubic8u, remap::Lanczos,
                remap::LinearFused<false>)
