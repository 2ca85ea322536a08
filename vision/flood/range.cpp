// Flood fills by range: the region of pixels within a range fixed around
// the seed's value.
#include "zylvision.h"

#include "vision/flood/value_fill.h"

#include <limits>
#include <type_traits>

namespace {

// Repaints the connected area whose pixels lie between two limits worked out once from the seed,
// so unlike a gradient fill it cannot drift away from the seed's value. The exported functions
// choose type, channels and neighbourhood; floodRange validates, derives the limits with bounds
// and picks one of two flood::ValueFill variants, depending on whether painted pixels would still
// pass the test. The work buffer follows flood::valueBufferSize, the same size the equal-value
// fills use.
template <class T>
void bounds(T s, T lower, T upper, T& lo, T& hi)
{
    if constexpr (std::is_floating_point_v<T>) {
        lo = s - lower;
        hi = s + upper;
    } else {
        // Integer limits are clamped to the type's range, since a wrapped limit would turn the
        // range inside out. For uint8_t, seed 250 with upper 10 gives 260, which becomes 255 and
        // not 4; seed 10 with lower 20 gives 0 and not 246. The sum is compared as int32, where
        // two uint16_t values still fit.
        constexpr int32_t top = std::numeric_limits<T>::max();
        lo = lower > s ? T(0) : T(s - lower);
        hi = int32_t(s) + int32_t(upper) > top ? T(top) : T(s + upper);
    }
}

template <class T, int Ch, bool Eight>
StatusCode floodRange(T* img, int32_t step, RoiSize roi, RoiPoint seed, const T* nv, const T* lower,
                      const T* upper, bool ptrNull, ConnectedComponentRecord* rec, uint8_t* buf, bool earlyOut)
{
    // Guards every read below: ptrNull covers nv, lower and upper, and the seed is known to be
    // inside the region before its pixel is looked at.
    const StatusCode st =
        flood::checks<T, Ch>(img, step, roi, seed, ptrNull, rec, buf, flood::valueBufferSize(roi));
    if (st != StatusOk)
        return st;
    const T* s = flood::row(img, step, seed.y) + int64_t(seed.x) * Ch;
    // On request, a seed that already holds the new value in all channels ends the call with
    // StatusOk, leaving image and record as they were. Without the request the fill goes on, since
    // neighbours with other values inside the range may still need painting.
    if (earlyOut) {
        bool same = true;
        for (int c = 0; c < Ch; ++c)
            same &= s[c] == nv[c];
        if (same)
            return StatusOk;
    }
    using Test = flood::RangeTest<T, Ch>;
    // The limits are stored by value, so painting the seed later does not move them. Each channel
    // has its own pair: a seed of (100, 50, 0) with deltas of 5 gives 95..105, 45..55 and 0..5.
    // With one channel and the limits 95..105, a new value of 103 takes the variant with its own
    // plane and 200 the one without.
    Test test;
    for (int c = 0; c < Ch; ++c)
        bounds(s[c], lower[c], upper[c], test.lo[c], test.hi[c]);
    // A new value inside the range would be found again: the pixels taken
    // are then told by a plane of their own.
    if (test(nv))
        flood::ValueFill<T, Ch, Eight, Test, true>(img, step, roi, nv, test, buf).run(seed, rec);
    else
        flood::ValueFill<T, Ch, Eight, Test, false>(img, step, roi, nv, test, buf).run(seed, rec);
    return StatusOk;
}

} // namespace

extern "C" {

// The value and both deltas are by-value parameters whose addresses cannot be null, so ptrNull is
// false in the single-channel entries.
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<uint8_t, 1, false>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer, false);
}

// The one entry that passes true for earlyOut: if the seed already equals newVal, nothing is
// painted and pRegion is not written.
ZYLVISION_API StatusCode zyliFloodFill_Range8Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<uint8_t, 1, true>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer, true);
}

ZYLVISION_API StatusCode zyliFloodFill_Range4Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<uint16_t, 1, false>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer, false);
}

ZYLVISION_API StatusCode zyliFloodFill_Range8Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<uint16_t, 1, true>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer, false);
}

// Float limits are plain sums and differences without clamping.
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<float, 1, false>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer, false);
}

ZYLVISION_API StatusCode zyliFloodFill_Range8Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<float, 1, true>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer, false);
}

// The three-channel entries read three elements through each of pNewVal, pMinDelta and pMaxDelta.
// The null tests are joined into one flag, so any null gives StatusNullPointer before a value is
// read.
ZYLVISION_API StatusCode zyliFloodFill_Range4Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<uint8_t, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer, false);
}

ZYLVISION_API StatusCode zyliFloodFill_Range8Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<uint8_t, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer, false);
}

ZYLVISION_API StatusCode zyliFloodFill_Range4Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<uint16_t, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer, false);
}

ZYLVISION_API StatusCode zyliFloodFill_Range8Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<uint16_t, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer, false);
}

ZYLVISION_API StatusCode zyliFloodFill_Range4Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<float, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer, false);
}

ZYLVISION_API StatusCode zyliFloodFill_Range8Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodRange<float, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer, false);
}

} // extern "C"
