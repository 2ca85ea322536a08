// Block-sort engines: range sorter and prefix doubling (see blocksort.h).
#include "compress/bzip2/blocksort.h"

#include <cstring>
#include <utility>

namespace {

// The byte swap turns a little-endian load into a number that orders as the bytes do: 01 00 00 00
// becomes 0x01000000, above 00 FF FF FF as 0x00FFFFFF.
inline uint32_t be32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return __builtin_bswap32(v);
}

// Shell-sort gaps; each pass uses the gaps below the range length.
constexpr int64_t kGaps[] = {1,       4,        10,       23,        57,        132,       301,
                             701,     1750,     5250,     15750,     47250,     141750,    425250,
                             1275750, 3827250,  11481750, 34445250,  103335750, 310007250, 930021750};

// Rotation a greater than rotation b, compared from depth on, eight bytes a
// step. With a budget, the bytes passed in whole equal four-byte words are
// spent.
inline bool ownsRotGreater(const uint8_t* text, int32_t len, int32_t a, int32_t b, int32_t depth, int64_t* budget)
{
    // The doubled text lets a rotation be read straight on without wrapping. The first depth bytes
    // are known to be equal and are skipped.
    const uint8_t* pa = text + a + depth;
    const uint8_t* pb = text + b + depth;
    const int64_t n = len - depth;
    int64_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t wa, wb;
        std::memcpy(&wa, pa + i, 8);
        std::memcpy(&wb, pb + i, 8);
        if (wa != wb) {
            // Swapped so that the first differing byte decides. With 32 or more leading zero bits
            // in the XOR, the first four bytes match: a difference at byte 13 has i = 8 and adds
            // 4, spending 12, while one at byte 10 spends 8.
            wa = __builtin_bswap64(wa);
            wb = __builtin_bswap64(wb);
            // Whole equal four-byte words before the difference count too.
            if (*budget >= 0)
                *budget -= i + ((__builtin_clzll(wa ^ wb) >> 5) << 2);
            return wa > wb;
        }
    }
    for (; i + 4 <= n; i += 4) {
        const uint32_t wa = be32(pa + i), wb = be32(pb + i);
        if (wa != wb) {
            if (*budget >= 0)
                *budget -= i;
            return wa > wb;
        }
    }
    // Up to three tail bytes are compared below without being charged.
    if (*budget >= 0)
        *budget -= i;
    for (; i < n; ++i)
        if (pa[i] != pb[i])
            return pa[i] > pb[i];
    return false;
}

// Insertion passes with the gaps; false when the budget ran out (the range
// is then a permutation of its entries).
bool ownsShellSort(const uint8_t* text, int32_t len, int32_t* order, int32_t lo, int32_t hi, int32_t depth,
                   int64_t* budget)
{
    const int64_t n = int64_t(hi) - lo + 1;
    // Must be noted before the first comparison, because a spent budget and no budget look the
    // same afterwards: both are negative.
    const bool budgeted = *budget >= 0;
    int g = 0;
    // Climbs to a starting gap below n: n = 12 starts at 10, n = 10 at 4.
    while (kGaps[g + 1] < n && g + 1 < int(sizeof kGaps / sizeof kGaps[0]) - 1)
        ++g;
    for (; g >= 0; --g) {
        const int64_t h = kGaps[g];
        if (h >= n)
            continue;
        for (int64_t i = lo + h; i <= hi; ++i) {
            const int32_t v = order[i];
            int64_t j = i;
            while (j - h >= lo && ownsRotGreater(text, len, order[j - h], v, depth, budget)) {
                order[j] = order[j - h];
                j -= h;
                if (budgeted && *budget < 0)
                    break;
            }
            // v goes back before the budget test below, or an early return would leave one entry
            // twice and lose another.
            order[j] = v;
            if (budgeted && *budget < 0)
                return false;
        }
    }
    return true;
}

// A range has one depth, so one-byte and four-byte keys are never compared with each other.
inline uint32_t ownsKey(const uint8_t* text, int32_t pos, int32_t depth)
{
    return depth < 6 ? text[pos + depth] : be32(text + pos + depth);
}

// Bounds are inclusive, and the rotations in order[lo..hi] agree in their first depth bytes.
struct Range {
    int32_t lo, hi, depth;
};

} // namespace

void ownsBwtRangeSort(const uint8_t* text, int32_t len, int32_t* order, int32_t lo, int32_t hi, int32_t depth,
                      int64_t* budget)
{
    const bool budgeted = *budget >= 0;
    constexpr int kStack = 64;
    Range stack[kStack];
    int sp = 0;
    stack[sp++] = {lo, hi, depth};
    while (sp > 0) {
        const Range r = stack[--sp];
        // At depth len the rotations are equal throughout and need no order; four-byte steps can
        // carry depth past len.
        if (r.depth >= len || r.hi <= r.lo)
            continue;
        const int32_t n = r.hi - r.lo + 1;
        // Partitioning does not charge the budget, so budgeted ranges of depth 14 or more go to
        // the shell sort, which does. The stack test keeps room for the three parts pushed below:
        // sp is then at most 61, and 64 fit.
        if (n < 12 || (budgeted && r.depth >= 14) || sp > kStack - 3) {
            if (!ownsShellSort(text, len, order, r.lo, r.hi, r.depth, budget))
                return;
            continue;
        }
        // Three-way partition around the median key of first, middle, last.
        const uint32_t a = ownsKey(text, order[r.lo], r.depth);
        const uint32_t b = ownsKey(text, order[r.lo + (r.hi - r.lo) / 2], r.depth);
        const uint32_t c = ownsKey(text, order[r.hi], r.depth);
        // Median of three: keys 5, 9, 7 give 7. The pivot is a key of the range, so the equal part
        // is never empty and the outer parts are smaller than the range, which makes the loop end.
        const uint32_t pivot = a < b ? (b < c ? b : (a < c ? c : a)) : (a < c ? a : (b < c ? c : b));
        // Keys in [r.lo, lt) are below the pivot, [lt, i) equal it, (gt, r.hi] are above and [i,
        // gt] are unread. A swap with gt leaves i alone because the entry brought in has not been
        // looked at.
        int32_t lt = r.lo, i = r.lo, gt = r.hi;
        while (i <= gt) {
            const uint32_t k = ownsKey(text, order[i], r.depth);
            if (k < pivot)
                std::swap(order[lt++], order[i++]);
            else if (k > pivot)
                std::swap(order[i], order[gt--]);
            else
                ++i;
        }
        Range parts[3] = {{r.lo, lt - 1, r.depth},
                          {lt, gt, r.depth + (r.depth < 6 ? 1 : 4)},
                          {gt + 1, r.hi, r.depth}};
        // Larger ranges lower on the stack, the smallest taken next.
        auto size = [](const Range& x) { return x.hi - x.lo; };
        if (size(parts[0]) < size(parts[1]))
            std::swap(parts[0], parts[1]);
        if (size(parts[1]) < size(parts[2]))
            std::swap(parts[1], parts[2]);
        if (size(parts[0]) < size(parts[1]))
            std::swap(parts[0], parts[1]);
        for (const Range& p : parts)
            if (p.hi > p.lo)
                stack[sp++] = p;
    }
    // Callers can take a negative value for exhaustion just when they passed in 0 or more.
    if (!budgeted)
        *budget = -1;
}

namespace {

// Sorts order[lo..hi] with its keys by key: three-way quicksort, ranges of
// at most 9 entries by moving the first largest key to the end.
void ownsSortByKey(int32_t* order, int32_t* key, int32_t lo, int32_t hi)
{
    struct R {
        int32_t lo, hi;
    };
    R stack[64];
    int sp = 0;
    stack[sp++] = {lo, hi};
    while (sp > 0) {
        R r = stack[--sp];
        // Going on with the smaller part, at most half the range, keeps the stack to about log2 of
        // the length.
        while (r.hi - r.lo + 1 > 9 && sp < 62) {
            const int32_t pivot = key[r.lo + (r.hi - r.lo) / 2];
            int32_t lt = r.lo, i = r.lo, gt = r.hi;
            while (i <= gt) {
                if (key[i] < pivot) {
                    std::swap(key[lt], key[i]);
                    std::swap(order[lt++], order[i++]);
                } else if (key[i] > pivot) {
                    std::swap(key[i], key[gt]);
                    std::swap(order[i], order[gt--]);
                } else {
                    ++i;
                }
            }
            // Keep the larger part for later, go on with the smaller.
            const R left{r.lo, lt - 1}, right{gt + 1, r.hi};
            if (left.hi - left.lo > right.hi - right.lo) {
                stack[sp++] = left;
                r = right;
            } else {
                stack[sp++] = right;
                r = left;
            }
        }
        for (int32_t end = r.hi; end > r.lo; --end) {
            int32_t m = r.lo;
            for (int32_t j = r.lo + 1; j <= end; ++j)
                if (key[j] > key[m])
                    m = j;
            std::swap(key[m], key[end]);
            std::swap(order[m], order[end]);
        }
    }
}

} // namespace

void ownsBwtPrefixDoubling(const uint8_t* block, int32_t len, uint8_t* dst, int32_t* pIndex, int32_t* work)
{
    int32_t count[256] = {};
    for (int32_t i = 0; i < len; ++i)
        ++count[block[i]];
    int distinct = 0;
    for (int32_t c : count)
        distinct += c != 0;
    // With fewer than two distinct bytes the rotations are all equal, so the block is its own
    // transform.
    if (distinct < 2) {
        std::memcpy(dst, block, size_t(len));
        *pIndex = 0;
        return;
    }
    // group is read at a group's first place: a positive size is still unsorted, a negative one
    // counts finished places. The larger offsets are 64-bit, as 3 * len could pass int32.
    int32_t* order = work;
    int32_t* group = work + len;
    int32_t* rank = work + 2 * int64_t(len);
    int32_t* key = work + 3 * int64_t(len);
    int32_t start[256];
    for (int32_t c = 0, s = 0; c < 256; ++c) {
        start[c] = s;
        s += count[c];
    }
    int32_t fill[256];
    std::memcpy(fill, start, sizeof fill);
    // Counting sort by first byte. For "banana" the starts are a 0, b 3, n 4, so order becomes 1 3
    // 5 0 2 4.
    for (int32_t i = 0; i < len; ++i)
        order[fill[block[i]]++] = i;
    // A rank is the first place of its group, so rotations not yet told apart share one.
    for (int32_t i = 0; i < len; ++i)
        rank[i] = start[block[i]];
    for (int c = 0; c < 256; ++c)
        if (count[c])
            group[start[c]] = count[c] == 1 ? -1 : count[c];
    bool unfinished = true;
    // Groups agree in at least their first h bytes, and sorting by the rank of the rotation h
    // further on doubles that. Groups left once h reaches len are equal rotations, whose order
    // does not change dst.
    for (int64_t h = 1; h < len && unfinished; h *= 2) {
        unfinished = false;
        int32_t k = 0;
        int32_t runStart = -1;
        while (k < len) {
            const int32_t g = group[k];
            if (g < 0) {
                // Finished entries: merge neighbouring runs into one.
                if (runStart < 0)
                    runStart = k;
                else
                    group[runStart] += g;
                k -= g;
                continue;
            }
            runStart = -1;
            const int32_t end = k + g;
            // Keys for the whole group are taken before its ranks change below. In "banana" with h
            // = 1, rotations 1, 3, 5 get keys 4, 4, 3, so 5 moves to place 0 while 1 and 3 share
            // rank 1.
            for (int32_t j = k; j < end; ++j)
                key[j] = rank[(order[j] + h) % len];
            ownsSortByKey(order, key, k, end - 1);
            for (int32_t s = k; s < end;) {
                int32_t e = s + 1;
                while (e < end && key[e] == key[s])
                    ++e;
                for (int32_t j = s; j < e; ++j)
                    rank[order[j]] = s;
                if (e - s == 1) {
                    group[s] = -1;
                } else {
                    group[s] = e - s;
                    unfinished = true;
                }
                s = e;
            }
            k = end;
        }
    }
    for (int32_t k = 0; k < len; ++k) {
        const int32_t p = order[k];
        // Rotations are cyclic, so the last byte precedes rotation 0. "banana" ends with order 5 3
        // 1 0 4 2, giving nnbaaa and index 3.
        if (p == 0) {
            *pIndex = k;
            dst[k] = block[len - 1];
        } else {
            dst[k] = block[p - 1];
        }
    }
}
