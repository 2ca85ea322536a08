/* zylembed.h - cyclic redundancy checks.
 *
 * This header is also the library's export list: every function declared
 * with ZYLEMBED_API is exported by libzylembed, and nothing else is.
 */
#ifndef ZYLEMBED_H
#define ZYLEMBED_H

#include "zylbase.h"

#define ZYLEMBED_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLEMBED_API const LibVersionRecord* zyleGetLibVersion(void);

/* ---- Cyclic redundancy checks ---------------------------------------- */

/* CRCs most significant bit first, no reflection, no final inversion.
 * Fixed polynomials: CRC16 0x11023 (not 0x11021), CRC24a 0x1864CFB,
 * CRC24b 0x1800063, CRC24c 0x1B2B117, register starting at 0.
 *
 * _8u: the CRC of len >= 1 bytes into *pCRC (zero-extended).
 * _1u: the bits of pSrc[0 .. ceil(bitLen / 8) - 1] with those below bit
 *   srcBitOffset of the first byte and those above bit position bitLen - 1
 *   taken as zero (bitLen is an end position, not a count from the offset);
 *   the 16- or 24-bit CRC is placed from bit dstBitOffset of pDst, its edge
 *   bytes ORed in (give them as zero) and the inner bytes overwritten. The
 *   offsets act as shift counts: use 0 to 7. */
ZYLEMBED_API StatusCode zylsCRC16_8u(const uint8_t* pSrc, int len, uint32_t* pCRC);
ZYLEMBED_API StatusCode zylsCRC24a_8u(const uint8_t* pSrc, int len, uint32_t* pCRC);
ZYLEMBED_API StatusCode zylsCRC24b_8u(const uint8_t* pSrc, int len, uint32_t* pCRC);
ZYLEMBED_API StatusCode zylsCRC24c_8u(const uint8_t* pSrc, int len, uint32_t* pCRC);
ZYLEMBED_API StatusCode zylsCRC16_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst, int dstBitOffset, int bitLen);
ZYLEMBED_API StatusCode zylsCRC24a_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst, int dstBitOffset, int bitLen);
ZYLEMBED_API StatusCode zylsCRC24b_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst, int dstBitOffset, int bitLen);
ZYLEMBED_API StatusCode zylsCRC24c_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst, int dstBitOffset, int bitLen);

/* Folding constants of one polynomial P (with its top term, degree d of 8,
 * 16, 24 or 32): mu = floor(x^64 / P'), P' = P x^(32 - d), and
 * K(k) = x^k mod P' for k = 64, 96, 160, 224, ..., 1056 (the pairs
 * 128 j - 32, 128 j + 32 for j = 1 .. 8), 2016, 2080. */
typedef struct CrcOptPoly {
    uint64_t poly;
    uint64_t mu;
    uint32_t k[19];
} CrcOptPoly;

/* CRC of len >= 1 bytes with poly from the register value init (its low d
 * bits). 0x18BB7, 0x11023, 0x11021, 0x1864CFB, 0x1800063, 0x1B2B117 and
 * 0x104C11DB7 fold with built-in constants (pOptPoly unread); another
 * polynomial folds with the caller's record from zylsGenCRCOptPoly_8u, or
 * without one (pOptPoly null) is computed bit by bit and returns
 * StatusWarnCrcGeneric. A degree other than 8, 16, 24, 32 gives
 * StatusBadAlgType, a record of another polynomial StatusBadArgument. */
ZYLEMBED_API StatusCode zylsCRC_8u(const uint8_t* pSrc, int len, uint64_t poly, const CrcOptPoly* pOptPoly,
                                   uint32_t init, uint32_t* pCRC);
ZYLEMBED_API StatusCode zylsGenCRCOptPoly_8u(uint64_t poly, CrcOptPoly* pOptPoly);

/* (end of: Cyclic redundancy checks) */

#ifdef __cplusplus
}
#endif

#endif /* ZYLEMBED_H */
