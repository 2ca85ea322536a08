// The lane arithmetic of vmath/frame/lanes.h against its one-element forms,
// bit for bit.
#include "vmath/frame/lanes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__AVX2__)

namespace {

// One generator with a fixed seed serves all tests here, so a full run repeats exactly, but a test
// run alone draws other values than it does after the tests before it.
std::mt19937_64& gen()
{
    static std::mt19937_64 g(0xE1A5);
    return g;
}

// Any bit pattern can come out, including NaNs, infinities, denormals and both zeros, so results
// built from it must be compared as bits.
float anyFloat()
{
    return std::bit_cast<float>(uint32_t(gen()()));
}
double anyDouble()
{
    return std::bit_cast<double>(uint64_t(gen()()));
}

TEST(Lanes, FloatHelpersMatchTheirScalarForms)
{
    for (int round = 0; round < 2000; ++round) {
        float x[8], y[8], z[8];
        uint32_t u[8];
        for (int i = 0; i < 8; ++i) {
            x[i] = anyFloat();
            // Tame operands to set against the raw patterns in x: a fraction from 0 to 1 times
            // 2^-10 to 2^9, so between 0 and 512.
            y[i] = float(std::ldexp(double(gen()() % 1000) / 999.0, int(gen()() % 20) - 10));
            z[i] = i % 3 ? y[(i + 1) % 8] : x[i];
            u[i] = uint32_t(gen()());
        }
        const VmF8 X = _mm256_loadu_ps(x), Y = _mm256_loadu_ps(y), Z = _mm256_loadu_ps(z);
        const VmI8 Ui = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(u));
        alignas(32) float f[8];
        alignas(32) uint32_t m[8];
        // Comparing bits lets equal NaNs match and tells -0 from +0, where a float comparison
        // would do neither. The scalar form is called with the lane number and computes that lane
        // alone.
        auto checkF = [&](VmF8 v, auto scalar) {
            _mm256_store_ps(f, v.v);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(std::bit_cast<uint32_t>(f[i]), std::bit_cast<uint32_t>(scalar(i))) << i;
        };
        auto checkU = [&](VmI8 v, auto scalar) {
            _mm256_store_si256(reinterpret_cast<__m256i*>(m), v.v);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(m[i], scalar(i)) << i;
        };
        checkF(vfma(Y, Z, X), [&](int i) { return vfma(y[i], z[i], x[i]); });
        checkU(vlt(Y, Z), [&](int i) { return vlt(y[i], z[i]); });
        checkU(vle(X, Z), [&](int i) { return vle(x[i], z[i]); });
        checkU(vge(X, Y), [&](int i) { return vge(x[i], y[i]); });
        // Lanes 0, 3 and 6 of z are copies of x, so equal operands occur in each round, and NaN
        // against itself whenever x holds one.
        checkU(vneq(X, Z), [&](int i) { return vneq(x[i], z[i]); });
        checkU(vnan(X), [&](int i) { return vnan(x[i]); });
        checkU(vgts(Ui, vbits(X)), [&](int i) { return vgts(u[i], vbits(x[i])); });
        checkU(veq(Ui, vbits(Z)), [&](int i) { return veq(u[i], vbits(z[i])); });
        checkF(vsel(vlt(Y, Z), X, Y), [&](int i) { return vsel(vlt(y[i], z[i]), x[i], y[i]); });
        checkU(vsra<7>(Ui), [&](int i) { return vsra<7>(u[i]); });
        checkU(vshr<9>(Ui), [&](int i) { return vshr<9>(u[i]); });
        checkU(vshl<23>(Ui), [&](int i) { return vshl<23>(u[i]); });
        // All sixteen entries differ, so a pick from the wrong half shows: index 0 gives 1 and
        // index 8 gives -9.
        static const float table16[16] = {1, 2, 3, 4, 5, 6, 7, 8, -9, -10, -11, -12, 13.5f, 14.5f, 15.5f, 16.5f};
        const VmI8 j = Ui & 15u;
        checkF(vlookup16(table16, j), [&](int i) { return table16[u[i] & 15]; });
        static float table100[100];
        static uint32_t words100[100];
        for (int i = 0; i < 100; ++i) {
            table100[i] = float(i) * 1.25f - 7;
            // The product wraps modulo 2^32, and the odd factor keeps the hundred words distinct,
            // so a gather from a wrong index cannot match by chance.
            words100[i] = uint32_t(i * 2654435761u);
        }
        // The intrinsic takes the highest lane first, hence u[7] down to u[0]; lane i then holds
        // u[i] % 100, the index the scalar forms use.
        const VmI8 k = _mm256_set_epi32(int(u[7] % 100), int(u[6] % 100), int(u[5] % 100), int(u[4] % 100),
                                        int(u[3] % 100), int(u[2] % 100), int(u[1] % 100), int(u[0] % 100));
        checkF(vgather(table100, k), [&](int i) { return table100[u[i] % 100]; });
        checkU(vgather(words100, k), [&](int i) { return words100[u[i] % 100]; });
    }
}

TEST(Lanes, DoubleHelpersMatchTheirScalarForms)
{
    for (int round = 0; round < 2000; ++round) {
        double x[4], y[4], z[4];
        uint64_t u[4];
        for (int i = 0; i < 4; ++i) {
            x[i] = anyDouble();
            y[i] = std::ldexp(double(gen()() % 1000) / 999.0, int(gen()() % 20) - 10);
            z[i] = i % 2 ? y[(i + 1) % 4] : x[i];
            u[i] = gen()();
        }
        const VmD4 X = _mm256_loadu_pd(x), Y = _mm256_loadu_pd(y), Z = _mm256_loadu_pd(z);
        const VmL4 Ul = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(u));
        alignas(32) double f[4];
        alignas(32) uint64_t m[4];
        auto checkF = [&](VmD4 v, auto scalar) {
            _mm256_store_pd(f, v.v);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(std::bit_cast<uint64_t>(f[i]), std::bit_cast<uint64_t>(scalar(i))) << i;
        };
        auto checkU = [&](VmL4 v, auto scalar) {
            _mm256_store_si256(reinterpret_cast<__m256i*>(m), v.v);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(m[i], scalar(i)) << i;
        };
        checkF(vfma(Y, Z, X), [&](int i) { return vfma(y[i], z[i], x[i]); });
        checkU(vlt(Y, Z), [&](int i) { return vlt(y[i], z[i]); });
        checkU(vge(X, Y), [&](int i) { return vge(x[i], y[i]); });
        checkU(vnan(X), [&](int i) { return vnan(x[i]); });
        checkU(vgts(Ul, vbits(X)), [&](int i) { return vgts(u[i], vbits(x[i])); });
        checkF(vsel(vlt(Y, Z), X, Y), [&](int i) { return vsel(vlt(y[i], z[i]), x[i], y[i]); });
        // The counts lie on either side of 32. AVX2 has no 64-bit arithmetic right shift, and a
        // form built from 32-bit halves treats the two ranges differently.
        checkU(vsra<3>(Ul), [&](int i) { return vsra<3>(u[i]); });
        checkU(vsra<45>(Ul), [&](int i) { return vsra<45>(u[i]); });
        checkU(vshl<52>(Ul), [&](int i) { return vshl<52>(u[i]); });
        checkU(vshr<44>(Ul), [&](int i) { return vshr<44>(u[i]); });
        static const double table8[8] = {1.5, -2.25, 3, 4, 5e300, -6e-300, 7, 8};
        // 5e300 and -6e-300 lie outside the float range, so an entry that lost half of its 64 bits
        // would not match.
        checkF(vlookup8(table8, Ul & 7u), [&](int i) { return table8[u[i] & 7]; });
        static double table300[300];
        static uint64_t words300[300];
        for (int i = 0; i < 300; ++i) {
            table300[i] = double(i) * 0.75 - 11;
            words300[i] = uint64_t(i) * 0x9E3779B97F4A7C15ull;
        }
        const VmL4 k = _mm256_set_epi64x(int64_t(u[3] % 300), int64_t(u[2] % 300), int64_t(u[1] % 300),
                                         int64_t(u[0] % 300));
        checkF(vgather(table300, k), [&](int i) { return table300[u[i] % 300]; });
        checkU(vgather(words300, k), [&](int i) { return words300[u[i] % 300]; });
    }
}

// Table rows read whole against the entries one by one, for every row length
// the vector forms split differently (whole quarters, pairs, a last entry),
// with rows ending at the end of the table so that a read past the row would
// leave the allocation.
template <int N, class T, class Lane, class Idx>
void checkRows(const std::vector<T>& table, const uint64_t (&rows)[8], int lanes)
{
    const int count = int(table.size()) / N;
    alignas(32) Idx at[8];
    // Indices count entries, not rows, and point at the start of a row: with N = 5, row 36 of 37
    // starts at 180 and ends at 184, the last entry.
    for (int i = 0; i < lanes; ++i)
        at[i] = Idx((rows[i] % uint64_t(count)) * N);
    at[0] = Idx((count - 1) * N); // the last row
    const Lane j = _mm256_load_si256(reinterpret_cast<const __m256i*>(at));
    // The column type is whatever a plain gather from this table returns, so one template serves
    // float, double and integer entries. After vrows, col[k] holds entry k of each lane's row.
    std::remove_reference_t<decltype(vgather(table.data(), j))> col[N];
    vrows<N>(table.data(), j, col);
    for (int k = 0; k < N; ++k) {
        alignas(32) T got[8];
        std::memcpy(got, &col[k].v, sizeof(col[k].v));
        for (int i = 0; i < lanes; ++i) {
            T one[N];
            vrows<N>(table.data(), at[i], one);
            EXPECT_EQ(std::memcmp(&got[i], &one[k], sizeof(T)), 0) << N << " " << k << " " << i;
            // Checking against the table as well catches a mistake that the vector and the
            // one-index form of vrows have in common.
            EXPECT_EQ(std::memcmp(&got[i], &table[size_t(at[i]) + size_t(k)], sizeof(T)), 0) << N << " " << k << " " << i;
        }
    }
}

// T, Lane and Idx are given by the caller and N is deduced from the sequence. Each N is raised by
// one below, so a sequence of 13 covers row lengths 1 to 13 and never 0.
template <class T, class Lane, class Idx, int... N>
void checkAllRows(std::integer_sequence<int, N...>)
{
    for (int round = 0; round < 200; ++round) {
        uint64_t rows[8];
        for (auto& r : rows)
            r = gen()();
        // The length travels in the argument's type, which makes K a constant that can serve as a
        // template argument.
        const auto run = [&](auto n) {
            constexpr int K = decltype(n)::value;
            // The vector holds exactly 37 rows, with no spare entries behind the last one.
            std::vector<T> table(size_t(K) * 37);
            for (auto& v : table) {
                const uint64_t b = gen()();
                std::memcpy(&v, &b, sizeof(T));
            }
            // The 32-byte register gives 4 lanes for 8-byte entries and 8 lanes for 4-byte ones.
            checkRows<K, T, Lane, Idx>(table, rows, int(32 / sizeof(T)));
        };
        (run(std::integral_constant<int, N + 1>{}), ...);
    }
}

TEST(Lanes, TableRowsMatchTheirEntries)
{
    // The index type must be as wide as the entry, so that the indices fill one register with one
    // per lane: VmL4 with uint64_t, VmI8 with uint32_t.
    checkAllRows<double, VmL4, uint64_t>(std::make_integer_sequence<int, 13>{});
    checkAllRows<uint64_t, VmL4, uint64_t>(std::make_integer_sequence<int, 5>{});
    checkAllRows<float, VmI8, uint32_t>(std::make_integer_sequence<int, 9>{});
    checkAllRows<uint32_t, VmI8, uint32_t>(std::make_integer_sequence<int, 5>{});
}

// ---- the block loop -------------------------------------------------------------------

} // namespace

#endif // __AVX2__
