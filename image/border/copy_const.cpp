// Constant borders: every frame pixel takes the caller's value, read once
// before anything is written (C1 by value, C3 and C4 through a pointer, AC4
// three channels through a pointer). The 32f forms store the value's bit
// pattern, NaN payloads and negative zero included.
#include "zylimage.h"

#include "image/border/copy.h"
#include "image/border/steps.h"

extern "C" {

// Exports the constant-border copies for 8u, 16s, 16u, 32s and 32f pixels in the C1, C3, C4 and
// AC4 layouts, out of place (R) or in place (IR), with 32-bit or 64-bit (_L) sizes. Each export
// picks the element size and layout and forwards to ownCopyBorderR or ownCopyBorderIR with
// BorderRule::Const. The body makes its checks before it builds a row, so a refused call writes
// nothing. Steps are in bytes for every pixel type. At the end, five internal functions take the
// region sizes by pointer and call the matching _L exports.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C1R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, uint8_t value)
{
    // value is this call's own parameter, so its address holds until the copy is done, and the
    // body's null test on the value cannot fire for C1.
    return ownCopyBorderR<1, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
// srcDst is the region's first pixel, not the destination's. The frame begins top * step + left
// bytes before it: with top 2, left 3 and step 64, 131 bytes earlier. The caller must own that
// memory as well as the rows below the region.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C1IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, uint8_t value)
{
    // The checks run in the order pointer, step, sizes, and the first that fails decides the
    // status: a null srcDst with step 0 gives StatusNullPointer.
    return ownCopyBorderIR<1, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
// ownRoi accepts either size type and yields Roi64, and 32-bit steps and offsets widen on their
// way in, so this form and its 32-bit twin run the same instantiation and agree wherever the
// arguments fit both.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C1R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, uint8_t value)
{
    // src == dst gets no special treatment under the constant rule, because the hand-over in
    // ownCopyBorderR leaves BorderRule::Const out. An image already in place inside its
    // destination belongs to the IR forms.
    return ownCopyBorderR<1, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C1IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, uint8_t value)
{
    // One step serves region and frame alike, so it has to span a full destination row, not just a
    // region row. The body only refuses steps below 1; the rest is up to the caller.
    return ownCopyBorderIR<1, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
// value points to three bytes, one per channel. A null there is reported last, after the image
// pointers, the steps and the sizes, so a null value with a source wider than the destination
// gives StatusBadSize.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C3R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value)
{
    return ownCopyBorderR<1, Layout::C3>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// Here a null value is caught in the first check, together with srcDst. A null value with step 0
// gives StatusNullPointer, where the out-of-place form gives StatusBadStep.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C3IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value)
{
    return ownCopyBorderIR<1, Layout::C3>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// The copied parts of rows bypass the cache once the destination reaches both 4 MiB and half the
// largest cache. Three-byte pixels cross the first bound between 1365 x 1024 (4193280 bytes) and
// 1366 x 1024 (4196352 bytes).
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C3R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value)
{
    // If width * height * 3 overflows int64_t, the body takes the byte count as INT64_MAX, so a
    // wrapped product cannot pass for a small image when the kind of store is chosen.
    return ownCopyBorderR<1, Layout::C3>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C3IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value)
{
    // The frame is built in three parts: the rows above the region, the side margins of the
    // region's own rows, and the rows below. The middle part leaves the region's pixels unwritten.
    return ownCopyBorderIR<1, Layout::C3>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// The right and bottom margins are derived, not passed: a 100 x 50 source at top 4, left 3 of a
// 110 x 60 destination leaves 110 - 3 - 100 = 7 pixels on the right and 60 - 4 - 50 = 6 rows
// below.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C4R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value)
{
    return ownCopyBorderR<1, Layout::C4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// left counts pixels, so it is multiplied by 4 on the way back to the frame's first byte: left 3
// moves 12 bytes, in addition to top * step.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C4IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value)
{
    return ownCopyBorderIR<1, Layout::C4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// An offset that pushes the source out of the destination is refused: with widths 8 and 10, left 2
// fits exactly and left 3 gives StatusBadSize. left is compared with the difference of the widths,
// so a huge value cannot wrap a sum.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C4R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value)
{
    return ownCopyBorderR<1, Layout::C4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// srcRoiSize is the region alone and dstRoiSize the region with its frame. Valid sizes passed in
// the wrong order fail the size check whenever they differ.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_C4IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value)
{
    return ownCopyBorderIR<1, Layout::C4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// value needs only three bytes although a pixel has four channels. Layout::AC4 is an instantiation
// of its own, and naming Layout::C4 here would demand a fourth value from the caller.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_AC4R(const uint8_t* src, int32_t srcStep, RoiSize srcRoiSize, uint8_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value)
{
    return ownCopyBorderR<1, Layout::AC4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// A request without a frame is valid: with equal sizes and top and left 0, all four margins are 0
// and there is nothing to write.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_AC4IR(uint8_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint8_t* value)
{
    return ownCopyBorderIR<1, Layout::AC4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// After a streamed copy the body issues a store fence, so the non-temporal stores are ordered
// before whatever the caller stores next, such as a flag telling another thread that the image is
// ready.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_AC4R_L(const uint8_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint8_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value)
{
    return ownCopyBorderR<1, Layout::AC4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_8u_AC4IR_L(uint8_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint8_t* value)
{
    return ownCopyBorderIR<1, Layout::AC4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// Element size 2 carries the pixel as a bit pattern, so a value of -1 lands as the bytes of
// 0xFFFF, with no conversion or saturation on the way.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C1R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, int16_t value)
{
    // Both steps pass through unscaled: a row of 100 pixels takes at least 200 bytes, and a step
    // counted in elements would make the rows overlap.
    return ownCopyBorderR<2, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C1IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, int16_t value)
{
    // left is scaled by the element size, top is not: top 1, left 2 and step 256 put the frame's
    // first byte 256 + 4 = 260 bytes before srcDst.
    return ownCopyBorderIR<2, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C1R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, int16_t value)
{
    // A destination of 2048 x 1024 pixels is 4194304 bytes, exactly the size from which the body
    // asks for the cache size. One row fewer and ordinary stores are used without asking.
    return ownCopyBorderR<2, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C1IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, int16_t value)
{
    return ownCopyBorderIR<2, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
// The channel values are elements, not bytes, so value must cover 6 bytes here, in the channel
// order of the image.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C3R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value)
{
    return ownCopyBorderR<2, Layout::C3>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C3IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value)
{
    return ownCopyBorderIR<2, Layout::C3>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// If the cache size cannot be obtained, or comes back as 0, the body falls back to ordinary
// stores. That choice affects speed only, not the pixels.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C3R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value)
{
    return ownCopyBorderR<2, Layout::C3>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C3IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value)
{
    return ownCopyBorderIR<2, Layout::C3>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// Both steps must be at least 1; zero or a negative one gives StatusBadStep, so a bottom-up image
// cannot be described by a negative step.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C4R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value)
{
    return ownCopyBorderR<2, Layout::C4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C4IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value)
{
    return ownCopyBorderIR<2, Layout::C4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// ownCopyConstBorder_16s_C4R_L at the end of the file forwards here, so a change to this parameter
// list has to be made there too.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C4R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value)
{
    return ownCopyBorderR<2, Layout::C4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_C4IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value)
{
    return ownCopyBorderIR<2, Layout::C4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_AC4R(const int16_t* src, int32_t srcStep, RoiSize srcRoiSize, int16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value)
{
    return ownCopyBorderR<2, Layout::AC4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// The in-place body only derives addresses from srcDst and keeps nothing between calls, so several
// regions of one buffer can be framed one after another, as long as each frame stays clear of the
// other regions.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_AC4IR(int16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int16_t* value)
{
    return ownCopyBorderIR<2, Layout::AC4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_AC4R_L(const int16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value)
{
    return ownCopyBorderR<2, Layout::AC4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16s_AC4IR_L(int16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int16_t* value)
{
    return ownCopyBorderIR<2, Layout::AC4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// The 16u exports name the same <2, ...> bodies as the 16s ones. The two families differ in their
// pointer and value types alone, so a change to a body reaches both.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C1R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, uint16_t value)
{
    return ownCopyBorderR<2, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C1IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, uint16_t value)
{
    return ownCopyBorderIR<2, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C1R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, uint16_t value)
{
    return ownCopyBorderR<2, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
// The region's pixels stay where they are. A caller whose image is packed at the start of the
// buffer has to move it to (top, left) first, since the constant rule has no form that does the
// move.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C1IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, uint16_t value)
{
    return ownCopyBorderIR<2, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C3R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value)
{
    return ownCopyBorderR<2, Layout::C3>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C3IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value)
{
    return ownCopyBorderIR<2, Layout::C3>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// The two steps are independent: srcStep need only span a source row and dstStep a destination
// row, for example 600 and 660 bytes for widths of 100 and 110.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C3R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value)
{
    return ownCopyBorderR<2, Layout::C3>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C3IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value)
{
    return ownCopyBorderIR<2, Layout::C3>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// An empty source is refused even though a constant frame needs no source pixel: every width and
// height must be at least 1, or the result is StatusBadSize.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C4R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value)
{
    return ownCopyBorderR<2, Layout::C4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C4IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value)
{
    return ownCopyBorderIR<2, Layout::C4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C4R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value)
{
    return ownCopyBorderR<2, Layout::C4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// Negative top or left is refused with the same StatusBadSize as a frame that is too small, so the
// status does not tell the caller which of the sizes or offsets was wrong.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_C4IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value)
{
    return ownCopyBorderIR<2, Layout::C4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_AC4R(const uint16_t* src, int32_t srcStep, RoiSize srcRoiSize, uint16_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value)
{
    return ownCopyBorderR<2, Layout::AC4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_AC4IR(uint16_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const uint16_t* value)
{
    return ownCopyBorderIR<2, Layout::AC4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// The rule reaches ownWithBorderRule as a run-time value and becomes a compile-time constant
// there, once per call, so the row loops carry no test for the other rules.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_AC4R_L(const uint16_t* src, int64_t srcStep, RoiSizeL srcRoiSize, uint16_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value)
{
    return ownCopyBorderR<2, Layout::AC4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_16u_AC4IR_L(uint16_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const uint16_t* value)
{
    return ownCopyBorderIR<2, Layout::AC4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// Element size 4 serves 32s and 32f alike. copy.h declares bodies for sizes 1, 2 and 4 only, so
// exports for an 8-byte pixel would first need their own ZYL_BORDER_BODIES declaration and
// definition.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C1R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, int32_t value)
{
    return ownCopyBorderR<4, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C1IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, int32_t value)
{
    return ownCopyBorderIR<4, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
// With four bytes per pixel, 1024 x 1024 already reaches 4 MiB, a quarter of the pixels an 8u C1
// image needs (2048 x 2048).
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C1R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, int32_t value)
{
    return ownCopyBorderR<4, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C1IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, int32_t value)
{
    return ownCopyBorderIR<4, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C3R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value)
{
    return ownCopyBorderR<4, Layout::C3>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// A single pixel is a valid region: at top 1, left 1 of a 3 x 3 destination it gets eight frame
// pixels of 12 bytes, 96 bytes written in all.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C3IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value)
{
    return ownCopyBorderIR<4, Layout::C3>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C3R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value)
{
    return ownCopyBorderR<4, Layout::C3>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C3IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value)
{
    return ownCopyBorderIR<4, Layout::C3>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// value must cover 16 bytes, and the fourth element is used like the other three; a caller with
// only three values wants the AC4 form.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C4R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value)
{
    return ownCopyBorderR<4, Layout::C4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C4IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value)
{
    return ownCopyBorderIR<4, Layout::C4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C4R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value)
{
    return ownCopyBorderR<4, Layout::C4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// The destination ends (source height + bottom - 1) * step + (source width + right) * 16 bytes
// past srcDst. For a 10 x 10 region at top 2, left 2 of a 14 x 14 destination with step 256, that
// is 11 * 256 + 12 * 16 = 3008.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_C4IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value)
{
    return ownCopyBorderIR<4, Layout::C4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_AC4R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value)
{
    return ownCopyBorderR<4, Layout::AC4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_AC4IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const int32_t* value)
{
    return ownCopyBorderIR<4, Layout::AC4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// Width, height and offsets stay 64-bit through the whole body, so a destination with more than
// 2^31 - 1 rows or columns goes through this form and cannot go through the 32-bit one.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_AC4R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value)
{
    return ownCopyBorderR<4, Layout::AC4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32s_AC4IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const int32_t* value)
{
    return ownCopyBorderIR<4, Layout::AC4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// Only the address of the float reaches the body, and no check looks at the number itself, so
// infinities and NaN are accepted as frame values and give StatusOk like any other.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C1R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, float value)
{
    return ownCopyBorderR<4, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C1IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, float value)
{
    return ownCopyBorderIR<4, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
// Also the target of ownCopyConstBorder_32f_C1R_L below, so internal callers get the same checks
// and statuses as external ones.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C1R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, float value)
{
    return ownCopyBorderR<4, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C1IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, float value)
{
    return ownCopyBorderIR<4, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, &value);
}
// The body takes void pointers, so this typed signature is what stops a value or image of another
// type. The 4 and Layout::C3 in the call have to match it by hand: a wrong element size would
// still compile and copy the wrong number of bytes.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C3R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value)
{
    return ownCopyBorderR<4, Layout::C3>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C3IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value)
{
    return ownCopyBorderIR<4, Layout::C3>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C3R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value)
{
    return ownCopyBorderR<4, Layout::C3>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C3IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value)
{
    return ownCopyBorderIR<4, Layout::C3>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// Pixels are 16 bytes, so a destination of 512 x 512 is already at the 4 MiB bound.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C4R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value)
{
    return ownCopyBorderR<4, Layout::C4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C4IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value)
{
    return ownCopyBorderIR<4, Layout::C4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C4R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value)
{
    return ownCopyBorderR<4, Layout::C4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// In step arithmetic a pixel counts 16 bytes: left 2 puts the frame 32 bytes before the region on
// each row, and the step must cover 16 times the destination width.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_C4IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value)
{
    return ownCopyBorderIR<4, Layout::C4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_AC4R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value)
{
    return ownCopyBorderR<4, Layout::AC4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_AC4IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left, const float* value)
{
    return ownCopyBorderIR<4, Layout::AC4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_AC4R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value)
{
    return ownCopyBorderR<4, Layout::AC4>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}
// The in-place body never asks for the cache size and issues no fence; choosing streamed stores is
// left to ownCopyBorderR, where whole rows are copied.
ZYLIMAGE_API StatusCode zyliCopyConstBorder_32f_AC4IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left, const float* value)
{
    return ownCopyBorderIR<4, Layout::AC4>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Const, value);
}

} // extern "C"

// Both sizes are dereferenced while the call is made, before any check, so neither size pointer
// may be null. A null image pointer still comes back as StatusNullPointer.
StatusCode ownCopyConstBorder_8u_C1R_L(const uint8_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, uint8_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left, uint8_t value)
{
    return zyliCopyConstBorder_8u_C1R_L(src, srcStep, *srcRoiSize, dst, dstStep, *dstRoiSize, top, left, value);
}
// Unlike the two sizes, value is handed on as a pointer and not read here, so a null value is
// reported through the status.
StatusCode ownCopyConstBorder_8u_C3R_L(const uint8_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, uint8_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left, const uint8_t* value)
{
    return zyliCopyConstBorder_8u_C3R_L(src, srcStep, *srcRoiSize, dst, dstStep, *dstRoiSize, top, left, value);
}
// Steps are byte counts here too; nothing is scaled by the element size between this call and the
// row building.
StatusCode ownCopyConstBorder_16s_C1R_L(const int16_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, int16_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left, int16_t value)
{
    return zyliCopyConstBorder_16s_C1R_L(src, srcStep, *srcRoiSize, dst, dstStep, *dstRoiSize, top, left, value);
}
// value must supply four int16_t, one for each channel, because the export it forwards to uses
// Layout::C4.
StatusCode ownCopyConstBorder_16s_C4R_L(const int16_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, int16_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left, const int16_t* value)
{
    return zyliCopyConstBorder_16s_C4R_L(src, srcStep, *srcRoiSize, dst, dstStep, *dstRoiSize, top, left, value);
}
// The float travels by value through both calls, and the export takes the address of its own copy,
// so no storage of the caller's has to outlive this call.
StatusCode ownCopyConstBorder_32f_C1R_L(const float* src, int64_t srcStep, const RoiSizeL* srcRoiSize, float* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left, float value)
{
    return zyliCopyConstBorder_32f_C1R_L(src, srcStep, *srcRoiSize, dst, dstStep, *dstRoiSize, top, left, value);
}
