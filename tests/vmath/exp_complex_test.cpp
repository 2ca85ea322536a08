// e^z of complex vectors: accuracy against MPC (the vector paths, large
// imaginary parts, the scalar routines), the exact results and special
// values, the overflow warning, the slots that share a kernel, and every
// length, alignment and the in-place form.
#include "exp_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

extern "C" __complex__ double cexp(__complex__ double);

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsExp_32fc_A21", zylsExp_32fc_A21), vmExport("zylsExp_32fc_A24", zylsExp_32fc_A24),
    vmExport("zylsExp_32fc_A11", zylsExp_32fc_A11), vmExport("zylsExp_64fc_A50", zylsExp_64fc_A50),
    vmExport("zylsExp_64fc_A53", zylsExp_64fc_A53), vmExport("zylsExp_64fc_A26", zylsExp_64fc_A26),
};

constexpr ComplexKernel<Zyl32fc> kExp32[] = {zylsExp_32fc_A21, zylsExp_32fc_A24, zylsExp_32fc_A11};
constexpr ComplexKernel<Zyl64fc> kExp64[] = {zylsExp_64fc_A50, zylsExp_64fc_A53, zylsExp_64fc_A26};

template <class F>
F signedMag(double m)
{
    return F(vmRng()() & 1 ? -m : m);
}

// Real parts over the whole range and beyond, imaginary parts of every
// binade, now and then a special value in either part.
template <class C>
std::vector<C> complexPool(size_t n, double reLimit, int imTop)
{
    using F = typename PartOf<C>::type;
    const auto sp = specialValues<F>();
    std::vector<C> v(n);
    for (auto& z : v) {
        z.re = uniformIn<F>(1, -reLimit, reLimit)[0];
        z.im = vmRng()() % 4 ? randomInBinades<F>(-30, imTop) : randomAnyBinade<F>();
        if (vmRng()() % 19 == 0)
            z.re = sp[vmRng()() % sp.size()];
        if (vmRng()() % 19 == 0)
            z.im = sp[vmRng()() % sp.size()];
    }
    return v;
}

TEST(ExpComplex, LayoutsAndTheLastWarning)
{
    for (auto f : kExp32)
        checkKernel1<Zyl32fc, Zyl32fc>(f, complexPool<Zyl32fc>(1100, 120, 20));
    for (auto f : kExp64)
        checkKernel1<Zyl64fc, Zyl64fc>(f, complexPool<Zyl64fc>(1100, 800, 30));
}

#if defined(ZYL_HAVE_MPC)

template <class C>
void expectWithin(const char* name, ComplexKernel<C> f, const std::vector<C>& zs, double bound)
{
    const auto w = worstComplexError(f, zs, mpc_exp);
    EXPECT_LE(w.error, bound) << name << " at " << show(w.arg);
}

// Finite arguments: |x| up to the range of the vector paths or beyond it,
// |y| of every binade (large ones take the long reductions).
template <class C>
std::vector<C> finiteArgs(size_t n, double reLimit, int imLow, int imTop)
{
    using F = typename PartOf<C>::type;
    std::vector<C> v(n);
    for (auto& z : v) {
        z.re = vmRng()() % 5 ? uniformIn<F>(1, -reLimit, reLimit)[0] : randomInBinades<F>(-60, 3);
        z.im = randomInBinades<F>(imLow, imTop);
    }
    return v;
}

TEST(ExpComplex, AccuracyAgainstMpc)
{
    // single: the vector range, then imaginary parts above 10000 and real
    // parts beyond the vector range (the scalar routine)
    const auto a = finiteArgs<Zyl32fc>(sweep(20000), 87.3, -40, 14);
    const auto b = finiteArgs<Zyl32fc>(sweep(5000), 105, 13, 128);
    for (const auto& zs : {a, b}) {
        expectWithin("zylsExp_32fc_A24", zylsExp_32fc_A24, zs, 1.0);
        expectWithin("zylsExp_32fc_A21", zylsExp_32fc_A21, zs, 2.5);
    }
    // double: |x|, |y| below 512 (the double-double path of the highest
    // slot), |y| up to the exact long reduction, |x| beyond the vector range
    const auto c = finiteArgs<Zyl64fc>(sweep(20000), 511.9, -60, 9);
    expectWithin("zylsExp_64fc_A53", zylsExp_64fc_A53, c, 1.0);
    expectWithin("zylsExp_64fc_A50", zylsExp_64fc_A50, c, 2.5);
    const auto d = finiteArgs<Zyl64fc>(sweep(5000), 760, 9, 1024);
    expectWithin("zylsExp_64fc_A50 long", zylsExp_64fc_A50, d, 2.5);
    expectWithin("zylsExp_64fc_A53 C library", zylsExp_64fc_A53, d, 2.5);
}

#endif // ZYL_HAVE_MPC

template <class C>
C call(ComplexKernel<C> f, C z, StatusCode* st = nullptr)
{
    C r{};
    const StatusCode s = f(&z, &r, 1);
    if (st)
        *st = s;
    return r;
}

TEST(ExpComplex, ExactResultsAndSpecialValues)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case32 {
        Zyl32fc z;
        Zyl32fc want; // NaN parts: any NaN
        StatusCode a21, a24;
    } cases32[] = {
        {{0, 0}, {1, 0}, StatusOk, StatusOk},
        {{0, -0.0f}, {1, -0.0f}, StatusOk, StatusOk},
        {{100, 0}, {inf, 0}, StatusWarnOverflow, StatusOk},
        {{1000, 0}, {inf, 0}, StatusWarnOverflow, StatusWarnOverflow},
        {{-1000, 1}, {0, 0}, StatusOk, StatusOk},
        {{inf, 2}, {-inf, inf}, StatusOk, StatusOk},
        {{-inf, 2}, {-0.0f, 0}, StatusOk, StatusOk},
        {{inf, NAN}, {inf, NAN}, StatusOk, StatusOk},
        {{-inf, -inf}, {0, -0.0f}, StatusOk, StatusOk},
        {{-inf, inf}, {0, 0}, StatusOk, StatusOk},
        {{3, inf}, {NAN, NAN}, StatusOk, StatusOk},
        {{0, NAN}, {NAN, NAN}, StatusOk, StatusOk},
        {{NAN, 0}, {NAN, 0}, StatusOk, StatusOk},
        {{NAN, -0.0f}, {NAN, -0.0f}, StatusOk, StatusOk},
        {{NAN, 1}, {NAN, NAN}, StatusOk, StatusOk},
        {{-inf, 0}, {0, 0}, StatusOk, StatusOk},
        {{200, 1}, {inf, inf}, StatusWarnOverflow, StatusOk}, // the highest slot's vector path never warns
        {{fromBits<float>(0x42AEAC50u), 0}, {fromBits<float>(0x7E80001Au), 0}, StatusOk, StatusOk},
    };
    for (const auto& c : cases32) {
        for (int k : {0, 1}) {
            StatusCode st;
            const Zyl32fc r = call(kExp32[k], c.z, &st);
            EXPECT_TRUE(sameElement(r, c.want, false)) << "slot " << k << " z = " << show(c.z) << " got " << show(r);
            EXPECT_EQ(st, k == 0 ? c.a21 : c.a24) << "slot " << k << " z = " << show(c.z);
        }
    }
    // bit patterns
    EXPECT_EQ(show(call(zylsExp_32fc_A21, Zyl32fc{1, 1})), show(Zyl32fc{fromBits<float>(0x3FBBFE2Au), fromBits<float>(0x40126407u)}));
    EXPECT_EQ(show(call(zylsExp_32fc_A24, Zyl32fc{1, 1})), show(Zyl32fc{fromBits<float>(0x3FBBFE2Au), fromBits<float>(0x40126407u)}));
    EXPECT_EQ(show(call(zylsExp_32fc_A21, Zyl32fc{0.5f, -2})), show(Zyl32fc{fromBits<float>(0xBF2FA4EAu), fromBits<float>(0xBFBFE510u)}));
    EXPECT_EQ(show(call(zylsExp_32fc_A24, Zyl32fc{0.5f, -2})), show(Zyl32fc{fromBits<float>(0xBF2FA4EAu), fromBits<float>(0xBFBFE511u)}));
    // 1 + 1e5 i leaves the vector path and stays finite and quiet
    StatusCode st;
    const Zyl32fc big = call(zylsExp_32fc_A21, Zyl32fc{1, 1e5f}, &st);
    EXPECT_EQ(st, StatusOk);
    EXPECT_TRUE(std::isfinite(big.re) && std::isfinite(big.im));
    // 87.3365402 + 0i stays on the vector path of the middle slot
    EXPECT_EQ(call(zylsExp_32fc_A21, Zyl32fc{fromBits<float>(0x42AEAC4Fu), 0}).re, fromBits<float>(0x7E7FFFB4u));

    const double dinf = std::numeric_limits<double>::infinity();
    struct Case64 {
        Zyl64fc z;
        Zyl64fc want;
        StatusCode status;
    } cases64[] = {
        {{0, 0}, {1, 0}, StatusOk},
        {{0, -0.0}, {1, -0.0}, StatusOk},
        {{720, 1}, {dinf, dinf}, StatusWarnOverflow},
        {{710, 0}, {dinf, 0}, StatusOk},
        {{-800, 1}, {0, 0}, StatusOk},
        {{-1000, 2}, {-0.0, 0}, StatusOk},
        {{-3000, 2}, {-0.0, 0}, StatusOk},
        {{dinf, dinf}, {dinf, NAN}, StatusOk},
        {{-dinf, -dinf}, {0, -0.0}, StatusOk},
        {{1, NAN}, {NAN, NAN}, StatusOk},
        {{NAN, 0}, {NAN, 0}, StatusOk},
        {{dinf, 0}, {dinf, 0}, StatusOk},
        {{dinf, -2}, {-dinf, -dinf}, StatusOk},
    };
    for (const auto& c : cases64)
        for (int k = 0; k < 3; ++k) {
            const Zyl64fc r = call(kExp64[k], c.z, &st);
            EXPECT_TRUE(sameElement(r, c.want, false)) << "slot " << k << " z = " << show(c.z) << " got " << show(r);
            EXPECT_EQ(st, c.status) << "slot " << k << " z = " << show(c.z);
        }
    // x = 710, y = 1: only the imaginary part overflows
    for (auto f : kExp64) {
        const Zyl64fc r = call(f, Zyl64fc{710, 1}, &st);
        EXPECT_EQ(st, StatusWarnOverflow);
        EXPECT_TRUE(std::isfinite(r.re));
        EXPECT_EQ(r.im, dinf);
        const Zyl64fc s = call(f, Zyl64fc{709, 0.5}, &st);
        EXPECT_EQ(st, StatusOk);
        EXPECT_TRUE(std::isfinite(s.re) && std::isfinite(s.im));
    }
}

// e^(x +- 0i) = e^x +- 0i in every slot, and the fastest slots give exactly
// the results of the middle ones.
TEST(ExpComplex, SignedZerosAndSharedSlots)
{
    for (float x : {-50.0f, -1.0f, 0.0f, 2.5f, 80.0f})
        for (float y : {0.0f, -0.0f})
            for (auto f : kExp32) {
                const Zyl32fc r = call(f, Zyl32fc{x, y});
                EXPECT_EQ(bitsOf(r.im), bitsOf(y)) << x;
                EXPECT_FLOAT_EQ(r.re, std::exp(x));
            }
    for (double x : {-700.0, -1.0, 0.0, 3.5, 500.0, 700.0})
        for (double y : {0.0, -0.0})
            for (auto f : kExp64) {
                const Zyl64fc r = call(f, Zyl64fc{x, y});
                EXPECT_EQ(bitsOf(r.im), bitsOf(y)) << x;
                EXPECT_DOUBLE_EQ(r.re, std::exp(x));
            }
    const auto zs = complexPool<Zyl32fc>(2000, 120, 20);
    std::vector<Zyl32fc> a(zs.size()), b(zs.size());
    EXPECT_EQ(zylsExp_32fc_A21(zs.data(), a.data(), int32_t(zs.size())),
              zylsExp_32fc_A11(zs.data(), b.data(), int32_t(zs.size())));
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Zyl32fc)), 0);
    const auto ws = complexPool<Zyl64fc>(2000, 800, 1024);
    std::vector<Zyl64fc> c(ws.size()), d(ws.size());
    EXPECT_EQ(zylsExp_64fc_A50(ws.data(), c.data(), int32_t(ws.size())),
              zylsExp_64fc_A26(ws.data(), d.data(), int32_t(ws.size())));
    EXPECT_EQ(std::memcmp(c.data(), d.data(), c.size() * sizeof(Zyl64fc)), 0);
}

// The highest double slot hands every element with |x| or |y| from 512 on,
// or a non-finite part, to the C library's complex exponential.
TEST(ExpComplex, HighestSlotFallsBackToTheCLibrary)
{
    auto zs = complexPool<Zyl64fc>(3000, 800, 1024);
    for (size_t i = 0; i < zs.size(); i += 3)
        zs[i].re = signedMag<double>(512 + double(i));
    std::vector<Zyl64fc> r(zs.size());
    zylsExp_64fc_A53(zs.data(), r.data(), int32_t(zs.size()));
    for (size_t i = 0; i < zs.size(); ++i) {
        if (std::fabs(zs[i].re) < 512 && std::fabs(zs[i].im) < 512)
            continue;
        __complex__ double z;
        __real__ z = zs[i].re;
        __imag__ z = zs[i].im;
        const __complex__ double w = cexp(z);
        EXPECT_TRUE(sameElement(r[i], Zyl64fc{__real__ w, __imag__ w}, false)) << show(zs[i]);
    }
}

// The warning: a part that became infinite from finite non-zero parts (the
// double kernels), or from a finite non-zero real part and a finite
// imaginary part (the single kernels, whose vector path of the highest slot
// never warns).
TEST(ExpComplex, WarningsByArgument)
{
    auto zs = complexPool<Zyl64fc>(3000, 800, 12);
    for (size_t i = 0; i < zs.size(); i += 4)
        zs[i].im = vmRng()() % 2 ? 0.0 : zs[i].im;
    for (auto f : kExp64) {
        std::vector<Zyl64fc> r(zs.size());
        const auto st = statusesOf<Zyl64fc>(f, zs);
        f(zs.data(), r.data(), int32_t(zs.size()));
        for (size_t i = 0; i < zs.size(); ++i) {
            const bool eligible = std::isfinite(zs[i].re) && zs[i].re != 0 && std::isfinite(zs[i].im) && zs[i].im != 0;
            const bool over = std::isinf(r[i].re) || std::isinf(r[i].im);
            EXPECT_EQ(st[i], eligible && over ? StatusWarnOverflow : StatusOk) << show(zs[i]);
        }
    }
    auto ys = complexPool<Zyl32fc>(3000, 120, 12);
    for (size_t i = 0; i < ys.size(); i += 4)
        ys[i].im = 0;
    std::vector<Zyl32fc> r(ys.size());
    const auto st = statusesOf<Zyl32fc>(zylsExp_32fc_A21, ys);
    zylsExp_32fc_A21(ys.data(), r.data(), int32_t(ys.size()));
    for (size_t i = 0; i < ys.size(); ++i) {
        const bool eligible = std::isfinite(ys[i].re) && ys[i].re != 0 && std::isfinite(ys[i].im);
        const bool over = std::isinf(r[i].re) || std::isinf(r[i].im);
        EXPECT_EQ(st[i], eligible && over ? StatusWarnOverflow : StatusOk) << show(ys[i]);
    }
}

// The routines that compute in x87 extended precision (huge real parts of
// the double kernel) give the same results whatever precision and rounding
// the caller's x87 control word holds, and leave that word as it was.
TEST(ExpComplex, ExtendedPrecisionIgnoresTheCallersX87Modes)
{
    std::vector<Zyl64fc> zs;
    const double inf = INFINITY, nan = NAN;
    for (double x : {708.5, 709.7, -708.9, -745.0, 900.0, -3000.0, 0.0, inf, -inf, nan})
        for (double y : {1e-300, 0.75, -2.0, 1e5, 1e300, 0.0, inf, nan})
            zs.push_back({x, y});
    std::vector<Zyl64fc> want(zs.size()), got(zs.size());
    const StatusCode s0 = zylsExp_64fc_A50(zs.data(), want.data(), int32_t(zs.size()));
    uint16_t original;
    asm volatile("fnstcw %0" : "=m"(original));
    // 24-bit precision with rounding toward zero, and 53-bit rounding up
    for (uint16_t modes : {uint16_t(0x0C00), uint16_t(0x0A00)}) {
        const uint16_t cw = uint16_t((original & ~0x0F00) | modes);
        asm volatile("fldcw %0" : : "m"(cw));
        const StatusCode s = zylsExp_64fc_A50(zs.data(), got.data(), int32_t(zs.size()));
        uint16_t after;
        asm volatile("fnstcw %0" : "=m"(after));
        asm volatile("fldcw %0" : : "m"(original));
        EXPECT_EQ(after, cw);
        EXPECT_EQ(s, s0);
        for (size_t i = 0; i < zs.size(); ++i)
            EXPECT_TRUE(sameElement(got[i], want[i], true)) << show(zs[i]) << " " << show(got[i]) << " " << show(want[i]);
    }
}

} // namespace
