// Shifted logarithm ln(1 + x) of floats. A21 and A11 reduce 1 + x without a
// table and differ only in their polynomial; A24 reduces through a table
// indexed by a rounded reciprocal.
#include "zylvmath.h"

#include "vmath/log/log1p_methods.h"
#include "vmath/log/log.h"

using namespace vmlane;

// x <= -1, NaN, +Inf and the large x the kernels leave: ln y for y = x + 1 in
// two-float arithmetic.
StatusCode ownVmLog1p_32f_SpecialCase(float x, float* result)
{
    // From here on only the rounded sum counts: a tiny x such as 1e-10 gives y = 1, just as x = 0
    // does, so this routine suits only arguments for which that loss does not matter.
    const float y = x + 1.0f;
    const uint32_t b = asU(y);
    if ((b & 0x7F800000u) == 0x7F800000u) {
        if (b == 0xFF800000u) {
            *result = fb(0x7FC00000u);
            return StatusWarnDomain;
        }
        *result = y * y;
        return StatusOk;
    }
    // y needs no denormal scaling: near x = -1 the sum is exact, and its smallest nonzero
    // magnitude is 2^-24. x = -1 itself gives the singularity.
    if (y <= 0.0f) {
        if (y == 0.0f) {
            *result = -INFINITY;
            return StatusWarnSingularity;
        }
        *result = fb(0x7FC00000u);
        return StatusWarnDomain;
    }
    // y = 10 has the biased exponent 130, so n = 3 and m = 1.25; m + 1 is 144 in 64ths, which the
    // mask turns into row 16.
    const float n = float(int32_t(b >> 23) - 127);
    const float m = asF((b & 0x007FFFFFu) | 0x3F800000u);
    const uint32_t j = asU(m + 131073.0f) & 0x7F;
    const float* row = ownVmLog1pRcpTable_32f[j];
    // ln 2 in two parts. The high one ends in 9 zero bits, so its product with n is exact.
    const float a = n * fb(0x3F317200u);
    const float bb = n * fb(0x35BFBE8Eu);
    const float hi1 = a + row[1];
    // Recovers the rounding error of hi1, which is exact when a is zero or at least as large as
    // row[1] in magnitude. Reassociating these operations would cancel the term.
    const float e1 = row[1] - (hi1 - a);
    const float lo1 = (bb + row[2]) + e1;
    // Splits m at multiples of 2^-10, so that the larger part of the reduced argument, rh, comes
    // from few bits and rl carries the rest.
    const float mh = (m + 8192.0f) - 8192.0f;
    const float ml = m - mh;
    const float rh = std::fma(row[0], mh, -1.0f);
    const float rl = row[0] * ml;
    const float u = rh + rl;
    // Horner form of (ln(1 + u) - u) / u^2, with the series terms -1/2, 1/3, -1/4 and so on
    // entering last. The linear term is added separately as rh and rl, to keep its low bits.
    float p = fb(0xBE0005A0u);
    p = std::fma(p, u, fb(0x3E124E01u));
    p = std::fma(p, u, fb(0xBE2AAAABu));
    p = std::fma(p, u, fb(0x3E4CCCCDu));
    p = std::fma(p, u, fb(0xBE800000u));
    p = std::fma(p, u, fb(0x3EAAAAABu));
    p = std::fma(p, u, fb(0xBF000000u));
    p = u * (u * p);
    const float hi2 = hi1 + rh;
    const float lo2 = lo1 + rl;
    const float e2 = rl - (lo2 - lo1);
    float q = p + e2;
    const float s = hi2 + lo2;
    const float e3 = lo2 - (s - hi2);
    // The polynomial and the recovered errors are gathered in q and join the large sum s last.
    q = q + e3;
    *result = s + q;
    return StatusOk;
}

namespace {

// One word per kernel, in the order A21, A24, A11.
constexpr VmKernelTagWord ownVmLog1pTags_32f[3] = {0, 0, 0};

// The driver hands over pointers, while the special-case routine takes its argument by value.
StatusCode ownVmLog1pSettle_32f(const float* x, float* r)
{
    return ownVmLog1p_32f_SpecialCase(*x, r);
}

} // namespace

StatusCode ownVmLog1p_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &ownVmLog1pTags_32f[0],
        ownVmLogLanes<float>([](auto x, auto& s) { return ownVmLog1pMethod_32f_A21(x, s); }),
        ownVmLog1pSettle_32f);
}

StatusCode ownVmLog1p_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &ownVmLog1pTags_32f[1],
        ownVmLogLanes<float>([](auto x, auto& s) { return ownVmLog1pMethod_32f_A24(x, s); }),
        ownVmLog1pSettle_32f);
}

StatusCode ownVmLog1p_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &ownVmLog1pTags_32f[2],
        ownVmLogLanes<float>([](auto x, auto& s) { return ownVmLog1pMethod_32f_A11(x, s); }),
        ownVmLog1pSettle_32f);
}

// The tags follow this same order, but each kernel names its tag index itself, so reordering here
// does not move them.
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordLog1p_32f{
    {ownVmLog1p_32f_A21, ownVmLog1p_32f_A24, ownVmLog1p_32f_A11}, {1.205f, 1.428f, 1.009f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsLog1p_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordLog1p_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog1p_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordLog1p_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog1p_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordLog1p_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
