// Reference values computed once for a set of arguments and shared by every
// slot of a function: accuracy sweeps of three accuracy levels then pay for
// one MPFR evaluation per argument.
#pragma once

#include "exp_check.h"

#include <vector>

namespace vmtest {

#if defined(ZYL_HAVE_MPFR)

template <class F>
class RefSet {
public:
    RefSet(const std::vector<F>& xs, MpfrFn ref) : xs_(xs), refs_(xs.size())
    {
        VmRef x(64);
        for (size_t i = 0; i < xs.size(); ++i) {
            mpfr_init2(refs_[i], 160);
            setRef(x, xs[i]);
            ref(refs_[i], x, MPFR_RNDN);
        }
    }
    ~RefSet()
    {
        for (auto& r : refs_)
            mpfr_clear(r);
    }
    RefSet(const RefSet&) = delete;
    RefSet& operator=(const RefSet&) = delete;

    // Worst error of f over the set (errorOf: ulps, or relative).
    WorstError<F> worst(Kernel<F> f, bool relative) const
    {
        std::vector<F> ys(xs_.size());
        EXPECT_GE(f(xs_.data(), ys.data(), int32_t(xs_.size())), 0);
        WorstError<F> w;
        for (size_t i = 0; i < xs_.size(); ++i)
            w.take(errorOf(ys[i], refs_[i], relative), xs_[i]);
        return w;
    }

private:
    std::vector<F> xs_;
    std::vector<mpfr_t> refs_;
};

#endif

} // namespace vmtest
