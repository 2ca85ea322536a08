// Square roots of double-precision vectors.
//
// The vector path serves the positive normal numbers below 2^1022; zeros,
// denormals, negative numbers, values from 2^1022 up, infinities and NaNs are
// flagged and go to ownVmSqrtSpecial_64f (StatusWarnDomain for negative
// numbers and -Inf). All three slots take the processor's square root: it
// is correctly rounded, and on these machines it is faster than an estimate
// built from IEEE operations with the polynomial corrections the lower slots
// would apply to it (measured: 0.8 against 1.0 to 1.2 ns an element).
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/root.h"
#include "vmath/root/scalar.h"

#include <cmath>

namespace {

// High word outside 0x00100000..0x7FCFFFFF, tested on the whole pattern
// (64-bit lanes throughout vectorise; a 32-bit view of them does not).
inline bool ownVmSqrtFlag_64f(double x)
{
    return ownVmBits(x) - 0x0010000000000000ull > 0x7FBFFFFFFFFFFFFFull;
}

} // namespace

StatusCode ownVmSqrtSpecial_64f(const double* src, double* r)
{
    const double x = *src;
    const uint64_t u = ownVmBits(x);
    if ((u & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) {
        if (u == 0xFFF0000000000000ull) {
            *r = ownVmDouble(0x7FF8000000000000ull);
            return StatusWarnDomain;
        }
        *r = x + x;
        return StatusOk;
    }
    if (x == 0.0) {
        *r = x;
        return StatusOk;
    }
    if (u >> 63) {
        *r = ownVmDouble(0x7FF8000000000000ull);
        return StatusWarnDomain;
    }
    *r = ownVmSqrtSeeded_64f(x, (u >> 52) == 0);
    return StatusOk;
}

StatusCode ownVmSqrt_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWord,
        ownVmLanes<int64_t>([](double x) { return std::sqrt(x); },
                            [](double x, double) { return ownVmSqrtFlag_64f(x); }),
        ownVmSqrtSpecial_64f);
}

StatusCode ownVmSqrt_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWord,
        ownVmLanes<int64_t>([](double x) { return std::sqrt(x); },
                            [](double x, double) { return ownVmSqrtFlag_64f(x); }),
        ownVmSqrtSpecial_64f);
}

StatusCode ownVmSqrt_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWord,
        ownVmLanes<int64_t>([](double x) { return std::sqrt(x); },
                            [](double x, double) { return ownVmSqrtFlag_64f(x); }),
        ownVmSqrtSpecial_64f);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordSqrt_64f{
    {ownVmSqrt_64f_A50, ownVmSqrt_64f_A53, ownVmSqrt_64f_A26}, {0.951f, 1.108f, 0.668f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsSqrt_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSqrt_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSqrt_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSqrt_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSqrt_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSqrt_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
