// Cosine and sine of double-precision vectors. The middle level reduces by a
// multiple of pi in three parts and evaluates an odd polynomial of degree 15;
// the highest reduces by sixteenths of pi with a table and compensated sums.
// Blocks holding larger arguments (or NaNs) also run the exact reduction to a
// point of 512 per turn; infinities and NaNs are finished inline.
#include "zylvmath.h"

#include "vmath/trig/cos_a50_avx2.h"
#include "vmath/trig/lanes_avx2.h"
#include "vmath/trig/trig.h"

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

// The main path up to its limit; above it, and for NaNs, the large path;
// infinities and NaNs then go to the special routine.
template <class Main, class Large>
StatusCode ownVmRun64(const double* src, double* dst, int32_t len, const int32_t* context, Main main, Large large)
{
    return ownVmDrive1<VmPlan{.block = 16}>(src, dst, len, context, main,
                                            [](const double* x, double* y) { return ownVmTrigSpecial64(x, y); },
                                            large);
}

inline auto ownVmLargeCos64Path()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmLargePath<double>([](__m256d x) { return vmavx::largeCos64(x); },
                                  [](double x) { return ownVmLargeCos_64f(x); });
#else
    return ownVmLargePath<double>([](double x) { return ownVmLargeCos_64f(x); });
#endif
}

inline auto ownVmLargeSin64Path()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmLargePath<double>([](__m256d x) { return vmavx::largeSin64(x); },
                                  [](double x) { return ownVmLargeSin_64f(x); });
#else
    return ownVmLargePath<double>([](double x) { return ownVmLargeSin_64f(x); });
#endif
}

inline bool ownVmAbove24(double x)
{
    return !(std::fabs(x) <= 16777216.0);
}

// Main path of the highest level, the sine (Sin) or the cosine, with its range test.
template <bool Sin>
auto ownVmPi16Lanes()
{
    const auto lane = [](double x) {
        double s, c;
        ownVmPi16SinCos_64f(x, s, c);
        return Sin ? s : c;
    };
    const auto above = [](double x, double) { return ownVmAbove24(x); };
#if defined(ZYL_TRIG_AVX2)
    const auto vec = [](const double* x, double* y) {
        const __m256d v = _mm256_loadu_pd(x);
        __m256d s, c;
        vmavx::pi16SinCos(v, s, c);
        _mm256_storeu_pd(y, Sin ? s : c);
        return _mm256_movemask_pd(_mm256_cmp_pd(vmavx::fabs4(v), _mm256_set1_pd(16777216.0), _CMP_NLE_UQ));
    };
    return ownVmVectorLanes<4>(vec, lane, above);
#else
    return ownVmLanes(lane, above);
#endif
}

auto ownVmCosA50Lanes()
{
    const auto lane = [](double x) {
        const VmCosA50 r = ownVmCosMain_64f_A50(x);
        return VmFlagged<double>{r.y, r.large ? 1 : 0};
    };
#if defined(ZYL_TRIG_AVX2)
    const auto vec = [](const double* x, double* y) {
        __m256d b;
        _mm256_storeu_pd(y, vmavx::cosA50(_mm256_loadu_pd(x), b));
        return _mm256_movemask_pd(b);
    };
    return ownVmVectorLanes<4>(vec, lane);
#else
    return ownVmLanes(lane);
#endif
}

} // namespace

StatusCode ownVmCos_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(src, dst, len, &kContext, ownVmCosA50Lanes(), ownVmLargeCos64Path());
}

StatusCode ownVmCos_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(src, dst, len, &kContext, ownVmPi16Lanes<false>(), ownVmLargeCos64Path());
}

StatusCode ownVmSin_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(
        src, dst, len, &kContext,
        ownVmLanes([](double x) { return ownVmSinMain_64f_A50(x); }, [](double x, double) { return ownVmAbove24(x); }),
        ownVmLargeSin64Path());
}

StatusCode ownVmSin_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(src, dst, len, &kContext, ownVmPi16Lanes<true>(), ownVmLargeSin64Path());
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
