// Geometry of the warps: corner rectangles mapped to quadrangles, the
// convexity test, affine inverses, the convex-polygon clipper and the span
// rasteriser that turns a clipped quadrangle into a WarpRowSpans table.
// Points are pixel centres, y downwards; quadrangles are eight doubles in the
// corner order top-left, top-right, bottom-right, bottom-left.
#pragma once

#include "image/warp/spec.h"

#include <cstdint>

struct WarpPoint {
    double x, y;
};

// Buffer sizes of the clipper: four lines cut a quadrangle into at most
// eight points, and each pass appends a closing copy of its first point.
// The perspective set-up clips such an eight-point polygon a second time
// (up to twelve points), so the room covers that too.
inline constexpr int kWarpPolygonRoom = 16;

void ownQuadBoundingBox(const double* quad, double* bound);
void ownAffineRectToQuad(const double* c, const int64_t* rect, double* quad);
int32_t ownCheckQuadConvex(const double* quad);
int32_t ownQuadOrientation(const double* quad);
void ownAffineInvert(const double* m, double* out);
int32_t ownAffineInvertChecked(const double* a, double* out);
void ownWarpAffineCorners(const double* m, const double* rect, double* quad);
void ownAffineMapPoint(const double* c, double x, double y, double* xo, double* yo);

void ownClipPolygonToRect(WarpPoint* poly, WarpPoint* scratch, int32_t* count, double xmin, double ymin,
                          double xmax, double ymax);
void ownPolygonToRowSpans(const WarpPoint* poly, int32_t count, int32_t orientation, WarpRowSpans* table);
int32_t ownWarpQuadRegion(const double* quad, const int64_t* rect, int32_t orientation, WarpRowSpans* table,
                          int32_t* firstRow, int32_t* lastRow);

// The integer-shift test and record of an affine set-up (0: not a shift;
// 1: a shift, record written when given; -1: the shifted source misses the
// destination and the border word is exactly 7).
int ownWarpAffineRightAngleInfo(const double* c, int direction, const int64_t* srcRect, const int64_t* dstRect,
                                WarpRightAngleInfo* info, int border);

void ownBilinearRectToQuad(const double* b, const int64_t* rect, double* quad);
void ownPerspectiveRectToQuad(const double* m, const int64_t* rect, double* quad);
void ownPerspectiveMapRect(const double* m, const double* rect, double* quad);
void ownPerspectiveMapPoint(const double* m, double x, double y, double* xo, double* yo);
void ownMatrixAdjugate3x3(const double* m, double* out);
void ownAffineCoeffsRectQuad(const int64_t* rect, const double* quad, double* coeffs, int32_t* orientation,
                             int32_t forward);
void ownPerspectiveCoeffsRectQuad(const double* rect, const double* quad, double* coeffs, int32_t* orientation,
                                  int32_t forward);
void ownBilinearCoeffsRectQuad(const double* rect, const double* quad, double* coeffs);
