// Whole factor plans run by the library's drivers (full vectors, with the
// tails and lane orders they pick) against the same plans run one lane at
// a time: every butterfly is computed with the same operations whichever
// lanes share a vector, so the two give the same bits. Lengths of one to
// three twiddle stages, first passes by each of their paths (single, table,
// fused), spans that are multiples of the width and spans that leave a tail.
#pragma once

#include "transform/anylen/compute.h"
#include "transform/anylen/plan.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace zylfft::runcheck {

constexpr int32_t kLengths[] = {72, 90, 100, 130, 150, 165, 240, 270, 300, 360, 480, 500, 540, 750, 864, 900, 972};

template <class T>
std::vector<T> randomData(size_t n)
{
    std::vector<T> v(n);
    std::uniform_real_distribution<T> d(T(-1), T(1));
    for (auto& x : v)
        x = d(zyltest::rng());
    return v;
}

template <class T>
struct Built {
    std::vector<uint8_t> spec, init;
    DftPlanAny* p = nullptr;
    Built(bool split, int32_t n)
    {
        constexpr bool dbl = sizeof(T) == 8;
        int32_t s = 0, i = 0, w = 0;
        auto size = dbl ? (split ? &ownsDftPlanAnyGetSize_C_64f : &ownsDftPlanAnyGetSize_64fc)
                        : (split ? &ownsDftPlanAnyGetSize_C_32f : &ownsDftPlanAnyGetSize_32fc);
        auto build = dbl ? (split ? &ownsDftPlanAnyInit_C_64f : &ownsDftPlanAnyInit_64fc)
                         : (split ? &ownsDftPlanAnyInit_C_32f : &ownsDftPlanAnyInit_32fc);
        EXPECT_EQ(size(n, 8, 0, &s, &i, &w), StatusOk);
        spec.resize(size_t(s) + 64);
        init.resize(size_t(i) + 64);
        p = reinterpret_cast<DftPlanAny*>(ownsAlign64(spec.data()));
        EXPECT_EQ(build(n, 8, 0, reinterpret_cast<uint8_t*>(p), init.data()), StatusOk);
    }
};

// Named: the library's forward driver of the kind (interleaved: (plan, src,
// dst, work); split: (plan, sr, si, dr, di, work)).
template <class T, class Interleaved, class Split>
void checkRuns(Interleaved named, Split namedSplit)
{
    using S = PVec<T, 1>;
    for (int32_t n : kLengths)
        for (bool split : {false, true}) {
            Built<T> b(split, n);
            ASSERT_TRUE(b.p->factored) << n;
            const std::vector<T> x = randomData<T>(size_t(2 * n));
            std::vector<T> a(size_t(2 * n)), lane(size_t(2 * n)), work(size_t(2 * n + 64));
            T* w = ownsAlign64(work.data());
            T* src = const_cast<T*>(x.data());
            if (split) {
                namedSplit(b.p, src, src + n, a.data(), a.data() + n, reinterpret_cast<uint8_t*>(w));
                FactorRun<S, -1, SplitData<S>, SplitData<S>>{b.p, 2000}.run(
                    SplitData<S>{src, src + n}, SplitData<S>{lane.data(), lane.data() + n}, w);
            } else {
                named(b.p, src, a.data(), reinterpret_cast<uint8_t*>(w));
                FactorRun<S, -1, InterleavedData<S>, InterleavedData<S>>{b.p, 2000}.run(
                    InterleavedData<S>{src}, InterleavedData<S>{lane.data()}, w);
            }
            EXPECT_EQ(std::memcmp(a.data(), lane.data(), a.size() * sizeof(T)), 0)
                << n << (split ? " split" : " interleaved");
        }
}

} // namespace zylfft::runcheck
