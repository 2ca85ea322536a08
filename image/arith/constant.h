// Arithmetic with per-channel constants (addition, subtraction,
// multiplication): one frame for the three operations.
//
// The channel constants are expanded once per call into a pattern row: the
// constants repeated in channel order from channel 0, as many pixels as make
// a whole number of 256-bit vectors (one vector for one and four channels,
// three for three channels). A row of width x channels elements is then one
// run in which element j meets pattern entry j mod the pattern's length, so
// the row routine needs no per-pixel channel logic: its main loop holds the
// pattern in one register (three rotating registers for three channels).
//
// Integers: the exact result e (sum, difference, product) is scaled by
// 2^-sf, rounded half to even and saturated; the scale factor picks one band
// per call (saturate, rounding shift, saturating left shift, sign, zero).
// Floats: one IEEE operation in the caller's floating-point state.
//
// AC4 rows: integer rows compute four lanes and write the destination's
// alpha back as it was; the two-image float forms neither read the source
// alpha nor write the destination alpha; the in-place float forms rewrite
// alpha as alpha op neutral (+0 added, +0 subtracted, multiplied by 1), as
// every element of a four-channel row.
#pragma once

#include "image/frame/roi.h"
#include "image/frame/tile_l.h"
#include "signal/arith/scale.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <type_traits>

enum class ConstArith { Add, Sub, Mul };

// Zero and sign bands of each operation and type: from zeroFrom on every
// result rounds to 0, from signTo down every nonzero result saturates.
template <ConstArith K, class T>
constexpr ScaleBands ownConstBands()
{
    if constexpr (K == ConstArith::Add)
        return std::is_same_v<T, uint8_t> ? ScaleBands{10, -8}
                                          : (std::is_same_v<T, uint16_t> ? ScaleBands{18, -16} : ScaleBands{17, -16});
    else if constexpr (K == ConstArith::Sub)
        return std::is_same_v<T, uint8_t> ? ScaleBands{9, -8} : ScaleBands{17, -16};
    else
        return std::is_same_v<T, uint8_t> ? ScaleBands{17, -8}
                                          : (std::is_same_v<T, uint16_t> ? ScaleBands{33, -16} : ScaleBands{31, -15});
}

// ---- one element ------------------------------------------------------------------

template <ConstArith K, class T>
inline int64_t ownConstExact(T x, T c)
{
    if constexpr (K == ConstArith::Add)
        return int64_t(x) + int64_t(c);
    else if constexpr (K == ConstArith::Sub)
        return int64_t(x) - int64_t(c);
    else
        return int64_t(x) * int64_t(c);
}

template <ConstArith K>
inline float ownConstFloat(float x, float c)
{
    if constexpr (K == ConstArith::Add)
        return x + c;
    else if constexpr (K == ConstArith::Sub)
        return x - c;
    else
        return x * c;
}

// The element of band B; sh is the shift of the shifting bands.
template <ConstArith K, class T, ScaleBand B>
inline T ownConstOne(T x, T c, int sh)
{
    if constexpr (B == ScaleBand::Zero) {
        return T(0);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ownConstFloat<K>(x, c);
    } else {
        const int64_t e = ownConstExact<K>(x, c);
        if constexpr (B == ScaleBand::Saturate)
            return ownsSaturate<T>(e);
        else if constexpr (B == ScaleBand::RoundShift)
            return ownsSaturate<T>(ownsRoundShift(e, sh));
        else if constexpr (B == ScaleBand::ShiftLeft)
            return ownsShiftLeftSat<T>(e, sh, int64_t(std::numeric_limits<T>::max()) >> sh,
                                       int64_t(std::numeric_limits<T>::min()) >> sh);
        else
            return ownsSignSat<T, int64_t>(e);
    }
}

// ---- the pattern row ----------------------------------------------------------------

// Entries of the pattern of P channels: a whole number of pixels and of
// 256-bit vectors.
template <class T, int P>
inline constexpr int kConstPatternLen = std::lcm(P, int(32 / sizeof(T)));

template <class T, int P>
struct ConstPattern {
    alignas(32) T v[kConstPatternLen<T, P>];

    // c holds P constants (AC4: three, the fourth entry of every pixel is
    // `alpha`).
    ConstPattern(const T* c, bool ac4, T alpha)
    {
        // The caller's constants need no alignment.
        T cc[P];
        for (int k = 0; k < P; ++k)
            if (ac4 && k == 3)
                cc[k] = alpha;
            else
                std::memcpy(&cc[k], c + k, sizeof(T));
        for (int j = 0; j < kConstPatternLen<T, P>; ++j)
            v[j] = cc[j % P];
    }
};

// ---- the row routine ----------------------------------------------------------------

#if defined(__AVX2__)

// Shift counts and rounding bias of one call.
struct ConstShift {
    __m128i n;      // the shift
    __m128i n1;     // the shift less 1
    __m256i bias16; // 2^(n-1) - 1 in every 16-bit lane (shifts up to 16)
    __m256i bias32; // the same in every 32-bit lane
};

inline ConstShift ownConstShift(int sh)
{
    const uint32_t bias = sh > 0 ? (uint32_t(1) << (sh - 1)) - 1 : 0;
    ConstShift s;
    s.n = _mm_cvtsi32_si128(sh);
    s.n1 = _mm_cvtsi32_si128(sh > 0 ? sh - 1 : 0);
    s.bias16 = _mm256_set1_epi16(int16_t(bias));
    s.bias32 = _mm256_set1_epi32(int32_t(bias));
    return s;
}

// Lane operations of the widened paths: 16-bit lanes for bytes (every
// exact result, a byte product included, fits 16 unsigned bits), 32-bit
// lanes for 16-bit elements.
struct ConstLanes16 {
    static __m256i add(__m256i a, __m256i b) { return _mm256_add_epi16(a, b); }
    static __m256i sub(__m256i a, __m256i b) { return _mm256_sub_epi16(a, b); }
    static __m256i mul(__m256i a, __m256i b) { return _mm256_mullo_epi16(a, b); }
    static __m256i sra(__m256i a, __m128i n) { return _mm256_sra_epi16(a, n); }
    static __m256i srl(__m256i a, __m128i n) { return _mm256_srl_epi16(a, n); }
    static __m256i srl1(__m256i a) { return _mm256_srli_epi16(a, 1); }
    static __m256i sll(__m256i a, __m128i n) { return _mm256_sll_epi16(a, n); }
    static __m256i min(__m256i a, __m256i b) { return _mm256_min_epi16(a, b); }
    static __m256i max(__m256i a, __m256i b) { return _mm256_max_epi16(a, b); }
    static __m256i minu(__m256i a, __m256i b) { return _mm256_min_epu16(a, b); }
    static __m256i sign(__m256i a, __m256i b) { return _mm256_sign_epi16(a, b); }
    static __m256i eq(__m256i a, __m256i b) { return _mm256_cmpeq_epi16(a, b); }
    static __m256i set(int v) { return _mm256_set1_epi16(int16_t(v)); }
    static __m256i bias(const ConstShift& s) { return s.bias16; }
};

struct ConstLanes32 {
    static __m256i add(__m256i a, __m256i b) { return _mm256_add_epi32(a, b); }
    static __m256i sub(__m256i a, __m256i b) { return _mm256_sub_epi32(a, b); }
    static __m256i mul(__m256i a, __m256i b) { return _mm256_mullo_epi32(a, b); }
    static __m256i sra(__m256i a, __m128i n) { return _mm256_sra_epi32(a, n); }
    static __m256i srl(__m256i a, __m128i n) { return _mm256_srl_epi32(a, n); }
    static __m256i srl1(__m256i a) { return _mm256_srli_epi32(a, 1); }
    static __m256i sll(__m256i a, __m128i n) { return _mm256_sll_epi32(a, n); }
    static __m256i min(__m256i a, __m256i b) { return _mm256_min_epi32(a, b); }
    static __m256i max(__m256i a, __m256i b) { return _mm256_max_epi32(a, b); }
    static __m256i minu(__m256i a, __m256i b) { return _mm256_min_epu32(a, b); }
    static __m256i sign(__m256i a, __m256i b) { return _mm256_sign_epi32(a, b); }
    static __m256i eq(__m256i a, __m256i b) { return _mm256_cmpeq_epi32(a, b); }
    static __m256i set(int v) { return _mm256_set1_epi32(v); }
    static __m256i bias(const ConstShift& s) { return s.bias32; }
};

// Band B on the exact results e of the widened lanes (products of unsigned
// elements as unsigned lanes: 16u products reach 2^32 - 2^17 + 1), giving
// lanes that the saturating packs of T narrow to the result.
template <ConstArith K, class T, ScaleBand B, class Ln>
inline __m256i ownConstScaleLanes(__m256i e, const ConstShift& sh)
{
    constexpr bool unsignedLanes = K == ConstArith::Mul && std::is_unsigned_v<T>;
    // Beyond every bound of T, and within the positive range of the lanes.
    const __m256i big = Ln::set(sizeof(T) == 1 ? 0x100 : 0x10000);
    const __m256i one = Ln::set(1);
    const __m256i maxT = Ln::set(std::numeric_limits<T>::max());
    if constexpr (B == ScaleBand::Saturate) {
        return unsignedLanes ? Ln::minu(e, maxT) : e;
    } else if constexpr (B == ScaleBand::RoundShift) {
        if constexpr (unsignedLanes) {
            // (e + bias + bit n) >> n without a sum beyond the lane: half
            // of e plus half of the rest, then n - 1 more.
            const __m256i t = Ln::add(Ln::add(_mm256_and_si256(e, one), Ln::bias(sh)),
                                      _mm256_and_si256(Ln::srl(e, sh.n), one));
            return Ln::srl(Ln::add(Ln::srl1(e), Ln::srl1(t)), sh.n1);
        } else {
            const __m256i bit = _mm256_and_si256(Ln::sra(e, sh.n), one);
            return Ln::sra(Ln::add(Ln::add(e, Ln::bias(sh)), bit), sh.n);
        }
    } else if constexpr (B == ScaleBand::ShiftLeft) {
        // Saturated first, so the shift (at most 15, 7 for bytes) cannot
        // overflow; a value beyond the bounds stays beyond them.
        __m256i v;
        if constexpr (unsignedLanes)
            v = Ln::minu(e, maxT);
        else
            v = Ln::min(Ln::max(e, Ln::set(std::numeric_limits<T>::min())), maxT);
        return Ln::sll(v, sh.n);
    } else {
        if constexpr (unsignedLanes)
            return _mm256_andnot_si256(Ln::eq(e, _mm256_setzero_si256()), big);
        else
            return Ln::sign(big, e);
    }
}

template <ConstArith K, class Ln>
inline __m256i ownConstExactLanes(__m256i x, __m256i c)
{
    if constexpr (K == ConstArith::Add)
        return Ln::add(x, c);
    else if constexpr (K == ConstArith::Sub)
        return Ln::sub(x, c);
    else
        return Ln::mul(x, c);
}

// One vector of T through band B in widened lanes.
template <ConstArith K, class T, ScaleBand B>
inline __m256i ownConstWide(__m256i x, __m256i c, const ConstShift& sh)
{
    const __m256i z = _mm256_setzero_si256();
    if constexpr (sizeof(T) == 1) {
        const auto lanes = [&](__m256i a, __m256i b) {
            return ownConstScaleLanes<K, T, B, ConstLanes16>(ownConstExactLanes<K, ConstLanes16>(a, b), sh);
        };
        const __m256i r0 = lanes(_mm256_unpacklo_epi8(x, z), _mm256_unpacklo_epi8(c, z));
        const __m256i r1 = lanes(_mm256_unpackhi_epi8(x, z), _mm256_unpackhi_epi8(c, z));
        return _mm256_packus_epi16(r0, r1);
    } else {
        const auto lanes = [&](__m256i a, __m256i b) {
            return ownConstScaleLanes<K, T, B, ConstLanes32>(ownConstExactLanes<K, ConstLanes32>(a, b), sh);
        };
        if constexpr (std::is_signed_v<T>) {
            const __m256i r0 = lanes(_mm256_srai_epi32(_mm256_unpacklo_epi16(x, x), 16),
                                     _mm256_srai_epi32(_mm256_unpacklo_epi16(c, c), 16));
            const __m256i r1 = lanes(_mm256_srai_epi32(_mm256_unpackhi_epi16(x, x), 16),
                                     _mm256_srai_epi32(_mm256_unpackhi_epi16(c, c), 16));
            return _mm256_packs_epi32(r0, r1);
        } else {
            const __m256i r0 = lanes(_mm256_unpacklo_epi16(x, z), _mm256_unpacklo_epi16(c, z));
            const __m256i r1 = lanes(_mm256_unpackhi_epi16(x, z), _mm256_unpackhi_epi16(c, z));
            return _mm256_packus_epi32(r0, r1);
        }
    }
}

// One vector of T: the saturating band in the element's own width where
// the instruction set has it, everything else in widened lanes.
template <ConstArith K, class T, ScaleBand B>
inline __m256i ownConstVec(__m256i x, __m256i c, const ConstShift& sh)
{
    if constexpr (B == ScaleBand::Zero) {
        return _mm256_setzero_si256();
    } else if constexpr (B == ScaleBand::Saturate && K == ConstArith::Add) {
        if constexpr (std::is_same_v<T, uint8_t>)
            return _mm256_adds_epu8(x, c);
        else if constexpr (std::is_same_v<T, uint16_t>)
            return _mm256_adds_epu16(x, c);
        else
            return _mm256_adds_epi16(x, c);
    } else if constexpr (B == ScaleBand::Saturate && K == ConstArith::Sub) {
        if constexpr (std::is_same_v<T, uint8_t>)
            return _mm256_subs_epu8(x, c);
        else if constexpr (std::is_same_v<T, uint16_t>)
            return _mm256_subs_epu16(x, c);
        else
            return _mm256_subs_epi16(x, c);
    } else if constexpr (B == ScaleBand::Saturate && K == ConstArith::Mul) {
        if constexpr (std::is_same_v<T, uint8_t>) {
            // Byte products fit 16 unsigned bits; clamped to 255 before the
            // pack, which reads its lanes as signed.
            const __m256i z = _mm256_setzero_si256(), m = _mm256_set1_epi16(0xFF);
            const __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(x, z), _mm256_unpacklo_epi8(c, z));
            const __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(x, z), _mm256_unpackhi_epi8(c, z));
            return _mm256_packus_epi16(_mm256_min_epu16(lo, m), _mm256_min_epu16(hi, m));
        } else if constexpr (std::is_same_v<T, int16_t>) {
            const __m256i lo = _mm256_mullo_epi16(x, c), hi = _mm256_mulhi_epi16(x, c);
            return _mm256_packs_epi32(_mm256_unpacklo_epi16(lo, hi), _mm256_unpackhi_epi16(lo, hi));
        } else {
            const __m256i lo = _mm256_mullo_epi16(x, c), hi = _mm256_mulhi_epu16(x, c);
            const __m256i m = _mm256_set1_epi32(0xFFFF);
            return _mm256_packus_epi32(_mm256_min_epu32(_mm256_unpacklo_epi16(lo, hi), m),
                                       _mm256_min_epu32(_mm256_unpackhi_epi16(lo, hi), m));
        }
    } else {
        return ownConstWide<K, T, B>(x, c, sh);
    }
}

template <ConstArith K>
inline __m256 ownConstVecF(__m256 x, __m256 c)
{
    if constexpr (K == ConstArith::Add)
        return _mm256_add_ps(x, c);
    else if constexpr (K == ConstArith::Sub)
        return _mm256_sub_ps(x, c);
    else
        return _mm256_mul_ps(x, c);
}

#endif // __AVX2__

// n elements of a row of P-channel pixels (n a multiple of P), element j
// combined with pattern entry j mod the pattern's length; d may be s. With
// KeepAlpha (four channels) every fourth element is kept: integer rows write
// the destination's own value back, float rows neither read the source's
// nor write the destination's. The zero band reads no source. Rows need no
// alignment, not even to the element size.
template <ConstArith K, class T, int P, ScaleBand B, bool KeepAlpha>
void ownConstRow(const T* s, const T* pat, T* d, int64_t n, int sh)
{
    static_assert(!KeepAlpha || P == 4);
    constexpr int64_t len = kConstPatternLen<T, P>;
    int64_t i = 0;
#if defined(__AVX2__)
    constexpr int64_t vl = 32 / int64_t(sizeof(T));
    constexpr int regs = int(len / vl);       // 1 or 3 pattern registers
    constexpr int unroll = regs == 1 ? 4 : 3; // vectors a pass
    if constexpr (std::is_same_v<T, float>) {
        __m256 c[regs];
        for (int r = 0; r < regs; ++r)
            c[r] = _mm256_load_ps(pat + r * vl);
        const __m256i colour = _mm256_setr_epi32(-1, -1, -1, 0, -1, -1, -1, 0);
        const auto one = [&](int64_t at, __m256 cr) {
            if constexpr (KeepAlpha)
                _mm256_maskstore_ps(d + at, colour, ownConstVecF<K>(_mm256_maskload_ps(s + at, colour), cr));
            else
                _mm256_storeu_ps(d + at, ownConstVecF<K>(_mm256_loadu_ps(s + at), cr));
        };
        for (; i + unroll * vl <= n; i += unroll * vl)
            for (int u = 0; u < unroll; ++u)
                one(i + u * vl, c[u % regs]);
        for (int r = 0; i + vl <= n; i += vl, ++r)
            one(i, c[r % regs]);
    } else {
        __m256i c[regs];
        for (int r = 0; r < regs; ++r)
            c[r] = _mm256_load_si256(reinterpret_cast<const __m256i*>(pat + r * vl));
        const ConstShift shift = ownConstShift(sh);
        const __m256i alpha = sizeof(T) == 1 ? _mm256_set1_epi32(int32_t(0xFF000000u))
                                             : _mm256_set1_epi64x(int64_t(0xFFFF000000000000ull));
        const auto one = [&](int64_t at, __m256i cr) {
            __m256i* dv = reinterpret_cast<__m256i*>(d + at);
            __m256i r;
            if constexpr (B == ScaleBand::Zero)
                r = _mm256_setzero_si256();
            else
                r = ownConstVec<K, T, B>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + at)), cr, shift);
            if constexpr (KeepAlpha)
                r = _mm256_blendv_epi8(r, _mm256_loadu_si256(dv), alpha);
            _mm256_storeu_si256(dv, r);
        };
        for (; i + unroll * vl <= n; i += unroll * vl)
            for (int u = 0; u < unroll; ++u)
                one(i + u * vl, c[u % regs]);
        for (int r = 0; i + vl <= n; i += vl, ++r)
            one(i, c[r % regs]);
    }
#endif
    for (int64_t k = i % len; i < n; ++i, k = k + 1 == len ? 0 : k + 1)
        if (!KeepAlpha || k % 4 != 3) {
            T x = T(0);
            if constexpr (B != ScaleBand::Zero)
                std::memcpy(&x, s + i, sizeof(T));
            const T r = ownConstOne<K, T, B>(x, pat[k], sh);
            std::memcpy(d + i, &r, sizeof(T));
        }
}

// ---- the region -------------------------------------------------------------------

template <ConstArith K, Layout L, class T, ScaleBand B, bool KeepAlpha>
void ownConstWalk(Img<const T> s, const T* pat, Img<T> d, Roi64 roi, int sh)
{
    constexpr int64_t px = kStored<L>;
    constexpr int P = L == Layout::C1 ? 1 : (L == Layout::C3 ? 3 : 4);
    const int64_t pixelBytes = px * int64_t(sizeof(T));
    const Roi64 joined = ownJoinRows(roi, pixelBytes, {s.step, d.step});
    ownWalkChunks(joined, ownChunkPixels(pixelBytes), [&](int64_t y, int64_t x, int64_t n) {
        ownConstRow<K, T, P, B, KeepAlpha>(s.at(y, x, px), pat, d.at(y, x, px), n * px, sh);
        return StatusOk;
    });
}

// Pointers first (a null one, the constants' included, is StatusNullPointer),
// then the size; steps, constants and scale factors are never rejected.
inline StatusCode ownCheckConst(Roi64 roi, std::initializer_list<const void*> ptrs)
{
    for (const void* p : ptrs)
        if (!p)
            return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// The alpha operand of the in-place float AC4 forms: +0 added, +0
// subtracted, 1 multiplied (alpha comes back as itself, but a negative zero
// plus +0 is +0 and a signalling NaN comes back quiet).
template <ConstArith K>
inline constexpr float kConstNeutral = K == ConstArith::Mul ? 1.0f : 0.0f;

// A one-channel integer constant that changes nothing at sf 0 (0 added or
// subtracted, 1 multiplied).
template <ConstArith K, class T>
inline bool ownConstIdentity(T c)
{
    return c == T(K == ConstArith::Mul ? 1 : 0);
}

// Every pixel of the region: s and d are the same image for in-place calls.
template <ConstArith K, Layout L, class T>
StatusCode ownConstRows(Img<const T> s, const T* c, Img<T> d, Roi64 roi, int sf, bool inPlace)
{
    constexpr int P = L == Layout::C1 ? 1 : (L == Layout::C3 ? 3 : 4);
    constexpr bool ac4 = L == Layout::AC4;
    if constexpr (std::is_floating_point_v<T>) {
        // Float forms have no short cut: a constant of 0 still runs the
        // operation (a signalling NaN comes back quiet).
        const ConstPattern<T, P> pat(c, ac4, inPlace ? kConstNeutral<K> : T(0));
        if (ac4 && !inPlace)
            ownConstWalk<K, L, T, ScaleBand::Saturate, ac4>(s, pat.v, d, roi, 0);
        else
            ownConstWalk<K, L, T, ScaleBand::Saturate, false>(s, pat.v, d, roi, 0);
        return StatusOk;
    } else {
        const ConstPattern<T, P> pat(c, ac4, T(0));
        ScaleBand band = ownsScaleBand(sf, ownConstBands<K, T>());
        if constexpr (L == Layout::C1) {
            // One constant that gives zeros whatever the scale factor, or
            // that changes nothing.
            if (K == ConstArith::Mul && pat.v[0] == 0)
                band = ScaleBand::Zero;
            if (band == ScaleBand::Saturate && ownConstIdentity<K>(pat.v[0])) {
                if (!inPlace)
                    for (int64_t y = 0; y < roi.height; ++y)
                        std::memmove(d.row(y), s.row(y), size_t(roi.width) * sizeof(T));
                return StatusOk;
            }
        }
        switch (band) {
        case ScaleBand::Saturate:
            ownConstWalk<K, L, T, ScaleBand::Saturate, ac4>(s, pat.v, d, roi, 0);
            break;
        case ScaleBand::RoundShift:
            ownConstWalk<K, L, T, ScaleBand::RoundShift, ac4>(s, pat.v, d, roi, sf);
            break;
        case ScaleBand::ShiftLeft:
            ownConstWalk<K, L, T, ScaleBand::ShiftLeft, ac4>(s, pat.v, d, roi, -sf);
            break;
        case ScaleBand::Sign:
            ownConstWalk<K, L, T, ScaleBand::Sign, ac4>(s, pat.v, d, roi, 0);
            break;
        case ScaleBand::Zero:
            ownConstWalk<K, L, T, ScaleBand::Zero, ac4>(s, pat.v, d, roi, 0);
            break;
        }
        return StatusOk;
    }
}

// ---- the forms -------------------------------------------------------------------------
//
// c points to the channel constants (one for C1, three for C3 and AC4, four
// for C4); the one-channel exports pass the address of their value.

template <ConstArith K, Layout L, class T>
StatusCode ownConstR(const T* s, int64_t ss, const T* c, T* d, int64_t sd, Roi64 roi, int sf)
{
    if (const StatusCode st = ownCheckConst(roi, {s, c, d}))
        return st;
    return ownConstRows<K, L, T>(ownImg(s, ss), c, ownImg(d, sd), roi, sf, false);
}

template <ConstArith K, Layout L, class T>
StatusCode ownConstIR(const T* c, T* sd, int64_t ssd, Roi64 roi, int sf)
{
    if (const StatusCode st = ownCheckConst(roi, {c, sd}))
        return st;
    const T* csd = sd;
    return ownConstRows<K, L, T>(ownImg(csd, ssd), c, ownImg(sd, ssd), roi, sf, true);
}

// The constant argument of an export as a pointer to its channel constants.
template <class T>
inline const T* ownConstPtr(const T* const& c)
{
    return c;
}

template <class T>
inline const T* ownConstPtr(const T& c)
{
    return &c;
}

// The _L forms: the 32-bit export when the region fits, otherwise the same
// body with 64-bit sizes (same checks: a null pointer or an empty region is
// never taken for success). V is T (C1) or const T* (the others).
template <ConstArith K, Layout L, class T, class V>
StatusCode ownConstRL(StatusCode (*f32)(const T*, int32_t, V, T*, int32_t, RoiSize, int32_t), const T* s, int64_t ss,
                      V v, T* d, int64_t sd, RoiSizeL roi, int sf)
{
    return ownTileL(
        {ss, sd}, roi, int64_t(sizeof(T)) * kStored<L>,
        [&](RoiSize r) { return f32(s, int32_t(ss), v, d, int32_t(sd), r, sf); },
        [&](Roi64 r) { return ownConstR<K, L, T>(s, ss, ownConstPtr<T>(v), d, sd, r, sf); });
}

template <ConstArith K, Layout L, class T, class V>
StatusCode ownConstRL(StatusCode (*f32)(const T*, int32_t, V, T*, int32_t, RoiSize), const T* s, int64_t ss, V v,
                      T* d, int64_t sd, RoiSizeL roi)
{
    return ownTileL(
        {ss, sd}, roi, int64_t(sizeof(T)) * kStored<L>,
        [&](RoiSize r) { return f32(s, int32_t(ss), v, d, int32_t(sd), r); },
        [&](Roi64 r) { return ownConstR<K, L, T>(s, ss, ownConstPtr<T>(v), d, sd, r, 0); });
}

template <ConstArith K, Layout L, class T, class V>
StatusCode ownConstIRL(StatusCode (*f32)(V, T*, int32_t, RoiSize, int32_t), V v, T* sd, int64_t ssd, RoiSizeL roi,
                       int sf)
{
    return ownTileL(
        {ssd}, roi, int64_t(sizeof(T)) * kStored<L>, [&](RoiSize r) { return f32(v, sd, int32_t(ssd), r, sf); },
        [&](Roi64 r) { return ownConstIR<K, L, T>(ownConstPtr<T>(v), sd, ssd, r, sf); });
}

template <ConstArith K, Layout L, class T, class V>
StatusCode ownConstIRL(StatusCode (*f32)(V, T*, int32_t, RoiSize), V v, T* sd, int64_t ssd, RoiSizeL roi)
{
    return ownTileL(
        {ssd}, roi, int64_t(sizeof(T)) * kStored<L>, [&](RoiSize r) { return f32(v, sd, int32_t(ssd), r); },
        [&](Roi64 r) { return ownConstIR<K, L, T>(ownConstPtr<T>(v), sd, ssd, r, 0); });
}
