// e^x of 16-bit and 32-bit integers with a scale factor: min(MAX,
// floor(e^x * 2^-scaleFactor + 1/2)), ties rounding up. Scale factors of
// the table range read a table of exact results; every other one takes the
// double exponential of each element and scales it by the full scale
// factor (never a remainder modulo 128), or, where e^x leaves the double
// range, forms the power of two of x log2 e - scaleFactor.
#include "zylsignal.h"

#include "signal/stats/statcommon.h"

#include <cmath>
#include <cstdint>

namespace {

#include "signal/elem/sfs_tables.inc"

// e^x as a double: +Inf above the range, 0 below, NaN for NaN.
inline double ownsCallExpScalar_64f(double x)
{
    return std::exp(x);
}

// log2 e in three parts of 21, 21 and 53 bits: x times each of the first
// two is exact for every 32-bit x.
constexpr double kLog2eHi = 0x1.71547p+0, kLog2eMid = 0x1.94ae1p-22, kLog2eLo = -0x1.01e8882f0025fp-44;

// e^x * 2^-sf for x whose e^x leaves the double range (or its normal
// part): 2^y with y = x log2 e - sf formed to about 2^-46, so that a scale
// factor near x log2 e still gets its result instead of infinity (or 0)
// times 2^-sf. Results far above MAX or below 1/4 are decided from y.
inline double ownsExpBeyond(int64_t x, int32_t sf, double max)
{
    const double y = ((double(x) * kLog2eHi - double(sf)) + double(x) * kLog2eMid) + double(x) * kLog2eLo;
    if (y > std::log2(max) + 1.0)
        return max;
    if (y < -2.0)
        return 0.0;
    const double n = std::nearbyint(y);
    return std::ldexp(std::exp2(y - n), int(n));
}

// floor(e^x * 2^-sf + 1/2), MAX from where it does not stay below MAX.
template <class T>
inline T ownsExpComputed(int64_t x, int32_t sf, double max)
{
    const double v = x < 710 && x > -708 ? std::ldexp(ownsCallExpScalar_64f(double(x)), ownsScaleExponent(sf))
                                         : ownsExpBeyond(x, sf, max);
    if (!(v < max))
        return T(max);
    const double f = std::floor(v);
    return T(v - f >= 0.5 ? f + 1 : f);
}

// Table lookup: entries for x = lo .. lo + cols - 1, MAX above, 0 below.
template <class T, int Cols>
void ownsExpTable(const T* s, T* d, int64_t n, const T (&row)[Cols], int lo, T max)
{
    for (int64_t i = 0; i < n; ++i) {
        const int64_t k = int64_t(s[i]) - lo;
        d[i] = k < 0 ? T(0) : (k >= Cols ? max : row[k]);
    }
}

void ownsExp_16s_Sfs(const int16_t* s, int16_t* d, int64_t n, int32_t sf)
{
    if (sf >= -16 && sf <= 16) {
        ownsExpTable(s, d, n, kExpSfs16s[sf + 16], sf >= 0 ? 0 : -12, int16_t(32767));
        return;
    }
    for (int64_t i = 0; i < n; ++i)
        d[i] = ownsExpComputed<int16_t>(s[i], sf, 32767.0);
}

void ownsExp_32s_Sfs(const int32_t* s, int32_t* d, int64_t n, int32_t sf)
{
    if (sf >= -31 && sf <= 31) {
        ownsExpTable(s, d, n, kExpSfs32s[sf + 31], sf >= 0 ? 0 : -22, int32_t(2147483647));
        return;
    }
    for (int64_t i = 0; i < n; ++i)
        d[i] = ownsExpComputed<int32_t>(s[i], sf, 2147483647.0);
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsExp_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsExp_16s_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsExp_16s_ISfs(int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsExp_16s_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsExp_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsExp_32s_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsExp_32s_ISfs(int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsExp_32s_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
    return StatusOk;
}

} // extern "C"
