// Accuracy helpers of the vector-math tests: errors in units in the last
// place against MPFR references, arguments spread over every binade, the
// special values every kernel must handle, and bit-level comparisons.
//
//   VmRef r;                       // an MPFR value, 4400 bits (exact sums of
//   mpfr_set_d(r, x, MPFR_RNDN);   // products of doubles fit)
//   double e = ulpError(got, r);   // |got - exact| / ulp(exact)
//
// ulp(exact) is 2^(floor(log2 |exact|) - p + 1) with p = 24 or 53, floored at
// the smallest denormal; an infinity is right when the exact value rounds to
// it and infinitely wrong otherwise; NaN results are errors unless expected.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#if defined(ZYL_HAVE_MPFR)
#include <mpfr.h>
#endif

namespace vmtest {

inline uint32_t bitsOf(float x) { return std::bit_cast<uint32_t>(x); }
inline uint64_t bitsOf(double x) { return std::bit_cast<uint64_t>(x); }
inline float floatFromBits(uint32_t b) { return std::bit_cast<float>(b); }
inline double doubleFromBits(uint64_t b) { return std::bit_cast<double>(b); }

// Same bit pattern; or both NaN when nanPayload is false.
template <class F>
bool sameValue(F a, F b, bool nanPayload = false)
{
    if (!nanPayload && std::isnan(a) && std::isnan(b))
        return true;
    return bitsOf(a) == bitsOf(b);
}

template <class F>
std::string showBits(F x)
{
    char buf[64];
    if constexpr (sizeof(F) == 4)
        std::snprintf(buf, sizeof buf, "%.9g (0x%08X)", double(x), unsigned(bitsOf(x)));
    else
        std::snprintf(buf, sizeof buf, "%.17g (0x%016llX)", x, (unsigned long long)bitsOf(x));
    return buf;
}

inline std::mt19937_64& vmRng()
{
    static std::mt19937_64 g(0xC0FFEE1234ull);
    return g;
}

// A finite value with a uniformly random exponent over every binade (the
// denormal range included) and a random significand and sign.
template <class F>
F randomAnyBinade(std::mt19937_64& g = vmRng())
{
    if constexpr (sizeof(F) == 4) {
        const uint32_t e = uint32_t(g() % 255);  // 0..254: denormals and normals
        const uint32_t m = uint32_t(g()) & 0x7FFFFF;
        const uint32_t s = uint32_t(g() & 1) << 31;
        return floatFromBits(s | (e << 23) | m);
    } else {
        const uint64_t e = g() % 2047;
        const uint64_t m = g() & 0xFFFFFFFFFFFFFull;
        const uint64_t s = (g() & 1) << 63;
        return doubleFromBits(s | (e << 52) | m);
    }
}

// A value with a random significand in [2^lo, 2^hi).
template <class F>
F randomInBinades(int lo, int hi, std::mt19937_64& g = vmRng())
{
    std::uniform_int_distribution<int> ed(lo, hi - 1);
    std::uniform_real_distribution<double> md(1.0, 2.0);
    F v = F(std::ldexp(md(g), ed(g)));
    return (g() & 1) ? -v : v;
}

// Zeros, denormals (smallest, largest), the normal limits, ones, infinities,
// quiet and signalling NaNs of both signs.
template <class F>
std::vector<F> specialValues()
{
    using L = std::numeric_limits<F>;
    std::vector<F> v = {F(0), -F(0), L::denorm_min(), -L::denorm_min(), L::min() - L::denorm_min(),
                        -(L::min() - L::denorm_min()), L::min(), -L::min(), L::max(), -L::max(), F(1), F(-1),
                        F(0.5), F(-0.5), L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN()};
    if constexpr (sizeof(F) == 4) {
        v.push_back(floatFromBits(0x7FA00001u)); // signalling
        v.push_back(floatFromBits(0xFF812345u));
        v.push_back(floatFromBits(0x7FC12345u)); // quiet with payload
    } else {
        v.push_back(doubleFromBits(0x7FF4000000000001ull));
        v.push_back(doubleFromBits(0xFFF0000000012345ull));
        v.push_back(doubleFromBits(0x7FF8000000012345ull));
    }
    return v;
}

template <class F>
F quieted(F x)
{
    if constexpr (sizeof(F) == 4)
        return floatFromBits(bitsOf(x) | 0x00400000u);
    else
        return doubleFromBits(bitsOf(x) | 0x0008000000000000ull);
}

#if defined(ZYL_HAVE_MPFR)

// An MPFR value wide enough for exact sums of products of doubles.
class VmRef {
public:
    explicit VmRef(mpfr_prec_t prec = 4400) { mpfr_init2(v_, prec); }
    ~VmRef() { mpfr_clear(v_); }
    VmRef(const VmRef&) = delete;
    VmRef& operator=(const VmRef&) = delete;
    operator mpfr_ptr() { return v_; }
    operator mpfr_srcptr() const { return v_; }

private:
    mpfr_t v_;
};

inline void setRef(mpfr_ptr r, float x) { mpfr_set_flt(r, x, MPFR_RNDN); }
inline void setRef(mpfr_ptr r, double x) { mpfr_set_d(r, x, MPFR_RNDN); }

// Error of got in units in the last place of the exact value (precision of F).
template <class F>
double ulpError(F got, mpfr_srcptr exact)
{
    constexpr int p = std::numeric_limits<F>::digits;
    constexpr int emin = std::numeric_limits<F>::min_exponent - 1; // 2^emin: smallest normal
    if (mpfr_nan_p(exact))
        return std::isnan(got) ? 0.0 : std::numeric_limits<double>::infinity();
    if (std::isnan(got))
        return std::numeric_limits<double>::infinity();
    if (std::isinf(got)) {
        // Right when the exact value rounds to that infinity.
        VmRef rounded(p);
        mpfr_set(rounded, exact, MPFR_RNDN);
        F r;
        if constexpr (sizeof(F) == 4)
            r = mpfr_get_flt(exact, MPFR_RNDN);
        else
            r = mpfr_get_d(exact, MPFR_RNDN);
        return r == got ? 0.0 : std::numeric_limits<double>::infinity();
    }
    if (mpfr_inf_p(exact))
        return std::numeric_limits<double>::infinity();
    // ulp exponent
    long e = mpfr_zero_p(exact) ? emin : long(mpfr_get_exp(exact)) - 1; // 2^e <= |x| < 2^(e+1)
    if (e < emin)
        e = emin;
    const long ulpExp = e - p + 1;
    VmRef diff;
    setRef(diff, got);
    mpfr_sub(diff, diff, exact, MPFR_RNDN);
    mpfr_abs(diff, diff, MPFR_RNDN);
    mpfr_mul_2si(diff, diff, -ulpExp, MPFR_RNDN);
    return mpfr_get_d(diff, MPFR_RNDU);
}

// Relative error |got - exact| / |exact| (0 for an exact zero matched).
template <class F>
double relError(F got, mpfr_srcptr exact)
{
    if (mpfr_zero_p(exact))
        return got == F(0) ? 0.0 : std::numeric_limits<double>::infinity();
    if (std::isnan(got) || std::isinf(got))
        return std::numeric_limits<double>::infinity();
    VmRef diff;
    setRef(diff, got);
    mpfr_sub(diff, diff, exact, MPFR_RNDN);
    mpfr_div(diff, diff, exact, MPFR_RNDN);
    mpfr_abs(diff, diff, MPFR_RNDN);
    return mpfr_get_d(diff, MPFR_RNDU);
}

// Worst error seen over a sweep, with the argument that gave it.
template <class Arg>
struct WorstError {
    double error = 0;
    Arg arg{};
    void take(double e, const Arg& a)
    {
        if (!(e <= error)) {
            error = e;
            arg = a;
        }
    }
};

#endif // ZYL_HAVE_MPFR

} // namespace vmtest
