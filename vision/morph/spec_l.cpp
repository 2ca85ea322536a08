// Sizing and building of the morphology objects with 64-bit sizes, and the
// mode of the composite object.
#include "zylvision.h"

#include "vision/morph/morph.h"

#include <algorithm>

namespace {

using u128 = unsigned __int128;

// Sizes and builds the morphology objects with 64-bit sizes, each as one block with internal
// pointers. A basic object is a 16-byte head, a mask record laid out by the border object's
// builder, and a second record with byte copies of the mask. The composite object holds two basic
// objects, one for the mask and one for the mask turned by 180 degrees, plus a mode that picks
// which serves as the second part. Sizes are formed in 128 bits and checked against kMax64 before
// narrowing. Ask for the size first, then build with the same arguments.
constexpr int64_t kSide = 0x7FFFFFFF;
constexpr u128 kMax64 = u128(INT64_MAX);

u128 up16(u128 v)
{
    return (v + 15) & ~u128(15);
}

u128 up32(u128 v)
{
    return (v + 31) & ~u128(31);
}

int64_t elemBytes(int32_t type)
{
    return type == 5 || type == 7 ? 2 : type == 13 ? 4 : 1;
}

bool goodType(int32_t type)
{
    return type == 0 || type == 1 || type == 5 || type == 7 || type == 13;
}

bool goodChannels(int32_t ch)
{
    return ch == 1 || ch == 3 || ch == 4;
}

// The scratch of the bit-image rows. Computed in 128 bits: a tall mask makes
// the square term exceed 64 bits long before any allocation could hold it.
u128 tailSize(int64_t rw, int64_t mw, int64_t mh)
{
    const u128 w = u128(rw), m = u128(mw), h = u128(mh);
    // For a region 100 wide and a 3 x 3 mask, r1 = 320 + 384 + 32 + 32 = 768 and r2 = 1320 + 128 +
    // 32 = 1480, so the larger r2 is used and the total is 16 + 80 + 48 + 64 + 1480 = 1688.
    const u128 r1 = up32((w + m - 1) * h) + h * up32(w) + up32(m) + 32;
    const u128 r2 = (w + 32) * (h * h + 1) + 8 * (5 * h + 1) + 32;
    return up16(m * h) + up16(24 * h) + 16 * h + 64 + std::max(r1, r2);
}

u128 bitSize(int64_t rw, int64_t mw, int64_t mh)
{
    return std::max(tailSize(rw, mw, mh), up16(4 * (u128(rw) + u128(mw))) * 2 * u128(mh) + 16);
}

u128 infoSize(int64_t mw, int64_t mh)
{
    // The same 5 * side + 4 bytes per padded row as the border object, behind this record's own
    // header; both must change together because the border builder fills this space.
    return (5 * u128(mw | 1) + 4) * u128(mh | 1) + u128(kMorphInfoHeader);
}

u128 engineBuffer(int64_t rw, int64_t rh, int64_t mw, int64_t mh, int64_t es, int64_t ch)
{
    // The border object's buffer formula in 128 bits: ew and eh are twice the radii, so eh + (H >>
    // 1) is its 3 * ry. A 100 x 50 region, 3 x 3 mask and one byte per pixel give 320 for the
    // band, 432 for the rows and 64 spare, 816 in all.
    const u128 W = u128(mw | 1), H = u128(mh | 1), ew = u128(mw & ~int64_t(1)), eh = u128(mh & ~int64_t(1));
    const u128 w = u128(rw), h = u128(rh);
    u128 band;
    if (W < w && H < h) {
        const u128 a = (H >> 1) ? (w + ew) * (eh + (H >> 1)) : 0;
        const u128 b = (W >> 1) ? (ew + (W >> 1)) * (h + eh) : 0;
        band = std::max(a, b);
    } else {
        band = (w + ew) * (h + eh);
    }
    const u128 px = u128(es) * u128(ch);
    const u128 rows = up32(w * px) * H + up32(W * px) + 16 * u128(es);
    return up32(band * px) + rows + 64;
}

bool low32Bad(int64_t v)
{
    // Tests the low 32 bits as a signed number: 0x80000000 reads as negative and 0x100000000 as
    // zero, so both are bad.
    return int32_t(uint32_t(uint64_t(v))) < 1;
}

} // namespace

StatusCode ownMorphGetSizes_L(const RoiSizeL* pRoi, const RoiSizeL* pMask, int32_t dataType, int32_t channels,
                              int64_t* pInfoSize, int64_t* pEngineBuffer)
{
    // These sizes are capped at kMax64 instead of reported as an overflow, and the arguments are
    // not checked. Either output may be null.
    if (pInfoSize)
        *pInfoSize = int64_t(std::min(infoSize(pMask->width, pMask->height), kMax64));
    if (pEngineBuffer)
        *pEngineBuffer = int64_t(std::min(engineBuffer(pRoi->width, pRoi->height, pMask->width, pMask->height,
                                                       elemBytes(dataType), channels),
                                          kMax64));
    return StatusOk;
}

StatusCode ownMorphGetSpecSize_L(const RoiSizeL* pRoi, const RoiSizeL* pMask, int64_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    // The upper limit is tested before the lower one, so a region with one side too large and the
    // other zero reports an overflow, not a bad size.
    if (pRoi->width > kSide || pRoi->height > kSide)
        return StatusSizeOverflow;
    if (pRoi->width < 1 || pRoi->height < 1 || pMask->width < 1 || pMask->height < 1)
        return StatusBadSize;
    if (low32Bad(pMask->width) || low32Bad(pMask->height))
        return StatusBadSize;
    // The final 16 bytes are the head that ownMorphInit_L puts in front of the two records.
    const u128 s = infoSize(pMask->width, pMask->height) + bitSize(pRoi->width, pMask->width, pMask->height) + 16;
    if (s > kMax64)
        return StatusSizeOverflow;
    *pSize = int64_t(s);
    return StatusOk;
}

StatusCode ownMorphGetBufferSize_L(const RoiSizeL* pRoi, const RoiSizeL* pMask, int32_t dataType, int32_t channels,
                                   int64_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (pRoi->width > kSide || pRoi->height > kSide)
        return StatusSizeOverflow;
    if (pRoi->width < 1 || pRoi->height < 1 || pMask->width < 1 || pMask->height < 1)
        return StatusBadSize;
    if (!goodType(dataType))
        return StatusBadDataType;
    if (!goodChannels(channels))
        return StatusUnsupportedParam;
    const u128 e = engineBuffer(pRoi->width, pRoi->height, pMask->width, pMask->height, elemBytes(dataType), channels);
    if (e > kMax64)
        return StatusSizeOverflow;
    *pSize = int64_t(e);
    if (low32Bad(pMask->width) || low32Bad(pMask->height))
        return StatusBadSize;
    // One buffer has to serve either way of running, so the larger need wins. The engine's size is
    // already stored in *pSize by now and stays there if a later check fails.
    const u128 s = std::max(e, bitSize(pRoi->width, pMask->width, pMask->height));
    if (s > kMax64)
        return StatusSizeOverflow;
    *pSize = int64_t(s);
    return StatusOk;
}

StatusCode ownMorphInit_L(const RoiSizeL* pRoi, const uint8_t* pMask, const RoiSizeL* pMaskSize, void* pSpec)
{
    if (!pMask || !pSpec)
        return StatusNullPointer;
    const int64_t rw = pRoi->width, rh = pRoi->height, mw = pMaskSize->width, mh = pMaskSize->height;
    if (rw < 1 || rh < 1 || mw < 1 || mh < 1)
        return StatusBadSize;
    if (rw > kSide || rh > kSide)
        return StatusSizeOverflow;
    // The mask record keeps int32 and int16 indices of the grid; a mask side
    // beyond them would wrap (no size function admits an object for it).
    if (mw > 0x7FFE || mh > 0x7FFE)
        return StatusSizeOverflow;
    uint8_t* const base = static_cast<uint8_t*>(pSpec);
    uint8_t* const info = base + 16;
    uint8_t* const bits = info + int64_t(infoSize(mw, mh));

    // The grid, row lists and runs as the border object lays them out, its
    // header then replaced by this record's.
    uint8_t* const legacy = info + kMorphInfoHeader - kMorphHeaderBytes;
    // Starting the border object at this offset makes its grid begin exactly kMorphInfoHeader
    // bytes into the record, with lists and runs following. Its header only passes through the
    // space ahead of the grid.
    ownMorphBorderInitSpec(pMask, RoiSize{int32_t(mw), int32_t(mh)}, legacy, 0);
    // Copied out before the memcpy to info below, which reuses the space ahead of the grid.
    const MorphBorderSpec b = ownMorphReadSpec(legacy);
    MorphMaskInfo mi{};
    mi.grid = b.maskData;
    mi.maskWidth = mw | 1;
    mi.maskHeight = mh | 1;
    mi.anchorX = int32_t(mw >> 1);
    mi.anchorY = int32_t(mh >> 1);
    mi.gridWidth = mw | 1;
    mi.gridHeight = mh | 1;
    mi.rowLists = reinterpret_cast<int16_t*>(b.rowLists);
    mi.rowsSingleRun = b.rowsAreRuns;
    // Read as int16, the 0xFFFF start of an empty row becomes -1. The mask limit above keeps
    // padded sides at 0x7FFF or less, so real column indices stay nonnegative.
    mi.rowRuns = reinterpret_cast<int16_t*>(b.rowRuns);
    mi.shapeFlags = b.shapeFlags;
    mi.isCross = b.isCross;
    mi.isDisc = b.isTemplate;
    std::memcpy(info, &mi, sizeof mi);

    const int64_t n = mw * mh;
    bool any = false;
    for (int64_t i = 0; i < n && !any; ++i)
        any = pMask[i] != 0;
    MorphBitInfo bi{};
    bi.maskData = bits + kMorphInfoHeader;
    bi.maskWidth = mw;
    bi.maskHeight = mh;
    bi.roiWidth = rw;
    // An all-zero mask keeps only its zeroed copy and bitMode 3; the pointers, borders and row
    // step below are not filled in.
    if (!any) {
        std::memset(bi.maskData, 0, size_t(n));
        bi.bitMode = 3;
    } else {
        // The three mask arrays lie one after another at rounded offsets: for a 3 x 3 mask n = 9
        // and pad = 16, so they start at 0, 16 and 32.
        const int64_t pad = int64_t(up16(u128(n)));
        bi.maskZeroes = bi.maskData + pad;
        bi.maskOnes = bi.maskZeroes + pad;
        // The two borders of an axis add up to the side less one, with the odd pixel going right
        // or down: a width of 4 gives 1 left and 2 right.
        bi.borderLeft = int32_t((mw - 1) >> 1);
        bi.borderTop = int32_t((mh - 1) >> 1);
        bi.borderRight = int32_t(mw - 1 - bi.borderLeft);
        bi.borderBottom = int32_t(mh - 1 - bi.borderTop);
        bi.rowStep = int64_t(up16(u128(rw)));
        bi.bitMode = 0;
        std::memcpy(bi.maskData, pMask, size_t(n));
        for (int64_t i = 0; i < n; ++i) {
            bi.maskZeroes[i] = pMask[i] ? 0 : 0xFF;
            bi.maskOnes[i] = pMask[i] ? 0xFF : 0;
        }
    }
    std::memcpy(bits, &bi, sizeof bi);
    // The head holds addresses inside this block, so the object must be used where it was built.
    // Nothing in it tells dilation from erosion, and both exported Init functions build the same
    // thing.
    const MorphBasicSpec_L head{reinterpret_cast<MorphMaskInfo*>(info), reinterpret_cast<MorphBitInfo*>(bits)};
    std::memcpy(base, &head, sizeof head);
    return StatusOk;
}

extern "C" {

ZYLVISION_API StatusCode zyliDilateGetSpecSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int64_t* pSpecSize)
{
    return ownMorphGetSpecSize_L(&roiSize, &maskSize, pSpecSize);
}

ZYLVISION_API StatusCode zyliErodeGetSpecSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int64_t* pSpecSize)
{
    return ownMorphGetSpecSize_L(&roiSize, &maskSize, pSpecSize);
}

ZYLVISION_API StatusCode zyliDilateGetBufferSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int32_t dataType, int32_t numChannels, int64_t* pBufferSize)
{
    return ownMorphGetBufferSize_L(&roiSize, &maskSize, dataType, numChannels, pBufferSize);
}

ZYLVISION_API StatusCode zyliErodeGetBufferSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int32_t dataType, int32_t numChannels, int64_t* pBufferSize)
{
    return ownMorphGetBufferSize_L(&roiSize, &maskSize, dataType, numChannels, pBufferSize);
}

ZYLVISION_API StatusCode zyliDilateInit_L(RoiSizeL roiSize, const uint8_t* pMask, RoiSizeL maskSize, MorphBasicSpec_L* pSpec)
{
    return ownMorphInit_L(&roiSize, pMask, &maskSize, pSpec);
}

ZYLVISION_API StatusCode zyliErodeInit_L(RoiSizeL roiSize, const uint8_t* pMask, RoiSizeL maskSize, MorphBasicSpec_L* pSpec)
{
    return ownMorphInit_L(&roiSize, pMask, &maskSize, pSpec);
}

ZYLVISION_API StatusCode zyliMorphGetSpecSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int32_t dataType, int32_t numChannels, int64_t* pSpecSize)
{
    if (!pSpecSize)
        return StatusNullPointer;
    if (roiSize.height < 1 || roiSize.width < 1 || maskSize.width < 1 || maskSize.height < 1)
        return StatusBadSize;
    if (roiSize.width > kSide || roiSize.height > kSide)
        return StatusSizeOverflow;
    if (!goodType(dataType))
        return StatusBadDataType;
    if (!goodChannels(numChannels))
        return StatusUnsupportedParam;
    const int64_t ew = maskSize.width & ~int64_t(1), eh = maskSize.height & ~int64_t(1);
    // Sized for a region grown by twice the even mask side and for the odd mask: width 100 with a
    // mask 4 wide becomes 108 with a mask 5 wide. zyliMorphInit_L places its parts with a growth
    // of only one ew, so they fit.
    const RoiSizeL big{roiSize.width + 2 * ew, roiSize.height + 2 * eh};
    const RoiSizeL odd{maskSize.width | 1, maskSize.height | 1};
    int64_t s = 0;
    const StatusCode st = ownMorphGetSpecSize_L(&big, &odd, &s);
    if (st != StatusOk)
        return st;
    // 64 bytes of header, two basic objects and room for the turned mask.
    const u128 total = 64 + 2 * u128(s) + u128(odd.width) * u128(odd.height);
    if (total > kMax64)
        return StatusSizeOverflow;
    *pSpecSize = int64_t(total);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphGetBufferSize_L(RoiSizeL roiSize, RoiSizeL maskSize, int32_t dataType, int32_t numChannels, int64_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (roiSize.height < 1 || roiSize.width < 1 || maskSize.width < 1 || maskSize.height < 1)
        return StatusBadSize;
    if (roiSize.width > kSide || roiSize.height > kSide)
        return StatusSizeOverflow;
    if (!goodType(dataType))
        return StatusBadDataType;
    if (!goodChannels(numChannels))
        return StatusUnsupportedParam;
    const int64_t ew = maskSize.width & ~int64_t(1), eh = maskSize.height & ~int64_t(1);
    const RoiSizeL rois[3] = {roiSize, {roiSize.width + ew, roiSize.height + eh},
                              {roiSize.width + 2 * ew, roiSize.height + 2 * eh}};
    int64_t m = 0;
    for (const RoiSizeL& r : rois) {
        int64_t b = 0;
        if (ownMorphGetBufferSize_L(&r, &maskSize, dataType, numChannels, &b) == StatusOk)
            m = std::max(m, b);
    }
    const u128 px = u128(elemBytes(dataType)) * u128(numChannels);
    // One intermediate image of the largest region with rounded rows, and two work buffers. For a
    // 100 x 50 region, a 3 x 3 mask and one byte per pixel, that is 54 * 128 + 2 * 2608 = 12128.
    const u128 total = u128(rois[2].height) * up32(px * u128(rois[2].width)) + 2 * u128(m);
    if (total > kMax64)
        return StatusSizeOverflow;
    *pBufferSize = int64_t(total);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphInit_L(RoiSizeL roiSize, const uint8_t* pMask, RoiSizeL maskSize, int32_t dataType, int32_t numChannels, MorphSpec_L* pSpec)
{
    if (roiSize.width > kSide || roiSize.height > kSide)
        return StatusSizeOverflow;
    if (!pMask || !pSpec)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1 || maskSize.width < 1 || maskSize.height < 1)
        return StatusBadSize;
    if (!goodType(dataType))
        return StatusBadDataType;
    if (!goodChannels(numChannels))
        return StatusUnsupportedParam;
    const int64_t ew = maskSize.width & ~int64_t(1), eh = maskSize.height & ~int64_t(1);
    // Only one ew is added below, but the size function adds two; testing the same bound here
    // refuses the regions it refuses.
    if (roiSize.width + 2 * ew > kSide || roiSize.height + 2 * eh > kSide)
        return StatusSizeOverflow;
    if (maskSize.width > 0x7FFE || maskSize.height > 0x7FFE)
        return StatusSizeOverflow;
    const RoiSizeL e{roiSize.width + ew, roiSize.height + eh};
    const RoiSizeL odd{maskSize.width | 1, maskSize.height | 1};
    int64_t s = 0;
    // Every later offset is a multiple of s, so s must cover each basic object. It is taken for
    // the odd mask, which is at least as large as the mask passed to ownMorphInit_L.
    StatusCode st = ownMorphGetSpecSize_L(&e, &odd, &s);
    if (st != StatusOk)
        return st;
    uint8_t* const base = reinterpret_cast<uint8_t*>(pSpec);
    uint8_t* const first = base + 64;
    uint8_t* const refl = first + s;
    uint8_t* const rmask = first + 2 * s;
    st = ownMorphInit_L(&e, pMask, &maskSize, first);
    if (st != StatusOk)
        return st;
    // Reading the mask backwards turns it by 180 degrees: element (x, y) moves to (width - 1 - x,
    // height - 1 - y). The result is kept in the object's own tail, so no allocation is needed.
    const int64_t n = maskSize.width * maskSize.height;
    for (int64_t i = 0; i < n; ++i)
        rmask[i] = pMask[n - 1 - i];
    st = ownMorphInit_L(&e, rmask, &maskSize, refl);
    if (st != StatusOk)
        return st;
    // The starting state is that of mode 0: the turned mask as second part, clamping flag clear.
    const MorphSpec_L h{first, refl, refl, 0};
    std::memcpy(base, &h, sizeof h);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMorphSetMode_L(int32_t mode, MorphSpec_L* pSpec)
{
    if (!pSpec)
        return StatusNullPointer;
    if (mode < 0 || mode > 5 || mode == 2 || mode == 3)
        return StatusBadMode;
    // Modes 0, 1, 4 and 5 get here. The low bit picks the second part and 4 or more sets noClamp,
    // so mode 5 does both. Both parts stay stored in the header, so the mode can be changed again
    // at any time after zyliMorphInit_L.
    MorphSpec_L h = ownMorphLoad<MorphSpec_L>(pSpec);
    h.secondPart = mode & 1 ? h.firstPart : h.reflectedPart;
    h.noClamp = mode >= 4;
    std::memcpy(static_cast<void*>(pSpec), &h, sizeof h);
    return StatusOk;
}

} // extern "C"
