// Per-pixel extrema: every export against the element rule of its form
// (NaN and signed zeros for float), only the region written and alpha kept
// in AC4, the same image as source and destination, the 8u in-place
// overlap carried in row order, and the argument checks.
#include "zylimage.h"

#include "image/stats_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// The element rules differ only for float, in what NaN and zeros of opposite sign give. CnI and R
// share one rule in pick.
enum class Form { C1I, CnI, R };

// Gives the expected element for source s and old destination d. For the three-image form, s is
// the first source and d the second.
template <class T>
T pick(bool max, Form f, T s, T d)
{
    if constexpr (std::is_floating_point_v<T>) {
        // Single-channel in-place rule: a NaN on one side gives way to the number on the other,
        // and on a tie s wins. With s = +0 and d = -0 the maximum is +0.
        if (f == Form::C1I) {
            if (std::isnan(s))
                return d;
            return max ? (d > s ? d : s) : (d < s ? d : s);
        }
    }
    // A comparison with NaN is false, so d is returned whenever either side is NaN, and on ties as
    // well. With s = 1 and d = NaN the result is NaN; the other way round it is 1.
    return max ? (s > d ? s : d) : (s < d ? s : d);
}

// The second image is both operand and destination.
template <class T>
using InPlaceFn = std::function<StatusCode(const T*, int32_t, T*, int32_t, RoiSize)>;
template <class T>
using ThreeFn = std::function<StatusCode(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize)>;

template <class T>
struct InPlace {
    std::string name;
    bool max;
    int layout; // 1, 3, 4 or 0 for AC4
    InPlaceFn<T> f;
};

// The direction is read from the family name itself, so an entry cannot pair a Max function with
// the Min rule. T comes from the enclosing template and must fit t.
#define ZE_I(fam, t, l, L) InPlace<T>{"zyli" #fam "Every_" #t "_" #l "IR", std::string(#fam) == "Max", L, zyli##fam##Every_##t##_##l##IR}
#define ZE_TYPE(t)                                                                                              \
    std::vector<InPlace<T>>                                                                                     \
    {                                                                                                           \
        ZE_I(Max, t, C1, 1), ZE_I(Max, t, C3, 3), ZE_I(Max, t, C4, 4), ZE_I(Max, t, AC4, 0), ZE_I(Min, t, C1, 1), \
            ZE_I(Min, t, C3, 3), ZE_I(Min, t, C4, 4), ZE_I(Min, t, AC4, 0)                                      \
    }

template <class T>
std::vector<InPlace<T>> inPlaceCalls()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return ZE_TYPE(8u);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return ZE_TYPE(16u);
    else if constexpr (std::is_same_v<T, int16_t>)
        return ZE_TYPE(16s);
    else
        return ZE_TYPE(32f);
}

// Each pair holds true for maximum and the function. int16_t falls to the empty list, so the
// three-image loop in checkInPlace does nothing for it.
template <class T>
std::vector<std::pair<bool, ThreeFn<T>>> threeCalls()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return {{true, zyliMaxEvery_8u_C1R}, {false, zyliMinEvery_8u_C1R}};
    else if constexpr (std::is_same_v<T, uint16_t>)
        return {{true, zyliMaxEvery_16u_C1R}, {false, zyliMinEvery_16u_C1R}};
    else if constexpr (std::is_same_v<T, float>)
        return {{true, zyliMaxEvery_32f_C1R}, {false, zyliMinEvery_32f_C1R}};
    else
        return {};
}

// Random values; float images also get NaN, infinities and both zeros, and
// a share of equal elements in both images.
template <class T>
void fillPair(GuardedImage<T>& a, GuardedImage<T>& b, unsigned seed)
{
    a.fillRandom();
    b.fillRandom();
    uint32_t r = seed * 2654435761u + 1;
    // Integer types get the small values 0 to 4 in place of the float specials.
    const T specials[] = {T(0), std::is_floating_point_v<T> ? T(-0.0) : T(1),
                          std::numeric_limits<T>::has_quiet_NaN ? std::numeric_limits<T>::quiet_NaN() : T(2),
                          std::numeric_limits<T>::has_infinity ? std::numeric_limits<T>::infinity() : T(3),
                          std::numeric_limits<T>::has_infinity ? -std::numeric_limits<T>::infinity() : T(4)};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int c = 0; c < a.elems(); ++c) {
                r = r * 1103515245u + 12345u;
                // The upper bits are used because the low bits of such a generator repeat after a
                // short period. Five of the eight values of k pick a special, the others keep the
                // random element.
                const unsigned k = (r >> 16) % 8;
                if (k < 5)
                    a.at(x, y, c) = specials[k];
                r = r * 1103515245u + 12345u;
                const unsigned j = (r >> 16) % 8;
                if (j < 5)
                    b.at(x, y, c) = specials[j];
                // Has to follow the assignment to a, so that both images hold the final value of a
                // here. This yields exact ties, including NaN against the same NaN.
                if (j == 7)
                    b.at(x, y, c) = a.at(x, y, c);
            }
}

// Compares bytes because == would call NaN different from itself and +0 equal to -0, the very
// cases under test.
template <class T>
bool sameBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Checks the in-place forms first, against pick and then with one image in both roles, and after
// that the three-image forms.
template <class T>
void checkInPlace()
{
    for (const auto& call : inPlaceCalls<T>()) {
        const int E = call.layout == 0 ? 4 : call.layout;
        for (RoiSize r : imageSizes<T>(E)) {
            GuardedImage<T> s(r.width, r.height, E, 4), d(r.width, r.height, E, 12);
            fillPair(s, d, unsigned(r.width * 7 + r.height));
            // The call overwrites d, and pick needs the old destination values, so they are kept
            // here.
            const GuardedImage<T> d0 = d;
            const auto before = d.snapshot();
            ASSERT_EQ(call.f(s.ptr(), s.step(), d.ptr(), d.step(), r), StatusOk) << call.name;
            // For AC4 the alpha elements inside the region have to stay unchanged too, hence the
            // nonzero argument.
            d.expectOnlyRegion(before, call.layout == 0 ? 8u : 0u, call.name);
            const Form f = call.layout == 1 ? Form::C1I : Form::CnI;
            // Caps the report at three mismatches per image. The counter rises only on a mismatch,
            // and the row loop ends once it reaches 3.
            int bad = 0;
            for (int y = 0; y < r.height && bad < 3; ++y)
                for (int x = 0; x < r.width; ++x)
                    for (int c = 0; c < (call.layout == 0 ? 3 : E); ++c) {
                        const T want = pick(call.max, f, s.at(x, y, c), d0.at(x, y, c));
                        if (!sameBits(d.at(x, y, c), want) && bad++ < 3)
                            ADD_FAILURE() << call.name << " " << r.width << "x" << r.height << " at " << x << ","
                                          << y << "," << c << ": s " << double(s.at(x, y, c)) << " d "
                                          << double(d0.at(x, y, c)) << " got " << double(d.at(x, y, c));
                    }
            // The image combined with itself stays as it is, NaN included.
            const auto self = d.snapshot();
            ASSERT_EQ(call.f(d.ptr(), d.step(), d.ptr(), d.step(), r), StatusOk);
            EXPECT_TRUE(d.snapshot() == self) << call.name << " with itself";
        }
    }
    for (const auto& [max, f] : threeCalls<T>()) {
        for (RoiSize r : imageSizes<T>(1)) {
            GuardedImage<T> a(r.width, r.height, 1, 4), b(r.width, r.height, 1, 8), d(r.width, r.height, 1, 16);
            fillPair(a, b, unsigned(r.width + 3 * r.height));
            // The destination is not an operand here; random content gives the region check
            // something to compare with.
            d.fillRandom();
            const auto before = d.snapshot();
            ASSERT_EQ(f(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), r), StatusOk);
            d.expectOnlyRegion(before);
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x)
                    ASSERT_TRUE(sameBits(d.at(x, y), pick(max, Form::R, a.at(x, y), b.at(x, y))))
                        << (max ? "Max" : "Min") << " C1R " << r.width << "x" << r.height << " at " << x << "," << y;
        }
    }
}

TEST(ImageEvery, EveryFormFollowsItsElementRule)
{
    checkInPlace<uint8_t>();
    checkInPlace<uint16_t>();
    checkInPlace<int16_t>();
    checkInPlace<float>();
}

TEST(ImageEvery, FloatNanAndZeroCases)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float d = nan;
    const float one = 1.0f;
    // In the single-channel in-place form the NaN already in the destination is replaced by the
    // source, for maximum and minimum alike.
    EXPECT_EQ(zyliMaxEvery_32f_C1IR(&one, 4, &d, 4, {1, 1}), StatusOk);
    EXPECT_EQ(d, 1.0f);
    d = nan;
    EXPECT_EQ(zyliMinEvery_32f_C1IR(&one, 4, &d, 4, {1, 1}), StatusOk);
    EXPECT_EQ(d, 1.0f);
    float d3[3] = {nan, -0.0f, 0.0f};
    const float s3[3] = {1.0f, 0.0f, -0.0f};
    // The same kind of input under the multi-channel rule: 1 > NaN is false, so NaN stays, and +0
    // > -0 is false, so the destination keeps its -0.
    EXPECT_EQ(zyliMaxEvery_32f_C3IR(s3, 12, d3, 12, {1, 1}), StatusOk);
    EXPECT_TRUE(std::isnan(d3[0]));
    EXPECT_TRUE(std::signbit(d3[1]));
    float z = -0.0f;
    const float pz = 0.0f;
    // The zeros of channel 1 above, now in the single-channel form: the tie goes to the source, so
    // the sign is cleared.
    EXPECT_EQ(zyliMaxEvery_32f_C1IR(&pz, 4, &z, 4, {1, 1}), StatusOk);
    EXPECT_FALSE(std::signbit(z));
    float out = 5;
    // In the three-image form the position of the NaN decides: as second source it is returned, as
    // first source it is dropped, as the next call shows.
    EXPECT_EQ(zyliMaxEvery_32f_C1R(&one, 4, &nan, 4, &out, 4, {1, 1}), StatusOk);
    EXPECT_TRUE(std::isnan(out));
    EXPECT_EQ(zyliMinEvery_32f_C1R(&nan, 4, &one, 4, &out, 4, {1, 1}), StatusOk);
    EXPECT_EQ(out, 1.0f);
}

TEST(ImageEvery, OverlappingEightBitRowsCombineInOrder)
{
    // Source one row above the destination in the same image: MaxEvery
    // carries each column's running maximum down, MinEvery the minimum.
    for (bool max : {true, false}) {
        GuardedImage<uint8_t> img(37, 9, 1);
        img.fillRandom();
        GuardedImage<uint8_t> want = img;
        // Goes downward and reads the row above after its update. A column 3, 9, 5 becomes 3, 9, 9
        // for the maximum.
        for (int y = 1; y < 9; ++y)
            for (int x = 0; x < 37; ++x)
                want.at(x, y) = max ? std::max(want.at(x, y), want.at(x, y - 1)) : std::min(want.at(x, y), want.at(x, y - 1));
        // Source rows 0 to 7 meet destination rows 1 to 8, so each row has to be finished before
        // it is read as the next source.
        uint8_t* dst = &img.at(0, 1);
        const auto f = max ? zyliMaxEvery_8u_C1IR : zyliMinEvery_8u_C1IR;
        ASSERT_EQ(f(img.ptr(), img.step(), dst, img.step(), {37, 8}), StatusOk);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 37; ++x)
                ASSERT_EQ(img.at(x, y), want.at(x, y)) << max << " " << x << "," << y;
    }
    // Source one byte to the right of the destination inside each row.
    GuardedImage<uint8_t> row(20, 1, 1);
    row.fill([](int x, int, int) { return uint8_t(x == 19 ? 200 : 10 + x); });
    // Each element takes its right neighbour's old value, 11 + x, and only element 18 sees the
    // 200. Writing from right to left would carry the 200 through the whole row.
    ASSERT_EQ(zyliMaxEvery_8u_C1IR(&row.at(1, 0), row.step(), &row.at(0, 0), row.step(), {19, 1}), StatusOk);
    for (int x = 0; x < 19; ++x)
        EXPECT_EQ(row.at(x, 0), x == 18 ? 200 : 11 + x) << x;
}

TEST(ImageEvery, ChecksInOrderWriteNothing)
{
    uint16_t a[8] = {1, 2, 3, 4, 5, 6, 7, 8}, b[8] = {8, 7, 6, 5, 4, 3, 2, 1}, c[8] = {};
    // Pointer, step and size are all wrong, and the null pointer is the one reported.
    EXPECT_EQ(zyliMaxEvery_16u_C1IR(nullptr, 0, b, 16, {0, 0}), StatusNullPointer);
    EXPECT_EQ(zyliMaxEvery_16u_AC4IR(a, 16, nullptr, 16, {2, 1}), StatusNullPointer);
    EXPECT_EQ(zyliMinEvery_16u_C1R(a, 16, b, 16, nullptr, 16, {8, 1}), StatusNullPointer);
    // Width and step are both 0 here: the size is checked before the step.
    EXPECT_EQ(zyliMaxEvery_16u_C4IR(a, 0, b, 16, {0, 1}), StatusBadSize);
    EXPECT_EQ(zyliMaxEvery_16u_C3IR(a, 0, b, 16, {1, 1}), StatusBadStep);
    // A negative step is refused, whereas the dot products accept one.
    EXPECT_EQ(zyliMaxEvery_16u_C1IR(a, 16, b, -16, {8, 1}), StatusBadStep);
    EXPECT_EQ(zyliMinEvery_16u_C1R(a, 16, b, 16, c, 0, {8, 1}), StatusBadStep);
    EXPECT_EQ(zyliMinEvery_16u_C1R(a, 16, b, 16, c, 16, {8, -1}), StatusBadSize);
    // Both possible destinations must still hold their starting values after all the rejected
    // calls.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b[i], 8 - i);
        EXPECT_EQ(c[i], 0);
    }
}

} // namespace
