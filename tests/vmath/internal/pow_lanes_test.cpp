// The power kernels' vector methods against their one-element instances,
// bit for bit (results and special masks), on every kind of input: the
// one-element instance is the portable path, and the documented results
// of the methods are checked on it by the export tests.
#include "vmath/pow/pow_methods.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#if defined(__AVX2__)

namespace {

std::mt19937_64& gen()
{
    static std::mt19937_64 g(0x90E5);
    return g;
}

// Ordinary values near the range the methods serve, values of every
// binade, and raw patterns (NaNs, infinities, subnormals, negatives).
template <class F>
F sample(int kind)
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    if constexpr (sizeof(F) == 4) {
        switch (kind % 3) {
        case 0: return F(std::ldexp(1.0 + std::fabs(u(gen())), int(gen()() % 60) - 30));
        case 1: return F(u(gen()) * 40.0);
        default: return std::bit_cast<F>(uint32_t(gen()()));
        }
    } else {
        switch (kind % 3) {
        case 0: return F(std::ldexp(1.0 + std::fabs(u(gen())), int(gen()() % 600) - 300));
        case 1: return F(u(gen()) * 300.0);
        default: return std::bit_cast<F>(uint64_t(gen()()));
        }
    }
}

template <class F>
uint64_t bitsOf(F v)
{
    if constexpr (sizeof(F) == 4)
        return std::bit_cast<uint32_t>(v);
    else
        return std::bit_cast<uint64_t>(v);
}

// Runs method on N = 2 vectors (VmMulti) and element by element; every
// result and flag must agree.
template <class F, class Method>
void compareTwo(const char* name, Method method)
{
    using V = VmVecOf<F>;
    constexpr int W = V::width, N = 2;
    SCOPED_TRACE(name);
    for (int round = 0; round < 3000; ++round) {
        F x[N * W], y[N * W];
        for (int i = 0; i < N * W; ++i) {
            x[i] = sample<F>(int(gen()() % 3));
            y[i] = sample<F>(round % 5 == 0 ? 2 : int(gen()() % 2));
        }
        VmMulti<typename V::type, N> vx, vy;
        for (int i = 0; i < N; ++i) {
            vx.v[i] = V::load(x + i * W);
            vy.v[i] = V::load(y + i * W);
        }
        const auto r = method(vx, vy);
        alignas(32) F out[N * W];
        uint64_t mask = 0;
        for (int i = 0; i < N; ++i) {
            V::store(out + i * W, r.value.v[i]);
            mask |= uint64_t(V::laneMask(r.flag.v[i])) << (i * W);
        }
        for (int i = 0; i < N * W; ++i) {
            const auto one = method(x[i], y[i]);
            ASSERT_EQ(bool(one.flag), bool((mask >> i) & 1)) << "x " << x[i] << " y " << y[i];
            if (!one.flag) { // the special lanes' vector results are replaced
                ASSERT_EQ(bitsOf(one.value), bitsOf(out[i])) << "x " << x[i] << " y " << y[i];
            }
        }
    }
}

template <class F, class Lane>
void compareOne(const char* name, Lane lane)
{
    using V = VmVecOf<F>;
    constexpr int W = V::width;
    SCOPED_TRACE(name);
    for (int round = 0; round < 3000; ++round) {
        F x[W];
        for (int i = 0; i < W; ++i)
            x[i] = sample<F>(int(gen()() % 3));
        VmMulti<typename V::type, 1> vx;
        vx.v[0] = V::load(x);
        const auto r = lane(vx);
        alignas(32) F out[W];
        V::store(out, r.v[0]);
        for (int i = 0; i < W; ++i)
            ASSERT_EQ(bitsOf(lane(x[i])), bitsOf(out[i])) << "x " << x[i];
    }
}

TEST(PowLanes, SinglePrecisionMethodsMatchTheirOneElementForm)
{
    compareTwo<float>("A21", [](auto x, auto y) { return ownVmPowMethod_32f_A21(x, y); });
    compareTwo<float>("A24", [](auto x, auto y) { return ownVmPowMethod_32f_A24(x, y); });
    compareTwo<float>("A11", [](auto x, auto y) { return ownVmPowMethod_32f_A11(x, y); });
    compareTwo<float>("Powx A11", [](auto x, auto y) { return ownVmPowxMethod_32f_A11(x, y); });
}

TEST(PowLanes, DoublePrecisionMethodsMatchTheirOneElementForm)
{
    compareTwo<double>("A50", [](auto x, auto y) { return ownVmPowMethod_64f_A50<false, 0x408F3FFFu>(x, y); });
    compareTwo<double>("A53", [](auto x, auto y) { return ownVmPowMethod_64f_A50<true, 0x408FEFFFu>(x, y); });
    compareTwo<double>("A26", [](auto x, auto y) { return ownVmPowMethod_64f_A26<0x4086232Bu>(x, y); });
}

TEST(PowLanes, ConversionHelpersMatchTheirOneElementForm)
{
    compareOne<float>("rcpIntF", [](auto x) { return vrcpIntF(x); });
    compareOne<float>("sqrt", [](auto x) { return vsqrt(x); });
    compareOne<float>("itof", [](auto x) { return vitof(vbits(x)); });
    compareOne<double>("rcpInt", [](auto x) { return vrcpInt(x); });
    // widen, narrow and the masks keep the lane order
    float x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = float(i) - 7.5f;
    VmMulti<VmF8, 2> v;
    v.v[0] = _mm256_loadu_ps(x);
    v.v[1] = _mm256_loadu_ps(x + 8);
    const auto w = vwiden(v);
    const auto m = vnarrowMask(vlt(w, VmMulti<VmD4, 4>(0.0)));
    const auto back = vnarrow(w * VmMulti<VmD4, 4>(2.0));
    float out[16];
    _mm256_storeu_ps(out, back.v[0].v);
    _mm256_storeu_ps(out + 8, back.v[1].v);
    const unsigned bits = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(m.v[0].v))) |
                          (unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(m.v[1].v))) << 8);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(out[i], 2 * x[i]) << i;
        EXPECT_EQ((bits >> i) & 1, unsigned(x[i] < 0)) << i;
    }
}

} // namespace

#endif // __AVX2__
