// Rounding to integral values: Ceil and Floor (toward plus and minus
// infinity), Trunc (toward zero), NearbyInt and Rint (to nearest, ties to
// even, under the frame's rounding mode) and Round (to nearest, ties away
// from zero). Zeros keep their sign, infinities and values that are already
// integral pass, NaNs come out quiet; the frame keeps denormals (a caller's
// denormals-are-zero would otherwise turn Ceil of a tiny positive into 0).
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"

#include <cmath>

namespace {

// Ties away from zero from ties to even, all steps exact: a tie that went
// down to the even neighbour leaves exactly one half behind.
template <class F>
inline F ownVmRoundLane(F x)
{
    // 2^23 for float and 2^52 for double: from here up neighbouring values are at least one apart,
    // so a sum that lands here has no room for a fraction.
    constexpr F kShift = sizeof(F) == 4 ? F(8388608.0) : F(4503599627370496.0);
    // Working on the magnitude lets one tie rule serve both signs and keeps a + kShift at or above
    // kShift. With x = -2.5f itself the sum 8388605.5 would be representable, and no rounding
    // would happen.
    const F a = std::fabs(x);
    // a rounded to the nearest integer, ties to even (the frame rounds to
    // nearest); from 2^(p-1) on, and for infinities and NaNs, a itself.
    const F n = ownVmSelect(a < kShift, (a + kShift) - kShift, a + F(0));
    // For 2.5f the sum 8388610.5 rounds to 8388610, so n = 2 and d = 0.5; for 3.5f it rounds to
    // 8388612, so n = 4 and d = -0.5. The compiler must not simplify (a + kShift) - kShift to a,
    // or n would keep its fraction.
    const F d = a - n;
    // Only +0.5 marks a tie that went down, so 2.5 becomes 3 while 3.5 stays at 4. For an infinity
    // d is NaN, the comparison is false and the infinity passes unchanged.
    const F r = n + ownVmSelect(d == F(0.5), F(1), F(0));
    // Puts back the sign that fabs removed: -2.5 gives -3, and -0.3 gives -0 rather than +0.
    return ownVmCopySign(r, x);
}

} // namespace

// The rounding direction is in each instruction; precision exceptions are
// suppressed there too.
template <int Mode, class F, class S>
inline StatusCode ownVmRoundKernel(const F* src, F* dst, int32_t len, S scalar)
{
    // Elements in one 32-byte vector: 8 floats or 4 doubles. The pointer offsets in the
    // four-vector step below are written out for these two values.
    constexpr int W = int(32 / sizeof(F));
#if defined(__AVX2__)
    // One vector with unaligned loads and stores, so neither pointer needs 32-byte alignment.
    const auto one = [](const F* x, F* y) {
        if constexpr (sizeof(F) == 4)
            _mm256_storeu_ps(y, _mm256_round_ps(_mm256_loadu_ps(x), Mode));
        else
            _mm256_storeu_pd(y, _mm256_round_pd(_mm256_loadu_pd(x), Mode));
    };
#else
    // Without AVX2 this stores nothing; it only supplies the callable that the driver call below
    // takes as an argument.
    const auto one = [](const F*, F*) {};
#endif
    // Four vectors a step: all loads before the stores.
    const auto four = [](const F* x, F* y) {
#if defined(__AVX2__)
        // Mode has to be a compile-time constant for the rounding intrinsics, and if constexpr
        // drops the branch whose pointer type does not fit F.
        if constexpr (sizeof(F) == 4) {
            // Holding all 32 inputs in registers protects this step when the ranges overlap. With
            // y = x + 8, the first store would otherwise overwrite the input of b before it was
            // read.
            const __m256 a = _mm256_loadu_ps(x), b = _mm256_loadu_ps(x + 8);
            const __m256 c = _mm256_loadu_ps(x + 16), d = _mm256_loadu_ps(x + 24);
            _mm256_storeu_ps(y, _mm256_round_ps(a, Mode));
            _mm256_storeu_ps(y + 8, _mm256_round_ps(b, Mode));
            _mm256_storeu_ps(y + 16, _mm256_round_ps(c, Mode));
            _mm256_storeu_ps(y + 24, _mm256_round_ps(d, Mode));
        } else {
            // A double vector holds 4 elements, so the offsets advance by 4 and the step covers 16
            // elements instead of 32.
            const __m256d a = _mm256_loadu_pd(x), b = _mm256_loadu_pd(x + 4);
            const __m256d c = _mm256_loadu_pd(x + 8), d = _mm256_loadu_pd(x + 12);
            _mm256_storeu_pd(y, _mm256_round_pd(a, Mode));
            _mm256_storeu_pd(y + 4, _mm256_round_pd(b, Mode));
            _mm256_storeu_pd(y + 8, _mm256_round_pd(c, Mode));
            _mm256_storeu_pd(y + 12, _mm256_round_pd(d, Mode));
        }
#else
        (void)x;
        (void)y;
#endif
    };
    // The two widths must equal what four and one process, 4 * W and W elements; a mismatch would
    // skip elements or run past the end. The scalar function has to round exactly like Mode, so
    // that a result does not depend on an element's position in the array.
    return ownVmDrive1(src, dst, len, nullptr, ownVmVectorLanes<4 * W, W>(four, one, scalar));
}

// The modes part ways on fractions: -1.5 gives -1 under kCeil, -2 under kFloor, -1 under kTrunc
// and, as a tie to even, -2 under kNearest.
constexpr int kCeil = _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC;
constexpr int kFloor = _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC;
constexpr int kTrunc = _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC;
// Unlike the other three, this mode reads the direction from the MXCSR register at run time, so
// the results are ties-to-even only while the frame has round-to-nearest in force.
constexpr int kNearest = _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC;

StatusCode ownVmCeil_32f(const float* src, float* dst, int32_t len)
{
    // std::ceil agrees with the vector form on signed zeros too: -0.5 gives -0.
    return ownVmRoundKernel<kCeil>(src, dst, len, [](float x) { return std::ceil(x); });
}
StatusCode ownVmCeil_64f(const double* src, double* dst, int32_t len)
{
    return ownVmRoundKernel<kCeil>(src, dst, len, [](double x) { return std::ceil(x); });
}
StatusCode ownVmFloor_32f(const float* src, float* dst, int32_t len)
{
    return ownVmRoundKernel<kFloor>(src, dst, len, [](float x) { return std::floor(x); });
}
StatusCode ownVmFloor_64f(const double* src, double* dst, int32_t len)
{
    return ownVmRoundKernel<kFloor>(src, dst, len, [](double x) { return std::floor(x); });
}
StatusCode ownVmTrunc_32f(const float* src, float* dst, int32_t len)
{
    // Dropping the fraction moves toward zero from either side: 2.7 gives 2 and -2.7 gives -2.
    return ownVmRoundKernel<kTrunc>(src, dst, len, [](float x) { return std::trunc(x); });
}
StatusCode ownVmTrunc_64f(const double* src, double* dst, int32_t len)
{
    return ownVmRoundKernel<kTrunc>(src, dst, len, [](double x) { return std::trunc(x); });
}
StatusCode ownVmNearbyInt_32f(const float* src, float* dst, int32_t len)
{
    // std::nearbyint follows the current rounding mode, as the kNearest vectors do; std::round
    // would send 2.5 to 3 and disagree with them.
    return ownVmRoundKernel<kNearest>(src, dst, len, [](float x) { return std::nearbyint(x); });
}
StatusCode ownVmNearbyInt_64f(const double* src, double* dst, int32_t len)
{
    return ownVmRoundKernel<kNearest>(src, dst, len, [](double x) { return std::nearbyint(x); });
}
// Rint is the same operation as NearbyInt (no flag it raises would outlive
// the call anyway).
StatusCode ownVmRint_32f(const float* src, float* dst, int32_t len)
{
    // std::nearbyint raises no inexact flag, which matches _MM_FROUND_NO_EXC in the vector path;
    // std::rint may raise it.
    return ownVmRoundKernel<kNearest>(src, dst, len, [](float x) { return std::nearbyint(x); });
}
StatusCode ownVmRint_64f(const double* src, double* dst, int32_t len)
{
    return ownVmRoundKernel<kNearest>(src, dst, len, [](double x) { return std::nearbyint(x); });
}
StatusCode ownVmRound_32f(const float* src, float* dst, int32_t len)
{
    // The rounding instructions have no mode for ties away from zero, so Round maps the arithmetic
    // lane over the array instead of using ownVmRoundKernel.
    return ownVmMap1<32>(src, dst, len, nullptr, [](float x) { return ownVmRoundLane(x); });
}
StatusCode ownVmRound_64f(const double* src, double* dst, int32_t len)
{
    // The lane does not add one half and truncate, which would turn 0.49999999999999994 into 1;
    // here n is 0, d is below one half and the result is 0.
    return ownVmMap1<32>(src, dst, len, nullptr, [](double x) { return ownVmRoundLane(x); });
}

// Rounding to an integral value is exact by definition, so there is no accuracy to trade for speed
// and one kernel fills all three slots. The other records here follow the same pattern.
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordCeil_32f{
    {ownVmCeil_32f, ownVmCeil_32f, ownVmCeil_32f}, {0.134f, 0.134f, 0.134f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordCeil_64f{
    {ownVmCeil_64f, ownVmCeil_64f, ownVmCeil_64f}, {0.202f, 0.202f, 0.202f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordFloor_32f{
    {ownVmFloor_32f, ownVmFloor_32f, ownVmFloor_32f}, {0.134f, 0.134f, 0.134f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordFloor_64f{
    {ownVmFloor_64f, ownVmFloor_64f, ownVmFloor_64f}, {0.202f, 0.202f, 0.202f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordNearbyInt_32f{
    {ownVmNearbyInt_32f, ownVmNearbyInt_32f, ownVmNearbyInt_32f}, {0.134f, 0.134f, 0.134f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordNearbyInt_64f{
    {ownVmNearbyInt_64f, ownVmNearbyInt_64f, ownVmNearbyInt_64f}, {0.201f, 0.201f, 0.201f}};
// Rint keeps its own record and kernels although the arithmetic equals NearbyInt, so a change to
// one has to be repeated in the other to keep them alike.
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordRint_32f{
    {ownVmRint_32f, ownVmRint_32f, ownVmRint_32f}, {0.134f, 0.134f, 0.134f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordRint_64f{
    {ownVmRint_64f, ownVmRint_64f, ownVmRint_64f}, {0.202f, 0.202f, 0.202f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordRound_32f{
    {ownVmRound_32f, ownVmRound_32f, ownVmRound_32f}, {0.381f, 0.381f, 0.381f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordRound_64f{
    {ownVmRound_64f, ownVmRound_64f, ownVmRound_64f}, {0.708f, 0.708f, 0.708f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordTrunc_32f{
    {ownVmTrunc_32f, ownVmTrunc_32f, ownVmTrunc_32f}, {0.134f, 0.134f, 0.134f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordTrunc_64f{
    {ownVmTrunc_64f, ownVmTrunc_64f, ownVmTrunc_64f}, {0.202f, 0.202f, 0.202f}};

extern "C" {

ZYLVMATH_API StatusCode zylsCeil_32f(const float* pSrc, float* pDst, int32_t len)
{
    // The slot index makes no difference to the result while the record repeats one kernel; it
    // starts to matter once a slot gets a different one.
    return ownVmRecordCeil_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsCeil_64f(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCeil_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsFloor_32f(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordFloor_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsFloor_64f(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordFloor_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsNearbyInt_32f(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordNearbyInt_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsNearbyInt_64f(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordNearbyInt_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsRint_32f(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordRint_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsRint_64f(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordRint_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsRound_32f(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordRound_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsRound_64f(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordRound_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsTrunc_32f(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordTrunc_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsTrunc_64f(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordTrunc_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
