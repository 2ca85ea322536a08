// e^x of 16-bit and 32-bit integers with a scale factor: min(MAX,
// floor(e^x * 2^-scaleFactor + 1/2)), ties rounding up. Scale factors of
// the table range read a table of exact results; every other one takes the
// double exponential of each element and scales it by the full scale
// factor (never a remainder modulo 128).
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

// floor(e^x * 2^-sf + 1/2), MAX from where it does not stay below MAX.
template <class T>
inline T ownsExpComputed(int64_t x, int32_t sf, double max)
{
    const double v = std::ldexp(ownsCallExpScalar_64f(double(x)), ownsScaleExponent(sf));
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
