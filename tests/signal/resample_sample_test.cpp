// Sampling up and down: the worked cases for every element size, the phase
// carried across blocks, the argument checks, and an up-sampler that writes
// exactly factor*srcLen elements.
#include "zylsignal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// For complex types the imaginary part is -v, so value() can tell whether both halves of an
// element arrived.
template <class T> T elem(int v)
{
    if constexpr (std::is_arithmetic_v<T>)
        return T(v);
    else
        return T{decltype(T{}.re)(v), decltype(T{}.re)(-v)};
}
// Gives back the v that elem() stored. A complex element whose parts are not opposites yields
// 0x7FFF0000, which matches no expected value here, so one wrong half is enough to fail a
// comparison.
template <class T> int value(const T& x)
{
    if constexpr (std::is_arithmetic_v<T>)
        return int(x);
    else
        return int(x.re) == -int(x.im) ? int(x.re) : 0x7FFF0000;
}

template <class T, class Down, class Up> void checkType(Down down, Up up)
{
    std::vector<T> src(64), dst(64);
    // The element at index i has the value i + 1. None is zero, so a sample cannot be mistaken for
    // an inserted zero.
    for (int k = 0; k < 64; ++k)
        src[k] = elem<T>(k + 1);
    struct Case {
        // n is the expected count and next the phase left for the following block. Length 10,
        // factor 3, phase 1 keeps indexes 1, 4 and 7 (values 2, 5, 8); the next index would be 10,
        // so next is 10 - 10 = 0.
        int32_t len, factor, phase, n, next;
        std::vector<int> kept;
    };
    // Lengths below and above 48 take the plain loop and the kernels.
    const Case cases[] = {{10, 3, 1, 3, 0, {2, 5, 8}},
                          {10, 4, 3, 2, 1, {4, 8}},
                          {2, 5, 4, 0, 2, {}},
                          {1, 2, 1, 0, 0, {}},
                          {10, 1, 0, 10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                          {10, 2, 1, 5, 1, {2, 4, 6, 8, 10}},
                          {50, 7, 6, 7, 5, {7, 14, 21, 28, 35, 42, 49}},
                          {49, 2, 0, 25, 1, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25,
                                              27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49}}};
    for (const Case& c : cases) {
        // Starting n at -1 lets the cases that keep nothing show that a count of 0 is really
        // stored.
        int32_t n = -1, phase = c.phase;
        ASSERT_EQ(down(src.data(), c.len, dst.data(), &n, c.factor, &phase), StatusOk) << c.len << " " << c.factor;
        // This has to stop the test on a mismatch, because the loop below indexes c.kept by n.
        ASSERT_EQ(n, c.n);
        EXPECT_EQ(phase, c.next);
        for (int32_t k = 0; k < n; ++k)
            EXPECT_EQ(value(dst[k]), c.kept[k]);
    }
    // A huge factor: the count is found by division, nothing past the source is read.
    int32_t n = -1, phase = 3;
    // Index 3 is kept. The next one is 3 + INT32_MAX, which does not fit an int32, although the
    // phase left after 10 elements, INT32_MAX - 7, does.
    ASSERT_EQ(down(src.data(), 10, dst.data(), &n, INT32_MAX, &phase), StatusOk);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(value(dst[0]), 4);
    EXPECT_EQ(phase, INT32_MAX - 7);

    // Up by 3 and 5 with a guard behind the output: factor*srcLen elements
    // and not one more.
    for (int32_t factor : {3, 5}) {
        for (int32_t ph = 0; ph < factor; ++ph) {
            std::vector<T> out(size_t(3 * factor + 8));
            // The fill covers the output as well as the 8 guard elements, so a zero that was not
            // written does not pass for one.
            std::memset(static_cast<void*>(out.data()), 0x55, sizeof(T) * out.size());
            phase = ph;
            ASSERT_EQ(up(src.data(), 3, out.data(), &n, factor, &phase), StatusOk);
            EXPECT_EQ(n, 3 * factor);
            EXPECT_EQ(phase, ph);
            // For factor 3 and phase 1 the output is 0 1 0 0 2 0 0 3 0. It spans whole periods,
            // which is why the phase comes back unchanged.
            for (int k = 0; k < 3 * factor; ++k)
                EXPECT_EQ(value(out[k]), k % factor == ph ? k / factor + 1 : 0) << factor << " " << ph << " " << k;
            std::vector<uint8_t> guard(sizeof(T) * 8, 0x55);
            EXPECT_EQ(std::memcmp(&out[size_t(3 * factor)], guard.data(), guard.size()), 0);
        }
    }
    for (int32_t ph : {0, 1}) {
        phase = ph;
        ASSERT_EQ(up(src.data(), 4, dst.data(), &n, 2, &phase), StatusOk);
        ASSERT_EQ(n, 8);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(value(dst[k]), k % 2 == ph ? k / 2 + 1 : 0);
    }
    // Factor 1 leaves 0 as the one valid phase, and the call becomes a plain copy.
    phase = 0;
    ASSERT_EQ(up(src.data(), 5, dst.data(), &n, 1, &phase), StatusOk);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(value(dst[4]), 5);

    // Checks, in order; nothing written on failure.
    struct Bad {
        bool isUp;
        const T* s;
        int32_t len;
        T* d;
        bool nullLen;
        int32_t factor, phase;
        StatusCode want;
    };
    // The fourth row has both length 0 and factor 0 and wants StatusBadSize, which fixes the
    // length check ahead of the factor check. In the last row 10 * 429496729 is 4294967290, or -6
    // in 32 bits.
    const Bad bad[] = {
        {false, nullptr, 10, dst.data(), false, 2, 0, StatusNullPointer},
        {true, src.data(), 10, nullptr, false, 2, 0, StatusNullPointer},
        {true, src.data(), 10, dst.data(), true, 2, 0, StatusNullPointer},
        {false, src.data(), 0, dst.data(), false, 0, 0, StatusBadSize},
        {true, src.data(), 10, dst.data(), false, 0, 0, StatusBadSampleFactor},
        {false, src.data(), 10, dst.data(), false, -3, 0, StatusBadSampleFactor},
        {false, src.data(), 10, dst.data(), false, 2, 2, StatusBadSamplePhase},
        {true, src.data(), 10, dst.data(), false, 2, -1, StatusBadSamplePhase},
        {true, src.data(), 10, dst.data(), false, INT32_MAX / 5, 0, StatusBadSize}, // factor*srcLen wraps
    };
    for (const Bad& b : bad) {
        // Both are set again for each row, so finding -1 and the row's phase afterwards shows that
        // the failed call stored neither.
        n = -1;
        phase = b.phase;
        const StatusCode st = b.isUp ? up(b.s, b.len, b.d, b.nullLen ? nullptr : &n, b.factor, &phase)
                                     : down(b.s, b.len, b.d, b.nullLen ? nullptr : &n, b.factor, &phase);
        EXPECT_EQ(st, b.want);
        EXPECT_EQ(n, -1);
        EXPECT_EQ(phase, b.phase);
    }
    EXPECT_EQ(down(src.data(), 10, dst.data(), &n, 2, nullptr), StatusNullPointer);
}

TEST(ResampleSample, AllElementSizes)
{
    checkType<int16_t>(zylsSampleDown_16s, zylsSampleUp_16s);
    checkType<Zyl16sc>(zylsSampleDown_16sc, zylsSampleUp_16sc);
    checkType<float>(zylsSampleDown_32f, zylsSampleUp_32f);
    checkType<Zyl32fc>(zylsSampleDown_32fc, zylsSampleUp_32fc);
    checkType<double>(zylsSampleDown_64f, zylsSampleUp_64f);
    checkType<Zyl64fc>(zylsSampleDown_64fc, zylsSampleUp_64fc);
}

// A long 16-bit stream up by 3 (past the blocking of the zero fill) and back
// down in blocks of odd sizes with the phase carried: the samples return.
TEST(ResampleSample, LongRoundTripCarriesPhase)
{
    std::vector<int16_t> src(10000), up(30000), back(10000);
    // From k = 8967 on the value exceeds 32767 and wraps. That does no harm, since the checks
    // compare with src itself, and no sample comes out as zero.
    for (int k = 0; k < 10000; ++k)
        src[k] = int16_t(k * 7 - 30000);
    int32_t n = 0, phase = 1;
    ASSERT_EQ(zylsSampleUp_16s(src.data(), 10000, up.data(), &n, 3, &phase), StatusOk);
    ASSERT_EQ(n, 30000);
    for (int k = 0; k < 30000; ++k)
        ASSERT_EQ(up[k], k % 3 == 1 ? src[k / 3] : 0) << k;
    int32_t got = 0;
    phase = 1;
    // Block lengths run 1, 4, 13, 40 and so on, with the last one cut to fit. Each uncut length is
    // 1 modulo 3, so the phase steps through 1, 0, 2 and all three values are carried over a block
    // border.
    for (int32_t at = 0, blk = 1; at < 30000; at += blk, blk = blk * 3 + 1) {
        const int32_t len = blk < 30000 - at ? blk : 30000 - at;
        ASSERT_EQ(zylsSampleDown_16s(up.data() + at, len, back.data() + got, &n, 3, &phase), StatusOk);
        got += n;
    }
    EXPECT_EQ(got, 10000);
    EXPECT_EQ(back, src);
}

} // namespace
