// Studio-range 4:2:0 and 4:1:1 YCbCr to RGB and BGR (BT.601, and BT.709
// studio and HDTV for 4:2:0): every chroma sample used unchanged for the
// pixels it covers; each row's pixels below the lane boundary in the lane
// form, the rest in the scalar form.
#include "zylcolor.h"

#include "color/c3_avx2.h"
#include "color/frame/pixel.h"
#include "color/ycbcr_forms.h"

namespace {

using namespace cc;

// Turns subsampled YCbCr, as three planes or as luma plus interleaved chroma pairs, into 3- or
// 4-channel 8-bit pixels. The exported functions only choose channel order, alpha, block size and
// arithmetic; ownccP3, ownccP2 and owncc411 check the arguments first and then walk the rows. The
// 4:2:0 paths convert whole 2x2 blocks and report a leftover row or column by a warning after the
// even part is written. With AVX2, leading groups of 32 pixels go through vector code, and the
// walk resumes from shifted pointers so that each column keeps the form it would have had without
// it. The constants here are read-only and shared by all calls.
const YcbcrRgb16 kLane12{kP12};
const YcbcrRgb16 kLane13{kP13};
// 32768 is one half at a scale of 2^16, so the final shift rounds to nearest instead of down.
const YcbcrRgb32 kScalarRounded{ownWithK0(kSetA, 32768)};
// The factors are scaled by 2^13: 9535 / 8192 is about 1.164 and 14688 / 8192 about 1.793. The
// filter member at the end of the file uses 2^12 and a 3 where this has 4; scale and shift must
// change together.
const YcbcrRgb16 kLaneCsc{{9535, 14688, 1745, 4375, 17326, 0, 4, false}};
const YcbcrRgb32 kScalarCsc{ownWithK0(kSet709, 32768)};
// At 2^16 these are about 1.164, 1.596, 0.391, 0.813 and 2.017, then the rounding half. Studio
// white, 219 steps above black, gives (219 * 76294 + 32768) >> 16 = 255.
const YcbcrRgb32 kScalar411{{76294, 104595, 25625, 53281, 132186, 32768}};

// Whole 2x2 blocks; the warning when a column or row is left over.
Roi64 ownEven(RoiSize roi)
{
    // Clearing the low bit turns 7x5 into 6x4. A width or height of 1 becomes 0, so nothing is
    // converted and the call still ends in the warning.
    return {roi.width & ~int64_t(1), roi.height & ~int64_t(1)};
}
StatusCode ownOdd(RoiSize roi)
{
    // The OR has its low bit set if either dimension is odd. The status is a warning, not a
    // refusal: callers return it once the even part is done.
    return ((roi.width | roi.height) & 1) ? StatusWarnOddSize : StatusOk;
}

// Three planes: array and destination, size, then the planes; a null step
// array is refused rather than read.
StatusCode ownCheckP3(const uint8_t* const* pSrc, const int32_t* srcStep, const void* pDst, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (!pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    if (!srcStep)
        return StatusNullPointer;
    return StatusOk;
}

StatusCode ownCheckP2(const void* pY, const void* pC, const void* pDst, RoiSize roi, bool sizeFirst)
{
    // The size is judged once, and sizeFirst decides only which error wins when a pointer is null
    // as well. The four-channel YCrCb members pass true, the others false.
    const bool bad = roi.width < 1 || roi.height < 1;
    if (sizeFirst && bad)
        return StatusBadSize;
    if (!pY || !pC || !pDst)
        return StatusNullPointer;
    if (bad)
        return StatusBadSize;
    return StatusOk;
}

// Planes Y, Cb, Cr (or Y, Cr, Cb with kSwap) into kCh channels, RGB (I0 = 0)
// or BGR (I0 = 2).
template <bool kSwap, int kCh, int I0, class Lane, class Scalar>
StatusCode ownccP3(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi,
                   uint8_t alpha, int64_t block, const Lane& lane, const Scalar& scalar)
{
    if (StatusCode s = ownCheckP3(pSrc, srcStep, pDst, roi))
        return s;
    // The same indices pick the plane and its step, so a swapped plane order cannot separate a
    // chroma pointer from its own step.
    const int b = kSwap ? 2 : 1, r = kSwap ? 1 : 2;
    const SubPlanar<2> src{pSrc[0], pSrc[b], pSrc[r], srcStep[0], srcStep[b], srcStep[r]};
    const PackedOut<uint8_t, kCh, I0, 1, 2 - I0, Alpha::Value> dst{pDst, dstStep, alpha};
    // Columns below the boundary take the lane form: width 62 with blocks of 16 gives 48. The
    // second term matters only for an odd block size, where width 7 with blocks of 1 would
    // otherwise put the boundary at 7, past the even width of 6.
    const int64_t boundary = std::min<int64_t>(roi.width - roi.width % block, roi.width & ~1);
    const Roi64 even = ownEven(roi);
#if defined(__AVX2__)
    // Groups of 32 pixels below the boundary in vector lanes (the lane form
    // per pixel, as below); the scalar walk takes the columns from v on.
    if constexpr (HasVecForm<Lane>) {
        // Rounded down to 32, so v never passes the boundary: 48 gives 32, and the 16 lane columns
        // left are done by the walk below.
        const int64_t v = boundary / 32 * 32;
        if (v > 0) {
            const uint8_t *pb = pSrc[b], *pr = pSrc[r];
            const int64_t sb = srcStep[b], sr = srcStep[r];
            ownccRowsYC<kCh, I0>(
                pSrc[0], srcStep[0], pDst, dstStep, v, even.height,
                [=](int64_t y, int64_t x, __m256i cb[2], __m256i cr[2]) {
                    // 32 pixels need 16 samples of each chroma plane, hence x / 2, and y / 2 makes
                    // two luma rows share one chroma row.
                    ownChromaUp16(ownRowPtr(pb, sb, y / 2) + x / 2, cb[0], cb[1]);
                    ownChromaUp16(ownRowPtr(pr, sr, y / 2) + x / 2, cr[0], cr[1]);
                },
                ownVecForm(lane), alpha);
            // Chroma advances by half as many samples as luma. Since v is a multiple of 32, the
            // new origin still starts a 2x2 block.
            const SubPlanar<2> rest{pSrc[0] + v, pSrc[b] + v / 2, pSrc[r] + v / 2, srcStep[0], srcStep[b], srcStep[r]};
            // Columns now count from v, so the boundary moves with them: for width 62 it is 48 -
            // 32 = 16, leaving 14 scalar columns. INT64_MAX puts the second limit beyond any row.
            ownccConvertSplit(rest, PackedOut<uint8_t, kCh, I0, 1, 2 - I0, Alpha::Value>{pDst + kCh * v, dstStep, alpha},
                              Roi64{even.width - v, even.height},
                              [boundary, v](int64_t) { return RowSplit{boundary - v, INT64_MAX}; }, lane, scalar,
                              scalar);
            // Returning here keeps the full-width walk below from converting the same pixels
            // again; that walk serves rows too narrow for a vector group.
            return ownOdd(roi);
        }
    }
#endif
    ownccConvertSplit(src, dst, even, [boundary](int64_t) { return RowSplit{boundary, INT64_MAX}; }, lane, scalar,
                      scalar);
    return ownOdd(roi);
}

template <bool kCrFirst, int kCh, int I0>
StatusCode ownccP2(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcC, int32_t srcCStep, uint8_t* pDst,
                   int32_t dstStep, RoiSize roi, uint8_t alpha, bool sizeFirst)
{
    if (StatusCode s = ownCheckP2(pSrcY, pSrcC, pDst, roi, sizeFirst))
        return s;
    const Roi64 even = ownEven(roi);
    // Stays 0 without AVX2, and then the walk at the end covers the full even width.
    int64_t v = 0;
#if defined(__AVX2__)
    // Groups of 32 pixels below the lane boundary in vector lanes, the rest
    // of each row through the walk from v on (the boundary stays where it
    // was, v being a multiple of the block).
    v = (even.width - even.width % 16) / 32 * 32;
    if (v > 0)
        ownccRowsYC<kCh, I0>(
            pSrcY, srcYStep, pDst, dstStep, v, even.height,
            [=](int64_t y, int64_t x, __m256i cb[2], __m256i cr[2]) {
                // The chroma offset is x, not x / 2: two pixels share one two-byte pair, so 32
                // pixels read 32 chroma bytes. Swapping the outputs is all that Cr-first order
                // needs.
                ownPairsUp16(ownRowPtr(pSrcC, srcCStep, y / 2) + x, kCrFirst ? cr : cb, kCrFirst ? cb : cr);
            },
            ownVecForm(kLane12), alpha);
#endif
    // Luma and paired chroma both advance by v bytes, the destination by kCh * v. For width 62, v
    // is 32 and the remaining 30 columns split into 16 lane and 14 scalar ones, as they would from
    // column 0.
    ownccConvert(In420Pairs<kCrFirst>{pSrcY + v, srcYStep, pSrcC + v, srcCStep},
                 PackedOut<uint8_t, kCh, I0, 1, 2 - I0, Alpha::Value>{pDst + kCh * v, dstStep, alpha},
                 Roi64{even.width - v, even.height}, 16, kLane12, kScalarRounded);
    return ownOdd(roi);
}

template <int kCh>
StatusCode owncc411(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi,
                    uint8_t alpha)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    // One chroma sample covers four pixels, so a row without a single whole group is refused.
    if (roi.width < 4 || roi.height < 1)
        return StatusBadSize;
    if (!srcStep)
        return StatusNullPointer;
    // Counts whole groups only, while the walk covers the full width: 10 columns go with 2 groups.
    // In411 gets the count for that reason.
    const int64_t groups = roi.width / 4;
    ownccConvert(In411{pSrc[0], pSrc[1], pSrc[2], srcStep[0], srcStep[1], srcStep[2], groups},
                 PackedOut<uint8_t, kCh, 2, 1, 0, Alpha::Value>{pDst, dstStep, alpha}, ownRoi(roi), 4, kLane12, kScalar411);
    // Rows are not paired in 4:1:1, so an odd size brings no warning.
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccP3<false, 3, 2>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 16, kLane12, kScalarRounded);
}
ZYLCOLOR_API StatusCode zyliYCbCr420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // Blocks of 32 here against 16 in the BGR member: at width 48 this one has columns 32 to 47 in
    // the scalar form, so the two can differ there in rounding.
    return ownccP3<false, 3, 0>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 32, kLane12, kScalarRounded);
}
ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    // The same form stands on both sides of the boundary, so the block size does not affect the
    // result.
    return ownccP3<false, 4, 2>(pSrc, srcStep, pDst, dstStep, roiSize, aval, 2, YcbcrRgbFolded{}, YcbcrRgbFolded{});
}
ZYLCOLOR_API StatusCode zyliYCrCb420ToRGB_8u_P3C4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    // kSwap reads the planes as Y, Cr, Cb; this is the one member that uses kLane13.
    return ownccP3<true, 4, 0>(pSrc, srcStep, pDst, dstStep, roiSize, aval, 8, kLane13, kScalarRounded);
}
ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccP2<false, 3, 2>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize, 0, false);
}
ZYLCOLOR_API StatusCode zyliYCbCr420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccP2<false, 3, 0>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize, 0, false);
}
ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccP2<false, 4, 2>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize, aval, false);
}
ZYLCOLOR_API StatusCode zyliYCbCr420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccP2<false, 4, 0>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize, aval, false);
}
ZYLCOLOR_API StatusCode zyliYCrCb420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCrCb, int32_t srcCrCbStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccP2<true, 3, 2>(pSrcY, srcYStep, pSrcCrCb, srcCrCbStep, pDst, dstStep, roiSize, 0, false);
}
ZYLCOLOR_API StatusCode zyliYCrCb420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCrCb, int32_t srcCrCbStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccP2<true, 3, 0>(pSrcY, srcYStep, pSrcCrCb, srcCrCbStep, pDst, dstStep, roiSize, 0, false);
}
ZYLCOLOR_API StatusCode zyliYCrCb420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCrCb, int32_t srcCrCbStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    // The last argument puts the size check first: a null pointer with a zero width reports
    // StatusBadSize, where the three-channel members report StatusNullPointer.
    return ownccP2<true, 4, 2>(pSrcY, srcYStep, pSrcCrCb, srcCrCbStep, pDst, dstStep, roiSize, aval, true);
}
ZYLCOLOR_API StatusCode zyliYCrCb420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCrCb, int32_t srcCrCbStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return ownccP2<true, 4, 0>(pSrcY, srcYStep, pSrcCrCb, srcCrCbStep, pDst, dstStep, roiSize, aval, true);
}

ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccP3<false, 3, 2>(pSrc, srcStep, pDst, dstStep, roiSize, 0, 16, kLaneCsc, kScalarCsc);
}
ZYLCOLOR_API StatusCode zyliYCbCr420ToBGR_709HDTV_8u_P3C4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    // The HDTV pair of forms replaces the studio one; lane and scalar must come from the same
    // colour standard, or a seam would show at the boundary.
    return ownccP3<false, 4, 2>(pSrc, srcStep, pDst, dstStep, roiSize, aval, 16, HdtvRgb16{}, HdtvRgb32{});
}

ZYLCOLOR_API StatusCode zyliYCbCr411ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return owncc411<3>(pSrc, srcStep, pDst, dstStep, roiSize, 0);
}
ZYLCOLOR_API StatusCode zyliYCbCr411ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    return owncc411<4>(pSrc, srcStep, pDst, dstStep, roiSize, aval);
}

ZYLCOLOR_API StatusCode zyliYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t aval)
{
    if (StatusCode s = ownCheckP3(pSrc, srcStep, pDst, roiSize))
        return s;
    // Blocks of 8 pairs in truncating lanes while a ninth sample follows
    // them; the pairs after in 32 bits, also truncating.
    const int64_t pairs = roiSize.width / 2;
    // The last pair never belongs to a block, since each block needs the sample after it: 8 pairs
    // give 0, 9 give 8, 16 still give 8, and 17 give 16.
    const int64_t blocked = pairs >= 9 ? (pairs - 1) & ~int64_t(7) : 0;
    // Planes arrive as Y, Cr, Cb, so entries 2 and 1 are swapped, pointers and steps alike.
    const In420Mean src{pSrc[0], pSrc[2], pSrc[1], srcStep[0], srcStep[2], srcStep[1], pairs};
    // The split counts pixels, two per pair: width 40 has 20 pairs, 16 of them in blocks, so the
    // lane form ends at column 32.
    const RowSplit split{2 * blocked, INT64_MAX};
    ownccConvertSplit(src, PackedOut<uint8_t, 4, 2, 1, 0, Alpha::Value>{pDst, dstStep, aval}, ownEven(roiSize),
                      [split](int64_t) { return split; }, YcbcrRgb16{{4769, 6537, 1605, 3330, 8263, 0, 3, false}},
                      YcbcrRgb12{}, YcbcrRgb12{});
    return ownOdd(roiSize);
}

} // extern "C"
