// Fastest deflate encoder: one hash probe per position, every symbol coded
// into bits at once with the fixed codes or caller tables; and its
// statistics pass, which counts the symbols the same matcher would choose.
#include "zylcompress.h"

#include "compress/deflate/codes.h"
#include "compress/deflate/match.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

using namespace zyl::deflate;

constexpr int32_t kFastestHashPosFloor = -32768; // FastestHashPosFloor
constexpr int64_t kPosLimit = INT32_MAX - 1024;

struct Field {
    uint32_t bits;
    uint32_t n;
};

// Codes as the coder puts them: literal/length codes, each length code
// joined with its extra bits for every match length, distance codes. Lengths
// are cut to 15 bits so that no symbol takes more than 48 bits.
struct Codes {
    Field lit[256];
    Field len[256]; // by length - 3
    Field dist[30];
};

Field field(uint32_t code, uint32_t len)
{
    const uint32_t n = std::min<uint32_t>(len, 15);
    return {code & ((1u << n) - 1), n};
}

void buildCodes(Codes& c, const DeflateHuffCode* lit, const DeflateHuffCode* dist)
{
    for (int i = 0; i < 256; ++i)
        c.lit[i] = field(lit[i].code, lit[i].len);
    for (int j = 0; j < 256; ++j) {
        const int lc = kLengthCodeOf[j];
        const Field f = field(lit[257 + lc].code, lit[257 + lc].len);
        c.len[j] = {f.bits | (uint32_t(j + 3 - kLengthBase[lc]) << f.n), f.n + kLengthExtra[lc]};
    }
    for (int e = 0; e < kDistCodes; ++e)
        c.dist[e] = field(dist[e].code, dist[e].len);
}

// The fixed code of RFC 1951 (bit-reversed), as a caller table would hold it.
struct FixedTables {
    DeflateHuffCode lit[288];
    DeflateHuffCode dist[32];
};
constexpr FixedTables kFixed = [] {
    FixedTables t{};
    for (int s = 0; s < 288; ++s) {
        uint32_t code, len;
        if (s < 144) {
            code = 0x30 + s, len = 8;
        } else if (s < 256) {
            code = 0x190 + (s - 144), len = 9;
        } else if (s < 280) {
            code = s - 256, len = 7;
        } else {
            code = 0xC0 + (s - 280), len = 8;
        }
        t.lit[s] = {uint16_t(reverseBits(code, int(len))), uint16_t(len)};
    }
    for (int d = 0; d < 32; ++d)
        t.dist[d] = {uint16_t(reverseBits(uint32_t(d), 5)), 5};
    return t;
}();

// Positions, addressing and the hash table of a call.
struct Frame {
    const uint8_t* src;
    const uint8_t* win;
    int32_t p0;
    int32_t E;
    int32_t W;
    uint32_t hmask;
    int32_t* head;
    bool final;

    const uint8_t* at(int32_t q) const { return (q >= p0 ? src : win) + (int64_t(q) - p0); }
    const uint8_t* cur(int32_t q) const { return src + (q - p0); }
    uint32_t hash(int32_t q) const { return crc32cHash(cur(q)) & hmask; }
};

// Rebase (hash heads only) and the call's frame; sources whose positions
// would come close to the int32 limit are coded in part.
Frame makeFrame(const uint8_t* src, int32_t* pSrcIndex, int32_t srcLen, const uint8_t* win, int32_t winSize,
    int32_t* head, int32_t hashSize, int flush, bool rebase)
{
    if (rebase) {
        const uint32_t I = uint32_t(*pSrcIndex), W = uint32_t(winSize), N = uint32_t(srcLen);
        if (I + W + N >= (N ^ 0x7FFFFFFFu) && I > W) {
            const int64_t delta = int64_t(W) - int64_t(I);
            for (int32_t i = 0; i < hashSize; ++i) {
                const int64_t e = std::max<int64_t>(head[i], kFastestHashPosFloor) + delta;
                head[i] = int32_t(std::clamp<int64_t>(e, kFastestHashPosFloor, INT32_MAX));
            }
            *pSrcIndex = int32_t(W);
        }
    }
    Frame f{};
    f.src = src;
    f.win = win;
    f.p0 = *pSrcIndex;
    f.final = flush >= 2;
    int64_t n = std::max<int32_t>(srcLen, 0);
    const int64_t room = std::max<int64_t>(kPosLimit - int64_t(f.p0), 0);
    if (n > room) {
        n = room;
        f.final = false;
    }
    f.E = int32_t(f.p0 + n);
    f.W = winSize;
    f.hmask = uint32_t(hashSize) - 1;
    f.head = head;
    return f;
}

// Bytes equal to the 4 already compared, two at a time, up to maxLen.
int32_t lengthFrom4(const uint8_t* a, const uint8_t* b, int32_t maxLen)
{
    int32_t n = 4;
    while (n + 1 < maxLen && a[n] == b[n] && a[n + 1] == b[n + 1])
        n += 2;
    while (n < maxLen && a[n] == b[n])
        ++n;
    return n;
}

// The bit writer and the coding phases.
struct Coder {
    Frame f;
    const Codes* c;
    uint8_t* out;      // next byte
    int64_t room;      // bytes left before dstLen
    uint64_t acc;      // pending bits: fewer than 8 between symbols, at most 16 at the end
    uint32_t n;
    int32_t p;         // next position to code

    void putLiteral(uint8_t b)
    {
        acc |= uint64_t(c->lit[b].bits) << n;
        n += c->lit[b].n;
    }
    void putMatch(int32_t L, int32_t D)
    {
        const Field& l = c->len[L - 3];
        acc |= uint64_t(l.bits) << n;
        n += l.n;
        const int e = distCode(uint32_t(D));
        const Field& d = c->dist[e];
        acc |= uint64_t(d.bits | (uint32_t(D - kDistBase[e]) << d.n)) << n;
        n += d.n + kDistExtra[e];
    }
    uint32_t matchBits(int32_t L, int32_t D) const
    {
        const int e = distCode(uint32_t(D));
        return c->len[L - 3].n + c->dist[e].n + kDistExtra[e];
    }
    // Careful phases: a symbol is emitted only when what the room cannot take
    // of it fits the 16 pending bits the caller keeps, so no bit is lost.
    bool fits(uint32_t bits) const { return int64_t(n + bits) <= 8 * room + 16; }
    void storeExact()
    {
        while (n >= 8 && room > 0) {
            *out++ = uint8_t(acc);
            acc >>= 8;
            n -= 8;
            --room;
        }
    }

    void bulk();
    bool careful(int32_t bound, bool final);
    void finish();
};

// Three positions a step: hashes of p, p + 1, p + 2 first, then the first of
// them whose candidate (or, for a candidate out of reach, the position just
// before it) matches four bytes becomes a match.
void Coder::bulk()
{
    // The coder's state in locals, so that the loop keeps it in registers.
    const uint8_t* const src = f.src;
    const uint8_t* const win = f.win;
    const int32_t p0 = f.p0, W = f.W, end = f.E - 274;
    const uint32_t hmask = f.hmask;
    int32_t* const head = f.head;
    const Field* const lit = c->lit;
    const Field* const len = c->len;
    const Field* const dist = c->dist;
    uint8_t* o = out;
    int64_t r = room;
    uint64_t a = acc;
    uint32_t k = n;
    int32_t q0 = p;
    const auto at = [&](int32_t q) { return (q >= p0 ? src : win) + (int64_t(q) - p0); };
    const auto hash = [&](int32_t q) { return crc32cHash(src + (q - p0)) & hmask; };
    const auto flush = [&] { // eight bytes stored, whole bytes kept
        store64(o, a);
        const uint32_t bytes = k >> 3;
        o += bytes;
        r -= bytes;
        a >>= bytes * 8;
        k &= 7;
    };
    const auto literal = [&](uint8_t b) {
        a |= uint64_t(lit[b].bits) << k;
        k += lit[b].n;
    };
    // The first position is a literal; it enters the table like any other.
    head[hash(q0)] = q0;
    literal(src[q0 - p0]);
    flush();
    ++q0;
    // A step puts at most three symbols of 48 bits: 18 bytes, and the last
    // eight-byte store reaches at most 20 bytes ahead.
    while (q0 < end && r >= 32) {
        const uint32_t h0 = hash(q0), h1 = hash(q0 + 1), h2 = hash(q0 + 2);
        int32_t cand[3] = {head[h0], head[h1], head[h2]};
        head[h0] = q0;
        head[h1] = q0 + 1;
        head[h2] = q0 + 2;
        int j = 0;
        for (; j < 3; ++j) {
            const int32_t q = q0 + j;
            if (cand[j] < q - W)
                cand[j] = q - 1; // out of reach: the byte before instead
            if (load32(at(cand[j])) == load32(src + (q - p0)))
                break;
        }
        // Up to three literals (45 bits) go in before one flush.
        for (int i = 0; i < j; ++i)
            literal(src[q0 + i - p0]);
        if (j)
            flush();
        if (j == 3) {
            q0 += 3;
            continue;
        }
        const int32_t q = q0 + j;
        const uint8_t* x = src + (q - p0);
        const uint8_t* y = at(cand[j]);
        const uint64_t diff = load64(x) ^ load64(y);
        const int32_t L = diff ? int32_t(__builtin_ctzll(diff) >> 3) : matchLen258(x, y);
        const int32_t D = q - cand[j];
        const int e = distCode(uint32_t(D));
        a |= uint64_t(len[L - 3].bits) << k;
        k += len[L - 3].n;
        a |= uint64_t(dist[e].bits | (uint32_t(D - kDistBase[e]) << dist[e].n)) << k;
        k += dist[e].n + kDistExtra[e];
        flush();
        head[hash(q + 1)] = q + 1;
        head[hash(q + 2)] = q + 2;
        head[hash(q + 3)] = q + 3;
        q0 = q + L;
    }
    out = o;
    room = r;
    acc = a;
    n = k;
    p = q0;
}

// One position at a time below bound (careful phase; with final, the final
// phase: matches up to the end, stores only of positions with four bytes).
// Returns false when the destination stopped the coding.
bool Coder::careful(int32_t bound, bool final)
{
    while (p < bound) {
        storeExact(); // whole bytes the previous call could not write
        if (room <= 0)
            return false;
        const uint32_t h = f.hash(p);
        const int32_t c0 = f.head[h];
        f.head[h] = p;
        const uint8_t* a = f.cur(p);
        if (c0 > p - f.W && room >= 4 && load32(f.at(c0)) == load32(a)) {
            const int32_t maxLen = final ? std::min<int32_t>(258, f.E - p) : 258;
            const int32_t L = lengthFrom4(a, f.at(c0), maxLen);
            const int32_t D = p - c0;
            // A match that the room cannot take becomes a literal, which
            // always fits: coding goes on as long as there is room.
            if (fits(matchBits(L, D))) {
                putMatch(L, D);
                storeExact();
                for (int32_t k = 1; k <= 3; ++k)
                    if (!final || p + k + 3 < f.E)
                        f.head[f.hash(p + k)] = p + k;
                p += L;
                continue;
            }
        }
        if (!fits(c->lit[*a].n)) {
            f.head[h] = c0; // p stays uncoded
            return false;
        }
        putLiteral(*a);
        storeExact();
        ++p;
    }
    return true;
}

// The last bytes of a final call, literals without hashing.
void Coder::finish()
{
    while (p < f.E) {
        storeExact();
        if (room <= 0)
            return;
        const uint8_t b = *f.cur(p);
        if (!fits(c->lit[b].n))
            return;
        putLiteral(b);
        storeExact();
        ++p;
    }
}

struct Streams {
    const uint8_t** ppSrc;
    int32_t* pSrcLen;
    int32_t* pSrcIndex;
    const uint8_t* pWindow;
    int32_t winSize;
    int32_t* pHashHead;
    int32_t hashSize;
    uint16_t* pPendingBits;
    int32_t* pPendingCount;
    uint8_t* pDst;
    int32_t dstLen;
    int32_t* pDstIndex;
};

bool badSizes(int32_t winSize, int32_t hashSize)
{
    return winSize < 256 || winSize > 32768 || hashSize < 256 || hashSize > 65536;
}

// The pending bits are one uint16, and the index counts the bytes written
// towards dstLen: a pending count outside 0..16, a negative index or an
// index not below dstLen cannot describe room to write in.
bool badBitState(const Streams& s)
{
    return *s.pPendingCount < 0 || *s.pPendingCount > 16 || *s.pDstIndex < 0 || *s.pDstIndex >= s.dstLen;
}

StatusCode encode(const Streams& s, const DeflateHuffCode* lit, const DeflateHuffCode* dist, const uint8_t* header,
    int32_t headerBits, int flush)
{
    uint32_t q = uint32_t(*s.pPendingCount);
    uint64_t acc = q ? uint64_t(*s.pPendingBits) & ((1u << q) - 1) : 0;
    uint8_t* out = s.pDst;
    int64_t room = int64_t(s.dstLen) - *s.pDstIndex;
    if (header && *s.pSrcIndex == 0) {
        // Header bits 3 and up follow the pending bits; the caller has put
        // the block's first three bits among them.
        const int64_t from = 3, to = std::max<int64_t>(headerBits, 3);
        for (int64_t i = from; i < to;) {
            const int64_t take = std::min<int64_t>(to - i, 8 - (i & 7));
            const uint32_t bits = (uint32_t(header[i >> 3]) >> (i & 7)) & ((1u << take) - 1);
            acc |= uint64_t(bits) << q;
            q += uint32_t(take);
            i += take;
            while (q >= 8) {
                *out++ = uint8_t(acc);
                acc >>= 8;
                q -= 8;
                --room;
            }
        }
    }
    Codes codes;
    buildCodes(codes, lit, dist);
    Coder c{};
    c.f = makeFrame(*s.ppSrc, s.pSrcIndex, *s.pSrcLen, s.pWindow, s.winSize, s.pHashHead, s.hashSize, flush, true);
    c.c = &codes;
    c.out = out;
    c.room = room;
    c.acc = acc;
    c.n = q;
    c.p = c.f.p0;
    if (room >= 8 && c.f.p0 < int64_t(c.f.E) - 274)
        c.bulk();
    else if (header && c.f.E <= 274 && c.f.E >= 33 && c.f.E > c.f.p0 && c.fits(codes.lit[*c.f.cur(c.p)].n)) {
        c.f.head[c.f.hash(c.p)] = c.p;
        c.putLiteral(*c.f.cur(c.p));
        c.storeExact();
        ++c.p;
    }
    const bool more = c.careful(c.f.E - 258, false);
    if (more && c.f.final && c.careful(c.f.E - 3, true))
        c.finish();
    const int32_t used = c.p - c.f.p0;
    *s.ppSrc += used;
    *s.pSrcLen -= used;
    *s.pSrcIndex = c.p;
    *s.pDstIndex = int32_t(s.dstLen - c.room);
    *s.pPendingBits = uint16_t(c.acc);
    *s.pPendingCount = int32_t(c.n);
    return StatusOk;
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsDeflateLZ77FastestPrecompHeader_8u(const uint8_t** ppSrc,
    int32_t* pSrcLen, int32_t* pSrcIndex, const uint8_t* pWindow, int32_t winSize, int32_t* pHashHead,
    int32_t hashSize, uint16_t* pPendingBits, int32_t* pPendingCount, uint8_t* pDst, int32_t dstLen,
    int32_t* pDstIndex, const DeflateHuffCode* pLitLenCodes, const DeflateHuffCode* pDistCodes,
    const uint8_t* pHeader, int32_t headerBits, int flush)
{
    if (!ppSrc || !pSrcLen || !pSrcIndex || !pWindow || !pHashHead || !pPendingBits || !pPendingCount || !pDst ||
        !pDstIndex)
        return StatusNullPointer;
    const Streams s{ppSrc, pSrcLen, pSrcIndex, pWindow, winSize, pHashHead, hashSize, pPendingBits, pPendingCount,
        pDst, dstLen, pDstIndex};
    if (!pLitLenCodes && !pDistCodes) {
        // Fixed codes (ownsDeflateFastestFixed_8u): no header step.
        if (!*ppSrc)
            return StatusNullPointer;
        if (badSizes(winSize, hashSize) || badBitState(s))
            return StatusBadSize;
        return encode(s, kFixed.lit, kFixed.dist, nullptr, 0, flush);
    }
    if (!*ppSrc || !pLitLenCodes || !pDistCodes)
        return StatusNullPointer;
    if (badSizes(winSize, hashSize) || badBitState(s))
        return StatusBadSize;
    if (pHeader && headerBits < 1)
        return StatusBadSize;
    if (!pHeader && *pSrcIndex == 0)
        return StatusNullPointer;
    if (pHeader && *pSrcIndex == 0) {
        // The header goes at pDst, whose room is what dstLen leaves after
        // the bytes already written.
        const int64_t t = int64_t(*pPendingCount) + std::max<int64_t>(headerBits - 3, 0);
        if ((t >> 3) + 1 > int64_t(dstLen) - *pDstIndex)
            return StatusBadSize;
    }
    return encode(s, pLitLenCodes, pDistCodes, pHeader, headerBits, flush);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDeflateLZ77Fastest_8u(const uint8_t** ppSrc, int32_t* pSrcLen,
    int32_t* pSrcIndex, const uint8_t* pWindow, int32_t winSize, int32_t* pHashHead, int32_t hashSize,
    uint16_t* pPendingBits, int32_t* pPendingCount, uint8_t* pDst, int32_t dstLen, int32_t* pDstIndex,
    const DeflateHuffCode* pLitLenCodes, const DeflateHuffCode* pDistCodes, int flush)
{
    return zylsDeflateLZ77FastestPrecompHeader_8u(ppSrc, pSrcLen, pSrcIndex, pWindow, winSize, pHashHead, hashSize,
        pPendingBits, pPendingCount, pDst, dstLen, pDstIndex, pLitLenCodes, pDistCodes, nullptr, 0, flush);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDeflateLZ77FastestGetStat_8u(const uint8_t** ppSrc, int32_t* pSrcLen,
    int32_t* pSrcIndex, const uint8_t* pWindow, int32_t winSize, int32_t* pHashHead, int32_t hashSize,
    int32_t* pLitLenStat, int32_t* pDistStat, int flush)
{
    if (!ppSrc || !pSrcLen || !pSrcIndex || !pWindow || !pHashHead)
        return StatusNullPointer;
    if (!*ppSrc || !pLitLenStat || !pDistStat)
        return StatusNullPointer;
    if (badSizes(winSize, hashSize))
        return StatusBadSize;
    Frame f = makeFrame(*ppSrc, pSrcIndex, *pSrcLen, pWindow, winSize, pHashHead, hashSize, flush, false);
    int32_t p = f.p0;
    const auto count = [&](int32_t bound, bool final) {
        while (p < bound) {
            const uint32_t h = f.hash(p);
            const int32_t c = f.head[h];
            f.head[h] = p;
            const uint8_t* a = f.cur(p);
            if (c > p - f.W && load32(f.at(c)) == load32(a)) {
                const int32_t L = lengthFrom4(a, f.at(c), final ? std::min<int32_t>(258, f.E - p) : 258);
                for (int32_t k = 1; k <= 3; ++k)
                    if (!final || p + k + 3 < f.E)
                        f.head[f.hash(p + k)] = p + k;
                ++pDistStat[distCode(uint32_t(p - c))];
                ++pLitLenStat[257 + kLengthCodeOf[L - 3]];
                p += L;
            } else {
                ++pLitLenStat[*a];
                ++p;
            }
        }
    };
    count(f.E - 258, false);
    if (f.final) {
        count(f.E - 3, true);
        for (; p < f.E; ++p)
            ++pLitLenStat[*f.cur(p)];
    }
    const int32_t used = p - f.p0;
    *ppSrc += used;
    *pSrcLen -= used;
    *pSrcIndex = p;
    return StatusOk;
}
