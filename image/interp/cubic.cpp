#include "image/interp/cubic.h"

#include <immintrin.h>

#include <cmath>

namespace {
// Coefficients of the two pieces: a m^3 + b m^2 + c below 1 and
// a m^3 + b m^2 - c m + d from 1 up to 2.
struct Cubic {
    double a1, b1, c1, a2, b2, c2, d2;
};

Cubic general(float fb, float fc)
{
    const double B = fb, C = fc;
    return {(2.0 - 1.5 * B) - C, (2.0 * B - 3.0) + C, 1.0 - (1.0 / 3.0) * B,
            (-1.0 / 6.0) * B - C, B + 5.0 * C, 2.0 * B + 8.0 * C, (4.0 / 3.0) * B + 4.0 * C};
}

constexpr Cubic kCatmullRom{1.5, -2.5, 1.0, -0.5, 2.5, 4.0, 2.0};
constexpr Cubic kBSpline{0.5, -1.0, 2.0 / 3.0, -1.0 / 6.0, 1.0, 2.0, 4.0 / 3.0};
constexpr Cubic kB05C03{0.95, -1.7, 5.0 / 6.0, -23.0 / 60.0, 2.0, 3.4, 28.0 / 15.0};

float weight(const Cubic& k, float d)
{
    const double m = std::fabs(double(d));
    if (std::isnan(m))
        return 1.0f;
    if (m >= 2.0)
        return 0.0f;
    const double m2 = m * m;
    if (m < 1.0)
        return float(((k.a1 * m) * m2 + k.b1 * m2) + k.c1);
    return float((((k.a2 * m) * m2 + k.b2 * m2) - k.c2 * m) + k.d2);
}

void build(const Cubic& k, const float* t, uint32_t n, float* w)
{
    for (uint32_t i = 0; i < n; ++i) {
        // The tap distances in single precision, each the previous plus one.
        float d = -1.0f - t[i];
        for (int j = 0; j < 4; ++j, d += 1.0f)
            w[4 * i + j] = weight(k, d);
    }
}
} // namespace

void ownResizeCubicWeightsCatmullRom(const float* t, uint32_t n, float* w)
{
    build(kCatmullRom, t, n, w);
}

void ownResizeCubicWeightsBSpline(const float* t, uint32_t n, float* w)
{
    build(kBSpline, t, n, w);
}

void ownResizeCubicWeightsB05C03(const float* t, uint32_t n, float* w)
{
    build(kB05C03, t, n, w);
}

void ownResizeCubicWeightsBC(const float* t, float b, float c, uint32_t n, float* w)
{
    build(general(b, c), t, n, w);
}

void ownResizeCubicWeightsBC_Q14(const float* t, float b, float c, uint32_t n, int16_t* w)
{
    const Cubic k = general(b, c);
    for (uint32_t i = 0; i < n; ++i) {
        float d = -1.0f - t[i];
        for (int j = 0; j < 4; ++j, d += 1.0f) {
            const float v = weight(k, d) * 16384.0f;
            // Truncation as the processor does it: a value beyond int32
            // (only from extreme parameters) gives the indefinite integer.
            w[4 * i + j] = int16_t(_mm_cvttsd_si32(_mm_set_sd(double(v) + 1e-7)));
        }
    }
}

void ownResizeCubicWeights(const float* t, float b, float c, uint32_t n, float* w)
{
    if (b == 0.0f && c == 0.5f)
        ownResizeCubicWeightsCatmullRom(t, n, w);
    else if (c == 0.0f && b == 1.0f)
        ownResizeCubicWeightsBSpline(t, n, w);
    else if (c == 0.3f && b == 0.5f)
        ownResizeCubicWeightsB05C03(t, n, w);
    else
        ownResizeCubicWeightsBC(t, b, c, n, w);
}
