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

/* (end of: LZ4, LZO and LZSS) */

/* ---- Burrows-Wheeler, move-to-front, run-length and Huffman stages --- */

/* (end of: Burrows-Wheeler, move-to-front, run-length and Huffman stages) */

/* ---- ZFP ------------------------------------------------------------- */

/* (end of: ZFP) */

#ifdef __cplusplus
}
#endif

#endif /* ZYLCOMPRESS_H */
