// Inpainting: the state built by Init in caller memory and the internal
// steps shared by the set-up and filling units.
//
// All work stays inside a box: the mask's bounding rectangle grown by the
// integer radius plus one on every side and clipped to the region.
#pragma once

#include "zylvision.h"

#include <cstdint>

struct InpaintState {
    uint8_t* maskImage;      // 255 on the hole, 0 elsewhere (box-sized)
    uint8_t* workImage;      // band, then 255 = still unknown
    int16_t* gradImage;      // per pixel and channel (x, y) image derivatives
    int16_t* distGradImage;  // flag 0: per pixel (x, y) distance derivatives x 4096
    float* distImage;        // the caller's distance map over the box
    uint64_t* order;         // fill keys, sorted
    uint8_t* weights;        // neighbour table, 28-byte records
    uint8_t* morphSpecK;     // (2R+1) square of ones
    uint8_t* morphSpec3;     // 3 x 3 cross
    int32_t roiWidth, roiHeight;
    int32_t boxWidth, boxHeight;
    int32_t channels;
    int32_t flag;
    int32_t count;
    int32_t boxX, boxY, boxRectWidth, boxRectHeight;
    float radius;
    int32_t weightCount;
    int32_t byteStep;
    int32_t distStep;
    int32_t gradStep;
    int32_t distGradStep;
};
static_assert(sizeof(InpaintState) <= 144);

// One neighbour-table record.
struct InpaintNeighbour {
    int32_t ux, uy;  // p - q
    float weight;
    int32_t byteOffset, distOffset, gradOffset, dstOffset;
};
static_assert(sizeof(InpaintNeighbour) == 28);

// Count of non-zero mask bytes and their bounding rectangle {x, y, w, h}
// ({-1, -1, 0, 0} when there is none).
void ownInpaintMaskBounds_8u_C1R(const uint8_t* pMask, int32_t maskStep, RoiSize roi, int32_t* pCount,
                                 int32_t* pRect);

// Fill keys of the positive distances in row order, at most maxCount;
// returns the number written.
int32_t ownInpaintFillKeys_32f_C1R(const float* pDist, int32_t distStep, RoiSize roi, uint64_t* pKeys,
                                   int32_t maxCount);

// Gradient kernels over a box: Abs (method 1) or signed (method 0), one or
// three interleaved channels.
template <bool Abs, int Ch>
void ownInpaintGrad_8u(const uint8_t* pSrc, int32_t srcStep, int16_t* pGrad, int32_t gradStep, const uint8_t* pBand,
                       int32_t bandStep, RoiSize roi);
template <bool Abs, int Ch>
void ownInpaintGradKnown_8u(const uint8_t* pSrc, int32_t srcStep, int16_t* pGrad, int32_t gradStep,
                            const uint8_t* pBand, int32_t bandStep, const uint8_t* pHole, int32_t holeStep,
                            RoiSize roi);
template <bool Abs, int Ch>
void ownInpaintGradUpdate_8u(const uint8_t* pImg, int32_t imgStep, int16_t* pGrad, int32_t gradStep, uint8_t* pFlag,
                             int32_t flagStep, RoiSize roi, int32_t row, int32_t col);
void ownInpaintDistGrad_32f16s_C1R(const float* pDist, int32_t distStep, int16_t* pGrad, int32_t gradStep,
                                   const uint8_t* pHole, int32_t holeStep, RoiSize roi, int32_t scale);
