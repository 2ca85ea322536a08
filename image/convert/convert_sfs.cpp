// Integer images times 2^-scaleFactor, rounded by the mode (0 toward zero,
// 1 to nearest with ties to even, any other value ties away from zero) and
// saturated: the scaled conversions from 8-, 16- and 32-bit sources.
//
// Every result is the exact quotient or product, rounded and saturated. The
// scale factor falls into a band (ScaleBands): from the zero band on every
// result is 0 and the destination is cleared without reading the source;
// the sign band keeps only the sign of each source element; between them
// the element loops of the signal library's scaled narrowing do the work
// in a type wide enough for every sum (64-bit for 32-bit sources), and
// 8u8s and 16s8s run through its vector conversions, which follow the same
// rule.
//
// 32u to 32s, 8s and 8u convert a row whose source and destination overlap
// element by element in increasing order, each element read before its
// result is written (so a region converts in place).
#include "zylimage.h"
#include "zylsignal.h"

#include "image/convert/frame.h"
#include "image/move/fill.h"
#include "signal/arith/scale.h"
#include "signal/convert/narrow.h"

#include <cstdint>

namespace {

// What a pair's zero band does: clear with the 16-bit fill export, clear by
// the frame's region fill, or nothing (the vector conversion clears).
enum class Zeroing { Set16s, Region, Service };

template <class S_, class D_, int64_t Lo, int64_t Hi, class W_, int ZeroFrom, int SignTo, Zeroing Z = Zeroing::Region,
          bool Overlap = false>
struct ScaledPair {
    using S = S_;
    using D = D_;
    using W = W_;
    static constexpr int64_t lo = Lo, hi = Hi;
    static constexpr ScaleBands bands{ZeroFrom, SignTo};
    static constexpr Zeroing zeroing = Z;
    static constexpr bool overlap = Overlap;
};

// Unsigned sources have no negative results: their lower bound is 0 (and
// their wide type unsigned).
using Scaled16s8s = ScaledPair<int16_t, int8_t, -128, 127, int32_t, 18, -7, Zeroing::Service>;
using Scaled8u8s = ScaledPair<uint8_t, int8_t, 0, 127, int32_t, 9, -8, Zeroing::Service>;
using Scaled16u16s = ScaledPair<uint16_t, int16_t, 0, 32767, int32_t, 17, -15>;
using Scaled16u8s = ScaledPair<uint16_t, int8_t, 0, 127, int32_t, 17, -7>;
using Scaled32s16s = ScaledPair<int32_t, int16_t, -32768, 32767, int64_t, 33, -16, Zeroing::Set16s>;
using Scaled32s16u = ScaledPair<int32_t, uint16_t, 0, 65535, int64_t, 34, -16, Zeroing::Set16s>;
using Scaled32u16s = ScaledPair<uint32_t, int16_t, 0, 32767, uint64_t, 33, -16>;
using Scaled32u16u = ScaledPair<uint32_t, uint16_t, 0, 65535, uint64_t, 34, -16>;
using Scaled32u32s = ScaledPair<uint32_t, int32_t, 0, 2147483647, uint64_t, 33, -31, Zeroing::Region, true>;
using Scaled32u8s = ScaledPair<uint32_t, int8_t, 0, 127, uint64_t, 33, -7, Zeroing::Region, true>;
using Scaled32u8u = ScaledPair<uint32_t, uint8_t, 0, 255, uint64_t, 33, -8, Zeroing::Region, true>;

// One element by the rule of its band (not the zero band), for rows whose
// source and destination overlap.
template <class P>
typename P::W ownScaledOne(typename P::W x, int sf, IntRound r, ScaleBand band)
{
    using W = typename P::W;
    switch (band) {
    case ScaleBand::Saturate:
        return ownsClampTo<P::lo, P::hi>(x);
    case ScaleBand::RoundShift:
        if (r == IntRound::Zero)
            return ownsClampTo<P::lo, P::hi>(ownsRoundDown<IntRound::Zero>(x, sf));
        if (r == IntRound::Near)
            return ownsClampTo<P::lo, P::hi>(ownsRoundDown<IntRound::Near>(x, sf));
        return ownsClampTo<P::lo, P::hi>(ownsRoundDown<IntRound::Away>(x, sf));
    case ScaleBand::ShiftLeft: {
        const int k = -sf;
        const W hiLimit = W(P::hi) >> k, loLimit = W(P::lo) >> k;
        return x > hiLimit ? W(P::hi) : (x < loLimit ? W(P::lo) : W(x * (W(1) << k)));
    }
    case ScaleBand::Sign:
        return x > 0 ? W(P::hi) : (x < 0 ? W(P::lo) : W(0));
    case ScaleBand::Zero:
        break;
    }
    return W(0);
}

template <class P>
struct ScaledRow {
    using S = typename P::S;
    using D = typename P::D;
    int mode;
    int sf;
    ScaleBand band;

    void operator()(const S* s, D* d, int64_t n) const
    {
        if constexpr (std::is_same_v<P, Scaled16s8s>) {
            ownInPieces(s, d, n, [this](const S* x, D* y, int32_t m) { zylsConvert_16s8s_Sfs(x, y, m, mode, sf); });
        } else if constexpr (std::is_same_v<P, Scaled8u8s>) {
            ownInPieces(s, d, n, [this](const S* x, D* y, int32_t m) { zylsConvert_8u8s_Sfs(x, y, m, mode, sf); });
        } else {
            if constexpr (P::overlap) {
                const auto sb = reinterpret_cast<uintptr_t>(s), db = reinterpret_cast<uintptr_t>(d);
                if (sb < db + uintptr_t(n) * sizeof(D) && db < sb + uintptr_t(n) * sizeof(S)) {
                    const IntRound r = ownsIntRoundOf(mode);
                    for (int64_t i = 0; i < n; ++i)
                        d[i] = static_cast<D>(ownScaledOne<P>(typename P::W(s[i]), sf, r, band));
                    return;
                }
            }
            ownsNarrowScaled<P::lo, P::hi, typename P::W>(s, d, n, sf, ownsIntRoundOf(mode), band);
        }
    }
};

template <class P>
StatusCode ownScaledBody(const typename P::S* pSrc, int32_t srcStep, typename P::D* pDst, int32_t dstStep, RoiSize roi,
                         int mode, int sf)
{
    if (const StatusCode st = ownCheck<Checks::NoSteps>(pSrc, pDst, roi, srcStep, dstStep))
        return st;
    const ScaleBand band = ownsScaleBand(sf, P::bands);
    if constexpr (P::zeroing == Zeroing::Set16s) {
        if (band == ScaleBand::Zero)
            return zyliSet_16s_C1R(0, reinterpret_cast<int16_t*>(pDst), dstStep, roi);
    } else if constexpr (P::zeroing == Zeroing::Region) {
        if (band == ScaleBand::Zero) {
            ownZeroRegion<Layout::C1>(ownImg(pDst, int64_t(dstStep)), ownRoi(roi));
            return StatusOk;
        }
    }
    // Rows that may overlap are never streamed: the streamed chunks would
    // change the order in which an overlapped row is read and written.
    ownConvertRegion<Layout::C1>(pSrc, srcStep, pDst, dstStep, roi, !P::overlap, ScaledRow<P>{mode, sf, band});
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliConvert_16s8s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownScaledBody<Scaled16s8s>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliConvert_16u16s_C1RSfs(const uint16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownScaledBody<Scaled16u16s>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliConvert_16u8s_C1RSfs(const uint16_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownScaledBody<Scaled16u8s>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliConvert_8u8s_C1RSfs(const uint8_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownScaledBody<Scaled8u8s>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliConvert_32s16s_C1RSfs(const int32_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownScaledBody<Scaled32s16s>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliConvert_32s16u_C1RSfs(const int32_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownScaledBody<Scaled32s16u>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliConvert_32u16s_C1RSfs(const uint32_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownScaledBody<Scaled32u16s>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliConvert_32u16u_C1RSfs(const uint32_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownScaledBody<Scaled32u16u>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliConvert_32u32s_C1RSfs(const uint32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownScaledBody<Scaled32u32s>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliConvert_32u8s_C1RSfs(const uint32_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownScaledBody<Scaled32u8s>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliConvert_32u8u_C1RSfs(const uint32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownScaledBody<Scaled32u8u>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}

} // extern "C"
