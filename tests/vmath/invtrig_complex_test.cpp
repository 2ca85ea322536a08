// Complex arccosine, arcsine and arctangent: principal values against GNU
// MPC, the special values of C99 Annex G (signed zeros, infinities, NaNs),
// and the element loop over lengths and in place.
#include "accuracy.h"
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#if defined(ZYL_HAVE_MPC)
#include <mpc.h>
#endif

namespace {

using namespace vmtest;

// Three functions in six slots each, registered by name during static initialisation.
const VmRegister kExports{
    vmExport("zylsAcos_32fc_A21", zylsAcos_32fc_A21), vmExport("zylsAcos_32fc_A24", zylsAcos_32fc_A24),
    vmExport("zylsAcos_32fc_A11", zylsAcos_32fc_A11), vmExport("zylsAcos_64fc_A50", zylsAcos_64fc_A50),
    vmExport("zylsAcos_64fc_A53", zylsAcos_64fc_A53), vmExport("zylsAcos_64fc_A26", zylsAcos_64fc_A26),
    vmExport("zylsAsin_32fc_A21", zylsAsin_32fc_A21), vmExport("zylsAsin_32fc_A24", zylsAsin_32fc_A24),
    vmExport("zylsAsin_32fc_A11", zylsAsin_32fc_A11), vmExport("zylsAsin_64fc_A50", zylsAsin_64fc_A50),
    vmExport("zylsAsin_64fc_A53", zylsAsin_64fc_A53), vmExport("zylsAsin_64fc_A26", zylsAsin_64fc_A26),
    vmExport("zylsAtan_32fc_A21", zylsAtan_32fc_A21), vmExport("zylsAtan_32fc_A24", zylsAtan_32fc_A24),
    vmExport("zylsAtan_32fc_A11", zylsAtan_32fc_A11), vmExport("zylsAtan_64fc_A50", zylsAtan_64fc_A50),
    vmExport("zylsAtan_64fc_A53", zylsAtan_64fc_A53), vmExport("zylsAtan_64fc_A26", zylsAtan_64fc_A26),
};

// Links the rows of kSpecials to the kernels in k32 and k64, and selects the MPC function in
// mpcRef.
enum class Fn { Acos, Asin, Atan };

template <class C>
using CFn = StatusCode (*)(const C*, C*, int32_t);

template <class C>
struct Case {
    Fn fn;
    const char* name;
    // Middle, highest, fastest. The position matters: accuracy() measures f[0] against MPC and
    // compares the other two with it, and LengthsAndLayouts runs f[0] alone.
    CFn<C> f[3];
};

const Case<Zyl32fc> k32[] = {
    {Fn::Acos, "acos 32fc", {zylsAcos_32fc_A21, zylsAcos_32fc_A24, zylsAcos_32fc_A11}},
    {Fn::Asin, "asin 32fc", {zylsAsin_32fc_A21, zylsAsin_32fc_A24, zylsAsin_32fc_A11}},
    {Fn::Atan, "atan 32fc", {zylsAtan_32fc_A21, zylsAtan_32fc_A24, zylsAtan_32fc_A11}},
};
const Case<Zyl64fc> k64[] = {
    {Fn::Acos, "acos 64fc", {zylsAcos_64fc_A50, zylsAcos_64fc_A53, zylsAcos_64fc_A26}},
    {Fn::Asin, "asin 64fc", {zylsAsin_64fc_A50, zylsAsin_64fc_A53, zylsAsin_64fc_A26}},
    {Fn::Atan, "atan 64fc", {zylsAtan_64fc_A50, zylsAtan_64fc_A53, zylsAtan_64fc_A26}},
};

// One-element call; r starts zeroed, since a failed status is recorded without stopping the test
// and r is returned regardless.
template <class C>
C call(CFn<C> f, C z)
{
    C r{};
    EXPECT_EQ(f(&z, &r, 1), StatusOk);
    return r;
}

// ---- Annex G ---------------------------------------------------------------------------

struct Special {
    Fn fn;
    // Stored as double for both precisions and converted to the part type when used, so one table
    // serves float and double.
    double re, im;      // argument
    double wantRe, wantIm; // NaN: any NaN
};

constexpr double kInf = INFINITY;
constexpr double kNan = NAN;
constexpr double kPi = 3.141592653589793;

// Zeros are written with their sign because the sign is part of the expected value: acos(0 + 0i)
// has imaginary part -0.0 and acos(0 - 0i) has +0.0, while arcsine and arctangent return each
// signed zero unchanged.
const Special kSpecials[] = {
    {Fn::Acos, 0.0, 0.0, kPi / 2, -0.0},       {Fn::Acos, -0.0, 0.0, kPi / 2, -0.0},
    {Fn::Acos, 0.0, -0.0, kPi / 2, 0.0},       {Fn::Acos, 0.0, kNan, kPi / 2, kNan},
    {Fn::Acos, 2.5, kInf, kPi / 2, -kInf},     {Fn::Acos, -kInf, 1.0, kPi, -kInf},
    {Fn::Acos, kInf, 1.0, 0.0, -kInf},         {Fn::Acos, -kInf, kInf, 3 * kPi / 4, -kInf},
    {Fn::Acos, kInf, kInf, kPi / 4, -kInf},    {Fn::Acos, kNan, kNan, kNan, kNan},
    {Fn::Asin, 0.0, 0.0, 0.0, 0.0},            {Fn::Asin, -0.0, 0.0, -0.0, 0.0},
    {Fn::Asin, 0.0, -0.0, 0.0, -0.0},          {Fn::Asin, -0.0, -0.0, -0.0, -0.0},
    {Fn::Asin, 1.0, kInf, 0.0, kInf},          {Fn::Asin, -kInf, 1.0, -kPi / 2, kInf},
    {Fn::Asin, kNan, kNan, kNan, kNan},        {Fn::Atan, 0.0, 0.0, 0.0, 0.0},
    {Fn::Atan, -0.0, 0.0, -0.0, 0.0},          {Fn::Atan, 0.0, -0.0, 0.0, -0.0},
    {Fn::Atan, -0.0, -0.0, -0.0, -0.0},        {Fn::Atan, kInf, 1.0, kPi / 2, 0.0},
    {Fn::Atan, -1.0, kInf, -kPi / 2, 0.0},
};

template <class T>
bool sameSpecial(T got, double want)
{
    // A NaN matches whatever its sign and payload. Other values must match bit for bit after
    // rounding to T, so -0.0 differs from 0.0, and kPi / 2 becomes 0x3FC90FDB for float.
    if (std::isnan(want))
        return std::isnan(got);
    return bitsOf(got) == bitsOf(T(want));
}

// Taking the array by reference lets N be deduced. The 23 rows each reach the three slots of their
// own function, 69 calls per precision.
template <class C, size_t N>
void specials(const Case<C> (&cases)[N])
{
    using T = decltype(C{}.re);
    for (const Special& s : kSpecials) {
        for (const Case<C>& c : cases) {
            if (c.fn != s.fn)
                continue;
            for (CFn<C> f : c.f) {
                const C r = call(f, C{T(s.re), T(s.im)});
                EXPECT_TRUE(sameSpecial(r.re, s.wantRe) && sameSpecial(r.im, s.wantIm))
                    << c.name << "(" << s.re << ", " << s.im << ") = (" << showBits(r.re) << ", " << showBits(r.im) << ")";
            }
        }
    }
}

TEST(InverseComplex, AnnexGSpecialValues)
{
    specials(k32);
    specials(k64);
}

// ---- accuracy against MPC -------------------------------------------------------------------

#if defined(ZYL_HAVE_MPC)

template <class T>
void mpcRef(Fn fn, T re, T im, mpc_ptr out)
{
    mpc_t z;
    // 64 bits hold a float or a double exactly, so setting z does not round. The precision of the
    // result is that of out, which the caller must have initialised.
    mpc_init2(z, 64);
    mpc_set_d_d(z, double(re), double(im), MPC_RNDNN);
    if (fn == Fn::Acos)
        mpc_acos(out, z, MPC_RNDNN);
    else if (fn == Fn::Asin)
        mpc_asin(out, z, MPC_RNDNN);
    else
        mpc_atan(out, z, MPC_RNDNN);
    mpc_clear(z);
}

// Both parts from every binade of a moderate range, unit-sized values, and
// the neighbourhoods of the branch points +-1 (+-i for the arctangent):
// the normwise error against the exact value, and the three slots alike.
template <class C, size_t N>
void accuracy(const Case<C> (&cases)[N], double bound)
{
    using T = decltype(C{}.re);
    std::vector<C> zs;
    std::mt19937_64& g = vmRng();
    for (size_t i = 0; i < sweepSize(400, 20000); ++i) {
        zs.push_back(C{randomInBinades<T>(-40, 40, g), randomInBinades<T>(-40, 40, g)});
        zs.push_back(C{randomInBinades<T>(-2, 2, g), randomInBinades<T>(-2, 2, g)});
        // A distance from 0 to just under 1, shrunk by up to 2^-19: 500 with shift 1 gives 0.25
        // and so a part of 1.25 or -1.25. It can be 0, which lands exactly on the branch point's
        // coordinate.
        const T e = T(std::ldexp(double(g() % 1000) / 1000.0, -int(g() % 20)));
        // Adds e away from zero, so this part has magnitude 1 or more, while the other goes down
        // to 2^-30. The next line swaps the roles for the arctangent's branch points on the
        // imaginary axis.
        zs.push_back(C{(g() & 1) ? T(1) + e : T(-1) - e, randomInBinades<T>(-30, 0, g)});
        zs.push_back(C{randomInBinades<T>(-30, 0, g), (g() & 1) ? T(1) + e : T(-1) - e});
    }
    mpc_t ref;
    // Far more bits than either type has, so the reference's own rounding does not matter. One
    // variable is reused for all elements and functions.
    mpc_init2(ref, 128);
    for (const Case<C>& c : cases) {
        std::vector<C> r[3];
        // All three slots run over the whole vector before the comparison, so their results can be
        // set side by side element by element.
        for (int s = 0; s < 3; ++s) {
            r[s].resize(zs.size());
            ASSERT_EQ(c.f[s](zs.data(), r[s].data(), int32_t(zs.size())), StatusOk);
        }
        WorstError<C> w;
        for (size_t i = 0; i < zs.size(); ++i) {
            mpcRef(c.fn, zs[i].re, zs[i].im, ref);
            // One error covers both parts together, taken from the first slot only. The assertion
            // below ties the other two slots to it, so the bound reaches them as well.
            w.take(normwiseError(r[0][i].re, r[0][i].im, mpc_realref(ref), mpc_imagref(ref)), zs[i]);
            ASSERT_TRUE(sameElement(r[0][i], r[1][i], true) && sameElement(r[0][i], r[2][i], true)) << c.name;
        }
        reportAccuracy(c.name, w.error, "normwise");
        EXPECT_LE(w.error, bound) << c.name << " at " << show(w.arg);
    }
    mpc_clear(ref);
}

TEST(InverseComplex, AccuracyAgainstMpc32)
{
    // One float epsilon.
    accuracy(k32, 0x1p-23);
}

TEST(InverseComplex, AccuracyAgainstMpc64)
{
    // Two double epsilons, as epsilon is 2^-52; relative to its precision this is twice the
    // single-precision allowance.
    accuracy(k64, 0x1p-51);
}

#endif // ZYL_HAVE_MPC

TEST(InverseComplex, LengthsAndLayouts)
{
    CheckOptions opt;
    const auto z32 = complexPool<Zyl32fc>(300, -10, 10);
    const auto z64 = complexPool<Zyl64fc>(300, -10, 10);
    // Runs the first slot only; that the other two give the same elements is asserted in
    // accuracy().
    for (const Case<Zyl32fc>& c : k32)
        checkKernel1<Zyl32fc, Zyl32fc>(c.f[0], z32, {}, opt);
    for (const Case<Zyl64fc>& c : k64)
        checkKernel1<Zyl64fc, Zyl64fc>(c.f[0], z64, {}, opt);
}

} // namespace
