// Box means of float images, each output from its own window alone: a float
// sum depends on the order of its additions, so every output adds the
// pixels of its window in one fixed order, whatever piece, tile or row it
// falls in, and a value that is not finite reaches only the outputs whose
// windows hold it.
//
// One-, three- and four-channel images: each source row's window sums are
// formed once, the mw taps added one at a time from the first and the sum
// multiplied by f; an output adds the mh row sums of its window in a tree
// order fixed by the window (TreePlan). The row sums wait in rings, and a
// source row is read only when it enters, so a piece may be filtered in
// place.
//
// AC4 images: the column sums of the window (its mh rows added one at a time
// from the top), then the mw column sums one at a time from the first, times
// f; for the 3 x 3 mask the three column sums as (c0 + c2) + c1.
#pragma once

#include "image/filter/bands.h"
#include "image/frame/roi.h"

#include <immintrin.h>

#include <algorithm>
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

// The vertical sum of a window of mh row sums, in an order fixed by the
// window alone: blocks of 2^K rows from its top (K = min(3, log2 mh)), then
// blocks of 4, 2 and 1 rows for what is left, each block a pairwise tree
// (L_k(j) = L_(k-1)(j) + L_(k-1)(j + 2^(k-1)), L_0 = R), the blocks added
// one at a time from the top. Every level is formed once per row and kept in
// a ring of mh rows, so an output costs a few additions however tall the
// mask.
struct TreePlan {
    int levels;     // K + 1
    int64_t mh;
    // Each level lives from its forming to its last use: slots[k] rows of
    // its ring, which start first[k] rows into the rings.
    int64_t slots[4];
    int64_t first[4];
    int64_t rows;

    explicit TreePlan(int64_t h) : levels(1), mh(h)
    {
        while (levels < 4 && (int64_t(1) << levels) <= h)
            ++levels;
        int64_t lowest[4] = {-1, -1, -1, -1}; // the first block of each level
        forBlocks([&](int k, int64_t o) {
            if (lowest[k] < 0)
                lowest[k] = o;
        });
        rows = 0;
        for (int k = 0; k < levels; ++k) {
            // L_k(j) is formed at row j + 2^k - 1; the next level reads it
            // as its first half at j + 2^(k+1) - 1, the window whose block
            // it is at j - lowest + mh - 1.
            int64_t last = k + 1 < levels ? (int64_t(2) << k) - 1 : 0;
            if (lowest[k] >= 0)
                last = std::max(last, mh - 1 - lowest[k]);
            slots[k] = last - ((int64_t(1) << k) - 1) + 1;
            first[k] = rows;
            rows += slots[k];
        }
    }
    // Calls f(level, offset) for the blocks of a window, from the top.
    template <class F>
    void forBlocks(F f) const
    {
        const int K = levels - 1;
        int64_t o = 0;
        for (; o + (int64_t(1) << K) <= mh; o += int64_t(1) << K)
            f(K, o);
        for (int k = K - 1; k >= 0; --k)
            if (o + (int64_t(1) << k) <= mh) {
                f(k, o);
                o += int64_t(1) << k;
            }
    }
};

// out[i] = a[i] + b[i].
inline void addRows(const float* a, const float* b, float* out, int64_t count)
{
    int64_t i = 0;
#if defined(__AVX2__)
    for (; i + 8 <= count; i += 8)
        _mm256_storeu_ps(out + i, _mm256_add_ps(_mm256_loadu_ps(a + i), _mm256_loadu_ps(b + i)));
#endif
    for (; i < count; ++i)
        out[i] = a[i] + b[i];
}

// out[i] = (out[i] +) r_0[i] + r_1[i] + ... + r_(n-1)[i], added in that
// order; without `fresh` the sum continues from out.
inline void sumRows(const float* const* r, int n, bool fresh, float* out, int64_t count)
{
    int64_t i = 0;
#if defined(__AVX2__)
    for (; i + 32 <= count; i += 32) {
        __m256 a[4];
        int j = 0;
        for (int v = 0; v < 4; ++v)
            a[v] = fresh ? _mm256_loadu_ps(r[0] + i + 8 * v) : _mm256_loadu_ps(out + i + 8 * v);
        j = fresh ? 1 : 0;
        for (; j < n; ++j)
            for (int v = 0; v < 4; ++v)
                a[v] = _mm256_add_ps(a[v], _mm256_loadu_ps(r[j] + i + 8 * v));
        for (int v = 0; v < 4; ++v)
            _mm256_storeu_ps(out + i + 8 * v, a[v]);
    }
#endif
    for (; i < count; ++i) {
        float a = fresh ? r[0][i] : out[i];
        for (int j = fresh ? 1 : 0; j < n; ++j)
            a += r[j][i];
        out[i] = a;
    }
}

// One-, three- and four-channel pieces (see the top). Ring rows are padded
// so that rows a power of two apart do not alias in the cache.
inline int64_t ringFloats(int64_t count)
{
    return count + (count >= 256 ? 24 : 0);
}

inline int64_t floatPieceBytes(int64_t width, int64_t n, int64_t mh, bool inPlace)
{
    const int64_t row = ringFloats(width * n) * 4;
    if (mh == 1)
        return inPlace ? row : 0;
    return TreePlan(mh).rows * row;
}

// One band row in one pass: its row sums R (into level 0), the
// levels it completes (L_k = older L_(k-1), loaded, plus the one just
// formed), and, once the band is full, the output row from its window's
// blocks (loaded in order, the last one formed just now).
struct TreeRow {
    const uint8_t* x;   // the row's first tap
    int64_t count, n, mw;
    float f;
    int levels;         // levels formed this row (1 .. K + 1)
    float* store[4];    // where L_0 .. L_(levels-1) of this row go
    const float* older[4]; // for k >= 1: the older half of L_k
    const float* const* blocks; // the window's blocks, or null
    int nblocks;
    float* out;
};

#if defined(__AVX2__)

// V vectors of one band row from element i; with a mask, lanes beyond the
// row are neither read nor written.
template <int V, bool Masked>
inline void treeBlock(const TreeRow& t, int64_t i, __m256 fv, __m256i mask)
{
    const auto ld = [&](const float* p) {
        if constexpr (Masked)
            return _mm256_maskload_ps(p, mask);
        else
            return _mm256_loadu_ps(p);
    };
    const auto st = [&](float* p, __m256 v) {
        if constexpr (Masked)
            _mm256_maskstore_ps(p, mask, v);
        else
            _mm256_storeu_ps(p, v);
    };
    const int64_t nb = t.n * 4;
    const uint8_t* p = t.x + i * 4;
    __m256 a[V];
    for (int v = 0; v < V; ++v)
        a[v] = ld(reinterpret_cast<const float*>(p) + 8 * v);
    for (int64_t k = 1; k < t.mw; ++k) {
        p += nb;
        for (int v = 0; v < V; ++v)
            a[v] = _mm256_add_ps(a[v], ld(reinterpret_cast<const float*>(p) + 8 * v));
    }
    for (int v = 0; v < V; ++v) {
        a[v] = _mm256_mul_ps(a[v], fv);
        st(t.store[0] + i + 8 * v, a[v]);
    }
    for (int k = 1; k < t.levels; ++k)
        for (int v = 0; v < V; ++v) {
            a[v] = _mm256_add_ps(ld(t.older[k] + i + 8 * v), a[v]);
            st(t.store[k] + i + 8 * v, a[v]);
        }
    if (!t.blocks)
        return;
    for (int v = 0; v < V; ++v)
        a[v] = ld(t.blocks[0] + i + 8 * v);
    for (int b = 1; b < t.nblocks; ++b)
        for (int v = 0; v < V; ++v)
            a[v] = _mm256_add_ps(a[v], ld(t.blocks[b] + i + 8 * v));
    for (int v = 0; v < V; ++v)
        st(t.out + i + 8 * v, a[v]);
}

#endif

inline void treeRow(const TreeRow& t)
{
    int64_t i = 0;
#if defined(__AVX2__)
    const __m256 fv = _mm256_set1_ps(t.f);
    const __m256i all = _mm256_set1_epi32(-1);
    for (; i + 64 <= t.count; i += 64)
        treeBlock<8, false>(t, i, fv, all);
    for (; i + 8 <= t.count; i += 8)
        treeBlock<1, false>(t, i, fv, all);
    if (i < t.count) {
        const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        treeBlock<1, true>(t, i, fv, _mm256_cmpgt_epi32(_mm256_set1_epi32(int32_t(t.count - i)), lane));
    }
#else
    for (; i < t.count; ++i) {
        const int64_t nb = t.n * 4;
        const uint8_t* p = t.x + i * 4;
        float a = loadf(p);
        for (int64_t k = 1; k < t.mw; ++k)
            a += loadf(p + k * nb);
        a = a * t.f;
        t.store[0][i] = a;
        for (int k = 1; k < t.levels; ++k) {
            a = t.older[k][i] + a;
            t.store[k][i] = a;
        }
        if (!t.blocks)
            continue;
        a = t.blocks[0][i];
        for (int b = 1; b < t.nblocks; ++b)
            a += t.blocks[b][i];
        t.out[i] = a;
    }
#endif
}

// `count` elements of every row of a piece `height` rows high.
template <class Rows>
void floatRows(const Rows& rows, uint8_t* out, int64_t outStep, int64_t count,
                      int64_t height, int64_t n, int64_t mw, int64_t mh, float f, uint8_t* work, bool inPlace)
{
    if (mh == 1) {
        for (int64_t y = 0; y < height; ++y) {
            float* const o = reinterpret_cast<float*>(out + y * outStep);
            float* const t = inPlace ? reinterpret_cast<float*>(work) : o;
            tapSums(rows(y), count, n, mw, f, t);
            if (inPlace)
                std::memcpy(o, t, size_t(count) * 4);
        }
        return;
    }
    const TreePlan plan(mh);
    const int64_t rs = ringFloats(count);
    const auto slot = [&](int k, int64_t j) {
        return reinterpret_cast<float*>(work) + (plan.first[k] + j % plan.slots[k]) * rs;
    };
    // A window's first 64 blocks go through the one pass; any more are added
    // onto its sum afterwards, in order.
    constexpr int kFused = 64;
    const float* blocks[kFused];
    for (int64_t b = 0; b < height + mh - 1; ++b) {
        TreeRow t{rows(b), count, n, mw, f, 1, {slot(0, b)}, {}, nullptr, 0, nullptr};
        for (int k = 1; k < plan.levels; ++k) {
            const int64_t j = b - ((int64_t(1) << k) - 1);
            if (j < 0)
                break;
            t.older[k] = slot(k - 1, j);
            t.store[k] = slot(k, j);
            t.levels = k + 1;
        }
        const int64_t y = b - (mh - 1);
        const float* rest[16];
        int nrest = 0, done = 0;
        float* const o = y >= 0 ? reinterpret_cast<float*>(out + y * outStep) : nullptr;
        if (o) {
            t.blocks = blocks;
            t.out = o;
            plan.forBlocks([&](int k, int64_t off) {
                if (t.nblocks < kFused)
                    blocks[t.nblocks++] = slot(k, y + off);
            });
        }
        treeRow(t);
        if (!o || t.nblocks < kFused)
            continue;
        plan.forBlocks([&](int k, int64_t off) {
            if (done++ < kFused)
                return;
            rest[nrest++] = slot(k, y + off);
            if (nrest == 16) {
                sumRows(rest, nrest, false, o, count);
                nrest = 0;
            }
        });
        if (nrest)
            sumRows(rest, nrest, false, o, count);
    }
}

// rows(b): band row b, read once, before band row b + 1 (see piece in
// sums.h).
template <class Rows>
void floatPiece(const Rows& rows, uint8_t* out, int64_t outStep, Roi64 size, int64_t n,
                       int64_t mw, int64_t mh, float f, uint8_t* work, bool inPlace)
{
    if (size.width > 0 && size.height > 0)
        floatRows(rows, out, outStep, size.width * n, size.height, n, mw, mh, f, work, inPlace);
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
