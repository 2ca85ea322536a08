// The second transform interface's power-of-two back end, attached to a
// descriptor and run through the engine's forward compute entry, against the
// engine's own back end through zylsFFTFwd_CToC_32fc: orders 4 to 22, out of
// place, forward, unscaled, the same data and 64-byte alignment for both.
// Rates are complex values per second. Arguments: order and the back end (0
// second interface, 1 the engine's own), so that the two run one after the
// other.
#include "zylsignal.h"

#include "transform/alt/config.h"
#include "transform/engine/bridge.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

uint8_t* at64(std::vector<uint8_t>& v)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(v.data()) + 63) & ~uintptr_t(63));
}

// A descriptor committed through the second interface's configuration, made
// as the front ends make theirs.
struct AltDescriptor {
    std::vector<uint8_t> spec, init;
    int32_t work = 0;
    DftDescriptor* d = nullptr;
    explicit AltDescriptor(int64_t n)
    {
        int32_t s = 0, i = 0;
        ownsDftBridgeGetSize(&ownsDftDescriptor_C_32fc_Alt, false, &n, 0, 1.0, 1.0, &s, &i, &work);
        spec.resize(size_t(s) + 64);
        init.resize(size_t(i) + 64);
        ownsDftBridgeInit(&ownsDftDescriptor_C_32fc_Alt, &n, 0, at64(spec), at64(init));
        d = reinterpret_cast<DftDescriptor*>(at64(spec));
        ownsDftCommitOp(d);
    }
};

void altFwd(benchmark::State& state)
{
    const int order = int(state.range(0));
    const bool alt = state.range(1) == 0;
    const size_t n = size_t(1) << order;
    std::vector<uint8_t> xm(8 * n + 64), ym(8 * n + 64);
    auto* x = reinterpret_cast<Zyl32fc*>(at64(xm));
    auto* y = reinterpret_cast<Zyl32fc*>(at64(ym));
    for (size_t k = 0; k < n; ++k)
        x[k] = {float(double((k * 7919) % 1000) / 500.0 - 1.0), float(double((k * 104729) % 1000) / 500.0 - 1.0)};
    if (alt) {
        AltDescriptor a{int64_t(n)};
        std::vector<uint8_t> work(size_t(a.work) + 64);
        for (auto _ : state) {
            a.d->fwd(a.d, x, y, nullptr, nullptr, work.data());
            benchmark::ClobberMemory();
        }
    } else {
        int32_t s, i, w;
        zylsFFTGetSize_C_32fc(order, FftNoDivByAny, 0, &s, &i, &w);
        std::vector<uint8_t> spec(size_t(s) + 1), init(size_t(i) + 1), work(size_t(w) + 1);
        FFTSpec_C_32fc* fs;
        zylsFFTInit_C_32fc(&fs, order, FftNoDivByAny, 0, spec.data(), init.data());
        for (auto _ : state) {
            zylsFFTFwd_CToC_32fc(x, y, fs, work.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
}

void orders(benchmark::internal::Benchmark* b)
{
    for (int o = 4; o <= 22; ++o)
        for (int lib = 0; lib < 2; ++lib)
            b->Args({o, lib});
}

BENCHMARK(altFwd)->Apply(orders);

} // namespace
