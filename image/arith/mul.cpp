// Image multiplication: d = a x b element by element, the exact integer
// product scaled by 2^-sf, rounded half to even and saturated; float in IEEE
// single precision. The row routines are the vector multiplications, so an
// image and a vector product give the same elements.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/arith/binary.h"

namespace {
// Multiplies two images through thin exported functions that hold no pixel loop of their own. Each
// one forwards its arguments to a shared template of the arithmetic family, naming MulOp and the
// channel layout; the element type follows from the pointers. MulOp gives those templates what is
// special to multiplication: the argument check, one row overload per element type, and the
// neutral factor. Unlike ExpOp and LnOp it declares no kJoinRows, so whatever else a template
// reads from its operation must come from SaturatingArith. Nothing is stored between calls, and
// the _L forms also hand over their 32-bit counterpart.
struct MulOp : SaturatingArith {
    // C3 and C4 test the width alone first, for 16u as well (addition and
    // subtraction test the height there too).
    template <Layout L, class T>
    static StatusCode check(Roi64 roi, int, std::initializer_list<const void*> ptrs, std::initializer_list<int64_t>)
    {
        // Only the region and the pointers are tested here. The scale factor and the list of steps
        // are unnamed parameters, so no result of this check can depend on them. T is unused as
        // well: the order of the size tests is the same for every element type and varies only
        // with L.
        return ownCheckArith<L, SizeFirst::Width>(roi, ptrs);
    }
    // The template reaches this overload through the pointer types alone, so a new element type
    // needs its own row or the call will not compile. The largest product is 255 * 255 = 65025; a
    // scale factor of 8 brings it to 254.004, stored as 254, so two full-scale inputs do not give
    // 255 back.
    static StatusCode row(const uint8_t* a, const uint8_t* b, uint8_t* d, int32_t n, int sf)
    {
        // The scale factor goes through unchanged, and scaling, rounding and saturation are left
        // to the vector routine. By the half-to-even rule 10 * 5 = 50 with sf = 2 is 12.5 and
        // becomes 12, while 10 * 15 = 150 is 37.5 and becomes 38.
        return zylsMul_8u_Sfs(a, b, d, n, sf);
    }
    // The largest product, 65535 * 65535 = 4294836225, fits an unsigned 32-bit integer but not a
    // signed one, which matters to anyone replacing the call with a loop: uint16_t operands
    // promote to int. With sf = 16 that product scales to just above 65534, so from there on
    // nothing saturates.
    static StatusCode row(const uint16_t* a, const uint16_t* b, uint16_t* d, int32_t n, int sf)
    {
        return zylsMul_16u_Sfs(a, b, d, n, sf);
    }
    // Saturation works at both ends here. The extreme case is -32768 * -32768 = 2^30: with sf = 15
    // it scales to 32768, one above the type's range, and is stored as 32767; with sf = 16 it is
    // 16384 and fits.
    static StatusCode row(const int16_t* a, const int16_t* b, int16_t* d, int32_t n, int sf)
    {
        // There is no branch for a destination that is also a source, unlike the 16s rows of the
        // exponent and logarithm, which switch to an in-place vector routine when s == d. The same
        // three-pointer call has to serve both cases.
        return zylsMul_16s_Sfs(a, b, d, n, sf);
    }
    // The unnamed int keeps the parameter list equal to that of the integer rows, so one template
    // can call any of them. Its value has no effect on float results.
    static StatusCode row(const float* a, const float* b, float* d, int32_t n, int)
    {
        // No saturation applies to floats: 1e30f * 1e30f exceeds the single-precision range and
        // gives infinity, not the largest finite value. The status of the vector routine is
        // returned as it is.
        return zylsMul_32f(a, b, d, n);
    }
    // In-place float AC4 rows multiply alpha by 1.
    template <class T>
    static T neutral()
    {
        // One is the factor that leaves every number as it was, infinities and the sign of zero
        // included; a 0 here would wipe out the alpha values. T appears in no parameter, so a
        // caller has to name it, as in neutral<float>().
        return T(1);
    }
};
} // namespace

extern "C" {

// The pattern for all forms with a separate destination: three images, each with its own step, and
// one region that applies to all of them. Both sources are const, so only pDst is written.
ZYLIMAGE_API StatusCode zyliMul_8u_C1RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    // ownRoi turns the caller's RoiSize into the region type the template works with. Layout::C1
    // is the only thing that sets this body apart from the C3, C4 and AC4 ones, so a wrong
    // constant would still compile.
    return ownArithR<MulOp, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
// Steps and region sizes are 64-bit in the _L forms, while the scale factor stays 32-bit.
ZYLIMAGE_API StatusCode zyliMul_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    // The first argument must be the 32-bit function of the same element type and layout. The C1,
    // C3, C4 and AC4 functions of one element type share a signature, so the compiler cannot
    // notice a mix-up between them. The region is passed as it came, without ownRoi.
    return ownArithRL<MulOp, Layout::C1>(zyliMul_8u_C1RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// The in-place form takes two images instead of three: pSrcDst is both the second factor and the
// destination, so its old values are lost. With 5 in pSrc, 30 in pSrcDst and sf = 1, the product
// 150 is halved and 75 replaces the 30.
ZYLIMAGE_API StatusCode zyliMul_8u_C1IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    // It names the in-place 32-bit function, not the one with a separate destination; the two take
    // different numbers of images and cannot stand in for each other.
    return ownArithIRL<MulOp, Layout::C1>(zyliMul_8u_C1IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// One scale factor covers all three channels; there is no way to scale them separately within a
// call.
ZYLIMAGE_API StatusCode zyliMul_8u_C3RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<MulOp, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<MulOp, Layout::C3>(zyliMul_8u_C3RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_8u_C3IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<MulOp, Layout::C3>(zyliMul_8u_C3IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// All four channels are ordinary data here, so the fourth is multiplied, scaled and saturated like
// the rest. Pixels whose fourth value is alpha belong to the AC4 form.
ZYLIMAGE_API StatusCode zyliMul_8u_C4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<MulOp, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<MulOp, Layout::C4>(zyliMul_8u_C4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_8u_C4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<MulOp, Layout::C4>(zyliMul_8u_C4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The signature equals that of the C4 form, so a call to the wrong one compiles without complaint.
// Only Layout::AC4 tells the template that the fourth value of a pixel is alpha.
ZYLIMAGE_API StatusCode zyliMul_8u_AC4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<MulOp, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<MulOp, Layout::AC4>(zyliMul_8u_AC4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// Alpha matters more in place, because the destination already holds a value that a plain
// four-channel product would overwrite.
ZYLIMAGE_API StatusCode zyliMul_8u_AC4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<MulOp, Layout::AC4>(zyliMul_8u_AC4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The body is the same as for 8u; the uint16_t pointers alone lead to the 16-bit row. With sf = 0
// modest inputs already saturate: 300 * 300 = 90000 is stored as 65535, whereas sf = 1 gives
// 45000.
ZYLIMAGE_API StatusCode zyliMul_16u_C1RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<MulOp, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<MulOp, Layout::C1>(zyliMul_16u_C1RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_C1IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<MulOp, Layout::C1>(zyliMul_16u_C1IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// For this type and layout the size test differs from addition and subtraction, so a check shared
// by all three operations would change which sizes this function tests first.
ZYLIMAGE_API StatusCode zyliMul_16u_C3RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<MulOp, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<MulOp, Layout::C3>(zyliMul_16u_C3RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_C3IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<MulOp, Layout::C3>(zyliMul_16u_C3IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_C4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<MulOp, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<MulOp, Layout::C4>(zyliMul_16u_C4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// The result depends on the previous contents of pSrcDst, so repeating the call multiplies again:
// starting from 10 with a source of 3 and sf = 0, two calls give 30 and then 90.
ZYLIMAGE_API StatusCode zyliMul_16u_C4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<MulOp, Layout::C4>(zyliMul_16u_C4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_AC4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<MulOp, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<MulOp, Layout::AC4>(zyliMul_16u_AC4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_AC4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<MulOp, Layout::AC4>(zyliMul_16u_AC4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// A negative scale factor enlarges the product before saturation: 100 * -200 with sf = -1 is
// -40000, stored as -32768. Ties go to the even neighbour on the negative side too, so -5 * 5 with
// sf = 1 is -12.5 and becomes -12.
ZYLIMAGE_API StatusCode zyliMul_16s_C1RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<MulOp, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<MulOp, Layout::C1>(zyliMul_16s_C1RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_C1IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<MulOp, Layout::C1>(zyliMul_16s_C1IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_C3RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<MulOp, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<MulOp, Layout::C3>(zyliMul_16s_C3RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// The factors play equal parts in the product, so which image is passed as pSrc affects only where
// the result lands, not its value.
ZYLIMAGE_API StatusCode zyliMul_16s_C3IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<MulOp, Layout::C3>(zyliMul_16s_C3IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_C4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<MulOp, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<MulOp, Layout::C4>(zyliMul_16s_C4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_C4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<MulOp, Layout::C4>(zyliMul_16s_C4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The saturation limits of the signed type apply to the colour values; how alpha is treated is
// decided by the layout argument, not by the element type.
ZYLIMAGE_API StatusCode zyliMul_16s_AC4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<MulOp, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<MulOp, Layout::AC4>(zyliMul_16s_AC4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_AC4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<MulOp, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliMul_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<MulOp, Layout::AC4>(zyliMul_16s_AC4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Float forms have no scale factor in their signature, so a caller who wants scaling must apply it
// separately.
ZYLIMAGE_API StatusCode zyliMul_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The template still expects a scale argument, and the 0 fills that place; the float row
    // ignores it.
    return ownArithR<MulOp, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMul_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    // No scale is passed here, not even a 0, because the 32-bit function given as first argument
    // takes none. The integer _L forms do pass theirs.
    return ownArithRL<MulOp, Layout::C1>(zyliMul_32f_C1R, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMul_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulOp, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMul_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownArithIRL<MulOp, Layout::C1>(zyliMul_32f_C1IR, pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMul_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<MulOp, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMul_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownArithRL<MulOp, Layout::C3>(zyliMul_32f_C3R, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// Nothing is clamped or rounded to integers between calls, so in-place products can be chained
// with only the single-precision rounding of each step. A NaN in either factor stays in pSrcDst
// through later multiplications.
ZYLIMAGE_API StatusCode zyliMul_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulOp, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMul_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownArithIRL<MulOp, Layout::C3>(zyliMul_32f_C3IR, pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMul_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<MulOp, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMul_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownArithRL<MulOp, Layout::C4>(zyliMul_32f_C4R, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliMul_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulOp, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMul_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownArithIRL<MulOp, Layout::C4>(zyliMul_32f_C4IR, pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// This form writes to a separate destination, so the factor of 1 from MulOp::neutral, which serves
// in-place rows, is not what governs alpha here.
ZYLIMAGE_API StatusCode zyliMul_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<MulOp, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliMul_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownArithRL<MulOp, Layout::AC4>(zyliMul_32f_AC4R, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// This is the case MulOp::neutral exists for: with alpha multiplied by 1, a row can go through the
// float vector product whole. A pixel (2, 3, 4, 0.5) times (10, 10, 10, 9) ends as (20, 30, 40,
// 0.5), the source's 9 having no effect.
ZYLIMAGE_API StatusCode zyliMul_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<MulOp, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
// Alpha has to come out the same as in the 32-bit form, which is why that form is handed over
// along with the same Layout::AC4.
ZYLIMAGE_API StatusCode zyliMul_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownArithIRL<MulOp, Layout::AC4>(zyliMul_32f_AC4IR, pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

} // extern "C"
