// Weighted volume kernels: every output is the sum over the window of
// weight times sample, the weights in the caller's order (not mirrored),
// taps in table order. Each lane of a row block computes exactly the
// per-sample arithmetic, so the block width never changes a result.
#include "volume/filter/spec.h"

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

    using Sum = std::conditional_t<A == Acc::Fma32f, float, std::conditional_t<A == Acc::Fma64f, double, std::conditional_t<A == Acc::Int32, uint32_t, int64_t>>>;
    for (int64_t z = 0; z < block->depth; ++z)
        for (int64_t y = 0; y < block->height; ++y) {
            const uint8_t* srow = src + z * sps + y * srs;
            T* drow = reinterpret_cast<T*>(dst + z * dps + y * drs);
            for (int64_t x0 = 0; x0 < width; x0 += Block) {
                const int64_t m = width - x0 < Block ? width - x0 : Block;
                Sum acc[Block];
                for (int64_t l = 0; l < m; ++l) acc[l] = Sum(0);
                for (int64_t t = 0; t < n; ++t) {
                    const T* __restrict p = reinterpret_cast<const T*>(srow + table[t]) + x0;
                    const Wt wt = weights[t];
                    if constexpr (A == Acc::Fma32f) {
                        for (int64_t l = 0; l < m; ++l) acc[l] = std::fma(wt, float(p[l]), acc[l]);
                    } else if constexpr (A == Acc::Fma64f) {
                        for (int64_t l = 0; l < m; ++l) acc[l] = std::fma(wt, double(p[l]), acc[l]);
                    } else if constexpr (A == Acc::Int32) {
                        // Wraps modulo 2^32 like a plain 32-bit accumulator.
                        for (int64_t l = 0; l < m; ++l) acc[l] += uint32_t(int32_t(p[l]) * int32_t(wt));
                    } else {
                        for (int64_t l = 0; l < m; ++l) acc[l] += int64_t(int32_t(p[l]) * int32_t(wt));
                    }
                }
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
