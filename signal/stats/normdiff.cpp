// Norms of the difference src1 - src2 of two vectors, formed element by
// element in the element precision and never stored; the result rules
// follow the norms of one vector. A NaN difference gives a NaN norm.
#include "zylsignal.h"

#include "signal/scalar/scalar.h"
#include "signal/stats/norm.h"
#include "signal/stats/statcommon.h"

#include <cmath>
#include <cstdint>

namespace {

// The arguments are component differences that are already rounded: (4, 6) minus (1, 2) arrives as
// 3 and 4 and gives 25.
template <class T>
inline T ownsMagSq(T re, T im)
{
    return re * re + im * im;
}

// Components of complex differences (2 n values, real parts at even
// positions) accumulated with fused multiply-adds into P partials.
template <class T, int P, class C>
inline void ownsFusedSquares(int64_t n2, C comp, T* s)
{
    // Adds to what s already holds, so the caller must zero s first and fold it afterwards.
    int64_t i = 0;
    for (; i + P <= n2; i += P)
        for (int k = 0; k < P; ++k) {
            // The difference is rounded to T here; the fused step then adds its square with a
            // single rounding.
            const T d = comp(i + k);
            s[k] = std::fma(d, d, s[k]);
        }
    // Fewer than P components are left and they go into the partials from 0 upwards: with P = 16
    // and n2 = 20, the last four land in s[0] to s[3].
    for (int k = 0; i < n2; ++i, ++k) {
        const T d = comp(i);
        s[k] = std::fma(d, d, s[k]);
    }
}

// The exact difference of two 16-bit elements.
inline auto ownsDiff16(const int16_t* a, const int16_t* b)
{
    // The pointers are captured by value because the returned accessor outlives the parameters a
    // and b; capturing by reference would leave it dangling. Widening first keeps the extreme case
    // 32767 - (-32768) = 65535 exact.
    return [=](int64_t i) { return int32_t(a[i]) - int32_t(b[i]); };
}

} // namespace

extern "C" {

// ---- 16-bit sources -----------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, float* pNorm)
{
    // Both sources and the destination go through the check, and a nonzero status returns before
    // pNorm is written. The maximum is at most 65535, which a float holds exactly.
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = float(ownsMaxAbs16(len, ownsDiff16(pSrc1, pSrc2)));
    return StatusOk;
}

// The largest difference is found exactly and only then scaled: 65535 with factor 4 gives 4095,
// the fraction being dropped.
ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len,
                                                     int32_t* pNorm, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = ownsNormScale<int32_t>(ownsMaxAbs16(len, ownsDiff16(pSrc1, pSrc2)), scaleFactor);
    return StatusOk;
}

// Differences are summed as integers, so the only rounding is the final conversion to float.
ZYLSIGNAL_API StatusCode zylsNormDiff_L1_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, float* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = float(ownsSumAbs16(len, ownsDiff16(pSrc1, pSrc2)));
    return StatusOk;
}

// A block of 65536 differences of 65535 sums to 4294901760, which still fits the kernel's 32-bit
// block total. With factor 0 the result saturates from 32769 such elements on, as their sum
// 2147516415 exceeds 2147483647.
ZYLSIGNAL_API StatusCode zylsNormDiff_L1_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len,
                                                    int32_t* pNorm, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = ownsNormScale<int32_t>(ownsSumAbs16(len, ownsDiff16(pSrc1, pSrc2)), scaleFactor);
    return StatusOk;
}

// The sum stays below 2^47 for a 32-bit length, so only factors of -17 or lower can saturate it.
ZYLSIGNAL_API StatusCode zylsNormDiff_L1_16s64s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len,
                                                    int64_t* pNorm, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = ownsNormScale<int64_t>(ownsSumAbs16(len, ownsDiff16(pSrc1, pSrc2)), scaleFactor);
    return StatusOk;
}

// One squared difference can reach 65535 * 65535 = 4294836225, beyond 32 bits, which is why the
// kernel squares in 64 bits. The total is exact until its conversion to double, which may round
// above 2^53.
ZYLSIGNAL_API StatusCode zylsNormDiff_L2_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, float* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = float(ownsSqrtStub_64f(double(ownsSumSquares16(len, ownsDiff16(pSrc1, pSrc2)))));
    return StatusOk;
}

// The scale is applied to the double root and truncation comes last, so a negative factor keeps
// fraction bits: differences 1, 1 with factor -3 give 11.
ZYLSIGNAL_API StatusCode zylsNormDiff_L2_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len,
                                                    int32_t* pNorm, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = ownsNormScaleRoot(ownsSqrtStub_64f(double(ownsSumSquares16(len, ownsDiff16(pSrc1, pSrc2)))), scaleFactor);
    return StatusOk;
}

// The sum is below 2^63 for a 32-bit length, so it fits the result unscaled, but large sums can
// saturate with a factor as small as -1.
ZYLSIGNAL_API StatusCode zylsNormDiff_L2Sqr_16s64s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len,
                                                       int64_t* pNorm, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = ownsNormScale<int64_t>(ownsSumSquares16(len, ownsDiff16(pSrc1, pSrc2)), scaleFactor);
    return StatusOk;
}

// ---- real floating point ----------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_32f(const float* pSrc1, const float* pSrc2, int32_t len, float* pNorm)
{
    // The subtraction is rounded to float before its magnitude is compared. Equal infinities at
    // the same position subtract to NaN, which the kernel keeps as the result.
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = ownsNormInfOf<float, 8>(len, [&](int64_t i) { return pSrc1[i] - pSrc2[i]; });
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_64f(const double* pSrc1, const double* pSrc2, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = ownsNormInfOf<double, 4>(len, [&](int64_t i) { return pSrc1[i] - pSrc2[i]; });
    return StatusOk;
}

// The difference, the partials and the fold are all in float; the sign is removed in the accessor
// because the kernel only adds.
ZYLSIGNAL_API StatusCode zylsNormDiff_L1_32f(const float* pSrc1, const float* pSrc2, int32_t len, float* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = ownsSumPartials<float, 8>(len, [&](int64_t i) { return std::fabs(pSrc1[i] - pSrc2[i]); });
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNormDiff_L1_64f(const double* pSrc1, const double* pSrc2, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = ownsSumPartials<double, 4>(len, [&](int64_t i) { return std::fabs(pSrc1[i] - pSrc2[i]); });
    return StatusOk;
}

// d*d rounded, then added in the element precision; the root of the float
// total in single precision.
ZYLSIGNAL_API StatusCode zylsNormDiff_L2_32f(const float* pSrc1, const float* pSrc2, int32_t len, float* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    // Unlike zylsNorm_L2_32f, which moves to double sums from 64 elements on, this uses eight
    // float partials at each length. The result can therefore differ in the last bits from the
    // norm of a stored difference, and the float total can overflow to +Inf earlier.
    const float s = ownsSumPartials<float, 8>(len, [&](int64_t i) {
        const float d = pSrc1[i] - pSrc2[i];
        return d * d;
    });
    *pNorm = ownsSqrtStub_32f(s);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNormDiff_L2_64f(const double* pSrc1, const double* pSrc2, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    // Squares are rounded before they are added to one of four partials, whereas zylsNorm_L2_64f
    // uses fused steps and more partials, so the two need not agree to the last bit.
    const double s = ownsSumPartials<double, 4>(len, [&](int64_t i) {
        const double d = pSrc1[i] - pSrc2[i];
        return d * d;
    });
    *pNorm = ownsSqrtStub_64f(s);
    return StatusOk;
}

// ---- complex floating point ----------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_32fc32f(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int32_t len, float* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    // The maximum is taken over squared magnitudes and only the winner gets a root. The kernel's
    // absolute value changes nothing here, as squares are not negative.
    const float m = ownsNormInfOf<float, 8>(
        len, [&](int64_t i) { return ownsMagSq(pSrc1[i].re - pSrc2[i].re, pSrc1[i].im - pSrc2[i].im); });
    *pNorm = ownsSqrtStub_32f(m);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_64fc64f(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    const double m = ownsNormInfOf<double, 4>(
        len, [&](int64_t i) { return ownsMagSq(pSrc1[i].re - pSrc2[i].re, pSrc1[i].im - pSrc2[i].im); });
    *pNorm = ownsSqrtStub_64f(m);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNormDiff_L1_32fc64f(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    float s[8] = {};
    int64_t i = 0;
    // The root is taken per element in float, before accumulation. Capturing by reference is fine
    // because mag is used only within this call.
    const auto mag = [&](int64_t e) {
        return std::sqrt(ownsMagSq(pSrc1[e].re - pSrc2[e].re, pSrc1[e].im - pSrc2[e].im));
    };
    for (; i + 8 <= len; i += 8)
        for (int k = 0; k < 8; ++k)
            s[k] += mag(i + k);
    for (int k = 0; i < len; ++i, ++k)
        s[k] += mag(i);
    // Widening before the fold makes the three fold levels add in double, while each partial was
    // accumulated in float.
    double d[8];
    for (int k = 0; k < 8; ++k)
        d[k] = s[k];
    *pNorm = ownsFoldPairs<double, 8>(d);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNormDiff_L1_64fc64f(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    *pNorm = ownsSumPartials<double, 4>(len, [&](int64_t i) {
        // One root per element, then a sum in four double partials; both steps are in double, so
        // no separate widening is needed.
        return std::sqrt(ownsMagSq(pSrc1[i].re - pSrc2[i].re, pSrc1[i].im - pSrc2[i].im));
    });
    return StatusOk;
}

// Components of the difference with single-precision fused multiply-adds
// into sixteen partials, added to eight in float, widened and summed in
// double.
ZYLSIGNAL_API StatusCode zylsNormDiff_L2_32fc64f(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    // The sources are read as flat re, im sequences, so index i selects the same component in
    // both. This relies on the two members being adjacent.
    const float* a = &pSrc1->re;
    const float* b = &pSrc2->re;
    float s[16] = {};
    // len is widened before it is doubled; 2 * len in 32 bits would overflow for lengths above
    // 1073741823.
    ownsFusedSquares<float, 16>(2 * int64_t(len), [&](int64_t i) { return a[i] - b[i]; }, s);
    double d[8];
    // The first fold level, k with k + 8, is done in float; the conversion to double applies to
    // its rounded sum.
    for (int k = 0; k < 8; ++k)
        d[k] = double(s[k] + s[k + 8]);
    *pNorm = ownsSqrtStub_64f(ownsFoldPairs<double, 8>(d));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsNormDiff_L2_64fc64f(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, int32_t len, double* pNorm)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pNorm))
        return st;
    const double* a = &pSrc1->re;
    const double* b = &pSrc2->re;
    double s[8] = {};
    // Eight partials are enough to pass straight to the fold, since they are already double. Even
    // partials collect real parts and odd ones imaginary parts until the fold's last addition
    // joins them.
    ownsFusedSquares<double, 8>(2 * int64_t(len), [&](int64_t i) { return a[i] - b[i]; }, s);
    *pNorm = ownsSqrtStub_64f(ownsFoldPairs<double, 8>(s));
    return StatusOk;
}

} // extern "C"
