// Haar transforms: worked values, the float round trip, and the 16-bit
// scaled forms bit for bit against the exact formula (rounding to nearest
// even, saturation) over random pairs and every scale factor.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using zyltest::rng;

namespace {

TEST(Haar, FloatValues)
{
    const float x[5] = {1, 3, 5, 9, 7};
    float lo[3], hi[2], y[5];
    ASSERT_EQ(zylsWTHaarFwd_32f(x, 5, lo, hi), StatusOk);
    EXPECT_EQ(lo[0], 2);
    EXPECT_EQ(lo[1], 7);
    EXPECT_EQ(lo[2], 7);
    EXPECT_EQ(hi[0], 1);
    EXPECT_EQ(hi[1], 2);
    ASSERT_EQ(zylsWTHaarInv_32f(lo, hi, y, 5), StatusOk);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(y[i], x[i]);
    // The difference overflows: both bands +inf.
    const float big[2] = {-3e38f, 3e38f};
    ASSERT_EQ(zylsWTHaarFwd_32f(big, 2, lo, hi), StatusOk);
    EXPECT_EQ(hi[0], std::numeric_limits<float>::infinity());
    EXPECT_EQ(lo[0], std::numeric_limits<float>::infinity());
    const double xd[3] = {0.25, -1.5, 8};
    double ld[2], hd[1], yd[3];
    ASSERT_EQ(zylsWTHaarFwd_64f(xd, 3, ld, hd), StatusOk);
    ASSERT_EQ(zylsWTHaarInv_64f(ld, hd, yd, 3), StatusOk);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(yd[i], xd[i]);
    // Checks: a null high band even when len = 1 leaves no high element.
    EXPECT_EQ(zylsWTHaarFwd_32f(x, 1, lo, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsWTHaarFwd_32f(x, 0, lo, hi), StatusBadSize);
    EXPECT_EQ(zylsWTHaarInv_64f(ld, hd, nullptr, 3), StatusNullPointer);
    int16_t s[2] = {}, l16[1], h16[1];
    EXPECT_EQ(zylsWTHaarFwd_16s_Sfs(s, 0, l16, h16, 3), StatusBadSize);
    EXPECT_EQ(zylsWTHaarInv_16s_Sfs(l16, nullptr, s, 2, 0), StatusNullPointer);
}

int16_t refScale(long long v, int k)
{
    // v * 2^-k rounded to nearest even, saturated, in long double (exact for
    // these magnitudes and shifts).
    const long double t = std::ldexp((long double)v, -k);
    long double r = std::nearbyint(t);
    if (r > 32767)
        r = 32767;
    if (r < -32768)
        r = -32768;
    return int16_t(r);
}

TEST(Haar, Int16EveryScaleFactor)
{
    std::vector<int16_t> x(257);
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = int16_t(rng()());
    // Extremes in the first pairs.
    const int16_t edge[] = {-32768, 32767, 32767, -32768, 32767, 32767, -32768, -32768, 1, 2, 2, 5, 0, 3, 3, 0, 32767, 1};
    std::copy(std::begin(edge), std::end(edge), x.begin());
    for (int sf : {-100, -40, -17, -16, -15, -2, -1, 0, 1, 2, 7, 15, 16, 17, 30, 1000, INT32_MIN, INT32_MAX}) {
        for (int len : {1, 2, 17, 257}) {
            std::vector<int16_t> lo(static_cast<size_t>(len + 1) / 2), hi(static_cast<size_t>(len / 2 + 1)), y(static_cast<size_t>(len));
            ASSERT_EQ(zylsWTHaarFwd_16s_Sfs(x.data(), len, lo.data(), hi.data(), sf), StatusOk);
            const int k = sf > 100 ? 100 : sf < -100 ? -100 : sf;
            for (int i = 0; i < len / 2; ++i) {
                const long long a = x[size_t(2 * i)], b = x[size_t(2 * i + 1)];
                ASSERT_EQ(lo[size_t(i)], refScale(a + b, k + 1)) << "sf " << sf << " i " << i;
                ASSERT_EQ(hi[size_t(i)], refScale(b - a, k + 1)) << "sf " << sf << " i " << i;
            }
            if (len & 1) {
                ASSERT_EQ(lo[size_t(len / 2)], refScale(x[size_t(len - 1)], k));
            }
            ASSERT_EQ(zylsWTHaarInv_16s_Sfs(lo.data(), hi.data(), y.data(), len, sf), StatusOk);
            for (int i = 0; i < len / 2; ++i) {
                const long long l = lo[size_t(i)], h = hi[size_t(i)];
                ASSERT_EQ(y[size_t(2 * i)], refScale(l - h, k)) << "sf " << sf;
                ASSERT_EQ(y[size_t(2 * i + 1)], refScale(l + h, k)) << "sf " << sf;
            }
            if (len & 1) {
                ASSERT_EQ(y[size_t(len - 1)], refScale(lo[size_t(len / 2)], k));
            }
        }
    }
    // Worked values: (1, 2) -> 2, 0; (2, 5) -> 4, 2; (-32768, 32767) -> 0,
    // 32767 (the half difference 32767.5 saturates rather than wraps).
    int16_t lo[9], hi[9];
    ASSERT_EQ(zylsWTHaarFwd_16s_Sfs(x.data(), 18, lo, hi, 0), StatusOk);
    EXPECT_EQ(lo[0], 0);
    EXPECT_EQ(hi[0], 32767);
    EXPECT_EQ(lo[4], 2);
    EXPECT_EQ(hi[4], 0);
    EXPECT_EQ(lo[5], 4);
    EXPECT_EQ(hi[5], 2);
    const int16_t l1[1] = {32767}, h1[1] = {-32768};
    int16_t o[2];
    ASSERT_EQ(zylsWTHaarInv_16s_Sfs(l1, h1, o, 2, 1), StatusOk);
    EXPECT_EQ(o[0], 32767);
    EXPECT_EQ(o[1], 0);
}

} // namespace
