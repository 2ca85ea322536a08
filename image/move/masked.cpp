// Masked copies: the pixels whose mask byte is nonzero are copied, every
// other destination pixel keeps its bytes. A masked copy moves bytes only, so
// the exports of one pixel size share one body.
//
// Pixels of 1, 2, 3, 4 and 6 bytes go through the blending row engine
// (mixed destination vectors are read and written back whole); pixels of 8,
// 12 and 16 bytes through the engine's selected-only stores, so that an
// unselected pixel is never written. AC4 forms copy channels 0-2 of selected
// pixels one by one and never write the fourth element.
#include "zylimage.h"

#include "image/move/masked.h"

#include <cstring>

namespace {

using u8 = uint8_t;

// Selected needs groups of pixels that fill whole vectors: block() takes 32 / P pixels a group, or
// 8 for P of 12. With P of 3 that would be 10 pixels and 10 * 3 / 32 = 0 vectors, so a fully
// selected group would store nothing.
template <int P>
constexpr MaskedStore kCopyStore = P == 8 || P == 12 || P == 16 ? MaskedStore::Selected : MaskedStore::Blend;

// Copies one run of n pixels, with mask, source and destination all indexed from the run's first
// pixel; a run is one row or a whole unpadded region.
template <int P>
void maskedCopyRun(const u8* m, const u8* s, u8* d, int64_t n)
{
#if defined(__AVX2__)
    // Blend writes unselected bytes of mixed vectors back with the values just read, so for those
    // sizes no other thread may change the destination run meanwhile, even at unselected pixels.
    ownMaskedRun<P, kCopyStore<P>>(m, MaskedRowSource{s}, d, n);
#else
    // Without AVX2 each selected pixel is copied alone, and unselected pixels are not written for
    // any P.
    for (int64_t i = 0; i < n; ++i)
        if (m[i])
            std::memcpy(d + i * P, s + i * P, P);
#endif
}

// Rows are walked as one run when all three images are contiguous and the
// region within the kernel's bound: pixels of 2 and 8 bytes while
// width x height fits an int32, the others while both sides are below 32768.
template <int P>
bool mergeMasked(int64_t ss, int64_t ds, int64_t ms, RoiSize roi)
{
    // Steps must equal the packed row: 100 pixels of 3 bytes need 300, 300 and a mask step of 100.
    // A padded step of 304 fails, since a merged run would take the padding for pixels.
    if (ss != ds || ss != int64_t(roi.width) * P || ms != roi.width)
        return false;
    // Both answers give the same bytes; merging spares narrow regions a short run on every row.
    // For 8-byte pixels 65536 x 32767 is 2147418112 and merges, while 65536 x 32768 is one past
    // INT32_MAX and goes row by row.
    if constexpr (P == 2 || P == 8)
        return int64_t(roi.width) * roi.height <= INT32_MAX;
    else
        return roi.width < 32768 && roi.height < 32768;
}

// P is the pixel size in bytes, not the element size; the void pointers let exports of different
// element types share one instantiation. Steps are byte counts used as given, so the caller must
// keep all rows within its buffers.
template <int P>
StatusCode ownCopyMasked(const void* pSrc, int32_t ss, void* pDst, int32_t ds, RoiSize roi, const uint8_t* pMask,
                         int32_t ms)
{
    if (!pSrc || !pDst || !pMask)
        return StatusNullPointer;
    // Must come before any product is formed: sides of -2 and -3 would multiply to a positive 6
    // pixels.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const u8* s = static_cast<const u8*>(pSrc);
    u8* d = static_cast<u8*>(pDst);
    if (mergeMasked<P>(ss, ds, ms, roi)) {
        maskedCopyRun<P>(pMask, s, d, int64_t(roi.width) * roi.height);
        return StatusOk;
    }
    // Each row is a run of its own, so padding between rows is not touched and the engine works
    // out its alignment head anew from each row's d.
    for (int32_t y = 0; y < roi.height; ++y, s += ss, d += ds, pMask += ms)
        maskedCopyRun<P>(pMask, s, d, roi.width);
    return StatusOk;
}

// Channels 0-2 of each selected pixel; the fourth element is never written.
template <int E>
StatusCode ownCopyMaskedAC4(const void* pSrc, int32_t ss, void* pDst, int32_t ds, RoiSize roi, const uint8_t* pMask,
                            int32_t ms)
{
    if (!pSrc || !pDst || !pMask)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const u8* s = static_cast<const u8*>(pSrc);
    u8* d = static_cast<u8*>(pDst);
    // The masked engine selects whole pixels and would carry the fourth element along, so this
    // form tests each mask byte itself. A pixel is 4 * E bytes.
    for (int32_t y = 0; y < roi.height; ++y, s += ss, d += ds, pMask += ms)
        for (int32_t x = 0; x < roi.width; ++x)
            if (pMask[x]) {
                u8 t[3 * E];
                // All three elements are read before the first is written, so a source overlapping
                // this destination pixel still gives its old bytes.
                std::memcpy(t, s + x * 4 * E, 3 * E);
                // With E of 2, pixel 5 writes bytes 40 to 45 of the row and leaves 46 and 47 as
                // they were.
                std::memcpy(d + x * 4 * E, t, 3 * E);
            }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliCopy_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<1>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C3MR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<3>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_8u_C4MR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<4>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// The AC4 body takes the element size, 1 here, where the plain body takes the pixel size.
ZYLIMAGE_API StatusCode zyliCopy_8u_AC4MR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMaskedAC4<1>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C1MR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<2>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_C3MR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<6>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// Four elements of 2 bytes make 8-byte pixels, the smallest size that takes the Selected stores.
ZYLIMAGE_API StatusCode zyliCopy_16s_C4MR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<8>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_16s_AC4MR(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMaskedAC4<2>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// Only bits are moved, so unsigned data runs through the signed export unchanged, checks and
// status included.
ZYLIMAGE_API StatusCode zyliCopy_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return zyliCopy_16s_C1MR(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C3MR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return zyliCopy_16s_C3MR(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_C4MR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return zyliCopy_16s_C4MR(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_16u_AC4MR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return zyliCopy_16s_AC4MR(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize, pMask, maskStep);
}
// Shares the 4-byte body with 8u_C4 and 32s_C1; floats are moved as bytes, so NaN payloads and
// negative zeros arrive intact.
ZYLIMAGE_API StatusCode zyliCopy_32f_C1MR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<4>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C3MR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<12>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_C4MR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<16>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_32f_AC4MR(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMaskedAC4<4>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C1MR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<4>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C3MR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<12>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliCopy_32s_C4MR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMasked<16>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// Same body as the 32f AC4 form: 12 of each selected pixel's 16 bytes are copied.
ZYLIMAGE_API StatusCode zyliCopy_32s_AC4MR(const int32_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownCopyMaskedAC4<4>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}

} // extern "C"
