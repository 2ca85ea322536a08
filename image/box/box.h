// Box filters: the mean of a mask of mw x mh pixels around every pixel of a
// region, its border built by the border source (or read from memory), from
// source to destination or in place. Shared here: the mask geometry, the
// work-buffer sizer the size query reports from, and the argument checks.
#pragma once

#include "zylbase.h"

#include "image/filter/bands.h"
#include "image/frame/roi.h"

#include <cstdint>
#include <cstring>

// Anchor (ax, ay) = ((mw - 1) / 2, (mh - 1) / 2): even masks reach one pixel
// further right and down (rx, by).
struct BoxGeom {
    int64_t mw, mh, ax, ay, rx, by;

    explicit BoxGeom(RoiSize mask)
        : mw(mask.width), mh(mask.height), ax((mw - 1) / 2), ay((mh - 1) / 2), rx(mw - 1 - ax), by(mh - 1 - ay)
    {
    }
    int64_t area() const { return mw * mh; }
    BandReach reach() const { return {ay, by, ax, rx}; }
};

// The four parts of the integer and packed-float engines' buffer for a type
// code and channel count, as the size query adds them (bytes).
void ownFilterBoxGetBufSize(RoiSize roi, RoiSize mask, int32_t type, int32_t channels, int64_t parts[4]);

// Bytes of the single-precision engines' buffer, or -1 when the element
// count passes 0x7FFFFFFF.
int64_t ownFilterBoxGetBufSize_32f(RoiSize roi, RoiSize mask, int32_t channels);

StatusCode ownSumWindowGetBufSize_32f(RoiSize roi, RoiSize mask, int32_t channels, int64_t* size);

// The checks every box-filter export makes, in one of the two orders.
// values: the elements a constant border reads (1, 3 or 4; 3 for AC4); on
// success they are copied into local (zero elsewhere).
enum class BoxCheckOrder { PointersFirst, BorderFirst };

template <class T>
StatusCode ownCheckBoxBorder(BoxCheckOrder order, const void* src, int32_t srcStep, const void* dst, int32_t dstStep,
                             RoiSize roi, RoiSize mask, int32_t word, const T* value, int values, const void* buffer,
                             T (&local)[4])
{
    const auto pointers = [&]() -> StatusCode {
        if (ownAnyNull(src, dst, buffer))
            return StatusNullPointer;
        if (srcStep < 1 || dstStep < 1)
            return StatusBadStep;
        if (roi.width < 1 || roi.height < 1)
            return StatusBadSize;
        if (mask.width < 1 || mask.height < 1)
            return StatusBadMaskSize;
        return StatusOk;
    };
    const auto border = [&]() -> StatusCode {
        if (static_cast<uint32_t>(word) > 0xFFu)
            return StatusBadBorderType;
        if (word == 0xF0)
            return StatusOk;
        const int kind = word & 0xF;
        if (kind != 1 && kind != 3 && kind != 6)
            return StatusBadBorderType;
        return StatusOk;
    };
    StatusCode s = order == BoxCheckOrder::PointersFirst ? pointers() : border();
    if (s != StatusOk)
        return s;
    s = order == BoxCheckOrder::PointersFirst ? border() : pointers();
    if (s != StatusOk)
        return s;
    for (T& v : local)
        v = T(0);
    if (word != 0xF0 && (word & 0xF) == 6) {
        if (!value)
            return StatusNullPointer;
        std::memcpy(local, value, sizeof(T) * size_t(values));
    }
    return StatusOk;
}

// The bytes a call may use: a buffer of the reported size for this region,
// or for any larger one, holds them. Beyond every buffer the size query can
// report, the call is refused instead.
inline bool ownBoxNeedFits(int64_t need)
{
    return need <= 0x7FFFFFFF;
}
