// sin(pi p / q) for integers, evaluated at compile time for the constant
// kernel tables: the argument is folded into [-1/4, 1/4] of a period by exact
// integer arithmetic, so the series meets only small arguments.
#pragma once

#include <cstdint>

inline constexpr double kPi = 3.14159265358979323846;

namespace interp_detail {
constexpr double sinSeries(double z)
{
    double term = z, sum = z;
    for (int k = 1; k < 20; ++k) {
        term *= -z * z / double((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}
constexpr double cosSeries(double z)
{
    double term = 1.0, sum = 1.0;
    for (int k = 1; k < 20; ++k) {
        term *= -z * z / double((2 * k - 1) * (2 * k));
        sum += term;
    }
    return sum;
}
} // namespace interp_detail

// sin(pi p / q), q > 0.
constexpr double ownSinPiRational(int64_t p, int64_t q)
{
    // p / q = 2k + r with 0 <= r < 2 (in units of 1/q), then the quadrant.
    int64_t r = p % (2 * q);
    if (r < 0)
        r += 2 * q;
    // In quarters of a period: r / q in [0, 2); pick the octant by 4r vs q.
    const int64_t r4 = 4 * r; // in units of q / 4
    double sign = 1.0;
    int64_t s = r4; // sin(pi s / (4q))
    if (s >= 4 * q) { // sin(pi + y) = -sin(y)
        s -= 4 * q;
        sign = -1.0;
    }
    // s in [0, 4q): angle pi s / (4q) in [0, pi).
    if (s > 2 * q) // sin(pi - y) = sin(y)
        s = 4 * q - s;
    // s in [0, 2q]: angle in [0, pi/2].
    if (s <= q)
        return sign * interp_detail::sinSeries(kPi * double(s) / double(4 * q));
    return sign * interp_detail::cosSeries(kPi * double(2 * q - s) / double(4 * q));
}
