// Quotients of real vectors, first source over second. A zero divisor gives
// the IEEE quotient (an infinity, or NaN for 0/0 and NaN/0) and the warning
// StatusWarnSingularity with one callout per element; nothing else warns.
//
// Every slot divides (IEEE, correctly rounded) and keeps its own test of the
// divisors that take the scalar path. The sequences that stand here on the
// 512-bit instruction set (reciprocal estimates refined to
// r0 (1 + e + ... + e^4), mantissa/exponent splits with a residual
// correction) start from a 14-bit estimate this machine lacks; its 12-bit
// single-precision estimate and an upper-word start value, both tried, were
// slower here than the division and less accurate.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"

namespace {

template <class F>
inline StatusCode ownVmDivRepair(const F* a, const F* b, F* r)
{
    *r = *a / *b;
    return ownVmIsZero(*b) ? StatusWarnSingularity : StatusOk;
}

// Zeros, denormals, magnitudes of 2^126 and more, infinities and NaNs.
inline bool ownVmDivSpecial32(float b)
{
    return int32_t((ownVmBits(b) - 0x00800000u) & 0x7FFFFFFFu) > 0x7DFFFFFF;
}

} // namespace

StatusCode ownVmDiv_32f_A21(const float* src1, const float* src2, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<32>(
        src1, src2, dst, len, &kWord, [](float a, float b) { return a / b; },
        [](float, float b, float) { return ownVmDivSpecial32(b); }, ownVmDivRepair<float>);
}

StatusCode ownVmDiv_32f_A24(const float* src1, const float* src2, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<32>(
        src1, src2, dst, len, &kWord, [](float a, float b) { return a / b; },
        [](float, float b, float) { return ownVmIsZero(b); }, ownVmDivRepair<float>);
}

// The fast slot keeps the middle slot's special divisors, tested as
// ((0x007FFFFF - bits) & 0x7E000000) == 0.
StatusCode ownVmDiv_32f_A11(const float* src1, const float* src2, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<32>(
        src1, src2, dst, len, &kWord, [](float a, float b) { return a / b; },
        [](float, float b, float) { return ((0x007FFFFFu - ownVmBits(b)) & 0x7E000000u) == 0; },
        ownVmDivRepair<float>);
}

StatusCode ownVmDiv_64f_A53(const double* src1, const double* src2, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<32>(
        src1, src2, dst, len, &kWord, [](double a, double b) { return a / b; },
        [](double, double b, double) { return ownVmExpField(b) == 0; }, ownVmDivRepair<double>);
}

// Divisors below 2^-1021 (zeros, denormals, the lowest normal binade), of
// 2^1022 and more, infinities and NaNs: the reciprocal start value of the
// middle and fast slots cannot serve them.
inline bool ownVmDivSpecial64(double b)
{
    return int32_t((ownVmHi(b) & 0x7FFFFFFFu) - 0x80200000u) > int32_t(0xFFAFFFFFu);
}

StatusCode ownVmDiv_64f_A50(const double* src1, const double* src2, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<32>(
        src1, src2, dst, len, &kWord, [](double a, double b) { return a / b; },
        [](double, double b, double) { return ownVmDivSpecial64(b); }, ownVmDivRepair<double>);
}

StatusCode ownVmDiv_64f_A26(const double* src1, const double* src2, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<32>(
        src1, src2, dst, len, &kWord, [](double a, double b) { return a / b; },
        [](double, double b, double) { return ownVmDivSpecial64(b); }, ownVmDivRepair<double>);
}

constexpr VmFunctionRecord<VmKernel2<float>> ownVmRecordDiv_32f{
    {ownVmDiv_32f_A21, ownVmDiv_32f_A24, ownVmDiv_32f_A11}, {0.447f, 0.581f, 0.268f}};
constexpr VmFunctionRecord<VmKernel2<double>> ownVmRecordDiv_64f{
    {ownVmDiv_64f_A50, ownVmDiv_64f_A53, ownVmDiv_64f_A26}, {1.059f, 1.362f, 0.917f}};

extern "C" {

ZYLVMATH_API StatusCode zylsDiv_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordDiv_32f.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsDiv_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordDiv_32f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsDiv_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownVmRecordDiv_32f.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsDiv_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordDiv_64f.kernel[VmSlotMiddle](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsDiv_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordDiv_64f.kernel[VmSlotHighest](pSrc1, pSrc2, pDst, len);
}
ZYLVMATH_API StatusCode zylsDiv_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownVmRecordDiv_64f.kernel[VmSlotFastest](pSrc1, pSrc2, pDst, len);
}

} // extern "C"
