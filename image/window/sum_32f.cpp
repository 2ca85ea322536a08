// Window sums of float images: the float box filter with a factor of 1
// (every product by it exact), so each output adds its window's pixels in
// the box filter's fixed order and a value that is not finite reaches only
// the outputs whose windows hold it. Every layout works in place when the
// source pointer is the destination pointer (the four-channel form with
// alpha too: the box filter's pieces allow it). The border word is checked
// as in the other window sums.
#include "zylimage.h"

#include "image/box/entry.h"

namespace {

template <Layout L>
StatusCode sumWindow32f(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize,
                        RoiSize maskSize, int32_t border, const float* borderValue, uint8_t* pBuffer,
                        BoxCheckOrder order)
{
    float local[4];
    const StatusCode s = ownCheckBoxBorder(order, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, borderValue,
                                           L == Layout::AC4 ? 3 : kStored<L>, pBuffer, local);
    if (s != StatusOk)
        return s;
    const BoxGeom g(maskSize);
    const bool inPlace = pSrc == pDst;
    if constexpr (L == Layout::AC4) {
        return ownbox::runFamily<float, L>(pSrc, srcStep, pDst, dstStep, roiSize, ownbox::Ac4Family{g, 1.0f, inPlace},
                                           border, local, pBuffer);
    } else {
        // The sum over one pixel is the pixel.
        if (g.mw == 1 && g.mh == 1) {
            if (inPlace)
                return StatusOk;
            if constexpr (L == Layout::C1)
                return zyliCopy_32f_C1R(pSrc, srcStep, pDst, dstStep, roiSize);
            else if constexpr (L == Layout::C3)
                return zyliCopy_32f_C3R(pSrc, srcStep, pDst, dstStep, roiSize);
            else
                return zyliCopy_32f_C4R(pSrc, srcStep, pDst, dstStep, roiSize);
        }
        return ownbox::runFamily<float, L>(pSrc, srcStep, pDst, dstStep, roiSize,
                                           ownbox::FloatFamily<kStored<L>>{g, 1.0f, inPlace}, border, local, pBuffer);
    }
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliSumWindow_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer)
{
    return sumWindow32f<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer, BoxCheckOrder::PointersFirst);
}

ZYLIMAGE_API StatusCode zyliSumWindow_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer)
{
    return sumWindow32f<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer, BoxCheckOrder::PointersFirst);
}

ZYLIMAGE_API StatusCode zyliSumWindow_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer)
{
    return sumWindow32f<Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer, BoxCheckOrder::PointersFirst);
}

ZYLIMAGE_API StatusCode zyliSumWindow_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, int32_t borderType, const float* borderValue, uint8_t* pBuffer)
{
    return sumWindow32f<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, pBuffer, BoxCheckOrder::BorderFirst);
}

} // extern "C"
