// Premultiplication: every colour sample times an alpha, / full scale to
// nearest (255 and 65535 are odd, so there are no halves). With a constant
// alpha, AC4 pixels get the constant as their alpha and AP4 images a fourth
// plane filled with it; with each pixel's own alpha, AC4 keeps the alphas and
// the two-image AP4 form copies the alpha plane. Steps are not checked.
#include "zylimage.h"

#include "image/alpha/alpha.h"
#include "image/alpha/alpha_16u.h"
#include "image/alpha/alpha_8u.h"

namespace {

// Scales colour samples by an alpha, a row at a time, for 8-bit and 16-bit images. Each export
// fixes the sample type, the layout and the source of the alpha, then calls one of four templates
// that check the arguments, walk the rows and hand each row to a kernel chosen by overload.
// In-place exports pass one buffer as both source and destination, so the row kernels must accept
// exact overlap. Planar forms treat the three colour planes first and write the alpha plane last.
// No state is kept between calls.
template <bool Ac4, bool OwnAlpha>
void ownPremulRow(const uint8_t* s, uint8_t* d, uint32_t p, int64_t n)
{
    ownPremul8Row<Ac4, OwnAlpha>(s, d, p, n);
}
template <bool Ac4, bool OwnAlpha>
void ownPremulRow(const uint16_t* s, uint16_t* d, uint32_t p, int64_t n)
{
    ownPremul16Row<Ac4, OwnAlpha>(s, d, p, n);
}
void ownPremulPlane(const uint8_t* c, const uint8_t* a, uint8_t* d, int64_t n)
{
    ownPremul8Plane(c, a, d, n);
}
void ownPremulPlane(const uint16_t* c, const uint16_t* a, uint16_t* d, int64_t n)
{
    ownPremul16Plane(c, a, d, n);
}

// The alpha plane of the planar forms: filled with the constant, or copied
// (16u through the 16-bit patterns); the statuses cannot fail after the
// checks.
void ownSetPlane(uint8_t v, uint8_t* d, int32_t sd, RoiSize roi)
{
    zyliSet_8u_C1R(v, d, sd, roi);
}
void ownSetPlane(uint16_t v, uint16_t* d, int32_t sd, RoiSize roi)
{
    // The cast changes only how the bits are read: 65535 goes in as -1, is stored as 0xFFFF and
    // reads back as 65535.
    zyliSet_16s_C1R(int16_t(v), reinterpret_cast<int16_t*>(d), sd, roi);
}
void ownCopyPlane(const uint8_t* s, int32_t ss, uint8_t* d, int32_t sd, RoiSize roi)
{
    zyliCopy_8u_C1R(s, ss, d, sd, roi);
}
void ownCopyPlane(const uint16_t* s, int32_t ss, uint16_t* d, int32_t sd, RoiSize roi)
{
    // A plain copy does no arithmetic on the samples, so values above 32767 survive the signed
    // view.
    zyliCopy_16s_C1R(reinterpret_cast<const int16_t*>(s), ss, reinterpret_cast<int16_t*>(d), sd, roi);
}

// Pointers are tested before the size, so a null pointer with a zero width gives
// StatusNullPointer. The planar forms pass an empty list, which leaves only the size test, because
// ownCheckPlanes has already handled their pointers.
inline StatusCode ownCheckPremul(std::initializer_list<const void*> ptrs, RoiSize roi)
{
    for (const void* p : ptrs)
        if (!p)
            return StatusNullPointer;
    // An empty region is an error here, not a successful call that does nothing.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// Interleaved images: Channels samples a pixel, Ac4 for alpha in channel 4.
template <class T, int Channels, bool Ac4>
StatusCode ownPremulC(const T* s, int32_t ss, T alpha, T* d, int32_t sd, RoiSize roi)
{
    // The short form of the test relies on StatusOk being zero: any other status leaves before a
    // pixel is touched.
    if (const StatusCode st = ownCheckPremul({s, d}, roi))
        return st;
    // The row length counts samples, not pixels, and is widened before the multiplication. A width
    // of 1,000,000,000 with 4 channels gives 4,000,000,000 samples, which would overflow 32 bits.
    // As an example of the scaling, an 8-bit sample of 201 with alpha 128 gives 25728 / 255 =
    // 100.89, stored as 101.
    ownWalkRows(
        roi.height, [&](const T* a, T* r) { ownPremulRow<Ac4, false>(a, r, alpha, int64_t(roi.width) * Channels); },
        ownImg(s, int64_t(ss)), ownImg(d, int64_t(sd)));
    return StatusOk;
}

// Constant alpha over four separate planes. The pixels of the source's fourth plane are not read,
// since the constant replaces them.
template <class T>
StatusCode ownPremulCAP4(const T* const s[4], int32_t ss, T alpha, T* const d[4], int32_t sd, RoiSize roi)
{
    // The planes are checked before the size, so when both are bad the caller gets the status for
    // the planes.
    if (const StatusCode st = ownCheckPlanes(s, d))
        return st;
    if (const StatusCode st = ownCheckPremul({}, roi))
        return st;
    // A plane holds one sample per pixel, so the row length is the plain width. Both template
    // flags are false because there is no alpha inside these rows to skip or keep.
    for (int c = 0; c < 3; ++c)
        ownWalkRows(
            roi.height, [&](const T* a, T* r) { ownPremulRow<false, false>(a, r, alpha, roi.width); },
            ownImg(s[c], int64_t(ss)), ownImg(d[c], int64_t(sd)));
    // When working in place this overwrites the alpha plane the caller passed in.
    ownSetPlane(alpha, d[3], sd, roi);
    return StatusOk;
}

template <class T>
StatusCode ownPremulAC4(const T* s, int32_t ss, T* d, int32_t sd, RoiSize roi)
{
    if (const StatusCode st = ownCheckPremul({s, d}, roi))
        return st;
    // The 0 only fills the parameter for a constant alpha, as each pixel brings its own. The
    // length covers all four samples of a pixel, alpha included.
    ownWalkRows(
        roi.height, [&](const T* a, T* r) { ownPremulRow<true, true>(a, r, 0, 4 * int64_t(roi.width)); },
        ownImg(s, int64_t(ss)), ownImg(d, int64_t(sd)));
    return StatusOk;
}

// Each colour plane is multiplied by the source's alpha plane, position by position. copyAlpha
// says whether the destination still needs its own alpha plane.
template <class T>
StatusCode ownPremulAP4(const T* const s[4], int32_t ss, T* const d[4], int32_t sd, RoiSize roi, bool copyAlpha)
{
    if (const StatusCode st = ownCheckPlanes(s, d))
        return st;
    if (const StatusCode st = ownCheckPremul({}, roi))
        return st;
    // One view of the alpha plane serves all three passes, so that plane must stay unchanged until
    // the last colour plane is done.
    const Img<const T> alpha = ownImg(s[3], int64_t(ss));
    for (int c = 0; c < 3; ++c)
        ownWalkRows(
            roi.height, [&](const T* x, const T* a, T* r) { ownPremulPlane(x, a, r, roi.width); },
            ownImg(s[c], int64_t(ss)), alpha, ownImg(d[c], int64_t(sd)));
    // Kept after the loop so that writing d[3] cannot disturb alphas still to be read. Without the
    // copy, d[3] is left as it was.
    if (copyAlpha)
        ownCopyPlane(s[3], ss, d[3], sd, roi);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownPremulC<uint8_t, 1, false>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
// In place, source and destination share one pointer and one step. Repeating the call scales
// again: with alpha 128, 200 becomes 100 and then 50.
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C1IR(uint8_t alpha, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulC<uint8_t, 1, false>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownPremulC<uint8_t, 3, false>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C3IR(uint8_t alpha, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulC<uint8_t, 3, false>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
// The fourth channel is scaled like the other three here. Callers whose fourth channel is alpha
// need the AC4 form instead.
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownPremulC<uint8_t, 4, false>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_C4IR(uint8_t alpha, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulC<uint8_t, 4, false>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownPremulC<uint8_t, 4, true>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
// The alphas stored in the image are replaced by the constant and cannot be recovered afterwards.
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_AC4IR(uint8_t alpha, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulC<uint8_t, 4, true>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_AP4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t alpha, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    return ownPremulCAP4(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_8u_AP4IR(uint8_t alpha, uint8_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize)
{
    // The writable plane pointers are also passed as read-only ones for the source side, with the
    // sample type spelled out.
    return ownPremulCAP4<uint8_t>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownPremulC<uint16_t, 1, false>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C1IR(uint16_t alpha, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulC<uint16_t, 1, false>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownPremulC<uint16_t, 3, false>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C3IR(uint16_t alpha, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulC<uint16_t, 3, false>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
// The 16-bit forms differ in full scale: 40000 with alpha 32768 gives 1310720000 / 65535 =
// 20000.3, stored as 20000.
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownPremulC<uint16_t, 4, false>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_C4IR(uint16_t alpha, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulC<uint16_t, 4, false>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownPremulC<uint16_t, 4, true>(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_AC4IR(uint16_t alpha, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulC<uint16_t, 4, true>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_AP4R(const uint16_t* const pSrc[4], int32_t srcStep, uint16_t alpha, uint16_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    return ownPremulCAP4(pSrc, srcStep, alpha, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremulC_16u_AP4IR(uint16_t alpha, uint16_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulCAP4<uint16_t>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremul_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownPremulAC4(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The alphas stay in the image, so a second call would multiply the already scaled colours once
// more.
ZYLIMAGE_API StatusCode zyliAlphaPremul_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulAC4<uint8_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremul_8u_AP4R(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    // A separate destination has no alphas yet, so the copy is requested.
    return ownPremulAP4(pSrc, srcStep, pDst, dstStep, roiSize, true);
}
ZYLIMAGE_API StatusCode zyliAlphaPremul_8u_AP4IR(uint8_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulAP4<uint8_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, false);
}
ZYLIMAGE_API StatusCode zyliAlphaPremul_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownPremulAC4(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremul_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownPremulAC4<uint16_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAlphaPremul_16u_AP4R(const uint16_t* const pSrc[4], int32_t srcStep, uint16_t* const pDst[4], int32_t dstStep, RoiSize roiSize)
{
    return ownPremulAP4(pSrc, srcStep, pDst, dstStep, roiSize, true);
}
ZYLIMAGE_API StatusCode zyliAlphaPremul_16u_AP4IR(uint16_t* const pSrcDst[4], int32_t srcDstStep, RoiSize roiSize)
{
    // Source and destination share the alpha plane, so it already holds the right values and no
    // copy is needed.
    return ownPremulAP4<uint16_t>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, false);
}

} // extern "C"
