// cosh, sinh and tanh of complex vectors: the C library's results (widened
// and narrowed for single precision), its special values, the overflow
// warning of cosh and sinh, none for tanh, and the three slots alike.
#include "exp_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

extern "C" {
// C++'s <cmath> does not declare the C99 complex functions, so they are declared here with GNU
// complex types and C linkage to reach the C library.
__complex__ double ccosh(__complex__ double);
__complex__ double csinh(__complex__ double);
__complex__ double ctanh(__complex__ double);
}

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsCosh_32fc_A21", zylsCosh_32fc_A21), vmExport("zylsCosh_32fc_A24", zylsCosh_32fc_A24),
    vmExport("zylsCosh_32fc_A11", zylsCosh_32fc_A11), vmExport("zylsCosh_64fc_A50", zylsCosh_64fc_A50),
    vmExport("zylsCosh_64fc_A53", zylsCosh_64fc_A53), vmExport("zylsCosh_64fc_A26", zylsCosh_64fc_A26),
    vmExport("zylsSinh_32fc_A21", zylsSinh_32fc_A21), vmExport("zylsSinh_32fc_A24", zylsSinh_32fc_A24),
    vmExport("zylsSinh_32fc_A11", zylsSinh_32fc_A11), vmExport("zylsSinh_64fc_A50", zylsSinh_64fc_A50),
    vmExport("zylsSinh_64fc_A53", zylsSinh_64fc_A53), vmExport("zylsSinh_64fc_A26", zylsSinh_64fc_A26),
    vmExport("zylsTanh_32fc_A21", zylsTanh_32fc_A21), vmExport("zylsTanh_32fc_A24", zylsTanh_32fc_A24),
    vmExport("zylsTanh_32fc_A11", zylsTanh_32fc_A11), vmExport("zylsTanh_64fc_A50", zylsTanh_64fc_A50),
    vmExport("zylsTanh_64fc_A53", zylsTanh_64fc_A53), vmExport("zylsTanh_64fc_A26", zylsTanh_64fc_A26),
};

using Lib = __complex__ double (*)(__complex__ double);

// One row per function. Both tables share the slot index k, and warns tells model whether an
// infinite result may raise the overflow status.
struct Fn {
    const char* name;
    Lib lib;
    bool warns;
    ComplexKernel<Zyl32fc> f32[3];
    ComplexKernel<Zyl64fc> f64[3];
#if defined(ZYL_HAVE_MPC)
    MpcFn ref;
#endif
};

// Row order matters: EdgeCases takes tanh as kFns[2]. The reference initializer sits under the
// same condition as the ref member, so both must change together.
const Fn kFns[] = {
    {"cosh", ccosh, true, {zylsCosh_32fc_A21, zylsCosh_32fc_A24, zylsCosh_32fc_A11},
     {zylsCosh_64fc_A50, zylsCosh_64fc_A53, zylsCosh_64fc_A26},
#if defined(ZYL_HAVE_MPC)
     mpc_cosh
#endif
    },
    {"sinh", csinh, true, {zylsSinh_32fc_A21, zylsSinh_32fc_A24, zylsSinh_32fc_A11},
     {zylsSinh_64fc_A50, zylsSinh_64fc_A53, zylsSinh_64fc_A26},
#if defined(ZYL_HAVE_MPC)
     mpc_sinh
#endif
    },
    {"tanh", ctanh, false, {zylsTanh_32fc_A21, zylsTanh_32fc_A24, zylsTanh_32fc_A11},
     {zylsTanh_64fc_A50, zylsTanh_64fc_A53, zylsTanh_64fc_A26},
#if defined(ZYL_HAVE_MPC)
     mpc_tanh
#endif
    },
};

template <class C>
C viaLibrary(Lib lib, C z)
{
    using F = typename PartOf<C>::type;
    // The parts are set one by one, because building z by complex arithmetic could lose a signed
    // zero or turn an infinite part into NaN. Single-precision input is computed in double, and
    // only the return narrows it, which can make a finite double infinite.
    __complex__ double w;
    __real__ w = double(z.re);
    __imag__ w = double(z.im);
    const __complex__ double r = lib(w);
    return C{F(__real__ r), F(__imag__ r)};
}

template <class C>
std::vector<C> pool(double limit)
{
    using F = typename PartOf<C>::type;
    const auto sp = specialValues<F>();
    std::vector<C> v(1100);
    for (auto& z : v) {
        z.re = uniformIn<F>(1, -limit, limit)[0];
        // Two draws in three stay within the limit; the third spreads the imaginary part over the
        // binades.
        z.im = vmRng()() % 3 ? uniformIn<F>(1, -limit, limit)[0] : randomAnyBinade<F>();
        if (vmRng()() % 13 == 0)
            z.re = sp[vmRng()() % sp.size()];
        if (vmRng()() % 13 == 0)
            z.im = sp[vmRng()() % sp.size()];
    }
    return v;
}

template <class T>
bool exempt(T p)
{
    // The comparison with zero also catches -0, and NaN counts as not finite.
    return p == 0 || !std::isfinite(p);
}

// The C library's value, and the warning where a part became infinite from
// finite non-zero parts.
template <class C>
C model(const Fn& fn, const C& z, StatusCode& w)
{
    const C r = viaLibrary(fn.lib, z);
    // One infinite part is enough. {1000, 1} warns for cosh, while {1000, 0} does not, because its
    // zero part is exempt although the result is infinite. Without a warning w is left untouched.
    if (fn.warns && !exempt(z.re) && !exempt(z.im) && (std::isinf(r.re) || std::isinf(r.im)))
        w = StatusWarnOverflow;
    return r;
}

TEST(HyperbolicComplex, TheCLibrarysResultsAndTheWarning)
{
    for (const Fn& fn : kFns) {
        SCOPED_TRACE(fn.name);
        for (int k = 0; k < 3; ++k) {
            // The limit of 120 passes the single overflow point near 89.4, and 800 passes the
            // double one near 710.5, so finite and overflowing results are both drawn.
            checkKernel1<Zyl32fc, Zyl32fc>(fn.f32[k], pool<Zyl32fc>(120),
                                           [&](const Zyl32fc& z, StatusCode& w) { return model(fn, z, w); });
            checkKernel1<Zyl64fc, Zyl64fc>(fn.f64[k], pool<Zyl64fc>(800),
                                           [&](const Zyl64fc& z, StatusCode& w) { return model(fn, z, w); });
        }
    }
}

TEST(HyperbolicComplex, EdgeCases)
{
    Zyl64fc r;
    // Here cosh is cosh(1000)cos(1) + i sinh(1000)sin(1). Neither factor of the angle is zero, so
    // both parts overflow.
    const Zyl64fc huge{1000, 1};
    EXPECT_EQ(zylsCosh_64fc_A50(&huge, &r, 1), StatusWarnOverflow);
    EXPECT_TRUE(std::isinf(r.re) && std::isinf(r.im));
    // Each case has a zero, infinite or NaN part, so none may warn, even where the result is
    // infinite.
    const Zyl64fc cases[] = {{1000, 0}, {INFINITY, 1}, {0, 1000}, {NAN, 1}};
    for (const Zyl64fc& z : cases) {
        EXPECT_EQ(zylsCosh_64fc_A50(&z, &r, 1), StatusOk) << show(z);
        EXPECT_EQ(zylsSinh_64fc_A53(&z, &r, 1), StatusOk) << show(z);
    }
    // Beyond the single range only after narrowing: infinite parts, warned.
    const Zyl32fc big{100, 1};
    Zyl32fc s;
    for (const Fn& fn : kFns) {
        if (!fn.warns)
            continue;
        EXPECT_EQ(fn.f32[0](&big, &s, 1), StatusWarnOverflow) << fn.name;
        // The signs are fixed too: cos(1) and sin(1) are both positive, so both parts must be
        // +infinity.
        EXPECT_EQ(s.re, INFINITY);
        EXPECT_EQ(s.im, INFINITY);
    }
    // Overflows at 2 and 7 of 10: both written, the call warns once.
    std::vector<Zyl64fc> v(10, Zyl64fc{0.5, 0.25}), w(10);
    v[2] = {1000, 1};
    v[7] = {-900, 2};
    EXPECT_EQ(zylsSinh_64fc_A26(v.data(), w.data(), 10), StatusWarnOverflow);
    EXPECT_TRUE(std::isinf(w[2].re) && std::isinf(w[7].im));
    EXPECT_TRUE(std::isfinite(w[3].re));
    // tanh never warns
    std::vector<Zyl32fc> t = pool<Zyl32fc>(1e30);
    std::vector<Zyl32fc> u(t.size());
    // Taken by position, so this relies on tanh staying the third row of kFns.
    for (auto f : kFns[2].f32)
        EXPECT_EQ(f(t.data(), u.data(), int32_t(t.size())), StatusOk);
}

#if defined(ZYL_HAVE_MPC)

// Single precision: the double result rounded once per part.
TEST(HyperbolicComplex, SingleAccuracyAgainstMpc)
{
    std::vector<Zyl32fc> zs(sweep(5000));
    for (auto& z : zs)
        z = Zyl32fc{uniformIn<float>(1, -90, 90)[0], randomInBinades<float>(-20, 7)};
    for (const Fn& fn : kFns) {
        const auto w = worstComplexError(fn.f32[0], zs, fn.ref);
        // One rounding costs at most 0.5 ulp; the remaining 0.01 is room for the error of the
        // double result.
        EXPECT_LE(w.error, 0.51) << fn.name << " at " << show(w.arg);
    }
}

#endif

} // namespace
