// Decimation by fixed rational factors: each destination pixel is the exact
// integer sum of its phase's weights (summing to 256) times consecutive
// source pixels along the reduced axis, plus 128, shifted right by 8
// (floor) and saturated. Columns are filtered a block of pixels at a time
// with 32-bit sums on the stack; rows pixel by pixel.
#include "zylimage.h"

#include "image/frame/roi.h"

#include <cstdint>

namespace {

// One output position within a repeating group: count weights applied to consecutive source
// pixels. Entries of w past count are zero and are not read.
struct Phase {
    int first; // offset of the first weight from the group's start
    int count;
    int w[10];
};

// Reduces den source pixels to num output pixels. Output n belongs to group n / num and uses phase
// n % num, so only the first num entries of phase are filled.
struct Factor {
    int num, den;
    Phase phase[7];
};

// Indexed directly by the type code, so the order of the rows matters. The weights of a phase must
// sum to 256, or flat areas change brightness. Windows reach up to 4 pixels before the first group
// and 4 past the last, and these must be readable.
constexpr Factor kFactors[5] = {
    {1, 2, {{-4, 10, {2, -6, -15, 33, 114, 114, 33, -15, -6, 2}}}},
    {3, 5,
     {{-4, 9, {1, -2, -18, 49, 151, 92, -10, -9, 2}},
      {-2, 9, {2, -9, -10, 92, 151, 49, -18, -2, 1}},
      {0, 8, {1, -16, 13, 130, 130, 13, -16, 1}}}},
    {2, 3, {{-3, 8, {2, -18, 27, 163, 102, -16, -5, 1}}, {-2, 8, {1, -5, -16, 102, 163, 27, -18, 2}}}},
    {7, 10,
     {{-3, 8, {3, -17, 25, 171, 94, -20, -1, 1}},
      {-2, 8, {1, -5, -15, 119, 160, 7, -13, 2}},
      {0, 7, {2, -21, 46, 180, 70, -22, 1}},
      {1, 8, {2, -9, -6, 141, 141, -6, -9, 2}},
      {3, 7, {1, -22, 70, 180, 46, -21, 2}},
      {4, 8, {2, -13, 7, 160, 119, -15, -5, 1}},
      {5, 8, {1, -1, -20, 94, 171, 25, -17, 3}}}},
    {3, 4,
     {{-3, 7, {2, -15, 22, 187, 81, -23, 2}},
      {-2, 8, {1, -4, -14, 145, 145, -14, -4, 1}},
      {0, 7, {2, -23, 81, 187, 22, -15, 2}}}},
};

// Negative weights can push a sum below 0 or above the 8-bit range next to sharp edges, hence the
// clamp. A flat area of 100 sums to 25600; adding 128 gives 25728, and the shift returns 100.
inline uint8_t finish(int32_t s)
{
    const int32_t q = (s + 128) >> 8;
    return uint8_t(q < 0 ? 0 : q > 255 ? 255 : q);
}

void decimateRows(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t outWidth, int64_t height,
                  const Factor& f)
{
    for (int64_t y = 0; y < height; ++y) {
        const uint8_t* s = src + y * srcStep;
        uint8_t* d = dst + y * dstStep;
        for (int64_t n = 0; n < outWidth; ++n) {
            const int64_t g = n / f.num;
            const Phase& p = f.phase[n - g * f.num];
            // For 3/5, n = 4 gives g = 1 and phase 1, so the window starts at 5 - 2 = 3 and covers
            // source pixels 3 to 11.
            const uint8_t* x = s + g * f.den + p.first;
            int32_t acc = 0;
            for (int t = 0; t < p.count; ++t)
                acc += p.w[t] * int32_t(x[t]);
            d[n] = finish(acc);
        }
    }
}

void decimateColumns(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t width,
                     int64_t outHeight, const Factor& f)
{
    constexpr int64_t kBlock = 512;
    int32_t acc[kBlock];
    for (int64_t n = 0; n < outHeight; ++n) {
        const int64_t g = n / f.num;
        const Phase& p = f.phase[n - g * f.num];
        const uint8_t* first = src + (g * f.den + p.first) * srcStep;
        uint8_t* d = dst + n * dstStep;
        for (int64_t x0 = 0; x0 < width; x0 += kBlock) {
            const int64_t m = width - x0 < kBlock ? width - x0 : kBlock;
            // Starting at 128 adds the rounding term once per sum, so the shift below gives the
            // same result as finish.
            for (int64_t i = 0; i < m; ++i)
                acc[i] = 128;
            for (int t = 0; t < p.count; ++t) {
                const uint8_t* r = first + t * srcStep + x0;
                const int32_t w = p.w[t];
                for (int64_t i = 0; i < m; ++i)
                    acc[i] += w * int32_t(r[i]);
            }
            for (int64_t i = 0; i < m; ++i) {
                const int32_t q = acc[i] >> 8;
                d[x0 + i] = uint8_t(q < 0 ? 0 : q > 255 ? 255 : q);
            }
        }
    }
}

StatusCode check(const uint8_t* src, int32_t srcStep, RoiSize roi, const uint8_t* dst, int32_t dstStep, int32_t type)
{
    if (ownAnyNull(src, dst))
        return StatusNullPointer;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // The unsigned compare also refuses negative codes, which would index before kFactors.
    if (uint32_t(type) > 4u)
        return StatusBadDecimationType;
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliDecimateFilterRow_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, uint8_t* pDst, int32_t dstStep, DecimationTypeCode type)
{
    const StatusCode s = check(pSrc, srcStep, srcRoiSize, pDst, dstStep, type);
    if (s != StatusOk)
        return s;
    const Factor& f = kFactors[type];
    // Only whole groups are produced: width 11 at 3/5 gives 11 / 5 = 2 groups and 6 outputs. A
    // width below den writes nothing and still returns StatusOk.
    decimateRows(pSrc, srcStep, pDst, dstStep, int64_t(srcRoiSize.width / f.den) * f.num, srcRoiSize.height, f);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliDecimateFilterColumn_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, uint8_t* pDst, int32_t dstStep, DecimationTypeCode type)
{
    const StatusCode s = check(pSrc, srcStep, srcRoiSize, pDst, dstStep, type);
    if (s != StatusOk)
        return s;
    const Factor& f = kFactors[type];
    // Here the height is cut to whole groups, while the width stays as given.
    decimateColumns(pSrc, srcStep, pDst, dstStep, srcRoiSize.width, int64_t(srcRoiSize.height / f.den) * f.num, f);
    return StatusOk;
}

} // extern "C"
