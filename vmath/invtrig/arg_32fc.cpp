// Argument of single-precision complex numbers: atan2(im, re) of every
// element, by the methods of the two-argument arctangent (atan2_lanes.h)
// with the imaginary part as the ordinate. The compiler vectorises the lane
// loops, parting real and imaginary parts in registers. Elements with a zero
// part and no NaN take the zero rule; NaNs, infinities and extreme parts go
// to the scalar routine, where a NaN real part wins over a NaN imaginary
// part. Nothing is reported.
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/invtrig/atan2_lanes.h"
#include "vmath/invtrig/invtrig.h"

using namespace vminv;

namespace {

StatusCode ownVmArgRepair_32fc(const Zyl32fc* z, float* r)
{
    ownVmArgSpecial_32fc_A21(z->re, z->im, r);
    return StatusOk;
}

inline auto ownVmArgZeroLanes_32fc()
{
    return ownVmSecondPath(ownVmLanes([](Zyl32fc z) { return ownVmAtan2ZeroRule(z.im, z.re, kPi2_32f, kPi_32f); },
                                      [](Zyl32fc z, float) { return ownVmAtan2NotZeroRule(z.im, z.re) != 0; }));
}

template <uint32_t B, class Lane>
StatusCode ownVmArgRun_32fc(const Zyl32fc* src, float* dst, int32_t len, Lane lane)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, nullptr,
        ownVmLanes(lane, [](Zyl32fc z, float) { return ownVmAtan2Flag_32f<B>(z.im, z.re) != 0; }),
        ownVmArgRepair_32fc, ownVmArgZeroLanes_32fc());
}

} // namespace

StatusCode ownVmArg_32fc_A21(const Zyl32fc* src, float* dst, int32_t len)
{
    return ownVmArgRun_32fc<0x01000000u>(src, dst, len, [](Zyl32fc z) { return ownVmAtan2Lane_32f_A21(z.im, z.re); });
}

StatusCode ownVmArg_32fc_A24(const Zyl32fc* src, float* dst, int32_t len)
{
    return ownVmArgRun_32fc<0x01800000u>(src, dst, len, [](Zyl32fc z) { return ownVmAtan2Lane_32f_A24(z.im, z.re); });
}

StatusCode ownVmArg_32fc_A11(const Zyl32fc* src, float* dst, int32_t len)
{
    return ownVmArgRun_32fc<0x01000000u>(src, dst, len, [](Zyl32fc z) { return ownVmAtan2Lane_32f_A11(z.im, z.re); });
}

constexpr VmFunctionRecord<VmKernel1<Zyl32fc, float>> ownVmRecordArg_32fc{
    {ownVmArg_32fc_A21, ownVmArg_32fc_A24, ownVmArg_32fc_A11}, {2.301f, 3.084f, 1.826f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsArg_32fc_A21(const Zyl32fc* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordArg_32fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsArg_32fc_A24(const Zyl32fc* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordArg_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsArg_32fc_A11(const Zyl32fc* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordArg_32fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
