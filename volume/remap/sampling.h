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

#if defined(__AVX2__)
#include <immintrin.h>
#endif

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

// The four weights of one axis: the table at the distances 1 + t, t,
// 1 - t, 2 - t, interpolated linearly between its two nearest entries.
inline void ownrCubicWeights(float t, const float* table, float* w)
{
    const float d[4] = {std::fabs(-1.0f - t), std::fabs(0.0f - t), std::fabs(1.0f - t), std::fabs(2.0f - t)};
    for (int k = 0; k < 4; ++k) {
        const float s = (d[k] < 2.0f ? d[k] : 2.0f) * 100.0f;  // NaN counts as 2
        const int32_t j = static_cast<int32_t>(s);
        const float u = s - static_cast<float>(j);
        w[k] = std::fma(u, table[j + 1] - table[j], table[j]);
    }
}

// The neighbour indices of one axis; true when none was replaced.
inline bool ownrCubicIndices(int32_t b, int32_t hi, int32_t* idx)
{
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

#if defined(__AVX2__)
// The four weights of an axis as one group: the same operations lane by
// lane as the scalar form (min returns its second operand for a NaN).
inline __m128 ownrCubicWeights4(float t, const float* table)
{
    __m128 d = _mm_sub_ps(_mm_setr_ps(-1.0f, 0.0f, 1.0f, 2.0f), _mm_set1_ps(t));
    d = _mm_andnot_ps(_mm_set1_ps(-0.0f), d);
    d = _mm_min_ps(d, _mm_set1_ps(2.0f));
    const __m128 s = _mm_mul_ps(d, _mm_set1_ps(100.0f));
    const __m128i j = _mm_cvttps_epi32(s);
    const __m128 u = _mm_sub_ps(s, _mm_cvtepi32_ps(j));
    // Each weight's two adjacent entries come from one 64-bit load.
    alignas(16) int32_t jj[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(jj), j);
    auto pair = [&](int k) {
        return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(table + jj[k])));
    };
    const __m128 a = _mm_movelh_ps(pair(0), pair(1)), b = _mm_movelh_ps(pair(2), pair(3));
    const __m128 t0 = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 t1 = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    return _mm_fmadd_ps(u, _mm_sub_ps(t1, t0), t0);
}

template <class T>
inline __m128 ownrLoad4(const T* p)
{
    if constexpr (std::is_same_v<T, float>) {
        return _mm_loadu_ps(p);
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return _mm_cvtepi32_ps(_mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
    } else {
        int32_t v;
        __builtin_memcpy(&v, p, 4);
        return _mm_cvtepi32_ps(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(v)));
    }
}

// (a0 + a1) + (a2 + a3) for four vectors at once, lane r from vector r.
inline __m128 ownrPairSums4(__m128 a, __m128 b, __m128 c, __m128 d)
{
    return _mm_hadd_ps(_mm_hadd_ps(a, b), _mm_hadd_ps(c, d));
}
#endif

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
#if defined(__AVX2__)
    const __m128 vx = ownrCubicWeights4(tx, table), vy = ownrCubicWeights4(ty, table),
                 vz = ownrCubicWeights4(tz, table);
    const bool interior = ownrCubicIndices(bx, hx, ix) & ownrCubicIndices(by, hy, iy) & ownrCubicIndices(bz, hz, iz);
    if (interior) {
        // Lines as four-element loads; each reduction is the pairwise sum.
        __m128 Q[4];
        for (int p = 0; p < 4; ++p) {
            __m128 q[4];
            for (int r = 0; r < 4; ++r)
                q[r] = _mm_mul_ps(vx, ownrLoad4(src.row(iy[r], iz[p]) + ix[0]));
            Q[p] = _mm_mul_ps(vy, ownrPairSums4(q[0], q[1], q[2], q[3]));
        }
        const __m128 z = _mm_mul_ps(vz, ownrPairSums4(Q[0], Q[1], Q[2], Q[3]));
        const __m128 h = _mm_add_ps(z, _mm_movehl_ps(z, z));  // z0 + z2, z1 + z3
        return ownrCubicStoreInterior<T>(_mm_cvtss_f32(_mm_add_ss(h, _mm_movehdup_ps(h))));
    }
    _mm_storeu_ps(wx, vx);
    _mm_storeu_ps(wy, vy);
    _mm_storeu_ps(wz, vz);
#else
    ownrCubicWeights(tx, table, wx);
    ownrCubicWeights(ty, table, wy);
    ownrCubicWeights(tz, table, wz);
    const bool interior = ownrCubicIndices(bx, hx, ix) & ownrCubicIndices(by, hy, iy) & ownrCubicIndices(bz, hz, iz);
    if (interior) {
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
#endif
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
