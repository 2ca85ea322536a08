// RGB (BGR) to and from YCoCg planes, plain and reversible (lifting).
#include "zylcolor.h"

#include "color/frame/pixel.h"

namespace {

using namespace cc;

// Values the 16-bit forms keep: the low 16 bits of each step's exact value,
// which keeps the reversible round trip exact for every 16-bit source.
inline int32_t ownW16(int32_t v)
{
    // The conversion wraps modulo 2^16 and does not saturate: 65535 becomes -1 and 40000 becomes
    // -25536.
    return int16_t(v);
}

// 32-bit planes may hold any value: sums wrap modulo 2^32 (only their low 16
// bits are stored).
inline int32_t ownAdd(int32_t a, int32_t b)
{
    // Signed overflow is undefined in C++, so the sum is formed in unsigned arithmetic, which
    // wraps.
    return int32_t(uint32_t(a) + uint32_t(b));
}
inline int32_t ownSub(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) - uint32_t(b));
}

// ---- forward ----------------------------------------------------------------

struct ToYCoCg {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t r = p.c0, g = p.c1, b = p.c2;
        // The added 2 and 1 are the rounding halves of the divisions by 4 and 2, and the shifts
        // floor, so ties go up. Pure red (255, 0, 0) gives Y = 257 >> 2 = 64, Co = 256 >> 1 = 128
        // and Cg = -253 >> 2 = -64. This rounding loses low bits, so the plain form does not
        // promise an exact round trip; the lifting form does.
        return {(r + 2 * g + b + 2) >> 2, (r - b + 1) >> 1, (2 * g - r - b + 2) >> 2, 0};
    }
};

// 8-bit planes: chroma moved by 128, 256 held at 255.
struct ToYCoCg8 {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const Px<int32_t> q = ToYCoCg{}(p);
        // For byte sources Co and Cg span -127..128, so the moved values span 1..256 and only the
        // upper end needs a limit. Red has Co = 128, which becomes 256 and is stored as 255.
        return {q.c0, std::min(255, q.c1 + 128), std::min(255, q.c2 + 128), 0};
    }
};

// Lifting: each step adds to one value a function of the others, so FromYCoCgRev can undo the
// steps in reverse whatever the halving shifts drop. kSixteen wraps each step to 16 bits for
// 16-bit sources written to 16-bit planes; without it the exact values are kept.
template <bool kSixteen>
struct ToYCoCgRev {
    using V = int32_t;
    static int32_t keep(int32_t v) { return kSixteen ? ownW16(v) : v; }
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        // The wrap must come before co is halved, since the inverse sees only the stored 16 bits
        // and has to halve the same number. For R = 32767 and B = -32768 the difference 65535 is
        // kept as -1.
        const int32_t co = keep(p.c0 - p.c2);
        // t is the floored mean of R and B. Red (255, 0, 0) gives co = 255, t = 127, cg = -127 and
        // Y = 127 + (-127 >> 1) = 127 - 64 = 63.
        const int32_t t = keep(p.c2 + (co >> 1));
        const int32_t cg = keep(p.c1 - t);
        return {keep(t + (cg >> 1)), co, cg, 0};
    }
};

// ---- inverse ----------------------------------------------------------------

// kClamp8: the 16-bit sums limited to 0..255 for byte pixels.
template <bool kClamp8>
inline int32_t ownOut(int32_t v)
{
    // The wrap comes before the limit, so a sum past the 16-bit range changes sign first: 40000
    // becomes -25536 and then 0, not 255. Without kClamp8 the value passes on unlimited.
    return kClamp8 ? ownSat8(ownW16(v)) : v;
}

// Undoes ToYCoCg up to its rounding. The planes may be 32 bits wide with arbitrary contents, hence
// ownAdd and ownSub instead of plain operators.
template <bool kClamp8>
struct FromYCoCg {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = p.c0, co = p.c1, cg = p.c2;
        // The planes of pure red, 64, 128 and -64, give R = 64 + 128 + 64 = 256, G = 0 and B = 0;
        // with kClamp8 the 256 is held at 255.
        return {ownOut<kClamp8>(ownSub(ownAdd(y, co), cg)), ownOut<kClamp8>(ownAdd(y, cg)),
                ownOut<kClamp8>(ownSub(ownSub(y, co), cg)), 0};
    }
};

// Inverse of ToYCoCg8. Byte samples cannot overflow these sums, so plain arithmetic is enough.
struct FromYCoCg8 {
    using V = int32_t;
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = p.c0, co = p.c1, cg = p.c2;
        // The 128 in each chroma cancels in red, counts once in green and twice in blue, which
        // gives the constants 0, -128 and 256. Stored red (64, 255, 64) returns as R = 255, G = 0,
        // B = 1; the 1 comes from Co having been held at 255.
        return {ownSat8(y + co - cg), ownSat8(y + cg - 128), ownSat8(y - co - cg + 256), 0};
    }
};

// kSixteen: every lifting step kept to 16 bits (16-bit planes); otherwise
// in 32 bits on the full plane values.
template <bool kSixteen, bool kClamp8>
struct FromYCoCgRev {
    using V = int32_t;
    // Must wrap just as ToYCoCgRev::keep does, or the halved terms of the two directions no longer
    // match.
    static int32_t keep(int32_t v) { return kSixteen ? ownW16(v) : v; }
    Px<int32_t> operator()(const Px<int32_t>& p) const
    {
        const int32_t y = p.c0, co = p.c1, cg = p.c2;
        // The steps of ToYCoCgRev run backwards: t from Y and cg, then green, then blue, and red
        // last because it needs blue. With Y = 63, co = 255 and cg = -127, t = 63 + 64 = 127, G =
        // 0, B = 127 - 127 = 0 and R = 255.
        const int32_t t = keep(ownSub(y, cg >> 1));
        const int32_t g = keep(ownAdd(cg, t));
        // Here the choice of kSixteen shows: a 32-bit plane can hold co = 65535, whose half is
        // 32767, while the same difference in a 16-bit plane is -1, whose half is -1. Planes must
        // therefore be read back with the width they were written with.
        const int32_t b = keep(ownSub(t, co >> 1));
        const int32_t r = keep(ownAdd(b, co));
        return {ownOut<kClamp8>(r), ownOut<kClamp8>(g), ownOut<kClamp8>(b), 0};
    }
};

// ---- the walks --------------------------------------------------------------

// Pointers, then the three planes in order, then (where the member checks
// it) the size; members that do not check it convert nothing for a size
// below 1 and report success.
template <class P>
StatusCode ownCheckYCoCg(const void* pImage, P* const* pPlanes, RoiSize roi, bool sizeChecked)
{
    // The image is the interleaved side, whether source or destination. The plane array itself has
    // to be tested before its entries are read below.
    if (!pImage || !pPlanes)
        return StatusNullPointer;
    if (!pPlanes[0] || !pPlanes[1] || !pPlanes[2])
        return StatusNullPointer;
    // Reached only with valid pointers, so a null pointer is reported ahead of a bad size.
    if (sizeChecked && (roi.width < 1 || roi.height < 1))
        return StatusBadSize;
    return StatusOk;
}

// B, G, R pixels (elements 2, 1, 0 hold R, G, B) to Y, Co, Cg planes.
template <class S, int kCh, class D, class Form>
StatusCode ownccBGRToYCoCg(const S* pSrc, int32_t srcStep, D* const pDst[3], int32_t dstStep, RoiSize roi,
                           bool sizeChecked, Form form)
{
    if (StatusCode s = ownCheckYCoCg(pSrc, pDst, roi, sizeChecked))
        return s;
    // Reading elements 2, 1, 0 puts red into c0, where the forms expect it. The three planes share
    // one step, and a fourth element, if there is one, does not enter the forms.
    ownccConvert(Packed<S, kCh, 2, 1, 0>{pSrc, srcStep}, PlanarOut<D>{pDst[0], pDst[1], pDst[2], nullptr, dstStep},
                 ownRoi(roi), form);
    return StatusOk;
}

template <class S, class D, int kCh, class Form>
StatusCode ownccYCoCgToBGR(const S* const pSrc[3], int32_t srcStep, D* pDst, int32_t dstStep, RoiSize roi,
                           bool sizeChecked, D fourth, Form form)
{
    // The destination takes the image place and the source planes the plane place, so both
    // directions share one check.
    if (StatusCode s = ownCheckYCoCg(pDst, pSrc, roi, sizeChecked))
        return s;
    // The output order 2, 1, 0 puts red, c0 of the form's result, back into element 2. The value
    // fourth is meant for four-channel pixels; the three-channel members pass 0.
    ownccConvert(Planar<S>{pSrc[0], pSrc[1], pSrc[2], srcStep},
                 PackedOut<D, kCh, 2, 1, 0, Alpha::Value>{pDst, dstStep, fourth}, ownRoi(roi), form);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliBGRToYCoCg_8u16s_C3P3R(const uint8_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccBGRToYCoCg<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, true, ToYCoCg{});
}
ZYLCOLOR_API StatusCode zyliBGRToYCoCg_8u16s_C4P3R(const uint8_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccBGRToYCoCg<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, true, ToYCoCg{});
}
ZYLCOLOR_API StatusCode zyliBGRToYCoCg_Rev_8u16s_C3P3R(const uint8_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    // Byte sources need no wrapping: Co and Cg stay within -255..255 and Y within 0..255, so the
    // 16-bit planes hold the exact values and FromYCoCgRev<true, true> reads them back unchanged.
    return ownccBGRToYCoCg<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, true, ToYCoCgRev<false>{});
}
ZYLCOLOR_API StatusCode zyliBGRToYCoCg_Rev_8u16s_C4P3R(const uint8_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccBGRToYCoCg<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, true, ToYCoCgRev<false>{});
}
ZYLCOLOR_API StatusCode zyliRGBToYCoCg_8u_C3P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    if (StatusCode s = ownCheckYCoCg(pSrc, pDst, roiSize, true))
        return s;
    // The walk is called directly because these pixels are in R, G, B order, while ownccBGRToYCoCg
    // reads its pixels reversed.
    ownccConvert(Packed<uint8_t, 3>{pSrc, srcStep}, PlanarOut<uint8_t>{pDst[0], pDst[1], pDst[2], nullptr, dstStep},
                 ownRoi(roiSize), ToYCoCg8{});
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_16s32s_C3P3R(const int16_t* pSrc, int32_t srcStep, int32_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccBGRToYCoCg<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, true, ToYCoCg{});
}
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_16s32s_C4P3R(const int16_t* pSrc, int32_t srcStep, int32_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    // The size is not checked here, though the three-channel member of the same types checks it;
    // the flag is set member by member, so keep it when copying a call.
    return ownccBGRToYCoCg<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, ToYCoCg{});
}
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_16s_C3P3R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccBGRToYCoCg<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, true, ToYCoCg{});
}
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_16s_C4P3R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccBGRToYCoCg<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, true, ToYCoCg{});
}
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_Rev_16s32s_C3P3R(const int16_t* pSrc, int32_t srcStep, int32_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    // Differences of 16-bit samples need 17 bits, which the 32-bit planes hold, so no step is
    // wrapped. The matching inverse is FromYCoCgRev<false, false>.
    return ownccBGRToYCoCg<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, true, ToYCoCgRev<false>{});
}
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_Rev_16s32s_C4P3R(const int16_t* pSrc, int32_t srcStep, int32_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccBGRToYCoCg<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, ToYCoCgRev<false>{});
}
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_Rev_16s_C3P3R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    // With 16-bit planes each step wraps, and FromYCoCgRev<true, false> undoes it. Neither 16-bit
    // reversible forward member checks the size.
    return ownccBGRToYCoCg<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, ToYCoCgRev<true>{});
}
ZYLCOLOR_API StatusCode zyliSBGRToYCoCg_Rev_16s_C4P3R(const int16_t* pSrc, int32_t srcStep, int16_t* const pDst[3], int32_t dstStep, RoiSize roiSize)
{
    return ownccBGRToYCoCg<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, ToYCoCgRev<true>{});
}

ZYLCOLOR_API StatusCode zyliYCoCgToBGR_16s8u_P3C3R(const int16_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The sums are limited to 0..255, which absorbs overshoots such as the 256 that pure red
    // gives.
    return ownccYCoCgToBGR<int16_t, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 0, FromYCoCg<true>{});
}
ZYLCOLOR_API StatusCode zyliYCoCgToBGR_16s8u_P3C4R(const int16_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccYCoCgToBGR<int16_t, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, aval, FromYCoCg<true>{});
}
ZYLCOLOR_API StatusCode zyliYCoCgToBGR_Rev_16s8u_P3C3R(const int16_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCoCgToBGR<int16_t, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 0, FromYCoCgRev<true, true>{});
}
ZYLCOLOR_API StatusCode zyliYCoCgToBGR_Rev_16s8u_P3C4R(const int16_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccYCoCgToBGR<int16_t, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, aval, FromYCoCgRev<true, true>{});
}
ZYLCOLOR_API StatusCode zyliYCoCgToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The size is looked at where the other members check it, but a size
    // below 1 is a success that converts nothing.
    if (StatusCode s = ownCheckYCoCg(pDst, pSrc, roiSize, false))
        return s;
    ownccConvert(Planar<uint8_t>{pSrc[0], pSrc[1], pSrc[2], srcStep}, PackedOut<uint8_t, 3>{pDst, dstStep},
                 ownRoi(roiSize), FromYCoCg8{});
    return StatusOk;
}
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_16s_P3C3R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCoCgToBGR<int16_t, int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 0, FromYCoCg<false>{});
}
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_16s_P3C4R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t aval)
{
    // Unlike the three-channel member above, this one rejects a size below 1; so do both plain
    // 32s16s members below.
    return ownccYCoCgToBGR<int16_t, int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, true, aval, FromYCoCg<false>{});
}
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_32s16s_P3C3R(const int32_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCoCgToBGR<int32_t, int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, true, 0, FromYCoCg<false>{});
}
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_32s16s_P3C4R(const int32_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t aval)
{
    return ownccYCoCgToBGR<int32_t, int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, true, aval, FromYCoCg<false>{});
}
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_Rev_16s_P3C3R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccYCoCgToBGR<int16_t, int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 0, FromYCoCgRev<true, false>{});
}
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_Rev_16s_P3C4R(const int16_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t aval)
{
    return ownccYCoCgToBGR<int16_t, int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, aval, FromYCoCgRev<true, false>{});
}
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_Rev_32s16s_P3C3R(const int32_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // All reversible inverse members leave the size unchecked. The 32-bit planes are lifted at
    // full width, and a result outside 16 bits is cut to its low 16 bits when stored.
    return ownccYCoCgToBGR<int32_t, int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, false, 0, FromYCoCgRev<false, false>{});
}
ZYLCOLOR_API StatusCode zyliYCoCgToSBGR_Rev_32s16s_P3C4R(const int32_t* const pSrc[3], int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t aval)
{
    return ownccYCoCgToBGR<int32_t, int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, false, aval, FromYCoCgRev<false, false>{});
}

} // extern "C"
