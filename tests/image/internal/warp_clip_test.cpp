// The warps' polygon clipper: what it returns lies in the rectangle, also
// for polygons of huge coordinates whose interpolated vertices round far off.
#include "zylimage.h"

#include "image/warp/geometry.h"

#include <gtest/gtest.h>

TEST(WarpClip, HugeCoordinatesStayInRectangle)
{
    // The image of a source region under a bilinear transform with a 1e300
    // and a 2^32 coefficient; clipping it to a 11 x 2 destination region
    // left a vertex near -1e286.
    const double c[2][4] = {{0x1.7e43c8800759cp+996, 0x1.000000008p+32, 0x1.05p-3, 0x1.4fp+2},
                            {0, -0x1.19799812dea11p-40, 0x0.0000000000001p-1022, 0x0.0000000000001p-1022}};
    double quad[4][2];
    zyliGetBilinearQuad({0, 1, 11, 8}, quad, c);
    WarpPoint poly[kWarpPolygonRoom], scratch[kWarpPolygonRoom];
    for (int i = 0; i < 4; ++i)
        poly[i] = {quad[i][0], quad[i][1]};
    int32_t n = 4;
    ownClipPolygonToRect(poly, scratch, &n, 2, 0, 12, 1);
    for (int i = 0; i < n; ++i) {
        EXPECT_GE(poly[i].x, 2 - 1e-9) << i;
        EXPECT_LE(poly[i].x, 12 + 1e-9) << i;
        EXPECT_GE(poly[i].y, 0 - 1e-9) << i;
        EXPECT_LE(poly[i].y, 1 + 1e-9) << i;
    }
}
