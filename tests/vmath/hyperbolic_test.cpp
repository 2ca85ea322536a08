// cosh, sinh and tanh of real vectors: accuracy against MPFR, the exact
// results at the range ends, the overflow warning (cosh, sinh) and none for
// tanh, symmetry, the slots that share a kernel, and every length,
// alignment and the in-place form.
#include "exp_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsCosh_32f_A21", zylsCosh_32f_A21), vmExport("zylsCosh_32f_A24", zylsCosh_32f_A24),
    vmExport("zylsCosh_32f_A11", zylsCosh_32f_A11), vmExport("zylsCosh_64f_A50", zylsCosh_64f_A50),
    vmExport("zylsCosh_64f_A53", zylsCosh_64f_A53), vmExport("zylsCosh_64f_A26", zylsCosh_64f_A26),
    vmExport("zylsSinh_32f_A21", zylsSinh_32f_A21), vmExport("zylsSinh_32f_A24", zylsSinh_32f_A24),
    vmExport("zylsSinh_32f_A11", zylsSinh_32f_A11), vmExport("zylsSinh_64f_A50", zylsSinh_64f_A50),
    vmExport("zylsSinh_64f_A53", zylsSinh_64f_A53), vmExport("zylsSinh_64f_A26", zylsSinh_64f_A26),
    vmExport("zylsTanh_32f_A21", zylsTanh_32f_A21), vmExport("zylsTanh_32f_A24", zylsTanh_32f_A24),
    vmExport("zylsTanh_32f_A11", zylsTanh_32f_A11), vmExport("zylsTanh_64f_A50", zylsTanh_64f_A50),
    vmExport("zylsTanh_64f_A53", zylsTanh_64f_A53), vmExport("zylsTanh_64f_A26", zylsTanh_64f_A26),
};

// The tests rely on this order: index 0 is the middle slot, 1 the most accurate and 2 the fastest.
// Loops over {0, 1} or {0, 2} and the checks for k == 1 pick slots by it.
constexpr Kernel<float> kCosh32[] = {zylsCosh_32f_A21, zylsCosh_32f_A24, zylsCosh_32f_A11};
constexpr Kernel<float> kSinh32[] = {zylsSinh_32f_A21, zylsSinh_32f_A24, zylsSinh_32f_A11};
constexpr Kernel<float> kTanh32[] = {zylsTanh_32f_A21, zylsTanh_32f_A24, zylsTanh_32f_A11};
// Same order in double precision, with A53 at index 1. SharedSlotsAgree compares indices 0 and 2.
constexpr Kernel<double> kCosh64[] = {zylsCosh_64f_A50, zylsCosh_64f_A53, zylsCosh_64f_A26};
constexpr Kernel<double> kSinh64[] = {zylsSinh_64f_A50, zylsSinh_64f_A53, zylsSinh_64f_A26};
constexpr Kernel<double> kTanh64[] = {zylsTanh_64f_A50, zylsTanh_64f_A53, zylsTanh_64f_A26};

// Flag bounds, the last finite results and the table limits.
const std::vector<float> kEnds32 = {fromBits<float>(0x42AEAC4Eu), fromBits<float>(0x42B16700u),
                                    fromBits<float>(0x42B2D4FCu), fromBits<float>(0x41311960u),
                                    0.03125f, 0.125f, 5.0f, 10.0f, fromBits<float>(0x7F080000u),
                                    fromBits<float>(0x7F200000u)};
// 0x408633CE8FB9F87D, about 710.47586, is the last argument with a finite cosh or sinh;
// ExactResults shows the next one overflowing. 0x4084EE3400000000 is 669.775390625 and
// 0x40861D9A00000000 is 707.7001953125, two limits whose neighbours are also checked there bit for
// bit.
const std::vector<double> kEnds64 = {fromBits<double>(0x40861D9A00000000ull), fromBits<double>(0x4084EE3400000000ull),
                                     fromBits<double>(0x408633CE8FB9F87Dull), fromBits<double>(0x3F962E42FEFA39F0ull),
                                     fromBits<double>(0x3FB0A2B23F3BAB74ull), 0.125, 18.0, 20.0,
                                     fromBits<double>(0x7FE2000000000000ull)};

// Uniform values and special values are mixed first, then the neighbourhood of each end is added
// with both signs, since random draws would hardly ever hit the exact arguments where a kernel
// changes its path.
template <class F>
std::vector<F> poolOf(double lim, const std::vector<F>& ends)
{
    std::vector<F> v = mixedPool<F>(1100, [&] { return uniformIn<F>(1, -lim, lim)[0]; }, specialValues<F>());
    for (F e : ends)
        for (F s : {e, -e})
            append(v, around(s, 2));
    return v;
}

TEST(HyperbolicReal, LayoutsAndTheLastWarning)
{
    // 95 lies past the last finite single result at about 89.416, so overflowing arguments occur
    // among ordinary ones. No reference function is passed, so the accuracy and exact-result tests
    // judge the values.
    for (const auto* fs : {kCosh32, kSinh32, kTanh32})
        for (int k = 0; k < 3; ++k)
            checkKernel1<float, float>(fs[k], poolOf<float>(95, kEnds32));
    // 720 plays the same part for double, whose last finite result is near 710.476.
    for (const auto* fs : {kCosh64, kSinh64, kTanh64})
        for (int k = 0; k < 3; ++k)
            checkKernel1<double, double>(fs[k], poolOf<double>(720, kEnds64));
}

#if defined(ZYL_HAVE_MPFR)

// The bound is in ulps when relative is false and a plain relative error when it is true, so the
// two kinds of bound cannot be compared directly. A failure reports the bits of the worst
// argument, which can be fed back into an exact test.
template <class F>
void expectWithin(const char* name, Kernel<F> f, const std::vector<F>& xs, MpfrFn ref, double bound, bool relative)
{
    const auto w = worstError(f, xs, ref, relative);
    EXPECT_LE(w.error, bound) << name << " at " << showBits(w.arg);
}

// Draws by binade give small arguments as much weight as large ones, which a uniform draw would
// almost never reach. The thinner second set goes down to lowest, the exponent of the smallest
// subnormal (-149 for float, -1074 for double). The uniform set then fills the upper range.
template <class F>
std::vector<F> argsOf(double lim, int topBinade, const std::vector<F>& ends, int lowest)
{
    std::vector<F> v = inBinades<F>(sweep(20000), -30, topBinade, lim);
    append(v, inBinades<F>(sweep(1000), lowest, -30, lim));
    append(v, uniformIn<F>(sweep(20000), -lim, lim));
    // Ends beyond lim are dropped. For single tanh with a limit of 16, for example, 5, 10 and
    // about 11.07 stay while 87.34 and above go.
    for (F e : ends)
        if (std::fabs(double(e)) <= lim)
            for (F s : {e, -e})
                append(v, around(s, 200));
    return v;
}

// The figures the kernels are designed to: A24 / A53 within an ulp (cosh and
// tanh single precision within about half an ulp), the middle slots within
// two or so, the fastest slots by their relative error.
TEST(HyperbolicReal, AccuracyAgainstMpfr)
{
    // 89.5 reaches just past the last finite result near 89.416, so the whole finite range is
    // covered.
    const auto a32 = argsOf<float>(89.5, 7, kEnds32, -149);
    expectWithin("zylsCosh_32f_A24", zylsCosh_32f_A24, a32, mpfr_cosh, 0.6, false);
    // the middle slot of cosh reaches 2.02 ulp near 8.025 (a large cancelling
    // sinh term), with the operations exactly as designed
    expectWithin("zylsCosh_32f_A21", zylsCosh_32f_A21, a32, mpfr_cosh, 2.1, false);
    // The fast slot is held to a relative error: 4e-5 is roughly 335 times the single-precision
    // epsilon, far looser than the ulp bounds above.
    expectWithin("zylsCosh_32f_A11", zylsCosh_32f_A11, a32, mpfr_cosh, 4e-5, true);
    expectWithin("zylsSinh_32f_A24", zylsSinh_32f_A24, a32, mpfr_sinh, 0.75, false);
    expectWithin("zylsSinh_32f_A21", zylsSinh_32f_A21, a32, mpfr_sinh, 2.0, false);
    expectWithin("zylsSinh_32f_A11", zylsSinh_32f_A11, a32, mpfr_sinh, 1e-4, true);
    // Single tanh already rounds to 1 at 9.5, so a limit of 16 covers the curved part and some of
    // the flat end.
    const auto t32 = argsOf<float>(16, 5, kEnds32, -149);
    expectWithin("zylsTanh_32f_A24", zylsTanh_32f_A24, t32, mpfr_tanh, 0.55, false);
    expectWithin("zylsTanh_32f_A21", zylsTanh_32f_A21, t32, mpfr_tanh, 1.1, false);
    expectWithin("zylsTanh_32f_A11", zylsTanh_32f_A11, t32, mpfr_tanh, 1e-4, true);
    const auto a64 = argsOf<double>(710.5, 10, kEnds64, -1074);
    for (int k = 0; k < 3; ++k) {
        // Index 1 is A53, which gets the one-ulp bound; the other two slots share the looser
        // figure.
        const double bound = k == 1 ? 1.0 : 2.5;
        expectWithin("cosh 64f", kCosh64[k], a64, mpfr_cosh, bound, false);
        expectWithin("sinh 64f", kSinh64[k], a64, mpfr_sinh, bound, false);
    }
    // Double tanh has reached 1 by 20, so 24 includes the saturated end.
    const auto t64 = argsOf<double>(24, 5, kEnds64, -1074);
    for (int k = 0; k < 3; ++k)
        expectWithin("tanh 64f", kTanh64[k], t64, mpfr_tanh, k == 1 ? 1.0 : 2.5, false);
}

// Every single-precision argument the kernels hand to the scalar routines
// (from 87.3365326 on, from above 88.701171875 in the highest slot): cosh
// correctly rounded, sinh within an ulp.
TEST(HyperbolicReal, ScalarRoutinesOverTheirWholeRange)
{
    // Step 1 visits each float of the range. With step 23 and k = 0, the 272558 bit patterns from
    // 0x42AEAC4F to 0x42B2D4FC are thinned to 11851, each tested with both signs.
    const uint32_t step = zyltest::bigTests() ? 1 : 23;
    for (int k = 0; k < 3; ++k) {
        std::vector<float> xs;
        // Consecutive bit patterns of positive floats are consecutive floats, so adding to b walks
        // the range in order. Each start lies one float above a bound listed in kEnds32, and the
        // end is the last argument with a finite result. Setting the top bit gives the negative
        // twin.
        for (uint32_t b = k == 1 ? 0x42B16701u : 0x42AEAC4Fu; b <= 0x42B2D4FCu; b += step)
            for (uint32_t s : {0u, 0x80000000u})
                xs.push_back(fromBits<float>(b | s));
        // A bound of 0.5 ulp means correct rounding, and it applies to all three slots here,
        // including the fast one.
        expectWithin("cosh routine", kCosh32[k], xs, mpfr_cosh, 0.5, false);
        expectWithin("sinh routine", kSinh32[k], xs, mpfr_sinh, 0.6, false);
    }
}

#endif // ZYL_HAVE_MPFR

// Each row holds a label, the kernel, the argument bits, the expected result bits and the expected
// status. Rows for all slots come first, then those shared by two slots, then single ones. A
// deliberate change to a kernel's arithmetic can move the last bits and so needs these rows
// updated.
TEST(HyperbolicReal, ExactResults)
{
    const uint32_t inf = 0x7F800000u, one = 0x3F800000u;
    std::vector<Exact<float>> c32;
    for (int k = 0; k < 3; ++k) {
        // Both zeros, the smallest subnormal and the largest negative one: x*x/2 is far below half
        // an ulp of 1, so cosh is exactly 1.
        for (uint32_t x : {0x00000000u, 0x80000000u, 0x00000001u, 0x807FFFFFu})
            c32.push_back({"cosh tiny", kCosh32[k], x, one, StatusOk});
        // The result is 19 floats below the largest finite one. Near here one step of the argument
        // moves the result by about 128 floats, so the next argument, 0x42B2D4FD, must overflow.
        c32.push_back({"cosh", kCosh32[k], 0x42B2D4FCu, 0x7F7FFFECu, StatusOk});
        c32.push_back({"cosh", kCosh32[k], 0x42B2D4FDu, inf, StatusWarnOverflow});
        c32.push_back({"cosh", kCosh32[k], 0xFF7FFFFFu, inf, StatusWarnOverflow});
        // An infinite argument gives an infinite result without a warning; only overflow from a
        // finite argument is reported.
        c32.push_back({"cosh", kCosh32[k], 0xFF800000u, inf, StatusOk});
        c32.push_back({"sinh", kSinh32[k], 0x42B2D4FCu, 0x7F7FFFECu, StatusOk});
        c32.push_back({"sinh", kSinh32[k], 0xC2B2D4FCu, 0xFF7FFFECu, StatusOk});
        c32.push_back({"sinh", kSinh32[k], 0xC2B2D4FDu, 0xFF800000u, StatusWarnOverflow});
        c32.push_back({"sinh", kSinh32[k], 0xFF800000u, 0xFF800000u, StatusOk});
        c32.push_back({"sinh", kSinh32[k], 0x80000000u, 0x80000000u, StatusOk});
        // At this size exp(-x) is far too small to matter, so sinh has the same bits as cosh, as
        // the A24 row for cosh below shows.
        c32.push_back({"sinh", kSinh32[k], 0x42B16701u, 0x7EFA83C7u, StatusOk});
        c32.push_back({"tanh", kTanh32[k], 0x80000000u, 0x80000000u, StatusOk});
        c32.push_back({"tanh", kTanh32[k], 0x7F800000u, one, StatusOk});
        c32.push_back({"tanh", kTanh32[k], 0xFF800000u, 0xBF800000u, StatusOk});
        c32.push_back({"tanh", kTanh32[k], bitsOf(-3e38f), 0xBF800000u, StatusOk});
        c32.push_back({"tanh", kTanh32[k], 0x41200000u, one, StatusOk});
    }
    // These rows straddle 0x42AEAC4E, the bound that matters to slots A21 and A11 but not to A24.
    // Each argument step raises the result by 0x80 (0x7DFFFEB4, 0x7DFFFF34, 0x7DFFFFB4), so the
    // results run on without a jump.
    for (int k : {0, 2}) {
        c32.push_back({"cosh A21/A11", kCosh32[k], 0x42AEAC4Du, 0x7DFFFEB4u, StatusOk});
        c32.push_back({"cosh A21/A11", kCosh32[k], 0x42AEAC4Eu, 0x7DFFFF34u, StatusOk});
        c32.push_back({"sinh A21/A11", kSinh32[k], 0x42AEAC4Eu, 0x7DFFFF34u, StatusOk});
        c32.push_back({"sinh A21/A11", kSinh32[k], 0x42AEAC4Fu, 0x7DFFFFB4u, StatusOk});
    }
    // A11 is left out because it does not return these bits; it has rows of its own further down.
    for (int k : {0, 1}) {
        c32.push_back({"sinh A21/A24", kSinh32[k], 0x00000001u, 0x00000001u, StatusOk});
        c32.push_back({"sinh A21/A24", kSinh32[k], 0x00200000u, 0x00200000u, StatusOk});
        // The argument is 2^-24. The cubic term of sinh is far below its last place, so the
        // argument itself comes back.
        c32.push_back({"sinh A21/A24", kSinh32[k], 0x33800000u, 0x33800000u, StatusOk});
        c32.push_back({"sinh A21/A24", kSinh32[k], 0x3F800000u, 0x3F966CFEu, StatusOk});
        c32.push_back({"tanh A21/A24", kTanh32[k], 0x00000001u, 0x00000001u, StatusOk});
        c32.push_back({"tanh A21/A24", kTanh32[k], 0x3F800000u, 0x3F42F7D6u, StatusOk});
        c32.push_back({"tanh A21/A24", kTanh32[k], 0xBF800000u, 0xBF42F7D6u, StatusOk});
        c32.push_back({"tanh A21/A24", kTanh32[k], 0x3F000000u, 0x3EEC9A9Fu, StatusOk});
        c32.push_back({"tanh A21/A24", kTanh32[k], 0x40000000u, 0x3F76CA83u, StatusOk});
        // At 9 the distance to 1 is 2exp(-18), about 3.05e-8, just over half the spacing below 1
        // (2.98e-8), so the result is the float before 1. At 9.5 the distance is about 1.1e-8 and
        // the result is 1.
        c32.push_back({"tanh A21/A24", kTanh32[k], 0x41100000u, 0x3F7FFFFFu, StatusOk});
        c32.push_back({"tanh A21/A24", kTanh32[k], 0x41180000u, one, StatusOk});
    }
    // The three slots differ at 1: A21 is one float below A24, and A11 is 108 floats above it, a
    // relative error of about 8e-6 and well inside its bound of 4e-5.
    c32.push_back({"cosh A21", zylsCosh_32f_A21, 0x3F800000u, 0x3FC583AAu, StatusOk});
    c32.push_back({"cosh A24", zylsCosh_32f_A24, 0x3F800000u, 0x3FC583ABu, StatusOk});
    c32.push_back({"cosh A11", zylsCosh_32f_A11, 0x3F800000u, 0x3FC58417u, StatusOk});
    c32.push_back({"cosh A24", zylsCosh_32f_A24, 0x42B16701u, 0x7EFA83C7u, StatusOk});
    c32.push_back({"sinh A24", zylsSinh_32f_A24, 0x42B16700u, 0x7EFA834Au, StatusOk});
    // The fast sinh is not the identity for small arguments: 0x00200000 loses 135 units of
    // 2097152, a relative error of about 6.4e-5. For the smallest subnormal the same relative loss
    // rounds away, so the next row returns its argument.
    c32.push_back({"sinh A11", zylsSinh_32f_A11, 0x00200000u, 0x001FFF79u, StatusOk});
    c32.push_back({"sinh A11", zylsSinh_32f_A11, 0x00000001u, 0x00000001u, StatusOk});
    c32.push_back({"sinh A11", zylsSinh_32f_A11, 0x33800000u, 0x337FFBC9u, StatusOk});
    c32.push_back({"sinh A11", zylsSinh_32f_A11, 0x3F800000u, 0x3F966DB7u, StatusOk});
    // The fast slot returns 1 from 5 on. The true value is about 9.1e-5 lower, just inside the
    // 1e-4 bound of the accuracy test.
    c32.push_back({"tanh A11", zylsTanh_32f_A11, 0x40A00000u, one, StatusOk});
    checkExact(c32);
    // The float before 5 must still give less than 1, which pins the switch to exactly 5.
    const float below5 = std::nextafter(5.0f, 0.0f);
    float y;
    zylsTanh_32f_A11(&below5, &y, 1);
    EXPECT_LT(y, 1.0f) << "just below 5 the rational function is used";

    const uint64_t one64 = 0x3FF0000000000000ull, inf64 = 0x7FF0000000000000ull;
    std::vector<Exact<double>> c64;
    for (int k = 0; k < 3; ++k) {
        // The last argument is 2^-26, where x*x/2 is 2^-53, half the spacing above 1; the expected
        // result is still 1.
        for (uint64_t x : {0ull, 0x8000000000000000ull, 1ull, 0x3E50000000000000ull})
            c64.push_back({"cosh tiny", kCosh64[k], x, one64, StatusOk});
        // Two neighbouring arguments across 707.7001953125. The results differ by 0x3FD, or 1021
        // steps, which is what one argument step is worth here, so crossing the limit causes no
        // jump.
        c64.push_back({"cosh", kCosh64[k], 0x40861D99FFFFFFFFull, 0x7FAFE6D6FD5D9A2Bull, StatusOk});
        c64.push_back({"cosh", kCosh64[k], 0x40861D9A00000000ull, 0x7FAFE6D6FD5D9E28ull, StatusOk});
        // The result lies 708 steps below the largest double, while one argument step is worth
        // about 1024, so the next argument overflows. The negative argument also checks that cosh
        // ignores the sign.
        c64.push_back({"cosh", kCosh64[k], 0xC08633CE8FB9F87Dull, 0x7FEFFFFFFFFFFD3Bull, StatusOk});
        c64.push_back({"cosh", kCosh64[k], 0xC08633CE8FB9F87Eull, inf64, StatusWarnOverflow});
        c64.push_back({"cosh", kCosh64[k], 0xFFF0000000000000ull, inf64, StatusOk});
        c64.push_back({"sinh", kSinh64[k], 0x8000000000000000ull, 0x8000000000000000ull, StatusOk});
        // The largest double below 2^-26 comes back unchanged, as the cubic term is under half its
        // last place.
        c64.push_back({"sinh", kSinh64[k], 0x3E4FFFFFFFFFFFFFull, 0x3E4FFFFFFFFFFFFFull, StatusOk});
        c64.push_back({"sinh", kSinh64[k], 0x800FFFFFFFFFFFFFull, 0x800FFFFFFFFFFFFFull, StatusOk});
        c64.push_back({"sinh", kSinh64[k], 0x3FF0000000000000ull, 0x3FF2CD9FC44EB982ull, StatusOk});
        c64.push_back({"sinh", kSinh64[k], 0xBFF0000000000000ull, 0xBFF2CD9FC44EB982ull, StatusOk});
        // Neighbours across 669.775390625, another limit from kEnds64, pinned in all three slots.
        c64.push_back({"sinh", kSinh64[k], 0x4084EE33FFFFFFFFull, 0x7C4372FAEEACA08Dull, StatusOk});
        c64.push_back({"sinh", kSinh64[k], 0x4084EE3400000000ull, 0x7C4372FAEEACA2FBull, StatusOk});
        c64.push_back({"sinh", kSinh64[k], 0x40861D9A00000000ull, 0x7FAFE6D6FD5D9E28ull, StatusOk});
        c64.push_back({"sinh", kSinh64[k], 0x408633CE8FB9F87Dull, 0x7FEFFFFFFFFFFD3Bull, StatusOk});
        c64.push_back({"sinh", kSinh64[k], 0xC08633CE8FB9F87Dull, 0xFFEFFFFFFFFFFD3Bull, StatusOk});
        c64.push_back({"sinh", kSinh64[k], 0xC08633CE8FB9F87Eull, 0xFFF0000000000000ull, StatusWarnOverflow});
        c64.push_back({"sinh", kSinh64[k], 0xFFF0000000000000ull, 0xFFF0000000000000ull, StatusOk});
        c64.push_back({"tanh", kTanh64[k], 0x8000000000000000ull, 0x8000000000000000ull, StatusOk});
        c64.push_back({"tanh", kTanh64[k], 0x000FFFFFFFFFFFFFull, 0x000FFFFFFFFFFFFFull, StatusOk});
        // At 20 the distance to 1 is 2exp(-40), about 8.5e-18, far below half the spacing under 1,
        // so every slot gives exactly 1.
        c64.push_back({"tanh", kTanh64[k], 0x4034000000000000ull, one64, StatusOk});
        c64.push_back({"tanh", kTanh64[k], 0xFE4E1E9F0E4E2A7Full, 0xBFF0000000000000ull, StatusOk}); // -1e300
        c64.push_back({"tanh", kTanh64[k], 0x7FEFFFFFFFFFFFFFull, one64, StatusOk});
        c64.push_back({"tanh", kTanh64[k], 0x7FF0000000000000ull, one64, StatusOk});
        c64.push_back({"tanh", kTanh64[k], 0xFFF0000000000000ull, 0xBFF0000000000000ull, StatusOk});
    }
    // A53 and A50 differ in the last bit at 1, so this argument cannot go into the loop over all
    // slots.
    c64.push_back({"cosh A53", zylsCosh_64f_A53, 0x3FF0000000000000ull, 0x3FF8B07551D9F550ull, StatusOk});
    c64.push_back({"cosh A50", zylsCosh_64f_A50, 0x3FF0000000000000ull, 0x3FF8B07551D9F551ull, StatusOk});
    c64.push_back({"sinh A50", zylsSinh_64f_A50, 0x3FA999999999999Aull, 0x3FA99C54BCF10DFCull, StatusOk});
    c64.push_back({"sinh A53", zylsSinh_64f_A53, 0x3FA999999999999Aull, 0x3FA99C54BCF10DFBull, StatusOk});
    // One below the cosh result at the same argument (0x7FAFE6D6FD5D9A2B), hence a row for this
    // slot alone.
    c64.push_back({"sinh A50", zylsSinh_64f_A50, 0x40861D99FFFFFFFFull, 0x7FAFE6D6FD5D9A2Aull, StatusOk});
    checkExact(c64);
}

// cosh is even and sinh and tanh odd, bit for bit, and NaNs come back quiet
// with their sign and payload.
TEST(HyperbolicReal, SymmetryAndNaNs)
{
    auto xs = poolOf<float>(100, kEnds32);
    std::vector<float> neg(xs.size());
    // Negation flips only the sign, so xs[i] and neg[i] are exact mirror images, zeros and
    // infinities included.
    for (size_t i = 0; i < xs.size(); ++i)
        neg[i] = -xs[i];
    const int n = int(xs.size());
    for (int k = 0; k < 3; ++k) {
        std::vector<float> p(n), m(n);
        for (auto f : {kCosh32[k], kSinh32[k], kTanh32[k]}) {
            f(xs.data(), p.data(), n);
            f(neg.data(), m.data(), n);
            for (int i = 0; i < n; ++i) {
                // The kernel is recognised by its pointer: cosh must give equal bits for both
                // signs, while sinh and tanh must differ in the sign bit alone.
                const uint32_t flip = f == kCosh32[k] ? 0 : 0x80000000u;
                // Setting 0x00400000 turns a signalling NaN quiet and leaves a quiet one as it is.
                // Comparing bits is needed because a NaN never equals itself.
                if (std::isnan(xs[i]))
                    EXPECT_EQ(bitsOf(p[i]), bitsOf(xs[i]) | 0x00400000u) << showBits(xs[i]);
                else
                    EXPECT_EQ(bitsOf(m[i]), bitsOf(p[i]) ^ flip) << showBits(xs[i]);
            }
        }
    }
    auto ys = poolOf<double>(800, kEnds64);
    std::vector<double> negd(ys.size());
    for (size_t i = 0; i < ys.size(); ++i)
        negd[i] = -ys[i];
    const int nd = int(ys.size());
    for (int k = 0; k < 3; ++k) {
        std::vector<double> p(nd), m(nd);
        for (auto f : {kCosh64[k], kSinh64[k], kTanh64[k]}) {
            f(ys.data(), p.data(), nd);
            f(negd.data(), m.data(), nd);
            for (int i = 0; i < nd; ++i) {
                const uint64_t flip = f == kCosh64[k] ? 0 : 0x8000000000000000ull;
                // In double precision the quiet bit is bit 51, the top bit of the fraction.
                if (std::isnan(ys[i]))
                    EXPECT_EQ(bitsOf(p[i]), bitsOf(ys[i]) | 0x0008000000000000ull) << showBits(ys[i]);
                else
                    EXPECT_EQ(bitsOf(m[i]), bitsOf(p[i]) ^ flip) << showBits(ys[i]);
            }
        }
    }
}

// Overflow (cosh, sinh) is the only warning; tanh never warns.
TEST(HyperbolicReal, WarningsByArgument)
{
    const auto xs = poolOf<float>(200, kEnds32);
    // One float above the last argument with a finite result, so the expected status changes
    // exactly there.
    const float big32 = fromBits<float>(0x42B2D4FDu);
    for (int k = 0; k < 3; ++k)
        for (auto f : {kCosh32[k], kSinh32[k], kTanh32[k]}) {
            const auto st = statusesOf(f, xs);
            for (size_t i = 0; i < xs.size(); ++i) {
                // The finiteness test keeps infinities and NaNs from expecting a warning; an
                // infinity would otherwise pass the magnitude comparison.
                const bool over = f != kTanh32[k] && std::isfinite(xs[i]) && std::fabs(xs[i]) >= big32;
                EXPECT_EQ(st[i], over ? StatusWarnOverflow : StatusOk) << showBits(xs[i]);
            }
        }
    const auto ys = poolOf<double>(1000, kEnds64);
    const double big64 = fromBits<double>(0x408633CE8FB9F87Eull);
    for (int k = 0; k < 3; ++k)
        for (auto f : {kCosh64[k], kSinh64[k], kTanh64[k]}) {
            const auto st = statusesOf(f, ys);
            for (size_t i = 0; i < ys.size(); ++i) {
                const bool over = f != kTanh64[k] && std::isfinite(ys[i]) && std::fabs(ys[i]) >= big64;
                EXPECT_EQ(st[i], over ? StatusWarnOverflow : StatusOk) << showBits(ys[i]);
            }
        }
    // +Inf at 5 and 800 at 32 of 33: both infinite, only the second warns.
    std::vector<double> v(33, 0.5), w(33);
    v[5] = INFINITY;
    // Index 32 is the single element left over after whole vectors of any power-of-two width up to
    // 32, so the warning has to come from the remainder as well.
    v[32] = 800;
    for (auto f : kCosh64) {
        EXPECT_EQ(f(v.data(), w.data(), 33), StatusWarnOverflow);
        EXPECT_EQ(w[5], INFINITY);
        EXPECT_EQ(w[32], INFINITY);
    }
}

// The double-precision slots that hold one kernel (sinh, tanh) or two
// instances of it (cosh) give identical results.
TEST(HyperbolicReal, SharedSlotsAgree)
{
    const auto ys = poolOf<double>(800, kEnds64);
    const int n = int(ys.size());
    for (const auto* fs : {kCosh64, kSinh64, kTanh64}) {
        std::vector<double> a(n), b(n);
        // Indices 0 and 2 are A50 and A26. A53 is left out because its cosh differs at 1. The
        // statuses must agree too, and the byte comparison below also tells apart zeros of
        // different sign and NaN payloads.
        EXPECT_EQ(fs[0](ys.data(), a.data(), n), fs[2](ys.data(), b.data(), n));
        EXPECT_EQ(std::memcmp(a.data(), b.data(), sizeof(double) * n), 0);
    }
}

} // namespace
