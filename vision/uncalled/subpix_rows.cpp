// Sub-pixel copy row kernels that no operation calls: bilinear resampling
// of a window shifted by a fractional offset, plain and intersecting (edge
// values left and right of the source). The loop shapes (rows per pass,
// vector steps) are kept where they change results: the 8-bit kernel
// saturates in its vector steps and keeps the low byte in its tail.
#include "vision/uncalled/uncalled.h"

#include <cmath>
#include <cstdint>

namespace {

template <class T>
inline const T* advance(const T* p, int64_t bytes)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(p) + bytes);
}

template <class T>
inline T* advance(T* p, int64_t bytes)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(p) + bytes);
}

// The bilinear float value of the pixel over s0[x] (row y) and s1[x] (row y+1).
template <class S>
inline float bilinear(const S* s0, const S* s1, int64_t x, const SubpixWeights& w)
{
    return (w.f.w00[0] * float(s0[x]) + w.f.w01[0] * float(s0[x + 1])) +
           (w.f.w10[0] * float(s1[x]) + w.f.w11[0] * float(s1[x + 1]));
}

// The integer sum of the 8-bit kernels, with the rounding term, in 32-bit
// arithmetic that wraps.
inline int32_t intSum(const uint8_t* s0, const uint8_t* s1, int64_t x, const SubpixWeights& w)
{
    const uint32_t v = uint32_t(w.i.pairs0[0] * int32_t(s0[x])) + uint32_t(w.i.pairs0[1] * int32_t(s0[x + 1])) +
                       uint32_t(w.i.pairs1[0] * int32_t(s1[x])) + uint32_t(w.i.pairs1[1] * int32_t(s1[x + 1])) +
                       uint32_t(w.i.round[0]);
    return int32_t(v);
}

inline uint16_t roundLow16(float v)
{
    return uint16_t(std::lrint(v));
}

// One plain row of float results.
template <class S>
void floatRow(const S* s0, int64_t srcStep, float* d, int64_t width, const SubpixWeights& w)
{
    const S* s1 = advance(s0, srcStep);
    for (int64_t x = 0; x < width; ++x)
        d[x] = bilinear(s0, s1, x, w);
}

// Single rows: each row, then the advances.
template <class S, class D, class Row>
void singleRows(const S* src, D* dst, int64_t srcAdvance, int64_t dstAdvance, int64_t height, int64_t width, Row row)
{
    for (int64_t y = 0; y < height; ++y) {
        row(src, dst);
        src = advance(src + width, srcAdvance);
        dst = advance(dst + width, dstAdvance);
    }
}

// Pairs of rows, then an odd last row alone; a pair moves on by one further
// source and destination row besides the advances.
template <class S, class D, class Row>
void pairRows(const S* src, D* dst, int64_t srcAdvance, int64_t dstAdvance, int64_t height, int64_t width,
              int64_t srcStep, int64_t dstStep, Row row)
{
    int64_t y = 0;
    for (; y + 2 <= height; y += 2) {
        row(src, dst);
        row(advance(src, srcStep), advance(dst, dstStep));
        src = advance(advance(src + width, srcStep), srcAdvance);
        dst = advance(advance(dst + width, dstStep), dstAdvance);
    }
    if (y < height)
        row(src, dst);
}

// The 8-bit result: saturated in the 8-pixel vector steps, the low byte in
// the tail.
void row8u(const uint8_t* s0, int64_t srcStep, uint8_t* d, int64_t width, const SubpixWeights& w)
{
    const uint8_t* s1 = advance(s0, srcStep);
    const int64_t vec = width & ~int64_t(7);
    for (int64_t x = 0; x < vec; ++x) {
        const int32_t v = intSum(s0, s1, x, w) >> 14;
        d[x] = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
    }
    for (int64_t x = vec; x < width; ++x)
        d[x] = uint8_t(intSum(s0, s1, x, w) >> 14);
}

// The scaled 16-bit result: an arithmetic shift, low 16 bits, no
// saturation; counts of 31 and above give 0.
void row8u16u(const uint8_t* s0, int64_t srcStep, uint16_t* d, int64_t width, const SubpixWeights& w)
{
    const uint8_t* s1 = advance(s0, srcStep);
    const uint64_t sh = uint64_t(w.i.shift);
    for (int64_t x = 0; x < width; ++x)
        d[x] = sh >= 31 ? uint16_t(0) : uint16_t(intSum(s0, s1, x, w) >> sh);
}

// One intersecting row: the left fill, the inner pixels, the right fill.
// Returns the source pointer where the inner pixels left it.
template <class S>
const S* intersectRow(const S* s0, int64_t srcStep, float* d, int64_t width, int64_t leftCount, int64_t lastInner,
                      const SubpixWeights& w)
{
    const S* s1 = advance(s0, srcStep);
    auto edge = [&](int64_t x) { return w.f.edgeTop * float(s0[x]) + w.f.edgeBottom * float(s1[x]); };
    if (leftCount > 0) {
        const float e = edge(0);
        for (int64_t x = 0; x < leftCount; ++x)
            d[x] = e;
    }
    const int64_t inner = lastInner - leftCount + 1;
    for (int64_t i = 0; i < inner; ++i)
        d[leftCount + i] = bilinear(s0, s1, i, w);
    if (width - lastInner - 1 > 0) {
        const float e = edge(inner);
        for (int64_t x = lastInner + 1; x < width; ++x)
            d[x] = e;
    }
    return s0 + inner;
}

}  // namespace

void ownCopySubpixRow_32f(const float* src, float* dst, const SubpixWeights* weights, int64_t srcAdvance,
                          int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep)
{
    singleRows(src, dst, srcAdvance, dstAdvance, height, width,
               [&](const float* s, float* d) { floatRow(s, srcStep, d, width, *weights); });
}

void ownCopySubpixRowPair_8u32f(const uint8_t* src, float* dst, const SubpixWeights* weights, int64_t srcAdvance,
                                int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep, int64_t dstStep)
{
    pairRows(src, dst, srcAdvance, dstAdvance, height, width, srcStep, dstStep,
             [&](const uint8_t* s, float* d) { floatRow(s, srcStep, d, width, *weights); });
}

void ownCopySubpixRowPair_16u(const uint16_t* src, uint16_t* dst, const SubpixWeights* weights, int64_t srcAdvance,
                              int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep, int64_t dstStep)
{
    pairRows(src, dst, srcAdvance, dstAdvance, height, width, srcStep, dstStep, [&](const uint16_t* s, uint16_t* d) {
        const uint16_t* s1 = advance(s, srcStep);
        for (int64_t x = 0; x < width; ++x)
            d[x] = roundLow16(bilinear(s, s1, x, *weights));
    });
}

void ownCopySubpixRow_8u(const uint8_t* src, uint8_t* dst, const SubpixWeights* weights, int64_t srcAdvance,
                         int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep)
{
    singleRows(src, dst, srcAdvance, dstAdvance, height, width,
               [&](const uint8_t* s, uint8_t* d) { row8u(s, srcStep, d, width, *weights); });
}

void ownCopySubpixRow_8u16u_Sfs(const uint8_t* src, uint16_t* dst, const SubpixWeights* weights, int64_t srcAdvance,
                                int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep)
{
    singleRows(src, dst, srcAdvance, dstAdvance, height, width,
               [&](const uint8_t* s, uint16_t* d) { row8u16u(s, srcStep, d, width, *weights); });
}

void ownCopySubpixRowM_8u16u_Sfs(const uint8_t* src, uint16_t* dst, const SubpixWeights* weights, int64_t srcAdvance,
                                 int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep)
{
    // (The same rule in 64-bit vector steps.)
    ownCopySubpixRow_8u16u_Sfs(src, dst, weights, srcAdvance, dstAdvance, height, width, srcStep);
}

void ownCopySubpixIntersectRow_32f(const float* src, float* dst, const SubpixWeights* weights, int64_t srcAdvance,
                                   int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep,
                                   int64_t leftCount, int64_t lastInner)
{
    for (int64_t y = 0; y < height; ++y) {
        const float* end = intersectRow(src, srcStep, dst, width, leftCount, lastInner, *weights);
        src = advance(end, srcAdvance);
        dst = advance(dst + width, dstAdvance);
    }
}

void ownCopySubpixIntersectRowB_32f(const float* src, float* dst, const SubpixWeights* weights, int64_t srcAdvance,
                                    int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep,
                                    int64_t leftCount, int64_t lastInner)
{
    // (The same rule, its x+1 taps loaded rather than shifted in.)
    ownCopySubpixIntersectRow_32f(src, dst, weights, srcAdvance, dstAdvance, height, width, srcStep, leftCount,
                                  lastInner);
}

void ownCopySubpixIntersectRowPair_16u32f(const uint16_t* src, float* dst, const SubpixWeights* weights,
                                          int64_t srcAdvance, int64_t dstAdvance, int64_t height, int64_t width,
                                          int64_t srcStep, int64_t dstStep, int64_t leftCount, int64_t lastInner)
{
    int64_t y = 0;
    for (; y + 2 <= height; y += 2) {
        const uint16_t* end = intersectRow(src, srcStep, dst, width, leftCount, lastInner, *weights);
        intersectRow(advance(src, srcStep), srcStep, advance(dst, dstStep), width, leftCount, lastInner, *weights);
        src = advance(advance(end, srcStep), srcAdvance);
        dst = advance(advance(dst + width, dstStep), dstAdvance);
    }
    if (y < height)
        intersectRow(src, srcStep, dst, width, leftCount, lastInner, *weights);
}
