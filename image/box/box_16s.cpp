// Box filters of 16-bit signed images: one and three channels round to
// nearest in the caller's mode, four channels (and AC4) half up on sums
// biased by 32768 an element.
#include "zylimage.h"

#include "image/box/entry.h"

extern "C" {

// A borderType outside 0 to 0xFF, or one other than 0xF0 whose low four bits are not 1, 3 or 6, is
// reported before a null pointer, bad step or bad size. borderValue may be null unless those bits
// are 6.
ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownFilterBoxBorder<int16_t, Layout::C1, ownbox::Mean::Rne, BoxCheckOrder::BorderFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    // Sums stay 32-bit while area * 65535 is below 2^31, which holds up to 32768 mask pixels; a
    // larger mask takes 64-bit sums.
    return ownFilterBoxBorder<int16_t, Layout::C3, ownbox::Mean::Rne, BoxCheckOrder::BorderFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    // For a 3 x 3 mask the bias is 9 * 32768 = 294912, so nine pixels of -32768 sum to 0, not
    // below it, in the unsigned accumulator.
    return ownFilterBoxBorder<int16_t, Layout::C4, ownbox::Mean::HalfUp, BoxCheckOrder::BorderFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterBoxBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    // A constant border reads three elements of borderValue; the fourth stays zero in the local
    // copy.
    return ownFilterBoxBorder<int16_t, Layout::AC4, ownbox::Mean::HalfUp, BoxCheckOrder::BorderFirst>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer);
}

} // extern "C"
