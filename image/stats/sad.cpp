// Sums of absolute differences of a template against every position where
// it lies wholly inside the source. Integer forms sum exactly in unsigned
// 32-bit arithmetic (wrapping past 2^32 - 1) and scale the sum by 2^-sf
// with rounding to nearest even (sf the scale factor's low five bits; 0
// saturates to 0x7FFFFFFF); the float form sums in single precision.
//
// Outputs are computed a destination row at a time in chunks of columns,
// every template sample met with a run of source samples, so each output
// adds its differences template row by row and column by column. The float
// form's rightmost columns (the width modulo 4) sum each template row first
// and add the row's sum to the output.
#include "zylimage.h"

#include "image/stats/simd.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

constexpr int32_t kShapeValid = 0x10000;

// Whether any corner of region a lies in the span of a row of region b.
inline bool ownCornerHit(uintptr_t a, int64_t aStep, int64_t aw, int64_t ah, int64_t ae, uintptr_t b, int64_t bStep,
                         int64_t bw, int64_t bh, int64_t be)
{
    if (aw < 1 || ah < 1 || bw < 1 || bh < 1)
        return false;
    const uintptr_t corner[4] = {a, a + uintptr_t((aw - 1) * ae), a + uintptr_t((ah - 1) * aStep),
                                 a + uintptr_t((ah - 1) * aStep + (aw - 1) * ae)};
    for (int64_t r = 0; r < bh; ++r) {
        const uintptr_t lo = b + uintptr_t(r * bStep), hi = lo + uintptr_t((bw - 1) * be);
        for (uintptr_t c : corner)
            if (c >= lo && c <= hi)
                return true;
    }
    return false;
}

template <class T>
inline auto ownAbsDiff(T a, T b)
{
    if constexpr (std::is_floating_point_v<T>)
        return ownAbsF(a - b);
    else
        return uint32_t(a > b ? int32_t(a) - int32_t(b) : int32_t(b) - int32_t(a));
}

inline int32_t ownScaleSad(uint32_t sum, int sf)
{
    if (sf == 0)
        return int32_t(sum >= 0x80000000u ? 0x7FFFFFFFu : sum);
    const uint32_t r = (sum + (1u << (sf - 1)) - 1u + ((sum >> sf) & 1u)) >> sf;
    return int32_t(r);
}

template <class T, class D>
StatusCode ownSad(const T* pSrc, int32_t srcStep, RoiSize srcSize, const T* pTpl, int32_t tplStep, RoiSize tplSize,
                  D* pDst, int32_t dstStep, int32_t shape, int32_t scaleFactor)
{
    constexpr int64_t E = sizeof(T);
    if (!pSrc || !pTpl || !pDst)
        return StatusNullPointer;
    if (srcStep <= 0 || tplStep <= 0 || dstStep <= 0 || srcStep % E != 0 || tplStep % E != 0 || dstStep % 4 != 0)
        return StatusBadStep;
    if (srcSize.width <= 0 || srcSize.height <= 0 || tplSize.width <= 0 || tplSize.height <= 0)
        return StatusBadSize;
    if (shape != kShapeValid)
        return StatusBadMode;
    const int64_t sw = srcSize.width, sh = srcSize.height, tw = tplSize.width, th = tplSize.height;
    const int64_t dw = sw - tw + 1, dh = sh - th + 1;
    const uintptr_t s = reinterpret_cast<uintptr_t>(pSrc), t = reinterpret_cast<uintptr_t>(pTpl),
                    d = reinterpret_cast<uintptr_t>(pDst);
    if (ownCornerHit(d, dstStep, dw, dh, 4, s, srcStep, sw, sh, E) ||
        ownCornerHit(d, dstStep, dw, dh, 4, t, tplStep, tw, th, E) ||
        ownCornerHit(t, tplStep, tw, th, E, d, dstStep, dw, dh, 4))
        return StatusBadMode;
    if constexpr (!std::is_floating_point_v<T>) {
        if (scaleFactor < 0)
            return StatusBadArgument;
    }
    // A template wider or taller than the source leaves nothing to compute.
    if (dw < 1 || dh < 1)
        return StatusOk;
    const int sf = scaleFactor & 31;
    using Acc = std::conditional_t<std::is_floating_point_v<T>, float, uint32_t>;
    const char* src = reinterpret_cast<const char*>(pSrc);
    const char* tpl = reinterpret_cast<const char*>(pTpl);
    // Float: block columns (whole groups of four) sample by sample, the rest
    // template row by template row.
    const int64_t blockCols = std::is_floating_point_v<T> ? dw - dw % 4 : dw;
    constexpr int64_t kChunk = 256;
    for (int64_t y = 0; y < dh; ++y) {
        D* out = ownRowAt(pDst, dstStep, y);
        for (int64_t x0 = 0; x0 < blockCols; x0 += kChunk) {
            const int64_t n = std::min(kChunk, blockCols - x0);
            Acc acc[kChunk] = {};
            for (int64_t j = 0; j < th; ++j) {
                const T* srow = reinterpret_cast<const T*>(src + (y + j) * srcStep) + x0;
                const T* trow = reinterpret_cast<const T*>(tpl + j * tplStep);
                for (int64_t i = 0; i < tw; ++i) {
                    const T tv = trow[i];
                    const T* sp = srow + i;
                    for (int64_t k = 0; k < n; ++k)
                        acc[k] += ownAbsDiff(sp[k], tv);
                }
            }
            for (int64_t k = 0; k < n; ++k) {
                if constexpr (std::is_floating_point_v<T>)
                    out[x0 + k] = acc[k];
                else
                    out[x0 + k] = ownScaleSad(acc[k], sf);
            }
        }
        if constexpr (std::is_floating_point_v<T>) {
            for (int64_t x = blockCols; x < dw; ++x) {
                float sum = 0.0f;
                for (int64_t j = 0; j < th; ++j) {
                    const T* srow = reinterpret_cast<const T*>(src + (y + j) * srcStep) + x;
                    const T* trow = reinterpret_cast<const T*>(tpl + j * tplStep);
                    float rs = 0.0f;
                    for (int64_t i = 0; i < tw; ++i)
                        rs += ownAbsDiff(srow[i], trow[i]);
                    sum += rs;
                }
                out[x] = sum;
            }
        }
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliSADGetBufferSize(RoiSize srcRoiSize, RoiSize tplRoiSize, DataTypeCode dataType, int32_t numChannels, int32_t shape, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (srcRoiSize.width <= 0 || srcRoiSize.height <= 0 || tplRoiSize.width <= 0 || tplRoiSize.height <= 0)
        return StatusBadSize;
    if (dataType != DataType8u && dataType != DataType16u && dataType != DataType16s && dataType != DataType32f)
        return StatusBadDataType;
    if (numChannels != 1 || shape != kShapeValid)
        return StatusBadMode;
    *pBufferSize = 0;
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliSAD_8u32s_C1RSfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const uint8_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, int32_t* pDst, int32_t dstStep, int32_t shape, int32_t scaleFactor)
{
    return ownSad<uint8_t, int32_t>(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, shape, scaleFactor);
}

ZYLIMAGE_API StatusCode zyliSAD_16u32s_C1RSfs(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const uint16_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, int32_t* pDst, int32_t dstStep, int32_t shape, int32_t scaleFactor)
{
    return ownSad<uint16_t, int32_t>(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, shape, scaleFactor);
}

ZYLIMAGE_API StatusCode zyliSAD_16s32s_C1RSfs(const int16_t* pSrc, int32_t srcStep, RoiSize srcRoiSize, const int16_t* pTpl, int32_t tplStep, RoiSize tplRoiSize, int32_t* pDst, int32_t dstStep, int32_t shape, int32_t scaleFactor)
{
    return ownSad<int16_t, int32_t>(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, shape, scaleFactor);
}

ZYLIMAGE_API StatusCode zyliSAD_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoiSize, const float* pTpl, int32_t tplStep, RoiSize tplRoiSize, float* pDst, int32_t dstStep, int32_t shape)
{
    return ownSad<float, float>(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, shape, 0);
}

} // extern "C"
