// The tail of a fast-mode double tone: after the last whole block of 2048
// samples the tail restarts from two cosines at its first index, so its
// samples equal, bit for bit, the first samples of a block there; alone it
// writes tones shorter than a block. Accuracy against cosines in long
// double (the recurrences lose digits over a block, most near half the
// sampling rate); a zero
// frequency gives a constant exactly.
#include "zylsignal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(FirToneTail, EqualsTheBlockItReplacesAndStaysAccurate)
{
    struct Case {
        double magn, freq, phase;
    };
    const Case cases[] = {{1.0, 0.1234567, 0.5}, {3.5, 0.4999, 6.2}, {0.25, 1e-5, 0.0}, {100.0, 0.25, 3.14159}};
    for (const Case& c : cases)
        for (int32_t m : {0, 1, 3})
            for (int32_t n : {1, 2, 3, 8, 9, 10, 17, 1000, 2047}) {
                const int32_t len = 2048 * m + n;
                // One element of slack: the tail starts 8 bytes past a
                // 16-byte boundary in one of the two layouts.
                std::vector<double> tail(size_t(len) + 1), full(size_t(2048) * (m + 1));
                double p1 = c.phase, p2 = c.phase;
                ASSERT_EQ(zylsTone_64f(tail.data() + 1, len, c.magn, c.freq, &p1, 1), StatusOk);
                ASSERT_EQ(zylsTone_64f(full.data(), int32_t(full.size()), c.magn, c.freq, &p2, 1), StatusOk);
                for (int32_t i = 2048 * m; i < len; ++i)
                    ASSERT_EQ(tail[size_t(i) + 1], full[size_t(i)]) << "m=" << m << " n=" << n << " i=" << i;
                const long double w = 2.0L * 3.141592653589793238462643383279502884L * c.freq;
                for (int32_t i = 0; i < len; ++i) {
                    const long double want = c.magn * cosl(w * i + c.phase);
                    ASSERT_NEAR(double(tail[size_t(i) + 1]), double(want), 1e-9 * c.magn) << "m=" << m << " n=" << n << " i=" << i;
                }
            }
    std::vector<double> flat(777);
    double ph = 1.0;
    ASSERT_EQ(zylsTone_64f(flat.data(), 777, 2.0, 0.0, &ph, 1), StatusOk);
    for (double v : flat)
        ASSERT_EQ(v, flat[0]);
}

} // namespace
