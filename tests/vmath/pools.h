// Argument pools shared by the vector-math tests.
#pragma once

#include "vm_check.h"

namespace vmtest {

// Values of every binade with the special values mixed in.
template <class F>
std::vector<F> realPool(size_t n = 1100)
{
    return mixedPool<F>(n, [] { return randomAnyBinade<F>(); }, specialValues<F>());
}

// Values in [2^lo, 2^hi) of either sign, with the special values mixed in.
template <class F>
std::vector<F> rangePool(int lo, int hi, size_t n = 1100)
{
    return mixedPool<F>(n, [=] { return randomInBinades<F>(lo, hi); }, specialValues<F>());
}

// Complex values whose parts come from every binade, some parts special.
template <class C>
std::vector<C> complexPool(size_t n = 1100, int lo = 0, int hi = 0)
{
    using F = typename PartOf<C>::type;
    std::vector<C> v(n);
    const auto sp = specialValues<F>();
    for (auto& c : v) {
        c.re = lo == hi ? randomAnyBinade<F>() : randomInBinades<F>(lo, hi);
        c.im = lo == hi ? randomAnyBinade<F>() : randomInBinades<F>(lo, hi);
        if (vmRng()() % 29 == 0)
            c.re = sp[vmRng()() % sp.size()];
        if (vmRng()() % 29 == 0)
            c.im = sp[vmRng()() % sp.size()];
    }
    return v;
}

} // namespace vmtest
