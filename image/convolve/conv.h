// The plan of one convolution call: which operand is the image, which path
// computes it, the tiles of the transform path and the cut of the caller's
// work buffer. The entries and the size query build it with one function so
// that the buffer they ask for and the buffer the drivers use stay in step.
#pragma once

#include "zylimage.h"

#include <cstdint>

enum ConvPathCode : int32_t {
    ConvPathFullDirect = 1,
    ConvPathFullFft = 2,
    ConvPathValidFilter = 3,
    ConvPathValidDirect = 4,
    ConvPathValidFft = 5,
};

struct ConvPlan {
    RoiSize imageSize;
    RoiSize kernelSize;
    int32_t tileSize[2];
    int32_t tileStep[2];
    RoiSize dstSize;
    const void* pImage;
    const void* pKernel;
    void* pDst;
    uint8_t* pBuffer;
    int32_t imageStep;
    int32_t kernelStep;
    int32_t dstStep;
    int32_t orderX;
    int32_t orderY;
    int32_t specBytes;
    int32_t initBytes;
    int32_t workBytes;
    int32_t auxBytes;
    int32_t pathCode;
    float invDivisor;
    int32_t channels;
};

// Element types the family serves, by data type code.
enum ConvType : int32_t { ConvType8u = 1, ConvType16s = 7, ConvType32f = 13 };

// Orders the operands, picks the path and sizes the buffer parts. The first
// operand's fields (size, pointer, step) must be in imageSize/pImage/
// imageStep and the second's in kernelSize/pKernel/kernelStep on entry; they
// are exchanged when the second is the image. Returns StatusBadAlgType,
// StatusBadSize (valid shape, image smaller than kernel), the transform size
// query's failure, or StatusSizeOverflow when the parts do not fit an int32.
// *pTotal receives the whole buffer size (parts plus 64).
StatusCode ownConvMakePlan(ConvPlan* plan, int32_t type, int32_t algType, int64_t* pTotal);

// Drivers by type; each serves every layout and path of its type.
StatusCode ownConvRun_8u(const ConvPlan* plan);
StatusCode ownConvRun_16s(const ConvPlan* plan);
StatusCode ownConvRun_32f(const ConvPlan* plan);

// Transform-tiled paths (full and valid).
StatusCode ownConvFft_8u(const ConvPlan* plan);
StatusCode ownConvFft_16s(const ConvPlan* plan);
StatusCode ownConvFft_32f(const ConvPlan* plan);

// One-channel valid paths through the general filter.
StatusCode ownConvValidFilter_32f_C1R(const ConvPlan* plan);
StatusCode ownConvValidFilter_16s_C1R(const ConvPlan* plan);
StatusCode ownConvValidDirect_32f_C1R(const ConvPlan* plan);

// Smallest k >= 1 with 2^k >= n, or 31 when no such order fits an int32.
inline int32_t ownConvOrder(int64_t n)
{
    int32_t k = 1;
    while (k < 31 && (int64_t(1) << k) < n)
        ++k;
    return k;
}

inline int64_t ownRound64(int64_t n) { return (n + 63) & ~int64_t(63); }
