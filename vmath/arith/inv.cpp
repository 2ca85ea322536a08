// Reciprocals 1/x. A zero gives the infinity of its sign and the warning
// StatusWarnSingularity (one callout per zero); infinities give zeros, NaNs
// stay NaN, overflow and denormal results are silent.
//
// The two higher slots share one kernel: an IEEE division, correctly
// rounded. (The mantissa/exponent split, 14-bit estimate and correction step
// that would stand here on the 512-bit instruction set exist to reach the
// same bound from an estimate this machine lacks.) The fast slots start from
// estimates: single precision the processor's 12-bit one without
// refinement, double precision a start value from the upper word refined to
// r0 (1 + e + e^2).
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/frame.h"
#include "vmath/frame/recip.h"

namespace {

// Every special element is recomputed by a scalar division; zeros warn.
template <class F>
inline StatusCode ownVmInvRepair(const F* x, F* r)
{
    *r = F(1) / *x;
    return ownVmIsZero(*x) ? StatusWarnSingularity : StatusOk;
}

} // namespace

StatusCode ownVmInv_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap1<32>(
        src, dst, len, &kWord, [](float x) { return 1.0f / x; }, [](float x, float) { return ownVmIsZero(x); },
        ownVmInvRepair<float>);
}

StatusCode ownVmInv_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap1<32>(
        src, dst, len, &kWord, [](double x) { return 1.0 / x; },
        [](double x, double) { return ownVmExpField(x) == 0; }, ownVmInvRepair<double>);
}

// The 12-bit estimate of the processor, unrefined. Its special lanes: zeros
// and denormals, and magnitudes above 0x7E7FE800 (about 8.5e37), whose
// reciprocals the estimate would flush; they get the IEEE reciprocal.
StatusCode ownVmInv_32f_A11(const float* src, float* dst, int32_t len)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    static constexpr int32_t kWord = 0;
    const auto special = [](float x, float) {
        return int32_t((ownVmBits(x) + 0x7F800000u) & 0x7FFFFFFFu) > 0x7DFFE800;
    };
    return ownVmStreamSpecial_32f<1>(
        src, nullptr, dst, len, &kWord,
        [](__m256 x, __m256, int& mask) {
            const __m256i t = _mm256_and_si256(_mm256_add_epi32(_mm256_castps_si256(x), _mm256_set1_epi32(0x7F800000)),
                                               _mm256_set1_epi32(0x7FFFFFFF));
            mask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(t, _mm256_set1_epi32(0x7DFFE800))));
            return _mm256_rcp_ps(x);
        },
        [](float x, float) { return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(x))); }, special,
        [](const float* x, const float*, float* r) { return ownVmInvRepair(x, r); });
}

// r0 from the upper word, then y = r0 (1 + e + e^2) with e = 1 - x r0.
StatusCode ownVmInv_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmMap1<32>(
        src, dst, len, &kWord,
        [](double x) {
            const double r0 = ownVmRecipStart(x);
            const double e = std::fma(-x, r0, 1.0);
            const double s = std::fma(e, e, e);
            return std::fma(r0, s, r0);
        },
        [](double x, double) { return ownVmRecipStartOutOfRange(x); }, ownVmInvRepair<double>);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordInv_32f{
    {ownVmInv_32f_A21, ownVmInv_32f_A21, ownVmInv_32f_A11}, {0.447f, 0.447f, 0.268f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordInv_64f{
    {ownVmInv_64f_A50, ownVmInv_64f_A50, ownVmInv_64f_A26}, {1.059f, 1.059f, 0.917f}};

extern "C" {

ZYLVMATH_API StatusCode zylsInv_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInv_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsInv_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInv_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsInv_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInv_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsInv_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInv_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsInv_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInv_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsInv_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInv_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
