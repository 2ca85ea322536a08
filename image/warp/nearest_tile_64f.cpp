/*
 * Expands the nearest-neighbour instance macro of nearest_tile.h for double elements.
 */
#include "image/warp/nearest_tile.h"

ZYL_WARP_NEAREST_INSTANCE(double)
