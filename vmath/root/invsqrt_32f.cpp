// Reciprocal square roots of single-precision vectors.
//
// Positive normal numbers take the vector path: a start value y0 of
// 1/sqrt(x) (estimate.h), then one Newton step (A21, and the slot-2 kernel,
// a second instance of it) or, from y0 cut to 10 significant bits, a
// third-order correction in e = x y^2 - 1 (A24). Every other pattern goes to
// ownVmInvSqrtSpecial_32f: StatusWarnSingularity for +-0 (+-Inf),
// StatusWarnDomain for negative numbers and -Inf, and for positive
// denormals the reciprocal root in double precision rounded once.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/estimate.h"
#include "vmath/root/root.h"
#include "vmath/root/scalar.h"

#include <cmath>

namespace {

inline bool ownVmInvSqrtFlag_32f(float x)
{
    return int32_t(ownVmBits(x) - 0x80800000u) > -16777217;
}

// r = 0.5 y0 (3 - x y0^2), written as (-0.5 y0) (x y0 y0 - 3).
inline float ownVmInvSqrtLane_32f_A21(float x)
{
    const float y0 = ownVmRsqrtEstimate_32f(x);
    const float t = y0 * x;
    const float u = std::fma(t, y0, -3.0f);
    const float h = y0 * -0.5f;
    return h * u;
}

// The start value is cut to 10 significant bits: y^2 is then exact (also
// when it falls below the normal range, as it does for x near 2^128, where
// 20 bits still fit) and e = x y^2 - 1 takes one rounding. (Cut to 9 bits,
// the most a 14-bit estimate would justify, the method peaks at 0.511 units
// in the last place over all floats; from 10 bits of a better start it
// stays within 0.503.)
inline float ownVmInvSqrtLane_32f_A24(float x)
{
    const float y = ownVmFloat(ownVmBits(ownVmRsqrtEstimate_32f(x)) & 0xFFFFC000u);
    const float q = y * y;
    const float e = std::fma(q, x, -1.0f);
    float p = std::fma(e, -0.3125f, 0.375f);
    p = std::fma(p, e, -0.5f);
    p = p * e;
    return std::fma(p, y, y);
}

// The two instances behind slots 0 and 2.
inline StatusCode ownVmInvSqrtRun_32f_A21(const float* src, float* dst, int32_t len, const int32_t* word)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, word,
        ownVmLanes([](float x) { return ownVmInvSqrtLane_32f_A21(x); },
                   [](float x, float) { return ownVmInvSqrtFlag_32f(x); }),
        ownVmInvSqrtSpecial_32f);
}

} // namespace

StatusCode ownVmInvSqrtSpecial_32f(const float* src, float* r)
{
    const float x = *src;
    const uint32_t u = ownVmBits(x);
    if ((u & 0x7F800000u) == 0x7F800000u) {
        if (u & 0x007FFFFFu) {
            *r = x / x; // the NaN, quiet
            return StatusOk;
        }
        if (!(u >> 31)) {
            *r = 0.0f;
            return StatusOk;
        }
        *r = x / x; // -Inf / -Inf: the default NaN of an invalid operation
        return StatusWarnDomain;
    }
    const double d = double(x);
    if (!(d > 0.0)) {
        if (d == 0.0) {
            *r = 1.0f / x;
            return StatusWarnSingularity;
        }
        *r = ownVmFloat(0x7FC00000u);
        return StatusWarnDomain;
    }
    *r = float(ownVmInvSqrtSeeded_64f(d, 0));
    return StatusOk;
}

StatusCode ownVmInvSqrt_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmInvSqrtRun_32f_A21(src, dst, len, &kWord);
}

StatusCode ownVmInvSqrt_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmInvSqrtRun_32f_A21(src, dst, len, &kWord);
}

StatusCode ownVmInvSqrt_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kWord,
        ownVmLanes([](float x) { return ownVmInvSqrtLane_32f_A24(x); },
                   [](float x, float) { return ownVmInvSqrtFlag_32f(x); }),
        ownVmInvSqrtSpecial_32f);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordInvSqrt_32f{
    {ownVmInvSqrt_32f_A21, ownVmInvSqrt_32f_A24, ownVmInvSqrt_32f_A11}, {0.414f, 0.488f, 0.25f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsInvSqrt_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInvSqrt_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsInvSqrt_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInvSqrt_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsInvSqrt_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInvSqrt_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
