// Preset dictionaries and direct hash-table updates of the deflate encoder.
#include "zylcompress.h"

#include "compress/deflate/match.h"
#include "signal/memory/memory.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace zyl::deflate;

bool badSizes(uint32_t hashSize, uint32_t winSize)
{
    return winSize < 256 || winSize > 32768 || hashSize < 256 || hashSize > 65536;
}

// Enters n positions start, start + 1, ... (bytes from p): the rolling
// three-byte hash into the heads only, or the four-byte hash with chains.
void enterPositions(const uint8_t* p, uint32_t n, int32_t start, bool rolling, int32_t* head, uint32_t hashSize,
    int32_t* prev, uint32_t winSize)
{
    const uint32_t hmask = hashSize - 1, wmask = winSize - 1;
    if (rolling) {
        uint32_t h = (uint32_t(p[0]) << 5) ^ p[1];
        for (uint32_t i = 0; i < n; ++i) {
            h = ((h << 5) ^ p[i + 2]) & hmask;
            head[h] = int32_t(uint32_t(start) + i);
        }
        return;
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t h = crc32cHash(p + i) & hmask;
        const int32_t q = int32_t(uint32_t(start) + i);
        prev[uint32_t(q) & wmask] = head[h];
        head[h] = q;
    }
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsDeflateDictionarySet_8u(const uint8_t* pDict, uint32_t dictLen,
    int32_t* pHashHead, uint32_t hashSize, int32_t* pHashPrev, uint8_t* pWindowBuf, uint32_t winSize, int hashMode)
{
    if (!pDict || !pHashHead || !pHashPrev || !pWindowBuf)
        return StatusNullPointer;
    if (badSizes(hashSize, winSize))
        return StatusBadSize;
    if (dictLen < (hashMode == 0 ? 3u : 4u))
        return StatusOk;
    const uint32_t w = std::min(dictLen, winSize);
    ownsCopyBytes(pDict + (dictLen - w), pWindowBuf, w);
    if (w < 258)
        return StatusOk;
    // The last 257 positions are left to the encoder, which enters them as
    // it codes the source that follows.
    enterPositions(pWindowBuf, w - 257, 0, hashMode <= 0, pHashHead, hashSize, pHashPrev, winSize);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDeflateUpdateHash_8u(const uint8_t* pSrc, int32_t startPos,
    uint32_t srcLen, int32_t* pHashHead, uint32_t hashSize, int32_t* pHashPrev, uint32_t winSize, int hashMode)
{
    if (!pSrc || !pHashHead || !pHashPrev)
        return StatusNullPointer;
    if (badSizes(hashSize, winSize))
        return StatusBadSize;
    const bool rolling = hashMode == 0;
    const uint32_t need = rolling ? 3u : 4u;
    if (srcLen < need)
        return StatusOk;
    enterPositions(pSrc, srcLen - need + 1, startPos, rolling, pHashHead, hashSize, pHashPrev, winSize);
    return StatusOk;
}
