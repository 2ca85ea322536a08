// LZ4 block encoders of the fast family: a greedy single-candidate matcher
// over a 4096-slot table hashed by one CRC-32C step. One engine serves the
// plain encoder (16-bit or 32-bit table by source length), the bounded
// encoder, and the stream encoders whose 32-bit table of stream positions
// lives on between calls (bytes before the block read in place, or from a
// dictionary elsewhere, with and without a bound). The accelerated encoder
// has its own search (encode_fast.cpp).
//
// Searches: a first search with a dense start and then a step that grows
// with the number of failed tests; after each match a scan of 48 positions
// in groups of three (after short literal runs) and the counted search
// again. Candidates are checked against every limit of their region before
// their bytes are read: stream positions never below 0, dictionary
// candidates only with 8 bytes inside the dictionary, distances up to 65535.
#include "zylcompress.h"

#include "compress/lz4/encode.h"
#include "compress/lz4/lz4.h"

#include <cstdint>
#include <cstring>

namespace {

using namespace lz4;

// Compresses one block into LZ4 sequences by looking positions up in a hash table that the caller
// owns. The exported functions check arguments, prepare the table and fill Params, then pick an
// Engine instance; run() alternates between searching, extending and writing a match, and ends the
// block with literals. Table entries hold stream positions, srcIdx plus the offset in the block,
// so the table is what links the calls of a stream: the caller keeps it and passes a srcIdx that
// counts the earlier bytes. An untouched entry of 0 looks like position 0, so a candidate counts
// only after its four bytes compare equal.
enum class Dm { None, Prefix, Ext };

// Builders start from Params{}, so fields they leave alone are zero. dict and dictSize are read
// only by Ext engines and cap only by Bounded ones.
struct Params {
    const uint8_t* src;
    int64_t n;
    int64_t srcIdx;     // stream position of src[0] (0 without a stream)
    const uint8_t* dict; // Ext: the dictionary, ending where the block begins
    int64_t dictSize;
    int64_t singles;    // first search: positions 1 .. singles one by one
    int64_t c0;         // then a counter from c0 with step c >> shift
    int shift;
    int64_t cap;        // bounded: the capacity
};

// encoded falls below the source length only in a bounded run whose output had no room for the
// rest.
struct Output {
    int64_t encoded; // source bytes the block holds
    int64_t written; // block length
};

// Entry is uint16_t for plain blocks below 65536 bytes and int32_t otherwise. Inside the engine p,
// q, a and pos are relative to the block, and q is negative when a candidate lies in the history
// before it; only the table holds stream positions. The engine borrows the buffers and the table
// and frees nothing.
template <class Entry, Dm D, bool Bounded>
class Engine {
public:
    Engine(const Params& prm, Entry* tab, uint8_t* dst) : p_(prm), tab_(tab), dst_(dst) {}

    Output run()
    {
        const int64_t n = p_.n;
        // Searching ends 44 bytes before the block's end, so even the third position of a group
        // leaves 31 bytes up to the n - 12 bound in matchLen. With n = 45 the limit is 1 and the
        // block becomes literals only; with n = 46 position 1 alone is probed.
        const int64_t limit = n - 44;
        const uint8_t* const src = p_.src;
        uint8_t* op = dst_;
        // a is the anchor: source bytes before it are already in the output, and bytes from a up
        // to the next match become that match's literals.
        int64_t a = 0;
        int64_t p = 0, q = 0;
        bool first = true;
        int64_t lastLit = 0;

        // First search.
        {
            // Starts at 1 because a zeroed or clamped entry can name the block's position 0, which
            // from position 0 itself would give a distance of 0.
            int64_t pos = 1;
            for (; pos <= p_.singles; ++pos) {
                if (pos >= limit)
                    goto last;
                if (probe(pos, q)) {
                    p = pos;
                    goto found;
                }
            }
            // The counter rises by one per failed probe, so the step grows slowly. With c0 = 64
            // and shift = 6, the first 64 probes move 1 byte each, the next 64 move 2, then 3.
            int64_t c = p_.c0;
            for (;;) {
                if (pos >= limit)
                    goto last;
                if (probe(pos, q)) {
                    p = pos;
                    goto found;
                }
                pos += c >> p_.shift;
                ++c;
            }
        }

        for (;;) {
            // Later search from the anchor.
            {
                int64_t pos = a;
                // A longer literal run skips this dense scan and goes straight to the counted
                // search from the anchor.
                if (lastLit <= 63) {
                    for (int k = 0; k < 16; ++k) {
                        const int64_t b = a + 3 * k;
                        if (b >= limit)
                            goto last;
                        // The three hashes and old entries are all read before any store, so
                        // positions of one group never see each other as candidates. The stores
                        // for b + 1 and b + 2 remain even if b matches: a match covers at least 4
                        // bytes, so the next search starts beyond them.
                        const uint32_t h0 = slot(b), h1 = slot(b + 1), h2 = slot(b + 2);
                        const Entry e0 = tab_[h0], e1 = tab_[h1], e2 = tab_[h2];
                        tab_[h0] = Entry(p_.srcIdx + b);
                        tab_[h1] = Entry(p_.srcIdx + b + 1);
                        tab_[h2] = Entry(p_.srcIdx + b + 2);
                        if (check(b, e0, q)) {
                            p = b;
                            goto found;
                        }
                        if (check(b + 1, e1, q)) {
                            p = b + 1;
                            goto found;
                        }
                        if (check(b + 2, e2, q)) {
                            p = b + 2;
                            goto found;
                        }
                    }
                    pos = a + 48;
                }
                // Starts at a step of 2 (128 >> 6), which becomes 3 after 64 failed probes.
                int64_t c = 128;
                for (;;) {
                    if (pos >= limit)
                        goto last;
                    if (probe(pos, q)) {
                        p = pos;
                        goto found;
                    }
                    pos += c >> 6;
                    ++c;
                }
            }
        // Every search arrives here with p the match position and q its candidate, their first
        // four bytes already known to be equal.
        found : {
            int64_t len = matchLen(p, q, first);
            if (!first) {
                // A later match may also take over literals that wait between the anchor and p.
                // Moving p and q back by the same k keeps the distance, and adding k to len keeps
                // the end of the match in place.
                const int64_t k = backSteps(p, q, a);
                p -= k;
                q -= k;
                len += k;
            }
            const int64_t litLen = p - a;
            if constexpr (Bounded) {
                const int64_t dlim = p_.cap - 8;
                // Outside Ext mode the first match is cut to fit the capacity; any other sequence
                // is written whole or not at all.
                if (first && D != Dm::Ext) {
                    // Without room for the literals, the block restarts as a single literal run
                    // from position 0, of which the code at last keeps as much as fits.
                    if (1 + litLen / 255 + litLen > dlim) {
                        op = dst_;
                        a = 0;
                        goto last;
                    }
                    // The token's byte is only reserved here, because the match length that goes
                    // into its low half may still be cut below.
                    uint8_t* tok = op++;
                    if (litLen >= 15)
                        op = putLengthExt(op, litLen);
                    wildCopy8(op, src + a, litLen);
                    op += litLen;
                    const uint32_t off = uint32_t(p - q);
                    op[0] = uint8_t(off);
                    op[1] = uint8_t(off >> 8);
                    op += 2;
                    const int64_t o = op - dst_;
                    // Extension bytes the match length needs: 18 is stored as 14 and fits the
                    // token, 19 to 273 take one byte, and 274 takes two.
                    const int64_t e = len < 19 ? 0 : (len - 19) / 255 + 1;
                    if ((o - 2) + e > dlim) {
                        // o already counts the offset, so s + 2 extension bytes end exactly at the
                        // limit tested above. Below s = -1 not even one byte is left, and the
                        // block falls back to literals.
                        const int64_t s = dlim - o;
                        if (s < -1) {
                            op = dst_;
                            a = 0;
                            goto last;
                        }
                        // The longest match that s + 2 extension bytes can express. For s = 0 that
                        // is 528: stored as 524, it leaves 509 after the token's 15, written as
                        // 255 and 254.
                        len = 255 * s + 528;
                    }
                    const int64_t mc = len - 4;
                    *tok = uint8_t(((litLen < 15 ? litLen : 15) << 4) | (mc < 15 ? mc : 15));
                    if (mc >= 15)
                        op = putLengthExt(op, mc);
                } else {
                    // Tested before anything is written, so on failure op and a still describe the
                    // end of the last whole sequence and the pending bytes become the closing
                    // literals.
                    if ((op - dst_) + litLen + 3 + extBytes(litLen) + extBytes(len) >= dlim)
                        goto last;
                    op = putSequence(op, src + a, litLen, len, uint32_t(p - q));
                }
            } else {
                op = putSequence(op, src + a, litLen, len, uint32_t(p - q));
            }
            // The source bytes of a match shortened above are not lost: the anchor stands at its
            // new end and the search goes on from there.
            a = p + len;
            lastLit = litLen;
            first = false;
        }
        }

    last:
        int64_t r = n - a;
        if constexpr (Bounded) {
            // The largest literal count that fits with its token and
            // extension in the room left.
            const int64_t space = p_.cap - (op - dst_);
            // Binary search, since the extension grows with the count. With 17 bytes of room 15
            // literals fit (token, one extension byte, 15 bytes); with 16 bytes only 14 do, as a
            // 15th would need the extension byte too.
            int64_t lo = 0, hi = r < space - 1 ? r : space - 1;
            while (lo < hi) {
                const int64_t mid = lo + (hi - lo + 1) / 2;
                if (1 + extBytes(mid) + mid <= space)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            r = lo;
        }
        op = putLastLiterals(op, src + a, r);
        // In an unbounded run a + r equals n; in a bounded one it tells the caller where to
        // resume.
        return {a + r, op - dst_};
    }

private:
    static constexpr bool kWide = sizeof(Entry) == 4;

    // The low 12 bits of the hash pick one of the 4096 slots.
    uint32_t slot(int64_t pos) const { return hash5(p_.src + pos) & 0xFFF; }

    // Address of block-relative position q (negative: before the block).
    const uint8_t* addr(int64_t q) const
    {
        // The dictionary's last byte is position -1, so its end takes the place of the block's
        // start.
        if constexpr (D == Dm::Ext)
            if (q < 0)
                return p_.dict + p_.dictSize + q;
        return p_.src + q;
    }

    // Turns a table entry into a block-relative candidate and tests it. The region tests must come
    // before load32, which would otherwise read outside the history; q is set only once they pass.
    bool check(int64_t pos, Entry e, int64_t& q) const
    {
        const int64_t c = int64_t(e) - p_.srcIdx;
        // An LZ4 offset has 16 bits. The 16-bit table needs no such test, as it serves only blocks
        // shorter than 65536 bytes.
        if constexpr (kWide)
            if (pos - c > 65535)
                return false;
        if constexpr (D == Dm::Prefix)
            if (p_.srcIdx + c < 0)
                return false;
        // A dictionary candidate needs 8 bytes before the dictionary's end because matchLen loads
        // 8 bytes at once from it.
        if constexpr (D == Dm::Ext)
            if (c < 0 && (c < -p_.dictSize || c > -8))
                return false;
        q = c;
        return load32(p_.src + pos) == load32(addr(c));
    }

    // Stores pos whether or not the old entry matches, so a slot holds the latest position probed
    // for it.
    bool probe(int64_t pos, int64_t& q)
    {
        const uint32_t h = slot(pos);
        const Entry e = tab_[h];
        tab_[h] = Entry(p_.srcIdx + pos);
        return check(pos, e, q);
    }

    // Counts equal bytes from p and q on. Matches stop 12 bytes before the block's end, except
    // that the first one outside Ext mode may run up to the last 5 bytes.
    int64_t matchLen(int64_t p, int64_t q, bool first) const
    {
        const int64_t n = p_.n;
        const uint8_t* s = p_.src + p;
        if constexpr (D == Dm::Ext) {
            int64_t cap = n - 12 - p;
            // The bytes after the dictionary's end are not the block's, so a match that begins in
            // the dictionary must end there.
            if (q < 0 && -q < cap)
                cap = -q;
            const uint8_t* m = addr(q);
            // The lowest set bit of the difference lies in the first unequal byte: a bit index of
            // 40 to 47 means 5 equal bytes. The result is at least 4 because check compared that
            // many.
            const uint64_t x = load64(s) ^ load64(m);
            if (x)
                return __builtin_ctzll(x) >> 3;
            return matchLength16(s, m, cap);
        } else {
            return matchLength32(s, addr(q), first ? n - 5 - p : n - 12 - p);
        }
    }

    // Steps of backward extension of a later match.
    int64_t backSteps(int64_t p, int64_t q, int64_t a) const
    {
        // Bounded by the anchor, since bytes before it are already encoded, and by the start of
        // the region that holds q.
        int64_t most = p - a;
        if constexpr (D == Dm::Ext) {
            // For q = -20 in a dictionary of 100 bytes, 80 bytes lie before the candidate.
            const int64_t region = q >= 0 ? q : p_.dictSize + q;
            most = most < region ? most : region;
        } else {
            // Outside Ext mode the extension stops at the block's start, even when a prefix lies
            // before it.
            if (q <= 0)
                return 0;
            most = most < q ? most : q;
        }
        const uint8_t* s = p_.src + p;
        const uint8_t* m = addr(q);
        int64_t k = 0;
        while (k < most && s[-1 - k] == m[-1 - k])
            ++k;
        return k;
    }

    Params p_;
    Entry* tab_;
    uint8_t* dst_;
};

template <class Entry, Dm D, bool Bounded>
Output encodeWith(const Params& prm, void* table, uint8_t* dst)
{
    Engine<Entry, D, Bounded> e(prm, static_cast<Entry*>(table), dst);
    return e.run();
}

// Search pace of a block without history. The wide setting moves 1 byte at a time up to position
// 128 and then 2; the narrow one already moves by 2 from position 33.
Params plainParams(const uint8_t* src, int64_t n, bool wide)
{
    Params p{};
    p.src = src;
    p.n = n;
    if (wide) {
        p.singles = 63;
        p.c0 = 64;
        p.shift = 6;
    } else {
        p.singles = 16;
        p.c0 = 16;
        p.shift = 4;
    }
    return p;
}

} // namespace

// Zero is a usable entry, naming position 0, so a cleared table needs no separate mark for empty
// slots.
StatusCode ownsLz4ZeroTable(void* table, int entries, int entryBytes)
{
    if (!table)
        return StatusNullPointer;
    std::memset(table, 0, size_t(entries) * size_t(entryBytes));
    return StatusOk;
}

// Lowers every entry above level to level (stale positions of a stream).
static StatusCode ownsLz4ClampTable(int32_t* table, int32_t level)
{
    if (!table)
        return StatusNullPointer;
    // Entries above the level would name positions at or after the ones being searched. A lowered
    // entry may point at unrelated bytes, which the four-byte comparison in check sorts out.
    for (int i = 0; i < 4096; ++i)
        table[i] = table[i] > level ? level : table[i];
    return StatusOk;
}

// Room for 4096 entries of 4 bytes, the larger of the two entry sizes.
extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HashTableGetSize_8u(int* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    *pSize = 16384;
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HashTableInit_8u(uint8_t* pHashTable, int srcLen)
{
    if (!pHashTable)
        return StatusNullPointer;
    if (srcLen < 1)
        return StatusBadSize;
    // The same split by length as in the encoders: 2-byte entries below 65536 source bytes, 4-byte
    // entries from there on.
    return srcLen < 65536 ? ownsLz4ZeroTable(pHashTable, 4096, 2) : ownsLz4ZeroTable(pHashTable, 4096, 4);
}

// Clears the table before the other arguments are checked, so it is reset even when the call then
// fails. *pDstLen is only written, not read as a capacity: the caller must provide room for the
// whole block.
StatusCode ownsEncodeLZ4Plain(const uint8_t* pSrc, int srcLen, uint8_t* pDst, int* pDstLen, uint8_t* pHashTable)
{
    const bool wide = srcLen >= 65536;
    const StatusCode st = ownsLz4ZeroTable(pHashTable, 4096, wide ? 4 : 2);
    if (st != StatusOk)
        return st;
    if (!pSrc || !pDst || !pDstLen || !pHashTable)
        return StatusNullPointer;
    if (srcLen < 1)
        return StatusBadSize;
    const Params prm = plainParams(pSrc, srcLen, wide);
    const Output o = wide ? encodeWith<int32_t, Dm::None, false>(prm, pHashTable, pDst)
                          : encodeWith<uint16_t, Dm::None, false>(prm, pHashTable, pDst);
    *pDstLen = int(o.written);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4_8u(const uint8_t* pSrc, int srcLen, uint8_t* pDst, int* pDstLen,
                                                      uint8_t* pHashTable)
{
    return ownsEncodeLZ4Plain(pSrc, srcLen, pDst, pDstLen, pHashTable);
}

// *pDstLen is the capacity on entry and the block length on return; *pSrcLen becomes the count of
// source bytes encoded. StatusWarnDstFull still comes with a complete block holding those bytes.
extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4Safe_8u(const uint8_t* pSrc, int* pSrcLen, uint8_t* pDst,
                                                          int* pDstLen, uint8_t* pHashTable)
{
    if (!pSrcLen)
        return StatusNullPointer;
    const int n = *pSrcLen;
    const bool wide = n >= 65536;
    const StatusCode st = ownsLz4ZeroTable(pHashTable, 4096, wide ? 4 : 2);
    if (st != StatusOk)
        return st;
    if (!pSrc || !pDst || !pDstLen || !pHashTable)
        return StatusNullPointer;
    if (n < 1 || *pDstLen < 1)
        return StatusBadSize;
    Params prm = plainParams(pSrc, n, wide);
    prm.cap = *pDstLen;
    const Output o = wide ? encodeWith<int32_t, Dm::None, true>(prm, pHashTable, pDst)
                          : encodeWith<uint16_t, Dm::None, true>(prm, pHashTable, pDst);
    *pSrcLen = int(o.encoded);
    *pDstLen = int(o.written);
    return o.encoded == n ? StatusOk : StatusWarnDstFull;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4DictHashTableInit_8u(uint8_t* pHashTable, int srcLen)
{
    if (!pHashTable)
        return StatusNullPointer;
    if (srcLen < 1)
        return StatusBadSize;
    // Always 4-byte entries, as stream positions can outgrow 16 bits; srcLen is only checked.
    return ownsLz4ZeroTable(pHashTable, 4096, 4);
}

// Enters every third dictionary position, counted from 0, so the block that follows has to be
// encoded with srcIdx equal to dictSize. Entries already in the table stay unless overwritten.
// With 100 bytes the positions are 0, 3, up to 90; fewer than 9 bytes enter none.
extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4LoadDict_8u(uint8_t* pHashTable, const uint8_t* pDict, int dictSize)
{
    if (!pHashTable || !pDict)
        return StatusNullPointer;
    if (dictSize < 1)
        return StatusBadSize;
    int32_t* tab = reinterpret_cast<int32_t*>(pHashTable);
    for (int p = 0; p <= dictSize - 9; p += 3)
        tab[hash5(pDict + p) & 0xFFF] = p;
    return StatusOk;
}

namespace {

// Stream positions are int32: a block must end within that range.
inline bool streamFits(int srcIdx, int srcLen) { return int64_t(srcIdx) + srcLen <= INT32_MAX; }

// Encodes a block whose history lies directly before pSrc in memory. Candidates are read there in
// place, so those earlier stream bytes, as far back as a match distance of 65535 reaches, must
// still be readable.
StatusCode ownsEncodeLZ4Prefix_8u(const uint8_t* pSrc, int srcIdx, int srcLen, uint8_t* pDst, int* pDstLen,
                                  uint8_t* pHashTable)
{
    if (!pSrc || !pDst || !pDstLen || !pHashTable)
        return StatusNullPointer;
    if (srcLen < 1)
        return StatusBadSize;
    if (srcIdx < 0 || !streamFits(srcIdx, srcLen))
        return StatusBadArgument;
    Params prm{};
    prm.src = pSrc;
    prm.n = srcLen;
    prm.srcIdx = srcIdx;
    // Lets the counter start where the stream, not the block, reaches position 64: with srcIdx =
    // 10, positions 1 to 53 are probed singly and the counter begins at 54. The bounded variant
    // uses 63 throughout.
    prm.singles = srcIdx >= 63 ? 0 : 63 - srcIdx;
    prm.c0 = 64;
    prm.shift = 6;
    const Output o = encodeWith<int32_t, Dm::Prefix, false>(prm, pHashTable, pDst);
    *pDstLen = int(o.written);
    return StatusOk;
}

StatusCode ownsEncodeLZ4PrefixSafe_8u(const uint8_t* pSrc, int srcIdx, int* pSrcLen, uint8_t* pDst, int* pDstLen,
                                      uint8_t* pHashTable)
{
    if (!pSrc || !pDst || !pSrcLen || !pDstLen || !pHashTable)
        return StatusNullPointer;
    if (*pSrcLen < 1 || *pDstLen < 1)
        return StatusBadSize;
    if (srcIdx < 0 || !streamFits(srcIdx, *pSrcLen))
        return StatusBadArgument;
    Params prm{};
    prm.src = pSrc;
    prm.n = *pSrcLen;
    prm.srcIdx = srcIdx;
    prm.singles = 63;
    prm.c0 = 64;
    prm.shift = 6;
    prm.cap = *pDstLen;
    const Output o = encodeWith<int32_t, Dm::Prefix, true>(prm, pHashTable, pDst);
    // Compared before *pSrcLen is overwritten with the encoded count.
    const bool whole = o.encoded == *pSrcLen;
    *pSrcLen = int(o.encoded);
    *pDstLen = int(o.written);
    return whole ? StatusOk : StatusWarnDstFull;
}

Params extParams(const uint8_t* pSrc, int srcIdx, int64_t n, const uint8_t* pDict, int dictSize)
{
    Params prm{};
    prm.src = pSrc;
    prm.n = n;
    prm.srcIdx = srcIdx;
    prm.dict = pDict;
    prm.dictSize = dictSize;
    prm.singles = 63;
    prm.c0 = 64;
    prm.shift = 6;
    return prm;
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4Dict_8u(const uint8_t* pSrc, int srcIdx, int srcLen, uint8_t* pDst,
                                                          int* pDstLen, uint8_t* pHashTable, const uint8_t* pDict,
                                                          int dictSize)
{
    int32_t* tab = reinterpret_cast<int32_t*>(pHashTable);
    // A srcIdx of 0 starts a new stream and clears the table, including entries of a loaded
    // dictionary. Otherwise entries are lowered to the last position before the block. Either way
    // the table changes before the remaining arguments are checked.
    const StatusCode st = srcIdx > 0 ? ownsLz4ClampTable(tab, srcIdx - 1) : ownsLz4ZeroTable(tab, 4096, 4);
    if (st != StatusOk)
        return st;
    // Without a dictionary a positive srcIdx means that the earlier bytes stand right before pSrc.
    if (!pDict || dictSize == 0)
        return ownsEncodeLZ4Prefix_8u(pSrc, srcIdx, srcLen, pDst, pDstLen, pHashTable);
    if (dictSize < 0)
        return StatusBadSize;
    // A dictionary that is the whole history and ends at pSrc is handled as a prefix, which lets
    // matches run across the boundary into the block.
    if (srcIdx == dictSize && pDict + dictSize == pSrc)
        return ownsEncodeLZ4Prefix_8u(pSrc, srcIdx, srcLen, pDst, pDstLen, pHashTable);
    if (!pSrc || !pDst || !pDstLen || !pHashTable)
        return StatusNullPointer;
    if (srcLen < 1)
        return StatusBadSize;
    if (srcIdx < 0 || !streamFits(srcIdx, srcLen))
        return StatusBadArgument;
    const Output o = encodeWith<int32_t, Dm::Ext, false>(extParams(pSrc, srcIdx, srcLen, pDict, dictSize), tab, pDst);
    *pDstLen = int(o.written);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4DictSafe_8u(const uint8_t* pSrc, int srcIdx, int* pSrcLen,
                                                              uint8_t* pDst, int* pDstLen, uint8_t* pHashTable,
                                                              const uint8_t* pDict, int dictSize)
{
    int32_t* tab = reinterpret_cast<int32_t*>(pHashTable);
    // Here the level is srcIdx itself, so a lowered entry names the block's first byte, a valid
    // candidate since searching begins at position 1.
    const StatusCode st = srcIdx > 0 ? ownsLz4ClampTable(tab, srcIdx) : ownsLz4ZeroTable(tab, 4096, 4);
    if (st != StatusOk)
        return st;
    if (!pDict || dictSize == 0)
        return ownsEncodeLZ4PrefixSafe_8u(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTable);
    if (dictSize < 0)
        return StatusBadSize;
    if (srcIdx == dictSize && pDict + dictSize == pSrc)
        return ownsEncodeLZ4PrefixSafe_8u(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTable);
    if (!pSrc || !pDst || !pDstLen || !pHashTable || !pSrcLen)
        return StatusNullPointer;
    if (*pSrcLen < 1 || *pDstLen < 1)
        return StatusBadSize;
    if (srcIdx < 0 || !streamFits(srcIdx, *pSrcLen))
        return StatusBadArgument;
    Params prm = extParams(pSrc, srcIdx, *pSrcLen, pDict, dictSize);
    prm.cap = *pDstLen;
    const Output o = encodeWith<int32_t, Dm::Ext, true>(prm, tab, pDst);
    const bool whole = o.encoded == *pSrcLen;
    *pSrcLen = int(o.encoded);
    *pDstLen = int(o.written);
    return whole ? StatusOk : StatusWarnDstFull;
}
