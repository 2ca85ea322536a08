// Sine and cosine at once, and CIS (cos x + i sin x), of single-precision
// vectors: one reduction by quarter turns for both results, in two parts of
// pi/2 below 2^19 and as an exact product with a piece of 2/pi above it, then
// both polynomials, chosen and signed by the quadrant. CIS computes exactly
// the sine-and-cosine results and reports nothing.
#include "zylvmath.h"

#include "vmath/trig/lanes_avx2.h"
#include "vmath/trig/trig.h"

int32_t ownVmSinCosSpecial_32f(const float* x, float* sinOut, float* cosOut)
{
    const uint32_t b = ownVmBits(*x);
    if ((b & 0x7F800000u) != 0x7F800000u)
        return StatusOk;
    const bool inf = (b & 0x7FFFFFFFu) == 0x7F800000u;
    const float v = inf ? *x * 0.0f : *x * *x;
    *sinOut = v;
    *cosOut = v;
    return inf ? StatusWarnDomain : StatusOk;
}

void ownVmCISSpecial_32fc(const float* x, float* pair)
{
    const uint32_t b = ownVmBits(*x);
    if ((b & 0x7F800000u) != 0x7F800000u)
        return;
    const float z = (b & 0x7FFFFFFFu) == 0x7F800000u ? 0.0f : *x;
    const float y = *x * z;
    pair[1] = y;
    pair[0] = y;
}

namespace {

inline bool ownVmSinCosLarge32(float x)
{
    return !(std::fabs(x) < 524288.0f);
}

// The large path of both levels: the quarter-turn reduction in double (four
// lanes at a time with AVX2), then the level's polynomials; A21 rounds r to
// single precision first. The infinities and NaNs among the flagged lanes
// go on to the routine.
template <bool Wide>
inline void ownVmSinCosLargeFinish32(double r, uint32_t q, float x, float& s, float& c)
{
    const uint32_t sx = ownVmBits(x) & 0x80000000u;
    if constexpr (Wide)
        ownVmSinCosFinish_32f_A24(r, q, sx, s, c);
    else
        ownVmSinCosFinish_32f_A21(float(r), q, sx, s, c);
}

// The results come as (sine, cosine), or as (cosine, sine) for CIS.
template <bool Wide, bool CosFirst = false>
auto ownVmSinCosLargePath32()
{
    const auto lane = [](float x, float& a, float& b) {
        float& s = CosFirst ? b : a;
        float& c = CosFirst ? a : b;
        const VmQuarter64 v = ownVmQuarterLarge_32f(std::fabs(x));
        ownVmSinCosLargeFinish32<Wide>(v.r, v.n, x, s, c);
    };
    const auto nonFinite = [](float x, float, float) { return ownVmIsNonFinite(x); };
#if defined(ZYL_TRIG_AVX2)
    // The reductions four lanes at a time, then the polynomials over all the
    // lanes in one loop, which the compiler vectorises: a whole block a call,
    // eight lanes a call for the last block.
    const auto vec = [](auto count, const float* x, float* a, float* b) {
        constexpr int N = decltype(count)::value;
        float* s = CosFirst ? b : a;
        float* c = CosFirst ? a : b;
        alignas(32) double r[N];
        alignas(32) uint32_t q[N];
        for (int i = 0; i < N; i += 4) {
            __m256d rr;
            __m128i nn;
            vmavx::quarterLarge(_mm_and_ps(_mm_loadu_ps(x + i), _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))), rr,
                                nn);
            _mm256_store_pd(r + i, rr);
            _mm_store_si128(reinterpret_cast<__m128i*>(q + i), nn);
        }
        for (int i = 0; i < N; ++i)
            ownVmSinCosLargeFinish32<Wide>(r[i], q[i], x[i], s[i], c[i]);
    };
    const auto block = [vec](const float* x, float* a, float* b) { vec(std::integral_constant<int, 32>{}, x, a, b); };
    const auto eight = [vec](const float* x, float* a, float* b) { vec(std::integral_constant<int, 8>{}, x, a, b); };
    return ownVmSecondPath(ownVmVectorLanes<32, 8>(block, eight, lane, nonFinite));
#else
    return ownVmSecondPath(ownVmLanes(lane, nonFinite));
#endif
}

// Sine and cosine below 2^19, the large path above it and for NaNs.
template <class Main, class Large>
StatusCode ownVmRunSinCos32(const float* src, float* dstSin, float* dstCos, int32_t len, const int32_t* context,
                            Main main, Large large)
{
    return ownVmDrive1x2<VmPlan{.block = 32}>(
        src, dstSin, dstCos, len, context,
        ownVmLanes(main, [](float x, float, float) { return ownVmSinCosLarge32(x); }),
        [](const float* x, float* s, float* c) { return ownVmSinCosSpecial_32f(x, s, c); }, large);
}

// CIS: cos x the real part, sin x the imaginary part; nothing is reported.
template <class Main, class Large>
StatusCode ownVmRunCis32(const float* src, Zyl32fc* dst, int32_t len, Main main, Large large)
{
    return ownVmDrivePairs<VmPlan{.block = 32}>(
        src, dst, len, nullptr,
        ownVmLanes([main](float x, float& c, float& s) { main(x, s, c); },
                   [](float x, float, float) { return ownVmSinCosLarge32(x); }),
        [](const float* x, float* c, float* s) {
            float pair[2] = {*c, *s};
            ownVmCISSpecial_32fc(x, pair);
            *c = pair[0];
            *s = pair[1];
            return StatusOk;
        },
        large);
}

} // namespace

StatusCode ownVmSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSinCos32(
        src, dstSin, dstCos, len, &kContext, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A21(x, s, c); },
        ownVmSinCosLargePath32<false>());
}

StatusCode ownVmSinCos_32f_A24(const float* src, float* dstSin, float* dstCos, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSinCos32(
        src, dstSin, dstCos, len, &kContext, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A24(x, s, c); },
        ownVmSinCosLargePath32<true>());
}

// The fastest slot runs a second instance of the A21 code.
StatusCode ownVmSinCos_32f_A11(const float* src, float* dstSin, float* dstCos, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSinCos32(
        src, dstSin, dstCos, len, &kContext, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A21(x, s, c); },
        ownVmSinCosLargePath32<false>());
}

StatusCode ownVmCIS_32fc_A21(const float* src, Zyl32fc* dst, int32_t len)
{
    return ownVmRunCis32(
        src, dst, len, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A21(x, s, c); },
        ownVmSinCosLargePath32<false, true>());
}

StatusCode ownVmCIS_32fc_A24(const float* src, Zyl32fc* dst, int32_t len)
{
    return ownVmRunCis32(
        src, dst, len, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A24(x, s, c); },
        ownVmSinCosLargePath32<true, true>());
}

StatusCode ownVmCIS_32fc_A11(const float* src, Zyl32fc* dst, int32_t len)
{
    return ownVmRunCis32(
        src, dst, len, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A21(x, s, c); },
        ownVmSinCosLargePath32<false, true>());
}

constexpr VmFunctionRecord<VmKernel1x2<float>> ownVmRecordSinCos_32f{
    {ownVmSinCos_32f_A21, ownVmSinCos_32f_A24, ownVmSinCos_32f_A11}, {1.438f, 2.697f, 1.246f}};
constexpr VmFunctionRecord<VmKernel1<float, Zyl32fc>> ownVmRecordCIS_32fc{
    {ownVmCIS_32fc_A21, ownVmCIS_32fc_A24, ownVmCIS_32fc_A11}, {1.98f, 3.449f, 1.733f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsSinCos_32f_A21(const float* pSrc, float* pDstSin, float* pDstCos, int32_t len)
{
    return ownVmRecordSinCos_32f.kernel[VmSlotMiddle](pSrc, pDstSin, pDstCos, len);
}

ZYLVMATH_API StatusCode zylsSinCos_32f_A24(const float* pSrc, float* pDstSin, float* pDstCos, int32_t len)
{
    return ownVmRecordSinCos_32f.kernel[VmSlotHighest](pSrc, pDstSin, pDstCos, len);
}

ZYLVMATH_API StatusCode zylsSinCos_32f_A11(const float* pSrc, float* pDstSin, float* pDstCos, int32_t len)
{
    return ownVmRecordSinCos_32f.kernel[VmSlotFastest](pSrc, pDstSin, pDstCos, len);
}

ZYLVMATH_API StatusCode zylsCIS_32fc_A21(const float* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordCIS_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCIS_32fc_A24(const float* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordCIS_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCIS_32fc_A11(const float* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordCIS_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
