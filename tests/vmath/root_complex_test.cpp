// Principal square roots of complex vectors: the special values of every
// row of their table (infinite real parts included), the scaling limits,
// denormal parts, accuracy of each part against GNU MPC, the slots that
// share a kernel, independence from the caller's x87 control word, layouts.
#include "vm_check.h"
#include "vm_exports.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#if defined(ZYL_HAVE_MPC)
#include <mpc.h>
#endif

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsSqrt_32fc_A21", zylsSqrt_32fc_A21), vmExport("zylsSqrt_32fc_A24", zylsSqrt_32fc_A24),
    vmExport("zylsSqrt_32fc_A11", zylsSqrt_32fc_A11), vmExport("zylsSqrt_64fc_A50", zylsSqrt_64fc_A50),
    vmExport("zylsSqrt_64fc_A53", zylsSqrt_64fc_A53), vmExport("zylsSqrt_64fc_A26", zylsSqrt_64fc_A26),
};

template <class C>
using Kernel = StatusCode (*)(const C*, C*, int32_t);

template <class C>
struct Slot {
    const char* name;
    Kernel<C> f;
    double ulps; // per part
};

// Per part: A21 and A50 within 2 units in the last place, the highest slots
// within about half a unit.
const std::vector<Slot<Zyl32fc>> kSlots32 = {
    {"zylsSqrt_32fc_A21", zylsSqrt_32fc_A21, 2.0},
    {"zylsSqrt_32fc_A24", zylsSqrt_32fc_A24, 0.51},
    {"zylsSqrt_32fc_A11", zylsSqrt_32fc_A11, 2.0},
};
const std::vector<Slot<Zyl64fc>> kSlots64 = {
    {"zylsSqrt_64fc_A50", zylsSqrt_64fc_A50, 2.0},
    {"zylsSqrt_64fc_A53", zylsSqrt_64fc_A53, 0.51},
    {"zylsSqrt_64fc_A26", zylsSqrt_64fc_A26, 2.0},
};

template <class C>
const std::vector<Slot<C>>& slots()
{
    if constexpr (std::is_same_v<C, Zyl32fc>)
        return kSlots32;
    else
        return kSlots64;
}

template <class C>
C sqrtOne(Kernel<C> f, C z)
{
    C w{};
    EXPECT_EQ(f(&z, &w, 1), StatusOk);
    return w;
}

// NaN results only have to be NaNs.
template <class C>
bool sameResult(const C& got, const C& want)
{
    return sameElement(got, want, false);
}

template <class C>
void specialValueTable()
{
    using F = typename PartOf<C>::type;
    const F inf = std::numeric_limits<F>::infinity();
    const F nan = std::numeric_limits<F>::quiet_NaN();
    struct Case {
        C z, w;
    };
    // The rows in the order of the table, then its edge cases.
    const std::vector<Case> cases = {
        {{nan, inf}, {inf, inf}},        {{F(-1), -inf}, {inf, -inf}},   {{inf, inf}, {inf, inf}},
        {{-inf, -inf}, {inf, -inf}},     {{nan, F(1)}, {nan, nan}},      {{nan, nan}, {nan, nan}},
        {{inf, nan}, {inf, nan}},        {{-inf, nan}, {nan, inf}},      {{inf, F(-1)}, {inf, -F(0)}},
        {{inf, F(2)}, {inf, F(0)}},      {{-inf, F(1)}, {F(0), inf}},    {{-inf, -F(3)}, {F(0), -inf}},
        {{F(2), nan}, {nan, nan}},       {{F(0), F(0)}, {F(0), F(0)}},   {{-F(0), -F(0)}, {F(0), -F(0)}},
        {{-F(0), F(0)}, {F(0), F(0)}},   {{F(0), F(8)}, {F(2), F(2)}},   {{-F(0), F(-8)}, {F(2), F(-2)}},
        {{F(4), F(0)}, {F(2), F(0)}},    {{F(4), -F(0)}, {F(2), -F(0)}}, {{F(-4), F(0)}, {F(0), F(2)}},
        {{F(-4), -F(0)}, {F(0), F(-2)}}, {{F(-9), F(0)}, {F(0), F(3)}},  {{F(3), F(4)}, {F(2), F(1)}},
        {{F(-3), F(-4)}, {F(1), F(-2)}}, {{F(5), F(-12)}, {F(3), F(-2)}},
    };
    for (const auto& s : slots<C>()) {
        SCOPED_TRACE(s.name);
        std::vector<C> in, want;
        for (const auto& c : cases) {
            const C got = sqrtOne(s.f, c.z);
            EXPECT_TRUE(sameResult(got, c.w)) << show(c.z) << " gave " << show(got) << " want " << show(c.w);
            for (int k = 0; k < 3; ++k) {
                in.push_back(C{F(k + 1), F(0.5 * k - 1)});
                want.push_back(sqrtOne(s.f, in.back()));
            }
            in.push_back(c.z);
            want.push_back(c.w);
        }
        std::vector<C> out(in.size());
        EXPECT_EQ(s.f(in.data(), out.data(), int32_t(in.size())), StatusOk);
        for (size_t i = 0; i < in.size(); ++i)
            EXPECT_TRUE(sameResult(out[i], want[i])) << "element " << i << " " << show(in[i]);
    }
}

TEST(RootComplex, SpecialValuesOfEveryRow)
{
    specialValueTable<Zyl32fc>();
    specialValueTable<Zyl64fc>();
}

// A denormal part; the limits of the exponent scaling (a part 2^34 or
// 2^62 times smaller is still in the modulus, the next binade down is not),
// with the small part of the result taken from the full small source part.
TEST(RootComplex, DenormalPartsAndScalingLimits)
{
    for (const auto& s : kSlots32) {
        const Zyl32fc w = sqrtOne(s.f, Zyl32fc{std::numeric_limits<float>::denorm_min(), 1.0f});
        EXPECT_EQ(bitsOf(w.re), 0x3F3504F3u) << s.name;
        EXPECT_EQ(bitsOf(w.im), 0x3F3504F3u) << s.name;
        for (int e : {34, 35}) {
            const Zyl32fc v = sqrtOne(s.f, Zyl32fc{1.0f, std::ldexp(1.0f, -e)});
            EXPECT_EQ(v.re, 1.0f) << s.name;
            EXPECT_EQ(v.im, std::ldexp(1.0f, -e - 1)) << s.name << " " << e;
            const Zyl32fc u = sqrtOne(s.f, Zyl32fc{-1.0f, -std::ldexp(1.0f, -e)});
            EXPECT_EQ(u.re, std::ldexp(1.0f, -e - 1)) << s.name << " " << e;
            EXPECT_EQ(u.im, -1.0f) << s.name;
        }
    }
    for (const auto& s : kSlots64) {
        const Zyl64fc w = sqrtOne(s.f, Zyl64fc{std::numeric_limits<double>::denorm_min(), 1.0});
        EXPECT_EQ(bitsOf(w.re), 0x3FE6A09E667F3BCDull) << s.name;
        EXPECT_EQ(bitsOf(w.im), 0x3FE6A09E667F3BCDull) << s.name;
        for (int e : {62, 63}) {
            const Zyl64fc v = sqrtOne(s.f, Zyl64fc{1.0, std::ldexp(1.0, -e)});
            EXPECT_EQ(v.re, 1.0) << s.name;
            EXPECT_EQ(v.im, std::ldexp(1.0, -e - 1)) << s.name << " " << e;
        }
    }
}

// Slot 2 holds the slot-0 kernel.
TEST(RootComplex, FastestSlotIsTheMiddleKernel)
{
    std::mt19937_64 g(5);
    std::vector<Zyl32fc> z32(777), a(777), b(777);
    std::vector<Zyl64fc> z64(777), c(777), d(777);
    for (size_t i = 0; i < z32.size(); ++i) {
        z32[i] = {randomAnyBinade<float>(g), randomAnyBinade<float>(g)};
        z64[i] = {randomAnyBinade<double>(g), randomAnyBinade<double>(g)};
    }
    zylsSqrt_32fc_A21(z32.data(), a.data(), 777);
    zylsSqrt_32fc_A11(z32.data(), b.data(), 777);
    zylsSqrt_64fc_A50(z64.data(), c.data(), 777);
    zylsSqrt_64fc_A26(z64.data(), d.data(), 777);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), sizeof(Zyl32fc) * 777), 0);
    EXPECT_EQ(std::memcmp(c.data(), d.data(), sizeof(Zyl64fc) * 777), 0);
}

uint16_t x87ControlWord()
{
    uint16_t w;
    asm volatile("fnstcw %0" : "=m"(w));
    return w;
}

// The double kernels compute their special elements (and A53 every element)
// in x87 extended precision: a caller's x87 control word with 53-bit
// precision and upward rounding changes nothing, and comes back as it was.
TEST(RootComplex, CallerX87ControlWordChangesNothing)
{
    std::mt19937_64 g(9);
    std::vector<Zyl64fc> z(300);
    for (auto& v : z) {
        v = {randomInBinades<double>(-40, 40, g), randomInBinades<double>(-40, 40, g)};
        if (g() % 3 == 0)
            v.im = 0;
        if (g() % 5 == 0)
            v.re = std::numeric_limits<double>::denorm_min() * double(1 + g() % 1000);
    }
    const uint16_t original = x87ControlWord();
    const uint16_t caller = uint16_t((original & ~0x0F00) | 0x0200 | 0x0800); // 53 bits, round up
    for (const auto& s : kSlots64) {
        std::vector<Zyl64fc> ref(z.size()), got(z.size());
        s.f(z.data(), ref.data(), int32_t(z.size()));
        asm volatile("fldcw %0" : : "m"(caller));
        s.f(z.data(), got.data(), int32_t(z.size()));
        const uint16_t after = x87ControlWord();
        asm volatile("fldcw %0" : : "m"(original));
        EXPECT_EQ(after, caller) << s.name;
        EXPECT_EQ(std::memcmp(ref.data(), got.data(), sizeof(Zyl64fc) * z.size()), 0) << s.name;
    }
}

#if defined(ZYL_HAVE_MPC)

template <class C>
void accuracyAgainstMpc(int count)
{
    using F = typename PartOf<C>::type;
    constexpr int emax = sizeof(F) == 4 ? 127 : 1023;
    constexpr int emin = sizeof(F) == 4 ? -126 : -1022;
    std::mt19937_64 g(0xC5 + sizeof(F) + count);
    std::uniform_int_distribution<int> ed(emin, emax);
    std::uniform_real_distribution<double> md(1.0, 2.0);
    const auto sgn = [&g](F x) { return (g() & 1) ? -x : x; };
    std::vector<C> z;
    for (int i = 0; i < count; ++i) {
        // independent binades, and parts within a few binades of each other
        z.push_back({sgn(F(std::ldexp(md(g), ed(g)))), sgn(F(std::ldexp(md(g), ed(g))))});
        const int e = ed(g) / 2;
        z.push_back({sgn(F(std::ldexp(md(g), e))), sgn(F(std::ldexp(md(g), e + int(g() % 7) - 3)))});
    }
    for (const auto& s : slots<C>()) {
        std::vector<C> w(z.size());
        ASSERT_EQ(s.f(z.data(), w.data(), int32_t(z.size())), StatusOk);
        mpc_t exact;
        mpc_init2(exact, 200);
        WorstError<C> worst;
        for (size_t i = 0; i < z.size(); ++i) {
            mpc_set_d_d(exact, double(z[i].re), double(z[i].im), MPC_RNDNN);
            mpc_sqrt(exact, exact, MPC_RNDNN);
            const double e = std::max(ulpError(w[i].re, mpc_realref(exact)), ulpError(w[i].im, mpc_imagref(exact)));
            worst.take(e, z[i]);
        }
        mpc_clear(exact);
        EXPECT_LE(worst.error, s.ulps) << s.name << " at " << show(worst.arg);
    }
}

TEST(RootComplex, AccuracyOfEachPartAgainstMpc)
{
    accuracyAgainstMpc<Zyl32fc>(5000);
    accuracyAgainstMpc<Zyl64fc>(5000);
}

TEST(RootBig, ComplexSquareRootsDensely)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    accuracyAgainstMpc<Zyl32fc>(1000000);
    accuracyAgainstMpc<Zyl64fc>(1000000);
}

#endif // ZYL_HAVE_MPC

template <class C>
void complexLayouts()
{
    using F = typename PartOf<C>::type;
    const auto sp = specialValues<F>();
    std::vector<C> pool(1100);
    for (auto& c : pool) {
        c.re = (vmRng()() % 2) ? randomAnyBinade<F>() : randomInBinades<F>(-4, 5);
        c.im = (vmRng()() % 2) ? randomAnyBinade<F>() : randomInBinades<F>(-4, 5);
        if (vmRng()() % 41 == 0)
            c.re = sp[vmRng()() % sp.size()];
        if (vmRng()() % 41 == 0)
            c.im = sp[vmRng()() % sp.size()];
    }
    for (const auto& s : slots<C>()) {
        SCOPED_TRACE(s.name);
        checkKernel1<C, C>(s.f, pool);
    }
}

// Every length up to a few blocks, odd alignments and in place.
TEST(RootComplex, EveryLengthAlignmentAndInPlace)
{
    complexLayouts<Zyl32fc>();
    complexLayouts<Zyl64fc>();
}

} // namespace
