/* zylcompress.h - lossless data compression and checksums.
 *
 * This header is also the library's export list: every function declared
 * with ZYLCOMPRESS_API is exported by libzylcompress, and nothing else is.
 */
#ifndef ZYLCOMPRESS_H
#define ZYLCOMPRESS_H

#include "zylbase.h"

#define ZYLCOMPRESS_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLCOMPRESS_API const LibVersionRecord* zyldcGetLibVersion(void);

/* ---- Checksums: CRC-32, CRC-32C, Adler-32 ---------------------------- */

/* Running checksums: each reads the value at its last pointer, continues it
 * over srcLen bytes and stores it back, so a message can be taken in pieces.
 *   Adler32: start with 1. A null pSrc sets the value to 1; srcLen <= 0
 *     only reduces the two halves modulo 65521.
 *   CRC32: reflected 0xEDB88320, value inverted on entry and exit; start
 *     with 0 for the CRC-32 of zlib, gzip and PNG.
 *   CRC32_BZ2: 0x04C11DB7 most significant bit first, inverted on entry and
 *     exit; start with 0 for the bzip2 CRC.
 *   CRC32C: reflected 0x82F63B78, no inversion; start with 0xFFFFFFFF and
 *     invert the final value for the standard CRC-32C.
 * The CRCs return StatusBadSize for srcLen < 1. */
ZYLCOMPRESS_API StatusCode zylsAdler32_8u(const uint8_t* pSrc, int srcLen, uint32_t* pAdler);
ZYLCOMPRESS_API StatusCode zylsCRC32_8u(const uint8_t* pSrc, int srcLen, uint32_t* pCRC);
ZYLCOMPRESS_API StatusCode zylsCRC32_BZ2_8u(const uint8_t* pSrc, int srcLen, uint32_t* pCRC);
ZYLCOMPRESS_API StatusCode zylsCRC32C_8u(const uint8_t* pSrc, int srcLen, uint32_t* pCRC);

/* (end of: Checksums: CRC-32, CRC-32C, Adler-32) */

/* ---- Deflate and inflate --------------------------------------------- */

/* (end of: Deflate and inflate) */

/* ---- LZ4, LZO and LZSS ----------------------------------------------- */

/* (end of: LZ4, LZO and LZSS) */

/* ---- Burrows-Wheeler, move-to-front, run-length and Huffman stages --- */

/* (end of: Burrows-Wheeler, move-to-front, run-length and Huffman stages) */

/* ---- ZFP ------------------------------------------------------------- */

/* (end of: ZFP) */

#ifdef __cplusplus
}
#endif

#endif /* ZYLCOMPRESS_H */
