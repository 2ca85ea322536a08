// Checks of the passes with a constant shape (the radix-16 first pass over
// m = 15 butterflies with m fixed, the radix-15 twiddle pass with its span
// fixed at 16: the plan of 240) against the same passes with the shape given
// at run time, shared by the test files that instantiate them for one vector
// type each (all of them in one file take minutes to compile). Only the
// addressing differs, so the bits must agree: both directions, both source
// and destination layouts, in place and out of place, one block and several.
#pragma once

#include "transform/radix/passes.h"

#include "common/instances.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace zylfft::constantcheck {

// n complex values, split (n real parts, then n imaginary parts) or
// interleaved, with a few values of slack on either side that no pass may
// touch.
template <class T>
struct Buf {
    static constexpr int64_t kPad = 16;
    std::vector<T> v;
    int64_t n;
    explicit Buf(int64_t len) : v(size_t(2 * len + 4 * kPad), T(7)), n(len) {}
    T* p() { return v.data() + 2 * kPad; }
    template <class V>
    SplitData<V> split()
    {
        return {p(), p() + n};
    }
    template <class V>
    InterleavedData<V> interleaved()
    {
        return {p()};
    }
    void fill(const std::vector<T>& x) { std::memcpy(p(), x.data(), size_t(2 * n) * sizeof(T)); }
    bool operator==(const Buf& o) const { return v.size() == o.v.size() && !std::memcmp(v.data(), o.v.data(), v.size() * sizeof(T)); }
};

template <class V, int Dir>
void checkFirst()
{
    using T = typename V::Elem;
    constexpr int64_t n = 16 * 15;
    const OddRoots<T> g{16, nullptr, nullptr};
    const std::vector<T> x = zyltest::randomVector<T>(size_t(2 * n), 1.0);
    for (bool interleavedSrc : {false, true}) {
        Buf<T> src(n), a(n), b(n);
        src.fill(x);
        if (interleavedSrc) {
            firstPass<V, 16, Dir, InterleavedData<V>, 15>(src.template interleaved<V>(), a.template split<V>(), 1, 15,
                                                          1, nullptr, g);
            firstPass<V, 16, Dir>(src.template interleaved<V>(), b.template split<V>(), 1, 15, 1, nullptr, g);
        } else {
            firstPass<V, 16, Dir, SplitData<V>, 15>(src.template split<V>(), a.template split<V>(), 1, 15, 1, nullptr,
                                                    g);
            firstPass<V, 16, Dir>(src.template split<V>(), b.template split<V>(), 1, 15, 1, nullptr, g);
        }
        EXPECT_TRUE(a == b) << "first pass, W " << V::W << " dir " << Dir << (interleavedSrc ? " interleaved" : " split");
    }
}

template <class V, int Dir>
void checkTwiddle()
{
    using T = typename V::Elem;
    constexpr int r = 15, s = 16;
    const OddRoots<T> g{r, nullptr, nullptr};
    const std::vector<T> tw = zyltest::randomVector<T>(size_t(2 * (r - 1) * s), 1.0);
    for (int64_t count : {1, 3}) {
        const int64_t n = count * r * s;
        const std::vector<T> x = zyltest::randomVector<T>(size_t(2 * n), 1.0);
        Buf<T> in(n);
        in.fill(x);
        for (bool interleavedOut : {false, true}) {
            Buf<T> a(n), b(n);
            if (interleavedOut) {
                twiddlePass<V, r, Dir, InterleavedData<V>, s>(in.template split<V>(), a.template interleaved<V>(), s,
                                                              count, tw.data(), g);
                twiddlePass<V, r, Dir>(in.template split<V>(), b.template interleaved<V>(), s, count, tw.data(), g);
            } else {
                twiddlePass<V, r, Dir, SplitData<V>, s>(in.template split<V>(), a.template split<V>(), s, count,
                                                        tw.data(), g);
                twiddlePass<V, r, Dir>(in.template split<V>(), b.template split<V>(), s, count, tw.data(), g);
            }
            EXPECT_TRUE(a == b) << "twiddle pass, W " << V::W << " dir " << Dir << " count " << count
                                << (interleavedOut ? " interleaved" : " split");
        }
        Buf<T> a(n), b(n);
        a.fill(x);
        b.fill(x);
        twiddlePass<V, r, Dir, SplitData<V>, s>(a.template split<V>(), a.template split<V>(), s, count, tw.data(), g);
        twiddlePass<V, r, Dir>(b.template split<V>(), b.template split<V>(), s, count, tw.data(), g);
        EXPECT_TRUE(a == b) << "twiddle pass in place, W " << V::W << " dir " << Dir << " count " << count;
    }
}

// Both passes in one direction.
template <class V, int Dir>
void checkDirection()
{
    checkFirst<V, Dir>();
    checkTwiddle<V, Dir>();
}

// Both passes in both directions (under ZYL_TEST_REPRESENTATIVE one each,
// alternating between the passes and between the precisions:
// common/instances.h).
template <class V>
void checkBoth()
{
    constexpr int i = sizeof(typename V::Elem) == 8;
    if constexpr (zyltest::compiled(-1, i))
        checkFirst<V, -1>();
    if constexpr (zyltest::compiled(1, i))
        checkFirst<V, 1>();
    if constexpr (zyltest::compiled(-1, i + 1))
        checkTwiddle<V, -1>();
    if constexpr (zyltest::compiled(1, i + 1))
        checkTwiddle<V, 1>();
}

} // namespace zylfft::constantcheck
