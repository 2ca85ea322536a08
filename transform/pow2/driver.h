// The power-of-two compute drivers, one body for both precisions and both
// layouts: check the plan and the pointers, pick the kernel family by order,
// and scale after the mid and big kernels (the codelets, the large kernels
// and the fixed mid kernels scale by themselves). K names the precision's
// kernels and limits (transform/pow2/fft_32f.cpp, fft_64f.cpp).
#pragma once

#include "transform/pow2/tables.h"

namespace zylfft {

// Returns from a failed check before dst is written, then goes one way by order. With the single
// precision limits, orders up to 7 run a codelet, 8 to 16 the mid kernels, 17 and 18 the big ones,
// and 19 and up the large ones. Only the mid and big paths can reach the scaling at the end.
template <class K, bool Fwd>
StatusCode fftDriverInterleaved(const typename K::T* src, typename K::T* dst, const DftPlanPow2* plan,
                                uint8_t* work)
{
    using T = typename K::T;
    if (!plan)
        return StatusNullPointer;
    if (plan->kind != K::kindInterleaved)
        return StatusBadContext;
    const int order = plan->order;
    // Codelets take no working array, so a plan without workBytes passes up to codeletMax and is
    // refused above it. Past the codelets, workBytes is therefore positive and, by the check on
    // work below, work is not null.
    if (plan->workBytes <= 0 && order > K::codeletMax)
        return StatusNoMemory;
    if (!src || !dst)
        return StatusNullPointer;
    if (!work && plan->workBytes > 0)
        return StatusNullPointer;
    const bool scaled = Fwd ? plan->fwdScaled : plan->invScaled;
    const T scale = K::scale(plan);
    if (order <= K::codeletMax) {
        // Rows run inverse scaled, inverse plain, forward scaled, forward plain: a forward plan
        // with fwdScaled set takes row 2.
        K::codelets[Fwd ? (scaled ? 2 : 3) : (scaled ? 0 : 1)][order](src, dst, scale);
        return StatusOk;
    }
    T* w = plan->workBytes > 0 ? ownsAlign64(reinterpret_cast<T*>(work)) : nullptr;
    const int64_t n = int64_t(1) << order;
    if (order >= K::largeFrom) {
        K::template large<Fwd>(plan, src, dst, order, w);
        return StatusOk;
    }
    const T* tw = static_cast<const T*>(plan->twiddle);
    if (order >= K::bigFrom)
        K::template big<Fwd>(src, dst, n, tw, plan->bitrev, w);
    else {
        // A true result means dst already holds scaled values, so mulC must not follow it. Orders
        // past fixedMax return false with nothing done and go on to mid. Unscaled transforms go
        // straight to mid, which tries the fixed kernels itself.
        if constexpr (requires { K::midFoldsScale; })
            if (scaled && K::template midFixedInterleaved<Fwd, true>(src, dst, n, tw, plan->bitrev, w, scale))
                return StatusOk; // scaled by its last pass
        K::template mid<Fwd>(src, dst, n, tw, plan->bitrev, w);
    }
    // mulC counts reals, not complex values: order 10 has 1024 values, hence 2048 products.
    if (scaled)
        K::mulC(scale, dst, 2 * n);
    return StatusOk;
}

template <class K, bool Fwd>
StatusCode fftDriverSplit(const typename K::T* sre, const typename K::T* sim, typename K::T* dre,
                          typename K::T* dim, const DftPlanPow2* plan, uint8_t* work)
{
    using T = typename K::T;
    if (!plan)
        return StatusNullPointer;
    if (plan->kind != K::kindSplit)
        return StatusBadContext;
    const int order = plan->order;
    if (plan->workBytes <= 0 && order > K::codeletMax)
        return StatusNoMemory;
    if (!sre || !sim || !dre || !dim)
        return StatusNullPointer;
    if (!work && plan->workBytes > 0)
        return StatusNullPointer;
    const bool scaled = Fwd ? plan->fwdScaled : plan->invScaled;
    const T scale = K::scale(plan);
    if (order <= K::codeletMax) {
        K::codeletsSplit[Fwd ? (scaled ? 2 : 3) : (scaled ? 0 : 1)][order](sre, sim, dre, dim, scale);
        return StatusOk;
    }
    T* w = plan->workBytes > 0 ? ownsAlign64(reinterpret_cast<T*>(work)) : nullptr;
    const int64_t n = int64_t(1) << order;
    if (order >= K::largeFrom) {
        K::template largeSplit<Fwd>(plan, sre, sim, dre, dim, order, w);
        return StatusOk;
    }
    const T* tw = static_cast<const T*>(plan->twiddle);
    if (order >= K::bigFrom)
        K::template bigSplit<Fwd>(sre, sim, dre, dim, n, tw, plan->bitrev, w);
    else {
        if constexpr (requires { K::midFoldsScale; })
            if (scaled && K::template midFixedSplit<Fwd, true>(sre, sim, dre, dim, n, tw, plan->bitrev, w, scale))
                return StatusOk; // scaled by its last pass
        K::template midSplit<Fwd>(sre, sim, dre, dim, n, tw, plan->bitrev, w);
    }
    // Each part is an array of n reals of its own, so it takes two calls of n instead of one of 2
    // * n.
    if (scaled) {
        K::mulC(scale, dre, n);
        K::mulC(scale, dim, n);
    }
    return StatusOk;
}

} // namespace zylfft
