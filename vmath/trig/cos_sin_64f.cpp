// Cosine and sine of double-precision vectors. The middle level reduces by a
// multiple of pi in three parts and evaluates an odd polynomial of degree 15;
// the highest reduces by sixteenths of pi with a table and compensated sums.
// Blocks holding larger arguments (or NaNs) also run the exact reduction to a
// point of 512 per turn; infinities and NaNs are finished inline.
#include "zylvmath.h"

#include "vmath/trig/lanes_64f.h"
#include "vmath/trig/trig.h"
#include "vmath/trig/trig_frame.h"

namespace {

// Infinity: the default NaN and StatusWarnDomain; NaN: made quiet.
inline StatusCode ownVmTrigSpecial64(const double* x, double* y)
{
    if (ownVmIsInf(*x)) {
        *y = *x * 0.0;
        return StatusWarnDomain;
    }
    *y = *x * *x;
    return StatusOk;
}

template <class Main, class IsLarge, class Large>
StatusCode ownVmRun64(const double* src, double* dst, int32_t len, const int32_t* context, Main main,
                      IsLarge isLarge, Large large)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    return ownVmTrigRun1<16>(src, dst, len, context, main, isLarge, large,
                             [](const double* x, double* y) { return ownVmTrigSpecial64(x, y); });
}

inline bool ownVmAbove24(double x)
{
    return !(std::fabs(x) <= 16777216.0);
}

} // namespace

StatusCode ownVmCos_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(
        src, dst, len, &kContext, [](double x) { return ownVmCosMain_64f_A50(x).y; },
        [](double x) { return ownVmCosMain_64f_A50(x).large; }, [](double x) { return ownVmLargeCos_64f(x); });
}

StatusCode ownVmCos_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(
        src, dst, len, &kContext,
        [](double x) {
            double s, c;
            ownVmPi16SinCos_64f(x, s, c);
            return c;
        },
        [](double x) { return ownVmAbove24(x); }, [](double x) { return ownVmLargeCos_64f(x); });
}

StatusCode ownVmSin_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(
        src, dst, len, &kContext, [](double x) { return ownVmSinMain_64f_A50(x); },
        [](double x) { return ownVmAbove24(x); }, [](double x) { return ownVmLargeSin_64f(x); });
}

StatusCode ownVmSin_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kContext = 0;
    return ownVmRun64(
        src, dst, len, &kContext,
        [](double x) {
            double s, c;
            ownVmPi16SinCos_64f(x, s, c);
            return s;
        },
        [](double x) { return ownVmAbove24(x); }, [](double x) { return ownVmLargeSin_64f(x); });
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordCos_64f{
    {ownVmCos_64f_A50, ownVmCos_64f_A53, ownVmCos_64f_A50}, {1.52f, 2.777f, 1.52f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordSin_64f{
    {ownVmSin_64f_A50, ownVmSin_64f_A53, ownVmSin_64f_A26}, {1.47f, 2.849f, 1.319f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsCos_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCos_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCos_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCos_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCos_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCos_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSin_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSin_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSin_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSin_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
