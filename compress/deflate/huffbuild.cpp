// Huffman tables from symbol counts: the length-limited construction, the
// canonical codes, and zylsDeflateLZ77FastestGenHuffTable_8u.
#include "compress/deflate/huffbuild.h"

#include "compress/deflate/codes.h"

#include <algorithm>
#include <cstdint>

namespace zyl::deflate {

namespace {

// Huffman merging of n >= 2 leaves, given by their weights in sorted order
// and their symbols (the tie order of the index sort).
//
// The merging works on the sorted array of nodes: the two first nodes merge,
// and the new node goes before the first remaining node of at least its
// weight. The array stays sorted, and at equal weights a merged node comes
// before every leaf and every older merged node. So the leaves, in their
// sorted order, and the merged nodes, kept sorted with the newest first at
// equal weights, are two sequences whose ordered merge is the array; the
// first two nodes are taken from their fronts.
//
// With lengths null only the longest length is found (each merged node
// carries its height); otherwise every symbol's length is written (each
// merged node carries its group of symbols, all of whose lengths grow by one
// at every merge; the final merge into the root is not made, the initial
// length 1 stands for it). Returns the longest length.
int merge(const int64_t* w, const int32_t* sym, int n, int32_t* lengths)
{
    // Each sum is at least every remaining merged weight, so a new node goes
    // before the remaining nodes of the last run of equal weights (or starts
    // a run): each run is a stack, taken from its top, and the runs are
    // taken in order. This keeps the insertion order without shifting.
    int64_t iw[288];      // merged nodes by run: weights
    int32_t ig[288] = {}; // and groups (by a member symbol), or heights
    struct Run {
        int32_t start, top;
    } runs[288];
    int32_t next[288]; // members of a group as a list
    int32_t first[288], last[288];
    if (lengths)
        for (int i = 0; i < n; ++i) {
            lengths[i] = 1;
            first[sym[i]] = last[sym[i]] = sym[i];
            next[sym[i]] = -1;
        }
    int li = 0, rh = 0, rt = -1; // front and last run
    const auto take = [&](int64_t& weight) {
        const bool merged = rh <= rt && runs[rh].top > runs[rh].start;
        if (li < n && (!merged || w[li] < iw[runs[rh].top - 1])) {
            weight = w[li];
            return lengths ? sym[li++] : (++li, 0);
        }
        const int32_t at = --runs[rh].top;
        if (runs[rh].top == runs[rh].start && rh < rt)
            ++rh;
        weight = iw[at];
        return ig[at];
    };
    for (int r = 1; r <= n - 2; ++r) {
        int64_t wa, wb;
        const int32_t a = take(wa), b = take(wb);
        int32_t g;
        if (lengths) {
            next[last[b]] = first[a];
            last[b] = last[a];
            for (int32_t s = first[b]; s >= 0; s = next[s])
                ++lengths[s];
            g = b;
        } else {
            g = 1 + std::max(a, b);
        }
        const int64_t sum = wa + wb;
        if (rt < 0 || runs[rt].top == runs[rt].start || iw[runs[rt].top - 1] != sum) {
            const int32_t end = rt < 0 ? 0 : runs[rt].top;
            if (rt >= 0 && runs[rt].top == runs[rt].start)
                runs[rt] = {end, end}; // an empty last run starts afresh
            else
                runs[++rt] = {end, end};
            if (runs[rh].top == runs[rh].start && rh < rt)
                ++rh;
        }
        iw[runs[rt].top] = sum;
        ig[runs[rt].top++] = g;
    }
    int longest = 0;
    if (lengths) {
        for (int i = 0; i < n; ++i)
            longest = std::max(longest, lengths[i]);
    } else {
        int64_t x;
        const int32_t a = take(x), b = take(x);
        longest = 1 + std::max(a, b);
    }
    return longest;
}

// The leaves of one attempt: weights counts + k (saturated, zeros taken as
// 1) in the order of the index sort.
struct Leaves {
    int64_t w[288];
    int32_t sym[288];
    void sort(const int32_t* counts, int n, int64_t k)
    {
        int32_t v[288];
        for (int i = 0; i < n; ++i) {
            const int64_t x = std::min<int64_t>(int64_t(counts[i]) + k, INT32_MAX);
            v[i] = x == 0 ? 1 : int32_t(x);
        }
        sortIndexAscend(v, sym, n);
        for (int i = 0; i < n; ++i)
            w[i] = v[i];
    }
};

} // namespace

int buildCodeLengths(const int32_t* counts, int32_t* lengths, int n, int maxLen)
{
    // Adding the same k >= 1 to counts that are not negative keeps their
    // order and their ties (as long as nothing saturates), and so the order
    // the index sort gives: one sort serves every such attempt.
    int32_t lowest = INT32_MAX, highest = INT32_MIN;
    for (int i = 0; i < n; ++i) {
        lowest = std::min(lowest, counts[i]);
        highest = std::max(highest, counts[i]);
    }
    Leaves leaves, shared;
    bool haveShared = false;
    const auto leavesFor = [&](int64_t k) -> const Leaves& {
        if (k >= 1 && lowest >= 0 && int64_t(highest) + k <= INT32_MAX) {
            if (!haveShared) {
                shared.sort(counts, n, 1);
                haveShared = true;
            }
            for (int i = 0; i < n; ++i)
                leaves.w[i] = int64_t(counts[shared.sym[i]]) + k;
            std::copy(shared.sym, shared.sym + n, leaves.sym);
        } else {
            leaves.sort(counts, n, k);
        }
        return leaves;
    };
    for (int64_t k = 0; k < 4096; ++k) {
        const Leaves& l = leavesFor(k);
        if (merge(l.w, l.sym, n, nullptr) <= maxLen) {
            merge(l.w, l.sym, n, lengths);
            return 0;
        }
    }
    // Larger raises flatten the weights further; at 2^32 every weight
    // saturates and the tree is balanced (at most 9 levels for 286 symbols).
    for (int64_t k = 8192;; k *= 2) {
        const Leaves& l = leavesFor(k);
        if (merge(l.w, l.sym, n, nullptr) <= maxLen || k >= (int64_t(1) << 32)) {
            merge(l.w, l.sym, n, lengths);
            return 1;
        }
    }
}

void canonicalCodes(const int32_t* lengths, DeflateHuffCode* codes, int n)
{
    int lo = 16, hi = 0;
    for (int i = 0; i < n; ++i)
        if (lengths[i] > 0) {
            lo = std::min(lo, lengths[i]);
            hi = std::max(hi, lengths[i]);
        }
    for (int i = 0; i < n; ++i)
        codes[i] = {0, uint16_t(lengths[i])};
    uint32_t code = 0;
    for (int len = lo; len <= hi; ++len) {
        for (int i = 0; i < n; ++i)
            if (lengths[i] == len) {
                codes[i].code = uint16_t(reverseBits(code, len));
                ++code;
            }
        code <<= 1;
    }
}

} // namespace zyl::deflate

extern "C" ZYLCOMPRESS_API StatusCode zylsDeflateLZ77FastestGenHuffTable_8u(const int32_t* pLitLenStat,
    const int32_t* pDistStat, DeflateHuffCode* pLitLenCodes, DeflateHuffCode* pDistCodes)
{
    using namespace zyl::deflate;
    if (!pLitLenStat || !pDistStat || !pLitLenCodes || !pDistCodes)
        return StatusNullPointer;
    int32_t lit[kLitLenSymbols], dist[kDistCodes];
    const int r1 = buildCodeLengths(pLitLenStat, lit, kLitLenSymbols, 15);
    const int r2 = buildCodeLengths(pDistStat, dist, kDistCodes, 9);
    canonicalCodes(lit, pLitLenCodes, kLitLenSymbols);
    canonicalCodes(dist, pDistCodes, kDistCodes);
    return r1 == 0 && r2 == 0 ? StatusOk : StatusError;
}
