// Natural logarithm of doubles. The three kernels share one reduction (a
// reciprocal of the significand rounded to sixteenths and an eight-entry
// table) and differ in the polynomial for ln(1 + u) and in how the last sum
// is formed.
#include "zylvmath.h"

#include "vmath/log/ln_methods.h"
#include "vmath/log/log.h"

using namespace vmlane;

// Zeros, infinities and negative numbers (NaNs never come here).
StatusCode ownVmLn_64f_SpecialCase(const double* arg, double* result)
{
    const double x = *arg;
    const uint64_t b = asU(x);
    // With NaNs kept out, an exponent field of all ones leaves the two infinities. Negative
    // infinity is a domain error like other negative numbers, and the square of +infinity is
    // +infinity.
    if ((b & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) {
        if (b == 0xFFF0000000000000ull) {
            *result = db(0x7FF8000000000000ull);
            return StatusWarnDomain;
        }
        *result = x * x;
        return StatusOk;
    }
    // The comparison also holds for -0, which therefore gives -infinity and the singularity
    // status, not the domain error.
    if (x == 0.0) {
        *result = -INFINITY;
        return StatusWarnSingularity;
    }
    if (x < 0.0) {
        *result = db(0x7FF8000000000000ull);
        return StatusWarnDomain;
    }
    // What remains is a positive finite number. The <true> instance computes it in full, so the
    // flag it sets is not read.
    bool special;
    *result = ownVmLnMethod_64f_A53<true>(x, special);
    return StatusOk;
}

StatusCode ownVmLn_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<double>([](auto x, auto& s) { return ownVmLnMethod_64f_A50(x, s); }),
        [](const double* x, double* y) -> StatusCode {
            // Positive denormals and NaNs are finished by this kernel's own method in its <true>
            // form, so they keep its polynomial; the other flagged values go to the shared
            // routine.
            if (!ownVmLogOwnLane(*x))
                return ownVmLn_64f_SpecialCase(x, y);
            bool s;
            *y = ownVmLnMethod_64f_A50<true>(*x, s);
            return StatusOk;
        });
}

StatusCode ownVmLn_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 16}>(
        src, dst, len, &kTag, ownVmLogLanes<double>([](auto x, auto& s) { return ownVmLnMethod_64f_A53(x, s); }),
        [](const double* x, double* y) -> StatusCode {
            // The order matters: the shared routine relies on this test to keep NaNs away from it.
            if (!ownVmLogOwnLane(*x))
                return ownVmLn_64f_SpecialCase(x, y);
            bool s;
            *y = ownVmLnMethod_64f_A53<true>(*x, s);
            return StatusOk;
        });
}

StatusCode ownVmLn_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<double>([](auto x, auto& s) { return ownVmLnMethod_64f_A26(x, s); }),
        [](const double* x, double* y) -> StatusCode {
            // The same split as in the other two kernels, with this kernel's own polynomial for
            // the denormals.
            if (!ownVmLogOwnLane(*x))
                return ownVmLn_64f_SpecialCase(x, y);
            bool s;
            *y = ownVmLnMethod_64f_A26<true>(*x, s);
            return StatusOk;
        });
}

// Position decides the kernel: the exports below reach A26, A50 and A53 through the fastest,
// middle and highest slots, so a new order here must match those constants.
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordLn_64f{
    {ownVmLn_64f_A50, ownVmLn_64f_A53, ownVmLn_64f_A26}, {1.977f, 2.318f, 1.589f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsLn_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordLn_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLn_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordLn_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLn_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordLn_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
