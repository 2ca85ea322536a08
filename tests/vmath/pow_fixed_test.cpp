// The fixed powers |x|^(2/3) and x^(3/2): special values and statuses, the
// documented results and thresholds, blocks and tails. Accuracy against MPFR
// is in pow_accuracy_test.cpp.
#include "vm_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsPow2o3_32f_A21", zylsPow2o3_32f_A21), vmExport("zylsPow2o3_32f_A24", zylsPow2o3_32f_A24),
    vmExport("zylsPow2o3_32f_A11", zylsPow2o3_32f_A11), vmExport("zylsPow2o3_64f_A50", zylsPow2o3_64f_A50),
    vmExport("zylsPow2o3_64f_A53", zylsPow2o3_64f_A53), vmExport("zylsPow2o3_64f_A26", zylsPow2o3_64f_A26),
    vmExport("zylsPow3o2_32f_A21", zylsPow3o2_32f_A21), vmExport("zylsPow3o2_32f_A24", zylsPow3o2_32f_A24),
    vmExport("zylsPow3o2_32f_A11", zylsPow3o2_32f_A11), vmExport("zylsPow3o2_64f_A50", zylsPow3o2_64f_A50),
    vmExport("zylsPow3o2_64f_A53", zylsPow3o2_64f_A53), vmExport("zylsPow3o2_64f_A26", zylsPow3o2_64f_A26),
};

template <class F>
using Kernel = StatusCode (*)(const F*, F*, int32_t);

// Runs a kernel on a single element. F is deduced from both the kernel and x, so a float kernel
// needs a float literal: one(f, 8.0) with a Kernel<float> does not compile. The status is handed
// out only when st is given.
template <class F>
F one(Kernel<F> f, F x, StatusCode* st = nullptr)
{
    F r = F(0);
    const StatusCode s = f(&x, &r, 1);
    if (st)
        *st = s;
    return r;
}

template <class F>
struct Named {
    const char* name;
    Kernel<F> f;
};
const Named<float> k2o3_32[] = {
    {"A21", zylsPow2o3_32f_A21}, {"A24", zylsPow2o3_32f_A24}, {"A11", zylsPow2o3_32f_A11}};
const Named<double> k2o3_64[] = {
    {"A50", zylsPow2o3_64f_A50}, {"A53", zylsPow2o3_64f_A53}, {"A26", zylsPow2o3_64f_A26}};
const Named<float> k3o2_32[] = {
    {"A21", zylsPow3o2_32f_A21}, {"A24", zylsPow3o2_32f_A24}, {"A11", zylsPow3o2_32f_A11}};
const Named<double> k3o2_64[] = {
    {"A50", zylsPow3o2_64f_A50}, {"A53", zylsPow3o2_64f_A53}, {"A26", zylsPow3o2_64f_A26}};

// No sign, no domain: zeros give +0, infinities +Inf, NaNs a NaN, negative
// numbers the result of their magnitude; never a warning.
template <class F>
void twoThirdsSpecialValues(const Named<F>& k)
{
    SCOPED_TRACE(k.name);
    using L = std::numeric_limits<F>;
    // The bits are compared because +0 == -0 would hide a wrong sign.
    for (F x : {F(0), -F(0)})
        EXPECT_EQ(bitsOf(one(k.f, x)), bitsOf(F(0)));
    EXPECT_EQ(one(k.f, L::infinity()), L::infinity());
    EXPECT_EQ(one(k.f, -L::infinity()), L::infinity());
    // Only the fact of being a NaN is checked here, not its sign or payload. The block test for
    // this function likewise leaves nanPayload unset.
    EXPECT_TRUE(std::isnan(one(k.f, L::quiet_NaN())));
    StatusCode st;
    // Both sides come from the same kernel, so this checks that the sign is ignored, not that the
    // result is accurate. The list runs from the smallest subnormal to the largest finite
    // magnitude.
    for (F x : {F(-8), F(-0.3), -L::max(), -L::min(), -L::denorm_min(), F(-1e-3)}) {
        EXPECT_EQ(bitsOf(one(k.f, x, &st)), bitsOf(one(k.f, -x))) << x;
        EXPECT_EQ(st, StatusOk);
    }
    // All special values go through one call, and one of them raising a warning would show in the
    // single status.
    const std::vector<F> all = specialValues<F>();
    std::vector<F> out(all.size());
    EXPECT_EQ(k.f(all.data(), out.data(), int32_t(all.size())), StatusOk);
}

TEST(Pow2o3, SpecialValues)
{
    for (const auto& k : k2o3_32)
        twoThirdsSpecialValues(k);
    for (const auto& k : k2o3_64)
        twoThirdsSpecialValues(k);
}

TEST(Pow2o3, DocumentedResults)
{
    // 8 and -8 give exactly 4, 1 exactly 1, in the table kernels and A21;
    // the fast kernels their own bits
    for (Kernel<float> f : {zylsPow2o3_32f_A21, zylsPow2o3_32f_A24}) {
        EXPECT_EQ(one(f, 8.0f), 4.0f);
        EXPECT_EQ(one(f, -8.0f), 4.0f);
        EXPECT_EQ(one(f, 1.0f), 1.0f);
        EXPECT_EQ(bitsOf(one(f, 2.0f)), 0x3FCB2FF5u);
        // The result is near 2^(128 * 2/3) = 2^85.3, so even the largest input cannot overflow.
        EXPECT_EQ(one(f, std::numeric_limits<float>::max()), 4.87408311e+25f);
    }
    // A11 is off by 5.15e-5 relative both here and at 1, because going from 1 to 8 only multiplies
    // the result by an exact 4. These are the kernel's own bits, so a more accurate kernel would
    // fail these lines.
    EXPECT_EQ(one(zylsPow2o3_32f_A11, 8.0f), 4.00020599f);
    EXPECT_EQ(one(zylsPow2o3_32f_A11, 1.0f), 1.0000515f);
    EXPECT_EQ(one(zylsPow2o3_32f_A11, std::numeric_limits<float>::max()), 4.87432154e+25f);
    // This is the float just below 9, whose bits are 0x41100000. A24 rounds to 9 itself.
    EXPECT_EQ(bitsOf(one(zylsPow2o3_32f_A21, 27.0f)), 0x410FFFFFu);
    EXPECT_EQ(one(zylsPow2o3_32f_A24, 27.0f), 9.0f);
    // A21 is exact on every 2^(3k)
    for (int k = -42; k <= 42; ++k)
        EXPECT_EQ(one(zylsPow2o3_32f_A21, std::ldexp(1.0f, 3 * k)), std::ldexp(1.0f, 2 * k)) << k;
    for (Kernel<double> f : {zylsPow2o3_64f_A50, zylsPow2o3_64f_A53}) {
        EXPECT_EQ(one(f, 8.0), 4.0);
        EXPECT_EQ(one(f, -8.0), 4.0);
        EXPECT_EQ(one(f, 1.0), 1.0);
        EXPECT_EQ(one(f, 27.0), 9.0);
    }
    // As with A11 in single precision, the relative error at 8 and at 1 is the same, here 1.65e-9.
    EXPECT_EQ(one(zylsPow2o3_64f_A26, 8.0), 4.000000006589743);
    EXPECT_EQ(one(zylsPow2o3_64f_A26, 1.0), 1.0000000016474357);
    EXPECT_EQ(bitsOf(one(zylsPow2o3_64f_A53, 2.0)), 0x3FF965FEA53D6E3Dull);
    const double dmax = std::numeric_limits<double>::max();
    // A53 and A50 differ by one unit in the last place here, so each has its own expected value.
    EXPECT_EQ(one(zylsPow2o3_64f_A53, dmax), 3.1852513365225147e+205);
    EXPECT_EQ(one(zylsPow2o3_64f_A50, dmax), 3.1852513365225142e+205);
    EXPECT_EQ(one(zylsPow2o3_64f_A26, dmax), 3.185251336871556e+205);
    // subnormals through the routine, scaled by 2^99: normal results
    for (const auto& k : k2o3_32) {
        // The input is 2^-149 and the result 2^-99.33. Scaling by 2^99 keeps the power of two
        // exact, since 99 is a multiple of 3: 2^-50 gives 2^-33.33, and multiplying by 2^-66
        // undoes the scaling.
        EXPECT_EQ(one(k.f, std::numeric_limits<float>::denorm_min()), 1.25223862e-30f) << k.name;
        EXPECT_EQ(one(k.f, -std::numeric_limits<float>::denorm_min()), 1.25223862e-30f) << k.name;
    }
    // 1074 is 3 * 358, so the double result is exactly 2^-716.
    for (const auto& k : k2o3_64)
        EXPECT_EQ(one(k.f, std::numeric_limits<double>::denorm_min()), std::ldexp(1.0, -716)) << k.name;
}

// Negative numbers (-Inf included) give the NaN with the sign clear and
// StatusWarnDomain; -0 gives +0; NaNs come back quiet without a warning.
template <class F>
void threeHalvesSpecialValues(const Named<F>& k)
{
    SCOPED_TRACE(k.name);
    using L = std::numeric_limits<F>;
    // Both arms of the conditional are compiled for either type, and the casts to F make that
    // possible. The NaN is compared by its bits because a NaN never equals itself.
    const F qnan = sizeof(F) == 4 ? F(floatFromBits(0x7FC00000u)) : F(doubleFromBits(0x7FF8000000000000ull));
    StatusCode st;
    for (F x : {F(-1), -L::infinity(), -L::min(), -L::denorm_min(), -L::max()}) {
        EXPECT_EQ(bitsOf(one(k.f, x, &st)), bitsOf(qnan)) << x;
        EXPECT_EQ(st, StatusWarnDomain) << x;
    }
    for (F x : {F(0), -F(0)}) {
        EXPECT_EQ(bitsOf(one(k.f, x, &st)), bitsOf(F(0)));
        EXPECT_EQ(st, StatusOk);
    }
    EXPECT_EQ(one(k.f, L::infinity(), &st), L::infinity());
    EXPECT_EQ(st, StatusOk);
    // A signalling NaN has the top fraction bit clear and a nonzero payload. Quieting it sets that
    // bit and keeps the rest.
    const F snan = sizeof(F) == 4 ? F(floatFromBits(0x7FA00001u)) : F(doubleFromBits(0x7FF4000000000001ull));
    // A NaN with the sign bit set is not a negative number: it has to come back with its sign and
    // without a domain warning, so the sign bit alone cannot decide the domain.
    const F negNan = -L::quiet_NaN();
    EXPECT_EQ(bitsOf(one(k.f, snan, &st)), bitsOf(quieted(snan)));
    EXPECT_EQ(st, StatusOk);
    EXPECT_EQ(bitsOf(one(k.f, negNan, &st)), bitsOf(negNan));
    EXPECT_EQ(st, StatusOk);
    EXPECT_EQ(one(k.f, F(4)), F(8));
    // three negative elements among positive ones: the warning, the others computed
    std::vector<F> x(40, F(2.25)), r(40);
    // The last of the three is also the last element of the call, and the positive elements
    // between them must not be disturbed.
    x[1] = F(-1);
    x[17] = F(-2);
    x[39] = -L::infinity();
    EXPECT_EQ(k.f(x.data(), r.data(), 40), StatusWarnDomain);
    for (int i = 0; i < 40; ++i) {
        if (i != 1 && i != 17 && i != 39) {
            // 2.25^(3/2) is 1.5^3 = 3.375, which is exact in both precisions.
            EXPECT_EQ(r[i], F(3.375)) << i;
        }
    }
}

TEST(Pow3o2, SpecialValues)
{
    for (const auto& k : k3o2_32)
        threeHalvesSpecialValues(k);
    for (const auto& k : k3o2_64)
        threeHalvesSpecialValues(k);
}

// The ends of the range: the smallest inputs that overflow, the largest
// that round to zero, the scaled routine below 2^-83 / 2^-680.
TEST(Pow3o2, Thresholds)
{
    for (const auto& k : k3o2_32) {
        SCOPED_TRACE(k.name);
        // This input and the next one are neighbouring floats on either side of the overflow limit
        // near 2^85.33, where the result reaches 2^128.
        EXPECT_EQ(bitsOf(one(k.f, floatFromBits(0x6A214517u))), 0x7F7FFFFEu);
        EXPECT_EQ(bitsOf(one(k.f, floatFromBits(0x6A214518u))), 0x7F800000u);
        EXPECT_EQ(bitsOf(one(k.f, floatFromBits(0x0CFFFFFFu))), 0u);
        EXPECT_EQ(bitsOf(one(k.f, floatFromBits(0x0D000000u))), 0u); // 2^-151.5 rounds to zero
        EXPECT_EQ(bitsOf(one(k.f, std::numeric_limits<float>::denorm_min())), 0u);
        // subnormal results below 2^-84, normal ones from 2^-83
        EXPECT_EQ(one(k.f, std::ldexp(1.0f, -84)), std::ldexp(1.0f, -126));
        // 2^-135 is subnormal but a power of two above 2^-149, so it is still exact.
        EXPECT_EQ(one(k.f, std::ldexp(1.0f, -90)), std::ldexp(1.0f, -135));
        EXPECT_EQ(one(k.f, std::ldexp(1.0f, -68)), std::ldexp(1.0f, -102)); // the vector path's lowest input
        EXPECT_EQ(one(k.f, std::ldexp(1.0f, 84)), std::ldexp(1.0f, 126));   // and its highest
    }
    for (const auto& k : k3o2_64) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(bitsOf(one(k.f, doubleFromBits(0x6A9965FEA53D6E3Cull))), 0x7FEFFFFFFFFFFFFFull);
        EXPECT_EQ(bitsOf(one(k.f, doubleFromBits(0x6A9965FEA53D6E3Dull))), 0x7FF0000000000000ull);
        // This pair of neighbouring doubles pins the step from the smallest subnormal, whose bits
        // are 1, to zero.
        EXPECT_EQ(bitsOf(one(k.f, doubleFromBits(0x132FF00000000000ull))), 1u);
        EXPECT_EQ(bitsOf(one(k.f, doubleFromBits(0x132FEFFFFFFFFFFFull))), 0u);
        EXPECT_EQ(one(k.f, std::ldexp(1.0, -700)), std::ldexp(1.0, -1050));
        EXPECT_EQ(one(k.f, std::ldexp(1.0, -646)), std::ldexp(1.0, -969));
        EXPECT_EQ(one(k.f, std::ldexp(1.0, 680)), std::ldexp(1.0, 1020));
    }
}

TEST(PowFixed, BlocksTailsAndInPlace)
{
    // The spans reach past both ends of the result's range: x^(3/2) overflows float from about
    // 2^85.3 and double from about 2^682.7, and the low ends reach the inputs with subnormal
    // results.
    auto gen32 = [] { return randomInBinades<float>(-90, 90); };
    auto gen64 = [] { return randomInBinades<double>(-700, 700); };
    const auto x32 = mixedPool<float>(1100, gen32, specialValues<float>());
    const auto x64 = mixedPool<double>(1100, gen64, specialValues<double>());
    for (const auto& k : k2o3_32)
        checkKernel1<float, float>(k.f, x32);
    // NaN payloads are compared for this power and not for |x|^(2/3), in line with the
    // special-value tests of the two.
    for (const auto& k : k3o2_32)
        checkKernel1<float, float>(k.f, x32, {}, CheckOptions{.nanPayload = true});
    for (const auto& k : k2o3_64)
        checkKernel1<double, double>(k.f, x64);
    for (const auto& k : k3o2_64)
        checkKernel1<double, double>(k.f, x64, {}, CheckOptions{.nanPayload = true});
}

} // namespace
