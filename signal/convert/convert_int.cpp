// Integer widening and narrowing, plain and scaled.
#include "zylsignal.h"

#include "signal/convert/narrow.h"
#include "signal/vector/copy.h"

#include <algorithm>
#include <cstdint>

namespace {

// Every value of S must fit T, as the implicit conversion neither clamps nor rounds. The ranges
// must not overlap.
template <class S, class T>
void ownsWiden(const S* __restrict s, T* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = s[i];
}

void ownsConvert_8s8u(const int8_t* __restrict s, uint8_t* __restrict d, int64_t n)
{
    // The clamp precedes the cast, which would otherwise wrap -1 to 255. The explicit int8_t lets
    // the literal 0 match the type of s[i].
    for (int64_t i = 0; i < n; ++i)
        d[i] = static_cast<uint8_t>(std::max<int8_t>(s[i], 0));
}

// Bands: zero band from the first sf at which every result rounds to 0 in
// every mode, sign band from the first at which every nonzero one saturates.
constexpr ScaleBands kBands16s8s{18, -7};
// Used with RoundNear only: at 32, -2^31 becomes -0.5, a tie that goes to 0, while at 31 it is
// still -1. At -15, 1 becomes 32768 and saturates, and -1 lands on -32768.
constexpr ScaleBands kBands32s16s{32, -15};
// Exact quotients for every sf: at 64 only -2^63 still rounds (half away
// from zero) to -1; from 65 on every result is 0.
constexpr ScaleBands kBands64s32s{65, -31};
// At 9 the largest source gives 255 / 512, below one half, so every mode yields 0; at 8, 255 / 256
// can still round to 1.
constexpr ScaleBands kBands8u8s{9, -8};

// Every band but the zero band, which writes zeros without reading.
template <int64_t Lo, int64_t Hi, class W, class S, class T>
void ownsConvertScaled(const S* s, T* d, int64_t n, int mode, int sf, ScaleBands bands)
{
    // The zero band has to be taken out here, because ownsNarrowScaled leaves d unwritten for it.
    const ScaleBand band = ownsScaleBand(sf, bands);
    if (band == ScaleBand::Zero)
        ownsZeroBody(d, n);
    else
        ownsNarrowScaled<Lo, Hi, W>(s, d, n, sf, ownsIntRoundOf(mode), band);
}

// The 8u source has one kernel per rounding and one for the left shifts;
// sf = 0, the zero band and the sign band are handled by the caller.
void ownsConvert_8u8s_RoundZero(const uint8_t* s, int8_t* d, int64_t n, int sf)
{
    // The lower bound is 0 since the source is unsigned. Quotients above 127 saturate: 255 at sf =
    // 1 is 127, and 200 is 100.
    ownsNarrowRound<0, 127, IntRound::Zero, int32_t>(s, d, n, sf);
}
void ownsConvert_8u8s_RoundNearest(const uint8_t* s, int8_t* d, int64_t n, int sf)
{
    // Ties go to even: at sf = 1, 5 becomes 2 and 7 becomes 4.
    ownsNarrowRound<0, 127, IntRound::Near, int32_t>(s, d, n, sf);
}
void ownsConvert_8u8s_RoundHalfUp(const uint8_t* s, int8_t* d, int64_t n, int sf)
{
    // For an unsigned source, half away from zero is half up: 5 at sf = 1 gives (5 + 1) >> 1 = 3.
    ownsNarrowRound<0, 127, IntRound::Away, int32_t>(s, d, n, sf);
}
void ownsConvert_8u8s_ShiftLeft(const uint8_t* s, int8_t* d, int64_t n, int k)
{
    // k is the positive shift count. For k = 1 the source is compared with 127 >> 1 = 63, so 63
    // gives 126 and 64 gives 127.
    ownsNarrowShiftLeft<0, 127, int32_t>(s, d, n, k);
}

void ownsConvert_8u8s(const uint8_t* s, int8_t* d, int64_t n, int mode, int sf)
{
    switch (ownsScaleBand(sf, kBands8u8s)) {
    case ScaleBand::Saturate:
        // sf = 0 needs no rounding, so mode is ignored and 128 to 255 become 127.
        ownsNarrowSaturate<0, 127, int32_t>(s, d, n);
        break;
    case ScaleBand::Zero:
        ownsZeroBody(d, n);
        break;
    case ScaleBand::Sign:
        ownsNarrowSign<0, 127, int32_t>(s, d, n); // 127 where nonzero
        break;
    case ScaleBand::ShiftLeft:
        ownsConvert_8u8s_ShiftLeft(s, d, n, -sf);
        break;
    case ScaleBand::RoundShift:
        // Modes other than these two round half up, the same mapping that ownsIntRoundOf gives the
        // other scaled conversions.
        if (mode == RoundZero)
            ownsConvert_8u8s_RoundZero(s, d, n, sf);
        else if (mode == RoundNear)
            ownsConvert_8u8s_RoundNearest(s, d, n, sf);
        else
            ownsConvert_8u8s_RoundHalfUp(s, d, n, sf);
        break;
    }
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsConvert_8s16s(const int8_t* pSrc, int16_t* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsWiden(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_16s32s(const int16_t* pSrc, int32_t* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsWiden(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_8s8u(const int8_t* pSrc, uint8_t* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvert_8s8u(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32s16s(const int32_t* pSrc, int16_t* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Nothing is added or shifted here, so the source's own 32-bit width is enough for the clamp.
    ownsNarrowSaturate<INT16_MIN, INT16_MAX, int32_t>(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_16s8s_Sfs(const int16_t* pSrc, int8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // rndMode is not rejected: a value other than RoundZero or RoundNear rounds half away from
    // zero. 32 bits hold a 16-bit source plus its rounding term.
    ownsConvertScaled<INT8_MIN, INT8_MAX, int32_t>(pSrc, pDst, len, rndMode, scaleFactor, kBands16s8s);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Rounding is fixed to nearest even, as there is no mode parameter. The 64-bit type is needed
    // because at sf = 31 the rounding term of nearly 2^30 added to a large source passes
    // INT32_MAX.
    ownsConvertScaled<INT16_MIN, INT16_MAX, int64_t>(pSrc, pDst, len, RoundNear, scaleFactor, kBands32s16s);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_64s32s_Sfs(const int64_t* pSrc, int32_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // At sf = 64 the shift equals the width of int64_t, and negating -2^63 does not fit it either;
    // __int128 covers both.
    ownsConvertScaled<INT32_MIN, INT32_MAX, __int128>(pSrc, pDst, len, rndMode, scaleFactor, kBands64s32s);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_8u8s_Sfs(const uint8_t* pSrc, int8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvert_8u8s(pSrc, pDst, len, rndMode, scaleFactor);
    return StatusOk;
}

} // extern "C"
