// Dot products sum(src1[k] * src2[k]) of real, complex and mixed vectors
// (no operand conjugated): exact 64-bit sums of 16-bit products, scaled
// 32-bit results, and float and double sums with a fixed grouping of the
// additions, so that every path gives the same bits.
#include "zylsignal.h"

#include "signal/fp/fpcontrol.h"
#include "signal/stats/statcommon.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>

namespace {

// ---- 16-bit integers ----------------------------------------------------------

// Exact. The vector path adds pairs of products in 32-bit lanes; a pair sum
// lies in [-2^31 + 2^16, 2^31], so only 2^31 ((-32768)^2 * 2) wraps. Adding
// 2^31 - 2^16 modulo 2^32 maps every pair sum onto [0, 2^32 - 2^16] without
// ambiguity; the lanes are widened unsigned and the offset taken off once.
int64_t ownsDotProdKernel_16s(const int16_t* a, const int16_t* b, int32_t len)
{
    int64_t s = 0;
    int32_t i = 0;
#if defined(__AVX2__)
    if (len >= 16) {
        const __m256i offset = _mm256_set1_epi32(0x7FFF0000), zero = _mm256_setzero_si256();
        __m256i acc = zero;
        int64_t pairs = 0;
        for (; i + 16 <= len; i += 16) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
            const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
            const __m256i q = _mm256_add_epi32(_mm256_madd_epi16(x, y), offset);
            acc = _mm256_add_epi64(acc, _mm256_add_epi64(_mm256_unpacklo_epi32(q, zero), _mm256_unpackhi_epi32(q, zero)));
            pairs += 8;
        }
        alignas(32) int64_t l[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(l), acc);
        s = (l[0] + l[1]) + (l[2] + l[3]) - pairs * int64_t(0x7FFF0000);
    }
#endif
    for (; i < len; ++i)
        s += int32_t(a[i]) * b[i];
    return s;
}

void ownsDotProdKernel_16s16sc(const int16_t* a, const Zyl16sc* b, int32_t len, Zyl64sc* out)
{
    int64_t re = 0, im = 0;
    for (int32_t i = 0; i < len; ++i) {
        re += int32_t(a[i]) * b[i].re;
        im += int32_t(a[i]) * b[i].im;
    }
    *out = Zyl64sc{re, im};
}

void ownsDotProdKernel_16sc(const Zyl16sc* a, const Zyl16sc* b, int32_t len, Zyl64sc* out)
{
    int64_t re = 0, im = 0;
    for (int32_t i = 0; i < len; ++i) {
        re += int64_t(int32_t(a[i].re) * b[i].re) - int32_t(a[i].im) * b[i].im;
        im += int64_t(int32_t(a[i].re) * b[i].im) + int32_t(a[i].im) * b[i].re;
    }
    *out = Zyl64sc{re, im};
}

// ---- scaled double-precision forms ---------------------------------------------

// v (the double dot product times 2^-f) to int32, ties to even.
inline int32_t ownsDotRound_64f32s(double v)
{
    if (v > 2147483647.0)
        return INT32_MAX;
    if (v < -2147483648.0)
        return INT32_MIN;
    return int32_t(__builtin_roundeven(v));
}

// 2^-f exactly, f limited to [-31, 93] (beyond, every result is settled).
inline double ownsDotMultiplier(int32_t f)
{
    const int k = f < -31 ? -31 : (f > 93 ? 93 : f);
    return std::ldexp(1.0, -k);
}

// Four running sums; the 16-bit source's elements before its first 16-byte
// boundary go one by one into the first, the trailing elements one by one
// into the total.
template <class A, class B>
double ownsDotDouble4(const A* a, const B* b, int32_t len, int32_t head)
{
    double u[4] = {0.0, 0.0, 0.0, 0.0};
    int32_t i = 0;
    for (; i < head; ++i)
        u[0] += double(a[i]) * double(b[i]);
    for (; i + 4 <= len; i += 4)
        for (int k = 0; k < 4; ++k)
            u[k] += double(a[i + k]) * double(b[i + k]);
    double total = (u[0] + u[2]) + (u[1] + u[3]);
    for (; i < len; ++i)
        total += double(a[i]) * double(b[i]);
    return total;
}

void ownsDotProdScaled_16s32s(const int16_t* a, const int32_t* b, int32_t len, int32_t* out, const double* mul)
{
    const RoundModeGuard nearest(kMxcsrRoundNearest);
    int32_t head = int32_t(((16 - (reinterpret_cast<uintptr_t>(a) & 15)) & 15) / 2);
    head = head < len ? head : len;
    *out = ownsDotRound_64f32s(ownsDotDouble4(a, b, len, head) * *mul);
}

void ownsDotProdScaled_32s(const int32_t* a, const int32_t* b, int32_t len, int32_t* out, const double* mul)
{
    const RoundModeGuard nearest(kMxcsrRoundNearest);
    *out = ownsDotRound_64f32s(ownsDotDouble4(a, b, len, 0) * *mul);
}

// ---- single precision with single-precision results ------------------------------

// 32 running sums (element i into sum i mod 32) with fused multiply-adds,
// folded v_j = (s_j + s_(j+8)) + (s_(j+16) + s_(j+24)), w_j = v_j + v_(j+4),
// (w_0 + w_2) + (w_1 + w_3). A rest of 11 or more goes through eight fresh
// sums folded the same way from w; a shorter rest is added one by one.
#if defined(__AVX2__)
// (w_0 + w_2) + (w_1 + w_3) with w_j = v_j + v_(j+4).
inline float ownsFold8Lanes(__m256 v)
{
    const __m128 w = _mm_add_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
    const __m128 x = _mm_add_ps(w, _mm_movehl_ps(w, w));
    return _mm_cvtss_f32(_mm_add_ss(x, _mm_movehdup_ps(x)));
}

// The first n (< 8) floats at p, zeros above: fused products of zeros leave
// a running sum (never -0) as it is.
inline __m256 ownsLoadPart(const float* p, int n)
{
    alignas(32) static constexpr int32_t kIdx[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    const __m256i m = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_load_si256(reinterpret_cast<const __m256i*>(kIdx)));
    return _mm256_maskload_ps(p, m);
}
#endif

float ownsDotProd_32f(const float* a, const float* b, int32_t len)
{
    const int32_t main = len / 32 * 32;
    const int32_t rest = len - main;
    float total = 0.0f;
#if defined(__AVX2__)
    if (main > 0) {
        __m256 c0 = _mm256_setzero_ps(), c1 = c0, c2 = c0, c3 = c0;
        for (int32_t i = 0; i < main; i += 32) {
            c0 = _mm256_fmadd_ps(_mm256_loadu_ps(a + i), _mm256_loadu_ps(b + i), c0);
            c1 = _mm256_fmadd_ps(_mm256_loadu_ps(a + i + 8), _mm256_loadu_ps(b + i + 8), c1);
            c2 = _mm256_fmadd_ps(_mm256_loadu_ps(a + i + 16), _mm256_loadu_ps(b + i + 16), c2);
            c3 = _mm256_fmadd_ps(_mm256_loadu_ps(a + i + 24), _mm256_loadu_ps(b + i + 24), c3);
        }
        total = ownsFold8Lanes(_mm256_add_ps(_mm256_add_ps(c0, c1), _mm256_add_ps(c2, c3)));
    }
    if (rest >= 11) {
        __m256 u = _mm256_setzero_ps();
        int32_t k = 0;
        for (; k + 8 <= rest; k += 8)
            u = _mm256_fmadd_ps(_mm256_loadu_ps(a + main + k), _mm256_loadu_ps(b + main + k), u);
        if (k < rest)
            u = _mm256_fmadd_ps(ownsLoadPart(a + main + k, rest - k), ownsLoadPart(b + main + k, rest - k), u);
        return total + ownsFold8Lanes(u);
    }
#else
    if (main > 0) {
        float s[32] = {};
        for (int32_t i = 0; i < main; i += 32)
            for (int l = 0; l < 32; ++l)
                s[l] = std::fma(a[i + l], b[i + l], s[l]);
        float v[8];
        for (int j = 0; j < 8; ++j)
            v[j] = (s[j] + s[j + 8]) + (s[j + 16] + s[j + 24]);
        total = ((v[0] + v[4]) + (v[2] + v[6])) + ((v[1] + v[5]) + (v[3] + v[7]));
    }
    if (rest >= 11) {
        float u[8] = {};
        for (int32_t k = 0; k < rest; ++k)
            u[k % 8] = std::fma(a[main + k], b[main + k], u[k % 8]);
        return total + (((u[0] + u[4]) + (u[2] + u[6])) + ((u[1] + u[5]) + (u[3] + u[7])));
    }
#endif
    for (int32_t k = 0; k < rest; ++k)
        total = std::fma(a[main + k], b[main + k], total);
    return total;
}

// Eight sums s[part][k] per part folded as w_j = s_j + s_(j+4), then
// (w_0 + w_2) + (w_1 + w_3).
template <class T>
inline T ownsFold8(const T* s)
{
    const T w0 = s[0] + s[4], w1 = s[1] + s[5], w2 = s[2] + s[6], w3 = s[3] + s[7];
    return (w0 + w2) + (w1 + w3);
}

template <class T>
inline T ownsFold4(const T* u)
{
    return (u[0] + u[2]) + (u[1] + u[3]);
}

// The four steps of a complex product added to (re, im), each one fused
// multiply-add: re += br*ar, re -= ai*bi, im += ai*br, im += bi*ar.
template <class T>
inline void ownsCplxMulAdd(T ar, T ai, T br, T bi, T& re, T& im)
{
    re = std::fma(br, ar, re);
    re = std::fma(-ai, bi, re);
    im = std::fma(ai, br, im);
    im = std::fma(bi, ar, im);
}

#if defined(__AVX2__)
// Lanes of eight complex running sums (two vectors of four interleaved
// elements) back into sums per part.
inline void ownsSplitLanes8(__m256 lo, __m256 hi, float* re, float* im)
{
    alignas(32) float l[16];
    _mm256_store_ps(l, lo);
    _mm256_store_ps(l + 8, hi);
    for (int k = 0; k < 8; ++k) {
        re[k] = l[2 * k];
        im[k] = l[2 * k + 1];
    }
}
#endif

void ownsDotProd_32f32fc(const float* a, const Zyl32fc* b, int32_t len, Zyl32fc* out)
{
    const float* bf = &b->re;
    float re[8] = {}, im[8] = {};
    int32_t i = 0;
#if defined(__AVX2__)
    {
        __m256 s0 = _mm256_setzero_ps(), s1 = s0;
        const __m256i dupLo = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3), dupHi = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
        for (; i + 8 <= len; i += 8) {
            const __m256 x = _mm256_loadu_ps(a + i);
            s0 = _mm256_fmadd_ps(_mm256_permutevar8x32_ps(x, dupLo), _mm256_loadu_ps(bf + 2 * i), s0);
            s1 = _mm256_fmadd_ps(_mm256_permutevar8x32_ps(x, dupHi), _mm256_loadu_ps(bf + 2 * i + 8), s1);
        }
        ownsSplitLanes8(s0, s1, re, im);
    }
#endif
    for (; i + 8 <= len; i += 8)
        for (int k = 0; k < 8; ++k) {
            re[k] = std::fma(a[i + k], bf[2 * (i + k)], re[k]);
            im[k] = std::fma(a[i + k], bf[2 * (i + k) + 1], im[k]);
        }
    float tre = ownsFold8(re), tim = ownsFold8(im);
    for (; i < len; ++i) {
        tre = std::fma(a[i], bf[2 * i], tre);
        tim = std::fma(a[i], bf[2 * i + 1], tim);
    }
    *out = Zyl32fc{tre, tim};
}

void ownsDotProd_32fc(const Zyl32fc* a, const Zyl32fc* b, int32_t len, Zyl32fc* out)
{
    const float* af = &a->re;
    const float* bf = &b->re;
    float re[8] = {}, im[8] = {};
    int32_t i = 0;
#if defined(__AVX2__)
    {
        // Even lanes hold real parts, odd lanes imaginary parts: first
        // (br, br) * (ar, ai), then (bi, bi) * (-ai, ar).
        const __m256 flipEven = _mm256_setr_ps(-0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f);
        __m256 s[2] = {_mm256_setzero_ps(), _mm256_setzero_ps()};
        for (; i + 8 <= len; i += 8)
            for (int h = 0; h < 2; ++h) {
                const __m256 x = _mm256_loadu_ps(af + 2 * i + 8 * h), y = _mm256_loadu_ps(bf + 2 * i + 8 * h);
                s[h] = _mm256_fmadd_ps(_mm256_moveldup_ps(y), x, s[h]);
                s[h] = _mm256_fmadd_ps(_mm256_movehdup_ps(y), _mm256_xor_ps(_mm256_permute_ps(x, 0xB1), flipEven), s[h]);
            }
        ownsSplitLanes8(s[0], s[1], re, im);
    }
#endif
    for (; i + 8 <= len; i += 8)
        for (int k = 0; k < 8; ++k)
            ownsCplxMulAdd(af[2 * (i + k)], af[2 * (i + k) + 1], bf[2 * (i + k)], bf[2 * (i + k) + 1], re[k], im[k]);
    float tre = ownsFold8(re), tim = ownsFold8(im);
    for (; i < len; ++i)
        ownsCplxMulAdd(af[2 * i], af[2 * i + 1], bf[2 * i], bf[2 * i + 1], tre, tim);
    *out = Zyl32fc{tre, tim};
}

// ---- single precision with double-precision results -------------------------------

// 16 running sums of the exact products, folded t_j = (s_j + s_(j+4)) +
// (s_(j+8) + s_(j+12)), (t_0 + t_2) + (t_1 + t_3); a rest of 7 or more
// through four fresh sums, a shorter one one by one.
double ownsDotProd_32f64f(const float* a, const float* b, int64_t len)
{
    const int64_t main = len / 16 * 16;
    double s[16] = {};
#if defined(__AVX2__)
    {
        __m256d c[4] = {_mm256_setzero_pd(), _mm256_setzero_pd(), _mm256_setzero_pd(), _mm256_setzero_pd()};
        for (int64_t i = 0; i < main; i += 16)
            for (int q = 0; q < 4; ++q)
                c[q] = _mm256_add_pd(c[q], _mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(a + i + 4 * q)),
                                                         _mm256_cvtps_pd(_mm_loadu_ps(b + i + 4 * q))));
        for (int q = 0; q < 4; ++q)
            _mm256_storeu_pd(s + 4 * q, c[q]);
    }
#else
    for (int64_t i = 0; i < main; i += 16)
        for (int l = 0; l < 16; ++l)
            s[l] += double(a[i + l]) * double(b[i + l]);
#endif
    double t[4];
    for (int j = 0; j < 4; ++j)
        t[j] = (s[j] + s[j + 4]) + (s[j + 8] + s[j + 12]);
    double total = (t[0] + t[2]) + (t[1] + t[3]);
    const int64_t rest = len - main;
    if (rest >= 7) {
        double u[4] = {};
        for (int64_t k = 0; k < rest; ++k)
            u[k % 4] += double(a[main + k]) * double(b[main + k]);
        total += ownsFold4(u);
    } else {
        for (int64_t k = 0; k < rest; ++k)
            total += double(a[main + k]) * double(b[main + k]);
    }
    return total;
}

// Four sums per part over groups of four elements, (u_0 + u_2) + (u_1 + u_3),
// then the trailing elements one by one; the products of floats are exact.
void ownsDotProd_32f32fc64fc(const float* a, const Zyl32fc* b, int64_t len, Zyl64fc* out)
{
    double re[4] = {}, im[4] = {};
    int64_t i = 0;
    for (; i + 4 <= len; i += 4)
        for (int k = 0; k < 4; ++k) {
            re[k] += double(a[i + k]) * double(b[i + k].re);
            im[k] += double(a[i + k]) * double(b[i + k].im);
        }
    double tre = ownsFold4(re), tim = ownsFold4(im);
    for (; i < len; ++i) {
        tre += double(a[i]) * double(b[i].re);
        tim += double(a[i]) * double(b[i].im);
    }
    *out = Zyl64fc{tre, tim};
}

void ownsDotProd_32fc64fc(const Zyl32fc* a, const Zyl32fc* b, int64_t len, Zyl64fc* out)
{
    double re[4] = {}, im[4] = {};
    int64_t i = 0;
    for (; i + 4 <= len; i += 4)
        for (int k = 0; k < 4; ++k)
            ownsCplxMulAdd<double>(a[i + k].re, a[i + k].im, b[i + k].re, b[i + k].im, re[k], im[k]);
    double tre = ownsFold4(re), tim = ownsFold4(im);
    for (; i < len; ++i)
        ownsCplxMulAdd<double>(a[i].re, a[i].im, b[i].re, b[i].im, tre, tim);
    *out = Zyl64fc{tre, tim};
}

// ---- double precision ---------------------------------------------------------------

// 16 fused running sums over groups of 16, one group of 8 into the first
// eight, the rest one by one into the first; combined as c_j =
// ((s_j + s_(j+4)) + s_(j+8)) + s_(j+12), then (c_0 + c_1) + (c_2 + c_3).
double ownsDotProdKernel_64f(const double* a, const double* b, int64_t len)
{
    double s[16] = {};
    int64_t i = 0;
#if defined(__AVX2__)
    {
        __m256d c0 = _mm256_setzero_pd(), c1 = c0, c2 = c0, c3 = c0;
        for (; i + 16 <= len; i += 16) {
            c0 = _mm256_fmadd_pd(_mm256_loadu_pd(a + i), _mm256_loadu_pd(b + i), c0);
            c1 = _mm256_fmadd_pd(_mm256_loadu_pd(a + i + 4), _mm256_loadu_pd(b + i + 4), c1);
            c2 = _mm256_fmadd_pd(_mm256_loadu_pd(a + i + 8), _mm256_loadu_pd(b + i + 8), c2);
            c3 = _mm256_fmadd_pd(_mm256_loadu_pd(a + i + 12), _mm256_loadu_pd(b + i + 12), c3);
        }
        _mm256_storeu_pd(s, c0);
        _mm256_storeu_pd(s + 4, c1);
        _mm256_storeu_pd(s + 8, c2);
        _mm256_storeu_pd(s + 12, c3);
    }
#endif
    for (; i + 16 <= len; i += 16)
        for (int l = 0; l < 16; ++l)
            s[l] = std::fma(a[i + l], b[i + l], s[l]);
    if (len - i >= 8) {
        for (int l = 0; l < 8; ++l)
            s[l] = std::fma(a[i + l], b[i + l], s[l]);
        i += 8;
    }
    for (; i < len; ++i)
        s[0] = std::fma(a[i], b[i], s[0]);
    double c[4];
    for (int j = 0; j < 4; ++j)
        c[j] = ((s[j] + s[j + 4]) + s[j + 8]) + s[j + 12];
    return (c[0] + c[1]) + (c[2] + c[3]);
}

void ownsDotProd_64f64fc(const double* a, const Zyl64fc* b, int64_t len, Zyl64fc* out)
{
    double re[4] = {}, im[4] = {};
    int64_t i = 0;
    for (; i + 4 <= len; i += 4)
        for (int k = 0; k < 4; ++k) {
            re[k] = std::fma(a[i + k], b[i + k].re, re[k]);
            im[k] = std::fma(a[i + k], b[i + k].im, im[k]);
        }
    double tre = ownsFold4(re), tim = ownsFold4(im);
    for (; i < len; ++i) {
        tre = std::fma(a[i], b[i].re, tre);
        tim = std::fma(a[i], b[i].im, tim);
    }
    *out = Zyl64fc{tre, tim};
}

void ownsDotProd_64fc(const Zyl64fc* a, const Zyl64fc* b, int64_t len, Zyl64fc* out)
{
    const double* af = &a->re;
    const double* bf = &b->re;
    double re[4] = {}, im[4] = {};
    int64_t i = 0;
#if defined(__AVX2__)
    {
        const __m256d flipEven = _mm256_setr_pd(-0.0, 0.0, -0.0, 0.0);
        __m256d s[2] = {_mm256_setzero_pd(), _mm256_setzero_pd()};
        for (; i + 4 <= len; i += 4)
            for (int h = 0; h < 2; ++h) {
                const __m256d x = _mm256_loadu_pd(af + 2 * i + 4 * h), y = _mm256_loadu_pd(bf + 2 * i + 4 * h);
                s[h] = _mm256_fmadd_pd(_mm256_movedup_pd(y), x, s[h]);
                s[h] = _mm256_fmadd_pd(_mm256_permute_pd(y, 0xF), _mm256_xor_pd(_mm256_permute_pd(x, 0x5), flipEven), s[h]);
            }
        alignas(32) double l[8];
        _mm256_store_pd(l, s[0]);
        _mm256_store_pd(l + 4, s[1]);
        for (int k = 0; k < 4; ++k) {
            re[k] = l[2 * k];
            im[k] = l[2 * k + 1];
        }
    }
#endif
    for (; i + 4 <= len; i += 4)
        for (int k = 0; k < 4; ++k)
            ownsCplxMulAdd(af[2 * (i + k)], af[2 * (i + k) + 1], bf[2 * (i + k)], bf[2 * (i + k) + 1], re[k], im[k]);
    double tre = ownsFold4(re), tim = ownsFold4(im);
    for (; i < len; ++i)
        ownsCplxMulAdd(af[2 * i], af[2 * i + 1], bf[2 * i], bf[2 * i + 1], tre, tim);
    *out = Zyl64fc{tre, tim};
}

} // namespace

extern "C" {

// ---- integer sources ------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsDotProd_16s64s(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, int64_t* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    *pDp = ownsDotProdKernel_16s(pSrc1, pSrc2, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, float* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    *pDp = float(ownsDotProdKernel_16s(pSrc1, pSrc2, len)); // the caller's rounding mode
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t len, int32_t* pDp,
                                                int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    *pDp = ownsScaleSum_64s32s(ownsDotProdKernel_16s(pSrc1, pSrc2, len), scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_16s32s32s_Sfs(const int16_t* pSrc1, const int32_t* pSrc2, int32_t len,
                                                   int32_t* pDp, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    const double mul = ownsDotMultiplier(scaleFactor);
    ownsDotProdScaled_16s32s(pSrc1, pSrc2, len, pDp, &mul);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t len, int32_t* pDp,
                                             int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    const double mul = ownsDotMultiplier(scaleFactor);
    ownsDotProdScaled_32s(pSrc1, pSrc2, len, pDp, &mul);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_16s16sc64sc(const int16_t* pSrc1, const Zyl16sc* pSrc2, int32_t len, Zyl64sc* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    ownsDotProdKernel_16s16sc(pSrc1, pSrc2, len, pDp);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_16sc64sc(const Zyl16sc* pSrc1, const Zyl16sc* pSrc2, int32_t len, Zyl64sc* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    ownsDotProdKernel_16sc(pSrc1, pSrc2, len, pDp);
    return StatusOk;
}

// ---- single-precision sources --------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsDotProd_32f(const float* pSrc1, const float* pSrc2, int32_t len, float* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    *pDp = ownsDotProd_32f(pSrc1, pSrc2, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_32f32fc(const float* pSrc1, const Zyl32fc* pSrc2, int32_t len, Zyl32fc* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    ownsDotProd_32f32fc(pSrc1, pSrc2, len, pDp);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int32_t len, Zyl32fc* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    ownsDotProd_32fc(pSrc1, pSrc2, len, pDp);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_32f64f_L(const float* pSrc1, const float* pSrc2, int64_t len, double* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    *pDp = ownsDotProd_32f64f(pSrc1, pSrc2, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_32f64f(const float* pSrc1, const float* pSrc2, int32_t len, double* pDp)
{
    return zylsDotProd_32f64f_L(pSrc1, pSrc2, len, pDp);
}

ZYLSIGNAL_API StatusCode zylsDotProd_32f32fc64fc_L(const float* pSrc1, const Zyl32fc* pSrc2, int64_t len, Zyl64fc* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    ownsDotProd_32f32fc64fc(pSrc1, pSrc2, len, pDp);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_32f32fc64fc(const float* pSrc1, const Zyl32fc* pSrc2, int32_t len, Zyl64fc* pDp)
{
    return zylsDotProd_32f32fc64fc_L(pSrc1, pSrc2, len, pDp);
}

ZYLSIGNAL_API StatusCode zylsDotProd_32fc64fc_L(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int64_t len, Zyl64fc* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    ownsDotProd_32fc64fc(pSrc1, pSrc2, len, pDp);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_32fc64fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, int32_t len, Zyl64fc* pDp)
{
    return zylsDotProd_32fc64fc_L(pSrc1, pSrc2, len, pDp);
}

// ---- double-precision sources --------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsDotProd_64f_L(const double* pSrc1, const double* pSrc2, int64_t len, double* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    *pDp = ownsDotProdKernel_64f(pSrc1, pSrc2, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_64f(const double* pSrc1, const double* pSrc2, int32_t len, double* pDp)
{
    return zylsDotProd_64f_L(pSrc1, pSrc2, len, pDp);
}

ZYLSIGNAL_API StatusCode zylsDotProd_64f64fc_L(const double* pSrc1, const Zyl64fc* pSrc2, int64_t len, Zyl64fc* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    ownsDotProd_64f64fc(pSrc1, pSrc2, len, pDp);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_64f64fc(const double* pSrc1, const Zyl64fc* pSrc2, int32_t len, Zyl64fc* pDp)
{
    return zylsDotProd_64f64fc_L(pSrc1, pSrc2, len, pDp);
}

ZYLSIGNAL_API StatusCode zylsDotProd_64fc_L(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, int64_t len, Zyl64fc* pDp)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc1, pSrc2, pDp))
        return st;
    ownsDotProd_64fc(pSrc1, pSrc2, len, pDp);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsDotProd_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, int32_t len, Zyl64fc* pDp)
{
    return zylsDotProd_64fc_L(pSrc1, pSrc2, len, pDp);
}

} // extern "C"
