// Checksums against zlib, libdeflate and ISA-L on the same buffers
// (16, 64 and 256 B, where a call's fixed cost shows, 4 KiB, 1 MiB), bytes
// per second.
#include "zylcompress.h"

#include <benchmark/benchmark.h>
#if defined(ZYL_HAVE_Z)
#include <zlib.h>
#endif
#if defined(ZYL_HAVE_DEFLATE)
#include <libdeflate.h>
#endif
#if defined(ZYL_HAVE_ISAL)
#include <isa-l/crc.h>
#endif

#include <cstdint>
#include <random>
#include <vector>

namespace {

const std::vector<uint8_t>& data()
{
    // Filled on the first call and then shared by every benchmark here. The generator's seed is
    // fixed, so each run of the program checksums the same bytes.
    static const std::vector<uint8_t> d = [] {
        std::vector<uint8_t> v(1 << 20);
        std::mt19937 g(7);
        for (auto& x : v)
            x = static_cast<uint8_t>(g());
        return v;
    }();
    return d;
}

template <class F>
void run(benchmark::State& st, F f)
{
    // The buffer holds exactly 1 << 20 bytes, so a size argument above that would read past its
    // end.
    const int n = static_cast<int>(st.range(0));
    const uint8_t* p = data().data();
    uint32_t v = 0;
    for (auto _ : st) {
        // Each result is the starting value of the next call, so calls depend on one another and
        // cannot overlap in the processor. The short sizes therefore show the full latency of a
        // call.
        v = f(p, n, v);
        benchmark::DoNotOptimize(v);
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * n);
}

// Pasted after BENCHMARK(...), which expands to a pointer that accepts chained calls; the
// semicolon comes from the line that uses it.
#define SIZES ->Arg(16)->Arg(64)->Arg(256)->Arg(4096)->Arg(1 << 20)

void CRC32_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t v) { zylsCRC32_8u(p, n, &v); return v; });
}
BENCHMARK(CRC32_zyl) SIZES;
void CRC32C_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t v) { zylsCRC32C_8u(p, n, &v); return v; });
}
BENCHMARK(CRC32C_zyl) SIZES;
void CRC32_BZ2_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t v) { zylsCRC32_BZ2_8u(p, n, &v); return v; });
}
BENCHMARK(CRC32_BZ2_zyl) SIZES;
void Adler32_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t v) { zylsAdler32_8u(p, n, &v); return v; });
}
BENCHMARK(Adler32_zyl) SIZES;

#if defined(ZYL_HAVE_Z)
void CRC32_zlib(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t v) { return uint32_t(crc32(v, p, uInt(n))); });
}
BENCHMARK(CRC32_zlib) SIZES;
#endif
#if defined(ZYL_HAVE_DEFLATE)
void CRC32_libdeflate(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t v) { return libdeflate_crc32(v, p, size_t(n)); });
}
BENCHMARK(CRC32_libdeflate) SIZES;
void Adler32_libdeflate(benchmark::State& st)
{
    // Adler-32 starts from 1, not 0, so the OR turns the initial 0 into 1. On later calls it also
    // sets the low bit of the value carried over.
    run(st, [](const uint8_t* p, int n, uint32_t v) { return libdeflate_adler32(v | 1, p, size_t(n)); });
}
BENCHMARK(Adler32_libdeflate) SIZES;
#endif
#if defined(ZYL_HAVE_ISAL)
void CRC32_isal(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t v) { return crc32_gzip_refl(v, p, uint64_t(n)); });
}
BENCHMARK(CRC32_isal) SIZES;
void CRC32C_isal(benchmark::State& st)
{
    // This function takes the buffer first and the starting value last, and its buffer parameter
    // is not const, hence the cast.
    run(st, [](const uint8_t* p, int n, uint32_t v) { return crc32_iscsi(const_cast<uint8_t*>(p), n, v); });
}
BENCHMARK(CRC32C_isal) SIZES;
void CRC32_BZ2_isal(benchmark::State& st)
{
    // The bzip2 CRC uses the same most-significant-bit-first polynomial that ISA-L calls ieee; the
    // gzip CRC above is the reflected form.
    run(st, [](const uint8_t* p, int n, uint32_t v) { return crc32_ieee(v, p, uint64_t(n)); });
}
BENCHMARK(CRC32_BZ2_isal) SIZES;
#endif

} // namespace
