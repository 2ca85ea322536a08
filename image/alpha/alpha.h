// Alpha composition: the twelve operation codes, the family's argument
// checks and the row walks every composition, premultiplication and
// colour-key export shares.
//
// Codes 0-5 are over, in, out, atop, xor and plus on colours that are not
// premultiplied (the results are premultiplied colours); codes 6-11 are the
// same operations on premultiplied colours. Each element type carries the
// formulas out in its own arithmetic (alpha_8u.h, alpha_16u.h,
// alpha_wide.h); the roundings and limits there are the results, bit for
// bit.
#pragma once

#include "zylsignal.h"

#include "image/frame/roi.h"
#include "image/frame/tile_l.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

enum class AlphaOp { Over, In, Out, Atop, Xor, Plus };

// Codes k and k + 6 share an operation.
inline AlphaOp ownAlphaOp(uint32_t code)
{
    return AlphaOp(code % 6);
}

// Pointers, then sizes below 1, then a code above maxCode (read unsigned).
// Steps are not checked.
inline StatusCode ownCheckAlpha(std::initializer_list<const void*> ptrs, RoiSize roi, int32_t code,
                                uint32_t maxCode = 11)
{
    for (const void* p : ptrs)
        if (!p)
            return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (uint32_t(code) > maxCode)
        return StatusBadAlphaType;
    return StatusOk;
}

// The planar forms: the arrays first, then their four plane pointers each,
// array by array (the fourth planes are checked even where they are not
// used).
template <class... P>
inline StatusCode ownCheckPlanes(P... arrays)
{
    for (const void* a : {static_cast<const void*>(arrays)...})
        if (!a)
            return StatusNullPointer;
    StatusCode st = StatusOk;
    (
        [&](auto a) {
            for (int i = 0; i < 4 && st == StatusOk; ++i)
                if (!a[i])
                    st = StatusNullPointer;
        }(arrays),
        ...);
    return st;
}

// Calls f.template operator()<Op, Premul>() for a code 0..11.
template <class F>
inline void ownByOp(uint32_t code, F&& f)
{
    switch (code) {
    case 0: return f.template operator()<AlphaOp::Over, false>();
    case 1: return f.template operator()<AlphaOp::In, false>();
    case 2: return f.template operator()<AlphaOp::Out, false>();
    case 3: return f.template operator()<AlphaOp::Atop, false>();
    case 4: return f.template operator()<AlphaOp::Xor, false>();
    case 5: return f.template operator()<AlphaOp::Plus, false>();
    case 6: return f.template operator()<AlphaOp::Over, true>();
    case 7: return f.template operator()<AlphaOp::In, true>();
    case 8: return f.template operator()<AlphaOp::Out, true>();
    case 9: return f.template operator()<AlphaOp::Atop, true>();
    case 10: return f.template operator()<AlphaOp::Xor, true>();
    default: return f.template operator()<AlphaOp::Plus, true>();
    }
}

// Calls f.template operator()<Code>() for a code 0..11.
template <class F>
inline void ownByCode(uint32_t code, F&& f)
{
    switch (code) {
    case 0: return f.template operator()<0>();
    case 1: return f.template operator()<1>();
    case 2: return f.template operator()<2>();
    case 3: return f.template operator()<3>();
    case 4: return f.template operator()<4>();
    case 5: return f.template operator()<5>();
    case 6: return f.template operator()<6>();
    case 7: return f.template operator()<7>();
    case 8: return f.template operator()<8>();
    case 9: return f.template operator()<9>();
    case 10: return f.template operator()<10>();
    default: return f.template operator()<11>();
    }
}

// The premultiplied plus of whole rows: the vector saturating sums on chunks of
// whole pixels of px elements whose counts fit int32, rows that follow one
// another taken as one run.
inline StatusCode ownAddSat(const uint8_t* a, const uint8_t* b, uint8_t* d, int32_t n)
{
    return zylsAdd_8u_Sfs(a, b, d, n, 0);
}
inline StatusCode ownAddSat(const uint16_t* a, const uint16_t* b, uint16_t* d, int32_t n)
{
    return zylsAdd_16u_Sfs(a, b, d, n, 0);
}
template <class T>
inline void ownAddSatRegion(Img<const T> a, Img<const T> b, Img<T> d, RoiSize size, int64_t px)
{
    const int64_t pixelBytes = px * int64_t(sizeof(T));
    const Roi64 joined = ownJoinRows(ownRoi(size), pixelBytes, {a.step, b.step, d.step});
    ownWalkChunks(joined, ownChunkPixels(pixelBytes), [&](int64_t y, int64_t x, int64_t n) {
        const T* pa = a.at(y, x, px);
        const T* pb = b.at(y, x, px);
        T* pd = d.at(y, x, px);
        int64_t count = n * px;
        // The few elements before the destination's next 32-byte boundary
        // first, so that the long run's stores do not straddle cache lines.
        const int64_t head =
            std::min(count, int64_t((32 - reinterpret_cast<uintptr_t>(pd) % 32) % 32 / sizeof(T)));
        if (head > 0 && reinterpret_cast<uintptr_t>(pd) % sizeof(T) == 0) {
            ownAddSat(pa, pb, pd, int32_t(head));
            pa += head;
            pb += head;
            pd += head;
            count -= head;
        }
        return count > 0 ? ownAddSat(pa, pb, pd, int32_t(count)) : StatusOk;
    });
}

// Conversions with the processor's own results for values out of range
// (the "integer indefinite" value), in the caller's rounding mode.
inline int32_t ownCvtF32I32(float x)
{
    return _mm_cvtss_si32(_mm_set_ss(x));
}
inline int32_t ownCvttF32I32(float x)
{
    return _mm_cvttss_si32(_mm_set_ss(x));
}
inline int32_t ownCvtF64I32(double x)
{
    return _mm_cvtsd_si32(_mm_set_sd(x));
}
inline int64_t ownCvtF64I64(double x)
{
    return _mm_cvtsd_si64(_mm_set_sd(x));
}
inline int64_t ownCvttF64I64(double x)
{
    return _mm_cvttsd_si64(_mm_set_sd(x));
}
// To an unsigned 32-bit value: the low half of the 64-bit conversion.
inline uint32_t ownCvtF64U32(double x)
{
    return uint32_t(uint64_t(ownCvtF64I64(x)));
}

#if defined(__AVX2__)
inline __m256i ownLoad32(const void* p)
{
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}
inline void ownStore32(void* p, __m256i v)
{
    _mm256_storeu_si256(static_cast<__m256i*>(p), v);
}
#endif

template <class T>
inline T ownSat(int64_t v, int64_t lo, int64_t hi)
{
    return T(v < lo ? lo : v > hi ? hi : v);
}
