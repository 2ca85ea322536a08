// RGB and BGR to and from CIE Luv (D65 white, linear RGB). Lightness from a
// table cube root whose series length follows the element type; u and v
// from u', v' against the white. The inverse decodes the codes, guards
// black and a vanishing v', and rounds whole pixel groups and the rest of a
// row each its own way. Divisions are exact.
#include "zylcolor.h"

#include "color/model/cbrt.h"
#include "color/model/lab_luv_avx2.h"
#include "color/model/luv_inverse.h"
#include "color/model/model.h"
#include "color/model/xyz.h"

#include <cmath>
#include <type_traits>

namespace {

using namespace cc;

// Converts packed images between RGB or BGR and Luv. Going forward, ownLuv or its 8-lane twin
// ownLuv8 turns a pixel into L, the two chromaticity differences and 13 L, and each form or row
// kernel encodes these for its element type. Going back, ownLuvGroup8 rebuilds XYZ and RGB for the
// vector blocks, and the FromLuv forms handle the other pixels. ownccLuvRows joins the paths:
// blocks of 8 go to the kernel first, then the rest of each row goes to a bulk form and a tail
// form. A row is thus shared between several implementations, whose constants must agree.
constexpr auto kLuvCbrt = ownccCbrtTable<true>();

// How a form indexes the table: by 127.998046875 Yn (last entry 127), by
// 128 Yn (last entry 128), or by the unscaled 16-bit Y >> 9.
enum class Index { Scaled, Full, Wide };

// The cube root is taken of yn in every case; y is the unscaled luminance and is read only to
// choose an entry with the wide index.
template <int kDeg, Index kIdx>
float ownLuvCbrt(float yn, float y)
{
    int i = 0;
    if constexpr (kIdx == Index::Wide) {
        // Each entry covers 512 codes, so Y = 65535 selects 127. The minimum catches a Y that
        // rounds above that, and the test against 0 sends a NaN to entry 0 without converting it.
        i = y > 0.0f ? std::min(int(y) >> 9, 127) : 0;
    } else {
        // The two scales choose different anchors for the same input: 0.5 gives 64 with the full
        // index but 63.999, hence 63, with the scaled one. A kernel and its per-pixel form must
        // therefore share the index kind.
        constexpr float s = kIdx == Index::Full ? 128.0f : 127.998046875f;
        constexpr int last = kIdx == Index::Full ? 128 : 127;
        // A NaN fails every comparison below, keeps entry 0 and passes through the series as a
        // NaN. The scaled index stays in the table up to about 1.000015, the full one up to 129 /
        // 128, about 1.0078.
        const float k = yn * s;
        // Out of the table (a float source beyond 0..1): a direct cube root.
        if (k >= float(last + 1) || k < 0.0f)
            return std::cbrt(yn);
        if (k > 0.0f)
            i = std::min(int(k), last);
    }
    return ownCbrtSeries<kDeg>(kLuvCbrt[size_t(i)], yn);
}

// The differences are kept apart from 13 L so that the integer forms can fuse the product with
// their offset, 134 for u and 140 for v, in a single rounding.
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
    // 1.5259022e-05 is 1 / 65535. Only the luminance is normalised for 16-bit sources; X, Y and Z
    // keep their raw scale, which cancels in the ratios below.
    const float yn = k16 ? y * 1.5259022e-05f : y;
    // Both thresholds are the same limit, as 0.008856 * 65535 is 580.378. A NaN counts as above
    // and so goes through the cube root.
    const bool above = k16 ? (y > 580.378f || std::isnan(y)) : (yn > 0.008856f || std::isnan(yn));
    const float l = above ? std::fma(ownLuvCbrt<kDeg, kIdx>(yn, y), 116.0f, -16.0f) : 903.3f * yn;
    // X + 15 Y + 3 Z is the shared denominator of u' = 4 X / d and v' = 9 Y / d.
    float d = x + std::fma(3.0f, z, 15.0f * y);
    // For black, d is 0 and the reciprocal would be infinite, making 0 times infinity a NaN. With
    // d = 3 both ratios are 0, the differences stay finite, and 13 L = 0 then makes u and v zero.
    if (d == 0.0f || (kNegD && d < 0.0f))
        d += 3.0f;
    const float inv = 1.0f / d;
    // Subtracting the white inside the fused operation avoids rounding the ratio first, which
    // helps near grey, where the two terms almost cancel.
    const float eu = std::fma(4.0f * x, inv, -kUn), ev = std::fma(9.0f * y, inv, -kVn);
    return {l, eu, ev, 13.0f * l};
}

template <Index kIdx, bool kNegD>
struct ToLuv32f {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        const LuvParts q = ownLuv<8, kIdx, false, kNegD>(p.c0, p.c1, p.c2);
        // Completes u = 13 L (u' - u'n) and the same for v. No offset or limit is applied to float
        // results.
        return {q.l, q.eu * q.l13, q.ev * q.l13, 0};
    }
};

struct ToLuv8 {
    using V = float;
    Px<float> operator()(const Px<float>& p) const
    {
        // Close to 1 / 255; it brings byte samples to 0..1 before the matrix. ownToLuv8Row uses
        // the same literal.
        constexpr float k = 0.003921568859f;
        const LuvParts q = ownLuv<4, Index::Scaled, false, false>(p.c0 * k, p.c1 * k, p.c2 * k);
        // u is stored from -134..220 and v from -140..122: 0.720339 is 255 / 354 and 0.9732825 is
        // 255 / 262. A grey pixel with u = v = 0 therefore gets 96.5, rounded to 97, and 136.26,
        // rounded to 136.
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
        // Moves signed samples from -32768..32767 to 0..65535, so both signs share one computation
        // and the wide table index sees no negative sample.
        constexpr float kBias = kSigned ? 32768.0f : 0.0f;
        const LuvParts q = ownLuv<6, Index::Wide, true, false>(p.c0 + kBias, p.c1 + kBias, p.c2 + kBias);
        auto code = [](float v, bool round) { return round ? std::nearbyint(v) : std::trunc(v); };
        const float l = code(q.l * 655.35f, kRoundL);
        // Same ranges as the 8-bit codes, stretched to 16 bits: 185.12712 is 65535 / 354 and
        // 250.13359 is 65535 / 262. For u = 0 the value is 24807.03, which gives 24807 whether
        // rounded or truncated.
        const float u = code(std::fma(q.eu, q.l13, 134.0f) * 185.12712f, kRoundUv);
        const float v = code(std::fma(std::fma(q.ev, q.l13, 140.0f), 250.13359f, 0.5f), kRoundUv);
        // Saturation comes before the bias is removed, since 0..65535 is the range of the raised
        // codes. For the signed form 0 then becomes -32768 and 65535 becomes 32767.
        return {ownSatF(l, 65535.0f) - kBias, ownSatF(u, 65535.0f) - kBias, ownSatF(v, 65535.0f) - kBias, 0};
    }
};

// ---- 8-pixel blocks ---------------------------------------------------------------

#if defined(__AVX2__)
// ownLuv on 8 lanes, every select a blend; with the scaled or full index
// (float sources) lanes beyond the table take the direct cube root one by
// one, as the per-pixel form; the wide index (16-bit sources) stays inside.
template <int kDeg, Index kIdx, bool kNegD>
inline void ownLuv8(const V3& p, __m256& l, __m256& eu, __m256& ev, __m256& l13)
{
    constexpr bool k16 = kIdx == Index::Wide;
    constexpr float s = kIdx == Index::Full ? 128.0f : 127.998046875f;
    constexpr int last = kIdx == Index::Full ? 128 : 127;
    const __m256 zero = _mm256_setzero_ps();
    const V3 o = ownXyzFwd8(p);
    const __m256 yn = k16 ? _mm256_mul_ps(o.c1, _mm256_set1_ps(1.5259022e-05f)) : o.c1;
    // The not-less-or-equal compare is true for a NaN, which covers the isnan test of ownLuv in
    // one instruction.
    const __m256 above = k16 ? _mm256_cmp_ps(o.c1, _mm256_set1_ps(580.378f), _CMP_NLE_UQ)
                             : _mm256_cmp_ps(yn, _mm256_set1_ps(0.008856f), _CMP_NLE_UQ); // above or NaN
    __m256 cb;
    // The shift is logical, so a negative lane becomes a large positive number; the mask on Y > 0
    // clears it, along with a NaN lane. What is left lies in 0..127, the range the unchecked table
    // loads need.
    if constexpr (k16) {
        // min(int(Y) >> 9, 127) for Y > 0, else 0.
        const __m256i i = _mm256_and_si256(_mm256_min_epi32(_mm256_srli_epi32(_mm256_cvttps_epi32(o.c1), 9), _mm256_set1_epi32(127)),
                                           _mm256_castps_si256(_mm256_cmp_ps(o.c1, zero, _CMP_GT_OQ)));
        cb = ownCbrtSeries8<kDeg>(kLuvCbrt.data(), i, yn);
    } else {
        const __m256 k = _mm256_mul_ps(yn, _mm256_set1_ps(s));
        // The minimum returns its second operand for a NaN, so such a lane briefly holds the last
        // index until the ordered compare masks it to 0. Oversized lanes get the last entry, which
        // keeps the load in bounds until the direct root replaces the result.
        const __m256i i = _mm256_and_si256(_mm256_cvttps_epi32(_mm256_min_ps(k, _mm256_set1_ps(float(last)))),
                                           _mm256_castps_si256(_mm256_cmp_ps(k, zero, _CMP_GT_OQ)));
        cb = ownCbrtSeries8<kDeg>(kLuvCbrt.data(), i, yn);
        // Limited to lanes above the threshold, because the others take the linear value in the
        // final blend and a cube root for them would be wasted.
        const __m256 out = _mm256_and_ps(above, _mm256_or_ps(_mm256_cmp_ps(k, _mm256_set1_ps(float(last + 1)), _CMP_GE_OQ),
                                                             _mm256_cmp_ps(k, zero, _CMP_LT_OQ)));
        // When no lane lies outside the table the mask is 0 and the trip through memory is
        // skipped.
        if (const int m = _mm256_movemask_ps(out)) {
            alignas(32) float c[8], y[8];
            _mm256_store_ps(c, cb);
            _mm256_store_ps(y, yn);
            // Bit j of the mask belongs to lane j. Only flagged lanes are replaced; the others
            // keep their table result.
            for (int j = 0; j < 8; ++j)
                if (m & (1 << j))
                    c[j] = std::cbrt(y[j]);
            cb = _mm256_load_ps(c);
        }
    }
    // Chooses between the two formulas for L with the same mask that selected the cube root, so a
    // NaN lane follows the upper branch.
    l = _mm256_blendv_ps(_mm256_mul_ps(_mm256_set1_ps(903.3f), yn), _mm256_fmadd_ps(cb, _mm256_set1_ps(116.0f), _mm256_set1_ps(-16.0f)),
                         above);
    __m256 d = _mm256_add_ps(o.c0, _mm256_fmadd_ps(_mm256_set1_ps(3.0f), o.c2, _mm256_mul_ps(_mm256_set1_ps(15.0f), o.c1)));
    __m256 raise = _mm256_cmp_ps(d, zero, _CMP_EQ_OQ);
    // kNegD has to equal the flag of the per-pixel form, or negative denominators would give
    // different u and v inside the blocks and after them.
    if constexpr (kNegD)
        raise = _mm256_or_ps(raise, _mm256_cmp_ps(d, zero, _CMP_LT_OQ));
    d = _mm256_blendv_ps(d, _mm256_add_ps(d, _mm256_set1_ps(3.0f)), raise);
    // One division per lane serves both ratios, as in ownLuv; two separate divisions would round
    // differently.
    const __m256 inv = _mm256_div_ps(_mm256_set1_ps(1.0f), d);
    eu = _mm256_fmadd_ps(_mm256_mul_ps(_mm256_set1_ps(4.0f), o.c0), inv, _mm256_set1_ps(-kUn));
    ev = _mm256_fmadd_ps(_mm256_mul_ps(_mm256_set1_ps(9.0f), o.c1), inv, _mm256_set1_ps(-kVn));
    l13 = _mm256_mul_ps(_mm256_set1_ps(13.0f), l);
}

template <int kCh, bool kBgr>
void ownToLuv8Row(const uint8_t* src, uint8_t* dst, int64_t n)
{
    const __m256 k = _mm256_set1_ps(0.003921568859f);
    // Expects n to be a multiple of 8. The stride is kCh elements per pixel, so the four-element
    // layout advances by 32 bytes and the three-element one by 24.
    for (int64_t x = 0; x < n; x += 8) {
        V3 p = ownLoad8u<kCh>(src + kCh * x);
        if constexpr (kBgr)
            p = ownSwap02(p);
        __m256 l, eu, ev, l13;
        ownLuv8<4, Index::Scaled, false>({_mm256_mul_ps(p.c0, k), _mm256_mul_ps(p.c1, k), _mm256_mul_ps(p.c2, k)}, l, eu, ev, l13);
        // The encoding of ToLuv8 lane by lane, rounded before saturation. Any change to a factor
        // or offset here has to be made there too.
        ownStore8u<kCh>(dst + kCh * x,
                        {ownSat8(ownRound8(_mm256_mul_ps(l, _mm256_set1_ps(2.55f))), 255.0f),
                         ownSat8(ownRound8(_mm256_mul_ps(_mm256_fmadd_ps(eu, l13, _mm256_set1_ps(134.0f)), _mm256_set1_ps(0.720339f))), 255.0f),
                         ownSat8(ownRound8(_mm256_mul_ps(_mm256_fmadd_ps(ev, l13, _mm256_set1_ps(140.0f)), _mm256_set1_ps(0.9732825f))), 255.0f)});
    }
}

template <int kCh, bool kBgr, Index kIdx, bool kNegD>
void ownToLuv32fRow(const float* src, float* dst, int64_t n)
{
    for (int64_t x = 0; x < n; x += 8) {
        V3 p = ownLoad32f<kCh>(src + kCh * x);
        if constexpr (kBgr)
            p = ownSwap02(p);
        __m256 l, eu, ev, l13;
        // The index kind and the denominator flag are passed on because the three-element and
        // four-element entry points use different settings.
        ownLuv8<8, kIdx, kNegD>(p, l, eu, ev, l13);
        ownStore32f<kCh>(dst + kCh * x, {l, _mm256_mul_ps(eu, l13), _mm256_mul_ps(ev, l13)});
    }
}

// 8 pixels of 16-bit codes as float lanes of 0..65535 (the signed forms'
// samples raised by 32768), and back.
template <int kCh, class T>
inline V3 ownLoadCodes16(const T* p)
{
    const V3 v = ownLoad16<kCh>(p);
    // Unsigned samples are already in 0..65535 and are returned without the addition.
    if constexpr (!std::is_signed_v<T>)
        return v;
    const __m256 bias = _mm256_set1_ps(32768.0f);
    return {_mm256_add_ps(v.c0, bias), _mm256_add_ps(v.c1, bias), _mm256_add_ps(v.c2, bias)};
}
template <int kCh, class T>
inline void ownStoreCodes16(T* p, const V3& o)
{
    if constexpr (!std::is_signed_v<T>) {
        ownStore16<kCh>(p, o);
    } else {
        const __m256 bias = _mm256_set1_ps(32768.0f);
        // Both callers hold the codes to 0..65535 beforehand, so after the subtraction every lane
        // fits a signed 16-bit value.
        ownStore16<kCh>(p, {_mm256_sub_ps(o.c0, bias), _mm256_sub_ps(o.c1, bias), _mm256_sub_ps(o.c2, bias)});
    }
}

// ToLuv16's whole groups (L truncated, u and v rounded) on 8 lanes.
template <class T, int kCh>
void ownToLuv16Row(const T* src, T* dst, int64_t n)
{
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoadCodes16<kCh>(src + kCh * x);
        __m256 l, eu, ev, l13;
        ownLuv8<6, Index::Wide, false>(p, l, eu, ev, l13);
        // L is truncated here as in the groups of four: 32767.8 becomes 32767, while a tail form
        // that rounds L would store 32768. Using ownRound8 would make the blocks disagree with
        // those groups.
        const __m256 cl = _mm256_round_ps(_mm256_mul_ps(l, _mm256_set1_ps(655.35f)), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256 cu = ownRound8(_mm256_mul_ps(_mm256_fmadd_ps(eu, l13, _mm256_set1_ps(134.0f)), _mm256_set1_ps(185.12712f)));
        // Keeps the extra 0.5 of ToLuv16's v code, so a row gets the same v from the kernel and
        // from the bulk form.
        const __m256 cv = ownRound8(_mm256_fmadd_ps(_mm256_fmadd_ps(ev, l13, _mm256_set1_ps(140.0f)), _mm256_set1_ps(250.13359f),
                                                    _mm256_set1_ps(0.5f)));
        ownStoreCodes16<kCh>(dst + kCh * x, {ownSat8(cl, 65535.0f), ownSat8(cu, 65535.0f), ownSat8(cv, 65535.0f)});
    }
}

// ownLuvXyz and ownLuvRgb (scale 1, start 0) on 8 lanes, with the group
// guard on v' or (kSingle) the single-precision pixels' one.
template <bool kSingle = false>
inline V3 ownLuvGroup8(__m256 l, __m256 u, __m256 v)
{
    // L must not be 0 when the result is used directly, so the integer and float group kernels
    // raise a zero L first. The kSingle caller lets it through and blanks those lanes afterwards.
    const __m256 r = _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_mul_ps(_mm256_set1_ps(13.0f), l));
    const __m256 up = _mm256_fmadd_ps(u, r, _mm256_set1_ps(kUn));
    __m256 vp = _mm256_fmadd_ps(v, r, _mm256_set1_ps(kVn));
    // Clearing the sign bit gives the absolute value, so a tiny v' is caught on either side of 0.
    const __m256 absVp = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), vp);
    // v' is a divisor below and must not vanish. The group guard adds 9.0e-5 when |v'| is at most
    // 1.19e-5, which leaves at least about 7.8e-5; the single guard uses a narrower limit and
    // recomputes v' from 0.468432. A NaN triggers neither.
    if constexpr (kSingle)
        vp = _mm256_blendv_ps(vp, _mm256_fmadd_ps(v, r, _mm256_set1_ps(0.468432f)),
                              _mm256_cmp_ps(absVp, _mm256_set1_ps(1.1920929e-07f), _CMP_LT_OQ));
    else
        vp = _mm256_blendv_ps(vp, _mm256_add_ps(vp, _mm256_set1_ps(9.0e-5f)),
                              _mm256_cmp_ps(absVp, _mm256_set1_ps(1.1920929e-05f), _CMP_LE_OQ));
    // This is (L + 16) / 116, and its cube is Y: L = 100 gives f = 1 and Y = 1. Below L =
    // 7.999625, which is 903.3 * 0.008856, the linear inverse L / 903.3 applies instead.
    const __m256 f = _mm256_fmadd_ps(l, _mm256_set1_ps(0.00862069f), _mm256_set1_ps(0.137931f));
    __m256 yy = _mm256_blendv_ps(_mm256_mul_ps(_mm256_mul_ps(f, f), f), _mm256_mul_ps(l, _mm256_set1_ps(0.001107052f)),
                                 _mm256_cmp_ps(l, _mm256_set1_ps(7.999625f), _CMP_LT_OQ));
    yy = _mm256_mul_ps(yy, _mm256_set1_ps(1.0f));
    // With q = Y / v', X is 2.25 u' q and Z is 3 q - 5 Y - X / 3, the usual inverse formulas
    // rearranged so that only one further division is needed.
    const __m256 q = _mm256_div_ps(yy, vp);
    const __m256 x = _mm256_mul_ps(up, _mm256_mul_ps(q, _mm256_set1_ps(2.25f)));
    const __m256 z = _mm256_fmadd_ps(x, _mm256_set1_ps(-0.33333334f),
                                     _mm256_fmadd_ps(q, _mm256_set1_ps(3.0f), _mm256_mul_ps(yy, _mm256_set1_ps(-5.0f))));
    const __m256 zero = _mm256_setzero_ps();
    auto k = [](int i, int j) { return _mm256_set1_ps(kXyzInv[i][j]); };
    // Each row starts with a fused product plus 0, then adds the other two terms. Green starts
    // from x while red and blue start from Y, so the rows are not interchangeable in rounding.
    return {_mm256_fmadd_ps(z, k(0, 2), _mm256_fmadd_ps(x, k(0, 0), _mm256_fmadd_ps(yy, k(0, 1), zero))),
            _mm256_fmadd_ps(z, k(1, 2), _mm256_fmadd_ps(yy, k(1, 1), _mm256_fmadd_ps(x, k(1, 0), zero))),
            _mm256_fmadd_ps(z, k(2, 2), _mm256_fmadd_ps(x, k(2, 0), _mm256_fmadd_ps(yy, k(2, 1), zero)))};
}

// ownLuvCode of c x full rounded or (kTrunc) truncated.
template <bool kTrunc>
inline __m256 ownLuvCode8(__m256 c, float full = 255.0f)
{
    c = _mm256_mul_ps(c, _mm256_set1_ps(full));
    c = kTrunc ? _mm256_round_ps(c, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC) : ownRound8(c);
    // Lanes that are NaN or outside the 32-bit integer range become 0 instead of saturating: a
    // scaled value of 300 gives 255, but 3e9 gives 0. The mask has to be taken before saturation
    // hides the difference.
    const __m256 in = _mm256_and_ps(_mm256_cmp_ps(c, _mm256_set1_ps(-2147483648.0f), _CMP_GT_OQ),
                                    _mm256_cmp_ps(c, _mm256_set1_ps(2147483648.0f), _CMP_LT_OQ));
    return _mm256_and_ps(in, ownSat8(c, full));
}

// FromLuv8Group: C3 raises a zero L code, AC4 raises the decoded L.
template <int kCh, bool kBgr>
void ownFromLuv8Row(const uint8_t* src, uint8_t* dst, int64_t n)
{
    constexpr bool kAC4 = kCh == 4;
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad8u<kCh>(src + kCh * x);
        // Records which L codes are 0, because 1 / (13 L) would be infinite for them.
        const __m256 zero = _mm256_cmp_ps(p.c0, _mm256_setzero_ps(), _CMP_EQ_OQ);
        // The two layouts raise black at different points. With three elements the code itself
        // becomes 9.0e-5, so L is about 3.5e-5; with four elements the decoded L becomes 9.0e-5.
        const __m256 lc = kAC4 ? p.c0 : _mm256_blendv_ps(p.c0, _mm256_set1_ps(9.0e-5f), zero);
        __m256 l = _mm256_mul_ps(lc, _mm256_set1_ps(0.39215687f));
        if constexpr (kAC4)
            l = _mm256_blendv_ps(l, _mm256_add_ps(l, _mm256_set1_ps(9.0e-5f)), zero);
        // Reverses the encoding: 1.3882353 is 354 / 255 and 1.0274510 is 262 / 255. Code 97 for u
        // gives 134.66 - 134, about 0.66, so a grey does not return to exactly 0.
        const V3 o = ownLuvGroup8(l, _mm256_fmadd_ps(p.c1, _mm256_set1_ps(1.3882353f), _mm256_set1_ps(-134.0f)),
                                  _mm256_fmadd_ps(p.c2, _mm256_set1_ps(1.0274510f), _mm256_set1_ps(-140.0f)));
        // Four-element pixels are truncated and three-element pixels rounded, so 127.6 becomes 127
        // in the first case and 128 in the second.
        const V3 c = {ownLuvCode8<kAC4>(o.c0), ownLuvCode8<kAC4>(o.c1), ownLuvCode8<kAC4>(o.c2)};
        ownStore8u<kCh>(dst + kCh * x, kBgr ? ownSwap02(c) : c);
    }
}

// FromLuv16Group on 8 lanes: a zero L code raised, codes truncated.
template <class T, int kCh>
void ownFromLuv16Row(const T* src, T* dst, int64_t n)
{
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoadCodes16<kCh>(src + kCh * x);
        // The raised code decodes to an L of about 1.4e-7, tiny but enough to keep the reciprocal
        // finite. The test works for signed data because the bias has already been added.
        const __m256 lc = _mm256_blendv_ps(p.c0, _mm256_set1_ps(9.0e-5f), _mm256_cmp_ps(p.c0, _mm256_setzero_ps(), _CMP_EQ_OQ));
        const V3 o = ownLuvGroup8(_mm256_mul_ps(lc, _mm256_set1_ps(0.0015259022f)),
                                  _mm256_fmadd_ps(p.c1, _mm256_set1_ps(0.0054016938f), _mm256_set1_ps(-134.0f)),
                                  _mm256_fmadd_ps(p.c2, _mm256_set1_ps(0.0039978637f), _mm256_set1_ps(-140.0f)));
        // Codes are formed in 0..65535 for both signs, and the store then removes the bias for
        // signed elements.
        ownStoreCodes16<kCh>(dst + kCh * x, {ownLuvCode8<true>(o.c0, 65535.0f), ownLuvCode8<true>(o.c1, 65535.0f), ownLuvCode8<true>(o.c2, 65535.0f)});
    }
}

template <bool kBgr>
void ownFromLuv32fRow(const float* src, float* dst, int64_t n)
{
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad32f<3>(src + 3 * x);
        // The negated compare also selects a NaN, which the addition leaves a NaN. L = 0 becomes
        // 9.0e-5, while larger values are untouched.
        const __m256 low = _mm256_cmp_ps(p.c0, _mm256_set1_ps(9.0e-5f), _CMP_NGT_UQ); // !(L > 9e-5)
        const __m256 l = _mm256_blendv_ps(p.c0, _mm256_add_ps(p.c0, _mm256_set1_ps(9.0e-5f)), low);
        const V3 o = ownLuvGroup8(l, p.c1, p.c2);
        // The results are stored without limits, unlike those of the four-element kernel below.
        ownStore32f<3>(dst + 3 * x, kBgr ? ownSwap02(o) : o);
    }
}
// FromLuv32fSingle (four-element pixels): black below 9e-5, results held
// in [0, 1] with a NaN kept.
void ownFromLuv32fSingleRow4(const float* src, float* dst, int64_t n)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad32f<4>(src + 4 * x);
        const __m256 black = _mm256_cmp_ps(p.c0, _mm256_set1_ps(9.0e-5f), _CMP_NGE_UQ); // !(L >= 9e-5)
        // Lanes with L = 0 divide by zero here. Their infinities or NaNs do not reach the output,
        // because the black mask zeroes them after the limits are applied; a NaN in L is blanked
        // the same way.
        const V3 o = ownLuvGroup8<true>(p.c0, p.c1, p.c2);
        // min(1, c) is 1 < c ? 1 : c, max(0, c) is 0 > c ? 0 : c.
        auto c01 = [&](__m256 c) { return _mm256_andnot_ps(black, _mm256_max_ps(zero, _mm256_min_ps(one, c))); };
        ownStore32f<4>(dst + 4 * x, {c01(o.c0), c01(o.c1), c01(o.c2)});
    }
}
#else
// Never called without AVX2, where ownccBlockRows processes no pixels; the empty bodies let the
// entry points compile unchanged.
void ownFromLuv32fSingleRow4(const float*, float*, int64_t) {}
template <class T, int kCh>
void ownToLuv16Row(const T*, T*, int64_t) {}
template <class T, int kCh>
void ownFromLuv16Row(const T*, T*, int64_t) {}
template <int kCh, bool kBgr>
void ownToLuv8Row(const uint8_t*, uint8_t*, int64_t) {}
template <int kCh, bool kBgr, Index kIdx, bool kNegD>
void ownToLuv32fRow(const float*, float*, int64_t) {}
template <int kCh, bool kBgr>
void ownFromLuv8Row(const uint8_t*, uint8_t*, int64_t) {}
template <bool kBgr>
void ownFromLuv32fRow(const float*, float*, int64_t) {}
#endif

// A packed conversion whose whole 8-pixel blocks go through `rowKernel`
// and the rest of each row through `bulk` and `tail` by blocks of `block`
// pixels (8 is a multiple of every block, so the groups keep their places).
template <class T, int kCh, bool kBgrIn, bool kBgrOut, class Bulk, class Tail, class RowKernel>
StatusCode ownccLuvRows(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, int64_t block, const Bulk& bulk,
                        const Tail& tail, const RowKernel& rowKernel)
{
    if (StatusCode s = ownCheckModel(pSrc, pDst, roi))
        return s;
    const int64_t ss = srcStep, ds = dstStep;
    // The kernel must run from column 0, so that the columns after it still begin on a block
    // boundary for `bulk`.
    const int64_t done = ownccBlockRows(pSrc, ss, pDst, ds, roi, rowKernel);
    if (done == roi.width)
        return StatusOk;
    using Src = std::conditional_t<kBgrIn, Packed<T, kCh, 2, 1, 0>, Packed<T, kCh>>;
    using Dst = std::conditional_t<kBgrOut, PackedOut<T, kCh, 2, 1, 0>, PackedOut<T, kCh>>;
    // With AVX2, a width of 15 and a block of 4, the kernel takes 8 pixels, `bulk` takes 4 and
    // `tail` the last 3. Without AVX2 nothing is finished yet and the full row is divided the same
    // way.
    ownccConvert(Src{pSrc + done * kCh, ss}, Dst{pDst + done * kCh, ds}, ownRoi(RoiSize{int32_t(roi.width - done), roi.height}), block,
                 bulk, tail);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToLUV_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // A block of 1 with the same form twice means that a pixel's result does not depend on its
    // place in the row.
    return ownccLuvRows<uint8_t, 3, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 1, ToLuv8{}, ToLuv8{}, ownToLuv8Row<3, false>);
}
ZYLCOLOR_API StatusCode zyliBGRToLUV_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRows<uint8_t, 3, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, 1, ToLuv8{}, ToLuv8{}, ownToLuv8Row<3, true>);
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRows<uint8_t, 4, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 1, ToLuv8{}, ToLuv8{}, ownToLuv8Row<4, false>);
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // Groups of four truncate L, while the up to three pixels after them round it; u and v round
    // in both. The kernel follows the group form.
    return ownccLuvRows<uint16_t, 3, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 4, ToLuv16<false, false, true>{},
                                                   ToLuv16<false, true, true>{}, ownToLuv16Row<uint16_t, 3>);
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // Here the pixels after the last group truncate all three codes, unlike the three-element
    // form, so the tail types are not interchangeable.
    return ownccLuvRows<uint16_t, 4, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 4, ToLuv16<false, false, true>{},
                                                   ToLuv16<false, false, false>{}, ownToLuv16Row<uint16_t, 4>);
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRows<int16_t, 3, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 4, ToLuv16<true, false, true>{},
                                                  ToLuv16<true, true, true>{}, ownToLuv16Row<int16_t, 3>);
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The signed four-element tail rounds all three codes, which differs from the unsigned
    // four-element entry point above.
    return ownccLuvRows<int16_t, 4, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 4, ToLuv16<true, false, true>{},
                                                  ToLuv16<true, true, true>{}, ownToLuv16Row<int16_t, 4>);
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    // Index::Scaled and the raised negative denominator appear in both forms and in the kernel;
    // all three must be changed together.
    return ownccLuvRows<float, 3, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 1, ToLuv32f<Index::Scaled, true>{},
                                                ToLuv32f<Index::Scaled, true>{}, ownToLuv32fRow<3, false, Index::Scaled, true>);
}
ZYLCOLOR_API StatusCode zyliBGRToLUV_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRows<float, 3, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, 1, ToLuv32f<Index::Scaled, true>{},
                                               ToLuv32f<Index::Scaled, true>{}, ownToLuv32fRow<3, true, Index::Scaled, true>);
}
ZYLCOLOR_API StatusCode zyliRGBToLUV_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The four-element float form indexes with 128 Yn up to entry 128 and raises only a zero
    // denominator, so its results can differ slightly from the three-element ones.
    return ownccLuvRows<float, 4, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 1, ToLuv32f<Index::Full, false>{},
                                                ToLuv32f<Index::Full, false>{}, ownToLuv32fRow<4, false, Index::Full, false>);
}

ZYLCOLOR_API StatusCode zyliLUVToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // A block of 8 equals the kernel's width, so with AVX2 the leftover pixels all go to
    // FromLuv8Single, and FromLuv8Group<false> serves builds without it.
    return ownccLuvRows<uint8_t, 3, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 8, FromLuv8Group<false>{}, FromLuv8Single{},
                                                  ownFromLuv8Row<3, false>);
}
ZYLCOLOR_API StatusCode zyliLUVToBGR_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRows<uint8_t, 3, false, true>(pSrc, srcStep, pDst, dstStep, roiSize, 8, FromLuv8Group<false>{}, FromLuv8Single{},
                                                 ownFromLuv8Row<3, true>);
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // Groups are four pixels wide here, so up to one whole group can follow the kernel before the
    // single form takes over.
    return ownccLuvRows<uint8_t, 4, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 4, FromLuv8Group<true>{}, FromLuv8Single{},
                                                  ownFromLuv8Row<4, false>);
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRows<uint16_t, 3, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 4, FromLuv16Group<false>{},
                                                   FromLuv16Single<false>{}, ownFromLuv16Row<uint16_t, 3>);
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRows<uint16_t, 4, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 4, FromLuv16Group<false>{},
                                                   FromLuv16Single<false>{}, ownFromLuv16Row<uint16_t, 4>);
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The template flag tells the forms that the codes are signed, while the kernel learns it from
    // its element type int16_t.
    return ownccLuvRows<int16_t, 3, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 4, FromLuv16Group<true>{}, FromLuv16Single<true>{},
                                                  ownFromLuv16Row<int16_t, 3>);
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRows<int16_t, 4, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 4, FromLuv16Group<true>{}, FromLuv16Single<true>{},
                                                  ownFromLuv16Row<int16_t, 4>);
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccLuvRows<float, 3, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 8, FromLuv32fGroup{}, FromLuv32fSingle{},
                                                ownFromLuv32fRow<false>);
}
ZYLCOLOR_API StatusCode zyliLUVToBGR_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    // BGR applies to the destination only; the writer for leftover pixels and the kernel each
    // receive the flag and must agree.
    return ownccLuvRows<float, 3, false, true>(pSrc, srcStep, pDst, dstStep, roiSize, 8, FromLuv32fGroup{}, FromLuv32fSingle{},
                                               ownFromLuv32fRow<true>);
}
ZYLCOLOR_API StatusCode zyliLUVToRGB_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    // Every pixel uses the single form here, so the matching kernel is the one with the narrow v'
    // guard, the black cutoff and the 0..1 limits, not ownFromLuv32fRow.
    return ownccLuvRows<float, 4, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, 1, FromLuv32fSingle{}, FromLuv32fSingle{},
                                                ownFromLuv32fSingleRow4);
}

} // extern "C"
