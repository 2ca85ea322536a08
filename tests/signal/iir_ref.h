// Shared by the IIR tests: random stable filters and a plain long double
// recursion as the reference.
#pragma once

#include "zylsignal.h"

#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <vector>

namespace iirtest {

using LC = std::complex<long double>;

inline std::mt19937_64& gen()
{
    static std::mt19937_64 g(0x11A2B3C4u);
    return g;
}
inline double uni(double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(gen());
}

// Coefficients of prod (1 - r z^-1), lowest power first.
inline std::vector<LC> polyFromRoots(const std::vector<LC>& roots)
{
    std::vector<LC> p{LC(1)};
    for (const LC& r : roots) {
        p.push_back(LC(0));
        for (size_t i = p.size() - 1; i > 0; --i)
            p[i] -= r * p[i - 1];
    }
    return p;
}

// Poles inside radius rmax: conjugate pairs (real filters) or free complex
// poles; returns a0..aN with a0 = 1.
inline std::vector<LC> stableDenominator(int n, bool complexTaps, double rmax = 0.85)
{
    std::vector<LC> roots;
    while (int(roots.size()) < n) {
        const double r = uni(0.2, rmax), t = uni(0.1, 3.0);
        if (complexTaps) {
            roots.push_back(std::polar<long double>(r, t));
        } else if (int(roots.size()) + 2 <= n) {
            roots.push_back(std::polar<long double>(r, t));
            roots.push_back(std::polar<long double>(r, -t));
        } else {
            roots.push_back(LC(uni(-rmax, rmax)));
        }
    }
    std::vector<LC> a = polyFromRoots(roots);
    if (!complexTaps)
        for (auto& v : a)
            v = LC(v.real());
    return a;
}

inline std::vector<LC> randomNumerator(int n, bool complexTaps)
{
    std::vector<LC> b(n + 1);
    for (auto& v : b)
        v = LC(uni(-1, 1), complexTaps ? uni(-1, 1) : 0.0);
    b[0] += LC(b[0].real() < 0 ? -0.5 : 0.5); // keep b0 away from zero
    return b;
}

// y[n] = (sum b_k x[n-k] - sum_{k>=1} a_k y[n-k]) / a0 from rest.
inline std::vector<LC> refFilter(const std::vector<LC>& b, const std::vector<LC>& a, const std::vector<LC>& x)
{
    std::vector<LC> y(x.size());
    for (size_t n = 0; n < x.size(); ++n) {
        LC acc = 0;
        for (size_t k = 0; k < b.size() && k <= n; ++k)
            acc += b[k] * x[n - k];
        for (size_t k = 1; k < a.size() && k <= n; ++k)
            acc -= a[k] * y[n - k];
        y[n] = acc / a[0];
    }
    return y;
}

// A cascade of sections {b0, b1, b2, a0, a1, a2} through refFilter.
inline std::vector<LC> refCascade(const std::vector<LC>& sec, const std::vector<LC>& x)
{
    std::vector<LC> y = x;
    for (size_t s = 0; s + 6 <= sec.size(); s += 6)
        y = refFilter({sec[s], sec[s + 1], sec[s + 2]}, {sec[s + 3], sec[s + 4], sec[s + 5]}, y);
    return y;
}

inline std::vector<LC> randomSections(int S, bool complexTaps)
{
    std::vector<LC> v;
    for (int s = 0; s < S; ++s) {
        std::vector<LC> a = stableDenominator(2, complexTaps);
        std::vector<LC> b = randomNumerator(2, complexTaps);
        v.insert(v.end(), b.begin(), b.end());
        v.insert(v.end(), a.begin(), a.end());
    }
    return v;
}

// Conversions between the public element types and long double complex.
inline LC toL(float v)
{
    return LC(v);
}
inline LC toL(double v)
{
    return LC(v);
}
inline LC toL(int16_t v)
{
    return LC(v);
}
inline LC toL(int32_t v)
{
    return LC(v);
}
inline LC toL(Zyl32fc v)
{
    return LC(v.re, v.im);
}
inline LC toL(Zyl64fc v)
{
    return LC(v.re, v.im);
}
inline LC toL(Zyl16sc v)
{
    return LC(v.re, v.im);
}
inline LC toL(Zyl32sc v)
{
    return LC(v.re, v.im);
}

template <class T>
T fromL(LC v)
{
    if constexpr (std::is_same_v<T, Zyl32fc>)
        return Zyl32fc{float(v.real()), float(v.imag())};
    else if constexpr (std::is_same_v<T, Zyl64fc>)
        return Zyl64fc{double(v.real()), double(v.imag())};
    else
        return T(v.real());
}

template <class T>
std::vector<T> fromLv(const std::vector<LC>& v)
{
    std::vector<T> o;
    for (const LC& x : v)
        o.push_back(fromL<T>(x));
    return o;
}
template <class T>
std::vector<LC> toLv(const std::vector<T>& v)
{
    std::vector<LC> o;
    for (const T& x : v)
        o.push_back(toL(x));
    return o;
}

inline long double maxAbs(const std::vector<LC>& v)
{
    long double m = 0;
    for (const LC& x : v)
        m = std::max(m, std::abs(x));
    return m;
}

// Largest difference relative to the largest reference magnitude.
inline long double relErr(const std::vector<LC>& got, const std::vector<LC>& ref)
{
    long double e = 0;
    for (size_t i = 0; i < ref.size(); ++i)
        e = std::max(e, std::abs(got[i] - ref[i]));
    return e / std::max(maxAbs(ref), 1e-30L);
}

} // namespace iirtest
