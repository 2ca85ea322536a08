// Absolute difference of two images, or of an image and a constant.
//
// Integer differences are exact; float ones are the rounded difference with
// its sign bit cleared, so zeros come out +0 and NaNs stay NaN.
#include "vision/frame/frame.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace {

// Each export hands its typed pointers to absDiff2 (two images) or absDiffC (image and constant),
// which test for null pointers, let checks judge the size and steps, and only then walk the rows
// calling absDiff per element. A failed test returns its status before a pixel is written. absDiff
// subtracts the smaller integer from the larger, so 3 and 250 give 247 and the result always fits
// T.
template <class T>
inline T absDiff(T a, T b)
{
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<float>(std::bit_cast<uint32_t>(a - b) & 0x7FFFFFFFu);
    else
        return a > b ? T(a - b) : T(b - a);
}

// Pointers, size, step bounds (rowBytes a row), then element alignment.
template <class T>
StatusCode checks(std::initializer_list<int32_t> steps, RoiSize roi, int64_t rowElems)
{
    // A size below 1 is reported ahead of a bad step. Past this point rowElems is positive, so a
    // zero or negative step fails the length test below.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    for (int32_t s : steps)
        if (int64_t(s) < rowElems * int64_t(sizeof(T)))
            return StatusBadStep;
    // A second loop, so that a short step in one image is reported before a misaligned one in
    // another: with 16u rows of 20 bytes, steps 21 and 18 return StatusBadStep.
    for (int32_t s : steps)
        if (owncvStepNotMultiple(s, int(sizeof(T))))
            return StatusStepNotMultiple;
    return StatusOk;
}

template <class T>
StatusCode absDiff2(const T* p1, int32_t s1, const T* p2, int32_t s2, T* pd, int32_t sd, RoiSize roi, int channels)
{
    if (p1 == nullptr || p2 == nullptr || pd == nullptr)
        return StatusNullPointer;
    // Channels are interleaved and treated alike, so a three-channel row of width 5 is 15 plain
    // elements. The product is taken in 64 bits so that a large width cannot overflow it.
    const int64_t n = int64_t(roi.width) * channels;
    const StatusCode st = checks<T>({s1, s2, sd}, roi, n);
    if (st != StatusOk)
        return st;
    for (int64_t y = 0; y < roi.height; ++y) {
        const T* a = owncvRow(p1, s1, y);
        const T* b = owncvRow(p2, s2, y);
        T* d = owncvRow(pd, sd, y);
        for (int64_t x = 0; x < n; ++x)
            d[x] = absDiff(a[x], b[x]);
    }
    return StatusOk;
}

template <class T, class V>
StatusCode absDiffC(const T* ps, int32_t ss, T* pd, int32_t sd, RoiSize roi, V value)
{
    if (ps == nullptr || pd == nullptr)
        return StatusNullPointer;
    const StatusCode st = checks<T>({ss, sd}, roi, roi.width);
    if (st != StatusOk)
        return st;
    T v;
    // Integer constants saturate to the range of T before use: for 8u, 300 becomes 255 and -5
    // becomes 0, so pixel 10 against 300 gives 245. A float constant is used as given.
    if constexpr (std::is_same_v<T, float>)
        v = value;
    else
        v = T(value < 0 ? 0 : value > int32_t(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max() : value);
    for (int64_t y = 0; y < roi.height; ++y) {
        const T* a = owncvRow(ps, ss, y);
        T* d = owncvRow(pd, sd, y);
        for (int64_t x = 0; x < roi.width; ++x)
            d[x] = absDiff(a[x], v);
    }
    return StatusOk;
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliAbsDiff_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return absDiff2(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 1);
}
ZYLVISION_API StatusCode zyliAbsDiff_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return absDiff2(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 3);
}
ZYLVISION_API StatusCode zyliAbsDiff_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return absDiff2(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 1);
}
ZYLVISION_API StatusCode zyliAbsDiff_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return absDiff2(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 1);
}
// V is deduced as int32_t, wider than the pixels, so out-of-range values reach the clamp in
// absDiffC.
ZYLVISION_API StatusCode zyliAbsDiffC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t value)
{
    return absDiffC(pSrc, srcStep, pDst, dstStep, roiSize, value);
}
ZYLVISION_API StatusCode zyliAbsDiffC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t value)
{
    return absDiffC(pSrc, srcStep, pDst, dstStep, roiSize, value);
}
ZYLVISION_API StatusCode zyliAbsDiffC_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float value)
{
    return absDiffC(pSrc, srcStep, pDst, dstStep, roiSize, value);
}

}  // extern "C"
