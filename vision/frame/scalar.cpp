// The scalar helpers of the vision statistics.
#include "vision/frame/frame.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {
constexpr uint64_t kDefaultNaN = 0xFFF8000000000000ull;
}

double owncvSqrt_64f(double x)
{
    if (std::isnan(x))
        return x + x;  // quiets a signalling NaN, keeps the payload and sign
    if (x < 0.0)
        return std::bit_cast<double>(kDefaultNaN);
    return std::sqrt(x);  // -0 stays -0
}

StatusCode owncvRelQuotient(double n, double d, bool root, double* pValue)
{
    if (d != 0.0 || std::isnan(d)) {
        const double q = n / d;
        *pValue = root ? owncvSqrt_64f(q) : q;
        return StatusOk;
    }
    if (n == 0.0)
        *pValue = std::bit_cast<double>(kDefaultNaN);
    else if (n > 0.0)
        *pValue = std::numeric_limits<double>::infinity();
    else
        *pValue = -std::numeric_limits<double>::infinity();
    return StatusWarnDivByZero;
}
