// Volume resize of 16u volumes, both layouts: thin exports over the one engine.
#include "volume/resize/engine.h"

using namespace volrs;

// Resizes unsigned 16-bit volumes, held either as one block with a plane step or as an array of
// plane pointers. The layouts differ only in the accessor pair built from the caller's pointers;
// the geometry, interpolation code and work buffer go straight through to one shared engine call,
// and its status is the result.
ZYLIMAGE_API StatusCode zylrResize_16u_C1V(const uint16_t* pSrc, VolumeSize srcVolume, int32_t srcStep, int32_t srcPlaneStep, VolumeCuboid srcVoi, uint16_t* pDst, int32_t dstStep, int32_t dstPlaneStep, VolumeCuboid dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int32_t interpolation, uint8_t* pBuffer)
{
    const ContiguousSrc<uint16_t> src{reinterpret_cast<const uint8_t*>(pSrc), elementStep<uint16_t>(srcPlaneStep)};
    const ContiguousDst<uint16_t> dst{reinterpret_cast<uint8_t*>(pDst), elementStep<uint16_t>(dstPlaneStep)};
    // Both cuboids are passed by value, so clipping further down cannot change the caller's
    // copies.
    return ownrResizeEngine<uint16_t>(pSrc, src, srcVolume, srcStep, srcVoi, pDst, dst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}

ZYLIMAGE_API StatusCode zylrResize_16u_C1PV(const uint16_t* const pSrc[], VolumeSize srcVolume, int32_t srcStep, VolumeCuboid srcVoi, uint16_t* const pDst[], int32_t dstStep, VolumeCuboid dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int32_t interpolation, uint8_t* pBuffer)
{
    const PlaneArraySrc<uint16_t> src{pSrc};
    const PlaneArrayDst<uint16_t> dst{pDst};
    return ownrResizeEngine<uint16_t>(pSrc, src, srcVolume, srcStep, srcVoi, pDst, dst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
