// Minimum and maximum filters with border of 32f images.
#include "zylimage.h"

#include "image/minmax/minmax.h"

extern "C" {

// The first template argument is what makes this a maximum: the minimum exports below pass false
// there and are otherwise the same calls. Nothing is checked at this level; the status of
// ownMinMaxBorder goes back to the caller as it is.
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    // The shared body takes the border value through a pointer, so the address of the by-value
    // parameter is passed. It is valid only until this call returns.
    return ownmm::ownMinMaxBorder<true, float, Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, pBuffer);
}

// With several channels the border value is already a pointer and is handed on untested, whatever
// borderType is.
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<true, float, Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMaxBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<true, float, Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

// The signature equals that of the C4 export, so only the Layout argument tells the two apart, and
// a mix-up would still compile.
ZYLIMAGE_API StatusCode zyliFilterMaxBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<true, float, Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

// False selects the minimum. The work buffer is sized by zyliFilterMinBorderGetBufferSize, which
// runs the same computation as its maximum counterpart, so one buffer can serve both filters for
// equal sizes, type and channel count.
ZYLIMAGE_API StatusCode zyliFilterMinBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<false, float, Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMinBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<false, float, Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFilterMinBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<false, float, Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

// As with the maximum, the AC4 layout is a separate instantiation and not a flag tested at run
// time.
ZYLIMAGE_API StatusCode zyliFilterMinBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, BorderKind borderType, const float* pBorderValue, uint8_t* pBuffer)
{
    return ownmm::ownMinMaxBorder<false, float, Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

} // extern "C"
