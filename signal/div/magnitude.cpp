// Magnitude sqrt(re^2 + im^2) of complex data held as two planes or as one
// interleaved vector.
#include "zylsignal.h"

#include "signal/div/cplx16.h"
#include "signal/div/magnitude.h"
#include "signal/frame/length64.h"
#include "signal/fp/fpcontrol.h"
#include "signal/vm/vmcalls.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// The single-precision magnitudes mask every floating-point exception for
// their work; on leaving, the caller's register comes back with the
// overflow and precision flags the computation raised added to its own.
// Reading the register back is slow on some processors (it costs as much as
// a short vector's work), loading it is not, so a kernel that knows its
// data tells the guard:
// - quiet(): no part could raise a flag but overflow and precision; when the
//   caller had every exception masked, the register already holds exactly
//   what the caller must get back;
// - settle(): no sum of squares reached the largest finite single, so
//   nothing overflowed; when the caller had every exception masked and the
//   precision flag already raised, what it must get back is the register it
//   had, which is loaded (dropping any underflow, denormal or invalid flag
//   the work raised).
class MagnitudeFpGuard {
public:
    MagnitudeFpGuard() : saved_(ownsGetMxcsr()), masked_((saved_ & 0x1F80u) == 0x1F80u)
    {
        if (!masked_)
            ownsSetMxcsr((saved_ & 0xFFC0u) | 0x1F80u);
    }
    ~MagnitudeFpGuard()
    {
        if (done_)
            return;
        const uint32_t now = ownsGetMxcsr();
        const uint32_t back = saved_ | (now & 0x28u);
        if (now != back)
            ownsSetMxcsr(back);
    }
    void quiet() { done_ = masked_; }
    void settle(bool noOverflow)
    {
        if (noOverflow && masked_ && (saved_ & 0x20u)) {
            ownsSetMxcsr(saved_);
            done_ = true;
        }
    }
    MagnitudeFpGuard(const MagnitudeFpGuard&) = delete;
    MagnitudeFpGuard& operator=(const MagnitudeFpGuard&) = delete;

private:
    uint32_t saved_;
    bool masked_;
    bool done_ = false;
};

// A part whose square, sum and root can raise no flag but overflow and
// precision: 0, or a magnitude from 2^-63 (its square is then normal) up to
// infinity. Denormal, underflowing and NaN parts are not.
inline bool ownsQuietPart(float x)
{
    const uint32_t b = std::bit_cast<uint32_t>(x) & 0x7FFFFFFFu;
    return b == 0 || (b >= 0x20000000u && b <= 0x7F800000u);
}

// Below the largest finite single's bit pattern. An overflowing square or
// sum is that value or infinity in every rounding direction, and a sum of
// squares is at least its square; a NaN sum is above it too.
constexpr uint32_t kBelowMaxSingle = 0x7F7FFFFEu;

// s = re*re + im*im with one fused multiply-add (im*im rounded first), then
// the correctly rounded root: +Inf where a part is infinite or the squares
// overflow, NaN for a NaN part.
void ownsMagnitude_32f(const float* re, const float* im, float* dst, int64_t len)
{
    const MagnitudeFpGuard guard;
    for (int64_t i = 0; i < len; ++i)
        dst[i] = std::sqrt(std::fma(re[i], re[i], im[i] * im[i]));
}

#if defined(__AVX2__)
// What the interleaved kernel watches on the way, for its guard. Parts:
// the running unsigned minimum and signed maximum of |x| - 1 over the parts
// (integer operations, which raise no flag): a zero part maps to all ones
// and changes neither, a part below 2^-63 leaves lo below 0x1FFFFFFF, a NaN
// leaves hi above 0x7F7FFFFF. Sums: the running unsigned maximum of the
// sums' bit patterns, one operation a group where the parts take eight.
struct MagnitudePartWatch {
    __m256i lo = _mm256_set1_epi32(-1), hi = _mm256_set1_epi32(-1);
    void parts(__m256 a, __m256 b)
    {
        const __m256i absMask = _mm256_set1_epi32(0x7FFFFFFF), one = _mm256_set1_epi32(1);
        const __m256i ya = _mm256_sub_epi32(_mm256_and_si256(_mm256_castps_si256(a), absMask), one);
        const __m256i yb = _mm256_sub_epi32(_mm256_and_si256(_mm256_castps_si256(b), absMask), one);
        lo = _mm256_min_epu32(lo, _mm256_min_epu32(ya, yb));
        hi = _mm256_max_epi32(hi, _mm256_max_epi32(ya, yb));
    }
    void sums(__m256) {}
    bool quiet() const
    {
        const __m256i tiny = _mm256_cmpeq_epi32(_mm256_min_epu32(lo, _mm256_set1_epi32(0x1FFFFFFE)), lo);
        const __m256i nan = _mm256_cmpgt_epi32(hi, _mm256_set1_epi32(0x7F7FFFFF));
        const __m256i bad = _mm256_or_si256(tiny, nan);
        return _mm256_testz_si256(bad, bad);
    }
};
struct MagnitudeSumWatch {
    __m256i top = _mm256_setzero_si256();
    void parts(__m256, __m256) {}
    void sums(__m256 s) { top = _mm256_max_epu32(top, _mm256_castps_si256(s)); }
    bool noOverflow() const
    {
        const __m256i limit = _mm256_set1_epi32(static_cast<int>(kBelowMaxSingle));
        return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_max_epu32(top, limit), limit)) == -1;
    }
};

// Magnitudes of the eight elements whose parts are a (0..3) and b (4..7).
template <class Watch>
inline __m256 ownsMagnitude8_32fc(__m256 a, __m256 b, Watch& w)
{
    w.parts(a, b);
    const __m256 re = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
    const __m256 im = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    const __m256 s = _mm256_fmadd_ps(re, re, _mm256_mul_ps(im, im));
    w.sums(s);
    return ownsUnpermute8(_mm256_sqrt_ps(s));
}

template <class Watch>
inline __m256 ownsMagnitude8_32fc(const float* q, Watch& w)
{
    return ownsMagnitude8_32fc(_mm256_loadu_ps(q), _mm256_loadu_ps(q + 8), w);
}

// Eight a step; the last eight are computed first and stored last, so the
// group before them may share elements with them (written twice with the
// same values). Below eight, masked loads and stores: the lanes past the
// end read as zeros, whose magnitudes raise nothing and are not stored.
template <class Watch>
inline void ownsMagnitudeGroups_32fc(const float* p, float* dst, int64_t len, Watch& w)
{
    if (len < 8) {
        const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i parts = _mm256_set1_epi32(static_cast<int>(2 * len));
        const __m256i ma = _mm256_cmpgt_epi32(parts, lane);
        const __m256i mb = _mm256_cmpgt_epi32(parts, _mm256_add_epi32(lane, _mm256_set1_epi32(8)));
        const __m256i md = _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(len)), lane);
        const __m256 m = ownsMagnitude8_32fc(_mm256_maskload_ps(p, ma), _mm256_maskload_ps(p + 8, mb), w);
        _mm256_maskstore_ps(dst, md, m);
        return;
    }
    const int64_t last = len - 8;
    const __m256 tail = ownsMagnitude8_32fc(p + 2 * last, w);
    for (int64_t i = 0; i < last; i += 8)
        _mm256_storeu_ps(dst + i, ownsMagnitude8_32fc(p + 2 * i, w));
    _mm256_storeu_ps(dst + last, tail);
}
#endif

// Short vectors check their parts on the way (from 25 elements on the check
// costs more than loading the register), longer ones their sums. Inlined
// into its one export: at a few elements the call is mostly its fixed costs.
inline __attribute__((always_inline)) void ownsMagnitude_32fc(const Zyl32fc* src, float* dst, int64_t len)
{
    MagnitudeFpGuard guard;
    const float* p = &src[0].re;
#if defined(__AVX2__)
    if (len <= 24) {
        MagnitudePartWatch w;
        ownsMagnitudeGroups_32fc(p, dst, len, w);
        if (w.quiet())
            guard.quiet();
    } else {
        MagnitudeSumWatch w;
        ownsMagnitudeGroups_32fc(p, dst, len, w);
        guard.settle(w.noOverflow());
    }
#else
    bool quiet = true;
    uint32_t top = 0;
    for (int64_t i = 0; i < len; ++i) {
        quiet = quiet && ownsQuietPart(p[2 * i]) && ownsQuietPart(p[2 * i + 1]);
        const float s = std::fma(p[2 * i], p[2 * i], p[2 * i + 1] * p[2 * i + 1]);
        top = std::max(top, std::bit_cast<uint32_t>(s));
        dst[i] = std::sqrt(s);
    }
    if (quiet)
        guard.quiet();
    else
        guard.settle(top <= kBelowMaxSingle);
#endif
}

void ownsMagnitude_64f(const double* re, const double* im, double* dst, int64_t len)
{
    for (int64_t i = 0; i < len; ++i)
        dst[i] = std::sqrt(std::fma(re[i], re[i], im[i] * im[i]));
}

// The exact integer power, rounded once to single precision, then its
// root: (-32768, -32768) gives sqrt(2^31) = 46340.95.
template <class Src>
void ownsMagnitude16_32f(Src s, float* dst, int64_t len)
{
    const MagnitudeFpGuard guard;
    for (int64_t i = 0; i < len; ++i) {
        const int32_t re = s.real(i), im = s.imag(i);
        const int32_t p = int32_t(uint32_t(re * re) + uint32_t(im * im)); // 2^31 wraps to -2^31
        dst[i] = std::sqrt(std::fabs(float(p)));
    }
}

void ownsMagnitude_16s32f(const int16_t* re, const int16_t* im, float* dst, int64_t len)
{
    ownsMagnitude16_32f(Planar16s{re, im}, dst, len);
}
void ownsMagnitude_16sc32f(const Zyl16sc* src, float* dst, int64_t len)
{
    ownsMagnitude16_32f(Interleaved16sc{src}, dst, len);
}

// Complex 32-bit: in blocks of 128 on the stack, s = re*re + im*im in double
// (each square and the sum rounded), the correctly rounded root, then the
// conversion to 32 bits with scale factor sf and rounding to nearest even.
// The multiplier 2^-sf is exact for every sf that can change a result: from
// 1022 on every root scales below one half, from -1023 down every nonzero
// root saturates.
void ownsSqrtInPlace_64f(double* v, int n)
{
    for (int i = 0; i < n; ++i)
        v[i] = std::sqrt(v[i]);
}

void ownsMagnitude_32sc_Sfs(const Zyl32sc* src, int32_t* dst, int64_t len, int sf)
{
    const int k = sf < -1023 ? -1023 : (sf > 1022 ? 1022 : sf);
    const double scale = std::ldexp(1.0, -k);
    constexpr int kBlock = 128;
    double block[kBlock];
    for (int64_t off = 0; off < len; off += kBlock) {
        const int n = int(len - off < kBlock ? len - off : kBlock);
        for (int i = 0; i < n; ++i) {
            const double re = src[off + i].re, im = src[off + i].im;
            block[i] = re * re + im * im;
        }
        ownsSqrtInPlace_64f(block, n);
        for (int i = 0; i < n; ++i) {
            double v = __builtin_roundeven(block[i] * scale);
            v = v > 2147483647.0 ? 2147483647.0 : v;
            dst[off + i] = static_cast<int32_t>(v);
        }
    }
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsMagnitude_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsMagnitude_32f(pSrcRe, pSrcIm, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsMagnitude_64f(pSrcRe, pSrcIm, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsMagnitude_16s32f(pSrcRe, pSrcIm, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckPlanes(pSrcRe, pSrcIm, pDst, len))
        return st;
    ownsMagnitude_16s_Sfs(pSrcRe, pSrcIm, pDst, len, scaleFactor);
    return StatusOk;
}
// The kernel runs inline and the export starts on a 64-byte boundary: at a
// few elements the call is mostly its fixed costs.
ZYLSIGNAL_API __attribute__((aligned(64))) StatusCode zylsMagnitude_32fc(const Zyl32fc* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsMagnitude_32fc(pSrc, pDst, len);
    return StatusOk;
}
// The complex modulus of the vector-math library (its middle slot): the
// length is tested before the pointers, and its status is returned.
ZYLSIGNAL_API StatusCode zylsMagnitude_64fc(const Zyl64fc* pSrc, double* pDst, int32_t len)
{
    return ownsVmCallAbs_64fc_A50(pSrc, pDst, len);
}

ZYLSIGNAL_API StatusCode zylsMagnitude_16sc32f(const Zyl16sc* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsMagnitude_16sc32f(pSrc, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_16sc_Sfs(const Zyl16sc* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsMagnitude_16sc_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_32sc_Sfs(const Zyl32sc* pSrc, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckVector(pSrc, pDst, len))
        return st;
    ownsMagnitude_32sc_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsMagnitude_32f_L(const float* pSrcRe, const float* pSrcIm, float* pDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t off, int32_t n) { return zylsMagnitude_32f(pSrcRe + off, pSrcIm + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsMagnitude_32fc_L(const Zyl32fc* pSrc, float* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t off, int32_t n) { return zylsMagnitude_32fc(pSrc + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsMagnitude_64f_L(const double* pSrcRe, const double* pSrcIm, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t off, int32_t n) { return zylsMagnitude_64f(pSrcRe + off, pSrcIm + off, pDst + off, n); });
}
ZYLSIGNAL_API StatusCode zylsMagnitude_64fc_L(const Zyl64fc* pSrc, double* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t off, int32_t n) { return zylsMagnitude_64fc(pSrc + off, pDst + off, n); });
}

} // extern "C"
