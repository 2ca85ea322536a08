// Image sums and means, channel by channel, as doubles.
//
// Integer images are summed exactly: unsigned ones by the L1-norm kernels
// (bands of 32768 16u pixels or 8421504 8u pixels whose channel sums fit a
// signed 32-bit value; one 8u channel in one 64-bit total, cut into bands
// only where even that could overflow), 16s ones in bands of 65535 pixels.
// Each band's exact sum is converted to double and added in order, so the
// result is exact while below 2^53. Any step is taken as given (16-bit
// steps in whole elements, rounded toward minus infinity).
//
// Float images take one of three roads per call:
//  - rows of at most 16 pixels (13 for three channels), whatever the hint:
//    double precision row by row; the pixels in whole groups of 8 go to
//    eight partial sums per channel (pixel j of a group to sum j), folded
//    (i with i + 4, then i with i + 2, then the last two) into the row's
//    value, which is added to the channel's total; the pixels after the
//    last whole group are added to the totals one at a time;
//  - wider rows with hint 2: double-precision lanes over the whole image;
//  - wider rows with any other hint: single-precision lanes, kept over the
//    whole image for one and four channels (so the sum has float range and
//    precision), restarted every row for three (each row's channel sums
//    converted to double and added to double totals).
// The means are the sums over the pixel count N (a 64-bit product): one
// channel divides, three and four channels multiply by 1 / N.
#include "zylimage.h"

#include "image/norm/int_engine.h"
#include "image/norm/norm.h"
#include "image/stats/simd.h"

#include <cstdint>
#include <type_traits>

using namespace ownnorm;

namespace {

constexpr int64_t kSumBand16s = 65535;

template <int C>
void ownSum16s(const int16_t* src, int32_t step, int32_t w, int32_t h, double* sums)
{
    tiledSum<Wide16<int16_t, Op::Value>, Op::Value, C>(src, wholeStep<int16_t>(step), src, 0, w, h, kSumBand16s,
                                                       sums);
}

// Narrow rows, all in double precision.
template <int C>
void ownSum32fNarrow(const float* src, int64_t step, int64_t w, int64_t h, double* sums)
{
    double tot[C] = {};
    const int64_t groups = w / 8;
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        for (int c = 0; c < C; ++c) {
            double part[8] = {};
            for (int64_t g = 0; g < groups; ++g)
                for (int j = 0; j < 8; ++j)
                    part[j] += double(ownLd<float>(p + (8 * g + j) * C + c));
            double q[4], r[2];
            for (int i = 0; i < 4; ++i)
                q[i] = part[i] + part[i + 4];
            for (int i = 0; i < 2; ++i)
                r[i] = q[i] + q[i + 2];
            tot[c] += r[0] + r[1];
        }
        for (int64_t x = 8 * groups; x < w; ++x)
            for (int c = 0; c < C; ++c)
                tot[c] += double(ownLd<float>(p + x * C + c));
    }
    for (int c = 0; c < C; ++c)
        sums[c] = tot[c];
}

// Lane j of a vector starting at element e of a row holds channel
// (e + j) mod C.
template <int C>
void ownFoldByChannel(const float* lanes, int n, int first, float* out)
{
    for (int j = 0; j < n; ++j)
        out[(first + j) % C] += lanes[j];
}

// Wider rows, double-precision lanes kept over the whole image: four lanes
// of 4 elements (a multiple of four pixels) a step for one and four
// channels, three of 4 (four pixels) for three; the row's last elements go
// to one double per channel.
template <int C>
void ownSum32fWide64(const float* src, int64_t step, int64_t w, int64_t h, double* sums)
{
    constexpr int V = C == 3 ? 3 : 4;
    D4 acc[V];
    for (D4& a : acc)
        a = d4Zero();
    double tail[C] = {};
    const int64_t n = w * C;
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        int64_t i = 0;
        for (; i + 4 * V <= n; i += 4 * V)
            for (int k = 0; k < V; ++k)
                acc[k] = acc[k] + d4FromF(p + i + 4 * k);
        for (; i < n; ++i)
            tail[i % C] += double(ownLd<float>(p + i));
    }
    double lanes[C] = {};
    for (int k = 0; k < V; ++k) {
        const D4Lanes l(acc[k]);
        for (int j = 0; j < 4; ++j)
            lanes[(4 * k + j) % C] += l[j];
    }
    for (int c = 0; c < C; ++c)
        sums[c] = lanes[c] + tail[c];
}

// Wider rows, single-precision lanes: four vectors of 8 (one and four
// channels, kept over the whole image) or three (three channels, 24 floats
// of eight pixels, restarted every row); tails masked into the first
// vectors.
template <int C>
void ownSum32fWide32(const float* src, int64_t step, int64_t w, int64_t h, double* sums)
{
    const int64_t n = w * C;
    if constexpr (C == 3) {
        double tot[3] = {};
        for (int64_t y = 0; y < h; ++y) {
            const float* p = ownRowAt(src, step, y);
            F8 acc[3] = {f8Zero(), f8Zero(), f8Zero()};
            int64_t i = 0;
            for (; i + 24 <= n; i += 24)
                for (int k = 0; k < 3; ++k)
                    acc[k] = acc[k] + f8Load(p + i + 8 * k);
            if (i < n)
                for (int k = 0; k < 3; ++k)
                    acc[k] = acc[k] + f8LoadPart(p, n, i + 8 * k);
            float row[3] = {};
            for (int k = 0; k < 3; ++k) {
                const F8Lanes l(acc[k]);
                ownFoldByChannel<3>(l.v, 8, 8 * k, row);
            }
            for (int c = 0; c < 3; ++c)
                tot[c] += double(row[c]);
        }
        for (int c = 0; c < 3; ++c)
            sums[c] = tot[c];
    } else {
        F8 acc[4] = {f8Zero(), f8Zero(), f8Zero(), f8Zero()};
        for (int64_t y = 0; y < h; ++y) {
            const float* p = ownRowAt(src, step, y);
            int64_t i = 0;
            for (; i + 32 <= n; i += 32)
                for (int k = 0; k < 4; ++k)
                    acc[k] = acc[k] + f8Load(p + i + 8 * k);
            for (int k = 0; i < n; i += 8, ++k)
                acc[k] = acc[k] + f8LoadPart(p, n, i);
        }
        const F8Lanes l((acc[0] + acc[1]) + (acc[2] + acc[3]));
        float ch[C] = {};
        ownFoldByChannel<C>(l.v, 8, 0, ch);
        for (int c = 0; c < C; ++c)
            sums[c] = double(ch[c]);
    }
}

template <int C>
void ownSum32f(const float* src, int32_t step, int32_t w, int32_t h, double* sums, int32_t hint)
{
    constexpr int kNarrow = C == 3 ? 13 : 16;
    if (w <= kNarrow)
        ownSum32fNarrow<C>(src, step, w, h, sums);
    else if (hint == 2)
        ownSum32fWide64<C>(src, wholeStep<float>(step), w, h, sums);
    else
        ownSum32fWide32<C>(src, wholeStep<float>(step), w, h, sums);
}

template <class T, int C>
void ownSumKernel(const T* src, int32_t step, int32_t w, int32_t h, double* sums, int32_t hint)
{
    if constexpr (std::is_same_v<T, float>) {
        ownSum32f<C>(src, step, w, h, sums, hint);
    } else if constexpr (std::is_same_v<T, int16_t>) {
        ownSum16s<C>(src, step, w, h, sums);
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        if constexpr (C == 1)
            owniNormL1_8u_C1R(src, step, w, h, sums);
        else if constexpr (C == 3)
            owniNormL1_8u_C3R(src, step, w, h, sums);
        else
            owniNormL1_8u_C4R(src, step, w, h, sums);
    } else {
        if constexpr (C == 1)
            owniNormL1_16u_C1R(src, step, w, h, sums);
        else if constexpr (C == 3)
            owniNormL1_16u_C3R(src, step, w, h, sums);
        else
            owniNormL1_16u_C4R(src, step, w, h, sums);
    }
}

template <class T, int C>
StatusCode ownSum(const T* src, int32_t step, RoiSize roi, double* sum, int32_t hint = 0)
{
    if (!src || !sum)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    ownSumKernel<T, C>(src, step, roi.width, roi.height, sum, hint);
    return StatusOk;
}

template <class T, int C>
StatusCode ownMean(const T* src, int32_t step, RoiSize roi, double* mean, int32_t hint = 0)
{
    if (!mean)
        return StatusNullPointer;
    double s[C];
    if (const StatusCode st = ownSum<T, C>(src, step, roi, s, hint))
        return st;
    const double n = double(int64_t(roi.width) * roi.height);
    if constexpr (C == 1) {
        mean[0] = s[0] / n;
    } else {
        const double r = 1.0 / n;
        for (int c = 0; c < C; ++c)
            mean[c] = s[c] * r;
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliSum_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum)
{
    return ownSum<uint8_t, 1>(pSrc, srcStep, roiSize, pSum);
}

ZYLIMAGE_API StatusCode zyliSum_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum)
{
    return ownSum<uint8_t, 3>(pSrc, srcStep, roiSize, pSum);
}

ZYLIMAGE_API StatusCode zyliSum_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum)
{
    return ownSum<uint8_t, 4>(pSrc, srcStep, roiSize, pSum);
}

ZYLIMAGE_API StatusCode zyliSum_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum)
{
    return ownSum<uint16_t, 1>(pSrc, srcStep, roiSize, pSum);
}

ZYLIMAGE_API StatusCode zyliSum_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum)
{
    return ownSum<uint16_t, 3>(pSrc, srcStep, roiSize, pSum);
}

ZYLIMAGE_API StatusCode zyliSum_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum)
{
    return ownSum<uint16_t, 4>(pSrc, srcStep, roiSize, pSum);
}

ZYLIMAGE_API StatusCode zyliSum_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum)
{
    return ownSum<int16_t, 1>(pSrc, srcStep, roiSize, pSum);
}

ZYLIMAGE_API StatusCode zyliSum_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum)
{
    return ownSum<int16_t, 3>(pSrc, srcStep, roiSize, pSum);
}

ZYLIMAGE_API StatusCode zyliSum_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum)
{
    return ownSum<int16_t, 4>(pSrc, srcStep, roiSize, pSum);
}

ZYLIMAGE_API StatusCode zyliSum_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum, int32_t hint)
{
    return ownSum<float, 1>(pSrc, srcStep, roiSize, pSum, hint);
}

ZYLIMAGE_API StatusCode zyliSum_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum, int32_t hint)
{
    return ownSum<float, 3>(pSrc, srcStep, roiSize, pSum, hint);
}

ZYLIMAGE_API StatusCode zyliSum_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pSum, int32_t hint)
{
    return ownSum<float, 4>(pSrc, srcStep, roiSize, pSum, hint);
}

ZYLIMAGE_API StatusCode zyliMean_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean)
{
    return ownMean<uint8_t, 1>(pSrc, srcStep, roiSize, pMean);
}

ZYLIMAGE_API StatusCode zyliMean_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean)
{
    return ownMean<uint8_t, 3>(pSrc, srcStep, roiSize, pMean);
}

ZYLIMAGE_API StatusCode zyliMean_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean)
{
    return ownMean<uint8_t, 4>(pSrc, srcStep, roiSize, pMean);
}

ZYLIMAGE_API StatusCode zyliMean_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean)
{
    return ownMean<uint16_t, 1>(pSrc, srcStep, roiSize, pMean);
}

ZYLIMAGE_API StatusCode zyliMean_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean)
{
    return ownMean<uint16_t, 3>(pSrc, srcStep, roiSize, pMean);
}

ZYLIMAGE_API StatusCode zyliMean_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean)
{
    return ownMean<uint16_t, 4>(pSrc, srcStep, roiSize, pMean);
}

ZYLIMAGE_API StatusCode zyliMean_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean)
{
    return ownMean<int16_t, 1>(pSrc, srcStep, roiSize, pMean);
}

ZYLIMAGE_API StatusCode zyliMean_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean)
{
    return ownMean<int16_t, 3>(pSrc, srcStep, roiSize, pMean);
}

ZYLIMAGE_API StatusCode zyliMean_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean)
{
    return ownMean<int16_t, 4>(pSrc, srcStep, roiSize, pMean);
}

ZYLIMAGE_API StatusCode zyliMean_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, int32_t hint)
{
    return ownMean<float, 1>(pSrc, srcStep, roiSize, pMean, hint);
}

ZYLIMAGE_API StatusCode zyliMean_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, int32_t hint)
{
    return ownMean<float, 3>(pSrc, srcStep, roiSize, pMean, hint);
}

ZYLIMAGE_API StatusCode zyliMean_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, int32_t hint)
{
    return ownMean<float, 4>(pSrc, srcStep, roiSize, pMean, hint);
}

} // extern "C"
