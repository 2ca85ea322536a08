// Element-wise maxima and minima, absolute values and squares.
#include "zylsignal.h"

#include "common/scale_ref.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

using zyltest::Guarded;
using zyltest::i128;
using zyltest::kernelLengths;
using zyltest::randomVector;
using zyltest::refScale;

namespace {

// The callers compare signed zeros and NaNs, which == would merge or reject. One- and two-byte
// integers do not fit the bit_cast, so checkEvery widens them to double first.
template <class T>
auto bits(T x)
{
    if constexpr (sizeof(T) == 4)
        return std::bit_cast<uint32_t>(x);
    else
        return std::bit_cast<uint64_t>(x);
}

// Floats with zeros of both signs, NaN and infinities mixed in.
template <class T>
std::vector<T> withSpecials(size_t n)
{
    // Each fourth element, from index 0, is replaced by the next of seven specials, so the pattern
    // repeats after 28 elements and a vector needs at least 25 to hold the full set. The elements
    // between stay random, which mixes ordinary and special values within a short stretch.
    auto v = randomVector<T>(n, 100.0);
    const T sp[] = {T(0), -T(0), std::numeric_limits<T>::quiet_NaN(), -std::numeric_limits<T>::quiet_NaN(),
                    std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity(), T(1)};
    for (size_t i = 0; i < n; i += 4)
        v[i] = sp[(i / 4) % 7];
    return v;
}

template <class T>
std::vector<T> values(size_t n)
{
    if constexpr (std::is_floating_point_v<T>)
        return withSpecials<T>(n);
    else
        return zyltest::withEdges<T>(n);
}

// Checks one type's maximum and minimum against a scalar rule, out of place and in place. mx and
// mn are passed as null together for types tested in place only, and testing mx alone then skips
// both.
template <class T>
void checkEvery(StatusCode (*mx)(const T*, const T*, T*, int32_t), StatusCode (*mn)(const T*, const T*, T*, int32_t),
                StatusCode (*mxi)(const T*, T*, int32_t), StatusCode (*mni)(const T*, T*, int32_t))
{
    for (int len : kernelLengths<T>()) {
        const auto a = values<T>(size_t(len)), b0 = values<T>(size_t(len));
        // Reversing the second operand keeps the specials from meeting themselves at equal
        // indices. With five floats, a begins with +0 and ends with -0 while b begins with -0 and
        // ends with +0, so both orders of the zeros are compared.
        std::vector<T> b(b0.rbegin(), b0.rend());
        for (int which = 0; which < 2; ++which) {
            std::vector<T> want(static_cast<size_t>(len));
            // The first operand wins only if the strict comparison is true. Equal values and a NaN
            // on either side make it false and select b, so the order of operands matters for
            // signed zeros and NaNs.
            for (int i = 0; i < len; ++i)
                want[i] = which == 0 ? (a[i] > b[i] ? a[i] : b[i]) : (a[i] < b[i] ? a[i] : b[i]);
            if (mx) {
                Guarded<T> d(size_t(len), sizeof(T));
                ASSERT_EQ((which == 0 ? mx : mn)(a.data(), b.data(), d.p, len), StatusOk);
                // Widening to double gives bits() a type it accepts for the small integers too. It
                // is exact for the types used and keeps the sign of a zero.
                for (int i = 0; i < len; ++i)
                    ASSERT_EQ(bits(double(d.p[i])), bits(double(want[i]))) << "len " << len << " at " << i;
                ASSERT_TRUE(d.guardsIntact());
            }
            // The in-place forms take the destination as second operand, so io starts as b and
            // keeps its old value on ties and NaNs. A fresh copy is needed per round because the
            // call overwrites it.
            auto io = b;
            ASSERT_EQ((which == 0 ? mxi : mni)(a.data(), io.data(), len), StatusOk);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(bits(double(io[i])), bits(double(want[i]))) << "in place, len " << len << " at " << i;
        }
    }
    // y is the destination of rejected calls only, so it must still hold 2 at the end. The first
    // call has both a null source and length 0 and expects the null pointer to be reported.
    T x[1] = {T(1)}, y[1] = {T(2)};
    if (mx) {
        EXPECT_EQ(mx(nullptr, x, y, 0), StatusNullPointer);
        EXPECT_EQ(mx(x, x, y, 0), StatusBadSize);
        EXPECT_EQ(mn(x, x, y, -1), StatusBadSize); // a negative length is never a count
    }
    EXPECT_EQ(mxi(x, nullptr, 1), StatusNullPointer);
    EXPECT_EQ(mni(x, y, -1), StatusBadSize);
    EXPECT_EQ(y[0], T(2));
}

} // namespace

TEST(Every, AllTypes)
{
    checkEvery<uint8_t>(zylsMaxEvery_8u, zylsMinEvery_8u, zylsMaxEvery_8u_I, zylsMinEvery_8u_I);
    checkEvery<uint16_t>(zylsMaxEvery_16u, zylsMinEvery_16u, zylsMaxEvery_16u_I, zylsMinEvery_16u_I);
    checkEvery<int16_t>(nullptr, nullptr, zylsMaxEvery_16s_I, zylsMinEvery_16s_I);
    checkEvery<int32_t>(nullptr, nullptr, zylsMaxEvery_32s_I, zylsMinEvery_32s_I);
    checkEvery<float>(zylsMaxEvery_32f, zylsMinEvery_32f, zylsMaxEvery_32f_I, zylsMinEvery_32f_I);
    checkEvery<double>(zylsMaxEvery_64f, zylsMinEvery_64f, zylsMaxEvery_64f_I, zylsMinEvery_64f_I);
}

TEST(Every, Values)
{
    float r;
    // A NaN makes the comparison false and the second operand is returned: (NaN, 1) gives 1 while
    // (1, NaN) gives NaN.
    const float nan = std::nanf(""), one = 1.0f;
    zylsMaxEvery_32f(&nan, &one, &r, 1);
    EXPECT_EQ(r, 1.0f);
    zylsMaxEvery_32f(&one, &nan, &r, 1);
    EXPECT_TRUE(std::isnan(r));
    zylsMinEvery_32f(&nan, &one, &r, 1);
    EXPECT_EQ(r, 1.0f);
    // +0 and -0 compare equal, so the second operand comes back with its own sign, for the minimum
    // as well as the maximum. signbit is used because == cannot tell the two apart.
    const double pz = 0.0, mz = -0.0;
    double d;
    zylsMaxEvery_64f(&pz, &mz, &d, 1);
    EXPECT_TRUE(std::signbit(d));
    zylsMaxEvery_64f(&mz, &pz, &d, 1);
    EXPECT_FALSE(std::signbit(d));
    zylsMinEvery_64f(&pz, &mz, &d, 1);
    EXPECT_TRUE(std::signbit(d));
    // Here the destination is the second operand, so a NaN in the source leaves the 5 in place.
    double io = 5.0;
    const double dn = std::nan("");
    zylsMaxEvery_64f_I(&dn, &io, 1);
    EXPECT_EQ(io, 5.0);
    // These two cases separate unsigned from signed comparison: 0xFFFF must beat 1 as uint16_t,
    // while the same bits as int16_t are -1 and must lose to 1.
    const uint16_t big = 0xFFFF, small = 1;
    uint16_t u;
    zylsMaxEvery_16u(&big, &small, &u, 1);
    EXPECT_EQ(u, 0xFFFF);
    const int16_t m1 = -1;
    int16_t s1 = 1;
    zylsMaxEvery_16s_I(&m1, &s1, 1);
    EXPECT_EQ(s1, 1);
}

TEST(Abs, Values)
{
    // -32768 has no positive counterpart in 16 bits and saturates to 32767, the same result as for
    // -32767. INT32_MIN below is treated likewise.
    const int16_t a[] = {-32768, -32767, -1, 0, 32767};
    int16_t r16[5];
    ASSERT_EQ(zylsAbs_16s(a, r16, 5), StatusOk);
    EXPECT_EQ(std::vector<int16_t>(r16, r16 + 5), (std::vector<int16_t>{32767, 32767, 1, 0, 32767}));
    const int32_t b[] = {INT32_MIN, -5};
    int32_t r32[2];
    zylsAbs_32s(b, r32, 2);
    EXPECT_EQ(r32[0], INT32_MAX);
    EXPECT_EQ(r32[1], 5);
    // This is not a plain clearing of the sign bit: -0 keeps its sign, and the last value, a NaN
    // with the sign bit set, comes back with its bits unchanged.
    const float f[] = {-0.0f, 0.0f, -std::numeric_limits<float>::infinity(), -1.5f,
                       std::bit_cast<float>(0xFFC01234u)};
    float rf[5];
    zylsAbs_32f(f, rf, 5);
    EXPECT_EQ(bits(rf[0]), bits(-0.0f));
    EXPECT_EQ(bits(rf[1]), bits(0.0f));
    EXPECT_EQ(rf[2], std::numeric_limits<float>::infinity());
    EXPECT_EQ(rf[3], 1.5f);
    EXPECT_EQ(bits(rf[4]), 0xFFC01234u);
    // The two length forms check in a different order. Given a null pointer and length 0, the _L
    // form reports the size and the int32_t form the pointer.
    EXPECT_EQ(zylsAbs_64f_I_L(nullptr, 0), StatusBadSize);
    EXPECT_EQ(zylsAbs_64f_I(nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsAbs_32f_L(f, nullptr, 3), StatusNullPointer);
    EXPECT_EQ(zylsAbs_16s(a, r16, 0), StatusBadSize);
}

TEST(Abs, AgainstTheRule)
{
    for (int len : kernelLengths<float>()) {
        const auto f = withSpecials<float>(size_t(len));
        const auto d = withSpecials<double>(size_t(len));
        const auto s = zyltest::withEdges<int16_t>(size_t(len));
        const auto w = zyltest::withEdges<int32_t>(size_t(len));
        Guarded<float> rf(size_t(len), 4);
        Guarded<double> rd(size_t(len), 8);
        std::vector<int16_t> rs(static_cast<size_t>(len));
        std::vector<int32_t> rw(static_cast<size_t>(len));
        ASSERT_EQ(zylsAbs_32f_L(f.data(), rf.p, len), StatusOk);
        ASSERT_EQ(zylsAbs_64f(d.data(), rd.p, len), StatusOk);
        ASSERT_EQ(zylsAbs_16s(s.data(), rs.data(), len), StatusOk);
        ASSERT_EQ(zylsAbs_32s(w.data(), rw.data(), len), StatusOk);
        // The in-place calls work on copies, since the originals are still needed to compute the
        // expected values further down.
        auto fi = f;
        auto di = d;
        auto si = s;
        auto wi = w;
        ASSERT_EQ(zylsAbs_32f_I(fi.data(), len), StatusOk);
        ASSERT_EQ(zylsAbs_64f_I_L(di.data(), len), StatusOk);
        // The other length forms of the floating-point types, bit for bit.
        Guarded<float> rf2(size_t(len), 4);
        Guarded<double> rd2(size_t(len), 8);
        auto fi2 = f;
        auto di2 = d;
        ASSERT_EQ(zylsAbs_32f(f.data(), rf2.p, len), StatusOk);
        ASSERT_EQ(zylsAbs_64f_L(d.data(), rd2.p, len), StatusOk);
        ASSERT_EQ(zylsAbs_32f_I_L(fi2.data(), len), StatusOk);
        ASSERT_EQ(zylsAbs_64f_I(di2.data(), len), StatusOk);
        // memcmp is used because the data holds NaNs, which would make an element-wise == fail
        // even on identical results.
        ASSERT_EQ(std::memcmp(rf2.p, rf.p, size_t(len) * 4), 0);
        ASSERT_EQ(std::memcmp(rd2.p, rd.p, size_t(len) * 8), 0);
        ASSERT_EQ(std::memcmp(fi2.data(), fi.data(), size_t(len) * 4), 0);
        ASSERT_EQ(std::memcmp(di2.data(), di.data(), size_t(len) * 8), 0);
        ASSERT_TRUE(rf2.guardsIntact() && rd2.guardsIntact());
        ASSERT_EQ(zylsAbs_16s_I(si.data(), len), StatusOk);
        ASSERT_EQ(zylsAbs_32s_I(wi.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            // The negated value is taken only if it is strictly greater. For -0 and NaN the
            // comparison is false, so the input passes through with its sign and payload.
            const float wf = -f[i] > f[i] ? -f[i] : f[i];
            const double wd = -d[i] > d[i] ? -d[i] : d[i];
            ASSERT_EQ(bits(rf.p[i]), bits(wf));
            ASSERT_EQ(bits(fi[i]), bits(wf));
            ASSERT_EQ(bits(rd.p[i]), bits(wd));
            ASSERT_EQ(bits(di[i]), bits(wd));
            // The absolute value is taken in a wider type, where 32768 fits, and then capped at
            // 32767. The 32-bit line does the same through long long, as abs of INT32_MIN would
            // overflow an int.
            const int16_t ws = int16_t(std::min(32767, std::abs(int(s[i]))));
            const int32_t ww = int32_t(std::min<int64_t>(INT32_MAX, std::llabs(w[i])));
            ASSERT_EQ(rs[i], ws);
            ASSERT_EQ(si[i], ws);
            ASSERT_EQ(rw[i], ww);
            ASSERT_EQ(wi[i], ww);
        }
        ASSERT_TRUE(rf.guardsIntact() && rd.guardsIntact());
    }
}

// ---- squares ---------------------------------------------------------------------------

namespace {

// The factors surround the points where results vanish or saturate. An 8-bit square is at most
// 65025, so factor 16 can still round to 1 and 17 gives 0; for uint16_t the same step lies between
// 32 and 33. On the negative side 1 becomes 128 at -7 but saturates uint8_t at -8, with like steps
// at -14 and -15 for int16_t and -15 and -16 for uint16_t.
const int kSqrScaleFactors[] = {0,  1,  2,  3,  5,   7,   8,   15,  16,   17,   29,   30,       31,       32,
                                33, 40, 63, 64, 1000, -1, -2, -7, -8, -14, -15, -16, -17, -1000, INT32_MIN, INT32_MAX};

} // namespace

TEST(Sqr, IntegerAgainstTheExactRule)
{
    for (int len : {1, 2, 7, 31, 32, 33, 300}) {
        const auto a8 = zyltest::withEdges<uint8_t>(size_t(len));
        const auto a16u = zyltest::withEdges<uint16_t>(size_t(len));
        const auto a16 = zyltest::withEdges<int16_t>(size_t(len));
        std::vector<Zyl16sc> ac(static_cast<size_t>(len));
        // The imaginary parts come from the same data at a shuffled index, so re and im usually
        // differ and the real part re * re - im * im is not zero throughout.
        for (int i = 0; i < len; ++i)
            ac[i] = Zyl16sc{a16[i], a16[(i * 7 + 3) % len]};
        for (int sf : kSqrScaleFactors) {
            std::vector<uint8_t> r8(static_cast<size_t>(len));
            std::vector<uint16_t> r16u(static_cast<size_t>(len));
            std::vector<int16_t> r16(static_cast<size_t>(len));
            std::vector<Zyl16sc> rc(static_cast<size_t>(len));
            ASSERT_EQ(zylsSqr_8u_Sfs(a8.data(), r8.data(), len, sf), StatusOk);
            ASSERT_EQ(zylsSqr_16u_Sfs(a16u.data(), r16u.data(), len, sf), StatusOk);
            ASSERT_EQ(zylsSqr_16s_Sfs(a16.data(), r16.data(), len, sf), StatusOk);
            ASSERT_EQ(zylsSqr_16sc_Sfs(ac.data(), rc.data(), len, sf), StatusOk);
            // Copies are made anew for each factor, since the in-place forms replace their input.
            auto i8 = a8;
            auto i16u = a16u;
            auto i16 = a16;
            auto ic = ac;
            zylsSqr_8u_ISfs(i8.data(), len, sf);
            zylsSqr_16u_ISfs(i16u.data(), len, sf);
            zylsSqr_16s_ISfs(i16.data(), len, sf);
            zylsSqr_16sc_ISfs(ic.data(), len, sf);
            for (int i = 0; i < len; ++i) {
                // In 128 bits the squares and the cross term are exact, so the only rounding and
                // saturation in the expected values is the one in refScale.
                const i128 x8 = a8[i], xu = a16u[i], xs = a16[i], re = ac[i].re, im = ac[i].im;
                ASSERT_EQ(r8[i], refScale<uint8_t>(x8 * x8, sf)) << int(a8[i]) << " sf " << sf;
                ASSERT_EQ(r16u[i], refScale<uint16_t>(xu * xu, sf)) << a16u[i] << " sf " << sf;
                ASSERT_EQ(r16[i], refScale<int16_t>(xs * xs, sf)) << a16[i] << " sf " << sf;
                ASSERT_EQ(rc[i].re, refScale<int16_t>(re * re - im * im, sf)) << ac[i].re << "," << ac[i].im << " sf " << sf;
                ASSERT_EQ(rc[i].im, refScale<int16_t>(2 * re * im, sf)) << ac[i].re << "," << ac[i].im << " sf " << sf;
                // The out-of-place results have just been checked against the rule, so equality
                // with them is enough to check the in-place forms.
                ASSERT_EQ(i8[i], r8[i]);
                ASSERT_EQ(i16u[i], r16u[i]);
                ASSERT_EQ(i16[i], r16[i]);
                ASSERT_EQ(ic[i].re, rc[i].re);
                ASSERT_EQ(ic[i].im, rc[i].im);
            }
        }
    }
}

TEST(Sqr, IntegerValues)
{
    // Ties go to even: 225 / 2 = 112.5 gives 112, and 36 / 8 and 144 / 32 are both 4.5 and give 4.
    // The last two entries straddle one half: 181 squared is 32761, just under 2^15, and gives 0
    // at factor 16, while 182 squared is 33124 and gives 1.
    struct C8 {
        uint8_t x;
        int sf;
        uint8_t want;
    } c8[] = {{15, 1, 112}, {6, 3, 4}, {12, 5, 4}, {255, 8, 254}, {16, 0, 255}, {1, -7, 128}, {2, -7, 255}, {181, 16, 0}, {182, 16, 1}};
    for (const auto& c : c8) {
        uint8_t r;
        zylsSqr_8u_Sfs(&c.x, &r, 1, c.sf);
        EXPECT_EQ(r, c.want) << int(c.x) << " sf " << c.sf;
    }
    // 46340 squared is just below 2^31 and 46341 squared just above, so factor 32 puts them on
    // either side of one half. 1 scaled by 2^15 still fits, by 2^16 it saturates to 65535.
    struct C16u {
        uint16_t x;
        int sf;
        uint16_t want;
    } cu[] = {{65535, 16, 65534}, {46340, 32, 0}, {46341, 32, 1}, {255, 0, 65025}, {1, -15, 32768}, {1, -16, 65535}};
    for (const auto& c : cu) {
        uint16_t r;
        zylsSqr_16u_Sfs(&c.x, &r, 1, c.sf);
        EXPECT_EQ(r, c.want) << c.x << " sf " << c.sf;
    }
    // -32768 squared is 2^30: factor 15 gives 32768 and saturates, 16 gives 16384, 30 gives 1, and
    // 31 gives exactly one half, which goes to the even 0. 23170 and 23171 have squares on either
    // side of 2^29, hence 0 and 1 at factor 30.
    struct C16 {
        int16_t x;
        int sf;
        int16_t want;
    } cs[] = {{-32768, 0, 32767}, {-32768, 15, 32767}, {-32768, 16, 16384}, {-32768, 30, 1}, {-32768, 31, 0},
              {3, 1, 4},          {5, 1, 12},          {1, -14, 16384},     {1, -15, 32767},  {23171, 30, 1},
              {23170, 30, 0}};
    for (const auto& c : cs) {
        int16_t r;
        zylsSqr_16s_Sfs(&c.x, &r, 1, c.sf);
        EXPECT_EQ(r, c.want) << c.x << " sf " << c.sf;
    }
    // (3 + 4i) squared is -7 + 24i, and halving gives -3.5, which rounds to the even -4. With both
    // parts at -32768 the real part cancels and the imaginary part is 2^31, one bit more than a
    // single square can reach. The entries at -20 saturate each part in each direction while the
    // other part stays 0.
    struct CC {
        Zyl16sc x;
        int sf;
        Zyl16sc want;
    } cc[] = {{{3, 4}, 0, {-7, 24}},         {{3, 4}, 1, {-4, 12}},          {{-32768, -32768}, 0, {0, 32767}},
              {{-32768, -32768}, 31, {0, 1}}, {{-32768, -32768}, 32, {0, 0}}, {{1, 0}, -20, {32767, 0}},
              {{0, 1}, -20, {-32768, 0}},     {{1, -1}, -20, {0, -32768}},    {{1, 1}, -20, {0, 32767}}};
    for (const auto& c : cc) {
        Zyl16sc r;
        zylsSqr_16sc_Sfs(&c.x, &r, 1, c.sf);
        EXPECT_EQ(r.re, c.want.re) << c.x.re << "," << c.x.im << " sf " << c.sf;
        EXPECT_EQ(r.im, c.want.im) << c.x.re << "," << c.x.im << " sf " << c.sf;
    }
}

// The four forms of one type (int32 and int64 lengths, out of place and in
// place) on the same data: the out-of-place int32 result, and the other
// three equal to it bit for bit.
template <class T>
std::vector<T> sqrFourForms(const std::vector<T>& src, StatusCode (*out)(const T*, T*, int32_t),
                            StatusCode (*outL)(const T*, T*, int64_t), StatusCode (*in)(T*, int32_t),
                            StatusCode (*inL)(T*, int64_t))
{
    // The function returns a value, so it uses EXPECT checks; gtest's ASSERT macros return without
    // a value and need a void function.
    const int32_t n = int32_t(src.size());
    Guarded<T> a(src.size(), sizeof(T)), b(src.size(), sizeof(T));
    std::vector<T> c = src, d = src;
    EXPECT_EQ(out(src.data(), a.p, n), StatusOk);
    EXPECT_EQ(outL(src.data(), b.p, int64_t(n)), StatusOk);
    EXPECT_EQ(in(c.data(), n), StatusOk);
    EXPECT_EQ(inL(d.data(), int64_t(n)), StatusOk);
    EXPECT_TRUE(a.guardsIntact() && b.guardsIntact());
    // The result is copied into a vector because the guarded buffers end with this function.
    std::vector<T> r(a.p, a.p + n);
    EXPECT_EQ(std::memcmp(b.p, r.data(), r.size() * sizeof(T)), 0) << "_L, len " << n;
    EXPECT_EQ(std::memcmp(c.data(), r.data(), r.size() * sizeof(T)), 0) << "_I, len " << n;
    EXPECT_EQ(std::memcmp(d.data(), r.data(), r.size() * sizeof(T)), 0) << "_I_L, len " << n;
    return r;
}

TEST(Sqr, FloatForms)
{
    for (int len : kernelLengths<float>()) {
        // 2 * len scalars fill len complex values, and the real forms use the first len of the
        // same data. The memcpy below relies on re and im being adjacent and unpadded, 8 bytes per
        // float pair and 16 per double pair.
        const auto f = withSpecials<float>(size_t(2 * len));
        const auto d = withSpecials<double>(size_t(2 * len));
        std::vector<Zyl32fc> cf(static_cast<size_t>(len));
        std::vector<Zyl64fc> cd(static_cast<size_t>(len));
        std::memcpy(cf.data(), f.data(), size_t(len) * 8);
        std::memcpy(cd.data(), d.data(), size_t(len) * 16);
        const std::vector<float> fl(f.begin(), f.begin() + len);
        const std::vector<double> dl(d.begin(), d.begin() + len);
        const auto rf = sqrFourForms<float>(fl, zylsSqr_32f, zylsSqr_32f_L, zylsSqr_32f_I, zylsSqr_32f_I_L);
        const auto rd = sqrFourForms<double>(dl, zylsSqr_64f, zylsSqr_64f_L, zylsSqr_64f_I, zylsSqr_64f_I_L);
        const auto rcf = sqrFourForms<Zyl32fc>(cf, zylsSqr_32fc, zylsSqr_32fc_L, zylsSqr_32fc_I, zylsSqr_32fc_I_L);
        const auto rcd = sqrFourForms<Zyl64fc>(cd, zylsSqr_64fc, zylsSqr_64fc_L, zylsSqr_64fc_I, zylsSqr_64fc_I_L);
        for (int i = 0; i < len; ++i) {
            ASSERT_EQ(bits(rf[i]), bits(f[i] * f[i]));
            ASSERT_EQ(bits(rd[i]), bits(d[i] * d[i]));
            const float re = cf[i].re, im = cf[i].im;
            // For single-precision complex input, whole blocks of eight use a fused real part and
            // the rest does not. With len = 11, elements 0 to 7 are fused and 8 to 10 round both
            // squares before subtracting, which can differ in the last bits.
            const bool fusedPart = i < len / 8 * 8;
            // In the fused case im * im is rounded first and re * re is not, so swapping the roles
            // of the two squares would give other bits.
            const float wre = fusedPart ? std::fma(re, re, -(im * im)) : re * re - im * im;
            // Doubling im is exact unless it overflows, so the imaginary part normally has a
            // single rounding, in the multiplication.
            const float wim = re * (im + im);
            ASSERT_EQ(bits(rcf[i].re), bits(wre)) << "len " << len << " at " << i;
            ASSERT_EQ(bits(rcf[i].im), bits(wim));
            const double dre = cd[i].re, dim = cd[i].im;
            // Double-precision complex input expects the fused real part at each index, with no
            // separate rule for trailing elements.
            ASSERT_EQ(bits(rcd[i].re), bits(std::fma(dre, dre, -(dim * dim))));
            ASSERT_EQ(bits(rcd[i].im), bits(dre * (dim + dim)));
        }
    }
    // With a null pointer and a bad length at once, the _L forms report the size first and the
    // int32_t forms the pointer; the scaled integer form follows the latter.
    EXPECT_EQ(zylsSqr_64fc_I_L(nullptr, 0), StatusBadSize);
    EXPECT_EQ(zylsSqr_64fc_I(nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsSqr_32f_L(nullptr, nullptr, -1), StatusBadSize);
    EXPECT_EQ(zylsSqr_32f_L(nullptr, nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsSqr_16s_Sfs(nullptr, nullptr, 0, 0), StatusNullPointer);
}

// The 64-bit-length forms cut at the largest count below 2 GiB: 0x1FFFFFFF
// floats, 0xFFFFFFF doubles or single complex, 0x7FFFFFF double complex. The
// one 2 GiB buffer is one element past the cut for each type.
TEST(Sqr, HugeLengthChunks)
{
    // The run allocates and fills a 2 GiB buffer, so it is skipped unless asked for.
    if (!zyltest::bigTests())
        GTEST_SKIP() << "ZYL_BIG_TESTS=1 runs it";
    const int64_t len = int64_t(0x1FFFFFFF) + 1;
    std::vector<float> v(size_t(len), 3.0f);
    ASSERT_EQ(zylsSqr_32f_I_L(v.data(), len), StatusOk);
    // The last element lies beyond the first chunk, so checking it shows that the remainder after
    // the cut was processed too.
    EXPECT_EQ(v.front(), 9.0f);
    EXPECT_EQ(v.back(), 9.0f);
    ASSERT_EQ(zylsAbs_32f_I_L(v.data(), len), StatusOk);
    EXPECT_EQ(v.back(), 9.0f);

    // The same storage is reused under other element types to avoid a second 2 GiB allocation. nd
    // is 2^28, which as doubles or single complex values again fills the buffer exactly.
    auto* d = reinterpret_cast<double*>(v.data());
    const int64_t nd = len / 2;
    std::fill(d, d + nd, -1.5);
    ASSERT_EQ(zylsSqr_64f_I_L(d, nd), StatusOk);
    EXPECT_EQ(d[0], 2.25);
    EXPECT_EQ(d[nd - 1], 2.25);
    // Squaring left positive values behind, so the buffer is refilled with negative ones to give
    // the absolute value something to change.
    std::fill(d, d + nd, -1.5);
    ASSERT_EQ(zylsAbs_64f_I_L(d, nd), StatusOk);
    EXPECT_EQ(d[nd - 1], 1.5);
    auto* c = reinterpret_cast<Zyl32fc*>(v.data());
    // (1.5 + 0.5i) squared is (2.25 - 0.25) + 2 * 0.75i = 2 + 1.5i. These values are exact in
    // binary, so plain equality works whether or not the steps are fused.
    std::fill(c, c + nd, Zyl32fc{1.5f, 0.5f});
    ASSERT_EQ(zylsSqr_32fc_I_L(c, nd), StatusOk);
    EXPECT_EQ(c[nd - 1].re, 2.0f);
    EXPECT_EQ(c[nd - 1].im, 1.5f);
    auto* z = reinterpret_cast<Zyl64fc*>(v.data());
    // A double complex value takes 16 bytes, so nd / 2 = 2^27 of them cover the buffer.
    std::fill(z, z + nd / 2, Zyl64fc{1.5, 0.5});
    ASSERT_EQ(zylsSqr_64fc_I_L(z, nd / 2), StatusOk);
    EXPECT_EQ(z[nd / 2 - 1].re, 2.0);
    EXPECT_EQ(z[nd / 2 - 1].im, 1.5);
}
