// Layer up: the object in caller memory, the bordered source and the
// kernels (the general normalised spreading of every source sample by the
// rate, and the doubling of the 1 4 6 4 1 kernel).
#pragma once

#include "vision/pyramid/pyramid.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <type_traits>

template <class I>
struct PyramidLayerUpSpecT {
    void* kernelCopy;
    void* workArea;
    int32_t kernelLength;
    int32_t dataType;
    I srcWidth;
    I srcHeight;
    int32_t mode;
    float rate;
    uint8_t flag14641;
};

inline constexpr int64_t kPyrUpHeader32 = 72;
inline constexpr int64_t kPyrUpHeader64 = 80;

// Bytes the work area needs for a source, a destination and a kernel.
inline int64_t ownPyrUpWorkBytes(int64_t w, int64_t h, int64_t dw, int64_t dh, int ch, int elem, int64_t k)
{
    const int64_t t = k / 2;
    const int64_t d = std::max(dw, dh);
    const int64_t bordered = ownPyrRound32((w + 2 * t) * (h + 2 * t) * ch * elem);
    const int64_t general = bordered + ownPyrRound32(4 * (d + 2 * t) + 4 * ch * d) + 4 * (dw + 2 * t) * (h + 2 * t) * ch;
    const int64_t doubling = 63 + 3 * 4 * ch * 2 * w;
    return std::max(general, doubling);
}

namespace pyru {

// Bordered source: top and left mirror without the edge, bottom and right
// mirror with the edge repeated.
inline int64_t upMap(int64_t i, int64_t n)
{
    if (n == 1)
        return 0;
    if (i < 0) {
        const int64_t p = 2 * n - 2;
        const int64_t m = (-i) % p;
        return m < n ? m : p - m;
    }
    if (i >= n) {
        const int64_t q = i % (2 * n);
        return q < n ? q : 2 * n - 1 - q;
    }
    return i;
}

template <class T>
void border(const T* src, int64_t srcStep, int64_t w, int64_t h, int ch, T* dst, int64_t b)
{
    const int64_t pitch = (w + 2 * b) * ch;
    for (int64_t y = -b; y < h + b; ++y) {
        const T* s = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(src) + upMap(y, h) * srcStep);
        T* d = dst + (y + b) * pitch;
        std::memcpy(d + b * ch, s, size_t(w * ch) * sizeof(T));
        for (int64_t x = -b; x < 0; ++x) {
            const int64_t sx = upMap(x, w);
            for (int c = 0; c < ch; ++c)
                d[(x + b) * ch + c] = s[sx * ch + c];
        }
        for (int64_t x = w; x < w + b; ++x) {
            const int64_t sx = upMap(x, w);
            for (int c = 0; c < ch; ++c)
                d[(x + b) * ch + c] = s[sx * ch + c];
        }
    }
}

// Where source sample i lands at rate r.
struct Foot {
    int64_t ip;
    float frac;
    bool grid;
};
inline Foot foot(int64_t i, float r)
{
    const float x = float(i) * r;
    int64_t n;
    if (x >= -100.0f)
        n = int64_t(x + 100.0f) - 100;
    else
        n = int64_t(std::floor(x));
    const float f = x - float(n);
    return {n, f, std::fabs(f) <= FLT_MIN};
}

inline int32_t truncSat32(float v)
{
    if (!(v < 2147483648.0f))
        return v != v ? 0 : INT32_MAX;
    if (v < -2147483648.0f)
        return INT32_MIN;
    return int32_t(v);
}
inline int32_t truncSat32(double v)
{
    if (!(v < 2147483648.0))
        return v != v ? 0 : INT32_MAX;
    if (v < -2147483648.0)
        return INT32_MIN;
    return int32_t(v);
}

// Calls f(p, onGrid, gridTap, weight) for every position p in [0, n) that
// sample i reaches. Integer kernels: every tap on the grid. Float kernels
// (Z): zero end taps are skipped on the grid; Fused: the fused weight form.
template <bool FloatK, bool Fused, class Tap, class F>
inline void spread(int64_t i, float r, const Tap* tap, int64_t h, int64_t n, bool zeroEnds, F&& f)
{
    const Foot ft = foot(i, r);
    if (ft.grid) {
        const int64_t z = FloatK && zeroEnds ? 1 : 0;
        const int64_t p0 = ft.ip - (h - z);
        const int64_t lo = std::max<int64_t>(0, p0), hi = std::min<int64_t>(n, p0 + 2 * (h - z) + 1);
        for (int64_t p = lo; p < hi; ++p)
            f(p, true, tap[z + p - p0], float(tap[z + p - p0]));
    } else {
        const int64_t p0 = ft.ip - h + 1;
        const int64_t lo = std::max<int64_t>(0, p0), hi = std::min<int64_t>(n, p0 + 2 * h);
        const float fr = ft.frac;
        for (int64_t p = lo; p < hi; ++p) {
            const int64_t j = p - p0;
            float wgt;
            if constexpr (Fused)
                wgt = std::fma(fr, float(tap[j]) - float(tap[j + 1]), float(tap[j + 1]));
            else
                wgt = fr * float(tap[j]) + (1.0f - fr) * float(tap[j + 1]);
            f(p, false, tap[j], wgt);
        }
    }
}

// Whether sample i reaches any of positions [0, n).
template <bool FloatK, class Tap>
inline bool reaches(int64_t i, float r, int64_t h, int64_t n, bool zeroEnds)
{
    const Foot ft = foot(i, r);
    int64_t p0, cnt;
    if (ft.grid) {
        const int64_t z = FloatK && zeroEnds ? 1 : 0;
        p0 = ft.ip - (h - z);
        cnt = 2 * (h - z) + 1;
    } else {
        p0 = ft.ip - h + 1;
        cnt = 2 * h;
    }
    return p0 + cnt > 0 && p0 < n;
}

inline int64_t margin(int64_t h, float r) { return int64_t(double(float(h) / r) + 0.5); }

} // namespace pyru

// General kernel of 8u and 16u data.
template <class T, int Ch>
void ownPyrUpFilterInt(const T* bsrc, int64_t bw, int64_t bh, int64_t h, T* dst, int64_t dstStep, int64_t dw,
                       int64_t dh, float r, const int16_t* tap, float* table, void* acc, void* rows);

// General kernel of float data (Fused: the fused-form member).
template <int Ch, bool Fused>
void ownPyrUpFilterFloat(const float* bsrc, int64_t bw, int64_t bh, int64_t t, float* dst, int64_t dstStep,
                         int64_t dw, int64_t dh, float r, const float* g, float* table, float* inter);

// Doubling with 1 4 6 4 1: bytes (fixed point), floats (Fused: the fused
// forms).
template <int Ch>
void ownPyrUp2x_8u(const uint8_t* src, int64_t srcStep, int64_t w, int64_t h, uint8_t* dst, int64_t dstStep,
                   int64_t dh, void* work);
template <int Ch, bool Fused>
void ownPyrUp2x_32f(const float* src, int64_t srcStep, int64_t w, int64_t h, float* dst, int64_t dstStep,
                    int64_t dh, void* work);
