// Floating-point control routines and processor probes.
#include "signal/fp/fpcontrol.h"
#include "signal/fp/probes.h"

#include "zylbase.h"

#include <gtest/gtest.h>

#include <cpuid.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Checks the routines that read, write and restore the SSE and x87 control registers, the NaN and
// finite classifiers, and the processor probes. Tests that write the control registers take them
// from a fixture that saves both first and puts them back afterwards, so a changed rounding mode
// or unmasked exception does not reach the next test. The setters hand back the earlier register
// value, so the tests check that return and then read the register again to see what was written.
// Conversions to the portable layout are checked bit by bit and then by round trip, while the
// probes are compared with the compiler's own detection, with each other, or with hand-made CPUID
// words.
constexpr uint32_t kMxcsrFlags = 0x3F;

// Operands the compiler cannot fold.
volatile float gOne = 1.0f, gThree = 3.0f;
// Long double arithmetic runs on the x87 unit, so these operands exercise the FPU control and
// status words, whereas the floats above go through SSE and MXCSR.
volatile long double gOneL = 1.0L, gThreeL = 3.0L, gZeroL = 0.0L, gTinyL = 0x1p-60L;

// One third has no finite binary expansion, so the division must round and sets the sticky inexact
// flag, bit 0x20 of MXCSR. The volatile result keeps the division from being dropped as unused.
void raiseSseInexact()
{
    volatile float q = gOne / gThree;
    (void)q;
}

// Restores both control registers whatever a test leaves behind.
class FpState : public ::testing::Test {
protected:
    void SetUp() override
    {
        mxcsr_ = ownsGetMxcsr();
        fpu_ = ownsGetFpuControl();
    }
    // The control words come back as saved, but x87 exception flags were never saved, so they are
    // cleared instead. Without that, a flag raised by one test would show up in the next one's
    // status checks.
    void TearDown() override
    {
        ownsSetMxcsr(mxcsr_);
        ownsLoadFpuControl(fpu_);
        ownsGetClearFpuStatus();
    }
    uint32_t mxcsr_ = 0, fpu_ = 0;
};

using Mxcsr = FpState;
using Fpu = FpState;

} // namespace

// Each setter returns the register as it was before the call, so every expected return value here
// equals the state left by the previous step.
TEST_F(Mxcsr, RoundModeAndMaskedWrites)
{
    ownsSetMxcsr(kMxcsrReset | kMxcsrRoundUp);
    // The field already as asked: nothing written, the register returned.
    EXPECT_EQ(ownsSetRoundMode(kMxcsrRoundUp), kMxcsrReset | kMxcsrRoundUp);
    EXPECT_EQ(ownsGetMxcsr(), kMxcsrReset | kMxcsrRoundUp);
    // Another field: only the field changes.
    EXPECT_EQ(ownsSetRoundMode(kMxcsrRoundZero), kMxcsrReset | kMxcsrRoundUp);
    EXPECT_EQ(ownsGetMxcsr(), kMxcsrReset | kMxcsrRoundZero);

    // The arguments are value, then mask. With an empty mask even a value of all ones must leave
    // the register as it is.
    EXPECT_EQ(ownsSetMxcsrMasked(0xFFFF, 0), kMxcsrReset | kMxcsrRoundZero);
    EXPECT_EQ(ownsGetMxcsr(), kMxcsrReset | kMxcsrRoundZero) << "mask 0 changes nothing";
    // Bits 0x8000 and 0x40 are flush-to-zero and denormals-are-zero. Rounding goes from toward
    // zero (both field bits set) to down (one bit set), so the masked write has to clear a bit as
    // well as set some.
    EXPECT_EQ(ownsSetMxcsrMasked(0x8040 | kMxcsrRoundDown, 0x8040 | kMxcsrRoundMask), kMxcsrReset | kMxcsrRoundZero);
    EXPECT_EQ(ownsGetMxcsr(), kMxcsrReset | kMxcsrRoundDown | 0x8040);

    EXPECT_EQ(ownsResetMxcsr(), kMxcsrReset | kMxcsrRoundDown | 0x8040);
    EXPECT_EQ(ownsGetMxcsr(), kMxcsrReset);
}

TEST_F(Mxcsr, GuardsRestoreTheWholeRegister)
{
    // The second pass starts with the inexact flag already set, which shows that a guard restores
    // the flags it found and does not simply clear them.
    for (uint32_t callerFlags : {0u, 0x20u}) {
        ownsSetMxcsr(kMxcsrReset | kMxcsrRoundDown | callerFlags);
        {
            RoundModeGuard g(kMxcsrRoundZero);
            EXPECT_EQ(g.saved(), kMxcsrReset | kMxcsrRoundDown | callerFlags);
            EXPECT_EQ(ownsGetMxcsr() & kMxcsrRoundMask, kMxcsrRoundZero);
            raiseSseInexact();
            // Confirms that the work really raised the flag; otherwise the check after the scope
            // would pass without showing anything on the first pass.
            EXPECT_NE(ownsGetMxcsr() & 0x20, 0u);
        }
        EXPECT_EQ(ownsGetMxcsr(), kMxcsrReset | kMxcsrRoundDown | callerFlags) << "flags of the work do not leak";
        {
            // Unlike RoundModeGuard, this one loads a complete register value, so the caller's
            // flags and rounding are both gone inside the scope and return at its end.
            MxcsrGuard g(kMxcsrReset);
            EXPECT_EQ(ownsGetMxcsr(), kMxcsrReset);
            raiseSseInexact();
        }
        EXPECT_EQ(ownsGetMxcsr(), kMxcsrReset | kMxcsrRoundDown | callerFlags);
    }
}

TEST_F(Fpu, SetGetAndLoadControl)
{
    // The load replaces the whole word: 0x037F masks all six exceptions, with 64-bit precision and
    // rounding to nearest.
    ownsLoadFpuControl(0x037F);
    EXPECT_EQ(ownsGetFpuControl(), 0x037Fu);
    // Masked write: rounding toward zero, precision 53, inexact unmasked.
    EXPECT_EQ(ownsSetFpuControl(0x0E1F, 0x0F20), 0x037Fu);
    // 0x037F without the mask bits 0x0F20 leaves 0x005F, and 0x0E1F & 0x0F20 adds 0x0E00, giving
    // 0x0E5F. Inexact is now unmasked, so an x87 operation that rounds would trap; keep such
    // arithmetic out of the rest of this test.
    EXPECT_EQ(ownsGetFpuControl(), 0x0E5Fu);
    EXPECT_EQ(ownsSetFpuControl(0xFFFF, 0), 0x0E5Fu);
    EXPECT_EQ(ownsGetFpuControl(), 0x0E5Fu);
    // Only when the masked bits differ does anything change.
    EXPECT_EQ(ownsSetFpuControlIfChanged(0x0200, kFpuPrecisionMask), 0x0E5Fu);
    EXPECT_EQ(ownsGetFpuControl(), 0x0E5Fu);
    // The precision field moves from 0x200 to 0x300, so this time the word is written: 0x0E5F
    // becomes 0x0F5F. The return value is still the old word.
    EXPECT_EQ(ownsSetFpuControlIfChanged(0x0300, kFpuPrecisionMask), 0x0E5Fu);
    EXPECT_EQ(ownsGetFpuControl(), 0x0F5Fu);
}

TEST_F(Fpu, StatusFlagsAndTheirPortableForm)
{
    // All exceptions must be masked before the divisions below, so that they set flags and deliver
    // a result instead of trapping.
    ownsLoadFpuControl(0x037F);
    ownsGetClearFpuStatus();
    EXPECT_EQ(ownsGetFpuStatus() & kFpuExceptionMask, 0u);
    {
        volatile long double inf = gOneL / gZeroL; // zero divide (masked)
        EXPECT_TRUE(std::isinf(static_cast<long double>(inf)));
    }
    // Dividing by zero gives an exact infinity, so zero divide (0x4) stands alone, without
    // inexact.
    EXPECT_EQ(ownsGetFpuStatus() & kFpuExceptionMask, 0x4u);
    EXPECT_EQ(ownsGetFpuStatusPortable(), kPortableZeroDivide);
    {
        volatile long double q = gOneL / gThreeL; // inexact
        (void)q;
    }
    // The flags are sticky: the plain reads above did not clear the zero divide, so it is reported
    // together with the new inexact flag. This call returns both and then clears them.
    EXPECT_EQ(ownsGetClearFpuStatusPortable(), kPortableZeroDivide | kPortableInexact);
    EXPECT_EQ(ownsGetFpuStatus() & kFpuExceptionMask, 0u) << "flags cleared";
    EXPECT_EQ(ownsGetClearFpuStatus() & kFpuExceptionMask, 0u);
}

TEST(FpuPortable, EachBitMapsToItsPlace)
{
    struct Bit {
        uint32_t x87, portable;
    };
    // Five exception bits run in opposite orders, from x87 0x1 to portable 0x10 down to x87 0x20
    // to portable 0x01. The denormal bit sits apart at 0x80000. 0xC00 is listed besides its two
    // single bits to check the rounding field as a whole.
    const Bit control[] = {{0x1, 0x10},    {0x2, 0x80000}, {0x4, 0x08},   {0x8, 0x04},    {0x10, 0x02},
                           {0x20, 0x01},   {0x1000, 0x40000}, {0x400, 0x100}, {0x800, 0x200}, {0xC00, 0x300}};
    for (const auto& b : control) {
        // Precision bits 0x300 are 64-bit, the portable 0.
        EXPECT_EQ(ownsFpuControlToPortable(b.x87 | 0x300), b.portable) << std::hex << b.x87;
        EXPECT_EQ(ownsFpuControlFromPortable(b.portable, 0), b.x87 | 0x300) << std::hex << b.x87;
    }
    EXPECT_EQ(ownsFpuControlToPortable(0x200), kPortablePrecision53);
    EXPECT_EQ(ownsFpuControlToPortable(0x000), kPortablePrecision24);
    EXPECT_EQ(ownsFpuControlToPortable(0x100), 0u) << "the reserved precision reads as 64-bit";
    EXPECT_EQ(ownsFpuControlFromPortable(kPortablePrecision53, 0), 0x200u);
    EXPECT_EQ(ownsFpuControlFromPortable(kPortablePrecision24, 0), 0x000u);
    // With both bits of 0x30000 set the result is the same x87 field as for kPortablePrecision24.
    EXPECT_EQ(ownsFpuControlFromPortable(0x30000, 0), 0x000u);
    const Bit status[] = {{0x1, 0x10}, {0x2, 0x80000}, {0x4, 0x08}, {0x8, 0x04}, {0x10, 0x02}, {0x20, 0x01}};
    // 0x3800 is the stack-top field of the x87 status word. It is no exception flag, so the
    // conversion must drop it.
    for (const auto& b : status)
        EXPECT_EQ(ownsFpuStatusToPortable(b.x87 | 0x3800), b.portable) << std::hex << b.x87;

    // Every meaningful control word survives the round trip; only the
    // reserved precision becomes 64-bit. Reserved bits come from `keep`.
    for (uint32_t cw = 0; cw < 0x2000; ++cw) {
        // 0x1F3F drops bits 6 and 7, which have no portable counterpart. For cw 0x017F this leaves
        // 0x013F; `keep` adds 0x40 to make 0x017F, and the reserved precision 0x100 then turns
        // into 0x300, so 0x037F is expected.
        const uint32_t meaningful = cw & 0x1F3F;
        uint32_t want = meaningful | 0x40;
        if ((want & 0x300) == 0x100)
            want |= 0x300;
        ASSERT_EQ(ownsFpuControlFromPortable(ownsFpuControlToPortable(meaningful), 0x40), want) << std::hex << cw;
    }
}

TEST_F(Fpu, ControlPortableCombinesUnderTheMask)
{
    // The words cover 64-bit, 24-bit and reserved precision and several rounding modes. Some leave
    // exceptions unmasked, so the loop does no x87 arithmetic.
    for (uint32_t cw : {0x037Fu, 0x007Fu, 0x0C72u, 0x1B40u, 0x017Fu}) {
        ownsLoadFpuControl(cw);
        const uint32_t portable = ownsFpuControlToPortable(cw);
        EXPECT_EQ(ownsControlFpuPortable(0xFFFFFFFF, 0), portable) << std::hex << cw;
        uint32_t want = cw;
        if ((want & 0x300) == 0x100)
            want |= 0x300;
        // A zero mask still sends the word through the portable form and back, so 0x017F comes out
        // as 0x037F.
        EXPECT_EQ(ownsGetFpuControl(), want) << "mask 0 keeps the word, " << std::hex << cw;
    }
    ownsLoadFpuControl(0x037F);
    // Round up and unmask overflow; nothing else moves.
    EXPECT_EQ(ownsControlFpuPortable(0x200, 0x300 | kPortableOverflow), ownsFpuControlToPortable(0x037F));
    // Rounding up sets 0x0800 and unmasking overflow clears 0x0008: 0x037F becomes 0x0B77.
    EXPECT_EQ(ownsGetFpuControl(), 0x0B77u);
}

TEST_F(Fpu, PrecisionGuardRaisesAndRestores)
{
    // 1 + 2^-60 is exact with 64-bit mantissas only.
    const auto excess = [] { return static_cast<long double>((gOneL + gTinyL) - gOneL); };
    for (uint32_t callerFlags : {0u, 1u}) {
        ownsLoadFpuControl(0x0E7F); // 53-bit precision, toward zero
        ownsGetClearFpuStatus();
        if (callerFlags) {
            volatile long double inf = gOneL / gZeroL;
            (void)inf;
        }
        // At 53 bits the sum rounds back to 1, so nothing remains. That rounding also raises
        // inexact, which is why the flags are cleared next when the caller is meant to have none.
        EXPECT_EQ(excess(), 0.0L);
        if (!callerFlags)
            ownsGetClearFpuStatus();
        const uint32_t statusBefore = ownsGetFpuStatus() & 0xFF;
        {
            FpuPrecisionGuard g;
            EXPECT_EQ(g.saved(), 0x0E7Fu);
            // Only the precision field is raised, 0x0E7F to 0x0F7F; rounding toward zero stays in
            // force inside the scope.
            EXPECT_EQ(ownsGetFpuControl(), 0x0F7Fu);
            EXPECT_EQ(excess(), 0x1p-60L);
            // The excess computation is exact at 64 bits and raises nothing, so a division is
            // needed to give the guard a flag to remove.
            volatile long double q = gOneL / gThreeL; // raises inexact
            (void)q;
        }
        EXPECT_EQ(ownsGetFpuControl(), 0x0E7Fu);
        EXPECT_EQ(ownsGetFpuStatus() & 0xFF, statusBefore) << "the caller's flags, no more";
        EXPECT_EQ(excess(), 0.0L);
    }
}

TEST(Classify64f, NaNAndFinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    double snan;
    // All exponent bits set, a nonzero mantissa and a clear top mantissa bit make a signalling
    // NaN. It is copied in as bytes, so no arithmetic can turn it quiet.
    const uint64_t snanBits = 0x7FF0000000000001ull;
    std::memcpy(&snan, &snanBits, 8);
    struct Case {
        double x;
        int nan, finite;
    };
    // Denormals have a zero exponent field and must still count as finite. Infinities are the one
    // kind that is neither NaN nor finite.
    const Case cases[] = {{0.0, 0, 1},   {-0.0, 0, 1},  {1.0, 0, 1},    {0x1p-1074, 0, 1}, {-0x1p-1060, 0, 1},
                          {1.7e308, 0, 1}, {inf, 0, 0},  {-inf, 0, 0},   {std::nan(""), 1, 0}, {-std::nan(""), 1, 0},
                          {snan, 1, 0},    {-snan, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ownsIsNaN_64f(c.x), c.nan) << c.x;
        EXPECT_EQ(ownsIsFinite_64f(c.x), c.finite) << c.x;
    }
}

TEST(Probes, AgreeWithTheCompilersFeatureTests)
{
    __builtin_cpu_init();
    EXPECT_EQ(ownsHasCpuid(), 1);
    EXPECT_EQ(ownsProbeLeaf1Edx23(), __builtin_cpu_supports("mmx") ? 1 : 0);
    EXPECT_EQ(ownsProbeLeaf1Edx25(), __builtin_cpu_supports("sse") ? 1 : 0);
    EXPECT_EQ(ownsProbeLeaf1Edx26(), __builtin_cpu_supports("sse2") ? 1 : 0);
    EXPECT_EQ(ownsProbeLeaf1Ecx0(), __builtin_cpu_supports("sse3") ? 1 : 0);
    EXPECT_EQ(ownsProbeLeaf1Ecx9(), __builtin_cpu_supports("ssse3") ? 1 : 0);
    EXPECT_EQ(ownsProbeLeaf1Ecx19(), __builtin_cpu_supports("sse4.1") ? 1 : 0);
    EXPECT_EQ(ownsProbeLeaf1Ecx20(), __builtin_cpu_supports("sse4.2") ? 1 : 0);
    // AVX needs the operating system to save the wide registers as well as the processor to have
    // them, and the compiler's test takes both into account.
    EXPECT_EQ(ownsProbe256BitState(), __builtin_cpu_supports("avx") ? 1 : 0);
    if (!__builtin_cpu_supports("avx512f")) {
        EXPECT_EQ(ownsProbe512BitState(), 0);
    }
    EXPECT_EQ(ownsProbeLeaf1Edx4(), 1) << "every 64-bit processor has the counter";
    EXPECT_EQ(ownsProbe64BitMode(), 1);
    EXPECT_GE(ownsGetCoresPerPackage(), 1);
    EXPECT_LE(ownsGetCoresPerPackage(), 64);

    // Denormals-are-zero: the probe and zylcore's switch agree.
    const uint32_t saved = ownsGetMxcsr();
    // The switch changes MXCSR, and this test has no fixture to restore it, so the register is put
    // back before the probe runs.
    const int dazWorks = zylSetDenormAreZeros(1) == StatusOk;
    ownsSetMxcsr(saved);
    EXPECT_EQ(ownsProbeDenormalsAreZero(), dazWorks);
}

TEST(Probes, CpuInfoMatchesTheProbes)
{
    CpuInfo info;
    // A known byte pattern makes a field that ownsGetCpuInfo does not write recognisable
    // afterwards.
    std::memset(&info, 0x5A, sizeof info);
    ownsGetCpuInfo(&info);
    EXPECT_EQ(info.unused, 0x5A5A5A5A) << "left alone";
    EXPECT_EQ(info.leaf1Edx23, ownsProbeLeaf1Edx23());
    EXPECT_EQ(info.leaf1Edx25, ownsProbeLeaf1Edx25());
    EXPECT_EQ(info.leaf1Edx26, ownsProbeLeaf1Edx26());
    EXPECT_EQ(info.multiThread, ownsProbeMultiThread());
    EXPECT_EQ(info.leaf1Ecx0, ownsProbeLeaf1Ecx0());
    EXPECT_EQ(info.mode64, ownsProbe64BitMode());
    EXPECT_EQ(info.leaf1Ecx9, ownsProbeLeaf1Ecx9());
    EXPECT_EQ(info.coresPerPackage, ownsGetCoresPerPackage());
    EXPECT_EQ(info.leaf1Ecx19, ownsProbeLeaf1Ecx19());
    EXPECT_EQ(info.leaf1Ecx20, ownsProbeLeaf1Ecx20());
    EXPECT_EQ(info.leaf1Ecx22, ownsProbeLeaf1Ecx22());
    // This holds in one direction: usable 256-bit state implies both CPUID bits, but the bits can
    // be set while the system has not enabled that state.
    if (ownsProbe256BitState()) {
        EXPECT_TRUE(info.leaf1Ecx27 && info.leaf1Ecx28);
    }
    EXPECT_EQ(info.featuresEdx >> 23 & 1, info.leaf1Edx23);
    EXPECT_GE(info.family, 1);
    EXPECT_LE(info.type, 3);
    EXPECT_LE(info.extModel, 15);
}

TEST(Probes, VendorComparison)
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    ASSERT_TRUE(__get_cpuid(0, &a, &b, &c, &d));
    char id[13] = {};
    // CPUID leaf 0 spells the vendor in the order EBX, EDX, ECX, hence the unusual copy order. The
    // thirteenth byte of `id` stays zero as the terminator.
    std::memcpy(id, &b, 4);
    std::memcpy(id + 4, &d, 4);
    std::memcpy(id + 8, &c, 4);
    EXPECT_EQ(ownsTestCpuVendor(id), 1);
    std::string other = id;
    // One flipped bit, which for a letter changes just its case, must already break the match. The
    // 11-character prefix below must fail too.
    other[5] ^= 0x20;
    EXPECT_EQ(ownsTestCpuVendor(other.c_str()), 0);
    EXPECT_EQ(ownsTestCpuVendor(std::string(id, 11).c_str()), 0);
    EXPECT_EQ(ownsTestCpuVendor(nullptr), 0);
}

TEST(Probes, CacheSizeFromLeaf2Descriptors)
{
    // The pair {0, 0} ends the table. The entry for 0x01 is bait: a lookup that took the count
    // byte in EAX for a descriptor would return 111.
    const CacheDescriptor table[] = {{0x2C, 32768}, {0x49, 4194304}, {0x0D, 16384}, {0x01, 111}, {0, 0}};
    const CacheDescriptor empty[] = {{0, 0}, {0x2C, 32768}};
    struct Case {
        CpuidRegs regs;
        int32_t want;
    };
    const Case cases[] = {
        {{0x00000001, 0, 0, 0x0000002C}, 32768},   // found in EDX
        {{0x0D000001, 0, 0x49000000, 0}, 4194304}, // table order decides, not register order
        {{0x0D000001, 0, 0, 0}, 16384},
        {{0x00000001, 0x8000002C, 0, 0}, -1},      // bit 31: an empty register
        {{0x80490001, 0, 0, 0}, -1},               // EAX itself empty
        {{0x00000001, 0, 0, 0}, -1},               // the iteration count is not a descriptor
        {{0x00002C02, 0, 0, 0}, -1},               // leaf 2 would need two reads
        {{0x00000001, 0x00FF0000, 0, 0x00000A00}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ownsCacheSizeFromLeaf2(c.regs, table), c.want) << std::hex << c.regs.eax << " " << c.regs.ebx << " "
                                                                 << c.regs.ecx << " " << c.regs.edx;
    // The terminator comes first here, so the entry behind it must not be found although EDX holds
    // 0x2C.
    EXPECT_EQ(ownsCacheSizeFromLeaf2({0x0000001, 0, 0, 0x2C}, empty), -1);
    EXPECT_EQ(ownsCacheSizeFromDescriptors(empty), -1);
    const int32_t real = ownsCacheSizeFromDescriptors(table);
    // The result depends on the processor, so any size in the table or -1 is accepted, but 111 is
    // not.
    EXPECT_TRUE(real == -1 || real == 32768 || real == 4194304 || real == 16384);
}

TEST(Probes, TimeStampCounterMovesForward)
{
    uint64_t last = ownsReadTsc();
    for (int i = 0; i < 200; ++i) {
        // Elements of a braced list are evaluated from left to right, so the five reads happen in
        // array order and each can be compared with the one before.
        const uint64_t t[5] = {ownsReadTsc(), ownsReadTscSerialFirst(), ownsReadTscSerialAfter(),
                               ownsReadTscpSerialFirst(), ownsReadTscpSerialAfter()};
        for (uint64_t v : t) {
            ASSERT_GE(v, last);
            last = v;
        }
    }
    EXPECT_GT(ownsReadTscSerialFirst(), ownsReadTsc() - 1);
}
