// Vector copy, move, set and zero, and bit-string copies.
//
// Every export checks a null pointer (StatusNullPointer) before a length
// below 1 (StatusBadSize), then hands the byte count to the memory workers.
// Byte counts are 64-bit, so vectors of more than 0x7FFFFFFF bytes are
// copied, moved and zeroed whole.
#include "zylsignal.h"

#include "signal/frame/length64.h"
#include "signal/memory/memory.h"
#include "signal/vector/copy.h"

#include <cstring>

namespace {

// The checks of the copy, set and zero exports share one branch on the
// common path; a call that copies, sets or zeroes a few bytes is mostly its
// branches.
inline bool ownsBadCall(const void* a, const void* b, int32_t len)
{
    // An export with a single pointer passes it as both a and b. The result is true when the call
    // must be rejected, so the hint marks rejection as the rare case.
    return __builtin_expect(!a || !b || len < 1, 0);
}
inline StatusCode ownsBadStatus(const void* a, const void* b)
{
    // Meaningful only after ownsBadCall has returned true: it never sees the length, so two
    // non-null pointers are taken to mean that the length was at fault. A null pointer wins when
    // both are bad.
    return !a || !b ? StatusNullPointer : StatusBadSize;
}

// The ranges must not overlap, because ownsCopyBody asks for that; T matters only through its
// size.
template <class T>
StatusCode ownsCopyElems(const T* src, T* dst, int32_t len)
{
    if (ownsBadCall(src, dst, len))
        return ownsBadStatus(src, dst);
    // len is at least 1 here, so going through uint32_t keeps its value and merely widens it
    // without a sign. The product must be formed in 64 bits: 0x7FFFFFFF elements of 8 bytes come
    // to 0x3FFFFFFF8 bytes.
    ownsCopyBody(src, dst, int64_t(uint32_t(len)) * int64_t(sizeof(T)));
    return StatusOk;
}

// Kept apart from ownsCopyElems because that one ends in ownsCopyBody, which accepts only separate
// ranges. The status rules are the same, written as two plain tests.
template <class T>
StatusCode ownsMoveElems(const T* src, T* dst, int32_t len)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Both factors are widened before the multiplication, so the byte count cannot wrap at 32
    // bits.
    ownsMoveBytes(src, dst, int64_t(len) * int64_t(sizeof(T)));
    return StatusOk;
}

template <class T>
StatusCode ownsZeroElems(T* dst, int32_t len)
{
    if (ownsBadCall(dst, dst, len))
        return ownsBadStatus(dst, dst);
    // The count handed over is in elements, not bytes: ownsZeroBody multiplies by sizeof(T)
    // itself. It also picks its switch-over point from T, 32768 bytes for one-byte elements and
    // 2097152 for wider ones, so dst has to keep its element type.
    ownsZeroBody(dst, len);
    return StatusOk;
}

// Fills of up to 256 bytes run inline; E is the raw element (1 to 8 bytes)
// and `large` fills longer vectors (the byte, 16- and 32-bit exports run the
// fill kernel's loop inline below their streaming thresholds).
template <class E, class Large>
StatusCode ownsSetElems(E bits, void* dst, int32_t len, Large large)
{
    if (ownsBadCall(dst, dst, len))
        return ownsBadStatus(dst, dst);
    // The size classes below are in bytes, not elements. With 4-byte elements, len 3 gives 12
    // bytes and takes ownsFillUpTo64, len 7 gives 28 and takes ownsFill16To31, and len 10 gives 40
    // and takes ownsFill32To64.
    const uint64_t bytes = uint64_t(uint32_t(len)) * sizeof(E);
    uint8_t* d = static_cast<uint8_t*>(dst);
    if (__builtin_expect(bytes <= 64, 1)) {
        if (__builtin_expect(bytes >= 32, 1))
            ownsFill32To64(ownsBroadcast(bits), d, bytes);
        else if (bytes >= 16)
            ownsFill16To31(ownsBroadcast(bits), d, bytes);
        else
            ownsFillUpTo64(ownsBroadcast(bits), d, bytes);
    } else if (__builtin_expect(bytes <= 256, 1)) {
        // Reached with 65 to 256 bytes; exactly 64 still belongs to the branch above.
        ownsFillUpTo256(ownsBroadcast(bits), d, bytes);
    } else {
        // Runs only for more than 256 bytes and after the checks have passed, so the callbacks may
        // use pDst and convert len to size_t without testing them again.
        large();
    }
    return StatusOk;
}

// Takes the object's bytes as they are, with no numeric conversion: -0.0f becomes 0x80000000, and
// a NaN keeps its payload. memcpy does this without breaking the aliasing rules, and also packs a
// two-part complex value into one fill element.
template <class T>
uint32_t ownsBits32(T v)
{
    // A type of another size fails to compile instead of making the memcpy read past v or drop
    // part of it.
    static_assert(sizeof(T) == 4);
    uint32_t b;
    std::memcpy(&b, &v, 4);
    return b;
}

// The 8-byte counterpart of ownsBits32, for doubles and for complex values with two 4-byte parts.
template <class T>
uint64_t ownsBits64(T v)
{
    static_assert(sizeof(T) == 8);
    uint64_t b;
    std::memcpy(&b, &v, 8);
    return b;
}

// ---- bit strings -----------------------------------------------------------

// Bit order of a bit string: MsbFirst numbers the bits of a byte from 0x80
// down (CopyLE), LsbFirst from 0x01 up (CopyBE).
enum class BitOrder { MsbFirst, LsbFirst };

// Position 10 is bit 2 of its byte, which gives 0x20 for MsbFirst and 0x04 for LsbFirst. The byte
// index is left to the caller, as pos >> 3.
template <BitOrder O>
inline uint8_t bitMask(int64_t pos)
{
    const int b = static_cast<int>(pos & 7);
    return O == BitOrder::MsbFirst ? uint8_t(0x80u >> b) : uint8_t(1u << b);
}

// Reads, changes and writes back one destination byte, so its seven other bits survive. This is
// what protects the neighbours of a string that starts or ends inside a byte.
template <BitOrder O>
inline void copyBit(const uint8_t* src, int64_t sp, uint8_t* dst, int64_t dp)
{
    const bool set = src[sp >> 3] & bitMask<O>(sp);
    const uint8_t m = bitMask<O>(dp);
    dst[dp >> 3] = set ? uint8_t(dst[dp >> 3] | m) : uint8_t(dst[dp >> 3] & ~m);
}

// The 8 bits at source position sp (sp & 7 == sh != 0) as one destination
// byte; reads source bytes sp/8 and sp/8 + 1, both inside the string.
template <BitOrder O>
inline uint8_t gatherByte(const uint8_t* src, int64_t sp)
{
    const uint8_t* p = src + (sp >> 3);
    // sh must be 1 to 7. At 0 the byte would come from p[0] alone, and p[1] could lie past the end
    // of the string.
    const int sh = static_cast<int>(sp & 7);
    // With sh 3, p[0] = 0xB6 and p[1] = 0xE0, the left part is 0x5B0 and the right part 0x07; the
    // cast drops the bits above the byte and leaves 0xB7.
    if (O == BitOrder::MsbFirst)
        return uint8_t((p[0] << sh) | (p[1] >> (8 - sh)));
    // The mirror case: with sh 3, p[0] = 0xB6 and p[1] = 0x05, the parts are 0x16 and 0xA0, giving
    // 0xB6.
    return uint8_t((p[0] >> sh) | (p[1] << (8 - sh)));
}

// 64 bits at source position sp as eight destination bytes (sp & 7 != 0);
// reads source bytes sp/8 .. sp/8 + 8.
template <BitOrder O>
inline void gatherWord(const uint8_t* src, int64_t sp, uint8_t* out)
{
    const uint8_t* p = src + (sp >> 3);
    // A shift of 0 has to stay out of here: the LsbFirst branch would then shift a 64-bit value by
    // 64, which is undefined.
    const int sh = static_cast<int>(sp & 7);
    uint64_t w;
    // memcpy allows a source address of any alignment; the result is used as a little-endian load,
    // with p[0] in the lowest byte.
    std::memcpy(&w, p, 8);
    uint64_t r;
    if (O == BitOrder::MsbFirst) {
        // In MsbFirst order the string runs from the top bit of p[0] downwards, so p[0] must
        // become the highest byte before a left shift can carry bits across byte borders. The
        // second swap restores memory order.
        w = __builtin_bswap64(w);
        // The left shift frees the low sh bits, and the top sh bits of the ninth byte fill them:
        // with sh 3, p[8] >> 5 supplies three bits.
        r = __builtin_bswap64((w << sh) | (uint64_t(p[8]) >> (8 - sh)));
    } else {
        // No swap is needed, since the loaded word already has the first bit of the string lowest.
        // With sh 3, p[8] << 61 puts its low three bits at the top and the rest fall off.
        r = (w >> sh) | (uint64_t(p[8]) << (64 - sh));
    }
    std::memcpy(out, &r, 8);
}

// Works in three stages: single bits until the destination is byte-aligned, then whole destination
// bytes, then the last bits singly. For offsets 3 and 6 and length 20, two single bits bring the
// source to bit 5 and the destination to bit 8, two whole bytes take 16 bits, and two bits remain.
// The strings should not share bytes, since the whole-byte stage may use ownsCopyBody.
template <BitOrder O>
StatusCode ownsCopyBits(const uint8_t* pSrc, int32_t srcBitOffset, uint8_t* pDst, int32_t dstBitOffset,
                        int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (srcBitOffset < 0 || dstBitOffset < 0 || len < 1)
        return StatusBadSize;
    // Only the low three bits of an offset count: 11 starts at bit 3 of the first byte, just as 3
    // does. Positions are 64-bit because a start of up to 7 plus the largest len does not fit in
    // int32_t.
    int64_t sp = srcBitOffset & 7, dp = dstBitOffset & 7;
    int64_t left = len;
    // Single bits up to the next destination byte boundary.
    while (left > 0 && (dp & 7)) {
        copyBit<O>(pSrc, sp++, pDst, dp++);
        --left;
    }
    // Either dp is now a multiple of 8 or the string has already ended inside its first byte. In
    // the second case left is 0, so whole is 0 and d is not written through.
    uint8_t* d = pDst + (dp >> 3);
    const int64_t whole = left >> 3;
    // True when both offsets had the same low three bits, or when the leading bits used up the
    // source's byte as well; whole bytes then need no shifting.
    if ((sp & 7) == 0) {
        // ownsCopyBody requires at least one byte, and whole is 0 for a short string.
        if (whole)
            ownsCopyBody(pSrc + (sp >> 3), d, whole);
    } else {
        // The ninth byte read by gatherWord stays inside the string: sp is not byte-aligned here,
        // so the last of the 64 bits wanted already lies in that byte. The same holds for the
        // second byte of gatherByte.
        int64_t k = 0;
        for (; k + 8 <= whole; k += 8)
            gatherWord<O>(pSrc, sp + 8 * k, d + k);
        // At most seven bytes are left over from the word loop.
        for (; k < whole; ++k)
            d[k] = gatherByte<O>(pSrc, sp + 8 * k);
    }
    sp += whole * 8;
    dp += whole * 8;
    left -= whole * 8;
    // Up to seven bits remain, and copyBit leaves the destination bits after the end of the string
    // as they were.
    while (left > 0) {
        copyBit<O>(pSrc, sp++, pDst, dp++);
        --left;
    }
    return StatusOk;
}

} // namespace

// A short copy, set or zero is a few instructions: the byte exports start on
// a 64-byte boundary so that the path of a short call lies in one fetch
// block wherever the linker puts them.
#define ZYL_SHORT_CALL_ENTRY __attribute__((aligned(64)))

extern "C" {

// ---- copy --------------------------------------------------------------------

ZYLSIGNAL_API ZYL_SHORT_CALL_ENTRY StatusCode zylsCopy_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len) { return ownsCopyElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsCopy_16s(const int16_t* pSrc, int16_t* pDst, int32_t len) { return ownsCopyElems(pSrc, pDst, len); }
// A complex value counts as one element, so len 10 copies 40 bytes here.
ZYLSIGNAL_API StatusCode zylsCopy_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len) { return ownsCopyElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsCopy_32s(const int32_t* pSrc, int32_t* pDst, int32_t len) { return ownsCopyElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsCopy_32f(const float* pSrc, float* pDst, int32_t len) { return ownsCopyElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsCopy_32sc(const Zyl32sc* pSrc, Zyl32sc* pDst, int32_t len) { return ownsCopyElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsCopy_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len) { return ownsCopyElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsCopy_64s(const int64_t* pSrc, int64_t* pDst, int32_t len) { return ownsCopyElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsCopy_64f(const double* pSrc, double* pDst, int32_t len) { return ownsCopyElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsCopy_64sc(const Zyl64sc* pSrc, Zyl64sc* pDst, int32_t len) { return ownsCopyElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsCopy_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len) { return ownsCopyElems(pSrc, pDst, len); }

// ownsForChunks_L hands the lambda an offset and a 32-bit count, and each piece goes through the
// 32-bit export with its own checks. The offset is applied to typed pointers, so it counts
// elements, not bytes.
ZYLSIGNAL_API StatusCode zylsCopy_32f_L(const float* pSrc, float* pDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t off, int32_t n) { return zylsCopy_32f(pSrc + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsCopy_32fc_L(const Zyl32fc* pSrc, Zyl32fc* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t off, int32_t n) { return zylsCopy_32fc(pSrc + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsCopy_64f_L(const double* pSrc, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t off, int32_t n) { return zylsCopy_64f(pSrc + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsCopy_64fc_L(const Zyl64fc* pSrc, Zyl64fc* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t off, int32_t n) { return zylsCopy_64fc(pSrc + off, pDst + off, n); });
}

// ---- move --------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsMove_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len) { return ownsMoveElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsMove_16s(const int16_t* pSrc, int16_t* pDst, int32_t len) { return ownsMoveElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsMove_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len) { return ownsMoveElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsMove_32s(const int32_t* pSrc, int32_t* pDst, int32_t len) { return ownsMoveElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsMove_32f(const float* pSrc, float* pDst, int32_t len) { return ownsMoveElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsMove_32sc(const Zyl32sc* pSrc, Zyl32sc* pDst, int32_t len) { return ownsMoveElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsMove_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len) { return ownsMoveElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsMove_64s(const int64_t* pSrc, int64_t* pDst, int32_t len) { return ownsMoveElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsMove_64f(const double* pSrc, double* pDst, int32_t len) { return ownsMoveElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsMove_64sc(const Zyl64sc* pSrc, Zyl64sc* pDst, int32_t len) { return ownsMoveElems(pSrc, pDst, len); }
ZYLSIGNAL_API StatusCode zylsMove_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len) { return ownsMoveElems(pSrc, pDst, len); }

// ---- set -----------------------------------------------------------------------

ZYLSIGNAL_API ZYL_SHORT_CALL_ENTRY StatusCode zylsSet_8u(uint8_t val, uint8_t* pDst, int32_t len)
{
    // The callback chooses between the inline loop and ownsSetLarge_8u; exactly 2097152 bytes
    // still run inline. The 16- and 32-bit forms switch at the same byte size, so their element
    // limits are a half and a quarter of this one.
    return ownsSetElems(val, pDst, len, [&] {
        if (__builtin_expect(len > 2097152, 0))
            ownsSetLarge_8u(val, pDst, len);
        else
            ownsFillPattern<1>(ownsBroadcast(val), pDst, size_t(len));
    });
}

ZYLSIGNAL_API StatusCode zylsSet_16s(int16_t val, int16_t* pDst, int32_t len)
{
    // The cast keeps the bit pattern, so -1 is filled as 0xFFFF.
    const uint16_t bits = static_cast<uint16_t>(val);
    return ownsSetElems(bits, pDst, len, [&] {
        if (__builtin_expect(len > 1048576, 0))
            ownsSetLarge_16s(bits, pDst, len);
        else
            ownsFillPattern<2>(ownsBroadcast(bits), reinterpret_cast<uint8_t*>(pDst), size_t(len) * 2);
    });
}

ZYLSIGNAL_API StatusCode zylsSet_32s(int32_t val, int32_t* pDst, int32_t len)
{
    const uint32_t bits = static_cast<uint32_t>(val);
    return ownsSetElems(bits, pDst, len, [&] {
        if (__builtin_expect(len > 524288, 0))
            ownsSetLarge_32s(bits, pDst, len);
        else
            ownsFillPattern<4>(ownsBroadcast(bits), reinterpret_cast<uint8_t*>(pDst), size_t(len) * 4);
    });
}

ZYLSIGNAL_API StatusCode zylsSet_32f(float val, float* pDst, int32_t len)
{
    // Filling the raw bits lets floats share the 32-bit integer fill, with every element receiving
    // exactly the bits of val.
    const uint32_t bits = ownsBits32(val);
    return ownsSetElems(bits, pDst, len, [&] {
        if (__builtin_expect(len > 524288, 0))
            ownsSetLarge_32s(bits, pDst, len);
        else
            ownsFillPattern<4>(ownsBroadcast(bits), reinterpret_cast<uint8_t*>(pDst), size_t(len) * 4);
    });
}

ZYLSIGNAL_API StatusCode zylsSet_16sc(Zyl16sc val, Zyl16sc* pDst, int32_t len)
{
    // Both 16-bit parts travel as one 32-bit element, which keeps their order in memory. Anything
    // over 64 elements, or 256 bytes, goes straight to ownsSetLarge_32s.
    const uint32_t bits = ownsBits32(val);
    return ownsSetElems(bits, pDst, len, [&] { ownsSetLarge_32s(bits, pDst, len); });
}

ZYLSIGNAL_API StatusCode zylsSet_32sc(Zyl32sc val, Zyl32sc* pDst, int32_t len)
{
    // With 8-byte elements the inline fills end at 32 elements; from 33 on ownsSetLarge_64s takes
    // over.
    const uint64_t bits = ownsBits64(val);
    return ownsSetElems(bits, pDst, len, [&] { ownsSetLarge_64s(bits, pDst, len); });
}

ZYLSIGNAL_API StatusCode zylsSet_32fc(Zyl32fc val, Zyl32fc* pDst, int32_t len)
{
    const uint64_t bits = ownsBits64(val);
    return ownsSetElems(bits, pDst, len, [&] { ownsSetLarge_64s(bits, pDst, len); });
}

ZYLSIGNAL_API StatusCode zylsSet_64s(int64_t val, int64_t* pDst, int32_t len)
{
    const uint64_t bits = static_cast<uint64_t>(val);
    return ownsSetElems(bits, pDst, len, [&] { ownsSetLarge_64s(bits, pDst, len); });
}

ZYLSIGNAL_API StatusCode zylsSet_64f(double val, double* pDst, int32_t len)
{
    const uint64_t bits = ownsBits64(val);
    return ownsSetElems(bits, pDst, len, [&] { ownsSetLarge_64s(bits, pDst, len); });
}

// The 16-byte value is read once before the fill starts, so it may lie inside
// the destination.
ZYLSIGNAL_API StatusCode zylsSet_64sc(const Zyl64sc* pVal, Zyl64sc* pDst, int32_t len)
{
    // ownsSetElems takes raw elements of 1 to 8 bytes, so the 16-byte forms make their own checks.
    // The value comes by pointer and is tested for null along with the destination.
    if (!pVal || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const Zyl64sc v = *pVal;
    // Takes every length, short ones included; the count is in elements.
    ownsSetLarge_64sc(&v, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSet_64fc(const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len)
{
    if (!pVal || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const Zyl64fc v = *pVal;
    // Shares the fill of the integer form, since only the 16 bytes of the value matter.
    ownsSetLarge_64sc(&v, pDst, len);
    return StatusOk;
}

// ---- zero ------------------------------------------------------------------------

ZYLSIGNAL_API ZYL_SHORT_CALL_ENTRY StatusCode zylsZero_8u(uint8_t* pDst, int32_t len) { return ownsZeroElems(pDst, len); }
// Zero bytes are also the value 0.0 in the floating-point formats, so one body serves integer,
// real and complex elements.
ZYLSIGNAL_API StatusCode zylsZero_16s(int16_t* pDst, int32_t len) { return ownsZeroElems(pDst, len); }
ZYLSIGNAL_API StatusCode zylsZero_16sc(Zyl16sc* pDst, int32_t len) { return ownsZeroElems(pDst, len); }
ZYLSIGNAL_API StatusCode zylsZero_32s(int32_t* pDst, int32_t len) { return ownsZeroElems(pDst, len); }
ZYLSIGNAL_API StatusCode zylsZero_32f(float* pDst, int32_t len) { return ownsZeroElems(pDst, len); }
ZYLSIGNAL_API StatusCode zylsZero_32sc(Zyl32sc* pDst, int32_t len) { return ownsZeroElems(pDst, len); }
ZYLSIGNAL_API StatusCode zylsZero_32fc(Zyl32fc* pDst, int32_t len) { return ownsZeroElems(pDst, len); }
ZYLSIGNAL_API StatusCode zylsZero_64s(int64_t* pDst, int32_t len) { return ownsZeroElems(pDst, len); }
ZYLSIGNAL_API StatusCode zylsZero_64f(double* pDst, int32_t len) { return ownsZeroElems(pDst, len); }
ZYLSIGNAL_API StatusCode zylsZero_64sc(Zyl64sc* pDst, int32_t len) { return ownsZeroElems(pDst, len); }
ZYLSIGNAL_API StatusCode zylsZero_64fc(Zyl64fc* pDst, int32_t len) { return ownsZeroElems(pDst, len); }

// Each chunk is zeroed by its own call, so ownsZeroBody chooses its path by the size of the chunk,
// not of the whole vector.
ZYLSIGNAL_API StatusCode zylsZero_32f_L(float* pDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t off, int32_t n) { return zylsZero_32f(pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsZero_32fc_L(Zyl32fc* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t off, int32_t n) { return zylsZero_32fc(pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsZero_64f_L(double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t off, int32_t n) { return zylsZero_64f(pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsZero_64fc_L(Zyl64fc* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t off, int32_t n) { return zylsZero_64fc(pDst + off, n); });
}

// ---- bit strings -------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsCopyLE_1u(const uint8_t* pSrc, int32_t srcBitOffset, uint8_t* pDst, int32_t dstBitOffset, int32_t len)
{
    // Offset 0 names bit 0x80 of the first byte.
    return ownsCopyBits<BitOrder::MsbFirst>(pSrc, srcBitOffset, pDst, dstBitOffset, len);
}

ZYLSIGNAL_API StatusCode zylsCopyBE_1u(const uint8_t* pSrc, int32_t srcBitOffset, uint8_t* pDst, int32_t dstBitOffset, int32_t len)
{
    // Offset 0 names bit 0x01 of the first byte.
    return ownsCopyBits<BitOrder::LsbFirst>(pSrc, srcBitOffset, pDst, dstBitOffset, len);
}

} // extern "C"
