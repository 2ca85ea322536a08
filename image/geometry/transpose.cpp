// Image transposition: destination pixel (x, y) = source pixel (y, x), the
// bits of every pixel copied unchanged. RoiSize is the source's; the
// destination is height pixels wide and width rows high. Steps are used as
// given (any sign) and never checked. One body serves each pixel size.
//
// Out of place, an image goes tile by tile through register transposes of
// full blocks; large images stream to the destination with non-temporal
// stores instead (the 8-, 12- and 16-byte pixels by their shape, alignment
// and the largest cache). In place (square regions only) every pair of
// tiles is exchanged transposed.
#include "zylimage.h"

#include "image/frame/roi.h"
#include "image/geometry/transpose.h"

#include <cstdint>

namespace {

using geo::Byte;

inline const Byte* bytes(const void* p)
{
    return static_cast<const Byte*>(p);
}
inline Byte* bytes(void* p)
{
    return static_cast<Byte*>(p);
}

// ---- streaming -------------------------------------------------------------

template <int P>
void stream(const Byte* s, int64_t ss, Byte* d, int64_t ds, int64_t W, int64_t H)
{
#if defined(__AVX2__)
    geo::transposeStreamed<P>(s, ss, d, ds, W, H);
#else
    geo::transposeImage<P>(s, ss, d, ds, W, H);
#endif
}

// Whether an out-of-place 8-, 12- or 16-byte-pixel transposition streams:
// the shape and alignment conditions first, then the size against the
// largest cache (the query's status is not looked at: a query that writes
// nothing leaves 0).
template <int P>
bool streams(const void* s, int32_t ss, const void* d, int32_t ds, RoiSize roi)
{
    const int64_t w = roi.width, h = roi.height;
    const uintptr_t sa = reinterpret_cast<uintptr_t>(s), da = reinterpret_cast<uintptr_t>(d);
    bool shape;
    if constexpr (P == 8)
        shape = w % 8 == 0 && h % 8 == 0 && w >= 385 && ss % 16 == 0 && sa % 16 == 0;
    else if constexpr (P == 12)
        shape = w % 4 == 0 && h % 16 == 0 && w >= 257 && ss % 8 == 0 && sa % 8 == 0;
    else
        shape = w % 4 == 0 && h % 4 == 0 && w >= 257 && ss % 16 == 0 && sa % 16 == 0;
    if (!shape || ds % 64 != 0 || da % 64 != 0)
        return false;
    int32_t cache = 0;
    zylGetMaxCacheSizeB(&cache);
    return int64_t(2 * P) * w * h > int64_t(cache);
}

// Images that the streaming test above does not take (the narrower pixels,
// and wide ones of other shapes or alignments) stream as well when source
// and destination together are large against the caches of these machines
// and the destination rows allow aligned 32-byte stores. The result is the
// same either way; no cache query is made for them.
inline constexpr int64_t kStreamBytes = int64_t(20) << 20;

template <int P>
bool streamsOther(const void* d, int32_t ds, RoiSize roi)
{
    return reinterpret_cast<uintptr_t>(d) % 32 == 0 && ds % 32 == 0 &&
           int64_t(2 * P) * roi.width * roi.height >= kStreamBytes;
}

// ---- the forms ---------------------------------------------------------------

template <int P>
StatusCode transposeR(const void* s, int32_t ss, void* d, int32_t ds, RoiSize roi)
{
    if (!s || !d)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (streamsOther<P>(d, ds, roi))
        stream<P>(bytes(s), ss, bytes(d), ds, roi.width, roi.height);
    else
        geo::transposeImage<P>(bytes(s), ss, bytes(d), ds, roi.width, roi.height);
    return StatusOk;
}

template <int P>
StatusCode transposeIR(void* p, int32_t step, RoiSize roi)
{
    if (!p)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1 || roi.width != roi.height)
        return StatusBadSize;
    geo::transposeSquareInPlace<P>(bytes(p), step, roi.width);
    return StatusOk;
}

// One-channel forms: equal pointers alone make the call the in-place one,
// with the destination step.
template <int P>
StatusCode transposeC1R(const void* s, int32_t ss, void* d, int32_t ds, RoiSize roi)
{
    if (s == d)
        return transposeIR<P>(d, ds, roi);
    return transposeR<P>(s, ss, d, ds, roi);
}

// Multi-channel forms: equal pointers and equal steps make the call the
// in-place one.
template <int P>
StatusCode transposeMultiR(const void* s, int32_t ss, void* d, int32_t ds, RoiSize roi)
{
    if (s == d && ss == ds)
        return transposeIR<P>(d, ss, roi);
    if constexpr (P == 8 || P == 12 || P == 16) {
        if (!s || !d)
            return StatusNullPointer;
        if (roi.width < 1 || roi.height < 1)
            return StatusBadSize;
        if (streams<P>(s, ss, d, ds, roi)) {
            stream<P>(bytes(s), ss, bytes(d), ds, roi.width, roi.height);
            return StatusOk;
        }
    }
    return transposeR<P>(s, ss, d, ds, roi);
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliTranspose_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeC1R<1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<1>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeC1R<2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<2>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeC1R<2>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<2>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeC1R<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32s_C1IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<4>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeC1R<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<4>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<4>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeC1R<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeMultiR<3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<3>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeMultiR<6>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<6>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeMultiR<6>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<6>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeMultiR<8>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<8>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeMultiR<8>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<8>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32s_C3R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeMultiR<12>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32s_C3IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<12>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeMultiR<12>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<12>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32s_C4R(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeMultiR<16>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32s_C4IR(int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<16>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeMultiR<16>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return transposeIR<16>(pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliTranspose_32fc_C1R(const Zyl32fc* pSrc, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep, RoiSize roiSize)
{
    return transposeR<8>(pSrc, srcStep, pDst, dstStep, roiSize);
}

} // extern "C"
