// Argument checks shared by the Sobel, Prewitt, Scharr and Roberts filters
// and their buffer-size queries, in the order every one of them takes.
#pragma once

#include "zylimage.h"

#include <cstdint>

// A border word the derivative filters accept: 0xF0, or a kind of 1, 3 or 6
// (3 only where mirror is allowed) with any of the four side flags.
inline bool ownDerivBorderOk(int32_t word, bool mirror)
{
    if (uint32_t(word) > 0xFF)
        return false;
    if (word == 0xF0)
        return true;
    const int kind = word & 0xF;
    return kind == 1 || kind == 6 || (mirror && kind == 3);
}

// The filter checks: null pointers, size, steps (multiples of the element
// sizes; an 8u source step is not checked), mask code, border word.
inline StatusCode ownDerivFilterCheck(const void* src, int32_t srcStep, const void* dst, int32_t dstStep,
                                      RoiSize roi, int32_t mask, int32_t word, const void* buffer, int srcElem,
                                      int dstElem, bool allow55, bool mirror)
{
    if (!src || !dst || !buffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if ((srcElem > 1 && srcStep % srcElem != 0) || dstStep % dstElem != 0)
        return StatusStepNotMultiple;
    if (mask != MaskSize3x3 && !(allow55 && mask == MaskSize5x5))
        return StatusBadMaskSize;
    if (!ownDerivBorderOk(word, mirror))
        return StatusBadBorderType;
    return StatusOk;
}

// The type pair and channel checks of the ring filters' size queries: 32f
// to 32f, 8u or 16s to 16s, one channel.
inline StatusCode ownDerivPairCheck(int32_t srcType, int32_t dstType, int32_t channels)
{
    if (dstType == DataType32f) {
        if (srcType != DataType32f)
            return StatusBadDataType;
    } else if (dstType == DataType16s) {
        if (srcType != DataType8u && srcType != DataType16s)
            return StatusBadDataType;
    } else {
        return StatusBadDataType;
    }
    if (channels != 1)
        return StatusBadChannelCount;
    return StatusOk;
}

// The ring's size: rows of the width rounded up to 16 four-byte elements
// (3 or 5 of them), and 32 bytes to align their start; the 8u engines need
// none of it and report 32. A size beyond the int32 range is refused.
inline StatusCode ownDerivRingSize(RoiSize roi, int32_t mask, int32_t srcType, int32_t* size)
{
    if (srcType == DataType8u) {
        *size = 32;
        return StatusOk;
    }
    const int64_t w16 = (int64_t(roi.width) + 15) & ~int64_t(15);
    const int64_t bytes = w16 * (mask == MaskSize5x5 ? 20 : 12) + 32;
    if (bytes > INT32_MAX)
        return StatusSizeOverflow;
    *size = int32_t(bytes);
    return StatusOk;
}
