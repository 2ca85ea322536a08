// Pattern matching: the number of differing bits (Hamming distance) of every
// pattern entry against every source entry, as 16-bit counts.
//
// Entries of 8192 bytes and more can differ in more than 65535 bits; those
// counts saturate at 65535 instead of wrapping (a wrapped count of 0 would
// read as "identical"). Products of lengths and sizes are 64-bit.
#include "zylsignal.h"

#include <cstdint>
#include <cstring>

namespace {

inline uint64_t ownsLoad64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// The last size mod 8 bytes of an entry, assembled into one word.
inline uint64_t ownsLoadTail(const uint8_t* p, int32_t n)
{
    uint64_t v = 0;
    std::memcpy(&v, p, size_t(n));
    return v;
}

inline uint16_t ownsSatCount(uint64_t c)
{
    return uint16_t(c > 65535 ? 65535 : c);
}

// Distance of two entries of `size` bytes.
inline uint64_t ownsDistance(const uint8_t* a, const uint8_t* b, int32_t size)
{
    uint64_t c0 = 0, c1 = 0;
    int32_t i = 0;
    for (; i + 16 <= size; i += 16) {
        c0 += uint64_t(__builtin_popcountll(ownsLoad64(a + i) ^ ownsLoad64(b + i)));
        c1 += uint64_t(__builtin_popcountll(ownsLoad64(a + i + 8) ^ ownsLoad64(b + i + 8)));
    }
    if (i + 8 <= size) {
        c0 += uint64_t(__builtin_popcountll(ownsLoad64(a + i) ^ ownsLoad64(b + i)));
        i += 8;
    }
    if (i < size)
        c1 += uint64_t(__builtin_popcountll(ownsLoadTail(a + i, size - i) ^ ownsLoadTail(b + i, size - i)));
    return c0 + c1;
}

// Any size and steps: one pattern at a time against all sources in order.
void ownsPatternMatchAny_8u16u(const uint8_t* pat, int32_t patternStep, int32_t patternLen, const uint8_t* src,
                               int32_t srcStep, int32_t srcLen, int32_t patternSize, uint16_t* dst)
{
    for (int32_t p = 0; p < patternLen; ++p) {
        const uint8_t* pp = pat + int64_t(p) * patternStep;
        uint16_t* row = dst + int64_t(p) * srcLen;
        for (int32_t s = 0; s < srcLen; ++s)
            row[s] = ownsSatCount(ownsDistance(pp, src + int64_t(s) * srcStep, patternSize));
    }
}

// Contiguous entries of W 64-bit words (32 or 64 bytes): the pattern's words
// stay in registers across the row.
template <int W>
void ownsPatternMatchRows(const uint8_t* pat, int32_t patternLen, const uint8_t* src, int32_t srcLen, uint16_t* dst)
{
    constexpr int64_t bytes = 8 * W;
    for (int32_t p = 0; p < patternLen; ++p) {
        uint64_t w[W];
        for (int j = 0; j < W; ++j)
            w[j] = ownsLoad64(pat + p * bytes + 8 * j);
        uint16_t* row = dst + int64_t(p) * srcLen;
        const uint8_t* s = src;
        for (int32_t i = 0; i < srcLen; ++i, s += bytes) {
            uint32_t c = 0;
            for (int j = 0; j < W; ++j)
                c += uint32_t(__builtin_popcountll(w[j] ^ ownsLoad64(s + 8 * j)));
            row[i] = uint16_t(c);
        }
    }
}

// Entries of exactly 32 or 64 bytes stored back to back. The strategies the
// method selects give the same counts; with 64-bit population counts in
// every machine of the target the direct rows are the fastest of them, so
// the method and the feature query only keep the interface.
void ownsPatternMatchBlock_8u16u(const uint8_t* pat, int32_t patternLen, const uint8_t* src, int32_t srcLen,
                                 int32_t patternSize, uint16_t* dst, int32_t method, uint8_t* buffer)
{
    (void)method;
    (void)buffer;
    (void)ownGetFeature(FeatureBytePermute);
    if (patternSize == 32)
        ownsPatternMatchRows<4>(pat, patternLen, src, srcLen, dst);
    else
        ownsPatternMatchRows<8>(pat, patternLen, src, srcLen, dst);
}

} // namespace

extern "C" {

// The size is refused with StatusSizeOverflow when it does not fit the
// int32 answer (the product is formed in 64 bits).
ZYLSIGNAL_API StatusCode zylsPatternMatchGetBufferSize(int32_t srcLen, int32_t patternLen, int32_t patternSize, int32_t method,
                                                       int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (srcLen < 1 || patternLen < 1 || patternSize < 1 || patternSize > 65535)
        return StatusBadSize;
    if (uint32_t(method) > 2)
        return StatusBadArgument;
    const int64_t size = (int64_t(patternSize) * (int64_t(srcLen) + 32 * int64_t(patternLen) + 64) + 63) & ~int64_t(63);
    if (size > INT32_MAX)
        return StatusSizeOverflow;
    *pBufferSize = int32_t(size);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsPatternMatch_8u16u(const uint8_t* pSrc, int32_t srcStep, int32_t srcLen, const uint8_t* pPattern,
                                                int32_t patternStep, int32_t patternLen, int32_t patternSize, uint16_t* pDst,
                                                int32_t method, uint8_t* pBuffer)
{
    if (!pSrc || !pPattern || !pDst || !pBuffer)
        return StatusNullPointer;
    if (patternStep < 1 || srcStep < 1)
        return StatusBadStep;
    if (patternLen < 1 || srcLen < 1 || patternSize < 1 || patternSize > 65535)
        return StatusBadSize;
    if (uint32_t(method) > 2)
        return StatusBadArgument;
    if ((patternSize == 32 || patternSize == 64) && patternStep == patternSize && srcStep == patternSize)
        ownsPatternMatchBlock_8u16u(pPattern, patternLen, pSrc, srcLen, patternSize, pDst, method, pBuffer);
    else
        ownsPatternMatchAny_8u16u(pPattern, patternStep, patternLen, pSrc, srcStep, srcLen, patternSize, pDst);
    return StatusOk;
}

} // extern "C"
