// bzip2's multi-table Huffman stage: the encoder state (tables and
// selectors chosen in four refinement passes), the symbol coder, the table
// section writer and reader, and the symbol decoder.
//
// Bits are most significant first. Between calls the caller keeps an int32
// bit buffer with the pending bits left-aligned (its top bit is the oldest)
// and an int32 bit count.
#include "zylcompress.h"

#include "compress/bzip2/mtf.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kMaxAlpha = 258;
constexpr int kMaxTables = 6;
// One selector covers 50 consecutive symbols, so a block of 120 symbols has three groups, of 50,
// 50 and 20. Writer and reader must use the same value, since it is not stored in the stream.
constexpr int kGroup = 50;
constexpr int kMaxCodeLen = 17;   // what the encoder writes
constexpr int kMaxReadLen = 20;   // what the format allows
constexpr int kMaxSelectors = 18002; // blocks of at most 900000 bytes
// 32767 * 50 = 1638350 symbols. A longer block would need a selector count that does not fit the
// 15-bit field of the table section.
constexpr int64_t kMaxSymbols = int64_t(32767) * kGroup; // selector count in 15 bits

// ---- Encoder state ----

struct Bz2HuffEncState {
    int32_t alphaSize;
    int32_t nSelectors;
    int32_t nTables;
    int32_t pad;
    // These three pointers aim into the state block itself. A state copied to another address
    // keeps the old ones; the coder and the table section writer index codeArea, lenArea and
    // pState + kEncFixed instead, so they do not depend on them.
    int32_t* codes;
    uint8_t* lens;
    uint8_t* selectors;
    int32_t codeArea[kMaxTables][kMaxAlpha];
    uint8_t lenArea[kMaxTables][kMaxAlpha];
    // selectors (nSelectors bytes), then their move-to-front ranks
};
static_assert(sizeof(Bz2HuffEncState) == 7784);
// The struct's size is rounded up to 7784 for its pointers, so the selectors begin inside its tail
// padding. Use this constant, not sizeof, to find them.
constexpr size_t kEncFixed = 7780; // the first selector byte sits right after the lengths
static_assert(offsetof(Bz2HuffEncState, lenArea) + sizeof(Bz2HuffEncState::lenArea) == kEncFixed);

inline uint8_t* ownsEncSelectors(uint8_t* state)
{
    return state + kEncFixed;
}

// Code lengths of one table: Huffman by two sorted queues, limited to 17
// bits by moving leaves (the lengths stay a complete prefix code); the
// lowest weights get the longest codes.
void ownsMakeCodeLengths(const int32_t* freq, int alphaSize, uint8_t* len)
{
    // With one symbol no merge takes place, and the root lookup nodeDepth[nn - 1] further down
    // would index -1. The length 0 makes the symbol cost no bits.
    if (alphaSize == 1) {
        len[0] = 0;
        return;
    }
    struct Node {
        int64_t w;
        int32_t sym;
    };
    Node leaf[kMaxAlpha];
    // A symbol that never occurs in a table's groups still counts as 1. Each symbol thus gets a
    // code, which the table section needs because the reader takes lengths from 1 up only.
    for (int i = 0; i < alphaSize; ++i)
        leaf[i] = {freq[i] > 0 ? freq[i] : 1, i};
    // Breaking ties by symbol makes the order total, so the lengths depend on the frequencies
    // alone and not on how std::sort treats equal elements.
    std::sort(leaf, leaf + alphaSize, [](const Node& a, const Node& b) { return a.w != b.w ? a.w < b.w : a.sym < b.sym; });
    // Internal nodes in creation order; parent links give the depths.
    int64_t iw[kMaxAlpha];
    int32_t parentLeaf[kMaxAlpha], parentNode[kMaxAlpha];
    int li = 0, ni = 0, nn = 0;
    // Takes the lightest item left. Leaves are sorted and merged nodes come out in non-decreasing
    // weight, so comparing the two queue fronts is enough. A tie goes to the leaf, which keeps the
    // tree shallow.
    auto take = [&](bool& isLeaf) {
        if (li < alphaSize && (ni >= nn || leaf[li].w <= iw[ni])) {
            isLeaf = true;
            return li++;
        }
        isLeaf = false;
        return ni++;
    };
    // Each merge removes two items and adds one, so alphaSize - 1 merges leave a single root, the
    // last node created.
    for (int k = 0; k < alphaSize - 1; ++k) {
        bool l1, l2;
        const int a = take(l1);
        const int b = take(l2);
        iw[nn] = (l1 ? leaf[a].w : iw[a]) + (l2 ? leaf[b].w : iw[b]);
        (l1 ? parentLeaf[a] : parentNode[a]) = nn;
        (l2 ? parentLeaf[b] : parentNode[b]) = nn;
        ++nn;
    }
    int32_t nodeDepth[kMaxAlpha];
    nodeDepth[nn - 1] = 0;
    // A node's parent is always created after it, so walking from the root back to the first node
    // finds each parent's depth already set.
    for (int k = nn - 2; k >= 0; --k)
        nodeDepth[k] = nodeDepth[parentNode[k]] + 1;
    // A deep tree needs weights that grow like Fibonacci numbers. With at most 1638350 symbols,
    // plus 1 for each absent one, the depth stays near 30 at worst, inside the 64 counters.
    int count[64] = {};
    int maxDepth = 0;
    for (int i = 0; i < alphaSize; ++i) {
        const int d = nodeDepth[parentLeaf[i]] + 1;
        ++count[d];
        maxDepth = std::max(maxDepth, d);
    }
    // Each round takes two leaves off the longest level l. One moves up to their parent's place at
    // l - 1; the other joins a leaf from level j, and both sit at j + 1. The number of leaves is
    // unchanged, and so is the sum of 2^-length: 2 * 2^-l equals 2^-(l-1), and 2^-j equals 2 *
    // 2^-(j+1).
    for (int l = maxDepth; l > kMaxCodeLen; --l)
        while (count[l] > 0) {
            int j = l - 2;
            while (count[j] == 0)
                --j;
            count[l] -= 2;
            count[l - 1] += 1;
            count[j + 1] += 2;
            count[j] -= 1;
        }
    // Longest codes to the lowest weights.
    int pos = 0;
    // The leaves are in ascending weight, so handing out lengths from 17 downwards gives the
    // rarest symbols the longest codes. Only the counts per length matter here; the tree itself is
    // no longer used.
    for (int l = kMaxCodeLen; l >= 1; --l)
        for (int c = 0; c < count[l]; ++c)
            len[leaf[pos++].sym] = static_cast<uint8_t>(l);
}

// Canonical codes: within a length they rise with the symbol number, and each length starts at
// twice the value after the last code of the length before. Lengths 2, 1, 3, 3 give the first
// codes 0, 2 and 6, hence the codes 10, 0, 110 and 111. The decoder rebuilds the same codes from
// the lengths alone.
void ownsAssignCodes(const uint8_t* len, int alphaSize, int32_t* code)
{
    int count[kMaxReadLen + 2] = {};
    for (int i = 0; i < alphaSize; ++i)
        ++count[len[i]];
    count[0] = 0;
    int32_t next[kMaxReadLen + 2] = {};
    for (int l = 1; l <= kMaxReadLen; ++l)
        next[l] = l == 1 ? 0 : (next[l - 1] + count[l - 1]) * 2;
    for (int i = 0; i < alphaSize; ++i)
        code[i] = len[i] ? next[len[i]]++ : 0;
}

int ownsTableCount(int64_t srcLen)
{
    // The result is between 2 and 6, the range that both the table section writer and the reader
    // accept.
    return srcLen < 200 ? 2 : srcLen < 600 ? 3 : srcLen < 1200 ? 4 : srcLen < 2400 ? 5 : 6;
}

// ---- Bit writer ----

struct BitWriter {
    // The top count bits are pending and the bits below them must be zero, because put() only ORs
    // new bits in. That also holds for the buffer the caller passes in.
    uint32_t buf;
    int32_t count;
    uint8_t* dst;
    uint8_t* end;
    bool lost;

    void drain()
    {
        // Stops early when the destination is full; the bytes that found no room stay pending in
        // buf and go back to the caller.
        while (count >= 8 && dst < end) {
            *dst++ = static_cast<uint8_t>(buf >> 24);
            buf <<= 8;
            count -= 8;
        }
    }
    void put(uint32_t v, int n)
    {
        if (n == 0)
            return;
        drain();
        // With room in the destination, drain() leaves at most 7 bits, so a code of up to 25 bits
        // fits. This branch is therefore reached only when the destination is full; the bits are
        // dropped and the calling function returns StatusWarnDstFull.
        if (count + n > 32) {
            lost = true;
            return;
        }
        // The left shift aligns the n bits at the top and the right shift puts them behind the
        // pending ones. With count 3, n 2 and v 2 the result is 0x10000000: a 1 in the fourth bit
        // from the top and a 0 in the fifth.
        buf |= (v << (32 - n)) >> count;
        count += n;
    }
};

// ---- Decoder state ----

struct Bz2HuffDecTable {
    // A filled entry is never 0, because its length part is at least 1, even for symbol 0. The
    // largest symbol, 257, shifted by 5 still fits 16 bits.
    uint16_t fast[256];            // symbol << 5 | length, 0 when the code is longer than 8 bits
    uint16_t perm[kMaxAlpha];      // symbols by code
    int32_t limit[kMaxReadLen + 1]; // first code past the codes of each length
    int32_t base[kMaxReadLen + 1];  // perm index of each length's first code, minus that code
    uint8_t maxLen;
    uint8_t pad[3];
};

// The fields before lens are a resume point. The table section reader can stop at any bit when the
// source runs out and go on from them, and the symbol decoder keeps its place in the block in
// groupIndex and groupCount.
struct Bz2HuffDecState {
    int32_t phase;
    int32_t nTables;
    int32_t tableIndex;
    int32_t nSelectors;
    int32_t groupIndex;
    int32_t alphaSize;
    int32_t symIndex;
    int32_t groupCount;
    int32_t curLen;
    int32_t pad; // direction of the length steps read for the current symbol
    // Shared by all tables: each set of lengths is turned into its decode table before the next
    // set overwrites it.
    uint8_t lens[kMaxAlpha + 2];
    Bz2HuffDecTable tables[kMaxTables];
    // selectors follow
};
// The struct takes 7500 bytes and the selectors start at 7504. That must stay within the 9364
// bytes which zylsDecodeHuffGetSize_BZ2_8u16u reserves ahead of one byte per selector.
constexpr size_t kDecFixed = (sizeof(Bz2HuffDecState) + 7) & ~size_t(7);
static_assert(kDecFixed <= 9364);

inline uint8_t* ownsDecSelectors(uint8_t* state)
{
    return state + kDecFixed;
}

// Decode tables from code lengths 1 .. 20; false for lengths that are
// over-subscribed (no prefix code).
bool ownsBuildDecodeTable(const uint8_t* len, int alphaSize, Bz2HuffDecTable& t)
{
    int count[kMaxReadLen + 1] = {};
    for (int i = 0; i < alphaSize; ++i)
        ++count[len[i]];
    int64_t kraft = 0;
    // Sums the share of the code space that each length uses, in units of 2^-20. More than 2^20
    // units means that codes overlap. Less is accepted: the unused patterns are caught later, when
    // the symbol decoder meets one.
    for (int l = 1; l <= kMaxReadLen; ++l)
        kraft += int64_t(count[l]) << (kMaxReadLen - l);
    if (kraft > (int64_t(1) << kMaxReadLen))
        return false;
    int32_t code = 0, index = 0;
    t.maxLen = 0;
    for (int l = 1; l <= kMaxReadLen; ++l) {
        // For lengths 2, 1, 3, 3 perm becomes 1, 0, 2, 3, the bases are 0, -1, -4 and the limits
        // 1, 3, 8. The bits 111 are 7, below the limit 8 of length 3, so perm[7 - 4] gives symbol
        // 3.
        t.base[l] = index - code;
        for (int i = 0; i < alphaSize; ++i)
            if (len[i] == l)
                t.perm[index++] = static_cast<uint16_t>(i);
        code += count[l];
        t.limit[l] = code;
        if (count[l])
            t.maxLen = static_cast<uint8_t>(l);
        code <<= 1;
    }
    std::memset(t.fast, 0, sizeof t.fast);
    int32_t c = 0;
    for (int l = 1; l <= 8; ++l) {
        // A code of l bits owns all 8-bit patterns that begin with it. The code 10 fills entries
        // 128 to 191, so one lookup on the next 8 bits gives both symbol and length.
        for (int k = 0; k < count[l]; ++k, ++c) {
            const int sym = t.perm[t.base[l] + c];
            const int span = 1 << (8 - l);
            for (int j = 0; j < span; ++j)
                t.fast[(c << (8 - l)) + j] = static_cast<uint16_t>(sym << 5 | l);
        }
        c <<= 1;
    }
    return true;
}

} // namespace

// The variable part is two bytes per group of 50, one for the selector and one for its
// move-to-front rank. For blockLen 51 the formula gives 100 / 25 = 4, which is two groups.
extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeHuffGetSize_BZ2_16u8u(int blockLen, int* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (blockLen < 1)
        return StatusBadSize;
    *pSize = static_cast<int>(((int64_t(blockLen) + 49) / 25) / 2 * 2 + int64_t(kEncFixed));
    return StatusOk;
}

// Besides the checks of the interface, symbols must lie below alphaSize (at
// most 258) and the block must fit the 15-bit selector count.
extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeHuffInit_BZ2_16u8u(int alphaSize, const int* pFreqTable,
                                                                  const uint16_t* pSrc, int srcLen, uint8_t* pState)
{
    if (!pFreqTable || !pSrc || !pState)
        return StatusNullPointer;
    if (alphaSize < 1 || srcLen < 1 || alphaSize > kMaxAlpha || srcLen > kMaxSymbols)
        return StatusBadSize;
    // The symbols index the frequency and length arrays below, so they are checked before the
    // state is touched.
    for (int i = 0; i < srcLen; ++i)
        if (pSrc[i] >= alphaSize)
            return StatusBadArgument;
    Bz2HuffEncState* s = reinterpret_cast<Bz2HuffEncState*>(pState);
    const int nTables = ownsTableCount(srcLen);
    const int nSelectors = (srcLen + kGroup - 1) / kGroup;
    uint8_t* sel = ownsEncSelectors(pState);
    s->alphaSize = alphaSize;
    s->nSelectors = nSelectors;
    s->nTables = nTables;
    s->codes = &s->codeArea[0][0];
    s->lens = &s->lenArea[0][0];
    s->selectors = sel;
    // Initial tables: consecutive symbol ranges of about equal frequency.
    std::memset(s->lenArea, 15, sizeof s->lenArea);
    {
        // Each table aims at an equal share of the frequency that is left, so an overshoot in one
        // is spread over the rest. With 600 symbols and 4 tables the first aims at 150; if it ends
        // at 190, the second aims at 410 / 3 = 136.
        int64_t remF = srcLen;
        int gs = 0;
        for (int nPart = nTables; nPart > 0; --nPart) {
            const int64_t tFreq = remF / nPart;
            int ge = gs - 1;
            int64_t aFreq = 0;
            while (aFreq < tFreq && ge < alphaSize - 1) {
                ++ge;
                aFreq += pFreqTable[ge];
            }
            // A range stops only after reaching its share and so tends to overshoot. Every second
            // table, except the first and the last, gives its final symbol back to the next range.
            if (ge > gs && nPart != nTables && nPart != 1 && ((nTables - nPart) % 2 == 1)) {
                aFreq -= pFreqTable[ge];
                --ge;
            }
            // These are costs for the first pass, not real code lengths: 0 inside the table's own
            // range and 15 outside, so a group goes to the table whose range holds most of its
            // symbols.
            for (int v = 0; v < alphaSize; ++v)
                s->lenArea[nPart - 1][v] = (v >= gs && v <= ge) ? 0 : 15;
            gs = ge + 1;
            remF -= aFreq;
        }
    }
    // Four passes of selector choice and new lengths.
    for (int pass = 0; pass < 4; ++pass) {
        int32_t freq[kMaxTables][kMaxAlpha] = {};
        for (int g = 0; g < nSelectors; ++g) {
            const int lo = g * kGroup;
            const int hi = std::min(srcLen, lo + kGroup);
            int best = 0;
            uint32_t bestCost = UINT32_MAX;
            for (int t = 0; t < nTables; ++t) {
                uint32_t cost = 0;
                for (int i = lo; i < hi; ++i)
                    cost += s->lenArea[t][pSrc[i]];
                // From the second pass on a group costs at most 50 * 17 = 850, and 750 in the
                // first, so this cap does not change the choice. On equal cost the lower table
                // number wins.
                cost = std::min<uint32_t>(cost, 0xFFFF);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = t;
                }
            }
            sel[g] = static_cast<uint8_t>(best);
            for (int i = lo; i < hi; ++i)
                ++freq[best][pSrc[i]];
        }
        // Runs for unused tables too; their symbols all weigh 1 and get nearly equal lengths.
        // After the last pass the selectors are not chosen again, which is valid because every
        // table can code every symbol.
        for (int t = 0; t < nTables; ++t)
            ownsMakeCodeLengths(freq[t], alphaSize, s->lenArea[t]);
    }
    for (int t = 0; t < nTables; ++t)
        ownsAssignCodes(s->lenArea[t], alphaSize, s->codeArea[t]);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeHuff_BZ2_16u8u(int* pCode, int* pCodeLenBits, const uint16_t** ppSrc,
                                                              int* pSrcLen, uint8_t* pDst, int* pDstLen,
                                                              const uint8_t* pState)
{
    if (!pCode || !pCodeLenBits || !ppSrc || !pSrcLen)
        return StatusNullPointer;
    if (!*ppSrc || !pDst || !pDstLen || !pState)
        return StatusNullPointer;
    if (*pDstLen < 1)
        return StatusBadSize;
    const Bz2HuffEncState* s = reinterpret_cast<const Bz2HuffEncState*>(pState);
    // A negative length counts as empty input; the call then only writes out whole pending bytes.
    const int64_t n = *pSrcLen > 0 ? *pSrcLen : 0;
    // The symbols must be those the state was built for: no more groups than
    // it has selectors, no symbol outside its alphabet.
    if (n > int64_t(s->nSelectors) * kGroup || *pCodeLenBits < 0 || *pCodeLenBits > 32)
        return StatusBadArgument;
    const uint16_t* src = *ppSrc;
    for (int64_t i = 0; i < n; ++i)
        if (src[i] >= s->alphaSize)
            return StatusBadArgument;
    const uint8_t* sel = pState + kEncFixed;
    BitWriter w{static_cast<uint32_t>(*pCode), *pCodeLenBits, pDst, pDst + *pDstLen, false};
    // Selectors are counted from the first symbol of this call, so a block has to be passed whole;
    // a second call would start again at selector 0.
    for (int64_t i = 0; i < n; ++i) {
        const int t = sel[i / kGroup];
        const uint16_t v = src[i];
        w.put(static_cast<uint32_t>(s->codeArea[t][v]), s->lenArea[t][v]);
    }
    // Up to 7 bits stay pending when there is room. They go back through pCode and pCodeLenBits,
    // so that the next writer can continue in the middle of a byte.
    w.drain();
    *pCode = static_cast<int>(w.buf);
    *pCodeLenBits = w.count;
    *pDstLen = static_cast<int>(w.dst - pDst);
    *ppSrc = src + n;
    *pSrcLen = 0;
    return w.lost ? StatusWarnDstFull : StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsPackHuffContext_BZ2_16u8u(int* pCode, int* pCodeLenBits, uint8_t* pDst,
                                                                   int* pDstLen, uint8_t* pState)
{
    if (!pCode || !pCodeLenBits || !pDst || !pDstLen || !pState)
        return StatusNullPointer;
    if (*pDstLen < 1)
        return StatusBadSize;
    Bz2HuffEncState* s = reinterpret_cast<Bz2HuffEncState*>(pState);
    if (*pCodeLenBits < 0 || *pCodeLenBits > 32 || s->nTables < 2 || s->nTables > kMaxTables ||
        s->alphaSize < 1 || s->alphaSize > kMaxAlpha || s->nSelectors < 1 || s->nSelectors > 32767)
        return StatusBadArgument;
    BitWriter w{static_cast<uint32_t>(*pCode), *pCodeLenBits, pDst, pDst + *pDstLen, false};
    w.put(static_cast<uint32_t>(s->nTables), 3);
    w.put(static_cast<uint32_t>(s->nSelectors), 15);
    uint8_t* sel = pState + kEncFixed;
    // The ranks use the second half of the variable area, so the selectors stay intact for
    // zylsEncodeHuff_BZ2_16u8u.
    uint8_t* ranks = sel + s->nSelectors;
    uint8_t list[256];
    for (int i = 0; i < 256; ++i)
        list[i] = static_cast<uint8_t>(i);
    ownsMtfFwdList(sel, ranks, s->nSelectors, list);
    for (int g = 0; g < s->nSelectors; ++g) {
        // The list starts as 0, 1, 2 and so on, and selectors lie below nTables, so their ranks do
        // too. The clamp keeps the unary code within nTables bits whatever the state holds.
        const int r = ranks[g] < s->nTables ? ranks[g] : s->nTables - 1;
        // Rank 3 gives 16 - 2 = 14 in 4 bits, which is 1110.
        w.put((1u << (r + 1)) - 2, r + 1); // r ones and a zero
    }
    for (int t = 0; t < s->nTables; ++t) {
        // The start value is symbol 0's own length, so that symbol needs only its closing 0 bit.
        // Each later symbol is coded as steps from the one before: from 5 to 7 the bits are 10 10
        // 0.
        int cur = s->lenArea[t][0];
        w.put(static_cast<uint32_t>(cur), 5);
        for (int i = 0; i < s->alphaSize; ++i) {
            const int l = s->lenArea[t][i];
            while (cur < l) {
                w.put(2, 2);
                ++cur;
            }
            while (cur > l) {
                w.put(3, 2);
                --cur;
            }
            w.put(0, 1);
        }
    }
    w.drain();
    *pCode = static_cast<int>(w.buf);
    *pCodeLenBits = w.count;
    *pDstLen = static_cast<int>(w.dst - pDst);
    return w.lost ? StatusWarnDstFull : StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeHuffGetSize_BZ2_8u16u(int blockLen, int* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (blockLen < 1)
        return StatusBadSize;
    *pSize = static_cast<int>((int64_t(blockLen) + kGroup - 1) / kGroup + 9364);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeHuffInit_BZ2_8u16u(int alphaSize, uint8_t* pState)
{
    if (!pState)
        return StatusNullPointer;
    if (alphaSize < 1 || alphaSize > kMaxAlpha)
        return StatusBadSize;
    Bz2HuffDecState* s = reinterpret_cast<Bz2HuffDecState*>(pState);
    // Zero table and selector counts make zylsDecodeHuff_BZ2_8u16u return StatusFailed until a
    // table section has been read. The alphabet size must be known here, because the section does
    // not say how many lengths each table has.
    s->phase = 0;
    s->tableIndex = 0;
    s->groupIndex = 0;
    s->symIndex = 0;
    s->groupCount = 0;
    s->nTables = 0;
    s->nSelectors = 0;
    s->curLen = 0;
    s->alphaSize = alphaSize;
    return StatusOk;
}

namespace {

// Bit reader over the caller's buffer and the source.
struct BitReader {
    uint32_t buf;
    int32_t count;
    const uint8_t* src;
    const uint8_t* end;

    // Clears whatever lies below the valid bits, since fill() ORs new bytes in there. The test for
    // 0 avoids a shift by 32, which C++ leaves undefined.
    BitReader(uint32_t b, int32_t c, const uint8_t* s, const uint8_t* e)
        : buf(c > 0 ? b & (~0u << (32 - c)) : 0), count(c), src(s), end(e)
    {
    }

    // Tops the buffer up with whole bytes while they fit.
    void fill()
    {
        // Leaves at least 25 bits as long as the source lasts, enough for the 18-bit header or the
        // longest code of 20 bits.
        while (count <= 24 && src < end) {
            buf |= uint32_t(*src++) << (24 - count);
            count += 8;
        }
    }
    bool has(int n)
    {
        if (count < n)
            fill();
        return count >= n;
    }
    // n must be 1 to 32, because a shift by 32 is undefined.
    uint32_t peek(int n) const { return buf >> (32 - n); }
    void drop(int n)
    {
        buf = n == 32 ? 0 : buf << n;
        count -= n;
    }
};

} // namespace

// Over the reading rules: selector counts beyond 18002 (more than a 900000-byte
// block has) and code lengths that are over-subscribed give -200; symbol 0's
// length is read with steps like every other symbol's.
extern "C" ZYLCOMPRESS_API StatusCode zylsUnpackHuffContext_BZ2_8u16u(int* pCode, int* pCodeLenBits,
                                                                     const uint8_t** ppSrc, int* pSrcLen,
                                                                     uint8_t* pState)
{
    if (!pCode || !ppSrc || !pSrcLen || !pState || !pCodeLenBits)
        return StatusNullPointer;
    if (!*ppSrc)
        return StatusNullPointer;
    if (*pSrcLen < 1)
        return StatusBadSize;
    Bz2HuffDecState* s = reinterpret_cast<Bz2HuffDecState*>(pState);
    if (s->phase < 0 || s->phase > 2 || *pCodeLenBits < 0 || *pCodeLenBits > 32 || s->alphaSize < 1 ||
        s->alphaSize > kMaxAlpha)
        return StatusFailed;
    BitReader r{static_cast<uint32_t>(*pCode), *pCodeLenBits, *ppSrc, *ppSrc + *pSrcLen};
    // Progress is committed only at the end; -200 leaves everything as it was.
    Bz2HuffDecState p = *s;
    uint8_t* sel = ownsDecSelectors(pState);
    // Only the fields before lens are copied back. Selectors, lengths and finished tables are
    // written straight into the caller's state, and the saved counters tell how far they are
    // filled.
    auto save = [&](StatusCode st) {
        if (st == StatusBadStreamData)
            return st;
        std::memcpy(pState, &p, offsetof(Bz2HuffDecState, lens));
        *pCode = static_cast<int>(r.buf);
        *pCodeLenBits = r.count;
        *pSrcLen -= static_cast<int>(r.src - *ppSrc);
        *ppSrc = r.src;
        return st;
    };
    if (p.phase == 0) {
        // Both header fields are demanded at once, so a short source leaves the phase at 0 and the
        // bits read so far go back in the caller's buffer.
        if (!r.has(18))
            return save(StatusWarnSrcExhausted);
        const int nt = static_cast<int>(r.peek(3));
        r.drop(3);
        const int ns = static_cast<int>(r.peek(15));
        r.drop(15);
        if (nt < 2 || nt > kMaxTables || ns < 1 || ns > kMaxSelectors)
            return StatusBadStreamData;
        p.nTables = nt;
        p.nSelectors = ns;
        p.phase = 1;
        p.groupIndex = 0;
    }
    if (p.phase == 1) {
        while (p.groupIndex < p.nSelectors) {
            // Up to 7 ones and the zero after them; 7 or more ones are taken
            // as 7, which no table count admits.
            r.fill();
            int ones = 0;
            while (ones < 7 && ones < r.count && ((r.buf >> (31 - ones)) & 1))
                ++ones;
            // Tested before the check for missing bits, so a bad rank is refused even when its
            // closing zero has not arrived. With 3 tables the valid codes are 0, 10 and 110; 111
            // fails at once.
            if (ones >= p.nTables)
                return StatusBadStreamData;
            // All the bits at hand are ones, or there are none. The zero is still to come, so
            // nothing is dropped and the next call counts this rank from its start.
            if (ones == r.count)
                return save(StatusWarnSrcExhausted);
            r.drop(ones + 1);
            sel[p.groupIndex++] = static_cast<uint8_t>(ones);
        }
        uint8_t list[256];
        for (int i = 0; i < 256; ++i)
            list[i] = static_cast<uint8_t>(i);
        // Ranks become table numbers in place, and only once all have been read; a resumed call
        // therefore still finds plain ranks.
        ownsMtfInvList(sel, sel, p.nSelectors, list);
        p.phase = 2;
        p.tableIndex = 0;
        // -1 means that the 5-bit start length of the table has not been read yet.
        p.symIndex = -1;
    }
    while (p.tableIndex < p.nTables) {
        if (p.symIndex < 0) {
            if (!r.has(5))
                return save(StatusWarnSrcExhausted);
            const int v = static_cast<int>(r.peek(5));
            if (v < 1 || v > kMaxReadLen)
                return StatusBadStreamData;
            r.drop(5);
            p.curLen = v;
            p.symIndex = 0;
            p.pad = 0;
        }
        while (p.symIndex < p.alphaSize) {
            // Pairs 10 (up) or 11 (down), one direction within a symbol,
            // closed by a 0 bit; the direction so far is kept for a resume.
            if (!r.has(1))
                return save(StatusWarnSrcExhausted);
            // A 0 bit closes the symbol. curLen carries over as the start for the next one, while
            // the direction is free again.
            if (!(r.buf >> 31)) {
                r.drop(1);
                s->lens[p.symIndex++] = static_cast<uint8_t>(p.curLen);
                p.pad = 0;
                continue;
            }
            // The first bit of the pair was only looked at, so if the second is missing both are
            // read again on resume.
            if (!r.has(2))
                return save(StatusWarnSrcExhausted);
            const int d = ((r.buf >> 30) & 1) ? -1 : 1;
            if ((p.pad != 0 && d != p.pad) || p.curLen + d < 1 || p.curLen + d > kMaxReadLen)
                return StatusBadStreamData;
            p.pad = d;
            p.curLen += d;
            r.drop(2);
        }
        if (!ownsBuildDecodeTable(s->lens, p.alphaSize, s->tables[p.tableIndex]))
            return StatusBadStreamData;
        ++p.tableIndex;
        p.symIndex = -1;
    }
    // Readies the state for decoding the block from its first group, and also for reading the next
    // table section.
    p.phase = 0;
    p.tableIndex = 0;
    p.groupIndex = 0;
    p.symIndex = 0;
    p.groupCount = 0;
    return save(StatusOk);
}

// A stream that runs past the last selector without an end-of-block code,
// or holds a bit pattern that is no code of the table, gives -2.
extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeHuff_BZ2_8u16u(int* pCode, int* pCodeLenBits, const uint8_t** ppSrc,
                                                              int* pSrcLen, uint16_t* pDst, int* pDstLen,
                                                              uint8_t* pState)
{
    if (!pCode || !pCodeLenBits || !ppSrc || !pSrcLen)
        return StatusNullPointer;
    if (!*ppSrc || !pDst || !pDstLen || !pState)
        return StatusNullPointer;
    if (*pDstLen < 1)
        return StatusBadSize;
    Bz2HuffDecState* s = reinterpret_cast<Bz2HuffDecState*>(pState);
    if (*pCodeLenBits < 0 || *pCodeLenBits > 32 || s->nTables < 2 || s->nTables > kMaxTables ||
        s->nSelectors < 1 || s->nSelectors > kMaxSelectors || s->alphaSize < 1 || s->alphaSize > kMaxAlpha)
        return StatusFailed;
    // The selectors and tables must come from a table section that has been read to its end.
    const uint8_t* sel = ownsDecSelectors(pState);
    BitReader r{static_cast<uint32_t>(*pCode), *pCodeLenBits, *ppSrc, *ppSrc + *pSrcLen};
    const int cap = *pDstLen;
    int written = 0;
    StatusCode st = StatusOk;
    const int eob = s->alphaSize - 1;
    bool finished = false;
    while (true) {
        // The switch to the next selector waits until another symbol is wanted, so a call that
        // stops exactly at a group's end resumes correctly.
        if (s->groupCount == kGroup) {
            ++s->groupIndex;
            s->groupCount = 0;
        }
        if (s->groupIndex >= s->nSelectors || sel[s->groupIndex] >= s->nTables) {
            st = StatusFailed;
            break;
        }
        // Tested before decoding, so even the end-of-block code needs a free place in pDst.
        if (written >= cap) {
            st = StatusWarnDstFull;
            break;
        }
        if (r.count < 20)
            r.fill();
        // Waits for 20 bits, the longest code allowed, even if a shorter one would do, so one test
        // covers every length. The bits at hand go back to the caller for the next call.
        if (r.count < 20) {
            st = StatusWarnSrcExhausted;
            break;
        }
        const Bz2HuffDecTable& t = s->tables[sel[s->groupIndex]];
        int sym;
        const uint16_t f = t.fast[r.buf >> 24];
        if (f) {
            sym = f >> 5;
            r.drop(f & 31);
        } else {
            // No code of 8 bits or fewer matches. Lengths are tried from 9 up until the value
            // falls below that length's limit; passing maxLen means that the pattern is no code.
            int l = 9;
            int32_t code = static_cast<int32_t>(r.buf >> (32 - l));
            while (l <= t.maxLen && code >= t.limit[l]) {
                ++l;
                code = static_cast<int32_t>(r.buf >> (32 - l));
            }
            if (l > t.maxLen) {
                st = StatusFailed;
                break;
            }
            sym = t.perm[t.base[l] + code];
            r.drop(l);
        }
        // The end-of-block symbol is stored too, but it is not counted in *pDstLen.
        pDst[written] = static_cast<uint16_t>(sym);
        if (sym == eob) {
            finished = true;
            break;
        }
        ++written;
        ++s->groupCount;
    }
    // The caller's bit buffer, source position and lengths keep their values from entry.
    if (st == StatusFailed)
        return st;
    *pCode = static_cast<int>(r.buf);
    *pCodeLenBits = r.count;
    *pSrcLen -= static_cast<int>(r.src - *ppSrc);
    *ppSrc = r.src;
    *pDstLen = written;
    // The group counters go back to the start for the next block; its table section has to be read
    // first, as the tables are still those of this block.
    if (finished) {
        s->phase = 0;
        s->tableIndex = 0;
        s->groupIndex = 0;
        s->symIndex = 0;
        s->groupCount = 0;
        return StatusOk;
    }
    // Stopped inside the block: the source used up, or the destination full.
    return r.src == r.end ? StatusWarnSrcExhausted : st;
}
