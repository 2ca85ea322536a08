// Morphological reconstruction: the checks, then the raster passes.
#include "zylvision.h"

#include "vision/frame/frame.h"
#include "vision/recon/recon.h"

namespace {

// Shared gate of the eight entry points, which start a pass only when this returns StatusOk. The
// tests run in a fixed order, so a call with several faults reports the first: a null mask with a
// zero width gives StatusNullPointer. The buffer is tested for null only, so the caller must have
// made it large enough.
template <class T>
StatusCode checks(const T* mask, int32_t maskStep, const T* marker, int32_t markerStep, RoiSize roi,
                  const uint8_t* buffer, int32_t norm)
{
    if (!mask || !marker || !buffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (owncvShortStep(maskStep, sizeof(T), roi.width) || owncvShortStep(markerStep, sizeof(T), roi.width))
        return StatusBadStep;
    // The entry points divide each step by the pixel size. A remainder would be lost there and the
    // rows would drift: a 16u step of 1281 bytes would turn into 640 elements, which is 1280
    // bytes.
    if (owncvStepNotMultiple(maskStep, int(sizeof(T))) || owncvStepNotMultiple(markerStep, int(sizeof(T))))
        return StatusStepNotMultiple;
    // The entry points turn 0 into eight == true and 1 into eight == false.
    if (norm != 0 && norm != 1)
        return StatusBadArgument;
    return StatusOk;
}

} // namespace

extern "C" {

// The size grows with width and height separately, not with their product. *pBufSize is written
// only on success, so after an error status the caller's variable keeps its old value.
ZYLVISION_API StatusCode zyliMorphReconstructGetBufferSize(RoiSize roiSize, int32_t dataType, int32_t numChannels, int32_t* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    // 64-bit operands keep the products below from overflowing: the largest, 32 * w with w near
    // 2^31, stays near 2^36.
    const int64_t w = roiSize.width, h = roiSize.height;
    int64_t n;
    // The type is judged before the channel count, so an unknown type with three channels gives
    // StatusBadDataType. For a 640 x 480 ROI the four cases give 3201, 6402, 10884 and 21128
    // bytes.
    switch (dataType) {
    case 1: n = 4 * w + h + 161; break;
    case 5: n = 8 * w + 2 * h + 322; break;
    case 13: n = 16 * w + h + 164; break;
    // The steepest case in width: at 67108864 pixels 32 * w alone is 2^31, which the int32 test
    // below refuses.
    case 19: n = 32 * w + h + 168; break;
    default: return StatusBadDataType;
    }
    if (numChannels != 1)
        return StatusBadChannelCount;
    // A size the int32 cannot carry is refused, not wrapped.
    if (n > INT32_MAX)
        return StatusBadSize;
    *pBufSize = int32_t(n);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphReconstructDilate_8u_C1IR(const uint8_t* pMask, int32_t maskStep, uint8_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm)
{
    const StatusCode st = checks(pMask, maskStep, pMarker, markerStep, roiSize, pBuffer, norm);
    if (st != StatusOk)
        return st;
    // The pass takes steps in elements, not bytes; the division is exact because checks() refused
    // remainders. The true selects dilation.
    recon::run_8u(pMask, maskStep / int32_t(sizeof(uint8_t)), pMarker, markerStep / int32_t(sizeof(uint8_t)), roiSize, pBuffer, true, norm == 0);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphReconstructDilate_16u_C1IR(const uint16_t* pMask, int32_t maskStep, uint16_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm)
{
    const StatusCode st = checks(pMask, maskStep, pMarker, markerStep, roiSize, pBuffer, norm);
    if (st != StatusOk)
        return st;
    recon::run_16u(pMask, maskStep / int32_t(sizeof(uint16_t)), pMarker, markerStep / int32_t(sizeof(uint16_t)), roiSize, pBuffer, true, norm == 0);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphReconstructDilate_32f_C1IR(const float* pMask, int32_t maskStep, float* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm)
{
    const StatusCode st = checks(pMask, maskStep, pMarker, markerStep, roiSize, pBuffer, norm);
    if (st != StatusOk)
        return st;
    recon::run_32f(pMask, maskStep / int32_t(sizeof(float)), pMarker, markerStep / int32_t(sizeof(float)), roiSize, pBuffer, true, norm == 0);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphReconstructDilate_64f_C1IR(const double* pMask, int32_t maskStep, double* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm)
{
    const StatusCode st = checks(pMask, maskStep, pMarker, markerStep, roiSize, pBuffer, norm);
    if (st != StatusOk)
        return st;
    recon::run_64f(pMask, maskStep / int32_t(sizeof(double)), pMarker, markerStep / int32_t(sizeof(double)), roiSize, pBuffer, true, norm == 0);
    return StatusOk;
}

// Differs from the dilating entry of the same type only in passing false for dilate, so a change
// to the checks or the step conversion belongs in both.
ZYLVISION_API StatusCode zyliMorphReconstructErode_8u_C1IR(const uint8_t* pMask, int32_t maskStep, uint8_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm)
{
    const StatusCode st = checks(pMask, maskStep, pMarker, markerStep, roiSize, pBuffer, norm);
    if (st != StatusOk)
        return st;
    recon::run_8u(pMask, maskStep / int32_t(sizeof(uint8_t)), pMarker, markerStep / int32_t(sizeof(uint8_t)), roiSize, pBuffer, false, norm == 0);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphReconstructErode_16u_C1IR(const uint16_t* pMask, int32_t maskStep, uint16_t* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm)
{
    const StatusCode st = checks(pMask, maskStep, pMarker, markerStep, roiSize, pBuffer, norm);
    if (st != StatusOk)
        return st;
    recon::run_16u(pMask, maskStep / int32_t(sizeof(uint16_t)), pMarker, markerStep / int32_t(sizeof(uint16_t)), roiSize, pBuffer, false, norm == 0);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphReconstructErode_32f_C1IR(const float* pMask, int32_t maskStep, float* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm)
{
    const StatusCode st = checks(pMask, maskStep, pMarker, markerStep, roiSize, pBuffer, norm);
    if (st != StatusOk)
        return st;
    recon::run_32f(pMask, maskStep / int32_t(sizeof(float)), pMarker, markerStep / int32_t(sizeof(float)), roiSize, pBuffer, false, norm == 0);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphReconstructErode_64f_C1IR(const double* pMask, int32_t maskStep, double* pMarker, int32_t markerStep, RoiSize roiSize, uint8_t* pBuffer, int32_t norm)
{
    const StatusCode st = checks(pMask, maskStep, pMarker, markerStep, roiSize, pBuffer, norm);
    if (st != StatusOk)
        return st;
    // The pass returns no status, so nothing after checks() can fail the call. A step of 5120
    // bytes becomes 640 doubles here.
    recon::run_64f(pMask, maskStep / int32_t(sizeof(double)), pMarker, markerStep / int32_t(sizeof(double)), roiSize, pBuffer, false, norm == 0);
    return StatusOk;
}

} // extern "C"
