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

/* Raw deflate (RFC 1951) in caller-driven stages; every piece of state is
 * the caller's. Positions are int32 numbers of source bytes; the hash tables
 * hold positions (minus winSize marks an empty entry). */

/* Parameters of the LZ77 matchers (the level table picks them by level). */
typedef struct DeflateLevelParams {
    int32_t maxChain;   /* candidates per position; 0: single probe (greedy) */
    int32_t goodLength;
    int32_t niceLength;
    int32_t maxLazy;
} DeflateLevelParams;

/* One 4-byte entry per symbol (286 literal/length, 30 distance), in two
 * roles: a symbol count filled by the LZ77 stage, or a Huffman code (bit-
 * reversed, sent least significant bit first) of `len` bits. */
typedef struct DeflateFreqEntry {
    uint16_t freq;
    uint16_t len;
} DeflateFreqEntry;
typedef struct DeflateHuffCode {
    uint16_t code;
    uint16_t len;
} DeflateHuffCode;

/* `flush` (DeflateFlushMode): below 2 more input follows; 2 or more codes
 * the source to its end. */

ZYLCOMPRESS_API StatusCode zylsDeflateLZ77_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, int32_t* pSrcIndex,
    const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead, int32_t* pHashPrev, uint32_t hashSize,
    DeflateFreqEntry* pLitLenFreq, DeflateFreqEntry* pDistFreq, uint8_t* pLitLenBuf, uint16_t* pDistBuf,
    int32_t* pBufLen, int level, int flush);
ZYLCOMPRESS_API StatusCode zylsDeflateLZ77Fast_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, int32_t* pSrcIndex,
    const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead, int32_t* pHashPrev, uint32_t hashSize,
    DeflateFreqEntry* pLitLenFreq, DeflateFreqEntry* pDistFreq, uint8_t* pLitLenBuf, uint16_t* pDistBuf,
    int32_t* pBufLen, const DeflateLevelParams* pParams, int flush);
ZYLCOMPRESS_API StatusCode zylsDeflateLZ77Slow_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, int32_t* pSrcIndex,
    const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead, int32_t* pHashPrev, uint32_t hashSize,
    DeflateFreqEntry* pLitLenFreq, DeflateFreqEntry* pDistFreq, uint8_t* pLitLenBuf, uint16_t* pDistBuf,
    int32_t* pBufLen, const DeflateLevelParams* pParams, int flush);

ZYLCOMPRESS_API StatusCode zylsDeflateHuff_8u(const uint8_t* pLitLenBuf, const uint16_t* pDistBuf, uint32_t count,
    uint16_t* pPendingBits, int32_t* pPendingCount, const DeflateHuffCode* pLitLenCodes,
    const DeflateHuffCode* pDistCodes, uint8_t* pDst, int32_t* pDstIndex);

ZYLCOMPRESS_API StatusCode zylsDeflateDictionarySet_8u(const uint8_t* pDict, uint32_t dictLen, int32_t* pHashHead,
    uint32_t hashSize, int32_t* pHashPrev, uint8_t* pWindowBuf, uint32_t winSize, int hashMode);
ZYLCOMPRESS_API StatusCode zylsDeflateUpdateHash_8u(const uint8_t* pSrc, int32_t startPos, uint32_t srcLen,
    int32_t* pHashHead, uint32_t hashSize, int32_t* pHashPrev, uint32_t winSize, int hashMode);

ZYLCOMPRESS_API StatusCode zylsDeflateLZ77Fastest_8u(const uint8_t** ppSrc, int32_t* pSrcLen, int32_t* pSrcIndex,
    const uint8_t* pWindow, int32_t winSize, int32_t* pHashHead, int32_t hashSize, uint16_t* pPendingBits,
    int32_t* pPendingCount, uint8_t* pDst, int32_t dstLen, int32_t* pDstIndex,
    const DeflateHuffCode* pLitLenCodes, const DeflateHuffCode* pDistCodes, int flush);
ZYLCOMPRESS_API StatusCode zylsDeflateLZ77FastestPrecompHeader_8u(const uint8_t** ppSrc, int32_t* pSrcLen,
    int32_t* pSrcIndex, const uint8_t* pWindow, int32_t winSize, int32_t* pHashHead, int32_t hashSize,
    uint16_t* pPendingBits, int32_t* pPendingCount, uint8_t* pDst, int32_t dstLen, int32_t* pDstIndex,
    const DeflateHuffCode* pLitLenCodes, const DeflateHuffCode* pDistCodes, const uint8_t* pHeader,
    int32_t headerBits, int flush);
ZYLCOMPRESS_API StatusCode zylsDeflateLZ77FastestGetStat_8u(const uint8_t** ppSrc, int32_t* pSrcLen,
    int32_t* pSrcIndex, const uint8_t* pWindow, int32_t winSize, int32_t* pHashHead, int32_t hashSize,
    int32_t* pLitLenStat, int32_t* pDistStat, int flush);
ZYLCOMPRESS_API StatusCode zylsDeflateLZ77FastestGenHuffTable_8u(const int32_t* pLitLenStat,
    const int32_t* pDistStat, DeflateHuffCode* pLitLenCodes, DeflateHuffCode* pDistCodes);
ZYLCOMPRESS_API StatusCode zylsDeflateLZ77FastestGenHeader_8u(const DeflateHuffCode* pLitLenCodes,
    const DeflateHuffCode* pDistCodes, uint8_t* pHeader, int32_t* pHeaderBytes, int32_t* pHeaderBits);

/* Inflate: the caller reads block headers, copies stored blocks, builds the
 * tables of a dynamic block (or sets InflateTablesFixed) and calls
 * zylsInflate_8u until the progress value is InflateBlockDone. */
typedef enum InflateTableKind {
    InflateTablesFixed = 0,   /* the fixed code; `tables` unused */
    InflateTablesGeneral = 1, /* two-level tables */
    InflateTablesShort = 2    /* one level: codes of at most 11 and 10 bits */
} InflateTableKind;

typedef enum InflateProgress {
    InflateBlockDone = 0,  /* the end-of-block code was consumed */
    InflateNeedInput = 1,  /* the next code is incomplete and the source is empty */
    InflateSuspended = 2   /* stopped inside a symbol; `stage` says where */
} InflateProgress;

typedef enum InflateStage {
    StageSymbol = 1,
    StageLengthExtra = 2,
    StageDistCode = 3,
    StageDistExtra = 4,
    StageCopy = 5,
    StageLiteral = 6
} InflateStage;

typedef struct InflateState {
    uint8_t* window;           /* ring of earlier output, or null */
    uint32_t windowSize;       /* bytes in the ring */
    uint32_t tableKind;        /* InflateTableKind */
    uint32_t stage;            /* InflateStage while suspended */
    uint32_t pendingValue;
    uint32_t pendingExtraBits;
    uint32_t pendingDistance;
    uint32_t maxLitLenBits;
    uint32_t maxDistBits;
    uint8_t tables[7168];
} InflateState;

ZYLCOMPRESS_API StatusCode zylsInflate_8u(const uint8_t** ppSrc, int32_t* pSrcRemain, uint32_t* pBitBuffer,
    uint32_t* pBitCount, uint32_t windowPos, uint8_t** ppDst, int32_t* pDstRemain, uint32_t dstOffset,
    int32_t* pProgress, InflateState* pState);
ZYLCOMPRESS_API StatusCode zylsInflateBuildHuffTable(const uint16_t* pCodeLens, uint32_t litLenCount,
    uint32_t distCount, InflateState* pState);

/* (end of: Deflate and inflate) */

/* ---- LZ4, LZO and LZSS ----------------------------------------------- */

/* LZ4 raw blocks (token, 255-continued lengths, 2-byte little-endian
 * offsets, literal-only last sequence; no frame). Fast encoders hash with
 * one CRC-32C step into a 16384-byte caller table.
 *   EncodeLZ4, EncodeLZ4Fast: *pDstLen is output only; the destination must
 *     hold srcLen + 1 + (srcLen - 15) / 255 + 1 bytes. Fast: acceleration
 *     >= 1 (1 is EncodeLZ4).
 *   EncodeLZ4Safe: *pSrcLen in: source length, out: bytes the block holds;
 *     *pDstLen in: capacity, out: block length; StatusWarnDstFull when the
 *     block holds only a prefix of the source (the block is always valid).
 *   Dict encoders: the table holds stream positions from call to call
 *     (DictHashTableInit, LoadDict); srcIdx is the stream position of
 *     pSrc[0]; the bytes before the block are read in place when pDict is
 *     null or pDict + dictSize == pSrc with srcIdx == dictSize, else from
 *     the dictionary. srcIdx + length must stay below 2^31
 *     (StatusBadArgument). */
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HashTableGetSize_8u(int* pSize);
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HashTableInit_8u(uint8_t* pHashTable, int srcLen);
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4_8u(const uint8_t* pSrc, int srcLen, uint8_t* pDst, int* pDstLen,
                                            uint8_t* pHashTable);
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4Safe_8u(const uint8_t* pSrc, int* pSrcLen, uint8_t* pDst, int* pDstLen,
                                                uint8_t* pHashTable);
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4Fast_8u(const uint8_t* pSrc, int srcLen, uint8_t* pDst, int* pDstLen,
                                                uint8_t* pHashTable, int acceleration);
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4DictHashTableInit_8u(uint8_t* pHashTable, int srcLen);
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4LoadDict_8u(uint8_t* pHashTable, const uint8_t* pDict, int dictSize);
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4Dict_8u(const uint8_t* pSrc, int srcIdx, int srcLen, uint8_t* pDst,
                                                int* pDstLen, uint8_t* pHashTable, const uint8_t* pDict,
                                                int dictSize);
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4DictSafe_8u(const uint8_t* pSrc, int srcIdx, int* pSrcLen, uint8_t* pDst,
                                                    int* pDstLen, uint8_t* pHashTable, const uint8_t* pDict,
                                                    int dictSize);

/* High-compression LZ4: hash chains in two caller tables (head 131072
 * bytes, chain 262144 bytes; ppHashTables points to both), kept from call
 * to call; level 1 .. 9 (0 is 9) sets up to 1 << (level - 1) candidates.
 * *pSrcLen / *pDstLen in: source length / capacity, out: bytes encoded /
 * block length. A block that does not fit the capacity gives StatusBadSize
 * (nothing stored; the destination may have been written). DictLimit:
 * dictLimit 0 reads the dictionary as the dictSize bytes before position
 * srcIdx; otherwise pDict holds stream positions 0 .. dictSize - 1, the
 * lowest usable one is dictLimit, and 0 < dictLimit <= dictSize = srcIdx
 * is required (StatusBadArgument). */
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HCHashTableGetSize_8u(int* pHashSize, int* pChainSize);
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HCHashTableInit_8u(uint8_t** ppHashTables);
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HC_8u(const uint8_t* pSrc, int srcIdx, int* pSrcLen, uint8_t* pDst,
                                              int* pDstLen, uint8_t** ppHashTables, const uint8_t* pDict,
                                              int dictSize, int level);
ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HCDictLimit_8u(const uint8_t* pSrc, int srcIdx, int* pSrcLen, uint8_t* pDst,
                                                       int* pDstLen, uint8_t** ppHashTables, const uint8_t* pDict,
                                                       int dictSize, int level, int dictLimit);

/* LZ4 decoders. *pDstLen in: capacity, out: bytes decoded. Dict: *pSrcLen
 * in: block length, out: bytes consumed; output at pDst + dstIdx (dstIdx >=
 * 0); matches reach pDict[j] for j < dictSize and pDst[j] above (or the
 * prefix in front of the output when pDict + dictSize == pDst + dstIdx).
 * StatusWarnDstFull / StatusWarnSrcExhausted: the consumed count is the
 * start of the first sequence not decoded whole (in dictionary mode the
 * decoded count ends there too); StatusFailed: a match before the history. */
ZYLCOMPRESS_API StatusCode zylsDecodeLZ4_8u(const uint8_t* pSrc, int srcLen, uint8_t* pDst, int* pDstLen);
ZYLCOMPRESS_API StatusCode zylsDecodeLZ4Dict_8u(const uint8_t* pSrc, int* pSrcLen, uint8_t* pDst, int dstIdx,
                                                int* pDstLen, const uint8_t* pDict, int dictSize);

/* LZO1X streams, closed by 0x11 0x00 0x00. DecodeLZOSafe checks everything
 * (StatusLzoOverrun, *pDstLen unchanged); DecodeLZO is for trusted input
 * (never reads or writes outside the buffers, reports no bad data). Both
 * also read the segmented form (0x55, N, N ^ 0x55, total, N - 1 sizes).
 * Encoder: method 0 or 1 (hash compressor) or 2 (windowed compressor);
 * state of zylsEncodeLZOGetSize bytes; StatusWarnDstFull when the stream
 * does not fit the capacity. */
ZYLCOMPRESS_API StatusCode zylsDecodeLZOSafe_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst,
                                                uint32_t* pDstLen);
ZYLCOMPRESS_API StatusCode zylsDecodeLZO_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst, uint32_t* pDstLen);
ZYLCOMPRESS_API StatusCode zylsEncodeLZOGetSize(uint32_t method, uint32_t maxSrcLen, uint32_t* pSize);
ZYLCOMPRESS_API StatusCode zylsEncodeLZOInit_8u(uint32_t method, uint32_t maxSrcLen, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeLZO_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst, uint32_t* pDstLen,
                                            uint8_t* pState);

/* LZSS with a bit format of its own (most significant bit first: 1 + 8
 * bits a literal, 0 + 15-bit distance + 8-bit length - 3 a match); streaming
 * through the pointer and count pairs; encoder and decoder states of
 * zylsLZSSGetSize_8u bytes. A stream ends at 2^31 - 1 bytes (the encoder
 * gives StatusBadSize past it). End a stream with Flush, repeated while it
 * returns StatusWarnDstFull. */
ZYLCOMPRESS_API StatusCode zylsLZSSGetSize_8u(int* pSize);
ZYLCOMPRESS_API StatusCode zylsEncodeLZSSInit_8u(uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeLZSS_8u(uint8_t** ppSrc, int* pSrcRemain, uint8_t** ppDst, int* pDstRemain,
                                             uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsEncodeLZSSFlush_8u(uint8_t** ppDst, int* pDstRemain, uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsDecodeLZSSInit_8u(uint8_t* pState);
ZYLCOMPRESS_API StatusCode zylsDecodeLZSS_8u(uint8_t** ppSrc, int* pSrcRemain, uint8_t** ppDst, int* pDstRemain,
                                             uint8_t* pState);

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
