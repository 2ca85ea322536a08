// The super-sampling engine of every element type and channel count: clip
// the tile, find the source columns and rows it covers through the reduced
// ratio and the axis tables, and run it one reduced vertical period at a
// time: zero the period's accumulator rows, add the covered source rows
// into them by their vertical weights, and reduce each accumulator row
// horizontally into destination pixels (weighted sums times the area
// factor, rounded and saturated for integer types).
//
// Every path is one arithmetic: a destination value is
//   rint(((w0 a0 + w1 a1) + ...) * factor), factor = (dy dx) / (sy sx),
// with the accumulator a the table-order fused sum of weighted source rows.
// The one-axis cases and the common fixed ratios are that template with the
// ratio known at compile time (so the loops unroll and vectorise), and every
// weight comes from the tables, so a pixel has the same bits whichever path
// or tile grid computes it.
#pragma once

#include "image/convert/rows.h"
#include "image/supersample/tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

// Adds the weighted source rows of table positions first .. end-1 into the
// accumulator rows: positions first + k*span .. feed acc[k]. Row index i
// reads source row bias + i from base. A weight of 0 reads nothing, 1 adds,
// anything else is one fused multiply-add per element. Each 64 bytes of a
// float row ask for the bytes ahead bytes on (the next period's same rows;
// 0 asks for their own), so those lines arrive while this period is added.
template <class T>
void ownResizeSuperAccumRows(const T* base, int64_t step, int64_t bias, int64_t width, uint32_t span,
                             uint32_t first, uint32_t end, const int32_t* index, const float* weight,
                             float* const* acc, int64_t ahead)
{
    for (uint32_t t = first; t < end; ++t) {
        const float w = weight[t];
        if (w == 0.0f)
            continue;
        const T* __restrict s = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(base) +
                                                           (bias + int64_t(index[t])) * step);
        float* __restrict a = acc[(t - first) / span];
        int64_t x = 0;
#if defined(__AVX2__)
        if constexpr (std::is_same_v<T, float>) {
            const __m256 vw = _mm256_set1_ps(w);
            const bool plain = w == 1.0f;
            for (; x + 16 <= width; x += 16) {
                _mm_prefetch(reinterpret_cast<const char*>(s + x) + ahead, _MM_HINT_T0);
                const __m256 s0 = _mm256_loadu_ps(s + x), s1 = _mm256_loadu_ps(s + x + 8);
                const __m256 a0 = _mm256_loadu_ps(a + x), a1 = _mm256_loadu_ps(a + x + 8);
                _mm256_storeu_ps(a + x, plain ? _mm256_add_ps(a0, s0) : _mm256_fmadd_ps(vw, s0, a0));
                _mm256_storeu_ps(a + x + 8, plain ? _mm256_add_ps(a1, s1) : _mm256_fmadd_ps(vw, s1, a1));
            }
        }
#endif
        if (w == 1.0f) {
            for (; x < width; ++x)
                a[x] = a[x] + float(s[x]);
        } else {
            for (; x < width; ++x)
                a[x] = std::fma(w, float(s[x]), a[x]);
        }
    }
}

// A computed value as the element type: rounded by the rounding mode in
// force and saturated (clamping first gives the same result and keeps the
// conversion in range).
template <class T>
inline T ownSuperStore(float v)
{
    if constexpr (std::is_same_v<T, float>) {
        return v;
    } else {
        constexpr float lo = float(std::numeric_limits<T>::min()), hi = float(std::numeric_limits<T>::max());
        v = std::min(std::max(v, lo), hi);
        return T(int32_t(std::nearbyint(v)));
    }
}

// What one call computes: the clipped tile, the ratios, spans and tables,
// the source region it reads and the accumulator rows.
struct SuperTile {
    int64_t x, y, w, h;
    uint32_t sx, dx, sy, dy, hspan, vspan;
    int64_t firstCol, nCols, firstRow, nRows;
    const int32_t *hIdx, *vIdx;
    const float *hW, *vW;
    float factor;
    float* acc;
    int64_t rowLen;
    float** rows;
};

// Destination columns X0 .. X1-1 of one accumulator row, any ratio.
template <class T, int C>
void ownSuperSpanRow(const float* acc, T* dst, const SuperTile& g, int64_t X0, int64_t X1)
{
    const uint32_t hs = g.hspan;
    uint32_t j = uint32_t(X0 % g.dx);
    int64_t base = X0 / g.dx * g.sx - g.firstCol;
    for (int64_t X = X0; X < X1; ++X) {
        const int32_t* ix = g.hIdx + uint64_t(j) * hs;
        const float* wt = g.hW + uint64_t(j) * hs;
        for (int k = 0; k < C; ++k) {
            float s = wt[0] * acc[(base + ix[0]) * C + k];
            for (uint32_t t = 1; t < hs; ++t)
                s = s + wt[t] * acc[(base + ix[t]) * C + k];
            dst[(X - X0) * C + k] = ownSuperStore<T>(s * g.factor);
        }
        if (++j == g.dx) {
            j = 0;
            base += g.sx;
        }
    }
}

// The same for a ratio SX:DX (span HS) known at compile time: whole periods
// with the period's weights held in registers, partial ones at the tile's
// edges by the general loop.
template <class T, int C, uint32_t SX, uint32_t DX, uint32_t HS>
void ownSuperFixedRow(const float* acc, T* dst, const SuperTile& g)
{
    const int64_t X0 = g.x, X1 = g.x + g.w;
    const int64_t a = (X0 + DX - 1) / DX * DX, b = X1 / DX * DX;
    if (a >= b) {
        ownSuperSpanRow<T, C>(acc, dst, g, X0, X1);
        return;
    }
    ownSuperSpanRow<T, C>(acc, dst, g, X0, a);
    int32_t ix[DX][HS];
    float wt[DX][HS];
    for (uint32_t j = 0; j < DX; ++j)
        for (uint32_t t = 0; t < HS; ++t) {
            ix[j][t] = g.hIdx[j * HS + t] * C;
            wt[j][t] = g.hW[j * HS + t];
        }
    const float f = g.factor;
    const int64_t periods = (b - a) / DX;
    const float* __restrict ap = acc + (a / DX * SX - g.firstCol) * C;
    T* __restrict dp = dst + (a - X0) * C;
    int64_t p = 0;
#if defined(__AVX2__)
    if constexpr (std::is_same_v<T, float> && C == 1 && DX == 1 && (SX == 3 || SX == 4) && HS == SX) {
        // Eight destination values a step when the taps are 0 .. SX-1:
        // tap t of each output gathered into one vector (for 4:1 a 4x4
        // transpose in each 128-bit lane, outputs 0 2 4 6 | 1 3 5 7; for
        // 3:1 one permute of the three vectors and two blends), then the
        // same products and sums in the same order.
        bool plain = true;
        for (uint32_t t = 0; t < HS; ++t)
            plain = plain && ix[0][t] == int32_t(t);
        if (plain) {
            __m256 vw[HS];
            for (uint32_t t = 0; t < HS; ++t)
                vw[t] = _mm256_set1_ps(wt[0][t]);
            const __m256 vf = _mm256_set1_ps(f);
            const auto sum = [&](const __m256* tap) {
                __m256 v = _mm256_mul_ps(vw[0], tap[0]);
                for (uint32_t t = 1; t < HS; ++t)
                    v = _mm256_add_ps(v, _mm256_mul_ps(vw[t], tap[t]));
                return _mm256_mul_ps(v, vf);
            };
            for (; p + 8 <= periods; p += 8) {
                const float* q = ap + p * SX;
                __m256 tap[HS];
                if constexpr (SX == 4) {
                    ownSplit4x8f(q, tap);
                    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
                    _mm256_storeu_ps(dp + p, _mm256_permutevar8x32_ps(sum(tap), order));
                } else {
                    // Element i of tap t is q[3i + t]: lane (3i + t) % 8 of
                    // vector (3i + t) / 8.
                    const __m256 v0 = _mm256_loadu_ps(q), v1 = _mm256_loadu_ps(q + 8), v2 = _mm256_loadu_ps(q + 16);
                    const auto pick = [&]<int t>() {
                        const __m256i idx = _mm256_setr_epi32(t % 8, (3 + t) % 8, (6 + t) % 8, (9 + t) % 8,
                                                              (12 + t) % 8, (15 + t) % 8, (18 + t) % 8, (21 + t) % 8);
                        constexpr int m1 = [] {
                            int m = 0;
                            for (int i = 0; i < 8; ++i)
                                m |= ((3 * i + t) / 8 == 1) << i;
                            return m;
                        }();
                        constexpr int m2 = [] {
                            int m = 0;
                            for (int i = 0; i < 8; ++i)
                                m |= ((3 * i + t) / 8 == 2) << i;
                            return m;
                        }();
                        const __m256 a01 = _mm256_blend_ps(_mm256_permutevar8x32_ps(v0, idx),
                                                           _mm256_permutevar8x32_ps(v1, idx), m1);
                        return _mm256_blend_ps(a01, _mm256_permutevar8x32_ps(v2, idx), m2);
                    };
                    tap[0] = pick.template operator()<0>();
                    tap[1] = pick.template operator()<1>();
                    tap[2] = pick.template operator()<2>();
                    _mm256_storeu_ps(dp + p, sum(tap));
                }
            }
        }
    }
#endif
    for (; p < periods; ++p) {
        for (uint32_t j = 0; j < DX; ++j)
            for (int k = 0; k < C; ++k) {
                float s = wt[j][0] * ap[p * SX * C + ix[j][0] + k];
                for (uint32_t t = 1; t < HS; ++t)
                    s = s + wt[j][t] * ap[p * SX * C + ix[j][t] + k];
                dp[(p * DX + j) * C + k] = ownSuperStore<T>(s * f);
            }
    }
    ownSuperSpanRow<T, C>(acc, dst + (b - X0) * C, g, b, X1);
}

// Runs the tile one reduced vertical period at a time; row(acc, dstRow)
// reduces one accumulator row.
template <class T, int C, class Row>
void ownSuperRun(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const SuperTile& g, Row row)
{
    const int64_t yEnd = g.y + g.h;
    const int64_t width = g.nCols * C;
    for (int64_t Y = g.y; Y < yEnd;) {
        const int64_t P = Y / g.dy;
        const uint32_t p0 = uint32_t(Y % g.dy);
        const uint32_t n = uint32_t(std::min<int64_t>(g.dy - p0, yEnd - Y));
        std::memset(g.acc, 0, sizeof(float) * size_t(n) * size_t(g.rowLen));
        // The next period's rows, where it is a whole one (so reads them all).
        const int64_t ahead = Y + n + g.dy <= yEnd ? int64_t(g.sy) * srcStep : 0;
        ownResizeSuperAccumRows<T>(src, srcStep, P * g.sy - g.firstRow, width, g.vspan, p0 * g.vspan,
                                   (p0 + n) * g.vspan, g.vIdx, g.vW, g.rows, ahead);
        for (uint32_t k = 0; k < n; ++k)
            row(g.rows[k], reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst) + (Y - g.y + k) * dstStep));
        Y += n;
    }
}

// Source region of a tile of w columns from x along one axis (the first and
// last source index it reads).
inline void ownSuperRegion(uint32_t s, uint32_t d, uint32_t span, const int32_t* idx, int64_t x, int64_t w,
                           int64_t* first, int64_t* count)
{
    const int64_t f = x / d * s + idx[(x % d) * span];
    const int64_t e = x + w, r = e % d;
    const int64_t last = (e - 1) / d * s + (r != 0 ? idx[r * span - 1] : int64_t(s) - 1);
    *first = f;
    *count = last - f + 1;
}

// Cuts the work buffer: the row-pointer table, then rows accumulator rows of
// rowLen floats, each on a 32-byte boundary.
inline void ownSuperCutBuffer(uint8_t* buffer, SuperTile& g, int64_t rows, int64_t elems)
{
    uint8_t* b = ownAlignUp(buffer, 32);
    g.rows = reinterpret_cast<float**>(b);
    g.rowLen = (elems + 7) & ~int64_t(7);
    g.acc = reinterpret_cast<float*>(ownAlignUp(b + 8 * rows, 32));
    for (int64_t i = 0; i < rows; ++i)
        g.rows[i] = g.acc + i * g.rowLen;
}

// Runs the tile through the row of ratio S:D (span H) when it is the
// tile's ratio.
template <class T, int C, uint32_t S, uint32_t D, uint32_t H>
bool ownSuperTryFixed(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const SuperTile& g)
{
    if (g.sx != S || g.dx != D)
        return false;
    ownSuperRun<T, C>(src, srcStep, dst, dstStep, g,
                      [&g](const float* a, T* d) { ownSuperFixedRow<T, C, S, D, H>(a, d, g); });
    return true;
}

// The fixed-ratio rows of the common ratios (the vertical-only case is
// 1:1), else the general row.
template <class T, int C>
void ownSuperDispatch(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const SuperTile& g)
{
    const auto fixed = [&]<uint32_t S, uint32_t D, uint32_t H>() {
        return ownSuperTryFixed<T, C, S, D, H>(src, srcStep, dst, dstStep, g);
    };
    if (fixed.template operator()<1, 1, 1>() || fixed.template operator()<2, 1, 2>() ||
        fixed.template operator()<3, 1, 3>() || fixed.template operator()<4, 1, 4>() ||
        fixed.template operator()<8, 1, 8>() || fixed.template operator()<3, 2, 2>() ||
        fixed.template operator()<5, 2, 3>() || fixed.template operator()<7, 2, 4>() ||
        fixed.template operator()<4, 3, 2>() || fixed.template operator()<5, 3, 3>() ||
        fixed.template operator()<7, 3, 3>() || fixed.template operator()<8, 3, 4>() ||
        fixed.template operator()<5, 4, 2>() || fixed.template operator()<9, 4, 3>() ||
        fixed.template operator()<6, 5, 2>() || fixed.template operator()<10, 7, 3>() ||
        fixed.template operator()<9, 8, 2>())
        return;
    ownSuperRun<T, C>(src, srcStep, dst, dstStep, g,
                      [&g](const float* a, T* d) { ownSuperSpanRow<T, C>(a, d, g, g.x, g.x + g.w); });
}

// 2:1 on both axes: each destination element is the mean of a 2x2 block.
// Integers: the block sum s rounded as (s + 1 + ((s >> 2) & 1)) >> 2, which
// is s / 4 to nearest with ties to even, the bits of the float road. Floats:
// the float road's sums, ((0 + a0) + b0) + ((0 + a1) + b1), times 0.25.
template <class T, int C>
inline T ownSuperBlock2(const T* a, const T* b, int64_t e)
{
    if constexpr (std::is_same_v<T, float>) {
        return (((0.0f + a[e]) + b[e]) + ((0.0f + a[e + C]) + b[e + C])) * 0.25f;
    } else {
        const int32_t s = int32_t(a[e]) + int32_t(a[e + C]) + int32_t(b[e]) + int32_t(b[e + C]);
        return T((s + 1 + ((s >> 2) & 1)) >> 2);
    }
}

#if defined(__AVX2__)
// 16-bit block sums s of four bytes as s / 4 to nearest, ties to even:
// (s + 1 + ((s >> 2) & 1)) >> 2, formed as the rounding average of s and
// that bit, halved.
inline __m256i ownSuperQuarter(__m256i s)
{
    const __m256i odd = _mm256_and_si256(_mm256_srli_epi16(s, 2), _mm256_set1_epi16(1));
    return _mm256_srli_epi16(_mm256_avg_epu16(s, odd), 1);
}
#endif

template <class T, int C>
void ownSuperDown2x2(const T* src, int64_t srcStep, T* dst, int64_t dstStep, int64_t w, int64_t h)
{
    for (int64_t r = 0; r < h; ++r) {
        const T* __restrict a = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(src) + 2 * r * srcStep);
        const T* __restrict b = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(a) + srcStep);
        T* __restrict d = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst) + r * dstStep);
        int64_t x = 0;
#if defined(__AVX2__)
        if constexpr (std::is_same_v<T, uint8_t> && (C == 1 || C == 2)) {
            // 32 elements a block: each row's pairs summed by a byte
            // multiply-add (two-byte pixels first grouped by channel within
            // 128-bit lanes), the rows added; two blocks a step, which ask
            // for the next row pair's same 128 bytes of each row ahead (the
            // last pair asks for its own), so those lines arrive while this
            // pair is summed.
            const __m256i ones = _mm256_set1_epi8(1);
            const __m256i pairs = _mm256_setr_epi8(0, 2, 1, 3, 4, 6, 5, 7, 8, 10, 9, 11, 12, 14, 13, 15, 0, 2, 1, 3, 4,
                                                   6, 5, 7, 8, 10, 9, 11, 12, 14, 13, 15);
            const auto rowPairs = [&](const uint8_t* p) {
                __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
                if constexpr (C == 2)
                    v = _mm256_shuffle_epi8(v, pairs);
                return _mm256_maddubs_epi16(v, ones);
            };
            const auto block = [&](int64_t e) {
                const __m256i lo = ownSuperQuarter(_mm256_add_epi16(rowPairs(a + 2 * e), rowPairs(b + 2 * e)));
                const __m256i hi = ownSuperQuarter(_mm256_add_epi16(rowPairs(a + 2 * e + 32), rowPairs(b + 2 * e + 32)));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + e),
                                    _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8));
            };
            const int64_t elems = w * C;
            const int64_t ahead = r + 1 < h ? 2 * srcStep : 0;
            const auto prefetch = [&](const uint8_t* p) {
                _mm_prefetch(reinterpret_cast<const char*>(p + ahead), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(p + ahead + 64), _MM_HINT_T0);
            };
            int64_t e = 0;
            for (; e + 64 <= elems; e += 64) {
                prefetch(a + 2 * e);
                prefetch(b + 2 * e);
                block(e);
                block(e + 32);
            }
            for (; e + 32 <= elems; e += 32)
                block(e);
            x = e / C;
        }
        if constexpr (std::is_same_v<T, uint8_t> && C == 4) {
            // Four source pixels widened to 16 bits per vector: the two
            // rows added, then the pixel pairs of each 128-bit lane.
            const auto quad = [&](int64_t i) {
                const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
                const __m256i s = _mm256_add_epi16(_mm256_cvtepu8_epi16(u), _mm256_cvtepu8_epi16(v));
                return _mm256_add_epi16(s, _mm256_shuffle_epi32(s, 0x4E));
            };
            // A step reads one 64-byte line of each row and asks for the
            // next row pair's same line (the last pair for its own).
            const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
            const int64_t ahead = r + 1 < h ? 2 * srcStep : 0;
            for (; x + 8 <= w; x += 8) {
                const int64_t e = 8 * x;
                _mm_prefetch(reinterpret_cast<const char*>(a + e + ahead), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(b + e + ahead), _MM_HINT_T0);
                const __m256i lo = ownSuperQuarter(_mm256_unpacklo_epi64(quad(e), quad(e + 16)));
                const __m256i hi = ownSuperQuarter(_mm256_unpacklo_epi64(quad(e + 32), quad(e + 48)));
                const __m256i p = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(lo, hi), order);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 4 * x), p);
            }
        }
        if constexpr (std::is_same_v<T, uint8_t> && C == 3) {
            // Per 128-bit lane four source pixels: their bytes paired by
            // channel and summed, two rows added, then the two lanes' six
            // results each packed into twelve bytes. A block stores 16 bytes
            // per 12 it owns, so it runs only where the next pixels follow.
            const __m256i ones = _mm256_set1_epi8(1);
            const __m256i pair = _mm256_setr_epi8(0, 3, 1, 4, 2, 5, 6, 9, 7, 10, 8, 11, -1, -1, -1, -1, 0, 3, 1, 4, 2,
                                                  5, 6, 9, 7, 10, 8, 11, -1, -1, -1, -1);
            const __m256i compact = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, -1, -1, -1, -1, 0, 1, 2,
                                                     3, 4, 5, 8, 9, 10, 11, 12, 13, -1, -1, -1, -1);
            const auto lanes = [&](const uint8_t* r, int64_t p0, int64_t p1) {
                const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + 3 * p0));
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + 3 * p1));
                const __m256i t = _mm256_inserti128_si256(_mm256_castsi128_si256(u), v, 1);
                return _mm256_maddubs_epi16(_mm256_shuffle_epi8(t, pair), ones);
            };
            const auto sums = [&](int64_t p0, int64_t p1) {
                return ownSuperQuarter(_mm256_add_epi16(lanes(a, p0, p1), lanes(b, p0, p1)));
            };
            // A step reads 48 bytes of each row and asks for the next row
            // pair's same bytes (the last pair for its own).
            const int64_t ahead = r + 1 < h ? 2 * srcStep : 0;
            for (; x + 10 <= w; x += 8) {
                const int64_t q = 2 * x;
                _mm_prefetch(reinterpret_cast<const char*>(a + 3 * q + ahead), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(b + 3 * q + ahead), _MM_HINT_T0);
                const __m256i p = _mm256_shuffle_epi8(_mm256_packus_epi16(sums(q, q + 8), sums(q + 4, q + 12)), compact);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 3 * x), _mm256_castsi256_si128(p));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 3 * x + 12), _mm256_extracti128_si256(p, 1));
            }
        }
        if constexpr (std::is_same_v<T, float> && C == 1) {
            // The column sums (0 + a) + b, then adjacent pairs.
            const __m256i order = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
            const __m256 zero = _mm256_setzero_ps(), quarter = _mm256_set1_ps(0.25f);
            const int64_t ahead = r + 1 < h ? 2 * srcStep : 0;
            for (; x + 8 <= w; x += 8) {
                _mm_prefetch(reinterpret_cast<const char*>(a + 2 * x) + ahead, _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(b + 2 * x) + ahead, _MM_HINT_T0);
                const __m256 u = _mm256_add_ps(_mm256_add_ps(zero, _mm256_loadu_ps(a + 2 * x)), _mm256_loadu_ps(b + 2 * x));
                const __m256 v = _mm256_add_ps(_mm256_add_ps(zero, _mm256_loadu_ps(a + 2 * x + 8)),
                                               _mm256_loadu_ps(b + 2 * x + 8));
                const __m256 h = _mm256_castsi256_ps(
                    _mm256_permutevar8x32_epi32(_mm256_castps_si256(_mm256_hadd_ps(u, v)), order));
                _mm256_storeu_ps(d + x, _mm256_mul_ps(h, quarter));
            }
        }
#endif
        for (; x < w; ++x)
            for (int k = 0; k < C; ++k)
                d[x * C + k] = ownSuperBlock2<T, C>(a, b, 2 * x * C + k);
    }
}

#if defined(__AVX2__)
// Sixteen 32-bit values in 0 .. 255 (lo then hi, each in element order)
// stored as bytes.
inline void ownSuperStoreBytes16(uint8_t* d, __m256i lo, __m256i hi)
{
    const __m256i w16 = _mm256_permute4x64_epi64(_mm256_packs_epi32(lo, hi), 0xD8);
    const __m256i p = _mm256_permute4x64_epi64(_mm256_packus_epi16(w16, w16), 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm256_castsi256_si128(p));
}
#endif

// 4:1 on both axes for 8u in one, two or four channels, when the tables
// hold the plain weights (four taps 0 .. 3 of weight 1 each way). Then every
// product and partial sum of the float road is an integer below 2^12, so
// exact in float: its block value is the sum S (0 .. 4080) of the 16
// samples, and the factor (1 * 1) / (4 * 4) is exactly 1/16, so S * factor
// is exact too and its rounding to nearest, ties to even, is
// (S + 7 + ((S >> 4) & 1)) >> 4 (the 7 takes a remainder above 8 up, the
// bit takes 8 up when S / 16 is odd). That is formed in 16-bit lanes.
// Returns false where it does not apply.
template <class T, int C>
bool ownSuperDown4x4(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const SuperTile& g)
{
    if constexpr (!std::is_same_v<T, uint8_t> || C == 3) {
        return false;
    } else {
        if (g.sx != 4 || g.dx != 1 || g.sy != 4 || g.dy != 1 || g.hspan != 4 || g.vspan != 4)
            return false;
        for (int t = 0; t < 4; ++t)
            if (g.hIdx[t] != t || g.vIdx[t] != t || g.hW[t] != 1.0f || g.vW[t] != 1.0f)
                return false;
        for (int64_t r = 0; r < g.h; ++r) {
            const uint8_t* s0 = reinterpret_cast<const uint8_t*>(src) + 4 * r * srcStep;
            uint8_t* d = reinterpret_cast<uint8_t*>(dst) + r * dstStep;
            int64_t x = 0;
#if defined(__AVX2__)
            // 32 source bytes give 8 output elements: each output's 4 C
            // bytes of a row grouped by channel (C = 2, 4), pair sums by a
            // byte multiply-add, the four rows added, then pairs of pairs
            // to 32 bits and packed back to 16. A step of 32 elements asks
            // for the next four rows' same 128 bytes ahead (the last output
            // row for its own).
            const __m256i ones = _mm256_set1_epi8(1), ones16 = _mm256_set1_epi16(1);
            const __m256i group = C == 1 ? _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                            0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)
                                 : C == 2 ? _mm256_setr_epi8(0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15,
                                                             0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15)
                                          : _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15,
                                                             0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
            const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
            const int64_t elems = g.w * C;
            const int64_t ahead = r + 1 < g.h ? 4 * srcStep : 0;
            const auto sum8 = [&](int64_t e) {
                __m256i acc = _mm256_setzero_si256();
                for (int k = 0; k < 4; ++k) {
                    __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s0 + k * srcStep + 4 * e));
                    if constexpr (C != 1)
                        v = _mm256_shuffle_epi8(v, group);
                    acc = _mm256_add_epi16(acc, _mm256_maddubs_epi16(v, ones));
                }
                return _mm256_madd_epi16(acc, ones16);
            };
            // Sums of elements e .. e+3, e+8 .. e+11 | e+4 .. e+7, e+12 .. e+15
            // rounded: the rounding average of S + 6 and the bit, / 8.
            const auto sum16 = [&](int64_t e) {
                const __m256i S = _mm256_packs_epi32(sum8(e), sum8(e + 8));
                const __m256i odd = _mm256_and_si256(_mm256_srli_epi16(S, 4), ones16);
                return _mm256_srli_epi16(_mm256_avg_epu16(_mm256_add_epi16(S, _mm256_set1_epi16(6)), odd), 3);
            };
            for (; x + 32 <= elems; x += 32) {
                for (int k = 0; k < 4; ++k) {
                    const uint8_t* p = s0 + k * srcStep + 4 * x + ahead;
                    _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T0);
                    _mm_prefetch(reinterpret_cast<const char*>(p + 64), _MM_HINT_T0);
                }
                const __m256i p = _mm256_packus_epi16(sum16(x), sum16(x + 16));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_permutevar8x32_epi32(p, order));
            }
            if (x + 16 <= elems) {
                const __m256i v = sum16(x);
                const __m256i p = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(v, v), order);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm256_castsi256_si128(p));
                x += 16;
            }
#endif
            for (; x < elems; ++x) {
                const int64_t px = x / C, k = x % C;
                int32_t S = 0;
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < 4; ++j)
                        S += s0[i * srcStep + (4 * px + j) * C + k];
                d[x] = uint8_t((S + 7 + ((S >> 4) & 1)) >> 4);
            }
        }
        return true;
    }
}

// 3:1 and 3:2 on both axes for 8u in one, two or four channels, on a tile
// that starts on a period, when the tables hold the plain weights (3:1: taps
// 0, 1, 2 of weight 1; 3:2: taps 0, 1 of weights 1, 1/2, then taps 1, 2 of
// weights 1/2, 1). Every product and partial sum of the float road is then
// exact (multiples of 1/4 below 2^12), so its block sum is S / q, S the sum
// by the weights times 2 along each axis for 3:2 (q = 4; q = 1 for 3:1),
// formed in integer lanes; the value is rint((S * (1/q)) * factor) as there.
// Returns false where it does not apply.
template <class T, int C>
bool ownSuperDown3(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const SuperTile& g)
{
    if constexpr (!std::is_same_v<T, uint8_t> || C == 3) {
        return false;
    } else {
        if (g.sx != 3 || g.sy != 3 || g.dx != g.dy || (g.dx != 1 && g.dx != 2))
            return false;
        const bool third = g.dx == 1;
        const int D = int(g.dx), span = third ? 3 : 2;
        if (int(g.hspan) != span || int(g.vspan) != span || g.x % D != 0 || g.y % D != 0)
            return false;
        // Per phase: the taps' offsets, table weights and integer weights.
        static constexpr int32_t kIdx[2][2][3] = {{{0, 1, 2}}, {{0, 1}, {1, 2}}};
        static constexpr float kW[2][2][3] = {{{1.0f, 1.0f, 1.0f}}, {{1.0f, 0.5f}, {0.5f, 1.0f}}};
        static constexpr int32_t kInt[2][2][3] = {{{1, 1, 1}}, {{2, 1}, {1, 2}}};
        const int r3 = third ? 0 : 1;
        for (int j = 0; j < D; ++j)
            for (int t = 0; t < span; ++t) {
                const int i = j * span + t;
                if (g.hIdx[i] != kIdx[r3][j][t] || g.vIdx[i] != kIdx[r3][j][t] || g.hW[i] != kW[r3][j][t] ||
                    g.vW[i] != kW[r3][j][t])
                    return false;
            }
        const auto& kw = kInt[r3];
        const float f = g.factor, q = third ? 1.0f : 0.25f;
        const uint8_t* s0 = reinterpret_cast<const uint8_t*>(src);
        // Element e of destination row r (both relative to the tile).
        const auto one = [&](int64_t r, int64_t e) {
            const int64_t px = e / C, k = e % C;
            const int jy = int(r % D), jx = int(px % D);
            const uint8_t* p = s0 + (r / D * 3) * srcStep + (px / D * 3) * C + k;
            int32_t S = 0;
            for (int i = 0; i < span; ++i)
                for (int j = 0; j < span; ++j)
                    S += kw[jy][i] * kw[jx][j] * p[kIdx[r3][jy][i] * srcStep + kIdx[r3][jx][j] * C];
            return ownSuperStore<uint8_t>((float(S) * q) * f);
        };
        const int64_t elems = g.w * C;
        for (int64_t r = 0; r < g.h; r += D) {
            const uint8_t* a = s0 + r / D * 3 * srcStep;
            uint8_t* d0 = reinterpret_cast<uint8_t*>(dst) + r * dstStep;
            uint8_t* d1 = d0 + dstStep;
            const bool pair = !third && r + 1 < g.h; // 3:2: both rows of the period
            int64_t x = 0;
#if defined(__AVX2__)
            // Per 128-bit lane 12 source bytes of each row, loaded at the
            // block's offset (low lane) and 8 bytes on (high lane, picked
            // from its byte 4), so no load passes the block's last byte.
            const __m256i ones = _mm256_set1_epi8(1), ones16 = _mm256_set1_epi16(1);
            const __m256 vf = _mm256_set1_ps(f), vq = _mm256_set1_ps(q);
            const auto load = [&](const uint8_t* p, const __m256i pick) {
                const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
                return _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1), pick);
            };
            const auto value = [&](__m256i S) {
                return _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(S), vq), vf));
            };
            if (third) {
                // Each output's three bytes of a row and a zero: byte pair
                // sums, the three rows added, then the pairs.
                const __m256i pick = C == 1 ? _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 4, 5,
                                                               6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15, -1)
                                     : C == 2 ? _mm256_setr_epi8(0, 2, 4, -1, 1, 3, 5, -1, 6, 8, 10, -1, 7, 9, 11, -1, 4,
                                                                 6, 8, -1, 5, 7, 9, -1, 10, 12, 14, -1, 11, 13, 15, -1)
                                              : _mm256_setr_epi8(0, 4, 8, -1, 1, 5, 9, -1, 2, 6, 10, -1, 3, 7, 11, -1, 4,
                                                                 8, 12, -1, 5, 9, 13, -1, 6, 10, 14, -1, 7, 11, 15, -1);
                const auto sum8 = [&](int64_t e) {
                    __m256i acc = _mm256_setzero_si256();
                    for (int k = 0; k < 3; ++k)
                        acc = _mm256_add_epi16(acc, _mm256_maddubs_epi16(load(a + k * srcStep + 3 * e, pick), ones));
                    return value(_mm256_madd_epi16(acc, ones16));
                };
                for (; x + 16 <= elems; x += 16)
                    ownSuperStoreBytes16(d0 + x, sum8(x), sum8(x + 8));
            } else {
                // Each output's two bytes of a row weighted 2, 1 or 1, 2; the
                // rows weighted the same way.
                const __m256i pick = C == 1 ? _mm256_setr_epi8(0, 1, 1, 2, 3, 4, 4, 5, 6, 7, 7, 8, 9, 10, 10, 11, 4, 5, 5,
                                                               6, 7, 8, 8, 9, 10, 11, 11, 12, 13, 14, 14, 15)
                                     : C == 2 ? _mm256_setr_epi8(0, 2, 1, 3, 2, 4, 3, 5, 6, 8, 7, 9, 8, 10, 9, 11, 4, 6,
                                                                 5, 7, 6, 8, 7, 9, 10, 12, 11, 13, 12, 14, 13, 15)
                                              : _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 4, 8, 5, 9, 6, 10, 7, 11, 4, 8,
                                                                 5, 9, 6, 10, 7, 11, 8, 12, 9, 13, 10, 14, 11, 15);
                const __m256i wts = C == 1 ? _mm256_setr_epi8(2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2,
                                                              2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2)
                                    : C == 2 ? _mm256_setr_epi8(2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2,
                                                                1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2)
                                             : _mm256_setr_epi8(2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 2, 1, 2,
                                                                1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2);
                const auto store = [&](uint8_t* d, __m256i S) {
                    const __m256i lo = _mm256_cvtepu16_epi32(_mm256_castsi256_si128(S));
                    const __m256i hi = _mm256_cvtepu16_epi32(_mm256_extracti128_si256(S, 1));
                    ownSuperStoreBytes16(d, value(lo), value(hi));
                };
                const int64_t pairs = (g.w & ~int64_t(1)) * C;
                for (; x + 16 <= pairs; x += 16) {
                    const uint8_t* p = a + 3 * x / 2;
                    const __m256i h0 = _mm256_maddubs_epi16(load(p, pick), wts);
                    const __m256i h1 = _mm256_maddubs_epi16(load(p + srcStep, pick), wts);
                    store(d0 + x, _mm256_add_epi16(_mm256_add_epi16(h0, h0), h1));
                    if (pair) {
                        const __m256i h2 = _mm256_maddubs_epi16(load(p + 2 * srcStep, pick), wts);
                        store(d1 + x, _mm256_add_epi16(h1, _mm256_add_epi16(h2, h2)));
                    }
                }
            }
#endif
            for (int64_t e = x; e < elems; ++e) {
                d0[e] = one(r, e);
                if (pair)
                    d1[e] = one(r + 1, e);
            }
        }
        return true;
    }
}

// The whole-block ratios (2:1, 3:1, 3:2 and 4:1 both ways) every
// super-sampling driver takes before the general walk; false where none
// applies.
template <class T, int C>
bool ownSuperBlockPaths(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const SuperTile& g)
{
    if (g.sx == 2 && g.dx == 1 && g.sy == 2 && g.dy == 1) {
        ownSuperDown2x2<T, C>(src, srcStep, dst, dstStep, g.w, g.h);
        return true;
    }
    return ownSuperDown3<T, C>(src, srcStep, dst, dstStep, g) || ownSuperDown4x4<T, C>(src, srcStep, dst, dstStep, g);
}

template <class T, int C>
StatusCode ownResizeSuperShifted(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const RoiPointL* off,
                                 const RoiSizeL* given, const RoiSizeL* clipped, const ResizeSpec* s,
                                 uint8_t* buffer);

// One destination tile: pSrc at the source pixel the tile's offset maps to,
// pDst at the tile's first pixel; size is clipped to the destination.
template <class T, int C>
StatusCode ownResizeSuperEngine(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const RoiPointL* off,
                                RoiSizeL* size, const ResizeSpec* spec, uint8_t* buffer)
{
    const ResizeSpec* s = ownResizeSpec(spec);
    const ResizeAxis &ax = s->axisX, &ay = s->axisY;
    const RoiSizeL given = *size;
    SuperTile g{};
    g.x = off->x;
    g.y = off->y;
    g.w = g.x + size->width > ax.dstLen ? ax.dstLen - g.x : size->width;
    g.h = g.y + size->height > ay.dstLen ? ay.dstLen - g.y : size->height;
    size->width = g.w;
    size->height = g.h;
    if (s->shiftX != 0.0 || s->shiftY != 0.0)
        return ownResizeSuperShifted<T, C>(src, srcStep, dst, dstStep, off, &given, size, s, buffer);
    g.sx = ax.srcLenReduced;
    g.dx = ax.dstLenReduced;
    g.sy = ay.srcLenReduced;
    g.dy = ay.dstLenReduced;
    g.hspan = ownResizeSuperSpan(g.sx, g.dx);
    g.vspan = ownResizeSuperSpan(g.sy, g.dy);
    g.hIdx = ax.index;
    g.hW = ax.frac32f;
    g.vIdx = ay.index;
    g.vW = ay.frac32f;
    ownSuperRegion(g.sx, g.dx, g.hspan, g.hIdx, g.x, g.w, &g.firstCol, &g.nCols);
    ownSuperRegion(g.sy, g.dy, g.vspan, g.vIdx, g.y, g.h, &g.firstRow, &g.nRows);
    if (g.nCols == g.w && g.nRows == g.h) {
        const size_t bytes = size_t(g.nCols) * C * sizeof(T);
        for (int64_t r = 0; r < g.nRows; ++r)
            std::memcpy(reinterpret_cast<uint8_t*>(dst) + r * dstStep,
                        reinterpret_cast<const uint8_t*>(src) + r * srcStep, bytes);
        return StatusOk;
    }
    g.factor = (float(g.dy) * float(g.dx)) / (float(g.sy) * float(g.sx));
    if (ownSuperBlockPaths<T, C>(src, srcStep, dst, dstStep, g))
        return StatusOk;
    ownSuperCutBuffer(buffer, g, std::min<int64_t>(g.h, g.dy), g.nCols * C);
    // The accumulator's column 0 is source column firstCol.
    ownSuperDispatch<T, C>(src, srcStep, dst, dstStep, g);
    return StatusOk;
}
