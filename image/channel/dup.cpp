// Channel duplication: every channel of destination pixel (x, y) = source
// element (x, y), for three and four 8-bit channels (the fourth written like
// the others). Steps are not checked: any value, zero and negative
// included, is used as given.
//
// 32 source bytes a step: each 16-byte half is spread over the destination
// by in-lane byte shuffles (byte j of a piece takes source byte j / 3 or
// j / 4); the rest of a row goes byte by byte. Exactly the region's bytes
// are read and written.
#include "zylimage.h"

#include <immintrin.h>

#include <cstdint>

namespace {

template <int C>
void dupRow(const uint8_t* s, uint8_t* d, int64_t n)
{
    int64_t j = 0;
#if defined(__AVX2__)
    // Destination piece m (32 bytes) takes its bytes from source bytes
    // (32m + i) / C; within the 32 source bytes of a step that is one or
    // both 16-byte halves, broadcast to the lanes that need them.
    alignas(32) int8_t mask[C][32];
    int sel[C];
    for (int m = 0; m < C; ++m) {
        const int lo = (32 * m) / C / 16, hi = (32 * m + 31) / C / 16;
        sel[m] = lo * 2 + hi; // 0: low half in both lanes, 1: as loaded, 3: high half in both
        for (int L = 0; L < 2; ++L)
            for (int i = 0; i < 16; ++i) {
                const int src = (32 * m + 16 * L + i) / C;
                mask[m][16 * L + i] = int8_t(src % 16);
            }
    }
    __m256i masks[C];
    for (int m = 0; m < C; ++m)
        masks[m] = _mm256_load_si256(reinterpret_cast<const __m256i*>(mask[m]));
    for (; j + 32 <= n; j += 32) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + j));
        const __m256i lo = _mm256_permute2x128_si256(x, x, 0x00), hi = _mm256_permute2x128_si256(x, x, 0x11);
        uint8_t* o = d + j * C;
        for (int m = 0; m < C; ++m) {
            const __m256i v = sel[m] == 0 ? lo : sel[m] == 3 ? hi : x;
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + 32 * m), _mm256_shuffle_epi8(v, masks[m]));
        }
    }
#endif
    for (; j < n; ++j)
        for (int c = 0; c < C; ++c)
            d[j * C + c] = s[j];
}

template <int C>
StatusCode dup(const uint8_t* s, int32_t ss, uint8_t* d, int32_t ds, RoiSize roi)
{
    if (!s || !d)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    for (int64_t y = 0; y < roi.height; ++y)
        dupRow<C>(s + y * int64_t(ss), d + y * int64_t(ds), roi.width);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliDup_8u_C1C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return dup<3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliDup_8u_C1C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return dup<4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

} // extern "C"
