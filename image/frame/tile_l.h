// The 64-bit-size (_L) forms and the chunked row walk every family shares.
//
// A region is walked row by row, each row in chunks of whole pixels of less
// than 2^30 bytes, so every element count handed to a row routine fits an
// int32 whatever the width. The 32-bit forms walk the same way (a C4 row of
// 0x40000001 pixels has more elements than an int32 holds), so an _L form
// whose region is too large for the 32-bit code needs no body of its own: it
// runs the family's body with 64-bit sizes, after the same checks as the
// 32-bit form (a null pointer or a size below 1 is never reported as
// success).
#pragma once

#include "image/frame/roi.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

// The largest byte count and |step| the 32-bit forms take.
inline constexpr int64_t kFit32Limit = 0x7FFFFFFE;

// Chunk length in pixels for pixels of pixelBytes bytes: 2^30 / pixelBytes
// - 1, so that a chunk stays below 0x40000000 bytes.
constexpr int64_t ownChunkPixels(int64_t pixelBytes)
{
    return (int64_t(1) << 30) / pixelBytes - 1;
}

// Whether an _L call may go to the 32-bit form: every |step| at most
// 0x7FFFFFFE, width and height within int32 (so they pass unchanged) and
// |width x height| x pixelBytes at most 0x7FFFFFFE, all without wrapping.
inline bool ownFitsL(std::initializer_list<int64_t> steps, RoiSizeL roi, int64_t pixelBytes)
{
    for (int64_t s : steps)
        if (s < -kFit32Limit || s > kFit32Limit)
            return false;
    if (roi.width < INT32_MIN || roi.width > INT32_MAX || roi.height < INT32_MIN || roi.height > INT32_MAX)
        return false;
    const int64_t area = roi.width * roi.height; // |area| <= 2^62
    const uint64_t absArea = area < 0 ? uint64_t(0) - uint64_t(area) : uint64_t(area);
    return absArea <= uint64_t(kFit32Limit / pixelBytes) && absArea * uint64_t(pixelBytes) <= uint64_t(kFit32Limit);
}

inline RoiSize ownRoi32(RoiSizeL roi)
{
    return RoiSize{static_cast<int32_t>(roi.width), static_cast<int32_t>(roi.height)};
}

// The _L entry: the 32-bit form when the region fits, otherwise the family's
// 64-bit body (which makes the 32-bit form's checks itself).
template <class Call32, class Body64>
inline StatusCode ownTileL(std::initializer_list<int64_t> steps, RoiSizeL roi, int64_t pixelBytes, Call32 call32,
                           Body64 body64)
{
    if (ownFitsL(steps, roi, pixelBytes))
        return call32(ownRoi32(roi));
    return body64(ownRoi(roi));
}

// A region whose rows all follow one another in memory (every step equal
// to the row's bytes) is one row of width x height pixels: the same
// elements, one call a chunk instead of one a row.
inline Roi64 ownJoinRows(Roi64 roi, int64_t pixelBytes, std::initializer_list<int64_t> steps)
{
    if (roi.height < 2 || roi.width < 1 || roi.width > INT64_MAX / pixelBytes / roi.height)
        return roi;
    const int64_t rowBytes = roi.width * pixelBytes;
    for (int64_t s : steps)
        if (s != rowBytes)
            return roi;
    return {roi.width * roi.height, 1};
}

// Calls f(y, x, n) for every chunk of every row, rows first to last, chunks
// of at most `chunk` pixels from the row's start. A negative status stops
// the walk (the chunks before it stay written); otherwise the first warning
// met is returned, so that a warning of an early row is not lost.
template <class F>
inline StatusCode ownWalkChunks(Roi64 roi, int64_t chunk, F f)
{
    StatusCode warning = StatusOk;
    for (int64_t y = 0; y < roi.height; ++y) {
        for (int64_t x = 0; x < roi.width; x += chunk) {
            const StatusCode st = f(y, x, std::min(chunk, roi.width - x));
            if (st < 0)
                return st;
            if (st > 0 && warning == StatusOk)
                warning = st;
        }
    }
    return warning;
}
