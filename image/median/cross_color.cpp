// Cross and colour medians: fixed masks read wholly from memory around the
// region, no border and no work buffer.
#include "zylimage.h"

#include "image/median/kernels.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

using ownmed::med3;
using ownmed::med5;
using ownmed::mn;
using ownmed::mx;

// Shared argument gate for cross and color. The first failing test decides the code, so a null
// pointer with a bad mask still gives StatusNullPointer. The mask code is the side written twice,
// 33 or 55; both callers treat whatever is not 33 as side 5, so they rely on this test having
// passed.
StatusCode fixedChecks(const void* s, int32_t ss, const void* d, int32_t ds, RoiSize r, MaskSizeCode mask)
{
    if (!s || !d)
        return StatusNullPointer;
    if (r.width < 1 || r.height < 1)
        return StatusBadSize;
    if (ss < 1 || ds < 1)
        return StatusBadStep;
    if (mask != 33 && mask != 55)
        return StatusBadMaskSize;
    return StatusOk;
}

// The middle of nine values: sorted triples, then the largest low, the
// middle of the middles and the smallest high.
template <class T>
[[gnu::always_inline]] inline T med9(T a, T b, T c, T d, T e, T f, T g, T h, T i)
{
    // Three exchanges order a triple in place: 3,2,1 becomes 2,3,1, then 2,1,3, then 1,2,3.
    const auto sort3 = [](T& p, T& q, T& r) {
        ownmed::cx(p, q);
        ownmed::cx(q, r);
        ownmed::cx(p, q);
    };
    sort3(a, b, c);
    sort3(d, e, f);
    sort3(g, h, i);
    // After the sorts a, d, g are the lows and c, f, i the highs. Triples (1,5,9), (2,3,4),
    // (6,7,8) give largest low 6, middle of middles 5 and smallest high 4, whose middle is 5, the
    // median of all nine.
    return med3(mx(mx(a, d), g), med3(b, e, h), mn(mn(c, f), i));
}

// Median over a plus-shaped window, each channel on its own: five values for mask 33, nine for 55.
// One or two pixels must be readable beyond every side of the region. Finished chunks are written
// while later rows still read their neighbours from the source, so source and destination must not
// overlap.
template <class T, Layout L>
StatusCode cross(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize r, MaskSizeCode mask)
{
    if (const StatusCode st = fixedChecks(pSrc, srcStep, pDst, dstStep, r, mask))
        return st;
    constexpr int64_t ch = kStored<L>;
    // Columns are counted in elements, not pixels: the same channel of the next pixel lies ch
    // elements on, so one loop serves every layout.
    const int64_t ne = int64_t(r.width) * ch;
    const uint8_t* s0 = reinterpret_cast<const uint8_t*>(pSrc);
    uint8_t* d0 = reinterpret_cast<uint8_t*>(pDst);
    // Results collect in a small stack array, so a row of 600 elements runs as chunks of 256, 256
    // and 88.
    constexpr int64_t kChunk = 256;
    for (int64_t y = 0; y < r.height; ++y) {
        // Steps are in bytes, so rows are found on byte pointers and cast afterwards. The 64-bit y
        // keeps the product from overflowing and lets y - 1 reach the row above the region.
        const T* c = reinterpret_cast<const T*>(s0 + y * srcStep);
        const T* u1 = reinterpret_cast<const T*>(s0 + (y - 1) * srcStep);
        const T* b1 = reinterpret_cast<const T*>(s0 + (y + 1) * srcStep);
        T* d = reinterpret_cast<T*>(d0 + y * dstStep);
        for (int64_t j0 = 0; j0 < ne; j0 += kChunk) {
            const int64_t m = std::min(kChunk, ne - j0);
            alignas(32) T res[kChunk];
            if (mask == 33) {
                for (int64_t j = j0; j < j0 + m; ++j)
                    res[j - j0] = med5(c[j - ch], c[j], c[j + ch], u1[j], b1[j]);
            } else {
                // The outer rows are addressed only for the larger mask; mask 33 needs just one
                // row above and below.
                const T* u2 = reinterpret_cast<const T*>(s0 + (y - 2) * srcStep);
                const T* b2 = reinterpret_cast<const T*>(s0 + (y + 2) * srcStep);
                for (int64_t j = j0; j < j0 + m; ++j)
                    res[j - j0] = med9(c[j - 2 * ch], c[j - ch], c[j], c[j + ch], c[j + 2 * ch], u2[j], u1[j], b1[j],
                                       b2[j]);
            }
            // The fourth element is computed with the rest but never stored, so the destination
            // keeps its own. Element 7 is the fourth of pixel 1, and 7 & 3 is 3.
            if constexpr (L == Layout::AC4) {
                for (int64_t j = 0; j < m; ++j)
                    if (((j0 + j) & 3) != 3)
                        d[j0 + j] = res[j];
            } else {
                std::memcpy(d + j0, res, size_t(m) * sizeof(T));
            }
        }
    }
    return StatusOk;
}

// Colour distance of two pixels over channels 0-2.
template <class T>
inline auto distance(const T* p, const T* q)
{
    // Float sums depend on the order of addition, so changing it can change which pixel wins a
    // near tie. Integers are widened before subtracting: for 16-bit signed data, -32768 - 32767 is
    // -65535, which needs 32 bits.
    if constexpr (std::is_same_v<T, float>)
        return (std::fabs(p[1] - q[1]) + std::fabs(p[0] - q[0])) + std::fabs(p[2] - q[2]);
    else
        return int64_t(std::abs(int32_t(p[0]) - q[0])) + std::abs(int32_t(p[1]) - q[1]) +
               std::abs(int32_t(p[2]) - q[2]);
}

// Vector median over the full square window: the output is the whole source pixel with the
// smallest sum of distances to the others, so channels of different pixels are never mixed, unlike
// in cross. The same readable margin is needed, and outputs are stored at once, so the buffers
// must not overlap.
template <class T, Layout L>
StatusCode color(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize r, MaskSizeCode mask)
{
    if (const StatusCode st = fixedChecks(pSrc, srcStep, pDst, dstStep, r, mask))
        return st;
    constexpr int64_t ch = kStored<L>;
    // n is 9 or 25, which the fixed arrays of 25 below can hold.
    const int rad = mask == 33 ? 1 : 2, side = 2 * rad + 1, n = side * side;
    const uint8_t* s0 = reinterpret_cast<const uint8_t*>(pSrc);
    uint8_t* d0 = reinterpret_cast<uint8_t*>(pDst);
    using Sum = decltype(distance<T>(nullptr, nullptr));
    for (int64_t y = 0; y < r.height; ++y) {
        T* d = reinterpret_cast<T*>(d0 + y * dstStep);
        for (int64_t x = 0; x < r.width; ++x) {
            // Window pixels are listed row by row from the top left; this order later settles
            // ties.
            const T* px[25];
            for (int j = 0; j < side; ++j)
                for (int i = 0; i < side; ++i)
                    px[j * side + i] = reinterpret_cast<const T*>(s0 + (y + j - rad) * srcStep) + (x + i - rad) * ch;
            // Distance is symmetric, so each pair is measured once and mirrored: 36 distances for
            // 9 pixels, 300 for 25.
            Sum dist[25][25];
            for (int a = 0; a < n; ++a) {
                dist[a][a] = Sum(0);
                for (int b = a + 1; b < n; ++b)
                    dist[a][b] = dist[b][a] = distance(px[a], px[b]);
            }
            int best = 0;
            Sum bestSum = Sum(0);
            for (int a = 0; a < n; ++a) {
                Sum s = Sum(0);
                for (int b = 0; b < n; ++b)
                    s += dist[a][b];
                // The first candidate seeds bestSum, and the strict comparison keeps the earliest
                // on a tie: sums 10, 7, 7 pick index 1.
                if (a == 0 || s < bestSum) {
                    best = a;
                    bestSum = s;
                }
            }
            // Three channels are copied even when ch is 4, so an AC4 destination keeps its fourth
            // element.
            std::memcpy(d + x * ch, px[best], 3 * sizeof(T));
        }
    }
    return StatusOk;
}

} // namespace

extern "C" {

// C linkage allows no overloads, so each type and layout pair has its own exported name that only
// selects a template instance.
ZYLIMAGE_API StatusCode zyliFilterMedianCross_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return cross<uint8_t, Layout::C1>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianCross_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return cross<uint8_t, Layout::C3>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianCross_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return cross<uint8_t, Layout::AC4>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianCross_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return cross<uint16_t, Layout::C1>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianCross_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return cross<uint16_t, Layout::C3>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianCross_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return cross<uint16_t, Layout::AC4>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianCross_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return cross<int16_t, Layout::C1>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianCross_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return cross<int16_t, Layout::C3>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianCross_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return cross<int16_t, Layout::AC4>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianColor_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return color<uint8_t, Layout::C3>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianColor_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return color<uint8_t, Layout::AC4>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianColor_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return color<int16_t, Layout::C3>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianColor_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return color<int16_t, Layout::AC4>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianColor_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return color<float, Layout::C3>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}

ZYLIMAGE_API StatusCode zyliFilterMedianColor_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize dstRoi, MaskSizeCode mask)
{
    return color<float, Layout::AC4>(pSrc, srcStep, pDst, dstStep, dstRoi, mask);
}
} // extern "C"
