// How many instantiations an exhaustive instantiation test compiles.
//
// The internal tests that instantiate a kernel template for every radix,
// direction, layout and vector type are most of the sanitizer build's time.
// The release preset compiles all of them. The asan preset defines
// ZYL_TEST_REPRESENTATIVE, and those tests then compile a representative
// set: every radix and path still, over the vectors the library ships (the
// portable vectors of several lanes only serve builds without AVX2), with
// one direction (or one layout, or one precision) per case, alternating over
// the radices and precisions so that each is still compiled somewhere. The
// sanitizers look for faults of addressing and of integer arithmetic, which
// the direction (a sign in the butterflies) and the portable vectors (the
// same passes over lane arrays) do not change; the release run checks every
// instantiation's bits.
#pragma once

#if defined(ZYL_TEST_REPRESENTATIVE)
#define ZYL_TEST_ALL_INSTANCES 0
#else
#define ZYL_TEST_ALL_INSTANCES 1
#endif

namespace zyltest {

inline constexpr bool kAllInstances = ZYL_TEST_ALL_INSTANCES;

// Whether case k (0 or 1 of a pair: the layouts, the directions) at index
// i (a radix, a shape, a precision) is compiled: both in full, else the one
// that alternates with i.
constexpr bool compiledCase(int k, int i)
{
    return kAllInstances || k == i % 2;
}

// The same for direction dir (-1 forward, 1 inverse).
constexpr bool compiled(int dir, int i)
{
    return compiledCase(dir > 0, i);
}

} // namespace zyltest
