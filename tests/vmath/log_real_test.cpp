// Natural, decimal and shifted logarithms of real vectors: special values and
// their warnings, the values the kernels are known to give, position
// independence and the last-warning rule, and accuracy against MPFR.
#include "vm_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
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
    // The significand width, 24 for float and 53 for double; the ratio of the denormal spacing to
    // the smallest normal number follows from it.
    constexpr int p = std::numeric_limits<F>::digits;
    const double u = ulpError(got, exact);
    // Counting such results as zero error keeps plain rounding from dominating the relative
    // measure, above all among denormal results, where one step can be a large fraction of the
    // value.
    if (u <= 1)
        return 0.0;
    // MPFR writes a value as m * 2^e with m in [0.5, 1), so the smallest normal float, 2^-126, has
    // e = -125, which is min_exponent. An exponent of min_exponent - 1 or less therefore means a
    // value below it. Denormals are spaced 2^(1-p) times the smallest normal number apart, so for
    // float an error of 4 ulp becomes 4 * 2^-23 = 2^-21.
    if (mpfr_get_exp(exact) <= std::numeric_limits<F>::min_exponent - 1 && !mpfr_zero_p(exact))
        return std::ldexp(u, 1 - p);
    return relError(got, exact);
}
#endif

// A namespace-scope object, so the names are paired with their functions during static
// initialization, before a test runs. The list holds the same eighteen functions as the two kernel
// tables below; keep the three in step when a slot is added.
const VmRegister kExports{
    vmExport("zylsLn_32f_A11", zylsLn_32f_A11),       vmExport("zylsLn_32f_A21", zylsLn_32f_A21),
    vmExport("zylsLn_32f_A24", zylsLn_32f_A24),       vmExport("zylsLn_64f_A26", zylsLn_64f_A26),
    vmExport("zylsLn_64f_A50", zylsLn_64f_A50),       vmExport("zylsLn_64f_A53", zylsLn_64f_A53),
    vmExport("zylsLog10_32f_A11", zylsLog10_32f_A11), vmExport("zylsLog10_32f_A21", zylsLog10_32f_A21),
    vmExport("zylsLog10_32f_A24", zylsLog10_32f_A24), vmExport("zylsLog10_64f_A26", zylsLog10_64f_A26),
    vmExport("zylsLog10_64f_A50", zylsLog10_64f_A50), vmExport("zylsLog10_64f_A53", zylsLog10_64f_A53),
    vmExport("zylsLog1p_32f_A11", zylsLog1p_32f_A11), vmExport("zylsLog1p_32f_A21", zylsLog1p_32f_A21),
    vmExport("zylsLog1p_32f_A24", zylsLog1p_32f_A24), vmExport("zylsLog1p_64f_A26", zylsLog1p_64f_A26),
    vmExport("zylsLog1p_64f_A50", zylsLog1p_64f_A50), vmExport("zylsLog1p_64f_A53", zylsLog1p_64f_A53),
};

// Selects the special cases, the reference function and the argument ranges. Log1p is the one
// treated apart in the tests, because its domain ends at -1 instead of 0.
enum class Fn { Ln, Log10, Log1p };
// Accuracy level: the highest (A24 / A53), the middle (A21 / A50), the fastest (A11 / A26).
enum class Level { High, Mid, Fast };

// One table row: a kernel with what the generic checks need to choose their expectations. The
// function and the level are stated by hand and not derived from the name, so a wrong entry tests
// the kernel against the wrong logarithm or bound.
template <class F>
struct Kernel {
    // Used for SCOPED_TRACE, so that a failure inside a shared helper tells which kernel it came
    // from.
    const char* name;
    // Source, destination and element count; the return value is the warning status of the whole
    // call.
    StatusCode (*f)(const F*, F*, int32_t);
    Fn fn;
    Level level;
};

// The table-driven tests loop over these rows, so a float kernel absent here is left out of the
// special value, position, status and accuracy checks.
const Kernel<float> kKernels32[] = {
    {"zylsLn_32f_A24", zylsLn_32f_A24, Fn::Ln, Level::High},
    {"zylsLn_32f_A21", zylsLn_32f_A21, Fn::Ln, Level::Mid},
    {"zylsLn_32f_A11", zylsLn_32f_A11, Fn::Ln, Level::Fast},
    {"zylsLog10_32f_A24", zylsLog10_32f_A24, Fn::Log10, Level::High},
    {"zylsLog10_32f_A21", zylsLog10_32f_A21, Fn::Log10, Level::Mid},
    {"zylsLog10_32f_A11", zylsLog10_32f_A11, Fn::Log10, Level::Fast},
    {"zylsLog1p_32f_A24", zylsLog1p_32f_A24, Fn::Log1p, Level::High},
    {"zylsLog1p_32f_A21", zylsLog1p_32f_A21, Fn::Log1p, Level::Mid},
    {"zylsLog1p_32f_A11", zylsLog1p_32f_A11, Fn::Log1p, Level::Fast},
};

// The double counterparts, in the same order of functions and levels.
const Kernel<double> kKernels64[] = {
    {"zylsLn_64f_A53", zylsLn_64f_A53, Fn::Ln, Level::High},
    {"zylsLn_64f_A50", zylsLn_64f_A50, Fn::Ln, Level::Mid},
    {"zylsLn_64f_A26", zylsLn_64f_A26, Fn::Ln, Level::Fast},
    {"zylsLog10_64f_A53", zylsLog10_64f_A53, Fn::Log10, Level::High},
    {"zylsLog10_64f_A50", zylsLog10_64f_A50, Fn::Log10, Level::Mid},
    {"zylsLog10_64f_A26", zylsLog10_64f_A26, Fn::Log10, Level::Fast},
    {"zylsLog1p_64f_A53", zylsLog1p_64f_A53, Fn::Log1p, Level::High},
    {"zylsLog1p_64f_A50", zylsLog1p_64f_A50, Fn::Log1p, Level::Mid},
    {"zylsLog1p_64f_A26", zylsLog1p_64f_A26, Fn::Log1p, Level::Fast},
};

// Runs a kernel on a vector of length one, so the result and the status belong to that argument
// alone. The status is dropped unless the caller passes a place for it.
template <class F>
F one(StatusCode (*f)(const F*, F*, int32_t), F x, StatusCode* status = nullptr)
{
    F y;
    const StatusCode s = f(&x, &y, 1);
    if (status)
        *status = s;
    return y;
}

// The NaN expected for arguments outside the domain: sign bit clear, quiet bit set, no payload. It
// is built from its bits so that the comparison does not depend on what the standard library calls
// a quiet NaN.
template <class F>
F defaultNan()
{
    if constexpr (sizeof(F) == 4)
        return floatFromBits(0x7FC00000u);
    else
        return doubleFromBits(0x7FF8000000000000ull);
}

// ---- special values ---------------------------------------------------------------------

// What the logarithm of each special argument is, bit for bit, and its warning.
template <class F>
void expectSpecialValues(const Kernel<F>& k)
{
    using L = std::numeric_limits<F>;
    SCOPED_TRACE(k.name);
    const F inf = L::infinity();
    // A quiet NaN with the sign bit set and a payload, which must come back unchanged. A kernel
    // that replaced NaN arguments by the default NaN would fail here.
    const F qnan = sizeof(F) == 4 ? F(floatFromBits(0xFFC12345u)) : F(doubleFromBits(0xFFF8000000012345ull));
    // The quiet bit is clear and the payload non-zero, which makes this signalling. The cast to F
    // in both arms matters: without it the conditional would have type double, and the float
    // pattern would pass through a conversion that quiets it before the kernel sees it.
    const F snan = sizeof(F) == 4 ? F(floatFromBits(0x7FA00001u)) : F(doubleFromBits(0x7FF4000000000001ull));
    struct Case {
        F x;
        F want;
        StatusCode status;
    };
    std::vector<Case> cases;
    if (k.fn == Fn::Log1p) {
        // The first argument outside the domain, -(1 + 2^-23) for float and -(1 + 2^-52) for
        // double. Together with -1 it pins the boundary between a singularity and a domain warning
        // to a single step.
        const F belowMinusOne = std::nextafter(F(-1), -inf);
        // For tiny x, log1p(x) is x - x*x/2 and so on, and the second term is far below the last
        // place of x. The zeros keep their sign, and the denormals and the smallest normal number
        // are expected back unchanged.
        cases = {{F(-1), -inf, StatusWarnSingularity},
                 {belowMinusOne, defaultNan<F>(), StatusWarnDomain},
                 {-L::max(), defaultNan<F>(), StatusWarnDomain},
                 {-inf, defaultNan<F>(), StatusWarnDomain},
                 {inf, inf, StatusOk},
                 {F(0), F(0), StatusOk},
                 {-F(0), -F(0), StatusOk},
                 {L::denorm_min(), L::denorm_min(), StatusOk},
                 {-L::denorm_min(), -L::denorm_min(), StatusOk},
                 {L::min(), L::min(), StatusOk},
                 {qnan, qnan, StatusOk},
                 {snan, quieted(snan), StatusOk}};
    } else {
        // Both zeros are singularities, while the negative number closest to zero is already a
        // domain error. A kernel that flushed denormals to zero would report the wrong one of the
        // two for it.
        cases = {{F(0), -inf, StatusWarnSingularity},
                 {-F(0), -inf, StatusWarnSingularity},
                 {F(-1), defaultNan<F>(), StatusWarnDomain},
                 {-L::denorm_min(), defaultNan<F>(), StatusWarnDomain},
                 {-L::max(), defaultNan<F>(), StatusWarnDomain},
                 {-inf, defaultNan<F>(), StatusWarnDomain},
                 {inf, inf, StatusOk},
                 {F(1), F(0), StatusOk},
                 {qnan, qnan, StatusOk},
                 {snan, quieted(snan), StatusOk}};
    }
    for (const Case& c : cases) {
        StatusCode s;
        const F y = one(k.f, c.x, &s);
        // The expected value is chosen to the bit, so failures print bit patterns; a decimal print
        // would not tell one NaN from another.
        EXPECT_TRUE(sameValue(y, c.want, true)) << showBits(c.x) << " gave " << showBits(y);
        EXPECT_EQ(s, c.status) << showBits(c.x);
    }
    // Positive denormals are ordinary arguments of Ln and Log10.
    if (k.fn != Fn::Log1p) {
        // The smallest denormal, the largest one and one in between. Were they taken for zero, the
        // result would be -inf with a singularity warning. Here finite and negative is enough;
        // exact results for the two extremes are in the known-value tables.
        for (F x : {L::denorm_min(), L::min() - L::denorm_min(), F(L::min() / 3)}) {
            StatusCode s;
            const F y = one(k.f, x, &s);
            EXPECT_EQ(s, StatusOk);
            EXPECT_TRUE(std::isfinite(y) && y < 0) << showBits(x);
        }
    }
}

TEST(LogReal, SpecialValuesAndTheirWarnings)
{
    for (const auto& k : kKernels32)
        expectSpecialValues(k);
    for (const auto& k : kKernels64)
        expectSpecialValues(k);
}

// ---- values the kernels are known to give ---------------------------------------------------

template <class F>
struct Known {
    // A plain function pointer in place of a Kernel row, since the levels may give different
    // results for the same argument and each expected value belongs to one slot.
    StatusCode (*f)(const F*, F*, int32_t);
    F x;
    F want;
};

TEST(LogReal, KnownValuesSingle)
{
    const float inf = INFINITY;
    // These are recorded results, not always the correctly rounded ones: the fastest log10 gives
    // 0.999994695 for 10, about 5e-6 off but well within its 2^-11 bound. Near 1 the values can be
    // worked out by hand: 0x3F800001 is 1 + 2^-23, whose logarithm is 2^-23 - 2^-47 to float
    // precision, which is 0x33FFFFFF.
    const Known<float> cases[] = {
        // ln
        {zylsLn_32f_A24, 2.0f, floatFromBits(0x3F317218u)},
        {zylsLn_32f_A21, 2.0f, floatFromBits(0x3F317218u)},
        {zylsLn_32f_A11, 2.0f, floatFromBits(0x3F317218u)},
        {zylsLn_32f_A24, 0.5f, -floatFromBits(0x3F317218u)},
        {zylsLn_32f_A21, 0.5f, -floatFromBits(0x3F317218u)},
        {zylsLn_32f_A11, 0.5f, -floatFromBits(0x3F317218u)},
        {zylsLn_32f_A24, 3.4028235e38f, 88.72284f},
        {zylsLn_32f_A21, 3.4028235e38f, 88.72284f},
        {zylsLn_32f_A11, 3.4028235e38f, 88.72284f},
        {zylsLn_32f_A24, 0x1p-126f, -87.33655f},
        {zylsLn_32f_A21, 0x1p-126f, -87.33655f},
        {zylsLn_32f_A11, 0x1p-126f, -87.33655f},
        {zylsLn_32f_A24, 0x1p-149f, -103.27893f},
        {zylsLn_32f_A21, 0x1p-149f, -103.27893f},
        {zylsLn_32f_A11, 0x1p-149f, -103.27893f},
        {zylsLn_32f_A24, floatFromBits(0x3F7FFFFFu), floatFromBits(0xB3800000u)},
        {zylsLn_32f_A21, floatFromBits(0x3F7FFFFFu), floatFromBits(0xB3800000u)},
        {zylsLn_32f_A11, floatFromBits(0x3F7FFFFFu), floatFromBits(0xB3800000u)},
        {zylsLn_32f_A24, floatFromBits(0x3F800001u), floatFromBits(0x33FFFFFFu)},
        {zylsLn_32f_A21, floatFromBits(0x3F800001u), floatFromBits(0x33FFFFFFu)},
        {zylsLn_32f_A11, floatFromBits(0x3F800001u), floatFromBits(0x33FFFFFFu)},
        // log10
        {zylsLog10_32f_A24, 2.0f, floatFromBits(0x3E9A209Bu)},
        {zylsLog10_32f_A21, 2.0f, floatFromBits(0x3E9A209Bu)},
        {zylsLog10_32f_A11, 2.0f, floatFromBits(0x3E9A209Bu)},
        {zylsLog10_32f_A11, 10.0f, 0.999994695f},
        {zylsLog10_32f_A11, 100.0f, 1.99999928f},
        {zylsLog10_32f_A24, 0.1f, -1.0f},
        {zylsLog10_32f_A21, 0.1f, -1.0f},
        {zylsLog10_32f_A24, 0.01f, -2.0f},
        {zylsLog10_32f_A21, 0.01f, -2.0f},
        {zylsLog10_32f_A24, 0.001f, -3.0f},
        {zylsLog10_32f_A21, 0.001f, -3.0f},
        {zylsLog10_32f_A24, 3.40282347e38f, 38.5318413f},
        {zylsLog10_32f_A21, 3.40282347e38f, 38.5318413f},
        {zylsLog10_32f_A11, 3.40282347e38f, 38.5318413f},
        {zylsLog10_32f_A24, 0x1p-126f, -37.9297791f},
        {zylsLog10_32f_A21, 0x1p-126f, -37.9297791f},
        {zylsLog10_32f_A11, 0x1p-126f, -37.9297829f},
        {zylsLog10_32f_A24, 0x1p-149f, -44.8534698f},
        {zylsLog10_32f_A21, 0x1p-149f, -44.8534698f},
        {zylsLog10_32f_A11, 0x1p-149f, -44.8534698f},
        {zylsLog10_32f_A24, floatFromBits(0x007FFFFFu), -37.9297791f},
        {zylsLog10_32f_A21, floatFromBits(0x007FFFFFu), -37.9297791f},
        {zylsLog10_32f_A11, floatFromBits(0x007FFFFFu), -37.9297791f},
        // log1p
        {zylsLog1p_32f_A24, floatFromBits(0x2EDBE6FFu), floatFromBits(0x2EDBE6FFu)},
        {zylsLog1p_32f_A21, floatFromBits(0x2EDBE6FFu), floatFromBits(0x2EDBE6FFu)},
        {zylsLog1p_32f_A11, floatFromBits(0x2EDBE6FFu), floatFromBits(0x2EDBE6FFu)},
        {zylsLog1p_32f_A24, floatFromBits(0xBF7FFFFFu), -16.635532f},
        {zylsLog1p_32f_A21, floatFromBits(0xBF7FFFFFu), -16.635532f},
        {zylsLog1p_32f_A11, floatFromBits(0xBF7FFFFFu), -16.635532f},
        {zylsLog1p_32f_A24, 1.0f, floatFromBits(0x3F317218u)},
        {zylsLog1p_32f_A21, 1.0f, floatFromBits(0x3F317218u)},
        {zylsLog1p_32f_A11, 1.0f, floatFromBits(0x3F317218u)},
        {zylsLog1p_32f_A24, 3.0f, 1.3862944f},
        {zylsLog1p_32f_A21, 3.0f, 1.3862944f},
        {zylsLog1p_32f_A11, 3.0f, 1.3862944f},
        {zylsLog1p_32f_A24, -0.5f, -0.6931472f},
        {zylsLog1p_32f_A21, -0.5f, -0.6931472f},
        {zylsLog1p_32f_A11, -0.5f, -0.6931472f},
        {zylsLog1p_32f_A24, 0.5f, 0.4054651f},
        {zylsLog1p_32f_A21, 0.5f, 0.40546513f},
        {zylsLog1p_32f_A11, 0.5f, 0.4054364f},
        {zylsLog1p_32f_A24, 0.25f, 0.22314355f},
        {zylsLog1p_32f_A21, 0.25f, 0.22314356f},
        {zylsLog1p_32f_A11, 0.25f, 0.22312169f},
        {zylsLog1p_32f_A24, -0.25f, -0.2876821f},
        {zylsLog1p_32f_A21, -0.25f, -0.28768206f},
        {zylsLog1p_32f_A11, -0.25f, -0.2877108f},
        {zylsLog1p_32f_A24, 0x1p118f, 81.79137f},
        {zylsLog1p_32f_A24, floatFromBits(0x7A800001u), 81.79137f},
        {zylsLog1p_32f_A21, floatFromBits(0x7A800001u), 81.79137f},
        {zylsLog1p_32f_A11, floatFromBits(0x7A800001u), 81.79137f},
        {zylsLog1p_32f_A24, 0x1p127f, 88.02969f},
        {zylsLog1p_32f_A21, 0x1p127f, 88.02969f},
        {zylsLog1p_32f_A11, 0x1p127f, 88.02969f},
        {zylsLog1p_32f_A24, 3.4028235e38f, 88.72284f},
        {zylsLog1p_32f_A24, 0x1p-12f, 0.00024411082f},
        {zylsLog1p_32f_A24, floatFromBits(0x397FFFFFu), 0.00024411081f},
        {zylsLog1p_32f_A24, inf, inf},
    };
    for (const auto& c : cases) {
        StatusCode s;
        const float y = one(c.f, c.x, &s);
        // Comparing bits makes a change of a single last place fail, even where the accuracy bound
        // would still allow it.
        EXPECT_EQ(bitsOf(y), bitsOf(c.want)) << showBits(c.x) << " gave " << showBits(y) << ", want "
                                             << showBits(c.want);
        // One expectation serves the whole table, so an argument that raises a warning belongs
        // with the special values and not here.
        EXPECT_EQ(s, StatusOk);
    }
    // Powers of ten that floats hold exactly give their exponent exactly.
    for (auto f : {zylsLog10_32f_A24, zylsLog10_32f_A21}) {
        // 10^k equals 5^k * 2^k, so it is exact while 5^k fits in 24 bits: 5^10 = 9765625 does,
        // 5^11 = 48828125 does not. That is why the loop ends at 10 and why repeated
        // multiplication introduces no rounding up to there. The fastest slot is left out because
        // it misses 1 already at 10.
        float p = 1;
        for (int k = 0; k <= 10; ++k, p *= 10)
            EXPECT_EQ(one(f, p), float(k)) << "10^" << k;
    }
}

TEST(LogReal, KnownValuesDouble)
{
    const double ln2 = doubleFromBits(0x3FE62E42FEFA39EFull);
    // The levels separate clearly at ln 10: the middle slot is one last place below the highest,
    // the fastest about 4e-12 below, against its relative bound of 2^-26, roughly 1.5e-8. The
    // small log1p arguments return themselves: for 2^-55 the next term is 2^-111, less than half
    // the spacing of doubles there.
    const Known<double> cases[] = {
        {zylsLn_64f_A53, 10.0, 2.302585092994046},
        {zylsLn_64f_A50, 10.0, 2.3025850929940455},
        {zylsLn_64f_A26, 10.0, 2.302585092989964},
        {zylsLn_64f_A53, 2.0, ln2},
        {zylsLn_64f_A50, 2.0, ln2},
        {zylsLn_64f_A26, 2.0, ln2},
        {zylsLn_64f_A53, 0.5, -ln2},
        {zylsLn_64f_A50, 0.5, -ln2},
        {zylsLn_64f_A26, 0.5, -ln2},
        {zylsLn_64f_A53, 1.7976931348623157e308, 709.782712893384},
        {zylsLn_64f_A50, 1.7976931348623157e308, 709.782712893384},
        {zylsLn_64f_A26, 1.7976931348623157e308, 709.782712893384},
        {zylsLn_64f_A53, 4.9406564584124654e-324, -744.4400719213812},
        {zylsLn_64f_A50, 4.9406564584124654e-324, -744.4400719213812},
        {zylsLn_64f_A26, 4.9406564584124654e-324, -744.4400719213812},
        {zylsLn_64f_A53, 2.2250738585072014e-308, -708.3964185322641},
        {zylsLn_64f_A50, 2.2250738585072014e-308, -708.3964185322641},
        {zylsLn_64f_A26, 2.2250738585072014e-308, -708.3964185322641},
        {zylsLn_64f_A53, 1.0000000000000002, 2.2204460492503128e-16},
        {zylsLn_64f_A50, 1.0000000000000002, 2.2204460492503128e-16},
        {zylsLn_64f_A26, 1.0000000000000002, 2.2204460492503128e-16},
        {zylsLn_64f_A53, 0.9999999999999999, -1.1102230246251565e-16},
        {zylsLn_64f_A50, 0.9999999999999999, -1.1102230246251565e-16},
        {zylsLn_64f_A26, 0.9999999999999999, -1.1102230246251565e-16},
        // log10
        {zylsLog10_64f_A53, 2.0, 0.3010299956639812},
        {zylsLog10_64f_A50, 2.0, 0.3010299956639812},
        {zylsLog10_64f_A26, 2.0, 0.3010299956639812},
        {zylsLog10_64f_A53, 0.5, -0.3010299956639812},
        {zylsLog10_64f_A50, 0.5, -0.3010299956639812},
        {zylsLog10_64f_A26, 0.5, -0.3010299956639812},
        {zylsLog10_64f_A50, 1e7, 7.000000000000001},
        {zylsLog10_64f_A50, 1e14, 14.000000000000002},
        {zylsLog10_64f_A26, 10.0, 1.0000000000000004},
        {zylsLog10_64f_A53, 0.1, -1.0},
        {zylsLog10_64f_A50, 0.1, -0.9999999999999999},
        {zylsLog10_64f_A26, 0.1, -0.9999999999999999},
        {zylsLog10_64f_A53, 1.7976931348623157e308, 308.25471555991675},
        {zylsLog10_64f_A50, 1.7976931348623157e308, 308.25471555991675},
        {zylsLog10_64f_A26, 1.7976931348623157e308, 308.25471555991675},
        {zylsLog10_64f_A53, 0x1p-1022, -307.6526555685888},
        {zylsLog10_64f_A50, 0x1p-1022, -307.6526555685888},
        {zylsLog10_64f_A26, 0x1p-1022, -307.6526555685888},
        {zylsLog10_64f_A53, 0x1p-1074, -323.3062153431158},
        {zylsLog10_64f_A50, 0x1p-1074, -323.3062153431158},
        {zylsLog10_64f_A26, 0x1p-1074, -323.3062153431158},
        {zylsLog10_64f_A53, doubleFromBits(0x000FFFFFFFFFFFFFull), -307.6526555685888},
        {zylsLog10_64f_A50, doubleFromBits(0x000FFFFFFFFFFFFFull), -307.6526555685888},
        {zylsLog10_64f_A26, doubleFromBits(0x000FFFFFFFFFFFFFull), -307.6526555685888},
        {zylsLog10_64f_A53, 1e-310, -310.0},
        {zylsLog10_64f_A50, 1e-310, -310.0},
        {zylsLog10_64f_A26, 1e-310, -310.0},
        // log1p
        {zylsLog1p_64f_A53, -0.9999999999999999, -36.7368005696771},
        {zylsLog1p_64f_A50, -0.9999999999999999, -36.7368005696771},
        {zylsLog1p_64f_A26, -0.9999999999999999, -36.7368005696771},
        {zylsLog1p_64f_A53, 0x1p-55, 0x1p-55},
        {zylsLog1p_64f_A50, -0x1.8p-56, -0x1.8p-56},
        {zylsLog1p_64f_A26, 0x1.23456789p-60, 0x1.23456789p-60},
    };
    for (const auto& c : cases) {
        StatusCode s;
        const double y = one(c.f, c.x, &s);
        EXPECT_EQ(bitsOf(y), bitsOf(c.want)) << showBits(c.x) << " gave " << showBits(y) << ", want "
                                             << showBits(c.want);
        EXPECT_EQ(s, StatusOk);
    }
    // The same argument as for floats: 5^22 is below 2^53 and 5^23 is above it, so 10^22 is the
    // last power of ten that a double holds exactly.
    double p = 1;
    for (int k = 0; k <= 22; ++k, p *= 10) {
        EXPECT_EQ(one(zylsLog10_64f_A53, p), double(k)) << "10^" << k;
        // At 10^7 and 10^14 the middle slot lands just above the integer; the table above holds
        // those two results to the bit.
        if (k != 7 && k != 14) {
            EXPECT_EQ(one(zylsLog10_64f_A50, p), double(k)) << "10^" << k;
        }
    }
    // The fast slot's error is absolute near 1.
    const double y = one(zylsLog10_64f_A26, 0.998891362578756);
    // This pins the size of the error and not just a limit: it must lie between 5.0e-14 and
    // 6.0e-14, so a more accurate result fails as well. Relative to the value it is about 1.1e-10,
    // still within the slot's bound.
    EXPECT_NEAR(std::fabs(y - -0.00048174220256319), 5.5e-14, 0.5e-14);
}

// Log1p near its two ends: the vector path takes -(1 - 2^-53) and the bound
// (2 - 2^-40) 2^1012; the next larger double goes to the routine; both are
// ordinary results.
TEST(LogReal, ShiftedLogarithmBounds)
{
    // The exponent field 0x7F3 stands for 2^1012, and the forty leading one bits of the fraction
    // give the factor 2 - 2^-40.
    const double bound = doubleFromBits(0x7F3FFFFFFFFFF000ull);
    for (const auto& k : kKernels64) {
        if (k.fn != Fn::Log1p)
            continue;
        SCOPED_TRACE(k.name);
        // These are the arguments at the upper end; the one next to -1 has its expected results in
        // KnownValuesDouble.
        for (double x : {bound, std::nextafter(bound, INFINITY), 1e308}) {
            StatusCode s;
            const double y = one(k.f, x, &s);
            EXPECT_EQ(s, StatusOk);
            // The results lie between 512 and 1024, where doubles are 2^-43, about 1.1e-13, apart.
            // The tolerance therefore admits a difference of one step from the library's log1p but
            // not of two, and it holds for the fastest slot too.
            EXPECT_NEAR(y, std::log1p(x), 2e-13);
        }
    }
}

// ---- the whole vector ------------------------------------------------------------------------

template <class F>
std::vector<F> logPool(Fn fn, size_t n = 1100)
{
    std::vector<F> special = specialValues<F>();
    // Outside the domain of all three functions, so the pool has an argument for the domain
    // warning whichever kernel it is meant for.
    special.push_back(F(-3));
    // Adds both sides of the boundary at -1, which for Ln and Log10 would be just another negative
    // number.
    if (fn == Fn::Log1p) {
        special.push_back(F(-1));
        special.push_back(std::nextafter(F(-1), F(-2)));
    }
    // Supplies the ordinary arguments. For Ln and Log10 the sign is removed, because random
    // negative numbers would fill the pool with domain errors and leave few real results to
    // compare.
    return mixedPool<F>(n, [fn] {
        F x = randomAnyBinade<F>();
        if (fn != Fn::Log1p)
            return std::fabs(x);
        // About two draws in three come from moderate binades, where log1p(x) is neither nearly x
        // nor nearly ln(x); the rest span the whole positive range.
        return vmRng()() % 3 ? randomInBinades<F>(-30, 3) : std::fabs(x);
    }, special);
}

// Every length, alignment and in-place call gives each element the result it
// has alone, and the status of the last element that warned.
TEST(LogReal, PositionIndependenceAndLastWarning)
{
    // The pool depends on the function, so it is built anew for each kernel; checkKernel1 takes
    // care of the calls and comparisons.
    for (const auto& k : kKernels32) {
        SCOPED_TRACE(k.name);
        checkKernel1<float, float>(k.f, logPool<float>(k.fn));
    }
    for (const auto& k : kKernels64) {
        SCOPED_TRACE(k.name);
        checkKernel1<double, double>(k.f, logPool<double>(k.fn));
    }
}

// Checks the status of one call over the whole vector. The results themselves are not compared
// here.
template <class F>
void expectStatus(StatusCode (*f)(const F*, F*, int32_t), std::vector<F> x, StatusCode want)
{
    // One element more than the kernel is told about, filled with 42, so that a write past the end
    // shows up as a changed last element.
    std::vector<F> y(x.size() + 1, F(42));
    EXPECT_EQ(f(x.data(), y.data(), int32_t(x.size())), want);
    EXPECT_EQ(y.back(), F(42)) << "nothing written past the end";
}

TEST(LogReal, LastWarningWinsEverywhere)
{
    const double nan = NAN, inf = INFINITY;
    for (const auto& k : kKernels64) {
        SCOPED_TRACE(k.name);
        if (k.fn == Fn::Log1p) {
            // This pair and the next hold the same kinds of argument in opposite order. The status
            // must follow the position, so neither warning outranks the other.
            expectStatus<double>(k.f, {-1, -2}, StatusWarnDomain);
            expectStatus<double>(k.f, {-2, -1}, StatusWarnSingularity);
            // Ordinary elements after the warning must not reset the status to StatusOk.
            expectStatus<double>(k.f, {-2, 5, 0.5}, StatusWarnDomain);
            // NaN and infinity are ordinary arguments as far as the status goes.
            expectStatus<double>(k.f, {nan, inf}, StatusOk);
        } else {
            // -0.0 raises the singularity warning, -3.0 after it replaces that by the domain
            // warning, and the infinity and NaN that follow leave it alone.
            expectStatus<double>(k.f, {2.0, -0.0, -3.0, inf, nan}, StatusWarnDomain);
            expectStatus<double>(k.f, {-3.0, -0.0}, StatusWarnSingularity);
            expectStatus<double>(k.f, {nan, inf}, StatusOk);
            // The warning of an element in a tail chunk and one in a block.
            std::vector<double> v(45, 2.0);
            // Since 45 is odd, the vector is not a whole number of blocks of any even width. With
            // a negative number at index 3 and a zero at index 44 the later singularity wins; once
            // index 44 is harmless, the warning from index 3 has to survive to the end of the
            // call.
            v[3] = -1;
            v[44] = 0;
            expectStatus<double>(k.f, v, StatusWarnSingularity);
            v[44] = 3;
            expectStatus<double>(k.f, v, StatusWarnDomain);
        }
    }
    for (const auto& k : kKernels32) {
        SCOPED_TRACE(k.name);
        if (k.fn == Fn::Log1p) {
            expectStatus<float>(k.f, {-1, -2}, StatusWarnDomain);
            expectStatus<float>(k.f, {-2, -1}, StatusWarnSingularity);
            expectStatus<float>(k.f, {-2, 0.5f}, StatusWarnDomain);
            std::vector<float> v(20, 0.5f);
            // The last of 20 elements, a length that is no multiple of 8 or 16, so the warning
            // must also be picked up from a partial block.
            v[19] = -1;
            expectStatus<float>(k.f, v, StatusWarnSingularity);
        } else {
            // The zero is overruled by the -1 behind it, and the final 1, whose logarithm is 0,
            // changes nothing.
            expectStatus<float>(k.f, {2, 0, -1, 1}, StatusWarnDomain);
            expectStatus<float>(k.f, {-1, 0}, StatusWarnSingularity);
            expectStatus<float>(k.f, {0, -1}, StatusWarnDomain);
        }
    }
}

// ---- accuracy ------------------------------------------------------------------------------

#if defined(ZYL_HAVE_MPFR)

// The bound of each level: A24 / A53 within an ulp, A21 / A50 within 4 ulp,
// A11 / A26 within 2^-11 / 2^-26 relative error.
template <class F>
struct Bound {
    // Each level sets one of the two limits; a zero means that the check is skipped, not that the
    // result must be exact.
    double ulps;     // 0: none
    double relative; // 0: none
};

template <class F>
Bound<F> boundOf(Level level)
{
    switch (level) {
    case Level::High: return {1.0, 0};
    case Level::Mid: return {4.0, 0};
    // The fastest level. Its limit is relative and depends on the type: 2^-11 is about 4.9e-4 and
    // 2^-26 about 1.5e-8.
    default: return {0, sizeof(F) == 4 ? 0x1p-11 : 0x1p-26};
    }
}

// Computes the logarithm in place: r first receives x, then serves as both operand and result,
// which MPFR allows. The return value is MPFR's rounding direction, which the accuracy test does
// not need.
template <class F>
int reference(mpfr_ptr r, Fn fn, F x)
{
    setRef(r, x);
    switch (fn) {
    case Fn::Ln: return mpfr_log(r, r, MPFR_RNDN);
    case Fn::Log10: return mpfr_log10(r, r, MPFR_RNDN);
    default: return mpfr_log1p(r, r, MPFR_RNDN);
    }
}

// Arguments of every binade, near 1 (where ln and log10 vanish), near 0 and
// -1 for the shifted logarithm, and the thresholds the kernels switch at.
template <class F>
std::vector<F> accuracyArguments(Fn fn, size_t n)
{
    using L = std::numeric_limits<F>;
    constexpr int p = L::digits;
    std::vector<F> v;
    auto& g = vmRng();
    // Cycles through four kinds of argument, so each gets a quarter of n; the ones with i % 4 == 0
    // keep the draw from the whole range.
    for (size_t i = 0; i < n; ++i) {
        F x = std::fabs(randomAnyBinade<F>(g));
        switch (i % 4) {
        // The distance from 1 is spread over binades instead of being uniform, so many arguments
        // lie very close to 1, where cancellation would ruin the relative accuracy of a careless
        // logarithm.
        case 1: x = F(1) + randomInBinades<F>(-p, 0, g) / 2; break;
        // For Log1p the range starts below the last place of 1, so it includes arguments that a
        // plain 1 + x would lose. The other functions get values from 0.5 upwards, across 1.
        case 2: x = fn == Fn::Log1p ? randomInBinades<F>(-p - 4, 0, g) : F(0.5) + std::fabs(randomInBinades<F>(-3, 0, g)); break;
        // Log1p gets arguments crowding towards -1 from above, where the result heads for -inf;
        // the others get moderate values.
        case 3: x = fn == Fn::Log1p ? F(-1) + std::fabs(randomInBinades<F>(-p, 0, g)) : randomInBinades<F>(-6, 6, g); break;
        default: break;
        }
        // Turns negative draws into usable arguments for Ln and Log10. Log1p keeps the sign, since
        // the numbers between -1 and 0 belong to its domain.
        if (fn != Fn::Log1p)
            x = std::fabs(x);
        v.push_back(x);
    }
    for (F t : {F(0x1p-12), F(0x1p-31), F(0x1p118), F(0x1p127), L::max(), L::min(), L::denorm_min(), F(0.75),
                F(1.5), F(724.0 / 1024), F(725.0 / 1024)}) {
        // Each threshold comes with its two neighbours, so that both sides of a switch are tested,
        // and with its negative, which matters for Log1p. Some of these are infinite, zero or
        // outside the domain; expectAccuracy filters them out where they do not apply.
        for (F x : {t, std::nextafter(t, F(0)), std::nextafter(t, L::infinity()), -t})
            v.push_back(x);
    }
    return v;
}

template <class F>
void expectAccuracy(const Kernel<F>& k, size_t n)
{
    SCOPED_TRACE(k.name);
    const Bound<F> bound = boundOf<F>(k.level);
    // More than twice the width of the result, 88 bits for float and 146 for double, so the
    // reference's own rounding is negligible against an ulp.
    VmRef exact(2 * std::numeric_limits<F>::digits + 40);
    // Both measures are collected for every kernel, and the level's bound decides below which one
    // is checked.
    WorstError<F> ulps, rel;
    for (F x : accuracyArguments<F>(k.fn, n)) {
        // Leaves out arguments without a finite logarithm, including 0 and -1 themselves;
        // expectSpecialValues deals with those.
        if (!std::isfinite(x) || (k.fn == Fn::Log1p ? !(x > F(-1)) : !(x > F(0))))
            continue;
        const F y = one(k.f, x);
        reference(exact, k.fn, x);
        ulps.take(ulpError(y, exact), x);
        // fastError counts a result within an ulp as exact, so this maximum reflects real
        // approximation error and not rounding.
        rel.take(fastError(y, exact), x);
    }
    if (bound.ulps > 0) {
        EXPECT_LE(ulps.error, bound.ulps) << "at " << showBits(ulps.arg);
    }
    if (bound.relative > 0) {
        EXPECT_LE(rel.error, bound.relative) << "at " << showBits(rel.arg);
    }
}

TEST(LogReal, AccuracyOfEachSlot)
{
    // Per kernel, before the 44 fixed threshold arguments are added.
    const size_t n = zyltest::bigTests() ? 2000000 : 20000;
    for (const auto& k : kKernels32)
        expectAccuracy(k, n);
    for (const auto& k : kKernels64)
        expectAccuracy(k, n);
}

// Every float against a double-precision reference, whose own error is
// far below the float's last place.
TEST(LogReal, EveryFloatWithBigTests)
{
    // GTEST_SKIP leaves the test function, so the loops below do not start and the test is
    // reported as skipped.
    if (!zyltest::bigTests())
        GTEST_SKIP() << "ZYL_BIG_TESTS=1 runs every float";
    constexpr int kChunk = 1 << 16;
    std::vector<float> x(kChunk), y(kChunk);
    for (const auto& k : kKernels32) {
        SCOPED_TRACE(k.name);
        const Bound<float> bound = boundOf<float>(k.level);
        WorstError<float> ulps, rel;
        // The counter needs more than 32 bits: a uint32_t would wrap to 0 after the last chunk,
        // never reach 2^32, and the loop would not end. The bit pattern base + i still fits in 32
        // bits.
        for (uint64_t base = 0; base < (uint64_t(1) << 32); base += kChunk) {
            for (int i = 0; i < kChunk; ++i)
                x[i] = floatFromBits(uint32_t(base + i));
            // The chunk goes in whole, with NaNs and negative numbers among the rest, so ordinary
            // results are also checked next to exceptional neighbours. Those elements are skipped
            // afterwards.
            k.f(x.data(), y.data(), kChunk);
            for (int i = 0; i < kChunk; ++i) {
                const double xd = x[i];
                if (!std::isfinite(xd) || (k.fn == Fn::Log1p ? !(xd > -1) : !(xd > 0)))
                    continue;
                const double e = k.fn == Fn::Ln ? std::log(xd) : k.fn == Fn::Log10 ? std::log10(xd) : std::log1p(xd);
                const double err = std::fabs(double(y[i]) - e);
                // The float spacing at the exact value: for e = 0.693 the exponent is -1 and the
                // ulp 2^-24. The limit of -126 keeps it at 2^-149 for denormal results. For e = 0
                // it also bounds the extreme value that ilogb returns, though the ulp is not used
                // then.
                const double ulp = std::ldexp(1.0, std::max(std::ilogb(e), -126) - 23);
                // An exact zero, as for ln(1), leaves nothing to divide by: the kernel must return
                // zero as well, or the error becomes 1e30, which fails any bound.
                ulps.take(e == 0 ? (y[i] == 0 ? 0 : 1e30) : err / ulp, x[i]);
                // Plain relative error, without the allowances that fastError makes for denormal
                // values and for results within an ulp.
                rel.take(e == 0 ? (y[i] == 0 ? 0 : 1e30) : err / std::fabs(e), x[i]);
            }
        }
        if (bound.ulps > 0) {
            // The small slack covers the error of the double reference: one of its last places is
            // 2^-29 of a float's, about 2e-9, so 1e-6 leaves ample room without hiding a real
            // excess.
            EXPECT_LE(ulps.error, bound.ulps + 1e-6) << "at " << showBits(ulps.arg);
        }
        if (bound.relative > 0) {
            EXPECT_LE(rel.error, bound.relative) << "at " << showBits(rel.arg);
        }
    }
}

#endif // ZYL_HAVE_MPFR

} // namespace
