// x^y of two single-precision vectors. Three vector methods (pow_methods.h)
// share one scalar routine, so special values and warnings are the same at
// every accuracy:
//   A21  double-length float arithmetic, the 65-entry logarithm table;
//   A24  double precision with a 513-entry logarithm and a 2048-entry
//        exponential table, rounded once to single;
//   A11  single precision without tables.
// Lanes the methods do not serve go to ownVmPowSpecial_32f, which returns
// StatusWarnDomain for a zero base under a negative exponent and a negative
// base under a finite non-integer exponent.
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/pow/pow.h"
#include "vmath/pow/pow_methods.h"

namespace {

inline StatusCode ownVmPowRepair_32f(const float* x, const float* y, float* r)
{
    return ownVmPowSpecial_32f(*x, *y, r);
}

constexpr VmPlan kPlan{.block = 32, .fill = 0.75};

} // namespace

StatusCode ownVmPow_32f_A21(const float* src1, const float* src2, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive2<kPlan>(src1, src2, dst, len, &kWord,
                              ownVmPackedLanes<float, 4, 2>([](auto x, auto y) __attribute__((always_inline)) { return ownVmPowMethod_32f_A21(x, y); }),
                              ownVmPowRepair_32f);
}

StatusCode ownVmPow_32f_A24(const float* src1, const float* src2, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive2<kPlan>(src1, src2, dst, len, &kWord,
                              ownVmPackedLanes<float, 2, 2>([](auto x, auto y) __attribute__((always_inline)) { return ownVmPowMethod_32f_A24(x, y); }),
                              ownVmPowRepair_32f);
}

StatusCode ownVmPow_32f_A11(const float* src1, const float* src2, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive2<kPlan>(src1, src2, dst, len, &kWord,
                              ownVmPackedLanes<float, 4, 2>([](auto x, auto y) __attribute__((always_inline)) { return ownVmPowMethod_32f_A11(x, y); }),
                              ownVmPowRepair_32f);
}

constexpr VmFunctionRecord<VmKernel2<float>> ownVmRecordPow_32f{
    {ownVmPow_32f_A21, ownVmPow_32f_A24, ownVmPow_32f_A11}, {1.939f, 2.166f, 1.527f}};

extern "C" {

ZYLVMATH_API StatusCode zylsPow_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordPow_32f.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordPow_32f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordPow_32f.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
