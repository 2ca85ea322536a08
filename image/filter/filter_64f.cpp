// The plain 64f convolution: the kernel mirrored about the caller's anchor,
// over a region whose every window lies in memory. The window is found from
// the exact byte step, and the tap engine reads the caller's kernel in place
// (its last tap first), so the work buffer is not written.
#include "zylimage.h"

#include "image/filter/engine/tap_engine.h"
#include "image/filter/engine/tap_store.h"

extern "C" {

ZYLIMAGE_API StatusCode zyliFilter_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, const double* pKernel, RoiSize kernelSize, ImagePoint anchor, uint8_t* pBuffer)
{
    (void)pBuffer;
    if (!pSrc || !pDst || !pKernel)
        return StatusNullPointer;
    const int64_t w = roiSize.width, h = roiSize.height, kw = kernelSize.width, kh = kernelSize.height;
    if (w < 1 || h < 1 || kw < 1 || kh < 1)
        return StatusBadSize;
    if (int64_t(srcStep) < (w + kw - 1) * 8 || int64_t(dstStep) < w * 8)
        return StatusBadStep;
    const uint8_t* window = reinterpret_cast<const uint8_t*>(pSrc) - (kh - 1 - anchor.y) * int64_t(srcStep)
        - (kw - 1 - anchor.x) * 8;
    // Window row j, column i meets kernel element (kh-1-j, kw-1-i): the
    // kernel read backwards from its last element.
    const bool product = (kw == 3 && kh == 3) || (kw == 5 && kh == 5) || (kh == 1 && (kw == 3 || kw == 5))
        || (kw == 1 && (kh == 3 || kh == 5));
    const TapKernel<double> k{pKernel + (kw * kh - 1), kw, kh, TapOrder::Window, product};
    ownTapRows<TapF64, 1>(reinterpret_cast<const double*>(window), srcStep, pDst, dstStep, w, h, k, StoreFloat<double>{});
    return StatusOk;
}

} // extern "C"
