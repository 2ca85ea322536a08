// Decimal logarithm of floats. A21 and A11 split off the exponent by integer
// arithmetic and evaluate one polynomial over the significand range [2/3, 4/3)
// (degree 9 and degree 5); A24 reduces by a reciprocal rounded to an integer
// and a table of decimal logarithms in two parts.
#include "zylvmath.h"

#include "vmath/log/log10_methods.h"
#include "vmath/log/log.h"

using namespace vmlane;

// Everything but the positive normal numbers: infinities, NaNs, zeros and
// negative numbers by the rules of the logarithm; positive denormals are
// scaled by 2^40 and go through a table logarithm of their own.
StatusCode ownVmLog10_32f_SpecialCase(const float* src, float* dst)
{
    float x = *src;
    const uint32_t b = asU(x);
    if ((b & 0x7F800000u) == 0x7F800000u) {
        if (b == 0xFF800000u) {
            *dst = fb(0x7FC00000u);
            return StatusWarnDomain;
        }
        *dst = x * x;
        return StatusOk;
    }
    int scale = 0;
    if ((b & 0x7F800000u) == 0) {
        x *= 0x1p40f;
        scale = 40;
    }
    if (x <= 0.0f) {
        if (x == 0.0f) {
            *dst = -INFINITY;
            return StatusWarnSingularity;
        }
        *dst = fb(0x7FC00000u);
        return StatusWarnDomain;
    }
    const uint32_t yb = asU(x);
    const float e = float(int32_t(yb >> 23) - 127 - scale);
    const float m = asF((yb & 0x007FFFFFu) | 0x3F800000u);
    const uint32_t j = asU(m + 131073.0f) & 0x7F;
    const float* row = ownVmLog10RcpTable_32f[j];
    float hi = e * fb(0x3E9A0000u) + row[1];
    float lo = e * fb(0x39826A14u) + row[2];
    const float d = (m + 8192.0f) - 8192.0f;
    const float t = m - d;
    const float t0 = row[0];
    const float t0hi = asF(asU(t0) & 0xFFFFE000u);
    const float t0lo = t0 - t0hi;
    const float ee = std::fma(t0hi, d, -111.1796875f);
    const float v = std::fma(d, t0lo, t0 * t);
    const float f = ee + v;
    float p = fb(0xA22B5DAEu);
    p = std::fma(p, f, fb(0x25AA5BFDu));
    p = std::fma(p, f, fb(0xA92C998Bu));
    p = std::fma(p, f, fb(0x2CB3E701u));
    p = std::fma(p, f, fb(0xB04353B9u));
    p = std::fma(p, f, fb(0x33E23666u));
    p = std::fma(p, f, fb(0xB7935D5Au));
    p = std::fma(p, f, fb(0xBF7F0000u));
    hi = hi + ee;
    lo = std::fma(p, v, lo);
    lo = v + lo;
    lo = std::fma(ee, p, lo);
    *dst = hi + lo;
    return StatusOk;
}

StatusCode ownVmLog10_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<float>([](auto x, auto& s) { return ownVmLog10Method_32f_A21(x, s); }),
        ownVmLog10_32f_SpecialCase);
}

StatusCode ownVmLog10_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<float>([](auto x, auto& s) { return ownVmLog10Method_32f_A24(x, s); }),
        ownVmLog10_32f_SpecialCase);
}

StatusCode ownVmLog10_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<float>([](auto x, auto& s) { return ownVmLog10Method_32f_A11(x, s); }),
        ownVmLog10_32f_SpecialCase);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordLog10_32f{
    {ownVmLog10_32f_A21, ownVmLog10_32f_A24, ownVmLog10_32f_A11}, {0.606f, 1.024f, 0.546f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsLog10_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordLog10_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog10_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordLog10_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog10_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordLog10_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
