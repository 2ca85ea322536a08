// Dilation and erosion with 64-bit sizes: the checks and the border word of
// every member, then the one engine of the border morphology (the sides and
// steps admitted here fit its 32-bit arguments).
#include "zylvision.h"

#include "vision/morph/morph.h"

#include <cfloat>
#include <limits>
#include <type_traits>

namespace {

// The value that can never win the comparison, so a border filled with it leaves the result to the
// real pixels: the lowest value when dilation takes a maximum, the highest when erosion takes a
// minimum. For uint8_t that is 0 and 255, for int16_t -32768 and 32767.
template <class T>
constexpr T neutralL(bool dilate)
{
    // Float needs its own branch because numeric_limits<float>::min() is the smallest positive
    // normal number, not the most negative one.
    if constexpr (std::is_same_v<T, float>)
        return dilate ? -FLT_MAX : FLT_MAX;
    else
        return dilate ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// Maps the element type to the engine's dataType number. Whatever is not listed falls through to
// 1, the code of uint8_t, so a new element type needs its own case here before it is instantiated.
template <class T>
constexpr int32_t typeCode()
{
    return std::is_same_v<T, float> ? 13 : std::is_same_v<T, uint16_t> ? 5 : std::is_same_v<T, int16_t> ? 7 : 1;
}

} // namespace

// The order of the checks is part of the behaviour: with several bad arguments, the first failing
// test decides the status. pRoi is read without a null test, so callers must pass a valid address.
template <class T, int Ch>
StatusCode ownMorphDriver_L(int32_t op, const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                            const RoiSizeL* pRoi, int32_t borderType, const T* pBorderValue, const void* pSpec,
                            uint8_t* pBuffer)
{
    // Bytes per pixel, for example 12 for three float channels. Steps are in bytes too, so the two
    // compare directly.
    constexpr int64_t px = int64_t(sizeof(T)) * Ch;
    const bool dilate = op == 0;
    // Where the members differ: the kind-6 value is checked first by the
    // multi-channel ones, and the largest sides and steps are reported as an
    // overflow by most of them.
    constexpr bool earlyValue = Ch > 1;
    // False for every single-channel dilation and for the uint8_t erosions with one or three
    // channels; these report the limit cases below as a bad size or bad step. It depends on op, so
    // it cannot be constexpr.
    const bool overflowTail = Ch > 1 ? !(op == 1 && std::is_same_v<T, uint8_t> && Ch == 3)
                                     : (op == 1 && !std::is_same_v<T, uint8_t>);
    const int32_t kind = borderType & 0xF;
    // pBorderValue is left out here because only kind 6 reads it; the other kinds may pass null.
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    if (earlyValue && kind == 6 && !pBorderValue)
        return StatusNullPointer;
    const int64_t w = pRoi->width, h = pRoi->height;
    if (w < 1 || h < 1)
        return StatusBadSize;
    // Both sides are positive by now, so the OR exceeds 31 bits exactly when one of them does.
    // This also keeps w * px below from overflowing, as px is at most 16.
    if ((w | h) > 0x7FFFFFFF)
        return StatusSizeOverflow;
    // The minimum is positive, so zero and negative steps are refused here as well.
    if (srcStep < w * px || dstStep < w * px)
        return StatusBadStep;
    // Only the element size counts, not the pixel size: a three-channel float step must be a
    // multiple of 4, not of 12.
    if constexpr (sizeof(T) > 1)
        if (srcStep % int64_t(sizeof(T)) || dstStep % int64_t(sizeof(T)))
            return StatusStepNotMultiple;
    // Keeps the kind in bits 0 to 3 and folds the flags of bits 8 to 11 onto bits 4 to 7, so
    // either position marks a side. For example 0x106 becomes 0x06 | 0x10 = 0x16.
    int32_t M = (borderType & 0xFF) | ((borderType >> 4) & 0xF0);
    // 0xF0 is kind 0 with all four side flags set and is the only form in which kind 0 passes;
    // 0x30, say, is refused.
    if (M != 0xF0 && kind != 1 && kind != 3 && kind != 5 && kind != 6)
        return StatusBadBorderType;
    // Refused in every member: the engine reads the interior straight from
    // the source while it writes the destination.
    if (static_cast<const void*>(pSrc) == static_cast<const void*>(pDst))
        return StatusInplaceNotSupported;
    // A side of exactly 0x7FFFFFFF passed the earlier range test and is refused only now, after
    // the step, border and in-place errors have had their turn.
    if (w == 0x7FFFFFFF || h == 0x7FFFFFFF)
        return overflowTail ? StatusSizeOverflow : StatusBadSize;
    // The largest step that gets through is 0x7FFFFFFE, which the int32_t casts in the engine call
    // rely on.
    if (srcStep >= 0x7FFFFFFF || dstStep >= 0x7FFFFFFF)
        return overflowTail ? StatusSizeOverflow : StatusBadStep;
    if (!earlyValue && kind == 6 && !pBorderValue)
        return StatusNullPointer;
    // Four slots cover the largest channel count. Kinds that set no value hand the engine zeros.
    T v[4] = {};
    // Kind 5 is turned into a constant border of the neutral value, with the side flags kept: 0x25
    // becomes 0x26. The caller's pBorderValue is ignored.
    if (M != 0xF0 && kind == 5) {
        M = (M & 0xF0) + 6;
        for (int c = 0; c < Ch; ++c)
            v[c] = neutralL<T>(dilate);
    } else if (M != 0xF0 && kind == 6) {
        // Reads one value per channel, so the caller's array must hold at least Ch elements.
        for (int c = 0; c < Ch; ++c)
            v[c] = pBorderValue[c];
    }
    const auto head = ownMorphLoad<MorphBasicSpec_L>(pSpec);
    // The pointer stored in the spec is followed as it stands, so the mask record and its grid
    // must still be at the addresses recorded there.
    const auto mi = ownMorphLoad<MorphMaskInfo>(head.maskInfo);
    // Only the shape flags are filled in; the grid and its size travel as separate arguments.
    // Every other field reaches the engine as zero or null.
    MorphBorderSpec flags{};
    flags.shapeFlags = mi.shapeFlags;
    return ownMorphBorderEngine(pSrc, int32_t(srcStep), pDst, int32_t(dstStep), RoiSize{int32_t(w), int32_t(h)},
                                RoiSize{int32_t(mi.maskWidth), int32_t(mi.maskHeight)}, M, v, pBuffer, typeCode<T>(),
                                Ch, op, mi.grid, &flags);
}

// The template body is in this source file, so other files that see only the declaration in the
// header can link to just the combinations instantiated here. A new one needs its own line.
template StatusCode ownMorphDriver_L<uint8_t, 1>(int32_t, const uint8_t*, int64_t, uint8_t*, int64_t, const RoiSizeL*, int32_t, const uint8_t*, const void*, uint8_t*);
template StatusCode ownMorphDriver_L<uint8_t, 3>(int32_t, const uint8_t*, int64_t, uint8_t*, int64_t, const RoiSizeL*, int32_t, const uint8_t*, const void*, uint8_t*);
template StatusCode ownMorphDriver_L<uint8_t, 4>(int32_t, const uint8_t*, int64_t, uint8_t*, int64_t, const RoiSizeL*, int32_t, const uint8_t*, const void*, uint8_t*);
template StatusCode ownMorphDriver_L<uint16_t, 1>(int32_t, const uint16_t*, int64_t, uint16_t*, int64_t, const RoiSizeL*, int32_t, const uint16_t*, const void*, uint8_t*);
template StatusCode ownMorphDriver_L<int16_t, 1>(int32_t, const int16_t*, int64_t, int16_t*, int64_t, const RoiSizeL*, int32_t, const int16_t*, const void*, uint8_t*);
template StatusCode ownMorphDriver_L<float, 1>(int32_t, const float*, int64_t, float*, int64_t, const RoiSizeL*, int32_t, const float*, const void*, uint8_t*);
template StatusCode ownMorphDriver_L<float, 3>(int32_t, const float*, int64_t, float*, int64_t, const RoiSizeL*, int32_t, const float*, const void*, uint8_t*);
template StatusCode ownMorphDriver_L<float, 4>(int32_t, const float*, int64_t, float*, int64_t, const RoiSizeL*, int32_t, const float*, const void*, uint8_t*);

extern "C" {

// roiSize is taken by value, so the address passed on is never null. The 0 selects dilation.
ZYLVISION_API StatusCode zyliDilate_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<uint8_t, 1>(0, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliDilate_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<uint8_t, 3>(0, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliDilate_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<uint8_t, 4>(0, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

// The steps count bytes, not elements: a row of 5 pixels needs a step of at least 10, and an even
// one.
ZYLVISION_API StatusCode zyliDilate_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<uint16_t, 1>(0, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliDilate_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<int16_t, 1>(0, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliDilate_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<float, 1>(0, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliDilate_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<float, 3>(0, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliDilate_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<float, 4>(0, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

// The 1 selects erosion, which also switches the kind 5 border to the highest value of the type.
ZYLVISION_API StatusCode zyliErode_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<uint8_t, 1>(1, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

// The one multi-channel member that reports a side or step at the limit as a bad size or bad step
// instead of an overflow.
ZYLVISION_API StatusCode zyliErode_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<uint8_t, 3>(1, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliErode_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<uint8_t, 4>(1, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

// Unlike the 16-bit dilation, this reports a side of 0x7FFFFFFF as an overflow.
ZYLVISION_API StatusCode zyliErode_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<uint16_t, 1>(1, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliErode_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<int16_t, 1>(1, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliErode_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<float, 1>(1, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliErode_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<float, 3>(1, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliErode_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphDriver_L<float, 4>(1, pSrc, srcStep, pDst, dstStep, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

} // extern "C"
