// Shared pieces of the kernel tests (kernels_*_test.cpp): random data,
// a plan of an order with its memory, aligned pointers.
#pragma once

#include "transform/kernel/codelet.h"
#include "transform/kernel/pow2.h"
#include "transform/pow2/kernels.h"
#include "transform/pow2/large.h"
#include "transform/pow2/tables.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace zylfft::kernelcheck {

using zyltest::rng;

template <class T>
std::vector<T> randomData(size_t n)
{
    std::vector<T> v(n);
    std::uniform_real_distribution<T> d(T(-1), T(1));
    for (auto& x : v)
        x = d(rng());
    return v;
}

// A plan of the order with its memory.
struct Plan {
    std::vector<uint8_t> spec, init;
    DftPlanPow2* p = nullptr;
    Plan(bool dbl, int order, int flag)
    {
        int32_t s, i, w;
        auto size = dbl ? &ownsFftPlanGetSize_64fc : &ownsFftPlanGetSize_32fc;
        EXPECT_EQ(size(order, flag, 0, &s, &i, &w), StatusOk);
        spec.resize(static_cast<size_t>(s));
        init.resize(static_cast<size_t>(i) + 1);
        auto build = dbl ? &ownsFftPlanInit_64fc : &ownsFftPlanInit_32fc;
        EXPECT_EQ(build(&p, order, flag, 0, spec.data(), init.data()), StatusOk);
    }
};

template <class T>
T* aligned(std::vector<T>& v)
{
    return ownsAlign64(v.data());
}

} // namespace zylfft::kernelcheck
