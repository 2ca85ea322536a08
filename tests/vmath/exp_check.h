// Helpers of the exponential and hyperbolic tests: argument sets, worst
// errors of a kernel against an MPFR (or MPC) reference, and exact cases by
// bit pattern.
#pragma once

#include "common/test_data.h"
#include "ulp.h"
#include "vm_check.h"

#include <gtest/gtest.h>

#include <algorithm>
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

template <class C>
using ComplexKernel = StatusCode (*)(const C*, C*, int32_t);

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

#if defined(ZYL_HAVE_MPC)

using MpcFn = int (*)(mpc_ptr, mpc_srcptr, mpc_rnd_t);

// Error of a complex result: the larger error of its parts, in units in the
// last place of the larger part of the exact value (so parts near a zero of
// the sine or cosine are judged against the element's size). A part that is
// infinite or NaN must be what the exact value rounds to.
template <class F>
double complexError(F re, F im, mpc_srcptr exact)
{
    constexpr int p = std::numeric_limits<F>::digits;
    constexpr int emin = std::numeric_limits<F>::min_exponent - 1;
    VmRef a(64), b(64);
    mpfr_abs(a, mpc_realref(exact), MPFR_RNDN);
    mpfr_abs(b, mpc_imagref(exact), MPFR_RNDN);
    mpfr_max(a, a, b, MPFR_RNDN);
    long e = mpfr_zero_p(a) ? emin : long(mpfr_get_exp(a)) - 1;
    if (e < emin)
        e = emin;
    double worst = 0;
    for (int part = 0; part < 2; ++part) {
        const F got = part ? im : re;
        mpfr_srcptr want = part ? mpc_imagref(exact) : mpc_realref(exact);
        if (std::isnan(got) || std::isinf(got) || mpfr_nan_p(want) || mpfr_inf_p(want)) {
            F r;
            if constexpr (sizeof(F) == 4)
                r = mpfr_get_flt(want, MPFR_RNDN);
            else
                r = mpfr_get_d(want, MPFR_RNDN);
            const bool same = (std::isnan(got) && std::isnan(r)) || got == r;
            if (!same)
                worst = std::numeric_limits<double>::infinity();
            continue;
        }
        VmRef d;
        setRef(d, got);
        mpfr_sub(d, d, want, MPFR_RNDN);
        mpfr_abs(d, d, MPFR_RNDN);
        mpfr_mul_2si(d, d, -(e - p + 1), MPFR_RNDN);
        worst = std::max(worst, mpfr_get_d(d, MPFR_RNDU));
    }
    return worst;
}

template <class C>
WorstError<C> worstComplexError(ComplexKernel<C> f, const std::vector<C>& zs, MpcFn ref)
{
    std::vector<C> ws(zs.size());
    EXPECT_GE(f(zs.data(), ws.data(), int32_t(zs.size())), 0);
    WorstError<C> w;
    mpc_t z, r;
    mpc_init2(z, 64);
    mpc_init2(r, 160);
    for (size_t i = 0; i < zs.size(); ++i) {
        mpc_set_d_d(z, double(zs[i].re), double(zs[i].im), MPC_RNDNN);
        ref(r, z, MPC_RNDNN);
        w.take(complexError(ws[i].re, ws[i].im, r), zs[i]);
    }
    mpc_clear(z);
    mpc_clear(r);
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
