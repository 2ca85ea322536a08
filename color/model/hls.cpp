// RGB to and from HLS: one per-pixel formula in single precision, the
// element type setting the full scale and the rounding. The 8-bit BGR forms
// truncate where the RGB forms round. Divisions are exact.
#include "zylcolor.h"

#include "color/model/model.h"
#include "color/model/hsv_hls_avx2.h"

#include <cmath>

namespace {

using namespace cc;

// Hue scales: degrees to stored units and back.
constexpr float kDegTo8 = 0.7083333f;      // 255 / 360
constexpr float kDegTo16 = 182.04167f;     // 65535 / 360
constexpr float kDegTo32f = 0.0027777778f; // 1 / 360
constexpr float k8ToDeg = 1.4117647f;
constexpr float k16ToDeg = 0.0054932479f;
constexpr float kInv255 = 0.003921569f;
constexpr float kInv65535 = 1.5259022e-05f;
constexpr float kSixtieth = 0.016666668f;

// The choice reaches further than the final rounding: Float also drops the scaling and saturation
// and uses a tolerance for gray, and in FromHls the value selects how the operations are grouped.
enum class Out { Float, Round, Trunc };

// RGB to HLS with full scale kF, hue scale kHue, and 32768 added to the
// input and taken from the output with kBias.
template <Out kOut>
struct ToHls {
    using V = float;
    // full is the white level, hue the factor from degrees to stored units, and bias moves signed
    // 16-bit samples from -32768..32767 to 0..65535. The constants further down fill these by
    // position, so the order of the fields matters.
    float full, hue, bias;
    // Under kToHls8, (255, 128, 0) has sum 255, delta 255 and l 127.5, so s is 1 x 255. Its hue is
    // 128 x 60 / 255 = 30.12 degrees, stored as 21. L rounds to 128, giving (21, 128, 255);
    // kToHlsBgr truncates L to 127.
    Px<float> operator()(const Px<float>& p) const
    {
        const float r = p.c0 + bias, g = p.c1 + bias, b = p.c2 + bias;
        const float mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
        const float sum = mx + mn, delta = mx - mn, l = sum * 0.5f;
        float h = 0.0f, s = 0.0f;
        // Gray must be settled before the divisions: black and white make the divisor of s zero,
        // and equal channels make delta zero. Integer samples are whole numbers and are compared
        // exactly. The float form takes differences up to 2^-23 as gray, and the negated
        // comparison sends a NaN there too. Hue and saturation then stay 0.
        const bool gray = kOut == Out::Float ? !(delta > 1.1920929e-7f) : delta == 0.0f;
        if (!gray) {
            // The divisor is the largest spread possible at this lightness: the sum in the dark
            // half, 2 x full - sum in the light half. (255, 255, 128) has sum 383 and delta 127,
            // and 127 / (510 - 383) = 1, full saturation.
            s = delta / (l <= full * 0.5f ? sum : 2.0f * full - sum);
            if constexpr (kOut != Out::Float)
                s = s * full;
            // Ties go to red, then green: yellow (255, 255, 0) takes the red branch and gives 60
            // degrees, cyan (0, 255, 255) the green one and gives 180. The vector rows keep this
            // priority.
            if (mx == r)
                h = ((g - b) * 60.0f) / delta;
            else if (mx == g)
                h = 120.0f + ((b - r) * 60.0f) / delta;
            else
                h = 240.0f + ((r - g) * 60.0f) / delta;
            // Only the red branch can go below zero: magenta (255, 0, 255) gives -60 and becomes
            // 300.
            if (h < 0.0f)
                h += 360.0f;
            h = h * hue;
        }
        if constexpr (kOut == Out::Float)
            return {h, l, s, 0};
        auto fin = [this](float v) {
            v = kOut == Out::Round ? std::nearbyint(v) : std::trunc(v);
            // Saturation comes before the bias is taken off, since its limits belong to the
            // shifted range.
            return ownSatF(v, full) - bias;
        };
        return {fin(h), fin(l), fin(s), 0};
    }
};

// HLS to RGB. Integer kernels: scaled inputs, edge products h x d first;
// float kernels: the bulk forms h / 60 first, the remainder of a row
// (kTail) groups the operations its own way.
template <Out kOut, bool kTail = false>
struct FromHls {
    using V = float;
    // toDeg turns the stored hue into degrees, inv brings L and S to 0..1, and full takes the
    // results back to the integer scale. The Float kernels read neither full nor inv.
    float full, toDeg, inv, bias;
    // Gives a channel's value for its angle: it climbs from m1 to m2 over 0 to 60 degrees, stays
    // at m2 until 180, falls back until 240 and rests at m1 after that. h must already be wrapped
    // into 0..360. hRaw is the stored hue, used just by the tail's green channel.
    float edge(float h, float hRaw, bool green, float m1, float m2, float d) const
    {
        if (h < 60.0f) {
            // Equal in exact arithmetic, these groupings round differently, and the AVX2 functions
            // repeat the first and the last. Regrouping one here alone would make vector and
            // scalar pixels disagree.
            if constexpr (kOut == Out::Round)
                return std::fma(h * d, kSixtieth, m1);
            else if constexpr (kTail)
                return std::fma(green ? hRaw * 6.0000005f : h * kSixtieth, d, m1);
            else
                return std::fma(h * kSixtieth, d, m1);
        }
        if (h < 180.0f)
            return m2;
        // The tail's green channel skips the trip through degrees: its angle is the plain hue, so
        // hRaw x 6 stands for h / 60. Red and blue are shifted by 120 degrees and have to use h.
        if (h < 240.0f) {
            if constexpr (kOut == Out::Round)
                return std::fma((240.0f - h) * d, kSixtieth, m1);
            else if constexpr (kTail)
                return std::fma(d, 4.0f - (green ? hRaw * 6.0000005f : h * kSixtieth), m1);
            else
                return std::fma((240.0f - h) * kSixtieth, d, m1);
        }
        return m1;
    }
    // Pure red (255, 0, 0) is stored in 8 bits as (0, 128, 255). Coming back, l is 0.50196 and s
    // is 1, so m2 is 1 and m1 is 0.00392, and the result is (255, 1, 1): the rounding of L from
    // 127.5 shows in green and blue.
    Px<float> operator()(const Px<float>& p) const
    {
        const float hue = (p.c0 + bias) * toDeg;
        const float l = kOut == Out::Float ? p.c1 : (p.c1 + bias) * inv;
        const float s = kOut == Out::Float ? p.c2 : (p.c2 + bias) * inv;
        float r, g, b;
        if (s == 0.0f) {
            r = g = b = l;
        } else {
            const float ls = l * s;
            float m2;
            // m2 is the larger channel value, l x (1 + s) in the dark half and l + s - l x s in
            // the light half. The variants are this one formula with the operations grouped
            // differently.
            if (l <= 0.5f)
                m2 = kTail ? (s + 1.0f) * l : l + ls;
            else if constexpr (kOut == Out::Round)
                m2 = l + (s - ls);
            else if constexpr (kTail)
                m2 = std::fma(-l, s, l + s);
            else
                m2 = (l + s) - ls;
            // m1 mirrors m2 about l, so the two average to the lightness. For l = 0.25 and s =
            // 0.5, m2 is 0.375, m1 is 0.125 and d is 0.25.
            const float m1 = (l + l) - m2, d = m2 - m1;
            // Red runs a third of a turn ahead of green and blue a third behind, so one edge
            // function serves the three. A single turn is added or taken off below, which is
            // enough for a hue within 0..360.
            float hr = hue + 120.0f, hb = hue - 120.0f;
            if (hr > 360.0f)
                hr = kTail ? hue - 240.0f : hr - 360.0f;
            if (hb < 0.0f)
                hb = kTail ? hue + 240.0f : hb + 360.0f;
            r = edge(hr, p.c0, false, m1, m2, d);
            g = edge(hue, p.c0, true, m1, m2, d);
            b = edge(hb, p.c0, false, m1, m2, d);
        }
        if constexpr (kOut == Out::Float)
            return {r, g, b, 0};
        auto fin = [this](float v) {
            v = v * full;
            v = kOut == Out::Round ? std::nearbyint(v) : std::trunc(v);
            return ownSatF(v, full) - bias;
        };
        // Returns the stored byte without scaling it to 0..1 and back, so truncation has nothing
        // to act on. The Round kernels send gray through the usual path.
        if (kOut == Out::Trunc && s == 0.0f)
            return {p.c1, p.c1, p.c1, 0}; // gray keeps L as it is
        return {fin(r), fin(g), fin(b), 0};
    }
};

constexpr ToHls<Out::Round> kToHls8{255.0f, kDegTo8, 0.0f};
constexpr ToHls<Out::Round> kToHls16u{65535.0f, kDegTo16, 0.0f};
// Same scale as the unsigned kernel; the bias alone makes -32768 behave as 0 and 32767 as 65535.
constexpr ToHls<Out::Round> kToHls16s{65535.0f, kDegTo16, 32768.0f};
constexpr ToHls<Out::Float> kToHls32f{1.0f, kDegTo32f, 0.0f};
// Differs from kToHls8 in the final truncation only.
constexpr ToHls<Out::Trunc> kToHlsBgr{255.0f, kDegTo8, 0.0f};

constexpr FromHls<Out::Round> kFromHls8{255.0f, k8ToDeg, kInv255, 0.0f};
constexpr FromHls<Out::Round> kFromHls16u{65535.0f, k16ToDeg, kInv65535, 0.0f};
constexpr FromHls<Out::Round> kFromHls16s{65535.0f, k16ToDeg, kInv65535, 32768.0f};
constexpr FromHls<Out::Float> kFromHls32f{1.0f, 360.0f, 1.0f, 0.0f};
// Has to keep the constants of kFromHls32f, as both kernels serve pixels of the same image.
constexpr FromHls<Out::Float, true> kFromHls32fTail{1.0f, 360.0f, 1.0f, 0.0f};
constexpr FromHls<Out::Trunc> kFromHlsBgr{255.0f, k8ToDeg, kInv255, 0.0f};

// ---- the 8-bit BGR forms ------------------------------------------------------

// The interleaved alpha form: size before steps.
StatusCode ownCheckBgrAC4(const void* pSrc, int32_t srcStep, const void* pDst, int32_t dstStep, RoiSize roi)
{
    if (StatusCode s = ownCheckModel(pSrc, pDst, roi))
        return s;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    return StatusOk;
}

// The planar forms: every pointer, then the steps, then the size.
StatusCode ownCheckBgrPlanar(const void* pSrc, int kSrcPlanes, int32_t srcStep, const void* pDst, int kDstPlanes,
                             int32_t dstStep, RoiSize roi)
{
    // The pointers are void because each may be a pixel buffer or an array of plane pointers. A
    // plane count of 0 means a pixel buffer, and its loop does not run; a nonzero count for a
    // pixel buffer would read samples as pointers.
    if (!pSrc || !pDst)
        return StatusNullPointer;
    for (int k = 0; k < kSrcPlanes; ++k)
        if (!static_cast<const uint8_t* const*>(pSrc)[k])
            return StatusNullPointer;
    for (int k = 0; k < kDstPlanes; ++k)
        if (!static_cast<uint8_t* const*>(pDst)[k])
            return StatusNullPointer;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// Sources of the BGR forms hand the form R, G, B (and alpha).
using SrcC3 = Packed<uint8_t, 3, 2, 1, 0>;
using SrcAC4 = Packed<uint8_t, 4, 2, 1, 0>;
// Plane 0 of a BGR source holds blue, so the planes are handed over in reverse and the kernel sees
// red first.
inline Planar<uint8_t> ownSrcP3(const uint8_t* const p[3], int32_t step)
{
    return {p[2], p[1], p[0], step};
}
inline Planar4<uint8_t> ownSrcP4(const uint8_t* const p[4], int32_t step)
{
    return {p[2], p[1], p[0], p[3], step};
}
// Destinations of HLS to BGR take R, G, B and store B, G, R.
inline PlanarOut<uint8_t, 3> ownBgrP3(uint8_t* const p[3], int32_t step)
{
    // The kernel's first output is red, which belongs in plane 2. The null entry fills the alpha
    // slot that three-plane images lack.
    return {p[2], p[1], p[0], nullptr, step};
}
inline PlanarOut<uint8_t, 4> ownBgrP4(uint8_t* const p[4], int32_t step)
{
    return {p[2], p[1], p[0], p[3], step};
}
inline PlanarOut<uint8_t, 3> ownHlsP3(uint8_t* const p[3], int32_t step)
{
    return {p[0], p[1], p[2], nullptr, step};
}
inline PlanarOut<uint8_t, 4> ownHlsP4(uint8_t* const p[4], int32_t step)
{
    return {p[0], p[1], p[2], p[3], step};
}

#if defined(__AVX2__)
// The 8-bit RGB forms on 8 pixels at a time, lane for lane the operations
// of kToHls8 and kFromHls8 (every select taken as a blend).
inline __m256 ownPick(__m256 m, __m256 yes, __m256 no)
{
    // blendv looks just at the sign bit of a lane, which suits comparison masks of all ones or all
    // zeros. It takes the unselected operand first, hence the swapped order.
    return _mm256_blendv_ps(no, yes, m);
}
inline __m256 ownSat255(__m256 v)
{
    // max returns its second operand for a NaN first, as the scalar
    // saturation gives 0.
    return _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(255.0f));
}
inline __m256 ownRint(__m256 v)
{
    // Nearest with ties to even, which is what std::nearbyint gives under the default rounding
    // mode; scalar and vector pixels agree as long as that mode is in force.
    return _mm256_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}

// n has to be a multiple of 8: the loop takes 8 pixels a turn without a remainder, and n = 12
// would touch 16. The lanes compute each branch of the scalar kernel, and the masks keep the
// result that its tests would have chosen.
template <int kCh>
void ownToHls8Row(const uint8_t* src, uint8_t* dst, int64_t n)
{
    const __m256 zero = _mm256_setzero_ps(), k60 = _mm256_set1_ps(60.0f);
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad8u<kCh>(src + x * kCh);
        const __m256 r = p.c0, g = p.c1, b = p.c2;
        const __m256 mx = _mm256_max_ps(r, _mm256_max_ps(g, b)), mn = _mm256_min_ps(r, _mm256_min_ps(g, b));
        const __m256 sum = _mm256_add_ps(mx, mn), delta = _mm256_sub_ps(mx, mn), l = _mm256_mul_ps(sum, _mm256_set1_ps(0.5f));
        // In gray lanes q is 0 / 0, and so is s for black and white. The NaNs do not reach the
        // output, because this mask clears both channels at the store.
        const __m256 gray = _mm256_cmp_ps(delta, zero, _CMP_EQ_OQ);
        const __m256 den = ownPick(_mm256_cmp_ps(l, _mm256_set1_ps(127.5f), _CMP_LE_OQ), sum, _mm256_sub_ps(_mm256_set1_ps(510.0f), sum));
        const __m256 s = _mm256_mul_ps(_mm256_div_ps(delta, den), _mm256_set1_ps(255.0f));
        // One division: the chosen difference, then its offset (none for red).
        const __m256 rMax = _mm256_cmp_ps(mx, r, _CMP_EQ_OQ), gMax = _mm256_cmp_ps(mx, g, _CMP_EQ_OQ);
        const __m256 num = ownPick(rMax, _mm256_sub_ps(g, b), ownPick(gMax, _mm256_sub_ps(b, r), _mm256_sub_ps(r, g)));
        const __m256 q = _mm256_div_ps(_mm256_mul_ps(num, k60), delta);
        __m256 h = _mm256_add_ps(ownPick(gMax, _mm256_set1_ps(120.0f), _mm256_set1_ps(240.0f)), q);
        // Red is blended after green, so it wins when both equal the maximum, as in the scalar if
        // chain.
        h = ownPick(rMax, q, h);
        h = ownPick(_mm256_cmp_ps(h, zero, _CMP_LT_OQ), _mm256_add_ps(h, _mm256_set1_ps(360.0f)), h);
        h = _mm256_mul_ps(h, _mm256_set1_ps(kDegTo8));
        // andnot keeps a lane where gray is false and zeroes it elsewhere. L is not masked, since
        // it is valid for gray too.
        ownStore8u<kCh>(dst + x * kCh, {_mm256_andnot_ps(gray, ownSat255(ownRint(h))), ownSat255(ownRint(l)),
                                        _mm256_andnot_ps(gray, ownSat255(ownRint(s)))});
    }
}

// One channel's value from its hue (kFromHls8's edge).
inline __m256 ownEdge8(__m256 h, __m256 m1, __m256 m2, __m256 d)
{
    const __m256 k60th = _mm256_set1_ps(kSixtieth);
    const __m256 rise = _mm256_fmadd_ps(_mm256_mul_ps(h, d), k60th, m1);
    const __m256 fall = _mm256_fmadd_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(240.0f), h), d), k60th, m1);
    // The blends run from the highest limit to the lowest, and a later one overrides an earlier: h
    // = 30 gets fall, then m2, then rise. In another order a small angle would end on the wrong
    // segment.
    __m256 v = ownPick(_mm256_cmp_ps(h, _mm256_set1_ps(240.0f), _CMP_LT_OQ), fall, m1);
    v = ownPick(_mm256_cmp_ps(h, _mm256_set1_ps(180.0f), _CMP_LT_OQ), m2, v);
    return ownPick(_mm256_cmp_ps(h, _mm256_set1_ps(60.0f), _CMP_LT_OQ), rise, v);
}

template <int kCh>
void ownFromHls8Row(const uint8_t* src, uint8_t* dst, int64_t n)
{
    const __m256 k120 = _mm256_set1_ps(120.0f), k360 = _mm256_set1_ps(360.0f), k255 = _mm256_set1_ps(255.0f);
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad8u<kCh>(src + x * kCh);
        const __m256 hue = _mm256_mul_ps(p.c0, _mm256_set1_ps(k8ToDeg));
        const __m256 l = _mm256_mul_ps(p.c1, _mm256_set1_ps(kInv255)), s = _mm256_mul_ps(p.c2, _mm256_set1_ps(kInv255));
        const __m256 ls = _mm256_mul_ps(l, s);
        // The light half subtracts ls from s before adding l, as the Round kernel does; the float
        // row groups it the other way.
        const __m256 m2 = ownPick(_mm256_cmp_ps(l, _mm256_set1_ps(0.5f), _CMP_LE_OQ), _mm256_add_ps(l, ls),
                                  _mm256_add_ps(l, _mm256_sub_ps(s, ls)));
        const __m256 m1 = _mm256_sub_ps(_mm256_add_ps(l, l), m2), d = _mm256_sub_ps(m2, m1);
        __m256 hr = _mm256_add_ps(hue, k120), hb = _mm256_sub_ps(hue, k120);
        hr = ownPick(_mm256_cmp_ps(hr, k360, _CMP_GT_OQ), _mm256_sub_ps(hr, k360), hr);
        hb = ownPick(_mm256_cmp_ps(hb, _mm256_setzero_ps(), _CMP_LT_OQ), _mm256_add_ps(hb, k360), hb);
        const __m256 gray = _mm256_cmp_ps(s, _mm256_setzero_ps(), _CMP_EQ_OQ);
        // Gray lanes take l before the scaling, so they are scaled and rounded like the others, as
        // in the scalar path.
        auto fin = [&](__m256 v) { return ownSat255(ownRint(_mm256_mul_ps(ownPick(gray, l, v), k255))); };
        ownStore8u<kCh>(dst + x * kCh, {fin(ownEdge8(hr, m1, m2, d)), fin(ownEdge8(hue, m1, m2, d)), fin(ownEdge8(hb, m1, m2, d))});
    }
}

// The float forms on 8 pixels at a time: kToHls32f and the bulk form
// kFromHls32f. std::max(a, b) is max_ps(b, a) and std::min(a, b) is
// min_ps(b, a), signed zeros and NaNs alike.
template <int kCh>
void ownToHls32fRow(const float* src, float* dst, int64_t n)
{
    const __m256 zero = _mm256_setzero_ps(), k60 = _mm256_set1_ps(60.0f);
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad32f<kCh>(src + x * kCh);
        // Adding zero repeats the scalar kernel's bias of 0.0f, which turns a -0 sample into +0;
        // without it the sign of a zero could differ between the two.
        const __m256 r = _mm256_add_ps(p.c0, zero), g = _mm256_add_ps(p.c1, zero), b = _mm256_add_ps(p.c2, zero);
        const __m256 mx = _mm256_max_ps(_mm256_max_ps(b, g), r), mn = _mm256_min_ps(_mm256_min_ps(b, g), r);
        const __m256 sum = _mm256_add_ps(mx, mn), delta = _mm256_sub_ps(mx, mn), l = _mm256_mul_ps(sum, _mm256_set1_ps(0.5f));
        // This comparison is true for NaN, like the negated test in ToHls. An ordered
        // less-or-equal would treat NaN lanes as coloured.
        const __m256 gray = _mm256_cmp_ps(delta, _mm256_set1_ps(1.1920929e-7f), _CMP_NGT_UQ);
        const __m256 den = ownPick(_mm256_cmp_ps(l, _mm256_set1_ps(0.5f), _CMP_LE_OQ), sum, _mm256_sub_ps(_mm256_set1_ps(2.0f), sum));
        const __m256 s = _mm256_div_ps(delta, den);
        // One division: the chosen difference, then its offset (none for red).
        const __m256 rMax = _mm256_cmp_ps(mx, r, _CMP_EQ_OQ), gMax = _mm256_cmp_ps(mx, g, _CMP_EQ_OQ);
        const __m256 num = ownPick(rMax, _mm256_sub_ps(g, b), ownPick(gMax, _mm256_sub_ps(b, r), _mm256_sub_ps(r, g)));
        const __m256 q = _mm256_div_ps(_mm256_mul_ps(num, k60), delta);
        __m256 h = _mm256_add_ps(ownPick(gMax, _mm256_set1_ps(120.0f), _mm256_set1_ps(240.0f)), q);
        h = ownPick(rMax, q, h);
        h = ownPick(_mm256_cmp_ps(h, zero, _CMP_LT_OQ), _mm256_add_ps(h, _mm256_set1_ps(360.0f)), h);
        h = _mm256_mul_ps(h, _mm256_set1_ps(kDegTo32f));
        ownStore32f<kCh>(dst + x * kCh, {_mm256_andnot_ps(gray, h), l, _mm256_andnot_ps(gray, s)});
    }
}

// Divides the angle by 60 before multiplying by d, where ownEdge8 does so after; exchanging the
// two would alter last bits. The blends need the same order from high limit to low.
inline __m256 ownEdge32f(__m256 h, __m256 m1, __m256 m2, __m256 d)
{
    const __m256 k60th = _mm256_set1_ps(kSixtieth);
    const __m256 rise = _mm256_fmadd_ps(_mm256_mul_ps(h, k60th), d, m1);
    const __m256 fall = _mm256_fmadd_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(240.0f), h), k60th), d, m1);
    __m256 v = ownPick(_mm256_cmp_ps(h, _mm256_set1_ps(240.0f), _CMP_LT_OQ), fall, m1);
    v = ownPick(_mm256_cmp_ps(h, _mm256_set1_ps(180.0f), _CMP_LT_OQ), m2, v);
    return ownPick(_mm256_cmp_ps(h, _mm256_set1_ps(60.0f), _CMP_LT_OQ), rise, v);
}

template <int kCh>
void ownFromHls32fRow(const float* src, float* dst, int64_t n)
{
    const __m256 k120 = _mm256_set1_ps(120.0f), k360 = _mm256_set1_ps(360.0f);
    for (int64_t x = 0; x < n; x += 8) {
        const V3 p = ownLoad32f<kCh>(src + x * kCh);
        const __m256 hue = _mm256_mul_ps(_mm256_add_ps(p.c0, _mm256_setzero_ps()), k360);
        const __m256 l = p.c1, s = p.c2;
        const __m256 ls = _mm256_mul_ps(l, s);
        const __m256 m2 = ownPick(_mm256_cmp_ps(l, _mm256_set1_ps(0.5f), _CMP_LE_OQ), _mm256_add_ps(l, ls),
                                  _mm256_sub_ps(_mm256_add_ps(l, s), ls));
        const __m256 m1 = _mm256_sub_ps(_mm256_add_ps(l, l), m2), d = _mm256_sub_ps(m2, m1);
        __m256 hr = _mm256_add_ps(hue, k120), hb = _mm256_sub_ps(hue, k120);
        hr = ownPick(_mm256_cmp_ps(hr, k360, _CMP_GT_OQ), _mm256_sub_ps(hr, k360), hr);
        hb = ownPick(_mm256_cmp_ps(hb, _mm256_setzero_ps(), _CMP_LT_OQ), _mm256_add_ps(hb, k360), hb);
        const __m256 gray = _mm256_cmp_ps(s, _mm256_setzero_ps(), _CMP_EQ_OQ);
        // Gray lanes return l itself, without the scaling and rounding of the 8-bit row.
        ownStore32f<kCh>(dst + x * kCh, {ownPick(gray, l, ownEdge32f(hr, m1, m2, d)), ownPick(gray, l, ownEdge32f(hue, m1, m2, d)),
                                         ownPick(gray, l, ownEdge32f(hb, m1, m2, d))});
    }
}
#endif

// Gives the row functions a name that compiles with or without AVX2, since the exported functions
// pass them as pointers. Without AVX2 the bodies write nothing, so the scalar kernel passed in the
// same call has to cover the full width.
template <int kCh>
struct Hls32fRows {
    static void to(const float* s, float* d, int64_t n)
    {
#if defined(__AVX2__)
        ownToHls32fRow<kCh>(s, d, n);
#else
        (void)s, (void)d, (void)n;
#endif
    }
    static void from(const float* s, float* d, int64_t n)
    {
#if defined(__AVX2__)
        ownFromHls32fRow<kCh>(s, d, n);
#else
        (void)s, (void)d, (void)n;
#endif
    }
};

template <int kCh>
struct Hls8Rows {
    static void to(const uint8_t* s, uint8_t* d, int64_t n)
    {
#if defined(__AVX2__)
        ownToHls8Row<kCh>(s, d, n);
#else
        (void)s, (void)d, (void)n;
#endif
    }
    static void from(const uint8_t* s, uint8_t* d, int64_t n)
    {
#if defined(__AVX2__)
        ownFromHls8Row<kCh>(s, d, n);
#else
        (void)s, (void)d, (void)n;
#endif
    }
};

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliRGBToHLS_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The vector row and kToHls8 travel together and must give the same bytes, or the result for a
    // colour would depend on its position in the row.
    return ownccModel8<3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, Hls8Rows<3>::to, kToHls8);
}
ZYLCOLOR_API StatusCode zyliRGBToHLS_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel8<4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, Hls8Rows<4>::to, kToHls8);
}
ZYLCOLOR_API StatusCode zyliRGBToHLS_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, kToHls16u);
}
ZYLCOLOR_API StatusCode zyliRGBToHLS_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, kToHls16u);
}
ZYLCOLOR_API StatusCode zyliRGBToHLS_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The 16-bit forms pass just a scalar kernel; signed and unsigned share one formula through
    // the bias.
    return ownccModel<int16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, kToHls16s);
}
ZYLCOLOR_API StatusCode zyliRGBToHLS_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<int16_t, 4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, kToHls16s);
}
ZYLCOLOR_API StatusCode zyliRGBToHLS_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The lambda captures the image's steps but takes its own pointers and size, so it can run the
    // scalar kernel on a part of the image.
    return ownccModelRows<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, Hls32fRows<3>::to,
                                        [=](const float* s, float* d, RoiSize r) { return ownccModel<float, 3, Alpha::Keep>(s, srcStep, d, dstStep, r, kToHls32f); });
}
ZYLCOLOR_API StatusCode zyliRGBToHLS_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModelRows<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, Hls32fRows<4>::to,
                                        [=](const float* s, float* d, RoiSize r) { return ownccModel<float, 4, Alpha::Keep>(s, srcStep, d, dstStep, r, kToHls32f); });
}

ZYLCOLOR_API StatusCode zyliHLSToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel8<3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, Hls8Rows<3>::from, kFromHls8);
}
ZYLCOLOR_API StatusCode zyliHLSToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel8<4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, Hls8Rows<4>::from, kFromHls8);
}
ZYLCOLOR_API StatusCode zyliHLSToRGB_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, kFromHls16u);
}
ZYLCOLOR_API StatusCode zyliHLSToRGB_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<uint16_t, 4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, kFromHls16u);
}
ZYLCOLOR_API StatusCode zyliHLSToRGB_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<int16_t, 3, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, kFromHls16s);
}
ZYLCOLOR_API StatusCode zyliHLSToRGB_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccModel<int16_t, 4, Alpha::Keep>(pSrc, srcStep, pDst, dstStep, roiSize, kFromHls16s);
}
ZYLCOLOR_API StatusCode zyliHLSToRGB_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    // Whole 8-pixel blocks are whole 4-pixel blocks of the bulk form.
    return ownccModelRows<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, Hls32fRows<3>::from, [=](const float* s, float* d, RoiSize r) {
        // The 4 is the block width of the bulk kernel, and the tail kernel takes what is left of a
        // row. The last pixels can therefore differ in the last bit from the same colour further
        // left.
        return ownccModel<float, 3, Alpha::Keep>(s, srcStep, d, dstStep, r, 4, kFromHls32f, kFromHls32fTail);
    });
}
ZYLCOLOR_API StatusCode zyliHLSToRGB_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    // Whole 8-pixel blocks are whole 4-pixel blocks of the bulk form.
    return ownccModelRows<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, Hls32fRows<4>::from, [=](const float* s, float* d, RoiSize r) {
        return ownccModel<float, 4, Alpha::Keep>(s, srcStep, d, dstStep, r, 4, kFromHls32f, kFromHls32fTail);
    });
}

ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // This form uses ownCheckBgrAC4 while the other BGR forms use ownCheckBgrPlanar, so a call
    // with both a bad size and a bad step reports a different error here.
    if (StatusCode s = ownCheckBgrAC4(pSrc, srcStep, pDst, dstStep, roiSize))
        return s;
    ownccConvert(SrcAC4{pSrc, srcStep}, PackedOut<uint8_t, 4>{pDst, dstStep}, ownRoi(roiSize), kToHlsBgr);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_AC4P4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    // Zero source planes marks pSrc as a pixel buffer; the four destination planes are tested one
    // by one.
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 0, srcStep, pDst, 4, dstStep, roiSize))
        return s;
    ownccConvert(SrcAC4{pSrc, srcStep}, ownHlsP4(pDst, dstStep), ownRoi(roiSize), kToHlsBgr);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_AP4C4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 4, srcStep, pDst, 0, dstStep, roiSize))
        return s;
    ownccConvert(ownSrcP4(pSrc, srcStep), PackedOut<uint8_t, 4, 0, 1, 2, Alpha::Src>{pDst, dstStep}, ownRoi(roiSize), kToHlsBgr);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_AP4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 4, srcStep, pDst, 4, dstStep, roiSize))
        return s;
    ownccConvert(ownSrcP4(pSrc, srcStep), ownHlsP4(pDst, dstStep), ownRoi(roiSize), kToHlsBgr);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 0, srcStep, pDst, 3, dstStep, roiSize))
        return s;
    ownccConvert(SrcC3{pSrc, srcStep}, ownHlsP3(pDst, dstStep), ownRoi(roiSize), kToHlsBgr);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 3, srcStep, pDst, 0, dstStep, roiSize))
        return s;
    // In this direction the channel swap sits in the source adapter, and the HLS side keeps its
    // order.
    ownccConvert(ownSrcP3(pSrc, srcStep), PackedOut<uint8_t, 3>{pDst, dstStep}, ownRoi(roiSize), kToHlsBgr);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 3, srcStep, pDst, 3, dstStep, roiSize))
        return s;
    ownccConvert(ownSrcP3(pSrc, srcStep), ownHlsP3(pDst, dstStep), ownRoi(roiSize), kToHlsBgr);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_AC4P4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 0, srcStep, pDst, 4, dstStep, roiSize))
        return s;
    // Here the swap moves to the destination: HLS is read in stored order, and ownBgrP4 sends red
    // to plane 2.
    ownccConvert(Packed<uint8_t, 4>{pSrc, srcStep}, ownBgrP4(pDst, dstStep), ownRoi(roiSize), kFromHlsBgr);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_AP4C4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 4, srcStep, pDst, 0, dstStep, roiSize))
        return s;
    // The order 2, 1, 0 puts the kernel's red in the third byte of a pixel, and Alpha::Src takes
    // alpha from the source.
    ownccConvert(Planar4<uint8_t>{pSrc[0], pSrc[1], pSrc[2], pSrc[3], srcStep},
                 PackedOut<uint8_t, 4, 2, 1, 0, Alpha::Src>{pDst, dstStep}, ownRoi(roiSize), kFromHlsBgr);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_AP4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 4, srcStep, pDst, 4, dstStep, roiSize))
        return s;
    ownccConvert(Planar4<uint8_t>{pSrc[0], pSrc[1], pSrc[2], pSrc[3], srcStep}, ownBgrP4(pDst, dstStep), ownRoi(roiSize),
                 kFromHlsBgr);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 0, srcStep, pDst, 3, dstStep, roiSize))
        return s;
    ownccConvert(Packed<uint8_t, 3>{pSrc, srcStep}, ownBgrP3(pDst, dstStep), ownRoi(roiSize), kFromHlsBgr);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 3, srcStep, pDst, 0, dstStep, roiSize))
        return s;
    ownccConvert(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep}, PackedOut<uint8_t, 3, 2, 1, 0>{pDst, dstStep},
                 ownRoi(roiSize), kFromHlsBgr);
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckBgrPlanar(pSrc, 3, srcStep, pDst, 3, dstStep, roiSize))
        return s;
    // The HLS planes pass straight through and the destination planes are reversed. Using ownSrcP3
    // for the source would hand the kernel S where it expects H.
    ownccConvert(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep}, ownBgrP3(pDst, dstStep), ownRoi(roiSize), kFromHlsBgr);
    return StatusOk;
}

} // extern "C"
