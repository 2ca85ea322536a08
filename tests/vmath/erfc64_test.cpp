// erfc of double-precision vectors: the exact values the node tables and
// their scaling fix (nodes, between nodes, the reflection to 2, the
// normal-to-denormal crossing and the underflow threshold with its
// warning), NaNs, the last-warning rule over every length, and accuracy
// against MPFR in every binade, the denormal results included.
#include "accuracy.h"
#include "exp_check.h"
#include "ref_set.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace vmtest;

const VmRegister kExports{
    vmExport("zylsErfc_64f_A26", zylsErfc_64f_A26),
    vmExport("zylsErfc_64f_A50", zylsErfc_64f_A50),
    vmExport("zylsErfc_64f_A53", zylsErfc_64f_A53),
};

struct Slot {
    const char* name;
    Kernel<double> f;
    bool fast; // A26
};
const Slot kSlots[] = {{"zylsErfc_64f_A50", zylsErfc_64f_A50, false},
                       {"zylsErfc_64f_A53", zylsErfc_64f_A53, false},
                       {"zylsErfc_64f_A26", zylsErfc_64f_A26, true}};

double one(Kernel<double> f, double x, StatusCode* status = nullptr)
{
    double y;
    const StatusCode s = f(&x, &y, 1);
    if (status)
        *status = s;
    return y;
}

struct Case {
    double x;
    double want;
    StatusCode status;
};

constexpr double kT = 27.226017111108366;

void expectCases(const Slot& k, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        StatusCode s;
        const double y = one(k.f, c.x, &s);
        EXPECT_EQ(bitsOf(y), bitsOf(c.want)) << k.name << "(" << showBits(c.x) << ") = " << showBits(y) << ", want "
                                             << showBits(c.want);
        EXPECT_EQ(s, c.status) << k.name << "(" << showBits(c.x) << ")";
    }
}

TEST(Erfc64, ExactValues)
{
    const double tiny = doubleFromBits(1), inf = INFINITY;
    const std::vector<Case> every = {
        {0.0, 1.0, StatusOk},
        {-0.0, 1.0, StatusOk},
        {tiny, 1.0, StatusOk},
        {-tiny, 1.0, StatusOk},
        {0x1p-128, 1.0, StatusOk},
        {0x1p-54, doubleFromBits(0x3FEFFFFFFFFFFFFFull), StatusOk},
        {-0x1p-54, 1.0, StatusOk},
        // nodes (d = 0)
        {0.5, 0.4795001221869535, StatusOk},
        {1.0, 0.15729920705028513, StatusOk},
        {-1.0, 1.8427007929497148, StatusOk},
        {2.0, 0.004677734981047266, StatusOk},
        // the reflection reaches 2
        {-5.863584748755168, 2.0, StatusOk},
        {-6.0, 2.0, StatusOk},
        {-30.0, 2.0, StatusOk},
        {-inf, 2.0, StatusOk},
        // the underflow threshold
        {27.226017111108362, tiny, StatusOk},
        {kT, 0.0, StatusWarnUnderflow},
        {27.2421875, 0.0, StatusWarnUnderflow},
        {30.0, 0.0, StatusWarnUnderflow},
        {1e300, 0.0, StatusWarnUnderflow},
        {inf, 0.0, StatusOk},
    };
    const std::vector<Case> fine = {
        {0.3, doubleFromBits(0x3FE57BE3BBF10AF8ull), StatusOk},
        {-0.3, 1.3286267594591274, StatusOk},
        {3.7, 1.6715105790914599e-07, StatusOk},
        {-5.8635847487551676, 1.9999999999999998, StatusOk},
        {26.543258454250978, doubleFromBits(0x0010000000000332ull), StatusOk},
        {26.54325845425098, doubleFromBits(0x000FFFFFFFFFFFE0ull), StatusOk},
        {26.6, doubleFromBits(0x0000C860A467B1A5ull), StatusOk},
    };
    const std::vector<Case> coarse = {
        {0.3, 0.671373240540129, StatusOk},
        {-0.3, 1.3286267594598709, StatusOk},
        {3.7, 1.671510579100424e-07, StatusOk},
        {-5.8635847487551676, 2.0, StatusOk},
    };
    for (const Slot& k : kSlots) {
        expectCases(k, every);
        expectCases(k, k.fast ? coarse : fine);
        // NaNs come back quiet, sign and payload kept, without a warning.
        for (uint64_t nan : {0x7FF8000000012345ull, 0x7FF0000000000001ull, 0xFFF8000000000000ull,
                             0xFFF0000000000009ull}) {
            StatusCode s;
            const double y = one(k.f, doubleFromBits(nan), &s);
            EXPECT_EQ(bitsOf(y), nan | 0x0008000000000000ull) << k.name;
            EXPECT_EQ(s, StatusOk) << k.name;
        }
    }
}

// The threshold and a NaN anywhere in blocks and padded last blocks: every
// other element as alone, the warning only where the threshold is.
TEST(Erfc64, PositionIndependenceAndLastWarning)
{
    std::vector<double> special = specialValues<double>();
    for (double x : {kT, 27.226017111108362, 26.6, -5.9, 27.24, 1e10})
        special.push_back(x);
    const auto pool = mixedPool<double>(
        1100, [] { return vmRng()() % 3 ? uniformIn<double>(1, -7, 27.3)[0] : randomAnyBinade<double>(); },
        special);
    for (const Slot& k : kSlots) {
        SCOPED_TRACE(k.name);
        checkKernel1<double, double>(k.f, pool);
    }
    for (const Slot& k : kSlots) {
        std::vector<double> x(40, 0.75), y(41, 42.0);
        x[3] = kT;
        x[10] = NAN;
        EXPECT_EQ(k.f(x.data(), y.data(), 40), StatusWarnUnderflow);
        EXPECT_EQ(y[3], 0.0);
        EXPECT_TRUE(std::isnan(y[10]));
        EXPECT_EQ(y[40], 42.0) << "nothing written past the end";
        x[3] = INFINITY;
        EXPECT_EQ(k.f(x.data(), y.data(), 40), StatusOk);
    }
}

#if defined(ZYL_HAVE_MPFR)

// Every binade of either sign, uniformly over the tables' range, the
// denormal results and the nodes' neighbourhoods.
std::vector<double> accuracyArguments(size_t n)
{
    std::vector<double> v;
    for (size_t i = 0; i < n; ++i) {
        if (i % 4 == 0)
            v.push_back(randomInBinades<double>(-1074, 5));
        else if (i % 4 == 1)
            v.push_back(uniformIn<double>(1, 26.4, kT)[0]);
        else
            v.push_back(uniformIn<double>(1, -6, kT)[0]);
    }
    for (double m : {0.0, 1.0 / 256, 1.0 / 128, 0.5, 1.0, 5.8, 26.54325845425098, 27.2265625, 27.234375})
        for (double x : around(m, 6)) {
            v.push_back(x);
            v.push_back(-x);
        }
    return v;
}

// A53 within an ulp, A50 within two, A26 within 2^-26 relative; denormal
// results in units of the denormal spacing (relative to the smallest normal
// for A26).
TEST(Erfc64, AccuracyAgainstMpfr)
{
    const RefSet<double> refs(accuracyArguments(sweep(6000)), mpfr_erfc);
    for (const Slot& k : kSlots) {
        const auto w = refs.worst(k.f, k.fast);
        reportAccuracy(k.name, w.error, k.fast ? "relative" : "ulp");
        const double bound = k.fast ? 0x1p-26 : (k.f == zylsErfc_64f_A53 ? 1.0 : 2.0);
        EXPECT_LE(w.error, bound) << k.name << " at " << showBits(w.arg);
    }
}

#endif

} // namespace
