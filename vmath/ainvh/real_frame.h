// The frame of the real inverse hyperbolic and error-function kernels, as a
// use of the block driver (vmath/frame/driver.h), and the lane arithmetic
// their methods need beyond vmath/frame/lanes.h.
//
// Every kernel is one call of ownVmRealKernel<T, G, plan>: the method is
// written once as a template over the lane type (float / VmF8 / VmMulti of
// them, double / VmD4 ...), G vectors in flight, and the plan gives the
// block (elements one special mask covers) and the fill value of the padded
// last block. The per-element routine comes in one of three forms:
//   value form    StatusCode f(float x, float* r)
//   pointer form  StatusCode f(const T* x, T* r)
//   result only   void f(float x, float* r)        (reports nothing)
// and ownVmValueForm / ownVmResultOnly make the first and last the driver's
// pointer form. A kernel without special lanes passes no test and no routine,
// and the driver streams.
//
// Minimum and maximum follow the processor's instructions: min(a, b) is
// a < b ? a : b and max(a, b) is a > b ? a : b, so the SECOND operand comes
// out when either is a NaN. The methods rely on the operand order: a clamp
// constant in the second place keeps a NaN lane's table index in range; a
// NaN in the second place carries itself to the result.
#pragma once

#include "zylbase.h"
#include "vmath/frame/driver.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/lanes.h"

#include <immintrin.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Constants by bit pattern.
constexpr float ownVmF(uint32_t b) { return std::bit_cast<float>(b); }
constexpr double ownVmD(uint64_t b) { return std::bit_cast<double>(b); }

// ---- one element ------------------------------------------------------------------

inline float vmin(float a, float b) { return a < b ? a : b; }
inline float vmax(float a, float b) { return a > b ? a : b; }
inline double vmin(double a, double b) { return a < b ? a : b; }
inline double vmax(double a, double b) { return a > b ? a : b; }

// The estimates that seed the methods (the 14-bit reciprocal and reciprocal
// square root of the 512-bit instruction set stand behind them): IEEE
// quotients and roots, the same bits on every processor, relative error
// below 2^-22; doubles take them in single precision.
inline float vrcpEst(float x) { return 1.0f / x; }
inline float vrsqrtEst(float x) { return 1.0f / std::sqrt(x); }
inline double vrcpEst(double x) { return 1.0 / x; }
inline double vrsqrtEst(double x) { return double(1.0f / std::sqrt(float(x))); }

// 1/m for m in [1, 2) without a division: a linear start, (24 - 8m)/17, and
// two Newton steps, relative error below 2^-16 (as good an estimate as the
// methods ask for, in fused steps that give the same bits everywhere).
template <class D>
inline D vrcpSignificand(D m)
{
    const D y0 = vfma(m, D(-0x1.e1e1e1e1e1e1ep-2), D(0x1.6969696969697p+0));
    const D y1 = vfma(y0, vfma(-m, y0, D(1.0)), y0);
    return vfma(y1, vfma(-m, y1, D(1.0)), y1);
}

// Entry j of a table of two-word entries, {t[j][0], t[j][1]}, read as one
// row (vrows), in the lane type of the table's words.
template <class W, class U>
struct VmPairOf {
    using C = decltype(vgather(static_cast<const W*>(nullptr), std::declval<U>()));
    C a, b;
};
template <class W, class U>
__attribute__((always_inline)) inline VmPairOf<W, U> vpair(const W (*t)[2], U j)
{
    typename VmPairOf<W, U>::C col[2];
    vrows<2>(&t[0][0], vshl<1>(j), col);
    return {col[0], col[1]};
}

// A small integer (|k| < 2^51) held in a 64-bit lane, as a double.
template <class U>
inline auto vltod(U k)
{
    return vdouble(k + uint64_t(0x4338000000000000ull)) - 6755399441055744.0;
}

#if defined(__AVX2__)

// ---- vectors ---------------------------------------------------------------------------

inline VmF8 vmin(VmF8 a, VmF8 b) { return _mm256_min_ps(a.v, b.v); }
inline VmF8 vmax(VmF8 a, VmF8 b) { return _mm256_max_ps(a.v, b.v); }
inline VmD4 vmin(VmD4 a, VmD4 b) { return _mm256_min_pd(a.v, b.v); }
inline VmD4 vmax(VmD4 a, VmD4 b) { return _mm256_max_pd(a.v, b.v); }

inline VmF8 vrcpEst(VmF8 x) { return _mm256_div_ps(_mm256_set1_ps(1.0f), x.v); }
inline VmF8 vrsqrtEst(VmF8 x) { return _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_sqrt_ps(x.v)); }
inline VmD4 vrcpEst(VmD4 x) { return _mm256_div_pd(_mm256_set1_pd(1.0), x.v); }
inline VmD4 vrsqrtEst(VmD4 x)
{
    return _mm256_cvtps_pd(_mm_div_ps(_mm_set1_ps(1.0f), _mm_sqrt_ps(_mm256_cvtpd_ps(x.v))));
}

// ---- several vectors ----------------------------------------------------------------------

template <class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B>>>
inline auto vmin(const A& a, const B& b) { return ownVmEach([](auto x, auto y) { return vmin(x, y); }, a, b); }
template <class A, class B, class = std::enable_if_t<kVmAnyMulti<A, B>>>
inline auto vmax(const A& a, const B& b) { return ownVmEach([](auto x, auto y) { return vmax(x, y); }, a, b); }
template <class P, int N>
inline auto vrcpEst(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return vrcpEst(x); }, a); }
template <class P, int N>
inline auto vrsqrtEst(const VmMulti<P, N>& a) { return ownVmEach([](auto x) { return vrsqrtEst(x); }, a); }
#endif // __AVX2__

// ---- the frame -------------------------------------------------------------------------------

// The value form and the result-only form of a routine as the driver's
// pointer form.
template <class Routine>
inline auto ownVmValueForm(Routine f)
{
    return [f](const auto* x, auto* r) { return StatusCode(f(*x, r)); };
}
template <class Routine>
inline auto ownVmResultOnly(Routine f)
{
    return [f](const auto* x, auto* r) {
        f(*x, r);
        return StatusOk;
    };
}

// One real kernel: checks (count, then pointers), the standard environment,
// blocks of P.block elements computed by the method G vectors at a time, the
// last block padded with P.fill, each flagged lane to the routine in element
// order, warnings to the hook, the last warning returned.
template <class T, int G, VmPlan P, class Lane, class Special = VmNoSpecial, class Routine = VmNoSpecial>
inline StatusCode ownVmRealKernel(const T* src, T* dst, int32_t len, const int32_t* word, Lane lane,
                                  Special special = {}, Routine routine = {})
{
    return ownVmDrive1<P>(src, dst, len, word, ownVmPackedLanes<T, G>(lane, special), routine);
}
