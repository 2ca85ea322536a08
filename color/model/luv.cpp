// RGB and BGR to and from CIE Luv (D65 white, linear RGB). Lightness from a
// table cube root whose series length follows the element type; u and v
// from u', v' against the white. The inverse decodes the codes, guards
// black and a vanishing v', and rounds whole pixel groups and the rest of a
// row each its own way. Divisions are exact.
#include "zylcolor.h"

#include "color/model/cbrt.h"
#include "color/model/model.h"
#include "color/model/xyz.h"

#include <cmath>

namespace {

using namespace cc;

constexpr auto kLuvCbrt = ownccCbrtTable<true>();

constexpr float kUn = 0.197839f;
constexpr float kVn = 0.468342f;

// How a form indexes the table: by 127.998046875 Yn (last entry 127), by
// 128 Yn (last entry 128), or by the unscaled 16-bit Y >> 9.
enum class Index { Scaled, Full, Wide };

template <int kDeg, Index kIdx>
float ownLuvCbrt(float yn, float y)
{
    int i = 0;
    if constexpr (kIdx == Index::Wide) {
        i = y > 0.0f ? std::min(int(y) >> 9, 127) : 0;
    } else {
        constexpr float s = kIdx == Index::Full ? 128.0f : 127.998046875f;
        constexpr int last = kIdx == Index::Full ? 128 : 127;
        const float k = yn * s;
        // Out of the table (a float source beyond 0..1): a direct cube root.
        if (k >= float(last + 1) || k < 0.0f)
            return std::cbrt(yn);
        if (k > 0.0f)
            i = std::min(int(k), last);
    }
    return ownCbrtSeries<kDeg>(kLuvCbrt[size_t(i)], yn);
}

struct LuvParts {
    float l, eu, ev, l13; // L, u' - u'n, v' - v'n, 13 L
};

// kScale: the source normalisation; k16: Yn = Y / 65535 with the threshold
// on Y; kNegD: a negative denominator also takes the +3.
template <int kDeg, Index kIdx, bool k16, bool kNegD>
LuvParts ownLuv(float r, float g, float b)
{
    const Px<float> o = ownXyzFwd(r, g, b);
    const float x = o.c0, y = o.c1, z = o.c2;
    const float yn = k16 ? y * 1.5259022e-05f : y;
    const bool above = k16 ? (y > 580.378f || std::isnan(y)) : (yn > 0.008856f || std::isnan(yn));
    const float l = above ? std::fma(ownLuvCbrt<kDeg, kIdx>(yn, y), 116.0f, -16.0f) : 903.3f * yn;
    float d = x + std::fma(3.0f, z, 15.0f * y);
    if (d == 0.0f || (kNegD && d < 0.0f))
        d += 3.0f;
    const float inv = 1.0f / d;
    const float eu = std::fma(4.0f * x, inv, -kUn), ev = std::fma(9.0f * y, inv, -kVn);
    return {l, eu, ev, 13.0f * l};
}

template <Index kIdx, bool kNegD>
struct ToLuv32f {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        const LuvParts q = ownLuv<8, kIdx, false, kNegD>(p.c0, p.c1, p.c2);
        return {q.l, q.eu * q.l13, q.ev * q.l13, 0};
    }
};

struct ToLuv8 {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        constexpr float k = 0.003921568859f;
        const LuvParts q = ownLuv<4, Index::Scaled, false, false>(p.c0 * k, p.c1 * k, p.c2 * k);
        return {ownSatF(std::nearbyint(q.l * 2.55f), 255.0f), ownSatF(std::nearbyint(std::fma(q.eu, q.l13, 134.0f) * 0.720339f), 255.0f),
                ownSatF(std::nearbyint(std::fma(q.ev, q.l13, 140.0f) * 0.9732825f), 255.0f), 0};
    }
};

// 16-bit codes: kL and kUv say whether L and u, v round (to nearest) or
// truncate.
template <bool kSigned, bool kRoundL, bool kRoundUv>
struct ToLuv16 {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        constexpr float kBias = kSigned ? 32768.0f : 0.0f;
        const LuvParts q = ownLuv<6, Index::Wide, true, false>(p.c0 + kBias, p.c1 + kBias, p.c2 + kBias);
        auto code = [](float v, bool round) { return round ? std::nearbyint(v) : std::trunc(v); };
        const float l = code(q.l * 655.35f, kRoundL);
        const float u = code(std::fma(q.eu, q.l13, 134.0f) * 185.12712f, kRoundUv);
        const float v = code(std::fma(std::fma(q.ev, q.l13, 140.0f), 250.13359f, 0.5f), kRoundUv);
        return {ownSatF(l, 65535.0f) - kBias, ownSatF(u, 65535.0f) - kBias, ownSatF(v, 65535.0f) - kBias, 0};
    }
};

// ---- inverse ------------------------------------------------------------------

// Decoded L, u, v from the codes of each type.
struct LuvIn {
    float l, u, v;
};

// What the inverse does with a result channel.
enum class OutRule {
    Float,      // stored as computed
    FloatClamp, // clamped to [0, 1], NaN kept
    Round,      // x full, rounded to nearest, saturated
    Trunc,      // x full, truncated, saturated
    HalfUp,     // trunc(c + 0.5) of an already scaled value, saturated
};

// An integer code of c, saturated to 0..full; values beyond 32-bit integers
// and NaN give 0.
inline float ownLuvCode(float c, float full)
{
    if (!(c > -2147483648.0f && c < 2147483648.0f))
        return 0.0f;
    return ownSatF(c, full);
}

// XYZ from L, u, v, the luminance and its quotient scaled by `scale`.
inline void ownLuvXyz(float l, float u, float v, float scale, bool groupGuard, float singleGuard, float& x, float& y,
                      float& z)
{
    const float r = 1.0f / (13.0f * l);
    const float up = std::fma(u, r, kUn);
    float vp = std::fma(v, r, kVn);
    if (groupGuard) {
        if (std::fabs(vp) <= 1.1920929e-05f)
            vp += 9.0e-5f;
    } else if (singleGuard > 0.0f && std::fabs(vp) < singleGuard) {
        vp = std::fma(v, r, 0.468432f);
    }
    float yy;
    if (l < 7.999625f) {
        yy = l * 0.001107052f;
    } else {
        const float f = std::fma(l, 0.00862069f, 0.137931f);
        yy = (f * f) * f;
    }
    yy = yy * scale;
    const float q = yy / vp;
    x = up * (q * 2.25f);
    z = std::fma(x, -0.33333334f, std::fma(q, 3.0f, yy * -5.0f));
    y = yy;
}

// R from the Y term, then X, then Z; G from X, then Y, then Z; B from Y,
// then X, then Z; with `start` added first (0.5 in the single pixels).
inline void ownLuvRgb(float x, float y, float z, float start, float& r, float& g, float& b)
{
    r = std::fma(z, kXyzInv[0][2], std::fma(x, kXyzInv[0][0], std::fma(y, kXyzInv[0][1], start)));
    g = std::fma(z, kXyzInv[1][2], std::fma(y, kXyzInv[1][1], std::fma(x, kXyzInv[1][0], start)));
    b = std::fma(z, kXyzInv[2][2], std::fma(x, kXyzInv[2][0], std::fma(y, kXyzInv[2][1], start)));
}

// The whole groups of a row: L raised off zero, reciprocals (here exact),
// the group guard on v'.
template <OutRule kOut>
inline Px<float> ownLuvGroup(LuvIn in, bool lowL, float full)
{
    float l = in.l;
    if (lowL)
        l += 9.0e-5f;
    float x, y, z, r, g, b;
    ownLuvXyz(l, in.u, in.v, 1.0f, true, 0.0f, x, y, z);
    ownLuvRgb(x, y, z, 0.0f, r, g, b);
    if constexpr (kOut == OutRule::Float)
        return {r, g, b, 0};
    auto code = [full](float c) {
        c = c * full;
        return ownLuvCode(kOut == OutRule::Round ? std::nearbyint(c) : std::trunc(c), full);
    };
    return {code(r), code(g), code(b), 0};
}

// Single pixels: black below 9e-5, exact divisions on the scaled luminance,
// the type's guard on v', and half-up codes with blue's Z term in double.
template <OutRule kOut>
inline Px<float> ownLuvSingle(LuvIn in, float full, float guard)
{
    if (!(in.l >= 9.0e-5f))
        return {0, 0, 0, 0};
    float x, y, z, r, g, b;
    ownLuvXyz(in.l, in.u, in.v, kOut == OutRule::HalfUp ? full : 1.0f, false, guard, x, y, z);
    if constexpr (kOut != OutRule::HalfUp) {
        ownLuvRgb(x, y, z, 0.0f, r, g, b);
        auto c01 = [](float c) {
            c = c > 1.0f ? 1.0f : c;
            return c < 0.0f ? 0.0f : c;
        };
        return {c01(r), c01(g), c01(b), 0};
    } else {
        ownLuvRgb(x, y, z, 0.5f, r, g, b);
        const double bs = double(std::fma(x, kXyzInv[2][0], kXyzInv[2][1] * y)) + std::fma(1.057311, double(z), 0.5);
        const double bt = std::trunc(bs);
        const float bc = !(bt > -2147483648.0 && bt < 2147483648.0) ? 0.0f : float(std::clamp(bt, 0.0, double(full)));
        return {ownLuvCode(std::trunc(r), full), ownLuvCode(std::trunc(g), full), bc, 0};
    }
}

struct FromLuv32fGroup {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        return ownLuvGroup<OutRule::Float>({p.c0, p.c1, p.c2}, !(p.c0 > 9.0e-5f), 1.0f);
    }
};
struct FromLuv32fSingle {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        return ownLuvSingle<OutRule::FloatClamp>({p.c0, p.c1, p.c2}, 1.0f, 1.1920929e-07f);
    }
};

inline LuvIn ownLuvDecode8(float lc, float uc, float vc)
{
    return {lc * 0.39215687f, std::fma(uc, 1.3882353f, -134.0f), std::fma(vc, 1.0274510f, -140.0f)};
}
inline LuvIn ownLuvDecode16(float lc, float uc, float vc)
{
    return {lc * 0.0015259022f, std::fma(uc, 0.0054016938f, -134.0f), std::fma(vc, 0.0039978637f, -140.0f)};
}

// 8u groups: C3 raises a zero code and rounds, AC4 raises L and truncates.
template <bool kAC4>
struct FromLuv8Group {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        const bool zero = p.c0 == 0.0f;
        const LuvIn in = ownLuvDecode8(zero && !kAC4 ? 9.0e-5f : p.c0, p.c1, p.c2);
        return ownLuvGroup<kAC4 ? OutRule::Trunc : OutRule::Round>(in, zero && kAC4, 255.0f);
    }
};
struct FromLuv8Single {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        return ownLuvSingle<OutRule::HalfUp>(ownLuvDecode8(p.c0, p.c1, p.c2), 255.0f, 0.0f);
    }
};

template <bool kSigned>
struct FromLuv16Group {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        constexpr float kBias = kSigned ? 32768.0f : 0.0f;
        const float lc = p.c0 + kBias;
        const LuvIn in = ownLuvDecode16(lc == 0.0f ? 9.0e-5f : lc, p.c1 + kBias, p.c2 + kBias);
        const Px<float> o = ownLuvGroup<OutRule::Trunc>(in, false, 65535.0f);
        return {o.c0 - kBias, o.c1 - kBias, o.c2 - kBias, 0};
    }
};
template <bool kSigned>
struct FromLuv16Single {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        constexpr float kBias = kSigned ? 32768.0f : 0.0f;
        const Px<float> o =
            ownLuvSingle<OutRule::HalfUp>(ownLuvDecode16(p.c0 + kBias, p.c1 + kBias, p.c2 + kBias), 65535.0f, 1.1920929e-05f);
        return {o.c0 - kBias, o.c1 - kBias, o.c2 - kBias, 0};
    }
};

template <class T, int kCh, class S, class Bulk, class Tail>
StatusCode ownccLuv(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, const S& src, bool bgrOut,
                    int64_t block, const Bulk& bulk, const Tail& tail)
{
    if (StatusCode s = ownCheckModel(pSrc, pDst, roi))
        return s;
    const int64_t ds = ownElemStep<T>(dstStep);
    (void)srcStep;
    if (bgrOut)
        ownccConvert(src, PackedOut<T, kCh, 2, 1, 0>{pDst, ds}, ownRoi(roi), block, bulk, tail);
    else
        ownccConvert(src, PackedOut<T, kCh>{pDst, ds}, ownRoi(roi), block, bulk, tail);
    return StatusOk;
}

template <class T, int kCh, class Bulk, class Tail>
StatusCode ownccLuvRgb(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, bool bgrOut, int64_t block,
                       const Bulk& bulk, const Tail& tail)
{
    return ownccLuv<T, kCh>(pSrc, srcStep, pDst, dstStep, roi, Packed<T, kCh>{pSrc, ownElemStep<T>(srcStep)}, bgrOut, block,
                            bulk, tail);
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToLUV_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 1, ToLuv8{}, ToLuv8{});
}
ZYLCOLOR_API StatusCode zyliBGRToLUV_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuv<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, Packed<uint8_t, 3, 2, 1, 0>{pSrc, srcStep}, false, 1,
                                ToLuv8{}, ToLuv8{});
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, 1, ToLuv8{}, ToLuv8{});
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 4, ToLuv16<false, false, true>{},
                                    ToLuv16<false, true, true>{});
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, 4, ToLuv16<false, false, true>{},
                                    ToLuv16<false, false, false>{});
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 4, ToLuv16<true, false, true>{},
                                   ToLuv16<true, true, true>{});
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, 4, ToLuv16<true, false, true>{},
                                   ToLuv16<true, true, true>{});
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 1, ToLuv32f<Index::Scaled, true>{},
                                 ToLuv32f<Index::Scaled, true>{});
}
ZYLCOLOR_API StatusCode zyliBGRToLUV_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuv<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, Packed<float, 3, 2, 1, 0>{pSrc, ownElemStep<float>(srcStep)},
                              false, 1, ToLuv32f<Index::Scaled, true>{}, ToLuv32f<Index::Scaled, true>{});
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, 1, ToLuv32f<Index::Full, false>{},
                                 ToLuv32f<Index::Full, false>{});
}

ZYLCOLOR_API StatusCode zyliLUVToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 8, FromLuv8Group<false>{}, FromLuv8Single{});
}
ZYLCOLOR_API StatusCode zyliLUVToBGR_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, true, 8, FromLuv8Group<false>{}, FromLuv8Single{});
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, 4, FromLuv8Group<true>{}, FromLuv8Single{});
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 4, FromLuv16Group<false>{},
                                    FromLuv16Single<false>{});
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, 4, FromLuv16Group<false>{},
                                    FromLuv16Single<false>{});
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 4, FromLuv16Group<true>{}, FromLuv16Single<true>{});
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, 4, FromLuv16Group<true>{}, FromLuv16Single<true>{});
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 8, FromLuv32fGroup{}, FromLuv32fSingle{});
}
ZYLCOLOR_API StatusCode zyliLUVToBGR_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, true, 8, FromLuv32fGroup{}, FromLuv32fSingle{});
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRgb<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, 1, FromLuv32fSingle{}, FromLuv32fSingle{});
}

} // extern "C"
