// 8-bit images to bit-packed one-bit images: a plain threshold, or Stucki
// error diffusion in fixed point (errors in eighths of a grey level).
#include "zylcolor.h"

#include "image/frame/roi.h"

#include <cstring>

namespace {

// Bit x of a row that starts at bit `first` of its first byte (most
// significant first); bits outside the region keep their values.
inline void ownPutBit(uint8_t* row, int64_t first, int64_t x, bool on)
{
    const int64_t b = first + x;
    const uint8_t mask = uint8_t(0x80u >> (b & 7));
    uint8_t& byte = row[b >> 3];
    byte = on ? uint8_t(byte | mask) : uint8_t(byte & ~mask);
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliReduceBits_8u1u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, int32_t noise, int32_t seed, int32_t ditherType, uint8_t threshold, uint8_t* pBuffer)
{
    (void)noise;
    (void)seed;
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1 || dstBitOffset < 0)
        return StatusBadSize;
    if (ditherType == 3 && !pBuffer)
        return StatusNullPointer;
    if (ditherType != 0 && ditherType != 3)
        return StatusBadDitherType;
    const int64_t first = dstBitOffset & 7, w = roiSize.width;
    if (ditherType == 0) {
        for (int64_t y = 0; y < roiSize.height; ++y) {
            const uint8_t* s = ownRowPtr(pSrc, int64_t(srcStep), y);
            uint8_t* d = ownRowPtr(pDst, int64_t(dstStep), y);
            for (int64_t x = 0; x < w; ++x)
                ownPutBit(d, first, x, s[x] > threshold);
        }
        return StatusOk;
    }
    uint8_t* base = pBuffer + ((64 - (reinterpret_cast<uintptr_t>(pBuffer) & 63)) & 63);
    int32_t* area = reinterpret_cast<int32_t*>(base);
    std::memset(area, 0, size_t(3 * (w + 4)) * sizeof(int32_t));
    int32_t* t0 = area + 2;         // current row
    int32_t* t1 = area + w + 6;     // row above
    int32_t* t2 = area + 2 * w + 10; // two rows above
    const int32_t limit = int32_t(threshold) * 8192;
    for (int64_t y = 0; y < roiSize.height; ++y) {
        const uint8_t* s = ownRowPtr(pSrc, int64_t(srcStep), y);
        uint8_t* d = ownRowPtr(pDst, int64_t(dstStep), y);
        for (int64_t x = 0; x < w; ++x) {
            const int32_t S = 8 * (t0[x - 1] + t1[x]) + 4 * (t0[x - 2] + t1[x - 1] + t1[x + 1] + t2[x]) +
                              2 * (t1[x - 2] + t1[x + 2] + t2[x - 1] + t2[x + 1]) + (t2[x - 2] + t2[x + 2]);
            const int32_t v = int32_t(s[x]) * 8192 + 23 * S;
            const int32_t e = v >> 10;
            const bool on = v > limit;
            t0[x] = on ? e - 2047 : e;
            ownPutBit(d, first, x, on);
        }
        int32_t* old = t2;
        t2 = t1;
        t1 = t0;
        t0 = old;
    }
    return StatusOk;
}

} // extern "C"
