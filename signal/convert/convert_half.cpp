// Half-precision conversions: widening to single precision, narrowing from
// it, and halves to scaled 16-bit integers.
#include "zylsignal.h"

#include "signal/convert/half.h"
#include "signal/fp/fpcontrol.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>

// ---- kernels -------------------------------------------------------------------

#if defined(__F16C__)

__attribute__((noinline)) void ownsWidenHalf_F16c(const uint16_t* s, float* d, int64_t n)
{
    // Each pass leaves fewer elements than its own width, so the 8 and 4 steps run at most once: n
    // = 31 goes as 16, 8, 4 and then three single elements. Source and destination must not
    // overlap, since results take twice the room of their inputs.
    int64_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8));
        _mm256_storeu_ps(d + i, _mm256_cvtph_ps(a));
        _mm256_storeu_ps(d + i + 8, _mm256_cvtph_ps(b));
    }
    if (i + 8 <= n) {
        _mm256_storeu_ps(d + i, _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i))));
        i += 8;
    }
    if (i + 4 <= n) {
        // Loads just 8 bytes, the four halves still known to exist; a full 16-byte load could read
        // past the source.
        _mm_storeu_ps(d + i, _mm_cvtph_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i))));
        i += 4;
    }
    for (; i < n; ++i)
        d[i] = _cvtsh_ss(s[i]);
}

namespace {

// Imm is a template parameter because the conversion intrinsics take their rounding mode as a
// compile-time constant.
template <int Imm>
void narrowF16c(const float* s, uint16_t* d, int64_t n)
{
    int64_t i = 0;
    for (; i + 16 <= n; i += 16) {
        // Both loads come before the stores, which is what lets d share the address of s: later
        // blocks write at byte 2 * i while reading from byte 4 * i, so unread input stays intact.
        const __m256 a = _mm256_loadu_ps(s + i);
        const __m256 b = _mm256_loadu_ps(s + i + 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm256_cvtps_ph(a, Imm));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8), _mm256_cvtps_ph(b, Imm));
    }
    if (i + 8 <= n) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm256_cvtps_ph(_mm256_loadu_ps(s + i), Imm));
        i += 8;
    }
    if (i + 4 <= n) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_cvtps_ph(_mm_loadu_ps(s + i), Imm));
        i += 4;
    }
    for (; i < n; ++i)
        d[i] = _cvtss_sh(s[i], Imm);
}

} // namespace

__attribute__((noinline)) void ownsNarrowHalf_F16c(const float* s, uint16_t* d, int64_t n, bool nearest)
{
    // Turns the run-time flag into one of two instantiations. The mode is encoded in the
    // instruction, so the rounding direction in MXCSR plays no part.
    if (nearest)
        narrowF16c<_MM_FROUND_TO_NEAREST_INT>(s, d, n);
    else
        narrowF16c<_MM_FROUND_TO_ZERO>(s, d, n);
}

#else

// Without F16C in the build the name still exists and yields the same bits through the integer
// form, so callers need no conditional code.
void ownsWidenHalf_F16c(const uint16_t* s, float* d, int64_t n)
{
    ownsWidenHalf_Emulated(s, d, n);
}

void ownsNarrowHalf_F16c(const float* s, uint16_t* d, int64_t n, bool nearest)
{
    ownsNarrowHalf_Emulated(s, d, n, nearest);
}

#endif

// Cannot run in place, as __restrict promises the compiler: writing d[0] would already cover s[0]
// and s[1] before s[1] is read.
void ownsWidenHalf_Emulated(const uint16_t* __restrict s, float* __restrict d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const uint32_t f = ownsHalfToFloatBits(s[i]);
        std::memcpy(d + i, &f, 4);
    }
}

namespace {

template <bool Nearest>
void narrowEmulated(const float* s, uint16_t* d, int64_t n)
{
    // Element by element in ascending order: in place each source element is
    // read before the half at its address (or below it) is written.
    for (int64_t i = 0; i < n; ++i)
        d[i] = ownsFloatToHalfBits<Nearest>(ownsFloatBits(s[i]));
}

// Halves to 16-bit integers: h * 2^-sf rounded (to nearest even or toward
// zero) and saturated, NaN to 0. Exact integer arithmetic on the half's
// fields, for every scale factor.
template <bool Nearest>
inline int16_t halfToInt16(uint32_t h, int64_t sf)
{
    // Dropping the sign makes the classes contiguous: 0 is either zero, 0x7C00 is infinity, and
    // anything above is a NaN.
    const uint32_t a = h & 0x7FFFu;
    if (a > 0x7C00u || a == 0)
        return 0;
    const bool neg = (h & 0x8000u) != 0;
    // The negative side reaches one further, so -32768 is produced exactly and not clamped to
    // -32767.
    const uint32_t limit = neg ? 32768u : 32767u;
    uint32_t mag;
    if (a == 0x7C00u) {
        mag = limit;
    } else {
        const uint32_t e = a >> 10;
        const uint32_t m = e ? (a & 0x3FFu) | 0x400u : a; // value m * 2^(max(e,1) - 25)
        // t is the net left shift of m. For 1.5 (0x3E00) and sf = 0: e = 15, m = 1536 and t = -10.
        // The sum is 64-bit, so extreme scale factors do not overflow it.
        const int64_t t = int64_t(e ? e : 1) - 25 - sf;
        if (t >= 0) {
            // Since m is at least 1, a shift of 16 or more exceeds either limit. Up to 15 the
            // result stays below 2^26 and is clamped further down.
            mag = t > 15 ? limit : m << t;
        } else if (t < -12) {
            mag = 0; // m < 2^11 is below half of 2^12
        } else {
            // k is 1 to 12 here, so the shift by k - 1 is defined.
            const uint32_t k = uint32_t(-t);
            uint32_t r = m;
            // Adds just under half, plus the quotient's low bit, so that ties go to even. With
            // 1.5, 1536 + 511 + 1 = 2048 and the result is 2; with 2.5 (m = 1280, k = 9), 1280 +
            // 255 + 0 = 1535 and the result is 2.
            if (Nearest)
                r += (1u << (k - 1)) - 1 + ((m >> k) & 1u);
            mag = r >> k;
        }
        mag = std::min(mag, limit);
    }
    // Negated as a 32-bit value, because a magnitude of 32768 has no positive int16_t form.
    return static_cast<int16_t>(neg ? -int32_t(mag) : int32_t(mag));
}

template <bool Nearest>
void halfToInt16Emulated(const uint16_t* s, int16_t* d, int64_t n, int64_t sf)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = halfToInt16<Nearest>(s[i], sf);
}

#if defined(__F16C__)
// The instruction path for -14 <= sf: widen exactly, scale exactly (2^-sf
// for sf up to 17, beyond which every finite half gives 0 anyway), round by
// the instruction's own mode, clamp and pack. NaN halves are replaced by 0
// before any floating-point work, so nothing raises a flag.
template <bool Nearest>
__attribute__((noinline)) void halfToInt16F16c(const uint16_t* s, int16_t* d, int64_t n, int64_t sf)
{
    constexpr int kRound = (Nearest ? _MM_FROUND_TO_NEAREST_INT : _MM_FROUND_TO_ZERO) | _MM_FROUND_NO_EXC;
    // At 17 the largest finite half, 65504, scales to about 0.49976, which is 0 in both modes. The
    // cap also keeps the exponent field built below in range; the lower bound is the caller's
    // duty.
    const int e = int(std::min<int64_t>(sf, 17));
    const __m256 scale = _mm256_set1_ps(ownsBitsFloat(uint32_t(int32_t(127 - e)) << 23));
    const __m256 lo = _mm256_set1_ps(-32768.0f), hi = _mm256_set1_ps(32767.0f);
    const __m128i magMask = _mm_set1_epi16(0x7FFF), infBits = _mm_set1_epi16(0x7C00);
    int64_t i = 0;
    for (; i + 8 <= n; i += 8) {
        __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // The signed compare is valid because the mask has cleared the top bit of every lane.
        const __m128i nan = _mm_cmpgt_epi16(_mm_and_si128(h, magMask), infBits);
        h = _mm_andnot_si128(nan, h);
        // Widened denormal halves are normal singles, and the smallest nonzero product is 2^-41,
        // so flush-to-zero or denormals-are-zero in the caller's MXCSR cannot change a result.
        __m256 v = _mm256_mul_ps(_mm256_cvtph_ps(h), scale);
        v = _mm256_round_ps(v, kRound);
        // Must precede the integer conversion: plus infinity would otherwise become the most
        // negative int32_t and pack to -32768.
        v = _mm256_min_ps(_mm256_max_ps(v, lo), hi);
        const __m256i w = _mm256_cvttps_epi32(v);
        // Packs the two 128-bit halves separately named, which keeps element order; a 256-bit pack
        // would interleave its lanes.
        const __m128i p = _mm_packs_epi32(_mm256_castsi256_si128(w), _mm256_extracti128_si256(w, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), p);
    }
    // Up to seven leftovers use the integer form with the uncapped sf, which gives the same values
    // as the vector steps.
    for (; i < n; ++i)
        d[i] = halfToInt16<Nearest>(s[i], sf);
}
#endif

} // namespace

void ownsNarrowHalf_Emulated(const float* s, uint16_t* d, int64_t n, bool nearest)
{
    if (nearest)
        narrowEmulated<true>(s, d, n);
    else
        narrowEmulated<false>(s, d, n);
}

// The path is chosen on every call; the instructions run under the reset
// MXCSR, which also keeps their flags from the caller.
void ownsWidenHalf(const uint16_t* s, float* d, int64_t n)
{
    if (ownsHalfUseF16c()) {
        // The guard must be a named object, so that it lives until the kernel has returned.
        MxcsrGuard g(kMxcsrReset);
        ownsWidenHalf_F16c(s, d, n);
    } else {
        ownsWidenHalf_Emulated(s, d, n);
    }
}

void ownsNarrowHalf(const float* s, uint16_t* d, int64_t n, bool nearest)
{
    if (ownsHalfUseF16c()) {
        MxcsrGuard g(kMxcsrReset);
        ownsNarrowHalf_F16c(s, d, n, nearest);
    } else {
        ownsNarrowHalf_Emulated(s, d, n, nearest);
    }
}

namespace {

void ownsConvert_16f16s(const uint16_t* s, int16_t* d, int64_t n, bool nearest, int64_t sf)
{
#if defined(__F16C__)
    // Scale factors below -14 go to the integer form, which takes any value. No guard is set up
    // here, unlike in the two functions above: the arithmetic is exact and the rounding mode sits
    // in the instruction.
    if (ownsHalfUseF16c() && sf >= -14) {
        if (nearest)
            halfToInt16F16c<true>(s, d, n, sf);
        else
            halfToInt16F16c<false>(s, d, n, sf);
        return;
    }
#else
    (void)ownsHalfUseF16c();
#endif
    if (nearest)
        halfToInt16Emulated<true>(s, d, n, sf);
    else
        halfToInt16Emulated<false>(s, d, n, sf);
}

} // namespace

// ---- exports -----------------------------------------------------------------------

extern "C" {

ZYLSIGNAL_API StatusCode zylsConvert_16f32f(const Zyl16f* pSrc, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsWidenHalf(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32f16f(const float* pSrc, Zyl16f* pDst, int32_t len, RoundModeCode rndMode)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Checked last, so a null pointer or a bad length is reported ahead of a bad mode.
    if (rndMode != RoundZero && rndMode != RoundNear)
        return StatusBadRoundMode;
    ownsNarrowHalf(pSrc, pDst, len, rndMode == RoundNear);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_16f16s_Sfs(const Zyl16f* pSrc, int16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Only this mode is refused; past this point RoundNear selects ties to even and any other
    // value rounds toward zero.
    if (rndMode == RoundFinancial)
        return StatusBadRoundMode;
    ownsConvert_16f16s(pSrc, pDst, len, rndMode == RoundNear, scaleFactor);
    return StatusOk;
}

} // extern "C"
