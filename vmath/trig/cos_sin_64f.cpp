// Cosine and sine of double-precision vectors. The middle level reduces by a
// multiple of pi in three parts and evaluates an odd polynomial of degree 15;
// the highest reduces by sixteenths of pi with a table and compensated sums.
// Blocks holding larger arguments (or NaNs) also run the exact reduction to a
// point of 512 per turn; infinities and NaNs are finished inline.
#include "zylvmath.h"

#include "vmath/trig/lanes_avx2.h"
#include "vmath/trig/trig.h"
#include "vmath/trig/trig_frame.h"

namespace {

// Infinity: the default NaN and StatusWarnDomain; NaN: made quiet.
inline StatusCode ownVmTrigSpecial64(const double* x, double* y)
{
    if (ownVmIsInf(*x)) {
        *y = *x * 0.0;
        return StatusWarnDomain;
    }
    *y = *x * *x;
    return StatusOk;
}

template <class MainPass, class LargePass>
StatusCode ownVmRun64(const double* src, double* dst, int32_t len, const int32_t* context, MainPass mainPass,
                      LargePass large)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    return ownVmTrigRun1<16>(src, dst, len, context, mainPass, large,
                             [](const double* x, double* y) { return ownVmTrigSpecial64(x, y); });
}

inline auto ownVmLargeCos64Pass()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmPass4([](__m256d x) { return vmavx::largeCos64(x); }, [](double x) { return ownVmLargeCos_64f(x); });
#else
    return ownVmLargeLanePass([](double x) { return ownVmLargeCos_64f(x); });
#endif
}

inline auto ownVmLargeSin64Pass()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmPass4([](__m256d x) { return vmavx::largeSin64(x); }, [](double x) { return ownVmLargeSin_64f(x); });
#else
    return ownVmLargeLanePass([](double x) { return ownVmLargeSin_64f(x); });
#endif
}

inline bool ownVmAbove24(double x)
{
    return !(std::fabs(x) <= 16777216.0);
}

// Main path of the highest level, the sine (Sin) or the cosine, with its range test.
template <bool Sin>
auto ownVmPi16Pass()
{
    return [](const double* __restrict x, double* __restrict y, int32_t* __restrict big, int n) {
        int i = 0;
#if defined(ZYL_TRIG_AVX2)
        for (; i + 4 <= n; i += 4) {
            const __m256d v = _mm256_loadu_pd(x + i);
            __m256d s, c;
            vmavx::pi16SinCos(v, s, c);
            _mm256_storeu_pd(y + i, Sin ? s : c);
            const __m256d b = _mm256_cmp_pd(vmavx::fabs4(v), _mm256_set1_pd(16777216.0), _CMP_NLE_UQ);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(big + i),
                             _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
                                 _mm256_castpd_si256(b), _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0))));
        }
#endif
        for (; i < n; ++i) {
            double s, c;
            ownVmPi16SinCos_64f(x[i], s, c);
            y[i] = Sin ? s : c;
            big[i] = ownVmAbove24(x[i]) ? -1 : 0;
        }
    };
}

auto ownVmCosA50Pass()
{
    return [](const double* __restrict x, double* __restrict y, int32_t* __restrict big, int n) {
        int i = 0;
#if defined(ZYL_TRIG_AVX2)
        for (; i + 4 <= n; i += 4) {
            __m256d b;
            _mm256_storeu_pd(y + i, vmavx::cosMainA50(_mm256_loadu_pd(x + i), b));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(big + i),
                             _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
                                 _mm256_castpd_si256(b), _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0))));
        }
#endif
        for (; i < n; ++i) {
            const VmCosA50 r = ownVmCosMain_64f_A50(x[i]);
            y[i] = r.y;
            big[i] = r.large ? -1 : 0;
        }
    };
}

} // namespace

StatusCode ownVmCos_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(src, dst, len, &kContext, ownVmCosA50Pass(), ownVmLargeCos64Pass());
}

StatusCode ownVmCos_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(src, dst, len, &kContext, ownVmPi16Pass<false>(), ownVmLargeCos64Pass());
}

StatusCode ownVmSin_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(
        src, dst, len, &kContext,
        ownVmLanePass([](double x) { return ownVmSinMain_64f_A50(x); }, [](double x) { return ownVmAbove24(x); }),
        ownVmLargeSin64Pass());
}

StatusCode ownVmSin_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(src, dst, len, &kContext, ownVmPi16Pass<true>(), ownVmLargeSin64Pass());
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordCos_64f{
    {ownVmCos_64f_A50, ownVmCos_64f_A53, ownVmCos_64f_A50}, {1.52f, 2.777f, 1.52f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordSin_64f{
    {ownVmSin_64f_A50, ownVmSin_64f_A53, ownVmSin_64f_A26}, {1.47f, 2.849f, 1.319f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsCos_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCos_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCos_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCos_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCos_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCos_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSin_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSin_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSin_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
