// Inflate: decoding of one deflate block's Huffman-coded data, call by call.
//
// A symbol-by-symbol decoder handles the ends of the input and the room and
// every suspension; while plenty of both remain, a fast loop decodes with a
// 64-bit bit buffer refilled eight bytes at a time and copies matches with
// wide stores. Both read the same tables and give the same output.
#include "zylcompress.h"

#include "compress/inflate/tables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE4_1__) || defined(__AVX2__)
#include <immintrin.h>
#endif

namespace zyl::inflate {
namespace {

// The fast loop runs while this much source and room remain: two refills of
// at most 8 bytes, and the longest match plus the copy's overshoot.
constexpr int64_t kFastSrcMargin = 16;
constexpr int64_t kFastDstMargin = 258 + 48;

inline uint64_t load64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// A table entry in the general encoding (info byte, value or base).
struct Entry {
    uint32_t info;
    uint32_t val;
};

// Table access of the general and fixed kinds.
struct General {
    const GeneralTables* t;
    static constexpr uint32_t kFirstBits = 10;
    // A first-level entry up to this info value is a literal; from there
    // below 16 it leads to a second-level entry.
    static constexpr uint32_t kDirectLiteral = 10;
    static constexpr bool kLongCodes = true;

    Entry lit(uint64_t buf) const
    {
        const uint32_t i = uint32_t(buf) & 1023;
        Entry e{t->litInfo1[i], t->litVal1[i]};
        if ((e.info & 15) > 10) [[unlikely]] {
            const uint32_t n = e.info & 15;
            const uint32_t j = (2 * e.val + (kBitReverse5[(buf >> 10) & 31] >> (15 - n))) & 511;
            e = {t->litInfo2[j], t->litVal2[j]};
        }
        return e;
    }
    Entry dist(uint64_t buf) const
    {
        const uint32_t i = uint32_t(buf) & 1023;
        Entry e{t->distInfo1[i], t->distBase1[i]};
        if ((e.info & 15) > 10) [[unlikely]] {
            const uint32_t n = e.info & 15;
            const uint32_t j = (e.val + (kBitReverse5[(buf >> 10) & 31] >> (15 - n))) & 255;
            e = {t->distInfo2[j], t->distBase2[j]};
        }
        return e;
    }
    // Bits to hold before the first-level lookups, and for a long-code
    // entry the group's longest length.
    uint32_t litFirst() const { return kFirstBits; }
    uint32_t distFirst() const { return kFirstBits; }
    Entry litFirstEntry(uint64_t buf) const
    {
        const uint32_t i = uint32_t(buf) & 1023;
        return {t->litInfo1[i], t->litVal1[i]};
    }
    Entry distFirstEntry(uint64_t buf) const
    {
        const uint32_t i = uint32_t(buf) & 1023;
        return {t->distInfo1[i], t->distBase1[i]};
    }
    Entry litSecond(uint64_t buf, Entry e) const
    {
        const uint32_t n = e.info & 15;
        const uint32_t j = (2 * e.val + (kBitReverse5[(buf >> 10) & 31] >> (15 - n))) & 511;
        return {t->litInfo2[j], t->litVal2[j]};
    }
};

// Table access of the short kind, translated to the general encoding.
struct Short {
    static constexpr uint32_t kDirectLiteral = 15;
    static constexpr bool kLongCodes = false;
    const ShortTables* t;
    uint32_t litMask;
    uint32_t distMask;
    uint32_t litBits;
    uint32_t distBits;

    Entry lit(uint64_t buf) const
    {
        const uint32_t e = t->lit[uint32_t(buf) & litMask];
        uint32_t info = e & 0xFF;
        if (info >= kShortEndOfBlock)
            info = 0x60 | (info & 15);
        return {info, e >> 8};
    }
    Entry dist(uint64_t buf) const
    {
        const uint32_t i = uint32_t(buf) & distMask;
        return {t->distInfo[i], t->distBase[i]};
    }
    uint32_t litFirst() const { return litBits; }
    uint32_t distFirst() const { return distBits; }
    Entry litFirstEntry(uint64_t buf) const { return lit(buf); }
    Entry distFirstEntry(uint64_t buf) const { return dist(buf); }
    Entry litSecond(uint64_t, Entry e) const { return e; }
};

// Everything a call works on.
struct Ctx {
    const uint8_t* src;
    const uint8_t* srcEnd;
    const uint8_t* srcEntry; // bytes from here on may be given back
    uint64_t buf;
    uint32_t bits;
    uint8_t* dst;
    uint8_t* dstEnd;
    const uint8_t* hist; // start of the destination history
    const uint8_t* ring;
    uint32_t ringSize;
    uint32_t ringPos;

    int64_t srcLeft() const { return srcEnd - src; }
    int64_t room() const { return dstEnd - dst; }
    uint64_t offset() const { return uint64_t(dst - hist); }

    // Takes whole bytes until more than n bits are held or the source ends.
    void takeUntilMore(uint32_t n)
    {
        while (bits <= n && src < srcEnd) {
            buf |= uint64_t(*src++) << bits;
            bits += 8;
        }
    }
    void consume(uint32_t n)
    {
        buf >>= n;
        bits -= n;
    }
    uint32_t peek(uint32_t n) const { return uint32_t(buf) & ((1u << n) - 1); }
};

// Copies m bytes of a match whose source lies back bytes before the
// destination history: from the ring, then on from the history's start.
// A source before the ring (or no ring) cannot be decoded.
bool copyFromRing(Ctx& c, uint32_t m, uint64_t back)
{
    if (!c.ring || back > c.ringSize)
        return false;
    int64_t at = int64_t(c.ringPos) - int64_t(back);
    if (at < 0)
        at += c.ringSize;
    const uint32_t fromRing = uint32_t(std::min<uint64_t>(m, back));
    uint8_t* d = c.dst;
    for (uint32_t i = 0; i < fromRing; ++i) {
        d[i] = c.ring[at];
        if (++at == int64_t(c.ringSize))
            at = 0;
    }
    for (uint32_t i = fromRing; i < m; ++i)
        d[i] = c.hist[i - fromRing];
    c.dst += m;
    return true;
}

// Pattern of a distance below 16 repeated over 16 bytes, and how far a
// 16-byte store of it may advance (a multiple of the distance).
struct Patterns {
    uint8_t idx[16][16];
    uint8_t advance[16];
};
constexpr Patterns kPatterns = [] {
    Patterns p{};
    for (int d = 1; d < 16; ++d) {
        for (int i = 0; i < 16; ++i)
            p.idx[d][i] = uint8_t(i % d);
        p.advance[d] = uint8_t(16 - 16 % d);
    }
    return p;
}();

// Copies a match of len bytes at distance d (1 <= d <= destination history)
// with wide stores; may write up to 40 bytes past the match, which the fast
// loop's room margin allows. From distance 8 on every eight-byte word's
// source is complete before it is read, and five words cover most matches
// without a loop.
inline uint8_t* copyMatchWide(uint8_t* dst, uint32_t d, uint32_t len)
{
    uint8_t* const end = dst + len;
    const uint8_t* from = dst - d;
    if (d >= 8) {
        std::memcpy(dst, from, 8);
        std::memcpy(dst + 8, from + 8, 8);
        std::memcpy(dst + 16, from + 16, 8);
        std::memcpy(dst + 24, from + 24, 8);
        std::memcpy(dst + 32, from + 32, 8);
        if (len <= 40)
            return end;
        dst += 40;
        from += 40;
#if defined(__AVX2__)
        if (d >= 32) {
            do {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)));
                dst += 32;
                from += 32;
            } while (dst < end);
            return end;
        }
#endif
        do {
            std::memcpy(dst, from, 8);
            std::memcpy(dst + 8, from + 8, 8);
            dst += 16;
            from += 16;
        } while (dst < end);
        return end;
    }
#if defined(__AVX2__)
    if (d == 1) {
        const __m256i v = _mm256_set1_epi8(char(*from));
        do {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), v);
            dst += 32;
        } while (dst < end);
        return end;
    }
    // The pattern of a distance below 8 repeated over 16 bytes; each store
    // advances by a multiple of the distance.
    const __m128i v = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(kPatterns.idx[d])));
    const uint32_t adv = kPatterns.advance[d];
    do {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), v);
        dst += adv;
    } while (dst < end);
    return end;
#else
    for (uint32_t i = 0; i < len; ++i)
        dst[i] = from[i];
    return end;
#endif
}

enum FastResult { FastStopped = 0, FastEndOfBlock = 1, FastBadData = -1 };

// Decodes while kFastSrcMargin source bytes and kFastDstMargin bytes of
// room remain. Every step starts with 56 or more bits in the buffer and the
// table entry of the next symbol already looked up: a refill only ORs in bits
// above those held, so an entry stays valid across it, and right after a
// refill all 64 buffer bits are stream bits, so up to three literals (45
// bits) share one refill and the entry after them is still exact.
template <class T>
FastResult fastLoop(Ctx& c, const T& tab)
{
    const uint8_t* src = c.src;
    uint8_t* dst = c.dst;
    uint64_t buf = c.buf;
    uint32_t bits = c.bits;
    const uint8_t* const srcLimit = c.srcEnd - kFastSrcMargin;
    uint8_t* const dstLimit = c.dstEnd - kFastDstMargin;
    const uint8_t* const hist = c.hist;
    FastResult result = FastStopped;
    const auto refill = [&] {
        buf |= load64(src) << bits;
        src += (63 - bits) >> 3;
        bits |= 56;
    };
    const auto consume = [&](uint32_t n) {
        buf >>= n;
        bits -= n;
    };
    refill();
    // Literals of the first level take the shortest path: the entry looked
    // up next is a first-level one, resolved only when it leads further.
    constexpr uint32_t kDirect = T::kDirectLiteral;
    Entry e = tab.litFirstEntry(buf);
    while (src <= srcLimit && dst <= dstLimit) {
        if (e.info <= kDirect) {
            consume(e.info);
            *dst++ = uint8_t(e.val);
            e = tab.litFirstEntry(buf);
            if (e.info <= kDirect) {
                consume(e.info);
                *dst++ = uint8_t(e.val);
                e = tab.litFirstEntry(buf);
                if (e.info <= kDirect) {
                    consume(e.info);
                    *dst++ = uint8_t(e.val);
                    e = tab.litFirstEntry(buf);
                }
            }
            refill();
            continue;
        }
        if (T::kLongCodes && e.info < 16) {
            e = tab.litSecond(buf, e);
            if (e.info < 16) { // a literal of more than 10 bits
                consume(e.info);
                *dst++ = uint8_t(e.val);
                refill();
                e = tab.litFirstEntry(buf);
                continue;
            }
        }
        if (!(e.info & 0x80)) [[unlikely]] {
            if ((e.info & 0xF0) == 0x60) {
                consume(e.info & 15);
                result = FastEndOfBlock;
            } else {
                result = FastBadData;
            }
            break;
        }
        // Length: code (and folded extra bits), then any extra bits left;
        // then the distance, all within the 56 bits held.
        consume(e.info & 15);
        const uint32_t le = (e.info >> 4) & 7;
        const uint32_t len = e.val + 3 + (uint32_t(buf) & ((1u << le) - 1));
        consume(le);
        const Entry de = tab.dist(buf);
        const uint32_t xe = de.info >> 4;
        if (xe >= 14) [[unlikely]] {
            result = FastBadData;
            break;
        }
        consume(de.info & 15);
        const uint32_t d = de.val + (uint32_t(buf) & ((1u << xe) - 1));
        consume(xe);
        // The next symbol's entry is looked up before the copy.
        refill();
        e = tab.litFirstEntry(buf);
        if (dst - hist < int64_t(d)) [[unlikely]] {
            c.dst = dst;
            if (!copyFromRing(c, len, uint64_t(d) - uint64_t(dst - hist))) {
                result = FastBadData;
                break;
            }
            dst = c.dst;
            continue;
        }
        dst = copyMatchWide(dst, d, len);
    }
    c.src = src;
    c.dst = dst;
    c.buf = buf;
    c.bits = bits;
    return result;
}

// Bits past the 32 the caller can keep go back to the source as whole bytes
// (only bytes of this call's source).
void giveBack(Ctx& c)
{
    const uint32_t k = uint32_t(std::min<int64_t>(c.bits >> 3, c.src - c.srcEntry));
    c.src -= k;
    c.bits -= 8 * k;
    c.buf = c.bits ? c.buf & (~uint64_t(0) >> (64 - c.bits)) : 0;
}

struct Pending {
    uint32_t stage;
    uint32_t value;
    uint32_t extra;
    uint32_t dist;
};

enum Outcome { OutDone, OutNeedInput, OutSuspended, OutBad };

template <class T>
Outcome decode(Ctx& c, const T& tab, Pending& pd)
{
    for (;;) {
        switch (pd.stage) {
        case StageSymbol: {
            if (c.srcLeft() >= kFastSrcMargin && c.room() >= kFastDstMargin) {
                const FastResult r = fastLoop(c, tab);
                giveBack(c);
                if (r == FastEndOfBlock)
                    return OutDone;
                if (r == FastBadData)
                    return OutBad;
            }
            c.takeUntilMore(tab.litFirst());
            Entry e = tab.litFirstEntry(c.buf);
            if ((e.info & 15) > tab.litFirst()) {
                c.takeUntilMore(e.info & 15);
                e = tab.lit(c.buf);
            }
            if ((e.info & 15) > c.bits)
                return OutNeedInput;
            c.consume(e.info & 15);
            if ((e.info & 0xF0) == 0) {
                pd = {StageLiteral, e.val, 0, 0};
            } else if (e.info & 0x80) {
                const uint32_t extra = (e.info >> 4) & 7;
                pd = {extra ? uint32_t(StageLengthExtra) : uint32_t(StageDistCode), e.val + 3, extra, 0};
            } else if ((e.info & 0xF0) == 0x60) {
                return OutDone;
            } else {
                return OutBad;
            }
            break;
        }
        case StageLengthExtra:
            c.takeUntilMore(pd.extra);
            if (c.bits < pd.extra)
                return OutSuspended;
            pd.value += c.peek(pd.extra);
            c.consume(pd.extra);
            pd.stage = StageDistCode;
            break;
        case StageDistCode: {
            c.takeUntilMore(tab.distFirst());
            Entry e = tab.distFirstEntry(c.buf);
            if ((e.info & 15) > tab.distFirst()) {
                c.takeUntilMore(e.info & 15);
                e = tab.dist(c.buf);
            }
            if ((e.info & 15) > c.bits)
                return OutSuspended;
            c.consume(e.info & 15);
            const uint32_t extra = e.info >> 4;
            if (extra >= 14)
                return OutBad;
            pd.dist = e.val;
            pd.extra = extra;
            pd.stage = extra ? StageDistExtra : StageCopy;
            break;
        }
        case StageDistExtra:
            c.takeUntilMore(pd.extra);
            if (c.bits < pd.extra)
                return OutSuspended;
            pd.dist += c.peek(pd.extra);
            c.consume(pd.extra);
            pd.stage = StageCopy;
            break;
        case StageCopy: {
            if (c.room() <= 0)
                return OutSuspended;
            const uint32_t m = uint32_t(std::min<int64_t>(pd.value, c.room()));
            const uint32_t d = std::max<uint32_t>(pd.dist, 1);
            if (d <= c.offset()) {
                uint8_t* dst = c.dst;
                for (uint32_t i = 0; i < m; ++i)
                    dst[i] = dst[i - int64_t(d)];
                c.dst += m;
            } else if (!copyFromRing(c, m, d - c.offset())) {
                return OutBad;
            }
            pd.value -= m;
            if (pd.value > 0)
                return OutSuspended;
            pd.stage = StageSymbol;
            break;
        }
        case StageLiteral:
            if (c.room() <= 0)
                return OutSuspended;
            *c.dst++ = uint8_t(pd.value);
            pd.stage = StageSymbol;
            break;
        default:
            return OutBad;
        }
    }
}

} // namespace
} // namespace zyl::inflate

extern "C" ZYLCOMPRESS_API StatusCode zylsInflate_8u(const uint8_t** ppSrc, int32_t* pSrcRemain, uint32_t* pBitBuffer,
    uint32_t* pBitCount, uint32_t windowPos, uint8_t** ppDst, int32_t* pDstRemain, uint32_t dstOffset,
    int32_t* pProgress, InflateState* pState)
{
    using namespace zyl::inflate;
    if (!ppSrc || !pSrcRemain || !pBitBuffer || !pBitCount || !ppDst || !pDstRemain || !pProgress || !pState)
        return StatusNullPointer;
    if (!*ppSrc || !*ppDst)
        return StatusNullPointer;
    if (*pBitCount > 32)
        return StatusBadSize;
    if (windowPos > pState->windowSize)
        return StatusBadSize;
    if (pState->tableKind > InflateTablesShort)
        return StatusBadStreamData;

    Ctx c{};
    c.src = *ppSrc;
    c.srcEnd = c.src + std::max<int32_t>(*pSrcRemain, 0);
    c.srcEntry = c.src;
    c.bits = *pBitCount;
    c.buf = c.bits ? uint64_t(*pBitBuffer) & (~uint64_t(0) >> (64 - c.bits)) : 0;
    c.dst = *ppDst;
    c.dstEnd = c.dst + std::max<int32_t>(*pDstRemain, 0);
    c.hist = c.dst - int64_t(dstOffset);
    c.ring = pState->window;
    c.ringSize = pState->windowSize;
    c.ringPos = windowPos;

    Pending pd{StageSymbol, 0, 0, 0};
    if (*pProgress == InflateSuspended) {
        pd = {pState->stage, pState->pendingValue, pState->pendingExtraBits, pState->pendingDistance};
        // Extra-bit counts beyond deflate's cannot be state this decoder
        // left; neither can a stage outside 2..6.
        if (pd.stage < StageLengthExtra || pd.stage > StageLiteral || pd.extra > 13)
            return StatusBadStreamData;
    }

    Outcome o;
    if (pState->tableKind == InflateTablesShort) {
        const uint32_t lb = std::min<uint32_t>(pState->maxLitLenBits, 11);
        const uint32_t db = std::min<uint32_t>(pState->maxDistBits, 10);
        const Short tab{&shortTables(*pState), (1u << lb) - 1, (1u << db) - 1, lb, db};
        o = decode(c, tab, pd);
    } else {
        const General tab{pState->tableKind == InflateTablesFixed ? &kFixedTables : &generalTables(*pState)};
        o = decode(c, tab, pd);
    }

    *ppSrc = c.src;
    *pSrcRemain = int32_t(c.srcEnd - c.src);
    *pBitBuffer = uint32_t(c.buf);
    *pBitCount = c.bits;
    *pDstRemain = int32_t(c.dstEnd - c.dst);
    *ppDst = c.dst;
    switch (o) {
    case OutDone:
        *pProgress = InflateBlockDone;
        return StatusOk;
    case OutNeedInput:
        *pProgress = InflateNeedInput;
        return StatusOk;
    case OutSuspended:
        pState->stage = pd.stage;
        pState->pendingValue = pd.value;
        pState->pendingExtraBits = pd.extra;
        pState->pendingDistance = pd.dist;
        *pProgress = InflateSuspended;
        return StatusOk;
    case OutBad:
        break;
    }
    return StatusBadStreamData;
}
