// Thresholds of the magnitudes of real values, the sign kept: GTAbs limits
// magnitudes to the level, LTAbs raises magnitudes below it to the level,
// LTAbsVal replaces elements of small magnitude by a value.
#include "zylsignal.h"

#include "signal/threshold/map.h"
#include "signal/vector/copy.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

template <class T, class F>
StatusCode ownsThresholdLevel(const T* src, T* dst, int32_t len, T level, F f)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    if (level < 0)
        return StatusNegativeLevel;
    ownsThresholdMap(src, dst, len, f);
    return StatusOk;
}

// GTAbs: the clamp to [-level, level]; the most negative integer becomes
// -level.
template <class T>
StatusCode ownsThresholdGTAbsInt(const T* src, T* dst, int32_t len, T level)
{
    const T lo = T(-level);
    return ownsThresholdLevel(src, dst, len, level, [=](T x) { return x > level ? level : (x < lo ? lo : x); });
}

// 32f: max(min(x, level), -level) with the second operand on a tie or an
// unordered pair, so a NaN becomes the level.
StatusCode ownsThresholdGTAbs_32f(const float* src, float* dst, int32_t len, float level)
{
    const float lo = -level;
    return ownsThresholdLevel(src, dst, len, level, [=](float x) {
        const float m = x < level ? x : level;
        return m > lo ? m : lo;
    });
}

// 64f: min(level, max(-level, x)) with the same rule, so a NaN stays.
StatusCode ownsThresholdGTAbs_64f(const double* src, double* dst, int32_t len, double level)
{
    const double lo = -level;
    return ownsThresholdLevel(src, dst, len, level, [=](double x) {
        const double m = lo > x ? lo : x;
        return level < m ? level : m;
    });
}

// LTAbs of 16s on the bits as unsigned numbers u: min(max(u, level),
// 65536 - level). Level 0 copies (out of place) or does nothing.
StatusCode ownsThresholdLTAbs_16s(const int16_t* src, int16_t* dst, int32_t len, int16_t level, bool inPlace)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    if (level < 0)
        return StatusNegativeLevel;
    if (level == 0)
        return inPlace ? StatusOk : zylsCopy_16s(src, dst, len);
    const uint16_t lo = uint16_t(level), hi = uint16_t(65536 - level);
    ownsThresholdMap(reinterpret_cast<const uint16_t*>(src), reinterpret_cast<uint16_t*>(dst), len, [=](uint16_t u) {
        const uint16_t m = u > lo ? u : lo;
        return m < hi ? m : hi;
    });
    return StatusOk;
}

// LTAbs of 32s: -level < x < level becomes -level (x negative) or level.
StatusCode ownsThresholdLTAbs_32s(const int32_t* src, int32_t* dst, int32_t len, int32_t level)
{
    return ownsThresholdLevel(src, dst, len, level, [=](int32_t x) {
        const bool small = x > -level && x < level;
        return small ? (x < 0 ? -level : level) : x;
    });
}

// LTAbs of floats on the bits: the sign of x with the larger of its
// magnitude bits and the level's bits (compared as signed integers), so
// NaNs and infinities stay and a level of -0.0 changes nothing.
template <class T, class I>
StatusCode ownsThresholdLTAbsFloat(const T* src, T* dst, int32_t len, T level)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    if (level < 0)
        return StatusNegativeLevel;
    I lb;
    std::memcpy(&lb, &level, sizeof(T));
    constexpr I magMask = std::numeric_limits<I>::max();
    ownsThresholdMap(reinterpret_cast<const I*>(src), reinterpret_cast<I*>(dst), len, [=](I b) {
        const I mag = I(b & magMask);
        return I((b & ~magMask) | (mag > lb ? mag : lb));
    });
    return StatusOk;
}

// The int64-length LTAbs: chunks of 2^29 - 1 (32f) or 2^28 - 1 (64f)
// elements through the int32 form, the length tested first.
template <class T, class F>
StatusCode ownsThresholdChunks_L(int64_t len, int64_t chunk, F call)
{
    if (len < 1)
        return StatusBadSize;
    StatusCode st = StatusOk;
    for (int64_t off = 0; off < len; off += chunk) {
        st = call(off, int32_t(std::min(chunk, len - off)));
        if (st < 0)
            return st;
    }
    return st;
}

// LTAbsVal: integers compare the magnitude saturated to the largest value
// of the type; floats the ordered |x| < level.
template <class T>
StatusCode ownsThresholdLTAbsVal(const T* src, T* dst, int32_t len, T level, T value)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    ownsThresholdMap(src, dst, len, [=](T x) {
        T mag;
        if constexpr (std::is_floating_point_v<T>)
            mag = x < 0 ? -x : x;
        else
            mag = x < 0 ? (x == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : T(-x)) : x;
        return mag < level ? value : x;
    });
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level)
{
    return ownsThresholdGTAbsInt(pSrc, pDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_16s_I(int16_t* pSrcDst, int32_t len, int16_t level)
{
    return ownsThresholdGTAbsInt(pSrcDst, pSrcDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t level)
{
    return ownsThresholdGTAbsInt(pSrc, pDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_32s_I(int32_t* pSrcDst, int32_t len, int32_t level)
{
    return ownsThresholdGTAbsInt(pSrcDst, pSrcDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_32f(const float* pSrc, float* pDst, int32_t len, float level)
{
    return ownsThresholdGTAbs_32f(pSrc, pDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_32f_I(float* pSrcDst, int32_t len, float level)
{
    return ownsThresholdGTAbs_32f(pSrcDst, pSrcDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_64f(const double* pSrc, double* pDst, int32_t len, double level)
{
    return ownsThresholdGTAbs_64f(pSrc, pDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_64f_I(double* pSrcDst, int32_t len, double level)
{
    return ownsThresholdGTAbs_64f(pSrcDst, pSrcDst, len, level);
}

ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level)
{
    return ownsThresholdLTAbs_16s(pSrc, pDst, len, level, false);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_16s_I(int16_t* pSrcDst, int32_t len, int16_t level)
{
    return ownsThresholdLTAbs_16s(pSrcDst, pSrcDst, len, level, true);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t level)
{
    return ownsThresholdLTAbs_32s(pSrc, pDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32s_I(int32_t* pSrcDst, int32_t len, int32_t level)
{
    return ownsThresholdLTAbs_32s(pSrcDst, pSrcDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32f(const float* pSrc, float* pDst, int32_t len, float level)
{
    return ownsThresholdLTAbsFloat<float, int32_t>(pSrc, pDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32f_I(float* pSrcDst, int32_t len, float level)
{
    return ownsThresholdLTAbsFloat<float, int32_t>(pSrcDst, pSrcDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_64f(const double* pSrc, double* pDst, int32_t len, double level)
{
    return ownsThresholdLTAbsFloat<double, int64_t>(pSrc, pDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_64f_I(double* pSrcDst, int32_t len, double level)
{
    return ownsThresholdLTAbsFloat<double, int64_t>(pSrcDst, pSrcDst, len, level);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32f_L(const float* pSrc, float* pDst, int64_t len, float level)
{
    return ownsThresholdChunks_L<float>(len, 536870911, [&](int64_t off, int32_t n) {
        return zylsThreshold_LTAbs_32f(pSrc ? pSrc + off : nullptr, pDst ? pDst + off : nullptr, n, level);
    });
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32f_I_L(float* pSrcDst, int64_t len, float level)
{
    return ownsThresholdChunks_L<float>(len, 536870911, [&](int64_t off, int32_t n) {
        return zylsThreshold_LTAbs_32f_I(pSrcDst ? pSrcDst + off : nullptr, n, level);
    });
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_64f_L(const double* pSrc, double* pDst, int64_t len, double level)
{
    return ownsThresholdChunks_L<double>(len, 268435455, [&](int64_t off, int32_t n) {
        return zylsThreshold_LTAbs_64f(pSrc ? pSrc + off : nullptr, pDst ? pDst + off : nullptr, n, level);
    });
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_64f_I_L(double* pSrcDst, int64_t len, double level)
{
    return ownsThresholdChunks_L<double>(len, 268435455, [&](int64_t off, int32_t n) {
        return zylsThreshold_LTAbs_64f_I(pSrcDst ? pSrcDst + off : nullptr, n, level);
    });
}

ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level, int16_t value)
{
    return ownsThresholdLTAbsVal(pSrc, pDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_16s_I(int16_t* pSrcDst, int32_t len, int16_t level, int16_t value)
{
    return ownsThresholdLTAbsVal(pSrcDst, pSrcDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t level, int32_t value)
{
    return ownsThresholdLTAbsVal(pSrc, pDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_32s_I(int32_t* pSrcDst, int32_t len, int32_t level, int32_t value)
{
    return ownsThresholdLTAbsVal(pSrcDst, pSrcDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_32f(const float* pSrc, float* pDst, int32_t len, float level, float value)
{
    return ownsThresholdLTAbsVal(pSrc, pDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_32f_I(float* pSrcDst, int32_t len, float level, float value)
{
    return ownsThresholdLTAbsVal(pSrcDst, pSrcDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_64f(const double* pSrc, double* pDst, int32_t len, double level, double value)
{
    return ownsThresholdLTAbsVal(pSrc, pDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_64f_I(double* pSrcDst, int32_t len, double level, double value)
{
    return ownsThresholdLTAbsVal(pSrcDst, pSrcDst, len, level, value);
}

} // extern "C"
