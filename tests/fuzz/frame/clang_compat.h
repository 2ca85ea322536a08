// Forced into every object of the fuzz build (clang 14 only): builtins that
// g++ 12 has and clang 14 lacks, with the same results in the default
// rounding mode (ties to even). Fuzzing looks for memory faults, not for
// rounding differences under a changed MXCSR.
#pragma once
#if defined(__clang__) && __clang_major__ < 15
#define __builtin_roundeven(x) __builtin_rint(x)
#define __builtin_roundevenf(x) __builtin_rintf(x)
#endif
// clang does not evaluate the libm builtins in constant expressions, which
// the colour library's compile-time tables use: there they come from series
// (a few units in the last place of double, so the tables' float-rounded
// entries match); at run time the builtins themselves.
#if defined(__clang__) && defined(__cplusplus)
namespace zylfuzz_compat {
constexpr double ln2 = 0.6931471805599453094;
// x = m 2^e with m in [sqrt(1/2), sqrt(2)), by the bits of a normal x > 0.
constexpr double splitExponent(double x, int& e)
{
    const unsigned long long b = __builtin_bit_cast(unsigned long long, x);
    e = int((b >> 52) & 0x7FF) - 1023;
    double m = __builtin_bit_cast(double, (b & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    if (m > 1.4142135623730951) {
        m /= 2;
        ++e;
    }
    return m;
}
// 2^k for the normal range.
constexpr double twoTo(long long k)
{
    return __builtin_bit_cast(double, (unsigned long long)(k + 1023) << 52);
}
constexpr double log(double x)
{
    if (x == 1.0)
        return 0.0;
    int e = 0;
    x = splitExponent(x, e);
    // |t| <= 0.172: the terms past t^25 are below 2^-64 of the sum.
    const double t = (x - 1) / (x + 1), t2 = t * t;
    double sum = 0, p = t;
    for (int k = 1; k < 26; k += 2) {
        sum += p / k;
        p *= t2;
    }
    return 2 * sum + e * ln2;
}
constexpr double exp(double z)
{
    const long long k = (long long)(z / ln2 + (z < 0 ? -0.5 : 0.5));
    const double r = z - double(k) * ln2;
    // |r| <= ln2 / 2: the terms past r^20 / 20! are below 2^-64.
    double sum = 1, term = 1;
    for (int i = 1; i < 21; ++i) {
        term *= r / i;
        sum += term;
    }
    if (k < -1022) {
        sum *= twoTo(-1022);
        return sum * twoTo(k + 1022);
    }
    return sum * twoTo(k);
}
constexpr double pow(double x, double y)
{
    if (__builtin_is_constant_evaluated())
        return x == 0 ? 0.0 : x == 1 ? 1.0 : exp(y * log(x));
    return __builtin_pow(x, y);
}
constexpr double cbrt(double x)
{
    if (__builtin_is_constant_evaluated()) {
        if (x == 0)
            return x;
        const double a = x < 0 ? -x : x;
        double c = exp(log(a) / 3);
        c -= (c * c * c - a) / (3 * c * c);
        return x < 0 ? -c : c;
    }
    return __builtin_cbrt(x);
}
constexpr double round(double x)
{
    if (__builtin_is_constant_evaluated()) {
        const double a = x < 0 ? -x : x;
        if (!(a < 4503599627370496.0))
            return x;
        const double r = double((long long)(a + 0.5));
        return x < 0 ? -r : r;
    }
    return __builtin_round(x);
}
} // namespace zylfuzz_compat
#define __builtin_pow(x, y) zylfuzz_compat::pow(x, y)
#define __builtin_cbrt(x) zylfuzz_compat::cbrt(x)
#define __builtin_round(x) zylfuzz_compat::round(x)
#endif
