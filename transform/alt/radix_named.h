// The named radix kernels of one direction over the passes of radix.h:
// dedicated first and twiddle passes read the grouped factor layout, the
// generic ones the radix table's roots and the row layout.
#pragma once

#include "transform/alt/dft.h"
#include "transform/alt/radix.h"

namespace zylfft::alt {

template <int R, int Dir>
inline void first(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                  const int32_t* perm)
{
    firstPass<V8, R, Dir>(src, stride, dst, count, blocks, perm, {R, nullptr, nullptr});
}

template <int R, int Dir>
inline void twiddled(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks, const Zyl32fc* twiddles)
{
    twiddlePass<V8, R, Dir>(src, dst, count, blocks, GroupedFactors<V8>{reinterpret_cast<const float*>(twiddles), R},
                            {R, nullptr, nullptr});
}

// One block, no permutation; radices up to 16 take their own butterfly,
// odd ones above it the run-time one over the table's roots.
template <int Dir>
inline void anyFirst(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t radix, int32_t count,
                     const void* table)
{
    if (!served(radix))
        return;
    float cs[kDftMaxRadix], sn[kDftMaxRadix];
    const OddRoots<float> g = radix > 16 ? rootsOf(radix, static_cast<const Zyl32fc*>(table), cs, sn)
                                         : OddRoots<float>{radix, nullptr, nullptr};
    const int32_t zero = 0;
    firstOf<V8, Dir>(radix)(src, stride, dst, count, 1, &zero, g);
}

template <int Dir>
inline void anyTwiddle(const Zyl32fc* src, Zyl32fc* dst, int32_t radix, int32_t count, const void* table,
                       const Zyl32fc* twiddles)
{
    if (!served(radix))
        return;
    float cs[kDftMaxRadix], sn[kDftMaxRadix];
    const OddRoots<float> g = radix > 16 ? rootsOf(radix, static_cast<const Zyl32fc*>(table), cs, sn)
                                         : OddRoots<float>{radix, nullptr, nullptr};
    using F = RowFactors<V8>;
    twiddleOf<V8, Dir, F>(radix)(src, dst, count, 1, F{reinterpret_cast<const float*>(twiddles), radix}, g);
}

} // namespace zylfft::alt
