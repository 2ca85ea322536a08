// Repacking subsampled YCbCr between byte orders, plane sets and sampling
// schemes: bytes are copied, never changed; lower chroma resolutions keep
// the even row or the left pair, higher ones repeat the sample. Regions are
// rounded down to whole chroma samples without a warning.
#include "zylcolor.h"

#include "color/frame/repack.h"

using namespace cc;

extern "C" {

// Exported C entry points that move 8-bit YCbCr images between packed, two-plane and three-plane
// layouts in 4:2:2, 4:2:0 and 4:1:1 sampling. Each entry tests its pointers and its region, wraps
// source and destination in a layout descriptor, and leaves the copying to the shared ownccRepack
// template. The entries differ in the descriptor types they name, in the order they hand over
// planes and steps, and in the mask that trims the region. Trouble is reported through the
// returned StatusCode before ownccRepack runs, and no state is kept between calls.
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr422_8u_C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    // Two neighbouring pixels share one Cb and one Cr in 4:2:2, so a width of 1 holds no whole
    // chroma sample. It is refused here because the mask below would turn it into 0.
    if (roi.width < 2 || roi.height < 1)
        return StatusBadSize;
    // Clearing the lowest bit trims the width to whole pixel pairs: 7 becomes 6, and the seventh
    // column takes no part in the copy. The height goes through as it is, since 4:2:2 has chroma
    // on each row. The const is cast off the source pointer because the same descriptor type also
    // serves as a writable destination in zyliYCbCr422ToCbYCr422_8u_C2R.
    ownccRepack(CbYCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, YCbCr422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~1, roi.height);
    return StatusOk;
}

// Splits packed pixels into three planes without changing the sampling, so no chroma is dropped. A
// region 6 wide gives 6 luma bytes and 3 bytes each of Cb and Cr per row.
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    // The order of the tests matters: pDst itself must be known to be non-null before its entries
    // are read, and the short-circuit of the || chain guarantees that.
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    // The region is tested before the step array, so a call with both a width of 1 and a null
    // dstStep returns StatusBadSize, not StatusNullPointer.
    if (roi.width < 2 || roi.height < 1)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // Plane i travels with step i. Whoever reorders the pointers must reorder the steps in the
    // same way, or a plane is walked with the step of another.
    ownccRepack(CbYCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P3<2, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    // A 4:2:0 chroma sample covers a block of 2 by 2 pixels, so both sides need at least 2, unlike
    // the 4:2:2 entry above, which accepts a single row.
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // Both sides are trimmed to even numbers here: a 7 by 5 region is handled as 6 by 4, which
    // gives chroma planes of 3 by 2. The source has chroma on 4 rows, and rows 0 and 2 supply the
    // two that are stored.
    ownccRepack(CbYCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P3<2, 2>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Does the work of zyliCbYCr422ToYCbCr420_8u_C2P3R with the caller's chroma planes in the other
// order: pDst[1] receives Cr and pDst[2] receives Cb.
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // The exchange of Cb and Cr is made purely by passing entries 2 and 1 in place of 1 and 2. The
    // steps are exchanged along with the pointers, which matters as soon as the two chroma planes
    // have different steps.
    ownccRepack(CbYCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P3<2, 2>{pDst[0], pDst[2], pDst[1], dstStep[0], dstStep[2], dstStep[1]}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// The destination is a luma plane plus one plane of interleaved chroma, each with its own pointer
// and step argument, so there is no step array to test for null.
ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi)
{
    if (!pSrc || !pDstY || !pDstCbCr)
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // For a 6 by 4 region the chroma plane gets 2 rows of 3 pairs, that is 6 bytes per row, as
    // many as a luma row holds.
    ownccRepack(CbYCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P2<2, 2, false>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliCbYCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    // One chroma sample spans four pixels of a row in 4:1:1, so a narrower region has no whole
    // sample to write.
    if (roi.width < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // Clearing the two lowest bits rounds the width down to a multiple of 4: 10 becomes 8. Those 8
    // pixels carry 4 chroma pairs in the source and 2 in the destination, so pairs 0 and 2 are
    // kept and pairs 1 and 3 are dropped.
    ownccRepack(CbYCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P3<4, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~3, roi.height);
    return StatusOk;
}

// The reverse of zyliCbYCr422ToYCbCr422_8u_C2R. Both layouts hold the same samples in a different
// byte order, so going there and back restores the bytes of an even-width region.
ZYLCOLOR_API StatusCode zyliYCbCr422ToCbYCr422_8u_C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.height < 1 || roi.width < 2)
        return StatusBadSize;
    // The two descriptor types alone set the direction; exchanging them gives the call made by the
    // opposite entry.
    ownccRepack(YCbCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, CbYCr422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~1, roi.height);
    return StatusOk;
}

// Exchanges Cb and Cr inside packed pixels. Luma comes first in both layouts, so the luma bytes
// keep their positions and just the chroma bytes trade places.
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCrCb422_8u_C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 2)
        return StatusBadSize;
    // An odd last column is left out because its chroma partner pixel lies outside the region: a
    // width of 9 is handled as 8.
    ownccRepack(YCbCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, YCrCb422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~1, roi.height);
    return StatusOk;
}

// Interleaves three planes into packed pixels at the same sampling, the counterpart of
// zyliCbYCr422ToYCbCr422_8u_C2P3R.
ZYLCOLOR_API StatusCode zyliYCbCr422ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    // pSrc is tested ahead of its three entries, since reading pSrc[0] through a null array would
    // fault.
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 1)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    // The three source pointers are cast one by one because the caller's array holds pointers to
    // const. The caller's array itself is not modified; the descriptor is filled from its values.
    ownccRepack(P3<2, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, CbYCr422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~1, roi.height);
    return StatusOk;
}

// Takes planes in the order Y, Cb, Cr and writes packed pixels with Cr ahead of Cb.
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    if (roi.width < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    // The exchange comes from the destination type YCrCb422C2, so the source planes and steps stay
    // in their natural order. Swapping pSrc[1] and pSrc[2] here as well would undo it.
    ownccRepack(P3<2, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, YCrCb422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~1, roi.height);
    return StatusOk;
}

// Packs planes without reordering chroma. A row of 8 pixels takes 8 luma, 4 Cb and 4 Cr bytes and
// fills 16 bytes of packed output.
ZYLCOLOR_API StatusCode zyliYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 1)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    ownccRepack(P3<2, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, YCbCr422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~1, roi.height);
    return StatusOk;
}

// The reverse of zyliYCbCr422_8u_P3C2R, restoring its planes for an even width.
ZYLCOLOR_API StatusCode zyliYCbCr422_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    // The step array is tested together with the pointers here, ahead of the region. A null
    // dstStep with a width of 0 therefore returns StatusNullPointer, while
    // zyliCbYCr422ToYCbCr422_8u_C2P3R answers the same call with StatusBadSize.
    if (!pSrc || !pDst || !dstStep || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 1)
        return StatusBadSize;
    ownccRepack(YCbCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P3<2, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height);
    return StatusOk;
}

// The source has Cr ahead of Cb, yet pDst[1] still receives Cb and pDst[2] Cr.
ZYLCOLOR_API StatusCode zyliYCrCb422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 1)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // The source type YCrCb422C2 accounts for the reversed chroma order, so the destination planes
    // are passed straight through. This and a swapped plane list are alternatives, not steps to be
    // combined.
    ownccRepack(YCrCb422C2{const_cast<uint8_t*>(pSrc), srcStep}, P3<2, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height);
    return StatusOk;
}

// Differs from zyliCbYCr422ToYCbCr420_8u_C2P2R just in the byte order of the packed source; the
// limits and the two destination planes are the same.
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi)
{
    if (!pSrc || !pDstY || !pDstCbCr)
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // The height is trimmed because two luma rows share one chroma row: 5 rows become 4, and the
    // fifth is left out for luma as well as for chroma.
    ownccRepack(YCbCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P2<2, 2, false>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Writes the interleaved chroma plane with Cr first in each pair, as the parameter name pDstCrCb
// tells the caller.
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCrCb420_8u_C2P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCrCb, int32_t dstCrCbStep, RoiSize roi)
{
    if (!pSrc || !pDstY || !pDstCrCb)
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // The true in the destination type is the one thing in this call that differs from
    // zyliYCbCr422ToYCbCr420_8u_C2P2R, where it is false. With a single chroma pointer there are
    // no planes to exchange, so the order has to be chosen in the type.
    ownccRepack(YCbCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P2<2, 2, true>{pDstY, dstYStep, pDstCrCb, dstCrCbStep}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // Every luma byte of the trimmed region is carried over, while half of the chroma rows are
    // dropped: with 4 rows, the chroma of rows 1 and 3 does not reach the output.
    ownccRepack(YCbCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P3<2, 2>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Reads packed pixels with Cr first and stores the planes as Y, Cb, Cr.
ZYLCOLOR_API StatusCode zyliYCrCb422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // The reversed order is dealt with on the source side by YCrCb422C2. Compare
    // zyliYCbCr422ToYCrCb420_8u_C2P3R below, where the source is in natural order and the
    // destination planes are exchanged.
    ownccRepack(YCrCb422C2{const_cast<uint8_t*>(pSrc), srcStep}, P3<2, 2>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// The caller's pDst is ordered Y, Cr, Cb, and dstStep follows the same order.
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // Index 2 comes before index 1 in both lists, so Cb lands in pDst[2] with dstStep[2] and Cr in
    // pDst[1] with dstStep[1].
    ownccRepack(YCbCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P3<2, 2>{pDst[0], pDst[2], pDst[1], dstStep[0], dstStep[2], dstStep[1]}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Halves the chroma rows and interleaves Cb and Cr in a single call. The source brings its steps
// in an array, the destination as separate arguments.
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDstY || !pDstCbCr)
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    // For a 6 by 4 region each source chroma plane offers 4 rows of 3 samples; rows 0 and 2 are
    // merged into 2 destination rows of 3 pairs.
    ownccRepack(P3<2, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P2<2, 2, false>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Planar on both sides, so the luma plane is copied as it is and the chroma planes lose every
// second row.
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    // Both plane arrays are tested before an entry of either is read.
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    ownccRepack(P3<2, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P3<2, 2>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Halves the chroma horizontally and merges it into one plane, where a row of 8 pixels needs 2
// pairs, or 4 bytes.
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr411_8u_C2P2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi)
{
    if (!pSrc || !pDstY || !pDstCbCr)
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    ownccRepack(YCbCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P2<4, 1, false>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi.width & ~3, roi.height);
    return StatusOk;
}

// Packed 4:2:2 to three 4:1:1 planes. Luma keeps its full width; each chroma plane has a quarter
// of it.
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 4 || roi.height < 1)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // The wider mask belongs to the 4:1:1 side. The source alone would allow 6 pixels, but 6 & ~3
    // is 4, because pixels 4 and 5 fill just half of a destination chroma sample.
    ownccRepack(YCbCr422C2{const_cast<uint8_t*>(pSrc), srcStep}, P3<4, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~3, roi.height);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCrCb422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // The source type puts the reversed chroma order right, so the planes and their steps are
    // listed in natural order.
    ownccRepack(YCrCb422C2{const_cast<uint8_t*>(pSrc), srcStep}, P3<4, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~3, roi.height);
    return StatusOk;
}

// Planar counterpart of zyliYCbCr422ToYCbCr411_8u_C2P2R: the output is the same, with chroma taken
// from two separate planes.
ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDstY || !pDstCbCr)
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    // At a width of 8, each chroma plane row has samples 0 to 3. Samples 0 and 2 of both planes
    // are kept and form the two output pairs.
    ownccRepack(P3<2, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P2<4, 1, false>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi.width & ~3, roi.height);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCbCr422ToYCbCr411_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    // A width of 11 is handled as 8, so a row reads 4 samples from each source chroma plane's span
    // and writes 2 to each destination plane.
    ownccRepack(P3<2, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P3<4, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~3, roi.height);
    return StatusOk;
}

// Separates interleaved chroma into two planes. The sampling is the same on both sides, so no
// sample within the trimmed region is dropped or repeated.
ZYLCOLOR_API StatusCode zyliYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    // pDst is tested before its entries; the place of the two source pointers in the chain affects
    // no result, as each failure returns the same status.
    if (!pDst || !pDst[0] || !pDst[1] || !pDst[2] || !pSrcY || !pSrcCbCr)
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    ownccRepack(P2<2, 2, false>{const_cast<uint8_t*>(pSrcY), srcYStep, const_cast<uint8_t*>(pSrcCbCr), srcCbCrStep}, P3<2, 2>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// The checks run in a finer order than in the neighbouring entries, and the order decides which
// status a call with several faults gets.
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrcY || !pSrcCbCr || !pDst)
        return StatusNullPointer;
    // An empty or negative region is reported before the plane pointers are looked at, so a width
    // of 0 with a null pDst[0] returns StatusBadSize.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // These entries are read once pDst is known to be non-null and the region non-empty. A width
    // of 1 with a null pDst[0] therefore returns StatusNullPointer, the opposite of the case
    // above.
    if (!pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    // Sizes below 1 have already returned, so testing for exactly 1 is enough to make sure a whole
    // 2 by 2 block remains.
    if (roi.width == 1 || roi.height == 1)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    ownccRepack(P2<2, 2, false>{const_cast<uint8_t*>(pSrcY), srcYStep, const_cast<uint8_t*>(pSrcCbCr), srcCbCrStep}, P3<2, 2>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// The reverse of zyliYCbCr420_8u_P2P3R: two chroma planes are interleaved into one, with Cb first.
ZYLCOLOR_API StatusCode zyliYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDstY || !pDstCbCr)
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    ownccRepack(P3<2, 2>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P2<2, 2, false>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Here it is the source that has its planes as Y, Cr, Cb; the interleaved output has Cb first.
ZYLCOLOR_API StatusCode zyliYCrCb420ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDstY || !pDstCbCr)
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    // Entries 2 and 1 are exchanged on the source side, for pointers and steps alike, which lets
    // the destination keep the type used by zyliYCbCr420_8u_P3P2R.
    ownccRepack(P3<2, 2>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[2]), const_cast<uint8_t*>(pSrc[1]), srcStep[0], srcStep[2], srcStep[1]}, P2<2, 2, false>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Raises the vertical chroma resolution by repetition: output rows 0 and 1 both take the pairs of
// chroma row 0, rows 2 and 3 those of row 1.
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrcY || !pSrcCbCr || !pDst)
        return StatusNullPointer;
    // The output could hold a single row, but the limit comes from the 4:2:0 source, where a
    // chroma row belongs to two luma rows.
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    ownccRepack(P2<2, 2, false>{const_cast<uint8_t*>(pSrcY), srcYStep, const_cast<uint8_t*>(pSrcCbCr), srcCbCrStep}, YCbCr422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCbCr420ToCbYCr422_8u_P2C2R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrcY || !pSrcCbCr || !pDst)
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // As the source trims the height to even, a 6 by 5 region fills 4 packed rows and leaves the
    // fifth out. The chroma order of the output comes from CbYCr422C2.
    ownccRepack(P2<2, 2, false>{const_cast<uint8_t*>(pSrcY), srcYStep, const_cast<uint8_t*>(pSrcCbCr), srcCbCrStep}, CbYCr422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Separates the interleaved chroma and doubles its rows. A 6 by 4 region reads 2 chroma rows and
// fills 4 rows in each destination chroma plane, so those planes need as many rows as the luma
// plane.
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pDst || !pDst[0] || !pDst[1] || !pDst[2] || !pSrcY || !pSrcCbCr)
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    ownccRepack(P2<2, 2, false>{const_cast<uint8_t*>(pSrcY), srcYStep, const_cast<uint8_t*>(pSrcCbCr), srcCbCrStep}, P3<2, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Luma is copied plane to plane; each source chroma row is written twice. Going back through
// zyliYCbCr422ToYCbCr420_8u_P3R restores the chroma, because it keeps the first row of each
// repeated couple.
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    ownccRepack(P3<2, 2>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P3<2, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCrCb420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    // The source lists Cr before Cb, so its last two planes and steps are exchanged; the
    // destination stays in the order Y, Cb, Cr.
    ownccRepack(P3<2, 2>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[2]), const_cast<uint8_t*>(pSrc[1]), srcStep[0], srcStep[2], srcStep[1]}, P3<2, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Joins three steps in one pass: the source planes are reordered, the chroma rows repeated, and
// the samples packed with luma first.
ZYLCOLOR_API StatusCode zyliYCrCb420ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    ownccRepack(P3<2, 2>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[2]), const_cast<uint8_t*>(pSrc[1]), srcStep[0], srcStep[2], srcStep[1]}, YCbCr422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCrCb420ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pDst || !pSrc[0] || !pSrc[1] || !pSrc[2])
        return StatusNullPointer;
    if (roi.width < 2 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    // The plane exchange settles which source plane is Cb, and CbYCr422C2 settles where it goes in
    // the packed pixel. The two are independent, so this entry differs from the one above just in
    // the destination type.
    ownccRepack(P3<2, 2>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[2]), const_cast<uint8_t*>(pSrc[1]), srcStep[0], srcStep[2], srcStep[1]}, CbYCr422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~1, roi.height & ~1);
    return StatusOk;
}

// Separates interleaved 4:1:1 chroma. A row of 8 pixels has 2 pairs, which become 2 bytes in each
// chroma plane.
ZYLCOLOR_API StatusCode zyliYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrcY || !pSrcCbCr || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    ownccRepack(P2<4, 1, false>{const_cast<uint8_t*>(pSrcY), srcYStep, const_cast<uint8_t*>(pSrcCbCr), srcCbCrStep}, P3<4, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~3, roi.height);
    return StatusOk;
}

// The reverse of zyliYCbCr411_8u_P2P3R. Both sides have the same sampling, so the multiple-of-4
// width is the one restriction that trims samples.
ZYLCOLOR_API StatusCode zyliYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDstY || !pDstCbCr)
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    ownccRepack(P3<4, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P2<4, 1, false>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi.width & ~3, roi.height);
    return StatusOk;
}

// Changes the chroma resolution in both directions at once: 4:1:1 is coarser along a row than
// 4:2:0 but finer down the columns.
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrcY || !pSrcCbCr || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    // The width limit comes from the 4:1:1 source and the height limit from the 4:2:0 destination,
    // so the region has to satisfy both.
    if (roi.width < 4 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // An 8 by 4 region has 2 chroma pairs on each of 4 rows and needs 4 pairs on each of 2 rows:
    // samples are repeated along the row, and the even rows are kept. Conversions between 4:1:1
    // and 4:2:0 pass an extra map argument, which the other calls do without.
    ownccRepack(P2<4, 1, false>{const_cast<uint8_t*>(pSrcY), srcYStep, const_cast<uint8_t*>(pSrcCbCr), srcCbCrStep}, P3<2, 2>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~3, roi.height & ~1, Map411To420{});
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCbCr411ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrcY || !pSrcCbCr || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 4 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // The same conversion as in the entry above, with the destination chroma planes and their
    // steps exchanged so that pDst[1] receives Cr.
    ownccRepack(P2<4, 1, false>{const_cast<uint8_t*>(pSrcY), srcYStep, const_cast<uint8_t*>(pSrcCbCr), srcCbCrStep}, P3<2, 2>{pDst[0], pDst[2], pDst[1], dstStep[0], dstStep[2], dstStep[1]}, roi.width & ~3, roi.height & ~1, Map411To420{});
    return StatusOk;
}

// Planar source and interleaved destination; a chroma row of the output is as long as a luma row,
// twice the length it would have in 4:1:1.
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDstY || !pDstCbCr)
        return StatusNullPointer;
    if (roi.width < 4 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    ownccRepack(P3<4, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P2<2, 2, false>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi.width & ~3, roi.height & ~1, Map411To420{});
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 4 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    // The trimmed size follows the stricter side in each direction: 11 by 5 becomes 8 by 4, the
    // width for the source and the height for the destination.
    ownccRepack(P3<4, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P3<2, 2>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~3, roi.height & ~1, Map411To420{});
    return StatusOk;
}

// Doubles the chroma along each row by repetition: at a width of 8 the 2 source pairs supply 4
// packed pairs, in the order 0, 0, 1, 1.
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrcY || !pSrcCbCr || !pDst)
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    // The mask follows the coarser source. The packed output could take 6 pixels, but just 4 are
    // handled, since a source pair spans four pixels.
    ownccRepack(P2<4, 1, false>{const_cast<uint8_t*>(pSrcY), srcYStep, const_cast<uint8_t*>(pSrcCbCr), srcCbCrStep}, YCbCr422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~3, roi.height);
    return StatusOk;
}

// Separates and repeats chroma together, so a destination chroma row holds half the luma width,
// against a quarter in each component of the source.
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrcY || !pSrcCbCr || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    ownccRepack(P2<4, 1, false>{const_cast<uint8_t*>(pSrcY), srcYStep, const_cast<uint8_t*>(pSrcCbCr), srcCbCrStep}, P3<2, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~3, roi.height);
    return StatusOk;
}

// Takes the chroma from two planes and gives the same packed output as
// zyliYCbCr411ToYCbCr422_8u_P2C2R.
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst)
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    ownccRepack(P3<4, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, YCbCr422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~3, roi.height);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCbCr411ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst)
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    // Cr is placed ahead of Cb by the destination type, so the source planes are handed over in
    // the caller's order.
    ownccRepack(P3<4, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, YCrCb422C2{const_cast<uint8_t*>(pDst), dstStep}, roi.width & ~3, roi.height);
    return StatusOk;
}

// Repeating the samples makes the way back exact for chroma: zyliYCbCr422ToYCbCr411_8u_P3R keeps
// the left sample of each repeated couple.
ZYLCOLOR_API StatusCode zyliYCbCr411ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    ownccRepack(P3<4, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P3<2, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~3, roi.height);
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCbCr411ToYCrCb422_8u_P3R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    if (roi.width < 4)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep || !dstStep)
        return StatusNullPointer;
    // With planes as output the exchange is made in the pointer and step lists, not in the
    // descriptor type as in the packed entry zyliYCbCr411ToYCrCb422_8u_P3C2R.
    ownccRepack(P3<4, 1>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P3<2, 1>{pDst[0], pDst[2], pDst[1], dstStep[0], dstStep[2], dstStep[1]}, roi.width & ~3, roi.height);
    return StatusOk;
}

// The opposite trade to zyliYCbCr411ToYCbCr420_8u_P2P3R: chroma gets coarser along the row and
// finer down the columns.
ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcCbCr, int32_t srcCbCrStep, uint8_t* const pDst[3], const int32_t dstStep[3], RoiSize roi)
{
    if (!pSrcY || !pSrcCbCr || !pDst || !pDst[0] || !pDst[1] || !pDst[2])
        return StatusNullPointer;
    // The minimum of 4 comes from the destination this time and the minimum of 2 from the source;
    // the combined limits are the same as in the opposite conversion.
    if (roi.width < 4 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!dstStep)
        return StatusNullPointer;
    // An 8 by 4 region starts with 4 pairs on each of 2 chroma rows and ends with 2 pairs on each
    // of 4 rows. Half of the pairs are dropped and the rest written on two rows, so a round trip
    // does not restore the chroma in general.
    ownccRepack(P2<2, 2, false>{const_cast<uint8_t*>(pSrcY), srcYStep, const_cast<uint8_t*>(pSrcCbCr), srcCbCrStep}, P3<4, 1>{pDst[0], pDst[1], pDst[2], dstStep[0], dstStep[1], dstStep[2]}, roi.width & ~3, roi.height & ~1, Map420To411{});
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCbCr420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDstY || !pDstCbCr)
        return StatusNullPointer;
    if (roi.width < 4 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    // Map420To411 must match the direction of the two descriptors; the entries that go from 4:1:1
    // to 4:2:0 pass Map411To420 instead.
    ownccRepack(P3<2, 2>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[1]), const_cast<uint8_t*>(pSrc[2]), srcStep[0], srcStep[1], srcStep[2]}, P2<4, 1, false>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi.width & ~3, roi.height & ~1, Map420To411{});
    return StatusOk;
}

ZYLCOLOR_API StatusCode zyliYCrCb420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int32_t srcStep[3], uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstCbCr, int32_t dstCbCrStep, RoiSize roi)
{
    if (!pSrc || !pSrc[0] || !pSrc[1] || !pSrc[2] || !pDstY || !pDstCbCr)
        return StatusNullPointer;
    if (roi.width < 4 || roi.height < 2)
        return StatusBadSize;
    // Step arrays are read, so a null one is refused rather than followed.
    if (!srcStep)
        return StatusNullPointer;
    // The source is ordered Y, Cr, Cb, so pSrc[2] and srcStep[2] are passed ahead of pSrc[1] and
    // srcStep[1]. The rest matches the entry above, and the interleaved output has Cb first in
    // both.
    ownccRepack(P3<2, 2>{const_cast<uint8_t*>(pSrc[0]), const_cast<uint8_t*>(pSrc[2]), const_cast<uint8_t*>(pSrc[1]), srcStep[0], srcStep[2], srcStep[1]}, P2<4, 1, false>{pDstY, dstYStep, pDstCbCr, dstCbCrStep}, roi.width & ~3, roi.height & ~1, Map420To411{});
    return StatusOk;
}

} // extern "C"
