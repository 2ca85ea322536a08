// Adaptive homogeneity-directed demosaicing: a plain whole-plane reference
// of the directional interpolation, the homogeneity map and the direction
// choice on the mirrored image, with the region split into the inner
// rectangle and its stripes (each starting its rows horizontal), over every
// grid, both types and several regions; plus the checks.
#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>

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

// The kernel as it first stood, one pixel at a time with every source
// position mirrored and every value recomputed where it is used: the
// reference that the row and vector paths must match bit for bit.
namespace perpixel {

// Site classes: 0 red, 1 green on a blue row, 2 blue, 3 green on a red row.
// One column flips both bits, one row the low bit.
inline int refSiteClass(int base, int64_t x, int64_t y)
{
    return base ^ ((x & 1) ? 3 : 0) ^ ((y & 1) ? 1 : 0);
}
constexpr int kRefClassOfGrid[4] = {2, 0, 1, 3};

// An index reflected at 0 and at last, the edge sample not repeated.
inline int64_t refMirror(int64_t i, int64_t last)
{
    int64_t a = i < 0 ? -i : i;
    if (a > 2 * last)
        a -= 2 * last;
    if (a > last)
        a = 2 * last - a;
    return a;
}

inline int32_t refFloorShift(int32_t v, int k)
{
    return v >> k; // arithmetic: toward minus infinity
}

template <class T>
struct PerPixelKernel {
    static constexpr int32_t kMax = std::numeric_limits<T>::max();
    using SignedMap = std::conditional_t<sizeof(T) == 1, int8_t, int16_t>;

    const unsigned char* src;
    int64_t srcStep;       // bytes
    int64_t lastCol, lastRow;
    int base;              // class of source pixel (0, 0)
    int64_t x, y, w, h;    // the rectangle
    T* work;
    int64_t workStep;      // elements
    unsigned char* dst;
    int64_t dstStep;       // bytes

    int32_t raw(int64_t c, int64_t r) const
    {
        T v;
        std::memcpy(&v, src + refMirror(r, lastRow) * srcStep + refMirror(c, lastCol) * int64_t(sizeof(T)), sizeof(T));
        return int32_t(v);
    }
    int cls(int64_t c, int64_t r) const { return refSiteClass(base, c, r); }

    // Work rows: greens of both directions (rings of 5), red and blue of both
    // directions (rings of 4), the difference map (ring of 4). Plane entry j
    // is column x - 3 + j, map entry m column x - 1 + m.
    static int64_t mod(int64_t a, int64_t n) { return ((a % n) + n) % n; }
    T* green(int dir, int64_t r) const { return work + (2 * mod(r - y + 3, 5) + dir) * workStep; }
    T* colour(int dir, int c /*0 red, 1 blue*/, int64_t r) const
    {
        return work + (10 + 5 * mod(r - y + 2, 4) + 2 * c + dir) * workStep;
    }
    T* map(int64_t r) const { return work + (14 + 5 * mod(r - y - 1, 4)) * workStep; }

    static int32_t clampT(int32_t v) { return std::clamp(v, 0, kMax); }

    // Green of row r, both directions.
    void greenRow(int64_t r) const
    {
        T* gh = green(0, r);
        T* gv = green(1, r);
        for (int64_t j = 0; j < w + 6; ++j) {
            const int64_t c = x - 3 + j;
            const int k = cls(c, r);
            const int32_t p = raw(c, r);
            if (k == 1 || k == 3) {
                gh[j] = gv[j] = T(p);
                continue;
            }
            auto est = [p](int32_t a, int32_t b, int32_t pa, int32_t pb) {
                const int32_t t = refFloorShift(a + b, 1) + refFloorShift(2 * p - pa - pb, 2);
                return std::min(std::max(t, std::min(a, b)), std::max(a, b));
            };
            gh[j] = T(est(raw(c - 1, r), raw(c + 1, r), raw(c - 2, r), raw(c + 2, r)));
            gv[j] = T(est(raw(c, r - 1), raw(c, r + 1), raw(c, r - 2), raw(c, r + 2)));
        }
    }

    // Red and blue of row r at columns x - 2 .. x + w + 1, both directions.
    void colourRow(int64_t r) const
    {
        for (int dir = 0; dir < 2; ++dir) {
            const T* g0 = green(dir, r - 1);
            const T* g1 = green(dir, r);
            const T* g2 = green(dir, r + 1);
            T* red = colour(dir, 0, r);
            T* blue = colour(dir, 1, r);
            for (int64_t j = 1; j < w + 5; ++j) {
                const int64_t c = x - 3 + j;
                const int k = cls(c, r);
                const int32_t s = raw(c, r);
                int32_t rv, bv;
                if (k == 0 || k == 2) {
                    const int32_t d = raw(c - 1, r - 1) + raw(c + 1, r - 1) + raw(c - 1, r + 1) + raw(c + 1, r + 1) - g0[j - 1] -
                                      g0[j + 1] - g2[j - 1] - g2[j + 1];
                    const int32_t other = clampT(int32_t(g1[j]) + refFloorShift(d, 2));
                    rv = k == 0 ? s : other;
                    bv = k == 0 ? other : s;
                } else {
                    const int32_t row = clampT(s + refFloorShift((raw(c - 1, r) - g1[j - 1]) + (raw(c + 1, r) - g1[j + 1]), 1));
                    const int32_t col = clampT(s + refFloorShift((raw(c, r - 1) - g0[j]) + (raw(c, r + 1) - g2[j]), 1));
                    // Green on a red row: red left and right, blue above and below.
                    rv = k == 3 ? row : col;
                    bv = k == 3 ? col : row;
                }
                red[j] = T(rv);
                blue[j] = T(bv);
            }
        }
    }

    struct Yuv {
        int32_t y, u, v;
    };
    Yuv yuv(int dir, int64_t r, int64_t j) const
    {
        const int32_t R = colour(dir, 0, r)[j], G = green(dir, r)[j], B = colour(dir, 1, r)[j];
        return {(66 * R + 129 * G + 25 * B + 128) >> 8, (112 * B - 38 * R - 74 * G + 128) >> 8,
                (112 * R - 94 * G - 18 * B + 128) >> 8};
    }

    // The difference map of row r at columns x - 1 .. x + w.
    void mapRow(int64_t r) const
    {
        T* m = map(r);
        for (int64_t i = 0; i < w + 2; ++i) {
            const int64_t j = i + 2; // plane entry of the pixel
            Yuv p[2], n[2][4];
            for (int dir = 0; dir < 2; ++dir) {
                p[dir] = yuv(dir, r, j);
                n[dir][0] = yuv(dir, r, j - 1);
                n[dir][1] = yuv(dir, r, j + 1);
                n[dir][2] = yuv(dir, r - 1, j);
                n[dir][3] = yuv(dir, r + 1, j);
            }
            uint32_t dl[2][4], dc[2][4];
            for (int dir = 0; dir < 2; ++dir)
                for (int q = 0; q < 4; ++q) {
                    dl[dir][q] = uint32_t(std::abs(p[dir].y - n[dir][q].y));
                    const int64_t du = p[dir].u - n[dir][q].u, dv = p[dir].v - n[dir][q].v;
                    dc[dir][q] = uint32_t(du * du + dv * dv);
                }
            const uint32_t epsL = std::min(std::max(dl[0][0], dl[0][1]), std::max(dl[1][2], dl[1][3]));
            const uint32_t epsC = std::min(std::max(dc[0][0], dc[0][1]), std::max(dc[1][2], dc[1][3]));
            int hom[2] = {0, 0};
            for (int dir = 0; dir < 2; ++dir)
                for (int q = 0; q < 4; ++q)
                    hom[dir] += (dl[dir][q] <= epsL && dc[dir][q] <= epsC) ? 1 : 0;
            m[i] = T(SignedMap(hom[0] - hom[1]));
        }
    }

    void outputRow(int64_t r) const
    {
        const T* m0 = map(r - 1);
        const T* m1 = map(r);
        const T* m2 = map(r + 1);
        auto mv = [](const T* m, int64_t i) { return int32_t(SignedMap(m[i])); };
        bool vertical = false;
        unsigned char* d = dst + (r - y) * dstStep;
        for (int64_t i = 0; i < w; ++i) {
            int32_t t = 0;
            for (int64_t k = i; k < i + 3; ++k)
                t += mv(m0, k) + mv(m1, k) + mv(m2, k);
            if (t != 0)
                vertical = t < 0;
            const int dir = vertical ? 1 : 0;
            const int64_t j = i + 3;
            const T out[3] = {colour(dir, 0, r)[j], green(dir, r)[j], colour(dir, 1, r)[j]};
            std::memcpy(d + 3 * i * int64_t(sizeof(T)), out, sizeof out);
        }
    }

    void run() const
    {
        for (int64_t s = y - 6; s < y + h; ++s) {
            greenRow(s + 3);
            if (s + 2 >= y - 2)
                colourRow(s + 2);
            if (s + 1 >= y - 1)
                mapRow(s + 1);
            if (s >= y)
                outputRow(s);
        }
    }
};

// The region: clipped at the right and bottom, a negative origin raised to
// 0; an inner rectangle starting on a red site with an even size, at least
// five pixels inside the image, and the stripes around it, each a kernel
// call of its own (so each starts its rows horizontal).
template <class T>
StatusCode perPixelAHD(const T* pSrc, RoiRect roi, RoiSize size, int32_t srcStep, T* pDst, int32_t dstStep, int32_t grid,
                            T* pWork, int32_t workStep)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (size.width < 5 || size.height < 5)
        return StatusBadSize;
    if (uint32_t(grid) > 3u)
        return StatusBadArgument;
    const int64_t W = size.width, H = size.height;
    const int64_t x0 = std::max<int64_t>(roi.x, 0), y0 = std::max<int64_t>(roi.y, 0);
    const int64_t w = roi.width + std::min<int64_t>(0, W - (x0 + roi.width));
    const int64_t h = roi.height + std::min<int64_t>(0, H - (y0 + roi.height));
    if (w <= 0 || h <= 0)
        return StatusOk;
    const int base = kRefClassOfGrid[grid];
    // 16-bit work rows are counted in elements; band origins in whole
    // elements of the destination step.
    const int64_t wstep = sizeof(T) == 2 ? int64_t(workStep >> 1) : int64_t(workStep);
    const int64_t drow = sizeof(T) == 2 ? 2 * int64_t(dstStep / 2) : int64_t(dstStep);
    auto call = [&](int64_t rx, int64_t ry, int64_t rw, int64_t rh) {
        if (rw <= 0 || rh <= 0)
            return;
        PerPixelKernel<T> k{reinterpret_cast<const unsigned char*>(pSrc),
                       srcStep,
                       W - 1,
                       H - 1,
                       base,
                       rx,
                       ry,
                       rw,
                       rh,
                       pWork,
                       wstep,
                       reinterpret_cast<unsigned char*>(pDst) + (ry - y0) * drow + (rx - x0) * 3 * int64_t(sizeof(T)),
                       dstStep};
        k.run();
    };
    int64_t xi = std::max<int64_t>(roi.x, 5), yi = std::max<int64_t>(roi.y, 5);
    int64_t wi = std::max<int64_t>(0, std::min(W - 5, x0 + w) - xi);
    int64_t hi = std::max<int64_t>(0, std::min(H - 5, y0 + h) - yi);
    int p = refSiteClass(base, xi, yi);
    if (p == 2 || p == 3) {
        ++xi;
        --wi;
        p = 3 - p;
    }
    if (p == 1) {
        ++yi;
        --hi;
    }
    if (wi < 2 || hi < 2) {
        call(x0, y0, w, h);
        return StatusOk;
    }
    wi &= ~int64_t(1);
    hi &= ~int64_t(1);
    call(xi, yi, wi, hi);
    call(x0, y0, w, yi - y0);
    call(x0, yi + hi, w, (y0 + h) - (yi + hi));
    call(x0, yi, xi - x0, hi);
    call(xi + wi, yi, (x0 + w) - (xi + wi), hi);
    return StatusOk;
}

} // namespace perpixel

// Scenes that reach every branch: noise, a flat field (every sum a tie),
// the two extremes only, lone spikes or thin lines in a flat field (long
// runs of ties after a decided pixel), stripes across the rows or down the
// columns (each direction wins, ties on the flanks) and a noisy ramp.
template <class T>
std::vector<T> ahdScene(int kind, int W, int H, std::mt19937& g)
{
    const int maxV = std::numeric_limits<T>::max();
    std::vector<T> v(size_t(W) * H);
    const int sh = int(g() % 40);
    for (int yy = 0; yy < H; ++yy)
        for (int xx = 0; xx < W; ++xx) {
            int e = 0;
            switch (kind) {
            case 0: e = int(g() % (maxV + 1u)); break;
            case 1: e = maxV / 3; break;
            case 2: e = (g() & 1) ? maxV : 0; break;
            case 3: e = ((xx / 3) & 1) ? maxV - int(g() % 4) : int(g() % 4); break;
            case 4: e = ((yy / 2) & 1) ? maxV - int(g() % 4) : int(g() % 4); break;
            case 5: e = g() % 40 ? maxV / 2 : maxV; break;
            case 6: // a line down the image every 40 columns, halfway between them short bars along the rows
                e = (xx + sh) % 40 == 0 || ((xx + sh) % 40 >= 19 && (xx + sh) % 40 <= 21 && yy % 2 == 0) ? maxV : maxV / 2;
                break;
            case 7: // a lone line down the image every 64 columns: long runs of ties after a vertical choice
                e = (xx + sh) % 64 == 0 ? maxV : maxV / 2;
                break;
            default: e = std::clamp(xx * (maxV / 60) + yy * (maxV / 90) + int(g() % 9) - 4, 0, maxV); break;
            }
            v[size_t(yy) * W + xx] = T(e);
        }
    return v;
}

// One call against the per-pixel kernel: every output element, and no work
// row written past w + 6 elements (the buffer ends with the last row's).
template <class T>
void matchOne(Fn<T> fn, const std::vector<T>& src, RoiSize sz, RoiRect roi, int grid, const std::string& what)
{
    constexpr int kPad = 5; // elements after each work row but the last
    const int rw = roi.width, rh = roi.height;
    const int dstStep = 3 * rw + 4; // elements
    const int wstep = rw + 6 + kPad;
    std::vector<T> want(size_t(dstStep) * rh + 8, T(0x5A)), got(want);
    std::vector<T> work(size_t(wstep) * 29 + rw + 6, T(0xA5)), refWork(work);
    const int32_t bs = int32_t(sizeof(T));
    ASSERT_EQ(perpixel::perPixelAHD(src.data(), roi, sz, sz.width * bs, want.data(), dstStep * bs, grid, refWork.data(), wstep * bs), StatusOk);
    ASSERT_EQ(fn(src.data(), roi, sz, sz.width * bs, got.data(), dstStep * bs, grid, work.data(), wstep * bs), StatusOk) << what;
    for (size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(int(got[i]), int(want[i])) << what << " element " << i % dstStep << " of row " << i / dstStep;
    for (int r = 0; r < 29; ++r)
        for (int j = rw + 6; j < wstep; ++j)
            ASSERT_EQ(int(work[size_t(r) * wstep + j]), int(T(0xA5))) << what << " work row " << r << " entry " << j;
}

template <class T>
void matchPerPixel(Fn<T> fn)
{
    std::mt19937 g(97);
    std::vector<int> widths;
    for (int rw = 1; rw <= 70; ++rw)
        widths.push_back(rw);
    for (int rw : {127, 128, 129, 141, 142, 143, 160, 161, 300}) // rows of several spans of the map pass
        widths.push_back(rw);
    for (int rw : widths)
        for (int grid = 0; grid < 4; ++grid)
            for (const auto& o : {std::array<int, 2>{0, 0}, std::array<int, 2>{1, 3}, std::array<int, 2>{7, 5}}) {
                const int W = std::max(5, o[0] + rw + rw % 4), H = 12 + rw % 5;
                const int rh = H - o[1] - (rw & 1);
                const int kind = (rw + grid + o[0]) % 9;
                const std::vector<T> src = ahdScene<T>(kind, W, H, g);
                matchOne<T>(fn, src, {W, H}, {o[0], o[1], rw, rh}, grid,
                            "width " + std::to_string(rw) + " grid " + std::to_string(grid) + " origin " + std::to_string(o[0]) + "," +
                                std::to_string(o[1]) + " scene " + std::to_string(kind));
            }
}

TEST(ColorAHD, RowsMatchPerPixelKernel)
{
    matchPerPixel<uint8_t>(zyliDemosaicAHD_8u_C1C3R);
    matchPerPixel<uint16_t>(zyliDemosaicAHD_16u_C1C3R);
}

// Regions wider and taller than the kernel's tiles (more than 3072 columns
// of bytes, 1984 of 16-bit samples, 512 rows), so rows are carried from tile
// to tile and bands restart, with the inner rectangle's sides and the
// region's off-grid start in different tiles; random samples and the long
// runs of ties that carry a vertical choice across a tile's edge.
template <class T>
void matchWide(Fn<T> fn, int W)
{
    std::mt19937 g(5);
    const int H = 530;
    for (int kind : {0, 7}) {
        const std::vector<T> src = ahdScene<T>(kind, W, H, g);
        matchOne<T>(fn, src, {W, H}, {1, 2, W - 1, H - 2}, 1 + kind % 2, "scene " + std::to_string(kind));
    }
}

TEST(ColorAHD, WideAndTallRegionsMatchPerPixelKernel)
{
    matchWide<uint8_t>(zyliDemosaicAHD_8u_C1C3R, 4200);
    matchWide<uint16_t>(zyliDemosaicAHD_16u_C1C3R, 2200);
}

} // namespace
