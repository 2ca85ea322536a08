// The four sampled cubic kernels of the volume remap and warp, built at
// compile time: entry i is W(d) for d the float nearest i/100, evaluated in
// double, rounded to eight decimals and stored as the nearest float.
#include "volume/remap/sampling.h"

#include <array>

namespace {

constexpr double twoPiece(double d, double B, double C)
{
    if (d < 1.0)
        return ((12 - 9 * B - 6 * C) * d * d * d + (-18 + 12 * B + 6 * C) * d * d + (6 - 2 * B)) / 6;
    if (d < 2.0)
        return ((-B - 6 * C) * d * d * d + (6 * B + 30 * C) * d * d + (-12 * B - 48 * C) * d + (8 * B + 24 * C)) / 6;
    return 0.0;
}

constexpr double lagrange(double d)
{
    if (d <= 1.0)
        return (d + 1) * (d - 1) * (d - 2) / 2;
    if (d < 2.0)
        return -(d - 1) * (d - 2) * (d - 3) / 6;
    return 0.0;
}

constexpr float eightPlaces(double v)
{
    const double s = v * 1e8;
    const int64_t n = s >= 0 ? static_cast<int64_t>(s + 0.5) : -static_cast<int64_t>(-s + 0.5);
    return static_cast<float>(static_cast<double>(n) / 1e8);
}

template <int Code>
constexpr std::array<float, 204> build()
{
    std::array<float, 204> t{};
    for (int i = 0; i <= 200; ++i) {
        const double d = static_cast<float>(i) / 100.0f;
        double w = 0.0;
        if constexpr (Code == 4) w = lagrange(d);
        else if constexpr (Code == 5) w = twoPiece(d, 1.0, 0.0);
        else if constexpr (Code == 6) w = twoPiece(d, 0.0, 0.5);
        else w = twoPiece(d, 0.5, 0.3);
        t[i] = eightPlaces(w);
    }
    return t;
}

}  // namespace

alignas(16) extern const CubicWeightTable ownrCubicTableLagrange = build<4>();
alignas(16) extern const CubicWeightTable ownrCubicTableBSpline = build<5>();
alignas(16) extern const CubicWeightTable ownrCubicTableCatmullRom = build<6>();
alignas(16) extern const CubicWeightTable ownrCubicTableB05C03 = build<7>();
