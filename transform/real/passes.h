// The split passes between a complex transform of M = n/2 values and the
// half spectrum of n reals, in the Perm layout, with the scale folded in.
//
// Forward (in place on Z, the transform of z[j] = x[2j] + i x[2j+1]):
//   X[0] = Re Z0 + Im Z0 and X[M] = Re Z0 - Im Z0 into elements 0 and 1;
//   for the pairs (k, M-k): D = Z[k] - conj Z[M-k], T = A[k] D with
//   A[k] = (1 - i e^(-2 pi i k/n))/2, X[k] = conj Z[M-k] + T and
//   X[M-k] = conj(Z[k] - T); for even M, X[M/2] = conj Z[M/2].
// Inverse (source to destination, which may be one array):
//   Z[0] = (X0 + XM) + i (X0 - XM); H = X[k] + conj X[M-k],
//   G = X[k] - conj X[M-k], J = i e^(+2 pi i k/n) G, Z[k] = H + J,
//   Z[M-k] = conj(H - J); for even M, Z[M/2] = 2 conj X[M/2]. The inverse
//   complex transform of Z then gives n times the samples.
// Both read the two values of a pair before writing either, so they work in
// place. tab holds the entry of k = 1 first: (a, b) = (cos/2, 1/2 - sin/2)
// forward, (cos, -sin) inverse. X0 and XM of the inverse are arguments, so
// a CCS source (which keeps them elsewhere) needs no copy.
#pragma once

#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace zylreal {

template <class T>
inline void postPair(T* d, int64_t k, int64_t j, const T* t, T s)
{
    const T zr = d[2 * k], zi = d[2 * k + 1], cr = d[2 * j], ci = -d[2 * j + 1];
    const T a = t[0], b = t[1];
    const T dr = zr - cr, di = zi - ci;
    const T tr = b * dr + a * di, ti = b * di - a * dr;
    d[2 * k] = (cr + tr) * s;
    d[2 * k + 1] = (ci + ti) * s;
    d[2 * j] = (zr - tr) * s;
    d[2 * j + 1] = (ti - zi) * s;
}

// The vectorizer can pair products with an alternating sum into fused
// multiply-adds even without contraction; an empty asm keeps each product a
// rounded value of its own.
template <class T>
inline T rounded(T x)
{
    asm("" : "+x"(x));
    return x;
}

template <class T>
inline void prePair(const T* x, int64_t o, T* d, int64_t k, int64_t j, const T* t, T s)
{
    const T xr = x[2 * k + o], xi = x[2 * k + 1 + o], cr = x[2 * j + o], ci = -x[2 * j + 1 + o];
    const T br = t[0], bi = t[1];
    const T hr = xr + cr, hi = xi + ci, gr = xr - cr, gi = xi - ci;
    const T jr = rounded(bi * gr) - rounded(br * gi), ji = rounded(bi * gi) + rounded(br * gr);
    d[2 * k] = (hr + jr) * s;
    d[2 * k + 1] = (hi + ji) * s;
    d[2 * j] = (hr - jr) * s;
    d[2 * j + 1] = (ji - hi) * s;
}

// The vector bodies: pairs k .. k+V-1 from the front and their partners
// from the back; they return the first k left for the scalar loop.
template <class T>
inline int64_t postVector(T*, int64_t, const T*, T, int64_t k)
{
    return k;
}
template <class T>
inline int64_t preVector(const T*, int64_t, T*, int64_t, const T*, T, int64_t k)
{
    return k;
}

#if defined(__AVX2__)
// Four complex floats reversed in order (pairs kept).
inline __m256 rev4(__m256 v)
{
    return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(v), 0x1B));
}
inline __m256d rev2(__m256d v)
{
    return _mm256_permute2f128_pd(v, v, 1);
}

template <>
inline int64_t postVector<float>(float* d, int64_t M, const float* tab, float s, int64_t k)
{
    const __m256 odd = _mm256_castsi256_ps(_mm256_set_epi32(int(0x80000000), 0, int(0x80000000), 0,
                                                            int(0x80000000), 0, int(0x80000000), 0));
    const __m256 vs = _mm256_set1_ps(s);
    for (; k + 3 < M - k - 3; k += 4) {
        float* pf = d + 2 * k;
        float* pb = d + 2 * (M - k - 3);
        const __m256 z = _mm256_loadu_ps(pf);
        const __m256 c = _mm256_xor_ps(rev4(_mm256_loadu_ps(pb)), odd); // conj Z[M-k-i]
        const __m256 t = _mm256_loadu_ps(tab + 2 * (k - 1));
        const __m256 a = _mm256_moveldup_ps(t), b = _mm256_movehdup_ps(t);
        const __m256 dd = _mm256_sub_ps(z, c);
        const __m256 ds = _mm256_permute_ps(dd, 0xB1);
        const __m256 tt = _mm256_add_ps(_mm256_mul_ps(b, dd), _mm256_xor_ps(_mm256_mul_ps(a, ds), odd));
        const __m256 xf = _mm256_mul_ps(_mm256_add_ps(c, tt), vs);
        const __m256 xb = _mm256_mul_ps(_mm256_xor_ps(_mm256_sub_ps(z, tt), odd), vs);
        _mm256_storeu_ps(pf, xf);
        _mm256_storeu_ps(pb, rev4(xb));
    }
    return k;
}

template <>
inline int64_t postVector<double>(double* d, int64_t M, const double* tab, double s, int64_t k)
{
    const __m256d odd = _mm256_castsi256_pd(_mm256_set_epi64x(int64_t(0x8000000000000000ull), 0,
                                                              int64_t(0x8000000000000000ull), 0));
    const __m256d vs = _mm256_set1_pd(s);
    for (; k + 1 < M - k - 1; k += 2) {
        double* pf = d + 2 * k;
        double* pb = d + 2 * (M - k - 1);
        const __m256d z = _mm256_loadu_pd(pf);
        const __m256d c = _mm256_xor_pd(rev2(_mm256_loadu_pd(pb)), odd);
        const __m256d t = _mm256_loadu_pd(tab + 2 * (k - 1));
        const __m256d a = _mm256_movedup_pd(t), b = _mm256_permute_pd(t, 0xF);
        const __m256d dd = _mm256_sub_pd(z, c);
        const __m256d ds = _mm256_permute_pd(dd, 0x5);
        const __m256d tt = _mm256_add_pd(_mm256_mul_pd(b, dd), _mm256_xor_pd(_mm256_mul_pd(a, ds), odd));
        const __m256d xf = _mm256_mul_pd(_mm256_add_pd(c, tt), vs);
        const __m256d xb = _mm256_mul_pd(_mm256_xor_pd(_mm256_sub_pd(z, tt), odd), vs);
        _mm256_storeu_pd(pf, xf);
        _mm256_storeu_pd(pb, rev2(xb));
    }
    return k;
}

template <>
inline int64_t preVector<float>(const float* x, int64_t o, float* d, int64_t M, const float* tab, float s, int64_t k)
{
    const __m256 odd = _mm256_castsi256_ps(_mm256_set_epi32(int(0x80000000), 0, int(0x80000000), 0,
                                                            int(0x80000000), 0, int(0x80000000), 0));
    const __m256 vs = _mm256_set1_ps(s);
    for (; k + 3 < M - k - 3; k += 4) {
        const __m256 f = _mm256_loadu_ps(x + (2 * k + o));
        const __m256 c = _mm256_xor_ps(rev4(_mm256_loadu_ps(x + (2 * (M - k - 3) + o))), odd);
        const __m256 t = _mm256_loadu_ps(tab + 2 * (k - 1));
        const __m256 br = _mm256_moveldup_ps(t), bi = _mm256_movehdup_ps(t);
        const __m256 h = _mm256_add_ps(f, c), g = _mm256_sub_ps(f, c);
        const __m256 gs = _mm256_permute_ps(g, 0xB1);
        const __m256 jj = _mm256_addsub_ps(_mm256_mul_ps(bi, g), _mm256_mul_ps(br, gs));
        const __m256 zf = _mm256_mul_ps(_mm256_add_ps(h, jj), vs);
        const __m256 zb = _mm256_mul_ps(_mm256_xor_ps(_mm256_sub_ps(h, jj), odd), vs);
        _mm256_storeu_ps(d + 2 * k, zf);
        _mm256_storeu_ps(d + 2 * (M - k - 3), rev4(zb));
    }
    return k;
}

template <>
inline int64_t preVector<double>(const double* x, int64_t o, double* d, int64_t M, const double* tab, double s,
                                 int64_t k)
{
    const __m256d odd = _mm256_castsi256_pd(_mm256_set_epi64x(int64_t(0x8000000000000000ull), 0,
                                                              int64_t(0x8000000000000000ull), 0));
    const __m256d vs = _mm256_set1_pd(s);
    for (; k + 1 < M - k - 1; k += 2) {
        const __m256d f = _mm256_loadu_pd(x + (2 * k + o));
        const __m256d c = _mm256_xor_pd(rev2(_mm256_loadu_pd(x + (2 * (M - k - 1) + o))), odd);
        const __m256d t = _mm256_loadu_pd(tab + 2 * (k - 1));
        const __m256d br = _mm256_movedup_pd(t), bi = _mm256_permute_pd(t, 0xF);
        const __m256d h = _mm256_add_pd(f, c), g = _mm256_sub_pd(f, c);
        const __m256d gs = _mm256_permute_pd(g, 0x5);
        const __m256d jj = _mm256_addsub_pd(_mm256_mul_pd(bi, g), _mm256_mul_pd(br, gs));
        const __m256d zf = _mm256_mul_pd(_mm256_add_pd(h, jj), vs);
        const __m256d zb = _mm256_mul_pd(_mm256_xor_pd(_mm256_sub_pd(h, jj), odd), vs);
        _mm256_storeu_pd(d + 2 * k, zf);
        _mm256_storeu_pd(d + 2 * (M - k - 1), rev2(zb));
    }
    return k;
}
#endif

// Forward split pass over M complex values at d (2M elements), in place.
template <class T, bool Vector = true>
void realPostPass(T* d, int64_t M, const T* tab, T s)
{
    const T a = d[0], b = d[1];
    d[0] = (a + b) * s;
    d[1] = (a - b) * s;
    int64_t k = 1;
    if (Vector)
        k = postVector<T>(d, M, tab, s, k);
    for (; 2 * k < M; ++k)
        postPair(d, k, M - k, tab + 2 * (k - 1), s);
    if (M % 2 == 0 && M >= 2) {
        d[M] = d[M] * s;
        d[M + 1] = -d[M + 1] * s;
    }
}

// Inverse split pass: pair k from elements 2k + o, 2k + 1 + o of x (o = 0
// for Perm and CCS, -1 for Pack), X0 and XM given, into d (2M elements; d
// may be x when o is 0).
template <class T, bool Vector = true>
void realPrePass(const T* x, int64_t o, T* d, int64_t M, T x0, T xm, const T* tab, T s)
{
    int64_t k = 1;
    if (Vector)
        k = preVector<T>(x, o, d, M, tab, s, k);
    for (; 2 * k < M; ++k)
        prePair(x, o, d, k, M - k, tab + 2 * (k - 1), s);
    if (M % 2 == 0 && M >= 2) {
        const T r = x[M + o], i = x[M + 1 + o];
        d[M] = 2 * r * s;
        d[M + 1] = -2 * i * s;
    }
    d[0] = (x0 + xm) * s;
    d[1] = (x0 - xm) * s;
}

} // namespace zylreal
