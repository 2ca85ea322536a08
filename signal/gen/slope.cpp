// Ramps x[i] = offset + slope * i. The ramp kernels add instead of
// multiplying: four vectors of W lanes (W = 4 floats, or 2 doubles for 64f,
// 32s and 32u) advance by 4 W slope a round, after single elements up to the
// destination's 16-byte boundary; so the values are offset + slope * i up to
// the rounding of those sums, and their last bits depend on where the
// destination starts.
//
// Integer forms fill the ranges that saturate with the limit instead of
// computing them: the boundary indices come from (limit - offset) / slope + 1,
// in single precision for 8u, 16s and 16u and in double for 32s and 32u (in
// double throughout, so that indices beyond 2^24 still start their fill at
// the right element). Every converted value saturates to the type, so a sum
// that rounds just past a limit stores the limit.
#include "zylsignal.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace {

// Values to elements: round to nearest in the current mode, saturate.
inline int32_t ownsCvtSat(float v, float lo, float hi)
{
    v = v < lo ? lo : (v > hi ? hi : v);
    return _mm_cvtss_si32(_mm_set_ss(v));
}
inline int32_t ownsCvtSat(double v, double lo, double hi)
{
    v = v < lo ? lo : (v > hi ? hi : v);
    return _mm_cvtsd_si32(_mm_set_sd(v));
}

template <class T> struct SlopeOut;
template <> struct SlopeOut<float> {
    using F = float;
    static constexpr F bias = 0;
    static void put(float* p, F v) { *p = v; }
};
template <> struct SlopeOut<double> {
    using F = double;
    static constexpr F bias = 0;
    static void put(double* p, F v) { *p = v; }
};
template <> struct SlopeOut<int16_t> {
    using F = float;
    static constexpr F bias = 0;
    static void put(int16_t* p, F v) { *p = int16_t(ownsCvtSat(v, -32768.0f, 32767.0f)); }
};
// 16u: the sums run 32768 lower and the signed result is moved back.
template <> struct SlopeOut<uint16_t> {
    using F = float;
    static constexpr F bias = -32768.0f;
    static void put(uint16_t* p, F v) { *p = uint16_t(ownsCvtSat(v, -32768.0f, 32767.0f) + 32768); }
};
template <> struct SlopeOut<uint8_t> {
    using F = float;
    static constexpr F bias = 0;
    static void put(uint8_t* p, F v) { *p = uint8_t(ownsCvtSat(v, 0.0f, 255.0f)); }
};
template <> struct SlopeOut<int32_t> {
    using F = double;
    static constexpr F bias = 0;
    static void put(int32_t* p, F v) { *p = ownsCvtSat(v, -2147483648.0, 2147483647.0); }
};
// 32u: the sums run 2^31 lower and the signed result is moved back.
template <> struct SlopeOut<uint32_t> {
    using F = double;
    static constexpr F bias = -2147483648.0;
    static void put(uint32_t* p, F v) { *p = uint32_t(ownsCvtSat(v, -2147483648.0, 2147483647.0)) + 0x80000000u; }
};

// The ramp kernel: count values offset + slope * i from dst. Lanes hold
// slope multiples (the 64f kernel: plain indices, multiplied by the slope
// when the rounds start).
template <class T, int W, bool IndexLanes>
void ownsSlopeRamp(T* dst, int32_t count, typename SlopeOut<T>::F offset, typename SlopeOut<T>::F slope)
{
    using F = typename SlopeOut<T>::F;
    using O = SlopeOut<T>;
    offset = offset + O::bias;
    F R[W];
    for (int l = 0; l < W; ++l)
        R[l] = IndexLanes ? F(l) : F(l) * slope;
    int32_t i = 0;
    while (i < count && (reinterpret_cast<uintptr_t>(dst + i) & 15) != 0) {
        O::put(dst + i, IndexLanes ? R[0] * slope + offset : R[0] + offset);
        for (int l = 0; l < W; ++l)
            R[l] += IndexLanes ? F(1) : slope;
        ++i;
    }
    F first;
    if (count - i >= 4 * W) {
        if (IndexLanes)
            for (int l = 0; l < W; ++l)
                R[l] = R[l] * slope;
        F S = slope + slope;
        if (W == 4)
            S = S + S;
        F S4 = S + S;
        S4 = S4 + S4;
        F V[4][W];
        for (int l = 0; l < W; ++l) {
            const F r1 = R[l] + S, r2 = r1 + S, r3 = r2 + S;
            V[0][l] = R[l] + offset;
            V[1][l] = r1 + offset;
            V[2][l] = r2 + offset;
            V[3][l] = r3 + offset;
        }
        for (; count - i >= 4 * W; i += 4 * W)
            for (int q = 0; q < 4; ++q)
                for (int l = 0; l < W; ++l) {
                    O::put(dst + i + q * W + l, V[q][l]);
                    V[q][l] += S4;
                }
        first = V[0][0];
    } else {
        first = IndexLanes ? R[0] * slope + offset : R[0] + offset;
    }
    for (F v = first; i < count; ++i, v += slope)
        O::put(dst + i, v);
}

void ownsSlopeRamp_32f(float* d, int32_t n, const float* o, const float* s) { ownsSlopeRamp<float, 4, false>(d, n, *o, *s); }
void ownsSlopeRamp_64f(double* d, int32_t n, const double* o, const double* s) { ownsSlopeRamp<double, 2, true>(d, n, *o, *s); }
void ownsSlopeRamp_16s(int16_t* d, int32_t n, const float* o, const float* s) { ownsSlopeRamp<int16_t, 4, false>(d, n, *o, *s); }
void ownsSlopeRamp_16u(uint16_t* d, int32_t n, const float* o, const float* s) { ownsSlopeRamp<uint16_t, 4, false>(d, n, *o, *s); }
void ownsSlopeRamp_8u(uint8_t* d, int32_t n, const float* o, const float* s) { ownsSlopeRamp<uint8_t, 4, false>(d, n, *o, *s); }
void ownsSlopeRamp_32s(int32_t* d, int32_t n, const double* o, const double* s) { ownsSlopeRamp<int32_t, 2, false>(d, n, *o, *s); }
void ownsSlopeRamp_32u(uint32_t* d, int32_t n, const double* o, const double* s) { ownsSlopeRamp<uint32_t, 2, false>(d, n, *o, *s); }

template <class T>
void ownsSlopeRampOf(T* d, int32_t n, typename SlopeOut<T>::F o, typename SlopeOut<T>::F s)
{
    if constexpr (std::is_same_v<T, int16_t>)
        ownsSlopeRamp_16s(d, n, &o, &s);
    else if constexpr (std::is_same_v<T, uint16_t>)
        ownsSlopeRamp_16u(d, n, &o, &s);
    else if constexpr (std::is_same_v<T, uint8_t>)
        ownsSlopeRamp_8u(d, n, &o, &s);
    else if constexpr (std::is_same_v<T, int32_t>)
        ownsSlopeRamp_32s(d, n, &o, &s);
    else
        ownsSlopeRamp_32u(d, n, &o, &s);
}

// The constant fills, through the set exports of the element's width.
template <class T>
void ownsSlopeFill(T* d, int64_t n, T v)
{
    if (n < 1)
        return;
    if constexpr (sizeof(T) == 1)
        zylsSet_8u(uint8_t(v), reinterpret_cast<uint8_t*>(d), int32_t(n));
    else if constexpr (sizeof(T) == 2)
        zylsSet_16s(int16_t(v), reinterpret_cast<int16_t*>(d), int32_t(n));
    else
        zylsSet_32s(int32_t(v), reinterpret_cast<int32_t*>(d), int32_t(n));
}

// A boundary index: truncated after clamping below at 0, 2^31 - 1 above 2^31.
template <class F>
inline int64_t ownsSlopeIndex(F k)
{
    if (!(k > 0))
        return 0;
    if (k > F(2147483648.0))
        return 2147483647;
    return int64_t(k);
}

template <class T>
StatusCode ownsVectorSlopeInt(T* dst, int32_t len, typename SlopeOut<T>::F offset, typename SlopeOut<T>::F slope)
{
    using F = typename SlopeOut<T>::F;
    if (!dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const F lo = F(std::numeric_limits<T>::min()), hi = F(std::numeric_limits<T>::max());
    if (slope == 0) {
        F v = offset;
        if (v > 0)
            v = v + F(0.5);
        else if (v < 0)
            v = v - F(0.5);
        v = v < lo ? lo : (v > hi ? hi : v);
        const int64_t t = _mm_cvttsd_si64(_mm_set_sd(double(v)));
        ownsSlopeFill(dst, len, T(t));
        return StatusOk;
    }
    const F inv = F(1) / slope;
    const F kLo = std::fma(lo - offset, inv, F(1));
    const F kHi = std::fma(hi - offset, inv, F(1));
    const int64_t nLo = ownsSlopeIndex(kLo);
    int64_t end = len, m = 0;
    if (slope > 0) {
        if (kHi >= 0 && kHi <= F(2147483648.0)) {
            const int64_t nHi = int64_t(kHi);
            if (nHi >= 1 && nHi < len) {
                ownsSlopeFill(dst + nHi, len - nHi, T(hi));
                end = nHi;
            }
        }
        if (nLo >= 1) {
            m = nLo < end ? nLo : end;
            ownsSlopeFill(dst, m, T(lo));
        }
    } else if (slope < 0) {
        const int64_t nHi = ownsSlopeIndex(kHi);
        if (nLo >= 1 && nLo < len) {
            ownsSlopeFill(dst + nLo, len - nLo, T(lo));
            end = nLo;
        }
        if (nHi >= 1) {
            m = nHi < end ? nHi : end;
            ownsSlopeFill(dst, m, T(hi));
        }
    }
    if (m < end) {
        const F off = m == 0 ? offset : std::fma(slope, F(m), offset);
        ownsSlopeRampOf(dst + m, int32_t(end - m), off, slope);
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsVectorSlope_32f(float* pDst, int32_t len, float offset, float slope)
{
    if (!pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsSlopeRamp_32f(pDst, len, &offset, &slope);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsVectorSlope_64f(double* pDst, int32_t len, double offset, double slope)
{
    if (!pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsSlopeRamp_64f(pDst, len, &offset, &slope);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsVectorSlope_8u(uint8_t* pDst, int32_t len, float offset, float slope)
{
    return ownsVectorSlopeInt(pDst, len, offset, slope);
}
ZYLSIGNAL_API StatusCode zylsVectorSlope_16s(int16_t* pDst, int32_t len, float offset, float slope)
{
    return ownsVectorSlopeInt(pDst, len, offset, slope);
}
ZYLSIGNAL_API StatusCode zylsVectorSlope_16u(uint16_t* pDst, int32_t len, float offset, float slope)
{
    return ownsVectorSlopeInt(pDst, len, offset, slope);
}
ZYLSIGNAL_API StatusCode zylsVectorSlope_32s(int32_t* pDst, int32_t len, double offset, double slope)
{
    return ownsVectorSlopeInt(pDst, len, offset, slope);
}
ZYLSIGNAL_API StatusCode zylsVectorSlope_32u(uint32_t* pDst, int32_t len, double offset, double slope)
{
    return ownsVectorSlopeInt(pDst, len, offset, slope);
}

} // extern "C"
