// Resize of an interleaved 4:2:2 image (pairs Y0, Cb, Y1, Cr) from a source
// region to a whole destination, with no object: nearest, linear, cubic
// (Lagrange or Catmull-Rom) and three-lobe Lanczos. Luma is resampled per
// pixel, chroma per pair with the same ratio, each centred on its own grid;
// the grid covers the even part of the region, from the even pixel at or left
// of its origin (chroma from the pair that holds the origin).
//
// The filtering paths share one engine: tables of floor positions and
// weights per luma column, chroma pair and row, a border frame of samples
// whose taps leave the source (computed per sample with the taps clamped
// into the image, rounded half up) and an interior computed through a ring of
// horizontally filtered rows (rounded in the current mode). Every table and
// row lives in the caller's work buffer, laid out within the size
// zyliResizeYCbCr422GetBufSize reports.
#include "zylimage.h"

#include "image/interp/cubic.h"
#include "image/interp/lanczos.h"
#include "signal/fp/fpcontrol.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <immintrin.h>

namespace {

// ---- work buffer ----------------------------------------------------------

struct Carve {
    uint8_t* p;
    template <class T>
    T* take(int64_t n, uintptr_t align)
    {
        const auto a = reinterpret_cast<uintptr_t>(p);
        p = reinterpret_cast<uint8_t*>((a + align - 1) & ~(align - 1));
        T* r = reinterpret_cast<T*>(p);
        p += n * int64_t(sizeof(T));
        return r;
    }
};

inline int64_t up16(int64_t n) { return (n + 15) & ~int64_t{15}; }
inline int64_t up64(int64_t n) { return (n + 63) & ~int64_t{63}; }

int64_t bufferBytes(RoiSize dst, int32_t interpolation)
{
    const int64_t W2 = dst.width & ~1, Wh = dst.width >> 1, H = dst.height;
    const int64_t tables = 2 * up64(4 * H) + 8 * up16(Wh) + 8 * up16(W2);
    switch (interpolation) {
    case 1:
        return up64(4 * H) + 4 * up16(Wh) + 4 * up16(W2) + 64;
    case 2:
        return tables + ((8 * W2 + 252) & ~int64_t{127}) + ((8 * W2 + 248) & ~int64_t{255}) + 64;
    case 4:
    case 6:
        return tables + ((16 * H + 508) & ~int64_t{127}) + 3 * ((8 * W2 + 252) & ~int64_t{127}) +
               2 * ((16 * W2 + 508) & ~int64_t{127}) + 64;
    default:
        return tables + ((24 * H + 764) & ~int64_t{127}) + 3 * ((12 * W2 + 380) & ~int64_t{127}) +
               2 * ((24 * W2 + 764) & ~int64_t{127}) + 64;
    }
}

inline bool validInterpolation(int32_t i)
{
    return uint32_t(i) <= 16 && ((0x10056u >> i) & 1) != 0;
}

// ---- rounding -------------------------------------------------------------

// Border samples: v + 0.5000001 in double, truncated, saturated.
inline uint8_t borderByte(float v)
{
    const double d = double(v) + 0.5000001;
    if (!(d >= 1.0))
        return 0;
    return d >= 255.0 ? 255 : uint8_t(int32_t(d));
}

// Interior samples: the current rounding mode, then saturation. Clamping
// first gives the same byte for finite values and keeps the conversion in
// range.
inline uint8_t interiorByte(float v)
{
    v = v > 255.0f ? 255.0f : v;
    v = v < 0.0f ? 0.0f : v;
    return uint8_t(_mm_cvtss_si32(_mm_set_ss(v)));
}

inline const uint8_t* rowAt(const uint8_t* p, int32_t step, int64_t r) { return p + r * int64_t(step); }

// ---- nearest ----------------------------------------------------------------

void ownResizeYCbCr422Nearest_8u_C2(const uint8_t* pSrc, int32_t srcStep, RoiSize srcSize, const RoiRect& roi,
                                    uint8_t* pDst, int32_t dstStep, RoiSize dstSize, uint8_t* pBuffer)
{
    const int32_t W = dstSize.width, Wh = W >> 1, H = dstSize.height;
    Carve c{pBuffer};
    int32_t* lumaCol = c.take<int32_t>(W, 16);
    int32_t* pairCol = c.take<int32_t>(Wh, 16);
    int32_t* rowIdx = c.take<int32_t>(H, 16);
    const double rx = double(roi.width) / double(W);
    const double rh = 1.0 / double(H);
    const double ry = double(roi.height) * rh;
    for (int32_t j = 0; j < W; ++j)
        lumaCol[j] = roi.x + int32_t(std::fma(rx, double(j) + 0.5, -1e-10));
    // A pair takes both chroma bytes from the source pair that holds pixel
    // origin + 2 sx(k): the pair grid starts at the pair holding the origin
    // also for an odd origin, and stops at the last whole pair of the row.
    const int32_t lastPair = (srcSize.width >> 1) - 1;
    for (int32_t k = 0; k < Wh; ++k)
        pairCol[k] = std::min((roi.x >> 1) + int32_t(std::fma(rx, double(k) + 0.5, -1e-10)), lastPair);
    const int32_t H4 = H & ~3;
    for (int32_t i = 0; i < H4; ++i)
        rowIdx[i] = roi.y + int32_t(std::fma(ry, double(i) + 0.5, -1e-10));
    for (int32_t i = H4; i < H; ++i)
        rowIdx[i] = roi.y + int32_t(rh * (double(roi.height) * (double(i) + 0.5)) - 1e-10);
    for (int32_t i = 0; i < H; ++i) {
        const uint8_t* s = rowAt(pSrc, srcStep, rowIdx[i]);
        uint8_t* d = pDst + int64_t(i) * dstStep;
        // The tables hold pixel and pair numbers; byte offsets are formed in
        // 64 bits.
        for (int32_t k = 0; k < Wh; ++k) {
            const uint8_t* c = s + 4 * int64_t(pairCol[k]);
            d[4 * k] = s[2 * int64_t(lumaCol[2 * k])];
            d[4 * k + 1] = c[1];
            d[4 * k + 2] = s[2 * int64_t(lumaCol[2 * k + 1])];
            d[4 * k + 3] = c[3];
        }
    }
}

// ---- the filtering paths ----------------------------------------------------

enum class Path { Linear, Cubic, Lanczos };

template <Path P>
struct Filter {
    static constexpr int K = P == Path::Linear ? 2 : P == Path::Cubic ? 4 : 6;
    static constexpr int first = K / 2 - 1; // taps start this far before the floor
    static constexpr int kW = P == Path::Linear ? 1 : K; // weights per position (linear: the fraction)

    // The sum of K taps x[k * s] with the weights w.
    template <class V>
    static float sum(const V* x, int64_t s, const float* w)
    {
        if constexpr (P == Path::Linear) {
            const float a = float(x[0]);
            return std::fma(w[0], float(x[s]) - a, a);
        } else if constexpr (P == Path::Cubic) {
            return (w[0] * float(x[0]) + w[1] * float(x[s])) + (w[2] * float(x[2 * s]) + w[3] * float(x[3 * s]));
        } else {
            const float p01 = std::fma(w[0], float(x[0]), w[1] * float(x[s]));
            const float p23 = std::fma(w[2], float(x[2 * s]), w[3] * float(x[3 * s]));
            const float p45 = std::fma(w[4], float(x[4 * s]), w[5] * float(x[5 * s]));
            return (p01 + p23) + p45;
        }
    }

    // Combination of K filtered rows.
    static float col(const float* const* r, int64_t e, const float* w)
    {
        if constexpr (P == Path::Linear) {
            return std::fma(w[0], r[1][e] - r[0][e], r[0][e]);
        } else if constexpr (P == Path::Cubic) {
            return std::fma(w[0], r[0][e], w[1] * r[1][e]) + std::fma(w[2], r[2][e], w[3] * r[3][e]);
        } else {
            return (std::fma(w[0], r[0][e], w[1] * r[1][e]) + std::fma(w[2], r[2][e], w[3] * r[3][e])) +
                   std::fma(w[4], r[4][e], w[5] * r[5][e]);
        }
    }

    // A border sample from its clamped tap rows and columns (element offsets
    // within a row): rows rp[m], columns ce[k].
    static float border(const uint8_t* const* rp, const int64_t* ry, const int64_t* ce, const float* wy,
                        const float* wx)
    {
        if constexpr (P == Path::Linear) {
            const float a0 = rp[0][ce[0]], b0 = rp[0][ce[1]];
            const float a = std::fma(wx[0], b0 - a0, a0);
            if (ry[0] == ry[1])
                return a;
            const float a1 = rp[1][ce[0]], b1 = rp[1][ce[1]];
            const float d = std::fma(wx[0], b1 - a1, a1 - a);
            return std::fma(d, wy[0], a);
        } else {
            float h[K];
            for (int m = 0; m < K; ++m) {
                uint8_t x[K];
                for (int k = 0; k < K; ++k)
                    x[k] = rp[m][ce[k]];
                h[m] = sum(x, 1, wx);
            }
            return sum(h, 1, wy);
        }
    }
};

// The tables of one axis of positions: floor and fraction of each.
struct AxisTab {
    int32_t* floor;
    float* frac;
    float* w; // kW weights per position
    int32_t n;
};

inline void setPos(const AxisTab& a, int32_t i, double x)
{
    const double f = std::floor(x);
    a.floor[i] = int32_t(f);
    a.frac[i] = float(x - f);
}

// Leading positions whose first tap lies before 0, trailing ones whose last
// tap lies past last (of the positions in [from, to)).
template <int K>
int32_t leadCount(const int32_t* fl, int32_t from, int32_t to)
{
    int32_t n = 0;
    for (int32_t i = from; i < to; ++i)
        n += fl[i] - (K / 2 - 1) < 0;
    return n;
}
template <int K>
int32_t trailCount(const int32_t* fl, int32_t from, int32_t to, int32_t last)
{
    int32_t n = 0;
    for (int32_t i = from; i < to; ++i)
        n += fl[i] + K / 2 > last;
    return n;
}

struct Geometry {
    const uint8_t* src;
    int32_t srcStep;
    int32_t srcW, srcH, pairs; // pairs: whole source pairs per row
    uint8_t* dst;
    int32_t dstStep;
    int32_t W2, Wh, H;
    AxisTab luma, chroma, rows;
    int32_t T, B, PL, PR;
};

template <Path P>
void frameSamples(const Geometry& g, int32_t i0, int32_t i1, int32_t luma0, int32_t luma1, int32_t pair0,
                  int32_t pair1)
{
    using F = Filter<P>;
    constexpr int K = F::K;
    for (int32_t i = i0; i < i1; ++i) {
        int64_t ry[K];
        const uint8_t* rp[K];
        for (int m = 0; m < K; ++m) {
            ry[m] = std::clamp<int64_t>(int64_t(g.rows.floor[i]) - F::first + m, 0, g.srcH - 1);
            rp[m] = rowAt(g.src, g.srcStep, ry[m]);
        }
        const float* wy = g.rows.w + int64_t(i) * F::kW;
        uint8_t* d = g.dst + int64_t(i) * g.dstStep;
        for (int32_t j = luma0; j < luma1; ++j) {
            int64_t ce[K];
            for (int k = 0; k < K; ++k)
                ce[k] = 2 * std::clamp<int64_t>(int64_t(g.luma.floor[j]) - F::first + k, 0, g.srcW - 1);
            d[2 * j] = borderByte(F::border(rp, ry, ce, wy, g.luma.w + int64_t(j) * F::kW));
        }
        for (int32_t k2 = pair0; k2 < pair1; ++k2) {
            int64_t ce[K];
            for (int k = 0; k < K; ++k)
                ce[k] = 4 * std::clamp<int64_t>(int64_t(g.chroma.floor[k2]) - F::first + k, 0, g.pairs - 1) + 1;
            const float* wx = g.chroma.w + int64_t(k2) * F::kW;
            d[4 * k2 + 1] = borderByte(F::border(rp, ry, ce, wy, wx));
            for (int k = 0; k < K; ++k)
                ce[k] += 2;
            d[4 * k2 + 3] = borderByte(F::border(rp, ry, ce, wy, wx));
        }
    }
}

#if defined(__AVX2__)
// Eight positions a step: the sums of Filter::sum on vectors of taps.
template <Path P>
inline __m256 sum8(const __m256* x, const __m256* w)
{
    if constexpr (P == Path::Linear) {
        return _mm256_fmadd_ps(w[0], _mm256_sub_ps(x[1], x[0]), x[0]);
    } else if constexpr (P == Path::Cubic) {
        return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(w[0], x[0]), _mm256_mul_ps(w[1], x[1])),
                             _mm256_add_ps(_mm256_mul_ps(w[2], x[2]), _mm256_mul_ps(w[3], x[3])));
    } else {
        const __m256 p01 = _mm256_fmadd_ps(w[0], x[0], _mm256_mul_ps(w[1], x[1]));
        const __m256 p23 = _mm256_fmadd_ps(w[2], x[2], _mm256_mul_ps(w[3], x[3]));
        const __m256 p45 = _mm256_fmadd_ps(w[4], x[4], _mm256_mul_ps(w[5], x[5]));
        return _mm256_add_ps(_mm256_add_ps(p01, p23), p45);
    }
}

inline int32_t word(const uint8_t* p)
{
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// The weights of eight positions (tap-major).
template <Path P>
inline void weights8(const float* w, int64_t stride, __m256* out)
{
    for (int k = 0; k < Filter<P>::kW; ++k)
        out[k] = _mm256_setr_ps(w[k], w[stride + k], w[2 * stride + k], w[3 * stride + k], w[4 * stride + k],
                                w[5 * stride + k], w[6 * stride + k], w[7 * stride + k]);
}

// Eight interior pairs a step. Every load is a 32-bit word inside the taps:
// a luma word holds two taps (bytes 0 and 2) and the chroma byte between;
// a chroma word is one whole pair.
template <Path P>
int32_t filterRow8(const Geometry& g, const uint8_t* s, int32_t p0, int32_t p1, float* y, float* cb, float* cr)
{
    using F = Filter<P>;
    constexpr int K = F::K;
    const __m256i lo8 = _mm256_set1_epi32(0xFF);
    const int64_t n = p1 - p0;
    int32_t k = p0;
    for (; k + 8 <= p1; k += 8) {
        const int64_t m = k - p0;
        __m256 x[K], w[K], u[K];
        for (int t = 0; t < K; ++t) {
            int32_t v[8];
            for (int q = 0; q < 8; ++q)
                v[q] = word(s + 4 * (int64_t(g.chroma.floor[k + q]) - F::first + t));
            const __m256i vw = _mm256_setr_epi32(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            x[t] = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(vw, 8), lo8));
            u[t] = _mm256_cvtepi32_ps(_mm256_srli_epi32(vw, 24));
        }
        weights8<P>(g.chroma.w + int64_t(k) * F::kW, F::kW, w);
        _mm256_storeu_ps(cb + m, sum8<P>(x, w));
        _mm256_storeu_ps(cr + m, sum8<P>(u, w));
        for (int par = 0; par < 2; ++par) {
            for (int t = 0; t < K / 2; ++t) {
                int32_t v[8];
                for (int q = 0; q < 8; ++q)
                    v[q] = word(s + 2 * (int64_t(g.luma.floor[2 * (k + q) + par]) - F::first) + 4 * t);
                const __m256i vw = _mm256_setr_epi32(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
                x[2 * t] = _mm256_cvtepi32_ps(_mm256_and_si256(vw, lo8));
                x[2 * t + 1] = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(vw, 16), lo8));
            }
            weights8<P>(g.luma.w + int64_t(2 * k + par) * F::kW, 2 * F::kW, w);
            _mm256_storeu_ps(y + m + par * n, sum8<P>(x, w));
        }
    }
    return k;
}
#endif

// Filters source row r for the interior pairs [p0, p1) into the luma, Cb and
// Cr rows (index 0 is pair p0).
template <Path P>
void filterRow(const Geometry& g, int64_t r, int32_t p0, int32_t p1, float* y, float* cb, float* cr)
{
    using F = Filter<P>;
    const uint8_t* s = rowAt(g.src, g.srcStep, r);
    int32_t k0 = p0;
#if defined(__AVX2__)
    k0 = filterRow8<P>(g, s, p0, p1, y, cb, cr);
#endif
    for (int32_t k = k0; k < p1; ++k) {
        const int64_t m = k - p0;
        // Even columns in the first half of the luma row, odd ones in the
        // second, so that the vertical pass finds each pixel of a pair in its
        // own run.
        for (int t = 0; t < 2; ++t) {
            const int32_t j = 2 * k + t;
            y[m + t * int64_t(p1 - p0)] = F::sum(s + 2 * (int64_t(g.luma.floor[j]) - F::first), 2, g.luma.w + int64_t(j) * F::kW);
        }
        const uint8_t* c = s + 4 * (int64_t(g.chroma.floor[k]) - F::first);
        const float* w = g.chroma.w + int64_t(k) * F::kW;
        cb[m] = F::sum(c + 1, 4, w);
        cr[m] = F::sum(c + 3, 4, w);
    }
}

#if defined(__AVX2__)
// The vertical pass eight pairs a step, each pair stored as one 32-bit word;
// the same sums as Filter::col, rounded in the current mode and saturated.
template <Path P>
int32_t columnPass8(uint8_t* out, int32_t n, float* const* ry, float* const* rb, float* const* rr, const float* w)
{
    constexpr int K = Filter<P>::K;
    __m256 wv[K];
    for (int k = 0; k < Filter<P>::kW; ++k)
        wv[k] = _mm256_set1_ps(w[k]);
    const auto col = [&](float* const* r, int64_t e) {
        const auto ld = [&](int k) { return _mm256_loadu_ps(r[k] + e); };
        __m256 v;
        if constexpr (P == Path::Linear) {
            const __m256 a = ld(0);
            v = _mm256_fmadd_ps(wv[0], _mm256_sub_ps(ld(1), a), a);
        } else {
            v = _mm256_add_ps(_mm256_fmadd_ps(wv[0], ld(0), _mm256_mul_ps(wv[1], ld(1))),
                              _mm256_fmadd_ps(wv[2], ld(2), _mm256_mul_ps(wv[3], ld(3))));
            if constexpr (K == 6)
                v = _mm256_add_ps(v, _mm256_fmadd_ps(wv[4], ld(4), _mm256_mul_ps(wv[5], ld(5))));
        }
        const __m256i q = _mm256_cvtps_epi32(v);
        return _mm256_min_epi32(_mm256_max_epi32(q, _mm256_setzero_si256()), _mm256_set1_epi32(255));
    };
    int32_t m = 0;
    for (; m + 8 <= n; m += 8) {
        const __m256i y0 = col(ry, m), y1 = col(ry, int64_t(n) + m), cb = col(rb, m), cr = col(rr, m);
        const __m256i word = _mm256_or_si256(_mm256_or_si256(y0, _mm256_slli_epi32(cb, 8)),
                                             _mm256_or_si256(_mm256_slli_epi32(y1, 16), _mm256_slli_epi32(cr, 24)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * int64_t(m)), word);
    }
    return m;
}
#endif

template <Path P>
void interior(const Geometry& g, float* const* lumaRing, float* const* cbRing, float* const* crRing)
{
    using F = Filter<P>;
    constexpr int K = F::K;
    const int32_t p0 = g.PL, p1 = g.Wh - g.PR, n = p1 - p0;
    if (g.H - g.T - g.B < 1 || n < 1)
        return;
    float* ry[K];
    float* rb[K];
    float* rr[K];
    for (int m = 0; m < K; ++m) {
        ry[m] = lumaRing[m];
        rb[m] = cbRing[m];
        rr[m] = crRing[m];
    }
    int64_t top = 0;
    for (int32_t i = g.T; i < g.H - g.B; ++i) {
        const int64_t f = int64_t(g.rows.floor[i]) - F::first;
        const int64_t d = i == g.T ? K : f - top;
        if (d >= K) {
            for (int m = 0; m < K; ++m)
                filterRow<P>(g, f + m, p0, p1, ry[m], rb[m], rr[m]);
        } else if (d > 0) {
            // Rotate: the rows still in the window move up, the freed ones
            // take the new rows at the bottom.
            std::rotate(ry, ry + d, ry + K);
            std::rotate(rb, rb + d, rb + K);
            std::rotate(rr, rr + d, rr + K);
            for (int m = K - int(d); m < K; ++m)
                filterRow<P>(g, f + m, p0, p1, ry[m], rb[m], rr[m]);
        }
        top = f;
        const float* w = g.rows.w + int64_t(i) * F::kW;
        uint8_t* out = g.dst + int64_t(i) * g.dstStep + 4 * int64_t(p0);
        int32_t m = 0;
#if defined(__AVX2__)
        m = columnPass8<P>(out, n, ry, rb, rr, w);
#endif
        for (; m < n; ++m) {
            out[4 * m] = interiorByte(F::col(ry, m, w));
            out[4 * m + 1] = interiorByte(F::col(rb, m, w));
            out[4 * m + 2] = interiorByte(F::col(ry, n + m, w));
            out[4 * m + 3] = interiorByte(F::col(rr, m, w));
        }
    }
}

void lagrangeWeights(const float* t, uint32_t n, float* w)
{
    const auto K = [](float d) {
        d = std::fabs(d);
        if (d < 1.0f)
            return 1.0f - d * d - d / 2.0f + d * d * d / 2.0f;
        if (d < 2.0f)
            return 1.0f - 11.0f * d / 6.0f + d * d - d * d * d / 6.0f;
        return 0.0f;
    };
    for (uint32_t i = 0; i < n; ++i) {
        w[4 * i] = K(1.0f + t[i]);
        w[4 * i + 1] = K(t[i]);
        w[4 * i + 2] = K(1.0f - t[i]);
        w[4 * i + 3] = K(2.0f - t[i]);
    }
}

// Positions of the linear, cubic and Lanczos grids, each as its own rules
// give them.
template <Path P>
void positions(const Geometry& g, const RoiRect& roi)
{
    const int32_t x0 = roi.x & ~1, xc0 = roi.x >> 1;
    const double h = double(roi.width & ~1) / double(g.W2);
    const double rInv = 1.0 / double(g.H);
    for (int32_t i = 0; i < g.H; ++i) {
        const double c = double(i) + 0.5;
        double y;
        if constexpr (P == Path::Linear)
            y = std::fma(rInv * double(roi.height), c, double(roi.y) - 0.5);
        else if constexpr (P == Path::Cubic)
            y = double(roi.height) * rInv * c + (double(roi.y) - 0.5);
        else
            y = (c * double(roi.height)) * rInv + (double(roi.y) - 0.5);
        setPos(g.rows, i, y);
    }
    for (int32_t j = 0; j < g.W2; ++j) {
        const double c = double(j) + 0.5;
        double x;
        if constexpr (P == Path::Linear)
            x = j < g.Wh ? double(x0) + std::fma(c, h, -0.5) : std::fma(c, h, double(x0) - 0.5);
        else
            x = c * h - 0.5 + double(x0);
        setPos(g.luma, j, x);
    }
    for (int32_t k = 0; k < g.Wh; ++k) {
        const double c = double(k) + 0.5;
        const double x = P == Path::Linear ? double(xc0) + std::fma(c, h, -0.5) : c * h - 0.5 + double(xc0);
        setPos(g.chroma, k, x);
    }
}

template <Path P>
void ownResizeYCbCr422Filter_8u_C2(const uint8_t* pSrc, int32_t srcStep, RoiSize srcSize, const RoiRect& roi,
                                   uint8_t* pDst, int32_t dstStep, RoiSize dstSize, int32_t interpolation,
                                   uint8_t* pBuffer)
{
    using F = Filter<P>;
    constexpr int K = F::K;
    Geometry g{};
    g.src = pSrc;
    g.srcStep = srcStep;
    g.srcW = srcSize.width;
    g.srcH = srcSize.height;
    g.pairs = srcSize.width >> 1;
    g.dst = pDst;
    g.dstStep = dstStep;
    g.W2 = dstSize.width & ~1;
    g.Wh = dstSize.width >> 1;
    g.H = dstSize.height;
    Carve c{pBuffer};
    g.luma.floor = c.take<int32_t>(g.W2, 16);
    g.chroma.floor = c.take<int32_t>(g.Wh, 16);
    g.rows.floor = c.take<int32_t>(g.H, 16);
    g.luma.frac = c.take<float>(g.W2, 16);
    g.chroma.frac = c.take<float>(g.Wh, 16);
    g.rows.frac = c.take<float>(g.H, 16);
    float* lumaRing[K];
    float* cbRing[K];
    float* crRing[K];
    for (int m = 0; m < K; ++m)
        lumaRing[m] = c.take<float>(g.W2, 32);
    for (int m = 0; m < K; ++m)
        cbRing[m] = c.take<float>(g.Wh, 32);
    for (int m = 0; m < K; ++m)
        crRing[m] = c.take<float>(g.Wh, 32);
    positions<P>(g, roi);
    if constexpr (P == Path::Linear) {
        g.luma.w = g.luma.frac;
        g.chroma.w = g.chroma.frac;
        g.rows.w = g.rows.frac;
    } else {
        g.luma.w = c.take<float>(int64_t(K) * g.W2, 32);
        g.chroma.w = c.take<float>(int64_t(K) * g.Wh, 32);
        g.rows.w = c.take<float>(int64_t(K) * g.H, 32);
        const auto weights = P == Path::Lanczos ? ownLanczos3Weights_32f
                             : interpolation == 4 ? lagrangeWeights
                                                  : ownResizeCubicWeightsCatmullRom;
        weights(g.luma.frac, uint32_t(g.W2), g.luma.w);
        weights(g.chroma.frac, uint32_t(g.Wh), g.chroma.w);
        weights(g.rows.frac, uint32_t(g.H), g.rows.w);
    }
    // Rows and pairs whose taps leave the image form the frame. Luma columns
    // are counted against the even source width (for an odd width the last
    // pixel has no chroma of its own); a pair is a border pair when its
    // chroma or either of its luma columns reaches past an edge.
    g.T = leadCount<K>(g.rows.floor, 0, g.H);
    g.B = trailCount<K>(g.rows.floor, 0, g.H, g.srcH - 1);
    const int32_t lumaLead = leadCount<K>(g.luma.floor, 0, g.Wh);
    const int32_t lumaTrail = trailCount<K>(g.luma.floor, g.Wh, g.W2, (g.srcW & ~1) - 1);
    g.PL = std::max(lumaLead, leadCount<K>(g.chroma.floor, 0, g.Wh));
    g.PR = std::max(lumaTrail, trailCount<K>(g.chroma.floor, 0, g.Wh, g.pairs - 1));
    const int32_t mid0 = std::min(g.T, g.H), mid1 = std::max(g.H - g.B, mid0);
    frameSamples<P>(g, 0, mid0, 0, g.W2, 0, g.Wh);
    if (mid0 < mid1) {
        const int32_t pl = std::min(g.PL, g.Wh), pr = std::max(g.Wh - g.PR, 0);
        frameSamples<P>(g, mid0, mid1, 0, 2 * pl, 0, pl);
        frameSamples<P>(g, mid0, mid1, 2 * pr, g.W2, pr, g.Wh);
    }
    frameSamples<P>(g, mid1, g.H, 0, g.W2, 0, g.Wh);
    interior<P>(g, lumaRing, cbRing, crRing);
}

// The linear path masks the underflow exception while it runs and keeps an
// underflow flag it raised from the caller.
class UnderflowGuard {
public:
    UnderflowGuard() : m0_(ownsGetMxcsr())
    {
        if ((m0_ & 0x800) == 0)
            ownsSetMxcsrMasked(m0_ | 0x800, 0x1F80);
    }
    ~UnderflowGuard()
    {
        const uint32_t m1 = ownsGetMxcsr();
        if ((m0_ & 0x800) == 0)
            ownsSetMxcsrMasked(m1 & ~0x800u, 0x1F80);
        if ((m1 ^ m0_) & 0x10)
            ownsSetMxcsrMasked((m0_ | ~0x10u) & m1, 0x3F);
    }
    UnderflowGuard(const UnderflowGuard&) = delete;
    UnderflowGuard& operator=(const UnderflowGuard&) = delete;

private:
    uint32_t m0_;
};

uint8_t* align16(uint8_t* p)
{
    const auto a = reinterpret_cast<uintptr_t>(p);
    return reinterpret_cast<uint8_t*>((a + 15) & ~uintptr_t{15});
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliResizeYCbCr422GetBufSize(RoiRect srcRoi, RoiSize dstSize, int32_t interpolation, int32_t* pBufferSize)
{
    if (srcRoi.width < 2 || dstSize.width < 2)
        return StatusBadSize;
    if (srcRoi.height < 1 || dstSize.height < 1)
        return StatusBadSize;
    if (!validInterpolation(interpolation))
        return StatusBadInterpolation;
    if (pBufferSize == nullptr)
        return StatusNullPointer;
    const int64_t bytes = bufferBytes(dstSize, interpolation);
    // Sizes past the int range cannot be reported.
    if (bytes > INT32_MAX)
        return StatusSizeOverflow;
    *pBufferSize = int32_t(bytes);
    return ((srcRoi.x | srcRoi.width | dstSize.width) & 1) ? StatusWarnOddSize : StatusOk;
}

ZYLIMAGE_API StatusCode zyliResizeYCbCr422_8u_C2R(const uint8_t* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect srcRoi, uint8_t* pDst, int32_t dstStep, RoiSize dstSize, int32_t interpolation, uint8_t* pBuffer)
{
    if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr)
        return StatusNullPointer;
    if (srcSize.width < 2)
        return StatusBadSize;
    if (srcRoi.width < 2 || dstSize.width < 2 || srcSize.height < 1)
        return StatusBadSize;
    if (srcRoi.height < 1 || dstSize.height < 1)
        return StatusBadSize;
    if (!validInterpolation(interpolation))
        return StatusBadInterpolation;
    if (srcRoi.x >= srcSize.width || int64_t(srcRoi.x) + srcRoi.width <= 0 || int64_t(srcRoi.y) + srcRoi.height <= 0 ||
        srcRoi.y >= srcSize.height)
        return StatusWarnRoiOutsideSource;
    RoiRect roi = srcRoi;
    // An origin before the image is moved onto it, the region shortened by
    // as much: the paths address pixels from the origin on.
    if (roi.x < 0) {
        roi.width = int32_t(int64_t(roi.width) + roi.x);
        roi.x = 0;
    }
    if (roi.y < 0) {
        roi.height = int32_t(int64_t(roi.height) + roi.y);
        roi.y = 0;
    }
    roi.width = std::min(roi.width, srcSize.width - roi.x);
    roi.height = std::min(roi.height, srcSize.height - roi.y);
    uint8_t* buf = align16(pBuffer);
    switch (interpolation) {
    case 1:
        ownResizeYCbCr422Nearest_8u_C2(pSrc, srcStep, srcSize, roi, pDst, dstStep, dstSize, buf);
        break;
    case 2: {
        UnderflowGuard fp;
        ownResizeYCbCr422Filter_8u_C2<Path::Linear>(pSrc, srcStep, srcSize, roi, pDst, dstStep, dstSize, 2, buf);
        break;
    }
    case 4:
    case 6:
        ownResizeYCbCr422Filter_8u_C2<Path::Cubic>(pSrc, srcStep, srcSize, roi, pDst, dstStep, dstSize, interpolation, buf);
        break;
    default:
        ownResizeYCbCr422Filter_8u_C2<Path::Lanczos>(pSrc, srcStep, srcSize, roi, pDst, dstStep, dstSize, 16, buf);
        break;
    }
    return ((srcSize.width | roi.x | roi.width | dstSize.width) & 1) ? StatusWarnOddSize : StatusOk;
}

} // extern "C"
