// The float exponentials, logarithms, arctangents and cube roots of the signal library.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using zyltest::randomVector;

namespace {

// Widens got to long double before subtracting, so the difference is taken at the reference's type
// and not rounded to T first. A zero reference cannot be divided by: an exact zero then counts as
// error 0 and anything else as 1, which is above every limit used below. A NaN result fails too,
// since ASSERT_LE on a NaN is false.
template <class T>
double relErr(T got, long double want)
{
    if (want == 0)
        return got == 0 ? 0 : 1;
    return double(std::fabs((long double)got - want) / std::fabs(want));
}

} // namespace

TEST(ElemFn, ArgumentChecks)
{
    float f[1] = {1};
    double d[1] = {1};
    int32_t s[1] = {1};
    int16_t r[1] = {7};
    // A null pointer with length 0 must report the pointer, so the pointer check has to come
    // before the length check. Several calls below combine both errors to pin that order.
    EXPECT_EQ(zylsExp_32f(nullptr, f, 0), StatusNullPointer);
    EXPECT_EQ(zylsExp_32f(f, f, 0), StatusBadSize);
    EXPECT_EQ(zylsExp_32f_I(nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsExp_64f(d, nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsExp_64f_I(d, -1), StatusBadSize);
    EXPECT_EQ(zylsLn_32f(f, f, 0), StatusBadSize);
    EXPECT_EQ(zylsLn_32f_I(nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsLn_64f(nullptr, d, 1), StatusNullPointer);
    EXPECT_EQ(zylsLn_64f_I(d, 0), StatusBadSize);
    EXPECT_EQ(zylsArctan_32f(nullptr, f, 0), StatusNullPointer);
    EXPECT_EQ(zylsArctan_32f(f, f, -3), StatusBadSize);
    EXPECT_EQ(zylsArctan_32f_I(nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsArctan_32f_I(f, 0), StatusBadSize);
    EXPECT_EQ(zylsArctan_64f(d, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsArctan_64f(d, d, 0), StatusBadSize);
    EXPECT_EQ(zylsArctan_64f_I(nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsArctan_64f_I(d, -1), StatusBadSize);
    // The rejected calls so far had these one-element buffers as source or destination, so
    // unchanged values show that nothing was written before the checks.
    EXPECT_EQ(f[0], 1.0f);
    EXPECT_EQ(d[0], 1.0);
    EXPECT_EQ(zylsCubrt_32f(f, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsCubrt_32f(f, f, 0), StatusBadSize);
    EXPECT_EQ(zylsCubrt_32s16s_Sfs(s, nullptr, 1, 0), StatusNullPointer);
    EXPECT_EQ(zylsCubrt_32s16s_Sfs(s, r, 0, 0), StatusBadSize);
    EXPECT_EQ(r[0], 7);
}

TEST(ElemFn, Accuracy)
{
    // 31, 32 and 33 straddle a power of two, where a loop working in blocks would switch to its
    // remainder; 1 and 7 are shorter than such a block.
    for (int len : {1, 7, 31, 32, 33, 100, 1000}) {
        const auto x = randomVector<float>(size_t(len), 80.0);
        const auto xd = randomVector<double>(size_t(len), 700.0);
        std::vector<float> e(static_cast<size_t>(len)), l(static_cast<size_t>(len)), c(static_cast<size_t>(len));
        std::vector<double> ed(static_cast<size_t>(len)), ld(static_cast<size_t>(len));
        std::vector<float> ax(x);
        std::vector<double> axd(xd);
        // The logarithms need positive arguments, and the small offset keeps a random zero from
        // producing a warning status and an infinite reference.
        for (auto& v : ax)
            v = std::fabs(v) + 1e-3f;
        for (auto& v : axd)
            v = std::fabs(v) + 1e-3;
        // An underflow warning is acceptable here, so the status is compared by order instead of
        // equality. Which codes pass therefore depends on the numeric order of the status
        // constants.
        ASSERT_LE(zylsExp_32f(x.data(), e.data(), len), StatusWarnUnderflow);
        ASSERT_EQ(zylsLn_32f(ax.data(), l.data(), len), StatusOk);
        ASSERT_EQ(zylsCubrt_32f(x.data(), c.data(), len), StatusOk);
        ASSERT_LE(zylsExp_64f(xd.data(), ed.data(), len), StatusWarnUnderflow);
        ASSERT_EQ(zylsLn_64f(axd.data(), ld.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            const long double ex = std::exp((long double)x[i]);
            // Relative error only makes sense while the float result has full precision. For
            // example, e^-85 is about 1.2e-37 and is checked, while e^-86 is about 4.5e-38 and is
            // skipped.
            if (ex > 1e-37L && ex < 1e38L) {
                ASSERT_LE(relErr(e[i], ex), 0x1p-20) << x[i];
            }
            ASSERT_LE(relErr(l[i], std::log((long double)ax[i])), 0x1p-20) << ax[i];
            ASSERT_LE(relErr(c[i], std::cbrt((long double)x[i])), 0x1p-20) << x[i];
            const long double exd = std::exp((long double)xd[i]);
            // Leaves out results close to the smallest normal double, about 2.2e-308, where
            // precision starts to drop.
            if (exd > 1e-300L) {
                ASSERT_LE(relErr(ed[i], exd), 0x1p-48) << xd[i];
            }
            ASSERT_LE(relErr(ld[i], std::log((long double)axd[i])), 0x1p-48) << axd[i];
        }
        std::vector<float> a(static_cast<size_t>(len));
        std::vector<double> ad(static_cast<size_t>(len));
        ASSERT_EQ(zylsArctan_32f(x.data(), a.data(), len), StatusOk);
        ASSERT_EQ(zylsArctan_64f(xd.data(), ad.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            ASSERT_LE(relErr(a[i], std::atan((long double)x[i])), 0x1p-21) << x[i];
            ASSERT_LE(relErr(ad[i], std::atan((long double)xd[i])), 0x1p-50) << xd[i];
        }
        // The in-place forms must equal the copying results exactly, with no tolerance, so the
        // accuracy checked above carries over to them.
        auto ioa = x;
        ASSERT_EQ(zylsArctan_32f_I(ioa.data(), len), StatusOk);
        EXPECT_EQ(ioa, a);
        auto ioad = xd;
        ASSERT_EQ(zylsArctan_64f_I(ioad.data(), len), StatusOk);
        EXPECT_EQ(ioad, ad);
        auto io = x;
        zylsExp_32f_I(io.data(), len);
        EXPECT_EQ(io, e);
        auto iol = ax;
        zylsLn_32f_I(iol.data(), len);
        EXPECT_EQ(iol, l);
    }
    // e^89 is about 4.5e38, just above the largest float of about 3.4e38.
    const float big = 89.0f;
    float r;
    EXPECT_EQ(zylsExp_32f(&big, &r, 1), StatusWarnOverflow);
    EXPECT_EQ(r, std::numeric_limits<float>::infinity());
    // Arctangents keep signed zeros and reach ±pi/2 at the infinities.
    const double inf = std::numeric_limits<double>::infinity();
    double v[4] = {-0.0, inf, -inf, 1.0};
    ASSERT_EQ(zylsArctan_64f_I(v, 4), StatusOk);
    // Negative zero compares equal to zero, so the sign bit has to be tested separately.
    EXPECT_TRUE(v[0] == 0 && std::signbit(v[0]));
    EXPECT_EQ(v[1], 0x1.921fb54442d18p0);
    EXPECT_EQ(v[2], -0x1.921fb54442d18p0);
    // The arctangent of 1 is pi/4: the same digits as pi/2 with the exponent one lower.
    EXPECT_EQ(v[3], 0x1.921fb54442d18p-1);
}

// The float logarithms report the last non-positive element (a zero gives
// StatusWarnLnZeroArg only when it is the last special one).
TEST(ElemFn, LogarithmStatus)
{
    const float inf = std::numeric_limits<float>::infinity();
    // Negative zero counts as a zero, minus infinity as a negative argument, and a NaN leaves the
    // status at StatusOk.
    struct Case {
        std::vector<float> v;
        StatusCode want;
    } cases[] = {
        {{1, 0, -1}, StatusWarnLnNegArg}, {{1, -1, 0}, StatusWarnLnZeroArg}, {{1, -0.0f}, StatusWarnLnZeroArg},
        {{1, std::nanf("")}, StatusOk},   {{2, -inf}, StatusWarnLnNegArg},    {{2, 3}, StatusOk},
    };
    for (const auto& c : cases) {
        const int n = int(c.v.size());
        std::vector<float> r(static_cast<size_t>(n));
        std::vector<double> d(c.v.begin(), c.v.end()), rd(static_cast<size_t>(n));
        EXPECT_EQ(zylsLn_32f(c.v.data(), r.data(), n), c.want) << c.v[1];
        EXPECT_EQ(zylsLn_64f(d.data(), rd.data(), n), c.want) << c.v[1];
        auto io = c.v;
        EXPECT_EQ(zylsLn_32f_I(io.data(), n), c.want);
        // This overwrites d, so it has to come after the copying call that reads it.
        EXPECT_EQ(zylsLn_64f_I(d.data(), n), c.want);
    }
}

TEST(ElemFn, CubeRootOfIntegers)
{
    // The cube root is multiplied by 2^-sf, rounded and saturated. The root of 2147483647 is about
    // 1290.2, giving 1290 at scale 0, while scale -5 multiplies it by 32 to about 41285 and
    // saturates at 32767. For 64 with scale 1 the result is 4 / 2 = 2.
    struct C {
        int32_t x;
        int sf;
        int16_t want;
    } cases[] = {{27, 0, 3}, {-8, 0, -2}, {1000000, 0, 100}, {2147483647, 0, 1290}, {2147483647, -5, 32767}, {64, 1, 2}};
    for (const auto& c : cases) {
        int16_t r = 0;
        ASSERT_EQ(zylsCubrt_32s16s_Sfs(&c.x, &r, 1, c.sf), StatusOk);
        EXPECT_EQ(r, c.want) << c.x << " sf " << c.sf;
    }
    // Exact cubes of -500 to 499 must give back their roots. The largest magnitude, 125000000,
    // fits in 32 bits.
    std::vector<int32_t> v(1000);
    for (int i = 0; i < 1000; ++i)
        v[i] = (i - 500) * (i - 500) * (i - 500);
    std::vector<int16_t> r(1000, 7);
    ASSERT_EQ(zylsCubrt_32s16s_Sfs(v.data(), r.data(), 1000, 0), StatusOk);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(r[i], i - 500) << i;
}
