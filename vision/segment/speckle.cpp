// Speckle marking: 4-connected regions whose neighbouring pixels differ by
// at most a given amount, grown depth first from their first pixel in
// raster order; regions of at most a given size take the new value.
#include "zylvision.h"

#include "vision/frame/frame.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

template <class T>
inline bool joins(T a, T b, T maxDiff)
{
    if constexpr (std::is_floating_point_v<T>)
        return std::fabs(a - b) <= maxDiff;
    else
        return std::abs(int64_t(a) - int64_t(b)) <= int64_t(maxDiff);
}

template <class T>
StatusCode markSpeckles(T* pSrcDst, int step, RoiSize roi, T newVal, int maxSpeckleSize, T maxDiff, int norm,
                        uint8_t* pBuffer)
{
    if (!pSrcDst || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (norm != 1)
        return StatusBadSpeckleNorm;
    const int w = roi.width, h = roi.height;
    const int64_t n = int64_t(w) * h;
    uint8_t* base = pBuffer + ((64 - (reinterpret_cast<uintptr_t>(pBuffer) & 63)) & 63);
    int32_t* stack = reinterpret_cast<int32_t*>(base);
    int32_t* label = stack + 2 * n;
    uint8_t* speckle = reinterpret_cast<uint8_t*>(label + n);
    std::memset(label, 0, size_t(n) * 4);
    int32_t next = 1;
    for (int y = 0; y < h; ++y) {
        T* row = owncvRow(pSrcDst, step, y);
        const int32_t* lrow0 = label + int64_t(y) * w;
        for (int x = 0; x < w; ++x) {
            T& p = row[x];
            if (p == newVal)
                continue;
            const int32_t l = lrow0[x];
            if (l != 0) {
                if (speckle[l - 1])
                    p = newVal;
                continue;
            }
            const int32_t k = next++;
            label[int64_t(y) * w + x] = k;
            int64_t top = 0, count = 1;
            stack[0] = x;
            stack[1] = y;
            top = 1;
            while (top > 0) {
                --top;
                const int cx = stack[2 * top], cy = stack[2 * top + 1];
                const T* crow = owncvRow(pSrcDst, step, cy);
                int32_t* lrow = label + int64_t(cy) * w;
                const T cv = crow[cx];
                auto visit = [&](const T* vrow, int32_t* lr, int qx, int qy) {
                    const T qv = vrow[qx];
                    if (lr[qx] != 0 || qv == newVal || !joins(cv, qv, maxDiff))
                        return;
                    lr[qx] = k;
                    stack[2 * top] = qx;
                    stack[2 * top + 1] = qy;
                    ++top;
                    ++count;
                };
                // Right, left, up, down.
                if (cx + 1 < w)
                    visit(crow, lrow, cx + 1, cy);
                if (cx > 0)
                    visit(crow, lrow, cx - 1, cy);
                if (cy > 0)
                    visit(owncvRow(pSrcDst, step, cy - 1), lrow - w, cx, cy - 1);
                if (cy + 1 < h)
                    visit(owncvRow(pSrcDst, step, cy + 1), lrow + w, cx, cy + 1);
            }
            const bool small = count <= maxSpeckleSize;
            speckle[k - 1] = small;
            if (small)
                p = newVal;
        }
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliMarkSpecklesGetBufferSize(RoiSize roiSize, DataTypeCode dataType, int numChannels,
                                                       int* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (dataType != 1 && dataType != 5 && dataType != 7 && dataType != 13)
        return StatusBadDataType;
    if (numChannels != 1)
        return StatusBadChannelCount;
    const int64_t s = 13 * int64_t(roiSize.width) * roiSize.height + 64;
    // A size an int cannot hold is refused rather than reported wrapped.
    if (s > INT32_MAX)
        return StatusBadSize;
    *pBufSize = int(s);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMarkSpeckles_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize, uint8_t newVal,
                                                  int maxSpeckleSize, uint8_t maxPixDiff, int norm, uint8_t* pBuffer)
{
    return markSpeckles(pSrcDst, srcDstStep, roiSize, newVal, maxSpeckleSize, maxPixDiff, norm, pBuffer);
}

ZYLVISION_API StatusCode zyliMarkSpeckles_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, RoiSize roiSize, uint16_t newVal,
                                                   int maxSpeckleSize, uint16_t maxPixDiff, int norm, uint8_t* pBuffer)
{
    return markSpeckles(pSrcDst, srcDstStep, roiSize, newVal, maxSpeckleSize, maxPixDiff, norm, pBuffer);
}

ZYLVISION_API StatusCode zyliMarkSpeckles_16s_C1IR(int16_t* pSrcDst, int srcDstStep, RoiSize roiSize, int16_t newVal,
                                                   int maxSpeckleSize, int16_t maxPixDiff, int norm, uint8_t* pBuffer)
{
    return markSpeckles(pSrcDst, srcDstStep, roiSize, newVal, maxSpeckleSize, maxPixDiff, norm, pBuffer);
}

ZYLVISION_API StatusCode zyliMarkSpeckles_32f_C1IR(float* pSrcDst, int srcDstStep, RoiSize roiSize, float newVal,
                                                   int maxSpeckleSize, float maxPixDiff, int norm, uint8_t* pBuffer)
{
    return markSpeckles(pSrcDst, srcDstStep, roiSize, newVal, maxSpeckleSize, maxPixDiff, norm, pBuffer);
}

} // extern "C"
