// Flips, byte swaps, logic and shifts against the plain loop a caller would
// write, compiled with the library's flags. Rates are bytes per second of
// destination.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Times element reversal, byte swapping, a bitwise AND and constant shifts in the library against
// simple loops. A shared template allocates the operands, runs the supplied lambda on them and
// turns the element count into a byte rate, so a benchmark only picks the element type and the
// call. The loops are kept out of line, and shift counts pass through a helper that hides their
// value from the optimiser. Operands are set once before timing, so in-place calls keep working on
// their own earlier output.
struct Vectors {
    uint8_t* a;
    uint8_t* b;
    uint8_t* d;
    explicit Vectors(size_t bytes)
    {
        a = static_cast<uint8_t*>(std::aligned_alloc(64, bytes + 64));
        b = static_cast<uint8_t*>(std::aligned_alloc(64, bytes + 64));
        d = static_cast<uint8_t*>(std::aligned_alloc(64, bytes + 64));
        // Only the two sources get a pattern; d starts at zero, and the in-place benchmarks
        // therefore shuffle zeros. That is harmless to the timing of swaps, whose work does not
        // depend on the values.
        for (size_t i = 0; i < bytes + 64; ++i) {
            a[i] = uint8_t(i * 7 + 1);
            b[i] = uint8_t(i * 13 + 5);
            d[i] = 0;
        }
    }
    ~Vectors()
    {
        std::free(a);
        std::free(b);
        std::free(d);
    }
    template <class T>
    T* as(uint8_t* p)
    {
        // The pointer must be suitably aligned for T, which holds for the buffer starts used here.
        return reinterpret_cast<T*>(p);
    }
};

void sizes(benchmark::internal::Benchmark* b)
{
    // Counts are elements, so the bytes touched grow with the type: 256 elements are 256 bytes of
    // uint8_t but 1024 of float.
    for (int64_t n : {256, 4096, 65536, 1 << 20})
        b->Arg(n);
}

// T sets only the element size, and F is called with the buffers and the element count. A
// three-byte element is expressed as uint8_t[3], whose sizeof is 3, so 256 of them allocate and
// report 768 bytes.
template <class T, class F>
void run(benchmark::State& st, F f)
{
    const int32_t n = int32_t(st.range(0));
    Vectors v(size_t(n) * sizeof(T));
    for (auto _ : st) {
        f(v, n);
        benchmark::ClobberMemory();
    }
    // Widened to 64 bits before multiplying, because iterations times bytes soon exceeds 32 bits.
    st.SetBytesProcessed(st.iterations() * int64_t(n) * int64_t(sizeof(T)));
}

// A shift count the compiler cannot see.
int count(int c)
{
    // Marking a function noinline does not by itself stop a compiler from specialising it for a
    // constant argument, so the count is made opaque before it reaches the loop.
    benchmark::DoNotOptimize(c);
    return c;
}

// ---- the plain loops ---------------------------------------------------------

__attribute__((noinline)) void plainFlip_8u(const uint8_t* s, uint8_t* d, int32_t n)
{
    // Needs separate buffers: in place, the second half would read elements the first half had
    // already overwritten.
    for (int32_t i = 0; i < n; ++i)
        d[i] = s[n - 1 - i];
}
__attribute__((noinline)) void plainFlip_32f_I(float* p, int32_t n)
{
    // Stops at the middle, since going on would swap everything back. For n = 5 it exchanges 0
    // with 4 and 1 with 3, and element 2 stays.
    for (int32_t i = 0; i < n / 2; ++i)
        std::swap(p[i], p[n - 1 - i]);
}
__attribute__((noinline)) void plainSwap_24u(const uint8_t* s, uint8_t* d, int32_t n)
{
    // Reverses each three-byte group, so 1, 8, 15 becomes 15, 8, 1. The source must not be the
    // destination, as byte 0 is written before it is read for byte 2.
    for (int32_t i = 0; i < n; ++i) {
        d[3 * i] = s[3 * i + 2];
        d[3 * i + 1] = s[3 * i + 1];
        d[3 * i + 2] = s[3 * i];
    }
}
__attribute__((noinline)) void plainSwap_32u(const uint32_t* s, uint32_t* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = __builtin_bswap32(s[i]);
}
__attribute__((noinline)) void plainAnd_8u(const uint8_t* a, const uint8_t* b, uint8_t* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = a[i] & b[i];
}
__attribute__((noinline)) void plainLShift_8u(const uint8_t* s, int sh, uint8_t* d, int32_t n)
{
    // The shift happens in int and the cast drops what passes bit 7: 0x81 << 3 is 0x408, stored as
    // 0x08.
    for (int32_t i = 0; i < n; ++i)
        d[i] = uint8_t(s[i] << sh);
}
__attribute__((noinline)) void plainRShift_8u(const uint8_t* s, int sh, uint8_t* d, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] = uint8_t(s[i] >> sh);
}
__attribute__((noinline)) void plainLShift_16s(const int16_t* s, int sh, int16_t* d, int32_t n)
{
    // High bits are discarded, not saturated: 2049 << 5 is 65568, which is stored as 32.
    for (int32_t i = 0; i < n; ++i)
        d[i] = int16_t(s[i] << sh);
}
__attribute__((noinline)) void plainRShift_16s(const int16_t* s, int sh, int16_t* d, int32_t n)
{
    // The sign is carried in from the left, so results round towards minus infinity: -100 >> 5 is
    // -4.
    for (int32_t i = 0; i < n; ++i)
        d[i] = int16_t(s[i] >> sh);
}

// ---- pairs -------------------------------------------------------------------

void BM_Flip_8u(benchmark::State& st)
{
    run<uint8_t>(st, [](Vectors& v, int32_t n) { zylsFlip_8u(v.a, v.d, n); });
}
void BM_plainFlip_8u(benchmark::State& st)
{
    run<uint8_t>(st, [](Vectors& v, int32_t n) { plainFlip_8u(v.a, v.d, n); });
}
void BM_Flip_32f_I(benchmark::State& st)
{
    // Works on d, so each pass undoes the reversal of the one before. The amount of work is the
    // same either way.
    run<float>(st, [](Vectors& v, int32_t n) { zylsFlip_32f_I(v.as<float>(v.d), n); });
}
void BM_plainFlip_32f_I(benchmark::State& st)
{
    run<float>(st, [](Vectors& v, int32_t n) { plainFlip_32f_I(v.as<float>(v.d), n); });
}
void BM_SwapBytes_24u(benchmark::State& st)
{
    // n counts three-byte groups, not bytes, here and in the two benchmarks that follow.
    run<uint8_t[3]>(st, [](Vectors& v, int32_t n) { zylsSwapBytes_24u(v.a, v.d, n); });
}
void BM_plainSwapBytes_24u(benchmark::State& st)
{
    run<uint8_t[3]>(st, [](Vectors& v, int32_t n) { plainSwap_24u(v.a, v.d, n); });
}
void BM_SwapBytes_24u_I(benchmark::State& st)
{
    // Has no plain loop beside it; the nearest comparison is the out-of-place pair above.
    run<uint8_t[3]>(st, [](Vectors& v, int32_t n) { zylsSwapBytes_24u_I(v.d, n); });
}
void BM_SwapBytes_32u(benchmark::State& st)
{
    run<uint32_t>(st, [](Vectors& v, int32_t n) { zylsSwapBytes_32u(v.as<uint32_t>(v.a), v.as<uint32_t>(v.d), n); });
}
void BM_plainSwapBytes_32u(benchmark::State& st)
{
    run<uint32_t>(st, [](Vectors& v, int32_t n) { plainSwap_32u(v.as<uint32_t>(v.a), v.as<uint32_t>(v.d), n); });
}
void BM_And_8u(benchmark::State& st)
{
    // The AND pair is the one user of the second source, b.
    run<uint8_t>(st, [](Vectors& v, int32_t n) { zylsAnd_8u(v.a, v.b, v.d, n); });
}
void BM_plainAnd_8u(benchmark::State& st)
{
    run<uint8_t>(st, [](Vectors& v, int32_t n) { plainAnd_8u(v.a, v.b, v.d, n); });
}
void BM_LShiftC_8u(benchmark::State& st)
{
    // The count is fetched once, outside the timed loop, and captured by value. Both halves of a
    // pair must use the same number to stay comparable.
    const int sh = count(3);
    run<uint8_t>(st, [sh](Vectors& v, int32_t n) { zylsLShiftC_8u(v.a, sh, v.d, n); });
}
void BM_plainLShiftC_8u(benchmark::State& st)
{
    const int sh = count(3);
    run<uint8_t>(st, [sh](Vectors& v, int32_t n) { plainLShift_8u(v.a, sh, v.d, n); });
}
void BM_RShiftC_8u(benchmark::State& st)
{
    const int sh = count(3);
    run<uint8_t>(st, [sh](Vectors& v, int32_t n) { zylsRShiftC_8u(v.a, sh, v.d, n); });
}
void BM_plainRShiftC_8u(benchmark::State& st)
{
    const int sh = count(3);
    run<uint8_t>(st, [sh](Vectors& v, int32_t n) { plainRShift_8u(v.a, sh, v.d, n); });
}
void BM_LShiftC_16s(benchmark::State& st)
{
    const int sh = count(5);
    run<int16_t>(st, [sh](Vectors& v, int32_t n) { zylsLShiftC_16s(v.as<int16_t>(v.a), sh, v.as<int16_t>(v.d), n); });
}
void BM_plainLShiftC_16s(benchmark::State& st)
{
    const int sh = count(5);
    run<int16_t>(st, [sh](Vectors& v, int32_t n) { plainLShift_16s(v.as<int16_t>(v.a), sh, v.as<int16_t>(v.d), n); });
}
void BM_RShiftC_16s(benchmark::State& st)
{
    const int sh = count(5);
    run<int16_t>(st, [sh](Vectors& v, int32_t n) { zylsRShiftC_16s(v.as<int16_t>(v.a), sh, v.as<int16_t>(v.d), n); });
}
void BM_plainRShiftC_16s(benchmark::State& st)
{
    const int sh = count(5);
    run<int16_t>(st, [sh](Vectors& v, int32_t n) { plainRShift_16s(v.as<int16_t>(v.a), sh, v.as<int16_t>(v.d), n); });
}

BENCHMARK(BM_Flip_8u)->Apply(sizes);
BENCHMARK(BM_plainFlip_8u)->Apply(sizes);
BENCHMARK(BM_Flip_32f_I)->Apply(sizes);
BENCHMARK(BM_plainFlip_32f_I)->Apply(sizes);
BENCHMARK(BM_SwapBytes_24u)->Apply(sizes);
BENCHMARK(BM_plainSwapBytes_24u)->Apply(sizes);
BENCHMARK(BM_SwapBytes_24u_I)->Apply(sizes);
BENCHMARK(BM_SwapBytes_32u)->Apply(sizes);
BENCHMARK(BM_plainSwapBytes_32u)->Apply(sizes);
BENCHMARK(BM_And_8u)->Apply(sizes);
BENCHMARK(BM_plainAnd_8u)->Apply(sizes);
BENCHMARK(BM_LShiftC_8u)->Apply(sizes);
BENCHMARK(BM_plainLShiftC_8u)->Apply(sizes);
BENCHMARK(BM_RShiftC_8u)->Apply(sizes);
BENCHMARK(BM_plainRShiftC_8u)->Apply(sizes);
BENCHMARK(BM_LShiftC_16s)->Apply(sizes);
BENCHMARK(BM_plainLShiftC_16s)->Apply(sizes);
BENCHMARK(BM_RShiftC_16s)->Apply(sizes);
BENCHMARK(BM_plainRShiftC_16s)->Apply(sizes);

} // namespace
