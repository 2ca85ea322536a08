// Sine and cosine at once, and CIS, of double-precision vectors: the middle
// level evaluates one odd polynomial on r = |x| - N pi and on r -+ pi/2, the
// highest takes both results of the path by sixteenths of pi. Larger
// arguments and NaNs take the exact reduction, which serves both results from
// one point. CIS computes exactly the sine-and-cosine results, silently.
#include "zylvmath.h"

#include "vmath/trig/lanes_avx2.h"
#include "vmath/trig/trig.h"

namespace {

inline StatusCode ownVmSinCosSpecial64(const double* x, double* s, double* c)
{
    const bool inf = ownVmIsInf(*x);
    const double v = inf ? *x * 0.0 : *x * *x;
    *s = v;
    *c = v;
    return inf ? StatusWarnDomain : StatusOk;
}

// The large path of both outputs, as (sine, cosine) or for CIS as (cosine,
// sine); the infinities and NaNs among the flagged lanes go on to the
// routine.
template <bool CosFirst = false>
inline auto ownVmLargeSinCos64Path()
{
    const auto lane = [](double x, double& a, double& b) {
        ownVmLargeSinCos_64f(x, CosFirst ? b : a, CosFirst ? a : b);
    };
    const auto nonFinite = [](double x, double, double) { return ownVmIsNonFinite(x); };
#if defined(ZYL_TRIG_AVX2)
    const auto vec = [](const double* x, double* a, double* b) {
        __m256d vs, vc;
        vmavx::largeSinCos64(_mm256_loadu_pd(x), vs, vc);
        _mm256_storeu_pd(CosFirst ? b : a, vs);
        _mm256_storeu_pd(CosFirst ? a : b, vc);
    };
    return ownVmSecondPath(ownVmVectorLanes<4>(vec, lane, nonFinite));
#else
    return ownVmSecondPath(ownVmLanes(lane, nonFinite));
#endif
}

template <class Lanes>
StatusCode ownVmRunSinCos64(const double* src, double* dstSin, double* dstCos, int32_t len, const int32_t* context,
                            Lanes lanes)
{
    return ownVmDrive1x2<VmPlan{.block = 16}>(
        src, dstSin, dstCos, len, context, lanes,
        [](const double* x, double* s, double* c) { return ownVmSinCosSpecial64(x, s, c); },
        ownVmLargeSinCos64Path());
}

// CIS: cos x the real part, sin x the imaginary part; nothing is reported.
template <class Lanes>
StatusCode ownVmRunCis64(const double* src, Zyl64fc* dst, int32_t len, Lanes lanes)
{
    return ownVmDrivePairs<VmPlan{.block = 16}>(
        src, dst, len, nullptr, lanes,
        [](const double* x, double* c, double* s) {
            ownVmSinCosSpecial64(x, s, c);
            return StatusOk;
        },
        ownVmLargeSinCos64Path<true>());
}

// The middle level: its lane method, which the compiler vectorises; the
// results as (sine, cosine), or as (cosine, sine) for CIS.
template <bool CosFirst = false>
inline auto ownVmSinCosLanes_A50()
{
    return ownVmLanes(
        [](double x, double& a, double& b) { ownVmSinCosMain_64f_A50(x, CosFirst ? b : a, CosFirst ? a : b); },
        [](double x, double, double) { return !(std::fabs(x) <= 8388608.0); });
}

// The highest level: the path by sixteenths of pi, in its AVX2 form.
template <bool CosFirst = false>
inline auto ownVmSinCosLanes_A53()
{
    const auto lane = [](double x, double& a, double& b) {
        ownVmPi16SinCos_64f(x, CosFirst ? b : a, CosFirst ? a : b);
    };
    const auto above = [](double x, double, double) { return !(std::fabs(x) <= 16777216.0); };
#if defined(ZYL_TRIG_AVX2)
    const auto vec = [](const double* x, double* a, double* b) {
        const __m256d v = _mm256_loadu_pd(x);
        __m256d s, c;
        vmavx::pi16SinCos(v, s, c);
        _mm256_storeu_pd(CosFirst ? b : a, s);
        _mm256_storeu_pd(CosFirst ? a : b, c);
        return _mm256_movemask_pd(_mm256_cmp_pd(vmavx::fabs4(v), _mm256_set1_pd(16777216.0), _CMP_NLE_UQ));
    };
    return ownVmVectorLanes<4>(vec, lane, above);
#else
    return ownVmLanes(lane, above);
#endif
}

} // namespace

StatusCode ownVmSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSinCos64(src, dstSin, dstCos, len, &kContext, ownVmSinCosLanes_A50());
}

StatusCode ownVmSinCos_64f_A53(const double* src, double* dstSin, double* dstCos, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSinCos64(src, dstSin, dstCos, len, &kContext, ownVmSinCosLanes_A53());
}

StatusCode ownVmCIS_64fc_A50(const double* src, Zyl64fc* dst, int32_t len)
{
    return ownVmRunCis64(src, dst, len, ownVmSinCosLanes_A50<true>());
}

StatusCode ownVmCIS_64fc_A53(const double* src, Zyl64fc* dst, int32_t len)
{
    return ownVmRunCis64(src, dst, len, ownVmSinCosLanes_A53<true>());
}

constexpr VmFunctionRecord<VmKernel1x2<double>> ownVmRecordSinCos_64f{
    {ownVmSinCos_64f_A50, ownVmSinCos_64f_A53, ownVmSinCos_64f_A26}, {3.077f, 3.884f, 2.459f}};
constexpr VmFunctionRecord<VmKernel1<double, Zyl64fc>> ownVmRecordCIS_64fc{
    {ownVmCIS_64fc_A50, ownVmCIS_64fc_A53, ownVmCIS_64fc_A26}, {3.961f, 4.648f, 3.499f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsSinCos_64f_A50(const double* pSrc, double* pDstSin, double* pDstCos, int32_t len)
{
    return ownVmRecordSinCos_64f.kernel[VmSlotMiddle](pSrc, pDstSin, pDstCos, len);
}

ZYLVMATH_API StatusCode zylsSinCos_64f_A53(const double* pSrc, double* pDstSin, double* pDstCos, int32_t len)
{
    return ownVmRecordSinCos_64f.kernel[VmSlotHighest](pSrc, pDstSin, pDstCos, len);
}

ZYLVMATH_API StatusCode zylsSinCos_64f_A26(const double* pSrc, double* pDstSin, double* pDstCos, int32_t len)
{
    return ownVmRecordSinCos_64f.kernel[VmSlotFastest](pSrc, pDstSin, pDstCos, len);
}

ZYLVMATH_API StatusCode zylsCIS_64fc_A50(const double* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordCIS_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCIS_64fc_A53(const double* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordCIS_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCIS_64fc_A26(const double* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordCIS_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
