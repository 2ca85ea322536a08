// Adaptive homogeneity-directed demosaicing of 8-bit and 16-bit Bayer
// images to RGB: green interpolated along the rows and along the columns,
// red and blue rebuilt from each direction's green, and per pixel the
// direction whose colours are locally more homogeneous in a luma-chroma
// space. One template over the sample type serves both depths and every
// cell phase; source positions beyond the image are mirrored, so the inner
// rectangle and the edge stripes run the same kernel.
#include "zylcolor.h"

#include "image/frame/roi.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Site classes: 0 red, 1 green on a blue row, 2 blue, 3 green on a red row.
// One column flips both bits, one row the low bit.
inline int ownSiteClass(int base, int64_t x, int64_t y)
{
    return base ^ ((x & 1) ? 3 : 0) ^ ((y & 1) ? 1 : 0);
}
constexpr int kClassOfGrid[4] = {2, 0, 1, 3};

// An index reflected at 0 and at last, the edge sample not repeated.
inline int64_t ownMirror(int64_t i, int64_t last)
{
    int64_t a = i < 0 ? -i : i;
    if (a > 2 * last)
        a -= 2 * last;
    if (a > last)
        a = 2 * last - a;
    return a;
}

inline int32_t ownFloorShift(int32_t v, int k)
{
    return v >> k; // arithmetic: toward minus infinity
}

template <class T>
struct AhdKernel {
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
        std::memcpy(&v, src + ownMirror(r, lastRow) * srcStep + ownMirror(c, lastCol) * int64_t(sizeof(T)), sizeof(T));
        return int32_t(v);
    }
    int cls(int64_t c, int64_t r) const { return ownSiteClass(base, c, r); }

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
                const int32_t t = ownFloorShift(a + b, 1) + ownFloorShift(2 * p - pa - pb, 2);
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
                    const int32_t other = clampT(int32_t(g1[j]) + ownFloorShift(d, 2));
                    rv = k == 0 ? s : other;
                    bv = k == 0 ? other : s;
                } else {
                    const int32_t row = clampT(s + ownFloorShift((raw(c - 1, r) - g1[j - 1]) + (raw(c + 1, r) - g1[j + 1]), 1));
                    const int32_t col = clampT(s + ownFloorShift((raw(c, r - 1) - g0[j]) + (raw(c, r + 1) - g2[j]), 1));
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
StatusCode ownccDemosaicAHD(const T* pSrc, RoiRect roi, RoiSize size, int32_t srcStep, T* pDst, int32_t dstStep, int32_t grid,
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
    const int base = kClassOfGrid[grid];
    // 16-bit work rows are counted in elements; band origins in whole
    // elements of the destination step.
    const int64_t wstep = sizeof(T) == 2 ? int64_t(workStep >> 1) : int64_t(workStep);
    const int64_t drow = sizeof(T) == 2 ? 2 * int64_t(dstStep / 2) : int64_t(dstStep);
    auto call = [&](int64_t rx, int64_t ry, int64_t rw, int64_t rh) {
        if (rw <= 0 || rh <= 0)
            return;
        AhdKernel<T> k{reinterpret_cast<const unsigned char*>(pSrc),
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
    int p = ownSiteClass(base, xi, yi);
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

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliDemosaicAHD_8u_C1C3R(const uint8_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t grid, uint8_t* pTmp, int32_t tmpStep)
{
    return ownccDemosaicAHD(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid, pTmp, tmpStep);
}
ZYLCOLOR_API StatusCode zyliDemosaicAHD_16u_C1C3R(const uint16_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint16_t* pDst, int32_t dstStep, int32_t grid, uint16_t* pTmp, int32_t tmpStep)
{
    return ownccDemosaicAHD(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid, pTmp, tmpStep);
}

} // extern "C"
