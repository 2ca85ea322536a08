// Floats to 16s, 16u, 8s and 8u with a rounding mode: 0 toward zero, 1 to
// nearest with ties to even, every other value to nearest with ties away
// from zero. Results saturate; infinities give the bounds, and a NaN gives
// the bound its destination and path fix: 32767 (16s), 127 (8s), 0 (16u),
// for 8u 0 in modes 0 and 1 of the one- to four-channel forms and 255
// otherwise.
//
// The roundings are done by the rounding instruction's own mode and exact
// arithmetic (values are clamped to the destination's bounds first, so no
// conversion is ever out of range), not by the rounding field: the caller's
// register is not written unless it has unmasked an exception, and then
// only for the duration of the call (ownFpScope).
#include "zylimage.h"

#include "image/convert/frame.h"
#include "image/convert/rows.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

template <class D, Rounding R, bool NaNHi>
struct RoundStep {
    static constexpr float kLo = float(std::numeric_limits<D>::min());
    static constexpr float kHi = float(std::numeric_limits<D>::max());

#if defined(__AVX2__)
    // Only the upper clamp is made: the minimum returns its second operand
    // for a NaN, so min(x, hi) sends a NaN to hi and min(hi, x) keeps it;
    // a NaN kept, -infinity and everything below -2^31 convert (through
    // every rounding) to -2^31, which the packs saturate to the lower bound.
    static __m256i lanes(__m256 x)
    {
        const __m256 hi = _mm256_set1_ps(kHi);
        return ownToInt<R>(NaNHi ? _mm256_min_ps(x, hi) : _mm256_min_ps(hi, x));
    }
    void operator()(const float* s, D* d) const
    {
        ownStore32i(d, lanes(_mm256_loadu_ps(s)), lanes(_mm256_loadu_ps(s + 8)), lanes(_mm256_loadu_ps(s + 16)),
                    lanes(_mm256_loadu_ps(s + 24)));
    }
#else
    void operator()(const float* s, D* d) const
    {
        for (int i = 0; i < 32; ++i) {
            const float x = s[i];
            const float v = std::isnan(x) ? (NaNHi ? kHi : kLo) : std::fmin(std::fmax(x, kLo), kHi);
            const int kind = R == Rounding::Zero ? 0 : (R == Rounding::Away ? 2 : 1);
            d[i] = static_cast<D>(ownRoundScalar(v, kind));
        }
    }
#endif
};

// Where a NaN goes: the upper bound for the signed destinations, the lower
// one for 16u; 8u sends it down only in modes 0 and 1 of its one- to
// four-channel forms.
template <Layout L, class D>
bool ownNaNToHi(int mode)
{
    if constexpr (std::is_same_v<D, uint16_t>)
        return false;
    else if constexpr (std::is_same_v<D, uint8_t>)
        return L == Layout::AC4 || (mode != RoundZero && mode != RoundNear);
    else
        return true;
}

template <Layout L, class D, Rounding R, bool NaNHi>
void ownRoundRegion(const float* s, int32_t ss, D* d, int32_t ds, RoiSize roi)
{
    const RoundStep<D, R, NaNHi> step;
    ownConvertRegion<L>(s, ss, d, ds, roi, true,
                        [step](const float* x, D* y, int64_t n) { ownByBlocks<32>(x, y, n, step); });
}

template <Layout L, class D, bool NaNHi>
void ownRoundByMode(const float* s, int32_t ss, D* d, int32_t ds, RoiSize roi, int mode, uint32_t csr)
{
    if (mode == RoundZero)
        ownRoundRegion<L, D, Rounding::Zero, NaNHi>(s, ss, d, ds, roi);
    else if (mode == RoundNear && (csr & kMxcsrRoundMask) == kMxcsrRoundNearest)
        ownRoundRegion<L, D, Rounding::NearCsr, NaNHi>(s, ss, d, ds, roi);
    else if (mode == RoundNear)
        ownRoundRegion<L, D, Rounding::Near, NaNHi>(s, ss, d, ds, roi);
    else
        ownRoundRegion<L, D, Rounding::Away, NaNHi>(s, ss, d, ds, roi);
}

template <Layout L, Checks C, class D>
StatusCode ownRoundBody(const float* pSrc, int32_t srcStep, D* pDst, int32_t dstStep, RoiSize roi, int mode)
{
    if (const StatusCode st = ownCheck<C>(pSrc, pDst, roi, srcStep, dstStep))
        return st;
    const ownFpScope fp;
    if (ownNaNToHi<L, D>(mode))
        ownRoundByMode<L, D, true>(pSrc, srcStep, pDst, dstStep, roi, mode, fp.csr());
    else
        ownRoundByMode<L, D, false>(pSrc, srcStep, pDst, dstStep, roi, mode, fp.csr());
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliConvert_32f16s_C1R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f16s_C3R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C3, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f16s_C4R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f16s_AC4R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f16u_C1R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f16u_C3R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C3, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f16u_C4R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C4, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f16u_AC4R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f8s_C1R(const float* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f8s_C3R(const float* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C3, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f8s_C4R(const float* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f8s_AC4R(const float* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f8u_C3R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C3, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f8u_C4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::C4, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
ZYLIMAGE_API StatusCode zyliConvert_32f8u_AC4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode)
{
    return ownRoundBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}

} // extern "C"
