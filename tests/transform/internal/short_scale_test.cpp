// The scale of the any-length computes on the lengths the register paths
// take (and, beside them, a small kernel and a factor plan the passes run):
// for every scaling flag, both precisions, both layouts and both
// directions, the scaled compute gives the unscaled compute's values times
// the plan's scale, bit for bit, in the scaled direction only.
#include "transform/anylen/compute.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace zylfft {
namespace {

template <class T>
using Cx = std::conditional_t<sizeof(T) == 4, Zyl32fc, Zyl64fc>;

// A plan of the kind and flag in test-owned memory, with its work buffer.
struct FlagPlan {
    std::vector<uint8_t> spec, init, work;
    DftPlanAny* p = nullptr;
    FlagPlan(bool dbl, bool split, int32_t n, int32_t flag)
    {
        int32_t s = 0, i = 0, w = 0;
        auto size = dbl ? (split ? &ownsDftPlanAnyGetSize_C_64f : &ownsDftPlanAnyGetSize_64fc)
                        : (split ? &ownsDftPlanAnyGetSize_C_32f : &ownsDftPlanAnyGetSize_32fc);
        auto build = dbl ? (split ? &ownsDftPlanAnyInit_C_64f : &ownsDftPlanAnyInit_64fc)
                         : (split ? &ownsDftPlanAnyInit_C_32f : &ownsDftPlanAnyInit_32fc);
        EXPECT_EQ(size(n, flag, 0, &s, &i, &w), StatusOk);
        spec.resize(size_t(s) + 64);
        init.resize(size_t(i) + 64);
        work.resize(size_t(w) + 64);
        p = reinterpret_cast<DftPlanAny*>(ownsAlign64(spec.data()));
        EXPECT_EQ(build(n, flag, 0, reinterpret_cast<uint8_t*>(p), init.data()), StatusOk);
    }
    uint8_t* w() { return ownsAlign64(work.data()); }
};

template <class T>
StatusCode run(const DftPlanAny* p, bool split, bool fwd, const T* x, T* y, uint8_t* w)
{
    const int64_t n = p->length;
    const auto* cx = reinterpret_cast<const Cx<T>*>(x);
    auto* cy = reinterpret_cast<Cx<T>*>(y);
    if constexpr (sizeof(T) == 4) {
        if (split)
            return (fwd ? ownsDftFwd_C_32f : ownsDftInv_C_32f)(x, x + n, y, y + n, p, w);
        return (fwd ? ownsDftFwd_32fc : ownsDftInv_32fc)(cx, cy, p, w);
    } else {
        if (split)
            return (fwd ? ownsDftFwd_C_64f : ownsDftInv_C_64f)(x, x + n, y, y + n, p, w);
        return (fwd ? ownsDftFwd_64fc : ownsDftInv_64fc)(cx, cy, p, w);
    }
}

template <class T>
void checkScales()
{
    // 12: small kernel; 30, 60: two factors up to 64; 72, 120: two factors
    // above 64 (interleaved); 100: three factors (interleaved; split runs
    // the passes); 1000: the passes.
    for (int32_t n : {12, 30, 60, 72, 100, 120, 1000})
        for (bool split : {false, true}) {
            FlagPlan plain(sizeof(T) == 8, split, n, 8);
            const std::vector<T> x = zyltest::randomVector<T>(size_t(2 * n), 4.0);
            for (int32_t flag : {1, 2, 4}) {
                FlagPlan scaled(sizeof(T) == 8, split, n, flag);
                const T s = sizeof(T) == 4 ? T(scaled.p->scale32) : T(scaled.p->scale64);
                for (bool fwd : {true, false}) {
                    std::vector<T> want(x.size()), got(x.size(), T(7));
                    ASSERT_EQ(run<T>(plain.p, split, fwd, x.data(), want.data(), plain.w()), StatusOk);
                    if (fwd ? scaled.p->forwardScaled : scaled.p->inverseScaled)
                        for (T& v : want)
                            v = v * s;
                    ASSERT_EQ(run<T>(scaled.p, split, fwd, x.data(), got.data(), scaled.w()), StatusOk);
                    EXPECT_EQ(std::memcmp(want.data(), got.data(), want.size() * sizeof(T)), 0)
                        << "n " << n << " split " << split << " flag " << flag << " fwd " << fwd;
                }
            }
        }
}

TEST(ShortScale, ScaledComputesGiveTheUnscaledBitsTimesTheScale)
{
    checkScales<float>();
    checkScales<double>();
}

} // namespace
} // namespace zylfft
