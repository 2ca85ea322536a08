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

/* Phases and polar forms of floating-point data: the vector-math
 * two-argument arctangent at its middle accuracy (atan2(im, re) in [-pi, pi]
 * with the sign of the imaginary part). The planar phases test the length
 * before the pointers and return the arctangent's status; the interleaved
 * ones test the pointers first. The Cartesian-to-polar forms write the
 * magnitudes, then the phases, and return the magnitude's status when it is
 * not StatusOk, else the phase's. */
ZYLSIGNAL_API StatusCode zylsPhase_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPhase_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPhase_32fc(const Zyl32fc* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsPhase_64fc(const Zyl64fc* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCartToPolar_32f(const float* pSrcRe, const float* pSrcIm, float* pDstMagn, float* pDstPhase, int32_t len);
ZYLSIGNAL_API StatusCode zylsCartToPolar_64f(const double* pSrcRe, const double* pSrcIm, double* pDstMagn, double* pDstPhase, int32_t len);
ZYLSIGNAL_API StatusCode zylsCartToPolar_32fc(const Zyl32fc* pSrc, float* pDstMagn, float* pDstPhase, int32_t len);
ZYLSIGNAL_API StatusCode zylsCartToPolar_64fc(const Zyl64fc* pSrc, double* pDstMagn, double* pDstPhase, int32_t len);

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

/* Algorithm hint of the single-precision sums, means and deviations: 1
 * adds in single precision inside blocks of 8192 floats (only when the
 * source lies on a 4-byte boundary), every other value adds every element
 * in double precision. Never checked. */
typedef int32_t AlgHintCode;
enum { AlgHintNone = 0, AlgHintFast = 1, AlgHintAccurate = 2 };

/* Sums and means. Integer sums are exact; the 16-bit forms scale in double
 * precision and convert in the caller's rounding mode, the 32-bit forms
 * round half to even in integer arithmetic. Float results follow a fixed
 * grouping of the additions, which for the hinted single-precision sums and
 * the double sums follows the source's alignment. */
ZYLSIGNAL_API StatusCode zylsSum_16s_Sfs(const int16_t* pSrc, int32_t len, int16_t* pSum, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSum_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pSum, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSum_16sc_Sfs(const Zyl16sc* pSrc, int32_t len, Zyl16sc* pSum, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSum_16sc32sc_Sfs(const Zyl16sc* pSrc, int32_t len, Zyl32sc* pSum, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSum_32s_Sfs(const int32_t* pSrc, int32_t len, int32_t* pSum, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSum_32f(const float* pSrc, int32_t len, float* pSum, AlgHintCode hint);
ZYLSIGNAL_API StatusCode zylsSum_32f_L(const float* pSrc, int64_t len, float* pSum, AlgHintCode hint);
ZYLSIGNAL_API StatusCode zylsSum_32fc(const Zyl32fc* pSrc, int32_t len, Zyl32fc* pSum, AlgHintCode hint);
ZYLSIGNAL_API StatusCode zylsSum_32fc_L(const Zyl32fc* pSrc, int64_t len, Zyl32fc* pSum, AlgHintCode hint);
ZYLSIGNAL_API StatusCode zylsSum_64f(const double* pSrc, int32_t len, double* pSum);
ZYLSIGNAL_API StatusCode zylsSum_64f_L(const double* pSrc, int64_t len, double* pSum);
ZYLSIGNAL_API StatusCode zylsSum_64fc(const Zyl64fc* pSrc, int32_t len, Zyl64fc* pSum);
ZYLSIGNAL_API StatusCode zylsSum_64fc_L(const Zyl64fc* pSrc, int64_t len, Zyl64fc* pSum);
ZYLSIGNAL_API StatusCode zylsMean_16s_Sfs(const int16_t* pSrc, int32_t len, int16_t* pMean, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMean_16sc_Sfs(const Zyl16sc* pSrc, int32_t len, Zyl16sc* pMean, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMean_32s_Sfs(const int32_t* pSrc, int32_t len, int32_t* pMean, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMean_32f(const float* pSrc, int32_t len, float* pMean, AlgHintCode hint);
ZYLSIGNAL_API StatusCode zylsMean_32f_L(const float* pSrc, int64_t len, float* pMean, AlgHintCode hint);
ZYLSIGNAL_API StatusCode zylsMean_32fc(const Zyl32fc* pSrc, int32_t len, Zyl32fc* pMean, AlgHintCode hint);
ZYLSIGNAL_API StatusCode zylsMean_32fc_L(const Zyl32fc* pSrc, int64_t len, Zyl32fc* pMean, AlgHintCode hint);
ZYLSIGNAL_API StatusCode zylsMean_64f(const double* pSrc, int32_t len, double* pMean);
ZYLSIGNAL_API StatusCode zylsMean_64f_L(const double* pSrc, int64_t len, double* pMean);
ZYLSIGNAL_API StatusCode zylsMean_64fc(const Zyl64fc* pSrc, int32_t len, Zyl64fc* pMean);
ZYLSIGNAL_API StatusCode zylsMean_64fc_L(const Zyl64fc* pSrc, int64_t len, Zyl64fc* pMean);


/* Dot products sum(src1[k] * src2[k]); complex operands are not conjugated.
 * 16-bit products are summed exactly; the float and double forms follow a
 * fixed grouping of their (fused) additions. The two scaled double-precision
 * forms (16s32s32s, 32s) round to nearest whatever the caller's rounding
 * mode. */
ZYLSIGNAL_API StatusCode zylsDotProd_16s64s(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, int64_t* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, float* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, int32_t* pDp, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDotProd_16s32s32s_Sfs(const int16_t* pSrc1, const int32_t* pSrc2, int32_t len, int32_t* pDp, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDotProd_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t len, int32_t* pDp, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsDotProd_16s16sc64sc(const int16_t* pSrc1, const Zyl16sc* pSrc2, int32_t len, Zyl64sc* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_16sc64sc(const Zyl16sc* pSrc1, const Zyl16sc* pSrc2, int32_t len, Zyl64sc* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_32f(const float* pSrc1, const float* pSrc2, int32_t len, float* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_32f64f(const float* pSrc1, const float* pSrc2, int32_t len, double* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_32f64f_L(const float* pSrc1, const float* pSrc2, int64_t len, double* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_32f32fc(const float* pSrc1, const Zyl32fc* pSrc2, int32_t len, Zyl32fc* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_32f32fc64fc(const float* pSrc1, const Zyl32fc* pSrc2, int32_t len, Zyl64fc* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_32f32fc64fc_L(const float* pSrc1, const Zyl32fc* pSrc2, int64_t len, Zyl64fc* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int32_t len, Zyl32fc* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_32fc64fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int32_t len, Zyl64fc* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_32fc64fc_L(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int64_t len, Zyl64fc* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_64f(const double* pSrc1, const double* pSrc2, int32_t len, double* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_64f_L(const double* pSrc1, const double* pSrc2, int64_t len, double* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_64f64fc(const double* pSrc1, const Zyl64fc* pSrc2, int32_t len, Zyl64fc* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_64f64fc_L(const double* pSrc1, const Zyl64fc* pSrc2, int64_t len, Zyl64fc* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, int32_t len, Zyl64fc* pDp);
ZYLSIGNAL_API StatusCode zylsDotProd_64fc_L(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, int64_t len, Zyl64fc* pDp);

/* Sample standard deviations (divisor n - 1), alone or with the mean; the
 * length must be at least 2. Data holding NaN or infinities gives a NaN
 * deviation. The 16-bit forms scale in double precision and convert in the
 * caller's rounding mode. */
ZYLSIGNAL_API StatusCode zylsStdDev_16s_Sfs(const int16_t* pSrc, int32_t len, int16_t* pStdDev, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsStdDev_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pStdDev, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsStdDev_32f(const float* pSrc, int32_t len, float* pStdDev, AlgHintCode hint);
ZYLSIGNAL_API StatusCode zylsStdDev_64f(const double* pSrc, int32_t len, double* pStdDev);
ZYLSIGNAL_API StatusCode zylsMeanStdDev_16s_Sfs(const int16_t* pSrc, int32_t len, int16_t* pMean, int16_t* pStdDev, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMeanStdDev_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pMean, int32_t* pStdDev, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsMeanStdDev_32f(const float* pSrc, int32_t len, float* pMean, float* pStdDev);
ZYLSIGNAL_API StatusCode zylsMeanStdDev_64f(const double* pSrc, int32_t len, double* pMean, double* pStdDev);

/* Norms: Inf the largest magnitude, L1 the sum of magnitudes, L2 the root
 * of the sum of squares (L2Sqr the sum itself); complex magnitudes are
 * sqrt(re^2 + im^2). Integer results are the exact value times
 * 2^-scaleFactor truncated toward zero and saturated. A NaN element gives a
 * NaN norm, an infinite one +Inf. */
ZYLSIGNAL_API StatusCode zylsNorm_Inf_16s32f(const int16_t* pSrc, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_Inf_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pNorm, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNorm_Inf_32f(const float* pSrc, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_Inf_64f(const double* pSrc, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_Inf_32fc32f(const Zyl32fc* pSrc, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_Inf_64fc64f(const Zyl64fc* pSrc, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L1_16s32f(const int16_t* pSrc, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L1_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pNorm, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNorm_L1_16s64s_Sfs(const int16_t* pSrc, int32_t len, int64_t* pNorm, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNorm_L1_32f(const float* pSrc, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L1_64f(const double* pSrc, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L1_32fc64f(const Zyl32fc* pSrc, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L1_64fc64f(const Zyl64fc* pSrc, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L2_16s32f(const int16_t* pSrc, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L2_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pNorm, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNorm_L2Sqr_16s64s_Sfs(const int16_t* pSrc, int32_t len, int64_t* pNorm, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNorm_L2_32f(const float* pSrc, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L2_32f_L(const float* pSrc, int64_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L2_64f(const double* pSrc, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L2_64f_L(const double* pSrc, int64_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L2_32fc64f(const Zyl32fc* pSrc, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L2_32fc64f_L(const Zyl32fc* pSrc, int64_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L2_64fc64f(const Zyl64fc* pSrc, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNorm_L2_64fc64f_L(const Zyl64fc* pSrc, int64_t len, double* pNorm);

/* Norms of the difference src1 - src2, with the rules of the norms. */
ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, int32_t* pNorm, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_32f(const float* pSrc1, const float* pSrc2, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_64f(const double* pSrc1, const double* pSrc2, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_32fc32f(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_Inf_64fc64f(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_L1_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_L1_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, int32_t* pNorm, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNormDiff_L1_16s64s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, int64_t* pNorm, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNormDiff_L1_32f(const float* pSrc1, const float* pSrc2, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_L1_64f(const double* pSrc1, const double* pSrc2, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_L1_32fc64f(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_L1_64fc64f(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_L2_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_L2_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, int32_t* pNorm, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNormDiff_L2Sqr_16s64s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, int64_t* pNorm, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsNormDiff_L2_32f(const float* pSrc1, const float* pSrc2, int32_t len, float* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_L2_64f(const double* pSrc1, const double* pSrc2, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_L2_32fc64f(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int32_t len, double* pNorm);
ZYLSIGNAL_API StatusCode zylsNormDiff_L2_64fc64f(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, int32_t len, double* pNorm);

/* Extreme values: Max, Min, the extreme magnitudes (16s and 32s: the
 * absolute value clamped to the type's maximum, so the most negative value
 * counts as the largest) and MinMax. Float forms give the exact extreme of
 * data without NaN. */
ZYLSIGNAL_API StatusCode zylsMax_16s(const int16_t* pSrc, int32_t len, int16_t* pMax);
ZYLSIGNAL_API StatusCode zylsMax_32s(const int32_t* pSrc, int32_t len, int32_t* pMax);
ZYLSIGNAL_API StatusCode zylsMax_32f(const float* pSrc, int32_t len, float* pMax);
ZYLSIGNAL_API StatusCode zylsMax_32f_L(const float* pSrc, int64_t len, float* pMax);
ZYLSIGNAL_API StatusCode zylsMax_64f(const double* pSrc, int32_t len, double* pMax);
ZYLSIGNAL_API StatusCode zylsMax_64f_L(const double* pSrc, int64_t len, double* pMax);
ZYLSIGNAL_API StatusCode zylsMin_16s(const int16_t* pSrc, int32_t len, int16_t* pMin);
ZYLSIGNAL_API StatusCode zylsMin_32s(const int32_t* pSrc, int32_t len, int32_t* pMin);
ZYLSIGNAL_API StatusCode zylsMin_32f(const float* pSrc, int32_t len, float* pMin);
ZYLSIGNAL_API StatusCode zylsMin_32f_L(const float* pSrc, int64_t len, float* pMin);
ZYLSIGNAL_API StatusCode zylsMin_64f(const double* pSrc, int32_t len, double* pMin);
ZYLSIGNAL_API StatusCode zylsMin_64f_L(const double* pSrc, int64_t len, double* pMin);
ZYLSIGNAL_API StatusCode zylsMaxAbs_16s(const int16_t* pSrc, int32_t len, int16_t* pMaxAbs);
ZYLSIGNAL_API StatusCode zylsMaxAbs_32s(const int32_t* pSrc, int32_t len, int32_t* pMaxAbs);
ZYLSIGNAL_API StatusCode zylsMaxAbs_32f(const float* pSrc, int32_t len, float* pMaxAbs);
ZYLSIGNAL_API StatusCode zylsMaxAbs_32f_L(const float* pSrc, int64_t len, float* pMaxAbs);
ZYLSIGNAL_API StatusCode zylsMaxAbs_64f(const double* pSrc, int32_t len, double* pMaxAbs);
ZYLSIGNAL_API StatusCode zylsMaxAbs_64f_L(const double* pSrc, int64_t len, double* pMaxAbs);
ZYLSIGNAL_API StatusCode zylsMinAbs_16s(const int16_t* pSrc, int32_t len, int16_t* pMinAbs);
ZYLSIGNAL_API StatusCode zylsMinAbs_32s(const int32_t* pSrc, int32_t len, int32_t* pMinAbs);
ZYLSIGNAL_API StatusCode zylsMinAbs_32f(const float* pSrc, int32_t len, float* pMinAbs);
ZYLSIGNAL_API StatusCode zylsMinAbs_32f_L(const float* pSrc, int64_t len, float* pMinAbs);
ZYLSIGNAL_API StatusCode zylsMinAbs_64f(const double* pSrc, int32_t len, double* pMinAbs);
ZYLSIGNAL_API StatusCode zylsMinAbs_64f_L(const double* pSrc, int64_t len, double* pMinAbs);
ZYLSIGNAL_API StatusCode zylsMinMax_8u(const uint8_t* pSrc, int32_t len, uint8_t* pMin, uint8_t* pMax);
ZYLSIGNAL_API StatusCode zylsMinMax_16s(const int16_t* pSrc, int32_t len, int16_t* pMin, int16_t* pMax);
ZYLSIGNAL_API StatusCode zylsMinMax_16u(const uint16_t* pSrc, int32_t len, uint16_t* pMin, uint16_t* pMax);
ZYLSIGNAL_API StatusCode zylsMinMax_32s(const int32_t* pSrc, int32_t len, int32_t* pMin, int32_t* pMax);
ZYLSIGNAL_API StatusCode zylsMinMax_32u(const uint32_t* pSrc, int32_t len, uint32_t* pMin, uint32_t* pMax);
ZYLSIGNAL_API StatusCode zylsMinMax_32f(const float* pSrc, int32_t len, float* pMin, float* pMax);
ZYLSIGNAL_API StatusCode zylsMinMax_32f_L(const float* pSrc, int64_t len, float* pMin, float* pMax);
ZYLSIGNAL_API StatusCode zylsMinMax_64f(const double* pSrc, int32_t len, double* pMin, double* pMax);
ZYLSIGNAL_API StatusCode zylsMinMax_64f_L(const double* pSrc, int64_t len, double* pMin, double* pMax);

/* Extreme values with the zero-based position of their first occurrence; a
 * null position pointer (not in MinMaxIndx) gives the value-only function.
 * A NaN never replaces a value it is compared with. */
ZYLSIGNAL_API StatusCode zylsMaxIndx_16s(const int16_t* pSrc, int32_t len, int16_t* pMax, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMaxIndx_32s(const int32_t* pSrc, int32_t len, int32_t* pMax, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMaxIndx_32f(const float* pSrc, int32_t len, float* pMax, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMaxIndx_32f_L(const float* pSrc, int64_t len, float* pMax, int64_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMaxIndx_64f(const double* pSrc, int32_t len, double* pMax, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMaxIndx_64f_L(const double* pSrc, int64_t len, double* pMax, int64_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinIndx_16s(const int16_t* pSrc, int32_t len, int16_t* pMin, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinIndx_32s(const int32_t* pSrc, int32_t len, int32_t* pMin, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinIndx_32f(const float* pSrc, int32_t len, float* pMin, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinIndx_32f_L(const float* pSrc, int64_t len, float* pMin, int64_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinIndx_64f(const double* pSrc, int32_t len, double* pMin, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinIndx_64f_L(const double* pSrc, int64_t len, double* pMin, int64_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_16s(const int16_t* pSrc, int32_t len, int16_t* pMaxAbs, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_32s(const int32_t* pSrc, int32_t len, int32_t* pMaxAbs, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_32f(const float* pSrc, int32_t len, float* pMaxAbs, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_32f_L(const float* pSrc, int64_t len, float* pMaxAbs, int64_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_64f(const double* pSrc, int32_t len, double* pMaxAbs, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_64f_L(const double* pSrc, int64_t len, double* pMaxAbs, int64_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinAbsIndx_16s(const int16_t* pSrc, int32_t len, int16_t* pMinAbs, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinAbsIndx_32s(const int32_t* pSrc, int32_t len, int32_t* pMinAbs, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinAbsIndx_32f(const float* pSrc, int32_t len, float* pMinAbs, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinAbsIndx_32f_L(const float* pSrc, int64_t len, float* pMinAbs, int64_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinAbsIndx_64f(const double* pSrc, int32_t len, double* pMinAbs, int32_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinAbsIndx_64f_L(const double* pSrc, int64_t len, double* pMinAbs, int64_t* pIndx);
ZYLSIGNAL_API StatusCode zylsMinMaxIndx_8u(const uint8_t* pSrc, int32_t len, uint8_t* pMin, int32_t* pMinIndx, uint8_t* pMax, int32_t* pMaxIndx);
ZYLSIGNAL_API StatusCode zylsMinMaxIndx_16s(const int16_t* pSrc, int32_t len, int16_t* pMin, int32_t* pMinIndx, int16_t* pMax, int32_t* pMaxIndx);
ZYLSIGNAL_API StatusCode zylsMinMaxIndx_16u(const uint16_t* pSrc, int32_t len, uint16_t* pMin, int32_t* pMinIndx, uint16_t* pMax, int32_t* pMaxIndx);
ZYLSIGNAL_API StatusCode zylsMinMaxIndx_32s(const int32_t* pSrc, int32_t len, int32_t* pMin, int32_t* pMinIndx, int32_t* pMax, int32_t* pMaxIndx);
ZYLSIGNAL_API StatusCode zylsMinMaxIndx_32u(const uint32_t* pSrc, int32_t len, uint32_t* pMin, int32_t* pMinIndx, uint32_t* pMax, int32_t* pMaxIndx);
ZYLSIGNAL_API StatusCode zylsMinMaxIndx_32f(const float* pSrc, int32_t len, float* pMin, int32_t* pMinIndx, float* pMax, int32_t* pMaxIndx);
ZYLSIGNAL_API StatusCode zylsMinMaxIndx_32f_L(const float* pSrc, int64_t len, float* pMin, int64_t* pMinIndx, float* pMax, int64_t* pMaxIndx);
ZYLSIGNAL_API StatusCode zylsMinMaxIndx_64f(const double* pSrc, int32_t len, double* pMin, int32_t* pMinIndx, double* pMax, int32_t* pMaxIndx);
ZYLSIGNAL_API StatusCode zylsMinMaxIndx_64f_L(const double* pSrc, int64_t len, double* pMin, int64_t* pMinIndx, double* pMax, int64_t* pMaxIndx);

/* Sums of logarithms, one logarithm per block of 512 elements (subnormals
 * read by their true value). A zero gives +Inf and StatusWarnLnZeroArg, a
 * negative element (floats: a set sign bit, -0 too) NaN and
 * StatusWarnLnNegArg, a NaN or +Inf NaN with StatusOk; the first block
 * holding such an element decides. */
ZYLSIGNAL_API StatusCode zylsSumLn_16s32f(const int16_t* pSrc, int32_t len, float* pSum);
ZYLSIGNAL_API StatusCode zylsSumLn_32f(const float* pSrc, int32_t len, float* pSum);
ZYLSIGNAL_API StatusCode zylsSumLn_32f64f(const float* pSrc, int32_t len, double* pSum);
ZYLSIGNAL_API StatusCode zylsSumLn_64f(const double* pSrc, int32_t len, double* pSum);

/* The order of the largest magnitude: bit length of the largest absolute
 * value, or floor(log2 m) + 1 of the largest finite float magnitude; the
 * length is checked before the pointers. Infinite and NaN elements are left
 * out and reported by StatusWarnMaxOrderNaN; the caller's floating-point
 * register is neither read nor changed. */
ZYLSIGNAL_API StatusCode zylsMaxOrder_16s(const int16_t* pSrc, int32_t len, int32_t* pOrder);
ZYLSIGNAL_API StatusCode zylsMaxOrder_32s(const int32_t* pSrc, int32_t len, int32_t* pOrder);
ZYLSIGNAL_API StatusCode zylsMaxOrder_32f(const float* pSrc, int32_t len, int32_t* pOrder);
ZYLSIGNAL_API StatusCode zylsMaxOrder_64f(const double* pSrc, int32_t len, int32_t* pOrder);

/* Elements strictly between the bounds; the nearest entry (and its index)
 * of a table sorted in non-decreasing order, a tie going to the lower
 * index. */
ZYLSIGNAL_API StatusCode zylsCountInRange_32s(const int32_t* pSrc, int32_t len, int32_t* pCounts, int32_t lowerBound, int32_t upperBound);
ZYLSIGNAL_API StatusCode zylsFindNearestOne_16u(uint16_t inpVal, uint16_t* pOutVal, int32_t* pOutIndex, const uint16_t* pTable, int32_t tblLen);
ZYLSIGNAL_API StatusCode zylsFindNearest_16u(const uint16_t* pVals, uint16_t* pOutVals, int32_t* pOutIndexes, int32_t len, const uint16_t* pTable, int32_t tblLen);

/* Zero crossings over the neighbouring pairs: ZcProduct counts negative
 * products, ZcSignBit differing sign bits, ZcSignDiff half the total of
 * |s(x[i+1]) - s(x[i])| with s the sign (-1, 0, 1; the 16-bit form drops an
 * odd half). A length of 0 or below is StatusBadSize, another kind
 * StatusBadRange. */
typedef int32_t ZeroCrossingKind;
enum { ZcProduct = 0, ZcSignBit = 1, ZcSignDiff = 2 };
ZYLSIGNAL_API StatusCode zylsZeroCrossing_16s32f(const int16_t* pSrc, int32_t len, float* pValZC, ZeroCrossingKind kind);
ZYLSIGNAL_API StatusCode zylsZeroCrossing_32f(const float* pSrc, int32_t len, float* pValZC, ZeroCrossingKind kind);

/* (end of: Statistics: sums, means, deviations, dot products, extrema, norms) */

/* ---- Element-wise functions: absolute values, squares, roots, exp, ln ---- */

/* Element-wise maxima and minima of two vectors (in-place forms: source,
 * source-and-destination). Floats: the first operand is written only when
 * it is strictly greater (smaller), so the second wins for equal values and
 * NaN. A length below 1 is StatusBadSize for every form. */
ZYLSIGNAL_API StatusCode zylsMaxEvery_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMaxEvery_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMaxEvery_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMaxEvery_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMaxEvery_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMaxEvery_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMaxEvery_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMaxEvery_32s_I(const int32_t* pSrc, int32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMaxEvery_32f_I(const float* pSrc, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMaxEvery_64f_I(const double* pSrc, double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMinEvery_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMinEvery_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMinEvery_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMinEvery_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMinEvery_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMinEvery_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMinEvery_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMinEvery_32s_I(const int32_t* pSrc, int32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMinEvery_32f_I(const float* pSrc, float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsMinEvery_64f_I(const double* pSrc, double* pSrcDst, int32_t len);

/* Absolute values. Integers saturate (-32768 gives 32767); floats keep -0
 * and NaN as they are. The _L forms check their 64-bit length first and run
 * the 32-bit form on chunks. */
ZYLSIGNAL_API StatusCode zylsAbs_16s(const int16_t* pSrc, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAbs_16s_I(int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAbs_32s(const int32_t* pSrc, int32_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAbs_32s_I(int32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAbs_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAbs_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAbs_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAbs_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsAbs_32f_L(const float* pSrc, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAbs_32f_I_L(float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAbs_64f_L(const double* pSrc, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsAbs_64f_I_L(double* pSrcDst, int64_t len);

/* Squares. Integer forms scale the exact square by 2^-scaleFactor, round
 * half to even and saturate, for every scale factor; the complex real part
 * is fused (re*re - round(im*im)) except in the last length mod 8 elements
 * of a 32fc call, where both products are rounded. */
ZYLSIGNAL_API StatusCode zylsSqr_8u_Sfs(const uint8_t* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqr_8u_ISfs(uint8_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqr_16u_Sfs(const uint16_t* pSrc, uint16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqr_16u_ISfs(uint16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqr_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqr_16s_ISfs(int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqr_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqr_16sc_ISfs(Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqr_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqr_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqr_32f_L(const float* pSrc, float* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSqr_32f_I_L(float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSqr_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqr_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqr_64f_L(const double* pSrc, double* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSqr_64f_I_L(double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSqr_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqr_32fc_I(Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqr_32fc_L(const Zyl32fc* pSrc, Zyl32fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSqr_32fc_I_L(Zyl32fc* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSqr_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqr_64fc_I(Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqr_64fc_L(const Zyl64fc* pSrc, Zyl64fc* pDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSqr_64fc_I_L(Zyl64fc* pSrcDst, int64_t len);

/* Square roots. Real float forms return StatusWarnSqrtNegArg when an
 * element was below zero (it gives NaN); complex forms give the principal
 * root, also for huge, tiny, infinite and NaN parts. Integer forms round
 * sqrt(max(x, 0)) * 2^-scaleFactor to nearest with ties to even whatever the
 * caller's rounding mode and saturate; 16s and 32s16s warn on negative
 * elements (which give 0). */
ZYLSIGNAL_API StatusCode zylsSqrt_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqrt_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqrt_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqrt_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqrt_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqrt_32fc_I(Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqrt_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqrt_64fc_I(Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSqrt_8u_Sfs(const uint8_t* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqrt_8u_ISfs(uint8_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqrt_16u_Sfs(const uint16_t* pSrc, uint16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqrt_16u_ISfs(uint16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqrt_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqrt_16s_ISfs(int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqrt_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqrt_16sc_ISfs(Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsSqrt_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor);

/* e^x of integers times 2^-scaleFactor: min(MAX, floor(value + 1/2)), never
 * negative; every scale factor is taken in full. */
ZYLSIGNAL_API StatusCode zylsExp_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsExp_16s_ISfs(int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsExp_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsExp_32s_ISfs(int32_t* pSrcDst, int32_t len, int32_t scaleFactor);

/* ln x of integers times 2^-scaleFactor, rounded to nearest and saturated,
 * the same rule for 16s and 32s. Elements of 0 or below give the type's
 * most negative value; the first of them decides the warning
 * (StatusWarnLnZeroArg for a zero, StatusWarnLnNegArg for a negative). A
 * call whose source is its destination is the in-place call. */
ZYLSIGNAL_API StatusCode zylsLn_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsLn_16s_ISfs(int16_t* pSrcDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsLn_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsLn_32s_ISfs(int32_t* pSrcDst, int32_t len, int32_t scaleFactor);

/* e^x, ln x, arctangents and cube roots of float vectors through the library's
 * vector-math kernels (single precision at the A21 level, double at A50).
 * The exponentials return the kernel's warnings (StatusWarnOverflow,
 * StatusWarnUnderflow). The logarithms return StatusWarnLnZeroArg when the
 * last non-positive element is a zero, else StatusWarnLnNegArg when any is
 * negative. zylsCubrt_32s16s_Sfs rounds the cube root times
 * 2^-scaleFactor to nearest (ties to even) and saturates. */
ZYLSIGNAL_API StatusCode zylsExp_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsExp_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsExp_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsExp_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsArctan_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsArctan_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsArctan_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsArctan_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsLn_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsLn_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsLn_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsLn_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCubrt_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsCubrt_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor);

/* (end of: Element-wise functions: absolute values, squares, roots, exp, ln) */

/* ---- Fourier transforms: power-of-two FFTs --------------------------- */

/*
 * Complex FFTs of 2^order values, order 0 to 27 (single precision) or 26
 * (double precision), interleaved (32fc, 64fc) or split into arrays of real
 * and imaginary parts (32f, 64f). Forward: X[k] = sum x[j] e^(-2 pi i jk/n);
 * inverse: e^(+2 pi i jk/n); flag (FftNormFlag) scales the forward (1) or
 * inverse (2) transform by 1/n, both by 1/sqrt(n) (4), or neither (8).
 *
 * GetSize reports the bytes of the transform spec, of the initialisation
 * buffer (needed only while Init runs) and of the work buffer; Init builds
 * the transform spec in caller memory at the first 64-byte boundary of pSpec
 * and returns its address in *ppSpec. Orders 28 (single) and 27 (double) are
 * accepted by the checks and fail with StatusFailed. A transform spec whose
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

/*
 * Complex DFTs of any length n >= 1: interleaved (32fc, 64fc) or split into
 * arrays of real and imaginary parts (32f, 64f). Forward:
 * X[k] = sum x[j] e^(-2 pi i jk/n); inverse: e^(+2 pi i jk/n); flag
 * (FftNormFlag) scales the forward (1) or inverse (2) transform by 1/n, both
 * by 1/sqrt(n) (4), or neither (8).
 *
 * Lengths that are not powers of two must stay below 2^27 (single precision)
 * or 2^26 (double precision), else StatusBadSize; lengths the engine cannot
 * serve (a power of two beyond the FFT's orders, a length with no factor
 * plan beyond the chirp-z limits 67,108,863 and 33,554,431) fail with
 * StatusFailed. GetSize reports the bytes of the transform spec, of the
 * initialisation buffer (needed only while Init runs; null allowed when 0)
 * and of the work buffer (null allowed when 0), whatever the outcome (zeros
 * and 64 spec bytes after a failure). Init builds the transform spec at the
 * first 64-byte boundary of pSpec; the computes take the same pointer. A
 * transform spec whose Init failed is refused by every transform
 * (StatusBadContext). Source and destination may be the same arrays.
 */
typedef struct DFTSpec_C_32fc DFTSpec_C_32fc;
typedef struct DFTSpec_C_32f DFTSpec_C_32f;
typedef struct DFTSpec_C_64fc DFTSpec_C_64fc;
typedef struct DFTSpec_C_64f DFTSpec_C_64f;

ZYLSIGNAL_API StatusCode zylsDFTGetSize_C_32fc(int32_t length, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsDFTGetSize_C_32f(int32_t length, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsDFTGetSize_C_64fc(int32_t length, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsDFTGetSize_C_64f(int32_t length, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);

ZYLSIGNAL_API StatusCode zylsDFTInit_C_32fc(int32_t length, int32_t flag, int32_t hint, DFTSpec_C_32fc* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsDFTInit_C_32f(int32_t length, int32_t flag, int32_t hint, DFTSpec_C_32f* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsDFTInit_C_64fc(int32_t length, int32_t flag, int32_t hint, DFTSpec_C_64fc* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsDFTInit_C_64f(int32_t length, int32_t flag, int32_t hint, DFTSpec_C_64f* pSpec, uint8_t* pInit);

ZYLSIGNAL_API StatusCode zylsDFTFwd_CToC_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, const DFTSpec_C_32fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTInv_CToC_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, const DFTSpec_C_32fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTFwd_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm, const DFTSpec_C_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTInv_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm, const DFTSpec_C_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTFwd_CToC_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, const DFTSpec_C_64fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTInv_CToC_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, const DFTSpec_C_64fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTFwd_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm, const DFTSpec_C_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTInv_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm, const DFTSpec_C_64f* pSpec, uint8_t* pWork);

/* (end of: Fourier transforms: any-length DFTs) */

/* ---- Fourier transforms: real data, Hilbert transform ---------------- */

/*
 * Real transforms: n real samples to the half spectrum X[0] .. X[n/2] and
 * back (forward X[k] = sum x[j] e^(-2 pi i jk/n), inverse e^(+2 pi i jk/n),
 * scaled by the flag as the complex transforms). FFTs take lengths 2^order,
 * order 0 to 27 (single) or 26 (double precision); GetSize accepts two
 * orders more and Init one, which fail with StatusFailed. DFTs take any
 * length (the limits of the complex DFTs); GetSize and Init work as theirs.
 * Spectrum layouts, Re/Im the parts of X[k]:
 *   CCS  (n+2 even, n+1 odd elements): X[0], 0, Re X[1], Im X[1], ...,
 *        X[n/2], 0 (even n); the zeros are written by the forward transform
 *        and never read by the inverse one.
 *   Pack (n elements): X[0], Re X[1], Im X[1], ..., X[n/2] (even n last).
 *   Perm (n elements): X[0], X[n/2] (even n), then Re X[k], Im X[k] pairs;
 *        for odd n Perm equals Pack.
 * Source and destination may be the same array (the _I forms).
 *
 * Hilbert transform: the analytic signal x + i H(x) of n real samples. The
 * buffer is the initialisation buffer of Init and the work buffer of the
 * transform; GetSize reports both sizes.
 */
typedef struct FFTSpec_R_32f FFTSpec_R_32f;
typedef struct FFTSpec_R_64f FFTSpec_R_64f;
typedef struct DFTSpec_R_32f DFTSpec_R_32f;
typedef struct DFTSpec_R_64f DFTSpec_R_64f;
typedef struct HilbertSpec HilbertSpec;

ZYLSIGNAL_API StatusCode zylsFFTGetSize_R_32f(int32_t order, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsFFTGetSize_R_64f(int32_t order, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsFFTInit_R_32f(FFTSpec_R_32f** ppSpec, int32_t order, int32_t flag, int32_t hint, uint8_t* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsFFTInit_R_64f(FFTSpec_R_64f** ppSpec, int32_t order, int32_t flag, int32_t hint, uint8_t* pSpec, uint8_t* pInit);

ZYLSIGNAL_API StatusCode zylsFFTFwd_RToCCS_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPack_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPerm_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CCSToR_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_PackToR_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_PermToR_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_RToCCS_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPack_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPerm_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CCSToR_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_PackToR_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_PermToR_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_RToCCS_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPack_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPerm_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CCSToR_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_PackToR_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_PermToR_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_RToCCS_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPack_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPerm_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CCSToR_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_PackToR_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_PermToR_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork);

ZYLSIGNAL_API StatusCode zylsDFTGetSize_R_32f(int32_t length, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsDFTGetSize_R_64f(int32_t length, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsDFTInit_R_32f(int32_t length, int32_t flag, int32_t hint, DFTSpec_R_32f* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsDFTInit_R_64f(int32_t length, int32_t flag, int32_t hint, DFTSpec_R_64f* pSpec, uint8_t* pInit);

ZYLSIGNAL_API StatusCode zylsDFTFwd_RToCCS_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTFwd_RToPack_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTFwd_RToPerm_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTInv_CCSToR_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTInv_PackToR_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTInv_PermToR_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTFwd_RToCCS_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTFwd_RToPack_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTFwd_RToPerm_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTInv_CCSToR_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTInv_PackToR_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTInv_PermToR_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec, uint8_t* pWork);

ZYLSIGNAL_API StatusCode zylsHilbertGetSize_32f32fc(int32_t length, int32_t hint, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLSIGNAL_API StatusCode zylsHilbertGetSize_64f64fc(int32_t length, int32_t hint, int32_t* pSpecSize, int32_t* pBufferSize);
ZYLSIGNAL_API StatusCode zylsHilbertInit_32f32fc(int32_t length, int32_t hint, HilbertSpec* pSpec, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsHilbertInit_64f64fc(int32_t length, int32_t hint, HilbertSpec* pSpec, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsHilbert_32f32fc(const float* pSrc, Zyl32fc* pDst, HilbertSpec* pSpec, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsHilbert_64f64fc(const double* pSrc, Zyl64fc* pDst, HilbertSpec* pSpec, uint8_t* pBuffer);

/* (end of: Fourier transforms: real data, Hilbert transform) */

/* ---- Fourier transforms: half precision ------------------------------ */

/*
 * Complex FFTs (2^order values, order 0 to 27) and DFTs (any length n >= 1
 * below 2^27, or a power of two up to 2^27) of half-precision values
 * (Zyl16fc), with the directions and FftNormFlag scales of the
 * single-precision forms. Where the processor has half-precision arithmetic
 * (FeatureHalfArith), FFT orders 2 to 12 and the DFT lengths 12, 24, 36, 48,
 * 60, 72, 96, 108, 120, 144, 180, 192, 216, 240, 288, 300, 324, 360, 384,
 * 432, 480, 540, 576, 600, 648, 720, 768, 864, 900, 960, 972, 1080, 1152,
 * 1200, 1296, 1440, 1500, 1536, 1620, 1728, 1800, 1920, 1944, 2160, 2304,
 * 2400, 2592, 2700, 2880, 2916, 3000, 3072, 3240 run in half precision
 * (one rounding per operation, spec only, no work buffer); everything else
 * widens to single precision, runs the single-precision transform and
 * rounds the result to nearest even, which then equals the single-precision
 * transform of the widened input rounded to half precision.
 *
 * GetSize reports the bytes of the transform spec (any alignment of pSpec
 * will do), of the initialisation buffer and of the work buffer; sizes that
 * would not fit an int32 are refused (StatusBadFftOrder, StatusBadSize). The
 * FFT's Init returns the spec to use in *ppSpec; the DFT's computes take the
 * pointer given to Init. A spec whose Init failed is refused by the
 * computes (StatusBadContext). Source and destination may be the same
 * array.
 *
 * The Direct forms need no spec: the DFT of n values, n one of the lengths
 * above or 4, 8, ..., 4096 (else StatusBadSize), unscaled; without
 * half-precision arithmetic each output is a single-precision sum of
 * x[j] e^(-+2 pi i jk/n), with the sines and cosines of the low-accuracy
 * single-precision sine-cosine, rounded to nearest even.
 */
typedef struct FFTSpec_C_16fc FFTSpec_C_16fc;
typedef struct DFTSpec_C_16fc DFTSpec_C_16fc;

ZYLSIGNAL_API StatusCode zylsFFTGetSize_C_16fc(int32_t order, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsFFTInit_C_16fc(FFTSpec_C_16fc** ppSpec, int32_t order, int32_t flag, int32_t hint, uint8_t* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst, const FFTSpec_C_16fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst, const FFTSpec_C_16fc* pSpec, uint8_t* pWork);

ZYLSIGNAL_API StatusCode zylsDFTGetSize_C_16fc(int32_t length, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsDFTInit_C_16fc(int32_t length, int32_t flag, int32_t hint, DFTSpec_C_16fc* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsDFTFwd_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst, const DFTSpec_C_16fc* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDFTInv_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst, const DFTSpec_C_16fc* pSpec, uint8_t* pWork);

ZYLSIGNAL_API StatusCode zylsDFTFwd_Direct_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst, int32_t length);
ZYLSIGNAL_API StatusCode zylsDFTInv_Direct_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst, int32_t length);

/* (end of: Fourier transforms: half precision) */

/* ---- FIR filters, windows, FIR design ------------------------------- */

/* Windows: Bartlett, Hann, Hamming, Blackman (free alpha, alpha = -0.16,
 * alpha from the length) and Kaiser; two-pointer and in-place forms. */
ZYLSIGNAL_API StatusCode zylsWinBartlett_16s(const int16_t* pSrc, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBartlett_16s_I(int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBartlett_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBartlett_16sc_I(Zyl16sc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBartlett_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBartlett_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBartlett_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBartlett_32fc_I(Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBartlett_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBartlett_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBartlett_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBartlett_64fc_I(Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_16s(const int16_t* pSrc, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_16s_I(int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_16sc_I(Zyl16sc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_32fc_I(Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHann_64fc_I(Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_16s(const int16_t* pSrc, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_16s_I(int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_16sc_I(Zyl16sc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_32fc_I(Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinHamming_64fc_I(Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackman_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackman_16s_I(int16_t* pSrcDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackman_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackman_16sc_I(Zyl16sc* pSrcDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackman_32f(const float* pSrc, float* pDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackman_32f_I(float* pSrcDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackman_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackman_32fc_I(Zyl32fc* pSrcDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackman_64f(const double* pSrc, double* pDst, int32_t len, double alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackman_64f_I(double* pSrcDst, int32_t len, double alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackman_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackman_64fc_I(Zyl64fc* pSrcDst, int32_t len, double alpha);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_16s(const int16_t* pSrc, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_16s_I(int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_16sc_I(Zyl16sc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_32fc_I(Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_64fc_I(Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_16s(const int16_t* pSrc, int16_t* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_16s_I(int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_16sc_I(Zyl16sc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_32f(const float* pSrc, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_32fc_I(Zyl32fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_64f(const double* pSrc, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_64fc_I(Zyl64fc* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWinKaiser_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinKaiser_16s_I(int16_t* pSrcDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinKaiser_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinKaiser_16sc_I(Zyl16sc* pSrcDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinKaiser_32f(const float* pSrc, float* pDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinKaiser_32f_I(float* pSrcDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinKaiser_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinKaiser_32fc_I(Zyl32fc* pSrcDst, int32_t len, float alpha);
ZYLSIGNAL_API StatusCode zylsWinKaiser_64f(const double* pSrc, double* pDst, int32_t len, double alpha);
ZYLSIGNAL_API StatusCode zylsWinKaiser_64f_I(double* pSrcDst, int32_t len, double alpha);
ZYLSIGNAL_API StatusCode zylsWinKaiser_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double alpha);
ZYLSIGNAL_API StatusCode zylsWinKaiser_64fc_I(Zyl64fc* pSrcDst, int32_t len, double alpha);


/* FIR design by the window method; winType 0 Bartlett, 1 Blackman (optimal
 * alpha), 2 Hamming, 3 Hann, any other value no window. */
ZYLSIGNAL_API StatusCode zylsFIRGenGetBufferSize(int32_t tapsLen, int32_t* pBufferSize);
ZYLSIGNAL_API StatusCode zylsFIRGenLowpass_64f(double rFreq, double* pTaps, int32_t tapsLen, int32_t winType, int32_t doNormal, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFIRGenHighpass_64f(double rFreq, double* pTaps, int32_t tapsLen, int32_t winType, int32_t doNormal, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFIRGenBandpass_64f(double rLowFreq, double rHighFreq, double* pTaps, int32_t tapsLen, int32_t winType, int32_t doNormal, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFIRGenBandstop_64f(double rLowFreq, double rHighFreq, double* pTaps, int32_t tapsLen, int32_t winType, int32_t doNormal, uint8_t* pBuffer);

/* Single-rate FIR filters. The object (FIRSRSpec) and the work buffer live
 * in caller memory of the sizes GetSize reports (dataType 13 32f, 14 32fc,
 * 19 64f, 20 64fc); algType 0 picks direct or transform filtering by taps
 * and length, 1 forces direct, 2 the transform. Delay lines hold the
 * tapsLen-1 samples before pSrc[0], oldest first; a null source delay line
 * is zeros, a null destination one is not returned. pDst may equal pSrc or
 * pDlySrc, and pDlySrc may equal pDlyDst. The 16-bit forms use the 32f
 * (16s) and 32fc (16sc) objects, filter directly in single precision and
 * round to nearest, saturating. */
typedef struct FIRSRSpec FIRSRSpec;
ZYLSIGNAL_API StatusCode zylsFIRSRGetSize(int32_t tapsLen, DataTypeCode dataType, int32_t* pSpecSize, int32_t* pBufSize);
ZYLSIGNAL_API StatusCode zylsFIRSRGetSize32f_32fc(int32_t tapsLen, int32_t* pSpecSize, int32_t* pBufSize);
ZYLSIGNAL_API StatusCode zylsFIRSRInit_32f(const float* pTaps, int32_t tapsLen, AlgTypeCode algType, FIRSRSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsFIRSRInit_32fc(const Zyl32fc* pTaps, int32_t tapsLen, AlgTypeCode algType, FIRSRSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsFIRSRInit_64f(const double* pTaps, int32_t tapsLen, AlgTypeCode algType, FIRSRSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsFIRSRInit_64fc(const Zyl64fc* pTaps, int32_t tapsLen, AlgTypeCode algType, FIRSRSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsFIRSRInit32f_32fc(const float* pTaps, int32_t tapsLen, AlgTypeCode algType, FIRSRSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsFIRSR_32f(const float* pSrc, float* pDst, int32_t numIters, const FIRSRSpec* pSpec, const float* pDlySrc, float* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRSR_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t numIters, const FIRSRSpec* pSpec, const Zyl32fc* pDlySrc, Zyl32fc* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRSR_64f(const double* pSrc, double* pDst, int32_t numIters, const FIRSRSpec* pSpec, const double* pDlySrc, double* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRSR_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t numIters, const FIRSRSpec* pSpec, const Zyl64fc* pDlySrc, Zyl64fc* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRSR32f_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t numIters, const FIRSRSpec* pSpec, const Zyl32fc* pDlySrc, Zyl32fc* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRSR_16s(const int16_t* pSrc, int16_t* pDst, int32_t numIters, const FIRSRSpec* pSpec, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRSR_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t numIters, const FIRSRSpec* pSpec, const Zyl16sc* pDlySrc, Zyl16sc* pDlyDst, uint8_t* pBuf);

/* Multi-rate FIR filters: the taps filter the input up-sampled by upFactor
 * (sample k at k*upFactor + upPhase, zeros between) and every downFactor-th
 * filtered sample from downPhase is kept; an iteration takes downFactor
 * samples and gives upFactor. Delay lines hold ceil(tapsLen/upFactor)
 * input samples. upFactor = downFactor = 1 builds and uses the single-rate
 * object. pDst may equal pSrc (the array then holds max(up, down)*numIters
 * elements); pDlySrc may equal pDlyDst. */
typedef struct MultiRateFirSpec MultiRateFirSpec;
ZYLSIGNAL_API StatusCode zylsFIRMRGetSize(int32_t tapsLen, int32_t upFactor, int32_t downFactor, DataTypeCode dataType, int32_t* pSpecSize, int32_t* pBufSize);
ZYLSIGNAL_API StatusCode zylsFIRMRGetSize32f_32fc(int32_t tapsLen, int32_t upFactor, int32_t downFactor, int32_t* pSpecSize, int32_t* pBufSize);
ZYLSIGNAL_API StatusCode zylsFIRMRInit_32f(const float* pTaps, int32_t tapsLen, int32_t upFactor, int32_t upPhase, int32_t downFactor, int32_t downPhase, MultiRateFirSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsFIRMRInit_32fc(const Zyl32fc* pTaps, int32_t tapsLen, int32_t upFactor, int32_t upPhase, int32_t downFactor, int32_t downPhase, MultiRateFirSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsFIRMRInit_64f(const double* pTaps, int32_t tapsLen, int32_t upFactor, int32_t upPhase, int32_t downFactor, int32_t downPhase, MultiRateFirSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsFIRMRInit_64fc(const Zyl64fc* pTaps, int32_t tapsLen, int32_t upFactor, int32_t upPhase, int32_t downFactor, int32_t downPhase, MultiRateFirSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsFIRMRInit32f_32fc(const float* pTaps, int32_t tapsLen, int32_t upFactor, int32_t upPhase, int32_t downFactor, int32_t downPhase, MultiRateFirSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsFIRMR_32f(const float* pSrc, float* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const float* pDlySrc, float* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRMR_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const Zyl32fc* pDlySrc, Zyl32fc* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRMR_64f(const double* pSrc, double* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const double* pDlySrc, double* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRMR_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const Zyl64fc* pDlySrc, Zyl64fc* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRMR32f_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const Zyl32fc* pDlySrc, Zyl32fc* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRMR_16s(const int16_t* pSrc, int16_t* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsFIRMR_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const Zyl16sc* pDlySrc, Zyl16sc* pDlyDst, uint8_t* pBuf);

/* (end of: FIR filters, windows, FIR design) */

/* ---- Resamplers, sample up and down, LMS and sparse FIR filters ----- */

/* Polyphase resampler by any positive factor: one windowed-sinc half filter
 * on a grid of tapsPerSample points per input sample, interpolated linearly.
 * The object is built at the address given (no alignment step). The caller
 * keeps history and look-ahead readable around pSrc; *pTime is the input
 * position of the next output and is advanced by the call. Departures: a
 * NaN window, rolloff or alpha and an alpha above 700 (where the Bessel sum
 * overflows) give StatusBadArgument, so do windows whose object size does
 * not fit an int32; the 16s form takes the floor of negative times as the
 * 32f form does; a decimating factor whose history would exceed 2^31 input
 * samples, or a factor whose output count cannot be held in an int32, gives
 * StatusBadSize. */
typedef struct ResamplePolyphaseState ResamplePolyphaseState;
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseGetSize_32f(float window, int32_t tapsPerSample, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseGetSize_16s(float window, int32_t tapsPerSample, int32_t* pSize, int32_t hint);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseInit_32f(float window, int32_t tapsPerSample, float rolloff, float alpha, ResamplePolyphaseState* pState, int32_t hint);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseInit_16s(float window, int32_t tapsPerSample, float rolloff, float alpha, ResamplePolyphaseState* pState, int32_t hint);
ZYLSIGNAL_API StatusCode zylsResamplePolyphase_32f(const float* pSrc, int32_t len, float* pDst, double factor, float norm, double* pTime, int32_t* pOutLen, const ResamplePolyphaseState* pState);
ZYLSIGNAL_API StatusCode zylsResamplePolyphase_16s(const int16_t* pSrc, int32_t len, int16_t* pDst, double factor, float norm, double* pTime, int32_t* pOutLen, const ResamplePolyphaseState* pState);

/* Fixed-ratio polyphase resampler: inRate input samples become outRate
 * outputs through one filter-bank row per phase; Get/Set copy the bank (row 0
 * to pFilter[0..], row j to pFilter[j*step + 1 ..]). Departures: NaN rolloff
 * or alpha, alpha above 700 and ratios whose window advance does not fit 16
 * bits give StatusBadArgument; a negative or NaN time, or one whose fine
 * position does not fit 62 bits, gives StatusBadArgument; Get/Set refuse a
 * height above the number of rows with StatusBadSize and copy no more of a
 * row than it holds. */
typedef struct ResamplePolyphaseFixedSpec ResamplePolyphaseFixedSpec;
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixedGetSize_32f(int32_t inRate, int32_t outRate, int32_t len, int32_t* pSize, int32_t* pLen, int32_t* pHeight);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixedGetSize_16s(int32_t inRate, int32_t outRate, int32_t len, int32_t* pSize, int32_t* pLen, int32_t* pHeight, int32_t hint);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixedInit_32f(int32_t inRate, int32_t outRate, int32_t len, float rolloff, float alpha, ResamplePolyphaseFixedSpec* pSpec, int32_t hint);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixedInit_16s(int32_t inRate, int32_t outRate, int32_t len, float rolloff, float alpha, ResamplePolyphaseFixedSpec* pSpec, int32_t hint);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixed_32f(const float* pSrc, int32_t len, float* pDst, float norm, double* pTime, int32_t* pOutLen, const ResamplePolyphaseFixedSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixed_16s(const int16_t* pSrc, int32_t len, int16_t* pDst, float norm, double* pTime, int32_t* pOutLen, const ResamplePolyphaseFixedSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseGetFixedFilter_32f(float* pFilter, int32_t step, int32_t height, const ResamplePolyphaseFixedSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseGetFixedFilter_16s(int16_t* pFilter, int32_t step, int32_t height, const ResamplePolyphaseFixedSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseSetFixedFilter_32f(const float* pFilter, int32_t step, int32_t height, ResamplePolyphaseFixedSpec* pSpec);
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseSetFixedFilter_16s(const int16_t* pFilter, int32_t step, int32_t height, ResamplePolyphaseFixedSpec* pSpec);

/* Sampling up (zeros between the samples, each at the phase of its group)
 * and down (every factor-th sample from the phase, the phase of the next
 * block written back) by an integer factor. Up-sampling refuses a product
 * factor*srcLen above the int32 range with StatusBadSize. */
ZYLSIGNAL_API StatusCode zylsSampleDown_16s(const int16_t* pSrc, int32_t srcLen, int16_t* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);
ZYLSIGNAL_API StatusCode zylsSampleDown_16sc(const Zyl16sc* pSrc, int32_t srcLen, Zyl16sc* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);
ZYLSIGNAL_API StatusCode zylsSampleDown_32f(const float* pSrc, int32_t srcLen, float* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);
ZYLSIGNAL_API StatusCode zylsSampleDown_32fc(const Zyl32fc* pSrc, int32_t srcLen, Zyl32fc* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);
ZYLSIGNAL_API StatusCode zylsSampleDown_64f(const double* pSrc, int32_t srcLen, double* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);
ZYLSIGNAL_API StatusCode zylsSampleDown_64fc(const Zyl64fc* pSrc, int32_t srcLen, Zyl64fc* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);
ZYLSIGNAL_API StatusCode zylsSampleUp_16s(const int16_t* pSrc, int32_t srcLen, int16_t* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);
ZYLSIGNAL_API StatusCode zylsSampleUp_16sc(const Zyl16sc* pSrc, int32_t srcLen, Zyl16sc* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);
ZYLSIGNAL_API StatusCode zylsSampleUp_32f(const float* pSrc, int32_t srcLen, float* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);
ZYLSIGNAL_API StatusCode zylsSampleUp_32fc(const Zyl32fc* pSrc, int32_t srcLen, Zyl32fc* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);
ZYLSIGNAL_API StatusCode zylsSampleUp_64f(const double* pSrc, int32_t srcLen, double* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);
ZYLSIGNAL_API StatusCode zylsSampleUp_64fc(const Zyl64fc* pSrc, int32_t srcLen, Zyl64fc* pDst, int32_t* pDstLen, int32_t factor, int32_t* pPhase);

/* LMS adaptive FIR filter, single precision and on 16-bit data (float taps
 * and history). The state lives at the first 64-byte boundary of pBuffer.
 * Tap counts whose state size does not fit an int32 give
 * StatusBadTapsLength; a history index outside 0..tapsLen-1 is taken
 * modulo tapsLen by the filter. */
typedef struct FIRLMSState FIRLMSState;
ZYLSIGNAL_API StatusCode zylsFIRLMSGetStateSize_32f(int32_t tapsLen, int32_t dlyIndex, int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsFIRLMSGetStateSize32f_16s(int32_t tapsLen, int32_t dlyIndex, int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsFIRLMSInit_32f(FIRLMSState** ppState, const float* pTaps, int32_t tapsLen, const float* pDlyLine, int32_t dlyIndex, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFIRLMSInit32f_16s(FIRLMSState** ppState, const float* pTaps, int32_t tapsLen, const int16_t* pDlyLine, int32_t dlyIndex, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFIRLMS_32f(const float* pSrc, const float* pRef, float* pDst, int32_t len, float mu, FIRLMSState* pState);
ZYLSIGNAL_API StatusCode zylsFIRLMS32f_16s(const int16_t* pSrc, const int16_t* pRef, int16_t* pDst, int32_t len, float mu, FIRLMSState* pState);
ZYLSIGNAL_API StatusCode zylsFIRLMSGetTaps_32f(const FIRLMSState* pState, float* pOutTaps);
ZYLSIGNAL_API StatusCode zylsFIRLMSGetTaps32f_16s(const FIRLMSState* pState, float* pOutTaps);
ZYLSIGNAL_API StatusCode zylsFIRLMSGetDlyLine_32f(const FIRLMSState* pState, float* pOutDlyLine, int32_t* pOutIndex);
ZYLSIGNAL_API StatusCode zylsFIRLMSGetDlyLine32f_16s(const FIRLMSState* pState, int16_t* pOutDlyLine, int32_t* pOutIndex);
ZYLSIGNAL_API StatusCode zylsFIRLMSSetDlyLine_32f(FIRLMSState* pState, const float* pDlyLine, int32_t dlyIndex);
ZYLSIGNAL_API StatusCode zylsFIRLMSSetDlyLine32f_16s(FIRLMSState* pState, const int16_t* pDlyLine, int32_t dlyIndex);

/* Sparse FIR filter: the nonzero taps and their strictly increasing
 * positions; cost per output proportional to the number of taps. The state
 * lives at the first 16-byte boundary of pBuffer. An order or tap count
 * whose state size does not fit an int32 gives StatusBadTapsLength (size
 * query) or StatusBadSparsePosition (Init). */
typedef struct SparseFirState SparseFirState;
ZYLSIGNAL_API StatusCode zylsFIRSparseGetStateSize_32f(int32_t nzTapsLen, int32_t order, int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsFIRSparseGetStateSize_32fc(int32_t nzTapsLen, int32_t order, int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsFIRSparseInit_32f(SparseFirState** ppState, const float* pNZTaps, const int32_t* pNZTapPos, int32_t nzTapsLen, const float* pDlyLine, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFIRSparseInit_32fc(SparseFirState** ppState, const Zyl32fc* pNZTaps, const int32_t* pNZTapPos, int32_t nzTapsLen, const Zyl32fc* pDlyLine, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFIRSparse_32f(const float* pSrc, float* pDst, int32_t len, SparseFirState* pState);
ZYLSIGNAL_API StatusCode zylsFIRSparse_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, SparseFirState* pState);
ZYLSIGNAL_API StatusCode zylsFIRSparseGetDlyLine_32f(const SparseFirState* pState, float* pDlyLine);
ZYLSIGNAL_API StatusCode zylsFIRSparseGetDlyLine_32fc(const SparseFirState* pState, Zyl32fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsFIRSparseSetDlyLine_32f(SparseFirState* pState, const float* pDlyLine);
ZYLSIGNAL_API StatusCode zylsFIRSparseSetDlyLine_32fc(SparseFirState* pState, const Zyl32fc* pDlyLine);

/* (end of: Resamplers, sample up and down, LMS and sparse FIR filters) */

/* ---- IIR filters, design, Goertzel ----------------------------------- */

/* Status of the Goertzel functions (the others are those of zylbase.h). */
enum { StatusBadRelFreq = -27 };

typedef struct IIRState IIRState;
typedef struct SparseIirState SparseIirState;

/* State sizes (order, or the number of biquad sections). */
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_32f(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize32f_16s(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_BiQuad_32f(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize32f_BiQuad_16s(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_BiQuad_DF1_32f(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_32fc(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize32fc_16sc(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_BiQuad_32fc(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize32fc_BiQuad_16sc(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_64f(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_32f(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_32s(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_16s(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_BiQuad_64f(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_BiQuad_32f(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_BiQuad_32s(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_BiQuad_16s(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64f_BiQuad_DF1_32s(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_64fc(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_32fc(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_32sc(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_16sc(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize_BiQuad_64fc(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_BiQuad_32fc(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_BiQuad_32sc(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRGetStateSize64fc_BiQuad_16sc(int32_t order, int32_t* pSize);

/* Taps b0..bN, a0..aN (biquads: b0, b1, b2, a0, a1, a2 per section); a null
 * delay line starts from zeros. */
ZYLSIGNAL_API StatusCode zylsIIRInit_32f(IIRState** ppState, const float* pTaps, int32_t order, const float* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit32f_16s(IIRState** ppState, const float* pTaps, int32_t order, const float* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit_BiQuad_32f(IIRState** ppState, const float* pTaps, int32_t order, const float* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit32f_BiQuad_16s(IIRState** ppState, const float* pTaps, int32_t order, const float* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit_BiQuad_DF1_32f(IIRState** ppState, const float* pTaps, int32_t order, const float* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit_32fc(IIRState** ppState, const Zyl32fc* pTaps, int32_t order, const Zyl32fc* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit32fc_16sc(IIRState** ppState, const Zyl32fc* pTaps, int32_t order, const Zyl32fc* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit_BiQuad_32fc(IIRState** ppState, const Zyl32fc* pTaps, int32_t order, const Zyl32fc* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit32fc_BiQuad_16sc(IIRState** ppState, const Zyl32fc* pTaps, int32_t order, const Zyl32fc* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit_64f(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64f_32f(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64f_32s(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64f_16s(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit_BiQuad_64f(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64f_BiQuad_32f(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64f_BiQuad_32s(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64f_BiQuad_16s(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64f_BiQuad_DF1_32s(IIRState** ppState, const double* pTaps, int32_t order, const int32_t* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit_64fc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64fc_32fc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64fc_32sc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64fc_16sc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit_BiQuad_64fc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64fc_BiQuad_32fc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64fc_BiQuad_32sc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRInit64fc_BiQuad_16sc(IIRState** ppState, const Zyl64fc* pTaps, int32_t order, const Zyl64fc* pDlyLine, uint8_t* pBuf);

ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine_32f(const IIRState* pState, float* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine_32fc(const IIRState* pState, Zyl32fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine_64f(const IIRState* pState, double* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine_64fc(const IIRState* pState, Zyl64fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine32f_16s(const IIRState* pState, float* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine32fc_16sc(const IIRState* pState, Zyl32fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64f_16s(const IIRState* pState, double* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64f_32f(const IIRState* pState, double* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64f_32s(const IIRState* pState, double* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64fc_16sc(const IIRState* pState, Zyl64fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64fc_32fc(const IIRState* pState, Zyl64fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64fc_32sc(const IIRState* pState, Zyl64fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRGetDlyLine64f_DF1_32s(const IIRState* pState, int32_t* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine_32f(IIRState* pState, const float* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine_32fc(IIRState* pState, const Zyl32fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine_64f(IIRState* pState, const double* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine_64fc(IIRState* pState, const Zyl64fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine32f_16s(IIRState* pState, const float* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine32fc_16sc(IIRState* pState, const Zyl32fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64f_16s(IIRState* pState, const double* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64f_32f(IIRState* pState, const double* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64f_32s(IIRState* pState, const double* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64fc_16sc(IIRState* pState, const Zyl64fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64fc_32fc(IIRState* pState, const Zyl64fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64fc_32sc(IIRState* pState, const Zyl64fc* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRSetDlyLine64f_DF1_32s(IIRState* pState, const int32_t* pDlyLine);

ZYLSIGNAL_API StatusCode zylsIIR_32f(const float* pSrc, float* pDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIR_32f_I(float* pSrcDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIR_32f_P(const float* const* ppSrc, float** ppDst, int32_t len, int32_t nChannels, IIRState** ppState);
ZYLSIGNAL_API StatusCode zylsIIR_32f_IP(float** ppSrcDst, int32_t len, int32_t nChannels, IIRState** ppState);
ZYLSIGNAL_API StatusCode zylsIIR_64f(const double* pSrc, double* pDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIR_64f_I(double* pSrcDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIR_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIR_32fc_I(Zyl32fc* pSrcDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIR_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIR_64fc_I(Zyl64fc* pSrcDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIR32f_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR32f_16s_ISfs(int16_t* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64f_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64f_16s_ISfs(int16_t* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64f_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64f_32s_ISfs(int32_t* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64f_32s_PSfs(const int32_t* const* ppSrc, int32_t** ppDst, int32_t len, int32_t nChannels, IIRState** ppState, const int32_t* pScaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64f_32s_IPSfs(int32_t** ppSrcDst, int32_t len, int32_t nChannels, IIRState** ppState, const int32_t* pScaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64f_32f(const float* pSrc, float* pDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIR64f_32f_I(float* pSrcDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIR32fc_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR32fc_16sc_ISfs(Zyl16sc* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64fc_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64fc_16sc_ISfs(Zyl16sc* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64fc_32sc_Sfs(const Zyl32sc* pSrc, Zyl32sc* pDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64fc_32sc_ISfs(Zyl32sc* pSrcDst, int32_t len, IIRState* pState, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsIIR64fc_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIR64fc_32fc_I(Zyl32fc* pSrcDst, int32_t len, IIRState* pState);

/* Zero-phase (forward-backward) filtering of a whole vector. */
ZYLSIGNAL_API StatusCode zylsIIRIIRGetStateSize_32f(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRIIRGetStateSize_64f(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRIIRGetStateSize64f_32f(int32_t order, int32_t* pSize);
ZYLSIGNAL_API StatusCode zylsIIRIIRInit_32f(IIRState** ppState, const float* pTaps, int32_t order, const float* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRIIRInit_64f(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRIIRInit64f_32f(IIRState** ppState, const double* pTaps, int32_t order, const double* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRIIR_32f(const float* pSrc, float* pDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIRIIR_32f_I(float* pSrcDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIRIIR_64f(const double* pSrc, double* pDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIRIIR_64f_I(double* pSrcDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIRIIR64f_32f(const float* pSrc, float* pDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIRIIR64f_32f_I(float* pSrcDst, int32_t len, IIRState* pState);
ZYLSIGNAL_API StatusCode zylsIIRIIRGetDlyLine_32f(const IIRState* pState, float* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRIIRGetDlyLine_64f(const IIRState* pState, double* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRIIRGetDlyLine64f_32f(const IIRState* pState, double* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRIIRSetDlyLine_32f(IIRState* pState, const float* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRIIRSetDlyLine_64f(IIRState* pState, const double* pDlyLine);
ZYLSIGNAL_API StatusCode zylsIIRIIRSetDlyLine64f_32f(IIRState* pState, const double* pDlyLine);

/* Butterworth (kind 0) and Chebyshev type I (kind 1) design of order 1..12:
 * writes b0..bN, a0..aN with a0 = 1. */
ZYLSIGNAL_API StatusCode zylsIIRGenGetBufferSize(int32_t order, int32_t* pBufferSize);
ZYLSIGNAL_API StatusCode zylsIIRGenLowpass_64f(double rFreq, double ripple, int32_t order, double* pTaps, int32_t kind, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsIIRGenHighpass_64f(double rFreq, double ripple, int32_t order, double* pTaps, int32_t kind, uint8_t* pBuffer);

/* Sparse IIR: y[n] = sum b_i x[n - p_i] + sum a_j y[n - q_j]. */
ZYLSIGNAL_API StatusCode zylsIIRSparseGetStateSize_32f(int32_t nzTapsLen1, int32_t nzTapsLen2, int32_t order1, int32_t order2, int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsIIRSparseInit_32f(SparseIirState** ppState, const float* pNzTaps, const int32_t* pNzTapPos, int32_t nzTapsLen1, int32_t nzTapsLen2, const float* pDlyLine, uint8_t* pBuf);
ZYLSIGNAL_API StatusCode zylsIIRSparse_32f(const float* pSrc, float* pDst, int32_t len, SparseIirState* pState);

/* Goertzel: one DFT bin at the relative frequency 0 <= rFreq < 1. */
ZYLSIGNAL_API StatusCode zylsGoertz_16s_Sfs(const int16_t* pSrc, int32_t len, Zyl16sc* pVal, float rFreq, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsGoertz_16sc_Sfs(const Zyl16sc* pSrc, int32_t len, Zyl16sc* pVal, float rFreq, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsGoertz_32f(const float* pSrc, int32_t len, Zyl32fc* pVal, float rFreq);
ZYLSIGNAL_API StatusCode zylsGoertz_32f_L(const float* pSrc, int64_t len, Zyl32fc* pVal, float rFreq);
ZYLSIGNAL_API StatusCode zylsGoertz_32fc(const Zyl32fc* pSrc, int32_t len, Zyl32fc* pVal, float rFreq);
ZYLSIGNAL_API StatusCode zylsGoertz_32fc_L(const Zyl32fc* pSrc, int64_t len, Zyl32fc* pVal, float rFreq);
ZYLSIGNAL_API StatusCode zylsGoertz_64f(const double* pSrc, int32_t len, Zyl64fc* pVal, double rFreq);
ZYLSIGNAL_API StatusCode zylsGoertz_64f_L(const double* pSrc, int64_t len, Zyl64fc* pVal, double rFreq);
ZYLSIGNAL_API StatusCode zylsGoertz_64fc(const Zyl64fc* pSrc, int32_t len, Zyl64fc* pVal, double rFreq);
ZYLSIGNAL_API StatusCode zylsGoertz_64fc_L(const Zyl64fc* pSrc, int64_t len, Zyl64fc* pVal, double rFreq);


/* (end of: IIR filters, design, Goertzel) */

/* ---- Correlation, convolution, DCT, wavelets ------------------------- */

/* Status of the wavelet size queries and Inits for an offset below -1. */
enum {
    StatusBadWtFilter = -35
};

/* Algorithm words of correlation and convolution: the low byte picks the
 * method (0 by the lengths, 1 direct sums, 2 through the FFT); correlation
 * reads the second byte as the normalisation (0 none, 1 biased, 2
 * unbiased). Buffer sizes include 64 bytes of alignment slack. */
ZYLSIGNAL_API StatusCode zylsAutoCorrNormGetBufferSize(int32_t srcLen, int32_t dstLen, DataTypeCode dataType, int32_t algType, int32_t* pBufferSize);
ZYLSIGNAL_API StatusCode zylsAutoCorrNorm_32f(const float* pSrc, int32_t srcLen, float* pDst, int32_t dstLen, int32_t algType, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsAutoCorrNorm_32fc(const Zyl32fc* pSrc, int32_t srcLen, Zyl32fc* pDst, int32_t dstLen, int32_t algType, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsAutoCorrNorm_64f(const double* pSrc, int32_t srcLen, double* pDst, int32_t dstLen, int32_t algType, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsAutoCorrNorm_64fc(const Zyl64fc* pSrc, int32_t srcLen, Zyl64fc* pDst, int32_t dstLen, int32_t algType, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsCrossCorrNormGetBufferSize(int32_t src1Len, int32_t src2Len, int32_t dstLen, int32_t lowLag, DataTypeCode dataType, int32_t algType, int32_t* pBufferSize);
ZYLSIGNAL_API StatusCode zylsCrossCorrNorm_32f(const float* pSrc1, int32_t src1Len, const float* pSrc2, int32_t src2Len, float* pDst, int32_t dstLen, int32_t lowLag, int32_t algType, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsCrossCorrNorm_32fc(const Zyl32fc* pSrc1, int32_t src1Len, const Zyl32fc* pSrc2, int32_t src2Len, Zyl32fc* pDst, int32_t dstLen, int32_t lowLag, int32_t algType, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsCrossCorrNorm_64f(const double* pSrc1, int32_t src1Len, const double* pSrc2, int32_t src2Len, double* pDst, int32_t dstLen, int32_t lowLag, int32_t algType, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsCrossCorrNorm_64fc(const Zyl64fc* pSrc1, int32_t src1Len, const Zyl64fc* pSrc2, int32_t src2Len, Zyl64fc* pDst, int32_t dstLen, int32_t lowLag, int32_t algType, uint8_t* pBuffer);

/* Full linear convolution (src1Len + src2Len - 1 outputs). */
ZYLSIGNAL_API StatusCode zylsConvolveGetBufferSize(int32_t src1Len, int32_t src2Len, DataTypeCode dataType, int32_t algType, int32_t* pBufferSize);
ZYLSIGNAL_API StatusCode zylsConvolve_32f(const float* pSrc1, int32_t src1Len, const float* pSrc2, int32_t src2Len, float* pDst, int32_t algType, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsConvolve_64f(const double* pSrc1, int32_t src1Len, const double* pSrc2, int32_t src2Len, double* pDst, int32_t algType, uint8_t* pBuffer);

/* dstLen outputs of the full convolution from position bias on; element
 * bias of the second vector lies at pSrc2. */
ZYLSIGNAL_API StatusCode zylsConvBiased_32f(const float* pSrc1, int32_t src1Len, const float* pSrc2, int32_t src2Len, float* pDst, int32_t dstLen, int32_t bias);

/* Differing bits of every pattern against every source vector:
 * pDst[p*srcLen + s], saturated at 65535. */
ZYLSIGNAL_API StatusCode zylsPatternMatchGetBufferSize(int32_t srcLen, int32_t patternLen, int32_t patternSize, int32_t method, int32_t* pBufferSize);
ZYLSIGNAL_API StatusCode zylsPatternMatch_8u16u(const uint8_t* pSrc, int32_t srcStep, int32_t srcLen, const uint8_t* pPattern, int32_t patternStep, int32_t patternLen, int32_t patternSize, uint16_t* pDst, int32_t method, uint8_t* pBuffer);

/* Orthonormal DCT-II (forward) and DCT-III (inverse) of any length. The spec
 * is built in caller memory and must not be moved; the size queries serve
 * both directions. */
typedef struct DCTSpec DCTSpec;
ZYLSIGNAL_API StatusCode zylsDCTFwdGetSize_32f(int32_t len, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsDCTInvGetSize_32f(int32_t len, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsDCTFwdGetSize_64f(int32_t len, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsDCTInvGetSize_64f(int32_t len, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize);
ZYLSIGNAL_API StatusCode zylsDCTFwdInit_32f(DCTSpec** ppSpec, int32_t len, int32_t hint, uint8_t* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsDCTInvInit_32f(DCTSpec** ppSpec, int32_t len, int32_t hint, uint8_t* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsDCTFwdInit_64f(DCTSpec** ppSpec, int32_t len, int32_t hint, uint8_t* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsDCTInvInit_64f(DCTSpec** ppSpec, int32_t len, int32_t hint, uint8_t* pSpec, uint8_t* pInit);
ZYLSIGNAL_API StatusCode zylsDCTFwd_32f(const float* pSrc, float* pDst, const DCTSpec* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDCTInv_32f(const float* pSrc, float* pDst, const DCTSpec* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDCTFwd_64f(const double* pSrc, double* pDst, const DCTSpec* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDCTInv_64f(const double* pSrc, double* pDst, const DCTSpec* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDCTFwd_32f_I(float* pSrcDst, const DCTSpec* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDCTInv_32f_I(float* pSrcDst, const DCTSpec* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDCTFwd_64f_I(double* pSrcDst, const DCTSpec* pSpec, uint8_t* pWork);
ZYLSIGNAL_API StatusCode zylsDCTInv_64f_I(double* pSrcDst, const DCTSpec* pSpec, uint8_t* pWork);

/* Streaming two-channel wavelet filter banks. The objects live in caller
 * memory (any alignment) and must not be moved; each call continues the
 * signal of the previous one. Delay lines are floats, oldest first. */
typedef struct WaveletFwdState WaveletFwdState;
typedef struct WaveletInvState WaveletInvState;
ZYLSIGNAL_API StatusCode zylsWTFwdGetSize(DataTypeCode srcType, int32_t lenLow, int32_t offsLow, int32_t lenHigh, int32_t offsHigh, int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsWTInvGetSize(DataTypeCode dstType, int32_t lenLow, int32_t offsLow, int32_t lenHigh, int32_t offsHigh, int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsWTFwdInit_32f(WaveletFwdState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh);
ZYLSIGNAL_API StatusCode zylsWTFwdInit_8u32f(WaveletFwdState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh);
ZYLSIGNAL_API StatusCode zylsWTFwdInit_16u32f(WaveletFwdState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh);
ZYLSIGNAL_API StatusCode zylsWTFwdInit_16s32f(WaveletFwdState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh);
ZYLSIGNAL_API StatusCode zylsWTInvInit_32f(WaveletInvState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh);
ZYLSIGNAL_API StatusCode zylsWTInvInit_32f8u(WaveletInvState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh);
ZYLSIGNAL_API StatusCode zylsWTInvInit_32f16u(WaveletInvState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh);
ZYLSIGNAL_API StatusCode zylsWTInvInit_32f16s(WaveletInvState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh);
ZYLSIGNAL_API StatusCode zylsWTFwdGetDlyLine_32f(const WaveletFwdState* pState, float* pDlyLow, float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTFwdGetDlyLine_8u32f(const WaveletFwdState* pState, float* pDlyLow, float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTFwdGetDlyLine_16u32f(const WaveletFwdState* pState, float* pDlyLow, float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTFwdGetDlyLine_16s32f(const WaveletFwdState* pState, float* pDlyLow, float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTFwdSetDlyLine_32f(WaveletFwdState* pState, const float* pDlyLow, const float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTFwdSetDlyLine_8u32f(WaveletFwdState* pState, const float* pDlyLow, const float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTFwdSetDlyLine_16u32f(WaveletFwdState* pState, const float* pDlyLow, const float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTFwdSetDlyLine_16s32f(WaveletFwdState* pState, const float* pDlyLow, const float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTInvGetDlyLine_32f(const WaveletInvState* pState, float* pDlyLow, float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTInvGetDlyLine_32f8u(const WaveletInvState* pState, float* pDlyLow, float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTInvGetDlyLine_32f16u(const WaveletInvState* pState, float* pDlyLow, float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTInvGetDlyLine_32f16s(const WaveletInvState* pState, float* pDlyLow, float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTInvSetDlyLine_32f(WaveletInvState* pState, const float* pDlyLow, const float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTInvSetDlyLine_32f8u(WaveletInvState* pState, const float* pDlyLow, const float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTInvSetDlyLine_32f16u(WaveletInvState* pState, const float* pDlyLow, const float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTInvSetDlyLine_32f16s(WaveletInvState* pState, const float* pDlyLow, const float* pDlyHigh);
ZYLSIGNAL_API StatusCode zylsWTFwd_32f(const float* pSrc, float* pDstLow, float* pDstHigh, int32_t dstLen, WaveletFwdState* pState);
ZYLSIGNAL_API StatusCode zylsWTFwd_8u32f(const uint8_t* pSrc, float* pDstLow, float* pDstHigh, int32_t dstLen, WaveletFwdState* pState);
ZYLSIGNAL_API StatusCode zylsWTFwd_16u32f(const uint16_t* pSrc, float* pDstLow, float* pDstHigh, int32_t dstLen, WaveletFwdState* pState);
ZYLSIGNAL_API StatusCode zylsWTFwd_16s32f(const int16_t* pSrc, float* pDstLow, float* pDstHigh, int32_t dstLen, WaveletFwdState* pState);
ZYLSIGNAL_API StatusCode zylsWTInv_32f(const float* pSrcLow, const float* pSrcHigh, int32_t srcLen, float* pDst, WaveletInvState* pState);
ZYLSIGNAL_API StatusCode zylsWTInv_32f8u(const float* pSrcLow, const float* pSrcHigh, int32_t srcLen, uint8_t* pDst, WaveletInvState* pState);
ZYLSIGNAL_API StatusCode zylsWTInv_32f16u(const float* pSrcLow, const float* pSrcHigh, int32_t srcLen, uint16_t* pDst, WaveletInvState* pState);
ZYLSIGNAL_API StatusCode zylsWTInv_32f16s(const float* pSrcLow, const float* pSrcHigh, int32_t srcLen, int16_t* pDst, WaveletInvState* pState);

/* One Haar level: low = pair averages, high = half differences (odd
 * lengths: the last sample goes to low alone). The 16s forms scale by
 * 2^-scaleFactor, round to nearest even and saturate. */
ZYLSIGNAL_API StatusCode zylsWTHaarFwd_32f(const float* pSrc, int32_t len, float* pDstLow, float* pDstHigh);
ZYLSIGNAL_API StatusCode zylsWTHaarFwd_64f(const double* pSrc, int32_t len, double* pDstLow, double* pDstHigh);
ZYLSIGNAL_API StatusCode zylsWTHaarFwd_16s_Sfs(const int16_t* pSrc, int32_t len, int16_t* pDstLow, int16_t* pDstHigh, int32_t scaleFactor);
ZYLSIGNAL_API StatusCode zylsWTHaarInv_32f(const float* pSrcLow, const float* pSrcHigh, float* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWTHaarInv_64f(const double* pSrcLow, const double* pSrcHigh, double* pDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsWTHaarInv_16s_Sfs(const int16_t* pSrcLow, const int16_t* pSrcHigh, int16_t* pDst, int32_t len, int32_t scaleFactor);

/* (end of: Correlation, convolution, DCT, wavelets) */

/* ---- Sorting, selection, median, thresholds, generators -------------- */

/* Statuses of the generators (the other statuses of these families are the
 * shared ones of zylbase.h). */
enum {
    StatusBadToneMagn = -46,
    StatusBadToneFreq = -45,
    StatusBadTonePhase = -44,
    StatusBadTriangleMagn = -43,
    StatusBadTriangleFreq = -42,
    StatusBadTrianglePhase = -41,
    StatusBadTriangleAsym = -40,
    StatusBadJaehneArg = -38
};

/* Random generator states, built by their Init at the caller's address
 * (GetSize says how many bytes). */
typedef struct UniformRandState UniformRandState;
typedef struct GaussRandState GaussRandState;

/* Tones: magn*cos(2*pi*rFreq*n + phase) (complex: cos, sin); *pPhase is read
 * and replaced by the phase that continues the signal. hint 1: blocks
 * restarted from exact cosines with a single-precision recurrence between;
 * any other hint: one double-precision recurrence. */
ZYLSIGNAL_API StatusCode zylsTone_16s(int16_t* pDst, int32_t len, int16_t magn, float rFreq, float* pPhase, int32_t hint);
ZYLSIGNAL_API StatusCode zylsTone_16sc(Zyl16sc* pDst, int32_t len, int16_t magn, float rFreq, float* pPhase, int32_t hint);
ZYLSIGNAL_API StatusCode zylsTone_32f(float* pDst, int32_t len, float magn, float rFreq, float* pPhase, int32_t hint);
ZYLSIGNAL_API StatusCode zylsTone_32fc(Zyl32fc* pDst, int32_t len, float magn, float rFreq, float* pPhase, int32_t hint);
ZYLSIGNAL_API StatusCode zylsTone_64f(double* pDst, int32_t len, double magn, double rFreq, double* pPhase, int32_t hint);
ZYLSIGNAL_API StatusCode zylsTone_64fc(Zyl64fc* pDst, int32_t len, double magn, double rFreq, double* pPhase, int32_t hint);

/* Triangle waves: falling from +magn at phase 0 to -magn at pi + asym, rising
 * back at 2*pi; *pPhase continues the wave. */
ZYLSIGNAL_API StatusCode zylsTriangle_16s(int16_t* pDst, int32_t len, int16_t magn, float rFreq, float asym, float* pPhase);
ZYLSIGNAL_API StatusCode zylsTriangle_16sc(Zyl16sc* pDst, int32_t len, int16_t magn, float rFreq, float asym, float* pPhase);
ZYLSIGNAL_API StatusCode zylsTriangle_32f(float* pDst, int32_t len, float magn, float rFreq, float asym, float* pPhase);
ZYLSIGNAL_API StatusCode zylsTriangle_32fc(Zyl32fc* pDst, int32_t len, float magn, float rFreq, float asym, float* pPhase);
ZYLSIGNAL_API StatusCode zylsTriangle_64f(double* pDst, int32_t len, double magn, double rFreq, double asym, double* pPhase);
ZYLSIGNAL_API StatusCode zylsTriangle_64fc(Zyl64fc* pDst, int32_t len, double magn, double rFreq, double asym, double* pPhase);

/* Jaehne chirps magn*sin(pi*n*n/(2*len)) (unsigned forms: magn*(1 + sin)),
 * and ramps offset + slope*i, saturated for the integer types. */
ZYLSIGNAL_API StatusCode zylsVectorJaehne_8u(uint8_t* pDst, int32_t len, uint8_t magn);
ZYLSIGNAL_API StatusCode zylsVectorJaehne_16s(int16_t* pDst, int32_t len, int16_t magn);
ZYLSIGNAL_API StatusCode zylsVectorJaehne_16u(uint16_t* pDst, int32_t len, uint16_t magn);
ZYLSIGNAL_API StatusCode zylsVectorJaehne_32s(int32_t* pDst, int32_t len, int32_t magn);
ZYLSIGNAL_API StatusCode zylsVectorJaehne_32f(float* pDst, int32_t len, float magn);
ZYLSIGNAL_API StatusCode zylsVectorJaehne_64f(double* pDst, int32_t len, double magn);
ZYLSIGNAL_API StatusCode zylsVectorSlope_8u(uint8_t* pDst, int32_t len, float offset, float slope);
ZYLSIGNAL_API StatusCode zylsVectorSlope_16s(int16_t* pDst, int32_t len, float offset, float slope);
ZYLSIGNAL_API StatusCode zylsVectorSlope_16u(uint16_t* pDst, int32_t len, float offset, float slope);
ZYLSIGNAL_API StatusCode zylsVectorSlope_32s(int32_t* pDst, int32_t len, double offset, double slope);
ZYLSIGNAL_API StatusCode zylsVectorSlope_32u(uint32_t* pDst, int32_t len, double offset, double slope);
ZYLSIGNAL_API StatusCode zylsVectorSlope_32f(float* pDst, int32_t len, float offset, float slope);
ZYLSIGNAL_API StatusCode zylsVectorSlope_64f(double* pDst, int32_t len, double offset, double slope);

/* Comparison sorts in place (not stable). Floats: NaNs end last ascending
 * and first descending; the order among NaNs and of -0.0 beside +0.0 is
 * that of the partitions. */
ZYLSIGNAL_API StatusCode zylsSortAscend_8u_I(uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortAscend_16s_I(int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortAscend_16u_I(uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortAscend_32s_I(int32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortAscend_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortAscend_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortAscend_32f_I_L(float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSortAscend_64f_I_L(double* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSortDescend_8u_I(uint8_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortDescend_16s_I(int16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortDescend_16u_I(uint16_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortDescend_32s_I(int32_t* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortDescend_32f_I(float* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortDescend_64f_I(double* pSrcDst, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortDescend_32f_I_L(float* pSrcDst, int64_t len);
ZYLSIGNAL_API StatusCode zylsSortDescend_64f_I_L(double* pSrcDst, int64_t len);

/* Comparison sorts in place that report, for every position of the result,
 * the position its element had (pDstIdx). */
ZYLSIGNAL_API StatusCode zylsSortIndexAscend_8u_I(uint8_t* pSrcDst, int32_t* pDstIdx, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortIndexAscend_16s_I(int16_t* pSrcDst, int32_t* pDstIdx, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortIndexAscend_16u_I(uint16_t* pSrcDst, int32_t* pDstIdx, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortIndexAscend_32s_I(int32_t* pSrcDst, int32_t* pDstIdx, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortIndexAscend_32f_I(float* pSrcDst, int32_t* pDstIdx, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortIndexAscend_64f_I(double* pSrcDst, int32_t* pDstIdx, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_8u_I(uint8_t* pSrcDst, int32_t* pDstIdx, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_16s_I(int16_t* pSrcDst, int32_t* pDstIdx, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_16u_I(uint16_t* pSrcDst, int32_t* pDstIdx, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_32s_I(int32_t* pSrcDst, int32_t* pDstIdx, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_32f_I(float* pSrcDst, int32_t* pDstIdx, int32_t len);
ZYLSIGNAL_API StatusCode zylsSortIndexDescend_64f_I(double* pSrcDst, int32_t* pDstIdx, int32_t len);

/* Top-k: the first min(dstLen, srcLen) entries of the two destination lists
 * keep the largest values seen (descending, with their stream positions; -1
 * an empty slot). method 0 or 1: staged selection; 2: radix sort. */
ZYLSIGNAL_API StatusCode zylsTopKGetBufferSize(int64_t srcLen, int64_t dstLen, DataTypeCode dataType, int32_t method, int64_t* pBufSize);
ZYLSIGNAL_API StatusCode zylsTopKInit_32f(float* pDstValue, int64_t* pDstIndex, int64_t dstLen);
ZYLSIGNAL_API StatusCode zylsTopKInit_32s(int32_t* pDstValue, int64_t* pDstIndex, int64_t dstLen);
ZYLSIGNAL_API StatusCode zylsTopK_32f(const float* pSrc, int64_t srcIndex, int64_t srcStride, int64_t srcLen, float* pDstValue, int64_t* pDstIndex, int64_t dstLen, int32_t method, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsTopK_32s(const int32_t* pSrc, int64_t srcIndex, int64_t srcStride, int64_t srcLen, int32_t* pDstValue, int64_t* pDstIndex, int64_t dstLen, int32_t method, uint8_t* pBuffer);

/* Uniform random values between low and high. */
ZYLSIGNAL_API StatusCode zylsRandUniformGetSize_8u(int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsRandUniformGetSize_16s(int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsRandUniformGetSize_32f(int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsRandUniformGetSize_64f(int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsRandUniformInit_8u(UniformRandState* pState, uint8_t low, uint8_t high, uint32_t seed);
ZYLSIGNAL_API StatusCode zylsRandUniformInit_16s(UniformRandState* pState, int16_t low, int16_t high, uint32_t seed);
ZYLSIGNAL_API StatusCode zylsRandUniformInit_32f(UniformRandState* pState, float low, float high, uint32_t seed);
ZYLSIGNAL_API StatusCode zylsRandUniformInit_64f(UniformRandState* pState, double low, double high, uint32_t seed);
ZYLSIGNAL_API StatusCode zylsRandUniform_8u(uint8_t* pDst, int32_t len, UniformRandState* pState);
ZYLSIGNAL_API StatusCode zylsRandUniform_16s(int16_t* pDst, int32_t len, UniformRandState* pState);
ZYLSIGNAL_API StatusCode zylsRandUniform_32f(float* pDst, int32_t len, UniformRandState* pState);
ZYLSIGNAL_API StatusCode zylsRandUniform_64f(double* pDst, int32_t len, UniformRandState* pState);

/* Normally distributed random values of a mean and standard deviation. */
ZYLSIGNAL_API StatusCode zylsRandGaussGetSize_8u(int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsRandGaussGetSize_16s(int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsRandGaussGetSize_32f(int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsRandGaussGetSize_64f(int32_t* pStateSize);
ZYLSIGNAL_API StatusCode zylsRandGaussInit_8u(GaussRandState* pState, uint8_t mean, uint8_t stdDev, uint32_t seed);
ZYLSIGNAL_API StatusCode zylsRandGaussInit_16s(GaussRandState* pState, int16_t mean, int16_t stdDev, uint32_t seed);
ZYLSIGNAL_API StatusCode zylsRandGaussInit_32f(GaussRandState* pState, float mean, float stdDev, uint32_t seed);
ZYLSIGNAL_API StatusCode zylsRandGaussInit_64f(GaussRandState* pState, double mean, double stdDev, uint32_t seed);
ZYLSIGNAL_API StatusCode zylsRandGauss_8u(uint8_t* pDst, int32_t len, GaussRandState* pState);
ZYLSIGNAL_API StatusCode zylsRandGauss_16s(int16_t* pDst, int32_t len, GaussRandState* pState);
ZYLSIGNAL_API StatusCode zylsRandGauss_32f(float* pDst, int32_t len, GaussRandState* pState);
ZYLSIGNAL_API StatusCode zylsRandGauss_64f(double* pDst, int32_t len, GaussRandState* pState);

/* Radix sorts in place with a caller work buffer (zylsSortRadixGetBufferSize
 * says how large). Floats in the IEEE total order: negative NaNs first, then
 * -Inf ... -0.0, +0.0 ... +Inf, positive NaNs last; descending the reverse. */
ZYLSIGNAL_API StatusCode zylsSortRadixGetBufferSize(int32_t len, DataTypeCode dataType, int32_t* pBufSize);
ZYLSIGNAL_API StatusCode zylsSortRadixGetBufferSize_L(int64_t len, DataTypeCode dataType, int64_t* pBufSize);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_8u_I(uint8_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_16u_I(uint16_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_16s_I(int16_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_32u_I(uint32_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_32s_I(int32_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_32f_I(float* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64u_I(uint64_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64s_I(int64_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64f_I(double* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_32s_I_L(int32_t* pSrcDst, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_32f_I_L(float* pSrcDst, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64u_I_L(uint64_t* pSrcDst, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64s_I_L(int64_t* pSrcDst, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64f_I_L(double* pSrcDst, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_8u_I(uint8_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_16u_I(uint16_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_16s_I(int16_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_32u_I(uint32_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_32s_I(int32_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_32f_I(float* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64u_I(uint64_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64s_I(int64_t* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64f_I(double* pSrcDst, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_32s_I_L(int32_t* pSrcDst, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_32f_I_L(float* pSrcDst, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64u_I_L(uint64_t* pSrcDst, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64s_I_L(int64_t* pSrcDst, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64f_I_L(double* pSrcDst, int64_t len, uint8_t* pBuffer);

/* Radix index sorts: the source (elements srcStrideBytes apart) is only
 * read; pDstIndx receives the positions in stable sorted order. */
ZYLSIGNAL_API StatusCode zylsSortRadixIndexGetBufferSize(int32_t len, DataTypeCode dataType, int32_t* pBufSize);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexGetBufferSize_L(int64_t len, DataTypeCode dataType, int64_t* pBufSize);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_8u(const uint8_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_16u(const uint16_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_16s(const int16_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_32u(const uint32_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_32s(const int32_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_32f(const float* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_64u(const uint64_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_64s(const int64_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_64f(const double* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_64u_L(const uint64_t* pSrc, int64_t srcStrideBytes, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_64s_L(const int64_t* pSrc, int64_t srcStrideBytes, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_8u(const uint8_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_16u(const uint16_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_16s(const int16_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_32u(const uint32_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_32s(const int32_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_32f(const float* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_64u(const uint64_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_64s(const int64_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_64f(const double* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_64u_L(const uint64_t* pSrc, int64_t srcStrideBytes, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_64s_L(const int64_t* pSrc, int64_t srcStrideBytes, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer);

/* Every NaN element (any sign, payload, quiet or signalling) becomes value. */
ZYLSIGNAL_API StatusCode zylsReplaceNAN_32f_I(float* pSrcDst, int32_t len, float value);
ZYLSIGNAL_API StatusCode zylsReplaceNAN_64f_I(double* pSrcDst, int32_t len, double value);

/* pDst[i] = sum of pSrc[i .. i + maskSize - 1]; the source holds
 * len + maskSize - 1 elements. */
ZYLSIGNAL_API StatusCode zylsSumWindow_8u32f(const uint8_t* pSrc, float* pDst, int32_t len, int32_t maskSize);
ZYLSIGNAL_API StatusCode zylsSumWindow_16s32f(const int16_t* pSrc, float* pDst, int32_t len, int32_t maskSize);

/* Causal median of the last maskSize values (even sizes: one less, with
 * StatusWarnEvenMaskSize); pDlySrc holds the maskSize - 1 values before
 * pSrc[0] (null: pSrc[0] repeated), pDlyDst receives those that continue the
 * signal (null: not written). */
ZYLSIGNAL_API StatusCode zylsFilterMedianGetBufferSize(int32_t maskSize, DataTypeCode dataType, int32_t* pBufferSize);
ZYLSIGNAL_API StatusCode zylsFilterMedian_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, int32_t maskSize, const uint8_t* pDlySrc, uint8_t* pDlyDst, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFilterMedian_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int32_t maskSize, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFilterMedian_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t maskSize, const int32_t* pDlySrc, int32_t* pDlyDst, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFilterMedian_32f(const float* pSrc, float* pDst, int32_t len, int32_t maskSize, const float* pDlySrc, float* pDlyDst, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFilterMedian_64f(const double* pSrc, double* pDst, int32_t len, int32_t maskSize, const double* pDlySrc, double* pDlyDst, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFilterMedian_8u_I(uint8_t* pSrcDst, int32_t len, int32_t maskSize, const uint8_t* pDlySrc, uint8_t* pDlyDst, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFilterMedian_16s_I(int16_t* pSrcDst, int32_t len, int32_t maskSize, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFilterMedian_32s_I(int32_t* pSrcDst, int32_t len, int32_t maskSize, const int32_t* pDlySrc, int32_t* pDlyDst, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFilterMedian_32f_I(float* pSrcDst, int32_t len, int32_t maskSize, const float* pDlySrc, float* pDlyDst, uint8_t* pBuffer);
ZYLSIGNAL_API StatusCode zylsFilterMedian_64f_I(double* pSrcDst, int32_t len, int32_t maskSize, const double* pDlySrc, double* pDlyDst, uint8_t* pBuffer);

/* Thresholds of real values. relOp: 0 (replace elements below level) or 4
 * (above). */
ZYLSIGNAL_API StatusCode zylsThreshold_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_16s_I(int16_t* pSrcDst, int32_t len, int16_t level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_32f(const float* pSrc, float* pDst, int32_t len, float level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_32f_I(float* pSrcDst, int32_t len, float level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_64f(const double* pSrc, double* pDst, int32_t len, double level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_64f_I(double* pSrcDst, int32_t len, double level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_16s_I(int16_t* pSrcDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32s_I(int32_t* pSrcDst, int32_t len, int32_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32f(const float* pSrc, float* pDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32f_I(float* pSrcDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_64f(const double* pSrc, double* pDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_64f_I(double* pSrcDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_16s_I(int16_t* pSrcDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32s_I(int32_t* pSrcDst, int32_t len, int32_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32f(const float* pSrc, float* pDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32f_I(float* pSrcDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_64f(const double* pSrc, double* pDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_64f_I(double* pSrcDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level, int16_t value);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_16s_I(int16_t* pSrcDst, int32_t len, int16_t level, int16_t value);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_32f(const float* pSrc, float* pDst, int32_t len, float level, float value);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_32f_I(float* pSrcDst, int32_t len, float level, float value);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_64f(const double* pSrc, double* pDst, int32_t len, double level, double value);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_64f_I(double* pSrcDst, int32_t len, double level, double value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level, int16_t value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_16s_I(int16_t* pSrcDst, int32_t len, int16_t level, int16_t value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_32f(const float* pSrc, float* pDst, int32_t len, float level, float value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_32f_I(float* pSrcDst, int32_t len, float level, float value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_64f(const double* pSrc, double* pDst, int32_t len, double level, double value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_64f_I(double* pSrcDst, int32_t len, double level, double value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT);
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_16s_I(int16_t* pSrcDst, int32_t len, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT);
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t levelLT, int32_t valueLT, int32_t levelGT, int32_t valueGT);
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_32s_I(int32_t* pSrcDst, int32_t len, int32_t levelLT, int32_t valueLT, int32_t levelGT, int32_t valueGT);
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_32f(const float* pSrc, float* pDst, int32_t len, float levelLT, float valueLT, float levelGT, float valueGT);
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_32f_I(float* pSrcDst, int32_t len, float levelLT, float valueLT, float levelGT, float valueGT);
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_64f(const double* pSrc, double* pDst, int32_t len, double levelLT, double valueLT, double levelGT, double valueGT);
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_64f_I(double* pSrcDst, int32_t len, double levelLT, double valueLT, double levelGT, double valueGT);

/* Thresholds of magnitudes of real values, keeping the sign. */
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_16s_I(int16_t* pSrcDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_32s_I(int32_t* pSrcDst, int32_t len, int32_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_32f(const float* pSrc, float* pDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_32f_I(float* pSrcDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_64f(const double* pSrc, double* pDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_GTAbs_64f_I(double* pSrcDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_16s_I(int16_t* pSrcDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32s_I(int32_t* pSrcDst, int32_t len, int32_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32f(const float* pSrc, float* pDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32f_I(float* pSrcDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_64f(const double* pSrc, double* pDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_64f_I(double* pSrcDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32f_L(const float* pSrc, float* pDst, int64_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_32f_I_L(float* pSrcDst, int64_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_64f_L(const double* pSrc, double* pDst, int64_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbs_64f_I_L(double* pSrcDst, int64_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level, int16_t value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_16s_I(int16_t* pSrcDst, int32_t len, int16_t level, int16_t value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t level, int32_t value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_32s_I(int32_t* pSrcDst, int32_t len, int32_t level, int32_t value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_32f(const float* pSrc, float* pDst, int32_t len, float level, float value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_32f_I(float* pSrcDst, int32_t len, float level, float value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_64f(const double* pSrc, double* pDst, int32_t len, double level, double value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTAbsVal_64f_I(double* pSrcDst, int32_t len, double level, double value);

/* Thresholds of complex values by magnitude, keeping the phase. */
ZYLSIGNAL_API StatusCode zylsThreshold_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int16_t level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_16sc_I(Zyl16sc* pSrcDst, int32_t len, int16_t level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level, int32_t relOp);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_16sc_I(Zyl16sc* pSrcDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_GT_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_16sc_I(Zyl16sc* pSrcDst, int32_t len, int16_t level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LT_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int16_t level, Zyl16sc value);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_16sc_I(Zyl16sc* pSrcDst, int32_t len, int16_t level, Zyl16sc value);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level, Zyl32fc value);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level, Zyl32fc value);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level, Zyl64fc value);
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level, Zyl64fc value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int16_t level, Zyl16sc value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_16sc_I(Zyl16sc* pSrcDst, int32_t len, int16_t level, Zyl16sc value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level, Zyl32fc value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level, Zyl32fc value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level, Zyl64fc value);
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level, Zyl64fc value);

/* Reciprocals after raising magnitudes below level to level; level 0: plain
 * reciprocals, StatusWarnInvZero when an element is zero. */
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_32f(const float* pSrc, float* pDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_32f_I(float* pSrcDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_64f(const double* pSrc, double* pDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_64f_I(double* pSrcDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_32fc_I(Zyl32fc* pSrcDst, int32_t len, float level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double level);
ZYLSIGNAL_API StatusCode zylsThreshold_LTInv_64fc_I(Zyl64fc* pSrcDst, int32_t len, double level);

/* (end of: Sorting, selection, median, thresholds, generators) */

#ifdef __cplusplus
}
#endif

#endif /* ZYLSIGNAL_H */
