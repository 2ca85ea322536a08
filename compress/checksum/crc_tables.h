// Byte tables of the checksum CRCs, built at compile time from their
// polynomials.
//
// Reflected CRC-32 (0xEDB88320): table t gives the effect of a byte followed
// by t zero bytes (slicing by eight). The bzip2 CRC (0x04C11DB7, most
// significant bit first): table t likewise, for the big-endian register.
// Reflected CRC-32C (0x82F63B78): four such tables.
#pragma once

#include <array>
#include <cstdint>

template <int T>
constexpr std::array<std::array<uint32_t, 256>, T> ownsReflectedTables(uint32_t poly)
{
    std::array<std::array<uint32_t, 256>, T> t{};
    for (uint32_t b = 0; b < 256; ++b) {
        uint32_t r = b;
        for (int k = 0; k < 8; ++k)
            r = (r & 1) ? (r >> 1) ^ poly : r >> 1;
        t[0][b] = r;
    }
    for (int i = 1; i < T; ++i)
        for (uint32_t b = 0; b < 256; ++b)
            t[i][b] = (t[i - 1][b] >> 8) ^ t[0][t[i - 1][b] & 0xFF];
    return t;
}

template <int T>
constexpr std::array<std::array<uint32_t, 256>, T> ownsForwardTables(uint32_t poly)
{
    std::array<std::array<uint32_t, 256>, T> t{};
    for (uint32_t b = 0; b < 256; ++b) {
        uint32_t r = b << 24;
        for (int k = 0; k < 8; ++k)
            r = (r & 0x80000000u) ? (r << 1) ^ poly : r << 1;
        t[0][b] = r;
    }
    for (int i = 1; i < T; ++i)
        for (uint32_t b = 0; b < 256; ++b)
            t[i][b] = (t[i - 1][b] << 8) ^ t[0][t[i - 1][b] >> 24];
    return t;
}

inline constexpr auto kCrc32Tables = ownsReflectedTables<8>(0xEDB88320u);
inline constexpr auto kCrc32cTables = ownsReflectedTables<4>(0x82F63B78u);
inline constexpr auto kBz2Tables = ownsForwardTables<8>(0x04C11DB7u);
