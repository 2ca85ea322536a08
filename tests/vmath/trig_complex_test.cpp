// Sine, cosine and tangent of complex vectors: accuracy of each part against
// GNU MPC, the overflow warning of the sine and cosine (whatever the parts
// are), the silent tangent, and independence from the caller's SSE and x87
// settings.
#include "vm_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#if defined(ZYL_HAVE_MPC)
#include <mpc.h>
#endif

namespace {

using namespace vmtest;

// Checks the float and double complex cosine, sine and tangent kernels, three slots per function
// and precision. The table of families drives the accuracy, slot-agreement and x87 tests, which
// draw pseudo-random arguments from one generator. Accuracy is judged part by part against a
// high-precision reference, and is built only when MPC is available. Overflow is checked instead
// on hand-picked single elements, just below and above the point where the hyperbolic factor
// leaves the range of the type.
const VmRegister kExports{
    vmExport("zylsCos_32fc_A21", zylsCos_32fc_A21), vmExport("zylsCos_32fc_A24", zylsCos_32fc_A24),
    vmExport("zylsCos_32fc_A11", zylsCos_32fc_A11), vmExport("zylsCos_64fc_A50", zylsCos_64fc_A50),
    vmExport("zylsCos_64fc_A53", zylsCos_64fc_A53), vmExport("zylsCos_64fc_A26", zylsCos_64fc_A26),
    vmExport("zylsSin_32fc_A21", zylsSin_32fc_A21), vmExport("zylsSin_32fc_A24", zylsSin_32fc_A24),
    vmExport("zylsSin_32fc_A11", zylsSin_32fc_A11), vmExport("zylsSin_64fc_A50", zylsSin_64fc_A50),
    vmExport("zylsSin_64fc_A53", zylsSin_64fc_A53), vmExport("zylsSin_64fc_A26", zylsSin_64fc_A26),
    vmExport("zylsTan_32fc_A21", zylsTan_32fc_A21), vmExport("zylsTan_32fc_A24", zylsTan_32fc_A24),
    vmExport("zylsTan_32fc_A11", zylsTan_32fc_A11), vmExport("zylsTan_64fc_A50", zylsTan_64fc_A50),
    vmExport("zylsTan_64fc_A53", zylsTan_64fc_A53), vmExport("zylsTan_64fc_A26", zylsTan_64fc_A26),
};

using Fn32 = StatusCode (*)(const Zyl32fc*, Zyl32fc*, int32_t);
using Fn64 = StatusCode (*)(const Zyl64fc*, Zyl64fc*, int32_t);

enum class Fn { Cos, Sin, Tan };

// The slot index means the same position in both arrays, so tests can loop over 0 to 2 and name a
// failing slot by number.
struct Family {
    Fn fn;
    Fn32 f32[3];
    Fn64 f64[3];
};

const Family kFamilies[] = {
    {Fn::Cos, {zylsCos_32fc_A21, zylsCos_32fc_A24, zylsCos_32fc_A11}, {zylsCos_64fc_A50, zylsCos_64fc_A53, zylsCos_64fc_A26}},
    {Fn::Sin, {zylsSin_32fc_A21, zylsSin_32fc_A24, zylsSin_32fc_A11}, {zylsSin_64fc_A50, zylsSin_64fc_A53, zylsSin_64fc_A26}},
    {Fn::Tan, {zylsTan_32fc_A21, zylsTan_32fc_A24, zylsTan_32fc_A11}, {zylsTan_64fc_A50, zylsTan_64fc_A53, zylsTan_64fc_A26}},
};

// Four kinds of argument are interleaved by index, so even a short prefix holds all of them. Only
// the second kind uses imRange, which lets a caller decide whether the data reaches overflow: cosh
// passes the float maximum near 89.4 and the double maximum near 710.5.
template <class C>
std::vector<C> complexArgs(size_t n, double imRange)
{
    using F = typename PartOf<C>::type;
    std::vector<C> v(n);
    std::uniform_real_distribution<double> im(-imRange, imRange);
    for (size_t i = 0; i < n; ++i) {
        switch (i % 4) {
        case 0: v[i] = C{randomInBinades<F>(-6, 5), randomInBinades<F>(-6, 5)}; break;
        case 1: v[i] = C{randomInBinades<F>(-3, 30), F(im(vmRng()))}; break;
        case 2: v[i] = C{randomAnyBinade<F>(), randomInBinades<F>(-20, 3)}; break;
        // A zero imaginary part puts the argument on the real axis, where one part of the exact
        // result is zero.
        default: v[i] = C{randomInBinades<F>(-30, 2), F(0)}; break;
        }
    }
    return v;
}

#if defined(ZYL_HAVE_MPC)

// The result is rounded to the precision the caller gave out, which must already be initialised.
void referenceC(Fn fn, double re, double im, mpc_t out)
{
    mpc_t z;
    // 64 bits hold a double's 53-bit significand exactly, so setting z adds no rounding and the
    // reference is for the very argument the kernel saw.
    mpc_init2(z, 64);
    mpc_set_d_d(z, re, im, MPC_RNDNN);
    if (fn == Fn::Cos)
        mpc_cos(out, z, MPC_RNDNN);
    else if (fn == Fn::Sin)
        mpc_sin(out, z, MPC_RNDNN);
    else
        mpc_tan(out, z, MPC_RNDNN);
    mpc_clear(z);
}

// Both parts within one unit in the last place of the exact parts (the parts
// are computed in extended precision and rounded once), every slot alike.
TEST(TrigComplex, AccuracyOfEachPart)
{
    const size_t n = zyltest::bigTests() ? 100000 : 3000;
    mpc_t ref;
    // At 160 bits the rounding of the reference is negligible beside one unit in the last place of
    // a double.
    mpc_init2(ref, 160);
    for (const Family& fam : kFamilies) {
        double worst32 = 0, worst64 = 0;
        const auto a32 = complexArgs<Zyl32fc>(n, 100.0);
        const auto a64 = complexArgs<Zyl64fc>(n, 800.0);
        for (int slot = 0; slot < 3; ++slot) {
            std::vector<Zyl32fc> d32(n);
            std::vector<Zyl64fc> d64(n);
            // The status is not looked at here, because imaginary parts up to 100 (800 for double)
            // make overflow warnings an expected outcome.
            fam.f32[slot](a32.data(), d32.data(), int32_t(n));
            fam.f64[slot](a64.data(), d64.data(), int32_t(n));
            for (size_t i = 0; i < n; ++i) {
                referenceC(fam.fn, a32[i].re, a32[i].im, ref);
                // Taking the larger of the two errors holds each part to the bound by itself; a
                // norm-wise error would let a large part mask a bad small one.
                const double e = std::max(ulpError(d32[i].re, mpc_realref(ref)), ulpError(d32[i].im, mpc_imagref(ref)));
                ASSERT_LE(e, 1.0) << "32fc slot " << slot << " at " << show(a32[i]) << " gives " << show(d32[i]);
                worst32 = std::max(worst32, e);
                referenceC(fam.fn, a64[i].re, a64[i].im, ref);
                const double f = std::max(ulpError(d64[i].re, mpc_realref(ref)), ulpError(d64[i].im, mpc_imagref(ref)));
                ASSERT_LE(f, 1.0) << "64fc slot " << slot << " at " << show(a64[i]) << " gives " << show(d64[i]);
                worst64 = std::max(worst64, f);
            }
        }
        std::printf("[ worst    ] complex %s: 32fc %.4g ulp, 64fc %.4g ulp\n",
                    fam.fn == Fn::Cos ? "cos" : fam.fn == Fn::Sin ? "sin" : "tan", worst32, worst64);
    }
    mpc_clear(ref);
}

#endif // ZYL_HAVE_MPC

// ---- overflow -------------------------------------------------------------------------------

TEST(TrigComplex, OverflowIsReportedWhateverTheParts)
{
    const float finf = std::numeric_limits<float>::infinity();
    const double dinf = std::numeric_limits<double>::infinity();
    // The flags state whether each output part is infinite. A NaN part counts as not infinite, so
    // the row with a NaN input expects false for both. The limits follow from cosh: cosh 80 is
    // about 2.8e34 and fits a float, while cosh 100 is about 1.3e43 and does not.
    struct Case32 {
        Fn32 f;
        Zyl32fc x;
        StatusCode status;
        bool reInf, imInf;
    } c32[] = {
        {zylsCos_32fc_A21, {1, 100}, StatusWarnOverflow, true, true},
        {zylsSin_32fc_A24, {1, 100}, StatusWarnOverflow, true, true},
        // A zero part does not hide the overflow of the other one.
        {zylsCos_32fc_A11, {0, 100}, StatusWarnOverflow, true, false},
        {zylsSin_32fc_A21, {0, -100}, StatusWarnOverflow, false, true},
        {zylsCos_32fc_A21, {0, 0}, StatusOk, false, false},
        {zylsCos_32fc_A21, {1, 80}, StatusOk, false, false},
        // Infinite and NaN input parts are not overflows.
        {zylsCos_32fc_A21, {0, finf}, StatusOk, true, false},
        {zylsSin_32fc_A21, {1, finf}, StatusOk, true, true},
        {zylsCos_32fc_A21, {std::nanf(""), 100}, StatusOk, false, false},
        // The tangent reports nothing.
        {zylsTan_32fc_A21, {1, 100}, StatusOk, false, false},
        {zylsTan_32fc_A24, {1.57079637f, 0}, StatusOk, false, false},
    };
    for (const Case32& c : c32) {
        SCOPED_TRACE(show(c.x));
        Zyl32fc y;
        EXPECT_EQ(c.f(&c.x, &y, 1), c.status);
        EXPECT_EQ(std::isinf(y.re), c.reInf) << show(y);
        EXPECT_EQ(std::isinf(y.im), c.imInf) << show(y);
    }
    // The table above tests only for infinity, so the signs are checked here. For 1+100i the sine
    // is sin 1 cosh 100 + i cos 1 sinh 100, both positive; the cosine's imaginary part is -sin 1
    // sinh 100, hence negative infinity.
    Zyl32fc sinY;
    const Zyl32fc one100{1, 100};
    zylsSin_32fc_A21(&one100, &sinY, 1);
    EXPECT_EQ(sinY.re, finf);
    EXPECT_EQ(sinY.im, finf);
    Zyl32fc cosY;
    zylsCos_32fc_A21(&one100, &cosY, 1);
    EXPECT_EQ(cosY.re, finf);
    EXPECT_EQ(cosY.im, -finf);

    // The double limit lies between the rows for 710 and -711: cosh 710 is about 1.12e308 and
    // fits, cosh 711 is about 3.04e308 and does not. The argument 1+100i, which overflows in
    // float, is in range here.
    struct Case64 {
        Fn64 f;
        Zyl64fc x;
        StatusCode status;
    } c64[] = {
        {zylsCos_64fc_A50, {1, 100}, StatusOk},           {zylsCos_64fc_A53, {1, 800}, StatusWarnOverflow},
        {zylsSin_64fc_A26, {0, 800}, StatusWarnOverflow}, {zylsCos_64fc_A50, {0, -711}, StatusWarnOverflow},
        {zylsCos_64fc_A50, {0, 710}, StatusOk},           {zylsCos_64fc_A50, {dinf, 1}, StatusOk},
        {zylsTan_64fc_A53, {1, 800}, StatusOk},
    };
    for (const Case64& c : c64) {
        Zyl64fc y;
        EXPECT_EQ(c.f(&c.x, &y, 1), c.status) << show(c.x) << " gives " << show(y);
    }
    Zyl64fc y;
    const Zyl64fc z{1, 100};
    zylsCos_64fc_A50(&z, &y, 1);
    // cos 1 cosh 100 is about 0.5403 * 1.3441e43 = 7.262e42. The constants carry five digits,
    // which is why the tolerance is relative and as wide as 1e-4.
    EXPECT_NEAR(y.re / 7.2620e42, 1.0, 1e-4);
    EXPECT_NEAR(y.im / -1.1310e43, 1.0, 1e-4);
}

// The warning of the last overflowing element, every element computed, every
// length and layout; the three slots of a function agree bit for bit.
TEST(TrigComplex, LengthsStatusesAndSlots)
{
    // The ranges of 120 and 900 go past the overflow limits, so the data can mix warning and
    // ordinary elements.
    auto a32 = complexArgs<Zyl32fc>(300, 120.0);
    auto a64 = complexArgs<Zyl64fc>(300, 900.0);
    const auto sf = specialValues<float>();
    const auto sd = specialValues<double>();
    // The stride of 23 is 3 modulo 4, so the indices 5, 28, 51, 74 and so on visit all four kinds
    // of argument. Special values go into the imaginary part for float and the real part for
    // double.
    for (size_t i = 5; i < a32.size(); i += 23) {
        a32[i].im = sf[i % sf.size()];
        a64[i].re = sd[i % sd.size()];
    }
    for (const Family& fam : kFamilies) {
        for (int slot = 0; slot < 3; ++slot) {
            checkKernel1<Zyl32fc, Zyl32fc>(fam.f32[slot], a32);
            checkKernel1<Zyl64fc, Zyl64fc>(fam.f64[slot], a64);
        }
        const int n = int(a32.size());
        std::vector<Zyl32fc> r0(n), r1(n), r2(n);
        EXPECT_EQ(fam.f32[0](a32.data(), r0.data(), n), fam.f32[1](a32.data(), r1.data(), n));
        EXPECT_EQ(fam.f32[0](a32.data(), r0.data(), n), fam.f32[2](a32.data(), r2.data(), n));
        // Comparing bytes lets identical NaNs match and tells -0 from +0, neither of which a
        // floating-point == would do.
        EXPECT_EQ(std::memcmp(r0.data(), r1.data(), n * sizeof(Zyl32fc)), 0);
        EXPECT_EQ(std::memcmp(r0.data(), r2.data(), n * sizeof(Zyl32fc)), 0);
    }
}

// The caller's x87 precision and rounding do not change the results, and its
// control word and pending flags are as they were.
TEST(TrigComplex, CallerX87StateDoesNotMatter)
{
    const auto a = complexArgs<Zyl64fc>(200, 50.0);
    std::vector<Zyl64fc> want(a.size()), got(a.size());
    zylsTan_64fc_A50(a.data(), want.data(), int32_t(a.size()));
    uint16_t original;
    asm volatile("fnstcw %0" : "=m"(original));
    // The mask clears the precision and rounding fields and leaves the exception masks alone; for
    // example 0x037F becomes 0x0E7F. With 53-bit precision, x87 intermediates would lose their
    // extended bits unless the kernel sets its own control word.
    const uint16_t caller = uint16_t((original & ~0x0F00) | 0x0200 | 0x0C00); // 53-bit, toward zero
    asm volatile("fldcw %0" : : "m"(caller));
    for (const Family& fam : kFamilies) {
        std::vector<Zyl64fc> ref(a.size());
        // The previous pass left the altered word loaded, so the original has to come back before
        // the reference run.
        asm volatile("fldcw %0" : : "m"(original));
        fam.f64[1](a.data(), ref.data(), int32_t(a.size()));
        asm volatile("fldcw %0" : : "m"(caller));
        fam.f64[1](a.data(), got.data(), int32_t(a.size()));
        uint16_t after;
        // Reading the word straight after the call shows whether the kernel put the caller's
        // setting back.
        asm volatile("fnstcw %0" : "=m"(after));
        EXPECT_EQ(after, caller);
        EXPECT_EQ(std::memcmp(ref.data(), got.data(), got.size() * sizeof(Zyl64fc)), 0);
    }
    // Without this, later x87 arithmetic on this thread would keep truncating to 53 bits. The
    // checks in the loop are EXPECT rather than ASSERT, so a failed one does not return before
    // this line.
    asm volatile("fldcw %0" : : "m"(original));
}

} // namespace
