// The kernel families of one precision behind the drivers: the mid and big
// kernels (the gathered kernel over the pass list of their layout), the
// large kernels, in both layouts. P names the precision's vector type,
// first-pass radices, twiddle groups, pass lists, limits and codelet tables
// (transform/pow2/fft_32f.cpp, fft_64f.cpp).
#pragma once

#include "transform/kernel/pow2.h"
#include "transform/pow2/large.h"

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

    template <bool Fwd>
    static void mid(const T* src, T* dst, int64_t n, const T* tw, const int32_t* br, T* w)
    {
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
