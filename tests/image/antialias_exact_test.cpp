// Antialiasing resize bit for bit against the engine's scalar arithmetic,
// computed here from the spec object's own tables: per tap row the
// horizontal sum of products from 0 in tap order, then the vertical taps as
// a fused multiply-add chain, rounded to nearest and saturated; taps beyond
// a side not in memory folded by the border kind. Borders in memory on
// every side send the whole tile through the interior (and its vector
// horizontal taps), the others through the frame bands as well; values at
// the type's extremes, tiles whose pixel counts leave every remainder of a
// group of four and end at the source's last column.
#include "zylimage.h"

#include "image/resize/spec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

template <class T>
using Fn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiPoint, RoiSize, BorderKind, const T*, const ResizeSpec*,
                          uint8_t*);

template <class T>
Fn<T> fn(int c)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return c == 1 ? zyliResizeAntialiasing_8u_C1R : c == 3 ? zyliResizeAntialiasing_8u_C3R : zyliResizeAntialiasing_8u_C4R;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return c == 1 ? zyliResizeAntialiasing_16u_C1R : c == 3 ? zyliResizeAntialiasing_16u_C3R : zyliResizeAntialiasing_16u_C4R;
    else if constexpr (std::is_same_v<T, int16_t>)
        return c == 1 ? zyliResizeAntialiasing_16s_C1R : c == 3 ? zyliResizeAntialiasing_16s_C3R : zyliResizeAntialiasing_16s_C4R;
    else
        return c == 1 ? zyliResizeAntialiasing_32f_C1R : c == 3 ? zyliResizeAntialiasing_32f_C3R : zyliResizeAntialiasing_32f_C4R;
}

// Source values: mostly random, a third at the type's extremes (and, for
// floats, infinities and the largest finite values, whose sums overflow),
// or for floats only finite values of moderate size.
template <class T>
T value(std::mt19937& g, bool finite)
{
    const uint32_t r = g();
    if constexpr (std::is_floating_point_v<T>) {
        if (finite)
            return std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(g);
        const float ext[] = {0.0f, -0.0f, 3.0e38f, -3.0e38f, INFINITY, -INFINITY, 1e-40f, 1.0f};
        if (r % 3 == 0)
            return ext[(r / 3) % 8];
        return std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(g);
    } else {
        if (r % 3 == 0)
            return (r / 3) % 2 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        return T(g());
    }
}

template <class T>
T rounded(float v)
{
    if constexpr (std::is_floating_point_v<T>) {
        return v;
    } else {
        const float lo = float(std::numeric_limits<T>::min()), hi = float(std::numeric_limits<T>::max());
        return T(int32_t(std::nearbyint(std::min(std::max(v, lo), hi))));
    }
}

struct Case {
    int interp; // 2 linear, 6 cubic, 16 Lanczos 3
    RoiSize src, dst;
};

// Where a tap at p reads along an axis of n pixels: folded on a side not
// in memory, then clamped for sources shorter than the filter.
int64_t place(int64_t p, int64_t n, int kind, bool lowMem, bool highMem)
{
    if (p < 0 && !lowMem)
        p = kind == 1 ? 0 : kind == 3 ? -p : -p - 1;
    if (p >= n && !highMem)
        p = kind == 1 ? n - 1 : kind == 3 ? 2 * n - 2 - p : 2 * n - 1 - p;
    if (p < 0 && !lowMem)
        p = 0;
    if (p >= n && !highMem)
        p = n - 1;
    return p;
}

template <class T>
void check(const Case& k, int C, int border, bool finite)
{
    const bool top = border & 0x10, bottom = border & 0x20, left = border & 0x40, right = border & 0x80;
    const int kind = border & 0xF;
    int32_t size = 0, init = 0;
    ASSERT_EQ(zyliResizeGetSize_8u(k.src, k.dst, k.interp, 1, &size, &init), StatusOk);
    std::vector<uint8_t> mem(static_cast<size_t>(size)), ib(static_cast<size_t>(init));
    ResizeSpec* sp = reinterpret_cast<ResizeSpec*>(mem.data());
    const StatusCode st = k.interp == 2   ? zyliResizeAntialiasingLinearInit(k.src, k.dst, sp, ib.data())
                          : k.interp == 6 ? zyliResizeAntialiasingCubicInit(k.src, k.dst, 0.0f, 0.5f, sp, ib.data())
                                          : zyliResizeAntialiasingLanczosInit(k.src, k.dst, 3, sp, ib.data());
    ASSERT_EQ(st, StatusOk);
    const ResizeSpec* s = ownResizeSpec(sp);
    const ResizeAxis &ax = s->axisX, &ay = s->axisY;
    const int rx = s->supportX, ry = s->supportY, xt = 2 * rx, yt = 2 * ry;

    // The source lies inside real pixels wider than any filter window.
    const int m = 2 * std::max(k.src.width, k.src.height) + 8;
    const int64_t pw = k.src.width + 2 * m, ph = k.src.height + 2 * m;
    std::vector<T> src(size_t(pw * ph * C));
    std::mt19937 g(uint32_t(k.interp * 131 + k.src.width * 7 + C));
    for (T& v : src)
        v = value<T>(g, finite);
    const auto at = [&](int64_t x, int64_t y, int c) { return src[size_t(((y + m) * pw + x + m) * C + c)]; };
    // With no side in memory the source is copied to a buffer that ends at
    // its last pixel, so a read past it shows under the address sanitizer.
    const bool tight = (border & 0xF0) == 0;
    std::vector<T> own(tight ? size_t(k.src.width) * k.src.height * C : 0);
    for (size_t i = 0; i < own.size(); ++i)
        own[i] = at(int64_t(i / C) % k.src.width, int64_t(i / C) / k.src.width, int(i % C));
    const int64_t rowLen = tight ? k.src.width : pw;
    const T* origin = tight ? own.data() : &src[size_t((int64_t(m) * pw + m) * C)];
    const int32_t sstep = int32_t(rowLen * C * sizeof(T));

    const int dw = k.dst.width, dh = k.dst.height;
    std::vector<T> want(size_t(dw) * dh * C);
    for (int Y = 0; Y < dh; ++Y)
        for (int X = 0; X < dw; ++X)
            for (int c = 0; c < C; ++c) {
                float v = 0.0f;
                for (int t = 0; t < yt; ++t) {
                    const int64_t r = place(int64_t(ay.index[Y]) - ry + 1 + t, k.src.height, kind, top, bottom);
                    float h = 0.0f;
                    for (int q = 0; q < xt; ++q) {
                        const float p = ax.frac32f[X * xt + q] * float(at(place(int64_t(ax.index[X]) - rx + 1 + q, k.src.width, kind, left, right), r, c));
                        h = h + p;
                    }
                    v = std::fma(ay.frac32f[Y * yt + t], h, v);
                }
                want[(size_t(Y) * dw + X) * C + c] = rounded<T>(v);
            }

    // The whole image, then tiles of every width remainder that start
    // inside and end at the bottom right corner.
    struct Tile {
        RoiPoint off;
        RoiSize size;
    };
    std::vector<Tile> tiles{{{0, 0}, {dw, dh}}};
    for (int w = 1; w <= 7 && w < dw; ++w)
        tiles.push_back({{dw - w - 1, dh / 3}, {w + 1, dh - dh / 3}});
    tiles.push_back({{1, 0}, {dw - 2, dh}});
    for (const Tile& tl : tiles) {
        const std::string what = "interp " + std::to_string(k.interp) + " " + std::to_string(k.src.width) + "x" +
                                 std::to_string(k.src.height) + " to " + std::to_string(dw) + "x" + std::to_string(dh) +
                                 " C" + std::to_string(C) + " border " + std::to_string(border) + " tile at " + std::to_string(tl.off.x) + "," +
                                 std::to_string(tl.off.y) + " width " + std::to_string(tl.size.width);
        RoiPoint so{};
        ASSERT_EQ(zyliResizeGetSrcOffset_8u(sp, tl.off, &so), StatusOk);
        int32_t n = 0;
        ASSERT_EQ(zyliResizeGetBufferSize_8u(sp, tl.size, C, &n), StatusOk);
        std::vector<uint8_t> buf(static_cast<size_t>(n));
        std::vector<T> dst(size_t(dw) * dh * C);
        const T* ps = origin + (int64_t(so.y) * rowLen + so.x) * C;
        T* pd = &dst[(size_t(tl.off.y) * dw + tl.off.x) * C];
        ASSERT_EQ(fn<T>(C)(ps, sstep, pd, int32_t(dw * C * sizeof(T)), tl.off, tl.size, BorderKind(border), nullptr, sp,
                           buf.data()),
                  StatusOk)
            << what;
        int bad = 0;
        for (int Y = tl.off.y; Y < tl.off.y + tl.size.height && bad < 5; ++Y)
            for (int X = tl.off.x; X < tl.off.x + tl.size.width && bad < 5; ++X)
                for (int c = 0; c < C; ++c) {
                    const size_t i = (size_t(Y) * dw + X) * C + c;
                    if (std::memcmp(&dst[i], &want[i], sizeof(T)) != 0) {
                        ADD_FAILURE() << what << " at " << X << ", " << Y << " ch " << c << ": " << double(dst[i])
                                      << " want " << double(want[i]);
                        ++bad;
                    }
                }
    }
}

// Shrunk by 2, 3, 1.5 and 4, enlarged, and mixed; widths that leave each
// remainder of four.
const Case kCases[] = {
    {2, {64, 12}, {32, 6}},  {16, {64, 12}, {32, 6}}, {16, {61, 14}, {41, 9}}, {6, {93, 10}, {31, 5}},
    {2, {13, 7}, {30, 15}},  {16, {13, 7}, {29, 15}}, {6, {50, 9}, {25, 13}},  {16, {47, 20}, {22, 7}},
    {16, {203, 30}, {50, 7}}, // shrunk by about 4: filters of three groups of eight taps
};

template <class T>
void checkType(bool finite = false)
{
    for (const Case& k : kCases)
        for (int C : {1, 3, 4})
            for (int border : {0xF0, 1, 3, 4, 0x34, 0xC1})
                check<T>(k, C, border, finite);
}

TEST(ResizeAntialiasingExact, Bits8u)
{
    checkType<uint8_t>();
}

TEST(ResizeAntialiasingExact, Bits16u16s)
{
    checkType<uint16_t>();
    checkType<int16_t>();
}

// Floats also without extremes: a window of many taps nearly always holds
// one, and its infinite or overflowing sum would hide the order of the rest.
TEST(ResizeAntialiasingExact, Bits32f)
{
    checkType<float>();
    checkType<float>(true);
}

} // namespace
