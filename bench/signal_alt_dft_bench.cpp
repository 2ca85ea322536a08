// The second transform interface's any-length back end attached to a
// descriptor, against the first engine's (the library's any-length DFT of
// interleaved single precision through its descriptor), forward, out of
// place. Arguments: length and the engine (0 the second interface, 1 the
// first), so the two run one after the other. Rates are complex values per
// second.
#include "transform/alt/config.h"
#include "transform/alt/dft.h"
#include "transform/engine/commit.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// The second interface's own configuration, attached through the engine's
// configuration list.
const DftConfiguration* const kAltList[] = {&ownsDftAltConfiguration, nullptr};

uint8_t* align(uint8_t* p)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

struct Engine {
    std::vector<uint8_t> spec, init, work;
    DftDescriptor* d = nullptr;
    bool ok = false;
    Engine(int64_t n, bool alt)
    {
        DftPoolSlot s{0, nullptr}, i{0, nullptr}, w{0, nullptr};
        // The size pass runs over the caller's own descriptor and records.
        DftDescriptor counted{};
        DftRecord3 dim{}, batch{};
        counted.dims = &dim;
        counted.batch = &batch;
        d = &counted;
        DftMemoryPool count{&s, &i, &w, DftPoolCounting};
        if (!create(n, alt, &count) || ownsDftCommitOp(d) != DftEngineOk)
            return;
        spec.resize(size_t(s.cursor) + 64);
        init.resize(size_t(i.cursor) + 64);
        work.resize(size_t(w.cursor) + 64);
        uint8_t *sp = align(spec.data()), *ip = align(init.data()), *wp = align(work.data());
        DftPoolSlot ps{reinterpret_cast<intptr_t>(sp), sp}, pi{reinterpret_cast<intptr_t>(ip), ip},
            pw{reinterpret_cast<intptr_t>(wp), wp};
        DftMemoryPool place{&ps, &pi, &pw, DftPoolPlacing};
        ok = create(n, alt, &place) && ownsDftCommitOp(d) == DftEngineOk;
    }
    bool create(int64_t n, bool alt, DftMemoryPool* pool)
    {
        if (alt) {
            if (ownsDftCreateDescriptor(&d, DftPrecisionSingle, DftDomainComplex, 1, &n, pool) != DftEngineOk)
                return false;
            d->configs = kAltList;
            return true;
        }
        return ownsDftDescriptor_C_32fc(&d, n, pool) == DftEngineOk;
    }
};

void BM_AltDft(benchmark::State& state)
{
    const int64_t n = state.range(0);
    Engine e(n, state.range(1) == 0);
    if (!e.ok) {
        state.SkipWithError("commit failed");
        return;
    }
    std::vector<Zyl32fc> src(size_t(n) + 8), dst(size_t(n) + 8);
    for (int64_t k = 0; k < n; ++k)
        src[size_t(k)] = {float((k * 7919) % 1000) / 500.0f - 1.0f, float((k * 104729) % 1000) / 500.0f - 1.0f};
    uint8_t* w = align(e.work.data());
    for (auto _ : state) {
        e.d->fwd(e.d, src.data(), dst.data(), nullptr, nullptr, w);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void lengths(benchmark::internal::Benchmark* b)
{
    for (int n : {12, 60, 100, 240, 1000, 1536, 2000, 4000, 10000, 17, 101, 1009, 4093})
        for (int eng = 0; eng < 2; ++eng)
            b->Args({n, eng});
}

BENCHMARK(BM_AltDft)->Apply(lengths);

} // namespace
