// Two-argument arctangent of double-precision vectors: atan2(src1[i],
// src2[i]), the ordinate first. The vector methods are those of
// atan2_lanes.h: A50 divides the smaller magnitude by the larger (the IEEE
// quotient) and evaluates an odd polynomial of degree 39, A26 multiplies by
// a refined reciprocal and takes degree 19; A53 reduces by the arctangents
// of 1/2, 1, 3/2 and pi/2 and carries the quotient, the constants and pi in
// two parts. Pairs with a zero and no NaN take the zero rule in vector form;
// NaNs, infinities and the extreme magnitudes (below 2^-1020, from 2^993 up)
// go to the scalar routine. Nothing is reported.
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/invtrig/atan2_lanes.h"
#include "vmath/invtrig/invtrig.h"

using namespace vminv;

namespace {

StatusCode ownVmAtan2Repair_64f(const double* y, const double* x, double* r)
{
    ownVmAtan2Special_64f(*y, *x, r);
    return StatusOk;
}

inline auto ownVmAtan2ZeroLanes_64f()
{
    return ownVmSecondPath(
        ownVmPackedLanes<double, 4, 2>([](auto y, auto x) __attribute__((always_inline)) { return ownVmAtan2ZeroRule(y, x, kPi2_64f, kPi_64f); },
                                    [](auto y, auto x, auto) __attribute__((always_inline)) { return ownVmAtan2NotZeroRule(y, x); }));
}

} // namespace

StatusCode ownVmAtan2_64f_A50(const double* src1, const double* src2, double* dst, int32_t len)
{
    return ownVmDrive2<VmPlan{.block = 16}>(
        src1, src2, dst, len, nullptr,
        ownVmPackedLanes<double, 4, 2>([](auto y, auto x) __attribute__((always_inline)) { return ownVmAtan2Lane_64f_A50(y, x); },
                                    [](auto y, auto x, auto) __attribute__((always_inline)) { return ownVmAtan2Flag_64f(y, x); }),
        ownVmAtan2Repair_64f, ownVmAtan2ZeroLanes_64f());
}

StatusCode ownVmAtan2_64f_A53(const double* src1, const double* src2, double* dst, int32_t len)
{
    return ownVmDrive2<VmPlan{.block = 32}>(
        src1, src2, dst, len, nullptr,
        ownVmPackedLanes<double, 2, 2>([](auto y, auto x) __attribute__((always_inline)) { return ownVmAtan2Lane_64f_A53(y, x); },
                                    [](auto y, auto x, auto) __attribute__((always_inline)) { return ownVmAtan2Flag_64f(y, x); }),
        ownVmAtan2Repair_64f, ownVmAtan2ZeroLanes_64f());
}

StatusCode ownVmAtan2_64f_A26(const double* src1, const double* src2, double* dst, int32_t len)
{
    return ownVmDrive2<VmPlan{.block = 16}>(
        src1, src2, dst, len, nullptr,
        ownVmPackedLanes<double, 4, 2>([](auto y, auto x) __attribute__((always_inline)) { return ownVmAtan2Lane_64f_A26(y, x); },
                                    [](auto y, auto x, auto) __attribute__((always_inline)) { return ownVmAtan2Flag_64f(y, x); }),
        ownVmAtan2Repair_64f, ownVmAtan2ZeroLanes_64f());
}

constexpr VmFunctionRecord<VmKernel2<double>> ownVmRecordAtan2_64f{
    {ownVmAtan2_64f_A50, ownVmAtan2_64f_A53, ownVmAtan2_64f_A26}, {4.653f, 5.38f, 3.035f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsAtan2_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordAtan2_64f.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan2_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordAtan2_64f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}

ZYLVMATH_API StatusCode zylsAtan2_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordAtan2_64f.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
