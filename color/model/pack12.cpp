// 16-bit samples of 12 significant bits to and from dense 12-bit rows: two
// samples a three-byte big-endian group, an odd last sample in two bytes.
#include "zylcolor.h"

#include "image/frame/roi.h"

namespace {

// Packs rows of 16-bit samples into 12-bit groups and unpacks them again. Each exported call
// forwards to one image routine, which first runs the shared argument check and then hands every
// row to a row routine. Rows are found through byte steps and share no state, so a group never
// spans two rows.
StatusCode ownCheckPack(const void* pSrc, int32_t srcStep, const void* pDst, int32_t dstStep, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.height < 1 || roi.width < 1)
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    return StatusOk;
}

// Bits above the twelfth are dropped from both samples of a pair (the
// format holds 12-bit values only).
void ownccPackRow(const uint16_t* s, uint8_t* d, int64_t w)
{
    int64_t k = 0;
    // The samples 0xABC and 0x123 become the bytes AB C1 23: the middle byte holds the low nibble
    // of the first and the high nibble of the second.
    for (; k + 1 < w; k += 2, d += 3) {
        const uint32_t a = s[k] & 0xFFFu, b = s[k + 1] & 0xFFFu;
        d[0] = uint8_t(a >> 4);
        d[1] = uint8_t(((a & 0xFu) << 4) | (b >> 8));
        d[2] = uint8_t(b);
    }
    // An odd last sample has no partner, so its low nibble goes out above four zero bits: 0xABC
    // becomes AB C0.
    if (k < w) {
        const uint32_t a = s[k] & 0xFFFu;
        d[0] = uint8_t(a >> 4);
        d[1] = uint8_t((a & 0xFu) << 4);
    }
}

void ownccUnpackRow(const uint8_t* s, uint16_t* d, int64_t w)
{
    int64_t k = 0;
    // Reverses the pair layout: AB C1 23 gives 0xABC and 0x123, so each result is at most 4095.
    for (; k + 1 < w; k += 2, s += 3) {
        d[k] = uint16_t((s[0] << 4) | (s[1] >> 4));
        d[k + 1] = uint16_t(((s[1] & 0xF) << 8) | s[2]);
    }
    // Only two bytes are read here, and the low nibble of the second is ignored.
    if (k < w)
        d[k] = uint16_t((s[0] << 4) | (s[1] >> 4));
}

StatusCode ownccPack_16u12u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (StatusCode s = ownCheckPack(pSrc, srcStep, pDst, dstStep, roi))
        return s;
    for (int64_t y = 0; y < roi.height; ++y)
        ownccPackRow(ownRowPtr(pSrc, int64_t(srcStep), y), ownRowPtr(pDst, int64_t(dstStep), y), roi.width);
    return StatusOk;
}

StatusCode ownccUnpack_12u16u_C1R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roi)
{
    if (StatusCode s = ownCheckPack(pSrc, srcStep, pDst, dstStep, roi))
        return s;
    for (int64_t y = 0; y < roi.height; ++y)
        ownccUnpackRow(ownRowPtr(pSrc, int64_t(srcStep), y), ownRowPtr(pDst, int64_t(dstStep), y), roi.width);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliPack_16u12u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccPack_16u12u_C1R(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLCOLOR_API StatusCode zyliUnpack_12u16u_C1R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownccUnpack_12u16u_C1R(pSrc, srcStep, pDst, dstStep, roiSize);
}

} // extern "C"
