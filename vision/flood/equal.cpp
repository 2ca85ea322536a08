// Equal-value flood fills: the region of pixels equal to the seed's value.
#include "zylvision.h"

#include "vision/flood/value_fill.h"

namespace {

// Repaints in place the connected area around a seed whose pixels share the seed's value, for one
// or three channels and 4- or 8-way neighbours. The exported fills only pick the template
// arguments and say whether the value pointer is null; floodEqual validates, copies the seed's
// value into the test and hands over to flood::ValueFill, which works in the caller's buffer.
// Callers size that buffer first with zyliFloodFillGetSize, which uses the same formula as the
// checks.
template <class T, int Ch, bool Eight>
StatusCode floodEqual(T* img, int32_t step, RoiSize roi, RoiPoint seed, const T* nv, bool nvNull,
                      ConnectedComponentRecord* rec, uint8_t* buf)
{
    // Has to come before any read of the image or nv, as it turns away null pointers and a seed
    // outside the region. The buffer's real length is not passed in, so the caller must supply at
    // least valueBufferSize(roi) bytes: for 4 x 4 pixels, 16 * 6 + 32 = 128.
    const StatusCode st =
        flood::checks<T, Ch>(img, step, roi, seed, nvNull, rec, buf, flood::valueBufferSize(roi));
    if (st != StatusOk)
        return st;
    flood::EqualTest<T, Ch> test;
    // seed.x counts pixels, so it is scaled to elements: column 5 of a three-channel row starts at
    // element 15.
    const T* s = flood::row(img, step, seed.y) + int64_t(seed.x) * Ch;
    bool same = true;
    // The seed's value is copied out because s points into the image that is about to be painted.
    // Every channel must match for same to hold: a seed of (1, 2, 3) with a new value of (1, 2, 4)
    // is still filled.
    for (int c = 0; c < Ch; ++c) {
        test.s[c] = s[c];
        same &= s[c] == nv[c];
    }
    // Nothing to do; and a new value equal to the seed's would not tell
    // written pixels from unwritten ones.
    if (same)
        return StatusOk;
    // The final false asks for no separate plane of taken pixels, which works only because the
    // return above rules out a new value equal to the seed's.
    flood::ValueFill<T, Ch, Eight, flood::EqualTest<T, Ch>, false>(img, step, roi, nv, test, buf).run(seed, rec);
    return StatusOk;
}

} // namespace

extern "C" {

// pBufSize is written only when the region is valid and its size fits in an int32.
ZYLVISION_API StatusCode zyliFloodFillGetSize(RoiSize roiSize, int32_t* pBufSize)
{
    return flood::reportSize(roiSize, flood::valueBufferSize, pBufSize);
}

// newVal is a by-value parameter, so its address is never null and stays valid for the whole call;
// hence the constant false for nvNull, here and in the other single-channel entries.
ZYLVISION_API StatusCode zyliFloodFill_4Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<uint8_t, 1, false>(pImage, imageStep, roiSize, seed, &newVal, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_8Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<uint8_t, 1, true>(pImage, imageStep, roiSize, seed, &newVal, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_4Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<uint16_t, 1, false>(pImage, imageStep, roiSize, seed, &newVal, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_8Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<uint16_t, 1, true>(pImage, imageStep, roiSize, seed, &newVal, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_4Con_32s_C1IR(int32_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, int32_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<int32_t, 1, false>(pImage, imageStep, roiSize, seed, &newVal, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_8Con_32s_C1IR(int32_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, int32_t newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<int32_t, 1, true>(pImage, imageStep, roiSize, seed, &newVal, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_4Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<float, 1, false>(pImage, imageStep, roiSize, seed, &newVal, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_8Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<float, 1, true>(pImage, imageStep, roiSize, seed, &newVal, false, pRegion, pBuffer);
}

// pNewVal must point at three values, one a channel. Its null state travels as a flag that the
// checks turn into StatusNullPointer before anything is read through it.
ZYLVISION_API StatusCode zyliFloodFill_4Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<uint8_t, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, !pNewVal, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_8Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<uint8_t, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, !pNewVal, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_4Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<uint16_t, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, !pNewVal, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_8Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<uint16_t, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, !pNewVal, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_4Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<float, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, !pNewVal, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_8Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodEqual<float, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, !pNewVal, pRegion, pBuffer);
}

} // extern "C"
