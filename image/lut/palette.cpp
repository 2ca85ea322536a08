// Palette lookup: destination sample = palette[source sample AND
// (2^bitSize - 1)], one palette per mapped channel; the one-channel forms
// also widen or narrow into 8-, 24- (three bytes a pixel) and 32-bit
// entries. AC4 forms map channels 0-2 and leave the destination's fourth.
#include "zylimage.h"

#include "image/frame/roi.h"

#include <cstdint>
#include <cstring>

namespace {

// Pointers, sizes, the per-channel palettes, the bit size, then the steps
// against the rows' bytes.
// nChannels is 0 for a single palette, else the length of the palette
// array.
template <class S, class D>
StatusCode checkPalette(const S* s, int32_t ss, const D* d, int32_t ds, RoiSize roi, const void* palette,
                        int nChannels, int32_t bitSize, int maxBits, int64_t srcPixel, int64_t dstPixel)
{
    // Arguments are tested in a fixed order, so a call with several faults reports the first one:
    // pointers, size, channel palettes, bit size, then steps.
    if (!s || !d || !palette)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // For a multi-channel form, palette is an array of pointers and every entry the caller will
    // use must be non-null. A single palette passes nChannels as 0, which skips this loop, because
    // its bytes are table entries and must not be read as pointers.
    for (int c = 0; c < nChannels; ++c)
        if (!static_cast<const void* const*>(palette)[c])
            return StatusNullPointer;
    // The upper bound keeps the index within what a source sample can hold, and it also keeps the
    // later shift by bitSize well inside 32 bits.
    if (bitSize < 1 || bitSize > maxBits)
        return StatusOutOfRange;
    // The products are 64-bit, so a wide row cannot wrap round and pass. Steps are in bytes: a
    // 16-bit, four-sample pixel needs 8 bytes, so a width of 640 needs a step of at least 5120.
    // Zero and negative steps fail here too, since the width is already known to be at least 1.
    if (ss < srcPixel * roi.width || ds < dstPixel * roi.width)
        return StatusBadStep;
    return StatusOk;
}

template <class T>
inline T* rowOf(T* p, int64_t step, int64_t y)
{
    return ownRowPtr(p, step, y);
}

// Same-type forms: Stored elements a pixel, the first Mapped through their
// channel's palette.
// pal is the palette (one channel) or the array of channel palettes.
template <class T, int Stored, int Mapped>
StatusCode palette(const T* s, int32_t ss, T* d, int32_t ds, RoiSize roi, const void* pal, int32_t bitSize)
{
    // The limit follows the source sample: 8 bits for one-byte samples, 16 for two-byte ones.
    constexpr int maxBits = sizeof(T) == 1 ? 8 : 16;
    // Both steps are measured with Stored, not Mapped, so the form that maps three of four samples
    // still needs rows wide enough for all four. Its palette array, however, is checked for just
    // three entries.
    if (const StatusCode st = checkPalette(s, ss, d, ds, roi, pal, Stored == 1 ? 0 : Mapped, bitSize, maxBits,
                                           int64_t(sizeof(T)) * Stored, int64_t(sizeof(T)) * Stored))
        return st;
    // With bitSize 4 the mask is 15, so sample 90 (0x5A) reads entry 10. Masking keeps every index
    // below 2^bitSize, which is therefore the number of entries each palette must have.
    const uint32_t mask = (uint32_t(1) << bitSize) - 1;
    const T* p[4];
    // One-channel forms get the table itself in pal, the others an array of tables. Resolving this
    // once here lets the pixel loop treat both alike; entries of p from Mapped upwards stay unset
    // and are not read.
    for (int c = 0; c < Mapped; ++c)
        p[c] = Stored == 1 ? static_cast<const T*>(pal) : static_cast<const T* const*>(pal)[c];
    for (int64_t y = 0; y < roi.height; ++y) {
        const T* sr = rowOf(s, ss, y);
        T* dr = rowOf(d, ds, y);
        // Each sample is read before the same position is written, so source and destination may
        // be the same image with the same step. Samples from Mapped to Stored - 1 are neither read
        // nor written.
        for (int64_t x = 0; x < roi.width; ++x)
            for (int c = 0; c < Mapped; ++c)
                dr[x * Stored + c] = p[c][sr[x * Stored + c] & mask];
    }
    return StatusOk;
}

// One-channel forms into another entry size (Bytes: 1, 3 or 4).
template <class S, int Bytes>
StatusCode paletteWiden(const S* s, int32_t ss, uint8_t* d, int32_t ds, RoiSize roi, const uint8_t* pal,
                        int32_t bitSize)
{
    constexpr int maxBits = sizeof(S) == 1 ? 8 : 16;
    // The palette is passed as single (0 channels), and the two pixel sizes differ, so each step
    // is checked against its own row length.
    if (const StatusCode st = checkPalette(s, ss, d, ds, roi, pal, 0, bitSize, maxBits, sizeof(S), Bytes))
        return st;
    // The palette must hold 2^bitSize entries of Bytes bytes each: 768 bytes for 8-bit indices
    // into three-byte entries.
    const uint32_t mask = (uint32_t(1) << bitSize) - 1;
    for (int64_t y = 0; y < roi.height; ++y) {
        const S* sr = rowOf(s, ss, y);
        uint8_t* dr = rowOf(d, ds, y);
        // Entries are copied as raw bytes, which handles the three-byte size, for which there is
        // no integer type, and asks no alignment of the table or the destination. Index 5 with
        // three-byte entries copies palette bytes 15 to 17.
        for (int64_t x = 0; x < roi.width; ++x)
            std::memcpy(dr + x * Bytes, pal + size_t(sr[x] & mask) * Bytes, Bytes);
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliLUTPalette_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pTable, int32_t nBitSize)
{
    return palette<uint8_t, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
ZYLIMAGE_API StatusCode zyliLUTPalette_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* const pTable[3], int32_t nBitSize)
{
    return palette<uint8_t, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
ZYLIMAGE_API StatusCode zyliLUTPalette_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* const pTable[4], int32_t nBitSize)
{
    return palette<uint8_t, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
// Four samples are stored per pixel but three are mapped, so pTable needs three palettes and the
// fourth destination sample keeps its value.
ZYLIMAGE_API StatusCode zyliLUTPalette_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* const pTable[3], int32_t nBitSize)
{
    return palette<uint8_t, 4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
ZYLIMAGE_API StatusCode zyliLUTPalette_8u24u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pTable, int32_t nBitSize)
{
    return paletteWiden<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
// The 32-bit table and destination are viewed as bytes to share the generic copy. Whole entries
// are moved unchanged, so byte order does not matter.
ZYLIMAGE_API StatusCode zyliLUTPalette_8u32u_C1R(const uint8_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint32_t* pTable, int32_t nBitSize)
{
    return paletteWiden<uint8_t, 4>(pSrc, srcStep, reinterpret_cast<uint8_t*>(pDst), dstStep, roiSize, reinterpret_cast<const uint8_t*>(pTable), nBitSize);
}
ZYLIMAGE_API StatusCode zyliLUTPalette_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pTable, int32_t nBitSize)
{
    return palette<uint16_t, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
ZYLIMAGE_API StatusCode zyliLUTPalette_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* const pTable[3], int32_t nBitSize)
{
    return palette<uint16_t, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
ZYLIMAGE_API StatusCode zyliLUTPalette_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* const pTable[4], int32_t nBitSize)
{
    return palette<uint16_t, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
ZYLIMAGE_API StatusCode zyliLUTPalette_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* const pTable[3], int32_t nBitSize)
{
    return palette<uint16_t, 4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
// This is the narrowing form: 16-bit indices select one-byte entries, so a full 16-bit table takes
// 65536 bytes.
ZYLIMAGE_API StatusCode zyliLUTPalette_16u8u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pTable, int32_t nBitSize)
{
    return paletteWiden<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
ZYLIMAGE_API StatusCode zyliLUTPalette_16u24u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pTable, int32_t nBitSize)
{
    return paletteWiden<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
ZYLIMAGE_API StatusCode zyliLUTPalette_16u32u_C1R(const uint16_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint32_t* pTable, int32_t nBitSize)
{
    return paletteWiden<uint16_t, 4>(pSrc, srcStep, reinterpret_cast<uint8_t*>(pDst), dstStep, roiSize, reinterpret_cast<const uint8_t*>(pTable), nBitSize);
}

} // extern "C"
