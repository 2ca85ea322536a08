// What the real FFT and DFT tests share: the reference half spectrum of n
// reals (FFTW's r2c, double for single precision, long double for double
// precision), the three layouts written and read, and a relative error.
#pragma once

#include "common/test_data.h"

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif

namespace realcheck {

enum Layout { Ccs = 0, Pack = 1, Perm = 2 };
inline const char* layoutName(int l)
{
    return l == Ccs ? "CCS" : l == Pack ? "Pack" : "Perm";
}

using LC = std::complex<long double>;

// X[0] .. X[n/2] of x.
template <class T>
std::vector<LC> reference(const std::vector<T>& x)
{
    const int n = int(x.size());
    std::vector<LC> X(size_t(n / 2 + 1));
#ifdef ZYL_HAVE_FFTW
    if constexpr (std::is_same_v<T, float>) {
        double* in = fftw_alloc_real(size_t(n));
        fftw_complex* out = fftw_alloc_complex(size_t(n / 2 + 1));
        fftw_plan p = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
        for (int i = 0; i < n; ++i)
            in[i] = x[size_t(i)];
        fftw_execute(p);
        for (int k = 0; k <= n / 2; ++k)
            X[size_t(k)] = LC(out[k][0], out[k][1]);
        fftw_destroy_plan(p);
        fftw_free(in);
        fftw_free(out);
    } else {
        long double* in = fftwl_alloc_real(size_t(n));
        fftwl_complex* out = fftwl_alloc_complex(size_t(n / 2 + 1));
        fftwl_plan p = fftwl_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
        for (int i = 0; i < n; ++i)
            in[i] = x[size_t(i)];
        fftwl_execute(p);
        for (int k = 0; k <= n / 2; ++k)
            X[size_t(k)] = LC(out[k][0], out[k][1]);
        fftwl_destroy_plan(p);
        fftwl_free(in);
        fftwl_free(out);
    }
#else
    // Direct sum, for builds without FFTW (small lengths only).
    const long double tau = 6.283185307179586476925286766559L;
    for (int k = 0; k <= n / 2; ++k) {
        LC s = 0;
        for (int j = 0; j < n; ++j) {
            const long double a = -tau * (((long long)j * k) % n) / n;
            s += (long double)x[size_t(j)] * LC(std::cos(a), std::sin(a));
        }
        X[size_t(k)] = s;
    }
#endif
    return X;
}

inline size_t layoutLength(int layout, int n)
{
    return layout == Ccs ? size_t(2 * (n / 2) + 2) : size_t(n);
}

// The element index of Re X[k] (Im follows) for 1 <= k < n/2 (or <= (n-1)/2).
inline int pairIndex(int layout, int n, int k)
{
    if (layout == Ccs)
        return 2 * k;
    if (layout == Pack || n % 2 == 1)
        return 2 * k - 1;
    return 2 * k;
}
inline int nyquistIndex(int layout, int n) // even n
{
    return layout == Ccs ? n : layout == Pack ? n - 1 : 1;
}

// The spectrum in a layout, rounded to T; CCS keeps NaN in the elements no
// inverse may read.
template <class T>
std::vector<T> toLayout(const std::vector<LC>& X, int layout, int n)
{
    std::vector<T> v(layoutLength(layout, n), std::numeric_limits<T>::quiet_NaN());
    v[0] = T(X[0].real());
    for (int k = 1; 2 * k < n; ++k) {
        v[size_t(pairIndex(layout, n, k))] = T(X[size_t(k)].real());
        v[size_t(pairIndex(layout, n, k) + 1)] = T(X[size_t(k)].imag());
    }
    if (n % 2 == 0 && n >= 2)
        v[size_t(nyquistIndex(layout, n))] = T(X[size_t(n / 2)].real());
    return v;
}

// X[0] .. X[n/2] read back from a layout; CCS's written zeros are checked
// by the caller.
template <class T>
std::vector<LC> fromLayout(const T* v, int layout, int n)
{
    std::vector<LC> X(size_t(n / 2 + 1));
    X[0] = LC(v[0], 0);
    for (int k = 1; 2 * k < n; ++k)
        X[size_t(k)] = LC(v[pairIndex(layout, n, k)], v[pairIndex(layout, n, k) + 1]);
    if (n % 2 == 0 && n >= 2)
        X[size_t(n / 2)] = LC(v[nyquistIndex(layout, n)], 0);
    return X;
}

inline double relError(const std::vector<LC>& a, const std::vector<LC>& b)
{
    long double e = 0, r = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        e += std::norm(a[i] - b[i]);
        r += std::norm(b[i]);
    }
    return r > 0 ? double(std::sqrt(e / r)) : double(std::sqrt(e));
}

template <class T>
double relErrorReal(const T* a, const std::vector<T>& x, long double scale)
{
    long double e = 0, r = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const long double d = (long double)a[i] - scale * x[i];
        e += d * d;
        r += scale * scale * (long double)x[i] * x[i];
    }
    return r > 0 ? double(std::sqrt(e / r)) : double(std::sqrt(e));
}

// The bound of the tests: a few units of the precision per stage.
template <class T>
double bound(int n)
{
    const double eps = std::numeric_limits<T>::epsilon();
    return 3.0 * eps * (std::log2(double(n)) + 2.0);
}

} // namespace realcheck
