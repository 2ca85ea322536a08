// Sobel kernel generation against the coefficients of the polynomial
// product, the sign rule (a float zero turns negative), 16-bit wrapping and
// the checks.
#include "vision/vision_kit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// (1 + z)^(n - 1 - k) (1 - z)^k, highest power first.
std::vector<int64_t> coefficients(int n, int k)
{
    std::vector<int64_t> c{1};
    // Multiplies the polynomial by (1 + s z): each coefficient stays in its place and is added,
    // times s, one place further on, so the length grows by one.
    auto times = [&](int64_t s) {
        std::vector<int64_t> r(c.size() + 1, 0);
        for (size_t i = 0; i < c.size(); ++i) {
            r[i] += c[i];
            r[i + 1] += s * c[i];
        }
        c = r;
    };
    for (int i = 0; i < n - 1 - k; ++i)
        times(1);
    for (int i = 0; i < k; ++i)
        times(-1);
    // For n = 3, k = 1 the product is 1 - z^2, held as {1, 0, -1} and returned reversed as {-1, 0,
    // 1}.
    return std::vector<int64_t>(c.rbegin(), c.rend());
}

TEST(GenSobelKernel, CoefficientsOfEverySizeAndOrder)
{
    for (int n = 1; n <= 31; n += 2)
        for (int k = 0; k < n; ++k)
            for (int sign : {1, -1}) {
                const auto want = coefficients(n, k);
                // One element more than the kernel, holding 9, shows a write past the end.
                std::vector<float> f(size_t(n) + 1, 9.0f);
                std::vector<int16_t> s(size_t(n) + 1, 9);
                ASSERT_EQ(zyliGenSobelKernel_32f(f.data(), n, k, sign), StatusOk);
                ASSERT_EQ(zyliGenSobelKernel_16s(s.data(), n, k, sign), StatusOk);
                for (int i = 0; i < n; ++i) {
                    const int64_t w = sign * want[size_t(i)];
                    if (n <= 25) {  // every partial sum below 2^24: exact
                        EXPECT_EQ(f[size_t(i)], float(w)) << n << " " << k << " " << i;
                    }
                    // Casting through unsigned keeps the low 16 bits. For n = 31, k = 0 the middle
                    // coefficient 155117520 becomes 59344, which reads as -6192.
                    EXPECT_EQ(s[size_t(i)], int16_t(uint16_t(uint64_t(w)))) << n << " " << k << " " << i;
                }
                EXPECT_EQ(f[size_t(n)], 9.0f);
                EXPECT_EQ(s[size_t(n)], 9);
            }
    float f[3];
    ASSERT_EQ(zyliGenSobelKernel_32f(f, 3, 1, -1), StatusOk);
    // The middle of {-1, 0, 1} times -1 must be -0.0, which compares equal to +0.0, so the bits
    // are checked.
    EXPECT_EQ(std::bit_cast<uint32_t>(f[1]), 0x80000000u);
    int16_t s5[5];
    ASSERT_EQ(zyliGenSobelKernel_16s(s5, 5, 1, 1), StatusOk);
    EXPECT_EQ(std::vector<int16_t>(s5, s5 + 5), (std::vector<int16_t>{-1, -2, 0, 2, 1}));
}

TEST(GenSobelKernel, Checks)
{
    float f[8];
    std::memset(f, 0, sizeof f);
    EXPECT_EQ(zyliGenSobelKernel_32f(nullptr, 3, 1, 1), StatusNullPointer);
    // Size zero, an even size, an order equal to the size, a negative order and a negative size.
    const struct {
        int n, k;
    } bad[] = {{0, 0}, {4, 1}, {3, 3}, {3, -1}, {-3, 0}};
    for (auto c : bad) {
        EXPECT_EQ(zyliGenSobelKernel_32f(f, c.n, c.k, 1), StatusBadSize) << c.n << " " << c.k;
        EXPECT_EQ(zyliGenSobelKernel_16s(reinterpret_cast<int16_t*>(f), c.n, c.k, 1), StatusBadSize);
    }
    // Both functions were given this array, so a write by either before its refusal would show.
    for (float v : f)
        EXPECT_EQ(v, 0.0f);
}

}  // namespace
