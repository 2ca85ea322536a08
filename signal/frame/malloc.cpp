// Vector allocation: the byte count is checked here and the block comes from
// zylcore (64-byte aligned). Every refusal is a null pointer.
#include "zylsignal.h"

namespace {

// 32-bit lengths: len * size must be a positive int32.
template <int32_t Size>
void* ownsMallocElems(int32_t len)
{
    // Dividing the limit avoids a signed overflow in the test itself. For 16-byte elements the
    // largest length is 134217727, which makes 2147483632 bytes; one more element would reach
    // 2^31.
    if (len < 1 || len > INT32_MAX / Size)
        return nullptr;
    return zylMalloc(len * Size);
}

// 64-bit lengths: 1- and 2-byte elements only need len >= 1; for wider ones
// the length is read as unsigned and must keep len * size within 64 bits.
// The product goes on as zylMalloc_L's signed size: a count above INT64_MAX
// arrives there negative and is refused by zylcore.
template <int64_t Size>
void* ownsMallocElems_L(int64_t len)
{
    // No upper bound is needed here, since twice INT64_MAX still fits in 64 unsigned bits. With
    // 2-byte elements, lengths from 2^62 up produce a count above INT64_MAX, handled as described
    // above.
    if constexpr (Size <= 2) {
        if (len < 1)
            return nullptr;
    } else {
        // A negative length turns into a value of at least 2^63, which is above UINT64_MAX / Size
        // for every size of 4 or more, so this one test refuses it as well as zero.
        const uint64_t n = static_cast<uint64_t>(len);
        if (n < 1 || n > UINT64_MAX / Size)
            return nullptr;
    }
    // Multiplying as unsigned keeps the product well defined where a signed one would overflow:
    // 2^61 elements of 4 bytes pass the check and make 2^63 bytes, which becomes INT64_MIN in the
    // cast.
    const uint64_t bytes = static_cast<uint64_t>(len) * static_cast<uint64_t>(Size);
    return zylMalloc_L(static_cast<int64_t>(bytes));
}

} // namespace

extern "C" {

// The template argument is the element size in bytes and is written by hand in each export. It
// must equal the size of the returned type, because the cast from void* accepts any number and a
// smaller one would give a block too short for len elements.
ZYLSIGNAL_API uint8_t* zylsMalloc_8u(int32_t len) { return static_cast<uint8_t*>(ownsMallocElems<1>(len)); }
ZYLSIGNAL_API int8_t* zylsMalloc_8s(int32_t len) { return static_cast<int8_t*>(ownsMallocElems<1>(len)); }
ZYLSIGNAL_API uint16_t* zylsMalloc_16u(int32_t len) { return static_cast<uint16_t*>(ownsMallocElems<2>(len)); }
ZYLSIGNAL_API int16_t* zylsMalloc_16s(int32_t len) { return static_cast<int16_t*>(ownsMallocElems<2>(len)); }
// A complex element counts as one unit of length and its size covers both parts, so this takes 2
// bytes an element, as the 16-bit types do.
ZYLSIGNAL_API Zyl8sc* zylsMalloc_8sc(int32_t len) { return static_cast<Zyl8sc*>(ownsMallocElems<2>(len)); }
ZYLSIGNAL_API float* zylsMalloc_32f(int32_t len) { return static_cast<float*>(ownsMallocElems<4>(len)); }
ZYLSIGNAL_API int32_t* zylsMalloc_32s(int32_t len) { return static_cast<int32_t*>(ownsMallocElems<4>(len)); }
ZYLSIGNAL_API uint32_t* zylsMalloc_32u(int32_t len) { return static_cast<uint32_t*>(ownsMallocElems<4>(len)); }
ZYLSIGNAL_API Zyl16sc* zylsMalloc_16sc(int32_t len) { return static_cast<Zyl16sc*>(ownsMallocElems<4>(len)); }
ZYLSIGNAL_API double* zylsMalloc_64f(int32_t len) { return static_cast<double*>(ownsMallocElems<8>(len)); }
ZYLSIGNAL_API int64_t* zylsMalloc_64s(int32_t len) { return static_cast<int64_t*>(ownsMallocElems<8>(len)); }
ZYLSIGNAL_API Zyl32fc* zylsMalloc_32fc(int32_t len) { return static_cast<Zyl32fc*>(ownsMallocElems<8>(len)); }
ZYLSIGNAL_API Zyl32sc* zylsMalloc_32sc(int32_t len) { return static_cast<Zyl32sc*>(ownsMallocElems<8>(len)); }
ZYLSIGNAL_API Zyl64fc* zylsMalloc_64fc(int32_t len) { return static_cast<Zyl64fc*>(ownsMallocElems<16>(len)); }
ZYLSIGNAL_API Zyl64sc* zylsMalloc_64sc(int32_t len) { return static_cast<Zyl64sc*>(ownsMallocElems<16>(len)); }

// These exports differ from the ones above only in the length type and the limit: the byte count
// may pass 2^31, and the length checks depend on the element size.
ZYLSIGNAL_API uint8_t* zylsMalloc_8u_L(int64_t len) { return static_cast<uint8_t*>(ownsMallocElems_L<1>(len)); }
ZYLSIGNAL_API int8_t* zylsMalloc_8s_L(int64_t len) { return static_cast<int8_t*>(ownsMallocElems_L<1>(len)); }
ZYLSIGNAL_API uint16_t* zylsMalloc_16u_L(int64_t len) { return static_cast<uint16_t*>(ownsMallocElems_L<2>(len)); }
ZYLSIGNAL_API int16_t* zylsMalloc_16s_L(int64_t len) { return static_cast<int16_t*>(ownsMallocElems_L<2>(len)); }
ZYLSIGNAL_API Zyl8sc* zylsMalloc_8sc_L(int64_t len) { return static_cast<Zyl8sc*>(ownsMallocElems_L<2>(len)); }
ZYLSIGNAL_API float* zylsMalloc_32f_L(int64_t len) { return static_cast<float*>(ownsMallocElems_L<4>(len)); }
ZYLSIGNAL_API int32_t* zylsMalloc_32s_L(int64_t len) { return static_cast<int32_t*>(ownsMallocElems_L<4>(len)); }
ZYLSIGNAL_API uint32_t* zylsMalloc_32u_L(int64_t len) { return static_cast<uint32_t*>(ownsMallocElems_L<4>(len)); }
ZYLSIGNAL_API Zyl16sc* zylsMalloc_16sc_L(int64_t len) { return static_cast<Zyl16sc*>(ownsMallocElems_L<4>(len)); }
ZYLSIGNAL_API double* zylsMalloc_64f_L(int64_t len) { return static_cast<double*>(ownsMallocElems_L<8>(len)); }
ZYLSIGNAL_API int64_t* zylsMalloc_64s_L(int64_t len) { return static_cast<int64_t*>(ownsMallocElems_L<8>(len)); }
ZYLSIGNAL_API Zyl32fc* zylsMalloc_32fc_L(int64_t len) { return static_cast<Zyl32fc*>(ownsMallocElems_L<8>(len)); }
ZYLSIGNAL_API Zyl32sc* zylsMalloc_32sc_L(int64_t len) { return static_cast<Zyl32sc*>(ownsMallocElems_L<8>(len)); }
ZYLSIGNAL_API Zyl64fc* zylsMalloc_64fc_L(int64_t len) { return static_cast<Zyl64fc*>(ownsMallocElems_L<16>(len)); }
ZYLSIGNAL_API Zyl64sc* zylsMalloc_64sc_L(int64_t len) { return static_cast<Zyl64sc*>(ownsMallocElems_L<16>(len)); }

// Blocks from both families come from zylcore, so they go back through its zylFree and not through
// the C library's free.
ZYLSIGNAL_API void zylsFree(void* ptr) { zylFree(ptr); }

} // extern "C"
