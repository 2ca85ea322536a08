// The resize tests' plain references and helpers: spec objects in memory
// of the sizes the queries report, the source coordinates and weights of
// every kind written out from their definitions, a reference resampler that
// takes every tap where the border rule puts it, and calls of any compute
// export through one signature.
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace rz {

using zyltest::GuardedImage;

// ---- spec objects ------------------------------------------------------------

// A spec object's memory and initialisation buffer, of the reported sizes
// and deliberately not 64-byte aligned, so that the Inits' own alignment is
// exercised.
struct Spec {
    std::vector<uint8_t> mem, init;
    size_t off = 0;
    ResizeSpec* get() { return reinterpret_cast<ResizeSpec*>(mem.data() + off); }
    uint8_t* initBuf() { return init.empty() ? nullptr : init.data(); }
    void alloc(int64_t specSize, int64_t initSize)
    {
        mem.assign(size_t(specSize) + 8, 0xCD);
        off = (8 - reinterpret_cast<uintptr_t>(mem.data()) % 8) % 8 + 4; // 4 bytes past an 8-byte boundary
        mem.resize(size_t(specSize) + off);
        init.assign(size_t(initSize), 0xCD);
    }
};

enum class Kind { Nearest, Linear, Cubic, Lanczos2, Lanczos3 };

inline int interpCode(Kind k)
{
    switch (k) {
    case Kind::Nearest:
        return 1;
    case Kind::Linear:
        return 2;
    case Kind::Cubic:
        return 6;
    default:
        return 16;
    }
}

inline int taps(Kind k)
{
    return k == Kind::Linear ? 2 : k == Kind::Lanczos3 ? 6 : k == Kind::Nearest ? 1 : 4;
}

inline const char* kindName(Kind k)
{
    switch (k) {
    case Kind::Nearest:
        return "nearest";
    case Kind::Linear:
        return "linear";
    case Kind::Cubic:
        return "cubic";
    case Kind::Lanczos2:
        return "lanczos2";
    default:
        return "lanczos3";
    }
}

// Builds a spec object with the 32-bit Inits (dataType 1, 5, 7, 13 or 19
// picks the Init's name); b, c: the cubic parameters.
inline void build(Spec& sp, Kind k, RoiSize src, RoiSize dst, int dataType = 1, float b = 0.0f, float c = 0.5f)
{
    int32_t specSize = 0, initSize = 0;
    const StatusCode st = dataType == 19 ? zyliResizeGetSize_64f(src, dst, interpCode(k), 0, &specSize, &initSize)
                                         : zyliResizeGetSize_8u(src, dst, interpCode(k), 0, &specSize, &initSize);
    ASSERT_EQ(st, StatusOk) << kindName(k);
    sp.alloc(specSize, initSize);
    StatusCode s2 = StatusOk;
    switch (k) {
    case Kind::Nearest:
        s2 = zyliResizeNearestInit_8u(src, dst, sp.get());
        break;
    case Kind::Linear:
        s2 = dataType == 1    ? zyliResizeLinearInit_8u(src, dst, sp.get())
             : dataType == 19 ? zyliResizeLinearInit_64f(src, dst, sp.get())
                              : zyliResizeLinearInit_32f(src, dst, sp.get());
        break;
    case Kind::Cubic:
        s2 = zyliResizeCubicInit_8u(src, dst, b, c, sp.get(), sp.initBuf());
        break;
    case Kind::Lanczos2:
    case Kind::Lanczos3:
        s2 = zyliResizeLanczosInit_8u(src, dst, k == Kind::Lanczos2 ? 2 : 3, sp.get(), sp.initBuf());
        break;
    }
    ASSERT_EQ(s2, StatusOk) << kindName(k);
}

// The element type code of T.
template <class T>
constexpr int32_t typeCode()
{
    return std::is_same_v<T, uint8_t> ? DataType8u : std::is_same_v<T, uint16_t> ? DataType16u
         : std::is_same_v<T, int16_t> ? DataType16s : std::is_same_v<T, float> ? DataType32f : DataType64f;
}

// The _L twin of build(): a spec object from the _L Inits, sized by the _L
// size query. For 8u the 8-bit _L Inits with their table mode (1 fixed
// point, 2 float), or, with mode 0, the generic _L Init of data type 1.
inline void buildL(Spec& sp, Kind k, RoiSize src, RoiSize dst, int32_t dataType, int mode = 0)
{
    const RoiSizeL s{src.width, src.height}, d{dst.width, dst.height};
    int64_t specSize = 0, initSize = 0;
    ASSERT_EQ(zyliResizeGetSize_L(s, d, dataType, interpCode(k), 0, &specSize, &initSize), StatusOk) << kindName(k);
    sp.alloc(specSize, initSize);
    const bool fixed8 = dataType == DataType8u && mode != 0;
    StatusCode st = StatusOk;
    switch (k) {
    case Kind::Nearest:
        st = zyliResizeNearestInit_L(s, d, dataType, sp.get());
        break;
    case Kind::Linear:
        st = fixed8 ? zyliResizeLinearInit_8u_L(s, d, mode, sp.get()) : zyliResizeLinearInit_L(s, d, dataType, sp.get());
        break;
    case Kind::Cubic:
        st = fixed8 ? zyliResizeCubicInit_8u_L(s, d, 0.0f, 0.5f, mode, sp.get(), sp.initBuf())
                    : zyliResizeCubicInit_L(s, d, dataType, 0.0f, 0.5f, sp.get(), sp.initBuf());
        break;
    case Kind::Lanczos2:
    case Kind::Lanczos3: {
        const int lobes = k == Kind::Lanczos2 ? 2 : 3;
        st = fixed8 ? zyliResizeLanczosInit_8u_L(s, d, lobes, mode, sp.get(), sp.initBuf())
                    : zyliResizeLanczosInit_L(s, d, dataType, lobes, sp.get(), sp.initBuf());
        break;
    }
    }
    ASSERT_EQ(st, StatusOk) << kindName(k);
}

// ---- the definitions ------------------------------------------------------------

inline uint32_t gcd(uint32_t a, uint32_t b)
{
    while (b) {
        const uint32_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Source index and fraction of every destination position along an axis:
// x = (sR / dR)(i + 0.5) - 0.5.
struct Coords {
    std::vector<int> index;
    std::vector<float> frac;
    std::vector<double> x;
    std::vector<double> frac64; // the 64f tables: x as one fused step, the fraction in double
};

inline Coords coords(int src, int dst)
{
    const uint32_t g = gcd(uint32_t(src), uint32_t(dst));
    const double r = double(uint32_t(src) / g) / double(uint32_t(dst) / g);
    Coords c;
    for (int i = 0; i < dst; ++i) {
        const double x = r * (i + 0.5) - 0.5;
        const double f = std::floor(x);
        c.index.push_back(int(f));
        c.frac.push_back(float(x - f));
        c.x.push_back(x);
        const double x64 = std::fma(r, i + 0.5, -0.5);
        c.frac64.push_back(x64 - std::floor(x64));
    }
    return c;
}

// The cubic kernel of B and C at distance d, its coefficients and sums
// formed as the definition gives them, in double, rounded to float once.
inline float cubicWeight(float fb, float fc, float d)
{
    const double B = fb, C = fc, m = std::fabs(double(d));
    if (m >= 2)
        return 0.0f;
    const double m2 = m * m;
    if (m < 1)
        return float((((2 - 1.5 * B) - C) * m * m2 + ((2 * B - 3) + C) * m2) + (1 - (1.0 / 3.0) * B));
    return float(((((-1.0 / 6.0) * B - C) * m * m2 + (B + 5 * C) * m2) - (2 * B + 8 * C) * m) + ((4.0 / 3.0) * B + 4 * C));
}

// The Lanczos kernel table of n lobes, sampled s times per unit.
inline std::vector<float> lanczosTable(int n, int s)
{
    std::vector<float> t(size_t(n * s + 1));
    const double pi = 3.14159265358979323846;
    t[0] = 1.0f;
    for (int j = 1; j <= n * s; ++j) {
        const double x = double(j) / s;
        // sin(pi x) by the nearest multiple of 1/2, so the zeros come out 0.
        const auto sinPi = [pi](double y) {
            const double k = std::round(y);
            const double r = y - k;
            const double v = std::sin(pi * r);
            return std::fmod(k, 2.0) == 0.0 ? v : -v;
        };
        t[size_t(j)] = float(sinPi(x) * sinPi(x / n) / (pi * pi * x * x / n));
    }
    return t;
}

// Weights of one position for every kind: taps(k) floats (linear: the pair
// 1 - t, t).
inline std::vector<float> floatWeights(Kind k, float t, float B = 0.0f, float C = 0.5f)
{
    std::vector<float> w;
    if (k == Kind::Linear) {
        w = {1.0f - t, t};
    } else if (k == Kind::Cubic) {
        float d = -1.0f - t;
        for (int j = 0; j < 4; ++j, d += 1.0f)
            w.push_back(cubicWeight(B, C, d));
    } else {
        const int n = k == Kind::Lanczos2 ? 2 : 3, S = n == 2 ? 200 : 100;
        static const std::vector<float> t2 = lanczosTable(2, 200), t3 = lanczosTable(3, 100);
        const std::vector<float>& T = n == 2 ? t2 : t3;
        float x = -float(n - 1) - t, sum = 0.0f;
        for (int j = 0; j < 2 * n; ++j, x += 1.0f) {
            float v = 0.0f;
            if (x > -float(n) && x < float(n)) {
                const float a = std::fabs(x) * float(S);
                const int i = int(a);
                v = T[size_t(i)] + (T[size_t(i) + 1] - T[size_t(i)]) * (a - float(i));
            }
            w.push_back(v);
            sum += v;
        }
        for (float& v : w)
            v /= sum;
    }
    return w;
}

// The Q14 weights of one position (linear: (16384 - v, v), v from the
// fraction of x; the others: trunc(float(w * 16384) + 1e-7)).
inline std::vector<int> q14Weights(Kind k, double x, float t, float B = 0.0f, float C = 0.5f)
{
    if (k == Kind::Linear) {
        const int v = int(16384.0 * (x - std::floor(x)) + 1e-7);
        return {16384 - v, v};
    }
    std::vector<int> q;
    for (float w : floatWeights(k, t, B, C))
        q.push_back(int(double(w * 16384.0f) + 1e-7));
    return q;
}

// ---- the reference resampler ------------------------------------------------------

// A source image with a margin of real pixels around it (read where the
// border word says the outside is in memory).
template <class T>
struct Source {
    int w, h, c, margin;
    std::vector<T> data; // (w + 2 margin) x (h + 2 margin) pixels
    int64_t stride() const { return int64_t(w + 2 * margin) * c; }
    T at(int x, int y, int ch) const
    {
        return data[size_t((y + margin) * stride() + (x + margin) * int64_t(c) + ch)];
    }
    const T* first() const { return data.data() + margin * stride() + int64_t(margin) * c; }
    int64_t stepBytes() const { return stride() * int64_t(sizeof(T)); }
};

template <class T>
Source<T> randomSource(int w, int h, int c, int margin, std::mt19937& g, double range = 1.0)
{
    Source<T> s{w, h, c, margin, {}};
    s.data.resize(size_t((h + 2 * margin) * s.stride()));
    for (T& v : s.data) {
        if constexpr (std::is_floating_point_v<T>) {
            v = T(std::uniform_real_distribution<double>(-range, range)(g));
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            v = T(g() & 0xFF);
        } else {
            v = T(g() & 0xFFFF);
        }
    }
    return s;
}

// Where a tap position p along an axis of n pixels reads: beyond a side not
// in memory, where the border kind puts it.
inline int place(int p, int n, int kind, bool lowMem, bool highMem)
{
    if ((p >= 0 || lowMem) && (p < n || highMem))
        return p;
    if (kind == 1)
        return p < 0 ? 0 : n - 1;
    if (kind == 3)
        return p < 0 ? -p : 2 * (n - 1) - p;
    return p < 0 ? -1 - p : 2 * n - 1 - p; // kind 4
}

// Everything one reference pixel needs.
struct Geometry {
    Kind kind;
    int srcW, srcH, dstW, dstH, channels;
    int border; // the word
    float B = 0.0f, C = 0.5f;
    Coords cx, cy;
    void init()
    {
        cx = coords(srcW, dstW);
        cy = coords(srcH, dstH);
    }
    int kindBits() const { return border & 0xF; }
    bool mem(unsigned f) const { return (border & int(f)) != 0; }
    int first() const { return taps(kind) / 2 - 1; }
    // Whether the tap window of a destination position leaves the source.
    bool leaves(const Coords& c, int i, int n) const
    {
        const int a = c.index[size_t(i)] - first();
        return a < 0 || a + taps(kind) - 1 > n - 1;
    }
};

// The 8-bit fixed-point result of destination pixel (i, j), channel ch: the
// linear frame rounds each row to a byte first; everything else is the
// two-stage fixed-point formula.
inline uint8_t refQ14(const Geometry& g, const Source<uint8_t>& s, int i, int j, int ch)
{
    const int K = taps(g.kind);
    const std::vector<int> wx = q14Weights(g.kind, g.cx.x[size_t(j)], g.cx.frac[size_t(j)], g.B, g.C);
    const std::vector<int> wy = q14Weights(g.kind, g.cy.x[size_t(i)], g.cy.frac[size_t(i)], g.B, g.C);
    const bool top = g.mem(0x10), bottom = g.mem(0x20), left = g.mem(0x40), right = g.mem(0x80);
    const bool lx = g.cx.index[size_t(j)] - g.first() < 0, hx = g.leaves(g.cx, j, g.srcW) && !lx;
    const bool ly = g.cy.index[size_t(i)] - g.first() < 0, hy = g.leaves(g.cy, i, g.srcH) && !ly;
    const bool frame = (ly && !top) || (hy && !bottom) || (lx && !left) || (hx && !right);
    int rows[6], cols[6];
    for (int k = 0; k < K; ++k) {
        rows[k] = place(g.cy.index[size_t(i)] - g.first() + k, g.srcH, g.kindBits(), top, bottom);
        cols[k] = place(g.cx.index[size_t(j)] - g.first() + k, g.srcW, g.kindBits(), left, right);
    }
    if (g.kind == Kind::Linear && frame) {
        const auto r14 = [](int v) { return (v + 8192 + ((v >> 14) & 1)) >> 14; };
        const int h0 = r14(s.at(cols[0], rows[0], ch) * wx[0] + s.at(cols[1], rows[0], ch) * wx[1]);
        const int h1 = r14(s.at(cols[0], rows[1], ch) * wx[0] + s.at(cols[1], rows[1], ch) * wx[1]);
        return uint8_t(r14(h0 * 16384 + (h1 - h0) * wy[1]));
    }
    int64_t acc = 0;
    for (int k = 0; k < K; ++k) {
        int64_t row = 0;
        for (int m = 0; m < K; ++m)
            row += int64_t(wx[size_t(m)]) * s.at(cols[m], rows[k], ch);
        const int64_t h = std::clamp<int64_t>((row + 128) >> 8, -32768, 32767);
        acc += h * wy[size_t(k)];
    }
    return uint8_t(std::clamp<int64_t>((acc + (1 << 19)) >> 20, 0, 255));
}

// The value in double precision with the float weights of the tables (linear:
// 1 - t and t); for comparison within a bound.
template <class T>
double refReal(const Geometry& g, const Source<T>& s, int i, int j, int ch)
{
    const int K = taps(g.kind);
    std::vector<double> wx, wy;
    if (std::is_same_v<T, double>) {
        wx = {1.0 - g.cx.frac64[size_t(j)], g.cx.frac64[size_t(j)]};
        wy = {1.0 - g.cy.frac64[size_t(i)], g.cy.frac64[size_t(i)]};
    } else {
        for (float v : floatWeights(g.kind, g.cx.frac[size_t(j)], g.B, g.C))
            wx.push_back(v);
        for (float v : floatWeights(g.kind, g.cy.frac[size_t(i)], g.B, g.C))
            wy.push_back(v);
    }
    const bool top = g.mem(0x10), bottom = g.mem(0x20), left = g.mem(0x40), right = g.mem(0x80);
    double acc = 0;
    for (int k = 0; k < K; ++k) {
        const int r = place(g.cy.index[size_t(i)] - g.first() + k, g.srcH, g.kindBits(), top, bottom);
        double row = 0;
        for (int m = 0; m < K; ++m) {
            const int c = place(g.cx.index[size_t(j)] - g.first() + m, g.srcW, g.kindBits(), left, right);
            row += double(wx[size_t(m)]) * double(s.at(c, r, ch));
        }
        acc += double(wy[size_t(k)]) * row;
    }
    return acc;
}

// ---- calling the exports -----------------------------------------------------------

template <class T>
using Compute = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiPoint, RoiSize, BorderKind, const T*,
                               const ResizeSpec*, uint8_t*);
template <class T>
using ComputeL = StatusCode (*)(const T*, int64_t, T*, int64_t, RoiPointL, RoiSizeL, BorderKind, const T*,
                                const ResizeSpec*, uint8_t*);

// Work buffer for a tile of the given size.
inline std::vector<uint8_t> workBuffer(const ResizeSpec* s, RoiSize tile, int channels, bool f64 = false)
{
    int32_t n = 0;
    const StatusCode st = f64 ? zyliResizeGetBufferSize_64f(s, tile, channels, &n)
                              : zyliResizeGetBufferSize_8u(s, tile, channels, &n);
    EXPECT_GE(st, 0);
    return std::vector<uint8_t>(size_t(std::max(n, 1)), 0xEE);
}

inline std::vector<uint8_t> workBufferL(const ResizeSpec* s, RoiSizeL tile, int channels)
{
    int64_t n = 0;
    EXPECT_GE(zyliResizeGetBufferSize_L(s, tile, channels, &n), 0);
    return std::vector<uint8_t>(size_t(std::max<int64_t>(n, 1)), 0xEE);
}

// Runs one tile: the source pointer at the tile's source offset.
template <class T>
StatusCode runTile(Compute<T> f, const Source<T>& src, GuardedImage<T>& dst, RoiPoint off, RoiSize tile, int border,
                   Spec& sp, int channels, bool f64 = false)
{
    RoiPoint so{};
    const StatusCode q = f64 ? zyliResizeGetSrcOffset_64f(sp.get(), off, &so)
                             : zyliResizeGetSrcOffset_8u(sp.get(), off, &so);
    EXPECT_EQ(q, StatusOk);
    const T* ps = src.first() + int64_t(so.y) * src.stride() + int64_t(so.x) * channels;
    T* pd = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst.ptr()) + int64_t(off.y) * dst.step()) +
            int64_t(off.x) * channels;
    std::vector<uint8_t> buf = workBuffer(sp.get(), tile, channels, f64);
    return f(ps, int32_t(src.stepBytes()), pd, dst.step(), off, tile, border, nullptr, sp.get(), buf.data());
}

// The same through an _L form, with the _L queries.
template <class T>
StatusCode runTileL(ComputeL<T> f, const Source<T>& src, GuardedImage<T>& dst, RoiPointL off, RoiSizeL tile,
                    int border, Spec& sp, int channels)
{
    RoiPointL so{};
    EXPECT_EQ(zyliResizeGetSrcOffset_L(sp.get(), off, &so), StatusOk);
    const T* ps = src.first() + so.y * src.stride() + so.x * channels;
    T* pd = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst.ptr()) + off.y * dst.step()) + off.x * channels;
    std::vector<uint8_t> buf = workBufferL(sp.get(), tile, channels);
    return f(ps, src.stepBytes(), pd, dst.step(), off, tile, border, nullptr, sp.get(), buf.data());
}

// The compute export of a kind (nearest excluded), element type and channel count.
template <class T>
Compute<T> compute(Kind k, int channels);
template <class T>
ComputeL<T> computeL(Kind k, int channels);
template <>
inline Compute<uint8_t> compute<uint8_t>(Kind k, int c)
{
    switch (k) {
    case Kind::Linear:
        return c == 1 ? zyliResizeLinear_8u_C1R : c == 3 ? zyliResizeLinear_8u_C3R : zyliResizeLinear_8u_C4R;
    case Kind::Cubic:
        return c == 1 ? zyliResizeCubic_8u_C1R : c == 3 ? zyliResizeCubic_8u_C3R : zyliResizeCubic_8u_C4R;
    case Kind::Lanczos2:
    case Kind::Lanczos3:
        return c == 1 ? zyliResizeLanczos_8u_C1R : c == 3 ? zyliResizeLanczos_8u_C3R : zyliResizeLanczos_8u_C4R;
    default:
        return nullptr;
    }
}
template <>
inline ComputeL<uint8_t> computeL<uint8_t>(Kind k, int c)
{
    switch (k) {
    case Kind::Linear:
        return c == 1 ? zyliResizeLinear_8u_C1R_L : c == 3 ? zyliResizeLinear_8u_C3R_L : zyliResizeLinear_8u_C4R_L;
    case Kind::Cubic:
        return c == 1 ? zyliResizeCubic_8u_C1R_L : c == 3 ? zyliResizeCubic_8u_C3R_L : zyliResizeCubic_8u_C4R_L;
    case Kind::Lanczos2:
    case Kind::Lanczos3:
        return c == 1 ? zyliResizeLanczos_8u_C1R_L : c == 3 ? zyliResizeLanczos_8u_C3R_L : zyliResizeLanczos_8u_C4R_L;
    default:
        return nullptr;
    }
}
template <>
inline Compute<uint16_t> compute<uint16_t>(Kind k, int c)
{
    switch (k) {
    case Kind::Linear:
        return c == 1 ? zyliResizeLinear_16u_C1R : c == 3 ? zyliResizeLinear_16u_C3R : zyliResizeLinear_16u_C4R;
    case Kind::Cubic:
        return c == 1 ? zyliResizeCubic_16u_C1R : c == 3 ? zyliResizeCubic_16u_C3R : zyliResizeCubic_16u_C4R;
    case Kind::Lanczos2:
    case Kind::Lanczos3:
        return c == 1 ? zyliResizeLanczos_16u_C1R : c == 3 ? zyliResizeLanczos_16u_C3R : zyliResizeLanczos_16u_C4R;
    default:
        return nullptr;
    }
}
template <>
inline ComputeL<uint16_t> computeL<uint16_t>(Kind k, int c)
{
    switch (k) {
    case Kind::Linear:
        return c == 1 ? zyliResizeLinear_16u_C1R_L : c == 3 ? zyliResizeLinear_16u_C3R_L : zyliResizeLinear_16u_C4R_L;
    case Kind::Cubic:
        return c == 1 ? zyliResizeCubic_16u_C1R_L : c == 3 ? zyliResizeCubic_16u_C3R_L : zyliResizeCubic_16u_C4R_L;
    case Kind::Lanczos2:
    case Kind::Lanczos3:
        return c == 1 ? zyliResizeLanczos_16u_C1R_L : c == 3 ? zyliResizeLanczos_16u_C3R_L : zyliResizeLanczos_16u_C4R_L;
    default:
        return nullptr;
    }
}
template <>
inline Compute<int16_t> compute<int16_t>(Kind k, int c)
{
    switch (k) {
    case Kind::Linear:
        return c == 1 ? zyliResizeLinear_16s_C1R : c == 3 ? zyliResizeLinear_16s_C3R : zyliResizeLinear_16s_C4R;
    case Kind::Cubic:
        return c == 1 ? zyliResizeCubic_16s_C1R : c == 3 ? zyliResizeCubic_16s_C3R : zyliResizeCubic_16s_C4R;
    case Kind::Lanczos2:
    case Kind::Lanczos3:
        return c == 1 ? zyliResizeLanczos_16s_C1R : c == 3 ? zyliResizeLanczos_16s_C3R : zyliResizeLanczos_16s_C4R;
    default:
        return nullptr;
    }
}
template <>
inline ComputeL<int16_t> computeL<int16_t>(Kind k, int c)
{
    switch (k) {
    case Kind::Linear:
        return c == 1 ? zyliResizeLinear_16s_C1R_L : c == 3 ? zyliResizeLinear_16s_C3R_L : zyliResizeLinear_16s_C4R_L;
    case Kind::Cubic:
        return c == 1 ? zyliResizeCubic_16s_C1R_L : c == 3 ? zyliResizeCubic_16s_C3R_L : zyliResizeCubic_16s_C4R_L;
    case Kind::Lanczos2:
    case Kind::Lanczos3:
        return c == 1 ? zyliResizeLanczos_16s_C1R_L : c == 3 ? zyliResizeLanczos_16s_C3R_L : zyliResizeLanczos_16s_C4R_L;
    default:
        return nullptr;
    }
}
template <>
inline Compute<float> compute<float>(Kind k, int c)
{
    switch (k) {
    case Kind::Linear:
        return c == 1 ? zyliResizeLinear_32f_C1R : c == 3 ? zyliResizeLinear_32f_C3R : zyliResizeLinear_32f_C4R;
    case Kind::Cubic:
        return c == 1 ? zyliResizeCubic_32f_C1R : c == 3 ? zyliResizeCubic_32f_C3R : zyliResizeCubic_32f_C4R;
    case Kind::Lanczos2:
    case Kind::Lanczos3:
        return c == 1 ? zyliResizeLanczos_32f_C1R : c == 3 ? zyliResizeLanczos_32f_C3R : zyliResizeLanczos_32f_C4R;
    default:
        return nullptr;
    }
}
template <>
inline ComputeL<float> computeL<float>(Kind k, int c)
{
    switch (k) {
    case Kind::Linear:
        return c == 1 ? zyliResizeLinear_32f_C1R_L : c == 3 ? zyliResizeLinear_32f_C3R_L : zyliResizeLinear_32f_C4R_L;
    case Kind::Cubic:
        return c == 1 ? zyliResizeCubic_32f_C1R_L : c == 3 ? zyliResizeCubic_32f_C3R_L : zyliResizeCubic_32f_C4R_L;
    case Kind::Lanczos2:
    case Kind::Lanczos3:
        return c == 1 ? zyliResizeLanczos_32f_C1R_L : c == 3 ? zyliResizeLanczos_32f_C3R_L : zyliResizeLanczos_32f_C4R_L;
    default:
        return nullptr;
    }
}
template <>
inline Compute<double> compute<double>(Kind k, int c)
{
    switch (k) {
    case Kind::Linear:
        return c == 1 ? zyliResizeLinear_64f_C1R : c == 3 ? zyliResizeLinear_64f_C3R : zyliResizeLinear_64f_C4R;
    default:
        return nullptr;
    }
}
template <>
inline ComputeL<double> computeL<double>(Kind k, int c)
{
    switch (k) {
    case Kind::Linear:
        return c == 1 ? zyliResizeLinear_64f_C1R_L : c == 3 ? zyliResizeLinear_64f_C3R_L : zyliResizeLinear_64f_C4R_L;
    default:
        return nullptr;
    }
}

template <class T>
using Nearest = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiPoint, RoiSize, const ResizeSpec*, uint8_t*);
template <class T>
Nearest<T> nearest(int channels);
template <>
inline Nearest<uint8_t> nearest<uint8_t>(int c)
{
    return c == 1 ? zyliResizeNearest_8u_C1R : c == 3 ? zyliResizeNearest_8u_C3R : zyliResizeNearest_8u_C4R;
}
template <>
inline Nearest<uint16_t> nearest<uint16_t>(int c)
{
    return c == 1 ? zyliResizeNearest_16u_C1R : c == 3 ? zyliResizeNearest_16u_C3R : zyliResizeNearest_16u_C4R;
}
template <>
inline Nearest<int16_t> nearest<int16_t>(int c)
{
    return c == 1 ? zyliResizeNearest_16s_C1R : c == 3 ? zyliResizeNearest_16s_C3R : zyliResizeNearest_16s_C4R;
}
template <>
inline Nearest<float> nearest<float>(int c)
{
    return c == 1 ? zyliResizeNearest_32f_C1R : c == 3 ? zyliResizeNearest_32f_C3R : zyliResizeNearest_32f_C4R;
}

template <class T>
using NearestL = StatusCode (*)(const T*, int64_t, T*, int64_t, RoiPointL, RoiSizeL, const ResizeSpec*, uint8_t*);
template <class T>
NearestL<T> nearestL(int channels);
template <>
inline NearestL<uint8_t> nearestL<uint8_t>(int c)
{
    return c == 1 ? zyliResizeNearest_8u_C1R_L : c == 3 ? zyliResizeNearest_8u_C3R_L : zyliResizeNearest_8u_C4R_L;
}
template <>
inline NearestL<uint16_t> nearestL<uint16_t>(int c)
{
    return c == 1 ? zyliResizeNearest_16u_C1R_L : c == 3 ? zyliResizeNearest_16u_C3R_L : zyliResizeNearest_16u_C4R_L;
}
template <>
inline NearestL<int16_t> nearestL<int16_t>(int c)
{
    return c == 1 ? zyliResizeNearest_16s_C1R_L : c == 3 ? zyliResizeNearest_16s_C3R_L : zyliResizeNearest_16s_C4R_L;
}
template <>
inline NearestL<float> nearestL<float>(int c)
{
    return c == 1 ? zyliResizeNearest_32f_C1R_L : c == 3 ? zyliResizeNearest_32f_C3R_L : zyliResizeNearest_32f_C4R_L;
}

// One nearest tile through the 32-bit form or the _L form (with the queries
// of that form), the source pointer at the tile's source offset.
template <class T>
StatusCode runNearestTile(const Source<T>& src, GuardedImage<T>& dst, RoiPoint off, RoiSize tile, Spec& sp, int c,
                          bool large)
{
    RoiPointL so{};
    if (large) {
        EXPECT_EQ(zyliResizeGetSrcOffset_L(sp.get(), {off.x, off.y}, &so), StatusOk);
    } else {
        RoiPoint s32{};
        EXPECT_EQ(zyliResizeGetSrcOffset_8u(sp.get(), off, &s32), StatusOk);
        so = {s32.x, s32.y};
    }
    const T* ps = src.first() + so.y * src.stride() + so.x * c;
    T* pd = &dst.at(off.x, off.y);
    if (large) {
        std::vector<uint8_t> buf = workBufferL(sp.get(), {tile.width, tile.height}, c);
        return nearestL<T>(c)(ps, src.stepBytes(), pd, dst.step(), {off.x, off.y}, {tile.width, tile.height}, sp.get(),
                              buf.data());
    }
    std::vector<uint8_t> buf = workBuffer(sp.get(), tile, c);
    return nearest<T>(c)(ps, int32_t(src.stepBytes()), pd, dst.step(), off, tile, sp.get(), buf.data());
}

} // namespace rz
