// Decoding tables of inflate: the layouts held in InflateState::tables, the
// built-in tables of the fixed code, and the builder.
//
// General layout (InflateTablesGeneral and the fixed code): a first level
// indexed by the low 10 buffer bits, and sub-tables for codes longer than 10
// bits. Literal/length info byte: bits 0-3 the bits the entry consumes (in a
// first-level entry of a long-code group: the group's longest length, and the
// entry consumes nothing), bit 7 a length, bits 4-6 the length's extra bits
// still to read, or for other entries 0 literal, 6 end of block, 7 invalid.
// Value byte: the literal, the length - 3, or half the sub-table start.
// Distance info byte: bits 0-3 as above, bits 4-7 the extra bits still to
// read, where 14 and 15 mark invalid codes; base: the distance, or the
// sub-table start. Extra bits are folded into first-level entries whenever
// code and extra bits together take at most 10 bits.
//
// Short layout (InflateTablesShort, codes of at most 11 and 10 bits): one
// level of uint16 literal/length entries (low byte as above except end of
// block 0xF0 and invalid 0x70; high byte literal or length - 3), and distance
// info bytes and bases indexed by the low maxDistBits bits.
#pragma once

#include "zylcompress.h"

#include <cstdint>

namespace zyl::inflate {

struct __attribute__((may_alias)) GeneralTables {
    uint8_t litVal1[1024];
    uint8_t litVal2[512];
    uint8_t litInfo1[1024];
    uint8_t litInfo2[512];
    uint16_t distBase1[1024];
    uint16_t distBase2[256];
    uint8_t distInfo1[1024];
    uint8_t distInfo2[256];
};
static_assert(sizeof(GeneralTables) == 6912);

struct __attribute__((may_alias)) ShortTables {
    uint16_t lit[2048];
    uint8_t distInfo[1024];
    uint16_t distBase[1024];
};
static_assert(sizeof(ShortTables) == 7168);
static_assert(sizeof(ShortTables) <= sizeof(InflateState::tables));

inline constexpr uint8_t kLitInvalid = 0x70;   // literal/length info, no bits
inline constexpr uint8_t kDistInvalid = 0xF0;  // distance info, no bits
inline constexpr uint8_t kShortEndOfBlock = 0xF0;

// BitReverse5: i with its five bits reversed.
inline constexpr uint8_t kBitReverse5[32] = {0, 16, 8, 24, 4, 20, 12, 28, 2, 18, 10, 26, 6, 22, 14, 30,
    1, 17, 9, 25, 5, 21, 13, 29, 3, 19, 11, 27, 7, 23, 15, 31};

// InflateFixedTables.
extern const GeneralTables kFixedTables;

inline const GeneralTables& generalTables(const InflateState& s)
{
    return *reinterpret_cast<const GeneralTables*>(s.tables);
}
inline const ShortTables& shortTables(const InflateState& s)
{
    return *reinterpret_cast<const ShortTables*>(s.tables);
}

} // namespace zyl::inflate
