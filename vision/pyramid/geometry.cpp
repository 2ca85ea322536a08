// The size rule of neighbouring pyramid layers and the pyramid descriptor.
// All size products are single precision, as every caller of the rule must
// agree to the pixel.
#include "vision/pyramid/pyramid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// trunc(x) as an integer of I, saturated: sizes near the top of the range
// stay in range instead of wrapping.
template <class I>
I truncSat(float x)
{
    constexpr float top = float(std::numeric_limits<I>::max()); // 2^31 or 2^63, rounded up
    if (!(x < top))
        return std::numeric_limits<I>::max();
    if (x <= -top)
        return std::numeric_limits<I>::min();
    return I(x);
}

template <class I>
I addSat(I a, I b)
{
    return a > std::numeric_limits<I>::max() - b ? std::numeric_limits<I>::max() : I(a + b);
}

template <class I>
void upRange(I s, float rate, I& lo, I& hi)
{
    if (s == 1) {
        lo = 1;
    } else {
        const I t = truncSat<I>(rate * float(s - 1));
        lo = addSat<I>(std::max(t, s), 1);
    }
    const I u = truncSat<I>(rate * float(s));
    hi = std::max(u, addSat<I>(s, 1));
}

template <class I, class Size>
void upSize(Size s, float rate, Size& lo, Size& hi)
{
    upRange<I>(s.width, rate, lo.width, hi.width);
    upRange<I>(s.height, rate, lo.height, hi.height);
}

// The one size d whose up range holds s, by bisection: the up ranges of
// 1, 2, 3, ... follow one another without gap (the smallest size of d + 1 is
// the largest of d plus 1) and their largest sizes never decrease, so d is
// the smallest size whose largest up size reaches s.
template <class I>
I downBisect(I s, float rate)
{
    I a = 1, b = s;
    while (a < b) {
        const I m = I(a + (b - a) / 2);
        I lo, hi;
        upRange<I>(m, rate, lo, hi);
        if (hi >= s)
            b = m;
        else
            a = I(m + 1);
    }
    return a;
}

template <class I, class U, class Size>
void downSize(Size s, float rate, Size& d)
{
    const float inv = 1.0f / rate;
    auto estimate = [&](I v) {
        const I e = truncSat<I>(std::fma(inv, float(U(v)), 0.5f));
        return std::max<I>(e, 1);
    };
    d.width = estimate(s.width);
    d.height = estimate(s.height);
    // The estimate is a pass or two away for sizes single precision holds
    // exactly; far above 2^24, or for a NaN rate, it can be billions of
    // sizes away, and the size is then found by bisection (the same size,
    // the only one whose up range holds the source).
    for (int pass = 0; pass < 16; ++pass) {
        Size lo, hi;
        upSize<I>(d, rate, lo, hi);
        bool settled = true;
        if (lo.height > s.height) {
            --d.height;
            settled = false;
        } else if (hi.height < s.height) {
            ++d.height;
            settled = false;
        }
        if (lo.width > s.width) {
            --d.width;
            settled = false;
        } else if (hi.width < s.width) {
            ++d.width;
            settled = false;
        }
        if (settled)
            return;
    }
    d.width = downBisect<I>(s.width, rate);
    d.height = downBisect<I>(s.height, rate);
}

} // namespace

StatusCode ownGetPyramidUpROI(RoiSize src, RoiSize* pMin, RoiSize* pMax, float rate)
{
    if (!pMin || !pMax)
        return StatusNullPointer;
    if (src.width < 1 || src.height < 1)
        return StatusBadSize;
    if (ownPyrBadRate(rate))
        return StatusBadArgument;
    RoiSize lo, hi;
    upSize<int32_t>(src, rate, lo, hi);
    *pMin = lo;
    *pMax = hi;
    return StatusOk;
}

StatusCode ownGetPyramidUpROI_L(RoiSizeL src, RoiSizeL* pMin, RoiSizeL* pMax, float rate)
{
    if (!pMin || !pMax)
        return StatusNullPointer;
    if (src.height < 1 || src.width < 1)
        return StatusBadSize;
    if (ownPyrBadRate(rate))
        return StatusBadArgument;
    RoiSizeL lo, hi;
    upSize<int64_t>(src, rate, lo, hi);
    *pMin = lo;
    *pMax = hi;
    return StatusOk;
}

StatusCode ownGetPyramidDownROI(RoiSize src, RoiSize* pDst, float rate)
{
    if (!pDst)
        return StatusNullPointer;
    if (src.width < 1 || src.height < 1)
        return StatusBadSize;
    if (ownPyrBadRate(rate))
        return StatusBadArgument;
    RoiSize d;
    downSize<int32_t, uint32_t>(src, rate, d);
    *pDst = d;
    return StatusOk;
}

StatusCode ownGetPyramidDownROI_L(RoiSizeL src, RoiSizeL* pDst, float rate)
{
    if (!pDst)
        return StatusNullPointer;
    if (src.width < 1 || src.height < 1)
        return StatusBadSize;
    if (ownPyrBadRate(rate))
        return StatusBadArgument;
    RoiSizeL d;
    downSize<int64_t, uint64_t>(src, rate, d);
    *pDst = d;
    return StatusOk;
}

extern "C" ZYLVISION_API StatusCode zyliGetPyramidUpROI(RoiSize srcRoi, RoiSize* pDstRoiMin, RoiSize* pDstRoiMax,
                                                       float rate)
{
    return ownGetPyramidUpROI(srcRoi, pDstRoiMin, pDstRoiMax, rate);
}

extern "C" ZYLVISION_API StatusCode zyliGetPyramidUpROI_L(RoiSizeL srcRoi, RoiSizeL* pDstRoiMin,
                                                         RoiSizeL* pDstRoiMax, float rate)
{
    return ownGetPyramidUpROI_L(srcRoi, pDstRoiMin, pDstRoiMax, rate);
}

extern "C" ZYLVISION_API StatusCode zyliGetPyramidDownROI(RoiSize srcRoi, RoiSize* pDstRoi, float rate)
{
    return ownGetPyramidDownROI(srcRoi, pDstRoi, rate);
}

extern "C" ZYLVISION_API StatusCode zyliGetPyramidDownROI_L(RoiSizeL srcRoi, RoiSizeL* pDstRoi, float rate)
{
    return ownGetPyramidDownROI_L(srcRoi, pDstRoi, rate);
}

// ---- Pyramid descriptor ----------------------------------------------------

namespace {

template <class I, class Size>
int64_t levelCount(Size base, float rate)
{
    int64_t n = 0;
    Size s = base;
    while (s.width >= 2 || s.height >= 2) {
        Size d;
        if constexpr (sizeof(I) == 4)
            downSize<int32_t, uint32_t>(s, rate, d);
        else
            downSize<int64_t, uint64_t>(s, rate, d);
        s = d;
        ++n;
    }
    return n;
}

template <class I, class Size>
StatusCode pyramidGetSize(I* pStateSize, I* pBufSize, int32_t level, Size base, float rate)
{
    if (!pStateSize || !pBufSize)
        return StatusNullPointer;
    if (base.width < 1 || base.height < 1)
        return StatusBadSize;
    if (level < 1)
        return StatusBadArgument;
    if (ownPyrBadRate(rate))
        return StatusBadArgument;
    const int64_t m = std::max<int64_t>(base.width, base.height);
    // The 32-bit form's answers must fit its int32 results.
    if (sizeof(I) == 4 && m >= (int64_t(1) << 28))
        return StatusBadSize;
    *pBufSize = I(int64_t(sizeof(Size)) * m);
    const int64_t n = levelCount<I>(base, rate);
    *pStateSize = I(52 * std::min<int64_t>(level, n) + 152);
    return StatusOk;
}

template <class I, class Size>
StatusCode pyramidInit(PyramidState** ppState, int32_t level, Size base, float rate, uint8_t* pStateBuf,
                       uint8_t* pBuffer)
{
    if (!ppState || !pStateBuf || !pBuffer)
        return StatusNullPointer;
    if (base.width < 1 || base.height < 1)
        return StatusBadSize;
    if (ownPyrBadRate(rate) || level < 1)
        return StatusBadArgument;

    // The chain of sizes into the work buffer (unaligned: copied bytewise).
    int64_t n = 0;
    Size s = base;
    std::memcpy(pBuffer, &s, sizeof s);
    while (s.width >= 2 || s.height >= 2) {
        Size d;
        if constexpr (sizeof(I) == 4)
            downSize<int32_t, uint32_t>(s, rate, d);
        else
            downSize<int64_t, uint64_t>(s, rate, d);
        s = d;
        ++n;
        std::memcpy(pBuffer + n * int64_t(sizeof(Size)), &s, sizeof s);
    }
    const int64_t top = std::min<int64_t>(level, n);
    const int64_t count = top + 1;

    // Fixed fields, then sizes, images, rates and steps, each on its own
    // boundary with a gap behind it.
    const uintptr_t base0 = reinterpret_cast<uintptr_t>(pStateBuf);
    auto up = [](uintptr_t p, uintptr_t a) { return (p + a - 1) & ~(a - 1); };
    constexpr uintptr_t sizeAlign = sizeof(Size) == 16 ? 16 : 8;
    const uintptr_t pSizes = up(base0 + offsetof(PyramidState, topLevel) + sizeof(int32_t), sizeAlign);
    const uintptr_t pImages = up(pSizes + uintptr_t(count) * sizeof(Size) + sizeof(Size), 8);
    const uintptr_t pRates = up(pImages + uintptr_t(count) * 8 + 8, 8);
    const uintptr_t pSteps = up(pRates + uintptr_t(count) * 8 + 8, 8);

    auto* st = reinterpret_cast<PyramidState*>(pStateBuf);
    auto* sizes = reinterpret_cast<Size*>(pSizes);
    auto* images = reinterpret_cast<uint8_t**>(pImages);
    auto* rates = reinterpret_cast<double*>(pRates);
    auto* steps = reinterpret_cast<I*>(pSteps);
    const double q = 1.0 / double(rate);
    double r = 1.0;
    for (int64_t i = 0; i < count; ++i) {
        std::memcpy(&sizes[i], pBuffer + i * int64_t(sizeof(Size)), sizeof(Size));
        images[i] = nullptr;
        steps[i] = 0;
        if (i > 0)
            r *= q;
        rates[i] = r;
    }
    PyramidState fields;
    fields.layerImages = images;
    fields.layerSizes = reinterpret_cast<RoiSize*>(sizes);
    fields.layerRates = rates;
    fields.layerSteps = reinterpret_cast<int32_t*>(steps);
    fields.layerState = nullptr;
    fields.topLevel = int32_t(top);
    std::memcpy(st, &fields, offsetof(PyramidState, topLevel) + sizeof(int32_t));
    *ppState = st;
    return StatusOk;
}

} // namespace

extern "C" ZYLVISION_API StatusCode zyliPyramidGetSize(int32_t* pPyrSize, int32_t* pBufSize, int32_t level,
                                                      RoiSize roiSize, float rate)
{
    return pyramidGetSize<int32_t>(pPyrSize, pBufSize, level, roiSize, rate);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidGetSize_L(int64_t* pPyrSize, int64_t* pBufSize, int32_t level,
                                                        RoiSizeL roiSize, float rate)
{
    return pyramidGetSize<int64_t>(pPyrSize, pBufSize, level, roiSize, rate);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidInit(PyramidState** pPyrStruct, int32_t level, RoiSize roiSize,
                                                   float rate, uint8_t* pPyrBuffer, uint8_t* pBuffer)
{
    return pyramidInit<int32_t>(pPyrStruct, level, roiSize, rate, pPyrBuffer, pBuffer);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidInit_L(PyramidState** pPyrStruct, int32_t level, RoiSizeL roiSize,
                                                     float rate, uint8_t* pPyrBuffer, uint8_t* pBuffer)
{
    return pyramidInit<int64_t>(pPyrStruct, level, roiSize, rate, pPyrBuffer, pBuffer);
}
