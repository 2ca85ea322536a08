// Quotients of real vectors, first source over second. A zero divisor gives
// the IEEE quotient (an infinity, or NaN for 0/0 and NaN/0) and the warning
// StatusWarnSingularity with one callout per element; nothing else warns.
//
// Single precision: the two higher slots divide (IEEE, correctly rounded);
// the middle slot keeps its own special test so that the divisors whose
// reciprocals leave the normal range take the scalar path, as its estimate
// would need. The fast slot multiplies by the processor's 12-bit reciprocal
// estimate. Double precision: the highest slot divides; the middle and fast
// slots start from the upper-word start value and refine it to
// r0 (1 + e + e^2 + e^3 + e^4) and r0 (1 + e + e^2).
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/frame.h"
#include "vmath/frame/recip.h"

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

// a times the 12-bit estimate of 1/b, unrefined; the same special divisors
// as the middle slot, tested as ((0x007FFFFF - bits) & 0x7E000000) == 0.
StatusCode ownVmDiv_32f_A11(const float* src1, const float* src2, float* dst, int32_t len)
{
    if (const StatusCode s = ownVmCheck(len, src1, src2, dst))
        return s;
    VmEnvGuard<> env;
    static constexpr int32_t kWord = 0;
    return ownVmStreamSpecial_32f<2>(
        src1, src2, dst, len, &kWord,
        [](__m256 a, __m256 b, int& mask) {
            const __m256i t = _mm256_and_si256(_mm256_sub_epi32(_mm256_set1_epi32(0x007FFFFF), _mm256_castps_si256(b)),
                                               _mm256_set1_epi32(0x7E000000));
            mask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(t, _mm256_setzero_si256())));
            return _mm256_mul_ps(a, _mm256_rcp_ps(b));
        },
        [](float a, float b) { return a * _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(b))); },
        [](float, float b) { return ((0x007FFFFFu - ownVmBits(b)) & 0x7E000000u) == 0; }, ownVmDivRepair<float>);
}

StatusCode ownVmDiv_64f_A53(const double* src1, const double* src2, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<32>(
        src1, src2, dst, len, &kWord, [](double a, double b) { return a / b; },
        [](double, double b, double) { return ownVmExpField(b) == 0; }, ownVmDivRepair<double>);
}

StatusCode ownVmDiv_64f_A50(const double* src1, const double* src2, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<32>(
        src1, src2, dst, len, &kWord,
        [](double a, double b) {
            const double r0 = ownVmRecipStart(b);
            const double e = std::fma(-b, r0, 1.0);
            double p = std::fma(e, e, e);
            p = std::fma(e, p, e);
            p = std::fma(e, p, e);
            return a * std::fma(r0, p, r0);
        },
        [](double, double b, double) { return ownVmRecipStartOutOfRange(b); }, ownVmDivRepair<double>);
}

StatusCode ownVmDiv_64f_A26(const double* src1, const double* src2, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap2<32>(
        src1, src2, dst, len, &kWord,
        [](double a, double b) {
            const double r0 = ownVmRecipStart(b);
            const double e = std::fma(-b, r0, 1.0);
            const double s = std::fma(e, e, e);
            return a * std::fma(r0, s, r0);
        },
        [](double, double b, double) { return ownVmRecipStartOutOfRange(b); }, ownVmDivRepair<double>);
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
