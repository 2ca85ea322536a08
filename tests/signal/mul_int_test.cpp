// Integer multiplication by a constant and of two vectors, against the exact
// scale-factor rule computed here in 128 bits.
#include "zylsignal.h"

#include "common/scale_ref.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using zyltest::Guarded;
using zyltest::kernelLengths;
using zyltest::i128;
using zyltest::randomVector;
using zyltest::refScale;
using zyltest::withEdges;

namespace {


// Every value of a 16-bit type (or 8-bit), in order.
template <class T>
std::vector<T> allValues()
{
    // The counter is 64 bits wide because a counter of type T could never exceed the maximum of T,
    // and the loop would not end.
    std::vector<T> v;
    for (int64_t x = std::numeric_limits<T>::min(); x <= std::numeric_limits<T>::max(); ++x)
        v.push_back(T(x));
    return v;
}

// The values cluster around the widths of the types and of their products, where results change
// from saturated to scaled and from scaled to zero. The two int32 extremes catch arithmetic on the
// factor itself: -INT32_MIN, for example, does not fit in 32 bits.
const int kSf[] = {INT32_MIN, -1000, -70, -64, -63, -62, -40, -33, -32, -31, -30, -17, -16, -15, -14, -9, -8, -7,
                   -3, -1, 0, 1, 2, 3, 7, 8, 15, 16, 17, 18, 29, 30, 31, 32, 33, 34, 61, 62, 63, 64, 65, 100, 125,
                   126, 127, 128, INT32_MAX};

// ---- multiplication by a constant ----------------------------------------------------

TEST(MulCInt, EveryByteTimesEveryConstant)
{
    // Covers all 65536 byte pairs at 30 scale factors. The range reaches past both ends: from -8
    // down any nonzero product is at least 256 and saturates, and from 17 up even 255 * 255 =
    // 65025 scales to less than one half and gives 0.
    const auto x = allValues<uint8_t>();
    std::vector<uint8_t> d(256), io(256);
    for (int c = 0; c < 256; ++c) {
        for (int sf = -10; sf <= 19; ++sf) {
            ASSERT_EQ(zylsMulC_8u_Sfs(x.data(), uint8_t(c), d.data(), 256, sf), StatusOk);
            // The in-place form destroys its input, so io is reloaded for each factor.
            io = x;
            ASSERT_EQ(zylsMulC_8u_ISfs(uint8_t(c), io.data(), 256, sf), StatusOk);
            for (int i = 0; i < 256; ++i) {
                // x holds 0 to 255 in order, so the index i is also the operand.
                const uint8_t want = refScale<uint8_t>(i128(i) * c, sf);
                ASSERT_EQ(d[i], want) << i << "*" << c << " sf " << sf;
                ASSERT_EQ(io[i], want) << "in place " << i << "*" << c << " sf " << sf;
            }
        }
    }
}

TEST(MulCInt, Every16BitValueTimesChosenConstants)
{
    // All 65536 inputs run against each constant, so only the constants are sampled. They include
    // 46341, the smallest integer whose square (2147488281) passes 2^31, where an unsigned product
    // starts to look negative in 32 signed bits.
    const auto xs = allValues<int16_t>();
    const auto xu = allValues<uint16_t>();
    std::vector<int16_t> cs = {-32768, -32767, -3, -2, -1, 0, 1, 2, 3, 5, 255, 256, 16384, 32767};
    std::vector<uint16_t> cu = {0, 1, 2, 3, 5, 255, 32768, 46341, 65534, 65535};
    for (auto c : randomVector<int16_t>(6))
        cs.push_back(c);
    for (auto c : randomVector<uint16_t>(6))
        cu.push_back(c);
    std::vector<int16_t> ds(65536), is(65536);
    std::vector<uint16_t> du(65536), iu(65536);
    for (int sf : kSf) {
        for (int16_t c : cs) {
            ASSERT_EQ(zylsMulC_16s_Sfs(xs.data(), c, ds.data(), 65536, sf), StatusOk);
            is = xs;
            ASSERT_EQ(zylsMulC_16s_ISfs(c, is.data(), 65536, sf), StatusOk);
            for (int i = 0; i < 65536; ++i) {
                // Widening before the multiplication keeps the product exact; refScale then does
                // the only rounding and the saturation.
                const int16_t want = refScale<int16_t>(i128(xs[i]) * c, sf);
                ASSERT_EQ(ds[i], want) << xs[i] << "*" << c << " sf " << sf;
                ASSERT_EQ(is[i], want) << "in place " << xs[i] << "*" << c << " sf " << sf;
            }
        }
        for (uint16_t c : cu) {
            ASSERT_EQ(zylsMulC_16u_Sfs(xu.data(), c, du.data(), 65536, sf), StatusOk);
            iu = xu;
            ASSERT_EQ(zylsMulC_16u_ISfs(c, iu.data(), 65536, sf), StatusOk);
            for (int i = 0; i < 65536; ++i) {
                const uint16_t want = refScale<uint16_t>(i128(xu[i]) * c, sf);
                ASSERT_EQ(du[i], want) << xu[i] << "*" << c << " sf " << sf;
                ASSERT_EQ(iu[i], want) << "in place " << xu[i] << "*" << c << " sf " << sf;
            }
        }
    }
    // The form without a scale factor saturates.
    is = xs;
    // Equivalent to scale factor 0: -32768 * -3 = 98304 becomes 32767, and 20000 * -3 = -60000
    // becomes -32768.
    ASSERT_EQ(zylsMulC_16s_I(-3, is.data(), 65536), StatusOk);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(is[i], refScale<int16_t>(i128(xs[i]) * -3, 0));
}

// Adds the exact products first and scales the sum once. Scaling each product separately would
// differ: for (1 + 2i)(3 + 4i) at factor 2 the imaginary part is 10/4 = 2.5, giving 2, but 4/4 and
// 6/4 rounded apart give 1 + 2 = 3. W must be wider than 64 bits for 32-bit parts, since the sum
// can reach 2^63.
template <class C, class T, class W = i128>
void refMulComplex(const C& a, const C& b, int64_t sf, C& out)
{
    const W re = W(a.re) * b.re - W(a.im) * b.im;
    const W im = W(a.re) * b.im + W(a.im) * b.re;
    out.re = refScale<T>(re, sf);
    out.im = refScale<T>(im, sf);
}

// Fills the vector through a byte copy of 2n scalars, so T must be the component type of C, and a
// signed one because of the -1 entries.
template <class C, class T>
std::vector<C> complexWithEdges(size_t n)
{
    const auto p = withEdges<T>(2 * n);
    std::vector<C> v(n);
    std::memcpy(v.data(), p.data(), n * sizeof(C));
    constexpr T mn = std::numeric_limits<T>::min(), mx = std::numeric_limits<T>::max();
    const C special[] = {{mn, mn}, {mx, mx}, {mn, mx}, {0, mn}, {mn, 0}, {1, 0}, {0, 1}, {0, 0}, {-1, -1}};
    // Overwrites at most the first nine elements. The first special is the extreme case: with both
    // parts at the minimum, its square has real part 0 and imaginary part 2 * min * min, which is
    // 2^31 for 16 bits and 2^63 for 32 bits, one more than a signed integer of that width holds.
    for (size_t i = 0; i < n && i < 9; ++i)
        v[i] = special[i];
    return v;
}

TEST(MulCInt, ComplexConstantsIncludingTheSpecialOne)
{
    const auto x16 = complexWithEdges<Zyl16sc, int16_t>(3000);
    const auto x32 = complexWithEdges<Zyl32sc, int32_t>(1000);
    // An imaginary part of -32768 cannot be negated in 16 bits, so a kernel that forms -c.im for
    // the real part needs another path for it. The list has that value both with and without an
    // equal real part.
    std::vector<Zyl16sc> c16 = {{-32768, -32768}, {5, -32768}, {-32768, 5}, {0, 1}, {1, 0}, {0, 0}, {32767, 32767}, {-1, 0}};
    std::vector<Zyl32sc> c32 = {{INT32_MIN, INT32_MIN}, {0, 1}, {1, 0}, {0, 0}, {INT32_MAX, INT32_MIN}, {-1, 0}};
    // The appended vectors begin with the nine specials again, so these also act as constants and
    // meet the same specials in the data.
    for (auto c : complexWithEdges<Zyl16sc, int16_t>(20))
        c16.push_back(c);
    for (auto c : complexWithEdges<Zyl32sc, int32_t>(20))
        c32.push_back(c);
    for (int sf : kSf) {
        for (const auto& c : c16) {
            std::vector<Zyl16sc> d(x16.size()), io = x16;
            ASSERT_EQ(zylsMulC_16sc_Sfs(x16.data(), c, d.data(), int(d.size()), sf), StatusOk);
            ASSERT_EQ(zylsMulC_16sc_ISfs(c, io.data(), int(io.size()), sf), StatusOk);
            for (size_t i = 0; i < d.size(); ++i) {
                Zyl16sc w;
                refMulComplex<Zyl16sc, int16_t>(x16[i], c, sf, w);
                ASSERT_TRUE(d[i].re == w.re && d[i].im == w.im && io[i].re == w.re && io[i].im == w.im)
                    << "(" << x16[i].re << "," << x16[i].im << ")*(" << c.re << "," << c.im << ") sf " << sf << " got ("
                    << d[i].re << "," << d[i].im << ") want (" << w.re << "," << w.im << ")";
            }
            // Source equal to destination is the in-place form.
            std::vector<Zyl16sc> same = x16;
            // Passing one buffer as source and destination must give the same bytes as the ISfs
            // form, whose output the loop above has already checked against the reference.
            ASSERT_EQ(zylsMulC_16sc_Sfs(same.data(), c, same.data(), int(same.size()), sf), StatusOk);
            ASSERT_EQ(std::memcmp(same.data(), io.data(), io.size() * sizeof(Zyl16sc)), 0);
        }
        for (const auto& c : c32) {
            std::vector<Zyl32sc> d(x32.size()), io = x32;
            ASSERT_EQ(zylsMulC_32sc_Sfs(x32.data(), c, d.data(), int(d.size()), sf), StatusOk);
            ASSERT_EQ(zylsMulC_32sc_ISfs(c, io.data(), int(io.size()), sf), StatusOk);
            for (size_t i = 0; i < d.size(); ++i) {
                Zyl32sc w;
                refMulComplex<Zyl32sc, int32_t>(x32[i], c, sf, w);
                ASSERT_TRUE(d[i].re == w.re && d[i].im == w.im && io[i].re == w.re && io[i].im == w.im)
                    << "(" << x32[i].re << "," << x32[i].im << ")*(" << c.re << "," << c.im << ") sf " << sf;
            }
        }
    }
}

TEST(MulCInt, Wide32And64BitProducts)
{
    const auto x32 = withEdges<int32_t>(2000);
    const auto x64 = withEdges<int64_t>(2000);
    std::vector<int32_t> c32 = {INT32_MIN, INT32_MAX, -1, 0, 1, 2, 3, 65537};
    // The constants lie on both sides of 2^32 because a 64 by 64 bit product has to be assembled
    // from 32-bit halves when the high halves are not zero. Even INT64_MIN * INT64_MIN = 2^126
    // fits the 128-bit reference.
    std::vector<int64_t> c64 = {INT64_MIN, INT64_MAX, -1, 0, 1, 2, 3, int64_t(1) << 32, (int64_t(1) << 32) + 1, -(int64_t(1) << 40)};
    for (auto c : randomVector<int32_t>(6))
        c32.push_back(c);
    for (auto c : randomVector<int64_t>(6))
        c64.push_back(c);
    for (auto c : randomVector<int32_t>(6))
        c64.push_back(c); // magnitudes below 2^32
    for (int sf : kSf) {
        for (int32_t c : c32) {
            std::vector<int32_t> d(x32.size()), io = x32, dl(x32.size()), iol = x32;
            // Four entry points share one rule here: out of place and in place, each with a 32-bit
            // and a 64-bit length. They are all held to the same expected value.
            ASSERT_EQ(zylsMulC_32s_Sfs(x32.data(), c, d.data(), int(d.size()), sf), StatusOk);
            ASSERT_EQ(zylsMulC_32s_ISfs(c, io.data(), int(io.size()), sf), StatusOk);
            ASSERT_EQ(zylsMulC_32s_Sfs_L(x32.data(), c, dl.data(), int64_t(dl.size()), sf), StatusOk);
            ASSERT_EQ(zylsMulC_32s_ISfs_L(c, iol.data(), int64_t(iol.size()), sf), StatusOk);
            for (size_t i = 0; i < d.size(); ++i) {
                const int32_t want = refScale<int32_t>(i128(x32[i]) * c, sf);
                ASSERT_EQ(d[i], want) << x32[i] << "*" << c << " sf " << sf;
                ASSERT_EQ(io[i], want);
                ASSERT_EQ(dl[i], want);
                ASSERT_EQ(iol[i], want);
            }
        }
        for (int64_t c : c64) {
            std::vector<int64_t> io = x64;
            ASSERT_EQ(zylsMulC_64s_ISfs(c, io.data(), uint32_t(io.size()), sf), StatusOk);
            for (size_t i = 0; i < io.size(); ++i)
                ASSERT_EQ(io[i], refScale<int64_t>(i128(x64[i]) * c, sf)) << x64[i] << "*" << c << " sf " << sf;
        }
    }
}

// The product by a double is the product by the exact value of the double.
TEST(MulCInt, DoubleConstantOn64BitVector)
{
    const auto x = withEdges<int64_t>(500);
    std::vector<double> cs = {0.5, 1.5, -0.75, 3.0, 1e-5, -123456.789, 1e18, 1e-300, 4.9e-324, -2.5e-310, 1.0, -1.0};
    for (double c : randomVector<double>(6, 1e6))
        cs.push_back(c);
    for (int sf : {-200, -70, -63, -20, -1, 0, 1, 2, 20, 52, 53, 60, 70, 200}) {
        for (double c : cs) {
            int e2 = 0;
            // frexp returns f with magnitude from 0.5 up to 1, so f * 2^53 is an integer and m
            // loses nothing, even for subnormal constants. For c = 0.5 it gives f = 0.5 and e2 =
            // 0, hence m = 2^52.
            const double f = std::frexp(c, &e2);
            const i128 m = i128(std::ldexp(f, 53)); // c = m * 2^(e2 - 53) exactly
            std::vector<int64_t> io = x;
            ASSERT_EQ(zylsMulC_64f64s_ISfs(c, io.data(), uint32_t(io.size()), sf), StatusOk);
            // The exponent of the constant moves into the scale factor. With x = 3, c = 0.5 and sf
            // = 0 the reference scales 3 * 2^52 by 53 bits, which is 1.5 and rounds to 2. The
            // product stays below 2^117 in magnitude, so it fits i128.
            for (size_t i = 0; i < io.size(); ++i)
                ASSERT_EQ(io[i], refScale<int64_t>(i128(x[i]) * m, int64_t(sf) - (e2 - 53)))
                    << x[i] << "*" << c << " sf " << sf;
        }
    }
}

TEST(MulCInt, ValuesGivenForTheFamily)
{
    // Each lambda in this test runs a kernel on a single element, so the values below go through
    // the handling of short lengths and not through a full vector.
    auto m16s = [](int16_t x, int16_t c, int sf) {
        int16_t d = 0;
        zylsMulC_16s_Sfs(&x, c, &d, 1, sf);
        return int(d);
    };
    // The product is 2^30. At factor 0 it saturates, at 30 it is exactly 1, and at 31 it is 0.5, a
    // tie that goes to the even value 0.
    EXPECT_EQ(m16s(-32768, -32768, 0), 32767);
    EXPECT_EQ(m16s(-32768, -32768, 30), 1);
    EXPECT_EQ(m16s(-32768, -32768, 31), 0);
    // 1.5 goes to 2, 2.5 to 2, -1.5 to -2 and 0.5 to 0, so ties go to the even neighbour for both
    // signs.
    EXPECT_EQ(m16s(3, 1, 1), 2);
    EXPECT_EQ(m16s(5, 1, 1), 2);
    EXPECT_EQ(m16s(-3, 1, 1), -2);
    EXPECT_EQ(m16s(1, 1, 1), 0);
    // Negative factors shift left. 2^15 is one too large and saturates, while -2^15 is exactly the
    // minimum and needs no saturation.
    EXPECT_EQ(m16s(1, 1, -15), 32767);
    EXPECT_EQ(m16s(-1, 1, -15), -32768);
    EXPECT_EQ(m16s(1, 1, -14), 16384);
    EXPECT_EQ(m16s(0, 1, -16), 0);
    EXPECT_EQ(m16s(1, -1, -16), -32768);

    auto m8u = [](uint8_t x, uint8_t c, int sf) {
        uint8_t d = 0;
        zylsMulC_8u_Sfs(&x, c, &d, 1, sf);
        return int(d);
    };
    // 65025 / 2^16 is about 0.992 and rounds to 1; one more bit gives about 0.496 and 0. This is
    // the edge of the zero band for bytes.
    EXPECT_EQ(m8u(255, 255, 16), 1);
    EXPECT_EQ(m8u(255, 255, 17), 0);
    EXPECT_EQ(m8u(200, 255, 8), 199);
    EXPECT_EQ(m8u(1, 1, -7), 128);
    EXPECT_EQ(m8u(2, 1, -7), 255);
    EXPECT_EQ(m8u(3, 1, -8), 255);
    EXPECT_EQ(m8u(0, 7, -8), 0);

    auto m16u = [](uint16_t x, uint16_t c, int sf) {
        uint16_t d = 0;
        zylsMulC_16u_Sfs(&x, c, &d, 1, sf);
        return int(d);
    };
    // 65535 * 65535 = 4294836225 needs all 32 unsigned bits. Divided by 2^32 it is just under 1
    // and rounds to 1, and divided by 2^33 it is just under one half and rounds to 0.
    EXPECT_EQ(m16u(65535, 65535, 16), 65534);
    EXPECT_EQ(m16u(65535, 65535, 17), 32767);
    EXPECT_EQ(m16u(65535, 65535, 32), 1);
    EXPECT_EQ(m16u(65535, 65535, 33), 0);
    EXPECT_EQ(m16u(65535, 65535, 1), 65535);
    EXPECT_EQ(m16u(7, 1, -16), 65535);

    auto m16sc = [](Zyl16sc x, Zyl16sc c, int sf) {
        Zyl16sc d{};
        zylsMulC_16sc_Sfs(&x, c, &d, 1, sf);
        return std::pair<int, int>(d.re, d.im);
    };
    using P = std::pair<int, int>;
    // The square is 0 + 2^31 i. At factor 16 the imaginary part is 32768 and still saturates, at
    // 31 it is 1, and at 32 it is a tie that goes to 0.
    EXPECT_EQ(m16sc({-32768, -32768}, {-32768, -32768}, 0), P(0, 32767));
    EXPECT_EQ(m16sc({-32768, -32768}, {-32768, -32768}, 16), P(0, 32767));
    EXPECT_EQ(m16sc({-32768, -32768}, {-32768, -32768}, 31), P(0, 1));
    EXPECT_EQ(m16sc({-32768, -32768}, {-32768, -32768}, 32), P(0, 0));
    // i * (5 - 32768i) = 32768 + 5i, so the real part saturates by one. At factor 1 the parts are
    // 16384 and 2.5, and the latter rounds to 2.
    EXPECT_EQ(m16sc({0, 1}, {5, -32768}, 0), P(32767, 5));
    EXPECT_EQ(m16sc({0, 1}, {5, -32768}, 1), P(16384, 2));
    EXPECT_EQ(m16sc({1, 0}, {0, 1}, -16), P(0, 32767));
    EXPECT_EQ(m16sc({1, 0}, {0, 1}, -14), P(0, 16384));
    // Before scaling the result is 32768 - 98304i. The factor -1 doubles both parts, and they
    // saturate at opposite limits independently of each other.
    EXPECT_EQ(m16sc({1, 2}, {-32768, -32768}, -1), P(32767, -32768));
    EXPECT_EQ(m16sc({3, 3}, {-32768, -32768}, -1), P(0, -32768));

    auto m32s = [](int32_t x, int32_t c, int sf) {
        int32_t d = 0;
        zylsMulC_32s_Sfs(&x, c, &d, 1, sf);
        return int64_t(d);
    };
    EXPECT_EQ(m32s(INT32_MIN, INT32_MIN, 0), INT32_MAX);
    EXPECT_EQ(m32s(INT32_MIN, INT32_MIN, 62), 1);
    EXPECT_EQ(m32s(INT32_MIN, INT32_MIN, 63), 0);
    EXPECT_EQ(m32s(1, 1, -31), INT32_MAX);
    EXPECT_EQ(m32s(-1, 1, -31), INT32_MIN);
    EXPECT_EQ(m32s(-1, 1, -32), INT32_MIN);
    EXPECT_EQ(m32s(0, 1, -32), 0);

    Zyl32sc z{INT32_MIN, INT32_MIN}, zd{};
    // The imaginary part is 2^63 before scaling, so factors 62, 63 and 64 give 2, 1 and the tie
    // 0.5, which becomes 0. The expression &(zd = z) reloads the operand and passes its address in
    // one step, since the call works in place.
    for (auto [sf, wi] : {std::pair<int, int64_t>{0, INT32_MAX}, {62, 2}, {63, 1}, {64, 0}}) {
        zylsMulC_32sc_ISfs(Zyl32sc{INT32_MIN, INT32_MIN}, &(zd = z), 1, sf);
        EXPECT_EQ(zd.re, 0);
        EXPECT_EQ(zd.im, wi) << "sf " << sf;
    }
    // Multiplying 5 + INT32_MIN i by i makes the real part -INT32_MIN = 2^31, which saturates, and
    // moves the 5 into the imaginary part.
    Zyl32sc y{5, INT32_MIN};
    zylsMulC_32sc_Sfs(&y, Zyl32sc{0, 1}, &zd, 1, 0);
    EXPECT_EQ(zd.re, INT32_MAX);
    EXPECT_EQ(zd.im, 5);

    auto m64 = [](int64_t x, int64_t c, int sf) {
        zylsMulC_64s_ISfs(c, &x, 1, sf);
        return x;
    };
    EXPECT_EQ(m64(5, 3, 1), 8);
    EXPECT_EQ(m64(1, 3, 1), 2);
    EXPECT_EQ(m64(7, 1, 1), 4);
    EXPECT_EQ(m64(5, -1, 0), -5);
    EXPECT_EQ(m64(0, -1, 0), 0);
    // The true product 2^63 is one above INT64_MAX, so it saturates; 64-bit arithmetic that
    // wrapped would return INT64_MIN.
    EXPECT_EQ(m64(INT64_MIN, -1, 0), INT64_MAX);
    EXPECT_EQ(m64(INT64_MIN, INT64_MIN, 125), 2);
    EXPECT_EQ(m64(INT64_MIN, INT64_MIN, 126), 1);
    EXPECT_EQ(m64(INT64_MIN, INT64_MIN, 127), 0);
    EXPECT_EQ(m64(0, 1, -63), 0);
    EXPECT_EQ(m64(1, 1, -63), INT64_MAX);
    EXPECT_EQ(m64(-1, 1, -63), INT64_MIN);
    // 2^64 + 1 = 274177 * 67280421310721: just above one half at sf 65, so
    // it rounds up (every bit of the product counts).
    EXPECT_EQ(m64(274177, 67280421310721, 65), 1);
    // 2^64 + 2^63 - 1 = 311 * 88971434439113593: just below 1.5 at sf 64.
    EXPECT_EQ(m64(311, 88971434439113593, 64), 1);

    auto m64f = [](int64_t x, double c, int sf) {
        zylsMulC_64f64s_ISfs(c, &x, 1, sf);
        return x;
    };
    EXPECT_EQ(m64f(3, 0.5, 0), 2);
    EXPECT_EQ(m64f(5, 0.5, 0), 2);
    EXPECT_EQ(m64f(-3, 0.5, 0), -2);
    // An infinite constant behaves like a huge finite one: it saturates by the sign of the
    // product, and a zero element stays 0 rather than turning into a NaN case.
    EXPECT_EQ(m64f(1, 1e300, 0), INT64_MAX);
    EXPECT_EQ(m64f(-2, INFINITY, 0), INT64_MIN);
    EXPECT_EQ(m64f(0, INFINITY, 0), 0);
    EXPECT_EQ(m64f(7, -0.0, 0), 0);
    EXPECT_EQ(m64f(7, 0.0, 0), 0);
    EXPECT_EQ(m64f(2, NAN, 0), INT64_MIN); // NaN acts as -m * 2^972
    // A scale factor near the int32 limits does not wrap into the other band.
    EXPECT_EQ(m64f(5, 1e-300, INT32_MAX), 0);
    EXPECT_EQ(m64f(5, 1e300, INT32_MIN), INT64_MAX);
}

// Short cuts: a constant of 0 zeroes, a constant of 1 at scale factor 0 copies;
// the zero band writes zeros without reading the source.
TEST(MulCInt, ShortCutsAndZeroBands)
{
    // The destinations start at 7, so an element that a short cut fails to write shows up in the
    // comparison.
    std::vector<int16_t> s = withEdges<int16_t>(100), d(100, 7);
    ASSERT_EQ(zylsMulC_16s_Sfs(s.data(), 1, d.data(), 100, 0), StatusOk);
    EXPECT_EQ(d, s);
    // A zero constant must win over the saturating band: at factor -20 any nonzero product would
    // hit a limit, but zero times anything stays 0.
    ASSERT_EQ(zylsMulC_16s_Sfs(s.data(), 0, d.data(), 100, -20), StatusOk);
    EXPECT_EQ(d, std::vector<int16_t>(100, 0));
    std::vector<int16_t> io = s;
    ASSERT_EQ(zylsMulC_16s_ISfs(1, io.data(), 100, 0), StatusOk);
    EXPECT_EQ(io, s);
    std::vector<int32_t> s32 = withEdges<int32_t>(100), d32(100, 7);
    ASSERT_EQ(zylsMulC_32s_Sfs_L(s32.data(), 1, d32.data(), 100, 0), StatusOk);
    EXPECT_EQ(d32, s32);
    // d32 holds the copy of s32 from the call above. Even 5 * 2^31 divided by 2^70 is far below
    // one half, so the whole vector becomes 0.
    ASSERT_EQ(zylsMulC_32s_ISfs_L(5, d32.data(), 100, 70), StatusOk);
    EXPECT_EQ(d32, std::vector<int32_t>(100, 0));
    std::vector<int64_t> s64 = withEdges<int64_t>(100), io64 = s64;
    ASSERT_EQ(zylsMulC_64s_ISfs(1, io64.data(), 100, 0), StatusOk);
    EXPECT_EQ(io64, s64);
    ASSERT_EQ(zylsMulC_64s_ISfs(0, io64.data(), 100, -100), StatusOk);
    EXPECT_EQ(io64, std::vector<int64_t>(100, 0));
}

// Every length and destination alignment of the vector loops, in place too.
TEST(MulCInt, LengthsAndAlignments)
{
    for (int len : kernelLengths<uint8_t>()) {
        for (size_t off : {0, 1, 3}) {
            const auto s8 = withEdges<uint8_t>(len);
            const auto s16 = withEdges<int16_t>(len);
            // The offset for the 16-bit buffer is doubled so that it stays a multiple of the
            // element size.
            Guarded<uint8_t> d8(len, off);
            Guarded<int16_t> d16(len, 2 * off);
            // The four factors select a left shift, no shift, a shift by one and a longer right
            // shift. The buffers are reused between them, so the guards are checked after each
            // factor.
            for (int sf : {-3, 0, 1, 5}) {
                ASSERT_EQ(zylsMulC_8u_Sfs(s8.data(), 77, d8.p, len, sf), StatusOk);
                ASSERT_EQ(zylsMulC_16s_Sfs(s16.data(), -1234, d16.p, len, sf), StatusOk);
                for (int i = 0; i < len; ++i) {
                    ASSERT_EQ(d8.p[i], refScale<uint8_t>(i128(s8[i]) * 77, sf));
                    ASSERT_EQ(d16.p[i], refScale<int16_t>(i128(s16[i]) * -1234, sf));
                }
                ASSERT_TRUE(d8.guardsIntact() && d16.guardsIntact()) << "len " << len;
            }
        }
    }
}

// ---- multiplication of two vectors -----------------------------------------------------

TEST(MulInt, EveryPairOfBytes)
{
    std::vector<uint8_t> a(65536), b(65536), d(65536), io(65536);
    std::vector<uint16_t> w(65536);
    // Index i encodes a pair: a takes the low byte and b the high byte. For example i = 0x0203
    // gives a = 3 and b = 2, and 65536 indices cover each pair once.
    for (int i = 0; i < 65536; ++i) {
        a[i] = uint8_t(i);
        b[i] = uint8_t(i >> 8);
    }
    for (int sf = -10; sf <= 19; ++sf) {
        ASSERT_EQ(zylsMul_8u_Sfs(a.data(), b.data(), d.data(), 65536, sf), StatusOk);
        io = b;
        ASSERT_EQ(zylsMul_8u_ISfs(a.data(), io.data(), 65536, sf), StatusOk);
        for (int i = 0; i < 65536; ++i) {
            const uint8_t want = refScale<uint8_t>(i128(a[i]) * b[i], sf);
            ASSERT_EQ(d[i], want) << int(a[i]) << "*" << int(b[i]) << " sf " << sf;
            ASSERT_EQ(io[i], want);
        }
    }
    // The widening form has no scale factor and needs no saturation, since 255 * 255 = 65025 fits
    // 16 unsigned bits.
    ASSERT_EQ(zylsMul_8u16u(a.data(), b.data(), w.data(), 65536), StatusOk);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(w[i], a[i] * b[i]);
}

// Types without an in-place function pass nullptr for fnI. FI is then std::nullptr_t and if
// constexpr removes the in-place block, which would not compile with a null constant as the
// callee.
template <class S1, class S2, class T, class F2, class FI>
void checkMulScaled(const char* name, F2 fn, FI fnI, size_t n)
{
    const auto a = withEdges<S1>(n);
    // Only the first n of the n + 3 values take part, which is why the in-place copy below stops
    // at b.begin() + n.
    const auto b = withEdges<S2>(n + 3);
    std::vector<T> d(n);
    for (int sf : kSf) {
        ASSERT_EQ(fn(a.data(), b.data(), d.data(), int(n), sf), StatusOk) << name;
        for (size_t i = 0; i < n; ++i)
            ASSERT_EQ(int64_t(d[i]), int64_t(refScale<T>(i128(a[i]) * b[i], sf)))
                << name << " " << int64_t(a[i]) << "*" << int64_t(b[i]) << " sf " << sf;
        if constexpr (!std::is_same_v<FI, std::nullptr_t>) {
            std::vector<T> io(b.begin(), b.begin() + n);
            ASSERT_EQ(fnI(a.data(), io.data(), int(n), sf), StatusOk) << name;
            ASSERT_EQ(io, d) << name << " in place, sf " << sf;
        }
    }
}

TEST(MulInt, ScaledProductsOfEveryType)
{
    // Random pairs plus every pairing of the edge values.
    checkMulScaled<int16_t, int16_t, int16_t>("Mul_16s_Sfs", zylsMul_16s_Sfs, zylsMul_16s_ISfs, 4099);
    // The length 4099 is 4096 + 3, so elements remain after the full vectors and the remainder
    // code runs as well.
    checkMulScaled<uint16_t, uint16_t, uint16_t>("Mul_16u_Sfs", zylsMul_16u_Sfs, zylsMul_16u_ISfs, 4099);
    checkMulScaled<uint16_t, int16_t, int16_t>("Mul_16u16s_Sfs", zylsMul_16u16s_Sfs, nullptr, 4099);
    checkMulScaled<int16_t, int16_t, int32_t>("Mul_16s32s_Sfs", zylsMul_16s32s_Sfs, nullptr, 4099);

    const auto a = withEdges<int16_t>(1000), b = withEdges<int16_t>(1000);
    // The forms without a scale factor must equal the scaled rule at factor 0, and the in-place
    // one must agree with the out-of-place one.
    std::vector<int16_t> d(1000), io = b;
    ASSERT_EQ(zylsMul_16s(a.data(), b.data(), d.data(), 1000), StatusOk);
    ASSERT_EQ(zylsMul_16s_I(a.data(), io.data(), 1000), StatusOk);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(d[i], refScale<int16_t>(i128(a[i]) * b[i], 0));
        ASSERT_EQ(io[i], d[i]);
    }
}

TEST(MulInt, ComplexProductsAndAliasing)
{
    const auto a16 = complexWithEdges<Zyl16sc, int16_t>(2000), b16 = complexWithEdges<Zyl16sc, int16_t>(2000);
    const auto a32 = complexWithEdges<Zyl32sc, int32_t>(1000), b32 = complexWithEdges<Zyl32sc, int32_t>(1000);
    for (int sf : kSf) {
        // x and y test the destination being the first and the second source of the out-of-place
        // function, and io tests the ISfs form. A complex product reads both parts of both
        // operands for each output part, so storing one part too early would spoil the other.
        std::vector<Zyl16sc> d(a16.size()), x = a16, y = b16, io = b16;
        ASSERT_EQ(zylsMul_16sc_Sfs(a16.data(), b16.data(), d.data(), int(d.size()), sf), StatusOk);
        ASSERT_EQ(zylsMul_16sc_ISfs(a16.data(), io.data(), int(io.size()), sf), StatusOk);
        ASSERT_EQ(zylsMul_16sc_Sfs(x.data(), b16.data(), x.data(), int(x.size()), sf), StatusOk);
        ASSERT_EQ(zylsMul_16sc_Sfs(a16.data(), y.data(), y.data(), int(y.size()), sf), StatusOk);
        // Both inputs begin with the same nine specials, so the first elements are squares, among
        // them the one with both parts at the minimum, whose imaginary part is the largest
        // possible.
        for (size_t i = 0; i < d.size(); ++i) {
            Zyl16sc w;
            refMulComplex<Zyl16sc, int16_t>(a16[i], b16[i], sf, w);
            ASSERT_TRUE(d[i].re == w.re && d[i].im == w.im) << "16sc sf " << sf << " i " << i;
            ASSERT_TRUE(io[i].re == w.re && io[i].im == w.im && x[i].re == w.re && x[i].im == w.im &&
                        y[i].re == w.re && y[i].im == w.im)
                << "16sc aliased, sf " << sf;
        }
        std::vector<Zyl32sc> e(a32.size()), io32 = b32, x32 = a32;
        ASSERT_EQ(zylsMul_32sc_Sfs(a32.data(), b32.data(), e.data(), int(e.size()), sf), StatusOk);
        ASSERT_EQ(zylsMul_32sc_ISfs(a32.data(), io32.data(), int(io32.size()), sf), StatusOk);
        ASSERT_EQ(zylsMul_32sc_Sfs(x32.data(), b32.data(), x32.data(), int(x32.size()), sf), StatusOk);
        for (size_t i = 0; i < e.size(); ++i) {
            Zyl32sc w;
            refMulComplex<Zyl32sc, int32_t>(a32[i], b32[i], sf, w);
            ASSERT_TRUE(e[i].re == w.re && e[i].im == w.im && io32[i].re == w.re && io32[i].im == w.im &&
                        x32[i].re == w.re && x32[i].im == w.im)
                << "32sc sf " << sf << " i " << i;
        }
    }
}

// The 32s products are rounded to double precision before the scale
// factor's rounding; where the product needs at most 53 bits that is the
// exact rule.
TEST(MulInt, ThirtyTwoBitProductsInDoublePrecision)
{
    auto a = withEdges<int32_t>(3000), b = withEdges<int32_t>(3000);
    // Shifts the even elements down to at most 2^20 in magnitude, so their products are exact in a
    // double. The odd elements keep their full width and can reach products of 2^62, which covers
    // both branches of the check below.
    for (int i = 0; i < 3000; i += 2) {
        a[i] >>= 11; // products of at most 53 bits
        b[i] >>= 11;
    }
    for (int sf : kSf) {
        std::vector<int32_t> d(3000), io = b;
        ASSERT_EQ(zylsMul_32s_Sfs(a.data(), b.data(), d.data(), 3000, sf), StatusOk);
        ASSERT_EQ(zylsMul_32s_ISfs(a.data(), io.data(), 3000, sf), StatusOk);
        ASSERT_EQ(io, d);
        for (int i = 0; i < 3000; ++i) {
            const i128 p = i128(a[i]) * b[i];
            const bool exact = p < (i128(1) << 53) && -p < (i128(1) << 53);
            // Outside the exact products the rounding to double cannot show at these factors. At 0
            // a product of 2^53 or more saturates anyway, from -32 down any nonzero product
            // saturates, and from 63 up even 2^62 is at most one half and gives 0.
            if (exact || sf == 0 || sf <= -32 || sf >= 63) {
                ASSERT_EQ(d[i], refScale<int32_t>(p, sf)) << a[i] << "*" << b[i] << " sf " << sf;
            } else {
                // The double model: one rounding to 53 bits, then to nearest even.
                double q = (double(a[i]) * std::ldexp(1.0, -sf)) * double(b[i]);
                // Limits q before the cast, because converting a double outside the int32 range is
                // undefined.
                q = q < -2147483648.0 ? -2147483648.0 : (q > 2147483647.0 ? 2147483647.0 : q);
                ASSERT_EQ(d[i], int32_t(std::nearbyint(q))) << a[i] << "*" << b[i] << " sf " << sf;
            }
        }
    }
    // The exact product is 2^60 + 2^31 - 2^29 - 1, which at factor 30 lies just below 1073741825.5
    // and would round to 1073741825. Doubles near 2^60 are 256 apart, so the -1 is lost, the value
    // becomes a tie, and the even neighbour is 1073741826.
    int32_t x = 2147483647, y = 536870913, r = 0;
    ASSERT_EQ(zylsMul_32s_Sfs(&x, &y, &r, 1, 30), StatusOk);
    EXPECT_EQ(r, 1073741826); // the double product lies exactly on a tie
    // The caller's rounding mode does not reach the conversion, and is kept.
    const unsigned csr = _mm_getcsr();
    // Selects rounding toward zero, under which 3 / 2 would give 1; the expected 2 shows that the
    // conversion rounds to nearest. The register is read back before csr is restored, so after
    // shows what the function left behind.
    _mm_setcsr((csr & ~0x6000u) | 0x6000u);
    int32_t p = 3, q = 1;
    ASSERT_EQ(zylsMul_32s_Sfs(&p, &q, &r, 1, 1), StatusOk);
    const unsigned after = _mm_getcsr();
    _mm_setcsr(csr);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(after & 0x6000u, 0x6000u);
}

TEST(MulInt, ValuesGivenForTheFamily)
{
    auto m16s = [](int16_t a, int16_t b, int sf) {
        int16_t d = 0;
        zylsMul_16s_Sfs(&a, &b, &d, 1, sf);
        return int(d);
    };
    // 2^30 at factor 15 is 32768, one too large, and at 16 it is 16384. The ties 6/4 = 1.5 and
    // -10/4 = -2.5 further down go to 2 and -2.
    EXPECT_EQ(m16s(-32768, -32768, 15), 32767);
    EXPECT_EQ(m16s(-32768, -32768, 16), 16384);
    EXPECT_EQ(m16s(-32768, -32768, 30), 1);
    EXPECT_EQ(m16s(-32768, -32768, 31), 0);
    EXPECT_EQ(m16s(3, 2, 2), 2);
    EXPECT_EQ(m16s(-5, 2, 2), -2);
    EXPECT_EQ(m16s(1, -1, -16), -32768);
    auto m16u = [](uint16_t a, uint16_t b, int sf) {
        uint16_t d = 0;
        zylsMul_16u_Sfs(&a, &b, &d, 1, sf);
        return int(d);
    };
    EXPECT_EQ(m16u(65535, 65535, 31), 2);
    EXPECT_EQ(m16u(65535, 65535, 32), 1);
    // The two neighbours lie on either side of one half: 46341 squared is just above 2^31 and
    // rounds up to 1, while 46340 squared is just below and gives 0.
    EXPECT_EQ(m16u(46341, 46341, 32), 1);
    EXPECT_EQ(m16u(46340, 46340, 32), 0);
    EXPECT_EQ(m16u(32768, 65535, 32), 0);
    auto m16u16s = [](uint16_t a, int16_t b, int sf) {
        int16_t d = 0;
        zylsMul_16u16s_Sfs(&a, &b, &d, 1, sf);
        return int(d);
    };
    EXPECT_EQ(m16u16s(65535, -32768, 0), -32768);
    EXPECT_EQ(m16u16s(65535, -32768, 31), -1);
    EXPECT_EQ(m16u16s(65535, 32767, 16), 32767);
    EXPECT_EQ(m16u16s(1, 1, -15), 32767);
    EXPECT_EQ(m16u16s(1, -1, -15), -32768);
    EXPECT_EQ(m16u16s(0, -5, -15), 0);
    Zyl16sc a{1, 2}, b{3, 4}, d{};
    // The product is -5 + 10i. At factor 1 this gives -2.5, which rounds to -2, and 5; at factor 2
    // it gives -1.25, which rounds to -1, and 2.5, which rounds to 2.
    zylsMul_16sc_Sfs(&a, &b, &d, 1, 1);
    EXPECT_TRUE(d.re == -2 && d.im == 5);
    zylsMul_16sc_Sfs(&a, &b, &d, 1, 2);
    EXPECT_TRUE(d.re == -1 && d.im == 2);
    Zyl16sc m{-32768, -32768};
    for (auto [sf, wi] : {std::pair<int, int>{0, 32767}, {1, 32767}, {16, 32767}, {17, 16384}, {31, 1}, {32, 0}}) {
        zylsMul_16sc_Sfs(&m, &m, &d, 1, sf);
        EXPECT_TRUE(d.re == 0 && d.im == wi) << "sf " << sf;
    }
    Zyl32sc n{INT32_MIN, INT32_MIN}, e{};
    zylsMul_32sc_Sfs(&n, &n, &e, 1, 63);
    EXPECT_TRUE(e.re == 0 && e.im == 1);
    Zyl32sc one{1, 0}, mi{0, -1};
    // 1 * (-i) leaves -1 in the imaginary part, and 32 bits to the left that is -2^32, which
    // saturates. The zero real part must stay 0 although the factor lies in the saturating band.
    zylsMul_32sc_Sfs(&one, &mi, &e, 1, -32);
    EXPECT_TRUE(e.re == 0 && e.im == INT32_MIN);
}

// ---- argument checks ---------------------------------------------------------------------------

// Every check of the family in one table: pointers first, then the length;
// nothing is written when a check fails, whatever the scale factor.
TEST(MulIntChecks, StatusesAndNothingWritten)
{
    // The value 9 marks untouched destinations. Each row of the table must fail, so all the
    // buffers have to hold 9 at the end.
    uint8_t b8[4] = {9, 9, 9, 9};
    int16_t b16[4] = {9, 9, 9, 9};
    uint16_t u16[4] = {9, 9, 9, 9};
    int32_t b32[4] = {9, 9, 9, 9};
    int64_t b64[4] = {9, 9, 9, 9};
    Zyl16sc c16[2] = {{9, 9}, {9, 9}};
    Zyl32sc c32[2] = {{9, 9}, {9, 9}};
    const uint8_t s8[4] = {1, 2, 3, 4};
    const int16_t s16[4] = {1, 2, 3, 4};
    const uint16_t su16[4] = {1, 2, 3, 4};
    const int32_t s32[4] = {1, 2, 3, 4};
    const Zyl16sc sc16[2] = {{1, 2}, {3, 4}};
    const Zyl32sc sc32[2] = {{1, 2}, {3, 4}};
    struct Case {
        const char* name;
        std::function<StatusCode()> call;
        StatusCode want;
    };
    // Many rows pair a bad argument with a constant of 0 or 1 or with a factor such as 100. Those
    // would otherwise take the zeroing, copying or zero-band path, so a kernel that chose its path
    // before checking would return StatusOk or touch a null pointer.
    const Case cases[] = {
        {"MulC_8u_Sfs src", [&] { return zylsMulC_8u_Sfs(nullptr, 0, b8, 4, 0); }, StatusNullPointer},
        {"MulC_8u_Sfs dst", [&] { return zylsMulC_8u_Sfs(s8, 2, nullptr, 0, 100); }, StatusNullPointer},
        {"MulC_8u_Sfs len", [&] { return zylsMulC_8u_Sfs(s8, 0, b8, 0, 100); }, StatusBadSize},
        {"MulC_8u_ISfs", [&] { return zylsMulC_8u_ISfs(0, nullptr, 4, 100); }, StatusNullPointer},
        {"MulC_8u_ISfs len", [&] { return zylsMulC_8u_ISfs(1, b8, -1, 0); }, StatusBadSize},
        {"MulC_16s_Sfs src", [&] { return zylsMulC_16s_Sfs(nullptr, 1, b16, 4, 0); }, StatusNullPointer},
        {"MulC_16s_Sfs len", [&] { return zylsMulC_16s_Sfs(s16, 0, b16, 0, 40); }, StatusBadSize},
        {"MulC_16s_ISfs", [&] { return zylsMulC_16s_ISfs(1, nullptr, 4, 0); }, StatusNullPointer},
        {"MulC_16s_I", [&] { return zylsMulC_16s_I(1, b16, 0); }, StatusBadSize},
        {"MulC_16u_Sfs copy", [&] { return zylsMulC_16u_Sfs(nullptr, 1, u16, 4, 0); }, StatusNullPointer},
        {"MulC_16u_Sfs zero", [&] { return zylsMulC_16u_Sfs(su16, 0, nullptr, 4, 0); }, StatusNullPointer},
        {"MulC_16u_Sfs zero len", [&] { return zylsMulC_16u_Sfs(su16, 0, u16, 0, 0); }, StatusBadSize},
        {"MulC_16u_Sfs len", [&] { return zylsMulC_16u_Sfs(su16, 3, u16, 0, 20); }, StatusBadSize},
        {"MulC_16u_ISfs", [&] { return zylsMulC_16u_ISfs(0, nullptr, 4, 0); }, StatusNullPointer},
        {"MulC_16u_ISfs len", [&] { return zylsMulC_16u_ISfs(3, u16, 0, 40); }, StatusBadSize},
        {"MulC_16sc_Sfs", [&] { return zylsMulC_16sc_Sfs(nullptr, Zyl16sc{1, 1}, nullptr, 2, 0); }, StatusNullPointer},
        {"MulC_16sc_Sfs len", [&] { return zylsMulC_16sc_Sfs(sc16, Zyl16sc{1, 1}, c16, 0, 40); }, StatusBadSize},
        {"MulC_16sc_ISfs", [&] { return zylsMulC_16sc_ISfs(Zyl16sc{1, 1}, nullptr, 0, 0); }, StatusNullPointer},
        {"MulC_32s_Sfs", [&] { return zylsMulC_32s_Sfs(s32, 0, nullptr, 4, 0); }, StatusNullPointer},
        {"MulC_32s_Sfs len", [&] { return zylsMulC_32s_Sfs(s32, 0, b32, 0, 0); }, StatusBadSize},
        {"MulC_32s_ISfs", [&] { return zylsMulC_32s_ISfs(2, nullptr, 4, 0); }, StatusNullPointer},
        {"MulC_32s_Sfs_L ptr first", [&] { return zylsMulC_32s_Sfs_L(nullptr, 2, b32, 0, 0); }, StatusNullPointer},
        {"MulC_32s_Sfs_L len", [&] { return zylsMulC_32s_Sfs_L(s32, 2, b32, 0, 0); }, StatusBadSize},
        {"MulC_32s_ISfs_L", [&] { return zylsMulC_32s_ISfs_L(2, b32, -5, 80); }, StatusBadSize},
        {"MulC_32sc_Sfs", [&] { return zylsMulC_32sc_Sfs(nullptr, Zyl32sc{1, 1}, c32, 2, 0); }, StatusNullPointer},
        {"MulC_32sc_ISfs len", [&] { return zylsMulC_32sc_ISfs(Zyl32sc{1, 1}, c32, 0, 100); }, StatusBadSize},
        {"MulC_64s_ISfs", [&] { return zylsMulC_64s_ISfs(0, nullptr, 4, 0); }, StatusNullPointer},
        {"MulC_64s_ISfs len", [&] { return zylsMulC_64s_ISfs(0, b64, 0, 200); }, StatusBadSize},
        {"MulC_64f64s_ISfs", [&] { return zylsMulC_64f64s_ISfs(1.5, nullptr, 4, 0); }, StatusNullPointer},
        {"MulC_64f64s_ISfs len", [&] { return zylsMulC_64f64s_ISfs(1.5, b64, 0, 0); }, StatusBadSize},
        {"Mul_8u_Sfs", [&] { return zylsMul_8u_Sfs(s8, nullptr, b8, 4, 0); }, StatusNullPointer},
        {"Mul_8u_Sfs zero band", [&] { return zylsMul_8u_Sfs(nullptr, s8, b8, 4, 100); }, StatusNullPointer},
        {"Mul_8u_ISfs len", [&] { return zylsMul_8u_ISfs(s8, b8, 0, 100); }, StatusBadSize},
        {"Mul_8u16u", [&] { return zylsMul_8u16u(s8, s8, nullptr, 4); }, StatusNullPointer},
        {"Mul_8u16u len", [&] { return zylsMul_8u16u(s8, s8, u16, 0); }, StatusBadSize},
        {"Mul_16s", [&] { return zylsMul_16s(nullptr, nullptr, nullptr, 0); }, StatusNullPointer},
        {"Mul_16s_I len", [&] { return zylsMul_16s_I(s16, b16, 0); }, StatusBadSize},
        {"Mul_16s_Sfs", [&] { return zylsMul_16s_Sfs(s16, s16, nullptr, 4, 50); }, StatusNullPointer},
        {"Mul_16s_ISfs", [&] { return zylsMul_16s_ISfs(nullptr, b16, 4, 0); }, StatusNullPointer},
        {"Mul_16u_Sfs len", [&] { return zylsMul_16u_Sfs(su16, su16, u16, -3, 0); }, StatusBadSize},
        {"Mul_16u_ISfs", [&] { return zylsMul_16u_ISfs(su16, nullptr, 4, 0); }, StatusNullPointer},
        {"Mul_16u16s_Sfs", [&] { return zylsMul_16u16s_Sfs(nullptr, s16, b16, 4, 0); }, StatusNullPointer},
        {"Mul_16u16s_Sfs len", [&] { return zylsMul_16u16s_Sfs(su16, s16, b16, 0, 0); }, StatusBadSize},
        {"Mul_16s32s_Sfs", [&] { return zylsMul_16s32s_Sfs(s16, s16, nullptr, 4, -40); }, StatusNullPointer},
        {"Mul_16s32s_Sfs len", [&] { return zylsMul_16s32s_Sfs(s16, s16, b32, 0, -40); }, StatusBadSize},
        {"Mul_16sc_Sfs", [&] { return zylsMul_16sc_Sfs(sc16, nullptr, c16, 2, 0); }, StatusNullPointer},
        {"Mul_16sc_Sfs dst=src2", [&] { return zylsMul_16sc_Sfs(nullptr, c16, c16, 2, 0); }, StatusNullPointer},
        {"Mul_16sc_Sfs len", [&] { return zylsMul_16sc_Sfs(sc16, sc16, c16, 0, 0); }, StatusBadSize},
        {"Mul_16sc_ISfs", [&] { return zylsMul_16sc_ISfs(nullptr, c16, 2, 0); }, StatusNullPointer},
        {"Mul_32sc_Sfs", [&] { return zylsMul_32sc_Sfs(sc32, sc32, nullptr, 2, 0); }, StatusNullPointer},
        {"Mul_32sc_ISfs len", [&] { return zylsMul_32sc_ISfs(sc32, c32, 0, 0); }, StatusBadSize},
        {"Mul_32s_Sfs", [&] { return zylsMul_32s_Sfs(s32, nullptr, b32, 4, 5); }, StatusNullPointer},
        {"Mul_32s_ISfs len", [&] { return zylsMul_32s_ISfs(s32, b32, 0, 5); }, StatusBadSize},
    };
    // The stored lambdas are called only here, and the name of the row identifies a wrong status
    // in the output.
    for (const auto& c : cases)
        EXPECT_EQ(c.call(), c.want) << c.name;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b8[i], 9);
        EXPECT_EQ(b16[i], 9);
        EXPECT_EQ(u16[i], 9);
        EXPECT_EQ(b32[i], 9);
        EXPECT_EQ(b64[i], 9);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(c16[i].re == 9 && c16[i].im == 9);
        EXPECT_TRUE(c32[i].re == 9 && c32[i].im == 9);
    }
}

} // namespace
