// Whole factor plans run by the library's drivers (full vectors, with the
// tails and lane orders they pick) against the same plans run one lane at
// a time: every butterfly is computed with the same operations whichever
// lanes share a vector, so the two give the same bits. Lengths of one to
// three twiddle stages, first passes by each of their paths (single, table,
// fused), spans that are multiples of the width and spans that leave a tail.
#pragma once

#include "transform/anylen/compute.h"
#include "transform/anylen/plan.h"

#include "common/instances.h"
#include "common/test_data.h"
#include "any_plan_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace zylfft::runcheck {

constexpr int32_t kLengths[] = {72, 90, 100, 130, 150, 165, 240, 270, 300, 360, 480, 500, 540, 750, 864, 900, 972};

// One layout: the library's forward driver of the kind (interleaved:
// (plan, src, dst, work); split: (plan, sr, si, dr, di, work)) against the
// plan run one lane at a time.
template <class T, bool Split, class Named>
void checkRunsOf(Named named)
{
    using S = PVec<T, 1>;
    for (int32_t n : kLengths) {
        BuiltAnyPlan b(sizeof(T) == 8, Split, n);
        ASSERT_TRUE(b.p->factored) << n;
        const std::vector<T> x = zyltest::randomVector<T>(size_t(2 * n), 1.0);
        std::vector<T> a(size_t(2 * n)), lane(size_t(2 * n)), work(size_t(2 * n + 64));
        T* w = ownsAlign64(work.data());
        T* src = const_cast<T*>(x.data());
        if constexpr (Split) {
            named(b.p, src, src + n, a.data(), a.data() + n, reinterpret_cast<uint8_t*>(w));
            FactorRun<S, -1, SplitData<S>, SplitData<S>>{b.p, 2000}.run(
                SplitData<S>{src, src + n}, SplitData<S>{lane.data(), lane.data() + n}, w);
        } else {
            named(b.p, src, a.data(), reinterpret_cast<uint8_t*>(w));
            FactorRun<S, -1, InterleavedData<S>, InterleavedData<S>>{b.p, 2000}.run(
                InterleavedData<S>{src}, InterleavedData<S>{lane.data()}, w);
        }
        EXPECT_EQ(std::memcmp(a.data(), lane.data(), a.size() * sizeof(T)), 0)
            << n << (Split ? " split" : " interleaved");
    }
}

// Both layouts (under ZYL_TEST_REPRESENTATIVE the one that alternates with
// the precision: common/instances.h).
template <class T, class Interleaved, class Split>
void checkRuns(Interleaved named, Split namedSplit)
{
    constexpr int i = sizeof(T) == 8;
    if constexpr (zyltest::compiledCase(0, i))
        checkRunsOf<T, false>(named);
    if constexpr (zyltest::compiledCase(1, i))
        checkRunsOf<T, true>(namedSplit);
}

} // namespace zylfft::runcheck
