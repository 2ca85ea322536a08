// e^x and e^x - 1 of real vectors: accuracy against MPFR over every binade
// and round the thresholds, the exact results at the range ends, the
// overflow and underflow warnings, special values, and every length,
// alignment and the in-place form.
#include "exp_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace vmtest;

// Registration happens while static objects are initialised, so it is done before a test body
// runs. The entries repeat the kernels held in the four arrays below; a kernel added to an array
// needs its entry here as well.
const VmRegister kExports{
    vmExport("zylsExp_32f_A21", zylsExp_32f_A21),       vmExport("zylsExp_32f_A24", zylsExp_32f_A24),
    vmExport("zylsExp_32f_A11", zylsExp_32f_A11),       vmExport("zylsExp_64f_A50", zylsExp_64f_A50),
    vmExport("zylsExp_64f_A53", zylsExp_64f_A53),       vmExport("zylsExp_64f_A26", zylsExp_64f_A26),
    vmExport("zylsExpm1_32f_A21", zylsExpm1_32f_A21),   vmExport("zylsExpm1_32f_A24", zylsExpm1_32f_A24),
    vmExport("zylsExpm1_32f_A11", zylsExpm1_32f_A11),   vmExport("zylsExpm1_64f_A50", zylsExpm1_64f_A50),
    vmExport("zylsExpm1_64f_A53", zylsExpm1_64f_A53),   vmExport("zylsExpm1_64f_A26", zylsExpm1_64f_A26),
};

// The position in these arrays is the slot number that later tests use to pair kernels. Slot 0 is
// held to 4 ulps, slot 1 to 1 ulp and slot 2 to a relative bound, so all four arrays must keep
// this order.
constexpr Kernel<float> kExp32[] = {zylsExp_32f_A21, zylsExp_32f_A24, zylsExp_32f_A11};
constexpr Kernel<double> kExp64[] = {zylsExp_64f_A50, zylsExp_64f_A53, zylsExp_64f_A26};
constexpr Kernel<float> kExpm132[] = {zylsExpm1_32f_A21, zylsExpm1_32f_A24, zylsExpm1_32f_A11};
constexpr Kernel<double> kExpm164[] = {zylsExpm1_64f_A50, zylsExpm1_64f_A53, zylsExpm1_64f_A26};

// Range ends of single precision: the flag bound, the last finite result,
// the normal and the denormal limits.
const float kExp32Ends[] = {fromBits<float>(0x42AEAC4Fu), fromBits<float>(0xC2AEAC4Fu),
                            fromBits<float>(0x42B17217u), fromBits<float>(0xC2CFF1B4u),
                            fromBits<float>(0x42AD496Bu), fromBits<float>(0xC2AD496Bu)};
// Unlike the single-precision list, these are not all sign pairs: after the first pair come the
// last argument with a finite result, the last with a normal result and the last with a nonzero
// one. The accuracy tests pass the element count, 5, by hand, so it must change along with the
// list.
const double kExp64Ends[] = {fromBits<double>(0x40861DA04CBAFE44ull), fromBits<double>(0xC0861DA04CBAFE44ull),
                             fromBits<double>(0x40862E42FEFA39EFull), fromBits<double>(0xC086232BDD7ABCD2ull),
                             fromBits<double>(0xC0874910D52D3051ull)};

// Builds the single-precision arguments shared by the layout and warning tests. The caller chooses
// lo and hi, and should reach past the thresholds if it wants ordinary draws, not only the
// appended ends, to overflow and underflow.
std::vector<float> pool32(double lo, double hi)
{
    // mixedPool takes a callable that yields one value, so uniformIn is asked for a single element
    // and that element is taken out of the vector.
    std::vector<float> v = mixedPool<float>(1100, [&] { return uniformIn<float>(1, lo, hi)[0]; }, specialValues<float>());
    // Random draws would hardly ever hit a threshold, yet one bit decides the outcome there: e^x
    // of 0x42B17217 is 0x7F7FFF86, while 0x42B17218 gives infinity. The neighbours of each end are
    // therefore added explicitly.
    for (float e : kExp32Ends)
        append(v, around(e, 2));
    return v;
}

// Double-precision counterpart of pool32, with the same mix of draws and special values followed
// by the neighbourhoods of the five double thresholds.
std::vector<double> pool64(double lo, double hi)
{
    std::vector<double> v =
        mixedPool<double>(1100, [&] { return uniformIn<double>(1, lo, hi)[0]; }, specialValues<double>());
    for (double e : kExp64Ends)
        append(v, around(e, 2));
    return v;
}

// Every length up to a few blocks and long ones, odd alignment and in place
// give the one-element results, and the call returns the last warning.
TEST(ExpReal, LayoutsAndTheLastWarning)
{
    // The interval passes both ends of e^x, which overflows above about 88.72 and becomes zero
    // below about -103.97, so ordinary, denormal, zero and infinite results can meet in one
    // vector.
    for (auto f : kExp32)
        checkKernel1<float, float>(f, pool32(-120, 100));
    // e^x - 1 settles at -1 on the negative side, long before e^x itself reaches zero, so -100 is
    // already deep inside the constant part.
    for (auto f : kExpm132)
        checkKernel1<float, float>(f, pool32(-100, 100));
    // The double interval likewise extends past -745.13, where e^x becomes zero, and past 709.78,
    // where it overflows.
    for (auto f : kExp64)
        checkKernel1<double, double>(f, pool64(-760, 720));
    for (auto f : kExpm164)
        checkKernel1<double, double>(f, pool64(-760, 720));
}

#if defined(ZYL_HAVE_MPFR)

// Exactly one member is meant to be nonzero: {4.0, 0} asks for 4 ulps, {0, 2^-11} for a relative
// error. Because a zero in ulps selects the other measure, a demand for zero ulps cannot be
// expressed.
struct Bound {
    double ulps;     // in units in the last place; 0: use the relative bound
    double relative; // used where ulps is 0
};

// Finds the worst error of one kernel over all arguments and makes a single assertion on it, so a
// failure names the worst argument rather than listing each miss. It is a non-fatal expectation,
// and the remaining kernels of the test are still measured.
template <class F>
void expectWithin(const char* name, Kernel<F> f, const std::vector<F>& xs, MpfrFn ref, Bound b)
{
    // The same flag selects how worstError measures and which limit is compared, which keeps the
    // error and its bound in the same unit.
    const bool rel = b.ulps == 0;
    const auto w = worstError(f, xs, ref, rel);
    EXPECT_LE(w.error, rel ? b.relative : b.ulps) << name << " at " << showBits(w.arg);
    // The figure is recorded whether or not the bound holds, so a loss of accuracy within the
    // bound still shows in the test report. The suffix tells which unit the number is in.
    testing::Test::RecordProperty(std::string(name) + (rel ? "_rel" : "_ulp"), std::to_string(w.error));
}

// Arguments of every binade up to the range, the whole range evenly, and the
// neighbourhoods of every threshold.
std::vector<float> expArgs32(double limit, const std::vector<float>& ends)
{
    // The top exponent 7 stands for 128, above both limits the tests pass (104.5 and 100), so it
    // is the limit that cuts off the last binade.
    std::vector<float> v = inBinades<float>(sweep(20000), -40, 7, limit);
    // 2^-149 is the smallest single-precision denormal, so this thinner pass carries the sweep
    // down through the denormal arguments.
    append(v, inBinades<float>(sweep(2000), -149, -40, limit));
    // Sampling by binade spends most points on small arguments. The even spread fills in the large
    // ones, where the reduction and the scaling by powers of two vary most.
    append(v, uniformIn<float>(sweep(20000), -limit, limit));
    // Both signs are taken because a threshold on one side need not have a partner in the list.
    // Where it has one, the same neighbourhood is simply tested twice.
    for (float e : ends)
        for (float s : {e, -e})
            append(v, around(s, 300));
    return v;
}

std::vector<double> expArgs64(double limit, const std::vector<double>& ends)
{
    // Same plan as expArgs32 with the double exponents: 2^10 = 1024 lies above both limits in use
    // (746 and 800), and 2^-1074 is the smallest denormal.
    std::vector<double> v = inBinades<double>(sweep(20000), -60, 10, limit);
    append(v, inBinades<double>(sweep(2000), -1074, -60, limit));
    append(v, uniformIn<double>(sweep(20000), -limit, limit));
    for (double e : ends)
        for (double s : {e, -e})
            append(v, around(s, 300));
    return v;
}

TEST(ExpReal, AccuracyAgainstMpfr)
{
    // The braces hold two pointers, which cannot form a list of floats, so the vector is built
    // from the iterator range; 6 must remain the length of kExp32Ends. The limit 104.5 lies just
    // past -103.97, where the result turns to zero.
    const auto a32 = expArgs32(104.5, {kExp32Ends, kExp32Ends + 6});
    expectWithin("zylsExp_32f_A24", zylsExp_32f_A24, a32, mpfr_exp, {1.0, 0});
    expectWithin("zylsExp_32f_A21", zylsExp_32f_A21, a32, mpfr_exp, {4.0, 0});
    // The leading 0 switches to the relative bound 2^-11, about 4.9e-4. At x = 1 this kernel
    // returns 0x402DFB89 where the other two return 0x402DF854: 821 units of 2^-22, a relative
    // difference of about 7.2e-5 and well inside the bound.
    expectWithin("zylsExp_32f_A11", zylsExp_32f_A11, a32, mpfr_exp, {0, std::ldexp(1.0, -11)});
    const auto a64 = expArgs64(746.0, {kExp64Ends, kExp64Ends + 5});
    expectWithin("zylsExp_64f_A53", zylsExp_64f_A53, a64, mpfr_exp, {1.0, 0});
    expectWithin("zylsExp_64f_A50", zylsExp_64f_A50, a64, mpfr_exp, {4.0, 0});
    expectWithin("zylsExp_64f_A26", zylsExp_64f_A26, a64, mpfr_exp, {0, std::ldexp(1.0, -26)});
}

TEST(Expm1Real, AccuracyAgainstMpfr)
{
    // The evenly spread arguments stop at 100, which covers the overflow above 88.72 and the
    // constant -1. The thresholds of e^x are still visited beyond that through the list of ends.
    const auto a32 = expArgs32(100.0, {kExp32Ends, kExp32Ends + 6});
    expectWithin("zylsExpm1_32f_A24", zylsExpm1_32f_A24, a32, mpfr_expm1, {1.0, 0});
    expectWithin("zylsExpm1_32f_A21", zylsExpm1_32f_A21, a32, mpfr_expm1, {4.0, 0});
    expectWithin("zylsExpm1_32f_A11", zylsExpm1_32f_A11, a32, mpfr_expm1, {0, std::ldexp(1.0, -11)});
    const auto a64 = expArgs64(800.0, {kExp64Ends, kExp64Ends + 5});
    expectWithin("zylsExpm1_64f_A53", zylsExpm1_64f_A53, a64, mpfr_expm1, {1.0, 0});
    expectWithin("zylsExpm1_64f_A50", zylsExpm1_64f_A50, a64, mpfr_expm1, {4.0, 0});
    expectWithin("zylsExpm1_64f_A26", zylsExpm1_64f_A26, a64, mpfr_expm1, {0, std::ldexp(1.0, -26)});
}

#endif // ZYL_HAVE_MPFR

// Each row gives a label, the kernel, the argument bits, the result bits and the status of the
// call. Bit patterns keep decimal rounding out of the arguments and tell -0 from +0. The rows pin
// each kernel's own rounding, not only the accuracy bound: at x = 88, A21 gives ...82B9 and A24
// gives ...82B7, so a change of algorithm can fail here and still meet its bound.
TEST(ExpReal, ExactResults)
{
    const float inf = std::numeric_limits<float>::infinity();
    const uint32_t one = 0x3F800000u;
    // Neighbouring arguments mark the edges: 0xC2CFF1B4 still gives the smallest denormal and
    // 0xC2CFF1B5 gives zero. An infinite argument yields infinity or zero with StatusOk, whereas a
    // finite one that reaches the same result warns.
    checkExact<float>({
        {"A21", zylsExp_32f_A21, 0x42B17217u, 0x7F7FFF86u, StatusOk},
        {"A21", zylsExp_32f_A21, 0x42B17218u, bitsOf(inf), StatusWarnOverflow},
        {"A24", zylsExp_32f_A24, 0x42B17218u, bitsOf(inf), StatusWarnOverflow},
        {"A11", zylsExp_32f_A11, 0x42B17218u, bitsOf(inf), StatusWarnOverflow},
        {"A21", zylsExp_32f_A21, 0xC2AEAC50u, 0x007FFFE7u, StatusWarnUnderflow},
        {"A21", zylsExp_32f_A21, 0xC2CFF1B4u, 0x00000001u, StatusWarnUnderflow},
        {"A24", zylsExp_32f_A24, 0xC2CFF1B4u, 0x00000001u, StatusWarnUnderflow},
        {"A21", zylsExp_32f_A21, 0xC2CFF1B5u, 0x00000000u, StatusWarnUnderflow},
        {"A24", zylsExp_32f_A24, 0xFF7FFFFFu, 0x00000000u, StatusWarnUnderflow},
        {"A21", zylsExp_32f_A21, 0x7F800000u, bitsOf(inf), StatusOk},
        {"A24", zylsExp_32f_A24, 0xFF800000u, 0x00000000u, StatusOk},
        {"A11", zylsExp_32f_A11, 0x80000000u, one, StatusOk},
        {"A24", zylsExp_32f_A24, 0x00000000u, one, StatusOk},
        {"A21", zylsExp_32f_A21, 0x3F800000u, 0x402DF854u, StatusOk},
        {"A24", zylsExp_32f_A24, 0x3F800000u, 0x402DF854u, StatusOk},
        {"A11", zylsExp_32f_A11, 0x3F800000u, 0x402DFB89u, StatusOk},
        {"A21", zylsExp_32f_A21, 0xBF800000u, 0x3EBC5AB1u, StatusOk},
        {"A24", zylsExp_32f_A24, 0xBF800000u, 0x3EBC5AB2u, StatusOk},
        {"A11", zylsExp_32f_A11, 0xBF800000u, 0x3EBC5DE1u, StatusOk},
        {"A21", zylsExp_32f_A21, 0x42B00000u, 0x7EF882B9u, StatusOk},
        {"A11", zylsExp_32f_A11, 0x42B00000u, 0x7EF882B9u, StatusOk},
        {"A24", zylsExp_32f_A24, 0x42B00000u, 0x7EF882B7u, StatusOk},
        {"A21", zylsExp_32f_A21, 0xC2B00000u, 0x0041EDC5u, StatusWarnUnderflow},
        {"A24", zylsExp_32f_A24, 0xC2B00000u, 0x0041EDC4u, StatusWarnUnderflow},
        // e^x - 1
        {"m1 A21", zylsExpm1_32f_A21, 0x3F800000u, 0x3FDBF0A9u, StatusOk},
        {"m1 A24", zylsExpm1_32f_A24, 0x3F800000u, 0x3FDBF0A9u, StatusOk},
        {"m1 A11", zylsExpm1_32f_A11, 0x3F800000u, 0x3FDBF0A9u, StatusOk},
        {"m1 A21", zylsExpm1_32f_A21, 0xBF800000u, 0xBF21D2A7u, StatusOk},
        {"m1 A21", zylsExpm1_32f_A21, 0x41200000u, 0x46AC12EFu, StatusOk},
        {"m1 A11", zylsExpm1_32f_A11, 0x41200000u, 0x46AC12EFu, StatusOk},
        {"m1 A24", zylsExpm1_32f_A24, 0x41200000u, 0x46AC12EEu, StatusOk},
        {"m1 A21", zylsExpm1_32f_A21, 0x3F000000u, 0x3F261299u, StatusOk},
        {"m1 A24", zylsExpm1_32f_A24, 0x3F000000u, 0x3F261299u, StatusOk},
        {"m1 A11", zylsExpm1_32f_A11, 0x3F000000u, 0x3F26129Au, StatusOk},
        {"m1 A21", zylsExpm1_32f_A21, 0x42AD496Bu, 0x7DFFFFCCu, StatusOk},
        {"m1 A24", zylsExpm1_32f_A24, 0x42AD496Bu, 0x7DFFFFCCu, StatusOk},
        {"m1 A11", zylsExpm1_32f_A11, 0x42AD496Bu, 0x7DFFFFC8u, StatusOk},
        {"m1 A21", zylsExpm1_32f_A21, 0x42AD496Cu, 0x7E000027u, StatusOk},
        {"m1 A11", zylsExpm1_32f_A11, 0x42AD496Cu, 0x7E000027u, StatusOk},
        {"m1 A24", zylsExpm1_32f_A24, 0x42AD496Cu, 0x7E000026u, StatusOk},
        {"m1 A21", zylsExpm1_32f_A21, 0x42B17217u, 0x7F7FFF86u, StatusOk},
        {"m1 A24", zylsExpm1_32f_A24, 0x42B17217u, 0x7F7FFF84u, StatusOk},
        {"m1 A11", zylsExpm1_32f_A11, 0x42B17218u, bitsOf(inf), StatusWarnOverflow},
        {"m1 A24", zylsExpm1_32f_A24, 0x7F7FFFFFu, bitsOf(inf), StatusWarnOverflow},
        {"m1 A21", zylsExpm1_32f_A21, 0x7F800000u, bitsOf(inf), StatusOk},
        {"m1 A21", zylsExpm1_32f_A21, 0xFF800000u, 0xBF800000u, StatusOk},
        {"m1 A24", zylsExpm1_32f_A24, 0xC2AD496Cu, 0xBF800000u, StatusOk},
        {"m1 A11", zylsExpm1_32f_A11, 0xC47A0000u, 0xBF800000u, StatusOk},
        {"m1 A24", zylsExpm1_32f_A24, 0xC2AD496Bu, 0xBF800000u, StatusOk},
        {"m1 A21", zylsExpm1_32f_A21, 0x80000000u, 0x80000000u, StatusOk},
        {"m1 A11", zylsExpm1_32f_A11, 0x0DA24260u, 0x0DA24260u, StatusOk}, // 1e-30
        {"m1 A24", zylsExpm1_32f_A24, 0x80000001u, 0x80000001u, StatusOk},
    });
    // Arguments near -708.4 are 2^-43 apart, which moves the result by about 512 units:
    // 0x001000000000007C drops to 0x000FFFFFFFFFFE7C and so leaves the normal range in one step.
    // For e^x - 1, e^-37 is about 8.5e-17, more than half the spacing below 1 (5.6e-17), so -37
    // gives the neighbour of -1; e^-38, about 3.1e-17, rounds away to exactly -1.
    checkExact<double>({
        {"A50", zylsExp_64f_A50, 0x40862E42FEFA39EFull, 0x7FEFFFFFFFFFFF2Aull, StatusOk},
        {"A53", zylsExp_64f_A53, 0x40862E42FEFA39F0ull, 0x7FF0000000000000ull, StatusWarnOverflow},
        {"A26", zylsExp_64f_A26, 0xC0874910D52D3051ull, 0x0000000000000001ull, StatusWarnUnderflow},
        {"A50", zylsExp_64f_A50, 0xC0874910D52D3052ull, 0x0000000000000000ull, StatusWarnUnderflow},
        {"A53", zylsExp_64f_A53, 0xC086232BDD7ABCD2ull, 0x001000000000007Cull, StatusOk},
        {"A53", zylsExp_64f_A53, 0xC086232BDD7ABCD3ull, 0x000FFFFFFFFFFE7Cull, StatusWarnUnderflow},
        {"A50", zylsExp_64f_A50, 0x7FF0000000000000ull, 0x7FF0000000000000ull, StatusOk},
        {"A26", zylsExp_64f_A26, 0xFFF0000000000000ull, 0x0000000000000000ull, StatusOk},
        {"A50", zylsExp_64f_A50, 0x8000000000000000ull, 0x3FF0000000000000ull, StatusOk},
        {"A53", zylsExp_64f_A53, 0x0000000000000000ull, 0x3FF0000000000000ull, StatusOk},
        {"A26", zylsExp_64f_A26, 0x0000000000000000ull, 0x3FF0000000000000ull, StatusOk},
        // e^x - 1
        {"m1 A50", zylsExpm1_64f_A50, 0x3EE4F8B588E368F1ull, 0x3EE4F8BC681CDFB6ull, StatusOk}, // 1e-5
        {"m1 A53", zylsExpm1_64f_A53, 0x3EE4F8B588E368F1ull, 0x3EE4F8BC681CDFB6ull, StatusOk},
        {"m1 A26", zylsExpm1_64f_A26, 0x3EE4F8B588E368F1ull, 0x3EE4F8BC681CDFB6ull, StatusOk},
        {"m1 A50", zylsExpm1_64f_A50, 0x3FF0000000000000ull, 0x3FFB7E151628AED3ull, StatusOk},
        {"m1 A53", zylsExpm1_64f_A53, 0x3FF0000000000000ull, 0x3FFB7E151628AED3ull, StatusOk},
        {"m1 A50", zylsExpm1_64f_A50, 0xC043000000000000ull, 0xBFF0000000000000ull, StatusOk}, // -38
        {"m1 A53", zylsExpm1_64f_A53, 0xC08F400000000000ull, 0xBFF0000000000000ull, StatusOk}, // -1000
        {"m1 A26", zylsExpm1_64f_A26, 0xC042800000000000ull, 0xBFEFFFFFFFFFFFFFull, StatusOk}, // -37
        {"m1 A53", zylsExpm1_64f_A53, 0x40862E42FEFA39EFull, 0x7FEFFFFFFFFFFF2Aull, StatusOk},
        {"m1 A50", zylsExpm1_64f_A50, 0x40862E42FEFA39F0ull, 0x7FF0000000000000ull, StatusWarnOverflow},
        {"m1 A26", zylsExpm1_64f_A26, 0x7FF0000000000000ull, 0x7FF0000000000000ull, StatusOk},
        {"m1 A53", zylsExpm1_64f_A53, 0xFFF0000000000000ull, 0xBFF0000000000000ull, StatusOk},
        {"m1 A50", zylsExpm1_64f_A50, 0x8000000000000000ull, 0x8000000000000000ull, StatusOk},
        {"m1 A53", zylsExpm1_64f_A53, 0x000FFFFFFFFFFFFFull, 0x000FFFFFFFFFFFFFull, StatusOk},
        {"m1 A26", zylsExpm1_64f_A26, 0x8000000000000001ull, 0x8000000000000001ull, StatusOk},
    });
}

// The warning of each element follows from its argument alone: overflow
// above the last finite result, underflow (e^x only) below the normal range;
// infinities and NaNs never warn.
TEST(ExpReal, WarningsByArgument)
{
    // The model works in double for both precisions. Widening a float is exact, so comparing with
    // the widened thresholds loses nothing.
    auto expModel = [](double x, double maxFinite, double minNormal) {
        // Infinity has to be sorted out before the comparisons, because +inf exceeds maxFinite and
        // would otherwise be expected to warn.
        if (std::isnan(x) || std::isinf(x))
            return StatusOk;
        // Both comparisons are strict, since each threshold is itself the last argument that does
        // not warn.
        if (x > maxFinite)
            return StatusWarnOverflow;
        return x < minNormal ? StatusWarnUnderflow : StatusOk;
    };
    const float max32 = fromBits<float>(0x42B17217u), min32 = fromBits<float>(0xC2AEAC4Fu);
    const auto xs32 = pool32(-200, 200);
    for (auto f : kExp32) {
        // A call on the whole vector reports only one warning, so the statuses are gathered per
        // element and compared with the model one by one.
        const auto st = statusesOf(f, xs32);
        for (size_t i = 0; i < xs32.size(); ++i)
            EXPECT_EQ(st[i], expModel(xs32[i], max32, min32)) << showBits(xs32[i]);
    }
    for (auto f : kExpm132) {
        const auto st = statusesOf(f, xs32);
        // Nothing is less than -INFINITY, so passing it as minNormal removes the underflow branch:
        // e^x - 1 is expected never to report underflow, even where its result is denormal.
        for (size_t i = 0; i < xs32.size(); ++i)
            EXPECT_EQ(st[i], expModel(xs32[i], max32, -INFINITY)) << showBits(xs32[i]);
    }
    const double max64 = fromBits<double>(0x40862E42FEFA39EFull), min64 = fromBits<double>(0xC086232BDD7ABCD2ull);
    const auto xs64 = pool64(-1000, 1000);
    for (auto f : kExp64) {
        const auto st = statusesOf(f, xs64);
        for (size_t i = 0; i < xs64.size(); ++i)
            EXPECT_EQ(st[i], expModel(xs64[i], max64, min64)) << showBits(xs64[i]);
    }
    for (auto f : kExpm164) {
        const auto st = statusesOf(f, xs64);
        for (size_t i = 0; i < xs64.size(); ++i)
            EXPECT_EQ(st[i], expModel(xs64[i], max64, -INFINITY)) << showBits(xs64[i]);
    }
}

TEST(ExpReal, TheLastWarningOfTheCallIsReturned)
{
    // The two orders of the same values show that position decides, not severity: 100 overflows
    // and -100 underflows, and whichever comes second is reported.
    const float a[] = {100, -100}, b[] = {-100, 100};
    float d[2];
    for (auto f : kExp32) {
        EXPECT_EQ(f(a, d, 2), StatusWarnUnderflow);
        EXPECT_EQ(d[0], INFINITY);
        // e^-100 is about 3.7e-44, some 26 times the smallest denormal, so the result must be
        // nonzero even though it underflows. The double case below uses -1000, where zero is the
        // right result.
        EXPECT_GT(d[1], 0.0f);
        EXPECT_EQ(f(b, d, 2), StatusWarnOverflow);
        EXPECT_EQ(d[1], INFINITY);
    }
    const double c[] = {1000, -1000}, e[] = {-1000, 1000};
    double g[2];
    for (auto f : kExp64) {
        EXPECT_EQ(f(c, g, 2), StatusWarnUnderflow);
        EXPECT_EQ(g[0], INFINITY);
        EXPECT_EQ(g[1], 0.0);
        EXPECT_EQ(f(e, g, 2), StatusWarnOverflow);
    }
    // e^x - 1: overflows at 3 (a block) and 39 (the tail) of 40.
    std::vector<float> v(40, 0.5f), w(40);
    v[3] = 100;
    v[39] = 95;
    // This element lies between the two overflows. It must give -1 without a warning and without
    // disturbing the status of the others.
    v[20] = -INFINITY;
    for (auto f : kExpm132) {
        EXPECT_EQ(f(v.data(), w.data(), 40), StatusWarnOverflow);
        EXPECT_EQ(w[3], INFINITY);
        EXPECT_EQ(w[39], INFINITY);
        EXPECT_EQ(w[20], -1.0f);
    }
    // The NaN comes after the overflowing element and raises no warning of its own, so it must not
    // reset the status to StatusOk.
    const double h[] = {1000, NAN};
    for (auto f : kExpm164) {
        EXPECT_EQ(f(h, g, 2), StatusWarnOverflow);
        EXPECT_EQ(g[0], INFINITY);
        EXPECT_TRUE(std::isnan(g[1]));
    }
}

// NaNs come back quiet with their sign and payload, from the vector path of
// e^x and the scalar routines of e^x - 1 alike.
TEST(ExpReal, NaNsKeepSignAndPayload)
{
    // The first two patterns are signalling NaNs, one of each sign; the last two are quiet already
    // and must come back unchanged.
    for (uint32_t b : {0x7FA00001u, 0xFF812345u, 0x7FC12345u, 0xFFFFFFFFu}) {
        const float x = fromBits<float>(b);
        for (int slot = 0; slot < 3; ++slot)
            for (auto f : {kExp32[slot], kExpm132[slot]}) {
                float y;
                EXPECT_EQ(f(&x, &y, 1), StatusOk);
                // Only the quiet bit may be added: 0x7FA00001 becomes 0x7FE00001 and 0xFF812345
                // becomes 0xFFC12345. Bits are compared because a NaN is unequal even to itself.
                EXPECT_EQ(bitsOf(y), b | 0x00400000u) << "slot " << slot;
            }
    }
    // In double the quiet bit is bit 51, so 0x7FF4000000000001 is expected back as
    // 0x7FFC000000000001.
    for (uint64_t b : {0x7FF4000000000001ull, 0xFFF0000000012345ull, 0xFFF8000000000000ull}) {
        const double x = fromBits<double>(b);
        for (int slot = 0; slot < 3; ++slot)
            for (auto f : {kExp64[slot], kExpm164[slot]}) {
                double y;
                EXPECT_EQ(f(&x, &y, 1), StatusOk);
                EXPECT_EQ(bitsOf(y), b | 0x0008000000000000ull) << "slot " << slot;
            }
    }
}

// The fastest and the middle slot of e^x share the scalar routine, and the
// routines of e^x - 1 give e^x itself above 86.6433945.
TEST(ExpReal, SharedScalarRoutines)
{
    // Both intervals start at the flag bound 87.3365402 and run outwards past overflow on one side
    // and past zero on the other.
    auto xs = uniformIn<float>(3000, 87.3365402, 89);
    append(xs, uniformIn<float>(3000, -110, -87.3365402));
    for (float s : specialValues<float>())
        if (!std::isfinite(s))
            xs.push_back(s);
    std::vector<float> a(xs.size()), b(xs.size());
    // Both kernels receive the same sequence, so the last warning must agree as well as the
    // values.
    EXPECT_EQ(zylsExp_32f_A21(xs.data(), a.data(), int32_t(xs.size())),
              zylsExp_32f_A11(xs.data(), b.data(), int32_t(xs.size())));
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_TRUE(sameValue(a[i], b[i], true)) << showBits(xs[i]);
    // Results here are at least about 2^126, where neighbouring floats are 2^103 apart, so
    // subtracting 1 cannot change them. The upper end is the last argument with a finite result.
    const auto big = uniformIn<float>(3000, 87.3365402, 88.7228317);
    for (int slot : {0, 1}) {
        std::vector<float> e(big.size()), m(big.size());
        kExp32[slot](big.data(), e.data(), int32_t(big.size()));
        kExpm132[slot](big.data(), m.data(), int32_t(big.size()));
        for (size_t i = 0; i < big.size(); ++i)
            EXPECT_EQ(bitsOf(e[i]), bitsOf(m[i])) << "slot " << slot << " " << showBits(big[i]);
    }
}

// Tiny arguments: e^x is 1 for zeros and tiny positive x (a tiny negative x
// is reduced by the multiple of ln2/16 below it and comes within an ulp),
// e^x - 1 is x itself, signed zeros and denormals included, in every slot.
TEST(ExpReal, TinyArguments)
{
    // Floats just above 1 are 2^-23 apart, so 1 + 2^-25 lies below the halfway point 2^-24 and
    // rounds to 1.
    for (float x : {0.0f, -0.0f, 1e-30f, 0x1p-126f, 0x1p-149f, 0x1p-25f}) {
        float y;
        for (auto f : kExp32) {
            f(&x, &y, 1);
            EXPECT_EQ(y, 1.0f) << x;
        }
    }
    // e^x - 1 is x(1 + x/2 + ...), and for 2^-25 the correction is a relative 2^-26, too small to
    // alter a 24-bit result.
    for (float x : {1e-30f, -1e-30f, 0x1p-126f, -0x1p-149f, 0x1p-25f, -0x1p-26f}) {
        float y;
        for (auto f : kExpm132) {
            f(&x, &y, 1);
            EXPECT_EQ(bitsOf(y), bitsOf(x)) << x;
        }
    }
    // The same argument in double: the spacing above 1 is 2^-52, so 2^-54 is under half of it.
    for (double x : {0.0, -0.0, 1e-300, 0x1p-1022, 0x1p-1074, 0x1p-54}) {
        double y;
        for (auto f : kExp64) {
            f(&x, &y, 1);
            EXPECT_EQ(y, 1.0) << x;
        }
    }
    for (double x : {1e-300, -1e-300, 0x1p-1022, -0x1p-1074, 0x1p-54, -0x1p-55}) {
        double y;
        for (auto f : kExpm164) {
            f(&x, &y, 1);
            // Comparing bits demands x back unchanged, so a denormal flushed to zero would fail.
            EXPECT_EQ(bitsOf(y), bitsOf(x)) << x;
        }
    }
}

} // namespace
