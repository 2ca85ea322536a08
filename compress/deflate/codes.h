// Length and distance codes of deflate (RFC 1951), shared by the encoders
// and the inflate tables; all built at compile time from the base values.
#pragma once

#include <array>
#include <cstdint>

namespace zyl::deflate {

inline constexpr int kLengthCodes = 29;
inline constexpr int kDistCodes = 30;
inline constexpr int kLitLenSymbols = 286;
inline constexpr int kEndOfBlock = 256;

inline constexpr std::array<uint16_t, kLengthCodes> kLengthBase = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
    35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
inline constexpr std::array<uint8_t, kLengthCodes> kLengthExtra = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
    3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
inline constexpr std::array<uint16_t, kDistCodes> kDistBase = {
    1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193,
    257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
inline constexpr std::array<uint8_t, kDistCodes> kDistExtra = {
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6,
    7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Length code (0..28) of a match of length L, indexed by L - 3.
inline constexpr std::array<uint8_t, 256> kLengthCodeOf = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < kLengthCodes - 1; ++c)
        for (int l = kLengthBase[c]; l < kLengthBase[c] + (1 << kLengthExtra[c]) && l < 258; ++l)
            t[l - 3] = uint8_t(c);
    t[255] = 28;
    return t;
}();

// Distance code (0..29) of distance D: index D - 1 up to 256, else
// 256 + ((D - 1) >> 7).
inline constexpr std::array<uint8_t, 512> kDistCodeOf = [] {
    std::array<uint8_t, 512> t{};
    for (int c = 0; c < kDistCodes; ++c)
        for (int d = kDistBase[c]; d < kDistBase[c] + (1 << kDistExtra[c]); ++d) {
            if (d <= 256)
                t[d - 1] = uint8_t(c);
            else
                t[256 + ((d - 1) >> 7)] = uint8_t(c);
        }
    return t;
}();

// Valid for 1 <= d <= 32768.
inline int distCode(uint32_t d)
{
    return d <= 256 ? kDistCodeOf[d - 1] : kDistCodeOf[256 + ((d - 1) >> 7)];
}

// Bytes with their bits in reverse order.
inline constexpr std::array<uint8_t, 256> kReversedByte = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
        int r = 0;
        for (int b = 0; b < 8; ++b)
            r |= ((i >> b) & 1) << (7 - b);
        t[size_t(i)] = uint8_t(r);
    }
    return t;
}();

// A code of n bits (1 <= n <= 16) reversed, for least-significant-bit-first
// output.
constexpr uint32_t reverseBits(uint32_t code, int n)
{
    const uint32_t r = (uint32_t(kReversedByte[code & 0xFF]) << 8) | kReversedByte[(code >> 8) & 0xFF];
    return r >> (16 - n);
}

} // namespace zyl::deflate
