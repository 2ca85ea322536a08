// Lane helpers of the inverse trigonometric kernels, beside the frame's lane
// arithmetic (vmath/frame/lanes.h): the same meaning for one element (float,
// double) and for AVX2 vectors (VmF8, VmD4, VmMulti of them), so that each
// method is written once and its scalar instance is the portable path.
// Methods and helpers are forced inline: several vectors in flight make them
// long, and a lane method the compiler leaves out of line passes its
// vectors through memory.
//
// Reciprocal estimates. The methods start from a reciprocal or reciprocal
// square root with relative error below 2^-14, an instruction of the 512-bit
// vector set. Here the reciprocal is the IEEE quotient 1/x (correctly
// rounded; on these machines no slower than building an estimate of the
// same range). Where a method refines a reciprocal square root only to form
// a square root, the IEEE square root stands for both; where it carries the
// root in two parts, the estimate of vmath/root/estimate.h (2^-17.3) over
// lane types starts it. IEEE operations only: the same bits on every x86-64
// processor, and at least as accurate as what the methods were built around.
#pragma once

#include "vmath/frame/lanes.h"
#include "vmath/root/estimate.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

// Constants by their bit patterns.
constexpr float vmF(uint32_t b) { return std::bit_cast<float>(b); }
constexpr double vmD(uint64_t b) { return std::bit_cast<double>(b); }

// The element type of a lane type.
template <class F>
struct VmElemOf {
    using type = F;
};
#if defined(__AVX2__)
template <>
struct VmElemOf<VmF8> {
    using type = float;
};
template <>
struct VmElemOf<VmD4> {
    using type = double;
};
template <class P, int N>
struct VmElemOf<VmMulti<P, N>> {
    using type = typename VmElemOf<P>::type;
};
#endif
template <class F>
using VmElem = typename VmElemOf<F>::type;
template <class F>
using VmUOf = typename VmBitsOf<F>::type;

template <class F>
inline constexpr auto kVmSign = std::conditional_t<sizeof(VmElem<F>) == 4, std::integral_constant<uint32_t, 0x80000000u>,
                                                   std::integral_constant<uint64_t, 0x8000000000000000ull>>::value;

// Bits back to lanes of F's precision.
template <class F, class U>
[[gnu::always_inline]] inline F vfrom(U b)
{
    if constexpr (sizeof(VmElem<F>) == 4)
        return vfloat(b);
    else
        return vdouble(b);
}

// |x|, the sign bit of x, v with the bits s flipped in or set.
template <class F>
[[gnu::always_inline]] inline F vabs(F x)
{
    return vfrom<F>(vbits(x) & ~kVmSign<F>);
}
template <class F>
[[gnu::always_inline]] inline VmUOf<F> vsign(F x)
{
    return vbits(x) & kVmSign<F>;
}
template <class F, class U>
[[gnu::always_inline]] inline F vxorbits(F v, U s)
{
    return vfrom<F>(vbits(v) ^ s);
}
template <class F, class U>
[[gnu::always_inline]] inline F vorbits(F v, U s)
{
    return vfrom<F>(vbits(v) | s);
}
// v where the mask is set, +0 elsewhere.
template <class F, class M>
[[gnu::always_inline]] inline F vand(M m, F v)
{
    return vfrom<F>(m & vbits(v));
}

// The reciprocal estimate of x, see above (the square root: vsqrt of the frame).
[[gnu::always_inline]] inline float vrcp(float x) { return 1.0f / x; }

[[gnu::always_inline]] inline double vrcp(double x) { return 1.0 / x; }

#if defined(__AVX2__)
[[gnu::always_inline]] inline VmF8 vrcp(VmF8 x) { return _mm256_div_ps(_mm256_set1_ps(1.0f), x.v); }

[[gnu::always_inline]] inline VmD4 vrcp(VmD4 x) { return _mm256_div_pd(_mm256_set1_pd(1.0), x.v); }
template <class P, int N>
[[gnu::always_inline]] inline auto vrcp(const VmMulti<P, N>& x)
{
    return ownVmEach([](auto v) { return vrcp(v); }, x);
}
#endif

// 1/sqrt(y) within 2^-17.3 for positive normal y, as ownVmRsqrtEstimate_32f
// and ownVmRsqrtEstimate_64f (vmath/root/estimate.h) compute it; the double
// form keeps 24 significant bits, so that its square is exact.
template <class F>
[[gnu::always_inline]] inline F vrsqrt(F y)
{
    using E = VmElem<F>;
    using U = std::conditional_t<sizeof(E) == 4, uint32_t, uint64_t>;
    constexpr U magic = sizeof(E) == 4 ? U(kVmRsqrtMagic_32f) : U(kVmRsqrtMagic_64f);
    const F y0 = vfrom<F>(VmUOf<F>(magic) - vshr<1>(vbits(y)));
    const F t = y * y0;
    const F e = vfma(-t, y0, F(E(1)));
    const F p = vfma(vfma(e, F(E(0.3125)), F(E(0.375))), e, F(E(0.5)));
    const F r = vfma(y0 * e, p, y0);
    if constexpr (sizeof(E) == 4)
        return r;
    else
        return vfrom<F>(vbits(r) & U(0xFFFFFFFFE0000000ull));
}

// a^2 for |a| of 2^-30 (single precision) or 2^-60 (double) and more, 0
// below, where each series of these kernels is lost against its leading
// term: the series' products then stay clear of subnormal results, which
// take the processors measured many times as long (a twofold loss over
// arguments spread down to the least numbers).
template <class F>
[[gnu::always_inline]] inline F vsquareNotTiny(F a)
{
    using E = VmElem<F>;
    const F b = vand(vge(vabs(a), F(sizeof(E) == 4 ? E(0x1p-30) : E(0x1p-60))), a);
    return b * b;
}

// The lesser of a and b, b when either is NaN (the minimum instruction's rule).
template <class F>
[[gnu::always_inline]] inline F vmin(F a, F b)
{
    return vsel(vlt(a, b), a, b);
}
