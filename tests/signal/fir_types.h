// The five FIR element kinds as one interface for the FIR tests: the data
// and tap types, their exports, and conversion to a double complex value
// for the plain reference convolutions.
#pragma once

#include "zylsignal.h"

#include <complex>
#include <cstdint>
#include <random>
#include <vector>

namespace firtest {

using C = std::complex<double>;

// Widening to double loses nothing for these types, so sums and comparisons made on the converted
// values see exactly what a filter wrote. Real types get a zero imaginary part, which lets one
// complex convolution serve real, complex and mixed kinds.
inline C toC(float v) { return C(v, 0); }
inline C toC(double v) { return C(v, 0); }
inline C toC(Zyl32fc v) { return C(v.re, v.im); }
inline C toC(Zyl64fc v) { return C(v.re, v.im); }
inline C toC(int16_t v) { return C(v, 0); }
inline C toC(Zyl16sc v) { return C(v.re, v.im); }

// Declared without a body: a type that lacks a specialization below fails at link time instead of
// being converted in some default way.
template <class T> T fromC(C v);
template <> inline float fromC<float>(C v) { return float(v.real()); }
template <> inline double fromC<double>(C v) { return v.real(); }
template <> inline Zyl32fc fromC<Zyl32fc>(C v) { return Zyl32fc{float(v.real()), float(v.imag())}; }
template <> inline Zyl64fc fromC<Zyl64fc>(C v) { return Zyl64fc{v.real(), v.imag()}; }
// The cast cuts toward zero, so 2.9 becomes 2 and -2.9 becomes -2. The value must lie within the
// 16-bit range once cut, since the language leaves the conversion undefined beyond it.
template <> inline int16_t fromC<int16_t>(C v) { return int16_t(v.real()); }
template <> inline Zyl16sc fromC<Zyl16sc>(C v) { return Zyl16sc{int16_t(v.real()), int16_t(v.imag())}; }

template <class T> constexpr bool isComplex = std::is_same_v<T, Zyl32fc> || std::is_same_v<T, Zyl64fc> || std::is_same_v<T, Zyl16sc>;

// The generator is taken by reference and advances, so the order of calls decides the data:
// inserting a draw in a test changes all that follow it. With the default r of 1, 16-bit types
// would come out as practically all zeros; they need a larger r.
template <class T> std::vector<T> randomData(size_t n, std::mt19937_64& g, double r = 1.0)
{
    std::uniform_real_distribution<double> d(-r, r);
    std::vector<T> v(n);
    // A complex element takes two draws and a real one takes one, so the same seed gives unrelated
    // sequences for the two.
    for (auto& x : v)
        x = fromC<T>(C(d(g), isComplex<T> ? d(g) : 0.0));
    return v;
}

// Exact equality of values, not of bytes: 0.0 equals -0.0, and a NaN differs even from itself.
template <class T> bool same(const T& a, const T& b) { return toC(a) == toC(b); }

// Single-rate kinds: data E, taps H.
struct SR32f {
    using E = float;
    using H = float;
    static constexpr const char* name = "32f";
    // About 2^-24, the relative rounding error of one float operation; the double kinds use about
    // 2^-53. Tests scale it by the magnitude sum of an output: a sum of 10 with a factor of 8
    // allows 4.8e-6.
    static constexpr double eps = 6e-8;
    static StatusCode size(int32_t n, int32_t* s, int32_t* b) { return zylsFIRSRGetSize(n, DataType32f, s, b); }
    static StatusCode init(const H* t, int32_t n, int32_t a, FIRSRSpec* s) { return zylsFIRSRInit_32f(t, n, a, s); }
    // Here n counts samples, while in size and init it counts taps.
    static StatusCode run(const E* x, E* y, int32_t n, const FIRSRSpec* s, const E* ds, E* dd, uint8_t* b) { return zylsFIRSR_32f(x, y, n, s, ds, dd, b); }
};
struct SR32fc {
    using E = Zyl32fc;
    using H = Zyl32fc;
    static constexpr const char* name = "32fc";
    static constexpr double eps = 6e-8;
    static StatusCode size(int32_t n, int32_t* s, int32_t* b) { return zylsFIRSRGetSize(n, DataType32fc, s, b); }
    static StatusCode init(const H* t, int32_t n, int32_t a, FIRSRSpec* s) { return zylsFIRSRInit_32fc(t, n, a, s); }
    static StatusCode run(const E* x, E* y, int32_t n, const FIRSRSpec* s, const E* ds, E* dd, uint8_t* b) { return zylsFIRSR_32fc(x, y, n, s, ds, dd, b); }
};
struct SR64f {
    using E = double;
    using H = double;
    static constexpr const char* name = "64f";
    static constexpr double eps = 1.2e-16;
    static StatusCode size(int32_t n, int32_t* s, int32_t* b) { return zylsFIRSRGetSize(n, DataType64f, s, b); }
    static StatusCode init(const H* t, int32_t n, int32_t a, FIRSRSpec* s) { return zylsFIRSRInit_64f(t, n, a, s); }
    static StatusCode run(const E* x, E* y, int32_t n, const FIRSRSpec* s, const E* ds, E* dd, uint8_t* b) { return zylsFIRSR_64f(x, y, n, s, ds, dd, b); }
};
struct SR64fc {
    using E = Zyl64fc;
    using H = Zyl64fc;
    static constexpr const char* name = "64fc";
    static constexpr double eps = 1.2e-16;
    static StatusCode size(int32_t n, int32_t* s, int32_t* b) { return zylsFIRSRGetSize(n, DataType64fc, s, b); }
    static StatusCode init(const H* t, int32_t n, int32_t a, FIRSRSpec* s) { return zylsFIRSRInit_64fc(t, n, a, s); }
    static StatusCode run(const E* x, E* y, int32_t n, const FIRSRSpec* s, const E* ds, E* dd, uint8_t* b) { return zylsFIRSR_64fc(x, y, n, s, ds, dd, b); }
};
// Real taps over complex data: E and H differ, so test code must draw taps as H and samples as E.
// Its size export takes no data type.
struct SR32f_32fc {
    using E = Zyl32fc;
    using H = float;
    static constexpr const char* name = "32f_32fc";
    static constexpr double eps = 6e-8;
    static StatusCode size(int32_t n, int32_t* s, int32_t* b) { return zylsFIRSRGetSize32f_32fc(n, s, b); }
    static StatusCode init(const H* t, int32_t n, int32_t a, FIRSRSpec* s) { return zylsFIRSRInit32f_32fc(t, n, a, s); }
    static StatusCode run(const E* x, E* y, int32_t n, const FIRSRSpec* s, const E* ds, E* dd, uint8_t* b) { return zylsFIRSR32f_32fc(x, y, n, s, ds, dd, b); }
};

} // namespace firtest
