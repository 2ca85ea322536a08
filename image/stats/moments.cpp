// Spatial moments of orders 0 to 3 per channel into a caller-owned state,
// and the queries that derive shifted, central, normalised moments and the
// seven invariants of Hu from them.
//
// MomentState, used at the caller's address with no alignment step (every
// field goes through byte copies): kind tag 35, the hint (stored only), the
// channel count (-1 until a computation), 4 bytes unused, then three tables
// of 16 doubles, cell [n][m] the sum of x^m y^n v over the region; only the
// ten cells with m + n <= 3 are ever nonzero.
//
// Per row and channel four row sums in double precision, S0 = sum v,
// S1 = sum x v, S2 = sum x (x v), S3 = sum x (x (x v)) (the last product
// fused with its addition), then the ten moments are updated from them with
// the row index: four multiply-adds per sample instead of ten. For 8u and
// 16u data every term is an integer, so the moments are exact while they
// stay below 2^53.
#include "zylimage.h"

#include "image/stats/simd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

constexpr int32_t kMomentTag = 35;
constexpr int kOffTag = 0, kOffHint = 4, kOffChannels = 8, kOffTables = 16;
constexpr int32_t kStateSize = kOffTables + 3 * 16 * 8;
static_assert(kStateSize == 400);

inline const char* bytesOf(const MomentState* s)
{
    return reinterpret_cast<const char*>(s);
}
inline char* bytesOf(MomentState* s)
{
    return reinterpret_cast<char*>(s);
}

// Moment m_pq (order p in x, q in y) of channel c.
inline double ownMoment(const MomentState* s, int c, int p, int q)
{
    return ownLd<double>(bytesOf(s) + kOffTables + (c * 16 + q * 4 + p) * 8);
}

// The four row sums of one channel of a row: lanes of four pixels, added
// lane by lane at the end of the row.
template <class T, int E, int C>
inline void ownRowSums(const T* row, int64_t w, double (&S)[C][4])
{
    double a0[C][4] = {}, a1[C][4] = {}, a2[C][4] = {}, a3[C][4] = {};
    int64_t x = 0;
    for (; x + 4 <= w; x += 4)
        for (int c = 0; c < C; ++c)
            for (int k = 0; k < 4; ++k) {
                const double xv = double(x + k);
                const double v = double(ownLd<T>(row + (x + k) * E + c));
                const double t1 = xv * v, t2 = xv * t1;
                a0[c][k] += v;
                a1[c][k] += t1;
                a2[c][k] += t2;
                a3[c][k] = std::fma(xv, t2, a3[c][k]);
            }
    for (; x < w; ++x)
        for (int c = 0; c < C; ++c) {
            const double xv = double(x);
            const double v = double(ownLd<T>(row + x * E + c));
            const double t1 = xv * v, t2 = xv * t1;
            a0[c][0] += v;
            a1[c][0] += t1;
            a2[c][0] += t2;
            a3[c][0] = std::fma(xv, t2, a3[c][0]);
        }
    for (int c = 0; c < C; ++c) {
        S[c][0] = (a0[c][0] + a0[c][1]) + (a0[c][2] + a0[c][3]);
        S[c][1] = (a1[c][0] + a1[c][1]) + (a1[c][2] + a1[c][3]);
        S[c][2] = (a2[c][0] + a2[c][1]) + (a2[c][2] + a2[c][3]);
        S[c][3] = (a3[c][0] + a3[c][1]) + (a3[c][2] + a3[c][3]);
    }
}

#if defined(__AVX2__)
// Four samples of a one-channel row as doubles.
template <class T>
inline __m256d ownLoad4(const T* p)
{
    if constexpr (std::is_same_v<T, uint8_t>) {
        uint32_t b;
        std::memcpy(&b, p, 4);
        return _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(int32_t(b))));
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return _mm256_cvtepi32_pd(_mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
    } else {
        return _mm256_cvtps_pd(_mm_loadu_ps(p));
    }
}

// One-channel rows: eight lanes of doubles (two vectors of four pixels),
// added lane by lane at the end of the row, the tail one pixel at a time.
template <class T>
inline void ownRowSumsC1(const T* row, int64_t w, double (&S)[1][4])
{
    __m256d a0[2], a1[2], a2[2], a3[2];
    for (int k = 0; k < 2; ++k)
        a0[k] = a1[k] = a2[k] = a3[k] = _mm256_setzero_pd();
    __m256d xv[2] = {_mm256_setr_pd(0, 1, 2, 3), _mm256_setr_pd(4, 5, 6, 7)};
    const __m256d eight = _mm256_set1_pd(8.0);
    int64_t x = 0;
    for (; x + 8 <= w; x += 8) {
        for (int k = 0; k < 2; ++k) {
            const __m256d v = ownLoad4<T>(row + x + 4 * k);
            const __m256d t1 = _mm256_mul_pd(xv[k], v), t2 = _mm256_mul_pd(xv[k], t1);
            a0[k] = _mm256_add_pd(a0[k], v);
            a1[k] = _mm256_add_pd(a1[k], t1);
            a2[k] = _mm256_add_pd(a2[k], t2);
            a3[k] = _mm256_fmadd_pd(xv[k], t2, a3[k]);
            xv[k] = _mm256_add_pd(xv[k], eight);
        }
    }
    alignas(32) double l[4][8];
    _mm256_store_pd(l[0], a0[0]);
    _mm256_store_pd(l[0] + 4, a0[1]);
    _mm256_store_pd(l[1], a1[0]);
    _mm256_store_pd(l[1] + 4, a1[1]);
    _mm256_store_pd(l[2], a2[0]);
    _mm256_store_pd(l[2] + 4, a2[1]);
    _mm256_store_pd(l[3], a3[0]);
    _mm256_store_pd(l[3] + 4, a3[1]);
    for (; x < w; ++x) {
        const double xd = double(x), v = double(ownLd<T>(row + x));
        const double t1 = xd * v, t2 = xd * t1;
        l[0][0] += v;
        l[1][0] += t1;
        l[2][0] += t2;
        l[3][0] = std::fma(xd, t2, l[3][0]);
    }
    for (int j = 0; j < 4; ++j)
        S[0][j] = ((l[j][0] + l[j][4]) + (l[j][1] + l[j][5])) + ((l[j][2] + l[j][6]) + (l[j][3] + l[j][7]));
}
#endif

// One-channel 8u images whose moments all stay below 2^52 (255 w h
// (max(w, h) - 1)^3 bounds every one of them): every term of the double
// sums below is then a nonnegative integer and every partial sum is exact,
// so any exact evaluation gives the same bits. Here each strip of 16
// columns is walked in bands of at most 100 rows, from a band's last row to
// its first, with four running sums per column, V0 += v, V1 += V0,
// V2 += V1, V3 += V2, which leaves V_j(x) = sum over the band's rows t of
// C(t + j, j) v(x, Y + t) (at most 255 C(103, 4) < 2^31). The band's sums of
// t^q v follow from the binomial basis, those of y^q v = (Y + t)^q v by the
// binomial expansion in Y, and the moments from them column by column:
// again nonnegative integer terms below 2^52, held exactly by doubles.
constexpr int64_t kBandRows = 100;

bool ownMomentsExact8u(int64_t w, int64_t h)
{
    const double e = double(std::max(w, h) - 1);
    return 255.0 * double(w) * double(h) * e * e * e < 0x1p52;
}

void ownMomentsExact8uC1(const uint8_t* src, int32_t step, int64_t w, int64_t h, double (&out)[16])
{
    double m[16] = {};
#if defined(__AVX2__)
    __m256d acc[16];
    for (auto& l : acc)
        l = _mm256_setzero_pd();
    for (int64_t x0 = 0; x0 < w; x0 += 16) {
        const int64_t n = std::min<int64_t>(16, w - x0);
        for (int64_t y0 = 0; y0 < h; y0 += kBandRows) {
            __m256i a[4][2];
            for (auto& l : a)
                l[0] = l[1] = _mm256_setzero_si256();
            for (int64_t y = std::min(h, y0 + kBandRows) - 1; y >= y0; --y) {
                const uint8_t* row = ownRowAt(src, step, y) + x0;
                __m128i b;
                if (n == 16) {
                    b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
                } else {
                    alignas(16) uint8_t t[16] = {};
                    std::memcpy(t, row, size_t(n));
                    b = _mm_load_si128(reinterpret_cast<const __m128i*>(t));
                }
                __m256i v[2] = {_mm256_cvtepu8_epi32(b), _mm256_cvtepu8_epi32(_mm_unpackhi_epi64(b, b))};
                for (int j = 0; j < 4; ++j)
                    for (int k = 0; k < 2; ++k)
                        v[k] = a[j][k] = _mm256_add_epi32(a[j][k], v[k]);
            }
            // Four columns a step (columns past the strip hold zero sums);
            // the lanes are added at the end.
            const __m256d Y = _mm256_set1_pd(double(y0)), YY = _mm256_mul_pd(Y, Y);
            const __m256d two = _mm256_set1_pd(2), three = _mm256_set1_pd(3);
            for (int64_t i = 0; i < n; i += 4) {
                __m256d v[4];
                for (int j = 0; j < 4; ++j) {
                    const __m256i l = a[j][i / 8];
                    v[j] = _mm256_cvtepi32_pd(i % 8 ? _mm256_extracti128_si256(l, 1) : _mm256_castsi256_si128(l));
                }
                const __m256d t0 = v[0], t1 = _mm256_sub_pd(v[1], v[0]);
                const __m256d t2 = _mm256_add_pd(_mm256_sub_pd(_mm256_mul_pd(two, v[2]), _mm256_mul_pd(three, v[1])), v[0]);
                const __m256d t3 = _mm256_sub_pd(
                    _mm256_add_pd(_mm256_sub_pd(_mm256_mul_pd(_mm256_set1_pd(6), v[3]), _mm256_mul_pd(_mm256_set1_pd(12), v[2])),
                                  _mm256_mul_pd(_mm256_set1_pd(7), v[1])),
                    v[0]);
                const __m256d W[4] = {
                    t0, _mm256_add_pd(t1, _mm256_mul_pd(Y, t0)),
                    _mm256_add_pd(_mm256_add_pd(t2, _mm256_mul_pd(_mm256_mul_pd(two, Y), t1)), _mm256_mul_pd(YY, t0)),
                    _mm256_add_pd(_mm256_add_pd(t3, _mm256_mul_pd(_mm256_mul_pd(three, Y), t2)),
                                  _mm256_add_pd(_mm256_mul_pd(_mm256_mul_pd(three, YY), t1), _mm256_mul_pd(_mm256_mul_pd(YY, Y), t0)))};
                const __m256d x = _mm256_add_pd(_mm256_set1_pd(double(x0 + i)), _mm256_setr_pd(0, 1, 2, 3));
                const __m256d xx = _mm256_mul_pd(x, x);
                const __m256d xp[4] = {_mm256_set1_pd(1), x, xx, _mm256_mul_pd(xx, x)};
                for (int q = 0; q < 4; ++q)
                    for (int p = 0; p + q < 4; ++p)
                        acc[q * 4 + p] = _mm256_add_pd(acc[q * 4 + p], _mm256_mul_pd(xp[p], W[q]));
            }
        }
    }
    for (int k = 0; k < 16; ++k) {
        alignas(32) double l[4];
        _mm256_store_pd(l, acc[k]);
        m[k] = (l[0] + l[1]) + (l[2] + l[3]);
    }
#else
    for (int64_t x0 = 0; x0 < w; x0 += 16) {
        const int64_t n = std::min<int64_t>(16, w - x0);
        for (int64_t y0 = 0; y0 < h; y0 += kBandRows) {
            uint32_t V[4][16] = {};
            for (int64_t y = std::min(h, y0 + kBandRows) - 1; y >= y0; --y) {
                const uint8_t* row = ownRowAt(src, step, y) + x0;
                for (int64_t i = 0; i < n; ++i) {
                    uint32_t v = row[i];
                    for (int j = 0; j < 4; ++j)
                        v = V[j][i] += v;
                }
            }
            const double Y = double(y0);
            for (int64_t i = 0; i < n; ++i) {
                const double v0 = V[0][i], v1 = V[1][i], v2 = V[2][i], v3 = V[3][i];
                const double t0 = v0, t1 = v1 - v0, t2 = (2 * v2 - 3 * v1) + v0, t3 = ((6 * v3 - 12 * v2) + 7 * v1) - v0;
                const double W[4] = {t0, t1 + Y * t0, (t2 + 2 * Y * t1) + Y * Y * t0,
                                     (t3 + 3 * Y * t2) + (3 * Y * Y * t1 + Y * Y * Y * t0)};
                const double x = double(x0 + i), xp[4] = {1, x, x * x, x * x * x};
                for (int q = 0; q < 4; ++q)
                    for (int p = 0; p + q < 4; ++p)
                        m[q * 4 + p] += xp[p] * W[q];
            }
        }
    }
#endif
    std::memcpy(out, m, sizeof m);
}

// E elements a pixel, C channels summed (AC4: E = 4, C = 3).
template <class T, int E, int C>
StatusCode ownMoments(const T* pSrc, int32_t srcStep, RoiSize roi, MomentState* pState)
{
    if (!pSrc || !pState)
        return StatusNullPointer;
    if (ownLd<int32_t>(bytesOf(pState) + kOffTag) != kMomentTag)
        return StatusBadContext;
    if (srcStep <= 0)
        return StatusBadStep;
    if (roi.width <= 0 || roi.height <= 0)
        return StatusBadSize;
    if (int64_t(roi.width) * E * int64_t(sizeof(T)) > srcStep)
        return StatusStepTooSmall;
    double m[3][16] = {};
    const int64_t w = roi.width, h = roi.height;
    bool exact = false; // small 8u images: the integer road above
    if constexpr (std::is_same_v<T, uint8_t> && E == 1)
        if (ownMomentsExact8u(w, h)) {
            ownMomentsExact8uC1(pSrc, srcStep, w, h, m[0]);
            exact = true;
        }
    for (int64_t y = 0; !exact && y < h; ++y) {
        double S[C][4];
#if defined(__AVX2__)
        if constexpr (C == 1)
            ownRowSumsC1<T>(ownRowAt(pSrc, srcStep, y), w, S);
        else
#endif
            ownRowSums<T, E, C>(ownRowAt(pSrc, srcStep, y), w, S);
        const double yv = double(y);
        for (int c = 0; c < C; ++c) {
            double* t = m[c];
            t[0] += S[c][0];
            t[1] += S[c][1];
            t[2] += S[c][2];
            t[3] += S[c][3];
            t[4] += yv * S[c][0];
            t[5] += yv * S[c][1];
            t[6] = std::fma(yv, S[c][2], t[6]);
            t[8] += yv * (yv * S[c][0]);
            t[9] += yv * (yv * S[c][1]);
            t[12] = std::fma(yv, yv * (yv * S[c][0]), t[12]);
        }
    }
    char* b = bytesOf(pState);
    std::memcpy(b + kOffTables, m, sizeof m);
    ownSt<int32_t>(b + kOffChannels, C);
    return StatusOk;
}

// m00 counts as zero at or below 2^-52 in magnitude, and when NaN.
inline bool ownZeroMoment(double m00)
{
    return !(std::fabs(m00) > 0x1p-52);
}

// Checks of the spatial and central queries, in order. Negative orders are
// refused like orders above 3.
inline StatusCode ownQueryChecks(const MomentState* s, int32_t mOrd, int32_t nOrd, int32_t ch, const double* out)
{
    if (!s || !out)
        return StatusNullPointer;
    if (ownLd<int32_t>(bytesOf(s) + kOffTag) != kMomentTag)
        return StatusBadContext;
    if (mOrd < 0 || nOrd < 0 || int64_t(mOrd) + nOrd > 3)
        return StatusBadSize;
    if (ch < 0 || ch >= ownLd<int32_t>(bytesOf(s) + kOffChannels))
        return StatusUnsupportedParam;
    return StatusOk;
}

double ownSpatial(const MomentState* s, int c, int p, int q, double x0, double y0)
{
    const auto m = [&](int a, int b) { return ownMoment(s, c, a, b); };
    switch (q * 4 + p) {
    case 0:
        return m(0, 0);
    case 1:
        return m(1, 0) + x0 * m(0, 0);
    case 4:
        return m(0, 1) + y0 * m(0, 0);
    case 2:
        return m(2, 0) + 2 * x0 * m(1, 0) + x0 * x0 * m(0, 0);
    case 5:
        return m(1, 1) + y0 * m(1, 0) + x0 * (m(0, 1) + y0 * m(0, 0));
    case 8:
        return m(0, 2) + 2 * y0 * m(0, 1) + y0 * y0 * m(0, 0);
    case 3:
        return m(3, 0) + 3 * x0 * m(2, 0) + 3 * x0 * x0 * m(1, 0) + x0 * x0 * x0 * m(0, 0);
    case 6:
        return m(2, 1) + 2 * x0 * m(1, 1) + x0 * x0 * m(0, 1) + y0 * (m(2, 0) + 2 * x0 * m(1, 0) + x0 * x0 * m(0, 0));
    case 9:
        return m(1, 2) + 2 * y0 * m(1, 1) + y0 * y0 * m(1, 0) + x0 * (m(0, 2) + 2 * y0 * m(0, 1) + y0 * y0 * m(0, 0));
    default: // (0, 3)
        return m(0, 3) + 3 * y0 * m(0, 2) + 3 * y0 * y0 * m(0, 1) + y0 * y0 * y0 * m(0, 0);
    }
}

double ownCentral(const MomentState* s, int c, int p, int q)
{
    const auto m = [&](int a, int b) { return ownMoment(s, c, a, b); };
    const double r = 1.0 / m(0, 0);
    const double xc = m(1, 0) * r, yc = m(0, 1) * r;
    switch (q * 4 + p) {
    case 0:
        return m(0, 0);
    case 1:
    case 4:
        return 0.0;
    case 2:
        return m(2, 0) - xc * m(1, 0);
    case 5:
        return m(1, 1) - xc * m(0, 1);
    case 8:
        return m(0, 2) - yc * m(0, 1);
    case 3:
        return m(3, 0) - 3 * xc * m(2, 0) + 2 * xc * xc * m(1, 0);
    case 6:
        return m(2, 1) - 2 * xc * m(1, 1) - yc * m(2, 0) + 2 * xc * xc * m(0, 1);
    case 9:
        return m(1, 2) - 2 * yc * m(1, 1) - xc * m(0, 2) + 2 * yc * yc * m(1, 0);
    default: // (0, 3)
        return m(0, 3) - 3 * yc * m(0, 2) + 2 * yc * yc * m(0, 1);
    }
}

inline double ownNormFactor(double m00, int32_t order)
{
    return std::pow(m00, double(order + 2) * -0.5);
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliMomentGetStateSize_64f(HintAlgorithm hint, int32_t* pSize)
{
    (void)hint;
    if (!pSize)
        return StatusNullPointer;
    *pSize = kStateSize;
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliMomentInit_64f(MomentState* pState, HintAlgorithm hint)
{
    if (!pState)
        return StatusNullPointer;
    char* b = bytesOf(pState);
    ownSt<int32_t>(b + kOffTag, kMomentTag);
    ownSt<int32_t>(b + kOffHint, hint);
    ownSt<int32_t>(b + kOffChannels, -1);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliMoments64f_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState)
{
    return ownMoments<uint8_t, 1, 1>(pSrc, srcStep, roiSize, pState);
}

ZYLIMAGE_API StatusCode zyliMoments64f_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState)
{
    return ownMoments<uint8_t, 3, 3>(pSrc, srcStep, roiSize, pState);
}

ZYLIMAGE_API StatusCode zyliMoments64f_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState)
{
    return ownMoments<uint8_t, 4, 3>(pSrc, srcStep, roiSize, pState);
}

ZYLIMAGE_API StatusCode zyliMoments64f_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState)
{
    return ownMoments<uint16_t, 1, 1>(pSrc, srcStep, roiSize, pState);
}

ZYLIMAGE_API StatusCode zyliMoments64f_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState)
{
    return ownMoments<uint16_t, 3, 3>(pSrc, srcStep, roiSize, pState);
}

ZYLIMAGE_API StatusCode zyliMoments64f_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState)
{
    return ownMoments<uint16_t, 4, 3>(pSrc, srcStep, roiSize, pState);
}

ZYLIMAGE_API StatusCode zyliMoments64f_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState)
{
    return ownMoments<float, 1, 1>(pSrc, srcStep, roiSize, pState);
}

ZYLIMAGE_API StatusCode zyliMoments64f_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState)
{
    return ownMoments<float, 3, 3>(pSrc, srcStep, roiSize, pState);
}

ZYLIMAGE_API StatusCode zyliMoments64f_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, MomentState* pState)
{
    return ownMoments<float, 4, 3>(pSrc, srcStep, roiSize, pState);
}

ZYLIMAGE_API StatusCode zyliGetSpatialMoment_64f(const MomentState* pState, int32_t mOrd, int32_t nOrd, int32_t nChannel, ImagePoint roiOffset, double* pValue)
{
    if (const StatusCode s = ownQueryChecks(pState, mOrd, nOrd, nChannel, pValue))
        return s;
    *pValue = ownSpatial(pState, nChannel, mOrd, nOrd, double(roiOffset.x), double(roiOffset.y));
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliGetCentralMoment_64f(const MomentState* pState, int32_t mOrd, int32_t nOrd, int32_t nChannel, double* pValue)
{
    if (const StatusCode s = ownQueryChecks(pState, mOrd, nOrd, nChannel, pValue))
        return s;
    if (ownZeroMoment(ownMoment(pState, nChannel, 0, 0)))
        return StatusZeroMoment;
    *pValue = ownCentral(pState, nChannel, mOrd, nOrd);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliGetNormalizedSpatialMoment_64f(const MomentState* pState, int32_t mOrd, int32_t nOrd, int32_t nChannel, ImagePoint roiOffset, double* pValue)
{
    if (!pValue)
        return StatusNullPointer;
    if (const StatusCode s = zyliGetSpatialMoment_64f(pState, mOrd, nOrd, nChannel, roiOffset, pValue))
        return s;
    const double m00 = ownMoment(pState, nChannel, 0, 0);
    if (ownZeroMoment(m00))
        return StatusZeroMoment;
    *pValue *= ownNormFactor(m00, mOrd + nOrd);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliGetNormalizedCentralMoment_64f(const MomentState* pState, int32_t mOrd, int32_t nOrd, int32_t nChannel, double* pValue)
{
    if (!pValue)
        return StatusNullPointer;
    if (const StatusCode s = zyliGetCentralMoment_64f(pState, mOrd, nOrd, nChannel, pValue))
        return s;
    *pValue *= ownNormFactor(ownMoment(pState, nChannel, 0, 0), mOrd + nOrd);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliGetHuMoments_64f(const MomentState* pState, int32_t nChannel, double* pHm)
{
    if (!pState || !pHm)
        return StatusNullPointer;
    if (ownLd<int32_t>(bytesOf(pState) + kOffTag) != kMomentTag)
        return StatusBadContext;
    if (nChannel < 0 || nChannel >= ownLd<int32_t>(bytesOf(pState) + kOffChannels))
        return StatusUnsupportedParam;
    const double m00 = ownMoment(pState, nChannel, 0, 0);
    if (ownZeroMoment(m00))
        return StatusZeroMoment;
    const double a = std::pow(m00, -2.0), b = std::pow(m00, -2.5);
    const auto mu = [&](int p, int q) { return ownCentral(pState, nChannel, p, q); };
    const double n20 = mu(2, 0) * a, n02 = mu(0, 2) * a, n11 = mu(1, 1) * a;
    const double n30 = mu(3, 0) * b, n21 = mu(2, 1) * b, n12 = mu(1, 2) * b, n03 = mu(0, 3) * b;
    const double p = n30 + n12, q = n21 + n03, u = n30 - 3 * n12, v = 3 * n21 - n03;
    pHm[0] = n20 + n02;
    pHm[1] = (n20 - n02) * (n20 - n02) + 4 * n11 * n11;
    pHm[2] = u * u + v * v;
    pHm[3] = p * p + q * q;
    pHm[4] = u * p * (p * p - 3 * q * q) + v * q * (3 * p * p - q * q);
    pHm[5] = (n20 - n02) * (p * p - q * q) + 4 * n11 * p * q;
    pHm[6] = v * p * (p * p - 3 * q * q) - u * q * (3 * p * p - q * q);
    return StatusOk;
}

} // extern "C"
