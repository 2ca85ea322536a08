// What the fixed-filter tests share: a source with a margin of its own
// pixels for the sides a border word says are in memory, and the image
// extended by a border word, the plain model every fixed filter is checked
// against.
#pragma once

#include "vision/vision_kit.h"

#include <cstdint>

namespace fixedkit {

using zyltest::GuardedImage;

// An image with a two-pixel margin of its own values all round, for the
// sides that the border word says are in memory.
template <class T>
struct FramedOf {
    GuardedImage<T> img;
    int w, h;
    FramedOf(int w_, int h_) : img(w_ + 4, h_ + 4, 1, 4), w(w_), h(h_) { img.fillRandom(100.0); }
    T* ptr() { return &img.at(2, 2); }
    T at(int64_t x, int64_t y) const { return img.at(int(x) + 2, int(y) + 2); }
};

// The extended image by the border word: p(x, y) for any x in -2 .. w+1 and
// y in -2 .. h+1, and whether row y is a constant border row.
template <class T>
struct ExtendedOf {
    const FramedOf<T>& f;
    int border;
    T value;
    bool inL() const { return border == 0xF0 || (border & 0x40); }
    bool inR() const { return border == 0xF0 || (border & 0x80); }
    bool inT() const { return border & 0x10; }
    bool inB() const { return border & 0x20; }
    int kind() const { return border & 0xF; }

    static int64_t reflect(int64_t k, int64_t n, bool lo, bool hi)
    {
        while (!(k >= 0 && k < n) && !(k < 0 && lo) && !(k >= n && hi)) {
            if (n == 1 && !lo && !hi)
                return 0;
            k = k < 0 ? -k : 2 * (n - 1) - k;
        }
        return k;
    }
    // The horizontal rule on source row y (already mapped).
    T px(int64_t x, int64_t y) const
    {
        if ((x >= 0 && x < f.w) || (x < 0 && inL()) || (x >= f.w && inR()))
            return f.at(x, y);
        if (kind() == 1)
            return f.at(x < 0 ? 0 : f.w - 1, y);
        if (kind() == 3)
            return f.at(reflect(x, f.w, inL(), inR()), y);
        return value;
    }
    // Source row of virtual row y, or -1000 for a constant row.
    int64_t row(int64_t y) const
    {
        if ((y >= 0 && y < f.h) || (y < 0 && inT()) || (y >= f.h && inB()))
            return y;
        if (kind() == 1)
            return y < 0 ? 0 : f.h - 1;
        if (kind() == 3)
            return reflect(y, f.h, inT(), inB());
        return -1000;
    }
};

// The pixel (x, y) of the extended image: a constant row, or a column by the
// horizontal rule.
template <class T>
T ext(const ExtendedOf<T>& e, int64_t x, int64_t y)
{
    const int64_t sy = e.row(y);
    return sy == -1000 ? e.value : e.px(x, sy);
}

}  // namespace fixedkit
