// Image subtraction of per-channel constants (pixel minus constant):
// integers e = x - c scaled by 2^-sf, rounded half to even and saturated (an
// unsigned difference below 0 gives 0); floats x - c in single precision.
// The work is the constant frame's (image/arith/constant.h).
#include "zylimage.h"

#include "image/arith/constant.h"

extern "C" {

// The single constant arrives by value, but ownConstR takes a pointer to the constants, so the
// address of the parameter is passed. It stays valid until the call returns. With sf = 1, 10 - 3 =
// 7 gives 3.5, stored as 4, and 8 - 3 = 5 gives 2.5, stored as 2.
ZYLIMAGE_API StatusCode zyliSubC_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
// The _L forms take 64-bit steps and a RoiSizeL, and hand their 32-bit counterpart to ownConstRL
// as its first argument. That function must agree with the template arguments in operation, layout
// and element type. The constant goes on by value here, as the counterpart expects it.
ZYLIMAGE_API StatusCode zyliSubC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::C1>(zyliSubC_8u_C1RSfs, pSrc, srcStep, value, pDst, dstStep, roiSize, scaleFactor);
}
// In-place forms put the constant before the image. It is still the value taken away: the result
// is pixel minus constant, never the reverse.
ZYLIMAGE_API StatusCode zyliSubC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::C1>(&value, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// Pairs with zyliSubC_8u_C1IRSfs, whose argument order it follows: constant, image, step, size,
// scale.
ZYLIMAGE_API StatusCode zyliSubC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::C1>(zyliSubC_8u_C1IRSfs, value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Here pValue points to one constant per channel, in channel order: (10, 20, 30) minus (1, 2, 3)
// gives (9, 18, 27) with sf = 0. The pointer is passed on as it came, without being examined here.
ZYLIMAGE_API StatusCode zyliSubC_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::C3>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
// The C3 and C4 counterparts have identical signatures, so naming the wrong one here would not
// show up as a type mismatch. Layout and function name have to be kept in step by hand.
ZYLIMAGE_API StatusCode zyliSubC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::C3>(zyliSubC_8u_C3RSfs, pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// Each channel saturates by itself: a pixel of (5, 50, 5) minus (10, 10, 10) becomes (0, 40, 0)
// with sf = 0.
ZYLIMAGE_API StatusCode zyliSubC_8u_C3IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::C3>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// Passes the in-place C3 function, not the two-image one, which takes an additional pointer and
// step.
ZYLIMAGE_API StatusCode zyliSubC_8u_C3IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::C3>(zyliSubC_8u_C3IRSfs, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// All four channels are subtracted, so pValue must hold four constants. Use the AC4 form when the
// fourth channel is not to be part of the result.
ZYLIMAGE_API StatusCode zyliSubC_8u_C4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::C4>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
// The constants stay a pointer to 8-bit values in the wide form; only the steps and the region
// size change type.
ZYLIMAGE_API StatusCode zyliSubC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::C4>(zyliSubC_8u_C4RSfs, pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// The fourth constant applies to the fourth channel of every pixel, and a constant of 0 with sf =
// 0 leaves that channel as it was.
ZYLIMAGE_API StatusCode zyliSubC_8u_C4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::C4>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_8u_C4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::C4>(zyliSubC_8u_C4IRSfs, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// AC4 pixels occupy four elements, as C4 ones do, but only the three colour channels are results.
// The layout argument is the only difference from the C4 body.
ZYLIMAGE_API StatusCode zyliSubC_8u_AC4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValue, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::AC4>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
// The AC4 counterpart has the same signature as the C4 one, so a mix-up between them would compile
// and treat the fourth channel differently.
ZYLIMAGE_API StatusCode zyliSubC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::AC4>(zyliSubC_8u_AC4RSfs, pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// Working in place, the fourth element of each pixel keeps the value it had, since no result is
// meant for it.
ZYLIMAGE_API StatusCode zyliSubC_8u_AC4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::AC4>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// Layout and function name must both say AC4 here, for the same reason as in the two-image wide
// form.
ZYLIMAGE_API StatusCode zyliSubC_8u_AC4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::AC4>(zyliSubC_8u_AC4IRSfs, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The 16u group mirrors the 8u one, with the element type taken from the pointers. With sf = 0,
// 40000 - 1000 gives 39000 and 1000 - 40000 gives 0; with sf = -1 the first becomes 78000 and is
// stored as 65535.
ZYLIMAGE_API StatusCode zyliSubC_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
// The constant keeps the element type, uint16_t, so it cannot lie outside the range of the pixels.
ZYLIMAGE_API StatusCode zyliSubC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::C1>(zyliSubC_16u_C1RSfs, pSrc, srcStep, value, pDst, dstStep, roiSize, scaleFactor);
}
// The address of the by-value parameter serves as a one-element constant array, which is all a C1
// layout needs.
ZYLIMAGE_API StatusCode zyliSubC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::C1>(&value, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::C1>(zyliSubC_16u_C1IRSfs, value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The constants are 16-bit values like the pixels, three in a row, and are not themselves scaled:
// the scale applies to the difference. For 9 - 3 with sf = 1 the result is 3, not 9 - 1.5.
ZYLIMAGE_API StatusCode zyliSubC_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::C3>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::C3>(zyliSubC_16u_C3RSfs, pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// The source is overwritten, so repeating the call subtracts again: 100 with a constant of 30 and
// sf = 0 gives 70, then 40, then 10, then 0.
ZYLIMAGE_API StatusCode zyliSubC_16u_C3IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::C3>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::C3>(zyliSubC_16u_C3IRSfs, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// As in the 8u group, four constants are needed, one for each channel including the last.
ZYLIMAGE_API StatusCode zyliSubC_16u_C4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::C4>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::C4>(zyliSubC_16u_C4RSfs, pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16u_C4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::C4>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// Uses the in-place C4 counterpart; the AC4 one would fit the same parameter types, so the name
// needs care when copying this body.
ZYLIMAGE_API StatusCode zyliSubC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::C4>(zyliSubC_16u_C4IRSfs, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The region is counted in pixels, so the layout must be right for the row length as well as for
// which channels are written.
ZYLIMAGE_API StatusCode zyliSubC_16u_AC4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValue, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::AC4>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::AC4>(zyliSubC_16u_AC4RSfs, pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// The constants come through a pointer to const and the image through a writable one; with both of
// type uint16_t, the const is what tells them apart in the signature.
ZYLIMAGE_API StatusCode zyliSubC_16u_AC4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::AC4>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::AC4>(zyliSubC_16u_AC4IRSfs, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Signed differences can saturate at either end. With sf = 0, -30000 - 10000 gives -40000, stored
// as -32768, and 30000 - (-10000) gives 40000, stored as 32767. With sf = 1 they fit, as -20000
// and 20000.
ZYLIMAGE_API StatusCode zyliSubC_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
// The wide form adds no arithmetic of its own in this body, so rounding and saturation rules
// belong in the shared constant frame, not here.
ZYLIMAGE_API StatusCode zyliSubC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::C1>(zyliSubC_16s_C1RSfs, pSrc, srcStep, value, pDst, dstStep, roiSize, scaleFactor);
}
// Ties also go to even below zero: with sf = 1, 1 - 6 = -5 gives -2.5, stored as -2, and 1 - 8 =
// -7 gives -3.5, stored as -4.
ZYLIMAGE_API StatusCode zyliSubC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::C1>(&value, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::C1>(zyliSubC_16s_C1IRSfs, value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// A negative constant raises its channel: (100, 100, 100) minus (10, 0, -10) gives (90, 100, 110)
// with sf = 0.
ZYLIMAGE_API StatusCode zyliSubC_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::C3>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::C3>(zyliSubC_16s_C3RSfs, pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// In this signed group a result below zero is kept, unlike in the unsigned ones: 5 - 10 is stored
// as -5 with sf = 0.
ZYLIMAGE_API StatusCode zyliSubC_16s_C3IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::C3>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16s_C3IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::C3>(zyliSubC_16s_C3IRSfs, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Channels are independent, so one may saturate while the other three hold exact differences.
ZYLIMAGE_API StatusCode zyliSubC_16s_C4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::C4>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::C4>(zyliSubC_16s_C4RSfs, pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// The four constants are matched to channels by position, so their order must follow the channel
// order of the image in memory.
ZYLIMAGE_API StatusCode zyliSubC_16s_C4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::C4>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16s_C4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::C4>(zyliSubC_16s_C4IRSfs, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The colour channels follow the signed rules above, and the fourth is left out of the result as
// in the other AC4 forms.
ZYLIMAGE_API StatusCode zyliSubC_16s_AC4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValue, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstR<ConstArith::Sub, Layout::AC4>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstRL<ConstArith::Sub, Layout::AC4>(zyliSubC_16s_AC4RSfs, pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSubC_16s_AC4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownConstIR<ConstArith::Sub, Layout::AC4>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// Closes the scaled integer forms; the float forms that follow have no scale parameter in their
// signatures.
ZYLIMAGE_API StatusCode zyliSubC_16s_AC4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownConstIRL<ConstArith::Sub, Layout::AC4>(zyliSubC_16s_AC4IRSfs, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Passes 0 for the scale factor that ownConstR shares with the integer types. There is no
// clamping, so 0.25 - 1 gives -0.75, but the result is rounded to single precision: 100000000 - 1
// gives 100000000 again, as neighbouring floats there are 8 apart.
ZYLIMAGE_API StatusCode zyliSubC_32f_C1R(const float* pSrc, int32_t srcStep, float value, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConstR<ConstArith::Sub, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, ownRoi(roiSize), 0);
}
// No scale is passed on, because the counterpart zyliSubC_32f_C1R ends with the region size. The
// argument list must keep matching that function.
ZYLIMAGE_API StatusCode zyliSubC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownConstRL<ConstArith::Sub, Layout::C1>(zyliSubC_32f_C1R, pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// The 0 at the end is needed only by ownConstIR; callers of the float form never see a scale.
ZYLIMAGE_API StatusCode zyliSubC_32f_C1IR(float value, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownConstIR<ConstArith::Sub, Layout::C1>(&value, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliSubC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownConstIRL<ConstArith::Sub, Layout::C1>(zyliSubC_32f_C1IR, value, pSrcDst, srcDstStep, roiSize);
}
// Float constants may be fractions, and each channel has its own: (1, 1, 1) minus (0.5, 0.25, 0)
// gives (0.5, 0.75, 1).
ZYLIMAGE_API StatusCode zyliSubC_32f_C3R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConstR<ConstArith::Sub, Layout::C3>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliSubC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownConstRL<ConstArith::Sub, Layout::C3>(zyliSubC_32f_C3R, pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
// Subtracting in place and later adding the constant back need not restore the pixel exactly,
// because each step rounds to single precision.
ZYLIMAGE_API StatusCode zyliSubC_32f_C3IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownConstIR<ConstArith::Sub, Layout::C3>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliSubC_32f_C3IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownConstIRL<ConstArith::Sub, Layout::C3>(zyliSubC_32f_C3IR, pValue, pSrcDst, srcDstStep, roiSize);
}
// The fourth channel has its own constant here, as in the integer C4 forms.
ZYLIMAGE_API StatusCode zyliSubC_32f_C4R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConstR<ConstArith::Sub, Layout::C4>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliSubC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownConstRL<ConstArith::Sub, Layout::C4>(zyliSubC_32f_C4R, pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSubC_32f_C4IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownConstIR<ConstArith::Sub, Layout::C4>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
// The counterpart must be the in-place C4 float function. Its AC4 sibling has the same parameter
// types and would be accepted without complaint.
ZYLIMAGE_API StatusCode zyliSubC_32f_C4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownConstIRL<ConstArith::Sub, Layout::C4>(zyliSubC_32f_C4IR, pValue, pSrcDst, srcDstStep, roiSize);
}
// The AC4 layout is the only thing that separates this body from the C4 one, and it keeps the
// fourth channel out of the result.
ZYLIMAGE_API StatusCode zyliSubC_32f_AC4R(const float* pSrc, int32_t srcStep, const float* pValue, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConstR<ConstArith::Sub, Layout::AC4>(pSrc, srcStep, pValue, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliSubC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownConstRL<ConstArith::Sub, Layout::AC4>(zyliSubC_32f_AC4R, pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSubC_32f_AC4IR(const float* pValue, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownConstIR<ConstArith::Sub, Layout::AC4>(pValue, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
// As with the other wide float forms, the scale is absent from both this signature and the
// forwarded arguments.
ZYLIMAGE_API StatusCode zyliSubC_32f_AC4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownConstIRL<ConstArith::Sub, Layout::AC4>(zyliSubC_32f_AC4IR, pValue, pSrcDst, srcDstStep, roiSize);
}

} // extern "C"
