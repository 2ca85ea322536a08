// Driver and pixel kernels of the square-window bilateral filter, included
// by one unit a element type. Every destination pixel is the weighted mean
// of the window around it in the extended source: the region widened by the
// rows and columns in memory on its flagged sides, continued beyond them by
// the border rule. Windows that leave the region on an unflagged side are
// filtered from padded strips in the work buffer; the rest straight from
// the caller's image.
#pragma once

#include "image/bilateral/square.h"
#include "image/border/source.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
#include "image/convert/rows.h"

#include <immintrin.h>
#endif

namespace ownsqb {

template <class T>
inline const T* at(const T* p, int64_t step, int64_t y, int64_t x)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(p) + y * step) + x;
}

// Integer conversion in the current rounding mode, saturated to a byte; NaN
// and values beyond 32 bits store 0.
inline uint8_t ownBilToByte(float q)
{
    if (!(q >= -2147483648.0f && q < 2147483648.0f))
        return 0;
    const long v = std::lrint(q);
    return uint8_t(std::clamp<long>(v, 0, 255));
}

#if defined(__AVX2__)
// The range table as the vector kernels read it. Sums of absolute
// differences stay below 766: the table copied with zeros past its end then
// needs no test. Squared ones read the table clamped to its last entry and
// weigh 0 from its count on.
template <int C, bool L1>
struct VecRange {
    static constexpr bool kCopy = C == 1 || L1;
    static constexpr int32_t kCopied = kCopy ? 255 * C + 1 : 1;
    alignas(32) float copy[kCopied];
    const float* table;
    __m256i count, last;

    explicit VecRange(const FilterBilateralSpec* s)
        : count(_mm256_set1_epi32(s->rangeWeightCount)),
          last(_mm256_set1_epi32(std::max(s->rangeWeightCount - 1, 0)))
    {
        if constexpr (kCopy)
            for (int32_t k = 0; k < kCopied; ++k)
                copy[k] = k < s->rangeWeightCount ? s->rangeWeights[k] : 0.0f;
        table = kCopy ? copy : s->rangeWeights;
    }

    // The weights of eight differences, by eight broadcast loads put
    // together (a gather is slower here).
    __m256 operator()(__m256i d) const
    {
        // The indices two a 64-bit word (they are not negative).
        const __m256i e = kCopy ? d : _mm256_min_epi32(d, last);
        const __m128i lo = _mm256_castsi256_si128(e), hi = _mm256_extracti128_si256(e, 1);
        const uint64_t q[4] = {uint64_t(_mm_cvtsi128_si64(lo)), uint64_t(_mm_extract_epi64(lo, 1)),
                               uint64_t(_mm_cvtsi128_si64(hi)), uint64_t(_mm_extract_epi64(hi, 1))};
        const auto b = [&](int k) {
            return _mm256_broadcast_ss(table + (k & 1 ? q[k >> 1] >> 32 : uint32_t(q[k >> 1])));
        };
        const __m256 r01 = _mm256_blend_ps(b(0), b(1), 0x02), r23 = _mm256_blend_ps(b(2), b(3), 0x08);
        const __m256 r45 = _mm256_blend_ps(b(4), b(5), 0x20), r67 = _mm256_blend_ps(b(6), b(7), 0x80);
        __m256 r = _mm256_blend_ps(_mm256_blend_ps(r01, r23, 0x0C), _mm256_blend_ps(r45, r67, 0xC0), 0xF0);
        if constexpr (!kCopy)
            r = _mm256_and_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(count, d)), r);
        return r;
    }
};

// Channel c of eight three-channel pixels from their 24 bytes, one to a
// 32-bit lane: the bytes c + 3k of the first 16 and of the 8 after them.
struct Split3 {
    __m128i lo[3], hi[3];
    Split3()
    {
        for (int c = 0; c < 3; ++c) {
            alignas(16) int8_t l[16], h[16];
            for (int k = 0; k < 16; ++k) {
                const int b = c + 3 * k;
                l[k] = int8_t(k < 8 && b < 16 ? b : -128);
                h[k] = int8_t(k < 8 && b >= 16 ? b - 16 : -128);
            }
            lo[c] = _mm_load_si128(reinterpret_cast<const __m128i*>(l));
            hi[c] = _mm_load_si128(reinterpret_cast<const __m128i*>(h));
        }
    }
    __m256i operator()(const uint8_t* p, int c) const
    {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 16));
        return _mm256_cvtepu8_epi32(_mm_or_si128(_mm_shuffle_epi8(a, lo[c]), _mm_shuffle_epi8(b, hi[c])));
    }
};

// Eight output pixels from (x, y) on, the quotients of their sums as
// ownBilToByte takes them: the current rounding mode, saturated; NaN and
// values beyond 32 bits give 0.
template <BilLayout L>
inline void ownStore8u(const __m256* num, __m256 den, uint8_t* const dst[3], const int64_t dstStep[3], int64_t y,
                       int64_t x)
{
    constexpr int C = L == BilLayout::C1 ? 1 : 3;
    __m128i v8[C]; // the bytes in the low half
    for (int c = 0; c < C; ++c) {
        const __m256 v = _mm256_div_ps(num[c], den);
        const __m256 ok = _mm256_and_ps(_mm256_cmp_ps(v, _mm256_set1_ps(-2147483648.0f), _CMP_GE_OQ),
                                        _mm256_cmp_ps(v, _mm256_set1_ps(2147483648.0f), _CMP_LT_OQ));
        __m256i b = _mm256_cvtps_epi32(v);
        b = _mm256_min_epi32(_mm256_max_epi32(b, _mm256_setzero_si256()), _mm256_set1_epi32(255));
        b = _mm256_and_si256(b, _mm256_castps_si256(ok));
        const __m128i w = _mm_packus_epi32(_mm256_castsi256_si128(b), _mm256_extracti128_si256(b, 1));
        v8[c] = _mm_packus_epi16(w, w);
    }
    if constexpr (L == BilLayout::C3) {
        // Interleaved: byte 3k + c of the 24 is channel c of pixel k.
        alignas(16) static constexpr int8_t kA[2][16] = {
            {0, 8, -1, 1, 9, -1, 2, 10, -1, 3, 11, -1, 4, 12, -1, 5},
            {13, -1, 6, 14, -1, 7, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
        alignas(16) static constexpr int8_t kB[2][16] = {
            {-1, -1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1},
            {-1, 5, -1, -1, 6, -1, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1}};
        const __m128i a = _mm_unpacklo_epi64(v8[0], v8[1]);
        __m128i o[2];
        for (int h = 0; h < 2; ++h)
            o[h] = _mm_or_si128(_mm_shuffle_epi8(a, _mm_load_si128(reinterpret_cast<const __m128i*>(kA[h]))),
                                _mm_shuffle_epi8(v8[2], _mm_load_si128(reinterpret_cast<const __m128i*>(kB[h]))));
        uint8_t* d = dst[0] + y * dstStep[0] + x * 3;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), o[0]);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 16), o[1]);
    } else {
        for (int c = 0; c < C; ++c)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(L == BilLayout::P3 ? dst[c] + y * dstStep[c] + x
                                                                           : dst[0] + y * dstStep[0] + x),
                             v8[c]);
    }
}

// Eight neighbouring 8u pixels of one row at once, one to a lane: every lane
// takes the scalar kernel's steps in its order (the weight of a tap, the sum
// of weights, the fused sums of weighted values, tap after tap), so the
// results are the scalar ones. Row y of the output, pixels [0, n & ~7);
// returns how many it did.
template <BilLayout L, bool L1>
int64_t ownRow8uVec(const uint8_t* const src[3], const int64_t srcStep[3], uint8_t* const dst[3],
                    const int64_t dstStep[3], int64_t y, int64_t n, const FilterBilateralSpec* s)
{
    constexpr int C = L == BilLayout::C1 ? 1 : 3;
    const int64_t mw = s->maskWidth, mh = s->maskHeight, cx = (mw - 1) / 2, cy = (mh - 1) / 2;
    const VecRange<C, L1> range(s);
    const Split3 split;
    const auto lanes = [&](const uint8_t* p, int c) {
        if constexpr (L == BilLayout::C3)
            return split(p, c);
        else
            return ownLoad8i(p);
    };
    // Row i, column x of the window rows, channel c.
    const auto row = [&](int64_t i, int c) -> const uint8_t* {
        if constexpr (L == BilLayout::P3)
            return at(src[c], srcStep[c], y + i, 0);
        else
            return at(src[0], srcStep[0], y + i, 0);
    };
    constexpr int64_t px = L == BilLayout::C3 ? 3 : 1;
    // G groups of eight pixels at a time, so that the sums of weights, each
    // waiting on the one before, are several in flight.
    // planar: the window rows' channels as byte planes from column pl0 (pl,
    // plane (i, c) at (3 i + c) * ps), else the image itself.
    const auto run = [&](auto groups, auto planar, int64_t x, const uint8_t* pl, int64_t ps, int64_t pl0) {
        constexpr int G = decltype(groups)::value;
        constexpr bool PL = decltype(planar)::value;
        const auto ld8 = ownLoad8i<uint8_t>;
        __m256i q[G][C];
        __m256 S[G], N[G][C];
        for (int g = 0; g < G; ++g) {
            S[g] = _mm256_setzero_ps();
            for (int c = 0; c < C; ++c) {
                if constexpr (PL)
                    q[g][c] = ld8(pl + (3 * cy + c) * ps + (x - pl0 + 8 * g + cx));
                else
                    q[g][c] = lanes(row(cy, c) + (x + 8 * g + cx) * px, c);
                N[g][c] = _mm256_setzero_ps();
            }
        }
        for (int64_t i = 0; i < mh; ++i) {
            const uint8_t* rc[C];
            for (int c = 0; c < C; ++c)
                rc[c] = PL ? pl + (3 * i + c) * ps + (x - pl0) : row(i, c) + x * px;
            const float* spRow = s->spatialWeights32f + i * mw;
            for (int64_t j = 0; j < mw; ++j) {
                const __m256 sp = _mm256_set1_ps(spRow[j]);
                for (int g = 0; g < G; ++g) {
                    __m256i p[C], d = _mm256_setzero_si256();
                    for (int c = 0; c < C; ++c) {
                        p[c] = PL ? ld8(rc[c] + j + 8 * g) : lanes(rc[c] + (j + 8 * g) * px, c);
                        const __m256i e = _mm256_sub_epi32(p[c], q[g][c]);
                        d = _mm256_add_epi32(d, (C == 1 || L1) ? _mm256_abs_epi32(e) : _mm256_mullo_epi32(e, e));
                    }
                    const __m256 w = _mm256_mul_ps(range(d), sp);
                    S[g] = _mm256_add_ps(S[g], w);
                    for (int c = 0; c < C; ++c)
                        N[g][c] = _mm256_fmadd_ps(w, _mm256_cvtepi32_ps(p[c]), N[g][c]);
                }
            }
        }
        for (int g = 0; g < G; ++g)
            ownStore8u<L>(N[g], S[g], dst, dstStep, y, x + 8 * g);
    };
    constexpr int kG = C == 1 ? 3 : 2;
    using Two = std::integral_constant<int, kG>;
    using One = std::integral_constant<int, 1>;
    int64_t x = 0;
    if constexpr (L == BilLayout::C3) {
        // Three-channel windows up to 33 wide: chunks of the rows split into
        // byte planes first, so that a tap reads each channel with one load.
        constexpr int64_t kChunk = 128, kMax = 33, ps = kChunk + kMax - 1;
        if (mw <= kMax && mh <= kMax) {
            alignas(32) uint8_t pl[kMax * 3 * ps];
            while (x + 8 <= n) {
                const int64_t cn = std::min(kChunk, (n - x) & ~int64_t(7)), e = x + cn;
                for (int64_t i = 0; i < mh; ++i) {
                    const uint8_t* r = row(i, 0) + x * 3;
                    uint8_t *p0 = pl + 3 * i * ps, *p1 = p0 + ps, *p2 = p1 + ps;
                    for (int64_t k = 0; k < cn + mw - 1; ++k) {
                        p0[k] = r[3 * k];
                        p1[k] = r[3 * k + 1];
                        p2[k] = r[3 * k + 2];
                    }
                }
                const int64_t x0 = x;
                for (; x + 8 * kG <= e; x += 8 * kG)
                    run(Two{}, std::true_type{}, x, pl, ps, x0);
                for (; x + 8 <= e; x += 8)
                    run(One{}, std::true_type{}, x, pl, ps, x0);
            }
            return x;
        }
    }
    for (; x + 8 * kG <= n; x += 8 * kG)
        run(Two{}, std::false_type{}, x, nullptr, 0, 0);
    for (; x + 8 <= n; x += 8)
        run(One{}, std::false_type{}, x, nullptr, 0, 0);
    return x;
}

// Windows up to kPairSide a side, 8u: the weight of tap (di, dj) at a pixel
// (the range weight of the two pixels' difference times the spatial weight)
// is the weight of tap (-di, -dj) at the pixel (di, dj) from it, for the
// difference is the same and the spatial table is symmetric about its
// centre. So columns [x0, x0 + cw) are filtered row after row, each window
// row's weights with the later half of the window (the rows below it, and
// its own row to the right) formed once and kept while they are read (dy
// rows on for the taps dy rows down), and each output reads the weights of
// its taps from there: the later half from its own row, the earlier half
// from the rows above. Every lane
// then takes the scalar kernel's weights and sums tap after tap in its
// order, so the results are the scalar ones. The window rows' pixels are
// held as floats, one plane a channel. Returns the columns done, [0, n & ~7),
// or 0 where the window does not fit.
inline constexpr int64_t kPairSide = 9;     // widest and tallest window
inline constexpr int64_t kPairCols = 128;   // widest column chunk (one channel: kPairCols1)
inline constexpr int64_t kPairCols1 = 192;
inline constexpr int64_t kPairRing = 16384; // floats of the weight ring

template <BilLayout L, bool L1>
int64_t ownBlock8u(const uint8_t* const src[3], const int64_t srcStep[3], uint8_t* const dst[3],
                   const int64_t dstStep[3], int64_t width, int64_t height, const FilterBilateralSpec* s)
{
    constexpr int C = L == BilLayout::C1 ? 1 : 3;
    constexpr int64_t px = L == BilLayout::C3 ? 3 : 1;
    constexpr int64_t kCols = C == 1 ? kPairCols1 : kPairCols;
    constexpr int64_t kHalf = kPairSide * kPairSide / 2, kPlane = kCols + kPairSide - 1;
    const int64_t mw = s->maskWidth, mh = s->maskHeight, cx = (mw - 1) / 2, cy = (mh - 1) / 2;
    const int64_t n = width & ~int64_t(7);
    if (n == 0 || mw > kPairSide || mh > kPairSide)
        return 0;
    const int64_t taps = mw * mh, F = (taps - 1) / 2;
    const float* sp = s->spatialWeights32f;
    for (int64_t t = 0; t < F; ++t)
        if (std::memcmp(sp + t, sp + taps - 1 - t, sizeof(float)) != 0)
            return 0;
    // The weights of the taps dy rows down (cx of them on the row itself,
    // mw on each row below) are read until dy rows on: a ring of dy + 1
    // rows each, from ring row first[dy] on.
    const auto count = [&](int64_t dy) { return dy == 0 ? cx : mw; };
    int64_t first[kPairSide / 2 + 1], R = 0;
    for (int64_t dy = 0; dy <= cy; ++dy) {
        first[dy] = R;
        R += (dy + 1) * count(dy);
    }
    // kG groups of eight outputs at a time, their sums in flight together:
    // chunks of whole runs of them where the ring allows, else the widest
    // it allows.
    constexpr int kG = C == 1 ? 6 : 2;
    int64_t cw = kCols / (8 * kG) * (8 * kG);
    while (cw > 8 * kG && R * (cw + 2 * cx) > kPairRing)
        cw -= 8 * kG;
    if (R * (cw + 2 * cx) > kPairRing)
        cw = kCols;
    while (cw > 8 && R * (cw + 2 * cx) > kPairRing)
        cw -= 8;
    if (R * (cw + 2 * cx) > kPairRing)
        return 0;
    const int64_t bs = cw + 2 * cx; // floats of one ring row of one tap

    const VecRange<C, L1> range(s);
    const Split3 split;
    // The later half's taps: the row's own from (0, 1), then the rows below
    // from (1, -cx).
    int64_t fdi[kHalf], fdj[kHalf];
    float fsp[kHalf];
    const auto later = [&](int64_t di, int64_t dj) { return di == 0 ? dj - 1 : cx + (di - 1) * mw + dj + cx; };
    const auto within = [&](int64_t di, int64_t dj) { return di == 0 ? dj - 1 : dj + cx; }; // place in its row
    for (int64_t di = 0; di <= cy; ++di)
        for (int64_t dj = di == 0 ? 1 : -cx; dj <= cx; ++dj) {
            const int64_t f = later(di, dj);
            fdi[f] = di;
            fdj[f] = dj;
            fsp[f] = sp[(cy + di) * mw + cx + dj];
        }
    alignas(32) float centre[kCols];
    const float wc = (s->rangeWeightCount > 0 ? s->rangeWeights[0] : 0.0f) * sp[cy * mw + cx];
    std::fill(centre, centre + kCols, wc);

    alignas(32) float rows[kPairSide * C * kPlane];
    alignas(32) float ring[kPairRing];
    const auto plane = [&](int64_t Y, int c) { return rows + ((Y % mh) * C + c) * kPlane; };
    // The weights of window row Y with the taps dy rows down.
    const auto pairs = [&](int64_t Y, int64_t dy) {
        return ring + (first[dy] + (Y % (dy + 1)) * count(dy)) * bs;
    };
    alignas(32) uint8_t diff[C == 1 ? kHalf * kPlane : 1]; // one channel: |a - b| of each later tap
    const float* wp[kPairSide * kPairSide];
    const float* pp[kPairSide * kPairSide];
    const __m256 sign = _mm256_set1_ps(-0.0f);

    for (int64_t x0 = 0; x0 < n; x0 += cw) {
        const int64_t w8 = std::min(cw, n - x0), fl = w8 + 2 * cx;
        // Window row Y, columns [x0, x0 + fl), as floats; the last eight
        // overlap the ones before.
        const auto convert = [&](int64_t Y) {
            float* o = plane(Y, 0);
            for (int64_t k = 0;; k += 8) {
                const int64_t kk = std::min(k, fl - 8);
                for (int c = 0; c < C; ++c) {
                    const uint8_t* p = L == BilLayout::P3 ? at(src[c], srcStep[c], Y, x0 + kk)
                                                          : at(src[0], srcStep[0], Y, (x0 + kk) * px);
                    const __m256i v = L == BilLayout::C3 ? split(p, c) : ownLoad8i(p);
                    _mm256_storeu_ps(o + c * kPlane + kk, _mm256_cvtepi32_ps(v));
                }
                if (kk == fl - 8)
                    break;
            }
        };
        // The weights of window row Y with its later taps f0 .. F - 1, at
        // the centre columns the chunk's outputs need.
        const auto pairRow = [&](int64_t Y, int64_t f0) {
            const float* below[kPairSide / 2 + 1]; // rows Y, Y + 1, ..
            for (int64_t k = 0; k <= cy; ++k)
                below[k] = plane(Y + k, 0);
            float* out[kPairSide / 2 + 1];
            for (int64_t dy = 0; dy <= cy; ++dy)
                out[dy] = pairs(Y, dy);
            // Eight weights from column k of row Y on.
            const auto eight = [&](const float* a, const float* b, float* o, __m256 spv, int64_t k) {
                __m256 d;
                for (int c = 0; c < C; ++c) {
                    const __m256 e = _mm256_sub_ps(_mm256_loadu_ps(a + c * kPlane + k), _mm256_loadu_ps(b + c * kPlane + k));
                    // Whole numbers below 2^24 (squares too): exact in any
                    // order.
                    const __m256 m = (C == 1 || L1) ? _mm256_andnot_ps(sign, e) : _mm256_mul_ps(e, e);
                    d = c == 0 ? m : _mm256_add_ps(d, m);
                }
                _mm256_storeu_ps(o + k, _mm256_mul_ps(range(_mm256_cvttps_epi32(d)), spv));
            };
            if constexpr (C == 1) {
                // One channel: the absolute differences of the byte rows
                // first, every tap, then the weights from them, eight table
                // indices to a 64-bit word (the same differences as the
                // floats', so the same weights).
                const uint8_t* bytes[kPairSide / 2 + 1];
                for (int64_t k = 0; k <= cy; ++k)
                    bytes[k] = at(src[0], srcStep[0], Y + k, x0);
                const int64_t n32 = w8 / 32, n8 = w8 % 32 / 8 + 1, n16 = w8 / 16, nt = w8 % 16 == 0 ? 1 : 2;
                for (int64_t f = f0; f < F; ++f) {
                    const int64_t dj = fdj[f];
                    const int64_t lo = cx - std::max<int64_t>(dj, 0), hi = w8 + cx - std::min<int64_t>(dj, 0);
                    const uint8_t* a = bytes[0];
                    const uint8_t* b = bytes[fdi[f]] + dj;
                    uint8_t* o = diff + f * kPlane;
                    // 32 at a time, then eight at a time, the last ones
                    // overlapping the ones before. The runs are w8 to
                    // w8 + cx long, so the counts are the same for every tap
                    // (loops whose ends are foreseen).
                    int64_t k = lo;
                    for (int64_t r = 0; r < n32; ++r, k += 32) {
                        const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + k));
                        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + k));
                        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + k),
                                            _mm256_sub_epi8(_mm256_max_epu8(u, v), _mm256_min_epu8(u, v)));
                    }
                    for (int64_t r = 0; r < n8; ++r, k += 8) {
                        const int64_t kk = std::min(k, hi - 8);
                        const __m128i u = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + kk));
                        const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + kk));
                        _mm_storel_epi64(reinterpret_cast<__m128i*>(o + kk),
                                         _mm_sub_epi8(_mm_max_epu8(u, v), _mm_min_epu8(u, v)));
                    }
                }
                const float* t = range.table;
                for (int64_t f = f0; f < F; ++f) {
                    const int64_t dj = fdj[f];
                    const int64_t lo = cx - std::max<int64_t>(dj, 0), hi = w8 + cx - std::min<int64_t>(dj, 0);
                    const uint8_t* d = diff + f * kPlane;
                    float* o = out[fdi[f]] + within(fdi[f], dj) * bs;
                    const __m256 spv = _mm256_set1_ps(fsp[f]);
                    // Index i of the eight in e (a rotation keeps e whole,
                    // so each takes two steps).
                    const auto at8 = [](uint64_t e, int i) { return uint8_t(std::rotr(e, 8 * i)); };
                    // The weights of the eight indices in e, put together
                    // from broadcasts or inserted one by one: the two in
                    // turn, for they keep different units busy.
                    const auto blended = [&](uint64_t e) {
                        const auto b = [&](int i) { return _mm256_broadcast_ss(t + at8(e, i)); };
                        const __m256 r01 = _mm256_blend_ps(b(0), b(1), 0x02), r23 = _mm256_blend_ps(b(2), b(3), 0x08);
                        const __m256 r45 = _mm256_blend_ps(b(4), b(5), 0x20), r67 = _mm256_blend_ps(b(6), b(7), 0x80);
                        return _mm256_blend_ps(_mm256_blend_ps(r01, r23, 0x0C), _mm256_blend_ps(r45, r67, 0xC0), 0xF0);
                    };
                    const auto inserted = [&](uint64_t e) {
                        const auto v = [&](int i) { return t[at8(e, i)]; };
                        return _mm256_setr_ps(v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7));
                    };
                    const auto idx = [&](int64_t k) {
                        uint64_t e;
                        std::memcpy(&e, d + k, 8);
                        return e;
                    };
                    int64_t k = lo;
                    for (int64_t r = 0; r < n16; ++r, k += 16) {
                        _mm256_storeu_ps(o + k, _mm256_mul_ps(blended(idx(k)), spv));
                        _mm256_storeu_ps(o + k + 8, _mm256_mul_ps(inserted(idx(k + 8)), spv));
                    }
                    for (int64_t r = 0; r < nt; ++r, k += 8) { // the last eight overlap the ones before
                        const int64_t kk = std::min(k, hi - 8);
                        _mm256_storeu_ps(o + kk, _mm256_mul_ps(blended(idx(kk)), spv));
                    }
                }
                return;
            }
            for (int64_t f = f0; f < F; ++f) {
                const int64_t dj = fdj[f];
                const int64_t lo = cx - std::max<int64_t>(dj, 0), hi = w8 + cx - std::min<int64_t>(dj, 0);
                const float* a = below[0];
                const float* b = below[fdi[f]] + dj;
                float* o = out[fdi[f]] + within(fdi[f], dj) * bs;
                const __m256 spv = _mm256_set1_ps(fsp[f]);
                int64_t k = lo;
                for (; k + 8 <= hi; k += 8)
                    eight(a, b, o, spv, k);
                if (k < hi) // the last eight overlap the ones before
                    eight(a, b, o, spv, hi - 8);
            }
        };
        const auto run = [&](auto groups, int64_t y, int64_t g0) {
            constexpr int G = decltype(groups)::value;
            __m256 S[G], N[G][C];
            for (int g = 0; g < G; ++g) {
                S[g] = _mm256_setzero_ps();
                for (int c = 0; c < C; ++c)
                    N[g][c] = _mm256_setzero_ps();
            }
            for (int64_t t = 0; t < taps; ++t) {
                const float* w = wp[t] + 8 * g0;
                const float* p = pp[t] + 8 * g0;
                for (int g = 0; g < G; ++g) {
                    __m256 wv = _mm256_loadu_ps(w + 8 * g);
                    __asm__("" : "+x"(wv)); // one load for both uses
                    S[g] = _mm256_add_ps(S[g], wv);
                    for (int c = 0; c < C; ++c)
                        N[g][c] = _mm256_fmadd_ps(wv, _mm256_loadu_ps(p + c * kPlane + 8 * g), N[g][c]);
                }
            }
            for (int g = 0; g < G; ++g)
                ownStore8u<L>(N[g], S[g], dst, dstStep, y, x0 + 8 * (g0 + g));
        };
        for (int64_t Y = 0; Y < mh - 1; ++Y)
            convert(Y);
        // Rows above the first output's centre: the taps that reach it.
        for (int64_t Y = 0; Y < cy; ++Y)
            pairRow(Y, later(cy - Y, -cx));
        const int64_t groups = w8 / 8;
        for (int64_t y = 0; y < height; ++y) {
            const int64_t Y = y + cy;
            convert(y + mh - 1);
            pairRow(Y, 0);
            const float *own[kPairSide / 2 + 1], *above[kPairSide / 2 + 1]; // rows Y and Y - dy
            for (int64_t dy = 0; dy <= cy; ++dy) {
                own[dy] = pairs(Y, dy);
                above[dy] = pairs(Y - dy, dy);
            }
            for (int64_t i = 0; i < mh; ++i) {
                const float* pr = plane(y + i, 0);
                for (int64_t j = 0; j < mw; ++j) {
                    const int64_t t = i * mw + j, di = i - cy, dj = j - cx;
                    if (di == 0 && dj == 0)
                        wp[t] = centre;
                    else if (di > 0 || (di == 0 && dj > 0))
                        wp[t] = own[di] + within(di, dj) * bs + cx;
                    else
                        wp[t] = above[-di] + within(-di, -dj) * bs + cx + dj;
                    pp[t] = pr + j;
                }
            }
            int64_t g0 = 0;
            for (; g0 + kG <= groups; g0 += kG)
                run(std::integral_constant<int, kG>{}, y, g0);
            // The groups left over together, their sums in flight at once.
            if constexpr (C == 1) {
                switch (groups - g0) {
                case 5:
                    run(std::integral_constant<int, 5>{}, y, g0);
                    break;
                case 4:
                    run(std::integral_constant<int, 4>{}, y, g0);
                    break;
                case 3:
                    run(std::integral_constant<int, 3>{}, y, g0);
                    break;
                case 2:
                    run(std::integral_constant<int, 2>{}, y, g0);
                    break;
                }
            }
            if (groups - g0 == 1)
                run(std::integral_constant<int, 1>{}, y, g0);
        }
    }
    return n;
}

#endif

// One pixel: window rows i, columns j from the window's top-left element
// pointers (one a plane for P3, else the pixel's first channel at plane 0).
template <class T, BilLayout L, bool L1>
void ownKernel(const T* const src[3], const int64_t srcStep[3], T* const dst[3], const int64_t dstStep[3],
               int64_t width, int64_t height, const FilterBilateralSpec* s)
{
    constexpr int C = L == BilLayout::C1 ? 1 : 3;
    constexpr int64_t px = L == BilLayout::C3 ? 3 : 1; // elements a pixel in a plane
    using Acc = std::conditional_t<std::is_same_v<T, double>, double, float>;
    const int64_t mw = s->maskWidth, mh = s->maskHeight, cx = (mw - 1) / 2, cy = (mh - 1) / 2;
    const Acc k = Acc(-0.5 / s->rangeVariance);
    const auto sp = [&](int64_t i, int64_t j) -> Acc {
        if constexpr (std::is_same_v<T, double>)
            return s->spatialWeights64f[i * mw + j];
        else
            return s->spatialWeights32f[i * mw + j];
    };
    const auto elem = [&](int64_t y, int64_t x, int c) -> Acc {
        if constexpr (L == BilLayout::P3)
            return Acc(*at(src[c], srcStep[c], y, x));
        else
            return Acc(at(src[0], srcStep[0], y, x * px)[c]);
    };
    int64_t done = 0; // columns the vector block has filtered in every row
#if defined(__AVX2__)
    if constexpr (std::is_same_v<T, uint8_t>)
        done = ownBlock8u<L, L1>(src, srcStep, dst, dstStep, width, height, s);
#endif
    for (int64_t y = 0; y < height; ++y) {
        int64_t x0 = done;
#if defined(__AVX2__)
        if constexpr (std::is_same_v<T, uint8_t>)
            if (done == 0 && width >= 8) // narrower strips all scalar
                x0 = ownRow8uVec<L, L1>(src, srcStep, dst, dstStep, y, width, s);
#endif
        for (int64_t x = x0; x < width; ++x) {
            Acc q[C], S = 0, N[C];
            for (int c = 0; c < C; ++c) {
                q[c] = elem(y + cy, x + cx, c);
                N[c] = 0;
            }
            for (int64_t i = 0; i < mh; ++i)
                for (int64_t j = 0; j < mw; ++j) {
                    Acc p[C];
                    for (int c = 0; c < C; ++c)
                        p[c] = elem(y + i, x + j, c);
                    Acc w;
                    if constexpr (std::is_same_v<T, uint8_t>) {
                        int32_t d = 0;
                        for (int c = 0; c < C; ++c) {
                            const int32_t e = int32_t(p[c]) - int32_t(q[c]);
                            d += (C == 1 || L1) ? (e < 0 ? -e : e) : e * e;
                        }
                        const float r = d < s->rangeWeightCount ? s->rangeWeights[d] : 0.0f;
                        w = r * sp(i, j);
                    } else {
                        Acc D;
                        if constexpr (C == 1) {
                            const Acc e = p[0] - q[0];
                            D = e * e;
                        } else if constexpr (L1) {
                            const Acc a = (std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1])) + std::fabs(p[2] - q[2]);
                            D = a * a;
                        } else {
                            const Acc e0 = p[0] - q[0], e1 = p[1] - q[1], e2 = p[2] - q[2];
                            D = (e0 * e0 + e1 * e1) + e2 * e2;
                        }
                        const Acc a = k * D;
                        w = a > Acc(-35) ? std::exp(a) * sp(i, j) : Acc(0);
                    }
                    S += w;
                    for (int c = 0; c < C; ++c)
                        N[c] = std::fma(w, p[c], N[c]);
                }
            for (int c = 0; c < C; ++c) {
                const Acc v = N[c] / S;
                T* o = L == BilLayout::P3 ? reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst[c]) + y * dstStep[c]) + x
                                          : reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst[0]) + y * dstStep[0])
                        + x * px + c;
                if constexpr (std::is_same_v<T, uint8_t>)
                    *o = ownBilToByte(v);
                else
                    *o = T(v);
            }
        }
    }
}

template <class T, BilLayout L>
struct Driver {
    static constexpr int kPlanes = L == BilLayout::P3 ? 3 : 1;
    static constexpr int64_t kPixel = int64_t(sizeof(T)) * (L == BilLayout::C3 ? 3 : 1); // bytes in a plane

    const BilPlanes<T>& img;
    int64_t W, H, rx, ry;
    unsigned flags;
    BorderRule rule;
    const T* value;
    const FilterBilateralSpec* s;
    uint8_t* buf;

    void kernel(const T* const src[3], const int64_t srcStep[3], int64_t dx, int64_t dy, int64_t w, int64_t h) const
    {
        if (w < 1 || h < 1)
            return;
        T* dst[3];
        int64_t dstStep[3];
        for (int c = 0; c < kPlanes; ++c) {
            dst[c] = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(img.dst[c]) + dy * img.dstStep[c] + dx * kPixel);
            dstStep[c] = img.dstStep[c];
        }
        if (L != BilLayout::C1 && s->distance == 2)
            ownKernel<T, L, true>(src, srcStep, dst, dstStep, w, h, s);
        else
            ownKernel<T, L, false>(src, srcStep, dst, dstStep, w, h, s);
    }

    // The caller's image for destination (dx, dy): the window's top-left.
    void direct(int64_t dx, int64_t dy, int64_t w, int64_t h) const
    {
        const T* src[3];
        int64_t step[3];
        for (int c = 0; c < kPlanes; ++c) {
            src[c] = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(img.src[c])
                                                + (dy - ry) * img.srcStep[c] + (dx - rx) * kPixel);
            step[c] = img.srcStep[c];
        }
        kernel(src, step, dx, dy, w, h);
    }

    // Copies the extended source's pixels [x0, x0 + pw) x [y0, y0 + ph)
    // (region coordinates) into the buffer and filters destination
    // (dx, dy, w, h) from it; the padded image starts at the window of
    // (dx, dy).
    void padded(int64_t x0, int64_t y0, int64_t pw, int64_t ph, int64_t dx, int64_t dy, int64_t w, int64_t h) const
    {
        if (w < 1 || h < 1)
            return;
        const int64_t ex0 = flags & kBorderInMemLeft ? -rx : 0, ex1 = W + (flags & kBorderInMemRight ? rx : 0);
        const int64_t ey0 = flags & kBorderInMemTop ? -ry : 0, ey1 = H + (flags & kBorderInMemBottom ? ry : 0);
        uint8_t* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buf) + 31) & ~uintptr_t(31));
        const T* src[3];
        int64_t step[3];
        for (int c = 0; c < kPlanes; ++c) {
            uint8_t* plane = base + c * pw * ph * kPixel;
            for (int64_t y = 0; y < ph; ++y) {
                const int64_t sy = ownBorderIndex(rule, y0 + y - ey0, ey1 - ey0);
                uint8_t* row = plane + y * pw * kPixel;
                for (int64_t x = 0; x < pw; ++x) {
                    const int64_t sx = ownBorderIndex(rule, x0 + x - ex0, ex1 - ex0);
                    if (sx < 0 || sy < 0) {
                        if constexpr (L == BilLayout::C3)
                            std::memcpy(row + x * kPixel, value, size_t(kPixel));
                        else
                            std::memcpy(row + x * kPixel, value + c, size_t(kPixel));
                    } else {
                        std::memcpy(row + x * kPixel,
                                    reinterpret_cast<const uint8_t*>(img.src[c]) + (ey0 + sy) * img.srcStep[c]
                                        + (ex0 + sx) * kPixel,
                                    size_t(kPixel));
                    }
                }
            }
            src[c] = reinterpret_cast<const T*>(plane);
            step[c] = pw * kPixel;
        }
        kernel(src, step, dx, dy, w, h);
    }

    void run() const
    {
        const int64_t mw = 2 * rx + 1, mh = 2 * ry + 1;
        const bool T_ = flags & kBorderInMemTop, B_ = flags & kBorderInMemBottom;
        const bool L_ = flags & kBorderInMemLeft, R_ = flags & kBorderInMemRight;
        if (T_ && B_ && L_ && R_)
            return direct(0, 0, W, H);
        if (!(mw < W && mh < H))
            return padded(-rx, -ry, W + mw - 1, H + mh - 1, 0, 0, W, H);
        int64_t y0 = 0, y1 = H;
        if (!T_) {
            padded(-rx, -ry, W + mw - 1, 3 * ry, 0, 0, W, ry);
            y0 = ry;
        }
        if (!B_) {
            padded(-rx, H - 2 * ry, W + mw - 1, 3 * ry, 0, H - ry, W, ry);
            y1 = H - ry;
        }
        int64_t x0 = 0, x1 = W;
        if (!L_) {
            padded(-rx, y0 - ry, 3 * rx, y1 - y0 + mh - 1, 0, y0, rx, y1 - y0);
            x0 = rx;
        }
        if (!R_) {
            padded(W - 2 * rx, y0 - ry, 3 * rx, y1 - y0 + mh - 1, W - rx, y0, rx, y1 - y0);
            x1 = W - rx;
        }
        direct(x0, y0, x1 - x0, y1 - y0);
    }
};

} // namespace ownsqb

template <class T, BilLayout L>
StatusCode ownFilterBilateralRun(const BilPlanes<T>& img, RoiSizeL roi, int32_t word, const T* pValue,
                                 const uint8_t* pSpec, uint8_t* pBuffer)
{
    constexpr int C = L == BilLayout::C1 ? 1 : 3;
    const int64_t W = roi.width, H = roi.height;
    constexpr int64_t rowBytes = int64_t(sizeof(T)) * (L == BilLayout::C3 ? 3 : 1);
    for (int c = 0; c < (L == BilLayout::P3 ? 3 : 1); ++c)
        if (img.srcStep[c] < 1 || img.dstStep[c] / rowBytes < W)
            return StatusBadStep;
    if (word < 0 || word > 0xFF
        || (word != 0xF0 && (word & 0xF) != 1 && (word & 0xF) != 3 && (word & 0xF) != 6))
        return StatusBadBorderType;
    const FilterBilateralSpec* s = ownBilateralSpecAt(pSpec);
    const int32_t base = std::is_same_v<T, uint8_t> ? 0 : std::is_same_v<T, float> ? 2 : 4;
    if (s->kind != base + (C == 3 ? 1 : 0))
        return StatusBadContext;
    unsigned flags = unsigned(word) & 0xF0u;
    if (s->maskWidth == 1)
        flags |= kBorderInMemLeft | kBorderInMemRight;
    if (s->maskHeight == 1)
        flags |= kBorderInMemTop | kBorderInMemBottom;
    const ownsqb::Driver<T, L> d{img, W, H, (s->maskWidth - 1) / 2, (s->maskHeight - 1) / 2, flags,
                                 ownBorderRule(word), pValue, s, pBuffer};
    d.run();
    return StatusOk;
}
