// The derivative and fixed-mask filters under test: the border model of
// their pixels beyond the region, written from its rule (row first, then the
// column within the row so found), and a plain 2-D correlation over it.
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"
#include "image/filter_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zyltest {

// The index that position i of a side of n pixels reads; INT32_MIN for the
// constant. lowMem / highMem: the pixels before index 0 / after n - 1 are in
// memory.
inline int derivIndex(int kind, bool lowMem, bool highMem, int i, int n)
{
    if (i >= 0 && i < n)
        return i;
    if (i < 0 && lowMem)
        return i;
    if (i >= n && highMem)
        return i;
    if (kind == 6)
        return INT32_MIN;
    if (kind == 1)
        return i < 0 ? 0 : n - 1;
    // Mirror about the edge pixel; an index beyond the far side is read
    // from memory when that side is there, else reflected again.
    if (i < 0) {
        int r = -i;
        if (highMem)
            return r;
        if (n == 1)
            return 0;
        while (r < 0 || r >= n)
            r = r >= n ? 2 * (n - 1) - r : -r;
        return r;
    }
    int d = i - (n - 1);
    if (lowMem)
        return (n - 1) - d;
    if (n == 1)
        return 0;
    while (d < 0 || d >= n)
        d = d >= n ? 2 * (n - 1) - d : -d;
    return (n - 1) - d;
}

// Pixel (x, y) of the extended image of a one-channel source.
template <class T>
double derivPixel(const SourceImage<T>& s, int x, int y, int word, double value, int c = 0)
{
    const int kind = word & 0xF;
    const int yy = derivIndex(kind, word & 0x10, word & 0x20, y, s.h);
    if (yy == INT32_MIN)
        return value;
    const int xx = derivIndex(kind, word & 0x40, word & 0x80, x, s.w);
    if (xx == INT32_MIN)
        return value;
    return double(s.at(xx, yy, c));
}

// The correlation of the extended image with a k x k mask (rows from the
// top), in double precision: exact for every integer image here.
template <class T>
double derivRef(const SourceImage<T>& s, int x, int y, const int* mask, int k, int word, double value)
{
    const int r = k / 2;
    double sum = 0;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            if (mask[i * k + j] != 0)
                sum += mask[i * k + j] * derivPixel(s, x + j - r, y + i - r, word, value);
    return sum;
}

template <class D>
D saturateTo(double v)
{
    if constexpr (std::is_same_v<D, int16_t>)
        return D(std::clamp(v, -32768.0, 32767.0));
    else if constexpr (std::is_same_v<D, uint8_t>)
        return D(std::clamp(v, 0.0, 255.0));
    else
        return D(v);
}

// A one-channel source with two rows and columns of real pixels around the
// region; float sources hold integers (so that every sum is exact).
template <class T>
SourceImage<T> derivSource(int w, int h, std::mt19937& rng, int ch = 1)
{
    SourceImage<T> s(w, h, ch, 2, rng, 100.0);
    if constexpr (std::is_floating_point_v<T>)
        for (auto& v : s.data)
            v = T(std::nearbyint(v)) + T(0); // no negative zeros: their sign is the order of a sum
    return s;
}

// Border words worth covering: every kind alone, all of memory, and mixes
// of flags with each kind.
inline const std::vector<int>& derivWords(bool mirror)
{
    static const std::vector<int> withMirror = {0x01, 0x03, 0x06, 0xF0, 0xF3, 0x53, 0x36, 0x91, 0x23, 0x13, 0xA6, 0x43};
    static const std::vector<int> noMirror = {0x01, 0x06, 0xF0, 0xF1, 0x16, 0x91, 0x26, 0x41, 0x86, 0x61};
    return mirror ? withMirror : noMirror;
}

inline const std::vector<RoiSize>& derivSizes()
{
    static const std::vector<RoiSize> s = {{1, 1}, {1, 6}, {7, 1}, {2, 2}, {3, 3}, {5, 4}, {16, 2}, {17, 3},
                                           {20, 4}, {21, 5}, {40, 7}, {1100, 3}};
    return s;
}

// A 3x3 filter of 8u to 16s at every width from 1 to 70 (the 16- and
// 32-column steps, their tails and the edge columns), short heights, each
// border kind with each side in memory or not, over random bytes and over
// bytes of only 0 and 255 (the largest sums), against the plain correlation.
template <class Fn>
void checkEveryWidth8u(const std::string& name, Fn fn, const int* mask)
{
    std::mt19937 rng(70);
    std::vector<int> words = {0xF0};
    for (const int kind : {1, 3, 6})
        for (const int sides : {0x00, 0x40, 0x80, 0xC0, 0x30})
            words.push_back(kind | sides);
    for (const bool extremes : {false, true})
        for (int w = 1; w <= 70; ++w)
            for (const int h : {1, 2, 4})
                for (const int word : words) {
                    SourceImage<uint8_t> src = derivSource<uint8_t>(w, h, rng);
                    if (extremes)
                        for (auto& v : src.data)
                            v = v & 1 ? 255 : 0;
                    const uint8_t value = extremes ? 255 : 9;
                    GuardedImage<int16_t> dst(w, h, 1);
                    uint8_t buf[64];
                    const auto before = dst.snapshot();
                    ASSERT_EQ(fn(src.region(), src.step(), dst.ptr(), dst.step(), RoiSize{w, h}, 33, word, value, buf),
                              StatusOk);
                    const std::string what = name + " " + sizeName(RoiSize{w, h}) + " word " + std::to_string(word)
                        + (extremes ? " extremes" : "");
                    dst.expectOnlyRegion(before, 0, what);
                    expectImage(dst, 1,
                                [&](int x, int y, int) {
                                    return saturateTo<int16_t>(derivRef(src, x, y, mask, 3, word, double(value)));
                                },
                                what);
                    if (::testing::Test::HasFailure())
                        return;
                }
}

} // namespace zyltest
