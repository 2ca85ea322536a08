// Small vector types for the statistics and norms whose float results depend
// on which lane collects which element: F8 is eight floats, D4 four doubles.
// On the target (AVX2 and FMA) they are one register each; elsewhere plain
// arrays with the same element-by-element arithmetic, so both give the same
// bits. Loads of fewer than a full vector read only the elements asked for
// and fill the rest with +0.
//
// The extreme forms: maxR(r, x) = (r > x) ? r : x and minR(r, x) =
// (r < x) ? r : x, with the running value first (a NaN in either operand
// gives x); the Num forms turn a NaN into the infinity that leaves a
// running extreme as it is.
#pragma once

#include "image/frame/roi.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif


// Row y of an image at p, rows step bytes apart.
template <class T>
inline const T* ownRowAt(const T* p, int64_t step, int64_t y)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(p) + step * y);
}

template <class T>
inline T* ownRowAt(T* p, int64_t step, int64_t y)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(p) + step * y);
}

inline float ownAbsF(float x)
{
    uint32_t b;
    std::memcpy(&b, &x, 4);
    b &= 0x7FFFFFFFu;
    std::memcpy(&x, &b, 4);
    return x;
}

inline float ownMaxR(float r, float x)
{
    return r > x ? r : x;
}

inline float ownMinR(float r, float x)
{
    return r < x ? r : x;
}

// x, or for a NaN the infinity no running maximum (ownNumMax) or minimum
// (ownNumMin) takes: the same bits for every other value.
inline float ownNumMax(float x)
{
    return x > -INFINITY ? x : -INFINITY;
}

inline float ownNumMin(float x)
{
    return x < INFINITY ? x : INFINITY;
}

#if defined(__AVX2__)

// Masks of the first n 32-bit lanes, n = 0..8.
alignas(32) inline constexpr int32_t kOwnLaneMask[16] = {-1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0};

inline __m256i ownMaskFirst(int64_t n)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kOwnLaneMask + 8 - n));
}

struct F8 {
    __m256 v;
};

inline F8 f8Zero()
{
    return {_mm256_setzero_ps()};
}
inline F8 f8Set(float x)
{
    return {_mm256_set1_ps(x)};
}
inline F8 f8Load(const float* p)
{
    return {_mm256_loadu_ps(p)};
}
// The first n (0..8) elements, +0 in the other lanes.
inline F8 f8LoadN(const float* p, int64_t n)
{
    return {_mm256_maskload_ps(p, ownMaskFirst(n))};
}
inline void f8Store(float* p, F8 a)
{
    _mm256_storeu_ps(p, a.v);
}
inline F8 operator+(F8 a, F8 b)
{
    return {_mm256_add_ps(a.v, b.v)};
}
inline F8 operator-(F8 a, F8 b)
{
    return {_mm256_sub_ps(a.v, b.v)};
}
inline F8 operator*(F8 a, F8 b)
{
    return {_mm256_mul_ps(a.v, b.v)};
}
inline F8 f8Fma(F8 a, F8 b, F8 c)
{
    return {_mm256_fmadd_ps(a.v, b.v, c.v)};
}
inline F8 f8Abs(F8 a)
{
    return {_mm256_and_ps(a.v, _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF)))};
}
inline F8 f8MaxR(F8 r, F8 x)
{
    return {_mm256_max_ps(r.v, x.v)};
}
inline F8 f8MinR(F8 r, F8 x)
{
    return {_mm256_min_ps(r.v, x.v)};
}
// Lanes below n from a, the others from b.
inline F8 f8BlendFirst(F8 a, F8 b, int64_t n)
{
    return {_mm256_blendv_ps(b.v, a.v, _mm256_castsi256_ps(ownMaskFirst(n)))};
}
// x with its NaN lanes made -inf (f8NumMax) or +inf (f8NumMin), values no
// running maximum (minimum) takes; every other lane keeps its bits.
inline F8 f8NumMax(F8 x)
{
    return {_mm256_max_ps(x.v, _mm256_set1_ps(-INFINITY))};
}
inline F8 f8NumMin(F8 x)
{
    return {_mm256_min_ps(x.v, _mm256_set1_ps(INFINITY))};
}
// All-ones in the lanes where a or b is NaN.
inline F8 f8Unord(F8 a, F8 b)
{
    return {_mm256_cmp_ps(a.v, b.v, _CMP_UNORD_Q)};
}
inline F8 f8Or(F8 a, F8 b)
{
    return {_mm256_or_ps(a.v, b.v)};
}
inline bool f8AnySet(F8 m)
{
    return _mm256_movemask_ps(m.v) != 0;
}

struct D4 {
    __m256d v;
};

inline D4 d4Zero()
{
    return {_mm256_setzero_pd()};
}
inline D4 d4Load(const double* p)
{
    return {_mm256_loadu_pd(p)};
}
inline void d4Store(double* p, D4 a)
{
    _mm256_storeu_pd(p, a.v);
}
// Four floats widened exactly.
inline D4 d4FromF(const float* p)
{
    return {_mm256_cvtps_pd(_mm_loadu_ps(p))};
}
inline D4 operator+(D4 a, D4 b)
{
    return {_mm256_add_pd(a.v, b.v)};
}
inline D4 operator-(D4 a, D4 b)
{
    return {_mm256_sub_pd(a.v, b.v)};
}
inline D4 operator*(D4 a, D4 b)
{
    return {_mm256_mul_pd(a.v, b.v)};
}
inline D4 d4Fma(D4 a, D4 b, D4 c)
{
    return {_mm256_fmadd_pd(a.v, b.v, c.v)};
}
inline D4 d4Abs(D4 a)
{
    return {_mm256_and_pd(a.v, _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFll)))};
}
// |a - b| of four floats, the difference rounded to float, widened exactly.
inline D4 d4AbsDiffF(const float* a, const float* b)
{
    const __m128 d = _mm_sub_ps(_mm_loadu_ps(a), _mm_loadu_ps(b));
    return {_mm256_cvtps_pd(_mm_and_ps(d, _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))))};
}

#else

struct F8 {
    float v[8];
};

inline F8 f8Zero()
{
    return F8{};
}
inline F8 f8Set(float x)
{
    F8 r;
    for (float& e : r.v)
        e = x;
    return r;
}
inline F8 f8Load(const float* p)
{
    F8 r;
    std::memcpy(r.v, p, sizeof r.v);
    return r;
}
inline F8 f8LoadN(const float* p, int64_t n)
{
    F8 r{};
    std::memcpy(r.v, p, size_t(n) * 4);
    return r;
}
inline void f8Store(float* p, F8 a)
{
    std::memcpy(p, a.v, sizeof a.v);
}
#define OWN_F8_OP(op)                       \
    inline F8 operator op(F8 a, F8 b)       \
    {                                       \
        for (int i = 0; i < 8; ++i)         \
            a.v[i] = a.v[i] op b.v[i];      \
        return a;                           \
    }
OWN_F8_OP(+)
OWN_F8_OP(-)
OWN_F8_OP(*)
#undef OWN_F8_OP
inline F8 f8Fma(F8 a, F8 b, F8 c)
{
    for (int i = 0; i < 8; ++i)
        c.v[i] = std::fma(a.v[i], b.v[i], c.v[i]);
    return c;
}
inline F8 f8Abs(F8 a)
{
    for (float& e : a.v)
        e = ownAbsF(e);
    return a;
}
inline F8 f8MaxR(F8 r, F8 x)
{
    for (int i = 0; i < 8; ++i)
        r.v[i] = ownMaxR(r.v[i], x.v[i]);
    return r;
}
inline F8 f8MinR(F8 r, F8 x)
{
    for (int i = 0; i < 8; ++i)
        r.v[i] = ownMinR(r.v[i], x.v[i]);
    return r;
}
inline F8 f8BlendFirst(F8 a, F8 b, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        b.v[i] = a.v[i];
    return b;
}
inline F8 f8NumMax(F8 x)
{
    for (float& e : x.v)
        e = e > -INFINITY ? e : -INFINITY;
    return x;
}
inline F8 f8NumMin(F8 x)
{
    for (float& e : x.v)
        e = e < INFINITY ? e : INFINITY;
    return x;
}
inline F8 f8Unord(F8 a, F8 b)
{
    F8 r;
    for (int i = 0; i < 8; ++i)
        r.v[i] = (a.v[i] != a.v[i] || b.v[i] != b.v[i]) ? 1.0f : 0.0f;
    return r;
}
inline F8 f8Or(F8 a, F8 b)
{
    for (int i = 0; i < 8; ++i)
        a.v[i] = (a.v[i] != 0.0f || b.v[i] != 0.0f) ? 1.0f : 0.0f;
    return a;
}
inline bool f8AnySet(F8 m)
{
    for (float e : m.v)
        if (e != 0.0f)
            return true;
    return false;
}

struct D4 {
    double v[4];
};

inline D4 d4Zero()
{
    return D4{};
}
inline D4 d4Load(const double* p)
{
    D4 r;
    std::memcpy(r.v, p, sizeof r.v);
    return r;
}
inline void d4Store(double* p, D4 a)
{
    std::memcpy(p, a.v, sizeof a.v);
}
inline D4 d4FromF(const float* p)
{
    D4 r;
    for (int i = 0; i < 4; ++i)
        r.v[i] = double(ownLd<float>(p + i));
    return r;
}
#define OWN_D4_OP(op)                       \
    inline D4 operator op(D4 a, D4 b)       \
    {                                       \
        for (int i = 0; i < 4; ++i)         \
            a.v[i] = a.v[i] op b.v[i];      \
        return a;                           \
    }
OWN_D4_OP(+)
OWN_D4_OP(-)
OWN_D4_OP(*)
#undef OWN_D4_OP
inline D4 d4Fma(D4 a, D4 b, D4 c)
{
    for (int i = 0; i < 4; ++i)
        c.v[i] = std::fma(a.v[i], b.v[i], c.v[i]);
    return c;
}
inline D4 d4Abs(D4 a)
{
    for (double& e : a.v)
        e = std::fabs(e);
    return a;
}
inline D4 d4AbsDiffF(const float* a, const float* b)
{
    D4 r;
    for (int i = 0; i < 4; ++i)
        r.v[i] = double(ownAbsF(ownLd<float>(a + i) - ownLd<float>(b + i)));
    return r;
}

#endif

// The lanes of a vector as an array.
struct F8Lanes {
    float v[8];
    explicit F8Lanes(F8 a) { f8Store(v, a); }
    float operator[](int i) const { return v[i]; }
};

struct D4Lanes {
    double v[4];
    explicit D4Lanes(D4 a) { d4Store(v, a); }
    double operator[](int i) const { return v[i]; }
};

// Loads of up to 8 * k floats as k vectors: element i of the run to lane
// i mod 8 of vector i / 8, +0 past n.
inline F8 f8LoadPart(const float* p, int64_t n, int64_t first)
{
    const int64_t left = n - first;
    if (left >= 8)
        return f8Load(p + first);
    if (left <= 0)
        return f8Zero();
    return f8LoadN(p + first, left);
}
