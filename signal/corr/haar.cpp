// One level of the Haar transform: pair averages and half differences, and
// back. The float and double kernels round every operation in their own
// precision; the 16-bit forms are exact integer formulas for every scale
// factor, rounded to nearest even and saturated.
#include "zylsignal.h"

#include <cstdint>

namespace {

template <class T>
void ownsWtHaarFwd(const T* __restrict src, int32_t len, T* __restrict low, T* __restrict high)
{
    const int32_t pairs = len / 2;
    for (int32_t i = 0; i < pairs; ++i) {
        const T x0 = src[2 * i];
        const T h = (src[2 * i + 1] - x0) * T(0.5);
        high[i] = h;
        low[i] = x0 + h;
    }
    if (len & 1)
        low[pairs] = src[len - 1];
}

template <class T>
void ownsWtHaarInv(const T* __restrict low, const T* __restrict high, T* __restrict dst, int32_t len)
{
    const int32_t pairs = len / 2;
    for (int32_t i = 0; i < pairs; ++i) {
        dst[2 * i] = low[i] - high[i];
        dst[2 * i + 1] = high[i] + low[i];
    }
    if (len & 1)
        dst[len - 1] = low[pairs];
}

inline int16_t ownsSat16(int64_t v)
{
    return int16_t(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
}

// v * 2^-k rounded to nearest, ties to even, exactly. |v| < 2^18 here, so a
// shift beyond 40 bits leaves 0 (right) or saturates whatever the sign (left).
inline int64_t ownsScaleRne(int64_t v, int32_t k)
{
    if (k > 0) {
        if (k > 40)
            return 0;
        return (v + (int64_t(1) << (k - 1)) - 1 + ((v >> k) & 1)) >> k;
    }
    if (k < 0) {
        if (k < -40)
            return v > 0 ? INT64_C(1) << 40 : v < 0 ? -(INT64_C(1) << 40) : 0;
        return v * (int64_t(1) << -k);
    }
    return v;
}

// Scale factor 0: rounded half sums and half differences. The half
// difference of (-32768, 32767) is 32767.5, which rounds to 32768: it is
// saturated rather than left to wrap.
void ownsWtHaarFwd_16s(const int16_t* __restrict src, int32_t len, int16_t* __restrict low, int16_t* __restrict high)
{
    const int32_t pairs = len / 2;
    for (int32_t i = 0; i < pairs; ++i) {
        const int32_t x0 = src[2 * i];
        const int32_t d = int32_t(src[2 * i + 1]) - x0;
        const int32_t q = d >> 1;
        const int32_t c = d & 1;
        const int32_t h = q + (c & q & 1);
        const int32_t s = x0 + q;
        const int32_t l = s + (c & s & 1);
        high[i] = ownsSat16(h);
        low[i] = ownsSat16(l);
    }
    if (len & 1)
        low[pairs] = src[len - 1];
}

void ownsWtHaarInv_16s(const int16_t* __restrict low, const int16_t* __restrict high, int16_t* __restrict dst, int32_t len)
{
    const int32_t pairs = len / 2;
    for (int32_t i = 0; i < pairs; ++i) {
        dst[2 * i] = ownsSat16(int32_t(low[i]) - high[i]);
        dst[2 * i + 1] = ownsSat16(int32_t(high[i]) + low[i]);
    }
    if (len & 1)
        dst[len - 1] = low[pairs];
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsWTHaarFwd_32f(const float* pSrc, int32_t len, float* pDstLow, float* pDstHigh)
{
    if (!pSrc || !pDstLow || !pDstHigh)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsWtHaarFwd(pSrc, len, pDstLow, pDstHigh);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWTHaarFwd_64f(const double* pSrc, int32_t len, double* pDstLow, double* pDstHigh)
{
    if (!pSrc || !pDstLow || !pDstHigh)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsWtHaarFwd(pSrc, len, pDstLow, pDstHigh);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWTHaarInv_32f(const float* pSrcLow, const float* pSrcHigh, float* pDst, int32_t len)
{
    if (!pSrcLow || !pSrcHigh || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsWtHaarInv(pSrcLow, pSrcHigh, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWTHaarInv_64f(const double* pSrcLow, const double* pSrcHigh, double* pDst, int32_t len)
{
    if (!pSrcLow || !pSrcHigh || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsWtHaarInv(pSrcLow, pSrcHigh, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWTHaarFwd_16s_Sfs(const int16_t* pSrc, int32_t len, int16_t* pDstLow, int16_t* pDstHigh, int32_t scaleFactor)
{
    if (!pSrc || !pDstLow || !pDstHigh)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (scaleFactor == 0) {
        ownsWtHaarFwd_16s(pSrc, len, pDstLow, pDstHigh);
        return StatusOk;
    }
    // Sum and difference times 2^-(s+1); the lone sample is twice itself
    // under the same shift. (s+1 cannot overflow: it is taken in 64 bits.)
    const int64_t k64 = int64_t(scaleFactor) + 1;
    const int32_t k = int32_t(k64 > 64 ? 64 : k64 < -64 ? -64 : k64);
    const int32_t pairs = len / 2;
    for (int32_t i = 0; i < pairs; ++i) {
        const int64_t x0 = pSrc[2 * i], x1 = pSrc[2 * i + 1];
        pDstLow[i] = ownsSat16(ownsScaleRne(x0 + x1, k));
        pDstHigh[i] = ownsSat16(ownsScaleRne(x1 - x0, k));
    }
    if (len & 1)
        pDstLow[pairs] = ownsSat16(ownsScaleRne(2 * int64_t(pSrc[len - 1]), k));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWTHaarInv_16s_Sfs(const int16_t* pSrcLow, const int16_t* pSrcHigh, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrcLow || !pSrcHigh || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (scaleFactor == 0) {
        ownsWtHaarInv_16s(pSrcLow, pSrcHigh, pDst, len);
        return StatusOk;
    }
    const int32_t k = scaleFactor > 64 ? 64 : scaleFactor < -64 ? -64 : scaleFactor;
    const int32_t pairs = len / 2;
    for (int32_t i = 0; i < pairs; ++i) {
        const int64_t l = pSrcLow[i], h = pSrcHigh[i];
        pDst[2 * i] = ownsSat16(ownsScaleRne(l - h, k));
        pDst[2 * i + 1] = ownsSat16(ownsScaleRne(l + h, k));
    }
    if (len & 1)
        pDst[len - 1] = ownsSat16(ownsScaleRne(pSrcLow[pairs], k));
    return StatusOk;
}

} // extern "C"
