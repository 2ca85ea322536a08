// RGB to and from HSV for 8u and 16u: hue in sixths of a turn. The two types
// have their own arithmetic (16u rounds half up from exact divisions, 8u
// rounds to nearest); divisions are exact in both.
#include "zylcolor.h"

#include "color/model/model.h"

#include <cmath>

namespace {

using namespace cc;

// Which channel's hue formula: blue when it holds the maximum, then green,
// then red.
inline float ownSixths(float r, float g, float b, float v, float cr, float cg, float cb)
{
    if (b == v)
        return (cg + 4.0f) - cr;
    if (g == v)
        return (cr + 2.0f) - cb;
    (void)r;
    return cb - cg;
}

struct ToHsv16 {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        const float r = p.c0, g = p.c1, b = p.c2;
        const float v = std::max(r, std::max(g, b)), delta = v - std::min(r, std::min(g, b));
        if (v == 0.0f || delta == 0.0f)
            return {0, 0, v, 0};
        const float s = std::trunc(delta * 65535.0f / v + 0.5f);
        const float inv = 1.0f / delta;
        float h = ownSixths(r, g, b, v, (v - r) * inv, (v - g) * inv, (v - b) * inv);
        if (h + 1.1920929e-7f < 0.0f)
            h += 6.0f;
        return {std::trunc(std::fma(h, 10922.5f, 0.5f)), s, v, 0};
    }
};

struct ToHsv8 {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        const float r = p.c0, g = p.c1, b = p.c2;
        const float v = std::max(r, std::max(g, b)), delta = v - std::min(r, std::min(g, b));
        if (v == 0.0f || delta == 0.0f)
            return {0, 0, v, 0};
        const float s = std::nearbyint(delta / v * 255.0f);
        float h = ownSixths(r, g, b, v, (v - r) / delta, (v - g) / delta, (v - b) / delta) * 42.5f;
        if (h < 0.0f)
            h += 255.0f;
        return {ownSatF(std::nearbyint(h), 255.0f), ownSatF(s, 255.0f), v, 0};
    }
};

// (R, G, B) from V, p, q, t by sector.
inline Px<float> ownSector(int i, float v, float p, float q, float t)
{
    switch (i) {
    case 0: return {v, t, p, 0};
    case 1: return {q, v, p, 0};
    case 2: return {p, v, t, 0};
    case 3: return {p, q, v, 0};
    case 4: return {t, p, v, 0};
    default: return {v, p, q, 0};
    }
}

// Sector from 1544 H / 65536 (the integer part of 6H / 255 for H < 255),
// p, q and t rounded half up.
struct FromHsv8 {
    using V = float;
    Px<float> operator()(const Px<float>& px) const
    {
        const float v = px.c2;
        if (px.c1 == 0.0f)
            return {v, v, v, 0};
        const float s = px.c1 * 0.003921569f;
        const int32_t hi = int32_t(px.c0);
        const float h6 = hi == 255 ? 0.0f : px.c0 * 0.023529414f;
        const int i = hi == 255 ? 0 : (hi * 1544) >> 16;
        const float f = h6 - float(i);
        const float p = std::trunc(std::fma(v, 1.0f - s, 0.5f));
        const float q = std::trunc(std::fma(-v, std::fma(f, s, -1.0f), 0.5f));
        const float t = std::trunc(std::fma(v, std::fma(s, f - 1.0f, 1.0f), 0.5f));
        return ownSector(i, v, p, q, t);
    }
};

struct FromHsv16 {
    using V = float;
    Px<float> operator()(const Px<float>& px) const
    {
        const float v = px.c2;
        if (px.c1 == 0.0f)
            return {v, v, v, 0};
        const float s = px.c1 * 1.5259022e-05f;
        const float h6 = px.c0 == 65535.0f ? 0.0f : (px.c0 * 0.016666668f) * 0.0054932479f;
        const int i = int(h6);
        const float f = h6 - float(i);
        const float sv = s * v;
        const float p = v - sv;
        const float q = v - sv * f;
        const float t = p + sv * f;
        return ownSector(i, v, std::nearbyint(p), std::nearbyint(q), std::nearbyint(t));
    }
};

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToHSV_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint8_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ToHsv8{});
}
ZYLCOLOR_API StatusCode zyliRGBToHSV_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint8_t, 4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ToHsv8{});
}
ZYLCOLOR_API StatusCode zyliRGBToHSV_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ToHsv16{});
}
ZYLCOLOR_API StatusCode zyliRGBToHSV_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, ToHsv16{});
}
ZYLCOLOR_API StatusCode zyliHSVToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint8_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, FromHsv8{});
}
ZYLCOLOR_API StatusCode zyliHSVToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint8_t, 4, Alpha::Zero>(pSrc, srcStep, pDst, dstStep, roiSize, FromHsv8{});
}
ZYLCOLOR_API StatusCode zyliHSVToRGB_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, FromHsv16{});
}
ZYLCOLOR_API StatusCode zyliHSVToRGB_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, FromHsv16{});
}

} // extern "C"
