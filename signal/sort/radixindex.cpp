// Radix index sorts (radix.h): the positions of a strided source in stable
// key order, the source only read. Buffer: the digit tables (int32 counters,
// int64 in the _L forms), then a scratch index vector of len entries.
//
// Every pass after the first reaches an element as src + position * stride,
// computed in 64 bits, so strides and lengths whose product passes 2^31 read
// the elements the caller meant.
#include "zylsignal.h"

#include "signal/sort/radix.h"

#include <type_traits>

using ownradix::Kind;

namespace {

// Callers name U, K and Asc; the other types are deduced from the arguments. Positions count from
// 0, and equal elements keep their source order in both directions: {5, 7, 5} gives 0, 2, 1
// ascending and 1, 0, 2 descending.
template <class U, Kind K, bool Asc, class T, class X, class S, class N>
StatusCode ownsSortRadixIndex(const T* src, S stride, X* dst, N len, uint8_t* buffer)
{
    static_assert(sizeof(T) == sizeof(U));
    // Checked before the stride and length, so a null pointer wins over any size error.
    if (!src || !dst || !buffer)
        return StatusNullPointer;
    // Negating in unsigned arithmetic is defined even for the most negative stride, where negating
    // the signed value would overflow. A stride of -4 becomes 4.
    const uint64_t absStride = stride < 0 ? 0 - uint64_t(stride) : uint64_t(stride);
    // The stride is in bytes. Zero and strides shorter than an element are refused; a longer one
    // need not be a multiple of the element size, because the core loads multi-byte elements at
    // any address. With a negative stride, src points at element 0 and later elements lie at lower
    // addresses.
    if (len < 1 || absStride < sizeof(T))
        return StatusBadSize;
    using C = std::conditional_t<sizeof(X) == 8, uint64_t, uint32_t>;
    // The counter width follows the index type, so the tables, and with them the start of the
    // scratch vector, differ between int32 and int64 indices. The core rereads the source while it
    // is writing dst, so the two must not overlap.
    ownradix::ownsSortRadixIndexCore<U, K, Asc, X, C>(reinterpret_cast<const uint8_t*>(src), int64_t(stride), dst,
                                         int64_t(len), buffer);
    return StatusOk;
}

} // namespace

extern "C" {

// Sizes beyond the int32 answer are refused (StatusSizeOverflow, size not
// written) instead of wrapping.
ZYLSIGNAL_API StatusCode zylsSortRadixIndexGetBufferSize(int32_t len, DataTypeCode dataType, int32_t* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    int64_t table;
    // All tables here use 4-byte counters and must agree with the layout in the core, which places
    // the scratch indices directly behind them.
    switch (dataType) {
    // One digit table of 256 + 8 entries. This is 32 bytes more than the in-place byte sort needs,
    // because the index sort turns counts into positions and uses the leading entry.
    case DataType8u: table = 1056; break;
    // 2 * 264 = 528 entries.
    case DataType16u:
    case DataType16s: table = 2112; break;
    // 2056 + 2056 + 1032 = 5144 entries.
    case DataType32u:
    case DataType32s:
    case DataType32f: table = 20576; break;
    // 10288 entries. The 64-bit integers count in 32 bits here, unlike in the in-place sorts, so
    // the two queries are not interchangeable.
    case DataType64u:
    case DataType64s:
    case DataType64f: table = 41152; break;
    default: *pBufSize = 0; return StatusBadDataType;
    }
    // The scratch vector holds int32 positions, not elements, hence 4 bytes each whatever the data
    // type: 1000 doubles need 4000 + 41152 = 45152.
    const int64_t size = int64_t(len) * 4 + table;
    if (size > INT32_MAX)
        return StatusSizeOverflow;
    *pBufSize = int32_t(size);
    return StatusOk;
}

// Sizes that reach 2^63 are refused with StatusLimitReached, the size left
// as it was.
ZYLSIGNAL_API StatusCode zylsSortRadixIndexGetBufferSize_L(int64_t len, DataTypeCode dataType, int64_t* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Only the two 64-bit integer types have index sorts with int64 lengths; other types get size
    // 0 and an error.
    if (dataType != DataType64u && dataType != DataType64s) {
        *pBufSize = 0;
        return StatusBadDataType;
    }
    // 82304 is 10288 counters of 8 bytes, and each scratch position takes 8 more. Dividing the
    // limit avoids overflow in the test.
    if (len > (INT64_MAX - 82304) / 8)
        return StatusLimitReached;
    *pBufSize = len * 8 + 82304;
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_8u(const uint8_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    // Bytes need a single counting and a single placing pass straight into dst; the core uses no
    // scratch vector for them.
    return ownsSortRadixIndex<uint8_t, Kind::Unsigned, true>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_16u(const uint16_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    // Two passes: positions go to the scratch vector first, then to dst.
    return ownsSortRadixIndex<uint16_t, Kind::Unsigned, true>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_16s(const int16_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    // {3, -2, 0} gives 1, 2, 0.
    return ownsSortRadixIndex<uint16_t, Kind::Signed, true>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_32u(const uint32_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    // Three passes go to dst, scratch and dst again, so dst holds intermediate positions until the
    // sort returns.
    return ownsSortRadixIndex<uint32_t, Kind::Unsigned, true>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_32s(const int32_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadixIndex<uint32_t, Kind::Signed, true>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_32f(const float* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    // {1.0, -0.0, 0.0, -1.0} gives 3, 1, 2, 0: the two zeros are ordered by their sign bit and not
    // treated as equal.
    return ownsSortRadixIndex<uint32_t, Kind::Float, true>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_64u(const uint64_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    // Six passes start in the scratch vector and alternate, so the last one again writes dst.
    return ownsSortRadixIndex<uint64_t, Kind::Unsigned, true>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_64s(const int64_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadixIndex<uint64_t, Kind::Signed, true>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_64f(const double* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadixIndex<uint64_t, Kind::Float, true>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_64u_L(const uint64_t* pSrc, int64_t srcStrideBytes, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer)
{
    // The int64 destination selects 64-bit counters, so the buffer must come from the _L query,
    // whose table area is twice as large.
    return ownsSortRadixIndex<uint64_t, Kind::Unsigned, true>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexAscend_64s_L(const int64_t* pSrc, int64_t srcStrideBytes, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer)
{
    return ownsSortRadixIndex<uint64_t, Kind::Signed, true>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}

ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_8u(const uint8_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    // Complementing the key, rather than reversing an ascending result, is what keeps equal bytes
    // in source order.
    return ownsSortRadixIndex<uint8_t, Kind::Unsigned, false>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_16u(const uint16_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadixIndex<uint16_t, Kind::Unsigned, false>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_16s(const int16_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    // {3, -2, 0} gives 0, 2, 1.
    return ownsSortRadixIndex<uint16_t, Kind::Signed, false>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_32u(const uint32_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadixIndex<uint32_t, Kind::Unsigned, false>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_32s(const int32_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadixIndex<uint32_t, Kind::Signed, false>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_32f(const float* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    // NaNs with a clear sign bit are listed first, ahead of +infinity, and those with it set last.
    return ownsSortRadixIndex<uint32_t, Kind::Float, false>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_64u(const uint64_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadixIndex<uint64_t, Kind::Unsigned, false>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_64s(const int64_t* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadixIndex<uint64_t, Kind::Signed, false>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_64f(const double* pSrc, int32_t srcStrideBytes, int32_t* pDstIndx, int32_t len, uint8_t* pBuffer)
{
    // Doubles have only this int32 form, in line with the _L query refusing their type.
    return ownsSortRadixIndex<uint64_t, Kind::Float, false>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_64u_L(const uint64_t* pSrc, int64_t srcStrideBytes, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer)
{
    return ownsSortRadixIndex<uint64_t, Kind::Unsigned, false>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixIndexDescend_64s_L(const int64_t* pSrc, int64_t srcStrideBytes, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer)
{
    // Stride, length and positions are all 64-bit here, and the stride still has to span at least
    // 8 bytes in either direction.
    return ownsSortRadixIndex<uint64_t, Kind::Signed, false>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}

} // extern "C"
