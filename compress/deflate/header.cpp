// Header of a dynamic deflate block for a pair of code tables.
#include "zylcompress.h"

#include "compress/deflate/codes.h"
#include "compress/deflate/huffbuild.h"

#include <cstdint>
#include <cstring>

namespace {

using namespace zyl::deflate;

// Builds the header of a final dynamic block: two tables of code lengths go in, and the bits that
// describe them come out. runLengths turns each table into records, whose symbols are counted to
// build a small code of their own. The lengths of that code are written first, in kOrder, and the
// records follow through Writer. The caller gets the byte count and the exact bit count, so block
// data can continue inside the last byte.
struct Record {
    uint8_t sym;   // 0..18
    uint8_t extra; // for 16, 17, 18
};

// Run-length coding of one table's code lengths (no run crosses tables).
int runLengths(const DeflateHuffCode* t, int n, Record* out)
{
    // prev is the length a repeat record would copy; -1 means the next nonzero length has to be
    // written out. Eight lengths of 5 give a plain 5, then 16 with extra 3 for six copies, then a
    // plain 5.
    int m = 0, prev = -1;
    for (int i = 0; i < n;) {
        const int l = t[i].len;
        if (l != 0 && l != prev) {
            out[m++] = {uint8_t(l), 0};
            prev = l;
            ++i;
        } else if (l != 0) {
            int r = 0;
            while (r < 6 && i + r < n && t[i + r].len == prev)
                ++r;
            if (r >= 3) {
                out[m++] = {16, uint8_t(r - 3)};
            } else {
                for (int j = 0; j < r; ++j)
                    out[m++] = {uint8_t(prev), 0};
            }
            i += r;
        } else {
            int z = 0;
            while (z < 138 && i + z < n && t[i + z].len == 0)
                ++z;
            if (z >= 11) {
                out[m++] = {18, uint8_t(z - 11)};
            } else if (z >= 3) {
                out[m++] = {17, uint8_t(z - 3)};
            } else {
                for (int j = 0; j < z; ++j)
                    out[m++] = {0, 0};
            }
            // Symbol 16 copies the length before it, which is now 0, so the next nonzero length
            // must be sent in full.
            prev = -1;
            i += z;
        }
    }
    return m;
}

constexpr uint8_t kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
constexpr uint8_t kExtraBits[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};

// Packs values lowest bit first; fewer than 8 bits stay in acc between calls.
struct Writer {
    uint8_t* out;
    uint64_t acc = 0;
    int n = 0;
    int total = 0;
    void put(uint32_t v, int bits)
    {
        acc |= uint64_t(v) << n;
        n += bits;
        total += bits;
        while (n >= 8) {
            *out++ = uint8_t(acc);
            acc >>= 8;
            n -= 8;
        }
    }
};

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsDeflateLZ77FastestGenHeader_8u(const DeflateHuffCode* pLitLenCodes,
    const DeflateHuffCode* pDistCodes, uint8_t* pHeader, int32_t* pHeaderBytes, int32_t* pHeaderBits)
{
    if (!pLitLenCodes || !pDistCodes || !pHeader || !pHeaderBytes || !pHeaderBits)
        return StatusNullPointer;
    // A length above 15 has no code-length symbol (16-18 mean repeats).
    for (int i = 0; i < kLitLenSymbols; ++i)
        if (pLitLenCodes[i].len > 15)
            return StatusBadStreamData;
    for (int i = 0; i < kDistCodes; ++i)
        if (pDistCodes[i].len > 15)
            return StatusBadStreamData;

    Record rec[kLitLenSymbols + kDistCodes];
    const int nLit = runLengths(pLitLenCodes, kLitLenSymbols, rec);
    const int nAll = nLit + runLengths(pDistCodes, kDistCodes, rec + nLit);

    int32_t counts[19] = {};
    for (int i = 0; i < nAll; ++i)
        ++counts[rec[i].sym];
    int32_t used[19], usedCounts[19], usedLens[19];
    int nUsed = 0;
    for (int s = 0; s < 19; ++s)
        if (counts[s] > 0) {
            used[nUsed] = s;
            usedCounts[nUsed++] = counts[s];
        }
    // Only used symbols go to the builder, since it gives every symbol it sees a length of at
    // least 1. The limit is 7 because each length is sent in 3 bits.
    if (nUsed >= 2) {
        zyl::deflate::buildCodeLengths(usedCounts, usedLens, nUsed, 7);
    } else {
        usedLens[0] = 1;
    }
    int32_t lens[19] = {};
    for (int i = 0; i < nUsed; ++i)
        lens[used[i]] = usedLens[i];
    DeflateHuffCode clCodes[19];
    zyl::deflate::canonicalCodes(lens, clCodes, 19);

    // Zero lengths at the end of kOrder are dropped, down to the minimum of 4. If 2 is the last
    // used symbol in that order, at index 15, K is 16 and the field holds 12.
    int K = 4;
    for (int i = 0; i < 19; ++i)
        if (lens[kOrder[i]] != 0 && i + 1 > K)
            K = i + 1;

    // Longest header: 17 + 57 + 316 * (7 + 7) bits, below 600 bytes.
    uint8_t buf[600];
    Writer w{buf};
    w.put(1, 1);
    w.put(2, 2);
    w.put(29, 5);
    w.put(29, 5);
    w.put(uint32_t(K - 4), 4);
    for (int i = 0; i < K; ++i)
        w.put(uint32_t(lens[kOrder[i]]), 3);
    for (int i = 0; i < nAll; ++i) {
        const DeflateHuffCode c = clCodes[rec[i].sym];
        w.put(c.code, c.len);
        if (rec[i].sym >= 16)
            w.put(rec[i].extra, kExtraBits[rec[i].sym]);
    }
    if (w.n > 0)
        *w.out++ = uint8_t(w.acc);
    const int32_t bytes = int32_t(w.out - buf);
    std::memcpy(pHeader, buf, size_t(bytes));
    *pHeaderBytes = bytes;
    *pHeaderBits = w.total;
    return StatusOk;
}
