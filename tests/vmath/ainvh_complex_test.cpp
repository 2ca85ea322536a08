// acosh, asinh and atanh of complex vectors: the C library's results bit
// for bit (single precision through the widened argument), the same kernel
// behind the three suffixes, the pole of atanh, every length, alignment and
// the in-place form, and accuracy against MPC.
#include "accuracy.h"
#include "exp_check.h"
#include "pools.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

extern "C" {
// Declared by hand with C linkage because <cmath> offers no complex functions. __complex__ is the
// GNU spelling of C's complex types in C++.
__complex__ double cacosh(__complex__ double);
__complex__ double casinh(__complex__ double);
__complex__ double catanh(__complex__ double);
}

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsAcosh_32fc_A11", zylsAcosh_32fc_A11), vmExport("zylsAcosh_32fc_A21", zylsAcosh_32fc_A21),
    vmExport("zylsAcosh_32fc_A24", zylsAcosh_32fc_A24), vmExport("zylsAcosh_64fc_A26", zylsAcosh_64fc_A26),
    vmExport("zylsAcosh_64fc_A50", zylsAcosh_64fc_A50), vmExport("zylsAcosh_64fc_A53", zylsAcosh_64fc_A53),
    vmExport("zylsAsinh_32fc_A11", zylsAsinh_32fc_A11), vmExport("zylsAsinh_32fc_A21", zylsAsinh_32fc_A21),
    vmExport("zylsAsinh_32fc_A24", zylsAsinh_32fc_A24), vmExport("zylsAsinh_64fc_A26", zylsAsinh_64fc_A26),
    vmExport("zylsAsinh_64fc_A50", zylsAsinh_64fc_A50), vmExport("zylsAsinh_64fc_A53", zylsAsinh_64fc_A53),
    vmExport("zylsAtanh_32fc_A11", zylsAtanh_32fc_A11), vmExport("zylsAtanh_32fc_A21", zylsAtanh_32fc_A21),
    vmExport("zylsAtanh_32fc_A24", zylsAtanh_32fc_A24), vmExport("zylsAtanh_64fc_A26", zylsAtanh_64fc_A26),
    vmExport("zylsAtanh_64fc_A50", zylsAtanh_64fc_A50), vmExport("zylsAtanh_64fc_A53", zylsAtanh_64fc_A53),
};

using CFn = __complex__ double (*)(__complex__ double);

// One function with its reference implementations. Both kernel arrays use the same slot order: A21
// or A50 first, then A24 or A53, then A11 or A26. The accuracy test relies on index 0 being the
// middle slot.
struct Family {
    const char* name;
    CFn c;
    ComplexKernel<Zyl32fc> k32[3];
    ComplexKernel<Zyl64fc> k64[3];
#if defined(ZYL_HAVE_MPC)
    MpcFn mpc;
#endif
};

// Members are initialised by position, so each MPC entry needs the same guard as the mpc field
// itself.
const Family kFamilies[] = {
    {"acosh", cacosh, {zylsAcosh_32fc_A21, zylsAcosh_32fc_A24, zylsAcosh_32fc_A11},
     {zylsAcosh_64fc_A50, zylsAcosh_64fc_A53, zylsAcosh_64fc_A26},
#if defined(ZYL_HAVE_MPC)
     mpc_acosh
#endif
    },
    {"asinh", casinh, {zylsAsinh_32fc_A21, zylsAsinh_32fc_A24, zylsAsinh_32fc_A11},
     {zylsAsinh_64fc_A50, zylsAsinh_64fc_A53, zylsAsinh_64fc_A26},
#if defined(ZYL_HAVE_MPC)
     mpc_asinh
#endif
    },
    {"atanh", catanh, {zylsAtanh_32fc_A21, zylsAtanh_32fc_A24, zylsAtanh_32fc_A11},
     {zylsAtanh_64fc_A50, zylsAtanh_64fc_A53, zylsAtanh_64fc_A26},
#if defined(ZYL_HAVE_MPC)
     mpc_atanh
#endif
    },
};

// Widens the argument to double, calls the library function and narrows the result once. For
// Zyl64fc both conversions change nothing.
template <class C>
C viaLibrary(CFn f, const C& x)
{
    __complex__ double z;
    // The parts are assigned separately. Building the number as re + im * i would go through
    // arithmetic that can lose a negative zero or turn an infinity into NaN.
    __real__ z = double(x.re);
    __imag__ z = double(x.im);
    const __complex__ double w = f(z);
    using F = decltype(x.re);
    return C{F(__real__ w), F(__imag__ w)};
}

// Every suffix gives the C library's value bit for bit, NaN payloads
// included, at every length and alignment and in place; no element warns.
TEST(InverseHyperbolicComplex, TheLibraryFunctionsAtEveryLayout)
{
    for (const auto& fam : kFamilies) {
        SCOPED_TRACE(fam.name);
        const CFn c = fam.c;
        const auto p32 = complexPool<Zyl32fc>();
        const auto p64 = complexPool<Zyl64fc>();
        // All three suffixes are compared with the same model, so they must also agree with one
        // another on the pool. The model leaves its status argument alone, which makes any warning
        // from a kernel a failure.
        for (auto f : fam.k32)
            checkKernel1<Zyl32fc, Zyl32fc>(f, p32, [c](const Zyl32fc& x, StatusCode&) { return viaLibrary(c, x); },
                                           {.nanPayload = true});
        for (auto f : fam.k64)
            checkKernel1<Zyl64fc, Zyl64fc>(f, p64, [c](const Zyl64fc& x, StatusCode&) { return viaLibrary(c, x); },
                                           {.nanPayload = true});
    }
}

TEST(InverseHyperbolicComplex, PoleOfAtanhIsNoWarning)
{
    const float inf = std::numeric_limits<float>::infinity();
    for (auto f : {zylsAtanh_32fc_A21, zylsAtanh_32fc_A24, zylsAtanh_32fc_A11}) {
        // At 1 + 0i the real part is infinite and the imaginary part is +0, yet the call must
        // report StatusOk.
        const Zyl32fc z{1, 0};
        Zyl32fc w{};
        EXPECT_EQ(f(&z, &w, 1), StatusOk);
        EXPECT_EQ(w.re, inf);
        EXPECT_EQ(bitsOf(w.im), 0u);
    }
    for (auto f : {zylsAtanh_64fc_A50, zylsAtanh_64fc_A53, zylsAtanh_64fc_A26}) {
        const Zyl64fc z{-1, -0.0};
        Zyl64fc w{};
        EXPECT_EQ(f(&z, &w, 1), StatusOk);
        EXPECT_EQ(w.re, -double(inf));
        // Compared as bits because -0.0 == 0.0 would accept the wrong sign of zero.
        EXPECT_EQ(bitsOf(w.im), bitsOf(-0.0));
    }
}

#if defined(ZYL_HAVE_MPC)

// Finite arguments of moderate size, tiny parts, and parts near the branch
// points +-1 and +-i.
template <class C>
std::vector<C> finiteArgs(size_t n)
{
    using F = typename PartOf<C>::type;
    std::vector<C> v(n);
    for (size_t i = 0; i < n; ++i) {
        auto& z = v[i];
        switch (i % 3) {
        case 0:
            z = {randomInBinades<F>(-20, 20), randomInBinades<F>(-20, 20)};
            break;
        case 1:
            // The real part lies near +1 or -1 and the imaginary part is small. The sum is rounded
            // in F: an offset of 2^-30 vanishes in float, leaving exactly 1, but survives in
            // double.
            z = {F(vmRng()() & 1 ? 1 : -1) + randomInBinades<F>(-30, -1), randomInBinades<F>(-40, 0)};
            break;
        default:
            // The same construction with the parts swapped, which lands near +i or -i.
            z = {randomInBinades<F>(-40, 0), F(vmRng()() & 1 ? 1 : -1) + randomInBinades<F>(-30, -1)};
            break;
        }
    }
    return v;
}

TEST(InverseHyperbolicComplex, AccuracyAgainstMpc)
{
    // The arguments are drawn once and shared by the three functions.
    const auto a = finiteArgs<Zyl32fc>(sweep(2000));
    const auto b = finiteArgs<Zyl64fc>(sweep(2000));
    for (const auto& fam : kFamilies) {
        // Measuring slot 0 is enough, since the layout test holds the other suffixes to the same
        // library values.
        const auto w32 = worstComplexError(fam.k32[0], a, fam.mpc);
        const auto w64 = worstComplexError(fam.k64[0], b, fam.mpc);
        reportAccuracy((std::string(fam.name) + " 32fc").c_str(), w32.error, "ulp");
        reportAccuracy((std::string(fam.name) + " 64fc").c_str(), w64.error, "ulp");
        // The single-precision bound is tighter because those results are computed in double and
        // then narrowed, while the double results carry the library's own error directly.
        EXPECT_LE(w32.error, 1.0) << fam.name << " at " << show(w32.arg);
        EXPECT_LE(w64.error, 4.0) << fam.name << " at " << show(w64.arg);
    }
}

#endif // ZYL_HAVE_MPC

} // namespace
