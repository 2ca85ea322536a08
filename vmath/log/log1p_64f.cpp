// Shifted logarithm ln(1 + x) of doubles. The three kernels share one
// reduction (A26 leaves out the cut of 1 + x) by the reciprocal of the
// significand rounded to an integer; A50 and A26 read a table of 513
// logarithms, A53 one of 513 pairs and carries the sum in two parts.
#include "zylvmath.h"

#include "vmath/log/log1p_methods.h"
#include "vmath/log/log.h"

using namespace vmlane;

// x <= -1, NaN, +Inf and the x above the kernels' bound: ln y for y = x + 1 by
// the shared reciprocal table.
StatusCode ownVmLog1p_64f_SpecialCase(double x, double* result)
{
    const double y = x + 1.0;
    const uint64_t b = asU(y);
    if ((b & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) {
        if (b == 0xFFF0000000000000ull) {
            *result = db(0x7FF8000000000000ull);
            return StatusWarnDomain;
        }
        *result = y * y;
        return StatusOk;
    }
    if (y <= 0.0) {
        if (y == 0.0) {
            *result = -INFINITY;
            return StatusWarnSingularity;
        }
        *result = db(0x7FF8000000000000ull);
        return StatusWarnDomain;
    }
    // y is a positive normal number here (a finite y >= 8.7e304 from the
    // kernels; smaller ones work the same way).
    const double e = double(int(b >> 52) - 1023);
    const double m = asD((b & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const uint64_t j = asU(m + 70368744177665.0) & 0x7F;
    const double* row = ownVmLnRcpTable_64f[j];
    const double mh = (m + 2097152.0) - 2097152.0;
    const double ml = m - mh;
    const double a = std::fma(row[0], mh, -1.0);
    const double bb = row[0] * ml;
    const double u = a + bb;
    double p = db(0xBFC000B405A2836Dull);
    p = std::fma(p, u, db(0x3FC249C02481059Dull));
    p = std::fma(p, u, db(0xBFC555555228B38Full));
    p = std::fma(p, u, db(0x3FC9999997B36C81ull));
    p = std::fma(p, u, db(0xBFD0000000000262ull));
    p = std::fma(p, u, db(0x3FD5555555555613ull));
    p = std::fma(p, u, db(0xBFE0000000000000ull));
    const double q = u * (u * p);
    const double hi = (e * db(0x3FE62E42FEFA3800ull) + row[1]) + a;
    const double lo = ((e * db(0x3D2EF35793C76730ull) + row[2]) + bb) + q;
    *result = hi + lo;
    return StatusOk;
}

namespace {

StatusCode ownVmLog1pSettle_64f(const double* x, double* r)
{
    return ownVmLog1p_64f_SpecialCase(*x, r);
}

} // namespace

StatusCode ownVmLog1p_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<double>([](auto x, auto& s) { return ownVmLog1pMethod_64f_A50(x, s); }),
        ownVmLog1pSettle_64f);
}

StatusCode ownVmLog1p_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 16}>(
        src, dst, len, &kTag, ownVmLogLanes<double>([](auto x, auto& s) { return ownVmLog1pMethod_64f_A53(x, s); }),
        ownVmLog1pSettle_64f);
}

StatusCode ownVmLog1p_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr VmKernelTagWord kTag = 0;
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kTag, ownVmLogLanes<double>([](auto x, auto& s) { return ownVmLog1pMethod_64f_A26(x, s); }),
        ownVmLog1pSettle_64f);
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordLog1p_64f{
    {ownVmLog1p_64f_A50, ownVmLog1p_64f_A53, ownVmLog1p_64f_A26}, {2.518f, 3.129f, 2.084f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsLog1p_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordLog1p_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog1p_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordLog1p_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsLog1p_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordLog1p_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
