// Extreme values with and without positions, against a plain scan that
// keeps the first occurrence.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

using zyltest::randomVector;

namespace {

// Checks the minimum, maximum and absolute-value extreme functions against a plain scalar scan.
// lengths() picks the vector sizes, plantedData() builds an input with ties and type limits, and
// refExtreme() derives the expected value and first position through keyOf(). checkFamilies() and
// checkMinMax() then call the library through function pointers and compare both results exactly.
// The later tests use hand-written inputs for argument errors, saturation, infinities, signed
// zeros and NaN. A last test, run only on request, uses a length above 2^29.
enum Kind { kMax, kMin, kMaxAbs, kMinAbs };

// Gives the value that is both compared and returned: the element itself, or its magnitude for the
// Abs kinds. Integer magnitudes saturate because the lowest value has no positive counterpart:
// int16_t -32768 widens to 32768 and comes back as 32767.
template <class T>
T keyOf(T x, Kind k)
{
    if (k == kMax || k == kMin)
        return x;
    if constexpr (std::is_floating_point_v<T>) {
        return std::fabs(x);
    } else {
        // The widening must come before the absolute value, since negating INT32_MIN in 32 bits
        // would overflow.
        const long long a = std::llabs((long long)x);
        return T(a > (long long)std::numeric_limits<T>::max() ? std::numeric_limits<T>::max() : a);
    }
}

// The vector must not be empty, because element 0 seeds the result before the loop starts.
template <class T>
void refExtreme(const std::vector<T>& v, Kind k, T& val, int64_t& pos)
{
    pos = 0;
    val = keyOf(v[0], k);
    for (size_t i = 1; i < v.size(); ++i) {
        const T x = keyOf(v[i], k);
        // The strict comparisons keep the first of equal keys: {5, 9, 9} with kMax gives position
        // 1. Saturated keys tie as well, so int16_t {32767, -32768} with kMaxAbs gives position 0.
        if ((k == kMax || k == kMaxAbs) ? x > val : x < val) {
            val = x;
            pos = int64_t(i);
        }
    }
}

// These pointer shapes let one checker drive every element type. The L shapes differ in taking
// 64-bit lengths and positions.
template <class T>
using One = StatusCode (*)(const T*, int32_t, T*);
template <class T>
using OneL = StatusCode (*)(const T*, int64_t, T*);
template <class T>
using Idx = StatusCode (*)(const T*, int32_t, T*, int32_t*);
template <class T>
using IdxL = StatusCode (*)(const T*, int64_t, T*, int64_t*);

// One table row: the functions under test and the kind that selects their reference. valueL and
// indexL must be both set or both null, since only valueL is tested before the two are called.
template <class T>
struct Family {
    Kind kind;
    One<T> value;
    Idx<T> index;
    OneL<T> valueL;
    IdxL<T> indexL;
};

// Every length from 1 to 70 exercises short vectors and leftover tails; the rest sit on and around
// 128 and 2048, or are longer and uneven. Zero must stay out, as the reference reads element 0 and
// the planting takes remainders by the length.
std::vector<int> lengths()
{
    std::vector<int> l;
    for (int n = 1; n <= 70; ++n)
        l.push_back(n);
    for (int n : {127, 128, 129, 2047, 2048, 2049, 4096 + 17, 10007})
        l.push_back(n);
    return l;
}

// Random data with planted repeats of a few values, so that ties show
// whether the first position is kept.
template <class T>
std::vector<T> plantedData(int len, int seed)
{
    std::vector<T> v;
    if constexpr (std::is_floating_point_v<T>)
        v = randomVector<T>(size_t(len), 1000.0);
    else
        v = randomVector<T>(size_t(len));
    std::mt19937 g{static_cast<unsigned>(seed)};
    // Lengths 1 and 2 get no repeats. a and b may coincide, in which case that round changes
    // nothing.
    for (int r = 0; r < 3 && len > 2; ++r) {
        const int a = int(g() % unsigned(len)), b = int(g() % unsigned(len));
        v[b] = v[a];
    }
    // The limit is planted after the repeats so that no copy overwrites it. Seeds 3, 6, 9 plant
    // the minimum, 1, 4, 7 the maximum, and 2, 5, 8 neither.
    if constexpr (std::is_signed_v<T> && !std::is_floating_point_v<T>) {
        if (seed % 3 == 0)
            v[size_t(g() % unsigned(len))] = std::numeric_limits<T>::min();
        if (seed % 3 == 1)
            v[size_t(g() % unsigned(len))] = std::numeric_limits<T>::max();
    }
    return v;
}

template <class T>
void checkFamilies(const std::vector<Family<T>>& fams)
{
    int seed = 0;
    for (int len : lengths()) {
        const auto v = plantedData<T>(len, ++seed);
        for (int off = 0; off < 3; ++off) {
            // Shifted copies: results do not depend on the alignment.
            std::vector<T> buf(size_t(len) + 3);
            // With off at most 2, the copy ends within the three spare elements. Expected
            // positions count from p, not from the start of buf, so they are the same for each
            // shift.
            std::copy(v.begin(), v.end(), buf.begin() + off);
            const T* p = buf.data() + off;
            for (const auto& f : fams) {
                T want;
                int64_t wantPos;
                refExtreme(v, f.kind, want, wantPos);
                // A position of -1 can't be a valid answer, so a call that leaves it unwritten
                // fails the comparison.
                T got = T(1);
                int32_t pos = -1;
                ASSERT_EQ(f.value(p, len, &got), StatusOk);
                ASSERT_EQ(got, want) << "kind " << f.kind << " len " << len;
                ASSERT_EQ(f.index(p, len, &got, &pos), StatusOk);
                ASSERT_EQ(got, want) << "kind " << f.kind << " len " << len;
                ASSERT_EQ(pos, wantPos) << "kind " << f.kind << " len " << len;
                // got already holds the right answer here; the reset makes the call without a
                // position prove that it writes the value itself.
                got = T(1);
                ASSERT_EQ(f.index(p, len, &got, nullptr), StatusOk); // value-only
                ASSERT_EQ(got, want);
                if (f.valueL) {
                    int64_t posL = -1;
                    ASSERT_EQ(f.valueL(p, len, &got), StatusOk);
                    ASSERT_EQ(got, want);
                    ASSERT_EQ(f.indexL(p, len, &got, &posL), StatusOk);
                    ASSERT_EQ(got, want);
                    ASSERT_EQ(posL, wantPos);
                }
            }
        }
    }
}

// Compares the paired functions with two separate reference scans, one per extreme. The 64-bit
// forms are optional, but mmiL must be given whenever mmL is.
template <class T>
void checkMinMax(StatusCode (*mm)(const T*, int32_t, T*, T*),
                 StatusCode (*mmi)(const T*, int32_t, T*, int32_t*, T*, int32_t*),
                 StatusCode (*mmL)(const T*, int64_t, T*, T*) = nullptr,
                 StatusCode (*mmiL)(const T*, int64_t, T*, int64_t*, T*, int64_t*) = nullptr)
{
    int seed = 100;
    for (int len : lengths()) {
        const auto v = plantedData<T>(len, ++seed);
        T lo, hi;
        int64_t plo, phi;
        refExtreme(v, kMin, lo, plo);
        refExtreme(v, kMax, hi, phi);
        T a = 0, b = 0;
        int32_t ia = -1, ib = -1;
        ASSERT_EQ(mm(v.data(), len, &a, &b), StatusOk);
        ASSERT_EQ(a, lo);
        ASSERT_EQ(b, hi);
        ASSERT_EQ(mmi(v.data(), len, &a, &ia, &b, &ib), StatusOk);
        ASSERT_EQ(a, lo);
        ASSERT_EQ(b, hi);
        ASSERT_EQ(ia, plo) << len;
        ASSERT_EQ(ib, phi) << len;
        if (mmL) {
            int64_t la = -1, lb = -1;
            ASSERT_EQ(mmL(v.data(), len, &a, &b), StatusOk);
            ASSERT_EQ(a, lo);
            ASSERT_EQ(b, hi);
            ASSERT_EQ(mmiL(v.data(), len, &a, &la, &b, &lb), StatusOk);
            ASSERT_EQ(la, plo);
            ASSERT_EQ(lb, phi);
        }
    }
    int32_t ia = 0, ib = 0;
    T a, b;
    const T one[1] = {T(1)};
    // The paired form needs both position pointers, unlike the single-extreme index forms, which
    // accept a null one.
    EXPECT_EQ(mmi(one, 1, &a, &ia, &b, nullptr), StatusNullPointer);
    EXPECT_EQ(mmi(one, 0, &a, &ia, &b, &ib), StatusBadSize);
    // Both arguments are bad here, and the expected code shows that the pointer is checked before
    // the size.
    EXPECT_EQ(mm(nullptr, 0, &a, &b), StatusNullPointer);
}

} // namespace

TEST(Extrema, SixteenBit)
{
    // The null entries make checkFamilies() skip the 64-bit-length calls for these types.
    checkFamilies<int16_t>({{kMax, zylsMax_16s, zylsMaxIndx_16s, nullptr, nullptr},
                            {kMin, zylsMin_16s, zylsMinIndx_16s, nullptr, nullptr},
                            {kMaxAbs, zylsMaxAbs_16s, zylsMaxAbsIndx_16s, nullptr, nullptr},
                            {kMinAbs, zylsMinAbs_16s, zylsMinAbsIndx_16s, nullptr, nullptr}});
}

TEST(Extrema, ThirtyTwoBit)
{
    checkFamilies<int32_t>({{kMax, zylsMax_32s, zylsMaxIndx_32s, nullptr, nullptr},
                            {kMin, zylsMin_32s, zylsMinIndx_32s, nullptr, nullptr},
                            {kMaxAbs, zylsMaxAbs_32s, zylsMaxAbsIndx_32s, nullptr, nullptr},
                            {kMinAbs, zylsMinAbs_32s, zylsMinAbsIndx_32s, nullptr, nullptr}});
}

TEST(Extrema, Floats)
{
    checkFamilies<float>({{kMax, zylsMax_32f, zylsMaxIndx_32f, zylsMax_32f_L, zylsMaxIndx_32f_L},
                          {kMin, zylsMin_32f, zylsMinIndx_32f, zylsMin_32f_L, zylsMinIndx_32f_L},
                          {kMaxAbs, zylsMaxAbs_32f, zylsMaxAbsIndx_32f, zylsMaxAbs_32f_L, zylsMaxAbsIndx_32f_L},
                          {kMinAbs, zylsMinAbs_32f, zylsMinAbsIndx_32f, zylsMinAbs_32f_L, zylsMinAbsIndx_32f_L}});
    checkFamilies<double>({{kMax, zylsMax_64f, zylsMaxIndx_64f, zylsMax_64f_L, zylsMaxIndx_64f_L},
                           {kMin, zylsMin_64f, zylsMinIndx_64f, zylsMin_64f_L, zylsMinIndx_64f_L},
                           {kMaxAbs, zylsMaxAbs_64f, zylsMaxAbsIndx_64f, zylsMaxAbs_64f_L, zylsMaxAbsIndx_64f_L},
                           {kMinAbs, zylsMinAbs_64f, zylsMinAbsIndx_64f, zylsMinAbs_64f_L, zylsMinAbsIndx_64f_L}});
}

TEST(Extrema, MinMaxPairs)
{
    checkMinMax<uint8_t>(zylsMinMax_8u, zylsMinMaxIndx_8u);
    checkMinMax<int16_t>(zylsMinMax_16s, zylsMinMaxIndx_16s);
    checkMinMax<uint16_t>(zylsMinMax_16u, zylsMinMaxIndx_16u);
    checkMinMax<int32_t>(zylsMinMax_32s, zylsMinMaxIndx_32s);
    checkMinMax<uint32_t>(zylsMinMax_32u, zylsMinMaxIndx_32u);
    checkMinMax<float>(zylsMinMax_32f, zylsMinMaxIndx_32f, zylsMinMax_32f_L, zylsMinMaxIndx_32f_L);
    checkMinMax<double>(zylsMinMax_64f, zylsMinMaxIndx_64f, zylsMinMax_64f_L, zylsMinMaxIndx_64f_L);
}

TEST(Extrema, ArgumentChecks)
{
    const float f[1] = {1};
    // The sevens are sentinels: every call below is expected to fail, and the final comparisons
    // require that none of them wrote an output.
    float r = 7;
    int32_t i = 7;
    int64_t il = 7;
    EXPECT_EQ(zylsMax_32f(nullptr, 0, &r), StatusNullPointer);
    EXPECT_EQ(zylsMax_32f(f, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsMax_32f(f, 0, &r), StatusBadSize);
    EXPECT_EQ(zylsMin_32f(f, -1, &r), StatusBadSize);
    EXPECT_EQ(zylsMax_32f_L(f, 0, &r), StatusBadSize);
    EXPECT_EQ(zylsMinAbs_64f_L(nullptr, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsMaxIndx_32f(f, 1, nullptr, &i), StatusNullPointer);
    EXPECT_EQ(zylsMaxIndx_32f(nullptr, 0, &r, &i), StatusNullPointer);
    EXPECT_EQ(zylsMaxIndx_32f(f, 0, &r, &i), StatusBadSize);
    // A null position is allowed, so the zero length is what gets reported.
    EXPECT_EQ(zylsMaxIndx_32f(f, 0, &r, nullptr), StatusBadSize);
    EXPECT_EQ(zylsMinIndx_32f_L(f, 0, &r, &il), StatusBadSize);
    EXPECT_EQ(zylsMinMax_32f_L(f, 1, &r, nullptr), StatusNullPointer);
    int16_t s16 = 7;
    const int16_t a16[1] = {1};
    EXPECT_EQ(zylsMaxAbs_16s(a16, 0, &s16), StatusBadSize);
    EXPECT_EQ(zylsMinAbsIndx_16s(a16, -3, &s16, &i), StatusBadSize);
    EXPECT_EQ(r, 7.0f);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(il, 7);
    EXPECT_EQ(s16, 7);
}

TEST(Extrema, Values)
{
    const float inf = std::numeric_limits<float>::infinity();
    float r;
    int32_t i;
    const float minf[] = {-inf, -inf, -inf};
    zylsMax_32f(minf, 1, &r);
    EXPECT_EQ(r, -inf);
    // A scan seeded with the lowest finite float instead of an element would wrongly beat -inf.
    // The 100 equal elements also make position 0 the only right answer.
    std::vector<float> allMinf(100, -inf), allInf(100, inf);
    zylsMax_32f(allMinf.data(), 100, &r);
    EXPECT_EQ(r, -inf);
    zylsMin_32f(allInf.data(), 100, &r);
    EXPECT_EQ(r, inf);
    zylsMaxIndx_32f(allMinf.data(), 100, &r, &i);
    EXPECT_EQ(r, -inf);
    EXPECT_EQ(i, 0);
    zylsMinAbsIndx_32f(allInf.data(), 100, &r, &i);
    EXPECT_EQ(r, inf);
    EXPECT_EQ(i, 0);
    // Since -32768 saturates to 32767, it beats 5 in a, is even the smallest magnitude in b, loses
    // to 7 in c for the minimum, and only ties with the earlier 32767 in d.
    const int16_t a[] = {5, -32768}, b[] = {-32768, -32768}, c[] = {-32768, 7}, d[] = {32767, -32768};
    int16_t s;
    zylsMaxAbs_16s(a, 2, &s);
    EXPECT_EQ(s, 32767);
    zylsMinAbs_16s(b, 2, &s);
    EXPECT_EQ(s, 32767);
    zylsMinAbs_16s(c, 2, &s);
    EXPECT_EQ(s, 7);
    zylsMaxAbsIndx_16s(d, 2, &s, &i);
    EXPECT_EQ(s, 32767);
    EXPECT_EQ(i, 0);
    zylsMaxAbsIndx_16s(c, 2, &s, &i);
    EXPECT_EQ(s, 32767);
    EXPECT_EQ(i, 0);
    zylsMinAbsIndx_16s(c, 2, &s, &i);
    EXPECT_EQ(i, 1);
    const int32_t m32[] = {1, INT32_MIN, 3};
    int32_t v32;
    zylsMaxAbs_32s(m32, 3, &v32);
    EXPECT_EQ(v32, INT32_MAX);
    const float z[] = {-0.0f, -3.0f}, zz[] = {0.0f, -0.0f, 0.0f}, mz[] = {-0.0f, 0.0f};
    zylsMaxAbs_32f(z, 2, &r);
    EXPECT_EQ(r, 3.0f);
    zylsMaxAbs_32f(z, 1, &r);
    // -0.0f compares equal to 0.0f, so only the bit pattern shows that the sign was cleared, here
    // for a single element.
    EXPECT_EQ(std::bit_cast<uint32_t>(r), 0u);
    zylsMaxAbsIndx_32f(zz, 3, &r, &i);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(i, 0);
    // +0.0f is not greater than -0.0f, so the position stays at 0.
    zylsMaxIndx_32f(mz, 2, &r, &i);
    EXPECT_EQ(i, 0);
    // In u8 the minimum 1 is at 1 and 3 and the maximum 9 at 2 and 4, so the first positions are 1
    // and 2. In u3, comparing as signed bytes would turn 255 into -1 and 128 into -128 and give
    // the wrong pair.
    const uint8_t u8[] = {5, 1, 9, 1, 9}, u3[] = {0, 255, 128};
    uint8_t lo, hi;
    int32_t il, ih;
    zylsMinMaxIndx_8u(u8, 5, &lo, &il, &hi, &ih);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(il, 1);
    EXPECT_EQ(hi, 9);
    EXPECT_EQ(ih, 2);
    zylsMinMax_8u(u3, 3, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 255);
    // Read as signed, 0xFFFF would be -1 and 3 would win the maximum.
    const uint16_t u16[] = {0xFFFF, 3};
    uint16_t l16, h16;
    zylsMinMax_16u(u16, 2, &l16, &h16);
    EXPECT_EQ(h16, 0xFFFF);
    const double d2[] = {2, 1, 1, 1};
    double dv;
    zylsMinIndx_64f(d2, 4, &dv, &i);
    EXPECT_EQ(dv, 1.0);
    EXPECT_EQ(i, 1);
}

// With NaN elements the float forms still return one of the vector's values
// (or NaN) and a position inside it; the index forms never move to a NaN.
TEST(Extrema, NanElementsStayInside)
{
    std::vector<float> v(3000);
    // The values cycle through 0 to 96, so the first 96 is at index 96, after the NaN at 5.
    for (int i = 0; i < 3000; ++i)
        v[i] = float(i % 97);
    v[5] = std::nanf("");
    v[2500] = std::nanf("");
    float r;
    int32_t i;
    zylsMaxIndx_32f(v.data(), 3000, &r, &i);
    EXPECT_EQ(r, 96.0f);
    EXPECT_EQ(i, 96);
    // Skipping element 0 removes the first zero; the next is v[97], which is position 96 from the
    // shifted start.
    zylsMinIndx_32f(v.data() + 1, 2999, &r, &i);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(i, 96);
    zylsMax_32f(v.data(), 3000, &r);
    EXPECT_TRUE(std::isnan(r) || r == 96.0f);
}

TEST(Extrema, HugeLengthsAcrossChunks)
{
    // The vector takes a little over 2 GiB, so the test runs only when asked for.
    if (!zyltest::bigTests())
        GTEST_SKIP() << "ZYL_BIG_TESTS=1 runs it";
    const int64_t chunk = (int64_t(1) << 29) - 1, len = chunk + 1000;
    std::vector<float> v(size_t(len), 1.0f);
    v[size_t(chunk + 5)] = 2.0f; // first in the second chunk
    // This later tie must lose to chunk + 5. A position counted from the start of the second chunk
    // would come out as 5, without the chunk added.
    v[size_t(chunk + 9)] = 2.0f;
    v[size_t(chunk + 7)] = -3.0f;
    float r;
    int64_t p;
    ASSERT_EQ(zylsMaxIndx_32f_L(v.data(), len, &r, &p), StatusOk);
    EXPECT_EQ(r, 2.0f);
    EXPECT_EQ(p, chunk + 5);
    ASSERT_EQ(zylsMax_32f_L(v.data(), len, &r), StatusOk);
    EXPECT_EQ(r, 2.0f);
    float lo, hi;
    int64_t pl, ph;
    ASSERT_EQ(zylsMinMaxIndx_32f_L(v.data(), len, &lo, &pl, &hi, &ph), StatusOk);
    EXPECT_EQ(lo, -3.0f);
    EXPECT_EQ(pl, chunk + 7);
    EXPECT_EQ(ph, chunk + 5);
}
