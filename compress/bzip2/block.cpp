// One-call decoding of a bzip2 block's symbols: zero runs, inverse
// move-to-front over the block's used byte values and the inverse
// Burrows-Wheeler transform, through a work buffer of one uint32 per byte
// (the byte in the low 8 bits, its successor's position above).
#include "zylcompress.h"

#include <cstdint>
#include <cstring>

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeBlockGetSize_BZ2_8u(int blockSize, int* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (static_cast<uint32_t>(blockSize) >= 0x1000000u)
        return StatusBadSize;
    *pSize = 4 * blockSize;
    return StatusOk;
}

// Corrupt symbols fail with -2 before anything reaches the destination:
// a rank at or above the number of used values, a run that passes the
// capacity (summed in 64 bits), and a primary index at or past the decoded
// length.
extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeBlock_BZ2_16u8u(const uint16_t* pSrc, int srcLen, uint8_t* pDst,
                                                               int* pDstLen, int index, int usedCount,
                                                               const uint8_t* pInUse, uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pDstLen || !pInUse || !pBuffer)
        return StatusNullPointer;
    if (srcLen < 1)
        return StatusBadSize;
    const int cap = *pDstLen;
    if (static_cast<uint32_t>(cap) >= 0x1000000u || index < 0 || index >= cap ||
        static_cast<uint32_t>(usedCount) >= 257u)
        return StatusBadSize;
    uint8_t map[256];
    int used = 0;
    for (int v = 0; v < 256; ++v)
        if (pInUse[v])
            map[used++] = static_cast<uint8_t>(v);
    if (used != usedCount)
        return StatusFailed;
    uint8_t list[256];
    for (int i = 0; i < 256; ++i)
        list[i] = static_cast<uint8_t>(i);
    uint32_t* e = reinterpret_cast<uint32_t*>(pBuffer);
    uint32_t counter[256] = {};
    int64_t n = 0;
    for (int i = 0; i < srcLen;) {
        const uint16_t s = pSrc[i];
        if (s < 2) {
            int64_t run = 0;
            int64_t weight = 1;
            while (i < srcLen && pSrc[i] < 2) {
                run += (pSrc[i] + 1) * weight;
                if (run > cap)
                    break;
                weight <<= 1;
                ++i;
            }
            if (used == 0 || n + run > cap) {
                *pDstLen = static_cast<int>(n);
                return StatusFailed;
            }
            const uint8_t b = map[list[0]];
            for (int64_t k = 0; k < run; ++k)
                e[n + k] = b;
            counter[b] += static_cast<uint32_t>(run);
            n += run;
            continue;
        }
        const int k = s - 1;
        if (k >= used || n >= cap) {
            *pDstLen = static_cast<int>(n);
            return StatusFailed;
        }
        const uint8_t v = list[k];
        std::memmove(list + 1, list, size_t(k));
        list[0] = v;
        const uint8_t b = map[v];
        e[n++] = b;
        ++counter[b];
        ++i;
    }
    if (index >= n) {
        *pDstLen = static_cast<int>(n);
        return StatusFailed;
    }
    *pDstLen = static_cast<int>(n);
    for (uint32_t c = 0, s = 0; c < 256; ++c) {
        const uint32_t k = counter[c];
        counter[c] = s;
        s += k;
    }
    for (int64_t i = 0; i < n; ++i)
        e[counter[e[i] & 0xFF]++] |= static_cast<uint32_t>(i) << 8;
    uint32_t p = e[index] >> 8;
    for (int64_t i = 0; i < n; ++i) {
        const uint32_t x = e[p];
        pDst[i] = static_cast<uint8_t>(x);
        p = x >> 8;
    }
    return StatusOk;
}
