// Floating point to integers: x * 2^-sf, rounded by the mode, saturated.
//
// Every step is exact and independent of the caller's MXCSR: the scaling
// multiplies by powers of two (two of them where 2^-sf itself is out of
// range); rounding to nearest uses the rounding instruction's own mode, or
// the conversion in the caller's direction when that is to nearest; mode 2
// (half away from zero) looks at the exact fraction f = v - trunc(v) (one
// more away from zero when |f| >= 1/2) instead of adding 0.5, which could
// round up to the next integer. Nothing writes the MXCSR. A NaN element
// gets the value its function gives a NaN either from the clamp (whose
// minimum or maximum instruction returns the bound for a NaN, raising the
// invalid-operation flag, which is left set) or, when the caller has that
// exception unmasked or the value is not a bound, by being recognised by its
// bits and replaced before any arithmetic, which raises nothing.
//
// Kernels go from the first element to the last and store a step's results
// only after reading its sources; destinations are never wider than
// sources, so the destination may be the source itself.
#include "zylsignal.h"

#include "signal/convert/int24.h"
#include "signal/fp/fpcontrol.h"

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
        if constexpr (sizeof(F) == 4)
            return __builtin_roundevenf(v);
        else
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

template <class F, class D, Rnd R>
void convertScalar(const F* s, typename D::T* d, int64_t n, Scale<F> sc, F nanSubst)
{
    for (int64_t i = 0; i < n; ++i)
        storeOne<D>(d, i, convertOne<D, R>(s[i], sc, nanSubst));
}

#if defined(__AVX2__)

// Roundings of the vector steps: the truncating conversion; the rounding
// instruction to nearest; the conversion in the current direction, taken
// when that is to nearest; half away from zero as t + trunc(2 (v - t)) with
// t = trunc(v), all exact.
enum class VRnd { Zero, Near, NearMxcsr, Away };

template <VRnd R>
inline __m256i toInt(__m256 v)
{
    if constexpr (R == VRnd::Zero) {
        return _mm256_cvttps_epi32(v);
    } else if constexpr (R == VRnd::NearMxcsr) {
        return _mm256_cvtps_epi32(v);
    } else if constexpr (R == VRnd::Near) {
        return _mm256_cvttps_epi32(_mm256_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
    } else {
        const __m256 t = _mm256_round_ps(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256 f = _mm256_sub_ps(v, t);
        return _mm256_cvttps_epi32(_mm256_add_ps(t, _mm256_round_ps(_mm256_add_ps(f, f), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC)));
    }
}

template <VRnd R>
inline __m128i toInt(__m256d v)
{
    if constexpr (R == VRnd::Zero) {
        return _mm256_cvttpd_epi32(v);
    } else if constexpr (R == VRnd::NearMxcsr) {
        return _mm256_cvtpd_epi32(v);
    } else if constexpr (R == VRnd::Near) {
        return _mm256_cvttpd_epi32(_mm256_round_pd(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
    } else {
        const __m256d t = _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __m256d f = _mm256_sub_pd(v, t);
        return _mm256_cvttpd_epi32(_mm256_add_pd(t, _mm256_round_pd(_mm256_add_pd(f, f), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC)));
    }
}

// How the vector steps give NaN elements their value: Screen replaces them
// by their substitute, recognised by their bits, before any arithmetic (no
// flag raised); the others let them reach the clamp, whose minimum or
// maximum instruction returns its second operand for a NaN: the lower bound
// (ToLo) or the upper one (ToHi). Those raise the invalid-operation flag
// and run only when the caller has that exception masked.
enum class NaNWay { Screen, ToLo, ToHi };

// Eight floats to eight int32 lanes holding the saturated results. With
// integer bounds, clamping before the rounding gives what clamping after it
// would.
template <class D, VRnd R, NaNWay N>
inline __m256i lanes(const float* s, __m256 scale, __m256 nanSubst)
{
    using B = Bounds<float, D>;
    __m256 x = _mm256_loadu_ps(s);
    if constexpr (N == NaNWay::Screen) {
        const __m256i bits = _mm256_and_si256(_mm256_castps_si256(x), _mm256_set1_epi32(0x7FFFFFFF));
        const __m256i nan = _mm256_cmpgt_epi32(bits, _mm256_set1_epi32(0x7F800000));
        x = _mm256_blendv_ps(x, nanSubst, _mm256_castsi256_ps(nan));
    }
    const __m256 v = _mm256_mul_ps(x, scale);
    if constexpr (B::hiExact) {
        const __m256 lo = _mm256_set1_ps(B::lo), hi = _mm256_set1_ps(float(D::hi));
        if constexpr (N == NaNWay::ToHi)
            return toInt<R>(_mm256_max_ps(_mm256_min_ps(v, hi), lo));
        else
            return toInt<R>(_mm256_min_ps(_mm256_max_ps(v, lo), hi));
    } else {
        static_assert(N == NaNWay::Screen);
        // From 2^31 up the result saturates; below it the largest float is
        // 2^31 - 128, an integer.
        const __m256 top = _mm256_cmp_ps(v, _mm256_set1_ps(B::preHi), _CMP_GE_OQ);
        const __m256 c = _mm256_min_ps(_mm256_max_ps(v, _mm256_set1_ps(B::lo)), _mm256_set1_ps(2147483520.0f));
        return _mm256_blendv_epi8(toInt<R>(c), _mm256_set1_epi32(INT32_MAX), _mm256_castps_si256(top));
    }
}

template <class D, VRnd R, NaNWay N>
inline __m128i lanes4(const double* s, __m256d scale, __m256d nanSubst)
{
    using B = Bounds<double, D>;
    static_assert(B::hiExact);
    __m256d x = _mm256_loadu_pd(s);
    if constexpr (N == NaNWay::Screen) {
        const __m256i bits = _mm256_and_si256(_mm256_castpd_si256(x), _mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFll));
        const __m256i nan = _mm256_cmpgt_epi64(bits, _mm256_set1_epi64x(0x7FF0000000000000ll));
        x = _mm256_blendv_pd(x, nanSubst, _mm256_castsi256_pd(nan));
    }
    const __m256d v = _mm256_mul_pd(x, scale);
    const __m256d lo = _mm256_set1_pd(B::lo), hi = _mm256_set1_pd(double(D::hi));
    if constexpr (N == NaNWay::ToHi)
        return toInt<R>(_mm256_max_pd(_mm256_min_pd(v, hi), lo));
    else
        return toInt<R>(_mm256_min_pd(_mm256_max_pd(v, lo), hi));
}

template <class D, VRnd R, NaNWay N>
inline __m256i lanes(const double* s, __m256d scale, __m256d nanSubst)
{
    const __m128i a = lanes4<D, R, N>(s, scale, nanSubst);
    const __m128i b = lanes4<D, R, N>(s + 4, scale, nanSubst);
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

// Sixteen lanes (a, then b) to D, in one store where D is narrow.
template <class D>
inline void store16(typename D::T* d, __m256i a, __m256i b)
{
    if constexpr (std::is_same_v<D, D16s> || std::is_same_v<D, D16u> || std::is_same_v<D, D8s> || std::is_same_v<D, D8u>) {
        // The packs work within 128-bit halves: a0-3 b0-3 | a4-7 b4-7.
        const __m256i p = std::is_same_v<D, D16u> ? _mm256_packus_epi32(a, b) : _mm256_packs_epi32(a, b);
        const __m256i q = _mm256_permute4x64_epi64(p, 0xD8);
        if constexpr (sizeof(typename D::T) == 2) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), q);
        } else {
            const __m128i lo = _mm256_castsi256_si128(q), hi = _mm256_extracti128_si256(q, 1);
            const __m128i r = std::is_same_v<D, D8u> ? _mm_packus_epi16(lo, hi) : _mm_packs_epi16(lo, hi);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), r);
        }
    } else {
        store8<D>(d, a);
        store8<D>(d + (kPacked24<D> ? 24 : 8), b);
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

// Sixteen, then eight elements a step, the rest one by one. Each step reads
// all its sources before it stores.
template <class F, class D, VRnd R, NaNWay N, Rnd Tail>
__attribute__((noinline)) void convertKernel(const F* s, typename D::T* d, int64_t n, F scale, F nanSubst)
{
    constexpr int64_t w = kPacked24<D> ? 3 : 1; // destination elements per element
    const auto scaleV = splat(scale), nanV = splat(nanSubst);
    int64_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i a = lanes<D, R, N>(s + i, scaleV, nanV);
        const __m256i b = lanes<D, R, N>(s + i + 8, scaleV, nanV);
        store16<D>(d + w * i, a, b);
    }
    if (i + 8 <= n) {
        store8<D>(d + w * i, lanes<D, R, N>(s + i, scaleV, nanV));
        i += 8;
    }
    const Scale<F> sc{scale, F(1)};
    for (; i < n; ++i)
        storeOne<D>(d, i, convertOne<D, Tail>(s[i], sc, nanSubst));
}

#endif // __AVX2__

// What a NaN element gives: 0, the minimum (0 for unsigned destinations),
// or the minimum in modes 0 and 1 and the maximum in the others.
enum class NaNRule { Zero, Min, MinNearMaxAway };

template <class F>
F substitute(NaNRule rule, Rnd r)
{
    const F inf = std::numeric_limits<F>::infinity();
    if (rule == NaNRule::Zero)
        return F(0);
    return rule == NaNRule::MinNearMaxAway && r == Rnd::Away ? inf : -inf;
}

#if defined(__AVX2__)
template <class D, NaNRule Rule, Rnd R>
constexpr NaNWay kNaNWay = Rule == NaNRule::Zero ? (D::lo == 0 ? NaNWay::ToLo : NaNWay::Screen)
                                                 : (Rule == NaNRule::MinNearMaxAway && R == Rnd::Away ? NaNWay::ToHi : NaNWay::ToLo);

template <class F, class D, NaNRule Rule, Rnd R, VRnd V>
bool tryVector(const F* s, typename D::T* d, int64_t n, Scale<F> sc, F sub, uint32_t csr)
{
    constexpr NaNWay way = kNaNWay<D, Rule, R>;
    constexpr uint32_t kInvalidMasked = 0x80;
    if (sc.s2 != F(1) || (way != NaNWay::Screen && !(csr & kInvalidMasked)))
        return false;
    convertKernel<F, D, V, way, R>(s, d, n, sc.s1, sub);
    return true;
}
#endif

template <class F, class D, NaNRule Rule, Rnd R>
void convertRounded(const F* s, typename D::T* d, int64_t n, Scale<F> sc, uint32_t csr)
{
    const F sub = substitute<F>(Rule, R);
#if defined(__AVX2__)
    if constexpr (!std::is_same_v<D, D64s>) {
        bool done;
        if constexpr (R == Rnd::Zero)
            done = tryVector<F, D, Rule, R, VRnd::Zero>(s, d, n, sc, sub, csr);
        else if constexpr (R == Rnd::Away)
            done = tryVector<F, D, Rule, R, VRnd::Away>(s, d, n, sc, sub, csr);
        else if ((csr & kMxcsrRoundMask) == kMxcsrRoundNearest)
            done = tryVector<F, D, Rule, R, VRnd::NearMxcsr>(s, d, n, sc, sub, csr);
        else
            done = tryVector<F, D, Rule, R, VRnd::Near>(s, d, n, sc, sub, csr);
        if (done)
            return;
    }
#endif
    (void)csr;
    convertScalar<F, D, R>(s, d, n, sc, sub);
}

// Mode 0 toward zero, 1 to nearest even, anything else half away from zero
// (callers refuse the values they do not accept first). The vector steps
// take every scale factor whose power of two is a normal number; the others
// (and a caller with the invalid-operation exception unmasked, where a
// NaN would have to reach the clamp) take the element loop, as does the
// 64-bit destination, which has no vector conversion on this target.
template <class F, class D, NaNRule Rule>
void ownsConvertFloatInt(const F* s, typename D::T* d, int64_t n, int mode, int32_t sf)
{
    const Scale<F> sc = scaleOf<F>(sf);
    const uint32_t csr = ownsGetMxcsr();
    if (mode == RoundZero)
        convertRounded<F, D, Rule, Rnd::Zero>(s, d, n, sc, csr);
    else if (mode == RoundNear)
        convertRounded<F, D, Rule, Rnd::Near>(s, d, n, sc, csr);
    else
        convertRounded<F, D, Rule, Rnd::Away>(s, d, n, sc, csr);
}

bool modeAccepted(int mode)
{
    return mode == RoundZero || mode == RoundNear || mode == RoundFinancial;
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
    ownsConvertFloatInt<float, D8s, NaNRule::Zero>(pSrc, pDst, len, rndMode, scaleFactor);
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
    ownsConvertFloatInt<float, D8u, NaNRule::Zero>(pSrc, pDst, len, rndMode, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32f16s_Sfs(const float* pSrc, int16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<float, D16s, NaNRule::Min>(pSrc, pDst, len, rndMode, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32f16u_Sfs(const float* pSrc, uint16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<float, D16u, NaNRule::Zero>(pSrc, pDst, len, rndMode, scaleFactor);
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
    ownsConvertFloatInt<float, D32s, NaNRule::Zero>(pSrc, pDst, len, rndMode, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32f24s_Sfs(const float* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<float, D24s, NaNRule::Min>(pSrc, pDst, len, RoundNear, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_32f24u_Sfs(const float* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<float, D24u, NaNRule::Zero>(pSrc, pDst, len, RoundNear, scaleFactor);
    return StatusOk;
}

// ---- double precision --------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsConvert_64f8s_Sfs(const double* pSrc, int8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<double, D8s, NaNRule::MinNearMaxAway>(pSrc, pDst, len, rndMode, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_64f8u_Sfs(const double* pSrc, uint8_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<double, D8u, NaNRule::MinNearMaxAway>(pSrc, pDst, len, rndMode, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_64f16s_Sfs(const double* pSrc, int16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<double, D16s, NaNRule::MinNearMaxAway>(pSrc, pDst, len, rndMode, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsConvert_64f16u_Sfs(const double* pSrc, uint16_t* pDst, int32_t len, RoundModeCode rndMode, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConvertFloatInt<double, D16u, NaNRule::MinNearMaxAway>(pSrc, pDst, len, rndMode, scaleFactor);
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
    ownsConvertFloatInt<double, D32s, NaNRule::Zero>(pSrc, pDst, len, rndMode, scaleFactor);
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
    ownsConvertFloatInt<double, D64s, NaNRule::Zero>(pSrc, pDst, int64_t(len), rndMode, scaleFactor);
    return StatusOk;
}

} // extern "C"
