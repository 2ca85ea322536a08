// What the volume remap and the volume affine warp share below their
// drivers: the inclusive box record, the two source addressings (plane
// arrays and one contiguous block), the rounding conversions, and the cubic
// weight tables with the cubic sampling that reads them.
#pragma once

#include "zylimage.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <type_traits>

// A box as first and last (inclusive) column, row and plane.
struct VolumeBoxBounds {
    int32_t x0, y0, z0, x1, y1, z1;
};

// The inclusive bounds of a box whose extents are already clipped.
inline VolumeBoxBounds ownrBoxBounds(const VolumeCuboid& c)
{
    return {c.x, c.y, c.z, c.x + c.width - 1, c.y + c.height - 1, c.z + c.depth - 1};
}

// Source addressing: element (x, y, z) of the whole volume. Offsets are
// formed in 64 bits, so planes and volumes beyond 2^31 bytes address right.
template <class T>
struct PlaneArraySource {
    const T* const* planes;
    int64_t rowStep;  // elements
    const T* row(int32_t y, int32_t z) const { return planes[z] + y * rowStep; }
};

template <class T>
struct BlockSource {
    const T* base;
    int64_t rowStep;    // elements
    int64_t planeStep;  // bytes
    const T* row(int32_t y, int32_t z) const
    {
        return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(base) + z * planeStep) + y * rowStep;
    }
};

// Truncation toward zero to int32 with the out-of-range and NaN result of
// the conversion instruction (-2^31), without undefined behaviour.
inline int32_t ownrTruncI32(double v)
{
    if (v >= -2147483648.0 && v < 2147483648.0)
        return static_cast<int32_t>(v);
    return INT32_MIN;
}
inline int32_t ownrTruncI32(float v) { return ownrTruncI32(static_cast<double>(v)); }

// Conversions in the current rounding mode (ties to even by default).
inline int64_t ownrRoundCurrent(float v) { return std::llrint(v); }
inline int64_t ownrRoundCurrent(double v) { return std::llrint(v); }

// Sampled cubic kernels, W(i/100) for i = 0..200 and three zeros; codes
// 4 (Lagrange), 5 (B-spline), 6 (Catmull-Rom), 7 (B = 1/2, C = 3/10).
using CubicWeightTable = std::array<float, 204>;
extern const CubicWeightTable ownrCubicTableLagrange;
extern const CubicWeightTable ownrCubicTableBSpline;
extern const CubicWeightTable ownrCubicTableCatmullRom;
extern const CubicWeightTable ownrCubicTableB05C03;

template <int Code>
inline const float* ownrCubicTable()
{
    if constexpr (Code == 4) return ownrCubicTableLagrange.data();
    else if constexpr (Code == 5) return ownrCubicTableBSpline.data();
    else if constexpr (Code == 6) return ownrCubicTableCatmullRom.data();
    else return ownrCubicTableB05C03.data();
}

// One axis of the cubic sampling: four weights from the table at the
// distances 1 + t, t, 1 - t, 2 - t, and the four indices read (clamped by 0
// and the box's upper bound). Returns true when no index was replaced.
inline bool ownrCubicAxis(int32_t b, float t, int32_t hi, const float* table, float* w, int32_t* idx)
{
    const float d[4] = {std::fabs(-1.0f - t), std::fabs(0.0f - t), std::fabs(1.0f - t), std::fabs(2.0f - t)};
    for (int k = 0; k < 4; ++k) {
        const float s = (d[k] < 2.0f ? d[k] : 2.0f) * 100.0f;  // NaN counts as 2
        const int32_t j = static_cast<int32_t>(s);
        const float u = s - static_cast<float>(j);
        w[k] = std::fma(u, table[j + 1] - table[j], table[j]);
    }
    if (b <= 0) {
        idx[0] = 0; idx[1] = 0; idx[2] = 1; idx[3] = 2;
        return false;
    }
    if (b == hi - 1) {
        idx[0] = b - 1; idx[1] = b; idx[2] = hi; idx[3] = hi;
        return false;
    }
    if (b >= hi) {
        idx[0] = b - 1; idx[1] = b; idx[2] = b; idx[3] = b;
        return false;
    }
    idx[0] = b - 1; idx[1] = b; idx[2] = b + 1; idx[3] = b + 2;
    return true;
}

template <class T>
inline T ownrCubicStoreInterior(float s)
{
    if constexpr (std::is_same_v<T, float>) {
        return s;
    } else {
        constexpr int64_t hi = std::is_same_v<T, uint8_t> ? 255 : 65535;
        const int64_t v = ownrRoundCurrent(s);
        return static_cast<T>(v < 0 ? 0 : v > hi ? hi : v);
    }
}

template <class T>
inline T ownrCubicStoreEdge(float s)
{
    if constexpr (std::is_same_v<T, float>) {
        return s;
    } else {
        constexpr int32_t hi = std::is_same_v<T, uint8_t> ? 255 : 65535;
        const int32_t v = ownrTruncI32(static_cast<double>(s) + 0.5000001);
        return static_cast<T>(v < 0 ? 0 : v >= hi ? hi : v);
    }
}

// The cubic sampling of a 4 x 4 x 4 neighbourhood: bases, fractions, the
// box's upper bounds and the code's table in, the stored value out.
template <class T, class Src>
inline T ownrCubicSample(const Src& src, int32_t bx, int32_t by, int32_t bz, float tx, float ty, float tz,
                         int32_t hx, int32_t hy, int32_t hz, const float* table)
{
    float wx[4], wy[4], wz[4];
    int32_t ix[4], iy[4], iz[4];
    const bool inX = ownrCubicAxis(bx, tx, hx, table, wx, ix);
    const bool inY = ownrCubicAxis(by, ty, hy, table, wy, iy);
    const bool inZ = ownrCubicAxis(bz, tz, hz, table, wz, iz);
    if (inX && inY && inZ) {
        float P[4];
        for (int p = 0; p < 4; ++p) {
            float L[4];
            for (int r = 0; r < 4; ++r) {
                const T* e = src.row(iy[r], iz[p]) + ix[0];
                L[r] = (wx[0] * static_cast<float>(e[0]) + wx[1] * static_cast<float>(e[1])) +
                       (wx[2] * static_cast<float>(e[2]) + wx[3] * static_cast<float>(e[3]));
            }
            P[p] = (wy[0] * L[0] + wy[1] * L[1]) + (wy[2] * L[2] + wy[3] * L[3]);
        }
        const float s = (wz[0] * P[0] + wz[2] * P[2]) + (wz[1] * P[1] + wz[3] * P[3]);
        return ownrCubicStoreInterior<T>(s);
    }
    static constexpr int kOuter[4] = {0, 1, 2, 3};
    static constexpr int kInner[4] = {1, 0, 2, 3};
    float P[4];
    for (int p = 0; p < 4; ++p) {
        const int* order = (p == 0 || p == 3) ? kOuter : kInner;
        float L[4];
        for (int r = 0; r < 4; ++r) {
            const T* e = src.row(iy[r], iz[p]);
            float acc = wx[order[0]] * static_cast<float>(e[ix[order[0]]]);
            for (int c = 1; c < 4; ++c)
                acc = std::fma(wx[order[c]], static_cast<float>(e[ix[order[c]]]), acc);
            L[r] = acc;
        }
        float acc = wy[order[0]] * L[order[0]];
        for (int r = 1; r < 4; ++r)
            acc = std::fma(wy[order[r]], L[order[r]], acc);
        P[p] = acc;
    }
    const float s = (wz[0] * P[0] + wz[3] * P[3]) + (wz[1] * P[1] + wz[2] * P[2]);
    return ownrCubicStoreEdge<T>(s);
}
