// LZ77 stage of the deflate encoder: the level table and entry, the greedy
// matcher (hash chains, or a single probe through a rolling three-byte hash)
// and the lazy matcher, with the frame they share (checks, rebase, symbol
// storing, stopping points, write-back).
#include "zylcompress.h"

#include "compress/deflate/codes.h"
#include "compress/deflate/match.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace zyl::deflate;

constexpr DeflateLevelParams kLevels[30] = {
    {0, 0, 0, 0}, {4, 8, 8, 8}, {4, 16, 16, 9}, {4, 16, 16, 12}, {48, 32, 32, 16},
    {32, 8, 32, 16}, {128, 8, 256, 16}, {144, 8, 256, 16}, {192, 32, 258, 128}, {256, 32, 258, 258},
    {0, 0, 0, 0}, {3, 7, 8, 258}, {3, 8, 16, 258}, {5, 8, 16, 258}, {16, 32, 32, 258},
    {24, 6, 32, 16}, {120, 7, 256, 16}, {140, 7, 256, 16}, {192, 32, 258, 128}, {512, 32, 258, 258},
    {0, 0, 0, 0}, {4, 8, 8, 258}, {4, 16, 16, 258}, {4, 16, 16, 258}, {16, 32, 32, 258},
    {32, 8, 32, 16}, {128, 8, 256, 16}, {144, 8, 256, 16}, {192, 32, 258, 128}, {512, 32, 258, 258},
};

// Positions stay below this, so that E + 261 and similar never wrap.
constexpr int64_t kPosLimit = INT32_MAX - 1024;

// The call's view of positions, tables and symbol buffers.
struct Lz77 {
    const uint8_t* src;
    const uint8_t* win;
    int32_t I; // position of src[0]
    int32_t E; // one past the last source position
    int32_t N; // source bytes of the call
    int32_t W;
    uint32_t wmask;
    uint32_t hmask;
    int32_t* head;
    int32_t* prev;
    DeflateFreqEntry* litFreq;
    DeflateFreqEntry* distFreq;
    uint8_t* litBuf;
    uint16_t* distBuf;
    int32_t k;
    // Free symbol slots at entry; a symbol may be stored only while k < F.
    int32_t F;
    bool final;

    // Byte q (q >= I from the source, else through the window).
    const uint8_t* at(int32_t q) const { return q >= I ? src + (q - I) : win + (int64_t(q) - I); }
    const uint8_t* cur(int32_t q) const { return src + (q - I); }

    // A distance of 0 marks a literal, which is how the bit coder tells it from a match.
    void literal(uint8_t b)
    {
        litBuf[k] = b;
        distBuf[k] = 0;
        ++litFreq[b].freq;
        ++k;
    }
    // Takes len 3..258, stored as 0..255 to fit a byte. The matchers keep dist below W, so at most
    // 32767, and it fits 16 bits.
    void match(int32_t len, int32_t dist)
    {
        litBuf[k] = uint8_t(len - 3);
        distBuf[k] = uint16_t(dist);
        ++litFreq[257 + kLengthCodeOf[len - 3]].freq;
        ++distFreq[distCode(uint32_t(dist))].freq;
        ++k;
    }
    // Enters q into the chains and returns the entry it replaced.
    int32_t insert(int32_t q)
    {
        const uint32_t h = crc32cHash(cur(q)) & hmask;
        const int32_t c = head[h];
        // The old head becomes the entry after q, so a walk through prev goes from newer to older
        // positions.
        prev[uint32_t(q) & wmask] = c;
        head[h] = q;
        return c;
    }
    void insertRange(int32_t from, int32_t to)
    {
        for (int32_t q = from; q <= to; ++q)
            insert(q);
    }
    // A last position is not entered; its chain slot must not point forward
    // or before the call.
    void resetSlot(int32_t q)
    {
        int32_t& s = prev[uint32_t(q) & wmask];
        // -W is at or below p - W for any p from 0 up, so a walk that reads this slot ends there.
        if (s >= q || s < I)
            s = -W;
    }
    // The last positions of a final call, stored as literals.
    int32_t literalsToEnd(int32_t p, int32_t resetFrom)
    {
        for (; p < E && k < F; ++p) {
            if (p >= resetFrom)
                resetSlot(p);
            literal(*cur(p));
        }
        return p;
    }
};

int bytewiseLen(const uint8_t* a, const uint8_t* b, int maxLen)
{
    int n = 0;
    while (n < maxLen && a[n] == b[n])
        ++n;
    return n;
}

// Shifts stored positions by delta and holds them at -32768 or above, which is out of reach for
// any window. The sums are 64-bit so that none wraps. With W 32768 and I 100000, delta is -67232:
// entry 99000 becomes 31768, still within reach of position 32768, and 50000 becomes -17232, which
// is not.
void rebase(int32_t* table, uint32_t n, int64_t delta)
{
    for (uint32_t i = 0; i < n; ++i) {
        const int64_t e = std::max<int64_t>(table[i], -32768) + delta;
        table[i] = int32_t(std::max<int64_t>(std::min<int64_t>(e, INT32_MAX), -32768));
    }
}

struct Args {
    const uint8_t** ppSrc;
    uint32_t* pSrcLen;
    int32_t* pSrcIndex;
    const uint8_t* pWindow;
    uint32_t winSize;
    int32_t* pHashHead;
    int32_t* pHashPrev;
    uint32_t hashSize;
    DeflateFreqEntry* pLitLenFreq;
    DeflateFreqEntry* pDistFreq;
    uint8_t* pLitLenBuf;
    uint16_t* pDistBuf;
    int32_t* pBufLen;
    const DeflateLevelParams* pParams;
    int flush;
};

StatusCode checkArgs(const Args& a)
{
    if (!a.ppSrc || !a.pSrcLen || !a.pSrcIndex || !a.pWindow || !a.pHashHead || !a.pHashPrev || !a.pLitLenFreq ||
        !a.pDistFreq || !a.pLitLenBuf || !a.pDistBuf || !a.pBufLen || !*a.ppSrc || !a.pParams)
        return StatusNullPointer;
    if (a.winSize < 256 || a.winSize > 32768 || a.hashSize < 256 || a.hashSize > 65536)
        return StatusBadSize;
    return StatusOk;
}

// Rebase and the call's frame. Sources that would carry positions close to
// the int32 limit are coded in part (as if more input followed) and the rest
// is left to the next call.
Lz77 makeFrame(const Args& a, bool chains)
{
    uint32_t I = uint32_t(*a.pSrcIndex);
    const uint32_t W = a.winSize;
    uint32_t N = *a.pSrcLen;
    // For N below 2^31 the right side is INT32_MAX - N, so the test asks whether I + W + 2N
    // reaches INT32_MAX. With W 32768 and N 1048576 that happens from I = 2145353727 on. The new
    // index is W, which leaves room below it for a full window of nonnegative positions.
    if (I + W + N >= (N ^ 0x7FFFFFFFu) && I > W) {
        const int64_t delta = int64_t(W) - int64_t(I);
        rebase(a.pHashHead, a.hashSize, delta);
        if (chains)
            rebase(a.pHashPrev, W, delta);
        *a.pSrcIndex = int32_t(W);
        I = W;
    }
    Lz77 z{};
    z.src = *a.ppSrc;
    z.win = a.pWindow;
    z.I = *a.pSrcIndex;
    z.final = a.flush >= 2;
    const int64_t room = kPosLimit - int64_t(z.I);
    int64_t n = N;
    if (n > room) {
        n = std::max<int64_t>(room, 0);
        z.final = false;
    }
    z.N = int32_t(n);
    z.E = int32_t(int64_t(z.I) + n);
    z.W = int32_t(W);
    z.wmask = W - 1;
    z.hmask = a.hashSize - 1;
    z.head = a.pHashHead;
    z.prev = a.pHashPrev;
    z.litFreq = a.pLitLenFreq;
    z.distFreq = a.pDistFreq;
    z.litBuf = a.pLitLenBuf;
    z.distBuf = a.pDistBuf;
    z.k = 0;
    z.F = *a.pBufLen;
    return z;
}

void writeBack(const Args& a, const Lz77& z, int32_t p)
{
    // Consumed bytes are counted from z.I, the index after any rebase. The symbol buffers were
    // passed by value, so the caller learns the number of stored symbols from the drop in
    // *pBufLen.
    const int32_t used = p - z.I;
    *a.ppSrc += used;
    *a.pSrcLen -= uint32_t(used);
    *a.pSrcIndex = p;
    *a.pBufLen -= z.k;
}

// ---- Greedy matcher ------------------------------------------------------

// Inner positions of a match of length L at distance D starting at p.
void insertInner(Lz77& z, int32_t p, int32_t L, int32_t D, int32_t limit)
{
    if (L <= D) {
        if (L <= limit)
            z.insertRange(p + 1, p + L - 1);
    } else if (D <= limit) {
        // An overlapping match repeats with period D, so its early positions look like later ones
        // and at most the last D + 3 are entered. With L 20 and D 4, s is 13 and p + 13..p + 19 go
        // in. s is at least 1 because p itself is already in the chain.
        const int32_t s = L - D < 5 ? 1 : L - D - 3;
        z.insertRange(p + s, p + L - 1);
    }
}

int32_t greedyChains(Lz77& z, const DeflateLevelParams& prm)
{
    int32_t p = z.I;
    // Below this bound at least 262 bytes remain, enough for a match of 258 and for hashing its
    // inner positions.
    int32_t bound = z.E - 261;
    int32_t limit = prm.maxLazy;
    if (!z.final && z.N == 261) {
        bound = z.E - 260;
        limit = std::min(limit, 257);
    }
    while (p < bound && z.k < z.F) {
        int32_t c = z.insert(p);
        const int32_t lim = p - z.W;
        // Only distances below W are accepted. From W on, the chain slot of c may already hold a
        // newer position.
        if (c <= lim) {
            z.literal(*z.cur(p));
            ++p;
            continue;
        }
        const uint8_t* sp = z.cur(p);
        int32_t best = 3, bestPos = c;
        int32_t budget = prm.maxChain, examined = 1;
        for (;;) {
            const int32_t next = z.prev[uint32_t(c) & z.wmask];
            const uint8_t* cp = z.at(c);
            // A longer match must agree on the four bytes ending at offset best, so one load on
            // each side can reject a candidate before a full compare. With best 3 these are the
            // first four bytes, which makes 4 the shortest match here.
            if (load32(sp + best - 3) == load32(cp + best - 3)) {
                if (best < 32) {
                    int32_t L = equalPrefix32(sp, cp);
                    if (L > best) {
                        // A good match cuts the search to a quarter, and only once, as budget then
                        // no longer equals maxChain. With maxChain 128 the limit becomes 32
                        // candidates, counting those already examined.
                        if (L >= prm.goodLength && budget == prm.maxChain)
                            budget = prm.maxChain / 4;
                        if (L == 32)
                            L = extendMatch258(sp, cp, 32);
                        best = L;
                        bestPos = c;
                        if (best >= prm.niceLength)
                            break;
                    }
                } else {
                    const int32_t L = extendMatch258(sp, cp, 0);
                    if (L > best) {
                        best = L;
                        bestPos = c;
                    }
                    if (best >= prm.niceLength)
                        break;
                }
            }
            if (examined >= budget)
                break;
            ++examined;
            c = next;
            if (c <= lim)
                break;
        }
        if (best >= 4) {
            z.match(best, p - bestPos);
            insertInner(z, p, best, p - bestPos, limit);
            p += best;
        } else {
            z.literal(*sp);
            ++p;
        }
    }
    if (!z.final)
        return p;
    while (p < z.E - 3 && z.k < z.F) {
        int32_t c = z.insert(p);
        const int32_t lim = p - z.W;
        const uint8_t* sp = z.cur(p);
        // A match ends at E - 3 at the latest, so each position it enters still has four source
        // bytes from its start.
        const int32_t maxLen = std::min(258, z.E - 3 - p);
        int32_t best = 3, bestPos = c;
        for (int32_t n = 0; n < prm.maxChain && c > lim && best < maxLen; ++n) {
            const int32_t next = z.prev[uint32_t(c) & z.wmask];
            const uint8_t* cp = z.at(c);
            if (load32(sp + best - 3) == load32(cp + best - 3)) {
                const int32_t L = bytewiseLen(sp, cp, maxLen);
                if (L > best) {
                    best = L;
                    bestPos = c;
                    if (best >= prm.niceLength)
                        break;
                }
            }
            c = next;
        }
        if (best >= 4) {
            z.match(best, p - bestPos);
            insertInner(z, p, best, p - bestPos, prm.maxLazy);
            p += best;
        } else {
            z.literal(*sp);
            ++p;
        }
    }
    return z.literalsToEnd(p, z.I);
}

int32_t greedySingleProbe(Lz77& z)
{
    const uint8_t* b = z.src;
    // Seeded with the first two bytes; each step shifts in the byte two ahead of its position.
    // With hashSize 32768 the mask keeps 15 bits, and a byte has left the hash after three further
    // steps. With fewer than 3 source bytes no step runs.
    uint32_t h = z.N >= 3 ? (uint32_t(b[0]) << 5) ^ b[1] : 0;
    int32_t p = z.I;
    const auto step = [&](int32_t maxLen) {
        h = ((h << 5) ^ *z.cur(p + 2)) & z.hmask;
        const int32_t c = z.head[h];
        z.head[h] = p;
        if (c <= p - z.W) {
            z.literal(*z.cur(p));
            ++p;
            return;
        }
        const uint8_t* sp = z.cur(p);
        const int32_t L = maxLen == 258 ? matchLen258(sp, z.at(c)) : bytewiseLen(sp, z.at(c), maxLen);
        if (L < 3) {
            z.literal(*sp);
            ++p;
            return;
        }
        z.match(L, p - c);
        // h is built from the bytes before it, so it has to roll over each position of the match,
        // even though no search is made there.
        for (int32_t q = p + 1; q < p + L; ++q) {
            h = ((h << 5) ^ *z.cur(q + 2)) & z.hmask;
            z.head[h] = q;
        }
        p += L;
    };
    while (p < z.E - 260 && z.k < z.F)
        step(258);
    if (!z.final)
        return p;
    // The hash reads p + 2, so matches stop at E - 2 and the last two bytes are stored as
    // literals.
    while (p < z.E - 2 && z.k < z.F)
        step(std::min(258, z.E - 2 - p));
    for (; p < z.E && z.k < z.F; ++p)
        z.literal(*z.cur(p));
    return p;
}

// ---- Lazy matcher --------------------------------------------------------

struct Pending {
    // Describes position p - 1, whose symbol waits until p has been searched. From 4 up it is a
    // match length.
    int32_t len = 0; // 0 nothing pending, 3 no match
    int32_t dist = 0;
    uint8_t byte = 0;
};

// Candidate search at p with the pending length prevLen; main (wide compares,
// positions far from the end) or tail (bytewise, matches up to maxLen).
template <bool Tail>
int32_t lazySearch(const Lz77& z, const DeflateLevelParams& prm, int32_t p, int32_t c, int32_t prevLen,
    int32_t maxLen, int32_t& bestPos)
{
    const int32_t budget = prevLen >= prm.goodLength ? prm.maxChain / 4 : prm.maxChain;
    // The search starts from a pending match's length, so a larger result is a longer match and an
    // equal one means that none was found.
    int32_t best = prevLen >= 4 ? prevLen : 3;
    bestPos = c;
    const int32_t lim = p - z.W;
    if (budget <= 0 || c <= lim || (Tail && best >= maxLen))
        return best;
    const uint8_t* sp = z.cur(p);
    for (int32_t examined = 0;;) {
        const int32_t next = z.prev[uint32_t(c) & z.wmask];
        const uint8_t* cp = z.at(c);
        if (load32(sp + best - 3) == load32(cp + best - 3)) {
            if constexpr (Tail) {
                const int32_t L = bytewiseLen(sp, cp, maxLen);
                if (L > best) {
                    best = L;
                    bestPos = c;
                    if (best >= prm.niceLength || best >= maxLen)
                        break;
                }
            } else if (best < 32) {
                int32_t L = equalPrefix32(sp, cp);
                if (L >= best) {
                    bestPos = c;
                    // The nice length is tested only once a match reaches 32 bytes; shorter ones
                    // do not end this search, unlike in greedyChains.
                    if (L == 32) {
                        best = extendMatch258(sp, cp, 32);
                        if (best >= prm.niceLength)
                            break;
                    } else {
                        best = L;
                    }
                }
            } else {
                const int32_t L = extendMatch258(sp, cp, 0);
                if (L > best) {
                    best = L;
                    bestPos = c;
                }
                if (best >= prm.niceLength)
                    break;
            }
        }
        if (++examined >= budget)
            break;
        c = next;
        if (c <= lim)
            break;
    }
    return best;
}

// One position of the lazy loops: search (unless the pending match is long
// enough) and decide between the pending symbol and the current one.
template <bool Tail>
void lazyStep(Lz77& z, const DeflateLevelParams& prm, int32_t& p, Pending& pd)
{
    const int32_t c = z.insert(p);
    int32_t cur = pd.len, curPos = c;
    // A pending match of maxLazy or more skips the search; cur then equals pd.len and the pending
    // match wins.
    if (pd.len < prm.maxLazy)
        cur = lazySearch<Tail>(z, prm, p, c, pd.len, Tail ? std::min(258, z.E - 3 - p) : 258, curPos);
    if (pd.len < 2) {
        pd = {cur, p - curPos, *z.cur(p)};
        ++p;
    } else if (pd.len >= cur && pd.len >= 4) {
        z.match(pd.len, pd.dist);
        // The pending match began at p - 1 and p is already entered, so the range runs from p + 1
        // to the last matched byte at p + len - 2. An overlapping match skips early positions as
        // in insertInner: length 20 at distance 4 enters p + 13..p + 18.
        const int32_t r = pd.len - pd.dist;
        z.insertRange(p + 1 + (r >= 5 ? r - 4 : 0), p + pd.len - 2);
        p += pd.len - 1;
        pd.len = 0;
    } else {
        // A longer match at p turns p - 1 into a literal: a pending 5 against a 7 found here
        // stores one literal and makes the 7 pending.
        z.literal(pd.byte);
        pd = {cur, p - curPos, *z.cur(p)};
        ++p;
    }
}

// Greedy path of the lazy matcher: too few free slots or too little source.
int32_t lazyGreedyPath(Lz77& z, const DeflateLevelParams& prm)
{
    int32_t p = z.I;
    const auto step = [&](int32_t maxLen) {
        int32_t c = z.insert(p);
        const int32_t lim = p - z.W;
        const uint8_t* sp = z.cur(p);
        int32_t best = 3, bestPos = c;
        // On this path maxChain alone limits the search; the other level parameters are not used.
        for (int32_t n = 0; n < prm.maxChain && c > lim && best < maxLen; ++n) {
            const int32_t next = z.prev[uint32_t(c) & z.wmask];
            const uint8_t* cp = z.at(c);
            if (load32(sp + best - 3) == load32(cp + best - 3)) {
                const int32_t L = bytewiseLen(sp, cp, maxLen);
                if (L > best) {
                    best = L;
                    bestPos = c;
                }
            }
            c = next;
        }
        if (best >= 4) {
            const int32_t d = p - bestPos;
            z.match(best, d);
            const int32_t r = best - d;
            z.insertRange(p + (r >= 5 ? r - 3 : 1), p + best - 1);
            p += best;
        } else {
            z.literal(*sp);
            ++p;
        }
    };
    int32_t bound = z.E - 261, maxLen = 258;
    if (!z.final && z.N == 261) {
        bound = z.E - 260;
        maxLen = 257;
    }
    while (p < bound && z.k < z.F)
        step(maxLen);
    if (!z.final)
        return p;
    while (p < z.E - 3 && z.k < z.F)
        step(std::min(258, z.E - 3 - p));
    return z.literalsToEnd(p, z.I);
}

int32_t lazy(Lz77& z, const DeflateLevelParams& prm)
{
    if (z.F < 2 || z.I >= z.E - 261)
        return lazyGreedyPath(z, prm);
    int32_t p = z.I;
    Pending pd;
    // Each step stores at most one symbol, and the slot held back by F - 1 takes the symbol still
    // pending after the loops.
    while (p < z.E - 261 && z.k < z.F - 1)
        lazyStep<false>(z, prm, p, pd);
    if (z.final)
        while (p < z.E - 3 && z.k < z.F - 1)
            lazyStep<true>(z, prm, p, pd);
    // Pending state is local to the call, so the symbol for p - 1 has to be stored now.
    if (pd.len >= 4) {
        z.match(pd.len, pd.dist);
        z.insertRange(p + 1, p + pd.len - 2);
        p += pd.len - 1;
    } else if (pd.len == 3) {
        z.literal(pd.byte);
    }
    if (!z.final)
        return p;
    return z.literalsToEnd(p, z.E - 3);
}

StatusCode runGreedy(const Args& a)
{
    if (const StatusCode s = checkArgs(a))
        return s;
    const DeflateLevelParams prm = *a.pParams;
    // A maxChain of 0 selects the single probe, which uses none of the other limits, so they are
    // checked only for chains.
    if (prm.maxChain < 0 ||
        (prm.maxChain > 0 && (prm.goodLength < 4 || prm.niceLength < 4 || prm.maxLazy < 4)))
        return StatusBadArgument;
    Lz77 z = makeFrame(a, prm.maxChain > 0);
    int32_t p = z.I;
    // With no free slot nothing is coded, though a rebase may still have moved the tables and the
    // index.
    if (z.F > 0)
        p = prm.maxChain > 0 ? greedyChains(z, prm) : greedySingleProbe(z);
    writeBack(a, z, p);
    return StatusOk;
}

StatusCode runLazy(const Args& a)
{
    if (const StatusCode s = checkArgs(a))
        return s;
    const DeflateLevelParams prm = *a.pParams;
    if (prm.maxChain < 1 || prm.goodLength < 4 || prm.niceLength < 4 || prm.maxLazy < 4)
        return StatusBadArgument;
    Lz77 z = makeFrame(a, true);
    int32_t p = z.I;
    if (z.F > 0)
        p = lazy(z, prm);
    writeBack(a, z, p);
    return StatusOk;
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsDeflateLZ77Fast_8u(const uint8_t** ppSrc, uint32_t* pSrcLen,
    int32_t* pSrcIndex, const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead, int32_t* pHashPrev,
    uint32_t hashSize, DeflateFreqEntry* pLitLenFreq, DeflateFreqEntry* pDistFreq, uint8_t* pLitLenBuf,
    uint16_t* pDistBuf, int32_t* pBufLen, const DeflateLevelParams* pParams, int flush)
{
    return runGreedy({ppSrc, pSrcLen, pSrcIndex, pWindow, winSize, pHashHead, pHashPrev, hashSize, pLitLenFreq,
        pDistFreq, pLitLenBuf, pDistBuf, pBufLen, pParams, flush});
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDeflateLZ77Slow_8u(const uint8_t** ppSrc, uint32_t* pSrcLen,
    int32_t* pSrcIndex, const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead, int32_t* pHashPrev,
    uint32_t hashSize, DeflateFreqEntry* pLitLenFreq, DeflateFreqEntry* pDistFreq, uint8_t* pLitLenBuf,
    uint16_t* pDistBuf, int32_t* pBufLen, const DeflateLevelParams* pParams, int flush)
{
    return runLazy({ppSrc, pSrcLen, pSrcIndex, pWindow, winSize, pHashHead, pHashPrev, hashSize, pLitLenFreq,
        pDistFreq, pLitLenBuf, pDistBuf, pBufLen, pParams, flush});
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDeflateLZ77_8u(const uint8_t** ppSrc, uint32_t* pSrcLen,
    int32_t* pSrcIndex, const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead, int32_t* pHashPrev,
    uint32_t hashSize, DeflateFreqEntry* pLitLenFreq, DeflateFreqEntry* pDistFreq, uint8_t* pLitLenBuf,
    uint16_t* pDistBuf, int32_t* pBufLen, int level, int flush)
{
    // The cast turns negative levels into large values, so one test covers both ends.
    if (unsigned(level) > 29)
        return StatusBadSize;
    const DeflateLevelParams params = kLevels[level];
    // The last digit picks the matcher and the full level picks the row: 14 runs greedy and 15
    // lazy, each with its own limits.
    if (level % 10 <= 4)
        return zylsDeflateLZ77Fast_8u(ppSrc, pSrcLen, pSrcIndex, pWindow, winSize, pHashHead, pHashPrev, hashSize,
            pLitLenFreq, pDistFreq, pLitLenBuf, pDistBuf, pBufLen, &params, flush);
    return zylsDeflateLZ77Slow_8u(ppSrc, pSrcLen, pSrcIndex, pWindow, winSize, pHashHead, pHashPrev, hashSize,
        pLitLenFreq, pDistFreq, pLitLenBuf, pDistBuf, pBufLen, &params, flush);
}
