// The inverse error-function kernels' insides: the vector methods against
// their scalar instances (the path of targets without AVX2), bit for bit on
// every lane the kernels do not set aside; and the double-double routines of
// erfcinv and the normal quantile over their whole domain (the central and
// middle ranges the kernels never hand them included) against MPFR, one
// final rounding each.
#include "vmath/erfinv/erfinv.h"
#include "vmath/erfinv/methods.h"

#include "../erfinv_ref.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Compares the inverse error-function code with two references. Under AVX2, expectSameLanes runs a
// method on whole vectors and on single values and compares the bits; with MPFR, expectRoutine
// measures the error of the scalar special-case routines in ulps. Both draw their inputs from
// arguments, which uses this one generator with a fixed seed. Its state carries over from one test
// to the next, so the values a test sees depend on what ran before it.
std::mt19937_64& gen()
{
    static std::mt19937_64 g(0xE1F5);
    return g;
}

// Values of (lo, hi) uniformly and by binade of the distance to either end.
template <class T>
std::vector<T> arguments(double lo, double hi, int n = 6000)
{
    std::vector<T> v;
    std::uniform_real_distribution<double> u(lo, hi), m(1, 2);
    std::uniform_int_distribution<int> e(-60, -1);
    for (int i = 0; i < n; ++i) {
        // A distance from 2^-60 up to just under 1, with its binade chosen evenly, so tiny
        // distances come up as often as large ones.
        const double s = std::ldexp(m(gen()), e(gen()));
        const T x = T(i % 3 == 0 ? u(gen()) : (i % 3 == 1 ? lo + s : hi - s));
        // The ends are excluded after rounding to T: 1 - 2^-60 rounds to 1 and is dropped. The
        // result can therefore hold fewer than n values.
        if (x > T(lo) && x < T(hi))
            v.push_back(x);
    }
    return v;
}

#if defined(__AVX2__)

template <class T, class Vec, class Scalar, class Regular>
void expectSameLanes(const char* what, const std::vector<T>& xs, Vec vec, Scalar scalar, Regular regular)
{
    constexpr int W = 32 / sizeof(T);
    // Takes whole vectors only; up to W - 1 values at the end are not compared.
    for (size_t i = 0; i + W <= xs.size(); i += W) {
        // The aligned stores below need this 32-byte alignment.
        alignas(32) T out[W];
        if constexpr (sizeof(T) == 4)
            _mm256_store_ps(out, vec(VmF8(_mm256_loadu_ps(&xs[i]))).v);
        else
            _mm256_store_pd(out, vec(VmD4(_mm256_loadu_pd(&xs[i]))).v);
        for (int k = 0; k < W; ++k) {
            // A lane that the kernel sets aside may hold anything in the vector result, so it is
            // not compared.
            if (!regular(xs[i + k]))
                continue;
            using B = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
            // Comparing bits tells -0 from +0 and lets equal NaNs match, neither of which a
            // floating-point comparison would do.
            ASSERT_EQ(std::bit_cast<B>(out[k]), std::bit_cast<B>(T(scalar(xs[i + k])))) << what << " at " << xs[i + k];
        }
    }
}

// The same template name is instantiated with a vector in the first lambda and with T in the
// second. The regular argument is pasted in front of (x), so a negated name such as
// !ownVmErfInvAside64 works as well.
#define VM_SAME_LANES(T, method, L, regular, xs)                                                                \
    expectSameLanes<T>(#method " " #L, xs, [](auto x) { return method<VmInvAcc::L>(x); },                       \
                       [](T x) { return method<VmInvAcc::L>(x); }, [](T x) { return regular(x) != 0; })

TEST(InverseErrorLanes, VectorsMatchScalarInstances)
{
    // The open domains of the three functions: (-1, 1) for erfinv, (0, 2) for erfcinv and (0, 1)
    // for the normal quantile.
    const auto e32 = arguments<float>(-1, 1), c32 = arguments<float>(0, 2), p32 = arguments<float>(0, 1);
    const auto e64 = arguments<double>(-1, 1), c64 = arguments<double>(0, 2), p64 = arguments<double>(0, 1);
    const auto all = [](auto) { return 1; };
    VM_SAME_LANES(float, ownVmErfInvLane32, Mid, ownVmErfInvRegular32, e32);
    VM_SAME_LANES(float, ownVmErfInvLane32, High, ownVmErfInvRegular32, e32);
    VM_SAME_LANES(float, ownVmErfInvLane32, Fast, ownVmErfInvRegular32, e32);
    VM_SAME_LANES(float, ownVmErfcInvLane32, Mid, ownVmErfcInvRegular32, c32);
    VM_SAME_LANES(float, ownVmErfcInvLane32, High, ownVmErfcInvRegular32, c32);
    VM_SAME_LANES(float, ownVmErfcInvLane32, Fast, ownVmErfcInvRegular32, c32);
    VM_SAME_LANES(float, ownVmCdfNormInvLane32, Mid, ownVmCdfNormInvRegular32, p32);
    VM_SAME_LANES(float, ownVmCdfNormInvLane32, High, ownVmCdfNormInvRegular32, p32);
    VM_SAME_LANES(float, ownVmCdfNormInvLane32, Fast, ownVmCdfNormInvRegular32, p32);
    VM_SAME_LANES(double, ownVmErfInvLane64, Mid, !ownVmErfInvAside64, e64);
    VM_SAME_LANES(double, ownVmErfInvLane64, High, !ownVmErfInvAside64, e64);
    VM_SAME_LANES(double, ownVmErfcInvLane64, Mid, ownVmErfcInvRegular64, c64);
    VM_SAME_LANES(double, ownVmErfcInvLane64, High, ownVmErfcInvRegular64, c64);
    VM_SAME_LANES(double, ownVmErfcInvLane64, Fast, ownVmErfcInvRegular64, c64);
    VM_SAME_LANES(double, ownVmCdfNormInvLane64, Mid, ownVmCdfNormInvRegular64, p64);
    VM_SAME_LANES(double, ownVmCdfNormInvLane64, High, ownVmCdfNormInvRegular64, p64);
    VM_SAME_LANES(double, ownVmCdfNormInvLane64, Fast, ownVmCdfNormInvRegular64, p64);
    // This method is a function of its own, not an instance over VmInvAcc, so the macro cannot
    // name it. It is compared on all lanes, with none set aside.
    expectSameLanes<double>("ownVmErfInvLane64Fast", e64, [](auto x) { return ownVmErfInvLane64Fast(x); },
                            [](double x) { return ownVmErfInvLane64Fast(x); }, all);
}

#endif // __AVX2__

#if defined(ZYL_HAVE_MPFR)

// Within 0.5 ulp and a little (the double-double value is good to about
// 2^-100 relative; one rounding remains).
template <class Routine>
void expectRoutine(const char* what, Routine routine, int (*ref)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), const std::vector<double>& xs)
{
    double worst = 0, at = 0;
    vmtest::VmRef x(64), r(160);
    for (double v : xs) {
        double y;
        ASSERT_EQ(routine(&v, &y), StatusOk) << v;
        mpfr_set_d(x, v, MPFR_RNDN);
        ref(r, x, MPFR_RNDN);
        const double e = vmtest::ulpError(y, r);
        if (!(e <= worst)) {
            worst = e;
            at = v;
        }
    }
    std::printf("[ accuracy ] %-28s worst %.4g ulp\n", what, worst);
    // Correct rounding would give at most 0.5 ulp; the extra 0.0001 allows for the error of the
    // value before its final rounding.
    EXPECT_LE(worst, 0.5001) << what << " at " << at;
}

TEST(InverseErrorRoutines, WholeDomainAgainstMpfr)
{
    std::vector<double> c = arguments<double>(0, 2, 1200), p = arguments<double>(0, 1, 1200);
    std::uniform_int_distribution<int> e(-1074, -53);
    for (int i = 0; i < 400; ++i) { // the far tails, denormals included
        // The factor lies in [1, 2), so s is never zero: even at the lowest exponent it rounds to
        // one or two of the smallest denormals.
        const double s = std::ldexp(1.0 + double(gen()() >> 12) * 0x1p-52, e(gen()));
        c.push_back(s);
        p.push_back(s);
    }
    // Adding k to the bits of a positive double moves k doubles along, so each edge is tested with
    // three neighbours on either side. A negative k works through unsigned wraparound.
    for (double m : {0.125, 0.875, 1.125, 1.875, 0x1p-53, 1.0 - 0x1p-53, 1.0 + 0x1p-52}) // range edges
        for (int k = -3; k <= 3; ++k)
            c.push_back(std::bit_cast<double>(std::bit_cast<uint64_t>(m) + uint64_t(int64_t(k))));
    // The first five edges are half of those used for erfcinv. The last is the double just above
    // 0.5, so k = -1 tests 0.5 itself.
    for (double m : {0.0625, 0.4375, 0.5625, 0.9375, 0x1p-54, 0.5 + 0x1p-53})
        for (int k = -3; k <= 3; ++k)
            p.push_back(std::bit_cast<double>(std::bit_cast<uint64_t>(m) + uint64_t(int64_t(k))));
    expectRoutine("ownVmErfcInvSpecial_64f", ownVmErfcInvSpecial_64f, vmtest::mpfrErfcInv, c);
    expectRoutine("ownVmCdfNormInvSpecial_64f", ownVmCdfNormInvSpecial_64f, vmtest::mpfrCdfNormInv, p);
}

#endif // ZYL_HAVE_MPFR

} // namespace
