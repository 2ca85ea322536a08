// Direct correlation coefficients for small valid-shape outputs (at most 64
// columns): per destination row the correlation of every window with the
// template, and the window sums and sums of squares, computed for the first
// row and then slid down one row at a time. 8-bit sums are exact integers
// (templates below 32,512 pixels keep them in 32 bits); float sums are
// single precision.
#include "image/match/match.h"

#include <algorithm>
#include <cmath>

namespace {

// Serves as the floor below which a variance-like sum is treated as flat.
constexpr float kEps = 1.1920928955078125e-07f;  // 2^-23
// Capacity of the per-column accumulators in coeffDirect. The output width must not exceed it, so
// callers have to choose this path by size first.
constexpr int kCols = 64;

// Steps count bytes, so the offset is applied to a byte pointer before casting back.
template <class T>
const T* rowOf(const T* p, int32_t step, int64_t y)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(p) + y * step);
}

// The template's mean and the square root of its centred sum of squares,
// from totals in double; a centred sum below 2^-23 counts as 0.
template <class T>
void tplMeanNorm(const T* t, int32_t step, int64_t w, int64_t h, float* mean, float* norm)
{
    double s = 0, q = 0;
    for (int64_t y = 0; y < h; ++y) {
        const T* r = rowOf(t, step, y);
        for (int64_t x = 0; x < w; ++x) {
            const double v = double(r[x]);
            s += v;
            q = std::fma(v, v, q);
        }
    }
    // Uses the identity sum((t - m)^2) = q - s * m. Values 1, 2, 3, 4 give s = 10, q = 30, m = 2.5
    // and a centred sum of 5.
    const double m = s * (1.0 / double(w * h));
    // The negated comparison also catches NaN, and a slightly negative result from rounding
    // becomes 0 before the square root.
    double c = std::fma(-s, m, q);
    if (!(c >= double(kEps)))
        c = 0;
    *mean = float(m);
    *norm = float(std::sqrt(c));
}

template <class T, class D>
StatusCode coeffDirect(const T* pSrc, int32_t srcStep, RoiSize srcSize, const T* pTpl, int32_t tplStep,
                       RoiSize tplSize, D* pDst, int32_t dstStep, float scale)
{
    using A = std::conditional_t<std::is_same_v<T, uint8_t>, int32_t, float>;
    const int64_t tw = tplSize.width, th = tplSize.height;
    const int64_t dw = srcSize.width - tw + 1, dh = srcSize.height - th + 1;
    const float invN = 1.0f / float(tw * th);
    float tMean, tNorm;
    tplMeanNorm(pTpl, tplStep, tw, th, &tMean, &tNorm);
    // A flat template has norm 0; raising it to the square root of kEps keeps the reciprocal in k
    // finite.
    if (tNorm * tNorm < kEps)
        tNorm = float(std::sqrt(double(kEps)));
    // Seeds the window sums for output row 0, one slot per output column. Later rows only adjust
    // sum and sq, so output rows must be processed in order.
    A corr[kCols] = {}, sum[kCols] = {}, sq[kCols] = {};
    for (int64_t r = 0; r < th; ++r) {
        const T* s = rowOf(pSrc, srcStep, r);
        for (int64_t x = 0; x < dw; ++x)
            for (int64_t j = 0; j < tw; ++j) {
                const A f = A(s[x + j]);
                sum[x] += f;
                if constexpr (std::is_same_v<A, float>)
                    sq[x] = std::fma(f, f, sq[x]);
                else
                    sq[x] += f * f;
            }
    }
    constexpr bool to8u = std::is_same_v<D, uint8_t>;
    // A window whose centred sum of squares falls below thr is treated as flat and gives 0. For
    // 8-bit output, k also folds in the division by scale.
    const float thr = to8u ? kEps : tNorm * kEps;
    const float k = to8u ? 1.0f / (scale * tNorm) : 1.0f / tNorm;
    for (int64_t y = 0; y < dh; ++y) {
        // The correlation is rebuilt for each output row, because moving the window pairs every
        // source row with a different template row and nothing can be carried over.
        for (int64_t i = 0; i < th; ++i) {
            const T* s = rowOf(pSrc, srcStep, y + i);
            const T* t = rowOf(pTpl, tplStep, i);
            for (int64_t x = 0; x < dw; ++x)
                for (int64_t j = 0; j < tw; ++j) {
                    if constexpr (std::is_same_v<A, float>)
                        corr[x] = std::fma(s[x + j], t[j], corr[x]);
                    else
                        corr[x] += A(s[x + j]) * A(t[j]);
                }
        }
        // Moves the sums down one row: with a template 3 high, going to y = 1 drops source row 0
        // and adds row 3. Row y - 1 is read again after output row y - 1 was written, so source
        // and destination must not overlap.
        if (y > 0) {
            const T* out = rowOf(pSrc, srcStep, y - 1);
            const T* in = rowOf(pSrc, srcStep, y + th - 1);
            for (int64_t j = 0; j < tw; ++j)
                for (int64_t x = 0; x < dw; ++x) {
                    const A a = A(in[x + j]), b = A(out[x + j]);
                    sum[x] = (a - b) + sum[x];
                    if constexpr (std::is_same_v<A, float>)
                        sq[x] = std::fma(a, a, -(b * b)) + sq[x];
                    else
                        sq[x] += a * a - b * b;
                }
        }
        D* d = reinterpret_cast<D*>(reinterpret_cast<uint8_t*>(pDst) + y * dstStep);
        for (int64_t x = 0; x < dw; ++x) {
            const float c = float(corr[x]), s = float(sum[x]), q = float(sq[x]);
            // This is the window's centred sum of squares. For template 1, 2, 3, 4 and window 2,
            // 4, 6, 8: s = 20, q = 120, c = 60, so v = 20, num = 60 - 2.5 * 20 = 10, and the
            // result is 10 / (sqrt(5) * sqrt(20)) = 1.
            const float v = std::fma(-invN, s * s, q);
            float res = 0.0f;
            if (thr <= v) {
                const float num = std::fma(-tMean, s, c);
                res = (k * num) * (1.0f / std::sqrt(v));
            }
            // Negative coefficients become 0 and large ones are capped at 255 before the cast,
            // which would otherwise be undefined. With scale 1/128, a coefficient of 0.5 is stored
            // as 64.
            if constexpr (to8u)
                d[x] = res > 0.0f ? uint8_t(std::min(std::nearbyint(res), 255.0f)) : uint8_t(0);
            else
                d[x] = res;
            // Cleared here because the next output row accumulates from zero.
            corr[x] = 0;
        }
    }
    return StatusOk;
}

}  // namespace

// The scale argument has no effect for float output, where k is just the reciprocal of the
// template norm.
StatusCode owniCrossCorrCoeffDirect_32f(const float* pSrc, int32_t srcStep, RoiSize srcSize, const float* pTpl,
                                        int32_t tplStep, RoiSize tplSize, float* pDst, int32_t dstStep)
{
    return coeffDirect<float, float>(pSrc, srcStep, srcSize, pTpl, tplStep, tplSize, pDst, dstStep, 1.0f);
}

StatusCode owniCrossCorrCoeffDirect_8u32f(const uint8_t* pSrc, int32_t srcStep, RoiSize srcSize, const uint8_t* pTpl,
                                          int32_t tplStep, RoiSize tplSize, float* pDst, int32_t dstStep)
{
    return coeffDirect<uint8_t, float>(pSrc, srcStep, srcSize, pTpl, tplStep, tplSize, pDst, dstStep, 1.0f);
}

// Results are divided by scale, so it must not be 0; smaller values spread the coefficients over
// more of the 8-bit range.
StatusCode owniCrossCorrCoeffDirect_8u_Sfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcSize,
                                           const uint8_t* pTpl, int32_t tplStep, RoiSize tplSize, uint8_t* pDst,
                                           int32_t dstStep, float scale)
{
    return coeffDirect<uint8_t, uint8_t>(pSrc, srcStep, srcSize, pTpl, tplStep, tplSize, pDst, dstStep, scale);
}
