// Argument of double-precision complex numbers: atan2(im, re) of every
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

StatusCode ownVmArgRepair_64fc(const Zyl64fc* z, double* r)
{
    ownVmArgSpecial_64fc_A50(z->re, z->im, r);
    return StatusOk;
}

inline auto ownVmArgZeroLanes_64fc()
{
    return ownVmSecondPath(ownVmLanes<int64_t>([](Zyl64fc z) { return ownVmAtan2ZeroRule(z.im, z.re, kPi2_64f, kPi_64f); },
                                      [](Zyl64fc z, double) { return ownVmAtan2NotZeroRule(z.im, z.re) != 0; }));
}

template <int Block, class Lane>
StatusCode ownVmArgRun_64fc(const Zyl64fc* src, double* dst, int32_t len, Lane lane)
{
    return ownVmDrive1<VmPlan{.block = Block}>(
        src, dst, len, nullptr,
        ownVmLanes<int64_t>(lane, [](Zyl64fc z, double) { return ownVmAtan2Flag_64f(z.im, z.re) != 0; }),
        ownVmArgRepair_64fc, ownVmArgZeroLanes_64fc());
}

} // namespace

StatusCode ownVmArg_64fc_A50(const Zyl64fc* src, double* dst, int32_t len)
{
    return ownVmArgRun_64fc<32>(src, dst, len, [](Zyl64fc z) { return ownVmAtan2Lane_64f_A50(z.im, z.re); });
}

StatusCode ownVmArg_64fc_A53(const Zyl64fc* src, double* dst, int32_t len)
{
    return ownVmArgRun_64fc<32>(src, dst, len, [](Zyl64fc z) { return ownVmAtan2Lane_64f_A53(z.im, z.re); });
}

StatusCode ownVmArg_64fc_A26(const Zyl64fc* src, double* dst, int32_t len)
{
    return ownVmArgRun_64fc<16>(src, dst, len, [](Zyl64fc z) { return ownVmAtan2Lane_64f_A26(z.im, z.re); });
}

constexpr VmFunctionRecord<VmKernel1<Zyl64fc, double>> ownVmRecordArg_64fc{
    {ownVmArg_64fc_A50, ownVmArg_64fc_A53, ownVmArg_64fc_A26}, {5.952f, 6.802f, 4.213f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsArg_64fc_A50(const Zyl64fc* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordArg_64fc.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsArg_64fc_A53(const Zyl64fc* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordArg_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsArg_64fc_A26(const Zyl64fc* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordArg_64fc.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
