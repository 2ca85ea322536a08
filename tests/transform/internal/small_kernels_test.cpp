// The in-register DFTs and the small-length kernels of the any-length
// transforms: the radix-2/4/8/16 butterflies the power-of-two kernels share
// keep their bits (digests of fixed inputs), and every small-length kernel
// (one value per register) gives the bits of the same butterfly over split
// one-lane vectors, both layouts, both directions, scaled or not, in place.
// (The two-factor plans up to 64 values: short_plans_test.cpp.)
#include "transform/anylen/compute.h"
#include "transform/kernel/packed.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace zylfft {
namespace {

// FNV-1a over the bytes of the values.
uint64_t digest(const void* p, size_t bytes, uint64_t h = 14695981039346656037ull)
{
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < bytes; ++i)
        h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// R vectors of W lanes from a fixed pattern (no random state: the digests
// below are of these inputs), through dft<R, Dir>.
template <class V, int R, int Dir>
uint64_t butterflyDigest()
{
    using T = typename V::Elem;
    constexpr int W = V::W;
    alignas(64) T re[R * W], im[R * W];
    for (int i = 0; i < R * W; ++i) {
        re[i] = T(double((i * 7919 + 13) % 1000) / 500.0 - 1.0) * T(1.25);
        im[i] = T(double((i * 104729 + 7) % 997) / 498.5 - 1.0) / T(3);
    }
    CV<V> x[R];
    for (int j = 0; j < R; ++j)
        x[j] = {V::load(re + j * W), V::load(im + j * W)};
    dft<R, Dir>(x);
    for (int j = 0; j < R; ++j) {
        V::store(re + j * W, x[j].re);
        V::store(im + j * W, x[j].im);
    }
    return digest(im, sizeof im, digest(re, sizeof re));
}

template <class V>
std::vector<uint64_t> engineButterflies()
{
    return {butterflyDigest<V, 2, -1>(),  butterflyDigest<V, 2, 1>(),  butterflyDigest<V, 4, -1>(),
            butterflyDigest<V, 4, 1>(),   butterflyDigest<V, 8, -1>(),  butterflyDigest<V, 8, 1>(),
            butterflyDigest<V, 16, -1>(), butterflyDigest<V, 16, 1>()};
}

// Radices 2, 4, 8, 16, forward then inverse each: the digests of the
// butterflies as the power-of-two kernels were built and tested with them;
// the portable and the vector lanes give the same bits.
TEST(SmallKernels, EngineButterfliesKeepTheirBits)
{
    const std::vector<uint64_t> f = {0x3d7f6afbfe7c052full, 0x3d7f6afbfe7c052full, 0xdcb3affbd1c13d49ull,
                                     0xbd9c4b61845c89e1ull, 0xf5bac4c25a0d233eull, 0xfea5529c7fa3c552ull,
                                     0xe4ff3d0e23145c0full, 0x301def71662dcd15ull};
    const std::vector<uint64_t> d = {0xf1d120b86410c944ull, 0xf1d120b86410c944ull, 0x6d2dfc4a7c200bedull,
                                     0xa01ca131d831a245ull, 0x498aa1a1a68a21d5ull, 0x021541cb9259bd69ull,
                                     0x0049d273916cf1fdull, 0x77b042953de91faeull};
    EXPECT_EQ((engineButterflies<PVec<float, 8>>()), f);
    EXPECT_EQ((engineButterflies<Vec<float, 8>>()), f);
    EXPECT_EQ((engineButterflies<PVec<double, 4>>()), d);
    EXPECT_EQ((engineButterflies<Vec<double, 4>>()), d);
}

// The butterfly of length N over split one-lane portable vectors: the
// operations the small kernels computed with before they took one value per
// register. (Kept from the straight-line vectorizer, as the kernels are: it
// would pair the real and imaginary parts' products and sums into fused
// alternating instructions, and the reference would round otherwise.)
template <class T, int N, int Dir>
__attribute__((optimize("no-tree-slp-vectorize"))) void reference(const T* sr, const T* si, T* dr, T* di, T scale, bool scaled)
{
    using V = PVec<T, 1>;
    CV<V> x[N];
    for (int i = 0; i < N; ++i)
        x[i] = {V::set1(sr[i]), V::set1(si[i])};
    dft<N, Dir>(x);
    for (int i = 0; i < N; ++i) {
        if (scaled)
            x[i] = zylfft::scaled(x[i], V::set1(scale));
        dr[i] = x[i].re.v[0];
        di[i] = x[i].im.v[0];
    }
}

template <class T, class I, class S, int N>
void checkLength(const I (&tableI)[4][16], const S (&tableS)[4][16])
{
    const T scale = T(0.3125);
    for (int row = 0; row < 4; ++row) {
        const bool scaled = row % 2 == 0, fwd = row >= 2;
        const std::vector<T> x = zyltest::randomVector<T>(2 * N, 1.0);
        std::vector<T> want(2 * N), got(2 * N), inter(2 * N), inPlace(2 * N);
        if (fwd)
            reference<T, N, -1>(x.data(), x.data() + N, want.data(), want.data() + N, scale, scaled);
        else
            reference<T, N, 1>(x.data(), x.data() + N, want.data(), want.data() + N, scale, scaled);
        tableS[row][N - 1](x.data(), x.data() + N, got.data(), got.data() + N, scale);
        EXPECT_EQ(std::memcmp(want.data(), got.data(), want.size() * sizeof(T)), 0)
            << "split, n " << N << " row " << row;
        inPlace = x;
        tableS[row][N - 1](inPlace.data(), inPlace.data() + N, inPlace.data(), inPlace.data() + N, scale);
        EXPECT_EQ(std::memcmp(want.data(), inPlace.data(), want.size() * sizeof(T)), 0)
            << "split in place, n " << N << " row " << row;
        std::vector<T> xi(2 * N);
        for (int i = 0; i < N; ++i) {
            xi[size_t(2 * i)] = x[size_t(i)];
            xi[size_t(2 * i + 1)] = x[size_t(N + i)];
        }
        tableI[row][N - 1](xi.data(), inter.data(), scale);
        tableI[row][N - 1](xi.data(), xi.data(), scale);
        EXPECT_EQ(std::memcmp(inter.data(), xi.data(), xi.size() * sizeof(T)), 0)
            << "interleaved in place, n " << N << " row " << row;
        int bad = 0;
        for (int i = 0; i < N; ++i)
            bad += std::memcmp(&inter[size_t(2 * i)], &want[size_t(i)], sizeof(T)) != 0 ||
                   std::memcmp(&inter[size_t(2 * i + 1)], &want[size_t(N + i)], sizeof(T)) != 0;
        EXPECT_EQ(bad, 0) << "interleaved, n " << N << " row " << row;
    }
}

template <class T, class I, class S, int... N>
void checkLengths(const I (&tableI)[4][16], const S (&tableS)[4][16], std::integer_sequence<int, N...>)
{
    (checkLength<T, I, S, N + 1>(tableI, tableS), ...);
}

TEST(SmallKernels, EveryLengthGivesTheBitsOfTheSplitButterfly)
{
    checkLengths<float>(DftCodeletTable32fc, DftCodeletTableC32f, std::make_integer_sequence<int, 16>{});
    checkLengths<double>(DftCodeletTable64fc, DftCodeletTableC64f, std::make_integer_sequence<int, 16>{});
}

} // namespace
} // namespace zylfft
