// Segment boundaries: one raster pass sets a pixel to the boundary value
// when an already visited neighbour holds a different segment value.
// Visited neighbours that became boundaries no longer count, which keeps
// the boundary one pixel wide.
#include "zylvision.h"

#include "vision/frame/frame.h"

#include <cstdint>

namespace {

template <class T>
void boundSegments(T* img, int64_t stride, RoiSize roi, T B, bool eight)
{
    const int w = roi.width, h = roi.height;
    auto differs = [B](T u, T v) { return u != B && u != v; };
    for (int y = 0; y < h; ++y) {
        T* r = img + int64_t(y) * stride;
        const T* up = y > 0 ? r - stride : nullptr;
        for (int x = 0; x < w; ++x) {
            const T v = r[x];
            bool mark = x > 0 && differs(r[x - 1], v);
            if (up) {
                mark |= differs(up[x], v);
                if (eight) {
                    mark |= x > 0 && differs(up[x - 1], v);
                    mark |= x + 1 < w && differs(up[x + 1], v);
                }
            }
            if (mark)
                r[x] = B;
        }
    }
}

template <class T>
StatusCode bound(T* pMarker, int markerStep, RoiSize roi, T val, int norm)
{
    if (!pMarker)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (owncvShortStep(markerStep, int64_t(sizeof(T)), roi.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(markerStep, int(sizeof(T))))
        return StatusStepNotMultiple;
    if (uint32_t(norm) > 1u)
        return StatusBadArgument;
    boundSegments(pMarker, markerStep / int(sizeof(T)), roi, val, norm == 0 && roi.width > 1);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliBoundSegments_8u_C1IR(uint8_t* pMarker, int markerStep, RoiSize roiSize, uint8_t val,
                                                   int norm)
{
    return bound(pMarker, markerStep, roiSize, val, norm);
}

ZYLVISION_API StatusCode zyliBoundSegments_16u_C1IR(uint16_t* pMarker, int markerStep, RoiSize roiSize, uint16_t val,
                                                    int norm)
{
    return bound(pMarker, markerStep, roiSize, val, norm);
}

} // extern "C"
