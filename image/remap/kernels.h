// The remap pixel rules as templates over element type, layout, edge set
// and interpolation; included only by the per-type units that instantiate
// them (remap_8u.cpp ... remap_64f.cpp), each kernel once.
//
// One walker sorts every destination pixel into its zone (left alone, the
// one-pixel band of the edge-blending set, inside) and hands inside pixels
// to the interpolation's pixel routine. All arithmetic runs in the map's
// precision (float maps for every type but 64f); the groupings of sums and
// the fused steps belong to each interpolation's result.
#pragma once

#include "image/remap/remap.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace remap {

template <class T>
using MapOf = std::conditional_t<std::is_same_v<T, double>, double, float>;

template <class T>
constexpr bool kIsInt = std::is_integral_v<T>;

template <class T>
inline const T* at(const T* src, int32_t step, int64_t col, int64_t row, int stride)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(src) + row * int64_t(step)) + col * stride;
}

// Truncation toward zero; NaN and values beyond int32 give INT32_MIN.
inline int32_t trunc32(float v)
{
    return _mm_cvttss_si32(_mm_set_ss(v));
}
inline int32_t trunc32(double v)
{
    return _mm_cvttsd_si32(_mm_set_sd(v));
}
// Rounding in the caller's rounding mode.
inline int32_t round32(float v)
{
    return _mm_cvtss_si32(_mm_set_ss(v));
}
inline int32_t round32(double v)
{
    return _mm_cvtsd_si32(_mm_set_sd(v));
}

template <class T>
inline T saturate(int32_t v)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return T(v < 0 ? 0 : v > 255 ? 255 : v);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return T(v < 0 ? 0 : v > 65535 ? 65535 : v);
    else
        return T(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// A working-precision result into the element type: integers rounded in the
// current mode and saturated, floats stored as computed.
template <class T, class F>
inline T store(F v)
{
    if constexpr (kIsInt<T>)
        return saturate<T>(round32(v));
    else
        return T(v);
}

struct Bounds {
    int32_t xMin, yMin, xMax, yMax, lastX, lastY;
};

// The edge blend of the one-pixel band: the region's nearest edge pixel s
// and the destination's value d, fma(w, d - s, s) per channel. The 64f
// Lanczos drivers blend as fma(1 - w, s, w d) instead.
template <class T, int S, int C, bool LanczosForm>
inline void edgeBlend(const T* src, int32_t srcStep, T* d, MapOf<T> x, MapOf<T> y, const Bounds& b)
{
    using F = MapOf<T>;
    const F l = F(b.xMin), r = F(b.xMax), t = F(b.yMin), bo = F(b.yMax);
    int64_t col, row;
    F ax = 0, ay = 0;
    bool xo = true, yo = true;
    if (x < l) {
        col = b.xMin;
        ax = l - x;
    } else if (x > r) {
        col = b.xMax;
        ax = x - r;
    } else {
        // Held in the region: a bound the float does not hold exactly
        // (regions past 2^24 pixels) may round up.
        col = std::min(trunc32(x), b.xMax);
        xo = false;
    }
    if (y < t) {
        row = b.yMin;
        ay = t - y;
    } else if (y > bo) {
        row = b.yMax;
        ay = y - bo;
    } else {
        row = std::min(trunc32(y), b.yMax);
        yo = false;
    }
    const T* s = at(src, srcStep, col, row, S);
    if constexpr (LanczosForm) {
        F w, k;
        if (xo && yo) {
            k = (F(1) - ax) * (F(1) - ay);
            w = F(1) - k;
        } else {
            w = xo ? ax : ay;
            k = F(1) - w;
        }
        for (int c = 0; c < C; ++c)
            d[c] = T(std::fma(k, F(s[c]), w * F(d[c])));
    } else {
        const F w = xo && yo ? std::fma(F(1) - ax, ay - F(1), F(1)) : xo ? ax : ay;
        for (int c = 0; c < C; ++c)
            d[c] = store<T>(std::fma(w, F(d[c]) - F(s[c]), F(s[c])));
    }
}

// ---- Interpolations: each a pixel routine for a point the zone test let in.

// Source pixel at (trunc(x + 0.5), trunc(y + 0.5)), copied as bits.
struct Nearest {
    static constexpr bool kNanInside = false;
    template <class T, int S, int C>
    static void pixel(const T* src, int32_t srcStep, T* d, MapOf<T> x, MapOf<T> y, const Bounds& b)
    {
        using F = MapOf<T>;
        int32_t col = trunc32(x + F(0.5)), row = trunc32(y + F(0.5));
        // The sum can round up past the last column of a region wider than
        // the float's integer range.
        col = col > b.xMax ? b.xMax : col;
        row = row > b.yMax ? b.yMax : row;
        std::memcpy(d, at(src, srcStep, col, row, S), sizeof(T) * C);
    }
};

// Bilinear, fused, the window stepped back on the image's last column or
// row. UnfusedY: the vertical step as a separate product and sum.
template <bool UnfusedY>
struct LinearFused {
    static constexpr bool kNanInside = false;
    template <class T, int S, int C>
    static void pixel(const T* src, int32_t srcStep, T* d, MapOf<T> x, MapOf<T> y, const Bounds& b)
    {
        using F = MapOf<T>;
        int32_t ix = trunc32(x), iy = trunc32(y);
        ix = ix >= b.lastX ? b.lastX - 1 : ix;
        iy = iy >= b.lastY ? b.lastY - 1 : iy;
        const F fx = x - F(ix), fy = y - F(iy);
        const T* r0 = at(src, srcStep, ix, iy, S);
        const T* r1 = at(src, srcStep, ix, int64_t(iy) + 1, S);
        for (int c = 0; c < C; ++c) {
            const F p00 = F(r0[c]), p10 = F(r0[S + c]), p01 = F(r1[c]), p11 = F(r1[S + c]);
            const F top = std::fma(fx, p10 - p00, p00);
            const F bottom = std::fma(fx, p11 - p01, p01);
            F v;
            if constexpr (UnfusedY)
                v = top + fy * (bottom - top);
            else
                v = std::fma(fy, bottom - top, top);
            d[c] = store<T>(v);
        }
    }
};

// The window of the shared linear rows: trunc(x), held below the region's
// last column; in a one-column region the column before it has weight 0
// and is read only when it lies in the image.
inline void linearWindow(float v, int32_t last, int32_t& i0, int32_t& i1, float& f)
{
    int32_t i = trunc32(v);
    i = i > last ? last : i;
    i = i == last ? last - 1 : i;
    f = v - float(i);
    i1 = i + 1;
    i0 = i < 0 ? i1 : i;
}

// Plain linear rows of 8u (14-bit fixed point), 16u and 32f (single
// precision, no fused steps; C1 weighted form, others difference form).
struct LinearShared {
    static constexpr bool kNanInside = false;
    template <class T, int S, int C>
    static void pixel(const T* src, int32_t srcStep, T* d, float x, float y, const Bounds& b)
    {
        int32_t x0, x1, y0, y1;
        float dx, dy;
        linearWindow(x, b.xMax, x0, x1, dx);
        linearWindow(y, b.yMax, y0, y1, dy);
        const T* a0 = at(src, srcStep, x0, y0, S);
        const T* a1 = at(src, srcStep, x1, y0, S);
        const T* b0 = at(src, srcStep, x0, y1, S);
        const T* b1 = at(src, srcStep, x1, y1, S);
        if constexpr (std::is_same_v<T, uint8_t>) {
            const int32_t fx = round32(dx * 16384.0f), fy = round32(dy * 16384.0f);
#if defined(__AVX2__)
            // Three or four channels in the lanes of one 16-bit
            // multiply-add: both pixels of a row in one 8-byte load, which
            // for C3 reaches two bytes past the pair; not where that could
            // pass the row's last pixel.
            if constexpr (S >= 3) {
                if (x0 == x1 - 1 && srcStep >= 8 && !(S == 3 && x1 == b.lastX)) {
                    const __m128i shuf = S == 4 ? _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, -1, -1, -1, -1, -1, -1, -1, -1)
                                                : _mm_setr_epi8(0, 3, 1, 4, 2, 5, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
                    const __m128i wx = _mm_set1_epi32(int32_t(uint32_t(16384 - fx) | uint32_t(fx) << 16));
                    const __m128i wy = _mm_set1_epi32(int32_t(uint32_t(16384 - fy) | uint32_t(fy) << 16));
                    const __m128i r0 = _mm_shuffle_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a0)), shuf);
                    const __m128i r1 = _mm_shuffle_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(b0)), shuf);
                    const __m128i top = _mm_srai_epi32(_mm_madd_epi16(_mm_cvtepu8_epi16(r0), wx), 8);
                    const __m128i bottom = _mm_srai_epi32(_mm_madd_epi16(_mm_cvtepu8_epi16(r1), wx), 8);
                    const __m128i tb = _mm_or_si128(top, _mm_slli_epi32(bottom, 16));
                    const __m128i v = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(tb, wy), _mm_set1_epi32(33)), 20);
                    alignas(16) int32_t r[4];
                    _mm_store_si128(reinterpret_cast<__m128i*>(r), v);
                    for (int c = 0; c < C; ++c)
                        d[c] = uint8_t(r[c]);
                    return;
                }
            }
#endif
            for (int c = 0; c < C; ++c) {
                const int32_t top = (int32_t(a0[c]) * (16384 - fx) + int32_t(a1[c]) * fx) >> 8;
                const int32_t bottom = (int32_t(b0[c]) * (16384 - fx) + int32_t(b1[c]) * fx) >> 8;
                d[c] = saturate<T>((top * (16384 - fy) + bottom * fy + 33) >> 20);
            }
        } else {
            for (int c = 0; c < C; ++c) {
                const float p00 = float(a0[c]), p01 = float(a1[c]), p10 = float(b0[c]), p11 = float(b1[c]);
                float v;
                if constexpr (S == 1) {
                    const float ux = 1.0f - dx, uy = 1.0f - dy;
                    v = (p00 * ux + p01 * dx) * uy + (p10 * ux + p11 * dx) * dy;
                } else {
                    const float top = p00 + (p01 - p00) * dx;
                    const float bottom = p10 + (p11 - p10) * dx;
                    v = top + (bottom - top) * dy;
                }
                if constexpr (std::is_same_v<T, uint16_t>)
                    d[c] = T(uint32_t(round32(v)));
                else
                    d[c] = v;
            }
        }
    }
};

// First of the four cubic taps on an axis of n = last + 1 pixels.
inline int32_t cubicBase(int32_t k, int32_t last)
{
    k = k > last - 2 ? last - 2 : k;
    k = k > 0 ? k - 1 : k;
    return k < 0 ? 0 : k;
}

// Four-point Lagrange weights for t = c - k - 1, the evaluation order the
// kernels share.
template <class F>
inline void lagrangeWeights(F t, F* w)
{
    constexpr F sixth = F(1) / F(6), mThird = F(-1) / F(3);
    const F q = t * t, a = q + F(-1), h = t * F(0.5), s = t * sixth, b = h + F(-1);
    w[1] = a * b;
    w[3] = s * a;
    w[0] = std::fma(q, F(0.5) - s, t * mThird);
    w[2] = std::fma(h, t - q, t);
}

// Lagrange cubic in the working precision (plain 16u, 16s, 64f and every
// edge-blending kernel).
struct CubicLagrange {
    static constexpr bool kNanInside = false;
    template <class T, int S, int C>
    static void pixel(const T* src, int32_t srcStep, T* d, MapOf<T> x, MapOf<T> y, const Bounds& b)
    {
        using F = MapOf<T>;
        const int32_t kx = cubicBase(trunc32(x), b.lastX), ky = cubicBase(trunc32(y), b.lastY);
        F wx[4], wy[4];
        lagrangeWeights<F>((x - F(kx)) + F(-1), wx);
        lagrangeWeights<F>((y - F(ky)) + F(-1), wy);
        for (int c = 0; c < C; ++c) {
            F r[4];
            for (int j = 0; j < 4; ++j) {
                const T* p = at(src, srcStep, kx, int64_t(ky) + j, S) + c;
                const F p0 = F(p[0]), p1 = F(p[S]), p2 = F(p[2 * S]), p3 = F(p[3 * S]);
                if constexpr (std::is_same_v<F, double>)
                    r[j] = std::fma(wx[0], p0, wx[2] * p2) + std::fma(wx[1], p1, wx[3] * p3);
                else
                    r[j] = (wx[0] * p0 + wx[1] * p1) + (wx[2] * p2 + wx[3] * p3);
            }
            F v;
            if constexpr (std::is_same_v<F, double>)
                v = std::fma(wy[0], r[0], wy[2] * r[2]) + std::fma(wy[1], r[1], wy[3] * r[3]);
            else
                v = (wy[0] * r[0] + wy[2] * r[2]) + (wy[1] * r[1] + wy[3] * r[3]);
            d[c] = store<T>(v);
        }
    }
};

// Plain 8u cubic: 14-bit weights from LagrangeWeightTable at m = 512 d.
struct Cubic8u {
    static constexpr bool kNanInside = false;
    static void weights(float v, int32_t k, int32_t* w)
    {
        int32_t m = round32((v - float(k)) * 512.0f);
        m = m < 0 ? 0 : m > 1536 ? 1536 : m;
        w[0] = LagrangeWeightTable[size_t(m)].a;
        w[1] = LagrangeWeightTable[size_t(m)].b;
        w[2] = LagrangeWeightTable[size_t(1536 - m)].b;
        w[3] = LagrangeWeightTable[size_t(1536 - m)].a;
    }
    template <class T, int S, int C>
    static void pixel(const T* src, int32_t srcStep, T* d, float x, float y, const Bounds& b)
    {
        const int32_t kx = cubicBase(trunc32(x), b.lastX), ky = cubicBase(trunc32(y), b.lastY);
        int32_t wx[4], wy[4];
        weights(x, kx, wx);
        weights(y, ky, wy);
        for (int c = 0; c < C; ++c) {
            int32_t sum = 524288;
            for (int j = 0; j < 4; ++j) {
                const T* p = at(src, srcStep, kx, int64_t(ky) + j, S) + c;
                const int32_t s =
                    (wx[0] * p[0] + wx[1] * p[S] + wx[2] * p[2 * S] + wx[3] * p[3 * S]) >> 8;
                sum += wy[j] * s;
            }
            d[c] = saturate<T>(sum >> 20);
        }
    }
};

// Plain 32f cubic: the polynomial coefficients of ownRemapCubicRow_32f.
struct Cubic32f {
    static constexpr bool kNanInside = false;
    static void weights(float t, float* w)
    {
        constexpr float c[4][4] = {{0.0f, -1.0f / 3.0f, 0.5f, -1.0f / 6.0f},
                                   {1.0f, -0.5f, -1.0f, 0.5f},
                                   {0.0f, 1.0f, 0.5f, -0.5f},
                                   {0.0f, -1.0f / 6.0f, 0.0f, 1.0f / 6.0f}};
        const float t2 = t * t, t3 = t * t2;
        for (int j = 0; j < 4; ++j)
            w[j] = (c[j][3] * t3 + c[j][2] * t2) + (c[j][1] * t + c[j][0]);
    }
    static void pixel(const float* src, int32_t srcStep, float* d, float x, float y, const Bounds& b, int32_t stride,
                      int32_t count)
    {
        const int32_t kx = cubicBase(trunc32(x), b.lastX), ky = cubicBase(trunc32(y), b.lastY);
        float wx[4], wy[4];
        weights((x - float(kx)) - 1.0f, wx);
        weights((y - float(ky)) - 1.0f, wy);
        for (int32_t c = 0; c < count; ++c) {
            float s[4];
            for (int j = 0; j < 4; ++j) {
                const float* p = at(src, srcStep, kx, int64_t(ky) + j, stride) + c;
                s[j] = (p[0] * wx[0] + p[stride] * wx[1]) + (p[2 * stride] * wx[2] + p[3 * stride] * wx[3]);
            }
            d[c] = (s[0] * wy[0] + s[2] * wy[2]) + (s[1] * wy[1] + s[3] * wy[3]);
        }
    }
    template <class T, int S, int C>
    static void pixel(const T* src, int32_t srcStep, T* d, float x, float y, const Bounds& b)
    {
        pixel(src, srcStep, d, x, y, b, S, C);
    }
};

// The weights of the Catmull-Rom fast path, in factored form.
template <class F>
inline void catmullRomFast(F t, F* w)
{
    const F h = F(0.5) * t, u = t - F(1), p = u * h, q = (t * t) * F(3);
    w[0] = p * -u;
    w[1] = std::fma(h, std::fma(t, F(-5), q), F(1));
    w[2] = h * (std::fma(t, F(4), -q) + F(1));
    w[3] = t * p;
}

template <class T>
inline void catmullRomHelper(const T* s, int32_t st, int32_t stride, T* d, int32_t n, MapOf<T> fx, MapOf<T> fy,
                             const int32_t* c, const int32_t* r)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        ownInterpCatmullRom4x4_8u(s, st, stride, d, n, fx, fy, c, r);
    else if constexpr (std::is_same_v<T, uint16_t>)
        ownInterpCatmullRom4x4_16u(s, st, stride, d, n, fx, fy, c, r);
    else if constexpr (std::is_same_v<T, int16_t>)
        ownInterpCatmullRom4x4_16s(s, st, stride, d, n, fx, fy, c, r);
    else if constexpr (std::is_same_v<T, float>)
        ownInterpCatmullRom4x4_32f(s, st, stride, d, n, fx, fy, c, r);
    else
        ownInterpCatmullRom4x4_64f(s, st, stride, d, n, fx, fy, c, r);
}

// Catmull-Rom: a fast path in the working precision where all sixteen taps
// lie in the image, the double-precision helper on clamped taps elsewhere.
// A NaN coordinate that counts as inside ends on the helper with NaN
// weights (0 for integers, NaN for floats).
struct CatmullRom {
    static constexpr bool kNanInside = true;
    template <class T, int S, int C>
    static void pixel(const T* src, int32_t srcStep, T* d, MapOf<T> x, MapOf<T> y, const Bounds& b)
    {
        using F = MapOf<T>;
        constexpr F e = std::is_same_v<F, float> ? F(1.0000000116860974e-07) : F(1e-7);
        const int32_t ix = trunc32(x + e), iy = trunc32(y + e);
        const F fx = x - F(ix), fy = y - F(iy);
        if (ix >= 1 && ix <= b.lastX - 2 && iy >= 1 && iy <= b.lastY - 2) {
            F wx[4], wy[4];
            catmullRomFast(fx, wx);
            catmullRomFast(fy, wy);
            for (int c = 0; c < C; ++c) {
                F s[4];
                for (int r = 0; r < 4; ++r) {
                    const T* p = at(src, srcStep, int64_t(ix) - 1, int64_t(iy) - 1 + r, S) + c;
                    const F a0 = F(p[0]), a1 = F(p[S]), a2 = F(p[2 * S]), a3 = F(p[3 * S]);
                    if constexpr (std::is_same_v<F, double>) {
                        if constexpr (C == 1)
                            s[r] = std::fma(wx[0], a0, wx[2] * a2) + std::fma(wx[1], a1, wx[3] * a3);
                        else if (S == 4 && C == 3 && c == 2)
                            s[r] = ((wx[0] * a0 + wx[1] * a1) + wx[2] * a2) + wx[3] * a3;
                        else
                            s[r] = std::fma(wx[3], a3, std::fma(wx[2], a2, std::fma(wx[0], a0, wx[1] * a1)));
                    } else if constexpr (C == 1) {
                        s[r] = (wx[0] * a0 + wx[1] * a1) + (wx[2] * a2 + wx[3] * a3);
                    } else {
                        s[r] = std::fma(wx[0], a0, wx[1] * a1) + std::fma(wx[2], a2, wx[3] * a3);
                    }
                }
                F v;
                if constexpr (std::is_same_v<F, double>) {
                    if constexpr (C == 1)
                        v = std::fma(s[0], wy[0], wy[2] * s[2]) + std::fma(s[1], wy[1], wy[3] * s[3]);
                    else if (S == 4 && C == 3 && c == 2)
                        v = ((wy[0] * s[0] + wy[1] * s[1]) + wy[2] * s[2]) + wy[3] * s[3];
                    else
                        v = std::fma(s[3], wy[3], std::fma(s[2], wy[2], std::fma(s[0], wy[0], wy[1] * s[1])));
                } else if constexpr (C == 1) {
                    v = (wy[0] * s[0] + wy[2] * s[2]) + (wy[1] * s[1] + wy[3] * s[3]);
                } else {
                    v = std::fma(s[0], wy[0], wy[1] * s[1]) + std::fma(s[2], wy[2], wy[3] * s[3]);
                }
                d[c] = store<T>(v);
            }
            return;
        }
        // Taps from the same origin as the fractions (the float sum), so
        // the two agree where single and double precision round x + 1e-7
        // to different integers.
        int32_t cx[4], cy[4];
        if constexpr (std::is_same_v<F, double>) {
            ownTap4Index(x, b.lastX + 1, cx);
            ownTap4Index(y, b.lastY + 1, cy);
        } else {
            ownTap4Index(double(ix), b.lastX + 1, cx);
            ownTap4Index(double(iy), b.lastY + 1, cy);
        }
        const int32_t cols[4] = {cx[0], cx[1] - cx[0], cx[2] - cx[0], cx[3] - cx[0]};
        const int32_t rows[4] = {cy[3] - cy[0], cy[1] - cy[0], cy[2] - cy[1], cy[3] - cy[2]};
        catmullRomHelper(at(src, srcStep, cx[0], cy[0], S), srcStep, S, d, C, fx, fy, cols, rows);
    }
};

// Weight of a tap at distance dist from LanczosTable, linear between
// entries.
inline float lanczosTab(float dist)
{
    const float a = std::fmin(std::fabs(dist), 3.0f) * 100.0f;
    const int32_t n = trunc32(a);
    return std::fma(a - float(n), LanczosTable[size_t(n) + 1] - LanczosTable[size_t(n)], LanczosTable[size_t(n)]);
}

template <class T>
inline void lanczosHelper(const T* s, int32_t st, int32_t stride, T* d, int32_t n, float tx, float ty,
                          const int32_t* c, const int32_t* r)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        ownLanczosPixel6x6Clamp_8u(s, st, stride, d, n, tx, ty, c, r);
    else if constexpr (std::is_same_v<T, uint16_t>)
        ownLanczosPixel6x6Clamp_16u(s, st, stride, d, n, tx, ty, c, r);
    else if constexpr (std::is_same_v<T, int16_t>)
        ownLanczosPixel6x6Clamp_16s(s, st, stride, d, n, tx, ty, c, r);
    else
        ownLanczosPixel6x6Clamp_32f(s, st, stride, d, n, tx, ty, c, r);
}

// Lanczos-3 of 8u, 16u, 16s and 32f: table weights in single precision
// where all 36 taps lie in the image, exact weights on clamped taps
// elsewhere.
struct Lanczos {
    static constexpr bool kNanInside = true;
    template <class T, int S, int C>
    static void pixel(const T* src, int32_t srcStep, T* d, float x, float y, const Bounds& b)
    {
        constexpr float e = 1.0000000116860974e-07f;
        const int32_t ix = trunc32(x + e), iy = trunc32(y + e);
        const float fx = x - float(ix), fy = y - float(iy);
        if (ix >= 2 && ix <= b.lastX - 3 && iy >= 2 && iy <= b.lastY - 3) {
            alignas(32) float wx[8], wy[8];
            const float ox = -fx - 2.0f, oy = -fy - 2.0f;
#if defined(__AVX2__)
            // The twelve table weights in two eight-lane passes (lanes 6 and
            // 7 at distance 3, weight 0), the same operations lane by lane.
            const __m256 k = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 0, 0);
            const __m256 far = _mm256_setr_ps(0, 0, 0, 0, 0, 0, 3, 3);
            const __m256 keep = _mm256_castsi256_ps(_mm256_setr_epi32(-1, -1, -1, -1, -1, -1, 0, 0));
            auto tab = [&](float o) {
                const __m256 dist = _mm256_or_ps(_mm256_and_ps(_mm256_add_ps(_mm256_set1_ps(o), k), keep), far);
                const __m256 a = _mm256_mul_ps(_mm256_min_ps(_mm256_andnot_ps(_mm256_set1_ps(-0.0f), dist),
                                                             _mm256_set1_ps(3.0f)),
                                               _mm256_set1_ps(100.0f));
                const __m256i n = _mm256_cvttps_epi32(a);
                alignas(32) int32_t ni[8];
                alignas(32) float e0[8], e1[8];
                _mm256_store_si256(reinterpret_cast<__m256i*>(ni), n);
                for (int j = 0; j < 8; ++j) {
                    e0[j] = LanczosTable[size_t(ni[j])];
                    e1[j] = LanczosTable[size_t(ni[j]) + 1];
                }
                const __m256 t0 = _mm256_load_ps(e0), t1 = _mm256_load_ps(e1);
                return _mm256_fmadd_ps(_mm256_sub_ps(a, _mm256_cvtepi32_ps(n)), _mm256_sub_ps(t1, t0), t0);
            };
            const __m256 vx = tab(ox), vy = tab(oy);
            _mm256_store_ps(wx, vx);
            _mm256_store_ps(wy, vy);
            const float sx = ((wx[0] + wx[4]) + (wx[1] + wx[5])) + (wx[2] + wx[3]);
            const float sy = ((wy[0] + wy[2]) + (wy[1] + wy[3])) + (wy[4] + wy[5]);
            _mm256_store_ps(wx, _mm256_div_ps(vx, _mm256_set1_ps(sx)));
            _mm256_store_ps(wy, _mm256_div_ps(vy, _mm256_set1_ps(sy)));
#else
            for (int k = 0; k < 6; ++k) {
                wx[k] = lanczosTab(ox + float(k));
                wy[k] = lanczosTab(oy + float(k));
            }
            const float sx = ((wx[0] + wx[4]) + (wx[1] + wx[5])) + (wx[2] + wx[3]);
            const float sy = ((wy[0] + wy[2]) + (wy[1] + wy[3])) + (wy[4] + wy[5]);
            for (int k = 0; k < 6; ++k) {
                wx[k] = wx[k] / sx;
                wy[k] = wy[k] / sy;
            }
#endif
            for (int c = 0; c < C; ++c) {
                float h[6];
                for (int j = 0; j < 6; ++j) {
                    const T* p = at(src, srcStep, int64_t(ix) - 2, int64_t(iy) - 2 + j, S) + c;
                    float s[6];
                    for (int k = 0; k < 6; ++k)
                        s[k] = float(p[k * S]);
                    if constexpr (C == 1)
                        h[j] = std::fma(wx[4], s[4], wx[0] * s[0] + wx[1] * s[1]) +
                               std::fma(wx[5], s[5], wx[2] * s[2] + wx[3] * s[3]);
                    else
                        h[j] = (std::fma(wx[0], s[0], wx[1] * s[1]) + std::fma(wx[2], s[2], wx[3] * s[3])) +
                               std::fma(wx[4], s[4], wx[5] * s[5]);
                }
                float v;
                if constexpr (C == 1)
                    v = (std::fma(wy[0], h[0], wy[4] * h[4]) + wy[2] * h[2]) +
                        (std::fma(wy[1], h[1], wy[5] * h[5]) + wy[3] * h[3]);
                else
                    v = (std::fma(wy[0], h[0], wy[1] * h[1]) + std::fma(wy[2], h[2], wy[3] * h[3])) +
                        std::fma(wy[4], h[4], wy[5] * h[5]);
                d[c] = store<T>(v);
            }
            return;
        }
        // Taps from the float origin, as for Catmull-Rom.
        int32_t X[6], Y[6];
        ownTap6Index(double(ix), b.lastX + 1, X);
        ownTap6Index(double(iy), b.lastY + 1, Y);
        const int32_t cols[6] = {X[0], X[1] - X[0], X[2] - X[0], X[3] - X[0], X[4] - X[0], X[5] - X[0]};
        const int32_t rows[6] = {Y[5] - Y[0], Y[1] - Y[0], Y[2] - Y[1], Y[3] - Y[2], Y[4] - Y[3], Y[5] - Y[4]};
        lanczosHelper(at(src, srcStep, X[0], Y[0], S), srcStep, S, d, C, -2.0f - fx, -2.0f - fy, cols, rows);
    }
};

// 64f Lanczos: exact weights for every pixel; NaN coordinates are left
// alone.
struct Lanczos64 {
    static constexpr bool kNanInside = false;
    template <class T, int S, int C>
    static void pixel(const double* src, int32_t srcStep, double* d, double x, double y, const Bounds& b)
    {
        const int32_t ix = trunc32(x + 1e-7), iy = trunc32(y + 1e-7);
        const double t0x = (-2.0 - x) + double(ix), t0y = (-2.0 - y) + double(iy);
        if (ix >= 2 && ix <= b.lastX - 3 && iy >= 2 && iy <= b.lastY - 3) {
            ownLanczosPixel6x6_64f(at(src, srcStep, int64_t(ix) - 2, int64_t(iy) - 2, S), srcStep, S, d, C, t0x, t0y);
            return;
        }
        int32_t X[6], Y[6];
        ownTap6Index(x, b.lastX + 1, X);
        ownTap6Index(y, b.lastY + 1, Y);
        const int32_t cols[6] = {X[0], X[1] - X[0], X[2] - X[0], X[3] - X[0], X[4] - X[0], X[5] - X[0]};
        const int32_t rows[6] = {Y[5] - Y[0], Y[1] - Y[0], Y[2] - Y[1], Y[3] - Y[2], Y[4] - Y[3], Y[5] - Y[4]};
        ownLanczosPixel6x6Clamp_64f(at(src, srcStep, X[0], Y[0], S), srcStep, S, d, C, t0x, t0y, cols, rows);
    }
};

#if defined(__AVX2__)
// Eight 32-bit words at byte offsets from base, the lanes of `mask` only
// (the others 0, and not read).
inline __m256i gatherWords(const void* base, __m256i off, __m256i mask)
{
    return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), static_cast<const int*>(base), off, mask, 1);
}

// Lanes inside the region; NaN is outside.
inline __m256 regionLanes(__m256 x, __m256 y, const Bounds& b)
{
    const __m256 l = _mm256_set1_ps(float(b.xMin)), t = _mm256_set1_ps(float(b.yMin));
    const __m256 r = _mm256_set1_ps(float(b.xMax)), bo = _mm256_set1_ps(float(b.yMax));
    return _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(x, l, _CMP_GE_OQ), _mm256_cmp_ps(x, r, _CMP_LE_OQ)),
                         _mm256_and_ps(_mm256_cmp_ps(y, t, _CMP_GE_OQ), _mm256_cmp_ps(y, bo, _CMP_LE_OQ)));
}

// Eight 8u results (32-bit lanes) saturated into d[0 .. 7], the lanes of
// keep (bits keepBits) only.
inline void storeBytes8(uint8_t* d, __m256i v, __m256i keep, int keepBits)
{
    v = _mm256_packs_epi32(v, v);
    v = _mm256_packus_epi16(v, v);
    const __m128i bytes = _mm_unpacklo_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    if (keepBits == 0xFF) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), bytes);
        return;
    }
    __m256i m = _mm256_packs_epi32(keep, keep);
    m = _mm256_packs_epi16(m, m);
    const __m128i k = _mm_unpacklo_epi32(_mm256_castsi256_si128(m), _mm256_extracti128_si256(m, 1));
    const __m128i old = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_blendv_epi8(old, bytes, k));
}

// Bytes 0 .. 2, 4 .. 6, 8 .. 10, 12 .. 14 of each half.
inline __m256i kPack24()
{
    return _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1));
}

// Eight three-byte pixels, pixels 0 .. 3 in the first twelve bytes of the
// low half and 4 .. 7 in those of the high half, into d[0 .. 23]; only the
// pixels of keepBits when not all eight.
inline void storePixels24(uint8_t* d, __m256i out, int keepBits)
{
    if (keepBits == 0xFF) {
        const __m128i h0 = _mm256_castsi256_si128(out), h1 = _mm256_extracti128_si256(out, 1);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), h0);
        const int32_t w0 = _mm_extract_epi32(h0, 2);
        std::memcpy(d + 8, &w0, 4);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 12), h1);
        const int32_t w1 = _mm_extract_epi32(h1, 2);
        std::memcpy(d + 20, &w1, 4);
        return;
    }
    alignas(32) uint8_t tmp[32];
    _mm256_store_si256(reinterpret_cast<__m256i*>(tmp), out);
    for (int k = 0; k < 8; ++k)
        if (keepBits >> k & 1)
            std::memcpy(d + 3 * k, tmp + (k < 4 ? 3 * k : 16 + 3 * (k - 4)), 3);
}

// Four vectors of pixel pairs (pixel p in lanes 0 .. 2 of v[p]'s low half,
// pixel p + 4 in its high half; 32-bit results) saturated to bytes in the
// layout of storePixels24.
inline __m256i packPairs24(const __m256i* v)
{
    return _mm256_shuffle_epi8(_mm256_packus_epi16(_mm256_packs_epi32(v[0], v[1]), _mm256_packs_epi32(v[2], v[3])),
                               kPack24());
}

// The source rows (Rows from each) of the eight pixels a little ahead,
// asked for early: a smooth map's rows follow curves and a random map's
// pixels go anywhere, neither of which the hardware foresees. Positions are
// held in the image (NaN at 0).
template <class T, int S, int Rows>
inline void prefetchAhead(const T* src, int32_t srcStep, const float* xs, const float* ys, int32_t i, int32_t width,
                          const Bounds& b)
{
    constexpr int32_t ahead = 64;
    if (i + ahead + 8 > width)
        return;
    const bool below = Rows > 1 && b.lastY > 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i cx = _mm256_max_epi32(_mm256_min_epi32(_mm256_cvttps_epi32(_mm256_loadu_ps(xs + i + ahead)),
                                                         _mm256_set1_epi32(b.lastX)),
                                        zero);
    const __m256i cy = _mm256_max_epi32(_mm256_min_epi32(_mm256_cvttps_epi32(_mm256_loadu_ps(ys + i + ahead)),
                                                         _mm256_set1_epi32(b.lastY - (below ? 1 : 0))),
                                        zero);
    alignas(32) int32_t o[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(o),
                       _mm256_add_epi32(_mm256_mullo_epi32(cy, _mm256_set1_epi32(srcStep)),
                                        _mm256_mullo_epi32(cx, _mm256_set1_epi32(S * int32_t(sizeof(T))))));
    const char* p = reinterpret_cast<const char*>(src);
    for (int k = 0; k < 8; ++k) {
        _mm_prefetch(p + o[k], _MM_HINT_T0);
        if (below)
            _mm_prefetch(p + o[k] + srcStep, _MM_HINT_T0);
    }
}

// The plain 8u bilinear row of one or three channels, eight pixels a step:
// windows and 14-bit fractions in vectors as linearWindow and LinearShared
// form them, the neighbours by scalar loads (one 16-bit load of both
// columns of a row for one channel, one 8-byte load of both pixels of a row
// for three), the fixed-point sums as 16-bit multiply-adds. Lanes with a
// window before column or row 0 (a one-column or one-row region at 0), for
// three channels lanes whose load would pass the row's last pixel, and
// the row's tail go through the scalar pixel. Returns the pixels done.
template <int S>
inline int32_t linearRow8u(const uint8_t* src, int32_t srcStep, uint8_t* dst, const float* xs, const float* ys,
                           int32_t width, const Bounds& b)
{
    static_assert(S == 1 || S == 3);
    // Offsets are 32-bit; a lane left out loads from offset 0, which needs
    // the pixel pair of row 1 (and for three channels the 8 bytes from it)
    // in the image; an 8-byte load two bytes past a row stays in the next
    // one when rows are at least three bytes apart.
    constexpr int span = S == 1 ? 2 : 8;
    const int64_t lastByte = int64_t(b.lastY) * srcStep + int64_t(b.lastX) * S + (S - 1);
    if (srcStep < S || b.lastX < 1 || b.lastY < 1 || lastByte > INT32_MAX || int64_t(srcStep) + span - 1 > lastByte)
        return 0;
    const __m256i xMax = _mm256_set1_epi32(b.xMax), yMax = _mm256_set1_epi32(b.yMax), one = _mm256_set1_epi32(1);
    const __m256i q14 = _mm256_set1_epi32(16384);
    const __m256i lastCol = _mm256_set1_epi32(b.lastX - 1), step = _mm256_set1_epi32(srcStep);
    const __m256i round = _mm256_set1_epi32(33);
    const __m256 scale = _mm256_set1_ps(16384.0f);
    int32_t i = 0;
    for (; i + 8 <= width; i += 8) {
        prefetchAhead<uint8_t, S, 2>(src, srcStep, xs, ys, i, width, b);
        const __m256 x = _mm256_loadu_ps(xs + i), y = _mm256_loadu_ps(ys + i);
        const __m256 in = regionLanes(x, y, b);
        const int inBits = _mm256_movemask_ps(in);
        if (!inBits)
            continue;
        __m256i ix = _mm256_min_epi32(_mm256_cvttps_epi32(x), xMax);
        ix = _mm256_sub_epi32(ix, _mm256_and_si256(_mm256_cmpeq_epi32(ix, xMax), one));
        __m256i iy = _mm256_min_epi32(_mm256_cvttps_epi32(y), yMax);
        iy = _mm256_sub_epi32(iy, _mm256_and_si256(_mm256_cmpeq_epi32(iy, yMax), one));
        __m256i bad = _mm256_or_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), ix),
                                      _mm256_cmpgt_epi32(_mm256_setzero_si256(), iy));
        if constexpr (S == 3) {
            // The 8 bytes of a pair reach two past it: not on a row's last
            // pair (the bytes after a row are not the image's).
            bad = _mm256_or_si256(bad, _mm256_cmpeq_epi32(ix, lastCol));
        }
        const __m256i ok = _mm256_andnot_si256(bad, _mm256_castps_si256(in));
        const int okBits = _mm256_movemask_ps(_mm256_castsi256_ps(ok));
        if (okBits) {
            const __m256i fx = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_sub_ps(x, _mm256_cvtepi32_ps(ix)), scale));
            const __m256i fy = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_sub_ps(y, _mm256_cvtepi32_ps(iy)), scale));
            const __m256i wx = _mm256_or_si256(_mm256_sub_epi32(q14, fx), _mm256_slli_epi32(fx, 16));
            const __m256i wy = _mm256_or_si256(_mm256_sub_epi32(q14, fy), _mm256_slli_epi32(fy, 16));
            const __m256i col = S == 1 ? ix : _mm256_add_epi32(ix, _mm256_add_epi32(ix, ix));
            const __m256i off = _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(iy, step), col), ok);
            alignas(32) int32_t o[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(o), off);
            // (top, bottom) of one channel from its two rows' column pairs
            // (16-bit lanes: left, right), then the vertical sum.
            auto blend = [&](__m256i a0, __m256i a1) {
                const __m256i top = _mm256_srai_epi32(_mm256_madd_epi16(a0, wx), 8);
                const __m256i bottom = _mm256_srai_epi32(_mm256_madd_epi16(a1, wx), 8);
                const __m256i tb = _mm256_or_si256(top, _mm256_slli_epi32(bottom, 16));
                return _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(tb, wy), round), 20);
            };
            if constexpr (S == 1) {
                auto pairs = [&](int32_t extra) {
                    uint16_t v[8];
                    for (int k = 0; k < 8; ++k)
                        std::memcpy(&v[k], src + o[k] + extra, 2);
                    return _mm256_cvtepu8_epi16(_mm_setr_epi16(int16_t(v[0]), int16_t(v[1]), int16_t(v[2]),
                                                               int16_t(v[3]), int16_t(v[4]), int16_t(v[5]),
                                                               int16_t(v[6]), int16_t(v[7])));
                };
                storeBytes8(dst + i, blend(pairs(0), pairs(srcStep)), ok, okBits);
            } else {
                // Per row, pixels 0, 1, 4, 5 in one vector and 2, 3, 6, 7 in
                // another, so that the channel unpacks below come out in
                // pixel order.
                auto rows = [&](int32_t extra, __m256i& lo, __m256i& hi) {
                    int64_t q[8];
                    for (int k = 0; k < 8; ++k)
                        std::memcpy(&q[k], src + o[k] + extra, 8);
                    lo = _mm256_set_epi64x(q[5], q[4], q[1], q[0]);
                    hi = _mm256_set_epi64x(q[7], q[6], q[3], q[2]);
                };
                // Each pixel's 8 bytes: left pixel in bytes 0-2, right in 3-5.
                const __m256i m01 = _mm256_broadcastsi128_si256(
                    _mm_setr_epi8(0, -1, 3, -1, 8, -1, 11, -1, 1, -1, 4, -1, 9, -1, 12, -1));
                const __m256i m2 = _mm256_broadcastsi128_si256(
                    _mm_setr_epi8(2, -1, 5, -1, 10, -1, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1));
                __m256i lo0, hi0, lo1, hi1;
                rows(0, lo0, hi0);
                rows(srcStep, lo1, hi1);
                const __m256i t01a = _mm256_shuffle_epi8(lo0, m01), t01b = _mm256_shuffle_epi8(hi0, m01);
                const __m256i b01a = _mm256_shuffle_epi8(lo1, m01), b01b = _mm256_shuffle_epi8(hi1, m01);
                const __m256i v0 = blend(_mm256_unpacklo_epi64(t01a, t01b), _mm256_unpacklo_epi64(b01a, b01b));
                const __m256i v1 = blend(_mm256_unpackhi_epi64(t01a, t01b), _mm256_unpackhi_epi64(b01a, b01b));
                const __m256i v2 = blend(_mm256_unpacklo_epi64(_mm256_shuffle_epi8(lo0, m2), _mm256_shuffle_epi8(hi0, m2)),
                                         _mm256_unpacklo_epi64(_mm256_shuffle_epi8(lo1, m2), _mm256_shuffle_epi8(hi1, m2)));
                // Every sum lies in 0 .. 255: the three bytes of a pixel
                // side by side, packed to twelve bytes a half.
                const __m256i pix = _mm256_or_si256(v0, _mm256_or_si256(_mm256_slli_epi32(v1, 8), _mm256_slli_epi32(v2, 16)));
                storePixels24(dst + int64_t(i) * 3, _mm256_shuffle_epi8(pix, kPack24()), okBits);
            }
        }
        for (int rest = inBits & ~okBits, k = 0; rest; rest &= rest - 1) {
            k = __builtin_ctz(unsigned(rest));
            LinearShared::pixel<uint8_t, S, S>(src, srcStep, dst + int64_t(i + k) * S, xs[i + k], ys[i + k], b);
        }
    }
    return i;
}

// Plain one-channel nearest, eight pixels a step: each source element
// gathered as a 32-bit word at its position. A 1- or 2-byte element's word
// reaches past it; lanes where it could pass the row's last pixel take the
// scalar copy.
template <class T>
inline int32_t nearestRowC1(const T* src, int32_t srcStep, T* dst, const float* xs, const float* ys, int32_t width,
                            const Bounds& b)
{
    constexpr int extra = int(4 / sizeof(T)) - 1;
    if (srcStep < 4 || int64_t(b.lastY) * srcStep + int64_t(b.lastX + 1) * int64_t(sizeof(T)) > INT32_MAX)
        return 0;
    const __m256i xMax = _mm256_set1_epi32(b.xMax), yMax = _mm256_set1_epi32(b.yMax);
    const __m256i lastSafe = _mm256_set1_epi32(b.lastX - extra);
    const __m256i step = _mm256_set1_epi32(srcStep), half = _mm256_castps_si256(_mm256_set1_ps(0.5f));
    const int* base = reinterpret_cast<const int*>(src);
    int32_t i = 0;
    for (; i + 8 <= width; i += 8) {
        prefetchAhead<T, 1, 1>(src, srcStep, xs, ys, i, width, b);
        const __m256 x = _mm256_loadu_ps(xs + i), y = _mm256_loadu_ps(ys + i);
        const __m256 in = regionLanes(x, y, b);
        const int inBits = _mm256_movemask_ps(in);
        if (!inBits)
            continue;
        const __m256 h = _mm256_castsi256_ps(half);
        const __m256i col = _mm256_min_epi32(_mm256_cvttps_epi32(_mm256_add_ps(x, h)), xMax);
        const __m256i row = _mm256_min_epi32(_mm256_cvttps_epi32(_mm256_add_ps(y, h)), yMax);
        const __m256i off = _mm256_add_epi32(_mm256_mullo_epi32(row, step), _mm256_slli_epi32(col, sizeof(T) / 2));
        if (inBits == 0xFF) {
            // All eight in: element copies (cheaper than the gather and
            // blend, and exact for any element).
            alignas(32) int32_t o[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(o), off);
            const char* s8 = reinterpret_cast<const char*>(src);
            for (int k = 0; k < 8; ++k)
                std::memcpy(dst + i + k, s8 + o[k], sizeof(T));
            continue;
        }
        __m256i ok = _mm256_castps_si256(in);
        if constexpr (extra > 0)
            ok = _mm256_andnot_si256(_mm256_cmpgt_epi32(col, lastSafe), ok);
        const int okBits = _mm256_movemask_ps(_mm256_castsi256_ps(ok));
        const __m256i w = gatherWords(base, off, ok);
        if constexpr (sizeof(T) == 4) {
            // A masked store is slow on some processors: blend and store.
            float* d = reinterpret_cast<float*>(dst + i);
            _mm256_storeu_ps(d, _mm256_blendv_ps(_mm256_loadu_ps(d), _mm256_castsi256_ps(w), _mm256_castsi256_ps(ok)));
        } else if constexpr (sizeof(T) == 2) {
            const __m256i lo = _mm256_and_si256(w, _mm256_set1_epi32(0xFFFF));
            __m256i v = _mm256_packus_epi32(lo, lo);
            __m256i m = _mm256_packs_epi32(ok, ok);
            const __m128i vals = _mm_unpacklo_epi64(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
            const __m128i keep = _mm_unpacklo_epi64(_mm256_castsi256_si128(m), _mm256_extracti128_si256(m, 1));
            const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_blendv_epi8(old, vals, keep));
        } else {
            const __m256i lo = _mm256_and_si256(w, _mm256_set1_epi32(0xFF));
            __m256i v = _mm256_packus_epi32(lo, lo);
            v = _mm256_packus_epi16(v, v);
            __m256i m = _mm256_packs_epi32(ok, ok);
            m = _mm256_packs_epi16(m, m);
            const __m128i vals = _mm_unpacklo_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
            const __m128i keep = _mm_unpacklo_epi32(_mm256_castsi256_si128(m), _mm256_extracti128_si256(m, 1));
            const __m128i old = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_blendv_epi8(old, vals, keep));
        }
        for (int rest = inBits & ~okBits, k = 0; rest; rest &= rest - 1) {
            k = __builtin_ctz(unsigned(rest));
            Nearest::pixel<T, 1, 1>(src, srcStep, dst + i + k, xs[i + k], ys[i + k], b);
        }
    }
    return i;
}

// cubicBase of eight lanes (last2: the axis's last index less 2).
inline __m256i cubicBase8(__m256i k, __m256i last2)
{
    const __m256i zero = _mm256_setzero_si256();
    k = _mm256_min_epi32(k, last2);
    k = _mm256_sub_epi32(k, _mm256_and_si256(_mm256_cmpgt_epi32(k, zero), _mm256_set1_epi32(1)));
    return _mm256_max_epi32(k, zero);
}

// The Cubic8u weights of eight lanes as 16-bit pairs (w0, w1) and (w2, w3).
inline void cubicWeights8(__m256 v, __m256i k, __m256i& w01, __m256i& w23)
{
    static_assert(sizeof(LagrangePair) == 4);
    const int* table = reinterpret_cast<const int*>(LagrangeWeightTable.data());
    const __m256i top = _mm256_set1_epi32(1536);
    __m256i m = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_sub_ps(v, _mm256_cvtepi32_ps(k)), _mm256_set1_ps(512.0f)));
    m = _mm256_min_epi32(_mm256_max_epi32(m, _mm256_setzero_si256()), top);
    w01 = _mm256_i32gather_epi32(table, m, 4);
    const __m256i far = _mm256_i32gather_epi32(table, _mm256_sub_epi32(top, m), 4);
    w23 = _mm256_or_si256(_mm256_srli_epi32(far, 16), _mm256_slli_epi32(far, 16));
}

// The plain 8u one-channel cubic row, eight pixels a step: taps and table
// positions in vectors as Cubic8u forms them, the four taps of a row in one
// 32-bit load, the horizontal sums as 16-bit multiply-adds of tap pairs.
// Every row sum lies in -5150 .. 21469 (the table's extremes on 0 .. 255),
// so the vertical sum takes the same multiply-adds; integer sums in any
// grouping are the scalar kernel's.
inline int32_t cubicRow8uC1(const uint8_t* src, int32_t srcStep, uint8_t* dst, const float* xs, const float* ys,
                            int32_t width, const Bounds& b)
{
    // Offsets are 32-bit; a lane left out loads the first four taps of
    // rows 0 .. 3.
    if (b.lastX < 3 || b.lastY < 3 || int64_t(b.lastY) * srcStep + b.lastX > INT32_MAX)
        return 0;
    const __m256i lastX2 = _mm256_set1_epi32(b.lastX - 2), lastY2 = _mm256_set1_epi32(b.lastY - 2);
    const __m256i step = _mm256_set1_epi32(srcStep), half = _mm256_set1_epi32(524288);
    const __m256i pair01 = _mm256_broadcastsi128_si256(
        _mm_setr_epi8(0, -1, 1, -1, 4, -1, 5, -1, 8, -1, 9, -1, 12, -1, 13, -1));
    const __m256i pair23 = _mm256_broadcastsi128_si256(
        _mm_setr_epi8(2, -1, 3, -1, 6, -1, 7, -1, 10, -1, 11, -1, 14, -1, 15, -1));
    int32_t i = 0;
    for (; i + 8 <= width; i += 8) {
        prefetchAhead<uint8_t, 1, 2>(src, srcStep, xs, ys, i, width, b);
        const __m256 x = _mm256_loadu_ps(xs + i), y = _mm256_loadu_ps(ys + i);
        const __m256 in = regionLanes(x, y, b);
        const int inBits = _mm256_movemask_ps(in);
        if (!inBits)
            continue;
        const __m256i kx = cubicBase8(_mm256_cvttps_epi32(x), lastX2), ky = cubicBase8(_mm256_cvttps_epi32(y), lastY2);
        __m256i wx01, wx23, wy01, wy23;
        cubicWeights8(x, kx, wx01, wx23);
        cubicWeights8(y, ky, wy01, wy23);
        const __m256i off = _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(ky, step), kx), _mm256_castps_si256(in));
        alignas(32) int32_t o[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(o), off);
        __m256i s[4];
        for (int j = 0; j < 4; ++j) {
            int32_t w[8];
            for (int k = 0; k < 8; ++k)
                std::memcpy(&w[k], src + o[k] + int64_t(j) * srcStep, 4);
            const __m256i taps = _mm256_setr_epi32(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
            s[j] = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(taps, pair01), wx01),
                                                      _mm256_madd_epi16(_mm256_shuffle_epi8(taps, pair23), wx23)),
                                     8);
        }
        const __m256i lo = _mm256_set1_epi32(0xFFFF);
        const __m256i s01 = _mm256_or_si256(_mm256_and_si256(s[0], lo), _mm256_slli_epi32(s[1], 16));
        const __m256i s23 = _mm256_or_si256(_mm256_and_si256(s[2], lo), _mm256_slli_epi32(s[3], 16));
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(half, _mm256_madd_epi16(s01, wy01)),
                                             _mm256_madd_epi16(s23, wy23));
        storeBytes8(dst + i, _mm256_srai_epi32(sum, 20), _mm256_castps_si256(in), inBits);
    }
    return i;
}

// The plain 8u three-channel cubic row, eight pixels a step: taps and
// weights as for one channel, each pixel's 12 bytes of a row in one 16-byte
// load (the four past them stay in the row but on its last five columns,
// which take the scalar pixel), pixels k and k + 4 in the two
// halves of a vector with the three channels' tap pairs in its lanes.
inline int32_t cubicRow8uC3(const uint8_t* src, int32_t srcStep, uint8_t* dst, const float* xs, const float* ys,
                            int32_t width, const Bounds& b)
{
    // Offsets are 32-bit; a lane left out loads from offset 0.
    const int64_t lastByte = int64_t(b.lastY) * srcStep + int64_t(b.lastX) * 3 + 2;
    if (srcStep < 4 || b.lastX < 3 || b.lastY < 3 || lastByte > INT32_MAX || 3 * int64_t(srcStep) + 15 > lastByte)
        return 0;
    const __m256i lastX2 = _mm256_set1_epi32(b.lastX - 2), lastY2 = _mm256_set1_epi32(b.lastY - 2);
    const __m256i lastSafe = _mm256_set1_epi32(b.lastX - 5);
    const __m256i step = _mm256_set1_epi32(srcStep), half = _mm256_set1_epi32(524288);
    // Each pixel's row: taps 0 .. 3 of channels 0 .. 2 at bytes 3 tap + c.
    const __m256i pair01 = _mm256_broadcastsi128_si256(
        _mm_setr_epi8(0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1));
    const __m256i pair23 = _mm256_broadcastsi128_si256(
        _mm_setr_epi8(6, -1, 9, -1, 7, -1, 10, -1, 8, -1, 11, -1, -1, -1, -1, -1));
    const __m256i lo = _mm256_set1_epi32(0xFFFF);
    int32_t i = 0;
    for (; i + 8 <= width; i += 8) {
        prefetchAhead<uint8_t, 3, 2>(src, srcStep, xs, ys, i, width, b);
        const __m256 x = _mm256_loadu_ps(xs + i), y = _mm256_loadu_ps(ys + i);
        const __m256 in = regionLanes(x, y, b);
        const int inBits = _mm256_movemask_ps(in);
        if (!inBits)
            continue;
        const __m256i kx = cubicBase8(_mm256_cvttps_epi32(x), lastX2), ky = cubicBase8(_mm256_cvttps_epi32(y), lastY2);
        const __m256i tail = _mm256_cmpgt_epi32(kx, lastSafe);
        const __m256i ok = _mm256_andnot_si256(tail, _mm256_castps_si256(in));
        const int okBits = _mm256_movemask_ps(_mm256_castsi256_ps(ok));
        if (okBits) {
            __m256i wx01, wx23, wy01, wy23;
            cubicWeights8(x, kx, wx01, wx23);
            cubicWeights8(y, ky, wy01, wy23);
            const __m256i col = _mm256_add_epi32(kx, _mm256_add_epi32(kx, kx));
            const __m256i off = _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(ky, step), col), ok);
            alignas(32) int32_t o[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(o), off);
            __m256i v[4];
            for (int p = 0; p < 4; ++p) {
                const __m256i sel = _mm256_setr_epi32(p, p, p, p, p + 4, p + 4, p + 4, p + 4);
                const __m256i ax01 = _mm256_permutevar8x32_epi32(wx01, sel), ax23 = _mm256_permutevar8x32_epi32(wx23, sel);
                const __m256i ay01 = _mm256_permutevar8x32_epi32(wy01, sel), ay23 = _mm256_permutevar8x32_epi32(wy23, sel);
                const uint8_t* pa = src + o[p];
                const uint8_t* pb = src + o[p + 4];
                __m256i sj[4];
                for (int j = 0; j < 4; ++j) {
                    const __m256i taps = _mm256_inserti128_si256(
                        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pa + int64_t(j) * srcStep))),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(pb + int64_t(j) * srcStep)), 1);
                    sj[j] = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(taps, pair01), ax01),
                                                               _mm256_madd_epi16(_mm256_shuffle_epi8(taps, pair23), ax23)),
                                              8);
                }
                const __m256i s01 = _mm256_or_si256(_mm256_and_si256(sj[0], lo), _mm256_slli_epi32(sj[1], 16));
                const __m256i s23 = _mm256_or_si256(_mm256_and_si256(sj[2], lo), _mm256_slli_epi32(sj[3], 16));
                const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(half, _mm256_madd_epi16(s01, ay01)),
                                                     _mm256_madd_epi16(s23, ay23));
                v[p] = _mm256_srai_epi32(sum, 20);
            }
            // Halves: pixels 0 .. 3 and 4 .. 7, four bytes each, then twelve.
            storePixels24(dst + int64_t(i) * 3, packPairs24(v), okBits);
        }
        for (int rest = inBits & ~okBits, k = 0; rest; rest &= rest - 1) {
            k = __builtin_ctz(unsigned(rest));
            Cubic8u::pixel<uint8_t, 3, 3>(src, srcStep, dst + int64_t(i + k) * 3, xs[i + k], ys[i + k], b);
        }
    }
    return i;
}

// Lanczos's six normalised table weights of eight lanes on one axis (the
// sum grouped as the scalar kernel groups that axis).
inline void lanczosWeights8(__m256 f, bool isX, __m256* w)
{
    const float* table = LanczosTable.data();
    const __m256 sign = _mm256_set1_ps(-0.0f);
    const __m256 o = _mm256_sub_ps(_mm256_xor_ps(f, sign), _mm256_set1_ps(2.0f));
    for (int k = 0; k < 6; ++k) {
        const __m256 dist = _mm256_add_ps(o, _mm256_set1_ps(float(k)));
        const __m256 a = _mm256_mul_ps(_mm256_min_ps(_mm256_andnot_ps(sign, dist), _mm256_set1_ps(3.0f)),
                                       _mm256_set1_ps(100.0f));
        const __m256i n = _mm256_cvttps_epi32(a);
        const __m256 t0 = _mm256_i32gather_ps(table, n, 4), t1 = _mm256_i32gather_ps(table + 1, n, 4);
        w[k] = _mm256_fmadd_ps(_mm256_sub_ps(a, _mm256_cvtepi32_ps(n)), _mm256_sub_ps(t1, t0), t0);
    }
    const __m256 sum = isX ? _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(w[0], w[4]), _mm256_add_ps(w[1], w[5])),
                                           _mm256_add_ps(w[2], w[3]))
                           : _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(w[0], w[2]), _mm256_add_ps(w[1], w[3])),
                                           _mm256_add_ps(w[4], w[5]));
    for (int k = 0; k < 6; ++k)
        w[k] = _mm256_div_ps(w[k], sum);
}

// The lanes of eight points a Lanczos or Catmull-Rom row's vector path
// takes (inside by the walker's zone test, which lets NaN in, with all taps
// i - before .. i + before + 1 of both axes in the image, less those whose
// load could pass a row's last pixel: origin beyond
// safeX), and their tap origins.
struct TapLanes {
    __m256i ix, iy, bad;
    int inBits, okBits;
};

inline TapLanes tapLanes(__m256 x, __m256 y, const Bounds& b, int32_t before, bool pastTapGuard = false,
                             int32_t safeX = 0)
{
    const __m256 l = _mm256_set1_ps(float(b.xMin)), t = _mm256_set1_ps(float(b.yMin));
    const __m256 r = _mm256_set1_ps(float(b.xMax)), bo = _mm256_set1_ps(float(b.yMax));
    const __m256 e = _mm256_set1_ps(1.0000000116860974e-07f);
    const __m256i two = _mm256_set1_epi32(before), lastX3 = _mm256_set1_epi32(b.lastX - before - 1);
    const __m256i lastY3 = _mm256_set1_epi32(b.lastY - before - 1);
    TapLanes s;
    const __m256 out = _mm256_or_ps(_mm256_or_ps(_mm256_cmp_ps(x, l, _CMP_LT_OQ), _mm256_cmp_ps(x, r, _CMP_GT_OQ)),
                                    _mm256_or_ps(_mm256_cmp_ps(y, t, _CMP_LT_OQ), _mm256_cmp_ps(y, bo, _CMP_GT_OQ)));
    s.inBits = ~_mm256_movemask_ps(out) & 0xFF;
    s.ix = _mm256_cvttps_epi32(_mm256_add_ps(x, e));
    s.iy = _mm256_cvttps_epi32(_mm256_add_ps(y, e));
    const __m256i low = _mm256_or_si256(_mm256_cmpgt_epi32(two, s.ix), _mm256_cmpgt_epi32(two, s.iy));
    const __m256i high = _mm256_or_si256(_mm256_cmpgt_epi32(s.ix, lastX3), _mm256_cmpgt_epi32(s.iy, lastY3));
    s.bad = _mm256_or_si256(_mm256_or_si256(low, high), _mm256_castps_si256(out));
    if (pastTapGuard)
        s.bad = _mm256_or_si256(s.bad, _mm256_cmpgt_epi32(s.ix, _mm256_set1_epi32(safeX)));
    s.okBits = ~_mm256_movemask_ps(_mm256_castsi256_ps(s.bad)) & 0xFF;
    return s;
}

// Taps 0 .. 3 of a row of eight 32f pixels (byte offsets o[k] + rj), one
// vector a tap: pixels k and k + 4 loaded into one vector, transposed.
inline void taps4x8f(const char* s8, const int32_t* o, int64_t rj, __m256* a)
{
    __m256 q[4];
    for (int k = 0; k < 4; ++k)
        q[k] = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(reinterpret_cast<const float*>(s8 + o[k] + rj))),
                                    _mm_loadu_ps(reinterpret_cast<const float*>(s8 + o[k + 4] + rj)), 1);
    const __m256 u0 = _mm256_unpacklo_ps(q[0], q[1]), u1 = _mm256_unpackhi_ps(q[0], q[1]);
    const __m256 u2 = _mm256_unpacklo_ps(q[2], q[3]), u3 = _mm256_unpackhi_ps(q[2], q[3]);
    a[0] = _mm256_castpd_ps(_mm256_unpacklo_pd(_mm256_castps_pd(u0), _mm256_castps_pd(u2)));
    a[1] = _mm256_castpd_ps(_mm256_unpackhi_pd(_mm256_castps_pd(u0), _mm256_castps_pd(u2)));
    a[2] = _mm256_castpd_ps(_mm256_unpacklo_pd(_mm256_castps_pd(u1), _mm256_castps_pd(u3)));
    a[3] = _mm256_castpd_ps(_mm256_unpackhi_pd(_mm256_castps_pd(u1), _mm256_castps_pd(u3)));
}

// The plain 32f one-channel cubic row, eight pixels a step: taps and the
// polynomial weights of Cubic32f in vectors, each pixel's four taps of a
// row in one 16-byte load, transposed to one vector a tap.
inline int32_t cubicRow32fC1(const float* src, int32_t srcStep, float* dst, const float* xs, const float* ys,
                             int32_t width, const Bounds& b)
{
    // Offsets are 32-bit; a lane left out loads the first four taps of
    // rows 0 .. 3.
    if (b.lastX < 3 || b.lastY < 3 || int64_t(b.lastY) * srcStep + int64_t(b.lastX) * 4 + 3 > INT32_MAX)
        return 0;
    const __m256i lastX2 = _mm256_set1_epi32(b.lastX - 2), lastY2 = _mm256_set1_epi32(b.lastY - 2);
    const __m256i step = _mm256_set1_epi32(srcStep);
    const __m256 onef = _mm256_set1_ps(1.0f);
    auto weights = [](__m256 v, __m256* w) {
        constexpr float c[4][4] = {{0.0f, -1.0f / 3.0f, 0.5f, -1.0f / 6.0f},
                                   {1.0f, -0.5f, -1.0f, 0.5f},
                                   {0.0f, 1.0f, 0.5f, -0.5f},
                                   {0.0f, -1.0f / 6.0f, 0.0f, 1.0f / 6.0f}};
        const __m256 t2 = _mm256_mul_ps(v, v), t3 = _mm256_mul_ps(v, t2);
        for (int j = 0; j < 4; ++j)
            w[j] = _mm256_add_ps(
                _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(c[j][3]), t3), _mm256_mul_ps(_mm256_set1_ps(c[j][2]), t2)),
                _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(c[j][1]), v), _mm256_set1_ps(c[j][0])));
    };
    const char* s8 = reinterpret_cast<const char*>(src);
    int32_t i = 0;
    for (; i + 8 <= width; i += 8) {
        prefetchAhead<float, 1, 2>(src, srcStep, xs, ys, i, width, b);
        const __m256 x = _mm256_loadu_ps(xs + i), y = _mm256_loadu_ps(ys + i);
        const __m256 in = regionLanes(x, y, b);
        const int inBits = _mm256_movemask_ps(in);
        if (!inBits)
            continue;
        const __m256i kx = cubicBase8(_mm256_cvttps_epi32(x), lastX2), ky = cubicBase8(_mm256_cvttps_epi32(y), lastY2);
        __m256 wx[4], wy[4];
        weights(_mm256_sub_ps(_mm256_sub_ps(x, _mm256_cvtepi32_ps(kx)), onef), wx);
        weights(_mm256_sub_ps(_mm256_sub_ps(y, _mm256_cvtepi32_ps(ky)), onef), wy);
        const __m256i off = _mm256_and_si256(
            _mm256_add_epi32(_mm256_mullo_epi32(ky, step), _mm256_slli_epi32(kx, 2)), _mm256_castps_si256(in));
        alignas(32) int32_t o[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(o), off);
        __m256 sj[4];
        for (int j = 0; j < 4; ++j) {
            __m256 p[4];
            taps4x8f(s8, o, int64_t(j) * srcStep, p);
            sj[j] = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(p[0], wx[0]), _mm256_mul_ps(p[1], wx[1])),
                                  _mm256_add_ps(_mm256_mul_ps(p[2], wx[2]), _mm256_mul_ps(p[3], wx[3])));
        }
        const __m256 v = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(sj[0], wy[0]), _mm256_mul_ps(sj[2], wy[2])),
                                       _mm256_add_ps(_mm256_mul_ps(sj[1], wy[1]), _mm256_mul_ps(sj[3], wy[3])));
        _mm256_storeu_ps(dst + i, _mm256_blendv_ps(_mm256_loadu_ps(dst + i), v, in));
    }
    return i;
}

// CatmullRom's fast weights of eight lanes.
inline void catmullRomFast8(__m256 f, __m256* w)
{
    const __m256 h = _mm256_mul_ps(_mm256_set1_ps(0.5f), f), u = _mm256_sub_ps(f, _mm256_set1_ps(1.0f));
    const __m256 p = _mm256_mul_ps(u, h), q = _mm256_mul_ps(_mm256_mul_ps(f, f), _mm256_set1_ps(3.0f));
    w[0] = _mm256_mul_ps(p, _mm256_xor_ps(u, _mm256_set1_ps(-0.0f)));
    w[1] = _mm256_fmadd_ps(h, _mm256_fmadd_ps(f, _mm256_set1_ps(-5.0f), q), _mm256_set1_ps(1.0f));
    w[2] = _mm256_mul_ps(h, _mm256_add_ps(_mm256_fmsub_ps(f, _mm256_set1_ps(4.0f), q), _mm256_set1_ps(1.0f)));
    w[3] = _mm256_mul_ps(f, p);
}

// The fast weights of both axes of an N-tap kind (Catmull-Rom N = 4,
// Lanczos N = 6) from the fractions fx, fy.
template <int N>
inline void tapWeights8(__m256 fx, __m256 fy, __m256* wx, __m256* wy)
{
    if constexpr (N == 4) {
        catmullRomFast8(fx, wx);
        catmullRomFast8(fy, wy);
    } else {
        lanczosWeights8(fx, true, wx);
        lanczosWeights8(fy, false, wy);
    }
}

// The plain one-channel rows of the N-tap kinds (Catmull-Rom N = 4,
// Lanczos N = 6) for 8u and 32f, eight pixels a step: lanes whose N x N
// taps lie in the image take the kind's fast weights and sums with the
// same operations lane by lane; a pixel's taps of a row in one load (8u
// four taps: 4 bytes split by shifts; 8u six: 8 bytes spread by unpacks;
// 32f: 16 bytes, and 8 more for six, transposed). NaN lanes, lanes near the
// image edges and 8u Lanczos lanes whose load could pass the image's last
// byte take the scalar pixel.
template <class T, int N>
inline int32_t tapRowC1(const T* src, int32_t srcStep, T* dst, const float* xs, const float* ys, int32_t width,
                        const Bounds& b)
{
    static_assert(N == 4 || N == 6);
    constexpr bool kByte = sizeof(T) == 1;
    constexpr int32_t before = N / 2 - 1;
    // The 8-byte load of six 8u taps reaches two bytes past them.
    constexpr bool kPast = kByte && N == 6;
    // Offsets are 32-bit; a lane left out loads the first taps of rows
    // 0 .. N - 1.
    const int64_t lastByte = int64_t(b.lastY) * srcStep + int64_t(b.lastX + 1) * int64_t(sizeof(T)) - 1;
    const int64_t reach = (N - 1) * int64_t(srcStep) + (kPast ? 8 : N * int64_t(sizeof(T))) - 1;
    if ((kPast && srcStep < 2) || b.lastX < N - 1 || b.lastY < N - 1 || lastByte > INT32_MAX || reach > lastByte)
        return 0;
    const __m256i first = _mm256_set1_epi32(before), step = _mm256_set1_epi32(srcStep);
    const char* s8 = reinterpret_cast<const char*>(src);
    int32_t i = 0;
    for (; i + 8 <= width; i += 8) {
        prefetchAhead<T, 1, 2>(src, srcStep, xs, ys, i, width, b);
        const __m256 x = _mm256_loadu_ps(xs + i), y = _mm256_loadu_ps(ys + i);
        const TapLanes ln = tapLanes(x, y, b, before, kPast, b.lastX - 5);
        const int inBits = ln.inBits, okBits = ln.okBits;
        if (!inBits)
            continue;
        if (okBits) {
            __m256 wx[N], wy[N];
            tapWeights8<N>(_mm256_sub_ps(x, _mm256_cvtepi32_ps(ln.ix)), _mm256_sub_ps(y, _mm256_cvtepi32_ps(ln.iy)), wx, wy);
            const __m256i col = _mm256_slli_epi32(_mm256_sub_epi32(ln.ix, first), kByte ? 0 : 2);
            const __m256i off = _mm256_andnot_si256(
                ln.bad, _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(ln.iy, first), step), col));
            alignas(32) int32_t o[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(o), off);
            __m256 h[N];
            for (int j = 0; j < N; ++j) {
                const int64_t rj = int64_t(j) * srcStep;
                __m256 a[N];
                if constexpr (kByte && N == 4) {
                    int32_t w[8];
                    for (int k = 0; k < 8; ++k)
                        std::memcpy(&w[k], s8 + o[k] + rj, 4);
                    const __m256i taps = _mm256_setr_epi32(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
                    const __m256i m = _mm256_set1_epi32(0xFF);
                    a[0] = _mm256_cvtepi32_ps(_mm256_and_si256(taps, m));
                    a[1] = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(taps, 8), m));
                    a[2] = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(taps, 16), m));
                    a[3] = _mm256_cvtepi32_ps(_mm256_srli_epi32(taps, 24));
                } else if constexpr (kByte) {
                    int64_t q[8];
                    for (int k = 0; k < 8; ++k)
                        std::memcpy(&q[k], s8 + o[k] + rj, 8);
                    const __m128i x0 = _mm_set_epi64x(q[1], q[0]), x1 = _mm_set_epi64x(q[3], q[2]);
                    const __m128i x2 = _mm_set_epi64x(q[5], q[4]), x3 = _mm_set_epi64x(q[7], q[6]);
                    // Taps 0 .. 3 and 4 .. 7 of pixels 0 .. 3, then of 4 .. 7.
                    const __m128i a0 = _mm_unpacklo_epi8(x0, x1), a1 = _mm_unpackhi_epi8(x0, x1);
                    const __m128i b0 = _mm_unpacklo_epi8(x2, x3), b1 = _mm_unpackhi_epi8(x2, x3);
                    const __m128i lo0 = _mm_unpacklo_epi8(a0, a1), hi0 = _mm_unpackhi_epi8(a0, a1);
                    const __m128i lo1 = _mm_unpacklo_epi8(b0, b1), hi1 = _mm_unpackhi_epi8(b0, b1);
                    // Each 8 bytes: one tap of pixels 0 .. 7.
                    const __m128i t[3] = {_mm_unpacklo_epi32(lo0, lo1), _mm_unpackhi_epi32(lo0, lo1),
                                          _mm_unpacklo_epi32(hi0, hi1)};
                    for (int k = 0; k < 6; ++k) {
                        const __m128i u = k & 1 ? _mm_unpackhi_epi64(t[k / 2], t[k / 2]) : t[k / 2];
                        a[k] = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(u));
                    }
                } else {
                    taps4x8f(s8, o, rj, a);
                    if constexpr (N == 6) {
                        // Taps 4 and 5: pixels 0, 1, 4, 5 and 2, 3, 6, 7.
                        double e[8];
                        for (int k = 0; k < 8; ++k)
                            std::memcpy(&e[k], s8 + o[k] + rj + 16, 8);
                        const __m256 u = _mm256_castpd_ps(_mm256_set_pd(e[5], e[4], e[1], e[0]));
                        const __m256 v = _mm256_castpd_ps(_mm256_set_pd(e[7], e[6], e[3], e[2]));
                        a[4] = _mm256_shuffle_ps(u, v, 0x88);
                        a[5] = _mm256_shuffle_ps(u, v, 0xDD);
                    }
                }
                if constexpr (N == 4)
                    h[j] = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(wx[0], a[0]), _mm256_mul_ps(wx[1], a[1])),
                                         _mm256_add_ps(_mm256_mul_ps(wx[2], a[2]), _mm256_mul_ps(wx[3], a[3])));
                else
                    h[j] = _mm256_add_ps(
                        _mm256_fmadd_ps(wx[4], a[4], _mm256_add_ps(_mm256_mul_ps(wx[0], a[0]), _mm256_mul_ps(wx[1], a[1]))),
                        _mm256_fmadd_ps(wx[5], a[5], _mm256_add_ps(_mm256_mul_ps(wx[2], a[2]), _mm256_mul_ps(wx[3], a[3]))));
            }
            __m256 v;
            if constexpr (N == 4)
                v = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(wy[0], h[0]), _mm256_mul_ps(wy[2], h[2])),
                                  _mm256_add_ps(_mm256_mul_ps(wy[1], h[1]), _mm256_mul_ps(wy[3], h[3])));
            else
                v = _mm256_add_ps(
                    _mm256_add_ps(_mm256_fmadd_ps(wy[0], h[0], _mm256_mul_ps(wy[4], h[4])), _mm256_mul_ps(wy[2], h[2])),
                    _mm256_add_ps(_mm256_fmadd_ps(wy[1], h[1], _mm256_mul_ps(wy[5], h[5])), _mm256_mul_ps(wy[3], h[3])));
            const __m256i okv = _mm256_xor_si256(ln.bad, _mm256_set1_epi32(-1));
            if constexpr (kByte) {
                storeBytes8(dst + i, _mm256_cvtps_epi32(v), okv, okBits);
            } else {
                float* d = reinterpret_cast<float*>(dst + i);
                _mm256_storeu_ps(d, _mm256_blendv_ps(_mm256_loadu_ps(d), v, _mm256_castsi256_ps(okv)));
            }
        }
        for (int rest = inBits & ~okBits, k = 0; rest; rest &= rest - 1) {
            k = __builtin_ctz(unsigned(rest));
            if constexpr (N == 4)
                CatmullRom::pixel<T, 1, 1>(src, srcStep, dst + i + k, xs[i + k], ys[i + k], b);
            else
                Lanczos::pixel<T, 1, 1>(src, srcStep, dst + i + k, xs[i + k], ys[i + k], b);
        }
    }
    return i;
}

// The plain 8u three-channel rows of the N-tap kinds (Catmull-Rom N = 4,
// Lanczos N = 6), eight pixels a step: lanes and weights as for one
// channel; pixels k and k + 4 in the two halves of a vector with the three
// channels in its lanes, a pixel's 3N bytes of a row from two loads that
// stay on them (Catmull-Rom: 8 bytes from 0 and from 4; Lanczos: 16 bytes
// from 0 and from 2), the kind's sums lane by lane.
template <int N>
inline int32_t tapRow8uC3(const uint8_t* src, int32_t srcStep, uint8_t* dst, const float* xs, const float* ys,
                          int32_t width, const Bounds& b)
{
    static_assert(N == 4 || N == 6);
    constexpr int32_t before = N / 2 - 1;
    // Offsets are 32-bit; a lane left out loads 3N bytes from each of rows
    // 0 .. N - 1.
    const int64_t lastByte = int64_t(b.lastY) * srcStep + int64_t(b.lastX) * 3 + 2;
    if (b.lastX < N - 1 || b.lastY < N - 1 || lastByte > INT32_MAX || (N - 1) * int64_t(srcStep) + 3 * N - 1 > lastByte)
        return 0;
    const __m256i first = _mm256_set1_epi32(before), step = _mm256_set1_epi32(srcStep);
    // Tap k's three bytes in the two loads side by side.
    auto spread = [](int k) {
        const int o = N == 4 ? (k < 2 ? 3 * k : 3 * k + 4) : (k < 5 ? 3 * k : 13);
        return _mm256_broadcastsi128_si256(
            _mm_setr_epi8(char(o), -1, -1, -1, char(o + 1), -1, -1, -1, char(o + 2), -1, -1, -1, -1, -1, -1, -1));
    };
    __m256i m[N];
    for (int k = 0; k < N; ++k)
        m[k] = spread(k);
    // Both pixels' bytes of one row: the low load's taps, then the high's.
    auto rowTaps = [](const uint8_t* pa, const uint8_t* pb, __m256i& lo, __m256i& hi) {
        if constexpr (N == 4) {
            auto two8 = [](const uint8_t* q) {
                return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q))),
                                                     reinterpret_cast<const double*>(q + 4)));
            };
            lo = hi = _mm256_inserti128_si256(_mm256_castsi128_si256(two8(pa)), two8(pb), 1);
        } else {
            auto two16 = [&](int at) {
                return _mm256_inserti128_si256(
                    _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pa + at))),
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(pb + at)), 1);
            };
            lo = two16(0);
            hi = two16(2);
        }
    };
    // The kind's C3 sum of N weighted taps.
    auto sum = [](const __m256* w, const __m256* a) {
        const __m256 s4 = _mm256_add_ps(_mm256_fmadd_ps(w[0], a[0], _mm256_mul_ps(w[1], a[1])),
                                        _mm256_fmadd_ps(w[2], a[2], _mm256_mul_ps(w[3], a[3])));
        if constexpr (N == 4)
            return s4;
        else
            return _mm256_add_ps(s4, _mm256_fmadd_ps(w[4], a[4], _mm256_mul_ps(w[5], a[5])));
    };
    int32_t i = 0;
    for (; i + 8 <= width; i += 8) {
        prefetchAhead<uint8_t, 3, 2>(src, srcStep, xs, ys, i, width, b);
        const __m256 x = _mm256_loadu_ps(xs + i), y = _mm256_loadu_ps(ys + i);
        const TapLanes ln = tapLanes(x, y, b, before);
        const int inBits = ln.inBits, okBits = ln.okBits;
        if (!inBits)
            continue;
        if (okBits) {
            __m256 wx[N], wy[N];
            tapWeights8<N>(_mm256_sub_ps(x, _mm256_cvtepi32_ps(ln.ix)), _mm256_sub_ps(y, _mm256_cvtepi32_ps(ln.iy)), wx, wy);
            const __m256i col = _mm256_sub_epi32(ln.ix, first);
            const __m256i off = _mm256_andnot_si256(
                ln.bad, _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(ln.iy, first), step),
                                         _mm256_add_epi32(col, _mm256_add_epi32(col, col))));
            alignas(32) int32_t o[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(o), off);
            __m256i v[4];
            for (int p = 0; p < 4; ++p) {
                const __m256i sel = _mm256_setr_epi32(p, p, p, p, p + 4, p + 4, p + 4, p + 4);
                __m256 ax[N], ay[N];
                for (int k = 0; k < N; ++k) {
                    ax[k] = _mm256_permutevar8x32_ps(wx[k], sel);
                    ay[k] = _mm256_permutevar8x32_ps(wy[k], sel);
                }
                __m256 h[N];
                for (int j = 0; j < N; ++j) {
                    const int64_t rj = int64_t(j) * srcStep;
                    __m256i lo, hi;
                    rowTaps(src + o[p] + rj, src + o[p + 4] + rj, lo, hi);
                    __m256 a[N];
                    for (int k = 0; k < N; ++k)
                        a[k] = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(N == 6 && k == 5 ? hi : lo, m[k]));
                    h[j] = sum(ax, a);
                }
                v[p] = _mm256_cvtps_epi32(sum(ay, h));
            }
            storePixels24(dst + int64_t(i) * 3, packPairs24(v), okBits);
        }
        for (int rest = inBits & ~okBits, k = 0; rest; rest &= rest - 1) {
            k = __builtin_ctz(unsigned(rest));
            uint8_t* d = dst + int64_t(i + k) * 3;
            if constexpr (N == 4)
                CatmullRom::pixel<uint8_t, 3, 3>(src, srcStep, d, xs[i + k], ys[i + k], b);
            else
                Lanczos::pixel<uint8_t, 3, 3>(src, srcStep, d, xs[i + k], ys[i + k], b);
        }
    }
    return i;
}

// Plain nearest of several channels, eight pixels a step: positions in
// vectors as Nearest forms them, then each pixel's channels copied.
template <class T, int S, int C>
inline int32_t nearestRowCopy(const T* src, int32_t srcStep, T* dst, const float* xs, const float* ys,
                              int32_t width, const Bounds& b)
{
    if (int64_t(b.lastY) * srcStep + int64_t(b.lastX + 1) * S * int64_t(sizeof(T)) > INT32_MAX)
        return 0;
    const __m256i xMax = _mm256_set1_epi32(b.xMax), yMax = _mm256_set1_epi32(b.yMax);
    const __m256i step = _mm256_set1_epi32(srcStep), pixel = _mm256_set1_epi32(S * int32_t(sizeof(T)));
    const __m256 h = _mm256_set1_ps(0.5f);
    const char* s8 = reinterpret_cast<const char*>(src);
    constexpr int kPixel = int(sizeof(T)) * C;
    constexpr int kWide = S == C && (kPixel == 3 || kPixel == 6 || kPixel == 12) ? kPixel + kPixel / 3 : kPixel;
    // A wide move reads less than a pixel past its own: safe before a
    // row's last pixel.
    const __m256i lastWide = _mm256_set1_epi32(b.lastX - 1);
    int32_t i = 0;
    for (; i + 8 <= width; i += 8) {
        prefetchAhead<T, S, 1>(src, srcStep, xs, ys, i, width, b);
        const __m256 x = _mm256_loadu_ps(xs + i), y = _mm256_loadu_ps(ys + i);
        const __m256 in = regionLanes(x, y, b);
        const int inBits = _mm256_movemask_ps(in);
        if (!inBits)
            continue;
        const __m256i col = _mm256_min_epi32(_mm256_cvttps_epi32(_mm256_add_ps(x, h)), xMax);
        const __m256i row = _mm256_min_epi32(_mm256_cvttps_epi32(_mm256_add_ps(y, h)), yMax);
        const __m256i off = _mm256_add_epi32(_mm256_mullo_epi32(row, step), _mm256_mullo_epi32(col, pixel));
        alignas(32) int32_t o[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(o), off);
        T* d = dst + int64_t(i) * S;
        if (inBits == 0xFF) {
            if constexpr (kWide != kPixel) {
                // Pixels of 3, 6 or 12 bytes as 4-, 8- or 16-byte moves in
                // order, each overwriting the start of the next; the last
                // pixel, and any whose move would read past its row's last
                // pixel, exactly.
                if (_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(col, lastWide))) == 0) {
                    char* d8 = reinterpret_cast<char*>(d);
                    for (int k = 0; k < 7; ++k)
                        std::memcpy(d8 + k * kPixel, s8 + o[k], kWide);
                    std::memcpy(d8 + 7 * kPixel, s8 + o[7], kPixel);
                    continue;
                }
            }
            for (int k = 0; k < 8; ++k)
                std::memcpy(d + k * S, s8 + o[k], sizeof(T) * C);
        } else {
            for (int rest = inBits, k = 0; rest; rest &= rest - 1) {
                k = __builtin_ctz(unsigned(rest));
                std::memcpy(d + k * S, s8 + o[k], sizeof(T) * C);
            }
        }
    }
    return i;
}

// Plain one-channel bilinear of 16u and 32f (the weighted form, no fused
// steps), eight pixels a step; lanes whose window starts before column or
// row 0 take the scalar pixel.
template <class T>
inline int32_t linearRowC1(const T* src, int32_t srcStep, T* dst, const float* xs, const float* ys, int32_t width,
                           const Bounds& b)
{
    constexpr int sh = sizeof(T) == 4 ? 2 : 1;
    if (int64_t(b.lastY) * srcStep + int64_t(b.lastX + 1) * int64_t(sizeof(T)) > INT32_MAX)
        return 0;
    if (sizeof(T) == 4 && (b.lastX < 1 || b.lastY < 1))
        return 0;
    const __m256i xMax = _mm256_set1_epi32(b.xMax), yMax = _mm256_set1_epi32(b.yMax), one = _mm256_set1_epi32(1);
    const __m256i step = _mm256_set1_epi32(srcStep);
    const __m256 onef = _mm256_set1_ps(1.0f);
    const int* base = reinterpret_cast<const int*>(src);
    int32_t i = 0;
    for (; i + 8 <= width; i += 8) {
        prefetchAhead<T, 1, 2>(src, srcStep, xs, ys, i, width, b);
        const __m256 x = _mm256_loadu_ps(xs + i), y = _mm256_loadu_ps(ys + i);
        const __m256 in = regionLanes(x, y, b);
        const int inBits = _mm256_movemask_ps(in);
        if (!inBits)
            continue;
        __m256i ix = _mm256_min_epi32(_mm256_cvttps_epi32(x), xMax);
        ix = _mm256_sub_epi32(ix, _mm256_and_si256(_mm256_cmpeq_epi32(ix, xMax), one));
        __m256i iy = _mm256_min_epi32(_mm256_cvttps_epi32(y), yMax);
        iy = _mm256_sub_epi32(iy, _mm256_and_si256(_mm256_cmpeq_epi32(iy, yMax), one));
        const __m256i neg = _mm256_or_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), ix),
                                            _mm256_cmpgt_epi32(_mm256_setzero_si256(), iy));
        const __m256i ok = _mm256_andnot_si256(neg, _mm256_castps_si256(in));
        const int okBits = _mm256_movemask_ps(_mm256_castsi256_ps(ok));
        if (okBits) {
            const __m256 dx = _mm256_sub_ps(x, _mm256_cvtepi32_ps(ix)), dy = _mm256_sub_ps(y, _mm256_cvtepi32_ps(iy));
            const __m256 ux = _mm256_sub_ps(onef, dx), uy = _mm256_sub_ps(onef, dy);
            const __m256i off = _mm256_add_epi32(_mm256_mullo_epi32(iy, step), _mm256_slli_epi32(ix, sh));
            __m256 p00, p01, p10, p11;
            if constexpr (sizeof(T) == 4) {
                // Both columns of a row in one 8-byte load (pixels 0, 1, 4, 5
                // in one vector, 2, 3, 6, 7 in the other, so that the
                // shuffles below give pixel order); a lane left out loads
                // the first two pixels of rows 0 and 1.
                alignas(32) int32_t o[8];
                _mm256_store_si256(reinterpret_cast<__m256i*>(o), _mm256_and_si256(off, ok));
                const char* s8 = reinterpret_cast<const char*>(src);
                auto row = [&](int32_t extra, __m256& left, __m256& right) {
                    double q[8];
                    for (int k = 0; k < 8; ++k)
                        std::memcpy(&q[k], s8 + o[k] + extra, 8);
                    const __m256 a = _mm256_castpd_ps(_mm256_set_pd(q[5], q[4], q[1], q[0]));
                    const __m256 c = _mm256_castpd_ps(_mm256_set_pd(q[7], q[6], q[3], q[2]));
                    left = _mm256_shuffle_ps(a, c, 0x88);
                    right = _mm256_shuffle_ps(a, c, 0xDD);
                };
                row(0, p00, p01);
                row(srcStep, p10, p11);
            } else {
                const __m256i lo = _mm256_set1_epi32(0xFFFF);
                const __m256i w0 = gatherWords(base, off, ok);
                const __m256i w1 = gatherWords(base, _mm256_add_epi32(off, step), ok);
                p00 = _mm256_cvtepi32_ps(_mm256_and_si256(w0, lo));
                p01 = _mm256_cvtepi32_ps(_mm256_srli_epi32(w0, 16));
                p10 = _mm256_cvtepi32_ps(_mm256_and_si256(w1, lo));
                p11 = _mm256_cvtepi32_ps(_mm256_srli_epi32(w1, 16));
            }
            const __m256 top = _mm256_add_ps(_mm256_mul_ps(p00, ux), _mm256_mul_ps(p01, dx));
            const __m256 bottom = _mm256_add_ps(_mm256_mul_ps(p10, ux), _mm256_mul_ps(p11, dx));
            const __m256 v = _mm256_add_ps(_mm256_mul_ps(top, uy), _mm256_mul_ps(bottom, dy));
            if constexpr (sizeof(T) == 4) {
                float* d = reinterpret_cast<float*>(dst + i);
                _mm256_storeu_ps(d, _mm256_blendv_ps(_mm256_loadu_ps(d), v, _mm256_castsi256_ps(ok)));
            } else {
                const __m256i q = _mm256_and_si256(_mm256_cvtps_epi32(v), _mm256_set1_epi32(0xFFFF));
                const __m256i pk = _mm256_packus_epi32(q, q), m = _mm256_packs_epi32(ok, ok);
                const __m128i vals = _mm_unpacklo_epi64(_mm256_castsi256_si128(pk), _mm256_extracti128_si256(pk, 1));
                const __m128i keep = _mm_unpacklo_epi64(_mm256_castsi256_si128(m), _mm256_extracti128_si256(m, 1));
                const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_blendv_epi8(old, vals, keep));
            }
        }
        for (int rest = inBits & ~okBits, k = 0; rest; rest &= rest - 1) {
            k = __builtin_ctz(unsigned(rest));
            LinearShared::pixel<T, 1, 1>(src, srcStep, dst + i + k, xs[i + k], ys[i + k], b);
        }
    }
    return i;
}
#endif

// ---- The walker: one destination row, then the whole region.

template <class T, int S, int C, bool Blend, class K>
void remapRow(const T* src, int32_t srcStep, T* dst, const MapOf<T>* xs, const MapOf<T>* ys, int32_t width,
              const Bounds& b)
{
    using F = MapOf<T>;
    const F l = F(b.xMin), t = F(b.yMin), r = F(b.xMax), bo = F(b.yMax);
    const F l1 = l - F(1), t1 = t - F(1), r1 = r + F(1), b1 = bo + F(1);
    int32_t i = 0;
#if defined(__AVX2__)
    if constexpr (std::is_same_v<T, uint8_t> && (S == 1 || S == 3) && !Blend && std::is_same_v<K, LinearShared>)
        i = linearRow8u<S>(src, srcStep, dst, xs, ys, width, b);
    if constexpr ((std::is_same_v<T, uint16_t> || std::is_same_v<T, float>) && S == 1 && !Blend &&
                  std::is_same_v<K, LinearShared>)
        i = linearRowC1(src, srcStep, dst, xs, ys, width, b);
    if constexpr (std::is_same_v<T, uint8_t> && S == 1 && !Blend && std::is_same_v<K, Cubic8u>)
        i = cubicRow8uC1(src, srcStep, dst, xs, ys, width, b);
    if constexpr (std::is_same_v<T, uint8_t> && S == 3 && !Blend && std::is_same_v<K, Cubic8u>)
        i = cubicRow8uC3(src, srcStep, dst, xs, ys, width, b);
    if constexpr (std::is_same_v<T, float> && S == 1 && !Blend && std::is_same_v<K, Cubic32f>)
        i = cubicRow32fC1(src, srcStep, dst, xs, ys, width, b);
    if constexpr ((std::is_same_v<T, uint8_t> || std::is_same_v<T, float>) && S == 1 && !Blend &&
                  std::is_same_v<K, CatmullRom>)
        i = tapRowC1<T, 4>(src, srcStep, dst, xs, ys, width, b);
    if constexpr (std::is_same_v<T, uint8_t> && S == 3 && !Blend && std::is_same_v<K, CatmullRom>)
        i = tapRow8uC3<4>(src, srcStep, dst, xs, ys, width, b);
    if constexpr ((std::is_same_v<T, uint8_t> || std::is_same_v<T, float>) && S == 1 && !Blend &&
                  std::is_same_v<K, Lanczos>)
        i = tapRowC1<T, 6>(src, srcStep, dst, xs, ys, width, b);
    if constexpr (std::is_same_v<T, uint8_t> && S == 3 && !Blend && std::is_same_v<K, Lanczos>)
        i = tapRow8uC3<6>(src, srcStep, dst, xs, ys, width, b);
    if constexpr (sizeof(T) <= 4 && S == 1 && !Blend && std::is_same_v<K, Nearest>)
        i = nearestRowC1(src, srcStep, dst, xs, ys, width, b);
    if constexpr (sizeof(T) <= 4 && S > 1 && !Blend && std::is_same_v<K, Nearest>)
        i = nearestRowCopy<T, S, C>(src, srcStep, dst, xs, ys, width, b);
#endif
    for (; i < width; ++i) {
        const F x = xs[i], y = ys[i];
        T* d = dst + int64_t(i) * S;
        if constexpr (Blend) {
            if (x < l1 || x > r1 || y < t1 || y > b1)
                continue;
            if (x < l || x > r || y < t || y > bo) {
                // The band has no column or row for a NaN.
                if (x != x || y != y)
                    continue;
                edgeBlend<T, S, C, std::is_same_v<K, Lanczos64>>(src, srcStep, d, x, y, b);
                continue;
            }
        } else {
            if (x < l || x > r || y < t || y > bo)
                continue;
        }
        if (!K::kNanInside && (x != x || y != y))
            continue;
        K::template pixel<T, S, C>(src, srcStep, d, x, y, b);
    }
}

// The table entry: every destination row in order, each with its map rows.
template <class T, int S, int C, bool Blend, class K>
void remapRoi(const void* pSrc, int32_t srcStep, void* pDst, int32_t dstStep, const void* pxMap, int32_t xMapStep,
              const void* pyMap, int32_t yMapStep, int32_t width, int32_t height, int32_t xMin, int32_t yMin,
              int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    using F = MapOf<T>;
    const Bounds b{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY};
    const T* src = static_cast<const T*>(pSrc);
    for (int32_t j = 0; j < height; ++j) {
        T* d = reinterpret_cast<T*>(static_cast<char*>(pDst) + int64_t(j) * dstStep);
        const F* xs = reinterpret_cast<const F*>(static_cast<const char*>(pxMap) + int64_t(j) * xMapStep);
        const F* ys = reinterpret_cast<const F*>(static_cast<const char*>(pyMap) + int64_t(j) * yMapStep);
        remapRow<T, S, C, Blend, K>(src, srcStep, d, xs, ys, width, b);
    }
}

} // namespace remap

// The two tables of one element type: the plain kinds given (nearest from
// the element type NT, so that plain 16s shares the 16u copies), the
// blending set on the fused linear and the Lagrange cubic.
#define ZYL_REMAP_TABLE(name, T, NT, PlainLin, PlainCub, Lz, BlendLinC1)                                          \
    const RemapTypeTable name[2] = {                                                                              \
        {{ZYL_REMAP_ENTRIES(T, NT, 1, 1, false, PlainLin, PlainCub, Lz)},                                         \
         {ZYL_REMAP_ENTRIES(T, NT, 3, 3, false, PlainLin, PlainCub, Lz)},                                         \
         {ZYL_REMAP_ENTRIES(T, NT, 4, 4, false, PlainLin, PlainCub, Lz)},                                         \
         {ZYL_REMAP_ENTRIES(T, NT, 4, 3, false, PlainLin, PlainCub, Lz)}},                                        \
        {{ZYL_REMAP_ENTRIES(T, T, 1, 1, true, BlendLinC1, remap::CubicLagrange, Lz)},                             \
         {ZYL_REMAP_ENTRIES(T, T, 3, 3, true, remap::LinearFused<false>, remap::CubicLagrange, Lz)},              \
         {ZYL_REMAP_ENTRIES(T, T, 4, 4, true, remap::LinearFused<false>, remap::CubicLagrange, Lz)},              \
         {ZYL_REMAP_ENTRIES(T, T, 4, 3, true, remap::LinearFused<false>, remap::CubicLagrange, Lz)}}};

#define ZYL_REMAP_ENTRIES(T, NT, S, C, B, Lin, Cub, Lz)                                                            \
    &remap::remapRoi<NT, S, C, B, remap::Nearest>, &remap::remapRoi<T, S, C, B, Lin>,                             \
        &remap::remapRoi<T, S, C, B, Cub>, &remap::remapRoi<T, S, C, B, remap::CatmullRom>,                       \
        &remap::remapRoi<T, S, C, B, Lz>
