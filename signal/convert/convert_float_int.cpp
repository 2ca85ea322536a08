// Floating point to integers: x * 2^-sf, rounded by the mode, saturated.
//
// Every step is exact and independent of the caller's MXCSR: the scaling
// multiplies by powers of two (two of them where 2^-sf itself is out of
// range), the rounding uses the rounding instruction's own mode, and mode 2
// (half away from zero) compares the exact fraction v - trunc(v) with one
// half instead of adding 0.5, which could round up. NaN elements are
// recognised by their bits and replaced before any arithmetic (by 0 or an
// infinity, which the saturation turns into the value each function gives a
// NaN), so no element raises the invalid-operation flag.
//
// Kernels go from the first element to the last and store a step's results
// only after reading its sources; destinations are never wider than
// sources, so the destination may be the source itself.
#include "zylsignal.h"

#include "signal/convert/int24.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

enum class Rnd { Zero, Near, Away };

// Destinations: element type and bounds. The 24-bit ones are computed as
// int32 and stored as three bytes.
struct D8s { using T = int8_t; static constexpr int64_t lo = -128, hi = 127; };
struct D8u { using T = uint8_t; static constexpr int64_t lo = 0, hi = 255; };
struct D16s { using T = int16_t; static constexpr int64_t lo = -32768, hi = 32767; };
struct D16u { using T = uint16_t; static constexpr int64_t lo = 0, hi = 65535; };
struct D24s { using T = uint8_t; static constexpr int64_t lo = -8388608, hi = 8388607; };
struct D24u { using T = uint8_t; static constexpr int64_t lo = 0, hi = 16777215; };
struct D32s { using T = int32_t; static constexpr int64_t lo = INT32_MIN, hi = INT32_MAX; };
struct D64s { using T = int64_t; static constexpr int64_t lo = INT64_MIN, hi = INT64_MAX; };

template <class D>
inline constexpr bool kPacked24 = std::is_same_v<D, D24s> || std::is_same_v<D, D24u>;

template <class F>
inline constexpr int kMantBits = std::numeric_limits<F>::digits;

// 2^k for an exponent in the normal range of F.
template <class F>
F pow2(int k)
{
    if constexpr (sizeof(F) == 4) {
        const uint32_t b = uint32_t(k + 127) << 23;
        F x;
        std::memcpy(&x, &b, 4);
        return x;
    } else {
        const uint64_t b = uint64_t(k + 1023) << 52;
        F x;
        std::memcpy(&x, &b, 8);
        return x;
    }
}

// x * 2^-sf as x * s1 * s2, both normal powers of two, exact wherever the
// integer result depends on it: beyond the range of single powers the second
// factor takes the rest, clamped where every result is already decided (all
// below one half, or all nonzero ones saturated).
template <class F>
struct Scale {
    F s1, s2;
};

template <class F>
Scale<F> scaleOf(int32_t sfIn)
{
    constexpr int emax = std::numeric_limits<F>::max_exponent - 1; // 127, 1023
    constexpr int emin = std::numeric_limits<F>::min_exponent - 1; // -126, -1022
    const int64_t e = -int64_t(sfIn);                             // multiply by 2^e
    if (e > emax)
        return {pow2<F>(emax), pow2<F>(int(std::min<int64_t>(e, 2 * emax) - emax))};
    if (e < emin)
        return {pow2<F>(emin), pow2<F>(int(std::max<int64_t>(e, emin - 4) - emin))};
    return {pow2<F>(int(e)), F(1)};
}

template <class F>
inline bool isNaNBits(F x)
{
    if constexpr (sizeof(F) == 4) {
        uint32_t b;
        std::memcpy(&b, &x, 4);
        return (b & 0x7FFFFFFFu) > 0x7F800000u;
    } else {
        uint64_t b;
        std::memcpy(&b, &x, 8);
        return (b & 0x7FFFFFFFFFFFFFFFull) > 0x7FF0000000000000ull;
    }
}

// Bounds of D in F: the clamp before rounding keeps every value finite and
// within one of the bounds (such values saturate either way); hi itself is
// exact in F unless D is as wide as F's significand.
template <class F, class D>
struct Bounds {
    static constexpr F preLo = F(double(D::lo) - 1.0);
    static constexpr F preHi = F(double(D::hi) + 1.0);
    static constexpr F lo = F(D::lo);
    static constexpr bool hiExact = D::hi < (int64_t(1) << kMantBits<F>);
};

template <Rnd R, class F>
inline F roundScalar(F v)
{
    if constexpr (R == Rnd::Zero) {
        return std::trunc(v);
    } else if constexpr (R == Rnd::Near) {
        return __builtin_roundeven(v);
    } else {
        const F t = std::trunc(v);
        return std::fabs(v - t) >= F(0.5) ? t + std::copysign(F(1), v) : t;
    }
}

// One element: the reference for the vector steps and the path of the tails.
template <class D, Rnd R, class F>
inline int64_t convertOne(F x, Scale<F> sc, F nanSubst)
{
    using B = Bounds<F, D>;
    if (isNaNBits(x))
        x = nanSubst;
    F v = x * sc.s1 * sc.s2;
    v = v < B::preLo ? B::preLo : (v > B::preHi ? B::preHi : v);
    const F r = roundScalar<R>(v);
    if (r >= B::preHi)
        return D::hi;
    if (r <= B::lo)
        return D::lo;
    return static_cast<int64_t>(r);
}

template <class D>
inline void storeOne(typename D::T* d, int64_t i, int64_t v)
{
    if constexpr (kPacked24<D>)
        ownsStore24(d + 3 * i, int32_t(v));
    else
        d[i] = static_cast<typename D::T>(v);
}

#if defined(__AVX2__)

template <Rnd R>
inline __m256 roundVec(__m256 v)
{
    if constexpr (R == Rnd::Zero) {
        return _mm256_round_ps(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    } else if constexpr (R == Rnd::Near) {
        return _mm256_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    } else {
        const __m256 sign = _mm256_set1_ps(-0.0f);
        const __m256 t = _mm256_round_ps(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256 frac = _mm256_andnot_ps(sign, _mm256_sub_ps(v, t));
        const __m256 up = _mm256_cmp_ps(frac, _mm256_set1_ps(0.5f), _CMP_GE_OQ);
        const __m256 one = _mm256_or_ps(_mm256_and_ps(v, sign), _mm256_set1_ps(1.0f));
        return _mm256_add_ps(t, _mm256_and_ps(up, one));
    }
}

template <Rnd R>
inline __m256d roundVec(__m256d v)
{
    if constexpr (R == Rnd::Zero) {
        return _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    } else if constexpr (R == Rnd::Near) {
        return _mm256_round_pd(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    } else {
        const __m256d sign = _mm256_set1_pd(-0.0);
        const __m256d t = _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256d frac = _mm256_andnot_pd(sign, _mm256_sub_pd(v, t));
        const __m256d up = _mm256_cmp_pd(frac, _mm256_set1_pd(0.5), _CMP_GE_OQ);
        const __m256d one = _mm256_or_pd(_mm256_and_pd(v, sign), _mm256_set1_pd(1.0));
        return _mm256_add_pd(t, _mm256_and_pd(up, one));
    }
}

// Eight floats to eight int32 lanes holding the saturated results.
template <class D, Rnd R>
inline __m256i lanes(const float* s, Scale<float> sc, __m256 nanSubst)
{
    using B = Bounds<float, D>;
    __m256 x = _mm256_loadu_ps(s);
    const __m256i bits = _mm256_and_si256(_mm256_castps_si256(x), _mm256_set1_epi32(0x7FFFFFFF));
    const __m256i nan = _mm256_cmpgt_epi32(bits, _mm256_set1_epi32(0x7F800000));
    x = _mm256_blendv_ps(x, nanSubst, _mm256_castsi256_ps(nan));
    __m256 v = _mm256_mul_ps(_mm256_mul_ps(x, _mm256_set1_ps(sc.s1)), _mm256_set1_ps(sc.s2));
    v = _mm256_min_ps(_mm256_max_ps(v, _mm256_set1_ps(B::preLo)), _mm256_set1_ps(B::preHi));
    __m256 r = roundVec<R>(v);
    if constexpr (B::hiExact) {
        r = _mm256_min_ps(_mm256_max_ps(r, _mm256_set1_ps(B::lo)), _mm256_set1_ps(float(D::hi)));
        return _mm256_cvttps_epi32(r);
    } else {
        // 2^31 and up (only 2^31 itself after the clamp) saturate; below it
        // the largest float is 2^31 - 128.
        const __m256 top = _mm256_cmp_ps(r, _mm256_set1_ps(B::preHi), _CMP_GE_OQ);
        const __m256i w = _mm256_cvttps_epi32(_mm256_min_ps(r, _mm256_set1_ps(2147483520.0f)));
        return _mm256_blendv_epi8(w, _mm256_set1_epi32(INT32_MAX), _mm256_castps_si256(top));
    }
}

template <class D, Rnd R>
inline __m128i lanes4(const double* s, Scale<double> sc, __m256d nanSubst)
{
    using B = Bounds<double, D>;
    static_assert(B::hiExact);
    __m256d x = _mm256_loadu_pd(s);
    const __m256i bits = _mm256_and_si256(_mm256_castpd_si256(x), _mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFll));
    const __m256i nan = _mm256_cmpgt_epi64(bits, _mm256_set1_epi64x(0x7FF0000000000000ll));
    x = _mm256_blendv_pd(x, nanSubst, _mm256_castsi256_pd(nan));
    __m256d v = _mm256_mul_pd(_mm256_mul_pd(x, _mm256_set1_pd(sc.s1)), _mm256_set1_pd(sc.s2));
    v = _mm256_min_pd(_mm256_max_pd(v, _mm256_set1_pd(B::preLo)), _mm256_set1_pd(B::preHi));
    __m256d r = roundVec<R>(v);
    r = _mm256_min_pd(_mm256_max_pd(r, _mm256_set1_pd(B::lo)), _mm256_set1_pd(double(D::hi)));
    return _mm256_cvttpd_epi32(r);
}

template <class D, Rnd R>
inline __m256i lanes(const double* s, Scale<double> sc, __m256d nanSubst)
{
    const __m128i a = lanes4<D, R>(s, sc, nanSubst);
    const __m128i b = lanes4<D, R>(s + 4, sc, nanSubst);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1);
}

// Eight int32 lanes, already within D's bounds, to D.
template <class D>
inline void store8(typename D::T* d, __m256i w)
{
    const __m128i lo = _mm256_castsi256_si128(w), hi = _mm256_extracti128_si256(w, 1);
    if constexpr (std::is_same_v<D, D8s>) {
        const __m128i p = _mm_packs_epi32(lo, hi);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packs_epi16(p, p));
    } else if constexpr (std::is_same_v<D, D8u>) {
        const __m128i p = _mm_packs_epi32(lo, hi);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(p, p));
    } else if constexpr (std::is_same_v<D, D16s>) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packs_epi32(lo, hi));
    } else if constexpr (std::is_same_v<D, D16u>) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi32(lo, hi));
    } else if constexpr (std::is_same_v<D, D32s>) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), w);
    } else {
        ownsStore24x8(d, w);
    }
}

template <class F>
inline auto splat(F x)
{
    if constexpr (sizeof(F) == 4)
        return _mm256_set1_ps(x);
    else
        return _mm256_set1_pd(x);
}

#endif // __AVX2__

template <class F, class D, Rnd R>
__attribute__((noinline)) void convertKernel(const F* s, typename D::T* d, int64_t n, Scale<F> sc, F nanSubst)
{
    int64_t i = 0;
#if defined(__AVX2__)
    if constexpr (!std::is_same_v<D, D64s>) {
        const auto nanV = splat(nanSubst);
        for (; i + 8 <= n; i += 8) {
            const __m256i w = lanes<D, R>(s + i, sc, nanV);
            store8<D>(d + (kPacked24<D> ? 3 * i : i), w);
        }
    }
#endif
    for (; i < n; ++i)
        storeOne<D>(d, i, convertOne<D, R>(s[i], sc, nanSubst));
}

// What a NaN element gives, as the value it is replaced by before scaling.
enum class NaNGives { Zero, Min, Max };

template <class F>
F substitute(NaNGives g)
{
    return g == NaNGives::Zero ? F(0) : (g == NaNGives::Min ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity());
}

// Mode 0 toward zero, 1 to nearest even, anything else half away from zero
// (callers refuse the values they do not accept first).
template <class F, class D>
void ownsConvertFloatInt(const F* s, typename D::T* d, int64_t n, int mode, int32_t sf, NaNGives nan)
{
    const Scale<F> sc = scaleOf<F>(sf);
    const F sub = substitute<F>(nan);
    if (mode == RoundZero)
        convertKernel<F, D, Rnd::Zero>(s, d, n, sc, sub);
    else if (mode == RoundNear)
        convertKernel<F, D, Rnd::Near>(s, d, n, sc, sub);
    else
        convertKernel<F, D, Rnd::Away>(s, d, n, sc, sub);
}

bool modeAccepted(int mode)
{
    return mode == RoundZero || mode == RoundNear || mode == RoundFinancial;
}

// NaN of the 64f kernels: the minimum (0 for unsigned) in modes 0 and 1, the
// maximum in every other mode.
NaNGives nanOf64fNarrow(int mode)
{
    return mode == RoundZero || mode == RoundNear ? NaNGives::Min : NaNGives::Max;
}

} // namespace

extern "C" {

// ---- single precision --------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsConvert_32f8s_Sfs(const float* pSrc, int8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (!modeAccepted(rndMode))
        return StatusBadMode;
    ownsConvertFloatInt<float, D8s>(pSrc, pDst, len, rndMode, scaleFactor, NaNGives::Zero);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32f8u_Sfs(const float* pSrc, uint8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (!modeAccepted(rndMode))
        return StatusBadMode;
    ownsConvertFloatInt<float, D8u>(pSrc, pDst, len, rndMode, scaleFactor, NaNGives::Zero);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32f16s_Sfs(const float* pSrc, int16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<float, D16s>(pSrc, pDst, len, rndMode, scaleFactor, NaNGives::Min);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32f16u_Sfs(const float* pSrc, uint16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<float, D16u>(pSrc, pDst, len, rndMode, scaleFactor, NaNGives::Zero);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32f32s_Sfs(const float* pSrc, int32_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (!modeAccepted(rndMode))
        return StatusBadMode;
    ownsConvertFloatInt<float, D32s>(pSrc, pDst, len, rndMode, scaleFactor, NaNGives::Zero);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32f24s_Sfs(const float* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<float, D24s>(pSrc, pDst, len, RoundNear, scaleFactor, NaNGives::Zero);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32f24u_Sfs(const float* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<float, D24u>(pSrc, pDst, len, RoundNear, scaleFactor, NaNGives::Zero);
    return StatusOk;
}

// ---- double precision --------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsConvert_64f8s_Sfs(const double* pSrc, int8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<double, D8s>(pSrc, pDst, len, rndMode, scaleFactor, nanOf64fNarrow(rndMode));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_64f8u_Sfs(const double* pSrc, uint8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<double, D8u>(pSrc, pDst, len, rndMode, scaleFactor, nanOf64fNarrow(rndMode));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_64f16s_Sfs(const double* pSrc, int16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<double, D16s>(pSrc, pDst, len, rndMode, scaleFactor, nanOf64fNarrow(rndMode));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_64f16u_Sfs(const double* pSrc, uint16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<double, D16u>(pSrc, pDst, len, rndMode, scaleFactor, nanOf64fNarrow(rndMode));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_64f32s_Sfs(const double* pSrc, int32_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (!modeAccepted(rndMode))
        return StatusBadMode;
    ownsConvertFloatInt<double, D32s>(pSrc, pDst, len, rndMode, scaleFactor, NaNGives::Zero);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_64f64s_Sfs(const double* pSrc, int64_t* pDst, uint32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len == 0)
        return StatusBadSize;
    if (!modeAccepted(rndMode))
        return StatusBadMode;
    ownsConvertFloatInt<double, D64s>(pSrc, pDst, int64_t(len), rndMode, scaleFactor, NaNGives::Zero);
    return StatusOk;
}

} // extern "C"
