// 3x3 dilation and erosion of 64-bit float images, read wholly from memory:
// the three rows of a window are reduced column by column once and shared
// by the three outputs that hold each column.
#include "zylimage.h"

#include "image/minmax/minmax.h"

namespace {

template <bool Max>
StatusCode morph3x3(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t W = roi.width;
    if (srcStep < 8 * W + 16 || dstStep < 8 * W)
        return StatusStepTooSmall;
    // Steps count in whole pixels.
    const int64_t ss = srcStep / 8, ds = dstStep / 8;
    const double* win = pSrc - ss - 1;
    constexpr int64_t kChunk = 256;
    for (int64_t y = 0; y < roi.height; ++y) {
        const double *r0 = win + y * ss, *r1 = r0 + ss, *r2 = r1 + ss;
        double* d = pDst + y * ds;
        for (int64_t x0 = 0; x0 < W; x0 += kChunk) {
            const int64_t n = std::min(kChunk, W - x0);
            double col[kChunk + 2];
            for (int64_t i = 0; i < n + 2; ++i)
                col[i] = ownmm::fold<Max>(ownmm::fold<Max>(r0[x0 + i], r1[x0 + i]), r2[x0 + i]);
            for (int64_t i = 0; i < n; ++i)
                d[x0 + i] = ownmm::fold<Max>(ownmm::fold<Max>(col[i], col[i + 1]), col[i + 2]);
        }
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliDilate3x3_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize)
{
    return morph3x3<true>(pSrc, srcStep, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliErode3x3_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize)
{
    return morph3x3<false>(pSrc, srcStep, pDst, dstStep, roiSize);
}

} // extern "C"
