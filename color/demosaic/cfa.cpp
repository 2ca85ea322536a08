// Bayer images to RGB: bilinear over mirrored neighbours in the two-pixel
// band along the image edges, and inside it green along the direction of the
// smaller same-colour difference.
#include "zylcolor.h"

#include "color/demosaic/bayer.h"
#include "image/frame/roi.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace cc;

// The inner kernel of one phase (the cell code at the area's first pixel):
// reads two rows and columns around the area, writes width x 3 samples a row.
template <class T, int kCode>
void ownccCFAToRGBInner(const T* src, int64_t srcStep, int64_t w, int64_t h, T* dst, int64_t dstStep)
{
    for (int64_t y = 0; y < h; ++y) {
        const T* s = src + y * srcStep;
        T* d = dst + y * dstStep;
        const int64_t st = srcStep;
        for (int64_t x = 0; x < w; ++x) {
            const T* p = s + x;
            const int c = ownBayerColour(kCode, x, y);
            const uint32_t hm = (uint32_t(p[-1]) + p[1] + 1) >> 1;
            const uint32_t vm = (uint32_t(p[-st]) + p[st] + 1) >> 1;
            uint32_t r, g, b;
            if (c == kGreen) {
                g = p[0];
                if (ownRowColour(kCode, x, y) == kRed)
                    r = hm, b = vm;
                else
                    r = vm, b = hm;
            } else {
                const uint32_t dm = (uint32_t(p[-st - 1]) + p[-st + 1] + p[st - 1] + p[st + 1] + 2) >> 2;
                const uint32_t qm = (uint32_t(p[-1]) + p[1] + p[-st] + p[st] + 2) >> 2;
                const uint32_t dv = uint32_t(std::abs(int32_t(p[-2 * st]) - int32_t(p[2 * st])));
                const uint32_t dh = uint32_t(std::abs(int32_t(p[-2]) - int32_t(p[2])));
                g = dv > dh ? hm : dh > dv ? vm : qm;
                if (c == kRed)
                    r = p[0], b = dm;
                else
                    r = dm, b = p[0];
            }
            d[3 * x] = T(r);
            d[3 * x + 1] = T(g);
            d[3 * x + 2] = T(b);
        }
    }
}

template <class T>
using InnerFn = void (*)(const T*, int64_t, int64_t, int64_t, T*, int64_t);

// Bilinear at one band pixel, neighbours beyond the image mirrored without
// repeating the edge pixel.
template <class T>
void ownccCFAToRGBBandPixel(const T* src, int64_t srcStep, int64_t W, int64_t H, int code, int64_t X, int64_t Y, T* out)
{
    auto mx = [W](int64_t x) { return x < 0 ? -x : x >= W ? 2 * (W - 1) - x : x; };
    auto my = [H](int64_t y) { return y < 0 ? -y : y >= H ? 2 * (H - 1) - y : y; };
    auto at = [&](int64_t dx, int64_t dy) -> uint32_t { return src[my(Y + dy) * srcStep + mx(X + dx)]; };
    const int c = ownBayerColour(code, X, Y);
    const uint32_t self = at(0, 0);
    uint32_t r, g, b;
    if (c == kGreen) {
        const uint32_t hm = (at(-1, 0) + at(1, 0) + 1) >> 1, vm = (at(0, -1) + at(0, 1) + 1) >> 1;
        g = self;
        if (ownRowColour(code, X, Y) == kRed)
            r = hm, b = vm;
        else
            r = vm, b = hm;
    } else {
        const uint32_t axial = (at(0, -1) + at(0, 1) + at(-1, 0) + at(1, 0) + 2) >> 2;
        const uint32_t diag = (at(-1, -1) + at(1, -1) + at(-1, 1) + at(1, 1) + 2) >> 2;
        g = axial;
        if (c == kRed)
            r = self, b = diag;
        else
            r = diag, b = self;
    }
    out[0] = T(r);
    out[1] = T(g);
    out[2] = T(b);
}

template <class T>
StatusCode ownccCFAToRGB(const T* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, T* pDst, int32_t dstStep,
                         int32_t grid)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (srcSize.width < 2 || srcSize.height < 2)
        return StatusBadSize;
    if (uint32_t(grid) > 3u)
        return StatusBadArgument;
    // A region that does not start inside the image, or is empty, has no
    // pixel to convert.
    if (srcRoi.x < 0 || srcRoi.y < 0 || srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height || srcRoi.width < 1 ||
        srcRoi.height < 1)
        return StatusBadSize;
    const int64_t W = srcSize.width, H = srcSize.height, x = srcRoi.x, y = srcRoi.y;
    const int64_t w = std::min<int64_t>(srcRoi.width, W - x), h = std::min<int64_t>(srcRoi.height, H - y);
    // Steps in whole elements (a 16-bit step of s bytes advances s >> 1).
    constexpr int kShift = sizeof(T) == 2 ? 1 : 0;
    const int64_t ss = int64_t(srcStep >> kShift), ds = int64_t(dstStep >> kShift);
    const int64_t cx0 = std::max<int64_t>(x, 2), cx1 = std::min<int64_t>(x + w - 1, W - 3);
    const int64_t cy0 = std::max<int64_t>(y, 2), cy1 = std::min<int64_t>(y + h - 1, H - 3);
    // The band: every region pixel outside the inner columns or rows.
    for (int64_t Y = y; Y < y + h; ++Y) {
        const bool bandRow = Y < 2 || Y > H - 3;
        for (int64_t X = x; X < x + w; ++X) {
            if (!bandRow && X >= 2 && X <= W - 3)
                continue;
            ownccCFAToRGBBandPixel(pSrc, ss, W, H, grid, X, Y, pDst + (Y - y) * ds + 3 * (X - x));
        }
    }
    if (cx1 >= cx0 && cy1 >= cy0) {
        static constexpr InnerFn<T> kInner[4] = {ownccCFAToRGBInner<T, 0>, ownccCFAToRGBInner<T, 1>,
                                                 ownccCFAToRGBInner<T, 2>, ownccCFAToRGBInner<T, 3>};
        kInner[ownBayerShift(grid, cx0, cy0)](pSrc + cy0 * ss + cx0, ss, cx1 - cx0 + 1, cy1 - cy0 + 1,
                                              pDst + (cy0 - y) * ds + 3 * (cx0 - x), ds);
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliCFAToRGB_8u_C1C3R(const uint8_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t grid, int32_t interpolation)
{
    (void)interpolation;
    return ownccCFAToRGB(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid);
}
ZYLCOLOR_API StatusCode zyliCFAToRGB_16u_C1C3R(const uint16_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint16_t* pDst, int32_t dstStep, int32_t grid, int32_t interpolation)
{
    (void)interpolation;
    return ownccCFAToRGB(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid);
}

} // extern "C"
