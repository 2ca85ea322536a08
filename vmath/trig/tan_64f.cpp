// Tangent of double-precision vectors. The middle and fastest levels reduce
// by pi/2 and divide two polynomials (tan r, or -cot r in odd quadrants); the
// highest reduces by pi/256 to a double-double and evaluates the node table in
// double-double arithmetic. Larger arguments and NaNs take the exact
// reduction to a node of 256 per half turn; infinities and NaNs are settled
// inline. The quotients and pole reciprocals use a correctly rounded division
// as their estimate, at least as accurate as the refined estimates.
#include "zylvmath.h"

#include "vmath/trig/lanes_avx2.h"
#include "vmath/trig/trig.h"
#include "vmath/trig/trig_frame.h"

namespace {

inline StatusCode ownVmTanSpecial64(const double* x, double* y)
{
    if (ownVmIsInf(*x)) {
        *y = *x * 0.0;
        return StatusWarnDomain;
    }
    *y = *x * *x;
    return StatusOk;
}

inline auto ownVmTanLarge64Pass()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmPass4([](__m256d x) { return vmavx::tanLarge64(x); }, [](double x) { return ownVmTanLarge_64f(x); });
#else
    return ownVmLargeLanePass([](double x) { return ownVmTanLarge_64f(x); });
#endif
}

inline auto ownVmTanLarge64Pass_A53()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmPass4([](__m256d x) { return vmavx::tanLarge64A53(x); },
                      [](double x) { return ownVmTanLarge_64f_A53(x); });
#else
    return ownVmLargeLanePass([](double x) { return ownVmTanLarge_64f_A53(x); });
#endif
}

// The highest level's main path with its range test, in its AVX2 form.
inline auto ownVmTanMainPass_A53()
{
    return [](const double* __restrict x, double* __restrict y, int32_t* __restrict big, int n) {
        const double limit = ownVmConstD(0x40F000000E4DB24Cull);
        int i = 0;
#if defined(ZYL_TRIG_AVX2)
        for (; i + 4 <= n; i += 4) {
            const __m256d v = _mm256_loadu_pd(x + i);
            _mm256_storeu_pd(y + i, vmavx::tanMain64A53(v));
            const __m256d b = _mm256_cmp_pd(vmavx::fabs4(v), _mm256_set1_pd(limit), _CMP_NLE_UQ);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(big + i),
                             _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
                                 _mm256_castpd_si256(b), _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0))));
        }
#endif
        for (; i < n; ++i) {
            y[i] = ownVmTanMain_64f_A53(x[i]);
            big[i] = !(std::fabs(x[i]) <= limit) ? -1 : 0;
        }
    };
}

template <class Main, class LargePass>
StatusCode ownVmRunTan64(const double* src, double* dst, int32_t len, const int32_t* context, Main main,
                         LargePass large)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    return ownVmTrigRun1<32>(
        src, dst, len, context, main, large,
        [](const double* x, double* y) { return ownVmTanSpecial64(x, y); });
}

} // namespace

StatusCode ownVmTan_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan64(
        src, dst, len, &kContext,
        ownVmLanePass([](double x) { return ownVmTanMain_64f_A50(x); }, [](double x) { return !(std::fabs(x) <= 128000.0); }),
        ownVmTanLarge64Pass());
}

StatusCode ownVmTan_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan64(src, dst, len, &kContext, ownVmTanMainPass_A53(), ownVmTanLarge64Pass_A53());
}

StatusCode ownVmTan_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan64(
        src, dst, len, &kContext,
        ownVmLanePass([](double x) { return ownVmTanMain_64f_A26(x); }, [](double x) { return !(std::fabs(x) <= 128000.0); }),
        ownVmTanLarge64Pass());
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordTan_64f{
    {ownVmTan_64f_A50, ownVmTan_64f_A53, ownVmTan_64f_A26}, {2.29f, 3.594f, 2.136f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsTan_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordTan_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTan_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordTan_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTan_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordTan_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
