// The logarithms' internals: the vector methods against their own scalar
// instances (the portable path), the warning protocol of the block walk, the
// reduction tables against their rules, and the scalar arctangents.
#include "vmath/frame/driver.h"
#include "vmath/log/ln_methods.h"
#include "vmath/log/log.h"
#include "vmath/log/log10_methods.h"
#include "vmath/log/log1p_methods.h"
#include "vmath/log/log_tables.h"

#include <gtest/gtest.h>

#if defined(ZYL_HAVE_MPFR)
#include <mpfr.h>
#endif

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace vmlane;

// ---- vector methods and their scalar instances -----------------------------------------------

template <class F>
using Kernel = StatusCode (*)(const F*, F*, int32_t);

// The portable path of one element: the method's scalar instance, and for a
// flagged lane what the kernel settles it with.
template <class F>
using Model = std::function<F(F, StatusCode&)>;

// Builds the one-element expectation for a kernel. The method runs first. When it raises its flag,
// the routine gets x and the method's y by reference, may replace y, and gives the status;
// otherwise the status is StatusOk.
template <class F, class Method, class Routine>
Model<F> model(Method method, Routine routine)
{
    // Captured by value: the returned function outlives this call's parameters.
    return [=](F x, StatusCode& s) {
        bool special;
        F y = method(x, special);
        s = StatusOk;
        if (special)
            s = routine(x, y);
        return y;
    };
}

// Flagged lanes of the methods that keep their vector path to positive
// normal numbers: the full scalar instance for positive denormals and NaNs,
// the routine for the rest.
template <class F, class Full, class Routine>
StatusCode settleOwn(F x, F& y, Full full, Routine routine)
{
    // Everything ownVmLogOwnLane turns down, zeros and negative numbers among it, goes to the
    // routine, which also decides the status.
    if (!ownVmLogOwnLane(x))
        return routine(&x, &y);
    // The flag is required by the signature but not read: a lane that gets here is finished by the
    // full instance and reports no warning.
    bool s;
    y = full(x, s);
    return StatusOk;
}

// Pairs an array kernel with the function that predicts each of its elements; the name labels
// failures.
template <class F>
struct Case {
    const char* name;
    Kernel<F> kernel;
    Model<F> model;
};

std::vector<Case<float>> floatCases()
{
    // These adapters give the routines the (value, reference) shape that model calls. The Log1p
    // routine takes x itself, the other two take its address.
    const auto ln = [](float x, float& y) { return ownVmLn_32f_SpecialCase(&x, &y); };
    const auto lg = [](float x, float& y) { return ownVmLog10_32f_SpecialCase(&x, &y); };
    const auto lp = [](float x, float& y) { return ownVmLog1p_32f_SpecialCase(x, &y); };
    return {
        {"Ln_32f_A21", ownVmLn_32f_A21,
         model<float>([](float x, bool& s) { return ownVmLnMethod_32f_A21(x, s); },
                      [=](float x, float& y) {
                          // The instance with true is the full one. The plain instance above only
                          // raises the flag for such lanes, so using it here would leave them
                          // unsettled.
                          return settleOwn(x, y, [](float v, bool& s) { return ownVmLnMethod_32f_A21<true>(v, s); },
                                           ownVmLn_32f_SpecialCase);
                      })},
        {"Ln_32f_A11", ownVmLn_32f_A11,
         model<float>([](float x, bool& s) { return ownVmLnMethod_32f_A11(x, s); },
                      [=](float x, float& y) {
                          return settleOwn(x, y, [](float v, bool& s) { return ownVmLnMethod_32f_A11<true>(v, s); },
                                           ownVmLn_32f_SpecialCase);
                      })},
        {"Ln_32f_A24", ownVmLn_32f_A24,
         model<float>([](float x, bool& s) { return ownVmLnMethod_32f_A24(x, s); },
                      [=](float x, float& y) {
                          // A NaN fails both comparisons and so goes on to the routine, with
                          // zeros, negative numbers and +Inf. What is left, a flagged positive
                          // finite x, is computed directly.
                          if (x > 0 && x < INFINITY) {
                              y = ownVmLnSignificand_32f_A24(x);
                              // The cast gives both returns of the lambda one type, which its
                              // deduced return type needs.
                              return StatusCode(StatusOk);
                          }
                          return ln(x, y);
                      })},
        {"Log10_32f_A21", ownVmLog10_32f_A21, model<float>([](float x, bool& s) { return ownVmLog10Method_32f_A21(x, s); }, lg)},
        {"Log10_32f_A24", ownVmLog10_32f_A24, model<float>([](float x, bool& s) { return ownVmLog10Method_32f_A24(x, s); }, lg)},
        {"Log10_32f_A11", ownVmLog10_32f_A11, model<float>([](float x, bool& s) { return ownVmLog10Method_32f_A11(x, s); }, lg)},
        {"Log1p_32f_A21", ownVmLog1p_32f_A21, model<float>([](float x, bool& s) { return ownVmLog1pMethod_32f_A21(x, s); }, lp)},
        {"Log1p_32f_A24", ownVmLog1p_32f_A24, model<float>([](float x, bool& s) { return ownVmLog1pMethod_32f_A24(x, s); }, lp)},
        {"Log1p_32f_A11", ownVmLog1p_32f_A11, model<float>([](float x, bool& s) { return ownVmLog1pMethod_32f_A11(x, s); }, lp)},
    };
}

// The double counterpart of floatCases. Here all three Ln methods settle flagged lanes through
// settleOwn, while Log10 and Log1p hand each of theirs to the routine.
std::vector<Case<double>> doubleCases()
{
    const auto lg = [](double x, double& y) { return ownVmLog10_64f_SpecialCase(&x, &y); };
    const auto lp = [](double x, double& y) { return ownVmLog1p_64f_SpecialCase(x, &y); };
    return {
        {"Ln_64f_A50", ownVmLn_64f_A50,
         model<double>([](double x, bool& s) { return ownVmLnMethod_64f_A50(x, s); },
                       [=](double x, double& y) {
                           return settleOwn(x, y, [](double v, bool& s) { return ownVmLnMethod_64f_A50<true>(v, s); },
                                            ownVmLn_64f_SpecialCase);
                       })},
        {"Ln_64f_A53", ownVmLn_64f_A53,
         model<double>([](double x, bool& s) { return ownVmLnMethod_64f_A53(x, s); },
                       [=](double x, double& y) {
                           return settleOwn(x, y, [](double v, bool& s) { return ownVmLnMethod_64f_A53<true>(v, s); },
                                            ownVmLn_64f_SpecialCase);
                       })},
        {"Ln_64f_A26", ownVmLn_64f_A26,
         model<double>([](double x, bool& s) { return ownVmLnMethod_64f_A26(x, s); },
                       [=](double x, double& y) {
                           return settleOwn(x, y, [](double v, bool& s) { return ownVmLnMethod_64f_A26<true>(v, s); },
                                            ownVmLn_64f_SpecialCase);
                       })},
        {"Log10_64f_A50", ownVmLog10_64f_A50, model<double>([](double x, bool& s) { return ownVmLog10Method_64f_A50(x, s); }, lg)},
        {"Log10_64f_A53", ownVmLog10_64f_A53, model<double>([](double x, bool& s) { return ownVmLog10Method_64f_A53(x, s); }, lg)},
        {"Log10_64f_A26", ownVmLog10_64f_A26, model<double>([](double x, bool& s) { return ownVmLog10Method_64f_A26(x, s); }, lg)},
        {"Log1p_64f_A50", ownVmLog1p_64f_A50, model<double>([](double x, bool& s) { return ownVmLog1pMethod_64f_A50(x, s); }, lp)},
        {"Log1p_64f_A53", ownVmLog1p_64f_A53, model<double>([](double x, bool& s) { return ownVmLog1pMethod_64f_A53(x, s); }, lp)},
        {"Log1p_64f_A26", ownVmLog1p_64f_A26, model<double>([](double x, bool& s) { return ownVmLog1pMethod_64f_A26(x, s); }, lp)},
    };
}

// Comparing encodings tells -0 from +0 and lets a NaN equal an identical NaN; == would do neither.
uint32_t bitsOf(float x) { return std::bit_cast<uint32_t>(x); }
uint64_t bitsOf(double x) { return std::bit_cast<uint64_t>(x); }

// Arguments of every kind: any encoding, values near 1, near 0 and near -1,
// and exactly the bounds the methods switch at.
template <class F>
std::vector<F> methodArguments(size_t n)
{
    using U = std::conditional_t<sizeof(F) == 4, uint32_t, uint64_t>;
    // A fixed seed, so that a failing argument comes back on the next run.
    std::mt19937_64 g(0x106);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<F> v;
    for (size_t i = 0; i < n; ++i) {
        const U b = U(g());
        F x = std::bit_cast<F>(b);
        // Remainder 0 keeps the raw bit pattern; the others replace it. With n = 20000 each kind
        // gets 4000 arguments.
        switch (i % 5) {
        // Distances from 1 shrink from 1 to about 2^-39. In float the smallest ones round to
        // exactly 1, so that point is covered too.
        case 1: x = F(1 + std::ldexp(u(g), -int(g() % 40))); break;
        case 2: x = F(std::ldexp(u(g), -int(g() % 60))); break;
        // Approaches -1 from above only, within [-1, 0]. In float an offset near 2^-39 is lost and
        // x is exactly -1.
        case 3: x = F(-1 + std::ldexp(std::fabs(u(g)), -int(g() % 40))); break;
        // Exponents run from -100 to 99, so these values are positive and normal in float as well
        // as in double.
        case 4: x = F(std::ldexp(1.0 + std::fabs(u(g)), int(g() % 200) - 100)); break;
        default: break;
        }
        v.push_back(x);
    }
    return v;
}

// Runs the kernel once over the whole array, then predicts every element alone and compares
// encodings.
template <class F>
void expectMatchesScalar(const Case<F>& c)
{
    SCOPED_TRACE(c.name);
    const std::vector<F> x = methodArguments<F>(20000);
    std::vector<F> y(x.size());
    // The arguments include some that warn, so a positive status is fine here; only a negative one
    // fails.
    ASSERT_GE(c.kernel(x.data(), y.data(), int32_t(x.size())), 0);
    // Five mismatches are enough to show a pattern; the loop then stops rather than flood the log.
    int bad = 0;
    for (size_t i = 0; i < x.size() && bad < 5; ++i) {
        StatusCode s;
        const F want = c.model(x[i], s);
        if (bitsOf(y[i]) != bitsOf(want)) {
            ++bad;
            ADD_FAILURE() << std::hexfloat << "x = " << x[i] << ": vector " << y[i] << ", scalar " << want;
        }
    }
}

TEST(LogMethods, VectorPathMatchesItsScalarInstance)
{
    for (const auto& c : floatCases())
        expectMatchesScalar(c);
    for (const auto& c : doubleCases())
        expectMatchesScalar(c);
}

// ---- the warning protocol of the block walk ------------------------------------------------------

struct Call {
    int32_t status;
    int32_t index;
    const void* src1;
    const void* src2;
    void* dst1;
    void* dst2;
    const int32_t* word;
    // The destination element as it stood when the callout was entered, before any override.
    float stored;
};

// Global because the callout is a template argument and has no parameter for test state. Each run
// must clear it first.
std::vector<Call> gCalls;
// 0 means "leave the result alone", so an override of zero cannot be expressed. A test that sets
// this must put it back.
float gOverride = 0;

void recordingCallout(int32_t status, int32_t index, const void* s1, const void* s2, void* d1, void* d2,
                      const int32_t* word)
{
    float* d = static_cast<float*>(d1);
    // d1 is the start of the destination, not the element, hence the index. The value is read
    // before the override below can change it.
    gCalls.push_back({status, index, s1, s2, d1, d2, word, d[index]});
    if (gOverride != 0)
        d[index] = gOverride;
}

// Only its address matters: the tests check that this same pointer reaches the callout.
constexpr VmKernelTagWord kWord = 0;

// The A21 logarithm driven through the block walk in blocks of 32, with the recorder as its
// callout. Flagged lanes go to ownVmLn_32f_SpecialCase.
StatusCode recordingLn(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}, &recordingCallout>(
        src, dst, len, &kWord, ownVmLogLanes<float>([](auto x, auto& s) { return ownVmLnMethod_32f_A21(x, s); }),
        ownVmLn_32f_SpecialCase);
}

TEST(LogProtocol, EveryWarningIsStoredReportedAndReadBack)
{
    // Lengths on both sides of the block size: a lone element, a partial block, exactly one and
    // two blocks, and full blocks with a remainder (70 = 2 * 32 + 6).
    for (int len : {1, 5, 31, 32, 33, 64, 70, 100}) {
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(testing::Message() << "len " << len << (inPlace ? " in place" : ""));
            // The extra element of dst is a guard that must still hold 7 at the end.
            std::vector<float> src(len, 2.0f), dst(len + 1, 7.0f);
            // Zeros and negative numbers warn; +Inf, NaN and a denormal are
            // settled one by one without a warning.
            std::vector<std::pair<int, float>> special = {{0, -1.0f}, {len / 2, INFINITY}, {len - 1, 0.0f}};
            // Index 33 is the second element of the second block, so a callout that counted from
            // the block's start would report 1.
            if (len > 40)
                special.push_back({33, -0.0f});
            if (len > 60)
                special.push_back({60, 1e-40f});
            if (len > 3)
                special.push_back({3, NAN});
            // Later entries win. At len 1 the first three all aim at index 0, the zero stays, and
            // exactly one warning is expected.
            for (auto [i, v] : special)
                src[i] = v;
            std::vector<int> warned;
            StatusCode want = StatusOk;
            // Works from the final contents of src. The comparison with 0 also catches -0, and a
            // NaN fails both tests. The last warning in index order decides the returned status;
            // the zero at len - 1 makes that StatusWarnSingularity for every length.
            for (int i = 0; i < len; ++i) {
                if (src[i] == 0.0f || src[i] < 0.0f) {
                    warned.push_back(i);
                    want = src[i] == 0.0f ? StatusWarnSingularity : StatusWarnDomain;
                }
            }
            // The in-place run overwrites src, so the checks below need the original arguments.
            const std::vector<float> src0 = src;
            float* out = inPlace ? src.data() : dst.data();
            gCalls.clear();
            EXPECT_EQ(recordingLn(src.data(), out, len), want);
            // An assertion, because the loop below indexes gCalls by the expected count.
            ASSERT_EQ(gCalls.size(), warned.size());
            for (size_t k = 0; k < warned.size(); ++k) {
                const Call& c = gCalls[k];
                const int i = warned[k];
                EXPECT_EQ(c.index, i);
                EXPECT_EQ(c.status, src0[i] == 0.0f ? StatusWarnSingularity : StatusWarnDomain);
                // A function of one source and one destination reports each of them twice, as
                // array starts rather than element addresses.
                EXPECT_EQ(c.src1, src.data());
                EXPECT_EQ(c.src2, src.data());
                EXPECT_EQ(c.dst1, out);
                EXPECT_EQ(c.dst2, out);
                EXPECT_EQ(c.word, &kWord);
                // Both zeros give -Inf. The NaN of a negative argument is compared by its bits,
                // since a NaN is unequal even to itself.
                if (src0[i] == 0.0f)
                    EXPECT_EQ(c.stored, -INFINITY) << "stored before the callout";
                else
                    EXPECT_EQ(bitsOf(c.stored), 0x7FC00000u) << "stored before the callout";
            }
            if (!inPlace) {
                EXPECT_EQ(dst[len], 7.0f) << "nothing past the end";
            }
        }
    }
}

TEST(LogProtocol, WhatTheCalloutLeavesIsTheResult)
{
    std::vector<float> src(40, 2.0f), dst(40);
    // Index 35 lies in the second block, so the override must survive the walk's handling of a
    // partial block.
    src[35] = -5.0f;
    gOverride = 123.0f;
    gCalls.clear();
    EXPECT_EQ(recordingLn(src.data(), dst.data(), 40), StatusWarnDomain);
    gOverride = 0;
    EXPECT_EQ(dst[35], 123.0f);
    bool special;
    // The neighbour of the overridden element must keep its ordinary logarithm.
    EXPECT_EQ(dst[34], ownVmLnMethod_32f_A21<true>(2.0f, special));
}

// ---- tables --------------------------------------------------------------------------------------

#if defined(ZYL_HAVE_MPFR)

class Ref {
public:
    // 300 bits leave ample room beyond a double's 53, even after a subtraction that cancels the
    // leading bits.
    Ref() { mpfr_init2(v_, 300); }
    ~Ref() { mpfr_clear(v_); }
    // Lets a Ref be passed straight to the mpfr functions.
    operator mpfr_ptr() { return v_; }

private:
    mpfr_t v_;
};

// |hi + lo - v| is within half an ulp of lo (lo is v - hi rounded).
bool splitsExactly(double hi, double lo, mpfr_ptr v)
{
    Ref d;
    mpfr_set_d(d, hi, MPFR_RNDN);
    // MPFR allows the result to be one of the operands. Rounding to double happens only in the
    // next line, so lo is tested against a single rounding.
    mpfr_sub(d, v, d, MPFR_RNDN);
    return mpfr_get_d(d, MPFR_RNDN) == lo;
}

// True when v is a whole multiple of 2^-k: 0.75 passes for k = 2 (3 is whole) and fails for k = 1
// (1.5 is not).
bool multipleOf(double v, int k) { return std::ldexp(v, k) == std::floor(std::ldexp(v, k)); }

TEST(LogTables, SharedReciprocalTable)
{
    Ref v;
    for (int j = 0; j <= 64; ++j) {
        SCOPED_TRACE(j);
        const double* row = ownVmLnRcpTable_64f[j];
        // The reciprocal rounded to 11 fractional bits. For j = 1, 64/65 * 2048 = 2016.49 rounds
        // to 2016, so the entry is 0.984375.
        EXPECT_EQ(row[0], std::nearbyint(std::ldexp(64.0 / (64 + j), 11)) * 0x1p-11);
        EXPECT_TRUE(multipleOf(row[1], 42));
        mpfr_set_d(v, row[0], MPFR_RNDN);
        mpfr_log(v, v, MPFR_RNDN);
        // v is now -ln(row[0]), the logarithm that multiplying by the reciprocal has to give back.
        mpfr_neg(v, v, MPFR_RNDN);
        EXPECT_TRUE(splitsExactly(row[1], row[2], v));
        EXPECT_LT(std::fabs(row[2]), 3e-12);
    }
    // Row 64 is ln 2 split at 2^-42.
    mpfr_set_ui(v, 2, MPFR_RNDN);
    mpfr_log(v, v, MPFR_RNDN);
    EXPECT_TRUE(splitsExactly(ownVmLnRcpTable_64f[64][1], ownVmLnRcpTable_64f[64][2], v));
    // e ln2_hi + hi is exact for every exponent of a double.
    for (int e = -1100; e <= 1100; e += 7)
        for (int j = 0; j <= 64; ++j)
            EXPECT_TRUE(multipleOf(e * ownVmLnRcpTable_64f[64][1] + ownVmLnRcpTable_64f[j][1], 42));
}

TEST(LogTables, ArctangentBreakpoints)
{
    Ref v;
    for (int k = 0; k < 114; ++k) {
        SCOPED_TRACE(k);
        // Two breakpoints per binade: k = 0 gives 1.25/8 = 0.15625, k = 1 gives 0.21875, and k =
        // 113 gives 1.75 * 2^53.
        const double c = std::ldexp(k % 2 ? 1.75 : 1.25, k / 2 - 3);
        mpfr_set_d(v, c, MPFR_RNDN);
        mpfr_atan(v, v, MPFR_RNDN);
        const double hi = ownVmAtan2Table_64f[k][0];
        EXPECT_TRUE(splitsExactly(hi, ownVmAtan2Table_64f[k][1], v));
        // 27 clear bits out of 52 stored leave 25, plus the implicit leading one.
        EXPECT_EQ(std::bit_cast<uint64_t>(hi) & ((uint64_t(1) << 27) - 1), 0u) << "26 significant bits";
    }
    // Near 2^53 the arctangent is less than 1e-16 short of pi/2. The high part is too coarse to
    // show that, so only the low parts differ.
    EXPECT_EQ(ownVmAtan2Table_64f[112][0], ownVmAtan2Table_64f[113][0]);
    EXPECT_NE(ownVmAtan2Table_64f[112][1], ownVmAtan2Table_64f[113][1]);
}

TEST(LogTables, ExtendedPrecisionTable)
{
    Ref v;
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        const VmLnExtRow& r = ownVmLnExtTable_64fc[i];
        // The reciprocal at the middle of the i-th of 256 equal steps of [1, 2); for i = 0 it is
        // 512/513.
        const double mid = 1 / (1 + (i + 0.5) / 256);
        // Rounding to a multiple of 2^-11 moves a value by at most 2^-12, about 2.4e-4. Relative
        // to mid this nearly doubles as mid falls towards 1/2.
        EXPECT_LT(std::fabs(r.rho / mid - 1), 4.6e-4);
        EXPECT_TRUE(multipleOf(r.rho, 11));
        EXPECT_TRUE(multipleOf(r.tauHi, 48));
        mpfr_set_flt(v, r.rho, MPFR_RNDN);
        mpfr_log(v, v, MPFR_RNDN);
        mpfr_neg(v, v, MPFR_RNDN);
        EXPECT_TRUE(splitsExactly(r.tauHi, r.tauLo, v));
    }
}

// The two-part tables whose high parts sit on a grid so that the exponent
// term adds to them exactly.
TEST(LogTables, TwoPartTablesAddTheExponentExactly)
{
    for (int n = 0; n < 223; ++n) {
        EXPECT_TRUE(multipleOf(ownVmLog10Table_64f_A53[n][0], 40)) << n;
        // The factor is a multiple of 2^-38 and its product with 2046 stays below 2^10, so on the
        // 2^-40 grid the sum fits in a double's 53 bits.
        for (double eb : {1.0, 1023.0, 2046.0})
            EXPECT_TRUE(multipleOf(eb * 0x1.34413509fp-2 + ownVmLog10Table_64f_A53[n][0], 40)) << n;
    }
    for (int n = 0; n < 513; ++n) {
        EXPECT_TRUE(multipleOf(ownVmLog1pTable_64f_A53[n][0], 40)) << n;
        EXPECT_TRUE(multipleOf(2046.0 * 0x1.62e42fefap-1 + ownVmLog1pTable_64f_A53[n][0], 40)) << n;
    }
    // Compared as bits, because -0.0 == 0.0 holds.
    EXPECT_EQ(std::bit_cast<uint64_t>(ownVmLog1pTable_64f[0]), 0x8000000000000000ull) << "-0 for R = 512";
    EXPECT_EQ(std::bit_cast<uint64_t>(ownVmLog1pTable_64f[512]), 0u);
    for (int n = 0; n < 129; ++n) {
        EXPECT_TRUE(multipleOf(ownVmLog1pTable_32f_A24[n][0], 17)) << n;
        EXPECT_TRUE(multipleOf(ownVmLog10Table_32f_A24[n][0], 17)) << n;
    }
}

// ---- the scalar arctangents ------------------------------------------------------------------

TEST(LogArctangents, ExponentGapsAndSignedZeros)
{
    // The true angle is 2^-80 short of pi/2, far less than half an ulp, so the result is pi/2
    // rounded.
    EXPECT_EQ(ownVmLn_64fc_Atan2(0x1p80, 1.0), 1.5707963267948966);
    EXPECT_EQ(ownVmLn_64fc_Atan2(-0x1p80, -1.0), -1.5707963267948966);
    // For so small a quotient the arctangent rounds to the quotient itself; with a negative x, as
    // in the next line, pi swallows it.
    EXPECT_EQ(ownVmLn_64fc_Atan2(0x1.8p-60, 3.0), 0x1.8p-60 / 3.0);
    EXPECT_EQ(ownVmLn_64fc_Atan2(0x1.8p-60, -3.0), 3.141592653589793);
    // A zero x still counts by its sign: -0 lies on the negative axis, and the sign of y picks +pi
    // or -pi.
    EXPECT_EQ(ownVmLn_32fc_Atan2(0.0f, -0.0f), 3.1415927f);
    EXPECT_EQ(ownVmLn_32fc_Atan2(-0.0f, -0.0f), -3.1415927f);
    EXPECT_EQ(std::bit_cast<uint32_t>(ownVmLn_32fc_Atan2(-0.0f, 0.0f)), 0x80000000u);
    EXPECT_EQ(ownVmLn_32fc_Atan2(5.0f, -0.0f), 1.5707964f);
    // A denormal x: the exponent fields are 53 apart, the quotient 2^104.
    EXPECT_EQ(ownVmLn_64fc_Atan2(0x1p-970, 0x1p-1074), 1.5707963267948966);
    // Here the quotient is 1.5 * 2^103, also far past the last breakpoint of 1.75 * 2^53.
    EXPECT_EQ(ownVmLn_64fc_Atan2(-0x1.8p-970, -0x1p-1073), -1.5707963267948966);
}

// Against MPFR over every exponent gap, denormal parts included (a denormal
// x with a normal y can put the quotient far beyond the last breakpoint).
TEST(LogArctangents, AgainstMpfr)
{
    std::mt19937_64 g(0xA7A2);
    Ref ry, rx, r;
    double worst64 = 0, worst32 = 0;
    for (int i = 0; i < 200000; ++i) {
        // Exponents from -1075 to 1024 reach past both ends of the format, so denormals, zeros and
        // infinities all occur.
        double y = std::ldexp(1.0 + double(g() % (1u << 30)) / (1u << 30), int(g() % 2100) - 1075);
        double x = std::ldexp(1.0 + double(g() % (1u << 30)) / (1u << 30), int(g() % 2100) - 1075);
        // Independent exponents seldom lie close together, so every third x is tied to y within
        // about 2^80 either way.
        if (i % 3 == 0)
            x = std::ldexp(y, int(g() % 160) - 80) * (1 + double(g() % 1000) / 1000);
        if (g() & 1)
            x = -x;
        if (g() & 1)
            y = -y;
        // An infinite y with a finite x stays in and is compared like the rest.
        if (y == 0 || x == 0 || !std::isfinite(x))
            continue;
        mpfr_set_d(ry, y, MPFR_RNDN);
        mpfr_set_d(rx, x, MPFR_RNDN);
        mpfr_atan2(r, ry, rx, MPFR_RNDN);
        const double got = ownVmLn_64fc_Atan2(y, x);
        const double want = mpfr_get_d(r, MPFR_RNDN);
        // One ulp of the expected value, which is 2^-52 in [1, 2). The floor at -1022 holds the
        // unit at 2^-1074 for denormal results and for a result of zero.
        const double ulp = std::ldexp(1.0, std::max(std::ilogb(want), -1022) - 52);
        worst64 = std::max(worst64, std::fabs(got - want) / ulp);
        const float yf = float(y), xf = float(x);
        // Many doubles drawn above become zero or infinite as floats; those pairs test the double
        // function only.
        if (yf == 0 || xf == 0 || !std::isfinite(yf) || !std::isfinite(xf))
            continue;
        mpfr_set_flt(ry, yf, MPFR_RNDN);
        mpfr_set_flt(rx, xf, MPFR_RNDN);
        mpfr_atan2(r, ry, rx, MPFR_RNDN);
        const float wf = mpfr_get_flt(r, MPFR_RNDN);
        const float gf = ownVmLn_32fc_Atan2(yf, xf);
        // The difference is taken in double, and the unit bottoms out at 2^-149, the spacing of
        // float denormals.
        worst32 = std::max(worst32, std::fabs(double(gf) - double(wf)) /
                                        std::ldexp(1.0, std::max(std::ilogb(wf), -126) - 23));
    }
    EXPECT_LE(worst64, 1.0);
    EXPECT_LE(worst32, 1.0);
}

#endif // ZYL_HAVE_MPFR

} // namespace
