// References of the integer exponent and logarithm rules,
// floor(e^x * 2^-sf + 1/2) and floor(ln x * 2^-sf + 1/2) saturated to a
// maximum: long double where the value is clearly away from a half, MPFR
// (when the build has it) where it lies within 1e-6 of one.
#pragma once

#include <cmath>
#include <cstdint>

#if defined(ZYL_HAVE_MPFR)
#include <mpfr.h>
#endif

namespace zyltest {

namespace explog_detail {

// floor(v + 1/2) clamped to [0, max], v >= 0 the long double value; exact
// decides when v is near a half.
template <class Exact>
int64_t roundHalfUp(long double v, int64_t max, Exact exact)
{
    if (!(v < (long double)max))
        return max;
    const long double f = std::floor(v);
    const long double frac = v - f;
    if (std::fabs(frac - 0.5L) < 1e-6L)
        return exact();
    return int64_t(frac >= 0.5L ? f + 1 : f);
}

#if defined(ZYL_HAVE_MPFR)
// floor(value * 2^-sf + 1/2) clamped to max, value set by `set` at 256 bits.
template <class Set>
int64_t mpfrRound(Set set, int64_t sf, int64_t max)
{
    mpfr_t v;
    mpfr_init2(v, 256);
    set(v);
    mpfr_mul_2si(v, v, long(-sf), MPFR_RNDN);
    mpfr_add_d(v, v, 0.5, MPFR_RNDN);
    mpfr_floor(v, v);
    const int64_t r = mpfr_cmp_si(v, long(max)) >= 0 ? max : int64_t(mpfr_get_si(v, MPFR_RNDN));
    mpfr_clear(v);
    return r;
}
#endif

} // namespace explog_detail

// min(max, floor(e^x * 2^-sf + 1/2)), for any x and sf.
inline int64_t refScaledExp(int64_t x, int64_t sf, int64_t max)
{
    const long double log2e = 1.4426950408889634073599246810018921L;
    const long double ln2 = 0.6931471805599453094172321214581766L;
    const long double t = (long double)x * log2e - (long double)sf; // log2 of the value
    if (t > std::log2((long double)max) + 2)
        return max;
    if (t < -3)
        return 0;
    // e^x = 2^k e^(x - k ln 2), within the long double range for any x.
    const long double k = std::nearbyint((long double)x * log2e);
    const long double v = std::ldexp(std::exp((long double)x - k * ln2), int(int64_t(k) - sf));
    return explog_detail::roundHalfUp(v, max, [&] {
#if defined(ZYL_HAVE_MPFR)
        return explog_detail::mpfrRound(
            [&](mpfr_t m) {
                mpfr_set_si(m, long(x), MPFR_RNDN);
                mpfr_exp(m, m, MPFR_RNDN);
            },
            sf, max);
#else
        const long double f = std::floor(v);
        return int64_t(v - f >= 0.5L ? f + 1 : f);
#endif
    });
}

// min(max, floor(ln x * 2^-sf + 1/2)) for x >= 1 and any sf.
inline int64_t refScaledLn(int64_t x, int64_t sf, int64_t max)
{
    if (x == 1)
        return 0;
    const long double l = std::log((long double)x);
    const long double t = std::log2(l) - (long double)sf;
    if (t > std::log2((long double)max) + 2)
        return max;
    if (t < -3)
        return 0;
    const long double v = std::ldexp(l, int(-sf));
    return explog_detail::roundHalfUp(v, max, [&] {
#if defined(ZYL_HAVE_MPFR)
        return explog_detail::mpfrRound(
            [&](mpfr_t m) {
                mpfr_set_si(m, long(x), MPFR_RNDN);
                mpfr_log(m, m, MPFR_RNDN);
            },
            sf, max);
#else
        const long double f = std::floor(v);
        return int64_t(v - f >= 0.5L ? f + 1 : f);
#endif
    });
}

// Distance of ln x * 2^-sf from the nearest half-integer, in units of the
// value (how close to a tie a logarithm result is).
inline double lnHalfDistance(int64_t x, int64_t sf)
{
    const long double v = std::ldexp(std::log((long double)x), int(-sf));
    const long double f = std::floor(v);
    return double(std::fabs(v - f - 0.5L) / v);
}

} // namespace zyltest
