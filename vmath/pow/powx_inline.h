// The inline paths of the powers by a constant: exponents that need no
// logarithm. Each checks the count and then the pointers like every kernel.
//   0       every element 1 (the source is not read);
//   1       a bit-exact copy (NaN payloads, signalling ones too, unchanged);
//   2..9    x*x, then x*p for each further factor, rounded each time (no
//           squaring shortcut);
//   -2..-4  the same power, then its reciprocal. Where the power leaves the
//           normal range (zero, subnormal, infinite) for a nonzero finite x,
//           the element is computed again in a wider range, so that a
//           power that underflowed gives the overflowing result (not a
//           singularity) and one that overflowed gives the subnormal or zero
//           result it has (not 1/Inf = 0 in place of a representable
//           subnormal). A zero element gives the infinity of its sign and
//           StatusWarnSingularity.
#pragma once

#include "vmath/frame/driver.h"
#include "vmath/frame/fpbits.h"
#include "vmath/pow/pow_lanes.h"

#include <cstdint>
#include <cstring>

template <class F>
inline StatusCode ownVmPowxFill(const F* src, F* dst, int32_t len)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    for (int64_t i = 0; i < len; ++i)
        dst[i] = F(1);
    return StatusOk;
}

template <class F>
inline StatusCode ownVmPowxCopy(const F* src, F* dst, int32_t len)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    if (src != dst)
        std::memmove(dst, src, sizeof(F) * size_t(len));
    return StatusOk;
}

template <int K, class F>
inline F ownVmPowxProduct(F x)
{
    F p = x * x;
    for (int k = 2; k < K; ++k)
        p = x * p;
    return p;
}

template <int K, class F>
inline StatusCode ownVmPowxInt(const F* src, F* dst, int32_t len)
{
    return ownVmMap1<32>(src, dst, len, nullptr, [](F x) { return ownVmPowxProduct<K>(x); });
}

// wide(x): x^-K for a nonzero finite x whose power x^K left the normal range.
template <int K, class F, class Wide>
inline StatusCode ownVmPowxNegInt(const F* src, F* dst, int32_t len, const int32_t* word, Wide wide)
{
    constexpr int kMaxField = sizeof(F) == 4 ? 0xFF : 0x7FF;
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, word,
        ownVmLanes([](F x) {
            const F p = ownVmPowxProduct<K>(x);
            const int e = ownVmExpField(p);
            return VmFlagged<F>{F(1) / p, VmFlagWord(e == 0 || e == kMaxField)};
        }),
        [wide](const F* x, F* r) {
            if (ownVmIsZero(*x)) {
                *r = F(1) / ownVmPowxProduct<K>(*x);
                return StatusWarnSingularity;
            }
            *r = ownVmIsNonFinite(*x) ? F(1) / ownVmPowxProduct<K>(*x) : wide(*x);
            return StatusOk;
        });
}

// Every other exponent: the vector method (pow_methods.h) with the exponent
// in every lane, four vectors in flight (two for the single-precision
// method that computes in double), and the scalar routine for the lanes it
// flags.
template <int G, class F, class Method, class Routine>
inline StatusCode ownVmPowxByMethod(const F* src, F y, F* dst, int32_t len, const int32_t* word, Method method,
                                    Routine routine)
{
    return ownVmDrive1<VmPlan{.block = 32, .fill = 0.75}>(
        src, dst, len, word,
        ownVmPackedLanes<F, G>([y, method](auto x) __attribute__((always_inline)) {
            return method(x, decltype(x)(y));
        }),
        [y, routine](const F* x, F* r) { return routine(*x, y, r); });
}
