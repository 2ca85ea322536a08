// Composition of two images whose pixels carry their own alpha: alpha
// images (AC1), four interleaved channels (AC4, the composed alpha written
// into channel 4) and four planes (AP4, the alpha plane composed after the
// three colour planes, so that an in-place call reads the second source's
// alpha as it was). In-place forms compose the source over (in, out, ...)
// the source-destination. Steps are not checked.
#include "zylimage.h"

#include "image/alpha/alpha.h"
#include "image/alpha/alpha_16u.h"
#include "image/alpha/alpha_8u.h"
#include "image/alpha/alpha_wide.h"

#include <cstring>

namespace {

// The row kernels of 8u and 16u by type.
template <AlphaOp O, bool P>
void ownCompRowAC4(const uint8_t* a, const uint8_t* b, uint8_t* d, int64_t w)
{
    // The overload is picked by the pointer type, so ownAlphaCompAC4 can call one name for both
    // depths. Here w counts pixels, four bytes each.
    ownComp8RowAC4<O, P>(a, b, d, w);
}
template <AlphaOp O, bool P>
void ownCompRowAC4(const uint16_t* a, const uint16_t* b, uint16_t* d, int64_t w)
{
    // O and P reach the 16-bit kernel as template arguments, so the operator is settled at compile
    // time and not tested per pixel.
    ownComp16RowAC4<O, P>(a, b, d, w);
}
template <AlphaOp O, bool P>
void ownCompRowPlane(const uint8_t* c1, const uint8_t* a1, const uint8_t* c2, const uint8_t* a2, uint8_t* d,
                     int64_t w)
{
    // Colours and alphas stay separate rows here, which lets ownCompRowAlpha pass one row in both
    // roles. The width counts samples of a single plane.
    ownComp8RowPlane<O, P>(c1, a1, c2, a2, d, w);
}
template <AlphaOp O, bool P>
void ownCompRowPlane(const uint16_t* c1, const uint16_t* a1, const uint16_t* c2, const uint16_t* a2, uint16_t* d,
                     int64_t w)
{
    ownComp16RowPlane<O, P>(c1, a1, c2, a2, d, w);
}

// An alpha row: atop is the second row itself, plus a saturating sum, the
// others the premultiplied formula with the alphas as colours.
template <AlphaOp O, class T>
void ownCompRowAlpha(const T* a, const T* b, T* d, int64_t w)
{
    // With alphas as colours atop is a x b + b x (1 - a), which reduces to b, so the first row is
    // not read and no rounding enters. For 8u, a = 200 and b = 100 give (20000 + 5500) / 255 =
    // 100.
    if constexpr (O == AlphaOp::Atop) {
        // An in-place call has the second row as its destination, so the result is already there.
        if (d == b)
            return;
        // Here the destination starts inside the second row, and each write may change an element
        // that is read later. With d = b + 1 and b starting 7, 8, 9, a width of 3 writes 7, 7, 7,
        // whereas memmove would write 7, 8, 9. Replacing the loop by memmove therefore changes the
        // output.
        if (b < d && d < b + w) {
            // Overlapping rows copy element by element, first to last.
            for (int64_t x = 0; x < w; ++x)
                d[x] = b[x];
            // Needed so that the memmove below does not copy the row a second time from values
            // this loop has changed.
            return;
        }
        // What remains is a destination that lies below the second row or clear of it, where
        // memmove gives the same values as a first-to-last copy. The length is in bytes, hence the
        // sizeof.
        std::memmove(d, b, size_t(w) * sizeof(T));
    } else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t>) {
        // The premultiplied form is fixed to true whatever the caller's code says, because an
        // alpha has no other alpha to be weighted by. For 8u over, 128 and 128 give 128 + 128 x
        // 127 / 255 = 128 + 64 = 192. Plus saturates: 200 and 100 give 255.
        ownCompRowPlane<O, true>(a, a, b, b, d, w);
    } else {
        // 16s, 32s, 32u and 32f rows come here; only atop is handled before the types divide.
        ownCompAlphaRow<O>(a, b, d, w);
    }
}

// Alpha images of every depth share this driver. The differences between types are left to
// ownCompRowAlpha, so a new type needs no change here as long as that function can handle its
// rows.
template <class T>
StatusCode ownAlphaCompAC1(const T* s1, int32_t st1, const T* s2, int32_t st2, T* d, int32_t sd, RoiSize roi,
                           int32_t code)
{
    // A non-zero status leaves before a row is touched, so a refused call does not write to the
    // destination.
    if (const StatusCode st = ownCheckAlpha({s1, s2, d}, roi, code))
        return st;
    // The run-time code becomes the compile-time operator O. The second template argument is left
    // unnamed because alpha rows do not depend on it: the straight and premultiplied codes of one
    // operator give the same alpha image.
    ownByOp(uint32_t(code), [&]<AlphaOp O, bool>() {
        ownWalkRows(
            roi.height, [&](const T* a, const T* b, T* r) { ownCompRowAlpha<O>(a, b, r, roi.width); },
            ownImg(s1, int64_t(st1)), ownImg(s2, int64_t(st2)), ownImg(d, int64_t(sd)));
    });
    return StatusOk;
}

// Four channels, 8u and 16u: the row kernels; the premultiplied plus is the
// saturating sum of the rows.
template <class T>
StatusCode ownAlphaCompAC4(const T* s1, int32_t st1, const T* s2, int32_t st2, T* d, int32_t sd, RoiSize roi,
                           int32_t code)
{
    if (const StatusCode st = ownCheckAlpha({s1, s2, d}, roi, code))
        return st;
    // The views are built once, ahead of the dispatch, because both branches below use them.
    const Img<const T> i1 = ownImg(s1, int64_t(st1)), i2 = ownImg(s2, int64_t(st2));
    const Img<T> id = ownImg(d, int64_t(sd));
    // Unlike the alpha image driver, this one needs P as well: it decides whether the colours are
    // weighted by their alphas or taken as already weighted.
    ownByOp(uint32_t(code), [&]<AlphaOp O, bool P>() {
        if constexpr (O == AlphaOp::Plus && P)
            ownAddSatRegion(i1, i2, id, roi, 4);
        else
            ownWalkRows(
                roi.height, [&](const T* a, const T* b, T* r) { ownCompRowAC4<O, P>(a, b, r, roi.width); }, i1, i2,
                id);
    });
    return StatusOk;
}

// Four channels of the wider types, composed pixel by pixel.
template <class T>
StatusCode ownAlphaCompAC4Wide(const T* s1, int32_t st1, const T* s2, int32_t st2, T* d, int32_t sd, RoiSize roi,
                               int32_t code)
{
    if (const StatusCode st = ownCheckAlpha({s1, s2, d}, roi, code))
        return st;
    // The dispatch passes on the whole code as one constant, not an operator and flag pair, since
    // that is what ownCompPixel takes as its template argument.
    ownByCode(uint32_t(code), [&]<int Code>() {
        ownWalkRows(
            roi.height,
            [&](const T* a, const T* b, T* r) {
                // The width counts pixels, so each step advances all three rows by four elements.
                for (int64_t x = 0; x < roi.width; ++x)
                    ownCompPixel<Code>(a + 4 * x, b + 4 * x, r + 4 * x);
            },
            ownImg(s1, int64_t(st1)), ownImg(s2, int64_t(st2)), ownImg(d, int64_t(sd)));
    });
    return StatusOk;
}

// Four planes: colour planes 1-3 with both alpha planes, then the alpha
// plane as an alpha image.
template <class T>
StatusCode ownAlphaCompAP4(const T* const s1[4], int32_t st1, const T* const s2[4], int32_t st2, T* const d[4],
                           int32_t sd, RoiSize roi, int32_t code)
{
    // This check stands ahead of the dispatch because s1[3] and s2[3] are read from the plane
    // tables there.
    if (const StatusCode st = ownCheckPlanes(s1, s2, d))
        return st;
    // The pointer list is empty because the planes were dealt with just above; only the size and
    // the code are left to test. When planes and code are both bad, the caller gets the plane
    // status, as that check runs first.
    if (const StatusCode st = ownCheckAlpha({}, roi, code))
        return st;
    ownByOp(uint32_t(code), [&]<AlphaOp O, bool P>() {
        // Both alpha views serve all three colour passes and then the alpha pass, so they must
        // still hold the source values until the colours are done.
        const Img<const T> a1 = ownImg(s1[3], int64_t(st1)), a2 = ownImg(s2[3], int64_t(st2));
        // Moving the alpha pass ahead of this loop would break in-place calls. With 8u in and
        // alphas 128 and 128, the composed alpha is 64, and the colours would then be weighted by
        // 64 where 128 is meant.
        for (int c = 0; c < 3; ++c) {
            // Premultiplied plus ignores the alphas, so the colour planes are summed directly, one
            // channel at a time. The straight form cannot take this path: 200 and 100, both with
            // alpha 128, give 151 there, not the saturated 255.
            if constexpr (O == AlphaOp::Plus && P)
                ownAddSatRegion(ownImg(s1[c], int64_t(st1)), ownImg(s2[c], int64_t(st2)), ownImg(d[c], int64_t(sd)),
                                roi, 1);
            else
                ownWalkRows(
                    roi.height,
                    [&](const T* c1, const T* al1, const T* c2, const T* al2, T* r) {
                        // Five rows advance together: each colour row is paired with the alpha row
                        // of its own source.
                        ownCompRowPlane<O, P>(c1, al1, c2, al2, r, roi.width);
                    },
                    ownImg(s1[c], int64_t(st1)), a1, ownImg(s2[c], int64_t(st2)), a2, ownImg(d[c], int64_t(sd)));
        }
        // P is not passed on, because alphas compose alike in both forms. Plus needs no branch
        // here either, since the row function already saturates it.
        ownWalkRows(
            roi.height, [&](const T* x, const T* y, T* r) { ownCompRowAlpha<O>(x, y, r, roi.width); }, a1, a2,
            ownImg(d[3], int64_t(sd)));
    });
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliAlphaComp_8u_AC1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC1(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC4(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
// The source is the first operand and pSrcDst the second, so the order matters for all but the
// symmetric operators. With straight over, a source value of 200 with alpha 128 on an opaque 100
// leaves 150, with alpha 255.
ZYLIMAGE_API StatusCode zyliAlphaComp_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaComp_8u_AC4R(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_8u_AP4R(const uint8_t* const pSrc1[4], int32_t src1Step, const uint8_t* const pSrc2[4], int32_t src2Step, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAP4(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_8u_AP4IR(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize, int32_t alphaType)
{
    // The table must be tested before its four entries are read below. Passing null on lets the
    // status come from the same check as in the call with a separate destination.
    if (!pSrcDst)
        return zyliAlphaComp_8u_AP4R(pSrc, srcStep, nullptr, srcDstStep, nullptr, srcDstStep, roiSize, alphaType);
    // Only the four plane pointers are copied, giving a table of read-only planes; the pixels are
    // still those of pSrcDst, so the second source and the destination coincide.
    const uint8_t* const second[4] = {pSrcDst[0], pSrcDst[1], pSrcDst[2], pSrcDst[3]};
    return zyliAlphaComp_8u_AP4R(pSrc, srcStep, second, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_16u_AC1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC1(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC4(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaComp_16u_AC4R(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_16u_AP4R(const uint16_t* const pSrc1[4], int32_t src1Step, const uint16_t* const pSrc2[4], int32_t src2Step, uint16_t* const pDst[4], int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAP4(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_16u_AP4IR(const uint16_t* const pSrc[4], int32_t srcStep, uint16_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize, int32_t alphaType)
{
    // As in the 8u form, a null table goes on to the common check instead of being indexed here.
    if (!pSrcDst)
        return zyliAlphaComp_16u_AP4R(pSrc, srcStep, nullptr, srcDstStep, nullptr, srcDstStep, roiSize, alphaType);
    const uint16_t* const second[4] = {pSrcDst[0], pSrcDst[1], pSrcDst[2], pSrcDst[3]};
    return zyliAlphaComp_16u_AP4R(pSrc, srcStep, second, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_16s_AC1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC1(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
// Signed 16-bit pixels take the pixel-by-pixel path; the row overloads exist only for the unsigned
// 8- and 16-bit types.
ZYLIMAGE_API StatusCode zyliAlphaComp_16s_AC4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC4Wide(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_16s_AC4IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaComp_16s_AC4R(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_32s_AC1R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC1(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_32s_AC4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC4Wide(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_32s_AC4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaComp_32s_AC4R(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_32u_AC1R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC1(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_32u_AC4R(const uint32_t* pSrc1, int32_t src1Step, const uint32_t* pSrc2, int32_t src2Step, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC4Wide(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_32u_AC4IR(const uint32_t* pSrc, int32_t srcStep, uint32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaComp_32u_AC4R(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
// Atop copies the second image's floats without arithmetic, so their values come through
// unrounded.
ZYLIMAGE_API StatusCode zyliAlphaComp_32f_AC1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC1(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaComp_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompAC4Wide(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
// pSrcDst is passed as second source and destination with the same step, so each pixel is written
// back to the place it was read from.
ZYLIMAGE_API StatusCode zyliAlphaComp_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaComp_32f_AC4R(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}

} // extern "C"
