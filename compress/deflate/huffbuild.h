// Length-limited Huffman code construction shared by the deflate table and
// header builders.
#pragma once

#include "zylcompress.h"

#include "signal/sort/quicksort.h"

#include <cstdint>

namespace zyl::deflate {

// Code lengths (1 or more) of n >= 2 symbols from their counts, at most
// maxLen bits (ownsDeflateBuildCodeLengths). Counts are raised by k = 0, 1,
// ... 4095 until the longest code fits; the result is 0 when one of those
// attempts fits, else 1. On 1 the lengths still fit: further attempts with
// much larger k (up to weights that all saturate, a balanced tree) find
// them, so no caller ever receives an over-long code.
int buildCodeLengths(const int32_t* counts, int32_t* lengths, int n, int maxLen);

// Canonical codes (RFC 1951), bit-reversed, from code lengths (0 = unused).
void canonicalCodes(const int32_t* lengths, DeflateHuffCode* codes, int n);

// The signal library's ascending index sort (zylsSortIndexAscend_32s_I,
// compiled in); its order among equal values fixes the tie-breaks of the code
// lengths.
inline void sortIndexAscend(int32_t* v, int32_t* idx, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        idx[i] = i;
    if (n > 1)
        ownsort::sortAll<true>(ownsort::Arrays<int32_t, true>{v, idx}, n);
}

} // namespace zyl::deflate
