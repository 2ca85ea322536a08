// The kernel families of one precision behind the drivers: the mid and big
// kernels (the gathered kernel over the pass list of their layout), the
// large kernels, in both layouts. P names the precision's vector type,
// first-pass radices, twiddle groups, pass lists, limits and codelet tables
// (transform/pow2/fft_32f.cpp, fft_64f.cpp).
#pragma once

#include "transform/kernel/pow2.h"
#include "transform/pow2/large.h"
#include "transform/pow2/mid.h"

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

    // The mid orders up to the shape's fixedMax through their fixed
    // kernels; false for any other order. Interleaved output up to order 10
    // runs its working array in the lane order of the interleaving store
    // (InterleavedLanesIO) over the plan table's entries reordered to it.
    template <bool Fwd, bool Lanes, int O, class In, class Out>
    static bool midFixed(int order, In in, T* tmp, Out out, const T* tw, const int32_t* br)
    {
        using S = MidShape<T>;
        if constexpr (O > S::fixedMax)
            return false;
        else if (order == O) {
            if constexpr (Lanes && O <= 10)
                fftGatheredFixed<V, S::r1, dirOf(Fwd), S::g, O, S::s0, S::first, V>(
                    in, tmp, InterleavedLanesIO<V>{out.p}, kMidLaneRoots<T, O, S::s0, S::first, S::g, V::W, V>.v,
                    br);
            else
                fftGatheredFixed<V, S::r1, dirOf(Fwd), S::g, O, S::s0, S::first>(in, tmp, out, tw, br);
            return true;
        } else
            return midFixed<Fwd, Lanes, O + 1>(order, in, tmp, out, tw, br);
    }

    template <bool Fwd>
    static void mid(const T* src, T* dst, int64_t n, const T* tw, const int32_t* br, T* w)
    {
        T* tmp = aligned64(dst) && src != dst ? dst : w;
        if (midFixed<Fwd, true, MidShape<T>::codeletMax + 1>(orderOf(n), InterleavedIO<V>{const_cast<T*>(src)}, tmp,
                                                              InterleavedIO<V>{dst}, tw, br))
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
        if (midFixed<Fwd, false, MidShape<T>::codeletMax + 1>(orderOf(n), SplitIO<V>{const_cast<T*>(sre), const_cast<T*>(sim)},
                                                        w, SplitIO<V>{dre, dim}, tw, br))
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
