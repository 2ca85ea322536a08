// Hilbert transform: the analytic signal against its definition (the
// complex DFT of the signal with the positive bins doubled, the negative
// ones cleared, and the inverse DFT), computed in long double; the worked
// cases, sizes and argument checks.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

namespace {

using LC = std::complex<long double>;

// Works straight from the sums of the definition, n * n terms for each of the two transforms, so
// it does not lean on the library under test and suits only short lengths.
template <class T>
std::vector<LC> analytic(const std::vector<T>& x)
{
    const int n = int(x.size());
    const long double tau = 6.283185307179586476925286766559L;
    std::vector<LC> X(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j) {
            // Taking j * k modulo n keeps the angle within one turn and its rounding error small,
            // and long long keeps the product from overflowing an int. For n = 8, j = 5, k = 7 the
            // angle is 35 % 8 = 3 eighths of a turn.
            const long double a = -tau * (((long long)j * k) % n) / n;
            X[size_t(k)] += (long double)x[size_t(j)] * LC(std::cos(a), std::sin(a));
        }
    // Bin 0 is left out of the loop and keeps its weight of 1. For n = 8, bins 1 to 3 are doubled,
    // bin 4 is kept and 5 to 7 are cleared. An odd n has no middle bin: for n = 5, bins 1 and 2
    // are doubled, 3 and 4 cleared.
    for (int k = 1; k < n; ++k)
        X[size_t(k)] *= 2 * k < n ? 2.0L : 2 * k == n ? 1.0L : 0.0L;
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < n; ++k) {
            const long double a = tau * (((long long)j * k) % n) / n;
            y[size_t(j)] += X[size_t(k)] * LC(std::cos(a), std::sin(a));
        }
        // The forward sum is unscaled, so the whole 1/n falls on the inverse.
        y[size_t(j)] /= n;
    }
    return y;
}

template <class T>
struct Hil;
template <>
struct Hil<float> {
    using C = Zyl32fc;
    static constexpr auto getSize = zylsHilbertGetSize_32f32fc;
    static constexpr auto init = zylsHilbertInit_32f32fc;
    static constexpr auto run = zylsHilbert_32f32fc;
    // Init of the opposite precision, used to make a spec that run must refuse with
    // StatusBadContext.
    static constexpr auto otherInit = zylsHilbertInit_64f64fc;
};
template <>
struct Hil<double> {
    using C = Zyl64fc;
    static constexpr auto getSize = zylsHilbertGetSize_64f64fc;
    static constexpr auto init = zylsHilbertInit_64f64fc;
    static constexpr auto run = zylsHilbert_64f64fc;
    static constexpr auto otherInit = zylsHilbertInit_32f32fc;
};

template <class T>
class HilbertTest : public ::testing::Test {};
using Types = ::testing::Types<float, double>;
TYPED_TEST_SUITE(HilbertTest, Types);

template <class T>
struct Built {
    std::vector<uint8_t> spec, buffer;
    StatusCode status;
    explicit Built(int n)
    {
        int32_t s = 0, b = 0;
        status = Hil<T>::getSize(n, 0, &s, &b);
        spec.assign(size_t(s) + 3, 0);
        buffer.assign(size_t(b) + 3, 0);
        // Both vectors have their final size by now, so the pointers from h() and buf() stay
        // valid. Init is skipped when GetSize failed, and status keeps that first error.
        if (status == StatusOk)
            status = Hil<T>::init(n, 0, h(), buf());
    }
    // Odd addresses: the tag is unaligned, the rest aligns itself.
    HilbertSpec* h() { return reinterpret_cast<HilbertSpec*>(spec.data() + 3); }
    // The three bytes skipped here and in h() are the ones added to each reported size, so the
    // usable part is exactly what GetSize asked for.
    uint8_t* buf() { return buffer.data() + 3; }
};

TYPED_TEST(HilbertTest, AgainstDefinition)
{
    using T = TypeParam;
    using C = typename Hil<T>::C;
    const double eps = std::numeric_limits<T>::epsilon();
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 31, 64, 97, 100, 256}) {
        SCOPED_TRACE(n);
        Built<T> b(n);
        ASSERT_EQ(b.status, StatusOk);
        const std::vector<T> x = zyltest::randomVector<T>(size_t(n), 1.0);
        // One element more than the transform may write; its 99 must survive.
        std::vector<C> y(size_t(n) + 1, C{T(99), T(99)});
        ASSERT_EQ(Hil<T>::run(x.data(), y.data(), b.h(), b.buf()), StatusOk);
        const std::vector<LC> ref = analytic(x);
        // e sums the squared error and r the squared reference, so sqrt(e / r) is one relative
        // error for the whole signal.
        long double e = 0, r = 0;
        for (int j = 0; j < n; ++j) {
            e += std::norm(LC(y[size_t(j)].re, y[size_t(j)].im) - ref[size_t(j)]);
            r += std::norm(ref[size_t(j)]);
        }
        // The bound grows with log2(n), and the + 2 keeps it above zero at n = 1. It is 40 eps
        // there and 200 eps at n = 256.
        EXPECT_LT(double(std::sqrt(e / r)), 20 * eps * (std::log2(double(n)) + 2));
        EXPECT_EQ(y[size_t(n)].re, T(99));
    }
}

// cos(2 pi k/n) turns into cos + i sin; a constant keeps a zero imaginary part.
TYPED_TEST(HilbertTest, CosineAndConstant)
{
    using T = TypeParam;
    using C = typename Hil<T>::C;
    const int n = 40;
    Built<T> b(n);
    std::vector<T> x(static_cast<size_t>(n));
    std::vector<C> y(static_cast<size_t>(n));
    // One full period puts the signal in bins 1 and 39. Clearing 39 and doubling 1 leaves a single
    // complex exponential, whose imaginary part is the sine.
    for (int k = 0; k < n; ++k)
        x[size_t(k)] = T(std::cos(6.283185307179586 * k / n));
    ASSERT_EQ(Hil<T>::run(x.data(), y.data(), b.h(), b.buf()), StatusOk);
    for (int k = 0; k < n; ++k)
        EXPECT_NEAR(y[size_t(k)].im, std::sin(6.283185307179586 * k / n), 1e-5) << k;
    // A constant lies in bin 0 alone, which is neither doubled nor cleared, so it comes back
    // unchanged.
    std::fill(x.begin(), x.end(), T(2.5));
    ASSERT_EQ(Hil<T>::run(x.data(), y.data(), b.h(), b.buf()), StatusOk);
    for (int k = 0; k < n; ++k) {
        EXPECT_NEAR(y[size_t(k)].re, 2.5, 1e-5);
        EXPECT_NEAR(y[size_t(k)].im, 0, 1e-5);
    }
}

TYPED_TEST(HilbertTest, ArgumentChecks)
{
    using T = TypeParam;
    using C = typename Hil<T>::C;
    int32_t s = 0, bs = 0;
    EXPECT_EQ(Hil<T>::getSize(8, 0, nullptr, &bs), StatusNullPointer);
    EXPECT_EQ(Hil<T>::getSize(8, 0, &s, nullptr), StatusNullPointer);
    EXPECT_EQ(Hil<T>::getSize(0, 0, &s, &bs), StatusBadSize);
    // The DFTs' own refusal comes back unchanged, nothing written.
    s = bs = -1;
    // The shift binds tighter than the or, so this length is 2^27 + 1.
    EXPECT_EQ(Hil<T>::getSize(1 << 27 | 1, 0, &s, &bs), StatusBadSize);
    EXPECT_EQ(s, -1);

    Built<T> b(2);
    ASSERT_EQ(b.status, StatusOk);
    EXPECT_EQ(Hil<T>::init(8, 0, nullptr, b.buf()), StatusNullPointer);
    EXPECT_EQ(Hil<T>::init(8, 0, b.h(), nullptr), StatusNullPointer);
    EXPECT_EQ(Hil<T>::init(0, 0, b.h(), b.buf()), StatusBadSize);
    EXPECT_EQ(Hil<T>::init(1 << 27 | 1, 0, b.h(), b.buf()), StatusBadSize);

    // A fresh build, because the Init calls refused above were handed b's memory.
    Built<T> ok(2);
    // For n = 2 the DFT is X[0] = 3 - 4 = -1 and X[1] = 3 + 4 = 7. Bin 1 is the middle bin and
    // keeps its weight of 1, so the result is the signal itself with zero imaginary parts.
    const T x[2] = {3, -4};
    C y[2];
    EXPECT_EQ(Hil<T>::run(nullptr, y, ok.h(), ok.buf()), StatusNullPointer);
    EXPECT_EQ(Hil<T>::run(x, nullptr, ok.h(), ok.buf()), StatusNullPointer);
    EXPECT_EQ(Hil<T>::run(x, y, nullptr, ok.buf()), StatusNullPointer);
    EXPECT_EQ(Hil<T>::run(x, y, ok.h(), nullptr), StatusNullPointer);
    ASSERT_EQ(Hil<T>::run(x, y, ok.h(), ok.buf()), StatusOk);
    EXPECT_EQ(y[0].re, T(3));
    EXPECT_EQ(y[0].im, T(0));
    EXPECT_EQ(y[1].re, T(-4));
    EXPECT_EQ(y[1].im, T(0));
    // A spec of the other precision.
    std::vector<uint8_t> spec(1 << 16), buf(1 << 16);
    ASSERT_EQ(Hil<T>::otherInit(8, 0, reinterpret_cast<HilbertSpec*>(spec.data()), buf.data()), StatusOk);
    EXPECT_EQ(Hil<T>::run(x, y, reinterpret_cast<HilbertSpec*>(spec.data()), buf.data()), StatusBadContext);
}

} // namespace
