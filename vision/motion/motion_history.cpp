// Motion history: pixels where the silhouette shows motion take the current
// timestamp; pixels whose last motion is older than the duration are
// cleared.
#include "vision/frame/frame.h"

#include <cstdint>
#include <type_traits>

namespace {

template <class S>
inline bool moving(S v)
{
    if constexpr (std::is_same_v<S, float>)
        return v != 0.0f || v != v;  // NaN and denormals count as motion
    else
        return v != 0;
}

template <class S>
StatusCode update(const S* pSil, int32_t silStep, float* pMhi, int32_t mhiStep, RoiSize roi, float timestamp,
                  float duration)
{
    if (pSil == nullptr || pMhi == nullptr)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (owncvShortStep(silStep, sizeof(S), roi.width) || owncvShortStep(mhiStep, 4, roi.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(silStep, int(sizeof(S))) || mhiStep % 4 != 0)
        return StatusStepNotMultiple;
    if (duration < 0.0f)
        return StatusOutOfRange;
    // A NaN limit keeps every pixel without motion as it is.
    const float limit = timestamp - duration;
    for (int64_t y = 0; y < roi.height; ++y) {
        const S* s = owncvRow(pSil, silStep, y);
        float* h = owncvRow(pMhi, mhiStep, y);
        for (int64_t x = 0; x < roi.width; ++x) {
            const float v = h[x];
            h[x] = moving(s[x]) ? timestamp : v < limit ? 0.0f : v;
        }
    }
    return StatusOk;
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliUpdateMotionHistory_8u32f_C1IR(const uint8_t* pSilhouette, int32_t silhStep, float* pMHI, int32_t mhiStep, RoiSize roiSize, float timestamp, float duration)
{
    return update(pSilhouette, silhStep, pMHI, mhiStep, roiSize, timestamp, duration);
}
ZYLVISION_API StatusCode zyliUpdateMotionHistory_16u32f_C1IR(const uint16_t* pSilhouette, int32_t silhStep, float* pMHI, int32_t mhiStep, RoiSize roiSize, float timestamp, float duration)
{
    return update(pSilhouette, silhStep, pMHI, mhiStep, roiSize, timestamp, duration);
}
ZYLVISION_API StatusCode zyliUpdateMotionHistory_32f_C1IR(const float* pSilhouette, int32_t silhStep, float* pMHI, int32_t mhiStep, RoiSize roiSize, float timestamp, float duration)
{
    return update(pSilhouette, silhStep, pMHI, mhiStep, roiSize, timestamp, duration);
}

}  // extern "C"
