// Normalised auto- and cross-correlation of the four element types against
// a direct double sum: direct and FFT methods (single and sectioned
// transforms, either source the longer), the three normalisations, lag
// clipping, buffers of exactly the reported size, and the checks.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <type_traits>
#include <vector>

using zyltest::rng;

namespace {

using C = std::complex<double>;

// Declared without a body, so using an element type that has no specialization below fails to
// compile.
template <class T>
struct Ops;
template <>
struct Ops<float> {
    // The type code goes to the buffer size queries, which have no typed pointer to tell the
    // element type from. It must match the functions wrapped here, or the buffer is sized for
    // another type.
    static constexpr int type = 13;
    // This is a tolerance unit, not the machine epsilon: about five float epsilons here, but only
    // about half a double epsilon in the double versions. The tests multiply it by a length factor
    // and by the size of the summed terms.
    static constexpr double eps = 6e-7;
    // The argument a carries the method in its low byte and the normalisation in the byte above,
    // so 0x201 is method 1 with normalisation 2.
    static StatusCode ac(const float* s, int n, float* d, int m, int a, uint8_t* b) { return zylsAutoCorrNorm_32f(s, n, d, m, a, b); }
    static StatusCode cc(const float* x, int l1, const float* y, int l2, float* d, int n, int lag, int a, uint8_t* b) { return zylsCrossCorrNorm_32f(x, l1, y, l2, d, n, lag, a, b); }
};
template <>
struct Ops<double> {
    static constexpr int type = 19;
    static constexpr double eps = 1.2e-16;
    static StatusCode ac(const double* s, int n, double* d, int m, int a, uint8_t* b) { return zylsAutoCorrNorm_64f(s, n, d, m, a, b); }
    static StatusCode cc(const double* x, int l1, const double* y, int l2, double* d, int n, int lag, int a, uint8_t* b) { return zylsCrossCorrNorm_64f(x, l1, y, l2, d, n, lag, a, b); }
};
template <>
struct Ops<Zyl32fc> {
    static constexpr int type = 14;
    static constexpr double eps = 6e-7;
    static StatusCode ac(const Zyl32fc* s, int n, Zyl32fc* d, int m, int a, uint8_t* b) { return zylsAutoCorrNorm_32fc(s, n, d, m, a, b); }
    static StatusCode cc(const Zyl32fc* x, int l1, const Zyl32fc* y, int l2, Zyl32fc* d, int n, int lag, int a, uint8_t* b) { return zylsCrossCorrNorm_32fc(x, l1, y, l2, d, n, lag, a, b); }
};
template <>
struct Ops<Zyl64fc> {
    static constexpr int type = 20;
    static constexpr double eps = 1.2e-16;
    static StatusCode ac(const Zyl64fc* s, int n, Zyl64fc* d, int m, int a, uint8_t* b) { return zylsAutoCorrNorm_64fc(s, n, d, m, a, b); }
    static StatusCode cc(const Zyl64fc* x, int l1, const Zyl64fc* y, int l2, Zyl64fc* d, int n, int lag, int a, uint8_t* b) { return zylsCrossCorrNorm_64fc(x, l1, y, l2, d, n, lag, a, b); }
};

template <class T>
constexpr bool kCplx = std::is_same_v<T, Zyl32fc> || std::is_same_v<T, Zyl64fc>;

template <class T>
C toC(const T& v)
{
    // The branch must be chosen at compile time, because a plain float or double has no re and im
    // members to compile against.
    if constexpr (kCplx<T>)
        return C(v.re, v.im);
    else
        return C(v, 0);
}

template <class T>
std::vector<T> randomData(int n)
{
    // Values are drawn in double for each type and then narrowed, so one distribution serves all
    // four.
    std::uniform_real_distribution<double> d(-1, 1);
    std::vector<T> v(static_cast<size_t>(n));
    for (auto& e : v) {
        if constexpr (kCplx<T>) {
            e.re = decltype(e.re)(d(rng()));
            e.im = decltype(e.im)(d(rng()));
        } else {
            e = T(d(rng()));
        }
    }
    return v;
}

// This is never smaller than the modulus, so the product of two such norms bounds the magnitude of
// one term of the sum.
inline double l1norm(const C& z) { return std::fabs(z.real()) + std::fabs(z.imag()); }

// The normalised correlation r[lag] over the requested lags, and the sum of
// the magnitudes of its terms.
template <class T>
void refCross(const std::vector<T>& x, const std::vector<T>& y, int lowLag, int n, int norm, std::vector<C>* r, double* top)
{
    const long l1 = long(x.size()), l2 = long(y.size()), lo = std::min(l1, l2);
    r->assign(size_t(n), C(0));
    *top = 1e-30;
    for (int j = 0; j < n; ++j) {
        // A lag pairs x[i] with y[i + tau]. For lengths 5 and 3 at lag -4, only i = 4 lands inside
        // y, on index 0, and cnt ends at 1.
        const long tau = long(lowLag) + j;
        C s(0);
        // The term magnitudes stay undivided by the normalisation. Rounding error follows the size
        // of the terms and not the sum, which may cancel to almost nothing.
        double m = 0;
        long cnt = 0;
        for (long i = 0; i < l1; ++i) {
            const long k = i + tau;
            if (k >= 0 && k < l2) {
                s += std::conj(toC(x[size_t(i)])) * toC(y[size_t(k)]);
                m += l1norm(toC(x[size_t(i)])) * l1norm(toC(y[size_t(k)]));
                ++cnt;
            }
        }
        // A lag without any overlapping pair keeps its zero sum; without the check on cnt,
        // normalisation 2 would divide zero by zero. Normalisation 1 divides by the shorter
        // length, normalisation 2 by the number of pairs at this lag.
        if (cnt && norm == 1)
            s /= double(lo);
        if (cnt && norm == 2)
            s /= double(cnt);
        (*r)[size_t(j)] = s;
        *top = std::max(*top, m);
    }
}

template <class T>
class CorrTest : public ::testing::Test {};
using CorrTypes = ::testing::Types<float, double, Zyl32fc, Zyl64fc>;
TYPED_TEST_SUITE(CorrTest, CorrTypes);

TYPED_TEST(CorrTest, CrossMatchesDirectSum)
{
    using T = TypeParam;
    // The field lowLag is the first lag and n the number of lags. The full range runs from 1 - l1
    // to l2 - 1, so lengths 5 and 3 give -4 to 2, which is 7 lags.
    struct Case {
        int l1, l2, lowLag, n;
    };
    // Full ranges, clipped lags on both sides, single and sectioned FFTs
    // with either source the longer one.
    const Case cases[] = {{1, 1, 0, 1},       {5, 3, -4, 7},     {8, 9, -10, 30},  {100, 300, -99, 399}, {300, 100, -299, 399},
                          {100, 299, -50, 300}, {10, 1000, -20, 1040}, {1000, 10, -995, 500}, {64, 64, -63, 127}, {700, 2500, 3, 400},
                          {2500, 700, -2400, 900}};
    for (const Case& c : cases) {
        const std::vector<T> x = randomData<T>(c.l1), y = randomData<T>(c.l2);
        // The direct sum is slow and depends on the normalisation but not on the method, so each
        // of the three references is computed once per case and reused.
        std::vector<C> refs[3];
        double tops[3] = {};
        bool have[3] = {};
        // The value 0x10002 sets a bit above both bytes. Masking gives normalisation 0, so it is
        // held to the same reference as 0x002.
        for (int alg : {0x000, 0x001, 0x002, 0x101, 0x102, 0x201, 0x202, 0x10002}) {
            int32_t size = -1;
            ASSERT_EQ(zylsCrossCorrNormGetBufferSize(c.l1, c.l2, c.n, c.lowLag, Ops<T>::type, alg, &size), StatusOk);
            // The spare byte keeps the vector from being empty. A reported size of zero is passed
            // on as a null pointer, so the call has to succeed without a buffer.
            std::vector<uint8_t> buf(static_cast<size_t>(size) + 1);
            std::vector<T> d(static_cast<size_t>(c.n) + 1);
            // Bytes of 0x7F form a huge but finite float or double, so an element the library
            // leaves unwritten fails the tolerance check. The extra last element keeps the pattern
            // as a guard.
            std::memset(static_cast<void*>(d.data()), 0x7F, d.size() * sizeof(T));
            ASSERT_EQ(Ops<T>::cc(x.data(), c.l1, y.data(), c.l2, d.data(), c.n, c.lowLag, alg, size ? buf.data() : nullptr), StatusOk)
                << c.l1 << " " << c.l2 << " alg " << alg;
            const int norm = (alg >> 8) & 0xFF;
            if (!have[norm]) {
                refCross(x, y, c.lowLag, c.n, norm, &refs[norm], &tops[norm]);
                have[norm] = true;
            }
            const std::vector<C>& r = refs[norm];
            const double top = tops[norm];
            // The tolerance grows with the logarithm of the total length. Adding 2 keeps the
            // logarithm positive: two sources of length 1 give log2(4) = 2.
            const double tol = 16 * Ops<T>::eps * std::log2(double(c.l1 + c.l2 + 2)) * top;
            for (int j = 0; j < c.n; ++j)
                ASSERT_LE(std::abs(toC(d[size_t(j)]) - r[size_t(j)]), tol) << c.l1 << "x" << c.l2 << " lag0 " << c.lowLag << " alg " << alg << " j " << j;
            // The guard is compared as bytes, so any change to the element after the last lag is
            // caught, whatever value it holds.
            uint8_t guard[sizeof(T)];
            std::memset(guard, 0x7F, sizeof(T));
            EXPECT_EQ(std::memcmp(&d[size_t(c.n)], guard, sizeof(T)), 0);
        }
    }
}

TYPED_TEST(CorrTest, AutoMatchesDirectSum)
{
    using T = TypeParam;
    for (int n : {1, 2, 31, 32, 33, 127, 128, 500, 1300}) {
        const std::vector<T> x = randomData<T>(n);
        std::vector<C> r;
        double top = 0;
        // One unnormalised reference covers lags 0 to n - 1; the divisors are applied per lag
        // below.
        refCross(x, x, 0, n, 0, &r, &top);
        // The last choice asks for five lags more than the signal has, to reach the part that must
        // be filled with zeros.
        for (int dl : {1, n / 2 + 1, n, n + 5}) {
            for (int alg : {0x000, 0x001, 0x002, 0x101, 0x202, 0x102}) {
                int32_t size = -1;
                ASSERT_EQ(zylsAutoCorrNormGetBufferSize(n, dl, Ops<T>::type, alg, &size), StatusOk);
                std::vector<uint8_t> buf(static_cast<size_t>(size));
                std::vector<T> d(static_cast<size_t>(dl));
                ASSERT_EQ(Ops<T>::ac(x.data(), n, d.data(), dl, alg, buf.data()), StatusOk);
                const int norm = (alg >> 8) & 0xFF;
                for (int k = 0; k < dl; ++k) {
                    C want = k < n ? r[size_t(k)] : C(0);
                    if (k < n && norm == 1)
                        want /= double(n);
                    // At lag k there are n - k products, so for n = 32 the divisor falls from 32
                    // at lag 0 to 1 at lag 31.
                    if (k < n && norm == 2)
                        want /= double(n - k);
                    ASSERT_LE(std::abs(toC(d[size_t(k)]) - want), 16 * Ops<T>::eps * std::log2(4.0 * n) * top) << n << " " << dl << " " << alg << " " << k;
                    // Past the last lag there are no products, so the result must be exactly zero
                    // and not just within the tolerance.
                    if (k >= n) {
                        ASSERT_EQ(toC(d[size_t(k)]), C(0));
                    }
                }
            }
        }
    }
}

TEST(Corr, ChecksAndClipping)
{
    int32_t s = -1;
    EXPECT_EQ(zylsAutoCorrNormGetBufferSize(4, 4, 13, 0x0300, &s), StatusBadAlgType);
    EXPECT_EQ(zylsAutoCorrNormGetBufferSize(4, 4, 13, 3, &s), StatusBadAlgType);
    EXPECT_EQ(zylsAutoCorrNormGetBufferSize(0, 4, 13, 0, &s), StatusBadSize);
    EXPECT_EQ(zylsAutoCorrNormGetBufferSize(4, 4, 13, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsAutoCorrNormGetBufferSize(4, 4, 15, 0, &s), StatusBadDataType);
    // No call so far has succeeded, yet s has gone from -1 to 0: a refused query still writes the
    // size.
    EXPECT_EQ(s, 0);
    // With method 0 the size is 64 bytes at length 1199 and larger at 1200, so these four lines
    // pin the length where the requirement changes.
    EXPECT_EQ(zylsAutoCorrNormGetBufferSize(1199, 1199, 13, 0, &s), StatusOk);
    EXPECT_EQ(s, 64);
    EXPECT_EQ(zylsAutoCorrNormGetBufferSize(1200, 1200, 13, 0, &s), StatusOk);
    EXPECT_GT(s, 64);
    // Unlike the autocorrelation query above, the cross-correlation with method 1 reports that it
    // needs no buffer at all.
    EXPECT_EQ(zylsCrossCorrNormGetBufferSize(4, 4, 4, 0, 20, 1, &s), StatusOk);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(zylsCrossCorrNormGetBufferSize(4, 4, 4, 0, 21, 1, &s), StatusBadDataType);
    float x[4] = {1, 2, 3, 4}, d[6];
    uint8_t buf[64];
    // The transforms write the unnormalised values before refusing the byte.
    EXPECT_EQ(zylsAutoCorrNorm_32f(x, 4, d, 4, 0x0301, buf), StatusBadAlgType);
    // Lag 0 of 1, 2, 3, 4 is 1 + 4 + 9 + 16 = 30, so the sum was already in place when the call
    // returned its error.
    EXPECT_EQ(d[0], 30.0f);
    EXPECT_EQ(zylsAutoCorrNorm_32f(x, 4, d, 4, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsCrossCorrNorm_32f(x, 4, x, 4, d, 0, 0, 0, nullptr), StatusBadSize);
    EXPECT_EQ(zylsCrossCorrNorm_32f(x, 4, x, 4, d, 4, 0, 3, nullptr), StatusBadAlgType);
    // All lags before the first product: zeros and StatusOk, whatever the
    // normalisation byte.
    for (float& v : d)
        v = 5;
    EXPECT_EQ(zylsCrossCorrNorm_32f(x, 4, x, 4, d, 3, -20, 0x0500, nullptr), StatusOk);
    EXPECT_EQ(d[0] + d[1] + d[2], 0.0f);
    // Only three lags were requested, so the fourth element keeps its fill value.
    EXPECT_EQ(d[3], 5.0f);
    // The FFT method needs the buffer.
    EXPECT_EQ(zylsCrossCorrNorm_32f(x, 4, x, 4, d, 4, 0, 2, nullptr), StatusNullPointer);
    // Unbiased divisors of equal lengths rise 1..n and fall again.
    const float one[3] = {1, 1, 1};
    float u[5];
    // The raw sums over lags -2 to 2 are 1, 2, 3, 2, 1, and dividing by the same pair counts makes
    // each result exactly 1.
    ASSERT_EQ(zylsCrossCorrNorm_32f(one, 3, one, 3, u, 5, -2, 0x201, nullptr), StatusOk);
    for (float v : u)
        EXPECT_EQ(v, 1.0f);
    // The conjugate is on the first source: x = (i, 1) gives r[1] = -i.
    const Zyl32fc z[2] = {{0, 1}, {1, 0}};
    Zyl32fc r[2];
    ASSERT_EQ(zylsAutoCorrNorm_32fc(z, 2, r, 2, 1, buf), StatusOk);
    EXPECT_EQ(r[1].re, 0.0f);
    EXPECT_EQ(r[1].im, -1.0f);
}

} // namespace
