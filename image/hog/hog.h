// Oriented-gradient histograms: the spec object and the stages
// behind the compute exports.
#pragma once

#include "zylimage.h"

#include <cstdint>

constexpr int32_t kHogSpecTag = 0x4B61738F;

// Lies at the caller's address as given; the weight table (four floats for
// every pixel of a block, row by row) follows the fixed fields.
struct HogSpec {
    int32_t tag;
    int32_t blockOrder;
    int32_t cellSize;
    int32_t blockSize;
    int32_t blockStride;
    int32_t nbins;
    float sigma;
    float threshold;
    int32_t winWidth;
    int32_t winHeight;
    int32_t cellsX;
    int32_t cellsY;
    int32_t blockLength;
    int32_t descLength;
};
static_assert(sizeof(HogSpec) == 14 * 4);

inline float* ownHogWeights(HogSpec* s)
{
    return reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(s) + sizeof(HogSpec));
}
inline const float* ownHogWeights(const HogSpec* s)
{
    return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(s) + sizeof(HogSpec));
}

// Writes gx (right minus left) and gy (lower minus upper) of every pixel into
// two planes of `stride` floats a row, the neighbours outside the region
// built by the border word.
using HogGradientFn = void (*)(float* gx, float* gy, int32_t stride, const void* pSrc, int32_t srcStep, RoiSize roi,
                               int32_t word, const void* pValue);

void ownHogGradient_8u_C1(float*, float*, int32_t, const void*, int32_t, RoiSize, int32_t, const void*);
void ownHogGradient_8u_C3(float*, float*, int32_t, const void*, int32_t, RoiSize, int32_t, const void*);
void ownHogGradient_16u_C1(float*, float*, int32_t, const void*, int32_t, RoiSize, int32_t, const void*);
void ownHogGradient_16u_C3(float*, float*, int32_t, const void*, int32_t, RoiSize, int32_t, const void*);
void ownHogGradient_16s_C1(float*, float*, int32_t, const void*, int32_t, RoiSize, int32_t, const void*);
void ownHogGradient_16s_C3(float*, float*, int32_t, const void*, int32_t, RoiSize, int32_t, const void*);
void ownHogGradient_32f_C1(float*, float*, int32_t, const void*, int32_t, RoiSize, int32_t, const void*);
void ownHogGradient_32f_C3(float*, float*, int32_t, const void*, int32_t, RoiSize, int32_t, const void*);
