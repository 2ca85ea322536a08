// Direct convolution kernels bit for bit against a scalar emulation of their
// summation order (tap blocks of W, two chains per full chunk, one chain for
// partial chunks and the remaining taps), and the packed-spectrum products'
// fused and unfused forms.
#include "signal/corr/direct.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace zyl::corr;

namespace {

template <class T>
T win(const std::vector<T>& x, long i)
{
    return i >= 0 && i < long(x.size()) ? x[size_t(i)] : T(0);
}

// The order of the definition, one output at a time.
template <class T>
std::vector<T> emulate(const std::vector<T>& x, const std::vector<T>& h)
{
    const long W = sizeof(T) == 4 ? 16 : 8;
    const long m = long(x.size()), k = long(h.size()), nOut = m + k - 1;
    std::vector<T> y(size_t(nOut), T(0));
    if (m + k <= W + 1 || m <= W) {
        for (long n = 0; n < nOut; ++n) {
            T a = 0;
            for (long j = 0; j < k; ++j)
                a = std::fma(win(x, n - j), h[size_t(j)], a);
            y[size_t(n)] = a;
        }
        return y;
    }
    const long blocks = k / W, r = (m - 1) % W, full = (m + W - 1) / W;
    for (long b = 0; b < blocks; ++b) {
        const long tb = b * W;
        for (long c = 0; c < full; ++c)
            for (long l = 0; l < W; ++l) {
                const long n = tb + c * W + l;
                T A = y[size_t(n)], B = 0;
                for (long t = tb; t < tb + W; t += 2)
                    A = std::fma(win(x, n - t), h[size_t(t)], A);
                for (long t = tb + 1; t < tb + W; t += 2)
                    B = std::fma(win(x, n - t), h[size_t(t)], B);
                y[size_t(n)] = A + B;
            }
        for (long l = 0; l < r; ++l) {
            const long n = tb + full * W + l;
            T A = y[size_t(n)];
            for (long t = tb + W - r; t < tb + W; ++t)
                A = std::fma(win(x, n - t), h[size_t(t)], A);
            y[size_t(n)] = A;
        }
    }
    for (long n = blocks * W; n < nOut; ++n) {
        T A = y[size_t(n)];
        for (long t = blocks * W; t < k; ++t)
            A = std::fma(win(x, n - t), h[size_t(t)], A);
        y[size_t(n)] = A;
    }
    return y;
}

template <class T>
void conv(const T* x, int m, const T* h, int k, T* y);
template <>
void conv<float>(const float* x, int m, const float* h, int k, float* y) { ownsConvDirect_32f(x, m, h, k, y); }
template <>
void conv<double>(const double* x, int m, const double* h, int k, double* y) { ownsConvDirect_64f(x, m, h, k, y); }

template <class T>
class ConvKernelTest : public ::testing::Test {};
using KernelTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(ConvKernelTest, KernelTypes);

TYPED_TEST(ConvKernelTest, FollowsTheSummationOrder)
{
    using T = TypeParam;
    const int W = sizeof(T) == 4 ? 16 : 8;
    const int cases[][2] = {{1, 1}, {W, 1}, {W / 2, W / 2 + 1}, {W, 2}, {W, W}, {W + 1, 1}, {W + 1, W}, {2 * W + 1, W},
                            {3 * W, W + 1}, {100, 3}, {100, 2 * W}, {257, 3 * W + 5}, {1000, 200}};
    for (const auto& c : cases) {
        const std::vector<T> x = zyltest::randomVector<T>(size_t(c[0]), 1.0), h = zyltest::randomVector<T>(size_t(c[1]), 1.0);
        const std::vector<T> want = emulate(x, h);
        // The previous content of y is never used.
        std::vector<T> y(want.size() + 1, T(1e30));
        conv<T>(x.data(), c[0], h.data(), c[1], y.data());
        for (size_t n = 0; n < want.size(); ++n)
            ASSERT_EQ(y[n], want[n]) << c[0] << "x" << c[1] << " n " << n;
        EXPECT_EQ(y[want.size()], T(1e30));
    }
}

TEST(PackedProducts, FusedConjugateAndPlainPairs)
{
    // (0, 1) times conj(0, 1) is (1, 0); the plain pair product is (-1, 0).
    const float a[3] = {2, 0, 1}, b[3] = {3, 0, 1};
    float y[3];
    ownsMulPackConj_32f(a, b, y, 3);
    EXPECT_EQ(y[0], 6.0f);
    EXPECT_EQ(y[1], 1.0f);
    EXPECT_EQ(y[2], 0.0f);
    float p[2];
    ownsMulComplexPairs_32fc(a + 1, b + 1, p, 1);
    EXPECT_EQ(p[0], -1.0f);
    EXPECT_EQ(p[1], 0.0f);
    // Even length: the last real term is a plain product; the imaginary part
    // of a * conj(a) is the rounding error of ar * ai.
    const double u[4] = {1, 0.1, 0.7, 5};
    double v[4];
    ownsMulPackConj_64f(u, u, v, 4);
    EXPECT_EQ(v[3], 25.0);
    EXPECT_EQ(v[1], std::fma(0.7, 0.7, 0.1 * 0.1));
    EXPECT_EQ(v[2], std::fma(0.7, 0.1, -(0.1 * 0.7)));
}

} // namespace
