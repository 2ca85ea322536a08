// Comparison sorts in place and index sorts: against std::sort on random
// data of many lengths and value spreads, NaNs included, and the argument
// checks.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

using zyltest::rng;

namespace {

template <class T>
std::vector<T> spreadVector(size_t n, int distinct)
{
    std::vector<T> v(n);
    // The distribution needs distinct to be at least 1. testVector keeps its spread of 0 away from
    // this function, and the direct callers pass positive counts.
    std::uniform_int_distribution<int> d(0, distinct - 1);
    for (auto& x : v) {
        // Values are centred on zero for the signed and floating types: distinct = 5 gives -2 to 2
        // for int16_t and -0.5 to 0.5 in steps of 0.25 for float. Quarters are exact in binary, so
        // equal draws are equal values. Unsigned types count from 0, and with uint8_t a spread of
        // 1000 keeps only the low eight bits.
        if constexpr (std::is_floating_point_v<T>)
            x = T(d(rng()) - distinct / 2) * T(0.25);
        else if (distinct <= 0)
            x = T(rng()());
        else
            x = T(d(rng()) + (std::is_signed_v<T> ? -distinct / 2 : 0));
    }
    return v;
}

template <class T>
std::vector<T> testVector(size_t n, int spread)
{
    // Spread 0 stands for unrestricted random data; other values give the number of distinct
    // values to draw from, and small ones produce long runs of equal keys.
    if (spread == 0)
        return zyltest::randomVector<T>(n);
    return spreadVector<T>(n, spread);
}

// Length 0 is left out because the sorts answer it with StatusBadSize, and the callers expect
// StatusOk at each length.
std::vector<size_t> sortLengths()
{
    std::vector<size_t> l;
    // Taking every length up to 40 covers the change from short inputs to partitioned ones without
    // relying on where exactly it lies.
    for (size_t i = 1; i <= 40; ++i)
        l.push_back(i);
    for (size_t n : {63, 127, 128, 129, 200, 1000, 4097, 30000})
        l.push_back(n);
    return l;
}

template <class T>
using SortFn = StatusCode (*)(T*, int32_t);

// std::sort is a sufficient reference although it is not stable, since equal values cannot be told
// apart in the result. The final comparison uses ==, under which a NaN would never match, so NaNs
// have their own check in checkNaNSort.
template <class T>
void checkValueSort(SortFn<T> fn, bool asc)
{
    for (int spread : {0, 2, 5, 1000})
        for (size_t n : sortLengths()) {
            auto v = testVector<T>(n, spread);
            auto ref = v;
            if (asc)
                std::sort(ref.begin(), ref.end());
            else
                std::sort(ref.begin(), ref.end(), std::greater<T>());
            ASSERT_EQ(fn(v.data(), int32_t(n)), StatusOk);
            ASSERT_EQ(v, ref) << "n " << n << " spread " << spread;
        }
}

TEST(SortInPlace, MatchesStdSort)
{
    checkValueSort<uint8_t>(zylsSortAscend_8u_I, true);
    checkValueSort<uint8_t>(zylsSortDescend_8u_I, false);
    checkValueSort<int16_t>(zylsSortAscend_16s_I, true);
    checkValueSort<int16_t>(zylsSortDescend_16s_I, false);
    checkValueSort<uint16_t>(zylsSortAscend_16u_I, true);
    checkValueSort<uint16_t>(zylsSortDescend_16u_I, false);
    checkValueSort<int32_t>(zylsSortAscend_32s_I, true);
    checkValueSort<int32_t>(zylsSortDescend_32s_I, false);
    checkValueSort<float>(zylsSortAscend_32f_I, true);
    checkValueSort<float>(zylsSortDescend_32f_I, false);
    checkValueSort<double>(zylsSortAscend_64f_I, true);
    checkValueSort<double>(zylsSortDescend_64f_I, false);
    // The lambda adapts the _L form to the SortFn signature. It captures nothing and so converts
    // to a plain function pointer, which works because the element type is given explicitly and
    // need not be deduced.
    checkValueSort<float>([](float* v, int32_t n) { return zylsSortAscend_32f_I_L(v, n); }, true);
    checkValueSort<float>([](float* v, int32_t n) { return zylsSortDescend_32f_I_L(v, n); }, false);
    checkValueSort<double>([](double* v, int32_t n) { return zylsSortAscend_64f_I_L(v, n); }, true);
    checkValueSort<double>([](double* v, int32_t n) { return zylsSortDescend_64f_I_L(v, n); }, false);
}

// NaNs end the ascending order and start the descending one; the rest is
// sorted, and the sort ends on every vector (the partition alone would spin
// on some of them).
template <class T>
void checkNaNSort(SortFn<T> fn, bool asc)
{
    const T nan = std::numeric_limits<T>::quiet_NaN();
    // Hand-made inputs that are hard on a partition: nearly equal values with one larger or
    // smaller element and a NaN at the end, NaNs at both ends of a falling run, and nothing but
    // NaNs.
    std::vector<std::vector<T>> fixed = {
        {1, 1, 1, 1, 1, 5, 1, 1, 1, nan},
        {1, 1, 1, 1, 1, 0, 1, 1, 1, nan},
        {nan, 3, 2, 1, 0, -1, -2, -3, -4, -5, nan},
        std::vector<T>(50, nan),
    };
    // Adds 300 random vectors of 10 to 199 elements, alternating between 100 and 3 distinct
    // values.
    for (int rep = 0; rep < 300; ++rep) {
        const size_t n = 10 + rep % 190;
        auto v = spreadVector<T>(n, rep % 2 ? 3 : 100);
        const int nans = 1 + rep % 4;
        // Positions are drawn independently and may coincide, so nans is only an upper bound; the
        // loop below counts what is really there. Both signs are used, because here the sign of a
        // NaN must not affect which end it goes to, unlike in the radix sorts.
        for (int k = 0; k < nans; ++k)
            v[rng()() % n] = (k % 2) ? -nan : nan;
        fixed.push_back(v);
    }
    for (auto v : fixed) {
        const size_t n = v.size();
        // The ordinary values are collected before the call, since fn sorts v in place.
        std::vector<T> nonNaN;
        for (T x : v)
            if (!std::isnan(x))
                nonNaN.push_back(x);
        ASSERT_EQ(fn(v.data(), int32_t(n)), StatusOk);
        const size_t k = nonNaN.size();
        // Start of the ordinary values in the result. With n = 10 and two NaNs, k is 8: ascending
        // they fill 0 to 7, descending they fill 2 to 9 behind the NaNs.
        const size_t first = asc ? 0 : n - k;
        for (size_t i = 0; i < n; ++i)
            ASSERT_EQ(std::isnan(v[i]), i < first || i >= first + k) << i;
        if (asc)
            std::sort(nonNaN.begin(), nonNaN.end());
        else
            std::sort(nonNaN.begin(), nonNaN.end(), std::greater<T>());
        // Only the k ordinary values are compared, as == fails on NaNs; the loop above has already
        // fixed the place of those.
        ASSERT_TRUE(std::equal(nonNaN.begin(), nonNaN.end(), v.begin() + first));
    }
}

TEST(SortInPlace, NaNsGoToOneEnd)
{
    checkNaNSort<float>(zylsSortAscend_32f_I, true);
    checkNaNSort<float>(zylsSortDescend_32f_I, false);
    checkNaNSort<double>(zylsSortAscend_64f_I, true);
    checkNaNSort<double>(zylsSortDescend_64f_I, false);
}

TEST(SortInPlace, ArgumentChecks)
{
    float f[2] = {2, 1};
    // A null pointer is reported even when the length is bad too.
    EXPECT_EQ(zylsSortAscend_32f_I(nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsSortAscend_32f_I(f, 0), StatusBadSize);
    EXPECT_EQ(zylsSortAscend_32f_I(f, -1), StatusBadSize);
    EXPECT_EQ(zylsSortAscend_32f_I_L(f, 0), StatusBadSize);
    EXPECT_EQ(zylsSortDescend_64f_I_L(nullptr, 5), StatusNullPointer);
    EXPECT_EQ(zylsSortAscend_8u_I(nullptr, -3), StatusNullPointer);
    uint8_t b[1] = {7};
    EXPECT_EQ(zylsSortDescend_8u_I(b, -1), StatusBadSize);
    // One element is a valid length, and the value must come back as it was.
    EXPECT_EQ(zylsSortAscend_8u_I(b, 1), StatusOk);
    EXPECT_EQ(b[0], 7);
    int16_t s[1] = {-4};
    EXPECT_EQ(zylsSortAscend_16s_I(s, 1), StatusOk);
    EXPECT_EQ(s[0], -4);
    EXPECT_EQ(f[0], 2.0f); // nothing written by the failures
}

// ---- index sorts -------------------------------------------------------------------------

template <class T>
using IndexFn = StatusCode (*)(T*, int32_t*, int32_t);

// The sort reorders v and records in idx where each value came from. Three properties are checked
// instead of one expected index array, because the order of positions among equal keys is not that
// of a stable sort.
template <class T>
void checkIndexSort(IndexFn<T> fn, bool asc)
{
    for (int spread : {0, 2, 7, 1000})
        for (size_t n : sortLengths()) {
            auto v = testVector<T>(n, spread);
            const auto orig = v;
            std::vector<int32_t> idx(n, -7);
            ASSERT_EQ(fn(v.data(), idx.data(), int32_t(n)), StatusOk);
            // Sorted, the indices must be 0 to n - 1, so each source position occurs once. This
            // has to pass before the next loop uses them to index orig.
            std::vector<int32_t> perm = idx;
            std::sort(perm.begin(), perm.end());
            for (size_t i = 0; i < n; ++i)
                ASSERT_EQ(perm[i], int32_t(i));
            for (size_t i = 0; i < n; ++i)
                ASSERT_EQ(v[i], orig[size_t(idx[i])]);
            // Tests that no neighbour is out of order, which permits equal values side by side.
            for (size_t i = 1; i < n; ++i)
                ASSERT_FALSE(asc ? v[i] < v[i - 1] : v[i] > v[i - 1]) << n;
        }
}

TEST(SortIndex, PermutationAndOrder)
{
    checkIndexSort<uint8_t>(zylsSortIndexAscend_8u_I, true);
    checkIndexSort<uint8_t>(zylsSortIndexDescend_8u_I, false);
    checkIndexSort<int16_t>(zylsSortIndexAscend_16s_I, true);
    checkIndexSort<int16_t>(zylsSortIndexDescend_16s_I, false);
    checkIndexSort<uint16_t>(zylsSortIndexAscend_16u_I, true);
    checkIndexSort<uint16_t>(zylsSortIndexDescend_16u_I, false);
    checkIndexSort<int32_t>(zylsSortIndexAscend_32s_I, true);
    checkIndexSort<int32_t>(zylsSortIndexDescend_32s_I, false);
    checkIndexSort<float>(zylsSortIndexAscend_32f_I, true);
    checkIndexSort<float>(zylsSortIndexDescend_32f_I, false);
    checkIndexSort<double>(zylsSortIndexAscend_64f_I, true);
    checkIndexSort<double>(zylsSortIndexDescend_64f_I, false);
}

TEST(SortIndex, EqualKeyRules)
{
    // The selection step moves the last of the largest to the end.
    int32_t v[3] = {2, 1, 1};
    int32_t idx[3];
    // The 2 at position 0 is exchanged with the last element, which gives indices {2, 1, 0}. Of
    // the two 1s left the later one counts as the largest and is already in place, so nothing else
    // moves. A stable sort would give {1, 2, 0}.
    ASSERT_EQ(zylsSortIndexAscend_32s_I(v, idx, 3), StatusOk);
    EXPECT_EQ(std::vector<int32_t>(v, v + 3), (std::vector<int32_t>{1, 1, 2}));
    EXPECT_EQ(std::vector<int32_t>(idx, idx + 3), (std::vector<int32_t>{2, 1, 0}));
    // Equal keys are never exchanged: one value gives the identity at every
    // length, through the partition and its trim.
    for (int n : {2, 9, 10, 128, 1000}) {
        std::vector<uint8_t> b(static_cast<size_t>(n), 42);
        std::vector<int32_t> ix(static_cast<size_t>(n));
        ASSERT_EQ(zylsSortIndexDescend_8u_I(b.data(), ix.data(), n), StatusOk);
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(ix[size_t(i)], i);
        std::vector<double> d(static_cast<size_t>(n), -0.5);
        ASSERT_EQ(zylsSortIndexAscend_64f_I(d.data(), ix.data(), n), StatusOk);
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(ix[size_t(i)], i);
    }
}

TEST(SortIndex, NaNsEndAndPermutationHolds)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int rep = 0; rep < 200; ++rep) {
        const size_t n = 10 + rep % 150;
        auto v = spreadVector<float>(n, rep % 2 ? 3 : 50);
        for (int k = 0; k <= rep % 3; ++k)
            v[rng()() % n] = nan;
        // At least one NaN sits in the last position in each round, in addition to the one to
        // three placed at random.
        v[n - 1] = nan;
        const auto orig = v;
        std::vector<int32_t> idx(n);
        ASSERT_EQ(zylsSortIndexAscend_32f_I(v.data(), idx.data(), int32_t(n)), StatusOk);
        // k becomes the number of values ahead of the first NaN. Everything from there on must be
        // NaN, and only the part before it can be compared with <=.
        size_t k = 0;
        while (k < n && !std::isnan(v[k]))
            ++k;
        for (size_t i = k; i < n; ++i)
            ASSERT_TRUE(std::isnan(v[i]));
        for (size_t i = 1; i < k; ++i)
            ASSERT_LE(v[i - 1], v[i]);
        std::vector<int32_t> perm = idx;
        std::sort(perm.begin(), perm.end());
        for (size_t i = 0; i < n; ++i) {
            ASSERT_EQ(perm[i], int32_t(i));
            // Compares the four bytes, since a NaN is not equal to itself even when it was moved
            // correctly.
            ASSERT_EQ(std::memcmp(&v[i], &orig[size_t(idx[i])], 4), 0);
        }
    }
}

TEST(SortIndex, ArgumentChecks)
{
    int16_t v[2] = {5, 3};
    int32_t idx[2] = {-1, -1};
    EXPECT_EQ(zylsSortIndexAscend_16s_I(v, nullptr, 2), StatusNullPointer);
    EXPECT_EQ(zylsSortIndexAscend_16s_I(nullptr, idx, 2), StatusNullPointer);
    EXPECT_EQ(zylsSortIndexAscend_16s_I(v, idx, 0), StatusBadSize);
    EXPECT_EQ(idx[0], -1);
    // With length 1 only idx[0] is written; the second entry keeps its -1, which shows that the
    // sort stays within the given length.
    EXPECT_EQ(zylsSortIndexDescend_16s_I(v, idx, 1), StatusOk);
    EXPECT_EQ(idx[0], 0);
    EXPECT_EQ(idx[1], -1);
    EXPECT_EQ(v[0], 5);
}

} // namespace
