// Wrapped borders: the destination tiled with copies of the source so that
// one copy lies at (top, left), for margins of any width.
#include "zylimage.h"

#include "image/border/copy.h"

extern "C" {

// Exports C entry points that surround a one-channel 32-bit image with wrapped margins. Each one
// normalises its two sizes through ownRoi and returns the status of a shared template unchanged,
// so argument checks and pixel work happen below this layer. Separate source and destination
// pointers lead to ownCopyBorderR, a single buffer to ownCopyBorderIR.
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32s_C1R(const int32_t* src, int32_t srcStep, RoiSize srcRoiSize, int32_t* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left)
{
    // With a source 3 pixels wide and left = 2, destination columns 0 to 4 take source columns 1,
    // 2, 0, 1, 2.
    return ownCopyBorderR<4, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Wrap, nullptr);
}
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32s_C1IR(int32_t* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left)
{
    // One step serves both sizes, because source and destination rows share the same buffer.
    return ownCopyBorderIR<4, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Wrap, nullptr);
}
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32s_C1R_L(const int32_t* src, int64_t srcStep, RoiSizeL srcRoiSize, int32_t* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left)
{
    // Steps and offsets stay 64-bit up to the call; narrowing them here would break large images.
    return ownCopyBorderR<4, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Wrap, nullptr);
}
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32s_C1IR_L(int32_t* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left)
{
    return ownCopyBorderIR<4, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Wrap, nullptr);
}
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32f_C1R(const float* src, int32_t srcStep, RoiSize srcRoiSize, float* dst, int32_t dstStep, RoiSize dstRoiSize, int32_t top, int32_t left)
{
    // The template arguments match the int32_t version because float elements also take 4 bytes
    // and pixels are moved as bit patterns, without conversion.
    return ownCopyBorderR<4, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Wrap, nullptr);
}
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32f_C1IR(float* srcDst, int32_t step, RoiSize srcRoiSize, RoiSize dstRoiSize, int32_t top, int32_t left)
{
    return ownCopyBorderIR<4, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Wrap, nullptr);
}
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32f_C1R_L(const float* src, int64_t srcStep, RoiSizeL srcRoiSize, float* dst, int64_t dstStep, RoiSizeL dstRoiSize, int64_t top, int64_t left)
{
    return ownCopyBorderR<4, Layout::C1>(src, srcStep, ownRoi(srcRoiSize), dst, dstStep, ownRoi(dstRoiSize), top, left, BorderRule::Wrap, nullptr);
}
ZYLIMAGE_API StatusCode zyliCopyWrapBorder_32f_C1IR_L(float* srcDst, int64_t step, RoiSizeL srcRoiSize, RoiSizeL dstRoiSize, int64_t top, int64_t left)
{
    return ownCopyBorderIR<4, Layout::C1>(srcDst, step, ownRoi(srcRoiSize), ownRoi(dstRoiSize), top, left, BorderRule::Wrap, nullptr);
}

} // extern "C"
