// The affine nearest warp of 8u, 16u and 16s images against the per-pixel reference: every layout, border kind and
// direction over rotations, shears, strong scales and near-singular matrices,
// the 32-bit and the 64-bit forms alternating.
#include "image/warp_nearest_ref.h"

using namespace zyltest;

TEST(WarpAffineNearest, IntegerTypesMatchReference)
{
    runReference<uint8_t, 1>(false);
    runReference<uint8_t, 3>(true);
    runReference<uint8_t, 4>(false);
    runReference<uint16_t, 1>(true);
    runReference<uint16_t, 3>(false);
    runReference<uint16_t, 4>(true);
    runReference<int16_t, 1>(false);
    runReference<int16_t, 3>(true);
    runReference<int16_t, 4>(false);
}
