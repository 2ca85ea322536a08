// Helpers of the exponential and hyperbolic tests: argument sets, worst
// errors of a kernel against an MPFR (or MPC) reference, and exact cases by
// bit pattern.
#pragma once

#include "common/test_data.h"
#include "ulp.h"
#include "vm_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#if defined(ZYL_HAVE_MPC)
#include <mpc.h>
#endif

namespace vmtest {

template <class F>
using Kernel = StatusCode (*)(const F*, F*, int32_t);

template <class F>
using BitsOf = std::conditional_t<sizeof(F) == 4, uint32_t, uint64_t>;

template <class F>
F fromBits(BitsOf<F> b)
{
    return std::bit_cast<F>(b);
}

// Sweeps grow with ZYL_BIG_TESTS=1.
inline size_t sweep(size_t n) { return zyltest::bigTests() ? n * 100 : n; }

// n values of either sign with a random significand and an exponent uniform
// in [lo, hi), each of magnitude at most limit.
template <class F>
std::vector<F> inBinades(size_t n, int lo, int hi, double limit)
{
    std::vector<F> v;
    while (v.size() < n) {
        const F x = randomInBinades<F>(lo, hi);
        if (std::fabs(double(x)) <= limit)
            v.push_back(x);
    }
    return v;
}

template <class F>
std::vector<F> uniformIn(size_t n, double lo, double hi)
{
    std::uniform_real_distribution<double> d(lo, hi);
    std::vector<F> v(n);
    for (auto& x : v)
        x = F(d(vmRng()));
    return v;
}

// The count values on either side of x (x included), by bit pattern.
template <class F>
std::vector<F> around(F x, int count)
{
    std::vector<F> v;
    for (int i = -count; i <= count; ++i) {
        const auto b = bitsOf(x);
        v.push_back(fromBits<F>(BitsOf<F>(b + BitsOf<F>(int64_t(i)))));
    }
    return v;
}

template <class F>
void append(std::vector<F>& to, const std::vector<F>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

#if defined(ZYL_HAVE_MPFR)

using MpfrFn = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// Error of got against exact: in units in the last place of the exact
// value, or relative when `relative` (for exact values below the normal
// range, relative to the smallest normal; an infinity the exact value rounds
// to is exact).
template <class F>
double errorOf(F got, mpfr_srcptr exact, bool relative)
{
    const double u = ulpError(got, exact);
    if (!relative || u == 0 || std::isinf(u))
        return u;
    VmRef a(64);
    mpfr_abs(a, exact, MPFR_RNDN);
    if (mpfr_cmp_d(a, double(std::numeric_limits<F>::min())) < 0)
        return std::ldexp(u, 1 - std::numeric_limits<F>::digits);
    return relError(got, exact);
}

// Worst error of f over xs (see errorOf).
template <class F>
WorstError<F> worstError(Kernel<F> f, const std::vector<F>& xs, MpfrFn ref, bool relative = false)
{
    std::vector<F> ys(xs.size());
    EXPECT_GE(f(xs.data(), ys.data(), int32_t(xs.size())), 0);
    WorstError<F> w;
    VmRef x(64), r(160);
    for (size_t i = 0; i < xs.size(); ++i) {
        setRef(x, xs[i]);
        ref(r, x, MPFR_RNDN);
        w.take(errorOf(ys[i], r, relative), xs[i]);
    }
    return w;
}

#endif

// An exact result by bit pattern, and the status of the one-element call.
template <class F>
struct Exact {
    const char* name;
    Kernel<F> f;
    BitsOf<F> x;
    BitsOf<F> want;
    StatusCode status;
};

template <class F>
void checkExact(const std::vector<Exact<F>>& cases)
{
    for (const auto& c : cases) {
        const F x = fromBits<F>(c.x);
        F y{};
        EXPECT_EQ(c.f(&x, &y, 1), c.status) << c.name << " x = " << showBits(x);
        EXPECT_EQ(bitsOf(y), c.want) << c.name << " x = " << showBits(x) << " got " << showBits(y) << " want "
                                     << showBits(fromBits<F>(c.want));
    }
}

// The call's status for xs, each element alone.
template <class F>
std::vector<StatusCode> statusesOf(Kernel<F> f, const std::vector<F>& xs)
{
    std::vector<StatusCode> s;
    for (const F& x : xs) {
        F y;
        s.push_back(f(&x, &y, 1));
    }
    return s;
}

} // namespace vmtest
