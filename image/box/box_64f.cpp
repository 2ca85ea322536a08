// The box filter of double images without a border: the caller's region is
// surrounded in memory by every pixel the mask reaches, the anchor places
// the mask. Every output is formed from its own window alone: the row sums
// of its mh rows (the mw pixels added one at a time from the first; for
// widths 3 and 5 with two or more rows the fixed forms (s0 + s1) + s2 and
// ((s0 + s1) + (s2 + s3)) + s4), added one at a time from the top, times f.
// A value that is not finite reaches only the outputs whose windows hold it.
//
// No work buffer: destination row j holds the row sums of band row j until
// it receives its mean; the band rows below the region, which have no
// destination row, are summed again where an output needs them.
#include "zylimage.h"

#include "image/frame/roi.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

inline double loadd(const uint8_t* p)
{
    double v;
    std::memcpy(&v, p, 8);
    return v;
}

// The row sums of `count` outputs from x (the first tap of output 0).
void rowSums(const uint8_t* x, int64_t count, int64_t mw, bool fixed, double* out)
{
    int64_t i = 0;
    if (fixed && mw == 3) {
#if defined(__AVX2__)
        for (; i + 4 <= count; i += 4) {
            const double* p = reinterpret_cast<const double*>(x) + i;
            const __m256d a = _mm256_add_pd(_mm256_loadu_pd(p), _mm256_loadu_pd(p + 1));
            _mm256_storeu_pd(out + i, _mm256_add_pd(a, _mm256_loadu_pd(p + 2)));
        }
#endif
        for (; i < count; ++i) {
            const uint8_t* p = x + i * 8;
            out[i] = (loadd(p) + loadd(p + 8)) + loadd(p + 16);
        }
        return;
    }
    if (fixed && mw == 5) {
#if defined(__AVX2__)
        for (; i + 4 <= count; i += 4) {
            const double* p = reinterpret_cast<const double*>(x) + i;
            const __m256d a = _mm256_add_pd(_mm256_loadu_pd(p), _mm256_loadu_pd(p + 1));
            const __m256d b = _mm256_add_pd(_mm256_loadu_pd(p + 2), _mm256_loadu_pd(p + 3));
            _mm256_storeu_pd(out + i, _mm256_add_pd(_mm256_add_pd(a, b), _mm256_loadu_pd(p + 4)));
        }
#endif
        for (; i < count; ++i) {
            const uint8_t* p = x + i * 8;
            out[i] = ((loadd(p) + loadd(p + 8)) + (loadd(p + 16) + loadd(p + 24))) + loadd(p + 32);
        }
        return;
    }
#if defined(__AVX2__)
    for (; i + 16 <= count; i += 16) {
        const double* p = reinterpret_cast<const double*>(x) + i;
        __m256d a0 = _mm256_loadu_pd(p), a1 = _mm256_loadu_pd(p + 4), a2 = _mm256_loadu_pd(p + 8),
                a3 = _mm256_loadu_pd(p + 12);
        for (int64_t t = 1; t < mw; ++t) {
            a0 = _mm256_add_pd(a0, _mm256_loadu_pd(p + t));
            a1 = _mm256_add_pd(a1, _mm256_loadu_pd(p + t + 4));
            a2 = _mm256_add_pd(a2, _mm256_loadu_pd(p + t + 8));
            a3 = _mm256_add_pd(a3, _mm256_loadu_pd(p + t + 12));
        }
        _mm256_storeu_pd(out + i, a0);
        _mm256_storeu_pd(out + i + 4, a1);
        _mm256_storeu_pd(out + i + 8, a2);
        _mm256_storeu_pd(out + i + 12, a3);
    }
#endif
    for (; i < count; ++i) {
        const uint8_t* p = x + i * 8;
        double a = loadd(p);
        for (int64_t t = 1; t < mw; ++t)
            a += loadd(p + t * 8);
        out[i] = a;
    }
}

void filterBox64f(const uint8_t* win, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t W, int64_t H,
                  int64_t mw, int64_t mh)
{
    const bool fixed = mh >= 2 && (mw == 3 || mw == 5);
    const double f = fixed ? (mw == 3 ? 0.3333333333333333 : 0.2) / double(mh) : 1.0 / (double(mh) * double(mw));
    const auto row = [&](int64_t j) { return reinterpret_cast<double*>(dst + j * dstStep); };
    if (mh == 1) {
        for (int64_t y = 0; y < H; ++y) {
            double* d = row(y);
            rowSums(win + y * srcStep, W, mw, false, d);
            for (int64_t x = 0; x < W; ++x)
                d[x] *= f;
        }
        return;
    }
    constexpr int64_t kChunk = 64;
    for (int64_t j = 0; j + 1 < mh && j < H; ++j)
        rowSums(win + j * srcStep, W, mw, fixed, row(j));
    for (int64_t y = 0; y < H; ++y) {
        if (y + mh - 1 < H)
            rowSums(win + (y + mh - 1) * srcStep, W, mw, fixed, row(y + mh - 1));
        double* const d = row(y);
        for (int64_t x0 = 0; x0 < W; x0 += kChunk) {
            const int64_t n = std::min(kChunk, W - x0);
            double acc[kChunk], below[kChunk];
            std::memcpy(acc, d + x0, size_t(n) * 8);
            for (int64_t j = 1; j < mh; ++j) {
                const double* h;
                if (y + j < H) {
                    h = row(y + j) + x0;
                } else {
                    rowSums(win + (y + j) * srcStep + x0 * 8, n, mw, fixed, below);
                    h = below;
                }
                for (int64_t x = 0; x < n; ++x)
                    acc[x] += h[x];
            }
            for (int64_t x = 0; x < n; ++x)
                d[x0 + x] = acc[x] * f;
        }
    }
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliFilterBox_64f_C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, ImagePoint anchor)
{
    if (ownAnyNull(pSrc, pDst))
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1 || maskSize.width < 1 || maskSize.height < 1)
        return StatusBadSize;
    if (int64_t(srcStep) < (int64_t(roiSize.width) + maskSize.width - 1) * 8 || int64_t(dstStep) < int64_t(roiSize.width) * 8)
        return StatusBadStep;
    const uint8_t* win = reinterpret_cast<const uint8_t*>(pSrc) - int64_t(anchor.y) * srcStep - int64_t(anchor.x) * 8;
    filterBox64f(win, srcStep, reinterpret_cast<uint8_t*>(pDst), dstStep, roiSize.width, roiSize.height, maskSize.width, maskSize.height);
    return StatusOk;
}

} // extern "C"
