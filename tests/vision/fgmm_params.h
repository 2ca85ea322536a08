// The background-model parameters the tests start from: 500-frame window,
// variances 225 (16 .. 1125), shadows on with label 127.
#pragma once

#include "zylvision.h"

namespace zyltest {

inline FGMMParams fgmmTestParams(int K)
{
    FGMMParams p{};
    p.learnWindow = 500;
    p.gaussCount = K;
    p.initialVariance = 225.0f;
    p.minVariance = 16.0f;
    p.maxVariance = 5 * 225.0f;
    p.backgroundFactor = 16.0f;
    p.backgroundWeight = 0.9f;
    p.matchFactor = 9.0f;
    p.weightPrior = 0.05f;
    p.shadowLabel = 127;
    p.shadowEnabled = 1;
    p.shadowMinRatio = 0.5f;
    return p;
}

} // namespace zyltest
