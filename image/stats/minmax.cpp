// Minimum, maximum, and both, of each channel of an image region (AC4: the
// three colour channels; alpha never counts).
//
// Integer extremes are exact: rows go through 32-byte units whose lanes
// each keep one channel (three channels in groups of three units), the
// row's last elements one at a time. After every row, once every reported
// channel sits at its type's limit (the largest value for a maximum, the
// smallest for a minimum, both for the combined functions), no further
// row is read.
//
// Float extremes pass NaN over: a NaN value leaves every running value it
// meets as it was, and a channel that holds no number gives NaN. Beyond
// that they combine values in fixed orders and forms, which decide what
// infinities and signed zeros give:
//  - replace form r = (r > x) ? r : x (minimum: <), the new value winning
//    NaN and ties; keep form r = (x > r) ? x : r, the running value
//    winning them; a pair step tests x < m, and only otherwise x > M, both
//    in keep form.
//  - minimum or maximum, one channel: four 16-lane accumulators starting at
//    the first element (the first number, when that is NaN); groups of 64
//    columns to K1, K2, K3, K0, then 32 to K1 and K2, then 16 to K1, the
//    last width mod 16 columns to K1's first lanes; folded T = f(K3, K0),
//    U = f(K1, K2), V = f(U, T), then halves down to one value (replace
//    form throughout).
//  - three channels: three 4-lane accumulators starting at -FLT_MAX
//    (+FLT_MAX for the minimum) take groups of four pixels, partial groups
//    padded with that start value; four channels: even pixels to one
//    4-lane accumulator, odd ones to another (replace form).
//  - minimum and maximum: running values start at the first pixel (the
//    first number of the channel, when that is NaN) and take pair steps for
//    narrow rows; wider rows put the values from the first 32-byte boundary
//    on (the leading ones take pair steps) into per-row accumulators in
//    replace form, folded and merged into the running values in keep form,
//    the row's last values taking pair steps. Once every channel's minimum
//    is -FLT_MAX and its maximum +FLT_MAX no further row is read.
//
// The accumulators hold numbers until a NaN reaches them, so an unordered
// test of accumulator pairs after each step finds every NaN; the part that
// met one (the whole region for one channel, the row otherwise) is taken
// again with NaN lanes made the infinity that leaves the running value as
// it is. Rows without NaN give the bits they gave before that test.
#include "zylimage.h"

#include "image/stats/simd.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <xmmintrin.h>
#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// ---- Integer extremes ------------------------------------------------------------

#if defined(__AVX2__)
template <class T>
inline __m256i vmin(__m256i a, __m256i b)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return _mm256_min_epu8(a, b);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return _mm256_min_epu16(a, b);
    else
        return _mm256_min_epi16(a, b);
}

template <class T>
inline __m256i vmax(__m256i a, __m256i b)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return _mm256_max_epu8(a, b);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return _mm256_max_epu16(a, b);
    else
        return _mm256_max_epi16(a, b);
}

template <class T>
inline __m256i vsplat(T v)
{
    if constexpr (sizeof(T) == 1)
        return _mm256_set1_epi8(char(v));
    else
        return _mm256_set1_epi16(int16_t(v));
}
#endif

// Channel extremes of rows of S stored channels (R of them reported).
template <class T, int S, int R, bool kMin, bool kMax>
void ownIntExtremes(const T* src, int64_t step, int64_t w, int64_t h, T* mins, T* maxs)
{
    constexpr T kLo = std::numeric_limits<T>::min(), kHi = std::numeric_limits<T>::max();
    constexpr int G = S == 3 ? 3 : 1;
    constexpr int64_t E = 32 / int64_t(sizeof(T));
    T mn[S], mx[S];
    for (int c = 0; c < S; ++c) {
        mn[c] = kHi;
        mx[c] = kLo;
    }
    const int64_t n = w * S;
#if defined(__AVX2__)
    const int64_t groups = n / (G * E);
    __m256i vn[G], vx[G];
    for (int p = 0; p < G; ++p) {
        vn[p] = vsplat<T>(kHi);
        vx[p] = vsplat<T>(kLo);
    }
    const auto fold = [&] {
        for (int p = 0; p < G; ++p) {
            alignas(32) T a[E], b[E];
            _mm256_store_si256(reinterpret_cast<__m256i*>(a), vn[p]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(b), vx[p]);
            for (int64_t j = 0; j < E; ++j) {
                const int c = int((p * E + j) % S);
                mn[c] = std::min(mn[c], a[j]);
                mx[c] = std::max(mx[c], b[j]);
            }
        }
    };
#else
    const int64_t groups = 0;
    const auto fold = [] {};
#endif
    for (int64_t y = 0; y < h; ++y) {
        const T* p = ownRowAt(src, step, y);
        int64_t i = 0;
#if defined(__AVX2__)
        for (int64_t g = 0; g < groups; ++g, i += G * E)
            for (int q = 0; q < G; ++q) {
                const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + q * E));
                if constexpr (kMin)
                    vn[q] = vmin<T>(vn[q], v);
                if constexpr (kMax)
                    vx[q] = vmax<T>(vx[q], v);
            }
#endif
        for (; i < n; ++i) {
            const T v = ownLd<T>(p + i);
            const int c = int(i % S);
            mn[c] = std::min(mn[c], v);
            mx[c] = std::max(mx[c], v);
        }
        if (groups > 0)
            fold();
        bool done = true;
        for (int c = 0; c < R; ++c)
            done = done && (!kMin || mn[c] == kLo) && (!kMax || mx[c] == kHi);
        if (done)
            break;
    }
    for (int c = 0; c < R; ++c) {
        if constexpr (kMin)
            mins[c] = mn[c];
        if constexpr (kMax)
            maxs[c] = mx[c];
    }
}

// ---- Float minimum or maximum --------------------------------------------------------

// The first number of channel c of pixels of S elements, in row order; NaN
// when the channel holds none.
float ownFirstNumber(const float* src, int64_t step, int64_t w, int64_t h, int S, int c)
{
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        for (int64_t x = 0; x < w; ++x) {
            const float v = ownLd<float>(p + x * S + c);
            if (v == v)
                return v;
        }
    }
    return ownLd<float>(src + c);
}

// The start of a channel's running values: its first pixel, or its first
// number when that pixel is NaN.
inline float ownStart(const float* src, int64_t step, int64_t w, int64_t h, int S, int c)
{
    const float v = ownLd<float>(src + c);
    return v == v ? v : ownFirstNumber(src, step, w, h, S, c);
}

template <bool kMin>
inline float fNum(float x)
{
    return kMin ? ownNumMin(x) : ownNumMax(x);
}

template <bool kMin>
inline F8 fNum8(F8 x)
{
    return kMin ? f8NumMin(x) : f8NumMax(x);
}

// The three- and four-channel kernels start at +-FLT_MAX, which a channel
// without a number keeps: such a channel gives NaN.
void ownNoNumber(const float* src, int64_t step, int64_t w, int64_t h, int S, int R, float start, float* out)
{
    for (int c = 0; c < R; ++c)
        if (out[c] == start) {
            const float v = ownStart(src, step, w, h, S, c);
            if (v != v)
                out[c] = v;
        }
}

template <bool kMin>
inline float fR(float r, float x)
{
    return kMin ? ownMinR(r, x) : ownMaxR(r, x);
}

template <bool kMin>
inline F8 fR8(F8 r, F8 x)
{
    return kMin ? f8MinR(r, x) : f8MaxR(r, x);
}

// A 16-lane accumulator as two vectors of 8.
struct K16 {
    F8 lo, hi;
};

// Sixteen values into k. kNum: NaN lanes made infinities first; otherwise
// NaN lanes are marked in bad (a lane the replace form gives NaN took one:
// the accumulators hold numbers until then).
template <bool kMin, bool kNum>
[[gnu::always_inline]] inline void take16(K16& k, const float* p, F8& bad)
{
    F8 a = f8Load(p), b = f8Load(p + 8);
    if constexpr (kNum) {
        a = fNum8<kMin>(a);
        b = fNum8<kMin>(b);
    }
    k.lo = fR8<kMin>(k.lo, a);
    k.hi = fR8<kMin>(k.hi, b);
    if constexpr (!kNum)
        bad = f8Or(bad, f8Unord(k.lo, k.hi));
}

// The last r0 (1..8) values into lanes 0 upward of one half.
template <bool kMin, bool kNum>
[[gnu::always_inline]] inline F8 takeTail(F8 k, const float* p, int64_t r0, F8& bad)
{
    F8 v = f8LoadN(p, r0);
    if constexpr (kNum)
        v = fNum8<kMin>(v);
    const F8 r = f8BlendFirst(fR8<kMin>(k, v), k, r0);
    if constexpr (!kNum)
        bad = f8Or(bad, f8Unord(r, r));
    return r;
}

template <bool kMin, bool kNum>
[[gnu::always_inline]] inline void ownExtremeRow32fC1(K16& K0, K16& K1, K16& K2, K16& K3, const float* p, int64_t w,
                                                      F8& bad)
{
    int64_t x = 0;
    for (; x + 64 <= w; x += 64) {
        take16<kMin, kNum>(K1, p + x, bad);
        take16<kMin, kNum>(K2, p + x + 16, bad);
        take16<kMin, kNum>(K3, p + x + 32, bad);
        take16<kMin, kNum>(K0, p + x + 48, bad);
    }
    if (w - x >= 32) {
        take16<kMin, kNum>(K1, p + x, bad);
        take16<kMin, kNum>(K2, p + x + 16, bad);
        x += 32;
    }
    if (w - x >= 16) {
        take16<kMin, kNum>(K1, p + x, bad);
        x += 16;
    }
    const int64_t r = w - x;
    if (r > 0) {
        const int64_t r0 = std::min<int64_t>(r, 8), r1 = r - r0;
        K1.lo = takeTail<kMin, kNum>(K1.lo, p + x, r0, bad);
        if (r1 > 0)
            K1.hi = takeTail<kMin, kNum>(K1.hi, p + x + 8, r1, bad);
    }
}

// The extreme from the running values' start. kNum as for take16; without
// it, false when a NaN was met (the region is then to be taken again).
template <bool kMin, bool kNum>
bool ownExtremeScan32fC1(const float* src, int64_t step, int64_t w, int64_t h, float start, float* out)
{
    const F8 first = f8Set(start);
    K16 K0{first, first}, K1 = K0, K2 = K0, K3 = K0;
    F8 bad = f8Zero();
    for (int64_t y = 0; y < h; ++y)
        ownExtremeRow32fC1<kMin, kNum>(K0, K1, K2, K3, ownRowAt(src, step, y), w, bad);
    if (!kNum && f8AnySet(bad))
        return false;
    const K16 T{fR8<kMin>(K3.lo, K0.lo), fR8<kMin>(K3.hi, K0.hi)};
    const K16 U{fR8<kMin>(K1.lo, K2.lo), fR8<kMin>(K1.hi, K2.hi)};
    const F8Lanes V(fR8<kMin>(fR8<kMin>(U.lo, T.lo), fR8<kMin>(U.hi, T.hi)));
    // V = f(U, T) lane by lane, then lanes j = f(j, j + 8) were the line
    // above; now halves, quarters and the last pair.
    float a[4], b[2];
    for (int j = 0; j < 4; ++j)
        a[j] = fR<kMin>(V[j], V[j + 4]);
    for (int j = 0; j < 2; ++j)
        b[j] = fR<kMin>(a[j], a[j + 2]);
    *out = fR<kMin>(b[0], b[1]);
    return true;
}

template <bool kMin>
float ownExtreme32fC1(const float* src, int64_t step, int64_t w, int64_t h)
{
    const float start = ownStart(src, step, w, h, 1, 0);
    if (start != start)
        return start;
    float r;
    if (!ownExtremeScan32fC1<kMin, false>(src, step, w, h, start, &r))
        ownExtremeScan32fC1<kMin, true>(src, step, w, h, start, &r);
    return r;
}

// Four-lane forms of the three- and four-channel kernels.
template <bool kMin>
inline __m128 fR4(__m128 r, __m128 x)
{
    return kMin ? _mm_min_ps(r, x) : _mm_max_ps(r, x);
}

template <bool kMin>
inline __m128 fNum4(__m128 x)
{
    return kMin ? _mm_min_ps(x, _mm_set1_ps(INFINITY)) : _mm_max_ps(x, _mm_set1_ps(-INFINITY));
}

// One row of three channels into P, Q, R; kNum and bad as for take16 (the
// accumulators hold numbers until a NaN reaches them).
template <bool kMin, bool kNum>
[[gnu::always_inline]] inline void ownExtremeRow32fC3(const float* p, int64_t w, float S, __m128& P, __m128& Q,
                                                      __m128& R, __m128& bad)
{
    const auto take = [&](__m128 a, __m128 b, __m128 c, int64_t n) {
        if constexpr (kNum)
            a = fNum4<kMin>(a), b = fNum4<kMin>(b), c = fNum4<kMin>(c);
        P = fR4<kMin>(P, a);
        if (n >= 2)
            Q = fR4<kMin>(Q, b);
        if (n >= 3)
            R = fR4<kMin>(R, c);
        if constexpr (!kNum)
            bad = _mm_or_ps(bad, _mm_or_ps(_mm_cmpunord_ps(P, Q), _mm_cmpunord_ps(R, R)));
    };
    int64_t x = 0;
    for (; x + 4 <= w; x += 4) {
        const float* z = p + 3 * x;
        take(_mm_loadu_ps(z), _mm_loadu_ps(z + 4), _mm_loadu_ps(z + 8), 4);
    }
    const int64_t left = w - x;
    if (left > 0) {
        // The partial group's values, padded with the start value.
        float z[12];
        for (int j = 0; j < 12; ++j)
            z[j] = j < 3 * left ? ownLd<float>(p + 3 * x + j) : S;
        take(_mm_loadu_ps(z), _mm_loadu_ps(z + 4), _mm_loadu_ps(z + 8), left);
    }
}

template <bool kMin>
void ownExtreme32fC3(const float* src, int64_t step, int64_t w, int64_t h, float* out)
{
    const float S = kMin ? FLT_MAX : -FLT_MAX;
    __m128 P = _mm_set1_ps(S), Q = P, R = P;
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        const __m128 p0 = P, q0 = Q, r0 = R;
        __m128 bad = _mm_setzero_ps();
        ownExtremeRow32fC3<kMin, false>(p, w, S, P, Q, R, bad);
        if (_mm_movemask_ps(bad) != 0) {
            P = p0, Q = q0, R = r0;
            ownExtremeRow32fC3<kMin, true>(p, w, S, P, Q, R, bad);
        }
    }
    float Pl[4], Ql[4], Rl[4];
    _mm_storeu_ps(Pl, P);
    _mm_storeu_ps(Ql, Q);
    _mm_storeu_ps(Rl, R);
    out[0] = fR<kMin>(fR<kMin>(Pl[3], Rl[1]), fR<kMin>(Ql[2], Pl[0]));
    out[1] = fR<kMin>(fR<kMin>(Ql[3], Pl[1]), fR<kMin>(Rl[2], Ql[0]));
    out[2] = fR<kMin>(fR<kMin>(Rl[3], Ql[1]), fR<kMin>(Pl[2], Rl[0]));
    ownNoNumber(src, step, w, h, 3, 3, S, out);
}

// One row of four channels, even pixels into E and odd ones into O.
template <bool kMin, bool kNum>
[[gnu::always_inline]] inline void ownExtremeRow32fC4(const float* p, int64_t w, __m128& E, __m128& O, __m128& bad)
{
    int64_t x = 0;
    for (; x + 2 <= w; x += 2) {
        __m128 a = _mm_loadu_ps(p + 4 * x), b = _mm_loadu_ps(p + 4 * x + 4);
        if constexpr (kNum)
            a = fNum4<kMin>(a), b = fNum4<kMin>(b);
        E = fR4<kMin>(E, a);
        O = fR4<kMin>(O, b);
        if constexpr (!kNum)
            bad = _mm_or_ps(bad, _mm_cmpunord_ps(E, O));
    }
    if (x < w) {
        __m128 a = _mm_loadu_ps(p + 4 * x);
        if constexpr (kNum)
            a = fNum4<kMin>(a);
        E = fR4<kMin>(E, a);
        if constexpr (!kNum)
            bad = _mm_or_ps(bad, _mm_cmpunord_ps(E, E));
    }
}

template <bool kMin, int R>
void ownExtreme32fC4(const float* src, int64_t step, int64_t w, int64_t h, float* out)
{
    const float S = kMin ? FLT_MAX : -FLT_MAX;
    __m128 E = _mm_set1_ps(S), O = E;
    // Alpha lanes may hold NaN: only the reported channels' lanes count.
    const int keep = R == 4 ? 0xF : 0x7;
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        const __m128 e0 = E, o0 = O;
        __m128 bad = _mm_setzero_ps();
        ownExtremeRow32fC4<kMin, false>(p, w, E, O, bad);
        if ((_mm_movemask_ps(bad) & keep) != 0) {
            E = e0, O = o0;
            ownExtremeRow32fC4<kMin, true>(p, w, E, O, bad);
        }
    }
    float El[4], Ol[4];
    _mm_storeu_ps(El, E);
    _mm_storeu_ps(Ol, O);
    for (int c = 0; c < R; ++c)
        out[c] = fR<kMin>(El[c], Ol[c]);
    ownNoNumber(src, step, w, h, 4, R, S, out);
}

// ---- Float minimum and maximum -------------------------------------------------------

inline void pairStep(float x, float& m, float& M)
{
    if (x < m)
        m = x;
    else if (x > M)
        M = x;
}

// Keep-form merge of a row's folded values.
inline void mergeRow(float vm, float vM, float& m, float& M)
{
    m = vm < m ? vm : m;
    M = vM > M ? vM : M;
}

inline float foldMin8(F8 a)
{
    const F8Lanes l(a);
    float h[4], q[2];
    for (int j = 0; j < 4; ++j)
        h[j] = ownMinR(l[j], l[j + 4]);
    for (int j = 0; j < 2; ++j)
        q[j] = ownMinR(h[j], h[j + 2]);
    return ownMinR(q[0], q[1]);
}

inline float foldMax8(F8 a)
{
    const F8Lanes l(a);
    float h[4], q[2];
    for (int j = 0; j < 4; ++j)
        h[j] = ownMaxR(l[j], l[j + 4]);
    for (int j = 0; j < 2; ++j)
        q[j] = ownMaxR(h[j], h[j + 2]);
    return ownMaxR(q[0], q[1]);
}

// Elements before the first 32-byte boundary at p, none when p is not a
// multiple of the element size's alignment unit (4 bytes).
inline int64_t leadTo32(const float* p, int64_t elemsPerUnit)
{
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    if (a % 4 != 0)
        return 0;
    for (int64_t k = 0; k < 8; ++k)
        if ((a + uintptr_t(4 * elemsPerUnit * k)) % 32 == 0)
            return k;
    return 0;
}

inline bool allSaturated(const float* m, const float* M, int R)
{
    for (int c = 0; c < R; ++c)
        if (!(m[c] == -FLT_MAX && M[c] == FLT_MAX))
            return false;
    return true;
}

// A vector into a minimum and a maximum accumulator; kNum: NaN lanes made
// the infinity each leaves as it is, otherwise marked in bad.
template <bool kNum>
[[gnu::always_inline]] inline void takeBoth(F8 v, F8& mn, F8& mx, F8& bad)
{
    if constexpr (kNum) {
        mn = f8MinR(mn, f8NumMin(v));
        mx = f8MaxR(mx, f8NumMax(v));
    } else {
        mn = f8MinR(mn, v);
        mx = f8MaxR(mx, v);
        bad = f8Or(bad, f8Unord(mn, mn));
    }
}

// Four vectors into two pairs of accumulators, the even ones into (mn0, mx0)
// and the odd ones into (mn1, mx1). kNum as for takeBoth; otherwise a NaN
// met on the way sets bad (the running minima become unordered).
template <bool kNum>
[[gnu::always_inline]] inline void takeFour(F8 v0, F8 v1, F8 v2, F8 v3, F8& mn0, F8& mx0, F8& mn1, F8& mx1, F8& bad)
{
    if constexpr (kNum) {
        takeBoth<true>(v0, mn0, mx0, bad);
        takeBoth<true>(v1, mn1, mx1, bad);
        takeBoth<true>(v2, mn0, mx0, bad);
        takeBoth<true>(v3, mn1, mx1, bad);
    } else {
        mn0 = f8MinR(mn0, v0);
        mx0 = f8MaxR(mx0, v0);
        mn1 = f8MinR(mn1, v1);
        mx1 = f8MaxR(mx1, v1);
        const F8 u = f8Unord(mn0, mn1);
        mn0 = f8MinR(mn0, v2);
        mx0 = f8MaxR(mx0, v2);
        mn1 = f8MinR(mn1, v3);
        mx1 = f8MaxR(mx1, v3);
        bad = f8Or(bad, f8Or(u, f8Unord(mn0, mn1)));
    }
}

// The accumulator part of a wide one-channel row, from x: the folded
// minimum and maximum; returns the column after it.
template <bool kNum>
int64_t ownWideRow32fC1(const float* p, int64_t x, int64_t w, float& vm, float& vM, F8& bad)
{
    F8 A = f8Set(FLT_MAX), B = A, G = f8Set(-FLT_MAX), H = G;
    for (; x + 32 <= w; x += 32) {
        takeFour<kNum>(f8Load(p + x), f8Load(p + x + 8), f8Load(p + x + 16), f8Load(p + x + 24), A, G, B, H, bad);
    }
    if (w - x >= 16) {
        const F8 v0 = f8Load(p + x), v1 = f8Load(p + x + 8);
        takeBoth<kNum>(v0, A, G, bad);
        takeBoth<kNum>(v1, B, H, bad);
        x += 16;
    }
    if (w - x >= 8) {
        takeBoth<kNum>(f8Load(p + x), A, G, bad);
        x += 8;
    }
    vm = foldMin8(f8MinR(A, B));
    vM = foldMax8(f8MaxR(G, H));
    return x;
}

void ownMinMax32fC1(const float* src, int64_t step, int64_t w, int64_t h, float* pmin, float* pmax)
{
    float m = ownStart(src, step, w, h, 1, 0), M = m;
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        if (w <= 10) {
            for (int64_t x = 0; x < w; ++x)
                pairStep(ownLd<float>(p + x), m, M);
        } else {
            int64_t x = 0;
            for (const int64_t lead = std::min(leadTo32(p, 1), w); x < lead; ++x)
                pairStep(ownLd<float>(p + x), m, M);
            float vm, vM;
            F8 bad = f8Zero();
            const int64_t end = ownWideRow32fC1<false>(p, x, w, vm, vM, bad);
            if (f8AnySet(bad))
                ownWideRow32fC1<true>(p, x, w, vm, vM, bad);
            mergeRow(vm, vM, m, M);
            for (x = end; x < w; ++x)
                pairStep(ownLd<float>(p + x), m, M);
        }
        if (allSaturated(&m, &M, 1))
            break;
    }
    *pmin = m;
    *pmax = M;
}

// Lanes of the 8-pixel groups of three channels, per channel: X, Y, Z
// lane indices.
constexpr int kLanesC3[3][8][2] = {
    {{0, 0}, {1, 4}, {2, 2}, {0, 6}, {1, 1}, {2, 5}, {0, 3}, {1, 7}},
    {{2, 0}, {0, 4}, {1, 2}, {2, 6}, {0, 1}, {1, 5}, {2, 3}, {0, 7}},
    {{1, 0}, {2, 4}, {0, 2}, {1, 6}, {2, 1}, {0, 5}, {1, 3}, {2, 7}},
};

// The groups of a wide three-channel row from pixel x: each channel's
// folded minimum and maximum; returns the pixel after them.
template <bool kNum>
int64_t ownWideRow32fC3(const float* p, int64_t x, int64_t w, float* vm, float* vM, F8& bad)
{
    F8 mn[3] = {f8Set(FLT_MAX), f8Set(FLT_MAX), f8Set(FLT_MAX)};
    F8 mx[3] = {f8Set(-FLT_MAX), f8Set(-FLT_MAX), f8Set(-FLT_MAX)};
    for (; x + 8 <= w; x += 8)
        for (int k = 0; k < 3; ++k)
            takeBoth<kNum>(f8Load(p + 3 * x + 8 * k), mn[k], mx[k], bad);
    const F8Lanes ln[3] = {F8Lanes(mn[0]), F8Lanes(mn[1]), F8Lanes(mn[2])};
    const F8Lanes lx[3] = {F8Lanes(mx[0]), F8Lanes(mx[1]), F8Lanes(mx[2])};
    for (int c = 0; c < 3; ++c) {
        const auto& L = kLanesC3[c];
        const auto fold = [&](const F8Lanes* v, bool isMin) {
            const auto f = [isMin](float a, float b) { return isMin ? ownMinR(a, b) : ownMaxR(a, b); };
            const auto e = [&](int i) { return v[L[i][0]][L[i][1]]; };
            return f(f(f(e(0), e(1)), f(e(2), e(3))), f(f(e(4), e(5)), f(e(6), e(7))));
        };
        vm[c] = fold(ln, true);
        vM[c] = fold(lx, false);
    }
    return x;
}

void ownMinMax32fC3(const float* src, int64_t step, int64_t w, int64_t h, float* pmin, float* pmax)
{
    float m[3], M[3];
    for (int c = 0; c < 3; ++c)
        m[c] = M[c] = ownStart(src, step, w, h, 3, c);
    const auto pixel = [&](const float* q) {
        for (int c = 0; c < 3; ++c)
            pairStep(ownLd<float>(q + c), m[c], M[c]);
    };
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        if (w <= 14) {
            for (int64_t x = 0; x < w; ++x)
                pixel(p + 3 * x);
        } else {
            int64_t x = 0;
            for (const int64_t lead = std::min(leadTo32(p, 3), w); x < lead; ++x)
                pixel(p + 3 * x);
            float vm[3], vM[3];
            F8 bad = f8Zero();
            const int64_t end = ownWideRow32fC3<false>(p, x, w, vm, vM, bad);
            if (f8AnySet(bad))
                ownWideRow32fC3<true>(p, x, w, vm, vM, bad);
            for (int c = 0; c < 3; ++c)
                mergeRow(vm[c], vM[c], m[c], M[c]);
            for (x = end; x < w; ++x)
                pixel(p + 3 * x);
        }
        if (allSaturated(m, M, 3))
            break;
    }
    for (int c = 0; c < 3; ++c) {
        pmin[c] = m[c];
        pmax[c] = M[c];
    }
}

// The groups of a wide four-channel row from pixel x: each channel's
// folded minimum and maximum; returns the pixel after them.
template <int R, bool kNum>
int64_t ownWideRow32fC4(const float* p, int64_t x, int64_t w, float* vm, float* vM, F8& bad)
{
    F8 P = f8Set(FLT_MAX), Q = P, Pm = f8Set(-FLT_MAX), Qm = Pm;
    for (; x + 8 <= w; x += 8) {
        const float* g = p + 4 * x;
        takeFour<kNum>(f8Load(g), f8Load(g + 8), f8Load(g + 16), f8Load(g + 24), P, Pm, Q, Qm, bad);
    }
    const F8Lanes lp(P), lq(Q), lpm(Pm), lqm(Qm);
    for (int c = 0; c < R; ++c) {
        vm[c] = ownMinR(ownMinR(lp[c], lq[c]), ownMinR(lp[4 + c], lq[4 + c]));
        vM[c] = ownMaxR(ownMaxR(lpm[c], lqm[c]), ownMaxR(lpm[4 + c], lqm[4 + c]));
    }
    return x;
}

template <int R>
void ownMinMax32fC4(const float* src, int64_t step, int64_t w, int64_t h, float* pmin, float* pmax)
{
    float m[4], M[4];
    for (int c = 0; c < R; ++c)
        m[c] = M[c] = ownStart(src, step, w, h, 4, c);
    const auto pixel = [&](const float* q) {
        for (int c = 0; c < R; ++c)
            pairStep(ownLd<float>(q + c), m[c], M[c]);
    };
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        if (w <= 8) {
            for (int64_t x = 0; x < w; ++x)
                pixel(p + 4 * x);
        } else {
            int64_t x = 0;
            if (reinterpret_cast<uintptr_t>(p) % 32 == 16) {
                pixel(p);
                x = 1;
            }
            float vm[4], vM[4];
            F8 bad = f8Zero();
            const int64_t end = ownWideRow32fC4<R, false>(p, x, w, vm, vM, bad);
            if (f8AnySet(bad))
                ownWideRow32fC4<R, true>(p, x, w, vm, vM, bad);
            for (int c = 0; c < R; ++c)
                mergeRow(vm[c], vM[c], m[c], M[c]);
            for (x = end; x < w; ++x)
                pixel(p + 4 * x);
        }
        if (allSaturated(m, M, R))
            break;
    }
    for (int c = 0; c < R; ++c) {
        pmin[c] = m[c];
        pmax[c] = M[c];
    }
}

// ---- Entries -------------------------------------------------------------------

template <class T, int S, int R, bool kMin, bool kMax>
void ownExtremes(const T* src, int32_t step, RoiSize roi, T* mins, T* maxs)
{
    const int64_t w = roi.width, h = roi.height;
    if constexpr (!std::is_same_v<T, float>) {
        ownIntExtremes<T, S, R, kMin, kMax>(src, step, w, h, mins, maxs);
    } else if constexpr (kMin && kMax) {
        if constexpr (S == 1)
            ownMinMax32fC1(src, step, w, h, mins, maxs);
        else if constexpr (S == 3)
            ownMinMax32fC3(src, step, w, h, mins, maxs);
        else
            ownMinMax32fC4<R>(src, step, w, h, mins, maxs);
    } else {
        T* out = kMin ? mins : maxs;
        if constexpr (S == 1)
            out[0] = ownExtreme32fC1<kMin>(src, step, w, h);
        else if constexpr (S == 3)
            ownExtreme32fC3<kMin>(src, step, w, h, out);
        else
            ownExtreme32fC4<kMin, R>(src, step, w, h, out);
    }
}

template <class T, int S, int R>
StatusCode ownMin(const T* src, int32_t step, RoiSize roi, T* mins)
{
    if (!src || !mins)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    ownExtremes<T, S, R, true, false>(src, step, roi, mins, nullptr);
    return StatusOk;
}

template <class T, int S, int R>
StatusCode ownMax(const T* src, int32_t step, RoiSize roi, T* maxs)
{
    if (!src || !maxs)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    ownExtremes<T, S, R, false, true>(src, step, roi, nullptr, maxs);
    return StatusOk;
}

template <class T, int S, int R>
StatusCode ownMinMax(const T* src, int32_t step, RoiSize roi, T* mins, T* maxs)
{
    if (!src || !mins || !maxs)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    ownExtremes<T, S, R, true, true>(src, step, roi, mins, maxs);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliMin_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin)
{
    return ownMin<uint8_t, 1, 1>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin)
{
    return ownMin<uint8_t, 3, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin)
{
    return ownMin<uint8_t, 4, 4>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin)
{
    return ownMin<uint8_t, 4, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin)
{
    return ownMin<uint16_t, 1, 1>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin)
{
    return ownMin<uint16_t, 3, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin)
{
    return ownMin<uint16_t, 4, 4>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin)
{
    return ownMin<uint16_t, 4, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin)
{
    return ownMin<int16_t, 1, 1>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin)
{
    return ownMin<int16_t, 3, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin)
{
    return ownMin<int16_t, 4, 4>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin)
{
    return ownMin<int16_t, 4, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin)
{
    return ownMin<float, 1, 1>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin)
{
    return ownMin<float, 3, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin)
{
    return ownMin<float, 4, 4>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMin_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin)
{
    return ownMin<float, 4, 3>(pSrc, srcStep, roiSize, pMin);
}

ZYLIMAGE_API StatusCode zyliMax_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax)
{
    return ownMax<uint8_t, 1, 1>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax)
{
    return ownMax<uint8_t, 3, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax)
{
    return ownMax<uint8_t, 4, 4>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMax)
{
    return ownMax<uint8_t, 4, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax)
{
    return ownMax<uint16_t, 1, 1>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax)
{
    return ownMax<uint16_t, 3, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax)
{
    return ownMax<uint16_t, 4, 4>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMax)
{
    return ownMax<uint16_t, 4, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax)
{
    return ownMax<int16_t, 1, 1>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax)
{
    return ownMax<int16_t, 3, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax)
{
    return ownMax<int16_t, 4, 4>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMax)
{
    return ownMax<int16_t, 4, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax)
{
    return ownMax<float, 1, 1>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax)
{
    return ownMax<float, 3, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax)
{
    return ownMax<float, 4, 4>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMax_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMax)
{
    return ownMax<float, 4, 3>(pSrc, srcStep, roiSize, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax)
{
    return ownMinMax<uint8_t, 1, 1>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax)
{
    return ownMinMax<uint8_t, 3, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax)
{
    return ownMinMax<uint8_t, 4, 4>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, uint8_t* pMin, uint8_t* pMax)
{
    return ownMinMax<uint8_t, 4, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax)
{
    return ownMinMax<uint16_t, 1, 1>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax)
{
    return ownMinMax<uint16_t, 3, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax)
{
    return ownMinMax<uint16_t, 4, 4>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, uint16_t* pMin, uint16_t* pMax)
{
    return ownMinMax<uint16_t, 4, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax)
{
    return ownMinMax<int16_t, 1, 1>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax)
{
    return ownMinMax<int16_t, 3, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax)
{
    return ownMinMax<int16_t, 4, 4>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_16s_AC4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int16_t* pMin, int16_t* pMax)
{
    return ownMinMax<int16_t, 4, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax)
{
    return ownMinMax<float, 1, 1>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax)
{
    return ownMinMax<float, 3, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax)
{
    return ownMinMax<float, 4, 4>(pSrc, srcStep, roiSize, pMin, pMax);
}

ZYLIMAGE_API StatusCode zyliMinMax_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMin, float* pMax)
{
    return ownMinMax<float, 4, 3>(pSrc, srcStep, roiSize, pMin, pMax);
}

} // extern "C"
