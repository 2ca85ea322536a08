// Differences, conjugates and squares.
#include "pools.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsSub_32f_A24", zylsSub_32f_A24),   vmExport("zylsSub_64f_A53", zylsSub_64f_A53),
    vmExport("zylsSub_32fc_A24", zylsSub_32fc_A24), vmExport("zylsSub_64fc_A53", zylsSub_64fc_A53),
    vmExport("zylsConj_32fc_A24", zylsConj_32fc_A24), vmExport("zylsConj_64fc_A53", zylsConj_64fc_A53),
    vmExport("zylsSqr_32f_A24", zylsSqr_32f_A24),   vmExport("zylsSqr_64f_A53", zylsSqr_64f_A53),
};

TEST(Sub, RealDifferencesFirstMinusSecond)
{
    checkKernel2<float, float>(zylsSub_32f_A24, realPool<float>(), realPool<float>(),
                               [](const float& a, const float& b, StatusCode&) { return a - b; });
    checkKernel2<double, double>(zylsSub_64f_A53, realPool<double>(), realPool<double>(),
                                 [](const double& a, const double& b, StatusCode&) { return a - b; });
    // 6e38 lies above the largest float, about 3.4e38, so the second difference is infinite. The
    // real kernel still returns StatusOk, unlike the complex kernel below.
    const float a[] = {5, 3e38f}, b[] = {3, -3e38f};
    float d[2];
    EXPECT_EQ(zylsSub_32f_A24(a, b, d, 2), StatusOk);
    EXPECT_EQ(d[0], 2.0f);
    EXPECT_EQ(d[1], INFINITY);
}

template <class C>
C subModel(const C& a, const C& b, StatusCode& w)
{
    const C r{a.re - b.re, a.im - b.im};
    // An infinity in any of the four parts silences the warning for the whole element, even if the
    // other component overflows from finite values: {inf, 3e38} - {1, -3e38} has an infinite im
    // and no warning. w is written on overflow only, so otherwise the caller's value stands.
    const bool infIn = std::isinf(a.re) || std::isinf(a.im) || std::isinf(b.re) || std::isinf(b.im);
    if ((std::isinf(r.re) || std::isinf(r.im)) && !infIn)
        w = StatusWarnOverflow;
    return r;
}

TEST(Sub, ComplexDifferencesAndTheirOverflowWarning)
{
    auto a32 = complexPool<Zyl32fc>(), b32 = complexPool<Zyl32fc>();
    auto a64 = complexPool<Zyl64fc>(), b64 = complexPool<Zyl64fc>();
    // One index runs over all four pools, so the other three must be at least as long as a32. In
    // double, odd multiples of 19 get -1.5e308 - 1.5e308, which overflows, and even ones, such as
    // i = 0, get a difference of 0.
    for (size_t i = 0; i < a32.size(); i += 19) {
        a32[i].im = 3.0e38f;
        b32[i].im = -3.0e38f;
        a64[i].re = -1.5e308;
        b64[i].re = (i % 38) ? 1.5e308 : -1.5e308;
    }
    checkKernel2<Zyl32fc, Zyl32fc>(zylsSub_32fc_A24, a32, b32, subModel<Zyl32fc>);
    checkKernel2<Zyl64fc, Zyl64fc>(zylsSub_64fc_A53, a64, b64, subModel<Zyl64fc>);

    const float inf = INFINITY;
    // Neither an infinite operand nor a NaN result counts as overflow, so the first row alone
    // warns.
    struct Case {
        Zyl32fc a, b, want;
        StatusCode status;
    } cases[] = {
        {{3e38f, 0}, {-3e38f, 0}, {inf, 0}, StatusWarnOverflow},
        {{inf, 1}, {0, 0}, {inf, 1}, StatusOk},
        {{inf, 3e38f}, {1, -3e38f}, {inf, inf}, StatusOk},
        {{inf, 0}, {inf, 0}, {NAN, 0}, StatusOk},
        {{NAN, 1}, {2, NAN}, {NAN, NAN}, StatusOk},
    };
    for (const Case& c : cases) {
        Zyl32fc d;
        EXPECT_EQ(zylsSub_32fc_A24(&c.a, &c.b, &d, 1), c.status);
        EXPECT_TRUE(sameElement(d, c.want, false)) << show(d);
    }
}

template <class C>
C conjModel(const C& x, StatusCode&)
{
    C r = x;
    using F = typename PartOf<C>::type;
    // Flipping the top bit as an integer leaves the rest of a NaN untouched; arithmetic on a
    // signalling NaN would quiet it.
    if constexpr (sizeof(F) == 4)
        r.im = floatFromBits(bitsOf(x.im) ^ 0x80000000u);
    else
        r.im = doubleFromBits(bitsOf(x.im) ^ 0x8000000000000000ull);
    return r;
}

TEST(Conj, OnlyTheImaginarySignBitChanges)
{
    checkKernel1<Zyl32fc, Zyl32fc>(zylsConj_32fc_A24, complexPool<Zyl32fc>(), conjModel<Zyl32fc>,
                                   {.nanPayload = true});
    checkKernel1<Zyl64fc, Zyl64fc>(zylsConj_64fc_A53, complexPool<Zyl64fc>(), conjModel<Zyl64fc>,
                                   {.nanPayload = true});
    // 0x7FA00001 has all exponent bits set and the quiet bit, bit 22, clear, so it is a signalling
    // NaN. The first element checks that negating -0 gives +0.
    const Zyl32fc x[] = {{1, -0.0f}, {NAN, 2}, {0, floatFromBits(0x7FA00001u)}};
    Zyl32fc d[3];
    ASSERT_EQ(zylsConj_32fc_A24(x, d, 3), StatusOk);
    EXPECT_EQ(bitsOf(d[0].im), 0u);
    EXPECT_EQ(d[1].im, -2.0f);
    EXPECT_EQ(bitsOf(d[2].im), 0xFFA00001u) << "a signalling NaN stays signalling";
}

TEST(Sqr, OneRoundedProduct)
{
    checkKernel1<float, float>(zylsSqr_32f_A24, realPool<float>(), [](const float& x, StatusCode&) { return x * x; });
    checkKernel1<double, double>(zylsSqr_64f_A53, realPool<double>(),
                                 [](const double& x, StatusCode&) { return x * x; });
    // The square, 1e40, exceeds the float range; the kernel must return infinity and still report
    // StatusOk.
    const float x = 1e20f;
    float y;
    EXPECT_EQ(zylsSqr_32f_A24(&x, &y, 1), StatusOk);
    EXPECT_EQ(y, INFINITY);
}

} // namespace
