// Every layout, interpolation and edge set of one element type against the
// reference, over source sizes that lower the interpolation (one pixel,
// fewer than 4 or 6), sizes where every tap path meets the image edges,
// regions inside, touching and overhanging the image, and hostile maps.
#pragma once

#include "image/remap_kit.h"

namespace remaptest {

template <class T>
void referenceSweep()
{
    struct Shape {
        int sw, sh;
        RoiRect roi;
        int dw, dh;
    };
    const Shape shapes[] = {
        {1, 7, {0, 0, 1, 7}, 5, 3},      {9, 1, {2, 0, 4, 1}, 6, 2},   {3, 9, {0, 1, 3, 5}, 7, 3},
        {5, 8, {1, 1, 9, 9}, 9, 4},      {4, 4, {0, 0, 4, 4}, 8, 8},   {6, 6, {0, 0, 6, 6}, 9, 9},
        {13, 11, {2, 3, 6, 5}, 17, 9},   {13, 11, {0, 0, 13, 11}, 33, 5}, {21, 14, {7, 1, 100, 100}, 19, 7},
        {7, 12, {6, 11, 1, 1}, 5, 5},
    };
    const int kinds[] = {1, 2, 4, 6, 16};
    uint32_t seed = 1;
    for (int layout = 0; layout < 4; ++layout)
        for (int kind : kinds)
            for (int blend = 0; blend < 2; ++blend)
                for (const Shape& sh : shapes) {
                    const int interp = kind | (blend ? int(0x80000000u) : 0);
                    const std::string what = std::string(zyltest::typeName<T>()) + "_" + kLayouts[layout].name +
                                             " kind " + std::to_string(kind) + (blend ? " blend" : "") + " src " +
                                             std::to_string(sh.sw) + "x" + std::to_string(sh.sh);
                    runCase<T>(layout, interp, sh.sw, sh.sh, sh.roi, sh.dw, sh.dh, seed++, what);
                }
}

} // namespace remaptest
