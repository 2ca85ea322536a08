// Power spectrum re^2 + im^2 of complex data.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

using zyltest::Guarded;
using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

// The exact power times 2^-sf, truncated and saturated to 32767.
int16_t refPower(int re, int im, int sf)
{
    // The power is at most 2 * 32768^2 = 2^31, past a signed 32-bit integer. The 128-bit type
    // leaves room for the left shifts below.
    const __int128 p = int64_t(re) * re + int64_t(im) * im;
    __int128 q;
    // A shift by the full type width or more is undefined, so large scales are answered directly:
    // any power shifted right by 64 is 0. Below -60 a nonzero power becomes 2^70, which saturates
    // anyway, and INT32_MIN is never negated. A zero power stays 0 at every scale.
    if (sf >= 0)
        q = sf >= 64 ? 0 : p >> sf;
    else
        q = p == 0 ? 0 : (sf < -60 ? __int128(1) << 70 : p << -sf);
    // The power is never negative, so only the upper limit needs a clamp.
    return int16_t(q > 32767 ? 32767 : q);
}

} // namespace

// Checks the planar and interleaved forms bit for bit against a fixed sequence of roundings, then
// overflow and NaN. The single precision reference is fused and the double precision one is not,
// so the two loops expect different rounding.
TEST(PowerSpectr, FloatForms)
{
    for (int len : kernelLengths<float>()) {
        const auto re = randomVector<float>(len, 1e5), im = randomVector<float>(len, 3e4);
        Guarded<float> d(len, 4), e(len, 12);
        std::vector<Zyl32fc> c(len);
        for (int i = 0; i < len; ++i)
            c[i] = Zyl32fc{re[i], im[i]};
        ASSERT_EQ(zylsPowerSpectr_32f(re.data(), im.data(), d.p, len), StatusOk);
        ASSERT_EQ(zylsPowerSpectr_32fc(c.data(), e.p, len), StatusOk);
        for (int i = 0; i < len; ++i) {
            // One fused multiply-add with re * re rounded first: at most one
            // unit in the last place from the exact power.
            const float want = std::fma(im[i], im[i], re[i] * re[i]);
            // Comparing the bits is stricter than comparing values, since it also tells a positive
            // zero from a negative one.
            ASSERT_EQ(std::bit_cast<uint32_t>(d.p[i]), std::bit_cast<uint32_t>(want)) << re[i] << " " << im[i];
            ASSERT_EQ(std::bit_cast<uint32_t>(e.p[i]), std::bit_cast<uint32_t>(want)) << "interleaved, len " << len;
            const long double x = re[i], y = im[i], exact = x * x + y * y;
            // This bounds the reference itself, not the library. A float has 24 significant bits,
            // so its last place is 2^(ilogb - 23): for a power of 25, ilogb is 4 and the unit is
            // 2^-19.
            ASSERT_LE(std::fabs((long double)want - exact), std::ldexp(1.0L, std::ilogb(float(exact)) - 23));
        }
        ASSERT_TRUE(d.guardsIntact() && e.guardsIntact());

        const auto dr = randomVector<double>(len, 1e150), di = randomVector<double>(len, 1e140);
        std::vector<double> dd(len), de(len);
        std::vector<Zyl64fc> dc(len);
        for (int i = 0; i < len; ++i)
            dc[i] = Zyl64fc{dr[i], di[i]};
        ASSERT_EQ(zylsPowerSpectr_64f(dr.data(), di.data(), dd.data(), len), StatusOk);
        ASSERT_EQ(zylsPowerSpectr_64fc(dc.data(), de.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            // Both products and the sum are rounded separately. As the comparison is bitwise, a
            // build that contracts this expression into a fused multiply-add could give a
            // different last bit.
            const double want = dr[i] * dr[i] + di[i] * di[i]; // no fused operation
            ASSERT_EQ(std::bit_cast<uint64_t>(dd[i]), std::bit_cast<uint64_t>(want));
            ASSERT_EQ(std::bit_cast<uint64_t>(de[i]), std::bit_cast<uint64_t>(want));
        }
    }
    // 2e19 squared is 4e38, above the largest float of about 3.4e38. Overflow gives infinity and
    // still returns StatusOk; 1e200 squared does the same in double.
    float big = 2e19f, zero = 0, r = 0;
    ASSERT_EQ(zylsPowerSpectr_32f(&big, &zero, &r, 1), StatusOk);
    EXPECT_EQ(r, std::numeric_limits<float>::infinity());
    double huge = 1e200, dz = 0, dr = 0;
    ASSERT_EQ(zylsPowerSpectr_64f(&huge, &dz, &dr, 1), StatusOk);
    EXPECT_EQ(dr, std::numeric_limits<double>::infinity());
    const Zyl32fc nanc{std::nanf(""), 1};
    ASSERT_EQ(zylsPowerSpectr_32fc(&nanc, &r, 1), StatusOk);
    EXPECT_TRUE(std::isnan(r));
}

// The sum of squares must be exact as an integer and rounded once on conversion to float, so
// equality is expected with no tolerance.
TEST(PowerSpectr, SixteenBitToFloat)
{
    for (int len : kernelLengths<int16_t>()) {
        auto re = randomVector<int16_t>(len), im = randomVector<int16_t>(len);
        // Every fourth pair is set to the extreme, whose power 2^31 does not fit a signed 32-bit
        // sum. An implementation that treats that sum as signed would give a negative power here.
        for (int i = 0; i < len; i += 4)
            re[i] = im[i] = -32768;
        std::vector<Zyl16sc> c(len);
        for (int i = 0; i < len; ++i)
            c[i] = Zyl16sc{re[i], im[i]};
        Guarded<float> d(len, 4), e(len, 8);
        ASSERT_EQ(zylsPowerSpectr_16s32f(re.data(), im.data(), d.p, len), StatusOk);
        ASSERT_EQ(zylsPowerSpectr_16sc32f(c.data(), e.p, len), StatusOk);
        for (int i = 0; i < len; ++i) {
            const float want = float(int64_t(re[i]) * re[i] + int64_t(im[i]) * im[i]); // one rounding
            ASSERT_EQ(d.p[i], want) << re[i] << " " << im[i];
            ASSERT_EQ(e.p[i], want) << re[i] << " " << im[i];
        }
        ASSERT_TRUE(d.guardsIntact() && e.guardsIntact());
    }
    const int16_t x[] = {-32768, 32767, 3};
    const int16_t y[] = {-32768, 32767, 4};
    float r[3];
    ASSERT_EQ(zylsPowerSpectr_16s32f(x, y, r, 3), StatusOk);
    EXPECT_EQ(r[0], 2147483648.0f);
    // 2 * 32767^2 = 2147352578, and floats of this size are 128 apart, so the nearest one is
    // 2147352576.
    EXPECT_EQ(r[1], 2147352576.0f);
    EXPECT_EQ(r[2], 25.0f);
}

// Compares both 16-bit forms with refPower over a grid of pairs at many scales, then checks
// hand-worked cases that do not depend on refPower.
TEST(PowerSpectr, SixteenBitScaledTruncates)
{
    std::vector<int16_t> re, im;
    // The inner loop takes 21846 values in steps of 3 and ends exactly on 32767, so both 16-bit
    // extremes are included for each of the fixed partners.
    for (int g : {0, 1, -1, 3, 4, 181, 255, 1000, -23170, 32767, -32768})
        for (int v = -32768; v < 32768; v += 3) {
            re.push_back(int16_t(v));
            im.push_back(int16_t(g));
        }
    const int n = int(re.size());
    std::vector<Zyl16sc> c(n);
    // The parts are swapped on purpose: the power is symmetric, so one reference serves both forms
    // while each part of the interleaved input gets the full sweep.
    for (int i = 0; i < n; ++i)
        c[i] = Zyl16sc{im[i], re[i]};
    std::vector<int16_t> d(n), e(n);
    // The scales lie around the points where the outcome changes. The largest power, 2^31, gives 1
    // at scale 31 and 0 at 32. The smallest nonzero power, 1, gives 16384 at -14 and saturates
    // from -15 downward.
    for (int sf : {INT32_MIN, -100, -16, -15, -14, -13, -8, -2, -1, 0, 1, 2, 5, 14, 15, 16, 17, 30, 31, 32, 33, INT32_MAX}) {
        ASSERT_EQ(zylsPowerSpectr_16s_Sfs(re.data(), im.data(), d.data(), n, sf), StatusOk);
        ASSERT_EQ(zylsPowerSpectr_16sc_Sfs(c.data(), e.data(), n, sf), StatusOk);
        for (int i = 0; i < n; ++i) {
            const int16_t want = refPower(re[i], im[i], sf);
            ASSERT_EQ(d[i], want) << "sf " << sf << " (" << re[i] << ", " << im[i] << ")";
            ASSERT_EQ(e[i], want) << "sf " << sf;
        }
    }
    struct Case {
        int re, im, sf, want;
    };
    // Worked by hand: 25 / 2 = 12.5 gives 12, and 5 / 2 = 2.5 gives 2. 181^2 + 181^2 = 65522
    // saturates at scale 0 and gives 32761 at scale 1. 2^31 at scale 16 is 32768, one above the
    // limit, so it becomes 32767.
    const Case cases[] = {{3, 4, 0, 25},      {3, 4, 1, 12},      {3, 4, 2, 6},        {3, 4, -2, 100},
                          {3, 4, -15, 32767}, {0, 0, -15, 0},     {0, 0, INT32_MIN, 0}, {0, 0, 5, 0},
                          {1, 2, 1, 2},       {181, 181, 0, 32767}, {181, 181, 1, 32761}, {-32768, -32768, 0, 32767},
                          {-32768, -32768, 16, 32767}, {-32768, -32768, 17, 16384}, {-32768, -32768, 31, 1},
                          {-32768, -32768, 32, 0}};
    for (const auto& k : cases) {
        const int16_t x = int16_t(k.re), y = int16_t(k.im);
        const Zyl16sc z{x, y};
        // No power is negative, so a result left at -1 shows that nothing was written.
        int16_t r = -1, s = -1;
        ASSERT_EQ(zylsPowerSpectr_16s_Sfs(&x, &y, &r, 1, k.sf), StatusOk);
        ASSERT_EQ(zylsPowerSpectr_16sc_Sfs(&z, &s, 1, k.sf), StatusOk);
        EXPECT_EQ(r, k.want) << k.re << " " << k.im << " sf " << k.sf;
        EXPECT_EQ(s, k.want) << k.re << " " << k.im << " sf " << k.sf;
    }
}

// The _L forms must agree exactly with the plain forms in single precision. The double forms are
// checked on small integers, where 9 + 16 = 25 and 1 + 4 = 5 are exact.
TEST(PowerSpectr, LongForms)
{
    const auto re = randomVector<float>(50), im = randomVector<float>(50);
    std::vector<float> d(50), e(50);
    ASSERT_EQ(zylsPowerSpectr_32f_L(re.data(), im.data(), d.data(), 50), StatusOk);
    ASSERT_EQ(zylsPowerSpectr_32f(re.data(), im.data(), e.data(), 50), StatusOk);
    EXPECT_EQ(d, e);
    std::vector<Zyl32fc> c(50);
    for (int i = 0; i < 50; ++i)
        c[i] = Zyl32fc{re[i], im[i]};
    ASSERT_EQ(zylsPowerSpectr_32fc_L(c.data(), d.data(), 50), StatusOk);
    EXPECT_EQ(d, e);
    std::vector<double> x(3, 3.0), y(3, 4.0), z(3);
    ASSERT_EQ(zylsPowerSpectr_64f_L(x.data(), y.data(), z.data(), 3), StatusOk);
    EXPECT_EQ(z[1], 25.0);
    std::vector<Zyl64fc> w(3, Zyl64fc{1, 2});
    ASSERT_EQ(zylsPowerSpectr_64fc_L(w.data(), z.data(), 3), StatusOk);
    EXPECT_EQ(z[2], 5.0);
}

// Besides the codes, the table fixes the order of the checks. The plain forms report a null
// pointer before a bad length, while the _L forms report the bad length first, even when every
// pointer is null.
TEST(PowerSpectr, ArgumentChecks)
{
    float f[2] = {7, 7};
    double g[2] = {7, 7};
    int16_t s[2] = {7, 7};
    Zyl32fc c[1] = {{7, 7}};
    Zyl64fc z[1] = {{7, 7}};
    Zyl16sc h[1] = {{7, 7}};
    struct Case {
        const char* what;
        StatusCode got, want;
    };
    // The calls run while this table is being initialised, so the loop below only compares codes
    // already stored.
    const Case cases[] = {
        {"32f null", zylsPowerSpectr_32f(nullptr, f, f, 1), StatusNullPointer},
        {"32f null, len 0", zylsPowerSpectr_32f(f, f, nullptr, 0), StatusNullPointer},
        {"32f len 0", zylsPowerSpectr_32f(f, f, f, 0), StatusBadSize},
        {"64f null", zylsPowerSpectr_64f(g, nullptr, g, 1), StatusNullPointer},
        {"64f len -1", zylsPowerSpectr_64f(g, g, g, -1), StatusBadSize},
        {"16s32f null", zylsPowerSpectr_16s32f(s, s, nullptr, 1), StatusNullPointer},
        {"16s32f len 0", zylsPowerSpectr_16s32f(s, s, f, 0), StatusBadSize},
        {"16s_Sfs null", zylsPowerSpectr_16s_Sfs(nullptr, s, s, 1, 0), StatusNullPointer},
        {"16s_Sfs len 0", zylsPowerSpectr_16s_Sfs(s, s, s, 0, -20), StatusBadSize},
        {"32fc null", zylsPowerSpectr_32fc(nullptr, f, 1), StatusNullPointer},
        {"32fc len 0", zylsPowerSpectr_32fc(c, f, 0), StatusBadSize},
        {"64fc null", zylsPowerSpectr_64fc(z, nullptr, 1), StatusNullPointer},
        {"64fc len 0", zylsPowerSpectr_64fc(z, g, 0), StatusBadSize},
        {"16sc32f null", zylsPowerSpectr_16sc32f(nullptr, f, 1), StatusNullPointer},
        {"16sc32f len 0", zylsPowerSpectr_16sc32f(h, f, 0), StatusBadSize},
        {"16sc_Sfs null", zylsPowerSpectr_16sc_Sfs(h, nullptr, 1, 0), StatusNullPointer},
        {"16sc_Sfs len 0", zylsPowerSpectr_16sc_Sfs(h, s, 0, 0), StatusBadSize},
        {"32f_L len 0, null", zylsPowerSpectr_32f_L(nullptr, nullptr, nullptr, 0), StatusBadSize},
        {"32f_L null", zylsPowerSpectr_32f_L(f, f, nullptr, 1), StatusNullPointer},
        {"32fc_L len 0", zylsPowerSpectr_32fc_L(nullptr, nullptr, 0), StatusBadSize},
        {"64f_L len -2", zylsPowerSpectr_64f_L(nullptr, nullptr, nullptr, -2), StatusBadSize},
        {"64fc_L null", zylsPowerSpectr_64fc_L(nullptr, g, 1), StatusNullPointer},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.got, k.want) << k.what;
    // The arrays still hold their starting 7 after all the rejected calls, several of which had
    // valid destinations.
    EXPECT_TRUE(f[0] == 7 && g[0] == 7 && s[0] == 7) << "nothing written";
}
