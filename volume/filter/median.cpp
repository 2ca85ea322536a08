// Median volume kernels: each window is sorted by a bitonic network over a
// stripe of 64 bytes of adjacent outputs at once, and the middle value is
// stored. The network is fixed, so a NaN lands where the compare-exchanges
// put it (every comparison with it is false).
#include "volume/filter/spec.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// The padding value must sort after every real sample. Infinity serves the floating types, since
// the largest finite value would sort below an infinite sample.
template <class T>
constexpr T ownrFiller()
{
    if constexpr (std::is_floating_point_v<T>) return std::numeric_limits<T>::infinity();
    else return std::numeric_limits<T>::max();
}

// Compare-exchange of two rows, lane by lane: a keeps the smaller values and b the larger ones.
// The rows must not overlap, as __restrict promises.
template <class T, int Lanes>
inline void ownrCx(T* __restrict a, T* __restrict b)
{
#if defined(__AVX2__)
    // Only a full 64-byte stripe comes here, handled as two 32-byte halves. Any other size, or a
    // build without AVX2, uses the scalar loop, which picks operands by the same rule.
    if constexpr (Lanes * sizeof(T) == 64) {
        // The vector minimum and maximum take the second operand when the
        // first is not less (greater): p < q ? p : q and p > q ? p : q, NaN
        // and signed zeros included.
        for (int h = 0; h < 64; h += 32) {
            auto* pa = reinterpret_cast<uint8_t*>(a) + h;
            auto* pb = reinterpret_cast<uint8_t*>(b) + h;
            if constexpr (std::is_same_v<T, float>) {
                const __m256 p = _mm256_loadu_ps(reinterpret_cast<float*>(pa)), q = _mm256_loadu_ps(reinterpret_cast<float*>(pb));
                _mm256_storeu_ps(reinterpret_cast<float*>(pa), _mm256_min_ps(p, q));
                _mm256_storeu_ps(reinterpret_cast<float*>(pb), _mm256_max_ps(p, q));
            } else if constexpr (std::is_same_v<T, double>) {
                const __m256d p = _mm256_loadu_pd(reinterpret_cast<double*>(pa)), q = _mm256_loadu_pd(reinterpret_cast<double*>(pb));
                _mm256_storeu_pd(reinterpret_cast<double*>(pa), _mm256_min_pd(p, q));
                _mm256_storeu_pd(reinterpret_cast<double*>(pb), _mm256_max_pd(p, q));
            } else {
                const __m256i p = _mm256_loadu_si256(reinterpret_cast<__m256i*>(pa)), q = _mm256_loadu_si256(reinterpret_cast<__m256i*>(pb));
                __m256i lo, hi;
                if constexpr (std::is_same_v<T, uint8_t>) { lo = _mm256_min_epu8(p, q); hi = _mm256_max_epu8(p, q); }
                else if constexpr (std::is_same_v<T, uint16_t>) { lo = _mm256_min_epu16(p, q); hi = _mm256_max_epu16(p, q); }
                else { lo = _mm256_min_epi16(p, q); hi = _mm256_max_epi16(p, q); }
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(pa), lo);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(pb), hi);
            }
        }
        return;
    }
#endif
    for (int l = 0; l < Lanes; ++l) {
        // Both inputs are read before either is overwritten. With p = 3 and q = NaN both tests are
        // false and both slots become NaN; with the operands swapped both become 3.
        const T p = a[l], q = b[l];
        a[l] = p < q ? p : q;
        b[l] = p > q ? p : q;
    }
}

template <class T>
void ownrFilterMedianBlock(const uint8_t* src, int64_t sps, int64_t srs, uint8_t* dst, int64_t dps, int64_t drs, const VolumeSizeL* block, const void* specP, uint8_t* buffer)
{
    constexpr int Lanes = 64 / int(sizeof(T));
    const auto* spec = static_cast<const VolumeFilterMedianSpec*>(specP);
    const int64_t kw = spec->kw, kh = spec->kh, kd = spec->kd;
    const int64_t n = kw * kh * kd;
    // The network needs a power of two of rows. For a 3x3x3 window n = 27, so end = 32 and L = 5;
    // for a single tap L = 0 and no exchange runs.
    int64_t end = 1, L = 0;
    while (end < n) { end <<= 1; ++L; }
    // Rounds the buffer up to a multiple of 32, skipping at most 31 bytes, so the caller's buffer
    // must allow for that on top of the table and the rows.
    uint8_t* base = buffer + ((32 - (reinterpret_cast<uintptr_t>(buffer) & 31)) & 31);
    // Byte offset of each tap from the window corner. They depend only on the steps, so one table
    // serves every output of the block.
    auto* table = reinterpret_cast<int64_t*>(base);
    int64_t t = 0;
    for (int64_t k = 0; k < kd; ++k)
        for (int64_t j = 0; j < kh; ++j)
            for (int64_t i = 0; i < kw; ++i) table[t++] = k * sps + j * srs + i * int64_t(sizeof(T));
    const VolumeSizeL kernel{kw, kh, kd};
    // The sort rows follow the table: end rows of 64 bytes, one row per tap and one lane per
    // output voxel.
    T (*x)[Lanes] = reinterpret_cast<T (*)[Lanes]>(base + ownrFilterTapTableSize(&kernel));
    const T filler = ownrFiller<T>();
    const int64_t width = block->width;

    for (int64_t z = 0; z < block->depth; ++z)
        for (int64_t y = 0; y < block->height; ++y) {
            const uint8_t* srow = src + z * sps + y * srs;
            T* drow = reinterpret_cast<T*>(dst + z * dps + y * drs);
            for (int64_t x0 = 0; x0 < width; x0 += Lanes) {
                const int m = width - x0 < Lanes ? int(width - x0) : Lanes;
                auto load = [&](int64_t tap, T* out) {
                    const T* p = reinterpret_cast<const T*>(srow + table[tap]) + x0;
                    // A short last stripe reads just its m samples, so nothing past the row's
                    // window is touched. The other lanes get filler and are not stored.
                    if (m == Lanes) {
                        std::memcpy(out, p, sizeof(T) * Lanes);
                    } else {
                        for (int l = 0; l < m; ++l) out[l] = p[l];
                        for (int l = m; l < Lanes; ++l) out[l] = filler;
                    }
                };
                int64_t i = 0;
                // The first network stage is done while loading, which is why the merge loop
                // starts at s = 1. With odd n the last tap pairs with a filler and is already in
                // order.
                for (; i + 1 < n; i += 2) {
                    load(i, x[i]);
                    load(i + 1, x[i + 1]);
                    ownrCx<T, Lanes>(x[i], x[i + 1]);
                }
                if (i < n) load(i, x[i]);
                for (int64_t f = n; f < end; ++f)
                    for (int l = 0; l < Lanes; ++l) x[f][l] = filler;
                // Each stage merges sorted runs of R / 2 rows into runs of R. The first step
                // compares mirrored rows, (0,3) and (1,2) for R = 4, so both runs can be ascending
                // and no exchange needs a reversed direction.
                for (int64_t s = 1; s < L; ++s) {
                    const int64_t R = int64_t(1) << (s + 1);
                    for (int64_t b0 = 0; b0 < end; b0 += R)
                        for (int64_t j = 0; j < R / 2; ++j) ownrCx<T, Lanes>(x[b0 + j], x[b0 + R - 1 - j]);
                    // Exchange distances then halve: for R = 32 they are 8, 4 and 2. The pass
                    // after this loop does distance 1, the only one left when R = 4.
                    for (int64_t B = R / 2; B >= 4; B /= 2)
                        for (int64_t b0 = 0; b0 < end; b0 += B)
                            for (int64_t j = 0; j < B / 2; ++j) ownrCx<T, Lanes>(x[b0 + j], x[b0 + j + B / 2]);
                    for (int64_t k = 0; k < end / 2; ++k) ownrCx<T, Lanes>(x[2 * k], x[2 * k + 1]);
                }
                // Fillers collect in the top rows, so the middle is counted from n, not end: row
                // 13 for 27 taps. With even n this is the upper of the two middle values.
                const T* mid = x[n / 2];
                for (int l = 0; l < m; ++l) drow[x0 + l] = mid[l];
            }
        }
}

} // namespace

VolumeBlockKernel ownrMedianBlockKernel(int32_t slot);

VolumeBlockKernel ownrMedianBlockKernel(int32_t slot)
{
    switch (slot) {
    case SlotMedian8u: return ownrFilterMedianBlock<uint8_t>;
    case SlotMedian16u: return ownrFilterMedianBlock<uint16_t>;
    case SlotMedian16s: return ownrFilterMedianBlock<int16_t>;
    case SlotMedian32f: return ownrFilterMedianBlock<float>;
    // SlotMedian64f arrives here, and so does any slot not listed above.
    default: return ownrFilterMedianBlock<double>;
    }
}
