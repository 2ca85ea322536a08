// Linear and biased convolution against a direct double sum: every method,
// single and sectioned FFT forms, both source orders, buffers of exactly the
// reported size, and the argument checks.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using zyltest::randomVector;

namespace {

// Returns the full convolution of a.size() + b.size() - 1 values and fills mag with the same sums
// over absolute products, the scale for rounding error where terms cancel. For a = {1, 2} and b =
// {3, -4} the result is {3, 2, -8} and mag is {3, 10, 8}. Both inputs must be non-empty.
template <class T>
std::vector<double> refConv(const std::vector<T>& a, const std::vector<T>& b, std::vector<double>* mag)
{
    std::vector<double> y(a.size() + b.size() - 1, 0.0);
    mag->assign(y.size(), 0.0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) {
            y[i + j] += double(a[i]) * double(b[j]);
            (*mag)[i + j] += std::fabs(double(a[i]) * double(b[j]));
        }
    return y;
}

// Only the float and double specialisations have a body, so using another element type fails at
// link time.
template <class T>
StatusCode conv(const T* a, int la, const T* b, int lb, T* y, int alg, uint8_t* buf);
template <>
StatusCode conv<float>(const float* a, int la, const float* b, int lb, float* y, int alg, uint8_t* buf) { return zylsConvolve_32f(a, la, b, lb, y, alg, buf); }
template <>
StatusCode conv<double>(const double* a, int la, const double* b, int lb, double* y, int alg, uint8_t* buf) { return zylsConvolve_64f(a, la, b, lb, y, alg, buf); }

template <class T>
class ConvTest : public ::testing::Test {};
using ConvTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(ConvTest, ConvTypes);

TYPED_TEST(ConvTest, MatchesDirectSum)
{
    using T = TypeParam;
    // The size query takes this type number, which must match the conv<T> call that later uses the
    // buffer.
    const int type = sizeof(T) == 4 ? 13 : 19;
    const double eps = sizeof(T) == 4 ? 6e-7 : 1e-15;
    // One- and two-vector paths, whole and partial tap blocks, single and
    // sectioned transforms, exchanged sources.
    const int cases[][2] = {{1, 1}, {16, 1}, {8, 9}, {16, 2}, {17, 1}, {17, 16}, {33, 17}, {40, 7}, {100, 31},
                            {300, 212}, {300, 213}, {200, 313}, {64, 1000}, {1000, 63}, {10, 1000}, {3000, 700}, {2049, 2049}};
    for (const auto& c : cases) {
        for (int swap = 0; swap < 2; ++swap) {
            // Each pair runs in both orders, so the first source is the longer one in one pass and
            // the shorter in the other.
            const int la = swap ? c[1] : c[0], lb = swap ? c[0] : c[1];
            const std::vector<T> a = randomVector<T>(size_t(la), 1.0), b = randomVector<T>(size_t(lb), 1.0);
            std::vector<double> mag;
            const std::vector<double> ref = refConv(a, b, &mag);
            // Only the low byte is treated as the method, so 0x0300 is expected to act like 0.
            for (int alg : {0, 1, 2, 0x0300}) {
                int32_t size = -1;
                ASSERT_EQ(zylsConvolveGetBufferSize(la, lb, type, alg, &size), StatusOk);
                std::vector<uint8_t> buf(static_cast<size_t>(size));
                // The extra element holds -7 and must survive the call, which shows that nothing
                // is written past la + lb - 1 outputs.
                std::vector<T> y(ref.size() + 1, T(-7));
                ASSERT_EQ(conv<T>(a.data(), la, b.data(), lb, y.data(), alg, buf.data()), StatusOk);
                // Direct sums are bounded per output; FFT errors by the
                // largest output magnitude.
                double top = 0;
                for (double m : mag)
                    top = std::max(top, m);
                // With method 0 the library chooses, and a reported size of 64 tells the test that
                // it chose the direct sum.
                const bool direct = (alg & 0xFF) == 1 || ((alg & 0xFF) == 0 && size == 64);
                // For 300 x 213 floats through the FFT the bound is 8 * 6e-7 * log2(513), about
                // 4.3e-5 times top.
                for (size_t n = 0; n < ref.size(); ++n)
                    ASSERT_NEAR(double(y[n]), ref[n], direct ? 2 * eps * mag[n] : 8 * eps * std::log2(double(la + lb)) * top)
                        << la << "x" << lb << " alg " << alg << " n " << n;
                EXPECT_EQ(y[ref.size()], T(-7));
            }
        }
    }
}

TEST(Convolve, MethodChoiceAndSizes)
{
    int32_t s = -1;
    // 511 outputs or a shorter source below 64: direct, 64 bytes.
    EXPECT_EQ(zylsConvolveGetBufferSize(300, 212, 13, 0, &s), StatusOk);
    EXPECT_EQ(s, 64);
    EXPECT_EQ(zylsConvolveGetBufferSize(1000, 63, 19, 0, &s), StatusOk);
    EXPECT_EQ(s, 64);
    // FFT method: the real FFT's regions and two arrays of L, each rounded
    // to 64, plus 64 (single transform L = 512; sectioned 64 x 1000: 256).
    auto a64 = [](int v) { return (v + 63) / 64 * 64; };
    // The columns are both lengths, the FFT order and the type number. 300 + 213 - 1 = 512 outputs
    // fit order 9 exactly, one output more than the direct case above.
    const int cases[][4] = {{300, 213, 9, 13}, {64, 1000, 8, 13}, {200, 313, 9, 19}};
    for (const auto& c : cases) {
        int S = 0, I = 0, B = 0;
        ASSERT_EQ(c[3] == 13 ? zylsFFTGetSize_R_32f(c[2], FftDivInvByN, 0, &S, &I, &B) : zylsFFTGetSize_R_64f(c[2], FftDivInvByN, 0, &S, &I, &B), StatusOk);
        EXPECT_EQ(zylsConvolveGetBufferSize(c[0], c[1], c[3], 0, &s), StatusOk);
        // The shift gives the bytes of two arrays of L: for floats 8 << 9 = 4096, which is 2 * 512
        // * 4.
        EXPECT_EQ(s, a64((c[3] == 13 ? 8 : 16) << c[2]) + a64(S) + a64(I) + a64(B) + 64) << c[0] << " " << c[1];
    }
    // The same lengths gave 64 under method 0; here the low byte 2 asks for the FFT although
    // higher bits are set.
    EXPECT_EQ(zylsConvolveGetBufferSize(300, 212, 13, 0x10002, &s), StatusOk);
    EXPECT_GT(s, 64);
    // Checks in order.
    EXPECT_EQ(zylsConvolveGetBufferSize(1, 1, 13, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsConvolveGetBufferSize(0, 1, 13, 0, &s), StatusBadSize);
    EXPECT_EQ(zylsConvolveGetBufferSize(1, 1, 13, 3, &s), StatusBadAlgType);
    EXPECT_EQ(zylsConvolveGetBufferSize(1, 1, 14, 0, &s), StatusBadDataType);
    // The last successful query left more than 64 in s, so the 0 comes from the failing calls.
    EXPECT_EQ(s, 0);
    float a[2] = {2, 3}, b[1] = {4}, y[2];
    uint8_t buf[64];
    EXPECT_EQ(zylsConvolve_32f(a, 2, b, 1, y, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsConvolve_32f(a, 0, b, 1, y, 0, buf), StatusBadSize);
    EXPECT_EQ(zylsConvolve_32f(a, 2, b, 1, y, 3, buf), StatusBadAlgType);
    // One by one gives the single output 2 * 4 = 8, and the direct method needs no more than the
    // 64 bytes of buf.
    ASSERT_EQ(zylsConvolve_32f(a, 1, b, 1, y, 0, buf), StatusOk);
    EXPECT_EQ(y[0], 8.0f);
}

// The window [bias, bias + dstLen) of the full convolution x * v with
// v[i] = P[i - bias], against the rule.
TEST(ConvBiased, MatchesRule)
{
    // The columns are l1, l2, dstLen and bias. In {3, 8, 1000, 2} the full convolution has 10
    // values, so outputs from index 8 on must be zero; the bias of -3 makes the first three
    // outputs zero.
    const int cases[][4] = {{4, 45, 41, 4},  {11, 50, 40, 10}, {16, 56, 40, 16}, {31, 70, 40, 30}, {31, 110, 80, 30},
                            {40, 40, 40, 0}, {60, 60, 60, 0},  {5, 5, 5, 0},     {12, 12, 12, 0},  {7, 20, 14, 6},
                            {7, 19, 14, 6},  {9, 30, 25, -3},  {3, 8, 1000, 2},  {700, 900, 600, 800}};
    for (const auto& c : cases) {
        const int l1 = c[0], l2 = c[1], dl = c[2], bias = c[3];
        const std::vector<float> x = randomVector<float>(size_t(l1), 1.0);
        const std::vector<float> v = randomVector<float>(size_t(l2), 1.0);
        // Element `bias` of v lies at P (P may point outside v).
        std::vector<float> pad(static_cast<size_t>(l2) + 2 * size_t(std::abs(bias)) + 2, 99.0f);
        std::copy(v.begin(), v.end(), pad.begin() + std::abs(bias) + 1);
        const float* P = pad.data() + std::abs(bias) + 1 + bias;
        std::vector<float> y(static_cast<size_t>(dl) + 1, -7.0f);
        ASSERT_EQ(zylsConvBiased_32f(x.data(), l1, P, l2, y.data(), dl, bias), StatusOk);
        for (int j = 0; j < dl; ++j) {
            double s = 0, m = 0;
            for (int k = 0; k < l1; ++k) {
                const int i = bias + j - k;
                // Indexes outside v count as zeros, which defines the outputs near and beyond the
                // ends.
                if (i >= 0 && i < l2) {
                    s += double(x[size_t(k)]) * v[size_t(i)];
                    m += std::fabs(double(x[size_t(k)]) * v[size_t(i)]);
                }
            }
            // The small 1e-6 term keeps the tolerance above zero where no product contributes.
            ASSERT_NEAR(y[size_t(j)], s, 2e-6 * (m + 1e-6)) << l1 << " " << l2 << " " << dl << " " << bias << " j " << j;
        }
        EXPECT_EQ(y[size_t(dl)], -7.0f);
    }
    float a[1] = {1}, y[1];
    // The null destination comes with length 0, and the pointer error has to win.
    EXPECT_EQ(zylsConvBiased_32f(a, 1, a, 1, nullptr, 0, 0), StatusNullPointer);
    EXPECT_EQ(zylsConvBiased_32f(a, 1, a, 1, y, 0, 0), StatusBadSize);
}

} // namespace
