// Volume resize of 16s volumes, both layouts: thin exports over the one engine.
#include "volume/resize/engine.h"

using namespace volrs;

// Exports resize for signed 16-bit volumes in two layouts: one block addressed by a row step and a
// plane step, or an array of plane pointers. Each export wraps source and destination in accessors
// that hide the layout, then calls the same engine template and returns its status unchanged, with
// no argument checked at this level.
ZYLIMAGE_API StatusCode zylrResize_16s_C1V(const int16_t* pSrc, VolumeSize srcVolume, int32_t srcStep, int32_t srcPlaneStep, VolumeCuboid srcVoi, int16_t* pDst, int32_t dstStep, int32_t dstPlaneStep, VolumeCuboid dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int32_t interpolation, uint8_t* pBuffer)
{
    // The plane step reaches the engine only inside this accessor; the row step is passed as a
    // separate argument.
    const ContiguousSrc<int16_t> src{reinterpret_cast<const uint8_t*>(pSrc), elementStep<int16_t>(srcPlaneStep)};
    const ContiguousDst<int16_t> dst{reinterpret_cast<uint8_t*>(pDst), elementStep<int16_t>(dstPlaneStep)};
    return ownrResizeEngine<int16_t>(pSrc, src, srcVolume, srcStep, srcVoi, pDst, dst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}

ZYLIMAGE_API StatusCode zylrResize_16s_C1PV(const int16_t* const pSrc[], VolumeSize srcVolume, int32_t srcStep, VolumeCuboid srcVoi, int16_t* const pDst[], int32_t dstStep, VolumeCuboid dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int32_t interpolation, uint8_t* pBuffer)
{
    const PlaneArraySrc<int16_t> src{pSrc};
    const PlaneArrayDst<int16_t> dst{pDst};
    return ownrResizeEngine<int16_t>(pSrc, src, srcVolume, srcStep, srcVoi, pDst, dst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
