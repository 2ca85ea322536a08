// Volume filters on 256^3 volumes with replicated borders: 3x3x3 and 5x5x5
// medians and a 5x5x5 weighted filter of 8u, 16u and 32f data, against a
// straightforward scalar implementation ("scalar/...": per output, a loop
// over the window with clamped coordinates; the median sorts each window
// with std::nth_element) and against memcpy of the same bytes ("memcpy/...").
// Voxels per second of destination.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Edge of the cube in voxels, so one volume holds 256^3 = 16,777,216; buffers, steps and clamping
// follow from it.
constexpr int kN = 256;

// The fixed seed gives the same numbers on each call, so the filters and their scalar peers work
// on equal data. Values stay in 0 to 249, which fits 8u, so the three types hold the same volume.
template <class T>
std::vector<T> volume()
{
    std::vector<T> v(size_t(kN) * kN * kN);
    std::mt19937 g(5);
    for (auto& x : v) x = T(g() % 250);
    return v;
}

// The type code is picked by element size alone, so T must be uint8_t, uint16_t or float; another
// 2-byte type would pass as 16u.
template <class T> DataTypeCode code()
{
    if constexpr (sizeof(T) == 1) return DataType8u;
    else if constexpr (sizeof(T) == 2) return DataType16u;
    else return DataType32f;
}

// Steps come plane first, then row; both are int32_t, so swapping them would still compile.
template <class T>
using MedianFn = StatusCode (*)(const T*, int32_t, int32_t, T*, int32_t, int32_t, VolumeSize, int32_t, const T*, const VolumeFilterMedianSpec*, uint8_t*);
template <class T>
using FilterFn = StatusCode (*)(const T*, int32_t, int32_t, T*, int32_t, int32_t, VolumeSize, int32_t, const T*, const VolumeFilterBorderSpec*, uint8_t*);

template <class T>
void median(const std::string& name, MedianFn<T> fn, int m)
{
    const std::string full = "zyl/Median_" + name + "/" + std::to_string(m) + "^3";
    // The lambda runs after median has returned, so it captures by value. Volumes are allocated
    // inside it, which keeps registration cheap and the setup out of the timed loop.
    benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
        auto src = volume<T>();
        std::vector<T> dst(src.size());
        int32_t specSize, bufSize;
        // The order matters: ask for the sizes, allocate, initialise the spec, then filter. Mask
        // and type must match those given to the init, since the sizes are worked out for them.
        zylrFilterMedianGetSize({m, m, m}, {kN, kN, kN}, code<T>(), 1, &specSize, &bufSize);
        std::vector<uint8_t> spec(static_cast<size_t>(specSize)), buf(static_cast<size_t>(bufSize));
        zylrFilterMedianInit({m, m, m}, code<T>(), 1, reinterpret_cast<VolumeFilterMedianSpec*>(spec.data()));
        // Steps are in bytes with no padding: 32f gives rows of 1024 and planes of 262,144.
        const int32_t row = kN * sizeof(T), plane = row * kN;
        for (auto _ : st) {
            fn(src.data(), plane, row, dst.data(), plane, row, {kN, kN, kN}, 1, nullptr, reinterpret_cast<VolumeFilterMedianSpec*>(spec.data()), buf.data());
            benchmark::ClobberMemory();
        }
        st.SetItemsProcessed(st.iterations() * int64_t(kN) * kN * kN);
    });
}

template <class T>
void filter(const std::string& name, FilterFn<T> fn)
{
    const std::string full = "zyl/Filter_" + name + "_32f/5^3";
    benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
        auto src = volume<T>();
        std::vector<T> dst(src.size());
        // 125 equal weights sum to 1 up to rounding, a box mean, so the scalar peer can use one
        // constant weight.
        std::vector<float> w(125, 1.0f / 125);
        int32_t specSize, bufSize;
        zylrFilterBorderGetSize({5, 5, 5}, {kN, kN, kN}, code<T>(), DataType32f, 1, &specSize, &bufSize);
        std::vector<uint8_t> spec(static_cast<size_t>(specSize)), buf(static_cast<size_t>(bufSize));
        auto* s = reinterpret_cast<VolumeFilterBorderSpec*>(spec.data());
        zylrFilterBorderInit_32f(w.data(), {5, 5, 5}, code<T>(), 1, s);
        const int32_t row = kN * sizeof(T), plane = row * kN;
        for (auto _ : st) {
            fn(src.data(), plane, row, dst.data(), plane, row, {kN, kN, kN}, 1, nullptr, s, buf.data());
            benchmark::ClobberMemory();
        }
        st.SetItemsProcessed(st.iterations() * int64_t(kN) * kN * kN);
    });
}

// Coordinates outside the volume take the nearest edge voxel, which replicates the border: -2
// gives 0 and 257 gives 255.
inline int clampi(int v) { return v < 0 ? 0 : v >= kN ? kN - 1 : v; }

// m must be odd: the loops visit (2r + 1)^3 voxels with r = m / 2, which equals the m^3 slots of
// win for 3 and 5 but not for an even m.
template <class T>
void scalar(const std::string& name, int m, bool isMedian)
{
    const std::string full = std::string("scalar/") + (isMedian ? "Median_" : "Filter_") + name + "/" + std::to_string(m) + "^3";
    benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
        auto src = volume<T>();
        std::vector<T> dst(src.size()), win(static_cast<size_t>(m * m * m));
        const int r = m / 2;
        const float w = 1.0f / float(m * m * m);
        for (auto _ : st) {
            for (int z = 0; z < kN; ++z)
                for (int y = 0; y < kN; ++y)
                    for (int x = 0; x < kN; ++x) {
                        float acc = 0;
                        size_t t = 0;
                        for (int k = -r; k <= r; ++k)
                            for (int j = -r; j <= r; ++j) {
                                const T* row = &src[(size_t(clampi(z + k)) * kN + size_t(clampi(y + j))) * kN];
                                for (int i = -r; i <= r; ++i) {
                                    if (isMedian) win[t++] = row[clampi(x + i)];
                                    else acc += w * float(row[clampi(x + i)]);
                                }
                            }
                        if (isMedian) {
                            // Puts the value of sorted rank size / 2 in place without a full sort:
                            // index 13 of 27, or 62 of 125. It reorders win, which does no harm
                            // because the next voxel refills each slot.
                            std::nth_element(win.begin(), win.begin() + win.size() / 2, win.end());
                            dst[(size_t(z) * kN + y) * kN + x] = win[win.size() / 2];
                        } else {
                            dst[(size_t(z) * kN + y) * kN + x] = T(acc);
                        }
                    }
            benchmark::ClobberMemory();
        }
        st.SetItemsProcessed(st.iterations() * int64_t(kN) * kN * kN);
    });
}

template <class T>
void copy(const std::string& name)
{
    benchmark::RegisterBenchmark(("memcpy/" + name).c_str(), [](benchmark::State& st) {
        auto src = volume<T>();
        std::vector<T> dst(src.size());
        for (auto _ : st) {
            std::memcpy(dst.data(), src.data(), src.size() * sizeof(T));
            benchmark::ClobberMemory();
        }
        st.SetItemsProcessed(st.iterations() * int64_t(kN) * kN * kN);
    });
}

// Initialising this constant runs the lambda during static initialisation, which puts the
// benchmarks in the library's list before it runs them.
const bool registered = [] {
    for (int m : {3, 5}) {
        median<uint8_t>("8u", zylrFilterMedian_8u_C1V, m);
        median<uint16_t>("16u", zylrFilterMedian_16u_C1V, m);
        median<float>("32f", zylrFilterMedian_32f_C1V, m);
        scalar<uint8_t>("8u", m, true);
        scalar<uint16_t>("16u", m, true);
        scalar<float>("32f", m, true);
    }
    filter<uint8_t>("8u", zylrFilterBorder_8u_C1V);
    filter<uint16_t>("16u", zylrFilterBorder_16u_C1V);
    filter<float>("32f", zylrFilterBorder_32f_C1V);
    scalar<uint8_t>("8u", 5, false);
    scalar<uint16_t>("16u", 5, false);
    scalar<float>("32f", 5, false);
    copy<uint8_t>("8u");
    copy<uint16_t>("16u");
    copy<float>("32f");
    return true;
}();

} // namespace
