// Scalar arithmetic shared by the IIR kernels: a small complex type with the
// products written out (so that which operations fuse is explicit), data
// widening and the scaled, saturating narrowing of the integer forms.
#pragma once

#include "zylsignal.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace zyl::iir {

template <class R>
struct Cx {
    R re, im;
};

template <class T>
struct IsCx : std::false_type {};
template <class R>
struct IsCx<Cx<R>> : std::true_type {};

template <class T>
struct RealOf {
    using type = T;
};
template <class R>
struct RealOf<Cx<R>> {
    using type = R;
};

// ---- operations on real and complex values ---------------------------------

template <class R>
inline R zeroOf(R)
{
    return R(0);
}
template <class R>
inline Cx<R> zeroOf(Cx<R>)
{
    return {R(0), R(0)};
}

template <class R>
inline R add(R a, R b)
{
    return a + b;
}
template <class R>
inline Cx<R> add(Cx<R> a, Cx<R> b)
{
    return {a.re + b.re, a.im + b.im};
}
template <class R>
inline R sub(R a, R b)
{
    return a - b;
}
template <class R>
inline Cx<R> sub(Cx<R> a, Cx<R> b)
{
    return {a.re - b.re, a.im - b.im};
}
template <class R>
inline R mul(R a, R b)
{
    return a * b;
}
template <class R>
inline Cx<R> mul(Cx<R> a, Cx<R> b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
template <class R>
inline R neg(R a)
{
    return -a;
}
template <class R>
inline Cx<R> neg(Cx<R> a)
{
    return {-a.re, -a.im};
}
// acc + a·b with fused operations (two per part for complex values).
template <class R>
inline R madd(R acc, R a, R b)
{
    return std::fma(a, b, acc);
}
template <class R>
inline Cx<R> madd(Cx<R> acc, Cx<R> a, Cx<R> b)
{
    return {std::fma(-a.im, b.im, std::fma(a.re, b.re, acc.re)), std::fma(a.im, b.re, std::fma(a.re, b.im, acc.im))};
}
template <class R>
inline bool isZero(R a)
{
    return a == R(0);
}
template <class R>
inline bool isZero(Cx<R> a)
{
    return a.re == R(0) && a.im == R(0);
}

// ---- widening of source elements to the tap type ---------------------------

template <class T, class D>
inline T widen(const D& v)
{
    if constexpr (IsCx<T>::value) {
        using R = typename RealOf<T>::type;
        return T{R(v.re), R(v.im)};
    } else {
        return T(v);
    }
}

// ---- narrowing to the destination --------------------------------------------

// 2^-sf built in the exponent field: exact from -127 to 126 (single) and
// -127 to 127 (double); beyond those the multiplier is clamped to 2^127 and 0.
inline float scaleMul32(int32_t sf)
{
    if (sf >= 127)
        return 0.0f;
    if (sf < -127)
        sf = -127;
    const uint32_t bits = uint32_t(127 - sf) << 23;
    float m;
    std::memcpy(&m, &bits, 4);
    return m;
}
inline double scaleMul64(int32_t sf)
{
    if (sf > 1022)
        sf = 1023;
    if (sf < -1023)
        sf = -1023;
    if (sf == 1023)
        return 0.0;
    const uint64_t bits = uint64_t(1023 - sf) << 52;
    double m;
    std::memcpy(&m, &bits, 8);
    return m;
}

// Saturates on the side of the value, then rounds in the current direction.
// A NaN gives 0.
template <class I, class R>
inline I satRound(R v)
{
    constexpr R hi = R(std::numeric_limits<I>::max());
    constexpr R lo = R(std::numeric_limits<I>::min());
    if (v >= hi)
        return std::numeric_limits<I>::max();
    if (v <= lo)
        return std::numeric_limits<I>::min();
    if (v != v)
        return 0;
    return I(std::nearbyint(v));
}

// Narrows one filter output (tap type T) to the data type D.
template <class D, class T>
struct Narrow {
    using R = typename RealOf<T>::type;
    R m;
    explicit Narrow(int32_t sf)
    {
        if constexpr (std::is_same_v<R, float>)
            m = scaleMul32(sf);
        else
            m = scaleMul64(sf);
    }
    template <class I>
    static I one(R v, R m)
    {
        if constexpr (std::is_floating_point_v<I>)
            return I(v);
        else
            return satRound<I>(v * m);
    }
    D operator()(const T& v) const
    {
        if constexpr (IsCx<T>::value) {
            using E = decltype(D{}.re);
            D d;
            d.re = one<E>(v.re, m);
            d.im = one<E>(v.im, m);
            return d;
        } else {
            return one<D>(v, m);
        }
    }
};

} // namespace zyl::iir
