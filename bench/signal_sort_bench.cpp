// Sorts, random numbers and the median filter against their usual peers:
// std::sort, a plain least-significant-digit radix sort of four 8-bit
// passes written here, std::mt19937 with std::uniform_real_distribution, and
// a median by std::nth_element per window (signal of 64 K samples). Rates
// are elements per second.
//
// Every sort iteration first copies the unsorted data into place (the same
// copy for every contender), so the times include one memcpy.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Times sort, random number and median filter calls beside hand-written or standard library
// equivalents. The sort benchmarks pass a callable to runSort, which draws its input once from a
// fixed seed, restores it before each call and counts n elements per iteration. Work buffers and
// index arrays that a library sort needs are sized and allocated before runSort starts, so the
// timed part is the copy plus the callable. The random number and median benchmarks keep their own
// loops but follow the same pattern of setup, timed calls, then an item count.
void sortSizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {64, 1024, 16384, 65536, 262144, 1 << 20, 1 << 22, 1 << 24})
        b->Arg(n);
}

// The fixed seed gives every contender identical values for a given n. Values are drawn in
// sequence, so a longer vector begins with the same numbers as a shorter one.
std::vector<float> randomFloats(size_t n)
{
    std::mt19937 g(12345);
    std::uniform_real_distribution<float> d(-1e6f, 1e6f);
    std::vector<float> v(n);
    for (auto& x : v)
        x = d(g);
    return v;
}

template <class F>
void runSort(benchmark::State& st, F sortFn)
{
    const size_t n = size_t(st.range(0));
    const auto src = randomFloats(n);
    std::vector<float> v(n);
    for (auto _ : st) {
        // Restores the unsorted order, since the previous iteration may have left v sorted, and
        // sorting sorted data would measure a different case.
        std::memcpy(v.data(), src.data(), n * sizeof(float));
        sortFn(v.data(), n);
        // Makes the compiler assume memory is read here, so the sorted output cannot be dropped as
        // unused.
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * int64_t(n));
}

// The textbook radix sort of floats: flip to an unsigned key (all bits of a
// negative number, the sign bit of any other), four 8-bit counting passes
// with one histogram pass in front, flip back at the end.
struct PlainRadix {
    // Second key array, kept between calls so that resize allocates only when a call needs more
    // room than before.
    std::vector<uint32_t> tmp;
    void operator()(float* data, size_t n)
    {
        tmp.resize(n);
        uint32_t* a = reinterpret_cast<uint32_t*>(data);
        uint32_t* b = tmp.data();
        uint32_t hist[4][256] = {};
        // One pass can fill all four histograms because reordering the keys never changes how
        // often a digit value occurs.
        for (size_t i = 0; i < n; ++i) {
            uint32_t k = a[i];
            // Makes unsigned order match float order. 1.0f is 0x3F800000 and becomes 0xBF800000;
            // -1.0f is 0xBF800000 and becomes 0x407FFFFF, which is smaller. Flipping every bit of
            // a negative also reverses magnitudes, so -2 sorts before -1.
            k ^= uint32_t(-int32_t(k >> 31)) | 0x80000000u;
            a[i] = k;
            for (int p = 0; p < 4; ++p)
                ++hist[p][(k >> (8 * p)) & 0xFF];
        }
        // Turns counts into start positions: counts 3, 0, 2 become 0, 3, 3.
        for (int p = 0; p < 4; ++p) {
            uint32_t sum = 0;
            for (int d = 0; d < 256; ++d) {
                const uint32_t c = hist[p][d];
                hist[p][d] = sum;
                sum += c;
            }
        }
        for (int p = 0; p < 4; ++p) {
            for (size_t i = 0; i < n; ++i) {
                const uint32_t k = a[i];
                // The post-increment places keys with equal digits in their input order. Later
                // passes rely on this stability to preserve the order set by lower digits.
                b[hist[p][(k >> (8 * p)) & 0xFF]++] = k;
            }
            // Four passes mean four swaps, so a points at the caller's array again when the loop
            // ends. An odd number of passes would leave the result in tmp.
            std::swap(a, b);
        }
        for (size_t i = 0; i < n; ++i) {
            const uint32_t k = a[i];
            // Undoes the key. A set top bit marks a non-negative value, and (1 - 1) | 0x80000000
            // flips just that bit; a clear one wraps 0 - 1 to all ones, so 0x407FFFFF returns to
            // 0xBF800000.
            a[i] = k ^ (((k >> 31) - 1) | 0x80000000u);
        }
    }
};

void BM_SortAscend_32f_I(benchmark::State& st)
{
    runSort(st, [](float* v, size_t n) { zylsSortAscend_32f_I(v, int32_t(n)); });
}
void BM_std_sort_32f(benchmark::State& st)
{
    runSort(st, [](float* v, size_t n) { std::sort(v, v + n); });
}
void BM_SortRadixAscend_32f_I(benchmark::State& st)
{
    int32_t size = 0;
    // The work buffer depends on the length and data type, so its size is asked for before
    // allocating.
    zylsSortRadixGetBufferSize(int32_t(st.range(0)), DataType32f, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    runSort(st, [&](float* v, size_t n) { zylsSortRadixAscend_32f_I(v, int32_t(n), buf.data()); });
}
void BM_plain_radix_32f(benchmark::State& st)
{
    PlainRadix r;
    runSort(st, [&](float* v, size_t n) { r(v, n); });
}
void BM_SortIndexAscend_32f_I(benchmark::State& st)
{
    std::vector<int32_t> idx(static_cast<size_t>(st.range(0)));
    runSort(st, [&](float* v, size_t n) { zylsSortIndexAscend_32f_I(v, idx.data(), int32_t(n)); });
}
// The peer of the index sort: std::sort of (value, index) pairs.
void BM_std_sort_pairs_32f(benchmark::State& st)
{
    std::vector<std::pair<float, int32_t>> p(size_t(st.range(0)));
    runSort(st, [&](float* v, size_t n) {
        // Building the pairs happens inside the timed callable, so its cost counts towards this
        // contender.
        for (size_t i = 0; i < n; ++i)
            p[i] = {v[i], int32_t(i)};
        // Compares values alone, and std::sort is not stable, so equal values may end with their
        // indices in either order.
        std::sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    });
}
void BM_SortRadixIndexAscend_32f(benchmark::State& st)
{
    int32_t size = 0;
    zylsSortRadixIndexGetBufferSize(int32_t(st.range(0)), DataType32f, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    std::vector<int32_t> idx(static_cast<size_t>(st.range(0)));
    runSort(st, [&](float* v, size_t n) {
        // The 4 matches sizeof(float), the byte distance between neighbouring values in v.
        zylsSortRadixIndexAscend_32f(v, 4, idx.data(), int32_t(n), buf.data());
    });
}

// ---- random numbers ----------------------------------------------------------------------

void randSizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {64, 1024, 65536, 1 << 20})
        b->Arg(n);
}

void BM_RandUniform_32f(benchmark::State& st)
{
    const int32_t n = int32_t(st.range(0));
    std::vector<float> v(static_cast<size_t>(n));
    std::vector<uint8_t> state(56);
    auto* s = reinterpret_cast<UniformRandState*>(state.data());
    zylsRandUniformInit_32f(s, -1.0f, 1.0f, 1);
    for (auto _ : st) {
        zylsRandUniform_32f(v.data(), n, s);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * n);
}
void BM_mt19937_uniform_32f(benchmark::State& st)
{
    const int32_t n = int32_t(st.range(0));
    std::vector<float> v(static_cast<size_t>(n));
    // The generator lives outside the loop, so each iteration continues the sequence instead of
    // paying for seeding again.
    std::mt19937 g(1);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    for (auto _ : st) {
        for (auto& x : v)
            x = d(g);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * n);
}

// ---- median filter ---------------------------------------------------------------------------

constexpr int kMedianLen = 1 << 16;

void BM_FilterMedian_32f(benchmark::State& st)
{
    const int m = int(st.range(0));
    const auto x = randomFloats(kMedianLen);
    std::vector<float> y(kMedianLen);
    std::vector<uint8_t> buf(static_cast<size_t>(16 * m));
    for (auto _ : st) {
        zylsFilterMedian_32f(x.data(), y.data(), kMedianLen, m, nullptr, nullptr, buf.data());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kMedianLen);
}
// The peer: std::nth_element over a copy of every window.
void BM_nth_element_median_32f(benchmark::State& st)
{
    const int m = int(st.range(0));
    // The m extra values let the last window, starting at kMedianLen - 1, lie wholly inside x.
    const auto x = randomFloats(kMedianLen + size_t(m));
    std::vector<float> y(kMedianLen), w(static_cast<size_t>(m));
    for (auto _ : st) {
        for (int i = 0; i < kMedianLen; ++i) {
            // nth_element reorders its range, and the next window overlaps this one, so the work
            // must be done on a copy.
            std::copy(x.begin() + i, x.begin() + i + m, w.begin());
            // For odd m, position m / 2 is the median: with m = 9 it is index 4, with four values
            // on either side.
            std::nth_element(w.begin(), w.begin() + m / 2, w.end());
            y[size_t(i)] = w[size_t(m / 2)];
        }
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kMedianLen);
}

BENCHMARK(BM_RandUniform_32f)->Apply(randSizes);
BENCHMARK(BM_mt19937_uniform_32f)->Apply(randSizes);
BENCHMARK(BM_FilterMedian_32f)->Arg(3)->Arg(9)->Arg(31);
BENCHMARK(BM_nth_element_median_32f)->Arg(3)->Arg(9)->Arg(31);

BENCHMARK(BM_SortAscend_32f_I)->Apply(sortSizes);
BENCHMARK(BM_std_sort_32f)->Apply(sortSizes);
BENCHMARK(BM_SortRadixAscend_32f_I)->Apply(sortSizes);
BENCHMARK(BM_plain_radix_32f)->Apply(sortSizes);
BENCHMARK(BM_SortIndexAscend_32f_I)->Apply(sortSizes);
BENCHMARK(BM_std_sort_pairs_32f)->Apply(sortSizes);
BENCHMARK(BM_SortRadixIndexAscend_32f)->Apply(sortSizes);

} // namespace
