/*
 * Expands the tile header's instance macro for float with 1, 3 and 4 channels.
 */
#include "image/warp/persp_cubic_tile.h"

ZYL_WARP_PERSP_CUBIC_INSTANCE(float, 1)
ZYL_WARP_PERSP_CUBIC_INSTANCE(float, 3)
ZYL_WARP_PERSP_CUBIC_INSTANCE(float, 4)
