// Internals of the deflate code: the built-in tables of the fixed code and
// the index sort whose order among equal counts fixes the code lengths.
#include "compress/deflate/huffbuild.h"
#include "compress/inflate/tables.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace zyl;

TEST(InflateFixedTables, TellingEntries)
{
    const inflate::GeneralTables& t = inflate::kFixedTables;
    EXPECT_EQ(0, t.litVal1[0]);
    EXPECT_EQ(0x67, t.litInfo1[0]); // end of block, 7 bits
    EXPECT_EQ(0, t.litVal1[0x40]);
    EXPECT_EQ(0x87, t.litInfo1[0x40]); // symbol 257
    EXPECT_EQ(8, t.litVal1[0x48]);
    EXPECT_EQ(0x88, t.litInfo1[0x48]); // symbol 265, extra bit 0 folded in
    for (int i = 14; i < 1024; i += 32) {
        EXPECT_EQ(129, t.distBase1[i]);
        EXPECT_EQ(0x65, t.distInfo1[i]); // code 14: 6 extra bits left
    }
    for (int x = 0; x < 32; ++x) {
        EXPECT_EQ(97 + x, t.distBase1[22 + 32 * x]);
        EXPECT_EQ(0x0A, t.distInfo1[22 + 32 * x]); // code 13 with its 5 extra bits
    }
    // Symbols 286 and 287 and distance codes 30 and 31 decode as bad data.
    for (int s : {286, 287}) {
        const uint32_t rev = [&] {
            uint32_t c = 0xC0 + uint32_t(s - 280), r = 0;
            for (int i = 0; i < 8; ++i, c >>= 1)
                r = (r << 1) | (c & 1);
            return r;
        }();
        EXPECT_EQ(0x78, t.litInfo1[rev]);
    }
    for (int code : {30, 31}) {
        const int rev = ((code & 1) << 4) | ((code & 2) << 2) | (code & 4) | ((code & 8) >> 2) | ((code & 16) >> 4);
        EXPECT_GE(t.distInfo1[rev] >> 4, 14);
    }
    // Every first-level entry decodes something of at most 10 bits.
    for (int i = 0; i < 1024; ++i) {
        EXPECT_LE(t.litInfo1[i] & 15, 10);
        EXPECT_LE(t.distInfo1[i] & 15, 10);
        EXPECT_GE(t.litInfo1[i] & 15, 7);
    }
}

TEST(DeflateSortIndex, OrderOfEqualValues)
{
    int32_t v[3] = {2, 1, 1}, idx[3];
    deflate::sortIndexAscend(v, idx, 3);
    EXPECT_EQ((std::vector<int32_t>{1, 1, 2}), std::vector<int32_t>(v, v + 3));
    EXPECT_EQ((std::vector<int32_t>{2, 1, 0}), std::vector<int32_t>(idx, idx + 3));
    // One repeated value: no exchange at all.
    std::vector<int32_t> same(1000, 5), si(1000);
    deflate::sortIndexAscend(same.data(), si.data(), 1000);
    std::vector<int32_t> ramp(1000);
    std::iota(ramp.begin(), ramp.end(), 0);
    EXPECT_EQ(ramp, si);
}

TEST(DeflateSortIndex, SortsAndPermutesAlong)
{
    for (int n : {1, 2, 9, 10, 11, 100, 286, 5000}) {
        auto r = zyltest::randomVector<int32_t>(size_t(n));
        for (auto& x : r)
            x %= 50; // many ties
        std::vector<int32_t> v(r), idx(static_cast<size_t>(n));
        deflate::sortIndexAscend(v.data(), idx.data(), n);
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end())) << n;
        std::vector<int32_t> seen(idx);
        std::sort(seen.begin(), seen.end());
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(i, seen[size_t(i)]);
            ASSERT_EQ(r[size_t(idx[size_t(i)])], v[size_t(i)]);
        }
    }
}
