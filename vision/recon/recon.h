// Morphological reconstruction by raster passes: a forward and a backward
// pass that visit every row, then alternating passes that revisit only the
// rows whose flag is set or whose neighbour row just changed, until a pass
// changes nothing. Each visited row is first combined with its neighbour row
// (the row above going down, the row below going up; its three-wide window
// for 8-connectivity) and then swept along its length with a running value
// clipped by the mask at every pixel, so one sweep carries a value along a
// whole row segment.
//
// Included only by the units that instantiate it (one a type).
#pragma once

#include "zylvision.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace recon {

// Dilation takes maxima and clips from above, erosion the mirror. Floats
// decide by one ordered comparison with the operand order fixed. A NaN
// running value gives way to the next element, so that NaN acts as the
// lowest value (dilation; the highest for erosion) in the sweeps and every
// call still ends; for ordered values this is the plain rule.
template <class T, bool Dil>
struct Op {
    // The combination of a neighbour value n with the current value v.
    static T comb(T n, T v)
    {
        if constexpr (Dil)
            return n > v ? n : v;
        else
            return n < v ? n : v;
    }
    // One sweep step: the running value c absorbs p and is clipped by k.
    static T step(T c, T p, T k)
    {
        T m;
        if constexpr (Dil) {
            m = (p > c || c != c) ? p : c;
            return k < m ? k : m;
        } else {
            m = (p < c || c != c) ? p : c;
            return k > m ? k : m;
        }
    }
    // The step for a running value that is not NaN; it stays so, since
    // every value it can take compared true against another.
    static T stepOrdered(T c, T p, T k)
    {
        if constexpr (Dil) {
            const T m = p > c ? p : c;
            return k < m ? k : m;
        } else {
            const T m = p < c ? p : c;
            return k > m ? k : m;
        }
    }
    static bool same(T a, T b) { return a == b || (a != a && b != b); }
};

// dst = the three-wide window extremum of src (the elements that lie in the
// row); src and dst are different rows.
template <class T, bool Dil>
void rowWindow(const T* __restrict src, T* __restrict dst, int32_t w)
{
    using O = Op<T, Dil>;
    if (w == 1) {
        dst[0] = src[0];
        return;
    }
    dst[0] = O::comb(src[1], src[0]);
    for (int32_t x = 1; x < w - 1; ++x)
        dst[x] = O::comb(src[x + 1], O::comb(src[x - 1], src[x]));
    dst[w - 1] = O::comb(src[w - 2], src[w - 1]);
}

// dst = comb(n, v) element by element; dst may be v.
template <class T, bool Dil>
void combine(const T* n, const T* v, T* dst, int32_t w)
{
    for (int32_t x = 0; x < w; ++x)
        dst[x] = Op<T, Dil>::comb(n[x], v[x]);
}

#if defined(__AVX2__)
// Integer sweeps sixteen bytes at a time. A sweep step is a clamp,
// c -> min(max(c, a), b) with a <= b (dilation: a = min(p, k), b = k;
// erosion: a = k, b = max(p, k)), and clamps compose into clamps:
// (a2, b2) after (a1, b1) is (clamp(a1, a2, b2), clamp(b1, a2, b2)). So a
// block is a prefix scan of four shift-and-compose steps, and only the
// carried value passes from block to block.
template <class T>
struct Lanes;
template <>
struct Lanes<uint8_t> {
    static __m128i min(__m128i a, __m128i b) { return _mm_min_epu8(a, b); }
    static __m128i max(__m128i a, __m128i b) { return _mm_max_epu8(a, b); }
    static __m128i eq(__m128i a, __m128i b) { return _mm_cmpeq_epi8(a, b); }
    static __m128i last() { return _mm_set1_epi8(15); }
    static __m128i first() { return _mm_setzero_si128(); }
    static __m128i one(uint8_t c) { return _mm_set1_epi8(char(c)); }
};
template <>
struct Lanes<uint16_t> {
    static __m128i min(__m128i a, __m128i b) { return _mm_min_epu16(a, b); }
    static __m128i max(__m128i a, __m128i b) { return _mm_max_epu16(a, b); }
    static __m128i eq(__m128i a, __m128i b) { return _mm_cmpeq_epi16(a, b); }
    static __m128i last() { return _mm_set1_epi16(0x0F0E); }
    static __m128i first() { return _mm_set1_epi16(0x0100); }
    static __m128i one(uint16_t c) { return _mm_set1_epi16(short(c)); }
};

// Shift by S bytes towards the higher lanes (Up) or the lower ones, filling
// with `fill`.
template <int S, bool Up>
inline __m128i shiftIn(__m128i v, __m128i fill)
{
    if constexpr (Up)
        return _mm_alignr_epi8(v, fill, 16 - S);
    else
        return _mm_alignr_epi8(fill, v, S);
}

template <class T, bool Up, int S>
inline void scanStep(__m128i& a, __m128i& b)
{
    using L = Lanes<T>;
    if constexpr (S < 16) {
        const __m128i as = shiftIn<S, Up>(a, _mm_setzero_si128());
        const __m128i bs = shiftIn<S, Up>(b, _mm_set1_epi8(-1));
        const __m128i na = L::min(L::max(as, a), b);
        b = L::min(L::max(bs, a), b);
        a = na;
        scanStep<T, Up, S * 2>(a, b);
    }
}

// One block of 16 bytes at x; c carries the running value (broadcast).
template <class T, bool Dil, bool Up, bool Track>
inline void sweepBlock(const T* src, const T* k, T* m, int32_t x, __m128i& c, __m128i& same)
{
    using L = Lanes<T>;
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i kk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(k + x));
    __m128i a = Dil ? L::min(p, kk) : kk;
    __m128i b = Dil ? kk : L::max(p, kk);
    scanStep<T, Up, int(sizeof(T))>(a, b);
    const __m128i v = L::min(L::max(c, a), b);
    if constexpr (Track)
        same = _mm_and_si128(same, L::eq(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + x))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m + x), v);
    c = _mm_shuffle_epi8(v, Up ? L::last() : L::first());
}
#endif

// Left-to-right sweep from src into m under mask k (src may be m); returns
// whether any element of m changed.
template <class T, bool Dil, bool Track>
bool sweepLR(const T* src, const T* k, T* m, int32_t w)
{
    using O = Op<T, Dil>;
    T c = src[0];
    bool changed = false;
    int32_t x = 0;
#if defined(__AVX2__)
    if constexpr (std::is_integral_v<T>) {
        constexpr int32_t n = 16 / int32_t(sizeof(T));
        if (w >= 2 * n) {
            using L = Lanes<T>;
            __m128i cv = L::one(c), same = _mm_set1_epi8(-1);
            for (; x + n <= w; x += n)
                sweepBlock<T, Dil, true, Track>(src, k, m, x, cv, same);
            changed = _mm_movemask_epi8(same) != 0xFFFF;
            c = m[x - 1];
        }
    }
#endif
    // A NaN running value lasts only while the row starts with NaNs.
    for (; x < w && c != c; ++x) {
        c = O::step(c, src[x], k[x]);
        if constexpr (Track)
            changed |= !O::same(c, m[x]);
        m[x] = c;
    }
    for (; x < w; ++x) {
        c = O::stepOrdered(c, src[x], k[x]);
        if constexpr (Track)
            changed |= !O::same(c, m[x]);
        m[x] = c;
    }
    return changed;
}

template <class T, bool Dil, bool Track>
bool sweepRL(const T* src, const T* k, T* m, int32_t w)
{
    using O = Op<T, Dil>;
    T c = src[w - 1];
    bool changed = false;
    int32_t x = w - 1;
#if defined(__AVX2__)
    if constexpr (std::is_integral_v<T>) {
        constexpr int32_t n = 16 / int32_t(sizeof(T));
        if (w >= 2 * n) {
            using L = Lanes<T>;
            __m128i cv = L::one(c), same = _mm_set1_epi8(-1);
            for (; x - n + 1 >= 0; x -= n)
                sweepBlock<T, Dil, false, Track>(src, k, m, x - n + 1, cv, same);
            changed = _mm_movemask_epi8(same) != 0xFFFF;
            c = m[x + 1];
        }
    }
#endif
    for (; x >= 0 && c != c; --x) {
        c = O::step(c, src[x], k[x]);
        if constexpr (Track)
            changed |= !O::same(c, m[x]);
        m[x] = c;
    }
    for (; x >= 0; --x) {
        c = O::stepOrdered(c, src[x], k[x]);
        if constexpr (Track)
            changed |= !O::same(c, m[x]);
        m[x] = c;
    }
    return changed;
}

// The rows of one pass: mask and marker at the start row, steps in elements.
template <class T>
struct Rows {
    const T* mask;
    int64_t maskStep;
    T* marker;
    int64_t markerStep;
    int32_t start;
    const T* k(int32_t r) const { return mask + (int64_t(r) - start) * maskStep; }
    T* m(int32_t r) const { return marker + (int64_t(r) - start) * markerStep; }
};

// The neighbour term of row r combined with row r into dst.
template <class T, bool Dil, bool Eight>
void combineRow(const Rows<T>& rows, int32_t r, int32_t d, T* dst, T* win, int32_t w)
{
    const T* n = rows.m(r - d);
    if constexpr (Eight) {
        rowWindow<T, Dil>(n, win, w);
        n = win;
    }
    combine<T, Dil>(n, rows.m(r), dst, w);
}

// The initial passes: every row from start to end (not included) combined
// in place with its neighbour row and swept both ways.
template <class T, bool Dil, bool Eight>
void firstPass(const Rows<T>& rows, int32_t w, int32_t end, bool startAlone, T* win)
{
    const int32_t d = end > rows.start ? 1 : -1;
    int32_t r = rows.start;
    if (startAlone && r != end) {
        sweepLR<T, Dil, false>(rows.m(r), rows.k(r), rows.m(r), w);
        sweepRL<T, Dil, false>(rows.m(r), rows.k(r), rows.m(r), w);
        r += d;
    }
    for (; r != end; r += d) {
        combineRow<T, Dil, Eight>(rows, r, d, rows.m(r), win, w);
        sweepLR<T, Dil, false>(rows.m(r), rows.k(r), rows.m(r), w);
        sweepRL<T, Dil, false>(rows.m(r), rows.k(r), rows.m(r), w);
    }
}

// An iterative pass; returns the number of rows it changed.
template <class T, bool Dil, bool Eight>
int32_t pass(const Rows<T>& rows, int32_t w, int32_t end, int32_t sweepMode, uint8_t* flags, T* comb, T* win)
{
    const int32_t d = end > rows.start ? 1 : -1;
    const bool fwd = d > 0;
    const int32_t s = rows.start;
    int32_t count = 0;
    bool prev = false;
    if (sweepMode > 0) {
        if (flags[s]) {
            const bool ch = fwd ? sweepLR<T, Dil, true>(rows.m(s), rows.k(s), rows.m(s), w)
                                : sweepRL<T, Dil, true>(rows.m(s), rows.k(s), rows.m(s), w);
            flags[s] = uint8_t(ch);
            count = ch;
            prev = ch;
        }
    } else if (sweepMode == 0) {
        const bool ch = fwd ? sweepLR<T, Dil, true>(rows.m(s), rows.k(s), rows.m(s), w)
                            : sweepRL<T, Dil, true>(rows.m(s), rows.k(s), rows.m(s), w);
        if (ch)
            flags[s] = 1;
    }
    for (int32_t r = s + d; r != end; r += d) {
        if (!prev && !flags[r])
            continue;
        combineRow<T, Dil, Eight>(rows, r, d, comb, win, w);
        bool ch;
        if (sweepMode > 0) {
            ch = fwd ? sweepLR<T, Dil, true>(comb, rows.k(r), rows.m(r), w)
                     : sweepRL<T, Dil, true>(comb, rows.k(r), rows.m(r), w);
        } else {
            ch = sweepLR<T, Dil, true>(comb, rows.k(r), rows.m(r), w);
            ch |= sweepRL<T, Dil, true>(rows.m(r), rows.k(r), rows.m(r), w);
        }
        flags[r] = uint8_t(ch);
        if (ch) {
            flags[r - d] = 1;
            ++count;
        }
        prev = ch;
    }
    return count;
}

inline uint8_t* align32(uint8_t* p)
{
    const uintptr_t a = (reinterpret_cast<uintptr_t>(p) + 31) & ~uintptr_t(31);
    return p + (a - reinterpret_cast<uintptr_t>(p));
}

// The driver, after the checks: steps in elements.
template <class T, bool Dil, bool Eight>
void reconstruct(const T* mask, int64_t maskStep, T* marker, int64_t markerStep, RoiSize roi, uint8_t* buffer)
{
    const int32_t w = roi.width, h = roi.height;
    const size_t rowBytes = size_t(w) * sizeof(T);
    T* area1 = reinterpret_cast<T*>(align32(buffer));
    T* area2 = reinterpret_cast<T*>(align32(reinterpret_cast<uint8_t*>(area1) + rowBytes));
    T* area3 = reinterpret_cast<T*>(align32(reinterpret_cast<uint8_t*>(area2) + rowBytes));
    T* area4 = reinterpret_cast<T*>(align32(reinterpret_cast<uint8_t*>(area3) + rowBytes));
    uint8_t* flags = align32(reinterpret_cast<uint8_t*>(area4) + rowBytes) + 1;
    std::memset(flags, 1, size_t(h));

    const Rows<T> top{mask, maskStep, marker, markerStep, 0};
    firstPass<T, Dil, Eight>(top, w, h, true, area1);
    if (h > 1) {
        const Rows<T> up{mask + (h - 2) * maskStep, maskStep, marker + (h - 2) * markerStep, markerStep, h - 2};
        firstPass<T, Dil, Eight>(up, w, -1, false, area2);
    }
    const Rows<T> bottom{mask + (h - 1) * maskStep, maskStep, marker + (h - 1) * markerStep, markerStep, h - 1};
    int32_t sweepMode = 2;
    for (;;) {
        const int32_t v = pass<T, Dil, Eight>(top, w, h, sweepMode, flags, area1, area3);
        if (v == 0)
            break;
        const int32_t u = pass<T, Dil, Eight>(bottom, w, -1, sweepMode, flags, area1, area4);
        // Once the upward passes change more rows than the downward ones,
        // sweep every visited row both ways.
        if (double(u) > double(v) * 0.9)
            sweepMode -= 2;
        if (u == 0)
            break;
    }
}

// What the exports call: one instantiation set a type.
template <class T>
void run(const T* mask, int64_t maskStep, T* marker, int64_t markerStep, RoiSize roi, uint8_t* buffer, bool dilate,
         bool eight)
{
    if (dilate) {
        if (eight)
            reconstruct<T, true, true>(mask, maskStep, marker, markerStep, roi, buffer);
        else
            reconstruct<T, true, false>(mask, maskStep, marker, markerStep, roi, buffer);
    } else {
        if (eight)
            reconstruct<T, false, true>(mask, maskStep, marker, markerStep, roi, buffer);
        else
            reconstruct<T, false, false>(mask, maskStep, marker, markerStep, roi, buffer);
    }
}

void run_8u(const uint8_t* mask, int64_t maskStep, uint8_t* marker, int64_t markerStep, RoiSize roi,
            uint8_t* buffer, bool dilate, bool eight);
void run_16u(const uint16_t* mask, int64_t maskStep, uint16_t* marker, int64_t markerStep, RoiSize roi,
             uint8_t* buffer, bool dilate, bool eight);
void run_32f(const float* mask, int64_t maskStep, float* marker, int64_t markerStep, RoiSize roi, uint8_t* buffer,
             bool dilate, bool eight);
void run_64f(const double* mask, int64_t maskStep, double* marker, int64_t markerStep, RoiSize roi,
             uint8_t* buffer, bool dilate, bool eight);

} // namespace recon
