// Comparison sorts in place, ascending and descending (quicksort.h). Bytes
// from 128 elements on are counted instead. The 32f and 64f forms with int32
// lengths widen the length with its sign and run the int64 routine.
#include "zylsignal.h"

#include "signal/sort/quicksort.h"

#include <cstring>

namespace {

// Shared by every type except bytes. Each caller's length arrives as int64, so int32 lengths are
// widened at the call and negative ones are still refused.
template <bool Asc, class T>
StatusCode ownsSortInPlace(T* v, int64_t len)
{
    if (!v)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // A single element is already sorted, so sortAll is only called with two or more.
    if (len == 1)
        return StatusOk;
    ownsort::sortAll<Asc>(ownsort::Arrays<T, false>{v, nullptr}, len);
    return StatusOk;
}

// Counting sort of bytes: one counting pass, one writing pass.
template <bool Asc>
void ownsSortCountBytes(uint8_t* v, int32_t len)
{
    // The counters live on the stack, so this sort needs no caller buffer. An int32 length cannot
    // overflow them.
    int32_t count[256] = {};
    for (int32_t i = 0; i < len; ++i)
        ++count[v[i]];
    uint8_t* out = v;
    for (int k = 0; k < 256; ++k) {
        // Counters are indexed by the value itself; only the walk is reversed for descending
        // order. {3, 1, 3} is written as 3, 3, 1.
        const int value = Asc ? k : 255 - k;
        // Values that do not occur write nothing and leave out in place.
        if (count[value] > 0) {
            std::memset(out, value, size_t(count[value]));
            out += count[value];
        }
    }
}

template <bool Asc>
StatusCode ownsSortBytes(uint8_t* v, int32_t len)
{
    if (!v)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Counting always clears and walks 256 counters, a fixed cost that short arrays do not repay.
    // Length 127 still goes to sortAll and 128 is counted; length 1 matches neither branch and is
    // left as it is.
    if (len >= 128)
        ownsSortCountBytes<Asc>(v, len);
    else if (len > 1)
        ownsort::sortAll<Asc>(ownsort::Arrays<uint8_t, false>{v, nullptr}, len);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsSortAscend_8u_I(uint8_t* pSrcDst, int32_t len)
{
    // Bytes go through the variant that chooses between counting and comparing.
    return ownsSortBytes<true>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSortAscend_16s_I(int16_t* pSrcDst, int32_t len)
{
    return ownsSortInPlace<true>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSortAscend_16u_I(uint16_t* pSrcDst, int32_t len)
{
    return ownsSortInPlace<true>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSortAscend_32s_I(int32_t* pSrcDst, int32_t len)
{
    return ownsSortInPlace<true>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSortAscend_32f_I(float* pSrcDst, int32_t len)
{
    return ownsSortInPlace<true>(pSrcDst, int64_t(len));
}
ZYLSIGNAL_API StatusCode zylsSortAscend_64f_I(double* pSrcDst, int32_t len)
{
    return ownsSortInPlace<true>(pSrcDst, int64_t(len));
}
ZYLSIGNAL_API StatusCode zylsSortAscend_32f_I_L(float* pSrcDst, int64_t len)
{
    // The length is passed on unchanged, so arrays beyond the int32 range are accepted.
    return ownsSortInPlace<true>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSortAscend_64f_I_L(double* pSrcDst, int64_t len)
{
    return ownsSortInPlace<true>(pSrcDst, len);
}

ZYLSIGNAL_API StatusCode zylsSortDescend_8u_I(uint8_t* pSrcDst, int32_t len)
{
    // Both the counting and the comparison path take the direction from this template argument.
    return ownsSortBytes<false>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSortDescend_16s_I(int16_t* pSrcDst, int32_t len)
{
    return ownsSortInPlace<false>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSortDescend_16u_I(uint16_t* pSrcDst, int32_t len)
{
    return ownsSortInPlace<false>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSortDescend_32s_I(int32_t* pSrcDst, int32_t len)
{
    return ownsSortInPlace<false>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSortDescend_32f_I(float* pSrcDst, int32_t len)
{
    return ownsSortInPlace<false>(pSrcDst, int64_t(len));
}
ZYLSIGNAL_API StatusCode zylsSortDescend_64f_I(double* pSrcDst, int32_t len)
{
    return ownsSortInPlace<false>(pSrcDst, int64_t(len));
}
ZYLSIGNAL_API StatusCode zylsSortDescend_32f_I_L(float* pSrcDst, int64_t len)
{
    return ownsSortInPlace<false>(pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSortDescend_64f_I_L(double* pSrcDst, int64_t len)
{
    // The result replaces the input, and unlike the radix sorts no work buffer is asked for.
    return ownsSortInPlace<false>(pSrcDst, len);
}

} // extern "C"
