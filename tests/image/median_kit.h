// What the median and minimum/maximum tests share: a source region inside a
// larger image (so that sides marked as in memory have real pixels), the
// extended image a border word describes, and a plain sort-based median.
#pragma once

#include "common/image_kit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace medtest {

using zyltest::GuardedImage;

// A region of w x h pixels at (margin, margin) of an image with `margin`
// pixels of random data around it on every side.
template <class T>
struct Framed {
    int w, h, ch, margin;
    GuardedImage<T> img;

    Framed(int w_, int h_, int ch_, int margin_)
        : w(w_), h(h_), ch(ch_), margin(margin_), img(w_ + 2 * margin_, h_ + 2 * margin_, ch_)
    {
        img.fillRandom(100.0);
    }
    T* region() { return &img.at(margin, margin); }
    int32_t step() const { return img.step(); }
    T at(int x, int y, int c) const { return img.at(x + margin, y + margin, c); }
};

// The pixel at (x, y) (region coordinates, any distance outside) of the
// extended image of a border word: sides flagged as in memory widen the
// region by `reach` pixels; beyond the widened region kind 1 replicates,
// 3 mirrors (without repeating the edge) and 6 is the constant.
template <class T>
T extended(const Framed<T>& f, int x, int y, int c, int word, int reachX0, int reachX1, int reachY0, int reachY1,
           const T* value)
{
    const int kind = word & 0xF;
    const int x0 = word & 0x40 ? -reachX0 : 0, x1 = f.w + (word & 0x80 ? reachX1 : 0);
    const int y0 = word & 0x10 ? -reachY0 : 0, y1 = f.h + (word & 0x20 ? reachY1 : 0);
    const auto fold = [&](int i, int a, int b) {
        if (i >= a && i < b)
            return i;
        const int n = b - a;
        if (kind == 3 && n > 1) {
            const int p = 2 * n - 2;
            int k = ((i - a) % p + p) % p;
            return a + (k < n ? k : p - k);
        }
        return i < a ? a : b - 1;
    };
    if (kind == 6 && (x < x0 || x >= x1 || y < y0 || y >= y1))
        return value[c];
    return f.at(fold(x, x0, x1), fold(y, y0, y1), c);
}

// Order of the plain reference: integers by value, floats by value too
// (tests that put NaN in a window check membership instead).
template <class T>
T sortMedian(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[(v.size() - 1) / 2];
}

} // namespace medtest
