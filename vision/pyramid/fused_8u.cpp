// The rate-2 roads of 8-bit layers: the fused five-tap kernel of one-channel
// layers, which filters only the even columns and combines only the even
// rows; the decimation of a filtered layer for the other kernel lengths; the
// 16-bit road of three-channel layers with even byte taps.
#include "vision/pyramid/down_kernels.h"

#include <algorithm>
#include <array>
#include <bit>

#include <xmmintrin.h>
#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

constexpr std::array<float, 279> kPow2 = [] {
    std::array<float, 279> t{};
    t[0] = __builtin_inff();
    for (int i = 1; i <= 277; ++i) {
        // 2^(128 - i), built exactly from its bits (subnormals below 2^-126).
        const int e = 128 - i;
        uint32_t bits;
        if (e >= -126)
            bits = uint32_t(e + 127) << 23;
        else
            bits = uint32_t(1) << (e + 149);
        t[size_t(i)] = std::bit_cast<float>(bits);
    }
    t[278] = 0.0f;
    return t;
}();

} // namespace

float ownPow2Neg_32f(int32_t n)
{
    const int64_t i = std::min<int64_t>(std::max<int64_t>(int64_t(128) + n, 0), 278);
    return kPow2[size_t(i)];
}

void ownPyrDownDecimate_8u(const int16_t* buf, int64_t bufStride, int64_t w, int64_t h, uint8_t* dst,
                           int64_t dstStep)
{
    const int64_t hw = (w + 1) / 2, hh = (h + 1) / 2;
    for (int64_t i = 0; i < hh; ++i) {
        const int16_t* __restrict b = buf + 2 * i * bufStride;
        uint8_t* __restrict d = dst + i * dstStep;
        for (int64_t j = 0; j < hw; ++j)
            d[j] = uint8_t(std::min(std::max((int32_t(b[2 * j]) + 4) >> 3, 0), 255));
    }
}

namespace {

// Horizontal pass at the even columns: int16 samples of the sum over 256.
void evenColumns(const uint8_t* __restrict x, int16_t* __restrict hr, int64_t w, int32_t c0, int32_t c1, int32_t c2,
                 bool vec, bool byteTaps)
{
    const int64_t hw = (w + 1) / 2;
    auto at = [&](int64_t i) -> int32_t { return x[i < 0 ? -i : (i >= w ? 2 * (w - 1) - i : i)]; };
    auto edge = [&](int64_t j) {
        const int64_t i = 2 * j;
        hr[j] = int16_t((c0 * at(i) + c1 * (at(i - 1) + at(i + 1)) + c2 * (at(i - 2) + at(i + 2))) >> 8);
    };
    // Columns 2j with 2j - 2 >= 0 and 2j + 2 <= w - 1 read straight.
    const int64_t j0 = 1;
    const int64_t j1 = std::max<int64_t>((w - 3) / 2 + 1, j0); // 2j + 2 <= w - 1
    edge(0);
    int64_t j = j0;
#if defined(__AVX2__)
    if (byteTaps) {
        // Taps that are multiples of 256 shift out exactly: the row value is
        // the sum of the byte taps times the pixels, at most 255 times their
        // sum (under 2^15), so sixteen outputs a step from unsigned-by-signed
        // byte pairs summed into 16-bit lanes, nothing saturating.
        const __m256i t0 = _mm256_set1_epi16(int16_t(uint16_t(uint8_t(c2 >> 8)) | uint16_t(uint8_t(c1 >> 8)) << 8));
        const __m256i t1 = _mm256_set1_epi16(int16_t(uint16_t(uint8_t(c0 >> 8)) | uint16_t(uint8_t(c1 >> 8)) << 8));
        const __m256i t2 = _mm256_set1_epi16(int16_t(uint16_t(uint8_t(c2 >> 8))));
        auto ld = [&](const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); };
        for (; j + 16 <= j1 && 2 * j + 33 <= w - 1; j += 16) {
            const uint8_t* p = x + 2 * j;
            const __m256i sum = _mm256_add_epi16(
                _mm256_add_epi16(_mm256_maddubs_epi16(ld(p - 2), t0), _mm256_maddubs_epi16(ld(p), t1)),
                _mm256_maddubs_epi16(ld(p + 2), t2));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(hr + j), sum);
        }
    }
    if (vec) {
        // Pixel pairs times tap pairs: (x[2j-2], x[2j-1]) (c2, c1), (x[2j],
        // x[2j+1]) (c0, c1), (x[2j+2], x[2j+3]) (c2, 0); eight outputs a
        // step, never reading past the row. Taps are non-negative here, so
        // the sums fit 16 bits after the shift.
        const __m256i t0 = _mm256_set1_epi32(int32_t(uint32_t(uint16_t(c2)) | uint32_t(c1) << 16));
        const __m256i t1 = _mm256_set1_epi32(int32_t(uint32_t(uint16_t(c0)) | uint32_t(c1) << 16));
        const __m256i t2 = _mm256_set1_epi32(int32_t(uint32_t(uint16_t(c2))));
        for (; j + 8 <= j1 && 2 * j + 17 <= w - 1; j += 8) {
            const uint8_t* p = x + 2 * j;
            const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 2)));
            const __m256i b = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
            const __m256i c = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2)));
            __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(a, t0), _mm256_madd_epi16(b, t1));
            sum = _mm256_srai_epi32(_mm256_add_epi32(sum, _mm256_madd_epi16(c, t2)), 8);
            const __m256i pk = _mm256_permute4x64_epi64(_mm256_packs_epi32(sum, sum), 0x08);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(hr + j), _mm256_castsi256_si128(pk));
        }
    }
#endif
    (void)vec, (void)byteTaps;
    for (; j < j1; ++j) {
        const int64_t i = 2 * j;
        hr[j] = int16_t((c0 * int32_t(x[i]) + c1 * (int32_t(x[i - 1]) + int32_t(x[i + 1])) +
                         c2 * (int32_t(x[i - 2]) + int32_t(x[i + 2]))) >>
                        8);
    }
    for (int64_t j = std::max<int64_t>(j1, 1); j < hw; ++j)
        edge(j);
}

constexpr int32_t kRound = (1 << 17) + (1 << 16);

// One output row from five work rows. Block columns keep the low and high
// halves of the products apart, losing the carries as the lanes of the
// 16-bit sums do; the rest are exact.
void combine(const int16_t* const* hr, uint8_t* __restrict d, int64_t w, int32_t c0, int32_t c1, int32_t c2,
             int shift, bool exactAll)
{
    const int64_t hw = (w + 1) / 2;
    const int64_t n = w / 2;
    const int64_t nb = exactAll ? 0 : 8 * (n / 8);
    const int16_t *h0 = hr[0], *h1 = hr[1], *h2 = hr[2], *h3 = hr[3], *h4 = hr[4];
    int64_t j = 0;
#if defined(__AVX2__)
    // Sixteen columns a step: the low halves of the products summed in
    // 32-bit lanes that pair columns 2m and 2m + 1, the high halves in
    // 16-bit lanes, as the block rule states.
    const __m256i k0 = _mm256_set1_epi16(int16_t(c0)), k1 = _mm256_set1_epi16(int16_t(c1)),
                  k2 = _mm256_set1_epi16(int16_t(c2));
    const __m256i lo16 = _mm256_set1_epi32(0xFFFF), rnd = _mm256_set1_epi32(kRound), top = _mm256_set1_epi32(255);
    const __m128i sh = _mm_cvtsi32_si128(shift);
    for (; j + 16 <= nb; j += 16) {
        auto ld = [&](const int16_t* r) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r + j)); };
        const __m256i m = ld(h2);
        const __m256i s13 = _mm256_add_epi16(ld(h1), ld(h3));
        const __m256i s04 = _mm256_add_epi16(ld(h0), ld(h4));
        const __m256i a32 = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi16(k0, m), _mm256_mullo_epi16(k1, s13)),
                                             _mm256_mullo_epi16(k2, s04));
        const __m256i b16 = _mm256_add_epi16(_mm256_add_epi16(_mm256_mulhi_epu16(k0, m), _mm256_mulhi_epu16(k1, s13)),
                                             _mm256_mulhi_epu16(k2, s04));
        const __m256i ve = _mm256_add_epi32(_mm256_and_si256(a32, lo16), _mm256_slli_epi32(b16, 16));
        const __m256i vo = _mm256_add_epi32(_mm256_srli_epi32(a32, 16), _mm256_andnot_si256(lo16, b16));
        const __m256i re = _mm256_min_epu32(_mm256_srl_epi32(_mm256_add_epi32(ve, rnd), sh), top);
        const __m256i ro = _mm256_min_epu32(_mm256_srl_epi32(_mm256_add_epi32(vo, rnd), sh), top);
        const __m256i r16 = _mm256_or_si256(re, _mm256_slli_epi32(ro, 16));
        const __m256i r8 = _mm256_permute4x64_epi64(_mm256_packus_epi16(r16, r16), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + j), _mm256_castsi256_si128(r8));
    }
#endif
    for (; j < nb; j += 2) {
        uint32_t a[2], b[2];
        for (int q = 0; q < 2; ++q) {
            const int64_t e = j + q;
            const uint32_t p0 = uint32_t(c0 * int32_t(h2[e]));
            const uint32_t p1 = uint32_t(c1 * int32_t(int16_t(h1[e] + h3[e])));
            const uint32_t p2 = uint32_t(c2 * int32_t(int16_t(h0[e] + h4[e])));
            a[q] = (p0 & 0xFFFFu) + (p1 & 0xFFFFu) + (p2 & 0xFFFFu);
            b[q] = (p0 >> 16) + (p1 >> 16) + (p2 >> 16);
        }
        const uint32_t v0 = (a[0] & 0xFFFFu) + (b[0] << 16);
        const uint32_t v1 = ((a[1] + (a[0] >> 16)) & 0xFFFFu) + (b[1] << 16);
        d[j] = uint8_t(std::min<uint32_t>((v0 + uint32_t(kRound)) >> shift, 255u));
        d[j + 1] = uint8_t(std::min<uint32_t>((v1 + uint32_t(kRound)) >> shift, 255u));
    }
    for (j = nb; j < hw; ++j) {
        const int64_t v = int64_t(c0) * h2[j] + int64_t(c1) * (int32_t(h1[j]) + h3[j]) +
                          int64_t(c2) * (int32_t(h0[j]) + h4[j]);
        d[j] = uint8_t(std::min<int64_t>(std::max<int64_t>((v + kRound) >> shift, 0), 255));
    }
}

} // namespace

void ownPyrDownFusedFilter5_8u_C1(const uint8_t* src, int32_t srcStep, uint8_t* dst, PyrRecord32* rec,
                                  int32_t dstStep, RoiSize srcSize, int32_t shift)
{
    PyrRecord32* ws = static_cast<PyrRecord32*>(rec->workSets[0]);
    const int16_t* t = static_cast<const int16_t*>(rec->tapTable);
    const int32_t c0 = t[0], c1 = t[8], c2 = t[16];
    // The block arithmetic holds for taps that are all non-negative; other
    // kernels take the exact rule with signed values in every column.
    const bool exactAll = c0 < 0 || c1 < 0 || c2 < 0;
    const bool byteTaps = !exactAll && c0 % 256 == 0 && c1 % 256 == 0 && c2 % 256 == 0 &&
                          255 * ((c0 + 2 * c1 + 2 * c2) >> 8) <= 32767 && ((c0 | c1 | c2) >> 8) <= 127;
    const int64_t w = srcSize.width, h = srcSize.height;
    void** win = ws->windowRows;
    void** ring = ws->filteredRows;
    auto rowOf = [&](int64_t y) {
        y = y < 0 ? -y : (y >= h ? 2 * (h - 1) - y : y);
        return src + y * int64_t(srcStep);
    };
    for (int i = 0; i < 5; ++i) {
        win[i] = const_cast<uint8_t*>(rowOf(i - 2));
        evenColumns(static_cast<const uint8_t*>(win[i]), static_cast<int16_t*>(ring[i]), w, c0, c1, c2, !exactAll, byteTaps);
    }
    combine(reinterpret_cast<const int16_t* const*>(ring), dst, w, c0, c1, c2, shift, exactAll);
    for (int64_t c = 1; c < h; ++c) {
        void* old = ring[0];
        for (int i = 0; i < 4; ++i) {
            win[i] = win[i + 1];
            ring[i] = ring[i + 1];
        }
        ring[4] = old;
        win[4] = const_cast<uint8_t*>(rowOf(c + 2));
        evenColumns(static_cast<const uint8_t*>(win[4]), static_cast<int16_t*>(ring[4]), w, c0, c1, c2, !exactAll, byteTaps);
        if (c % 2 == 0)
            combine(reinterpret_cast<const int16_t* const*>(ring), dst + (c / 2) * int64_t(dstStep), w, c0, c1, c2,
                    shift, exactAll);
    }
}

// ---- Three channels, even byte taps -----------------------------------------
//
// With taps 256 a (a >= 0) the row sums shift out exactly and every
// single-precision step of the vertical pass is exact (see the decimating
// road), so a destination element is a function of the integer sum
// T = sum a a' x over the window: (round-half-even(T / 128) + 4) >> 3 at the
// elements the vector form of that road covers, ((T + 64) >> 7 + 4) >> 3 at
// the rest (its integer tail). With every a even, a = 2 b, the rows here are
// the halved sums H = sum b x and T = 4 T' with T' = sum b H; for
// b0 + 2 b1 + 2 b2 <= 16, H and T' (with the rounding terms) fit 16 bits.

namespace {

// The halved row sums; the portable loop where there is no vector form.
void halfRow(const uint8_t* __restrict s, int16_t* __restrict hr, int64_t w, int32_t b0, int32_t b1, int32_t b2)
{
    if (pyrk::evenRow5_8u_C3<int16_t>(s, hr, w, b0, b1, b2, 0))
        return;
    const int64_t hw = (w + 1) / 2;
    for (int64_t j = 0; j < hw; ++j)
        for (int ch = 0; ch < 3; ++ch) {
            auto at = [&](int64_t i) { return int32_t(s[pyrk::refl(i, w) * 3 + ch]); };
            const int64_t x = 2 * j;
            hr[j * 3 + ch] = int16_t(b0 * at(x) + b1 * (at(x - 1) + at(x + 1)) + b2 * (at(x - 2) + at(x + 2)));
        }
}

void halfCombine(const int16_t* const* rows, uint8_t* __restrict d, int64_t w, int32_t b0, int32_t b1, int32_t b2)
{
    const int64_t nq = (w + 1) / 2 * 3;
    // The first element whose place in the full row is at or past the last
    // whole group of eight: from there on the integer tail's rounding.
    const int64_t n8 = (3 * w) & ~int64_t(7);
    int64_t qs = std::min(n8 / 6 * 3, nq);
    while (qs < nq && 6 * (qs / 3) + qs % 3 < n8)
        ++qs;
    const uint16_t *r0 = reinterpret_cast<const uint16_t*>(rows[0]), *r1 = reinterpret_cast<const uint16_t*>(rows[1]),
                   *r2 = reinterpret_cast<const uint16_t*>(rows[2]), *r3 = reinterpret_cast<const uint16_t*>(rows[3]),
                   *r4 = reinterpret_cast<const uint16_t*>(rows[4]);
    auto tsum = [&](int64_t q) {
        return uint32_t(b0) * r2[q] + uint32_t(b1) * (uint32_t(r1[q]) + r3[q]) + uint32_t(b2) * (uint32_t(r0[q]) + r4[q]);
    };
    int64_t q = 0;
#if defined(__AVX2__)
    const __m256i k0 = _mm256_set1_epi16(int16_t(b0)), k1 = _mm256_set1_epi16(int16_t(b1)),
                  k2 = _mm256_set1_epi16(int16_t(b2));
    const __m256i one = _mm256_set1_epi16(1), add = _mm256_set1_epi16(143);
    auto ld = [](const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); };
    for (; q + 16 <= qs; q += 16) {
        // T' in unsigned 16-bit lanes (at most 255 * 16 * 16), then
        // (T' + 15 + odd + 128) >> 8 with odd the bit that rounds ties to even.
        const __m256i t = _mm256_add_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(k0, ld(r2 + q)), _mm256_mullo_epi16(k1, _mm256_add_epi16(ld(r1 + q), ld(r3 + q)))),
            _mm256_mullo_epi16(k2, _mm256_add_epi16(ld(r0 + q), ld(r4 + q))));
        const __m256i odd = _mm256_and_si256(_mm256_srli_epi16(t, 5), one);
        const __m256i v = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(t, add), odd), 8);
        const __m256i b = _mm256_permute4x64_epi64(_mm256_packus_epi16(v, v), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + q), _mm256_castsi256_si128(b));
    }
#endif
    for (; q < qs; ++q) {
        const uint32_t t = tsum(q);
        d[q] = uint8_t(std::min<uint32_t>((t + 143 + ((t >> 5) & 1)) >> 8, 255));
    }
    for (; q < nq; ++q)
        d[q] = uint8_t(std::min<uint32_t>((tsum(q) + 144) >> 8, 255));
}

} // namespace

bool ownPyrDownHalfTaps5_8u_C3(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t w,
                               int64_t h, const int16_t* taps, void** win, void** ring)
{
    const int32_t c0 = taps[0], c1 = taps[8], c2 = taps[16];
    if (c0 < 0 || c1 < 0 || c2 < 0 || ((c0 | c1 | c2) & 511) != 0)
        return false;
    const int32_t b0 = c0 >> 9, b1 = c1 >> 9, b2 = c2 >> 9;
    if (b0 + 2 * b1 + 2 * b2 > 16)
        return false;
    // The road this one stands for rounds in the caller's mode (the control
    // and status register's rounding field).
    if ((_mm_getcsr() & 0x6000) != 0)
        return false;
    auto rowOf = [&](int64_t y) {
        y = y < 0 ? -y : (y >= h ? 2 * (h - 1) - y : y);
        return src + y * srcStep;
    };
    for (int i = 0; i < 5; ++i) {
        win[i] = const_cast<uint8_t*>(rowOf(i - 2));
        halfRow(static_cast<const uint8_t*>(win[i]), static_cast<int16_t*>(ring[i]), w, b0, b1, b2);
    }
    halfCombine(reinterpret_cast<const int16_t* const*>(ring), dst, w, b0, b1, b2);
    for (int64_t y = 1; y < h; ++y) {
        void* old = ring[0];
        for (int i = 0; i < 4; ++i) {
            win[i] = win[i + 1];
            ring[i] = ring[i + 1];
        }
        ring[4] = old;
        win[4] = const_cast<uint8_t*>(rowOf(y + 2));
        halfRow(static_cast<const uint8_t*>(win[4]), static_cast<int16_t*>(ring[4]), w, b0, b1, b2);
        if (y % 2 == 0)
            halfCombine(reinterpret_cast<const int16_t* const*>(ring), dst + (y / 2) * dstStep, w, b0, b1, b2);
    }
    return true;
}
