// Gray-scale dilation and erosion: a rectangle of additive values, every
// cell taking part, with the region's edge pixels replicated beyond it.
// Direct cost (W x H x cells); each element row is split into the cells left
// of the region, inside it and right of it so that the inside runs as a
// plain vector loop over a block of destination pixels.
#include "zylvision.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <type_traits>

struct MorphGraySpec {
    void* values;
    int32_t maskWidth;
    int32_t maskHeight;
    int32_t anchorX;
    int32_t anchorY;
    int32_t roiWidth;
    int32_t roiHeight;
};

namespace {

constexpr int64_t kGrayHeader = 32;
static_assert(sizeof(MorphGraySpec) <= kGrayHeader);

StatusCode graySize(RoiSize roi, const void* pValues, RoiSize mask, int32_t* pSize)
{
    if (!pValues || !pSize)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1)
        return StatusBadSize;
    const int64_t n = kGrayHeader + 4 * int64_t(mask.width) * mask.height;
    // Beyond int32 no object can be described: refused, not wrapped.
    if (n > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSize = int32_t(n);
    return StatusOk;
}

StatusCode grayInit(MorphGraySpec* pSpec, RoiSize roi, const void* pValues, RoiSize mask, ImagePoint anchor)
{
    if (!pValues || !pSpec)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1)
        return StatusBadSize;
    if (anchor.x < 0 || anchor.x >= mask.width || anchor.y < 0 || anchor.y >= mask.height)
        return StatusBadAnchor;
    uint8_t* const base = reinterpret_cast<uint8_t*>(pSpec);
    const MorphGraySpec h{base + kGrayHeader, mask.width, mask.height, anchor.x, anchor.y, roi.width, roi.height};
    std::memcpy(base + kGrayHeader, pValues, size_t(4 * int64_t(mask.width) * mask.height));
    std::memcpy(base, &h, sizeof h);
    return StatusOk;
}

// The running value per type and operation; sums and the replacement rule.
template <class T, bool Dilate>
struct Rule;

template <bool Dilate>
struct Rule<uint8_t, Dilate> {
    using V = int32_t;
    static constexpr V start = Dilate ? 0 : 255;
    // 32-bit signed sums; formed unsigned so that extreme values wrap
    // rather than overflow.
    static V sum(uint8_t s, V v) { return V(uint32_t(s) + uint32_t(v)); }
    static V pick(V acc, V s) { return Dilate ? std::max(acc, s) : std::min(acc, s); }
    static uint8_t store(V acc) { return uint8_t(Dilate ? std::min(acc, 255) : std::max(acc, 0)); }
};

template <bool Dilate>
struct Rule<float, Dilate> {
    using V = float;
    static constexpr V start = Dilate ? -FLT_MAX : FLT_MAX;
    static V sum(float s, V v) { return s + v; }
    // Strict comparison: a NaN sum and an equal sum keep the running value.
    static V pick(V acc, V s) { return Dilate ? (s > acc ? s : acc) : (s < acc ? s : acc); }
    static float store(V acc) { return acc; }
};

constexpr int64_t kBlock = 256;

template <class T, bool Dilate>
void grayMorph(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, int64_t W, int64_t H, const MorphGraySpec& g)
{
    using R = Rule<T, Dilate>;
    using V = typename R::V;
    // The object is unaligned: the values are read as bytes.
    const uint8_t* values = static_cast<const uint8_t*>(g.values);
    const int64_t mw = g.maskWidth, mh = g.maskHeight, ax = g.anchorX, ay = g.anchorY;
    V acc[kBlock];
    for (int64_t y = 0; y < H; ++y) {
        T* d = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(pDst) + y * dstStep);
        for (int64_t x0 = 0; x0 < W; x0 += kBlock) {
            const int64_t n = std::min(kBlock, W - x0);
            std::fill(acc, acc + n, R::start);
            for (int64_t i = 0; i < mh; ++i) {
                const int64_t r = std::clamp<int64_t>(y + i - ay, 0, H - 1);
                const T* s = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(pSrc) + r * srcStep);
                const uint8_t* vr = values + 4 * i * mw;
                for (int64_t j = 0; j < mw; ++j) {
                    V v;
                    std::memcpy(&v, vr + 4 * j, sizeof v);
                    // Destination k reads source column x0 + k + off.
                    const int64_t off = j - ax;
                    const int64_t lo = std::clamp<int64_t>(-off - x0, 0, n);
                    const int64_t hi = std::clamp<int64_t>(W - off - x0, lo, n);
                    const V left = R::sum(s[0], v), right = R::sum(s[W - 1], v);
                    for (int64_t k = 0; k < lo; ++k)
                        acc[k] = R::pick(acc[k], left);
                    const T* sk = s + (x0 + off + lo);
                    V* ak = acc + lo;
                    for (int64_t k = 0; k < hi - lo; ++k)
                        ak[k] = R::pick(ak[k], R::sum(sk[k], v));
                    for (int64_t k = hi; k < n; ++k)
                        acc[k] = R::pick(acc[k], right);
                }
            }
            for (int64_t k = 0; k < n; ++k)
                d[x0 + k] = R::store(acc[k]);
        }
    }
}

template <class T, bool Dilate>
StatusCode grayBorder(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, int32_t borderType,
                      const MorphGraySpec* pSpec)
{
    if (!pSrc || !pDst || !pSpec)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t row = int64_t(roi.width) * int64_t(sizeof(T));
    if (srcStep < row || dstStep < row)
        return StatusBadStep;
    if constexpr (sizeof(T) > 1)
        if (srcStep % int32_t(sizeof(T)) || dstStep % int32_t(sizeof(T)))
            return StatusStepNotMultiple;
    if (borderType != 1)
        return StatusBadArgument;
    MorphGraySpec g;
    std::memcpy(&g, pSpec, sizeof g);
    if (roi.width > g.roiWidth || roi.height > g.roiHeight)
        return StatusBadSize;
    grayMorph<T, Dilate>(pSrc, srcStep, pDst, dstStep, roi.width, roi.height, g);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliMorphGrayGetSize_8u_C1R(RoiSize roiSize, const int32_t* pMask, RoiSize maskSize, int32_t* pSize)
{
    return graySize(roiSize, pMask, maskSize, pSize);
}

ZYLVISION_API StatusCode zyliMorphGrayGetSize_32f_C1R(RoiSize roiSize, const float* pMask, RoiSize maskSize, int32_t* pSize)
{
    return graySize(roiSize, pMask, maskSize, pSize);
}

ZYLVISION_API StatusCode zyliMorphGrayInit_8u_C1R(MorphGraySpec* pState, RoiSize roiSize, const int32_t* pMask, RoiSize maskSize, ImagePoint anchor)
{
    return grayInit(pState, roiSize, pMask, maskSize, anchor);
}

ZYLVISION_API StatusCode zyliMorphGrayInit_32f_C1R(MorphGraySpec* pState, RoiSize roiSize, const float* pMask, RoiSize maskSize, ImagePoint anchor)
{
    return grayInit(pState, roiSize, pMask, maskSize, anchor);
}

ZYLVISION_API StatusCode zyliGrayDilateBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind border, const MorphGraySpec* pState)
{
    return grayBorder<uint8_t, true>(pSrc, srcStep, pDst, dstStep, roiSize, border, pState);
}

ZYLVISION_API StatusCode zyliGrayDilateBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind border, const MorphGraySpec* pState)
{
    return grayBorder<float, true>(pSrc, srcStep, pDst, dstStep, roiSize, border, pState);
}

ZYLVISION_API StatusCode zyliGrayErodeBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind border, const MorphGraySpec* pState)
{
    return grayBorder<uint8_t, false>(pSrc, srcStep, pDst, dstStep, roiSize, border, pState);
}

ZYLVISION_API StatusCode zyliGrayErodeBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind border, const MorphGraySpec* pState)
{
    return grayBorder<float, false>(pSrc, srcStep, pDst, dstStep, roiSize, border, pState);
}

} // extern "C"
