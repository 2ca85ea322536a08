// Adler-32 (RFC 1950) as a running value: high half the sum B, low half the
// sum A, both modulo 65521; 1 starts the checksum.
//
// The vector loop takes 64 bytes a step: byte sums by sum of absolute
// differences, weighted sums by multiply-add with the weights 32 down to 1,
// and the sum of A before each 32 bytes, which adds 32 A to B. The sums are
// reduced after every block of at most 8 KiB, so no lane overflows.
#include "zylcompress.h"

#include <immintrin.h>

#include <cstdint>

namespace {

constexpr uint32_t kBase = 65521;
constexpr int64_t kBlock = 8192; // 128 steps of 64 bytes

void ownsAdlerScalar(uint32_t& a, uint32_t& b, const uint8_t* p, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        a += p[i];
        b += a;
    }
}

#if defined(__AVX2__)
inline uint32_t hsum(__m256i v)
{
    __m128i s = _mm_add_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0x4E));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0xB1));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(s));
}

// A and B (reduced on entry) over n bytes, n a multiple of 64 up to kBlock.
// Bytes are summed per position in 16-bit lanes (at most 128 steps,
// so no lane passes 32767, the multiply-add reads them signed) and weighted once at the end of the block.
void ownsAdlerBlock(uint32_t& a, uint32_t& b, const uint8_t* p, int64_t n)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i vs1 = zero, vps = zero;
    __m256i lo0 = zero, hi0 = zero, lo1 = zero, hi1 = zero;
    int64_t i = 0;
    // Two steps an iteration while they fit: the second adds the first's
    // byte sum to A before its own.
    for (; i + 128 <= n; i += 128) {
        const __m256i x0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i y0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 32));
        const __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 64));
        const __m256i y1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 96));
        const __m256i s0 = _mm256_add_epi32(_mm256_sad_epu8(x0, zero), _mm256_sad_epu8(y0, zero));
        const __m256i s1 = _mm256_add_epi32(_mm256_sad_epu8(x1, zero), _mm256_sad_epu8(y1, zero));
        vps = _mm256_add_epi32(vps, _mm256_add_epi32(_mm256_slli_epi32(vs1, 1), s0));
        vs1 = _mm256_add_epi32(vs1, _mm256_add_epi32(s0, s1));
        lo0 = _mm256_add_epi16(lo0, _mm256_add_epi16(_mm256_unpacklo_epi8(x0, zero), _mm256_unpacklo_epi8(x1, zero)));
        hi0 = _mm256_add_epi16(hi0, _mm256_add_epi16(_mm256_unpackhi_epi8(x0, zero), _mm256_unpackhi_epi8(x1, zero)));
        lo1 = _mm256_add_epi16(lo1, _mm256_add_epi16(_mm256_unpacklo_epi8(y0, zero), _mm256_unpacklo_epi8(y1, zero)));
        hi1 = _mm256_add_epi16(hi1, _mm256_add_epi16(_mm256_unpackhi_epi8(y0, zero), _mm256_unpackhi_epi8(y1, zero)));
    }
    for (; i < n; i += 64) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 32));
        // A before each 64 bytes.
        vps = _mm256_add_epi32(vps, vs1);
        vs1 = _mm256_add_epi32(vs1, _mm256_add_epi32(_mm256_sad_epu8(x, zero), _mm256_sad_epu8(y, zero)));
        lo0 = _mm256_add_epi16(lo0, _mm256_unpacklo_epi8(x, zero));
        hi0 = _mm256_add_epi16(hi0, _mm256_unpackhi_epi8(x, zero));
        lo1 = _mm256_add_epi16(lo1, _mm256_unpacklo_epi8(y, zero));
        hi1 = _mm256_add_epi16(hi1, _mm256_unpackhi_epi8(y, zero));
    }
    // Weights 64 - i of the positions the unpacks gathered (per 128-bit lane:
    // bytes 0-7 and 16-23 in the low unpack, 8-15 and 24-31 in the high one;
    // the second 32 bytes 32 lower).
    const __m256i wlo = _mm256_setr_epi16(64, 63, 62, 61, 60, 59, 58, 57, 48, 47, 46, 45, 44, 43, 42, 41);
    const __m256i whi = _mm256_setr_epi16(56, 55, 54, 53, 52, 51, 50, 49, 40, 39, 38, 37, 36, 35, 34, 33);
    const __m256i k32 = _mm256_set1_epi16(32);
    const __m256i ws = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_madd_epi16(lo0, wlo), _mm256_madd_epi16(hi0, whi)),
        _mm256_add_epi32(_mm256_madd_epi16(lo1, _mm256_sub_epi16(wlo, k32)),
                         _mm256_madd_epi16(hi1, _mm256_sub_epi16(whi, k32))));
    const uint64_t steps = static_cast<uint64_t>(n / 64);
    const uint64_t bsum = uint64_t(b) + uint64_t(a) * 64 * steps + 64 * uint64_t(hsum(vps)) + hsum(ws);
    a = static_cast<uint32_t>((a + uint64_t(hsum(vs1))) % kBase);
    b = static_cast<uint32_t>(bsum % kBase);
}
#endif

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsAdler32_8u(const uint8_t* pSrc, int srcLen, uint32_t* pAdler)
{
    if (!pAdler)
        return StatusNullPointer;
    if (!pSrc) {
        *pAdler = 1;
        return StatusOk;
    }
    uint32_t a = *pAdler & 0xFFFF, b = *pAdler >> 16;
    a %= kBase;
    b %= kBase;
    int64_t n = srcLen > 0 ? srcLen : 0;
    const uint8_t* p = pSrc;
#if defined(__AVX2__)
    while (n >= 64) {
        const int64_t m = n >= kBlock ? kBlock : n & ~int64_t(63);
        ownsAdlerBlock(a, b, p, m);
        p += m;
        n -= m;
    }
#endif
    while (n > 0) {
        const int64_t m = n > 5536 ? 5536 : n;
        ownsAdlerScalar(a, b, p, m);
        a %= kBase;
        b %= kBase;
        p += m;
        n -= m;
    }
    *pAdler = (b << 16) | a;
    return StatusOk;
}
