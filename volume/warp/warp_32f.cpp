// The volume affine warp of 32f volumes: both layouts.
#include "volume/warp/engine.h"

// Exports the affine warp for float voxels, once for volumes given as arrays of plane pointers and
// once for single contiguous blocks. Both entries pack their pointers and byte steps into a
// VolumeWarpArgs and pass it to ownrWarpAffineDriver, whose second template argument must match
// the fields filled in. The driver does the argument checks, inverts the matrix and picks the
// kernel; pBuffer is used only when the source depth is 1.
extern "C" ZYLIMAGE_API StatusCode zylrWarpAffine_32f_C1PV(const float* const pSrc[], VolumeSize srcVolume,
                                                           int32_t srcStep, VolumeCuboid srcVoi, float* const pDst[],
                                                           int32_t dstStep, VolumeCuboid dstVoi,
                                                           const double coeffs[3][4], int32_t interpolation,
                                                           uint8_t* pBuffer)
{
    const VolumeSize size = srcVolume;
    const VolumeCuboid src = srcVoi, dst = dstVoi;
    VolumeWarpArgs<float> a{};
    a.srcPlanes = pSrc;
    a.srcStep = srcStep;
    a.dstPlanes = pDst;
    a.dstStep = dstStep;
    return ownrWarpAffineDriver<float, true>(a, &size, &src, &dst, coeffs ? &coeffs[0][0] : nullptr, interpolation,
                                          pBuffer);
}

extern "C" ZYLIMAGE_API StatusCode zylrWarpAffine_32f_C1V(const float* pSrc, VolumeSize srcVolume, int32_t srcStep,
                                                          int32_t srcPlaneStep, VolumeCuboid srcVoi, float* pDst,
                                                          int32_t dstStep, int32_t dstPlaneStep, VolumeCuboid dstVoi,
                                                          const double coeffs[3][4], int32_t interpolation,
                                                          uint8_t* pBuffer)
{
    const VolumeSize size = srcVolume;
    const VolumeCuboid src = srcVoi, dst = dstVoi;
    // Zeroing the record leaves the plane-array pointers null; the contiguous driver does not read
    // them.
    VolumeWarpArgs<float> a{};
    a.src = pSrc;
    a.srcStep = srcStep;
    a.srcPlaneStep = srcPlaneStep;
    a.dst = pDst;
    a.dstStep = dstStep;
    a.dstPlaneStep = dstPlaneStep;
    // Row starts here come from fused products of the index rather than running sums, so the two
    // layouts can differ in the last bits.
    return ownrWarpAffineDriver<float, false>(a, &size, &src, &dst, coeffs ? &coeffs[0][0] : nullptr, interpolation,
                                           pBuffer);
}
