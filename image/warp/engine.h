// The affine warp engine: a coordinate generator that walks destination rows
// by increments, the row spans of the covered (and, for a constant border,
// the outer) region, a pixel fetch and a border rule. The named row kernels
// of the warps are instantiations of `ownWarpAffineTile`.
//
// Coordinates are formed exactly one way per kernel kind, so results are
// reproducible:
// - a row's base is (a01*y + a02, a11*y + a12), each one fused multiply-add,
//   for the first row walked, then advanced by one addition of (a01, a11)
//   per row;
// - a wide kernel (64-bit steps) makes one run per row and adds (a00, a10)
//   per pixel; a narrow kernel starts a run at each part of a row, adds 0.5
//   to the start once, and walks the run in blocks of B lanes: lane j holds
//   start + j*(a00, a10), and every block adds B*(a00, a10) to each lane.
// A run that starts at the tile's first column of a replicate-border row
// adds the product x0*(a00, a10) to the base; every other run forms its
// start as one fused multiply-add.
#pragma once

#include "image/warp/spec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

enum class WarpBorder { Repl, Const, Mem };

#if defined(__AVX2__)
// The first 12 bytes of each 128-bit half of v at d and d + 12: eight
// three-byte pixels, nothing written past them.
inline void ownWarpStore24(void* d, __m256i v)
{
    char* q = static_cast<char*>(d);
    const __m128i lo = _mm256_castsi256_si128(v), hi = _mm256_extracti128_si256(v, 1);
    const int32_t lo2 = _mm_extract_epi32(lo, 2), hi2 = _mm_extract_epi32(hi, 2);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(q), lo);
    std::memcpy(q + 8, &lo2, 4);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(q + 12), hi);
    std::memcpy(q + 20, &hi2, 4);
}
#endif

struct WarpCoeffs {
    double a00, a01, a02, a10, a11, a12;
};

// Nearest source column for the wide kernels: nearest integer with exact
// halves upward (never forming v + 0.5), clamped to 0..last.
inline int32_t ownNearestWide(double v, int32_t last)
{
    // Clamp first (a NaN goes to 0), then round: v - floor(v) is exact.
    const double c = std::min(double(last), std::max(0.0, v));
    const double k = std::floor(c);
    return int32_t(k) + (c - k >= 0.5 ? 1 : 0);
}

// Nearest source column for the narrow kernels: v already carries + 0.5 and
// is truncated toward zero, clamped to 0..last.
inline int32_t ownNearestNarrow(double v, int32_t last)
{
    return int32_t(std::min(double(last) + 0.5, std::max(0.0, v)));
}

// Nearest-neighbour fetch of one whole pixel of PB bytes.
template <int PB>
struct WarpNearestFetch {
    const char* src;
    int64_t srcStep;
    int32_t lastCol, lastRow;

    // Byte offset of the nearest source pixel of (vx, vy).
    template <bool Wide>
    int64_t offset(double vx, double vy) const
    {
        const int32_t nx = Wide ? ownNearestWide(vx, lastCol) : ownNearestNarrow(vx, lastCol);
        const int32_t ny = Wide ? ownNearestWide(vy, lastRow) : ownNearestNarrow(vy, lastRow);
        return int64_t(ny) * srcStep + int64_t(nx) * PB;
    }
    void copy(int64_t off, char* dst) const { std::memcpy(dst, src + off, PB); }
};

// One run of columns s..e of a row whose pixels start at dstRow, from the
// start coordinate (vx, vy). Narrow runs walk B lanes a block; wide runs add
// the increment pixel by pixel.
template <bool Wide, int B, int PB, class Fetch>
inline void ownWarpRun(const Fetch& fetch, char* dstRow, int32_t s, int32_t e, double vx, double vy,
                       const WarpCoeffs& c)
{
    if (e < s)
        return;
    char* d = dstRow + int64_t(s) * PB;
    const int64_t n = int64_t(e) - s + 1;
    if constexpr (Wide) {
        for (int64_t i = 0; i < n; ++i, d += PB) {
            fetch.copy(fetch.template offset<true>(vx, vy), d);
            vx += c.a00;
            vy += c.a10;
        }
    } else {
        double lx[B], ly[B];
        lx[0] = vx;
        ly[0] = vy;
        for (int j = 1; j < B; ++j) {
            lx[j] = vx + double(j) * c.a00;
            ly[j] = vy + double(j) * c.a10;
        }
        const double sx = double(B) * c.a00, sy = double(B) * c.a10;
        int64_t i = 0;
#if defined(__AVX2__)
        // Four-byte pixels: the lanes' coordinates in vectors (the same
        // sums), the nearest rule as ownNearestNarrow (max with 0 first, so a
        // NaN gives 0), one gather of eight pixels, while the byte offsets of
        // the whole source fit 32 bits.
        // One- and three-byte pixels gather the 32-bit word that ends with
        // the pixel (or, near the image's first byte, the word that starts
        // there) and shift the pixel down: every byte read lies between the
        // image's first and last byte, so only positive row steps and first
        // rows of at least four bytes take this path.
        if constexpr ((PB == 1 || PB == 3 || PB == 4) && B % 8 == 0 && std::is_same_v<Fetch, WarpNearestFetch<PB>>) {
            const int64_t span = (fetch.srcStep < 0 ? -fetch.srcStep : fetch.srcStep) * int64_t(fetch.lastRow) + PB * int64_t(fetch.lastCol);
            const bool fits = PB == 4 || (fetch.srcStep > 0 && (int64_t(fetch.lastCol) + 1) * PB >= 4);
            if (n >= B && fits && span < (int64_t(1) << 31)) {
                constexpr int V = B / 4;
                __m256d px[V], py[V];
                for (int k = 0; k < V; ++k) {
                    px[k] = _mm256_loadu_pd(lx + 4 * k);
                    py[k] = _mm256_loadu_pd(ly + 4 * k);
                }
                const __m256d vsx = _mm256_set1_pd(sx), vsy = _mm256_set1_pd(sy), zero = _mm256_setzero_pd();
                const __m256d lastX = _mm256_set1_pd(double(fetch.lastCol) + 0.5), lastY = _mm256_set1_pd(double(fetch.lastRow) + 0.5);
                const __m128i step = _mm_set1_epi32(int32_t(fetch.srcStep));
                for (; i + B <= n; i += B) {
                    for (int k = 0; k < V; k += 2) {
                        __m128i off[2];
                        for (int h = 0; h < 2; ++h) {
                            const __m128i nx = _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(px[k + h], zero), lastX));
                            const __m128i ny = _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(py[k + h], zero), lastY));
                            off[h] = _mm_add_epi32(_mm_mullo_epi32(ny, step), _mm_mullo_epi32(nx, _mm_set1_epi32(PB)));
                        }
                        const __m256i o = _mm256_set_m128i(off[1], off[0]);
                        char* q = d + int64_t(4 * k) * PB;
                        if constexpr (PB == 4) {
                            const __m256i v = _mm256_i32gather_epi32(reinterpret_cast<const int*>(fetch.src), o, 1);
                            _mm256_storeu_si256(reinterpret_cast<__m256i*>(q), v);
                        } else {
                            const __m256i base = _mm256_max_epi32(_mm256_sub_epi32(o, _mm256_set1_epi32(4 - PB)), _mm256_setzero_si256());
                            const __m256i w = _mm256_i32gather_epi32(reinterpret_cast<const int*>(fetch.src), base, 1);
                            const __m256i v = _mm256_srlv_epi32(w, _mm256_slli_epi32(_mm256_sub_epi32(o, base), 3));
                            if constexpr (PB == 1) {
                                const __m256i b16 = _mm256_packus_epi32(_mm256_and_si256(v, _mm256_set1_epi32(0xFF)), _mm256_setzero_si256());
                                const __m256i b8 = _mm256_packus_epi16(b16, _mm256_setzero_si256());
                                const uint32_t lo = uint32_t(_mm256_cvtsi256_si32(b8)), hi = uint32_t(_mm256_extract_epi32(b8, 4));
                                std::memcpy(q, &lo, 4);
                                std::memcpy(q + 4, &hi, 4);
                            } else {
                                const __m256i px = _mm256_shuffle_epi8(
                                    v, _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6, 8, 9,
                                                        10, 12, 13, 14, -1, -1, -1, -1));
                                ownWarpStore24(q, px);
                            }
                        }
                    }
                    d += int64_t(B) * PB;
                    for (int k = 0; k < V; ++k) {
                        px[k] = _mm256_add_pd(px[k], vsx);
                        py[k] = _mm256_add_pd(py[k], vsy);
                    }
                }
                for (int k = 0; k < V; ++k) {
                    _mm256_storeu_pd(lx + 4 * k, px[k]);
                    _mm256_storeu_pd(ly + 4 * k, py[k]);
                }
            }
        }
#endif
        for (; i < n; i += B) {
            const int m = n - i < B ? int(n - i) : B;
            // Offsets of the whole block first (a loop the compiler keeps in
            // vectors), then the copies of the lanes in the run.
            int64_t off[B];
            for (int j = 0; j < B; ++j)
                off[j] = fetch.template offset<false>(lx[j], ly[j]);
            for (int j = 0; j < m; ++j)
                fetch.copy(off[j], d + int64_t(j) * PB);
            d += int64_t(B) * PB;
            for (int j = 0; j < B; ++j) {
                lx[j] += sx;
                ly[j] += sy;
            }
        }
    }
}

// The rows of one tile. For Repl the walked rows are y0..y1 (every pixel
// written, covered rows read their inner part without leaving the source);
// for Const the outer rows (outer parts written, the rim between outer and
// covered clamped); for Mem the covered rows (only covered pixels written).
// BI is the lane count of inner parts, BC that of clamped parts.
template <WarpBorder K, bool Wide, int BI, int BC, int PB, class Fetch>
StatusCode ownWarpAffineTile(const Fetch& fetch, char* dstRow, int64_t dstStep, int32_t x0, int32_t x1,
                             int32_t rowFirst, int32_t rowLast, const WarpRowSpans* rowSpans, int32_t cf,
                             int32_t cl, const WarpRowSpans* cspans, const WarpCoeffs& c)
{
    const double h = Wide ? 0.0 : 0.5;
    int64_t written = 0;
    if (K == WarpBorder::Mem && rowLast < rowFirst)
        return StatusWarnNoIntersection;
    double bx = std::fma(c.a01, double(rowFirst), c.a02);
    double by = std::fma(c.a11, double(rowFirst), c.a12);
    auto fmaStart = [&](int32_t s, double& vx, double& vy) {
        vx = std::fma(double(s), c.a00, bx) + h;
        vy = std::fma(double(s), c.a10, by) + h;
    };
    for (int64_t r = rowFirst; r <= rowLast; ++r, dstRow += dstStep, bx += c.a01, by += c.a11) {
        double vx, vy;
        if constexpr (K == WarpBorder::Repl) {
            int32_t s = 1, e = 0;
            if (r >= cf && r <= cl) {
                const WarpRowSpans p = ownSpanAt(cspans, r - cf);
                s = p.first > x0 ? p.first : x0;
                e = p.last < x1 ? p.last : x1;
            }
            vx = (bx + double(x0) * c.a00) + h;
            vy = (by + double(x0) * c.a10) + h;
            if (Wide || s > e) {
                ownWarpRun<Wide, BC, PB>(fetch, dstRow, x0, x1, vx, vy, c);
                continue;
            }
            ownWarpRun<Wide, BC, PB>(fetch, dstRow, x0, s - 1, vx, vy, c);
            fmaStart(s, vx, vy);
            ownWarpRun<Wide, BI, PB>(fetch, dstRow, s, e, vx, vy, c);
            if (e < x1) {
                fmaStart(e + 1, vx, vy);
                ownWarpRun<Wide, BC, PB>(fetch, dstRow, e + 1, x1, vx, vy, c);
            }
        } else {
            const WarpRowSpans p = ownSpanAt(rowSpans, r - rowFirst);
            const int32_t s = p.first > x0 ? p.first : x0;
            const int32_t e = p.last < x1 ? p.last : x1;
            if (e < s)
                continue;
            written += int64_t(e) - s + 1;
            fmaStart(s, vx, vy);
            if constexpr (K == WarpBorder::Mem) {
                ownWarpRun<Wide, BI, PB>(fetch, dstRow, s, e, vx, vy, c);
            } else {
                int32_t is = 1, ie = 0;
                if (r >= cf && r <= cl) {
                    const WarpRowSpans q = ownSpanAt(cspans, r - cf);
                    is = q.first > s ? q.first : s;
                    ie = q.last < e ? q.last : e;
                }
                if (Wide || is > ie) {
                    ownWarpRun<Wide, BC, PB>(fetch, dstRow, s, e, vx, vy, c);
                    continue;
                }
                ownWarpRun<Wide, BC, PB>(fetch, dstRow, s, is - 1, vx, vy, c);
                fmaStart(is, vx, vy);
                ownWarpRun<Wide, BI, PB>(fetch, dstRow, is, ie, vx, vy, c);
                if (ie < e) {
                    fmaStart(ie + 1, vx, vy);
                    ownWarpRun<Wide, BC, PB>(fetch, dstRow, ie + 1, e, vx, vy, c);
                }
            }
        }
    }
    if (K == WarpBorder::Mem && written == 0)
        return StatusWarnNoIntersection;
    return StatusOk;
}
