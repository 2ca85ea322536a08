// Deinterlacing: the even rows copied, every odd row from seven rows around
// it (rows outside the frame replaced by the nearest row of the same parity
// inside it), held between its even neighbours where the other field's
// vertical detail is below the threshold.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/frame/roi.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Row r of a frame of H rows (H even): -1 reads 1, -2 reads 0, H reads
// H - 2, H + 1 reads H - 1, H + 2 reads H - 2.
inline int64_t rowOf(int64_t r, int64_t H)
{
    if (r < 0)
        return r + 2;
    if (r >= H)
        return H - 2 + ((r - H) & 1);
    return r;
}

void oddRow(const uint8_t* const s[7], uint8_t* d, int64_t width, uint32_t threshold)
{
    for (int64_t x = 0; x < width; ++x) {
        const int32_t a = s[0][x], b = s[1][x], c = s[2][x], m = s[3][x], e = s[4][x], f = s[5][x], g = s[6][x];
        const int32_t w = (a + g + 7 * (c + e) + 8 * m - 4 * (b + f) + 8) >> 4;
        const uint32_t detail = uint32_t(std::abs(8 * m - 4 * (b + f)));
        int32_t lo = 0, hi = 255;
        if (detail < threshold) {
            lo = std::min(c, e);
            hi = std::max(c, e);
        }
        d[x] = uint8_t(w < lo ? lo : w > hi ? hi : w);
    }
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliDeinterlaceFilterCAVT_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, uint16_t threshold, RoiSize roiSize)
{
    if (ownAnyNull(pSrc, pDst))
        return StatusNullPointer;
    if (roiSize.height < 8 || roiSize.width < 1 || (roiSize.height & 1))
        return StatusBadSize;
    const int64_t H = roiSize.height, W = roiSize.width;
    for (int64_t y = 0; y < H; y += 2)
        zylsCopy_8u(pSrc + y * int64_t(srcStep), pDst + y * int64_t(dstStep), roiSize.width);
    for (int64_t y = 1; y < H; y += 2) {
        const uint8_t* rows[7];
        for (int k = 0; k < 7; ++k)
            rows[k] = pSrc + rowOf(y - 3 + k, H) * int64_t(srcStep);
        oddRow(rows, pDst + y * int64_t(dstStep), W, threshold);
    }
    return StatusOk;
}

} // extern "C"
