// Dilation and erosion with border: the argument checks and the border word,
// then one call of the engine.
#include "zylvision.h"

#include "vision/morph/morph.h"

#include <cfloat>
#include <limits>
#include <type_traits>

namespace {

// Validates the arguments of single-pass dilation and erosion and turns the border word into the
// form handed to ownMorphBorderEngine. Each exported function fixes the element type, channel
// count and direction, then calls morphBorder, which tests pointers, size, steps and border word
// in that order, so the first failing test decides the status. The border constant, given by the
// caller or chosen by neutral, travels in a four-entry array beside the mask size and mask data
// read from the spec. Nothing is kept between calls: the caller supplies the spec and the work
// buffer.
template <class T>
constexpr T neutral(bool dilate)
{
    // The lowest float has to be spelled -FLT_MAX, because numeric_limits<float>::min() is the
    // smallest positive normal number and would win a maximum over negative pixels. For integers,
    // dilation and erosion get 0 and 255 with uint8_t, -32768 and 32767 with int16_t.
    if constexpr (std::is_same_v<T, float>)
        return dilate ? -FLT_MAX : FLT_MAX;
    else
        return dilate ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// One body for every member: Ch channels, the value given as a pointer for
// three and four (null for one, whose value is `one`). mergeHigh: bits 8-11
// of the word act as a second copy of the side flags.
template <class T, int Ch>
StatusCode morphBorder(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, int32_t borderType,
                       T one, const T* values, const MorphBorderSpec* pSpec, uint8_t* pBuffer, bool dilate,
                       bool mergeHigh = false)
{
    // Element type code for the engine; typeCodeL in composite_l.cpp uses the same mapping for its
    // drivers.
    constexpr int32_t type = std::is_same_v<T, float> ? 13 : std::is_same_v<T, uint16_t> ? 5
                                                      : std::is_same_v<T, int16_t> ? 7 : 1;
    // No member works in place (the refusal comes after every other check):
    // the engine reads source rows and columns beside the ones it has
    // written, so one image as source and destination would read results
    // as input.
    constexpr bool refuseInPlace = true;
    const bool inPlace = static_cast<const void*>(pSrc) == static_cast<const void*>(pDst);
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    // Tested ahead of the range check on the word, so kind 6 without values reports a null pointer
    // even when the word has other faults. With one channel the constant arrives by value and
    // cannot be missing.
    if constexpr (Ch > 1)
        if ((borderType & 0xF) == 6 && !values)
            return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Computed in 64 bits so a large width cannot wrap; 0x7FFFFFFF four-channel float pixels are
    // far beyond int32_t. The row is at least one byte long, so zero and negative steps are
    // refused by the comparison too.
    const int64_t row = int64_t(roi.width) * Ch * int64_t(sizeof(T));
    if (srcStep < row || dstStep < row)
        return StatusBadStep;
    // Rows must start on whole elements: for float a step of 42 is refused and 44 passes. One-byte
    // types need no such test.
    if constexpr (sizeof(T) > 1)
        if (srcStep % int32_t(sizeof(T)) || dstStep % int32_t(sizeof(T)))
            return StatusStepNotMultiple;
    // The unsigned cast makes a negative word a huge value, so one comparison limits the word to
    // its low 12 bits.
    if (uint32_t(borderType) > 0xFFFu)
        return StatusBadBorderType;
    T v[4] = {};
    int32_t word = borderType;
    // Exactly 0xF0 means four side flags and no kind. It reaches the engine unchanged with v left
    // at zero. The block below is skipped for it, so the in-place refusal has to be made here as
    // well.
    if (borderType == 0xF0 && refuseInPlace && inPlace)
        return StatusInplaceNotSupported;
    if (borderType != 0xF0) {
        // Folds bits 8-11 down onto the side flags in bits 4-7 and clears them: 0x216 gives 0x20 |
        // 0x16 = 0x36.
        if (mergeHigh)
            word = ((borderType >> 4) & 0xF0) | (borderType & 0xFF);
        const int32_t kind = word & 0xF;
        if (kind != 1 && kind != 3 && kind != 5 && kind != 6)
            return StatusBadBorderType;
        // Placed after the kind test, so an in-place call with a bad kind reports
        // StatusBadBorderType.
        if (refuseInPlace && inPlace)
            return StatusInplaceNotSupported;
        if (kind == 6) {
            for (int c = 0; c < Ch; ++c)
                v[c] = Ch == 1 ? one : values[c];
        } else if (kind == 5) {
            // Kind 5 is rewritten as a constant border whose value can never beat a real pixel, so
            // outside positions do not affect the result. Dilating uint8_t with 0x15 becomes 0x16
            // with value 0; eroding uses 255. Masking with 0xF0 also drops bits 8-11, which kinds
            // 1, 3 and 6 keep unless mergeHigh has folded them.
            word = (word & 0xF0) | 6;
            for (int c = 0; c < Ch; ++c)
                v[c] = neutral<T>(dilate);
        }
    }
    const MorphBorderSpec s = ownMorphReadSpec(pSpec);
    // The operation code is 0 for dilation and 1 for erosion, the same numbering the drivers in
    // composite_l.cpp take. Entries of v past Ch stay zero.
    return ownMorphBorderEngine(pSrc, srcStep, pDst, dstStep, roi, RoiSize{s.maskWidth, s.maskHeight}, word, v,
                                pBuffer, type, Ch, dilate ? 0 : 1, s.maskData, pSpec);
}

} // namespace

extern "C" {

// The one entry point that sets mergeHigh, so its bits 8-11 count as ordinary side flags.
ZYLVISION_API StatusCode zyliDilateBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, nullptr, pSpec, pBuffer, true, true);
}

// The three- and four-channel forms take the constant as a pointer to Ch values, read only for
// kind 6; the literal 0 fills the unused single value.
ZYLVISION_API StatusCode zyliDilateBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, 0, borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliDilateBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, 0, borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliDilateBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, nullptr, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliDilateBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, 0.0f, borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliDilateBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, 0.0f, borderValue, pSpec, pBuffer, true);
}

// Erosion differs from dilation only in the last flag, which selects the operation code and the
// neutral value. Bits 8-11 are not merged here.
ZYLVISION_API StatusCode zyliErodeBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, nullptr, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliErodeBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, 0, borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliErodeBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, 0, borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliErodeBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, nullptr, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliErodeBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, 0.0f, borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliErodeBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, 0.0f, borderValue, pSpec, pBuffer, false);
}

// The 16-bit forms exist for one channel only, so the constant is passed by value and no values
// pointer is needed.
ZYLVISION_API StatusCode zyliDilateBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, nullptr, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliDilateBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, nullptr, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliErodeBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, nullptr, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliErodeBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return morphBorder<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, nullptr, pSpec, pBuffer, false);
}

} // extern "C"
