// Two-argument arctangent of single-precision vectors: atan2(src1[i],
// src2[i]), the ordinate first. The vector methods are those of
// atan2_lanes.h: A21 and A11 divide the smaller magnitude by the larger (A21
// by the IEEE quotient, A11 by a refined reciprocal) and evaluate an odd
// polynomial of degree 17 or 7; A24 reduces by the arctangents of 1/2, 1, 2
// and pi/2 and carries the quotient and the constants in two parts. Pairs
// with a zero and no NaN take the zero rule in vector form; NaNs, infinities
// and the extreme magnitudes go to the scalar routine. Nothing is reported.
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/invtrig/atan2_lanes.h"
#include "vmath/invtrig/invtrig.h"

using namespace vminv;

namespace {

StatusCode ownVmAtan2Repair_32f(const float* y, const float* x, float* r)
{
    ownVmAtan2Special_32f(*y, *x, r);
    return StatusOk;
}

inline auto ownVmAtan2ZeroLanes_32f()
{
    return ownVmSecondPath(
        ownVmPackedLanes<float, 4, 2>([](auto y, auto x) __attribute__((always_inline)) { return ownVmAtan2ZeroRule(y, x, kPi2_32f, kPi_32f); },
                                    [](auto y, auto x, auto) __attribute__((always_inline)) { return ownVmAtan2NotZeroRule(y, x); }));
}

} // namespace

StatusCode ownVmAtan2_32f_A21(const float* src1, const float* src2, float* dst, int32_t len)
{
    return ownVmDrive2<VmPlan{.block = 32}>(
        src1, src2, dst, len, nullptr,
        ownVmPackedLanes<float, 2, 2>([](auto y, auto x) __attribute__((always_inline)) { return ownVmAtan2Lane_32f_A21(y, x); },
                                    [](auto y, auto x, auto) __attribute__((always_inline)) { return ownVmAtan2Flag_32f<0x01000000u>(y, x); }),
        ownVmAtan2Repair_32f, ownVmAtan2ZeroLanes_32f());
}

StatusCode ownVmAtan2_32f_A24(const float* src1, const float* src2, float* dst, int32_t len)
{
    return ownVmDrive2<VmPlan{.block = 32}>(
        src1, src2, dst, len, nullptr,
        ownVmPackedLanes<float, 2, 2>([](auto y, auto x) __attribute__((always_inline)) { return ownVmAtan2Lane_32f_A24(y, x); },
                                    [](auto y, auto x, auto) __attribute__((always_inline)) { return ownVmAtan2Flag_32f<0x01800000u>(y, x); }),
        ownVmAtan2Repair_32f, ownVmAtan2ZeroLanes_32f());
}

StatusCode ownVmAtan2_32f_A11(const float* src1, const float* src2, float* dst, int32_t len)
{
    return ownVmDrive2<VmPlan{.block = 32}>(
        src1, src2, dst, len, nullptr,
        ownVmPackedLanes<float, 2, 2>([](auto y, auto x) __attribute__((always_inline)) { return ownVmAtan2Lane_32f_A11(y, x); },
                                    [](auto y, auto x, auto) __attribute__((always_inline)) { return ownVmAtan2Flag_32f<0x01000000u>(y, x); }),
        ownVmAtan2Repair_32f, ownVmAtan2ZeroLanes_32f());
}

constexpr VmFunctionRecord<VmKernel2<float>> ownVmRecordAtan2_32f{
    {ownVmAtan2_32f_A21, ownVmAtan2_32f_A24, ownVmAtan2_32f_A11}, {1.655f, 2.497f, 1.169f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAtan2_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordAtan2_32f.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan2_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordAtan2_32f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan2_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordAtan2_32f.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
