// Validity of a volume box, shared by the resize, remap and affine warp
// drivers: the fields are tested in the order x, width, y, height, z, depth.
#pragma once

#include "zylimage.h"

inline StatusCode ownrCheckCuboid(const VolumeCuboid& c) {
    if (c.x < 0 || c.width < 1 || c.y < 0 || c.height < 1 || c.z < 0 || c.depth < 1)
        return StatusBadSize;
    return StatusOk;
}
