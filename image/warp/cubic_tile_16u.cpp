/*
 * Expands the cubic warp instance macro from the header for `uint16_t`.
 */
#include "image/warp/cubic_tile.h"

ZYL_WARP_CUBIC_INSTANCE(uint16_t)
