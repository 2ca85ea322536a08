// Helpers of the filter pipeline tests: random samples, the kinds of sum
// of the forms, a form with its channel count.
#pragma once

#include "vision/sep_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace zyltest {

template <class T>
T randomValue(std::uniform_int_distribution<int>& d)
{
    if constexpr (std::is_same_v<T, float>)
        return float(d(rng()) % 2000) / 7.0f;
    else
        return T(d(rng()));
}

enum class Sum { Weights, Raw16u, Float, Low };

// A form and a channel count.
template <class F, int Ch>
struct FormCase {
    using Form = F;
    static constexpr int kCh = Ch;
};

} // namespace zyltest
