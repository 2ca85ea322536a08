// Bodies shared by the addition and subtraction exports. Addition computes
// first + second, subtraction second - first; in-place forms pass the
// source-and-destination as the second operand and the destination.
#pragma once

#include "signal/arith/scale.h"
#include "signal/vector/copy.h"

#include <cstdint>

enum class AddSub { Add, Sub };

template <AddSub K, class W, class T>
inline W ownsAddSubExact(T a, T b)
{
    return K == AddSub::Add ? W(W(a) + W(b)) : W(W(b) - W(a));
}

// Scaled integer form on n elements of T: pointers, then the length, then the
// band; the zero band writes zeros without reading the sources.
template <AddSub K, class T, class W>
StatusCode ownsAddSubSfs(const T* a, const T* b, T* d, int64_t n, int sf, ScaleBands bands)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    if (ownsScaleBand(sf, bands) == ScaleBand::Zero) {
        ownsZeroBody(d, n);
        return StatusOk;
    }
    ownsScaleLoop<T, W>(a, b, d, n, sf, bands, ownsAddSubExact<K, W, T>);
    return StatusOk;
}

// Complex integer form: the length is checked before the pointers, then the
// base type's body runs on both parts of every element.
template <AddSub K, class T, class C, class W>
StatusCode ownsAddSubSfsComplex(const C* a, const C* b, C* d, int32_t len, int sf, ScaleBands bands)
{
    if (len < 1)
        return StatusBadSize;
    return ownsAddSubSfs<K, T, W>(reinterpret_cast<const T*>(a), reinterpret_cast<const T*>(b),
                                  reinterpret_cast<T*>(d), int64_t(len) * 2, sf, bands);
}

// Floating-point form: one IEEE operation per element in the caller's
// rounding mode; d may be a or b.
template <AddSub K, class F>
StatusCode ownsAddSubFloat(const F* a, const F* b, F* d, int64_t n)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    for (int64_t i = 0; i < n; ++i)
        d[i] = K == AddSub::Add ? F(b[i] + a[i]) : F(b[i] - a[i]);
    return StatusOk;
}

// Complex floating-point form: length first, then the real form on both parts.
template <AddSub K, class F, class C>
StatusCode ownsAddSubFloatComplex(const C* a, const C* b, C* d, int32_t len)
{
    if (len < 1)
        return StatusBadSize;
    return ownsAddSubFloat<K, F>(reinterpret_cast<const F*>(a), reinterpret_cast<const F*>(b),
                                 reinterpret_cast<F*>(d), int64_t(len) * 2);
}
