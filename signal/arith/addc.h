// Loops shared by the constant families: a constant added to every element
// (AddC), subtracted from it (SubC), or every element subtracted from the
// constant (SubCRev).
//
// A loop takes P constant parts: 1 for real vectors, 2 for complex ones,
// whose real and imaginary parts alternate in memory. Counts are elements of
// P parts, 64-bit, so a complex vector of 0x7FFFFFFF elements is one loop.
// Source and destination are the same array or do not overlap; each element
// is read before it is written.
#pragma once

#include "signal/arith/scale.h"
#include "signal/frame/length64.h"
#include "signal/vector/copy.h"

#include <cstdint>
#include <limits>
#include <type_traits>

enum class ConstOp { Add, Sub, Rev };

// The parts of a complex array as one array of its base type. (Taken from
// the pointer itself, not from its first member, so that the compiler sees
// the whole array behind it.)
template <class C>
inline auto ownsPartsOf(C* p)
{
    using T = std::conditional_t<std::is_const_v<C>, const decltype(C::re), decltype(C::re)>;
    return reinterpret_cast<T*>(p);
}

// The exact intermediate of one part in W.
template <ConstOp K, class W, class T>
inline W ownsConstExact(T x, T c)
{
    if constexpr (K == ConstOp::Add)
        return W(W(x) + W(c));
    else if constexpr (K == ConstOp::Sub)
        return W(W(x) - W(c));
    else
        return W(W(c) - W(x));
}

// ---- integer bands, one loop each ---------------------------------------------


template <ConstOp K, class T, class W, int P>
void ownsConstSat(const T* s, const T* c, T* d, int64_t n)
{
    T cc[P];
    for (int k = 0; k < P; ++k)
        cc[k] = c[k];
    for (int64_t i = 0; i < n; ++i)
        for (int k = 0; k < P; ++k)
            d[i * P + k] = ownsSaturate<T>(ownsConstExact<K, W>(s[i * P + k], cc[k]));
}

// Rounding shift by sf (1 <= sf, 2^sf within W), ties to even.
template <ConstOp K, class T, class W, int P>
void ownsConstShiftRight(const T* s, const T* c, T* d, int64_t n, int sf)
{
    T cc[P];
    for (int k = 0; k < P; ++k)
        cc[k] = c[k];
    const W bias = (W(1) << (sf - 1)) - 1;
    for (int64_t i = 0; i < n; ++i)
        for (int k = 0; k < P; ++k) {
            const W x = ownsConstExact<K, W>(s[i * P + k], cc[k]);
            d[i * P + k] = ownsSaturate<T>(W((x + bias + ((x >> sf) & 1)) >> sf));
        }
}

// Saturating multiplication by 2^sh (1 <= sh below the sign band).
template <ConstOp K, class T, class W, int P>
void ownsConstShiftLeft(const T* s, const T* c, T* d, int64_t n, int sh)
{
    T cc[P];
    for (int k = 0; k < P; ++k)
        cc[k] = c[k];
    const W hiLimit = W(std::numeric_limits<T>::max()) >> sh;
    const W loLimit = W(std::numeric_limits<T>::min()) >> sh;
    for (int64_t i = 0; i < n; ++i)
        for (int k = 0; k < P; ++k)
            d[i * P + k] = ownsShiftLeftSat<T>(ownsConstExact<K, W>(s[i * P + k], cc[k]), sh, hiLimit, loLimit);
}

template <ConstOp K, class T, class W, int P>
void ownsConstSignSat(const T* s, const T* c, T* d, int64_t n)
{
    T cc[P];
    for (int k = 0; k < P; ++k)
        cc[k] = c[k];
    for (int64_t i = 0; i < n; ++i)
        for (int k = 0; k < P; ++k)
            d[i * P + k] = ownsSignSat<T, W>(ownsConstExact<K, W>(s[i * P + k], cc[k]));
}

// Every band of one operation from the scale factor: the zero band writes
// zeros of the element (P parts of T) without reading the source.
template <ConstOp K, class T, class W, int P, class E = T>
void ownsConstScaled(const T* s, const T* c, T* d, int64_t n, int sf, ScaleBands bands)
{
    switch (ownsScaleBand(sf, bands)) {
    case ScaleBand::Saturate:
        ownsConstSat<K, T, W, P>(s, c, d, n);
        break;
    case ScaleBand::RoundShift:
        ownsConstShiftRight<K, T, W, P>(s, c, d, n, sf);
        break;
    case ScaleBand::ShiftLeft:
        ownsConstShiftLeft<K, T, W, P>(s, c, d, n, -sf);
        break;
    case ScaleBand::Sign:
        ownsConstSignSat<K, T, W, P>(s, c, d, n);
        break;
    case ScaleBand::Zero:
        static_assert(sizeof(E) == P * sizeof(T));
        ownsZeroBody(reinterpret_cast<E*>(d), n);
        break;
    }
}

// The source copied to the destination (a constant that changes nothing);
// in place there is nothing to do.
template <class T>
inline void ownsConstCopy(const T* s, T* d, int64_t n)
{
    if (s != d)
        ownsCopyBody(s, d, n * int64_t(sizeof(T)));
}

// ---- floating point ---------------------------------------------------------------

// One IEEE operation per part in the caller's rounding mode.
template <ConstOp K, class F, int P>
void ownsConstFloat(const F* s, const F* c, F* d, int64_t n)
{
    F cc[P];
    for (int k = 0; k < P; ++k)
        cc[k] = c[k];
    // Several vectors a step keep the loop's own cost (and its placement in
    // the code) out of the throughput.
#pragma GCC unroll 4
    for (int64_t i = 0; i < n; ++i)
        for (int k = 0; k < P; ++k) {
            const F x = s[i * P + k];
            if constexpr (K == ConstOp::Add)
                d[i * P + k] = x + cc[k];
            else if constexpr (K == ConstOp::Sub)
                d[i * P + k] = x - cc[k];
            else
                d[i * P + k] = cc[k] - x;
        }
}

// Real AddC and SubC: a constant that compares equal to zero copies the
// source bit for bit (-0.0 and NaN payloads survive); in place it leaves the
// vector untouched.
template <ConstOp K, class F>
void ownsConstFloatReal(const F* s, F c, F* d, int64_t n)
{
    if (c == F(0))
        ownsConstCopy(s, d, n);
    else
        ownsConstFloat<K, F, 1>(s, &c, d, n);
}

// The 64fc bodies: the export has copied the constant into a record of its
// own, whose address it passes here.
template <ConstOp K>
StatusCode ownsConst_64fc(const Zyl64fc* s, const Zyl64fc* pVal, Zyl64fc* d, int32_t len)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const double c[2] = {pVal->re, pVal->im};
    ownsConstFloat<K, double, 2>(ownsPartsOf(s), c, ownsPartsOf(d), len);
    return StatusOk;
}

// The 64fc _L forms: the length first, then the constant is copied once on
// entry and every chunk gets a fresh copy of that record, so a constant that
// lies in the destination keeps its entry value for every chunk.
template <ConstOp K>
StatusCode ownsConst_64fc_L(const Zyl64fc* s, const Zyl64fc* pVal, Zyl64fc* d, int64_t len)
{
    if (len < 1)
        return StatusBadSize;
    if (!pVal)
        return StatusNullPointer;
    const Zyl64fc entry = *pVal;
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) {
        const Zyl64fc rec = entry;
        return ownsConst_64fc<K>(s + o, &rec, d + o, n);
    });
}
