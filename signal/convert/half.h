// Half precision (IEEE binary16) to and from single precision.
//
// Two implementations give the same bits for every input: the processor's
// conversion instructions (F16C), and integer arithmetic on the bit patterns
// for processors without them. Which one runs is asked of zylcore on every
// call. Neither depends on the caller's MXCSR: the instructions take their
// rounding from the instruction and run under the reset MXCSR (so they raise
// no flag the caller could see), the integer forms use no floating-point
// rounding at all.
#pragma once

#include "zylsignal.h"

#include <cstdint>
#include <cstring>

// The half-precision transforms know the widening and the narrowing under
// these names; they are the two exports.
inline StatusCode ownsConvert_16fc32fc(const Zyl16f* pSrc, float* pDst, int32_t len)
{
    return zylsConvert_16f32f(pSrc, pDst, len);
}
inline StatusCode ownsConvert_32fc16fc(const float* pSrc, Zyl16f* pDst, int32_t len, RoundModeCode rndMode)
{
    return zylsConvert_32f16f(pSrc, pDst, len, rndMode);
}

// True when the instruction path runs: the processor has the instructions
// and this build can use them.
inline bool ownsHalfUseF16c()
{
    const bool present = ownGetFeature(FeatureF16c) != 0;
#if defined(__F16C__)
    return present;
#else
    (void)present;
    return false;
#endif
}

inline uint32_t ownsFloatBits(float x)
{
    uint32_t b;
    std::memcpy(&b, &x, 4);
    return b;
}

inline float ownsBitsFloat(uint32_t b)
{
    float x;
    std::memcpy(&x, &b, 4);
    return x;
}

// The single-precision pattern of half h, exactly: zeros keep their sign,
// denormal halves become normal singles, a NaN is quieted with its fraction
// in the top ten fraction bits.
inline uint32_t ownsHalfToFloatBits(uint32_t h)
{
    const uint32_t sign = (h & 0x8000u) << 16;
    const uint32_t a = h & 0x7FFFu;
    uint32_t f;
    if (a >= 0x7C00u)
        f = 0x7F800000u | ((a & 0x3FFu) << 13) | (a > 0x7C00u ? 0x400000u : 0u);
    else if (a >= 0x0400u)
        f = (a << 13) + 0x38000000u; // rebias 15 -> 127
    else if (a != 0)
        // f times 2^-24: the conversion of the integer f is exact, and
        // lowering its exponent by 24 keeps it normal.
        f = ownsFloatBits(static_cast<float>(static_cast<int32_t>(a))) - (24u << 23);
    else
        f = 0;
    return sign | f;
}

// The half nearest to the single with pattern x (ties to even), or the one
// toward zero, by the IEEE rules: overflow gives infinity to nearest and
// 65504 toward zero, results below the normal range become denormal halves,
// a NaN is quieted keeping its top ten fraction bits.
template <bool Nearest>
inline uint16_t ownsFloatToHalfBits(uint32_t x)
{
    const uint32_t sign = (x >> 16) & 0x8000u;
    const uint32_t a = x & 0x7FFFFFFFu;
    uint32_t h;
    if (a > 0x7F800000u) {
        h = 0x7E00u | ((a >> 13) & 0x3FFu);
    } else if (a >= (Nearest ? 0x477FF000u : 0x47800000u)) {
        // 65520 and up round to infinity; toward zero only infinity stays.
        h = (Nearest || a == 0x7F800000u) ? 0x7C00u : 0x7BFFu;
    } else if (a >= 0x38800000u) {
        // Normal half: rebias the exponent, drop 13 fraction bits.
        uint32_t b = a - 0x38000000u;
        if (Nearest)
            b += 0xFFFu + ((b >> 13) & 1u);
        h = b >> 13;
    } else {
        // Denormal half or zero: the 24-bit significand shifted right by
        // 126 - e; from e = 101 down everything is below half the smallest
        // denormal (single denormals included).
        const uint32_t e = a >> 23;
        if (e < 102) {
            h = 0;
        } else {
            const uint32_t m = (a & 0x7FFFFFu) | 0x800000u;
            const uint32_t s = 126u - e; // 14 .. 24
            uint32_t r = m;
            if (Nearest)
                r += (1u << (s - 1)) - 1 + ((m >> s) & 1u);
            h = r >> s;
        }
    }
    return static_cast<uint16_t>(sign | h);
}

// Vector kernels (no checks). Narrowing kernels may run in place: every
// block is read before its results are stored.
void ownsWidenHalf_F16c(const uint16_t* s, float* d, int64_t n);
void ownsWidenHalf_Emulated(const uint16_t* s, float* d, int64_t n);
void ownsNarrowHalf_F16c(const float* s, uint16_t* d, int64_t n, bool nearest);
void ownsNarrowHalf_Emulated(const float* s, uint16_t* d, int64_t n, bool nearest);
// The above with the path asked of zylcore.
void ownsWidenHalf(const uint16_t* s, float* d, int64_t n);
void ownsNarrowHalf(const float* s, uint16_t* d, int64_t n, bool nearest);
