// Super-sampling test helpers: spec objects of the reported size, the
// compute exports by element type and channels, and a plain reference
// written from the definition: coverage weights of each source pixel by
// interval intersection, the vertical sums as fused multiply-adds in
// source-row order, the horizontal sums in column order, the area factor
// dy dx / (sy sx) in single precision, rounding to nearest.
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace ss {

using zyltest::GuardedImage;

struct Spec {
    std::vector<uint8_t> mem;
    size_t off = 0;
    ResizeSpec* get() { return reinterpret_cast<ResizeSpec*>(mem.data() + off); }
    // Memory of the reported size, deliberately 4 bytes past an 8-byte boundary.
    void alloc(int32_t size)
    {
        mem.assign(size_t(size) + 16, 0xCD);
        off = (8 - reinterpret_cast<uintptr_t>(mem.data()) % 8) % 8 + 4;
        mem.resize(size_t(size) + off);
    }
};

// A spec object from the Init of T's name (all four build the same object).
template <class T = uint8_t>
void build(Spec& sp, RoiSize src, RoiSize dst)
{
    int32_t size = 0, init = 0;
    ASSERT_EQ(zyliResizeGetSize_8u(src, dst, 8, 0, &size, &init), StatusOk);
    sp.alloc(size);
    const auto f = std::is_same_v<T, uint8_t>    ? zyliResizeSuperInit_8u
                   : std::is_same_v<T, uint16_t> ? zyliResizeSuperInit_16u
                   : std::is_same_v<T, int16_t>  ? zyliResizeSuperInit_16s
                                                 : zyliResizeSuperInit_32f;
    ASSERT_EQ(f(src, dst, sp.get()), StatusOk);
}

// The same from the _L Init, sized by the _L size query.
inline void buildL(Spec& sp, RoiSize src, RoiSize dst, DataTypeCode type)
{
    const RoiSizeL a{src.width, src.height}, b{dst.width, dst.height};
    int64_t size = 0, init = 0;
    ASSERT_EQ(zyliResizeGetSize_L(a, b, type, 8, 0, &size, &init), StatusOk);
    sp.alloc(int32_t(size));
    ASSERT_EQ(zyliResizeSuperInit_L(a, b, type, sp.get()), StatusOk);
}

template <class T>
constexpr DataTypeCode typeCode()
{
    return std::is_same_v<T, uint8_t> ? DataType8u : std::is_same_v<T, uint16_t> ? DataType16u
         : std::is_same_v<T, int16_t> ? DataType16s : DataType32f;
}

template <class T>
using Fn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiPoint, RoiSize, const ResizeSpec*, uint8_t*);
template <class T>
using FnL = StatusCode (*)(const T*, int64_t, T*, int64_t, RoiPointL, RoiSizeL, const ResizeSpec*, uint8_t*);

template <class T>
Fn<T> fn(int c);
template <>
inline Fn<uint8_t> fn<uint8_t>(int c)
{
    return c == 1 ? zyliResizeSuper_8u_C1R : c == 3 ? zyliResizeSuper_8u_C3R : zyliResizeSuper_8u_C4R;
}
template <>
inline Fn<uint16_t> fn<uint16_t>(int c)
{
    return c == 1 ? zyliResizeSuper_16u_C1R : c == 3 ? zyliResizeSuper_16u_C3R : zyliResizeSuper_16u_C4R;
}
template <>
inline Fn<int16_t> fn<int16_t>(int c)
{
    return c == 1 ? zyliResizeSuper_16s_C1R : c == 3 ? zyliResizeSuper_16s_C3R : zyliResizeSuper_16s_C4R;
}
template <>
inline Fn<float> fn<float>(int c)
{
    return c == 1 ? zyliResizeSuper_32f_C1R : c == 3 ? zyliResizeSuper_32f_C3R : zyliResizeSuper_32f_C4R;
}
template <class T>
FnL<T> fnL(int c);
template <>
inline FnL<uint8_t> fnL<uint8_t>(int c)
{
    return c == 1 ? zyliResizeSuper_8u_C1R_L : c == 3 ? zyliResizeSuper_8u_C3R_L : zyliResizeSuper_8u_C4R_L;
}
template <>
inline FnL<uint16_t> fnL<uint16_t>(int c)
{
    return c == 1 ? zyliResizeSuper_16u_C1R_L : c == 3 ? zyliResizeSuper_16u_C3R_L : zyliResizeSuper_16u_C4R_L;
}
template <>
inline FnL<int16_t> fnL<int16_t>(int c)
{
    return c == 1 ? zyliResizeSuper_16s_C1R_L : c == 3 ? zyliResizeSuper_16s_C3R_L : zyliResizeSuper_16s_C4R_L;
}
template <>
inline FnL<float> fnL<float>(int c)
{
    return c == 1 ? zyliResizeSuper_32f_C1R_L : c == 3 ? zyliResizeSuper_32f_C3R_L : zyliResizeSuper_32f_C4R_L;
}

inline std::vector<uint8_t> workBuffer(const ResizeSpec* s, RoiSize tile, int channels)
{
    int32_t n = 0;
    EXPECT_GE(zyliResizeGetBufferSize_8u(s, tile, channels, &n), 0);
    return std::vector<uint8_t>(size_t(std::max(n, 1)), 0xEE);
}

inline std::vector<uint8_t> workBufferL(const ResizeSpec* s, RoiSizeL tile, int channels)
{
    int64_t n = 0;
    EXPECT_GE(zyliResizeGetBufferSize_L(s, tile, channels, &n), 0);
    return std::vector<uint8_t>(size_t(std::max<int64_t>(n, 1)), 0xEE);
}

// Runs one tile with the source pointer at the tile's source offset.
template <class T>
StatusCode runTile(const GuardedImage<T>& src, GuardedImage<T>& dst, RoiPoint off, RoiSize tile, Spec& sp, int c)
{
    RoiPoint so{};
    EXPECT_EQ(zyliResizeGetSrcOffset_8u(sp.get(), off, &so), StatusOk);
    const T* ps = &const_cast<GuardedImage<T>&>(src).at(so.x, so.y);
    T* pd = &dst.at(off.x, off.y);
    std::vector<uint8_t> buf = workBuffer(sp.get(), tile, c);
    return fn<T>(c)(ps, src.step(), pd, dst.step(), off, tile, sp.get(), buf.data());
}

// The same through the _L form and the _L queries.
template <class T>
StatusCode runTileL(const GuardedImage<T>& src, GuardedImage<T>& dst, RoiPointL off, RoiSizeL tile, Spec& sp, int c)
{
    RoiPointL so{};
    EXPECT_EQ(zyliResizeGetSrcOffset_L(sp.get(), off, &so), StatusOk);
    const T* ps = &const_cast<GuardedImage<T>&>(src).at(int(so.x), int(so.y));
    T* pd = &dst.at(int(off.x), int(off.y));
    std::vector<uint8_t> buf = workBufferL(sp.get(), tile, c);
    return fnL<T>(c)(ps, src.step(), pd, dst.step(), off, tile, sp.get(), buf.data());
}

inline uint32_t gcd(uint32_t a, uint32_t b)
{
    while (b) {
        const uint32_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// The source pixels destination pixel d covers along an axis and their
// covered lengths, as floats (lengths up to 1e-10 dropped).
struct Cover {
    std::vector<int> idx;
    std::vector<float> w;
};

inline Cover cover(int srcLen, int dstLen, int d)
{
    const uint32_t g = gcd(uint32_t(srcLen), uint32_t(dstLen));
    const int64_t N = srcLen / g, M = dstLen / g;
    const int64_t base = d / M * N, i = d % M;
    const double lo = double(i) * double(N) / double(M), hi = double(i + 1) * double(N) / double(M);
    Cover c;
    for (int64_t k = int64_t(std::floor(lo)); double(k) < hi && k < N; ++k) {
        const double len = std::min(hi, double(k + 1)) - std::max(lo, double(k));
        if (len > 1e-10) {
            c.idx.push_back(int(base + k));
            c.w.push_back(float(len));
        }
    }
    return c;
}

template <class T>
T store(float v)
{
    if constexpr (std::is_same_v<T, float>) {
        return v;
    } else {
        const float r = std::nearbyint(v);
        return T(std::min<float>(std::max<float>(r, float(std::numeric_limits<T>::min())),
                                 float(std::numeric_limits<T>::max())));
    }
}

// The whole destination image by the definition.
template <class T>
std::vector<T> reference(const GuardedImage<T>& src, int dw, int dh, int C)
{
    const int sw = src.width(), sh = src.height();
    const uint32_t gx = gcd(uint32_t(sw), uint32_t(dw)), gy = gcd(uint32_t(sh), uint32_t(dh));
    const float factor = (float(dh / gy) * float(dw / gx)) / (float(sh / gy) * float(sw / gx));
    std::vector<T> out(size_t(dw) * dh * C);
    for (int Y = 0; Y < dh; ++Y) {
        const Cover cy = cover(sh, dh, Y);
        for (int X = 0; X < dw; ++X) {
            const Cover cx = cover(sw, dw, X);
            for (int k = 0; k < C; ++k) {
                float s = 0.0f;
                for (size_t j = 0; j < cx.idx.size(); ++j) {
                    float a = 0.0f;
                    for (size_t i = 0; i < cy.idx.size(); ++i)
                        a = std::fma(cy.w[i], float(src.at(cx.idx[j], cy.idx[i], k)), a);
                    s = j == 0 ? cx.w[j] * a : s + cx.w[j] * a;
                }
                out[(size_t(Y) * dw + X) * C + k] = store<T>(s * factor);
            }
        }
    }
    return out;
}

} // namespace ss
