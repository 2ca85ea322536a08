// RGB and BGR to and from CIE Lab (D65 white, linear RGB). The forward
// single-precision and 8-bit forms take cube roots from a table and a
// series; the double-precision forms take full cube roots. The inverse
// cubes every f (no linear segment) and clamps nothing but integer codes.
#include "zylcolor.h"

#include "color/model/cbrt.h"
#include "color/model/lab_luv_avx2.h"
#include "color/model/model.h"
#include "color/model/xyz.h"

#include <cmath>
#include <type_traits>

namespace {

using namespace cc;

// Converts images between RGB or BGR and Lab, in both directions, for packed and planar layouts.
// Going forward, a pixel is multiplied by the XYZ matrix, divided by the white, passed through f,
// and turned into L and two differences that each form scales and offsets; going back, the f
// values are rebuilt, cubed and multiplied by the inverse matrix. Packed entry points split each
// row: whole 8-pixel blocks go to an AVX2 row kernel and the rest to a per-pixel form, so
// constants and operation order must agree in both. Planar entry points run one scalar row
// function per row.
constexpr auto kLabCbrt = ownccCbrtTable<false>();

// Compared with X', Y' and Z' after the white division. The two branches of f meet here: 7.787 *
// 0.008856 + 0.137931 and the cube root of 0.008856 are both about 0.2069, so changing one
// constant alone opens a step in f.
constexpr float kThreshold = 0.008856f;
constexpr float kSlope = 7.787f;
constexpr float kOffset = 0.13793103f; // 16 / 116
constexpr float kBlackL = 903.3f;

// Table cube root for 0.008856 < v <= 1 (a little above 1 from 8-bit data
// still selects the last entry; a NaN takes entry 0 and stays NaN).
template <int kDeg>
float ownLabCbrt(float v, float c7 = kCbrtSeries[5], float c8 = kCbrtSeries[6])
{
    // Entry 0 is the default so that zero, negative and NaN inputs never reach the float to int
    // conversion, which is undefined for a NaN.
    int i = 0;
    // For v = 0.5 the product is 63.999, so entry 63 is used; v = 1 gives 127.998 and entry 127.
    // The minimum keeps values slightly above 1 from reading past that entry.
    if (v > 0.0f)
        i = std::min(int(v * 127.998046875f), 127);
    return ownCbrtSeries<kDeg>(kLabCbrt[size_t(i)], v, c7, c8);
}

// f of the Lab formulas, and L, a and b from X', Y', Z'.
template <class F, class Cbrt>
F ownLabF(F v, Cbrt cbrt)
{
    // A NaN compares false with the threshold, so it is sent to the cube root explicitly; the
    // 8-lane version makes the same choice with an unordered compare.
    if (v > F(kThreshold) || std::isnan(v))
        return cbrt(v);
    // Zero and negative inputs end up here, so f(0) is 0.137931 and small negative values stay on
    // the same straight line.
    return std::fma(v, F(kSlope), F(kOffset));
}

// The differences are left unscaled because the forms treat them differently: the float form
// multiplies by 500 and 200, while the integer forms fuse that product with an offset of 128.
struct LabParts {
    float l, da, db; // L, f(X') - f(Y'), f(Y') - f(Z')
};

template <int kDeg, bool kClamp>
LabParts ownLab(float x, float y, float z, float c7 = kCbrtSeries[5], float c8 = kCbrtSeries[6])
{
    // Written as a test for greater than 1 so that a NaN is kept. Only the upper end is limited;
    // negative values go on to the linear part of f.
    if constexpr (kClamp) {
        x = x > 1.0f ? 1.0f : x;
        y = y > 1.0f ? 1.0f : y;
        z = z > 1.0f ? 1.0f : z;
    }
    auto cbrt = [c7, c8](float v) { return ownLabCbrt<kDeg>(v, c7, c8); };
    const float fx = ownLabF(x, cbrt), fy = ownLabF(y, cbrt), fz = ownLabF(z, cbrt);
    // L tests y again rather than reusing the branch taken for fy. A NaN fails this test and comes
    // out of the product as NaN, so no extra check is needed. For y = 1 the result is 116 - 16 =
    // 100.
    const float l = y > kThreshold ? std::fma(116.0f, fy, -16.0f) : kBlackL * y;
    return {l, fx - fy, fy - fz};
}

// Takes samples with white at 1 and gives L on a scale of 0 to 100, with a and b as signed values
// without offset.
struct ToLab32f {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        const Px<float> o = ownXyzFwd(p.c0, p.c1, p.c2);
        // The factors are the reciprocals of the white's X and Z, 0.950456 and 1.0887539, which
        // FromLab32f multiplies back in. Y of the white is 1, so it needs no factor.
        const LabParts q = ownLab<8, true>(o.c0 * 1.0521265f, o.c1, o.c2 * 0.91848117f);
        return {q.l, q.da * 500.0f, q.db * 200.0f, 0};
    }
};

struct ToLab8 {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        const Px<float> o = ownXyzFwd(p.c0, p.c1, p.c2);
        // Each factor is the white reciprocal divided by about 255, so the 0..255 samples are
        // normalised in the same multiplication. No clamp is needed, since the samples are bounded
        // and the table index is capped.
        const LabParts q = ownLab<4, false>(o.c0 * 0.004125991f, o.c1 * 0.0039215689f, o.c2 * 0.0036018905f);
        // L is stretched from 0..100 to 0..255, and a and b are shifted by 128. A neutral pixel
        // has both differences near 0 and so gets codes of 128 for a and b; values beyond the byte
        // range saturate.
        return {ownSatF(std::nearbyint(q.l * 2.55f), 255.0f), ownSatF(std::nearbyint(std::fma(q.da, 500.0f, 128.0f)), 255.0f),
                ownSatF(std::nearbyint(std::fma(q.db, 200.0f, 128.0f)), 255.0f), 0};
    }
};

struct ToLab8u16u {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        const Px<float> o = ownXyzFwd(p.c0, p.c1, p.c2);
        // This form runs the longer series and replaces its coefficients of order 7 and 8. The
        // same two bit patterns stand in ownToLab16Row and must change together, or the end of a
        // row would be computed differently from its blocks.
        const LabParts q = ownLab<8, false>(o.c0 * 0.004125991f, o.c1 * 0.0039215689f, o.c2 * 0.0036018905f,
                                            std::bit_cast<float>(0x3C9BA868u), -std::bit_cast<float>(0x3C81B6EFu));
        // L = 100 becomes 65535. The a and b codes are the 8-bit ones times 255 before rounding,
        // so a = 0 is stored as 32640, which FromLab8<true> decodes back to 0.
        return {ownSatF(std::nearbyint(q.l * 655.35f), 65535.0f),
                ownSatF(std::nearbyint(255.0f * std::fma(q.da, 500.0f, 128.0f)), 65535.0f),
                ownSatF(std::nearbyint(255.0f * std::fma(q.db, 200.0f, 128.0f)), 65535.0f), 0};
    }
};

// Double precision with the single-precision constants widened, no clamp,
// full cube roots.
inline void ownLab64(double r, double g, double b, double& l, double& a, double& bb)
{
    // Middle product first, then the two fused terms, which is the order ownXyzFwd8 uses in single
    // precision. Another order would change the last bits of the result.
    auto row = [r, g, b](int k) {
        return std::fma(double(kXyzFwd[k][2]), b, std::fma(double(kXyzFwd[k][0]), r, double(kXyzFwd[k][1]) * g));
    };
    const double x = row(0) * 1.0521265327391165, y = row(1), z = row(2) * 0.9184811767477967;
    // The argument order of std::max matters: with v first, a NaN fails the comparison and is
    // returned unchanged. With the arguments swapped, a NaN would turn into the threshold.
    auto f = [](double v) {
        if (v > double(kThreshold) || std::isnan(v))
            return std::cbrt(std::max(v, double(kThreshold)));
        return std::fma(v, double(kSlope), double(kOffset));
    };
    const double fx = f(x), fy = f(y), fz = f(z);
    // Without a clamp, a Y above 1 gives an L above 100. A NaN in y takes the product and stays a
    // NaN.
    l = y > double(kThreshold) ? std::fma(116.0, fy, -16.0) : double(kBlackL) * y;
    a = (fx - fy) * 500.0;
    bb = (fy - fz) * 200.0;
}

// ---- inverse --------------------------------------------------------------------

constexpr float kInv116 = 0.0086206896f;

// R, G, B from X, Y, Z: the middle product first, fused terms after.
template <class F>
inline void ownLabRgb(F x, F y, F z, F& r, F& g, F& b)
{
    r = std::fma(z, F(kXyzInv[0][2]), std::fma(x, F(kXyzInv[0][0]), F(kXyzInv[0][1]) * y));
    // The green row starts from the x product and fuses y, unlike its neighbours, which start from
    // y. ownFromLab8 repeats this difference, so keep the two in step.
    g = std::fma(z, F(kXyzInv[1][2]), std::fma(y, F(kXyzInv[1][1]), F(kXyzInv[1][0]) * x));
    b = std::fma(z, F(kXyzInv[2][2]), std::fma(x, F(kXyzInv[2][0]), F(kXyzInv[2][1]) * y));
}

template <class F>
inline void ownFromLab(F fy, F a, F bb, F wx, F wy, F wz, F& r, F& g, F& b)
{
    // Undoes a = 500 (fx - fy) and b = 200 (fy - fz): 0.002 is 1 / 500 and 0.005 is 1 / 200. For a
    // = 50, fx is fy + 0.1.
    const F fx = fy + a * F(0.002f), fz = fy - bb * F(0.005f);
    // The white weights also set the output scale: white times 1 gives samples around 0..1, and
    // white times 255 gives byte values directly. As every f is cubed, L = 0 with a = b = 0 gives
    // Y = 0.137931 cubed, about 0.0026, rather than 0.
    ownLabRgb(wx * (fx * (fx * fx)), wy * (fy * (fy * fy)), wz * (fz * (fz * fz)), r, g, b);
}

struct FromLab32f {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        Px<float> o{0, 0, 0, 0};
        // (L + 16) / 116 is fy, so L = 100 gives 1. Results are not limited, so colours outside
        // the RGB cube come out below 0 or above 1.
        ownFromLab((p.c0 + 16.0f) * kInv116, p.c1, p.c2, 0.950456f, 1.0f, 1.0887539f, o.c0, o.c1, o.c2);
        return o;
    }
};

// 8-bit output from 8-bit or 16-bit codes.
template <bool k16>
struct FromLab8 {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        // Scales the L code to 0..100 and adds 16 in one fused step: 0.39215687 is 100 / 255 and
        // 0.0015259022 is 100 / 65535. Full codes of either width therefore reach L = 100 and fy =
        // 1.
        const float fy = (k16 ? std::fma(p.c0, 0.0015259022f, 16.0f) : std::fma(p.c0, 0.39215687f, 16.0f)) * kInv116;
        // A 16-bit code is divided by 255 before the offset is removed, so 32640 gives 128 - 128 =
        // 0, just as code 128 does in the 8-bit form.
        const float a = k16 ? std::fma(p.c1, 0.0039215689f, -128.0f) : p.c1 - 128.0f;
        const float b = k16 ? std::fma(p.c2, 0.0039215689f, -128.0f) : p.c2 - 128.0f;
        Px<float> o{0, 0, 0, 0};
        // The weights are the white's X, Y and Z times 255, which leaves only rounding and
        // saturation to do.
        ownFromLab(fy, a, b, 242.366f, 255.0f, 277.632f, o.c0, o.c1, o.c2);
        return {ownSatF(std::nearbyint(o.c0), 255.0f), ownSatF(std::nearbyint(o.c1), 255.0f),
                ownSatF(std::nearbyint(o.c2), 255.0f), 0};
    }
};

// ---- planar forms -------------------------------------------------------------

template <class S, class D, class Row>
StatusCode ownccLabPlanar(const S* const pSrc[3], const int64_t* srcStep, D* const pDst[3], const int64_t* dstStep,
                          RoiSizeL roi, Row row)
{
    // The arrays are tested before their elements, so a null array is never indexed. Null pointers
    // are reported ahead of a bad size when both apply.
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !srcStep || !pDst[0] || !pDst[1] || !pDst[2] || !dstStep)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Every plane has its own step, so the six row pointers are worked out separately for each
    // row.
    for (int64_t y = 0; y < roi.height; ++y)
        row(ownRowPtr(pSrc[0], srcStep[0], y), ownRowPtr(pSrc[1], srcStep[1], y), ownRowPtr(pSrc[2], srcStep[2], y),
            ownRowPtr(pDst[0], dstStep[0], y), ownRowPtr(pDst[1], dstStep[1], y), ownRowPtr(pDst[2], dstStep[2], y),
            roi.width);
    return StatusOk;
}

// The 32-bit planar exports: their step arrays first, then the driver.
template <class S, class D, class Row>
StatusCode ownccLabPlanar32(const S* const pSrc[3], const int32_t* srcStep, D* const pDst[3], const int32_t* dstStep,
                            RoiSize roi, Row row)
{
    // The steps are read just below, before ownccLabPlanar can test them, so they need a check of
    // their own. The image pointers are left to that function.
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    const int64_t s[3] = {srcStep[0], srcStep[1], srcStep[2]};
    const int64_t d[3] = {dstStep[0], dstStep[1], dstStep[2]};
    return ownccLabPlanar(pSrc, s, pDst, d, RoiSizeL{roi.width, roi.height}, row);
}

void ownccRGBToLabRow_32f_P3R(const float* r, const float* g, const float* b, float* l, float* a, float* bb, int64_t w)
{
    // All three samples of a pixel are read before any result is written, so the destination
    // planes may be the source planes themselves when the steps match.
    for (int64_t x = 0; x < w; ++x) {
        const Px<float> o = ToLab32f{}(Px<float>{r[x], g[x], b[x], 0});
        l[x] = o.c0;
        a[x] = o.c1;
        bb[x] = o.c2;
    }
}
void ownccRGBToLabRow_64f_P3R(const double* r, const double* g, const double* b, double* l, double* a, double* bb, int64_t w)
{
    for (int64_t x = 0; x < w; ++x) {
        // Results go to locals first, so a store to an output plane cannot alter a sample of this
        // pixel that is still to be read.
        double ol, oa, ob;
        ownLab64(r[x], g[x], b[x], ol, oa, ob);
        l[x] = ol;
        a[x] = oa;
        bb[x] = ob;
    }
}
void ownccLabToRGBRow_32f_P3R(const float* l, const float* a, const float* bb, float* r, float* g, float* b, int64_t w)
{
    for (int64_t x = 0; x < w; ++x) {
        float orr, og, ob;
        ownFromLab((l[x] + 16.0f) * kInv116, a[x], bb[x], 0.950456f, 1.0f, 1.0887539f, orr, og, ob);
        r[x] = orr;
        g[x] = og;
        b[x] = ob;
    }
}
void ownccLabToRGBRow_64f_P3R(const double* l, const double* a, const double* bb, double* r, double* g, double* b, int64_t w)
{
    for (int64_t x = 0; x < w; ++x) {
        double orr, og, ob;
        // The white is the single-precision one widened to double, so this row uses the same
        // constants as the 32-bit row and differs from it only in the precision of the arithmetic.
        ownFromLab<double>((l[x] + 16.0) * double(kInv116), a[x], bb[x], double(0.950456f), 1.0, double(1.0887539f), orr,
                           og, ob);
        r[x] = orr;
        g[x] = og;
        b[x] = ob;
    }
}

// ---- 8-pixel blocks ---------------------------------------------------------------

#if defined(__AVX2__)
// ownLab on 8 lanes, every select a blend.
template <int kDeg, bool kClamp>
inline void ownLab8(V3 w, __m256& l, __m256& da, __m256& db, float c7 = kCbrtSeries[5], float c8 = kCbrtSeries[6])
{
    // The steps match ownLab, but both sides of each choice are computed for all lanes and the
    // unwanted one is dropped by a blend.
    const __m256 zero = _mm256_setzero_ps(), thr = _mm256_set1_ps(kThreshold);
    if constexpr (kClamp) {
        // min(1, v) is 1 < v ? 1 : v, and keeps a NaN.
        const __m256 one = _mm256_set1_ps(1.0f);
        w = {_mm256_min_ps(one, w.c0), _mm256_min_ps(one, w.c1), _mm256_min_ps(one, w.c2)};
    }
    auto f = [&](__m256 v) {
        // The index min(int(v s), 127) for v > 0, else 0: truncation is
        // monotone, so the minimum may come first.
        const __m256 k = _mm256_min_ps(_mm256_mul_ps(v, _mm256_set1_ps(127.998046875f)), _mm256_set1_ps(127.0f));
        // A NaN lane comes out of the minimum as 127, because that instruction returns its second
        // operand; the ordered compare then masks it to 0. Negative lanes are masked the same way,
        // so every index lies in 0..127 as the unchecked table loads require.
        const __m256i i = _mm256_and_si256(_mm256_cvttps_epi32(k), _mm256_castps_si256(_mm256_cmp_ps(v, zero, _CMP_GT_OQ)));
        // Lanes below the threshold also get a cube root here, which the blend discards. c7 and c8
        // matter only when kDeg reaches 7 and 8, so the kDeg 4 kernel ignores them.
        const __m256 cb = ownCbrtSeries8<kDeg>(kLabCbrt.data(), i, v, c7, c8);
        const __m256 lin = _mm256_fmadd_ps(v, _mm256_set1_ps(kSlope), _mm256_set1_ps(kOffset));
        return _mm256_blendv_ps(lin, cb, _mm256_cmp_ps(v, thr, _CMP_NLE_UQ)); // v > thr or NaN
    };
    const __m256 fx = f(w.c0), fy = f(w.c1), fz = f(w.c2);
    // The ordered compare is false for a NaN, which then takes the 903.3 product and stays a NaN,
    // as in ownLab.
    l = _mm256_blendv_ps(_mm256_mul_ps(_mm256_set1_ps(kBlackL), w.c1), _mm256_fmadd_ps(_mm256_set1_ps(116.0f), fy, _mm256_set1_ps(-16.0f)),
                         _mm256_cmp_ps(w.c1, thr, _CMP_GT_OQ));
    da = _mm256_sub_ps(fx, fy);
    db = _mm256_sub_ps(fy, fz);
}

// Bytes 0..11 of each lane: L, a, b of its 4 pixels from lanes of
// _mm256_packus_epi16(packs(L, a), packs(b, b)) (L at 0..3, a at 4..7, b at 8..11).
constexpr Sel32 ownLab8Order()
{
    Sel32 s{};
    for (int k = 0; k < 32; ++k) {
        const int j = k % 16;
        // Gathers one byte from each group of four: j = 0, 1, 2 select 0, 4, 8 (L, a, b of the
        // first pixel), and j = 3 selects 1. An index with its high bit set makes the shuffle
        // write zero.
        s.b[k] = int8_t(j < 12 ? 4 * (j % 3) + j / 3 : 0x80);
    }
    return s;
}

// Lanes of whole numbers stored as bytes of 8 three-element pixels. The
// packs saturate to 0..255 as ownSat8 does (no lane here is a NaN or beyond
// the 32-bit range: every code comes from bounded 8-bit samples).
inline void ownStoreLab8(uint8_t* p, __m256 l, __m256 a, __m256 b)
{
    static constexpr Sel32 kOrder = ownLab8Order();
    const __m256i ib = _mm256_cvttps_epi32(b);
    // The packs work inside each 128-bit half, so pixels 0..3 stay in the low half and 4..7 in the
    // high one. b is packed with itself only to fill the fourth group, which the shuffle drops.
    const __m256i v = _mm256_packus_epi16(_mm256_packs_epi32(_mm256_cvttps_epi32(l), _mm256_cvttps_epi32(a)), _mm256_packs_epi32(ib, ib));
    // Each half now holds 12 useful bytes followed by 4 zeros. The permutation moves the three
    // useful words of the high half directly behind those of the low half.
    const __m256i o = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, ownSel(kOrder)), _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
    // Writes 16 and then 8 bytes, exactly the 24 bytes of 8 pixels, so the next block or the end
    // of the row is not touched.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(o));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 16), _mm256_extracti128_si256(o, 1));
}

template <bool kBgr>
void ownToLab8Row(const uint8_t* src, uint8_t* dst, int64_t n)
{
    // n has to be a multiple of 8, since each step reads and writes a whole block; ownccBlockRows
    // passes only such counts.
    for (int64_t x = 0; x < n; x += 8) {
        V3 p = ownLoad8u<3>(src + 3 * x);
        if constexpr (kBgr)
            p = ownSwap02(p);
        const V3 o = ownXyzFwd8(p);
        __m256 l, da, db;
        ownLab8<4, false>({_mm256_mul_ps(o.c0, _mm256_set1_ps(0.004125991f)), _mm256_mul_ps(o.c1, _mm256_set1_ps(0.0039215689f)),
                           _mm256_mul_ps(o.c2, _mm256_set1_ps(0.0036018905f))},
                          l, da, db);
        const __m256 k128 = _mm256_set1_ps(128.0f);
        // Same factors and offsets as ToLab8. Rounding must come before ownStoreLab8, because that
        // function truncates; 127.6 would otherwise be stored as 127.
        ownStoreLab8(dst + 3 * x, ownRound8(_mm256_mul_ps(l, _mm256_set1_ps(2.55f))), ownRound8(_mm256_fmadd_ps(da, _mm256_set1_ps(500.0f), k128)),
                     ownRound8(_mm256_fmadd_ps(db, _mm256_set1_ps(200.0f), k128)));
    }
}

// ToLab8u16u on 8 lanes (BGR source).
void ownToLab16Row(const uint8_t* src, uint16_t* dst, int64_t n)
{
    for (int64_t x = 0; x < n; x += 8) {
        // Red and blue are always swapped here, since the one entry point that uses this kernel
        // takes BGR.
        const V3 o = ownXyzFwd8(ownSwap02(ownLoad8u<3>(src + 3 * x)));
        __m256 l, da, db;
        ownLab8<8, false>({_mm256_mul_ps(o.c0, _mm256_set1_ps(0.004125991f)), _mm256_mul_ps(o.c1, _mm256_set1_ps(0.0039215689f)),
                           _mm256_mul_ps(o.c2, _mm256_set1_ps(0.0036018905f))},
                          l, da, db, std::bit_cast<float>(0x3C9BA868u), -std::bit_cast<float>(0x3C81B6EFu));
        const __m256 k128 = _mm256_set1_ps(128.0f), k255 = _mm256_set1_ps(255.0f);
        // The maximum inside ownSat8 also turns a NaN into 0, and it keeps an L code that rounds
        // above 65535 within the 16-bit range.
        ownStore16<3>(dst + 3 * x, {ownSat8(ownRound8(_mm256_mul_ps(l, _mm256_set1_ps(655.35f))), 65535.0f),
                                    ownSat8(ownRound8(_mm256_mul_ps(k255, _mm256_fmadd_ps(da, _mm256_set1_ps(500.0f), k128))), 65535.0f),
                                    ownSat8(ownRound8(_mm256_mul_ps(k255, _mm256_fmadd_ps(db, _mm256_set1_ps(200.0f), k128))), 65535.0f)});
    }
}

template <bool kBgr>
void ownToLab32fRow(const float* src, float* dst, int64_t n)
{
    for (int64_t x = 0; x < n; x += 8) {
        V3 p = ownLoad32f<3>(src + 3 * x);
        if constexpr (kBgr)
            p = ownSwap02(p);
        const V3 o = ownXyzFwd8(p);
        __m256 l, da, db;
        ownLab8<8, true>({_mm256_mul_ps(o.c0, _mm256_set1_ps(1.0521265f)), o.c1, _mm256_mul_ps(o.c2, _mm256_set1_ps(0.91848117f))}, l,
                         da, db);
        ownStore32f<3>(dst + 3 * x, {l, _mm256_mul_ps(da, _mm256_set1_ps(500.0f)), _mm256_mul_ps(db, _mm256_set1_ps(200.0f))});
    }
}

// ownFromLab and ownLabRgb on 8 lanes.
inline V3 ownFromLab8(__m256 fy, __m256 a, __m256 bb, float wx, float wy, float wz)
{
    const __m256 fx = _mm256_add_ps(fy, _mm256_mul_ps(a, _mm256_set1_ps(0.002f)));
    const __m256 fz = _mm256_sub_ps(fy, _mm256_mul_ps(bb, _mm256_set1_ps(0.005f)));
    // Multiplies in the same grouping as ownFromLab, w * (f * (f * f)), so both paths round at the
    // same points.
    auto cube = [](__m256 f, float w) { return _mm256_mul_ps(_mm256_set1_ps(w), _mm256_mul_ps(f, _mm256_mul_ps(f, f))); };
    const __m256 x = cube(fx, wx), y = cube(fy, wy), z = cube(fz, wz);
    auto k = [](int i, int j) { return _mm256_set1_ps(kXyzInv[i][j]); };
    return {_mm256_fmadd_ps(z, k(0, 2), _mm256_fmadd_ps(x, k(0, 0), _mm256_mul_ps(k(0, 1), y))),
            _mm256_fmadd_ps(z, k(1, 2), _mm256_fmadd_ps(y, k(1, 1), _mm256_mul_ps(k(1, 0), x))),
            _mm256_fmadd_ps(z, k(2, 2), _mm256_fmadd_ps(x, k(2, 0), _mm256_mul_ps(k(2, 1), y)))};
}

template <bool kBgr>
void ownFromLab8Row(const uint8_t* src, uint8_t* dst, int64_t n)
{
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad8u<3>(src + 3 * x);
        const __m256 fy = _mm256_mul_ps(_mm256_fmadd_ps(p.c0, _mm256_set1_ps(0.39215687f), _mm256_set1_ps(16.0f)), _mm256_set1_ps(kInv116));
        const __m256 k128 = _mm256_set1_ps(128.0f);
        const V3 o = ownFromLab8(fy, _mm256_sub_ps(p.c1, k128), _mm256_sub_ps(p.c2, k128), 242.366f, 255.0f, 277.632f);
        const V3 c = {ownSat8(ownRound8(o.c0), 255.0f), ownSat8(ownRound8(o.c1), 255.0f), ownSat8(ownRound8(o.c2), 255.0f)};
        // The swap belongs on the output side here: the source holds L, a, b in fixed order, and
        // only the destination layout varies.
        ownStore8u<3>(dst + 3 * x, kBgr ? ownSwap02(c) : c);
    }
}

// FromLab8<true> on 8 lanes (BGR destination).
void ownFromLab16Row(const uint16_t* src, uint8_t* dst, int64_t n)
{
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad16<3>(src + 3 * x);
        const __m256 fy = _mm256_mul_ps(_mm256_fmadd_ps(p.c0, _mm256_set1_ps(0.0015259022f), _mm256_set1_ps(16.0f)), _mm256_set1_ps(kInv116));
        const __m256 k = _mm256_set1_ps(0.0039215689f), k128 = _mm256_set1_ps(-128.0f);
        const V3 o = ownFromLab8(fy, _mm256_fmadd_ps(p.c1, k, k128), _mm256_fmadd_ps(p.c2, k, k128), 242.366f, 255.0f, 277.632f);
        // Stored as blue, green, red, the same order that the BGR writer gives the pixels left
        // after the blocks.
        ownStore8u<3>(dst + 3 * x, {ownSat8(ownRound8(o.c2), 255.0f), ownSat8(ownRound8(o.c1), 255.0f), ownSat8(ownRound8(o.c0), 255.0f)});
    }
}

template <bool kBgr>
void ownFromLab32fRow(const float* src, float* dst, int64_t n)
{
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad32f<3>(src + 3 * x);
        const __m256 fy = _mm256_mul_ps(_mm256_add_ps(p.c0, _mm256_set1_ps(16.0f)), _mm256_set1_ps(kInv116));
        const V3 o = ownFromLab8(fy, p.c1, p.c2, 0.950456f, 1.0f, 1.0887539f);
        ownStore32f<3>(dst + 3 * x, kBgr ? ownSwap02(o) : o);
    }
}
#else
// Without AVX2, ownccBlockRows returns 0 and does not call its kernel. These empty bodies only
// give the entry points something to name.
void ownToLab16Row(const uint8_t*, uint16_t*, int64_t) {}
void ownFromLab16Row(const uint16_t*, uint8_t*, int64_t) {}
template <bool kBgr>
void ownToLab8Row(const uint8_t*, uint8_t*, int64_t) {}
template <bool kBgr>
void ownToLab32fRow(const float*, float*, int64_t) {}
template <bool kBgr>
void ownFromLab8Row(const uint8_t*, uint8_t*, int64_t) {}
template <bool kBgr>
void ownFromLab32fRow(const float*, float*, int64_t) {}
#endif

// A packed conversion whose whole 8-pixel blocks go through `rowKernel`
// and the rest of each row through the per-pixel `form`.
template <bool kBgrIn, bool kBgrOut, class TS, class TD, class Form, class RowKernel>
StatusCode ownccLabRows(const TS* pSrc, int32_t srcStep, TD* pDst, int32_t dstStep, RoiSize roi, const Form& form,
                        const RowKernel& rowKernel)
{
    if (StatusCode s = ownCheckModel(pSrc, pDst, roi))
        return s;
    // Returns the pixels finished in each row, not in the whole image: a width of 21 gives 16 with
    // AVX2, and a width below 8 gives 0.
    const int64_t done = ownccBlockRows(pSrc, srcStep, pDst, dstStep, roi, rowKernel);
    if (done == roi.width)
        return StatusOk;
    using Src = std::conditional_t<kBgrIn, Packed<TS, 3, 2, 1, 0>, Packed<TS, 3>>;
    using Dst = std::conditional_t<kBgrOut, PackedOut<TD, 3, 2, 1, 0>, PackedOut<TD, 3>>;
    // Both pointers move right by the finished pixels while the steps stay as they were, so every
    // row resumes at the same column. The BGR reader and writer reorder samples, so `form` itself
    // works in RGB order.
    ownccConvert(Src{pSrc + done * 3, srcStep}, Dst{pDst + done * 3, dstStep}, ownRoi(RoiSize{int32_t(roi.width - done), roi.height}),
                 form);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToLab_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLabRows<false, false>(pSrc, srcStep, pDst, dstStep, roiSize, ToLab32f{}, ownToLab32fRow<false>);
}
ZYLCOLOR_API StatusCode zyliBGRToLab_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The source order is given twice, once for the leftover pixels and once for the kernel. If
    // the two disagreed, red and blue would swap between the blocks and the last width % 8 pixels.
    return ownccLabRows<true, false>(pSrc, srcStep, pDst, dstStep, roiSize, ToLab32f{}, ownToLab32fRow<true>);
}
ZYLCOLOR_API StatusCode zyliRGBToLab_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLabRows<false, false>(pSrc, srcStep, pDst, dstStep, roiSize, ToLab8{}, ownToLab8Row<false>);
}
ZYLCOLOR_API StatusCode zyliBGRToLab_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLabRows<true, false>(pSrc, srcStep, pDst, dstStep, roiSize, ToLab8{}, ownToLab8Row<true>);
}
ZYLCOLOR_API StatusCode zyliBGRToLab_8u16u_C3R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // ownToLab16Row has no order parameter because the swap is built into it; only the leftover
    // pixels need the BGR flag.
    return ownccLabRows<true, false>(pSrc, srcStep, pDst, dstStep, roiSize, ToLab8u16u{}, ownToLab16Row);
}
ZYLCOLOR_API StatusCode zyliRGBToLab_32f_P3R(const float* const pSrc[3], const int32_t srcStep[3], float* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccLabPlanar32(pSrc, srcStep, pDst, dstStep, roiSize, ownccRGBToLabRow_32f_P3R);
}
ZYLCOLOR_API StatusCode zyliRGBToLab_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize)
{
    // The 64-bit steps and size go straight to the driver, with no widening and no earlier null
    // check.
    return ownccLabPlanar(pSrc, srcStep, pDst, dstStep, roiSize, ownccRGBToLabRow_32f_P3R);
}
ZYLCOLOR_API StatusCode zyliRGBToLab_64f_P3R(const double* const pSrc[3], const int32_t srcStep[3], double* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccLabPlanar32(pSrc, srcStep, pDst, dstStep, roiSize, ownccRGBToLabRow_64f_P3R);
}
ZYLCOLOR_API StatusCode zyliRGBToLab_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize)
{
    return ownccLabPlanar(pSrc, srcStep, pDst, dstStep, roiSize, ownccRGBToLabRow_64f_P3R);
}

ZYLCOLOR_API StatusCode zyliLabToRGB_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLabRows<false, false>(pSrc, srcStep, pDst, dstStep, roiSize, FromLab32f{}, ownFromLab32fRow<false>);
}
ZYLCOLOR_API StatusCode zyliLabToBGR_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    // In this direction the second flag is the one set, since BGR describes the destination; the
    // kernel's own flag has to match it.
    return ownccLabRows<false, true>(pSrc, srcStep, pDst, dstStep, roiSize, FromLab32f{}, ownFromLab32fRow<true>);
}
ZYLCOLOR_API StatusCode zyliLabToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLabRows<false, false>(pSrc, srcStep, pDst, dstStep, roiSize, FromLab8<false>{}, ownFromLab8Row<false>);
}
ZYLCOLOR_API StatusCode zyliLabToBGR_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLabRows<false, true>(pSrc, srcStep, pDst, dstStep, roiSize, FromLab8<false>{}, ownFromLab8Row<true>);
}
ZYLCOLOR_API StatusCode zyliLabToBGR_16u8u_C3R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // FromLab8<true> reads 16-bit codes and writes bytes, so the source and destination element
    // types differ, and their steps are independent byte counts.
    return ownccLabRows<false, true>(pSrc, srcStep, pDst, dstStep, roiSize, FromLab8<true>{}, ownFromLab16Row);
}
ZYLCOLOR_API StatusCode zyliLabToRGB_32f_P3R(const float* const pSrc[3], const int32_t srcStep[3], float* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccLabPlanar32(pSrc, srcStep, pDst, dstStep, roiSize, ownccLabToRGBRow_32f_P3R);
}
ZYLCOLOR_API StatusCode zyliLabToRGB_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize)
{
    return ownccLabPlanar(pSrc, srcStep, pDst, dstStep, roiSize, ownccLabToRGBRow_32f_P3R);
}
ZYLCOLOR_API StatusCode zyliLabToRGB_64f_P3R(const double* const pSrc[3], const int32_t srcStep[3], double* const pDst[3], const int32_t dstStep[3], RoiSize roiSize)
{
    return ownccLabPlanar32(pSrc, srcStep, pDst, dstStep, roiSize, ownccLabToRGBRow_64f_P3R);
}
ZYLCOLOR_API StatusCode zyliLabToRGB_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize)
{
    return ownccLabPlanar(pSrc, srcStep, pDst, dstStep, roiSize, ownccLabToRGBRow_64f_P3R);
}

} // extern "C"
