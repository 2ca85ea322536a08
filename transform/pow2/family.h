// The kernel families of one precision behind the drivers: the mid and big
// kernels (the gathered kernel over the pass list of their layout), the
// large kernels, in both layouts. P names the precision's vector type,
// first-pass radices, twiddle groups, pass lists, limits and codelet tables
// (transform/pow2/fft_32f.cpp, fft_64f.cpp).
#pragma once

#include "transform/kernel/pow2.h"
#include "transform/pow2/large.h"
#include "transform/pow2/mid.h"

#include <type_traits>

namespace zylfft {

constexpr int dirOf(bool fwd)
{
    return fwd ? -1 : 1;
}

inline int orderOf(int64_t n)
{
    int k = 0;
    while ((int64_t(1) << k) < n)
        ++k;
    return k;
}

template <class P>
struct Pow2Kernels : P {
    using T = typename P::T;
    using V = typename P::V;

    // The fixed mid kernels take the driver's scaling into their last pass
    // (midFixedInterleaved, midFixedSplit with Scaled): the same product of
    // each value, without a pass of its own.
    static constexpr bool midFoldsScale = true;

    // Stores through Out times the scale.
    template <class Out>
    struct ScaledStore {
        Out out;
        V s;
        ZYL_FFT_INLINE void store(int64_t i, const CV<V>& z) const { out.store(i, scaled(z, s)); }
    };

    // The mid orders up to the shape's fixedMax through their fixed
    // kernels; false for any other order. Interleaved output up to order 10
    // runs its working array in the lane order of the interleaving store
    // (InterleavedLanesIO) over the plan table's entries reordered to it.
    template <bool Fwd, bool Lanes, bool Scaled, int O, class In, class Out>
    static bool midFixed(int order, In in, T* tmp, Out out, const T* tw, const int32_t* br, T scale)
    {
        using S = MidShape<T>;
        if constexpr (O > S::fixedMax)
            return false;
        else if (order == O) {
            auto run = [&](auto o, const T* t) {
                using Lane = std::conditional_t<Lanes && O <= 10, V, NaturalLanes>;
                if constexpr (Scaled)
                    fftGatheredFixed<V, S::r1, dirOf(Fwd), S::g, O, S::s0, S::first, Lane>(
                        in, tmp, ScaledStore<decltype(o)>{o, V::set1(scale)}, t, br);
                else
                    fftGatheredFixed<V, S::r1, dirOf(Fwd), S::g, O, S::s0, S::first, Lane>(in, tmp, o, t, br);
            };
            if constexpr (Lanes && O <= 10)
                run(InterleavedLanesIO<V>{out.p}, kMidLaneRoots<T, O, S::s0, S::first, S::g, V::W, V>.v);
            else
                run(out, tw);
            return true;
        } else
            return midFixed<Fwd, Lanes, Scaled, O + 1>(order, in, tmp, out, tw, br, scale);
    }

    template <bool Fwd, bool Scaled = false>
    static bool midFixedInterleaved(const T* src, T* dst, int64_t n, const T* tw, const int32_t* br, T* w,
                                    T scale = T(1))
    {
        T* tmp = aligned64(dst) && src != dst ? dst : w;
        return midFixed<Fwd, true, Scaled, MidShape<T>::codeletMax + 1>(
            orderOf(n), InterleavedIO<V>{const_cast<T*>(src)}, tmp, InterleavedIO<V>{dst}, tw, br, scale);
    }
    template <bool Fwd, bool Scaled = false>
    static bool midFixedSplit(const T* sre, const T* sim, T* dre, T* dim, int64_t n, const T* tw,
                              const int32_t* br, T* w, T scale = T(1))
    {
        return midFixed<Fwd, false, Scaled, MidShape<T>::codeletMax + 1>(
            orderOf(n), SplitIO<V>{const_cast<T*>(sre), const_cast<T*>(sim)}, w, SplitIO<V>{dre, dim}, tw, br,
            scale);
    }

    template <bool Fwd>
    static void mid(const T* src, T* dst, int64_t n, const T* tw, const int32_t* br, T* w)
    {
        if (midFixedInterleaved<Fwd>(src, dst, n, tw, br, w))
            return;
        fftInterleaved<V, P::r1Mid, dirOf(Fwd), P::gMid>(src, dst, n, P::midPasses(n), tw, br, w, P::block);
    }
    template <bool Fwd>
    static void big(const T* src, T* dst, int64_t n, const T* tw, const int32_t* br, T* w)
    {
        fftInterleaved<V, P::r1Big, dirOf(Fwd), P::gBig>(src, dst, n, P::bigPasses(orderOf(n)), tw, br, w, P::block);
    }
    template <bool Fwd>
    static void large(const DftPlanPow2* plan, const T* src, T* dst, int order, T* w)
    {
        fftLargeInterleaved<V, dirOf(Fwd)>(plan, src, dst, order, w);
    }
    template <bool Fwd>
    static void midSplit(const T* sre, const T* sim, T* dre, T* dim, int64_t n, const T* tw, const int32_t* br, T* w)
    {
        if (midFixedSplit<Fwd>(sre, sim, dre, dim, n, tw, br, w))
            return;
        fftSplit<V, P::r1Mid, dirOf(Fwd), P::gMid>(sre, sim, dre, dim, n, P::midPasses(n), tw, br, w, P::block);
    }
    template <bool Fwd>
    static void bigSplit(const T* sre, const T* sim, T* dre, T* dim, int64_t n, const T* tw, const int32_t* br, T* w)
    {
        fftSplit<V, P::r1Big, dirOf(Fwd), P::gBig>(sre, sim, dre, dim, n, P::bigPasses(orderOf(n)), tw, br, w,
                                                   P::block);
    }
    template <bool Fwd>
    static void largeSplit(const DftPlanPow2* plan, const T* sre, const T* sim, T* dre, T* dim, int order, T* w)
    {
        fftLargeSplit<V, dirOf(Fwd)>(plan, sre, sim, dre, dim, order, w);
    }
};

} // namespace zylfft
