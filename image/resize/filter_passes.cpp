// The resize filter's two passes. Vertical: one general loop over the
// phases' 9-bit integer weights. Horizontal: dedicated kernels with built-in
// 8-bit weights for the common ratios (whole steps; what is left of a row
// takes the 9-bit weights of the same window), a general loop for the rest.
// Inputs lie in bordered copies, so no tap needs a bounds test.
#include "image/resize/filter.h"
#include "image/resize/filter_tables.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace {

// Divides a sum of 9-bit weights by 512, with halves rounded up: 102400 gives 200. The clamp is
// needed because the weights' negative lobes can push a sum below 0 or above 255; -300 shifts to
// -1 and becomes 0.
inline uint8_t round9(int32_t s)
{
    const int32_t v = (s + 256) >> 9;
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// The same for the 8-bit weights, so the divisor is 256 and the half is 128.
inline uint8_t round8(int32_t s)
{
    const int32_t v = (s + 128) >> 8;
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// One destination row of the vertical pass from taps rows first,
// first + step, ...
void colRow(const uint8_t* first, int64_t step, uint8_t* d, int32_t width, const int32_t* w, int32_t taps)
{
    int32_t x = 0;
#if defined(__AVX2__)
    const __m256i half = _mm256_set1_epi32(256);
    // Sixteen pixels at a time, and only while all sixteen lie inside the row, so neither loads
    // nor stores pass width. The scalar loop below finishes the row with the same result.
    for (; x + 16 <= width; x += 16) {
        // Starting the sums at 256 builds in the rounding that round9 adds at the end.
        __m256i lo = half, hi = half;
        const uint8_t* p = first + x;
        int32_t k = 0;
        for (; k + 2 <= taps; k += 2, p += 2 * step) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + step));
            // Packs two weights into one 32-bit lane for the multiply-add. The cast to uint16_t
            // keeps the sign bits of a negative w[k] out of its neighbour: -3 and 5 give
            // 0x0005FFFD. Both weights must fit 16 bits.
            const __m256i wp = _mm256_set1_epi32(int32_t(uint32_t(uint16_t(w[k])) | uint32_t(w[k + 1]) << 16));
            // Interleaving the two rows puts a pixel's upper and lower sample side by side, so one
            // multiply-add yields w[k] * a + w[k + 1] * b for that pixel.
            lo = _mm256_add_epi32(lo, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_unpacklo_epi8(a, b)), wp));
            hi = _mm256_add_epi32(hi, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_unpackhi_epi8(a, b)), wp));
        }
        // An odd tap count, as 2r + 1 is, leaves one row over. It is paired with zeros so that no
        // row beyond the last tap is read.
        if (k < taps) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m256i wp = _mm256_set1_epi32(int32_t(uint16_t(w[k])));
            const __m128i z = _mm_setzero_si128();
            lo = _mm256_add_epi32(lo, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_unpacklo_epi8(a, z)), wp));
            hi = _mm256_add_epi32(hi, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_unpackhi_epi8(a, z)), wp));
        }
        // Lanes: lo holds pixels 0-3 | 4-7, hi 8-11 | 12-15.
        const __m256i v = _mm256_packs_epi32(_mm256_srai_epi32(lo, 9), _mm256_srai_epi32(hi, 9));
        // The two saturating packs do the clamping to 0 .. 255. They work within 128-bit lanes, so
        // the pixels come out as 0-3, 8-11 in one lane and 4-7, 12-15 in the other, and the
        // permute restores their order.
        const __m256i u = _mm256_packus_epi16(v, v);
        const __m256i o = _mm256_permutevar8x32_epi32(u, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm256_castsi256_si128(o));
    }
#endif
    for (; x < width; ++x) {
        int32_t s = 0;
        const uint8_t* p = first + x;
        for (int32_t k = 0; k < taps; ++k, p += step)
            s += w[k] * int32_t(*p);
        d[x] = round9(s);
    }
}

// Outputs x0 .. x0 + M - 1 of the general rule: one period of a row.
inline void generalPeriod(const uint8_t* in, uint8_t* out, int64_t x0, int64_t P, const ResizeFilterAxis& a,
                          int32_t firstTap, int32_t taps)
{
    for (int32_t p = 0; p < a.dstPeriod; ++p) {
        const int32_t* w = a.phaseIntWeights[p] + firstTap;
        // Weights and source advance by the same firstTap, so a narrower window still meets its
        // own weights. For the first outputs this address lies left of in, inside the border.
        const uint8_t* s = in + P * a.srcPeriod + a.phaseBase[p] - a.radius + firstTap;
        int32_t sum = 0;
        for (int32_t k = 0; k < taps; ++k)
            sum += w[k] * int32_t(s[k]);
        out[x0 + p] = round9(sum);
    }
}

// General loop: whole periods while the period's first output is inside
// the row (the row is a whole number of periods).
void generalRows(const uint8_t* src, uint8_t* dst, int64_t srcStep, int64_t dstStep, int32_t width, int32_t height,
                 const ResizeFilterAxis& a, int32_t firstTap, int32_t taps)
{
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* in = src + y * srcStep;
        uint8_t* out = dst + y * dstStep;
        // The step is the reduced period, which divides the row length the spec was built for.
        // With any other width the last period would write past the row.
        for (int64_t P = 0; P * a.dstPeriod < width; ++P)
            generalPeriod(in, out, P * a.dstPeriod, P, a, firstTap, taps);
    }
}

// Dedicated upscaling kernel m:M with B outputs a step: six taps from
// base - 2 with the 8-bit set; the rest of the row in periods with the
// 9-bit weights (taps 1 .. 6).
template <int m, int M, int B>
void upRows(const uint8_t* src, uint8_t* dst, int64_t srcStep, int64_t dstStep, int32_t width, int32_t height,
            const ResizeFilterAxis& a, const int16_t (*K)[6])
{
    int32_t base[M];
    // An enlarging axis has radius 3, so its taps run from base - 3 to base + 3. The kernels drop
    // the first, whose weight is zero between samples and practically zero on one, and start at
    // base - 2.
    for (int j = 0; j < M; ++j)
        base[j] = a.phaseBase[j] - 2;
    // B is a multiple of M, so a step covers whole periods. At 1:2 with B = 16 a row of 38 has 32
    // outputs in full steps, and the last 6 go through generalPeriod as three periods. When B
    // equals M nothing is left over.
    const int64_t full = B == M ? width : int64_t(width) / B * B;
#if defined(__AVX2__)
    // Eight outputs at a time: their six taps lie within 16 bytes from the
    // first one's, spread by byte shuffles into 16-bit pairs, one pair
    // multiply-add per two taps. A chunk's window is loaded only where it
    // ends within the taps of the row's last output.
    constexpr int kChunks = (B + 7) / 8;
    __m256i ctl[kChunks][3], wts[kChunks][3];
    int32_t first[kChunks];
    for (int c = 0; c < kChunks; ++c) {
        // Source offset of the chunk's first tap relative to the start of the step; the shuffle
        // indices below count from there.
        first[c] = (8 * c / M) * m + base[(8 * c) % M];
        alignas(32) int8_t cb[3][32];
        alignas(32) int16_t wb[3][16];
        for (int o = 0; o < 8; ++o) {
            const int oo = 8 * c + o < B ? 8 * c + o : 8 * c; // unused lanes repeat the first output
            const int j = oo % M, rel = (oo / M) * m + base[j] - first[c];
            for (int t = 0; t < 3; ++t) {
                // Output o sits in 128-bit lane o / 4, at 32-bit slot o % 4, and each slot holds
                // two 16-bit samples. For o = 5 this is byte 20, matching weight index 10 in wb.
                const int at = (o / 4) * 16 + (o % 4) * 4;
                cb[t][at] = int8_t(rel + 2 * t);
                // An index with the top bit set makes the shuffle write zero, which widens the
                // sample below it to 16 bits.
                cb[t][at + 1] = -128;
                cb[t][at + 2] = int8_t(rel + 2 * t + 1);
                cb[t][at + 3] = -128;
                wb[t][2 * o] = K[j][2 * t];
                wb[t][2 * o + 1] = K[j][2 * t + 1];
            }
        }
        for (int t = 0; t < 3; ++t) {
            ctl[c][t] = _mm256_load_si256(reinterpret_cast<const __m256i*>(cb[t]));
            wts[c][t] = _mm256_load_si256(reinterpret_cast<const __m256i*>(wb[t]));
        }
    }
    // One past the last tap byte of output width - 1.
    const int64_t rowEnd = int64_t((width - 1) / M) * m + base[(width - 1) % M] + 6;
    const __m256i r128 = _mm256_set1_epi32(128);
#endif
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* in = src + y * srcStep;
        uint8_t* out = dst + y * dstStep;
        int64_t x = 0;
#if defined(__AVX2__)
        for (; x < full; x += B) {
            const int64_t s0 = x / M * m;
            // Testing the last chunk is enough, because bases do not decrease along the row and
            // the earlier window therefore ends no later.
            if (s0 + first[kChunks - 1] + 16 > rowEnd)
                break;
            for (int c = 0; c < kChunks; ++c) {
                // The shuffle cannot move bytes across 128-bit lanes, so both lanes get the same
                // 16 source bytes and each can pick the taps of its four outputs.
                const __m256i win =
                    _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + s0 + first[c])));
                __m256i acc = r128;
                for (int t = 0; t < 3; ++t)
                    acc = _mm256_add_epi32(acc, _mm256_madd_epi16(_mm256_shuffle_epi8(win, ctl[c][t]), wts[c][t]));
                const __m256i v = _mm256_srai_epi32(acc, 8);
                const __m256i p = _mm256_packus_epi16(_mm256_packs_epi32(v, v), _mm256_setzero_si256());
                // After packing, each lane holds its four results in its lowest 32 bits, hence
                // elements 0 and 4.
                const uint32_t lo = uint32_t(_mm256_extract_epi32(p, 0)), hi = uint32_t(_mm256_extract_epi32(p, 4));
                const uint64_t bytes = uint64_t(lo) | uint64_t(hi) << 32;
                const int n = B - 8 * c < 8 ? B - 8 * c : 8;
                // Only the chunk's real outputs are stored. With B = 10 the second chunk writes 2
                // bytes, and the repeated lanes are dropped.
                std::memcpy(out + x + 8 * c, &bytes, size_t(n));
            }
        }
#endif
        // Takes over wherever the vector loop stopped and uses the same 8-bit weights. The switch
        // to 9-bit weights thus depends on the width alone, and the output is the same with and
        // without AVX2.
        for (; x < full; x += B) {
            const uint8_t* s0 = in + x / M * m;
            for (int o = 0; o < B; ++o) {
                const int g = o / M, j = o % M;
                const uint8_t* s = s0 + g * m + base[j];
                int32_t sum = 0;
                for (int k = 0; k < 6; ++k)
                    sum += K[j][k] * int32_t(s[k]);
                out[x + o] = round8(sum);
            }
        }
        // Here x is a multiple of M, so x / M is the period number. First tap 1 with six taps is
        // the same window as base - 2 above.
        for (; x < width; x += M)
            generalPeriod(in, out, x, x / M, a, 1, 6);
    }
}

// Dedicated downscaling kernel M:m: groups of G outputs, window of W taps
// from base + A with the 8-bit set; the rest in periods with the 9-bit
// weights of the same window.
template <int M, int m, int G, int A, int W>
void downRows(const uint8_t* src, uint8_t* dst, int64_t srcStep, int64_t dstStep, int32_t width, int32_t height,
              const ResizeFilterAxis& a, const int16_t (*K)[W])
{
    int32_t base[M];
    // A is the window's first tap relative to the phase's base sample, and is negative in the
    // instances below.
    for (int j = 0; j < M; ++j)
        base[j] = a.phaseBase[j] + A;
    const int64_t full = int64_t(width) / G * G;
    // Index of the window's first tap in the full 9-bit set. At 3:1 the radius is 9 and A is -8,
    // so the tail uses taps 1 to 17 of 19; at 4:1 it is 12 - 10 = 2.
    const int32_t tail = a.radius + A;
#if defined(__AVX2__)
    // Each output's W taps from one or two 16-byte loads, widened to 16 bits
    // and weighed by one pair multiply-add per load against the phase's
    // weights padded with zeros; four outputs' sums reduced together. A load
    // is made only where it ends within the taps of the row's last output.
    constexpr int kLoads = (W + 15) / 16;
    __m256i wv[M][kLoads];
    for (int j = 0; j < M; ++j)
        for (int h = 0; h < kLoads; ++h) {
            alignas(32) int16_t wb[16];
            for (int i = 0; i < 16; ++i)
                wb[i] = 16 * h + i < W ? K[j][16 * h + i] : int16_t(0);
            wv[j][h] = _mm256_load_si256(reinterpret_cast<const __m256i*>(wb));
        }
    int32_t rel[G];
    for (int o = 0; o < G; ++o)
        rel[o] = (o / M) * m + base[o % M];
    const int64_t rowEnd = int64_t((width - 1) / M) * m + base[(width - 1) % M] + W;
    const auto dot = [&](const uint8_t* p, int j) {
        __m256i acc = _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                        wv[j][0]);
        if constexpr (kLoads == 2)
            acc = _mm256_add_epi32(acc, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(
                                                              reinterpret_cast<const __m128i*>(p + 16))),
                                                          wv[j][1]));
        return acc;
    };
    const __m128i r128 = _mm_set1_epi32(128);
#endif
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* in = src + y * srcStep;
        uint8_t* out = dst + y * dstStep;
        int64_t x = 0;
#if defined(__AVX2__)
        for (; x < full; x += G) {
            const int64_t s0 = x / M * m;
            // At 2:1 and width 16, rowEnd is 30 - 5 + 12 = 37. The first group's last load ends at
            // 9 + 16 = 25 and fits; the second's would end at 41, so that group is done by the
            // scalar loop.
            if (s0 + rel[G - 1] + 16 * kLoads > rowEnd)
                break;
            const uint8_t* p = in + s0;
            int o = 0;
            for (; o + 4 <= G; o += 4) {
                // Each dot leaves eight partial sums. Two rounds of horizontal adds bring them to
                // one per output and lane, in output order, and adding the two lanes finishes all
                // four sums at once.
                const __m256i h01 = _mm256_hadd_epi32(dot(p + rel[o], (o) % M), dot(p + rel[o + 1], (o + 1) % M));
                const __m256i h23 =
                    _mm256_hadd_epi32(dot(p + rel[o + 2], (o + 2) % M), dot(p + rel[o + 3], (o + 3) % M));
                const __m256i h = _mm256_hadd_epi32(h01, h23);
                __m128i v = _mm_add_epi32(_mm256_castsi256_si128(h), _mm256_extracti128_si256(h, 1));
                v = _mm_srai_epi32(_mm_add_epi32(v, r128), 8);
                v = _mm_packus_epi16(_mm_packs_epi32(v, v), v);
                const uint32_t b = uint32_t(_mm_cvtsi128_si32(v));
                std::memcpy(out + x + o, &b, 4);
            }
            // Outputs left when G is not a multiple of 4, such as 2 of 6 or 3 of 7. The rounding
            // constant is not added here because round8 brings its own.
            for (; o < G; ++o) {
                const __m256i d = dot(p + rel[o], o % M);
                __m128i v = _mm_add_epi32(_mm256_castsi256_si128(d), _mm256_extracti128_si256(d, 1));
                v = _mm_hadd_epi32(v, v);
                v = _mm_hadd_epi32(v, v);
                out[x + o] = round8(_mm_cvtsi128_si32(v));
            }
        }
#endif
        for (; x < full; x += G) {
            const uint8_t* s0 = in + x / M * m;
            for (int o = 0; o < G; ++o) {
                const int g = o / M, j = o % M;
                const uint8_t* s = s0 + g * m + base[j];
                int32_t sum = 0;
                for (int k = 0; k < W; ++k)
                    sum += K[j][k] * int32_t(s[k]);
                out[x + o] = round8(sum);
            }
        }
        for (; x < width; x += M)
            generalPeriod(in, out, x, x / M, a, tail, W);
    }
}

} // namespace

// Each output row y = g * dstPeriod + j is one colRow call with phase j's weights. src has to have
// radius + 1 readable rows above it, as phase 0 can have base -1 and then starts at row -1 -
// radius.
void ownResizeFilterCol_8u(const uint8_t* src, uint8_t* dst, int64_t srcStep, int64_t dstStep, int32_t width,
                           int32_t height, const ResizeFilterSpec* spec)
{
    if (height < 1)
        return;
    const ResizeFilterAxis& a = spec->vert;
    for (int64_t g = 0; g * a.dstPeriod < height; ++g)
        for (int32_t j = 0; j < a.dstPeriod; ++j) {
            const int64_t y = g * a.dstPeriod + j;
            if (y >= height)
                return;
            // Moves on by srcPeriod source rows per period. At 2:3, row 4 is period 1, phase 1, so
            // its base is that of phase 1 plus 2.
            const uint8_t* first = src + (g * a.srcPeriod + a.phaseBase[j] - a.radius) * srcStep;
            colRow(first, srcStep, dst + y * dstStep, width, a.phaseIntWeights[j], a.tapCount);
        }
}

// The built-in set of a filter code: 1 the Lanczos set, anything else the
// raised-cosine one.
template <class K>
inline K setOf(int32_t filterIsOne, K hann, K lanczos)
{
    return filterIsOne == 1 ? lanczos : hann;
}

// Picks a kernel by the reduced ratio, so 1280 to 1920 arrives here as 2:3. The template arguments
// must agree with the ratio tested and with the shape of the weight table. A 1:1 axis is not sent
// here by the compute call.
void ownResizeFilterRow_8u(const uint8_t* src, uint8_t* dst, int64_t srcStep, int64_t dstStep, int32_t width,
                           int32_t height, const ResizeFilterAxis* axis, int32_t filterIsOne)
{
    const ResizeFilterAxis& a = *axis;
    const int32_t m = a.srcPeriod, M = a.dstPeriod;
    if (M > m) {
        if (m == 1 && M == 2)
            return upRows<1, 2, 16>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp1x2f0, rfk::kUp1x2f1));
        if (m == 1 && M == 3)
            return upRows<1, 3, 12>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp1x3f0, rfk::kUp1x3f1));
        if (m == 1 && M == 4)
            return upRows<1, 4, 16>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp1x4f0, rfk::kUp1x4f1));
        if (m == 1 && M == 5)
            return upRows<1, 5, 10>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp1x5f0, rfk::kUp1x5f1));
        if (m == 2 && M == 3)
            return upRows<2, 3, 12>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp2x3f0, rfk::kUp2x3f1));
        if (m == 2 && M == 5)
            return upRows<2, 5, 10>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp2x5f0, rfk::kUp2x5f1));
        if (m == 3 && M == 4)
            return upRows<3, 4, 16>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp3x4f0, rfk::kUp3x4f1));
        if (m == 3 && M == 5)
            return upRows<3, 5, 10>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp3x5f0, rfk::kUp3x5f1));
        if (m == 3 && M == 8)
            return upRows<3, 8, 16>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp3x8f0, rfk::kUp3x8f1));
        if (m == 4 && M == 5)
            return upRows<4, 5, 10>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp4x5f0, rfk::kUp4x5f1));
        if (m == 4 && M == 9)
            return upRows<4, 9, 9>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp4x9f0, rfk::kUp4x9f1));
        if (m == 5 && M == 6)
            return upRows<5, 6, 12>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp5x6f0, rfk::kUp5x6f1));
        if (m == 7 && M == 10)
            return upRows<7, 10, 10>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp7x10f0, rfk::kUp7x10f1));
        if (m == 8 && M == 9)
            return upRows<8, 9, 9>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp8x9f0, rfk::kUp8x9f1));
        if (m == 8 && M == 15)
            return upRows<8, 15, 15>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp8x15f0, rfk::kUp8x15f1));
        if (m == 9 && M == 16)
            return upRows<9, 16, 16>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp9x16f0, rfk::kUp9x16f1));
        if (m == 10 && M == 11)
            return upRows<10, 11, 11>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kUp10x11f0, rfk::kUp10x11f1));
        // Ratios without a dedicated kernel use the full 9-bit set, which has 7 taps when
        // enlarging because the radius is fixed at 3.
        return generalRows(src, dst, srcStep, dstStep, width, height, a, 0, 7);
    }
    // The last two arguments are the window: here 12 taps from base - 5 to base + 6. That is the
    // 13-tap set of radius 6 without tap 0, which is zero because the single phase at 2:1 lies
    // halfway between samples.
    if (m == 2 && M == 1)
        return downRows<1, 2, 8, -5, 12>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown1x2f0, rfk::kDown1x2f1));
    if (m == 3 && M == 1)
        return downRows<1, 3, 4, -8, 17>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown1x3f0, rfk::kDown1x3f1));
    if (m == 4 && M == 1)
        return downRows<1, 4, 4, -10, 22>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown1x4f0, rfk::kDown1x4f1));
    if (m == 5 && M == 1)
        return downRows<1, 5, 4, -13, 27>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown1x5f0, rfk::kDown1x5f1));
    if (m == 3 && M == 2)
        return downRows<2, 3, 8, -3, 8>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown2x3f0, rfk::kDown2x3f1));
    if (m == 5 && M == 2)
        return downRows<2, 5, 8, -6, 14>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown2x5f0, rfk::kDown2x5f1));
    if (m == 4 && M == 3)
        return downRows<3, 4, 12, -3, 8>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown3x4f0, rfk::kDown3x4f1));
    if (m == 5 && M == 3)
        return downRows<3, 5, 12, -4, 10>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown3x5f0, rfk::kDown3x5f1));
    // G has to be a multiple of M so that a group starts at phase 0; 6 outputs are two periods of
    // 3, advancing 16 source samples.
    if (m == 8 && M == 3)
        return downRows<3, 8, 6, -7, 16>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown3x8f0, rfk::kDown3x8f1));
    if (m == 5 && M == 4)
        return downRows<4, 5, 16, -2, 6>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown4x5f0, rfk::kDown4x5f1));
    if (m == 9 && M == 4)
        return downRows<4, 9, 8, -5, 12>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown4x9f0, rfk::kDown4x9f1));
    if (m == 6 && M == 5)
        return downRows<5, 6, 10, -2, 6>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown5x6f0, rfk::kDown5x6f1));
    if (m == 10 && M == 7)
        return downRows<7, 10, 7, -3, 8>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown7x10f0, rfk::kDown7x10f1));
    if (m == 9 && M == 8)
        return downRows<8, 9, 16, -2, 6>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown8x9f0, rfk::kDown8x9f1));
    if (m == 15 && M == 8)
        return downRows<8, 15, 8, -4, 10>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown8x15f0, rfk::kDown8x15f1));
    if (m == 16 && M == 9)
        return downRows<9, 16, 9, -4, 10>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown9x16f0, rfk::kDown9x16f1));
    if (m == 11 && M == 10)
        return downRows<10, 11, 10, -2, 6>(src, dst, srcStep, dstStep, width, height, a, setOf(filterIsOne, rfk::kDown10x11f0, rfk::kDown10x11f1));
    // When shrinking, the radius depends on the ratio, so the tap count comes from the axis
    // instead of being a constant.
    generalRows(src, dst, srcStep, dstStep, width, height, a, 0, a.tapCount);
}
