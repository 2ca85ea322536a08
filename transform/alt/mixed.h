// The second interface's factor-plan drivers over its interleaved passes:
// the first pass of the last factor into the working buffer, the twiddle
// passes of the stages from the innermost out, stage 0 into the
// destination; above 2000 values depth first, every sub-transform of at
// most 2000 values breadth first with the plan's block counts. The working
// buffer is the destination, or the work buffer for an in-place call.
//
// The stage factors are read where the spec holds them, in the first
// engine's split rows (the spec is that engine's record, shared so that
// either interface computes the other's specs); every butterfly does the
// same operations as the first engine's, so both give the same bits.
#pragma once

#include "transform/alt/dft.h"
#include "transform/alt/radix.h"
#include "transform/anylen/compute.h"

namespace zylfft::alt {

template <int Dir>
struct MixedRun {
    using F = SplitRowFactors<V8>;
    static constexpr int64_t kBlock = 2000;
    const DftPlanAny* plan;

    const DftFactorStage& st(int i) const { return plan->factors[i]; }
    OddRoots<float> roots(int i) const { return oddRootsOf<float>(st(i).radix, st(i).factorTable); }

    void first(const Zyl32fc* src, Zyl32fc* out, int32_t blocks) const
    {
        const int e = plan->lastStage;
        const int32_t p = st(e + 1).radix;
        firstOf<V8, Dir>(p)(src, st(e).stride, out, st(e).radix, blocks, plan->permutation,
                            oddRootsOf<float>(p, st(e + 1).factorTable));
    }
    void pass(const Zyl32fc* in, Zyl32fc* out, int h, int64_t blocks) const
    {
        const F f{static_cast<const float*>(st(h).stageTable), st(h).remaining};
        twiddleOf<V8, Dir, F>(st(h).radix)(in, out, st(h).remaining, blocks, f, roots(h));
    }
    // Stages e .. low breadth first, the plan's block counts.
    void loop(const Zyl32fc* src, Zyl32fc* out, int low) const
    {
        const int e = plan->lastStage;
        first(src, out, st(e).blockFactor);
        for (int h = e; h >= low; --h)
            pass(out, out, h, st(h).blockFactor);
    }
    // The sub-transform of stage h (depth first above the block size).
    void blocked(const Zyl32fc* src, Zyl32fc* out, int h) const
    {
        const int e = plan->lastStage;
        const int64_t L = int64_t(st(h).radix) * st(h).remaining;
        if (L > kBlock && h < e) {
            for (int32_t k = 0; k < st(h).radix; ++k)
                blocked(src + int64_t(k) * st(h).stride, out + int64_t(k) * st(h).remaining, h + 1);
            pass(out, out, h, 1);
        } else if (h == e) {
            first(src, out, 1);
            pass(out, out, e, 1);
        } else {
            loop(src, out, h);
        }
    }
    void run(const Zyl32fc* src, Zyl32fc* dst, uint8_t* work) const
    {
        const int64_t n = plan->length;
        Zyl32fc* w = src == dst ? reinterpret_cast<Zyl32fc*>(work) : dst;
        const int e = plan->lastStage;
        if (e == 0) {
            first(src, w, 1);
        } else if (n <= kBlock) {
            loop(src, w, 1);
        } else {
            for (int32_t k = 0; k < st(0).radix; ++k)
                blocked(src + k, w + int64_t(k) * st(0).remaining, 1);
        }
        pass(w, dst, 0, 1);
    }
};

} // namespace zylfft::alt
