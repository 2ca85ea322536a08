// Inpainting set-up: the hole's bounds, the fill keys, the state size and
// the state itself (box images, neighbour table, morphology objects and the
// sorted processing list).
//
// A fill key is the distance widened to double with its low 28 bits
// replaced by the pixel's index in the box, so one sort orders the pixels by
// distance and equal distances by index. Keys are positive, so they are
// sorted as unsigned integers, which is the same order as doubles for every
// finite distance and stays a strict order where an infinite distance plus
// index bits would read as a NaN.
#include "vision/inpaint/inpaint.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

void ownInpaintMaskBounds_8u_C1R(const uint8_t* pMask, int32_t maskStep, RoiSize roi, int32_t* pCount,
                                 int32_t* pRect)
{
    *pCount = 0;
    int32_t n = 0, x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    for (int32_t y = 0; y < roi.height; ++y) {
        const uint8_t* m = owncvRow(pMask, maskStep, y);
        for (int32_t x = 0; x < roi.width; ++x) {
            if (!m[x])
                continue;
            ++n;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    *pCount = n;
    if (!n) {
        pRect[0] = pRect[1] = -1;
        pRect[2] = pRect[3] = 0;
        return;
    }
    pRect[0] = x0;
    pRect[1] = y0;
    pRect[2] = x1 - x0 + 1;
    pRect[3] = y1 - y0 + 1;
}

int32_t ownInpaintFillKeys_32f_C1R(const float* pDist, int32_t distStep, RoiSize roi, uint64_t* pKeys,
                                   int32_t maxCount)
{
    int32_t n = 0;
    for (int32_t y = 0; y < roi.height; ++y) {
        const float* d = owncvRow(pDist, distStep, y);
        for (int32_t x = 0; x < roi.width; ++x) {
            if (!(d[x] > 0.0f))
                continue;
            if (n >= maxCount)
                return n;
            const uint64_t index = uint64_t(y) * uint64_t(roi.width) + uint64_t(x);
            pKeys[n++] = (std::bit_cast<uint64_t>(double(d[x])) & ~((uint64_t(1) << 28) - 1)) | index;
        }
    }
    return n;
}

namespace {

inline int64_t a64(int64_t v)
{
    return (v + 63) & ~int64_t(63);
}
inline int64_t a16(int64_t v)
{
    return (v + 15) & ~int64_t(15);
}

struct Geometry {
    int32_t count;  // hole pixels
    int32_t R;
    int32_t bx, by, bw, bh;
    int32_t SK, BK, S3, B3;
    int64_t T;  // bytes before the neighbour table
    int64_t table, list, byteImg, distImg, gradImg, distGradImg;
    int64_t stateSize, bufSize;
    StatusCode status3;
};

// Everything GetSize and Init derive from the hole and the radius, in 64
// bits; StatusBadSize when a size does not fit 32 bits or the box has 2^28
// pixels or more (its indices would not fit the keys).
StatusCode geometry(const uint8_t* pMask, int32_t maskStep, RoiSize roi, float radius, int32_t flag,
                    int32_t channels, Geometry* g)
{
    int32_t rect[4];
    ownInpaintMaskBounds_8u_C1R(pMask, maskStep, roi, &g->count, rect);
    if (!g->count)
        return StatusOk;
    // The radius below 2^15 keeps the table and the offsets in 32 bits; a
    // larger one covers any box anyway, but its table would not fit.
    if (radius >= 32768.0f)
        return StatusBadSize;
    const int32_t R = int32_t(radius);
    g->R = R;
    const int64_t mx = rect[0], my = rect[1], mw = rect[2], mh = rect[3];
    const int64_t x0 = std::max<int64_t>(mx - R - 1, 0), y0 = std::max<int64_t>(my - R - 1, 0);
    const int64_t we = std::min<int64_t>(mw + 2 * R + 2 + std::min<int64_t>(mx - R - 1, 0), roi.width - x0);
    const int64_t he = std::min<int64_t>(mh + 2 * R + 2 + std::min<int64_t>(my - R - 1, 0), roi.height - y0);
    if (we * he >= (int64_t(1) << 28))
        return StatusBadSize;
    g->bx = int32_t(x0);
    g->by = int32_t(y0);
    g->bw = int32_t(we);
    g->bh = int32_t(he);
    const RoiSize box{g->bw, g->bh};
    const int32_t side = 2 * R + 1;
    if (StatusCode st = zyliMorphologyBorderGetSize_8u_C1R(box, {side, side}, &g->SK, &g->BK))
        return st;
    g->status3 = zyliMorphologyBorderGetSize_8u_C1R(box, {3, 3}, &g->S3, &g->B3);
    if (g->status3)
        return g->status3;
    g->T = (a16(g->SK) + a16(g->S3) + 207) & ~int64_t(63);
    const int64_t k2 = int64_t(side) * side;
    g->table = a64(28 * k2);
    g->list = a64(8 * int64_t(g->count));
    g->byteImg = he * a64(we);
    g->distImg = he * a64(4 * we);
    g->gradImg = he * a64(4 * we * channels);
    g->distGradImg = flag == 0 ? he * a64(4 * we) : 0;
    g->stateSize = 64 + g->T + g->table + g->list + 2 * g->byteImg + g->distImg + g->gradImg + g->distGradImg;
    g->bufSize = int64_t(g->BK) + g->B3 + k2;
    if (g->stateSize > INT32_MAX || g->bufSize > INT32_MAX)
        return StatusBadSize;
    return StatusOk;
}

// radius < 1 or a flag other than 0 and 1; a NaN radius too, since the
// integer radius and every size would be undefined.
inline bool badRadiusOrFlag(float radius, int32_t flag)
{
    return !(radius >= 1.0f) || (flag != 0 && flag != 1);
}

StatusCode init(InpaintState** ppState, const float* pDist, int32_t distStep, const uint8_t* pMask, int32_t maskStep,
                RoiSize roi, float radius, int32_t flag, uint8_t* pStateBuf, uint8_t* pBuf, int32_t channels)
{
    if (!pMask)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (maskStep < roi.width)
        return StatusBadStep;
    if (!pDist || !ppState)
        return StatusNullPointer;
    if (distStep < 4 * int64_t(roi.width))
        return StatusBadStep;
    if (distStep % 4)
        return StatusStepNotMultiple;
    if (!pStateBuf)
        return StatusNullPointer;
    int32_t count = 0, rect[4];
    ownInpaintMaskBounds_8u_C1R(pMask, maskStep, roi, &count, rect);
    if (!pBuf && count)
        return StatusNullPointer;
    if (badRadiusOrFlag(radius, flag))
        return StatusBadArgument;
    Geometry g{};
    if (StatusCode st = geometry(pMask, maskStep, roi, radius, flag, channels, &g))
        return st;

    InpaintState s{};
    s.roiWidth = roi.width;
    s.roiHeight = roi.height;
    s.flag = flag;
    s.radius = radius;
    s.channels = 1;
    if (!g.count) {
        std::memcpy(pStateBuf, &s, sizeof s);
        *ppState = reinterpret_cast<InpaintState*>(pStateBuf);
        return StatusOk;
    }
    const RoiSize box{g.bw, g.bh};
    const int32_t R = g.R, side = 2 * R + 1;
    s.channels = channels;
    s.boxWidth = s.boxRectWidth = g.bw;
    s.boxHeight = s.boxRectHeight = g.bh;
    s.boxX = g.bx;
    s.boxY = g.by;
    s.byteStep = int32_t(a64(g.bw));
    s.distStep = int32_t(a64(4 * int64_t(g.bw)));
    s.gradStep = int32_t(a64(4 * int64_t(g.bw) * channels));
    s.distGradStep = flag == 0 ? int32_t(a64(4 * int64_t(g.bw))) : 0;

    // The two morphology objects behind the header, then the 64-byte
    // aligned part.
    uint8_t* base = pStateBuf;
    s.morphSpecK = base + 144;
    s.morphSpec3 = s.morphSpecK + a16(g.SK);
    uint8_t* p = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(base) + uintptr_t(g.T) + 63) &
                                            ~uintptr_t(63));
    s.weights = p;
    p += g.table;
    s.order = reinterpret_cast<uint64_t*>(p);
    p += g.list;
    s.maskImage = p;
    p += g.byteImg;
    s.workImage = p;
    p += g.byteImg;
    s.distImage = reinterpret_cast<float*>(p);
    p += g.distImg;
    s.gradImage = reinterpret_cast<int16_t*>(p);
    p += g.gradImg;
    s.distGradImage = reinterpret_cast<int16_t*>(p);

    // Structuring elements: the square of ones behind both buffers.
    uint8_t* ones = pBuf + int64_t(g.BK) + g.B3;
    std::memset(ones, 1, size_t(side) * size_t(side));
    zyliMorphologyBorderInit_8u_C1R(box, ones, {side, side}, reinterpret_cast<MorphBorderSpec*>(s.morphSpecK), pBuf);
    static constexpr uint8_t cross[9] = {0, 1, 0, 1, 1, 1, 0, 1, 0};
    zyliMorphologyBorderInit_8u_C1R(box, cross, {3, 3}, reinterpret_cast<MorphBorderSpec*>(s.morphSpec3),
                                    pBuf + g.BK);

    for (int32_t y = 0; y < g.bh; ++y) {
        const uint8_t* m = owncvRow(pMask, maskStep, g.by + y) + g.bx;
        uint8_t* d = s.maskImage + int64_t(y) * s.byteStep;
        for (int32_t x = 0; x < g.bw; ++x)
            d[x] = m[x] > 0 ? 255 : m[x];
        std::memcpy(owncvRow(s.distImage, s.distStep, y), owncvRow(pDist, distStep, g.by + y) + g.bx,
                    size_t(g.bw) * 4);
    }

    auto* rec = reinterpret_cast<InpaintNeighbour*>(s.weights);
    const float r2 = radius * radius;
    int32_t n = 0;
    for (int32_t cy = -R; cy <= R; ++cy)
        for (int32_t cx = -R; cx <= R; ++cx) {
            const float d2 = float(cx * cx + cy * cy);
            if (d2 > r2 || (cx == 0 && cy == 0))
                continue;
            InpaintNeighbour e{};
            e.ux = -cx;
            e.uy = -cy;
            const float sd = std::sqrt(d2);
            e.weight = flag == 0 ? 1.0f / (d2 * sd) : 1.0f / (sd * (1.0f + d2 * d2));
            e.byteOffset = cy * s.byteStep + cx;
            e.distOffset = cy * (s.distStep / 4) + cx;
            e.gradOffset = cy * (s.gradStep / 2) + 2 * channels * cx;
            e.dstOffset = 0;
            std::memcpy(rec + n, &e, sizeof e);
            ++n;
        }
    s.weightCount = n;

    s.count = ownInpaintFillKeys_32f_C1R(s.distImage, s.distStep, box, s.order, g.count);
    std::sort(s.order, s.order + s.count);
    std::memcpy(pStateBuf, &s, sizeof s);
    *ppState = reinterpret_cast<InpaintState*>(pStateBuf);
    return StatusOk;
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliInpaintGetSize(const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float radius,
                                            int32_t flag, int32_t channels, int32_t* pStateSize, int32_t* pBufSize)
{
    if (!pMask)
        return StatusNullPointer;
    if (maskStep < roiSize.width)
        return StatusBadStep;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (!pStateSize || !pBufSize)
        return StatusNullPointer;
    if (badRadiusOrFlag(radius, flag))
        return StatusBadArgument;
    if (channels != 1 && channels != 3)
        return StatusUnsupportedParam;
    Geometry g{};
    if (StatusCode st = geometry(pMask, maskStep, roiSize, radius, flag, channels, &g))
        return st;
    if (!g.count) {
        *pStateSize = 192;
        *pBufSize = 0;
        return StatusOk;
    }
    *pStateSize = int32_t(g.stateSize);
    *pBufSize = int32_t(g.bufSize);
    return g.status3;
}

ZYLVISION_API StatusCode zyliInpaintInit_8u_C1R(InpaintState** ppState, const float* pDist, int32_t distStep,
                                                const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float radius,
                                                int32_t flag, uint8_t* pStateBuf, uint8_t* pBuf)
{
    return init(ppState, pDist, distStep, pMask, maskStep, roiSize, radius, flag, pStateBuf, pBuf, 1);
}

ZYLVISION_API StatusCode zyliInpaintInit_8u_C3R(InpaintState** ppState, const float* pDist, int32_t distStep,
                                                const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float radius,
                                                int32_t flag, uint8_t* pStateBuf, uint8_t* pBuf)
{
    return init(ppState, pDist, distStep, pMask, maskStep, roiSize, radius, flag, pStateBuf, pBuf, 3);
}

}  // extern "C"
