// Checks of the any-length first and twiddle passes, shared by the test
// files that instantiate them a few radices each (one file for all of them
// takes too long to compile): every pass against a long-double pass with the
// same twiddles, and bit for bit against the same butterflies run one lane
// at a time, whichever of its loading paths it takes.
#pragma once

#include "transform/anylen/compute.h"

#include "common/instances.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace zylfft::radixcheck {

using zyltest::rng;

template <class T>
std::vector<T> randomData(size_t n)
{
    std::vector<T> v(n);
    std::uniform_real_distribution<T> d(T(-1), T(1));
    for (auto& x : v)
        x = d(rng());
    return v;
}

constexpr long double kTwoPi = 6.283185307179586476925286766559L;

// Roots of an odd radix for the run-time butterfly: cos and -sin of 2 pi q/r.
template <class T>
struct Roots {
    std::vector<T> cs, sn;
    explicit Roots(int r) : cs(size_t(r)), sn(size_t(r))
    {
        for (int q = 0; q < r; ++q) {
            cs[size_t(q)] = T(std::cos(kTwoPi * q / r));
            sn[size_t(q)] = T(-std::sin(kTwoPi * q / r));
        }
    }
    OddRoots<T> view(int r) const { return {r, cs.data(), sn.data()}; }
};

// Data of n complex values in a layout: split arrays or interleaved pairs,
// 64-byte aligned.
template <class T>
struct Arr {
    int64_t n;
    std::vector<T> raw;
    bool split;
    Arr(int64_t len, bool sp) : n(len), raw(size_t(2 * len + 64)), split(sp) {}
    T* base() { return ownsAlign64(raw.data()); }
    T re(int64_t i) { return split ? base()[i] : base()[2 * i]; }
    T im(int64_t i) { return split ? base()[n + i] : base()[2 * i + 1]; }
    void set(int64_t i, T r, T m)
    {
        if (split) {
            base()[i] = r;
            base()[n + i] = m;
        } else {
            base()[2 * i] = r;
            base()[2 * i + 1] = m;
        }
    }
    template <class V>
    SplitData<V> splitData()
    {
        return {base(), base() + n};
    }
    template <class V>
    InterleavedData<V> interleavedData()
    {
        return {base()};
    }
};

// Stage twiddles of radix r and span s as the passes read them (row k - 1:
// s cosines, then s negated sines of 2 pi jk/(r s)).
template <class T>
std::vector<T> stageTable(int r, int64_t s)
{
    std::vector<T> t(size_t(2 * (r - 1) * s + 8));
    for (int k = 1; k < r; ++k)
        for (int64_t j = 0; j < s; ++j) {
            const long double a = kTwoPi * (long double)(j * k) / (long double)(r * s);
            t[size_t((k - 1) * 2 * s + j)] = T(std::cos(a));
            t[size_t((k - 1) * 2 * s + s + j)] = T(-std::sin(a));
        }
    return t;
}

// The pass functions of radix R (0: the run-time odd radix) for a vector
// type and the layouts.
template <class V, int R, int Dir>
struct Passes {
    using T = typename V::Elem;
    static void first(bool splitSrc, Arr<T>& src, Arr<T>& dst, int64_t s, int32_t m, int32_t count,
                      const int32_t* perm, const OddRoots<T>& g)
    {
        if (splitSrc)
            firstPass<V, R, Dir>(src.template splitData<V>(), dst.template splitData<V>(), s, m, count, perm, g);
        else
            firstPass<V, R, Dir>(src.template interleavedData<V>(), dst.template splitData<V>(), s, m, count, perm,
                                 g);
    }
    static void twiddle(bool splitOut, Arr<T>& in, Arr<T>& out, int64_t s, int64_t count, const T* tw,
                        const OddRoots<T>& g)
    {
        if (splitOut)
            twiddlePass<V, R, Dir>(in.template splitData<V>(), out.template splitData<V>(), s, count, tw, g);
        else
            twiddlePass<V, R, Dir>(in.template splitData<V>(), out.template interleavedData<V>(), s, count, tw, g);
    }
};

template <class T>
void expectSameBits(Arr<T>& a, Arr<T>& b, const char* what, int r, int dir)
{
    EXPECT_EQ(std::memcmp(a.base(), b.base(), size_t(2 * a.n) * sizeof(T)), 0)
        << what << ", radix " << r << " dir " << dir;
}

// Relative L2 distance of a from the long-double values.
template <class T>
long double distance(Arr<T>& a, const std::vector<long double>& re, const std::vector<long double>& im)
{
    long double num = 0, den = 0;
    for (int64_t i = 0; i < a.n; ++i) {
        const long double er = a.re(i) - re[size_t(i)], ei = a.im(i) - im[size_t(i)];
        num += er * er + ei * ei;
        den += re[size_t(i)] * re[size_t(i)] + im[size_t(i)] * im[size_t(i)];
    }
    return std::sqrt(num / den);
}

// One radix: the twiddle pass (spans with full and partial vectors, both
// output layouts, in place), the first pass by its three paths (single,
// table, gather; both source layouts) and the fused first pass.
template <class T, int R, int Dir>
void checkRadix(int r)
{
    using V = Vec<T, 32 / sizeof(T)>;
    using S = PVec<T, 1>;
    const Roots<T> roots(r);
    const OddRoots<T> g = roots.view(r);
    const long double eps = std::numeric_limits<T>::epsilon();
    const long double tol = 4 * eps * std::log2((long double)(4 * r));
    // e^(Dir 2 pi i q/r), q < r
    std::vector<long double> wc(static_cast<size_t>(r)), ws(static_cast<size_t>(r));
    for (int q = 0; q < r; ++q) {
        wc[size_t(q)] = std::cos(kTwoPi * q / r);
        ws[size_t(q)] = Dir * std::sin(kTwoPi * q / r);
    }

    for (int64_t s : {int64_t(1), int64_t(5), int64_t(16), int64_t(21)}) {
        const int64_t count = 3, n = count * r * s;
        const std::vector<T> tw = stageTable<T>(r, s);
        Arr<T> in(n, true);
        const std::vector<T> x = randomData<T>(size_t(2 * n));
        std::memcpy(in.base(), x.data(), x.size() * sizeof(T));
        std::vector<long double> wr(static_cast<size_t>(n)), wi(static_cast<size_t>(n));
        for (int64_t b = 0; b < count; ++b)
            for (int64_t j = 0; j < s; ++j)
                for (int q = 0; q < r; ++q) {
                    long double ar = 0, ai = 0;
                    for (int k = 0; k < r; ++k) {
                        const long double tr = k ? tw[size_t((k - 1) * 2 * s + j)] : 1;
                        const long double ti = k ? Dir * -(long double)tw[size_t((k - 1) * 2 * s + s + j)] : 0;
                        const long double xr = in.re(b * r * s + k * s + j), xi = in.im(b * r * s + k * s + j);
                        const long double zr = xr * tr - xi * ti, zi = xr * ti + xi * tr;
                        const size_t a = size_t((k * q) % r);
                        ar += zr * wc[a] - zi * ws[a];
                        ai += zr * ws[a] + zi * wc[a];
                    }
                    wr[size_t(b * r * s + q * s + j)] = ar;
                    wi[size_t(b * r * s + q * s + j)] = ai;
                }
        for (bool splitOut : {true, false}) {
            Arr<T> a(n, splitOut), lane(n, splitOut);
            Passes<V, R, Dir>::twiddle(splitOut, in, a, s, count, tw.data(), g);
            Passes<S, R, Dir>::twiddle(splitOut, in, lane, s, count, tw.data(), g);
            expectSameBits(a, lane, "twiddle pass against one lane", r, Dir);
            EXPECT_LE(distance(a, wr, wi), tol) << "twiddle pass, radix " << r << " s " << s << " dir " << Dir;
        }
        Arr<T> inPlace(n, true);
        std::memcpy(inPlace.base(), x.data(), x.size() * sizeof(T));
        Passes<V, R, Dir>::twiddle(true, inPlace, inPlace, s, count, tw.data(), g);
        Arr<T> a(n, true);
        Passes<V, R, Dir>::twiddle(true, in, a, s, count, tw.data(), g);
        expectSameBits(a, inPlace, "twiddle pass in place", r, Dir);
    }

    // First pass: count sub-transforms of m butterflies, input stride s.
    struct Shape {
        int64_t s;
        int32_t m, count;
        const char* path;
    } shapes[] = {{1, 11, 1, "single"}, {1, 16, 1, "single"}, {1, 3, 1, "single, one partial vector"},
                  {6, 5, 6, "table"},   {12, 3, 12, "table"}, {2, 1, 2, "table, one partial vector"},
                  {7, 9, 3, "gather"},  {1, 4, 2, "gather"}};
    for (const Shape& sh : shapes) {
        // perm: a permutation of 0 .. count-1 for the table path, spread
        // offsets for the gather path, so lanes cross sub-transforms.
        std::vector<int32_t> perm(size_t(sh.count));
        for (int32_t i = 0; i < sh.count; ++i)
            perm[size_t(i)] = sh.count == sh.s ? (i * 5 + 1) % sh.count : int32_t(i * (sh.s > 1 ? 1 : sh.m * r));
        const int64_t span = sh.s * sh.m * r + sh.count * sh.m * r; // covers every index read
        const int64_t outN = int64_t(sh.count) * sh.m * r;
        for (bool splitSrc : {true, false}) {
            Arr<T> src(span, splitSrc);
            const std::vector<T> x = randomData<T>(size_t(2 * span));
            std::memcpy(src.base(), x.data(), x.size() * sizeof(T));
            Arr<T> a(outN, true), lane(outN, true);
            Passes<V, R, Dir>::first(splitSrc, src, a, sh.s, sh.m, sh.count, perm.data(), g);
            Passes<S, R, Dir>::first(splitSrc, src, lane, sh.s, sh.m, sh.count, perm.data(), g);
            expectSameBits(a, lane, sh.path, r, Dir);
            // The portable vectors of the same width (radix 16 orders its
            // butterfly by groups of four lanes for them as well).
            if constexpr (R == 16 && zyltest::kPortableInstances) {
                Arr<T> wide(outN, true);
                Passes<PVec<T, V::W>, R, Dir>::first(splitSrc, src, wide, sh.s, sh.m, sh.count, perm.data(), g);
                expectSameBits(wide, lane, sh.path, r, Dir);
            }
            std::vector<long double> yr(static_cast<size_t>(outN)), yi(static_cast<size_t>(outN));
            for (int32_t i = 0; i < sh.count; ++i)
                for (int32_t k = 0; k < sh.m; ++k)
                    for (int q = 0; q < r; ++q) {
                        long double ar = 0, ai = 0;
                        for (int j = 0; j < r; ++j) {
                            const int64_t at = perm[size_t(i)] + sh.s * k + sh.s * sh.m * j;
                            const size_t a = size_t((j * q) % r);
                            ar += src.re(at) * wc[a] - src.im(at) * ws[a];
                            ai += src.re(at) * ws[a] + src.im(at) * wc[a];
                        }
                        yr[size_t((int64_t(i) * sh.m + k) * r + q)] = ar;
                        yi[size_t((int64_t(i) * sh.m + k) * r + q)] = ai;
                    }
            EXPECT_LE(distance(a, yr, yi), tol) << sh.path << " first pass, radix " << r << " dir " << Dir;
        }
    }

    // The fused pass (the table path's loads, then the twiddle stage of
    // radix r and span r over each sub-transform's outputs) against the
    // first pass and the twiddle pass run one after the other one lane at a
    // time.
    if constexpr (R >= 2 && R <= kDftFusedRadixMax) {
        static_assert(R * R <= kDftFusedMax, "the fused pass takes r r values");
        const std::vector<T> tw2 = stageTable<T>(r, r);
        for (int32_t count : {6, 13}) {
            const int64_t s = count, outN = int64_t(count) * r * r;
            std::vector<int32_t> perm(static_cast<size_t>(count));
            std::vector<int64_t> rows(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; ++i) {
                perm[size_t(i)] = (i * 5 + 1) % count;
                rows[size_t(perm[size_t(i)])] = int64_t(i) * r * r;
            }
            for (bool splitSrc : {true, false}) {
                Arr<T> src(outN, splitSrc);
                const std::vector<T> x = randomData<T>(size_t(2 * outN));
                std::memcpy(src.base(), x.data(), x.size() * sizeof(T));
                Arr<T> a(outN, true), lane(outN, true);
                if (splitSrc)
                    firstPassFused<V, R, Dir>(src.template splitData<V>(), a.template splitData<V>(), s, r,
                                              rows.data(), g, &twiddleRows<V, R, Dir>, tw2.data(), g);
                else
                    firstPassFused<V, R, Dir>(src.template interleavedData<V>(), a.template splitData<V>(), s, r,
                                              rows.data(), g, &twiddleRows<V, R, Dir>, tw2.data(), g);
                Passes<S, R, Dir>::first(splitSrc, src, lane, s, r, count, perm.data(), g);
                Passes<S, R, Dir>::twiddle(true, lane, lane, r, count, tw2.data(), g);
                expectSameBits(a, lane, "fused first pass", r, Dir);
            }
        }
    }
}

// Both directions. Under ZYL_TEST_REPRESENTATIVE (common/instances.h) each
// radix in one precision and one direction: single precision for the even
// radices (and the run-time one, R = 0), double for the odd, the direction
// alternating every second radix, so that every pairing is compiled.
template <class T, int R>
void checkBoth(int r)
{
    // (The pair the representative set holds; the release preset compiles
    // the other three.)
    constexpr bool precision = sizeof(T) == 8 ? R % 2 == 1 : R % 2 == 0;
    constexpr int dir = (R / 2) % 2 == 0 ? -1 : 1;
    if constexpr (zyltest::compiledPick(precision && dir == -1))
        checkRadix<T, R, -1>(r);
    if constexpr (zyltest::compiledPick(precision && dir == 1))
        checkRadix<T, R, 1>(r);
}

} // namespace zylfft::radixcheck
