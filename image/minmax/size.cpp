// Work-buffer size of the minimum and maximum filters with border (one size
// serves both).
#include "zylimage.h"

#include "image/minmax/minmax.h"

namespace {

// The checks run in a fixed order and the first failure decides the status, so a bad region hides
// a bad mask. On those failures *pSize keeps its old value; only the overflow case sets it to 0.
StatusCode minMaxSize(RoiSize roi, RoiSize mask, DataTypeCode type, int32_t channels, int32_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (mask.width < 1 || mask.height < 1)
        return StatusBadMaskSize;
    if (channels != 1 && channels != 3 && channels != 4)
        return StatusBadChannelCount;
    if (type != DataType8u && type != DataType16u && type != DataType16s && type != DataType32f)
        return StatusBadDataType;
    // Element size in bytes: 1 for 8u, 4 for 32f, and 2 for what is left, which the check above
    // has narrowed to 16u and 16s.
    const int64_t es = type == DataType8u ? 1 : type == DataType32f ? 4 : 2;
    // The size is formed in 64 bits so that it can be compared with the int32 limit before it is
    // narrowed.
    const int64_t n = ownmm::ownMinMaxBytes(roi.width, roi.height, mask.width, mask.height, channels, es,
                                            type == DataType32f);
    // Beyond int32 no buffer can be described: refused rather than wrapped.
    if (n > 0x7FFFFFFF) {
        *pSize = 0;
        return StatusSizeOverflow;
    }
    *pSize = int32_t(n);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliFilterMaxBorderGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize)
{
    return minMaxSize(roiSize, maskSize, dataType, numChannels, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliFilterMinBorderGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize)
{
    return minMaxSize(roiSize, maskSize, dataType, numChannels, pBufferSize);
}

} // extern "C"
