// 3x3 peak search: pixels whose magnitude exceeds a threshold and that are
// the largest (positive values) or smallest (the others) of their 3x3
// square or cross, listed in raster order up to a capacity. A frame of
// `border` pixels is only looked at as neighbours.
#include "zylvision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The result is a multiple of 128 plus 32. For w = 10: 480 rounds down to 384, and setting bit 32
// gives 416.
StatusCode ownPeaksBufferSize(int32_t w, int32_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (w < 1)
        return StatusBadSize;
    // Computed in 64 bits so that a wide image reaches the overflow check below instead of
    // wrapping.
    const int64_t s = ((32 * int64_t(w) + 160) & ~int64_t(127)) | 32;
    if (s > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSize = int32_t(s);
    return StatusOk;
}

inline bool ownSame(float v, float e)
{
    // The tolerance is the smallest normal float, so values of ordinary size must be equal to
    // pass. A NaN operand, or the difference of two equal infinities, compares false.
    return std::fabs(v - e) <= 0x1p-126f;
}
inline bool ownSame(int32_t v, int32_t e)
{
    return v == e;
}
inline bool ownAbove(float v, float t)
{
    return std::fabs(v) > t;
}
inline bool ownAbove(int32_t v, int32_t t)
{
    // Widened first because the magnitude of the lowest int32 does not fit an int32.
    return std::abs(int64_t(v)) > int64_t(t);
}

template <class T>
StatusCode ownFindPeaks(const T* pSrc, int32_t srcStep, RoiSize roi, T threshold, RoiPoint* pPeak, int32_t maxPeakCount,
                        int32_t* pPeakCount, int32_t norm, int32_t border, const uint8_t* pBuffer)
{
    if (!pSrc || !pPeak || !pPeakCount || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1 || maxPeakCount < 1 || border < 1)
        return StatusBadSize;
    // A border of exactly half the size passes and leaves nothing to visit: width 4 with border 2
    // gives zero peaks and StatusOk.
    if (float(border) > 0.5f * float(roi.width) || float(border) > 0.5f * float(roi.height))
        return StatusBadSize;
    // Both element types take 4 bytes. Negative steps stop here too, since the width is at least
    // 1.
    if (srcStep / 4 < roi.width)
        return StatusBadStep;
    if (srcStep % 4 != 0)
        return StatusStepNotMultiple;
    if (norm != 0 && norm != 1)
        return StatusBadArgument;
    // The count is written only after the argument checks, so a rejected call leaves the caller's
    // value alone.
    int32_t count = 0;
    *pPeakCount = 0;
    auto row = [&](int64_t y) { return reinterpret_cast<const T*>(reinterpret_cast<const char*>(pSrc) + y * srcStep); };
    // With border at least 1, the rows and columns one step away stay inside the image.
    for (int64_t y = border; y < int64_t(roi.height) - border; ++y) {
        const T *up = row(y - 1), *mid = row(y), *dn = row(y + 1);
        for (int64_t x = border; x < int64_t(roi.width) - border; ++x) {
            const T v = mid[x];
            // A NaN compares false and is skipped here. A negative threshold lets zeros through.
            if (!ownAbove(v, threshold))
                continue;
            // v takes part in both extremes, so a tie still counts as a peak: two adjacent 7s
            // above their other neighbours are both listed.
            T hi = std::max({mid[x - 1], v, mid[x + 1], up[x], dn[x]});
            T lo = std::min({mid[x - 1], v, mid[x + 1], up[x], dn[x]});
            // Norm 0 adds the four corners for the full square; norm 1 stays with the cross.
            if (norm == 0) {
                hi = std::max({hi, up[x - 1], up[x + 1], dn[x - 1], dn[x + 1]});
                lo = std::min({lo, up[x - 1], up[x + 1], dn[x - 1], dn[x + 1]});
            }
            if (!ownSame(v, v > 0 ? hi : lo))
                continue;
            pPeak[count] = RoiPoint{int32_t(x), int32_t(y)};
            *pPeakCount = ++count;
            // A full list ends the search with StatusOk; the count is already current because it
            // is stored with each peak.
            if (count >= maxPeakCount)
                return StatusOk;
        }
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliFindPeaks3x3GetBufferSize_32f_C1R(int32_t roiWidth, int32_t* pBufferSize)
{
    return ownPeaksBufferSize(roiWidth, pBufferSize);
}

ZYLVISION_API StatusCode zyliFindPeaks3x3GetBufferSize_32s_C1R(int32_t roiWidth, int32_t* pBufferSize)
{
    return ownPeaksBufferSize(roiWidth, pBufferSize);
}

ZYLVISION_API StatusCode zyliFindPeaks3x3_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float threshold, RoiPoint* pPeak, int32_t maxPeakCount, int32_t* pPeakCount, int32_t norm, int32_t border, uint8_t* pBuffer)
{
    return ownFindPeaks(pSrc, srcStep, roiSize, threshold, pPeak, maxPeakCount, pPeakCount, norm, border, pBuffer);
}

ZYLVISION_API StatusCode zyliFindPeaks3x3_32s_C1R(const int32_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t threshold, RoiPoint* pPeak, int32_t maxPeakCount, int32_t* pPeakCount, int32_t norm, int32_t border, uint8_t* pBuffer)
{
    return ownFindPeaks(pSrc, srcStep, roiSize, threshold, pPeak, maxPeakCount, pPeakCount, norm, border, pBuffer);
}

} // extern "C"
