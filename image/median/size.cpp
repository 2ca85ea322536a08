// Work-buffer size of the median filters with border.
#include "zylimage.h"

#include "image/median/border.h"

extern "C" {

// Checks the geometry, then the channel and type pairing, and reports the byte total from
// ownMedianAreas. Earlier failures leave *pBufferSize untouched; an overflow sets it to 0.
ZYLIMAGE_API StatusCode zyliFilterMedianBorderGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    // The low bit is clear for even sizes, so 3x5 passes and 4x3 is refused.
    if (maskSize.width < 1 || maskSize.height < 1 || !(maskSize.width & 1) || !(maskSize.height & 1))
        return StatusBadMaskSize;
    int64_t e;
    if (numChannels == 3 || numChannels == 4) {
        if (dataType != DataType8u && dataType != DataType16u && dataType != DataType16s)
            return StatusBadDataType;
    } else {
        if (numChannels != 1)
            return StatusBadChannelCount;
        // Float is accepted for one channel only.
        if (dataType != DataType8u && dataType != DataType16u && dataType != DataType16s && dataType != DataType32f)
            return StatusBadDataType;
    }
    // Other types were refused above, so the final 2 covers just 16u and 16s.
    e = dataType == DataType8u ? 1 : dataType == DataType32f ? 4 : 2;
    const ownmed::Areas a = ownmed::ownMedianAreas(roiSize.width, roiSize.height, maskSize.width, maskSize.height, e,
                                                   dataType, numChannels);
    // The total is compared before narrowing: 2147483647 still fits int32_t, 2147483648 does not.
    if (a.total > 0x7FFFFFFF) {
        *pBufferSize = 0;
        return StatusSizeOverflow;
    }
    *pBufferSize = int32_t(a.total);
    return StatusOk;
}

} // extern "C"
