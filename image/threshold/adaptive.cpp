// Adaptive thresholds of 8u images: every pixel becomes the high value where
// it lies above the mean of the m x m neighbourhood around it less delta,
// the low value elsewhere. The pixels beyond the region come from the
// border source (replicated, constant, or read from memory on the sides the
// border word flags), one padded row of columns -r .. w - 1 + r at a time.
//
// Box mean: with S the window sum, A = m m and D = A delta in single
// precision, a pixel is high exactly when A src > S - ceil(D), the exact
// integer form of src > S / A - delta; every mask decides exactly. Column
// sums over the m rows in the window are kept up to date as rows enter and
// leave (copies of the rows in the work buffer, so in-place calls read only
// original pixels), and the window sums are m column sums added along the
// row (16-bit lanes up to 11 x 11, a running sum beyond).
//
// Gaussian mean: separable single-precision weights w[0..m-1] of the
// spec object, applied along each source row as it enters (ring of m
// filtered rows) and then down the columns, with the pairs of taps at equal
// distance added first:
//   mask 3:  h = fma(w0, p[-1] + p[1], w1 p[0])
//   mask 5:  h = fma(w0, p[-2] + p[2], fma(w2, p[0], w1 (p[-1] + p[1])))
//   larger:  a = 0; a = fma(w[k], p[k - r] + p[r - k], a) for k < r; h = fma(w[r], p[0], a)
// and the same down the columns (mask 5 there starts from the centre:
// fma(w0, F[-2] + F[2], fma(w1, F[-1] + F[1], w2 F[0]))); q = mean - delta
// and a pixel is high when src > q (never when q is NaN). One order serves
// every region width, strip and layout, so a pixel's decision never depends
// on where in the region it lies.
#include "zylimage.h"

#include "image/border/source.h"
#include "image/frame/roi.h"
#include "image/move/fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

// The Gaussian spec object in the caller's block, 8 bytes aligned, at the
// distance the block's first byte holds.
struct ThresholdAdaptiveGaussSpec {
    int32_t kind;
    int32_t dataType;
    int32_t channels;
    int32_t maskSize;
    float sigma;
    int32_t reserved;
    const float* weights;
    float w[1]; // maskSize weights
};

namespace {

constexpr int32_t kGaussSpecKind = 0x4B61738E;

// The ring of filtered rows of the Gaussian mean: row k of the window
// (0 .. m - 1, top to bottom) lies in slot (first + k) mod m.
struct GaussRing {
    uint8_t* base;
    int64_t bytes, m, first;
    const float* operator[](int64_t k) const
    {
        int64_t i = first + k;
        if (i >= m)
            i -= m;
        return reinterpret_cast<const float*>(base + i * bytes);
    }
};

inline int64_t ownA32(int64_t x)
{
    return (x + 31) & ~int64_t(31);
}

// Work-buffer bytes for a region w x h and mask m, as the size query
// reports them (the strip layout when the mask fits the region, the padded
// copy otherwise); the compute calls use its first kernelBytes.
struct AdaptiveSizes {
    int64_t kernelBytes, total;
};

inline AdaptiveSizes ownAdaptiveSizes(int64_t w, int64_t h, int64_t m)
{
    const int64_t r = m >> 1, wp = w + m - 1, hp = h + m - 1;
    const int64_t k = ownA32(m * (ownA32(wp) + 8) + ownA32(4 * w) * (m + 1));
    if (m <= w && m <= h)
        return {k, ownA32(3 * r * (std::max(w, h) + 2 * r)) + 2 * ownA32(r * w) + 2 * ownA32(r * h) + k};
    return {k, ownA32(wp * hp) + k};
}

inline StatusCode ownCheckMask(RoiSize mask)
{
    if (mask.width != mask.height || mask.width < 1 || (mask.width & 1) == 0)
        return StatusBadMaskSize;
    return StatusOk;
}

StatusCode ownAdaptiveBufferSize(RoiSize roi, RoiSize mask, DataTypeCode type, int32_t channels, int32_t* size)
{
    if (!size)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (const StatusCode st = ownCheckMask(mask))
        return st;
    if (type != DataType8u)
        return StatusBadDataType;
    if (channels != 1)
        return StatusBadChannelCount;
    const AdaptiveSizes s = ownAdaptiveSizes(roi.width, roi.height, mask.width);
    // A size no int32 holds cannot be reported, and so is refused.
    if (s.total > INT32_MAX)
        return StatusBadSize;
    *size = int32_t(s.total);
    return StatusOk;
}

// The padded rows of the region: row j (from -r) as w + 2r pixels from
// column -r, through the border source; into `slot` when built there or
// when `copy` asks for a copy of a row that lies in memory.
class PaddedRows {
public:
    PaddedRows(const uint8_t* src, int64_t step, Roi64 roi, int64_t r, BorderKind border, const uint8_t* value)
        : src_(src, step, roi, BorderMargins{r, r, r, r}, ownBorderRule(border & 0xF), ownBorderInMemory(border),
               value),
          width_(roi.width + 2 * r)
    {
    }
    const uint8_t* row(int64_t j, uint8_t* slot, bool copy) const
    {
        const uint8_t* p = src_.row(j, slot);
        if (copy && p != slot) {
            std::memcpy(slot, p, size_t(width_));
            return slot;
        }
        return p;
    }

private:
    BorderSource<1, Layout::C1> src_;
    int64_t width_;
};

inline void ownDecide(uint8_t* d, const bool* hi, int64_t n, uint8_t high, uint8_t low)
{
    for (int64_t x = 0; x < n; ++x)
        d[x] = hi[x] ? high : low;
}

// ---- box mean -----------------------------------------------------------------------------

// Masks up to 11 x 11: column sums in 16 bits, window sums and A src - S in
// 16 bits (|A src - S| <= 30855), compared with -E clamped to 16 bits
// (a clamped -E decides every pixel the same way, as the exact -E does).
template <int R>
void ownBoxRowSmall(const uint16_t* v, const uint8_t* c, uint8_t* d, int64_t w, int16_t negE, uint8_t high,
                    uint8_t low)
{
    constexpr int16_t A = int16_t((2 * R + 1) * (2 * R + 1));
    for (int64_t x = 0; x < w; ++x) {
        uint16_t s = 0;
        for (int k = 0; k <= 2 * R; ++k)
            s = uint16_t(s + v[x + k]);
        const int16_t diff = int16_t(int16_t(A * c[x]) - int16_t(s));
        d[x] = diff > negE ? high : low;
    }
}

void ownBoxRowLarge(const uint32_t* v, const uint8_t* c, uint8_t* d, int64_t w, int64_t m, int64_t negE,
                    uint8_t high, uint8_t low)
{
    const int64_t A = m * m;
    int64_t s = 0;
    for (int64_t k = 0; k < m; ++k)
        s += v[k];
    for (int64_t x = 0; x < w; ++x) {
        d[x] = A * c[x] - s > negE ? high : low;
        if (x + 1 < w)
            s += int64_t(v[x + m]) - int64_t(v[x]);
    }
}

template <class V>
void ownAddRow(V* v, const uint8_t* p, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        v[i] = V(v[i] + p[i]);
}

template <class V>
void ownSubRow(V* v, const uint8_t* p, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        v[i] = V(v[i] - p[i]);
}

template <class V, class RowFn>
void ownBoxRows(const PaddedRows& rows, uint8_t* dst, int64_t dstStep, Roi64 roi, int64_t m, uint8_t* work,
                bool inPlace, RowFn rowFn)
{
    const int64_t r = m >> 1, wp = roi.width + 2 * r, slotBytes = ownA32(wp);
    uint8_t* ring = work;
    V* v = reinterpret_cast<V*>(work + m * slotBytes);
    // ring slot of row j: (j + r) mod m; the pointer each slot's row lies at.
    const uint8_t* at[64];
    const uint8_t** where = m <= 64 ? at : nullptr;
    std::memset(v, 0, size_t(wp) * sizeof(V));
    // Rows of a separate destination that lie in memory are read there;
    // in place every row is copied before any destination row is written.
    const auto enter = [&](int64_t j) {
        uint8_t* slot = ring + ((j + r) % m) * slotBytes;
        const uint8_t* p = rows.row(j, slot, inPlace || !where);
        if (where)
            where[(j + r) % m] = p;
        ownAddRow(v, p, wp);
    };
    const auto rowOf = [&](int64_t j) -> const uint8_t* {
        return where ? where[(j + r) % m] : ring + ((j + r) % m) * slotBytes;
    };
    for (int64_t j = -r; j <= r; ++j)
        enter(j);
    for (int64_t y = 0; y < roi.height; ++y) {
        rowFn(v, rowOf(y) + r, dst + y * dstStep);
        if (y + 1 < roi.height) {
            ownSubRow(v, rowOf(y - r), wp);
            enter(y + r + 1);
        }
    }
}

void ownAdaptiveBox(const PaddedRows& rows, uint8_t* dst, int64_t dstStep, Roi64 roi, int64_t m, float delta,
                    uint8_t high, uint8_t low, uint8_t* work, bool inPlace)
{
    const int64_t A = m * m;
    const float D = float(A) * delta;
    const int64_t negE = -int64_t(std::ceil(double(D)));
    const int64_t w = roi.width;
    if (m <= 11) {
        const int16_t e16 = int16_t(std::clamp<int64_t>(negE, INT16_MIN, INT16_MAX));
        const auto run = [&](auto rc) {
            constexpr int R = decltype(rc)::value;
            ownBoxRows<uint16_t>(rows, dst, dstStep, roi, m, work, inPlace,
                                 [&](const uint16_t* v, const uint8_t* c, uint8_t* d) {
                                     ownBoxRowSmall<R>(v, c, d, w, e16, high, low);
                                 });
        };
        switch (m >> 1) {
        case 1:
            return run(std::integral_constant<int, 1>());
        case 2:
            return run(std::integral_constant<int, 2>());
        case 3:
            return run(std::integral_constant<int, 3>());
        case 4:
            return run(std::integral_constant<int, 4>());
        default:
            return run(std::integral_constant<int, 5>());
        }
    }
    ownBoxRows<uint32_t>(rows, dst, dstStep, roi, m, work, inPlace, [&](const uint32_t* v, const uint8_t* c, uint8_t* d) {
        ownBoxRowLarge(v, c, d, w, m, negE, high, low);
    });
}

// ---- Gaussian mean ------------------------------------------------------------------------

// The pass along one padded row p (column -r at p[0]) into h[0..w-1], for
// columns from x0 (blocks of eight columns before it are done elsewhere).
void ownGaussRowTail(const uint8_t* p, float* h, int64_t x0, int64_t w, int64_t r, const float* wt)
{
    for (int64_t x = x0; x < w; ++x) {
        if (r == 1) {
            h[x] = std::fma(wt[0], float(p[x]) + float(p[x + 2]), wt[1] * float(p[x + 1]));
        } else if (r == 2) {
            const float t = std::fma(wt[2], float(p[x + 2]), wt[1] * (float(p[x + 1]) + float(p[x + 3])));
            h[x] = std::fma(wt[0], float(p[x]) + float(p[x + 4]), t);
        } else {
            float a = 0.0f;
            for (int64_t k = 0; k < r; ++k)
                a = std::fma(wt[k], float(p[x + k]) + float(p[x + 2 * r - k]), a);
            h[x] = std::fma(wt[r], float(p[x + r]), a);
        }
    }
}

// The pass down the columns over rows f[0..2r] (f[r] the centre) and the
// decision for the centre row's pixels c, from column x0.
void ownGaussColumnsTail(const GaussRing& f, const uint8_t* c, uint8_t* d, int64_t x0, int64_t w, int64_t r,
                         const float* wt, float delta, uint8_t high, uint8_t low)
{
    for (int64_t x = x0; x < w; ++x) {
        float m;
        if (r == 1) {
            m = std::fma(wt[0], f[0][x] + f[2][x], wt[1] * f[1][x]);
        } else if (r == 2) {
            const float t = std::fma(wt[1], f[1][x] + f[3][x], wt[2] * f[2][x]);
            m = std::fma(wt[0], f[0][x] + f[4][x], t);
        } else {
            float a = 0.0f;
            for (int64_t k = 0; k < r; ++k)
                a = std::fma(wt[k], f[k][x] + f[2 * r - k][x], a);
            m = std::fma(wt[r], f[r][x], a);
        }
        d[x] = float(c[x]) > m - delta ? high : low;
    }
}

#if defined(__AVX2__) && defined(__FMA__)
// Eight columns a step, operation for operation as the tails.
inline __m256 ownLoad8u(const uint8_t* p)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
}

int64_t ownGaussRow8(const uint8_t* p, float* h, int64_t w, int64_t r, const float* wt)
{
    int64_t x = 0;
    const __m256 wr = _mm256_set1_ps(wt[r]);
    for (; x + 8 <= w; x += 8) {
        __m256 v;
        if (r == 1) {
            v = _mm256_fmadd_ps(_mm256_set1_ps(wt[0]), _mm256_add_ps(ownLoad8u(p + x), ownLoad8u(p + x + 2)),
                                _mm256_mul_ps(wr, ownLoad8u(p + x + 1)));
        } else if (r == 2) {
            const __m256 t = _mm256_fmadd_ps(wr, ownLoad8u(p + x + 2),
                                             _mm256_mul_ps(_mm256_set1_ps(wt[1]),
                                                           _mm256_add_ps(ownLoad8u(p + x + 1), ownLoad8u(p + x + 3))));
            v = _mm256_fmadd_ps(_mm256_set1_ps(wt[0]), _mm256_add_ps(ownLoad8u(p + x), ownLoad8u(p + x + 4)), t);
        } else {
            __m256 a = _mm256_setzero_ps();
            for (int64_t k = 0; k < r; ++k)
                a = _mm256_fmadd_ps(_mm256_set1_ps(wt[k]),
                                    _mm256_add_ps(ownLoad8u(p + x + k), ownLoad8u(p + x + 2 * r - k)), a);
            v = _mm256_fmadd_ps(wr, ownLoad8u(p + x + r), a);
        }
        _mm256_storeu_ps(h + x, v);
    }
    return x;
}

int64_t ownGaussColumns8(const GaussRing& f, const uint8_t* c, uint8_t* d, int64_t w, int64_t r, const float* wt,
                         float delta, uint8_t high, uint8_t low)
{
    int64_t x = 0;
    const __m256 wr = _mm256_set1_ps(wt[r]), vd = _mm256_set1_ps(delta);
    const __m128i hi = _mm_set1_epi8(char(high)), lo = _mm_set1_epi8(char(low));
    for (; x + 8 <= w; x += 8) {
        __m256 m;
        if (r == 1) {
            m = _mm256_fmadd_ps(_mm256_set1_ps(wt[0]), _mm256_add_ps(_mm256_loadu_ps(f[0] + x), _mm256_loadu_ps(f[2] + x)),
                                _mm256_mul_ps(wr, _mm256_loadu_ps(f[1] + x)));
        } else if (r == 2) {
            const __m256 t = _mm256_fmadd_ps(_mm256_set1_ps(wt[1]),
                                             _mm256_add_ps(_mm256_loadu_ps(f[1] + x), _mm256_loadu_ps(f[3] + x)),
                                             _mm256_mul_ps(wr, _mm256_loadu_ps(f[2] + x)));
            m = _mm256_fmadd_ps(_mm256_set1_ps(wt[0]), _mm256_add_ps(_mm256_loadu_ps(f[0] + x), _mm256_loadu_ps(f[4] + x)),
                                t);
        } else {
            __m256 a = _mm256_setzero_ps();
            for (int64_t k = 0; k < r; ++k)
                a = _mm256_fmadd_ps(_mm256_set1_ps(wt[k]),
                                    _mm256_add_ps(_mm256_loadu_ps(f[k] + x), _mm256_loadu_ps(f[2 * r - k] + x)), a);
            m = _mm256_fmadd_ps(wr, _mm256_loadu_ps(f[r] + x), a);
        }
        const __m256 gt = _mm256_cmp_ps(ownLoad8u(c + x), _mm256_sub_ps(m, vd), _CMP_GT_OQ);
        const __m256i g32 = _mm256_castps_si256(gt);
        const __m128i g16 = _mm_packs_epi32(_mm256_castsi256_si128(g32), _mm256_extracti128_si256(g32, 1));
        const __m128i g8 = _mm_packs_epi16(g16, g16);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + x), _mm_blendv_epi8(lo, hi, g8));
    }
    return x;
}
#endif

void ownGaussRow(const uint8_t* p, float* h, int64_t w, int64_t r, const float* wt)
{
    int64_t x = 0;
#if defined(__AVX2__) && defined(__FMA__)
    x = ownGaussRow8(p, h, w, r, wt);
#endif
    ownGaussRowTail(p, h, x, w, r, wt);
}

void ownGaussColumns(const GaussRing& f, const uint8_t* c, uint8_t* d, int64_t w, int64_t r, const float* wt,
                     float delta, uint8_t high, uint8_t low)
{
    int64_t x = 0;
#if defined(__AVX2__) && defined(__FMA__)
    x = ownGaussColumns8(f, c, d, w, r, wt, delta, high, low);
#endif
    ownGaussColumnsTail(f, c, d, x, w, r, wt, delta, high, low);
}

void ownAdaptiveGauss(const PaddedRows& rows, const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep,
                      Roi64 roi, int64_t m, float delta, uint8_t high, uint8_t low, const float* wt, uint8_t* work)
{
    const int64_t r = m >> 1, w = roi.width, wp = w + 2 * r;
    uint8_t* padded = work;
    const int64_t rowBytes = ownA32(4 * w);
    uint8_t* ringBase = work + ownA32(m * (ownA32(wp) + 8));
    const auto slot = [&](int64_t j) { return reinterpret_cast<float*>(ringBase + ((j + r) % m) * rowBytes); };
    for (int64_t j = -r; j < r; ++j)
        ownGaussRow(rows.row(j, padded, false), slot(j), w, r, wt);
    for (int64_t y = 0; y < roi.height; ++y) {
        // Source row y + r is filtered before destination row y is written,
        // and row y is read before it is overwritten: in place is safe.
        ownGaussRow(rows.row(y + r, padded, false), slot(y + r), w, r, wt);
        const GaussRing ring{ringBase, rowBytes, m, (y + m) % m};
        ownGaussColumns(ring, src + y * srcStep, dst + y * dstStep, w, r, wt, delta, high, low);
    }
}

// ---- the exports' common body --------------------------------------------------------------

inline bool ownBorderOk(BorderKind border)
{
    if (border < 0 || border > 255)
        return false;
    const int kind = border & 0xF;
    return border == BorderInMem || kind == BorderReplicate || kind == BorderConstant;
}

const ThresholdAdaptiveGaussSpec* ownGaussSpec(const ThresholdAdaptiveGaussSpec* block)
{
    const uint8_t* b = reinterpret_cast<const uint8_t*>(block);
    return reinterpret_cast<const ThresholdAdaptiveGaussSpec*>(b + b[0]);
}

// m: the mask side; weights null for the box mean.
StatusCode ownAdaptiveRun(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, RoiSize size, int32_t m,
                          float delta, uint8_t high, uint8_t low, BorderKind border, uint8_t borderValue,
                          const float* weights, uint8_t* buffer, bool inPlace)
{
    const Roi64 roi = ownRoi(size);
    const Img<uint8_t> d = ownImg(dst, int64_t(dstStep));
    const auto fill = [&](uint8_t v) {
        ownFillRegion<Layout::C1>(&v, d, roi);
        return StatusOk;
    };
    if (delta > 255.0f)
        return fill(high);
    if (delta <= -255.0f)
        return fill(low);
    if (m == 1)
        return fill(delta > 0.0f ? high : low);
    // A NaN delta makes no pixel greater than its threshold.
    if (std::isnan(delta))
        return fill(low);
    if (ownAdaptiveSizes(roi.width, roi.height, m).total > INT32_MAX)
        return StatusBadSize;
    const PaddedRows rows(src, srcStep, roi, m >> 1, border, &borderValue);
    if (weights)
        ownAdaptiveGauss(rows, src, srcStep, dst, dstStep, roi, m, delta, high, low, weights, buffer);
    else
        ownAdaptiveBox(rows, dst, dstStep, roi, m, delta, high, low, buffer, inPlace);
    return StatusOk;
}

StatusCode ownAdaptiveBoxBody(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, RoiSize roi,
                              RoiSize mask, float delta, uint8_t high, uint8_t low, BorderKind border,
                              uint8_t borderValue, uint8_t* buffer, bool inPlace)
{
    if (!src || !dst || !buffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (const StatusCode st = ownCheckMask(mask))
        return st;
    if (!ownBorderOk(border))
        return StatusBadBorderType;
    return ownAdaptiveRun(src, srcStep, dst, dstStep, roi, mask.width, delta, high, low, border, borderValue, nullptr,
                          buffer, inPlace);
}

StatusCode ownAdaptiveGaussBody(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, RoiSize roi,
                                float delta, uint8_t high, uint8_t low, BorderKind border, uint8_t borderValue,
                                const ThresholdAdaptiveGaussSpec* block, uint8_t* buffer, bool inPlace)
{
    if (!src || !dst || !block || !buffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (!ownBorderOk(border))
        return StatusBadBorderType;
    const ThresholdAdaptiveGaussSpec* spec = ownGaussSpec(block);
    if (spec->kind != kGaussSpecKind || spec->dataType != DataType8u || spec->channels != 1 ||
        (spec->maskSize & 1) == 0 || spec->maskSize < 1 || !spec->weights)
        return StatusBadContext;
    return ownAdaptiveRun(src, srcStep, dst, dstStep, roi, spec->maskSize, delta, high, low, border, borderValue,
                          spec->weights, buffer, inPlace);
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliThresholdAdaptiveBoxGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownAdaptiveBufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliThresholdAdaptiveBox_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoiSize maskSize, float delta, uint8_t valGT, uint8_t valLE, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    if (pSrc == pDst && srcStep == dstStep)
        return zyliThresholdAdaptiveBox_8u_C1IR(pDst, dstStep, roiSize, maskSize, delta, valGT, valLE, borderType, borderValue, pBuffer);
    return ownAdaptiveBoxBody(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, delta, valGT, valLE, borderType, borderValue, pBuffer, false);
}

ZYLIMAGE_API StatusCode zyliThresholdAdaptiveBox_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoiSize maskSize, float delta, uint8_t valGT, uint8_t valLE, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownAdaptiveBoxBody(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, maskSize, delta, valGT, valLE, borderType, borderValue, pBuffer, true);
}

ZYLIMAGE_API StatusCode zyliThresholdAdaptiveGaussGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize)
{
    if (!pSpecSize)
        return StatusNullPointer;
    if (const StatusCode st = ownAdaptiveBufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize))
        return st;
    *pSpecSize = 4 * maskSize.width + 40;
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliThresholdAdaptiveGaussInit(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, float sigma, ThresholdAdaptiveGaussSpec* pSpec)
{
    if (!pSpec)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (const StatusCode st = ownCheckMask(maskSize))
        return st;
    if (dataType != DataType8u)
        return StatusBadDataType;
    if (numChannels != 1)
        return StatusBadChannelCount;
    uint8_t* block = reinterpret_cast<uint8_t*>(pSpec);
    const uint8_t dist = uint8_t(8 - reinterpret_cast<uintptr_t>(block) % 8);
    block[0] = dist;
    ThresholdAdaptiveGaussSpec* s = reinterpret_cast<ThresholdAdaptiveGaussSpec*>(block + dist);
    const int32_t m = maskSize.width;
    s->kind = kGaussSpecKind;
    s->dataType = DataType8u;
    s->channels = 1;
    s->maskSize = m;
    if (sigma <= 0.0f)
        sigma = std::fma(float(m - 1), 0.15f, 0.5f);
    s->sigma = sigma;
    s->reserved = 0;
    float* w = s->w;
    s->weights = w;
    const float rr = 1.0f / (sigma * sigma);
    const int32_t half = m / 2, grouped = m / 8 * 8;
    for (int32_t i = 0; i < m; ++i) {
        const float x = float(i - half);
        const float e = i < grouped ? (rr * -x) * (x * 0.5f) : rr * (-0.5f * (x * x));
        w[i] = std::exp(e);
    }
    float sum = 0.0f;
    for (int32_t g = 0; g < grouped; g += 8) {
        const float* p = w + g;
        sum = (((sum + p[0]) + (p[1] + p[2])) + ((p[3] + p[4]) + p[5])) + (p[6] + p[7]);
    }
    for (int32_t i = grouped; i < m; ++i)
        sum = sum + w[i];
    const float f = 1.0f / sum;
    for (int32_t i = 0; i < m; ++i)
        w[i] = w[i] * f;
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliThresholdAdaptiveGauss_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float delta, uint8_t valGT, uint8_t valLE, BorderKind borderType, uint8_t borderValue, const ThresholdAdaptiveGaussSpec* pSpec, uint8_t* pBuffer)
{
    if (pSrc == pDst && srcStep == dstStep)
        return zyliThresholdAdaptiveGauss_8u_C1IR(pDst, dstStep, roiSize, delta, valGT, valLE, borderType, borderValue, pSpec, pBuffer);
    return ownAdaptiveGaussBody(pSrc, srcStep, pDst, dstStep, roiSize, delta, valGT, valLE, borderType, borderValue, pSpec, pBuffer, false);
}

ZYLIMAGE_API StatusCode zyliThresholdAdaptiveGauss_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float delta, uint8_t valGT, uint8_t valLE, BorderKind borderType, uint8_t borderValue, const ThresholdAdaptiveGaussSpec* pSpec, uint8_t* pBuffer)
{
    return ownAdaptiveGaussBody(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, delta, valGT, valLE, borderType, borderValue, pSpec, pBuffer, true);
}

} // extern "C"
