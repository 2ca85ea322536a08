// Thresholds of real values (plain, by magnitude) and NaN replacement against
// exact per-element models, bit for bit, on data full of ties, zeros of both
// signs, infinities and NaNs, at every length up to a few vectors, out of
// place and in place; the argument checks of the family in one table.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using zyltest::Guarded;
using zyltest::rng;

namespace {

// Compares object representations, because == would accept +0 for -0 and would reject a NaN that
// matches the expected one bit for bit. The types used here, int16_t, int32_t, float and double,
// have no padding, so memcmp sees value bits alone.
template <class T>
bool sameBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Values around the level: ties, negatives, zeros, the type's extremes and,
// for floats, infinities and NaNs of both signs.
template <class T>
std::vector<T> aroundLevel(size_t n, T level)
{
    // Values are drawn with replacement from 11 integers or 13 floats, so ties with the level turn
    // up often, but a single short vector need not contain every value. Coverage comes from
    // repeating the draw over many lengths.
    std::vector<T> pool;
    if constexpr (std::is_floating_point_v<T>) {
        const T inf = std::numeric_limits<T>::infinity(), nan = std::numeric_limits<T>::quiet_NaN();
        pool = {level, T(-level), T(0), T(-0.0), nan, T(-nan), inf, -inf, T(level * 2), T(level / 2),
                T(-level * 3), std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::max()};
    } else {
        // For int16_t the sums are computed in int and then narrowed, so level 32767 turns level +
        // 1 into -32768. For int32_t they are computed in the type itself, so the level must stay
        // away from the extremes: level + 1 at the maximum or -level at the minimum would
        // overflow.
        pool = {level, T(-level), T(0), T(1), T(-1), T(level + 1), T(level - 1), std::numeric_limits<T>::min(),
                std::numeric_limits<T>::max(), T(-level + 1), T(-level - 1)};
    }
    std::vector<T> v(n);
    for (auto& x : v)
        x = pool[rng()() % pool.size()];
    return v;
}

// One row of a table: a call with its threshold arguments already bound, and a per-element
// function giving the exact expected result. The model sees one element at a time, so it fits only
// operations without any dependence between neighbours.
template <class T>
struct Case {
    const char* name;
    std::function<StatusCode(const T*, T*, int32_t)> run; // out of place, or in place on dst
    std::function<T(T)> model;
    // Only centres the random data. It is usually the threshold too, but a row may bind another
    // one, such as the smallest int32_t, and still draw its data around an ordinary level.
    T level;
};

// Runs each row on fresh data at each length. A failed ASSERT returns from this helper alone, so
// the calling test goes on to its next table.
template <class T>
void checkCases(const std::vector<Case<T>>& cases)
{
    for (const auto& c : cases) {
        // Lengths 1 to 40 go through each possible remainder for vector widths up to 40 elements,
        // including inputs shorter than one vector; 1001 adds a long odd length.
        std::vector<int> lengths;
        for (int n = 1; n <= 40; ++n)
            lengths.push_back(n);
        lengths.push_back(1001);
        for (int n : lengths) {
            const auto src = aroundLevel<T>(size_t(n), c.level);
            Guarded<T> dst(size_t(n), sizeof(T));
            // An in-place row reads its input from dst, so dst must hold the data before the call.
            // An out-of-place row simply overwrites it. Keeping src separate also leaves the model
            // its original input after an in-place call has destroyed dst.
            std::memcpy(dst.p, src.data(), size_t(n) * sizeof(T));
            ASSERT_EQ(c.run(src.data(), dst.p, n), StatusOk) << c.name;
            // Checked before the values, so a write outside the n elements is reported as such
            // even when each element inside is right.
            ASSERT_TRUE(dst.guardsIntact()) << c.name;
            for (int i = 0; i < n; ++i)
                ASSERT_TRUE(sameBits(dst.p[i], c.model(src[size_t(i)])))
                    << c.name << " n " << n << " x " << src[size_t(i)] << " got " << dst.p[i];
        }
    }
}

// An out-of-place export, and an in-place one run on a copy.
template <class T, class... A>
auto outOf(StatusCode (*f)(const T*, T*, int32_t, A...), A... a)
{
    // The pack A is deduced both from the function's signature and from the bound values, and the
    // two must agree exactly. That is why the tables write int32_t(4) or int16_t(0): a plain
    // literal of another type would not compile. The values are captured by copy, so the callable
    // outlives the arguments.
    return [=](const T* s, T* d, int32_t n) { return f(s, d, n, a...); };
}
template <class T, class... A>
auto inPlace(StatusCode (*f)(T*, int32_t, A...), A... a)
{
    // Drops the source pointer to give in-place functions the same call shape as the others. It
    // relies on checkCases having copied the source into d beforehand.
    return [=](const T*, T* d, int32_t n) { return f(d, n, a...); };
}

TEST(Threshold, RealMatchesModels)
{
    // The replacement -9, like the 7 used further down, is not in the pool built around 3, so a
    // replaced element can't pass for one that was kept.
    const int16_t l16 = 3, v16 = -9;
    // The general form takes a relation code: the models expect 4 to cap values above the level
    // and 0 to raise values below it. LTValGTVal_I gets 3 as both levels, so only 3 itself
    // survives. LTAbs with level 0 and LTAbsVal with level -3 must change nothing, since no
    // magnitude is below them. With level 32767, LTAbsVal must keep -32768: its magnitude 32768
    // saturates to 32767, which is not less than the level.
    std::vector<Case<int16_t>> c16 = {
        {"16s GT", outOf(zylsThreshold_16s, l16, int32_t(4)), [=](int16_t x) { return x > l16 ? l16 : x; }, l16},
        {"16s LT", outOf(zylsThreshold_LT_16s, l16), [=](int16_t x) { return x < l16 ? l16 : x; }, l16},
        {"16s LT_I", inPlace(zylsThreshold_LT_16s_I, l16), [=](int16_t x) { return x < l16 ? l16 : x; }, l16},
        {"16s GT_I", inPlace(zylsThreshold_GT_16s_I, l16), [=](int16_t x) { return x > l16 ? l16 : x; }, l16},
        {"16s rel0 I", inPlace(zylsThreshold_16s_I, l16, int32_t(0)), [=](int16_t x) { return x < l16 ? l16 : x; }, l16},
        {"16s GTVal", outOf(zylsThreshold_GTVal_16s, l16, v16), [=](int16_t x) { return x > l16 ? v16 : x; }, l16},
        {"16s GTVal_I", inPlace(zylsThreshold_GTVal_16s_I, l16, v16), [=](int16_t x) { return x > l16 ? v16 : x; }, l16},
        {"16s LTVal", outOf(zylsThreshold_LTVal_16s, l16, v16), [=](int16_t x) { return x < l16 ? v16 : x; }, l16},
        {"16s LTVal_I", inPlace(zylsThreshold_LTVal_16s_I, l16, v16), [=](int16_t x) { return x < l16 ? v16 : x; }, l16},
        {"16s LTValGTVal", outOf(zylsThreshold_LTValGTVal_16s, int16_t(-3), int16_t(7), l16, v16),
         [=](int16_t x) { return x < -3 ? int16_t(7) : (x > l16 ? v16 : x); }, l16},
        {"16s LTValGTVal_I", inPlace(zylsThreshold_LTValGTVal_16s_I, l16, int16_t(7), l16, v16),
         [=](int16_t x) { return x < l16 ? int16_t(7) : (x > l16 ? v16 : x); }, l16},
        // Magnitudes: the most negative value is exact for GTAbs and LTAbs,
        // saturated for LTAbsVal.
        {"16s GTAbs", outOf(zylsThreshold_GTAbs_16s, l16), [=](int16_t x) { return x > l16 ? l16 : (x < -l16 ? int16_t(-l16) : x); }, l16},
        {"16s GTAbs_I", inPlace(zylsThreshold_GTAbs_16s_I, l16), [=](int16_t x) { return x > l16 ? l16 : (x < -l16 ? int16_t(-l16) : x); }, l16},
        {"16s LTAbs", outOf(zylsThreshold_LTAbs_16s, l16), [=](int16_t x) { return (x >= 0 && x < l16) ? l16 : ((x < 0 && x > -l16) ? int16_t(-l16) : x); }, l16},
        {"16s LTAbs_I", inPlace(zylsThreshold_LTAbs_16s_I, l16), [=](int16_t x) { return (x >= 0 && x < l16) ? l16 : ((x < 0 && x > -l16) ? int16_t(-l16) : x); }, l16},
        {"16s LTAbs 0", outOf(zylsThreshold_LTAbs_16s, int16_t(0)), [](int16_t x) { return x; }, int16_t(0)},
        {"16s LTAbsVal", outOf(zylsThreshold_LTAbsVal_16s, int16_t(32767), v16), [=](int16_t x) { return std::min(std::abs(int32_t(x)), 32767) < 32767 ? v16 : x; }, int16_t(32767)},
        {"16s LTAbsVal_I", inPlace(zylsThreshold_LTAbsVal_16s_I, l16, v16), [=](int16_t x) { return std::abs(int32_t(x)) < l16 ? v16 : x; }, l16},
        {"16s LTAbsVal neg", outOf(zylsThreshold_LTAbsVal_16s, int16_t(-3), v16), [](int16_t x) { return x; }, int16_t(3)},
    };
    checkCases(c16);

    const int32_t l32 = 1000, v32 = 5;
    // Used as thresholds only. The rows that bind them still draw data around l32, because
    // aroundLevel would overflow on these values.
    const int32_t mn = std::numeric_limits<int32_t>::min(), mx = std::numeric_limits<int32_t>::max();
    // Capping at the smallest value, or raising to the largest, must give a constant whatever the
    // input. LTAbsVal with level mx keeps just mn, mx and -mx, as any other magnitude is smaller.
    // The last model tests for mn before calling std::abs, since the magnitude of mn does not fit
    // in int32_t and abs would overflow.
    std::vector<Case<int32_t>> c32 = {
        {"32s GT", outOf(zylsThreshold_GT_32s, l32), [=](int32_t x) { return std::min(x, l32); }, l32},
        {"32s GT_I min", inPlace(zylsThreshold_GT_32s_I, mn), [=](int32_t) { return mn; }, l32},
        {"32s LT", outOf(zylsThreshold_LT_32s, l32), [=](int32_t x) { return std::max(x, l32); }, l32},
        {"32s LT_I max", inPlace(zylsThreshold_LT_32s_I, mx), [=](int32_t) { return mx; }, l32},
        {"32s LTValGTVal", outOf(zylsThreshold_LTValGTVal_32s, -l32, v32, l32, -v32),
         [=](int32_t x) { return x < -l32 ? v32 : (x > l32 ? -v32 : x); }, l32},
        {"32s LTValGTVal_I", inPlace(zylsThreshold_LTValGTVal_32s_I, -l32, v32, l32, -v32),
         [=](int32_t x) { return x < -l32 ? v32 : (x > l32 ? -v32 : x); }, l32},
        {"32s GTAbs", outOf(zylsThreshold_GTAbs_32s, l32), [=](int32_t x) { return x > l32 ? l32 : (x < -l32 ? -l32 : x); }, l32},
        {"32s GTAbs_I", inPlace(zylsThreshold_GTAbs_32s_I, l32), [=](int32_t x) { return x > l32 ? l32 : (x < -l32 ? -l32 : x); }, l32},
        {"32s LTAbs", outOf(zylsThreshold_LTAbs_32s, l32), [=](int32_t x) { return (x >= 0 && x < l32) ? l32 : ((x < 0 && x > -l32) ? -l32 : x); }, l32},
        {"32s LTAbs_I 0", inPlace(zylsThreshold_LTAbs_32s_I, 0), [](int32_t x) { return x; }, l32},
        {"32s LTAbsVal", outOf(zylsThreshold_LTAbsVal_32s, mx, v32), [=](int32_t x) { return (x == mn || x == mx || x == -mx) ? x : v32; }, l32},
        {"32s LTAbsVal_I", inPlace(zylsThreshold_LTAbsVal_32s_I, l32, v32), [=](int32_t x) { return (x != mn && std::abs(x) < l32) ? v32 : x; }, l32},
    };
    checkCases(c32);
}

// Builds one table for both float types. T picks the functions and is32 picks the models, so the
// two must agree: true with float, false with double. The flag exists because the two precisions
// treat NaN differently in several functions.
template <class T>
std::vector<Case<T>> floatCases(bool is32)
{
    using S = StatusCode (*)(const T*, T*, int32_t, T);
    using SI = StatusCode (*)(T*, int32_t, T);
    using SV = StatusCode (*)(const T*, T*, int32_t, T, T);
    using SVI = StatusCode (*)(T*, int32_t, T, T);
    using SR = StatusCode (*)(const T*, T*, int32_t, T, int32_t);
    using SRI = StatusCode (*)(T*, int32_t, T, int32_t);
    using S2 = StatusCode (*)(const T*, T*, int32_t, T, T, T, T);
    using S2I = StatusCode (*)(T*, int32_t, T, T, T, T);
    // One pointer per signature lets the table below be written once; the branches only decide
    // which precision fills them.
    S gt, lt, gtAbs, ltAbs;
    SI gtI, ltI, gtAbsI, ltAbsI;
    SV gtv, ltv, ltAbsVal;
    SVI gtvI, ltvI, ltAbsValI;
    SR gen;
    SRI genI;
    S2 two;
    S2I twoI;
    // This must be if constexpr: the branch for the other precision assigns functions of another
    // element type, which would not compile if it were instantiated.
    if constexpr (sizeof(T) == 4) {
        gt = zylsThreshold_GT_32f, lt = zylsThreshold_LT_32f, gtI = zylsThreshold_GT_32f_I, ltI = zylsThreshold_LT_32f_I;
        gtv = zylsThreshold_GTVal_32f, ltv = zylsThreshold_LTVal_32f, gtvI = zylsThreshold_GTVal_32f_I, ltvI = zylsThreshold_LTVal_32f_I;
        gen = zylsThreshold_32f, genI = zylsThreshold_32f_I, two = zylsThreshold_LTValGTVal_32f, twoI = zylsThreshold_LTValGTVal_32f_I;
        gtAbs = zylsThreshold_GTAbs_32f, gtAbsI = zylsThreshold_GTAbs_32f_I, ltAbs = zylsThreshold_LTAbs_32f, ltAbsI = zylsThreshold_LTAbs_32f_I;
        ltAbsVal = zylsThreshold_LTAbsVal_32f, ltAbsValI = zylsThreshold_LTAbsVal_32f_I;
    } else {
        gt = zylsThreshold_GT_64f, lt = zylsThreshold_LT_64f, gtI = zylsThreshold_GT_64f_I, ltI = zylsThreshold_LT_64f_I;
        gtv = zylsThreshold_GTVal_64f, ltv = zylsThreshold_LTVal_64f, gtvI = zylsThreshold_GTVal_64f_I, ltvI = zylsThreshold_LTVal_64f_I;
        gen = zylsThreshold_64f, genI = zylsThreshold_64f_I, two = zylsThreshold_LTValGTVal_64f, twoI = zylsThreshold_LTValGTVal_64f_I;
        gtAbs = zylsThreshold_GTAbs_64f, gtAbsI = zylsThreshold_GTAbs_64f_I, ltAbs = zylsThreshold_LTAbs_64f, ltAbsI = zylsThreshold_LTAbs_64f_I;
        ltAbsVal = zylsThreshold_LTAbsVal_64f, ltAbsValI = zylsThreshold_LTAbsVal_64f_I;
    }
    // Both numbers are exact in float and double, as are 2 * L, L / 2 and -3 * L in the pool, so
    // no rounding blurs a tie. V and the 9 used below are not in the pool.
    const T L = T(1.5), V = T(-7.25);
    // Out of place (and 64f in place): a tie or a NaN gives the level.
    auto gtMin = [=](T x) { return (x < L) ? x : L; };
    // A comparison with NaN is false, so writing the test as "keep x if beyond" sends NaN to the
    // level. A tie takes the level as well, which shows only for zeros: with level +0, an input of
    // -0 comes out as +0.
    auto ltMax = [=](T x) { return (x > L) ? x : L; };
    // 32f in place: only elements strictly beyond the level are replaced.
    auto gtOrd = [=](T x) { return (x > L) ? L : x; };
    // The opposite phrasing, "replace x if beyond", lets NaN fall through with its own sign and
    // payload. Swapping this form with the one above would change nothing but NaNs and zeros.
    auto ltOrd = [=](T x) { return (x < L) ? L : x; };
    // GTAbs: 32f max(min(x, level), -level), 64f min(level, max(-level, x)),
    // each taking its second operand on a tie or when unordered.
    auto gtAbsModel = [=](T x) {
        // The order of operands decides what NaN becomes. Here NaN < L is false, so m is L and the
        // result is 1.5. For x = -4.5, m stays -4.5, which is not above -1.5, so the result is
        // -1.5.
        if (is32) {
            const T m = x < L ? x : L;
            return m > -L ? m : T(-L);
        }
        // Both comparisons are false for NaN, so x passes through both steps unchanged. For x =
        // -4.5 the first step gives -1.5 and the second leaves it.
        const T m = -L > x ? T(-L) : x;
        return L < m ? L : m;
    };
    auto ltAbsModel = [=](T x) {
        // NaN needs its own test, because fabs(x) >= L is false for it and it would otherwise be
        // given the level. Zeros do reach copysign, so -0 becomes -1.5 and +0 becomes 1.5.
        if (std::isnan(x) || std::fabs(x) >= L)
            return x;
        return std::copysign(L, x);
    };
    // The std::function casts give the two arms of ?: a common type, as each lambda has its own.
    // The +0 level row draws data around 1, since a pool around 0 would lose its ordinary values.
    // With a NaN level, !(x <= level) holds for each x and x > level for none, so 32f GTVal
    // replaces everything and 64f nothing. In LTVal and LTValGTVal a NaN input counts as below the
    // level: !(L <= NaN) is true.
    std::vector<Case<T>> c = {
        {"GT", outOf(gt, L), gtMin, L},
        {"LT", outOf(lt, L), ltMax, L},
        {"GT_I", inPlace(gtI, L), is32 ? std::function<T(T)>(gtOrd) : gtMin, L},
        {"LT_I", inPlace(ltI, L), is32 ? std::function<T(T)>(ltOrd) : ltMax, L},
        {"rel4", outOf(gen, L, int32_t(4)), gtMin, L},
        {"rel0_I", inPlace(genI, L, int32_t(0)), is32 ? std::function<T(T)>(ltOrd) : ltMax, L},
        {"GT level +0", outOf(gt, T(0)), [](T x) { return (x < 0) ? x : T(0); }, T(1)},
        // GTVal: 32f out of place also replaces NaNs; the others keep them.
        {"GTVal", outOf(gtv, L, V), [=](T x) { return (is32 ? !(x <= L) : (x > L)) ? V : x; }, L},
        {"GTVal_I", inPlace(gtvI, L, V), [=](T x) { return x > L ? V : x; }, L},
        {"GTVal NaN level", outOf(gtv, std::numeric_limits<T>::quiet_NaN(), V), [=](T x) { return is32 ? V : x; }, L},
        {"LTVal", outOf(ltv, L, V), [=](T x) { return (L <= x) ? x : V; }, L},
        {"LTVal_I", inPlace(ltvI, L, V), [=](T x) { return (L <= x) ? x : V; }, L},
        {"LTValGTVal", outOf(two, T(-L), T(9), L, V), [=](T x) { return !(-L <= x) ? T(9) : (x > L ? V : x); }, L},
        {"LTValGTVal_I", inPlace(twoI, L, T(9), L, V), [=](T x) { return !(L <= x) ? T(9) : (x > L ? V : x); }, L},
        // GTAbs: 32f turns NaN into the level, 64f keeps it.
        {"GTAbs", outOf(gtAbs, L), gtAbsModel, L},
        {"GTAbs_I", inPlace(gtAbsI, L), gtAbsModel, L},
        {"LTAbs", outOf(ltAbs, L), ltAbsModel, L},
        {"LTAbs_I", inPlace(ltAbsI, L), ltAbsModel, L},
        {"LTAbs -0 level", outOf(ltAbs, T(-0.0)), [](T x) { return x; }, L},
        {"LTAbsVal", outOf(ltAbsVal, L, V), [=](T x) { return std::fabs(x) < L ? V : x; }, L},
        {"LTAbsVal_I", inPlace(ltAbsValI, L, V), [=](T x) { return std::fabs(x) < L ? V : x; }, L},
        {"LTAbsVal NaN level", outOf(ltAbsVal, std::numeric_limits<T>::quiet_NaN(), V), [](T x) { return x; }, L},
    };
    return c;
}

TEST(Threshold, FloatMatchesModels)
{
    checkCases(floatCases<float>(true));
    checkCases(floatCases<double>(false));
}

TEST(Threshold, WorkedCases)
{
    int16_t v[4] = {-5, 3, 7, 3}, d[4];
    // The input is passed const and reused by the LT call, so only d changes. Capping at 3 alters
    // just the 7, and raising to 3 alters just the -5; both 3s are ties.
    ASSERT_EQ(zylsThreshold_GT_16s(v, d, 4, 3), StatusOk);
    EXPECT_EQ(std::vector<int16_t>(d, d + 4), (std::vector<int16_t>{-5, 3, 3, 3}));
    ASSERT_EQ(zylsThreshold_LT_16s(v, d, 4, 3), StatusOk);
    EXPECT_EQ(std::vector<int16_t>(d, d + 4), (std::vector<int16_t>{3, 3, 7, 3}));
    int16_t a[5] = {-32768, -3, 0, 3, 32767};
    // Level 5 pushes small magnitudes outwards with their sign: -3 becomes -5 and 3 becomes 5,
    // while 0 counts as positive and becomes 5. The most negative value must not be mistaken for a
    // small magnitude.
    ASSERT_EQ(zylsThreshold_LTAbs_16s_I(a, 5, 5), StatusOk);
    EXPECT_EQ(std::vector<int16_t>(a, a + 5), (std::vector<int16_t>{-32768, -5, 5, 5, 32767}));
    int16_t g[4] = {-32768, -7, 7, 32767};
    // Here -32768 must be capped to -5; taking its absolute value in 16 bits would wrap back to a
    // negative number.
    ASSERT_EQ(zylsThreshold_GTAbs_16s_I(g, 4, 5), StatusOk);
    EXPECT_EQ(std::vector<int16_t>(g, g + 4), (std::vector<int16_t>{-5, -5, 5, 5}));
    int16_t s[3] = {-32768, -2, 2};
    ASSERT_EQ(zylsThreshold_LTAbsVal_16s_I(s, 3, 32767, 9), StatusOk);
    EXPECT_EQ(std::vector<int16_t>(s, s + 3), (std::vector<int16_t>{-32768, 9, 9}));
    float f[6] = {-0.0f, 0.0f, 2.5f, -7.0f, NAN, -INFINITY};
    // Checked element by element because NaN never equals itself, so a vector comparison would
    // fail. Unlike the integer form, -0 keeps its sign and gives -3.
    ASSERT_EQ(zylsThreshold_LTAbs_32f_I(f, 6, 3.0f), StatusOk);
    EXPECT_EQ(f[0], -3.0f);
    EXPECT_EQ(f[1], 3.0f);
    EXPECT_EQ(f[2], 3.0f);
    EXPECT_EQ(f[3], -7.0f);
    EXPECT_TRUE(std::isnan(f[4]));
    EXPECT_EQ(f[5], -INFINITY);
    // LTValGTVal with equal levels keeps only elements equal to the level.
    float t[3] = {1, 2, 3}, u[3];
    // Equal levels are legal: 1 is below 2 and becomes -1, 3 is above and becomes -2. The call
    // after it shows that a lower level of 3 over an upper level of 2 is refused.
    ASSERT_EQ(zylsThreshold_LTValGTVal_32f(t, u, 3, 2, -1, 2, -2), StatusOk);
    EXPECT_EQ(std::vector<float>(u, u + 3), (std::vector<float>{-1, 2, -2}));
    ASSERT_EQ(zylsThreshold_LTValGTVal_32f(t, u, 3, 3, -1, 2, -2), StatusBadThreshold);
}

TEST(Threshold, LTAbsLargeFormsChunk)
{
    std::vector<float> v = {0.5f, -0.25f, 4.0f};
    std::vector<float> d(3);
    ASSERT_EQ(zylsThreshold_LTAbs_32f_L(v.data(), d.data(), 3, 1.0f), StatusOk);
    EXPECT_EQ(d, (std::vector<float>{1.0f, -1.0f, 4.0f}));
    std::vector<double> w = {0.5, -0.25, 4.0};
    ASSERT_EQ(zylsThreshold_LTAbs_64f_I_L(w.data(), 3, 1.0), StatusOk);
    EXPECT_EQ(w, (std::vector<double>{1.0, -1.0, 4.0}));
    // Null with length 0 reports the length, so these long forms check the size before the
    // pointer. The ordinary forms in RealArgumentChecks do it the other way round.
    EXPECT_EQ(zylsThreshold_LTAbs_32f_I_L(nullptr, 0, 1.0f), StatusBadSize);
    EXPECT_EQ(zylsThreshold_LTAbs_64f_L(nullptr, nullptr, 1, 1.0), StatusNullPointer);
    EXPECT_EQ(zylsThreshold_LTAbs_64f_L(w.data(), d.data() ? w.data() : nullptr, 1, -1.0), StatusNegativeLevel);
    // The skip leaves the test at this point, so the cheap checks must stay above it.
    if (!zyltest::bigTests())
        GTEST_SKIP() << "two chunks of 2^29 - 1 and 1 elements need 2 GiB (ZYL_BIG_TESTS=1)";
    // This is 2^29, one element more than a chunk holds, and at 4 bytes each makes 2^31 bytes.
    const int64_t n = 536870912;
    std::vector<float> big(size_t(n), 0.5f);
    // The last element is the whole second chunk. Its negative sign gives a result of -1, unlike
    // its neighbours, so a skipped or misplaced second chunk shows up.
    big[size_t(n - 1)] = -0.25f;
    ASSERT_EQ(zylsThreshold_LTAbs_32f_I_L(big.data(), n, 1.0f), StatusOk);
    // Looks at the start and the end of the first chunk and then at the lone element of the
    // second, the places where a wrong split would show.
    EXPECT_EQ(big[0], 1.0f);
    EXPECT_EQ(big[size_t(n - 2)], 1.0f);
    EXPECT_EQ(big[size_t(n - 1)], -1.0f);
}

// Every check of the real family: pointers, then length, then the family's
// own argument; nothing written on failure.
TEST(Threshold, RealArgumentChecks)
{
    // The 7s mark the destinations: a refused call that wrote anything to the first element would
    // change them.
    float s[2] = {1, 2}, d[2] = {7, 7};
    int16_t si[2] = {1, 2}, di[2] = {7, 7};
    struct Check {
        const char* name;
        std::function<StatusCode()> call;
        StatusCode want;
    };
    // Rows with two faults fix the order of the checks: null with a bad relation must report the
    // pointer, and length 0 with a bad relation the length. Two floats fill one double, hence
    // length 1 in the 64f row. The row that succeeds comes last because it may write d, and a
    // failing row after it would no longer find 7 there.
    const std::vector<Check> checks = {
        {"relOp 1", [&] { return zylsThreshold_16s(si, di, 2, 0, 1); }, StatusBadArgument},
        {"relOp 2", [&] { return zylsThreshold_32f_I(s, 2, 0, 2); }, StatusBadArgument},
        {"relOp 3", [&] { return zylsThreshold_64f(reinterpret_cast<double*>(s), reinterpret_cast<double*>(d), 1, 0, 3); }, StatusBadArgument},
        {"null first", [&] { return zylsThreshold_16s(nullptr, di, 2, 0, 1); }, StatusNullPointer},
        {"null dst", [&] { return zylsThreshold_GT_32f(s, nullptr, 2, 0); }, StatusNullPointer},
        {"len first", [&] { return zylsThreshold_16s(si, di, 0, 0, 1); }, StatusBadSize},
        {"len negative", [&] { return zylsThreshold_LTVal_32f_I(s, -1, 0, 0); }, StatusBadSize},
        {"levels crossed", [&] { return zylsThreshold_LTValGTVal_16s(si, di, 2, 2, 0, 1, 0); }, StatusBadThreshold},
        {"levels crossed 32s", [&] { return zylsThreshold_LTValGTVal_32s_I(reinterpret_cast<int32_t*>(s), 2, 5, 0, 4, 0); }, StatusBadThreshold},
        {"GTAbs negative", [&] { return zylsThreshold_GTAbs_32f(s, d, 2, -1.0f); }, StatusNegativeLevel},
        {"LTAbs negative", [&] { return zylsThreshold_LTAbs_16s_I(si, 2, -1); }, StatusNegativeLevel},
        {"LTAbs NaN level", [&] { return zylsThreshold_LTAbs_32f(s, d, 0, NAN); }, StatusBadSize},
        {"LTAbsVal negative", [&] { return zylsThreshold_LTAbsVal_32s(reinterpret_cast<int32_t*>(s), reinterpret_cast<int32_t*>(d), 1, -1, 0); }, StatusOk},
    };
    for (const auto& c : checks) {
        EXPECT_EQ(c.call(), c.want) << c.name;
        // Relies on error statuses being negative. The row that expects StatusOk is exempt, as it
        // is allowed to write.
        if (c.want < 0) {
            EXPECT_EQ(d[0], 7.0f) << c.name;
            EXPECT_EQ(di[0], 7) << c.name;
            EXPECT_EQ(s[0], 1.0f) << c.name;
        }
    }
}

// ---- NaN replacement -------------------------------------------------------------------------

TEST(ReplaceNaN, EveryNaNAndNothingElse)
{
    // Kept as integers so that no floating-point move can alter a NaN's payload. The list pairs
    // near misses: 0x7F800000 is infinity and 0x7F800001 the smallest NaN above it. The draw below
    // uses % 10, the size of this list, so the two must change together.
    const uint32_t patterns32[] = {0x7F800000u, 0xFF800000u, 0x7F800001u, 0xFFC00000u, 0x3F800000u, 0x7F7FFFFFu,
                                   0x00000001u, 0x80000000u, 0x7FFFFFFFu, 0xFFFFFFFFu};
    const uint32_t value = 0x7FC01234u; // itself a NaN
    for (int n = 1; n <= 40; ++n) {
        std::vector<uint32_t> v(static_cast<size_t>(n));
        for (auto& b : v)
            b = patterns32[rng()() % 10];
        // With the sign bit masked off, anything above the infinity pattern is a NaN. 0xFFC00000
        // becomes 0x7FC00000 and is replaced; 0xFF800000 becomes exactly 0x7F800000 and stays.
        auto ref = v;
        for (auto& b : ref)
            if ((b & 0x7FFFFFFFu) > 0x7F800000u)
                b = value;
        float fv;
        // Copies the bits, since converting the integer to float would give its numeric value. The
        // payload of the replacement must then arrive unchanged in each replaced element.
        std::memcpy(&fv, &value, 4);
        ASSERT_EQ(zylsReplaceNAN_32f_I(reinterpret_cast<float*>(v.data()), n, fv), StatusOk);
        // An integer comparison, because equal NaNs would never compare equal as floats.
        ASSERT_EQ(v, ref) << n;
    }
    const uint64_t patterns64[] = {0x7FF0000000000000ull, 0xFFF0000000000000ull, 0x7FF0000000000001ull,
                                   0xFFF8000000000000ull, 0x3FF0000000000000ull, 0x0000000000000001ull,
                                   0x8000000000000000ull, 0x7FEFFFFFFFFFFFFFull};
    for (int n = 1; n <= 20; ++n) {
        std::vector<uint64_t> v(static_cast<size_t>(n));
        for (auto& b : v)
            b = patterns64[rng()() % 8];
        // The expected replacement is the pattern of -0.0, so a function that lost the sign of the
        // value passed in would be caught.
        auto ref = v;
        for (auto& b : ref)
            if ((b & 0x7FFFFFFFFFFFFFFFull) > 0x7FF0000000000000ull)
                b = 0x8000000000000000ull;
        ASSERT_EQ(zylsReplaceNAN_64f_I(reinterpret_cast<double*>(v.data()), n, -0.0), StatusOk);
        ASSERT_EQ(v, ref) << n;
    }
    // Both faults at once: the pointer is reported before the length.
    EXPECT_EQ(zylsReplaceNAN_32f_I(nullptr, 0, 0.0f), StatusNullPointer);
    float one = 1;
    EXPECT_EQ(zylsReplaceNAN_64f_I(reinterpret_cast<double*>(&one), 0, 0.0), StatusBadSize);
}

} // namespace
