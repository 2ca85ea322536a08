// Huffman tables from symbol counts: the length-limited construction, the
// canonical codes, and zylsDeflateLZ77FastestGenHuffTable_8u.
#include "compress/deflate/huffbuild.h"

#include "compress/deflate/codes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zyl::deflate {

// A stand-in for zylsSortIndexAscend_32s_I (the signal library's index sort,
// which the compression library compiles in): the same integer scheme, so the
// same order of equal values.
void sortIndexAscend(int32_t* v, int32_t* idx, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        idx[i] = i;
    if (n < 2)
        return;
    const auto swap = [&](int32_t a, int32_t b) {
        std::swap(v[a], v[b]);
        std::swap(idx[a], idx[b]);
    };
    struct Part {
        int32_t lo, hi;
    };
    Part stack[64];
    int top = 0; // stack[0] is the end marker
    int32_t lo = 0, hi = n - 1;
    for (;;) {
        if (hi - lo + 1 > 9) {
            const int32_t m = lo + (hi - lo + 1) / 2;
            if (v[lo] < v[lo + 1])
                swap(lo, lo + 1);
            if (v[lo] > v[m])
                swap(lo, m);
            if (v[lo] > v[hi])
                swap(lo, hi);
            if (v[m] > v[hi])
                swap(m, hi);
            const int32_t pv = v[m];
            int32_t i = lo + 1, j = hi;
            for (;;) {
                while (i < j && v[i] <= pv)
                    ++i;
                while (j > i && v[j] > pv)
                    --j;
                if (i == j)
                    break;
                swap(i, j);
            }
            int32_t k = i - 1;
            while (v[k] == pv && k > lo)
                --k;
            // Left part lo..k, right part i..hi: the larger one waits.
            if (k - lo < hi - i) {
                if (k == lo) {
                    lo = i;
                } else {
                    stack[++top] = {i, hi};
                    hi = k;
                }
            } else {
                if (i == hi) {
                    hi = k;
                } else {
                    stack[++top] = {lo, k};
                    lo = i;
                }
            }
            continue;
        }
        while (hi > lo) {
            int32_t best = lo;
            for (int32_t t = lo + 1; t <= hi; ++t)
                if (v[t] >= v[best])
                    best = t;
            swap(best, hi);
            --hi;
        }
        if (top == 0)
            return;
        lo = stack[top].lo;
        hi = stack[top].hi;
        --top;
    }
}

namespace {

// One attempt: Huffman merging of the weights counts + k (saturated, zeros
// taken as 1) with the tie order of the index sort; returns the longest
// length.
int attempt(const int32_t* counts, int32_t* lengths, int n, int64_t k)
{
    int32_t w[288], sym[288];
    int64_t weight[288];
    int32_t group[288];   // group (by a member symbol) of each node
    int32_t next[288];    // members of a group as a list
    int32_t first[288], last[288];
    for (int i = 0; i < n; ++i) {
        const int64_t x = std::min<int64_t>(int64_t(counts[i]) + k, INT32_MAX);
        w[i] = x == 0 ? 1 : int32_t(x);
        lengths[i] = 1;
    }
    sortIndexAscend(w, sym, n);
    for (int i = 0; i < n; ++i) {
        weight[i] = w[i];
        group[i] = sym[i];
        first[sym[i]] = last[sym[i]] = sym[i];
        next[sym[i]] = -1;
    }
    for (int r = 1; r <= n - 2; ++r) {
        const int32_t ga = group[r - 1], gb = group[r];
        next[last[gb]] = first[ga];
        last[gb] = last[ga];
        for (int32_t s = first[gb]; s >= 0; s = next[s])
            ++lengths[s];
        const int64_t sum = weight[r - 1] + weight[r];
        // The new node goes before the first later node of at least its
        // weight.
        const int t = int(std::lower_bound(weight + r + 1, weight + n, sum) - weight);
        std::memmove(&weight[r], &weight[r + 1], size_t(t - 1 - r) * sizeof(weight[0]));
        std::memmove(&group[r], &group[r + 1], size_t(t - 1 - r) * sizeof(group[0]));
        weight[t - 1] = sum;
        group[t - 1] = gb;
    }
    int longest = 0;
    for (int i = 0; i < n; ++i)
        longest = std::max(longest, lengths[i]);
    return longest;
}

} // namespace

int buildCodeLengths(const int32_t* counts, int32_t* lengths, int n, int maxLen)
{
    for (int64_t k = 0; k < 4096; ++k)
        if (attempt(counts, lengths, n, k) <= maxLen)
            return 0;
    // Larger raises flatten the weights further; at 2^32 every weight
    // saturates and the tree is balanced (at most 9 levels for 286 symbols).
    for (int64_t k = 8192; k <= (int64_t(1) << 32); k *= 2)
        if (attempt(counts, lengths, n, k) <= maxLen)
            break;
    return 1;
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
