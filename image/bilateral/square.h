// The bilateral filter over a square window: its spec record, the
// pixel kernels and the driver that gives them padded strips where a side's
// neighbours are not in memory.
#pragma once

#include "zylimage.h"

#include <cstdint>

struct FilterBilateralSpec {
    int32_t kind; // 0/1 8u C1/C3, 2/3 32f, 4/5 64f
    int64_t maskWidth;
    int64_t maskHeight;
    const float* spatialWeights32f;
    const double* spatialWeights64f;
    const float* rangeWeights;
    int32_t rangeWeightCount;
    double rangeVariance;
    double spatialVariance;
    int32_t channels;
    int32_t distance;
};
static_assert(sizeof(FilterBilateralSpec) <= 128);

inline uint8_t* ownBilateralAlign(uint8_t* p)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}
inline const FilterBilateralSpec* ownBilateralSpecAt(const uint8_t* p)
{
    return reinterpret_cast<const FilterBilateralSpec*>(ownBilateralAlign(const_cast<uint8_t*>(p)));
}

enum class BilLayout { C1, C3, P3 };

// Planes of an image: one base and step for C1 and C3, three for P3.
template <class T>
struct BilPlanes {
    const T* src[3];
    int64_t srcStep[3];
    T* dst[3];
    int64_t dstStep[3];
};

template <class T, BilLayout L>
StatusCode ownFilterBilateralRun(const BilPlanes<T>& img, RoiSizeL roi, int32_t word, const T* pValue,
                                 const uint8_t* pSpec, uint8_t* pBuffer);
