// Rounding to integral values, fractional parts and the integral/fractional
// split.
#include "pools.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <cmath>

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsCeil_32f", zylsCeil_32f),           vmExport("zylsCeil_64f", zylsCeil_64f),
    vmExport("zylsFloor_32f", zylsFloor_32f),         vmExport("zylsFloor_64f", zylsFloor_64f),
    vmExport("zylsTrunc_32f", zylsTrunc_32f),         vmExport("zylsTrunc_64f", zylsTrunc_64f),
    vmExport("zylsNearbyInt_32f", zylsNearbyInt_32f), vmExport("zylsNearbyInt_64f", zylsNearbyInt_64f),
    vmExport("zylsRint_32f", zylsRint_32f),           vmExport("zylsRint_64f", zylsRint_64f),
    vmExport("zylsRound_32f", zylsRound_32f),         vmExport("zylsRound_64f", zylsRound_64f),
    vmExport("zylsFrac_32f", zylsFrac_32f),           vmExport("zylsFrac_64f", zylsFrac_64f),
    vmExport("zylsModf_32f", zylsModf_32f),           vmExport("zylsModf_64f", zylsModf_64f),
};

// Pools around the integers: halves, near-halves, the 2^(p-1) boundary.
template <class F>
std::vector<F> integralPool()
{
    std::vector<F> v = rangePool<F>(-30, 70);
    // 2^23 for float and 2^52 for double: from here on every value is an integer. Just below, the
    // spacing is one half, so big - 0.5 is the largest value with a fraction.
    const F big = sizeof(F) == 4 ? F(8388608) : F(4503599627370496.0);
    // 0.49999997 is the float just below one half. Adding 0.5 and flooring would round the sum up
    // to 1, while the nearest integer is 0. Each case is inserted at a random position, so it does
    // not stay tied to one place in a vector; the pool must be non-empty for the modulus.
    for (F x : {F(0.5), F(1.5), F(2.5), F(-2.5), F(-0.5), F(0.49999997), F(-0.3), F(-0.7), big, big - F(0.5),
                big + F(1), -big + F(0.5), F(8388607.5), F(-8388607.5)})
        v.insert(v.begin() + long(vmRng()() % v.size()), x);
    // Multiples of one half from -500 to 500, about half of them ties.
    for (int i = 0; i < 200; ++i)
        v.push_back(F(int(vmRng()() % 2001) - 1000) / F(2));
    return v;
}

template <class F>
using RoundFn = F (*)(F);

// Compares a kernel with its C library counterpart, first on the integer-centred pool, then on the
// general one with layouts off. NaNs bypass the library: the expected result is the quieted input.
// The type of libm, together with the explicit F at the call, picks the right overload of
// std::ceil and its kin.
template <class F>
void checkRounding(StatusCode (*f)(const F*, F*, int32_t), F (*libm)(F))
{
    checkKernel1<F, F>(
        f, integralPool<F>(),
        [libm](const F& x, StatusCode&) { return std::isnan(x) ? quieted(x) : libm(x); }, {.nanPayload = true});
    checkKernel1<F, F>(
        f, realPool<F>(), [libm](const F& x, StatusCode&) { return std::isnan(x) ? quieted(x) : libm(x); },
        {.nanPayload = true, .layouts = false});
}

TEST(Rounding, MatchesTheCLibraryBitForBit)
{
    checkRounding<float>(zylsCeil_32f, std::ceil);
    checkRounding<double>(zylsCeil_64f, std::ceil);
    checkRounding<float>(zylsFloor_32f, std::floor);
    checkRounding<double>(zylsFloor_64f, std::floor);
    checkRounding<float>(zylsTrunc_32f, std::trunc);
    checkRounding<double>(zylsTrunc_64f, std::trunc);
    checkRounding<float>(zylsNearbyInt_32f, std::nearbyint);
    checkRounding<double>(zylsNearbyInt_64f, std::nearbyint);
    // rint and nearbyint return the same value and differ only in raising the inexact flag, so one
    // reference serves both kernels.
    checkRounding<float>(zylsRint_32f, std::nearbyint);
    checkRounding<double>(zylsRint_64f, std::nearbyint);
    checkRounding<float>(zylsRound_32f, std::round);
    checkRounding<double>(zylsRound_64f, std::round);
}

TEST(Rounding, HalfwayCasesAndSignedZeros)
{
    // 1e-45f becomes the smallest denormal, 2^-149: Ceil must still take it to 1, and Floor must
    // take its negative to -1.
    const float x[] = {0.5f, 1.5f, 2.5f, -2.5f, -0.4f, -0.7f, -0.3f, -0.25f, 0.25f, 1e-45f, -1e-45f};
    // The wanted values follow the order of x. At 2.5 NearbyInt gives 2 (ties to even) and Round 3
    // (ties away from zero); at -0.4 every row but Floor gives -0, which only a comparison of bits
    // tells from +0.
    struct Row {
        StatusCode (*f)(const float*, float*, int32_t);
        float want[11];
    } rows[] = {
        {zylsNearbyInt_32f, {0, 2, 2, -2, -0.0f, -1, -0.0f, -0.0f, 0, 0, -0.0f}},
        {zylsRint_32f, {0, 2, 2, -2, -0.0f, -1, -0.0f, -0.0f, 0, 0, -0.0f}},
        {zylsRound_32f, {1, 2, 3, -3, -0.0f, -1, -0.0f, -0.0f, 0, 0, -0.0f}},
        {zylsTrunc_32f, {0, 1, 2, -2, -0.0f, -0.0f, -0.0f, -0.0f, 0, 0, -0.0f}},
        {zylsCeil_32f, {1, 2, 3, -2, -0.0f, -0.0f, -0.0f, -0.0f, 1, 1, -0.0f}},
        {zylsFloor_32f, {0, 1, 2, -3, -1, -1, -1, -1, 0, 0, -1}},
    };
    for (const Row& r : rows) {
        float out[11];
        ASSERT_EQ(r.f(x, out, 11), StatusOk);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(bitsOf(out[i]), bitsOf(r.want[i])) << "element " << i;
    }
    // The caller's rounding mode does not reach NearbyInt and Rint.
    const uint32_t csr = _mm_getcsr();
    float out[2];
    const float h[] = {1.5f, 2.5f};
    // 0x6000 masks the two rounding-control bits of MXCSR and 0x2000 selects rounding toward minus
    // infinity. Under that mode 1.5 would go to 1; the wanted 2 shows that the kernel rounded to
    // nearest even regardless.
    _mm_setcsr((csr & ~0x6000u) | 0x2000);
    const StatusCode s = zylsNearbyInt_32f(h, out, 2);
    // Read before the restore, and restored before the EXPECT lines, so that no test machinery
    // runs in the changed mode.
    const uint32_t after = _mm_getcsr();
    _mm_setcsr(csr);
    EXPECT_EQ(s, StatusOk);
    EXPECT_EQ(out[0], 2.0f);
    EXPECT_EQ(out[1], 2.0f);
    EXPECT_EQ(after, (csr & ~0x6000u) | 0x2000);
    float c[2];
    const float halfUp[] = {8388607.5f, -8388607.5f};
    zylsCeil_32f(halfUp, c, 1);
    zylsFloor_32f(halfUp + 1, c + 1, 1);
    EXPECT_EQ(c[0], 8388608.0f);
    EXPECT_EQ(c[1], -8388608.0f);
}

template <class F>
F fracModel(const F& x, StatusCode&)
{
    if (std::isnan(x))
        return quieted(x);
    // Infinity needs its own case: inf - trunc(inf) is NaN, while the wanted result is a zero with
    // the sign of x.
    if (std::isinf(x))
        return std::copysign(F(0), x);
    // The subtraction is exact. For -5 it yields +0, and copysign turns that into the wanted -0.
    return std::copysign(x - std::trunc(x), x);
}

TEST(Frac, SignOfTheInputAndSpecialValues)
{
    checkKernel1<float, float>(zylsFrac_32f, integralPool<float>(), fracModel<float>, {.nanPayload = true});
    checkKernel1<double, double>(zylsFrac_64f, integralPool<double>(), fracModel<double>, {.nanPayload = true});
    checkKernel1<float, float>(zylsFrac_32f, realPool<float>(), fracModel<float>, {.nanPayload = true});
    checkKernel1<double, double>(zylsFrac_64f, realPool<double>(), fracModel<double>, {.nanPayload = true});
    const float x[] = {2.75f, -2.75f, 3.0f, -5.0f, -1.25f, INFINITY, -INFINITY, 1e-45f};
    const float want[] = {0.75f, -0.75f, 0.0f, -0.0f, -0.25f, 0.0f, -0.0f, 1e-45f};
    float out[8];
    ASSERT_EQ(zylsFrac_32f(x, out, 8), StatusOk);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bitsOf(out[i]), bitsOf(want[i])) << i;
}

// The split goes through every length, alignment and in-place form: both
// destinations must agree with the element-by-element results.
template <class F>
void checkModf(StatusCode (*f)(const F*, F*, F*, int32_t))
{
    std::vector<F> xs = integralPool<F>();
    const std::vector<F> more = realPool<F>();
    xs.insert(xs.end(), more.begin(), more.end());
    // Single-element calls are checked against the model here; the longer runs below are then
    // checked against single-element calls.
    for (F x : xs) {
        F i, r;
        ASSERT_EQ(f(&x, &i, &r, 1), StatusOk);
        // Only fills the parameter; fracModel neither reads nor sets it.
        StatusCode w;
        const F wantI = std::isnan(x) ? quieted(x) : std::trunc(x);
        ASSERT_TRUE(sameValue(i, wantI, true)) << showBits(x) << " " << showBits(i);
        ASSERT_TRUE(sameValue(r, fracModel(x, w), true)) << showBits(x) << " " << showBits(r);
    }
    // No length may exceed xs.size(), since a is copied from the front of xs.
    for (int len : checkLengths()) {
        std::vector<F> a(xs.begin(), xs.begin() + len), i1(len), f1(len);
        ASSERT_EQ(f(a.data(), i1.data(), f1.data(), len), StatusOk);
        for (int k = 0; k < len; ++k) {
            F i, r;
            f(&a[k], &i, &r, 1);
            ASSERT_TRUE(sameValue(i1[k], i, true) && sameValue(f1[k], r, true)) << len << " " << k;
        }
        // The integral part overwrites the source here, the fraction does so below. A kernel that
        // stored one result before it had finished reading the input would spoil the other. memcmp
        // also holds NaN payloads and zero signs to equality.
        std::vector<F> b = a, other(len);
        ASSERT_EQ(f(b.data(), b.data(), other.data(), len), StatusOk);
        EXPECT_EQ(std::memcmp(b.data(), i1.data(), len * sizeof(F)), 0);
        EXPECT_EQ(std::memcmp(other.data(), f1.data(), len * sizeof(F)), 0);
        std::vector<F> c = a;
        ASSERT_EQ(f(c.data(), other.data(), c.data(), len), StatusOk);
        EXPECT_EQ(std::memcmp(c.data(), f1.data(), len * sizeof(F)), 0);
        EXPECT_EQ(std::memcmp(other.data(), i1.data(), len * sizeof(F)), 0);
    }
}

TEST(Modf, IntegralAndFractionalParts)
{
    checkModf<float>(zylsModf_32f);
    checkModf<double>(zylsModf_64f);
    const double x[] = {-3.75, -3.0, -0.5, INFINITY, -INFINITY, 0.999};
    // Both parts carry the sign of x: -3.0 splits into -3 and -0, -0.5 into -0 and -0.5, and an
    // infinity into itself and a zero.
    const double wi[] = {-3.0, -3.0, -0.0, INFINITY, -INFINITY, 0.0};
    const double wf[] = {-0.75, -0.0, -0.5, 0.0, -0.0, 0.999};
    double i[6], f[6];
    ASSERT_EQ(zylsModf_64f(x, i, f, 6), StatusOk);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(bitsOf(i[k]), bitsOf(wi[k])) << k;
        EXPECT_EQ(bitsOf(f[k]), bitsOf(wf[k])) << k;
    }
}

} // namespace
