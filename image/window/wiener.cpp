// Wiener filters of 8-bit, 16-bit signed and float images, and the size of
// their work buffer.
#include "zylimage.h"

#include "image/window/wiener.h"

extern "C" {

// The filter keeps two rows of doubles, S and Q, each with one entry per computed channel and
// output column, so the height never enters the size. On failure *pBufferSize is left unwritten.
ZYLIMAGE_API StatusCode zyliFilterWienerGetBufferSize(RoiSize roiSize, RoiSize maskSize, int32_t channels, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    // There is no separate value for the layout with alpha. It computes three channels, so the
    // size for 3 is enough for it and the size for 4 is larger.
    if (channels != 1 && channels != 3 && channels != 4)
        return StatusBadChannelCount;
    // The filter itself refuses the same masks, so a size is not handed out for a mask it would
    // reject.
    if (maskSize.width < 2 || maskSize.height < 2)
        return StatusBadMaskSize;
    // In 64 bits: the sums of a wide region do not wrap.
    const int64_t k = channels == 1 ? int64_t(roiSize.width) + maskSize.width : int64_t(channels) * roiSize.width;
    // S and Q take 16 bytes per entry, and the final 15 lets the filter align its base to 16.
    // Adding 96 before rounding down to 64 never drops below k * 16. For width 100 and 3 channels,
    // k = 300 and 4800 + 96 = 4896 rounds to 4864, giving 4879 where at most 4815 are used.
    const int64_t size = ((k * 16 + 96) & ~int64_t(63)) + 15;
    if (size > INT32_MAX)
        return StatusSizeOverflow;
    *pBufferSize = int32_t(size);
    return StatusOk;
}

// No border is made up: the window of column x starts at x - (mask.width - 1 - anchor.x), and rows
// follow the same rule, so the source must be readable around the region. A mask 5 wide with
// anchor.x = 1 reads columns x - 3 to x + 1. The images must not overlap, because rows leaving the
// window are read again after their outputs are written.
ZYLIMAGE_API StatusCode zyliFilterWiener_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<uint8_t, Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

// noise holds one level per channel, for input and output. If one of them is negligible, all three
// are estimated and overwritten, so a second call with the same array uses the stored estimates.
ZYLIMAGE_API StatusCode zyliFilterWiener_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<uint8_t, Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterWiener_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<uint8_t, Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

// Only three noise levels are read or written, and the filtering pass does not touch the
// destination's alpha.
ZYLIMAGE_API StatusCode zyliFilterWiener_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<uint8_t, Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

// Results are rounded to the nearest integer and clamped to -32768..32767 before they are stored.
ZYLIMAGE_API StatusCode zyliFilterWiener_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<int16_t, Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterWiener_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<int16_t, Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterWiener_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<int16_t, Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterWiener_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<int16_t, Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

// Levels are relative to the squared value range of the pixels the windows cover, found by an
// extra pass over the source first. The same level therefore means a different noise power on
// another image or region.
ZYLIMAGE_API StatusCode zyliFilterWiener_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<float, Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterWiener_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<float, Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterWiener_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<float, Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

// Alpha is left out of the range scan as well, so its values cannot shift the noise power of the
// three computed channels.
ZYLIMAGE_API StatusCode zyliFilterWiener_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, PixelPoint anchor, float* noise, uint8_t* pBuffer)
{
    return ownwiener::filter<float, Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor, noise, pBuffer);
}

} // extern "C"
