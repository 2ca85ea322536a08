// ln x of 16-bit and 32-bit integers with a scale factor: ln(x) *
// 2^-scaleFactor rounded to nearest (integer arguments never fall on a
// tie) and saturated, by the same rule for both types and every scale
// factor. Scale factors 0 to 5 count thresholds (from 6 on every result is
// 0); negative ones take the logarithm in extended precision. An element of
// 0 or below gives the type's most negative value, and the first such
// element decides the warning: StatusWarnLnZeroArg or StatusWarnLnNegArg.
#include "zylsignal.h"

#include "signal/stats/statcommon.h"
#include "vmath/frame/frame.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

#include "signal/elem/sfs_tables.inc"

struct Thresholds {
    const int32_t* t;
    int n;
};

inline Thresholds ownsLnThresholds(int32_t sf)
{
    switch (sf) {
    case 0:
        return {kLnThresholds0, 21};
    case 1:
        return {kLnThresholds1, 11};
    case 2:
        return {kLnThresholds2, 5};
    case 3:
        return {kLnThresholds3, 3};
    case 4:
        return {kLnThresholds4, 1};
    case 5:
        return {kLnThresholds5, 1};
    default:
        return {nullptr, 0};
    }
}

// round(ln(x) * 2^k) for k >= 1, ties to even (there are none), as a
// long double not beyond 2^64.
inline long double ownsScaledLn(int64_t x, int k)
{
    const long double v = std::ldexp(std::log((long double)x), k > 100 ? 100 : k);
    const long double f = std::floor(v), frac = v - f;
    return frac > 0.5L || (frac == 0.5L && std::fmod(f, 2.0L) != 0) ? f + 1 : f;
}

template <class T>
StatusCode ownsLn_Sfs(const T* s, T* d, int64_t n, int32_t sf)
{
    constexpr T marker = std::numeric_limits<T>::min();
    constexpr long double top = std::numeric_limits<T>::max();
    StatusCode status = StatusOk;
    const auto mark = [&](int64_t i, T x) {
        d[i] = marker;
        if (status == StatusOk)
            status = x == 0 ? StatusWarnLnZeroArg : StatusWarnLnNegArg;
    };
    if (sf >= 0) {
        const Thresholds th = ownsLnThresholds(sf);
        for (int64_t i = 0; i < n; ++i) {
            const T x = s[i];
            if (x <= 0) {
                mark(i, x);
                continue;
            }
            int r = 0;
            for (int k = 0; k < th.n; ++k)
                r += int64_t(x) >= th.t[k];
            d[i] = T(r);
        }
        return status;
    }
    // 64-bit significands and rounding to nearest for the work; the caller's
    // x87 state comes back whole.
    const VmX87Guard<VmX87Rule::ExtendedNearest> x87;
    const int k = sf < -200 ? 200 : -sf;
    for (int64_t i = 0; i < n; ++i) {
        const T x = s[i];
        if (x <= 0) {
            mark(i, x);
            continue;
        }
        const long double r = ownsScaledLn(x, k);
        d[i] = r >= top ? std::numeric_limits<T>::max() : T(r);
    }
    return status;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsLn_16s_ISfs(int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    return ownsLn_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}

ZYLSIGNAL_API StatusCode zylsLn_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (pSrc == pDst)
        return zylsLn_16s_ISfs(pDst, len, scaleFactor);
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    return ownsLn_Sfs(pSrc, pDst, len, scaleFactor);
}

ZYLSIGNAL_API StatusCode zylsLn_32s_ISfs(int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    return ownsLn_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}

ZYLSIGNAL_API StatusCode zylsLn_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (pSrc == pDst)
        return zylsLn_32s_ISfs(pDst, len, scaleFactor);
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    return ownsLn_Sfs(pSrc, pDst, len, scaleFactor);
}

} // extern "C"
