// Tangent of single-precision vectors: a rational function of the remainder
// after the nearest multiple of pi/2 below the kernel's limit, and above it the
// exact reduction by turns with a table of pole distances and polynomials.
// Infinities and NaNs go to the cosine's special routine (same results).
#include "zylvmath.h"

#include "vmath/trig/lanes_32f.h"
#include "vmath/trig/trig.h"
#include "vmath/trig/trig_frame.h"

namespace {

template <class Main, class Large>
StatusCode ownVmRunTan32(const float* src, float* dst, int32_t len, const int32_t* context, float limit, Main main,
                         Large large)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    return ownVmTrigRun1<32>(
        src, dst, len, context, main, [limit](float x) { return !(std::fabs(x) <= limit); }, large,
        [](const float* x, float* y) { return ownVmCosSpecial_32f(x, y); });
}

} // namespace

StatusCode ownVmTan_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan32(
        src, dst, len, &kContext, 8256.0f, [](float x) { return ownVmTanMain_32f_A21(x, false); },
        [](float x) { return ownVmTanLarge_32f_A21(x); });
}

StatusCode ownVmTan_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan32(
        src, dst, len, &kContext, 10000.0f, [](float x) { return ownVmTanMain_32f_A24(x); },
        [](float x) { return ownVmTanLarge_32f_A24(x); });
}

StatusCode ownVmTan_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRunTan32(
        src, dst, len, &kContext, 8256.0f, [](float x) { return ownVmTanMain_32f_A21(x, true); },
        [](float x) { return ownVmTanLarge_32f_A11(x); });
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
