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

}  // namespace

void owniGatherCols8_32fc(const Zyl32fc* img, int64_t step, Zyl32fc* buf, int64_t n)
{
    int64_t y = 0;
#if defined(__AVX2__)
    // Two rows a step: the same column of both rows makes one 16-byte store.
    // The elements travel as 64-bit lanes, so no bit changes.
    for (; y + 1 < n; y += 2) {
        const auto* a = reinterpret_cast<const double*>(rowAt(img, step, y));
        const auto* b = reinterpret_cast<const double*>(rowAt(img, step, y + 1));
        for (int h = 0; h < 2; ++h) {
            const __m256d ra = _mm256_loadu_pd(a + 4 * h), rb = _mm256_loadu_pd(b + 4 * h);
            const __m256d lo = _mm256_unpacklo_pd(ra, rb);  // columns 0, 2 of the half
            const __m256d hi = _mm256_unpackhi_pd(ra, rb);  // columns 1, 3
            double* v = reinterpret_cast<double*>(buf);
            _mm_storeu_pd(v + ((4 * h + 0) * n + y), _mm256_castpd256_pd128(lo));
            _mm_storeu_pd(v + ((4 * h + 1) * n + y), _mm256_castpd256_pd128(hi));
            _mm_storeu_pd(v + ((4 * h + 2) * n + y), _mm256_extractf128_pd(lo, 1));
            _mm_storeu_pd(v + ((4 * h + 3) * n + y), _mm256_extractf128_pd(hi, 1));
        }
    }
#endif
    for (; y < n; ++y) {
        const uint8_t* r = rowAt(img, step, y);
        for (int j = 0; j < 8; ++j)
            std::memcpy(buf + j * n + y, r + 8 * j, 8);
    }
}

void owniScatterCols8_32fc(Zyl32fc* img, int64_t step, const Zyl32fc* buf, int64_t n)
{
    int64_t y = 0;
#if defined(__AVX2__)
    // Two rows a step: one 16-byte load per vector holds its column's
    // elements of both rows.
    for (; y + 1 < n; y += 2) {
        auto* a = reinterpret_cast<double*>(rowAt(img, step, y));
        auto* b = reinterpret_cast<double*>(rowAt(img, step, y + 1));
        const double* v = reinterpret_cast<const double*>(buf);
        for (int h = 0; h < 2; ++h) {
            const int j = 4 * h;
            const __m256d v02 = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(v + (j * n + y))),
                                                     _mm_loadu_pd(v + ((j + 2) * n + y)), 1);
            const __m256d v13 = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(v + ((j + 1) * n + y))),
                                                     _mm_loadu_pd(v + ((j + 3) * n + y)), 1);
            _mm256_storeu_pd(a + j, _mm256_unpacklo_pd(v02, v13));
            _mm256_storeu_pd(b + j, _mm256_unpackhi_pd(v02, v13));
        }
    }
#endif
    for (; y < n; ++y) {
        uint8_t* r = rowAt(img, step, y);
        for (int j = 0; j < 8; ++j)
            std::memcpy(r + 8 * j, buf + j * n + y, 8);
    }
}
