// The affine nearest warp of 32f and 64f images against the per-pixel reference: every layout, border kind and
// direction over rotations, shears, strong scales and near-singular matrices,
// the 32-bit and the 64-bit forms alternating.
#include "image/warp_nearest_ref.h"

using namespace zyltest;

TEST(WarpAffineNearest, FloatTypesMatchReference)
{
    runReference<float, 1>(true);
    runReference<float, 3>(false);
    runReference<float, 4>(true);
    runReference<double, 1>(false);
    runReference<double, 3>(true);
    runReference<double, 4>(false);
}
