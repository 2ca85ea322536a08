// Floating-point images times 2^-scaleFactor, rounded by the mode and
// saturated: 32f to 16s, 16u, 8s, 8u, 32s and 32u, 64f to 16s, 16u, 8s and
// 8u. The rows go through the signal library's vector conversions, whose
// rule these exports share (a NaN gives -32768 in 16s and 0 in the other 32f
// forms; in the 64f forms the minimum in modes 0 and 1 and the maximum in
// the others), except 32f to 32u, which has a kernel of its own.
//
// Every rounding-mode value converts: the 32f to 8s, 8u and 32s
// conversions take 0, 1 and 2 only, so any other value is handed to them as
// 2, which is what it means for an image conversion (ties away from zero).
// Every scale factor gives the exact x * 2^-scaleFactor rounded and
// saturated, beyond the range of single powers of two as well.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/convert/frame.h"
#include "image/convert/rows.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

inline int ownServiceMode(int mode)
{
    return mode == RoundZero || mode == RoundNear ? mode : RoundFinancial;
}

template <class S, class D, class F>
StatusCode ownServiceBody(const S* pSrc, int32_t srcStep, D* pDst, int32_t dstStep, RoiSize roi, int mode, int sf,
                          F service)
{
    if (const StatusCode st = ownCheck<Checks::NoSteps>(pSrc, pDst, roi, srcStep, dstStep))
        return st;
    const ownFpScope fp;
    ownConvertRegion<Layout::C1>(pSrc, srcStep, pDst, dstStep, roi, true, [=](const S* s, D* d, int64_t n) {
        ownInPieces(s, d, n, [=](const S* x, D* y, int32_t m) { service(x, y, m, mode, sf); });
    });
    return StatusOk;
}

// ---- 32f to 32u --------------------------------------------------------------

// x * 2^-sf is exact in double precision for every float x and every sf
// from -159 to 128 (subnormal x included); beyond that range every result
// is decided by the sign alone (sf <= -160: positive gives the maximum) or
// is 0 (sf >= 129). A NaN gives the maximum, except for nonzero scale
// factors up to 128 in mode 0 and below -159, where it gives 0.
struct To32u {
    enum class Band { Scaled, AllZero, SignOnly };
    Band band;
    int kind; // 0 toward zero, 1 nearest even, 2 ties away
    double scale;
    uint32_t nanValue;
};

inline To32u ownTo32u(int mode, int sf)
{
    const int kind = mode == RoundZero ? 0 : (mode == RoundNear ? 1 : 2);
    if (sf >= 129)
        return {To32u::Band::AllZero, kind, 1.0, UINT32_MAX};
    if (sf <= -160)
        return {To32u::Band::SignOnly, kind, 1.0, 0};
    const uint64_t bits = uint64_t(1023 - sf) << 52;
    double scale;
    std::memcpy(&scale, &bits, 8);
    return {To32u::Band::Scaled, kind, scale, sf != 0 && kind == 0 ? 0u : UINT32_MAX};
}

// One element, the portable path.
inline uint32_t ownTo32uOne(float x, const To32u& p)
{
    if (std::isnan(x))
        return p.nanValue;
    if (p.band == To32u::Band::AllZero)
        return 0;
    if (p.band == To32u::Band::SignOnly)
        return x > 0.0f ? UINT32_MAX : 0;
    const double y = double(x) * p.scale;
    if (!(y > 0.0))
        return 0;
    const double r = ownRoundScalar(std::fmin(y, 4294967296.0), p.kind);
    return r >= 4294967296.0 ? UINT32_MAX : uint32_t(r);
}

struct To32uStep {
    To32u p;

#if defined(__AVX2__)
    template <int Kind>
    static __m128i half(__m128 x, __m256d scale)
    {
        const __m256d y = _mm256_mul_pd(_mm256_cvtps_pd(x), scale);
        const __m256d c = _mm256_min_pd(_mm256_max_pd(y, _mm256_setzero_pd()), _mm256_set1_pd(4294967296.0));
        __m256d r;
        if constexpr (Kind == 0) {
            r = _mm256_round_pd(c, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        } else if constexpr (Kind == 1) {
            r = _mm256_round_pd(c, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        } else {
            const __m256d t = _mm256_round_pd(c, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
            const __m256d f = _mm256_sub_pd(c, t);
            r = _mm256_add_pd(t, _mm256_round_pd(_mm256_add_pd(f, f), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC));
        }
        // Integers of 0 to 2^32 - 1, moved down by 2^31 to convert signed.
        r = _mm256_sub_pd(_mm256_min_pd(r, _mm256_set1_pd(4294967295.0)), _mm256_set1_pd(2147483648.0));
        return _mm_xor_si128(_mm256_cvttpd_epi32(r), _mm_set1_epi32(INT32_MIN));
    }

    template <int Kind>
    void run(const float* s, uint32_t* d) const
    {
        const __m256 x = _mm256_loadu_ps(s);
        __m256i u;
        if (p.band == To32u::Band::Scaled) {
            const __m256d scale = _mm256_set1_pd(p.scale);
            const __m128i a = half<Kind>(_mm256_castps256_ps128(x), scale);
            const __m128i b = half<Kind>(_mm256_extractf128_ps(x, 1), scale);
            u = _mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1);
        } else if (p.band == To32u::Band::SignOnly) {
            u = _mm256_castps_si256(_mm256_cmp_ps(x, _mm256_setzero_ps(), _CMP_GT_OQ));
        } else {
            u = _mm256_setzero_si256();
        }
        const __m256 nan = _mm256_cmp_ps(x, x, _CMP_UNORD_Q);
        u = _mm256_blendv_epi8(u, _mm256_set1_epi32(int32_t(p.nanValue)), _mm256_castps_si256(nan));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), u);
    }

    void operator()(const float* s, uint32_t* d) const
    {
        if (p.kind == 0)
            run<0>(s, d);
        else if (p.kind == 1)
            run<1>(s, d);
        else
            run<2>(s, d);
    }
#else
    void operator()(const float* s, uint32_t* d) const
    {
        for (int i = 0; i < 8; ++i)
            d[i] = ownTo32uOne(s[i], p);
    }
#endif
};

StatusCode ownConvert32f32uBody(const float* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roi,
                                int mode, int sf)
{
    if (const StatusCode st = ownCheck<Checks::NoSteps>(pSrc, pDst, roi, srcStep, dstStep))
        return st;
    const ownFpScope fp;
    const To32uStep step{ownTo32u(mode, sf)};
    ownConvertRegion<Layout::C1>(pSrc, srcStep, pDst, dstStep, roi, true,
                                 [step](const float* s, uint32_t* d, int64_t n) { ownByBlocks<8>(s, d, n, step); });
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliConvert_32f16s_C1RSfs(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownServiceBody(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor, zylsConvert_32f16s_Sfs);
}
ZYLIMAGE_API StatusCode zyliConvert_32f16u_C1RSfs(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownServiceBody(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor, zylsConvert_32f16u_Sfs);
}
ZYLIMAGE_API StatusCode zyliConvert_32f8s_C1RSfs(const float* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownServiceBody(pSrc, srcStep, pDst, dstStep, roiSize, ownServiceMode(roundMode), scaleFactor, zylsConvert_32f8s_Sfs);
}
ZYLIMAGE_API StatusCode zyliConvert_32f8u_C1RSfs(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownServiceBody(pSrc, srcStep, pDst, dstStep, roiSize, ownServiceMode(roundMode), scaleFactor, zylsConvert_32f8u_Sfs);
}
ZYLIMAGE_API StatusCode zyliConvert_32f32s_C1RSfs(const float* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownServiceBody(pSrc, srcStep, pDst, dstStep, roiSize, ownServiceMode(roundMode), scaleFactor, zylsConvert_32f32s_Sfs);
}
ZYLIMAGE_API StatusCode zyliConvert_64f16s_C1RSfs(const double* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownServiceBody(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor, zylsConvert_64f16s_Sfs);
}
ZYLIMAGE_API StatusCode zyliConvert_64f16u_C1RSfs(const double* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownServiceBody(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor, zylsConvert_64f16u_Sfs);
}
ZYLIMAGE_API StatusCode zyliConvert_64f8s_C1RSfs(const double* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownServiceBody(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor, zylsConvert_64f8s_Sfs);
}
ZYLIMAGE_API StatusCode zyliConvert_64f8u_C1RSfs(const double* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownServiceBody(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor, zylsConvert_64f8u_Sfs);
}
ZYLIMAGE_API StatusCode zyliConvert_32f32u_C1RSfs(const float* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownConvert32f32uBody(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliConvert_32f32u_C1IRSfs(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return zyliConvert_32f32u_C1RSfs(pSrcDst, srcDstStep, reinterpret_cast<uint32_t*>(pSrcDst), srcDstStep, roiSize, roundMode, scaleFactor);
}

} // extern "C"
