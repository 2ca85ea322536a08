// Complex element movement: conjugation (forward and reversed), and the
// split of complex vectors into real and imaginary planes and back. Copies
// bit for bit: no arithmetic beyond a sign change.
#include "zylsignal.h"

#include "signal/frame/length64.h"
#include "signal/mul/conj.h"

#include <cstdint>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

// Word views of the complex elements (the real part is the low half); a
// 32fc element is only 4-byte aligned.
typedef uint64_t __attribute__((may_alias, aligned(4))) u64a4;
// Used for 64fc, where one element spans two words, the real part at 2 * i and the imaginary part
// at 2 * i + 1. Without may_alias, reading doubles through an integer type would break strict
// aliasing.
typedef uint64_t __attribute__((may_alias)) u64a;

// Bit 63 is the sign of the imaginary part in both views: the top bit of a whole 32fc element,
// whose upper half is im, and the top bit of the second word of a 64fc element.
constexpr uint64_t kSign64 = uint64_t(1) << 63;

// -im as (im XOR 0xFFFF) + 1 with signed saturation: -(-32768) is 32767.
inline int16_t ownsNegSat16(int16_t v)
{
    // -v is computed as int, so -32768 gives 32768, which does not fit in 16 bits; the explicit
    // case keeps it from wrapping back to -32768.
    return v == INT16_MIN ? INT16_MAX : int16_t(-v);
}

// In place when s == d.
void ownsConj_16sc(const Zyl16sc* s, Zyl16sc* d, int64_t n)
{
    int64_t i = 0;
#if defined(__AVX2__)
    // In each 32-bit lane the upper half is im, so both constants are zero over re, which passes
    // through unchanged. For im = 5 the XOR gives -6 and the addition -5; for -32768 the XOR gives
    // 32767 and the saturating addition stays there, matching ownsNegSat16.
    const __m256i flip = _mm256_set1_epi32(int32_t(0xFFFF0000u)), one = _mm256_set1_epi32(0x00010000);
    // i carries over to the scalar loop: with n = 19 the vectors take elements 0..15 and the loop
    // below takes 16..18. Without AVX2 that loop does the whole range.
    for (; i + 8 <= n; i += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_adds_epi16(_mm256_xor_si256(x, flip), one));
    }
#endif
    for (; i < n; ++i) {
        const int16_t re = s[i].re, im = s[i].im;
        d[i].re = re;
        d[i].im = ownsNegSat16(im);
    }
}

// Sign bit of the imaginary part flipped: -0 and +0 exchange, NaNs keep
// their payload.
void ownsConj_32fc(const Zyl32fc* s, Zyl32fc* d, int64_t n)
{
    // An element is handled as one word, so a single XOR copies re and negates im. Staying in
    // integers is what preserves NaN bits.
    const u64a4* x = reinterpret_cast<const u64a4*>(s);
    u64a4* y = reinterpret_cast<u64a4*>(d);
    for (int64_t i = 0; i < n; ++i)
        y[i] = x[i] ^ kSign64;
}

// Here the parts are separate words, so the sign flip applies to the odd word alone. Both words
// are read before either is written, and s == d is allowed.
void ownsConj_64fc(const Zyl64fc* s, Zyl64fc* d, int64_t n)
{
    const u64a* x = reinterpret_cast<const u64a*>(s);
    u64a* y = reinterpret_cast<u64a*>(d);
    for (int64_t i = 0; i < n; ++i) {
        const uint64_t re = x[2 * i], im = x[2 * i + 1];
        y[2 * i] = re;
        y[2 * i + 1] = im ^ kSign64;
    }
}

// Argument checks shared by the conjugations and the reversed conjugations. The kernel is a
// template argument, so it is fixed at compile time. Pointers are tested before the length: a null
// pointer with len 0 reports StatusNullPointer.
template <class C, void (*Kernel)(const C*, C*, int64_t)>
StatusCode ownsConjBody(const C* s, C* d, int32_t len)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The kernel can rely on n >= 1. len widens to int64_t here, so index sums such as 2 * i + 1
    // cannot overflow.
    Kernel(s, d, len);
    return StatusOk;
}

// ---- real and imaginary planes ------------------------------------------------------------

template <class C, class T>
void ownsReal(const C* s, T* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = s[i].re;
}

template <class C, class T>
void ownsImag(const C* s, T* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = s[i].im;
}

// One plane of a 64fc vector (the imaginary one when Imag). Long runs stream
// their stores past the cache once the destination is 16-byte aligned.
template <bool Imag>
void ownsRealOrImag_64fc(const Zyl64fc* s, double* d, int64_t n)
{
    int64_t i = 0;
#if defined(__SSE2__)
    // _mm_stream_pd faults on an address that is not 16-byte aligned. When d sits 8 bytes past a
    // boundary, writing one element by itself brings d + 1 onto the next one. s[0] exists because
    // ownsPlaneBody has rejected lengths below 1.
    if ((reinterpret_cast<uintptr_t>(d) & 15) == 8) {
        d[0] = Imag ? s[0].im : s[0].re;
        i = 1;
    }
    // The alignment is tested again because a d that is not even 8-byte aligned cannot be brought
    // to a boundary by whole doubles; such a destination goes to the plain loop. The length test
    // counts what is left after the first element: 174770 elements still take the plain loop,
    // 174771 stream.
    if ((reinterpret_cast<uintptr_t>(d + i) & 15) == 0 && n - i > 174770) {
        const double* p = &s[0].re;
        for (; i + 2 <= n; i += 2) {
            // a holds (re, im) of element i and b that of element i + 1. The low unpack gives the
            // two real parts, the high unpack the two imaginary parts, in order.
            const __m128d a = _mm_loadu_pd(p + 2 * i), b = _mm_loadu_pd(p + 2 * i + 2);
            _mm_stream_pd(d + i, Imag ? _mm_unpackhi_pd(a, b) : _mm_unpacklo_pd(a, b));
        }
        // Streaming stores are weakly ordered; without the fence another thread could see a later
        // store of this one before the plane's data.
        _mm_sfence();
    }
#endif
    // Takes the whole run when nothing was streamed, otherwise the odd element left over. With an
    // aligned d and n = 200001, elements 0..199999 stream and element 200000 is written here.
    for (; i < n; ++i)
        d[i] = Imag ? s[i].im : s[i].re;
}

// Fills both planes in one pass, reading both parts of an element before storing either.
void ownsCplxToReal_64fc(const Zyl64fc* s, double* re, double* im, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const double r = s[i].re, m = s[i].im;
        re[i] = r;
        im[i] = m;
    }
}

// The counterpart of ownsConjBody for kernels whose destination holds scalars, with the same
// checks in the same order.
template <class C, class T, void (*Kernel)(const C*, T*, int64_t)>
StatusCode ownsPlaneBody(const C* s, T* d, int32_t len)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    Kernel(s, d, len);
    return StatusOk;
}

// Both planes are required here, unlike in ownsRealToCplxBody, where one source plane may be null.
template <class C, class T>
StatusCode ownsCplxToRealBody(const C* s, T* re, T* im, int32_t len)
{
    if (!s || !re || !im)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The choice must be made at compile time: ownsCplxToReal_64fc accepts double planes alone, so
    // that call would not compile for int16_t or float.
    if constexpr (sizeof(T) == 8) {
        ownsCplxToReal_64fc(s, re, im, len);
    } else {
        // Two passes: the source is read again for im after re has been written in full, so re
        // must not overlap s.
        ownsReal(s, re, len);
        ownsImag(s, im, len);
    }
    return StatusOk;
}

// A missing plane (null) is written as zeros (+0.0). Each element's parts
// are read before it is written, so a destination overlapping a source gives
// the results of one element at a time in ascending order.
template <class T, class C>
StatusCode ownsRealToCplxBody(const T* re, const T* im, C* d, int64_t len)
{
    // The order of the tests decides the status: with a valid d, a length below 1 is reported as
    // StatusBadSize even when both sources are null.
    if (!d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (!re && !im)
        return StatusNullPointer;
    // The planes present are sorted out once, outside the loops, so no element pays for a null
    // test.
    if (re && im) {
        for (int64_t i = 0; i < len; ++i) {
            const T r = re[i], m = im[i];
            d[i].re = r;
            d[i].im = m;
        }
    } else if (re) {
        for (int64_t i = 0; i < len; ++i) {
            const T r = re[i];
            d[i].re = r;
            d[i].im = T(0);
        }
    } else {
        // re is null here and im is not, since two null sources were rejected above.
        for (int64_t i = 0; i < len; ++i) {
            const T m = im[i];
            d[i].re = T(0);
            d[i].im = m;
        }
    }
    return StatusOk;
}

// Keeps a null plane null at any offset. Plain p + o would turn it into a non-null address from
// the second chunk on, and ownsRealToCplxBody would read from it instead of writing zeros.
template <class T>
const T* ownsAdvance(const T* p, int64_t o)
{
    return p ? p + o : p;
}

} // namespace

// d[k] is the conjugate of s[n - 1 - k], so for n = 3 the sources are taken in the order 2, 1, 0.
// s and d must not overlap: in place, the second half would read elements the first half has
// already replaced.
void ownsConjFlip_16sc(const Zyl16sc* s, Zyl16sc* d, int64_t n)
{
    for (int64_t k = 0; k < n; ++k) {
        const Zyl16sc v = s[n - 1 - k];
        d[k].re = v.re;
        d[k].im = ownsNegSat16(v.im);
    }
}

// Reverses whole 64-bit elements, so re and im keep their places inside each one. The ranges must
// not overlap, as for 16sc.
void ownsConjFlip_32fc(const Zyl32fc* s, Zyl32fc* d, int64_t n)
{
    const u64a4* x = reinterpret_cast<const u64a4*>(s);
    u64a4* y = reinterpret_cast<u64a4*>(d);
    for (int64_t k = 0; k < n; ++k)
        y[k] = x[n - 1 - k] ^ kSign64;
}

void ownsConjFlip_64fc(const Zyl64fc* s, Zyl64fc* d, int64_t n)
{
    const u64a* x = reinterpret_cast<const u64a*>(s);
    u64a* y = reinterpret_cast<u64a*>(d);
    for (int64_t k = 0; k < n; ++k) {
        // j is the source element, and its two words keep their order. For n = 3 and k = 0, words
        // 4 and 5 go to words 0 and 1.
        const int64_t j = n - 1 - k;
        y[2 * k] = x[2 * j];
        y[2 * k + 1] = x[2 * j + 1] ^ kSign64;
    }
}

extern "C" {

// ---- conjugation ----------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsConj_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len)
{
    return ownsConjBody<Zyl16sc, ownsConj_16sc>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsConj_16sc_I(Zyl16sc* pSrcDst, int32_t len)
{
    // The in-place forms pass the same pointer twice, which the forward kernels allow because they
    // load an element before storing it.
    return ownsConjBody<Zyl16sc, ownsConj_16sc>(pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsConj_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownsConjBody<Zyl32fc, ownsConj_32fc>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsConj_32fc_I(Zyl32fc* pSrcDst, int32_t len)
{
    return ownsConjBody<Zyl32fc, ownsConj_32fc>(pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsConj_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownsConjBody<Zyl64fc, ownsConj_64fc>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsConj_64fc_I(Zyl64fc* pSrcDst, int32_t len)
{
    return ownsConjBody<Zyl64fc, ownsConj_64fc>(pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsConj_32fc_L(const Zyl32fc* pSrc, Zyl32fc* pDst, int64_t len)
{
    // o counts elements, not bytes, and n fits the 32-bit entry, which does the argument checks
    // for the chunk. Conjugation treats elements independently, so cutting the vector does not
    // change the result.
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsConj_32fc(pSrc + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsConj_32fc_I_L(Zyl32fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsConj_32fc_I(pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsConj_64fc_L(const Zyl64fc* pSrc, Zyl64fc* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) { return zylsConj_64fc(pSrc + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsConj_64fc_I_L(Zyl64fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) { return zylsConj_64fc_I(pSrcDst + o, n); });
}

// A caller that splits a long reversal must mirror the offsets: destination elements o..o + n - 1
// come from the source starting at len - o - n. For len = 10, outputs 0..3 come from sources 6..9.
ZYLSIGNAL_API StatusCode zylsConjFlip_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len)
{
    return ownsConjBody<Zyl16sc, ownsConjFlip_16sc>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsConjFlip_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownsConjBody<Zyl32fc, ownsConjFlip_32fc>(pSrc, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsConjFlip_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownsConjBody<Zyl64fc, ownsConjFlip_64fc>(pSrc, pDst, len);
}

// ---- planes -------------------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsReal_16sc(const Zyl16sc* pSrc, int16_t* pDstRe, int32_t len)
{
    return ownsPlaneBody<Zyl16sc, int16_t, ownsReal<Zyl16sc, int16_t>>(pSrc, pDstRe, len);
}
ZYLSIGNAL_API StatusCode zylsReal_32fc(const Zyl32fc* pSrc, float* pDstRe, int32_t len)
{
    return ownsPlaneBody<Zyl32fc, float, ownsReal<Zyl32fc, float>>(pSrc, pDstRe, len);
}
ZYLSIGNAL_API StatusCode zylsReal_64fc(const Zyl64fc* pSrc, double* pDstRe, int32_t len)
{
    // The 64fc planes use the kernel with the streaming path; false selects the real part, true
    // the imaginary one.
    return ownsPlaneBody<Zyl64fc, double, ownsRealOrImag_64fc<false>>(pSrc, pDstRe, len);
}
ZYLSIGNAL_API StatusCode zylsImag_16sc(const Zyl16sc* pSrc, int16_t* pDstIm, int32_t len)
{
    return ownsPlaneBody<Zyl16sc, int16_t, ownsImag<Zyl16sc, int16_t>>(pSrc, pDstIm, len);
}
ZYLSIGNAL_API StatusCode zylsImag_32fc(const Zyl32fc* pSrc, float* pDstIm, int32_t len)
{
    return ownsPlaneBody<Zyl32fc, float, ownsImag<Zyl32fc, float>>(pSrc, pDstIm, len);
}
ZYLSIGNAL_API StatusCode zylsImag_64fc(const Zyl64fc* pSrc, double* pDstIm, int32_t len)
{
    return ownsPlaneBody<Zyl64fc, double, ownsRealOrImag_64fc<true>>(pSrc, pDstIm, len);
}

ZYLSIGNAL_API StatusCode zylsCplxToReal_16sc(const Zyl16sc* pSrc, int16_t* pDstRe, int16_t* pDstIm, int32_t len)
{
    return ownsCplxToRealBody(pSrc, pDstRe, pDstIm, len);
}
ZYLSIGNAL_API StatusCode zylsCplxToReal_32fc(const Zyl32fc* pSrc, float* pDstRe, float* pDstIm, int32_t len)
{
    return ownsCplxToRealBody(pSrc, pDstRe, pDstIm, len);
}
ZYLSIGNAL_API StatusCode zylsCplxToReal_64fc(const Zyl64fc* pSrc, double* pDstRe, double* pDstIm, int32_t len)
{
    return ownsCplxToRealBody(pSrc, pDstRe, pDstIm, len);
}
ZYLSIGNAL_API StatusCode zylsCplxToReal_32fc_L(const Zyl32fc* pSrc, float* pDstRe, float* pDstIm, int64_t len)
{
    // One offset serves all three pointers, since a plane holds one scalar per complex element.
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsCplxToReal_32fc(pSrc + o, pDstRe + o, pDstIm + o, n); });
}
ZYLSIGNAL_API StatusCode zylsCplxToReal_64fc_L(const Zyl64fc* pSrc, double* pDstRe, double* pDstIm, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) { return zylsCplxToReal_64fc(pSrc + o, pDstRe + o, pDstIm + o, n); });
}

// Either source may be null and its part becomes zero; two null sources are an error.
ZYLSIGNAL_API StatusCode zylsRealToCplx_16s(const int16_t* pSrcRe, const int16_t* pSrcIm, Zyl16sc* pDst, int32_t len)
{
    return ownsRealToCplxBody(pSrcRe, pSrcIm, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsRealToCplx_32f(const float* pSrcRe, const float* pSrcIm, Zyl32fc* pDst, int32_t len)
{
    return ownsRealToCplxBody(pSrcRe, pSrcIm, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsRealToCplx_64f(const double* pSrcRe, const double* pSrcIm, Zyl64fc* pDst, int32_t len)
{
    return ownsRealToCplxBody(pSrcRe, pSrcIm, pDst, len);
}
// Chunks follow the real source type: the complex destination advances twice
// as many bytes per chunk.
ZYLSIGNAL_API StatusCode zylsRealToCplx_32f_L(const float* pSrcRe, const float* pSrcIm, Zyl32fc* pDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) {
        // pDst gets the same null guard as the sources, so the 32-bit entry sees a null
        // destination as null whatever the offset.
        return zylsRealToCplx_32f(ownsAdvance(pSrcRe, o), ownsAdvance(pSrcIm, o), pDst ? pDst + o : pDst, n);
    });
}
ZYLSIGNAL_API StatusCode zylsRealToCplx_64f_L(const double* pSrcRe, const double* pSrcIm, Zyl64fc* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) {
        return zylsRealToCplx_64f(ownsAdvance(pSrcRe, o), ownsAdvance(pSrcIm, o), pDst ? pDst + o : pDst, n);
    });
}

} // extern "C"
