// Packed 10-bit 4:2:2 (six pixels in four 32-bit words) to 5-6-5 colour
// words and to gray.
#include "zylcolor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The three 10-bit fields of pixel x of a row: Y, Cb, Cr. Only the words of
// the pixel's own group that hold them are read.
struct V210Px {
    int32_t y, cb, cr;
};

inline int32_t ownField(uint32_t word, int k)
{
    return int32_t((word >> (10 * k)) & 1023u);
}

inline V210Px ownV210(const uint32_t* row, int64_t x)
{
    const uint32_t* g = row + 4 * (x / 6);
    switch (x % 6) {
    case 0:
        return {ownField(g[0], 1), ownField(g[0], 0), ownField(g[0], 2)};
    case 1:
        return {ownField(g[1], 0), ownField(g[0], 0), ownField(g[0], 2)};
    case 2:
        return {ownField(g[1], 2), ownField(g[1], 1), ownField(g[2], 0)};
    case 3:
        return {ownField(g[2], 1), ownField(g[1], 1), ownField(g[2], 0)};
    case 4:
        return {ownField(g[3], 0), ownField(g[2], 2), ownField(g[3], 1)};
    default:
        return {ownField(g[3], 2), ownField(g[2], 2), ownField(g[3], 1)};
    }
}

// A 10-bit channel value reduced to `bits` bits: its top bits, with values
// below the range held at 0 and above it at the field's maximum.
inline uint16_t ownReduce(float v, int bits)
{
    const int32_t i = int32_t(std::nearbyint(std::clamp(v, -4096.0f, 4096.0f)));
    return uint16_t(std::clamp(i >> (10 - bits), 0, (1 << bits) - 1));
}

// kRedHigh: R in bits 11-15 and B in bits 0-4, else the other way round.
template <bool kRedHigh>
inline uint16_t ownV210Colour(const V210Px& p)
{
    const float y = float(p.y), cb = float(p.cb - 512), cr = float(p.cr - 512);
    const float r = std::fma(1.54f, cr, y);
    const float g = std::fma(-0.183f, cb, std::fma(-0.459f, cr, y));
    const float b = std::fma(1.816f, cb, y);
    const uint16_t hi = ownReduce(kRedHigh ? r : b, 5), lo = ownReduce(kRedHigh ? b : r, 5);
    return uint16_t(hi << 11 | ownReduce(g, 6) << 5 | lo);
}

// Steps count elements here, and a step below 1 is a size error.
StatusCode ownCheckV210(const void* pSrc, int32_t srcStep, const void* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1 || srcStep < 1 || dstStep < 1)
        return StatusBadSize;
    return StatusOk;
}

template <class F>
StatusCode ownccV210(const uint32_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roi, F f)
{
    if (StatusCode s = ownCheckV210(pSrc, srcStep, pDst, dstStep, roi))
        return s;
    for (int64_t y = 0; y < roi.height; ++y) {
        const uint32_t* s = pSrc + y * int64_t(srcStep);
        uint16_t* d = pDst + y * int64_t(dstStep);
        for (int64_t x = 0; x < roi.width; ++x)
            d[x] = f(ownV210(s, x));
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliYUV422v210ToBGR_709HDTV_32u16u_C3(const uint32_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccV210(pSrc, srcStep, pDst, dstStep, roiSize, ownV210Colour<true>);
}
ZYLCOLOR_API StatusCode zyliYUV422v210ToRGB_709HDTV_32u16u_C3(const uint32_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccV210(pSrc, srcStep, pDst, dstStep, roiSize, ownV210Colour<false>);
}
ZYLCOLOR_API StatusCode zyliYUV422v210ToGray_709HDTV_32u16u_C3C1(const uint32_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccV210(pSrc, srcStep, pDst, dstStep, roiSize, [](const V210Px& p) { return uint16_t(p.y); });
}

} // extern "C"
