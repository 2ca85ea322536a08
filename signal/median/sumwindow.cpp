// Sliding-window sums of integers into floats: dst[i] is the sum of the
// mask's M source values from position i, kept as one running sum (each
// output costs one exact integer difference, its conversion and one float
// addition). The first window is summed in a fixed order, which decides the
// result only when partial sums leave +-2^24.
#include "zylsignal.h"

#include <cstdint>

namespace {

// ((l0 + l4) + (l2 + l6)) + ((l1 + l5) + (l3 + l7)).
inline float ownsCombine8(const float* l)
{
    return ((l[0] + l[4]) + (l[2] + l[6])) + ((l[1] + l[5]) + (l[3] + l[7]));
}

// 16s: groups of eight from position 0, each combined as above and added to
// the sum; the rest one at a time from the highest position down.
float ownsFirstWindow(const int16_t* x, int32_t M)
{
    float s = 0.0f;
    int32_t k = 0;
    for (; k + 8 <= M; k += 8) {
        float g[8];
        for (int j = 0; j < 8; ++j)
            g[j] = float(x[k + j]);
        s += ownsCombine8(g);
    }
    for (int32_t i = M - 1; i >= k; --i)
        s += float(x[i]);
    return s;
}

// 8u: whole blocks of 32 into four eight-lane partial sums, combined lane
// by lane as (first + second) + (third + fourth) and then across lanes; the
// rest (r elements) eight lanes at a time into a fresh partial sum when r is
// 11 or more, else one at a time in increasing position.
float ownsFirstWindow(const uint8_t* x, int32_t M)
{
    float s = 0.0f;
    int32_t k = 0;
    if (M >= 32) {
        float p[4][8] = {};
        for (; k + 32 <= M; k += 32)
            for (int q = 0; q < 4; ++q)
                for (int j = 0; j < 8; ++j)
                    p[q][j] += float(x[k + 8 * q + j]);
        float l[8];
        for (int j = 0; j < 8; ++j)
            l[j] = (p[0][j] + p[1][j]) + (p[2][j] + p[3][j]);
        s = ownsCombine8(l);
    }
    const int32_t r = M - k;
    if (r >= 11) {
        float l[8] = {};
        for (int32_t i = 0; i < r; ++i)
            l[i % 8] += float(x[k + i]);
        s += ownsCombine8(l);
    } else {
        for (int32_t i = k; i < M; ++i)
            s += float(x[i]);
    }
    return s;
}

template <class T>
StatusCode ownsSumWindow(const T* src, float* dst, int32_t len, int32_t M)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (M < 1)
        return StatusBadMaskSize;
    float s = ownsFirstWindow(src, M);
    for (int32_t i = 0;; ++i) {
        dst[i] = s;
        if (i + 1 == len)
            break;
        s += float(int32_t(src[int64_t(i) + M]) - int32_t(src[i]));
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsSumWindow_8u32f(const uint8_t* pSrc, float* pDst, int32_t len, int32_t maskSize)
{
    return ownsSumWindow(pSrc, pDst, len, maskSize);
}
ZYLSIGNAL_API StatusCode zylsSumWindow_16s32f(const int16_t* pSrc, float* pDst, int32_t len, int32_t maskSize)
{
    return ownsSumWindow(pSrc, pDst, len, maskSize);
}

} // extern "C"
