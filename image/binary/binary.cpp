// Gray images and bit-packed binary images. A binary row holds pixel x at
// bit (o + x) mod 8 (bit 0 the least significant) of byte (o + x) / 8, with
// o the bit offset mod 8 (the byte part of the offset is not applied).
// GrayToBin sets a pixel's bit when the gray pixel is above the threshold
// (8u and 16u unsigned, 16s signed, 32f ordered, so NaN gives 0) and keeps
// every bit outside the region; BinToGray writes the value for 1 bits or
// for 0 bits and reads only the bytes that hold the region's bits.
//
// Rows go 64 pixels at a time: the comparison results of a chunk gathered
// into one 64-bit word by vector compares, then written at the chunk's bit
// position, merging only the bytes the chunk shares with bits outside it;
// the other way one word read and spread by vector selects.
#include "zylimage.h"

#include "image/frame/roi.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace {

using u128 = unsigned __int128;

// The nb bits of `bits` (nb <= 64) into bit positions o .. o + nb - 1 of
// the bytes at row, every other bit kept.
inline void putBits(uint8_t* row, int o, uint64_t bits, int nb)
{
    const u128 mask = ((u128(1) << nb) - 1) << o;
    const u128 val = u128(bits) << o;
    const int nbytes = (o + nb + 7) / 8;
    for (int i = 0; i < nbytes; ++i) {
        const uint8_t m = uint8_t(mask >> (8 * i)), v = uint8_t(val >> (8 * i));
        row[i] = m == 0xFF ? v : uint8_t((row[i] & ~m) | (v & m));
    }
}

// The nb bits (nb <= 64) from bit position o of the bytes at row, reading
// only the bytes that hold them.
inline uint64_t getBits(const uint8_t* row, int o, int nb)
{
    const int nbytes = (o + nb + 7) / 8;
    u128 v = 0;
    for (int i = 0; i < nbytes; ++i)
        v |= u128(row[i]) << (8 * i);
    v >>= o;
    return nb == 64 ? uint64_t(v) : uint64_t(v) & ((uint64_t(1) << nb) - 1);
}

// ---- comparisons -----------------------------------------------------------------

// Bit i of the result: pixel i of the n (<= 64) above the threshold.
template <class T>
uint64_t compareChunk(const T* s, int n, T t)
{
    uint64_t bits = 0;
    int i = 0;
#if defined(__AVX2__)
    if (n == 64) {
        if constexpr (sizeof(T) == 1) {
            const __m256i flip = _mm256_set1_epi8(char(0x80));
            const __m256i tv = _mm256_xor_si256(_mm256_set1_epi8(char(t)), flip);
            for (; i < 64; i += 32) {
                const __m256i x = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), flip);
                bits |= uint64_t(uint32_t(_mm256_movemask_epi8(_mm256_cmpgt_epi8(x, tv)))) << i;
            }
        } else if constexpr (sizeof(T) == 2) {
            const __m256i flip = _mm256_set1_epi16(std::is_signed_v<T> ? 0 : short(0x8000));
            const __m256i tv = _mm256_xor_si256(_mm256_set1_epi16(short(t)), flip);
            for (; i < 64; i += 32) {
                const __m256i a = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), flip);
                const __m256i b =
                    _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i + 16)), flip);
                const __m256i m = _mm256_packs_epi16(_mm256_cmpgt_epi16(a, tv), _mm256_cmpgt_epi16(b, tv));
                bits |= uint64_t(uint32_t(_mm256_movemask_epi8(_mm256_permute4x64_epi64(m, 0xD8)))) << i;
            }
        } else {
            const __m256 tv = _mm256_set1_ps(t);
            for (; i < 64; i += 8) {
                const __m256 x = _mm256_loadu_ps(s + i);
                bits |= uint64_t(uint32_t(_mm256_movemask_ps(_mm256_cmp_ps(x, tv, _CMP_GT_OQ)))) << i;
            }
        }
        return bits;
    }
#endif
    for (; i < n; ++i)
        if (s[i] > t) // false for a NaN on either side
            bits |= uint64_t(1) << i;
    return bits;
}

template <class T>
StatusCode grayToBin(const T* s, int32_t ss, uint8_t* d, int32_t ds, int32_t offset, RoiSize roi, T t)
{
    if (!s || !d)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (ss < 1 || ds < 1)
        return StatusBadStep;
    if (offset < 0)
        return StatusBadSize;
    const int o = offset % 8;
    for (int64_t y = 0; y < roi.height; ++y) {
        const T* sr = ownRowPtr(s, ss, y);
        uint8_t* dr = d + y * int64_t(ds);
        for (int64_t x = 0; x < roi.width; x += 64) {
            const int n = int(std::min<int64_t>(64, roi.width - x));
            putBits(dr + x / 8, o, compareChunk(sr + x, n, t), n);
        }
    }
    return StatusOk;
}

// ---- expansion ---------------------------------------------------------------------

// Pixel i of n (<= 64) takes v1 where bit i is set, else v0.
template <class T>
void spreadChunk(uint64_t bits, int n, T* d, T v0, T v1)
{
    int i = 0;
#if defined(__AVX2__)
    if (n == 64) {
        if constexpr (sizeof(T) == 1) {
            const __m256i a = _mm256_set1_epi8(char(v0)), b = _mm256_set1_epi8(char(v1));
            const __m256i rep = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,
                                                 3, 3, 3, 3, 3, 3, 3, 3);
            const __m256i bit = _mm256_set1_epi64x(int64_t(0x8040201008040201ull));
            for (; i < 64; i += 32) {
                const __m256i w = _mm256_shuffle_epi8(_mm256_set1_epi32(int32_t(uint32_t(bits >> i))), rep);
                const __m256i m = _mm256_cmpeq_epi8(_mm256_and_si256(w, bit), bit);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_blendv_epi8(a, b, m));
            }
        } else if constexpr (sizeof(T) == 2) {
            const __m256i a = _mm256_set1_epi16(short(v0)), b = _mm256_set1_epi16(short(v1));
            const __m256i bit = _mm256_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384,
                                                  short(0x8000));
            for (; i < 64; i += 16) {
                const __m256i w = _mm256_set1_epi16(short(uint16_t(bits >> i)));
                const __m256i m = _mm256_cmpeq_epi16(_mm256_and_si256(w, bit), bit);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_blendv_epi8(a, b, m));
            }
        } else {
            const __m256 a = _mm256_set1_ps(v0), b = _mm256_set1_ps(v1);
            const __m256i bit = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
            for (; i < 64; i += 8) {
                const __m256i w = _mm256_set1_epi32(int32_t(uint32_t(bits >> i) & 0xFF));
                const __m256i m = _mm256_cmpeq_epi32(_mm256_and_si256(w, bit), bit);
                _mm256_storeu_ps(d + i, _mm256_blendv_ps(a, b, _mm256_castsi256_ps(m)));
            }
        }
        return;
    }
#endif
    for (; i < n; ++i)
        d[i] = (bits >> i & 1) ? v1 : v0;
}

template <class T>
StatusCode binToGray(const uint8_t* s, int32_t ss, int32_t offset, T* d, int32_t ds, RoiSize roi, T v0, T v1)
{
    if (!s || !d)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (ss < 1 || ds < 1)
        return StatusBadStep;
    if (offset < 0)
        return StatusBadSize;
    const int o = offset % 8;
    for (int64_t y = 0; y < roi.height; ++y) {
        const uint8_t* sr = s + y * int64_t(ss);
        T* dr = ownRowPtr(d, ds, y);
        for (int64_t x = 0; x < roi.width; x += 64) {
            const int n = int(std::min<int64_t>(64, roi.width - x));
            spreadChunk(getBits(sr + x / 8, o, n), n, dr + x, v0, v1);
        }
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliGrayToBin_8u1u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, uint8_t threshold)
{
    return grayToBin(pSrc, srcStep, pDst, dstStep, dstBitOffset, roiSize, threshold);
}
ZYLIMAGE_API StatusCode zyliGrayToBin_16u1u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, uint16_t threshold)
{
    return grayToBin(pSrc, srcStep, pDst, dstStep, dstBitOffset, roiSize, threshold);
}
ZYLIMAGE_API StatusCode zyliGrayToBin_16s1u_C1R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, int16_t threshold)
{
    return grayToBin(pSrc, srcStep, pDst, dstStep, dstBitOffset, roiSize, threshold);
}
ZYLIMAGE_API StatusCode zyliGrayToBin_32f1u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t dstBitOffset, RoiSize roiSize, float threshold)
{
    return grayToBin(pSrc, srcStep, pDst, dstStep, dstBitOffset, roiSize, threshold);
}
ZYLIMAGE_API StatusCode zyliBinToGray_1u8u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t value0, uint8_t value1)
{
    return binToGray(pSrc, srcStep, srcBitOffset, pDst, dstStep, roiSize, value0, value1);
}
ZYLIMAGE_API StatusCode zyliBinToGray_1u16u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t value0, uint16_t value1)
{
    return binToGray(pSrc, srcStep, srcBitOffset, pDst, dstStep, roiSize, value0, value1);
}
ZYLIMAGE_API StatusCode zyliBinToGray_1u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t value0, int16_t value1)
{
    return binToGray(pSrc, srcStep, srcBitOffset, reinterpret_cast<uint16_t*>(pDst), dstStep, roiSize, uint16_t(value0), uint16_t(value1));
}
ZYLIMAGE_API StatusCode zyliBinToGray_1u32f_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t srcBitOffset, float* pDst, int32_t dstStep, RoiSize roiSize, float value0, float value1)
{
    return binToGray(pSrc, srcStep, srcBitOffset, pDst, dstStep, roiSize, value0, value1);
}

} // extern "C"
