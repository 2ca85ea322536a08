// The spec object objects of the two-dimensional Fourier transforms and the
// column movers they share with the convolution, template matching and the
// least-squares filter. The field order is part of the objects' contract
// inside the library: other families read the width, height and the
// one-dimensional spec objects of a DFT2DSpec directly.
#pragma once

#include "zylimage.h"
#include "zylsignal.h"

#include <cstdint>

// Power-of-two sides: a 128-byte header at the first 64-byte boundary of the
// caller's memory, then the one-dimensional spec objects.
struct FFT2DSpec {
    int32_t tag;  // 27 complex, 28 real
    int32_t orderX;
    int32_t orderY;
    int32_t hint;
    int32_t workSize;  // bytes the compute calls use behind the buffer's alignment
    FFTSpec_C_32fc* rowC;
    FFTSpec_C_32fc* colC;  // complex: null for square images (rowC serves)
    FFTSpec_R_32f* rowR;
    FFTSpec_R_32f* colR;   // null for square images (rowR serves)
};

// Any sides: a 64-byte header, then the one-dimensional spec objects.
struct DFT2DSpec {
    int32_t tag;  // 29 complex, 30 real
    int32_t width;
    int32_t height;
    int32_t hint;
    int32_t workSize;
    DFTSpec_C_32fc* rowC;
    DFTSpec_C_32fc* colC;  // complex: null for square images; real: always set
    DFTSpec_R_32f* rowR;
    DFTSpec_R_32f* colR;   // null for square images
};

static_assert(sizeof(FFT2DSpec) <= 128 && sizeof(DFT2DSpec) <= 64);

inline constexpr int32_t kFft2DTagC = 27;
inline constexpr int32_t kFft2DTagR = 28;
inline constexpr int32_t kDft2DTagC = 29;
inline constexpr int32_t kDft2DTagR = 30;

template <class T>
inline T* ownAlign64(T* p)
{
    return reinterpret_cast<T*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

inline int64_t ownR64(int64_t x)
{
    return (x + 63) & ~int64_t(63);
}

// Eight adjacent complex columns of n rows, step bytes apart, to and from
// eight contiguous vectors of n elements (vector j is column j). Bits move
// unchanged.
void owniGatherCols8_32fc(const Zyl32fc* img, int64_t step, Zyl32fc* buf, int64_t n);
void owniScatterCols8_32fc(Zyl32fc* img, int64_t step, const Zyl32fc* buf, int64_t n);
// One pass over the rows of a column block: row by row, the eight buffer
// elements of the row go out to `out` (unless null), then the eight of `in`
// (unless null) take their buffer places. The scatter of one block and the
// gather of the next so visit each row once; backward runs from the last row
// to the first, so that a pass starts on the rows the one before it ended on.
void owniMoveCols8_32fc(Zyl32fc* out, int64_t outStep, const Zyl32fc* in, int64_t inStep, Zyl32fc* buf, int64_t n,
                        bool backward);
