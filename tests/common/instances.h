// How many instantiations an exhaustive instantiation test compiles.
//
// The internal tests that instantiate a kernel template for every radix,
// direction, layout and vector type are a large share of the build's time,
// and the two presets CI builds share the work between them:
//
// - the asan preset (ZYL_TEST_REPRESENTATIVE) compiles a representative
//   set: every radix and path, over the vectors the library ships, with one
//   direction (or one layout, or one precision) per case, alternating over
//   the radices and precisions so that each is still compiled somewhere;
// - the release preset compiles the complement: every case the asan preset
//   leaves out, and the portable vectors of several lanes (which only serve
//   builds without AVX2) in one direction or layout per case, alternating;
// - ZYL_TEST_ALL_INSTANCES=ON compiles every case (a thorough run, or a
//   build for a target without AVX2, where the portable vectors ship).
//
// So CI compiles and checks every instantiation of the shipped vectors once,
// in one preset or the other. The results do not depend on the optimisation
// level (no contraction, no reassociation), and the sanitizers look for
// faults of addressing and of integer arithmetic, which a direction (a sign
// in the butterflies) does not change.
#pragma once

#define ZYL_TEST_INSTANCES_ALL 0
#define ZYL_TEST_INSTANCES_REPRESENTATIVE 1
#define ZYL_TEST_INSTANCES_COMPLEMENT 2

#if defined(ZYL_TEST_ALL_INSTANCES_ON)
#define ZYL_TEST_INSTANCES ZYL_TEST_INSTANCES_ALL
#elif defined(ZYL_TEST_REPRESENTATIVE)
#define ZYL_TEST_INSTANCES ZYL_TEST_INSTANCES_REPRESENTATIVE
#else
#define ZYL_TEST_INSTANCES ZYL_TEST_INSTANCES_COMPLEMENT
#endif

// Every case compiled (for the preprocessor).
#define ZYL_TEST_ALL_INSTANCES (ZYL_TEST_INSTANCES == ZYL_TEST_INSTANCES_ALL)
// The tests of the portable vectors compiled: in every mode but the
// representative one.
#define ZYL_TEST_PORTABLE_INSTANCES (ZYL_TEST_INSTANCES != ZYL_TEST_INSTANCES_REPRESENTATIVE)

namespace zyltest {

inline constexpr bool kAllInstances = ZYL_TEST_ALL_INSTANCES;
inline constexpr bool kPortableInstances = ZYL_TEST_PORTABLE_INSTANCES;

// Whether a case the representative set picks (inRepresentative) or leaves
// out is compiled in this build.
constexpr bool compiledPick(bool inRepresentative)
{
    if (ZYL_TEST_INSTANCES == ZYL_TEST_INSTANCES_ALL)
        return true;
    if (ZYL_TEST_INSTANCES == ZYL_TEST_INSTANCES_REPRESENTATIVE)
        return inRepresentative;
    return !inRepresentative;
}

// Whether case k (0 or 1 of a pair: the layouts, the directions) at index
// i (a radix, a shape, a precision) is compiled: the representative set
// holds the one that alternates with i.
constexpr bool compiledCase(int k, int i)
{
    return compiledPick(k == i % 2);
}

// The same for direction dir (-1 forward, 1 inverse).
constexpr bool compiled(int dir, int i)
{
    return compiledCase(dir > 0, i);
}

} // namespace zyltest
