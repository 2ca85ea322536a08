// Body of the perspective linear process function and its row kernels;
// included only by the units that instantiate it (persp_linear_tile_*.cpp).
//
// A row's source points come from ownWarpPerspectiveRowCoords_64f into the
// work buffer. Pixels of the inner span take the interior sample (top-left
// neighbour clamped from above only, fractions unclamped); the others take
// the edge sample of the border kind: replicate clamps each neighbour into
// the source, constant replaces each neighbour outside by the border value.
// Blends are single precision, columns first with fused steps, except:
// the block of four after the blocks of eight of the 16u and 8u one-channel
// interiors goes rows first, and the 32f one-channel edge sample does its
// last step as a separate product and sum.
//
// The interior index is clamped from below too: inside an inner span this
// changes nothing (positions there are above -1), and it keeps every read in
// the source whatever the span table holds.
//
// 8u rows take the vector samples of linear_vec8u.h (same indices,
// fractions and blend steps; every read within the row it belongs to): the
// interior eight pixels a step (one channel: blocks of eight, then the
// block of four rows first), the replicate edge eight a step.
#pragma once

#include "image/warp/linear_vec8u.h"
#include "image/warp/persp.h"
#include "image/warp/smooth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

enum class PerspLinKind { Mem, Const, Repl };

template <class T, int C>
struct PerspLinear {
    const char* src;
    int64_t srcStep;
    int32_t xLimit, yLimit;
    const T* border;

    static constexpr bool kRowsFirst4 = C == 1 && (std::is_same_v<T, uint16_t> || std::is_same_v<T, uint8_t>);
    static constexpr bool kPlainEdge = C == 1 && std::is_same_v<T, float>;

    const T* at(int64_t row, int64_t col) const
    {
        return reinterpret_cast<const T*>(src + row * srcStep) + col * C;
    }

    static T store(float v)
    {
        if constexpr (std::is_same_v<T, float>) {
            return v;
        } else {
            const float r = std::nearbyint(v);
            constexpr float lo = float(std::numeric_limits<T>::min()), hi = float(std::numeric_limits<T>::max());
            if (!(r >= lo))
                return T(lo);
            return r >= hi ? T(hi) : T(r);
        }
    }

    template <bool RowsFirst, bool Plain>
    static float blend(float p00, float p01, float p10, float p11, float fx, float fy)
    {
        if constexpr (RowsFirst) {
            const float t = std::fma(fx, p01 - p00, p00);
            const float b = std::fma(fx, p11 - p10, p10);
            return std::fma(fy, b - t, t);
        } else {
            const float l = std::fma(fy, p10 - p00, p00);
            const float r = std::fma(fy, p11 - p01, p01);
            if constexpr (Plain) {
                const float d = fx * (r - l);
                return l + d;
            } else {
                return std::fma(fx, r - l, l);
            }
        }
    }

    template <bool RowsFirst, bool Plain>
    static void blendPixel(const T* a, const T* b, const T* c, const T* d, float fx, float fy, T* out)
    {
        for (int k = 0; k < C; ++k)
            out[k] = store(blend<RowsFirst, Plain>(float(a[k]), float(b[k]), float(c[k]), float(d[k]), fx, fy));
    }

    // Index and fraction of the interior sample on one axis.
    static void interiorAxis(double v, int32_t limit, int64_t& i, float& f)
    {
        if constexpr (std::is_same_v<T, uint8_t>) {
            const float vf = float(v);
            const float t = std::min(float(limit - 1), std::max(0.0f, std::trunc(vf)));
            i = int64_t(t);
            f = vf - t;
        } else {
            const double t = std::min(double(limit - 1), std::max(0.0, std::trunc(v)));
            i = int64_t(t);
            f = float(v - t);
        }
    }

    template <bool RowsFirst>
    void interior(double y, double x, T* out) const
    {
        int64_t ix, iy;
        float fx, fy;
        interiorAxis(x, xLimit, ix, fx);
        interiorAxis(y, yLimit, iy, fy);
        const T* r0 = at(iy, ix);
        const T* r1 = at(iy + 1, ix);
        blendPixel<RowsFirst, false>(r0, r0 + C, r1, r1 + C, fx, fy, out);
    }

    // Replicate: truncated index, negative fraction to 0, both neighbours
    // clamped; a coordinate beyond the int32 range (or infinite) is beyond
    // the edge on its side, a NaN before the first column.
    static void replAxis(double v, int32_t limit, int64_t& i0, int64_t& i1, float& f)
    {
        const double t = std::trunc(v);
        if (t >= -2147483648.0 && t <= 2147483647.0) {
            const int64_t k = int64_t(t);
            f = std::max(0.0f, float(v - t));
            i0 = std::clamp<int64_t>(k, 0, limit);
            i1 = std::clamp<int64_t>(k + 1, 0, limit);
        } else {
            f = 0;
            i0 = i1 = t > 0 ? limit : 0;
        }
    }

    void repl(double y, double x, T* out) const
    {
        int64_t x0, x1, y0, y1;
        float fx, fy;
        replAxis(x, xLimit, x0, x1, fx);
        replAxis(y, yLimit, y0, y1, fy);
        blendPixel<false, kPlainEdge>(at(y0, x0), at(y0, x1), at(y1, x0), at(y1, x1), fx, fy, out);
    }

    // Constant: floor index; a neighbour outside takes the border value.
    static void constAxis(double v, int64_t& i, float& f)
    {
        const double k = std::floor(v);
        if (k >= -2147483648.0 && k <= 2147483647.0) {
            i = int64_t(k);
            f = float(v - k);
        } else {
            i = std::numeric_limits<int32_t>::min();
            f = 0;
        }
    }

    void constant(double y, double x, T* out) const
    {
        int64_t ix, iy;
        float fx, fy;
        constAxis(x, ix, fx);
        constAxis(y, iy, fy);
        auto px = [&](int64_t r, int64_t c) {
            return (c < 0 || c > xLimit || r < 0 || r > yLimit) ? border : at(r, c);
        };
        blendPixel<false, kPlainEdge>(px(iy, ix), px(iy, ix + 1), px(iy + 1, ix), px(iy + 1, ix + 1), fx, fy, out);
    }

#if defined(__AVX2__)
    // Points pts[0..n) (y, x pairs) as single-precision lanes; lanes from n
    // on repeat point n - 1.
    static void points8(const double* pts, int n, __m256& xf, __m256& yf)
    {
        alignas(32) double tail[16];
        if (n < 8) {
            for (int j = 0; j < 8; ++j) {
                const int k = j < n ? j : n - 1;
                tail[2 * j] = pts[2 * k];
                tail[2 * j + 1] = pts[2 * k + 1];
            }
            pts = tail;
        }
        __m128 x[2], y[2];
        points4(pts, x[0], y[0]);
        points4(pts + 8, x[1], y[1]);
        xf = _mm256_set_m128(x[1], x[0]);
        yf = _mm256_set_m128(y[1], y[0]);
    }
    static void points4(const double* pts, __m128& xf, __m128& yf)
    {
        const __m256d a = _mm256_loadu_pd(pts), b = _mm256_loadu_pd(pts + 4);
        yf = _mm256_cvtpd_ps(_mm256_permute4x64_pd(_mm256_unpacklo_pd(a, b), 0xD8));
        xf = _mm256_cvtpd_ps(_mm256_permute4x64_pd(_mm256_unpackhi_pd(a, b), 0xD8));
    }

    // replAxis for four lanes: i0, i1 the clamped neighbours, f the fraction.
    static void replAxis4(__m256d v, int32_t limit, __m128i& i0, __m128i& i1, __m128& f)
    {
        const __m256d t = _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256d in = _mm256_and_pd(_mm256_cmp_pd(t, _mm256_set1_pd(-2147483648.0), _CMP_GE_OQ),
                                         _mm256_cmp_pd(t, _mm256_set1_pd(2147483647.0), _CMP_LE_OQ));
        const __m128 in32 = _mm_castsi128_ps(_mm256_castsi256_si128(
            _mm256_permutevar8x32_epi32(_mm256_castpd_si256(in), _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6))));
        f = _mm_and_ps(_mm_max_ps(_mm256_cvtpd_ps(_mm256_sub_pd(v, t)), _mm_setzero_ps()), in32);
        // Beyond the int32 range on either side (or NaN, taken as below)
        // the bounds give the clamped ends.
        const __m256d b = _mm256_min_pd(_mm256_max_pd(t, _mm256_set1_pd(-2.0)), _mm256_set1_pd(double(limit) + 1));
        const __m128i i = _mm256_cvttpd_epi32(b);
        const __m128i lo = _mm_setzero_si128(), hi = _mm_set1_epi32(limit);
        i0 = _mm_min_epi32(_mm_max_epi32(i, lo), hi);
        i1 = _mm_min_epi32(_mm_max_epi32(_mm_add_epi32(i, _mm_set1_epi32(1)), lo), hi);
    }

    // Replicate-border pixels of 8u data, eight points a step.
    void replRun8u(const double* pts, T* d, int64_t n) const
    {
        const char* const s0 = src;
        const int64_t st = srcStep;
        const int32_t mx = xLimit, my = yLimit;
        for (int64_t i = 0; i < n; i += 8) {
            const int m = n - i >= 8 ? 8 : int(n - i);
            // x and y of the block's halves; a short block repeats its last
            // point.
            alignas(32) double tail[16];
            const double* p = pts + 2 * i;
            if (m < 8) {
                for (int j = 0; j < 8; ++j) {
                    const int k = j < m ? j : m - 1;
                    tail[2 * j] = p[2 * k];
                    tail[2 * j + 1] = p[2 * k + 1];
                }
                p = tail;
            }
            __m128i a[2], b[2], e[2], g[2];
            __m128 fx[2], fy[2];
            for (int h = 0; h < 2; ++h) {
                const __m256d u = _mm256_loadu_pd(p + 8 * h), w = _mm256_loadu_pd(p + 8 * h + 4);
                const __m256d ys = _mm256_permute4x64_pd(_mm256_unpacklo_pd(u, w), 0xD8);
                const __m256d xs = _mm256_permute4x64_pd(_mm256_unpackhi_pd(u, w), 0xD8);
                replAxis4(xs, mx, a[h], b[h], fx[h]);
                replAxis4(ys, my, e[h], g[h], fy[h]);
            }
            const __m256i x0 = _mm256_set_m128i(a[1], a[0]), x1 = _mm256_set_m128i(b[1], b[0]);
            const __m256i y0 = _mm256_set_m128i(e[1], e[0]), y1 = _mm256_set_m128i(g[1], g[0]);
            const __m256 wx = _mm256_set_m128(fx[1], fx[0]), wy = _mm256_set_m128(fy[1], fy[0]);
            if constexpr (C == 1)
                WarpLin8uC1Vec::edge8(s0, st, mx, x0, x1, y0, y1, wx, wy, m, d + i);
            else
                WarpLin8uVec<C>::edge8(s0, st, mx, x0, x1, y0, y1, wx, wy, m, d + i * C);
        }
    }
#endif

    // Interior run of n pixels from column s whose points start at pts.
    void interiorRun(const double* pts, T* d, int64_t n) const
    {
        int64_t i = 0;
#if defined(__AVX2__)
        // Locals, not members: the byte stores could alias the latter.
        const char* const s0 = src;
        const int64_t st = srcStep;
        const int32_t mx = xLimit, my = yLimit;
        // The vector offsets take the step as 32 signed bits.
        const bool narrow = st == int64_t(int32_t(st));
        if constexpr (std::is_same_v<T, uint8_t> && C == 1) {
            __m128 xf, yf;
            for (; narrow && n - i >= 8; i += 8) {
                __m256 x8, y8;
                points8(pts + 2 * i, 8, x8, y8);
                WarpLin8uC1Vec::interior8(s0, st, mx, my, x8, y8, d + i);
            }
            if (narrow && n - i >= 4) {
                points4(pts + 2 * i, xf, yf);
                WarpLin8uC1Vec::interior4<true>(s0, st, mx, my, xf, yf, d + i);
                i += 4;
            }
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            for (; narrow && i < n; i += 8) {
                const int m = n - i >= 8 ? 8 : int(n - i);
                __m256 xf, yf;
                points8(pts + 2 * i, m, xf, yf);
                if (!WarpLin8uVec<C>::interior8(s0, st, mx, my, xf, yf, d + i * C, m))
                    for (int j = 0; j < m; ++j)
                        interior<false>(pts[2 * (i + j)], pts[2 * (i + j) + 1], d + (i + j) * C);
            }
        }
#endif
        if constexpr (kRowsFirst4) {
            for (; n - i >= 8; i += 8)
                for (int j = 0; j < 8; ++j)
                    interior<false>(pts[2 * (i + j)], pts[2 * (i + j) + 1], d + (i + j) * C);
            if (n - i >= 4) {
                for (int j = 0; j < 4; ++j)
                    interior<true>(pts[2 * (i + j)], pts[2 * (i + j) + 1], d + (i + j) * C);
                i += 4;
            }
        }
        for (; i < n; ++i)
            interior<false>(pts[2 * i], pts[2 * i + 1], d + i * C);
    }
};

template <PerspLinKind K, class T, int C>
StatusCode ownWarpPerspectiveLinearRows(const PerspLinear<T, C>& s, char* dstRow, int64_t dstStep, int32_t x0,
                                        int32_t x1, int32_t rowFirst, int32_t rowLast, const WarpRowSpans* spans,
                                        int32_t iFirst, int32_t iLast, const WarpRowSpans* inner, const double* c,
                                        void* buffer)
{
    double* buf = reinterpret_cast<double*>((reinterpret_cast<uintptr_t>(buffer) + 31) & ~uintptr_t(31));
    std::fill(buf, buf + (2 * (int64_t(x1) - x0) + 34), 0.0);
    if (rowLast < rowFirst)
        return K == PerspLinKind::Mem ? StatusWarnNoIntersection : StatusOk;
    const double Y0 = double(rowFirst);
    double N[2] = {std::fma(Y0, c[4], c[5]), std::fma(Y0, c[1], c[2])};
    const double W = std::fma(Y0, c[7], c[8]);
    double D[2] = {W, W + c[6]};
    const double dN[2] = {c[3], c[0]}, dD[2] = {c[6], c[6]};
    int64_t written = 0;
    auto edge = [&](const double* pts, T* d, int64_t n) {
#if defined(__AVX2__)
        if constexpr (K == PerspLinKind::Repl && std::is_same_v<T, uint8_t>) {
            if (s.srcStep == int64_t(int32_t(s.srcStep))) {
                s.replRun8u(pts, d, n);
                return;
            }
        }
#endif
        for (int64_t i = 0; i < n; ++i) {
            if constexpr (K == PerspLinKind::Const)
                s.constant(pts[2 * i], pts[2 * i + 1], d + i * C);
            else
                s.repl(pts[2 * i], pts[2 * i + 1], d + i * C);
        }
    };
    for (int64_t r = rowFirst; r <= rowLast; ++r, dstRow += dstStep) {
        int32_t a = x0, b = x1;
        if constexpr (K != PerspLinKind::Repl) {
            const WarpRowSpans p = ownSpanAt(spans, r - rowFirst);
            a = std::max(p.first, x0);
            b = std::min(p.last, x1);
        }
        ownWarpPerspectiveRowCoords_64f(a, b, N, dN, D, dD, buf);
        N[0] += c[4];
        N[1] += c[1];
        D[0] += c[7];
        D[1] += c[7];
        if (b < a)
            continue;
        T* d = reinterpret_cast<T*>(dstRow) + int64_t(a) * C;
        const int64_t n = int64_t(b) - a + 1;
        if constexpr (K == PerspLinKind::Mem) {
            s.interiorRun(buf, d, n);
            written += n;
            continue;
        }
        int64_t is = n, ie = n - 1; // inner part, relative to a
        if (r >= iFirst && r <= iLast) {
            const WarpRowSpans q = ownSpanAt(inner, r - iFirst);
            const int64_t lo = std::max<int64_t>(q.first, a), hi = std::min<int64_t>(q.last, b);
            if (lo <= hi)
                is = lo - a, ie = hi - a;
        }
        if (is > ie) {
            edge(buf, d, n);
            continue;
        }
        edge(buf, d, is);
        s.interiorRun(buf + 2 * is, d + is * C, ie - is + 1);
        edge(buf + 2 * (ie + 1), d + (ie + 1) * C, n - ie - 1);
    }
    if (K == PerspLinKind::Mem && written == 0)
        return StatusWarnNoIntersection;
    return StatusOk;
}

} // namespace

template <class T, int C>
StatusCode ownWarpPerspectiveLinearTile(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                                        const int64_t* offset, const int64_t* size, const WarpSpec& spec,
                                        const T* border, void* buffer, int32_t layoutCode)
{
    constexpr int64_t P = C * int64_t(sizeof(T));
    const int32_t x0 = int32_t(offset[0]), y0 = int32_t(offset[1]);
    const int32_t x1 = int32_t(offset[0] + size[0] - 1), y1 = int32_t(offset[1] + size[1] - 1);
    const char* src = reinterpret_cast<const char*>(pSrc) - int64_t(spec.srcRoi[1]) * srcStep -
                      int64_t(spec.srcRoi[0]) * P;
    char* const origin = reinterpret_cast<char*>(pDst) - int64_t(y0) * dstStep - int64_t(x0) * P;
    auto rowAt = [&](int64_t r) { return origin + r * dstStep; };

    int32_t cf = std::max(y0, spec.coveredFirstRow), cl = std::min(y1, spec.coveredLastRow);
    const WarpRowSpans* cs = spec.coveredSpans ? spec.coveredSpans + (cf - spec.coveredFirstRow) : nullptr;
    if (cf > cl)
        cf = y0, cl = y0 - 1;
    int32_t of = std::max(y0, spec.outerFirstRow), ol = std::min(y1, spec.outerLastRow);
    const WarpRowSpans* os = spec.outerSpans ? spec.outerSpans + (of - spec.outerFirstRow) : nullptr;
    if (of > ol)
        of = y1, ol = y0 - 1;

    const PerspLinear<T, C> s{src, srcStep, spec.srcSize[0] - 1, spec.srcSize[1] - 1, border};
    const double* m = spec.coeffs;
    StatusCode st;
    if ((spec.border & 0xF0) == 0xF0 || (spec.border & 0xF) == 7)
        st = ownWarpPerspectiveLinearRows<PerspLinKind::Mem>(s, rowAt(cf), dstStep, x0, x1, cf, cl, cs, cf, cl, cs,
                                                             m, buffer);
    else if ((spec.border & 0xF) == 1)
        st = ownWarpPerspectiveLinearRows<PerspLinKind::Repl>(s, rowAt(y0), dstStep, x0, x1, y0, y1, nullptr, cf, cl,
                                                              cs, m, buffer);
    else if ((spec.border & 0xF) == 6)
        st = ownWarpPerspectiveLinearRows<PerspLinKind::Const>(s, rowAt(of), dstStep, x0, x1, of, ol, os, cf, cl,
                                                               cs, m, buffer);
    else
        return StatusBadBorderType;
    if (spec.smoothEdge) {
        const int64_t clip[4] = {x0, y0, x1, y1};
        ownWarpSmoothEdges(origin, dstStep, layoutCode, spec.edgeQuad, clip, spec.edgeQuadOrientation, spec);
    }
    return st;
}
