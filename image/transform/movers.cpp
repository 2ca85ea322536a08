// Column movers of the two-dimensional transforms: eight complex columns
// (64 bytes of every row) to eight contiguous vectors and back, so that a
// column pass touches each image row once per block.
#include "image/transform/spec2d.h"

#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

inline const uint8_t* rowAt(const Zyl32fc* img, int64_t step, int64_t y)
{
    return reinterpret_cast<const uint8_t*>(img) + y * step;
}

inline uint8_t* rowAt(Zyl32fc* img, int64_t step, int64_t y)
{
    return reinterpret_cast<uint8_t*>(img) + y * step;
}

// Row by row, the buffer's elements of the row go out to `out` first, then
// `in`'s elements of the row come into the same buffer places. Rows from the
// last to the first when Back. The elements travel as 64-bit lanes, so no
// bit changes.
template <bool Out, bool In, bool Back>
void moveRows(Zyl32fc* out, int64_t outStep, const Zyl32fc* in, int64_t inStep, Zyl32fc* buf, int64_t n)
{
    auto one = [&](int64_t y) {
        if constexpr (Out) {
            uint8_t* r = rowAt(out, outStep, y);
            for (int j = 0; j < 8; ++j)
                std::memcpy(r + 8 * j, buf + j * n + y, 8);
        }
        if constexpr (In) {
            const uint8_t* r = rowAt(in, inStep, y);
            for (int j = 0; j < 8; ++j)
                std::memcpy(buf + j * n + y, r + 8 * j, 8);
        }
    };
    const int64_t pairs = n / 2;
    if (Back && n % 2)
        one(n - 1);
#if defined(__AVX2__)
    double* v = reinterpret_cast<double*>(buf);
    for (int64_t i = 0; i < pairs; ++i) {
        // Two rows a step: one 16-byte buffer place holds a column's
        // elements of both rows.
        const int64_t y = Back ? 2 * (pairs - 1 - i) : 2 * i;
        // All buffer loads of the two rows before any buffer store: places
        // of one row in different vectors lie a multiple of 4096 bytes
        // apart when n is a power of two, and a load right behind a store
        // at such a distance waits for it.
        if constexpr (Out) {
            __m256d lo[2], hi[2];
            for (int h = 0; h < 2; ++h) {
                const int j = 4 * h;
                const __m256d v02 = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(v + (j * n + y))),
                                                         _mm_loadu_pd(v + ((j + 2) * n + y)), 1);
                const __m256d v13 = _mm256_insertf128_pd(
                    _mm256_castpd128_pd256(_mm_loadu_pd(v + ((j + 1) * n + y))), _mm_loadu_pd(v + ((j + 3) * n + y)), 1);
                lo[h] = _mm256_unpacklo_pd(v02, v13);
                hi[h] = _mm256_unpackhi_pd(v02, v13);
            }
            auto* a = reinterpret_cast<double*>(rowAt(out, outStep, y));
            auto* b = reinterpret_cast<double*>(rowAt(out, outStep, y + 1));
            _mm256_storeu_pd(a, lo[0]);
            _mm256_storeu_pd(a + 4, lo[1]);
            _mm256_storeu_pd(b, hi[0]);
            _mm256_storeu_pd(b + 4, hi[1]);
        }
        if constexpr (In) {
            const auto* a = reinterpret_cast<const double*>(rowAt(in, inStep, y));
            const auto* b = reinterpret_cast<const double*>(rowAt(in, inStep, y + 1));
            const __m256d ra[2] = {_mm256_loadu_pd(a), _mm256_loadu_pd(a + 4)};
            const __m256d rb[2] = {_mm256_loadu_pd(b), _mm256_loadu_pd(b + 4)};
            for (int h = 0; h < 2; ++h) {
                const int j = 4 * h;
                const __m256d lo = _mm256_unpacklo_pd(ra[h], rb[h]);  // columns j, j + 2
                const __m256d hi = _mm256_unpackhi_pd(ra[h], rb[h]);  // columns j + 1, j + 3
                _mm_storeu_pd(v + ((j + 0) * n + y), _mm256_castpd256_pd128(lo));
                _mm_storeu_pd(v + ((j + 1) * n + y), _mm256_castpd256_pd128(hi));
                _mm_storeu_pd(v + ((j + 2) * n + y), _mm256_extractf128_pd(lo, 1));
                _mm_storeu_pd(v + ((j + 3) * n + y), _mm256_extractf128_pd(hi, 1));
            }
        }
    }
#else
    for (int64_t i = 0; i < pairs; ++i) {
        const int64_t y = Back ? 2 * (pairs - 1 - i) : 2 * i;
        one(y);
        one(y + 1);
    }
#endif
    if (!Back && n % 2)
        one(n - 1);
}

}  // namespace

void owniGatherCols8_32fc(const Zyl32fc* img, int64_t step, Zyl32fc* buf, int64_t n)
{
    moveRows<false, true, false>(nullptr, 0, img, step, buf, n);
}

// From the last row to the first: the gather before it used the last rows'
// lines and pages most recently.
void owniScatterCols8_32fc(Zyl32fc* img, int64_t step, const Zyl32fc* buf, int64_t n)
{
    moveRows<true, false, true>(img, step, nullptr, 0, const_cast<Zyl32fc*>(buf), n);
}

void owniMoveCols8_32fc(Zyl32fc* out, int64_t outStep, const Zyl32fc* in, int64_t inStep, Zyl32fc* buf, int64_t n,
                        bool backward)
{
    if (out && in)
        backward ? moveRows<true, true, true>(out, outStep, in, inStep, buf, n)
                 : moveRows<true, true, false>(out, outStep, in, inStep, buf, n);
    else if (out)
        backward ? moveRows<true, false, true>(out, outStep, nullptr, 0, buf, n)
                 : moveRows<true, false, false>(out, outStep, nullptr, 0, buf, n);
    else if (in)
        backward ? moveRows<false, true, true>(nullptr, 0, in, inStep, buf, n)
                 : moveRows<false, true, false>(nullptr, 0, in, inStep, buf, n);
}
