// Natural logarithm of floats. A21 and A11 cut the significand range [3/4, 3/2)
// into sixteen intervals with a polynomial each; A24 reduces by a reciprocal
// rounded to five significant bits and a table of logarithms in two parts.
#include "zylvmath.h"

#include "vmath/log/ln_methods.h"
#include "vmath/log/log.h"

using namespace vmlane;

// Zeros, infinities, negative numbers and NaNs.
StatusCode ownVmLn_32f_SpecialCase(const float* x, float* y)
{
    const float v = *x;
    const uint32_t b = asU(v);
    if ((b & 0x7F800000u) == 0x7F800000u) {
        if (b == 0xFF800000u) {
            *y = fb(0x7FC00000u);
            return StatusWarnDomain;
        }
        *y = v * v;
        return StatusOk;
    }
    if (v == 0.0f) {
        *y = -INFINITY;
        return StatusWarnSingularity;
    }
    if (v < 0.0f) {
        *y = fb(0x7FC00000u);
        return StatusWarnDomain;
    }
    *y = ownVmLnSignificand_32f_A24(v);
    return StatusOk;
}

namespace {

// The routine's classes (zeros, infinities, negative numbers, NaNs) go to the
// routine; a positive number whose rounded reciprocal is not normal takes the
// significand path.
StatusCode ownVmLnSettle_32f_A24(const float* x, float* y)
{
    const float v = *x;
    if (v > 0.0f && v < INFINITY) {
        *y = ownVmLnSignificand_32f_A24(v);
        return StatusOk;
    }
    return ownVmLn_32f_SpecialCase(x, y);
}

} // namespace

StatusCode ownVmLn_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<float>([](auto x, auto& s) { return ownVmLnMethod_32f_A21(x, s); }),
        [](const float* x, float* y) -> StatusCode {
            if (!ownVmLogOwnLane(*x))
                return ownVmLn_32f_SpecialCase(x, y);
            bool s;
            *y = ownVmLnMethod_32f_A21<true>(*x, s);
            return StatusOk;
        });
}

StatusCode ownVmLn_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<float>([](auto x, auto& s) { return ownVmLnMethod_32f_A24(x, s); }),
        ownVmLnSettle_32f_A24);
}

StatusCode ownVmLn_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<float>([](auto x, auto& s) { return ownVmLnMethod_32f_A11(x, s); }),
        [](const float* x, float* y) -> StatusCode {
            if (!ownVmLogOwnLane(*x))
                return ownVmLn_32f_SpecialCase(x, y);
            bool s;
            *y = ownVmLnMethod_32f_A11<true>(*x, s);
            return StatusOk;
        });
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordLn_32f{
    {ownVmLn_32f_A21, ownVmLn_32f_A24, ownVmLn_32f_A11}, {0.606f, 0.852f, 0.545f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsLn_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordLn_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLn_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordLn_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLn_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordLn_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
