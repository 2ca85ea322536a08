/*
 * Expands the tile header's instance macro for uint16_t with 1, 3 and 4 channels.
 */
#include "image/warp/persp_cubic_tile.h"

ZYL_WARP_PERSP_CUBIC_INSTANCE(uint16_t, 1)
ZYL_WARP_PERSP_CUBIC_INSTANCE(uint16_t, 3)
ZYL_WARP_PERSP_CUBIC_INSTANCE(uint16_t, 4)
