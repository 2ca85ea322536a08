// Huffman symbol coder of the deflate encoder: buffered literal and match
// symbols to deflate bits with the caller's codes.
#include "zylcompress.h"

#include "compress/deflate/codes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

using namespace zyl::deflate;

// A code as it is put: value and bit count. Lengths above 15 cannot belong
// to a deflate code; they are cut to 15 bits (and the value to its length)
// so that no symbol puts more than 48 bits, whatever the tables hold.
struct Field {
    uint32_t bits;
    uint32_t n;
};
inline Field field(DeflateHuffCode c)
{
    const uint32_t n = std::min<uint32_t>(c.len, 15);
    return {c.code & ((1u << n) - 1), n};
}

struct BitSink {
    uint64_t acc;
    uint32_t n; // bits in acc, below 32 between symbols
    uint8_t* out;

    void put(uint32_t v, uint32_t bits)
    {
        acc |= uint64_t(v) << n;
        n += bits;
    }
    void flush32()
    {
        if (n >= 32) {
            const uint32_t w = uint32_t(acc);
            std::memcpy(out, &w, 4);
            out += 4;
            acc >>= 32;
            n -= 32;
        }
    }
};

// Length code and extra bits of every match length, and the same for the
// distances 1..256, combined into one field each.
struct Combined {
    Field len[256];
    Field dist[256];
};

void buildCombined(Combined& t, const DeflateHuffCode* lit, const DeflateHuffCode* dist)
{
    for (int j = 0; j < 256; ++j) {
        const int c = kLengthCodeOf[j];
        const Field f = field(lit[257 + c]);
        const uint32_t x = uint32_t(j + 3 - kLengthBase[c]);
        t.len[j] = {f.bits | (x << f.n), f.n + kLengthExtra[c]};
    }
    for (int d = 1; d <= 256; ++d) {
        const int e = distCode(uint32_t(d));
        const Field f = field(dist[e]);
        const uint32_t x = uint32_t(d - kDistBase[e]);
        t.dist[d - 1] = {f.bits | (x << f.n), f.n + kDistExtra[e]};
    }
}

template <bool UseCombined>
void code(BitSink& s, const uint8_t* litLen, const uint16_t* dists, uint32_t count, const DeflateHuffCode* lit,
    const DeflateHuffCode* dist, const Combined* t)
{
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t d = dists[i];
        const uint32_t j = litLen[i];
        if (d == 0) {
            const Field f = field(lit[j]);
            s.put(f.bits, f.n);
            s.flush32();
            continue;
        }
        if constexpr (UseCombined) {
            s.put(t->len[j].bits, t->len[j].n);
        } else {
            const int c = kLengthCodeOf[j];
            const Field f = field(lit[257 + c]);
            s.put(f.bits, f.n);
            s.put(j + 3 - kLengthBase[c], kLengthExtra[c]);
        }
        s.flush32();
        if (UseCombined && d <= 256) {
            s.put(t->dist[d - 1].bits, t->dist[d - 1].n);
        } else {
            const int e = distCode(d);
            const Field f = field(dist[e]);
            s.put(f.bits, f.n);
            s.put(d - kDistBase[e], kDistExtra[e]);
        }
        s.flush32();
    }
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsDeflateHuff_8u(const uint8_t* pLitLenBuf, const uint16_t* pDistBuf,
    uint32_t count, uint16_t* pPendingBits, int32_t* pPendingCount, const DeflateHuffCode* pLitLenCodes,
    const DeflateHuffCode* pDistCodes, uint8_t* pDst, int32_t* pDstIndex)
{
    if (!pLitLenBuf || !pDistBuf || !pPendingBits || !pPendingCount || !pLitLenCodes || !pDistCodes || !pDst ||
        !pDstIndex)
        return StatusNullPointer;
    // The pending bits are one uint16: more than 16 of them, or a negative
    // count or index, cannot be state this coder left.
    if (*pPendingCount < 0 || *pPendingCount > 16 || *pDstIndex < 0)
        return StatusBadSize;
    // Distances beyond the deflate window have no code; reject them before
    // anything is written.
    uint32_t maxDist = 0;
    for (uint32_t i = 0; i < count; ++i)
        maxDist = std::max<uint32_t>(maxDist, pDistBuf[i]);
    if (maxDist > 32768)
        return StatusOutOfRange;

    const uint32_t q = uint32_t(*pPendingCount);
    BitSink s{q ? uint64_t(*pPendingBits) & ((1u << q) - 1) : 0, q, pDst + *pDstIndex};
    if (count > 2047) {
        Combined t;
        buildCombined(t, pLitLenCodes, pDistCodes);
        code<true>(s, pLitLenBuf, pDistBuf, count, pLitLenCodes, pDistCodes, &t);
    } else {
        code<false>(s, pLitLenBuf, pDistBuf, count, pLitLenCodes, pDistCodes, nullptr);
    }
    while (s.n >= 8) {
        *s.out++ = uint8_t(s.acc);
        s.acc >>= 8;
        s.n -= 8;
    }
    *pPendingBits = uint16_t(s.acc);
    *pPendingCount = int32_t(s.n);
    *pDstIndex = int32_t(s.out - pDst);
    return StatusOk;
}
