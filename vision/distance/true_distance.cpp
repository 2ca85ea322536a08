// Exact Euclidean distance transform: squared distances down each column,
// then the lower envelope of parabolas along each row, then square roots.
#include "zylvision.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace {

inline int64_t roundUp4(int64_t v)
{
    return (v + 3) & ~int64_t(3);
}

// Squares of pixel offsets, formed in 64 bits so that no size wraps them.
inline float square(int64_t k)
{
    return float(k * k);
}

// Column pass, done a row at a time over all columns. The upward scan keeps
// u (distance in rows to the nearest zero at or below, h or more for none)
// in the destination as integers; the downward scan turns it into the
// squared distance to the column's nearest zero, or FLT_MAX.
void columns(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, int w, int h, int32_t* g)
{
    int32_t* u = reinterpret_cast<int32_t*>(owncvRow(pDst, dstStep, h - 1));
    const uint8_t* s = owncvRow(pSrc, srcStep, h - 1);
    for (int x = 0; x < w; ++x)
        u[x] = s[x] == 0 ? 0 : h;
    for (int y = h - 2; y >= 0; --y) {
        int32_t* r = reinterpret_cast<int32_t*>(owncvRow(pDst, dstStep, y));
        const int32_t* below = reinterpret_cast<const int32_t*>(owncvRow(pDst, dstStep, y + 1));
        s = owncvRow(pSrc, srcStep, y);
        for (int x = 0; x < w; ++x)
            r[x] = s[x] == 0 ? 0 : below[x] + 1;
    }
    for (int x = 0; x < w; ++x)
        g[x] = h - 1;
    for (int y = 0; y < h; ++y) {
        float* r = owncvRow(pDst, dstStep, y);
        const int32_t* ur = reinterpret_cast<const int32_t*>(r);
        for (int x = 0; x < w; ++x) {
            const int32_t v = std::min(g[x] + 1, ur[x]);
            g[x] = v;
            r[x] = v < h ? square(v) : FLT_MAX;
        }
    }
}

// Row pass: the lower envelope of the parabolas F(q) + (x - q)^2.
void row(float* d, int w, const float* rcp, float* F, float* z, int32_t* v)
{
    std::copy(d, d + w, F);
    int k = 0;
    v[0] = 0;
    z[0] = -FLT_MAX;
    z[1] = FLT_MAX;
    for (int q = 1; q < w; ++q) {
        const float t = F[q] + square(q);
        float s;
        for (;;) {
            const int p = v[k];
            s = (t - (F[p] + square(p))) * rcp[q - p];
            // s is at most FLT_MAX / 2 in magnitude, so the first parabola
            // is never dropped; k == 0 only keeps that a certainty.
            if (s > z[k] || k == 0)
                break;
            --k;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = FLT_MAX;
    }
    k = 0;
    for (int x = 0; x < w; ++x) {
        while (float(x) > z[k + 1])
            ++k;
        d[x] = F[v[k]] + square(x - v[k]);
    }
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliTrueDistanceTransformGetBufferSize_8u32f_C1R(RoiSize roiSize, int* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    const int64_t m4 = roundUp4(std::max(roiSize.width, roiSize.height));
    const int64_t size = 52 * m4 + 28 * int64_t(roiSize.height) + 84;
    // A size that an int cannot hold would come back wrapped and too small.
    if (size > INT32_MAX)
        return StatusBadSize;
    *pBufferSize = int(size);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliTrueDistanceTransform_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                                             RoiSize roiSize, uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (owncvShortStep(srcStep, 1, roiSize.width) || owncvShortStep(dstStep, 4, roiSize.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(dstStep, 4))
        return StatusStepNotMultiple;
    const int w = roiSize.width, h = roiSize.height;
    const int64_t w4 = roundUp4(w);
    uint8_t* base = pBuffer + ((16 - (reinterpret_cast<uintptr_t>(pBuffer) & 15)) & 15);
    float* work = reinterpret_cast<float*>(base);

    columns(pSrc, srcStep, pDst, dstStep, w, h, reinterpret_cast<int32_t*>(work));
    if (w > 1) {
        float* rcp = work + w4;
        float* F = work + 2 * w4;
        float* z = work + 3 * w4;
        int32_t* v = reinterpret_cast<int32_t*>(work + 4 * w4 + 1);
        rcp[0] = 0;
        for (int k = 1; k < w; ++k)
            rcp[k] = float(0.5 / double(k));
        for (int y = 0; y < h; ++y)
            row(owncvRow(pDst, dstStep, y), w, rcp, F, z, v);
    }
    for (int y = 0; y < h; ++y) {
        float* r = owncvRow(pDst, dstStep, y);
        for (int x = 0; x < w; ++x)
            r[x] = std::sqrt(r[x]);
    }
    return StatusOk;
}

} // extern "C"
