// Standard deviations: 16-bit forms from exact sums, float and double forms
// bit for bit against a model of their grouping, NaN and infinities.
#include "zylsignal.h"

#include "common/scale_ref.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using zyltest::Guarded;
using zyltest::i128;
using zyltest::randomVector;

namespace {

// Comparing bit patterns is stricter than comparing values: it tells +0 from -0 and lets equal NaN
// patterns match. The two overloads let the tests use the same call for float and double.
uint32_t bits(float x)
{
    return std::bit_cast<uint32_t>(x);
}
uint64_t bits(double x)
{
    return std::bit_cast<uint64_t>(x);
}

// ---- models ------------------------------------------------------------------------

struct SQ {
    // The sum of the elements and the sum of their squares, which is what finish32 and finish64
    // need besides the length.
    double s, q;
};

// Model for the hints other than 1, with double sums in three sets of eight lanes. It must receive
// the very pointer given to the library, because the address decides how many elements form the
// head and so which lane an element lands in.
SQ modelAccurate(const float* p, int n)
{
    double s[3][8] = {}, q[3][8] = {};
    // The square of a float fits a double exactly, so only the addition rounds here.
    auto add = [&](int set, int lane, float x) {
        s[set][lane] += double(x);
        q[set][lane] = std::fma(double(x), double(x), q[set][lane]);
    };
    // Counts the floats before the next 16-byte boundary. An address 4 bytes past one gives 12 / 4
    // = 3, an aligned one gives 0, and the count is capped at n for short input.
    int h = int(((16 - (reinterpret_cast<uintptr_t>(p) & 15)) & 15) / 4);
    h = h < n ? h : n;
    for (int k = 0; k < h; ++k)
        add(0, k, p[k]);
    int i = h;
    // Of the 32 elements in a step, the first and third groups of eight go to set 0, the second to
    // set 1 and the fourth to set 2. Moving a group to another set would change the last bits.
    for (; i + 32 <= n; i += 32)
        for (int j = 0; j < 8; ++j) {
            add(0, j, p[i + j]);
            add(1, j, p[i + 8 + j]);
            add(0, j, p[i + 16 + j]);
            add(2, j, p[i + 24 + j]);
        }
    const int r = n - i;
    if (r & 16) {
        for (int j = 0; j < 8; ++j) {
            add(0, j, p[i + j]);
            add(1, j, p[i + 8 + j]);
        }
        i += 16;
    }
    // What is left is consumed in falling powers of two, starting again at lane 0 of set 0. A
    // remainder of 27 is taken as 16 above, then 8, 2 and 1 here.
    for (int w = 8; w >= 1; w /= 2)
        if (r & w) {
            for (int j = 0; j < w; ++j)
                add(0, j, p[i + j]);
            i += w;
        }
    // Floating-point addition is not associative, so the nesting of the parentheses is part of the
    // model: sets first, then lanes four apart, then the pairs.
    auto fold = [](double (*v)[8]) {
        double L[8];
        for (int j = 0; j < 8; ++j)
            L[j] = (v[0][j] + v[1][j]) + v[2][j];
        return ((L[0] + L[4]) + (L[2] + L[6])) + ((L[1] + L[5]) + (L[3] + L[7]));
    };
    return {fold(s), fold(q)};
}

// Model for hint 1. Within a block of up to 8192 elements the sums are kept in float, and the
// block results are then added to double totals, so float rounding does not build up over the
// whole signal.
SQ modelFast(const float* p, int n)
{
    double ts[16] = {}, tq[16] = {};
    // The head reaches to a 32-byte boundary here and holds up to seven floats. They go straight
    // into the double totals and do not count towards the first block.
    int h = int(((32 - (reinterpret_cast<uintptr_t>(p) & 31)) & 31) / 4);
    h = h < n ? h : n;
    for (int k = 0; k < h; ++k) {
        ts[k] += double(p[k]);
        tq[k] = std::fma(double(p[k]), double(p[k]), tq[k]);
    }
    for (int b = h; b < n; b += 8192) {
        const int m = std::min(8192, n - b);
        float s[32] = {}, q[32] = {}, fs[16], fq[16];
        int i = 0;
        for (; i + 32 <= m; i += 32)
            for (int l = 0; l < 32; ++l) {
                s[l] += p[b + i + l];
                // The square of a float is in general not exact in float, so the single rounding
                // of fma matters here, unlike in the double model.
                q[l] = std::fma(p[b + i + l], p[b + i + l], q[l]);
            }
        for (int l = 0; l < 16; ++l) {
            fs[l] = s[l] + s[l + 16];
            fq[l] = q[l] + q[l + 16];
        }
        const int r = m - i;
        // The 32 lanes are already folded to 16 at this point, and the remaining elements are
        // added to the folded sums. Adding them before the fold would round differently.
        for (int w = 16; w >= 1; w /= 2)
            if (r & w) {
                for (int l = 0; l < w; ++l) {
                    fs[l] += p[b + i + l];
                    fq[l] = std::fma(p[b + i + l], p[b + i + l], fq[l]);
                }
                i += w;
            }
        for (int l = 0; l < 16; ++l) {
            ts[l] += double(fs[l]);
            tq[l] += double(fq[l]);
        }
    }
    auto fold = [](const double* t) {
        double u[4];
        for (int j = 0; j < 4; ++j)
            u[j] = (t[j] + t[j + 4]) + (t[j + 8] + t[j + 12]);
        return (u[0] + u[2]) + (u[1] + u[3]);
    };
    return {fold(ts), fold(tq)};
}

// Model with four double lanes, shared by the float mean and deviation (align 8) and the double
// forms (align 16). It reads p[0] before looking at n when the pointer is misaligned, so n must be
// at least 1.
template <class T>
SQ model4(const T* p, int n, unsigned align)
{
    double s[4] = {}, q[4] = {};
    int i = 0;
    if (reinterpret_cast<uintptr_t>(p) % align != 0) {
        s[0] += double(p[0]);
        q[0] += double(p[0]) * double(p[0]);
        i = 1;
    }
    // The lane counter starts at 0 whether or not a head element was taken, so on a misaligned
    // pointer p[0] and p[1] both go to lane 0.
    for (int k = 0; i < n; ++i, k = (k + 1) % 4) {
        s[k] += double(p[i]);
        q[k] += double(p[i]) * double(p[i]);
    }
    return {(s[0] + s[2]) + (s[1] + s[3]), (q[0] + q[2]) + (q[1] + q[3])};
}

// Computes sqrt((n * q - s * s) / (n * (n - 1))). Rounding can push the numerator slightly below
// zero for nearly constant data, and the clamp keeps sqrt from returning NaN then. A NaN numerator
// fails the comparison and passes through. Both parts are narrowed to float before the division.
float finish32(SQ a, int n)
{
    double d = std::fma(a.q, double(n), -(a.s * a.s));
    d = d < 0 ? 0 : d;
    return std::sqrt(float(d) / float(double(n) * double(n - 1)));
}

// The same formula in double throughout and without fma. The float mean and deviation form uses it
// too and narrows the finished result.
double finish64(SQ a, int n)
{
    double d = a.q * n - a.s * a.s;
    d = d < 0 ? 0 : d;
    return std::sqrt(d / (double(n) * double(n - 1)));
}

// Lengths 2 to 80 run through the head and tail combinations, and the longer ones sit on and
// around the 8192-element block. Length 1 is left out because the functions reject it.
std::vector<int> lengths()
{
    std::vector<int> l;
    for (int n = 2; n <= 80; ++n)
        l.push_back(n);
    for (int n : {255, 1000, 8191, 8192, 8193, 8199, 8192 + 57, 2 * 8192 + 31})
        l.push_back(n);
    return l;
}

} // namespace

TEST(StdDev, ArgumentChecks)
{
    const int16_t s16[2] = {1, 2};
    const float f[2] = {1, 2};
    const double d[2] = {1, 2};
    int16_t r16 = 7, m16 = 7;
    int32_t r32 = 7, m32 = 7;
    float rf = 7, mf = 7;
    double rd = 7, md = 7;
    struct Case {
        StatusCode got, want;
    } cases[] = {
        {zylsStdDev_16s_Sfs(nullptr, 0, &r16, 0), StatusNullPointer},
        {zylsStdDev_16s_Sfs(s16, 1, &r16, 0), StatusBadSize},
        {zylsStdDev_16s32s_Sfs(s16, 2, nullptr, 0), StatusNullPointer},
        {zylsStdDev_16s32s_Sfs(s16, 0, &r32, 0), StatusBadSize},
        {zylsStdDev_32f(f, 1, &rf, 0), StatusBadSize},
        {zylsStdDev_32f(nullptr, 2, &rf, 1), StatusNullPointer},
        {zylsStdDev_64f(d, -1, &rd), StatusBadSize},
        {zylsStdDev_64f(d, 2, nullptr), StatusNullPointer},
        {zylsMeanStdDev_16s_Sfs(s16, 2, nullptr, &r16, 0), StatusNullPointer},
        {zylsMeanStdDev_16s_Sfs(s16, 1, &m16, &r16, 0), StatusBadSize},
        {zylsMeanStdDev_16s32s_Sfs(s16, 2, &m32, nullptr, 0), StatusNullPointer},
        {zylsMeanStdDev_16s32s_Sfs(s16, 1, &m32, &r32, 0), StatusBadSize},
        {zylsMeanStdDev_32f(f, 1, &mf, &rf), StatusBadSize},
        {zylsMeanStdDev_32f(f, 2, nullptr, &rf), StatusNullPointer},
        {zylsMeanStdDev_64f(d, 0, &md, &rd), StatusBadSize},
        {zylsMeanStdDev_64f(nullptr, 2, &md, &rd), StatusNullPointer},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    // The outputs were set to 7 beforehand, so 28 and 14 show that the failed calls wrote nothing
    // to them.
    EXPECT_EQ(r16 + m16 + r32 + m32, 28);
    EXPECT_EQ(rf + mf, 14.0f);
    EXPECT_EQ(rd + md, 14.0);
    EXPECT_EQ(zylsStdDev_32f(f, 2, &rf, 0), StatusOk); // two elements are enough
}

TEST(StdDev, SixteenBit)
{
    for (int len : {2, 3, 7, 100, 65536, 65537, 140001}) {
        const auto v = zyltest::withEdges<int16_t>(size_t(len));
        // The 128-bit sums are exact. The largest sum of squares is 140001 * 2^30, about 1.5e14,
        // which also converts to double without loss.
        i128 s = 0, q = 0;
        for (auto x : v) {
            s += x;
            q += i128(x) * x;
        }
        const double n = len;
        double dd = double(q) * n - double(s) * double(s);
        dd = dd < 0 ? 0 : dd;
        const double sigma = std::sqrt(dd / (n * (n - 1)));
        // The double formula stays within a unit in the last place of the
        // exact deviation.
        const long double exact = std::sqrt((long double)(q * len - s * s) / ((long double)len * (len - 1)));
        ASSERT_NEAR((long double)sigma, exact, exact * 1e-15L);
        for (int sf : {0, 1, 3, 15, 16, 40, 2000, INT32_MAX, -1, -2, -10, -16, -40, INT32_MIN}) {
            int32_t d32 = -1, m32 = -1, d32b = -1;
            int16_t d16 = -1, m16 = -1, d16b = -1;
            ASSERT_EQ(zylsStdDev_16s32s_Sfs(v.data(), len, &d32, sf), StatusOk);
            ASSERT_EQ(zylsMeanStdDev_16s32s_Sfs(v.data(), len, &m32, &d32b, sf), StatusOk);
            ASSERT_EQ(zylsStdDev_16s_Sfs(v.data(), len, &d16, sf), StatusOk);
            ASSERT_EQ(zylsMeanStdDev_16s_Sfs(v.data(), len, &m16, &d16b, sf), StatusOk);
            // Clamping to 4000 avoids negating INT32_MIN, which would overflow. It changes no
            // result: a shift that large already takes a nonzero value to 0 or infinity.
            const int e = sf > 4000 ? -4000 : (sf < -4000 ? 4000 : -sf);
            double dv = std::ldexp(sigma, e);
            // The limit must be applied before the cast, since converting a double outside the
            // int32_t range is undefined. It also catches an infinite value from a large negative
            // scale factor.
            dv = dv > 2147483647.0 ? 2147483647.0 : dv;
            double mv = std::ldexp(double(s) / n, e);
            mv = std::max(-2147483648.0, std::min(2147483647.0, mv));
            ASSERT_EQ(d32, int32_t(std::nearbyint(dv))) << len << " sf " << sf;
            ASSERT_EQ(d32b, d32);
            ASSERT_EQ(m32, int32_t(std::nearbyint(mv))) << len << " sf " << sf;
            // The 16-bit result is expected to be the 32-bit one saturated. A deviation is not
            // negative, so the upper limit is enough; the mean below needs both.
            ASSERT_EQ(d16, int16_t(std::min(d32, 32767)));
            ASSERT_EQ(d16b, d16);
            ASSERT_EQ(m16, int16_t(std::max(-32768, std::min(m32, 32767))));
        }
    }
    // The first set has deviation sqrt(20 / 12) = 1.29, which rounds to 1, and to 5 after scaling
    // by 4. The second has 65535 / sqrt(2) = 46340.2, and doubling it saturates the 16-bit form at
    // 32767.
    const int16_t a[] = {1, 2, 3, 4}, b[] = {-32768, 32767}, c[] = {9, 9, 9};
    int32_t d = 0, m = 0;
    int16_t d16 = 0;
    zylsStdDev_16s32s_Sfs(a, 4, &d, 0);
    EXPECT_EQ(d, 1);
    zylsStdDev_16s32s_Sfs(a, 4, &d, -2);
    EXPECT_EQ(d, 5);
    zylsStdDev_16s32s_Sfs(b, 2, &d, 0);
    EXPECT_EQ(d, 46340);
    zylsStdDev_16s_Sfs(b, 2, &d16, -1);
    EXPECT_EQ(d16, 32767);
    zylsMeanStdDev_16s32s_Sfs(b, 2, &m, &d, 0);
    EXPECT_EQ(m, 0); // -0.5 to even
    EXPECT_EQ(d, 46340);
    zylsStdDev_16s32s_Sfs(c, 3, &d, -20);
    EXPECT_EQ(d, 0);
}

TEST(StdDev, FloatGroupingBitExact)
{
    for (int len : lengths()) {
        auto v = randomVector<float>(size_t(len), 100.0);
        // Exponents from -6 to 6 mix the magnitudes, so a different order of additions is likely
        // to show in the last bits.
        for (int i = 0; i < len; ++i)
            v[i] = std::ldexp(v[i], i % 13 - 6) + 3.0f;
        auto dv = randomVector<double>(size_t(len), 1e3);
        // Eight offsets of 4 bytes step the data through the positions within 32 bytes, which
        // exercises the different head lengths.
        for (int off = 0; off < 8; ++off) {
            Guarded<float> g(size_t(len), size_t(off) * 4);
            std::memcpy(g.p, v.data(), size_t(len) * 4);
            for (int hint : {0, 1, 2}) {
                float r = 0;
                ASSERT_EQ(zylsStdDev_32f(g.p, len, &r, hint), StatusOk);
                const SQ m = hint == 1 ? modelFast(g.p, len) : modelAccurate(g.p, len);
                ASSERT_EQ(bits(r), bits(finish32(m, len))) << len << " off " << off << " hint " << hint;
            }
            float mean = 0, dev = 0;
            ASSERT_EQ(zylsMeanStdDev_32f(g.p, len, &mean, &dev), StatusOk);
            // The mean and deviation form takes no hint and follows the four-lane model, so its
            // deviation may differ in the last bits from that of zylsStdDev_32f.
            const SQ m = model4(g.p, len, 8);
            ASSERT_EQ(bits(mean), bits(float(m.s / len)));
            ASSERT_EQ(bits(dev), bits(float(finish64(m, len))));
            if (off < 4) {
                Guarded<double> gd(size_t(len), size_t(off) * 8);
                std::memcpy(gd.p, dv.data(), size_t(len) * 8);
                double d1 = 0, d2 = 0, md = 0;
                ASSERT_EQ(zylsStdDev_64f(gd.p, len, &d1), StatusOk);
                ASSERT_EQ(zylsMeanStdDev_64f(gd.p, len, &md, &d2), StatusOk);
                const SQ m2 = model4(gd.p, len, 16);
                ASSERT_EQ(bits(d1), bits(finish64(m2, len))) << len << " off " << off;
                ASSERT_EQ(bits(d2), bits(d1));
                ASSERT_EQ(bits(md), bits(m2.s / len));
            }
        }
    }
}

TEST(StdDev, Values)
{
    // The mean is 5 and the squared distances add up to 32. The divisor is n - 1, so the deviation
    // is sqrt(32 / 7) = 2.13809.
    const float a[] = {2, 4, 4, 4, 5, 5, 7, 9};
    const double ad[] = {2, 4, 4, 4, 5, 5, 7, 9};
    for (int hint : {0, 1}) {
        float r = 0;
        zylsStdDev_32f(a, 8, &r, hint);
        EXPECT_EQ(r, 2.1380899f);
    }
    double m = 0, d = 0;
    zylsMeanStdDev_64f(ad, 8, &m, &d);
    EXPECT_EQ(m, 5.0);
    EXPECT_NEAR(d, std::sqrt(256.0 / 56.0), 1e-15);
    const float c[] = {1.5f, 1.5f, 1.5f};
    float r = 1;
    zylsStdDev_32f(c, 3, &r, 0);
    EXPECT_EQ(r, 0.0f);
}

// NaN or infinite data gives a NaN deviation (never a clean 0); the mean
// follows IEEE arithmetic.
TEST(StdDev, NanAndInfinityGiveNan)
{
    const float qnan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (float bad : {qnan, inf, -inf}) {
        std::vector<float> v(300, 1.0f);
        v[1] = 3.0f;
        for (size_t at : {size_t(1), size_t(150), size_t(299)}) {
            auto w = v;
            w[at] = bad;
            std::vector<double> wd(w.begin(), w.end());
            std::vector<int> lens = {3, 300};
            for (int len : lens) {
                // At length 3 the bad element at 150 or 299 lies outside the range, and the result
                // would be an ordinary number.
                if (at >= size_t(len))
                    continue;
                float r = 0, mf = 0, df = 0;
                double d = 0, md = 0, dd = 0;
                for (int hint : {0, 1}) {
                    zylsStdDev_32f(w.data(), len, &r, hint);
                    EXPECT_TRUE(std::isnan(r)) << bad << " at " << at << " hint " << hint;
                }
                zylsMeanStdDev_32f(w.data(), len, &mf, &df);
                zylsStdDev_64f(wd.data(), len, &d);
                zylsMeanStdDev_64f(wd.data(), len, &md, &dd);
                // An infinite element makes both n * q and s * s infinite, and their difference is
                // NaN. The mean has no such subtraction and stays infinite.
                EXPECT_TRUE(std::isnan(df));
                EXPECT_TRUE(std::isnan(d));
                EXPECT_TRUE(std::isnan(dd));
                EXPECT_EQ(std::isnan(md), std::isnan(bad));
                EXPECT_EQ(std::isinf(md), std::isinf(bad));
            }
        }
    }
    // Finite data whose squares overflow gives an infinite deviation.
    const double huge[] = {1e200, -1e200, 3.0};
    double d = 0;
    // The square of 1e200 overflows to infinity while the plain sum stays finite, so the numerator
    // is infinity minus a finite value and not NaN.
    zylsStdDev_64f(huge, 3, &d);
    EXPECT_EQ(d, std::numeric_limits<double>::infinity());
}
