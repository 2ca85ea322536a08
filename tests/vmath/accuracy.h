// Accuracy sweeps of vector-math exports against MPFR: run the export on a
// batch, compute each element's exact value, and keep the worst error.
#pragma once

#include "pools.h"

#include <cstdio>
#include <functional>

namespace vmtest {

// Number of random arguments per sweep: small by default, large with
// ZYL_BIG_TESTS=1.
inline size_t sweepSize(size_t normal = 4000, size_t big = 400000)
{
    return zyltest::bigTests() ? big : normal;
}

inline void reportAccuracy(const char* what, double worst, const char* unit)
{
    std::printf("[ accuracy ] %-28s worst %.4g %s\n", what, worst, unit);
}

#if defined(ZYL_HAVE_MPFR)

// Complex parts: the exact value of x1 y1 + sign x2 y2 (products of binary
// values are exact at 4400 bits, and so is their sum).
inline void exactDot(mpfr_ptr out, double x1, double y1, double x2, double y2, int sign)
{
    VmRef p, q;
    mpfr_set_d(p, x1, MPFR_RNDN);
    mpfr_mul_d(p, p, y1, MPFR_RNDN);
    mpfr_set_d(q, x2, MPFR_RNDN);
    mpfr_mul_d(q, q, y2, MPFR_RNDN);
    if (sign < 0)
        mpfr_sub(out, p, q, MPFR_RNDN);
    else
        mpfr_add(out, p, q, MPFR_RNDN);
}

// Normwise relative error of a complex result: the larger part error over
// the exact modulus (parts that cancel are judged against the whole).
template <class F>
double normwiseError(F gotRe, F gotIm, mpfr_srcptr re, mpfr_srcptr im)
{
    if (std::isnan(gotRe) || std::isnan(gotIm) || std::isinf(gotRe) || std::isinf(gotIm))
        return std::numeric_limits<double>::infinity();
    VmRef mod, d1, d2;
    mpfr_hypot(mod, re, im, MPFR_RNDN);
    if (mpfr_zero_p(mod))
        return (gotRe == 0 && gotIm == 0) ? 0.0 : std::numeric_limits<double>::infinity();
    setRef(d1, gotRe);
    mpfr_sub(d1, d1, re, MPFR_RNDN);
    setRef(d2, gotIm);
    mpfr_sub(d2, d2, im, MPFR_RNDN);
    mpfr_hypot(d1, d1, d2, MPFR_RNDN);
    mpfr_div(d1, d1, mod, MPFR_RNDN);
    return mpfr_get_d(d1, MPFR_RNDU);
}

#endif

} // namespace vmtest
