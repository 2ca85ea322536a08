/* zylcolor.h - colour conversion.
 *
 * This header is also the library's export list: every function declared
 * with ZYLCOLOR_API is exported by libzylcolor, and nothing else is.
 */
#ifndef ZYLCOLOR_H
#define ZYLCOLOR_H

#include "zylbase.h"

/* Expands to default visibility on compilers that define __GNUC__ and to nothing elsewhere. A
   build that hides symbols by default then still shows the functions marked here; dropping the
   macro from a declaration would take that function out of the exported set in such a build. */
#define ZYLCOLOR_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLCOLOR_API const LibVersionRecord* zylccGetLibVersion(void);

/* ---- Luma-chroma conversion --------------------------------------------- */

/* Colour to gray */
ZYLCOLOR_API StatusCode zyliRGBToGray_8u_C3C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The parameter list equals that of the _C3C1R form above, so the function name alone says how the
   source pixels are laid out. Because the linkage is C, neither compiler nor linker can notice a
   call to the wrong one of the two. A row of 640 byte pixels is 1920 bytes with three channels and
   2560 with four. */
ZYLCOLOR_API StatusCode zyliRGBToGray_8u_AC4C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The pointers change to uint16_t while both steps stay int32_t. C linkage rules out overloading,
   so a new element type needs a function name of its own instead of sharing one. */
ZYLCOLOR_API StatusCode zyliRGBToGray_16u_C3C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToGray_16u_AC4C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Signed 16-bit samples have their own entry: the bit pattern 0xFFFF is 65535 through the uint16_t
   form and -1 through this one, so casting the pointer to reuse the other form would change the
   values. */
ZYLCOLOR_API StatusCode zyliRGBToGray_16s_C3C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToGray_16s_AC4C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Takes no value range, unlike the float gamma functions further down, which ask for vMin and
   vMax. */
ZYLCOLOR_API StatusCode zyliRGBToGray_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToGray_32f_AC4C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
/* Here the caller supplies the weights, for which the RGBToGray group above has no parameter.
   pWeights is a bare pointer, so its length is not part of the type and the compiler does not
   notice an array that is too short. It comes last, which leaves the first five parameters the
   same as in RGBToGray. */
ZYLCOLOR_API StatusCode zyliColorToGray_8u_C3C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights);
ZYLCOLOR_API StatusCode zyliColorToGray_8u_AC4C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights);
/* The weights stay float although the pixels are integers: a fraction such as 0.25 could not be
   given in the pixel type. */
ZYLCOLOR_API StatusCode zyliColorToGray_16u_C3C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights);
ZYLCOLOR_API StatusCode zyliColorToGray_16u_AC4C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights);
ZYLCOLOR_API StatusCode zyliColorToGray_16s_C3C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights);
ZYLCOLOR_API StatusCode zyliColorToGray_16s_AC4C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights);
ZYLCOLOR_API StatusCode zyliColorToGray_32f_C3C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights);
ZYLCOLOR_API StatusCode zyliColorToGray_32f_AC4C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pWeights);
/* With double pixels the weights are double too, while the integer and float forms above take
   float weights, so one table of weights cannot serve both kinds. RGBToGray declares no double
   counterpart; double images are turned to gray here, with explicit weights. */
ZYLCOLOR_API StatusCode zyliColorToGray_64f_C3C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, const double* pWeights);
ZYLCOLOR_API StatusCode zyliColorToGray_64f_AC4C1R(const double* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize, const double* pWeights);

/* Gray to RGB */
ZYLCOLOR_API StatusCode zyliGrayToRGB_8u_C1C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* A gray pixel has no fourth value to copy, so the caller passes one as aval. The forms that write
   three channels lack the parameter. aval has the destination's element type throughout this
   group: uint8_t here, uint16_t and float below. */
ZYLCOLOR_API StatusCode zyliGrayToRGB_8u_C1C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
ZYLCOLOR_API StatusCode zyliGrayToRGB_16u_C1C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* aval spans 0 to 65535 here. A full-scale 8-bit value of 255 carried over unchanged would be just
   255 / 65535, about 0.4 percent of the range. */
ZYLCOLOR_API StatusCode zyliGrayToRGB_16u_C1C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t aval);
ZYLCOLOR_API StatusCode zyliGrayToRGB_32f_C1C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
/* A float aval has no full scale implied by its type, so the caller must choose it to suit the
   scale of its own pixels. */
ZYLCOLOR_API StatusCode zyliGrayToRGB_32f_C1C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float aval);

/* PhotoYCC */
ZYLCOLOR_API StatusCode zyliRGBToYCC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Forward and inverse functions of this group have the same parameter lists type by type, so
   exchanging the names RGBToYCC and YCCToRGB still compiles and links. */
ZYLCOLOR_API StatusCode zyliRGBToYCC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYCC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYCC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYCC_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYCC_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Source and destination share an element type across this group. The integer forms must therefore
   fit each result into the type of the input, whereas float can also carry fractions and negative
   values from one step to the next. */
ZYLCOLOR_API StatusCode zyliRGBToYCC_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYCC_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
/* The inverse set mirrors the forward set above one to one: 8u, 16u, 16s and 32f, each with a _C3R
   and an _AC4R form. A forward form added above needs a partner here if that pairing is to hold. */
ZYLCOLOR_API StatusCode zyliYCCToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCCToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCCToRGB_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCCToRGB_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCCToRGB_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCCToRGB_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCCToRGB_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCCToRGB_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);

/* RGB to YCoCg */
ZYLCOLOR_API StatusCode zyliBGRToYCoCg_8u16s_C3P3R(const uint8_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* One dstStep serves the three destination planes, so they must have equal row spacing. The planes
   are wider than the source samples: the difference of two bytes runs from -255 to 255, which
   int16_t holds and uint8_t does not. */
ZYLCOLOR_API StatusCode zyliBGRToYCoCg_8u16s_C4P3R(const uint8_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* The _Rev names form a second family with the same parameter lists as the plain ones. Its six
   functions in this block have six counterparts in the next, so planes written by one family can
   go back through its own inverse; the types alone would not reveal a mix of the two. */
ZYLCOLOR_API StatusCode zyliBGRToYCoCg_Rev_8u16s_C3P3R(const uint8_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCoCg_Rev_8u16s_C4P3R(const uint8_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* Keeps 8 bits on both sides, where the BGR forms above widen to int16_t. Its planes are uint8_t,
   so the inverse that accepts them is zyliYCoCgToRGB_8u_P3C3R and not one of the 16s8u functions. */
ZYLCOLOR_API StatusCode zyliRGBToYCoCg_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* Reads 16-bit samples and writes 32-bit planes. The difference of two int16_t values can reach
   32767 - (-32768) = 65535, beyond int16_t, and the wider planes leave room for it. They cost
   twice the memory: 640 samples fill 2560 bytes instead of 1280. */
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_16s32s_C3P3R(const int16_t* pSrc, int32_t srcStep, int32_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_16s32s_C4P3R(const int16_t* pSrc, int32_t srcStep, int32_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* Same source as the 16s32s form, but the planes are no wider than the source, so there are no
   spare bits for the difference of two extreme values. Code that moves from one form to the other
   must change the plane type and the row spacing together. */
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_16s_C3P3R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_16s_C4P3R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* Combines the _Rev family with 32-bit planes. The width shows in the pointer type, so the
   compiler rejects int16_t planes here, but it cannot tell that a plain function was called where
   the _Rev one was meant. */
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_Rev_16s32s_C3P3R(const int16_t* pSrc, int32_t srcStep, int32_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_Rev_16s32s_C4P3R(const int16_t* pSrc, int32_t srcStep, int32_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_Rev_16s_C3P3R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_Rev_16s_C4P3R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);

/* YCoCg to RGB */
ZYLCOLOR_API StatusCode zyliYCoCgToBGR_16s8u_P3C3R(const int16_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Three planes give no fourth channel, so its value comes in as aval. It takes the type of the
   destination pixel and not of the planes: uint8_t here, although the planes are int16_t. */
ZYLCOLOR_API StatusCode zyliYCoCgToBGR_16s8u_P3C4R(const int16_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
ZYLCOLOR_API StatusCode zyliYCoCgToBGR_Rev_16s8u_P3C3R(const int16_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCoCgToBGR_Rev_16s8u_P3C4R(const int16_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
/* The one function of this block that reads uint8_t planes, and the one whose name gives RGB order
   for the output. It has no four-channel sibling, so a caller that needs a fourth channel has to
   add it in a later pass. */
ZYLCOLOR_API StatusCode zyliYCoCgToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_16s_P3C3R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_16s_P3C4R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t aval);
/* Takes the 32-bit planes that the 16s32s functions write and returns to 16-bit pixels. The two
   consts on pSrc cover the samples and the plane pointers alike, so neither can be changed through
   this parameter. */
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_32s16s_P3C3R(const int32_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_32s16s_P3C4R(const int32_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t aval);
/* Like the plain 16s form above in its parameters, so the caller must remember which family made
   the planes; nothing in the planes' type records it. */
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_Rev_16s_P3C3R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_Rev_16s_P3C4R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t aval);
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_Rev_32s16s_P3C3R(const int32_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Closes the family with 32-bit planes and four output channels. aval is int16_t, the type of the
   pixels written, so a constant outside -32768 to 32767 does not survive the conversion to the
   parameter. */
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_Rev_32s16s_P3C4R(const int32_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t aval);

/* RGB to YUV 4:2:2 */
ZYLCOLOR_API StatusCode zyliRGBToYUV422_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The steps come as an array because the planes differ in width. 4:2:2 halves the chroma
   horizontally, so 640 x 480 pixels give a luma plane of 640 x 480 and two chroma planes of 320 x
   480. A single step, as in the YCoCg block, could not describe planes that are each stored
   tightly. */
ZYLCOLOR_API StatusCode zyliRGBToYUV422_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* Without a step the function learns the geometry from roiSize alone, so images with padded rows
   need the _C3P3R form. The planes are still separate pointers and need not be adjacent in memory. */
ZYLCOLOR_API StatusCode zyliRGBToYUV422_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], RoiSize roiSize);
/* The RGB planes are equal in size and share one srcStep, while the destination needs three steps.
   An array parameter is a plain pointer in C and C++, so the [3] states a length that the compiler
   does not enforce. */
ZYLCOLOR_API StatusCode zyliRGBToYUV422_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYUV422_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize);

/* RGB to YUV 4:2:0 */
ZYLCOLOR_API StatusCode zyliRGBToYUV420_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], RoiSize roiSize);
/* 4:2:0 halves the chroma in both directions: 640 x 480 pixels give 307200 luma bytes and two
   chroma planes of 320 x 240, 76800 bytes each, 460800 in total. One chroma sample then stands for
   a block of 2 x 2 pixels. */
ZYLCOLOR_API StatusCode zyliRGBToYUV420_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYUV420_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize);
/* As with 4:2:2, a single step covers the equal RGB planes and the array covers the unequal YUV
   planes, so the two step arguments are not interchangeable even though both sides have three
   planes. */
ZYLCOLOR_API StatusCode zyliRGBToYUV420_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* The one function of this group that reads BGR. Its output has the same form as that of _C3P3R,
   so the choice between them depends on the source pixels and nothing downstream has to change. */
ZYLCOLOR_API StatusCode zyliBGRToYUV420_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);

/* Subsampled YUV to RGB */
ZYLCOLOR_API StatusCode zyliYUV420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The array of steps is now on the source side and the single step on the destination, since it is
   the subsampled side that needs the array. The BGR function above has the same parameters, and
   picking the wrong one exchanges red and blue. */
ZYLCOLOR_API StatusCode zyliYUV420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Takes no aval, unlike the _P3C4R functions later in this header, so the caller has no say in the
   fourth channel through this call. */
ZYLCOLOR_API StatusCode zyliYUV420ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Planes on both sides, yet with different step types: the three source planes differ in size, the
   three RGB planes do not. */
ZYLCOLOR_API StatusCode zyliYUV420ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* Step-less form of _P3C3R. For tightly stored rows at a width of 640, an RGB row is 1920 bytes, a
   luma row 640 and a chroma row 320; with other spacing the stepped form is needed. */
ZYLCOLOR_API StatusCode zyliYUV420ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYUV420ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize);
/* Packed 4:2:2 lies in one buffer: two pixels share one pair of chroma samples and take four bytes
   together, so 640 pixels fill 1280 bytes and a single srcStep is enough. At an odd width the last
   pixel has no partner to share its chroma with. */
ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Has the parameter list of zyliYUV420ToRGB_8u_P3C3R, but 4:2:2 has chroma for each row. At 640 x
   480 the chroma planes must hold 480 rows; planes made for 4:2:0 have just 240. */
ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYUV422ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize);

/* Packed 10-bit 4:2:2 */
ZYLCOLOR_API StatusCode zyliYUV422v210ToBGR_709HDTV_32u16u_C3(const uint32_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The source is uint32_t because v210 packs three 10-bit samples into a 32-bit word, and four
   words carry six pixels. A row of 1920 pixels thus takes 320 groups, or 5120 bytes. The output is
   uint16_t, since 10 bits do not fit in a byte. */
ZYLCOLOR_API StatusCode zyliYUV422v210ToRGB_709HDTV_32u16u_C3(const uint32_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* One output channel instead of three makes the destination row a third as long: 1920 pixels take
   3840 bytes instead of 11520. The parameter types are those of the colour forms, so a buffer or
   step prepared for the other size is not noticed at compile time. */
ZYLCOLOR_API StatusCode zyliYUV422v210ToGray_709HDTV_32u16u_C3C1(const uint32_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);

/* RGB to YCbCr */
ZYLCOLOR_API StatusCode zyliRGBToYCbCr_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYCbCr_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* A single dstStep for three planes, where the 4:2:2 and 4:2:0 functions take an array: at full
   resolution the chroma planes are as large as the luma plane. An image of 640 x 480 therefore
   needs three planes of 307200 bytes. */
ZYLCOLOR_API StatusCode zyliRGBToYCbCr_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* Four channels go in and three planes come out, so the fourth channel has no destination. Compare
   zyliRGBToYUV_8u_AC4P4R, whose array has four entries. */
ZYLCOLOR_API StatusCode zyliRGBToYCbCr_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYCbCr_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);

/* YCbCr to RGB */
ZYLCOLOR_API StatusCode zyliYCbCrToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCrToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The three source planes share one step. A planar picture with reduced chroma belongs to the
   functions with 422, 420 or 411 in their names, which take an array of steps instead. */
ZYLCOLOR_API StatusCode zyliYCbCrToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Differs from the function above in the order of the output channels and in nothing the compiler
   can see. */
ZYLCOLOR_API StatusCode zyliYCbCrToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Planes without a fourth component need aval. The _AC4R form above reads a four-channel source
   and has no such parameter, so replacing one by the other changes where the fourth channel comes
   from. */
ZYLCOLOR_API StatusCode zyliYCbCrToRGB_8u_P3C4R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
ZYLCOLOR_API StatusCode zyliYCbCrToBGR_8u_P3C4R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
ZYLCOLOR_API StatusCode zyliYCbCrToRGB_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* The parameters are those of the plain zyliYCbCrToBGR_8u_P3C3R. BT.709 defines other luma weights
   than BT.601, so a picture has to be decoded with the weights it was coded with; otherwise its
   colours shift although the call succeeds. */
ZYLCOLOR_API StatusCode zyliYCbCrToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCrToBGR_709CSC_8u_P3C4R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);

/* RGB to YUV */
ZYLCOLOR_API StatusCode zyliRGBToYUV_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The YUV functions have the parameter lists of the YCbCr ones with the same suffix. Their results
   are distinguished by name alone, so data must go back through the inverse of the same family. */
ZYLCOLOR_API StatusCode zyliRGBToYUV_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYUV_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* pDst has four entries here, while the sibling _C3P3R takes three. Since array parameters are
   pointers, a three-entry array compiles as well, and the fourth pointer would then be read from
   beyond its end. */
ZYLCOLOR_API StatusCode zyliRGBToYUV_8u_AC4P4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYUV_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);

/* YUV to RGB */
ZYLCOLOR_API StatusCode zyliYUVToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYUVToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Goes from three channels to four, hence the aval. _AC4R above has four channels on both sides
   and no aval. */
ZYLCOLOR_API StatusCode zyliYUVToRGB_8u_C3C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
ZYLCOLOR_API StatusCode zyliYUVToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The planar sources of this group have three entries, so the four planes written by
   zyliRGBToYUV_8u_AC4P4R have no direct inverse among them; the first three planes can be passed,
   the fourth cannot. */
ZYLCOLOR_API StatusCode zyliYUVToRGB_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);

/* ---- Subsampled YCbCr ------------------------------------------------------ */

/* RGB to 4:2:2 */
ZYLCOLOR_API StatusCode zyliRGBToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Differs from the function above in the order of Cb and Cr. The output size is the same, 1280
   bytes for 640 pixels, so a mix-up shows itself only as exchanged chroma. */
ZYLCOLOR_API StatusCode zyliRGBToYCrCb422_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCbCr422_8u_AC4C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* CbYCr puts a chroma sample ahead of the luma: the bytes run Cb Y Cr Y, against Y Cb Y Cr for
   YCbCr422. Reading one as the other exchanges luma with chroma, which is far more visible than
   two exchanged chroma samples. */
ZYLCOLOR_API StatusCode zyliBGRToCbYCr422_8u_AC4C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The three RGB planes share srcStep, and the packed output has one dstStep, so no step array
   appears although planes are involved. */
ZYLCOLOR_API StatusCode zyliRGBToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* 709HDTV and 709CSC are separate suffixes in this header, and neither shows in the parameters.
   For packed CbYCr the decoders with the same suffix are the two zyliCbYCr422ToBGR_709HDTV
   functions, with three and with four output channels. */
ZYLCOLOR_API StatusCode zyliBGRToCbYCr422_709HDTV_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToCbYCr422_709HDTV_8u_AC4C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Planar output brings back the step array. Together the planes hold as many bytes as the packed
   form: 307200 + 2 x 153600 = 614400 at 640 x 480, which is also 480 rows of 1280 bytes. */
ZYLCOLOR_API StatusCode zyliRGBToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCbCr422_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);

/* RGB to 4:2:0 and 4:1:1 */
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* Names the chroma components in the other order than the function above. The two chroma planes
   are equal in size, so neither the pointer types nor the buffer sizes reveal a mistake. */
ZYLCOLOR_API StatusCode zyliBGRToYCrCb420_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* Writes two planes, one of luma and one with Cb and Cr side by side, passed as separate pointers
   with a step each. At 640 x 480 the chroma plane has 240 rows of 320 pairs, 640 bytes a row, so
   its rows are as long as those of the luma but half as many. */
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_8u_AC4P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize);
/* Reads a four-channel source like the BGR form above and has the same parameters; the order of
   red and blue in memory decides between the two. */
ZYLCOLOR_API StatusCode zyliRGBToYCbCr420_8u_C4P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize);
/* The six 709CSC functions of this block repeat the six plain BGR ones: three-channel and
   four-channel sources, each with two orders of planar chroma and one two-plane form. The RGB
   functions have no 709 counterpart here. */
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roiSize);
/* The one 709HDTV function of this block. Its decoder with the same suffix is
   zyliYCbCr420ToBGR_709HDTV_8u_P3C4R, which wants an aval for the fourth channel that these three
   planes do not carry. */
ZYLCOLOR_API StatusCode zyliBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* 4:1:1 keeps the chroma of each row but has one sample for four pixels: 640 x 480 gives chroma
   planes of 160 x 480. That is 76800 bytes, the same as 320 x 240 in 4:2:0, so the total size
   cannot tell the two layouts apart. */
ZYLCOLOR_API StatusCode zyliBGRToYCbCr411_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToYCbCr411_8u_AC4P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* Writes packed 4:2:2 although it stands among the 4:2:0 and 4:1:1 functions: one pointer, one
   step and two bytes per pixel. */
ZYLCOLOR_API StatusCode zyliRGBToCbYCr422_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Has no parameter for a gamma value or a range, so the caller cannot choose the curve; apart from
   the name, the call is the same as the one above. */
ZYLCOLOR_API StatusCode zyliRGBToCbYCr422Gamma_8u_C3C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);

/* 4:2:2 to RGB and gray */
ZYLCOLOR_API StatusCode zyliYCbCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCr422ToBGR_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The name must follow the byte order of the source, which the function cannot learn from its
   arguments. YCrCb and YCbCr data have the same size and the same luma positions, so a wrong
   choice still gives a recognisable picture with wrong colours. */
ZYLCOLOR_API StatusCode zyliYCrCb422ToRGB_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCrCb422ToBGR_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliCbYCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliCbYCr422ToBGR_709HDTV_8u_C2C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Four-channel form of the function above. The packed source has no fourth component, so aval
   supplies it, and 640 pixels grow from 1280 bytes to 2560. */
ZYLCOLOR_API StatusCode zyliCbYCr422ToBGR_709HDTV_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
ZYLCOLOR_API StatusCode zyliCbYCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
/* From here the four plain four-channel decoders repeat the component orders of the three-channel
   ones with aval added at the end of the list. */
ZYLCOLOR_API StatusCode zyliYCbCr422ToRGB_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
ZYLCOLOR_API StatusCode zyliYCbCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
ZYLCOLOR_API StatusCode zyliYCrCb422ToRGB_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
ZYLCOLOR_API StatusCode zyliYCrCb422ToBGR_8u_C2C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
/* Splits the result into planes. The RGB planes are of full size, 640 bytes a row at that width,
   so one dstStep describes them, whereas the planar 4:2:2 sources below need three steps. */
ZYLCOLOR_API StatusCode zyliYCbCr422ToRGB_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCrCb422ToRGB_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* Planar source with half-width chroma, so srcStep is an array again. The planar decoders of this
   group write three channels; a fourth has to come from another pass. */
ZYLCOLOR_API StatusCode zyliYCbCr422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCr422ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Two bytes per pixel go in and one comes out: a row of 640 pixels shrinks from 1280 bytes to 640.
   The chroma has no place in the output, so the step from colour to gray cannot be undone. */
ZYLCOLOR_API StatusCode zyliYCbCr422ToGray_8u_C2C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);

/* 4:2:0 and 4:1:1 to RGB */
ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCr420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* aval follows roiSize as in the other four-channel forms. The step array still belongs to the
   source and the single step to the packed pixels. */
ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
/* Combines the other chroma order with RGB output. Exchanging Cb with Cr is not the same as
   exchanging red with blue in the result, so one wrong name cannot be made up for by another. */
ZYLCOLOR_API StatusCode zyliYCrCb420ToRGB_8u_P3C4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
/* First of eight decoders from two planes: two chroma orders, two output orders, each with and
   without aval. The chroma plane has its own step because its row count differs from that of the
   luma and its rows may be padded differently. */
ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCr420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
ZYLCOLOR_API StatusCode zyliYCbCr420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
/* The chroma parameter is called pSrcCrCb here. Parameter names play no part in type checking, so
   an interleaved Cb, Cr plane is accepted as readily as a Cr, Cb one. */
ZYLCOLOR_API StatusCode zyliYCrCb420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCrCb, int32_t srcCrCbStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCrCb420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCrCb, int32_t srcCrCbStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCrCb420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCrCb, int32_t srcCrCbStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
ZYLCOLOR_API StatusCode zyliYCrCb420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCrCb, int32_t srcCrCbStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
/* In the 4:2:0 decoders 709CSC comes with three output channels and 709HDTV, below, with four.
   Changing the suffix therefore also changes the output pixel and the parameter list. */
ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_709HDTV_8u_P3C4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
/* Expects chroma planes of a quarter of the width and the full height, 160 x 480 for 640 x 480
   pixels. Planes in 4:2:0 pass the type check but have half the rows that this layout calls for. */
ZYLCOLOR_API StatusCode zyliYCbCr411ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCr411ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);
/* Takes no slicePosition, unlike the two functions at the end of the next group, so the call
   cannot say whether its region is a strip of a taller picture. */
ZYLCOLOR_API StatusCode zyliYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval);

/* Strip positions of the smoothed 4:2:0 conversions (passed as int32_t); all
 * three bits together convert the whole picture. */
typedef enum SlicePosition { SliceTop = 1, SliceMiddle = 4, SliceBottom = 16 } SlicePosition;

/* Interlaced and filtered chroma resampling */
ZYLCOLOR_API StatusCode zyliYCbCr420To422_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* In interlaced video neighbouring rows belong to different fields, taken at different times, so
   chroma has to be resampled within a field. That sets these functions apart from the plain 4:2:0
   conversions with the same parameters. */
ZYLCOLOR_API StatusCode zyliYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Goes from 4:2:2 to 4:2:0, so 480 chroma rows become 240 while their width stays the same. The
   parameter list equals that of the opposite direction above, and the sizes of the chroma planes
   must be exchanged with the name. */
ZYLCOLOR_API StatusCode zyliYCbCr422To420_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* Turns 240 chroma rows into 480, so half of them have to be made up. The unfiltered
   zyliYCbCr420ToYCbCr422_8u_P2P3R further down accepts the same arguments, which makes switching
   between the two a change of name. */
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_Filter_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCrCb420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* The two 1620 functions are inverse to each other by name and take the same argument types. The
   plane sizes are not part of the signature, so they have to be set up for the chosen direction. */
ZYLCOLOR_API StatusCode zyliYCbCr1620To420_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCr420To1620_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* The chroma planes change shape but not size: 160 x 480 becomes 320 x 240, both 76800 bytes. They
   therefore cannot be copied or reinterpreted; the samples must be spread horizontally and reduced
   vertically. */
ZYLCOLOR_API StatusCode zyliYCbCr411To420_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliYCbCr420To411_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* slicePosition is an int32_t because combining enumerators with | gives an integer, which C++
   does not turn back into the enum by itself. A picture converted in one call needs 1 | 4 | 16 =
   21, not one of the constants alone. */
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCrCb420_Filter_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roiSize, int32_t slicePosition);
/* For a picture cut into strips the first call passes 1, the inner ones 4 and the last 16.
   Smoothing across rows looks beyond a strip's edge, where inside the picture there are neighbours
   and at its top and bottom there are none. */
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_Filter_8u_P2C2R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t slicePosition);

/* Repacking between YCbCr layouts */
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr422_8u_C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi);
/* Both sides of this group are YCbCr, so no colour matrix is involved, and a conversion between
   equal chroma formats is a matter of moving bytes. Here one packed buffer is dealt out to three
   planes with a step each. */
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
/* Going to 4:2:0 halves the number of chroma rows, from 480 to 240 at that height, while the luma
   keeps its size. The chroma detail lost in this step does not come back with a later conversion
   to 4:2:2. */
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
/* The two chroma components stay side by side in one plane, so the destination is two pointers
   with their own steps instead of arrays. */
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi);
/* Going to 4:1:1 halves the chroma horizontally once more, from 320 to 160 samples for 640 pixels,
   and keeps the number of rows. The 4:2:0 form above does the reverse: it keeps the width and
   halves the rows. */
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr422ToCbYCr422_8u_C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi);
/* Packed data in both orders has the same size, and the change is an exchange of Cb and Cr within
   each pixel pair. The exchange is its own inverse: applied twice, it restores the first order. */
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCrCb422_8u_C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr422ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi);
/* The name carries a single format because the data stays 4:2:2 and just the arrangement changes,
   from three planes to one packed buffer. The next function goes the other way, and the two
   together return the same samples. */
ZYLCOLOR_API StatusCode zyliYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr422_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCrCb422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi);
/* The chroma pointer is called pDstCrCb, the single visible difference in the parameters from the
   function above. Both write an interleaved chroma plane of the same size. */
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCrCb420_8u_C2P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCrCb, int32_t dstCrCbStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCrCb422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
/* Reads three planes with an array of steps and writes two with separate steps. Besides
   interleaving the chroma it halves the chroma rows, so the plane written has 240 rows where each
   source plane had 480. */
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
/* In two-plane 4:1:1 a chroma row holds 160 pairs, 320 bytes for 640 pixels, and there are as many
   chroma rows as luma rows. In 4:2:0 it would be 640 bytes in half as many rows, so a step taken
   over from there does not fit tightly. */
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr411_8u_C2P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCrCb422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr411_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
/* Separates an interleaved chroma plane into two: 240 rows of 640 bytes become two planes with
   rows of 320. The format stays 4:2:0, so nothing is resampled and the total size is unchanged. */
ZYLCOLOR_API StatusCode zyliYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
/* Same regrouping as above but with the chroma planes in the other order, which saves a caller
   from exchanging pointers together with their steps. */
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
/* Inverse of the two-plane to three-plane regrouping above. The YCrCb form that follows starts
   from the other plane order and still produces interleaved Cb, Cr. */
ZYLCOLOR_API StatusCode zyliYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCrCb420ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi);
/* From 240 chroma rows to the 480 that packed 4:2:2 needs. The version with _Filter in its name
   takes a further slicePosition, so here the two are told apart by the number of arguments as
   well. */
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr420ToCbYCr422_8u_P2C2R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
/* Planes on both sides, with a step array on each: the chroma width is the same, 320 for 640
   pixels, but the destination planes have twice the rows and need twice the memory. */
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCrCb420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCrCb420ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCrCb420ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi);
/* Regroups 4:1:1 chroma without resampling: rows of 160 pairs become two rows of 160 samples. The
   next function does the opposite. */
ZYLCOLOR_API StatusCode zyliYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi);
/* The chroma goes from 160 x 480 to 320 x 240, wider and lower at once. Since neither dimension is
   kept, a round trip through 4:2:0 does not in general give back the same samples. */
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
/* Widens the chroma from 160 to 320 samples for 640 pixels and keeps the rows. The new samples add
   no detail, so a picture that came from 4:1:1 keeps its coarser colour in 4:2:2. */
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi);
/* Three planes on both sides; the destination chroma planes take twice the bytes of the source
   ones, 153600 instead of 76800 at 640 x 480. */
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCrCb422_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi);
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi);
/* Reads planes in the order Cr, Cb and writes interleaved Cb, Cr, so the order changes along with
   the format. The function above, with the same parameters, takes planes in the order Cb, Cr. */
ZYLCOLOR_API StatusCode zyliYCrCb420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi);

/* ---- Colour models, gamma, colour twist, demosaicing, bit reduction ---- */

/* RGB and CIE XYZ */
ZYLCOLOR_API StatusCode zyliRGBToXYZ_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* As elsewhere in this header, no aval is taken by a function whose source and destination both
   have four channels. */
ZYLCOLOR_API StatusCode zyliRGBToXYZ_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToXYZ_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToXYZ_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToXYZ_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToXYZ_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* With the usual D65 white, Z of a white pixel is about 1.09 when full-scale RGB is 1. Float has
   room for that, while an integer type has to cut off or rescale values beyond its maximum. */
ZYLCOLOR_API StatusCode zyliRGBToXYZ_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToXYZ_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
/* Some XYZ triples lie outside the RGB gamut and have negative components in RGB. An unsigned
   pixel cannot hold those, so integer round trips are not exact in general. */
ZYLCOLOR_API StatusCode zyliXYZToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliXYZToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliXYZToRGB_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliXYZToRGB_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliXYZToRGB_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliXYZToRGB_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliXYZToRGB_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliXYZToRGB_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);

/* HLS and HSV */
ZYLCOLOR_API StatusCode zyliRGBToHLS_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Hue is an angle of 360 degrees, more than a byte can count, so an 8-bit hue has to be scaled;
   256 steps give about 1.4 degrees each. The scale is not visible in the signature, which makes
   the matching inverse the natural reader of these pixels. */
ZYLCOLOR_API StatusCode zyliRGBToHLS_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToHLS_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToHLS_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToHLS_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToHLS_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* The float form has the same arguments as the integer ones and no range parameter, so the scale
   of its pixels is a matter of agreement between caller and function. */
ZYLCOLOR_API StatusCode zyliRGBToHLS_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToHLS_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
/* The inverse set mirrors the eight functions above: four element types, each with a _C3R and an
   _AC4R form. */
ZYLCOLOR_API StatusCode zyliHLSToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToRGB_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToRGB_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToRGB_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToRGB_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToRGB_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToRGB_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
/* Starts the BGR group, which exists for 8-bit pixels and adds planar layouts. Its interleaved
   four-channel form has no counterpart in the HLSToBGR list below, whose four-channel functions
   have planes on at least one side. */
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* pDst needs four valid entries, one more than in _C3P3R below. One dstStep serves them all, so
   the planes must have the same row spacing. */
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_AC4P4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
/* Planes in, interleaved pixels out: the four-entry array is now on the source side. With 640
   pixels a plane's row is 640 bytes and a destination row 2560, so the two steps differ even
   without padding. */
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_AP4C4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_AP4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToHLS_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* First of the six inverse functions, which cover the planar layouts of the group above with three
   and four channels. */
ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_AC4P4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_AP4C4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_AP4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHLSToBGR_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* HSV is declared for 8-bit and 16-bit unsigned pixels alone, without the signed and float forms
   that HLS has. HLS and HSV share the hue but define the other two components differently, so
   their pixels cannot be exchanged. */
ZYLCOLOR_API StatusCode zyliRGBToHSV_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToHSV_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToHSV_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToHSV_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Takes HSV pixels in the scale that the forward function of the same type writes; an image
   changed from 8 to 16 bits in between must be rescaled first. */
ZYLCOLOR_API StatusCode zyliHSVToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHSVToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHSVToRGB_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliHSVToRGB_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);

/* CIE Lab */
ZYLCOLOR_API StatusCode zyliRGBToLab_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
/* Expects blue first, where the function above expects red. Lab treats the channels very
   differently, so an exchange here cannot be repaired by swapping channels of the result. */
ZYLCOLOR_API StatusCode zyliBGRToLab_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
/* In CIE Lab, a and b can be negative and L runs from 0 to 100, so an unsigned form has to map
   them into its range. The mapping is not visible here; such pixels belong to the inverse of the
   same type. */
ZYLCOLOR_API StatusCode zyliRGBToLab_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToLab_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Widens from 8 to 16 bits, which leaves finer steps for L, a and b than a byte would. Its inverse
   by type is zyliLabToBGR_16u8u_C3R; the group has no RGB-ordered form of this pair. */
ZYLCOLOR_API StatusCode zyliBGRToLab_8u16u_C3R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Planar form with a step array on both sides even though the planes have equal dimensions, so
   each plane may have its own padding. Other full-resolution planar functions, such as those for
   HLS, take a single step. */
ZYLCOLOR_API StatusCode zyliRGBToLab_32f_P3R(const float* const pSrc[3], const int32_t srcStep[3], float* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* The _L form takes 64-bit steps and RoiSizeL. The step arrays have another element type, so an
   int32_t array cannot be passed through without converting its entries first. */
ZYLCOLOR_API StatusCode zyliRGBToLab_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize);
/* Double is offered in planar form alone, with 32-bit and with 64-bit sizes. A row of 640 samples
   takes 5120 bytes, twice that of the float form. */
ZYLCOLOR_API StatusCode zyliRGBToLab_64f_P3R(const double* const pSrc[3], const int32_t srcStep[3], double* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToLab_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize);
ZYLCOLOR_API StatusCode zyliLabToRGB_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLabToBGR_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLabToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLabToBGR_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Returns from the 16-bit Lab pixels of zyliBGRToLab_8u16u_C3R to 8-bit BGR. The source step
   covers six bytes per pixel and the destination step three. */
ZYLCOLOR_API StatusCode zyliLabToBGR_16u8u_C3R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLabToRGB_32f_P3R(const float* const pSrc[3], const int32_t srcStep[3], float* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
/* Must be called with the 64-bit step arrays and RoiSizeL, as in the forward direction; the two
   planar directions have the same parameter lists. */
ZYLCOLOR_API StatusCode zyliLabToRGB_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize);
ZYLCOLOR_API StatusCode zyliLabToRGB_64f_P3R(const double* const pSrc[3], const int32_t srcStep[3], double* const pDst[3], const int32_t dstStep[3], RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLabToRGB_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3], const int64_t dstStep[3], RoiSizeL roiSize);

/* CIE Luv */
ZYLCOLOR_API StatusCode zyliRGBToLUV_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Of the LUV functions, BGR order is offered for 8u and 32f in the three-channel layout; the
   remaining types and the four-channel forms take RGB order. */
ZYLCOLOR_API StatusCode zyliBGRToLUV_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToLUV_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToLUV_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToLUV_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* u and v of CIE Luv can be negative. A signed type can store them directly, while the unsigned
   forms above need an offset that the signature does not show. */
ZYLCOLOR_API StatusCode zyliRGBToLUV_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToLUV_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToLUV_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliBGRToLUV_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliRGBToLUV_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
/* The ten inverse functions repeat the ten forward ones type by type, including the two BGR forms,
   so an image can be taken back in the layout it came from. */
ZYLCOLOR_API StatusCode zyliLUVToRGB_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLUVToBGR_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLUVToRGB_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLUVToRGB_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLUVToRGB_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLUVToRGB_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLUVToRGB_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLUVToRGB_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLUVToBGR_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliLUVToRGB_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize);

/* Gamma correction */
ZYLCOLOR_API StatusCode zyliGammaFwd_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* In-place form: one pointer without const and one step instead of two of each. The source values
   are gone after the call, so a caller that still needs them has to use the _C3R form. */
ZYLCOLOR_API StatusCode zyliGammaFwd_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaFwd_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaFwd_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaFwd_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
/* The planes are changed in place through an array whose pointers are themselves const: the
   function may write the pixels but not replace the plane pointers. */
ZYLCOLOR_API StatusCode zyliGammaFwd_8u_IP3R(uint8_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaFwd_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaFwd_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaFwd_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaFwd_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaFwd_16u_P3R(const uint16_t* const pSrc[3], int32_t srcStep, uint16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaFwd_16u_IP3R(uint16_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize);
/* Float pixels do not imply a full scale, so the range to which the curve applies comes in as vMin
   and vMax. The integer forms above have no such parameters, as their type already has a smallest
   and a largest value. */
ZYLCOLOR_API StatusCode zyliGammaFwd_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
/* vMin and vMax are two adjacent floats, so exchanging them compiles without a message. */
ZYLCOLOR_API StatusCode zyliGammaFwd_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax);
ZYLCOLOR_API StatusCode zyliGammaFwd_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLCOLOR_API StatusCode zyliGammaFwd_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax);
ZYLCOLOR_API StatusCode zyliGammaFwd_32f_P3R(const float* const pSrc[3], int32_t srcStep, float* const pDst[3], int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLCOLOR_API StatusCode zyliGammaFwd_32f_IP3R(float* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax);
/* The inverse set repeats the forward one function by function. In 8 bits a round trip is not
   exact in general, because a curve that spreads some levels apart must bring others together. */
ZYLCOLOR_API StatusCode zyliGammaInv_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaInv_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaInv_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaInv_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaInv_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaInv_8u_IP3R(uint8_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaInv_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaInv_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaInv_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaInv_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaInv_16u_P3R(const uint16_t* const pSrc[3], int32_t srcStep, uint16_t* const pDst[3], int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliGammaInv_16u_IP3R(uint16_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize);
/* To undo a forward call, vMin and vMax have to be the same as there, since they fix the scale on
   which the curve was applied. */
ZYLCOLOR_API StatusCode zyliGammaInv_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLCOLOR_API StatusCode zyliGammaInv_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax);
ZYLCOLOR_API StatusCode zyliGammaInv_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLCOLOR_API StatusCode zyliGammaInv_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax);
ZYLCOLOR_API StatusCode zyliGammaInv_32f_P3R(const float* const pSrc[3], int32_t srcStep, float* const pDst[3], int32_t dstStep, RoiSize roiSize, float vMin, float vMax);
ZYLCOLOR_API StatusCode zyliGammaInv_32f_IP3R(float* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, float vMin, float vMax);

/* 12-bit packing and tone mapping */
ZYLCOLOR_API StatusCode zyliPack_16u12u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Two 12-bit samples share three bytes, so 640 samples take 960 bytes packed and 1280 as uint16_t.
   That is why the packed side is uint8_t: a sample can begin in the middle of a byte, and no
   integer type matches its width. */
ZYLCOLOR_API StatusCode zyliUnpack_12u16u_C1R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize);
/* Takes no range and no factor, so the mapping from float to 0..255 cannot be steered by the
   caller. The two tone mapping functions have the same parameters and differ by name. */
ZYLCOLOR_API StatusCode zyliToneMapLinear_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);
ZYLCOLOR_API StatusCode zyliToneMapMean_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize);

/* Colour twist */
ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
/* twist is three rows of four floats, stored row by row: twist[1][3] is the eighth of twelve
   values. As a parameter it is a pointer to rows of four, so a flat float array needs a cast. In
   C99 a matrix that is not const needs one too, while C++ adds the const by itself. */
ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
/* The planar form uses the same matrix as the interleaved ones. Since a colour twist mixes
   channels, the three planes must be passed together and cannot be converted in separate calls. */
ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_P3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_8u_IP3R(uint8_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
/* The matrix stays float for 16-bit pixels, and the names say ColorTwist32f for the integer types.
   The float pixels below use plain ColorTwist_32f, a difference to remember when names are
   generated. */
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_P3R(const uint16_t* const pSrc[3], int32_t srcStep, uint16_t* const pDst[3], int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_16u_IP3R(uint16_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_P3R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist32f_16s_IP3R(int16_t* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist_32f_P3R(const float* const pSrc[3], int32_t srcStep, float* const pDst[3], int32_t dstStep, RoiSize roiSize, const float twist[3][4]);
ZYLCOLOR_API StatusCode zyliColorTwist_32f_IP3R(float* const pSrcDst[3], int32_t srcDstStep, RoiSize roiSize, const float twist[3][4]);
/* The matrix has four rows here, sixteen floats. The first dimension of an array parameter is
   dropped from its type, so a matrix of three rows compiles as well, and the fourth row would be
   read from whatever follows it. There is no in-place form of this function. */
ZYLCOLOR_API StatusCode zyliColorTwist_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float twist[4][4]);

/* Bit reduction */
ZYLCOLOR_API StatusCode zyliReduceBitsGetBufferSize(int32_t layout, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t* pBufferSize);
/* pBuffer is work memory whose size comes from zyliReduceBitsGetBufferSize, so that query goes
   first, with the same region, noise and dither type as the conversion. levels is not an input of
   the query, so one buffer serves calls that differ in levels. */
ZYLCOLOR_API StatusCode zyliReduceBits_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
/* noise, ditherType and levels are three neighbouring int32_t parameters, so a wrong order
   compiles. The query takes noise and ditherType in the same order. */
ZYLCOLOR_API StatusCode zyliReduceBits_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
/* Source and destination types differ from here on in some forms, so the two steps describe rows
   of different length: 640 pixels are 1280 bytes of uint16_t but 640 of uint8_t. */
ZYLCOLOR_API StatusCode zyliReduceBits_16u8u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16u8u_C3R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16u8u_C4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16u8u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
/* Goes from signed to unsigned pixels, so values below zero have no equal in the destination and
   must be mapped or cut off. */
ZYLCOLOR_API StatusCode zyliReduceBits_16s8u_C1R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16s8u_C3R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16s8u_C4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_16s8u_AC4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
/* Float pixels are reduced to three integer types in this group, 8u, 16u and 16s; there is no form
   with float output, nor a parameter for the range of the input. */
ZYLCOLOR_API StatusCode zyliReduceBits_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_32f8u_C3R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_32f8u_C4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_32f8u_AC4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_32f16u_C1R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_32f16u_C3R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_32f16u_C4R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_32f16u_AC4R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_32f16s_C1R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_32f16s_C3R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_32f16s_C4R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
ZYLCOLOR_API StatusCode zyliReduceBits_32f16s_AC4R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer);
/* The destination holds one bit per pixel, so 640 pixels take 80 bytes. dstBitOffset lets a row
   start inside a byte, which a byte pointer cannot express. A threshold replaces levels, as one
   bit leaves two values, and seed is an argument that the other ReduceBits functions do not have. */
ZYLCOLOR_API StatusCode zyliReduceBits_8u1u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, int32_t noise, int32_t seed, int32_t ditherType, uint8_t threshold, uint8_t* pBuffer);

/* Demosaicing */

ZYLCOLOR_API StatusCode zyliCFAToRGB_8u_C1C3R(const uint8_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t grid, int32_t interpolation);
/* The region is a rectangle inside a larger picture, given by srcRoi and srcSize together, because
   interpolating a missing colour needs neighbours that may lie outside the region. No destination
   size is passed; it follows from the rectangle. */
ZYLCOLOR_API StatusCode zyliCFAToRGB_16u_C1C3R(const uint16_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint16_t* pDst, int32_t dstStep, int32_t grid, int32_t interpolation);
/* Writes four channels and takes pFactors where the function above takes an interpolation code.
   The colour order in the name is BGRA, so output from the two cannot be mixed without reordering
   channels. */
ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_8u_C1C4R(const uint8_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, const float* pFactors, uint8_t* pDst, int32_t dstStep, int32_t grid);
/* Each size and step becomes 64-bit: RoiRectL, RoiSizeL and int64_t. grid stays int32_t, being a
   code and not a measure. */
ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_8u_C1C4R_L(const uint8_t* pSrc, RoiRectL srcRoi, RoiSizeL srcSize, int64_t srcStep, const float* pFactors, uint8_t* pDst, int64_t dstStep, int32_t grid);
/* pFactors remains float for 16-bit pixels, so it keeps its type when the pixel depth changes,
   whereas pSrc and pDst do not. */
ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_16u_C1C4R(const uint16_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, const float* pFactors, uint16_t* pDst, int32_t dstStep, int32_t grid);
ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_16u_C1C4R_L(const uint16_t* pSrc, RoiRectL srcRoi, RoiSizeL srcSize, int64_t srcStep, const float* pFactors, uint16_t* pDst, int64_t dstStep, int32_t grid);
/* Needs a temporary image besides source and destination, passed with its own step. No function of
   this header reports its size, so it cannot be queried the way the ReduceBits buffer is. */
ZYLCOLOR_API StatusCode zyliDemosaicAHD_8u_C1C3R(const uint8_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t grid, uint8_t* pTmp, int32_t tmpStep);
/* pTmp has the pixel type of the image, uint16_t here, not uint8_t as the work buffers of
   ReduceBits. Moving from the 8-bit form therefore doubles the bytes per element in all three
   images. */
ZYLCOLOR_API StatusCode zyliDemosaicAHD_16u_C1C3R(const uint16_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint16_t* pDst, int32_t dstStep, int32_t grid, uint16_t* pTmp, int32_t tmpStep);

#ifdef __cplusplus
}
#endif

#endif /* ZYLCOLOR_H */
