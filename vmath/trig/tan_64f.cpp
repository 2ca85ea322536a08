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

inline auto ownVmTanLarge64Path()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmLargePath<double>([](__m256d x) { return vmavx::tanLarge64(x); },
                                  [](double x) { return ownVmTanLarge_64f(x); });
#else
    return ownVmLargePath<double>([](double x) { return ownVmTanLarge_64f(x); });
#endif
}

inline auto ownVmTanLarge64Path_A53()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmLargePath<double>([](__m256d x) { return vmavx::tanLarge64A53(x); },
                                  [](double x) { return ownVmTanLarge_64f_A53(x); });
#else
    return ownVmLargePath<double>([](double x) { return ownVmTanLarge_64f_A53(x); });
#endif
}

// The highest level's main path with its range test, in its AVX2 form.
inline auto ownVmTanMainLanes_A53()
{
    constexpr double kLimit = ownVmConstD(0x40F000000E4DB24Cull);
    const auto lane = [](double x) { return ownVmTanMain_64f_A53(x); };
    const auto above = [](double x, double) { return !(std::fabs(x) <= kLimit); };
#if defined(ZYL_TRIG_AVX2)
    const auto vec = [](const double* x, double* y) {
        const __m256d v = _mm256_loadu_pd(x);
        _mm256_storeu_pd(y, vmavx::tanMain64A53(v));
        return _mm256_movemask_pd(_mm256_cmp_pd(vmavx::fabs4(v), _mm256_set1_pd(kLimit), _CMP_NLE_UQ));
    };
    return ownVmVectorLanes<4>(vec, lane, above);
#else
    return ownVmLanes(lane, above);
#endif
}

// The main path up to its limit; above it, and for NaNs, the large path;
// infinities and NaNs then go to the special routine.
template <class Main, class Large>
StatusCode ownVmRunTan64(const double* src, double* dst, int32_t len, const int32_t* context, Main main, Large large)
{
    return ownVmDrive1<VmPlan{.block = 32}>(src, dst, len, context, main,
                                            [](const double* x, double* y) { return ownVmTanSpecial64(x, y); },
                                            large);
}

} // namespace

StatusCode ownVmTan_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan64(
        src, dst, len, &kContext,
        ownVmLanes([](double x) { return ownVmTanMain_64f_A50(x); },
                   [](double x, double) { return !(std::fabs(x) <= 128000.0); }),
        ownVmTanLarge64Path());
}

StatusCode ownVmTan_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan64(src, dst, len, &kContext, ownVmTanMainLanes_A53(), ownVmTanLarge64Path_A53());
}

StatusCode ownVmTan_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan64(
        src, dst, len, &kContext,
        ownVmLanes([](double x) { return ownVmTanMain_64f_A26(x); },
                   [](double x, double) { return !(std::fabs(x) <= 128000.0); }),
        ownVmTanLarge64Path());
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
