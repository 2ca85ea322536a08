// Decimal logarithm of doubles. A50 and A26 reduce by the reciprocal of the
// significand rounded to an integer and a 513-entry table (a degree-5 and a
// degree-3 polynomial); A53 scales that reciprocal by 111/256, near 1/ln 10,
// and carries the table entry and the first sum in two parts.
#include "zylvmath.h"

#include "vmath/log/log10_methods.h"
#include "vmath/log/log.h"

using namespace vmlane;

// Everything but the positive normal numbers. Positive denormals are scaled
// by 2^60 and go through a table logarithm of their own.
StatusCode ownVmLog10_64f_SpecialCase(const double* x, double* y)
{
    double v = *x;
    const uint64_t b = asU(v);
    // An all-ones exponent field means infinity or NaN. Only -Inf is a domain error; squaring the
    // others keeps +Inf and returns a NaN quiet.
    if ((b & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) {
        if (b == 0xFFF0000000000000ull) {
            *y = db(0x7FF8000000000000ull);
            return StatusWarnDomain;
        }
        *y = v * v;
        return StatusOk;
    }
    int scale = 0;
    // Zeros and denormals. The smallest denormal, 2^-1074, becomes 2^-1014, a normal number whose
    // exponent field can be read below. Zeros and signs survive the scaling, so the next test
    // still catches them.
    if ((b & 0x7FF0000000000000ull) == 0) {
        v *= 0x1p60;
        scale = 60;
    }
    if (v <= 0.0) {
        if (v == 0.0) {
            *y = -INFINITY;
            return StatusWarnSingularity;
        }
        *y = db(0x7FF8000000000000ull);
        return StatusWarnDomain;
    }
    const uint64_t vb = asU(v);
    // v is positive here, so the shift leaves the bare biased exponent. For 2^-1074 it is 9 after
    // scaling, and 9 - 1023 - 60 gives back -1074.
    const double e = double(int(vb >> 52) - 1023 - scale);
    const double m = asD((vb & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    // The constant is 2^46 + 1, where doubles lie 1/64 apart, so the low bits of the sum hold m +
    // 1 in 64ths. m = 1.5 gives 160, masked to row 32; m just under 2 rounds up to row 64, so 65
    // rows are reachable.
    const uint64_t j = asU(m + 70368744177665.0) & 0x7F;
    const double* row = ownVmLog10RcpTable_64f[j];
    // The high part of log10 2 ends in 15 zero bits, which makes its product with e exact.
    const double hi1 = e * db(0x3FD34413509F8000ull) + row[1];
    const double lo1 = e * db(0xBD380433B83B532Aull) + row[2];
    // Rounds m to a multiple of 2^-29, leaving an exact remainder in mlo; the add and subtract
    // must not be folded away.
    const double mhi = (m + 8388608.0) - 8388608.0;
    const double mlo = m - mhi;
    const double rhi = std::fma(mhi, row[0], -0.43359375);
    const double rlo = row[0] * mlo;
    const double r = rhi + rlo;
    // The slope of log10 at 111/256 is about 1.0016. The 1 comes from adding rhi and rlo directly,
    // so the last coefficient of p is only the 0.0016.
    double p = db(0xC045B3214E75EEA2ull);
    p = std::fma(p, r, db(0x40358992E1B1AA78ull));
    p = std::fma(p, r, db(0xC025C90E698CFB68ull));
    p = std::fma(p, r, db(0x4016AB9F7B1EFE5Cull));
    p = std::fma(p, r, db(0xC008930964D42479ull));
    p = std::fma(p, r, db(0x3FFC6A02DC963A31ull));
    p = std::fma(p, r, db(0xBFF27AF2DC77B115ull));
    p = std::fma(p, r, db(0x3F5A7A6CBF2E4107ull));
    *y = (hi1 + rhi) + std::fma(rhi, p, rlo + std::fma(p, rlo, lo1));
    return StatusOk;
}

StatusCode ownVmLog10_64f_A50(const double* src, double* dst, int32_t len)
{
    // Static, so that each kernel has a lasting address of its own.
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<double>([](auto x, auto& s) { return ownVmLog10Method_64f_A50(x, s); }),
        ownVmLog10_64f_SpecialCase);
}

StatusCode ownVmLog10_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<double>([](auto x, auto& s) { return ownVmLog10Method_64f_A53(x, s); }),
        ownVmLog10_64f_SpecialCase);
}

StatusCode ownVmLog10_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<double>([](auto x, auto& s) { return ownVmLog10Method_64f_A26(x, s); }),
        ownVmLog10_64f_SpecialCase);
}

// The exports index this list by slot, so swapping two kernels would silently change the method
// behind an export.
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordLog10_64f{
    {ownVmLog10_64f_A50, ownVmLog10_64f_A53, ownVmLog10_64f_A26}, {2.018f, 2.428f, 1.575f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsLog10_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordLog10_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog10_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordLog10_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog10_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordLog10_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
