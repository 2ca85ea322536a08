// The Otsu threshold level of an 8u region: the grey level k that
// maximises the between-class variance of the histogram, the lower class
// being the values up to and including k. Bin k stands for k + 0.5; the
// scan is in double precision in the fixed order below, so the level is
// reproducible bit for bit:
//
//   p = R h[k]; w += p; v = 1 - w
//   skip k when min(w, v) < 2^-23 or max(w, v) > 1 - 2^-23
//   m = fma(k + 0.5, p, m); d = fma(m, v, (m - T) w); s = d d / (v w)
//   a strictly larger s than the best so far takes k
//
// with R = 1 / N and T the total mean. The histogram is counted into eight
// partial tables, so that neighbouring pixels never wait on one counter.
#include "zylimage.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double kEps = 1.0 / 8388608.0; // 2^-23

void ownHistogram(const uint8_t* src, int64_t step, int64_t width, int64_t height, uint32_t (&h)[8][256])
{
    for (int64_t y = 0; y < height; ++y) {
        const uint8_t* p = src + y * step;
        int64_t x = 0;
        for (; x + 16 <= width; x += 16) {
            for (int k = 0; k < 8; ++k)
                ++h[k][p[x + k]];
            for (int k = 0; k < 8; ++k)
                ++h[k][p[x + 8 + k]];
        }
        for (; x < width; ++x)
            ++h[x & 7][p[x]];
    }
}

uint8_t ownOtsuLevel(const uint32_t (&part)[8][256])
{
    double h[256];
    double n = 0, sum = 0;
    for (int k = 0; k < 256; ++k) {
        // 32-bit counters: more than 2^32 - 1 pixels of one value in one
        // table wrap, a region size this design leaves open.
        uint64_t c = 0;
        for (int t = 0; t < 8; ++t)
            c += part[t][k];
        h[k] = double(c);
        n += h[k];
        sum += h[k] * (k + 0.5);
    }
    const double r = std::fabs(n) > kEps ? 1.0 / n : 0.0;
    const double total = sum * r;
    double w = 0, m = 0, best = 0;
    int level = 0;
    for (int k = 0; k < 256; ++k) {
        const double p = r * h[k];
        w = p + w;
        const double v = 1.0 - w;
        // min(w, v) < eps or max(w, v) > 1 - eps, for values that are never NaN.
        if (w < kEps || v < kEps || w > 1.0 - kEps || v > 1.0 - kEps)
            continue;
        m = std::fma(k + 0.5, p, m);
        const double t = (m - total) * w;
        const double d = std::fma(m, v, t);
        const double s = d * d / (v * w);
        if (best < s)
            level = k;
        best = s > best ? s : best;
    }
    return uint8_t(level);
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliComputeThreshold_Otsu_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pThreshold)
{
    if (!pSrc || !pThreshold)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (srcStep < roiSize.width)
        return StatusBadStep;
    uint32_t part[8][256] = {};
    ownHistogram(pSrc, srcStep, roiSize.width, roiSize.height, part);
    *pThreshold = ownOtsuLevel(part);
    return StatusOk;
}

} // extern "C"
