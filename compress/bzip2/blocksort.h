// The two block-sort engines of the Burrows-Wheeler transform.
//
// The range sorter orders a range of the order array (rotation start
// positions) by direct comparison of rotations that share their first
// `depth` bytes: a multikey quicksort on one-byte keys (four-byte keys from
// depth 6 on) that hands short or deep ranges to a shell sort. With a budget
// of bytes to compare (a value of 0 or more) it gives up once the budget
// falls below 0; a negative budget means none applies.
//
// The prefix-doubling sort orders all rotations by ranks of prefixes of
// doubling length, in time that depends only on the block length, and
// writes the transform itself.
#pragma once

#include <cstdint>

// text: the block stored twice, followed by at least 3 more bytes of it (the
// four-byte keys read up to 3 bytes past a rotation). Sorts order[lo..hi].
void ownsBwtRangeSort(const uint8_t* text, int32_t len, int32_t* order, int32_t lo, int32_t hi, int32_t depth,
                      int64_t* budget);

// Transform of block (len bytes) into dst with the primary index, using
// four arrays of len int32 in work (4-byte aligned).
void ownsBwtPrefixDoubling(const uint8_t* block, int32_t len, uint8_t* dst, int32_t* pIndex, int32_t* work);
