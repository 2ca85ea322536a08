// Weighted volume kernels: every output is the sum over the window of
// weight times sample, the weights in the caller's order (not mirrored),
// taps in table order. Each lane of a row block computes exactly the
// per-sample arithmetic, so the block width never changes a result.
#include "volume/filter/spec.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

constexpr int64_t Block = 64;

inline int64_t* ownrTapTable(uint8_t* buffer)
{
    return reinterpret_cast<int64_t*>(buffer + ((32 - (reinterpret_cast<uintptr_t>(buffer) & 31)) & 31));
}

void ownrFilterTapOffsets(int64_t es, const VolumeWindow& w, int64_t planeStep, int64_t rowStep, int64_t* table, int64_t* count)
{
    *count = 0;
    for (int64_t k = 0; k < w.kd; ++k)
        for (int64_t j = 0; j < w.kh; ++j)
            for (int64_t i = 0; i < w.kw; ++i) table[(*count)++] = k * planeStep + j * rowStep + i * es;
}

// Round in the current mode and saturate; a NaN stores the type's choice.
template <class T>
inline T ownrToData(double v)
{
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(v);
    } else {
        if (v != v) return std::is_signed_v<T> ? std::numeric_limits<T>::min() : T(0);
        const double r = std::nearbyint(v);
        if (r <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
        if (r >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        return static_cast<T>(r);
    }
}

enum class Acc { Fma32f, Fma64f, Int32, Int64 };

template <Acc A, class T, class Wt>
using AccSum = std::conditional_t<A == Acc::Fma32f, float, std::conditional_t<A == Acc::Fma64f, double, std::conditional_t<A == Acc::Int32, uint32_t, int64_t>>>;

#if defined(__AVX2__)
// Eight samples widened to 32-bit integers.
template <class T>
inline __m256i ownrLoad8i(const T* p)
{
    if constexpr (std::is_same_v<T, uint8_t>) return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
    else if constexpr (std::is_same_v<T, int16_t>) return _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    else return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// V vectors of lanes kept in registers over every tap: each lane takes the
// same operations in the same tap order as the per-sample loop below, so
// the sums are those of that loop bit for bit. Lanes per vector: 8 for
// 32-bit sums, 4 for 64-bit ones.
template <class T, class Wt, Acc A, int V>
inline void ownrAccumulateVectors(const uint8_t* srow, const int64_t* table, int64_t n, const Wt* weights, int64_t x0, AccSum<A, T, Wt>* out)
{
    if constexpr (A == Acc::Fma32f) {
        __m256 acc[V];
        for (int v = 0; v < V; ++v) acc[v] = _mm256_setzero_ps();
        for (int64_t t = 0; t < n; ++t) {
            const T* p = reinterpret_cast<const T*>(srow + table[t]) + x0;
            const __m256 wt = _mm256_set1_ps(weights[t]);
            for (int v = 0; v < V; ++v) {
                __m256 x;
                if constexpr (std::is_same_v<T, float>) x = _mm256_loadu_ps(p + 8 * v);
                else x = _mm256_cvtepi32_ps(ownrLoad8i(p + 8 * v));
                acc[v] = _mm256_fmadd_ps(wt, x, acc[v]);
            }
        }
        for (int v = 0; v < V; ++v) _mm256_storeu_ps(out + 8 * v, acc[v]);
    } else if constexpr (A == Acc::Fma64f) {
        __m256d acc[V];
        for (int v = 0; v < V; ++v) acc[v] = _mm256_setzero_pd();
        for (int64_t t = 0; t < n; ++t) {
            const T* p = reinterpret_cast<const T*>(srow + table[t]) + x0;
            const __m256d wt = _mm256_set1_pd(weights[t]);
            for (int v = 0; v < V; ++v) acc[v] = _mm256_fmadd_pd(wt, _mm256_loadu_pd(p + 4 * v), acc[v]);
        }
        for (int v = 0; v < V; ++v) _mm256_storeu_pd(out + 4 * v, acc[v]);
    } else if constexpr (A == Acc::Int32) {
        // 32-bit products are exact (|sample| <= 65535, |weight| <= 32768);
        // the additions wrap modulo 2^32 as the scalar sum does.
        __m256i acc[V];
        for (int v = 0; v < V; ++v) acc[v] = _mm256_setzero_si256();
        for (int64_t t = 0; t < n; ++t) {
            const T* p = reinterpret_cast<const T*>(srow + table[t]) + x0;
            const __m256i wt = _mm256_set1_epi32(int32_t(weights[t]));
            for (int v = 0; v < V; ++v) acc[v] = _mm256_add_epi32(acc[v], _mm256_mullo_epi32(ownrLoad8i(p + 8 * v), wt));
        }
        for (int v = 0; v < V; ++v) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8 * v), acc[v]);
    } else {
        __m256i acc[V];
        for (int v = 0; v < V; ++v) acc[v] = _mm256_setzero_si256();
        for (int64_t t = 0; t < n; ++t) {
            const T* p = reinterpret_cast<const T*>(srow + table[t]) + x0;
            const __m256i wt = _mm256_set1_epi32(int32_t(weights[t]));
            for (int v = 0; v < V; v += 2) {
                const __m256i prod = _mm256_mullo_epi32(ownrLoad8i(p + 4 * v), wt);
                acc[v] = _mm256_add_epi64(acc[v], _mm256_cvtepi32_epi64(_mm256_castsi256_si128(prod)));
                if (v + 1 < V) acc[v + 1] = _mm256_add_epi64(acc[v + 1], _mm256_cvtepi32_epi64(_mm256_extracti128_si256(prod, 1)));
            }
        }
        for (int v = 0; v < V; ++v) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * v), acc[v]);
    }
}
#endif

// The sums of m lanes from x0 (m at most Block) into acc.
template <class T, class Wt, Acc A>
inline void ownrAccumulate(const uint8_t* srow, const int64_t* table, int64_t n, const Wt* weights, int64_t x0, int64_t m, AccSum<A, T, Wt>* acc)
{
    using Sum = AccSum<A, T, Wt>;
    int64_t l0 = 0;
#if defined(__AVX2__)
    constexpr int lanes = sizeof(Sum) == 8 ? 4 : 8;
    constexpr int V = 8; // 32 or 64 lanes a pass
    // Int64 pairs vectors (one 8-lane product makes two 4-lane sums).
    static_assert(V % 2 == 0);
    for (; l0 + lanes * V <= m; l0 += lanes * V) ownrAccumulateVectors<T, Wt, A, V>(srow, table, n, weights, x0 + l0, acc + l0);
    constexpr int one = A == Acc::Int64 ? 2 : 1;
    for (; l0 + lanes * one <= m; l0 += lanes * one) ownrAccumulateVectors<T, Wt, A, one>(srow, table, n, weights, x0 + l0, acc + l0);
#endif
    if (l0 == m) return;
    for (int64_t l = l0; l < m; ++l) acc[l] = Sum(0);
    for (int64_t t = 0; t < n; ++t) {
        const T* __restrict p = reinterpret_cast<const T*>(srow + table[t]) + x0;
        const Wt wt = weights[t];
        if constexpr (A == Acc::Fma32f) {
            for (int64_t l = l0; l < m; ++l) acc[l] = std::fma(wt, float(p[l]), acc[l]);
        } else if constexpr (A == Acc::Fma64f) {
            for (int64_t l = l0; l < m; ++l) acc[l] = std::fma(wt, double(p[l]), acc[l]);
        } else if constexpr (A == Acc::Int32) {
            // Wraps modulo 2^32 like a plain 32-bit accumulator.
            for (int64_t l = l0; l < m; ++l) acc[l] += uint32_t(int32_t(p[l]) * int32_t(wt));
        } else {
            for (int64_t l = l0; l < m; ++l) acc[l] += int64_t(int32_t(p[l]) * int32_t(wt));
        }
    }
}

template <class T, class Wt, Acc A>
void ownrFilterBorderBlock(const uint8_t* src, int64_t sps, int64_t srs, uint8_t* dst, int64_t dps, int64_t drs, const VolumeSizeL* block, const void* specP, uint8_t* buffer)
{
    const auto* spec = static_cast<const VolumeFilterBorderSpec*>(specP);
    const VolumeWindow w{spec->kw, spec->kh, spec->kd, spec->ax, spec->ay, spec->az};
    int64_t* table = ownrTapTable(buffer);
    int64_t n = 0;
    ownrFilterTapOffsets(sizeof(T), w, sps, srs, table, &n);
    const Wt* weights;
    if constexpr (std::is_same_v<Wt, int16_t>) weights = spec->weights16s;
    else if constexpr (std::is_same_v<Wt, float>) weights = spec->weights32f;
    else weights = spec->weights64f;
    const double scale = std::is_same_v<Wt, int16_t> ? 1.0 / double(spec->divisor) : 1.0;
    const float scale32 = float(scale);
    const int64_t width = int32_t(block->width);

    using Sum = AccSum<A, T, Wt>;
    for (int64_t z = 0; z < block->depth; ++z)
        for (int64_t y = 0; y < block->height; ++y) {
            const uint8_t* srow = src + z * sps + y * srs;
            T* drow = reinterpret_cast<T*>(dst + z * dps + y * drs);
            for (int64_t x0 = 0; x0 < width; x0 += Block) {
                const int64_t m = width - x0 < Block ? width - x0 : Block;
                Sum acc[Block];
                ownrAccumulate<T, Wt, A>(srow, table, n, weights, x0, m, acc);
                for (int64_t l = 0; l < m; ++l) {
                    if constexpr (A == Acc::Int32) drow[x0 + l] = ownrToData<T>(double(float(int32_t(acc[l])) * scale32));
                    else if constexpr (A == Acc::Int64) drow[x0 + l] = ownrToData<T>(double(acc[l]) * scale);
                    else drow[x0 + l] = ownrToData<T>(double(acc[l]));
                }
            }
        }
}

// The 16-bit weight kernels take the exact 64-bit path when the
// spec object's flag says a 32-bit sum could leave its range; the chunked
// double sums of exact 32-bit partials give the same value while the total
// stays below 2^53.
template <class T>
void ownrFilterBorderBlock16s(const uint8_t* src, int64_t sps, int64_t srs, uint8_t* dst, int64_t dps, int64_t drs, const VolumeSizeL* block, const void* specP, uint8_t* buffer)
{
    const auto* spec = static_cast<const VolumeFilterBorderSpec*>(specP);
    bool wide;
    if constexpr (std::is_same_v<T, uint16_t>) wide = true;
    else if constexpr (std::is_same_v<T, uint8_t>) wide = spec->wide8u != 0;
    else wide = spec->wide16s != 0;
    if (wide) ownrFilterBorderBlock<T, int16_t, Acc::Int64>(src, sps, srs, dst, dps, drs, block, specP, buffer);
    else ownrFilterBorderBlock<T, int16_t, Acc::Int32>(src, sps, srs, dst, dps, drs, block, specP, buffer);
}

} // namespace

VolumeBlockKernel ownrMedianBlockKernel(int32_t slot);

VolumeBlockKernel ownrFilterBlockKernel(int32_t slot)
{
    switch (slot) {
    case SlotBorder8u16s: return ownrFilterBorderBlock16s<uint8_t>;
    case SlotBorder16s16s: return ownrFilterBorderBlock16s<int16_t>;
    case SlotBorder16u16s: return ownrFilterBorderBlock16s<uint16_t>;
    case SlotBorder32f: return ownrFilterBorderBlock<float, float, Acc::Fma32f>;
    case SlotBorder8u32f: return ownrFilterBorderBlock<uint8_t, float, Acc::Fma32f>;
    case SlotBorder16s32f: return ownrFilterBorderBlock<int16_t, float, Acc::Fma32f>;
    case SlotBorder16u32f: return ownrFilterBorderBlock<uint16_t, float, Acc::Fma32f>;
    case SlotBorder64f: return ownrFilterBorderBlock<double, double, Acc::Fma64f>;
    default: return ownrMedianBlockKernel(slot);
    }
}
