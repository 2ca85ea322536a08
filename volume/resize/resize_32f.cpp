// Volume resize of 32f volumes, both layouts: thin exports over the one engine.
#include "volume/resize/engine.h"

using namespace volrs;

// Resizes float volumes through the same engine as the integer sample types, from either a
// contiguous block or a table of plane pointers. An accessor for each side is built on the stack,
// lives for the one call and owns no samples, so the caller keeps source, destination and work
// buffer alive until the status comes back.
ZYLIMAGE_API StatusCode zylrResize_32f_C1V(const float* pSrc, VolumeSize srcVolume, int32_t srcStep, int32_t srcPlaneStep, VolumeCuboid srcVoi, float* pDst, int32_t dstStep, int32_t dstPlaneStep, VolumeCuboid dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int32_t interpolation, uint8_t* pBuffer)
{
    const ContiguousSrc<float> src{reinterpret_cast<const uint8_t*>(pSrc), elementStep<float>(srcPlaneStep)};
    const ContiguousDst<float> dst{reinterpret_cast<uint8_t*>(pDst), elementStep<float>(dstPlaneStep)};
    return ownrResizeEngine<float>(pSrc, src, srcVolume, srcStep, srcVoi, pDst, dst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}

ZYLIMAGE_API StatusCode zylrResize_32f_C1PV(const float* const pSrc[], VolumeSize srcVolume, int32_t srcStep, VolumeCuboid srcVoi, float* const pDst[], int32_t dstStep, VolumeCuboid dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int32_t interpolation, uint8_t* pBuffer)
{
    // No plane step exists in this layout: the planes need not be evenly spaced in memory.
    const PlaneArraySrc<float> src{pSrc};
    const PlaneArrayDst<float> dst{pDst};
    return ownrResizeEngine<float>(pSrc, src, srcVolume, srcStep, srcVoi, pDst, dst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
