// Image square root: integers give sqrt(x) * 2^-sf rounded half to even and
// saturated (a negative 16s element gives 0), floats the IEEE root (a
// negative element gives the default NaN); a negative 16s or float element
// makes the call return StatusWarnSqrtNegArg once every row is done. The
// row routines are the vector square roots. AC4 rows of the types that warn
// pass only their colour channels to the root, so a negative alpha raises
// nothing.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/arith/unary.h"

#include <cstdint>
#include <type_traits>

namespace {

// The square root operation given to ownUnaryR and ownUnaryIR, built like SqrOp. Each row overload
// hands back the status of its vector root, and that is how a negative element becomes known to
// the caller, so the status must not be dropped.
struct SqrtOp {
    static StatusCode row(const uint8_t* s, uint8_t* d, int32_t n, int sf)
    {
        // Equal pointers select the in-place vector root. With sf = 0 an element of 10 gives 3.16,
        // stored as 3. A negative sf scales up before rounding: sf = -1 gives 6.32, stored as 6,
        // and an element of 200 with sf = -5 gives about 452, stored as 255.
        return s == d ? zylsSqrt_8u_ISfs(d, n, sf) : zylsSqrt_8u_Sfs(s, d, n, sf);
    }
    static StatusCode row(const uint16_t* s, uint16_t* d, int32_t n, int sf)
    {
        // Unscaled roots always fit: 65535 gives about 255.998, which rounds to 256. Saturation
        // takes a negative scale factor.
        return s == d ? zylsSqrt_16u_ISfs(d, n, sf) : zylsSqrt_16u_Sfs(s, d, n, sf);
    }
    static StatusCode row(const int16_t* s, int16_t* d, int32_t n, int sf)
    {
        // This is the one integer row that can report a negative argument. An element of 30 gives
        // 5.48 and is stored as 5, while -4 is stored as 0 and raises the warning.
        return s == d ? zylsSqrt_16s_ISfs(d, n, sf) : zylsSqrt_16s_Sfs(s, d, n, sf);
    }
    static StatusCode row(const float* s, float* d, int32_t n, int)
    {
        // The scale is ignored, as the float vector roots take none. Unlike the float square, the
        // status comes from the vector call, because it may carry the negative-argument warning.
        return s == d ? zylsSqrt_32f_I(d, n) : zylsSqrt_32f(s, d, n);
    }
    // Only the region, pointers and steps are checked. Negative elements are not an argument
    // error; they show up later, in the status of the rows.
    template <Layout L, class T>
    static StatusCode check(Roi64 roi, int, std::initializer_list<const void*> ptrs,
                            std::initializer_list<int64_t> steps)
    {
        return ownCheckUnary(roi, ptrs, steps);
    }
    template <class T>
    static Ac4Way way(bool)
    {
        // The test is for unsigned types, not for integers, so that 16s falls on the Gather side
        // along with float. If 16s were merged, a pixel of (9, 16, 25, -1) would have its fourth
        // element rooted too and the call would warn although all three colours are valid.
        return std::is_unsigned_v<T> ? Ac4Way::Merge : Ac4Way::Gather;
    }
};

} // namespace

extern "C" {

// The element type of the pointers selects the SqrtOp row, so the exported functions differ only
// in type, layout and whether they work in place.
ZYLIMAGE_API StatusCode zyliSqrt_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrtOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
// With source and destination the same, the row takes the in-place branch of SqrtOp.
ZYLIMAGE_API StatusCode zyliSqrt_8u_C1IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrtOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrtOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_8u_C3IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrtOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// For unsigned AC4 data all four elements may go through the root, since none can be negative and
// cause a warning.
ZYLIMAGE_API StatusCode zyliSqrt_8u_AC4RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrtOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_8u_AC4IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrtOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// The 16u group repeats the 8u layouts; the wider element leaves more room for a negative scale
// factor before results saturate at 65535.
ZYLIMAGE_API StatusCode zyliSqrt_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrtOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_16u_C1IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrtOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrtOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_16u_C3IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrtOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_16u_AC4RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrtOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_16u_AC4IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrtOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// From here on the warning is possible. It does not mean failure: the region is complete, with 0
// wherever the source was negative.
ZYLIMAGE_API StatusCode zyliSqrt_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrtOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_16s_C1IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrtOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrtOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_16s_C3IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrtOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// The 16s AC4 forms take the Gather way, so the status depends on the colour channels alone.
ZYLIMAGE_API StatusCode zyliSqrt_16s_AC4RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrtOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqrt_16s_AC4IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrtOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// Float forms pass a scale of 0 to fill the shared parameter, which the float row ignores. A
// negative element yields NaN here, not 0.
ZYLIMAGE_API StatusCode zyliSqrt_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<SqrtOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliSqrt_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<SqrtOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
// All three channels count towards the warning, so one negative element anywhere in the region is
// enough.
ZYLIMAGE_API StatusCode zyliSqrt_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<SqrtOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliSqrt_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<SqrtOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
// The fourth channel is data like the other three here: it is rooted in place, and a negative
// value in it makes the call warn, which the AC4 forms below avoid.
ZYLIMAGE_API StatusCode zyliSqrt_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<SqrtOp, Layout::C4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliSqrt_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<SqrtOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
// The in-place form shares SqrtOp::way with the two-image one, so a negative alpha is kept from
// the root here as well.
ZYLIMAGE_API StatusCode zyliSqrt_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<SqrtOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}

} // extern "C"
