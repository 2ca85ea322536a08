// Marker labelling: every connected region of non-zero pixels gets its own
// label, handed out cyclically from the minimum to the maximum in raster
// order of the regions' first pixels.
#include "zylvision.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

inline int32_t findRoot(int32_t* parent, int32_t l)
{
    while (parent[l] != l) {
        parent[l] = parent[parent[l]];
        l = parent[l];
    }
    return l;
}

// Joins the sets of a and b under the smaller root, so that every set's
// root is its earliest provisional label; returns that root.
inline int32_t join(int32_t* parent, int32_t a, int32_t b)
{
    a = findRoot(parent, a);
    b = findRoot(parent, b);
    if (a < b)
        std::swap(a, b);
    parent[a] = b;
    return b;
}

// Labels the 4- or 8-connected regions of non-zero source pixels, with
// labels from minLabel to maxLabel (then minLabel again) in raster order of
// each region's first pixel, exactly as filling from every unlabelled pixel
// a raster scan meets would. One raster pass gives provisional labels (a new
// one where no earlier neighbour is set) and joins the regions that meet;
// a region's first pixel always starts its earliest label. Provisional
// labels start pixels no two of which are 4-neighbours, so there are at most
// (n + 1) / 2 of them. `plane` (n int32, stride planeStride) may be the
// destination itself; the result is written through `out`.
template <class S, class Out>
int labelRegions(int w, int h, bool eight, const S* src, int32_t srcStep, int32_t* plane, int64_t planeStride,
                 int32_t* parent, int minLabel, int maxLabel, Out out)
{
    int32_t next = 1;
    for (int y = 0; y < h; ++y) {
        const S* s = owncvRow(src, srcStep, y);
        int32_t* r = plane + int64_t(y) * planeStride;
        const int32_t* up = y > 0 ? r - planeStride : nullptr;
        for (int x = 0; x < w; ++x) {
            if (s[x] == 0) {
                r[x] = 0;
                continue;
            }
            // Set neighbours in the row above that touch each other, or the
            // left neighbour, are in one region already: only regions that
            // may still be apart are joined.
            const int32_t L = x > 0 ? r[x - 1] : 0;
            const int32_t U = up ? up[x] : 0;
            int32_t l;
            if (!eight)
                l = L && U ? (L == U ? L : join(parent, L, U)) : (L | U);
            else if (U)
                l = L ? L : U;
            else {
                const int32_t UL = up && x > 0 ? up[x - 1] : 0;
                const int32_t UR = up && x + 1 < w ? up[x + 1] : 0;
                const int32_t first = L ? L : UL;
                l = first && UR ? join(parent, first, UR) : (first | UR);
            }
            if (l == 0) {
                l = next++;
                parent[l] = l;
            }
            r[x] = l;
        }
    }
    // Roots in increasing order are the regions in raster order of their
    // first pixels; every other label's parent is smaller, so one ascending
    // pass resolves it. Final labels are stored negated.
    int count = 0, label = minLabel;
    for (int32_t l = 1; l < next; ++l) {
        const int32_t p = parent[l];
        if (p == l) {
            parent[l] = -label;
            ++count;
            label = label < maxLabel ? label + 1 : minLabel;
        } else
            parent[l] = parent[p];
    }
    parent[0] = 0;
    for (int y = 0; y < h; ++y)
        out(y, plane + int64_t(y) * planeStride, parent);
    return count;
}

inline int32_t* aligned4(uint8_t* p)
{
    return reinterpret_cast<int32_t*>(p + ((4 - (reinterpret_cast<uintptr_t>(p) & 3)) & 3));
}

template <class T>
StatusCode labelInPlace(T* pMarker, int markerStep, RoiSize roi, int minLabel, int maxLabel, int norm, int* pNumber,
                        uint8_t* pBuffer)
{
    constexpr int U = T(~T(0)); // the largest label is one below it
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
    const int64_t n = int64_t(roi.width) * roi.height;
    int32_t* plane = aligned4(pBuffer);
    int32_t* parent = plane + n;
    *pNumber = labelRegions(
        roi.width, roi.height, norm == 0, static_cast<const T*>(pMarker), markerStep, plane, roi.width, parent, minLabel, maxLabel, [&](int y, const int32_t* r, const int32_t* fin) {
            T* d = owncvRow(pMarker, markerStep, y);
            for (int x = 0; x < roi.width; ++x)
                d[x] = T(-fin[r[x]]);
        });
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
    *pNumber = labelRegions(roiSize.width, roiSize.height, norm == 0, pSrc, srcStep, pDst, dstStep / 4, aligned4(pBuffer), minLabel, maxLabel,
        [&](int, const int32_t* r, const int32_t* fin) {
            int32_t* d = const_cast<int32_t*>(r);
            for (int x = 0; x < roiSize.width; ++x)
                d[x] = -fin[r[x]];
        });
    return StatusOk;
}

} // extern "C"
