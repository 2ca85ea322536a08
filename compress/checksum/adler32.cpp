// Adler-32 (RFC 1950) as a running value: high half the sum B, low half the
// sum A, both modulo 65521; 1 starts the checksum.
//
// The vector loop takes 64 bytes a step: byte sums by sum of absolute
// differences, weighted sums by multiply-add with the weights 32 down to 1,
// and the sum of A before each 32 bytes, which adds 32 A to B. The sums are
// reduced after every block of at most 5504 bytes, so no lane overflows.
#include "zylcompress.h"

#include <immintrin.h>

#include <cstdint>

namespace {

constexpr uint32_t kBase = 65521;
constexpr int64_t kBlock = 5504; // 86 steps of 64 bytes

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
void ownsAdlerBlock(uint32_t& a, uint32_t& b, const uint8_t* p, int64_t n)
{
    const __m256i w = _mm256_set_epi8(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                      22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32);
    const __m256i ones = _mm256_set1_epi16(1);
    const __m256i zero = _mm256_setzero_si256();
    __m256i vs1 = _mm256_setzero_si256(), vs2 = _mm256_setzero_si256();
    __m256i vps = _mm256_setzero_si256(), vs2b = _mm256_setzero_si256();
    for (int64_t i = 0; i < n; i += 64) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 32));
        // A before each 32 bytes: once before x, once before y (after x).
        vps = _mm256_add_epi32(vps, _mm256_slli_epi32(vs1, 1));
        const __m256i sx = _mm256_sad_epu8(x, zero);
        vps = _mm256_add_epi32(vps, sx);
        vs1 = _mm256_add_epi32(vs1, _mm256_add_epi32(sx, _mm256_sad_epu8(y, zero)));
        vs2 = _mm256_add_epi32(vs2, _mm256_madd_epi16(_mm256_maddubs_epi16(x, w), ones));
        vs2b = _mm256_add_epi32(vs2b, _mm256_madd_epi16(_mm256_maddubs_epi16(y, w), ones));
    }
    const uint64_t steps = static_cast<uint64_t>(n / 32);
    const uint64_t bsum = uint64_t(b) + uint64_t(a) * 32 * steps + 32 * uint64_t(hsum(vps)) + hsum(vs2) + hsum(vs2b);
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
