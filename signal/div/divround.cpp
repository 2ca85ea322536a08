// Division of two vectors with a rounding mode chosen by the caller:
// toward zero (0), to nearest with ties to even (1) or to nearest with ties
// away from zero (2). Modes 0 and 1 set the rounding field of MXCSR for the
// kernel and put the caller's register back; mode 2 rounds the quotient
// itself and leaves the register alone.
#include "zylsignal.h"

#include "signal/div/divint.h"
#include "signal/fp/fpcontrol.h"

#include <cstdint>

namespace {

template <class T>
int ownsDivRoundScaled(const T* div, const T* dvd, T* dst, int64_t len, int mode, int sf)
{
    if (mode == RoundFinancial)
        return ownsDivScaled<T, QuotRound::HalfAway>(div, dvd, dst, len, sf);
    const RoundModeGuard guard(mode == RoundZero ? kMxcsrRoundZero : kMxcsrRoundNearest);
    return ownsDivScaled<T, QuotRound::Current>(div, dvd, dst, len, sf);
}

int ownsDivRound_8u_Sfs(const uint8_t* div, const uint8_t* dvd, uint8_t* dst, int64_t len, int mode, int sf)
{
    return ownsDivRoundScaled(div, dvd, dst, len, mode, sf);
}
int ownsDivRound_16s_Sfs(const int16_t* div, const int16_t* dvd, int16_t* dst, int64_t len, int mode, int sf)
{
    return ownsDivRoundScaled(div, dvd, dst, len, mode, sf);
}
int ownsDivRound_16u_Sfs(const uint16_t* div, const uint16_t* dvd, uint16_t* dst, int64_t len, int mode, int sf)
{
    return ownsDivRoundScaled(div, dvd, dst, len, mode, sf);
}

// Ties away from zero reach one scale factor further for 16s than the plain
// division: 32768 / 1 at 16 is one half and rounds to 1.
constexpr DivBands kBands8u{-16, 9};
constexpr DivBands kBands16s{-31, 17};
constexpr DivBands kBands16u{-32, 17};

template <class T, class Kernel>
StatusCode ownsDivRoundBody(const T* div, const T* dvd, T* dst, int32_t len, RoundModeCode mode, int sf, DivBands bands,
                            Kernel kernel)
{
    if (!div || !dvd || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (uint32_t(mode) > 2)
        return StatusBadRoundMode;
    if (sf >= bands.zeroFrom)
        return ownsDivStatus(ownsDivZeroBand(div, dvd, dst, len));
    if (sf <= bands.signTo)
        return ownsDivStatus(ownsDivSignBand(div, dvd, dst, len));
    return ownsDivStatus(kernel(div, dvd, dst, len, mode, sf));
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsDiv_Round_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    return ownsDivRoundBody(pSrc1, pSrc2, pDst, len, rndMode, scaleFactor, kBands8u, ownsDivRound_8u_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_Round_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    return ownsDivRoundBody(pSrc, pSrcDst, pSrcDst, len, rndMode, scaleFactor, kBands8u, ownsDivRound_8u_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_Round_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    return ownsDivRoundBody(pSrc1, pSrc2, pDst, len, rndMode, scaleFactor, kBands16s, ownsDivRound_16s_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_Round_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    return ownsDivRoundBody(pSrc, pSrcDst, pSrcDst, len, rndMode, scaleFactor, kBands16s, ownsDivRound_16s_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_Round_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    return ownsDivRoundBody(pSrc1, pSrc2, pDst, len, rndMode, scaleFactor, kBands16u, ownsDivRound_16u_Sfs);
}
ZYLSIGNAL_API StatusCode zylsDiv_Round_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    return ownsDivRoundBody(pSrc, pSrcDst, pSrcDst, len, rndMode, scaleFactor, kBands16u, ownsDivRound_16u_Sfs);
}

} // extern "C"
