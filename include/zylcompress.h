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
