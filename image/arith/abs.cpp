// Image absolute value: 16s saturates (-32768 gives 32767); a float x
// becomes -x when -x compares greater, so -0 and every NaN come back as
// they were. The row routines are the vector absolute values; AC4 rows take
// all four lanes and keep three, and four-channel regions whose rows lie
// back to back are one long row.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/arith/unary.h"

#include <cstdint>

namespace {

// Takes the absolute value of 16s and 32f image regions, in place or into a second image, for C1,
// C3, C4 and AC4 layouts. AbsOp is the policy handed to the shared unary frame: row does one run
// of elements, check tests the arguments and way chooses how AC4 rows are run. Each export only
// names a layout, converts its size with ownRoi and returns the status of ownUnaryR or ownUnaryIR.
// No state is kept between calls.
struct AbsOp {
    static StatusCode row(const int16_t* s, int16_t* d, int32_t n, int)
    {
        // Only equal pointers select the in-place routine; buffers that overlap at an offset go to
        // the two-buffer one. n is a signal length, so it counts elements: 100 pixels of C3 make
        // 300.
        return s == d ? zylsAbs_16s_I(d, n) : zylsAbs_16s(s, d, n);
    }
    static StatusCode row(const float* s, float* d, int32_t n, int)
    {
        return s == d ? zylsAbs_32f_I(d, n) : zylsAbs_32f(s, d, n);
    }
    // L and T appear in no parameter, so a caller has to name them. ownCheckUnary is not told the
    // layout, so the order of tests cannot vary with it, unlike ownCheckArith in binary.h.
    template <Layout L, class T>
    static StatusCode check(Roi64 roi, int, std::initializer_list<const void*> ptrs,
                            std::initializer_list<int64_t> steps)
    {
        return ownCheckUnary(roi, ptrs, steps);
    }
    // Merge holds for both element types, in place or not, whereas SaturatingArith in binary.h
    // moves floats to Gather or Neutral.
    template <class T>
    static Ac4Way way(bool)
    {
        return Ac4Way::Merge;
    }
};

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliAbs_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<AbsOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<AbsOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<AbsOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<AbsOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<AbsOp, Layout::C4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<AbsOp, Layout::C4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
// The arguments match the C4 form's; the layout alone decides that the fourth channel of the
// destination is kept instead of receiving an absolute value.
ZYLIMAGE_API StatusCode zyliAbs_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<AbsOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<AbsOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
// From here on the float pointers select the other row overload; layouts and argument order repeat
// the 16s forms.
ZYLIMAGE_API StatusCode zyliAbs_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<AbsOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<AbsOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<AbsOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<AbsOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<AbsOp, Layout::C4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<AbsOp, Layout::C4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<AbsOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliAbs_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<AbsOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}

} // extern "C"
