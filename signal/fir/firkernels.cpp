// Direct FIR kernels: blocks of up to eight vectors of outputs, each block
// one pass over all taps with a broadcast tap and one unaligned window load
// per vector (eight independent sums keep both multiply-add ports busy),
// then smaller blocks and one masked vector for the last outputs. Every
// window load of a block ends at or before the block's last output's last
// input, so nothing past x[count+n-2] is read.
#include "signal/fir/firkernels.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

#if defined(__AVX2__)

struct VF {
    using T = float;
    using V = __m256;
    static constexpr int W = 8;
    static V zero() { return _mm256_setzero_ps(); }
    static V set1(float v) { return _mm256_set1_ps(v); }
    static V load(const float* p) { return _mm256_loadu_ps(p); }
    static void store(float* p, V v) { _mm256_storeu_ps(p, v); }
    static V fma(V a, V b, V c) { return _mm256_fmadd_ps(a, b, c); }
    static __m256i mask(int r)
    {
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(r), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }
    static V mload(const float* p, __m256i m) { return _mm256_maskload_ps(p, m); }
    static void mstore(float* p, __m256i m, V v) { _mm256_maskstore_ps(p, m, v); }
    // Complex product finish: a + (-b.im, b.re) per element pair after swap.
    static V cfinish(V a, V b) { return _mm256_addsub_ps(a, _mm256_permute_ps(b, 0xB1)); }
};

struct VD {
    using T = double;
    using V = __m256d;
    static constexpr int W = 4;
    static V zero() { return _mm256_setzero_pd(); }
    static V set1(double v) { return _mm256_set1_pd(v); }
    static V load(const double* p) { return _mm256_loadu_pd(p); }
    static void store(double* p, V v) { _mm256_storeu_pd(p, v); }
    static V fma(V a, V b, V c) { return _mm256_fmadd_pd(a, b, c); }
    static __m256i mask(int r)
    {
        return _mm256_cmpgt_epi64(_mm256_set1_epi64x(r), _mm256_setr_epi64x(0, 1, 2, 3));
    }
    static V mload(const double* p, __m256i m) { return _mm256_maskload_pd(p, m); }
    static void mstore(double* p, __m256i m, V v) { _mm256_maskstore_pd(p, m, v); }
    static V cfinish(V a, V b) { return _mm256_addsub_pd(a, _mm256_permute_pd(b, 0x5)); }
};

template <class S, int A>
inline void realBlock(const typename S::T* g0, ptrdiff_t gs, const typename S::T* x, typename S::T* y, int32_t n, int32_t ts)
{
    typename S::V acc[A];
    for (int a = 0; a < A; ++a)
        acc[a] = S::zero();
    const typename S::T* g = g0;
    for (int32_t j = 0; j < n; ++j, g += gs, x += ts) {
        const typename S::V t = S::set1(*g);
        for (int a = 0; a < A; ++a)
            acc[a] = S::fma(t, S::load(x + a * S::W), acc[a]);
    }
    for (int a = 0; a < A; ++a)
        S::store(y + a * S::W, acc[a]);
}

template <class S>
void realKernel(const typename S::T* g0, ptrdiff_t gs, const typename S::T* x, typename S::T* y, int64_t count, int32_t n, int32_t ts)
{
    constexpr int W = S::W;
    int64_t i = 0;
    for (; i + 8 * W <= count; i += 8 * W)
        realBlock<S, 8>(g0, gs, x + i, y + i, n, ts);
    if (i + 4 * W <= count) {
        realBlock<S, 4>(g0, gs, x + i, y + i, n, ts);
        i += 4 * W;
    }
    if (i + 2 * W <= count) {
        realBlock<S, 2>(g0, gs, x + i, y + i, n, ts);
        i += 2 * W;
    }
    if (i + W <= count) {
        realBlock<S, 1>(g0, gs, x + i, y + i, n, ts);
        i += W;
    }
    if (i < count) {
        const __m256i m = S::mask(int(count - i));
        typename S::V acc = S::zero();
        const typename S::T* g = g0;
        const typename S::T* xp = x + i;
        for (int32_t j = 0; j < n; ++j, g += gs, xp += ts)
            acc = S::fma(S::set1(*g), S::mload(xp, m), acc);
        S::mstore(y + i, m, acc);
    }
}

// Complex taps: one sum of re(g)·x and one of im(g)·x per vector, joined
// once per block: (a.re - b.im, a.im + b.re) is the complex product's sum.
template <class S, int A>
inline void cplxBlock(const typename S::T* re0, const typename S::T* im0, ptrdiff_t gs, const typename S::T* x, typename S::T* y, int32_t n)
{
    typename S::V ar[A], ai[A];
    for (int a = 0; a < A; ++a)
        ar[a] = ai[a] = S::zero();
    for (int32_t j = 0; j < n; ++j, x += 2) {
        const typename S::V r = S::set1(re0[j * gs]);
        const typename S::V m = S::set1(im0[j * gs]);
        for (int a = 0; a < A; ++a) {
            const typename S::V v = S::load(x + a * S::W);
            ar[a] = S::fma(r, v, ar[a]);
            ai[a] = S::fma(m, v, ai[a]);
        }
    }
    for (int a = 0; a < A; ++a)
        S::store(y + a * S::W, S::cfinish(ar[a], ai[a]));
}

template <class S>
void cplxKernel(const typename S::T* re0, const typename S::T* im0, ptrdiff_t gs, const typename S::T* x, typename S::T* y, int64_t count, int32_t n)
{
    constexpr int W = S::W; // values per vector, W/2 complex elements
    const int64_t total = 2 * count;
    int64_t i = 0;
    for (; i + 4 * W <= total; i += 4 * W)
        cplxBlock<S, 4>(re0, im0, gs, x + i, y + i, n);
    if (i + 2 * W <= total) {
        cplxBlock<S, 2>(re0, im0, gs, x + i, y + i, n);
        i += 2 * W;
    }
    if (i + W <= total) {
        cplxBlock<S, 1>(re0, im0, gs, x + i, y + i, n);
        i += W;
    }
    if (i < total) {
        const __m256i mk = S::mask(int(total - i));
        typename S::V ar = S::zero(), ai = S::zero();
        const typename S::T* xp = x + i;
        for (int32_t j = 0; j < n; ++j, xp += 2) {
            const typename S::V v = S::mload(xp, mk);
            ar = S::fma(S::set1(re0[j * gs]), v, ar);
            ai = S::fma(S::set1(im0[j * gs]), v, ai);
        }
        S::mstore(y + i, mk, S::cfinish(ar, ai));
    }
}

#else

template <class T>
void realKernelPlain(const T* g0, ptrdiff_t gs, const T* x, T* y, int64_t count, int32_t n, int32_t ts)
{
    for (int64_t i = 0; i < count; ++i) {
        T s = 0;
        for (int32_t j = 0; j < n; ++j)
            s += g0[j * gs] * x[i + int64_t(ts) * j];
        y[i] = s;
    }
}

template <class T>
void cplxKernelPlain(const T* re0, const T* im0, ptrdiff_t gs, const T* x, T* y, int64_t count, int32_t n)
{
    for (int64_t i = 0; i < count; ++i) {
        T sr = 0, si = 0;
        for (int32_t j = 0; j < n; ++j) {
            const T gr = re0[j * gs], gi = im0[j * gs];
            const T xr = x[2 * (i + j)], xi = x[2 * (i + j) + 1];
            sr += gr * xr - gi * xi;
            si += gr * xi + gi * xr;
        }
        y[2 * i] = sr;
        y[2 * i + 1] = si;
    }
}

#endif

} // namespace

void ownsFIRDirectReal_32f(const float* g0, ptrdiff_t gs, const float* x, float* y, int64_t count, int32_t n, int32_t ts)
{
#if defined(__AVX2__)
    realKernel<VF>(g0, gs, x, y, count, n, ts);
#else
    realKernelPlain(g0, gs, x, y, count, n, ts);
#endif
}

void ownsFIRDirectReal_64f(const double* g0, ptrdiff_t gs, const double* x, double* y, int64_t count, int32_t n, int32_t ts)
{
#if defined(__AVX2__)
    realKernel<VD>(g0, gs, x, y, count, n, ts);
#else
    realKernelPlain(g0, gs, x, y, count, n, ts);
#endif
}

void ownsFIRDirectCplx_32fc(const float* re0, const float* im0, ptrdiff_t gs, const Zyl32fc* x, Zyl32fc* y, int64_t count, int32_t n)
{
    const float* xf = reinterpret_cast<const float*>(x);
    float* yf = reinterpret_cast<float*>(y);
#if defined(__AVX2__)
    cplxKernel<VF>(re0, im0, gs, xf, yf, count, n);
#else
    cplxKernelPlain(re0, im0, gs, xf, yf, count, n);
#endif
}

void ownsFIRDirectCplx_64fc(const double* re0, const double* im0, ptrdiff_t gs, const Zyl64fc* x, Zyl64fc* y, int64_t count, int32_t n)
{
    const double* xf = reinterpret_cast<const double*>(x);
    double* yf = reinterpret_cast<double*>(y);
#if defined(__AVX2__)
    cplxKernel<VD>(re0, im0, gs, xf, yf, count, n);
#else
    cplxKernelPlain(re0, im0, gs, xf, yf, count, n);
#endif
}

// Replicated layout: h[k] at element 8k, so g[j] at 8(n-1-j).
void ownsFIRSRDirectShort_32f(const float* tapCopies, const float* x, float* y, int32_t count, int32_t n)
{
    ownsFIRDirectReal_32f(tapCopies + 8 * ptrdiff_t(n - 1), -8, x, y, count, n, 1);
}

// Diagonal layout: column 0 is the reversed taps, g[j] at element 8j.
void ownsFIRSRDirect_32f(const float* tapCopies, const float* x, float* y, int32_t count, int32_t n, int32_t)
{
    ownsFIRDirectReal_32f(tapCopies, 8, x, y, count, n, 1);
}

// Long layout: the first reversed copy, g[j] at j; short: h[k] four times
// at 4k.
void ownsFIRSRDirect_64f(const double* tapCopies, const double* x, double* y, int32_t count, int32_t n, int32_t longTaps)
{
    if (longTaps)
        ownsFIRDirectReal_64f(tapCopies, 1, x, y, count, n, 1);
    else
        ownsFIRDirectReal_64f(tapCopies + 4 * ptrdiff_t(n - 1), -4, x, y, count, n, 1);
}

// Eight floats per tap, forward order: re at 0, im at 5.
void ownsFIRSRDirect_32fc(const float* tapCopies, const Zyl32fc* x, Zyl32fc* y, int32_t count, int32_t n)
{
    const float* last = tapCopies + 8 * ptrdiff_t(n - 1);
    ownsFIRDirectCplx_32fc(last, last + 5, -8, x, y, count, n);
}

// Eight doubles per tap, forward order: re at 0, im at 4.
void ownsFIRSRDirect_64fc(const double* tapCopies, const Zyl64fc* x, Zyl64fc* y, int32_t count, int32_t n)
{
    const double* last = tapCopies + 8 * ptrdiff_t(n - 1);
    ownsFIRDirectCplx_64fc(last, last + 4, -8, x, y, count, n);
}

// One reversed copy; real and imaginary parts are filtered as one
// interleaved stream whose taps are two elements apart.
void ownsFIRSRDirect32f_32fc(const float* tapCopies, const Zyl32fc* x, Zyl32fc* y, int32_t count, int32_t n)
{
    ownsFIRDirectReal_32f(tapCopies, 1, reinterpret_cast<const float*>(x), reinterpret_cast<float*>(y), 2 * int64_t(count), n, 2);
}
