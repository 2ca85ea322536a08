// Inflate decoding tables: the checks of a dynamic block's code lengths, the
// builders of the general and short layouts, and the tables of the fixed
// code (built at compile time by the same general builder).
#include "compress/inflate/tables.h"

#include "compress/deflate/codes.h"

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
    uint32_t code[288] = {};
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
    for (int l = 0; l < 16; ++l)
        next[l] = c.first[l];
    for (int i = 0; i < n; ++i)
        if (lens[i])
            c.code[i] = next[lens[i]]++;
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

constexpr void buildGeneral(const uint16_t* lens, int nLit, int nDist, GeneralTables& t)
{
    for (int i = 0; i < 1024; ++i) {
        t.litInfo1[i] = kLitInvalid;
        t.litVal1[i] = 0;
        t.distInfo1[i] = kDistInvalid;
        t.distBase1[i] = 0;
    }
    for (int i = 0; i < 512; ++i)
        t.litInfo2[i] = kLitInvalid, t.litVal2[i] = 0;
    for (int i = 0; i < 256; ++i)
        t.distInfo2[i] = kDistInvalid, t.distBase2[i] = 0;

    uint8_t longest[1024] = {};
    {
        Canonical c;
        canonical(lens, nLit, c);
        const Regions r = regions(c, true);
        groupLongest(lens, nLit, c, longest);
        for (int s = 0; s < nLit; ++s) {
            const int l = lens[s];
            if (l == 0)
                continue;
            const LitMeaning m = litMeaning(s);
            if (l <= 10) {
                const uint32_t rev = reverseBits(c.code[s], l);
                if ((m.type & 0x80) && m.extra && l + m.extra <= 10) {
                    for (uint32_t x = 0; x < (1u << m.extra); ++x)
                        for (uint32_t i = rev | (x << l); i < 1024; i += 1u << (l + m.extra)) {
                            t.litInfo1[i] = uint8_t(0x80 | (l + m.extra));
                            t.litVal1[i] = uint8_t(m.value + x);
                        }
                } else {
                    for (uint32_t i = rev; i < 1024; i += 1u << l) {
                        t.litInfo1[i] = uint8_t(m.type | l);
                        t.litVal1[i] = m.value;
                    }
                }
                continue;
            }
            const uint32_t p = c.code[s] >> (l - 10);
            const int mx = longest[p];
            const SubPlace sp = subPlace(r, c.code[s], l, mx);
            const uint32_t first = reverseBits(p, 10);
            t.litInfo1[first] = uint8_t(mx);
            t.litVal1[first] = uint8_t(sp.tableStart / 2);
            for (int k = 0; k < sp.copies; ++k) {
                t.litInfo2[sp.tableStart + sp.entry + k] = uint8_t(m.type | l);
                t.litVal2[sp.tableStart + sp.entry + k] = m.value;
            }
        }
    }
    if (nDist == 0)
        return;
    Canonical c;
    canonical(lens + nLit, nDist, c);
    if (c.longest == 0)
        return;
    const Regions r = regions(c, false);
    groupLongest(lens + nLit, nDist, c, longest);
    for (int s = 0; s < nDist; ++s) {
        const int l = lens[nLit + s];
        if (l == 0)
            continue;
        const bool valid = s < 30;
        const int e = valid ? kDistExtra[s] : 15;
        const uint16_t base = valid ? kDistBase[s] : 0;
        if (l <= 10) {
            const uint32_t rev = reverseBits(c.code[s], l);
            if (valid && e && l + e <= 10) {
                for (uint32_t x = 0; x < (1u << e); ++x)
                    for (uint32_t i = rev | (x << l); i < 1024; i += 1u << (l + e)) {
                        t.distInfo1[i] = uint8_t(l + e);
                        t.distBase1[i] = uint16_t(base + x);
                    }
            } else {
                for (uint32_t i = rev; i < 1024; i += 1u << l) {
                    t.distInfo1[i] = uint8_t((e << 4) | l);
                    t.distBase1[i] = base;
                }
            }
            continue;
        }
        const uint32_t p = c.code[s] >> (l - 10);
        const int mx = longest[p];
        const SubPlace sp = subPlace(r, c.code[s], l, mx);
        const uint32_t first = reverseBits(p, 10);
        t.distInfo1[first] = uint8_t(mx);
        t.distBase1[first] = uint16_t(sp.tableStart);
        for (int k = 0; k < sp.copies; ++k) {
            t.distInfo2[sp.tableStart + sp.entry + k] = uint8_t((e << 4) | l);
            t.distBase2[sp.tableStart + sp.entry + k] = base;
        }
    }
}

void buildShort(const uint16_t* lens, int nLit, int nDist, int litBits, int distBits, ShortTables& t)
{
    const uint32_t litSize = 1u << litBits, distSize = 1u << distBits;
    for (uint32_t i = 0; i < litSize; ++i)
        t.lit[i] = kLitInvalid;
    for (uint32_t i = 0; i < distSize; ++i) {
        t.distInfo[i] = kDistInvalid;
        t.distBase[i] = 0;
    }
    Canonical c;
    canonical(lens, nLit, c);
    for (int s = 0; s < nLit; ++s) {
        const int l = lens[s];
        if (l == 0)
            continue;
        const LitMeaning m = litMeaning(s);
        const uint8_t lo = s == 256 ? kShortEndOfBlock : m.type;
        const uint16_t e = uint16_t((m.value << 8) | lo | l);
        for (uint32_t i = reverseBits(c.code[s], l); i < litSize; i += 1u << l)
            t.lit[i] = e;
    }
    if (distBits == 0)
        return;
    Canonical d;
    canonical(lens + nLit, nDist, d);
    for (int s = 0; s < nDist; ++s) {
        const int l = lens[nLit + s];
        if (l == 0)
            continue;
        for (uint32_t i = reverseBits(d.code[s], l); i < distSize; i += 1u << l) {
            t.distInfo[i] = uint8_t((kDistExtra[s] << 4) | l);
            t.distBase[i] = kDistBase[s];
        }
    }
}

constexpr GeneralTables makeFixed()
{
    uint16_t lens[288 + 32] = {};
    for (int s = 0; s < 288; ++s)
        lens[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    for (int d = 0; d < 32; ++d)
        lens[288 + d] = 5;
    GeneralTables t{};
    buildGeneral(lens, 288, 32, t);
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
    for (uint32_t i = 0; i < litLenCount + distCount; ++i)
        if (pCodeLens[i] > 15)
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
        buildShort(pCodeLens, int(litLenCount), int(distCount), lit.longest, dist.longest,
            *reinterpret_cast<ShortTables*>(pState->tables));
        return StatusOk;
    }
    pState->tableKind = InflateTablesGeneral;
    buildGeneral(pCodeLens, int(litLenCount), int(distCount), *reinterpret_cast<GeneralTables*>(pState->tables));
    return StatusOk;
}
