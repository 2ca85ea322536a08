// Factor plans of two factors up to 64 values: the compute (which takes the
// in-register path for the pairs it lists) against the factor driver (the
// passes), bit for bit, every length, both layouts and directions, in place.
#include "transform/anylen/compute.h"

#include "common/instances.h"
#include "common/test_data.h"
#include "any_plan_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace zylfft {
namespace {

// (Under ZYL_TEST_REPRESENTATIVE one layout per direction, alternating with
// the precision, and the other reports that it does not take the plan:
// common/instances.h.)
template <class T, int Dir>
bool shortTakes(const DftPlanAny* p, bool split, const T* x, T* y)
{
    const int64_t n = p->length;
    constexpr int i = (Dir > 0) + (sizeof(T) == 8);
    if (split) {
        if constexpr (zyltest::compiledCase(1, i))
            return shortFactorRun<T, Dir, ShortSplit<T>>(p, x, x + n, y, y + n);
    } else {
        if constexpr (zyltest::compiledCase(0, i))
            return shortFactorRun<T, Dir, ShortInterleaved<T>>(p, x, nullptr, y, nullptr);
    }
    return false;
}

template <class T>
void checkShortPlans()
{
    using C = std::conditional_t<sizeof(T) == 4, Zyl32fc, Zyl64fc>;
    int taken = 0;
    for (int32_t n = 17; n <= kDftShortMax; ++n)
        for (bool split : {false, true}) {
            BuiltAnyPlan plan(sizeof(T) == 8, split, n);
            if (!plan.p->factored)
                continue;
            const std::vector<T> x = zyltest::randomVector<T>(size_t(2 * n), 1.0);
            for (bool fwd : {true, false}) {
                std::vector<T> want(size_t(2 * n)), got(size_t(2 * n)), inPlace = x;
                const T* a = x.data();
                T* b = want.data();
                auto c = [](const T* q) { return reinterpret_cast<const C*>(q); };
                auto m = [](T* q) { return reinterpret_cast<C*>(q); };
                // The passes, then the compute.
                if constexpr (sizeof(T) == 4) {
                    if (split)
                        (fwd ? ownsDftFactorFwd_C_32f : ownsDftFactorInv_C_32f)(plan.p, a, a + n, b, b + n, plan.w());
                    else
                        (fwd ? ownsDftFactorFwd_32fc : ownsDftFactorInv_32fc)(plan.p, c(a), m(b), plan.w());
                } else {
                    if (split)
                        (fwd ? ownsDftFactorFwd_C_64f : ownsDftFactorInv_C_64f)(plan.p, a, a + n, b, b + n, plan.w());
                    else
                        (fwd ? ownsDftFactorFwd_64fc : ownsDftFactorInv_64fc)(plan.p, c(a), m(b), plan.w());
                }
                const bool takes = fwd ? shortTakes<T, -1>(plan.p, split, a, got.data())
                                       : shortTakes<T, 1>(plan.p, split, a, got.data());
                taken += takes;
                if (!takes)
                    continue;
                EXPECT_EQ(std::memcmp(want.data(), got.data(), want.size() * sizeof(T)), 0)
                    << "n " << n << " split " << split << " fwd " << fwd;
                T* d = inPlace.data();
                if (fwd)
                    shortTakes<T, -1>(plan.p, split, d, d);
                else
                    shortTakes<T, 1>(plan.p, split, d, d);
                EXPECT_EQ(std::memcmp(want.data(), d, want.size() * sizeof(T)), 0) << "in place, n " << n;
            }
        }
    EXPECT_GT(taken, 0);
}

TEST(SmallKernels, ShortFactorPlansGiveTheBitsOfThePasses)
{
    checkShortPlans<float>();
    checkShortPlans<double>();
}

} // namespace
} // namespace zylfft
