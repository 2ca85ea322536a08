// Packed spectra of real signals: element-wise products in the Pack and Perm
// layouts, and expansion of the Ccs, Pack and Perm half spectra into the
// full conjugate-symmetric spectrum.
//
// N reals hold X[0] .. X[N/2]; X[0] and (even N) X[N/2] are real, the P =
// (N - 1) / 2 values X[1] .. X[P] complex.
//   Pack: X[0], then the pairs of X[1] .. X[P] from position 1, X[N/2] last.
//   Perm: X[0], X[N/2] at position 1, the pairs from position 2 (even N);
//         the Pack layout for odd N.
//   Ccs:  N/2 + 1 complex values, the stored imaginary parts of X[0] and
//         X[N/2] kept as they are.
#include "signal/frame/rounded.h"
#include "zylsignal.h"

#include "signal/memory/memory.h"
#include "signal/mul/cmul.h"
#include "signal/mul/conj.h"

#include <cmath>
#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// ---- Pack products: one fused multiply-add per part ---------------------------------

// Real part fma(a.re, b.re, -rnd(a.im*b.im)), imaginary part
// fma(a.im, b.re, rnd(a.re*b.im)). d may be a or b; each position's
// operands are read before it is written, positions in ascending order.
template <class F>
void ownsMulPack(const F* a, const F* b, F* d, int64_t n)
{
    d[0] = a[0] * b[0];
    const int64_t pairs = (n - 1) / 2;
    for (int64_t k = 1; k <= pairs; ++k) {
        const F ar = a[2 * k - 1], ai = a[2 * k], br = b[2 * k - 1], bi = b[2 * k];
        const F ii = ai * bi, ri = ar * bi;
        d[2 * k - 1] = std::fma(ar, br, -ii);
        d[2 * k] = std::fma(ai, br, ri);
    }
    if (n % 2 == 0)
        d[n - 1] = a[n - 1] * b[n - 1];
}

// The source s times the conjugate of the old destination d: real part
// fma(s.re, d.re, rnd(s.im*d.im)), imaginary part fma(s.im, d.re, -rnd(s.re*d.im)).
template <class F>
void ownsMulPackConjI(const F* s, F* d, int64_t n)
{
    d[0] = s[0] * d[0];
    const int64_t pairs = (n - 1) / 2;
    for (int64_t k = 1; k <= pairs; ++k) {
        const F sr = s[2 * k - 1], si = s[2 * k], dr = d[2 * k - 1], di = d[2 * k];
        const F ii = si * di, ri = sr * di;
        d[2 * k - 1] = std::fma(sr, dr, ii);
        d[2 * k] = std::fma(si, dr, -ri);
    }
    if (n % 2 == 0)
        d[n - 1] = s[n - 1] * d[n - 1];
}

template <class F>
StatusCode ownsMulPackBody(const F* a, const F* b, F* d, int32_t len)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsMulPack(a, b, d, len);
    return StatusOk;
}

// ---- Perm products: every product rounded, no fused operations ------------------------

// Where the complex values start and how many there are.
inline int64_t ownsPermFirst(int64_t n)
{
    return n % 2 == 0 ? 2 : 1;
}
inline int64_t ownsPermPairs(int64_t n)
{
    return n % 2 == 0 ? n / 2 - 1 : (n - 1) / 2;
}

template <class F, class C>
const C* ownsPairsAt(const F* p, int64_t pos)
{
    return reinterpret_cast<const C*>(p + pos);
}
template <class F, class C>
C* ownsPairsAt(F* p, int64_t pos)
{
    return reinterpret_cast<C*>(p + pos);
}

StatusCode ownsMulPerm_32f(const float* a, const float* b, float* d, int32_t len)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    d[0] = a[0] * b[0];
    if (len % 2 == 0)
        d[1] = a[1] * b[1];
    const int64_t first = ownsPermFirst(len), pairs = ownsPermPairs(len);
    if (pairs >= 1) {
        if (d == b)
            ownsMulCplxI_32fc(ownsPairsAt<float, Zyl32fc>(a, first), ownsPairsAt<float, Zyl32fc>(d, first), pairs);
        else
            ownsMulCplx_32fc(ownsPairsAt<float, Zyl32fc>(a, first), ownsPairsAt<float, Zyl32fc>(b, first),
                             ownsPairsAt<float, Zyl32fc>(d, first), pairs);
    }
    return StatusOk;
}

StatusCode ownsMulPerm_64f(const double* a, const double* b, double* d, int32_t len)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    d[0] = a[0] * b[0];
    if (len % 2 == 0)
        d[1] = a[1] * b[1];
    const int64_t first = ownsPermFirst(len), pairs = ownsPermPairs(len);
    if (pairs >= 1) {
        if (d == b)
            ownsMulPermPairsI_64f(a + first, d + first, pairs);
        else
            ownsMulCplx_64fc(ownsPairsAt<double, Zyl64fc>(a, first), ownsPairsAt<double, Zyl64fc>(b, first),
                             ownsPairsAt<double, Zyl64fc>(d, first), pairs);
    }
    return StatusOk;
}

// ---- expansions ---------------------------------------------------------------------------

template <class C>
void ownsConjFlip(const C* s, C* d, int64_t n)
{
    if constexpr (sizeof(C) == 8)
        ownsConjFlip_32fc(s, d, n);
    else
        ownsConjFlip_64fc(s, d, n);
}

// Y[N - k] = conj(Y[k]) for k = 1 .. (N - 1) / 2, from Y[1] ..
template <class C>
void ownsMirror(const C* firstHalf, C* y, int64_t n)
{
    const int64_t pairs = (n - 1) / 2;
    if (pairs >= 1)
        ownsConjFlip(firstHalf, y + n / 2 + 1, pairs);
}

template <class C>
StatusCode ownsConjCcsBody(const C* s, C* d, int64_t n)
{
    if (!s || !d)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    if (s != d)
        ownsCopyBytes(s, d, (n / 2 + 1) * int64_t(sizeof(C)));
    ownsMirror(s + 1, d, n);
    return StatusOk;
}

// In place: the N reals at the start of a buffer of N complex values. The
// pairs lie one real too low; they are moved up from the highest down, each
// with its mirror written, so nothing is overwritten before it is read.
template <class F, class C>
void ownsConjPackI(C* v, int64_t n)
{
    F* f = reinterpret_cast<F*>(v);
    if (n % 2 == 0) {
        const F last = f[n - 1];
        v[n / 2].re = last;
        v[n / 2].im = F(0);
    }
    for (int64_t k = (n - 1) / 2; k >= 1; --k) {
        const F re = f[2 * k - 1], im = f[2 * k];
        v[k].re = re;
        v[k].im = im;
        v[n - k].re = re;
        v[n - k].im = -im;
    }
    v[0].im = F(0);
}

template <class F, class C>
StatusCode ownsConjPackBody(const F* s, C* d, int64_t n)
{
    if (!s || !d)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    if (static_cast<const void*>(s) == static_cast<const void*>(d)) {
        ownsConjPackI<F, C>(d, n);
        return StatusOk;
    }
    const int64_t pairs = (n - 1) / 2;
    d[0].re = s[0];
    d[0].im = F(0);
    if (pairs >= 1)
        ownsCopyBytes(s + 1, d + 1, 2 * pairs * int64_t(sizeof(F)));
    if (n % 2 == 0) {
        d[n / 2].re = s[n - 1];
        d[n / 2].im = F(0);
    }
    ownsMirror(d + 1, d, n);
    return StatusOk;
}

template <class F, class C>
StatusCode ownsConjPackIBody(C* v, int64_t n)
{
    if (!v)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    ownsConjPackI<F, C>(v, n);
    return StatusOk;
}

// Perm: even N keeps X[N/2] at position 1 and the pairs in their complex
// slots already; odd N is the Pack layout.
template <class F, class C>
void ownsConjPermI(C* v, int64_t n)
{
    if (n % 2 != 0) {
        ownsConjPackI<F, C>(v, n);
        return;
    }
    F* f = reinterpret_cast<F*>(v);
    const F half = f[1];
    v[n / 2].re = half;
    v[n / 2].im = F(0);
    ownsMirror(v + 1, v, n);
    v[0].im = F(0);
}

template <class F, class C>
StatusCode ownsConjPermBody(const F* s, C* d, int32_t n)
{
    if (!s || !d)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    if (static_cast<const void*>(s) == static_cast<const void*>(d)) {
        ownsConjPermI<F, C>(d, n);
        return StatusOk;
    }
    d[0].re = s[0];
    d[0].im = F(0);
    int64_t first = 1;
    if (n % 2 == 0) {
        d[n / 2].re = s[1];
        d[n / 2].im = F(0);
        first = 2;
    }
    const int64_t pairs = (n - 1) / 2;
    if (pairs >= 1)
        ownsCopyBytes(s + first, d + 1, 2 * pairs * int64_t(sizeof(F)));
    ownsMirror(d + 1, d, n);
    return StatusOk;
}

template <class F, class C>
StatusCode ownsConjPermIBody(C* v, int32_t n)
{
    if (!v)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    ownsConjPermI<F, C>(v, n);
    return StatusOk;
}

} // namespace

// ---- unfused complex products -------------------------------------------------------------

namespace {

template <class F>
inline void ownsMulCplxOne(F ar, F ai, F br, F bi, F& re, F& im)
{
    const F rr = ownsRounded(ar * br), ii = ownsRounded(ai * bi);
    const F ir = ownsRounded(ai * br), ri = ownsRounded(ar * bi);
    re = rr - ii;
    im = ir + ri;
}

} // namespace

void ownsMulCplx_32fc(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__)
    // (ar br, ai br) -+ (ai bi, ar bi), every product rounded.
    for (; i + 4 <= n; i += 4) {
        const __m256 x = _mm256_loadu_ps(&a[i].re), y = _mm256_loadu_ps(&b[i].re);
        const __m256 t1 = _mm256_mul_ps(x, _mm256_moveldup_ps(y));
        const __m256 t2 = _mm256_mul_ps(_mm256_permute_ps(x, 0xB1), _mm256_movehdup_ps(y));
        _mm256_storeu_ps(&d[i].re, _mm256_addsub_ps(t1, t2));
    }
#endif
    for (; i < n; ++i) {
        float re, im;
        ownsMulCplxOne(a[i].re, a[i].im, b[i].re, b[i].im, re, im);
        d[i].re = re;
        d[i].im = im;
    }
}

void ownsMulCplxI_32fc(const Zyl32fc* a, Zyl32fc* bd, int64_t n)
{
    ownsMulCplx_32fc(a, bd, bd, n);
}

void ownsMulCplx_64fc(const Zyl64fc* a, const Zyl64fc* b, Zyl64fc* d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__)
    for (; i + 2 <= n; i += 2) {
        const __m256d x = _mm256_loadu_pd(&a[i].re), y = _mm256_loadu_pd(&b[i].re);
        const __m256d t1 = _mm256_mul_pd(x, _mm256_movedup_pd(y));
        const __m256d t2 = _mm256_mul_pd(_mm256_permute_pd(x, 0x5), _mm256_permute_pd(y, 0xF));
        _mm256_storeu_pd(&d[i].re, _mm256_addsub_pd(t1, t2));
    }
#endif
    for (; i < n; ++i) {
        double re, im;
        ownsMulCplxOne(a[i].re, a[i].im, b[i].re, b[i].im, re, im);
        d[i].re = re;
        d[i].im = im;
    }
}

void ownsMulPermPairsI_64f(const double* a, double* bd, int64_t n)
{
    ownsMulCplx_64fc(reinterpret_cast<const Zyl64fc*>(a), reinterpret_cast<const Zyl64fc*>(bd),
                     reinterpret_cast<Zyl64fc*>(bd), n);
}

extern "C" {

// ---- products ---------------------------------------------------------------------------

// A destination equal to either source is computed in place with the
// operands in their order, so it gives the values of a separate destination.
ZYLSIGNAL_API StatusCode zylsMulPack_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownsMulPackBody(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulPack_32f_I(const float* pSrc, float* pSrcDst, int32_t len)
{
    return ownsMulPackBody(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulPack_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownsMulPackBody(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulPack_64f_I(const double* pSrc, double* pSrcDst, int32_t len)
{
    return ownsMulPackBody(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulPackConj_32f_I(const float* pSrc, float* pSrcDst, int32_t len)
{
    if (!pSrc || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsMulPackConjI(pSrc, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMulPackConj_64f_I(const double* pSrc, double* pSrcDst, int32_t len)
{
    if (!pSrc || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsMulPackConjI(pSrc, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMulPerm_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    return ownsMulPerm_32f(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulPerm_32f_I(const float* pSrc, float* pSrcDst, int32_t len)
{
    return ownsMulPerm_32f(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulPerm_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownsMulPerm_64f(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsMulPerm_64f_I(const double* pSrc, double* pSrcDst, int32_t len)
{
    return ownsMulPerm_64f(pSrc, pSrcDst, pSrcDst, len);
}

// ---- expansions ---------------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsConjCcs_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t lenDst)
{
    return ownsConjCcsBody(pSrc, pDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjCcs_32fc_I(Zyl32fc* pSrcDst, int32_t lenDst)
{
    return ownsConjCcsBody<Zyl32fc>(pSrcDst, pSrcDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjCcs_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t lenDst)
{
    return ownsConjCcsBody(pSrc, pDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjCcs_64fc_I(Zyl64fc* pSrcDst, int32_t lenDst)
{
    return ownsConjCcsBody<Zyl64fc>(pSrcDst, pSrcDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjCcs_32fc_L(const Zyl32fc* pSrc, Zyl32fc* pDst, int64_t lenDst)
{
    return ownsConjCcsBody(pSrc, pDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjCcs_32fc_I_L(Zyl32fc* pSrcDst, int64_t lenDst)
{
    return ownsConjCcsBody<Zyl32fc>(pSrcDst, pSrcDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjCcs_64fc_L(const Zyl64fc* pSrc, Zyl64fc* pDst, int64_t lenDst)
{
    return ownsConjCcsBody(pSrc, pDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjCcs_64fc_I_L(Zyl64fc* pSrcDst, int64_t lenDst)
{
    return ownsConjCcsBody<Zyl64fc>(pSrcDst, pSrcDst, lenDst);
}

ZYLSIGNAL_API StatusCode zylsConjPack_32fc(const float* pSrc, Zyl32fc* pDst, int32_t lenDst)
{
    return ownsConjPackBody(pSrc, pDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjPack_32fc_I(Zyl32fc* pSrcDst, int32_t lenDst)
{
    return ownsConjPackIBody<float>(pSrcDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjPack_64fc(const double* pSrc, Zyl64fc* pDst, int32_t lenDst)
{
    return ownsConjPackBody(pSrc, pDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjPack_64fc_I(Zyl64fc* pSrcDst, int32_t lenDst)
{
    return ownsConjPackIBody<double>(pSrcDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjPack_32fc_L(const float* pSrc, Zyl32fc* pDst, int64_t lenDst)
{
    return ownsConjPackBody(pSrc, pDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjPack_32fc_I_L(Zyl32fc* pSrcDst, int64_t lenDst)
{
    return ownsConjPackIBody<float>(pSrcDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjPack_64fc_L(const double* pSrc, Zyl64fc* pDst, int64_t lenDst)
{
    return ownsConjPackBody(pSrc, pDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjPack_64fc_I_L(Zyl64fc* pSrcDst, int64_t lenDst)
{
    return ownsConjPackIBody<double>(pSrcDst, lenDst);
}

ZYLSIGNAL_API StatusCode zylsConjPerm_32fc(const float* pSrc, Zyl32fc* pDst, int32_t lenDst)
{
    return ownsConjPermBody(pSrc, pDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjPerm_32fc_I(Zyl32fc* pSrcDst, int32_t lenDst)
{
    return ownsConjPermIBody<float>(pSrcDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjPerm_64fc(const double* pSrc, Zyl64fc* pDst, int32_t lenDst)
{
    return ownsConjPermBody(pSrc, pDst, lenDst);
}
ZYLSIGNAL_API StatusCode zylsConjPerm_64fc_I(Zyl64fc* pSrcDst, int32_t lenDst)
{
    return ownsConjPermIBody<double>(pSrcDst, lenDst);
}

} // extern "C"
