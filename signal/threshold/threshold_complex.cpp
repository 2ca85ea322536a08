// Thresholds of complex values by magnitude: GT moves elements outside the
// circle of radius level onto it, LT those inside (the zero element to
// (level, 0)), both keeping the phase; the Val forms replace such elements
// by a value. The squared magnitude m = re^2 + im^2 is compared with level^2:
// exactly in 64-bit integers for 16sc, in the element's precision for the
// float types. Elements not beyond the level are left bit for bit.
//
// The scale factor level / |z| comes from m; where m has underflowed to a
// subnormal or overflowed (parts finite), it comes from |z| taken without
// squaring instead, so tiny and huge elements still land on the circle.
#include "zylsignal.h"

#include "signal/threshold/map.h"


#include <cfloat>
#include <cmath>
#include <cstdint>

namespace {

enum : int32_t { RelLess = 0, RelGreater = 4 };

// ---- 16sc ----------------------------------------------------------------------------------------

inline int64_t ownsSqrMag(Zyl16sc z)
{
    return int64_t(z.re) * z.re + int64_t(z.im) * z.im;
}

// Each part becomes sign(p) * min(32767, trunc(|p| * k + c)): c slightly
// above 0 rounds magnitudes down (GT), slightly below 1 rounds them up (LT).
inline Zyl16sc ownsScale16sc(Zyl16sc z, int64_t m, int64_t L, double c)
{
    const double k = std::sqrt(double(L) / double(m));
    auto part = [&](int16_t p) {
        const double a = std::fabs(double(p)) * k + c;
        const double t = std::trunc(a);
        const int32_t v = t > 32767.0 ? 32767 : int32_t(t);
        return int16_t(p < 0 ? -v : v);
    };
    return Zyl16sc{part(z.re), part(z.im)};
}

// Level zero: GT zeroes every element, LT copies (out of place, element by
// element in ascending order) or does nothing.
template <class C>
void ownsThresholdLevelZero(const C* src, C* dst, int32_t len, int32_t relOp)
{
    if (relOp == RelGreater) {
        for (int32_t i = 0; i < len; ++i)
            dst[i] = C{};
    } else if (src != dst) {
        for (int32_t i = 0; i < len; ++i) {
            const C z = src[i];
            dst[i] = z;
        }
    }
}

StatusCode ownsThreshold16sc(const Zyl16sc* src, Zyl16sc* dst, int32_t len, int16_t level, int32_t relOp)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    if (relOp != RelLess && relOp != RelGreater)
        return StatusBadArgument;
    if (level < 0)
        return StatusNegativeLevel;
    if (level == 0) {
        ownsThresholdLevelZero(src, dst, len, relOp);
        return StatusOk;
    }
    const int64_t L = int64_t(level) * level;
    if (relOp == RelGreater) {
        ownsThresholdMap(src, dst, len, [=](Zyl16sc z) {
            const int64_t m = ownsSqrMag(z);
            return m > L ? ownsScale16sc(z, m, L, 1.25e-11) : z;
        });
    } else {
        const double c = 0.9999999999582077; // the double 0x3FEFFFFFFFFA4190
        ownsThresholdMap(src, dst, len, [=](Zyl16sc z) {
            const int64_t m = ownsSqrMag(z);
            if (m == 0)
                return Zyl16sc{level, z.im};
            return m < L ? ownsScale16sc(z, m, L, c) : z;
        });
    }
    return StatusOk;
}

template <bool Greater>
StatusCode ownsThresholdVal16sc(const Zyl16sc* src, Zyl16sc* dst, int32_t len, int16_t level, Zyl16sc value)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    if (level < 0)
        return StatusNegativeLevel;
    const int64_t L = int64_t(level) * level;
    ownsThresholdMap(src, dst, len, [=](Zyl16sc z) {
        const int64_t m = ownsSqrMag(z);
        return (Greater ? m > L : m < L) ? value : z;
    });
    return StatusOk;
}

// ---- 32fc and 64fc ---------------------------------------------------------------------------------

// level / |z| in single precision, level / sqrt(m) by a true root and
// quotient (the processor's root estimate differs between processors).
inline float ownsCircleFactor32f(float m, float level, Zyl32fc z)
{
    if (m < FLT_MIN || m > FLT_MAX) {
        if (std::isfinite(z.re) && std::isfinite(z.im))
            return float(double(level) / std::hypot(double(z.re), double(z.im)));
    }
    return level / std::sqrt(m);
}

// level / |z| in double precision: sqrt(L / m).
inline double ownsCircleFactor64f(double m, double L, double level, Zyl64fc z)
{
    const double q = L / m;
    if ((m < DBL_MIN || m > DBL_MAX || !(q <= DBL_MAX)) && std::isfinite(z.re) && std::isfinite(z.im) && m == m)
        return level / std::hypot(z.re, z.im);
    return std::sqrt(q);
}

template <class C, class R>
inline C ownsScaleBy(C z, R f)
{
    return C{z.re * f, z.im * f};
}

template <class C, class R>
StatusCode ownsThresholdCplx(const C* src, C* dst, int32_t len, R level, int32_t relOp)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    if (relOp != RelLess && relOp != RelGreater)
        return StatusBadArgument;
    if (level < 0)
        return StatusNegativeLevel;
    if (level == 0) {
        ownsThresholdLevelZero(src, dst, len, relOp);
        return StatusOk;
    }
    const R L = level * level;
    auto factor = [=](C z, R m) {
        if constexpr (sizeof(R) == 4)
            return ownsCircleFactor32f(m, level, z);
        else
            return ownsCircleFactor64f(m, L, level, z);
    };
    if (relOp == RelGreater) {
        ownsThresholdMap(src, dst, len, [=](C z) {
            const R m = z.re * z.re + z.im * z.im;
            return m > L ? ownsScaleBy(z, factor(z, m)) : z;
        });
    } else {
        // Not (m >= L): NaN elements are scaled, which makes both parts NaN.
        ownsThresholdMap(src, dst, len, [=](C z) {
            const R m = z.re * z.re + z.im * z.im;
            if (m == 0)
                return C{level, z.im};
            return !(m >= L) ? ownsScaleBy(z, factor(z, m)) : z;
        });
    }
    return StatusOk;
}

template <bool Greater, class C, class R>
StatusCode ownsThresholdValCplx(const C* src, C* dst, int32_t len, R level, C value)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    if (level < 0)
        return StatusNegativeLevel;
    const R L = level * level;
    ownsThresholdMap(src, dst, len, [=](C z) {
        const R m = z.re * z.re + z.im * z.im;
        // GTVal replaces unless m <= L (so NaNs too); LTVal where m < L.
        return (Greater ? !(m <= L) : m < L) ? value : z;
    });
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsThreshold_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int16_t level, int32_t relOp)
{
    return ownsThreshold16sc(pSrc, pDst, len, level, relOp);
}
ZYLSIGNAL_API StatusCode zylsThreshold_16sc_I(Zyl16sc* pSrcDst, int32_t len, int16_t level, int32_t relOp)
{
    return ownsThreshold16sc(pSrcDst, pSrcDst, len, level, relOp);
}
ZYLSIGNAL_API StatusCode zylsThreshold_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level, int32_t relOp)
{
    return ownsThresholdCplx(pSrc, pDst, len, level, relOp);
}
ZYLSIGNAL_API StatusCode zylsThreshold_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level, int32_t relOp)
{
    return ownsThresholdCplx(pSrcDst, pSrcDst, len, level, relOp);
}
ZYLSIGNAL_API StatusCode zylsThreshold_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level, int32_t relOp)
{
    return ownsThresholdCplx(pSrc, pDst, len, level, relOp);
}
ZYLSIGNAL_API StatusCode zylsThreshold_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level, int32_t relOp)
{
    return ownsThresholdCplx(pSrcDst, pSrcDst, len, level, relOp);
}

ZYLSIGNAL_API StatusCode zylsThreshold_GT_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int16_t level)
{
    return zylsThreshold_16sc(pSrc, pDst, len, level, RelGreater);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GT_16sc_I(Zyl16sc* pSrcDst, int32_t len, int16_t level)
{
    return zylsThreshold_16sc_I(pSrcDst, len, level, RelGreater);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level)
{
    return zylsThreshold_32fc(pSrc, pDst, len, level, RelGreater);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level)
{
    return zylsThreshold_32fc_I(pSrcDst, len, level, RelGreater);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GT_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level)
{
    return zylsThreshold_64fc(pSrc, pDst, len, level, RelGreater);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GT_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level)
{
    return zylsThreshold_64fc_I(pSrcDst, len, level, RelGreater);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int16_t level)
{
    return zylsThreshold_16sc(pSrc, pDst, len, level, RelLess);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_16sc_I(Zyl16sc* pSrcDst, int32_t len, int16_t level)
{
    return zylsThreshold_16sc_I(pSrcDst, len, level, RelLess);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level)
{
    return zylsThreshold_32fc(pSrc, pDst, len, level, RelLess);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level)
{
    return zylsThreshold_32fc_I(pSrcDst, len, level, RelLess);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level)
{
    return zylsThreshold_64fc(pSrc, pDst, len, level, RelLess);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level)
{
    return zylsThreshold_64fc_I(pSrcDst, len, level, RelLess);
}

ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int16_t level, Zyl16sc value)
{
    return ownsThresholdVal16sc<true>(pSrc, pDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_16sc_I(Zyl16sc* pSrcDst, int32_t len, int16_t level, Zyl16sc value)
{
    return ownsThresholdVal16sc<true>(pSrcDst, pSrcDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level, Zyl32fc value)
{
    return ownsThresholdValCplx<true>(pSrc, pDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level, Zyl32fc value)
{
    return ownsThresholdValCplx<true>(pSrcDst, pSrcDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level, Zyl64fc value)
{
    return ownsThresholdValCplx<true>(pSrc, pDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level, Zyl64fc value)
{
    return ownsThresholdValCplx<true>(pSrcDst, pSrcDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int16_t level, Zyl16sc value)
{
    return ownsThresholdVal16sc<false>(pSrc, pDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_16sc_I(Zyl16sc* pSrcDst, int32_t len, int16_t level, Zyl16sc value)
{
    return ownsThresholdVal16sc<false>(pSrcDst, pSrcDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level, Zyl32fc value)
{
    return ownsThresholdValCplx<false>(pSrc, pDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level, Zyl32fc value)
{
    return ownsThresholdValCplx<false>(pSrcDst, pSrcDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level, Zyl64fc value)
{
    return ownsThresholdValCplx<false>(pSrc, pDst, len, level, value);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level, Zyl64fc value)
{
    return ownsThresholdValCplx<false>(pSrcDst, pSrcDst, len, level, value);
}

} // extern "C"
