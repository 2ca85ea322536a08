// Natural and decimal logarithms of complex vectors: the special values of
// the principal logarithm (signed zeros, infinities, NaNs), the zero
// singularity, position independence, the x87 state, and accuracy of both
// parts against MPC.
#include "vm_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#if defined(ZYL_HAVE_MPC)
#include <mpc.h>
#endif

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using namespace vmtest;

#if defined(ZYL_HAVE_MPFR)
// The error measure of the fastest slots: relative, except where the exact
// value lies below the smallest normal number (where the result has fewer
// bits), there relative to that number; and a result within an ulp is right
// at any level.
template <class F>
double fastError(F got, mpfr_srcptr exact)
{
    constexpr int p = std::numeric_limits<F>::digits;
    const double u = ulpError(got, exact);
    if (u <= 1)
        return 0.0;
    if (mpfr_get_exp(exact) <= std::numeric_limits<F>::min_exponent - 1 && !mpfr_zero_p(exact))
        return std::ldexp(u, 1 - p);
    return relError(got, exact);
}
#endif

const VmRegister kExports{
    vmExport("zylsLn_32fc_A11", zylsLn_32fc_A11),       vmExport("zylsLn_32fc_A21", zylsLn_32fc_A21),
    vmExport("zylsLn_32fc_A24", zylsLn_32fc_A24),       vmExport("zylsLn_64fc_A26", zylsLn_64fc_A26),
    vmExport("zylsLn_64fc_A50", zylsLn_64fc_A50),       vmExport("zylsLn_64fc_A53", zylsLn_64fc_A53),
    vmExport("zylsLog10_32fc_A11", zylsLog10_32fc_A11), vmExport("zylsLog10_32fc_A21", zylsLog10_32fc_A21),
    vmExport("zylsLog10_32fc_A24", zylsLog10_32fc_A24), vmExport("zylsLog10_64fc_A26", zylsLog10_64fc_A26),
    vmExport("zylsLog10_64fc_A50", zylsLog10_64fc_A50), vmExport("zylsLog10_64fc_A53", zylsLog10_64fc_A53),
};

enum class Level { High, Mid, Fast };

template <class C>
struct Kernel {
    const char* name;
    StatusCode (*f)(const C*, C*, int32_t);
    bool decimal;
    Level level;
};

const Kernel<Zyl32fc> kKernels32[] = {
    {"zylsLn_32fc_A24", zylsLn_32fc_A24, false, Level::High},
    {"zylsLn_32fc_A21", zylsLn_32fc_A21, false, Level::Mid},
    {"zylsLn_32fc_A11", zylsLn_32fc_A11, false, Level::Fast},
    {"zylsLog10_32fc_A24", zylsLog10_32fc_A24, true, Level::High},
    {"zylsLog10_32fc_A21", zylsLog10_32fc_A21, true, Level::High},
    {"zylsLog10_32fc_A11", zylsLog10_32fc_A11, true, Level::High},
};

const Kernel<Zyl64fc> kKernels64[] = {
    {"zylsLn_64fc_A53", zylsLn_64fc_A53, false, Level::High},
    {"zylsLn_64fc_A50", zylsLn_64fc_A50, false, Level::Mid},
    {"zylsLn_64fc_A26", zylsLn_64fc_A26, false, Level::Fast},
    {"zylsLog10_64fc_A53", zylsLog10_64fc_A53, true, Level::High},
    {"zylsLog10_64fc_A50", zylsLog10_64fc_A50, true, Level::High},
    {"zylsLog10_64fc_A26", zylsLog10_64fc_A26, true, Level::High},
};

template <class C>
C one(StatusCode (*f)(const C*, C*, int32_t), C z, StatusCode* status = nullptr)
{
    C r;
    const StatusCode s = f(&z, &r, 1);
    if (status)
        *status = s;
    return r;
}

// ---- special values of the principal logarithm --------------------------------------------

// The values of ln z (and log10 z, scaled by 1/ln 10) on the axes, at zero
// and at infinity, in each precision, by the constants the parts round to.
template <class C>
void expectSpecialValues(const Kernel<C>& k)
{
    using F = typename PartOf<C>::type;
    SCOPED_TRACE(k.name);
    const F inf = std::numeric_limits<F>::infinity(), nan = std::numeric_limits<F>::quiet_NaN();
    // pi, pi/2, pi/4, 3 pi/4 and ln 2 as doubles, divided by ln 10 for the
    // decimal logarithm, then rounded to the part's precision.
    const bool d = k.decimal;
    const F pi = F(d ? 1.3643763538418414 : 3.141592653589793), pi2 = F(d ? 0.6821881769209207 : 1.5707963267948966),
            pi4 = F(d ? 0.34109408846046035 : 0.7853981633974483), pi34 = F(d ? 1.0232822653813811 : 2.356194490192345),
            ln2 = F(d ? 0.3010299956639812 : 0.6931471805599453);
    struct Case {
        C z;
        C want;
        StatusCode status;
    };
    const Case cases[] = {
        {{1, 0}, {0, 0}, StatusOk},
        {{-1, 0}, {0, pi}, StatusOk},
        {{-1, -F(0)}, {0, -pi}, StatusOk},
        {{0, 0}, {-inf, 0}, StatusWarnSingularity},
        {{-F(0), 0}, {-inf, pi}, StatusWarnSingularity},
        {{0, -F(0)}, {-inf, -F(0)}, StatusWarnSingularity},
        {{-F(0), -F(0)}, {-inf, -pi}, StatusWarnSingularity},
        {{0, 2}, {ln2, pi2}, StatusOk},
        {{0, -2}, {ln2, -pi2}, StatusOk},
        {{inf, 1}, {inf, 0}, StatusOk},
        {{inf, -1}, {inf, -F(0)}, StatusOk},
        {{-inf, 1}, {inf, pi}, StatusOk},
        {{1, inf}, {inf, pi2}, StatusOk},
        {{1, -inf}, {inf, -pi2}, StatusOk},
        {{inf, inf}, {inf, pi4}, StatusOk},
        {{-inf, -inf}, {inf, -pi34}, StatusOk},
        {{nan, 1}, {nan, nan}, StatusOk},
        {{nan, inf}, {inf, nan}, StatusOk},
        {{1, nan}, {nan, nan}, StatusOk},
        {{-inf, nan}, {inf, nan}, StatusOk},
        {{nan, nan}, {nan, nan}, StatusOk},
    };
    for (const Case& c : cases) {
        StatusCode st;
        const C r = one(k.f, c.z, &st);
        EXPECT_TRUE(sameElement(r, c.want, false)) << show(c.z) << " gave " << show(r) << ", want " << show(c.want);
        EXPECT_EQ(st, c.status) << show(c.z);
    }
}

TEST(LogComplex, SpecialValuesAndTheZeroSingularity)
{
    for (const auto& k : kKernels32)
        expectSpecialValues(k);
    for (const auto& k : kKernels64)
        expectSpecialValues(k);
}

TEST(LogComplex, KnownValuesSingle)
{
    struct Case {
        StatusCode (*f)(const Zyl32fc*, Zyl32fc*, int32_t);
        Zyl32fc z;
        Zyl32fc want;
    };
    const float pi2 = floatFromBits(0x3FC90FDBu);
    const Case cases[] = {
        // A part of 2^123 goes to the scalar routine, a part of 2^-125 stays.
        {zylsLn_32fc_A24, {0x1p123f, 1}, {85.2571f, floatFromBits(0x02000000u)}},
        {zylsLn_32fc_A21, {0x1p123f, 1}, {85.2571f, floatFromBits(0x02000000u)}},
        {zylsLn_32fc_A11, {0x1p123f, 1}, {85.2571f, floatFromBits(0x02000000u)}},
        {zylsLn_32fc_A24, {0x1p-140f, 1}, {0, pi2}},
        {zylsLn_32fc_A11, {0x1p-140f, 1}, {0, pi2}},
        // |z| near 1: the real part comes from x^2 + y^2 - 1 without rounding.
        {zylsLn_32fc_A24, {1, 0x1p-64f}, {floatFromBits(0x00100000u), 0x1p-64f}},
        {zylsLn_32fc_A21, {1, 0x1p-64f}, {floatFromBits(0x00100000u), 0x1p-64f}},
        {zylsLn_32fc_A24, {1, 1}, {0.3465736f, floatFromBits(0x3F490FDBu)}},
        {zylsLn_32fc_A21, {1, 1}, {0.3465736f, 0.78539824f}},
        {zylsLn_32fc_A11, {1, 1}, {0.3465736f, 0.785316f}},
        {zylsLn_32fc_A24, {-1, 1}, {0.3465736f, floatFromBits(0x4016CBE4u)}},
        {zylsLn_32fc_A21, {-1, 1}, {0.3465736f, floatFromBits(0x4016CBE4u)}},
        // The arctangent intervals of the highest slot at their bounds.
        {zylsLn_32fc_A24, {1, 0.375f}, {0.06578818f, 0.35877067f}},
        {zylsLn_32fc_A24, {1, 2.6875f}, {1.0534467f, 1.2145767f}},
    };
    for (const Case& c : cases) {
        StatusCode st;
        const Zyl32fc r = one(c.f, c.z, &st);
        EXPECT_EQ(st, StatusOk);
        EXPECT_TRUE(sameElement(r, c.want, true)) << show(c.z) << " gave " << show(r) << ", want " << show(c.want);
    }
    // The special bounds: 2^123 and 0x00FFFFFF go to the routine, the floats
    // next to them stay in the vector code; both ways the results are right.
    for (float part : {0x1p123f, std::nextafter(0x1p123f, 0.0f), 0x1p-125f, floatFromBits(0x00FFFFFFu)}) {
        const Zyl32fc r = one(zylsLn_32fc_A24, Zyl32fc{part, 1.5f});
        const double m = std::hypot(double(part), 1.5);
        EXPECT_NEAR(r.re, std::log(m), 4e-7 * std::fabs(std::log(m))) << part;
        EXPECT_NEAR(r.im, std::atan2(1.5, double(part)), 2e-7) << part;
    }
}

TEST(LogComplex, KnownValuesDouble)
{
    struct Case {
        StatusCode (*f)(const Zyl64fc*, Zyl64fc*, int32_t);
        Zyl64fc z;
        Zyl64fc want;
    };
    const double pi4 = 0.7853981633974483;
    const Case cases[] = {
        {zylsLn_64fc_A53, {0, -1}, {0, -1.5707963267948966}},
        {zylsLn_64fc_A53, {1, 1e-300}, {0, 1e-300}},
        {zylsLn_64fc_A53, {0x1p-1074, 0}, {-744.4400719213812, 0}},
        {zylsLn_64fc_A26, {0x1p-1074, 0}, {-744.4400719213812, 0}},
        {zylsLn_64fc_A53, {2, 0}, {0.6931471805599453, 0}},
        {zylsLn_64fc_A53, {1.7976931348623157e308, 1.7976931348623157e308}, {710.1292864836639, pi4}},
        {zylsLn_64fc_A50, {1.7976931348623157e308, 1.7976931348623157e308}, {710.1292864836639, pi4}},
        // x^2 + y^2 - 1 formed exactly for the doubles nearest 0.6 and 0.8.
        {zylsLn_64fc_A53, {0.6, 0.8}, {2.2204460492503132e-17, 0.9272952180016123}},
        // A part of 2^500 goes to the scalar routine.
        {zylsLn_64fc_A26, {0x1p500, 1}, {346.57359027997268, 0x1p-500}},
    };
    for (const Case& c : cases) {
        StatusCode st;
        const Zyl64fc r = one(c.f, c.z, &st);
        EXPECT_EQ(st, StatusOk);
        EXPECT_TRUE(sameElement(r, c.want, true)) << show(c.z) << " gave " << show(r) << ", want " << show(c.want);
    }
    for (auto f : {zylsLn_64fc_A53, zylsLn_64fc_A50, zylsLn_64fc_A26}) {
        EXPECT_EQ(one(f, Zyl64fc{0.6, 0.8}).re, 2.2204460492503132e-17);
        EXPECT_EQ(one(f, Zyl64fc{3, 4}).re, 1.6094379124341003);
    }
}

// The three decimal exports of a type share one kernel.
TEST(LogComplex, DecimalSlotsAreOneKernel)
{
    const auto pool32 = mixedPool<Zyl32fc>(
        300, [] { return Zyl32fc{randomAnyBinade<float>(), randomAnyBinade<float>()}; },
        {Zyl32fc{0, 0}, Zyl32fc{-0.0f, 1}, Zyl32fc{INFINITY, NAN}});
    std::vector<Zyl32fc> a(300), b(300), c(300);
    EXPECT_EQ(zylsLog10_32fc_A11(pool32.data(), a.data(), 300), zylsLog10_32fc_A21(pool32.data(), b.data(), 300));
    EXPECT_EQ(zylsLog10_32fc_A24(pool32.data(), c.data(), 300), StatusWarnSingularity);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), 300 * sizeof(Zyl32fc)), 0);
    EXPECT_EQ(std::memcmp(a.data(), c.data(), 300 * sizeof(Zyl32fc)), 0);
    const auto pool64 = mixedPool<Zyl64fc>(
        300, [] { return Zyl64fc{randomAnyBinade<double>(), randomAnyBinade<double>()}; }, {Zyl64fc{0, -0.0}});
    std::vector<Zyl64fc> d(300), e(300), f(300);
    zylsLog10_64fc_A26(pool64.data(), d.data(), 300);
    zylsLog10_64fc_A50(pool64.data(), e.data(), 300);
    zylsLog10_64fc_A53(pool64.data(), f.data(), 300);
    EXPECT_EQ(std::memcmp(d.data(), e.data(), 300 * sizeof(Zyl64fc)), 0);
    EXPECT_EQ(std::memcmp(d.data(), f.data(), 300 * sizeof(Zyl64fc)), 0);
}

// ---- the whole vector --------------------------------------------------------------------

template <class C>
std::vector<C> complexPool(size_t n = 1100)
{
    using F = typename PartOf<C>::type;
    const auto sp = specialValues<F>();
    return mixedPool<C>(n, [&] {
        auto& g = vmRng();
        C z{randomInBinades<F>(-8, 8, g), randomInBinades<F>(-8, 8, g)};
        if (g() % 4 == 0)
            z = C{randomAnyBinade<F>(g), randomAnyBinade<F>(g)};
        if (g() % 13 == 0)
            z.re = sp[g() % sp.size()];
        if (g() % 13 == 0)
            z.im = sp[g() % sp.size()];
        return z;
    }, {C{0, 0}});
}

TEST(LogComplex, PositionIndependenceAndLastWarning)
{
    for (const auto& k : kKernels32) {
        SCOPED_TRACE(k.name);
        checkKernel1<Zyl32fc, Zyl32fc>(k.f, complexPool<Zyl32fc>());
    }
    for (const auto& k : kKernels64) {
        SCOPED_TRACE(k.name);
        checkKernel1<Zyl64fc, Zyl64fc>(k.f, complexPool<Zyl64fc>());
    }
}

// The extended-precision parts compute under their own x87 control word: a
// caller's 53-bit precision or directed rounding changes no result, and the
// caller's word and pending flags come back.
TEST(LogComplex, CallerX87StateChangesNothing)
{
    const auto pool = complexPool<Zyl64fc>(200);
    // Zero, denormal and huge parts take the extended-precision routine.
    std::vector<Zyl64fc> src = pool;
    for (size_t i = 0; i < src.size(); i += 3)
        src[i].im = (i % 2) ? 0.0 : 1e-310;
    uint16_t saved;
    asm volatile("fnstcw %0" : "=m"(saved));
    for (const auto& k : kKernels64) {
        SCOPED_TRACE(k.name);
        std::vector<Zyl64fc> want(src.size()), got(src.size());
        const StatusCode ws = k.f(src.data(), want.data(), int32_t(src.size()));
        for (uint16_t rc : {0x0000, 0x0400, 0x0800, 0x0C00}) {
            const uint16_t cw = uint16_t((saved & ~0x0F00) | 0x0200 | rc); // 53-bit precision
            asm volatile("fnclex");
            asm volatile("fldcw %0" : : "m"(cw));
            const StatusCode s = k.f(src.data(), got.data(), int32_t(src.size()));
            uint16_t after;
            asm volatile("fnstcw %0" : "=m"(after));
            asm volatile("fldcw %0" : : "m"(saved));
            EXPECT_EQ(after, cw);
            EXPECT_EQ(s, ws);
            EXPECT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof(Zyl64fc)), 0) << std::hex << cw;
        }
    }
}

// ---- accuracy ------------------------------------------------------------------------------

#if defined(ZYL_HAVE_MPC)

template <class C>
std::vector<C> accuracyArguments(size_t n)
{
    using F = typename PartOf<C>::type;
    auto& g = vmRng();
    std::vector<C> v;
    for (size_t i = 0; i < n; ++i) {
        C z;
        switch (i % 4) {
        case 0: z = C{randomAnyBinade<F>(g), randomAnyBinade<F>(g)}; break;
        case 1: z = C{randomInBinades<F>(-10, 10, g), randomInBinades<F>(-10, 10, g)}; break;
        case 2: {
            // Near the unit circle, where the real part vanishes.
            const double t = double(g() % 1000000) * 6.283185307179586e-6;
            const double r = 1 + std::ldexp(double(g() % 2000000) / 1e6 - 1, -int(g() % 30));
            z = C{F(r * std::cos(t)), F(r * std::sin(t))};
            break;
        }
        default: {
            // Parts of very different size, and the special bounds.
            z = C{randomInBinades<F>(-4, 4, g), randomAnyBinade<F>(g)};
            if (g() & 1)
                std::swap(z.re, z.im);
            break;
        }
        }
        v.push_back(z);
    }
    return v;
}

template <class C>
void expectAccuracy(const Kernel<C>& k, size_t n)
{
    using F = typename PartOf<C>::type;
    SCOPED_TRACE(k.name);
    constexpr int p = std::numeric_limits<F>::digits;
    mpc_t z, w;
    mpc_init2(z, 2 * p + 40);
    mpc_init2(w, 2 * p + 40);
    WorstError<C> re, im;
    for (const C& x : accuracyArguments<C>(n)) {
        if (!std::isfinite(x.re) || !std::isfinite(x.im) || (x.re == 0 && x.im == 0))
            continue;
        const C r = one(k.f, x);
        mpc_set_d_d(z, double(x.re), double(x.im), MPC_RNDNN);
        if (k.decimal)
            mpc_log10(w, z, MPC_RNDNN);
        else
            mpc_log(w, z, MPC_RNDNN);
        if (k.level == Level::Fast) {
            re.take(fastError(r.re, mpc_realref(w)), x);
            im.take(fastError(r.im, mpc_imagref(w)), x);
        } else {
            re.take(ulpError(r.re, mpc_realref(w)), x);
            im.take(ulpError(r.im, mpc_imagref(w)), x);
        }
    }
    mpc_clear(z);
    mpc_clear(w);
    const double bound = k.level == Level::High ? 1.0 : k.level == Level::Mid ? 4.0 : p == 24 ? 0x1p-11 : 0x1p-26;
    EXPECT_LE(re.error, bound) << "real part at " << show(re.arg);
    EXPECT_LE(im.error, bound) << "imaginary part at " << show(im.arg);
}

TEST(LogComplex, AccuracyOfEachSlot)
{
    const size_t n = zyltest::bigTests() ? 1000000 : 8000;
    for (const auto& k : kKernels32)
        expectAccuracy(k, n);
    for (const auto& k : kKernels64)
        expectAccuracy(k, n);
}

#endif // ZYL_HAVE_MPC

} // namespace
