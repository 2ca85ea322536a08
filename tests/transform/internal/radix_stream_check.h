// Checks of the twiddle passes whose butterflies take their legs group by
// group (dftStream: the prime-factor radices from 10 on, and 9 in double
// precision; 6 and single-precision 9 as the plain kind beside them)
// against the pass written out plainly: every leg twiddled into an array,
// then the butterfly of that array. Same operations in another order, so
// the bits must agree, for whole and partial vectors, several blocks, both
// directions, in place into the working layout and out of place into the
// interleaved layout. Shared by the test files that instantiate them for
// one vector type each.
#pragma once

#include "transform/radix/passes.h"

#include "common/instances.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace zylfft::streamcheck {

template <class T>
std::vector<T> noise(size_t n, T lo)
{
    std::vector<T> v(n);
    std::uniform_real_distribution<T> d(lo, T(1));
    for (auto& x : v)
        x = d(zyltest::rng());
    return v;
}

// The plain pass, one position at a time over one-lane vectors: legs
// k = 0 .. r-1 of block b, position j at b r s + k s + j.
template <class T, int R, int Dir>
void plainPass(const T* re, const T* im, T* outRe, T* outIm, int64_t s, int64_t count, const T* tw)
{
    using S = PVec<T, 1>;
    for (int64_t b = 0; b < count; ++b)
        for (int64_t j = 0; j < s; ++j) {
            const int64_t base = b * R * s + j;
            CV<S> z[R];
            for (int k = 0; k < R; ++k) {
                const CV<S> x{S::set1(re[base + k * s]), S::set1(im[base + k * s])};
                if (k == 0) {
                    z[k] = x;
                    continue;
                }
                const T* t = tw + (k - 1) * 2 * s + j;
                z[k] = twiddle<Dir>(x, S::set1(t[0]), S::set1(t[s]));
            }
            dft<R, Dir>(z);
            for (int q = 0; q < R; ++q) {
                outRe[base + q * s] = z[q].re.v[0];
                outIm[base + q * s] = z[q].im.v[0];
            }
        }
}

template <class V, int R, int Dir>
void checkStreamed()
{
    using T = typename V::Elem;
    const OddRoots<T> g{R, nullptr, nullptr};
    for (int64_t s : {int64_t(16), int64_t(13), int64_t(5)})
        for (int64_t count : {int64_t(1), int64_t(3)}) {
            const int64_t n = R * s * count;
            const std::vector<T> tw = noise<T>(size_t(2 * (R - 1) * s), T(-1));
            const std::vector<T> src = noise<T>(size_t(2 * n), T(-1));
            std::vector<T> want(size_t(2 * n));
            plainPass<T, R, Dir>(src.data(), src.data() + n, want.data(), want.data() + n, s, count, tw.data());
            SCOPED_TRACE(testing::Message() << "radix " << R << " dir " << Dir << " W " << V::W << " span " << s
                                            << " blocks " << count);
            // In place, working layout.
            std::vector<T> work = src;
            const SplitData<V> w{work.data(), work.data() + n};
            twiddlePass<V, R, Dir>(w, w, s, count, tw.data(), g);
            EXPECT_EQ(std::memcmp(work.data(), want.data(), work.size() * sizeof(T)), 0) << "in place";
            // Out of place, interleaved.
            std::vector<T> in = src, out(size_t(2 * n), T(7));
            twiddlePass<V, R, Dir>(SplitData<V>{in.data(), in.data() + n}, InterleavedData<V>{out.data()}, s, count,
                                   tw.data(), g);
            bool same = true;
            for (int64_t i = 0; i < n; ++i)
                same = same && std::memcmp(&out[size_t(2 * i)], &want[size_t(i)], sizeof(T)) == 0 &&
                       std::memcmp(&out[size_t(2 * i + 1)], &want[size_t(n + i)], sizeof(T)) == 0;
            EXPECT_TRUE(same) << "out of place, interleaved";
        }
}

template <class V>
void checkAll()
{
    checkStreamed<V, 6, -1>();
    checkStreamed<V, 9, 1>();
    checkStreamed<V, 10, 1>();
    checkStreamed<V, 12, -1>();
    checkStreamed<V, 14, 1>();
    // (radix 15 in both directions; under ZYL_TEST_REPRESENTATIVE in the
    // one that alternates with the precision: common/instances.h)
    constexpr int i = 15 + (sizeof(typename V::Elem) == 8);
    if constexpr (zyltest::compiled(-1, i))
        checkStreamed<V, 15, -1>();
    if constexpr (zyltest::compiled(1, i))
        checkStreamed<V, 15, 1>();
}

} // namespace zylfft::streamcheck
