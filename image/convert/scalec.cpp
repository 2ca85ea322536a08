// The linear transform with constants from integer images: dst = src x
// mVal + aVal into any of the seven element types, through the two kernels
// of scalec.h. An in-place form is its two-image form with the image as
// both source and destination.
#include "zylimage.h"

#include "image/convert/scalec.h"

#include <cstdint>

extern "C" {

// The lambda is handed over for ownScaleCBody to call. It carries neither mVal nor aVal, so it can
// stand for the transform only where they change nothing, at 1 and 0. Bytes 128..255 have no
// int8_t value, so the converter and the kernels must treat them alike.
ZYLIMAGE_API StatusCode zyliScaleC_8u8s_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_8u8s_C1RSfs(pSrc, srcStep, pDst, dstStep, roiSize, RoundNear, 0); });
}
// All source values fit the destination, so the converter needs no rounding or scale argument.
// With mVal 257 and aVal 0 the formula takes 255 to 65535, the mapping of zyliScale_8u16u_C1R.
ZYLIMAGE_API StatusCode zyliScaleC_8u16u_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_8u16u_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// With mVal 257 and aVal -32768 the formula gives -32768 for 0 and 32767 for 255, the full-range
// mapping of zyliScale_8u16s_C1R.
ZYLIMAGE_API StatusCode zyliScaleC_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_8u16s_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// The product alone may pass the int32 range while the sum fits: with mVal 16843009 and aVal
// -2147483648, byte 255 goes through 4294967295 to 2147483647.
ZYLIMAGE_API StatusCode zyliScaleC_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_8u32s_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// Bytes are exact in a float, so the converter can match the formula without rounding when mVal is
// 1 and aVal is 0.
ZYLIMAGE_API StatusCode zyliScaleC_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_8u32f_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// ownNoShortcut() takes the place of a converter call, as in the other forms with a double
// destination; no conversion function is named for the unchanged case.
ZYLIMAGE_API StatusCode zyliScaleC_8u64f_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
// Equal element types make the unchanged case a plain copy. The hint goes to the body alone, since
// a copy has nothing to round.
ZYLIMAGE_API StatusCode zyliScaleC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliCopy_8u_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// Source and destination coincide completely here, pointer and step alike. The kernels and the
// copy reached through this call must therefore accept pSrc equal to pDst, reading a pixel before
// its result is written.
ZYLIMAGE_API StatusCode zyliScaleC_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint)
{
    return zyliScaleC_8u_C1R(pSrcDst, srcDstStep, mVal, aVal, pSrcDst, srcDstStep, roiSize, hint);
}
// Negative sources have no uint8_t value, so the converter must limit them as the kernels do. With
// mVal 1 and aVal 128 the whole source range fits, -128 going to 0 and 127 to 255.
ZYLIMAGE_API StatusCode zyliScaleC_8s8u_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_8s8u_C1Rs(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// The destination is wider but unsigned, so -128..-1 still fall outside it and need the same
// treatment in the converter and the kernels.
ZYLIMAGE_API StatusCode zyliScaleC_8s16u_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_8s16u_C1Rs(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// A signed destination of twice the width holds all source values, so the unchanged case has
// nothing to limit.
ZYLIMAGE_API StatusCode zyliScaleC_8s16s_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_8s16s_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
ZYLIMAGE_API StatusCode zyliScaleC_8s32s_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_8s32s_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// int8_t values are exact in a float; rounding can enter only through mVal and aVal, for example
// with mVal 0.1.
ZYLIMAGE_API StatusCode zyliScaleC_8s32f_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_8s32f_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
ZYLIMAGE_API StatusCode zyliScaleC_8s64f_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
// Copying does not look at the sign, so the 8u copy serves signed bytes: -1 is moved as 255 and
// reads back as -1. The casts change only the pointer types, and as the element size is the same,
// the steps pass unchanged.
ZYLIMAGE_API StatusCode zyliScaleC_8s_C1R(const int8_t* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliCopy_8u_C1R(reinterpret_cast<const uint8_t*>(pSrc), srcStep, reinterpret_cast<uint8_t*>(pDst), dstStep, roiSize); });
}
// Goes through the signed two-image form, so the values keep their sign in the arithmetic; only
// the unchanged case is handled as unsigned bytes.
ZYLIMAGE_API StatusCode zyliScaleC_8s_C1IR(int8_t* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint)
{
    return zyliScaleC_8s_C1R(pSrcDst, srcDstStep, mVal, aVal, pSrcDst, srcDstStep, roiSize, hint);
}
// Sources above 255 do not fit when mVal is 1 and aVal is 0. An mVal of 1/257 brings the full
// range into the destination, with 65535 going to 255.
ZYLIMAGE_API StatusCode zyliScaleC_16u8u_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_16u8u_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// With mVal 1/257 and aVal -128 the source range lands on -128..127. In the unchanged case only
// 0..127 fit, so the converter has to deal with all larger values.
ZYLIMAGE_API StatusCode zyliScaleC_16u8s_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_16u8s_C1RSfs(pSrc, srcStep, pDst, dstStep, roiSize, RoundNear, 0); });
}
// Shifting the range with mVal 1 and aVal -32768 takes 0 to -32768 and 65535 to 32767. That is not
// the unchanged case, so the converter, which knows no offset, cannot stand for it.
ZYLIMAGE_API StatusCode zyliScaleC_16u16s_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_16u16s_C1RSfs(pSrc, srcStep, pDst, dstStep, roiSize, RoundNear, 0); });
}
// Both signed and unsigned 16-bit sources fit in int32_t, so this pairing and its 16s counterpart
// use a converter without rounding arguments.
ZYLIMAGE_API StatusCode zyliScaleC_16u32s_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_16u32s_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// 65535 is below 2^24, so a float holds all 16-bit sources exactly.
ZYLIMAGE_API StatusCode zyliScaleC_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_16u32f_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
ZYLIMAGE_API StatusCode zyliScaleC_16u64f_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
// The copy moves 16-bit elements unchanged, whereas the 8s form has to borrow the 8u copy through
// casts.
ZYLIMAGE_API StatusCode zyliScaleC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliCopy_16u_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// The image is overwritten, so a second call works on results already limited to 0..65535. With
// mVal 2 and then 0.5, a pixel of 40000 does not return, since 80000 does not fit.
ZYLIMAGE_API StatusCode zyliScaleC_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint)
{
    return zyliScaleC_16u_C1R(pSrcDst, srcDstStep, mVal, aVal, pSrcDst, srcDstStep, roiSize, hint);
}
// The source can miss the destination on both sides here, below 0 and above 255, and the converter
// must agree with the kernels at both ends.
ZYLIMAGE_API StatusCode zyliScaleC_16s8u_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_16s8u_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// The lambda fixes RoundNear and 0 for the converter, whatever hint the caller gave. Both must
// leave integers unchanged for the shortcut to equal the formula at mVal 1 and aVal 0.
ZYLIMAGE_API StatusCode zyliScaleC_16s8s_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_16s8s_C1RSfs(pSrc, srcStep, pDst, dstStep, roiSize, RoundNear, 0); });
}
// Half of the source range is negative and has no uint16_t value. With mVal 1 and aVal 32768 it
// fits, -32768 going to 0 and 32767 to 65535.
ZYLIMAGE_API StatusCode zyliScaleC_16s16u_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_16s16u_C1Rs(pSrc, srcStep, pDst, dstStep, roiSize); });
}
ZYLIMAGE_API StatusCode zyliScaleC_16s32s_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_16s32s_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
ZYLIMAGE_API StatusCode zyliScaleC_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_16s32f_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
ZYLIMAGE_API StatusCode zyliScaleC_16s64f_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
// As in the other forms with equal types, the limits of source and destination match, so the
// unchanged case can be a copy.
ZYLIMAGE_API StatusCode zyliScaleC_16s_C1R(const int16_t* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliCopy_16s_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
ZYLIMAGE_API StatusCode zyliScaleC_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint)
{
    return zyliScaleC_16s_C1R(pSrcDst, srcDstStep, mVal, aVal, pSrcDst, srcDstStep, roiSize, hint);
}
// Only 256 of the 2^32 source values fit unchanged, so with mVal 1 and aVal 0 the result depends
// almost wholly on how the converter limits the rest.
ZYLIMAGE_API StatusCode zyliScaleC_32s8u_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_32s8u_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
ZYLIMAGE_API StatusCode zyliScaleC_32s8s_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, int8_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_32s8s_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// Like the other pairings whose converter takes RoundNear and 0, this one has to limit: negative
// values and values above 65535 have no uint16_t form.
ZYLIMAGE_API StatusCode zyliScaleC_32s16u_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_32s16u_C1RSfs(pSrc, srcStep, pDst, dstStep, roiSize, RoundNear, 0); });
}
ZYLIMAGE_API StatusCode zyliScaleC_32s16s_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, int16_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_32s16s_C1RSfs(pSrc, srcStep, pDst, dstStep, roiSize, RoundNear, 0); });
}
// Widths are equal, but a float has 24 significant bits: 16777217 has no float of its own. Even
// the unchanged case may therefore round, and the converter's rounding has to match that of the
// kernels.
ZYLIMAGE_API StatusCode zyliScaleC_32s32f_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, float* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliConvert_32s32f_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// A double holds all int32_t values exactly, so with mVal 1 and aVal 0 the formula itself returns
// the source unchanged and needs no converter.
ZYLIMAGE_API StatusCode zyliScaleC_32s64f_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, double* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         ownNoShortcut());
}
// The copy keeps all 32 bits in the unchanged case, which arithmetic in single precision could not
// do for values such as 16777217.
ZYLIMAGE_API StatusCode zyliScaleC_32s_C1R(const int32_t* pSrc, int32_t srcStep, double mVal, double aVal, int32_t* pDst, int32_t dstStep, RoiSize roiSize, HintAlgorithm hint)
{
    return ownScaleCBody(pSrc, srcStep, mVal, aVal, pDst, dstStep, roiSize, hint,
                         [=] { return zyliCopy_32s_C1R(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// Even a change of sign can leave the range: with mVal -1 and aVal 0, -2147483648 becomes
// 2147483648, one more than int32_t holds.
ZYLIMAGE_API StatusCode zyliScaleC_32s_C1IR(int32_t* pSrcDst, int32_t srcDstStep, double mVal, double aVal, RoiSize roiSize, HintAlgorithm hint)
{
    return zyliScaleC_32s_C1R(pSrcDst, srcDstStep, mVal, aVal, pSrcDst, srcDstStep, roiSize, hint);
}

} // extern "C"
