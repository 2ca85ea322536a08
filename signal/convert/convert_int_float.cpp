// Integers to floating point, optionally times 2^-sf, and 16-bit integers to
// half precision.
#include "zylsignal.h"

#include "signal/convert/half.h"
#include "signal/fp/fpcontrol.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// In the caller's floating-point environment: exact for every value the
// destination holds, rounded by the caller's direction otherwise.
template <class S, class F>
void ownsConvertPlain(const S* __restrict s, F* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = static_cast<F>(s[i]);
}

// Times a power of two; for sf = 0 the multiplier is 1 and the product the
// plain conversion.
template <class S, class F>
void ownsConvertScaled(const S* __restrict s, F* __restrict d, int64_t n, F m)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = static_cast<F>(s[i]) * m;
}

float floatOfBits(uint32_t b)
{
    float x;
    std::memcpy(&x, &b, 4);
    return x;
}

double doubleOfBits(uint64_t b)
{
    double x;
    std::memcpy(&x, &b, 8);
    return x;
}

// 2^-sf with sf clamped so that every nonzero product stays normal and
// finite: built in the exponent field.
float clampedMultiplier32f(int32_t sf, int lo, int hi)
{
    const int e = std::clamp(sf, lo, hi);
    return floatOfBits(uint32_t(127 - e) << 23);
}

double clampedMultiplier64f(int32_t sf, int lo, int hi)
{
    const int e = std::clamp(sf, lo, hi);
    return doubleOfBits(uint64_t(1023 - e) << 52);
}

// 2^-sf without a clamp, as repeated halving or doubling of 1.0 would give
// it: exact from -127 to 126, subnormal from 127 to 149 (formed by a
// product in the caller's environment, so that flush-to-zero makes it 0),
// 0 from 150 on, infinity from -128 down.
float unclampedMultiplier32f(int32_t sf)
{
    if (sf <= -128)
        return std::numeric_limits<float>::infinity();
    if (sf >= 150)
        return 0.0f;
    if (sf <= 126)
        return floatOfBits(uint32_t(127 - sf) << 23);
    volatile float smallest = 0x1p-126f;
    return smallest * floatOfBits(uint32_t(127 - (sf - 126)) << 23);
}

// ---- 16-bit integers to halves ----------------------------------------------

// Every 16-bit integer is a normal single of at most 2^15 and lies inside
// the half range. Nearest: add 0xFFF plus bit 13 of the pattern (ties to
// even, a carry raises the exponent); then rebias (112 in the exponent
// field: 0x3800 in the upper 16 bits), drop 13 fraction bits and add the
// sign.
template <bool Nearest>
inline uint16_t int16ToHalfBits(int16_t x)
{
    const uint32_t mag = uint32_t(x < 0 ? -int32_t(x) : int32_t(x));
    uint32_t f = ownsFloatBits(static_cast<float>(static_cast<int32_t>(mag)));
    if (Nearest)
        f += 0xFFFu + ((f >> 13) & 1u);
    f = f >= 0x38000000u ? f - 0x38000000u : 0u;
    return static_cast<uint16_t>((f >> 13) | (x < 0 ? 0x8000u : 0u));
}

template <bool Nearest>
void ownsConvert_16s16f_Emulated(const int16_t* __restrict s, uint16_t* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = int16ToHalfBits<Nearest>(s[i]);
}

#if defined(__F16C__)
template <int Imm>
__attribute__((noinline)) void ownsConvert_16s16f_Native(const int16_t* __restrict s, uint16_t* __restrict d, int64_t n)
{
    int64_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m256 f = _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm256_cvtps_ph(f, Imm));
    }
    for (; i < n; ++i)
        d[i] = _cvtss_sh(static_cast<float>(s[i]), Imm);
}
#endif

void ownsConvert_16s16f(const int16_t* s, uint16_t* d, int64_t n, bool nearest)
{
#if defined(__F16C__)
    if (ownsHalfUseF16c()) {
        // The conversion takes its rounding from the instruction; the reset
        // MXCSR keeps its inexact flag from the caller.
        MxcsrGuard g(kMxcsrReset);
        if (nearest)
            ownsConvert_16s16f_Native<_MM_FROUND_TO_NEAREST_INT>(s, d, n);
        else
            ownsConvert_16s16f_Native<_MM_FROUND_TO_ZERO>(s, d, n);
        return;
    }
#else
    (void)ownsHalfUseF16c();
#endif
    if (nearest)
        ownsConvert_16s16f_Emulated<true>(s, d, n);
    else
        ownsConvert_16s16f_Emulated<false>(s, d, n);
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsConvert_8s32f(const int8_t* pSrc, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertPlain(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_8u32f(const uint8_t* pSrc, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertPlain(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_16s32f(const int16_t* pSrc, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertPlain(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_16u32f(const uint16_t* pSrc, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertPlain(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32s32f(const int32_t* pSrc, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertPlain(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32s64f(const int32_t* pSrc, double* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertPlain(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_64s64f(const int64_t* pSrc, double* pDst, uint32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len == 0)
        return StatusBadSize;
    ownsConvertPlain(pSrc, pDst, int64_t(len));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_16s32f_Sfs(const int16_t* pSrc, float* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertScaled(pSrc, pDst, len, unclampedMultiplier32f(scaleFactor));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32s32f_Sfs(const int32_t* pSrc, float* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertScaled(pSrc, pDst, len, clampedMultiplier32f(scaleFactor, -96, 126));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_16s64f_Sfs(const int16_t* pSrc, double* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertScaled(pSrc, pDst, len, clampedMultiplier64f(scaleFactor, -1008, 1022));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32s64f_Sfs(const int32_t* pSrc, double* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertScaled(pSrc, pDst, len, clampedMultiplier64f(scaleFactor, -992, 1022));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_16s16f(const int16_t* pSrc, Zyl16f* pDst, int32_t len, RoundModeCode rndMode)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (rndMode == RoundFinancial)
        return StatusBadRoundMode;
    ownsConvert_16s16f(pSrc, pDst, len, rndMode == RoundNear);
    return StatusOk;
}

} // extern "C"
