// An any-length plan of a kind built in test-owned memory through the plan
// builder's own size and init functions, with its work buffer.
#pragma once

#include "transform/anylen/plan.h"
#include "transform/pow2/tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zylfft {

struct BuiltAnyPlan {
    std::vector<uint8_t> spec, init, work;
    DftPlanAny* p = nullptr;
    BuiltAnyPlan(bool dbl, bool split, int32_t n)
    {
        int32_t s = 0, i = 0, w = 0;
        auto size = dbl ? (split ? &ownsDftPlanAnyGetSize_C_64f : &ownsDftPlanAnyGetSize_64fc)
                        : (split ? &ownsDftPlanAnyGetSize_C_32f : &ownsDftPlanAnyGetSize_32fc);
        auto build = dbl ? (split ? &ownsDftPlanAnyInit_C_64f : &ownsDftPlanAnyInit_64fc)
                         : (split ? &ownsDftPlanAnyInit_C_32f : &ownsDftPlanAnyInit_32fc);
        EXPECT_EQ(size(n, 8, 0, &s, &i, &w), StatusOk);
        spec.resize(size_t(s) + 64);
        init.resize(size_t(i) + 64);
        work.resize(size_t(w) + 64);
        p = reinterpret_cast<DftPlanAny*>(ownsAlign64(spec.data()));
        EXPECT_EQ(build(n, 8, 0, reinterpret_cast<uint8_t*>(p), init.data()), StatusOk);
    }
    uint8_t* w() { return ownsAlign64(work.data()); }
};

} // namespace zylfft
