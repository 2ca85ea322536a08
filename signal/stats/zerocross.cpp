// Zero crossings of a signal, counted over the neighbouring pairs by one of
// three rules: a negative product, differing sign bits, or half the sum of
// the steps of the sign function (-1, 0, +1). A length of 0 or below is
// StatusBadSize; a single sample has no pairs and gives 0.
#include "zylsignal.h"

#include <bit>
#include <cstdint>

namespace {

inline StatusCode ownsCheckZc(const void* src, int32_t len, const void* res, ZeroCrossingKind kind)
{
    if (!src || !res)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (kind < ZcProduct || kind > ZcSignDiff)
        return StatusBadRange;
    return StatusOk;
}

template <class T>
inline int32_t ownsSignOf(T x)
{
    return (x > T(0)) - (x < T(0));
}

inline uint32_t ownsSignBit(float x)
{
    return std::bit_cast<uint32_t>(x) >> 31;
}

inline uint32_t ownsSignBit(int16_t x)
{
    return x < 0;
}

// The count: pairs with a negative product (floats: the rounded product,
// so an underflow to -0 does not count and an overflow to -Inf does), with
// differing sign bits, or the sum of |s(x[i+1]) - s(x[i])|.
template <class T>
int64_t ownsZeroCrossCount(const T* x, int32_t len, ZeroCrossingKind kind)
{
    int64_t c = 0;
    switch (kind) {
    case ZcProduct:
        for (int32_t i = 0; i + 1 < len; ++i) {
            if constexpr (sizeof(T) == 2)
                c += int32_t(x[i]) * int32_t(x[i + 1]) < 0;
            else
                c += x[i] * x[i + 1] < T(0);
        }
        break;
    case ZcSignBit:
        for (int32_t i = 0; i + 1 < len; ++i)
            c += ownsSignBit(x[i]) != ownsSignBit(x[i + 1]);
        break;
    default:
        for (int32_t i = 0; i + 1 < len; ++i) {
            const int32_t d = ownsSignOf(x[i + 1]) - ownsSignOf(x[i]);
            c += d < 0 ? -d : d;
        }
        break;
    }
    return c;
}

} // namespace

extern "C" {

// 16-bit data: the sign-step total is halved by a shift (an odd total drops
// its half).
ZYLSIGNAL_API StatusCode zylsZeroCrossing_16s32f(const int16_t* pSrc, int32_t len, float* pValZC, ZeroCrossingKind kind)
{
    if (const StatusCode st = ownsCheckZc(pSrc, len, pValZC, kind))
        return st;
    const int64_t c = ownsZeroCrossCount(pSrc, len, kind);
    *pValZC = float(kind == ZcSignDiff ? c >> 1 : c);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsZeroCrossing_32f(const float* pSrc, int32_t len, float* pValZC, ZeroCrossingKind kind)
{
    if (const StatusCode st = ownsCheckZc(pSrc, len, pValZC, kind))
        return st;
    const int64_t c = ownsZeroCrossCount(pSrc, len, kind);
    *pValZC = kind == ZcSignDiff ? float(c) * 0.5f : float(c);
    return StatusOk;
}

} // extern "C"
