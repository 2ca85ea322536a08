// RGB to and from HSV for 8u and 16u: hue in sixths of a turn. The two types
// have their own arithmetic (16u rounds half up from exact divisions, 8u
// rounds to nearest); divisions are exact in both.
#include "zylcolor.h"

#include "color/model/model.h"
#include "color/model/hsv_hls_avx2.h"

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

#if defined(__AVX2__)
// The 8-bit forms above on 8 pixels at a time, lane for lane the same
// operations (every select taken as a blend).
inline __m256 ownPick(__m256 m, __m256 yes, __m256 no)
{
    return _mm256_blendv_ps(no, yes, m);
}

template <int kCh>
void ownToHsv8Row(const uint8_t* src, uint8_t* dst, int64_t n)
{
    const __m256 zero = _mm256_setzero_ps(), k255 = _mm256_set1_ps(255.0f);
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad8u<kCh>(src + x * kCh);
        const __m256 v = _mm256_max_ps(p.c0, _mm256_max_ps(p.c1, p.c2));
        const __m256 delta = _mm256_sub_ps(v, _mm256_min_ps(p.c0, _mm256_min_ps(p.c1, p.c2)));
        const __m256 gray = _mm256_cmp_ps(delta, zero, _CMP_EQ_OQ);
        const __m256 s = _mm256_round_ps(_mm256_mul_ps(_mm256_div_ps(delta, v), k255), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        // The two quotients of the chosen formula (x + k) - y, with x + 0
        // for the red one: cb - cg as it stands.
        const __m256 bMax = _mm256_cmp_ps(p.c2, v, _CMP_EQ_OQ), gMax = _mm256_cmp_ps(p.c1, v, _CMP_EQ_OQ);
        const __m256 dr = _mm256_sub_ps(v, p.c0), dg = _mm256_sub_ps(v, p.c1), db = _mm256_sub_ps(v, p.c2);
        const __m256 nx = ownPick(bMax, dg, ownPick(gMax, dr, db)), ny = ownPick(bMax, dr, ownPick(gMax, db, dg));
        const __m256 k = ownPick(bMax, _mm256_set1_ps(4.0f), _mm256_and_ps(gMax, _mm256_set1_ps(2.0f)));
        __m256 h = _mm256_sub_ps(_mm256_add_ps(_mm256_div_ps(nx, delta), k), _mm256_div_ps(ny, delta));
        h = _mm256_mul_ps(h, _mm256_set1_ps(42.5f));
        h = ownPick(_mm256_cmp_ps(h, zero, _CMP_LT_OQ), _mm256_add_ps(h, k255), h);
        h = _mm256_round_ps(h, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        // Saturation to 0..255 (no NaN reaches here outside gray lanes).
        h = _mm256_min_ps(_mm256_max_ps(h, zero), k255);
        const __m256 sat = _mm256_min_ps(_mm256_max_ps(s, zero), k255);
        ownStore8u<kCh>(dst + x * kCh, {_mm256_andnot_ps(gray, h), _mm256_andnot_ps(gray, sat), v});
    }
}

template <int kCh>
void ownFromHsv8Row(const uint8_t* src, uint8_t* dst, int64_t n)
{
    const __m256 one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f);
    for (int64_t x = 0; x < n; x += 8) {
        const V3 px = ownLoad8u<kCh>(src + x * kCh);
        const __m256 v = px.c2;
        const __m256 s = _mm256_mul_ps(px.c1, _mm256_set1_ps(0.003921569f));
        // The sector floor(1544 H / 65536) in floats: the product is exact.
        const __m256 top = _mm256_cmp_ps(px.c0, _mm256_set1_ps(255.0f), _CMP_EQ_OQ);
        const __m256 h6 = _mm256_andnot_ps(top, _mm256_mul_ps(px.c0, _mm256_set1_ps(0.023529414f)));
        const __m256 i = _mm256_andnot_ps(top, _mm256_floor_ps(_mm256_mul_ps(px.c0, _mm256_set1_ps(1544.0f / 65536.0f))));
        const __m256 f = _mm256_sub_ps(h6, i);
        // p, q and t before truncation: the store truncates the chosen ones.
        const __m256 p = _mm256_fmadd_ps(v, _mm256_sub_ps(one, s), half);
        const __m256 q = _mm256_fmadd_ps(_mm256_xor_ps(v, _mm256_set1_ps(-0.0f)), _mm256_fmsub_ps(f, s, one), half);
        const __m256 t = _mm256_fmadd_ps(v, _mm256_fmadd_ps(s, _mm256_sub_ps(f, one), one), half);
        auto is = [&](int k) { return _mm256_cmp_ps(i, _mm256_set1_ps(float(k)), _CMP_EQ_OQ); };
        const __m256 i0 = is(0), i1 = is(1), i2 = is(2), i3 = is(3), i4 = is(4);
        // Sector table: R v q p p t v, G t v v q p p, B p p t v v q.
        __m256 r = ownPick(_mm256_or_ps(i2, i3), p, v);
        r = ownPick(i1, q, ownPick(i4, t, r));
        __m256 g = ownPick(_mm256_or_ps(i1, i2), v, p);
        g = ownPick(i0, t, ownPick(i3, q, g));
        __m256 b = ownPick(_mm256_or_ps(i0, i1), p, q);
        b = ownPick(_mm256_or_ps(i3, i4), v, ownPick(i2, t, b));
        // (S = 0 needs no select: p, q and t all come out as V.)
        ownStore8u<kCh, kCh == 4>(dst + x * kCh, {r, g, b});
    }
}
#endif

// Row kernels with their per-pixel forms.
template <int kCh>
struct Hsv8Rows {
    static void to(const uint8_t* s, uint8_t* d, int64_t n)
    {
#if defined(__AVX2__)
        ownToHsv8Row<kCh>(s, d, n);
#else
        (void)s, (void)d, (void)n;
#endif
    }
    static void from(const uint8_t* s, uint8_t* d, int64_t n)
    {
#if defined(__AVX2__)
        ownFromHsv8Row<kCh>(s, d, n);
#else
        (void)s, (void)d, (void)n;
#endif
    }
};

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToHSV_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel8<3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, Hsv8Rows<3>::to, ToHsv8{});
}
ZYLCOLOR_API StatusCode zyliRGBToHSV_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel8<4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, Hsv8Rows<4>::to, ToHsv8{});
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
    return ownccModel8<3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, Hsv8Rows<3>::from, FromHsv8{});
}
ZYLCOLOR_API StatusCode zyliHSVToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel8<4, Alpha::Zero>(pSrc, srcStep, pDst, dstStep, roiSize, Hsv8Rows<4>::from, FromHsv8{});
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
