// Phases and Cartesian-to-polar conversion of floating-point data, on the
// vector-math two-argument arctangent: accuracy, the signed zeros and
// infinities, planar and interleaved forms alike, the argument checks and
// their order, and the statuses of the combined forms.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

template <class F>
auto bits(F x)
{
    if constexpr (sizeof(F) == 4)
        return std::bit_cast<uint32_t>(x);
    else
        return std::bit_cast<uint64_t>(x);
}

// Within a few units of the angle's last place (the middle accuracy slot).
template <class F>
bool closeAngle(F got, long double want)
{
    const long double ulp = std::ldexp(1.0L, std::max(std::ilogb(double(want)), std::numeric_limits<F>::min_exponent - 1) -
                                                 std::numeric_limits<F>::digits + 1);
    return std::fabs((long double)got - want) <= 4 * ulp;
}

template <class F, class C>
struct Forms {
    StatusCode (*phase)(const F*, const F*, F*, int32_t);
    StatusCode (*phaseC)(const C*, F*, int32_t);
    StatusCode (*polar)(const F*, const F*, F*, F*, int32_t);
    StatusCode (*polarC)(const C*, F*, F*, int32_t);
    StatusCode (*magn)(const F*, const F*, F*, int32_t);
    StatusCode (*magnC)(const C*, F*, int32_t);
};
const Forms<float, Zyl32fc> k32{zylsPhase_32f, zylsPhase_32fc, zylsCartToPolar_32f, zylsCartToPolar_32fc,
                                zylsMagnitude_32f, zylsMagnitude_32fc};
const Forms<double, Zyl64fc> k64{zylsPhase_64f, zylsPhase_64fc, zylsCartToPolar_64f, zylsCartToPolar_64fc,
                                 zylsMagnitude_64f, zylsMagnitude_64fc};

// Every length across the stack blocks of the interleaved forms: the planar
// and interleaved phases give the same bits, the polar forms the magnitude
// and phase functions' bits, and all of them the angle atan2(im, re).
template <class F, class C>
void checkForms(const Forms<F, C>& f)
{
    std::vector<int> lens = kernelLengths<F>();
    for (int n : {63, 64, 65, 127, 128, 129, 300})
        lens.push_back(n);
    for (int len : lens) {
        auto re = randomVector<F>(len, 100.0), im = randomVector<F>(len, 100.0);
        for (int i = 0; i < len; i += 7)
            im[i] = F(i % 2 ? -0.0 : 0.0); // the signed zeros of the axis, in blocks with others
        std::vector<C> z(len);
        for (int i = 0; i < len; ++i)
            z[i] = C{re[i], im[i]};
        std::vector<F> p(len), pc(len), m(len), mc(len), pm(len), pp(len), pmc(len), ppc(len);
        ASSERT_EQ(f.phase(re.data(), im.data(), p.data(), len), StatusOk);
        ASSERT_EQ(f.phaseC(z.data(), pc.data(), len), StatusOk);
        ASSERT_EQ(f.magn(re.data(), im.data(), m.data(), len), StatusOk);
        ASSERT_EQ(f.magnC(z.data(), mc.data(), len), StatusOk);
        ASSERT_EQ(f.polar(re.data(), im.data(), pm.data(), pp.data(), len), StatusOk);
        ASSERT_EQ(f.polarC(z.data(), pmc.data(), ppc.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            SCOPED_TRACE(testing::Message() << "len " << len << " element " << i);
            ASSERT_TRUE(closeAngle(p[i], std::atan2((long double)im[i], (long double)re[i]))) << p[i];
            ASSERT_EQ(std::signbit(p[i]), std::signbit(im[i]));
            ASSERT_EQ(bits(pc[i]), bits(p[i]));
            ASSERT_EQ(bits(pp[i]), bits(p[i]));
            ASSERT_EQ(bits(ppc[i]), bits(p[i]));
            ASSERT_EQ(bits(pm[i]), bits(m[i]));
            ASSERT_EQ(bits(pmc[i]), bits(mc[i]));
        }
    }
}

TEST(PhaseFloat, FormsAgreeAndMatchTheAngle)
{
    checkForms(k32);
    checkForms(k64);
}

// The zeros and infinities of the axes: +-0, +-pi, +-pi/2, the multiples of
// pi/4, with the sign of the imaginary part.
template <class F, class C>
void checkAxes(const Forms<F, C>& f)
{
    const F inf = std::numeric_limits<F>::infinity();
    const F pi = F(3.14159265358979323846L), pi2 = F(1.57079632679489661923L), pi4 = F(0.78539816339744830962L);
    const struct {
        F re, im, want;
    } cases[] = {
        {F(0), F(0), F(0)},   {F(0), -F(0), -F(0)}, {-F(0), F(0), pi},   {-F(0), -F(0), -pi}, {F(5), -F(0), -F(0)},
        {F(-5), F(0), pi},    {F(0), F(3), pi2},    {-F(0), -F(3), -pi2}, {inf, F(7), F(0)},   {-inf, F(7), pi},
        {F(7), -inf, -pi2},   {inf, inf, pi4},      {-inf, -inf, F(-3) * pi4},
    };
    for (const auto& c : cases) {
        const C z{c.re, c.im};
        F a, b;
        ASSERT_EQ(f.phase(&c.re, &c.im, &a, 1), StatusOk);
        ASSERT_EQ(f.phaseC(&z, &b, 1), StatusOk);
        EXPECT_EQ(bits(a), bits(c.want)) << c.re << " " << c.im << " gives " << a;
        EXPECT_EQ(bits(b), bits(c.want)) << c.re << " " << c.im << " gives " << b;
    }
}

TEST(PhaseFloat, SignedZerosAndInfinities)
{
    checkAxes(k32);
    checkAxes(k64);
}

// The planar phases are the arctangent alone: the length first, then the
// pointers. The interleaved ones test the pointers first. The polar forms
// run both halves whatever the first returns, and report the magnitude's
// status first.
template <class F, class C>
void checkArguments(const Forms<F, C>& f)
{
    F x[3] = {1, 2, 3}, y[3] = {3, 2, 1};
    C z[3] = {{1, 3}, {2, 2}, {3, 1}};
    EXPECT_EQ(f.phase(nullptr, nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(f.phase(x, y, nullptr, 3), StatusNullPointer);
    EXPECT_EQ(f.phase(nullptr, y, x, 3), StatusNullPointer);
    EXPECT_EQ(f.phaseC(nullptr, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(f.phaseC(z, x, 0), StatusBadSize);
    EXPECT_EQ(f.phaseC(z, nullptr, 3), StatusNullPointer);

    F m[3] = {}, p[3] = {};
    F want[3];
    ASSERT_EQ(f.phase(x, y, want, 3), StatusOk);
    // A null phase destination: the magnitudes are written, the status is
    // the phase's.
    EXPECT_EQ(f.polar(x, y, m, nullptr, 3), StatusNullPointer);
    EXPECT_EQ(m[1], std::sqrt(F(8)));
    // A null magnitude destination: the phases are still written.
    EXPECT_EQ(f.polar(x, y, nullptr, p, 3), StatusNullPointer);
    EXPECT_EQ(bits(p[0]), bits(want[0]));
    // Length 0: the magnitude's status (pointers checked first there) comes
    // before the phase's.
    EXPECT_EQ(f.polar(x, y, m, p, 0), StatusBadSize);
    EXPECT_EQ(f.polar(nullptr, y, m, p, 0), StatusNullPointer);

    F mc[3] = {}, pc[3] = {};
    EXPECT_EQ(f.polarC(z, mc, nullptr, 3), StatusNullPointer);
    EXPECT_GT(mc[0], F(3));
    EXPECT_EQ(f.polarC(z, nullptr, pc, 3), StatusNullPointer);
    EXPECT_EQ(bits(pc[0]), bits(want[0]));
    EXPECT_EQ(f.polarC(nullptr, mc, pc, 3), StatusNullPointer);
}

TEST(PhaseFloat, ArgumentChecksAndStatuses)
{
    checkArguments(k32);
    checkArguments(k64);
}

} // namespace
