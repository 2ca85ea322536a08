// Shared steps of the volume resize: the argument checks with the box of
// destination samples the mapping can fill, the work-buffer size and the
// cubic weight generators. The engines (engine.h) start from the record the
// set-up fills and read nothing else of the volumes of interest.
#pragma once

#include "zylimage.h"

#include <cstdint>

struct VolumeResizeGeometry {
    double invFactorX, invFactorY, invFactorZ;
    double invOffsetX, invOffsetY, invOffsetZ;
    int32_t dstBoxX, dstBoxY, dstBoxZ;
    int32_t dstBoxEndX, dstBoxEndY, dstBoxEndZ;
    int32_t dstBoxWidth, dstBoxHeight, dstBoxDepth;
};

// Checks in the family's order; clips *srcVoi to the volume; 0 with the record
// filled, 1 for an empty box, 40 for a source origin outside the volume.
StatusCode ownrResizeSetup(const void* pSrc, const VolumeSize* srcVolume, VolumeCuboid* srcVoi, const void* pDst, const VolumeCuboid* dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int32_t interpolation, const void* pBuffer, VolumeResizeGeometry* geometry);

// Work-buffer size for a destination box of w x h x d and an accepted code
// (64-bit: the caller refuses what does not fit an int32).
int64_t ownrResizeBufBytes(int64_t w, int64_t h, int64_t d, int32_t interpolation);

// Four weights per fraction t: the taps at floor - 1, floor, floor + 1 and
// floor + 2 of the kernel evaluated at 1 + t, t, 1 - t and 2 - t.
void ownCubicWeightsLagrange(const float* fractions, int32_t count, float* weights);
void ownCubicWeightsBSpline(const float* fractions, int32_t count, float* weights);
void ownCubicWeightsCatmullRom(const float* fractions, int32_t count, float* weights);
void ownCubicWeightsB05C03(const float* fractions, int32_t count, float* weights);
