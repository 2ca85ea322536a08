// The comparison sort in place: an iterative quicksort with an explicit stack
// of pending parts, a selection step for parts of at most 9 elements, and
// (value sort only) a counting pass for bytes. The index sort runs the same
// code while moving an index array along with the values.
//
// Two partition schemes: the integer one (a pair step, a median of three,
// then an exchange loop with an equal-key trim) and the floating-point one
// (median by three compare-exchanges, a loop that starts one left of the
// part, and a trim on both sides). Both rely on ordered comparisons; NaNs,
// which compare with nothing, are therefore set aside first, at the end of an
// ascending vector and at the start of a descending one, so that every
// partition shrinks its part and the sort ends.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace ownsort {

// Whether x belongs strictly after y in the sort order.
template <bool Asc, class T>
inline bool after(T x, T y)
{
    if constexpr (Asc)
        return x > y;
    else
        return x < y;
}
// Whether x may stand at or before y: ordered x <= y (descending x >= y).
template <bool Asc, class T>
inline bool beforeEq(T x, T y)
{
    if constexpr (Asc)
        return x <= y;
    else
        return x >= y;
}
// Whether x may stand at or after y: ordered x >= y (descending x <= y).
template <bool Asc, class T>
inline bool afterEq(T x, T y)
{
    if constexpr (Asc)
        return x >= y;
    else
        return x <= y;
}

// Values and, for the index sort, the index array beside them.
template <class T, bool Idx>
struct Arrays {
    T* v;
    int32_t* ix;

    void swap(int64_t a, int64_t b) const
    {
        std::swap(v[a], v[b]);
        if constexpr (Idx)
            std::swap(ix[a], ix[b]);
    }
};

// Moves the NaNs of v[0 .. n-1] to the end (Asc) or the start (descending);
// returns the range [first, last] of the other elements (last < first when
// there are none).
template <bool Asc, class T, bool Idx>
inline std::pair<int64_t, int64_t> setNaNsAside(const Arrays<T, Idx>& a, int64_t n)
{
    if constexpr (std::is_floating_point_v<T>) {
        if constexpr (Asc) {
            int64_t j = n - 1;
            while (j >= 0 && a.v[j] != a.v[j])
                --j;
            for (int64_t i = 0; i < j; ++i) {
                if (a.v[i] != a.v[i]) {
                    a.swap(i, j);
                    --j;
                    while (j > i && a.v[j] != a.v[j])
                        --j;
                }
            }
            return {0, j};
        } else {
            int64_t j = 0;
            while (j < n && a.v[j] != a.v[j])
                ++j;
            for (int64_t i = n - 1; i > j; --i) {
                if (a.v[i] != a.v[i]) {
                    a.swap(i, j);
                    ++j;
                    while (j < i && a.v[j] != a.v[j])
                        ++j;
                }
            }
            return {j, n - 1};
        }
    } else {
        return {0, n - 1};
    }
}

// Selection step over [lo, hi]: the extreme element (the one that belongs
// last) moves to hi, then hi steps down. The value sort keeps the first
// occurrence of the extreme value as its candidate, the index sort the last.
template <bool Asc, class T, bool Idx>
inline void selectionStep(const Arrays<T, Idx>& a, int64_t lo, int64_t hi)
{
    T* v = a.v;
    while (hi > lo) {
        int64_t c = lo;
        for (int64_t k = lo + 1; k <= hi; ++k) {
            if constexpr (Idx) {
                if (afterEq<Asc>(v[k], v[c]))
                    c = k;
            } else {
                if (after<Asc>(v[k], v[c]))
                    c = k;
            }
        }
        a.swap(c, hi);
        --hi;
    }
}

// One partition step of the integer scheme over [lo, hi] (more than 9
// elements): returns the last element of the left part and the first of the
// right part.
template <bool Asc, class T, bool Idx>
inline std::pair<int64_t, int64_t> partitionInt(const Arrays<T, Idx>& a, int64_t lo, int64_t hi)
{
    T* v = a.v;
    const int64_t n = hi - lo + 1;
    if constexpr (Asc) {
        if (v[lo] < v[lo + 1])
            a.swap(lo, lo + 1);
    } else {
        if (v[hi] < v[hi - 1])
            a.swap(hi, hi - 1);
    }
    const int64_t mid = lo + n / 2;
    if (after<Asc>(v[lo], v[mid]))
        a.swap(lo, mid);
    if (after<Asc>(v[lo], v[hi]))
        a.swap(lo, hi);
    if (after<Asc>(v[mid], v[hi]))
        a.swap(mid, hi);
    const T p = v[mid];
    int64_t i = lo + 1, j = hi;
    for (;;) {
        while (i < j && beforeEq<Asc>(v[i], p))
            ++i;
        while (j > i && after<Asc>(v[j], p))
            --j;
        if (i == j)
            break;
        a.swap(i, j);
    }
    int64_t k = i - 1;
    while (k > lo && v[k] == p)
        --k;
    return {k, i};
}

// One partition step of the floating-point scheme over [lo, hi].
template <bool Asc, class T, bool Idx>
inline std::pair<int64_t, int64_t> partitionFloat(const Arrays<T, Idx>& a, int64_t lo, int64_t hi)
{
    T* v = a.v;
    const int64_t mid = lo + (hi - lo + 1) / 2;
    if (after<Asc>(v[lo], v[hi]))
        a.swap(lo, hi);
    if (after<Asc>(v[mid], v[hi]))
        a.swap(mid, hi);
    if (after<Asc>(v[lo], v[mid]))
        a.swap(lo, mid);
    const T p = v[mid];
    int64_t i = lo, j = hi;
    for (;;) {
        ++i;
        if (j <= i)
            break;
        if (beforeEq<Asc>(v[i], p))
            continue;
        while (j > i && after<Asc>(v[j], p))
            --j;
        if (j <= i)
            break;
        a.swap(i, j);
        --j;
    }
    while (i > lo && afterEq<Asc>(v[i], p))
        --i;
    while (j < hi && beforeEq<Asc>(v[j], p))
        ++j;
    return {i, j};
}

// Sorts v[lo .. hi] (no NaN among them). The pending-part stack holds 64
// entries; pushing the larger part and going on with the smaller one keeps
// at most log2(len) of them pending.
template <bool Asc, class T, bool Idx>
inline void quickSort(const Arrays<T, Idx>& a, int64_t lo, int64_t hi)
{
    struct Part {
        int64_t lo, hi;
    };
    Part stack[64];
    int sp = 0;
    stack[0] = Part{-1, -1}; // end marker
    for (;;) {
        if (hi - lo + 1 > 9) {
            std::pair<int64_t, int64_t> lr;
            if constexpr (std::is_floating_point_v<T>)
                lr = partitionFloat<Asc>(a, lo, hi);
            else
                lr = partitionInt<Asc>(a, lo, hi);
            const int64_t L = lr.first, R = lr.second;
            if (L - lo < hi - R) {
                if (L == lo) {
                    lo = R;
                } else {
                    stack[++sp] = Part{R, hi};
                    hi = L;
                }
            } else {
                if (R == hi) {
                    hi = L;
                } else {
                    stack[++sp] = Part{lo, L};
                    lo = R;
                }
            }
            continue;
        }
        selectionStep<Asc>(a, lo, hi);
        const Part p = stack[sp];
        if (sp == 0)
            return;
        --sp;
        lo = p.lo;
        hi = p.hi;
    }
}

// The whole sort of n elements (n at least 2).
template <bool Asc, class T, bool Idx>
inline void sortAll(const Arrays<T, Idx>& a, int64_t n)
{
    const auto range = setNaNsAside<Asc>(a, n);
    if (range.second > range.first)
        quickSort<Asc>(a, range.first, range.second);
}

} // namespace ownsort
