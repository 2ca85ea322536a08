// Complex 16-bit data as the magnitude, phase and power kernels read it:
// separate real and imaginary planes, or one interleaved vector.
#pragma once

#include "zylbase.h"

#include <cstdint>

struct Planar16s {
    const int16_t* re;
    const int16_t* im;
    int32_t real(int64_t i) const { return re[i]; }
    int32_t imag(int64_t i) const { return im[i]; }
};

struct Interleaved16sc {
    const Zyl16sc* p;
    int32_t real(int64_t i) const { return p[i].re; }
    int32_t imag(int64_t i) const { return p[i].im; }
};

// re^2 + im^2 exactly; only (-32768, -32768) reaches 2^31.
template <class Src>
inline uint32_t ownsPower16(Src s, int64_t i)
{
    const int32_t re = s.real(i), im = s.imag(i);
    return uint32_t(re * re) + uint32_t(im * im);
}

// The checks of the magnitude, phase and power exports: null pointers
// first, then the length.
template <class S, class D>
inline StatusCode ownsCheckPlanes(const S* re, const S* im, const D* dst, int32_t len)
{
    if (!re || !im || !dst)
        return StatusNullPointer;
    return len < 1 ? StatusBadSize : StatusOk;
}

template <class S, class D>
inline StatusCode ownsCheckVector(const S* src, const D* dst, int32_t len)
{
    if (!src || !dst)
        return StatusNullPointer;
    return len < 1 ? StatusBadSize : StatusOk;
}
