// Division of a vector by a constant (DivC) and of a constant by every
// element (DivCRev).
//
// Floating-point DivC multiplies by the reciprocal of the constant. The
// integer forms give the exact quotient x * 2^-sf / v rounded half to even
// and saturated, whatever the caller's rounding mode: a reciprocal product
// proposes the quotient and an exact remainder test settles it, so exact
// halves and the values next to them come out right for every element and
// every position.
#include "zylsignal.h"

#include "signal/arith/nonzero.h"
#include "signal/frame/length64.h"
#include "signal/mul/mulc.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

using u128 = unsigned __int128;

// ---- exact rounded quotients ------------------------------------------------------------

// num / den rounded half to even, clamped to [lo, hi]. num and den > 0 are
// integers held exactly in F, rcp is 1 / den rounded. The proposal
// q = floor(num * rcp + 1/2) is within one of the rounded quotient; the
// remainder num - q * den is an exact integer (one fused operation) whenever
// q is not clamped, and its comparison with den / 2 moves q to the right
// neighbour. Clamped proposals keep the remainder's sign, so saturation
// comes out right too.
template <class F>
inline F ownsRoundQuotient(F num, F den, F rcp, F lo, F hi)
{
    F t = num * rcp;
    t = t < lo - F(2) ? lo - F(2) : t;
    t = t > hi + F(2) ? hi + F(2) : t;
    F q = std::floor(t + F(0.5));
    const F r = std::fma(-q, den, num);
    const F r2 = r + r;
    const F h = q * F(0.5);
    const bool odd = h != std::floor(h);
    // Bitwise operators: no branches, so the loops vectorize.
    const bool up = (r2 > den) | ((r2 == den) & odd);
    const bool down = (r2 < -den) | ((r2 == -den) & odd);
    q = q + (up ? F(1) : F(0)) - (down ? F(1) : F(0));
    q = q < lo ? lo : q;
    return q > hi ? hi : q;
}

#if defined(__AVX2__) && defined(__FMA__)
// Eight lanes of ownsRoundQuotient, operation for operation.
inline __m256 ownsRoundQuotient8(__m256 num, __m256 den, __m256 rcp, __m256 lo, __m256 hi)
{
    const __m256 two = _mm256_set1_ps(2.0f), half = _mm256_set1_ps(0.5f), one = _mm256_set1_ps(1.0f);
    const __m256 sign = _mm256_set1_ps(-0.0f);
    __m256 t = _mm256_mul_ps(num, rcp);
    t = _mm256_max_ps(t, _mm256_sub_ps(lo, two));
    t = _mm256_min_ps(t, _mm256_add_ps(hi, two));
    __m256 q = _mm256_round_ps(_mm256_add_ps(t, half), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __m256 r = _mm256_fmadd_ps(_mm256_xor_ps(q, sign), den, num);
    const __m256 r2 = _mm256_add_ps(r, r);
    const __m256 nden = _mm256_xor_ps(den, sign);
    const __m256 h = _mm256_mul_ps(q, half);
    const __m256 odd = _mm256_cmp_ps(h, _mm256_round_ps(h, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC), _CMP_NEQ_UQ);
    const __m256 up = _mm256_or_ps(_mm256_cmp_ps(r2, den, _CMP_GT_OQ), _mm256_and_ps(_mm256_cmp_ps(r2, den, _CMP_EQ_OQ), odd));
    const __m256 down = _mm256_or_ps(_mm256_cmp_ps(r2, nden, _CMP_LT_OQ), _mm256_and_ps(_mm256_cmp_ps(r2, nden, _CMP_EQ_OQ), odd));
    q = _mm256_sub_ps(_mm256_add_ps(q, _mm256_and_ps(up, one)), _mm256_and_ps(down, one));
    q = _mm256_max_ps(q, lo);
    return _mm256_min_ps(q, hi);
}

template <class T>
inline __m256 ownsLoad8(const T* p)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
    else if constexpr (std::is_same_v<T, int16_t>)
        return _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
    else
        return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
}

// q holds integers within T's range.
template <class T>
inline void ownsStore8(T* p, __m256 q)
{
    const __m256i v = _mm256_cvttps_epi32(q);
    const __m128i a = _mm256_castsi256_si128(v), b = _mm256_extracti128_si256(v, 1);
    if constexpr (std::is_same_v<T, uint8_t>)
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(_mm_packus_epi32(a, b), _mm_setzero_si128()));
    else if constexpr (std::is_same_v<T, int16_t>)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packs_epi32(a, b));
    else
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi32(a, b));
}
#endif

// Real integer sources: each element x gives x * 2^-sf / v. The sign of v
// and the power 2^-sf for sf < 0 go into the numerator's factor, the power
// for sf > 0 into the divisor; every value involved is exact in float
// (magnitudes below 2^24 times powers of two). d may be s.
template <class T>
void ownsDivCExact(const T* s, T* d, int64_t n, int32_t v, int sf)
{
    using F = float;
    const F scale = std::ldexp(F(v < 0 ? -1 : 1), sf < 0 ? -sf : 0);
    const F den = std::ldexp(F(v < 0 ? -v : v), sf > 0 ? sf : 0);
    const F rcp = F(1) / den;
    constexpr F lo = F(std::numeric_limits<T>::min()), hi = F(std::numeric_limits<T>::max());
    int64_t i = 0;
#if defined(__AVX2__) && defined(__FMA__)
    const __m256 vs = _mm256_set1_ps(scale), vd = _mm256_set1_ps(den), vr = _mm256_set1_ps(rcp);
    const __m256 vlo = _mm256_set1_ps(lo), vhi = _mm256_set1_ps(hi);
    for (; i + 8 <= n; i += 8)
        ownsStore8(d + i, ownsRoundQuotient8(_mm256_mul_ps(ownsLoad8(s + i), vs), vd, vr, vlo, vhi));
#endif
    for (; i < n; ++i)
        d[i] = static_cast<T>(ownsRoundQuotient(F(s[i]) * scale, den, rcp, lo, hi));
}

void ownsDivC_8u_Scaled(const uint8_t* s, uint8_t v, uint8_t* d, int64_t n, int sf)
{
    ownsDivCExact(s, d, n, v, sf);
}
void ownsDivC_16s_Scaled(const int16_t* s, int16_t v, int16_t* d, int64_t n, int sf)
{
    ownsDivCExact(s, d, n, v, sf);
}
// In place as well (d == s).
void ownsDivC_16u_Scaled(const uint16_t* s, uint16_t v, uint16_t* d, int64_t n, int sf)
{
    ownsDivCExact(s, d, n, v, sf);
}

// 16sc: x / v = x * conj(v) / |v|^2 with the exact integer parts
// a = x.re v.re + x.im v.im and b = x.im v.re - x.re v.im, each rounded and
// saturated on its own. Beyond a left shift of 46 every nonzero part
// saturates (|a| >= 1 and |v|^2 <= 2^31), so only its sign counts.
void ownsDivC_16sc_Scaled(const Zyl16sc* s, Zyl16sc v, Zyl16sc* d, int64_t n, int sf)
{
    const int64_t vr = v.re, vi = v.im;
    const int64_t mag = vr * vr + vi * vi; // up to 2^31
    if (sf < -46) {
        for (int64_t i = 0; i < n; ++i) {
            const int64_t a = s[i].re * vr + s[i].im * vi;
            const int64_t b = s[i].im * vr - s[i].re * vi;
            d[i].re = int16_t(a > 0 ? INT16_MAX : (a < 0 ? INT16_MIN : 0));
            d[i].im = int16_t(b > 0 ? INT16_MAX : (b < 0 ? INT16_MIN : 0));
        }
        return;
    }
    const double scale = std::ldexp(1.0, sf < 0 ? -sf : 0);
    const double den = std::ldexp(double(mag), sf > 0 ? sf : 0);
    const double rcp = 1.0 / den;
    for (int64_t i = 0; i < n; ++i) {
        const int64_t a = s[i].re * vr + s[i].im * vi;
        const int64_t b = s[i].im * vr - s[i].re * vi;
        const double re = ownsRoundQuotient(double(a) * scale, den, rcp, -32768.0, 32767.0);
        const double im = ownsRoundQuotient(double(b) * scale, den, rcp, -32768.0, 32767.0);
        d[i].re = int16_t(re);
        d[i].im = int16_t(im);
    }
}

// ---- integer DivC bodies ---------------------------------------------------------------

StatusCode ownsDivC_8u_Sfs(const uint8_t* s, uint8_t v, uint8_t* d, int32_t len, int sf)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (v == 0)
        return StatusDivByZero;
    if (sf > 8)
        return zylsZero_8u(d, len);
    if (sf < -15) {
        ownsNonZeroMask_8u(s, d, len);
        return StatusOk;
    }
    ownsDivC_8u_Scaled(s, v, d, len, sf);
    return StatusOk;
}

StatusCode ownsDivC_16s_Sfs(const int16_t* s, int16_t v, int16_t* d, int32_t len, int sf)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (v == 0)
        return StatusDivByZero;
    if (sf > 15)
        return zylsZero_16s(d, len);
    if (sf < -30) {
        // Every nonzero quotient saturates: the sign of x / v decides.
        const bool vneg = v < 0;
        for (int32_t i = 0; i < len; ++i)
            d[i] = s[i] == 0 ? int16_t(0) : ((s[i] < 0) != vneg ? INT16_MIN : INT16_MAX);
        return StatusOk;
    }
    ownsDivC_16s_Scaled(s, v, d, len, sf);
    return StatusOk;
}

StatusCode ownsDivC_16u_Sfs(const uint16_t* s, uint16_t v, uint16_t* d, int32_t len, int sf)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (v == 0)
        return StatusDivByZero;
    if (sf > 16)
        return zylsZero_16s(reinterpret_cast<int16_t*>(d), len);
    if (sf < -31) {
        for (int32_t i = 0; i < len; ++i)
            d[i] = s[i] ? uint16_t(65535) : uint16_t(0);
        return StatusOk;
    }
    if (v == 1) {
        // The quotient by 1 is the product by 1: exact integer scaling.
        if (sf == 0)
            return s == d ? StatusOk : zylsCopy_16s(reinterpret_cast<const int16_t*>(s), reinterpret_cast<int16_t*>(d), len);
        ownsMulC_16u_Scaled(s, 1, d, len, sf);
        return StatusOk;
    }
    ownsDivC_16u_Scaled(s, v, d, len, sf);
    return StatusOk;
}

StatusCode ownsDivC_16sc_Sfs(const Zyl16sc* s, Zyl16sc v, Zyl16sc* d, int32_t len, int sf)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (v.re == 0 && v.im == 0)
        return StatusDivByZero;
    if (sf > 15)
        return zylsZero_16sc(d, len);
    ownsDivC_16sc_Scaled(s, v, d, len, sf);
    return StatusOk;
}

// ---- 64s -----------------------------------------------------------------------------------

// Floor division of a magnitude by the constant's magnitude M >= 2 through a
// reciprocal: m = floor(2^64 / M) proposes a quotient at most one too small.
struct ownsDiv64 {
    uint64_t M;
    uint64_t m;
    void divide(uint64_t N, uint64_t& q, uint64_t& r) const
    {
        q = uint64_t((u128(N) * m) >> 64);
        r = N - q * M;
        if (r >= M) {
            ++q;
            r -= M;
        }
    }
};

// round(N * 2^-sf / M) half to even, as a magnitude capped at 2^63 (every
// larger value saturates the same way).
uint64_t ownsQuotient64(const ownsDiv64& dv, uint64_t N, int sf)
{
    constexpr uint64_t cap = uint64_t(1) << 63;
    uint64_t q, r;
    dv.divide(N, q, r);
    if (sf > 0) {
        if (sf >= 64)
            return 0; // q < 2^63 <= 2^(sf-1): below one half
        const uint64_t f = q & ((uint64_t(1) << sf) - 1), half = uint64_t(1) << (sf - 1);
        const uint64_t hq = q >> sf;
        const bool up = f > half || (f == half && (r > 0 || (hq & 1)));
        return hq + (up ? 1 : 0);
    }
    // N * 2^k / M = q * 2^k + r * 2^k / M: the integer part grows by chunks
    // of at most 63 bits, the remainder staying below M.
    if (sf <= -127)
        return N ? cap : 0; // N >= 1 and M <= 2^63 give at least 2^64
    int k = -sf;
    while (k > 0) {
        const int step = k < 63 ? k : 63;
        if (q >= (uint64_t(1) << (63 - step)))
            return cap;
        const u128 a = u128(r) << step;
        q = (q << step) + uint64_t(a / dv.M);
        r = uint64_t(a % dv.M);
        k -= step;
    }
    const bool up = 2 * u128(r) > dv.M || (2 * u128(r) == dv.M && (q & 1));
    q += up ? 1 : 0;
    return q > cap ? cap : q;
}

StatusCode ownsDivC_64s_ISfs(int64_t v, int64_t* x, uint32_t len, int sf)
{
    if (!x)
        return StatusNullPointer;
    if (len == 0)
        return StatusBadSize;
    if (v == 0) {
        for (uint32_t i = 0; i < len; ++i)
            x[i] = x[i] > 0 ? INT64_MAX : (x[i] < 0 ? INT64_MIN : 0);
        return StatusWarnDivByZero;
    }
    if (v == 1 || v == -1) {
        zylsMulC_64s_ISfs(v, x, len, sf);
        return StatusOk;
    }
    const uint64_t M = v < 0 ? 0 - uint64_t(v) : uint64_t(v);
    const ownsDiv64 dv{M, uint64_t((u128(1) << 64) / M)};
    const bool vneg = v < 0;
    for (uint32_t i = 0; i < len; ++i) {
        const int64_t xi = x[i];
        if (xi == 0)
            continue;
        const uint64_t N = xi < 0 ? 0 - uint64_t(xi) : uint64_t(xi);
        const uint64_t q = ownsQuotient64(dv, N, sf);
        if ((xi < 0) != vneg)
            x[i] = q >= (uint64_t(1) << 63) ? INT64_MIN : -int64_t(q);
        else
            x[i] = q >= (uint64_t(1) << 63) ? INT64_MAX : int64_t(q);
    }
    return StatusOk;
}

// ---- floating point ------------------------------------------------------------------------

// The reciprocal of a nonzero complex constant as the constant (re r, -im r)
// with r = 1 / (re^2 + im^2) rounded in the element precision. Where that
// squared magnitude leaves the normal range for a finite constant (below
// about 2^-63 or above 2^64 in magnitude for 32fc) the reciprocal is formed
// from the constant scaled by a power of two instead, so a tiny or huge
// divisor still divides.
Zyl32fc ownsReciprocal_32fc(Zyl32fc c)
{
    const float m = c.re * c.re + c.im * c.im;
    if ((m >= FLT_MIN && m <= FLT_MAX) || !std::isfinite(c.re) || !std::isfinite(c.im)) {
        const float r = 1.0f / m;
        return Zyl32fc{c.re * r, (-c.im) * r};
    }
    // Squares of floats neither overflow nor vanish in double precision.
    const double re = c.re, im = c.im;
    const double md = re * re + im * im;
    return Zyl32fc{float(re / md), float(-im / md)};
}

Zyl64fc ownsReciprocal_64fc(Zyl64fc c)
{
    const double m = c.re * c.re + c.im * c.im;
    if ((m >= DBL_MIN && m <= DBL_MAX) || !std::isfinite(c.re) || !std::isfinite(c.im)) {
        const double r = 1.0 / m;
        return Zyl64fc{c.re * r, (-c.im) * r};
    }
    const int e = std::ilogb(std::fmax(std::fabs(c.re), std::fabs(c.im)));
    const double re = std::ldexp(c.re, -e), im = std::ldexp(c.im, -e);
    const double r = 1.0 / (re * re + im * im);
    return Zyl64fc{std::ldexp(re * r, -e), std::ldexp((-im) * r, -e)};
}

StatusCode ownsDivC_32fc(const Zyl32fc* s, Zyl32fc v, Zyl32fc* d, int32_t len, bool inPlace)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (v.re == 0.0f && v.im == 0.0f)
        return StatusDivByZero;
    const Zyl32fc r = ownsReciprocal_32fc(v);
    return inPlace ? zylsMulC_32fc_I(r, d, len) : zylsMulC_32fc(s, r, d, len);
}

StatusCode ownsDivC_64fc(const Zyl64fc* s, const Zyl64fc* pVal, Zyl64fc* d, int32_t len)
{
    if (!s || !pVal || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const Zyl64fc v = *pVal;
    if (v.re == 0.0 && v.im == 0.0)
        return StatusDivByZero;
    const Zyl64fc r = ownsReciprocal_64fc(v);
    return ownsMulC_64fc(s, &r, d, len);
}

// ---- DivCRev ---------------------------------------------------------------------------------

// v / x by a true division; a zero element (either sign) gives +Inf for
// v > 0, -Inf for v < 0 and the NaN 0x7FC00000 for v zero or NaN, and is
// reported.
bool ownsDivCRev_32f(const float* s, float v, float* d, int64_t n)
{
    const float special = v > 0.0f ? INFINITY : (v < 0.0f ? -INFINITY : std::bit_cast<float>(0x7FC00000u));
    int zeros = 0;
    int64_t i = 0;
#if defined(__AVX2__)
    // Zero lanes divide 1 instead, so no divide-by-zero flag is raised.
    const __m256 vv = _mm256_set1_ps(v), vs = _mm256_set1_ps(special), one = _mm256_set1_ps(1.0f);
    for (; i + 8 <= n; i += 8) {
        const __m256 x = _mm256_loadu_ps(s + i);
        const __m256 z = _mm256_cmp_ps(x, _mm256_setzero_ps(), _CMP_EQ_OQ);
        const __m256 q = _mm256_div_ps(vv, _mm256_blendv_ps(x, one, z));
        _mm256_storeu_ps(d + i, _mm256_blendv_ps(q, vs, z));
        zeros |= _mm256_movemask_ps(z);
    }
#endif
    for (; i < n; ++i) {
        const float x = s[i];
        const bool z = x == 0.0f;
        zeros |= z;
        d[i] = z ? special : v / x;
    }
    return zeros != 0;
}

// v / x rounded half to even for v >= 1; 65535 for a zero element. The
// single-precision quotient is within one unit of its last place, which is
// below half the distance 1 / (2x) between an exact half and any other
// quotient by x, so taking its fraction decides the rounding exactly.
inline float ownsRoundHalfEven(float q)
{
    const float k = std::floor(q), frac = q - k;
    const float h = k * 0.5f;
    const bool odd = h != std::floor(h);
    return k + (((frac > 0.5f) | ((frac == 0.5f) & odd)) ? 1.0f : 0.0f);
}

bool ownsDivCRev_16u(const uint16_t* s, uint16_t v, uint16_t* d, int64_t n)
{
    const float fv = float(v);
    int zeros = 0;
    int64_t i = 0;
#if defined(__AVX2__)
    const __m256 vv = _mm256_set1_ps(fv), one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f);
    const __m256i all = _mm256_set1_epi32(65535);
    for (; i + 8 <= n; i += 8) {
        const __m256i xi = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
        const __m256i zi = _mm256_cmpeq_epi32(xi, _mm256_setzero_si256());
        const __m256 x = _mm256_blendv_ps(_mm256_cvtepi32_ps(xi), one, _mm256_castsi256_ps(zi));
        const __m256 q = _mm256_div_ps(vv, x);
        const __m256 k = _mm256_round_ps(q, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
        const __m256 frac = _mm256_sub_ps(q, k);
        const __m256 h = _mm256_mul_ps(k, half);
        const __m256 odd = _mm256_cmp_ps(h, _mm256_round_ps(h, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC), _CMP_NEQ_UQ);
        const __m256 up = _mm256_or_ps(_mm256_cmp_ps(frac, half, _CMP_GT_OQ),
                                       _mm256_and_ps(_mm256_cmp_ps(frac, half, _CMP_EQ_OQ), odd));
        const __m256i r = _mm256_blendv_epi8(_mm256_cvttps_epi32(_mm256_add_ps(k, _mm256_and_ps(up, one))), all, zi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_packus_epi32(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1)));
        zeros |= _mm256_movemask_epi8(zi);
    }
#endif
    for (; i < n; ++i) {
        const uint16_t x = s[i];
        const bool z = x == 0;
        zeros |= z;
        d[i] = z ? uint16_t(65535) : uint16_t(ownsRoundHalfEven(fv / float(x)));
    }
    return zeros != 0;
}

StatusCode ownsDivCRev_32f_Body(const float* s, float v, float* d, int32_t len)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    return ownsDivCRev_32f(s, v, d, len) ? StatusWarnDivByZero : StatusOk;
}

// A zero constant gives zeros (zero elements too); the warning still reports
// zero elements, which are looked for before anything is written.
StatusCode ownsDivCRev_16u_Body(const uint16_t* s, uint16_t v, uint16_t* d, int32_t len)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (v == 0) {
        bool zeros = false;
        for (int32_t i = 0; i < len && !zeros; ++i)
            zeros = s[i] == 0;
        zylsZero_16s(reinterpret_cast<int16_t*>(d), len);
        return zeros ? StatusWarnDivByZero : StatusOk;
    }
    return ownsDivCRev_16u(s, v, d, len) ? StatusWarnDivByZero : StatusOk;
}

template <class F>
StatusCode ownsDivCReal(const F* s, F v, F* d, int32_t len, bool inPlace)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (v == F(0))
        return StatusDivByZero;
    const F r = F(1) / v;
    if constexpr (sizeof(F) == 4)
        return inPlace ? zylsMulC_32f_I(r, d, len) : zylsMulC_32f(s, r, d, len);
    else
        return inPlace ? zylsMulC_64f_I(r, d, len) : zylsMulC_64f(s, r, d, len);
}

} // namespace

extern "C" {

// ---- floating point --------------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsDivC_32f(const float* pSrc, float val, float* pDst, int32_t len)
{
    return ownsDivCReal(pSrc, val, pDst, len, false);
}
ZYLSIGNAL_API StatusCode zylsDivC_32f_I(float val, float* pSrcDst, int32_t len)
{
    return ownsDivCReal(pSrcDst, val, pSrcDst, len, true);
}
ZYLSIGNAL_API StatusCode zylsDivC_32f_L(const float* pSrc, float val, float* pDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsDivC_32f(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsDivC_32f_I_L(float val, float* pSrcDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsDivC_32f_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsDivC_64f(const double* pSrc, double val, double* pDst, int32_t len)
{
    return ownsDivCReal(pSrc, val, pDst, len, false);
}
ZYLSIGNAL_API StatusCode zylsDivC_64f_I(double val, double* pSrcDst, int32_t len)
{
    return ownsDivCReal(pSrcDst, val, pSrcDst, len, true);
}
ZYLSIGNAL_API StatusCode zylsDivC_64f_L(const double* pSrc, double val, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsDivC_64f(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsDivC_64f_I_L(double val, double* pSrcDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsDivC_64f_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsDivC_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int32_t len)
{
    return ownsDivC_32fc(pSrc, val, pDst, len, false);
}
ZYLSIGNAL_API StatusCode zylsDivC_32fc_I(Zyl32fc val, Zyl32fc* pSrcDst, int32_t len)
{
    return ownsDivC_32fc(pSrcDst, val, pSrcDst, len, true);
}
ZYLSIGNAL_API StatusCode zylsDivC_32fc_L(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsDivC_32fc(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsDivC_32fc_I_L(Zyl32fc val, Zyl32fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsDivC_32fc_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsDivC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len)
{
    return ownsDivC_64fc(pSrc, pVal, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsDivC_64fc_I(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len)
{
    return ownsDivC_64fc(pSrcDst, pVal, pSrcDst, len);
}
// Every chunk gets a fresh copy of the constant as it was on entry.
ZYLSIGNAL_API StatusCode zylsDivC_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len)
{
    Zyl64fc entry{};
    if (pVal && len >= 1)
        entry = *pVal;
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) {
        const Zyl64fc val = entry;
        return zylsDivC_64fc(pSrc + o, pVal ? &val : nullptr, pDst + o, n);
    });
}
ZYLSIGNAL_API StatusCode zylsDivC_64fc_I_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len)
{
    Zyl64fc entry{};
    if (pVal && len >= 1)
        entry = *pVal;
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) {
        const Zyl64fc val = entry;
        return zylsDivC_64fc_I(pVal ? &val : nullptr, pSrcDst + o, n);
    });
}

// ---- integers with a scale factor ----------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsDivC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivC_8u_Sfs(pSrc, val, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsDivC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivC_8u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsDivC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivC_16s_Sfs(pSrc, val, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsDivC_16s_ISfs(int16_t val, int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivC_16s_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsDivC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivC_16u_Sfs(pSrc, val, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsDivC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivC_16u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsDivC_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc val, Zyl16sc* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivC_16sc_Sfs(pSrc, val, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsDivC_16sc_ISfs(Zyl16sc val, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsDivC_16sc_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsDivC_64s_ISfs(int64_t val, int64_t* pSrcDst, uint32_t len, int32_t scaleFactor)
{
    return ownsDivC_64s_ISfs(val, pSrcDst, len, scaleFactor);
}

// ---- constant divided by the elements -----------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsDivCRev_32f(const float* pSrc, float val, float* pDst, int32_t len)
{
    return ownsDivCRev_32f_Body(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsDivCRev_32f_I(float val, float* pSrcDst, int32_t len)
{
    return ownsDivCRev_32f_Body(pSrcDst, val, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsDivCRev_32f_L(const float* pSrc, float val, float* pDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsDivCRev_32f(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsDivCRev_32f_I_L(float val, float* pSrcDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsDivCRev_32f_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsDivCRev_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len)
{
    return ownsDivCRev_16u_Body(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsDivCRev_16u_I(uint16_t val, uint16_t* pSrcDst, int32_t len)
{
    return ownsDivCRev_16u_Body(pSrcDst, val, pSrcDst, len);
}

} // extern "C"
