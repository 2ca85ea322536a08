// What the vision library's statistics and accumulation families share: the
// argument checks of images that come with a mask or a channel of interest,
// and the scalar square root their norms and deviations end with.
#pragma once

#include "zylvision.h"

#include <bit>
#include <cstdint>
#include <type_traits>

// Row y of an image of row step `step` bytes; steps are used as given.
template <class T>
inline T* owncvRow(T* p, int32_t step, int64_t y)
{
    using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(p) + int64_t(step) * y);
}

// c ? a : b without a branch: masks select pixels at random, and a branch
// a pixel costs more than the pixel's work.
inline float owncvPick(bool c, float a, float b)
{
    const uint32_t m = 0u - uint32_t(c);
    return std::bit_cast<float>((std::bit_cast<uint32_t>(a) & m) | (std::bit_cast<uint32_t>(b) & ~m));
}

inline uint32_t owncvPick(bool c, uint32_t a, uint32_t b)
{
    const uint32_t m = 0u - uint32_t(c);
    return (a & m) | (b & ~m);
}

// A step below the byte length of a row: the bound in 64 bits, so that no
// width makes it wrap.
inline bool owncvShortStep(int32_t step, int64_t bytesPerPixel, int32_t width)
{
    return int64_t(step) < bytesPerPixel * int64_t(width);
}

// A step that is not a whole number of elements of `elemBytes` bytes.
inline bool owncvStepNotMultiple(int32_t step, int elemBytes)
{
    return elemBytes > 1 && step % elemBytes != 0;
}

// The checks of the masked norms, after the null pointers: size, source
// steps (c channels of T), their alignment, the mask step and the channel of
// interest, in that order. The one-image forms of 16u and 32f test the mask
// step only after the source step's alignment; the others test it with the
// source steps. coi 0 means a one-channel form.
template <class T>
inline StatusCode owncvMaskedChecks(RoiSize roi, int channels, int32_t srcStep1, const int32_t* srcStep2,
                                    int32_t maskStep, int32_t coi)
{
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    constexpr int e = int(sizeof(T));
    const int64_t b = int64_t(channels) * e;
    const bool maskLate = e > 1 && srcStep2 == nullptr;
    if (owncvShortStep(srcStep1, b, roi.width) || (srcStep2 && owncvShortStep(*srcStep2, b, roi.width)) ||
        (!maskLate && owncvShortStep(maskStep, 1, roi.width)))
        return StatusBadStep;
    if (owncvStepNotMultiple(srcStep1, e) || (srcStep2 && owncvStepNotMultiple(*srcStep2, e)))
        return StatusStepNotMultiple;
    if (maskLate && owncvShortStep(maskStep, 1, roi.width))
        return StatusBadStep;
    if (channels == 3 && (coi < 1 || coi > 3))
        return StatusBadChannelOfInterest;
    return StatusOk;
}

// The correctly rounded square root for +0 to +infinity; -0 gives -0, a NaN
// the same NaN made quiet, any other negative value the default NaN.
double owncvSqrt_64f(double x);

// The quotient of a relative norm: N / D (or its root), or, for a D that is
// exactly zero, the default NaN (N zero too), +Inf (N above zero) or -Inf
// (N a NaN) with StatusWarnDivByZero.
StatusCode owncvRelQuotient(double n, double d, bool root, double* pValue);
