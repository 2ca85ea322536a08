// Inverse error function, inverse complementary error function and normal
// quantile of real vectors: the special values with their statuses and each
// routine's own NaN pattern, known values (bit for bit where the method
// fixes them: the node values, the correctly rounded tiny erfinv), the exact
// symmetries, position independence and the last-warning rule, and accuracy
// against MPFR (erfinv by Newton steps on mpfr_erf / mpfr_erfc at 128 bits)
// over the whole domain, both tails and the denormal arguments included.
#include "accuracy.h"
#include "erfinv_ref.h"
#include "exp_check.h"
#include "ref_set.h"
#include "vm_check.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace vmtest;

// Checks eighteen kernels, three functions at three precision levels in float and double, through
// shared tables that pair each kernel with its function and level. Most tests walk those tables
// and pick the expected values, argument domain, reference and error bound from the two tags,
// while the known-value and last-warning tests name their kernels directly. Single arguments go
// through a one-element call that also captures the status; symmetry, layout and accuracy runs
// pass whole vectors. The accuracy part exists only when MPFR is configured, and there one
// reference set per function serves all its levels.
const VmRegister kExports{
    vmExport("zylsCdfNormInv_32f_A11", zylsCdfNormInv_32f_A11),
    vmExport("zylsCdfNormInv_32f_A21", zylsCdfNormInv_32f_A21),
    vmExport("zylsCdfNormInv_32f_A24", zylsCdfNormInv_32f_A24),
    vmExport("zylsCdfNormInv_64f_A26", zylsCdfNormInv_64f_A26),
    vmExport("zylsCdfNormInv_64f_A50", zylsCdfNormInv_64f_A50),
    vmExport("zylsCdfNormInv_64f_A53", zylsCdfNormInv_64f_A53),
    vmExport("zylsErfInv_32f_A11", zylsErfInv_32f_A11),
    vmExport("zylsErfInv_32f_A21", zylsErfInv_32f_A21),
    vmExport("zylsErfInv_32f_A24", zylsErfInv_32f_A24),
    vmExport("zylsErfInv_64f_A26", zylsErfInv_64f_A26),
    vmExport("zylsErfInv_64f_A50", zylsErfInv_64f_A50),
    vmExport("zylsErfInv_64f_A53", zylsErfInv_64f_A53),
    vmExport("zylsErfcInv_32f_A11", zylsErfcInv_32f_A11),
    vmExport("zylsErfcInv_32f_A21", zylsErfcInv_32f_A21),
    vmExport("zylsErfcInv_32f_A24", zylsErfcInv_32f_A24),
    vmExport("zylsErfcInv_64f_A26", zylsErfcInv_64f_A26),
    vmExport("zylsErfcInv_64f_A50", zylsErfcInv_64f_A50),
    vmExport("zylsErfcInv_64f_A53", zylsErfcInv_64f_A53),
};

// Chooses the case list, the argument domain and the MPFR reference. The three functions differ in
// where their poles lie: -1 and 1 for ErfInv, 0 and 2 for ErfcInv, 0 and 1 for CdfNormInv.
enum class Fn { ErfInv, ErfcInv, CdfNormInv };
// Used only to choose the error bound in boundOf; the special-value and symmetry tests demand the
// same results at every level.
enum class Level { High, Mid, Fast };

// One table row. The tests branch on fn and level, so the tags must match the kernel: a wrong fn
// checks it against another function's values, a wrong level against another bound.
template <class F>
struct Slot {
    const char* name;
    Kernel<F> f;
    Fn fn;
    Level level;
};

// A row here enrols a kernel in the special-value, symmetry, layout and accuracy tests.
// LastWarningWins keeps its own lists of kernels, so a new one has to be added there too.
const Slot<float> kSlots32[] = {
    {"zylsErfInv_32f_A24", zylsErfInv_32f_A24, Fn::ErfInv, Level::High},
    {"zylsErfInv_32f_A21", zylsErfInv_32f_A21, Fn::ErfInv, Level::Mid},
    {"zylsErfInv_32f_A11", zylsErfInv_32f_A11, Fn::ErfInv, Level::Fast},
    {"zylsErfcInv_32f_A24", zylsErfcInv_32f_A24, Fn::ErfcInv, Level::High},
    {"zylsErfcInv_32f_A21", zylsErfcInv_32f_A21, Fn::ErfcInv, Level::Mid},
    {"zylsErfcInv_32f_A11", zylsErfcInv_32f_A11, Fn::ErfcInv, Level::Fast},
    {"zylsCdfNormInv_32f_A24", zylsCdfNormInv_32f_A24, Fn::CdfNormInv, Level::High},
    {"zylsCdfNormInv_32f_A21", zylsCdfNormInv_32f_A21, Fn::CdfNormInv, Level::Mid},
    {"zylsCdfNormInv_32f_A11", zylsCdfNormInv_32f_A11, Fn::CdfNormInv, Level::Fast},
};
// Besides these tests, the double kernels appear by name in ErfInvDoubleKnownBits and
// DoubleKnownValues, which pin values that differ between slots.
const Slot<double> kSlots64[] = {
    {"zylsErfInv_64f_A53", zylsErfInv_64f_A53, Fn::ErfInv, Level::High},
    {"zylsErfInv_64f_A50", zylsErfInv_64f_A50, Fn::ErfInv, Level::Mid},
    {"zylsErfInv_64f_A26", zylsErfInv_64f_A26, Fn::ErfInv, Level::Fast},
    {"zylsErfcInv_64f_A53", zylsErfcInv_64f_A53, Fn::ErfcInv, Level::High},
    {"zylsErfcInv_64f_A50", zylsErfcInv_64f_A50, Fn::ErfcInv, Level::Mid},
    {"zylsErfcInv_64f_A26", zylsErfcInv_64f_A26, Fn::ErfcInv, Level::Fast},
    {"zylsCdfNormInv_64f_A53", zylsCdfNormInv_64f_A53, Fn::CdfNormInv, Level::High},
    {"zylsCdfNormInv_64f_A50", zylsCdfNormInv_64f_A50, Fn::CdfNormInv, Level::Mid},
    {"zylsCdfNormInv_64f_A26", zylsCdfNormInv_64f_A26, Fn::CdfNormInv, Level::Fast},
};

// Evaluates f at a single point as a vector of length 1. The status is handed back only when the
// caller passes a pointer for it.
template <class F>
F one(Kernel<F> f, F x, StatusCode* status = nullptr)
{
    // Preset to a value none of the callers expect, so a kernel that returns without writing its
    // output shows up as a wrong result instead of an indeterminate one.
    F y = F(42);
    const StatusCode s = f(&x, &y, 1);
    if (status)
        *status = s;
    return y;
}

// One argument with its expected result and the status of the one-element call.
template <class F>
struct Case {
    F x;
    F want;
    StatusCode status;
};

// Runs each case alone, so the status belongs to that argument and not to a neighbour. The checks
// are non-fatal, and one bad value does not hide the rest of the list.
template <class F>
void expectCases(const Slot<F>& k, const std::vector<Case<F>>& cases)
{
    for (const auto& c : cases) {
        StatusCode s;
        const F y = one(k.f, c.x, &s);
        EXPECT_TRUE(sameValue(y, c.want, true)) << k.name << "(" << showBits(c.x) << ") = " << showBits(y)
                                                << ", want " << showBits(c.want);
        EXPECT_EQ(s, c.status) << k.name << "(" << showBits(c.x) << ")";
    }
}

constexpr float kInf32 = std::numeric_limits<float>::infinity();
constexpr double kInf64 = std::numeric_limits<double>::infinity();
// The three domain-error NaNs are quiet with no payload. The two double patterns differ only in
// the sign bit, clear for erfinv and set for the other two functions, so they cannot be swapped in
// the case lists.
const float kNaN32 = floatFromBits(0xFFC00000u);              // single precision's domain errors
const double kNaNErfInv64 = doubleFromBits(0x7FF8000000000000ull); // the double erfinv routine's
const double kNaNTail64 = doubleFromBits(0xFFF8000000000000ull);   // the double-double routines' (0/0)

// ---- special values and statuses ----------------------------------------------------------------

TEST(InverseErrorFunctions, SpecialValuesAndStatuses)
{
    // The NaN arguments carry non-zero payloads, which tells a propagated NaN from the empty one a
    // domain error produces. In sn32 and sn64 the top fraction bit is clear, which makes them
    // signaling.
    const float qn32 = floatFromBits(0xFFC12345u), sn32 = floatFromBits(0x7FA00001u);
    const double qn64 = doubleFromBits(0xFFF8000000012345ull), sn64 = doubleFromBits(0x7FF0000000000001ull);
    const float dmin32 = std::numeric_limits<float>::denorm_min();
    const double dmin64 = std::numeric_limits<double>::denorm_min();
    for (const auto& k : kSlots32) {
        // Common to all three functions: a quiet NaN comes back as it went in, a signaling one
        // comes back quieted, and neither raises a warning.
        std::vector<Case<float>> c = {{qn32, qn32, StatusOk}, {sn32, quieted(sn32), StatusOk}};
        switch (k.fn) {
        case Fn::ErfInv:
            // The domain edge is tested one float past the pole: 1.0000001f is 1 + 2^-23. The last
            // two rows multiply by sqrt(pi)/2 in double and then round to float; 0x00800000 is the
            // smallest normal, so its result is denormal, and 0x337FFFFF is the largest float
            // below 2^-24.
            c.insert(c.end(), {{0.0f, 0.0f, StatusOk},
                               {-0.0f, -0.0f, StatusOk},
                               {1.0f, kInf32, StatusWarnSingularity},
                               {-1.0f, -kInf32, StatusWarnSingularity},
                               {1.0000001f, kNaN32, StatusWarnDomain},
                               {-2.0f, kNaN32, StatusWarnDomain},
                               {kInf32, kNaN32, StatusWarnDomain},
                               {-kInf32, kNaN32, StatusWarnDomain},
                               {dmin32, dmin32, StatusOk}, // sqrt(pi)/2 of the smallest denormal rounds to it
                               {-dmin32, -dmin32, StatusOk},
                               {floatFromBits(0x00800000u), float(double(floatFromBits(0x00800000u)) * 0.886226925452758),
                                StatusOk},
                               {floatFromBits(0x337FFFFFu), float(double(floatFromBits(0x337FFFFFu)) * 0.886226925452758),
                                StatusOk}});
            break;
        case Fn::ErfcInv:
            // Both zeros are poles with the same positive infinity, while the smallest negative
            // denormal is already a domain error, so a kernel must not decide by the sign bit
            // alone. 2.0000002f is the next float above 2.
            c.insert(c.end(), {{0.0f, kInf32, StatusWarnSingularity},
                               {-0.0f, kInf32, StatusWarnSingularity},
                               {2.0f, -kInf32, StatusWarnSingularity},
                               {1.0f, 0.0f, StatusOk},
                               {-dmin32, kNaN32, StatusWarnDomain},
                               {-1.0f, kNaN32, StatusWarnDomain},
                               {2.0000002f, kNaN32, StatusWarnDomain},
                               {kInf32, kNaN32, StatusWarnDomain},
                               {-kInf32, kNaN32, StatusWarnDomain},
                               // the far tail (routine, in double)
                               {0x1p-24f, 3.832507f, StatusOk},
                               {0x1p-25f, 3.919206f, StatusOk},
                               {1e-10f, 4.572825f, StatusOk},
                               {1e-30f, 8.148616f, StatusOk},
                               {floatFromBits(0x00800000u), 9.19455f, StatusOk},
                               {1e-40f, 9.44879f, StatusOk},
                               {dmin32, 10.0198345f, StatusOk}});
            break;
        case Fn::CdfNormInv:
            // The poles have opposite signs here: negative infinity at either zero, positive at 1.
            // The finite tail rows are negative because p is far below 1/2, where the quantile is
            // 0.
            c.insert(c.end(), {{0.0f, -kInf32, StatusWarnSingularity},
                               {-0.0f, -kInf32, StatusWarnSingularity},
                               {1.0f, kInf32, StatusWarnSingularity},
                               {0.5f, 0.0f, StatusOk},
                               {-dmin32, kNaN32, StatusWarnDomain},
                               {-1e-30f, kNaN32, StatusWarnDomain},
                               {1.0000001f, kNaN32, StatusWarnDomain},
                               {1.5f, kNaN32, StatusWarnDomain},
                               {kInf32, kNaN32, StatusWarnDomain},
                               {-kInf32, kNaN32, StatusWarnDomain},
                               {0x1p-24f, -5.294704f, StatusOk},
                               {dmin32, -14.121427f, StatusOk},
                               {floatFromBits(0x00800000u), -12.949953f, StatusOk}});
            break;
        }
        SCOPED_TRACE(k.name);
        expectCases(k, c);
    }
    // Same scheme in double, limited to NaNs, poles, exact zeros and domain errors; finite double
    // values are pinned in the two tests that follow.
    for (const auto& k : kSlots64) {
        std::vector<Case<double>> c = {{qn64, qn64, StatusOk}, {sn64, quieted(sn64), StatusOk}};
        switch (k.fn) {
        case Fn::ErfInv:
            // Only this function expects kNaNErfInv64; the two cases below use kNaNTail64.
            c.insert(c.end(), {{0.0, 0.0, StatusOk},
                               {-0.0, -0.0, StatusOk},
                               {1.0, kInf64, StatusWarnSingularity},
                               {-1.0, -kInf64, StatusWarnSingularity},
                               {1.0000000000000002, kNaNErfInv64, StatusWarnDomain},
                               {-2.0, kNaNErfInv64, StatusWarnDomain},
                               {kInf64, kNaNErfInv64, StatusWarnDomain},
                               {-kInf64, kNaNErfInv64, StatusWarnDomain}});
            break;
        case Fn::ErfcInv:
            c.insert(c.end(), {{0.0, kInf64, StatusWarnSingularity},
                               {-0.0, kInf64, StatusWarnSingularity},
                               {2.0, -kInf64, StatusWarnSingularity},
                               {1.0, 0.0, StatusOk},
                               {-dmin64, kNaNTail64, StatusWarnDomain},
                               {-0.5, kNaNTail64, StatusWarnDomain},
                               {2.0000000000000004, kNaNTail64, StatusWarnDomain},
                               {kInf64, kNaNTail64, StatusWarnDomain},
                               {-kInf64, kNaNTail64, StatusWarnDomain}});
            break;
        case Fn::CdfNormInv:
            // 1.0000000000000002 is the double right after 1, so the pole and the first argument
            // outside the domain are neighbours here.
            c.insert(c.end(), {{0.0, -kInf64, StatusWarnSingularity},
                               {-0.0, -kInf64, StatusWarnSingularity},
                               {1.0, kInf64, StatusWarnSingularity},
                               {0.5, 0.0, StatusOk},
                               {-dmin64, kNaNTail64, StatusWarnDomain},
                               {-0.5, kNaNTail64, StatusWarnDomain},
                               {1.0000000000000002, kNaNTail64, StatusWarnDomain},
                               {kInf64, kNaNTail64, StatusWarnDomain},
                               {-kInf64, kNaNTail64, StatusWarnDomain}});
            break;
        }
        SCOPED_TRACE(k.name);
        expectCases(k, c);
    }
}

// Values the method fixes bit for bit: erfinv's nodes (d = 0) and the
// correctly rounded x sqrt(pi)/2 below 2^-35, denormal results included.
TEST(InverseErrorFunctions, ErfInvDoubleKnownBits)
{
    // want is a bit pattern, so signed zeros and denormal results are compared exactly.
    struct Known {
        double x;
        uint64_t want;
    };
    // The first two rows sit on both sides of the 2^-35 boundary and their results are adjacent
    // doubles, ending in 6B and 6A. The 2^-1022 row starts from the smallest normal and must yield
    // a correctly rounded denormal. The last three rows lie at and just below 1/2 and at the
    // largest double below 1.
    const Known taylor[] = {
        {0x1p-35, 0x3DBC5BF891B4EF6Bull},
        {std::nextafter(0x1p-35, 0.0), 0x3DBC5BF891B4EF6Aull},
        {1e-300, bitsOf(8.86226925452758e-301)},
        {0x1p-1022, 0x000E2DFC48DA77B5ull},
        {1e-310, 0x00001050624D5CEDull},
        {5e-324, 0x0000000000000001ull},
        {-5e-324, 0x8000000000000001ull},
        {0.5, bitsOf(0.4769362762044699)},
        {0.49999999999999994, bitsOf(0.4769362762044698)},
        {0.9999999999999999, bitsOf(5.8635847487551676)},
    };
    // These two kernels must agree on every bit of the table; the third is held to looser values
    // further down.
    for (auto f : {zylsErfInv_64f_A50, zylsErfInv_64f_A53})
        for (const auto& k : taylor) {
            EXPECT_EQ(bitsOf(one(f, k.x)), k.want) << showBits(k.x);
            // Flipping the top bit of want negates it, so each row also proves that erfinv is odd
            // bit for bit, denormals included.
            EXPECT_EQ(bitsOf(one(f, -k.x)), k.want ^ 0x8000000000000000ull) << showBits(-k.x);
        }
    // Here the two kernels give different last digits, and each is pinned to its own. A change in
    // either one's arithmetic that moves this result fails the test even if accuracy stays within
    // bounds.
    EXPECT_EQ(one(zylsErfInv_64f_A50, -0.3), -0.2724627147267544);
    EXPECT_EQ(one(zylsErfInv_64f_A53, -0.3), -0.2724627147267543);
    // The fastest slot: one rounded product below 2^-54.
    EXPECT_EQ(one(zylsErfInv_64f_A26, 1e-300), 8.862269254527582e-301);
    EXPECT_EQ(bitsOf(one(zylsErfInv_64f_A26, 5e-324)), 0x1ull);
    // Near the pole this kernel is checked by an absolute tolerance. 5e-8 is tighter than its
    // general relative bound, which would allow 5.86 * 2^-25, about 1.7e-7.
    EXPECT_NEAR(one(zylsErfInv_64f_A26, 0.9999999999999999), 5.86358474659, 5e-8);
}

// Known values across the ranges of the double-double routines: the
// arguments the kernels set aside (the far tails, both coefficient sets)
// within an ulp and alike in all three slots; the others to the fastest
// slot's level.
TEST(InverseErrorFunctions, DoubleKnownValues)
{
    struct Near {
        double x, want;
    };
    // Taking the kernel array by reference fixes its length at three, matching the loop. Arguments
    // below aside face the strict checks, the others the loose one; an argument equal to aside
    // counts as loose.
    const auto run = [](const Kernel<double>(&fs)[3], const std::vector<Near>& cases, double aside) {
        for (const auto& c : cases) {
            double first = 0;
            for (int i = 0; i < 3; ++i) {
                StatusCode s;
                const double y = one(fs[i], c.x, &s);
                EXPECT_EQ(s, StatusOk);
                // The threshold passed in is slightly above 2^-53, so 2^-53 itself is judged
                // strictly while 0.125 or 0.25 is not.
                if (c.x < aside) {
                    // One ulp is taken as the gap from want to its neighbour toward zero, which
                    // works for negative values too.
                    EXPECT_LE(std::fabs(y - c.want), std::fabs(std::nextafter(c.want, 0.0) - c.want)) << showBits(c.x);
                    // The first kernel's result becomes the pattern that the other two must
                    // reproduce, which is why the order within the array does not matter.
                    if (i == 0)
                        first = y;
                    EXPECT_EQ(bitsOf(y), bitsOf(first)) << showBits(c.x);
                } else {
                    // 2^-25 relative is the loosest level's bound and is applied to all three
                    // kernels; the tighter bounds are checked in the MPFR test.
                    EXPECT_LE(std::fabs(y - c.want), std::fabs(c.want) * 0x1p-25) << showBits(c.x);
                }
            }
        }
    };
    // The expected values are tied to the quantile's by Phi^-1(p) = -sqrt(2) erfcinv(2p):
    // 5.8635847487551679 at 2^-53 here, times sqrt(2), gives the 8.2923610758 listed with a minus
    // sign at 2^-54 below.
    const Kernel<double> erfc[3] = {zylsErfcInv_64f_A50, zylsErfcInv_64f_A53, zylsErfcInv_64f_A26};
    run(erfc,
        {{0.9999999999999999, 9.8390953768041413e-17},
         {1.0000000000000002, -1.9678190753608283e-16},
         {0.875, 0.11123545184094996},
         {0.8750000000000001, 0.11123545184094986},
         {0.125, 1.0847870400692831},
         {0.12500000000000008, 1.0847870400692829},
         {1.875, -1.0847870400692831},
         {1.9999999999999998, -5.8050186831934533},
         {1.1102240834163406e-16, 5.863584668567875},
         {0x1p-53, 5.8635847487551679},                       // near set
         {std::nextafter(0x1p-53, 0.0), 5.8635847487551679},  // far set
         {0x1p-1022, 26.543258454250981},
         {5e-324, 27.213293210812949},
         {1e-300, 26.209469960516124}},
        1.1102240834163406e-16);
    const Kernel<double> cdf[3] = {zylsCdfNormInv_64f_A50, zylsCdfNormInv_64f_A53, zylsCdfNormInv_64f_A26};
    run(cdf,
        {{0.5000000000000001, 2.7829164246717669e-16},
         {0.4375, -0.1573106846101707},
         {0.25, -0.67448975019608174},
         {0.975, 1.9599639845400539},
         {0.0625, -1.5341205443525463},
         {0.9999999999999999, 8.2095361516013869},
         {0x1p-53, -8.2095361516013869},
         {0x1p-54, -8.2923610758135955},
         {std::nextafter(0x1p-54, 0.0), -8.2923610758135956},
         {5e-324, -38.467405617144346},
         {1e-300, -37.047096299361199}},
        1.1102240834163406e-16);
}

// ---- symmetries -----------------------------------------------------------------------------------

// erfinv(-x) = -erfinv(x), erfcinv(2 - x) = -erfcinv(x) on (1, 2) and
// Phi^-1(1 - p) = -Phi^-1(p) on [1/2, 1 - 2^-52], bit for bit.
template <class F>
void expectSymmetry(const Slot<F>& k, size_t n)
{
    // x and y grow in step, so fx[i] and fy[i] belong to mirrored arguments.
    std::vector<F> x, y;
    for (size_t i = 0; i < n; ++i) {
        // v in (0, 1): |x| for erfinv, x - 1 for erfcinv, p - 1/2 for the quantile
        const F small = F(std::ldexp(uniformIn<double>(1, 1, 2)[0], -int(i % 60) - 1));
        // A third of the draws are uniform, a third small and a third close to 1. The exponents
        // run down to 2^-60, so both ends of the interval are approached at many scales.
        const F v = i % 3 == 0 ? uniformIn<F>(1, 0, 1)[0] : (i % 3 == 1 ? small : F(1) - small);
        // Rounding can push v onto an end: 1 - 2^-60 becomes 1 in either precision. Such a value
        // would hit a pole and spoil the StatusOk checks below.
        if (!(v > 0 && v < 1))
            continue;
        if (k.fn == Fn::ErfInv) {
            x.push_back(v);
            y.push_back(-v);
        } else if (k.fn == Fn::ErfcInv) { // x in (1, 2): 2 - x is exact
            // For a tiny v the sum rounds back to 1, and for v near 1 it can round to 2, so the
            // interval is tested again after the addition.
            const F xv = F(1) + v;
            if (!(xv > 1 && xv < 2))
                continue;
            x.push_back(xv);
            y.push_back(F(2) - xv);
        } else { // p in [1/2, 1): 1 - p is exact (and not set aside)
            const F p = F(0.5) + v / 2;
            // The largest float below 1 is 1 - 2^-24, so the extra single-precision condition
            // removes just that value, whose mirror image is 2^-24.
            if (!(p > F(0.5) && p < 1) || (sizeof(F) == 4 && !(F(1) - p > F(0x1p-24))))
                continue;
            x.push_back(p);
            y.push_back(F(1) - p);
        }
    }
    std::vector<F> fx(x.size()), fy(x.size());
    // StatusOk for the whole vector is possible because poles and outside arguments were filtered
    // out above.
    ASSERT_EQ(k.f(x.data(), fx.data(), int32_t(x.size())), StatusOk);
    ASSERT_EQ(k.f(y.data(), fy.data(), int32_t(y.size())), StatusOk);
    // Negation only flips the sign bit, so comparing patterns demands true mirror images. A failed
    // ASSERT leaves this helper only, and the caller goes on to the next kernel.
    for (size_t i = 0; i < x.size(); ++i)
        ASSERT_EQ(bitsOf(fx[i]), bitsOf(F(-fy[i]))) << k.name << " at " << showBits(x[i]);
}

TEST(InverseErrorFunctions, ExactSymmetries)
{
    for (const auto& k : kSlots32)
        expectSymmetry(k, 3000);
    for (const auto& k : kSlots64)
        expectSymmetry(k, 3000);
}

// ---- the frame ------------------------------------------------------------------------------------

template <class F>
std::vector<F> poolFor(Fn fn)
{
    // The lower and upper ends of the domain, poles included.
    const double lo = fn == Fn::ErfInv ? -1 : 0, hi = fn == Fn::ErfcInv ? 2 : 1;
    std::vector<F> special = specialValues<F>();
    // 2 is a pole of erfcinv and lies outside the other two domains, and -2 lies outside all
    // three, so the pool holds warning elements for every function.
    for (F v : {F(2), F(-2), F(0x1p-24), F(0x1p-30), F(0.75), F(1.5), F(0x1p-40), F(1e-20), F(0x1p-36)})
        special.push_back(v);
    // About three draws in four are uniform over the domain. The rest are positive with exponents
    // from 0 down to -79; exponent 0 gives values in [1, 2), which mixes poles and domain errors
    // of erfinv and the quantile among ordinary elements.
    return mixedPool<F>(1100, [lo, hi] {
        return vmRng()() % 4 ? uniformIn<F>(1, lo, hi)[0] : F(std::ldexp(uniformIn<double>(1, 1, 2)[0], -int(vmRng()() % 80)));
    }, special);
}

TEST(InverseErrorFunctions, PositionIndependenceAndLastWarning)
{
    // The pool is built anew for each kernel, because its domain depends on fn.
    for (const auto& k : kSlots32) {
        SCOPED_TRACE(k.name);
        checkKernel1<float, float>(k.f, poolFor<float>(k.fn));
    }
    for (const auto& k : kSlots64) {
        SCOPED_TRACE(k.name);
        checkKernel1<double, double>(k.f, poolFor<double>(k.fn));
    }
}

// The status of the last reporting element wins; both get their values.
TEST(InverseErrorFunctions, LastWarningWins)
{
    // Places one pole and one argument outside the domain in a vector of ordinary values, then
    // exchanges them. pole fixes the element type, and outside and fill must share it. len has to
    // exceed 4 so that index 3 and the last index are different elements.
    const auto run = [](auto f, auto pole, auto outside, auto fill, int len) {
        using F = decltype(pole);
        for (bool swap : {false, true}) {
            // y has one element more than the kernel is told about, as a guard against writing
            // past the end.
            std::vector<F> x(size_t(len), fill), y(size_t(len) + 1, F(42));
            x[3] = swap ? outside : pole;
            x[size_t(len) - 1] = swap ? pole : outside;
            // Without the swap the outside argument comes last and StatusWarnDomain is expected;
            // with it the pole comes last and StatusWarnSingularity wins. Running both orders
            // rules out a fixed priority between the two warnings.
            EXPECT_EQ(f(x.data(), y.data(), len), swap ? StatusWarnSingularity : StatusWarnDomain);
            // The index follows the pole, and on the next line the outside argument, so the
            // element whose warning was replaced is still checked for its value.
            EXPECT_TRUE(std::isinf(y[swap ? size_t(len) - 1 : 3]));
            EXPECT_TRUE(std::isnan(y[swap ? 3 : size_t(len) - 1]));
            EXPECT_EQ(y.back(), F(42));
        }
    };
    // The lengths leave 3, 1 and 0 elements over when divided by eight, so the last reporting
    // element sits at different places relative to a vector block.
    for (int len : {11, 33, 40}) {
        for (auto f : {zylsErfInv_32f_A21, zylsErfInv_32f_A24, zylsErfInv_32f_A11})
            run(f, 1.0f, 2.0f, 0.3f, len);
        for (auto f : {zylsErfInv_64f_A50, zylsErfInv_64f_A53, zylsErfInv_64f_A26})
            run(f, 1.0, 2.0, 0.3, len);
        for (auto f : {zylsErfcInv_32f_A21, zylsErfcInv_32f_A24, zylsErfcInv_32f_A11})
            run(f, 0.0f, -1.0f, 0.3f, len);
        for (auto f : {zylsErfcInv_64f_A50, zylsErfcInv_64f_A53, zylsErfcInv_64f_A26})
            run(f, 0.0, 3.0, 0.3, len);
        for (auto f : {zylsCdfNormInv_32f_A21, zylsCdfNormInv_32f_A24, zylsCdfNormInv_32f_A11})
            run(f, 0.0f, -1.0f, 0.3f, len);
        // The double quantile uses the upper pole and an argument above 1, where the single one
        // above uses the lower end, so both sides of this domain are covered.
        for (auto f : {zylsCdfNormInv_64f_A50, zylsCdfNormInv_64f_A53, zylsCdfNormInv_64f_A26})
            run(f, 1.0, 1.5, 0.3, len);
    }
}

// ---- accuracy -------------------------------------------------------------------------------

#if defined(ZYL_HAVE_MPFR)

MpfrFn referenceOf(Fn fn)
{
    // The default branch stands for CdfNormInv and keeps a return on every path.
    switch (fn) {
    case Fn::ErfInv: return mpfrErfInv;
    case Fn::ErfcInv: return mpfrErfcInv;
    default: return mpfrCdfNormInv;
    }
}

// The domain uniformly, every binade of the distance to each end (the
// denormal arguments and the routines' ranges included), and the split
// points of the pieces and of the set-aside tests.
template <class F>
std::vector<F> accuracyArguments(Fn fn, size_t n)
{
    constexpr bool single = sizeof(F) == 4;
    // The exponent of the smallest denormal: -125 - 24 = -149 for float and -1021 - 53 = -1074 for
    // double.
    const int bottom = std::numeric_limits<F>::min_exponent - std::numeric_limits<F>::digits;
    std::vector<F> v;
    std::uniform_int_distribution<int> binade(bottom, -1);
    for (size_t i = 0; i < n; ++i) {
        const F small = F(std::ldexp(uniformIn<double>(1, 1, 2)[0], binade(vmRng())));
        const F u = uniformIn<F>(1, 0, 1)[0];
        switch (fn) {
        case Fn::ErfInv: {
            // Most binades are far too small to change 1 when subtracted, so the distance is held
            // to at least half an epsilon. For float that gives 1 - 2^-24, the largest value below
            // 1, instead of a 1 the final filter would drop. Signs alternate with i, so each of
            // the three kinds occurs with both.
            const F w = i % 3 == 0 ? small : (i % 3 == 1 ? F(1) - std::max(small, std::numeric_limits<F>::epsilon() / 2) : u);
            v.push_back(i % 2 ? -w : w);
            break;
        }
        // Just below 2 the spacing is one epsilon, hence the larger minimum distance than for a
        // domain ending at 1. The min keeps this kind of argument at 1 or above.
        case Fn::ErfcInv: v.push_back(i % 3 == 0 ? small : (i % 3 == 1 ? F(2) - std::min(F(1), small * 2 + std::numeric_limits<F>::epsilon()) : u * 2)); break;
        // The same idea for an upper end of 1; the min keeps these arguments in the upper half, at
        // 1/2 or above.
        default: v.push_back(i % 3 == 0 ? small : (i % 3 == 1 ? F(1) - std::min(F(0.5), small + std::numeric_limits<F>::epsilon() / 2) : u)); break;
        }
    }
    std::vector<double> marks = {0.5, 0.25, 0.125, 0.0625, 0.875, 0.9375, 0x1p-24, 0x1p-23, 0x1p-35, 0x1p-53,
                                 0x1p-52, 1.1102240834163406e-16};
    // Each mark contributes itself and three neighbours on either side, so a kernel's choice
    // between pieces is exercised on both sides of the split.
    for (double m : marks)
        for (F x : around(F(m), 3))
            if (x > 0 && (fn == Fn::ErfcInv ? x < 2 : x < 1)) {
                v.push_back(x);
                if (fn == Fn::ErfInv)
                    v.push_back(-x);
                // Adds the mirror image as well. For tiny x the difference rounds to 2 or 1, and
                // the filter at the end removes it.
                if (fn != Fn::ErfInv && F(1) - x > 0)
                    v.push_back(fn == Fn::ErfcInv ? F(2) - x : F(1) - x);
            }
    (void)single;
    // Both comparisons are strict: at the ends the exact result is infinite, and an error measured
    // against it would say nothing about accuracy.
    const double top = fn == Fn::ErfcInv ? 2 : 1, low = fn == Fn::ErfInv ? -1 : 0;
    std::vector<F> in;
    for (F x : v)
        if (x > low && x < top)
            in.push_back(x);
    return in;
}

// The bound of each level: the highest within an ulp, the middle its 21 or
// 50 bits (a relative error of 2^-20 or 2^-49), the fastest 11 or 26 bits.
template <class F>
double boundOf(Level level, bool& relative)
{
    // Tells the caller which unit the returned bound is in: ulps for High, relative error for the
    // others. The caller must therefore read it after this call.
    relative = level != Level::High;
    switch (level) {
    case Level::High: return 1.0;
    case Level::Mid: return sizeof(F) == 4 ? 0x1p-20 : 0x1p-49;
    default: return sizeof(F) == 4 ? 0x1p-10 : 0x1p-25;
    }
}

// Runs every kernel of one precision against references computed by MPFR. N is deduced from the
// table, so rows can be added without touching this function.
template <class F, size_t N>
void expectAccuracy(const Slot<F> (&slots)[N], size_t n)
{
    for (Fn fn : {Fn::ErfInv, Fn::ErfcInv, Fn::CdfNormInv}) {
        // The arguments and their references are built once per function, so its three levels are
        // judged on identical points.
        const RefSet<F> refs(accuracyArguments<F>(fn, n), referenceOf(fn));
        for (const auto& k : slots) {
            if (k.fn != fn)
                continue;
            bool relative;
            const double bound = boundOf<F>(k.level, relative);
            // relative has just been set by boundOf, so the error is measured in the same unit as
            // the bound.
            const auto w = refs.worst(k.f, relative);
            reportAccuracy(k.name, w.error, relative ? "relative" : "ulp");
            // The error in ulps is reported for information here; only w is held to the bound.
            if (relative) {
                const auto u = refs.worst(k.f, false);
                reportAccuracy(k.name, u.error, "ulp");
            }
            EXPECT_LE(w.error, bound) << k.name << " at " << showBits(w.arg);
        }
    }
}

TEST(InverseErrorFunctions, AccuracyAgainstMpfr)
{
    // 1000 random arguments per function, or 100000 when the big tests are enabled, with the
    // neighbours of the split points added to them.
    expectAccuracy(kSlots32, sweep(1000));
    expectAccuracy(kSlots64, sweep(1000));
}

#endif // ZYL_HAVE_MPFR

} // namespace
