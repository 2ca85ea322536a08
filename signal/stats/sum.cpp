// Sums and means of vectors: 16-bit integers (real and complex) with a scale
// factor in double precision, 32-bit integers with integer rounding, floats
// under an algorithm hint, doubles; the float and double sums with 64-bit
// lengths run the same bodies.
#include "zylsignal.h"

#include "signal/arith/scale.h"
#include "signal/stats/sumfloat.h"
#include "signal/stats/statcommon.h"

#include <cmath>
#include <cstdint>

namespace {

// ---- 16-bit integers ----------------------------------------------------------

// Exact sums: 32-bit partial sums over blocks of 65536 elements (they cannot
// overflow), each added to an exact double total.
double ownsSumKernel_16s(const int16_t* src, int32_t len)
{
    // The total stays exact: fewer than 2^31 elements of magnitude at most 2^15 give less than
    // 2^46, well inside the 2^53 up to which a double holds every integer.
    double total = 0.0;
    for (int32_t off = 0; off < len; off += 65536) {
        const int32_t n = len - off < 65536 ? len - off : 65536;
        // The block length is the largest power of two that fits: 65536 elements of -32768 sum to
        // exactly -2^31, the smallest int32. A longer block could overflow this partial sum.
        int32_t b = 0;
        for (int32_t i = 0; i < n; ++i)
            b += src[off + i];
        total += b;
    }
    return total;
}

// Same block scheme, run on both components at once. The block length counts complex elements, so
// each partial sum still gets at most 65536 addends; out[0] is the real total and out[1] the
// imaginary one.
void ownsSumKernel_16sc(const Zyl16sc* src, int32_t len, double out[2])
{
    double re = 0.0, im = 0.0;
    for (int32_t off = 0; off < len; off += 65536) {
        const int32_t n = len - off < 65536 ? len - off : 65536;
        int32_t a = 0, b = 0;
        for (int32_t i = 0; i < n; ++i) {
            a += src[off + i].re;
            b += src[off + i].im;
        }
        re += a;
        im += b;
    }
    out[0] = re;
    out[1] = im;
}

// v * 2^-sf clamped to [lo, hi] and converted in the current rounding mode.
inline int32_t ownsRoundScaled(double v, int32_t sf, double lo, double hi)
{
    // The exponent is the negated scale factor, so a positive sf divides: v = 20 with sf = 3 gives
    // 2.5, which the conversion turns into 2 under round-to-nearest-even.
    double x = std::ldexp(v, ownsScaleExponent(sf));
    // The clamp has to come before the conversion, because cvtsd2si answers INT32_MIN for any
    // value outside the int32 range; a large positive sum would otherwise come out as the most
    // negative result.
    x = x < lo ? lo : (x > hi ? hi : x);
    return ownsConvertCurrent_64f32s(x);
}

int32_t ownsRoundScaled_64f32s(double v, int32_t sf)
{
    return ownsRoundScaled(v, sf, -2147483648.0, 2147483647.0);
}

// Divides before scaling, so len must be at least 1; the callers' argument check ensures it. The
// clamp to the int16 range happens ahead of the conversion, so the narrowing cast cannot wrap.
int16_t ownsMeanRoundScaled_64f16s(double sum, int32_t len, int32_t sf)
{
    return int16_t(ownsRoundScaled(sum / double(len), sf, -32768.0, 32767.0));
}

// ---- 32-bit integers ----------------------------------------------------------

int64_t ownsSumKernel_32s(const int32_t* src, int32_t len)
{
    // Fewer than 2^31 addends of magnitude at most 2^31 stay below 2^62, so the 64-bit sum cannot
    // overflow.
    int64_t s = 0;
    for (int32_t i = 0; i < len; ++i)
        s += src[i];
    return s;
}

// |s| / n rounded to nearest with ties to even.
inline uint64_t ownsDivRoundEven(uint64_t a, uint64_t n)
{
    uint64_t q = a / n;
    const uint64_t r = a % n;
    // Doubling the remainder compares it with half the divisor without a fraction. 5 / 2 has q = 2
    // and a tie, and stays at 2 because q is even; 7 / 2 has q = 3 and a tie, and goes up to 4. n
    // must be nonzero, and small enough that 2 * r fits, as a 31-bit length is.
    if (2 * r > n || (2 * r == n && (q & 1)))
        ++q;
    return q;
}

// Mean of an exact sum, scaled by 2^-sf in integers only, so the caller's rounding mode has no
// influence. The work is done on the magnitude and the sign is put back at the end, which makes
// results symmetric around zero apart from saturation.
int32_t ownsMeanKernel_32s_Sfs(int64_t s, int32_t len, int32_t sf)
{
    // Negating after the conversion to unsigned is defined for every int64 value, the minimum
    // included.
    const uint64_t mag = s < 0 ? uint64_t(0) - uint64_t(s) : uint64_t(s);
    const uint64_t n = uint64_t(len);
    // The mean is rounded to an integer before the shift, so there are two roundings: 11 / 4 with
    // sf = 1 enters the shift as 3, not as 2.75. From 64 on the result is 0, since the rounded
    // mean is at most 2^31.
    if (sf >= 0) {
        uint64_t q = ownsDivRoundEven(mag, n);
        if (sf > 0)
            q = sf >= 64 ? 0 : uint64_t(ownsRoundShift<__int128>(__int128(q), sf));
        return int32_t(s < 0 ? -int64_t(q) : int64_t(q)); // |mean| <= 2^31
    }
    if (sf >= -31) {
        const int k = -sf;
        // A sum within int32 is shifted up before the division, which keeps the fraction of the
        // mean: s = 3, n = 2, sf = -1 gives 6 / 2 = 3, where rounding first would give 2 * 2 = 4.
        // The shifted magnitude is at most 2^62 and fits in 64 bits.
        if (s >= INT32_MIN && s <= INT32_MAX) {
            const uint64_t q = ownsDivRoundEven(mag << k, n); // mag <= 2^31
            return ownsSaturate<int32_t>(s < 0 ? -__int128(q) : __int128(q));
        }
        // For larger sums the mean is rounded first and then shifted, so an unsaturated result is
        // a multiple of 2^k. The 128-bit type holds the shifted value until it is saturated.
        const uint64_t q = ownsDivRoundEven(mag, n);
        return ownsSaturate<int32_t>((s < 0 ? -__int128(q) : __int128(q)) << k);
    }
    // Here the factor is at least 2^32, so a rounded mean of even 1 exceeds int32 and only its
    // sign matters. A mean that rounds to 0 stays 0, for example 1 / 2.
    const uint64_t q = ownsDivRoundEven(mag, n);
    return q == 0 ? 0 : (s < 0 ? INT32_MIN : INT32_MAX);
}

// ---- floats -----------------------------------------------------------------------

// The double sum rounded to single precision (held in a double).
double ownsSumHint_32f(const float* src, int64_t len, AlgHintCode hint)
{
    double s;
    // Only AlgHintFast selects the fast kernel; every other hint value takes the accurate one.
    if (hint == AlgHintFast)
        ownsSumFast_32f(src, len, &s);
    else
        ownsSumAccurate_32f(src, len, &s);
    // Narrowing here means that zylsMean_32f also divides a sum already rounded to single
    // precision: 16777217 becomes 16777216.
    return double(float(s));
}

// Unlike the real form, this leaves both component sums in double, and the callers choose where to
// round.
void ownsSumHint_32fc(const Zyl32fc* src, int64_t len, double out[2], AlgHintCode hint)
{
    if (hint == AlgHintFast)
        ownsSumFast_32fc(src, len, out);
    else
        ownsSumAccurate_32fc(src, len, out);
}

} // namespace

extern "C" {

// ---- scaled integer sums ------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSum_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pSum, int32_t scaleFactor)
{
    // The test relies on StatusOk being zero: any other status leaves before the source is read or
    // the result written.
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSum))
        return st;
    *pSum = ownsRoundScaled_64f32s(ownsSumKernel_16s(pSrc, len), scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSum_16s_Sfs(const int16_t* pSrc, int32_t len, int16_t* pSum, int32_t scaleFactor)
{
    int32_t s = 0;
    // A null pSum is passed on as null so that the 32-bit form reports it; otherwise the result
    // lands in the local s, and *pSum is written only on success.
    const StatusCode st = zylsSum_16s32s_Sfs(pSrc, len, pSum ? &s : nullptr, scaleFactor);
    // Second saturation, after scaling and the int32 clamp: 100000 becomes 32767.
    if (st == StatusOk)
        *pSum = ownsSaturate<int16_t>(s);
    return st;
}

ZYLSIGNAL_API StatusCode zylsSum_16sc32sc_Sfs(const Zyl16sc* pSrc, int32_t len, Zyl32sc* pSum, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSum))
        return st;
    double s[2];
    ownsSumKernel_16sc(pSrc, len, s);
    *pSum = Zyl32sc{ownsRoundScaled_64f32s(s[0], scaleFactor), ownsRoundScaled_64f32s(s[1], scaleFactor)};
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSum_16sc_Sfs(const Zyl16sc* pSrc, int32_t len, Zyl16sc* pSum, int32_t scaleFactor)
{
    Zyl32sc s{};
    // Null forwarding as in zylsSum_16s_Sfs; the real and imaginary parts are then saturated
    // independently.
    const StatusCode st = zylsSum_16sc32sc_Sfs(pSrc, len, pSum ? &s : nullptr, scaleFactor);
    if (st == StatusOk)
        *pSum = Zyl16sc{ownsSaturate<int16_t>(s.re), ownsSaturate<int16_t>(s.im)};
    return st;
}

ZYLSIGNAL_API StatusCode zylsSum_32s_Sfs(const int32_t* pSrc, int32_t len, int32_t* pSum, int32_t scaleFactor)
{
    // This form scales the integer sum with ties to even, whereas the 16-bit sums round in the
    // caller's current mode.
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSum))
        return st;
    *pSum = ownsScaleSum_64s32s(ownsSumKernel_32s(pSrc, len), scaleFactor);
    return StatusOk;
}

// ---- scaled integer means ------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsMean_16s_Sfs(const int16_t* pSrc, int32_t len, int16_t* pMean, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMean))
        return st;
    *pMean = ownsMeanRoundScaled_64f16s(ownsSumKernel_16s(pSrc, len), len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMean_16sc_Sfs(const Zyl16sc* pSrc, int32_t len, Zyl16sc* pMean, int32_t scaleFactor)
{
    // The check also guarantees len >= 1, which the division in the mean step needs.
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMean))
        return st;
    double s[2];
    ownsSumKernel_16sc(pSrc, len, s);
    *pMean = Zyl16sc{ownsMeanRoundScaled_64f16s(s[0], len, scaleFactor),
                     ownsMeanRoundScaled_64f16s(s[1], len, scaleFactor)};
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMean_32s_Sfs(const int32_t* pSrc, int32_t len, int32_t* pMean, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMean))
        return st;
    *pMean = ownsMeanKernel_32s_Sfs(ownsSumKernel_32s(pSrc, len), len, scaleFactor);
    return StatusOk;
}

// ---- floats ---------------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSum_32f_L(const float* pSrc, int64_t len, float* pSum, AlgHintCode hint)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSum))
        return st;
    *pSum = float(ownsSumHint_32f(pSrc, len, hint));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSum_32f(const float* pSrc, int32_t len, float* pSum, AlgHintCode hint)
{
    return zylsSum_32f_L(pSrc, len, pSum, hint);
}

ZYLSIGNAL_API StatusCode zylsSum_32fc_L(const Zyl32fc* pSrc, int64_t len, Zyl32fc* pSum, AlgHintCode hint)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSum))
        return st;
    double s[2];
    ownsSumHint_32fc(pSrc, len, s, hint);
    *pSum = Zyl32fc{float(s[0]), float(s[1])};
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSum_32fc(const Zyl32fc* pSrc, int32_t len, Zyl32fc* pSum, AlgHintCode hint)
{
    return zylsSum_32fc_L(pSrc, len, pSum, hint);
}

ZYLSIGNAL_API StatusCode zylsMean_32f(const float* pSrc, int32_t len, float* pMean, AlgHintCode hint)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMean))
        return st;
    *pMean = float(ownsSumHint_32f(pSrc, len, hint) / double(len));
    return StatusOk;
}

// The single-precision sum divided in single precision by the length
// rounded to single precision (so beyond 2^24 elements this may differ from
// the 32-bit form).
ZYLSIGNAL_API StatusCode zylsMean_32f_L(const float* pSrc, int64_t len, float* pMean, AlgHintCode hint)
{
    const StatusCode st = zylsSum_32f_L(pSrc, len, pMean, hint);
    // pMean holds the sum until this division. It may be null when the status is an error, so it
    // is read only after success.
    if (st == StatusOk)
        *pMean = *pMean / float(len);
    return st;
}

ZYLSIGNAL_API StatusCode zylsMean_32fc(const Zyl32fc* pSrc, int32_t len, Zyl32fc* pMean, AlgHintCode hint)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMean))
        return st;
    double s[2];
    ownsSumHint_32fc(pSrc, len, s, hint);
    // The reciprocal and products are in double on unrounded sums, so each component is narrowed
    // to single precision just once.
    const double inv = 1.0 / double(len);
    *pMean = Zyl32fc{float(s[0] * inv), float(s[1] * inv)};
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMean_32fc_L(const Zyl32fc* pSrc, int64_t len, Zyl32fc* pMean, AlgHintCode hint)
{
    const StatusCode st = zylsSum_32fc_L(pSrc, len, pMean, hint);
    if (st == StatusOk) {
        // Here the sums, the length, the reciprocal and the products are all single precision, so
        // the result may differ from zylsMean_32fc even for short vectors.
        const float inv = 1.0f / float(len);
        pMean->re *= inv;
        pMean->im *= inv;
    }
    return st;
}

// ---- doubles ---------------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSum_64f_L(const double* pSrc, int64_t len, double* pSum)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSum))
        return st;
    ownsSumKernel_64f(pSrc, len, pSum);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSum_64f(const double* pSrc, int32_t len, double* pSum)
{
    return zylsSum_64f_L(pSrc, len, pSum);
}

ZYLSIGNAL_API StatusCode zylsSum_64fc_L(const Zyl64fc* pSrc, int64_t len, Zyl64fc* pSum)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSum))
        return st;
    double s[2];
    ownsSumKernel_64fc(pSrc, len, s);
    *pSum = Zyl64fc{s[0], s[1]};
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSum_64fc(const Zyl64fc* pSrc, int32_t len, Zyl64fc* pSum)
{
    return zylsSum_64fc_L(pSrc, len, pSum);
}

ZYLSIGNAL_API StatusCode zylsMean_64f_L(const double* pSrc, int64_t len, double* pMean)
{
    const StatusCode st = zylsSum_64f_L(pSrc, len, pMean);
    if (st == StatusOk)
        *pMean = *pMean / double(len);
    return st;
}

ZYLSIGNAL_API StatusCode zylsMean_64f(const double* pSrc, int32_t len, double* pMean)
{
    // The 32-bit length is widened and the same body runs, so both double forms give identical
    // results, unlike the two float means.
    return zylsMean_64f_L(pSrc, len, pMean);
}

ZYLSIGNAL_API StatusCode zylsMean_64fc_L(const Zyl64fc* pSrc, int64_t len, Zyl64fc* pMean)
{
    const StatusCode st = zylsSum_64fc_L(pSrc, len, pMean);
    if (st == StatusOk) {
        // Multiplying by a rounded reciprocal can differ in the last bit from the division in
        // zylsMean_64f_L: 49 * (1.0 / 49) gives 0.9999999999999999, not 1.
        const double inv = 1.0 / double(len);
        pMean->re *= inv;
        pMean->im *= inv;
    }
    return st;
}

ZYLSIGNAL_API StatusCode zylsMean_64fc(const Zyl64fc* pSrc, int32_t len, Zyl64fc* pMean)
{
    return zylsMean_64fc_L(pSrc, len, pMean);
}

} // extern "C"
