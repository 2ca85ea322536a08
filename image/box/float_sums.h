// Box means of float images, each output from its own window alone: a float
// sum depends on the order of its additions, so every output adds the
// pixels of its window in one fixed order, whatever piece, tile or row it
// falls in, and a value that is not finite reaches only the outputs whose
// windows hold it.
//
// One-, three- and four-channel images: each source row's window sums are
// formed once, the mw taps added one at a time from the first and the sum
// multiplied by f; an output adds the mh row sums of its window one at a
// time from the top. The row sums wait in a ring of mh rows, and a source
// row is read only when it enters, so a piece may be filtered in place.
//
// AC4 images: the column sums of the window (its mh rows added one at a time
// from the top), then the mw column sums one at a time from the first, times
// f; for the 3 x 3 mask the three column sums as (c0 + c2) + c1.
#pragma once

#include "image/frame/roi.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace ownbox {

inline float loadf(const uint8_t* p)
{
    float v;
    std::memcpy(&v, p, 4);
    return v;
}

// out[i] = f * (x[i] + x[i + n] + ... + x[i + (mw - 1) n]), i < count.
inline void tapSums(const uint8_t* x, int64_t count, int64_t n, int64_t mw, float f, float* out)
{
    int64_t i = 0;
    const int64_t nb = n * 4;
#if defined(__AVX2__)
    const __m256 fv = _mm256_set1_ps(f);
    for (; i + 64 <= count; i += 64) {
        const float* p = reinterpret_cast<const float*>(x + i * 4);
        __m256 a[8];
        for (int j = 0; j < 8; ++j)
            a[j] = _mm256_loadu_ps(p + 8 * j);
        for (int64_t t = 1; t < mw; ++t) {
            p = reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(p) + nb);
            for (int j = 0; j < 8; ++j)
                a[j] = _mm256_add_ps(a[j], _mm256_loadu_ps(p + 8 * j));
        }
        for (int j = 0; j < 8; ++j)
            _mm256_storeu_ps(out + i + 8 * j, _mm256_mul_ps(a[j], fv));
    }
    for (; i + 8 <= count; i += 8) {
        const uint8_t* p = x + i * 4;
        __m256 a = _mm256_loadu_ps(reinterpret_cast<const float*>(p));
        for (int64_t t = 1; t < mw; ++t)
            a = _mm256_add_ps(a, _mm256_loadu_ps(reinterpret_cast<const float*>(p + t * nb)));
        _mm256_storeu_ps(out + i, _mm256_mul_ps(a, fv));
    }
#endif
    for (; i < count; ++i) {
        const uint8_t* p = x + i * 4;
        float a = loadf(p);
        for (int64_t t = 1; t < mw; ++t)
            a += loadf(p + t * nb);
        out[i] = a * f;
    }
}

// out[i] = r_0[i] + r_1[i] + ... + r_(rows-1)[i], i < count, where row j
// starts at base + ((first + j) mod wrap) * step bytes (wrap: the rows of a
// ring; a larger wrap never wraps).
inline void rowTotals(const uint8_t* base, int64_t step, int64_t rows, int64_t first, int64_t wrap, int64_t count,
                      float* out)
{
    int64_t i = 0;
#if defined(__AVX2__)
    for (; i + 64 <= count; i += 64) {
        const uint8_t* p = base + first * step + i * 4;
        int64_t s = first;
        __m256 a[8];
        for (int j = 0; j < 8; ++j)
            a[j] = _mm256_loadu_ps(reinterpret_cast<const float*>(p) + 8 * j);
        for (int64_t t = 1; t < rows; ++t) {
            if (++s == wrap) {
                s = 0;
                p = base + i * 4;
            } else {
                p += step;
            }
            for (int j = 0; j < 8; ++j)
                a[j] = _mm256_add_ps(a[j], _mm256_loadu_ps(reinterpret_cast<const float*>(p) + 8 * j));
        }
        for (int j = 0; j < 8; ++j)
            _mm256_storeu_ps(out + i + 8 * j, a[j]);
    }
    for (; i + 8 <= count; i += 8) {
        const uint8_t* p = base + first * step + i * 4;
        int64_t s = first;
        __m256 a = _mm256_loadu_ps(reinterpret_cast<const float*>(p));
        for (int64_t t = 1; t < rows; ++t) {
            if (++s == wrap) {
                s = 0;
                p = base + i * 4;
            } else {
                p += step;
            }
            a = _mm256_add_ps(a, _mm256_loadu_ps(reinterpret_cast<const float*>(p)));
        }
        _mm256_storeu_ps(out + i, a);
    }
#endif
    for (; i < count; ++i) {
        const uint8_t* p = base + first * step + i * 4;
        int64_t s = first;
        float a = loadf(p);
        for (int64_t t = 1; t < rows; ++t) {
            if (++s == wrap) {
                s = 0;
                p = base + i * 4;
            } else {
                p += step;
            }
            a += loadf(p);
        }
        out[i] = a;
    }
}

// The 3 x 3 AC4 row: out(x) = f * ((c(x) + c(x + 2)) + c(x + 1)), four
// lanes a pixel.
inline void taps3Ac4(const float* c, int64_t count, float f, float* out)
{
    int64_t i = 0;
#if defined(__AVX2__)
    const __m256 fv = _mm256_set1_ps(f);
    for (; i + 8 <= count; i += 8) {
        const __m256 a = _mm256_add_ps(_mm256_loadu_ps(c + i), _mm256_loadu_ps(c + i + 8));
        _mm256_storeu_ps(out + i, _mm256_mul_ps(_mm256_add_ps(a, _mm256_loadu_ps(c + i + 4)), fv));
    }
#endif
    for (; i < count; ++i)
        out[i] = ((c[i] + c[i + 8]) + c[i + 4]) * f;
}

// One-, three- and four-channel pieces (see the top). work: mh rows of
// row sums; a mask one row high needs none, except in place, where a row's
// sums are all formed before the row is overwritten.
inline int64_t floatPieceBytes(int64_t width, int64_t n, int64_t mh, bool inPlace)
{
    const int64_t row = (width * n * 4 + 63) & ~int64_t(63);
    return mh > 1 ? mh * row : inPlace ? row : 0;
}

inline void floatPiece(const uint8_t* win, int64_t winStep, uint8_t* out, int64_t outStep, Roi64 size, int64_t n,
                       int64_t mw, int64_t mh, float f, uint8_t* work, bool inPlace)
{
    const int64_t count = size.width * n;
    if (count <= 0 || size.height <= 0)
        return;
    if (mh == 1) {
        for (int64_t y = 0; y < size.height; ++y) {
            float* const o = reinterpret_cast<float*>(out + y * outStep);
            float* const t = inPlace ? reinterpret_cast<float*>(work) : o;
            tapSums(win + y * winStep, count, n, mw, f, t);
            if (inPlace)
                std::memcpy(o, t, size_t(count) * 4);
        }
        return;
    }
    const int64_t rs = (count * 4 + 63) & ~int64_t(63);
    for (int64_t b = 0; b + 1 < mh; ++b)
        tapSums(win + b * winStep, count, n, mw, f, reinterpret_cast<float*>(work + b * rs));
    int64_t slot = mh - 1, first = 0;
    for (int64_t y = 0; y < size.height; ++y) {
        tapSums(win + (y + mh - 1) * winStep, count, n, mw, f, reinterpret_cast<float*>(work + slot * rs));
        rowTotals(work, rs, mh, first, mh, count, reinterpret_cast<float*>(out + y * outStep));
        if (++slot == mh)
            slot = 0;
        if (++first == mh)
            first = 0;
    }
}

// AC4 pieces (see the top): work holds the column sums (width + mw - 1
// pixels) and rows of outputs: one out of place, ay + 1 in place, the
// image row an output replaces being written once no later window reads
// it. Only channels 0-2 of an output pixel are written.
inline int64_t ac4PieceBytes(int64_t width, int64_t mw, int64_t mh, bool inPlace)
{
    const int64_t ay = (mh - 1) / 2;
    const int64_t cols = mh > 1 ? ((width + mw - 1) * 16 + 63) & ~int64_t(63) : 0;
    const int64_t row = (width * 16 + 63) & ~int64_t(63);
    return cols + row * (inPlace ? ay + 1 : 1);
}

inline void ac4Row(const uint8_t* win, int64_t winStep, int64_t width, int64_t mw, int64_t mh, float f, float* cols,
                   float* row)
{
    const int64_t count = width * 4;
    if (mw == 3 && mh == 3) {
        rowTotals(win, winStep, 3, 0, 4, count + 8, cols);
        taps3Ac4(cols, count, f, row);
        return;
    }
    if (mh == 1) {
        tapSums(win, count, 4, mw, f, row);
        return;
    }
    rowTotals(win, winStep, mh, 0, mh + 1, count + (mw - 1) * 4, cols);
    tapSums(reinterpret_cast<const uint8_t*>(cols), count, 4, mw, f, row);
}

inline void copyColour(const float* s, uint8_t* d, int64_t width)
{
    for (int64_t x = 0; x < width; ++x)
        std::memcpy(d + x * 16, s + x * 4, 12);
}

inline void ac4Piece(const uint8_t* win, int64_t winStep, uint8_t* out, int64_t outStep, Roi64 size, int64_t mw,
                     int64_t mh, float f, uint8_t* work)
{
    if (size.width <= 0 || size.height <= 0)
        return;
    float* const cols = reinterpret_cast<float*>(work);
    float* const row = reinterpret_cast<float*>(work + (mh > 1 ? ((size.width + mw - 1) * 16 + 63) & ~int64_t(63) : 0));
    for (int64_t y = 0; y < size.height; ++y) {
        ac4Row(win + y * winStep, winStep, size.width, mw, mh, f, cols, row);
        copyColour(row, out + y * outStep, size.width);
    }
}

inline void ac4PieceInPlace(uint8_t* first, int64_t step, Roi64 size, int64_t mw, int64_t mh, float f, uint8_t* work)
{
    if (size.width <= 0 || size.height <= 0)
        return;
    const int64_t ax = (mw - 1) / 2, ay = (mh - 1) / 2, slots = ay + 1;
    const uint8_t* const win = first - ay * step - ax * 16;
    float* const cols = reinterpret_cast<float*>(work);
    uint8_t* const ring = work + (mh > 1 ? ((size.width + mw - 1) * 16 + 63) & ~int64_t(63) : 0);
    const int64_t rs = (size.width * 16 + 63) & ~int64_t(63);
    for (int64_t y = 0; y < size.height; ++y) {
        ac4Row(win + y * step, step, size.width, mw, mh, f, cols, reinterpret_cast<float*>(ring + (y % slots) * rs));
        // Output row y - ay replaces the image row no later window reads.
        if (y >= ay)
            copyColour(reinterpret_cast<const float*>(ring + ((y - ay) % slots) * rs), first + (y - ay) * step,
                       size.width);
    }
    for (int64_t y = std::max<int64_t>(0, size.height - ay); y < size.height; ++y)
        copyColour(reinterpret_cast<const float*>(ring + (y % slots) * rs), first + y * step, size.width);
}

} // namespace ownbox
