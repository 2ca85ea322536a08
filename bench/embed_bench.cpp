// Fixed and general CRCs against ISA-L's folding CRCs (CRC-16 T10-DIF and
// the most-significant-bit-first CRC-32) and zlib's (reflected) CRC-32,
// bytes per second. The general CRCs take the 512-bit routines where the
// processor has them, the 128-bit ones elsewhere; each call starts from a
// fixed register value, as a caller checking separate buffers does.
#include "zylembed.h"

#include <benchmark/benchmark.h>
#if defined(ZYL_HAVE_ISAL)
#include <isa-l/crc.h>
#endif
#if defined(ZYL_HAVE_Z)
#include <zlib.h>
#endif

#include <cstdint>
#include <random>
#include <vector>

namespace {

const std::vector<uint8_t>& data()
{
    static const std::vector<uint8_t> d = [] {
        std::vector<uint8_t> v(1 << 20);
        std::mt19937 g(3);
        for (auto& x : v)
            x = static_cast<uint8_t>(g());
        return v;
    }();
    return d;
}

template <class F>
void run(benchmark::State& st, F f)
{
    const int n = static_cast<int>(st.range(0));
    for (auto _ : st) {
        uint32_t v = f(data().data(), n);
        benchmark::DoNotOptimize(v);
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * n);
}

#define SIZES ->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Arg(4096)->Arg(65536)->Arg(1 << 20)

void CRC16_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n) { uint32_t c; zylsCRC16_8u(p, n, &c); return c; });
}
BENCHMARK(CRC16_zyl) SIZES;
void CRC24a_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n) { uint32_t c; zylsCRC24a_8u(p, n, &c); return c; });
}
BENCHMARK(CRC24a_zyl) SIZES;
void CRC16Dif_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n) { uint32_t c; zylsCRC_8u(p, n, 0x18BB7, nullptr, 0, &c); return c; });
}
BENCHMARK(CRC16Dif_zyl) SIZES;
// The register starts at all ones, as ISA-L's CRC-32 from seed 0 does.
void CRC32Msb_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n) {
        uint32_t c;
        zylsCRC_8u(p, n, 0x104C11DB7, nullptr, 0xFFFFFFFF, &c);
        return c;
    });
}
BENCHMARK(CRC32Msb_zyl) SIZES;
void CRCRecord_zyl(benchmark::State& st)
{
    static CrcOptPoly rec;
    zylsGenCRCOptPoly_8u(0x1F4ACFB13, &rec);
    run(st, [](const uint8_t* p, int n) { uint32_t c; zylsCRC_8u(p, n, 0x1F4ACFB13, &rec, 0, &c); return c; });
}
BENCHMARK(CRCRecord_zyl) SIZES;
#if defined(ZYL_HAVE_ISAL)
void CRC16Dif_isal(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n) { return uint32_t(crc16_t10dif(0, p, uint64_t(n))); });
}
BENCHMARK(CRC16Dif_isal) SIZES;
void CRC32Msb_isal(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n) { return crc32_ieee(0, p, uint64_t(n)); });
}
BENCHMARK(CRC32Msb_isal) SIZES;
#endif
#if defined(ZYL_HAVE_Z)
void CRC32_zlib(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n) { return uint32_t(crc32(0, p, uInt(n))); });
}
BENCHMARK(CRC32_zlib) SIZES;
#endif

} // namespace
