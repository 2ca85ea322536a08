// Dilation and erosion of bit-packed images with border, their object and
// sizes, and the compound bit-image operations over them. The work runs on
// the bit-image engine of the interface with 64-bit sizes.
#include "zylvision.h"

#include "vision/morph/morph.h"

#include <algorithm>

namespace {

// Pads a byte count to a multiple of 16; the mask tables of an object are laid out with this
// spacing.
int64_t up16(int64_t v)
{
    return ownMorphUp(v, 16);
}

int64_t up32(int64_t v)
{
    return ownMorphUp(v, 32);
}

MorphBorderSpec_1u readBits(const void* p)
{
    MorphBorderSpec_1u s;
    std::memcpy(&s, p, sizeof s);
    return s;
}

// The sizes in 64 bits (the exports refuse what int32 cannot hold). The
// work buffer covers the row buffers of the minimum and maximum filters and
// two bands of mask-height rows.
void bitsSizes(RoiSize roi, RoiSize mask, int64_t* pSpec, int64_t* pBuf)
{
    // The object is a header and three tables of A bytes, so its size depends on the mask alone;
    // the region only affects the work buffer. A 5 x 3 mask has 15 elements, A is 16, and the
    // object takes the header plus 48 bytes.
    const auto mul = ownMorphMul;
    const auto add = ownMorphAdd;
    const int64_t w = roi.width, mw = mask.width, mh = mask.height, A = up16(mul(mw, mh));
    // This term alone covers what bitMorph uses: mh ring rows of w + mw - 1 bytes and one
    // accumulator row of w bytes. For w = 100 and a 3 x 3 mask that is 306 + 100 = 406 bytes,
    // while b1 comes to 320 + 384 + 64 = 768.
    const int64_t b1 = add(add(up32(mul(w + mw - 1, mh)), mul(mh, up32(w))), up32(mw) + 32);
    const int64_t b2 = add(mul(w + 32, add(mul(mh, mh), 1)), 40 * mh + 40);
    // The buffer size is the larger of t1 and t2, and t1 itself starts from the larger of b1 and
    // b2, so changing one term may leave the result unchanged for many sizes.
    const int64_t t1 = add(add(std::max(b1, b2), A), up16(24 * mh) + 16 * mh + 64);
    const int64_t t2 = add(mul(2 * mh, up16(4 * (w + mw))), 16);
    *pSpec = add(mul(3, A), kBitsHeader);
    *pBuf = std::max(t1, t2);
}

// Builds the object for a region width, a mask and an anchor.
void ownMorphBorderInitSpec_1u(int64_t roiWidth, const uint8_t* pMask, RoiSize mask, ImagePoint anchor, void* pSpec)
{
    // The tables sit behind the header in the caller's block, and the object stores their absolute
    // addresses. An initialised object therefore can't be moved or copied elsewhere byte by byte
    // and used after the old block is gone.
    uint8_t* const base = static_cast<uint8_t*>(pSpec);
    const int64_t n = int64_t(mask.width) * mask.height, A = up16(n);
    bool any = false;
    for (int64_t i = 0; i < n && !any; ++i)
        any = pMask[i] != 0;
    // The header is assembled in a local and copied in at the end, so pSpec needs no particular
    // alignment for it; readBits does the same on the way out.
    MorphBorderSpec_1u s{};
    s.maskBytes = base + kBitsHeader;
    // The mask size is set before the empty-mask branch because middle reads it to size the work
    // area, even for an empty mask.
    s.maskWidth = mask.width;
    s.maskHeight = mask.height;
    s.reserved4 = 1;
    // This is the width limit that bitsBorder later compares with the region; the height isn't
    // recorded because the ring of rows doesn't depend on it.
    s.roiWidth = int32_t(roiWidth);
    s.reserved5 = -1;
    // An empty mask gets state 3, which bitMorph turns into a plain copy. The element tables stay
    // null and the anchor stays 0 here, so the state has to be tested before either is used.
    if (!any) {
        std::memset(s.maskBytes, 0, size_t(n));
        s.reserved1 = s.maskBytes;
        s.maskState = 3;
    } else {
        s.maskZeroTable = s.maskBytes + A;
        s.maskOneTable = s.maskBytes + 2 * A;
        s.anchorX = anchor.x;
        s.anchorY = anchor.y;
        // Left and right reach always add up to mask width - 1, which is what the row length in
        // the buffer size relies on. A mask 4 wide with anchor 1 reaches 1 column left and 2
        // right.
        s.rightCols = mask.width - anchor.x - 1;
        s.bottomRows = mask.height - anchor.y - 1;
        s.rowStep = int32_t(up16(roiWidth));
        std::memcpy(s.maskBytes, pMask, size_t(n));
        for (int64_t i = 0; i < n; ++i) {
            // The two tables are complements of each other. The bit engine uses only this one and
            // tests it for nonzero, so any nonzero mask byte counts as set.
            s.maskOneTable[i] = pMask[i] ? 0xFF : 0;
            s.maskZeroTable[i] = pMask[i] ? 0 : 0xFF;
        }
    }
    std::memcpy(base, &s, sizeof s);
}

// One pass after the checks: the word is 0xF0 or kind 1 or 6 with sides.
void bitsPass(bool dilate, const uint8_t* pSrc, int32_t srcStep, int32_t so, uint8_t* pDst, int32_t dstStep,
              int32_t dof, RoiSize roi, int32_t word, int value, const MorphBorderSpec_1u& s, uint8_t* pBuffer)
{
    // Translates the stored object into the engine's description. The width limit isn't carried
    // over and ownMorphBitsRun doesn't check it, so the caller must have compared the region with
    // the object first.
    MorphBitInfo bi{};
    bi.maskOnes = s.maskOneTable;
    bi.maskWidth = s.maskWidth;
    bi.maskHeight = s.maskHeight;
    bi.borderLeft = s.anchorX;
    bi.borderTop = s.anchorY;
    bi.borderRight = s.rightCols;
    bi.borderBottom = s.bottomRows;
    bi.bitMode = s.maskState;
    // 0xF0 as a whole word means that every side is read from memory, which the engine knows as
    // kind 0 with all four side bits. Otherwise the low four bits are the kind and the next four
    // the sides.
    const int32_t kind = word == 0xF0 ? 0 : word & 0xF;
    ownMorphBitsRun(dilate, pSrc, srcStep, so, pDst, dstStep, dof, roi.width, roi.height, kind,
                    uint32_t(word) & 0xF0u, value, bi, pBuffer);
}

// Runs one dilation or erosion: checks the arguments, reduces the border type to what the engine
// knows, and hands over to bitsPass. The order of the checks decides which status a call with
// several bad arguments gets, so moving one changes visible behaviour.
StatusCode bitsBorder(bool dilate, const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst,
                      int32_t dstStep, int32_t dstBitOffset, RoiSize roi, int32_t borderType, uint8_t borderValue,
                      const MorphBorderSpec_1u* pSpec, uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    if (srcBitOffset < 0 || dstBitOffset < 0 || roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t bytes = (int64_t(roi.width) + 7) / 8;
    if (srcStep < bytes || dstStep < bytes)
        return StatusBadStep;
    // The unsigned cast refuses negative values too. Bits 0x100 to 0x800 pass this test, but the
    // word below keeps only the low byte, so they have no effect on a single pass.
    if (uint32_t(borderType) > 0xFFFu)
        return StatusBadBorderType;
    int32_t word = borderType & 0xFF;
    int value = 0;
    // The whole value is compared, not just the side bits: 0x1F0 goes to the other branch, where
    // its kind 0 is refused.
    if (borderType == 0xF0) {
        if (pSrc == pDst)
            return StatusInplaceNotSupported;
    } else {
        const int32_t kind = borderType & 0xF;
        if (kind != 1 && kind != 5 && kind != 6)
            return StatusBadBorderType;
        if (pSrc == pDst)
            return StatusInplaceNotSupported;
        // Kind 5 is turned into a constant border whose value can't influence the result: 0 for
        // the OR of a dilation, 1 for the AND of an erosion. The side bits are kept, so 0x45
        // becomes 0x46 and the left side is still read from memory.
        if (kind == 5) {
            word = (word & 0xF0) | 6;
            value = dilate ? 0 : 1;
        } else if (kind == 6) {
            // The ring holds bytes of 0 or 1, so any nonzero border value, 200 for instance, is
            // reduced to 1.
            value = borderValue != 0;
        }
    }
    const MorphBorderSpec_1u s = readBits(pSpec);
    // The work rows hold the width the object was built for: a wider region
    // would run past the buffer.
    if (roi.width > s.roiWidth)
        return StatusBadSize;
    bitsPass(dilate, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roi, word, value, s, pBuffer);
    return StatusOk;
}

// The opening's and closing's checks: the kind of the second pass.
StatusCode checkTwoPass(bool closing, const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, const uint8_t* pDst,
                        int32_t dstStep, int32_t dstBitOffset, RoiSize roi, int32_t borderType, const void* pSpec,
                        const uint8_t* pBuffer, int32_t* pKind)
{
    // Shared by opening, closing and the hats, so that the hats can refuse bad arguments before
    // they compare the image pointers.
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    const bool badOffset = srcBitOffset < 0 || dstBitOffset < 0;
    // Both operations refuse negative bit offsets with the same status, but the closing tests the
    // steps first. With a bad step and a bad offset, an opening returns StatusBadSize and a
    // closing StatusBadStep.
    if ((!closing && badOffset) || roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t bytes = (int64_t(roi.width) + 7) >> 3;
    if (srcStep < bytes || dstStep < bytes)
        return StatusBadStep;
    if (badOffset)
        return StatusBadSize;
    if (uint32_t(borderType) > 0xFFFu)
        return StatusBadBorderType;
    // The kind goes out without side bits because the intermediate image holds nothing outside the
    // region, so the second pass has to make up its whole border. With 0xF0 the first pass reads
    // real neighbours and the second uses kind 5. Values such as 0xF2 also get through here, but
    // bitsBorder then refuses them in the first pass.
    const int32_t k = borderType & 0xF;
    if (k == 1 || k == 5 || k == 6)
        *pKind = k;
    else if (k != 3 && (borderType & 0xF0) == 0xF0)
        *pKind = 5;
    else
        return StatusBadBorderType;
    return StatusOk;
}

// The work layout: the pass work area, a second one, the intermediate image
// with rows of align32(W) bytes.
StatusCode middle(RoiSize roi, const MorphAdvSpec& h, uint8_t* pBuffer, int64_t* pB, uint8_t** pMid, int32_t* pStep)
{
    // The area size is computed for the region of this call, not taken from the object. The
    // intermediate image thus moves with the region, and both passes must use the same value.
    const MorphBorderSpec_1u f = readBits(h.pSpecFirst);
    int64_t S = 0;
    bitsSizes(roi, RoiSize{f.maskWidth, f.maskHeight}, &S, pB);
    // One byte per pixel is far more than packed bits need. The slack lets gradient start its rows
    // at a bit offset of up to 7. Rounding up can pass int32 for widths above 0x7FFFFFE0, hence
    // the test below.
    const int64_t step = up32(roi.width);
    if (step > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pMid = pBuffer + 2 * *pB;
    *pStep = int32_t(step);
    return StatusOk;
}

// The closing flag is passed on as the dilate flag of the first pass and inverted for the second.
// The destination is written only by the second pass, which reads the intermediate image alone, so
// opening and closing accept pSrc == pDst.
StatusCode runTwoPass(bool closing, const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst,
                      int32_t dstStep, int32_t dstBitOffset, RoiSize roi, int32_t borderType, int32_t kind,
                      uint8_t borderValue, const MorphAdvSpec& h, uint8_t* pBuffer)
{
    int64_t B = 0;
    uint8_t* mid = nullptr;
    int32_t ms = 0;
    if (const StatusCode st = middle(roi, h, pBuffer, &B, &mid, &ms); st != StatusOk)
        return st;
    // These pointers serve only as addresses; bitsBorder copies the object out by memcpy before
    // using it.
    const auto* first = reinterpret_cast<const MorphBorderSpec_1u*>(h.pSpecFirst);
    const auto* second = reinterpret_cast<const MorphBorderSpec_1u*>(h.pSpecSecond);
    // Only this pass gets the caller's full border type, as only the source has real pixels around
    // the region.
    const StatusCode st = bitsBorder(closing, pSrc, srcStep, srcBitOffset, mid, ms, 0, roi, borderType, borderValue,
                                     first, pBuffer);
    if (st != StatusOk)
        return st;
    // The closing's second pass works in the second area (of this region's
    // size, so it always ends where the intermediate image begins).
    return bitsBorder(!closing, mid, ms, 0, pDst, dstStep, dstBitOffset, roi, kind, borderValue, second,
                      closing ? pBuffer + B : pBuffer);
}

// The compound object is loaded only after the checks have shown its pointer to be non-null.
StatusCode twoPass(bool closing, const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst,
                   int32_t dstStep, int32_t dstBitOffset, RoiSize roi, int32_t borderType, uint8_t borderValue,
                   const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    int32_t kind = 0;
    if (const StatusCode st = checkTwoPass(closing, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roi,
                                           borderType, pSpec, pBuffer, &kind);
        st != StatusOk)
        return st;
    return runTwoPass(closing, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roi, borderType, kind,
                      borderValue, ownMorphLoad<MorphAdvSpec>(pSpec), pBuffer);
}

template <class P>
void fold(P*& p, int32_t& off)
{
    // Whole bytes go to the pointer first, then the offset keeps the rest: offset 19 advances the
    // pointer by 2 and leaves 3. Reversing the two lines would lose the bytes.
    p += off >> 3;
    off &= 7;
}

// Top-hat: source AND NOT opening; black-hat: closing AND NOT source.
StatusCode hat(bool top, const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep,
               int32_t dstBitOffset, RoiSize roi, int32_t borderType, uint8_t borderValue, const MorphAdvSpec* pSpec,
               uint8_t* pBuffer)
{
    int32_t kind = 0;
    // A top-hat is built on the opening and a black-hat on the closing, hence the inverted flag
    // here and below.
    if (const StatusCode st = checkTwoPass(!top, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roi,
                                           borderType, pSpec, pBuffer, &kind);
        st != StatusOk)
        return st;
    // The difference reads the source after the destination is written.
    if (pSrc == pDst)
        return StatusInplaceNotSupported;
    const StatusCode st = runTwoPass(!top, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roi, borderType,
                                     kind, borderValue, ownMorphLoad<MorphAdvSpec>(pSpec), pBuffer);
    if (st != StatusOk)
        return st;
    fold(pSrc, srcBitOffset);
    fold(pDst, dstBitOffset);
    // The destination already holds the opening or closing and is updated in place. For a top-hat,
    // a source pixel of 1 that the opening cleared gives 1; one that survived gives 0.
    ownMorphAndNot_1u(pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roi.width, roi.height, top);
    return StatusOk;
}

// Writes the dilation straight to the destination and the erosion to the intermediate image, then
// clears the pixels set in both. What remains is the band where the two differ.
StatusCode gradient(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep,
                    int32_t dstBitOffset, RoiSize roi, int32_t borderType, uint8_t borderValue,
                    const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1 || srcBitOffset < 0 || dstBitOffset < 0)
        return StatusBadSize;
    const int64_t bytes = (int64_t(roi.width) + 7) >> 3;
    if (srcStep < bytes || dstStep < bytes)
        return StatusBadStep;
    // Stricter than a single pass: the bits above 0xFF are refused, and so is kind 5 below.
    if (uint32_t(borderType) > 0xFFu)
        return StatusBadBorderType;
    const int32_t k = borderType & 0xF;
    if (borderType != 0xF0 && k != 1 && k != 6)
        return StatusBadBorderType;
    const MorphAdvSpec h = ownMorphLoad<MorphAdvSpec>(pSpec);
    int64_t B = 0;
    uint8_t* mid = nullptr;
    int32_t ms = 0;
    if (const StatusCode st = middle(roi, h, pBuffer, &B, &mid, &ms); st != StatusOk)
        return st;
    // Both passes use the first object, with the same mask and anchor. The reflected second object
    // is for undoing a first pass, while here each pass starts from the source.
    const auto* first = reinterpret_cast<const MorphBorderSpec_1u*>(h.pSpecFirst);
    // Calling this pass first also refuses pSrc == pDst before anything is written, so the source
    // is still intact for the erosion.
    StatusCode st = bitsBorder(true, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roi, borderType,
                               borderValue, first, pBuffer);
    if (st != StatusOk)
        return st;
    // The erosion lies at the destination's bit position within its byte,
    // so that the difference pairs the same bits, and stays inside the
    // intermediate area whatever the offset.
    const int32_t mo = dstBitOffset & 7;
    st = bitsBorder(false, pSrc, srcStep, srcBitOffset, mid, ms, mo, roi, borderType, borderValue, first, pBuffer);
    if (st != StatusOk)
        return st;
    fold(pDst, dstBitOffset);
    // With a destination offset of 13, fold advances the pointer by 1 and leaves 5, which equals
    // mo. A pixel set in the dilation and the erosion becomes 0, one set only in the dilation
    // stays 1.
    ownMorphAndNot_1u(mid, ms, mo, pDst, dstStep, dstBitOffset, roi.width, roi.height, false);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_1u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    if (!pSpecSize || !pBufferSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1 || maskSize.width < 1 || maskSize.height < 1)
        return StatusBadSize;
    int64_t spec = 0, buf = 0;
    // The outputs are written only after both sizes have passed the test, so a refused call leaves
    // them untouched.
    bitsSizes(roiSize, maskSize, &spec, &buf);
    // Beyond int32 no object or buffer can be described: refused, not wrapped.
    if (spec > 0x7FFFFFFF || buf > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSpecSize = int32_t(spec);
    *pBufferSize = int32_t(buf);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphologyBorderInit_1u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec_1u* pSpec, uint8_t* pBuffer)
{
    if (!pMask || !pSpec || !pBuffer)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1 || maskSize.width < 1 || maskSize.height < 1)
        return StatusBadSize;
    // The anchor is the centre, rounded towards the top left for even sizes: a mask 4 wide gets
    // anchor 1. The work buffer is only checked for null here, and of the region only the width
    // reaches the object.
    ownMorphBorderInitSpec_1u(roiSize.width, pMask, maskSize, ImagePoint{(maskSize.width - 1) / 2, (maskSize.height - 1) / 2}, pSpec);
    return StatusOk;
}

// The border value matters only for border kind 6; the object must have been built for a region at
// least as wide as this one.
ZYLVISION_API StatusCode zyliDilateBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphBorderSpec_1u* pSpec, uint8_t* pBuffer)
{
    return bitsBorder(true, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, borderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliErodeBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphBorderSpec_1u* pSpec, uint8_t* pBuffer)
{
    return bitsBorder(false, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, borderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphAdvGetSize_1u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    if (!pSpecSize || !pBufferSize)
        return StatusNullPointer;
    if (roiSize.height < 1 || roiSize.width < 1 || maskSize.width < 1 || maskSize.height < 1)
        return StatusBadSize;
    int64_t S = 0, B = 0;
    bitsSizes(roiSize, maskSize, &S, &B);
    const int64_t mw = maskSize.width, mh = maskSize.height;
    // Room for the header, two pass objects and the reflected mask. The mask's share is counted
    // with odd sizes, so a 4 x 3 mask reserves 15 bytes for its 12 elements.
    const int64_t spec = ownMorphAdd(ownMorphMul(mw | 1, mh | 1), ownMorphAdd(ownMorphMul(2, S), kMorphAdvHeader));
    // The intermediate image is counted for a region enlarged by the mask, which is at least the
    // aligned width times height that middle lays out after the two work areas.
    const int64_t image = ownMorphMul(up32(roiSize.width + (mw & ~int64_t(1))), roiSize.height + (mh & ~int64_t(1)));
    const int64_t buf = ownMorphAdd(image, ownMorphMul(2, B));
    if (spec > 0x7FFFFFFF || buf > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSpecSize = int32_t(spec);
    *pBufferSize = int32_t(buf);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphAdvInit_1u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    if (!pMask || !pSpec || !pBuffer)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1 || maskSize.width < 1 || maskSize.height < 1)
        return StatusBadSize;
    const int32_t mw = maskSize.width, mh = maskSize.height;
    int64_t S = 0, B = 0;
    bitsSizes(roiSize, maskSize, &S, &B);
    uint8_t* const base = reinterpret_cast<uint8_t*>(pSpec);
    // The block holds the header, the first object, the second object and the reflected mask, in
    // that order. S is the same for both objects because it depends only on the mask.
    uint8_t* const first = base + kMorphAdvHeader;
    uint8_t* const second = first + S;
    uint8_t* const reflected = first + 2 * S;
    const ImagePoint a{(mw - 1) >> 1, (mh - 1) >> 1};
    // The first object serves the widened region of the first pass.
    ownMorphBorderInitSpec_1u(int64_t(roiSize.width) + mw - 1, pMask, maskSize, a, first);
    const uint8_t* copy = readBits(first).maskBytes;
    // Reversing the linear order turns the mask by 180 degrees. In a mask 3 wide and 2 high,
    // element 1 (top row, middle) comes from element 4 (bottom row, middle).
    const int64_t n = int64_t(mw) * mh;
    for (int64_t i = 0; i < n; ++i)
        reflected[i] = copy[n - 1 - i];
    // The anchor is mirrored with the mask, so the second pass shifts back what the first one
    // shifted. This shows only for even sizes: width 4 has anchor 1 in the first object and 2 in
    // the second.
    ownMorphBorderInitSpec_1u(roiSize.width, reflected, maskSize, ImagePoint{mw - 1 - a.x, mh - 1 - a.y}, second);
    // The header stores absolute addresses inside this block, so the compound object, like the two
    // in it, has to stay where it was initialised.
    const MorphAdvSpec h{first, second, int32_t(B), second, 0};
    std::memcpy(static_cast<void*>(pSpec), &h, sizeof h);
    return StatusOk;
}

// Erosion with the mask, then dilation with the reflected mask; the closing below runs the same
// path with the operations swapped.
ZYLVISION_API StatusCode zyliMorphOpenBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass(false, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, borderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphCloseBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass(true, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, borderValue, pSpec, pBuffer);
}

// Needs separate source and destination, unlike the opening it is built on.
ZYLVISION_API StatusCode zyliMorphTophatBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat(true, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, borderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphBlackhatBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat(false, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, borderValue, pSpec, pBuffer);
}

// Uses the compound object only for its first pass object and the mask size stored there.
ZYLVISION_API StatusCode zyliMorphGradientBorder_1u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return gradient(pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, borderValue, pSpec, pBuffer);
}

} // extern "C"
