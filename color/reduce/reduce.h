// Bit reduction: the per-type-pair values (working value, level step and
// index scale, the conversions of a level to the destination) that the
// kernels share, one traits record per pair.
#pragma once

#include "zylcolor.h"

#include <cmath>
#include <cstdint>

namespace cc {

// A float truncated toward zero into int32, values beyond held at its ends
// and a NaN taken as 0 (floats of any size may reach the conversions).
inline int32_t ownTruncI(float v)
{
    if (!(v > -2147483648.0f))
        return v != v ? 0 : INT32_MIN;
    if (v >= 2147483648.0f)
        return INT32_MAX;
    return int32_t(v);
}

inline int32_t ownClampI(int32_t v, int32_t lo, int32_t hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

enum class SrcKind { U8, U16, S16, F32 };
enum class DstKind { U8, U16, S16 };

template <class S, class D, SrcKind kS, DstKind kD>
struct ReducePair {
    using Src = S;
    using Dst = D;
    static constexpr SrcKind kSrc = kS;
    static constexpr DstKind kDst = kD;
    static constexpr bool k16Src = kS == SrcKind::U16 || kS == SrcKind::S16;
    static constexpr bool kFloat = kS == SrcKind::F32;
    // Largest level count minus one.
    static constexpr int32_t kMaxN = kD == DstKind::U8 ? 255 : 65535;

    // The working value of the dithering kernels.
    static float work(S x)
    {
        if constexpr (kS == SrcKind::S16)
            return float(int32_t(x) + 32768);
        else
            return float(x);
    }
    // The normalised value of the plain kernels.
    static float norm(S x)
    {
        if constexpr (kS == SrcKind::U8)
            return float(x) * 0.003921569f;
        else if constexpr (k16Src)
            return work(x) * 1.5259022e-05f;
        else
            return x;
    }
    // Full scale of the plain kernels' destination.
    static constexpr float kFull = kD == DstKind::U8 ? 255.0f : 65535.0f;
    static constexpr int32_t kBias = kD == DstKind::S16 ? 32768 : 0;
    static constexpr int32_t kLo = kD == DstKind::S16 ? -32768 : 0;
    static constexpr int32_t kHi = kD == DstKind::U8 ? 255 : kD == DstKind::U16 ? 65535 : 32767;
    // Largest working value.
    static constexpr float kTop = kS == SrcKind::U8 ? 255.0f : k16Src ? 65535.0f : 1.0f;

    // Level step and index scale of L = levels - 1.
    static void stepOf(float L, float& q, float& r)
    {
        if constexpr (kS == SrcKind::U8) {
            q = (65280.0f / L) * 0.00390625f;
            r = L * 0.003921569f;
        } else if constexpr (k16Src) {
            q = 65535.0f / L;
            r = L * 1.5259022e-05f;
        } else {
            q = 1.0f / L;
            r = L;
        }
    }
    // The error-diffusion noise factor: thresholds in source units.
    static float noiseFactor(float L)
    {
        if constexpr (kS == SrcKind::U8)
            return (65280.0f / L) * 3.90625e-05f;
        else if constexpr (k16Src)
            return (65535.0f / L) * 0.01f;
        else
            return (1.0f / L) * 0.01f;
    }

    // A level written to the destination, saturated. kHalf: the rounding
    // conversions (half up; the float sources fuse the scale and the half).
    template <bool kHalf>
    static D conv(float level)
    {
        int32_t v;
        if constexpr (kFloat) {
            const float k = kD == DstKind::U8 ? 255.0f : 65535.0f;
            v = ownTruncI(kHalf ? std::fma(level, k, 0.5f) : level * k);
            v = ownClampI(v, 0, kD == DstKind::U8 ? 255 : 65535);
        } else if constexpr (kD == DstKind::U8 && k16Src) {
            v = ownClampI(ownTruncI(kHalf ? level + 0.5f : level) >> 8, 0, 255);
        } else {
            v = ownClampI(ownTruncI(level), 0, kD == DstKind::U8 ? 255 : 65535);
        }
        return D(v - kBias);
    }
};

using Pair8u = ReducePair<uint8_t, uint8_t, SrcKind::U8, DstKind::U8>;
using Pair16u = ReducePair<uint16_t, uint16_t, SrcKind::U16, DstKind::U16>;
using Pair16s = ReducePair<int16_t, int16_t, SrcKind::S16, DstKind::S16>;
using Pair16u8u = ReducePair<uint16_t, uint8_t, SrcKind::U16, DstKind::U8>;
using Pair16s8u = ReducePair<int16_t, uint8_t, SrcKind::S16, DstKind::U8>;
using Pair32f8u = ReducePair<float, uint8_t, SrcKind::F32, DstKind::U8>;
using Pair32f16u = ReducePair<float, uint16_t, SrcKind::F32, DstKind::U16>;
using Pair32f16s = ReducePair<float, int16_t, SrcKind::F32, DstKind::S16>;

} // namespace cc
