// Comparison of two images, and equality of float images within a
// tolerance. Greater-or-equal and greater run less-or-equal and less with the
// sources exchanged, so for floats a NaN in either source fails every
// relation. A negative tolerance is refused (NaN and -0 are not negative: a
// NaN tolerance passes no channel).
#include "zylimage.h"

#include "image/compare/compare.h"

namespace {

// Compares two images, either by a run-time relation code or by a fixed tolerance test, and also
// holds the tolerance test against a constant. Each exported entry point picks an element type and
// layout and calls one of three templates, which check their arguments and then make a single
// ownCmpRegion call with the relation as a template argument. The two-image forms hand over the
// second source with its own step, while the constant form hands over a pattern with step 0. No
// state outlives a call, so the entry points can be called in any order.
template <class T, Layout L>
StatusCode ownCompare(const T* pSrc1, int32_t src1Step, const T* pSrc2, int32_t src2Step, uint8_t* pDst,
                      int32_t dstStep, RoiSize roi, int32_t cmpOp)
{
    // Both sources and the mask are checked before the code is looked at, so a bad pointer, step
    // or size is reported even for a code that would write nothing.
    if (const StatusCode st = ownCheckCompare({pSrc1, pSrc2, pDst}, {src1Step, src2Step, dstStep}, roi))
        return st;
    // For two images this is false for every one-channel layout and for all of 16u. It is true for
    // 8u and 16s with three or four stored channels, and for float only with AC4.
    constexpr bool s = kCmpStreams<CmpForm::Pair, T, L>;
    // Holds a tolerance of 0, which has no effect on the five relations used here.
    const CmpArgs c;
    // The unsigned cast turns a negative code into a large one, which lands in the default branch.
    switch (uint32_t(cmpOp)) {
    case 0:
        ownCmpRegion<CmpRel::LT, T, L, true, s>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi, c);
        break;
    case 1:
        ownCmpRegion<CmpRel::LE, T, L, true, s>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi, c);
        break;
    // The 16s one-channel case therefore shares the kernel that the 16u one-channel comparison
    // already instantiates. Its last template argument is a plain false because one-channel pairs
    // do not stream in either type.
    case 2:
        // Equality of 16-bit patterns does not depend on their sign.
        if constexpr (std::is_same_v<T, int16_t> && L == Layout::C1)
            ownCmpRegion<CmpRel::EQ, uint16_t, L, true, false>(reinterpret_cast<const uint16_t*>(pSrc1), src1Step,
                                                              reinterpret_cast<const uint16_t*>(pSrc2), src2Step,
                                                              pDst, dstStep, roi, c);
        else
            ownCmpRegion<CmpRel::EQ, T, L, true, s>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi, c);
        break;
    // a >= b is run as b <= a: 5 >= 3 becomes 3 <= 5. Pointers and steps must be exchanged
    // together, since each step belongs to its own image.
    case 3:
        ownCmpRegion<CmpRel::LE, T, L, true, s>(pSrc2, src2Step, pSrc1, src1Step, pDst, dstStep, roi, c);
        break;
    // a > b is run as b < a. Using CmpRel::GT with the sources in place would change the float
    // result, because that relation is "not less than or equal" and a NaN would pass it.
    case 4:
        ownCmpRegion<CmpRel::LT, T, L, true, s>(pSrc2, src2Step, pSrc1, src1Step, pDst, dstStep, roi, c);
        break;
    // An unknown code leaves the mask as it was and still returns StatusOk, so a caller cannot
    // tell from the status that nothing was written.
    default:
        break;
    }
    return StatusOk;
}

// A channel passes when |a - b| <= eps, bound included: with eps 0.5, 1.0 against 1.5 passes and
// 1.0 against 1.75 fails. Two infinities of the same sign subtract to NaN and fail, although the
// plain equality of ownCompare accepts them.
template <Layout L>
StatusCode ownCompareEqualEps(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step,
                              uint8_t* pDst, int32_t dstStep, RoiSize roi, float eps)
{
    if (const StatusCode st = ownCheckCompare({pSrc1, pSrc2, pDst}, {src1Step, src2Step, dstStep}, roi))
        return st;
    // Tested after the shared checks, so a null pointer, bad step or bad size takes precedence
    // over a negative tolerance.
    if (eps < 0.0f)
        return StatusNegativeEpsilon;
    CmpArgs c;
    c.eps = eps;
    // The last true permits streaming in every layout, in line with kCmpStreams for the Eps form.
    // The region still decides at run time: with 16-byte alignment and steps of 4096, 4096 and
    // 1024 bytes, 9216 x rows first exceeds 1 MiB at 114 rows.
    ownCmpRegion<CmpRel::Eps, float, L, true, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi, c);
    return StatusOk;
}

// The same tolerance test with one constant a compared channel in place of the second image. The
// value array needs three elements for C3 and AC4, and four for C4.
template <Layout L>
StatusCode ownCompareEqualEpsC(const float* pSrc, int32_t srcStep, const float* value, uint8_t* pDst,
                               int32_t dstStep, RoiSize roi, float eps)
{
    if (const StatusCode st = ownCheckCompare({pSrc, value, pDst}, {srcStep, dstStep}, roi))
        return st;
    if (eps < 0.0f)
        return StatusNegativeEpsilon;
    CmpArgs c;
    c.eps = eps;
    // The pattern lives on this stack frame and the region reads it through a plain pointer, so it
    // must stay in scope until the call below returns.
    const CmpPattern<float, L> p(value);
    // Step 0 makes every row compare against the same pattern. The pattern does not count towards
    // the streaming threshold: steps of 4096 and 1024 bytes reach it at 205 rows.
    ownCmpRegion<CmpRel::Eps, float, L, false, true>(pSrc, srcStep, p.v, 0, pDst, dstStep, roi, c);
    return StatusOk;
}

} // namespace

extern "C" {

// For 8u the code goes to the kernel as given. There is no constant to shift by one, so less than
// keeps its inversion step here.
ZYLIMAGE_API StatusCode zyliCompare_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<uint8_t, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompare_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<uint8_t, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompare_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<uint8_t, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// Alpha is ignored in both sources, so pixels that differ only there compare as equal.
ZYLIMAGE_API StatusCode zyliCompare_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<uint8_t, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// Values compare as unsigned: 0xFFFF is 65535 and greater than 0, while the same bits in the 16s
// forms are -1 and less than 0.
ZYLIMAGE_API StatusCode zyliCompare_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<uint16_t, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompare_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<uint16_t, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompare_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<uint16_t, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompare_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<uint16_t, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// For code 2 this entry runs the 16u kernel on the same bits; the four ordering codes keep the
// signed one.
ZYLIMAGE_API StatusCode zyliCompare_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<int16_t, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompare_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<int16_t, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompare_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<int16_t, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompare_16s_AC4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<int16_t, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// Equality is numeric, not bitwise: 0.0 equals -0.0, and a NaN does not equal itself.
ZYLIMAGE_API StatusCode zyliCompare_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<float, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompare_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<float, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
ZYLIMAGE_API StatusCode zyliCompare_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<float, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// The one float layout that may stream in the relation forms. With 16-byte alignment and steps of
// 16384, 16384 and 1024 bytes it does so from 32 rows.
ZYLIMAGE_API StatusCode zyliCompare_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t cmpOp)
{
    return ownCompare<float, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// With eps 0 a channel passes only where the two values have no difference. A NaN in either source
// fails at any tolerance.
ZYLIMAGE_API StatusCode zyliCompareEqualEps_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps)
{
    return ownCompareEqualEps<Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, eps);
}
// The tolerance holds for each channel by itself and is not a distance across channels: with eps
// 1, differences of (1, 1, 1) pass and (0, 0, 2) fail.
ZYLIMAGE_API StatusCode zyliCompareEqualEps_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps)
{
    return ownCompareEqualEps<Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, eps);
}
ZYLIMAGE_API StatusCode zyliCompareEqualEps_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps)
{
    return ownCompareEqualEps<Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, eps);
}
ZYLIMAGE_API StatusCode zyliCompareEqualEps_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps)
{
    return ownCompareEqualEps<Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, eps);
}
// The constant is a by-value parameter whose address is passed on, so the null check on it cannot
// fail here.
ZYLIMAGE_API StatusCode zyliCompareEqualEpsC_32f_C1R(const float* pSrc, int32_t srcStep, float value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps)
{
    return ownCompareEqualEpsC<Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize, eps);
}
ZYLIMAGE_API StatusCode zyliCompareEqualEpsC_32f_C3R(const float* pSrc, int32_t srcStep, const float value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps)
{
    return ownCompareEqualEpsC<Layout::C3>(pSrc, srcStep, value, pDst, dstStep, roiSize, eps);
}
ZYLIMAGE_API StatusCode zyliCompareEqualEpsC_32f_C4R(const float* pSrc, int32_t srcStep, const float value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps)
{
    return ownCompareEqualEpsC<Layout::C4>(pSrc, srcStep, value, pDst, dstStep, roiSize, eps);
}
// Three constants are enough: the pattern fills the fourth slot itself and does not read value[3].
ZYLIMAGE_API StatusCode zyliCompareEqualEpsC_32f_AC4R(const float* pSrc, int32_t srcStep, const float value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, float eps)
{
    return ownCompareEqualEpsC<Layout::AC4>(pSrc, srcStep, value, pDst, dstStep, roiSize, eps);
}

} // extern "C"
