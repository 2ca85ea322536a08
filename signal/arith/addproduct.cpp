// Products added to an accumulator in place: acc + src * constant
// (AddProductC) and acc + first * second (AddProduct).
//
// Whether a product and the addition are one fused operation or two
// roundings changes results in the last bit, so every loop below uses
// std::fma exactly where it says so and plain operations elsewhere (the
// build does not contract expressions on its own).
#include "zylsignal.h"

#include "signal/arith/scale.h"
#include "signal/fp/fpcontrol.h"
#include "signal/vector/copy.h"

#include <cmath>
#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// ---- floating point -----------------------------------------------------------------

// acc + (c * s): the product rounded, then the sum.
template <class F>
void ownsAddProductC_Real(const F* s, F c, F* d, int64_t n)
{
#pragma GCC unroll 4
    for (int64_t i = 0; i < n; ++i)
        d[i] = d[i] + c * s[i];
}

// acc = a * b + acc with one rounding.
template <class F>
void ownsAddProduct_Real(const F* a, const F* b, F* d, int64_t n)
{
#pragma GCC unroll 4
    for (int64_t i = 0; i < n; ++i)
        d[i] = std::fma(a[i], b[i], d[i]);
}

// The complex loops. GCC 12 turns a multiplication followed by an alternating
// subtraction and addition of interleaved parts into one vfmaddsub even with
// contraction switched off, which would fuse products this family rounds on
// their own. With AVX2 they are therefore written with intrinsics, in which
// a difference is the sum with the product's sign flipped (the same IEEE
// operation); without it there is no fused instruction to fall into.

#if defined(__AVX2__) && defined(__FMA__)

// Sign flips of the real lanes.
inline __m256d ownsNegRe_pd() { return _mm256_setr_pd(-0.0, 0.0, -0.0, 0.0); }
inline __m256 ownsNegRe_ps() { return _mm256_setr_ps(-0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f); }

// acc + ((sr * cr) - (si * ci)), acc + ((sr * ci) + (si * cr)): every
// product, the combination and the sum rounded on their own.
void ownsAddProductC_CplxSeparate(const double* s, double cr, double ci, double* d, int64_t n)
{
    const __m256d vcr = _mm256_set1_pd(cr), vci = _mm256_set1_pd(ci), neg = ownsNegRe_pd();
    int64_t i = 0;
    for (; i + 2 <= n; i += 2) {
        const __m256d x = _mm256_loadu_pd(s + 2 * i);
        const __m256d p = _mm256_mul_pd(x, vcr);                      // sr*cr, si*cr
        const __m256d q = _mm256_permute_pd(_mm256_mul_pd(x, vci), 5); // si*ci, sr*ci
        const __m256d v = _mm256_add_pd(p, _mm256_xor_pd(q, neg));
        _mm256_storeu_pd(d + 2 * i, _mm256_add_pd(_mm256_loadu_pd(d + 2 * i), v));
    }
    if (i < n) {
        const __m128d x = _mm_loadu_pd(s + 2 * i);
        const __m128d p = _mm_mul_pd(x, _mm256_castpd256_pd128(vcr));
        const __m128d q = _mm_permute_pd(_mm_mul_pd(x, _mm256_castpd256_pd128(vci)), 1);
        const __m128d v = _mm_add_pd(p, _mm_xor_pd(q, _mm256_castpd256_pd128(neg)));
        _mm_storeu_pd(d + 2 * i, _mm_add_pd(_mm_loadu_pd(d + 2 * i), v));
    }
}

void ownsAddProductC_CplxSeparate(const float* s, float cr, float ci, float* d, int64_t n)
{
    const __m256 vcr = _mm256_set1_ps(cr), vci = _mm256_set1_ps(ci), neg = ownsNegRe_ps();
    int64_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256 x = _mm256_loadu_ps(s + 2 * i);
        const __m256 p = _mm256_mul_ps(x, vcr);
        const __m256 q = _mm256_permute_ps(_mm256_mul_ps(x, vci), 0xB1);
        const __m256 v = _mm256_add_ps(p, _mm256_xor_ps(q, neg));
        _mm256_storeu_ps(d + 2 * i, _mm256_add_ps(_mm256_loadu_ps(d + 2 * i), v));
    }
    const __m128 vcr4 = _mm256_castps256_ps128(vcr), vci4 = _mm256_castps256_ps128(vci);
    const __m128 neg4 = _mm256_castps256_ps128(neg);
    const auto step = [&](__m128 x, __m128 acc) {
        const __m128 p = _mm_mul_ps(x, vcr4);
        const __m128 q = _mm_permute_ps(_mm_mul_ps(x, vci4), 0xB1);
        return _mm_add_ps(acc, _mm_add_ps(p, _mm_xor_ps(q, neg4)));
    };
    if (i + 2 <= n) {
        _mm_storeu_ps(d + 2 * i, step(_mm_loadu_ps(s + 2 * i), _mm_loadu_ps(d + 2 * i)));
        i += 2;
    }
    if (i < n) {
        const __m128 x = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(s + 2 * i));
        const __m128 acc = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(d + 2 * i));
        _mm_storel_pi(reinterpret_cast<__m64*>(d + 2 * i), step(x, acc));
    }
}

// acc + fused(sr * cr - rounded(si * ci)), acc + fused(sr * ci + rounded(si * cr)).
void ownsAddProductC_64fcFused(const double* s, double cr, double ci, double* d, int64_t n)
{
    const __m256d cri = _mm256_setr_pd(cr, ci, cr, ci), cir = _mm256_setr_pd(ci, cr, ci, cr), neg = ownsNegRe_pd();
    for (int64_t i = 0; i + 2 <= n; i += 2) {
        const __m256d x = _mm256_loadu_pd(s + 2 * i);
        const __m256d sr = _mm256_movedup_pd(x), si = _mm256_permute_pd(x, 0xF);
        const __m256d t = _mm256_xor_pd(_mm256_mul_pd(si, cir), neg); // -(si*ci), si*cr
        const __m256d v = _mm256_fmadd_pd(sr, cri, t);
        _mm256_storeu_pd(d + 2 * i, _mm256_add_pd(_mm256_loadu_pd(d + 2 * i), v));
    }
}

// fused(ar * br + dr) - rounded(ai * bi), fused(ar * bi + di) + rounded(ai * br).
void ownsAddProduct_Cplx(const double* a, const double* b, double* d, int64_t n)
{
    const __m256d neg = ownsNegRe_pd();
    int64_t i = 0;
    for (; i + 2 <= n; i += 2) {
        const __m256d x = _mm256_loadu_pd(a + 2 * i), y = _mm256_loadu_pd(b + 2 * i);
        const __m256d f = _mm256_fmadd_pd(_mm256_movedup_pd(x), y, _mm256_loadu_pd(d + 2 * i));
        const __m256d t = _mm256_mul_pd(_mm256_permute_pd(x, 0xF), _mm256_permute_pd(y, 5)); // ai*bi, ai*br
        _mm256_storeu_pd(d + 2 * i, _mm256_add_pd(f, _mm256_xor_pd(t, neg)));
    }
    if (i < n) {
        const __m128d x = _mm_loadu_pd(a + 2 * i), y = _mm_loadu_pd(b + 2 * i);
        const __m128d f = _mm_fmadd_pd(_mm_movedup_pd(x), y, _mm_loadu_pd(d + 2 * i));
        const __m128d t = _mm_mul_pd(_mm_permute_pd(x, 3), _mm_permute_pd(y, 1));
        _mm_storeu_pd(d + 2 * i, _mm_add_pd(f, _mm_xor_pd(t, _mm256_castpd256_pd128(neg))));
    }
}

void ownsAddProduct_Cplx(const float* a, const float* b, float* d, int64_t n)
{
    const __m256 neg = ownsNegRe_ps();
    int64_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256 x = _mm256_loadu_ps(a + 2 * i), y = _mm256_loadu_ps(b + 2 * i);
        const __m256 f = _mm256_fmadd_ps(_mm256_moveldup_ps(x), y, _mm256_loadu_ps(d + 2 * i));
        const __m256 t = _mm256_mul_ps(_mm256_movehdup_ps(x), _mm256_permute_ps(y, 0xB1));
        _mm256_storeu_ps(d + 2 * i, _mm256_add_ps(f, _mm256_xor_ps(t, neg)));
    }
    const __m128 neg4 = _mm256_castps256_ps128(neg);
    const auto step = [&](__m128 x, __m128 y, __m128 acc) {
        const __m128 f = _mm_fmadd_ps(_mm_moveldup_ps(x), y, acc);
        const __m128 t = _mm_mul_ps(_mm_movehdup_ps(x), _mm_permute_ps(y, 0xB1));
        return _mm_add_ps(f, _mm_xor_ps(t, neg4));
    };
    if (i + 2 <= n) {
        _mm_storeu_ps(d + 2 * i, step(_mm_loadu_ps(a + 2 * i), _mm_loadu_ps(b + 2 * i), _mm_loadu_ps(d + 2 * i)));
        i += 2;
    }
    if (i < n) {
        const auto ld = [](const float* p) { return _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(p)); };
        _mm_storel_pi(reinterpret_cast<__m64*>(d + 2 * i), step(ld(a + 2 * i), ld(b + 2 * i), ld(d + 2 * i)));
    }
}

#else

template <class F>
void ownsAddProductC_CplxSeparate(const F* s, F cr, F ci, F* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const F sr = s[2 * i], si = s[2 * i + 1];
        const F re = sr * cr - si * ci;
        const F im = sr * ci + si * cr;
        d[2 * i] = d[2 * i] + re;
        d[2 * i + 1] = d[2 * i + 1] + im;
    }
}

void ownsAddProductC_64fcFused(const double* s, double cr, double ci, double* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const double sr = s[2 * i], si = s[2 * i + 1];
        const double re = std::fma(sr, cr, -(si * ci));
        const double im = std::fma(sr, ci, si * cr);
        d[2 * i] = d[2 * i] + re;
        d[2 * i + 1] = d[2 * i + 1] + im;
    }
}

template <class F>
void ownsAddProduct_Cplx(const F* a, const F* b, F* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const F ar = a[2 * i], ai = a[2 * i + 1], br = b[2 * i], bi = b[2 * i + 1];
        const F re = std::fma(ar, br, d[2 * i]) - ai * bi;
        const F im = std::fma(ar, bi, d[2 * i + 1]) + ai * br;
        d[2 * i] = re;
        d[2 * i + 1] = im;
    }
}

#endif

// The 64fc constant product works in blocks of eight elements with the
// fused form; the last len mod 8 elements take the separate form, so equal
// inputs can differ in the last bit between the two.
void ownsAddProductC_64fc(const Zyl64fc* s, Zyl64fc c, Zyl64fc* d, int64_t n)
{
    const int64_t blocks = n & ~int64_t(7);
    ownsAddProductC_64fcFused(reinterpret_cast<const double*>(s), c.re, c.im, reinterpret_cast<double*>(d), blocks);
    ownsAddProductC_CplxSeparate(reinterpret_cast<const double*>(s + blocks), c.re, c.im, reinterpret_cast<double*>(d + blocks), n - blocks);
}

// ---- integers: x = first * second + accumulator, exactly ------------------------------

template <class W, class S, class T, class F>
void ownsMacLoop(const S* a, const S* b, T* d, int64_t n, F f)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = f(W(W(a[i]) * W(b[i])) + W(d[i]));
}

template <class T, class W, class S>
void ownsMacShiftRight(const S* a, const S* b, T* d, int64_t n, int sh)
{
    const W bias = (W(1) << (sh - 1)) - 1;
    ownsMacLoop<W>(a, b, d, n, [=](W x) { return ownsSaturate<T>(W((x + bias + ((x >> sh) & 1)) >> sh)); });
}

template <class T, class W, class S>
void ownsMacShiftLeft(const S* a, const S* b, T* d, int64_t n, int sh)
{
    const W hi = W(std::numeric_limits<T>::max()) >> sh, lo = W(std::numeric_limits<T>::min()) >> sh;
    ownsMacLoop<W>(a, b, d, n, [=](W x) { return ownsShiftLeftSat<T>(x, sh, hi, lo); });
}

template <class T, class W, class S>
void ownsMacSignSat(const S* a, const S* b, T* d, int64_t n)
{
    ownsMacLoop<W>(a, b, d, n, [](W x) { return ownsSignSat<T, W>(x); });
}

// 16s: x lies within -2^30 .. 2^30 + 32767, so 32 bits hold it; the rounding
// of the widest band (sf = 31) adds 2^30 and needs 64.
constexpr ScaleBands kBands16s{32, -15};

void ownsAddProduct_16s_Sat(const int16_t* a, const int16_t* b, int16_t* d, int64_t n)
{
    ownsMacLoop<int32_t>(a, b, d, n, [](int32_t x) { return ownsSaturate<int16_t>(x); });
}
void ownsAddProduct_16s_ShiftRight(const int16_t* a, const int16_t* b, int16_t* d, int64_t n, int sh)
{
    ownsMacShiftRight<int16_t, int64_t>(a, b, d, n, sh);
}
void ownsAddProduct_16s_ShiftLeft(const int16_t* a, const int16_t* b, int16_t* d, int64_t n, int sh)
{
    ownsMacShiftLeft<int16_t, int32_t>(a, b, d, n, sh);
}

void ownsAddProduct_16s(const int16_t* a, const int16_t* b, int16_t* d, int32_t len, int sf)
{
    switch (ownsScaleBand(sf, kBands16s)) {
    case ScaleBand::Saturate:
        ownsAddProduct_16s_Sat(a, b, d, len);
        break;
    case ScaleBand::RoundShift:
        ownsAddProduct_16s_ShiftRight(a, b, d, len, sf);
        break;
    case ScaleBand::ShiftLeft:
        ownsAddProduct_16s_ShiftLeft(a, b, d, len, -sf);
        break;
    case ScaleBand::Sign:
        ownsMacSignSat<int16_t, int32_t>(a, b, d, len);
        break;
    case ScaleBand::Zero:
        ownsZeroBody(d, len);
        break;
    }
}

// 16s32s: x needs 33 bits.
constexpr ScaleBands kBands16s32s{33, -31};

void ownsAddProduct_16s32s_Sat(const int16_t* a, const int16_t* b, int32_t* d, int64_t n)
{
    ownsMacLoop<int64_t>(a, b, d, n, [](int64_t x) { return ownsSaturate<int32_t>(x); });
}
void ownsAddProduct_16s32s_ShiftRight(const int16_t* a, const int16_t* b, int32_t* d, int64_t n, int sh)
{
    ownsMacShiftRight<int32_t, int64_t>(a, b, d, n, sh);
}
void ownsAddProduct_16s32s_ShiftLeft(const int16_t* a, const int16_t* b, int32_t* d, int64_t n, int sh)
{
    ownsMacShiftLeft<int32_t, int64_t>(a, b, d, n, sh);
}

void ownsAddProduct_16s32s(const int16_t* a, const int16_t* b, int32_t* d, int32_t len, int sf)
{
    switch (ownsScaleBand(sf, kBands16s32s)) {
    case ScaleBand::Saturate:
        ownsAddProduct_16s32s_Sat(a, b, d, len);
        break;
    case ScaleBand::RoundShift:
        ownsAddProduct_16s32s_ShiftRight(a, b, d, len, sf);
        break;
    case ScaleBand::ShiftLeft:
        ownsAddProduct_16s32s_ShiftLeft(a, b, d, len, -sf);
        break;
    case ScaleBand::Sign:
        ownsMacSignSat<int32_t, int64_t>(a, b, d, len);
        break;
    case ScaleBand::Zero:
        ownsZeroBody(d, len);
        break;
    }
}

// 32s: x (up to 2^62 + 2^31 - 1) is formed by one fused multiply-add in
// double precision. The zero band starts at 64: at 63 the largest x,
// (-2^31)^2 plus a positive accumulator, is above one half.
constexpr ScaleBands kBands32s{64, -31};

// sf = 0: the fused result clamped and truncated is the exact x saturated,
// whatever the rounding mode: a value inside the 32-bit range is exact in
// double, and rounding never carries a value from outside the range inside.
void ownsAddProduct_32s_Sat(const int32_t* a, const int32_t* b, int32_t* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        double t = std::fma(double(a[i]), double(b[i]), double(d[i]));
        t = t < -2147483648.0 ? -2147483648.0 : (t > 2147483647.0 ? 2147483647.0 : t);
        d[i] = int32_t(t);
    }
}

// Rounds to nearest for the duration of a scope when the caller's rounding
// field says otherwise, and puts back only that field: exception flags raised
// meanwhile stay set, as the caller would see them from its own arithmetic.
class NearestRoundingField {
public:
    NearestRoundingField() : saved_(ownsGetMxcsr() & kMxcsrRoundMask)
    {
        if (saved_ != kMxcsrRoundNearest)
            ownsSetMxcsr(ownsGetMxcsr() & ~kMxcsrRoundMask);
    }
    ~NearestRoundingField()
    {
        if (saved_ != kMxcsrRoundNearest)
            ownsSetMxcsr((ownsGetMxcsr() & ~kMxcsrRoundMask) | saved_);
    }
    NearestRoundingField(const NearestRoundingField&) = delete;
    NearestRoundingField& operator=(const NearestRoundingField&) = delete;

private:
    uint32_t saved_;
};

// x rounded once to 53 bits (exact while |x| <= 2^53), scaled by 2^-sf
// exactly, clamped and rounded to nearest with ties to even. Beyond 2^53 the
// first rounding can land x on a tie, so a result can be 1 off the exactly
// rounded x / 2^sf.
void ownsAddProduct_32s_Scaled(const int32_t* a, const int32_t* b, int32_t* d, int64_t n, int sf)
{
    const NearestRoundingField nearest;
    const double scale = std::ldexp(1.0, -sf);
    for (int64_t i = 0; i < n; ++i) {
        const double t = std::fma(double(a[i]), double(b[i]), double(d[i]));
        double u = t * scale;
        u = u < -2147483648.0 ? -2147483648.0 : (u > 2147483647.0 ? 2147483647.0 : u);
        d[i] = int32_t(std::nearbyint(u));
    }
}

void ownsAddProduct_32s(const int32_t* a, const int32_t* b, int32_t* d, int32_t len, int sf)
{
    switch (ownsScaleBand(sf, kBands32s)) {
    case ScaleBand::Saturate:
        ownsAddProduct_32s_Sat(a, b, d, len);
        break;
    case ScaleBand::RoundShift:
    case ScaleBand::ShiftLeft:
        ownsAddProduct_32s_Scaled(a, b, d, len, sf);
        break;
    case ScaleBand::Sign:
        ownsMacSignSat<int32_t, int64_t>(a, b, d, len);
        break;
    case ScaleBand::Zero:
        ownsZeroBody(d, len);
        break;
    }
}

} // namespace

extern "C" {

// ---- a constant times a vector ------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsAddProductC_32f(const float* pSrc, float val, float* pSrcDst, int32_t len)
{
    if (!pSrc || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddProductC_Real(pSrc, val, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddProductC_64f(const double* pSrc, double val, double* pSrcDst, int32_t len)
{
    if (!pSrc || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddProductC_Real(pSrc, val, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddProductC_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pSrcDst, int32_t len)
{
    if (!pSrc || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddProductC_CplxSeparate(reinterpret_cast<const float*>(pSrc), val.re, val.im, reinterpret_cast<float*>(pSrcDst), len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddProductC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len)
{
    if (!pSrc || !pVal || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const Zyl64fc rec = *pVal; // the constant may lie in the accumulator
    ownsAddProductC_64fc(pSrc, rec, pSrcDst, len);
    return StatusOk;
}

// ---- two vectors ---------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsAddProduct_32f(const float* pSrc1, const float* pSrc2, float* pSrcDst, int32_t len)
{
    if (!pSrc1 || !pSrc2 || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddProduct_Real(pSrc1, pSrc2, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddProduct_64f(const double* pSrc1, const double* pSrc2, double* pSrcDst, int32_t len)
{
    if (!pSrc1 || !pSrc2 || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddProduct_Real(pSrc1, pSrc2, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddProduct_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pSrcDst, int32_t len)
{
    if (!pSrc1 || !pSrc2 || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddProduct_Cplx(reinterpret_cast<const float*>(pSrc1), reinterpret_cast<const float*>(pSrc2), reinterpret_cast<float*>(pSrcDst), len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddProduct_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pSrcDst, int32_t len)
{
    if (!pSrc1 || !pSrc2 || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddProduct_Cplx(reinterpret_cast<const double*>(pSrc1), reinterpret_cast<const double*>(pSrc2), reinterpret_cast<double*>(pSrcDst), len);
    return StatusOk;
}

// ---- scaled integers -------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsAddProduct_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc1 || !pSrc2 || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddProduct_16s(pSrc1, pSrc2, pSrcDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddProduct_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc1 || !pSrc2 || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddProduct_16s32s(pSrc1, pSrc2, pSrcDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddProduct_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc1 || !pSrc2 || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddProduct_32s(pSrc1, pSrc2, pSrcDst, len, scaleFactor);
    return StatusOk;
}

} // extern "C"
