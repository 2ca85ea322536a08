// Opening, closing, top-hat, black-hat and gradient with 64-bit sizes: two
// passes of the dilation and erosion drivers through an intermediate image
// in the caller's work buffer, then a difference (and a clamp) row by row.
#include "zylvision.h"

#include "vision/morph/morph.h"

#include <algorithm>
#include <type_traits>

namespace {

// Builds opening, closing, top-hat, black-hat and gradient from calls of ownMorphDriver_L, where
// operation 0 dilates and 1 erodes. twoPass chains the two operations through an intermediate
// image placed in the caller's buffer behind the drivers' work area; hat calls twoPass and
// subtracts, while gradient runs both operations on the source and subtracts the results.
// ownMorphSplitBorder checks the border word and separates its flags, and part and maskOf find the
// two masks inside the spec. The exported functions only pick element type, channel count and
// operation.
template <class T>
constexpr int32_t typeCodeL()
{
    return std::is_same_v<T, float> ? 13 : std::is_same_v<T, uint16_t> ? 5 : std::is_same_v<T, int16_t> ? 7 : 1;
}

// Rounds a row length in bytes up to a multiple of 32: 1 gives 32, 32 stays 32 and 33 gives 64.
int64_t up32(int64_t v)
{
    return (v + 31) & ~int64_t(31);
}

// The border word taken apart. The flags keep their original bit positions, so sides lies within
// 0xF0 and firstSides within 0xF00, and twoPass can OR them back together without shifting.
struct SplitWord {
    int32_t kind, sides, firstSides;
};

// Bits 4-7: sides in memory for the whole operation; bits 8-11: sides in
// memory for the first pass only (where the partner in 4-7 is clear).
StatusCode ownMorphSplitBorder(int32_t b, SplitWord* out, int32_t replacement)
{
    // Negative words become large unsigned values and fail here too; in that case out is left
    // untouched.
    if (uint32_t(b) > 0xFFFu)
        return StatusBadBorderType;
    out->kind = b & 0xF;
    out->sides = b & 0xF0;
    // A high flag survives only if its partner four bits lower is clear. For 0x316 the sides are
    // 0x10, and 0x300 loses 0x100 to that partner, leaving firstSides 0x200 and kind 6.
    out->firstSides = b & 0xF00 & ~(b << 4);
    const int32_t k = out->kind;
    if (k == 1 || k == 3 || k == 5 || k == 6)
        return StatusOk;
    if (out->firstSides)
        return StatusBadBorderType;
    // With the four sides in memory the kind has nothing to describe, so an unlisted one is
    // tolerated and the replacement stands in for it: 0xF0 yields kind 5 for the callers here.
    // With any side flag clear, an unlisted kind is an error.
    if (out->sides == 0xF0) {
        out->kind = replacement;
        return StatusOk;
    }
    return StatusBadBorderType;
}

// The spec holds a pointer to each of two sub-specs. The first belongs to the operation that runs
// first, the second to the other. The returned pointer is the one stored in the spec, so the
// sub-spec must stay valid for the whole call.
const uint8_t* part(const void* pSpec, bool first)
{
    const auto h = ownMorphLoad<MorphSpec_L>(pSpec);
    return first ? h.firstPart : h.secondPart;
}

// Follows two links, from the sub-spec to its mask info, and returns a copy of the size and
// anchor.
MorphMaskInfo maskOf(const uint8_t* basic)
{
    return ownMorphLoad<MorphMaskInfo>(ownMorphLoad<MorphBasicSpec_L>(basic).maskInfo);
}

// The engine's work size for a region and the first part's mask: the passes
// use no more, so the intermediate image goes right after twice that.
int64_t engineBytes(const RoiSizeL& r, const MorphMaskInfo& m, int32_t type, int32_t ch)
{
    // Only the last output of the size query is wanted, so the other one is passed as null.
    const RoiSizeL mask{m.maskWidth, m.maskHeight};
    int64_t b = 0;
    ownMorphGetSizes_L(&r, &mask, type, ch, nullptr, &b);
    return b;
}

// Opening (op 1 then 0) or closing (0 then 1).
template <class T, int Ch>
StatusCode twoPass(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, const RoiSizeL& roi, int32_t borderType,
                   const T* pBorderValue, const void* pSpec, uint8_t* pBuffer, int32_t firstOp)
{
    // Bytes per pixel over all channels. Widths are in pixels while steps are in bytes, so
    // horizontal offsets are scaled by this.
    constexpr int64_t px = int64_t(sizeof(T)) * Ch;
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    // The constant is a pointer for one channel too, unlike in border.cpp, so kind 6 needs this
    // test for each channel count.
    if ((borderType & 0xF) == 6 && !pBorderValue)
        return StatusNullPointer;
    const int64_t w = roi.width, h = roi.height;
    if (w < 1 || h < 1)
        return StatusBadSize;
    // Keeps both sizes below 2^31 before they are multiplied, so that w * px fits easily in 64
    // bits.
    if (w >= 0x80000000LL || h >= 0x80000000LL)
        return StatusSizeOverflow;
    if (srcStep < w * px || dstStep < w * px)
        return StatusBadStep;
    if (srcStep % int64_t(sizeof(T)) || dstStep % int64_t(sizeof(T)))
        return StatusStepNotMultiple;
    // An unlisted kind with the four sides in memory is replaced by 5, the kind that morphBorder
    // in border.cpp treats as a neutral border.
    SplitWord sw{};
    if (const StatusCode st = ownMorphSplitBorder(borderType, &sw, 5); st != StatusOk)
        return st;
    // 0x7FFFFFFF itself is refused only after the border word has been checked, so a bad word is
    // reported first. The largest size accepted is 0x7FFFFFFE.
    if (h == 0x7FFFFFFF || w == 0x7FFFFFFF)
        return StatusSizeOverflow;
    const uint8_t* first = part(pSpec, true);
    const uint8_t* second = part(pSpec, false);
    const MorphMaskInfo fm = maskOf(first);
    // Operations are 0 and 1, so this picks the other one: opening erodes and then dilates,
    // closing the reverse.
    const int32_t secondOp = 1 - firstOp;
    // No side is in memory, so the intermediate image needs no margin and has the size of the
    // region. Both flag groups are zero here, which makes borderType equal to sw.kind, and both
    // passes therefore see the same border.
    if (!sw.sides && !sw.firstSides) {
        // The drivers work at the start of pBuffer during both passes, so the intermediate image
        // must begin behind their area or the second pass would overwrite its own input.
        T* mid = reinterpret_cast<T*>(pBuffer + 2 * engineBytes(roi, fm, typeCodeL<T>(), Ch));
        // Rows start 32-byte multiples apart: 10 three-channel float pixels take 120 bytes and get
        // a step of 128.
        const int64_t ms = up32(w * px);
        StatusCode st = ownMorphDriver_L<T, Ch>(firstOp, pSrc, srcStep, mid, ms, &roi, borderType, pBorderValue,
                                                first, pBuffer);
        if (st != StatusOk)
            return st;
        // pDst is written only in this second pass and pSrc is read only in the first, so the
        // source has been consumed before the destination changes.
        return ownMorphDriver_L<T, Ch>(secondOp, mid, ms, pDst, dstStep, &roi, sw.kind, pBorderValue, second,
                                       pBuffer);
    }
    // The first pass also computes the margin the second one reads from
    // memory on the sides so flagged.
    const MorphMaskInfo sm = maskOf(second);
    // W and H are the region the first pass must compute, and left and top say where the caller's
    // region starts inside it. With a 5x3 second mask anchored at (2, 1), sides 0xF0 and a 100x50
    // region, left is 2, top is 1, W is 104 and H is 52.
    int64_t W = w, H = h, left = 0, top = 0;
    // F is the border word of the first pass and G that of the second. Flags meant for the first
    // pass only go into F alone, so on those sides the second pass builds its border from the
    // kind.
    int32_t F = sw.kind | sw.firstSides, G = sw.kind;
    // Flag 0x40 is the left side. The second mask reaches anchorX pixels to the left of its
    // anchor, and that is the margin it needs there.
    if (sw.sides & 0x40) {
        left = sm.anchorX;
        W += left;
    }
    // Flag 0x80 is the right side, where the reach is what remains of the mask after the anchor:
    // width 5 with anchor 2 gives 2. It only widens the region, as the origin does not move.
    if (sw.sides & 0x80)
        W += sm.maskWidth - sm.anchorX - 1;
    // Flags 0x10 and 0x20 do for top and bottom what the previous two do for left and right.
    if (sw.sides & 0x10) {
        top = sm.anchorY;
        H += top;
    }
    if (sw.sides & 0x20)
        H += sm.maskHeight - sm.anchorY - 1;
    // Sides in memory are flagged for both passes: the first reads real source pixels there, the
    // second reads the margin just computed.
    F |= sw.sides;
    G |= sw.sides;
    const RoiSizeL grown{W, H};
    // The work size must come from the grown region, since that is what the first pass processes;
    // the size for roi could place the intermediate image too early.
    T* mid = reinterpret_cast<T*>(pBuffer + 2 * engineBytes(grown, fm, typeCodeL<T>(), Ch));
    // Rows are packed here, without the rounding used in the path above.
    const int64_t ms = W * px;
    // Moves the start back to the corner of the grown region. On a flagged side the source must
    // therefore be readable for the second mask's reach plus the first mask's own reach.
    const T* s0 = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(pSrc) - top * srcStep - left * px);
    StatusCode st = ownMorphDriver_L<T, Ch>(firstOp, s0, srcStep, mid, ms, &grown, F, pBorderValue, first, pBuffer);
    if (st != StatusOk)
        return st;
    // Returns to the caller's origin inside the intermediate image. For three-channel uint8_t with
    // W 104, top 1 and left 2, the step is 312 and the offset 312 + 6 = 318 bytes. The margin lies
    // around this point, where flagged sides expect it.
    const T* m0 = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(mid) + top * ms + left * px);
    return ownMorphDriver_L<T, Ch>(secondOp, m0, ms, pDst, dstStep, &roi, G, pBorderValue, second, pBuffer);
}

// Top-hat (source minus opening) or black-hat (closing minus source).
template <class T, int Ch>
StatusCode hat(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, const RoiSizeL& roi, int32_t borderType,
               const T* pBorderValue, const void* pSpec, uint8_t* pBuffer, bool top)
{
    // Tested before anything else, so an oversized region wins over null pointers. Negative sizes
    // pass and are refused by twoPass.
    if (roi.height > 0x7FFFFFFE || roi.width > 0x7FFFFFFE)
        return StatusSizeOverflow;
    // The difference reads the source after the first step has filled the
    // destination, so one image cannot be both.
    if (pSrc && static_cast<const void*>(pSrc) == static_cast<const void*>(pDst))
        return StatusInplaceNotSupported;
    // The opening or closing lands in pDst, and twoPass also makes the remaining argument checks,
    // so pSpec and the steps may be used afterwards. Operation 1 first means opening, 0 first
    // means closing.
    const StatusCode st = twoPass<T, Ch>(pSrc, srcStep, pDst, dstStep, roi, borderType, pBorderValue, pSpec, pBuffer,
                                         top ? 1 : 0);
    if (st != StatusOk)
        return st;
    // The row helpers count elements, not pixels: 100 three-channel pixels are 300.
    const int64_t n = roi.width * Ch;
    // ownMorphDiffRows takes the image to subtract first, then the one it is subtracted from, then
    // the output. Swapping the first two arguments is what separates top-hat from black-hat. The
    // output replaces the opening or closing in pDst.
    if (top)
        ownMorphDiffRows<T>(pDst, dstStep, pSrc, srcStep, pDst, dstStep, n, roi.height);
    else
        ownMorphDiffRows<T>(pSrc, srcStep, pDst, dstStep, pDst, dstStep, n, roi.height);
    // The clamp is compiled only for int16_t and float and can be switched off through the spec.
    // It works on the finished difference, so it must come last.
    if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, float>)
        if (!ownMorphLoad<MorphSpec_L>(pSpec).noClamp)
            ownMorphClampRows<T>(pDst, dstStep, n, roi.height);
    return StatusOk;
}

// Dilation minus erosion. Both passes read the source, so neither depends on the other's border
// and no margin is grown as in twoPass. The dilation goes straight to pDst and only the erosion
// needs room in pBuffer.
template <class T, int Ch>
StatusCode gradient(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, const RoiSizeL& roi, int32_t borderType,
                    const T* pBorderValue, const void* pSpec, uint8_t* pBuffer)
{
    constexpr bool isFloat = std::is_same_v<T, float>;
    constexpr int64_t es = int64_t(sizeof(T));
    const int64_t w = roi.width, h = roi.height;
    if (h > 0x7FFFFFFE || w > 0x7FFFFFFE)
        return StatusSizeOverflow;
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    // Filled only to validate the border word; the passes below get their word from borderType
    // instead.
    SplitWord sw{};
    // The multi-channel float forms check the word before the sizes.
    if constexpr (isFloat && Ch > 1)
        if (const StatusCode st = ownMorphSplitBorder(borderType, &sw, 5); st != StatusOk)
            return st;
    // Compiled for the integer types only, and placed ahead of the size and step tests.
    if constexpr (!isFloat)
        if ((borderType & 0xF) == 6 && !pBorderValue)
            return StatusNullPointer;
    if (w < 1 || h < 1)
        return StatusBadSize;
    // The minimum row counts one channel here; the passes ask for the rest.
    if (srcStep < w * es || dstStep < w * es)
        return StatusBadStep;
    if (srcStep % es || dstStep % es)
        return StatusStepNotMultiple;
    // The complement of the early test above, so each instantiation checks the word exactly once;
    // only the position, and so the status when several arguments are bad, differs.
    if constexpr (!(isFloat && Ch > 1))
        if (const StatusCode st = ownMorphSplitBorder(borderType, &sw, 5); st != StatusOk)
            return st;
    const uint8_t* first = part(pSpec, true);
    const uint8_t* second = part(pSpec, false);
    // The dilation uses the first sub-spec and the erosion the second. As in twoPass, the
    // intermediate image sits behind the drivers' work area.
    T* mid = reinterpret_cast<T*>(pBuffer + 2 * engineBytes(roi, maskOf(first), typeCodeL<T>(), Ch));
    const int64_t ms = up32(w * es * Ch);
    // Bits 8-11 concern a first pass that feeds a second one, which does not happen here, so they
    // are dropped: 0x216 becomes 0x16. An unlisted kind is passed on as it is, since the
    // replacement stays in sw.
    const int32_t word = borderType & 0xFF;
    StatusCode st = ownMorphDriver_L<T, Ch>(0, pSrc, srcStep, pDst, dstStep, &roi, word, pBorderValue, first, pBuffer);
    if (st != StatusOk)
        return st;
    st = ownMorphDriver_L<T, Ch>(1, pSrc, srcStep, mid, ms, &roi, word, pBorderValue, second, pBuffer);
    if (st != StatusOk)
        return st;
    // Subtracts the erosion in mid from the dilation in pDst and writes over the latter. No clamp
    // follows, unlike in hat.
    ownMorphDiffRows<T>(mid, ms, pDst, dstStep, pDst, dstStep, w * Ch, h);
    return StatusOk;
}

} // namespace

extern "C" {

// The opening forms pass 1 as the first operation, so erosion runs with the spec's first part and
// dilation with its second.
ZYLVISION_API StatusCode zyliMorphOpen_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 1);
}

ZYLVISION_API StatusCode zyliMorphOpen_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 1);
}

ZYLVISION_API StatusCode zyliMorphOpen_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 1);
}

// For 16-bit data both steps must be even, and the constant is still passed by pointer.
ZYLVISION_API StatusCode zyliMorphOpen_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 1);
}

ZYLVISION_API StatusCode zyliMorphOpen_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 1);
}

ZYLVISION_API StatusCode zyliMorphOpen_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 1);
}

ZYLVISION_API StatusCode zyliMorphOpen_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 1);
}

ZYLVISION_API StatusCode zyliMorphOpen_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 1);
}

// The closing forms pass 0, so the spec's first part now serves the dilation and the second part
// the erosion.
ZYLVISION_API StatusCode zyliMorphClose_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 0);
}

ZYLVISION_API StatusCode zyliMorphClose_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 0);
}

ZYLVISION_API StatusCode zyliMorphClose_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 0);
}

ZYLVISION_API StatusCode zyliMorphClose_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 0);
}

ZYLVISION_API StatusCode zyliMorphClose_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 0);
}

ZYLVISION_API StatusCode zyliMorphClose_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 0);
}

ZYLVISION_API StatusCode zyliMorphClose_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 0);
}

ZYLVISION_API StatusCode zyliMorphClose_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, 0);
}

// Top-hat forms refuse identical source and destination pointers, which the opening they build on
// does not test for.
ZYLVISION_API StatusCode zyliMorphTophat_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphTophat_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphTophat_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphTophat_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, true);
}

// One of the types with the clamp step: the spec's noClamp field decides whether it runs.
ZYLVISION_API StatusCode zyliMorphTophat_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphTophat_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphTophat_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphTophat_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, true);
}

// Black-hat forms pass false, which selects closing first and then closing minus source.
ZYLVISION_API StatusCode zyliMorphBlackhat_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhat_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhat_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, false);
}

// For the unsigned types noClamp is never looked at, because the clamp code is not compiled in.
ZYLVISION_API StatusCode zyliMorphBlackhat_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhat_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhat_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhat_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhat_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hat<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer, false);
}

// Gradient forms take no operation flag, since dilation and erosion both run on the source in a
// fixed order.
ZYLVISION_API StatusCode zyliMorphGradient_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return gradient<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradient_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return gradient<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradient_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return gradient<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradient_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return gradient<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradient_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const int16_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return gradient<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradient_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return gradient<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

// Because this form checks the border word early, a zero width together with word 2 returns
// StatusBadBorderType, while the one-channel float form returns StatusBadSize.
ZYLVISION_API StatusCode zyliMorphGradient_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return gradient<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradient_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const float* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return gradient<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

} // extern "C"
