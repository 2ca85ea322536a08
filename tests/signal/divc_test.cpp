// Division by a constant and of a constant. The integer results are checked
// against the definition of the rule: y is x * 2^-sf / v rounded half to
// even and saturated when |e - y| <= 1/2 for the exact e (a half only for an
// even y), or y is a bound that the rounded e reaches or passes. That is
// decided with integer products alone, so every operand pair can be checked
// quickly.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using zyltest::Guarded;
using zyltest::bigTests;
using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

using i128 = __int128;

// Is y the rounded, saturated value of num / den (den > 0)?
// t = 2 den (e - y) must lie within [-den, den]; a bound may lie anywhere
// beyond; where |t| = den the tie goes to the even neighbour.
template <class I>
bool isRoundedQuotient(I num, I den, int64_t y, int64_t lo, int64_t hi)
{
    // Doubling both terms keeps a half as a whole number: for 91 / 14 and y = 6 it is 182 - 168 =
    // 14 = den, an exact tie that y may keep because it is even. With y = 7 it is -14, a tie
    // again, but refused because y is odd. With 16-bit operands and the shifts the callers allow,
    // all products stay far inside int64_t.
    const I t = 2 * num - 2 * I(y) * den;
    const bool odd = (y & 1) != 0;
    if (y == hi && y == lo)
        return true;
    // At the upper bound only the lower side is limited, since a larger e saturates to hi. For hi
    // = 255, e = 254.5 is a tie that belongs to the even 254, so an odd bound needs e strictly
    // above y - 1/2.
    if (y == hi)
        return t > -den || (t == -den && !odd);
    if (y == lo)
        return t < den || (t == den && !odd);
    if (t > den || t < -den)
        return false;
    return !((t == den || t == -den) && odd);
}

// num and den for x * 2^-sf / v; false when the left shift makes every
// nonzero x saturate (then only the sign matters).
bool quotientTerms(int64_t x, int64_t v, int sf, int64_t& num, int64_t& den)
{
    // The sign moves from the divisor into the numerator, because isRoundedQuotient needs den > 0.
    // The operands are at most 16 bits wide, so negating them as int64_t cannot overflow, not even
    // for -32768. v must not be zero.
    num = v < 0 ? -x : x;
    den = v < 0 ? -v : v;
    if (sf > 0) {
        // A positive sf scales the divisor instead of the dividend, so no bits of x are lost. The
        // tests here go up to sf = 18, which gives at most 65535 * 2^18.
        den <<= sf;
    } else if (sf < 0) {
        // From sf = -32 on, even the smallest nonzero quotient is out of range: 1 * 2^32 / 65535
        // is about 65537, above 65535. On false, num and den are left unshifted and the caller
        // must not use them. At -31 the numerator is still below 2^47.
        if (sf < -31)
            return false;
        num *= int64_t(1) << -sf;
    }
    return true;
}

// Tells whether got is the right result for one operand pair. The bounds come from T, so the same
// code serves signed and unsigned types. When quotientTerms gives up, zero stays zero and other
// values go to the bound chosen by the signs of x and v; for unsigned T the signs agree, so that
// is hi.
template <class T>
bool isQuotient(int64_t x, int64_t v, int sf, T got)
{
    constexpr int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    int64_t num, den;
    if (quotientTerms(x, v, sf, num, den))
        return isRoundedQuotient<int64_t>(num, den, got, lo, hi);
    return got == (x == 0 ? 0 : ((x < 0) != (v < 0) ? lo : hi));
}

// Same test as isQuotient, but a failure carries the operands. The result is printed as int64_t
// because a uint8_t would otherwise stream as a character.
template <class T>
::testing::AssertionResult checkQuotient(const char* what, int64_t x, int64_t v, int sf, T got)
{
    if (isQuotient<T>(x, v, sf, got))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " " << x << " / " << v << " sf " << sf << " gave " << int64_t(got);
}

// Checks a whole vector; reports the first wrong element.
template <class T>
::testing::AssertionResult checkQuotients(const char* what, const T* x, int64_t v, int sf, const T* got, size_t n)
{
    // The loop uses the plain bool test and builds an assertion message only for the first element
    // that fails, which keeps the sweeps over 65536 elements cheap.
    for (size_t i = 0; i < n; ++i)
        if (!isQuotient<T>(x[i], v, sf, got[i]))
            return checkQuotient<T>(what, x[i], v, sf, got[i]);
    return ::testing::AssertionSuccess();
}

// Lists each value of T in ascending order, so the value x sits at index x - min. The counter is
// wider than T on purpose: a counter of type T would wrap at its maximum and the loop would not
// end.
template <class T>
std::vector<T> allValues()
{
    std::vector<T> v;
    for (int64_t x = std::numeric_limits<T>::min(); x <= std::numeric_limits<T>::max(); ++x)
        v.push_back(T(x));
    return v;
}

// Sets the SSE rounding mode for one scope and puts the previous control word back on exit, also
// when an ASSERT returns early from the test.
class MxcsrScope {
public:
    // Bits 0x6000 of MXCSR hold the rounding mode: 0x2000 rounds down, 0x4000 up, 0x6000 toward
    // zero, and 0 to nearest. The other bits, such as exception masks, are kept as the caller had
    // them.
    explicit MxcsrScope(unsigned roundField) : saved_(_mm_getcsr()) { _mm_setcsr((saved_ & ~0x6000u) | roundField); }
    ~MxcsrScope() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
};

// ---- integer DivC --------------------------------------------------------------------------

TEST(DivCInt, EveryByteByEveryDivisor)
{
    const auto x = allValues<uint8_t>();
    std::vector<uint8_t> d(256), io(256);
    // Zero is left out because it is refused with a status of its own. The scale factors run past
    // both ends of the useful range: at sf = 9 even 255 / 512 rounds to 0, and at sf = -16 even
    // 65536 / 255 = 257 saturates.
    for (int v = 1; v < 256; ++v) {
        for (int sf = -18; sf <= 11; ++sf) {
            ASSERT_EQ(zylsDivC_8u_Sfs(x.data(), uint8_t(v), d.data(), 256, sf), StatusOk);
            io = x; // in place from an odd offset, so element loops meet every value too
            ASSERT_EQ(zylsDivC_8u_ISfs(uint8_t(v), io.data() + 3, 253, sf), StatusOk);
            for (int i = 0; i < 256; ++i) {
                ASSERT_TRUE(checkQuotient<uint8_t>("8u", i, v, sf, d[i]));
                // The first three bytes lie before the in-place range and must keep their input.
                // The others must match the out-of-place result, which the line above has already
                // checked against the rule; x[i] equals i, so i serves as the operand there.
                ASSERT_EQ(io[i], i < 3 ? x[i] : d[i]);
            }
        }
    }
}

// Every 16-bit element by divisors rich in exact halves, at every scale
// factor of every band.
TEST(DivCInt, Every16BitValueByChosenDivisors)
{
    const auto xs = allValues<int16_t>();
    const auto xu = allValues<uint16_t>();
    std::vector<int16_t> vs = {1, -1, 2, -2, 3, -3, 4, 6, -6, 7, 10, 14, -14, 50, 100, 255, 256, -1000, 4097, 32767, -32767, -32768};
    std::vector<uint16_t> vu = {1, 2, 3, 4, 6, 7, 14, 50, 100, 255, 256, 1000, 4097, 32768, 50176, 65534, 65535};
    // A random zero is swapped for 9, since a zero divisor would return an error instead of
    // StatusOk.
    for (int16_t v : randomVector<int16_t>(4))
        vs.push_back(v == 0 ? 9 : v);
    for (uint16_t v : randomVector<uint16_t>(4))
        vu.push_back(v == 0 ? 9 : v);
    std::vector<int16_t> ds(65536), is(65536);
    std::vector<uint16_t> du(65536), iu(65536);
    // The ends reach past the points where the results become constant: at sf = 17, 65535 / 131072
    // is just under 1/2 and gives 0, while at -32 and below each nonzero element saturates.
    for (int sf = -33; sf <= 18; ++sf) {
        for (int16_t v : vs) {
            ASSERT_EQ(zylsDivC_16s_Sfs(xs.data(), v, ds.data(), 65536, sf), StatusOk);
            is = xs;
            // Starting at element 1 shifts the data by one element against the out-of-place call,
            // so values fall on other positions within a vector. Element 0 takes no part and is
            // left out of the comparison.
            ASSERT_EQ(zylsDivC_16s_ISfs(v, is.data() + 1, 65535, sf), StatusOk);
            ASSERT_TRUE(checkQuotients<int16_t>("16s", xs.data(), v, sf, ds.data(), 65536));
            ASSERT_TRUE(std::equal(is.begin() + 1, is.end(), ds.begin() + 1)) << "in place, " << v << " sf " << sf;
        }
        for (uint16_t v : vu) {
            ASSERT_EQ(zylsDivC_16u_Sfs(xu.data(), v, du.data(), 65536, sf), StatusOk);
            iu = xu;
            ASSERT_EQ(zylsDivC_16u_ISfs(v, iu.data() + 1, 65535, sf), StatusOk);
            ASSERT_TRUE(checkQuotients<uint16_t>("16u", xu.data(), v, sf, du.data(), 65536));
            ASSERT_TRUE(std::equal(iu.begin() + 1, iu.end(), du.begin() + 1)) << "in place, " << v << " sf " << sf;
        }
    }
}

// Every divisor, on the elements that make exact halves and their
// neighbours (and random ones).
TEST(DivCInt, EveryDivisorAtItsHalves)
{
    std::vector<int16_t> xs;
    std::vector<uint16_t> xu;
    std::vector<int16_t> ds;
    std::vector<uint16_t> du;
    const auto rs = randomVector<int16_t>(48);
    const auto ru = randomVector<uint16_t>(48);
    // One loop serves both types: values up to 32767 go to the signed function and values from 1
    // up to the unsigned one, so 1 to 32767 are tested with both.
    for (int64_t v = -32768; v <= 65535; ++v) {
        if (v == 0)
            continue;
        for (int sf : {0, 1, -1, 3, -4}) {
            xs.clear();
            xu.clear();
            // x * 2^-sf / v = m + 1/2  <=>  x = (2m + 1) v 2^(sf-1).
            for (int64_t m = -6; m <= 6; ++m) {
                // For v = 14, sf = 0 and m = 6 this gives 13 * 14 / 2 = 91, and 91 / 14 = 6.5. The
                // factors are small integers and a power of two, so the double is exact. If no
                // integer hits the half, x ends in a fraction and the rounded value and its
                // neighbours still lie around it.
                const double x = double(2 * m + 1) * double(v) * std::ldexp(1.0, sf - 1);
                for (int64_t dx = -1; dx <= 1; ++dx) {
                    const int64_t xi = int64_t(std::llround(x)) + dx;
                    // Candidates outside the element type are dropped instead of wrapped, as a
                    // wrapped value would no longer be near a half.
                    if (v <= 32767 && xi >= -32768 && xi <= 32767)
                        xs.push_back(int16_t(xi));
                    if (v >= 1 && xi >= 0 && xi <= 65535)
                        xu.push_back(uint16_t(xi));
                }
            }
            if (v <= 32767) {
                // The random elements also keep the vector from being empty when few candidates
                // fit the type; a length of zero would be refused with StatusBadSize.
                xs.insert(xs.end(), rs.begin(), rs.end());
                ds.resize(xs.size());
                ASSERT_EQ(zylsDivC_16s_Sfs(xs.data(), int16_t(v), ds.data(), int(xs.size()), sf), StatusOk);
                for (size_t i = 0; i < xs.size(); ++i)
                    ASSERT_TRUE(checkQuotient<int16_t>("16s", xs[i], v, sf, ds[i]));
            }
            if (v >= 1) {
                xu.insert(xu.end(), ru.begin(), ru.end());
                du.resize(xu.size());
                ASSERT_EQ(zylsDivC_16u_Sfs(xu.data(), uint16_t(v), du.data(), int(xu.size()), sf), StatusOk);
                for (size_t i = 0; i < xu.size(); ++i)
                    ASSERT_TRUE(checkQuotient<uint16_t>("16u", xu[i], v, sf, du[i]));
            }
        }
    }
}

// Every pair of 16-bit operands at a few scale factors (long: set
// ZYL_BIG_TESTS=1).
TEST(DivCInt, EveryPairOf16BitOperands)
{
    if (!bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    const auto xs = allValues<int16_t>();
    const auto xu = allValues<uint16_t>();
    std::vector<int16_t> ds(65536);
    std::vector<uint16_t> du(65536);
    // A full run makes 65535 signed and 65535 unsigned divisors for each scale factor, each over
    // 65536 elements, so only a few factors are used: none, one step each way, and a left shift
    // that saturates many results.
    for (int sf : {0, 1, -1, -7}) {
        for (int v = -32768; v <= 65535; ++v) {
            if (v == 0)
                continue;
            if (v <= 32767) {
                ASSERT_EQ(zylsDivC_16s_Sfs(xs.data(), int16_t(v), ds.data(), 65536, sf), StatusOk);
                ASSERT_TRUE(checkQuotients<int16_t>("16s", xs.data(), v, sf, ds.data(), 65536));
            }
            if (v >= 1) {
                ASSERT_EQ(zylsDivC_16u_Sfs(xu.data(), uint16_t(v), du.data(), 65536, sf), StatusOk);
                ASSERT_TRUE(checkQuotients<uint16_t>("16u", xu.data(), v, sf, du.data(), 65536));
            }
        }
    }
}

// The results are those of the rule whatever the caller's rounding mode, at
// every position of the vector.
TEST(DivCInt, IndependentOfRoundingModeAndPosition)
{
    const auto x = randomVector<int16_t>(4099);
    std::vector<int16_t> ref(4099), got(4099);
    // The reference is made in the mode the test starts with. x * 2 / -6 is -x / 3, whose
    // fractions are thirds, so a directed mode leaking into the result shows: x = 5 gives -1.67
    // and must be -2, while rounding up or toward zero would give -1.
    ASSERT_EQ(zylsDivC_16s_Sfs(x.data(), -6, ref.data(), 4099, -1), StatusOk);
    for (unsigned mode : {0x2000u, 0x4000u, 0x6000u}) {
        MxcsrScope m(mode);
        ASSERT_EQ(zylsDivC_16s_Sfs(x.data(), -6, got.data(), 4099, -1), StatusOk);
        // The function may change the rounding mode for its own work, but it has to hand back the
        // one the caller had set.
        ASSERT_EQ(_mm_getcsr() & 0x6000u, mode);
        EXPECT_EQ(got, ref) << "mode " << mode;
    }
    for (int len : kernelLengths<int16_t>()) {
        for (size_t off : {0, 2, 6}) {
            // All elements are the same exact half, so the expected value does not depend on the
            // index. A vector body, a tail or an alignment prologue that rounds ties in another
            // way shows up at its own position.
            std::vector<int16_t> s(len, 91); // 91 / 14 = 6.5 everywhere
            Guarded<int16_t> d(len, off);
            std::vector<uint16_t> u(len, 147); // 147 * 2^9 / 50176 = 1.5
            Guarded<uint16_t> e(len, off);
            ASSERT_EQ(zylsDivC_16s_Sfs(s.data(), 14, d.p, len, 0), StatusOk);
            ASSERT_EQ(zylsDivC_16u_Sfs(u.data(), 50176, e.p, len, -9), StatusOk);
            for (int i = 0; i < len; ++i) {
                ASSERT_EQ(d.p[i], 6) << "len " << len << " i " << i;
                ASSERT_EQ(e.p[i], 2) << "len " << len << " i " << i;
            }
            ASSERT_TRUE(d.guardsIntact() && e.guardsIntact());
        }
    }
}

// Checks one component of a complex quotient. part is that component of x times the conjugate of v
// and mag is |v|^2, so part / mag is the exact value before scaling.
template <class I>
bool check16scPart(i128 part, i128 mag, int sf, int16_t got)
{
    // mag is at most 2^31, so from sf = -61 on a nonzero part gives at least 2^61 / 2^31 = 2^30
    // and saturates. Returning here also keeps the shifts below small and avoids negating
    // INT32_MIN.
    if (sf < -60)
        return got == (part == 0 ? 0 : (part < 0 ? -32768 : 32767));
    if (sf > 60)
        return got == 0; // |part| / mag is at most 32768
    // |part| is at most 2 * 32768^2 = 2^31, and with shifts of 60 at most it stays at 2^91 or
    // below. The products in isRoundedQuotient, with y up to 2^15, therefore fit in 128 bits.
    const i128 num = sf < 0 ? part * (i128(1) << -sf) : part;
    const i128 den = sf > 0 ? mag << sf : mag;
    return isRoundedQuotient<i128>(num, den, got, -32768, 32767);
}

TEST(DivCInt, ComplexDivisors)
{
    auto x = randomVector<int16_t>(2 * 3000);
    const int16_t edges[] = {-32768, 32767, 0, 1, -1, 2, 3};
    // The components alternate between re and im. A step of 3 is odd, so the edge values land on
    // both kinds in turn.
    for (size_t i = 0; i < x.size(); i += 3)
        x[i] = edges[(i / 3) % 7];
    std::vector<Zyl16sc> s(3000);
    std::memcpy(s.data(), x.data(), sizeof(Zyl16sc) * 3000);
    // The first divisor has the largest squared magnitude, 2 * 32768^2 = 2^31, one more than a
    // signed 32-bit integer can hold. The purely real and purely imaginary ones make one product
    // in each component vanish.
    std::vector<Zyl16sc> vs = {{-32768, -32768}, {0, -32768}, {-32768, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {3, -4}, {32767, 32767}, {-7, 5}};
    for (int i = 0; i < 6; ++i) {
        const auto r = randomVector<int16_t>(2);
        // Setting the lowest bit makes the imaginary part odd, so a random divisor cannot be zero.
        vs.push_back({r[0], int16_t(r[1] | 1)});
    }
    for (int sf : {INT32_MIN, -2000, -1024, -100, -47, -46, -40, -31, -20, -17, -16, -15, -1, 0, 1, 2, 14, 15, 16, 17, INT32_MAX}) {
        for (const auto& v : vs) {
            std::vector<Zyl16sc> d(3000), io = s;
            ASSERT_EQ(zylsDivC_16sc_Sfs(s.data(), v, d.data(), 3000, sf), StatusOk);
            ASSERT_EQ(zylsDivC_16sc_ISfs(v, io.data(), 3000, sf), StatusOk);
            const i128 mag = i128(v.re) * v.re + i128(v.im) * v.im;
            for (int i = 0; i < 3000; ++i) {
                // a and b are the real and imaginary parts of s * conj(v). For 1 / i they are 0
                // and -1 with mag 1, so the quotient is -i.
                const i128 a = i128(s[i].re) * v.re + i128(s[i].im) * v.im;
                const i128 b = i128(s[i].im) * v.re - i128(s[i].re) * v.im;
                ASSERT_TRUE(check16scPart<i128>(a, mag, sf, d[i].re) && check16scPart<i128>(b, mag, sf, d[i].im))
                    << "(" << s[i].re << "," << s[i].im << ")/(" << v.re << "," << v.im << ") sf " << sf << " gave ("
                    << d[i].re << "," << d[i].im << ")";
                ASSERT_TRUE(io[i].re == d[i].re && io[i].im == d[i].im);
            }
        }
    }
}

TEST(DivCInt, ValuesGivenForTheFamily)
{
    // The helpers in this test run one element through the function and return it as int, so that
    // EXPECT_EQ prints numbers. They ignore the status.
    auto d8 = [](uint8_t x, uint8_t v, int sf) {
        uint8_t d = 0;
        zylsDivC_8u_Sfs(&x, v, &d, 1, sf);
        return int(d);
    };
    // 183 / 122 is exactly 1.5 and goes up to the even 2, while 91 / 14 = 6.5 goes down to 6 and 7
    // / 14 = 0.5 to 0.
    EXPECT_EQ(d8(183, 122, 0), 2);
    EXPECT_EQ(d8(91, 14, 0), 6);
    EXPECT_EQ(d8(7, 14, 0), 0);
    EXPECT_EQ(d8(21, 14, 0), 2);
    EXPECT_EQ(d8(255, 3, 0), 85);
    // 200 / 256 = 0.78 rounds to 1, but 128 / 256 is exactly one half and goes to the even 0.
    EXPECT_EQ(d8(200, 1, 8), 1);
    EXPECT_EQ(d8(128, 1, 8), 0);
    EXPECT_EQ(d8(255, 1, -1), 255);
    EXPECT_EQ(d8(255, 1, 9), 0);
    EXPECT_EQ(d8(1, 255, -16), 255);
    EXPECT_EQ(d8(0, 255, -16), 0);
    auto d16 = [](int16_t x, int16_t v, int sf) {
        int16_t d = 0;
        zylsDivC_16s_Sfs(&x, v, &d, 1, sf);
        return int(d);
    };
    EXPECT_EQ(d16(91, 14, 0), 6); // 6.5 to even
    EXPECT_EQ(d16(7, 2, 0), 4);
    EXPECT_EQ(d16(5, 2, 0), 2);
    EXPECT_EQ(d16(-5, 2, 0), -2);
    // The exact quotient 32768 is one more than int16_t can hold, so it saturates instead of
    // wrapping back to -32768.
    EXPECT_EQ(d16(-32768, -1, 0), 32767);
    EXPECT_EQ(d16(-32768, -1, -16), 32767);
    EXPECT_EQ(d16(5, -3, -31), -32768);
    EXPECT_EQ(d16(-5, -3, -31), 32767);
    EXPECT_EQ(d16(0, -3, -31), 0);
    // -32768 / 65536 is exactly -1/2, which goes to the even 0.
    EXPECT_EQ(d16(-32768, 1, 16), 0);
    auto d16u = [](uint16_t x, uint16_t v, int sf) {
        uint16_t d = 0;
        zylsDivC_16u_Sfs(&x, v, &d, 1, sf);
        return int(d);
    };
    // 32767.5 lies between 32767 and 32768, and the even neighbour is the upper one. It still fits
    // the unsigned type.
    EXPECT_EQ(d16u(65535, 2, 0), 32768);
    EXPECT_EQ(d16u(1, 3, -1), 1);
    EXPECT_EQ(d16u(147, 50176, -9), 2); // exactly 1.5: to even
    EXPECT_EQ(d16u(65535, 2, -1), 65535);
    EXPECT_EQ(d16u(3, 1, 1), 2);
    EXPECT_EQ(d16u(5, 1, 1), 2);
    EXPECT_EQ(d16u(0, 7, -40), 0);
    EXPECT_EQ(d16u(1, 7, -40), 65535);
    auto dc = [](Zyl16sc x, Zyl16sc v, int sf) {
        Zyl16sc d{};
        zylsDivC_16sc_Sfs(&x, v, &d, 1, sf);
        return std::pair<int, int>(d.re, d.im);
    };
    using P = std::pair<int, int>;
    EXPECT_EQ(dc({3, 0}, {2, 0}, 0), P(2, 0));
    EXPECT_EQ(dc({1, 0}, {0, 1}, 0), P(0, -1));
    EXPECT_EQ(dc({-32768, -32768}, {-32768, -32768}, 0), P(1, 0));
    // 32767i / -32768i is -0.99997, which rounds to -1 with a zero imaginary part.
    EXPECT_EQ(dc({0, 32767}, {0, -32768}, 0), P(-1, 0));
    EXPECT_EQ(dc({1, 0}, {0, 1}, -20), P(0, -32768));

    // Division by 1 without scaling has to reproduce the input; d starts with other values, so a
    // call that writes nothing would be noticed.
    std::vector<uint16_t> s = {1, 2, 3}, d = {4, 4, 4};
    ASSERT_EQ(zylsDivC_16u_Sfs(s.data(), 1, d.data(), 3, 0), StatusOk);
    EXPECT_EQ(d, s);
}

// ---- 64s -------------------------------------------------------------------------------------

// x * 2^-sf / v rounded half to even, saturated, from exact 128-bit terms.
int64_t ref64(int64_t x, int64_t v, int sf)
{
    // With a zero divisor the 64-bit function saturates by the sign of x and gives 0 for 0 / 0,
    // whatever the scale factor.
    if (v == 0)
        return x > 0 ? INT64_MAX : (x < 0 ? INT64_MIN : 0);
    if (x == 0 || sf >= 64) // |x / v| <= 2^62: at most one half from 64 on
        return 0;
    const bool neg = (x < 0) != (v < 0);
    // The magnitudes are formed in unsigned arithmetic because INT64_MIN has no positive
    // counterpart; 0 - uint64_t(x) gives 2^63 for it, while -x would overflow.
    const unsigned __int128 N = x < 0 ? (unsigned __int128)(0 - uint64_t(x)) : (unsigned __int128)uint64_t(x);
    const unsigned __int128 M = v < 0 ? (unsigned __int128)(0 - uint64_t(v)) : (unsigned __int128)uint64_t(v);
    unsigned __int128 num = N, den = M;
    if (sf > 0) {
        // sf is at most 63 here and M at most 2^63, so den stays at 2^126 or below, and doubling
        // the remainder later still fits in 128 bits.
        den <<= sf;
    } else if (sf < 0) {
        // Widened before the negation, because sf may be INT32_MIN and -sf does not exist in 32
        // bits.
        const int64_t k = -int64_t(sf);
        // If this holds, the shifted numerator would be at least 2^127. Divided by a magnitude of
        // at most 2^63 it is at least 2^64, so the result is a bound in any case. Otherwise the
        // shift below loses no bits.
        if (k >= 127 || int64_t(std::bit_width(uint64_t(N))) + k >= 128)
            return neg ? INT64_MIN : INT64_MAX; // at least 2^64
        num <<= k;
    }
    unsigned __int128 q = num / den, r = num % den;
    // For 9 / 6 the quotient is 1 with remainder 3; twice that equals den and q is odd, so it
    // becomes 2. For 3 / 6 the quotient is 0, already even, and stays.
    if (2 * r > den || (2 * r == den && (q & 1)))
        ++q;
    const unsigned __int128 two63 = (unsigned __int128)1 << 63;
    // A magnitude of exactly 2^63 is INT64_MIN itself, not an overflow, but it has to be caught
    // before the cast and negation, which cannot express it as a positive int64_t.
    if (neg)
        return q >= two63 ? INT64_MIN : -int64_t(uint64_t(q));
    return q >= two63 ? INT64_MAX : int64_t(uint64_t(q));
}

TEST(DivC64s, ExactQuotients)
{
    auto x = randomVector<int64_t>(600);
    // The extreme values and small odd numbers go to each fourth slot, and the slots after them
    // get small magnitudes, so that each call mixes saturating, exact and ordinary quotients.
    const int64_t edges[] = {INT64_MIN, INT64_MAX, 0, 1, -1, 3, 9, -9, 15, 1LL << 40, -(1LL << 62)};
    for (size_t i = 0; i < x.size(); i += 4)
        x[i] = edges[(i / 4) % 11];
    for (size_t i = 1; i < x.size(); i += 4)
        x[i] >>= 40; // small magnitudes keep large left shifts in range // small magnitudes keep large left shifts in range
    std::vector<int64_t> vs = {2, -2, 3, -3, 6, 7, 10, -10, (1LL << 31) + 1, 1LL << 62, INT64_MIN, INT64_MAX, -INT64_MAX, 1, -1};
    // Zero is replaced because this function answers it with StatusWarnDivByZero, not StatusOk.
    for (int64_t v : randomVector<int64_t>(5))
        vs.push_back(v == 0 ? 5 : v);
    for (int sf : {INT32_MIN, -200, -126, -100, -70, -64, -63, -62, -40, -10, -1, 0, 1, 2, 10, 40, 62, 63, 64, 70, 200, INT32_MAX}) {
        for (int64_t v : vs) {
            std::vector<int64_t> io = x;
            ASSERT_EQ(zylsDivC_64s_ISfs(v, io.data(), uint32_t(io.size()), sf), StatusOk);
            for (size_t i = 0; i < x.size(); ++i)
                ASSERT_EQ(io[i], ref64(x[i], v, sf)) << x[i] << " / " << v << " sf " << sf;
        }
    }
    // An exact half that a 63-bit reciprocal would round down: 9 / 6 = 1.5.
    int64_t h[3] = {9, 3, -9};
    ASSERT_EQ(zylsDivC_64s_ISfs(6, h, 3, 0), StatusOk);
    EXPECT_TRUE(h[0] == 2 && h[1] == 0 && h[2] == -2);
    int64_t z[3] = {5, 0, -5};
    // Unlike the 8- and 16-bit functions, which refuse a zero constant and write nothing, this one
    // warns and still writes saturated results.
    EXPECT_EQ(zylsDivC_64s_ISfs(0, z, 3, 17), StatusWarnDivByZero);
    EXPECT_TRUE(z[0] == INT64_MAX && z[1] == 0 && z[2] == INT64_MIN);
    int64_t s = 7;
    ASSERT_EQ(zylsDivC_64s_ISfs(1, &s, 1, 1), StatusOk);
    // 7 / 2 = 3.5 goes to the even 4.
    EXPECT_EQ(s, 4);
}

// ---- floating point ----------------------------------------------------------------------------

template <class T>
bool sameBits(const T& a, const T& b)
{
    // Comparing bytes tells -0.0 from 0.0 and accepts two NaNs with the same bits, where == would
    // do the opposite on both counts.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Runs the same checks on the four forms of one real division: out of place and in place, each
// with 32-bit and 64-bit lengths. All four must agree bit for bit.
template <class F>
void checkRealDivC(StatusCode (*fn)(const F*, F, F*, int32_t), StatusCode (*fnI)(F, F*, int32_t),
                   StatusCode (*fnL)(const F*, F, F*, int64_t), StatusCode (*fnIL)(F, F*, int64_t))
{
    for (int len : kernelLengths<F>()) {
        const auto s = randomVector<F>(len);
        for (F v : {F(3), F(-0.1), F(1e-30), F(7e20)}) {
            Guarded<F> d(len, sizeof(F)), dl(len, 0);
            std::vector<F> io = s, iol = s;
            ASSERT_EQ(fn(s.data(), v, d.p, len), StatusOk);
            ASSERT_EQ(fnL(s.data(), v, dl.p, len), StatusOk);
            ASSERT_EQ(fnI(v, io.data(), len), StatusOk);
            ASSERT_EQ(fnIL(v, iol.data(), len), StatusOk);
            // The expected value is a product with the rounded reciprocal, not a true division,
            // and the two can differ in the last bit: in double, 49 * (1.0 / 49) falls just short
            // of 1. The model must keep these two roundings in this order.
            const F r = F(1) / v;
            for (int i = 0; i < len; ++i) {
                const F w = s[i] * r;
                ASSERT_TRUE(sameBits(d.p[i], w) && sameBits(dl.p[i], w) && sameBits(io[i], w) && sameBits(iol[i], w));
            }
            ASSERT_TRUE(d.guardsIntact() && dl.guardsIntact());
        }
    }
    const std::vector<F> s = {std::numeric_limits<F>::quiet_NaN(), F(-3), std::numeric_limits<F>::infinity(), F(2)};
    std::vector<F> d(4, F(5));
    // Both signs of zero must be refused, and the 5s put into d beforehand must survive all the
    // calls.
    for (F zero : {F(0), F(-0.0)}) {
        EXPECT_EQ(fn(s.data(), zero, d.data(), 4), StatusDivByZero);
        EXPECT_EQ(fnI(zero, d.data(), 4), StatusDivByZero);
        EXPECT_EQ(fnL(s.data(), zero, d.data(), 4), StatusDivByZero);
        EXPECT_EQ(fnIL(zero, d.data(), 4), StatusDivByZero);
        EXPECT_EQ(d, std::vector<F>(4, F(5)));
    }
    ASSERT_EQ(fn(s.data(), F(1), d.data(), 4), StatusOk);
    // Division by 1 has to keep each bit of the input, the NaN included, so the bytes are
    // compared.
    EXPECT_EQ(std::memcmp(d.data(), s.data(), sizeof(F) * 4), 0);
    ASSERT_EQ(fn(s.data(), -std::numeric_limits<F>::infinity(), d.data(), 4), StatusOk);
    // An infinite constant gives +0.0 throughout, even where IEEE division would give NaN (for the
    // NaN and infinite inputs) or -0.0 (for 2 / -infinity).
    for (F y : d)
        EXPECT_TRUE(sameBits(y, F(0)));
    ASSERT_EQ(fn(s.data(), std::numeric_limits<F>::quiet_NaN(), d.data(), 4), StatusOk);
    for (F y : d)
        EXPECT_TRUE(std::isnan(y));
}

TEST(DivCFloat, RealConstants)
{
    checkRealDivC<float>(zylsDivC_32f, zylsDivC_32f_I, zylsDivC_32f_L, zylsDivC_32f_I_L);
    checkRealDivC<double>(zylsDivC_64f, zylsDivC_64f_I, zylsDivC_64f_L, zylsDivC_64f_I_L);
}

// The complex product x * c as the library is expected to round it: in each component one product
// is rounded first and the other joins in a fused multiply-add. The real part is the same in both
// cases. For the imaginary part, tail decides which product is rounded early, and that can change
// the last bit.
template <class C>
C modelMulC(const C& x, const C& c, bool tail)
{
    C r;
    const auto bd = x.im * c.im, ad = x.re * c.im, cb = c.re * x.im;
    r.re = std::fma(c.re, x.re, -bd);
    r.im = tail ? std::fma(c.im, x.re, cb) : std::fma(c.re, x.im, ad);
    return r;
}

// Ordinary constants: the product by (re r, -im r), r = 1 / (re^2 + im^2) in
// the element precision, bit for bit. Tiny and huge ones still divide: the
// quotients agree with a double-precision (or long double) division.
TEST(DivCFloat, ComplexConstants)
{
    for (int len : kernelLengths<Zyl32fc>()) {
        const auto p = randomVector<float>(2 * len);
        std::vector<Zyl32fc> s(len);
        std::memcpy(s.data(), p.data(), sizeof(Zyl32fc) * len);
        const Zyl32fc v{0.37f, -2.5f};
        const float m = v.re * v.re + v.im * v.im, r = 1.0f / m;
        // The reciprocal is conj(v) / |v|^2, formed with the same steps and precision as expected
        // of the library. Rewriting it, for instance as v.re / m, would round differently and
        // break the bit comparison.
        const Zyl32fc c{v.re * r, (-v.im) * r};
        std::vector<Zyl32fc> d(len), dl(len), io = s, iol = s;
        ASSERT_EQ(zylsDivC_32fc(s.data(), v, d.data(), len), StatusOk);
        ASSERT_EQ(zylsDivC_32fc_L(s.data(), v, dl.data(), len), StatusOk);
        ASSERT_EQ(zylsDivC_32fc_I(v, io.data(), len), StatusOk);
        ASSERT_EQ(zylsDivC_32fc_I_L(v, iol.data(), len), StatusOk);
        const auto q = randomVector<double>(2 * len);
        std::vector<Zyl64fc> t(len);
        std::memcpy(t.data(), q.data(), sizeof(Zyl64fc) * len);
        const Zyl64fc w{0.37, -2.5};
        const double mw = w.re * w.re + w.im * w.im, rw = 1.0 / mw;
        const Zyl64fc cw{w.re * rw, (-w.im) * rw};
        std::vector<Zyl64fc> e(len), el(len), jo = t, jol = t;
        ASSERT_EQ(zylsDivC_64fc(t.data(), &w, e.data(), len), StatusOk);
        ASSERT_EQ(zylsDivC_64fc_L(t.data(), &w, el.data(), len), StatusOk);
        ASSERT_EQ(zylsDivC_64fc_I(&w, jo.data(), len), StatusOk);
        ASSERT_EQ(zylsDivC_64fc_I_L(&w, jol.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            const Zyl32fc x = modelMulC(s[i], c, false);
            ASSERT_TRUE(sameBits(d[i], x) && sameBits(dl[i], x) && sameBits(io[i], x) && sameBits(iol[i], x));
            // In double precision the last len % 4 elements follow the tail order: with len = 7
            // these are indices 4 to 6, and with len below 4 all of them. The float version uses
            // one order for all elements.
            const Zyl64fc y = modelMulC(t[i], cw, i >= len - len % 4);
            ASSERT_TRUE(sameBits(e[i], y) && sameBits(el[i], y) && sameBits(jo[i], y) && sameBits(jol[i], y));
        }
    }
    // Divisors whose squared magnitude leaves the range of the element type
    // (their reciprocals are representable).
    const Zyl32fc xs[3] = {{1.0f, 0.0f}, {1e-20f, 3e-21f}, {-2.0f, 5.0f}};
    // In float, 1e-30 squared underflows to zero and 1e25 squared overflows, so the simple
    // reciprocal used above would be lost for these divisors.
    for (Zyl32fc v : {Zyl32fc{1e-30f, 0.0f}, Zyl32fc{0.0f, -3e-38f}, Zyl32fc{1e-25f, 1e-25f}, Zyl32fc{1e25f, -1e25f},
                      Zyl32fc{3e38f, 0.0f}}) {
        Zyl32fc d[3];
        ASSERT_EQ(zylsDivC_32fc(xs, v, d, 3), StatusOk) << v.re << "," << v.im;
        for (int i = 0; i < 3; ++i) {
            const std::complex<double> want = std::complex<double>(xs[i].re, xs[i].im) / std::complex<double>(v.re, v.im);
            if (std::abs(want) > 1e38 || std::abs(want) < 1e-37)
                continue; // not representable as a float quotient
            // The tolerance is relative to the magnitude of the whole quotient, not to the single
            // component, because a component that nearly cancels can have a large relative error
            // of its own.
            EXPECT_NEAR(d[i].re, want.real(), 1e-6 * std::abs(want)) << v.re << "," << v.im << " i " << i;
            EXPECT_NEAR(d[i].im, want.imag(), 1e-6 * std::abs(want)) << v.re << "," << v.im << " i " << i;
        }
    }
    const Zyl64fc ys[3] = {{1.0, 0.0}, {1e-290, 3e-291}, {-2.0, 5.0}};
    // The same cases moved to the range of double: 1e-200 squared underflows and 1e200 squared
    // overflows. The reference is therefore computed in long double.
    for (Zyl64fc v : {Zyl64fc{1e-200, 0.0}, Zyl64fc{0.0, -3e-308}, Zyl64fc{1e-305, 2e-306}, Zyl64fc{1e200, -1e200},
                      Zyl64fc{1.7e308, 1e300}}) {
        Zyl64fc d[3];
        ASSERT_EQ(zylsDivC_64fc(ys, &v, d, 3), StatusOk) << v.re << "," << v.im;
        for (int i = 0; i < 3; ++i) {
            const std::complex<long double> want =
                std::complex<long double>(ys[i].re, ys[i].im) / std::complex<long double>(v.re, v.im);
            if (std::abs(want) > 1e307L || std::abs(want) < 1e-300L)
                continue;
            EXPECT_NEAR(double(d[i].re), double(want.real()), 1e-14 * double(std::abs(want))) << v.re << " i " << i;
            EXPECT_NEAR(double(d[i].im), double(want.imag()), 1e-14 * double(std::abs(want))) << v.re << " i " << i;
        }
    }
    // Zero constants of either sign are errors; nothing is written.
    Zyl32fc d32[2] = {{9, 9}, {9, 9}};
    Zyl64fc d64[2] = {{9, 9}, {9, 9}};
    const Zyl64fc z64{-0.0, 0.0};
    EXPECT_EQ(zylsDivC_32fc(xs, Zyl32fc{0.0f, -0.0f}, d32, 2), StatusDivByZero);
    EXPECT_EQ(zylsDivC_32fc_I_L(Zyl32fc{0.0f, 0.0f}, d32, 2), StatusDivByZero);
    EXPECT_EQ(zylsDivC_64fc(ys, &z64, d64, 2), StatusDivByZero);
    EXPECT_EQ(zylsDivC_64fc_L(ys, &z64, d64, 2), StatusDivByZero);
    EXPECT_EQ(zylsDivC_64fc_I(&z64, d64, 2), StatusDivByZero);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(d32[i].re == 9 && d32[i].im == 9 && d64[i].re == 9 && d64[i].im == 9);
    // The 64fc constant is copied first: it may lie inside the destination.
    std::vector<Zyl64fc> v = {{2, 1}, {4, 2}, {0, 5}, {1, 1}, {-3, 7}};
    // The expected values need a copy, since the call overwrites the input and the constant with
    // it. The first element becomes (2,1) / (2,1) = 1, so reading the constant again after that
    // would leave the other elements divided by 1.
    const std::vector<Zyl64fc> v0 = v;
    ASSERT_EQ(zylsDivC_64fc_I(&v[0], v.data(), 5), StatusOk);
    for (int i = 0; i < 5; ++i) {
        const std::complex<double> want = std::complex<double>(v0[i].re, v0[i].im) / std::complex<double>(2, 1);
        EXPECT_NEAR(v[i].re, want.real(), 1e-15 * 8) << i;
        EXPECT_NEAR(v[i].im, want.imag(), 1e-15 * 8) << i;
    }
}

// ---- DivCRev ----------------------------------------------------------------------------------

TEST(DivCRev, SinglePrecision)
{
    // The positive quiet NaN expected for 0 / 0. The SSE division itself would give the pattern
    // with the sign bit set, so the bit comparison tells the two apart.
    const float nanBits = std::bit_cast<float>(0x7FC00000u);
    for (int len : kernelLengths<float>()) {
        auto s = randomVector<float>(len);
        // A third of the lengths get one zero in the middle, negative for odd lengths. It should
        // change the status to a warning while the other elements are still computed.
        const bool withZero = len % 3 == 0;
        if (withZero)
            s[len / 2] = (len % 2) ? -0.0f : 0.0f;
        for (float v : {1.0f, -2.0f, 3e30f}) {
            Guarded<float> d(len, 4), dl(len, 8);
            std::vector<float> io = s, iol = s;
            const StatusCode want = withZero ? StatusWarnDivByZero : StatusOk;
            ASSERT_EQ(zylsDivCRev_32f(s.data(), v, d.p, len), want);
            ASSERT_EQ(zylsDivCRev_32f_L(s.data(), v, dl.p, len), want);
            ASSERT_EQ(zylsDivCRev_32f_I(v, io.data(), len), want);
            ASSERT_EQ(zylsDivCRev_32f_I_L(v, iol.data(), len), want);
            for (int i = 0; i < len; ++i) {
                // A zero element gives an infinity with the sign of v alone: 1 / -0.0 is +infinity
                // here, though IEEE division gives -infinity. The other elements are true
                // divisions, not products with a reciprocal.
                const float w = s[i] == 0.0f ? (v > 0 ? INFINITY : -INFINITY) : v / s[i];
                ASSERT_TRUE(sameBits(d.p[i], w) && sameBits(dl.p[i], w) && sameBits(io[i], w) && sameBits(iol[i], w))
                    << v << " / " << s[i];
            }
            ASSERT_TRUE(d.guardsIntact() && dl.guardsIntact());
        }
    }
    const float s[5] = {2.0f, 0.0f, -0.0f, INFINITY, -INFINITY};
    float d[5];
    EXPECT_EQ(zylsDivCRev_32f(s, 1.0f, d, 5), StatusWarnDivByZero);
    EXPECT_TRUE(d[0] == 0.5f && d[1] == INFINITY && d[2] == INFINITY && sameBits(d[3], 0.0f) && sameBits(d[4], -0.0f));
    EXPECT_EQ(zylsDivCRev_32f(s, -2.0f, d, 3), StatusWarnDivByZero);
    EXPECT_TRUE(d[1] == -INFINITY && d[2] == -INFINITY);
    EXPECT_EQ(zylsDivCRev_32f(s + 1, 0.0f, d, 1), StatusWarnDivByZero);
    EXPECT_TRUE(sameBits(d[0], nanBits));
    EXPECT_EQ(zylsDivCRev_32f(s + 1, NAN, d, 1), StatusWarnDivByZero);
    // A NaN constant over a zero element gives the same fixed pattern as 0 / 0, and the zero is
    // still reported.
    EXPECT_TRUE(sameBits(d[0], nanBits));
    const float n[2] = {NAN, 3.0f};
    // A NaN element is not a zero, so it passes through as NaN without a warning.
    EXPECT_EQ(zylsDivCRev_32f(n, 6.0f, d, 2), StatusOk);
    EXPECT_TRUE(std::isnan(d[0]) && d[1] == 2.0f);
}

// v / x rounded half to even, for every element and every position.
TEST(DivCRev, SixteenBitUnsigned)
{
    const auto xs = [] {
        std::vector<uint16_t> v;
        for (int x = 0; x < 65536; ++x)
            v.push_back(uint16_t(x));
        return v;
    }();
    // A zero divisor gives the upper bound, which holds for the nonzero constants used with this
    // helper. The constant 0 is tested apart, further down, as its results are all 0.
    auto check = [](int v, int x, int got) {
        if (x == 0)
            return got == 65535;
        return isRoundedQuotient<int64_t>(v, x, got, 0, 65535);
    };
    std::vector<uint16_t> d(65536), io(65536);
    std::vector<int> vs = {1, 2, 3, 5, 7, 10, 100, 255, 32767, 32768, 40000, 65533, 65534, 65535};
    for (auto v : randomVector<uint16_t>(8))
        vs.push_back(v | 1);
    for (int v : vs) {
        // xs contains 0, so a warning is the expected status for each of these calls.
        ASSERT_EQ(zylsDivCRev_16u(xs.data(), uint16_t(v), d.data(), 65536), StatusWarnDivByZero);
        io = xs;
        ASSERT_EQ(zylsDivCRev_16u_I(uint16_t(v), io.data(), 65536), StatusWarnDivByZero);
        for (int x = 0; x < 65536; ++x) {
            ASSERT_TRUE(check(v, x, d[x])) << v << " / " << x << " gave " << d[x];
            ASSERT_EQ(io[x], d[x]);
        }
    }
    // Every constant over small divisors, where exact halves abound.
    std::vector<uint16_t> small(64), e(64);
    for (int i = 0; i < 64; ++i)
        small[i] = uint16_t(i + 1);
    for (int v = 1; v <= 65535; ++v) {
        ASSERT_EQ(zylsDivCRev_16u(small.data(), uint16_t(v), e.data(), 64), StatusOk);
        for (int i = 0; i < 64; ++i)
            ASSERT_TRUE(check(v, small[i], e[i])) << v << " / " << small[i] << " gave " << e[i];
    }
    // 65535 / 2 = 32767.5 gives 32768 at every position.
    for (int len = 1; len <= 40; ++len) {
        for (size_t off : {0, 2, 6}) {
            std::vector<uint16_t> s(len, 2);
            Guarded<uint16_t> g(len, off);
            ASSERT_EQ(zylsDivCRev_16u(s.data(), 65535, g.p, len), StatusOk);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(g.p[i], 32768) << "len " << len << " i " << i;
            ASSERT_TRUE(g.guardsIntact());
        }
    }
    const uint16_t t[3] = {3, 0, 10};
    uint16_t r[3];
    EXPECT_EQ(zylsDivCRev_16u(t, 10, r, 3), StatusWarnDivByZero);
    // 10 / 3 = 3.33 gives 3, the zero element saturates, and 10 / 10 gives 1.
    EXPECT_TRUE(r[0] == 3 && r[1] == 65535 && r[2] == 1);
    const uint16_t u[2] = {0, 3};
    // With a zero constant all results are 0, also for 0 / 0, but the zero element still causes
    // the warning. Without one, as in the next call, the status is StatusOk.
    EXPECT_EQ(zylsDivCRev_16u(u, 0, r, 2), StatusWarnDivByZero);
    EXPECT_TRUE(r[0] == 0 && r[1] == 0);
    EXPECT_EQ(zylsDivCRev_16u(u + 1, 0, r, 1), StatusOk);
    uint16_t w[2] = {0, 5};
    EXPECT_EQ(zylsDivCRev_16u_I(0, w, 2), StatusWarnDivByZero); // looked for before zeroing
    EXPECT_TRUE(w[0] == 0 && w[1] == 0);
    const uint16_t q[4] = {3, 1, 3, 2};
    EXPECT_EQ(zylsDivCRev_16u(q, 100, r, 1), StatusOk);
    EXPECT_EQ(r[0], 33);
    EXPECT_EQ(zylsDivCRev_16u(q + 1, 65535, r, 3), StatusOk);
    EXPECT_TRUE(r[0] == 65535 && r[1] == 21845 && r[2] == 32768);
}

// Every constant over every element (long: set ZYL_BIG_TESTS=1).
TEST(DivCRev, SixteenBitUnsignedEveryPair)
{
    if (!bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    // Zero is left out of the divisors, so each call must return StatusOk.
    std::vector<uint16_t> xs(65535), d(65535);
    for (int x = 1; x < 65536; ++x)
        xs[x - 1] = uint16_t(x);
    for (int v = 1; v < 65536; ++v) {
        ASSERT_EQ(zylsDivCRev_16u(xs.data(), uint16_t(v), d.data(), 65535), StatusOk);
        for (int i = 0; i < 65535; ++i)
            if (!isRoundedQuotient<int64_t>(v, xs[i], d[i], 0, 65535))
                FAIL() << v << " / " << xs[i] << " gave " << d[i];
    }
}

// ---- argument checks ----------------------------------------------------------------------------

TEST(DivCChecks, StatusesAndNothingWritten)
{
    // All destinations start as 9, and the loop at the end of the test looks for changes.
    uint8_t b8[2] = {9, 9};
    int16_t b16[2] = {9, 9};
    uint16_t u16[2] = {9, 9};
    Zyl16sc c16[2] = {{9, 9}, {9, 9}};
    int64_t b64[2] = {9, 9};
    float f[2] = {9, 9};
    double g[2] = {9, 9};
    Zyl32fc c[2] = {{9, 9}, {9, 9}};
    Zyl64fc z[2] = {{9, 9}, {9, 9}};
    const uint8_t s8[2] = {1, 2};
    const int16_t s16[2] = {1, 2};
    const uint16_t su16[2] = {1, 2};
    const Zyl16sc sc16[2] = {{1, 2}, {3, 4}};
    const float sf[2] = {1, 2};
    const double sg[2] = {1, 2};
    const Zyl32fc sc[2] = {{1, 2}, {3, 4}};
    const Zyl64fc sz[2] = {{1, 2}, {3, 4}};
    const Zyl64fc k{2, 1}, k0{0, 0};
    // Each call is stored as a function and runs only in the loop below, so a failure can be
    // reported under its name.
    struct Case {
        const char* name;
        std::function<StatusCode()> call;
        StatusCode want;
    };
    // Several rows pass more than one bad argument to fix which error wins. The forms with a
    // 32-bit length report a null pointer first, then the length, then a zero constant; the _L
    // forms report the length before the null pointer. Zero constants come with large scale
    // factors too, as scaling must not hide the error.
    const Case cases[] = {
        {"DivC_8u_Sfs", [&] { return zylsDivC_8u_Sfs(nullptr, 0, b8, 0, 0); }, StatusNullPointer},
        {"DivC_8u_Sfs len", [&] { return zylsDivC_8u_Sfs(s8, 0, b8, 0, 0); }, StatusBadSize},
        {"DivC_8u_Sfs zero", [&] { return zylsDivC_8u_Sfs(s8, 0, b8, 2, 100); }, StatusDivByZero},
        {"DivC_8u_ISfs", [&] { return zylsDivC_8u_ISfs(0, nullptr, 2, 0); }, StatusNullPointer},
        {"DivC_8u_ISfs zero", [&] { return zylsDivC_8u_ISfs(0, b8, 2, 0); }, StatusDivByZero},
        {"DivC_16s_Sfs", [&] { return zylsDivC_16s_Sfs(s16, 3, nullptr, 2, 0); }, StatusNullPointer},
        {"DivC_16s_Sfs len", [&] { return zylsDivC_16s_Sfs(s16, 0, b16, -1, 0); }, StatusBadSize},
        {"DivC_16s_Sfs zero", [&] { return zylsDivC_16s_Sfs(s16, 0, b16, 2, -100); }, StatusDivByZero},
        {"DivC_16s_ISfs zero", [&] { return zylsDivC_16s_ISfs(0, b16, 2, 0); }, StatusDivByZero},
        {"DivC_16u_Sfs", [&] { return zylsDivC_16u_Sfs(nullptr, 1, u16, 2, 0); }, StatusNullPointer},
        {"DivC_16u_Sfs len", [&] { return zylsDivC_16u_Sfs(su16, 1, u16, 0, 0); }, StatusBadSize},
        {"DivC_16u_Sfs zero", [&] { return zylsDivC_16u_Sfs(su16, 0, u16, 2, 20); }, StatusDivByZero},
        {"DivC_16u_ISfs", [&] { return zylsDivC_16u_ISfs(2, nullptr, 2, 0); }, StatusNullPointer},
        {"DivC_16u_ISfs zero", [&] { return zylsDivC_16u_ISfs(0, u16, 2, -50); }, StatusDivByZero},
        {"DivC_16sc_Sfs", [&] { return zylsDivC_16sc_Sfs(sc16, Zyl16sc{1, 0}, nullptr, 2, 0); }, StatusNullPointer},
        {"DivC_16sc_Sfs len", [&] { return zylsDivC_16sc_Sfs(sc16, Zyl16sc{0, 0}, c16, 0, 0); }, StatusBadSize},
        {"DivC_16sc_Sfs zero", [&] { return zylsDivC_16sc_Sfs(sc16, Zyl16sc{0, 0}, c16, 2, 40); }, StatusDivByZero},
        {"DivC_16sc_ISfs zero", [&] { return zylsDivC_16sc_ISfs(Zyl16sc{0, 0}, c16, 2, -40); }, StatusDivByZero},
        {"DivC_64s_ISfs", [&] { return zylsDivC_64s_ISfs(3, nullptr, 2, 0); }, StatusNullPointer},
        {"DivC_64s_ISfs len", [&] { return zylsDivC_64s_ISfs(0, b64, 0, 0); }, StatusBadSize},
        {"DivC_32f", [&] { return zylsDivC_32f(sf, 0, nullptr, 2); }, StatusNullPointer},
        {"DivC_32f len", [&] { return zylsDivC_32f(sf, 0, f, 0); }, StatusBadSize},
        {"DivC_32f_I zero", [&] { return zylsDivC_32f_I(-0.0f, f, 2); }, StatusDivByZero},
        {"DivC_32f_L length first", [&] { return zylsDivC_32f_L(nullptr, 0, nullptr, 0); }, StatusBadSize},
        {"DivC_32f_L", [&] { return zylsDivC_32f_L(nullptr, 2, f, 2); }, StatusNullPointer},
        {"DivC_32f_I_L zero", [&] { return zylsDivC_32f_I_L(0, f, 2); }, StatusDivByZero},
        {"DivC_64f", [&] { return zylsDivC_64f(nullptr, 2, g, 2); }, StatusNullPointer},
        {"DivC_64f_I len", [&] { return zylsDivC_64f_I(2, g, 0); }, StatusBadSize},
        {"DivC_64f_L zero", [&] { return zylsDivC_64f_L(sg, 0, g, 2); }, StatusDivByZero},
        {"DivC_64f_I_L", [&] { return zylsDivC_64f_I_L(2, nullptr, 0); }, StatusBadSize},
        {"DivC_32fc", [&] { return zylsDivC_32fc(sc, Zyl32fc{0, 0}, nullptr, 2); }, StatusNullPointer},
        {"DivC_32fc len", [&] { return zylsDivC_32fc(sc, Zyl32fc{0, 0}, c, 0); }, StatusBadSize},
        {"DivC_32fc_I zero", [&] { return zylsDivC_32fc_I(Zyl32fc{-0.0f, 0}, c, 2); }, StatusDivByZero},
        {"DivC_32fc_L", [&] { return zylsDivC_32fc_L(nullptr, Zyl32fc{1, 0}, c, 2); }, StatusNullPointer},
        {"DivC_32fc_I_L len", [&] { return zylsDivC_32fc_I_L(Zyl32fc{1, 0}, nullptr, 0); }, StatusBadSize},
        {"DivC_64fc constant", [&] { return zylsDivC_64fc(sz, nullptr, z, 2); }, StatusNullPointer},
        {"DivC_64fc len", [&] { return zylsDivC_64fc(sz, &k0, z, 0); }, StatusBadSize},
        {"DivC_64fc zero", [&] { return zylsDivC_64fc(sz, &k0, z, 2); }, StatusDivByZero},
        {"DivC_64fc_I", [&] { return zylsDivC_64fc_I(&k, nullptr, 2); }, StatusNullPointer},
        {"DivC_64fc_L length first", [&] { return zylsDivC_64fc_L(nullptr, nullptr, nullptr, 0); }, StatusBadSize},
        {"DivC_64fc_L constant", [&] { return zylsDivC_64fc_L(sz, nullptr, z, 2); }, StatusNullPointer},
        {"DivC_64fc_I_L zero", [&] { return zylsDivC_64fc_I_L(&k0, z, 2); }, StatusDivByZero},
        {"DivCRev_32f", [&] { return zylsDivCRev_32f(nullptr, 1, f, 2); }, StatusNullPointer},
        {"DivCRev_32f len", [&] { return zylsDivCRev_32f(sf, 1, f, 0); }, StatusBadSize},
        {"DivCRev_32f_I", [&] { return zylsDivCRev_32f_I(1, nullptr, 2); }, StatusNullPointer},
        {"DivCRev_32f_L length first", [&] { return zylsDivCRev_32f_L(nullptr, 1, nullptr, 0); }, StatusBadSize},
        {"DivCRev_32f_I_L", [&] { return zylsDivCRev_32f_I_L(1, nullptr, 2); }, StatusNullPointer},
        {"DivCRev_16u", [&] { return zylsDivCRev_16u(su16, 0, nullptr, 2); }, StatusNullPointer},
        {"DivCRev_16u len", [&] { return zylsDivCRev_16u(su16, 0, u16, 0); }, StatusBadSize},
        {"DivCRev_16u_I", [&] { return zylsDivCRev_16u_I(3, nullptr, 2); }, StatusNullPointer},
    };
    for (const auto& cs : cases)
        EXPECT_EQ(cs.call(), cs.want) << cs.name;
    // One check after all the calls is enough, because none of them may write to a destination and
    // the arrays are shared between the rows.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(b8[i] == 9 && b16[i] == 9 && u16[i] == 9 && b64[i] == 9 && f[i] == 9 && g[i] == 9);
        EXPECT_TRUE(c16[i].re == 9 && c16[i].im == 9 && c[i].re == 9 && c[i].im == 9 && z[i].re == 9 && z[i].im == 9);
    }
}

} // namespace
