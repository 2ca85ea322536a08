// Adaptive homogeneity-directed demosaicing: a plain whole-plane reference
// of the directional interpolation, the homogeneity map and the direction
// choice on the mirrored image, with the region split into the inner
// rectangle and its stripes (each starting its rows horizontal), over every
// grid, both types and several regions; plus the checks.
#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using zyltest::GuardedImage;

struct Ref {
    int W, H, grid, maxV;
    std::vector<int> img;
    int cls(int x, int y) const
    {
        static const int base[4] = {2, 0, 1, 3};
        return base[grid] ^ ((x & 1) ? 3 : 0) ^ ((y & 1) ? 1 : 0);
    }
    static int mir(int i, int last)
    {
        int a = std::abs(i);
        if (a > 2 * last)
            a -= 2 * last;
        return a > last ? 2 * last - a : a;
    }
    int S(int x, int y) const { return img[size_t(mir(y, H - 1) * W + mir(x, W - 1))]; }
    static int fl(int v, int k) { return int(std::floor(v / double(1 << k))); }
    // Green of direction d (0 rows, 1 columns).
    int G(int d, int x, int y) const
    {
        const int k = cls(x, y), p = S(x, y);
        if (k == 1 || k == 3)
            return p;
        const int a = d ? S(x, y - 1) : S(x - 1, y), b = d ? S(x, y + 1) : S(x + 1, y);
        const int pa = d ? S(x, y - 2) : S(x - 2, y), pb = d ? S(x, y + 2) : S(x + 2, y);
        const int t = fl(a + b, 1) + fl(2 * p - pa - pb, 2);
        return std::clamp(t, std::min(a, b), std::max(a, b));
    }
    std::array<int, 3> rgb(int d, int x, int y) const
    {
        const int k = cls(x, y), s = S(x, y);
        auto clip = [this](int v) { return std::clamp(v, 0, maxV); };
        if (k == 0 || k == 2) {
            int sum = 0;
            for (int dy : {-1, 1})
                for (int dx : {-1, 1})
                    sum += S(x + dx, y + dy) - G(d, x + dx, y + dy);
            const int other = clip(G(d, x, y) + fl(sum, 2));
            return k == 0 ? std::array<int, 3>{s, G(d, x, y), other} : std::array<int, 3>{other, G(d, x, y), s};
        }
        const int row = clip(s + fl((S(x - 1, y) - G(d, x - 1, y)) + (S(x + 1, y) - G(d, x + 1, y)), 1));
        const int col = clip(s + fl((S(x, y - 1) - G(d, x, y - 1)) + (S(x, y + 1) - G(d, x, y + 1)), 1));
        return k == 3 ? std::array<int, 3>{row, s, col} : std::array<int, 3>{col, s, row};
    }
    std::array<int64_t, 3> yuv(int d, int x, int y) const
    {
        const auto c = rgb(d, x, y);
        const int64_t R = c[0], Gg = c[1], B = c[2];
        return {(66 * R + 129 * Gg + 25 * B + 128) >> 8, (112 * B - 38 * R - 74 * Gg + 128) >> 8,
                (112 * R - 94 * Gg - 18 * B + 128) >> 8};
    }
    mutable std::map<std::pair<int, int>, int> memo;
    int dmap(int x, int y) const
    {
        auto it = memo.find({x, y});
        if (it != memo.end())
            return it->second;
        const int nx[4] = {-1, 1, 0, 0}, ny[4] = {0, 0, -1, 1};
        int64_t dl[2][4], dc[2][4];
        for (int d = 0; d < 2; ++d) {
            const auto p = yuv(d, x, y);
            for (int q = 0; q < 4; ++q) {
                const auto n = yuv(d, x + nx[q], y + ny[q]);
                dl[d][q] = std::abs(p[0] - n[0]);
                dc[d][q] = (p[1] - n[1]) * (p[1] - n[1]) + (p[2] - n[2]) * (p[2] - n[2]);
            }
        }
        const int64_t L = std::min(std::max(dl[0][0], dl[0][1]), std::max(dl[1][2], dl[1][3]));
        const int64_t K = std::min(std::max(dc[0][0], dc[0][1]), std::max(dc[1][2], dc[1][3]));
        int hom[2] = {0, 0};
        for (int d = 0; d < 2; ++d)
            for (int q = 0; q < 4; ++q)
                hom[d] += dl[d][q] <= L && dc[d][q] <= K;
        return memo[{x, y}] = hom[0] - hom[1];
    }
    // One rectangle's output, rows starting horizontal.
    void rect(int rx, int ry, int rw, int rh, std::vector<std::array<int, 3>>& out) const
    {
        for (int y = ry; y < ry + rh; ++y) {
            bool vertical = false;
            for (int x = rx; x < rx + rw; ++x) {
                int t = 0;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i)
                        t += dmap(x + i, y + j);
                if (t)
                    vertical = t < 0;
                out[size_t(y * W + x)] = rgb(vertical ? 1 : 0, x, y);
            }
        }
    }
};

template <class T>
using Fn = StatusCode (*)(const T*, RoiRect, RoiSize, int32_t, T*, int32_t, int32_t, T*, int32_t);

template <class T>
void runType(Fn<T> fn)
{
    std::mt19937 g(41);
    const int maxV = std::numeric_limits<T>::max();
    for (RoiSize sz : {RoiSize{5, 5}, RoiSize{11, 8}, RoiSize{24, 17}})
        for (int grid = 0; grid < 4; ++grid)
            for (RoiRect r : {RoiRect{0, 0, sz.width, sz.height}, RoiRect{-3, -2, 10, 10}, RoiRect{3, 4, 9, 30}}) {
                Ref ref{sz.width, sz.height, grid, maxV, {}, {}};
                for (int i = 0; i < sz.width * sz.height; ++i)
                    ref.img.push_back(g() % 4 == 0 ? int(g() % (maxV + 1)) : (i % sz.width) * (maxV / 40) + (g() % 9));
                GuardedImage<T> s(sz.width, sz.height, 1, 2 * int(sizeof(T)));
                for (int y = 0; y < sz.height; ++y)
                    for (int x = 0; x < sz.width; ++x)
                        s.at(x, y) = T(ref.img[size_t(y * sz.width + x)]);
                const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
                const int w = r.width + std::min(0, sz.width - (x0 + r.width)), h = r.height + std::min(0, sz.height - (y0 + r.height));
                if (w <= 0 || h <= 0)
                    continue;
                GuardedImage<T> d(w, h, 3, 2 * int(sizeof(T)));
                std::vector<T> work(size_t(30) * (w + 8) + 16);
                const auto before = d.snapshot();
                const std::string what = zyltest::sizeName(sz) + " grid " + std::to_string(grid) + " region " + std::to_string(r.x) +
                                         "," + std::to_string(r.y);
                ASSERT_EQ(fn(s.ptr(), r, sz, s.step(), d.ptr(), d.step(), grid, work.data(), int32_t((w + 8) * sizeof(T))), StatusOk) << what;
                d.expectOnlyRegion(before, 0, what);
                // The split of the region, as the driver makes it.
                std::vector<std::array<int, 3>> want(size_t(sz.width) * sz.height);
                int xi = std::max(r.x, 5), yi = std::max(r.y, 5);
                int wi = std::max(0, std::min(sz.width - 5, x0 + w) - xi), hi = std::max(0, std::min(sz.height - 5, y0 + h) - yi);
                int p = ref.cls(xi, yi);
                if (p == 2 || p == 3)
                    ++xi, --wi, p = 3 - p;
                if (p == 1)
                    ++yi, --hi;
                if (wi < 2 || hi < 2) {
                    ref.rect(x0, y0, w, h, want);
                } else {
                    wi &= ~1, hi &= ~1;
                    ref.rect(xi, yi, wi, hi, want);
                    ref.rect(x0, y0, w, yi - y0, want);
                    ref.rect(x0, yi + hi, w, y0 + h - yi - hi, want);
                    ref.rect(x0, yi, xi - x0, hi, want);
                    ref.rect(xi + wi, yi, x0 + w - xi - wi, hi, want);
                }
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        for (int k = 0; k < 3; ++k)
                            ASSERT_EQ(int(d.at(x, y, k)), want[size_t((y0 + y) * sz.width + x0 + x)][size_t(k)])
                                << what << " pixel " << x << "," << y << " channel " << k;
            }
}

TEST(ColorAHD, EveryGridTypeAndRegion)
{
    runType<uint8_t>(zyliDemosaicAHD_8u_C1C3R);
    runType<uint16_t>(zyliDemosaicAHD_16u_C1C3R);
}

TEST(ColorAHD, ChecksAndConstant)
{
    std::vector<uint8_t> s(100, 77), d(300, 1), work(30 * 16);
    EXPECT_EQ(zyliDemosaicAHD_8u_C1C3R(s.data(), {0, 0, 10, 10}, {10, 4}, 10, d.data(), 30, 0, work.data(), 16), StatusBadSize);
    EXPECT_EQ(zyliDemosaicAHD_8u_C1C3R(s.data(), {0, 0, 10, 10}, {10, 10}, 10, d.data(), 30, 4, work.data(), 16), StatusBadArgument);
    EXPECT_EQ(zyliDemosaicAHD_8u_C1C3R(s.data(), {0, 0, 10, 10}, {4, 4}, 10, nullptr, 30, 9, work.data(), 16), StatusNullPointer);
    EXPECT_EQ(zyliDemosaicAHD_8u_C1C3R(s.data(), {20, 0, 10, 10}, {10, 10}, 10, d.data(), 30, 0, work.data(), 16), StatusOk);
    for (uint8_t v : d)
        ASSERT_EQ(v, 1);
    ASSERT_EQ(zyliDemosaicAHD_8u_C1C3R(s.data(), {0, 0, 10, 10}, {10, 10}, 10, d.data(), 30, 1, work.data(), 16), StatusOk);
    for (uint8_t v : d)
        ASSERT_EQ(v, 77);
}

} // namespace
