// Composition of two images with one constant alpha each: every channel
// of C1, C3 and C4 images is composed alike (a row is a run of samples; the
// plain codes give its last samples, the row's length mod 4, their own
// integer arithmetic), AC4 rows compose channels 1-3 and keep the
// destination's channel 4, AP4 images their three colour planes. Steps are
// not checked; the alphas are not range-checked.
#include "zylimage.h"

#include "image/alpha/alpha.h"
#include "image/alpha/alpha_16u.h"
#include "image/alpha/alpha_8u.h"
#include "image/alpha/alpha_wide.h"
#include "image/frame/ac4.h"

namespace {

// One run of n samples of 8u or 16u.
template <AlphaOp O, bool P>
void ownCompCRun(const uint8_t* a, const uint8_t* b, uint8_t* d, int64_t n, uint32_t alpha1, uint32_t alpha2, bool)
{
    // The constants are formed anew on every call, which means once per row for C1, C3 and C4. The
    // unnamed last argument is the AC4 flag of the 16u overload; it has no use for 8u and is there
    // so that both overloads can be called with the same argument list.
    ownCompC8Row<O, P>(a, b, d, n, AlphaC8(alpha1, alpha2));
}
// The sample pointer type picks this overload or the 8u one. The alphas of both types arrive
// widened to 32 bits.
template <AlphaOp O, bool P>
void ownCompCRun(const uint16_t* a, const uint16_t* b, uint16_t* d, int64_t n, uint32_t alpha1, uint32_t alpha2,
                 bool ac4)
{
    // For 16u the constants depend on the operation and on whether the run is AC4, so they are
    // built here, where both are known, and not by the callers.
    ownCompC16Row<O, P>(a, b, d, n, AlphaC16<O>(alpha1, alpha2, ac4));
}

// C1, C3 and C4 of 8u and 16u: every sample of a row alike.
template <class T, int Channels>
StatusCode ownAlphaCompC(const T* s1, int32_t st1, T a1, const T* s2, int32_t st2, T a2, T* d, int32_t sd,
                         RoiSize roi, int32_t code)
{
    // This comes before any row is addressed and before the code picks a formula. A nonzero status
    // goes back to the caller as it is, with no pixel written.
    if (const StatusCode st = ownCheckAlpha({s1, s2, d}, roi, code))
        return st;
    // The row length in samples, not pixels: a width of 5 in C3 gives 15, of which the last 15 mod
    // 4 = 3 belong to the tail. The width is widened before the multiplication because four
    // channels at a width of 2^29 or more would no longer fit 32 bits.
    const int64_t n = int64_t(roi.width) * Channels;
    const Img<const T> i1 = ownImg(s1, int64_t(st1)), i2 = ownImg(s2, int64_t(st2));
    const Img<T> id = ownImg(d, int64_t(sd));
    // Turns the run-time code into the compile-time pair O and P, so the formula is chosen once
    // per image and not once per sample. The premultiplied plus branches off to the saturating
    // addition because its formula contains no alpha: a1 and a2 are ignored there. That addition
    // takes the size in pixels with the channel count, while the row walk hands n samples to
    // ownCompCRun.
    ownByOp(uint32_t(code), [&]<AlphaOp O, bool P>() {
        if constexpr (O == AlphaOp::Plus && P)
            ownAddSatRegion(i1, i2, id, roi, Channels);
        else
            ownWalkRows(
                roi.height, [&](const T* a, const T* b, T* r) { ownCompCRun<O, P>(a, b, r, n, a1, a2, false); }, i1,
                i2, id);
    });
    return StatusOk;
}

// AC4 of 8u and 16u: whole pixels through the sample arithmetic (no tail
// positions: a run of pixels has a multiple of 4 samples), the destination's
// channel 4 merged back. The premultiplied 8u plus is the image addition.
template <class T>
StatusCode ownAlphaCompCAC4(const T* s1, int32_t st1, T a1, const T* s2, int32_t st2, T a2, T* d, int32_t sd,
                            RoiSize roi, int32_t code)
{
    // The check stands before the shortcut for code 11, so that path starts from checked arguments
    // as well.
    if (const StatusCode st = ownCheckAlpha({s1, s2, d}, roi, code))
        return st;
    // This has to be a compile-time test: with 16u samples the pointers would not convert to those
    // of the 8u addition, and the template would not compile.
    if constexpr (std::is_same_v<T, uint8_t>) {
        // The sum needs no alpha, so neither constant is passed on. For 16u the same code
        // continues to the general path below.
        if (code == 11) {
            zyliAdd_8u_AC4RSfs(s1, st1, s2, st2, d, sd, roi, 0);
            return StatusOk;
        }
    }
    ownByOp(uint32_t(code), [&]<AlphaOp O, bool P>() {
        // The callable that ownRunAC4 applies to a stretch of samples. ownCompCRun returns
        // nothing, so the lambda supplies the status itself.
        const auto run = [&](const T* a, const T* b, T* r, int32_t n) {
            // The true reaches AlphaC16 for 16u and is ignored for 8u.
            ownCompCRun<O, P>(a, b, r, n, a1, a2, true);
            return StatusOk;
        };
        // The row length handed over here is in pixels, unlike the sample count n that
        // ownAlphaCompC passes to its runs.
        ownWalkRows(
            roi.height, [&](const T* a, const T* b, T* r) { ownRunAC4<Ac4Way::Merge>(run, a, b, r, roi.width); },
            ownImg(s1, int64_t(st1)), ownImg(s2, int64_t(st2)), ownImg(d, int64_t(sd)));
    });
    return StatusOk;
}

// One channel of the wider types, sample by sample.
template <class T, class K>
StatusCode ownAlphaCompCWide(const T* s1, int32_t st1, T a1, const T* s2, int32_t st2, T a2, T* d, int32_t sd,
                             RoiSize roi, int32_t code)
{
    if (const StatusCode st = ownCheckAlpha({s1, s2, d}, roi, code))
        return st;
    // Formed once per image and then shared by reference by all rows. The order of the arguments
    // matters: the first alpha belongs to s1, the second to s2.
    const K k(a1, a2);
    // The code stays a single number here, because ownCompConst has a separate formula for each
    // code, premultiplied or not. Code 11 is not diverted to an image addition but runs through
    // ownCompConstRow like the others.
    ownByCode(uint32_t(code), [&]<int Code>() {
        // With one channel the width is also the number of samples, so no multiplication is
        // needed.
        ownWalkRows(
            roi.height, [&](const T* a, const T* b, T* r) { ownCompConstRow<Code>(a, b, r, roi.width, k); },
            ownImg(s1, int64_t(st1)), ownImg(s2, int64_t(st2)), ownImg(d, int64_t(sd)));
    });
    return StatusOk;
}

// AP4: the C1 composition of each colour plane; the fourth planes are
// checked and neither read nor written.
template <class T>
StatusCode ownAlphaCompCAP4(const T* const s1[4], int32_t st1, T a1, const T* const s2[4], int32_t st2, T a2,
                            T* const d[4], int32_t sd, RoiSize roi, int32_t code)
{
    // The pointer tables are checked here, before the loop reads their entries.
    if (const StatusCode st = ownCheckPlanes(s1, s2, d))
        return st;
    // The planes are composed one after another, and the first nonzero status ends the call with
    // the later planes left as they were. Every plane is a C1 image with its own row tails: a
    // width of 5 leaves one tail sample per row in each of the three planes.
    for (int c = 0; c < 3; ++c)
        if (const StatusCode st = ownAlphaCompC<T, 1>(s1[c], st1, a1, s2[c], st2, a2, d[c], sd, roi, code))
            return st;
    return StatusOk;
}

} // namespace

extern "C" {

// pSrc1 is weighted by alpha1 and pSrc2 by alpha2. With the over operation pSrc1 is the image on
// top.
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, uint8_t alpha1, const uint8_t* pSrc2, int32_t src2Step, uint8_t alpha2, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    // The channel count cannot be deduced from the arguments, so it is spelled out, and the sample
    // type before it with it.
    return ownAlphaCompC<uint8_t, 1>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
// In the in-place forms pSrcDst is the second source as well as the destination, so alpha2 is its
// alpha and pSrc is the first operand. Swapping the two would change every operation that is not
// symmetric, over and atop among them.
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha1, uint8_t* pSrcDst, int32_t srcDstStep, uint8_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_8u_C1R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// Samples count without regard to pixels, so the tail can start inside one: a width of 6 gives 18
// samples, and the last two are channels 2 and 3 of the last pixel.
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, uint8_t alpha1, const uint8_t* pSrc2, int32_t src2Step, uint8_t alpha2, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompC<uint8_t, 3>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha1, uint8_t* pSrcDst, int32_t srcDstStep, uint8_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_8u_C3R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// Channel 4 is composed with the constant alphas like the colours; it is not used as a per-pixel
// alpha.
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, uint8_t alpha1, const uint8_t* pSrc2, int32_t src2Step, uint8_t alpha2, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompC<uint8_t, 4>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
// Channel 4 of pSrcDst is overwritten by a composed value too; the AC4 form is the one that leaves
// it alone.
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha1, uint8_t* pSrcDst, int32_t srcDstStep, uint8_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_8u_C4R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// The sample type is deduced from the pointers, and no channel count is given because the AC4 path
// has four channels built in.
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, uint8_t alpha1, const uint8_t* pSrc2, int32_t src2Step, uint8_t alpha2, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompCAC4(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
// As pSrcDst is the destination, the channel 4 that survives is the one of the second source.
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t alpha1, uint8_t* pSrcDst, int32_t srcDstStep, uint8_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_8u_AC4R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// Each image is a table of four plane pointers whose planes share one step. The fourth entries
// take part in the check although no pixel behind them is used.
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_AP4R(const uint8_t* const pSrc1[4], int32_t src1Step, uint8_t alpha1, const uint8_t* const pSrc2[4], int32_t src2Step, uint8_t alpha2, uint8_t* const pDst[4], int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompCAP4(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_8u_AP4IR(const uint8_t* const pSrc[4], int32_t srcStep, uint8_t alpha1, uint8_t* const pSrcDst[4], int32_t srcDstStep, uint8_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    // The entries of pSrcDst are read just below, so a null table has to leave before that. It is
    // passed on as null for both of its roles, which lets the check in ownAlphaCompCAP4 produce
    // the status.
    if (!pSrcDst)
        return zyliAlphaCompC_8u_AP4R(pSrc, srcStep, alpha1, nullptr, srcDstStep, alpha2, nullptr, srcDstStep, roiSize, alphaType);
    // The same four planes under a read-only type, for the role of second source. Only pointers
    // are copied; the pixels are still composed in place.
    const uint8_t* const second[4] = {pSrcDst[0], pSrcDst[1], pSrcDst[2], pSrcDst[3]};
    return zyliAlphaCompC_8u_AP4R(pSrc, srcStep, alpha1, second, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// Shares ownAlphaCompC with 8u; the pointer type alone switches the rows to the 16u overload of
// ownCompCRun.
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, uint16_t alpha1, const uint16_t* pSrc2, int32_t src2Step, uint16_t alpha2, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompC<uint16_t, 1>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha1, uint16_t* pSrcDst, int32_t srcDstStep, uint16_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_16u_C1R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, uint16_t alpha1, const uint16_t* pSrc2, int32_t src2Step, uint16_t alpha2, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompC<uint16_t, 3>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha1, uint16_t* pSrcDst, int32_t srcDstStep, uint16_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_16u_C3R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// A row has 4 times the width in samples, so its length mod 4 is 0 and no sample takes the tail
// arithmetic.
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, uint16_t alpha1, const uint16_t* pSrc2, int32_t src2Step, uint16_t alpha2, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompC<uint16_t, 4>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha1, uint16_t* pSrcDst, int32_t srcDstStep, uint16_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_16u_C4R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// Unlike 8u, no code is diverted here: code 11 goes through ownCompCRun with the AC4 constants.
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, uint16_t alpha1, const uint16_t* pSrc2, int32_t src2Step, uint16_t alpha2, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompCAC4(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t alpha1, uint16_t* pSrcDst, int32_t srcDstStep, uint16_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_16u_AC4R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_AP4R(const uint16_t* const pSrc1[4], int32_t src1Step, uint16_t alpha1, const uint16_t* const pSrc2[4], int32_t src2Step, uint16_t alpha2, uint16_t* const pDst[4], int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompCAP4(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_16u_AP4IR(const uint16_t* const pSrc[4], int32_t srcStep, uint16_t alpha1, uint16_t* const pSrcDst[4], int32_t srcDstStep, uint16_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    // The same order as in the 8u form: the null table is passed on before its entries could be
    // read.
    if (!pSrcDst)
        return zyliAlphaCompC_16u_AP4R(pSrc, srcStep, alpha1, nullptr, srcDstStep, alpha2, nullptr, srcDstStep, roiSize, alphaType);
    const uint16_t* const second[4] = {pSrcDst[0], pSrcDst[1], pSrcDst[2], pSrcDst[3]};
    return zyliAlphaCompC_16u_AP4R(pSrc, srcStep, alpha1, second, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// 16s and the 32-bit types exist here for one channel only and take the path of alpha_wide.h. The
// constant struct cannot be deduced from the arguments and must be the one made for the sample
// type, since it selects the ownCompConst overload.
ZYLIMAGE_API StatusCode zyliAlphaCompC_16s_C1R(const int16_t* pSrc1, int32_t src1Step, int16_t alpha1, const int16_t* pSrc2, int32_t src2Step, int16_t alpha2, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompCWide<int16_t, AlphaConst16s>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_16s_C1IR(const int16_t* pSrc, int32_t srcStep, int16_t alpha1, int16_t* pSrcDst, int32_t srcDstStep, int16_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_16s_C1R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// Full scale is 2147483647, so an opaque image has that alpha; a negative alpha is accepted and
// sends the row to the scalar loop.
ZYLIMAGE_API StatusCode zyliAlphaCompC_32s_C1R(const int32_t* pSrc1, int32_t src1Step, int32_t alpha1, const int32_t* pSrc2, int32_t src2Step, int32_t alpha2, int32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompCWide<int32_t, AlphaConst32s>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_32s_C1IR(const int32_t* pSrc, int32_t srcStep, int32_t alpha1, int32_t* pSrcDst, int32_t srcDstStep, int32_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_32s_C1R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// Full scale is 4294967295, which needs all 32 bits: the same bits read as int32_t would be -1.
ZYLIMAGE_API StatusCode zyliAlphaCompC_32u_C1R(const uint32_t* pSrc1, int32_t src1Step, uint32_t alpha1, const uint32_t* pSrc2, int32_t src2Step, uint32_t alpha2, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompCWide<uint32_t, AlphaConst32u>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_32u_C1IR(const uint32_t* pSrc, int32_t srcStep, uint32_t alpha1, uint32_t* pSrcDst, int32_t srcDstStep, uint32_t alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_32u_C1R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// The alphas are fractions with 1.0 as opaque, and no result is limited to 0..1.
ZYLIMAGE_API StatusCode zyliAlphaCompC_32f_C1R(const float* pSrc1, int32_t src1Step, float alpha1, const float* pSrc2, int32_t src2Step, float alpha2, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t alphaType)
{
    return ownAlphaCompCWide<float, AlphaConst32f>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
ZYLIMAGE_API StatusCode zyliAlphaCompC_32f_C1IR(const float* pSrc, int32_t srcStep, float alpha1, float* pSrcDst, int32_t srcDstStep, float alpha2, RoiSize roiSize, int32_t alphaType)
{
    return zyliAlphaCompC_32f_C1R(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}

} // extern "C"
