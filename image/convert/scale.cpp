// Linear scaling between the full ranges of two types, or between a float
// range and 0..255: 16s, 16u and 32s images onto 8u (hint 2 in floating
// point under rounding to nearest, every other hint an integer
// approximation that can be one higher), float images through vMin..vMax
// onto 8u, and 8u images onto 16s, 16u, 32s (exactly, by repeating the
// byte) and through vMin..vMax onto float. Every channel is scaled alike;
// AC4 rows keep the destination's alpha.
#include "zylimage.h"

#include "image/convert/frame.h"
#include "image/convert/rows.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

// 1/257 and 1/255 as the nearest floats; for 32-bit sources the doubles
// nearest 255 / (2^32 - 1) and 2^31 x 255 / (2^32 - 1).
constexpr float kK16 = std::bit_cast<float>(0x3B7F00FFu);
// This float lies slightly above 1/255, at 8421505 / 2^31, so 255 x kK8 is 1 + 127 / 2^31.
// Rounding to nearest takes that back to exactly 1, because half the step to the next float is 128
// / 2^31.
constexpr float kK8 = std::bit_cast<float>(0x3B808081u);
// 2^32 - 1 is 255 x 16843009, so one output level spans 16843009 source values. A float's 24
// significant bits could not hold the 32-bit sources exactly, hence double.
constexpr double kK32 = 255.0 / 4294967295.0;
// The offset that moves -2^31 to 0. It comes to about 127.50000003, just over one half, so a
// source of 0 rounds to 128, while -1 gives about 127.49999997 and rounds to 127.
constexpr double kB32 = 2147483648.0 * 255.0 / 4294967295.0;

// ---- integer images onto 8u -----------------------------------------------------

// Accurate: (x + 32768) / 257 (16s), x / 257 (16u) as one single-precision
// product, x * K32 + B32 (32s) as a double product and sum, each rounded to
// nearest (the body sets the rounding field).
template <class S>
struct To8uAccurateStep {
#if defined(__AVX2__)
    // Turns eight source values into eight 32-bit results, not yet packed to bytes. Both branches
    // end in a conversion that follows the current rounding mode, so they depend on the scope
    // opened in ownScaleTo8uBody.
    __m256i lanes(const S* s) const
    {
        if constexpr (std::is_same_v<S, int32_t>) {
            const __m256i x = ownLoad8i(s);
            const __m256d k = _mm256_set1_pd(kK32), b = _mm256_set1_pd(kB32);
            // A register holds four doubles, so the low and high four values are handled apart. A
            // 32-bit integer converts to double exactly; only the product and the sum round before
            // the final conversion.
            const __m256d r0 = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(x)), k), b);
            const __m256d r1 = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(x, 1)), k), b);
            // Each conversion yields four integers in a half register; r0 goes low and r1 high to
            // keep source order.
            return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm256_cvtpd_epi32(r0)), _mm256_cvtpd_epi32(r1), 1);
        } else {
            // Widened before the bias is added, since 32767 + 32768 = 65535 does not fit in a
            // signed 16-bit lane. From here both 16-bit types lie in 0..65535, which a float holds
            // exactly.
            __m256i x = ownLoad8i(s);
            if constexpr (std::is_same_v<S, int16_t>)
                x = _mm256_add_epi32(x, _mm256_set1_epi32(32768));
            // As 257 is odd, x / 257 never falls on exactly one half; the closest quotients miss
            // it by 1/514, far more than the float error. So 128 gives 0.498 and becomes 0, and
            // 129 gives 0.502 and becomes 1.
            return _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(x), _mm256_set1_ps(kK16)));
        }
    }
    // One call reads sixteen values and writes sixteen bytes, so the step cannot take a row of
    // arbitrary length by itself.
    void operator()(const S* s, uint8_t* d) const { ownStore16i(d, lanes(s), lanes(s + 8)); }
#else
    // Scalar twin of the vector step with the same block size. nearbyint follows the current
    // rounding mode, just as the vector conversions do.
    void operator()(const S* s, uint8_t* d) const
    {
        for (int i = 0; i < 16; ++i) {
            double r;
            if constexpr (std::is_same_v<S, int32_t>)
                r = std::nearbyint(double(s[i]) * kK32 + kB32);
            else if constexpr (std::is_same_v<S, int16_t>)
                r = std::nearbyint(float(int32_t(s[i]) + 32768) * kK16);
            else
                r = std::nearbyint(float(s[i]) * kK16);
            // The clamp comes before the cast because converting a floating value that uint8_t
            // cannot represent is undefined.
            d[i] = uint8_t(std::fmin(std::fmax(r, 0.0), 255.0));
        }
    }
#endif
};

// Fast: ((x - (x >> 8)) >> 8) + 128 on 16-bit values (16u moved to 16s
// first), ((x - (x >> 8)) >> 24) + 128 on 32-bit ones; arithmetic shifts.
template <class S>
struct To8uFastRow {
    // Takes rows of arbitrary length, so it needs no ownByBlocks. x - (x >> 8) is about x times
    // 255/256, and the last shift rounds down, whatever the floating-point mode.
    void operator()(const S* __restrict s, uint8_t* __restrict d, int64_t n) const
    {
        for (int64_t i = 0; i < n; ++i) {
            if constexpr (std::is_same_v<S, int32_t>) {
                // For 2^31 - 1 the difference is 2139095040, which shifts to 127 and gives 255;
                // for -2^31 it is -2139095040, which shifts to -128 and gives 0. x and x >> 8
                // share their sign, so the subtraction cannot overflow.
                const int32_t x = s[i];
                d[i] = uint8_t(((x - (x >> 8)) >> 24) + 128);
            } else {
                // Flipping the top bit equals subtracting 32768: 0 becomes -32768 and 65535
                // becomes 32767, so one formula serves both 16-bit types.
                const int16_t x = std::is_same_v<S, uint16_t> ? int16_t(s[i] ^ 0x8000) : int16_t(s[i]);
                // The difference is never larger in magnitude than x, so cutting it back to 16
                // bits loses nothing. A 16u source of 128 is -32640 here, then -32512, then -127,
                // and gives 1, where the accurate form gives 0.
                d[i] = uint8_t((int16_t(x - (x >> 8)) >> 8) + 128);
            }
        }
    }
};

// Common body of the 16s, 16u and 32s entry points. It checks the arguments, then passes a row
// function to ownConvertRegion; a nonzero status from the check is returned before that call.
template <Layout L, class S>
StatusCode ownScaleTo8uBody(const S* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi, int32_t hint)
{
    // This comparison is the only use of hint, so an unknown value takes the integer path and is
    // not rejected.
    if (hint == 2) {
        // The scope must still be alive while ownConvertRegion runs, because the steps round in
        // whatever mode is set at that moment.
        const ownFpScope fp(true);
        if (const StatusCode st = ownCheck<Checks::Steps>(pSrc, pDst, roi, srcStep, dstStep))
            return st;
        const To8uAccurateStep<S> step;
        // ownByBlocks<16> fits the fixed-size step to a row of n values; its template argument
        // must stay equal to the count the step reads and writes.
        ownConvertRegion<L>(pSrc, srcStep, pDst, dstStep, roi, true,
                            [step](const S* s, uint8_t* d, int64_t n) { ownByBlocks<16>(s, d, n, step); });
        return StatusOk;
    }
    if (const StatusCode st = ownCheck<Checks::Steps>(pSrc, pDst, roi, srcStep, dstStep))
        return st;
    // Integer arithmetic only, so this path opens no floating-point scope.
    ownConvertRegion<L>(pSrc, srcStep, pDst, dstStep, roi, true, To8uFastRow<S>());
    return StatusOk;
}

// ---- float images onto 8u -------------------------------------------------------

// One-, three- and four-channel rows: x * k + b fused, rounded in the
// caller's mode, saturated (a NaN gives 0). AC4 rows: x clamped to the range
// first (a NaN becomes vMax), then product and sum rounded separately, to
// nearest.
template <bool AC4>
struct From32fStep {
    // Filled by position in ownScale32f8uRun, so the order of the fields matters. Only the AC4
    // form reads vMin and vMax.
    float k, b, vMin, vMax;

#if defined(__AVX2__)
    __m256i lanes(const float* s) const
    {
        const __m256 x = _mm256_loadu_ps(s);
        if constexpr (AC4) {
            // The minimum returns its second operand, vMax, for a NaN.
            const __m256 c = _mm256_max_ps(_mm256_min_ps(x, _mm256_set1_ps(vMax)), _mm256_set1_ps(vMin));
            // c already lies within the range, so the result stays near 0..255 and needs no upper
            // limit before the conversion, unlike the fused branch.
            return _mm256_cvtps_epi32(_mm256_add_ps(_mm256_mul_ps(c, _mm256_set1_ps(k)), _mm256_set1_ps(b)));
        } else {
            // Without the limit at 255, a result too large for int32 would convert to -2^31 and
            // pack to 0 instead of 255. No lower limit is needed, as negative results end at 0
            // either way.
            const __m256 r = _mm256_fmadd_ps(x, _mm256_set1_ps(k), _mm256_set1_ps(b));
            // min(255, r) keeps a NaN, which converts to -2^31 and packs to
            // 0, as everything below 0 does.
            return _mm256_cvtps_epi32(_mm256_min_ps(_mm256_set1_ps(255.0f), r));
        }
    }
    void operator()(const float* s, uint8_t* d) const { ownStore16i(d, lanes(s), lanes(s + 8)); }
#else
    void operator()(const float* s, uint8_t* d) const
    {
        for (int i = 0; i < 16; ++i) {
            float r;
            if constexpr (AC4) {
                // The NaN test comes first so that such a pixel becomes vMax, as in the vector
                // form; infinities are clamped to the nearer bound.
                const float c = std::isnan(s[i]) ? vMax : std::fmax(std::fmin(s[i], vMax), vMin);
                r = c * k + b;
            } else {
                r = std::fma(s[i], k, b);
                r = std::isnan(r) ? 0.0f : r;
            }
            const float q = std::nearbyint(r);
            // An AC4 row can still bring a NaN here, when a NaN bound has passed the range check
            // and made k NaN. It has to be caught before the cast.
            d[i] = std::isnan(q) ? 0 : uint8_t(std::fmin(std::fmax(q, 0.0f), 255.0f));
        }
    }
#endif
};

// Relies on its caller for the open scope, the argument check and the range check. k and b are
// therefore rounded in the same mode as the pixels.
template <Layout L>
StatusCode ownScale32f8uRun(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi, float vMin,
                            float vMax)
{
    // For the range -1..1, k and b are both 127.5: -1 gives 0, 1 gives 255, and 0 gives 127.5,
    // which rounding to nearest even takes to 128.
    const float k = 255.0f / (vMax - vMin);
    const float b = k * -vMin;
    const From32fStep<L == Layout::AC4> step{k, b, vMin, vMax};
    ownConvertRegion<L>(pSrc, srcStep, pDst, dstStep, roi, true,
                        [step](const float* s, uint8_t* d, int64_t n) { ownByBlocks<16>(s, d, n, step); });
    return StatusOk;
}

// The range check compares the single-precision difference with 0, so a NaN
// bound passes it; it runs in the quiet scope, where comparing a NaN cannot
// trap.
template <Layout L>
StatusCode ownScale32f8uBody(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi, float vMin,
                             float vMax)
{
    // The branches differ only in the scope, which is a local object and so must be declared in
    // the block that makes the run. A change to the checks belongs in both.
    if constexpr (L == Layout::AC4) {
        const ownFpScope fp(true);
        // The bounds pass the fence after the scope opens and before their first use, since a
        // compiler may otherwise treat the mode change and the arithmetic as unrelated.
        ownFpFence(vMin, vMax);
        // Equal bounds are refused along with reversed ones, which keeps a zero divisor out of k.
        // The test precedes ownCheck, so a bad range is reported even if the pointers or steps are
        // wrong too.
        if (vMax - vMin <= 0.0f)
            return StatusBadScaleRange;
        if (const StatusCode st = ownCheck<Checks::Steps>(pSrc, pDst, roi, srcStep, dstStep))
            return st;
        return ownScale32f8uRun<L>(pSrc, srcStep, pDst, dstStep, roi, vMin, vMax);
    } else {
        const ownFpScope fp;
        ownFpFence(vMin, vMax);
        if (vMax - vMin <= 0.0f)
            return StatusBadScaleRange;
        if (const StatusCode st = ownCheck<Checks::Steps>(pSrc, pDst, roi, srcStep, dstStep))
            return st;
        return ownScale32f8uRun<L>(pSrc, srcStep, pDst, dstStep, roi, vMin, vMax);
    }
}

// ---- 8u images onto wider types -------------------------------------------------

// x * 257 - 32768, x * 257, and the byte repeated four times with the top
// bit inverted (x * 16843009 - 2^31): 0..255 onto the whole range.
template <class D>
struct From8uRow {
    // Exact for all 256 bytes, with no rounding mode involved: 128 becomes 128 as 16s, 32896 as
    // 16u and 8421504 as 32s.
    void operator()(const uint8_t* __restrict s, D* __restrict d, int64_t n) const
    {
        for (int64_t i = 0; i < n; ++i) {
            // Unsigned 32 bits are just enough: 255 x 0x01010101 is 0xFFFFFFFF, which the inverted
            // top bit turns into 0x7FFFFFFF, the largest int32. 0 becomes 0x80000000, the
            // smallest.
            const uint32_t x = s[i];
            if constexpr (std::is_same_v<D, int16_t>)
                d[i] = int16_t(int32_t(x * 257u) - 32768);
            else if constexpr (std::is_same_v<D, uint16_t>)
                d[i] = uint16_t(x * 257u);
            else
                d[i] = int32_t((x * 0x01010101u) ^ 0x80000000u);
        }
    }
};

template <Layout L, class D>
StatusCode ownScaleFrom8uBody(const uint8_t* pSrc, int32_t srcStep, D* pDst, int32_t dstStep, RoiSize roi)
{
    if (const StatusCode st = ownCheck<Checks::Steps>(pSrc, pDst, roi, srcStep, dstStep))
        return st;
    ownConvertRegion<L>(pSrc, srcStep, pDst, dstStep, roi, true, From8uRow<D>());
    return StatusOk;
}

// x * m + vMin with m = (vMax - vMin) * K8: product and sum rounded
// separately in the one- to four-channel forms, one fused operation in the
// AC4 form; the caller's rounding mode.
template <bool Fused>
struct To32fRow {
    float m, vMin;
    // The two forms can differ in the last bit. For -1..1 and byte 255 under rounding to nearest,
    // the separate product rounds to 2 and the sum is 1; the fused form keeps the product's excess
    // and gives 1 + 2^-23.
    void operator()(const uint8_t* __restrict s, float* __restrict d, int64_t n) const
    {
        for (int64_t i = 0; i < n; ++i) {
            if constexpr (Fused)
                d[i] = std::fma(float(s[i]), m, vMin);
            else
                d[i] = float(s[i]) * m + vMin;
        }
    }
};

// The caller's rounding mode holds for AC4 as well, unlike the float to 8u direction, where AC4
// rounds to nearest.
template <Layout L>
StatusCode ownScale8u32fBody(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roi, float vMin,
                             float vMax)
{
    const ownFpScope fp;
    ownFpFence(vMin, vMax);
    if (vMax - vMin <= 0.0f)
        return StatusBadScaleRange;
    if (const StatusCode st = ownCheck<Checks::Steps>(pSrc, pDst, roi, srcStep, dstStep))
        return st;
    // For the range 0..255 under rounding to nearest, m is exactly 1 and a byte comes out as the
    // same number.
    const float m = (vMax - vMin) * kK8;
    ownConvertRegion<L>(pSrc, srcStep, pDst, dstStep, roi, true, To32fRow<L == Layout::AC4>{m, vMin});
    return StatusOk;
}

} // namespace

extern "C" {

// With either kind of hint -32768, 0 and 32767 give 0, 128 and 255. They part at values such as
// -1, which is 127 for hint 2 and 128 otherwise.
ZYLIMAGE_API StatusCode zyliScale_16s8u_C1R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
ZYLIMAGE_API StatusCode zyliScale_16s8u_C3R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
ZYLIMAGE_API StatusCode zyliScale_16s8u_C4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
// The row functions do not depend on the layout here, so AC4 colour values match those of C4; only
// ownConvertRegion sees the difference.
ZYLIMAGE_API StatusCode zyliScale_16s8u_AC4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
ZYLIMAGE_API StatusCode zyliScale_16u8u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
ZYLIMAGE_API StatusCode zyliScale_16u8u_C3R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
ZYLIMAGE_API StatusCode zyliScale_16u8u_C4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
ZYLIMAGE_API StatusCode zyliScale_16u8u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
// 0 gives 128 with either kind of hint; -1 gives 127 for hint 2 and 128 otherwise.
ZYLIMAGE_API StatusCode zyliScale_32s8u_C1R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
ZYLIMAGE_API StatusCode zyliScale_32s8u_C3R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
ZYLIMAGE_API StatusCode zyliScale_32s8u_C4R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
ZYLIMAGE_API StatusCode zyliScale_32s8u_AC4R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleTo8uBody<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
// With the range 0..1, a pixel of 2 scales to 510 and is stored as 255, and a NaN is stored as 0.
ZYLIMAGE_API StatusCode zyliScale_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownScale32f8uBody<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
ZYLIMAGE_API StatusCode zyliScale_32f8u_C3R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownScale32f8uBody<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
ZYLIMAGE_API StatusCode zyliScale_32f8u_C4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownScale32f8uBody<Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
// A NaN colour value becomes vMax and so 255 for the range 0..1, where the other layouts store 0.
ZYLIMAGE_API StatusCode zyliScale_32f8u_AC4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownScale32f8uBody<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
// 0 becomes -32768 and 255 becomes 32767. There is no hint, as the integer result is exact.
ZYLIMAGE_API StatusCode zyliScale_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliScale_8u16s_C3R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliScale_8u16s_C4R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliScale_8u16s_AC4R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliScale_8u16u_C1R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliScale_8u16u_C3R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliScale_8u16u_C4R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliScale_8u16u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// No byte maps to 0: 127 becomes -8421505 and 128 becomes 8421504.
ZYLIMAGE_API StatusCode zyliScale_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliScale_8u32s_C3R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliScale_8u32s_C4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliScale_8u32s_AC4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownScaleFrom8uBody<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliScale_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownScale8u32fBody<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
ZYLIMAGE_API StatusCode zyliScale_8u32f_C3R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownScale8u32fBody<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
ZYLIMAGE_API StatusCode zyliScale_8u32f_C4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownScale8u32fBody<Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
// Selects the fused row, so a colour value may differ in its last bit from the C4 result.
ZYLIMAGE_API StatusCode zyliScale_8u32f_AC4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax)
{
    return ownScale8u32fBody<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}

} // extern "C"
