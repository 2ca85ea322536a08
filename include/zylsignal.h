/* zylsignal.h - signal and vector functions.
 *
 * This header is also the library's export list: every function declared
 * with ZYLSIGNAL_API is exported by libzylsignal, and nothing else is.
 *
 * Conventions: two-source functions combine the second source with the first
 * (Sub: second minus first); in-place forms take (source, source-and-
 * destination). Integer forms ending in Sfs scale the exact result by
 * 2^-scaleFactor, round half to even and saturate. Forms ending in _L take
 * 64-bit lengths.
 */
#ifndef ZYLSIGNAL_H
#define ZYLSIGNAL_H

#include "zylbase.h"

#define ZYLSIGNAL_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame and vector allocation ------------------------------- */

ZYLSIGNAL_API const LibVersionRecord* zylsGetLibVersion(void);

ZYLSIGNAL_API uint8_t* zylsMalloc_8u(int32_t len);
ZYLSIGNAL_API int8_t* zylsMalloc_8s(int32_t len);
ZYLSIGNAL_API uint16_t* zylsMalloc_16u(int32_t len);
ZYLSIGNAL_API int16_t* zylsMalloc_16s(int32_t len);
ZYLSIGNAL_API Zyl8sc* zylsMalloc_8sc(int32_t len);
ZYLSIGNAL_API float* zylsMalloc_32f(int32_t len);
ZYLSIGNAL_API int32_t* zylsMalloc_32s(int32_t len);
ZYLSIGNAL_API uint32_t* zylsMalloc_32u(int32_t len);
ZYLSIGNAL_API Zyl16sc* zylsMalloc_16sc(int32_t len);
ZYLSIGNAL_API double* zylsMalloc_64f(int32_t len);
ZYLSIGNAL_API int64_t* zylsMalloc_64s(int32_t len);
ZYLSIGNAL_API Zyl32fc* zylsMalloc_32fc(int32_t len);
ZYLSIGNAL_API Zyl32sc* zylsMalloc_32sc(int32_t len);
ZYLSIGNAL_API Zyl64fc* zylsMalloc_64fc(int32_t len);
ZYLSIGNAL_API Zyl64sc* zylsMalloc_64sc(int32_t len);

ZYLSIGNAL_API uint8_t* zylsMalloc_8u_L(int64_t len);
ZYLSIGNAL_API int8_t* zylsMalloc_8s_L(int64_t len);
ZYLSIGNAL_API uint16_t* zylsMalloc_16u_L(int64_t len);
ZYLSIGNAL_API int16_t* zylsMalloc_16s_L(int64_t len);
ZYLSIGNAL_API Zyl8sc* zylsMalloc_8sc_L(int64_t len);
ZYLSIGNAL_API float* zylsMalloc_32f_L(int64_t len);
ZYLSIGNAL_API int32_t* zylsMalloc_32s_L(int64_t len);
ZYLSIGNAL_API uint32_t* zylsMalloc_32u_L(int64_t len);
ZYLSIGNAL_API Zyl16sc* zylsMalloc_16sc_L(int64_t len);
ZYLSIGNAL_API double* zylsMalloc_64f_L(int64_t len);
ZYLSIGNAL_API int64_t* zylsMalloc_64s_L(int64_t len);
ZYLSIGNAL_API Zyl32fc* zylsMalloc_32fc_L(int64_t len);
ZYLSIGNAL_API Zyl32sc* zylsMalloc_32sc_L(int64_t len);
ZYLSIGNAL_API Zyl64fc* zylsMalloc_64fc_L(int64_t len);
ZYLSIGNAL_API Zyl64sc* zylsMalloc_64sc_L(int64_t len);

ZYLSIGNAL_API void zylsFree(void* ptr);

/* ---- Copy, move, set, zero and bit-string copies ----------------------- */

ZYLSIGNAL_API StatusCode zylsCopy_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopy_16s(const int16_t* pSrc, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopy_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopy_32s(const int32_t* pSrc, int32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopy_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopy_32sc(const Zyl32sc* pSrc, Zyl32sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopy_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopy_64s(const int64_t* pSrc, int64_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopy_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopy_64sc(const Zyl64sc* pSrc, Zyl64sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopy_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopy_32f_L(const float* pSrc, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsCopy_32fc_L(const Zyl32fc* pSrc, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsCopy_64f_L(const double* pSrc, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsCopy_64fc_L(const Zyl64fc* pSrc, Zyl64fc* pDst, int64_t len);

ZYLSIGNAL_API StatusCode zylsMove_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMove_16s(const int16_t* pSrc, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMove_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMove_32s(const int32_t* pSrc, int32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMove_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMove_32sc(const Zyl32sc* pSrc, Zyl32sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMove_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMove_64s(const int64_t* pSrc, int64_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMove_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMove_64sc(const Zyl64sc* pSrc, Zyl64sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMove_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);

ZYLSIGNAL_API StatusCode zylsSet_8u(uint8_t val, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSet_16s(int16_t val, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSet_16sc(Zyl16sc val, Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSet_32s(int32_t val, int32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSet_32f(float val, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSet_32sc(Zyl32sc val, Zyl32sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSet_32fc(Zyl32fc val, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSet_64s(int64_t val, int64_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSet_64f(double val, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSet_64sc(const Zyl64sc* pVal, Zyl64sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSet_64fc(const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len);

ZYLSIGNAL_API StatusCode zylsZero_8u(uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsZero_16s(int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsZero_16sc(Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsZero_32s(int32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsZero_32f(float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsZero_32sc(Zyl32sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsZero_32fc(Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsZero_64s(int64_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsZero_64f(double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsZero_64sc(Zyl64sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsZero_64fc(Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsZero_32f_L(float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsZero_32fc_L(Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsZero_64f_L(double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsZero_64fc_L(Zyl64fc* pDst, int64_t len);

/* Bit strings: only the low three bits of an offset count. LE numbers the
 * bits of a byte from the most significant, BE from the least. */
ZYLSIGNAL_API StatusCode zylsCopyLE_1u(const uint8_t* pSrc, int32_t srcBitOffset, uint8_t* pDst, int32_t dstBitOffset, int32_t len);
ZYLSIGNAL_API StatusCode zylsCopyBE_1u(const uint8_t* pSrc, int32_t srcBitOffset, uint8_t* pDst, int32_t dstBitOffset, int32_t len);

/* ---- Addition and subtraction of two vectors ---------------------------- */

ZYLSIGNAL_API StatusCode zylsAdd_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_8u16u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_16sc_Sfs(const Zyl16sc* pSrc1, const Zyl16sc* pSrc2, Zyl16sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_16sc_ISfs(const Zyl16sc* pSrc, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_16s32s_I(const int16_t* pSrc, int32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_32sc_Sfs(const Zyl32sc* pSrc1, const Zyl32sc* pSrc2, Zyl32sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_32sc_ISfs(const Zyl32sc* pSrc, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_64s_Sfs(const int64_t* pSrc1, const int64_t* pSrc2, int64_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAdd_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_32f_I(const float* pSrc, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_64f_I(const double* pSrc, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_32fc_I(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_64fc_I(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAdd_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAdd_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAdd_32fc_L(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAdd_32fc_I_L(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAdd_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAdd_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAdd_64fc_L(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAdd_64fc_I_L(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int64_t len);

ZYLSIGNAL_API StatusCode zylsSub_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSub_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSub_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_16sc_Sfs(const Zyl16sc* pSrc1, const Zyl16sc* pSrc2, Zyl16sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_16sc_ISfs(const Zyl16sc* pSrc, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSub_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_32sc_Sfs(const Zyl32sc* pSrc1, const Zyl32sc* pSrc2, Zyl32sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_32sc_ISfs(const Zyl32sc* pSrc, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSub_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSub_32f_I(const float* pSrc, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSub_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSub_64f_I(const double* pSrc, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSub_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSub_32fc_I(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSub_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSub_64fc_I(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSub_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSub_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSub_32fc_L(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSub_32fc_I_L(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSub_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSub_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSub_64fc_L(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSub_64fc_I_L(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int64_t len);

/* ---- Flips, byte swaps, logic and shifts --------------------------------- */

/* Flip: destination element i is source element len - 1 - i (complex
 * elements move whole); a source equal to the destination reverses in place.
 * The _L forms run over the whole 64-bit length in one pass. */
ZYLSIGNAL_API StatusCode zylsFlip_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_8u_I(uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_16u(const uint16_t* pSrc, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_16u_I(uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_32fc_I(Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_64fc_I(Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsFlip_32f_L(const float* pSrc, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsFlip_32f_I_L(float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsFlip_32fc_L(const Zyl32fc* pSrc, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsFlip_32fc_I_L(Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsFlip_64f_L(const double* pSrc, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsFlip_64f_I_L(double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsFlip_64fc_L(const Zyl64fc* pSrc, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsFlip_64fc_I_L(Zyl64fc* pSrcDst, int64_t len);

/* SwapBytes: the bytes of every element in reverse order; 24u elements are
 * packed three-byte triples (the middle byte stays). */
ZYLSIGNAL_API StatusCode zylsSwapBytes_16u(const uint16_t* pSrc, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSwapBytes_16u_I(uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSwapBytes_24u(const uint8_t* pSrc, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSwapBytes_24u_I(uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSwapBytes_32u(const uint32_t* pSrc, uint32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSwapBytes_32u_I(uint32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSwapBytes_64u(const uint64_t* pSrc, uint64_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSwapBytes_64u_I(uint64_t* pSrcDst, int32_t len);

/* Bitwise logic, exact on the bits of every element. In-place forms take
 * (source, source-and-destination) or (constant, source-and-destination). */
ZYLSIGNAL_API StatusCode zylsAnd_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAnd_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAnd_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAnd_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAnd_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAnd_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAndC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAndC_8u_I(uint8_t val, uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAndC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAndC_16u_I(uint16_t val, uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAndC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAndC_32u_I(uint32_t val, uint32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOr_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOr_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOr_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOr_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOr_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOr_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOrC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOrC_8u_I(uint8_t val, uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOrC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOrC_16u_I(uint16_t val, uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOrC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsOrC_32u_I(uint32_t val, uint32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXor_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXor_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXor_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXor_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXor_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXor_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXorC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXorC_8u_I(uint8_t val, uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXorC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXorC_16u_I(uint16_t val, uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXorC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsXorC_32u_I(uint32_t val, uint32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsNot_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsNot_8u_I(uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsNot_16u(const uint16_t* pSrc, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsNot_16u_I(uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsNot_32u(const uint32_t* pSrc, uint32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsNot_32u_I(uint32_t* pSrcDst, int32_t len);

/* Shifts by a constant count: left shifts keep the low bits, right shifts are
 * logical for unsigned and arithmetic for signed elements; a negative count
 * is StatusBadShift. A count of the element width or more gives zeros (the
 * sign fill for signed right shifts). */
ZYLSIGNAL_API StatusCode zylsLShiftC_8u(const uint8_t* pSrc, int32_t shift, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsLShiftC_8u_I(int32_t shift, uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsLShiftC_16u(const uint16_t* pSrc, int32_t shift, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsLShiftC_16u_I(int32_t shift, uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsLShiftC_16s(const int16_t* pSrc, int32_t shift, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsLShiftC_16s_I(int32_t shift, int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsLShiftC_32s(const int32_t* pSrc, int32_t shift, int32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsLShiftC_32s_I(int32_t shift, int32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsRShiftC_8u(const uint8_t* pSrc, int32_t shift, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsRShiftC_8u_I(int32_t shift, uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsRShiftC_16u(const uint16_t* pSrc, int32_t shift, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsRShiftC_16u_I(int32_t shift, uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsRShiftC_16s(const int16_t* pSrc, int32_t shift, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsRShiftC_16s_I(int32_t shift, int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsRShiftC_32s(const int32_t* pSrc, int32_t shift, int32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsRShiftC_32s_I(int32_t shift, int32_t* pSrcDst, int32_t len);


/* (end of: Flips, byte swaps, logic and shifts) */

/* ---- Conversions --------------------------------------------------------- */

/* Half precision (Zyl16f, IEEE binary16). Rounding modes RoundZero and
 * RoundNear, exactly by the IEEE rules whatever the caller's MXCSR;
 * RoundFinancial is refused with StatusBadRoundMode. 32f16f refuses every
 * other value the same way; 16f16s_Sfs (and 16s16f below) round any other
 * value toward zero. 32f16f and 16f16s_Sfs may run in place. */
ZYLSIGNAL_API StatusCode zylsConvert_16f32f(const Zyl16f* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_32f16f(const float* pSrc, Zyl16f* pDst, int32_t len, RoundModeCode rndMode);
ZYLSIGNAL_API StatusCode zylsConvert_16f16s_Sfs(const Zyl16f* pSrc, int16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);

/* Floating point to integers: x * 2^-scaleFactor rounded by the mode
 * (RoundZero, RoundNear, RoundFinancial: half away from zero) and
 * saturated. 32f8s, 32f8u, 32f32s, 64f32s and 64f64s refuse other modes with
 * StatusBadMode; the others round them half away from zero. The 24-bit forms
 * write three bytes an element, least significant first, and round to
 * nearest even. All may run in place. */
ZYLSIGNAL_API StatusCode zylsConvert_32f8s_Sfs(const float* pSrc, int8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_32f8u_Sfs(const float* pSrc, uint8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_32f16s_Sfs(const float* pSrc, int16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_32f16u_Sfs(const float* pSrc, uint16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_32f32s_Sfs(const float* pSrc, int32_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_32f24s_Sfs(const float* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_32f24u_Sfs(const float* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_64f8s_Sfs(const double* pSrc, int8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_64f8u_Sfs(const double* pSrc, uint8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_64f16s_Sfs(const double* pSrc, int16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_64f16u_Sfs(const double* pSrc, uint16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_64f32s_Sfs(const double* pSrc, int32_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
/* len is an unsigned element count: only 0 is StatusBadSize. */
ZYLSIGNAL_API StatusCode zylsConvert_64f64s_Sfs(const double* pSrc, int64_t* pDst, uint32_t len, RoundModeCode rndMode, int32_t scaleFactor);

/* Single and double precision. 64f32f clamps to the largest finite single
 * (no infinities) and may run in place. */
ZYLSIGNAL_API StatusCode zylsConvert_32f64f(const float* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_64f32f(const double* pSrc, float* pDst, int32_t len);

/* Integers to floating point, in the caller's rounding mode where the value
 * is not exact. */
ZYLSIGNAL_API StatusCode zylsConvert_8s32f(const int8_t* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_8u32f(const uint8_t* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_16s32f(const int16_t* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_16u32f(const uint16_t* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_32s32f(const int32_t* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_32s64f(const int32_t* pSrc, double* pDst, int32_t len);
/* len is an unsigned element count: only 0 is StatusBadSize. */
ZYLSIGNAL_API StatusCode zylsConvert_64s64f(const int64_t* pSrc, double* pDst, uint32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_16s32f_Sfs(const int16_t* pSrc, float* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_32s32f_Sfs(const int32_t* pSrc, float* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_16s64f_Sfs(const int16_t* pSrc, double* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_32s64f_Sfs(const int32_t* pSrc, double* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_16s16f(const int16_t* pSrc, Zyl16f* pDst, int32_t len, RoundModeCode rndMode);

/* Integer widening and narrowing. Rounding modes of the scaled forms:
 * RoundZero, RoundNear, any other value half away from zero. */
ZYLSIGNAL_API StatusCode zylsConvert_8s16s(const int8_t* pSrc, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_16s32s(const int16_t* pSrc, int32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_8s8u(const int8_t* pSrc, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_32s16s(const int32_t* pSrc, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_16s8s_Sfs(const int16_t* pSrc, int8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_64s32s_Sfs(const int64_t* pSrc, int32_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_8u8s_Sfs(const uint8_t* pSrc, int8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);

/* Packed 24-bit integers: three bytes an element, least significant first,
 * no padding. */
ZYLSIGNAL_API StatusCode zylsConvert_24s32s(const uint8_t* pSrc, int32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_24u32u(const uint8_t* pSrc, uint32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_24s32f(const uint8_t* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_24u32f(const uint8_t* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConvert_32s24s_Sfs(const int32_t* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsConvert_32u24u_Sfs(const uint32_t* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor);

/* (end of: Conversions) */

/* ---- Products added, constants added and subtracted ---------------------- */

/* Products added to an accumulator in place: acc + src * val, acc + src1 *
 * src2. The 64fc constant is passed by address and copied on entry. */
ZYLSIGNAL_API StatusCode zylsAddProductC_32f(const float* pSrc, float val, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddProductC_64f(const double* pSrc, double val, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddProductC_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddProductC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddProduct_32f(const float* pSrc1, const float* pSrc2, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddProduct_64f(const double* pSrc1, const double* pSrc2, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddProduct_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddProduct_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddProduct_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddProduct_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddProduct_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pSrcDst, int32_t len, int32_t scaleFactor);

/* A constant added to (AddC) or subtracted from (SubC) every element,
 * integer forms scaled by 2^-scaleFactor. Complex constants hold the real
 * part first. */
ZYLSIGNAL_API StatusCode zylsAddC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddC_16s_ISfs(int16_t val, int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddC_16s_I(int16_t val, int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddC_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc val, Zyl16sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddC_16sc_ISfs(Zyl16sc val, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddC_32s_ISfs(int32_t val, int32_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddC_32sc_Sfs(const Zyl32sc* pSrc, Zyl32sc val, Zyl32sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsAddC_32sc_ISfs(Zyl32sc val, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor);

ZYLSIGNAL_API StatusCode zylsSubC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubC_16s_ISfs(int16_t val, int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubC_16s_I(int16_t val, int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubC_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc val, Zyl16sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubC_16sc_ISfs(Zyl16sc val, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubC_32s_ISfs(int32_t val, int32_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubC_32sc_Sfs(const Zyl32sc* pSrc, Zyl32sc val, Zyl32sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubC_32sc_ISfs(Zyl32sc val, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor);

/* 64-bit integers with a rounding mode; len is an unsigned element count. */
ZYLSIGNAL_API StatusCode zylsAddC_64s_Sfs(const int64_t* pSrc, int64_t val, int64_t* pDst, uint32_t len, int32_t scaleFactor, RoundModeCode rndMode);
ZYLSIGNAL_API StatusCode zylsAddC_64u_Sfs(const uint64_t* pSrc, uint64_t val, uint64_t* pDst, uint32_t len, int32_t scaleFactor, RoundModeCode rndMode);

ZYLSIGNAL_API StatusCode zylsAddC_32f(const float* pSrc, float val, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddC_32f_I(float val, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddC_64f(const double* pSrc, double val, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddC_64f_I(double val, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddC_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddC_32fc_I(Zyl32fc val, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddC_64fc_I(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAddC_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAddC_32f_I_L(float val, float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAddC_64f_L(const double* pSrc, double val, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAddC_64f_I_L(double val, double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAddC_32fc_L(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAddC_32fc_I_L(Zyl32fc val, Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAddC_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAddC_64fc_I_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len);

ZYLSIGNAL_API StatusCode zylsSubC_32f(const float* pSrc, float val, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubC_32f_I(float val, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubC_64f(const double* pSrc, double val, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubC_64f_I(double val, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubC_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubC_32fc_I(Zyl32fc val, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubC_64fc_I(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubC_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubC_32f_I_L(float val, float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubC_64f_L(const double* pSrc, double val, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubC_64f_I_L(double val, double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubC_32fc_L(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubC_32fc_I_L(Zyl32fc val, Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubC_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubC_64fc_I_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len);

/* Every element subtracted from a constant: val - src. */
ZYLSIGNAL_API StatusCode zylsSubCRev_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_16s_ISfs(int16_t val, int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_32s_ISfs(int32_t val, int32_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc val, Zyl16sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_16sc_ISfs(Zyl16sc val, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_32sc_Sfs(const Zyl32sc* pSrc, Zyl32sc val, Zyl32sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_32sc_ISfs(Zyl32sc val, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSubCRev_32f(const float* pSrc, float val, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_32f_I(float val, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_64f(const double* pSrc, double val, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_64f_I(double val, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_32fc_I(Zyl32fc val, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_64fc_I(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_32f_I_L(float val, float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_64f_L(const double* pSrc, double val, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_64f_I_L(double val, double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_32fc_L(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_32fc_I_L(Zyl32fc val, Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSubCRev_64fc_I_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len);

/* (end of: Products added, constants added and subtracted) */

/* ---- Multiplication, complex vectors, spectra, division by constants ----- */

/* Multiplication by a constant. Real floating-point forms copy for a
 * constant of 1 and write +0.0 for a constant of 0; complex forms compute
 * every element with fused products. Integer forms scale the exact product
 * by 2^-scaleFactor, round half to even and saturate. */
ZYLSIGNAL_API StatusCode zylsMulC_32f(const float* pSrc, float val, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulC_32f_I(float val, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulC_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMulC_32f_I_L(float val, float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMulC_64f(const double* pSrc, double val, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulC_64f_I(double val, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulC_64f_L(const double* pSrc, double val, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMulC_64f_I_L(double val, double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMulC_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulC_32fc_I(Zyl32fc val, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulC_32fc_L(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMulC_32fc_I_L(Zyl32fc val, Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMulC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulC_64fc_I(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulC_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMulC_64fc_I_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMulC_32f16s_Sfs(const float* pSrc, float val, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_Low_32f16s(const float* pSrc, float val, int16_t* pDst, int32_t len);

ZYLSIGNAL_API StatusCode zylsMulC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_16s_ISfs(int16_t val, int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_16s_I(int16_t val, int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc val, Zyl16sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_16sc_ISfs(Zyl16sc val, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_32s_ISfs(int32_t val, int32_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_32s_Sfs_L(const int32_t* pSrc, int32_t val, int32_t* pDst, int64_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_32s_ISfs_L(int32_t val, int32_t* pSrcDst, int64_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_32sc_Sfs(const Zyl32sc* pSrc, Zyl32sc val, Zyl32sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_32sc_ISfs(Zyl32sc val, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor);
/* The 64-bit forms take an unsigned element count (only 0 is BadSize). */
ZYLSIGNAL_API StatusCode zylsMulC_64s_ISfs(int64_t val, int64_t* pSrcDst, uint32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMulC_64f64s_ISfs(double val, int64_t* pSrcDst, uint32_t len, int32_t scaleFactor);

/* Multiplication of two vectors; in-place forms take (source, source-and-
 * destination). */
ZYLSIGNAL_API StatusCode zylsMul_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_32f_I(const float* pSrc, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_64f_I(const double* pSrc, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_32fc_I(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_64fc_I(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMul_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMul_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMul_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMul_32fc_L(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMul_32fc_I_L(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMul_64fc_L(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMul_64fc_I_L(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMul_32f32fc(const float* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_32f32fc_I(const float* pSrc, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_8u16u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMul_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_16u16s_Sfs(const uint16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_16sc_Sfs(const Zyl16sc* pSrc1, const Zyl16sc* pSrc2, Zyl16sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_16sc_ISfs(const Zyl16sc* pSrc, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_32sc_Sfs(const Zyl32sc* pSrc1, const Zyl32sc* pSrc2, Zyl32sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_32sc_ISfs(const Zyl32sc* pSrc, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor);
/* The 32s products are formed in double precision (rounded to 53 bits
 * before the scale factor's rounding). */
ZYLSIGNAL_API StatusCode zylsMul_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMul_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int32_t len, int32_t scaleFactor);

/* Products of packed real spectra (Pack, Perm); len is the number of reals.
 * MulPackConj multiplies the source by the conjugate of the destination. */
ZYLSIGNAL_API StatusCode zylsMulPack_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulPack_32f_I(const float* pSrc, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulPack_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulPack_64f_I(const double* pSrc, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulPackConj_32f_I(const float* pSrc, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulPackConj_64f_I(const double* pSrc, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulPerm_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulPerm_32f_I(const float* pSrc, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulPerm_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMulPerm_64f_I(const double* pSrc, double* pSrcDst, int32_t len);

/* Conjugation, reversed conjugation, and expansion of a half spectrum (Ccs,
 * Pack, Perm) into the full conjugate-symmetric spectrum of lenDst values. */
ZYLSIGNAL_API StatusCode zylsConj_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConj_16sc_I(Zyl16sc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConj_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConj_32fc_I(Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConj_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConj_64fc_I(Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConj_32fc_L(const Zyl32fc* pSrc, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsConj_32fc_I_L(Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsConj_64fc_L(const Zyl64fc* pSrc, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsConj_64fc_I_L(Zyl64fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsConjFlip_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConjFlip_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConjFlip_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsConjCcs_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjCcs_32fc_I(Zyl32fc* pSrcDst, int32_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjCcs_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjCcs_64fc_I(Zyl64fc* pSrcDst, int32_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjCcs_32fc_L(const Zyl32fc* pSrc, Zyl32fc* pDst, int64_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjCcs_32fc_I_L(Zyl32fc* pSrcDst, int64_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjCcs_64fc_L(const Zyl64fc* pSrc, Zyl64fc* pDst, int64_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjCcs_64fc_I_L(Zyl64fc* pSrcDst, int64_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPack_32fc(const float* pSrc, Zyl32fc* pDst, int32_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPack_32fc_I(Zyl32fc* pSrcDst, int32_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPack_64fc(const double* pSrc, Zyl64fc* pDst, int32_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPack_64fc_I(Zyl64fc* pSrcDst, int32_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPack_32fc_L(const float* pSrc, Zyl32fc* pDst, int64_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPack_32fc_I_L(Zyl32fc* pSrcDst, int64_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPack_64fc_L(const double* pSrc, Zyl64fc* pDst, int64_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPack_64fc_I_L(Zyl64fc* pSrcDst, int64_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPerm_32fc(const float* pSrc, Zyl32fc* pDst, int32_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPerm_32fc_I(Zyl32fc* pSrcDst, int32_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPerm_64fc(const double* pSrc, Zyl64fc* pDst, int32_t lenDst);
ZYLSIGNAL_API StatusCode zylsConjPerm_64fc_I(Zyl64fc* pSrcDst, int32_t lenDst);

/* Complex vectors to and from their real and imaginary planes. RealToCplx
 * takes one missing plane (null) as zeros. */
ZYLSIGNAL_API StatusCode zylsReal_16sc(const Zyl16sc* pSrc, int16_t* pDstRe, int32_t len);
ZYLSIGNAL_API StatusCode zylsReal_32fc(const Zyl32fc* pSrc, float* pDstRe, int32_t len);
ZYLSIGNAL_API StatusCode zylsReal_64fc(const Zyl64fc* pSrc, double* pDstRe, int32_t len);
ZYLSIGNAL_API StatusCode zylsImag_16sc(const Zyl16sc* pSrc, int16_t* pDstIm, int32_t len);
ZYLSIGNAL_API StatusCode zylsImag_32fc(const Zyl32fc* pSrc, float* pDstIm, int32_t len);
ZYLSIGNAL_API StatusCode zylsImag_64fc(const Zyl64fc* pSrc, double* pDstIm, int32_t len);
ZYLSIGNAL_API StatusCode zylsCplxToReal_16sc(const Zyl16sc* pSrc, int16_t* pDstRe, int16_t* pDstIm, int32_t len);
ZYLSIGNAL_API StatusCode zylsCplxToReal_32fc(const Zyl32fc* pSrc, float* pDstRe, float* pDstIm, int32_t len);
ZYLSIGNAL_API StatusCode zylsCplxToReal_64fc(const Zyl64fc* pSrc, double* pDstRe, double* pDstIm, int32_t len);
ZYLSIGNAL_API StatusCode zylsCplxToReal_32fc_L(const Zyl32fc* pSrc, float* pDstRe, float* pDstIm, int64_t len);
ZYLSIGNAL_API StatusCode zylsCplxToReal_64fc_L(const Zyl64fc* pSrc, double* pDstRe, double* pDstIm, int64_t len);
ZYLSIGNAL_API StatusCode zylsRealToCplx_16s(const int16_t* pSrcRe, const int16_t* pSrcIm, Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsRealToCplx_32f(const float* pSrcRe, const float* pSrcIm, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsRealToCplx_64f(const double* pSrcRe, const double* pSrcIm, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsRealToCplx_32f_L(const float* pSrcRe, const float* pSrcIm, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsRealToCplx_64f_L(const double* pSrcRe, const double* pSrcIm, Zyl64fc* pDst, int64_t len);

/* Division by a constant (a zero constant is StatusDivByZero, except the
 * 64s form, which saturates and warns) and of a constant by each element
 * (zero elements give fixed results and StatusWarnDivByZero). */
ZYLSIGNAL_API StatusCode zylsDivC_32f(const float* pSrc, float val, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDivC_32f_I(float val, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDivC_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDivC_32f_I_L(float val, float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDivC_64f(const double* pSrc, double val, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDivC_64f_I(double val, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDivC_64f_L(const double* pSrc, double val, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDivC_64f_I_L(double val, double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDivC_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDivC_32fc_I(Zyl32fc val, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDivC_32fc_L(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDivC_32fc_I_L(Zyl32fc val, Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDivC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDivC_64fc_I(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDivC_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDivC_64fc_I_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDivC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDivC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDivC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDivC_16s_ISfs(int16_t val, int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDivC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDivC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDivC_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc val, Zyl16sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDivC_16sc_ISfs(Zyl16sc val, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDivC_64s_ISfs(int64_t val, int64_t* pSrcDst, uint32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDivCRev_32f(const float* pSrc, float val, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDivCRev_32f_I(float val, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDivCRev_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDivCRev_32f_I_L(float val, float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDivCRev_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDivCRev_16u_I(uint16_t val, uint16_t* pSrcDst, int32_t len);

/* (end of: Multiplication, complex vectors, spectra, division by constants) */

/* ---- Division of vectors, magnitude, phase, power spectrum, normalisation  */

/* Division of two vectors: the second source over the first (the first
 * source holds the divisors); in-place forms divide the second argument by
 * the first. A zero divisor is not an error: every element gets its defined
 * result and the call returns StatusWarnDivByZero. Integer forms scale the
 * exact quotient by 2^-scaleFactor, round it (the processor's current
 * rounding direction, nearest-even by default) and saturate; the Div_Round
 * forms take the rounding as an argument (RoundModeCode 0, 1, 2). */
ZYLSIGNAL_API StatusCode zylsDiv_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDiv_32f_I(const float* pSrc, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDiv_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDiv_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDiv_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDiv_64f_I(const double* pSrc, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDiv_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDiv_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDiv_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDiv_32fc_I(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDiv_32fc_L(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDiv_32fc_I_L(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDiv_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDiv_64fc_I(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsDiv_64fc_L(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDiv_64fc_I_L(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsDiv_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_16sc_Sfs(const Zyl16sc* pSrc1, const Zyl16sc* pSrc2, Zyl16sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_16sc_ISfs(const Zyl16sc* pSrc, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_32s16s_Sfs(const int16_t* pSrc1, const int32_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_Round_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_Round_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_Round_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_Round_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_Round_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDiv_Round_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor);

/* Magnitude sqrt(re^2 + im^2), power re^2 + im^2 and phase atan2(im, re) in
 * radians, of separate real and imaginary planes or of interleaved complex
 * vectors. Integer results are scaled by 2^-scaleFactor; the magnitude and
 * phase round to nearest, the power spectrum truncates. */
ZYLSIGNAL_API StatusCode zylsMagnitude_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMagnitude_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMagnitude_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMagnitude_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMagnitude_32fc(const Zyl32fc* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMagnitude_64fc(const Zyl64fc* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMagnitude_16sc32f(const Zyl16sc* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMagnitude_16sc_Sfs(const Zyl16sc* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMagnitude_32sc_Sfs(const Zyl32sc* pSrc, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMagnitude_32f_L(const float* pSrcRe, const float* pSrcIm, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMagnitude_32fc_L(const Zyl32fc* pSrc, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMagnitude_64f_L(const double* pSrcRe, const double* pSrcIm, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsMagnitude_64fc_L(const Zyl64fc* pSrc, double* pDst, int64_t len);

ZYLSIGNAL_API StatusCode zylsPowerSpectr_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPowerSpectr_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPowerSpectr_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPowerSpectr_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsPowerSpectr_32fc(const Zyl32fc* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPowerSpectr_64fc(const Zyl64fc* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPowerSpectr_16sc32f(const Zyl16sc* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPowerSpectr_16sc_Sfs(const Zyl16sc* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsPowerSpectr_32f_L(const float* pSrcRe, const float* pSrcIm, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsPowerSpectr_32fc_L(const Zyl32fc* pSrc, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsPowerSpectr_64f_L(const double* pSrcRe, const double* pSrcIm, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsPowerSpectr_64fc_L(const Zyl64fc* pSrc, double* pDst, int64_t len);

ZYLSIGNAL_API StatusCode zylsPhase_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPhase_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsPhase_16sc32f(const Zyl16sc* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPhase_16sc_Sfs(const Zyl16sc* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsCartToPolar_16sc_Sfs(const Zyl16sc* pSrc, int16_t* pDstMagn, int16_t* pDstPhase, int32_t len, int32_t magnScaleFactor, int32_t phaseScaleFactor);
ZYLSIGNAL_API StatusCode zylsPolarToCart_32f(const float* pSrcMagn, const float* pSrcPhase, float* pDstRe, float* pDstIm, int32_t len);
ZYLSIGNAL_API StatusCode zylsPolarToCart_64f(const double* pSrcMagn, const double* pSrcPhase, double* pDstRe, double* pDstIm, int32_t len);
ZYLSIGNAL_API StatusCode zylsPolarToCart_32fc(const float* pSrcMagn, const float* pSrcPhase, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPolarToCart_64fc(const double* pSrcMagn, const double* pSrcPhase, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPolarToCart_16sc_Sfs(const int16_t* pSrcMagn, const int16_t* pSrcPhase, Zyl16sc* pDst, int32_t len,
                                                  int32_t magnScaleFactor, int32_t phaseScaleFactor);

/* Normalisation (x - vSub) / vDiv; the integer forms also scale by
 * 2^-scaleFactor. A divisor that cannot be inverted is StatusDivByZero. */
ZYLSIGNAL_API StatusCode zylsNormalize_32f(const float* pSrc, float* pDst, int32_t len, float vSub, float vDiv);
ZYLSIGNAL_API StatusCode zylsNormalize_32f_I(float* pSrcDst, int32_t len, float vSub, float vDiv);
ZYLSIGNAL_API StatusCode zylsNormalize_64f(const double* pSrc, double* pDst, int32_t len, double vSub, double vDiv);
ZYLSIGNAL_API StatusCode zylsNormalize_64f_I(double* pSrcDst, int32_t len, double vSub, double vDiv);
ZYLSIGNAL_API StatusCode zylsNormalize_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, Zyl32fc vSub, float vDiv);
ZYLSIGNAL_API StatusCode zylsNormalize_32fc_I(Zyl32fc* pSrcDst, int32_t len, Zyl32fc vSub, float vDiv);
ZYLSIGNAL_API StatusCode zylsNormalize_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, Zyl64fc vSub, double vDiv);
ZYLSIGNAL_API StatusCode zylsNormalize_64fc_I(Zyl64fc* pSrcDst, int32_t len, Zyl64fc vSub, double vDiv);
ZYLSIGNAL_API StatusCode zylsNormalize_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t vSub, int32_t vDiv, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNormalize_16s_ISfs(int16_t* pSrcDst, int32_t len, int16_t vSub, int32_t vDiv, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNormalize_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, Zyl16sc vSub, int32_t vDiv, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNormalize_16sc_ISfs(Zyl16sc* pSrcDst, int32_t len, Zyl16sc vSub, int32_t vDiv, int32_t scaleFactor);

/* (end of: Division of vectors, magnitude, phase, power spectrum, normalisation) */

/* ---- Statistics: sums, means, deviations, dot products, extrema, norms -- */

/* (end of: Statistics: sums, means, deviations, dot products, extrema, norms) */

/* ---- Element-wise functions: absolute values, squares, roots, exp, ln ---- */

/* (end of: Element-wise functions: absolute values, squares, roots, exp, ln) */

/* ---- Fourier transforms: power-of-two FFTs --------------------------- */

/*
 * Complex FFTs of 2^order values, order 0 to 27 (single precision) or 26
 * (double precision), interleaved (32fc, 64fc) or split into arrays of real
 * and imaginary parts (32f, 64f). Forward: X[k] = sum x[j] e^(-2 pi i jk/n);
 * inverse: e^(+2 pi i jk/n); flag (FftNormFlag) scales the forward (1) or
 * inverse (2) transform by 1/n, both by 1/sqrt(n) (4), or neither (8).
 *
 * GetSize reports the bytes of the specification, of the initialisation
 * buffer (needed only while Init runs) and of the work buffer; Init builds
 * the specification in caller memory at the first 64-byte boundary of pSpec
 * and returns its address in *ppSpec. Orders 28 (single) and 27 (double) are
 * accepted by the checks and fail with StatusFailed. A specification whose
 * Init failed is refused by every transform (StatusBadContext). The work
 * buffer may be null when its size is 0; source and destination may be the
 * same arrays (the _I forms).
 */
typedef struct FFTSpec_C_32fc FFTSpec_C_32fc;
typedef struct FFTSpec_C_32f FFTSpec_C_32f;
typedef struct FFTSpec_C_64fc FFTSpec_C_64fc;
typedef struct FFTSpec_C_64f FFTSpec_C_64f;

ZYLSIGNAL_API StatusCode zylsFFTGetSize_C_32fc(int32_t order, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsFFTGetSize_C_32f(int32_t order, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsFFTGetSize_C_64fc(int32_t order, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsFFTGetSize_C_64f(int32_t order, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);

ZYLSIGNAL_API StatusCode zylsFFTInit_C_32fc(FFTSpec_C_32fc** ppSpec, int32_t order, int32_t flag, int32_t hint, uint8_t* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsFFTInit_C_32f(FFTSpec_C_32f** ppSpec, int32_t order, int32_t flag, int32_t hint, uint8_t* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsFFTInit_C_64fc(FFTSpec_C_64fc** ppSpec, int32_t order, int32_t flag, int32_t hint, uint8_t* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsFFTInit_C_64f(FFTSpec_C_64f** ppSpec, int32_t order, int32_t flag, int32_t hint, uint8_t* pSpec, uint8_t* pInit);

ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, const FFTSpec_C_32fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, const FFTSpec_C_32fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_32fc_I(Zyl32fc* pSrcDst, const FFTSpec_C_32fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_32fc_I(Zyl32fc* pSrcDst, const FFTSpec_C_32fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm, const FFTSpec_C_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm, const FFTSpec_C_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_32f_I(float* pSrcDstRe, float* pSrcDstIm, const FFTSpec_C_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_32f_I(float* pSrcDstRe, float* pSrcDstIm, const FFTSpec_C_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, const FFTSpec_C_64fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, const FFTSpec_C_64fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_64fc_I(Zyl64fc* pSrcDst, const FFTSpec_C_64fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_64fc_I(Zyl64fc* pSrcDst, const FFTSpec_C_64fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm, const FFTSpec_C_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm, const FFTSpec_C_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_64f_I(double* pSrcDstRe, double* pSrcDstIm, const FFTSpec_C_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_64f_I(double* pSrcDstRe, double* pSrcDstIm, const FFTSpec_C_64f* pSpec, uint8_t* pWork);

/* (end of: Fourier transforms: power-of-two FFTs) */

/* ---- Fourier transforms: any-length DFTs ----------------------------- */

/* (end of: Fourier transforms: any-length DFTs) */

/* ---- Fourier transforms: real data, Hilbert transform ---------------- */

/* (end of: Fourier transforms: real data, Hilbert transform) */

/* ---- Fourier transforms: half precision ------------------------------ */

/* (end of: Fourier transforms: half precision) */

/* ---- FIR filters, windows, resampling, adaptive filters -------------- */

/* (end of: FIR filters, windows, resampling, adaptive filters) */

/* ---- IIR filters, design, Goertzel ----------------------------------- */

/* (end of: IIR filters, design, Goertzel) */

/* ---- Correlation, convolution, DCT, wavelets ------------------------- */

/* (end of: Correlation, convolution, DCT, wavelets) */

/* ---- Sorting, selection, median, thresholds, generators -------------- */

/* (end of: Sorting, selection, median, thresholds, generators) */

#ifdef __cplusplus
}
#endif

#endif /* ZYLSIGNAL_H */
