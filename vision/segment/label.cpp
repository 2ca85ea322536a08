// Marker labelling: every connected region of non-zero pixels gets its own
// label, handed out cyclically from the minimum to the maximum, by a fill
// from each still-unlabelled pixel the raster scan meets.
#include "zylvision.h"

#include "vision/frame/frame.h"

#include <climits>
#include <cstdint>

namespace {

// Fills the 4- or 8-connected region of pixels equal to `old` that holds
// (x0, y0) with `value`. Pixels are marked when pushed, so each enters the
// stack once: n int32 indices, within the 6n + 32 bytes of the buffer.
template <class T>
void fill(T* img, int64_t stride, int w, int h, int x0, int y0, T old, T value, bool eight, int32_t* stack)
{
    int64_t top = 0;
    img[int64_t(y0) * stride + x0] = value;
    stack[top++] = int32_t(int64_t(y0) * w + x0);
    while (top > 0) {
        const int32_t i = stack[--top];
        const int x = i % w, y = i / w;
        for (int dy = -1; dy <= 1; ++dy) {
            const int yy = y + dy;
            if (yy < 0 || yy >= h)
                continue;
            for (int dx = -1; dx <= 1; ++dx) {
                const int xx = x + dx;
                if (xx < 0 || xx >= w || (dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0))
                    continue;
                T& v = img[int64_t(yy) * stride + xx];
                if (v == old) {
                    v = value;
                    stack[top++] = int32_t(int64_t(yy) * w + xx);
                }
            }
        }
    }
}

template <class T>
void labelRegions(T* img, int64_t stride, RoiSize roi, T unlabelled, int minLabel, int maxLabel, int norm,
                  int* pNumber, uint8_t* pBuffer)
{
    int32_t* stack = reinterpret_cast<int32_t*>(pBuffer + ((4 - (reinterpret_cast<uintptr_t>(pBuffer) & 3)) & 3));
    int label = minLabel, count = 0;
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < roi.width; ++x)
            if (img[int64_t(y) * stride + x] == unlabelled) {
                fill(img, stride, roi.width, roi.height, x, y, unlabelled, T(label), norm == 0, stack);
                ++count;
                label = label < maxLabel ? label + 1 : minLabel;
            }
    *pNumber = count;
}

template <class T>
StatusCode labelInPlace(T* pMarker, int markerStep, RoiSize roi, int minLabel, int maxLabel, int norm, int* pNumber,
                        uint8_t* pBuffer)
{
    constexpr T U = T(~T(0));
    if (!pMarker || !pNumber || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (owncvShortStep(markerStep, int64_t(sizeof(T)), roi.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(markerStep, int(sizeof(T))))
        return StatusStepNotMultiple;
    if (maxLabel > int(U) - 1 || maxLabel < minLabel || minLabel < 1 || uint32_t(norm) > 1u)
        return StatusBadArgument;
    for (int y = 0; y < roi.height; ++y) {
        T* r = owncvRow(pMarker, markerStep, y);
        for (int x = 0; x < roi.width; ++x)
            r[x] = r[x] > 0 ? U : T(0);
    }
    labelRegions(pMarker, markerStep / int(sizeof(T)), roi, U, minLabel, maxLabel, norm, pNumber, pBuffer);
    return StatusOk;
}

StatusCode labelBufferSize(RoiSize roi, int* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t s = 6 * int64_t(roi.width) * roi.height + 32;
    // A size an int cannot hold is refused rather than reported wrapped.
    if (s > INT32_MAX)
        return StatusBadSize;
    *pSize = int(s);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliLabelMarkersGetBufferSize_8u_C1R(RoiSize roiSize, int* pBufSize)
{
    return labelBufferSize(roiSize, pBufSize);
}

ZYLVISION_API StatusCode zyliLabelMarkersGetBufferSize_8u32s_C1R(RoiSize roiSize, int* pBufSize)
{
    return labelBufferSize(roiSize, pBufSize);
}

ZYLVISION_API StatusCode zyliLabelMarkersGetBufferSize_16u_C1R(RoiSize roiSize, int* pBufSize)
{
    return labelBufferSize(roiSize, pBufSize);
}

ZYLVISION_API StatusCode zyliLabelMarkers_8u_C1IR(uint8_t* pMarker, int markerStep, RoiSize roiSize, int minLabel,
                                                  int maxLabel, int norm, int* pNumber, uint8_t* pBuffer)
{
    return labelInPlace(pMarker, markerStep, roiSize, minLabel, maxLabel, norm, pNumber, pBuffer);
}

ZYLVISION_API StatusCode zyliLabelMarkers_16u_C1IR(uint16_t* pMarker, int markerStep, RoiSize roiSize, int minLabel,
                                                   int maxLabel, int norm, int* pNumber, uint8_t* pBuffer)
{
    return labelInPlace(pMarker, markerStep, roiSize, minLabel, maxLabel, norm, pNumber, pBuffer);
}

ZYLVISION_API StatusCode zyliLabelMarkers_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep,
                                                    RoiSize roiSize, int minLabel, int maxLabel, int norm, int* pNumber,
                                                    uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pBuffer || !pNumber)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (owncvShortStep(srcStep, 1, roiSize.width) || owncvShortStep(dstStep, 4, roiSize.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(dstStep, 4))
        return StatusStepNotMultiple;
    if (minLabel < 1 || maxLabel == INT32_MAX || maxLabel < minLabel || uint32_t(norm) > 1u)
        return StatusBadArgument;
    for (int y = 0; y < roiSize.height; ++y) {
        const uint8_t* s = owncvRow(pSrc, srcStep, y);
        int32_t* d = owncvRow(pDst, dstStep, y);
        for (int x = 0; x < roiSize.width; ++x)
            d[x] = s[x] ? INT32_MAX : 0;
    }
    labelRegions(pDst, dstStep / 4, roiSize, int32_t(INT32_MAX), minLabel, maxLabel, norm, pNumber, pBuffer);
    return StatusOk;
}

} // extern "C"
