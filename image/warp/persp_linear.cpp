// The perspective linear warp: Init and the twelve tile exports. A spec of
// the affine kind goes to the affine linear export of the same type and
// layout.
#include "zylimage.h"

#include "image/warp/persp.h"
#include "image/warp/persp_entry.h"
#include "image/warp/spec.h"

// Packs the arguments into arrays for ownWarpPerspectiveInit and returns its status unchanged; no
// argument is checked here, pSpec included. The tile exports below need a spec set up for their
// own data type and channel count and return StatusBadContext for another.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinearInit(RoiSize srcSize, RoiRect srcRoi, RoiSize dstSize,
                                                                 int dataType, const double* coeffs,
                                                                 int direction, int numChannels, int borderType,
                                                                 const double* pBorderValue, int smoothEdge,
                                                                 WarpSpec* pSpec)
{
    // Sizes go over as 64-bit width and height, the rectangle as 32-bit x, y, width and height;
    // the order within each array matters.
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    const int32_t r[4] = {srcRoi.x, srcRoi.y, srcRoi.width, srcRoi.height};
    // The 2 matches the interpolation that the tile entry below demands of the spec.
    return ownWarpPerspectiveInit(s, r, d, dataType, coeffs, direction, numChannels, borderType, pBorderValue,
                                  smoothEdge, 2, pSpec);
}

namespace {

// Body shared by the twelve exports. It settles null pointers and the tile size, then leaves the
// spec checks, the cut and the choice between affine and perspective to
// ownWarpPerspectiveTileEntry. WarpAffineTileFn depends on T alone, so the compiler rejects an
// affine export of another type but not one of another channel count; each export must pair C with
// the matching suffix itself.
template <class T, int C>
StatusCode ownWarpPerspectiveLinearEntry(const T* pSrc, int srcStep, T* pDst, int dstStep, RoiPoint off, RoiSize roi,
                                         const WarpSpec* pSpec, uint8_t* pBuffer, WarpAffineTileFn<T> affine)
{
    // Comes first because the shared entry reads the spec through pSpec at once.
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    // Negative is tested before zero, so a tile of -1 by 0 gives StatusBadSize and not the
    // no-operation warning.
    if (roi.width < 0 || roi.height < 0)
        return StatusBadSize;
    // An empty tile ends here, before the spec is looked at, so a spec of the wrong type goes
    // unreported. Past this point both sizes are at least 1, which the tile function needs to form
    // its last column as offset + size - 1.
    if (roi.width == 0 || roi.height == 0)
        return StatusWarnNoOperation;
    return ownWarpPerspectiveTileEntry<T, C>(
        pSrc, srcStep, pDst, dstStep, off, roi, pSpec, pBuffer, 2, affine,
        [&](const int64_t* o, const int64_t* sz, const WarpSpec& s, const T* value) {
            // o and sz are the offset and size after the cut: with a destination 100 wide, offset
            // 90 and width 20 arrive as 90 and 10. The tile rounds the buffer address up to 32
            // bytes and clears 2 * width + 32 doubles there, so a width of 10 takes 416 bytes plus
            // up to 31 for the alignment. A status other than StatusOk from here replaces the size
            // warning.
            return ownWarpPerspectiveLinearTile<T, C>(pSrc, srcStep, pDst, dstStep, o, sz, s, value, pBuffer,
                                                      kWarpLayout<T, C>);
        });
}

} // namespace

// Bytes need no step alignment, so the shared entry's StatusBadStep test doesn't apply to the 8u
// exports.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_8u_C1R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_8u_C3R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_8u_C4R);
}

// For 16u both steps must be multiples of 2: a step of 641 gives StatusBadStep. The perspective
// tile rounds each blend and holds it to 0..65535, since unclamped interior fractions can carry it
// outside.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_16u_C1R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_16u_C3R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_16u_C4R);
}

// Here the perspective tile holds results to -32768..32767, and a NaN blend becomes -32768.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_16s_C1R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_16s_C3R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_16s_C4R);
}

// For 32f both steps must be multiples of 4, and the perspective tile stores the blend neither
// rounded nor held to a range.
extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<float, 1>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_32f_C1R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_32f_C3R);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpPerspectiveLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
    RoiPoint dstRoiOffset, RoiSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer)
{
    return ownWarpPerspectiveLinearEntry<float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec,
                                                pBuffer, zyliWarpAffineLinear_32f_C4R);
}
