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

/* (end of: Multiplication, complex vectors, spectra, division by constants) */

/* ---- Division of vectors, magnitude, phase, power spectrum, normalisation  */

/* (end of: Division of vectors, magnitude, phase, power spectrum, normalisation) */

#ifdef __cplusplus
}
#endif

#endif /* ZYLSIGNAL_H */
