// Window sums against integer sums (exact while partial sums stay within
// 2^24), for masks on every side of the first window's block sizes.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <vector>

using zyltest::Guarded;
using zyltest::rng;

namespace {

// Output i is checked against the sum of src[i] to src[i + M - 1], taken in 64-bit integers. The
// largest mask keeps the comparison exact for any random input: 511 x 32768 = 16744448, below
// 2^24, so float(s) loses nothing.
template <class T, class F>
void checkSums(F fn)
{
    for (int M : {1, 2, 7, 8, 9, 10, 11, 12, 19, 31, 32, 33, 42, 43, 64, 75, 200, 511})
        for (int len : {1, 2, 3, 17, 300}) {
            // The last window starts at len - 1 and ends at len + M - 2, so the source holds
            // exactly the elements the windows cover, with none spare.
            std::vector<T> src(static_cast<size_t>(len + M - 1));
            for (auto& x : src)
                x = T(rng()());
            Guarded<float> dst(static_cast<size_t>(len), 4);
            ASSERT_EQ(fn(src.data(), dst.p, len, M), StatusOk);
            ASSERT_TRUE(dst.guardsIntact());
            for (int i = 0; i < len; ++i) {
                int64_t s = 0;
                for (int k = 0; k < M; ++k)
                    s += src[size_t(i + k)];
                ASSERT_EQ(dst.p[i], float(s)) << "M " << M << " i " << i;
            }
        }
}

TEST(SumWindow, ExactIntegerSums)
{
    checkSums<uint8_t>(zylsSumWindow_8u32f);
    checkSums<int16_t>(zylsSumWindow_16s32f);
}

TEST(SumWindow, WorkedCases)
{
    // With M = 3 the windows are 1+2+3, 2+3+4 and 3+4+5.
    const uint8_t a[5] = {1, 2, 3, 4, 5};
    float d[3];
    ASSERT_EQ(zylsSumWindow_8u32f(a, d, 3, 3), StatusOk);
    EXPECT_EQ(std::vector<float>(d, d + 3), (std::vector<float>{6, 9, 12}));
    const int16_t b[3] = {-3, 4, 5};
    ASSERT_EQ(zylsSumWindow_16s32f(b, d, 2, 2), StatusOk);
    EXPECT_EQ(std::vector<float>(d, d + 2), (std::vector<float>{1, 9}));
    // A mask of one turns the sum into a plain conversion to float.
    ASSERT_EQ(zylsSumWindow_16s32f(b, d, 3, 1), StatusOk);
    EXPECT_EQ(std::vector<float>(d, d + 3), (std::vector<float>{-3, 4, 5}));
    // The largest window exact for every input: 65793 x 255 = 2^24 - 1.
    std::vector<uint8_t> big(65793, 255);
    ASSERT_EQ(zylsSumWindow_8u32f(big.data(), d, 1, 65793), StatusOk);
    EXPECT_EQ(d[0], 16777215.0f);

    // The length is bad here too, so this also fixes the order: null pointers are reported before
    // sizes.
    EXPECT_EQ(zylsSumWindow_8u32f(a, nullptr, 0, 3), StatusNullPointer);
    EXPECT_EQ(zylsSumWindow_8u32f(a, d, 0, 3), StatusBadSize);
    EXPECT_EQ(zylsSumWindow_16s32f(b, d, 1, 0), StatusBadMaskSize);
}

} // namespace
