// The vector methods of the inverse hyperbolic and error-function kernels
// against their scalar instances (the path of targets without AVX2), bit for
// bit on every lane the special test leaves to the method; and the x86 rule
// of minimum and maximum the methods lean on.
#include "vmath/ainvh/methods.h"
#include "vmath/erf/methods.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#if defined(__AVX2__)

namespace {

// The seed is fixed but the generator is shared, so the arguments of a check depend on the checks
// run before it. Running one test alone may draw other values than a full run.
std::mt19937_64& gen()
{
    static std::mt19937_64 g(0xA1F2);
    return g;
}

// Arguments: any bit pattern, values in [lo, hi], and the special values.
template <class T>
std::vector<T> arguments(double lo, double hi)
{
    using B = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    std::vector<T> v;
    std::uniform_real_distribution<double> d(lo, hi);
    for (int i = 0; i < 24000; ++i) {
        // A third of the values are raw bit patterns, which bring in NaNs, subnormals and huge
        // numbers. For float the conversion to B keeps the low 32 bits.
        if (i % 3 == 0)
            v.push_back(std::bit_cast<T>(B(gen()())));
        else
            v.push_back(T(d(gen())));
    }
    for (T x : {T(0), -T(0), T(1), T(-1), T(INFINITY), T(-INFINITY), T(NAN), -T(NAN)})
        v.push_back(x);
    // The caller loads whole vectors, so the length must be a multiple of the lane count, 8 for
    // float. The present 24000 + 8 values already are; the loop matters once either count changes.
    while (v.size() % 8)
        v.push_back(T(0.75));
    return v;
}

// lane: the method over the lane type; special: its test (a lane mask), or
// nullptr-like `false` when the method has none.
template <class T, class Lane, class Special>
void expectSameBits(const char* name, Lane lane, Special special, double lo, double hi)
{
    using V = typename VmVecOf<T>::type;
    using B = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    constexpr int W = VmVecOf<T>::width;
    const auto xs = arguments<T>(lo, hi);
    int compared = 0;
    for (size_t i = 0; i < xs.size(); i += W) {
        const V xv = VmVecOf<T>::load(&xs[i]);
        const V yv = lane(xv);
        unsigned flags = 0;
        // A bool in place of a test leaves flags at 0, so every lane is compared, including those
        // holding NaN or infinity.
        if constexpr (!std::is_same_v<Special, bool>)
            flags = VmVecOf<T>::laneMask(special(xv));
        alignas(32) T y[W];
        VmVecOf<T>::store(y, yv);
        for (int j = 0; j < W; ++j) {
            // A flagged lane belongs to the special path, so the method's value there carries no
            // promise and is not compared.
            if ((flags >> j) & 1)
                continue;
            // The same generic callable, given a plain T, selects the scalar instance.
            const T s = lane(xs[i + j]);
            // Comparing bits separates -0 from +0 and checks NaN payloads. The assertion leaves
            // this helper at the first mismatch, but later checks in the test still run.
            ASSERT_EQ(std::bit_cast<B>(s), std::bit_cast<B>(y[j])) << name << " x = " << double(xs[i + j]);
            ++compared;
        }
    }
    // Guards against a special test that flags nearly everything, which would let the check pass
    // with little compared: of 24008 values more than 12004 must be.
    EXPECT_GT(compared, int(xs.size() / 2)) << name;
}

// The lambda is generic so that one name serves both vector and scalar calls. A name with a comma
// in its template arguments would be split by the preprocessor.
#define VM_SAME(T, name, lo, hi, special)                                                                       \
    expectSameBits<T>(#name, [](auto x) { return name(x); }, special, lo, hi)

TEST(InverseHyperbolicLanes, VectorMatchesScalar)
{
    const auto acosh32 = [](auto x) { return ownVmAcoshSpecialLane_32f(x); };
    const auto asinh32 = [](auto x) { return ownVmAsinhSpecialLane_32f(x); };
    const auto atanh32 = [](auto x) { return ownVmAtanhSpecialLane_32f(x); };
    // The interval starts at 1, where the domain of acosh begins; arguments below it come from the
    // raw patterns and special values.
    VM_SAME(float, ownVmAcoshLane_32f<VmAcc::Mid>, 1, 40, acosh32);
    VM_SAME(float, ownVmAcoshLane_32f<VmAcc::High>, 1, 40, acosh32);
    VM_SAME(float, ownVmAcoshLane_32f<VmAcc::Fast>, 1, 40, acosh32);
    VM_SAME(float, ownVmAsinhLane_32f<VmAcc::Mid>, -3, 3, asinh32);
    VM_SAME(float, ownVmAsinhLane_32f<VmAcc::High>, -3, 3, asinh32);
    VM_SAME(float, ownVmAsinhLane_32f<VmAcc::Fast>, -3, 3, asinh32);
    VM_SAME(float, ownVmAtanhLane_32f<VmAcc::Mid>, -1, 1, atanh32);
    VM_SAME(float, ownVmAtanhLane_32f<VmAcc::High>, -1, 1, atanh32);
    VM_SAME(float, ownVmAtanhLane_32f<VmAcc::Fast>, -1, 1, atanh32);
    const auto acosh64 = [](auto x) { return ownVmAcoshSpecialLane_64f(x); };
    const auto atanh64 = [](auto x) { return ownVmAtanhSpecialLane_64f(x); };
    VM_SAME(double, ownVmAcoshLane_64f<VmAcc::Mid>, 1, 40, acosh64);
    VM_SAME(double, ownVmAcoshLane_64f<VmAcc::High>, 1, 40, acosh64);
    VM_SAME(double, ownVmAcoshLane_64f<VmAcc::Fast>, 1, 40, acosh64);
    // With false there is no special test, so the double asinh method must match its scalar
    // instance on all values, NaNs and infinities included.
    VM_SAME(double, ownVmAsinhLane_64f<VmAcc::Mid>, -3, 3, false);
    VM_SAME(double, ownVmAsinhLane_64f<VmAcc::High>, -3, 3, false);
    VM_SAME(double, ownVmAsinhLane_64f<VmAcc::Fast>, -3, 3, false);
    VM_SAME(double, ownVmAtanhLane_64f<VmAcc::Mid>, -1, 1, atanh64);
    VM_SAME(double, ownVmAtanhLane_64f<VmAcc::High>, -1, 1, atanh64);
    VM_SAME(double, ownVmAtanhLane_64f<VmAcc::Fast>, -1, 1, atanh64);
}

TEST(ErrorFunctionLanes, VectorMatchesScalar)
{
    VM_SAME(float, ownVmErfLane_32f<VmErfAcc::Mid>, -4.5, 4.5, false);
    VM_SAME(float, ownVmErfLane_32f<VmErfAcc::High>, -4.5, 4.5, false);
    VM_SAME(float, ownVmErfLane_32f<VmErfAcc::Fast>, -4.5, 4.5, false);
    VM_SAME(double, ownVmErfLane_64f<VmErfAcc::Mid>, -6.5, 6.5, false);
    VM_SAME(double, ownVmErfLane_64f<VmErfAcc::High>, -6.5, 6.5, false);
    VM_SAME(double, ownVmErfLane_64f<VmErfAcc::Fast>, -6.5, 6.5, false);
    const auto cdf32 = [](auto x) { return ownVmCdfNormSpecialLane_32f(x); };
    const auto cdf64 = [](auto x) { return ownVmCdfNormSpecialLane_64f(x); };
    const auto erfc32 = [](auto x) { return ownVmErfcSpecialLane_32f(x); };
    // The interval runs from where the single-precision result underflows to 0 up to where it
    // rounds to 1; the double checks use -39 to 9 for the same reason.
    VM_SAME(float, ownVmCdfNormLane_32f<VmErfAcc::Mid>, -14.5, 6, cdf32);
    VM_SAME(float, ownVmCdfNormLane_32f<VmErfAcc::High>, -14.5, 6, cdf32);
    VM_SAME(float, ownVmCdfNormLane_32f<VmErfAcc::Fast>, -14.5, 6, cdf32);
    VM_SAME(double, ownVmCdfNormLane_64f<VmErfAcc::Mid>, -39, 9, cdf64);
    VM_SAME(double, ownVmCdfNormLane_64f<VmErfAcc::High>, -39, 9, cdf64);
    VM_SAME(double, ownVmCdfNormLane_64f<VmErfAcc::Fast>, -39, 9, cdf64);
    VM_SAME(float, ownVmErfcLane_32f<VmErfAcc::Mid>, -10.5, 10.5, erfc32);
    VM_SAME(float, ownVmErfcLane_32f<VmErfAcc::High>, -10.5, 10.5, erfc32);
    VM_SAME(float, ownVmErfcLane_32f<VmErfAcc::Fast>, -10.5, 10.5, erfc32);
}

// min(a, b) is b when either is a NaN, max likewise: the clamps keep a
// NaN lane's index in range, and the NaN-carrying minimums pass it on.
TEST(ErrorFunctionLanes, MinimumAndMaximumGiveTheSecondOperandForNan)
{
    // The operand order matters: a NaN in first place is dropped and one in second place is
    // returned, so swapping the arguments of a clamp changes what a NaN lane yields.
    const float nan = NAN;
    EXPECT_EQ(vmin(nan, 3.5f), 3.5f);
    EXPECT_TRUE(std::isnan(vmin(3.5f, nan)));
    EXPECT_EQ(vmax(nan, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(vmax(1.0f, nan)));
    // The pairs cover a NaN on either side and on both, and zeros of opposite sign in both orders.
    // Comparing bits below shows whether scalar and vector forms pick the same zero.
    alignas(32) float a[8] = {nan, 1, 2, nan, 0, -0.0f, 5, nan}, b[8] = {3, nan, 1, 2, -0.0f, 0, nan, nan};
    alignas(32) float lo[8], hi[8];
    _mm256_store_ps(lo, vmin(VmF8(_mm256_load_ps(a)), VmF8(_mm256_load_ps(b))).v);
    _mm256_store_ps(hi, vmax(VmF8(_mm256_load_ps(a)), VmF8(_mm256_load_ps(b))).v);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(std::bit_cast<uint32_t>(lo[i]), std::bit_cast<uint32_t>(vmin(a[i], b[i]))) << i;
        EXPECT_EQ(std::bit_cast<uint32_t>(hi[i]), std::bit_cast<uint32_t>(vmax(a[i], b[i]))) << i;
    }
    const double dn = NAN;
    EXPECT_EQ(vmin(dn, 5.9921875), 5.9921875);
    EXPECT_TRUE(std::isnan(vmin(0.25, dn)));
}

} // namespace

#endif // __AVX2__
