// Volume resize of 8u volumes, both layouts: thin exports over the one engine.
#include "volume/resize/engine.h"

using namespace volrs;

// Resizes unsigned 8-bit volumes in block or plane-pointer form. Layout is settled at compile time
// by the accessor types given to the engine template, so both exports share one algorithm and
// differ only in how a plane's address is found. The engine's status is passed on as it is.
ZYLIMAGE_API StatusCode zylrResize_8u_C1V(const uint8_t* pSrc, VolumeSize srcVolume, int32_t srcStep, int32_t srcPlaneStep, VolumeCuboid srcVoi, uint8_t* pDst, int32_t dstStep, int32_t dstPlaneStep, VolumeCuboid dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int32_t interpolation, uint8_t* pBuffer)
{
    const ContiguousSrc<uint8_t> src{reinterpret_cast<const uint8_t*>(pSrc), elementStep<uint8_t>(srcPlaneStep)};
    const ContiguousDst<uint8_t> dst{reinterpret_cast<uint8_t*>(pDst), elementStep<uint8_t>(dstPlaneStep)};
    return ownrResizeEngine<uint8_t>(pSrc, src, srcVolume, srcStep, srcVoi, pDst, dst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}

ZYLIMAGE_API StatusCode zylrResize_8u_C1PV(const uint8_t* const pSrc[], VolumeSize srcVolume, int32_t srcStep, VolumeCuboid srcVoi, uint8_t* const pDst[], int32_t dstStep, VolumeCuboid dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int32_t interpolation, uint8_t* pBuffer)
{
    const PlaneArraySrc<uint8_t> src{pSrc};
    const PlaneArrayDst<uint8_t> dst{pDst};
    // Here pSrc and pDst are the addresses of the pointer tables, so a null test on them says
    // nothing about the plane pointers inside.
    return ownrResizeEngine<uint8_t>(pSrc, src, srcVolume, srcStep, srcVoi, pDst, dst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
