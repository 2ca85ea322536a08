// Dilation and erosion of bit-packed images with 64-bit sizes, and their
// opening, closing, hats and gradient. Pixel x of a row at bit offset o is
// bit (o + x) mod 8 of byte (o + x) div 8, least significant bit first.
//
// The extended rows a destination row needs are unpacked once each into a
// ring of byte rows (0 or 1) in the work buffer, border included; a row of
// the result is then the OR (dilation) or AND (erosion) of shifted slices
// of the ring rows, one per set mask element, and is packed into place.
#include "zylvision.h"

#include "vision/morph/morph.h"

#include <algorithm>

namespace {

// With offset 3, pixel 10 is bit 13 of the row, so bit 5 of byte 1. A negative position also
// works: -1 shifts to byte -1 and masks to bit 7, which is how pixels left of the region are read.
inline int bitAt(const uint8_t* row, int64_t off, int64_t x)
{
    const int64_t b = off + x;
    return (row[b >> 3] >> (b & 7)) & 1;
}

inline void putBit(uint8_t* row, int64_t off, int64_t x, int v)
{
    // Reads, changes one bit and writes back, so the neighbouring pixels in the same byte survive.
    const int64_t b = off + x;
    const uint8_t m = uint8_t(1u << (b & 7));
    row[b >> 3] = uint8_t(v ? row[b >> 3] | m : row[b >> 3] & ~m);
}

// Packs n bytes of 0/1 into a bit row, keeping the bits outside.
void packRow(const uint8_t* v, uint8_t* row, int64_t off, int64_t n)
{
    // Single bits up to the first byte boundary, then whole bytes, then the remaining bits. With
    // offset 3 and 20 pixels, pixels 0 to 4 fill byte 0, pixels 5 to 12 are written as byte 1, and
    // 13 to 19 go bit by bit into byte 2.
    int64_t x = 0;
    for (; x < n && ((off + x) & 7); ++x)
        putBit(row, off, x, v[x]);
    uint8_t* p = row + ((off + x) >> 3);
    for (; x + 8 <= n; x += 8, ++p) {
        uint8_t b = 0;
        // Relies on the values being exactly 0 or 1; a larger value would spill into the bits of
        // later pixels.
        for (int k = 0; k < 8; ++k)
            b = uint8_t(b | (v[x + k] << k));
        *p = b;
    }
    for (; x < n; ++x)
        putBit(row, off, x, v[x]);
}

// Tells buildRow where pixels outside the region come from. A set side bit means that side is read
// from memory: 0x10 above, 0x20 below, 0x40 left, 0x80 right. For the other sides, kind 1 repeats
// the edge pixel and kind 6 uses value, which has to be 0 or 1.
struct BitBorder {
    int32_t kind; // 0 (every side in memory), 1 or 6
    uint32_t sides;
    int value;
};

// Extended row r (-T .. H + B - 1) unpacked over columns -L .. W + R - 1.
void buildRow(const uint8_t* src, int64_t step, int64_t off, int64_t W, int64_t H, int64_t r, int64_t L, int64_t R,
              const BitBorder& bb, uint8_t* out)
{
    const int64_t n = L + W + R;
    // The row is settled before the columns, so with a constant border a row outside the region is
    // filled entirely, corners included, even if the left or right side is in memory.
    if ((r < 0 && !(bb.sides & 0x10)) || (r >= H && !(bb.sides & 0x20))) {
        if (bb.kind == 6) {
            std::fill(out, out + n, uint8_t(bb.value));
            return;
        }
        // Repeats the nearest edge row; its left and right ends are still handled by the column
        // rule below.
        r = r < 0 ? 0 : H - 1;
    }
    // For a side in memory, r may still be negative or at least H here, and the pointer then
    // leaves the region. The caller must own those rows.
    const uint8_t* row = src + r * step;
    for (int64_t c = -L; c < W + R; ++c) {
        int64_t cc = c;
        // For a column in memory, cc keeps its value outside 0 .. W - 1 and bitAt reads the real
        // neighbour.
        if ((c < 0 && !(bb.sides & 0x40)) || (c >= W && !(bb.sides & 0x80))) {
            if (bb.kind == 6) {
                out[c + L] = uint8_t(bb.value);
                continue;
            }
            cc = c < 0 ? 0 : W - 1;
        }
        out[c + L] = uint8_t(bitAt(row, off, cc));
    }
}

void copyBits(const uint8_t* s, int64_t ss, int64_t so, uint8_t* d, int64_t ds, int64_t dof, int64_t w, int64_t h)
{
    // Goes pixel by pixel because source and destination may start at different bit positions;
    // bits outside the region are kept.
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
            putBit(d + y * ds, dof, x, bitAt(s + y * ss, so, x));
}

// The body of both operations after the checks; offsets are 0..7.
void bitMorph(bool dilate, const uint8_t* src, int64_t ss, int64_t so, uint8_t* dst, int64_t ds, int64_t dof,
              int64_t W, int64_t H, const BitBorder& bb, const MorphBitInfo& bi, uint8_t* work)
{
    // Has to come first: an empty mask may have no element table, and the loop below never fills
    // the accumulator without a set element.
    if (bi.bitMode == 3) {
        copyBits(src, ss, so, dst, ds, dof, W, H);
        return;
    }
    const int64_t mW = bi.maskWidth, mH = bi.maskHeight, L = bi.borderLeft, T = bi.borderTop, R = bi.borderRight;
    // Each ring row covers the region plus the mask's reach on both sides. The ring takes mH * n
    // bytes and the accumulator W more, which the caller's work buffer must provide.
    const int64_t n = L + W + R;
    uint8_t* const ring = work;
    uint8_t* const acc = ring + mH * n;
    // Ring slot of extended row r: (r + T) mod mH.
    int64_t built = -T;
    for (int64_t y = 0; y < H; ++y) {
        // The first row builds mH extended rows, each later one only the next, which overwrites
        // the row no longer needed. With a mask 3 high and T = 1, y = 0 builds rows -1, 0 and 1; y
        // = 1 builds row 2 in slot (2 + 1) mod 3 = 0, where row -1 was.
        for (; built <= y - T + mH - 1; ++built)
            buildRow(src, ss, so, W, H, built, L, R, bb, ring + ((built + T) % mH) * n);
        bool first = true;
        for (int64_t i = 0; i < mH; ++i) {
            // Mask row i needs extended row y + i - T; adding T for the slot number leaves (y + i)
            // mod mH.
            const uint8_t* rr = ring + ((y + i) % mH) * n;
            for (int64_t j = 0; j < mW; ++j) {
                if (!bi.maskOnes[i * mW + j])
                    continue;
                // Ring column 0 is image column -L, so element j takes pixel x from column x + j -
                // L, and the anchor column reads x itself. The mask is applied as stored for both
                // operations; a reflected one has to come with the object.
                const uint8_t* s = rr + j;
                // Copying the first slice spares a start value, which would differ between OR and
                // AND.
                if (first) {
                    std::copy(s, s + W, acc);
                    first = false;
                } else if (dilate) {
                    for (int64_t x = 0; x < W; ++x)
                        acc[x] |= s[x];
                } else {
                    for (int64_t x = 0; x < W; ++x)
                        acc[x] &= s[x];
                }
            }
        }
        packRow(acc, dst + y * ds, dof, W);
    }
}

// Moves bit offsets above 7 into the byte pointer.
template <class P>
void fold(P*& p, int32_t& off)
{
    // Offset 19 becomes 2 bytes and a remaining offset of 3; the shift must come before the mask.
    p += off >> 3;
    off &= 7;
}

} // namespace

// Entry for callers that have already checked their arguments and translated the border; it checks
// nothing itself, neither the region width nor the kind.
void ownMorphBitsRun(bool dilate, const uint8_t* src, int64_t ss, int32_t so, uint8_t* dst, int64_t ds, int32_t dof,
                     int64_t W, int64_t H, int32_t kind, uint32_t sides, int value, const MorphBitInfo& bi,
                     uint8_t* work)
{
    fold(src, so);
    fold(dst, dof);
    const BitBorder bb{kind, sides, value};
    bitMorph(dilate, src, ss, so, dst, ds, dof, W, H, bb, bi, work);
}

StatusCode ownMorphBit_1u_L(bool dilate, const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst,
                            int64_t dstStep, int32_t dstBitOffset, const RoiSizeL* pRoi, int32_t borderType,
                            const uint8_t* pBorderValue, const void* pSpec, uint8_t* pBuffer)
{
    // The single pass, and the building block of the compound operations below. They leave much of
    // the checking to it, including the border kinds and the width limit of each object.
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    if (srcBitOffset < 0 || dstBitOffset < 0)
        return StatusBadSize;
    const int64_t W = pRoi->width, H = pRoi->height;
    if (W < 1 || H < 1)
        return StatusBadSize;
    if (W > 0x7FFFFFFF || H > 0x7FFFFFFF)
        return StatusSizeOverflow;
    if (srcStep < (W + 7) / 8 || dstStep < (W + 7) / 8)
        return StatusBadStep;
    const int32_t kind = borderType & 0xF;
    if (uint32_t(borderType) > 0xFFFu || (borderType != 0xF0 && kind != 1 && kind != 5 && kind != 6))
        return StatusBadBorderType;
    const bool same = pSrc == pDst;
    // The border value is required only for kind 6; with other kinds a null pointer is accepted
    // and never read.
    const bool needValue = borderType != 0xF0 && kind == 6 && !pBorderValue;
    // Both branches make the same two tests in opposite order. It matters only when the images
    // coincide and the border value is missing too: a dilation reports the first, an erosion the
    // second.
    if (dilate) {
        if (same)
            return StatusInplaceNotSupported;
        if (needValue)
            return StatusNullPointer;
    } else {
        if (needValue)
            return StatusNullPointer;
        if (same)
            return StatusInplaceNotSupported;
    }
    // The object points to a further block that describes the bit mask; both are read as copies.
    const MorphBitInfo bi = ownMorphLoad<MorphBitInfo>(ownMorphLoad<MorphBasicSpec_L>(pSpec).bitInfo);
    // The work rows are sized from the width the object was built for.
    if (W > bi.roiWidth)
        return StatusBadSize;
    BitBorder bb{};
    if (borderType == 0xF0) {
        bb = {0, 0xF0, 0};
    } else {
        bb.sides = uint32_t(borderType) & 0xF0u;
        // Kind 5 runs as a constant border with the value that leaves the result alone, 0 for
        // dilation and 1 for erosion. The pointer is read only for kind 6, where the check above
        // has ensured it isn't null.
        bb.kind = kind == 1 ? 1 : 6;
        bb.value = kind == 5 ? (dilate ? 0 : 1) : kind == 6 ? (*pBorderValue != 0) : 0;
    }
    fold(pSrc, srcBitOffset);
    fold(pDst, dstBitOffset);
    bitMorph(dilate, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, W, H, bb, bi, pBuffer);
    return StatusOk;
}

// dst = dst AND NOT operand, pixel by pixel (or operand AND NOT dst).
void ownMorphAndNot_1u(const uint8_t* a, int64_t as, int32_t ao, uint8_t* d, int64_t ds, int32_t dof, int64_t w, int64_t h,
            bool operandFirst)
{
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            // Both bits are read before the write, so updating d in place is fine. The logical NOT
            // keeps the values at 0 or 1.
            const int av = bitAt(a + y * as, ao, x), dv = bitAt(d + y * ds, dof, x);
            putBit(d + y * ds, dof, x, operandFirst ? av & !dv : dv & !av);
        }
}

namespace {

// A compound object refers to two single-pass objects, one for each pass; this picks the one
// wanted.
const uint8_t* partOf(const void* pSpec, bool first)
{
    const auto h = ownMorphLoad<MorphSpec_L>(pSpec);
    return first ? h.firstPart : h.secondPart;
}

MorphBitInfo bitsOf(const uint8_t* basic)
{
    return ownMorphLoad<MorphBitInfo>(ownMorphLoad<MorphBasicSpec_L>(basic).bitInfo);
}

// Rounds up to a multiple of 32: 33 gives 64, and 64 stays 64.
int64_t up32(int64_t v)
{
    return (v + 31) & ~int64_t(31);
}

// The work size of a pass on this region with the first part's mask: the
// intermediate image goes after twice that.
int64_t workBytes(const RoiSizeL& roi, const MorphBitInfo& m)
{
    // Depends on the region of this call, so a smaller region moves the intermediate image forward
    // in the buffer.
    const RoiSizeL mask{m.maskWidth, m.maskHeight};
    int64_t s = 0;
    ownMorphGetBufferSize_L(&roi, &mask, 0, 1, &s);
    return s;
}

StatusCode splitBits(int32_t b, int32_t* kind, int32_t* sides, int32_t* firstSides)
{
    // The low four bits are the kind, 0xF0 the sides in memory for both passes, and 0xF00 the same
    // sides for the first pass only. A side named in both groups counts only in the lower one:
    // 0x541 gives kind 1, sides 0x40 and firstSides 0x100.
    if (uint32_t(b) > 0xFFFu)
        return StatusBadBorderType;
    *kind = b & 0xF;
    *sides = b & 0xF0;
    *firstSides = b & 0xF00 & ~(b << 4);
    const int32_t k = *kind;
    // Kind 3 is let through here, but the single pass refuses it later and gradientBits does so
    // itself.
    if (k == 1 || k == 3 || k == 5 || k == 6)
        return StatusOk;
    if (*firstSides)
        return StatusBadBorderType;
    // With all four sides in memory no other kind is needed, so 0xF0 becomes kind 5, which has a
    // neutral border for whatever the second pass still has to make up.
    if (*sides == 0xF0) {
        *kind = 5;
        return StatusOk;
    }
    return StatusBadBorderType;
}

// Opening (erosion first) or closing (dilation first).
StatusCode twoPassBits(bool openIt, const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst,
                       int64_t dstStep, int32_t dstBitOffset, const RoiSizeL& roi, int32_t borderType,
                       const uint8_t* pBorderValue, const void* pSpec, uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    // Tested before the sizes, so a missing border value wins over a bad region or step.
    if ((borderType & 0xF) == 6 && !pBorderValue)
        return StatusNullPointer;
    const int64_t w = roi.width, h = roi.height;
    if (w < 1 || h < 1)
        return StatusBadSize;
    if (w >= 0x80000000LL || h >= 0x80000000LL)
        return StatusSizeOverflow;
    // One byte per pixel, as the intermediate image counts them.
    if (srcStep < w || dstStep < w)
        return StatusBadStep;
    int32_t kind = 0, sides = 0, firstSides = 0;
    if (const StatusCode st = splitBits(borderType, &kind, &sides, &firstSides); st != StatusOk)
        return st;
    if (h == 0x7FFFFFFF || w == 0x7FFFFFFF)
        return StatusSizeOverflow;
    const uint8_t* first = partOf(pSpec, true);
    const uint8_t* second = partOf(pSpec, false);
    uint8_t* const mid = pBuffer + 2 * workBytes(roi, bitsOf(first));
    // A closing dilates first, an opening erodes first; the second pass always does the opposite.
    const bool d1 = !openIt;
    // Without sides in memory the first pass covers just the region, and the second makes up its
    // border from the kind alone. Both can use the start of the buffer, as the rows of the first
    // are no longer needed.
    if (!sides && !firstSides) {
        const int64_t ms = up32(w);
        StatusCode st = ownMorphBit_1u_L(d1, pSrc, srcStep, srcBitOffset, mid, ms, 0, &roi, borderType, pBorderValue,
                                         first, pBuffer);
        if (st != StatusOk)
            return st;
        return ownMorphBit_1u_L(!d1, mid, ms, 0, pDst, dstStep, dstBitOffset, &roi, kind, pBorderValue, second,
                                pBuffer);
    }
    // The second pass needs real first-pass results beyond each side in memory, so the first
    // region grows there by the second mask's reach. A 100 x 50 region, a 5 x 3 mask with anchor
    // (2, 1) and sides 0x50 give 102 x 51 with left = 2 and top = 1.
    const MorphBitInfo sb = bitsOf(second);
    int64_t W = w, H = h, left = 0, top = 0;
    if (sides & 0x40) {
        left = sb.borderLeft;
        W += left;
    }
    if (sides & 0x80)
        W += sb.maskWidth - sb.borderLeft - 1;
    if (sides & 0x10) {
        top = sb.borderTop;
        H += top;
    }
    if (sides & 0x20)
        H += sb.maskHeight - sb.borderTop - 1;
    // F is the border word for the grown first pass, G the one for the second. G keeps the side
    // bits, so the second pass reads the grown margins from the intermediate image instead of
    // making them up. Any side named only for the first pass makes that pass read all four from
    // memory.
    const int32_t F = kind | (firstSides ? 0xF0 : 0) | sides, G = kind | sides;
    const RoiSizeL grown{W, H};
    const int64_t ms = W;
    // The first pass starts left pixels before the first one, top rows up.
    int32_t so = srcBitOffset & 7;
    const uint8_t* s0 = pSrc + (srcBitOffset >> 3) - top * srcStep;
    // Moves the start back by left pixels while keeping the offset in 0 .. 7. With so = 5 and left
    // = 10, one byte back and offset 3 is bit -5. With so = 1, the remainder 2 doesn't fit, so it
    // is two bytes back and offset 7, which is bit -9.
    const int64_t m = left % 8;
    if (m <= so) {
        s0 -= left / 8;
        so -= int32_t(m);
    } else {
        s0 -= left / 8 + 1;
        so = int32_t(8 - (m - so));
    }
    StatusCode st = ownMorphBit_1u_L(d1, s0, srcStep, so, mid, ms, 0, &grown, F, pBorderValue, first, pBuffer);
    if (st != StatusOk)
        return st;
    // Skips the margins to reach the region's own first pixel in the intermediate image; left = 10
    // means byte 1, bit 2 of row top.
    return ownMorphBit_1u_L(!d1, mid + top * ms + left / 8, ms, int32_t(left % 8), pDst, dstStep, dstBitOffset, &roi,
                            G, pBorderValue, second, pBuffer);
}

StatusCode hatBits(bool top, const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst,
                   int64_t dstStep, int32_t dstBitOffset, const RoiSizeL& roi, int32_t borderType,
                   const uint8_t* pBorderValue, const void* pSpec, uint8_t* pBuffer)
{
    if (roi.height > 0x7FFFFFFE || roi.width > 0x7FFFFFFE)
        return StatusSizeOverflow;
    // The difference reads the source after the destination is written.
    if (pSrc && pSrc == pDst)
        return StatusInplaceNotSupported;
    // The top-hat needs the opening and the black-hat the closing, so top doubles as the openIt
    // flag.
    const StatusCode st = twoPassBits(top, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roi, borderType,
                                      pBorderValue, pSpec, pBuffer);
    if (st != StatusOk)
        return st;
    fold(pSrc, srcBitOffset);
    fold(pDst, dstBitOffset);
    // Top-hat: source AND NOT opening; black-hat: closing AND NOT source.
    ownMorphAndNot_1u(pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roi.width, roi.height, top);
    return StatusOk;
}

StatusCode gradientBits(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep,
                        int32_t dstBitOffset, const RoiSizeL& roi, int32_t borderType, const uint8_t* pBorderValue,
                        const void* pSpec, uint8_t* pBuffer)
{
    const int64_t w = roi.width, h = roi.height;
    if (h > 0x7FFFFFFE || w > 0x7FFFFFFE)
        return StatusSizeOverflow;
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    if (srcBitOffset < 0 || dstBitOffset < 0)
        return StatusBadSize;
    if ((borderType & 0xF) == 6 && !pBorderValue)
        return StatusNullPointer;
    if (w < 1 || h < 1)
        return StatusBadSize;
    // Counts packed bytes, so it accepts smaller steps than the opening and closing, which ask for
    // one byte per pixel.
    if (srcStep < (w + 7) / 8 || dstStep < (w + 7) / 8)
        return StatusBadStep;
    int32_t kind = 0, sides = 0, firstSides = 0;
    // Used only to refuse bad border words; both passes get the caller's original word, as both
    // read the source.
    if (const StatusCode st = splitBits(borderType, &kind, &sides, &firstSides); st != StatusOk)
        return st;
    if ((borderType & 0xF) == 3)
        return StatusBadBorderType;
    const uint8_t* first = partOf(pSpec, true);
    const uint8_t* second = partOf(pSpec, false);
    // The bit passes use the bit-image work size, which can exceed the
    // engine's: the intermediate goes after twice the larger.
    uint8_t* const mid = pBuffer + 2 * workBytes(roi, bitsOf(first));
    const int64_t ms = up32(w);
    // The erosion starts at the same bit position within a byte as the destination; rows of one
    // byte per pixel, rounded up to 32, have room for the shift.
    const int32_t mo = dstBitOffset & 7;
    // The dilation goes straight to the destination. This call also refuses pSrc == pDst before
    // writing, so the erosion still finds the source unchanged.
    StatusCode st = ownMorphBit_1u_L(true, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, &roi, borderType,
                                     pBorderValue, first, pBuffer);
    if (st != StatusOk)
        return st;
    st = ownMorphBit_1u_L(false, pSrc, srcStep, srcBitOffset, mid, ms, mo, &roi, borderType, pBorderValue, second,
                          pBuffer);
    if (st != StatusOk)
        return st;
    fold(pDst, dstBitOffset);
    // Clears in the dilation what the erosion also has, leaving the pixels where the two differ.
    ownMorphAndNot_1u(mid, ms, mo, pDst, dstStep, dstBitOffset, w, h, false);
    return StatusOk;
}

} // namespace

extern "C" {

// The region arrives by value and is passed on by address, so it is never null inside the engine.
ZYLVISION_API StatusCode zyliDilate_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphBit_1u_L(true, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliErode_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphBasicSpec_L* pSpec, uint8_t* pBuffer)
{
    return ownMorphBit_1u_L(false, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, &roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

// Erosion with the first part of the object, then dilation with the second; the closing runs the
// same path in the opposite order.
ZYLVISION_API StatusCode zyliMorphOpen_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPassBits(true, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphClose_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return twoPassBits(false, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

// Source and destination must differ, since the source is read again after the opening has been
// written.
ZYLVISION_API StatusCode zyliMorphTophat_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hatBits(true, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphBlackhat_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return hatBits(false, pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

// Both passes start from the source: the first part of the object dilates, the second erodes.
ZYLVISION_API StatusCode zyliMorphGradient_1u_C1R_L(const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int64_t dstStep, int32_t dstBitOffset, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const MorphSpec_L* pSpec, uint8_t* pBuffer)
{
    return gradientBits(pSrc, srcStep, srcBitOffset, pDst, dstStep, dstBitOffset, roiSize, borderType, pBorderValue, pSpec, pBuffer);
}

} // extern "C"
