// The volume remap of 8u volumes: both layouts.
#include "volume/remap/engine.h"

// Packs the plane-pointer arguments into one record for the shared driver. Each plane has its own
// pointer, so no plane step is passed. Nothing is checked here; the driver's status goes back
// unchanged.
extern "C" ZYLIMAGE_API StatusCode zylrRemap_8u_C1PV(const uint8_t* const pSrc[], VolumeSize srcVolume, int32_t srcStep,
                                                      VolumeCuboid srcVoi, const float* const pxMap[],
                                                      const float* const pyMap[], const float* const pzMap[],
                                                      int32_t mapStep, uint8_t* const pDst[], int32_t dstStep,
                                                      VolumeSize dstVolume, int32_t interpolation)
{
    // The empty braces keep fields not assigned below, such as src and srcPlaneStep, from being
    // indeterminate.
    VolumeRemapArgs<uint8_t> a{};
    a.srcPlanes = pSrc;
    a.srcStep = srcStep;
    a.xPlanes = pxMap;
    a.yPlanes = pyMap;
    a.zPlanes = pzMap;
    // One row step serves all three coordinate maps.
    a.mapStep = mapStep;
    a.dstPlanes = pDst;
    a.dstStep = dstStep;
    // The flag must match the layout filled in above. The addresses are those of by-value
    // parameters, valid only until this call returns.
    return ownrRemapDriver<uint8_t, true>(a, &srcVolume, &srcVoi, &dstVolume, interpolation);
}

// Single-block counterpart: a base pointer plus row and plane steps replaces each pointer array.
extern "C" ZYLIMAGE_API StatusCode zylrRemap_8u_C1V(const uint8_t* pSrc, VolumeSize srcVolume, int32_t srcStep,
                                                     int32_t srcPlaneStep, VolumeCuboid srcVoi, const float* pxMap,
                                                     const float* pyMap, const float* pzMap, int32_t mapStep,
                                                     int32_t mapPlaneStep, uint8_t* pDst, int32_t dstStep,
                                                     int32_t dstPlaneStep, VolumeSize dstVolume, int32_t interpolation)
{
    VolumeRemapArgs<uint8_t> a{};
    a.src = pSrc;
    a.srcStep = srcStep;
    a.srcPlaneStep = srcPlaneStep;
    a.xMap = pxMap;
    a.yMap = pyMap;
    a.zMap = pzMap;
    a.mapStep = mapStep;
    // The x, y and z maps must share this plane spacing too.
    a.mapPlaneStep = mapPlaneStep;
    a.dst = pDst;
    a.dstStep = dstStep;
    a.dstPlaneStep = dstPlaneStep;
    // False goes with the base-pointer fields; the plane arrays stay unset here.
    return ownrRemapDriver<uint8_t, false>(a, &srcVolume, &srcVoi, &dstVolume, interpolation);
}
