// Chamfer distance transforms: the distance of every pixel to the nearest
// zero pixel through edge, diagonal and knight's-move steps of given costs.
// One engine serves the 8-bit, 16-bit and float maps: values are worked in a
// wider type V (uint32 for the integer maps, whose costs are first capped at
// the map's largest value M so that no sum can wrap; float for the float
// map, whose cap is FLT_MAX) and stored back capped at M.
#include "zylvision.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

template <class T, class V>
struct Grid {
    const uint8_t* s;
    int64_t ss; // source step, bytes
    T* d;
    int64_t ds; // destination step, elements
    int w, h;
    V M;

    T* row(int y) const { return d + int64_t(y) * ds; }
    const uint8_t* srow(int y) const { return s + int64_t(y) * ss; }
    V at(int x, int y) const { return V(d[int64_t(y) * ds + x]); }
    void put(int x, int y, V v) const { d[int64_t(y) * ds + x] = T(v); }
};

template <class V>
inline V lower(V a, V b)
{
    return b < a ? b : a;
}

// ---- 3x3 -------------------------------------------------------------------

template <class V>
struct Costs3 {
    V a, b;
    bool diag;     // diagonal candidates at all (b below 2a)
    bool cheapFwd; // the last row's two-step candidate D(x-2) + fwdCost
    V fwdCost;
    bool cheapBwd; // the last row's two-step candidate D(x+2) + bwdCost
    V bwdCost;
    V skip; // a backward pixel not above this cannot be lowered
};

#if defined(__AVX2__)
// Integer maps, eight pixels a vector in 32-bit lanes. Along a row the pass
// is D(x) = min(C(x), D(x-1) + a), where C holds the candidates from the
// row above (or below) and 0 at zero source pixels; unrolled, D(x) is the
// least of C(j) + (x - j) a over the row so far, which in integers is a
// prefix minimum: three shift steps within the vector, then the last value
// of the vector before. Every sum is exact, so every pixel ends where the
// pixel-by-pixel order leaves it.
template <class T>
inline __m256i load8(const T* p)
{
    if constexpr (sizeof(T) == 1)
        return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
    else
        return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

template <class T>
inline void store8(T* p, __m256i v)
{
    if constexpr (sizeof(T) == 1) {
        const __m256i lo = _mm256_shuffle_epi8(
            v, _mm256_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 4, 8, 12, -1, -1, -1, -1,
                                -1, -1, -1, -1, -1, -1, -1, -1));
        const __m256i both = _mm256_permutevar8x32_epi32(lo, _mm256_setr_epi32(0, 4, 1, 1, 1, 1, 1, 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(both));
    } else {
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(v, v), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(packed));
    }
}

// Above every sum the passes form (values and costs are at most 65535).
constexpr int32_t kFar = 0x3FFFFFFF;

// Lane i takes min(v(i), v(i - k) + k a) for k = 1, 2, 4 (forward) or
// v(i + k) (backward), the lanes beyond the vector counting as far away.
template <bool fwd>
inline __m256i scan8(__m256i v, __m256i a1, __m256i a2, __m256i a4)
{
    const __m256i far = _mm256_set1_epi32(kFar);
    if (fwd) {
        v = _mm256_min_epi32(v, _mm256_add_epi32(_mm256_blend_epi32(_mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6)), far, 0x01), a1));
        v = _mm256_min_epi32(v, _mm256_add_epi32(_mm256_blend_epi32(_mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 0, 0, 1, 2, 3, 4, 5)), far, 0x03), a2));
        v = _mm256_min_epi32(v, _mm256_add_epi32(_mm256_blend_epi32(_mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 0, 0, 0, 0, 1, 2, 3)), far, 0x0F), a4));
    } else {
        v = _mm256_min_epi32(v, _mm256_add_epi32(_mm256_blend_epi32(_mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 7)), far, 0x80), a1));
        v = _mm256_min_epi32(v, _mm256_add_epi32(_mm256_blend_epi32(_mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(2, 3, 4, 5, 6, 7, 7, 7)), far, 0xC0), a2));
        v = _mm256_min_epi32(v, _mm256_add_epi32(_mm256_blend_epi32(_mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(4, 5, 6, 7, 7, 7, 7, 7)), far, 0xF0), a4));
    }
    return v;
}

// Forward pass of row y >= 1 (not a row with the two-step candidate), w >= 10.
template <class T>
void forwardRow3x3(const Grid<T, uint32_t>& g, const Costs3<uint32_t>& c, int y)
{
    using V = uint32_t;
    const int w = g.w;
    const V M = g.M, a = c.a, b = c.b;
    const uint8_t* sr = g.srow(y);
    T* r = g.row(y);
    const T* up = g.row(y - 1);
    V left = 0;
    if (sr[0] != 0) {
        left = lower(M, V(up[0]) + a);
        if (c.diag)
            left = lower(left, V(up[1]) + b);
    }
    r[0] = T(left);
    const __m256i va = _mm256_set1_epi32(int32_t(a)), vb = _mm256_set1_epi32(int32_t(b)),
                  vm = _mm256_set1_epi32(int32_t(M)), a2 = _mm256_set1_epi32(int32_t(2 * a)),
                  a4 = _mm256_set1_epi32(int32_t(4 * a));
    const __m256i steps = _mm256_mullo_epi32(va, _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 8));
    const __m256i a8 = _mm256_set1_epi32(int32_t(8 * a));
    int x = 1;
    // The last value so far in every lane, so that the serial chain stays
    // in vectors: an add and a minimum per eight pixels.
    __m256i last = _mm256_set1_epi32(int32_t(left));
    for (; x + 8 <= w - 1; x += 8) {
        __m256i cand = _mm256_min_epi32(vm, _mm256_add_epi32(load8(up + x), va));
        if (c.diag)
            cand = _mm256_min_epi32(cand, _mm256_add_epi32(_mm256_min_epi32(load8(up + x - 1), load8(up + x + 1)), vb));
        const __m256i zero = _mm256_cmpeq_epi32(load8(sr + x), _mm256_setzero_si256());
        cand = _mm256_andnot_si256(zero, cand);
        const __m256i sc = scan8<true>(cand, va, a2, a4);
        store8(r + x, _mm256_min_epi32(sc, _mm256_add_epi32(last, steps)));
        // The new last value, min(sc(7), last + 8a), off the chain of the
        // stores.
        last = _mm256_min_epi32(_mm256_permutevar8x32_epi32(sc, _mm256_set1_epi32(7)), _mm256_add_epi32(last, a8));
    }
    left = V(_mm256_cvtsi256_si32(last));
    for (; x < w - 1; ++x) {
        V cand = lower(M, V(up[x]) + a);
        if (c.diag)
            cand = lower(cand, lower(V(up[x - 1]), V(up[x + 1])) + b);
        left = sr[x] == 0 ? V(0) : lower(cand, left + a);
        r[x] = T(left);
    }
    V m = 0;
    if (sr[x] != 0) {
        m = lower(lower(M, left + a), V(up[x]) + a);
        if (c.diag)
            m = lower(m, V(up[x - 1]) + b);
    }
    r[x] = T(m);
}

// Backward pass of row y <= h - 2, w >= 10.
template <class T>
void backwardRow3x3(const Grid<T, uint32_t>& g, const Costs3<uint32_t>& c, int y)
{
    using V = uint32_t;
    const int w = g.w;
    const V a = c.a, b = c.b;
    T* r = g.row(y);
    const T* dn = g.row(y + 1);
    int x = w - 1;
    V right = lower(V(r[x]), V(dn[x]) + a);
    if (c.diag)
        right = lower(right, V(dn[x - 1]) + b);
    r[x] = T(right);
    const __m256i va = _mm256_set1_epi32(int32_t(a)), vb = _mm256_set1_epi32(int32_t(b)),
                  a2 = _mm256_set1_epi32(int32_t(2 * a)), a4 = _mm256_set1_epi32(int32_t(4 * a));
    const __m256i steps = _mm256_mullo_epi32(va, _mm256_setr_epi32(8, 7, 6, 5, 4, 3, 2, 1));
    const __m256i a8 = _mm256_set1_epi32(int32_t(8 * a));
    __m256i last = _mm256_set1_epi32(int32_t(right));
    for (; x - 8 >= 1; x -= 8) {
        const int x0 = x - 8;
        __m256i cand = _mm256_min_epi32(load8(r + x0), _mm256_add_epi32(load8(dn + x0), va));
        if (c.diag)
            cand = _mm256_min_epi32(cand, _mm256_add_epi32(_mm256_min_epi32(load8(dn + x0 - 1), load8(dn + x0 + 1)), vb));
        const __m256i sc = scan8<false>(cand, va, a2, a4);
        store8(r + x0, _mm256_min_epi32(sc, _mm256_add_epi32(last, steps)));
        last = _mm256_min_epi32(_mm256_permutevar8x32_epi32(sc, _mm256_setzero_si256()), _mm256_add_epi32(last, a8));
    }
    right = V(_mm256_cvtsi256_si32(last));
    for (--x; x >= 1; --x) {
        V m = lower(V(r[x]), V(dn[x]) + a);
        if (c.diag)
            m = lower(m, lower(V(dn[x - 1]), V(dn[x + 1])) + b);
        right = lower(m, right + a);
        r[x] = T(right);
    }
    V m = lower(lower(V(r[0]), V(dn[0]) + a), right + a);
    if (c.diag)
        m = lower(m, V(dn[1]) + b);
    r[0] = T(m);
}
#endif

template <class T, class V>
void chamfer3x3(const Grid<T, V>& g, const Costs3<V>& c)
{
    const int w = g.w, h = g.h;
    const V M = g.M, a = c.a, b = c.b;
    // Two rows at once where the eight-neighbour rule holds throughout: row
    // y + 1 runs two pixels behind row y, so the two serial chains through
    // the left neighbours overlap; every pixel sees exactly the values the
    // row-by-row order gives it.
    auto above = [&](auto diag, const T* up, int x) {
        if constexpr (decltype(diag)::value)
            return lower(V(up[x]) + a, lower(V(up[x - 1]), V(up[x + 1])) + b);
        else
            return V(up[x]) + a;
    };
    auto innerFwd = [&](auto diag, const uint8_t* sr, T* r, const T* up, int x, V left) {
        const V cand = lower(M, above(diag, up, x));
        const V m = lower(cand, left + a);
        left = sr[x] == 0 ? V(0) : m;
        r[x] = T(left);
        return left;
    };
    auto firstFwd = [&](auto diag, const uint8_t* sr, T* r, const T* up) {
        V u = V(up[0]) + a;
        if constexpr (decltype(diag)::value)
            u = lower(u, V(up[1]) + b);
        const V m = sr[0] == 0 ? V(0) : lower(M, u);
        r[0] = T(m);
        return m;
    };
    auto lastFwd = [&](auto diag, const uint8_t* sr, T* r, const T* up) {
        const int x = w - 1;
        V u = V(up[x]) + a;
        if constexpr (decltype(diag)::value)
            u = lower(u, V(up[x - 1]) + b);
        r[x] = sr[x] == 0 ? T(0) : T(lower(lower(M, V(r[x - 1]) + a), u));
    };
    auto fwdPair = [&](auto diag, int y) {
        const uint8_t* sr = g.srow(y);
        T* r = g.row(y);
        const uint8_t* s1 = g.srow(y + 1);
        T* r1 = g.row(y + 1);
        const T* up = g.row(y - 1);
        V l0 = firstFwd(diag, sr, r, up);
        l0 = innerFwd(diag, sr, r, up, 1, l0);
        l0 = innerFwd(diag, sr, r, up, 2, l0);
        V l1 = firstFwd(diag, s1, r1, r);
        for (int x = 3; x < w - 1; ++x) {
            l0 = innerFwd(diag, sr, r, up, x, l0);
            l1 = innerFwd(diag, s1, r1, r, x - 2, l1);
        }
        lastFwd(diag, sr, r, up);
        l1 = innerFwd(diag, s1, r1, r, w - 3, l1);
        l1 = innerFwd(diag, s1, r1, r, w - 2, l1);
        lastFwd(diag, s1, r1, r);
    };
    const int lastPlain = c.cheapFwd ? h - 2 : h - 1;
    for (int y = 0; y < h; ++y) {
        const uint8_t* sr = g.srow(y);
        T* r = g.row(y);
#if defined(__AVX2__)
        if constexpr (std::is_integral_v<T>)
            if (w >= 10 && y >= 1 && y <= lastPlain) {
                forwardRow3x3(g, c, y);
                continue;
            }
#endif
        if (w >= 8 && y >= 1 && y + 1 <= lastPlain) {
            if (c.diag)
                fwdPair(std::true_type{}, y);
            else
                fwdPair(std::false_type{}, y);
            ++y;
            continue;
        }
        if (y == 0) {
            V left = M;
            for (int x = 0; x < w; ++x) {
                const bool zero = sr[x] == 0;
                left = zero ? V(0) : (x ? lower(M, left + a) : M);
                r[x] = T(left);
            }
            continue;
        }
        const T* up = g.row(y - 1);
        const bool cheap = c.cheapFwd && y == h - 1;
        // Column 0, then the inner columns, then the last one.
        {
            V m = M;
            if (sr[0] != 0) {
                m = lower(m, V(up[0]) + a);
                if (c.diag && w > 1)
                    m = lower(m, V(up[1]) + b);
            } else
                m = 0;
            r[0] = T(m);
        }
        if (c.diag && !cheap) {
            // The candidates from above first, so that the serial chain
            // through the left neighbour is one add and one minimum.
            V left = V(r[0]);
            for (int x = 1; x < w - 1; ++x) {
                const V c = lower(M, lower(V(up[x]) + a, lower(V(up[x - 1]), V(up[x + 1])) + b));
                const V m = lower(c, left + a);
                left = sr[x] == 0 ? V(0) : m;
                r[x] = T(left);
            }
        } else if (!c.diag) {
            V left = V(r[0]);
            for (int x = 1; x < w - 1; ++x) {
                const V m = lower(lower(M, V(up[x]) + a), left + a);
                left = sr[x] == 0 ? V(0) : m;
                r[x] = T(left);
            }
        } else {
            for (int x = 1; x < w - 1; ++x) {
                if (sr[x] == 0) {
                    r[x] = 0;
                    continue;
                }
                V m = lower(M, V(r[x - 1]) + a);
                m = lower(m, V(up[x]) + a);
                m = lower(m, V(up[x - 1]) + b);
                m = lower(m, V(up[x + 1]) + b);
                if (x >= 2)
                    m = lower(m, V(r[x - 2]) + c.fwdCost);
                r[x] = T(m);
            }
        }
        if (w > 1) {
            const int x = w - 1;
            V m = 0;
            if (sr[x] != 0) {
                m = lower(M, V(r[x - 1]) + a);
                m = lower(m, V(up[x]) + a);
                if (c.diag)
                    m = lower(m, V(up[x - 1]) + b);
                if (cheap && x >= 2)
                    m = lower(m, V(r[x - 2]) + c.fwdCost);
            }
            r[x] = T(m);
        }
    }

    // Backward: a pixel only ever decreases.
    {
        T* r = g.row(h - 1);
        const bool cheap = c.cheapBwd;
        for (int x = w - 2; x >= 0; --x) {
            const V v = V(r[x]);
            if (v <= c.skip)
                continue;
            V m = lower(v, V(r[x + 1]) + a);
            if (cheap && x + 2 < w)
                m = lower(m, V(r[x + 2]) + c.bwdCost);
            r[x] = T(m);
        }
    }
    // Two rows at once, row y - 1 two pixels behind row y.
    auto below = [&](auto diag, const T* dn, int x) {
        if constexpr (decltype(diag)::value)
            return lower(V(dn[x]) + a, lower(V(dn[x + 1]), V(dn[x - 1])) + b);
        else
            return V(dn[x]) + a;
    };
    auto innerBwd = [&](auto diag, T* r, const T* dn, int x, V right) {
        const V v = V(r[x]);
        if (v <= c.skip)
            return v;
        const V cand = lower(v, below(diag, dn, x));
        const V m = lower(cand, right + a);
        r[x] = T(m);
        return m;
    };
    auto lastBwd = [&](auto diag, T* r, const T* dn) {
        const int x = w - 1;
        const V v = V(r[x]);
        if (v <= c.skip)
            return v;
        V m = lower(v, V(dn[x]) + a);
        if constexpr (decltype(diag)::value)
            m = lower(m, V(dn[x - 1]) + b);
        r[x] = T(m);
        return m;
    };
    auto firstBwd = [&](auto diag, T* r, const T* dn) {
        const V v = V(r[0]);
        if (v <= c.skip)
            return;
        V d = V(dn[0]) + a;
        if constexpr (decltype(diag)::value)
            d = lower(d, V(dn[1]) + b);
        r[0] = T(lower(lower(v, V(r[1]) + a), d));
    };
    auto bwdPair = [&](auto diag, int y) {
        T* r = g.row(y);
        const T* dn = g.row(y + 1);
        T* r1 = g.row(y - 1);
        V R0 = lastBwd(diag, r, dn);
        R0 = innerBwd(diag, r, dn, w - 2, R0);
        R0 = innerBwd(diag, r, dn, w - 3, R0);
        V R1 = lastBwd(diag, r1, r);
        for (int x = w - 4; x >= 1; --x) {
            R0 = innerBwd(diag, r, dn, x, R0);
            R1 = innerBwd(diag, r1, r, x + 2, R1);
        }
        firstBwd(diag, r, dn);
        R1 = innerBwd(diag, r1, r, 2, R1);
        R1 = innerBwd(diag, r1, r, 1, R1);
        firstBwd(diag, r1, r);
    };
    for (int y = h - 2; y >= 0; --y) {
        T* r = g.row(y);
        const T* dn = g.row(y + 1);
#if defined(__AVX2__)
        if constexpr (std::is_integral_v<T>)
            if (w >= 10) {
                backwardRow3x3(g, c, y);
                continue;
            }
#endif
        if (w >= 8 && y >= 1) {
            if (c.diag)
                bwdPair(std::true_type{}, y);
            else
                bwdPair(std::false_type{}, y);
            --y;
            continue;
        }
        {
            const int x = w - 1;
            const V v = V(r[x]);
            if (v > c.skip) {
                V m = lower(v, V(dn[x]) + a);
                if (c.diag && x > 0)
                    m = lower(m, V(dn[x - 1]) + b);
                r[x] = T(m);
            }
        }
        if (c.diag) {
            for (int x = w - 2; x >= 1; --x) {
                const V v = V(r[x]);
                if (v <= c.skip)
                    continue;
                const V c = lower(v, lower(V(dn[x]) + a, lower(V(dn[x + 1]), V(dn[x - 1])) + b));
                r[x] = T(lower(c, V(r[x + 1]) + a));
            }
            if (w > 1) {
                const V v = V(r[0]);
                if (v > c.skip) {
                    V m = lower(v, V(r[1]) + a);
                    m = lower(m, V(dn[0]) + a);
                    m = lower(m, V(dn[1]) + b);
                    r[0] = T(m);
                }
            }
        } else {
            for (int x = w - 2; x >= 0; --x) {
                const V v = V(r[x]);
                if (v <= c.skip)
                    continue;
                r[x] = T(lower(lower(v, V(dn[x]) + a), V(r[x + 1]) + a));
            }
        }
    }
}

// ---- 5x5 -------------------------------------------------------------------

template <class V>
struct Tap {
    int dx, dy;
    V cost;
};

// A cost that differs from a tap's own at chosen pixels: x or y of -1 means
// any column or row.
template <class V>
struct Override {
    int x, y, tap;
    V cost;
};

constexpr int kMaxTaps = 12;
constexpr int kMaxOverrides = 4;

template <class V>
struct TapSet {
    Tap<V> t[kMaxTaps];
    int n = 0;
    Override<V> o[kMaxOverrides];
    int no = 0;

    void add(int dx, int dy, V cost) { t[n++] = {dx, dy, cost}; }
    // The tap with offset (dx, dy) costs `cost` at pixel (x, y).
    void special(int x, int y, int dx, int dy, V cost)
    {
        for (int i = 0; i < n; ++i)
            if (t[i].dx == dx && t[i].dy == dy)
                o[no++] = {x, y, i, cost};
    }
    TapSet mirrored() const
    {
        TapSet m;
        for (int i = 0; i < n; ++i)
            m.add(-t[i].dx, -t[i].dy, t[i].cost);
        return m;
    }
    V least() const
    {
        V m = t[0].cost;
        for (int i = 1; i < n; ++i)
            m = lower(m, t[i].cost);
        return m;
    }
};

// The smallest of m and the candidates of the taps that fall inside columns
// 0..w-1 and rows ylo..yhi, with the overrides of pixel (x, y) applied.
template <class T, class V>
V bestChecked(const Grid<T, V>& g, int x, int y, const TapSet<V>& ts, V m, int ylo, int yhi)
{
    V cost[kMaxTaps];
    for (int i = 0; i < ts.n; ++i)
        cost[i] = ts.t[i].cost;
    for (int k = 0; k < ts.no; ++k) {
        const Override<V>& o = ts.o[k];
        if ((o.x < 0 || o.x == x) && (o.y < 0 || o.y == y))
            cost[o.tap] = o.cost;
    }
    for (int i = 0; i < ts.n; ++i) {
        const int xx = x + ts.t[i].dx, yy = y + ts.t[i].dy;
        if (xx < 0 || xx >= g.w || yy < ylo || yy > yhi)
            continue;
        m = lower(m, g.at(xx, yy) + cost[i]);
    }
    return m;
}

// Interior pixels: every tap inside, no override; offsets in elements.
template <int N, class T, class V>
inline V bestInner(const T* p, const int64_t* off, const V* cost, V m)
{
    for (int i = 0; i < N; ++i)
        m = lower(m, V(p[off[i]]) + cost[i]);
    return m;
}

// Offsets and costs of the taps with those in the pixel's own row last: the
// minimum does not depend on the order, and the serial chain through the
// row's previous pixel then takes one step per pixel instead of N.
template <int N, class T, class V>
void orderTaps(const Grid<T, V>& g, const TapSet<V>& ts, int64_t* off, V* cost)
{
    int k = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < N; ++i)
            if ((ts.t[i].dy == 0) == (pass == 1)) {
                off[k] = ts.t[i].dy * g.ds + ts.t[i].dx;
                cost[k++] = ts.t[i].cost;
            }
}

#if defined(__AVX2__)
// Float maps with eight taps, one of them the row neighbour just before
// (forward) or after (backward): the regular 5x5 mask. The candidates from
// the two rows above (below) are formed eight pixels a vector, then the
// serial chain through the row neighbour runs pixel by pixel with the same
// sums and comparisons as the plain loop. Up to four rows go together,
// each two blocks of eight behind the row before it (whose values it reads
// up to two pixels ahead), so that their chains overlap.
struct FloatTaps {
    int64_t off[kMaxTaps] = {};
    float cost[kMaxTaps] = {};
    float rowCost = 0;
    bool ok = false;
};

// The seven taps outside the row, or ok == false when the set is not of
// that shape.
inline FloatTaps splitTaps(const Grid<float, float>& g, const TapSet<float>& ts, int rowDx)
{
    FloatTaps f;
    int n = 0, rows = 0;
    for (int i = 0; i < ts.n; ++i) {
        const Tap<float>& t = ts.t[i];
        if (t.dy == 0) {
            if (t.dx != rowDx)
                return f;
            f.rowCost = t.cost;
            ++rows;
        } else {
            if (t.dx < -2 || t.dx > 2 || t.dy < -2 || t.dy > 2 || n == 7)
                return f;
            f.off[n] = t.dy * g.ds + t.dx;
            f.cost[n++] = t.cost;
        }
    }
    f.ok = ts.n == 8 && rows == 1 && n == 7 && ts.no == 0;
    return f;
}

constexpr int kRowsTogether = 4;

// Runs segments 0..nb of rows 0..n-1, row k's segment j at step j + 2k, rows
// in order within a step.
template <class F>
inline void staggered(int n, int nb, F segment)
{
    for (int t = 0; t <= nb + 2 * (n - 1); ++t)
        for (int k = 0; k < n; ++k) {
            const int j = t - 2 * k;
            if (j >= 0 && j <= nb)
                segment(k, j);
        }
}

// Forward pass over rows y0 .. h - 1 (y0 >= 2), w >= 20.
inline void forwardFloat8(const Grid<float, float>& g, const TapSet<float>& ts, const FloatTaps& f, int y0)
{
    const int w = g.w, h = g.h;
    const float M = g.M;
    const int nb = (w - 4) / 8; // blocks at x = 2 + 8j, then the rest
    for (int y = y0; y < h; y += kRowsTogether) {
        const int n = std::min(kRowsTogether, h - y);
        float left[kRowsTogether];
        staggered(n, nb, [&](int k, int j) {
            const int yy = y + k;
            const uint8_t* sr = g.srow(yy);
            float* r = g.row(yy);
            auto edge = [&](int x) { r[x] = sr[x] == 0 ? 0.0f : bestChecked(g, x, yy, ts, M, 0, h - 1); };
            if (j == 0) {
                edge(0);
                edge(1);
                left[k] = r[1];
            }
            if (j < nb) {
                const int x = 2 + 8 * j;
                __m256 c = _mm256_set1_ps(M);
                for (int i = 0; i < 7; ++i)
                    c = _mm256_min_ps(c, _mm256_add_ps(_mm256_loadu_ps(r + x + f.off[i]), _mm256_set1_ps(f.cost[i])));
                const __m256i s8 = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(sr + x)));
                c = _mm256_andnot_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(s8, _mm256_setzero_si256())), c);
                alignas(32) float cb[8];
                _mm256_store_ps(cb, c);
                // A zero pixel's candidate is 0, below any sum.
                float l = left[k];
                for (int i = 0; i < 8; ++i) {
                    const float t = l + f.rowCost;
                    l = t < cb[i] ? t : cb[i];
                    r[x + i] = l;
                }
                left[k] = l;
                return;
            }
            for (int x = 2 + 8 * nb; x < w - 2; ++x) {
                if (sr[x] == 0) {
                    r[x] = 0;
                    continue;
                }
                float m = M;
                for (int i = 0; i < 7; ++i)
                    m = lower(m, r[x + f.off[i]] + f.cost[i]);
                r[x] = lower(m, r[x - 1] + f.rowCost);
            }
            edge(w - 2);
            edge(w - 1);
        });
    }
}

// Backward pass over rows y1 .. 0 (y1 + 2 < h), w >= 20.
inline void backwardFloat8(const Grid<float, float>& g, const TapSet<float>& ts, const FloatTaps& f, int y1, float skip)
{
    const int w = g.w, h = g.h;
    const int nb = (w - 4) / 8; // blocks at x = w - 10 - 8j, then the rest
    for (int y = y1; y >= 0; y -= kRowsTogether) {
        const int n = std::min(kRowsTogether, y + 1);
        float right[kRowsTogether];
        staggered(n, nb, [&](int k, int j) {
            const int yy = y - k;
            float* r = g.row(yy);
            auto edge = [&](int x) {
                const float v = r[x];
                if (v <= skip)
                    return;
                const float m = bestChecked(g, x, yy, ts, v, 0, h - 1);
                if (m < v)
                    r[x] = m;
            };
            if (j == 0) {
                edge(w - 1);
                edge(w - 2);
                right[k] = r[w - 2];
            }
            if (j < nb) {
                const int x = w - 10 - 8 * j;
                // A pixel only ever decreases: its own value is a candidate.
                __m256 c = _mm256_loadu_ps(r + x);
                for (int i = 0; i < 7; ++i)
                    c = _mm256_min_ps(c, _mm256_add_ps(_mm256_loadu_ps(r + x + f.off[i]), _mm256_set1_ps(f.cost[i])));
                alignas(32) float cb[8];
                _mm256_store_ps(cb, c);
                float l = right[k];
                for (int i = 7; i >= 0; --i) {
                    const float t = l + f.rowCost;
                    l = t < cb[i] ? t : cb[i];
                    r[x + i] = l;
                }
                right[k] = l;
                return;
            }
            for (int x = w - 3 - 8 * nb; x >= 2; --x) {
                const float v = r[x];
                if (v <= skip)
                    continue;
                float m = v;
                for (int i = 0; i < 7; ++i)
                    m = lower(m, r[x + f.off[i]] + f.cost[i]);
                m = lower(m, r[x + 1] + f.rowCost);
                if (m < v)
                    r[x] = m;
            }
            edge(1);
            edge(0);
        });
    }
}
#endif

template <int N, class T, class V>
void forwardAssignN(const Grid<T, V>& g, const TapSet<V>& ts)
{
    const int w = g.w, h = g.h;
    int64_t off[N];
    V cost[N];
    orderTaps<N>(g, ts, off, cost);
#if defined(__AVX2__)
    bool vec = false;
    FloatTaps f;
    if constexpr (N == 8 && std::is_same_v<T, float>)
        if (w >= 20 && h >= 3) {
            f = splitTaps(g, ts, -1);
            vec = f.ok;
        }
#endif
    for (int y = 0; y < h; ++y) {
#if defined(__AVX2__)
        if constexpr (N == 8 && std::is_same_v<T, float>)
            if (vec && y == 2) {
                forwardFloat8(g, ts, f, 2);
                return;
            }
#endif
        const uint8_t* sr = g.srow(y);
        T* r = g.row(y);
        auto edge = [&](int x) { r[x] = sr[x] == 0 ? T(0) : T(bestChecked(g, x, y, ts, g.M, 0, h - 1)); };
        if (y < 2 || w < 5) {
            for (int x = 0; x < w; ++x)
                edge(x);
            continue;
        }
        auto inner = [&](const uint8_t* s_, T* r_, int x) {
            r_[x] = s_[x] == 0 ? T(0) : T(bestInner<N>(r_ + x, off, cost, g.M));
        };
        if (y + 1 < h && w >= 12) {
            // Rows y and y + 1 together, the second three pixels behind (its
            // taps reach two pixels ahead in row y), so that their serial
            // chains overlap.
            const uint8_t* s1 = g.srow(y + 1);
            T* r1 = g.row(y + 1);
            auto edge1 = [&](int x) {
                r1[x] = s1[x] == 0 ? T(0) : T(bestChecked(g, x, y + 1, ts, g.M, 0, h - 1));
            };
            edge(0);
            edge(1);
            inner(sr, r, 2);
            inner(sr, r, 3);
            inner(sr, r, 4);
            edge1(0);
            edge1(1);
            for (int x = 5; x < w - 2; ++x) {
                inner(sr, r, x);
                inner(s1, r1, x - 3);
            }
            edge(w - 2);
            edge(w - 1);
            for (int x = w - 5; x < w - 2; ++x)
                inner(s1, r1, x);
            edge1(w - 2);
            edge1(w - 1);
            ++y;
            continue;
        }
        edge(0);
        edge(1);
        for (int x = 2; x < w - 2; ++x)
            inner(sr, r, x);
        edge(w - 2);
        edge(w - 1);
    }
}

// Forward pass over all rows: every pixel assigned 0 (zero source pixel) or
// the cap of its smallest candidate among the taps (all taps above or left).
template <class T, class V>
void forwardAssign(const Grid<T, V>& g, const TapSet<V>& ts)
{
    if (ts.n == 8)
        forwardAssignN<8>(g, ts);
    else
        forwardAssignN<12>(g, ts);
}

template <int N, class T, class V>
void backwardRelaxN(const Grid<T, V>& g, const TapSet<V>& ts, int y1, V skip)
{
    const int w = g.w, h = g.h;
    int64_t off[N];
    V cost[N];
    orderTaps<N>(g, ts, off, cost);
#if defined(__AVX2__)
    bool vec = false;
    FloatTaps f;
    if constexpr (N == 8 && std::is_same_v<T, float>)
        if (w >= 20) {
            f = splitTaps(g, ts, 1);
            vec = f.ok;
        }
#endif
    for (int y = y1; y >= 0; --y) {
#if defined(__AVX2__)
        if constexpr (N == 8 && std::is_same_v<T, float>)
            if (vec && y + 2 < h) {
                backwardFloat8(g, ts, f, y, skip);
                return;
            }
#endif
        T* r = g.row(y);
        auto edge = [&](int x) {
            const V v = V(r[x]);
            if (v <= skip)
                return;
            const V m = bestChecked(g, x, y, ts, v, 0, h - 1);
            if (m < v)
                r[x] = T(m);
        };
        if (y + 2 >= h || w < 5) {
            for (int x = w - 1; x >= 0; --x)
                edge(x);
            continue;
        }
        auto inner = [&](T* r_, int x) {
            const V v = V(r_[x]);
            if (v <= skip)
                return;
            const V m = bestInner<N>(r_ + x, off, cost, v);
            if (m < v)
                r_[x] = T(m);
        };
        if (y >= 1 && w >= 12) {
            // Rows y and y - 1 together, the second three pixels behind.
            T* r1 = g.row(y - 1);
            auto edge1 = [&](int x) {
                const V v = V(r1[x]);
                if (v <= skip)
                    return;
                const V m = bestChecked(g, x, y - 1, ts, v, 0, h - 1);
                if (m < v)
                    r1[x] = T(m);
            };
            edge(w - 1);
            edge(w - 2);
            inner(r, w - 3);
            inner(r, w - 4);
            inner(r, w - 5);
            edge1(w - 1);
            edge1(w - 2);
            for (int x = w - 6; x >= 2; --x) {
                inner(r, x);
                inner(r1, x + 3);
            }
            edge(1);
            edge(0);
            for (int x = 4; x >= 2; --x)
                inner(r1, x);
            edge1(1);
            edge1(0);
            --y;
            continue;
        }
        edge(w - 1);
        edge(w - 2);
        for (int x = w - 3; x >= 2; --x)
            inner(r, x);
        edge(1);
        edge(0);
    }
}

// Backward pass from row y1 up to row 0, right to left, taking the minimum
// with the current value (all taps below or right).
template <class T, class V>
void backwardRelax(const Grid<T, V>& g, const TapSet<V>& ts, int y1, V skip)
{
    if (ts.n == 8)
        backwardRelaxN<8>(g, ts, y1, skip);
    else
        backwardRelaxN<12>(g, ts, y1, skip);
}

template <class T, class V>
void initMap(const Grid<T, V>& g)
{
    for (int y = 0; y < g.h; ++y) {
        const uint8_t* sr = g.srow(y);
        T* r = g.row(y);
        for (int x = 0; x < g.w; ++x)
            r[x] = sr[x] == 0 ? T(0) : T(g.M);
    }
}

// One sweep over rows ylo..yhi, by rows or by columns, forward (from the top
// left) or backward; tells whether any pixel was lowered.
template <class T, class V>
bool sweep(const Grid<T, V>& g, const TapSet<V>& ts, bool byColumns, bool forward, int ylo, int yhi, V skip)
{
    bool changed = false;
    auto visit = [&](int x, int y) {
        const V v = g.at(x, y);
        if (v <= skip)
            return;
        const V m = bestChecked(g, x, y, ts, v, ylo, yhi);
        if (m < v) {
            g.put(x, y, m);
            changed = true;
        }
    };
    if (!byColumns) {
        if (forward) {
            for (int y = ylo; y <= yhi; ++y)
                for (int x = 0; x < g.w; ++x)
                    visit(x, y);
        } else {
            for (int y = yhi; y >= ylo; --y)
                for (int x = g.w - 1; x >= 0; --x)
                    visit(x, y);
        }
    } else {
        if (forward) {
            for (int x = 0; x < g.w; ++x)
                for (int y = ylo; y <= yhi; ++y)
                    visit(x, y);
        } else {
            for (int x = g.w - 1; x >= 0; --x)
                for (int y = yhi; y >= ylo; --y)
                    visit(x, y);
        }
    }
    return changed;
}

// The forward half of the plain 24-position window (a, b1, c and their
// doubles), by rows or turned on its side for column sweeps.
template <class V>
TapSet<V> smallWindow(V a, V b1, V c, V a2x, V b2x, bool byColumns)
{
    TapSet<V> ts;
    auto add = [&](int dx, int dy, V cost) {
        if (byColumns)
            ts.add(dy, dx, cost);
        else
            ts.add(dx, dy, cost);
    };
    add(-1, 0, a);
    add(-2, 0, a2x);
    const V r1[5] = {c, b1, a, b1, c};
    const V r2[5] = {b2x, c, a2x, c, b2x};
    for (int k = 0; k < 5; ++k) {
        add(k - 2, -1, r1[k]);
        add(k - 2, -2, r2[k]);
    }
    return ts;
}

// Small images with irregular costs: sweeps in pairs until a pair lowers no
// pixel. Every pixel starts at 0 or M.
template <class T, class V>
void smallIrregular(const Grid<T, V>& g, V a, V b1, V c, V a2x, V b2x)
{
    const bool byColumns = g.w >= 4;
    const TapSet<V> fw = smallWindow(a, b1, c, a2x, b2x, byColumns);
    const TapSet<V> bw = fw.mirrored();
    const V skip = fw.least();
    initMap(g);
    for (;;) {
        const bool c1 = sweep(g, fw, byColumns, true, 0, g.h - 1, skip);
        const bool c2 = sweep(g, bw, byColumns, false, 0, g.h - 1, skip);
        if (!c1 && !c2)
            break;
    }
}

// The regular 5x5 mask: two passes with edge a, diagonal b1 and knight c.
template <class T, class V>
void regular5x5(const Grid<T, V>& g, V a, V b1, V c)
{
    TapSet<V> fw;
    fw.add(-1, 0, a);
    fw.add(-1, -1, b1);
    fw.add(0, -1, a);
    fw.add(1, -1, b1);
    fw.add(-2, -1, c);
    fw.add(2, -1, c);
    fw.add(-1, -2, c);
    fw.add(1, -2, c);
    forwardAssign(g, fw);
    backwardRelax(g, fw.mirrored(), g.h - 1, a);
}

// Irregular costs on images of four rows and four columns or more: one
// forward pass with the derived costs, the bottom four rows relaxed on their
// own until they settle, then one backward pass over the rows above them.
// Diagonal steps between a corner and its neighbour keep the cost b1, since
// both two-knight routes of such a step leave the image.
template <class T, class V>
void irregular5x5(const Grid<T, V>& g, V b1, V a2, V b2, V c, V e, V f)
{
    const int w = g.w, h = g.h;
    TapSet<V> fw;
    fw.add(-2, 0, e);
    fw.add(-1, 0, a2);
    const V r1[5] = {c, b2, a2, b2, c};
    const V r2[5] = {f, c, e, c, f};
    for (int k = 0; k < 5; ++k) {
        fw.add(k - 2, -1, r1[k]);
        fw.add(k - 2, -2, r2[k]);
    }
    TapSet<V> bw = fw.mirrored();
    const V skip = fw.least();
    fw.special(1, 1, -1, -1, b1);
    fw.special(w - 2, 1, 1, -1, b1);
    fw.special(0, h - 1, 1, -1, b1);
    fw.special(w - 1, h - 1, -1, -1, b1);
    forwardAssign(g, fw);

    // The band, swept by columns: own column above (a2, e), and the two
    // columns before at rows -2..2 (c, diagonal, a2, diagonal, c and f, c, e,
    // c, f).
    TapSet<V> bf;
    bf.add(0, -1, a2);
    bf.add(0, -2, e);
    const V c1[5] = {c, b1, a2, b2, c};
    const V c2[5] = {f, c, e, c, f};
    for (int k = 0; k < 5; ++k) {
        bf.add(-1, k - 2, c1[k]);
        bf.add(-2, k - 2, c2[k]);
    }
    // Mirrored, but a diagonal from the row above still costs b1 and one
    // from the row below b2.
    TapSet<V> bb = bf.mirrored();
    for (int i = 0; i < bb.n; ++i)
        if (bb.t[i].dx == 1 && (bb.t[i].dy == 1 || bb.t[i].dy == -1))
            bb.t[i].cost = bb.t[i].dy < 0 ? b1 : b2;
    bf.special(1, -1, -1, -1, b2);
    bf.special(1, h - 2, -1, 1, b1);
    bb.special(w - 2, h - 2, 1, 1, b1);
    // A band of four rows holds the top corners too: their diagonal steps
    // keep b1 as well (the overrides given later win).
    bf.special(1, 1, -1, -1, b1);
    bf.special(w - 1, 0, -1, 1, b1);
    bb.special(0, 0, 1, 1, b1);
    for (;;) {
        const bool ch1 = sweep(g, bf, true, true, h - 4, h - 1, skip);
        const bool ch2 = sweep(g, bb, true, false, h - 4, h - 1, skip);
        if (!ch1 && !ch2)
            break;
    }

    bw.special(0, 0, 1, 1, b1);
    bw.special(w - 1, 0, -1, 1, b1);
    backwardRelax(g, bw, h - 5, skip);
}

// ---- argument checks ---------------------------------------------------------

template <class T>
StatusCode intChecks(const uint8_t* pSrc, int srcStep, const T* pDst, int dstStep, RoiSize roi, const int32_t* pMetrics,
                     int nMetrics)
{
    if (!pSrc || !pDst || !pMetrics)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (owncvShortStep(srcStep, 1, roi.width) || owncvShortStep(dstStep, int64_t(sizeof(T)), roi.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(dstStep, int(sizeof(T))))
        return StatusStepNotMultiple;
    for (int k = 0; k < nMetrics; ++k)
        if (pMetrics[k] < 1)
            return StatusBadMetrics;
    return StatusOk;
}

StatusCode floatChecks(const uint8_t* pSrc, int srcStep, const float* pDst, int dstStep, RoiSize roi, const float* pMetrics,
                       int nMetrics)
{
    if (!pSrc || !pDst || !pMetrics)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (owncvShortStep(srcStep, 1, roi.width) || owncvShortStep(dstStep, 4, roi.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(dstStep, 4))
        return StatusStepNotMultiple;
    for (int k = 0; k < nMetrics; ++k)
        if (pMetrics[k] <= 0.0f)
            return StatusBadMetrics;
    return StatusOk;
}

template <class T>
Grid<T, uint32_t> intGrid(const uint8_t* pSrc, int srcStep, T* pDst, int dstStep, RoiSize roi)
{
    return {pSrc, srcStep, pDst, dstStep / int(sizeof(T)), roi.width, roi.height, uint32_t((1u << (8 * sizeof(T))) - 1u)};
}

// Integer costs capped at M: a sum beyond M counts as M either way.
inline uint32_t capCost(int64_t v, uint32_t M)
{
    return v > int64_t(M) ? M : uint32_t(v);
}

template <class T>
StatusCode intTransform3x3(const uint8_t* pSrc, int srcStep, T* pDst, int dstStep, RoiSize roi, const int32_t* pMetrics)
{
    const StatusCode st = intChecks(pSrc, srcStep, pDst, dstStep, roi, pMetrics, 2);
    if (st != StatusOk)
        return st;
    const Grid<T, uint32_t> g = intGrid(pSrc, srcStep, pDst, dstStep, roi);
    const int64_t a = pMetrics[0], b = pMetrics[1];
    Costs3<uint32_t> c{};
    c.a = capCost(a, g.M);
    c.b = capCost(b, g.M);
    c.diag = b < 2 * a;
    c.cheapFwd = b < a && g.w >= 2 && g.h >= 2;
    c.fwdCost = capCost(2 * b, g.M);
    c.cheapBwd = c.cheapFwd;
    c.bwdCost = c.fwdCost;
    c.skip = c.diag ? std::min(c.a, c.b) : c.a;
    chamfer3x3(g, c);
    return StatusOk;
}

template <class T>
StatusCode intTransform5x5(const uint8_t* pSrc, int srcStep, T* pDst, int dstStep, RoiSize roi, const int32_t* pMetrics)
{
    const StatusCode st = intChecks(pSrc, srcStep, pDst, dstStep, roi, pMetrics, 3);
    if (st != StatusOk)
        return st;
    const int64_t a = pMetrics[0], b = pMetrics[1], c = pMetrics[2];
    const int64_t b1 = std::min(b, 2 * a);
    if (c >= a + b1)
        return intTransform3x3(pSrc, srcStep, pDst, dstStep, roi, pMetrics);
    const Grid<T, uint32_t> g = intGrid(pSrc, srcStep, pDst, dstStep, roi);
    const uint32_t M = g.M;
    if (b1 > a && c > 2 * a && 2 * c > 3 * b1) {
        regular5x5(g, capCost(a, M), capCost(b1, M), capCost(c, M));
        return StatusOk;
    }
    if (g.w < 4 || g.h < 4) {
        smallIrregular(g, capCost(a, M), capCost(b1, M), capCost(c, M), capCost(2 * a, M), capCost(2 * b1, M));
        return StatusOk;
    }
    const int64_t a2 = std::min(a, 3 * c);
    const int64_t b2 = std::min({b, 2 * a, 2 * c});
    const int64_t e = std::min({2 * a2, 2 * b2, 2 * c});
    const int64_t f = std::min(2 * b2, a2 + c);
    irregular5x5(g, capCost(b1, M), capCost(a2, M), capCost(b2, M), capCost(c, M), capCost(e, M), capCost(f, M));
    return StatusOk;
}

Grid<float, float> floatGrid(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roi)
{
    return {pSrc, srcStep, pDst, dstStep / 4, roi.width, roi.height, FLT_MAX};
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliDistanceTransform_3x3_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                                          RoiSize roiSize, const int32_t* pMetrics)
{
    return intTransform3x3(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics);
}

ZYLVISION_API StatusCode zyliDistanceTransform_3x3_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize,
                                                           const int32_t* pMetrics)
{
    return zyliDistanceTransform_3x3_8u_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pMetrics);
}

ZYLVISION_API StatusCode zyliDistanceTransform_3x3_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                                             RoiSize roiSize, const int32_t* pMetrics)
{
    return intTransform3x3(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics);
}

ZYLVISION_API StatusCode zyliDistanceTransform_5x5_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                                          RoiSize roiSize, const int32_t* pMetrics)
{
    return intTransform5x5(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics);
}

ZYLVISION_API StatusCode zyliDistanceTransform_5x5_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize,
                                                           const int32_t* pMetrics)
{
    return zyliDistanceTransform_5x5_8u_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pMetrics);
}

ZYLVISION_API StatusCode zyliDistanceTransform_5x5_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                                             RoiSize roiSize, const int32_t* pMetrics)
{
    return intTransform5x5(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics);
}

ZYLVISION_API StatusCode zyliDistanceTransform_3x3_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                                             RoiSize roiSize, const float* pMetrics)
{
    const StatusCode st = floatChecks(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics, 2);
    if (st != StatusOk)
        return st;
    const Grid<float, float> g = floatGrid(pSrc, srcStep, pDst, dstStep, roiSize);
    const float a = pMetrics[0], b = pMetrics[1];
    Costs3<float> c{};
    c.a = a;
    c.b = b;
    c.diag = g.w > 1 && b < 2 * a;
    c.cheapFwd = c.diag && g.h >= 2;
    c.fwdCost = 2 * std::min(a, b);
    c.cheapBwd = c.diag && b < a && g.h >= 2;
    c.bwdCost = 2 * b;
    c.skip = c.diag ? std::min(a, b) : a;
    chamfer3x3(g, c);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliDistanceTransform_5x5_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                                             RoiSize roiSize, const float* pMetrics)
{
    const StatusCode st = floatChecks(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics, 3);
    if (st != StatusOk)
        return st;
    const float a = pMetrics[0], b = pMetrics[1], c = pMetrics[2];
    const float b1 = std::min(b, 2 * a);
    // The three tests allow a relative margin of 1e-7 so that costs equal
    // up to rounding go the cheaper way.
    const float sum = a + b1;
    if (double(c - sum) > -1e-7 * std::fabs(double(sum)))
        return zyliDistanceTransform_3x3_8u32f_C1R(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics);
    const bool regular = double(a - b1) <= -1e-7 * std::fabs(double(b1)) &&
                         double(2 * a - c) <= -1e-7 * std::fabs(double(c)) &&
                         1.5 * double(b1) - double(c) <= -1e-7 * std::fabs(double(c));
    const Grid<float, float> g = floatGrid(pSrc, srcStep, pDst, dstStep, roiSize);
    if (g.w < 4 || g.h < 4) {
        if (regular) {
            const TapSet<float> fw = smallWindow(a, b1, c, 2 * a, 2 * b1, false);
            initMap(g);
            sweep(g, fw, false, true, 0, g.h - 1, fw.least());
            sweep(g, fw.mirrored(), false, false, 0, g.h - 1, fw.least());
        } else
            smallIrregular(g, a, b1, c, 2 * a, 2 * b1);
        return StatusOk;
    }
    if (regular) {
        regular5x5(g, a, b1, c);
        return StatusOk;
    }
    const float w01 = std::min(a, 3 * c);
    const float w11 = std::min(b1, 2 * c);
    const float w02 = std::min({2 * c, 2 * w01, 2 * w11});
    const float w22 = std::min(w01 + c, 2 * w11);
    irregular5x5(g, b1, w01, w11, c, w02, w22);
    return StatusOk;
}

} // extern "C"
