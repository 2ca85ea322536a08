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

/* Stages of bzip2-style blocks. Encoding: run-length stage, Burrows-Wheeler
 * transform, dictionary reduction, move-to-front, zero-run coding, Huffman
 * tables, table section, symbol codes. Decoding: table section, symbols,
 * then the one-call block decoder (or the single stages back) and the
 * run-length decoder. Block headers, in-use bitmaps and CRCs are the
 * caller's. Huffman bits are most significant first; the caller keeps an
 * int32 buffer of pending bits (left-aligned) and an int32 bit count. */

/* Burrows-Wheeler transform: cyclic rotations sorted as unsigned bytes;
 * pDst gets the byte before each rotation, *pIndex the place of rotation 0.
 * sortKind: 0 main engine under a budget (StatusWarnBwtSortFallback and
 * nothing written when it runs out), 1 main engine without budget,
 * 2 prefix doubling, 3 budget then prefix doubling (as zylsBWTFwd_8u); any
 * other kind gives StatusBadArgument. The work buffer has the size the
 * GetSize functions report (StatusBadSize for blocks whose size would not
 * fit an int). */
ZYLCOMPRESS_API StatusCode zylsBWTFwdGetSize_8u(int len, int* pSize);
ZYLCOMPRESS_API StatusCode zylsBWTFwd_8u(const uint8_t* pSrc, uint8_t* pDst, int len, int* pIndex, uint8_t* pBuffer);
ZYLCOMPRESS_API StatusCode zylsBWTFwdGetBufSize_SelectSort_8u(int len, int* pSize, int sortKind);
ZYLCOMPRESS_API StatusCode zylsBWTFwd_SelectSort_8u(const uint8_t* pSrc, uint8_t* pDst, int len, int* pIndex,
                                                    uint8_t* pBuffer, int sortKind);
/* Inverse: 0 <= index < len, else StatusBadSize. */
ZYLCOMPRESS_API StatusCode zylsBWTInvGetSize_8u(int len, int* pSize);
ZYLCOMPRESS_API StatusCode zylsBWTInv_8u(const uint8_t* pSrc, uint8_t* pDst, int len, int index, uint8_t* pBuffer);

/* Move-to-front with a 256-byte state (Init: identity); forward and
 * inverse states are separate. */
ZYLCOMPRESS_API StatusCode zylsMTFGetSize_8u(int* pSize);
ZYLCOMPRESS_API StatusCode zylsMTFInit_8u(uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsMTFFwd_8u(const uint8_t* pSrc, uint8_t* pDst, int len, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsMTFInv_8u(const uint8_t* pSrc, uint8_t* pDst, int len, uint8_t* pState);

/* Run-length stage: four equal bytes and a count byte of further copies.
 * State of 264 bytes: in-use table of the encoder's output, last byte, run
 * count. The encoder's *pDstLen is the capacity on entry and the count
 * written on return; StatusWarnDstFull when source bytes are left. */
ZYLCOMPRESS_API StatusCode zylsRLEGetSize_BZ2_8u(int* pSize);
ZYLCOMPRESS_API StatusCode zylsEncodeRLEInit_BZ2_8u(uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeRLE_BZ2_8u(uint8_t** ppSrc, int* pSrcLen, uint8_t* pDst, int* pDstLen,
                                                uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeRLEFlush_BZ2_8u(uint8_t* pDst, int* pDstLen, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsRLEGetInUseTable_8u(uint8_t* pInUse, const uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsDecodeRLEStateInit_BZ2_8u(uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsDecodeRLEState_BZ2_8u(uint8_t** ppSrc, int* pSrcLen, uint8_t** ppDst, int* pDstLen,
                                                     uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsDecodeRLEStateFlush_BZ2_8u(uint8_t* pState, uint8_t** ppDst, int* pDstLen);

/* Zero-run coding: runs of 0 as RUNA (0) / RUNB (1) digits, byte b as
 * b + 1; the encoder adds each symbol to pFreqTable (at least 257 entries).
 * Give a block's bytes to one call; runs that do not fit stay in the source
 * with StatusWarnDstFull. */
ZYLCOMPRESS_API StatusCode zylsEncodeZ1Z2_BZ2_8u16u(uint8_t** ppSrc, int* pSrcLen, uint16_t* pDst, int* pDstLen,
                                                    int* pFreqTable);
ZYLCOMPRESS_API StatusCode zylsDecodeZ1Z2_BZ2_16u8u(uint16_t** ppSrc, int* pSrcLen, uint8_t* pDst, int* pDstLen);

/* Huffman encoder: Init builds 2 to 6 tables (codes up to 17 bits) and the
 * selectors of groups of 50 symbols (alphaSize at most 258, symbols below
 * it, at most 1638350 symbols); Encode writes the codes of the same
 * symbols. */
ZYLCOMPRESS_API StatusCode zylsEncodeHuffGetSize_BZ2_16u8u(int blockLen, int* pSize);
ZYLCOMPRESS_API StatusCode zylsEncodeHuffInit_BZ2_16u8u(int alphaSize, const int* pFreqTable, const uint16_t* pSrc,
                                                        int srcLen, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeHuff_BZ2_16u8u(int* pCode, int* pCodeLenBits, const uint16_t** ppSrc,
                                                    int* pSrcLen, uint8_t* pDst, int* pDstLen, const uint8_t* pState);

/* Huffman decoder: the table section is read by Unpack into a state from
 * Init (sized for the largest block by GetSize), then DecodeHuff writes
 * the symbols up to the end-of-block symbol alphaSize - 1 (stored, not
 * counted). StatusWarnSrcExhausted: more input needed (codes are decoded
 * with 20 bits in hand); StatusFailed: no valid code, or no end-of-block
 * code within the block's groups. Unpack gives StatusBadStreamData for
 * invalid sections: table counts outside 2 .. 6, selector counts outside
 * 1 .. 18002, over-subscribed code lengths. */
ZYLCOMPRESS_API StatusCode zylsDecodeHuffGetSize_BZ2_8u16u(int blockLen, int* pSize);
ZYLCOMPRESS_API StatusCode zylsDecodeHuffInit_BZ2_8u16u(int alphaSize, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsDecodeHuff_BZ2_8u16u(int* pCode, int* pCodeLenBits, const uint8_t** ppSrc,
                                                    int* pSrcLen, uint16_t* pDst, int* pDstLen, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsPackHuffContext_BZ2_16u8u(int* pCode, int* pCodeLenBits, uint8_t* pDst, int* pDstLen,
                                                         uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsUnpackHuffContext_BZ2_8u16u(int* pCode, int* pCodeLenBits, const uint8_t** ppSrc,
                                                           int* pSrcLen, uint8_t* pState);

/* One-call block decoding of the Huffman decoder's symbols (without the
 * end-of-block symbol) back to the bytes before the Burrows-Wheeler
 * transform; work buffer of 4 bytes per byte of capacity. StatusFailed for
 * a used count that differs from the in-use table, a rank beyond the used
 * values, a block past the capacity, or an index past the block. */
ZYLCOMPRESS_API StatusCode zylsDecodeBlockGetSize_BZ2_8u(int blockSize, int* pSize);
ZYLCOMPRESS_API StatusCode zylsDecodeBlock_BZ2_16u8u(const uint16_t* pSrc, int srcLen, uint8_t* pDst, int* pDstLen,
                                                     int index, int usedCount, const uint8_t* pInUse,
                                                     uint8_t* pBuffer);

/* Byte values in use (entries 0 or 1) mapped to 0 .. n - 1 and back. */
ZYLCOMPRESS_API StatusCode zylsReduceDictionary_8u_I(const uint8_t* pInUse, uint8_t* pSrcDst, int len, int* pSize);
ZYLCOMPRESS_API StatusCode zylsExpandDictionary_8u_I(const uint8_t* pInUse, uint8_t* pSrcDst, int len, int usedCount);

/* (end of: Burrows-Wheeler, move-to-front, run-length and Huffman stages) */

/* ---- ZFP ------------------------------------------------------------- */

/* Lossy coding of 4 x 4 x 4 blocks of floats (ZFP with four parameters).
 * A 576-byte state (kind tag 0x4B617398) binds the stream buffer: the
 * output for encoding, the input for decoding. Defaults: minBits 0,
 * maxBits 4171, maxPrec 64, minExp -10740; the decoder needs the
 * encoder's four values. Block (x, y, z) value at base + z * planeStep +
 * y * rowStep + 4 x bytes. StatusLimitReached: the buffer ended inside a
 * block (or the flush). Blocks whose largest magnitude is below 2^-97
 * decode to zeros. The float work runs under the standard floating-point
 * environment (nearest, no flush-to-zero), not the caller's. */
ZYLCOMPRESS_API StatusCode zylsEncodeZfpGetStateSize_32f(int* pStateSize);
ZYLCOMPRESS_API StatusCode zylsEncodeZfpInit_32f(uint8_t* pDst, int dstLen, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeZfpInitLong_32f(uint8_t* pDst, uint64_t dstLen, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeZfpSet_32f(int minBits, int maxBits, int maxPrec, int minExp, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeZfpSetAccuracy_32f(double accuracy, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeZfp444_32f(const float* pSrc, int srcStep, int srcPlaneStep, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeZfpFlush_32f(uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeZfpGetCompressedSize_32f(const uint8_t* pState, int* pCompressedSize);
ZYLCOMPRESS_API StatusCode zylsEncodeZfpGetCompressedSizeLong_32f(const uint8_t* pState, uint64_t* pCompressedSize);
ZYLCOMPRESS_API StatusCode zylsEncodeZfpGetCompressedBitSize_32f(const uint8_t* pState, uint64_t* pCompressedBitSize);
ZYLCOMPRESS_API StatusCode zylsDecodeZfpGetStateSize_32f(int* pStateSize);
ZYLCOMPRESS_API StatusCode zylsDecodeZfpInit_32f(uint8_t* pSrc, int srcLen, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsDecodeZfpInitLong_32f(uint8_t* pSrc, uint64_t srcLen, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsDecodeZfpSet_32f(int minBits, int maxBits, int maxPrec, int minExp, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsDecodeZfpSetAccuracy_32f(double accuracy, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsDecodeZfp444_32f(uint8_t* pState, float* pDst, int dstStep, int dstPlaneStep);
ZYLCOMPRESS_API StatusCode zylsDecodeZfpGetDecompressedSize_32f(const uint8_t* pState, int* pDecompressedSize);
ZYLCOMPRESS_API StatusCode zylsDecodeZfpGetDecompressedSizeLong_32f(const uint8_t* pState,
                                                                  uint64_t* pDecompressedSize);

/* (end of: ZFP) */

#ifdef __cplusplus
}
#endif

#endif /* ZYLCOMPRESS_H */
