// The first pass fused with two twiddle stages, and the rows the drivers
// route each lane's outputs by: the pass gives the bits of the two-stage
// fused pass followed by the twiddle pass of the third stage, for the
// library's vectors and the portable ones; the rows built digit by digit
// are the inverse of the plan's permutation. See radix_check.h.
// (The portable vectors' row stores index their lanes up to a run-time
// count the compiler cannot bound, which it reports as overruns.)
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#pragma GCC diagnostic ignored "-Wstringop-overflow"

#include "radix_check.h"

#include "any_plan_fixture.h"

#include <algorithm>
#include <numeric>

namespace zylfft::radixcheck {
namespace {

// Radix R first pass, then stages of radices M and M2, lanes s2 < W
// (masked), = W, a whole vector and a tail, several vectors; the lanes'
// blocks in a scrambled order.
template <class V, int R, int M, int M2, int Dir>
void checkThreeStages()
{
    using T = typename V::Elem;
    constexpr int W = V::W;
    const OddRoots<T> none{0, nullptr, nullptr};
    const std::vector<T> twM = stageTable<T>(M, R), twM2 = stageTable<T>(M2, M * R);
    const RowsStage<V, Dir> second{&twiddleRows<V, M, Dir>, twM.data(), none};
    const RowsStage<V, Dir> third{&twiddleRows<V, M2, Dir>, twM2.data(), none};
    constexpr int64_t mp = M * R, block = M2 * mp;
    for (int64_t s2 : {int64_t(3), int64_t(W), int64_t(W + 3), int64_t(2 * W + 5), int64_t(4 * W)}) {
        const int64_t n = s2 * block, s = s2 * M2;
        // Lane u's block: 5u + 2 mod s2 when that is a permutation, else
        // the reverse order.
        std::vector<int64_t> rows3(static_cast<size_t>(s2)), rows2(static_cast<size_t>(s));
        const bool coprime = std::gcd(int64_t(5), s2) == 1;
        for (int64_t u = 0; u < s2; ++u)
            rows3[size_t(u)] = (coprime ? (5 * u + 2) % s2 : s2 - 1 - u) * block;
        for (int64_t t = 0; t < s; ++t)
            rows2[size_t(t)] = rows3[size_t(t % s2)] + (t / s2) * mp;
        for (bool splitSrc : {true, false}) {
            Arr<T> src(n, splitSrc), a(n, true), b(n, true);
            const std::vector<T> x = randomData<T>(size_t(2 * n));
            std::memcpy(src.base(), x.data(), x.size() * sizeof(T));
            const SplitData<V> da = a.template splitData<V>(), db = b.template splitData<V>();
            if (splitSrc) {
                const SplitData<V> in = src.template splitData<V>();
                firstPassFused3<V, R, Dir>(in, da, s2, M, M2, rows3.data(), none, second, third);
                firstPassFused<V, R, Dir>(in, db, s, M, rows2.data(), none, second.run, twM.data(), none);
            } else {
                const InterleavedData<V> in = src.template interleavedData<V>();
                firstPassFused3<V, R, Dir>(in, da, s2, M, M2, rows3.data(), none, second, third);
                firstPassFused<V, R, Dir>(in, db, s, M, rows2.data(), none, second.run, twM.data(), none);
            }
            twiddlePass<V, M2, Dir>(db, db, mp, s2, twM2.data(), none);
            EXPECT_EQ(std::memcmp(a.base(), b.base(), size_t(2 * n) * sizeof(T)), 0)
                << "radices " << R << ", " << M << ", " << M2 << " lanes " << s2 << " width " << W << " dir " << Dir
                << (splitSrc ? " split" : " interleaved");
        }
    }
}

template <class V>
void checkShapes()
{
    // (The radix triples of plans that take the path: 1536 and 768; split
    // 300, 486.)
    // (3, 4, 4 in both directions; under ZYL_TEST_REPRESENTATIVE in the one
    // that alternates with the precision: common/instances.h)
    constexpr int i = sizeof(typename V::Elem) == 8;
    if constexpr (zyltest::compiled(-1, i))
        checkThreeStages<V, 3, 4, 4, -1>();
    if constexpr (zyltest::compiled(1, i))
        checkThreeStages<V, 3, 4, 4, 1>();
    checkThreeStages<V, 4, 5, 3, -1>();
    checkThreeStages<V, 6, 3, 3, 1>();
}

TEST(DftFusedStages, ThreeStagesGiveTheBitsOfTheSeparatePasses)
{
    checkShapes<Vec<float, 8>>();
    checkShapes<Vec<double, 4>>();
#if ZYL_TEST_PORTABLE_INSTANCES
    checkShapes<PVec<float, 8>>();
    checkShapes<PVec<double, 4>>();
#endif
}

// For every factor plan of up to three twiddle stages and more whose
// single block holds all sub-transforms (count = s), the rows built digit
// by digit are the inverse of the permutation times m p, and the
// sub-transforms the three-stage pass takes as one lane's parts (offsets
// u + s2 k2) sit k2 m p apart.
TEST(DftFusedStages, DigitRowsInvertThePermutation)
{
    using S = PVec<float, 1>;
    int checked = 0;
    for (bool dbl : {false, true})
        for (bool split : {false, true})
            for (int32_t n = 17; n <= 2100; n += dbl ? 7 : 5) {
                BuiltAnyPlan b(dbl, split, n);
                const DftPlanAny* p = b.p;
                if (!p->factored || p->lastStage < 1)
                    continue;
                const int e = p->lastStage;
                const DftFactorStage& last = p->factors[e];
                if (last.blockFactor != last.stride || last.stride > kDftFirstTableMax)
                    continue;
                const int64_t s = last.stride, mp = int64_t(last.radix) * p->factors[e + 1].radix;
                std::vector<int64_t> want(static_cast<size_t>(s)), got(static_cast<size_t>(s));
                for (int32_t i = 0; i < last.blockFactor; ++i)
                    want[size_t(p->permutation[i])] = i * mp;
                FactorRun<S, -1, SplitData<S>, SplitData<S>>{p, 2000}.digitRows(got.data(), e);
                ASSERT_EQ(got, want) << n << (dbl ? " double" : " single") << (split ? " split" : "");
                const int64_t s2 = p->factors[e - 1].stride;
                for (int64_t t = 0; t < s; ++t)
                    ASSERT_EQ(got[size_t(t)], got[size_t(t % s2)] + (t / s2) * mp) << n << " offset " << t;
                ++checked;
            }
    EXPECT_GT(checked, 100);
}

} // namespace
} // namespace zylfft::radixcheck
