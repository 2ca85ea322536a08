// Signal library against the C library, plain loops compiled with the same
// flags, and VOLK where it has the kernel. Sizes in bytes (memory) or
// elements (arithmetic); rates are bytes per second of destination.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef ZYL_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Measures the throughput of the library's copy, move, fill, add and subtract calls next to
// memcpy, memmove, memset, hand-written loops and, for the float add, VOLK. Each benchmark reads
// its size from the state, builds three buffers before timing starts, and hands a lambda to one
// shared timing loop that also reports the byte rate. The byte count given to that loop has to
// match the element width, or the two halves of a pair stop being comparable.
struct Buffers {
    uint8_t* a;
    uint8_t* b;
    uint8_t* d;
    explicit Buffers(size_t bytes)
    {
        a = static_cast<uint8_t*>(std::aligned_alloc(64, bytes + 64));
        b = static_cast<uint8_t*>(std::aligned_alloc(64, bytes + 64));
        d = static_cast<uint8_t*>(std::aligned_alloc(64, bytes + 64));
        // Writing every byte up front, the 64 spare ones included, keeps first-touch page faults
        // out of the timed loop. The pattern repeats every 256 bytes: a starts 1, 8, 15, 22 and b
        // starts 5, 18, 31, 44.
        for (size_t i = 0; i < bytes + 64; ++i) {
            a[i] = uint8_t(i * 7 + 1);
            b[i] = uint8_t(i * 13 + 5);
            d[i] = 0;
        }
    }
    ~Buffers()
    {
        std::free(a);
        std::free(b);
        std::free(d);
    }
};

void memorySizes(benchmark::internal::Benchmark* b)
{
    // Goes 16, 64, 256 and on by fours up to 256 MiB, where the three buffers together take about
    // 768 MiB.
    for (int64_t n = 16; n <= (int64_t(256) << 20); n *= 4)
        b->Arg(n);
    // Neither size is a multiple of 64 (1000 = 15 * 64 + 40), so code working in 64-byte blocks
    // has a tail to finish.
    b->Arg(1000)->Arg(100000);
}

void vectorSizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {16, 64, 256, 1024, 4096, 16384, 65536, 262144, 1 << 20, 1 << 22, 1 << 24})
        b->Arg(n);
}

template <class F>
void runBytes(benchmark::State& st, int64_t bytesPerIter, F f)
{
    for (auto _ : st) {
        f();
        // A compiler barrier between passes: stores to memory visible outside the function must be
        // made before the next pass begins.
        benchmark::ClobberMemory();
    }
    // The iteration count is final only once the loop has ended, so the total is set here and not
    // earlier.
    st.SetBytesProcessed(st.iterations() * bytesPerIter);
}

// ---- memory ------------------------------------------------------------------

void BM_Copy_8u(benchmark::State& st)
{
    const int32_t n = int32_t(st.range(0));
    Buffers m(n);
    runBytes(st, n, [&] { zylsCopy_8u(m.a, m.d, n); });
}
void BM_memcpy(benchmark::State& st)
{
    const size_t n = size_t(st.range(0));
    Buffers m(n);
    runBytes(st, int64_t(n), [&] { std::memcpy(m.d, m.a, n); });
}
void BM_Move_8u(benchmark::State& st)
{
    const int32_t n = int32_t(st.range(0));
    Buffers m(n);
    // The destination lies one byte below the source, so the ranges overlap in all but one byte.
    // The last byte read is a[n], which falls in the spare 64. Each pass shifts the contents down
    // by one more byte.
    runBytes(st, n, [&] { zylsMove_8u(m.a + 1, m.a, n); });
}
void BM_memmove(benchmark::State& st)
{
    const size_t n = size_t(st.range(0));
    Buffers m(n);
    runBytes(st, int64_t(n), [&] { std::memmove(m.a, m.a + 1, n); });
}
void BM_Set_8u(benchmark::State& st)
{
    const int32_t n = int32_t(st.range(0));
    Buffers m(n);
    runBytes(st, n, [&] { zylsSet_8u(0x5A, m.d, n); });
}
void BM_memset(benchmark::State& st)
{
    const size_t n = size_t(st.range(0));
    Buffers m(n);
    runBytes(st, int64_t(n), [&] { std::memset(m.d, 0x5A, n); });
}
void BM_Zero_8u(benchmark::State& st)
{
    const int32_t n = int32_t(st.range(0));
    Buffers m(n);
    runBytes(st, n, [&] { zylsZero_8u(m.d, n); });
}
void BM_memset0(benchmark::State& st)
{
    const size_t n = size_t(st.range(0));
    Buffers m(n);
    runBytes(st, int64_t(n), [&] { std::memset(m.d, 0, n); });
}

BENCHMARK(BM_Copy_8u)->Apply(memorySizes);
BENCHMARK(BM_memcpy)->Apply(memorySizes);
BENCHMARK(BM_Move_8u)->Apply(memorySizes);
BENCHMARK(BM_memmove)->Apply(memorySizes);
BENCHMARK(BM_Set_8u)->Apply(memorySizes);
BENCHMARK(BM_memset)->Apply(memorySizes);
BENCHMARK(BM_Zero_8u)->Apply(memorySizes);
BENCHMARK(BM_memset0)->Apply(memorySizes);

// ---- arithmetic ------------------------------------------------------------------

template <class T>
inline T* as(uint8_t* p)
{
    // The floats and shorts are the fill bytes reinterpreted. Every fourth byte of a and b is
    // even, so on a little-endian machine no float has an all-ones exponent and the additions see
    // no infinity or NaN.
    return reinterpret_cast<T*>(p);
}

// Plain loops, written as a user of the C library would.
__attribute__((noinline)) void plainAdd32f(const float* a, const float* b, float* d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = a[i] + b[i];
}
__attribute__((noinline)) void plainAdd16sSfs(const int16_t* a, const int16_t* b, int16_t* d, int n, int sf)
{
    for (int i = 0; i < n; ++i) {
        int x = a[i] + b[i];
        // Divides by 2^sf, rounding halves to even. With sf = 3, x = 12 (1.5) gives (12 + 4 - 1 +
        // 1) >> 3 = 2, and x = 20 (2.5) gives (20 + 4 - 1 + 0) >> 3 = 2. Zero must skip this,
        // since 1 << (sf - 1) would shift by -1.
        if (sf > 0)
            x = (x + (1 << (sf - 1)) - 1 + ((x >> sf) & 1)) >> sf;
        // Clamping matters when sf is 0: the sum can reach 65534, but one halving already brings
        // it down to 32767.
        d[i] = int16_t(x < -32768 ? -32768 : (x > 32767 ? 32767 : x));
    }
}
__attribute__((noinline)) void plainSub8uSfs(const uint8_t* a, const uint8_t* b, uint8_t* d, int n, int sf)
{
    for (int i = 0; i < n; ++i) {
        // The first operand is subtracted from the second: a = 1, b = 5 gives 4. A negative
        // difference ends as 0.
        int x = b[i] - a[i];
        if (sf > 0)
            x = (x + (1 << (sf - 1)) - 1 + ((x >> sf) & 1)) >> sf;
        d[i] = uint8_t(x < 0 ? 0 : (x > 255 ? 255 : x));
    }
}

void BM_Add_32f(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buffers m(size_t(n) * 4);
    runBytes(st, int64_t(n) * 4, [&] { zylsAdd_32f(as<float>(m.a), as<float>(m.b), as<float>(m.d), n); });
}
void BM_Add_32f_plain(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buffers m(size_t(n) * 4);
    runBytes(st, int64_t(n) * 4, [&] { plainAdd32f(as<float>(m.a), as<float>(m.b), as<float>(m.d), n); });
}
#ifdef ZYL_HAVE_VOLK
void BM_Add_32f_volk(benchmark::State& st)
{
    const int n = int(st.range(0));
    Buffers m(size_t(n) * 4);
    // VOLK takes the destination first, the reverse of the library's order.
    runBytes(st, int64_t(n) * 4, [&] { volk_32f_x2_add_32f(as<float>(m.d), as<float>(m.a), as<float>(m.b), n); });
}
BENCHMARK(BM_Add_32f_volk)->Apply(vectorSizes);
#endif
void BM_Add_16s_Sfs(benchmark::State& st)
{
    const int n = int(st.range(0)), sf = int(st.range(1));
    Buffers m(size_t(n) * 2);
    runBytes(st, int64_t(n) * 2, [&] { zylsAdd_16s_Sfs(as<int16_t>(m.a), as<int16_t>(m.b), as<int16_t>(m.d), n, sf); });
}
void BM_Add_16s_Sfs_plain(benchmark::State& st)
{
    const int n = int(st.range(0)), sf = int(st.range(1));
    Buffers m(size_t(n) * 2);
    runBytes(st, int64_t(n) * 2, [&] { plainAdd16sSfs(as<int16_t>(m.a), as<int16_t>(m.b), as<int16_t>(m.d), n, sf); });
}
void BM_Sub_8u_Sfs(benchmark::State& st)
{
    const int n = int(st.range(0)), sf = int(st.range(1));
    Buffers m(n);
    runBytes(st, n, [&] { zylsSub_8u_Sfs(m.a, m.b, m.d, n, sf); });
}
void BM_Sub_8u_Sfs_plain(benchmark::State& st)
{
    const int n = int(st.range(0)), sf = int(st.range(1));
    Buffers m(n);
    runBytes(st, n, [&] { plainSub8uSfs(m.a, m.b, m.d, n, sf); });
}

void scaledSizes(benchmark::internal::Benchmark* b)
{
    // Each pair arrives as range(0) = n and range(1) = sf. Factor 0 skips the rounding step in the
    // plain loops, and factor 3 includes it.
    for (int sf : {0, 3})
        for (int64_t n : {16, 256, 4096, 65536, 1 << 20, 1 << 24})
            b->Args({n, sf});
}

BENCHMARK(BM_Add_32f)->Apply(vectorSizes);
BENCHMARK(BM_Add_32f_plain)->Apply(vectorSizes);
BENCHMARK(BM_Add_16s_Sfs)->Apply(scaledSizes);
BENCHMARK(BM_Add_16s_Sfs_plain)->Apply(scaledSizes);
BENCHMARK(BM_Sub_8u_Sfs)->Apply(scaledSizes);
BENCHMARK(BM_Sub_8u_Sfs_plain)->Apply(scaledSizes);

} // namespace
