// Arithmetic on polynomials over GF(2) for CRC constants, usable at compile
// time. Polynomials are integers with bit i the coefficient of x^i.
//
// The CRCs of most significant bit first fold with the polynomial scaled to
// degree 32, P' = P x^(32 - d); constants are x^k mod P' (32 bits) and the
// Barrett quotient floor(x^64 / P') (33 bits). The reflected CRCs use the
// same values with their 32 bits reversed.
#pragma once

#include <cstdint>

// Degree of p (position of its highest set bit), -1 for 0.
constexpr int ownsPolyDegree(uint64_t p)
{
    return p ? 63 - __builtin_clzll(p) : -1;
}

// x^k mod P', P' of degree 32 given with its top term.
constexpr uint32_t ownsXPowMod(uint64_t k, uint64_t pScaled)
{
    const uint32_t low = static_cast<uint32_t>(pScaled);
    uint32_t r = 1;
    if (k < 32)
        return r << k;
    r = 0x80000000u; // x^31
    for (uint64_t i = 31; i < k; ++i)
        r = (r & 0x80000000u) ? (r << 1) ^ low : r << 1;
    return r;
}

// floor(x^64 / P') by long division: 33 quotient bits, the top one at x^32.
constexpr uint64_t ownsBarrettMu(uint64_t pScaled)
{
    const uint64_t low = pScaled & 0xFFFFFFFFu;
    // Remainder register of 32 bits; quotient bit i is the bit that leaves it
    // while dividing x^64 one coefficient at a time (x^64 .. x^32 give 33 bits).
    uint64_t q = 1;  // x^64 / x^32 leaves the top quotient bit 1
    uint32_t r = static_cast<uint32_t>(low); // x^64 - x^32 P' after the first step
    for (int i = 0; i < 32; ++i) {
        const bool top = (r & 0x80000000u) != 0;
        q = (q << 1) | (top ? 1u : 0u);
        r = top ? (r << 1) ^ static_cast<uint32_t>(low) : r << 1;
    }
    return q;
}

constexpr uint32_t ownsReflect32(uint32_t v)
{
    uint32_t r = 0;
    for (int i = 0; i < 32; ++i)
        r |= ((v >> i) & 1u) << (31 - i);
    return r;
}

// Product of a and b modulo P' (both below x^32), most significant bit first.
constexpr uint32_t ownsMulMod(uint32_t a, uint32_t b, uint64_t pScaled)
{
    const uint32_t low = static_cast<uint32_t>(pScaled);
    uint32_t r = 0;
    for (int i = 31; i >= 0; --i) {
        r = (r & 0x80000000u) ? (r << 1) ^ low : r << 1;
        if ((b >> i) & 1)
            r ^= a;
    }
    return r;
}
