// The any-length plans beyond what the exports show: the factor lists and
// records of the worked lengths.
#include "transform/anylen/compute.h"
#include "transform/anylen/plan.h"

#include "common/test_data.h"
#include "any_plan_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zylfft;

namespace {

// ---- factor lists ----------------------------------------------------------------------------

std::vector<int> searched(bool dbl, int32_t kind, int32_t n)
{
    DftPlanAny p{};
    p.kind = kind;
    const int32_t ok = dbl ? ownsDftFactorSearch_64f(&p, n) : ownsDftFactorSearch_32f(&p, n);
    std::vector<int> v;
    if (ok)
        for (int i = 0; i <= p.lastStage + 1; ++i)
            v.push_back(p.factors[i].radix);
    return v;
}

// The lists the search stores: presets, the 3 -> 9 and 2 * 3 -> 6 merges,
// a cofactor of 1 never appended, the cofactor limits of each precision.
TEST(DftFactors, SearchGivesTheWorkedLists)
{
    struct Case {
        bool dbl;
        int32_t kind, n;
        std::vector<int> want;
    } cases[] = {
        {false, DftPlanKindAny32fc, 54, {6, 9}},
        {false, DftPlanKindAny32fc, 72, {2, 4, 9}},
        {false, DftPlanKindAny32fc, 2000, {4, 4, 5, 5, 5}},
        {false, DftPlanKindAny32fc, 1023, {3, 11, 31}},
        {false, DftPlanKindAny32fc, 22, {2, 11}},
        {false, DftPlanKindAny32fc, 27, {9, 3}},
        {false, DftPlanKindAnyC32f, 27, {3, 3, 3}},
        {false, DftPlanKindAnyC32f, 24, {2, 4, 3}},
        {false, DftPlanKindAnyC32f, 544, {2, 4, 4, 17}},
        {false, DftPlanKindAny32fc, 3072, {4, 4, 4, 4, 4, 3}},
        {false, DftPlanKindAny32fc, 18, {6, 3}},
        {false, DftPlanKindAny32fc, 2916, {6, 6, 9, 9}},
        {false, DftPlanKindAny32fc, 288, {6, 3, 16}},
        {true, DftPlanKindAny64fc, 288, {3, 6, 16}},
        {false, DftPlanKindAny32fc, 2491, {}},
        {false, DftPlanKindAny32fc, 142, {}},
        {true, DftPlanKindAny64fc, 142, {2, 71}},
        {false, DftPlanKindAny32fc, 53, {}},
        {false, DftPlanKindAny32fc, 4 * 149, {4, 149}},
        {false, DftPlanKindAny32fc, 4 * 151, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(searched(c.dbl, c.kind, c.n), c.want) << c.n << (c.dbl ? " double" : " single") << " kind " << c.kind;
}

// A built plan of the kind, for its records.
struct BuiltPlan : BuiltAnyPlan {
    using BuiltAnyPlan::BuiltAnyPlan;
    // Stage radices r_0 .. r_L, then the first-pass radix.
    std::vector<int> radices() const
    {
        std::vector<int> v;
        for (int i = 0; i <= p->lastStage + 1; ++i)
            v.push_back(p->factors[i].radix);
        return v;
    }
};

// The reordering of each storage kind, the records, the shared factor
// tables and the work size of the worked lengths.
TEST(DftFactors, PlansReorderAndFillTheRecords)
{
    struct Case {
        bool dbl, split;
        int32_t n;
        std::vector<int> radices;
        int32_t workBytes; // 0: not checked
    } cases[] = {
        {false, true, 24, {3, 8}, 0},
        {false, true, 27, {3, 3, 3}, 0},
        {false, true, 544, {17, 4, 8}, 5024},
        {false, true, 3876, {19, 3, 17, 4}, 0},
        {false, false, 2000, {5, 5, 5, 16}, 0},
        {false, false, 54, {9, 6}, 0}, // searched 6, 9; the first-pass exchange
        {true, false, 2000, {5, 5, 5, 16}, 0},
        {true, true, 2000, {5, 5, 5, 16}, 0},
    };
    for (const Case& c : cases) {
        BuiltPlan b(c.dbl, c.split, c.n);
        ASSERT_EQ(b.p->factored, 1) << c.n;
        EXPECT_EQ(b.radices(), c.radices) << c.n << (c.split ? " split" : " interleaved");
        if (c.workBytes) {
            EXPECT_EQ(b.p->workBytes, c.workBytes) << c.n;
        }
        int64_t prod = 1;
        for (int i = 0; i <= b.p->lastStage; ++i) {
            const DftFactorStage& st = b.p->factors[i];
            EXPECT_EQ(st.stride, prod) << c.n << " stage " << i;
            prod *= st.radix;
            EXPECT_EQ(int64_t(st.remaining) * prod, c.n) << c.n << " stage " << i;
            EXPECT_NE(st.stageTable, nullptr);
            // every radix above 16 is odd and has its root table
            if (st.radix > 16) {
                EXPECT_TRUE(st.radix % 2 == 1 && st.factorTable) << c.n;
            }
        }
        EXPECT_EQ(b.p->factors[b.p->lastStage].remaining, b.p->factors[b.p->lastStage + 1].radix) << c.n;
    }
    // 3876: stages 19, 3, 17: the tables of 17 and 19 are distinct; 19 x 4 x
    // 19 (split) shares one table between its two stages.
    BuiltPlan a(false, true, 19 * 4 * 19);
    ASSERT_EQ(a.radices(), (std::vector<int>{19, 19, 4}));
    EXPECT_NE(a.p->factors[0].factorTable, nullptr);
    EXPECT_EQ(a.p->factors[0].factorTable, a.p->factors[1].factorTable);
}

} // namespace
