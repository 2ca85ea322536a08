/*
 * Tests image comparisons that turn each pixel into one mask byte, 0xFF when all compared channels
 * satisfy a relation or tolerance and 0 otherwise. The functions under test are gathered into
 * tables, so one template can drive each element type and channel layout through the same
 * signature. Random images are built around the constants, compared with plain scalar rules pixel
 * by pixel, and the mask is also checked for writes outside its region. Separate tests pin down
 * hand-computed edge values, large and contiguous regions, and the order of argument checks. When
 * OpenCV is available, the same tables are run against cv::compare as a second, independent
 * reference.
 */
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

using namespace zyltest;

namespace {

// The exports of one type and layout; the one-channel constant forms take
// the constant by value and are wrapped to take it by pointer.
template <class T>
struct CmpForms {
    const char* name;
    // Channels per pixel in memory. This sets the image layout, while the next field says how many
    // of them, counted from channel 0, decide the mask. They differ for AC4 alone, with 4 stored
    // and 3 computed.
    int stored;
    int computed;
    // Takes the constant as a pointer to one value per compared channel. The steps that follow the
    // image pointers are in bytes, and the last argument is the relation code.
    std::function<StatusCode(const T*, int32_t, const T*, uint8_t*, int32_t, RoiSize, int32_t)> c;
    std::function<StatusCode(const T*, int32_t, const T*, int32_t, uint8_t*, int32_t, RoiSize, int32_t)> pair;
};

// The type suffix is both stringified and pasted, so t = 8u gives the name "8u_C1" and the
// function zyliCompareC_8u_C1R. The pair form already has the common signature and needs no
// wrapper.
#define CMP_C1(T, t)                                                                                                  \
    CmpForms<T>                                                                                                       \
    {                                                                                                                 \
        #t "_C1", 1, 1,                                                                                               \
            [](const T* s, int32_t ss, const T* v, uint8_t* d, int32_t sd, RoiSize r, int32_t op) {                   \
                return zyliCompareC_##t##_C1R(s, ss, *v, d, sd, r, op);                                               \
            },                                                                                                        \
            zyliCompare_##t##_C1R                                                                                     \
    }
// Here both functions fit the table's signatures directly. The stored and computed counts are
// passed by hand and must agree with the layout, because the reference loops rely on them.
#define CMP_CN(T, t, lay, stored, computed)                                                                           \
    CmpForms<T>                                                                                                       \
    {                                                                                                                 \
        #t "_" #lay, stored, computed, zyliCompareC_##t##_##lay##R, zyliCompare_##t##_##lay##R                        \
    }
#define CMP_LAYOUTS(T, t)                                                                                             \
    std::vector<CmpForms<T>>                                                                                          \
    {                                                                                                                 \
        CMP_C1(T, t), CMP_CN(T, t, C3, 3, 3), CMP_CN(T, t, C4, 4, 4), CMP_CN(T, t, AC4, 4, 3)                         \
    }

// The relation of a pixel channel with a constant: float greater-or-equal
// and greater are "not less than" and "not less than or equal".
template <class T>
bool relConst(int code, T a, T c)
{
    // Codes 0 to 4 mean less, less or equal, equal, greater or equal, greater. With a NaN on
    // either side each plain comparison is false, so codes 0 to 2 fail while the negated codes 3
    // and 4 pass.
    switch (code) {
    case 0:
        return a < c;
    case 1:
        return a <= c;
    case 2:
        return a == c;
    case 3:
        return !(a < c);
    default:
        return !(a <= c);
    }
}

// Between two images every relation is the ordered one.
template <class T>
bool relPair(int code, T a, T b)
{
    // A NaN on either side makes each of these false, codes 3 and 4 included. That is the one
    // difference from relConst, and for integers the two functions agree.
    switch (code) {
    case 0:
        return a < b;
    case 1:
        return a <= b;
    case 2:
        return a == b;
    case 3:
        return a >= b;
    default:
        return a > b;
    }
}

// Values that sit on, next to and far from the constants, with the type's
// extremes and (floats) NaN, infinities and both zeros.
template <class T>
T nearValue(T c, std::mt19937_64& g)
{
    // One draw picks the kind of value: three in ten return c itself, two in ten a direct
    // neighbour, one in ten an extreme or special value, and four in ten an unrelated one. Purely
    // random values would rarely hit equality, which is where the relations differ from each
    // other.
    const unsigned k = unsigned(g() % 10);
    if constexpr (std::is_floating_point_v<T>) {
        const T special[] = {std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::infinity(),
                             -std::numeric_limits<T>::infinity(), T(0), -T(0)};
        if (k < 3)
            return c;
        // Moves by one representable step, up for 3 and down for 4, so a result that is off by a
        // single unit in the last place shows up.
        if (k < 5)
            return std::nextafter(c, k == 3 ? T(1e30) : T(-1e30));
        if (k == 5)
            return special[g() % 5];
        return T(std::uniform_real_distribution<double>(-4, 4)(g));
    } else {
        using Lim = std::numeric_limits<T>;
        if (k < 3)
            return c;
        // At the type's maximum c is returned unchanged, since adding one and casting back would
        // wrap: 255 in uint8_t would become 0, far from the constant instead of next to it. The
        // minimum is guarded the same way below.
        if (k == 3)
            return c == Lim::max() ? c : T(c + 1);
        if (k == 4)
            return c == Lim::min() ? c : T(c - 1);
        if (k == 5)
            return (g() & 1) ? Lim::max() : Lim::min();
        return T(g());
    }
}

// Float constants stay within -3 to 3, inside the -4 to 4 range that nearValue draws from, so
// unrelated pixels can fall on both sides of each constant. Integers take the low bits of the draw
// and cover the whole type.
template <class T>
std::vector<T> someConstants(std::mt19937_64& g, int n)
{
    std::vector<T> c(static_cast<size_t>(n));
    for (auto& v : c) {
        if constexpr (std::is_floating_point_v<T>)
            v = T(std::uniform_real_distribution<double>(-3, 3)(g));
        else
            v = T(g());
    }
    return c;
}

template <class T>
std::vector<RoiSize> cmpSizes(int stored)
{
    std::vector<RoiSize> s = imageSizes<T>(stored);
    // Widths on both sides of 32 and 64, plus 95, which is one short of 96, exercise rows that end
    // just before, on and just after a multiple of 32. Two rows make the step matter as well.
    for (int w : {31, 32, 33, 63, 64, 65, 95})
        s.push_back({w, 2});
    return s;
}

// Every relation of every layout of one type, against a constant and
// against a second image, on guarded images whose mask rows have padding.
template <class T>
void checkCompareForms(const CmpForms<T>& f)
{
    // The seed is fixed by element size and channel count, so a failure repeats with the same data
    // on each run.
    std::mt19937_64 g(0xC0FFEEu + sizeof(T) * 7 + unsigned(f.stored));
    for (const RoiSize roi : cmpSizes<T>(f.stored)) {
        for (int round = 0; round < 2; ++round) {
            // Four constants are drawn for each layout, so the fill below can index channel 3 of
            // C4 and AC4 images. For AC4 that fourth value shapes the alpha data but plays no part
            // in the expected mask.
            std::vector<T> value = someConstants<T>(g, 4);
            // The second round puts an integer extreme into one of the constants, where relations
            // become trivially true or false, such as less than the minimum.
            if (round == 1 && !std::is_floating_point_v<T>)
                value[size_t(g() % 4)] = (g() & 1) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
            GuardedImage<T> a(roi.width, roi.height, f.stored, sizeof(T));
            GuardedImage<T> b(roi.width, roi.height, f.stored, 2 * sizeof(T));
            a.fill([&](int, int, int c) { return nearValue(value[size_t(c)], g); });
            // Reads a, so a must be filled first. A channel copies a at least 1/3 + 2/3 x 3/10 =
            // 8/15 of the time, which leaves enough pixels where three or four channels all match
            // for code 2 to produce both mask values.
            b.fill([&](int x, int y, int c) { return (g() % 3) ? nearValue(a.at(x, y, c), g) : a.at(x, y, c); });
            for (int code = 0; code <= 4; ++code) {
                const std::string what = std::string(f.name) + " " + sizeName(roi) + " code " + std::to_string(code);
                GuardedImage<uint8_t> m(roi.width, roi.height, 1, 5);
                // Random contents keep a pixel that was not written from passing by luck across
                // the image. The snapshot has to follow this fill and precede the call, because
                // expectOnlyRegion is given it as the earlier state.
                m.fillRandom();
                auto before = m.snapshot();
                // A failed ASSERT leaves this function but not the calling test, which goes on
                // with the next layout.
                ASSERT_EQ(f.c(a.ptr(), a.step(), value.data(), m.ptr(), m.step(), roi, code), StatusOk) << what;
                expectImage(
                    m, 1,
                    [&](int x, int y, int) {
                        bool pass = true;
                        // Stops at the computed count, so alpha in AC4 is left out. One failing
                        // channel is enough to clear the whole pixel.
                        for (int c = 0; c < f.computed; ++c)
                            pass = pass && relConst<T>(code, a.at(x, y, c), value[size_t(c)]);
                        return uint8_t(pass ? 0xFF : 0);
                    },
                    what + " constant");
                m.expectOnlyRegion(before, 0, what + " constant");

                // Refilled so that the mask left by the constant form cannot be mistaken for
                // output of the pair form, and the snapshot is renewed to match.
                m.fillRandom();
                before = m.snapshot();
                ASSERT_EQ(f.pair(a.ptr(), a.step(), b.ptr(), b.step(), m.ptr(), m.step(), roi, code), StatusOk)
                    << what;
                expectImage(
                    m, 1,
                    [&](int x, int y, int) {
                        bool pass = true;
                        for (int c = 0; c < f.computed; ++c)
                            pass = pass && relPair<T>(code, a.at(x, y, c), b.at(x, y, c));
                        return uint8_t(pass ? 0xFF : 0);
                    },
                    what + " pair");
                m.expectOnlyRegion(before, 0, what + " pair");
            }
        }
    }
}

} // namespace

TEST(ImageCompare, EveryTypeLayoutAndRelation)
{
    for (const auto& f : CMP_LAYOUTS(uint8_t, 8u))
        checkCompareForms(f);
    for (const auto& f : CMP_LAYOUTS(uint16_t, 16u))
        checkCompareForms(f);
    for (const auto& f : CMP_LAYOUTS(int16_t, 16s))
        checkCompareForms(f);
    for (const auto& f : CMP_LAYOUTS(float, 32f))
        checkCompareForms(f);
}

// Alpha never takes part: sources that differ only in alpha compare equal,
// and an alpha of NaN changes nothing.
TEST(ImageCompare, AlphaNeverCounts)
{
    // Two AC4 pixels with equal colours. The alphas would break equality if they counted: NaN
    // against 7 is unordered, and 5 against minus infinity differs without bound.
    const float a[8] = {1, 2, 3, NAN, 1, 2, 3, 5};
    const float b[8] = {1, 2, 3, 7, 1, 2, 3, -INFINITY};
    // Three entries are enough for AC4, as the constant has no alpha.
    const float value[3] = {1, 2, 3};
    uint8_t m[2] = {0, 0};
    ASSERT_EQ(zyliCompare_32f_AC4R(a, 32, b, 32, m, 2, {2, 1}, 2), StatusOk);
    EXPECT_EQ(m[0], 0xFF);
    EXPECT_EQ(m[1], 0xFF);
    // Cleared before each call, so a 0xFF must come from the call being checked and not from the
    // one before.
    m[0] = m[1] = 0;
    ASSERT_EQ(zyliCompareC_32f_AC4R(a, 32, value, m, 2, {2, 1}, 1), StatusOk);
    EXPECT_EQ(m[0], 0xFF);
    EXPECT_EQ(m[1], 0xFF);
    m[0] = m[1] = 0;
    // With a zero tolerance only exactly equal colours pass. An alpha difference here would be NaN
    // or infinity, and either would fail.
    ASSERT_EQ(zyliCompareEqualEps_32f_AC4R(a, 32, b, 32, m, 2, {2, 1}, 0.0f), StatusOk);
    EXPECT_EQ(m[0], 0xFF);
    EXPECT_EQ(m[1], 0xFF);

    const uint8_t p[8] = {10, 20, 30, 0, 10, 20, 30, 255};
    const uint8_t q[8] = {10, 20, 30, 128, 10, 20, 30, 0};
    // These are the three relations that hold for equal colours. The alphas are ordered both ways,
    // 0 against 128 and 255 against 0, so counting them would make at least one pixel fail under
    // each code.
    for (const int code : {1, 2, 3}) {
        m[0] = m[1] = 0;
        ASSERT_EQ(zyliCompare_8u_AC4R(p, 8, q, 8, m, 2, {2, 1}, code), StatusOk);
        EXPECT_EQ(m[0], 0xFF) << code;
        EXPECT_EQ(m[1], 0xFF) << code;
    }
}

// The one-channel 8u constant forms move the constant by one for less and
// greater, and clear the mask where no pixel can satisfy the relation.
TEST(ImageCompare, OneChannel8uEnds)
{
    // Pixel i holds the value i, so one row covers the whole type and a mask index can be read
    // directly as the pixel value.
    std::vector<uint8_t> src(256), m(256);
    for (int i = 0; i < 256; ++i)
        src[size_t(i)] = uint8_t(i);
    struct Case {
        uint8_t v;
        int code;
        // An empty result is written as first 1, last 0, a range no index can satisfy.
        int first, last; // 0xFF exactly for pixels first..last
    };
    // Less than 0 and greater than 255 match nothing, while less than 1 matches pixel 0 alone and
    // greater than 254 pixel 255 alone. At most 255 and at least 0 match everything, and the last
    // two cases split the row at the middle, between 127 and 128.
    for (const Case c : {Case{0, 0, 1, 0}, {255, 4, 1, 0}, {1, 0, 0, 0}, {254, 4, 255, 255}, {255, 1, 0, 255},
                         {0, 3, 0, 255}, {128, 0, 0, 127}, {127, 4, 128, 255}}) {
        // 0x5A is neither mask value, so a pixel the call skipped fails whichever result was
        // expected.
        std::fill(m.begin(), m.end(), uint8_t(0x5A));
        ASSERT_EQ(zyliCompareC_8u_C1R(src.data(), 256, c.v, m.data(), 256, {256, 1}, c.code), StatusOk);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(m[size_t(i)], (i >= c.first && i <= c.last) ? 0xFF : 0x00)
                << "value " << int(c.v) << " code " << c.code << " pixel " << i;
    }
}

// Signed and unsigned 16-bit order, NaN and signed zeros.
TEST(ImageCompare, OrderAndSpecialValues)
{
    uint8_t m = 0;
    // Read as unsigned, -1 would be 0xFFFF and larger than 1, which would turn each of the four
    // expected results around.
    const int16_t sm1 = -1, sp1 = 1;
    for (const auto& [code, want] : std::vector<std::pair<int, int>>{{0, 0xFF}, {1, 0xFF}, {3, 0}, {4, 0}}) {
        ASSERT_EQ(zyliCompare_16s_C1R(&sm1, 2, &sp1, 2, &m, 1, {1, 1}, code), StatusOk);
        EXPECT_EQ(m, want) << code;
    }
    // The reverse trap: read as signed, 0xFFFF would be -1, and both greater relations would fail.
    const uint16_t u0 = 0xFFFF, u1 = 1;
    for (const int code : {3, 4}) {
        ASSERT_EQ(zyliCompare_16u_C1R(&u0, 2, &u1, 2, &m, 1, {1, 1}, code), StatusOk);
        EXPECT_EQ(m, 0xFF) << code;
    }
    const float nz = -0.0f, pz = 0.0f, qn = NAN;
    // Indexed by relation code. Negative and positive zero compare equal, so the three relations
    // that include equality pass and the strict ones do not.
    const int wantZero[5] = {0, 0xFF, 0xFF, 0xFF, 0};
    for (int code = 0; code < 5; ++code) {
        ASSERT_EQ(zyliCompare_32f_C1R(&nz, 4, &pz, 4, &m, 1, {1, 1}, code), StatusOk);
        EXPECT_EQ(m, wantZero[code]) << code;
        ASSERT_EQ(zyliCompareC_32f_C1R(&nz, 4, pz, &m, 1, {1, 1}, code), StatusOk);
        EXPECT_EQ(m, wantZero[code]) << code;
        ASSERT_EQ(zyliCompare_32f_C1R(&qn, 4, &pz, 4, &m, 1, {1, 1}, code), StatusOk);
        EXPECT_EQ(m, 0) << code;
        // A NaN constant passes for codes 3 and 4, because the constant form tests "not less than"
        // and "not less than or equal". The pair call just above gives 0 for the same codes.
        ASSERT_EQ(zyliCompareC_32f_C1R(&pz, 4, qn, &m, 1, {1, 1}, code), StatusOk);
        EXPECT_EQ(m, code >= 3 ? 0xFF : 0) << code;
    }
}

// Tolerance: a difference equal to the tolerance passes, infinities of one
// sign fail (their difference is NaN), a NaN tolerance passes nothing and
// an overflowing difference passes only an infinite tolerance.
TEST(ImageCompare, EqualWithinTolerance)
{
    const float inf = INFINITY, nan = NAN;
    struct Case {
        float a, b, eps;
        int want;
    };
    // 1.5 - 1.0 is exactly 0.5, so a tolerance of 0.5 passes and 0.4999 fails. A tolerance of -0.0
    // is accepted as zero rather than rejected as negative. 3e38 - (-3e38) exceeds the float range
    // and becomes infinity, which is above 3e38 but equal to an infinite tolerance. Opposite
    // infinities also differ by infinity and pass there.
    for (const Case c : {Case{1.5f, 1.0f, 0.5f, 0xFF}, {1.5f, 1.0f, 0.4999f, 0}, {0.0f, -0.0f, 0.0f, 0xFF},
                         {2.0f, 2.0f, -0.0f, 0xFF}, {inf, inf, inf, 0}, {inf, -inf, inf, 0xFF}, {inf, 1.0f, inf, 0xFF},
                         {inf, 1.0f, 3e38f, 0}, {3e38f, -3e38f, 3e38f, 0}, {3e38f, -3e38f, inf, 0xFF},
                         {1.0f, 1.0f, nan, 0}, {nan, 1.0f, inf, 0}, {1.0f, nan, inf, 0}}) {
        // Neither 0 nor 0xFF, so a call that returned StatusOk without writing would be caught.
        uint8_t m = 0x77;
        ASSERT_EQ(zyliCompareEqualEps_32f_C1R(&c.a, 4, &c.b, 4, &m, 1, {1, 1}, c.eps), StatusOk);
        EXPECT_EQ(m, c.want) << c.a << " " << c.b << " " << c.eps;
        m = 0x77;
        ASSERT_EQ(zyliCompareEqualEpsC_32f_C1R(&c.a, 4, c.b, &m, 1, {1, 1}, c.eps), StatusOk);
        EXPECT_EQ(m, c.want) << c.a << " " << c.b << " " << c.eps;
    }
}

// Every layout of both tolerance forms against the channel rule.
TEST(ImageCompare, ToleranceLayouts)
{
    using EpsPair = StatusCode (*)(const float*, int32_t, const float*, int32_t, uint8_t*, int32_t, RoiSize, float);
    using EpsConst = std::function<StatusCode(const float*, int32_t, const float*, uint8_t*, int32_t, RoiSize, float)>;
    // The pair functions share one signature and fit a plain function pointer. The constant member
    // is a std::function because the one-channel form takes its constant by value and goes through
    // a lambda.
    struct Form {
        const char* name;
        int stored, computed;
        EpsPair pair;
        EpsConst c;
    };
    const std::vector<Form> forms = {
        {"C1", 1, 1, zyliCompareEqualEps_32f_C1R,
         [](const float* s, int32_t ss, const float* v, uint8_t* d, int32_t sd, RoiSize r, float e) {
             return zyliCompareEqualEpsC_32f_C1R(s, ss, *v, d, sd, r, e);
         }},
        {"C3", 3, 3, zyliCompareEqualEps_32f_C3R, zyliCompareEqualEpsC_32f_C3R},
        {"C4", 4, 4, zyliCompareEqualEps_32f_C4R, zyliCompareEqualEpsC_32f_C4R},
        {"AC4", 4, 3, zyliCompareEqualEps_32f_AC4R, zyliCompareEqualEpsC_32f_AC4R}};
    std::mt19937_64 g(99);
    for (const Form& f : forms)
        for (const RoiSize roi : cmpSizes<float>(f.stored))
            for (const float eps : {0.0f, 0.25f, 1.0f, INFINITY}) {
                const std::string what = std::string(f.name) + " " + sizeName(roi) + " eps " + std::to_string(eps);
                const std::vector<float> value = {0.5f, -1.0f, 2.0f, 0.0f};
                GuardedImage<float> a(roi.width, roi.height, f.stored, 4);
                GuardedImage<float> b(roi.width, roi.height, f.stored, 8);
                // Three quarters of the values lie up to 0.5 from the constant in steps of 1/8.
                // Those steps are exact in binary, so a difference can equal the 0.25 tolerance
                // precisely instead of landing beside it after rounding. The rest come from
                // nearValue around zero, which adds NaN and infinities.
                a.fill([&](int, int, int c) {
                    return (g() % 4) ? value[size_t(c)] + float(int(g() % 9) - 4) * 0.125f : nearValue(0.0f, g);
                });
                // Offsets of -0.25 to 0.25 in steps of 1/8 put the largest differences right on
                // the 0.25 tolerance, while a tolerance of 0 accepts just the unshifted values.
                b.fill([&](int x, int y, int c) { return a.at(x, y, c) + float(int(g() % 5) - 2) * 0.125f; });
                GuardedImage<uint8_t> m(roi.width, roi.height, 1, 3);
                auto before = m.snapshot();
                ASSERT_EQ(f.pair(a.ptr(), a.step(), b.ptr(), b.step(), m.ptr(), m.step(), roi, eps), StatusOk);
                // The comparison is false for a NaN difference, so equal infinities fail even when
                // the tolerance is infinite.
                const auto rule = [&](float x, float y) { return std::fabs(x - y) <= eps; };
                expectImage(
                    m, 1,
                    [&](int x, int y, int) {
                        bool pass = true;
                        for (int c = 0; c < f.computed; ++c)
                            pass = pass && rule(a.at(x, y, c), b.at(x, y, c));
                        return uint8_t(pass ? 0xFF : 0);
                    },
                    what + " pair");
                m.expectOnlyRegion(before, 0, what);
                ASSERT_EQ(f.c(a.ptr(), a.step(), value.data(), m.ptr(), m.step(), roi, eps), StatusOk);
                expectImage(
                    m, 1,
                    [&](int x, int y, int) {
                        bool pass = true;
                        for (int c = 0; c < f.computed; ++c)
                            pass = pass && rule(a.at(x, y, c), value[size_t(c)]);
                        return uint8_t(pass ? 0xFF : 0);
                    },
                    what + " constant");
                m.expectOnlyRegion(before, 0, what);
            }
}

namespace {

// A region whose pointers and steps are multiples of 16 (or not), in
// 64-byte aligned storage.
struct Aligned {
    // Owns the bytes that p points into. A copied object would keep a p into the original's
    // buffer, so these are built in place and not copied.
    std::vector<uint8_t> raw;
    uint8_t* p;
    // Rounding up to 64 uses at most 63 of the 128 spare bytes, which leaves room for an offset of
    // up to 65.
    Aligned(size_t bytes, size_t offset) : raw(bytes + 128)
    {
        // Adding 63 and clearing the low six bits gives the next multiple of 64: 0x1008 becomes
        // 0x1040, and an address already on a multiple stays. The offset then moves p off that
        // boundary on purpose.
        p = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(raw.data()) + 63) & ~uintptr_t(63)) + offset;
    }
};

} // namespace

// Large aligned regions write their blocks past the caches and contiguous
// ones are taken as one row; the masks are those of the ordinary path.
TEST(ImageCompare, StreamingAndJoinedRows)
{
    std::mt19937_64 g(5);
    struct Shape {
        int width, height, srcStep, dstStep;
        // Applied to the first source alone. An offset of 2 takes it off a 16-byte boundary yet
        // keeps int16_t access aligned.
        size_t offset;
    };
    // 16s AC4: (8192 + 1024) x 114 is above 1 MiB, x 113 is not; 8u C1 with
    // exact steps is one row; an offset of 1 byte is never streamed.
    for (const Shape s : {Shape{1000, 114, 8192, 1024, 0}, {1000, 113, 8192, 1024, 0}, {1000, 114, 8192, 1024, 2},
                          {1023, 3, 8184, 1023, 0}}) {
        // The first shape spans 9216 x 114 = 1050624 bytes, just over the 1048576 of 1 MiB, and
        // the second 9216 x 113 = 1041408, just under. In the last shape a row of 1023 pixels at 8
        // bytes is exactly the 8184-byte step, so its rows touch.
        Aligned a(size_t(s.srcStep) * s.height, s.offset), b(size_t(s.srcStep) * s.height, 0),
            m(size_t(s.dstStep) * s.height, 0);
        // Bytes of 0 to 3 form 16-bit values from 0 to 0x0303, close to the constants 0x100, 0x200
        // and 0x300, so less, equal and greater all occur.
        for (auto& v : a.raw)
            v = uint8_t(g() % 4);
        for (auto& v : b.raw)
            v = uint8_t(g() % 4);
        const int16_t value[3] = {0x100, 0x200, 0x300};
        for (int code = 0; code < 5; ++code) {
            std::fill(m.raw.begin(), m.raw.end(), uint8_t(0x5A));
            const auto* pa = reinterpret_cast<const int16_t*>(a.p);
            const auto* pb = reinterpret_cast<const int16_t*>(b.p);
            ASSERT_EQ(zyliCompareC_16s_AC4R(pa, s.srcStep, value, m.p, s.dstStep, {s.width, s.height}, code), StatusOk);
            for (int y = 0; y < s.height; ++y) {
                for (int x = 0; x < s.width; ++x) {
                    // The step is in bytes, so the row is found through the byte pointer before
                    // the cast, and then each pixel is four int16_t channels on.
                    const int16_t* px = reinterpret_cast<const int16_t*>(a.p + size_t(y) * s.srcStep) + 4 * x;
                    bool pass = true;
                    for (int c = 0; c < 3; ++c)
                        pass = pass && relConst<int16_t>(code, px[c], value[c]);
                    ASSERT_EQ(m.p[size_t(y) * s.dstStep + x], pass ? 0xFF : 0) << x << "," << y << " code " << code;
                }
                // Padding must keep the fill value, which catches block writes running past the
                // row end. The contiguous shape has no padding and skips this loop.
                for (int x = s.width; x < s.dstStep; ++x)
                    ASSERT_EQ(m.p[size_t(y) * s.dstStep + x], 0x5A);
            }
            ASSERT_EQ(zyliCompare_16s_AC4R(pa, s.srcStep, pb, s.srcStep, m.p, s.dstStep, {s.width, s.height}, code),
                      StatusOk);
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) {
                    const int16_t* px = reinterpret_cast<const int16_t*>(a.p + size_t(y) * s.srcStep) + 4 * x;
                    const int16_t* qx = reinterpret_cast<const int16_t*>(b.p + size_t(y) * s.srcStep) + 4 * x;
                    bool pass = true;
                    for (int c = 0; c < 3; ++c)
                        pass = pass && relPair<int16_t>(code, px[c], qx[c]);
                    ASSERT_EQ(m.p[size_t(y) * s.dstStep + x], pass ? 0xFF : 0) << x << "," << y << " code " << code;
                }
        }
    }
    // One-channel images without row padding, as one long row.
    for (const RoiSize roi : {RoiSize{100, 100}, RoiSize{16, 300}, RoiSize{7, 9}}) {
        // With the step equal to the width, pixel (x, y) sits at y * width + x, so the checks
        // below can use one flat index over the whole image.
        std::vector<uint8_t> a(size_t(roi.width) * roi.height), b(a.size()), m(a.size());
        for (auto& v : a)
            v = uint8_t(g() % 3);
        for (auto& v : b)
            v = uint8_t(g() % 3);
        ASSERT_EQ(zyliCompare_8u_C1R(a.data(), roi.width, b.data(), roi.width, m.data(), roi.width, roi, 0), StatusOk);
        for (size_t i = 0; i < a.size(); ++i)
            ASSERT_EQ(m[i], a[i] < b[i] ? 0xFF : 0) << i;
        ASSERT_EQ(zyliCompareC_8u_C1R(a.data(), roi.width, 1, m.data(), roi.width, roi, 2), StatusOk);
        for (size_t i = 0; i < a.size(); ++i)
            ASSERT_EQ(m[i], a[i] == 1 ? 0xFF : 0) << i;
    }
}

// Pointers, then steps, then sizes, then the code (which is no error) or
// the tolerance; a failing call writes nothing.
TEST(ImageCompare, ArgumentChecks)
{
    uint8_t src[64] = {}, dst[16];
    const uint8_t value[4] = {1, 2, 3, 4};
    const float fsrc[16] = {}, fvalue[4] = {};
    const int16_t value16[3] = {1, 2, 3};
    struct Case {
        const char* what;
        std::function<StatusCode()> call;
        StatusCode want;
    };
    const RoiSize one{1, 1};
    // Many cases carry a second fault that belongs to a later check, which proves the order: the
    // first has a null source, a zero size and code 9, and must report the pointer. The lambdas
    // capture the local arrays by reference and run in the loop below.
    const std::vector<Case> cases = {
        {"const null src", [&] { return zyliCompareC_8u_C3R(nullptr, 3, value, dst, 1, {0, 0}, 9); }, StatusNullPointer},
        {"const null value", [&] { return zyliCompareC_8u_C3R(src, 3, nullptr, dst, 1, one, 0); }, StatusNullPointer},
        {"const null mask", [&] { return zyliCompareC_16u_C1R(nullptr, 0, 1, nullptr, 0, one, 0); }, StatusNullPointer},
        {"const step before size", [&] { return zyliCompareC_8u_C1R(src, 0, 1, dst, 1, {0, 1}, 0); }, StatusBadStep},
        {"const mask step", [&] { return zyliCompareC_8u_C1R(src, 1, 1, dst, 0, one, 7); }, StatusBadStep},
        {"const width 0", [&] { return zyliCompareC_8u_C1R(src, 1, 1, dst, 1, {0, 1}, 0); }, StatusBadSize},
        {"const height 0", [&] { return zyliCompareC_8u_AC4R(src, 4, value, dst, 1, {1, 0}, 0); }, StatusBadSize},
        {"const code 5", [&] { return zyliCompareC_8u_C1R(src, 1, 1, dst, 1, one, 5); }, StatusOk},
        {"const code -1", [&] { return zyliCompareC_32f_C4R(fsrc, 16, fvalue, dst, 1, one, -1); }, StatusOk},
        {"const code 255", [&] { return zyliCompareC_16s_C3R(reinterpret_cast<const int16_t*>(src), 6,
                                                             value16, dst, 1, one, 255); },
         StatusOk},
        {"pair null second", [&] { return zyliCompare_8u_C1R(src, 1, nullptr, 0, dst, 0, {0, 0}, 9); }, StatusNullPointer},
        {"pair second step", [&] { return zyliCompare_8u_C1R(src, 1, src, 0, dst, 1, {0, 0}, 0); }, StatusBadStep},
        {"pair size", [&] { return zyliCompare_8u_C4R(src, 4, src, 4, dst, 1, {1, -1}, 0); }, StatusBadSize},
        {"pair code 5", [&] { return zyliCompare_16u_AC4R(reinterpret_cast<const uint16_t*>(src), 8,
                                                          reinterpret_cast<const uint16_t*>(src), 8, dst, 1, one, 5); },
         StatusOk},
        {"eps null", [&] { return zyliCompareEqualEps_32f_C1R(fsrc, 4, fsrc, 4, nullptr, 1, one, -1.0f); },
         StatusNullPointer},
        {"eps step", [&] { return zyliCompareEqualEps_32f_C1R(fsrc, 4, fsrc, -4, dst, 1, one, -1.0f); }, StatusBadStep},
        {"eps size", [&] { return zyliCompareEqualEps_32f_C3R(fsrc, 12, fsrc, 12, dst, 1, {1, 0}, -1.0f); },
         StatusBadSize},
        {"eps negative", [&] { return zyliCompareEqualEps_32f_C4R(fsrc, 16, fsrc, 16, dst, 1, one, -1.0f); },
         StatusNegativeEpsilon},
        {"epsC null value", [&] { return zyliCompareEqualEpsC_32f_AC4R(fsrc, 16, nullptr, dst, 1, one, -1.0f); },
         StatusNullPointer},
        {"epsC negative", [&] { return zyliCompareEqualEpsC_32f_C1R(fsrc, 4, 0.0f, dst, 1, one, -1e-30f); },
         StatusNegativeEpsilon},
    };
    for (const Case& c : cases) {
        std::fill(std::begin(dst), std::end(dst), uint8_t(0x5A));
        EXPECT_EQ(c.call(), c.want) << c.what;
        // Applies to the StatusOk cases too, so a relation code outside 0 to 4 is shown to succeed
        // while leaving the mask untouched.
        for (uint8_t d : dst)
            ASSERT_EQ(d, 0x5A) << c.what << ": written";
    }
}

#ifdef ZYL_HAVE_OPENCV
namespace {

// Any type without a branch of its own maps to CV_32F, so a new element type needs one added here.
template <class T>
int cvDepth()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return CV_8U;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return CV_16U;
    else if constexpr (std::is_same_v<T, int16_t>)
        return CV_16S;
    else
        return CV_32F;
}

// cv::compare writes one mask channel a channel; the pixel's byte is their
// AND over the compared channels. OpenCV's float relations are all ordered,
// like ours between two images and for less, less-or-equal and equal with a
// constant.
template <class T>
void checkAgainstOpenCV(const CmpForms<T>& f)
{
    // Indexed by the relation code, so the order must stay that of codes 0 to 4.
    const int cvOps[5] = {cv::CMP_LT, cv::CMP_LE, cv::CMP_EQ, cv::CMP_GE, cv::CMP_GT};
    std::mt19937_64 g(31);
    const RoiSize roi{333, 17};
    GuardedImage<T> a(roi.width, roi.height, f.stored), b(roi.width, roi.height, f.stored);
    std::vector<T> value = someConstants<T>(g, 4);
    if constexpr (std::is_floating_point_v<T>)
        value = {T(0.5), T(-1), T(2), T(0)};
    a.fill([&](int, int, int c) { return nearValue(value[size_t(c)], g); });
    b.fill([&](int x, int y, int c) { return (g() % 2) ? nearValue(a.at(x, y, c), g) : a.at(x, y, c); });
    // These headers use the image memory in place, with the step in bytes. cv::split then copies
    // the channels into separate planes, so each can be compared on its own and alpha left out.
    const cv::Mat ma(roi.height, roi.width, CV_MAKETYPE(cvDepth<T>(), f.stored), a.ptr(), size_t(a.step()));
    const cv::Mat mb(roi.height, roi.width, CV_MAKETYPE(cvDepth<T>(), f.stored), b.ptr(), size_t(b.step()));
    std::vector<cv::Mat> ca, cb;
    cv::split(ma, ca);
    cv::split(mb, cb);
    std::vector<uint8_t> m(size_t(roi.width) * roi.height);
    for (int code = 0; code < 5; ++code) {
        // A failed ASSERT returns from this lambda alone, so the remaining codes are still
        // checked.
        const auto expectMask = [&](const cv::Mat& want, const char* form) {
            for (int y = 0; y < roi.height; ++y)
                for (int x = 0; x < roi.width; ++x)
                    ASSERT_EQ(m[size_t(y) * roi.width + x], want.at<uint8_t>(y, x))
                        << f.name << " " << form << " code " << code << " at " << x << "," << y;
        };
        // Starts at 255 in each pixel, the neutral value for the AND that folds in one plane's
        // result at a time.
        cv::Mat want(roi.height, roi.width, CV_8U, cv::Scalar(255)), one;
        for (int c = 0; c < f.computed; ++c) {
            cv::compare(ca[size_t(c)], cb[size_t(c)], one, cvOps[code]);
            cv::bitwise_and(want, one, want);
        }
        ASSERT_EQ(f.pair(a.ptr(), a.step(), b.ptr(), b.step(), m.data(), roi.width, roi, code), StatusOk);
        expectMask(want, "pair");
        // The pair form has been checked by this point, so skipping ahead drops just the constant
        // form for these two codes.
        if (std::is_floating_point_v<T> && code >= 3)
            continue; // NaN pixels satisfy our constant relations, not OpenCV's
        // Still holds the pair result, and the AND could not set cleared pixels again.
        want.setTo(cv::Scalar(255));
        for (int c = 0; c < f.computed; ++c) {
            cv::compare(ca[size_t(c)], cv::Scalar(double(value[size_t(c)])), one, cvOps[code]);
            cv::bitwise_and(want, one, want);
        }
        ASSERT_EQ(f.c(a.ptr(), a.step(), value.data(), m.data(), roi.width, roi, code), StatusOk);
        expectMask(want, "constant");
    }
}

} // namespace

TEST(ImageCompare, SameAsOpenCV)
{
    // This setting is process-wide and stays in force after the test.
    cv::setNumThreads(1);
    for (const auto& f : CMP_LAYOUTS(uint8_t, 8u))
        checkAgainstOpenCV(f);
    for (const auto& f : CMP_LAYOUTS(uint16_t, 16u))
        checkAgainstOpenCV(f);
    for (const auto& f : CMP_LAYOUTS(int16_t, 16s))
        checkAgainstOpenCV(f);
    for (const auto& f : CMP_LAYOUTS(float, 32f))
        checkAgainstOpenCV(f);
}
#endif
