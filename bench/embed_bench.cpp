// Fixed and general CRCs against ISA-L's folding CRCs (CRC-16 T10-DIF and
// the most-significant-bit-first CRC-32), bytes per second.
#include "zylembed.h"

#include <benchmark/benchmark.h>
#if defined(ZYL_HAVE_ISAL)
#include <isa-l/crc.h>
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
    uint32_t v = 0;
    for (auto _ : st) {
        v = f(data().data(), n, v);
        benchmark::DoNotOptimize(v);
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * n);
}

#define SIZES ->Arg(16)->Arg(64)->Arg(256)->Arg(4096)->Arg(1 << 20)

void CRC16_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t) { uint32_t c; zylsCRC16_8u(p, n, &c); return c; });
}
BENCHMARK(CRC16_zyl) SIZES;
void CRC24a_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t) { uint32_t c; zylsCRC24a_8u(p, n, &c); return c; });
}
BENCHMARK(CRC24a_zyl) SIZES;
void CRC16Dif_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t v) { uint32_t c; zylsCRC_8u(p, n, 0x18BB7, nullptr, v, &c); return c; });
}
BENCHMARK(CRC16Dif_zyl) SIZES;
void CRC32Msb_zyl(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t v) { uint32_t c; zylsCRC_8u(p, n, 0x104C11DB7, nullptr, v, &c); return c; });
}
BENCHMARK(CRC32Msb_zyl) SIZES;
void CRCRecord_zyl(benchmark::State& st)
{
    static CrcOptPoly rec;
    zylsGenCRCOptPoly_8u(0x1F4ACFB13, &rec);
    run(st, [](const uint8_t* p, int n, uint32_t v) { uint32_t c; zylsCRC_8u(p, n, 0x1F4ACFB13, &rec, v, &c); return c; });
}
BENCHMARK(CRCRecord_zyl) SIZES;
#if defined(ZYL_HAVE_ISAL)
void CRC16Dif_isal(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t v) { return uint32_t(crc16_t10dif(uint16_t(v), p, uint64_t(n))); });
}
BENCHMARK(CRC16Dif_isal) SIZES;
void CRC32Msb_isal(benchmark::State& st)
{
    run(st, [](const uint8_t* p, int n, uint32_t v) { return crc32_ieee(v, p, uint64_t(n)); });
}
BENCHMARK(CRC32Msb_isal) SIZES;
#endif

} // namespace
