// The three-factor register path of the any-length transforms: for every
// factor plan of three factors up to its limit, both layouts, both
// precisions, both directions, out of place and in place, the path (where
// it takes the plan) gives the bits of the factor driver's passes.
#include "transform/anylen/compute.h"

#include "common/test_data.h"
#include "any_plan_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace zylfft {
namespace {

template <class T>
using Cx = std::conditional_t<sizeof(T) == 4, Zyl32fc, Zyl64fc>;

// The passes (the factor driver) into y.
template <class T>
void passes(const DftPlanAny* p, bool split, bool fwd, const T* x, T* y, uint8_t* w)
{
    const int64_t n = p->length;
    const auto* cx = reinterpret_cast<const Cx<T>*>(x);
    auto* cy = reinterpret_cast<Cx<T>*>(y);
    if constexpr (sizeof(T) == 4) {
        if (split)
            (fwd ? ownsDftFactorFwd_C_32f : ownsDftFactorInv_C_32f)(p, x, x + n, y, y + n, w);
        else
            (fwd ? ownsDftFactorFwd_32fc : ownsDftFactorInv_32fc)(p, cx, cy, w);
    } else {
        if (split)
            (fwd ? ownsDftFactorFwd_C_64f : ownsDftFactorInv_C_64f)(p, x, x + n, y, y + n, w);
        else
            (fwd ? ownsDftFactorFwd_64fc : ownsDftFactorInv_64fc)(p, cx, cy, w);
    }
}

// The three-factor path into y; false when it does not take the plan.
// (Called directly, not through shortFactorRun, which would instantiate
// every two-factor kernel here once more.)
template <class T>
bool registers(const DftPlanAny* p, bool split, bool fwd, const T* x, T* y)
{
    const int64_t n = p->length;
    if (split)
        return fwd ? shortTripleRun<T, -1, ShortSplit<T>>(p, x, x + n, y, y + n)
                   : shortTripleRun<T, 1, ShortSplit<T>>(p, x, x + n, y, y + n);
    return fwd ? shortTripleRun<T, -1, ShortInterleaved<T>>(p, x, nullptr, y, nullptr)
               : shortTripleRun<T, 1, ShortInterleaved<T>>(p, x, nullptr, y, nullptr);
}

template <class T>
void checkTriples()
{
    bool took100 = false;
    for (int32_t n = 17; n <= kDftShortTripleMax; ++n)
        for (bool split : {false, true}) {
            BuiltAnyPlan plan(sizeof(T) == 8, split, n);
            if (!plan.p->factored || plan.p->pow2 || plan.p->lastStage != 1)
                continue;
            // (Values of every sign and several magnitudes, so that a lane
            // taken from the wrong place shows.)
            const std::vector<T> x = zyltest::randomVector<T>(size_t(2 * n), 4.0);
            for (bool fwd : {true, false}) {
                std::vector<T> want(size_t(2 * n)), got(size_t(2 * n), T(7)), inPlace = x;
                passes<T>(plan.p, split, fwd, x.data(), want.data(), plan.w());
                if (!registers<T>(plan.p, split, fwd, x.data(), got.data()))
                    continue;
                took100 |= n == 100 && !split;
                EXPECT_EQ(std::memcmp(want.data(), got.data(), want.size() * sizeof(T)), 0)
                    << "n " << n << " split " << split << " fwd " << fwd;
                EXPECT_TRUE(registers<T>(plan.p, split, fwd, inPlace.data(), inPlace.data()));
                EXPECT_EQ(std::memcmp(want.data(), inPlace.data(), want.size() * sizeof(T)), 0)
                    << "in place, n " << n << " split " << split << " fwd " << fwd;
            }
        }
#if defined(ZYL_FFT_AVX2)
    EXPECT_TRUE(took100);
#else
    EXPECT_FALSE(took100);
#endif
}

TEST(ShortTriple, ThreeFactorPlansGiveTheBitsOfThePasses)
{
    checkTriples<float>();
    checkTriples<double>();
}

} // namespace
} // namespace zylfft
