// The shared reference of the flat morphology tests: masks, sources with
// in-memory margins and a plain extremum over the mask.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace morphkit {

struct Mask {
    int w, h;
    std::vector<uint8_t> m;
    std::string name;
};

inline Mask full(int w, int h)
{
    return {w, h, std::vector<uint8_t>(size_t(w * h), 1), "full " + std::to_string(w) + "x" + std::to_string(h)};
}

inline Mask rows(std::vector<std::string> r, std::string name)
{
    Mask k{int(r[0].size()), int(r.size()), {}, name};
    for (auto& s : r)
        for (char c : s)
            k.m.push_back(c == '1' ? uint8_t(1 + k.m.size() % 200) : 0);
    return k;
}

inline Mask randomMask(int w, int h, int percent, unsigned seed)
{
    std::mt19937 g(seed);
    Mask k{w, h, {}, "random " + std::to_string(w) + "x" + std::to_string(h)};
    for (int i = 0; i < w * h; ++i)
        k.m.push_back(int(g() % 100) < percent ? uint8_t(1 + g() % 255) : 0);
    return k;
}

inline std::vector<Mask> masks()
{
    std::vector<Mask> v = {full(3, 3), full(5, 5), full(1, 5), full(5, 1), full(2, 2), full(4, 3), full(7, 2),
                           rows({"010", "111", "010"}, "cross 3"),
                           rows({"00100", "01110", "11111", "01110", "00100"}, "disc 5"),
                           rows({"0001000", "0111110", "0111110", "1111111", "0111110", "0111110", "0001000"},
                                "disc 7"),
                           rows({"11111", "00001", "00001", "00001", "00001"}, "off-centre cross"),
                           rows({"101", "000", "101"}, "corners"),
                           rows({"0110", "1001", "0110"}, "ring 4x3"),
                           randomMask(5, 7, 55, 1), randomMask(6, 3, 60, 2), randomMask(15, 15, 90, 3),
                           randomMask(1, 6, 70, 4), randomMask(9, 1, 60, 5)};
    // Tall and wide full rectangles: the block column pass, with blocks that
    // do not divide the rows, and the doubling row pass.
    v.push_back(full(9, 5));
    v.push_back(full(15, 15));
    v.push_back(full(3, 8));
    // Rows that are single runs: long runs, and more one-element rows in a
    // column than are taken together (reach within the margins).
    Mask tall{17, 17, std::vector<uint8_t>(17 * 17, 0), "cross 17x17"};
    for (int y = 0; y < 17; ++y)
        tall.m[size_t(y * 17 + 6)] = 1;
    for (int x = 0; x < 17; ++x)
        tall.m[size_t(4 * 17 + x)] = 1;
    v.push_back(tall);
    Mask big = full(15, 15);
    big.m[7 * 15 + 7] = 0;
    big.name = "15x15 without centre";
    v.push_back(big);
    return v;
}

// The value of the constant border of kind 5: the operation's neutral one.
template <class T>
T neutral(bool dilate)
{
    if constexpr (std::is_same_v<T, float>)
        return dilate ? -FLT_MAX : FLT_MAX;
    else
        return dilate ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// A source region with in-memory margins of kMargin pixels on every side.
inline constexpr int kMargin = 8;

template <class T>
struct Source {
    int W, H, ch;
    int64_t step; // bytes
    std::vector<T> data;
    T* region() { return data.data() + (size_t(kMargin) * (W + 2 * kMargin) + kMargin) * ch; }
    T at(int x, int y, int c) const
    {
        return data[(size_t(y + kMargin) * (W + 2 * kMargin) + size_t(x + kMargin)) * ch + c];
    }
};

template <class T>
Source<T> makeSource(int W, int H, int ch, unsigned seed)
{
    Source<T> s{W, H, ch, int64_t(W + 2 * kMargin) * ch * int64_t(sizeof(T)), {}};
    s.data.resize(size_t(W + 2 * kMargin) * (H + 2 * kMargin) * ch);
    std::mt19937 g(seed);
    for (auto& v : s.data) {
        if constexpr (std::is_floating_point_v<T>)
            v = T(int(g() % 2001) - 1000) / T(8);
        else
            v = T(g());
    }
    return s;
}

// m(i, n): mirror without repeating the edge, back and forth.
inline int64_t mirrorIndex(int64_t i, int64_t n)
{
    if (n == 1)
        return 0;
    const int64_t p = 2 * n - 2;
    int64_t r = (i < 0 ? -i : i) % p;
    return r >= n ? p - r : r;
}

template <class T>
std::vector<T> reference(const Source<T>& s, const Mask& k, bool dilate, int word, const T* value)
{
    const int W = s.W, H = s.H, ch = s.ch;
    const int mw = k.w | 1, mh = k.h | 1, rx = (mw - 1) / 2, ry = (mh - 1) / 2;
    const bool allMem = word == 0xF0;
    const int kind = word & 0xF;
    const unsigned mem = allMem ? 0xF0u : unsigned(word) & 0xF0u;
    const int x0 = mem & 0x40 ? -rx : 0, x1 = mem & 0x80 ? W + rx : W;
    const int y0 = mem & 0x10 ? -ry : 0, y1 = mem & 0x20 ? H + ry : H;
    // The stored mask, padding first.
    std::vector<uint8_t> st(size_t(mw * mh), 0);
    for (int y = 0; y < k.h; ++y)
        for (int x = 0; x < k.w; ++x)
            st[size_t((y + mh - k.h) * mw + x + mw - k.w)] = k.m[size_t(y * k.w + x)] != 0;
    bool any = false;
    for (auto b : st)
        any |= b != 0;
    std::vector<T> out(size_t(W) * H * ch);
    const auto fetch = [&](int x, int y, int c) -> T {
        if (x >= x0 && x < x1 && y >= y0 && y < y1)
            return s.at(x, y, c);
        if (kind == 6)
            return value[c];
        const auto idx = [&](int i, int lo, int hi) -> int {
            if (i >= lo && i < hi)
                return i;
            if (kind == 1)
                return i < lo ? lo : hi - 1;
            return lo + int(mirrorIndex(i - lo, hi - lo));
        };
        return s.at(idx(x, x0, x1), idx(y, y0, y1), c);
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < ch; ++c) {
                T acc = s.at(x, y, c);
                if (any && !(mw == 1 && mh == 1)) {
                    bool first = true;
                    for (int i = 0; i < mh; ++i)
                        for (int j = 0; j < mw; ++j) {
                            if (!st[size_t(i * mw + j)])
                                continue;
                            const T v = fetch(x - rx + j, y - ry + i, c);
                            if (first || (dilate ? v > acc : v < acc))
                                acc = v;
                            first = false;
                        }
                }
                out[(size_t(y) * W + x) * ch + c] = acc;
            }
    return out;
}

// The odd grid the flat object stores (padding first) reflected through its
// centre: the element of the second pass of the compound operations.
inline Mask reflectedGrid(const Mask& k)
{
    const int mw = k.w | 1, mh = k.h | 1;
    std::vector<uint8_t> g(size_t(mw * mh), 0);
    for (int y = 0; y < k.h; ++y)
        for (int x = 0; x < k.w; ++x)
            g[size_t((y + mh - k.h) * mw + x + mw - k.w)] = k.m[size_t(y * k.w + x)] != 0;
    std::reverse(g.begin(), g.end());
    return {mw, mh, g, k.name + " reflected"};
}

// A reference result (W x H x ch, packed rows) as a source with margins.
template <class T>
Source<T> wrap(const std::vector<T>& img, int W, int H, int ch)
{
    Source<T> s = makeSource<T>(W, H, ch, 0);
    for (int y = 0; y < H; ++y)
        std::memcpy(s.region() + size_t(y) * (W + 2 * kMargin) * ch, img.data() + size_t(y) * W * ch,
                    size_t(W) * ch * sizeof(T));
    return s;
}

} // namespace morphkit
