// Square roots of single-precision vectors.
//
// Positive normal numbers take the vector path; every other pattern (zeros,
// denormals, negative numbers, infinities, NaNs) is flagged and goes to
// ownVmSqrtSpecial_32f, which warns StatusWarnDomain for negative numbers
// and -Inf. All three slots take the processor's square root: it is
// correctly rounded, and on these machines no cheaper than x times an
// estimate built from IEEE operations, even without the corrections the
// higher slots would apply to it (measured: 0.21 against 0.25 ns an element).
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/root.h"
#include "vmath/root/scalar.h"

#include <cmath>

namespace {

// Everything outside 0x00800000..0x7F7FFFFF: +-0, denormals, negatives,
// infinities and NaNs.
inline bool ownVmSqrtFlag_32f(float x)
{
    return int32_t(ownVmBits(x) - 0x80800000u) > -16777217;
}

} // namespace

StatusCode ownVmSqrtSpecial_32f(const float* src, float* r)
{
    const float x = *src;
    const uint32_t u = ownVmBits(x);
    if ((u & 0x7F800000u) == 0x7F800000u) {
        if (u == 0xFF800000u) {
            *r = ownVmFloat(0x7FC00000u);
            return StatusWarnDomain;
        }
        *r = x + x; // +Inf, or the NaN made quiet
        return StatusOk;
    }
    if (x == 0.0f) {
        *r = x;
        return StatusOk;
    }
    if (u >> 31) {
        *r = ownVmFloat(0x7FC00000u);
        return StatusWarnDomain;
    }
    *r = float(ownVmSqrtSeeded_64f(double(x), u < 0x00800000u));
    return StatusOk;
}

StatusCode ownVmSqrt_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kWord,
        ownVmLanes([](float x) { return std::sqrt(x); }, [](float x, float) { return ownVmSqrtFlag_32f(x); }),
        ownVmSqrtSpecial_32f);
}

StatusCode ownVmSqrt_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kWord,
        ownVmLanes([](float x) { return std::sqrt(x); }, [](float x, float) { return ownVmSqrtFlag_32f(x); }),
        ownVmSqrtSpecial_32f);
}

StatusCode ownVmSqrt_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kWord,
        ownVmLanes([](float x) { return std::sqrt(x); }, [](float x, float) { return ownVmSqrtFlag_32f(x); }),
        ownVmSqrtSpecial_32f);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordSqrt_32f{
    {ownVmSqrt_32f_A21, ownVmSqrt_32f_A24, ownVmSqrt_32f_A11}, {0.414f, 0.493f, 0.3f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsSqrt_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordSqrt_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSqrt_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordSqrt_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSqrt_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordSqrt_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
