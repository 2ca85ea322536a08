// Integer exponentials and logarithms with scale factors, against MPFR.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#if defined(ZYL_HAVE_MPFR)
#include <mpfr.h>
#endif

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Both ends are inclusive, so -800 to 800 gives 1601 values. The counter is 64 bits wide, which
// lets a range end at the largest value of T without wrapping; step must be positive or the loop
// does not end.
template <class T>
std::vector<T> iota(int64_t lo, int64_t hi, int64_t step = 1)
{
    std::vector<T> v;
    for (int64_t x = lo; x <= hi; x += step)
        v.push_back(T(x));
    return v;
}

// The values crowd around 16, 31 and 128 in both directions and include the int limits. INT32_MIN
// cannot be negated as an int, so the reference widens the scale to long first and relies on long
// being 64 bits.
constexpr int kExpScales[] = {-200, -129, -128, -127, -40, -32, -31, -17, -16, -15, -1, 0, 1, 2,
                              15,   16,   17,   31,   32,  40,  127, 128, 129, 1000, 1100, INT32_MAX, INT32_MIN};
// The range runs from scales that saturate to scales that flatten everything to 0. At -16 even ln
// 2 becomes 45426, beyond 16 bits; at 5 the largest 16-bit argument gives 10.4 / 32, which rounds
// to 0.
constexpr int kLnScales[] = {-200, -40, -31, -27, -16, -15, -14, -13, -8, -2, -1, 0, 1, 2, 3, 4, 5, 6, 31, 32, 33, 100};

} // namespace

#if defined(ZYL_HAVE_MPFR)
namespace {

// e^x of the arguments -800..800 at 300 bits, and as the double
// exponential rounds it; ref gives min(max, floor(e^x * 2^-sf + 1/2)) with
// e^x exact for the table range and beyond the doubles' normal range, and
// the double value elsewhere.
class ExpTable {
public:
    // Index i holds the argument i - 800 in both tables. d_ takes the value of v_ through a double
    // and back to 300 bits, so ref can run the same arithmetic on either one.
    ExpTable() : v_(1601), d_(1601)
    {
        for (int i = 0; i < 1601; ++i) {
            mpfr_init2(v_[i], 300);
            mpfr_init2(d_[i], 300);
            mpfr_set_si(v_[i], i - 800, MPFR_RNDN);
            mpfr_exp(v_[i], v_[i], MPFR_RNDN);
            mpfr_set_d(d_[i], mpfr_get_d(v_[i], MPFR_RNDN), MPFR_RNDN);
        }
    }
    // Each mpfr_init2 needs its mpfr_clear. Copying is deleted because a member-wise copy would
    // share the number storage and release it twice.
    ~ExpTable()
    {
        for (int i = 0; i < 1601; ++i) {
            mpfr_clear(v_[i]);
            mpfr_clear(d_[i]);
        }
    }
    ExpTable(const ExpTable&) = delete;
    ExpTable& operator=(const ExpTable&) = delete;
    // x must lie in -800 to 800, as it indexes the tables directly. No lower bound is needed
    // because e^x is positive. For x = 22 and sf = 17, 3584912846 / 131072 is about 27350.7, and
    // adding a half and taking the floor gives 27351.
    long long ref(long x, int sf, long long max, bool tableRange) const
    {
        mpfr_t t;
        mpfr_init2(t, 300);
        // Where e^x leaves the doubles' normal range the computed path
        // forms the exact rule too.
        const bool exact = tableRange || x >= 710 || x <= -708;
        mpfr_mul_2si(t, exact ? v_[x + 800] : d_[x + 800], -long(sf), MPFR_RNDN);
        mpfr_add_d(t, t, 0.5, MPFR_RNDN);
        mpfr_floor(t, t);
        // The comparison with max comes before the conversion, so a value too large for a long is
        // never converted.
        const long long r = mpfr_cmp_si(t, long(max)) >= 0 ? max : mpfr_get_si(t, MPFR_RNDN);
        mpfr_clear(t);
        return r;
    }

private:
    std::vector<mpfr_t> v_, d_;
};

// ln(x) of many arguments at 300 bits, computed once; ref(i, sf) is
// ln(x_i) * 2^-sf rounded to nearest and saturated at max.
class LnTable {
public:
    // The arguments must be positive, since mpfr_log gives minus infinity or NaN otherwise.
    // Integers of this size are exact at 300 bits, so only the logarithm itself is rounded.
    template <class T>
    explicit LnTable(const std::vector<T>& x) : v_(x.size())
    {
        for (size_t i = 0; i < x.size(); ++i) {
            mpfr_init2(v_[i], 300);
            mpfr_set_si(v_[i], long(x[i]), MPFR_RNDN);
            mpfr_log(v_[i], v_[i], MPFR_RNDN);
        }
    }
    ~LnTable()
    {
        for (auto& m : v_)
            mpfr_clear(m);
    }
    LnTable(const LnTable&) = delete;
    LnTable& operator=(const LnTable&) = delete;
    // i is the position in the constructor's vector, not the argument itself. Ties do not matter:
    // ln 1 is 0 and the logarithm of any larger integer is irrational. For the argument 30 and sf
    // = 1, 3.40 / 2 = 1.70 gives 2.
    long long ref(size_t i, int sf, long long max) const
    {
        mpfr_t t;
        mpfr_init2(t, 300);
        mpfr_mul_2si(t, v_[i], -long(sf), MPFR_RNDN);
        mpfr_rint(t, t, MPFR_RNDN);
        const long long r = mpfr_cmp_si(t, long(max)) >= 0 ? max : mpfr_get_si(t, MPFR_RNDN);
        mpfr_clear(t);
        return r;
    }

private:
    std::vector<mpfr_t> v_;
};

} // namespace

TEST(ExpSfs, AgainstTheRule)
{
    // A coarse sweep of the full 16-bit range; only its elements beyond -800 and 800 are checked,
    // as the table covers the rest.
    const auto x16 = iota<int16_t>(-32768, 32767, 97);
    const auto x16w = iota<int16_t>(-800, 800);
    const auto x32w = iota<int32_t>(-800, 800);
    const ExpTable e;
    for (int sf : kExpScales) {
        std::vector<int16_t> r16(x16w.size());
        std::vector<int32_t> r32(x32w.size());
        ASSERT_EQ(zylsExp_16s_Sfs(x16w.data(), r16.data(), int32_t(x16w.size()), sf), StatusOk);
        ASSERT_EQ(zylsExp_32s_Sfs(x32w.data(), r32.data(), int32_t(x32w.size()), sf), StatusOk);
        for (size_t i = 0; i < x16w.size(); ++i) {
            // The last argument picks the reference: exact e^x for scales within 16 (16-bit) or 31
            // (32-bit) of zero, and the double-rounded value outside unless x itself forces the
            // exact one.
            ASSERT_EQ(r16[i], e.ref(x16w[i], sf, 32767, sf >= -16 && sf <= 16)) << x16w[i] << " sf " << sf;
            ASSERT_EQ(r32[i], e.ref(x32w[i], sf, 2147483647, sf >= -31 && sf <= 31)) << x32w[i] << " sf " << sf;
        }
        // Far outside the window the results are settled by the scale
        // factors of this list: 0 below, MAX above (0 for the largest).
        std::vector<int16_t> f16(x16.size());
        zylsExp_16s_Sfs(x16.data(), f16.data(), int32_t(x16.size()), sf);
        for (size_t i = 0; i < x16.size(); ++i) {
            // e^-801 is about 2^-1156, so even scale -200 leaves it far below a half. Likewise
            // e^801 divided by 2^1100 is still about 2^55, well over the maximum.
            if (x16[i] < -800) {
                ASSERT_EQ(f16[i], sf == INT32_MIN ? 32767 : 0) << x16[i] << " sf " << sf;
            }
            if (x16[i] > 800) {
                ASSERT_EQ(f16[i], sf == INT32_MAX ? 0 : 32767) << x16[i] << " sf " << sf;
            }
        }
    }
}

TEST(LnSfs, AgainstTheRule)
{
    const auto all16 = iota<int16_t>(1, 32767);
    std::vector<int32_t> x32 = iota<int32_t>(1, 3000);
    // Grows by about 37 percent a step, covering the rest of the 32-bit range with few arguments.
    for (int64_t x = 3001; x < 2147483647; x = x * 1.37 + 11)
        x32.push_back(int32_t(x));
    for (int sf = 0; sf <= 5; ++sf) // and every threshold with its neighbours
        for (int k = 1; k <= 22; ++k) {
            // The rounded result steps from k - 1 to k where ln(x) / 2^sf reaches k - 0.5, and t
            // is the first integer past that point. For k = 10 and sf = 0, e^9.5 is about 13359.7,
            // so 13359 gives 9 and 13360 gives 10.
            const double t = std::ceil(std::exp((k - 0.5) * std::ldexp(1.0, sf)));
            // Keeps t + 1 within 32 bits; thresholds beyond the type, such as k = 22 at scale 0,
            // are dropped.
            if (t < 2147483646)
                for (int d = -1; d <= 1; ++d)
                    x32.push_back(int32_t(t) + d);
        }
    // The growing walk above stops short of the largest argument, so it is added by hand.
    x32.push_back(2147483647);
    const LnTable l16(all16), l32(x32);
    for (int sf : kLnScales) {
        // Every 16-bit argument.
        const size_t step = 1;
        std::vector<int16_t> a16;
        for (size_t i = 0; i < all16.size(); i += step)
            a16.push_back(all16[i]);
        std::vector<int16_t> r16(a16.size());
        std::vector<int32_t> r32(x32.size());
        ASSERT_EQ(zylsLn_16s_Sfs(a16.data(), r16.data(), int32_t(a16.size()), sf), StatusOk);
        ASSERT_EQ(zylsLn_32s_Sfs(x32.data(), r32.data(), int32_t(x32.size()), sf), StatusOk);
        // l16 was built from the full list, so i * step turns a position in a16 back into one in
        // all16.
        for (size_t i = 0; i < a16.size(); ++i)
            ASSERT_EQ(r16[i], l16.ref(i * step, sf, 32767)) << a16[i] << " sf " << sf;
        for (size_t i = 0; i < x32.size(); ++i)
            ASSERT_EQ(r32[i], l32.ref(i, sf, 2147483647)) << x32[i] << " sf " << sf;
    }
}
#endif

// The in-place forms give the copying forms' results and statuses (which
// are checked against the rule above where MPFR is installed).
TEST(ExpLnSfs, InPlaceFormsMatch)
{
    const auto xe = iota<int16_t>(-800, 800);
    const auto xl = iota<int16_t>(-32768, 32767); // every argument, the non-positive ones too
    const int32_t ne = int32_t(xe.size()), nl = int32_t(xl.size());
    for (int sf : kExpScales) {
        std::vector<int16_t> r(xe.size()), io(xe);
        // The statuses are compared with each other, not with a fixed code, so warnings have to
        // match as well. The two calls work on separate buffers, so their evaluation order does
        // not matter.
        ASSERT_EQ(zylsExp_16s_ISfs(io.data(), ne, sf), zylsExp_16s_Sfs(xe.data(), r.data(), ne, sf));
        ASSERT_EQ(io, r) << "sf " << sf;
    }
    for (int sf : kLnScales) {
        std::vector<int16_t> r(xl.size()), io(xl);
        ASSERT_EQ(zylsLn_16s_ISfs(io.data(), nl, sf), zylsLn_16s_Sfs(xl.data(), r.data(), nl, sf));
        ASSERT_EQ(io, r) << "sf " << sf;
    }
}

TEST(ExpSfs, Values)
{
    // Halves round up: e^0 / 2 = 0.5 gives 1. At scale -16, e^-11 becomes about 1.09 and gives 1,
    // while e^-12 becomes about 0.40 and gives 0.
    struct C {
        int16_t x;
        int sf;
        int16_t want;
    } c16[] = {{0, 0, 1},       {10, 0, 22026},   {11, 0, 32767}, {32767, 0, 32767}, {-1, 0, 0},  {-32768, 0, 0},
               {0, 1, 1},       {0, -16, 32767},  {-11, -16, 1},  {-12, -16, 0},     {22, 17, 27351}, {23, 17, 32767},
               {710, 5, 32767}, {710, 900, 32767}, {0, -14, 16384}};
    for (const auto& c : c16) {
        int16_t r;
        ASSERT_EQ(zylsExp_16s_Sfs(&c.x, &r, 1, c.sf), StatusOk);
        EXPECT_EQ(r, c.want) << c.x << " sf " << c.sf;
    }
    // At scale -31, e^-22 becomes about 0.60 and rounds to 1, while e^-23 becomes about 0.22 and
    // rounds to 0. e^22 is about 3.58e9 and saturates.
    struct D {
        int32_t x;
        int sf;
        int32_t want;
    } c32[] = {{21, 0, 1318815734}, {22, 0, 2147483647}, {-22, -31, 1}, {-23, -31, 0}, {40, 40, 214082}};
    for (const auto& c : c32) {
        int32_t r;
        zylsExp_32s_Sfs(&c.x, &r, 1, c.sf);
        EXPECT_EQ(r, c.want) << c.x << " sf " << c.sf;
    }
    // Scale factors of 128 and more are taken in full, not modulo 128.
    const int16_t z = 0;
    int16_t r;
    // Reduced modulo 128 these scales would act as 0 and -1, giving 1 and 2 instead of 0 and
    // 32767.
    zylsExp_16s_Sfs(&z, &r, 1, 128);
    EXPECT_EQ(r, 0);
    zylsExp_16s_Sfs(&z, &r, 1, -129);
    EXPECT_EQ(r, 32767);
    // Partly overlapping buffers: an ascending element-by-element loop.
    int16_t buf[8] = {1, 2, 3, 4, 5, 6, 0, 0};
    // The destination starts one element after the source, so each result is the next input: 1
    // gives 3, 3 gives 20, and 20 saturates at 32767, which then repeats. The last element lies
    // outside the call and stays 0.
    zylsExp_16s_Sfs(buf, buf + 1, 6, 0);
    int16_t want[8] = {1, 2, 3, 4, 5, 6, 0, 0};
    for (int i = 0; i < 6; ++i)
        want[i + 1] = int16_t(std::min(32767.0, std::floor(std::exp(double(want[i])) + 0.5)));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(buf[i], want[i]) << i;
    EXPECT_EQ(zylsExp_16s_Sfs(nullptr, buf, 0, 0), StatusNullPointer);
    EXPECT_EQ(zylsExp_32s_ISfs(nullptr, 1, 0), StatusNullPointer);
    EXPECT_EQ(zylsExp_16s_ISfs(buf, 0, 0), StatusBadSize);
}

TEST(LnSfs, ValuesAndStatus)
{
    // Several pairs sit on either side of a limit. At scale -14, ln 7 becomes 31882 while ln 8
    // becomes about 34070 and saturates. ln 1 is 0 at any scale.
    struct C {
        int16_t x;
        int sf;
        int16_t want;
    } c16[] = {{1, 0, 0},     {2, 0, 1},       {4, 0, 1},      {5, 0, 2},        {13359, 0, 9},    {13360, 0, 10},
               {32767, 0, 10}, {30, 1, 2},     {149, 1, 3},    {8104, 1, 5},     {7, -14, 31882},  {8, -14, 32767},
               {2, -15, 22713}, {3, -15, 32767}, {2, -16, 32767}, {1, -16, 0},    {32767, -1, 21},  {2, -13, 5678},
               {32767, 5, 0},  {32767, 100, 0}};
    for (const auto& c : c16) {
        int16_t r;
        ASSERT_EQ(zylsLn_16s_Sfs(&c.x, &r, 1, c.sf), StatusOk);
        EXPECT_EQ(r, c.want) << c.x << " sf " << c.sf;
    }
    // e^20.5 is about 799902177.5, which separates the results 20 and 21. 8886110 lies just below
    // e^16, so dividing its logarithm by 32 stays just under a half and gives 0.
    struct D {
        int32_t x;
        int sf;
        int32_t want;
    } c32[] = {{30, 1, 2}, // the 16-bit rule: round(3.40 / 2), not (round 3.40) >> 1
               {799902177, 0, 20}, {799902178, 0, 21}, {2147483647, 0, 21}, {2147483647, 5, 1}, {8886110, 5, 0},
               {2147483647, 6, 0}, {2147483647, 32, 0}, {2147483647, 33, 0}, {2147483647, -1, 43}, {2147483647, -27, 2147483647}};
    for (const auto& c : c32) {
        int32_t r;
        ASSERT_EQ(zylsLn_32s_Sfs(&c.x, &r, 1, c.sf), StatusOk);
        EXPECT_EQ(r, c.want) << c.x << " sf " << c.sf;
    }
    // Here the first non-positive element decides the status, unlike the float logarithms, where
    // the last one does. Zero and negative arguments both give the smallest value of the type,
    // whatever the scale factor.
    for (int sf : {0, 3, -5}) {
        const int16_t a[] = {3, 0, -1}, b[] = {3, -1, 0};
        int16_t r[3];
        EXPECT_EQ(zylsLn_16s_Sfs(a, r, 3, sf), StatusWarnLnZeroArg);
        EXPECT_EQ(r[1], -32768);
        EXPECT_EQ(r[2], -32768);
        EXPECT_EQ(zylsLn_16s_Sfs(b, r, 3, sf), StatusWarnLnNegArg);
        const int32_t c[] = {5, -7, 0, 9};
        int32_t rc[4];
        EXPECT_EQ(zylsLn_32s_Sfs(c, rc, 4, sf), StatusWarnLnNegArg);
        EXPECT_EQ(rc[1], INT32_MIN);
        EXPECT_EQ(rc[2], INT32_MIN);
        int32_t io[4] = {5, 0, -7, 9};
        EXPECT_EQ(zylsLn_32s_ISfs(io, 4, sf), StatusWarnLnZeroArg);
    }
    // A call whose source is its destination is the in-place call, checks
    // included.
    EXPECT_EQ(zylsLn_16s_Sfs(nullptr, nullptr, 5, 0), StatusNullPointer);
    // ln 20 is about 3.00, so the middle element shows that results are still written when a later
    // element raises a warning.
    int16_t same[3] = {1, 20, 0};
    EXPECT_EQ(zylsLn_16s_Sfs(same, same, 3, 0), StatusWarnLnZeroArg);
    EXPECT_EQ(same[1], 3);
    EXPECT_EQ(zylsLn_32s_Sfs(nullptr, nullptr, 0, 0), StatusNullPointer);
    int32_t x = 5;
    EXPECT_EQ(zylsLn_32s_ISfs(&x, 0, 0), StatusBadSize);
}
