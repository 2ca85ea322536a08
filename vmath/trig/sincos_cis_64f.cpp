// Sine and cosine at once, and CIS, of double-precision vectors: the middle
// level evaluates one odd polynomial on r = |x| - N pi and on r -+ pi/2, the
// highest takes both results of the path by sixteenths of pi. Larger
// arguments and NaNs take the exact reduction, which serves both results from
// one point. CIS computes exactly the sine-and-cosine results, silently.
#include "zylvmath.h"

#include "vmath/trig/lanes_avx2.h"
#include "vmath/trig/trig.h"
#include "vmath/trig/trig_frame.h"

namespace {

inline StatusCode ownVmSinCosSpecial64(const double* x, double* s, double* c)
{
    const bool inf = ownVmIsInf(*x);
    const double v = inf ? *x * 0.0 : *x * *x;
    *s = v;
    *c = v;
    return inf ? StatusWarnDomain : StatusOk;
}

// The large path of both outputs: the AVX2 form for whole vectors.
inline auto ownVmLargeSinCos64Pass()
{
    return [](const double* __restrict x, double* __restrict s, double* __restrict c, int n) {
        int i = 0;
#if defined(ZYL_TRIG_AVX2)
        for (; i + 4 <= n; i += 4) {
            __m256d vs, vc;
            vmavx::largeSinCos64(_mm256_loadu_pd(x + i), vs, vc);
            _mm256_storeu_pd(s + i, vs);
            _mm256_storeu_pd(c + i, vc);
        }
#endif
        for (; i < n; ++i)
            ownVmLargeSinCos_64f(x[i], s[i], c[i]);
    };
}

template <class Main, class IsLarge>
StatusCode ownVmRunSinCos64(const double* src, double* dstSin, double* dstCos, int32_t len, const int32_t* context,
                            Main main, IsLarge isLarge)
{
    if (const StatusCode s = ownVmCheck(len, src, dstSin, dstCos))
        return s;
    VmEnvGuard<> env;
    return ownVmTrigRun2<16, true>(
        src, len, ownVmLanePass2(main, isLarge),
        ownVmLargeSinCos64Pass(),
        [](const double* x, double* s, double* c) { return ownVmSinCosSpecial64(x, s, c); },
        [&](int64_t base, int n, const double* s, const double* c) {
            std::memcpy(dstSin + base, s, sizeof(double) * n);
            std::memcpy(dstCos + base, c, sizeof(double) * n);
        },
        [&](int64_t i, double s, double c) {
            dstSin[i] = s;
            dstCos[i] = c;
        },
        [&](int64_t i, double& s, double& c) {
            s = dstSin[i];
            c = dstCos[i];
        },
        [&](StatusCode w, int32_t i) { ownVmErrorCallout(w, i, src, src, dstSin, dstCos, context); });
}

template <class Main, class IsLarge>
StatusCode ownVmRunCis64(const double* src, Zyl64fc* dst, int32_t len, Main main, IsLarge isLarge)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    double* out = reinterpret_cast<double*>(dst);
    ownVmTrigRun2<16, false>(
        src, len, ownVmLanePass2(main, isLarge),
        ownVmLargeSinCos64Pass(),
        [](const double* x, double* s, double* c) { return ownVmSinCosSpecial64(x, s, c); },
        [&](int64_t base, int n, const double* s, const double* c) {
            double* o = out + 2 * base;
            for (int i = 0; i < n; ++i) {
                o[2 * i] = c[i];
                o[2 * i + 1] = s[i];
            }
        },
        [](int64_t, double, double) {}, [](int64_t, double&, double&) {}, [](StatusCode, int32_t) {});
    return StatusOk;
}

inline void ownVmSinCosMain_64f_A53(double x, double& s, double& c)
{
    ownVmPi16SinCos_64f(x, s, c);
}

} // namespace

StatusCode ownVmSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSinCos64(
        src, dstSin, dstCos, len, &kContext,
        [](double x, double& s, double& c) { ownVmSinCosMain_64f_A50(x, s, c); },
        [](double x) { return !(std::fabs(x) <= 8388608.0); });
}

StatusCode ownVmSinCos_64f_A53(const double* src, double* dstSin, double* dstCos, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSinCos64(
        src, dstSin, dstCos, len, &kContext,
        [](double x, double& s, double& c) { ownVmSinCosMain_64f_A53(x, s, c); },
        [](double x) { return !(std::fabs(x) <= 16777216.0); });
}

StatusCode ownVmCIS_64fc_A50(const double* src, Zyl64fc* dst, int32_t len)
{
    return ownVmRunCis64(
        src, dst, len, [](double x, double& s, double& c) { ownVmSinCosMain_64f_A50(x, s, c); },
        [](double x) { return !(std::fabs(x) <= 8388608.0); });
}

StatusCode ownVmCIS_64fc_A53(const double* src, Zyl64fc* dst, int32_t len)
{
    return ownVmRunCis64(
        src, dst, len, [](double x, double& s, double& c) { ownVmSinCosMain_64f_A53(x, s, c); },
        [](double x) { return !(std::fabs(x) <= 16777216.0); });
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
