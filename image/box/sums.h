// Window sums of integer images, exact: every source row's horizontal window
// sums are formed once when the row enters the band and kept in a ring of mh
// rows; the vertical sum of each output column runs down the image (the
// entering row's sums added, the leaving row's subtracted). All of it is
// modular integer arithmetic in an accumulator type wide enough for the
// largest window sum (and the row sums in one wide enough for theirs), so
// every sum is the exact sum of its window whatever the order, and an output
// depends on its window alone: on no tile, block or band boundary.
//
// Horizontal sums come straight from the row for narrow masks, otherwise as
// differences of a prefix sum over the row (stride n for interleaved
// channels). A source row is read only when it enters, after the outputs
// above it are written and before any output at or below it, so a piece may
// be filtered in place.
//
// The finishing step (a mean, or a plain sum for the window sums) is a
// policy with the destination's element type as Out:
//   void put(uint8_t* out, int64_t s, int64_t e) const       element e of a row
//   void put16(uint8_t* out, const Acc16<A>& s) const       16 elements from e,
//                                                            e a multiple of 16
// where out addresses the element's place in the destination row.
#pragma once

#include "image/filter/bands.h"
#include "image/frame/roi.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ownbox {

template <class T>
inline T load(const uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
inline void store(uint8_t* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// The sum as a signed value: 16-bit accumulators hold only non-negative
// sums (bytes), 32- and 64-bit ones two's-complement sums.
template <class A>
inline int64_t asSigned(A s)
{
    if constexpr (sizeof(A) == 2)
        return int64_t(s);
    else if constexpr (sizeof(A) == 4)
        return int64_t(int32_t(s));
    else
        return int64_t(s);
}

// An element of T widened into A modulo 2^bits (sign-extended for int16_t).
template <class T, class A>
inline A widen(const uint8_t* p)
{
    return A(load<T>(p));
}

#if defined(__AVX2__)

// Sixteen accumulators: one vector of 16-bit lanes, or two of 32-bit lanes.
template <class A>
struct Acc16;

template <>
struct Acc16<uint16_t> {
    __m256i v;

    static Acc16 load(const uint16_t* p) { return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))}; }
    void store(uint16_t* p) const { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    friend Acc16 operator+(Acc16 a, Acc16 b) { return {_mm256_add_epi16(a.v, b.v)}; }
    friend Acc16 operator-(Acc16 a, Acc16 b) { return {_mm256_sub_epi16(a.v, b.v)}; }
    // Sixteen source elements at p widened.
    template <class T>
    static Acc16 widen(const uint8_t* p)
    {
        static_assert(std::is_same_v<T, uint8_t>);
        return {_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)))};
    }
    // As two vectors of eight int32.
    void ints(__m256i& lo, __m256i& hi) const
    {
        lo = _mm256_cvtepu16_epi32(_mm256_castsi256_si128(v));
        hi = _mm256_cvtepu16_epi32(_mm256_extracti128_si256(v, 1));
    }
};

template <>
struct Acc16<uint32_t> {
    __m256i lo, hi;

    static Acc16 load(const uint32_t* p)
    {
        return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 8))};
    }
    void store(uint32_t* p) const
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), lo);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 8), hi);
    }
    friend Acc16 operator+(Acc16 a, Acc16 b) { return {_mm256_add_epi32(a.lo, b.lo), _mm256_add_epi32(a.hi, b.hi)}; }
    friend Acc16 operator-(Acc16 a, Acc16 b) { return {_mm256_sub_epi32(a.lo, b.lo), _mm256_sub_epi32(a.hi, b.hi)}; }
    template <class T>
    static __m256i widen8(const uint8_t* p)
    {
        if constexpr (std::is_same_v<T, uint8_t>)
            return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
        else if constexpr (std::is_same_v<T, uint16_t>)
            return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        else
            return _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    }
    template <class T>
    static Acc16 widen(const uint8_t* p)
    {
        return {widen8<T>(p), widen8<T>(p + 8 * sizeof(T))};
    }
    void ints(__m256i& a, __m256i& b) const
    {
        a = lo;
        b = hi;
    }
};

// Byte patterns for the prefix sums below (vpshufb picks bytes within each
// 128-bit half; 0x80 makes a zero byte).
struct Pattern {
    alignas(32) uint8_t b[32];
};

// The upper half's lanes take, per channel (stride N), the running total
// of the lower half: its last element of the same residue.
template <int S, int N>
constexpr Pattern crossPattern()
{
    constexpr int H = 16 / S;
    Pattern p{};
    for (int q = 0; q < 32; ++q) {
        const int i = q / S;
        if (i < H) {
            p.b[q] = 0x80;
            continue;
        }
        const int j = H - 1 - (((H - 1 - i) % N) + N) % N; // lower half, same residue as i
        p.b[q] = uint8_t(j * S + q % S);
    }
    return p;
}

// Lane i takes element p^M(i) of the previous vector, p(i) = L - N + i mod
// N (the running totals of its channel M vectors back), from a vector whose
// halves both hold the previous vector's upper half.
template <int S, int N, int M>
constexpr Pattern carryPattern()
{
    constexpr int L = 32 / S, H = L / 2;
    Pattern p{};
    for (int q = 0; q < 32; ++q) {
        int e = q / S;
        for (int m = 0; m < M; ++m)
            e = L - N + e % N;
        p.b[q] = uint8_t((e - H) * S + q % S);
    }
    return p;
}

template <int S>
inline __m256i addLanes(__m256i a, __m256i b)
{
    if constexpr (S == 2)
        return _mm256_add_epi16(a, b);
    else
        return _mm256_add_epi32(a, b);
}

inline __m256i pick(__m256i v, const Pattern& p)
{
    return _mm256_shuffle_epi8(v, _mm256_load_si256(reinterpret_cast<const __m256i*>(p.b)));
}

// The running sums of each channel within one vector of S-byte lanes.
template <int S, int N>
inline __m256i localPrefix(__m256i x)
{
    constexpr int H = 16 / S;
    if constexpr (N < H)
        x = addLanes<S>(x, _mm256_slli_si256(x, N * S));
    if constexpr (2 * N < H)
        x = addLanes<S>(x, _mm256_slli_si256(x, 2 * N * S));
    if constexpr (4 * N < H)
        x = addLanes<S>(x, _mm256_slli_si256(x, 4 * N * S));
    static constexpr Pattern cross = crossPattern<S, N>();
    return addLanes<S>(x, pick(_mm256_permute2x128_si256(x, x, 0x08), cross));
}

// The previous vector's totals, as lane i of the vector M on needs them.
template <int S, int N, int M>
inline __m256i carried(__m256i prev)
{
    static constexpr Pattern p = carryPattern<S, N, M>();
    return pick(_mm256_permute2x128_si256(prev, prev, 0x11), p);
}

#endif

#if defined(__AVX2__)

// The vector part of prefixRow below (16- and 32-bit sums): whole vectors
// of q from q + N on; returns how many elements it did.
template <class T, class A, int N>
int64_t prefixVectors(const uint8_t* x, int64_t count, A* q)
{
    constexpr int S = int(sizeof(A)), L = 32 / S;
    const auto load = [&](int64_t at) {
        const uint8_t* p = x + at * int64_t(sizeof(T));
        if constexpr (S == 2)
            return Acc16<uint16_t>::widen<T>(p).v;
        else
            return Acc16<uint32_t>::widen8<T>(p);
    };
    const auto put = [&](int64_t at, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(q + N + at), v); };
    int64_t k = 0;
    if constexpr (N == 3) {
        // Three vectors at a time, after which the channels line up again:
        // within the group each vector takes the one before it, and the
        // group takes the last vector of the group before, M = 1, 2, 3 back.
        __m256i f = _mm256_setzero_si256();
        for (; k + 3 * L <= count; k += 3 * L) {
            const __m256i g0 = localPrefix<S, N>(load(k));
            const __m256i g1 = addLanes<S>(localPrefix<S, N>(load(k + L)), carried<S, N, 1>(g0));
            const __m256i g2 = addLanes<S>(localPrefix<S, N>(load(k + 2 * L)), carried<S, N, 1>(g1));
            put(k, addLanes<S>(g0, carried<S, N, 1>(f)));
            put(k + L, addLanes<S>(g1, carried<S, N, 2>(f)));
            f = addLanes<S>(g2, carried<S, N, 3>(f));
            put(k + 2 * L, f);
        }
    } else {
        // One and four channels: the totals' pattern repeats from vector to
        // vector, so the carry is a running sum of each vector's own.
        __m256i c = _mm256_setzero_si256();
        for (; k + L <= count; k += L) {
            const __m256i v = localPrefix<S, N>(load(k));
            put(k, addLanes<S>(v, c));
            c = addLanes<S>(c, carried<S, N, 1>(v));
        }
    }
    return k;
}

#endif

// q[0 .. n) = 0, q[n + k] = q[k] + x[k] for k < count: the exclusive prefix
// sums of each channel at q[e] (stride n), so that the window of mw pixels
// from element e sums to q[e + mw n] - q[e].
template <class T, class A, int N>
void prefixRow(const uint8_t* x, int64_t count, A* q)
{
    for (int i = 0; i < N; ++i)
        q[i] = 0;
    int64_t k = 0;
#if defined(__AVX2__)
    if constexpr (sizeof(A) <= 4)
        k = prefixVectors<T, A, N>(x, count, q);
#endif
    for (; k < count; ++k)
        q[N + k] = A(q[k] + widen<T, A>(x + k * int64_t(sizeof(T))));
}

// Where a row's horizontal window sums come from.
// Directly: element e sums the mw elements e, e + n, ... of the row.
template <class T, class A, int N>
struct HDirect {
    const uint8_t* x;
    int64_t mw;

    A at(int64_t e) const
    {
        A s = 0;
        for (int64_t i = 0; i < mw; ++i)
            s = A(s + widen<T, A>(x + (e + i * N) * int64_t(sizeof(T))));
        return s;
    }
#if defined(__AVX2__)
    Acc16<A> at16(int64_t e) const
    {
        Acc16<A> s = Acc16<A>::template widen<T>(x + e * int64_t(sizeof(T)));
        for (int64_t i = 1; i < mw; ++i)
            s = s + Acc16<A>::template widen<T>(x + (e + i * N) * int64_t(sizeof(T)));
        return s;
    }
#endif
};

// From the prefix sums of the row.
template <class A>
struct HPrefix {
    const A* q;
    int64_t span; // mw * n

    A at(int64_t e) const { return A(q[e + span] - q[e]); }
#if defined(__AVX2__)
    Acc16<A> at16(int64_t e) const { return Acc16<A>::load(q + e + span) - Acc16<A>::load(q + e); }
#endif
};

// What one row step does with the row's sums h: the first rows of the band
// only fill the ring and the running sums S; later rows also retire the
// row that leaves and finish an output row; a mask one row high finishes
// h itself.
enum class Step { First, Fill, Start, Run, Single };

// R: the type of the row sums (the ring and h); A: the running sums S,
// as wide as R or wider. With 16-bit row sums under 32-bit running sums,
// an entering and a leaving row sum differ by less than 2^15, so their
// 16-bit difference, sign-extended, is the exact change of S.
template <Step K, class A, class R, class H, class Put>
void rowStep(const H& hs, R* ring, A* S, uint8_t* out, int64_t outElem, int64_t count, const Put& ps)
{
    // Local copies: the byte stores below could alias the callers' objects,
    // and the constants would be loaded again after every store.
    const H h = hs;
    const Put put = ps;
    int64_t e = 0;
#if defined(__AVX2__)
    if constexpr (sizeof(A) <= 4) {
        for (; e + 16 <= count; e += 16) {
            const Acc16<R> v = h.at16(e);
            if constexpr (K == Step::Single) {
                put.put16(out + e * outElem, v);
            } else if constexpr (std::is_same_v<A, R>) {
                if constexpr (K == Step::First) {
                    v.store(ring + e);
                    v.store(S + e);
                } else if constexpr (K == Step::Fill) {
                    v.store(ring + e);
                    (Acc16<A>::load(S + e) + v).store(S + e);
                } else {
                    Acc16<A> s = Acc16<A>::load(S + e) + v;
                    if constexpr (K == Step::Run)
                        s = s - Acc16<A>::load(ring + e);
                    v.store(ring + e);
                    s.store(S + e);
                    put.put16(out + e * outElem, s);
                }
            } else {
                static_assert(std::is_same_v<R, uint16_t> && std::is_same_v<A, uint32_t>);
                __m256i d = v.v;
                if constexpr (K == Step::Run)
                    d = _mm256_sub_epi16(d, Acc16<R>::load(ring + e).v);
                v.store(ring + e);
                Acc16<A> w;
                if constexpr (K == Step::Run) {
                    w.lo = _mm256_cvtepi16_epi32(_mm256_castsi256_si128(d));
                    w.hi = _mm256_cvtepi16_epi32(_mm256_extracti128_si256(d, 1));
                } else {
                    v.ints(w.lo, w.hi);
                }
                if constexpr (K != Step::First)
                    w = Acc16<A>::load(S + e) + w;
                w.store(S + e);
                if constexpr (K == Step::Start || K == Step::Run)
                    put.put16(out + e * outElem, w);
            }
        }
    }
#endif
    for (; e < count; ++e) {
        const R v = h.at(e);
        if constexpr (K == Step::Single) {
            put.put(out + e * outElem, asSigned(v), e);
        } else if constexpr (K == Step::First) {
            ring[e] = v;
            S[e] = A(v);
        } else if constexpr (K == Step::Fill) {
            ring[e] = v;
            S[e] = A(S[e] + A(v));
        } else {
            A s = A(S[e] + A(v));
            if constexpr (K == Step::Run)
                s = A(s - A(ring[e]));
            ring[e] = v;
            S[e] = s;
            put.put(out + e * outElem, asSigned(s), e);
        }
    }
}

// Direct horizontal sums below this mask width; prefix sums from it on.
inline constexpr int64_t kDirectWidth = 6;

// A mask one row high filtered in place takes the prefix sums, which read
// the whole row before its first output is written.
inline bool usesPrefix(int64_t mw, int64_t mh, bool inPlace)
{
    return mw >= kDirectWidth || (mh == 1 && inPlace);
}

// Bytes between ring rows: whole 64-byte lines, and one more for long
// rows, so that rows a power of two apart do not alias in the cache.
inline int64_t ringRowBytes(int64_t bytes)
{
    return ((bytes + 63) & ~int64_t(63)) + (bytes >= 1024 ? 64 : 0);
}

// Bytes of scratch for a piece `width` pixels wide.
template <class A, int N, class R = A>
int64_t pieceBytes(int64_t width, int64_t mw, int64_t mh, bool inPlace)
{
    const auto round = [](int64_t v) { return (v + 63) & ~int64_t(63); };
    int64_t b = mh > 1 ? mh * ringRowBytes(width * N * int64_t(sizeof(R))) +
                             ringRowBytes(width * N * int64_t(sizeof(A)))
                       : 0;
    if (usesPrefix(mw, mh, inPlace))
        b += round(((width + mw - 1) * N + N) * int64_t(sizeof(R)));
    return b;
}

// Filters a width x height piece: rows(b) is band row b from the first
// output's window column (row 0 is the top row of the first output's
// window), read once, before band row b + 1; outputs go to out (rows
// outStep apart), element by element through put. work: pieceBytes, from
// a 64-byte boundary. In place, out is the pixel ay rows below and ax
// columns right of rows(0), with the same step.
template <class T, class A, int N, class Put, class R = A, class Rows = StridedRows>
void piece(const Rows& rows, uint8_t* out, int64_t outStep, Roi64 size, int64_t mw, int64_t mh, const Put& put,
           uint8_t* work, bool inPlace)
{
    const int64_t count = size.width * N;
    if (count <= 0 || size.height <= 0)
        return;
    const int64_t rowBytes = ringRowBytes(count * int64_t(sizeof(R)));
    const int64_t sBytes = ringRowBytes(count * int64_t(sizeof(A)));
    R* const ring = reinterpret_cast<R*>(work);
    A* const S = reinterpret_cast<A*>(work + (mh > 1 ? mh * rowBytes : 0));
    R* const q = reinterpret_cast<R*>(work + (mh > 1 ? mh * rowBytes + sBytes : 0));
    const int64_t inCount = (size.width + mw - 1) * N;
    constexpr int64_t outElem = int64_t(sizeof(typename Put::Out));

    const auto withRow = [&](int64_t b, auto&& f) {
        const uint8_t* x = rows(b);
        if (!usesPrefix(mw, mh, inPlace)) {
            f(HDirect<T, R, N>{x, mw});
        } else {
            prefixRow<T, R, N>(x, inCount, q);
            f(HPrefix<R>{q, mw * N});
        }
    };
    if (mh == 1) {
        for (int64_t y = 0; y < size.height; ++y)
            withRow(y, [&](const auto& h) { rowStep<Step::Single>(h, ring, S, out + y * outStep, outElem, count, put); });
        return;
    }
    const int64_t ringStep = rowBytes / int64_t(sizeof(R));
    for (int64_t b = 0; b + 1 < mh; ++b)
        withRow(b, [&](const auto& h) {
            if (b == 0)
                rowStep<Step::First>(h, ring, S, nullptr, outElem, count, put);
            else
                rowStep<Step::Fill>(h, ring + b * ringStep, S, nullptr, outElem, count, put);
        });
    int64_t slot = mh - 1;
    for (int64_t y = 0; y < size.height; ++y) {
        withRow(y + mh - 1, [&](const auto& h) {
            if (y == 0)
                rowStep<Step::Start>(h, ring + slot * ringStep, S, out, outElem, count, put);
            else
                rowStep<Step::Run>(h, ring + slot * ringStep, S, out + y * outStep, outElem, count, put);
        });
        if (++slot == mh)
            slot = 0;
    }
}

} // namespace ownbox
