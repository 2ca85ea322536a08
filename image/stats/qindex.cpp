// The universal quality index of two images per channel,
//   Q = 4 m1 m2 Sxy / ((m1^2 + m2^2) (Sxx + Syy)),
// m the channel means and S the sums of products of the deviations from
// them. The means come first (one pass over each image); then row by row
// each image's channel is staged as floats in the work buffer with its mean
// subtracted, and the row's dot product and squared Euclidean norms are
// added to single-precision sums. The index itself is formed in double
// precision; a denominator below 2^-23 (or NaN) gives that channel the NaN
// 0xFFC00000 and the call StatusQualityDenominator.
//
// Also here: the means of the three colour channels of four-channel images
// (alpha ignored), exact sums for 8u and 16u times the rounded reciprocal
// of the pixel count, and for 32f row sums of even and odd pixels in single
// precision added over the rows in double precision.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/stats/simd.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// Colour means of a four-channel image.
template <class T>
void ownMeanAC4(const T* src, int32_t step, RoiSize roi, double* mean)
{
    const int64_t w = roi.width, h = roi.height;
    const double r = 1.0 / double(w * h);
    if constexpr (std::is_floating_point_v<T>) {
        double tot[3] = {};
        for (int64_t y = 0; y < h; ++y) {
            const char* row = reinterpret_cast<const char*>(src) + y * step;
            for (int c = 0; c < 3; ++c) {
                float even = 0.0f, odd = 0.0f;
                int64_t x = 0;
                for (; x + 2 <= w; x += 2) {
                    even += ownLd<float>(row + (4 * x + c) * 4);
                    odd += ownLd<float>(row + (4 * (x + 1) + c) * 4);
                }
                if (x < w)
                    even += ownLd<float>(row + (4 * x + c) * 4);
                tot[c] += double(even + odd);
            }
        }
        for (int c = 0; c < 3; ++c)
            mean[c] = tot[c] * r;
    } else {
        uint64_t tot[3] = {};
        for (int64_t y = 0; y < h; ++y) {
            const char* row = reinterpret_cast<const char*>(src) + y * step;
            uint64_t s[3] = {};
            for (int64_t x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    s[c] += ownLd<T>(row + (4 * x + c) * int64_t(sizeof(T)));
            for (int c = 0; c < 3; ++c)
                tot[c] += s[c];
        }
        for (int c = 0; c < 3; ++c)
            mean[c] = double(tot[c]) * r;
    }
}

template <class T>
void ownMeans(const T* src, int32_t step, RoiSize roi, int L, double* mean)
{
    if (L == 0) {
        ownMeanAC4<T>(src, step, roi, mean);
        return;
    }
    if constexpr (std::is_same_v<T, uint8_t>)
        (void)(L == 1 ? zyliMean_8u_C1R(src, step, roi, mean) : zyliMean_8u_C3R(src, step, roi, mean));
    else if constexpr (std::is_same_v<T, uint16_t>)
        (void)(L == 1 ? zyliMean_16u_C1R(src, step, roi, mean) : zyliMean_16u_C3R(src, step, roi, mean));
    else
        (void)(L == 1 ? zyliMean_32f_C1R(src, step, roi, mean, 1) : zyliMean_32f_C3R(src, step, roi, mean, 1));
}

inline int64_t ownPadded(int64_t w)
{
    return (w + 15) / 16 * 16;
}

// Work-buffer bytes for a width: rows or planes of A = width rounded up to
// 16 elements after the 64-byte alignment step.
inline int64_t ownQualityBufferSize(int32_t srcType, int32_t channels, int64_t w)
{
    const int64_t A = ownPadded(w);
    if (channels == 1)
        return 8 * A + 64;
    return (srcType == DataType8u ? 27 : srcType == DataType16u ? 30 : 24) * A + 64;
}

// One channel's row as floats minus the mean, into dst.
template <class T>
void ownStage(const T* row, int64_t w, int E, int c, float* dst, float mean, T* staging)
{
    if constexpr (std::is_floating_point_v<T>) {
        if (E == 1) {
            zylsSubC_32f(row, mean, dst, int32_t(w));
            return;
        }
    }
    T* plane = std::is_floating_point_v<T> ? reinterpret_cast<T*>(dst) : staging;
    for (int64_t x = 0; x < w; ++x)
        plane[x] = ownLd<T>(reinterpret_cast<const char*>(row) + (E * x + c) * int64_t(sizeof(T)));
    if constexpr (std::is_same_v<T, uint8_t>)
        zylsConvert_8u32f(plane, dst, int32_t(w));
    else if constexpr (std::is_same_v<T, uint16_t>)
        zylsConvert_16u32f(plane, dst, int32_t(w));
    zylsSubC_32f_I(mean, dst, int32_t(w));
}

// L: 1, 3, or 0 for AC4.
template <class T, int L>
StatusCode ownQualityIndex(const T* pSrc1, int32_t src1Step, const T* pSrc2, int32_t src2Step, RoiSize roi,
                           float* pQualityIndex, uint8_t* pBuffer)
{
    if (!pSrc1 || !pSrc2 || !pQualityIndex || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (src1Step < 1 || src2Step < 1)
        return StatusBadStep;
    constexpr int C = L == 1 ? 1 : 3, E = L == 0 ? 4 : L;
    const int64_t w = roi.width, h = roi.height, A = ownPadded(w);
    double m1[4], m2[4];
    ownMeans<T>(pSrc1, src1Step, roi, L, m1);
    ownMeans<T>(pSrc2, src2Step, roi, L, m2);
    // Buffer: [staging of one plane of T] then both images' float planes.
    uint8_t* base = pBuffer + ((64 - reinterpret_cast<uintptr_t>(pBuffer) % 64) % 64);
    const int64_t stagingBytes = std::is_floating_point_v<T> || C == 1 ? 0 : 3 * A * int64_t(sizeof(T));
    T* staging = reinterpret_cast<T*>(base);
    float* p1 = reinterpret_cast<float*>(base + stagingBytes);
    float* p2 = p1 + C * A;
    if constexpr (C == 1) {
        // One channel: the rows themselves, no staging.
        p1 = reinterpret_cast<float*>(base);
        p2 = p1 + A;
        staging = nullptr;
    }
    T* staging1 = staging;
    T* staging2 = staging;
    // One-channel integer rows are converted without a staging copy.
    float sxy[3] = {}, sxx[3] = {}, syy[3] = {};
    for (int64_t y = 0; y < h; ++y) {
        const T* r1 = ownRowAt(pSrc1, src1Step, y);
        const T* r2 = ownRowAt(pSrc2, src2Step, y);
        for (int c = 0; c < C; ++c) {
            float* a = p1 + c * A;
            float* b = p2 + c * A;
            if constexpr (C == 1 && !std::is_floating_point_v<T>) {
                if constexpr (std::is_same_v<T, uint8_t>) {
                    zylsConvert_8u32f(r1, a, int32_t(w));
                    zylsConvert_8u32f(r2, b, int32_t(w));
                } else {
                    zylsConvert_16u32f(r1, a, int32_t(w));
                    zylsConvert_16u32f(r2, b, int32_t(w));
                }
                zylsSubC_32f_I(float(m1[0]), a, int32_t(w));
                zylsSubC_32f_I(float(m2[0]), b, int32_t(w));
            } else {
                ownStage<T>(r1, w, E, c, a, float(m1[c]), staging1 ? staging1 + c * A : nullptr);
                ownStage<T>(r2, w, E, c, b, float(m2[c]), staging2 ? staging2 + c * A : nullptr);
            }
        }
        for (int c = 0; c < C; ++c) {
            const float* a = p1 + c * A;
            const float* b = p2 + c * A;
            float d = 0.0f, rx = 0.0f, ry = 0.0f;
            zylsDotProd_32f(a, b, int32_t(w), &d);
            zylsNorm_L2_32f(a, int32_t(w), &rx);
            zylsNorm_L2_32f(b, int32_t(w), &ry);
            sxy[c] = sxy[c] + d;
            sxx[c] = std::fma(rx, rx, sxx[c]);
            syy[c] = std::fma(ry, ry, syy[c]);
        }
    }
    StatusCode st = StatusOk;
    for (int c = 0; c < C; ++c) {
        const double D = std::fma(m2[c], m2[c], m1[c] * m1[c]) * double(sxx[c] + syy[c]);
        if (D >= 0x1p-23) {
            pQualityIndex[c] = float((m1[c] * m2[c]) * 4.0 * double(sxy[c]) / D);
        } else {
            const uint32_t nanBits = 0xFFC00000u;
            std::memcpy(&pQualityIndex[c], &nanBits, 4);
            st = StatusQualityDenominator;
        }
    }
    return st;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliQualityIndexGetBufferSize(DataTypeCode srcType, int32_t channels, RoiSize roiSize, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (srcType != DataType8u && srcType != DataType16u && srcType != DataType32f)
        return StatusBadDataType;
    if (channels != 1 && channels != 3 && channels != 9)
        return StatusUnsupportedParam;
    const int64_t size = ownQualityBufferSize(srcType, channels, roiSize.width);
    if (size > INT32_MAX)
        return StatusSizeOverflow;
    *pBufferSize = int32_t(size);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliQualityIndex_8u32f_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer)
{
    return ownQualityIndex<uint8_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer);
}

ZYLIMAGE_API StatusCode zyliQualityIndex_8u32f_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer)
{
    return ownQualityIndex<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer);
}

ZYLIMAGE_API StatusCode zyliQualityIndex_8u32f_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer)
{
    return ownQualityIndex<uint8_t, 0>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer);
}

ZYLIMAGE_API StatusCode zyliQualityIndex_16u32f_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer)
{
    return ownQualityIndex<uint16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer);
}

ZYLIMAGE_API StatusCode zyliQualityIndex_16u32f_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer)
{
    return ownQualityIndex<uint16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer);
}

ZYLIMAGE_API StatusCode zyliQualityIndex_16u32f_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer)
{
    return ownQualityIndex<uint16_t, 0>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer);
}

ZYLIMAGE_API StatusCode zyliQualityIndex_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer)
{
    return ownQualityIndex<float, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer);
}

ZYLIMAGE_API StatusCode zyliQualityIndex_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer)
{
    return ownQualityIndex<float, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer);
}

ZYLIMAGE_API StatusCode zyliQualityIndex_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, float* pQualityIndex, uint8_t* pBuffer)
{
    return ownQualityIndex<float, 0>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pQualityIndex, pBuffer);
}

} // extern "C"
