// IIR look-ahead matrices: a filter run block by block through the matrix
// against the plain recursion it replaces, for every order and both tap
// types; the worked order-1 matrix; orders without a matrix.
#include "transform/real/real.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <complex>
#include <cstring>
#include <vector>

namespace {

using C = std::complex<double>;

// y[n] = sum b_j x[n-j] - sum a_i y[n-i], zero history. (Kept from the
// straight-line vectorizer, which would fuse the complex products' parts
// into alternating fused instructions.)
__attribute__((optimize("no-tree-slp-vectorize"))) std::vector<C> recursion(const std::vector<C>& b, const std::vector<C>& a, const std::vector<C>& x)
{
    std::vector<C> y(x.size());
    for (size_t n = 0; n < x.size(); ++n) {
        C s = 0;
        for (size_t j = 0; j < b.size() && j <= n; ++j)
            s += b[j] * x[n - j];
        for (size_t i = 1; i <= a.size() && i <= n; ++i)
            s -= a[i - 1] * y[n - i];
        y[n] = s;
    }
    return y;
}

// Blocks of eight outputs from the matrix M (rows of 8), histories zero.
std::vector<C> byBlocks(const std::vector<C>& M, int N, const std::vector<C>& x)
{
    std::vector<C> y(x.size());
    auto at = [](const std::vector<C>& v, long i) { return i < 0 ? C(0) : v[size_t(i)]; };
    for (size_t n = 0; n < x.size(); n += 8)
        for (int k = 0; k < 8; ++k) {
            C s = 0;
            for (int r = 0; r < N + 8; ++r)
                s += M[size_t(r * 8 + k)] * at(x, long(n) - N + r);
            for (int j = 0; j < N; ++j)
                s += M[size_t((N + 8 + j) * 8 + k)] * at(y, long(n) - N + j);
            y[n + size_t(k)] = s;
        }
    return y;
}

// Stable taps: poles well inside the unit circle keep the sums tame.
std::vector<double> taps(int N)
{
    std::vector<double> t(size_t(2 * N + 1));
    for (auto& v : t)
        v = std::uniform_real_distribution<double>(-1, 1)(zyltest::rng());
    for (int i = 0; i < N; ++i)
        t[size_t(N + 1 + i)] *= 0.5 / (i + 1);
    return t;
}

double maxError(const std::vector<C>& a, const std::vector<C>& b)
{
    double e = 0, m = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        e = std::max(e, std::abs(a[i] - b[i]));
        m = std::max(m, std::abs(b[i]));
    }
    return e / m;
}

TEST(IirLookAhead, RealMatrixMatchesRecursion)
{
    for (int N = 1; N <= 8; ++N) {
        const std::vector<double> t = taps(N);
        std::vector<float> tf(t.begin(), t.end());
        std::vector<uint8_t> buf((2 * N + 8) * 8 * 8 + 64 + 1);
        ASSERT_EQ(ownsIirLookAheadMatrix_32f(N, tf.data(), buf.data() + 1), 1);
        auto* m = reinterpret_cast<const float*>((reinterpret_cast<uintptr_t>(buf.data() + 1) + 63) & ~uintptr_t(63));
        std::vector<C> M(size_t((2 * N + 8) * 8));
        for (size_t i = 0; i < M.size(); ++i)
            M[i] = m[i];
        std::vector<C> b, a, x(96);
        for (int i = 0; i <= N; ++i)
            b.push_back(tf[size_t(i)]);
        for (int i = 0; i < N; ++i)
            a.push_back(tf[size_t(N + 1 + i)]);
        for (auto& v : x)
            v = std::uniform_real_distribution<double>(-1, 1)(zyltest::rng());
        EXPECT_LT(maxError(byBlocks(M, N, x), recursion(b, a, x)), 1e-5) << "order " << N;
    }
}

TEST(IirLookAhead, ComplexMatrixMatchesRecursionAndSwappedCopy)
{
    for (int N = 1; N <= 8; ++N) {
        const std::vector<double> re = taps(N), im = taps(N);
        std::vector<Zyl32fc> tf(size_t(2 * N + 1));
        for (size_t i = 0; i < tf.size(); ++i)
            tf[i] = {float(re[i]), float(im[i])};
        const size_t entries = size_t((2 * N + 8) * 8);
        std::vector<uint8_t> buf(2 * entries * 16 + 64 + 5);
        ASSERT_EQ(ownsIirLookAheadMatrix_32fc(N, tf.data(), buf.data() + 5), 1);
        auto* m = reinterpret_cast<const Zyl32fc*>((reinterpret_cast<uintptr_t>(buf.data() + 5) + 63) & ~uintptr_t(63));
        std::vector<C> M(entries);
        for (size_t i = 0; i < entries; ++i) {
            M[i] = C(m[i].re, m[i].im);
            EXPECT_EQ(m[entries + i].re, m[i].im);
            EXPECT_EQ(m[entries + i].im, m[i].re);
        }
        std::vector<C> b, a, x(96);
        for (int i = 0; i <= N; ++i)
            b.push_back(C(tf[size_t(i)].re, tf[size_t(i)].im));
        for (int i = 0; i < N; ++i)
            a.push_back(C(tf[size_t(N + 1 + i)].re, tf[size_t(N + 1 + i)].im));
        for (auto& v : x)
            v = C(std::uniform_real_distribution<double>(-1, 1)(zyltest::rng()),
                  std::uniform_real_distribution<double>(-1, 1)(zyltest::rng()));
        EXPECT_LT(maxError(byBlocks(M, N, x), recursion(b, a, x)), 1e-5) << "order " << N;
    }
}

TEST(IirLookAhead, OrderOneAndOrdersWithoutMatrix)
{
    const float t[3] = {0.5f, 0.25f, -0.75f}; // b0, b1, a1
    std::vector<uint8_t> buf(10 * 8 * 8 + 64);
    ASSERT_EQ(ownsIirLookAheadMatrix_32f(1, t, buf.data()), 1);
    auto* m = reinterpret_cast<const float*>((reinterpret_cast<uintptr_t>(buf.data()) + 63) & ~uintptr_t(63));
    auto M = [&](int r, int k) { return m[r * 8 + k]; };
    EXPECT_EQ(M(0, 0), 0.25f);
    EXPECT_EQ(M(1, 0), 0.5f);
    EXPECT_EQ(M(9, 0), 0.75f);
    EXPECT_EQ(M(0, 1), 0.75f * 0.25f);
    EXPECT_EQ(M(1, 1), 0.25f + 0.75f * 0.5f);
    EXPECT_EQ(M(2, 1), 0.5f);
    EXPECT_EQ(M(9, 1), 0.75f * 0.75f);
    for (int r = 3; r < 9; ++r)
        EXPECT_EQ(M(r, 1), 0.0f);

    std::vector<uint8_t> untouched(4096, 0x5A), before = untouched;
    const float many[19] = {};
    const Zyl32fc cmany[19] = {};
    for (int order : {0, -1, 9}) {
        EXPECT_EQ(ownsIirLookAheadMatrix_32f(order, many, untouched.data()), 0);
        EXPECT_EQ(ownsIirLookAheadMatrix_32fc(order, cmany, untouched.data()), 0);
    }
    EXPECT_EQ(untouched, before);
}

} // namespace
