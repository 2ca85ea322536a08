// The first pass fused with the twiddle stages of the next two records: each
// lane's whole sub-transform of m2 m p values is built on the stack and
// stored once, so that the middle stage (whose span m p need not be a
// multiple of the vector width) never runs as a pass of its own with its
// masked tail vectors.
#pragma once

#include "transform/radix/passes.h"

#include <cstdint>

namespace zylfft {

// One twiddle stage run over each lane's rows (twiddleRows): the function,
// its stage table and roots.
template <class V, int Dir>
struct RowsStage {
    TwiddleRowsFn<V, Dir> run;
    const typename V::Elem* tw;
    OddRoots<typename V::Elem> g;
};

// Lane u (u < s2) is the sub-transform of m2 m p values whose inputs start
// at offset u: its m2 parts k2 start at u + s2 k2 and are those the fused
// pass of two stages computes (m butterflies of radix R, stride s = s2 m2,
// then the stage `second` of radix m and span p), into buf at k2 m p; then
// the stage `third` of radix m2 and span m p over the whole buffer. Lane u's
// results go to rows[u] .. rows[u] + m2 m p - 1, as firstPassFused and the
// twiddle pass of the third stage one after the other would leave them, with
// the same bits (every butterfly and twiddle product keeps its operations:
// twiddleRows broadcasts the twiddle the pass loads for that position).
// R, m, m2 = 2 .. kDftFusedRadixMax, m2 m p <= kDftFusedMax.
template <class V, int R, int Dir, class Src>
void firstPassFused3(const Src& srcRef, const SplitData<V>& dstRef, int64_t s2, int32_t m, int32_t m2,
                     const int64_t* rows, const OddRoots<typename V::Elem>& g, const RowsStage<V, Dir>& second,
                     const RowsStage<V, Dir>& third)
{
    constexpr int W = V::W;
    const int p = R > 0 ? R : g.r;
    constexpr int Zn = R > 0 ? R : kDftMaxRadix;
    // (Local copies: the vector stores may alias any memory.)
    const Src src = srcRef;
    const SplitData<V> dst = dstRef;
    const RowsStage<V, Dir> b2 = second, b3 = third;
    const int64_t s = s2 * m2, sm = s * m;
    const int mp = m * p;
    CV<V> z[Zn];
    CV<V> buf[kDftFusedMax];
    alignas(64) int64_t row[W] = {};
    auto lanesOf = [&](auto load) {
        for (int32_t k2 = 0; k2 < m2; ++k2) {
            CV<V>* const part = buf + k2 * mp;
            for (int32_t k = 0; k < m; ++k) {
                const int64_t at = s2 * k2 + s * k;
                #pragma GCC unroll 16
                for (int j = 0; j < p; ++j)
                    z[j] = load(at + sm * j);
                butterfly<V, R, Dir>(z, g);
                #pragma GCC unroll 16
                for (int q = 0; q < p; ++q)
                    part[k * p + q] = z[q];
            }
            b2.run(part, p, b2.tw, b2.g);
        }
        b3.run(buf, mp, b3.tw, b3.g);
    };
    // (The fused pass writes the work buffer, never its source, so a
    // partial last vector is the full one ending at s2.)
    if (s2 >= W) {
        for (int64_t u0 = 0; u0 < s2; u0 += W) {
            const int64_t u = tailStart(u0, s2, W);
            const Src from = src.at(u);
            lanesOf([&](int64_t at) { return from.loadAnyOrder(at); });
            #pragma GCC unroll 16
            for (int l = 0; l < W; ++l)
                row[l] = rows[u + Src::order(l)];
            storeRows<0>(dst, buf, m2 * mp, row, W);
        }
        return;
    }
    const int lanes = int(s2);
    lanesOf([&](int64_t at) { return src.loadN(at, lanes); });
    for (int l = 0; l < lanes; ++l)
        row[l] = rows[l];
    storeRows<0>(dst, buf, m2 * mp, row, lanes);
}

} // namespace zylfft
