// What the flood fills share: their checks, the record, the span stack in
// the caller's buffer and the plane of runs the stack had no room for.
//
// A region can need more stack entries than the buffer holds (runs of one
// row are separated by a pixel outside the region, so a row holds up to
// (width + 1) / 2 of them, while the buffer gives about width * height / 4
// entries). A run that finds the stack full is not lost: it is noted in a
// plane of one bit a pixel (byte for the gradient fills, whose mark plane
// takes a third mark value), and when the stack runs dry the plane is
// searched for such runs, which are pushed as if they were seeds. The plane
// is cleared only on the first overflow, so fills that never overflow pay
// nothing for it.
#pragma once

#include "zylvision.h"

#include "vision/frame/frame.h"

#include <cstdint>
#include <cstring>

namespace flood {

// Row y of the image.
template <class T>
inline T* row(T* p, int32_t step, int32_t y)
{
    return owncvRow(p, step, y);
}

// The checks every fill starts with, up to the seed: null pointers (the
// image, record, buffer and the value pointers `extra` stands for), size,
// step, step alignment, seed.
template <class T, int Ch>
inline StatusCode checks(const T* p, int32_t step, RoiSize roi, RoiPoint seed, bool extraNull,
                         const ConnectedComponentRecord* rec, const uint8_t* buf, int64_t bufferLimit)
{
    if (!p || !rec || !buf || extraNull)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // A region whose buffer size the size functions cannot report: the fill
    // could not know how much memory it has.
    if (bufferLimit > INT32_MAX)
        return StatusBadSize;
    if (owncvShortStep(step, int64_t(Ch) * int64_t(sizeof(T)), roi.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(step, int(sizeof(T))))
        return StatusStepNotMultiple;
    if (seed.x < 0 || seed.y < 0 || seed.x >= roi.width || seed.y >= roi.height)
        return StatusOutOfRange;
    return StatusOk;
}

// Regions of more pixels than this have no buffer an int32 could size;
// their sizes come out as INT64_MAX, since the formulas would leave even
// 64 bits (width x height reaches 2^62).
constexpr int64_t kFloodMaxPixels = int64_t(1) << 40;

// Buffer size of the equal-value fills and the fills by range, in 64 bits.
inline int64_t valueBufferSize(RoiSize roi)
{
    const int64_t n = int64_t(roi.width) * roi.height;
    return n > kFloodMaxPixels ? INT64_MAX : n * 6 + 32;
}

// Buffer size of the fills by gradient, in 64 bits.
inline int64_t gradBufferSize(RoiSize roi)
{
    const int64_t w = roi.width, h = roi.height;
    return w * h > kFloodMaxPixels ? INT64_MAX : (w + 2) * (h + 2) + 16 * w * h + 64;
}

// What the size functions store: a size the int32 cannot carry is refused,
// not wrapped.
inline StatusCode reportSize(RoiSize roi, int64_t (*size)(RoiSize), int32_t* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t n = size(roi);
    if (n > INT32_MAX)
        return StatusBadSize;
    *pBufSize = int32_t(n);
    return StatusOk;
}

// The pixel count and bounding box of the pixels taken.
struct Region {
    int32_t count = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0;

    void start(int32_t l, int32_t r, int32_t y)
    {
        x0 = l;
        x1 = r;
        y0 = y1 = y;
    }
    void widen(int32_t l, int32_t r, int32_t y)
    {
        if (l < x0)
            x0 = l;
        if (r > x1)
            x1 = r;
        if (y < y0)
            y0 = y;
        if (y > y1)
            y1 = y;
    }
    template <class T, int Ch>
    void write(ConnectedComponentRecord* rec, const T* nv) const
    {
        rec->area = double(count);
        for (int c = 0; c < 3; ++c)
            rec->value[c] = c < Ch ? double(nv[c]) : 0.0;
        rec->rect = RoiRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
};

// The span stack: entries from the buffer's start rounded up to 8 bytes,
// up to `end`.
struct Stack {
    FillSpan* base = nullptr;
    int64_t cap = 0;
    int64_t top = 0;

    void init(uint8_t* start, uint8_t* end)
    {
        const uintptr_t a = (reinterpret_cast<uintptr_t>(start) + 7) & ~uintptr_t(7);
        uint8_t* s = start + (a - reinterpret_cast<uintptr_t>(start));
        base = reinterpret_cast<FillSpan*>(s);
        cap = end > s ? (end - s) / int64_t(sizeof(FillSpan)) : 0;
        top = 0;
    }
    bool full() const { return top >= cap; }
    bool empty() const { return top == 0; }
    void push(int32_t y, int32_t l, int32_t r, int32_t pl, int32_t pr, int32_t d)
    {
        base[top++] = FillSpan{y, l, r, pl, pr, d};
    }
    FillSpan pop() { return base[--top]; }
};

// Rows of runs noted in an overflow plane, kept as the range of rows to
// search.
struct Pending {
    bool any = false;
    int32_t lo = 0;
    int32_t hi = -1;

    void note(int32_t y)
    {
        if (!any || y < lo)
            lo = y;
        if (!any || y > hi)
            hi = y;
        any = true;
    }
};

// A plane of one bit a pixel.
struct BitPlane {
    uint8_t* p = nullptr;
    int64_t width = 0;

    static int64_t bytes(RoiSize roi) { return (int64_t(roi.width) * roi.height + 7) / 8; }
    void clear(RoiSize roi) { std::memset(p, 0, size_t(bytes(roi))); }
    bool test(int32_t x, int32_t y) const
    {
        const int64_t i = int64_t(y) * width + x;
        return (p[i >> 3] >> (i & 7)) & 1;
    }
    void set(int32_t x, int32_t y)
    {
        const int64_t i = int64_t(y) * width + x;
        p[i >> 3] = uint8_t(p[i >> 3] | (1u << (i & 7)));
    }
    void reset(int32_t x, int32_t y)
    {
        const int64_t i = int64_t(y) * width + x;
        p[i >> 3] = uint8_t(p[i >> 3] & ~(1u << (i & 7)));
    }
};

} // namespace flood
