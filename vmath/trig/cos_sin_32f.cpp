// Cosine and sine of single-precision vectors. Below the kernel's limit the
// argument is reduced by a multiple of pi and one odd polynomial evaluated;
// blocks holding larger arguments (or NaNs) also take the exact reduction by
// turns; infinities and NaNs are finished by the special routines.
#include "zylvmath.h"

#include "vmath/trig/lanes_avx2.h"
#include "vmath/trig/trig.h"

int32_t ownVmCosSpecial_32f(const float* x, float* y)
{
    const uint32_t b = ownVmBits(*x);
    if ((b & 0x7F800000u) != 0x7F800000u)
        return StatusOk;
    if ((b & 0x7FFFFFFFu) == 0x7F800000u) {
        *y = *x * 0.0f; // the default NaN
        return StatusWarnDomain;
    }
    *y = *x * *x; // the NaN made quiet
    return StatusOk;
}

int32_t ownVmSinSpecial_32f(float x, float* y)
{
    return ownVmCosSpecial_32f(&x, y);
}

namespace {

// The large path of both functions: the AVX2 form where there is one.
inline auto ownVmLargeCosPath()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmLargePath<float>([](__m256 x) { return vmavx::largeCos(x); }, [](float x) { return ownVmLargeCos_32f(x); });
#else
    return ownVmLargePath<float>([](float x) { return ownVmLargeCos_32f(x); });
#endif
}

inline auto ownVmLargeSinPath()
{
#if defined(ZYL_TRIG_AVX2)
    return ownVmLargePath<float>([](__m256 x) { return vmavx::largeSin(x); }, [](float x) { return ownVmLargeSin_32f(x); });
#else
    return ownVmLargePath<float>([](float x) { return ownVmLargeSin_32f(x); });
#endif
}

// The main path below the kernel's limit; above it, and for NaNs, the large
// path; infinities and NaNs then go to the special routine.
template <class Main>
StatusCode ownVmRunCos32(const float* src, float* dst, int32_t len, const int32_t* context, float limit, Main main)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, context, ownVmLanes(main, [limit](float x, float) { return !(std::fabs(x) <= limit); }),
        [](const float* x, float* y) { return ownVmCosSpecial_32f(x, y); }, ownVmLargeCosPath());
}

template <class Main>
StatusCode ownVmRunSin32(const float* src, float* dst, int32_t len, const int32_t* context, float limit, Main main)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, context, ownVmLanes(main, [limit](float x, float) { return !(std::fabs(x) <= limit); }),
        [](const float* x, float* y) { return ownVmSinSpecial_32f(*x, y); }, ownVmLargeSinPath());
}

} // namespace

StatusCode ownVmCos_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunCos32(
        src, dst, len, &kContext, 524288.0f, [](float x) { return ownVmCosMain_32f_A21(x); });
}

StatusCode ownVmCos_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunCos32(
        src, dst, len, &kContext, 524288.0f, [](float x) { return ownVmCosMain_32f_A24(x); });
}

StatusCode ownVmCos_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunCos32(
        src, dst, len, &kContext, 10000.0f, [](float x) { return ownVmCosMain_32f_A11(x); });
}

StatusCode ownVmSin_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSin32(
        src, dst, len, &kContext, 524288.0f, [](float x) { return ownVmSinMain_32f_A21(x); });
}

StatusCode ownVmSin_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSin32(
        src, dst, len, &kContext, 524288.0f, [](float x) { return ownVmSinMain_32f_A24(x); });
}

StatusCode ownVmSin_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunSin32(
        src, dst, len, &kContext, 10000.0f, [](float x) { return ownVmSinMain_32f_A11(x); });
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordCos_32f{
    {ownVmCos_32f_A21, ownVmCos_32f_A24, ownVmCos_32f_A11}, {0.858f, 1.699f, 0.766f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordSin_32f{
    {ownVmSin_32f_A21, ownVmSin_32f_A24, ownVmSin_32f_A11}, {0.77f, 1.57f, 0.689f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsCos_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCos_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCos_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCos_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCos_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCos_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordSin_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordSin_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordSin_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
