// Minimum and maximum filters with border of 8u images.
#include "zylimage.h"

#include "image/minmax/minmax.h"

extern "C" {

// The pixel type is the second template argument, so 8u gets its own instantiation of the shared
// body. The caller's border value is converted to uint8_t before it arrives: 300 becomes 44
// without an error.
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    // The address of the local parameter stands in for the one-element border array that the
    // pointer-taking exports receive from their callers.
    return ownmm::ownMinMaxBorder<true, uint8_t, Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, pBuffer);
}

// Destination and work buffer are both uint8_t pointers here, so the compiler does not notice if
// the two are swapped; the argument order has to be kept by hand.
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<true, uint8_t, Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMaxBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<true, uint8_t, Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

// AC4 takes the same arguments as C4 and differs in the Layout argument alone.
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<true, uint8_t, Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

// The false argument turns the same body into the minimum filter. A buffer for it is sized with
// DataType8u, which minMaxSize counts as one byte an element.
ZYLIMAGE_API StatusCode zyliFilterMinBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<false, uint8_t, Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMinBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<false, uint8_t, Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMinBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<false, uint8_t, Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

// This completes the minimum set; a change to the argument list of ownMinMaxBorder has to be
// carried through each of these forwarding calls.
ZYLIMAGE_API StatusCode zyliFilterMinBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const uint8_t* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<false, uint8_t, Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

} // extern "C"
