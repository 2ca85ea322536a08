// Bayer images to BGRA by variable numbers of gradients: per pixel, eight
// directional gradients over the 5x5 neighbourhood, the directions below a
// threshold from their smallest and largest, and the mean colour differences
// along them; the two outermost rows and columns copy the nearest
// interpolated ones.
#include "zylcolor.h"

#include "color/demosaic/bayer.h"
#include "image/frame/roi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using namespace cc;

// One pixel: P(dy, dx) around it; gives own, and the two missing colours'
// differences, placed into B, G, R.
// (Rows are byte steps apart, whatever their alignment: samples are read
// through memcpy.)
template <class T>
struct VngPixel {
    const unsigned char* p;
    int64_t st; // source step in bytes
    int32_t P(int dy, int dx) const
    {
        T v;
        std::memcpy(&v, p + dy * st + dx * int64_t(sizeof(T)), sizeof(T));
        return int32_t(v);
    }
    int32_t A(int dy0, int dx0, int dy1, int dx1) const { return std::abs(P(dy0, dx0) - P(dy1, dx1)); }
};

template <class T>
inline int32_t ownVngColour(int32_t own, int32_t sum, int32_t ownSum, int n)
{
    constexpr int32_t kMax = std::numeric_limits<T>::max();
    const float q = float(sum - ownSum) / float(2 * n);
    const int32_t v = own + int32_t(std::nearbyint(q));
    return std::clamp(v, 0, kMax);
}

// The factor of a channel: rounded product, NaN or 2^31 and beyond give 0.
template <class T>
inline int32_t ownVngFactor(int32_t v, float f)
{
    const float x = std::nearbyint(float(v) * f);
    if (!(x < 2147483648.0f) || !(x > -2147483649.0f))
        return 0;
    return std::clamp(int32_t(x), 0, int32_t(std::numeric_limits<T>::max()));
}

template <class T>
void ownccCFAToBGRA_VNGInner(const unsigned char* src, int64_t srcStep, int64_t w, int64_t h, const float* factors,
                             unsigned char* dst, int64_t dstStep, int code)
{
    const bool scale = factors && !(factors[0] == 1.0f && factors[1] == 1.0f && factors[2] == 1.0f);
    for (int64_t y = 0; y < h; ++y) {
        const unsigned char* srow = reinterpret_cast<const unsigned char*>(src) + y * srcStep;
        unsigned char* drow = reinterpret_cast<unsigned char*>(dst) + y * dstStep;
        for (int64_t x = 0; x < w; ++x) {
            const VngPixel<T> q{srow + x * int64_t(sizeof(T)), srcStep};
            const int colour = ownBayerColour(code, x, y);
            const bool green = colour == kGreen;
            int32_t g[8];
            // N, S, W, E for every colour.
            g[0] = 2 * q.A(-2, 0, 0, 0) + 2 * q.A(-1, 0, 1, 0) + q.A(-2, -1, 0, -1) + q.A(-2, 1, 0, 1) + q.A(-1, -1, 1, -1) +
                   q.A(-1, 1, 1, 1);
            g[1] = 2 * q.A(2, 0, 0, 0) + 2 * q.A(-1, 0, 1, 0) + q.A(2, -1, 0, -1) + q.A(2, 1, 0, 1) + q.A(-1, -1, 1, -1) +
                   q.A(-1, 1, 1, 1);
            g[2] = 2 * q.A(0, -2, 0, 0) + 2 * q.A(0, -1, 0, 1) + q.A(-1, -2, -1, 0) + q.A(1, -2, 1, 0) + q.A(-1, -1, -1, 1) +
                   q.A(1, -1, 1, 1);
            g[3] = 2 * q.A(0, 2, 0, 0) + 2 * q.A(0, -1, 0, 1) + q.A(-1, 2, -1, 0) + q.A(1, 2, 1, 0) + q.A(-1, -1, -1, 1) +
                   q.A(1, -1, 1, 1);
            // NW, NE, SW, SE.
            if (!green) {
                g[4] = 2 * q.A(-2, -2, 0, 0) + 2 * q.A(-1, -1, 1, 1) + q.A(-1, -2, 0, -1) + q.A(-2, -1, -1, 0) +
                       q.A(-1, 0, 0, 1) + q.A(0, -1, 1, 0);
                g[5] = 2 * q.A(-2, 2, 0, 0) + 2 * q.A(-1, 1, 1, -1) + q.A(-2, 1, -1, 0) + q.A(-1, 2, 0, 1) +
                       q.A(-1, 0, 0, -1) + q.A(0, 1, 1, 0);
                g[6] = 2 * q.A(2, -2, 0, 0) + 2 * q.A(-1, 1, 1, -1) + q.A(1, -2, 0, -1) + q.A(2, -1, 1, 0) +
                       q.A(-1, 0, 0, -1) + q.A(0, 1, 1, 0);
                g[7] = 2 * q.A(2, 2, 0, 0) + 2 * q.A(-1, -1, 1, 1) + q.A(1, 2, 0, 1) + q.A(2, 1, 1, 0) + q.A(-1, 0, 0, 1) +
                       q.A(0, -1, 1, 0);
            } else {
                g[4] = 2 * (q.A(-2, -2, 0, 0) + q.A(-1, -1, 1, 1) + q.A(-1, -2, 1, 0) + q.A(-2, -1, 0, 1));
                g[5] = 2 * (q.A(-2, 2, 0, 0) + q.A(-1, 1, 1, -1) + q.A(-1, 2, 1, 0) + q.A(-2, 1, 0, -1));
                g[6] = 2 * (q.A(2, -2, 0, 0) + q.A(-1, 1, 1, -1) + q.A(1, -2, -1, 0) + q.A(2, -1, 0, 1));
                g[7] = 2 * (q.A(2, 2, 0, 0) + q.A(-1, -1, 1, 1) + q.A(-1, 0, 1, 2) + q.A(0, -1, 2, 1));
            }
            const int32_t gmin = *std::min_element(g, g + 8), gmax = *std::max_element(g, g + 8);
            const int32_t thr = gmin + std::max(1, gmax >> 1);
            // Own, first missing and second missing colour sums per direction.
            int32_t so = 0, s1 = 0, s2 = 0;
            int n = 0;
            auto add = [&](int d, int32_t o, int32_t a, int32_t b) {
                if (g[d] < thr) {
                    so += o, s1 += a, s2 += b;
                    ++n;
                }
            };
            const int32_t c = q.P(0, 0);
            if (!green) {
                // a: green, b: the opposite colour.
                add(0, q.P(-2, 0) + c, 2 * q.P(-1, 0), q.P(-1, -1) + q.P(-1, 1));
                add(1, c + q.P(2, 0), 2 * q.P(1, 0), q.P(1, -1) + q.P(1, 1));
                add(2, q.P(0, -2) + c, 2 * q.P(0, -1), q.P(-1, -1) + q.P(1, -1));
                add(3, c + q.P(0, 2), 2 * q.P(0, 1), q.P(-1, 1) + q.P(1, 1));
                add(4, q.P(-2, -2) + c, (q.P(-1, -2) + q.P(-1, 0) + q.P(-2, -1) + q.P(0, -1)) >> 1, 2 * q.P(-1, -1));
                add(5, q.P(-2, 2) + c, (q.P(-1, 0) + q.P(-1, 2) + q.P(-2, 1) + q.P(0, 1)) >> 1, 2 * q.P(-1, 1));
                add(6, c + q.P(2, -2), (q.P(0, -1) + q.P(1, -2) + q.P(1, 0) + q.P(2, -1)) >> 1, 2 * q.P(1, -1));
                add(7, c + q.P(2, 2), (q.P(0, 1) + q.P(1, 0) + q.P(1, 2) + q.P(2, 1)) >> 1, 2 * q.P(1, 1));
            } else {
                // a: the row colour, b: the column colour.
                add(0, q.P(-2, 0) + c, q.P(-2, -1) + q.P(-2, 1), 2 * q.P(-1, 0));
                add(1, c + q.P(2, 0), q.P(2, -1) + q.P(2, 1), 2 * q.P(1, 0));
                add(2, q.P(0, -2) + c, 2 * q.P(0, -1), q.P(-1, -2) + q.P(1, -2));
                add(3, c + q.P(0, 2), 2 * q.P(0, 1), q.P(-1, 2) + q.P(1, 2));
                add(4, 2 * q.P(-1, -1), q.P(-2, -1) + q.P(0, -1), q.P(-1, -2) + q.P(-1, 0));
                add(5, 2 * q.P(-1, 1), q.P(-2, 1) + q.P(0, 1), q.P(-1, 0) + q.P(-1, 2));
                add(6, 2 * q.P(1, -1), q.P(0, -1) + q.P(2, -1), q.P(1, -2) + q.P(1, 0));
                add(7, 2 * q.P(1, 1), q.P(0, 1) + q.P(2, 1), q.P(1, 0) + q.P(1, 2));
            }
            const int32_t m1 = ownVngColour<T>(c, s1, so, n), m2 = ownVngColour<T>(c, s2, so, n);
            int32_t b, gg, r;
            if (colour == kBlue)
                b = c, gg = m1, r = m2;
            else if (colour == kRed)
                b = m2, gg = m1, r = c;
            else if (ownRowColour(code, x, y) == kBlue)
                b = m1, gg = c, r = m2;
            else
                b = m2, gg = c, r = m1;
            if (scale) {
                b = ownVngFactor<T>(b, factors[0]);
                gg = ownVngFactor<T>(gg, factors[1]);
                r = ownVngFactor<T>(r, factors[2]);
            }
            const T out[3] = {T(b), T(gg), T(r)};
            std::memcpy(drow + 4 * x * int64_t(sizeof(T)), out, sizeof out);
        }
    }
}

// Copies one destination pixel column (rows of the inner area) or row.
void ownCopyBytes(const uint8_t* from, uint8_t* to, int64_t step, int64_t bytes, int64_t rows)
{
    for (int64_t i = 0; i < rows; ++i)
        std::memcpy(to + i * step, from + i * step, size_t(bytes));
}

template <class T>
StatusCode ownccCFAToBGRA_VNG_L(const T* pSrc, RoiRectL roi, RoiSizeL size, int64_t srcStep, const float* factors, T* pDst,
                                int64_t dstStep, int32_t grid)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width > INT32_MAX || roi.height > INT32_MAX || size.width > INT32_MAX || size.height > INT32_MAX)
        return StatusSizeOverflow;
    if (size.width < 5 || size.height < 5)
        return StatusBadSize;
    if (uint32_t(grid) > 3u)
        return StatusBadArgument;
    if (roi.width <= 0 || roi.height <= 0)
        return StatusOk;
    const int64_t W = size.width, H = size.height;
    // Only image pixels are converted: the region is cut to the image, and
    // the destination moves with its origin.
    int64_t x = roi.x, y = roi.y, xe = roi.x + roi.width, ye = roi.y + roi.height;
    const int64_t cx = std::max<int64_t>(x, 0), cy = std::max<int64_t>(y, 0);
    xe = std::min(xe, W);
    ye = std::min(ye, H);
    if (cx >= xe || cy >= ye)
        return StatusOk;
    constexpr int64_t kPix = 4 * int64_t(sizeof(T));
    uint8_t* dst = reinterpret_cast<uint8_t*>(pDst) + (cy - y) * dstStep + (cx - x) * kPix;
    x = cx;
    y = cy;
    const int64_t x0 = std::max<int64_t>(x, 2), x1 = std::min(xe - 1, W - 3);
    const int64_t y0 = std::max<int64_t>(y, 2), y1 = std::min(ye - 1, H - 3);
    // Without an interpolated column and row inside the region there is
    // nothing to copy the margin from: such regions are left as they are.
    if (x1 < x0 || y1 < y0)
        return StatusOk;
    auto px = [&](int64_t X, int64_t Y) { return dst + (Y - y) * dstStep + (X - x) * kPix; };
    ownccCFAToBGRA_VNGInner<T>(reinterpret_cast<const unsigned char*>(pSrc) + y0 * srcStep + x0 * int64_t(sizeof(T)), srcStep,
                               x1 - x0 + 1, y1 - y0 + 1, factors, px(x0, y0), dstStep, ownBayerShift(grid, x0, y0));
    const int64_t rows = y1 - y0 + 1;
    for (int64_t X = x; X < std::min<int64_t>(2, xe); ++X)
        ownCopyBytes(px(2, y0), px(X, y0), dstStep, kPix, rows);
    for (int64_t X = std::max(W - 2, x); X < xe; ++X)
        ownCopyBytes(px(W - 3, y0), px(X, y0), dstStep, kPix, rows);
    const int64_t bytes = (xe - x) * kPix;
    for (int64_t Y = y; Y < std::min<int64_t>(2, ye); ++Y)
        std::memcpy(px(x, Y), px(x, 2), size_t(bytes));
    for (int64_t Y = std::max(H - 2, y); Y < ye; ++Y)
        std::memcpy(px(x, Y), px(x, H - 3), size_t(bytes));
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_8u_C1C4R(const uint8_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, const float* pFactors, uint8_t* pDst, int32_t dstStep, int32_t grid)
{
    return ownccCFAToBGRA_VNG_L<uint8_t>(pSrc, {srcRoi.x, srcRoi.y, srcRoi.width, srcRoi.height}, {srcSize.width, srcSize.height},
                                         srcStep, pFactors, pDst, dstStep, grid);
}
ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_8u_C1C4R_L(const uint8_t* pSrc, RoiRectL srcRoi, RoiSizeL srcSize, int64_t srcStep, const float* pFactors, uint8_t* pDst, int64_t dstStep, int32_t grid)
{
    return ownccCFAToBGRA_VNG_L<uint8_t>(pSrc, srcRoi, srcSize, srcStep, pFactors, pDst, dstStep, grid);
}
ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_16u_C1C4R(const uint16_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, const float* pFactors, uint16_t* pDst, int32_t dstStep, int32_t grid)
{
    return ownccCFAToBGRA_VNG_L<uint16_t>(pSrc, {srcRoi.x, srcRoi.y, srcRoi.width, srcRoi.height}, {srcSize.width, srcSize.height},
                                          srcStep, pFactors, pDst, dstStep, grid);
}
ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_16u_C1C4R_L(const uint16_t* pSrc, RoiRectL srcRoi, RoiSizeL srcSize, int64_t srcStep, const float* pFactors, uint16_t* pDst, int64_t dstStep, int32_t grid)
{
    return ownccCFAToBGRA_VNG_L<uint16_t>(pSrc, srcRoi, srcSize, srcStep, pFactors, pDst, dstStep, grid);
}

} // extern "C"
