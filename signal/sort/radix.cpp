// In-place radix sorts and the size queries of their work buffers
// (radix.h). Buffer: the digit tables, then a scratch vector of len
// elements; bytes are counted in 256 counters instead.
//
// Counters are 32-bit for int32 lengths, except that the 64-bit integer
// sorts count in 64 bits at both length widths (their int32 forms widen the
// length and run the int64 form); every int64-length form counts in 64 bits.
#include "zylsignal.h"

#include "signal/sort/radix.h"

#include <cstring>

using ownradix::Kind;

namespace {

// Counting sort of bytes with 256 32-bit counters at the buffer's start.
template <bool Asc>
void ownsSortCounting_8u(uint8_t* data, int32_t len, uint8_t* buffer)
{
    ownradix::U32a* count = reinterpret_cast<ownradix::U32a*>(buffer);
    // The caller's buffer arrives with arbitrary contents, so the 1024 counter bytes are cleared
    // before the first increment.
    std::memset(buffer, 0, 256 * sizeof(uint32_t));
    // Descending order mirrors the counter index: value 255 is counted at entry 0 and value 0 at
    // entry 255, so the writing loop can walk the counters upwards in both directions.
    for (int32_t i = 0; i < len; ++i)
        ++count[Asc ? data[i] : uint8_t(255 - data[i])];
    uint8_t* out = data;
    // The counts add up to len, so the runs refill data exactly. Ascending {3, 1, 3} gives
    // count[1] = 1 and count[3] = 2, written back as 1, 3, 3. Equal bytes cannot be told apart, so
    // no scratch copy is needed.
    for (int v = 0; v < 256; ++v) {
        const uint32_t c = count[v];
        if (c) {
            std::memset(out, Asc ? v : 255 - v, c);
            out += c;
        }
    }
}

// Pointers are checked before the length, so a null pointer with length 0 reports
// StatusNullPointer. Only the first 1024 bytes of the buffer are touched.
template <bool Asc>
StatusCode ownsSortRadixBytes(uint8_t* data, int32_t len, uint8_t* buffer)
{
    if (!data || !buffer)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsSortCounting_8u<Asc>(data, len, buffer);
    return StatusOk;
}

// T the element type, U its bit pattern, C the counter type.
template <class U, Kind K, bool Asc, class C, class T, class N>
StatusCode ownsSortRadix(T* data, N len, uint8_t* buffer)
{
    // The data is reread as U, so a width mismatch would make the core walk the array with the
    // wrong element size.
    static_assert(sizeof(T) == sizeof(U));
    if (!data || !buffer)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The core needs no alignment and overwrites data with sort keys while counting, except for
    // ascending unsigned input. Until its last step has run, data may not hold valid elements.
    ownradix::ownsSortRadixInPlace<U, K, Asc, C>(reinterpret_cast<ownradix::LooseT<U>*>(data), int64_t(len), buffer);
    return StatusOk;
}

// Table area in bytes for a DataTypeCode, 32-bit query; 0 when the type is
// not served.
int64_t ownsRadixTableBytes(DataTypeCode type)
{
    switch (type) {
    // 256 counters of 4 bytes, without the leading and spare entries of the digit tables.
    case DataType8u: return 1024;
    // Two 8-bit digits: 2 * (256 + 8) = 528 entries of 4 bytes. These constants must follow
    // tableAreaEntries and the counter type the sort uses, because the scratch vector starts right
    // behind the tables.
    case DataType16u:
    case DataType16s: return 2112;
    // Digits of 11, 11 and 10 bits: 2056 + 2056 + 1032 = 5144 entries of 4 bytes.
    case DataType32u:
    case DataType32s:
    case DataType32f: return 20576;
    // Six digits take 10288 entries, here of 8 bytes, since these sorts count in 64 bits even for
    // int32 lengths.
    case DataType64u:
    case DataType64s: return 82304;
    // The same 10288 entries, but of 4 bytes: the int32 form for doubles keeps 32-bit counters.
    case DataType64f: return 41152;
    default: return 0;
    }
}

// The default covers the 64-bit types but also answers 8 for types that are not served, so the
// caller must reject those by their table size first.
int64_t ownsRadixElemBytes(DataTypeCode type)
{
    switch (type) {
    case DataType8u: return 1;
    case DataType16u:
    case DataType16s: return 2;
    case DataType32u:
    case DataType32s:
    case DataType32f: return 4;
    default: return 8;
    }
}

} // namespace

extern "C" {

// Sizes that do not fit the int32 answer are refused (StatusSizeOverflow,
// size not written) instead of wrapping.
ZYLSIGNAL_API StatusCode zylsSortRadixGetBufferSize(int32_t len, DataTypeCode dataType, int32_t* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const int64_t table = ownsRadixTableBytes(dataType);
    // An unserved type writes size 0, whereas the null and length failures above leave the output
    // alone.
    if (table == 0) {
        *pBufSize = 0;
        return StatusBadDataType;
    }
    // Computed in 64 bits so that the range test sees the true size. For 1000 floats it is 4000 +
    // 20576 = 24576; for 64-bit integers the longest length that still fits is 268425167.
    const int64_t size = int64_t(len) * ownsRadixElemBytes(dataType) + table;
    if (size > INT32_MAX)
        return StatusSizeOverflow;
    *pBufSize = int32_t(size);
    return StatusOk;
}

// The size must fit an int64: lengths whose size reaches 2^63 are refused
// with StatusLimitReached, the size left as it was.
ZYLSIGNAL_API StatusCode zylsSortRadixGetBufferSize_L(int64_t len, DataTypeCode dataType, int64_t* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    int64_t factor, table;
    // Only types that have an int64-length sort are served. Their counters take 8 bytes: 5144 * 8
    // = 41152 for three digits and 10288 * 8 = 82304 for six.
    switch (dataType) {
    case DataType32s:
    case DataType32f: factor = 4; table = 41152; break;
    case DataType64u:
    case DataType64s:
    case DataType64f: factor = 8; table = 82304; break;
    default: *pBufSize = 0; return StatusBadDataType;
    }
    // Dividing the limit instead of multiplying len keeps the test itself from overflowing.
    if (len > (INT64_MAX - table) / factor)
        return StatusLimitReached;
    *pBufSize = len * factor + table;
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSortRadixAscend_8u_I(uint8_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadixBytes<true>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_16u_I(uint16_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    // Two digits make an even number of passes: the first fills the scratch vector and the second
    // writes the elements back to data, so no final copy is needed.
    return ownsSortRadix<uint16_t, Kind::Unsigned, true, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_16s_I(int16_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    // Signed keys flip the sign bit: -1 (0xFFFF) becomes 0x7FFF and 0 becomes 0x8000, so negatives
    // sort first.
    return ownsSortRadix<uint16_t, Kind::Signed, true, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_32u_I(uint32_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    // Three digits end in the scratch vector, and the core copies the result back to data.
    return ownsSortRadix<uint32_t, Kind::Unsigned, true, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_32s_I(int32_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint32_t, Kind::Signed, true, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_32f_I(float* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    // Float keys place -0.0 (0x7FFFFFFF) just before 0.0 (0x80000000). NaNs with a clear sign bit
    // land after +infinity, those with it set before -infinity.
    return ownsSortRadix<uint32_t, Kind::Float, true, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64u_I(uint64_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    // Widening keeps the sign, so a negative length is still refused by the int64 form.
    return zylsSortRadixAscend_64u_I_L(pSrcDst, int64_t(len), pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64s_I(int64_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    return zylsSortRadixAscend_64s_I_L(pSrcDst, int64_t(len), pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64f_I(double* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    // The 32-bit counters match the 41152 table bytes of the int32 query; wider ones would push
    // the scratch vector past the buffer it sized.
    return ownsSortRadix<uint64_t, Kind::Float, true, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_32s_I_L(int32_t* pSrcDst, int64_t len, uint8_t* pBuffer)
{
    // 64-bit counters double the table area, so the buffer has to be sized by the _L query; the
    // int32 query answers too little for this form.
    return ownsSortRadix<uint32_t, Kind::Signed, true, uint64_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_32f_I_L(float* pSrcDst, int64_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint32_t, Kind::Float, true, uint64_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64u_I_L(uint64_t* pSrcDst, int64_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint64_t, Kind::Unsigned, true, uint64_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64s_I_L(int64_t* pSrcDst, int64_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint64_t, Kind::Signed, true, uint64_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixAscend_64f_I_L(double* pSrcDst, int64_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint64_t, Kind::Float, true, uint64_t>(pSrcDst, len, pBuffer);
}

ZYLSIGNAL_API StatusCode zylsSortRadixDescend_8u_I(uint8_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadixBytes<false>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_16u_I(uint16_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint16_t, Kind::Unsigned, false, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_16s_I(int16_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    // Descending order sorts by the complemented key: 32767 gets key 0 and comes first, -32768
    // gets 0xFFFF and comes last.
    return ownsSortRadix<uint16_t, Kind::Signed, false, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_32u_I(uint32_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint32_t, Kind::Unsigned, false, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_32s_I(int32_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint32_t, Kind::Signed, false, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_32f_I(float* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    // The exact mirror of the ascending order, so NaNs with a clear sign bit come first and 0.0
    // precedes -0.0.
    return ownsSortRadix<uint32_t, Kind::Float, false, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64u_I(uint64_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    return zylsSortRadixDescend_64u_I_L(pSrcDst, int64_t(len), pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64s_I(int64_t* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    return zylsSortRadixDescend_64s_I_L(pSrcDst, int64_t(len), pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64f_I(double* pSrcDst, int32_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint64_t, Kind::Float, false, uint32_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_32s_I_L(int32_t* pSrcDst, int64_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint32_t, Kind::Signed, false, uint64_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_32f_I_L(float* pSrcDst, int64_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint32_t, Kind::Float, false, uint64_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64u_I_L(uint64_t* pSrcDst, int64_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint64_t, Kind::Unsigned, false, uint64_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64s_I_L(int64_t* pSrcDst, int64_t len, uint8_t* pBuffer)
{
    return ownsSortRadix<uint64_t, Kind::Signed, false, uint64_t>(pSrcDst, len, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsSortRadixDescend_64f_I_L(double* pSrcDst, int64_t len, uint8_t* pBuffer)
{
    // Six passes end in data, as in the 16-bit sorts, but with tables of 82304 bytes.
    return ownsSortRadix<uint64_t, Kind::Float, false, uint64_t>(pSrcDst, len, pBuffer);
}

} // extern "C"
