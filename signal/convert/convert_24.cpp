// Packed 24-bit integers: reading into 32-bit integers and floats, and
// writing 32-bit integers with a scale factor (round half to even,
// saturation to 24 bits).
#include "zylsignal.h"

#include "signal/convert/int24.h"
#include "signal/convert/narrow.h"
#include "signal/vector/copy.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace {

// ---- reading ---------------------------------------------------------------------

// Eight elements a step from exactly their 24 bytes, the rest one by one.
template <bool Signed, class T>
void read24(const uint8_t* s, T* d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__)
    for (; i + 8 <= n; i += 8) {
        const __m256i high = ownsLoad24x8High(s + 3 * i);
        const __m256i v = Signed ? _mm256_srai_epi32(high, 8) : _mm256_srli_epi32(high, 8);
        if constexpr (std::is_same_v<T, float>)
            _mm256_storeu_ps(d + i, _mm256_cvtepi32_ps(v)); // below 2^24: exact
        else
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), v);
    }
#endif
    for (; i < n; ++i) {
        if constexpr (Signed)
            d[i] = static_cast<T>(ownsLoad24s(s + 3 * i));
        else
            d[i] = static_cast<T>(ownsLoad24u(s + 3 * i));
    }
}

void ownsConvert_24s32s(const uint8_t* s, int32_t* d, int64_t n)
{
    read24<true>(s, d, n);
}
void ownsConvert_24u32u(const uint8_t* s, uint32_t* d, int64_t n)
{
    read24<false>(s, d, n);
}
void ownsConvert_24s32f(const uint8_t* s, float* d, int64_t n)
{
    read24<true>(s, d, n);
}
void ownsConvert_24u32f(const uint8_t* s, float* d, int64_t n)
{
    read24<false>(s, d, n);
}

// ---- writing ---------------------------------------------------------------------

// Bands of the scaled writes. For 32u the rounding band reaches 32: there
// x / 2^32 still rounds to 1 for every x above 2^31.
constexpr ScaleBands kBands32s24s{32, -23};
constexpr ScaleBands kBands32u24u{33, -24};

// Results for a block of elements into a stack buffer, then packed into
// their three bytes each; the stores write nothing past 3 * n bytes.
template <int64_t Lo, int64_t Hi, class S>
void ownsWrite24(const S* s, uint8_t* d, int64_t n, int sf, ScaleBands bands)
{
    const ScaleBand band = ownsScaleBand(sf, bands);
    if (band == ScaleBand::Zero) {
        ownsZeroBody(d, 3 * n);
        return;
    }
    constexpr int64_t kBlock = 256;
    int32_t tmp[kBlock];
    for (int64_t at = 0; at < n; at += kBlock) {
        const int64_t m = std::min(kBlock, n - at);
        ownsNarrowScaled<Lo, Hi, int64_t>(s + at, tmp, m, sf, IntRound::Near, band);
        uint8_t* out = d + 3 * at;
        int64_t i = 0;
#if defined(__AVX2__)
        for (; i + 8 <= m; i += 8)
            ownsStore24x8(out + 3 * i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(tmp + i)));
#endif
        for (; i < m; ++i)
            ownsStore24(out + 3 * i, tmp[i]);
    }
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsConvert_24s32s(const uint8_t* pSrc, int32_t* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvert_24s32s(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_24u32u(const uint8_t* pSrc, uint32_t* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvert_24u32u(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_24s32f(const uint8_t* pSrc, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvert_24s32f(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_24u32f(const uint8_t* pSrc, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvert_24u32f(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32s24s_Sfs(const int32_t* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsWrite24<-8388608, 8388607>(pSrc, pDst, len, scaleFactor, kBands32s24s);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32u24u_Sfs(const uint32_t* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsWrite24<0, 16777215>(pSrc, pDst, len, scaleFactor, kBands32u24u);
    return StatusOk;
}

} // extern "C"
