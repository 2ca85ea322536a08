// The general filter with border under test: its entries by type and
// layout, memory sized and built the way a caller does it, source images
// with real pixels around the region, and the plain reference: the
// correlation over the bordered image summed in double precision (exact
// for integer kernels), then the rounding and saturation of the type.
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zyltest {

template <class T>
using FilterEntry = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, int32_t, const T*, const FilterBorderSpec*,
                                   uint8_t*);

template <class T>
FilterEntry<T> filterEntry(int ch);
template <>
inline FilterEntry<uint8_t> filterEntry<uint8_t>(int ch)
{
    return ch == 1 ? zyliFilterBorder_8u_C1R : ch == 3 ? zyliFilterBorder_8u_C3R : zyliFilterBorder_8u_C4R;
}
template <>
inline FilterEntry<int16_t> filterEntry<int16_t>(int ch)
{
    return ch == 1 ? zyliFilterBorder_16s_C1R : ch == 3 ? zyliFilterBorder_16s_C3R : zyliFilterBorder_16s_C4R;
}
template <>
inline FilterEntry<uint16_t> filterEntry<uint16_t>(int ch)
{
    return ch == 1 ? zyliFilterBorder_16u_C1R : ch == 3 ? zyliFilterBorder_16u_C3R : zyliFilterBorder_16u_C4R;
}
template <>
inline FilterEntry<float> filterEntry<float>(int ch)
{
    return ch == 1 ? zyliFilterBorder_32f_C1R : ch == 3 ? zyliFilterBorder_32f_C3R : zyliFilterBorder_32f_C4R;
}
template <>
inline FilterEntry<double> filterEntry<double>(int)
{
    return zyliFilterBorder_64f_C1R;
}

template <class T>
constexpr DataTypeCode dataTypeOf()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return DataType8u;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return DataType16u;
    else if constexpr (std::is_same_v<T, int16_t>)
        return DataType16s;
    else if constexpr (std::is_same_v<T, float>)
        return DataType32f;
    else
        return DataType64f;
}

// A spec object and a work buffer, each exactly as large as the size
// query reported, so that a sanitised run catches any access beyond them.
struct FilterMemory {
    std::vector<uint8_t> spec, buffer;
    FilterBorderSpec* p() { return reinterpret_cast<FilterBorderSpec*>(spec.data()); }
    uint8_t* buf() { return buffer.data(); }
};

inline FilterMemory filterMemory(int kw, int kh, RoiSize roi, DataTypeCode type, DataTypeCode kernelType, int ch)
{
    int32_t specSize = 0, bufSize = 0;
    EXPECT_EQ(zyliFilterBorderGetSize({kw, kh}, roi, type, kernelType, ch, &specSize, &bufSize), StatusOk);
    FilterMemory m;
    m.spec.resize(size_t(specSize));
    m.buffer.resize(size_t(bufSize));
    return m;
}

// A region of w x h pixels inside an image with `margin` real pixels on
// every side, all random.
template <class T>
struct SourceImage {
    int w, h, ch, margin;
    int64_t stride; // elements
    std::vector<T> data;

    SourceImage(int w_, int h_, int ch_, int margin_, std::mt19937& rng, double range = 1000.0)
        : w(w_), h(h_), ch(ch_), margin(margin_)
    {
        stride = int64_t(w + 2 * margin) * ch + 3; // rows not a whole number of pixels apart
        data.resize(size_t(stride * (h + 2 * margin)));
        if constexpr (std::is_floating_point_v<T>) {
            std::uniform_real_distribution<double> d(-range, range);
            for (auto& v : data)
                v = T(d(rng));
        } else {
            std::uniform_int_distribution<int64_t> d(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
            for (auto& v : data)
                v = T(d(rng));
        }
    }
    T& at(int x, int y, int c) { return data[size_t((y + margin) * stride + int64_t(x + margin) * ch + c)]; }
    T at(int x, int y, int c) const { return const_cast<SourceImage*>(this)->at(x, y, c); }
    T* region() { return &at(0, 0, 0); }
    int32_t step() const { return int32_t(stride * int64_t(sizeof(T))); }
};

// Position i of a side of n pixels under the rule: replicate clamps, mirror
// reflects about the edge pixel without repeating it (periodically); -1
// for the constant.
inline int borderIndex(int rule, int i, int n)
{
    if (i >= 0 && i < n)
        return i;
    if (rule == 6)
        return -1;
    if (rule == 3) {
        if (n == 1)
            return 0;
        const int p = 2 * n - 2;
        int f = ((i % p) + p) % p;
        return f < n ? f : p - f;
    }
    return i < 0 ? 0 : n - 1;
}

// The bordered image: sides flagged in the word are real pixels (the region
// widened by them), the rest is the rule applied to the widened region.
template <class T>
double borderedPixel(const SourceImage<T>& s, int x, int y, int c, int word, int ax, int rb, int ay, int bb,
                     const T* value)
{
    const int rule = word & 0xF;
    const int x0 = word & 0x40 ? -ax : 0, x1 = s.w + (word & 0x80 ? rb : 0);
    const int y0 = word & 0x10 ? -ay : 0, y1 = s.h + (word & 0x20 ? bb : 0);
    const int xi = borderIndex(rule, x - x0, x1 - x0), yi = borderIndex(rule, y - y0, y1 - y0);
    if (xi < 0 || yi < 0)
        return double(value[c]);
    return double(s.at(x0 + xi, y0 + yi, c));
}

// Sum of the window of (x, y), channel c, and the sum of its magnitudes.
template <class T, class K>
void windowSum(const SourceImage<T>& s, int x, int y, int c, const std::vector<K>& k, int kw, int kh, int word,
               const T* value, double& sum, double& mag)
{
    const int ax = (kw - 1) / 2, ay = (kh - 1) / 2, rb = kw - 1 - ax, bb = kh - 1 - ay;
    sum = 0;
    mag = 0;
    for (int j = 0; j < kh; ++j)
        for (int i = 0; i < kw; ++i) {
            const double p = borderedPixel(s, x - ax + i, y - ay + j, c, word, ax, rb, ay, bb, value);
            const double t = double(k[size_t(j * kw + i)]) * p;
            sum += t;
            mag += std::fabs(t);
        }
}

// Rounding of a real value by a rounding mode (0 toward zero, 1 to nearest
// even, 2 half away), in long double.
inline long double roundMode(long double v, int mode)
{
    if (mode == 0)
        return std::trunc(v);
    if (mode == 2)
        return v < 0 ? -std::floor(-v + 0.5L) : std::floor(v + 0.5L);
    const long double f = std::floor(v), r = v - f;
    if (r > 0.5L || (r == 0.5L && std::fmod(f, 2.0L) != 0))
        return f + 1;
    return f;
}

template <class T>
long double saturate(long double v)
{
    if (std::isnan(double(v)))
        return std::is_same_v<T, uint16_t> ? 0 : std::numeric_limits<T>::max();
    return std::clamp<long double>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

// The exact quotient (n / d) rounded by the mode, for integer kernels.
inline int64_t divideRounded(int64_t n, int64_t d, int mode)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    if (mode == 0)
        return n / d;
    if (mode == 2) {
        const int64_t m = (2 * (n < 0 ? -n : n) + d) / (2 * d);
        return n < 0 ? -m : m;
    }
    int64_t q = n / d, r = n % d;
    if (r < 0) {
        q -= 1;
        r += d;
    }
    if (2 * r > d || (2 * r == d && (q & 1)))
        ++q;
    return q;
}

inline std::string caseName(int kw, int kh, RoiSize roi, int word, int ch)
{
    char b[96];
    std::snprintf(b, sizeof b, "kernel %dx%d region %dx%d border 0x%X C%d", kw, kh, roi.width, roi.height, word, ch);
    return b;
}

} // namespace zyltest
