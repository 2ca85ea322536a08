// Lookup tables: the sizes and argument checks of the LutSpec object, its
// tables against a plain reference of the builders' rules (nearest, linear,
// cubic; ascending, overlapping and out-of-range levels), the application
// forms of every type and layout against those tables (and OpenCV's table
// lookup for 8u), the level search of small 16-bit images, and the 32f
// evaluation against a plain reference of its rules.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

using zyltest::GuardedImage;

// Interpolation codes as the library's calls take them. They are not consecutive, and 4 is refused
// with StatusBadInterpolation in the checks below.
constexpr int32_t kNearest = 1, kLinear = 2, kCubic = 6;

// Channels that go through a table. Layouts are 1, 3, 4 and 9, where 9 is AC4: three mapped
// channels, with alpha left alone.
int mapped(int layout)
{
    return layout == 1 ? 1 : layout == 4 ? 4 : 3;
}
// Samples a pixel occupies in memory. For layout 9 this is 4 while mapped() gives 3, and the tests
// size their images with this one and their tables with the other.
int stored(int layout)
{
    return layout == 1 ? 1 : layout == 3 ? 3 : 4;
}

// A LutSpec object in a buffer of the reported size, at an address 8 bytes
// past a 64-byte boundary (the header is used as given, the data area
// aligned).
struct Spec {
    // p points into this buffer, so a Spec must not be copied: the copy would own new memory while
    // its p still referred to the old one.
    std::vector<unsigned char> mem;
    LutSpec* p = nullptr;
    int32_t size = 0;
    Spec(int32_t interp, int32_t type, int32_t layout, const int32_t* counts)
    {
        EXPECT_EQ(zyliLUT_GetSize(interp, type, layout, {4, 4}, counts, &size), StatusOk);
        // The alignment below skips at most 63 bytes and then adds 8, so 71 is the largest offset
        // and 72 spare bytes are enough. The max keeps the resize valid if the size query failed
        // with a negative value.
        mem.resize(size_t(std::max(size, 0)) + 72);
        // Rounds the start up to the next multiple of 64, then goes 8 further. A buffer whose
        // address is 16 past a boundary skips 48 bytes to reach it, then 8, an offset of 56.
        p = reinterpret_cast<LutSpec*>(mem.data() + (64 - reinterpret_cast<uintptr_t>(mem.data()) % 64) % 64 + 8);
    }
    int32_t tag() const
    {
        // The object begins with an int32 that records what it was built for. It is copied out
        // bytewise rather than read through a cast pointer.
        int32_t t;
        std::memcpy(&t, p, 4);
        return t;
    }
};

// ---- reference tables ----------------------------------------------------------

template <class T>
struct R {
    // Source range of the three table types: 0 to 255 for uint8_t, 0 to 65535 for uint16_t, -32768
    // to 32767 for int16_t. Tables are indexed by x - MIN, so int16_t entry 0 belongs to -32768.
    static constexpr int64_t MIN = std::is_signed_v<T> ? -32768 : 0;
    static constexpr int64_t MAX = sizeof(T) == 1 ? 255 : std::is_signed_v<T> ? 32767 : 65535;
    // Takes 64 bits so that a value beyond T is still intact when it is clamped: for uint8_t, 300
    // gives 255 and -40 gives 0.
    static T sat(int64_t v) { return T(v < MIN ? MIN : v > MAX ? MAX : v); }
};

template <class T>
T cubicValue(double v)
{
    // The two widths treat large results differently. For uint8_t, 300.7 truncates to 300 and
    // clamps to 255, but 3e9 does not fit 32 bits, turns into INT32_MIN and ends as 0.
    if constexpr (sizeof(T) == 1) {
        // 32-bit truncation; out of range and NaN give INT32_MIN.
        const int64_t i = v > -2147483649.0 && v < 2147483648.0 ? int64_t(v) : INT32_MIN;
        return R<T>::sat(i);
    } else {
        // NaN has to be caught first: it fails both comparisons below and would reach the integer
        // cast unclamped.
        if (std::isnan(v))
            return T(R<T>::MIN);
        // The 16-bit types clamp before they convert, so here 3e9 ends at the top of the range
        // instead of the bottom.
        const double c = v < double(R<T>::MIN) ? double(R<T>::MIN) : v > double(R<T>::MAX) ? double(R<T>::MAX) : v;
        return T(int64_t(c));
    }
}

// The table as the builders' rules define it, entry (x - MIN) for source x.
template <class T>
std::vector<T> referenceTable(int kind, const std::vector<int32_t>& v, const std::vector<int32_t>& l)
{
    // Fills the table in a fixed order: sources below the first level map to themselves, then each
    // interval writes its entries, then sources from the last level up map to themselves again.
    // When levels overlap, a later step overwrites an earlier one, so the order is part of the
    // rule.
    const int64_t MIN = R<T>::MIN, MAX = R<T>::MAX;
    const int n = int(l.size());
    std::vector<T> t(size_t(MAX - MIN + 1));
    for (int64_t x = MIN; x <= MAX; ++x)
        if (x < l[0])
            t[size_t(x - MIN)] = T(x);
    for (int k = 0; k + 1 < n; ++k) {
        if (kind == kNearest) {
            // An interval includes its lower level and excludes the upper. Both ends are brought
            // into the table's range, and an interval entirely above it leaves the loop empty
            // because the start then passes MAX + 1.
            for (int64_t x = std::max<int64_t>(l[k], MIN); x < std::min<int64_t>(std::max<int64_t>(l[k + 1], MIN), MAX + 1); ++x)
                t[size_t(x - MIN)] = R<T>::sat(v[k]);
            continue;
        }
        // Equal or descending levels write nothing, which also keeps the division by their
        // distance below from meeting zero.
        if (l[k + 1] <= l[k])
            continue;
        // Unlike the nearest case, the lower end is held at MAX. An interval wholly above the
        // table therefore still covers one entry: levels 300 and 400 give lo 255 and hi 256 for
        // uint8_t.
        const int64_t lo = std::min<int64_t>(std::max<int64_t>(l[k], MIN), MAX);
        const int64_t hi = std::min<int64_t>(std::max<int64_t>(l[k + 1], MIN), MAX + 1);
        // An interval clamped to a single entry takes the value as it stands, without
        // interpolation. Levels -1000 and 1 with values 3 and 4 store 3 for source 0, where the
        // rounded line would give 4.
        if (hi - lo == 1) {
            t[size_t(lo - MIN)] = R<T>::sat(v[k]);
            continue;
        }
        for (int64_t x = lo; x < hi; ++x) {
            if (kind == kLinear) {
                const double d = 1.0 / double(int64_t(l[k + 1]) - l[k]);
                // The differences are taken in 64 bits, since levels and values may span from
                // INT32_MIN to INT32_MAX.
                const double dv = double(int64_t(v[k + 1]) - v[k]);
                const double tx = double(x - l[k]);
                // Entries in whole groups of four, counted from the clamped start, multiply by a
                // ready slope; the up to three left over divide the product instead. With 10
                // entries, 8 use the first form and 2 the second. The forms can round differently,
                // so the reference has to follow the split.
                const bool grouped = x - lo < (hi - lo) / 4 * 4;
                const double r = grouped ? std::fma(tx, dv * d, double(v[k]) + 0.5) : std::fma(d, tx * dv, double(v[k]) + 0.5);
                // Adding 0.5 and dropping the fraction rounds positive results to the nearest
                // integer, but works towards zero for negative ones: -6.4 + 0.5 is -5.9 and gives
                // -5.
                const double tr = std::trunc(r);
                // The bounds keep the conversion to int64_t defined for huge results; half the
                // 64-bit range still lies far outside T and saturates the same way.
                t[size_t(x - MIN)] = R<T>::sat(tr < -1e18 ? INT64_MIN / 2 : tr > 1e18 ? INT64_MAX / 2 : int64_t(tr));
            } else {
                // First of the four points the cubic runs through: one before the interval, held
                // within 0 and n - 4. With five levels, intervals 0 to 3 start at points 0, 0, 1
                // and 1. It needs n of at least 4, so callers ask for the linear rule below that.
                const int j = std::min(std::max(k - 1, 0), n - 4);
                const int64_t x1 = l[size_t(j + 1)], y1 = v[size_t(j + 1)];
                const double a = double(l[size_t(j)] - x1), b = double(l[size_t(j + 2)] - x1), c = double(l[size_t(j + 3)] - x1);
                const double p = double(v[size_t(j)] - y1), q = double(v[size_t(j + 2)] - y1), r = double(v[size_t(j + 3)] - y1);
                // Coordinates are relative to the second of the four points, so the cubic has no
                // constant term there. N1, N2 and N3 over D are then its coefficients of tx, its
                // square and its cube. The grouping of the products decides the rounding and
                // should not be rearranged.
                const double D = a * (b * b * b) * (c * c) + (a * a) * b * (c * c * c) + (a * a * a) * (b * b) * c -
                                 a * (b * b) * (c * c * c) - (a * a * a) * b * (c * c) - (a * a) * (b * b * b) * c;
                const double N1 = (a * a) * (c * c * c) * q + (a * a * a) * (b * b) * r + (b * b * b) * (c * c) * p -
                                  (b * b) * (c * c * c) * p - (a * a * a) * (c * c) * q - (a * a) * (b * b * b) * r;
                const double N2 = b * (c * c * c) * p + (a * a * a) * c * q + a * (b * b * b) * r - a * (c * c * c) * q -
                                  (a * a * a) * b * r - (b * b * b) * c * p;
                const double N3 = (a * a) * b * r + (b * b) * c * p + a * (c * c) * q - a * (b * b) * r -
                                  b * (c * c) * p - (a * a) * c * q;
                const double tx = double(x - x1);
                // D is zero when two of the four levels are equal, as in the set with a repeated
                // first level. The reciprocal is then infinite and the result infinite or NaN, and
                // cubicValue settles what is stored.
                const double val = std::fma(std::fma(std::fma(N3, tx, N2), tx * tx, N1 * tx), 1.0 / D, double(y1) + 0.5);
                t[size_t(x - MIN)] = cubicValue<T>(val);
            }
        }
    }
    // Runs after the intervals and so has the last word from the last level up. The last value is
    // never stored by itself; it only shapes the interpolation that leads to it.
    if (l[size_t(n - 1)] <= MAX)
        for (int64_t x = std::max<int64_t>(l[size_t(n - 1)], MIN); x <= MAX; ++x)
            t[size_t(x - MIN)] = T(x);
    return t;
}

template <class T>
constexpr int32_t typeCode()
{
    return sizeof(T) == 1 ? DataType8u : std::is_signed_v<T> ? DataType16s : DataType16u;
}

// The library takes values before levels, while the pairs of levelSets hold the levels first. Both
// are arrays of int32 pointers, so a swap would compile unnoticed.
template <class T>
StatusCode initSpec(int32_t interp, int32_t layout, const int32_t** v, const int32_t** l, const int32_t* n, LutSpec* s)
{
    if constexpr (sizeof(T) == 1)
        return zyliLUT_Init_8u(interp, layout, {4, 4}, v, l, n, s);
    else if constexpr (std::is_signed_v<T>)
        return zyliLUT_Init_16s(interp, layout, {4, 4}, v, l, n, s);
    else
        return zyliLUT_Init_16u(interp, layout, {4, 4}, v, l, n, s);
}

// Level and value sets worth covering, in the table's range and beyond it.
template <class T>
std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>> levelSets()
{
    const int32_t MIN = int32_t(R<T>::MIN), MAX = int32_t(R<T>::MAX);
    const int32_t span = MAX - MIN;
    // Pairs of levels and values. Other tests pick sets by position (kAscending, and 1, 3, 5, 7 in
    // the OpenCV test), so an insertion in the middle would silently change what they cover. In
    // the second set the values rise to 2 * MAX, so its linear table saturates: for uint8_t source
    // 200 lies at about 398 and stores 255.
    std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>> sets = {
        {{MIN, MAX}, {MIN, MAX}},
        {{MIN, MAX + 1}, {MIN, 2 * MAX}},
        {{MIN + span / 2, MIN + span / 2 + 1, MAX}, {7, MAX, MIN}},
        {{MIN + 10, MIN + 11, MIN + 20, MIN + span / 3, MAX - 3}, {100, 200, 300, -40, 9}},
        {{MIN + 0, MIN + 50, MIN + 40, MIN + 100}, {5, 200, 17, 90}},     // not ascending
        {{MAX + 45, MAX + 145}, {7, 9}},                                   // above the table
        {{MIN - 1000, MIN + 1}, {3, 4}},                                   // one entry from below
        {{INT32_MIN, MIN + span / 4, MIN + span / 2, INT32_MAX}, {INT32_MAX, -5, 99, INT32_MIN}},
        {{MIN + 3, MIN + 3, MIN + 60, MIN + 61, MIN + 90}, {1, 2, 3, 4, 5}}, // equal levels
    };
    // The seed differs for each type (3, 6 and 7 for uint8_t, uint16_t and int16_t) but not from
    // run to run, so a failing set comes back.
    std::mt19937 g(uint32_t(sizeof(T) * 3 + std::is_signed_v<T>));
    for (int i = 0; i < 4; ++i) {
        std::vector<int32_t> l(size_t(4 + g() % 6)), v(l.size());
        // The first level falls between MIN - 20 and MIN + 19, so some sets begin below the table
        // and others leave a few identity entries in front.
        int64_t at = MIN - 20 + int64_t(g() % 40);
        for (size_t k = 0; k < l.size(); ++k) {
            l[k] = int32_t(at);
            // The added 1 keeps the levels strictly ascending. For uint8_t with four levels the
            // gaps run from 1 to 64.
            at += 1 + int64_t(g() % uint32_t(span / int64_t(l.size()) + 1));
            // The last set is shifted by 300, which puts every uint8_t value between 300 and 555
            // and so beyond what a table can store.
            v[k] = int32_t(int64_t(g() % uint32_t(span + 1)) + MIN + (i == 3 ? 300 : 0));
        }
        sets.push_back({l, v});
    }
    return sets;
}

// The table an object holds, read through the one-channel lookup of every
// source value.
template <class T>
std::vector<T> tableThroughLookup(LutSpec* spec)
{
    // Feeds every possible source value, in order, through a one-row image, so the output row is
    // the table itself. For 16-bit types that row has 65536 pixels, more than the 64 x 64 up to
    // which nearest images search the levels, so it is the table that gets read.
    const int64_t MIN = R<T>::MIN, MAX = R<T>::MAX;
    std::vector<T> src(size_t(MAX - MIN + 1)), dst(src.size());
    for (int64_t x = MIN; x <= MAX; ++x)
        src[size_t(x - MIN)] = T(x);
    const RoiSize roi{int32_t(src.size()), 1};
    const int32_t step = int32_t(src.size() * sizeof(T));
    // EXPECT is used because the function returns a value, which the fatal ASSERT macros do not
    // allow.
    if constexpr (sizeof(T) == 1)
        EXPECT_EQ(zyliLUT_8u_C1R(src.data(), step, dst.data(), step, roi, spec), StatusOk);
    else if constexpr (std::is_signed_v<T>)
        EXPECT_EQ(zyliLUT_16s_C1R(src.data(), step, dst.data(), step, roi, spec), StatusOk);
    else
        EXPECT_EQ(zyliLUT_16u_C1R(src.data(), step, dst.data(), step, roi, spec), StatusOk);
    return dst;
}

template <class T>
void expectTablesMatchTheRules()
{
    for (const auto& [l, v] : levelSets<T>())
        for (int32_t kind : {kNearest, kLinear, kCubic}) {
            const int32_t n = int32_t(l.size());
            // The library takes one pointer per channel; with a single channel these are arrays of
            // one.
            const int32_t* pv[1] = {v.data()};
            const int32_t* pl[1] = {l.data()};
            Spec spec(kind, typeCode<T>(), 1, &n);
            ASSERT_EQ(initSpec<T>(kind, 1, pv, pl, &n, spec.p), StatusOk);
            // A cubic object of fewer than four levels holds linear tables.
            const int32_t rule = kind == kCubic && n < 4 ? kLinear : kind;
            const std::vector<T> want = referenceTable<T>(rule, v, l);
            const std::vector<T> got = tableThroughLookup<T>(spec.p);
            // Stops after three differences per table, as one wrong rule could otherwise report up
            // to 65536 entries. The failures are not fatal, so the remaining sets and kinds still
            // run.
            int reported = 0;
            for (size_t i = 0; i < want.size() && reported < 3; ++i)
                if (got[i] != want[i]) {
                    ADD_FAILURE() << zyltest::typeName<T>() << " kind " << kind << " levels from " << l[0]
                                  << ": entry of " << int64_t(i) + R<T>::MIN << " is " << int64_t(got[i]) << ", want "
                                  << int64_t(want[i]);
                    ++reported;
                }
        }
}

TEST(Lut, TablesFollowTheBuilderRules)
{
    expectTablesMatchTheRules<uint8_t>();
    expectTablesMatchTheRules<uint16_t>();
    expectTablesMatchTheRules<int16_t>();
}

// Values the rules give by hand.
TEST(Lut, WorkedTables)
{
    // Builds an 8-bit one-channel object and returns its table by value, so nothing refers to the
    // object once it is gone.
    auto table8 = [](int32_t kind, std::vector<int32_t> l, std::vector<int32_t> v) {
        const int32_t n = int32_t(l.size());
        const int32_t* pv[1] = {v.data()};
        const int32_t* pl[1] = {l.data()};
        Spec s(kind, DataType8u, 1, &n);
        EXPECT_EQ(zyliLUT_Init_8u(kind, 1, {1, 1}, pv, pl, &n, s.p), StatusOk);
        return tableThroughLookup<uint8_t>(s.p);
    };
    // Slope 1 through the origin: x + 0.5 truncates back to x, and 255, the last level, maps to
    // itself anyway.
    auto t = table8(kLinear, {0, 255}, {0, 255});
    for (int x = 0; x < 256; ++x)
        EXPECT_EQ(t[size_t(x)], x);
    // Slope 2: 127 gives 254, and 128 gives 256, which saturates.
    t = table8(kLinear, {0, 256}, {0, 512});
    EXPECT_EQ(t[127], 254);
    EXPECT_EQ(t[128], 255);
    // 128 is the last level and therefore outside the interval, so it keeps its own value and the
    // 20 appears nowhere.
    t = table8(kNearest, {0, 128}, {10, 20});
    EXPECT_EQ(t[127], 10);
    EXPECT_EQ(t[128], 128);
    EXPECT_EQ(t[255], 255);
    // Both levels lie above the table, yet the top entry takes the first value by the clamping of
    // the lower end; 254 is below the first level and maps to itself.
    t = table8(kLinear, {300, 400}, {7, 9});
    EXPECT_EQ(t[255], 7);
    EXPECT_EQ(t[254], 254);
    // 0.5 + 3 x 7 / 6 is 4 exactly: the slope form of the entries in whole
    // groups of four gives 3, the product form of the others 4.
    t = table8(kLinear, {0, 6}, {0, 7});
    EXPECT_EQ(t[3], 3);
    t = table8(kLinear, {-3, 3}, {0, 7});
    EXPECT_EQ(t[0], 4);

    const int32_t n2 = 2;
    std::vector<int32_t> l = {0, 10}, v = {0, -64};
    const int32_t* pv[1] = {v.data()};
    const int32_t* pl[1] = {l.data()};
    Spec s(kLinear, DataType16s, 1, &n2);
    ASSERT_EQ(zyliLUT_Init_16s(kLinear, 1, {1, 1}, pv, pl, &n2, s.p), StatusOk);
    const auto t16 = tableThroughLookup<int16_t>(s.p);
    // Index 32769 is source 1, since the table starts at -32768. The line gives -6.4, and adding
    // 0.5 and truncating makes it -5 rather than the nearest integer -6.
    EXPECT_EQ(t16[32768 + 1], -5);

    // Four points on a cubic polynomial: the table follows it.
    std::vector<int32_t> lc = {0, 10, 20, 30}, vc = {0, 100, 200, 900};
    const int32_t n4 = 4;
    const int32_t* cv[1] = {vc.data()};
    const int32_t* cl[1] = {lc.data()};
    Spec c(kCubic, DataType16u, 1, &n4);
    ASSERT_EQ(zyliLUT_Init_16u(kCubic, 1, {1, 1}, cv, cl, &n4, c.p), StatusOk);
    const auto tc = tableThroughLookup<uint16_t>(c.p);
    // Stops before 30, which is the last level and maps to itself. The polynomial x^3/10 - 3x^2 +
    // 30x passes through all four points, for example 800 - 1200 + 600 = 200 at x = 20, and gives
    // exact halves at 5, 15 and 25, such as 87.5.
    for (int x = 0; x < 30; ++x) {
        const double p = x * x * x / 10.0 - 3.0 * x * x + 30.0 * x;
        const int want = int(std::floor(p + 0.5));
        if (x % 10 == 5)
            EXPECT_NEAR(tc[size_t(x)], want, 1) << x; // a half: the last bit decides
        else
            EXPECT_EQ(tc[size_t(x)], want) << x;
    }
}

TEST(Lut, SizesAndTheirChecks)
{
    int32_t size = -1;
    const int32_t two[4] = {2, 2, 2, 2}, five[1] = {5}, c234[3] = {2, 3, 4}, c553[3] = {5, 5, 3}, c554[3] = {5, 5, 4};
    EXPECT_EQ(zyliLUT_GetSize(kNearest, DataType8u, 4, {1, 1}, two, &size), StatusOk);
    // A fixed part of 288 bytes plus four tables of 256 one-byte entries.
    EXPECT_EQ(size, 288 + 1024);
    EXPECT_EQ(zyliLUT_GetSize(kLinear, DataType16u, 1, {1, 1}, two, &size), StatusOk);
    // One table of 65536 two-byte entries; the levels add nothing to a linear object.
    EXPECT_EQ(size, 288 + 131072);
    EXPECT_EQ(zyliLUT_GetSize(kNearest, DataType16s, 1, {1, 1}, five, &size), StatusOk);
    // A nearest 16-bit object also grows with its levels, 8 bytes each, so five of them add 40.
    // Images that search the levels need more than the table.
    EXPECT_EQ(size, 288 + 131072 + 40);
    EXPECT_EQ(zyliLUT_GetSize(kLinear, DataType32f, 3, {1, 1}, c234, &size), StatusOk);
    EXPECT_EQ(size, 464);
    EXPECT_EQ(zyliLUT_GetSize(kCubic, DataType32f, 3, {1, 1}, c553, &size), StatusOk);
    // One channel of three levels makes the whole cubic object smaller, 496 bytes against the 680
    // below where that channel has four. The choice is made for all channels together.
    EXPECT_EQ(size, 496);
    EXPECT_EQ(zyliLUT_GetSize(kCubic, DataType32f, 3, {1, 1}, c554, &size), StatusOk);
    EXPECT_EQ(size, 680);
    EXPECT_EQ(zyliLUT_GetSize(kLinear, DataType16u, 9, {1, 1}, two, &size), StatusOk);
    // AC4 counts three tables, not four.
    EXPECT_EQ(size, 288 + 3 * 131072);

    // Checks in order: kind, pointers, size, layout, counts, type.
    const int32_t one[4] = {1, 2, 2, 2};
    // Each call carries the faults of all later checks and mends those already seen, so the status
    // moves one step down the list each time.
    EXPECT_EQ(zyliLUT_GetSize(4, 99, 2, {0, 0}, nullptr, nullptr), StatusBadInterpolation);
    EXPECT_EQ(zyliLUT_GetSize(kLinear, 99, 2, {0, 0}, nullptr, &size), StatusNullPointer);
    EXPECT_EQ(zyliLUT_GetSize(kLinear, 99, 2, {0, 1}, two, &size), StatusBadSize);
    EXPECT_EQ(zyliLUT_GetSize(kLinear, 99, 2, {1, 1}, one, &size), StatusUnsupportedParam);
    EXPECT_EQ(zyliLUT_GetSize(kLinear, 99, 1, {1, 1}, one, &size), StatusBadLutLevels);
    EXPECT_EQ(zyliLUT_GetSize(kLinear, 99, 1, {1, 1}, two, &size), StatusBadDataType);
    // Counts whose object would not fit an int32 are refused rather than
    // reported as a wrapped size.
    const int32_t huge[3] = {0x10000000, 2, 2};
    // At 8 bytes a level, 0x10000000 levels already come to 2147483648 bytes, one more than an
    // int32 holds.
    EXPECT_EQ(zyliLUT_GetSize(kCubic, DataType32f, 3, {1, 1}, huge, &size), StatusBadLutLevels);
}

TEST(Lut, InitChecksInEitherOrder)
{
    const int32_t a[2] = {0, 255}, b[2] = {10, 200};
    const int32_t* ok[4] = {a, a, a, a};
    const int32_t* nullOne[4] = {a, nullptr, a, a};
    const int32_t counts[4] = {2, 2, 2, 2}, badFirst[4] = {1, 2, 2, 2};
    std::vector<unsigned char> mem(300000);
    // An offset of 3 puts the object at an odd address, so the fields are inspected below with
    // memcpy.
    LutSpec* s = reinterpret_cast<LutSpec*>(mem.data() + 3);
    EXPECT_EQ(zyliLUT_Init_8u(4, 1, {0, 0}, nullptr, nullptr, nullptr, nullptr), StatusBadInterpolation);
    EXPECT_EQ(zyliLUT_Init_8u(kLinear, 1, {0, 1}, nullptr, nullptr, nullptr, nullptr), StatusBadSize);
    // Kind and size are good by now, so the missing object is the one fault left; the two calls
    // before it show that both are checked ahead of the pointers.
    EXPECT_EQ(zyliLUT_Init_16u(kLinear, 1, {1, 1}, ok, ok, counts, nullptr), StatusNullPointer);
    // A bad layout has the data area already recorded, and no tag.
    std::fill(mem.begin(), mem.end(), 0);
    EXPECT_EQ(zyliLUT_Init_16s(kLinear, 2, {1, 1}, ok, ok, counts, s), StatusUnsupportedParam);
    void* tables;
    // The address of the data area is stored 8 bytes into the object. It must be a multiple of 64
    // although the object itself is not aligned, and lie at least 224 bytes from its start.
    std::memcpy(&tables, mem.data() + 3 + 8, sizeof tables);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(tables) % 64, 0u);
    EXPECT_GE(reinterpret_cast<unsigned char*>(tables), mem.data() + 3 + 224);
    int32_t tag;
    std::memcpy(&tag, mem.data() + 3, 4);
    EXPECT_EQ(tag, 0);
    // From the end of that pointer on, the buffer must still be zero, so the refused call has
    // started no table.
    for (size_t i = 3 + 16; i < mem.size(); ++i)
        ASSERT_EQ(mem[i], 0) << "byte " << i;
    // All channels at once: a null value pointer of channel 1 before the
    // count of channel 0.
    EXPECT_EQ(zyliLUT_Init_8u(kNearest, 3, {1, 1}, nullOne, ok, badFirst, s), StatusNullPointer);
    EXPECT_EQ(zyliLUT_Init_16u(kLinear, 3, {1, 1}, nullOne, ok, badFirst, s), StatusNullPointer);
    const float* f[4] = {reinterpret_cast<const float*>(b), nullptr, nullptr, nullptr};
    EXPECT_EQ(zyliLUT_Init_32f(kCubic, 3, {1, 1}, f, f, badFirst, s), StatusNullPointer);
    // Channel by channel: channel 0's count first.
    EXPECT_EQ(zyliLUT_Init_16u(kNearest, 3, {1, 1}, nullOne, ok, badFirst, s), StatusBadLutLevels);
    EXPECT_EQ(zyliLUT_Init_16s(kNearest, 4, {1, 1}, nullOne, ok, badFirst, s), StatusBadLutLevels);
    EXPECT_EQ(zyliLUT_Init_32f(kLinear, 3, {1, 1}, f, f, badFirst, s), StatusBadLutLevels);
    // With good counts channel 0 passes, and the check reaches the null pointer of channel 1.
    EXPECT_EQ(zyliLUT_Init_32f(kNearest, 3, {1, 1}, f, f, counts, s), StatusNullPointer);
    std::memcpy(&tag, mem.data() + 3, 4);
    EXPECT_EQ(tag, 0);
    // AC4 reads three channels only (a three-entry array).
    const int32_t* three[3] = {a, b, a};
    const int32_t counts3[3] = {2, 2, 2};
    Spec ac4(kNearest, DataType16u, 9, counts3);
    EXPECT_EQ(zyliLUT_Init_16u(kNearest, 9, {1, 1}, three, three, counts3, ac4.p), StatusOk);
    // The tag is a base plus 16 for each step of kind, 4 for each step of type and 1 for each step
    // of layout. Nearest, 16u and AC4 add 0, 4 and 3.
    EXPECT_EQ(ac4.tag(), 0x1234567 + 4 * 1 + 3);
}

TEST(Lut, KindTags)
{
    const int32_t lv[4] = {0, 50, 100, 200}, vv[4] = {1, 2, 3, 4};
    const int32_t* p[4] = {lv, lv, lv, lv};
    const int32_t* q[4] = {vv, vv, vv, vv};
    const int32_t c4[4] = {4, 4, 4, 4}, c443[3] = {4, 4, 3};
    const int layouts[4] = {1, 3, 4, 9};
    // li and ki are positions in the tag, not the library's codes: layout 9 counts as 3 and kind 6
    // as 2. The 16s objects add 8 where the 8u ones add nothing.
    for (int li = 0; li < 4; ++li)
        for (int ki = 0; ki < 3; ++ki) {
            const int32_t kind = ki == 0 ? kNearest : ki == 1 ? kLinear : kCubic;
            Spec s8(kind, DataType8u, layouts[li], c4);
            ASSERT_EQ(zyliLUT_Init_8u(kind, layouts[li], {1, 1}, q, p, c4, s8.p), StatusOk);
            EXPECT_EQ(s8.tag(), 0x1234567 + 16 * ki + li);
            Spec s16(kind, DataType16s, layouts[li], c4);
            ASSERT_EQ(zyliLUT_Init_16s(kind, layouts[li], {1, 1}, q, p, c4, s16.p), StatusOk);
            EXPECT_EQ(s16.tag(), 0x1234567 + 16 * ki + 8 + li);
        }
    // Cubic with a channel of three levels keeps the cubic tag.
    Spec s(kCubic, DataType8u, 3, c443);
    ASSERT_EQ(zyliLUT_Init_8u(kCubic, 3, {1, 1}, q, p, c443, s.p), StatusOk);
    // The base 0x1234567 plus 32 for cubic and 1 for three channels. The tag names the kind asked
    // for, even though one short channel leaves linear tables in the object.
    EXPECT_EQ(s.tag(), 0x1234588);
    // Another layout's or type's object is refused.
    uint8_t img[16] = {};
    // The object was built for three 8-bit channels, so a one-channel call refuses it while the
    // three-channel call below accepts it.
    EXPECT_EQ(zyliLUT_8u_C1R(img, 4, img, 4, {4, 4}, s.p), StatusBadArgument);
    EXPECT_EQ(zyliLUT_8u_C3IR(img, 12, {1, 1}, s.p), StatusOk);
    uint16_t img16[16] = {};
    EXPECT_EQ(zyliLUT_16u_C3R(img16, 6, img16, 6, {1, 1}, s.p), StatusBadArgument);
}

// ---- application -------------------------------------------------------------

template <class T>
struct Apply {
    using RFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, const LutSpec*);
    using IFn = StatusCode (*)(T*, int32_t, RoiSize, const LutSpec*);
    int layout;
    RFn r;
    IFn ir;
};

// Declared without a body and specialised for the three table types, so asking for another type
// fails at link time instead of giving an empty list that tests nothing.
template <class T>
std::vector<Apply<T>> applyForms();
template <>
std::vector<Apply<uint8_t>> applyForms<uint8_t>()
{
    return {{1, zyliLUT_8u_C1R, zyliLUT_8u_C1IR}, {3, zyliLUT_8u_C3R, zyliLUT_8u_C3IR},
            {4, zyliLUT_8u_C4R, zyliLUT_8u_C4IR}, {9, zyliLUT_8u_AC4R, zyliLUT_8u_AC4IR}};
}
template <>
std::vector<Apply<uint16_t>> applyForms<uint16_t>()
{
    return {{1, zyliLUT_16u_C1R, zyliLUT_16u_C1IR}, {3, zyliLUT_16u_C3R, zyliLUT_16u_C3IR},
            {4, zyliLUT_16u_C4R, zyliLUT_16u_C4IR}, {9, zyliLUT_16u_AC4R, zyliLUT_16u_AC4IR}};
}
template <>
std::vector<Apply<int16_t>> applyForms<int16_t>()
{
    return {{1, zyliLUT_16s_C1R, zyliLUT_16s_C1IR}, {3, zyliLUT_16s_C3R, zyliLUT_16s_C3IR},
            {4, zyliLUT_16s_C4R, zyliLUT_16s_C4IR}, {9, zyliLUT_16s_AC4R, zyliLUT_16s_AC4IR}};
}

// Level sets that ascend (the level search and the table agree on them).
const size_t kAscending[4] = {3, 5, 6, 2};

// Runs each form of T with a different level set in each channel, so a mix-up of channels shows.
// The first set has five levels and the others two or three. A cubic C1 object is therefore truly
// cubic, while the layouts with more channels fall back to lines.
template <class T>
void expectEveryLayoutMaps()
{
    const auto sets = levelSets<T>();
    for (const Apply<T>& f : applyForms<T>())
        for (int32_t kind : {kNearest, kLinear, kCubic}) {
            const int m = mapped(f.layout), st = stored(f.layout);
            // Only the first m entries are filled. For AC4 the fourth stays unset, so the library
            // must not read it.
            const int32_t* pv[4];
            const int32_t* pl[4];
            int32_t n[4];
            std::vector<std::vector<T>> want(4);
            for (int c = 0; c < m; ++c) {
                const auto& set = sets[kAscending[c]];
                pl[c] = set.first.data();
                pv[c] = set.second.data();
                n[c] = int32_t(set.first.size());
            }
            Spec spec(kind, typeCode<T>(), f.layout, n);
            ASSERT_EQ(initSpec<T>(kind, f.layout, pv, pl, n, spec.p), StatusOk);
            // Cubic objects with a channel of fewer than four levels hold
            // linear tables in every channel.
            bool allFour = true;
            for (int c = 0; c < m; ++c)
                allFour = allFour && n[c] >= 4;
            const int32_t rule = kind == kCubic && !allFour ? kLinear : kind;
            for (int c = 0; c < m; ++c)
                want[size_t(c)] = referenceTable<T>(rule, sets[kAscending[c]].second, sets[kAscending[c]].first);
            // 64 x 64 pixels take the level search for nearest 16-bit C1
            // and C3 images, 65 x 64 the table: with ascending levels both
            // give the table's entries.
            for (RoiSize r : {RoiSize{1, 1}, RoiSize{9, 3}, RoiSize{64, 64}, RoiSize{65, 64}, RoiSize{33, 2}}) {
                GuardedImage<T> src(r.width, r.height, st), dst(r.width, r.height, st), img(r.width, r.height, st);
                src.fillRandom();
                dst.fillRandom();
                // The in-place image starts as a copy of src, so that the same expectation, which
                // reads src, fits both runs.
                img.fill([&](int x, int y, int c) { return src.at(x, y, c); });
                const auto before = dst.snapshot();
                const std::string what = std::string(zyltest::typeName<T>()) + " layout " + std::to_string(f.layout) +
                                         " kind " + std::to_string(kind) + " " + zyltest::sizeName(r);
                auto expect = [&](int x, int y, int c) {
                    // The sample is widened before MIN is subtracted, which turns an int16_t of -5
                    // into index 32763.
                    return want[size_t(c)][size_t(int64_t(src.at(x, y, c)) - R<T>::MIN)];
                };
                ASSERT_EQ(f.r(src.ptr(), src.step(), dst.ptr(), dst.step(), r, spec.p), StatusOk) << what;
                zyltest::expectImage(dst, m, expect, what);
                dst.expectOnlyRegion(before, f.layout == 9 ? 8u : 0u, what);
                const auto beforeIn = img.snapshot();
                ASSERT_EQ(f.ir(img.ptr(), img.step(), r, spec.p), StatusOk) << what;
                zyltest::expectImage(img, m, expect, what + " in place");
                img.expectOnlyRegion(beforeIn, f.layout == 9 ? 8u : 0u, what + " in place");
            }
        }
}

TEST(Lut, EveryTypeAndLayoutMapsThroughItsTables)
{
    expectEveryLayoutMaps<uint8_t>();
    expectEveryLayoutMaps<uint16_t>();
    expectEveryLayoutMaps<int16_t>();
}

// With levels that do not ascend the small-image search halves its way
// through the levels while the table holds what the intervals wrote.
TEST(Lut, SmallSixteenBitNearestImagesSearchTheLevels)
{
    const int32_t lv[4] = {0, 50, 40, 100}, vv[4] = {5, 6, 7, 8};
    const int32_t* pl[1] = {lv};
    const int32_t* pv[1] = {vv};
    const int32_t n = 4;
    Spec s(kNearest, DataType16u, 1, &n);
    ASSERT_EQ(zyliLUT_Init_16u(kNearest, 1, {1, 1}, pv, pl, &n, s.p), StatusOk);
    // 45: the halving tests L[1] = 50 > 45 and stays in interval 0; the
    // table holds interval 2's value (40..99 written last).
    uint16_t small[2] = {45, 45}, out[2];
    ASSERT_EQ(zyliLUT_16u_C1R(small, 4, out, 4, {2, 1}, s.p), StatusOk);
    EXPECT_EQ(out[0], 5);
    // 4097 pixels are one more than 64 x 64, enough to move the same sample from the level search
    // to the table.
    std::vector<uint16_t> big(4097, 45), bigOut(4097);
    ASSERT_EQ(zyliLUT_16u_C1R(big.data(), 2 * 4097, bigOut.data(), 2 * 4097, {4097, 1}, s.p), StatusOk);
    EXPECT_EQ(bigOut[0], 7);
    // Outside the levels: unchanged on both paths.
    uint16_t edge[3] = {100, 65535, 0}, edgeOut[3];
    ASSERT_EQ(zyliLUT_16u_C1R(edge, 6, edgeOut, 6, {3, 1}, s.p), StatusOk);
    // 100 is the last level and already counts as outside, because an interval excludes its upper
    // end. 0 is the first level and belongs to interval 0, whose value is 5.
    EXPECT_EQ(edgeOut[0], 100);
    EXPECT_EQ(edgeOut[1], 65535);
    EXPECT_EQ(edgeOut[2], 5);
}

TEST(Lut, ApplicationChecks)
{
    const int32_t lv[2] = {0, 255}, vv[2] = {0, 255};
    const int32_t* p[1] = {lv};
    const int32_t* q[1] = {vv};
    const int32_t n = 2;
    Spec s(kLinear, DataType8u, 1, &n);
    ASSERT_EQ(zyliLUT_Init_8u(kLinear, 1, {1, 1}, q, p, &n, s.p), StatusOk);
    uint8_t a[64] = {1, 2, 3}, b[64] = {9, 9, 9};
    // The checks come in the order null pointers, steps, size, and most of these calls hold a
    // later fault too. Here the region is empty as well, and the missing object is reported.
    EXPECT_EQ(zyliLUT_8u_C1R(a, 8, b, 8, {0, 0}, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliLUT_8u_C1R(nullptr, 0, b, 8, {1, 1}, s.p), StatusNullPointer);
    EXPECT_EQ(zyliLUT_8u_C1R(a, 0, b, 8, {0, 0}, s.p), StatusBadStep);
    EXPECT_EQ(zyliLUT_8u_C1R(a, 8, b, -8, {1, 1}, s.p), StatusBadStep);
    EXPECT_EQ(zyliLUT_8u_C1R(a, 8, b, 8, {0, 1}, s.p), StatusBadSize);
    EXPECT_EQ(zyliLUT_8u_C1IR(a, 8, {1, 0}, s.p), StatusBadSize);
    EXPECT_EQ(zyliLUT_8u_C1IR(nullptr, 8, {1, 1}, s.p), StatusNullPointer);
    EXPECT_EQ(b[0], 9);
    // A zeroed buffer has the tag 0, which belongs to no kind of object. The call below has no
    // other fault, so the tag alone must refuse it.
    std::vector<unsigned char> zero(2000, 0);
    EXPECT_EQ(zyliLUT_8u_C1R(a, 8, b, 8, {1, 1}, reinterpret_cast<LutSpec*>(zero.data())), StatusBadArgument);
    EXPECT_EQ(zyliLUT_32f_C1R(reinterpret_cast<float*>(a), 8, reinterpret_cast<float*>(b), 8, {1, 1}, s.p),
              StatusBadArgument);
    EXPECT_EQ(b[0], 9);
}

#ifdef ZYL_HAVE_OPENCV
TEST(Lut, EightBitTablesEqualOpenCV)
{
    cv::setNumThreads(1);
    const auto sets = levelSets<uint8_t>();
    for (int layout : {1, 3, 4})
        for (int32_t kind : {kNearest, kLinear, kCubic}) {
            const int m = mapped(layout);
            const int32_t* pv[4];
            const int32_t* pl[4];
            int32_t n[4];
            // One row of 256 entries with m interleaved channels, the shape cv::LUT takes to map
            // each channel through its own table. Entry i of channel c is element i * m + c.
            cv::Mat table(1, 256, CV_8UC(m));
            for (int c = 0; c < m; ++c) {
                const auto& set = sets[size_t(c * 2 + 1)];
                pl[c] = set.first.data();
                pv[c] = set.second.data();
                n[c] = int32_t(set.first.size());
                // Decides for this channel alone. That is provisional, since the other channels'
                // counts are not known yet; the loop further down rewrites all channels if one of
                // them has too few levels for a cubic.
                const auto t = referenceTable<uint8_t>(n[c] < 4 && kind == kCubic ? kLinear : kind, set.second, set.first);
                for (int i = 0; i < 256; ++i)
                    table.ptr<uint8_t>()[i * m + c] = t[size_t(i)];
            }
            Spec spec(kind, DataType8u, layout, n);
            bool allFour = true;
            for (int c = 0; c < m; ++c)
                allFour = allFour && n[c] >= 4;
            if (kind == kCubic && !allFour) {
                // Linear tables in every channel.
                for (int c = 0; c < m; ++c) {
                    const auto& set = sets[size_t(c * 2 + 1)];
                    const auto t = referenceTable<uint8_t>(kLinear, set.second, set.first);
                    for (int i = 0; i < 256; ++i)
                        table.ptr<uint8_t>()[i * m + c] = t[size_t(i)];
                }
            }
            ASSERT_EQ(zyliLUT_Init_8u(kind, layout, {1, 1}, pv, pl, n, spec.p), StatusOk);
            GuardedImage<uint8_t> src(301, 7, m), dst(301, 7, m);
            src.fillRandom();
            const auto f = layout == 1 ? zyliLUT_8u_C1R : layout == 3 ? zyliLUT_8u_C3R : zyliLUT_8u_C4R;
            ASSERT_EQ(f(src.ptr(), src.step(), dst.ptr(), dst.step(), src.roi(), spec.p), StatusOk);
            // Both matrices are views of the guarded images with their own steps; nothing is
            // copied, so the source and the result are compared in place.
            cv::Mat a(7, 301, CV_8UC(m), src.ptr(), size_t(src.step()));
            cv::Mat ours(7, 301, CV_8UC(m), dst.ptr(), size_t(dst.step()));
            cv::Mat ref;
            cv::LUT(a, table, ref);
            EXPECT_EQ(cv::norm(ref, ours, cv::NORM_INF), 0.0) << "layout " << layout << " kind " << kind;
        }
}
#endif

// ---- 32f -----------------------------------------------------------------------

struct FloatChannel {
    // Levels and their values, index by index; both must have the same length.
    std::vector<float> l, v;
};

// The evaluation rules with the slopes and coefficients computed here as
// the builders define them.
float referenceFloat(int32_t kind, const FloatChannel& ch, bool cubicOk, float x)
{
    const int n = int(ch.l.size());
    // -1 stands for no interval. The search keeps the first one that contains x, whereas in the
    // integer tables the last one written wins. With levels 0, 10, 5, 20 a source of 7 belongs to
    // interval 0 and 12 to interval 2.
    int i = -1;
    for (int k = 0; k + 1 < n; ++k)
        if (ch.l[size_t(k)] <= x && x < ch.l[size_t(k + 1)]) {
            i = k;
            break;
        }
    // Sources below, at or above the ends of the levels come back unchanged, and so does NaN,
    // which fails every comparison.
    if (i < 0)
        return x;
    const auto& l = ch.l;
    const auto& v = ch.v;
    if (kind == kNearest)
        return v[size_t(i)];
    if (kind == kLinear || !cubicOk) {
        // The slope is divided in float and only then widened, while the multiply and add run in
        // double. Doing all of it in double would change the last bits and break the comparison.
        const double slope = double((v[size_t(i + 1)] - v[size_t(i)]) / (l[size_t(i + 1)] - l[size_t(i)]));
        return float(std::fma(double(x - l[size_t(i)]), slope, double(v[size_t(i)])));
    }
    // The same choice of four points as in the integer tables, so it needs at least four levels;
    // cubicOk must be false otherwise.
    const int j = std::min(std::max(i - 1, 0), n - 4);
    const float x1 = l[size_t(j + 1)], y1 = v[size_t(j + 1)];
    // The differences are taken in float before they are widened, unlike the exact integer
    // differences of the tables.
    const double a = double(l[size_t(j)] - x1), b = double(l[size_t(j + 2)] - x1), c = double(l[size_t(j + 3)] - x1);
    const double p = double(v[size_t(j)] - y1), q = double(v[size_t(j + 2)] - y1), r = double(v[size_t(j + 3)] - y1);
    const double D = a * (b * b * b) * (c * c) + (a * a) * b * (c * c * c) + (a * a * a) * (b * b) * c -
                     a * (b * b) * (c * c * c) - (a * a * a) * b * (c * c) - (a * a) * (b * b * b) * c;
    const double N1 = (a * a) * (c * c * c) * q + (a * a * a) * (b * b) * r + (b * b * b) * (c * c) * p -
                      (b * b) * (c * c * c) * p - (a * a * a) * (c * c) * q - (a * a) * (b * b * b) * r;
    const double N2 = b * (c * c * c) * p + (a * a * a) * c * q + a * (b * b * b) * r - a * (c * c * c) * q -
                      (a * a * a) * b * r - (b * b * b) * c * p;
    const double N3 = (a * a) * b * r + (b * b) * c * p + a * (c * c) * q - a * (b * b) * r - b * (c * c) * p -
                      (a * a) * c * q;
    // The coefficients are multiplied by one rounded reciprocal rather than divided by D, which
    // can differ in the last bit.
    const double R = 1.0 / D;
    const double c1 = N1 * R, c2 = N2 * R, c3 = N3 * R;
    // The point the cubic is measured from. It always equals j + 1, the origin of the
    // coefficients: with five levels, intervals 0 to 3 use points 1, 1, 2 and 2.
    const int anchor = i == 0 ? 1 : i == n - 2 ? n - 3 : i;
    const double t = double(x - l[size_t(anchor)]);
    const double t2 = t * t;
    // Evaluates t * (c1 + c3 t^2) + (y + c2 t^2) with fused steps. Another nesting gives the same
    // polynomial but may round differently.
    return float(std::fma(t, std::fma(t2, c3, c1), std::fma(t2, c2, double(v[size_t(anchor)]))));
}

TEST(Lut, FloatEvaluationFollowsItsRules)
{
    // The second channel has three levels, too few for a cubic. The third repeats level 2, whose
    // empty interval is passed over, so a source of 2 takes the value 3 from the interval after
    // it.
    const std::vector<FloatChannel> channels = {
        {{0.0f, 0.25f, 0.5f, 1.0f, 2.0f}, {0.0f, 1.0f, -1.0f, 3.5f, 0.125f}},
        {{-3.0f, -1.0f, 4.0f}, {10.0f, 20.0f, -5.0f}},
        {{1.0f, 2.0f, 2.0f, 3.0f, 5.0f, 9.0f}, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}},
        {{0.0f, 10.0f, 5.0f, 20.0f}, {1.0f, 2.0f, 3.0f, 4.0f}}, // not ascending
    };
    using RFn = StatusCode (*)(const float*, int32_t, float*, int32_t, RoiSize, const LutSpec*);
    using IFn = StatusCode (*)(float*, int32_t, RoiSize, const LutSpec*);
    const struct {
        int layout;
        RFn r;
        IFn ir;
    } forms[] = {{1, zyliLUT_32f_C1R, zyliLUT_32f_C1IR},
                 {3, zyliLUT_32f_C3R, zyliLUT_32f_C3IR},
                 {4, zyliLUT_32f_C4R, zyliLUT_32f_C4IR},
                 {9, zyliLUT_32f_AC4R, zyliLUT_32f_AC4IR}};
    for (const auto& f : forms)
        for (int first : {0, 2})
            for (int32_t kind : {kNearest, kLinear, kCubic}) {
                const int m = mapped(f.layout), st = stored(f.layout);
                const float* pv[4];
                const float* pl[4];
                int32_t n[4];
                const FloatChannel* ch[4];
                bool allFour = true;
                for (int c = 0; c < m; ++c) {
                    // first shifts which channel data the object gets. From 0, three channels
                    // include the one with three levels and the cubic falls back to lines; from 2
                    // they take 6, 4 and 5 levels and stay cubic.
                    ch[c] = &channels[size_t((first + c) % 4)];
                    pv[c] = ch[c]->v.data();
                    pl[c] = ch[c]->l.data();
                    n[c] = int32_t(ch[c]->l.size());
                    allFour = allFour && n[c] >= 4;
                }
                Spec spec(kind, DataType32f, f.layout, n);
                ASSERT_EQ(zyliLUT_Init_32f(kind, f.layout, {1, 1}, pv, pl, n, spec.p), StatusOk);
                GuardedImage<float> src(40, 3, st), dst(40, 3, st), img(40, 3, st);
                std::mt19937 g(uint32_t(kind + f.layout));
                std::uniform_real_distribution<float> u(-4.0f, 10.0f);
                src.fill([&](int x, int, int c) {
                    // The levels themselves, NaN and values between.
                    if (x < 6)
                        return ch[c % m]->l[size_t(x) % ch[c % m]->l.size()];
                    if (x == 6)
                        return std::numeric_limits<float>::quiet_NaN();
                    return u(g);
                });
                // The destination holds other samples than the source, so a pixel or an alpha
                // value wrongly written or left out can be noticed.
                dst.fillRandom();
                img.fill([&](int x, int y, int c) { return src.at(x, y, c); });
                const auto before = dst.snapshot();
                const auto beforeIn = img.snapshot();
                const std::string what =
                    "32f layout " + std::to_string(f.layout) + " kind " + std::to_string(kind) + " first " + std::to_string(first);
                auto want = [&](int x, int y, int c) {
                    return referenceFloat(kind, *ch[c], allFour, src.at(x, y, c));
                };
                ASSERT_EQ(f.r(src.ptr(), src.step(), dst.ptr(), dst.step(), src.roi(), spec.p), StatusOk) << what;
                zyltest::expectImage(dst, m, want, what);
                dst.expectOnlyRegion(before, f.layout == 9 ? 8u : 0u, what);
                ASSERT_EQ(f.ir(img.ptr(), img.step(), img.roi(), spec.p), StatusOk) << what;
                zyltest::expectImage(img, m, want, what + " in place");
                img.expectOnlyRegion(beforeIn, f.layout == 9 ? 8u : 0u, what + " in place");
            }
}

// ---- palettes --------------------------------------------------------------------

TEST(Palette, EveryFormMapsTheMaskedSample)
{
    std::mt19937 g(5);
    std::vector<uint8_t> p8[4];
    std::vector<uint16_t> p16[4];
    // Three bytes for each of 65536 entries. The 16u8u form below uses the same buffer as a plain
    // byte palette and needs just its first third.
    std::vector<uint8_t> p24(65536 * 3);
    std::vector<uint32_t> p32(65536);
    for (int c = 0; c < 4; ++c) {
        p8[c].resize(256);
        p16[c].resize(65536);
        for (auto& e : p8[c])
            e = uint8_t(g());
        for (auto& e : p16[c])
            e = uint16_t(g());
    }
    for (auto& e : p24)
        e = uint8_t(g());
    for (auto& e : p32)
        e = g();
    const uint8_t* t8[4] = {p8[0].data(), p8[1].data(), p8[2].data(), p8[3].data()};
    const uint16_t* t16[4] = {p16[0].data(), p16[1].data(), p16[2].data(), p16[3].data()};
    // The palettes have their full size at any bit count. A form that forgot the mask would thus
    // read a wrong entry inside the palette, not memory behind it.
    for (int bits = 1; bits <= 16; ++bits) {
        // With 5 bits the mask is 31, so a sample of 0xE3 must select entry 3. Random samples fill
        // the whole type and usually carry bits above the mask.
        const uint32_t mask = (1u << bits) - 1;
        for (RoiSize r : {RoiSize{1, 1}, RoiSize{15, 2}, RoiSize{16, 3}, RoiSize{17, 1}, RoiSize{33, 2}}) {
            const std::string what = std::to_string(bits) + " bits " + zyltest::sizeName(r);
            // 8-bit sources are limited to 8 bits; the 16-bit forms below run for all sixteen
            // counts.
            if (bits <= 8) {
                for (int layout : {1, 3, 4, 9}) {
                    const int st = stored(layout), m = mapped(layout);
                    GuardedImage<uint8_t> s(r.width, r.height, st), d(r.width, r.height, st);
                    s.fillRandom();
                    d.fillRandom();
                    const auto before = d.snapshot();
                    StatusCode res;
                    if (layout == 1)
                        res = zyliLUTPalette_8u_C1R(s.ptr(), s.step(), d.ptr(), d.step(), r, t8[0], bits);
                    else if (layout == 3)
                        res = zyliLUTPalette_8u_C3R(s.ptr(), s.step(), d.ptr(), d.step(), r, t8, bits);
                    else if (layout == 4)
                        res = zyliLUTPalette_8u_C4R(s.ptr(), s.step(), d.ptr(), d.step(), r, t8, bits);
                    else
                        res = zyliLUTPalette_8u_AC4R(s.ptr(), s.step(), d.ptr(), d.step(), r, t8, bits);
                    ASSERT_EQ(res, StatusOk) << what;
                    zyltest::expectImage(d, m, [&](int x, int y, int c) { return t8[c][s.at(x, y, c) & mask]; },
                                         "8u palette " + what);
                    d.expectOnlyRegion(before, layout == 9 ? 8u : 0u, what);
                }
                GuardedImage<uint8_t> s(r.width, r.height, 1), d24(r.width, r.height, 3);
                GuardedImage<uint32_t> d32(r.width, r.height, 1);
                s.fillRandom();
                ASSERT_EQ(zyliLUTPalette_8u24u_C1R(s.ptr(), s.step(), d24.ptr(), d24.step(), r, p24.data(), bits), StatusOk);
                // Entries are packed in threes: index 5 starts at byte 15 and its channels are
                // bytes 15, 16 and 17.
                zyltest::expectImage(d24, 3, [&](int x, int y, int c) { return p24[(s.at(x, y) & mask) * 3 + size_t(c)]; },
                                     "8u24u " + what);
                // Each sample of the region is written in these layouts, so there is no old
                // content to compare and checking the surroundings is enough.
                d24.expectGuards(what);
                ASSERT_EQ(zyliLUTPalette_8u32u_C1R(s.ptr(), s.step(), d32.ptr(), d32.step(), r, p32.data(), bits), StatusOk);
                zyltest::expectImage(d32, 1, [&](int x, int y, int) { return p32[s.at(x, y) & mask]; }, "8u32u " + what);
                d32.expectGuards(what);
            }
            for (int layout : {1, 3, 4, 9}) {
                const int st = stored(layout), m = mapped(layout);
                GuardedImage<uint16_t> s(r.width, r.height, st), d(r.width, r.height, st);
                s.fillRandom();
                d.fillRandom();
                const auto before = d.snapshot();
                StatusCode res;
                if (layout == 1)
                    res = zyliLUTPalette_16u_C1R(s.ptr(), s.step(), d.ptr(), d.step(), r, t16[0], bits);
                else if (layout == 3)
                    res = zyliLUTPalette_16u_C3R(s.ptr(), s.step(), d.ptr(), d.step(), r, t16, bits);
                else if (layout == 4)
                    res = zyliLUTPalette_16u_C4R(s.ptr(), s.step(), d.ptr(), d.step(), r, t16, bits);
                else
                    res = zyliLUTPalette_16u_AC4R(s.ptr(), s.step(), d.ptr(), d.step(), r, t16, bits);
                ASSERT_EQ(res, StatusOk) << what;
                zyltest::expectImage(d, m, [&](int x, int y, int c) { return t16[c][s.at(x, y, c) & mask]; },
                                     "16u palette " + what);
                d.expectOnlyRegion(before, layout == 9 ? 8u : 0u, what);
            }
            GuardedImage<uint16_t> s(r.width, r.height, 1);
            GuardedImage<uint8_t> d8(r.width, r.height, 1), d24(r.width, r.height, 3);
            GuardedImage<uint32_t> d32(r.width, r.height, 1);
            s.fillRandom();
            ASSERT_EQ(zyliLUTPalette_16u8u_C1R(s.ptr(), s.step(), d8.ptr(), d8.step(), r, p24.data(), bits), StatusOk);
            zyltest::expectImage(d8, 1, [&](int x, int y, int) { return p24[s.at(x, y) & mask]; }, "16u8u " + what);
            d8.expectGuards(what);
            ASSERT_EQ(zyliLUTPalette_16u24u_C1R(s.ptr(), s.step(), d24.ptr(), d24.step(), r, p24.data(), bits), StatusOk);
            zyltest::expectImage(d24, 3, [&](int x, int y, int c) { return p24[(s.at(x, y) & mask) * 3 + size_t(c)]; },
                                 "16u24u " + what);
            d24.expectGuards(what);
            ASSERT_EQ(zyliLUTPalette_16u32u_C1R(s.ptr(), s.step(), d32.ptr(), d32.step(), r, p32.data(), bits), StatusOk);
            zyltest::expectImage(d32, 1, [&](int x, int y, int) { return p32[s.at(x, y) & mask]; }, "16u32u " + what);
            d32.expectGuards(what);
        }
    }
}

// The order is pointers, size, the palettes of the single channels, bit count, steps. Most calls
// break a later rule too, which must not be the one reported.
TEST(Palette, ChecksInOrder)
{
    uint8_t s[64] = {0x35}, d[64] = {};
    const uint8_t pal[256] = {};
    const uint8_t* three[3] = {pal, nullptr, pal};
    EXPECT_EQ(zyliLUTPalette_8u_C1R(nullptr, 4, d, 4, {0, 0}, pal, 0), StatusNullPointer);
    EXPECT_EQ(zyliLUTPalette_8u_C1R(s, 4, d, 4, {4, 1}, nullptr, 4), StatusNullPointer);
    EXPECT_EQ(zyliLUTPalette_8u_C1R(s, 0, d, 0, {0, 1}, pal, 0), StatusBadSize);
    // three has a null palette for channel 1, but the empty region is reported first. With a good
    // region, the next call reports that palette ahead of the bit count of 0.
    EXPECT_EQ(zyliLUTPalette_8u_C3R(s, 12, d, 12, {0, 1}, three, 4), StatusBadSize);
    EXPECT_EQ(zyliLUTPalette_8u_C3R(s, 12, d, 12, {4, 1}, three, 0), StatusNullPointer);
    EXPECT_EQ(zyliLUTPalette_8u_C1R(s, 0, d, 0, {4, 1}, pal, 9), StatusOutOfRange);
    EXPECT_EQ(zyliLUTPalette_8u_C1R(s, 0, d, 0, {4, 1}, pal, 0), StatusOutOfRange);
    const uint16_t* s16 = reinterpret_cast<const uint16_t*>(s);
    EXPECT_EQ(zyliLUTPalette_16u8u_C1R(s16, 0, d, 0, {4, 1}, pal, 17), StatusOutOfRange);
    // A positive step is still refused when it is shorter than a row: four one-byte pixels need 4.
    EXPECT_EQ(zyliLUTPalette_8u_C1R(s, 3, d, 4, {4, 1}, pal, 8), StatusBadStep);
    EXPECT_EQ(zyliLUTPalette_8u_C1R(s, 4, d, 3, {4, 1}, pal, 8), StatusBadStep);
    // Four pixels of three bytes need a destination step of 12, so 11 is one byte short, while the
    // source step of 8 fits exactly.
    EXPECT_EQ(zyliLUTPalette_16u24u_C1R(s16, 8, d, 11, {4, 1}, pal, 8), StatusBadStep);
    for (uint8_t b : d)
        EXPECT_EQ(b, 0);
}

} // namespace
