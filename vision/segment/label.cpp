// Marker labelling: every connected region of non-zero pixels gets its own
// label, handed out cyclically from the minimum to the maximum in raster
// order of the regions' first pixels.
#include "zylvision.h"

#include "vision/frame/frame.h"
#include "vision/segment/union_find.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// First index in [x, end) whose pixel is zero (want == false) or non-zero
// (want == true), else end; whole vectors where they fit, so that the long
// runs of blob images cost a compare per 32 or 16 pixels.
template <bool want, class S>
inline int seek(const S* s, int x, int end)
{
#if defined(__AVX2__)
    if constexpr (sizeof(S) == 1 || sizeof(S) == 2) {
        constexpr int lanes = 32 / int(sizeof(S));
        const __m256i zero = _mm256_setzero_si256();
        for (; x + lanes <= end; x += lanes) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
            const __m256i z = sizeof(S) == 1 ? _mm256_cmpeq_epi8(v, zero) : _mm256_cmpeq_epi16(v, zero);
            // Bits of the zero pixels (two per pixel for 16-bit lanes).
            uint32_t m = uint32_t(_mm256_movemask_epi8(z));
            if (want)
                m = ~m;
            if (m)
                return x + int(unsigned(__builtin_ctz(m)) / sizeof(S));
        }
    }
#endif
    for (; x < end; ++x)
        if ((s[x] != 0) == want)
            return x;
    return end;
}

// Labels the 4- or 8-connected regions of non-zero source pixels, with
// labels from minLabel to maxLabel (then minLabel again) in raster order of
// each region's first pixel, exactly as filling from every unlabelled pixel
// a raster scan meets would. The scan goes by runs of non-zero pixels: a
// run takes the label of the first run of the row above that it touches
// (over the run itself, widened by one pixel each side under eight
// neighbours) and joins every further run it touches there; a run that
// touches none starts a new provisional label, so a region's first pixel
// always starts its earliest one. Such runs start pixels no two of which
// are 4-neighbours, so there are at most (n + 1) / 2 labels. The plane
// (stride planeStride, may be the destination itself) holds each run's
// label over the run only; background pixels of it are neither written nor
// read. `fill(y, x0, x1, label)` writes the final label of a run (0 for the
// background between runs when `gaps` is set).
template <class S, class Fill>
int labelRegions(int w, int h, bool eight, const S* src, int32_t srcStep, int32_t* plane, int64_t planeStride,
                 int32_t* parent, int minLabel, int maxLabel, bool gaps, Fill fill)
{
    int32_t next = 1;
    const int widen = eight ? 1 : 0;
    for (int y = 0; y < h; ++y) {
        const S* s = owncvRow(src, srcStep, y);
        const S* sp = y > 0 ? owncvRow(src, srcStep, y - 1) : nullptr;
        int32_t* r = plane + int64_t(y) * planeStride;
        const int32_t* up = sp ? r - planeStride : nullptr;
        for (int a = seek<true>(s, 0, w); a < w;) {
            const int e = seek<false>(s, a + 1, w);
            int32_t l = 0;
            if (sp) {
                const int hi = std::min(w, e + widen);
                for (int i = std::max(0, a - widen);;) {
                    const int p = seek<true>(sp, i, hi);
                    if (p >= hi)
                        break;
                    const int32_t u = up[p];
                    l = l == 0 ? u : (u == l ? l : ownSegJoin(parent, l, u));
                    i = seek<false>(sp, p + 1, hi);
                }
            }
            if (l == 0) {
                l = next++;
                parent[l] = l;
            }
            std::fill(r + a, r + e, l);
            a = e < w ? seek<true>(s, e + 1, w) : w;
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
    // A run's plane label is one label throughout, so the final pass writes
    // whole runs again.
    for (int y = 0; y < h; ++y) {
        const S* s = owncvRow(src, srcStep, y);
        const int32_t* r = plane + int64_t(y) * planeStride;
        int g = 0;
        for (int a = seek<true>(s, 0, w); a < w;) {
            const int e = seek<false>(s, a + 1, w);
            if (gaps && g < a)
                fill(y, g, a, 0);
            fill(y, a, e, -parent[r[a]]);
            g = e;
            a = e < w ? seek<true>(s, e + 1, w) : w;
        }
        if (gaps && g < w)
            fill(y, g, w, 0);
    }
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
        roi.width, roi.height, norm == 0, static_cast<const T*>(pMarker), markerStep, plane, roi.width, parent, minLabel,
        maxLabel, false, [&](int y, int x0, int x1, int32_t label) {
            // Background pixels are zero already.
            T* d = owncvRow(pMarker, markerStep, y);
            std::fill(d + x0, d + x1, T(label));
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
    *pNumber = labelRegions(roiSize.width, roiSize.height, norm == 0, pSrc, srcStep, pDst, dstStep / 4, aligned4(pBuffer),
                            minLabel, maxLabel, true, [&](int y, int x0, int x1, int32_t label) {
                                int32_t* d = owncvRow(pDst, dstStep, y);
                                std::fill(d + x0, d + x1, label);
                            });
    return StatusOk;
}

} // extern "C"
