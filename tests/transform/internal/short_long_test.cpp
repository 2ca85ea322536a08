// The two-factor register path above 64 values: for every interleaved plan
// of two factors from 65 to 128 values, both precisions, both directions,
// out of place and in place, the path (where its list holds the pair) and
// the compute both give the bits of the factor driver's passes; with
// 256-bit vectors the path takes every pair of its list, and it never takes
// a split plan.
#include "transform/anylen/driver.h"
#include "transform/anylen/short.h"

#include "common/test_data.h"
#include "any_plan_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

namespace zylfft {
namespace {

template <class T>
using Cx = std::conditional_t<sizeof(T) == 4, Zyl32fc, Zyl64fc>;

template <class T>
void passes(const DftPlanAny* p, bool fwd, const T* x, T* y, uint8_t* w)
{
    const auto* cx = reinterpret_cast<const Cx<T>*>(x);
    auto* cy = reinterpret_cast<Cx<T>*>(y);
    if constexpr (sizeof(T) == 4)
        (fwd ? ownsDftFactorFwd_32fc : ownsDftFactorInv_32fc)(p, cx, cy, w);
    else
        (fwd ? ownsDftFactorFwd_64fc : ownsDftFactorInv_64fc)(p, cx, cy, w);
}

template <class T>
void compute(const DftPlanAny* p, bool fwd, const T* x, T* y, uint8_t* w)
{
    const auto* cx = reinterpret_cast<const Cx<T>*>(x);
    auto* cy = reinterpret_cast<Cx<T>*>(y);
    if constexpr (sizeof(T) == 4)
        EXPECT_EQ((fwd ? ownsDftFwd_32fc : ownsDftInv_32fc)(cx, cy, p, w), StatusOk);
    else
        EXPECT_EQ((fwd ? ownsDftFwd_64fc : ownsDftInv_64fc)(cx, cy, p, w), StatusOk);
}

// The path's kernel for the plan's pair, or null.
template <class T, class L>
ShortFn<T> longPath(const DftPlanAny* p, bool fwd)
{
    const int m = p->factors[0].radix, r = p->factors[1].radix;
    return fwd ? shortLongFind<T, -1, L>(m, r) : shortLongFind<T, 1, L>(m, r);
}

// Random values of several magnitudes, and a fixture of signed zeros among
// them (a part whose sign of zero came out of another operation shows).
template <class T>
std::vector<std::vector<T>> inputs(int32_t n)
{
    std::vector<T> zeros = zyltest::randomVector<T>(size_t(2 * n), 1.0);
    for (size_t i = 0; i < zeros.size(); ++i)
        if (i % 3 != 1)
            zeros[i] = i % 2 ? T(-0.0) : T(0.0);
    return {zyltest::randomVector<T>(size_t(2 * n), 4.0), zyltest::randomVector<T>(size_t(2 * n), 1e6), zeros};
}

template <class T>
void checkLongPlans()
{
    int taken = 0;
    for (int32_t n = kDftShortMax + 1; n <= kDftShortPairMax; ++n) {
        BuiltAnyPlan split(sizeof(T) == 8, true, n);
        if (split.p->factored && !split.p->pow2 && split.p->lastStage == 0) {
            const bool none = longPath<T, ShortSplit<T>>(split.p, true) == nullptr;
            EXPECT_TRUE(none) << "split, n " << n;
        }
        BuiltAnyPlan plan(sizeof(T) == 8, false, n);
        if (!plan.p->factored || plan.p->pow2 || plan.p->lastStage != 0)
            continue;
        taken += longPath<T, ShortInterleaved<T>>(plan.p, true) != nullptr;
        for (const std::vector<T>& x : inputs<T>(n))
            for (bool fwd : {true, false}) {
                std::vector<T> want(x.size()), got(x.size(), T(7)), inPlace = x;
                passes<T>(plan.p, fwd, x.data(), want.data(), plan.w());
                compute<T>(plan.p, fwd, x.data(), got.data(), plan.w());
                compute<T>(plan.p, fwd, inPlace.data(), inPlace.data(), plan.w());
                EXPECT_EQ(std::memcmp(want.data(), got.data(), want.size() * sizeof(T)), 0)
                    << "compute, n " << n << " fwd " << fwd;
                EXPECT_EQ(std::memcmp(want.data(), inPlace.data(), want.size() * sizeof(T)), 0)
                    << "compute in place, n " << n << " fwd " << fwd;
                const ShortFn<T> fn = longPath<T, ShortInterleaved<T>>(plan.p, fwd);
                if (!fn)
                    continue;
                const T* tw = static_cast<const T*>(plan.p->factors[0].stageTable);
                std::fill(got.begin(), got.end(), T(7));
                inPlace = x;
                fn(x.data(), nullptr, got.data(), nullptr, tw);
                fn(inPlace.data(), nullptr, inPlace.data(), nullptr, tw);
                EXPECT_EQ(std::memcmp(want.data(), got.data(), want.size() * sizeof(T)), 0)
                    << "path, n " << n << " fwd " << fwd;
                EXPECT_EQ(std::memcmp(want.data(), inPlace.data(), want.size() * sizeof(T)), 0)
                    << "path in place, n " << n << " fwd " << fwd;
            }
    }
#if defined(ZYL_FFT_AVX2)
    EXPECT_EQ(taken, kShortLongCount);
#else
    EXPECT_EQ(taken, 0);
#endif
}

TEST(ShortLong, TwoFactorPlansAbove64GiveTheBitsOfThePasses)
{
    checkLongPlans<float>();
    checkLongPlans<double>();
}

} // namespace
} // namespace zylfft
