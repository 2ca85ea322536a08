// Sine and cosine at once, and CIS (cos x + i sin x), of single-precision
// vectors: one reduction by quarter turns for both results, in two parts of
// pi/2 below 2^19 and as an exact product with a piece of 2/pi above it, then
// both polynomials, chosen and signed by the quadrant. CIS computes exactly
// the sine-and-cosine results and reports nothing.
#include "zylvmath.h"

#include "vmath/trig/lanes_avx2.h"
#include "vmath/trig/trig.h"
#include "vmath/trig/trig_frame.h"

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
// single precision first.
template <bool Wide>
auto ownVmSinCosLargePass32()
{
    return [](const float* __restrict x, float* __restrict s, float* __restrict c, int n) {
        alignas(32) double r[32];
        alignas(32) uint32_t q[32];
        int i = 0;
#if defined(ZYL_TRIG_AVX2)
        for (; i + 4 <= n; i += 4) {
            __m256d rr;
            __m128i nn;
            vmavx::quarterLarge(_mm_and_ps(_mm_loadu_ps(x + i), _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))), rr, nn);
            _mm256_store_pd(r + i, rr);
            _mm_store_si128(reinterpret_cast<__m128i*>(q + i), nn);
        }
#endif
        for (; i < n; ++i) {
            const VmQuarter64 v = ownVmQuarterLarge_32f(std::fabs(x[i]));
            r[i] = v.r;
            q[i] = v.n;
        }
        for (i = 0; i < n; ++i) {
            const uint32_t sx = ownVmBits(x[i]) & 0x80000000u;
            if constexpr (Wide)
                ownVmSinCosFinish_32f_A24(r[i], q[i], sx, s[i], c[i]);
            else
                ownVmSinCosFinish_32f_A21(float(r[i]), q[i], sx, s[i], c[i]);
        }
    };
}

template <class Main, class Large>
StatusCode ownVmRunSinCos32(const float* src, float* dstSin, float* dstCos, int32_t len, const int32_t* context,
                            Main main, Large large)
{
    if (const StatusCode s = ownVmCheck(len, src, dstSin, dstCos))
        return s;
    VmEnvGuard<> env;
    return ownVmTrigRun2<32, true>(
        src, len, ownVmLanePass2(main, [](float x) { return ownVmSinCosLarge32(x); }), large,
        [](const float* x, float* s, float* c) { return ownVmSinCosSpecial_32f(x, s, c); },
        [&](int64_t base, int n, const float* s, const float* c) {
            std::memcpy(dstSin + base, s, sizeof(float) * n);
            std::memcpy(dstCos + base, c, sizeof(float) * n);
        },
        [&](int64_t i, float s, float c) {
            dstSin[i] = s;
            dstCos[i] = c;
        },
        [&](int64_t i, float& s, float& c) {
            s = dstSin[i];
            c = dstCos[i];
        },
        [&](StatusCode w, int32_t i) { ownVmErrorCallout(w, i, src, src, dstSin, dstCos, context); });
}

template <class Main, class Large>
StatusCode ownVmRunCis32(const float* src, Zyl32fc* dst, int32_t len, Main main, Large large)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    float* out = reinterpret_cast<float*>(dst);
    ownVmTrigRun2<32, false>(
        src, len, ownVmLanePass2(main, [](float x) { return ownVmSinCosLarge32(x); }), large,
        [](const float* x, float* s, float* c) {
            float pair[2] = {*c, *s};
            ownVmCISSpecial_32fc(x, pair);
            *c = pair[0];
            *s = pair[1];
            return StatusOk;
        },
        [&](int64_t base, int n, const float* s, const float* c) {
            float* o = out + 2 * base;
            for (int i = 0; i < n; ++i) {
                o[2 * i] = c[i];
                o[2 * i + 1] = s[i];
            }
        },
        [](int64_t, float, float) {}, [](int64_t, float&, float&) {}, [](StatusCode, int32_t) {});
    return StatusOk;
}

} // namespace

StatusCode ownVmSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSinCos32(
        src, dstSin, dstCos, len, &kContext, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A21(x, s, c); },
        ownVmSinCosLargePass32<false>());
}

StatusCode ownVmSinCos_32f_A24(const float* src, float* dstSin, float* dstCos, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSinCos32(
        src, dstSin, dstCos, len, &kContext, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A24(x, s, c); },
        ownVmSinCosLargePass32<true>());
}

// The fastest slot runs a second instance of the A21 code.
StatusCode ownVmSinCos_32f_A11(const float* src, float* dstSin, float* dstCos, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSinCos32(
        src, dstSin, dstCos, len, &kContext, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A21(x, s, c); },
        ownVmSinCosLargePass32<false>());
}

StatusCode ownVmCIS_32fc_A21(const float* src, Zyl32fc* dst, int32_t len)
{
    return ownVmRunCis32(
        src, dst, len, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A21(x, s, c); },
        ownVmSinCosLargePass32<false>());
}

StatusCode ownVmCIS_32fc_A24(const float* src, Zyl32fc* dst, int32_t len)
{
    return ownVmRunCis32(
        src, dst, len, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A24(x, s, c); },
        ownVmSinCosLargePass32<true>());
}

StatusCode ownVmCIS_32fc_A11(const float* src, Zyl32fc* dst, int32_t len)
{
    return ownVmRunCis32(
        src, dst, len, [](float x, float& s, float& c) { ownVmSinCosMain_32f_A21(x, s, c); },
        ownVmSinCosLargePass32<false>());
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
