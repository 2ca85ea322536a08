// The frame's environment guards and the record table.
#include "vmath/arith/arith.h"
#include "vmath/frame/driver.h"
#include "vmath/frame/record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// ---- environment guards ---------------------------------------------------------------

TEST(FrameEnvironment, StandardAndMaskOnlyRules)
{
    // Values are only collected under the caller's word and checked once the saved word is back,
    // because five of the six exceptions are unmasked there and ordinary float code could trap.
    const uint32_t saved = _mm_getcsr();
    // The word is 0xE861. Loading a set flag together with its cleared mask bit does not trap by
    // itself; only a later operation that raises the exception does.
    const uint32_t caller = 0x6000 | 0x8040 | 0x0800 | 0x21; // toward zero, FTZ, DAZ, overflow unmasked, flags
    _mm_setcsr(caller);
    uint32_t inside = 0;
    {
        VmEnvGuard<> g;
        inside = _mm_getcsr();
        volatile float x = 1e30f;
        x = x * x; // raises overflow and inexact while masked
    }
    const uint32_t after = _mm_getcsr();
    _mm_setcsr(caller);
    uint32_t insideMask = 0;
    {
        VmEnvGuard<VmEnvRule::MaskOnly> g;
        insideMask = _mm_getcsr();
    }
    const uint32_t afterMask = _mm_getcsr();
    _mm_setcsr(saved);
    // 0xFFC0 takes the control bits and leaves out the six flags; 0x1F80 means all exceptions
    // masked, rounding to nearest, FTZ and DAZ off.
    EXPECT_EQ(inside & 0xFFC0, 0x1F80u);
    EXPECT_EQ(inside & 0x3F, caller & 0x3F) << "the caller's flags are kept";
    // Comparing the whole word also shows that the overflow flag 0x08 raised inside is gone again.
    EXPECT_EQ(after, caller);
    // This rule only adds mask bits: 0xE861 | 0x1F80 = 0xFFE1, with rounding, FTZ, DAZ and flags
    // as the caller had them.
    EXPECT_EQ(insideMask, caller | 0x1F80);
    EXPECT_EQ(afterMask, caller);
}

uint16_t x87Cw()
{
    uint16_t w;
    asm volatile("fnstcw %0" : "=m"(w));
    return w;
}
uint16_t x87Sw()
{
    uint16_t w;
    asm volatile("fnstsw %0" : "=m"(w));
    return w;
}
// fnstenv writes 28 bytes with the tag word at byte 8, which is env[4]. It also masks all x87
// exceptions after storing, so fldenv must load the image back. Each register has two tag bits and
// 11 means empty.
uint16_t x87Tags()
{
    uint16_t env[14];
    asm volatile("fnstenv %0" : "=m"(env));
    asm volatile("fldenv %0" : : "m"(env));
    return env[4];
}

TEST(FrameEnvironment, X87GuardRestoresControlAndFlags)
{
    uint16_t original = x87Cw();
    // Caller: 53-bit precision, round down, invalid unmasked; inexact pending.
    const uint16_t caller = uint16_t((original & ~0x0F3F) | 0x0200 | 0x0400 | 0x003E);
    // Old flags go first: the new control word unmasks invalid, and a leftover invalid flag would
    // trap at the next waiting x87 instruction.
    asm volatile("fnclex");
    // If original is 0x037F, for example, this loads 0x067E; in the masks 0x3E bit 0 (invalid) is
    // clear.
    asm volatile("fldcw %0" : : "m"(caller));
    {
        volatile long double one = 1, three = 3;
        volatile long double q = one / three; // pending inexact (masked)
        (void)q;
    }
    const uint16_t swBefore = x87Sw();
    uint16_t cwInside = 0;
    {
        VmX87Guard<VmX87Rule::ExtendedNearest> g;
        cwInside = x87Cw();
        volatile long double zero = 0, one = 1;
        volatile long double r = one / zero; // divide by zero, masked inside
        (void)r;
    }
    const uint16_t cwAfter = x87Cw();
    const uint16_t swAfter = x87Sw();
    asm volatile("fnclex");
    asm volatile("fldcw %0" : : "m"(original));
    // 0x0F3F picks the rounding, precision and mask fields; 0x033F is nearest, 64-bit precision
    // and all six masks set.
    EXPECT_EQ(cwInside & 0x0F3F, 0x033F);
    EXPECT_EQ(cwAfter, caller);
    // The division by zero inside sets flag 0x04, so equality shows that flags raised under the
    // guard are dropped.
    EXPECT_EQ(swAfter & 0x3F, swBefore & 0x3F);
    EXPECT_NE(swBefore & 0x20, 0) << "the caller's inexact flag survives";
    // The compiler keeps a constant on the register stack across the guard
    // here; the guard must not bring back the stack top it saw on entry.
    EXPECT_EQ(x87Tags(), 0xFFFF) << "no register is left in use";
}

// ---- the record table --------------------------------------------------------------------

// Which slots share a kernel: "000" one kernel in all slots, "001" slots 0 and
// 1 share one and slot 2 has another, "010" slots 0 and 2 share, "012" three.
std::string sharing(const VmTableEntry& e)
{
    // The full match has to be tested first, since a record with one kernel in all slots would
    // pass the 0-1 test too.
    if (e.sameKernel(0, 1) && e.sameKernel(1, 2))
        return "000";
    if (e.sameKernel(0, 1))
        return "001";
    if (e.sameKernel(0, 2))
        return "010";
    // Slot 0 has its own kernel and slots 1 and 2 share one. No expected pattern below is "011",
    // so a listed record that has it fails.
    if (e.sameKernel(1, 2))
        return "011";
    return "012";
}

TEST(RecordTable, OrderFiguresAndSharing)
{
    // An empty table would let the loop below pass without checking anything.
    ASSERT_GT(ownVmFunctionTableSize, 0);
    for (int i = 0; i < ownVmFunctionTableSize; ++i) {
        const VmTableEntry& e = ownVmFunctionTable[i];
        SCOPED_TRACE(e.name);
        // Strictly less also rules out duplicates. By byte value 'I' (0x49) precedes '_' (0x5F),
        // which precedes 'c' (0x63), so the order is ErfInv_32f, Erf_32f, Erfc_32f.
        if (i > 0) {
            EXPECT_LT(std::strcmp(ownVmFunctionTable[i - 1].name, e.name), 0) << "byte order of the names";
        }
        EXPECT_TRUE(e.filled());
        EXPECT_GE(e.cost[1], e.cost[0]);
        EXPECT_GE(e.cost[0], e.cost[2]);
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                // One kernel means one figure, so a cost has to be changed in all slots that share
                // it: Abs_32f, "000" below, needs 0.134 three times.
                if (e.sameKernel(a, b)) {
                    EXPECT_EQ(e.cost[a], e.cost[b]) << "slots " << a << " and " << b;
                }
            }
        }
    }
}

TEST(RecordTable, SlotContents)
{
    // Which kernels share which slots, for the records whose kernels exist.
    const std::map<std::string, std::string> expected = {
        {"Abs_32f", "000"},    {"Abs_64f", "001"}, {"Add_32f", "000"}, {"Add_32fc", "001"},
        {"Add_64f", "000"}, {"Add_64fc", "001"}, {"Ceil_32f", "000"}, {"Ceil_64f", "000"},
        {"Conj_32fc", "000"}, {"Conj_64fc", "000"}, {"Floor_32f", "000"}, {"Floor_64f", "000"},
        {"Frac_32f", "000"}, {"Frac_64f", "000"}, {"Modf_32f", "000"}, {"Modf_64f", "000"},
        {"NearbyInt_32f", "000"}, {"NearbyInt_64f", "000"}, {"Rint_32f", "000"}, {"Rint_64f", "000"},
        {"Round_32f", "000"}, {"Round_64f", "000"}, {"Sqr_32f", "000"}, {"Sqr_64f", "000"},
        {"Sub_32f", "000"}, {"Sub_32fc", "001"}, {"Sub_64f", "000"}, {"Sub_64fc", "001"},
        {"Trunc_32f", "000"}, {"Trunc_64f", "000"}, {"Abs_32fc", "012"}, {"Abs_64fc", "012"},
        {"Inv_32f", "001"}, {"Inv_64f", "001"}, {"Div_32f", "012"}, {"Div_64f", "012"},
        {"Div_32fc", "001"}, {"Div_64fc", "001"}, {"Mul_32f", "000"}, {"Mul_64f", "000"},
        {"Mul_32fc", "001"}, {"Mul_64fc", "001"}, {"MulByConj_32fc", "001"}, {"MulByConj_64fc", "001"},
        {"CIS_32fc", "012"}, {"CIS_64fc", "012"}, {"Cos_32f", "012"}, {"Cos_32fc", "000"},
        {"Cos_64f", "010"}, {"Cos_64fc", "000"}, {"SinCos_32f", "012"}, {"SinCos_64f", "012"},
        {"Sin_32f", "012"}, {"Sin_32fc", "000"}, {"Sin_64f", "012"}, {"Sin_64fc", "000"},
        {"Tan_32f", "012"}, {"Tan_32fc", "000"}, {"Tan_64f", "012"}, {"Tan_64fc", "000"},
        {"Ln_32f", "012"}, {"Ln_32fc", "012"}, {"Ln_64f", "012"}, {"Ln_64fc", "012"},
        {"Log10_32f", "012"}, {"Log10_32fc", "000"}, {"Log10_64f", "012"}, {"Log10_64fc", "000"},
        {"Log1p_32f", "012"}, {"Log1p_64f", "012"}, {"Exp_32f", "012"}, {"Exp_64f", "012"},
        {"Expm1_32f", "012"}, {"Expm1_64f", "012"}, {"Cosh_32f", "012"}, {"Cosh_64f", "012"},
        {"Sinh_32f", "012"}, {"Sinh_64f", "010"}, {"Tanh_32f", "012"}, {"Tanh_64f", "012"},
        {"Exp_32fc", "010"}, {"Exp_64fc", "010"}, {"Cosh_32fc", "000"}, {"Cosh_64fc", "000"},
        {"Sinh_32fc", "000"}, {"Sinh_64fc", "000"}, {"Tanh_32fc", "000"}, {"Tanh_64fc", "000"},
        {"Cbrt_32f", "012"}, {"Cbrt_64f", "012"}, {"Hypot_32f", "012"}, {"Hypot_64f", "012"},
        {"InvCbrt_32f", "012"}, {"InvCbrt_64f", "012"}, {"InvSqrt_32f", "012"}, {"InvSqrt_64f", "012"},
        {"Sqrt_32f", "012"}, {"Sqrt_32fc", "010"}, {"Sqrt_64f", "012"}, {"Sqrt_64fc", "010"},
        {"Acosh_32f", "012"}, {"Acosh_32fc", "000"}, {"Acosh_64f", "012"}, {"Acosh_64fc", "000"},
        {"Asinh_32f", "012"}, {"Asinh_32fc", "000"}, {"Asinh_64f", "012"}, {"Asinh_64fc", "000"},
        {"Atanh_32f", "012"}, {"Atanh_32fc", "000"}, {"Atanh_64f", "012"}, {"Atanh_64fc", "000"},
        {"CdfNormInv_32f", "012"}, {"CdfNormInv_64f", "012"}, {"ErfInv_32f", "012"}, {"ErfInv_64f", "012"},
        {"ErfcInv_32f", "012"}, {"ErfcInv_64f", "012"},
        {"CdfNorm_32f", "012"}, {"CdfNorm_64f", "012"}, {"Erf_32f", "012"}, {"Erf_64f", "012"},
        {"Erfc_32f", "012"},
        {"Erfc_64f", "012"},
        {"Acos_32f", "012"}, {"Acos_32fc", "000"}, {"Acos_64f", "012"}, {"Acos_64fc", "000"},
        {"Asin_32f", "012"}, {"Asin_32fc", "000"}, {"Asin_64f", "012"}, {"Asin_64fc", "000"},
        {"Atan_32f", "012"}, {"Atan_32fc", "000"}, {"Atan_64f", "012"}, {"Atan_64fc", "000"},
        {"Atan2_32f", "012"}, {"Atan2_64f", "012"}, {"Arg_32fc", "012"}, {"Arg_64fc", "012"},
        {"Pow2o3_32f", "012"}, {"Pow2o3_64f", "012"}, {"Pow3o2_32f", "012"}, {"Pow3o2_64f", "012"},
        {"Pow_32f", "012"}, {"Pow_32fc", "000"}, {"Pow_64f", "012"}, {"Pow_64fc", "000"},
        {"Powx_32f", "001"}, {"Powx_32fc", "000"}, {"Powx_64f", "012"}, {"Powx_64fc", "000"},
    };
    std::map<std::string, const VmTableEntry*> byName;
    // A repeated name overwrites the earlier pointer and leaves the map smaller than the table,
    // which the size check below detects.
    for (int i = 0; i < ownVmFunctionTableSize; ++i)
        byName[ownVmFunctionTable[i].name] = &ownVmFunctionTable[i];
    // The loop runs from the expected names to the table, so a new record is compared only once it
    // is listed above. The assert must precede operator[], which would insert a null pointer for a
    // missing name.
    for (const auto& [name, pattern] : expected) {
        ASSERT_TRUE(byName.count(name)) << name;
        EXPECT_EQ(sharing(*byName[name]), pattern) << name;
    }
    EXPECT_EQ(byName.size(), size_t(ownVmFunctionTableSize)) << "names are unique";
    // The f suffix matters in these exact comparisons: the double 0.134 is not the same number as
    // 0.134f.
    EXPECT_EQ(byName["Abs_32f"]->cost[0], 0.134f);
    EXPECT_EQ(byName["Add_32fc"]->cost[0], 1.928f);
    EXPECT_EQ(byName["Add_32fc"]->cost[2], 0.265f);
    EXPECT_EQ(byName["Ln_32fc"]->cost[1], 11.331f);
    EXPECT_EQ(byName["Log10_64fc"]->cost[0], 390.483f);
    EXPECT_EQ(byName["Log1p_64f"]->cost[2], 2.084f);
    EXPECT_EQ(byName["Acosh_32f"]->cost[1], 3.143f);
    EXPECT_EQ(byName["Asinh_64fc"]->cost[2], 822.870f);
    EXPECT_EQ(byName["Erf_32f"]->cost[2], 0.409f);
    EXPECT_EQ(byName["Pow_64fc"]->cost[1], 778.839f);
    EXPECT_EQ(byName["Powx_32f"]->cost[2], 1.542f);
}

} // namespace

namespace {

TEST(RecordTable, SeedTableOfTheScalarRoot)
{
    // Seeds are rounded to multiples of 2^-11. Entry 256 is 1/sqrt(2), about 1448.15 steps, which
    // gives 1448/2048 = 0.70703125.
    EXPECT_EQ(VmRsqrtSeedTable[0], 1.0);
    EXPECT_EQ(VmRsqrtSeedTable[1], 0.998046875);
    EXPECT_EQ(VmRsqrtSeedTable[256], 0.70703125);
    for (int i = 0; i < 512; ++i) {
        // The lower half of the table covers [1, 2) and the upper half [2, 4): i = 300 gives 2 *
        // (1 + 44/256) = 2.34375.
        const double x = (i >= 256 ? 2.0 : 1.0) * (1.0 + (i % 256) / 256.0);
        const double exact = 1.0 / std::sqrt(x);
        // 2^-12 is half a step, the largest error of rounding to nearest; 1e-15 leaves room for
        // the rounding of exact itself.
        EXPECT_LE(std::fabs(VmRsqrtSeedTable[i] - exact), 0x1p-12 + 1e-15) << i;
        EXPECT_EQ(VmRsqrtSeedTable[i] * 2048.0, std::floor(VmRsqrtSeedTable[i] * 2048.0)) << i;
    }
}

} // namespace
