// Square roots, reciprocal square roots, cube roots and reciprocal cube roots
// of real vectors: special values and warnings, exact cases, accuracy
// against MPFR over every binade, the values where the vector path hands
// over to the scalar routines, and block layouts.
#include "vm_check.h"
#include "vm_exports.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsSqrt_32f_A21", zylsSqrt_32f_A21),       vmExport("zylsSqrt_32f_A24", zylsSqrt_32f_A24),
    vmExport("zylsSqrt_32f_A11", zylsSqrt_32f_A11),       vmExport("zylsSqrt_64f_A50", zylsSqrt_64f_A50),
    vmExport("zylsSqrt_64f_A53", zylsSqrt_64f_A53),       vmExport("zylsSqrt_64f_A26", zylsSqrt_64f_A26),
    vmExport("zylsInvSqrt_32f_A21", zylsInvSqrt_32f_A21), vmExport("zylsInvSqrt_32f_A24", zylsInvSqrt_32f_A24),
    vmExport("zylsInvSqrt_32f_A11", zylsInvSqrt_32f_A11), vmExport("zylsInvSqrt_64f_A50", zylsInvSqrt_64f_A50),
    vmExport("zylsInvSqrt_64f_A53", zylsInvSqrt_64f_A53), vmExport("zylsInvSqrt_64f_A26", zylsInvSqrt_64f_A26),
    vmExport("zylsCbrt_32f_A21", zylsCbrt_32f_A21),       vmExport("zylsCbrt_32f_A24", zylsCbrt_32f_A24),
    vmExport("zylsCbrt_32f_A11", zylsCbrt_32f_A11),       vmExport("zylsCbrt_64f_A50", zylsCbrt_64f_A50),
    vmExport("zylsCbrt_64f_A53", zylsCbrt_64f_A53),       vmExport("zylsCbrt_64f_A26", zylsCbrt_64f_A26),
    vmExport("zylsInvCbrt_32f_A21", zylsInvCbrt_32f_A21), vmExport("zylsInvCbrt_32f_A24", zylsInvCbrt_32f_A24),
    vmExport("zylsInvCbrt_32f_A11", zylsInvCbrt_32f_A11), vmExport("zylsInvCbrt_64f_A50", zylsInvCbrt_64f_A50),
    vmExport("zylsInvCbrt_64f_A53", zylsInvCbrt_64f_A53), vmExport("zylsInvCbrt_64f_A26", zylsInvCbrt_64f_A26),
};

template <class F>
using Kernel = StatusCode (*)(const F*, F*, int32_t);

// The numeric value also enters the random seed in accuracyOverEveryBinade, so reordering the
// enumerators changes which samples each function is tested on.
enum class Fn { Sqrt, InvSqrt, Cbrt, InvCbrt };

// How a slot's accuracy is stated: in units in the last place of the exact
// value, or as a relative error (a number of correct bits).
struct Bound {
    // Selects the measure as well as the unit: errorOf and the full sweep compute either an ulp
    // distance or a relative error from it, and limit is compared with that same quantity.
    bool ulps;
    double limit;
};
constexpr Bound ulps(double u) { return {true, u}; }
// For example bits(21) allows a relative error of 2^-21, about 4.8e-7, which is four ulps of a
// float just above 1.
constexpr Bound bits(int b) { return {false, std::ldexp(1.0, -b)}; }

template <class F>
struct Slot {
    const char* name;
    Kernel<F> f;
    Fn fn;
    Bound bound;
};

// Each slot's promise: the highest square-root slots are correctly rounded;
// the others meet the figures their methods are documented with, or the
// number of bits of their accuracy level.
const std::vector<Slot<float>> kSlots32 = {
    {"zylsSqrt_32f_A24", zylsSqrt_32f_A24, Fn::Sqrt, ulps(0.5)},
    {"zylsSqrt_32f_A21", zylsSqrt_32f_A21, Fn::Sqrt, bits(21)},
    {"zylsSqrt_32f_A11", zylsSqrt_32f_A11, Fn::Sqrt, bits(11)},
    {"zylsInvSqrt_32f_A24", zylsInvSqrt_32f_A24, Fn::InvSqrt, ulps(0.51)},
    {"zylsInvSqrt_32f_A21", zylsInvSqrt_32f_A21, Fn::InvSqrt, ulps(2.1)},
    {"zylsInvSqrt_32f_A11", zylsInvSqrt_32f_A11, Fn::InvSqrt, ulps(2.1)},
    {"zylsCbrt_32f_A24", zylsCbrt_32f_A24, Fn::Cbrt, ulps(1.0)},
    {"zylsCbrt_32f_A21", zylsCbrt_32f_A21, Fn::Cbrt, bits(21)},
    {"zylsCbrt_32f_A11", zylsCbrt_32f_A11, Fn::Cbrt, bits(11)},
    {"zylsInvCbrt_32f_A24", zylsInvCbrt_32f_A24, Fn::InvCbrt, ulps(0.52)},
    {"zylsInvCbrt_32f_A21", zylsInvCbrt_32f_A21, Fn::InvCbrt, ulps(1.65)},
    {"zylsInvCbrt_32f_A11", zylsInvCbrt_32f_A11, Fn::InvCbrt, ulps(900)},
};

// Limits in ulps and in bits can be compared through the 52 fraction bits of a double: 2^20 ulps
// is a relative error of at most 2^20 * 2^-52 = 2^-32.
const std::vector<Slot<double>> kSlots64 = {
    {"zylsSqrt_64f_A53", zylsSqrt_64f_A53, Fn::Sqrt, ulps(0.5)},
    {"zylsSqrt_64f_A50", zylsSqrt_64f_A50, Fn::Sqrt, bits(50)},
    {"zylsSqrt_64f_A26", zylsSqrt_64f_A26, Fn::Sqrt, bits(26)},
    {"zylsInvSqrt_64f_A53", zylsInvSqrt_64f_A53, Fn::InvSqrt, ulps(1.0)},
    {"zylsInvSqrt_64f_A50", zylsInvSqrt_64f_A50, Fn::InvSqrt, ulps(2.0)},
    {"zylsInvSqrt_64f_A26", zylsInvSqrt_64f_A26, Fn::InvSqrt, bits(33)},
    {"zylsCbrt_64f_A53", zylsCbrt_64f_A53, Fn::Cbrt, ulps(1.0)},
    {"zylsCbrt_64f_A50", zylsCbrt_64f_A50, Fn::Cbrt, bits(50)},
    {"zylsCbrt_64f_A26", zylsCbrt_64f_A26, Fn::Cbrt, bits(26)},
    {"zylsInvCbrt_64f_A53", zylsInvCbrt_64f_A53, Fn::InvCbrt, ulps(0.54)},
    {"zylsInvCbrt_64f_A50", zylsInvCbrt_64f_A50, Fn::InvCbrt, ulps(3.5)},
    {"zylsInvCbrt_64f_A26", zylsInvCbrt_64f_A26, Fn::InvCbrt, ulps(std::ldexp(1.0, 20))},
};

// Returns copies in table order, so the highest-accuracy slot of the function comes first.
// ScalarRoutinesOnDenormalsAndRangeEnds relies on getting copies, because it replaces the bound of
// each slot it tests.
template <class F>
std::vector<Slot<F>> slotsOf(Fn fn)
{
    std::vector<Slot<F>> out;
    if constexpr (sizeof(F) == 4) {
        for (const auto& s : kSlots32)
            if (s.fn == fn)
                out.push_back(s);
    } else {
        for (const auto& s : kSlots64)
            if (s.fn == fn)
                out.push_back(s);
    }
    return out;
}

// The cube roots are defined for negative arguments. The square roots warn on them, so the sample
// generators negate values only where this returns true.
bool signedDomain(Fn fn) { return fn == Fn::Cbrt || fn == Fn::InvCbrt; }

// Runs the kernel on a vector of length one, which gives the element-by-element reference that the
// longer runs are compared with. The status is dropped unless the caller asks for it.
template <class F>
F callOne(Kernel<F> f, F x, StatusCode* status = nullptr)
{
    F r = F(0);
    const StatusCode s = f(&x, &r, 1);
    if (status)
        *status = s;
    return r;
}

// ---- special values and warnings ------------------------------------------------------

template <class F>
struct Case {
    F x;
    F want;
    StatusCode status;
};

// Every case alone and all of them in one vector (ordinary values between
// them, so that they land in blocks and tails alike): the same bits (NaN
// payloads included) and the status of the last case that warns.
template <class F>
void expectCases(const Slot<F>& s, const std::vector<Case<F>>& cases)
{
    SCOPED_TRACE(s.name);
    std::vector<F> in, want;
    StatusCode last = StatusOk;
    for (const auto& c : cases) {
        StatusCode st;
        const F got = callOne(s.f, c.x, &st);
        EXPECT_TRUE(sameValue(got, c.want, true)) << "x = " << showBits(c.x) << " got " << showBits(got) << " want "
                                                  << showBits(c.want);
        EXPECT_EQ(st, c.status) << "x = " << showBits(c.x);
        // Five ordinary values precede each case, so the cases land at indices 5, 11, 17, 23 and
        // so on, which are lanes 5, 3, 1 and 7 of an eight-lane vector. The expected fillers come
        // from single calls of the same kernel, so a flagged neighbour that disturbs them shows up
        // as a bit difference.
        for (int k = 0; k < 5; ++k) {
            in.push_back(F(1.5 + k));
            want.push_back(callOne(s.f, F(1.5 + k)));
        }
        in.push_back(c.x);
        want.push_back(c.want);
        // A case without a warning must not reset the status, so last changes only on a warning.
        if (c.status != StatusOk)
            last = c.status;
    }
    std::vector<F> out(in.size());
    EXPECT_EQ(s.f(in.data(), out.data(), int32_t(in.size())), last);
    for (size_t i = 0; i < in.size(); ++i)
        EXPECT_TRUE(sameValue(out[i], want[i], true)) << "element " << i << " x = " << showBits(in[i]);
}

// NaN patterns per precision. kNaN and kDefaultNaN differ only in the sign bit, and since results
// are compared bit for bit, the case tables have to name the right one. The other two carry
// nonzero payloads, so a kernel that returned a fresh NaN instead of passing its argument on would
// fail.
template <class F>
struct Bits;
template <>
struct Bits<float> {
    static float of(uint32_t b) { return floatFromBits(b); }
    static constexpr uint32_t kNaN = 0x7FC00000u;
    static constexpr uint32_t kDefaultNaN = 0xFFC00000u;
    static constexpr uint32_t kSignallingNaN = 0x7FA00001u;
    static constexpr uint32_t kNegativeNaN = 0xFFC12345u;
};
template <>
struct Bits<double> {
    static double of(uint64_t b) { return doubleFromBits(b); }
    static constexpr uint64_t kNaN = 0x7FF8000000000000ull;
    static constexpr uint64_t kDefaultNaN = 0xFFF8000000000000ull;
    static constexpr uint64_t kSignallingNaN = 0x7FF4000000000001ull;
    static constexpr uint64_t kNegativeNaN = 0xFFF8000000012345ull;
};

// A NaN argument is not a domain error: it comes back with its sign and payload, quieted if it was
// signalling, and the status stays StatusOk.
template <class F>
std::vector<Case<F>> commonNaNCases()
{
    using B = Bits<F>;
    return {{B::of(B::kSignallingNaN), quieted(B::of(B::kSignallingNaN)), StatusOk},
            {B::of(B::kNegativeNaN), B::of(B::kNegativeNaN), StatusOk}};
}

template <class F>
void sqrtSpecialValues()
{
    using B = Bits<F>;
    using L = std::numeric_limits<F>;
    // The domain error starts just below zero: -0 returns -0 silently, while the smallest negative
    // denormal already warns. Here -infinity gives the same positive NaN as the finite negatives,
    // unlike in the reciprocal square root. The smallest normal value has an even exponent in both
    // precisions, so its root is an exact power of two, for instance 2^-126 to 2^-63.
    std::vector<Case<F>> cases = {
        {F(-1), B::of(B::kNaN), StatusWarnDomain},
        {-L::min(), B::of(B::kNaN), StatusWarnDomain},
        {-L::denorm_min(), B::of(B::kNaN), StatusWarnDomain},
        {-L::infinity(), B::of(B::kNaN), StatusWarnDomain},
        {-F(0), -F(0), StatusOk},
        {F(0), F(0), StatusOk},
        {L::infinity(), L::infinity(), StatusOk},
        {F(4), F(2), StatusOk},
        {F(9), F(3), StatusOk},
        {std::ldexp(F(1), 100), std::ldexp(F(1), 50), StatusOk},
        {L::min(), std::ldexp(F(1), sizeof(F) == 4 ? -63 : -511), StatusOk},
    };
    // The smallest double denormal is 2^-1074, whose root 2^-537 is exact. The smallest float
    // denormal is 2^-149, an odd exponent with no exact root, so it has no counterpart here.
    if constexpr (sizeof(F) == 8) {
        cases.push_back({L::denorm_min(), std::ldexp(1.0, -537), StatusOk});
        cases.push_back({std::ldexp(1.0, 1022), std::ldexp(1.0, 511), StatusOk});
    }
    for (const auto& c : commonNaNCases<F>())
        cases.push_back(c);
    for (const auto& s : slotsOf<F>(Fn::Sqrt))
        expectCases(s, cases);
}

TEST(RootSqrt, SpecialValuesAndDomainWarnings)
{
    sqrtSpecialValues<float>();
    sqrtSpecialValues<double>();
}

template <class F>
void invSqrtSpecialValues()
{
    using B = Bits<F>;
    using L = std::numeric_limits<F>;
    // The sign of a zero carries over to the infinity. Of the negative arguments, -infinity yields
    // the NaN with the sign bit set and the finite ones the positive NaN; the bitwise comparison
    // keeps these two apart.
    std::vector<Case<F>> cases = {
        {F(0), L::infinity(), StatusWarnSingularity},
        {-F(0), -L::infinity(), StatusWarnSingularity},
        {L::infinity(), F(0), StatusOk},
        {-L::infinity(), B::of(B::kDefaultNaN), StatusWarnDomain},
        {F(-1), B::of(B::kNaN), StatusWarnDomain},
        {-L::denorm_min(), B::of(B::kNaN), StatusWarnDomain},
        {-L::max(), B::of(B::kNaN), StatusWarnDomain},
    };
    if constexpr (sizeof(F) == 8) {
        cases.push_back({L::denorm_min(), std::ldexp(1.0, 537), StatusOk});
        cases.push_back({std::ldexp(1.0, 1022), std::ldexp(1.0, -511), StatusOk});
    }
    for (const auto& c : commonNaNCases<F>())
        cases.push_back(c);
    for (const auto& s : slotsOf<F>(Fn::InvSqrt))
        expectCases(s, cases);
}

TEST(RootInvSqrt, SpecialValuesSingularityAndDomainWarnings)
{
    invSqrtSpecialValues<float>();
    invSqrtSpecialValues<double>();
}

// The status is the warning of the last element that gave one.
TEST(RootInvSqrt, LastWarningWins)
{
    for (const auto& s : slotsOf<float>(Fn::InvSqrt)) {
        SCOPED_TRACE(s.name);
        std::vector<float> x(40, 2.0f), r(40);
        // The zero comes first and the negative value later, so the domain warning must win.
        // Swapping the two elements below reverses the order and must reverse the status, which
        // rules out a fixed priority between the codes.
        x[3] = 0.0f;
        x[10] = -1.0f;
        EXPECT_EQ(s.f(x.data(), r.data(), 40), StatusWarnDomain);
        EXPECT_EQ(r[3], INFINITY);
        EXPECT_EQ(bitsOf(r[10]), 0x7FC00000u);
        std::swap(x[3], x[10]);
        EXPECT_EQ(s.f(x.data(), r.data(), 40), StatusWarnSingularity);
    }
    for (const auto& s : slotsOf<double>(Fn::InvSqrt)) {
        SCOPED_TRACE(s.name);
        std::vector<double> x(41, 2.0), r(41);
        x[3] = -1.0;
        // The second warning sits in the very last element of an odd length, so a status taken
        // from the full blocks alone would still report the domain warning of element 3.
        x[40] = -0.0;
        EXPECT_EQ(s.f(x.data(), r.data(), 41), StatusWarnSingularity);
        EXPECT_EQ(r[40], -INFINITY);
    }
}

template <class F>
void cbrtSpecialValues()
{
    using L = std::numeric_limits<F>;
    std::vector<Case<F>> cases = {
        {F(0), F(0), StatusOk},
        {-F(0), -F(0), StatusOk},
        {L::infinity(), L::infinity(), StatusOk},
        {-L::infinity(), -L::infinity(), StatusOk},
    };
    // A signalling NaN with bit 21 (bit 50 in double) set must gain the quiet bit and keep the
    // rest: 0x7FA00000 becomes 0x7FE00000.
    if constexpr (sizeof(F) == 4)
        cases.push_back({floatFromBits(0x7FA00000u), floatFromBits(0x7FE00000u), StatusOk});
    else
        cases.push_back({doubleFromBits(0x7FF4000000000000ull), doubleFromBits(0x7FFC000000000000ull), StatusOk});
    // 1074 is 3 * 358, so the cube root of the smallest double denormal is the exact power 2^-358.
    // For floats 149 is not a multiple of three and the root is not exact.
    if constexpr (sizeof(F) == 8) {
        cases.push_back({L::denorm_min(), std::ldexp(1.0, -358), StatusOk});
        cases.push_back({-L::denorm_min(), -std::ldexp(1.0, -358), StatusOk});
    }
    for (const auto& c : commonNaNCases<F>())
        cases.push_back(c);
    for (const auto& s : slotsOf<F>(Fn::Cbrt))
        expectCases(s, cases);
}

TEST(RootCbrt, SpecialValuesNeverWarn)
{
    cbrtSpecialValues<float>();
    cbrtSpecialValues<double>();
}

template <class F>
void invCbrtSpecialValues()
{
    using L = std::numeric_limits<F>;
    // Both zeros warn and give an infinity of their own sign. Infinities give a zero of their own
    // sign without a warning, and negative arguments as such are no domain error.
    std::vector<Case<F>> cases = {
        {F(0), L::infinity(), StatusWarnSingularity},
        {-F(0), -L::infinity(), StatusWarnSingularity},
        {L::infinity(), F(0), StatusOk},
        {-L::infinity(), -F(0), StatusOk},
    };
    if constexpr (sizeof(F) == 8)
        cases.push_back({L::denorm_min(), std::ldexp(1.0, 358), StatusOk});
    for (const auto& c : commonNaNCases<F>())
        cases.push_back(c);
    for (const auto& s : slotsOf<F>(Fn::InvCbrt))
        expectCases(s, cases);
}

TEST(RootInvCbrt, SpecialValuesAndSingularityWarnings)
{
    invCbrtSpecialValues<float>();
    invCbrtSpecialValues<double>();
    // A zero in the tail of a longer vector still gives the warning.
    std::vector<float> x(41, 3.0f), r(41);
    x[40] = -0.0f;
    for (const auto& s : slotsOf<float>(Fn::InvCbrt)) {
        EXPECT_EQ(s.f(x.data(), r.data(), 41), StatusWarnSingularity) << s.name;
        EXPECT_EQ(r[40], -INFINITY) << s.name;
    }
}

// ---- exact cases ---------------------------------------------------------------------------

// Perfect squares and cubes (integers of few bits, scaled by even or
// threefold powers of two) come out exact from the slots that promise it.
TEST(RootExact, SquaresAndCubes)
{
    // With n below 4096, n * n fits in the 24 significant bits of a float, so r * r is exact and
    // the expected root is exactly r. The exponents keep the square normal: the smallest is 2^-120
    // and the largest is below 2^124.
    for (const auto& s : slotsOf<float>(Fn::Sqrt))
        for (int n = 1; n < 4096; n += 7)
            for (int e : {-60, -2, 0, 10, 50}) {
                const float r = std::ldexp(float(n), e);
                ASSERT_EQ(callOne(s.f, r * r), r) << s.name << " " << r;
            }
    // The same reasoning in double: n stays below 2^26, so its square needs at most 52 bits. The
    // step n * 3 + 1 visits 1, 4, 13, 40, 121 and so on, which mixes odd and even values at little
    // cost.
    for (auto f : {zylsSqrt_64f_A53, zylsSqrt_64f_A50, zylsSqrt_64f_A26})
        for (int64_t n = 1; n < (int64_t(1) << 26); n = n * 3 + 1)
            for (int e : {-500, 0, 400}) {
                const double r = std::ldexp(double(n), e);
                ASSERT_EQ(callOne(f, r * r), r) << r;
            }
    // Cubes: 8 -> 2, 27 -> 3 and every power of two cubed, in all single
    // slots and the highest double one.
    const float cubes32[][2] = {{8, 2}, {-27, -3}, {1, 1}, {0.125f, 0.5f}, {64, 4}, {1000, 10}, {3.375f, 1.5f}};
    for (auto f : {zylsCbrt_32f_A24, zylsCbrt_32f_A21, zylsCbrt_32f_A11}) {
        for (const auto& c : cubes32)
            EXPECT_EQ(callOne(f, c[0]), c[1]) << c[0];
        // The arguments run from 2^-126, the smallest normal float, to 2^126, in steps of 2^3.
        for (int k = -42; k <= 42; ++k)
            EXPECT_EQ(callOne(f, std::ldexp(1.0f, 3 * k)), std::ldexp(1.0f, k)) << k;
    }
    // 255 cubed is 16581375, below 2^24, so the cube also converts to float without rounding and
    // one loop can check both precisions.
    for (int n = 1; n < 256; ++n) {
        const double c = double(n) * n * n;
        EXPECT_EQ(callOne(zylsCbrt_64f_A53, c), double(n)) << n;
        EXPECT_EQ(callOne(zylsCbrt_64f_A53, -c), -double(n)) << n;
        EXPECT_EQ(callOne(zylsCbrt_32f_A24, float(c)), float(n)) << n;
    }
    // The exponents reach 3 * 340 = 1020 either way, so these arguments stay normal and finite.
    for (int k = -340; k <= 340; ++k) {
        EXPECT_EQ(callOne(zylsCbrt_64f_A53, std::ldexp(1.0, 3 * k)), std::ldexp(1.0, k)) << k;
        EXPECT_EQ(callOne(zylsCbrt_64f_A50, std::ldexp(1.0, 3 * k)), std::ldexp(1.0, k)) << k;
    }
    const double cubes64[][2] = {{8, 2}, {1, 1}, {0.125, 0.5}, {64, 4}, {1000, 10}};
    for (const auto& c : cubes64)
        EXPECT_EQ(callOne(zylsCbrt_64f_A50, c[0]), c[1]) << c[0];
    // Reciprocal cube roots in the highest slots.
    EXPECT_EQ(callOne(zylsInvCbrt_32f_A24, 8.0f), 0.5f);
    EXPECT_EQ(callOne(zylsInvCbrt_32f_A24, 0.125f), 2.0f);
    EXPECT_EQ(callOne(zylsInvCbrt_32f_A24, -1.0f), -1.0f);
    // One third and one tenth have no finite binary expansion. These two lines therefore require
    // the nearest float to the true value, not an exact result.
    EXPECT_EQ(callOne(zylsInvCbrt_32f_A24, 27.0f), 1.0f / 3.0f);
    EXPECT_EQ(callOne(zylsInvCbrt_32f_A24, 1000.0f), 0.1f);
    EXPECT_EQ(callOne(zylsInvCbrt_32f_A24, std::ldexp(1.0f, -126)), std::ldexp(1.0f, 42));
    // This is the largest denormal, 2^-126 * (1 - 2^-23). Its reciprocal cube root is about 2^42 *
    // (1 + 2^-23 / 3), a third of an ulp above 2^42, so it rounds to the same result as the line
    // before.
    EXPECT_EQ(callOne(zylsInvCbrt_32f_A24, floatFromBits(0x007FFFFFu)), std::ldexp(1.0f, 42));
    EXPECT_EQ(callOne(zylsInvCbrt_64f_A53, 8.0), 0.5);
    EXPECT_EQ(callOne(zylsInvCbrt_64f_A53, 0.125), 2.0);
    EXPECT_EQ(callOne(zylsInvCbrt_64f_A53, -27.0), -1.0 / 3.0);
    for (int k = -340; k <= 340; k += 17)
        EXPECT_EQ(callOne(zylsInvCbrt_64f_A53, std::ldexp(1.0, 3 * k)), std::ldexp(1.0, -k)) << k;
}

// Whenever x and 8x are normal, the reciprocal cube root of 8x is exactly
// half that of x, and negating x negates the result, in every slot.
TEST(RootExact, InvCbrtScalesByTwoAndKeepsTheSign)
{
    std::mt19937_64 g(11);
    for (const auto& s : slotsOf<float>(Fn::InvCbrt))
        for (int i = 0; i < 2000; ++i) {
            const float x = randomInBinades<float>(-120, 120, g);
            // Multiplying by 8 and by 0.5 only moves the exponent, so neither side adds a rounding
            // of its own. The equality must therefore hold bit for bit even in the slot that is
            // allowed 900 ulps: its error may depend on the significand, but not on this scaling.
            ASSERT_EQ(callOne(s.f, 8.0f * x), 0.5f * callOne(s.f, x)) << s.name << " " << x;
            ASSERT_EQ(callOne(s.f, -x), -callOne(s.f, x)) << s.name << " " << x;
        }
}

// ---- accuracy -------------------------------------------------------------------------------

#if defined(ZYL_HAVE_MPFR)

void exactOf(Fn fn, mpfr_ptr r, mpfr_srcptr x)
{
    // The result is rounded to the precision r was created with. The root of order -3 is the
    // reciprocal cube root, which is real for negative x because the order is odd.
    switch (fn) {
    case Fn::Sqrt: mpfr_sqrt(r, x, MPFR_RNDN); break;
    case Fn::InvSqrt: mpfr_rec_sqrt(r, x, MPFR_RNDN); break;
    case Fn::Cbrt: mpfr_cbrt(r, x, MPFR_RNDN); break;
    case Fn::InvCbrt: mpfr_rootn_si(r, x, -3, MPFR_RNDN); break;
    }
}

template <class F>
double errorOf(const Slot<F>& s, F x, F got)
{
    // 64 bits hold a float or double argument unrounded, and 200 bits put the rounding of the
    // reference far below the limits it is used to check.
    VmRef in(64), exact(200);
    setRef(in, x);
    exactOf(s.fn, exact, in);
    return s.bound.ulps ? ulpError(got, exact) : relError(got, exact);
}

// Random values of every binade, denormals included, `per` of each, with
// both signs where the function takes them; plus the given extra values.
template <class F>
std::vector<F> everyBinade(int per, bool bothSigns, std::mt19937_64& g)
{
    std::vector<F> v;
    // The largest biased exponent of a finite value; one more would produce infinities and NaNs.
    // Exponent 0 yields the denormals.
    constexpr int top = sizeof(F) == 4 ? 254 : 2046;
    for (int e = 0; e <= top; ++e)
        for (int k = 0; k < per; ++k) {
            F x;
            if constexpr (sizeof(F) == 4)
                x = floatFromBits((uint32_t(e) << 23) | (uint32_t(g()) & 0x7FFFFFu));
            else
                x = doubleFromBits((uint64_t(e) << 52) | (g() & 0xFFFFFFFFFFFFFull));
            // A zero fraction with exponent 0 gives zero, for which the reciprocals warn and a
            // relative error has no meaning. It is replaced by the smallest denormal, which keeps
            // the StatusOk assertion of the caller valid.
            if (x == F(0))
                x = std::numeric_limits<F>::denorm_min();
            v.push_back(bothSigns && (g() & 1) ? -x : x);
        }
    return v;
}

// The arguments where a vector path ends and the scalar routine begins (and
// their neighbours), and the ends of the range.
template <class F>
std::vector<F> thresholds()
{
    using L = std::numeric_limits<F>;
    // The second entry is the largest denormal, so the first three bracket the denormal range.
    // Everything returned here is positive and finite, so none of these values causes a warning in
    // any of the four functions.
    std::vector<F> v = {L::denorm_min(), L::min() - L::denorm_min(), L::min(), L::max(), F(1), F(2), F(4)};
    if constexpr (sizeof(F) == 8) {
        // Each power of two comes with its two neighbours, so a hand-over that is off by one value
        // in either direction is still exercised.
        for (int e : {1022, -970, -1020, -1021}) {
            const double t = std::ldexp(1.0, e);
            v.push_back(t);
            v.push_back(std::nextafter(t, 0.0));
            v.push_back(std::nextafter(t, INFINITY));
        }
    }
    return v;
}

template <class F>
void accuracyOverEveryBinade(Fn fn, int per)
{
    // The fixed seed per function makes a failure repeatable, and the samples are drawn once so
    // that the slots of a function are measured on the same arguments.
    std::mt19937_64 g(0xACC0 + int(fn));
    std::vector<F> x = everyBinade<F>(per, signedDomain(fn), g);
    for (F t : thresholds<F>())
        x.push_back(t);
    for (const auto& s : slotsOf<F>(fn)) {
        std::vector<F> r(x.size());
        // The kernel runs once over the whole vector, so the errors measured below are those of
        // the block path and its tail, not of single calls.
        ASSERT_EQ(s.f(x.data(), r.data(), int32_t(x.size())), StatusOk) << s.name;
        WorstError<F> worst;
        for (size_t i = 0; i < x.size(); ++i)
            worst.take(errorOf(s, x[i], r[i]), x[i]);
        EXPECT_LE(worst.error, s.bound.limit)
            << s.name << ": " << (s.bound.ulps ? "ulps" : "relative error") << " at x = " << showBits(worst.arg);
    }
}

TEST(RootAccuracy, SquareRootsOverEveryBinade)
{
    accuracyOverEveryBinade<float>(Fn::Sqrt, 48);
    accuracyOverEveryBinade<double>(Fn::Sqrt, 8);
}

TEST(RootAccuracy, ReciprocalSquareRootsOverEveryBinade)
{
    accuracyOverEveryBinade<float>(Fn::InvSqrt, 48);
    accuracyOverEveryBinade<double>(Fn::InvSqrt, 8);
}

TEST(RootAccuracy, CubeRootsOverEveryBinade)
{
    accuracyOverEveryBinade<float>(Fn::Cbrt, 48);
    accuracyOverEveryBinade<double>(Fn::Cbrt, 8);
}

TEST(RootAccuracy, ReciprocalCubeRootsOverEveryBinade)
{
    accuracyOverEveryBinade<float>(Fn::InvCbrt, 48);
    accuracyOverEveryBinade<double>(Fn::InvCbrt, 8);
}

// The scalar routines behind the flagged lanes: denormals, the values from
// 2^1022 up (square roots) and those below 2^-1020 (reciprocal square
// roots) come out within the routines' figures, and with the same bits in
// every slot.
TEST(RootAccuracy, ScalarRoutinesOnDenormalsAndRangeEnds)
{
    std::mt19937_64 g(0x5CA1);
    std::vector<double> denormal, high, low;
    for (int i = 0; i < 3000; ++i) {
        // The remainder is at most one less than the largest denormal pattern, so adding 1 gives a
        // nonzero denormal and never a normal value.
        denormal.push_back(doubleFromBits(1 + g() % 0x000FFFFFFFFFFFFFull));
        high.push_back(doubleFromBits((uint64_t(2045 + g() % 2) << 52) | (g() & 0xFFFFFFFFFFFFFull)));
        low.push_back(doubleFromBits((uint64_t(1 + g() % 2) << 52) | (g() & 0xFFFFFFFFFFFFFull)));
    }
    const auto join = [](std::initializer_list<const std::vector<double>*> parts) {
        std::vector<double> v;
        for (const auto* p : parts)
            v.insert(v.end(), p->begin(), p->end());
        return v;
    };
    const struct {
        Fn fn;
        std::vector<double> x;
        double limit;
    } routines[] = {
        {Fn::Sqrt, join({&denormal, &high}), 0.5001},
        {Fn::InvSqrt, join({&denormal, &high, &low}), 0.51},
        {Fn::Cbrt, denormal, 0.51},
        {Fn::InvCbrt, denormal, 0.51},
    };
    for (const auto& rt : routines) {
        std::vector<double> first;
        for (Slot<double> s : slotsOf<double>(rt.fn)) {
            std::vector<double> r(rt.x.size());
            s.f(rt.x.data(), r.data(), int32_t(r.size()));
            // The bound of the slot is replaced by the figure of the shared scalar routine, which
            // also makes errorOf measure in ulps for slots whose own bound is a number of bits.
            s.bound = ulps(rt.limit);
            WorstError<double> worst;
            for (size_t i = 0; i < r.size(); ++i)
                worst.take(errorOf(s, rt.x[i], r[i]), rt.x[i]);
            EXPECT_LE(worst.error, rt.limit) << s.name << " at " << showBits(worst.arg);
            // The highest slot comes first and sets the reference bits, so its own comparison is
            // trivial and the lower slots are held to its results.
            if (first.empty())
                first = r;
            for (size_t i = 0; i < r.size(); ++i)
                ASSERT_EQ(bitsOf(r[i]), bitsOf(first[i])) << s.name << " " << showBits(rt.x[i]);
        }
    }
}

// The double slots with a hundred times the samples of every binade.
TEST(RootBig, DoubleSlotsDenselyOverEveryBinade)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    for (Fn fn : {Fn::Sqrt, Fn::InvSqrt, Fn::Cbrt, Fn::InvCbrt})
        accuracyOverEveryBinade<double>(fn, 800);
}

#endif // ZYL_HAVE_MPFR

// Every single-precision denormal: the roots are the nearest values (all
// slots share the scalar routines there). A double-precision reference is
// exact enough for floats.
TEST(RootAccuracy, EverySinglePrecisionDenormal)
{
    // There are 0x7FFFFF positive denormals, with the bit patterns 1 to 0x7FFFFF, so pattern b is
    // stored at index b - 1 and zero is left out.
    std::vector<float> x(0x7FFFFF), r(x.size());
    for (uint32_t b = 1; b <= 0x7FFFFFu; ++b)
        x[b - 1] = floatFromBits(b);
    const struct {
        Kernel<float> f;
        double (*ref)(double);
        double limit;
    } cases[] = {
        {zylsSqrt_32f_A24, [](double v) { return std::sqrt(v); }, 0.5},
        {zylsSqrt_32f_A21, [](double v) { return std::sqrt(v); }, 0.5},
        {zylsSqrt_32f_A11, [](double v) { return std::sqrt(v); }, 0.5},
        {zylsInvSqrt_32f_A24, [](double v) { return 1 / std::sqrt(v); }, 0.5},
        {zylsInvSqrt_32f_A11, [](double v) { return 1 / std::sqrt(v); }, 0.5},
        {zylsCbrt_32f_A24, [](double v) { return std::cbrt(v); }, 0.52},
        {zylsInvCbrt_32f_A21, [](double v) { return 1 / std::cbrt(v); }, 0.5},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.f(x.data(), r.data(), int32_t(x.size())), StatusOk);
        double worst = 0;
        float at = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            const double want = c.ref(double(x[i]));
            // Divides by the float ulp in the binade of the reference: for a value in [2^k,
            // 2^(k+1)) that is 2^(k - 23). This holds because the roots of denormals are
            // themselves normal floats; the square root of 2^-149, for example, is about 2^-74.5.
            const double e = std::fabs(double(r[i]) - want) / std::ldexp(1.0, std::ilogb(want) - 23);
            if (e > worst) {
                worst = e;
                at = x[i];
            }
        }
        // The small allowance covers the rounding of the double reference, whose ulp is 2^-29 of a
        // float ulp, about 2e-9. Without it an exact limit of 0.5 could fail on a near tie.
        EXPECT_LE(worst, c.limit + 1e-6) << showBits(at);
    }
}

// ---- layouts --------------------------------------------------------------------------------

// Every length up to a few blocks, odd alignments, in place: the same bits
// as element-by-element calls, and the last warning as the status.
template <class F>
void layouts(Fn fn)
{
    const bool both = signedDomain(fn);
    // Mixes values from any binade with values near 1, so that blocks combine lanes from the
    // ordinary range with lanes near its ends. The square roots get magnitudes only; negative
    // arguments reach them through the special values mixed into the pool.
    auto gen = [both] {
        F x = std::fabs(randomAnyBinade<F>());
        if (vmRng()() % 2)
            x = std::fabs(randomInBinades<F>(-3, 4));
        return both && (vmRng()() & 1) ? -x : x;
    };
    std::vector<F> special = specialValues<F>();
    const std::vector<F> pool = mixedPool<F>(1100, gen, special);
    // and blocks made of nothing but special values
    std::vector<F> allSpecial;
    // Each round walks the list with a stride of 7 and starts one place further on, so the same
    // special value meets different lanes and neighbours. As long as the list size is not a
    // multiple of 7, a round visits each value once.
    for (int k = 0; k < 12; ++k)
        for (size_t i = 0; i < special.size(); ++i)
            allSpecial.push_back(special[(i * 7 + k) % special.size()]);
    for (const auto& s : slotsOf<F>(fn)) {
        SCOPED_TRACE(s.name);
        checkKernel1<F, F>(s.f, pool);
        checkKernel1<F, F>(s.f, allSpecial);
    }
}

TEST(RootLayouts, EveryLengthAlignmentAndInPlace)
{
    for (Fn fn : {Fn::Sqrt, Fn::InvSqrt, Fn::Cbrt, Fn::InvCbrt}) {
        layouts<float>(fn);
        layouts<double>(fn);
    }
}

// ---- large sweeps -----------------------------------------------------------------------

// Every positive single-precision value (and, for the odd functions, its
// negative through symmetry), against the residual of the result: with r
// the result, (r^2 - x)/(2x) and the like are the relative errors to first
// order, computed exactly enough in double precision.
double relResidual(Fn fn, double r, double x)
{
    // With r = s * (1 + e) and s the exact root, r^2 is about x * (1 + 2e) and r^3 about x * (1 +
    // 3e), hence the divisors 2 and 3. For x = 4 and r = 2.002 the first case gives 0.008004 / 8 =
    // 0.0010005 against a true error of 0.001. A product of two floats is exact in double; the fma
    // keeps the third factor from being rounded before the cancellation.
    switch (fn) {
    case Fn::Sqrt: return (r * r - x) / (2 * x);
    case Fn::InvSqrt: return std::fma(r * r, x, -1.0) / 2;
    case Fn::Cbrt: return std::fma(r * r, r, -x) / (3 * x);
    case Fn::InvCbrt: return std::fma(r * r, r * x, -1.0) / 3;
    }
    return 0;
}

TEST(RootBig, EveryPositiveFloat)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    constexpr uint32_t kChunk = 1u << 22;
    std::vector<float> x(kChunk), r(kChunk);
    for (const auto& s : kSlots32) {
        double worst = 0;
        float at = 0;
        // Starts at the smallest denormal and ends before the pattern of infinity, so neither zero
        // nor a non-finite value enters the sweep.
        for (uint64_t start = 1; start < 0x7F800000u; start += kChunk) {
            // The range is one value short of 510 chunks, so the last chunk has 4194303 elements.
            // The vectors keep their full size and only the first n entries are valid.
            const uint32_t n = uint32_t(std::min<uint64_t>(kChunk, 0x7F800000u - start));
            for (uint32_t i = 0; i < n; ++i)
                x[i] = floatFromBits(uint32_t(start + i));
            s.f(x.data(), r.data(), int32_t(n));
            for (uint32_t i = 0; i < n; ++i) {
                const double rel = relResidual(s.fn, r[i], x[i]);
                // In ulps of the exact value r / (1 + rel).
                const double exact = double(r[i]) / (1 + rel);
                // The ulp is taken in the binade of the exact value and not of r, which matters
                // when rounding has carried r up to the next power of two.
                const double e = s.bound.ulps ? std::fabs(double(r[i]) - exact) / std::ldexp(1.0, std::ilogb(exact) - 23)
                                              : std::fabs(rel);
                if (e > worst) {
                    worst = e;
                    at = x[i];
                }
            }
        }
        EXPECT_LE(worst, s.bound.limit * (1 + 1e-6)) << s.name << " at " << showBits(at);
    }
}

} // namespace
