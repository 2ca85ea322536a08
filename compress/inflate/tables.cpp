// Inflate decoding tables: the checks of a dynamic block's code lengths, the
// builders of the general and short layouts, and the tables of the fixed
// code (built at compile time by the same general builder).
#include "compress/inflate/tables.h"

#include "compress/deflate/codes.h"

#include <algorithm>
#include <cstdint>

namespace zyl::inflate {
namespace {

using deflate::kDistBase;
using deflate::kDistExtra;
using deflate::kLengthBase;
using deflate::kLengthExtra;
using deflate::reverseBits;

struct Canonical {
    int count[16] = {};
    uint32_t first[16] = {}; // first code of each length
    uint32_t code[288]; // written for every symbol
    int longest = 0;
};

// Lengths are at most 15 (checked before).
constexpr void canonical(const uint16_t* lens, int n, Canonical& c)
{
    for (int i = 0; i < n; ++i)
        ++c.count[lens[i]];
    c.count[0] = 0;
    uint32_t code = 0;
    for (int l = 1; l < 16; ++l) {
        code = (code + uint32_t(c.count[l - 1])) << 1;
        c.first[l] = code;
        if (c.count[l])
            c.longest = l;
    }
    uint32_t next[16] = {};
    for (int l = 1; l < 16; ++l)
        next[l] = c.first[l];
    for (int i = 0; i < n; ++i)
        if (lens[i])
            c.code[i] = next[lens[i]]++;
}



constexpr bool complete(const Canonical& c)
{
    uint32_t s = 0;
    for (int l = 1; l < 16; ++l)
        s += uint32_t(c.count[l]) << (15 - l);
    return s == (1u << 15);
}

// Complete codes only, or a single code of length 1.
constexpr bool validCode(const Canonical& c)
{
    // s: codes used, in units of 15-bit codes after each length.
    uint32_t s = 0;
    int used = 0;
    for (int l = 1; l < 16; ++l) {
        s = 2 * s + uint32_t(c.count[l]);
        used += c.count[l];
        if (s > (1u << l))
            return false;
    }
    if (used == 0)
        return false;
    if (c.longest == 1 && used == 1)
        return true;
    return s == (1u << 15);
}

// Symbol meaning in the general info encoding (without the bit count).
struct LitMeaning {
    uint8_t type;  // info bits 4-7 for a non-folded entry
    uint8_t value; // literal, or length - 3
    uint8_t extra; // length extra bits
};
constexpr LitMeaning litMeaning(int s)
{
    if (s < 256)
        return {0x00, uint8_t(s), 0};
    if (s == 256)
        return {0x60, 0, 0};
    if (s <= 285) {
        const int i = s - 257;
        return {uint8_t(0x80 | (kLengthExtra[i] << 4)), uint8_t(kLengthBase[i] - 3), kLengthExtra[i]};
    }
    return {kLitInvalid, 0, 0};
}

struct Regions {
    int start[17] = {};
    uint32_t firstPrefix[16] = {};
};

// Sub-table regions by the longest length of their group (see tables.h).
constexpr Regions regions(const Canonical& c, bool lit)
{
    Regions r;
    r.start[11] = 0;
    for (int l = 11; l <= 15; ++l) {
        const int cl = lit ? (c.count[l] + 1) & ~1 : c.count[l];
        r.start[l + 1] = r.start[l] + cl + (1 << (l - (lit ? 9 : 10)));
        r.firstPrefix[l] = c.first[l] >> (l - 10);
    }
    return r;
}

// The longest code length of every 10-bit prefix shared by codes of more
// than 10 bits.
constexpr void groupLongest(const uint16_t* lens, int n, const Canonical& c, uint8_t* longest)
{
    for (int p = 0; p < 1024; ++p)
        longest[p] = 0;
    for (int i = 0; i < n; ++i)
        if (lens[i] > 10) {
            const uint32_t p = c.code[i] >> (lens[i] - 10);
            if (lens[i] > longest[p])
                longest[p] = uint8_t(lens[i]);
        }
}

// Where a long code of length l, in the group of prefix p with longest
// length m, starts its sub-table entries.
struct SubPlace {
    int tableStart; // start of the group's sub-table
    int entry;      // first entry of the code within it
    int copies;
};
constexpr SubPlace subPlace(const Regions& r, uint32_t code, int l, int m)
{
    const uint32_t p = code >> (l - 10);
    const int start = r.start[m] + int((p - r.firstPrefix[m]) << (m - 10));
    const int rest = int(code & ((1u << (l - 10)) - 1));
    return {start, rest << (m - l), 1 << (m - l)};
}

// A first-level entry to place: its index among the first 2^len entries
// (len: code length plus any extra bits folded in); it repeats every 2^len.
struct Placed {
    uint16_t index;
    uint16_t val;
    uint8_t info;
    uint8_t len;
};

// Places entries into tables of 2^width entries (info and value arrays, or
// one array of whole entries when info is null), each at its index and every
// 2^len after it. A complete code covers every index; an incomplete one (a
// single one-bit code, or no code at all) goes over a table of invalid
// entries.
template <class V>
constexpr void place(uint8_t* info, V* val, const Placed* items, int n, int width, bool full, uint8_t invalid)
{
    const int size = 1 << width;
    if (!full)
        for (int i = 0; i < size; ++i) {
            if (info) {
                info[i] = invalid;
                val[i] = 0;
            } else {
                val[i] = V(invalid);
            }
        }
    for (int k = 0; k < n; ++k) {
        const Placed p = items[k];
        const int step = 1 << p.len;
        if (info) {
            for (int i = p.index; i < size; i += step) {
                info[i] = p.info;
                val[i] = V(p.val);
            }
        } else {
            const V e = V((p.val << 8) | p.info);
            for (int i = p.index; i < size; i += step)
                val[i] = e;
        }
    }
}

// First-level entries of the codes of at most 10 bits (extra bits folded in
// where code and extra bits take at most 10), and the entries of the long
// codes: a first-level entry per 10-bit prefix and its sub-table.
template <bool Lit>
constexpr void buildHalf(const uint16_t* lens, int n, const Canonical& c, uint8_t* info1, uint8_t* info2, auto* val1,
    auto* val2)
{
    Placed items[1024];
    int m = 0;
    for (int s = 0; s < n; ++s) {
        const int l = lens[s];
        if (l == 0 || l > 10)
            continue;
        const uint32_t rev = reverseBits(c.code[s], l);
        if constexpr (Lit) {
            const LitMeaning lm = litMeaning(s);
            if ((lm.type & 0x80) && lm.extra && l + lm.extra <= 10) {
                for (uint32_t x = 0; x < (1u << lm.extra); ++x)
                    items[m++] = {uint16_t(rev | (x << l)), uint16_t(lm.value + x), uint8_t(0x80 | (l + lm.extra)),
                        uint8_t(l + lm.extra)};
            } else {
                items[m++] = {uint16_t(rev), lm.value, uint8_t(lm.type | l), uint8_t(l)};
            }
        } else {
            const bool valid = s < 30;
            const int e = valid ? kDistExtra[s] : 15;
            const uint16_t base = valid ? kDistBase[s] : 0;
            if (valid && e && l + e <= 10) {
                for (uint32_t x = 0; x < (1u << e); ++x)
                    items[m++] = {uint16_t(rev | (x << l)), uint16_t(base + x), uint8_t(l + e), uint8_t(l + e)};
            } else {
                items[m++] = {uint16_t(rev), base, uint8_t((e << 4) | l), uint8_t(l)};
            }
        }
    }
    place(info1, val1, items, m, 10, complete(c), Lit ? kLitInvalid : kDistInvalid);
    if (c.longest <= 10)
        return;
    uint8_t longest[1024];
    groupLongest(lens, n, c, longest);
    const Regions r = regions(c, Lit);
    for (int s = 0; s < n; ++s) {
        const int l = lens[s];
        if (l <= 10)
            continue;
        uint8_t info;
        uint16_t value;
        if constexpr (Lit) {
            const LitMeaning lm = litMeaning(s);
            info = uint8_t(lm.type | l);
            value = lm.value;
        } else {
            const bool valid = s < 30;
            info = uint8_t(((valid ? kDistExtra[s] : 15) << 4) | l);
            value = valid ? kDistBase[s] : 0;
        }
        const uint32_t p = c.code[s] >> (l - 10);
        const int mx = longest[p];
        const SubPlace sp = subPlace(r, c.code[s], l, mx);
        const uint32_t first = reverseBits(p, 10);
        info1[first] = uint8_t(mx);
        val1[first] = Lit ? uint8_t(sp.tableStart / 2) : uint16_t(sp.tableStart);
        for (int k = 0; k < sp.copies; ++k) {
            info2[sp.tableStart + sp.entry + k] = info;
            val2[sp.tableStart + sp.entry + k] = value;
        }
    }
}

constexpr void buildGeneral(const uint16_t* lens, int nLit, int nDist, const Canonical& lc, const Canonical& dc,
    GeneralTables& t)
{
    buildHalf<true>(lens, nLit, lc, t.litInfo1, t.litInfo2, t.litVal1, t.litVal2);
    buildHalf<false>(lens + nLit, nDist, dc, t.distInfo1, t.distInfo2, t.distBase1, t.distBase2);
}

void buildShort(const uint16_t* lens, int nLit, int nDist, const Canonical& lc, const Canonical& dc,
    ShortTables& t)
{
    Placed items[288];
    int m = 0;
    for (int s = 0; s < nLit; ++s) {
        const int l = lens[s];
        if (l == 0)
            continue;
        const LitMeaning lm = litMeaning(s);
        items[m++] = {uint16_t(reverseBits(lc.code[s], l)), lm.value,
            uint8_t((s == 256 ? kShortEndOfBlock : lm.type) | l), uint8_t(l)};
    }
    place<uint16_t>(nullptr, t.lit, items, m, lc.longest, complete(lc), kLitInvalid);
    m = 0;
    for (int s = 0; s < nDist; ++s) {
        const int l = lens[nLit + s];
        if (l)
            items[m++] = {uint16_t(reverseBits(dc.code[s], l)), kDistBase[s], uint8_t((kDistExtra[s] << 4) | l),
                uint8_t(l)};
    }
    place(t.distInfo, t.distBase, items, m, dc.longest, complete(dc), kDistInvalid);
}

constexpr GeneralTables makeFixed()
{
    uint16_t lens[288 + 32] = {};
    for (int s = 0; s < 288; ++s)
        lens[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    for (int d = 0; d < 32; ++d)
        lens[288 + d] = 5;
    GeneralTables t{};
    Canonical lc, dc;
    canonical(lens, 288, lc);
    canonical(lens + 288, 32, dc);
    buildGeneral(lens, 288, 32, lc, dc, t);
    return t;
}

} // namespace

constexpr GeneralTables kFixedTables = makeFixed();

} // namespace zyl::inflate

extern "C" ZYLCOMPRESS_API StatusCode zylsInflateBuildHuffTable(const uint16_t* pCodeLens, uint32_t litLenCount,
    uint32_t distCount, InflateState* pState)
{
    using namespace zyl::inflate;
    if (!pCodeLens || !pState)
        return StatusNullPointer;
    if (litLenCount > 288 || distCount > 30)
        return StatusBadSize;
    // Lengths above 15 have no place in a deflate code (and in the counts).
    uint16_t top = 0;
    for (uint32_t i = 0; i < litLenCount + distCount; ++i)
        top = std::max(top, pCodeLens[i]);
    if (top > 15)
        return StatusBadStreamData;
    Canonical lit;
    canonical(pCodeLens, int(litLenCount), lit);
    if (!validCode(lit))
        return StatusBadStreamData;
    Canonical dist;
    canonical(pCodeLens + litLenCount, int(distCount), dist);
    if (dist.longest > 0 && !validCode(dist))
        return StatusBadStreamData;
    if (lit.longest <= 11 && dist.longest <= 10) {
        if (litLenCount < 257 || pCodeLens[256] == 0)
            return StatusBadStreamData;
        pState->tableKind = InflateTablesShort;
        pState->maxLitLenBits = uint32_t(lit.longest);
        pState->maxDistBits = uint32_t(dist.longest);
        buildShort(pCodeLens, int(litLenCount), int(distCount), lit, dist,
            *reinterpret_cast<ShortTables*>(pState->tables));
        return StatusOk;
    }
    pState->tableKind = InflateTablesGeneral;
    buildGeneral(pCodeLens, int(litLenCount), int(distCount), lit, dist,
        *reinterpret_cast<GeneralTables*>(pState->tables));
    return StatusOk;
}
