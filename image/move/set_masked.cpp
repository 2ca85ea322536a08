// Fills of one channel and fills under a mask.
//
// Channel fills write one element a pixel, at the pointer (which addresses
// the channel of the first pixel) plus the pixel size times the column, and
// nothing else: the other channels keep every bit.
//
// Masked fills set the pixels whose mask byte is nonzero to the pixel value.
// Pixels of 1, 2, 3, 4 and 6 bytes go through the blending row engine (mixed
// destination vectors are read and written back whole); pixels of 8, 12 and
// 16 bytes through its selected-only stores, which never write an
// unselected pixel. AC4 forms store channels 0-2 of selected pixels and never
// the fourth. Values are bit patterns: 16u runs the 16s code, 32f the 32s
// code, and the one-channel 32-bit forms the 8u four-channel body.
#include "zylimage.h"

#include "image/move/masked.h"

#include <cstring>

namespace {

using u8 = uint8_t;

// T is the element type and K the elements per pixel, so the gap between writes is K * sizeof(T)
// bytes: for int16_t and K = 3, columns 0, 1 and 2 are written at byte offsets 0, 6 and 12. To
// fill channel 1 the caller passes the image pointer plus one element; nothing here knows or
// checks which channel is meant.
template <class T, int K>
StatusCode ownSetChannel(T value, T* pDst, int32_t step, RoiSize roi)
{
    // The pointer is tested before the size, so a null destination with an empty region reports
    // StatusNullPointer. The step is taken as given.
    if (!pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Byte moves: a 16-bit image may start at an odd address.
    u8 v[sizeof(T)];
    std::memcpy(v, &value, sizeof(T));
    u8* row = reinterpret_cast<u8*>(pDst);
    // The step is added to a byte pointer, so it counts bytes and not elements, and a negative
    // step walks up through memory. The column is widened to 64 bits before it is multiplied: with
    // 16-byte pixels the offset reaches 2^31 at column 134217728, too much for int32_t.
    for (int32_t y = 0; y < roi.height; ++y, row += step)
        for (int32_t x = 0; x < roi.width; ++x)
            std::memcpy(row + int64_t(x) * K * int64_t(sizeof(T)), v, sizeof(T));
    return StatusOk;
}

// Chosen at compile time from the pixel size: 16s C3 has P = 6 and blends, 16s C4 has P = 8 and
// takes the selected-only stores. Only the AVX2 branch of ownSetMaskedBody uses it; the plain loop
// writes selected pixels alone at every size.
template <int P>
constexpr MaskedStore kSetStore = P == 8 || P == 12 || P == 16 ? MaskedStore::Selected : MaskedStore::Blend;

// The pixel value (P bytes at pixel, read once) where the mask selects.
template <int P>
StatusCode ownSetMaskedBody(const void* pixel, void* pDst, int32_t step, RoiSize roi, const uint8_t* pMask, int32_t ms)
{
    u8* d = static_cast<u8*>(pDst);
    int64_t n = roi.width, rows = roi.height;
    // Rows are joined only when neither image nor mask has padding, since one long run steps
    // through both without gaps; with padding in either, mask bytes and pixels would fall out of
    // line after the first row. An 8u C3 region of 640 x 480 with steps 1920 and 640 becomes one
    // run of 307200 pixels. Both sides under 32768 keep the joined count at or below 32767 * 32767
    // = 1073676289. A negative step never matches, so such images go row by row.
    if (step == int64_t(roi.width) * P && ms == roi.width && roi.width < 32768 && roi.height < 32768) {
        n *= rows;
        rows = 1;
    }
#if defined(__AVX2__)
    // Built once, ahead of the rows, and shared by every run; after a merge the loop makes a
    // single call with the whole pixel count.
    const MaskedPatternSource<P> src(pixel);
    for (int64_t y = 0; y < rows; ++y, d += step, pMask += ms)
        ownMaskedRun<P, kSetStore<P>>(pMask, src, d, n);
#else
    // The pixel is copied out before the first store, so a value array lying inside the
    // destination cannot change partway through the fill.
    u8 v[P];
    std::memcpy(v, pixel, P);
    for (int64_t y = 0; y < rows; ++y, d += step, pMask += ms)
        for (int64_t i = 0; i < n; ++i)
            if (pMask[i])
                std::memcpy(d + i * P, v, P);
#endif
    // The status does not tell whether the mask selected anything; an all-zero mask also returns
    // StatusOk.
    return StatusOk;
}

// Takes the value by copy and hands its address down, which is enough because the body has
// finished with it before this function returns. P is worked out here as sizeof(T) * K, so int32_t
// and float with K = 1 both give a 4-byte pixel.
template <class T, int K>
StatusCode ownSetMaskedValue(T value, T* pDst, int32_t step, RoiSize roi, const uint8_t* pMask, int32_t ms)
{
    if (!pDst || !pMask)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return ownSetMaskedBody<int(sizeof(T)) * K>(&value, pDst, step, roi, pMask, ms);
}

// The value must hold K elements, because the body reads sizeof(T) * K bytes from it: 6 for
// int16_t with K = 3.
template <class T, int K>
StatusCode ownSetMaskedPixel(const T* value, T* pDst, int32_t step, RoiSize roi, const uint8_t* pMask, int32_t ms)
{
    if (!pDst || !pMask || !value)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return ownSetMaskedBody<int(sizeof(T)) * K>(value, pDst, step, roi, pMask, ms);
}

// Channels 0-2 of selected pixels, as two stores; the fourth element is
// never written.
template <class T>
StatusCode ownSetMaskedAC4(const T* value, T* pDst, int32_t step, RoiSize roi, const uint8_t* pMask, int32_t ms)
{
    if (!pDst || !pMask || !value)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // The element size in bytes. The byte counts below use e, while value + 2 moves by elements;
    // for int16_t the first copy takes bytes 0-3 and the second bytes 4-5.
    constexpr int e = int(sizeof(T));
    u8 first[2 * e], third[e];
    std::memcpy(first, value, 2 * e);
    std::memcpy(third, value + 2, e);
    u8* row = reinterpret_cast<u8*>(pDst);
    // This form goes row by row even when the steps leave no padding. The mask advances one byte
    // per pixel while the destination advances 4 * e.
    for (int32_t y = 0; y < roi.height; ++y, row += step, pMask += ms)
        for (int32_t x = 0; x < roi.width; ++x)
            if (pMask[x]) {
                std::memcpy(row + int64_t(x) * 4 * e, first, 2 * e);
                std::memcpy(row + int64_t(x) * 4 * e + 2 * e, third, e);
            }
    return StatusOk;
}

} // namespace

extern "C" {

// In the channel forms pDst must already point at the channel to be filled. 16u and 32f
// instantiate the template with their own type rather than forwarding, which is harmless as only
// the bytes of the value are stored.
ZYLIMAGE_API StatusCode zyliSet_8u_C3CR(uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetChannel<uint8_t, 3>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_8u_C4CR(uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetChannel<uint8_t, 4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16s_C3CR(int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetChannel<int16_t, 3>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16s_C4CR(int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetChannel<int16_t, 4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16u_C3CR(uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetChannel<uint16_t, 3>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_16u_C4CR(uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetChannel<uint16_t, 4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32s_C3CR(int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetChannel<int32_t, 3>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32s_C4CR(int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetChannel<int32_t, 4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32f_C3CR(float value, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetChannel<float, 3>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_32f_C4CR(float value, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSetChannel<float, 4>(value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliSet_8u_C1MR(uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedValue<uint8_t, 1>(value, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_8u_C3MR(const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedPixel<uint8_t, 3>(value, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_8u_C4MR(const uint8_t value[4], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedPixel<uint8_t, 4>(value, pDst, dstStep, roiSize, pMask, maskStep);
}
// The value has three elements here, so it must not be routed through the C4 form, which reads
// four and also overwrites the fourth channel.
ZYLIMAGE_API StatusCode zyliSet_8u_AC4MR(const uint8_t value[3], uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedAC4(value, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_16s_C1MR(int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedValue<int16_t, 1>(value, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_16s_C3MR(const int16_t value[3], int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedPixel<int16_t, 3>(value, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_16s_C4MR(const int16_t value[4], int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedPixel<int16_t, 4>(value, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_16s_AC4MR(const int16_t value[3], int16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedAC4(value, pDst, dstStep, roiSize, pMask, maskStep);
}
// The cast keeps the 16 bits: 65535 becomes -1, and both are stored as 0xFFFF.
ZYLIMAGE_API StatusCode zyliSet_16u_C1MR(uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return zyliSet_16s_C1MR(int16_t(value), reinterpret_cast<int16_t*>(pDst), dstStep, roiSize, pMask, maskStep);
}
// Null pointers pass through the casts unchanged, so the null and size tests of the 16s form serve
// this one too.
ZYLIMAGE_API StatusCode zyliSet_16u_C3MR(const uint16_t value[3], uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return zyliSet_16s_C3MR(reinterpret_cast<const int16_t*>(value), reinterpret_cast<int16_t*>(pDst), dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_16u_C4MR(const uint16_t value[4], uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return zyliSet_16s_C4MR(reinterpret_cast<const int16_t*>(value), reinterpret_cast<int16_t*>(pDst), dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_16u_AC4MR(const uint16_t value[3], uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return zyliSet_16s_AC4MR(reinterpret_cast<const int16_t*>(value), reinterpret_cast<int16_t*>(pDst), dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_32s_C1MR(int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedValue<int32_t, 1>(value, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_32s_C3MR(const int32_t value[3], int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedPixel<int32_t, 3>(value, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_32s_C4MR(const int32_t value[4], int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedPixel<int32_t, 4>(value, pDst, dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_32s_AC4MR(const int32_t value[3], int32_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedAC4(value, pDst, dstStep, roiSize, pMask, maskStep);
}
// The value arrives as a float, not through a pointer, so forwarding it with int32_t(value) would
// convert the number: 1.0f would be stored as the integer 1 instead of the bits 0x3F800000.
// Instantiating the template with float keeps the bits.
ZYLIMAGE_API StatusCode zyliSet_32f_C1MR(float value, float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return ownSetMaskedValue<float, 1>(value, pDst, dstStep, roiSize, pMask, maskStep);
}
// Only the pointers are reinterpreted, so no number is converted and the float bits reach the
// destination as they are.
ZYLIMAGE_API StatusCode zyliSet_32f_C3MR(const float value[3], float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return zyliSet_32s_C3MR(reinterpret_cast<const int32_t*>(value), reinterpret_cast<int32_t*>(pDst), dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_32f_C4MR(const float value[4], float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return zyliSet_32s_C4MR(reinterpret_cast<const int32_t*>(value), reinterpret_cast<int32_t*>(pDst), dstStep, roiSize, pMask, maskStep);
}
ZYLIMAGE_API StatusCode zyliSet_32f_AC4MR(const float value[3], float* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pMask, int32_t maskStep)
{
    return zyliSet_32s_AC4MR(reinterpret_cast<const int32_t*>(value), reinterpret_cast<int32_t*>(pDst), dstStep, roiSize, pMask, maskStep);
}
} // extern "C"
