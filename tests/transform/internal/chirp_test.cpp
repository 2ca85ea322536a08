// The chirp-z path of the any-length plans forms its products inside the
// first and last passes of its inner transforms where those run a mid
// kernel. Its results must be, bit for bit, those of the separate steps:
// the products with the chirp, the zero padding, the inner transforms
// through their own drivers, the product with the filter, the inverse, and
// the products with the chirp (outputs 1 .. n-1 reversed for the inverse).
#include "any_plan_fixture.h"

#include "transform/anylen/driver.h"
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace zylfft {
namespace {

template <class T>
struct Steps;
template <>
struct Steps<float> {
    using C = Zyl32fc;
    static void zero(C* p, int32_t n) { zylsZero_32fc(p, n); }
    static void mul(const C* a, C* b, int32_t n) { zylsMul_32fc_I(a, b, n); }
    static StatusCode fwd(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftFwd_32fc(s, d, p, w); }
    static StatusCode inv(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftInv_32fc(s, d, p, w); }
    static StatusCode run(bool split, bool fwd, const float* x, float* y, int32_t n, const DftPlanAny* p, uint8_t* w)
    {
        const C* xc = reinterpret_cast<const C*>(x);
        C* yc = reinterpret_cast<C*>(y);
        if (split)
            return fwd ? ownsDftFwd_C_32f(x, x + n, y, y + n, p, w) : ownsDftInv_C_32f(x, x + n, y, y + n, p, w);
        return fwd ? ownsDftFwd_32fc(xc, yc, p, w) : ownsDftInv_32fc(xc, yc, p, w);
    }
};
template <>
struct Steps<double> {
    using C = Zyl64fc;
    static void zero(C* p, int32_t n) { zylsZero_64fc(p, n); }
    static void mul(const C* a, C* b, int32_t n) { zylsMul_64fc_I(a, b, n); }
    static StatusCode fwd(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftFwd_64fc(s, d, p, w); }
    static StatusCode inv(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftInv_64fc(s, d, p, w); }
    static StatusCode run(bool split, bool fwd, const double* x, double* y, int32_t n, const DftPlanAny* p,
                          uint8_t* w)
    {
        const C* xc = reinterpret_cast<const C*>(x);
        C* yc = reinterpret_cast<C*>(y);
        if (split)
            return fwd ? ownsDftFwd_C_64f(x, x + n, y, y + n, p, w) : ownsDftInv_C_64f(x, x + n, y, y + n, p, w);
        return fwd ? ownsDftFwd_64fc(xc, yc, p, w) : ownsDftInv_64fc(xc, yc, p, w);
    }
};

// The separate steps on data of either layout (split: n real parts, then n
// imaginary parts).
template <class T>
std::vector<T> separateSteps(const DftPlanAny* plan, const std::vector<T>& x, bool split, bool fwd)
{
    using S = Steps<T>;
    using C = typename S::C;
    const int32_t n = plan->length, m = plan->convLength;
    auto re = [&](int32_t k) { return split ? x[size_t(k)] : x[size_t(2 * k)]; };
    auto im = [&](int32_t k) { return split ? x[size_t(n + k)] : x[size_t(2 * k + 1)]; };
    const C* c = static_cast<const C*>(plan->chirp);
    std::vector<C> w(static_cast<size_t>(m));
    for (int32_t k = 0; k < n; ++k) {
        w[size_t(k)].re = std::fma(c[k].re, re(k), -(c[k].im * im(k)));
        w[size_t(k)].im = std::fma(c[k].re, im(k), c[k].im * re(k));
    }
    S::zero(w.data() + n, m - n);
    int32_t si = 0, ii = 0, wi = 0;
    EXPECT_EQ((sizeof(T) == 4 ? ownsDftPlanAnyGetSize_32fc : ownsDftPlanAnyGetSize_64fc)(m, 8, 0, &si, &ii, &wi),
              StatusOk);
    std::vector<uint8_t> work(size_t(wi) + 64);
    EXPECT_EQ(S::fwd(w.data(), w.data(), plan->chirpPlan, work.data()), StatusOk);
    S::mul(static_cast<const C*>(plan->chirpFilter), w.data(), m);
    EXPECT_EQ(S::inv(w.data(), w.data(), plan->chirpPlan, work.data()), StatusOk);
    std::vector<T> y(size_t(2 * n));
    for (int32_t k = 0; k < n; ++k) {
        const int32_t to = !fwd && k > 0 ? n - k : k;
        const T r = std::fma(c[k].re, w[size_t(k)].re, -(c[k].im * w[size_t(k)].im));
        const T i = std::fma(c[k].re, w[size_t(k)].im, c[k].im * w[size_t(k)].re);
        y[size_t(split ? to : 2 * to)] = r;
        y[size_t(split ? n + to : 2 * to + 1)] = i;
    }
    return y;
}

template <class T>
void expectSameBits(int32_t n)
{
    for (bool split : {false, true}) {
        BuiltAnyPlan plan(sizeof(T) == 8, split, n);
        ASSERT_FALSE(plan.p->factored);
        ASSERT_GT(plan.p->convLength, 0) << n;
        std::vector<T> x = zyltest::randomVector<T>(size_t(2 * n), 1.0);
        // Signed zeros, which a shortcut over the zero padding could turn.
        x[3] = T(-0.0);
        x[4] = T(-0.0);
        x[5] = T(-0.0);
        for (bool fwd : {true, false}) {
            const std::vector<T> want = separateSteps(plan.p, x, split, fwd);
            std::vector<T> y(size_t(2 * n));
            ASSERT_EQ(Steps<T>::run(split, fwd, x.data(), y.data(), n, plan.p, plan.w()), StatusOk);
            EXPECT_EQ(std::memcmp(want.data(), y.data(), y.size() * sizeof(T)), 0)
                << "n " << n << " split " << split << " fwd " << fwd;
        }
    }
}

// Convolution lengths 256 to the largest mid orders (single 2^16, double
// 2^15), with the chirp's last vector whole or straddling n; beside them
// the vectorised separate steps, over inner factor plans (97 and 1201:
// lengths 200 and 2560) and the next power of two.
TEST(ChirpFused, SameBitsAsTheSeparateSteps)
{
    for (int32_t n : {97, 101, 131, 1009, 1201, 4093, 4099, 16381, 32771})
        expectSameBits<double>(n);
    for (int32_t n : {97, 101, 131, 1009, 1201, 4093, 4099, 32749, 65537})
        expectSameBits<float>(n);
}

} // namespace
} // namespace zylfft
