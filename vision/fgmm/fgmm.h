// The background model's state record and its frame update, for the
// exports and for the tests that run the vector path against the scalar
// one.
#pragma once

#include "zylvision.h"

#include <cstdint>

struct FGMMState {
    uint32_t frame;
    uint8_t* counts;
    int32_t learnWindow;
    float initialVariance;
    float minVariance;
    float maxVariance;
    float backgroundFactor;
    float backgroundWeight;
    float matchFactor;
    float weightPrior;
    int32_t gaussCount;
    uint8_t shadowLabel;
    uint8_t shadowEnabled;
    float shadowMinRatio;
    int32_t maxGauss;
    float** weights;
    float** records;  // four floats a pixel: means of the three channels, variance
    int32_t** index;
};

// The state's start in the caller's buffer.
inline FGMMState* owncvFGMMAligned(void* buffer)
{
    const uintptr_t p = (reinterpret_cast<uintptr_t>(buffer) + 31) & ~uintptr_t(31);
    return reinterpret_cast<FGMMState*>(p);
}

// One frame on a state that passed the checks: frame counter, rates, the
// rows. With vectorGroups off, groups of four take the scalar path even
// where the build has the vector one.
void owncvFGMMUpdate(const uint8_t* pSrc, int32_t srcStep, uint8_t* pMask, int32_t maskStep, RoiSize roi,
                     FGMMState* s, double learningRate, bool vectorGroups);
