// Tangent of single-precision vectors: a rational function of the remainder
// after the nearest multiple of pi/2 below the kernel's limit, and above it the
// exact reduction by turns with a table of pole distances and polynomials.
// Infinities and NaNs go to the cosine's special routine (same results).
#include "zylvmath.h"

#include "vmath/trig/lanes_avx2.h"
#include "vmath/trig/trig.h"

namespace {

template <class Main, class Large>
StatusCode ownVmRunTan32(const float* src, float* dst, int32_t len, const int32_t* context, float limit, Main main,
                         Large large)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, context, ownVmLanes(main, [limit](float x, float) { return !(std::fabs(x) <= limit); }),
        [](const float* x, float* y) { return ownVmCosSpecial_32f(x, y); }, large);
}

// The large paths, in their AVX2 form where there is one.
inline auto ownVmTanLargePath_A21()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmLargePath<float>([](__m256 x) { return vmavx::tanLarge<false>(x); },
                                 [](float x) { return ownVmTanLarge_32f_A21(x); });
#else
    return ownVmLargePath<float>([](float x) { return ownVmTanLarge_32f_A21(x); });
#endif
}

inline auto ownVmTanLargePath_A24()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmLargePath<float>([](__m256 x) { return vmavx::tanLarge<true>(x); },
                                 [](float x) { return ownVmTanLarge_32f_A24(x); });
#else
    return ownVmLargePath<float>([](float x) { return ownVmTanLarge_32f_A24(x); });
#endif
}

inline auto ownVmTanLargePath_A11()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmLargePath<float>([](__m256 x) { return vmavx::tanLargeFast(x); },
                                 [](float x) { return ownVmTanLarge_32f_A11(x); });
#else
    return ownVmLargePath<float>([](float x) { return ownVmTanLarge_32f_A11(x); });
#endif
}

} // namespace

StatusCode ownVmTan_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan32(
        src, dst, len, &kContext, 8256.0f, [](float x) { return ownVmTanMain_32f_A21(x); },
        ownVmTanLargePath_A21());
}

StatusCode ownVmTan_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan32(
        src, dst, len, &kContext, 10000.0f, [](float x) { return ownVmTanMain_32f_A24(x); },
        ownVmTanLargePath_A24());
}

StatusCode ownVmTan_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan32(
        src, dst, len, &kContext, 8256.0f, [](float x) { return ownVmTanMain_32f_A11(x); },
        ownVmTanLargePath_A11());
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordTan_32f{
    {ownVmTan_32f_A21, ownVmTan_32f_A24, ownVmTan_32f_A11}, {1.264f, 1.968f, 0.849f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsTan_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordTan_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTan_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordTan_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTan_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordTan_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
