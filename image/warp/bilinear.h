// The bilinear warps (forward, backward and quadrangle) and their affine
// road: the inverse of a rectangle-to-quadrangle map, the edge pass, and the
// per-type bodies the exports call (instantiated in bilinear_<type>.cpp).
#pragma once

#include "zylbase.h"

#include <cstdint>

// The inverse of the bilinear map of a rectangle (or the unit square) onto
// a quadrangle, as three linear forms of the quadrangle point:
// L = r0 X + r1 Y + r2, Mx = r4 X + r6 Y + r8, My = r5 X + r7 Y + r9.
// kind 0: x = r10 + t, t = L +- sqrt(L^2 - Mx) (root 1: +), y = r3 t + My;
// kind 1: x = r10 + Mx / L, y = My; kind 2: x = Mx, y = r10 + My / L;
// kind 3: x = Mx, y = My.
struct BilinearInverse {
    double r[11];
    int32_t kind;
    int32_t root;
};

// Near-equality relative to the first operand (|a| tiny: |b| tiny).
inline bool ownBilinearNear(double a, double b)
{
    if (a <= 1e-200 && a >= -1e-200)
        return b <= 1e-10 && b >= -1e-10;
    const double r = (a - b) / a;
    return r <= 1e-10 && r >= -1e-10;
}

// Orientation of a quadrangle: 1 when it turns positively at its fourth
// corner.
inline int32_t ownBilinearOrientation(const double* q)
{
    return (q[6] - q[4]) * (q[1] - q[7]) > (q[7] - q[5]) * (q[0] - q[6]) ? 1 : 0;
}

void ownBilinearInverseRectQuad(const double* rect, const double* quad, BilinearInverse* inv, int32_t* orientation);
// The destination quadrangle of the backward affine road: the source corner
// rectangle through the inverse of the destination-to-source matrix a (its
// determinant's reciprocal, fused differences). The warp and its size query
// both form it so, so that they find the same rows.
void ownBilinearAffineBackQuad(const double* a, const int64_t* rect, double* quad);
void ownBilinearCoeffsQuadQuad(const double* srcQuad, const double* dstQuad, double* unitToSrc,
                               BilinearInverse* inv, int32_t* orientation);
void ownWarpBlendQuadEdge(void* pDst, int32_t dstStep, int32_t code, const double* quad, const int64_t* rect,
                          int32_t orientation);

template <class T, int C>
StatusCode ownWarpBilinearBody(const T* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect srcRoi, T* pDst,
                               int32_t dstStep, RoiRect dstRoi, const double* coeffs, int32_t interpolation,
                               uint8_t* pBuffer, bool back);
template <class T, int C>
StatusCode ownWarpBilinearQuadBody(const T* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect srcRoi,
                                   const double* srcQuad, T* pDst, int32_t dstStep, RoiRect dstRoi,
                                   const double* dstQuad, int32_t interpolation, uint8_t* pBuffer);
