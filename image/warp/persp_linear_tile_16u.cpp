/*
 * Expands the shared linear perspective tile macro for uint16_t pixels.
 */
#include "image/warp/persp_linear_tile.h"

ZYL_WARP_PERSP_LINEAR_TYPE(ZYL_WARP_PERSP_LINEAR, uint16_t)
