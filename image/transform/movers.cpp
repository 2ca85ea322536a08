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
    const int64_t groups = n / 4, body = 4 * groups;
    if (Back)
        for (int64_t y = n - 1; y >= body; --y)
            one(y);
#if defined(__AVX2__)
    // Four rows a step: a 32-byte buffer place holds a column's elements of
    // the four rows, and a 4 x 4 transpose of 64-bit lanes (its own inverse)
    // turns four such places into four rows of four columns. All buffer
    // loads of a step come before its buffer stores: a row's places in the
    // eight vectors lie a multiple of 4096 bytes apart for power-of-two n,
    // and a load right behind a store at such a distance waits for it.
    double* v = reinterpret_cast<double*>(buf);
    auto transpose = [](__m256d& a, __m256d& b, __m256d& c, __m256d& d) {
        const __m256d t0 = _mm256_unpacklo_pd(a, b), t1 = _mm256_unpackhi_pd(a, b);
        const __m256d t2 = _mm256_unpacklo_pd(c, d), t3 = _mm256_unpackhi_pd(c, d);
        a = _mm256_permute2f128_pd(t0, t2, 0x20);
        b = _mm256_permute2f128_pd(t1, t3, 0x20);
        c = _mm256_permute2f128_pd(t0, t2, 0x31);
        d = _mm256_permute2f128_pd(t1, t3, 0x31);
    };
    for (int64_t i = 0; i < groups; ++i) {
        const int64_t y = 4 * (Back ? groups - 1 - i : i);
        if constexpr (Out) {
            __m256d r[8];
            for (int j = 0; j < 8; ++j)
                r[j] = _mm256_loadu_pd(v + (j * n + y));
            transpose(r[0], r[1], r[2], r[3]);
            transpose(r[4], r[5], r[6], r[7]);
            for (int k = 0; k < 4; ++k) {
                auto* o = reinterpret_cast<double*>(rowAt(out, outStep, y + k));
                _mm256_storeu_pd(o, r[k]);
                _mm256_storeu_pd(o + 4, r[4 + k]);
            }
        }
        if constexpr (In) {
            __m256d r[8];
            for (int k = 0; k < 4; ++k) {
                const auto* p = reinterpret_cast<const double*>(rowAt(in, inStep, y + k));
                r[k] = _mm256_loadu_pd(p);
                r[4 + k] = _mm256_loadu_pd(p + 4);
            }
            transpose(r[0], r[1], r[2], r[3]);
            transpose(r[4], r[5], r[6], r[7]);
            for (int j = 0; j < 8; ++j)
                _mm256_storeu_pd(v + (j * n + y), r[j]);
        }
    }
#else
    for (int64_t i = 0; i < groups; ++i) {
        const int64_t y = 4 * (Back ? groups - 1 - i : i);
        for (int k = 0; k < 4; ++k)
            one(y + k);
    }
#endif
    if (!Back)
        for (int64_t y = body; y < n; ++y)
            one(y);
}

}  // namespace

void owniGatherCols8_32fc(const Zyl32fc* img, int64_t step, Zyl32fc* buf, int64_t n)
{
    moveRows<false, true, false>(nullptr, 0, img, step, buf, n);
}

void owniScatterCols8_32fc(Zyl32fc* img, int64_t step, const Zyl32fc* buf, int64_t n)
{
    moveRows<true, false, false>(img, step, nullptr, 0, const_cast<Zyl32fc*>(buf), n);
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
