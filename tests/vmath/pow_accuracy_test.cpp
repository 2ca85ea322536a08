// Accuracy of the real powers against MPFR: each slot's bound over a sweep
// of every binade of the base against every binade of the exponent, results
// over the whole range (subnormals and overflow included), the hard cases at
// the ends of the range and at the vector paths' limits, bases near 1 with
// large exponents, and integer exponents of negative bases; then |x|^(2/3)
// and x^(3/2) over every binade. ZYL_BIG_TESTS=1 makes the sweeps dense.
#include "accuracy.h"
#include "vm_exports.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#if defined(ZYL_HAVE_MPFR)

namespace {

using namespace vmtest;

// How a slot's accuracy is stated: in units in the last place of the exact
// value, or as a number of correct bits (a relative error; results in the
// subnormal range may also be within one unit of the exact value, and an
// infinity may stand for a value that close to the largest finite one).
struct Bound {
    bool ulps;
    double limit;
};
constexpr Bound ulps(double u) { return {true, u}; }
constexpr Bound bits(int b) { return {false, std::ldexp(1.0, -b)}; }

template <class F>
bool withinBound(F got, mpfr_srcptr exact, Bound b, double& measure)
{
    const double u = ulpError(got, exact);
    if (b.ulps) {
        measure = u;
        return u <= b.limit;
    }
    if (std::isinf(got) && !mpfr_nan_p(exact)) {
        // beyond the largest finite value less the allowed error
        VmRef edge(160);
        mpfr_set_d(edge, double(std::numeric_limits<F>::max()) * (1 - 2 * b.limit), MPFR_RNDN);
        VmRef a(160);
        mpfr_abs(a, exact, MPFR_RNDN);
        measure = mpfr_cmp(a, edge) >= 0 && std::signbit(got) == bool(mpfr_signbit(exact)) ? 0 : HUGE_VAL;
        return measure == 0;
    }
    const double r = relError(got, exact);
    // the relative error where the result is a normal number
    measure = std::isnormal(got) ? r : 0.0;
    return r <= b.limit || u <= 1.0;
}

template <class F>
struct Sample {
    F x, y;
};

template <class F>
constexpr int kMinBinade = sizeof(F) == 4 ? -149 : -1074;
template <class F>
constexpr int kMaxBinade = sizeof(F) == 4 ? 127 : 1023;

// A value in binade e (2^e <= v < 2^(e+1), subnormal binades included).
template <class F>
F inBinade(int e, std::mt19937_64& g)
{
    std::uniform_real_distribution<double> m(1.0, 2.0);
    return F(std::ldexp(m(g), e));
}

template <class F>
std::vector<Sample<F>> powSamples()
{
    std::mt19937_64 g(0x9051 + sizeof(F));
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const bool big = zyltest::bigTests();
    std::vector<Sample<F>> s;
    // every binade of the base against every binade of the exponent
    const int step = sizeof(F) == 4 ? (big ? 1 : 3) : (big ? 2 : 24);
    for (int ex = kMinBinade<F>; ex <= kMaxBinade<F>; ex += step)
        for (int ey = kMinBinade<F> + (ex & 1); ey <= kMaxBinade<F>; ey += step) {
            const F y = inBinade<F>(ey, g);
            s.push_back({inBinade<F>(ex, g), (g() & 1) ? -y : y});
        }
    const int n = big ? 200000 : 6000;
    const double lnMax = std::log(double(std::numeric_limits<F>::max()));
    const double lnTiny = std::log(double(std::numeric_limits<F>::denorm_min()));
    const auto byW = [&](F x, double w) { s.push_back({x, F(w / std::log(double(x)))}); };
    for (int i = 0; i < n; ++i) {
        // results over the whole range: y = w / ln x
        const F x = inBinade<F>(int(g() % (kMaxBinade<F> - kMinBinade<F> + 1)) + kMinBinade<F>, g);
        if (x != F(1))
            byW(x, (u(g) * 1.1) * (u(g) < 0 ? lnTiny : lnMax));
        // at the ends of the range and at the limits of the vector paths
        const double edges[] = {lnMax, lnTiny, std::log(double(std::numeric_limits<F>::min())),
                                64.810546875, -64.810546875, 87.30078125, -87.30078125, 103.97210693359375,
                                -103.97210693359375, 999.99951171875 * M_LN2, -999.99951171875 * M_LN2,
                                1021.99951171875 * M_LN2, 708.39599609375, -708.39599609375};
        const double w = edges[g() % std::size(edges)] * (1 + 1e-6 * u(g));
        if (x != F(1))
            byW(x, w);
        // bases near 1, large exponents
        const F near1 = F(1) + F(double(int64_t(g() % 4001) - 2000)) * std::numeric_limits<F>::epsilon() / 2;
        if (near1 != F(1))
            byW(near1, u(g) * lnMax);
        // integer exponents, bases of both signs
        const F xi = F(std::ldexp(1.0 + std::fabs(u(g)), int(g() % 64) - 32)) * ((g() & 1) ? F(1) : F(-1));
        s.push_back({xi, F(double(int64_t(g() % 401) - 200))});
    }
    return s;
}

template <class F>
using PowFn = StatusCode (*)(const F*, const F*, F*, int32_t);
template <class F>
using PowxFn = StatusCode (*)(const F*, F, F*, int32_t);

template <class F>
struct Slot {
    std::string name;
    std::function<void(const std::vector<Sample<F>>&, std::vector<F>&)> run;
    Bound bound;
};

template <class F>
Slot<F> powSlot(const char* name, PowFn<F> f, Bound b)
{
    return {name,
            [f](const std::vector<Sample<F>>& s, std::vector<F>& r) {
                std::vector<F> x(s.size()), y(s.size());
                for (size_t i = 0; i < s.size(); ++i) {
                    x[i] = s[i].x;
                    y[i] = s[i].y;
                }
                r.resize(s.size());
                f(x.data(), y.data(), r.data(), int32_t(s.size()));
            },
            b};
}

// The exponent is one constant a call: element by element.
template <class F>
Slot<F> powxSlot(const char* name, PowxFn<F> f, Bound b)
{
    return {name,
            [f](const std::vector<Sample<F>>& s, std::vector<F>& r) {
                r.resize(s.size());
                for (size_t i = 0; i < s.size(); ++i)
                    f(&s[i].x, s[i].y, &r[i], 1);
            },
            b};
}

template <class F>
void expectBounds(const std::vector<Sample<F>>& samples, const std::vector<Slot<F>>& slots)
{
    std::vector<std::vector<F>> results(slots.size());
    for (size_t k = 0; k < slots.size(); ++k)
        slots[k].run(samples, results[k]);
    std::vector<WorstError<Sample<F>>> worst(slots.size());
    std::vector<size_t> failures(slots.size());
    VmRef x(64), y(64), exact(128);
    for (size_t i = 0; i < samples.size(); ++i) {
        setRef(x, samples[i].x);
        setRef(y, samples[i].y);
        mpfr_pow(exact, x, y, MPFR_RNDN);
        for (size_t k = 0; k < slots.size(); ++k) {
            double m;
            if (!withinBound(results[k][i], exact, slots[k].bound, m))
                ++failures[k];
            worst[k].take(m, samples[i]);
        }
    }
    for (size_t k = 0; k < slots.size(); ++k) {
        reportAccuracy(slots[k].name.c_str(), worst[k].error, slots[k].bound.ulps ? "ulp" : "relative");
        EXPECT_EQ(failures[k], 0u) << slots[k].name << ": worst " << worst[k].error << " at x = "
                                   << showBits(worst[k].arg.x) << ", y = " << showBits(worst[k].arg.y);
    }
}

TEST(PowAccuracy, SinglePrecision)
{
    expectBounds<float>(powSamples<float>(), {
                                                 powSlot<float>("zylsPow_32f_A24", zylsPow_32f_A24, ulps(1.0)),
                                                 powSlot<float>("zylsPow_32f_A21", zylsPow_32f_A21, bits(21)),
                                                 powSlot<float>("zylsPow_32f_A11", zylsPow_32f_A11, bits(11)),
                                                 powxSlot<float>("zylsPowx_32f_A24", zylsPowx_32f_A24, ulps(1.0)),
                                                 powxSlot<float>("zylsPowx_32f_A11", zylsPowx_32f_A11, bits(11)),
                                             });
}

TEST(PowAccuracy, DoublePrecision)
{
    expectBounds<double>(powSamples<double>(), {
                                                   powSlot<double>("zylsPow_64f_A53", zylsPow_64f_A53, ulps(1.0)),
                                                   powSlot<double>("zylsPow_64f_A50", zylsPow_64f_A50, bits(50)),
                                                   powSlot<double>("zylsPow_64f_A26", zylsPow_64f_A26, bits(26)),
                                                   powxSlot<double>("zylsPowx_64f_A53", zylsPowx_64f_A53, ulps(1.0)),
                                                   powxSlot<double>("zylsPowx_64f_A50", zylsPowx_64f_A50, bits(50)),
                                                   powxSlot<double>("zylsPowx_64f_A26", zylsPowx_64f_A26, bits(26)),
                                               });
}

// ---- the fixed powers --------------------------------------------------------------------------

template <class F>
using Kernel = StatusCode (*)(const F*, F*, int32_t);

enum class Fixed { TwoThirds, ThreeHalves };

template <class F>
void expectFixedBounds(Fixed fn, const std::vector<std::pair<const char*, std::pair<Kernel<F>, Bound>>>& slots)
{
    std::mt19937_64 g(0x2033 + sizeof(F));
    const int per = zyltest::bigTests() ? 2048 : (sizeof(F) == 4 ? 64 : 8);
    std::vector<F> xs;
    for (int e = kMinBinade<F>; e <= kMaxBinade<F>; ++e)
        for (int i = 0; i < per; ++i) {
            const F v = inBinade<F>(e, g);
            xs.push_back(fn == Fixed::TwoThirds && (g() & 1) ? -v : v);
        }
    xs.push_back(std::numeric_limits<F>::max());
    xs.push_back(std::numeric_limits<F>::denorm_min());
    std::vector<std::vector<F>> r(slots.size(), std::vector<F>(xs.size()));
    for (size_t k = 0; k < slots.size(); ++k)
        slots[k].second.first(xs.data(), r[k].data(), int32_t(xs.size()));
    std::vector<WorstError<F>> worst(slots.size());
    std::vector<size_t> failures(slots.size());
    VmRef x(64), exact(160), t(320);
    for (size_t i = 0; i < xs.size(); ++i) {
        setRef(x, xs[i]);
        if (fn == Fixed::TwoThirds) {
            mpfr_sqr(t, x, MPFR_RNDN); // exact
            mpfr_cbrt(exact, t, MPFR_RNDN);
        } else {
            mpfr_sqrt(t, x, MPFR_RNDN);
            mpfr_mul(exact, t, x, MPFR_RNDN);
        }
        for (size_t k = 0; k < slots.size(); ++k) {
            double m;
            if (!withinBound(r[k][i], exact, slots[k].second.second, m))
                ++failures[k];
            worst[k].take(m, xs[i]);
        }
    }
    for (size_t k = 0; k < slots.size(); ++k) {
        reportAccuracy(slots[k].first, worst[k].error, slots[k].second.second.ulps ? "ulp" : "relative");
        EXPECT_EQ(failures[k], 0u) << slots[k].first << ": worst " << worst[k].error << " at " << showBits(worst[k].arg);
    }
}

TEST(PowAccuracy, TwoThirds)
{
    expectFixedBounds<float>(Fixed::TwoThirds, {{"zylsPow2o3_32f_A24", {zylsPow2o3_32f_A24, ulps(1.0)}},
                                                {"zylsPow2o3_32f_A21", {zylsPow2o3_32f_A21, bits(21)}},
                                                {"zylsPow2o3_32f_A11", {zylsPow2o3_32f_A11, bits(11)}}});
    expectFixedBounds<double>(Fixed::TwoThirds, {{"zylsPow2o3_64f_A53", {zylsPow2o3_64f_A53, ulps(1.0)}},
                                                 {"zylsPow2o3_64f_A50", {zylsPow2o3_64f_A50, bits(50)}},
                                                 {"zylsPow2o3_64f_A26", {zylsPow2o3_64f_A26, bits(26)}}});
}

TEST(PowAccuracy, ThreeHalves)
{
    expectFixedBounds<float>(Fixed::ThreeHalves, {{"zylsPow3o2_32f_A24", {zylsPow3o2_32f_A24, ulps(1.0)}},
                                                  {"zylsPow3o2_32f_A21", {zylsPow3o2_32f_A21, bits(21)}},
                                                  {"zylsPow3o2_32f_A11", {zylsPow3o2_32f_A11, bits(11)}}});
    expectFixedBounds<double>(Fixed::ThreeHalves, {{"zylsPow3o2_64f_A53", {zylsPow3o2_64f_A53, ulps(1.0)}},
                                                   {"zylsPow3o2_64f_A50", {zylsPow3o2_64f_A50, bits(50)}},
                                                   {"zylsPow3o2_64f_A26", {zylsPow3o2_64f_A26, bits(26)}}});
}

} // namespace

#endif // ZYL_HAVE_MPFR
