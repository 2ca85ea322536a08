// Cartesian to polar conversion of complex floats (magnitude and phase)
// against a plain hypotf/atan2f loop compiled with the library's flags and
// VOLK's magnitude and atan2 kernels; the phase alone against VOLK's atan2.
// Rates are complex elements per second.
#include "zylsignal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Times conversion of random complex points to polar form; each benchmark gives the shared loop a
// small callable that fills the output arrays. Inputs are generated before timing from a fixed
// seed, so at a given size all contenders see the same points. Phase-only rows leave the magnitude
// array at zero.
void polarSizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {256, 4096, 65536})
        b->Arg(n);
}

struct Data {
    std::vector<Zyl32fc> z;
    std::vector<float> magn, phase;
    explicit Data(size_t n) : z(n), magn(n), phase(n)
    {
        // A range symmetric about 0 on both axes reaches all four quadrants, so the phase code
        // meets each sign combination. Braced initialisation draws re before im, which fixes the
        // order in which the generator is used.
        std::mt19937 g(7);
        std::uniform_real_distribution<float> u(-100.0f, 100.0f);
        for (auto& c : z)
            c = Zyl32fc{u(g), u(g)};
    }
};

template <class F>
void run(benchmark::State& st, F f)
{
    const int n = int(st.range(0));
    Data d(static_cast<size_t>(n));
    for (auto _ : st) {
        f(d, n);
        // Both outputs are marked as used, so neither half of the plain loop can be optimised
        // away.
        benchmark::DoNotOptimize(d.magn.data());
        benchmark::DoNotOptimize(d.phase.data());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * n);
}

void BM_CartToPolar_32fc(benchmark::State& st)
{
    run(st, [](Data& d, int n) { zylsCartToPolar_32fc(d.z.data(), d.magn.data(), d.phase.data(), n); });
}
BENCHMARK(BM_CartToPolar_32fc)->Apply(polarSizes);

void BM_CartToPolar_32fc_loop(benchmark::State& st)
{
    run(st, [](Data& d, int n) {
        for (int i = 0; i < n; ++i) {
            d.magn[size_t(i)] = std::hypot(d.z[size_t(i)].re, d.z[size_t(i)].im);
            // im comes first: 3 + 4i has magnitude 5 and phase atan2(4, 3), about 0.927 radians.
            d.phase[size_t(i)] = std::atan2(d.z[size_t(i)].im, d.z[size_t(i)].re);
        }
    });
}
BENCHMARK(BM_CartToPolar_32fc_loop)->Apply(polarSizes);

void BM_Phase_32fc(benchmark::State& st)
{
    run(st, [](Data& d, int n) { zylsPhase_32fc(d.z.data(), d.phase.data(), n); });
}
BENCHMARK(BM_Phase_32fc)->Apply(polarSizes);

#ifdef ZYL_HAVE_VOLK
void BM_CartToPolar_32fc_volk(benchmark::State& st)
{
    run(st, [](Data& d, int n) {
        const auto* z = reinterpret_cast<const lv_32fc_t*>(d.z.data());
        volk_32fc_magnitude_32f(d.magn.data(), z, unsigned(n));
        // The phase takes a second pass over z; the factor of 1.0f leaves it in radians.
        volk_32fc_s32f_atan2_32f(d.phase.data(), z, 1.0f, unsigned(n));
    });
}
BENCHMARK(BM_CartToPolar_32fc_volk)->Apply(polarSizes);

void BM_Phase_32fc_volk(benchmark::State& st)
{
    run(st, [](Data& d, int n) {
        volk_32fc_s32f_atan2_32f(d.phase.data(), reinterpret_cast<const lv_32fc_t*>(d.z.data()), 1.0f, unsigned(n));
    });
}
BENCHMARK(BM_Phase_32fc_volk)->Apply(polarSizes);
#endif

} // namespace
