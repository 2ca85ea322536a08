// Float images to 8 bits by one global scale from the image itself: its
// maximum to 255, or twice its mean to 255.
#include "zylcolor.h"
#include "zylimage.h"

#include "image/frame/roi.h"

#include <cmath>

namespace {

StatusCode ownCheckTone(const void* pSrc, const void* pDst, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// trunc clamped to 0..255 (a NaN gives 0).
inline uint8_t ownTo8(float v)
{
    return !(v > 0.0f) ? 0 : v >= 255.0f ? 255 : uint8_t(int32_t(v));
}

// Rows of the source at y x srcStep / 4 floats rounded toward zero (inside
// the image for upward steps too), of the destination at y x dstStep bytes
// (products in 64 bits, so that no row address wraps).
template <class F>
void ownccToneRows(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi, F pixel)
{
    for (int32_t y = 0; y < roi.height; ++y) {
        const float* s = pSrc + int64_t(y) * srcStep / 4;
        uint8_t* d = ownRowPtr(pDst, int64_t(dstStep), y);
        for (int32_t x = 0; x < roi.width; ++x)
            d[x] = ownTo8(pixel(s[x]));
    }
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliToneMapLinear_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckTone(pSrc, pDst, roiSize))
        return s;
    float m = 0.0f;
    (void)zyliMax_32f_C1R(pSrc, srcStep, roiSize, &m);
    if (m < 0.0f)
        return StatusWarnNoOperation;
    if (!(m > 1.17549435e-38f))
        return zyliSet_8u_C1R(0, pDst, dstStep, roiSize);
    const float s = 1.0f / m;
    ownccToneRows(pSrc, srcStep, pDst, dstStep, roiSize, [s](float x) { return (x * 255.0f) * s; });
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliToneMapMean_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckTone(pSrc, pDst, roiSize))
        return s;
    double m = 0.0;
    (void)zyliMean_32f_C1R(pSrc, srcStep, roiSize, &m, 1);
    const double t = 2.0 * m;
    if (t < 0.0)
        return StatusWarnNoOperation;
    if (!(t > 1.1754943508222875e-38)) {
        (void)zyliSet_8u_C1R(0, pDst, dstStep, roiSize);
        return StatusOk;
    }
    const float s = float(127.5 / m);
    ownccToneRows(pSrc, srcStep, pDst, dstStep, roiSize, [s](float x) { return x * s; });
    return StatusOk;
}

} // extern "C"
