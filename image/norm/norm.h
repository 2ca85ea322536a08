// The image norms: what their entry points share, and the L1 kernels of
// unsigned images that the image sums use as they are (for unsigned data
// the L1 norm is the sum).
#pragma once

#include "zylimage.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

// Argument checks of every norm after the pointers: a width or height below
// 1 is StatusBadSize and a step below 1 StatusBadStep; 16u functions test
// the steps first, every other type the size first. No step is compared
// with the row's length.
template <class T>
inline StatusCode ownNormChecks(RoiSize roi, std::initializer_list<int32_t> steps)
{
    bool badStep = false;
    for (int32_t s : steps)
        badStep = badStep || s < 1;
    const bool badSize = roi.width < 1 || roi.height < 1;
    if (std::is_same_v<T, uint16_t> && badStep)
        return StatusBadStep;
    if (badSize)
        return StatusBadSize;
    if (badStep)
        return StatusBadStep;
    return StatusOk;
}

// Channel sums of a region, exact while below 2^53, into sums[C]; any step
// (zero and negative ones too; 16u steps in whole elements, rounded toward
// minus infinity), width and height of at least 1.
void owniNormL1_8u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums);
void owniNormL1_8u_C3R(const uint8_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums);
void owniNormL1_8u_C4R(const uint8_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums);
void owniNormL1_16u_C1R(const uint16_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums);
void owniNormL1_16u_C3R(const uint16_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums);
void owniNormL1_16u_C4R(const uint16_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums);

// The relative norms' last step, per channel: the ratio of numerator to
// denominator (or the root of that ratio when the two are sums of squares),
// or, where the denominator counts as zero, a quiet NaN with the sign bit
// set (numerator zero too) or +infinity. Integer norms count as zero when
// they are 0; float norms when they are below 2^-1022, the smallest normal
// double, so subnormal values do too; a NaN numerator does not count as
// zero, a NaN denominator does unless kNanDenDivides. Returns
// StatusWarnDivByZero when any channel's denominator counted as zero; every
// channel is written either way.
template <bool kFloat, bool kNanDenDivides = false>
inline StatusCode ownRelRatio(const double* num, const double* den, int channels, bool rootOfQuotient, double* out)
{
    constexpr double kTiny = 0x1p-1022;
    bool struck = false;
    for (int c = 0; c < channels; ++c) {
        const double n = num[c], d = den[c];
        bool zeroDen, zeroNum;
        if constexpr (kFloat) {
            zeroDen = kNanDenDivides ? d < kTiny : !(d >= kTiny);
            zeroNum = n < kTiny;
        } else {
            zeroDen = d == 0.0;
            zeroNum = n == 0.0;
        }
        if (zeroDen) {
            struck = true;
            const uint64_t bits = zeroNum ? 0xFFF8000000000000ull : 0x7FF0000000000000ull;
            double v;
            std::memcpy(&v, &bits, 8);
            out[c] = v;
        } else {
            out[c] = rootOfQuotient ? std::sqrt(n / d) : n / d;
        }
    }
    return struck ? StatusWarnDivByZero : StatusOk;
}
