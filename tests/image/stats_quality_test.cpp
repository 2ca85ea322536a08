// Quality index: every form against the formula in long double, identical
// images, constant channels (the NaN and the status), alpha never read,
// the work buffer used only within its reported size, the sizes and the
// checks.
#include "zylimage.h"

#include "image/stats_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// Each image brings its own step; the last two arguments are the results, one per channel, and the
// work buffer.
template <class T>
using QiFn = std::function<StatusCode(const T*, int32_t, const T*, int32_t, RoiSize, float*, uint8_t*)>;

template <class T>
struct QiCall {
    std::string name;
    int layout; // 1, 3, 0 for AC4
    QiFn<T> f;
};

// The layout given here must match the function, since it sets the image's pixel size, the number
// of results compared and the buffer size asked for.
template <class T>
std::vector<QiCall<T>> qiCalls()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return {{"8u32f_C1R", 1, zyliQualityIndex_8u32f_C1R}, {"8u32f_C3R", 3, zyliQualityIndex_8u32f_C3R}, {"8u32f_AC4R", 0, zyliQualityIndex_8u32f_AC4R}};
    else if constexpr (std::is_same_v<T, uint16_t>)
        return {{"16u32f_C1R", 1, zyliQualityIndex_16u32f_C1R}, {"16u32f_C3R", 3, zyliQualityIndex_16u32f_C3R}, {"16u32f_AC4R", 0, zyliQualityIndex_16u32f_AC4R}};
    else
        return {{"32f_C1R", 1, zyliQualityIndex_32f_C1R}, {"32f_C3R", 3, zyliQualityIndex_32f_C3R}, {"32f_AC4R", 0, zyliQualityIndex_32f_AC4R}};
}

template <class T>
constexpr DataTypeCode typeCode()
{
    // Everything but the two integer types maps to 32f, which suits the three types tested here.
    return std::is_same_v<T, uint8_t> ? DataType8u : std::is_same_v<T, uint16_t> ? DataType16u : DataType32f;
}

// A buffer of exactly the reported size, at an odd address, with guards.
struct Work {
    // 33 guard bytes, then the reported size, then 31 more guard bytes, all filled with 0x3C.
    std::vector<uint8_t> raw;
    int32_t size = 0;
    Work(DataTypeCode t, int layout, RoiSize r)
    {
        // The size query knows the AC4 layout as 9, so the 0 used in these tests is translated
        // here.
        EXPECT_EQ(zyliQualityIndexGetBufferSize(t, layout == 0 ? 9 : layout, r, &size), StatusOk);
        raw.assign(size_t(size) + 64, 0x3C);
    }
    uint8_t* p() { return raw.data() + 33; }
    // Finds a write outside the reported size as a changed byte; a stray write of 0x3C itself
    // would go unnoticed.
    bool guardsIntact() const
    {
        for (size_t i = 0; i < raw.size(); ++i)
            if ((i < 33 || i >= 33 + size_t(size)) && raw[i] != 0x3C)
                return false;
        return true;
    }
};

template <class T>
long double refQ(const GuardedImage<T>& a, const GuardedImage<T>& b, int c)
{
    // Covariance and variances stay undivided sums, because the common divisor cancels in the
    // quotient. For {1, 3} and {2, 4} the means are 2 and 3 and all three sums are 2, so Q = 4 * 2
    // * 3 * 2 / (13 * 4), about 0.923. With no variation in either image, or both means zero, this
    // is 0 / 0 and the result is NaN, which the callers use to predict the status.
    const int n = a.width() * a.height();
    long double m1 = 0, m2 = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            m1 += a.at(x, y, c);
            m2 += b.at(x, y, c);
        }
    m1 /= n;
    m2 /= n;
    // A second pass, because the deviations need the finished means.
    long double sxy = 0, sxx = 0, syy = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const long double u = a.at(x, y, c) - m1, v = b.at(x, y, c) - m2;
            sxy += u * v;
            sxx += u * u;
            syy += v * v;
        }
    return 4 * m1 * m2 * sxy / ((m1 * m1 + m2 * m2) * (sxx + syy));
}

template <class T>
void checkType()
{
    for (const auto& call : qiCalls<T>()) {
        // E is the number of values per pixel in memory, C the number of results. AC4 has 4 and 3.
        const int E = call.layout == 0 ? 4 : call.layout, C = call.layout == 1 ? 1 : 3;
        for (RoiSize r : std::vector<RoiSize>{{2, 1}, {7, 3}, {17, 5}, {64, 9}, {301, 4}}) {
            GuardedImage<T> a(r.width, r.height, E, 4), b(r.width, r.height, E, 8);
            a.fillRandom(100.0);
            // Half of a plus a pattern from 0 to 10 keeps the images related but not identical.
            // For bytes the largest value is 137, so the conversion cannot overflow.
            b.fill([&](int x, int y, int c) { return T(double(a.at(x, y, c)) * 0.5 + double((x * 7 + y * 3 + c) % 11)); });
            // Float images get a new a, from 50 to 86, after b was derived from the old one. The
            // reference is taken later, from the final contents of both.
            if constexpr (std::is_floating_point_v<T>)
                a.fill([&](int x, int y, int c) { return float(50 + (x * 13 + y * 5 + c * 3) % 37); });
            Work w(typeCode<T>(), call.layout, r);
            // Four slots even for one or three results, so that an extra result lands where the
            // check below can see it.
            ResultArray<float> q(4);
            const StatusCode st = call.f(a.ptr(), a.step(), b.ptr(), b.step(), r, q.data(), w.p());
            EXPECT_TRUE(w.guardsIntact()) << call.name;
            EXPECT_TRUE(q.guardsIntact()) << call.name;
            if (C == 3) {
                EXPECT_EQ(bitsOf(q[3]), bitsOf(ResultArray<float>(4)[3])) << call.name << " wrote a fourth result";
            }
            bool anyNan = false;
            for (int c = 0; c < C; ++c) {
                // A tiny random image may happen to be constant in a channel, so the expected
                // outcome is taken from the reference instead of being assumed.
                const long double want = refQ(a, b, c);
                if (std::isnan(double(want)) || std::isinf(double(want))) {
                    anyNan = true;
                    // Compared as bits because NaN equals nothing, and because the sign bit of
                    // this quiet NaN is part of what is expected.
                    EXPECT_EQ(bitsOf(q[c]), 0xFFC00000u) << call.name;
                    continue;
                }
                EXPECT_NEAR(q[c], double(want), 2e-4) << call.name << " " << r.width << "x" << r.height << " c" << c;
            }
            // One undefined channel is enough to change the status, yet the other channels still
            // had to hold their values.
            EXPECT_EQ(st, anyNan ? StatusQualityDenominator : StatusOk) << call.name;
            // Identical images give 1; alpha never read.
            ResultArray<float> one(4);
            if (E == 4)
                for (int y = 0; y < r.height; ++y)
                    for (int x = 0; x < r.width; ++x)
                        b.at(x, y, 3) = T(x * 31 + y);
            // Same colours with another alpha: had alpha entered the result, the two images would
            // no longer count as identical.
            GuardedImage<T> a2 = a;
            if (E == 4)
                for (int y = 0; y < r.height; ++y)
                    for (int x = 0; x < r.width; ++x)
                        a2.at(x, y, 3) = T(3);
            bool constant = false;
            // With equal images the reference is NaN for a channel without variation or with zero
            // mean, and the status must then say so.
            for (int c = 0; c < C; ++c)
                constant |= std::isnan(double(refQ(a, a2, c)));
            // The work buffer still holds the bytes of the previous call, so a result that
            // depended on its initial contents could show up here.
            ASSERT_EQ(call.f(a.ptr(), a.step(), a2.ptr(), a2.step(), r, one.data(), w.p()),
                      constant ? StatusQualityDenominator : StatusOk)
                << call.name;
            for (int c = 0; c < C; ++c)
                if (!std::isnan(double(refQ(a, a2, c)))) {
                    // For equal images the formula reduces to 4 m^2 s / (2 m^2 * 2 s) = 1.
                    EXPECT_NEAR(one[c], 1.0, 1e-5) << call.name;
                }
        }
    }
}

TEST(ImageQualityIndex, EveryFormAgainstTheFormula)
{
    checkType<uint8_t>();
    checkType<uint16_t>();
    checkType<float>();
}

TEST(ImageQualityIndex, ConstantChannelsAndChecks)
{
    // Channel 1 constant in both images: NaN there, values elsewhere.
    GuardedImage<uint8_t> a(9, 4, 3), b(9, 4, 3);
    // Channel 1 has means 40 and 90 but no deviation in either image, so the nonzero means do not
    // save it from 0 / 0.
    a.fill([](int x, int y, int c) { return uint8_t(c == 1 ? 40 : 10 + x * 3 + y); });
    b.fill([](int x, int y, int c) { return uint8_t(c == 1 ? 90 : 20 + x + 2 * y); });
    Work w(DataType8u, 3, a.roi());
    float q[3] = {};
    EXPECT_EQ(zyliQualityIndex_8u32f_C3R(a.ptr(), a.step(), b.ptr(), b.step(), a.roi(), q, w.p()), StatusQualityDenominator);
    EXPECT_EQ(bitsOf(q[1]), 0xFFC00000u);
    EXPECT_FALSE(std::isnan(q[0]));
    EXPECT_FALSE(std::isnan(q[2]));
    // All-zero and 1x1 images.
    const float z[4] = {0, 0, 0, 0};
    Work w1(DataType32f, 1, {4, 1});
    float r = 0;
    EXPECT_EQ(zyliQualityIndex_32f_C1R(z, 16, z, 16, {4, 1}, &r, w1.p()), StatusQualityDenominator);
    EXPECT_EQ(bitsOf(r), 0xFFC00000u);
    // A single pixel never deviates from its mean: (25 + 81) * 0 is a zero denominator although
    // the means are 5 and 9.
    const uint16_t p1 = 5, p2 = 9;
    Work w2(DataType16u, 1, {1, 1});
    EXPECT_EQ(zyliQualityIndex_16u32f_C1R(&p1, 2, &p2, 2, {1, 1}, &r, w2.p()), StatusQualityDenominator);
    // Checks.
    r = 7;
    EXPECT_EQ(zyliQualityIndex_32f_C1R(z, 16, z, 16, {4, 1}, &r, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliQualityIndex_32f_C1R(z, 16, z, 16, {0, 1}, &r, w1.p()), StatusBadSize);
    EXPECT_EQ(zyliQualityIndex_32f_C1R(z, 16, z, -16, {4, 1}, &r, w1.p()), StatusBadStep);
    EXPECT_EQ(r, 7.0f);
    // Sizes.
    int32_t s = 0;
    // Rows follow ch and columns follow ty. At one channel the type makes no difference; at three
    // or with AC4 it does.
    const int32_t want[4][3] = {{192, 192, 192}, {496, 544, 448}, {496, 544, 448}};
    const int32_t ch[3] = {1, 3, 9};
    const DataTypeCode ty[3] = {DataType8u, DataType16u, DataType32f};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            ASSERT_EQ(zyliQualityIndexGetBufferSize(ty[j], ch[i], {1, 5}, &s), StatusOk);
            EXPECT_EQ(s, want[i][j]);
        }
    ASSERT_EQ(zyliQualityIndexGetBufferSize(DataType8u, 1, {17, 5}, &s), StatusOk);
    // Width 17 gives 320 and width 1 gave 192 above: both agree with 8 times the width rounded up
    // to 16, plus 64.
    EXPECT_EQ(s, 8 * 32 + 64);
    EXPECT_EQ(zyliQualityIndexGetBufferSize(DataType8u, 4, {1, 1}, &s), StatusUnsupportedParam);
    // The next two calls break several rules at once. A bad type outranks the bad channel count,
    // and an empty region outranks both.
    EXPECT_EQ(zyliQualityIndexGetBufferSize(DataType16s, 4, {1, 1}, &s), StatusBadDataType);
    EXPECT_EQ(zyliQualityIndexGetBufferSize(DataType16s, 4, {0, 1}, &s), StatusBadSize);
    EXPECT_EQ(zyliQualityIndexGetBufferSize(DataType8u, 1, {1, 1}, nullptr), StatusNullPointer);
}

} // namespace
