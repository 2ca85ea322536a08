// Nearest-neighbour resize over the ratios and widths that pick each way a
// row is copied: blocks whose source pixels lie in one or two vector-wide
// windows, blocks too spread out for them, the ends of rows where a window
// or a four-byte read would pass the last pixel read, short rows, rows
// repeated from the row before, and tiles starting anywhere. The source is
// held in a buffer of exactly its pixels (no row padding, nothing after the
// last row), so a read past what the copy needs leaves the buffer; 32-bit
// pixels carry arbitrary bit patterns (NaNs, negative zero, denormals).
#include "image/resize_kit.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace rz;

int under(int i, int src, int dst)
{
    return int(double(i + 0.5) * src / dst - 1e-10);
}

template <class T>
void check(RoiSize from, RoiSize to, int c, std::mt19937& gen)
{
    Spec sp;
    build(sp, Kind::Nearest, from, to);
    std::vector<T> src(size_t(from.width) * from.height * c);
    for (T& v : src) {
        const uint32_t bits = uint32_t(gen());
        std::memcpy(&v, &bits, sizeof(T));
    }
    const int64_t stride = int64_t(from.width) * c;
    const std::string what = std::string(zyltest::typeName<T>()) + " C" + std::to_string(c) + " " +
                             zyltest::sizeName(from) + "->" + zyltest::sizeName(to);
    for (bool tiled : {false, true}) {
        std::vector<int> xs{0, to.width}, ys{0, to.height};
        if (tiled) {
            xs = {0};
            ys = {0};
            while (xs.back() < to.width)
                xs.push_back(std::min(to.width, xs.back() + 1 + int(gen() % 53)));
            while (ys.back() < to.height)
                ys.push_back(std::min(to.height, ys.back() + 1 + int(gen() % 3)));
        }
        GuardedImage<T> dst(to.width, to.height, c);
        const auto before = dst.snapshot();
        for (size_t a = 0; a + 1 < ys.size(); ++a)
            for (size_t b = 0; b + 1 < xs.size(); ++b) {
                const RoiPoint off{xs[b], ys[a]};
                const RoiSize tile{xs[b + 1] - xs[b], ys[a + 1] - ys[a]};
                RoiPoint so{};
                ASSERT_EQ(zyliResizeGetSrcOffset_8u(sp.get(), off, &so), StatusOk);
                std::vector<uint8_t> buf = workBuffer(sp.get(), tile, c);
                const T* ps = src.data() + int64_t(so.y) * stride + int64_t(so.x) * c;
                T* pd = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst.ptr()) + int64_t(off.y) * dst.step()) +
                        int64_t(off.x) * c;
                ASSERT_EQ(nearest<T>(c)(ps, int32_t(stride * int64_t(sizeof(T))), pd, dst.step(), off, tile, sp.get(),
                                        buf.data()),
                          StatusOk)
                    << what;
            }
        dst.expectOnlyRegion(before, 0, what);
        for (int y = 0; y < to.height; ++y)
            for (int x = 0; x < to.width; ++x) {
                const T* want = src.data() + int64_t(under(y, from.height, to.height)) * stride +
                                int64_t(under(x, from.width, to.width)) * c;
                ASSERT_EQ(std::memcmp(&dst.at(x, y, 0), want, sizeof(T) * c), 0)
                    << what << (tiled ? " tiled" : "") << " at (" << x << ", " << y << ")";
            }
    }
}

TEST(ResizeNearest, EveryRowPathCopiesThePixelUnderTheCentre)
{
    // Widths: upscales (one window), 1.5 and 2 times down (two windows),
    // just over 2 down (some blocks fit, some do not), 4 down (none fit),
    // widths below one block and with every kind of tail; heights repeat
    // rows when they grow.
    const RoiSize sizes[][2] = {{{64, 9}, {96, 13}},  {{1, 2}, {40, 5}},   {{37, 3}, {211, 4}}, {{300, 4}, {200, 3}},
                                {{320, 3}, {160, 7}}, {{335, 3}, {160, 2}}, {{660, 2}, {160, 2}}, {{50, 3}, {37, 3}},
                                {{16, 2}, {16, 2}},   {{17, 1}, {8, 1}},    {{29, 5}, {11, 3}},  {{1000, 2}, {999, 3}}};
    std::mt19937 gen(11);
    for (const auto& p : sizes) {
        for (int c : {1, 3, 4})
            check<uint8_t>(p[0], p[1], c, gen);
        check<float>(p[0], p[1], 1, gen);
    }
}

} // namespace
