// x^y of two double-precision vectors. Three vector methods (pow_methods.h)
// share one scalar routine, so special values and warnings are the same at
// every accuracy:
//   A50  log2 x in double-double from a 1025-entry reduction, the product
//        with y split at 27 bits, 2^w from 128 table values and a quintic;
//   A53  the same with the low parts of the exponential table, the
//        polynomial summed smallest term first;
//   A26  plain double precision: a 513-entry logarithm, a 2048-entry
//        exponential table with one linear step.
// Lanes the methods do not serve go to ownVmPowSpecial_64f (overflow,
// underflow, special values, StatusWarnDomain).
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/pow/pow.h"
#include "vmath/pow/pow_methods.h"

namespace {

inline StatusCode ownVmPowRepair_64f(const double* x, const double* y, double* r)
{
    return ownVmPowSpecial_64f(*x, *y, r);
}

constexpr VmPlan kPlan{.block = 32, .fill = 0.75};
constexpr uint32_t kRangeA50 = 0x408F3FFFu; // |y log2 x| >= 999.99951171875
constexpr uint32_t kRangeA26 = 0x4086232Bu; // |y ln x| >= 708.39599609375

} // namespace

StatusCode ownVmPow_64f_A50(const double* src1, const double* src2, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive2<kPlan>(
        src1, src2, dst, len, &kWord,
        ownVmPackedLanes<double, 4, 2>([](auto x, auto y) __attribute__((always_inline)) { return ownVmPowMethod_64f_A50<false, kRangeA50>(x, y); }),
        ownVmPowRepair_64f);
}

StatusCode ownVmPow_64f_A53(const double* src1, const double* src2, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive2<kPlan>(
        src1, src2, dst, len, &kWord,
        ownVmPackedLanes<double, 4, 2>([](auto x, auto y) __attribute__((always_inline)) { return ownVmPowMethod_64f_A50<true, kRangeA50>(x, y); }),
        ownVmPowRepair_64f);
}

StatusCode ownVmPow_64f_A26(const double* src1, const double* src2, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive2<kPlan>(
        src1, src2, dst, len, &kWord,
        ownVmPackedLanes<double, 4, 2>([](auto x, auto y) __attribute__((always_inline)) { return ownVmPowMethod_64f_A26<kRangeA26>(x, y); }),
        ownVmPowRepair_64f);
}

constexpr VmFunctionRecord<VmKernel2<double>> ownVmRecordPow_64f{
    {ownVmPow_64f_A50, ownVmPow_64f_A53, ownVmPow_64f_A26}, {4.845f, 6.026f, 3.235f}};

extern "C" {

ZYLVMATH_API StatusCode zylsPow_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordPow_64f.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordPow_64f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordPow_64f.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
