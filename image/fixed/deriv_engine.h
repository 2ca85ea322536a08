// The derivative filters' engine: a one-channel image correlated with a
// separable 3x3 or 5x5 mask M[i][j] = v[i] * h[j] (i the row offset from the
// top, j the column offset from the left), the pixels beyond the region
// built by the derivative border model or read from memory.
//
// Sobel, Prewitt and Scharr masks of every kind are data for this one
// template: each source row is run through the row factor once into a ring
// of kh rows, and each destination row is the column factor over the ring
// (the 8u 3x3 masks skip the ring: one pass per destination row).
// Since every source row is read before the destination row that could
// overwrite it is written, a destination equal to the source is safe.
#pragma once

#include <cstdint>

// The row factor h and column factor v, k taps each (3 or 5).
struct DerivMask {
    int k;
    int h[5];
    int v[5];
};

// One call: the region, the border word (already checked) and value, and
// the work memory: for the 16s and 32f engines the caller's buffer (k rows
// of the width rounded up to 16 four-byte elements, plus 32 bytes to align
// its start); the 8u engine keeps its rows on the stack.
template <class S, class D>
struct DerivCall {
    const S* src;
    int64_t srcStep;
    D* dst;
    int64_t dstStep;
    int64_t width, height;
    int word;
    S value;
    uint8_t* work;
    int channels = 1; // elements a pixel (interleaved)
    int channel = 0;  // the one filtered
};

void ownDerivFilter_8u16s(const DerivCall<uint8_t, int16_t>& c, const DerivMask& m);
void ownDerivFilter_16s(const DerivCall<int16_t, int16_t>& c, const DerivMask& m);
void ownDerivFilter_32f(const DerivCall<float, float>& c, const DerivMask& m);

// The position that index i of a side of n pixels reads under the model:
// inside it is i; beyond a side in memory it is i itself; replicate clamps;
// mirror reflects about the edge pixel without repeating it (into memory on
// the far side when that side is in memory, otherwise again and again); the
// constant gives kDerivConst.
inline constexpr int64_t kDerivConst = INT64_MIN;

inline int64_t ownDerivReflect(int64_t r, int64_t n)
{
    const int64_t p = 2 * n - 2;
    r %= p;
    if (r < 0)
        r += p;
    return r < n ? r : p - r;
}

inline int64_t ownDerivIndex(int kind, bool lowMem, bool highMem, int64_t i, int64_t n)
{
    if (i >= 0 && i < n)
        return i;
    if (i < 0) {
        if (lowMem)
            return i;
        if (kind == 6)
            return kDerivConst;
        if (kind == 3) {
            if (highMem)
                return -i;
            return n == 1 ? 0 : ownDerivReflect(-i, n);
        }
        return 0;
    }
    if (highMem)
        return i;
    if (kind == 6)
        return kDerivConst;
    if (kind == 3) {
        const int64_t d = i - (n - 1);
        if (lowMem)
            return (n - 1) - d;
        return n == 1 ? 0 : (n - 1) - ownDerivReflect(d, n);
    }
    return n - 1;
}
