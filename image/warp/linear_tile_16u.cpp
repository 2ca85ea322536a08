/*
 * Instantiates the linear tile function for uint16_t with 1, 3 and 4 channels.
 */
#include "image/warp/linear_tile.h"

ZYL_WARP_LINEAR_INSTANCE(uint16_t)
