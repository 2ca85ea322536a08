// Comparison of an image with a constant, one value a compared channel:
// the mask byte is 0xFF where every compared channel stands in the relation
// to its constant. Relation codes above 4 (negative ones included) write
// nothing and succeed, after the pointer, step and size checks.
#include "zylimage.h"

#include "image/compare/compare.h"

namespace {

// Each constant comparison runs in the same stages: argument checks, a switch from the run-time
// relation code to a compile-time relation, then the shared region kernel. The exported entry
// points fix the element type and layout as template arguments, and the single-channel ones hand
// on their by-value constant instead of a caller's array. Only the one-channel 8u entry goes
// through ownCompareC8u, which may rewrite the code and the constant first. Nothing is kept
// between calls, and a failed check returns before the mask is touched.
template <class T, Layout L>
StatusCode ownCompareC(const T* pSrc, int32_t srcStep, const T* value, uint8_t* pDst, int32_t dstStep, RoiSize roi,
                       int32_t cmpOp)
{
    // The test relies on StatusOk being zero. The constant array is checked along with the images,
    // so a null one is reported even when cmpOp is out of range.
    if (const StatusCode st = ownCheckCompare({pSrc, value, pDst}, {srcStep, dstStep}, roi))
        return st;
    // The cast puts negative codes above 4: -1 becomes 4294967295. The constants are copied into a
    // 32-pixel pattern before the first mask byte is written.
    ownCmpConstByCode<CmpForm::Const, T, L>(pSrc, srcStep, value, pDst, dstStep, roi, uint32_t(cmpOp));
    return StatusOk;
}

// One channel of 8u: less than and greater than are less-or-equal and
// greater-or-equal with the constant moved by one, and a relation no pixel
// can satisfy (below 0, above 255) clears the mask.
StatusCode ownCompareC8u(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep,
                         RoiSize roi, int32_t cmpOp)
{
    // The constant comes by value, so only the two image pointers can be null.
    if (const StatusCode st = ownCheckCompare({pSrc, pDst}, {srcStep, dstStep}, roi))
        return st;
    uint32_t code = uint32_t(cmpOp);
    // Both cases must be caught before the shift by one. 0 - 1 would wrap to 255, and
    // less-or-equal 255 passes every pixel; 255 + 1 would wrap to 0, and greater-or-equal 0 does
    // the same.
    if ((code == 0 && value == 0) || (code == 4 && value == 255))
        return zyliSet_8u_C1R(0, pDst, dstStep, roi);
    if (code == 0) {
        // x < 10 becomes x <= 9. In the AVX2 8u kernel less-or-equal is a min and a compare, while
        // less than needs an inversion on top.
        value = uint8_t(value - 1);
        code = 1;
    } else if (code == 4) {
        // x > 10 becomes x >= 11. The constant is at most 254 here, so the sum fits.
        value = uint8_t(value + 1);
        code = 3;
    }
    // Codes 1 to 3 arrive with the constant as given. Codes above 4 also come this far and are
    // dropped by the callee.
    ownCmpConstByCode<CmpForm::Const, uint8_t, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roi, code);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliCompareC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC8u(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
// All three channels must pass, so opposite relations are not complements: pixel (1, 2, 9) against
// (5, 5, 5) gives 0x00 for less than and for greater-or-equal alike.
ZYLIMAGE_API StatusCode zyliCompareC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<uint8_t, Layout::C3>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompareC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<uint8_t, Layout::C4>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
// Pixels are four bytes apart but only three constants are read. Pixel (10, 20, 30, a) equals (10,
// 20, 30) for every a.
ZYLIMAGE_API StatusCode zyliCompareC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<uint8_t, Layout::AC4>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompareC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<uint16_t, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompareC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint16_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<uint16_t, Layout::C3>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompareC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<uint16_t, Layout::C4>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompareC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<uint16_t, Layout::AC4>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
// Unlike the 16u forms, the 16s forms may stream. With steps of 2048 and 1024 bytes and 16-byte
// alignment throughout, that starts at 342 rows, where 3072 x rows first exceeds 1 MiB.
ZYLIMAGE_API StatusCode zyliCompareC_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<int16_t, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompareC_16s_C3R(const int16_t* pSrc, int32_t srcStep, const int16_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<int16_t, Layout::C3>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompareC_16s_C4R(const int16_t* pSrc, int32_t srcStep, const int16_t value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<int16_t, Layout::C4>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompareC_16s_AC4R(const int16_t* pSrc, int32_t srcStep, const int16_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<int16_t, Layout::AC4>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
// A NaN pixel or constant fails codes 0 to 2 and passes codes 3 and 4, which are negated
// comparisons here.
ZYLIMAGE_API StatusCode zyliCompareC_32f_C1R(const float* pSrc, int32_t srcStep, float value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<float, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompareC_32f_C3R(const float* pSrc, int32_t srcStep, const float value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<float, Layout::C3>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompareC_32f_C4R(const float* pSrc, int32_t srcStep, const float value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<float, Layout::C4>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompareC_32f_AC4R(const float* pSrc, int32_t srcStep, const float value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompareC<float, Layout::AC4>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}

} // extern "C"
