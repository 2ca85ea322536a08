// Image allocation: the row step is the row's bytes rounded up to 64, so
// every row of a 64-byte aligned block starts on a 64-byte boundary; the
// block itself comes from zylcore. Names of equal pixel size share a body.
#include "zylimage.h"

#include <cstdint>

namespace {

// Both templates turn a pixel size and an image size into a padded row step and one block for all
// rows, and the exports below only pick the pixel size and cast the result. The order is fixed:
// reject a null pStep, zero the step, check the size, store the step, check the total, then
// allocate. A bad size therefore leaves *pStep at 0, while a refused total or a failed allocation
// leaves the computed step behind, so callers must test the returned pointer and not the step.
// This 32-bit form does its risky arithmetic in wider or unsigned types; the _L form has no wider
// type and checks by division first.
template <int32_t PixelBytes>
void* ownMallocImage(int32_t width, int32_t height, int32_t* pStep)
{
    // Nothing can be reported without somewhere to put the step, so this test comes before the
    // first write through pStep.
    if (!pStep)
        return nullptr;
    *pStep = 0;
    // The division keeps width * PixelBytes within INT32_MAX, so adding 63 cannot wrap a uint32_t.
    // For 3-byte pixels the widest row let through is 715827882 pixels, or 2147483646 bytes.
    if (width < 1 || width > INT32_MAX / PixelBytes || height < 1)
        return nullptr;
    // A row of more than 0x7FFFFFC0 bytes rounds to 0x80000000, which the
    // total test below always refuses.
    const uint32_t step = (uint32_t(width) * PixelBytes + 63u) & ~63u;
    *pStep = static_cast<int32_t>(step);
    // Step is at most 2^31 and height below 2^31, so the 64-bit product stays below 2^62 and
    // cannot overflow.
    const int64_t total = int64_t(step) * height;
    // The total must fit the int32_t that zylMalloc takes. A step of 65536 with 32767 rows gives
    // 2147418112 and passes; one more row gives 2^31 and is refused.
    if (total > INT32_MAX)
        return nullptr;
    // The narrowing cast loses nothing after the test above, and the size is at least 64 because
    // both the step and the height are positive.
    return zylMalloc(static_cast<int32_t>(total));
}

// The 64-bit twin follows the same order and leaves the same values in *pStep, but each product is
// checked by a division before it is formed, since a signed 64-bit overflow would be undefined
// behaviour.
template <int64_t PixelBytes>
void* ownMallocImage_L(int64_t width, int64_t height, int64_t* pStep)
{
    if (!pStep)
        return nullptr;
    *pStep = 0;
    // Sizes below 1 go first: the division tests that follow only bound from above, so a negative
    // width or height would slip through them.
    if (width < 1 || height < 1)
        return nullptr;
    // Taking 63 off the limit leaves room for the rounding term, so width * PixelBytes + 63 is at
    // most INT64_MAX.
    if (width > (INT64_MAX - 63) / PixelBytes)
        return nullptr;
    // Adding 63 and clearing the low six bits rounds up and leaves exact multiples alone: 5 pixels
    // of 3 bytes give 15 + 63 = 78, then 64; 22 give 66 + 63 = 129, then 128.
    const int64_t step = (width * PixelBytes + 63) & ~int64_t(63);
    *pStep = step;
    // Step is at least 64 here, so the division is never by zero, and passing the test means step
    // * height fits an int64_t.
    if (height > INT64_MAX / step)
        return nullptr;
    return zylMalloc_L(step * height);
}

} // namespace

extern "C" {

// A width of 640 needs no padding and gives step 640; 641 gives 704, so 480 rows take 337920
// bytes.
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C1(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<uint8_t*>(ownMallocImage<1>(width, height, pStep));
}
// The INT32_MAX limit on the total does not apply here: 65536 x 32768 one-byte pixels make 2^31
// bytes, which the 32-bit form refuses and this one passes on to zylMalloc_L.
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C1_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<uint8_t*>(ownMallocImage_L<1>(width, height, pStep));
}
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C2(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<uint8_t*>(ownMallocImage<2>(width, height, pStep));
}
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C2_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<uint8_t*>(ownMallocImage_L<2>(width, height, pStep));
}
// The template argument is bytes per pixel, not channels: one 16-bit element takes 2 bytes, the
// same as two 8-bit channels. The step stays in bytes too, so it must not be added directly to a
// uint16_t pointer.
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C1(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<uint16_t*>(ownMallocImage<2>(width, height, pStep));
}
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C1_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<uint16_t*>(ownMallocImage_L<2>(width, height, pStep));
}
ZYLIMAGE_API int16_t* zyliMalloc_16s_C1(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<int16_t*>(ownMallocImage<2>(width, height, pStep));
}
ZYLIMAGE_API int16_t* zyliMalloc_16s_C1_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<int16_t*>(ownMallocImage_L<2>(width, height, pStep));
}
// The step need not be a whole number of pixels: 100 pixels take 300 bytes and the step is 320,
// which 3 does not divide. Rows have to be reached by byte offset.
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C3(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<uint8_t*>(ownMallocImage<3>(width, height, pStep));
}
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C3_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<uint8_t*>(ownMallocImage_L<3>(width, height, pStep));
}
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<uint8_t*>(ownMallocImage<4>(width, height, pStep));
}
ZYLIMAGE_API uint8_t* zyliMalloc_8u_C4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<uint8_t*>(ownMallocImage_L<4>(width, height, pStep));
}
// AC4 pixels store four elements just as C4 pixels do, so the size is 4 bytes and not 3.
ZYLIMAGE_API uint8_t* zyliMalloc_8u_AC4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<uint8_t*>(ownMallocImage<4>(width, height, pStep));
}
ZYLIMAGE_API uint8_t* zyliMalloc_8u_AC4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<uint8_t*>(ownMallocImage_L<4>(width, height, pStep));
}
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C2(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<uint16_t*>(ownMallocImage<4>(width, height, pStep));
}
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C2_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<uint16_t*>(ownMallocImage_L<4>(width, height, pStep));
}
ZYLIMAGE_API int16_t* zyliMalloc_16s_C2(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<int16_t*>(ownMallocImage<4>(width, height, pStep));
}
ZYLIMAGE_API int16_t* zyliMalloc_16s_C2_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<int16_t*>(ownMallocImage_L<4>(width, height, pStep));
}
// Sixteen 4-byte pixels fill 64 bytes exactly; a seventeenth makes 68 and moves the step to 128.
ZYLIMAGE_API float* zyliMalloc_32f_C1(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<float*>(ownMallocImage<4>(width, height, pStep));
}
ZYLIMAGE_API float* zyliMalloc_32f_C1_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<float*>(ownMallocImage_L<4>(width, height, pStep));
}
ZYLIMAGE_API int32_t* zyliMalloc_32s_C1(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<int32_t*>(ownMallocImage<4>(width, height, pStep));
}
ZYLIMAGE_API int32_t* zyliMalloc_32s_C1_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<int32_t*>(ownMallocImage_L<4>(width, height, pStep));
}
// Three 2-byte elements make 6 bytes: 100 pixels take 600 bytes and get a step of 640.
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C3(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<uint16_t*>(ownMallocImage<6>(width, height, pStep));
}
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C3_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<uint16_t*>(ownMallocImage_L<6>(width, height, pStep));
}
ZYLIMAGE_API int16_t* zyliMalloc_16s_C3(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<int16_t*>(ownMallocImage<6>(width, height, pStep));
}
ZYLIMAGE_API int16_t* zyliMalloc_16s_C3_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<int16_t*>(ownMallocImage_L<6>(width, height, pStep));
}
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<uint16_t*>(ownMallocImage<8>(width, height, pStep));
}
ZYLIMAGE_API uint16_t* zyliMalloc_16u_C4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<uint16_t*>(ownMallocImage_L<8>(width, height, pStep));
}
ZYLIMAGE_API uint16_t* zyliMalloc_16u_AC4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<uint16_t*>(ownMallocImage<8>(width, height, pStep));
}
ZYLIMAGE_API uint16_t* zyliMalloc_16u_AC4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<uint16_t*>(ownMallocImage_L<8>(width, height, pStep));
}
ZYLIMAGE_API int16_t* zyliMalloc_16s_C4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<int16_t*>(ownMallocImage<8>(width, height, pStep));
}
ZYLIMAGE_API int16_t* zyliMalloc_16s_C4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<int16_t*>(ownMallocImage_L<8>(width, height, pStep));
}
ZYLIMAGE_API int16_t* zyliMalloc_16s_AC4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<int16_t*>(ownMallocImage<8>(width, height, pStep));
}
ZYLIMAGE_API int16_t* zyliMalloc_16s_AC4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<int16_t*>(ownMallocImage_L<8>(width, height, pStep));
}
ZYLIMAGE_API float* zyliMalloc_32f_C2(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<float*>(ownMallocImage<8>(width, height, pStep));
}
ZYLIMAGE_API float* zyliMalloc_32f_C2_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<float*>(ownMallocImage_L<8>(width, height, pStep));
}
ZYLIMAGE_API int32_t* zyliMalloc_32s_C2(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<int32_t*>(ownMallocImage<8>(width, height, pStep));
}
ZYLIMAGE_API int32_t* zyliMalloc_32s_C2_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<int32_t*>(ownMallocImage_L<8>(width, height, pStep));
}
// One complex pixel counts as 8 bytes, so this shares its body with the two-channel 32f and 32s
// forms.
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C1(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<Zyl32fc*>(ownMallocImage<8>(width, height, pStep));
}
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C1_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<Zyl32fc*>(ownMallocImage_L<8>(width, height, pStep));
}
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C1(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<Zyl32sc*>(ownMallocImage<8>(width, height, pStep));
}
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C1_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<Zyl32sc*>(ownMallocImage_L<8>(width, height, pStep));
}
// Three 4-byte elements make 12 bytes: 100 pixels take 1200 bytes, rounded to a step of 1216,
// which is 304 floats but not a whole number of pixels.
ZYLIMAGE_API float* zyliMalloc_32f_C3(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<float*>(ownMallocImage<12>(width, height, pStep));
}
ZYLIMAGE_API float* zyliMalloc_32f_C3_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<float*>(ownMallocImage_L<12>(width, height, pStep));
}
ZYLIMAGE_API int32_t* zyliMalloc_32s_C3(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<int32_t*>(ownMallocImage<12>(width, height, pStep));
}
ZYLIMAGE_API int32_t* zyliMalloc_32s_C3_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<int32_t*>(ownMallocImage_L<12>(width, height, pStep));
}
// Four pixels of 16 bytes fill 64 bytes, so a row carries 0, 16, 32 or 48 bytes of padding.
ZYLIMAGE_API float* zyliMalloc_32f_C4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<float*>(ownMallocImage<16>(width, height, pStep));
}
ZYLIMAGE_API float* zyliMalloc_32f_C4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<float*>(ownMallocImage_L<16>(width, height, pStep));
}
ZYLIMAGE_API float* zyliMalloc_32f_AC4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<float*>(ownMallocImage<16>(width, height, pStep));
}
ZYLIMAGE_API float* zyliMalloc_32f_AC4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<float*>(ownMallocImage_L<16>(width, height, pStep));
}
ZYLIMAGE_API int32_t* zyliMalloc_32s_C4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<int32_t*>(ownMallocImage<16>(width, height, pStep));
}
ZYLIMAGE_API int32_t* zyliMalloc_32s_C4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<int32_t*>(ownMallocImage_L<16>(width, height, pStep));
}
ZYLIMAGE_API int32_t* zyliMalloc_32s_AC4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<int32_t*>(ownMallocImage<16>(width, height, pStep));
}
ZYLIMAGE_API int32_t* zyliMalloc_32s_AC4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<int32_t*>(ownMallocImage_L<16>(width, height, pStep));
}
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C2(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<Zyl32fc*>(ownMallocImage<16>(width, height, pStep));
}
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C2_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<Zyl32fc*>(ownMallocImage_L<16>(width, height, pStep));
}
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C2(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<Zyl32sc*>(ownMallocImage<16>(width, height, pStep));
}
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C2_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<Zyl32sc*>(ownMallocImage_L<16>(width, height, pStep));
}
// At 24 bytes a pixel, padding vanishes only when the width is a multiple of 8: 8 pixels take 192
// bytes, while 3 take 72 and get a step of 128.
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C3(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<Zyl32fc*>(ownMallocImage<24>(width, height, pStep));
}
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C3_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<Zyl32fc*>(ownMallocImage_L<24>(width, height, pStep));
}
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C3(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<Zyl32sc*>(ownMallocImage<24>(width, height, pStep));
}
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C3_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<Zyl32sc*>(ownMallocImage_L<24>(width, height, pStep));
}
// At 32 bytes a pixel, even widths need no padding and odd ones get 32 bytes. A width of 67108863
// passes the width test, but its row rounds to 2^31 bytes and is refused by the total; 67108862
// fits with a height of 1.
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<Zyl32fc*>(ownMallocImage<32>(width, height, pStep));
}
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_C4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<Zyl32fc*>(ownMallocImage_L<32>(width, height, pStep));
}
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_AC4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<Zyl32fc*>(ownMallocImage<32>(width, height, pStep));
}
ZYLIMAGE_API Zyl32fc* zyliMalloc_32fc_AC4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<Zyl32fc*>(ownMallocImage_L<32>(width, height, pStep));
}
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<Zyl32sc*>(ownMallocImage<32>(width, height, pStep));
}
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_C4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<Zyl32sc*>(ownMallocImage_L<32>(width, height, pStep));
}
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_AC4(int32_t width, int32_t height, int32_t* pStep)
{
    return static_cast<Zyl32sc*>(ownMallocImage<32>(width, height, pStep));
}
ZYLIMAGE_API Zyl32sc* zyliMalloc_32sc_AC4_L(int64_t width, int64_t height, int64_t* pStep)
{
    return static_cast<Zyl32sc*>(ownMallocImage_L<32>(width, height, pStep));
}

// Blocks from the 32-bit and the _L forms are both released here. Pass the pointer the allocation
// returned, not one moved to a later row or pixel; the step is not needed.
ZYLIMAGE_API void zyliFree(void* ptr)
{
    zylFree(ptr);
}

} // extern "C"
