// Sample standard deviations (divisor n - 1) and means with standard
// deviations, from one pass gathering the sum S and the sum of squares Q:
// sigma = sqrt(max(n*Q - S^2, 0) / (n*(n - 1))). A numerator below zero
// (rounding) becomes 0; a NaN numerator (data holding NaN or infinities)
// stays NaN, so such data gives NaN, never a clean-looking 0.
#include "zylsignal.h"

#include "signal/stats/statcommon.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>

namespace {

// ---- 16-bit integers -------------------------------------------------------------

struct SumSquares16 {
    int64_t s;
    uint64_t q;
};

// Exact: 32-bit partial sums per block of 65536 elements, exact squares.
SumSquares16 ownsSumSquares_16s(const int16_t* src, int32_t len)
{
    SumSquares16 r{0, 0};
    for (int32_t off = 0; off < len; off += 65536) {
        const int32_t n = len - off < 65536 ? len - off : 65536;
        int32_t b = 0;
        uint64_t q = 0;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t x = src[off + i];
            b += x;
            q += uint32_t(x * x);
        }
        r.s += b;
        r.q += q;
    }
    return r;
}

inline double ownsSigma16(SumSquares16 a, int32_t len)
{
    const double n = double(len);
    double d = double(a.q) * n - double(a.s) * double(a.s);
    d = d < 0 ? 0 : d;
    return std::sqrt(d / (n * double(len - 1)));
}

inline int32_t ownsScaleDev(double sigma, int32_t sf)
{
    double v = std::ldexp(sigma, ownsScaleExponent(sf));
    v = v > 2147483647.0 ? 2147483647.0 : v;
    return ownsConvertCurrent_64f32s(v);
}

inline int32_t ownsScaleMean(int64_t s, int32_t len, int32_t sf)
{
    double v = std::ldexp(double(s) / double(len), ownsScaleExponent(sf));
    v = v > 2147483647.0 ? 2147483647.0 : (v < -2147483648.0 ? -2147483648.0 : v);
    return ownsConvertCurrent_64f32s(v);
}

// ---- the final steps ------------------------------------------------------------------

// n*Q - S*S; a negative value becomes 0, a NaN stays.
inline double ownsClampNumerator(double d)
{
    return d < 0 ? 0.0 : d;
}

// Single precision: D as one fused multiply-subtract with S*S rounded first,
// then the division and the root in single precision.
inline float ownsFinish_32f(double s, double q, int32_t len)
{
    const double d = ownsClampNumerator(std::fma(q, double(len), -(s * s)));
    const float den = float(double(len) * double(len - 1));
    return std::sqrt(float(d) / den);
}

inline double ownsFinish_64f(double s, double q, int32_t len)
{
    const double n = double(len);
    const double d = ownsClampNumerator(q * n - s * s);
    return std::sqrt(d / (n * double(len - 1)));
}

// ---- single precision, the hinted kernels --------------------------------------------

// Lanes of the accurate kernel: three sets of eight double sums for S and
// for Q (elements 0-7 and 16-23 of each group of 32 into set A, 8-15 into
// B, 24-31 into C), folded as L_j = (A_j + B_j) + C_j, w_j = L_j + L_(j+4),
// (w_0 + w_2) + (w_1 + w_3).
struct Lanes24 {
    double s[3][8] = {};
    double q[3][8] = {};
};

inline void ownsAddLane(Lanes24& l, int set, int lane, float x)
{
    const double d = x;
    l.s[set][lane] += d;
    l.q[set][lane] = std::fma(d, d, l.q[set][lane]);
}

inline double ownsFold24(const double (*v)[8])
{
    double L[8];
    for (int j = 0; j < 8; ++j)
        L[j] = (v[0][j] + v[1][j]) + v[2][j];
    const double w0 = L[0] + L[4], w1 = L[1] + L[5], w2 = L[2] + L[6], w3 = L[3] + L[7];
    return (w0 + w2) + (w1 + w3);
}

// The elements before the first 16-byte boundary (at most 3) start lanes
// 0, 1, 2 of set A; then groups of 32; then, by the bits of the rest, a
// group of 16 into A and B and groups of 8, 4, 2, 1 into the first lanes
// of A.
void ownsStdDevAccurate_32f(const float* src, int32_t len, double* ps, double* pq)
{
    Lanes24 l;
    int32_t h = 0;
    if ((reinterpret_cast<uintptr_t>(src) & 3) == 0) {
        h = int32_t(((16 - (reinterpret_cast<uintptr_t>(src) & 15)) & 15) / 4);
        h = h < len ? h : len;
    }
    for (int32_t k = 0; k < h; ++k)
        ownsAddLane(l, 0, k, src[k]);
    const float* p = src + h;
    const int32_t n = len - h, groups = n / 32;
    int32_t g = 0;
#if defined(__AVX2__)
    {
        __m256d sv[3][2], qv[3][2];
        for (int set = 0; set < 3; ++set)
            for (int half = 0; half < 2; ++half) {
                sv[set][half] = _mm256_loadu_pd(&l.s[set][4 * half]);
                qv[set][half] = _mm256_loadu_pd(&l.q[set][4 * half]);
            }
        static constexpr int kSet[4] = {0, 1, 0, 2};
        for (; g < groups; ++g) {
            const float* x = p + 32 * g;
            for (int part = 0; part < 4; ++part) {
                const int set = kSet[part];
                for (int half = 0; half < 2; ++half) {
                    const __m256d d = _mm256_cvtps_pd(_mm_loadu_ps(x + 8 * part + 4 * half));
                    sv[set][half] = _mm256_add_pd(sv[set][half], d);
                    qv[set][half] = _mm256_fmadd_pd(d, d, qv[set][half]);
                }
            }
        }
        for (int set = 0; set < 3; ++set)
            for (int half = 0; half < 2; ++half) {
                _mm256_storeu_pd(&l.s[set][4 * half], sv[set][half]);
                _mm256_storeu_pd(&l.q[set][4 * half], qv[set][half]);
            }
    }
#endif
    for (; g < groups; ++g) {
        const float* x = p + 32 * g;
        for (int j = 0; j < 8; ++j) {
            ownsAddLane(l, 0, j, x[j]);
            ownsAddLane(l, 1, j, x[8 + j]);
            ownsAddLane(l, 0, j, x[16 + j]);
            ownsAddLane(l, 2, j, x[24 + j]);
        }
    }
    const float* x = p + 32 * groups;
    const int32_t rest = n % 32;
    int32_t off = 0;
    if (rest & 16) {
        for (int j = 0; j < 8; ++j) {
            ownsAddLane(l, 0, j, x[j]);
            ownsAddLane(l, 1, j, x[8 + j]);
        }
        off = 16;
    }
    for (int w = 8; w >= 1; w >>= 1)
        if (rest & w) {
            for (int j = 0; j < w; ++j)
                ownsAddLane(l, 0, j, x[off + j]);
            off += w;
        }
    *ps = ownsFold24(l.s);
    *pq = ownsFold24(l.q);
}

// Sixteen single-precision values of a block: 32 running sums of x and of
// x*x (fused) folded to F_l = s_l + s_(l+16); the last block's rest adds a
// group of 16, then 8, 4, 2, 1 into the first lanes of F.
void ownsFastBlockSq_32f(const float* p, int32_t m, float* fs, float* fq)
{
    const int32_t groups = m / 32;
    int32_t g = 0;
#if defined(__AVX2__)
    {
        __m256 s0 = _mm256_setzero_ps(), s1 = s0, s2 = s0, s3 = s0, q0 = s0, q1 = s0, q2 = s0, q3 = s0;
        for (; g < groups; ++g) {
            const float* x = p + 32 * g;
            const __m256 a = _mm256_loadu_ps(x), b = _mm256_loadu_ps(x + 8);
            const __m256 c = _mm256_loadu_ps(x + 16), d = _mm256_loadu_ps(x + 24);
            s0 = _mm256_add_ps(s0, a);
            s1 = _mm256_add_ps(s1, b);
            s2 = _mm256_add_ps(s2, c);
            s3 = _mm256_add_ps(s3, d);
            q0 = _mm256_fmadd_ps(a, a, q0);
            q1 = _mm256_fmadd_ps(b, b, q1);
            q2 = _mm256_fmadd_ps(c, c, q2);
            q3 = _mm256_fmadd_ps(d, d, q3);
        }
        _mm256_storeu_ps(fs, _mm256_add_ps(s0, s2));
        _mm256_storeu_ps(fs + 8, _mm256_add_ps(s1, s3));
        _mm256_storeu_ps(fq, _mm256_add_ps(q0, q2));
        _mm256_storeu_ps(fq + 8, _mm256_add_ps(q1, q3));
    }
#else
    {
        float s[32] = {}, q[32] = {};
        for (; g < groups; ++g)
            for (int l = 0; l < 32; ++l) {
                const float x = p[32 * g + l];
                s[l] += x;
                q[l] = std::fma(x, x, q[l]);
            }
        for (int l = 0; l < 16; ++l) {
            fs[l] = s[l] + s[l + 16];
            fq[l] = q[l] + q[l + 16];
        }
    }
#endif
    const float* x = p + 32 * groups;
    int32_t off = 0;
    const int32_t rest = m % 32;
    for (int w = 16; w >= 1; w >>= 1)
        if (rest & w) {
            for (int l = 0; l < w; ++l) {
                fs[l] += x[off + l];
                fq[l] = std::fma(x[off + l], x[off + l], fq[l]);
            }
            off += w;
        }
}

// The head before the first 32-byte boundary (at most 7) in double into
// lanes 0.. of 16 double totals; blocks of 8192 in single precision, each
// block's 16 values widened and added lane by lane; the totals folded as
// t_j = (T_j + T_(j+4)) + (T_(j+8) + T_(j+12)), (t_0 + t_2) + (t_1 + t_3).
void ownsStdDevFast_32f(const float* src, int32_t len, double* ps, double* pq)
{
    double ts[16] = {}, tq[16] = {};
    int32_t h = int32_t(((32 - (reinterpret_cast<uintptr_t>(src) & 31)) & 31) / 4);
    h = h < len ? h : len;
    for (int32_t k = 0; k < h; ++k) {
        const double d = src[k];
        ts[k] += d;
        tq[k] = std::fma(d, d, tq[k]);
    }
    float fs[16], fq[16];
    for (int32_t off = h; off < len; off += 8192) {
        const int32_t m = len - off < 8192 ? len - off : 8192;
        ownsFastBlockSq_32f(src + off, m, fs, fq);
        for (int l = 0; l < 16; ++l) {
            ts[l] += double(fs[l]);
            tq[l] += double(fq[l]);
        }
    }
    const auto fold = [](const double* t) {
        double u[4];
        for (int j = 0; j < 4; ++j)
            u[j] = (t[j] + t[j + 4]) + (t[j + 8] + t[j + 12]);
        return (u[0] + u[2]) + (u[1] + u[3]);
    };
    *ps = fold(ts);
    *pq = fold(tq);
}

// ---- double sums with four running sums ------------------------------------------------

// Four sums of x and of x*x (rounded, then added); an element before the
// source's first boundary of `align` bytes goes first into the first sums;
// a rest of fewer than four elements into the first lanes.
template <class T, int kAlign>
void ownsSumSquares4(const T* src, int32_t len, double* ps, double* pq)
{
    double s[4] = {}, q[4] = {};
    int32_t i = 0;
    const uintptr_t a = reinterpret_cast<uintptr_t>(src);
    if ((a % sizeof(T)) == 0 && (a % kAlign) != 0 && len > 0) {
        const double x = src[0];
        s[0] += x;
        q[0] += x * x;
        i = 1;
    }
#if defined(__AVX2__)
    {
        __m256d sv = _mm256_loadu_pd(s), qv = _mm256_loadu_pd(q);
        for (; i + 4 <= len; i += 4) {
            __m256d x;
            if constexpr (sizeof(T) == 4)
                x = _mm256_cvtps_pd(_mm_loadu_ps(reinterpret_cast<const float*>(src + i)));
            else
                x = _mm256_loadu_pd(reinterpret_cast<const double*>(src + i));
            sv = _mm256_add_pd(sv, x);
            qv = _mm256_add_pd(qv, _mm256_mul_pd(x, x));
        }
        _mm256_storeu_pd(s, sv);
        _mm256_storeu_pd(q, qv);
    }
#endif
    for (; i + 4 <= len; i += 4)
        for (int k = 0; k < 4; ++k) {
            const double x = src[i + k];
            s[k] += x;
            q[k] += x * x;
        }
    for (int k = 0; i < len; ++i, ++k) {
        const double x = src[i];
        s[k] += x;
        q[k] += x * x;
    }
    *ps = (s[0] + s[2]) + (s[1] + s[3]);
    *pq = (q[0] + q[2]) + (q[1] + q[3]);
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsStdDev_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pStdDev, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len > 1 ? len : 0, pSrc, pStdDev))
        return st;
    *pStdDev = ownsScaleDev(ownsSigma16(ownsSumSquares_16s(pSrc, len), len), scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsStdDev_16s_Sfs(const int16_t* pSrc, int32_t len, int16_t* pStdDev, int32_t scaleFactor)
{
    int32_t d = 0;
    const StatusCode st = zylsStdDev_16s32s_Sfs(pSrc, len, pStdDev ? &d : nullptr, scaleFactor);
    if (st == StatusOk)
        *pStdDev = int16_t(d > 32767 ? 32767 : d);
    return st;
}

ZYLSIGNAL_API StatusCode zylsMeanStdDev_16s32s_Sfs(const int16_t* pSrc, int32_t len, int32_t* pMean, int32_t* pStdDev,
                                                   int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len > 1 ? len : 0, pSrc, pMean, pStdDev))
        return st;
    const SumSquares16 a = ownsSumSquares_16s(pSrc, len);
    *pMean = ownsScaleMean(a.s, len, scaleFactor);
    *pStdDev = ownsScaleDev(ownsSigma16(a, len), scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMeanStdDev_16s_Sfs(const int16_t* pSrc, int32_t len, int16_t* pMean, int16_t* pStdDev,
                                                int32_t scaleFactor)
{
    int32_t m = 0, d = 0;
    const StatusCode st = zylsMeanStdDev_16s32s_Sfs(pSrc, len, pMean ? &m : nullptr, pStdDev ? &d : nullptr, scaleFactor);
    if (st == StatusOk) {
        *pMean = ownsSaturate<int16_t>(m);
        *pStdDev = int16_t(d > 32767 ? 32767 : d);
    }
    return st;
}

ZYLSIGNAL_API StatusCode zylsStdDev_32f(const float* pSrc, int32_t len, float* pStdDev, AlgHintCode hint)
{
    if (const StatusCode st = ownsCheckStat(len > 1 ? len : 0, pSrc, pStdDev))
        return st;
    double s, q;
    if (hint == AlgHintFast && (reinterpret_cast<uintptr_t>(pSrc) & 3) == 0)
        ownsStdDevFast_32f(pSrc, len, &s, &q);
    else
        ownsStdDevAccurate_32f(pSrc, len, &s, &q);
    *pStdDev = ownsFinish_32f(s, q, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsStdDev_64f(const double* pSrc, int32_t len, double* pStdDev)
{
    if (const StatusCode st = ownsCheckStat(len > 1 ? len : 0, pSrc, pStdDev))
        return st;
    double s, q;
    ownsSumSquares4<double, 16>(pSrc, len, &s, &q);
    *pStdDev = ownsFinish_64f(s, q, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMeanStdDev_32f(const float* pSrc, int32_t len, float* pMean, float* pStdDev)
{
    if (const StatusCode st = ownsCheckStat(len > 1 ? len : 0, pSrc, pMean, pStdDev))
        return st;
    double s, q;
    ownsSumSquares4<float, 8>(pSrc, len, &s, &q);
    *pMean = float(s / double(len));
    *pStdDev = float(ownsFinish_64f(s, q, len));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMeanStdDev_64f(const double* pSrc, int32_t len, double* pMean, double* pStdDev)
{
    if (const StatusCode st = ownsCheckStat(len > 1 ? len : 0, pSrc, pMean, pStdDev))
        return st;
    double s, q;
    ownsSumSquares4<double, 16>(pSrc, len, &s, &q);
    *pMean = s / double(len);
    *pStdDev = ownsFinish_64f(s, q, len);
    return StatusOk;
}

} // extern "C"
