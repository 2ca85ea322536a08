// Absolute values and sums.
#include "pools.h"
#include "vm_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <cmath>
#include <limits>

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsAbs_32f_A24", zylsAbs_32f_A24),
    vmExport("zylsAbs_64f_A53", zylsAbs_64f_A53),
    vmExport("zylsAdd_32f_A24", zylsAdd_32f_A24),
    vmExport("zylsAdd_64f_A53", zylsAdd_64f_A53),
    vmExport("zylsAdd_32fc_A24", zylsAdd_32fc_A24),
    vmExport("zylsAdd_64fc_A53", zylsAdd_64fc_A53),
};

// |x|: the sign cleared, signalling NaNs quietened, payloads and denormals kept.
template <class F>
F absModel(const F& x, StatusCode&)
{
    // fabs clears the sign of a NaN too, and quieting then sets its quiet bit while keeping the
    // payload: 0xFFA00001 becomes 0x7FA00001, then 0x7FE00001.
    F a = std::fabs(x);
    return std::isnan(a) ? quieted(a) : a;
}

TEST(Abs, RealIsTheQuietMagnitude)
{
    checkKernel1<float, float>(zylsAbs_32f_A24, realPool<float>(), absModel<float>, {.nanPayload = true});
    checkKernel1<double, double>(zylsAbs_64f_A53, realPool<double>(), absModel<double>, {.nanPayload = true});
}

TEST(Abs, RealEdgeValues)
{
    const float in[] = {-0.0f, -INFINITY, floatFromBits(0xFFA00001u), -std::numeric_limits<float>::denorm_min()};
    float out[4];
    // A caller with flush-to-zero and denormals-are-zero still gets the denormal.
    const uint32_t csr = _mm_getcsr();
    // Bit 0x8000 is flush-to-zero and 0x0040 is denormals-are-zero. The status is stored and the
    // old register restored before any expectation runs, so the checks and later tests do not
    // inherit these modes.
    _mm_setcsr(csr | 0x8040);
    const StatusCode s = zylsAbs_32f_A24(in, out, 4);
    _mm_setcsr(csr);
    EXPECT_EQ(s, StatusOk);
    EXPECT_EQ(bitsOf(out[0]), 0u);
    EXPECT_EQ(bitsOf(out[1]), 0x7F800000u);
    EXPECT_EQ(bitsOf(out[2]), 0x7FE00001u);
    EXPECT_EQ(bitsOf(out[3]), 1u);
}

template <class F>
F addModel(const F& a, const F& b, StatusCode&)
{
    // When both inputs are NaN, the sum alone could carry either payload, depending on the operand
    // order chosen by the compiler, so the first source is picked explicitly. The status parameter
    // is left untouched: real sums report no overflow.
    const F s = a + b;
    return std::isnan(a) ? quieted(a) : s;
}

TEST(Add, RealSumsRoundOnceAndNeverWarn)
{
    checkKernel2<float, float>(zylsAdd_32f_A24, realPool<float>(), realPool<float>(), addModel<float>,
                               {.nanPayload = true});
    checkKernel2<double, double>(zylsAdd_64f_A53, realPool<double>(), realPool<double>(), addModel<double>,
                                 {.nanPayload = true});
    // 3.0e38 + 3.0e38 = 6.0e38 exceeds the largest float, about 3.4e38, so the result is infinite
    // while the status stays StatusOk.
    const float big[] = {3.0e38f};
    float out;
    EXPECT_EQ(zylsAdd_32f_A24(big, big, &out, 1), StatusOk);
    EXPECT_EQ(out, INFINITY);
}

TEST(Add, TwoNaNsGiveTheFirstSourcesNaN)
{
    // The pairs mix signalling and quiet NaNs both ways round, showing that the first source wins
    // whichever of the two is signalling. Unlike Abs, the sum keeps the NaN's sign.
    const float a[] = {floatFromBits(0x7FA00001u), floatFromBits(0xFFC00002u)};
    const float b[] = {floatFromBits(0x7FC00003u), floatFromBits(0x7F800004u)};
    float d[2];
    ASSERT_EQ(zylsAdd_32f_A24(a, b, d, 2), StatusOk);
    EXPECT_EQ(bitsOf(d[0]), 0x7FE00001u);
    EXPECT_EQ(bitsOf(d[1]), 0xFFC00002u);
    const double x[] = {doubleFromBits(0xFFF0000000000011ull)};
    const double y[] = {doubleFromBits(0x7FF8000000000022ull)};
    double z;
    ASSERT_EQ(zylsAdd_64f_A53(x, y, &z, 1), StatusOk);
    EXPECT_EQ(bitsOf(z), 0xFFF8000000000011ull);
}

// The complex sum warns when a part became infinite and no input part was.
template <class C>
C addComplexModel(const C& a, const C& b, StatusCode& w)
{
    // The parts are added independently, but the warning looks at all four inputs: an infinite
    // real part also silences an overflow in the imaginary part.
    const C r{addModel(a.re, b.re, w), addModel(a.im, b.im, w)};
    const bool infIn = std::isinf(a.re) || std::isinf(a.im) || std::isinf(b.re) || std::isinf(b.im);
    if ((std::isinf(r.re) || std::isinf(r.im)) && !infIn)
        w = StatusWarnOverflow;
    return r;
}

TEST(Add, ComplexSumsAndTheirOverflowWarning)
{
    // Large parts so that some sums overflow.
    auto pool32 = complexPool<Zyl32fc>();
    auto pool64 = complexPool<Zyl64fc>();
    // The same index is used in both pools, so pool64 must be at least as long as pool32.
    for (size_t i = 0; i < pool32.size(); i += 17) {
        pool32[i].re = 3.0e38f;
        pool64[i].im = -1.7e308;
    }
    auto other32 = complexPool<Zyl32fc>();
    auto other64 = complexPool<Zyl64fc>();
    // Large values sit at every 51st element here and at every 17th in the first operand, so they
    // meet at 0, 51, 102 and so on. There the sums reach 6.0e38 and -3.4e308 and overflow; at 17
    // and 34 just one operand was made large.
    for (size_t i = 0; i < other32.size(); i += 17 * 3) {
        other32[i].re = 3.0e38f;
        other64[i].im = -1.7e308;
    }
    checkKernel2<Zyl32fc, Zyl32fc>(zylsAdd_32fc_A24, pool32, other32, addComplexModel<Zyl32fc>,
                                   {.nanPayload = true});
    checkKernel2<Zyl64fc, Zyl64fc>(zylsAdd_64fc_A53, pool64, other64, addComplexModel<Zyl64fc>,
                                   {.nanPayload = true});
}

TEST(Add, ComplexEdgeCases)
{
    const float inf = INFINITY;
    // In order: finite parts overflow and warn; an infinite input gives infinity without a
    // warning; opposite infinities give NaN without a warning; an infinite real input suppresses
    // the warning for the overflowing imaginary part.
    struct Case {
        Zyl32fc a, b, want;
        StatusCode status;
    } cases[] = {
        {{3.0e38f, 1}, {3.0e38f, 1}, {inf, 2}, StatusWarnOverflow},
        {{inf, 1}, {1, 1}, {inf, 2}, StatusOk},
        {{inf, 0}, {-inf, 0}, {NAN, 0}, StatusOk},
        {{inf, 3.0e38f}, {0, 3.0e38f}, {inf, inf}, StatusOk},
    };
    for (const Case& c : cases) {
        Zyl32fc d;
        EXPECT_EQ(zylsAdd_32fc_A24(&c.a, &c.b, &d, 1), c.status);
        EXPECT_TRUE(sameElement(d, c.want, false)) << show(d);
    }
    // Overflows at 3 and 40 of 50: the warning is returned once for the call.
    std::vector<Zyl32fc> a(50, Zyl32fc{1, 1}), b(50, Zyl32fc{2, -1}), d(50);
    a[3] = {3.0e38f, 0};
    b[3] = {3.0e38f, 0};
    a[40] = {0, -3.0e38f};
    b[40] = {0, -3.0e38f};
    EXPECT_EQ(zylsAdd_32fc_A24(a.data(), b.data(), d.data(), 50), StatusWarnOverflow);
    EXPECT_EQ(d[3].re, inf);
    EXPECT_EQ(d[40].im, -inf);
    // Elements after an overflow are still computed normally: 1 + 2 = 3.
    EXPECT_EQ(d[41].re, 3.0f);
}

} // namespace
