// The shape of the mid kernels by precision (vector width, first-pass
// radix, twiddle groups, block, pass list and the orders they serve), shared
// by the power-of-two drivers (transform/pow2/fft_32f.cpp, fft_64f.cpp) and
// by the transforms that run a mid kernel through source and destination
// adaptors of their own: the chirp-z path of the any-length plans forms its
// products as its inner transforms read and write.
#pragma once

#include "transform/kernel/pow2.h"
#include "transform/pow2/plan.h"

#include <cstdint>

namespace zylfft {

template <class T>
struct MidShape;

template <>
struct MidShape<float> {
    using V = Vec<float, 8>;
    static constexpr int codeletMax = 7, bigFrom = 17, r1 = 16, g = 16;
    static constexpr int64_t block = 2048; // values (16 KiB)
    // The pass list's first span and table origin; orders up to fixedMax
    // (n within one block) run fftGatheredFixed.
    static constexpr int s0 = 16, first = 0, fixedMax = 11;
    static PassList passes(int64_t n) { return passesMid(n, s0, first); }
};

template <>
struct MidShape<double> {
    using V = Vec<double, 4>;
    static constexpr int codeletMax = 6, bigFrom = 16, r1 = 8, g = 8;
    static constexpr int64_t block = 1024; // values (16 KiB)
    static constexpr int s0 = 8, first = 8, fixedMax = 10;
    static PassList passes(int64_t n) { return passesMid(n, s0, first); }
};

static_assert((int64_t(1) << MidShape<float>::fixedMax) <= MidShape<float>::block);
static_assert((int64_t(1) << MidShape<double>::fixedMax) <= MidShape<double>::block);

// Whether a plan of this order runs the mid kernel.
template <class T>
constexpr bool midOrder(int order)
{
    return order > MidShape<T>::codeletMax && order < MidShape<T>::bigFrom;
}

// One unscaled transform of a mid order with the plan's tables: the first
// pass reads through in, the passes run in tmp (2^order values in the
// working layout, 64-byte aligned), the last pass writes through out, which
// may store into tmp itself.
template <class T, int Dir, class In, class Out>
void fftMidWith(In in, T* tmp, Out out, const DftPlanPow2* plan)
{
    using S = MidShape<T>;
    const int64_t n = int64_t(1) << plan->order;
    fftGathered<typename S::V, S::r1, Dir, S::g>(in, tmp, out, n, S::passes(n), static_cast<const T*>(plan->twiddle),
                                                 plan->bitrev, S::block);
}

} // namespace zylfft
