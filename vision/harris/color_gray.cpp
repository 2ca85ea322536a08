// A three-channel gradient reduced to one channel: the largest magnitude,
// the mean (integer types, in fixed point) or plain sum (float) of the
// magnitudes, or the root mean square.
#include "zylvision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

// Rounding to nearest with ties to even, whatever the caller's rounding
// mode, then saturation.
inline int64_t ownRoundEven(float v, int64_t maxv)
{
    // floor does not depend on the rounding mode, so the fraction d lies in [0, 1) and the tie
    // test decides alone: 2.5 stays 2, 3.5 becomes 4.
    const float f = std::floor(v);
    const float d = v - f;
    int64_t r = int64_t(f);
    if (d > 0.5f || (d == 0.5f && (r & 1)))
        ++r;
    return std::clamp<int64_t>(r, 0, maxv);
}

template <class T>
void ownColorToGrayRow(const T* __restrict s, T* __restrict d, int64_t w, int32_t norm)
{
    constexpr float kThird = 0.33333334f;
    if constexpr (std::is_same_v<T, float>) {
        for (int64_t x = 0; x < w; ++x) {
            const float a = s[3 * x], b = s[3 * x + 1], c = s[3 * x + 2];
            // The pixel (3, -4, 0) gives 4 for norm 0, 7 for norm 1 and sqrt(25 / 3), about 2.89,
            // for the rest.
            if (norm == 0)
                d[x] = std::max(std::max(std::fabs(a), std::fabs(b)), std::fabs(c));
            else if (norm == 1)
                d[x] = (std::fabs(a) + std::fabs(b)) + std::fabs(c);
            else
                d[x] = std::sqrt(((a * a + b * b) + c * c) * kThird);
        }
    } else {
        constexpr bool k8 = std::is_same_v<T, uint8_t>;
        for (int64_t x = 0; x < w; ++x) {
            // Widened to 64 bits because three squared 16-bit samples can reach about 1.29e10,
            // beyond 32 bits.
            const int64_t a = s[3 * x], b = s[3 * x + 1], c = s[3 * x + 2];
            // Norm 1 divides by three in fixed point, 1365 / 4096 or 5461 / 16384, with half a
            // unit added before the shift. For 8-bit samples 10, 20, 31 that is (61 * 1365 + 2048)
            // >> 12 = 20. Three samples of 255 give 255, so no clamp is needed there.
            if (norm == 0)
                d[x] = T(std::max({a, b, c}));
            else if (norm == 1)
                d[x] = k8 ? T(((a + b + c) * 1365 + 2048) >> 12) : T(((a + b + c) * 5461 + 8192) >> 14);
            else
                d[x] = T(ownRoundEven(std::sqrt(float(a * a + b * b + c * c) * kThird), k8 ? 255 : 65535));
        }
    }
}

template <class T>
StatusCode ownColorToGray(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, int32_t norm)
{
    constexpr int e = int(sizeof(T));
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Steps count bytes. Negative and zero ones fail here too, since each row needs at least one
    // full pixel.
    if (int64_t(srcStep) < 3 * e * int64_t(roi.width) || int64_t(dstStep) < e * int64_t(roi.width))
        return StatusBadStep;
    // Rows are reached by byte offset, so a step off the element size would misalign the row
    // pointers.
    if (e > 1 && (srcStep % e != 0 || dstStep % e != 0))
        return StatusStepNotMultiple;
    // The unsigned cast lets one comparison refuse negative norms as well.
    if (uint32_t(norm) > 2)
        return StatusBadArgument;
    for (int64_t y = 0; y < roi.height; ++y)
        ownColorToGrayRow(reinterpret_cast<const T*>(reinterpret_cast<const char*>(pSrc) + y * srcStep),
                          reinterpret_cast<T*>(reinterpret_cast<char*>(pDst) + y * dstStep), roi.width, norm);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliGradientColorToGray_8u_C3C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t norm)
{
    return ownColorToGray(pSrc, srcStep, pDst, dstStep, roiSize, norm);
}

ZYLVISION_API StatusCode zyliGradientColorToGray_16u_C3C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t norm)
{
    return ownColorToGray(pSrc, srcStep, pDst, dstStep, roiSize, norm);
}

ZYLVISION_API StatusCode zyliGradientColorToGray_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t norm)
{
    return ownColorToGray(pSrc, srcStep, pDst, dstStep, roiSize, norm);
}

} // extern "C"
