// Exact integer reductions of image tiles: sums of magnitudes, squares,
// absolute differences, squared differences and products, and maxima of
// magnitudes, channel by channel, for 8u, 16u and 16s pixels of 1, 3 or 4
// interleaved channels.
//
// A tile is rows x cols pixels of one or two images. Its elements are taken
// row by row in 32-byte units; every lane of every accumulator collects
// elements of one channel only (for three channels the units of a row come
// in groups of three, one accumulator set per unit of the group, each lane
// knowing the element it started from), and the lanes are widened before
// they could overflow. Elements after the last whole unit of a row are added
// one at a time, so nothing outside the row is read. The integer sums are
// exact whatever the lanes, so the tiles and their order, which the callers
// choose, are the only thing that decides how the double totals round.
//
// Without the target's vector instructions everything goes through the
// element-by-element code.
#pragma once

#include "image/stats/simd.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace ownnorm {

// ---- Scalar terms ------------------------------------------------------------

// Magnitude of one element as an unsigned value (16s: -32768 gives 32768).
template <class T>
inline uint32_t mag(T x)
{
    if constexpr (std::is_signed_v<T>)
        return x < 0 ? uint32_t(-int32_t(x)) : uint32_t(x);
    else
        return uint32_t(x);
}

// |a - b| exactly, at most 65535.
template <class T>
inline uint32_t absDiff(T a, T b)
{
    return a > b ? uint32_t(int32_t(a) - int32_t(b)) : uint32_t(int32_t(b) - int32_t(a));
}

enum class Op {
    Mag,     // |a|
    AbsDiff, // |a - b|
    Sq,      // a^2
    SqDiff,  // (a - b)^2
    Prod,    // a * b
    Value,   // a (signed sums)
};

inline constexpr bool kBinaryOp(Op op)
{
    return op == Op::AbsDiff || op == Op::SqDiff || op == Op::Prod;
}

template <class T, Op op>
struct Term {
    // Sums of products of 16s elements are signed; every other sum is not.
    using Sum = std::conditional_t<(op == Op::Prod || op == Op::Value) && std::is_signed_v<T>, int64_t, uint64_t>;
    static Sum at(T a, T b)
    {
        if constexpr (op == Op::Mag)
            return mag(a);
        else if constexpr (op == Op::AbsDiff)
            return absDiff(a, b);
        else if constexpr (op == Op::Sq)
            return Sum(mag(a)) * mag(a);
        else if constexpr (op == Op::SqDiff)
            return Sum(absDiff(a, b)) * absDiff(a, b);
        else if constexpr (op == Op::Prod)
            return Sum(int64_t(a) * int64_t(b));
        else
            return Sum(a);
    }
};

#if defined(__AVX2__)

inline __m256i ldu(const void* p)
{
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

inline __m256i absDiff8(__m256i a, __m256i b)
{
    return _mm256_or_si256(_mm256_subs_epu8(a, b), _mm256_subs_epu8(b, a));
}

inline __m256i absDiff16(__m256i a, __m256i b)
{
    return _mm256_or_si256(_mm256_subs_epu16(a, b), _mm256_subs_epu16(b, a));
}

inline __m256i flip16(__m256i a)
{
    return _mm256_xor_si256(a, _mm256_set1_epi16(int16_t(0x8000)));
}

inline __m256i lo128(__m256i v)
{
    return _mm256_castsi128_si256(_mm256_castsi256_si128(v));
}

// 16-bit magnitudes (as unsigned) of one unit of T for the ops that need
// them.
template <class T, Op op>
inline __m256i mag16(const T* a, const T* b)
{
    __m256i x = ldu(a);
    if constexpr (op == Op::Mag) {
        if constexpr (std::is_signed_v<T>)
            x = _mm256_abs_epi16(x);
        return x;
    } else {
        __m256i y = ldu(b);
        if constexpr (std::is_signed_v<T>) {
            x = flip16(x);
            y = flip16(y);
        }
        return absDiff16(x, y);
    }
}

template <Op op>
inline __m256i mag8(const uint8_t* a, const uint8_t* b)
{
    const __m256i x = ldu(a);
    if constexpr (op == Op::Mag || op == Op::Sq)
        return x;
    else
        return absDiff8(x, ldu(b));
}

#endif

// ---- Lane engines --------------------------------------------------------------
//
// An engine holds the lanes of one unit position. add() takes one unit,
// flush() widens narrow lanes (called every kFlush units, 0: never), and
// drain() hands every lane's value with the element of the unit it collects
// to a callback.

// 8u sums of magnitudes or absolute differences of one channel: groups of
// eight bytes summed straight into 64-bit lanes.
template <Op op>
struct Sad8 {
    using T = uint8_t;
    using Sum = uint64_t;
    static constexpr int kE = 32;
    static constexpr int64_t kFlush = 0;
#if defined(__AVX2__)
    __m256i q = _mm256_setzero_si256();
    void add(const T* a, const T* b)
    {
        const __m256i x = ldu(a);
        q = _mm256_add_epi64(q, _mm256_sad_epu8(x, op == Op::Mag ? _mm256_setzero_si256() : ldu(b)));
    }
    void flush() {}
    template <class F>
    void drain(F f) const
    {
        alignas(32) uint64_t v[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(v), q);
        for (int i = 0; i < 4; ++i)
            f(0, Sum(v[i]));
    }
#else
    void add(const T*, const T*) {}
    void flush() {}
    template <class F>
    void drain(F) const
    {
    }
#endif
};

// 8u magnitudes or absolute differences of any channel count: bytes widened
// in order into 16-bit lanes, which move into 32-bit lanes every 256 units.
template <Op op>
struct Wide8 {
    using T = uint8_t;
    using Sum = uint64_t;
    static constexpr int kE = 32;
    static constexpr int64_t kFlush = 256;
#if defined(__AVX2__)
    __m256i w[2] = {_mm256_setzero_si256(), _mm256_setzero_si256()};
    __m256i d[4] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    void add(const T* a, const T* b)
    {
        const __m256i x = mag8<op>(a, b);
        w[0] = _mm256_add_epi16(w[0], _mm256_cvtepu8_epi16(_mm256_castsi256_si128(x)));
        w[1] = _mm256_add_epi16(w[1], _mm256_cvtepu8_epi16(_mm256_extracti128_si256(x, 1)));
    }
    void flush()
    {
        for (int k = 0; k < 2; ++k) {
            d[2 * k] = _mm256_add_epi32(d[2 * k], _mm256_cvtepu16_epi32(_mm256_castsi256_si128(w[k])));
            d[2 * k + 1] = _mm256_add_epi32(d[2 * k + 1], _mm256_cvtepu16_epi32(_mm256_extracti128_si256(w[k], 1)));
            w[k] = _mm256_setzero_si256();
        }
    }
    template <class F>
    void drain(F f) const
    {
        Wide8 t = *this;
        t.flush();
        alignas(32) uint32_t v[32];
        for (int k = 0; k < 4; ++k)
            _mm256_store_si256(reinterpret_cast<__m256i*>(v + 8 * k), t.d[k]);
        for (int i = 0; i < 32; ++i)
            f(i, Sum(v[i]));
    }
#else
    void add(const T*, const T*) {}
    void flush() {}
    template <class F>
    void drain(F) const
    {
    }
#endif
};

// 8u squares, squared differences or products. One channel: pairs of
// 16-bit values multiplied and added into 32-bit lanes. Three and four
// channels: the 16-bit products (at most 65025) widened in order into 32-bit
// lanes. The callers' tiles keep every 32-bit lane below 2^31.
template <Op op, int C>
struct Sq8 {
    using T = uint8_t;
    using Sum = uint64_t;
    static constexpr int kE = 32;
    static constexpr int64_t kFlush = 0;
#if defined(__AVX2__)
    __m256i d[4] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    void add(const T* a, const T* b)
    {
        __m256i x, y;
        if constexpr (op == Op::Prod) {
            x = ldu(a);
            y = ldu(b);
        } else {
            x = mag8<op>(a, b);
            y = x;
        }
        const __m256i x0 = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(x));
        const __m256i x1 = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(x, 1));
        const __m256i y0 = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(y));
        const __m256i y1 = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(y, 1));
        if constexpr (C == 1) {
            d[0] = _mm256_add_epi32(d[0], _mm256_madd_epi16(x0, y0));
            d[1] = _mm256_add_epi32(d[1], _mm256_madd_epi16(x1, y1));
        } else {
            const __m256i p0 = _mm256_mullo_epi16(x0, y0), p1 = _mm256_mullo_epi16(x1, y1);
            d[0] = _mm256_add_epi32(d[0], _mm256_cvtepu16_epi32(_mm256_castsi256_si128(p0)));
            d[1] = _mm256_add_epi32(d[1], _mm256_cvtepu16_epi32(_mm256_extracti128_si256(p0, 1)));
            d[2] = _mm256_add_epi32(d[2], _mm256_cvtepu16_epi32(_mm256_castsi256_si128(p1)));
            d[3] = _mm256_add_epi32(d[3], _mm256_cvtepu16_epi32(_mm256_extracti128_si256(p1, 1)));
        }
    }
    void flush() {}
    template <class F>
    void drain(F f) const
    {
        alignas(32) uint32_t v[32];
        for (int k = 0; k < 4; ++k)
            _mm256_store_si256(reinterpret_cast<__m256i*>(v + 8 * k), d[k]);
        for (int i = 0; i < 32; ++i)
            f(C == 1 ? 0 : i, Sum(v[i]));
    }
#else
    void add(const T*, const T*) {}
    void flush() {}
    template <class F>
    void drain(F) const
    {
    }
#endif
};

// 16-bit magnitudes, absolute differences or signed values, widened in
// order into 32-bit lanes (the callers' tiles keep them in range).
template <class Ty, Op op>
struct Wide16 {
    using T = Ty;
    using Sum = typename Term<T, op>::Sum;
    static constexpr int kE = 16;
    static constexpr int64_t kFlush = 0;
#if defined(__AVX2__)
    __m256i d[2] = {_mm256_setzero_si256(), _mm256_setzero_si256()};
    void add(const T* a, const T* b)
    {
        if constexpr (op == Op::Value) {
            const __m256i x = ldu(a);
            d[0] = _mm256_add_epi32(d[0], _mm256_cvtepi16_epi32(_mm256_castsi256_si128(x)));
            d[1] = _mm256_add_epi32(d[1], _mm256_cvtepi16_epi32(_mm256_extracti128_si256(x, 1)));
        } else {
            const __m256i x = mag16<T, op>(a, b);
            d[0] = _mm256_add_epi32(d[0], _mm256_cvtepu16_epi32(_mm256_castsi256_si128(x)));
            d[1] = _mm256_add_epi32(d[1], _mm256_cvtepu16_epi32(_mm256_extracti128_si256(x, 1)));
        }
    }
    void flush() {}
    template <class F>
    void drain(F f) const
    {
        alignas(32) int32_t v[16];
        _mm256_store_si256(reinterpret_cast<__m256i*>(v), d[0]);
        _mm256_store_si256(reinterpret_cast<__m256i*>(v + 8), d[1]);
        for (int i = 0; i < 16; ++i) {
            if constexpr (std::is_signed_v<Sum>)
                f(i, Sum(v[i]));
            else
                f(i, Sum(uint32_t(v[i])));
        }
    }
#else
    void add(const T*, const T*) {}
    void flush() {}
    template <class F>
    void drain(F) const
    {
    }
#endif
};

// 16-bit squares, squared differences or products: exact 32-bit products
// from the low and high halves of the 16 x 16 multiplication, widened into
// 64-bit lanes. The interleave puts elements 0-3, 8-11, 4-7 and 12-15 of a
// unit into the four accumulators.
template <class Ty, Op op>
struct Sq16 {
    using T = Ty;
    using Sum = typename Term<T, op>::Sum;
    static constexpr int kE = 16;
    static constexpr int64_t kFlush = 0;
    static constexpr bool kSigned = std::is_signed_v<Sum>;
#if defined(__AVX2__)
    __m256i q[4] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    void add(const T* a, const T* b)
    {
        __m256i lo, hi;
        if constexpr (op == Op::Prod) {
            const __m256i x = ldu(a), y = ldu(b);
            lo = _mm256_mullo_epi16(x, y);
            hi = std::is_signed_v<T> ? _mm256_mulhi_epi16(x, y) : _mm256_mulhi_epu16(x, y);
        } else if constexpr (op == Op::Sq && std::is_signed_v<T>) {
            const __m256i x = ldu(a);
            lo = _mm256_mullo_epi16(x, x);
            hi = _mm256_mulhi_epi16(x, x);
        } else {
            const __m256i x = op == Op::Sq ? ldu(a) : mag16<T, Op::AbsDiff>(a, b);
            lo = _mm256_mullo_epi16(x, x);
            hi = _mm256_mulhi_epu16(x, x);
        }
        const __m256i p0 = _mm256_unpacklo_epi16(lo, hi), p1 = _mm256_unpackhi_epi16(lo, hi);
        if constexpr (kSigned) {
            q[0] = _mm256_add_epi64(q[0], _mm256_cvtepi32_epi64(_mm256_castsi256_si128(p0)));
            q[1] = _mm256_add_epi64(q[1], _mm256_cvtepi32_epi64(_mm256_extracti128_si256(p0, 1)));
            q[2] = _mm256_add_epi64(q[2], _mm256_cvtepi32_epi64(_mm256_castsi256_si128(p1)));
            q[3] = _mm256_add_epi64(q[3], _mm256_cvtepi32_epi64(_mm256_extracti128_si256(p1, 1)));
        } else {
            q[0] = _mm256_add_epi64(q[0], _mm256_cvtepu32_epi64(_mm256_castsi256_si128(p0)));
            q[1] = _mm256_add_epi64(q[1], _mm256_cvtepu32_epi64(_mm256_extracti128_si256(p0, 1)));
            q[2] = _mm256_add_epi64(q[2], _mm256_cvtepu32_epi64(_mm256_castsi256_si128(p1)));
            q[3] = _mm256_add_epi64(q[3], _mm256_cvtepu32_epi64(_mm256_extracti128_si256(p1, 1)));
        }
    }
    void flush() {}
    template <class F>
    void drain(F f) const
    {
        static constexpr int kFirst[4] = {0, 8, 4, 12};
        alignas(32) uint64_t v[4][4];
        for (int k = 0; k < 4; ++k)
            _mm256_store_si256(reinterpret_cast<__m256i*>(v[k]), q[k]);
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 4; ++i)
                f(kFirst[k] + i, Sum(v[k][i]));
    }
#else
    void add(const T*, const T*) {}
    void flush() {}
    template <class F>
    void drain(F) const
    {
    }
#endif
};

// Maxima of 8-bit or 16-bit magnitudes or absolute differences, lanes in
// element order.
template <class Ty, Op op>
struct Max {
    using T = Ty;
    using Sum = uint32_t;
    static constexpr int kE = 32 / int(sizeof(T));
    static constexpr int64_t kFlush = 0;
#if defined(__AVX2__)
    __m256i m = _mm256_setzero_si256();
    void add(const T* a, const T* b)
    {
        if constexpr (sizeof(T) == 1)
            m = _mm256_max_epu8(m, mag8<op>(a, b));
        else
            m = _mm256_max_epu16(m, mag16<T, op>(a, b));
    }
    void flush() {}
    template <class F>
    void drain(F f) const
    {
        alignas(32) T v[kE];
        _mm256_store_si256(reinterpret_cast<__m256i*>(v), m);
        for (int i = 0; i < kE; ++i) {
            if constexpr (sizeof(T) == 1)
                f(i, Sum(v[i]));
            else
                f(i, Sum(uint16_t(v[i])));
        }
    }
#else
    void add(const T*, const T*) {}
    void flush() {}
    template <class F>
    void drain(F) const
    {
    }
#endif
};

// ---- Tiles -----------------------------------------------------------------------

// Adds (or, for Max engines, takes the maximum of) the terms of a tile of
// rows x cols pixels of C channels into out[C]. a and b point at the tile's
// first pixel (b is not read for one-image ops); rows are sa and sb bytes
// apart.
template <class Eng, Op op, int C, bool kMaxRed, class Out>
inline void tileRun(const typename Eng::T* a, int64_t sa, const typename Eng::T* b, int64_t sb, int64_t rows,
                    int64_t cols, Out* out)
{
    using T = typename Eng::T;
    using Sum = typename Eng::Sum;
    constexpr int G = C == 3 ? 3 : 1;
    constexpr int64_t E = Eng::kE;
    constexpr bool kTwo = kBinaryOp(op);
    const int64_t n = cols * C;
#if defined(__AVX2__)
    const int64_t groups = n / (G * E);
#else
    const int64_t groups = 0;
#endif
    Eng lanes[G];
    int64_t since = 0;
    for (int64_t r = 0; r < rows; ++r) {
        const T* pa = ownRowAt(a, sa, r);
        const T* pb = kTwo ? ownRowAt(b, sb, r) : pa;
        int64_t i = 0;
        for (int64_t g = 0; g < groups; ++g) {
            for (int p = 0; p < G; ++p)
                lanes[p].add(pa + i + p * E, pb + i + p * E);
            i += G * E;
            if constexpr (Eng::kFlush > 0) {
                if (++since == Eng::kFlush) {
                    for (int p = 0; p < G; ++p)
                        lanes[p].flush();
                    since = 0;
                }
            }
        }
        for (; i < n; ++i) {
            const Out t = Out(Term<T, op>::at(ownLd<T>(pa + i), kTwo ? ownLd<T>(pb + i) : T(0)));
            Out& o = out[i % C];
            if constexpr (kMaxRed)
                o = std::max(o, t);
            else
                o += t;
        }
    }
    for (int p = 0; p < G; ++p)
        lanes[p].drain([&](int e, Sum v) {
            Out& o = out[(p * E + e) % C];
            if constexpr (kMaxRed)
                o = std::max(o, Out(v));
            else
                o += Out(v);
        });
}

// Bands of R rows and tiles of P pixels whose terms sum exactly in the
// lanes: R = min(max(L / width, 1), height), P = min(max(L / R, 1),
// width). Bands go from the top, tiles from the left, the last of each
// holding what is left. Each tile's exact sum per channel is converted to
// double (rounded to nearest) and added to tot[c] in that order.
template <int C, class TileFn>
inline void walkTiles(int64_t width, int64_t height, int64_t L, double* tot, TileFn tile)
{
    const int64_t R = std::min(std::max(L / width, int64_t(1)), height);
    const int64_t P = std::min(std::max(L / R, int64_t(1)), width);
    for (int64_t y0 = 0; y0 < height; y0 += R) {
        const int64_t rows = std::min(R, height - y0);
        for (int64_t x0 = 0; x0 < width; x0 += P) {
            const int64_t cols = std::min(P, width - x0);
            tile(y0, rows, x0, cols, tot);
        }
    }
}

// The tiled exact sum of op over one image (b unused) or two, into tot[C]
// (set, not accumulated).
template <class Eng, Op op, int C>
inline void tiledSum(const typename Eng::T* a, int64_t sa, const typename Eng::T* b, int64_t sb, int64_t width,
                     int64_t height, int64_t L, double* tot)
{
    using Sum = typename Eng::Sum;
    for (int c = 0; c < C; ++c)
        tot[c] = 0.0;
    walkTiles<C>(width, height, L, tot, [&](int64_t y0, int64_t rows, int64_t x0, int64_t cols, double* t) {
        Sum s[C] = {};
        const auto* pa = ownRowAt(a, sa, y0) + x0 * C;
        const auto* pb = kBinaryOp(op) ? ownRowAt(b, sb, y0) + x0 * C : pa;
        tileRun<Eng, op, C, false>(pa, sa, pb, sb, rows, cols, s);
        for (int c = 0; c < C; ++c)
            t[c] += double(s[c]);
    });
}

// The same tiles with their exact sums added as integers, the total
// converted to double once at the end (rounded to nearest).
template <class Eng, Op op, int C>
inline void exactSum(const typename Eng::T* a, int64_t sa, const typename Eng::T* b, int64_t sb, int64_t width,
                     int64_t height, int64_t L, double* tot)
{
    using Sum = typename Eng::Sum;
    Sum total[C] = {};
    walkTiles<C>(width, height, L, tot, [&](int64_t y0, int64_t rows, int64_t x0, int64_t cols, double*) {
        Sum s[C] = {};
        const auto* pa = ownRowAt(a, sa, y0) + x0 * C;
        const auto* pb = kBinaryOp(op) ? ownRowAt(b, sb, y0) + x0 * C : pa;
        tileRun<Eng, op, C, false>(pa, sa, pb, sb, rows, cols, s);
        for (int c = 0; c < C; ++c)
            total[c] += s[c];
    });
    for (int c = 0; c < C; ++c)
        tot[c] = double(total[c]);
}

// The exact maximum of op over the whole region, per channel.
template <class T, Op op, int C>
inline void regionMax(const T* a, int64_t sa, const T* b, int64_t sb, int64_t width, int64_t height, uint32_t* out)
{
    for (int c = 0; c < C; ++c)
        out[c] = 0;
    tileRun<Max<T, op>, op, C, true>(a, sa, b, sb, height, width, out);
}

// The step a kernel advances when it takes it in whole elements: the byte
// step rounded down to a multiple of the element size.
template <class T>
inline int64_t wholeStep(int64_t step)
{
    return sizeof(T) == 1 ? step : (step >> (sizeof(T) == 2 ? 1 : 2)) * int64_t(sizeof(T));
}

} // namespace ownnorm
