// The signal library's vector-math records and entry points, and the
// twiddle sine and cosine kernels.
#include "signal/fp/fpcontrol.h"
#include "signal/vm/records.h"
#include "signal/vm/twiddle.h"
#include "signal/vm/vmcalls.h"

#include "vmath/arith/arith.h"
#include "vmath/exp/exp.h"
#include "vmath/invtrig/invtrig.h"
#include "vmath/log/log.h"
#include "vmath/pow/pow.h"
#include "vmath/root/root.h"
#include "vmath/trig/trig.h"
#include "vmath/ulp.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using vmtest::bitsOf;
using vmtest::floatFromBits;

namespace {

// Each slot of our record holds the kernel the vector-math library's record
// of the same function holds in the same slot.
template <class R1, class R2>
void expectSameKernels(const R1& ours, const R2& theirs, const char* name)
{
    // The two record types may declare their kernels differently, so the addresses are compared as
    // plain pointers.
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(reinterpret_cast<const void*>(ours.kernel[s]), reinterpret_cast<const void*>(theirs.kernel[s]))
            << name << " slot " << s;
}

} // namespace

TEST(VmRecords, SlotsAndFigures)
{
    expectSameKernels(ownsVmRecordCbrt_32f, ownVmRecordCbrt_32f, "Cbrt_32f");
    expectSameKernels(ownsVmRecordSinCos_32f, ownVmRecordSinCos_32f, "SinCos_32f");
    expectSameKernels(ownsVmRecordExp_32f, ownVmRecordExp_32f, "Exp_32f");
    expectSameKernels(ownsVmRecordExp_64f, ownVmRecordExp_64f, "Exp_64f");
    expectSameKernels(ownsVmRecordSqrt_64f, ownVmRecordSqrt_64f, "Sqrt_64f");
    expectSameKernels(ownsVmRecordLn_64f, ownVmRecordLn_64f, "Ln_64f");
    expectSameKernels(ownsVmRecordSinCos_64f, ownVmRecordSinCos_64f, "SinCos_64f");
    expectSameKernels(ownsVmRecordLn_32f, ownVmRecordLn_32f, "Ln_32f");
    expectSameKernels(ownsVmRecordAbs_64fc, ownVmRecordAbs_64fc, "Abs_64fc");
    expectSameKernels(ownsVmRecordSin_32f, ownVmRecordSin_32f, "Sin_32f");
    expectSameKernels(ownsVmRecordSin_64f, ownVmRecordSin_64f, "Sin_64f");
    expectSameKernels(ownsVmRecordCos_32f, ownVmRecordCos_32f, "Cos_32f");
    expectSameKernels(ownsVmRecordAtan_32f, ownVmRecordAtan_32f, "Atan_32f");
    expectSameKernels(ownsVmRecordAtan_64f, ownVmRecordAtan_64f, "Atan_64f");
    expectSameKernels(ownsVmRecordPowx_64f, ownVmRecordPowx_64f, "Powx_64f");
    expectSameKernels(ownsVmRecordAtan2_32f, ownVmRecordAtan2_32f, "Atan2_32f");
    expectSameKernels(ownsVmRecordAtan2_64f, ownVmRecordAtan2_64f, "Atan2_64f");
    // Slot 2 of the hyperbolic sine and of the double cosine holds slot 0.
    EXPECT_EQ(ownsVmRecordSinh_64f.kernel[2], ownsVmRecordSinh_64f.kernel[0]);
    EXPECT_EQ(ownsVmRecordSinh_64f.kernel[1], ownVmSinh_64f_A53);
    EXPECT_EQ(ownsVmRecordCos_64f.kernel[2], ownsVmRecordCos_64f.kernel[0]);
    EXPECT_EQ(ownsVmRecordCos_64f.kernel[1], ownVmCos_64f_A53);
    EXPECT_EQ(ownsVmRecordCosh_64f.kernel[2], ownVmCosh_64f_A26);
    // The twiddle kernels have no counterpart in the vector-math library, so their slots are
    // checked against the kernels by name.
    EXPECT_EQ(ownsVmRecordTwiddleSin_32f.kernel[1], ownsTwiddleSin_32f_A24);
    EXPECT_EQ(ownsVmRecordTwiddleCos_32f.kernel[2], ownsTwiddleCos_32f_A11);
    EXPECT_EQ(ownsVmRecordExp_32f.cost[0], 0.611f);
    EXPECT_EQ(ownsVmRecordTwiddleCos_32f.cost[1], 1.563f);
    EXPECT_EQ(ownsVmRecordPowx_64f.cost[2], 4.217f);
    EXPECT_EQ(ownsVmRecordAtan2_64f.cost[0], 4.653f);
    // This has to stop the test on failure, because the loop below reads 22 entries.
    ASSERT_EQ(ownsVmFunctionTableSize, 22);
    const char* const order[22] = {"Atan_32f",  "Atan_64f", "Cbrt_32f",  "SinCos_32f", "Exp_32f",        "Exp_64f",
                                   "Powx_64f",  "Sqrt_64f", "Ln_64f",    "SinCos_64f", "Sinh_64f",       "Cosh_64f",
                                   "Ln_32f",    "Abs_64fc", "Atan2_32f", "Atan2_64f",  "Cos_64f",        "Sin_32f",
                                   "Sin_64f",   "Cos_32f",  "TwiddleSin_32f", "TwiddleCos_32f"};
    for (int i = 0; i < 22; ++i)
        EXPECT_STREQ(ownsVmFunctionTable[i].name, order[i]) << "record " << i;
    for (int i = 0; i < ownsVmFunctionTableSize; ++i) {
        const auto& e = ownsVmFunctionTable[i];
        EXPECT_TRUE(e.filled()) << e.name;
        const bool shared = std::string(e.name) == "Sinh_64f" || std::string(e.name) == "Cos_64f";
        // Slots 0 and 2 must match for the two shared records and differ for the rest, so a wrong
        // kernel in either slot shows up in both directions.
        EXPECT_EQ(e.sameKernel(0, 2), shared) << e.name;
        EXPECT_FALSE(e.sameKernel(0, 1)) << e.name;
        if (!shared) {
            // Where the three kernels differ, slot 1 must cost the most and slot 2 the least. The
            // shared records are left out of this check.
            EXPECT_TRUE(e.cost[1] >= e.cost[0] && e.cost[0] >= e.cost[2]) << e.name;
        }
    }
}

// Entry points pass the kernel's own checks and results through.
TEST(VmRecords, EntriesReachTheirKernels)
{
    float x[3] = {0.5f, 1.0f, 2.0f}, a[3], b[3];
    EXPECT_EQ(ownsVmCallExp_32f_A21(x, a, 0), StatusBadSize);
    EXPECT_EQ(ownsVmCallExp_32f_A21(nullptr, a, 3), StatusNullPointer);
    ASSERT_EQ(ownsVmCallExp_32f_A21(x, a, 3), StatusOk);
    ASSERT_EQ(ownVmExp_32f_A21(x, b, 3), StatusOk);
    // The entry and the kernel must agree bit for bit, not just within a tolerance.
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
    ASSERT_EQ(ownsVmCallSin_32f_A24(x, a, 3), StatusOk);
    ASSERT_EQ(ownVmSin_32f_A24(x, b, 3), StatusOk);
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
    double d[2] = {0.25, 3.0}, e[2], f[2];
    ASSERT_EQ(ownsVmCallCos_64f_A26(d, e, 2), StatusOk);
    // The A26 entry is compared with the A50 kernel, in keeping with the double cosine record,
    // whose slots 0 and 2 hold the same kernel.
    ASSERT_EQ(ownVmCos_64f_A50(d, f, 2), StatusOk);
    EXPECT_EQ(std::memcmp(e, f, sizeof e), 0);
    ASSERT_EQ(ownsVmCallLn_64f_A53(d, e, 2), StatusOk);
    ASSERT_EQ(ownVmLn_64f_A53(d, f, 2), StatusOk);
    EXPECT_EQ(std::memcmp(e, f, sizeof e), 0);
    ASSERT_EQ(ownsVmCallAtan_32f_A21(x, a, 3), StatusOk);
    ASSERT_EQ(ownVmAtan_32f_A21(x, b, 3), StatusOk);
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
    // The ordinates first: atan2(0.5, 1) is not atan2(1, 0.5).
    ASSERT_EQ(ownsVmCallAtan2_32f_A21(x, x + 1, a, 2), StatusOk);
    ASSERT_EQ(ownVmAtan2_32f_A21(x, x + 1, b, 2), StatusOk);
    EXPECT_EQ(std::memcmp(a, b, 2 * sizeof(float)), 0);
    // atan2(0.5, 1) is about 0.464, while swapped arguments would give about 1.107, so this
    // catches an exchange that both calls might share.
    EXPECT_LT(a[0], 0.5f);
    EXPECT_EQ(ownsVmCallAtan2_32f_A21(x, nullptr, a, 2), StatusNullPointer);
    ASSERT_EQ(ownsVmCallAtan_64f_A50(d, e, 2), StatusOk);
    ASSERT_EQ(ownVmAtan_64f_A50(d, f, 2), StatusOk);
    EXPECT_EQ(std::memcmp(e, f, sizeof e), 0);
    // d holds two values, so with d + 1 as the abscissas there is room for a single element.
    ASSERT_EQ(ownsVmCallAtan2_64f_A50(d, d + 1, e, 1), StatusOk);
    ASSERT_EQ(ownVmAtan2_64f_A50(d, d + 1, f, 1), StatusOk);
    EXPECT_EQ(e[0], f[0]);
    ASSERT_EQ(ownsVmCallPowx_64f_A53(d, 1.5, e, 2), StatusOk);
    ASSERT_EQ(ownVmPowx_64f_A53(d, 1.5, f, 2), StatusOk);
    EXPECT_EQ(std::memcmp(e, f, sizeof e), 0);
    // 0.25 to the power 1.5 is exactly 0.125, so equality is a fair demand.
    EXPECT_EQ(e[0], 0.125);
    EXPECT_EQ(ownsVmCallPowx_64f_A53(d, 1.5, e, 0), StatusBadSize);
    EXPECT_EQ(ownsVmCallTwiddleSin_32f_A24(x, a, -1), StatusBadSize);
    ASSERT_EQ(ownsVmCallTwiddleCos_32f_A24(x, a, 3), StatusOk);
    ASSERT_EQ(ownsTwiddleCos_32f_A24(x, b, 3), StatusOk);
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
}

// ---- twiddle kernels ---------------------------------------------------------------------

namespace {

using Kernel = StatusCode (*)(const float*, float*, int32_t);
// The index is the slot number used by the records: slot 1 is the A24 kernel and slot 2 the A11
// one.
const Kernel kSin[3] = {ownsTwiddleSin_32f_A21, ownsTwiddleSin_32f_A24, ownsTwiddleSin_32f_A11};
const Kernel kCos[3] = {ownsTwiddleCos_32f_A21, ownsTwiddleCos_32f_A24, ownsTwiddleCos_32f_A11};

float one(Kernel k, float x)
{
    float r;
    // The status is dropped, so this helper also serves arguments that raise a warning.
    k(&x, &r, 1);
    return r;
}

} // namespace

TEST(Twiddle, GoldenValues)
{
    const float pi4 = floatFromBits(0x3F490FDB);
    EXPECT_EQ(bitsOf(one(kSin[0], pi4)), 0x3F3504F3u);
    EXPECT_EQ(bitsOf(one(kSin[1], pi4)), 0x3F3504F3u);
    // 0x3F350A48 is 1365 float steps above the value of the other slots, a relative error of about
    // 1.15e-4. That is within the 1.6e-4 the accuracy test allows slot 2.
    EXPECT_EQ(bitsOf(one(kSin[2], pi4)), 0x3F350A48u);
    for (int s = 0; s < 3; ++s) {
        // The first argument is 1e10. The second is 524288.0625, the first float above 2^19, where
        // slots 0 and 1 change to the long path.
        EXPECT_EQ(bitsOf(one(kSin[s], floatFromBits(0x501502F9))), 0xBEF99A64u) << s;
        EXPECT_EQ(bitsOf(one(kSin[s], floatFromBits(0x49000001))), 0x3E6A5BF4u) << s;
        EXPECT_EQ(bitsOf(one(kSin[s], 0.0f)), 0u);
        EXPECT_EQ(bitsOf(one(kSin[s], -0.0f)), 0x80000000u);
        // Besides both zeros, these are the smallest positive denormal and the negative denormal
        // of largest magnitude.
        for (float z : {0.0f, -0.0f, floatFromBits(1), floatFromBits(0x807FFFFF)})
            EXPECT_EQ(one(kCos[s], z), 1.0f) << s;
    }
    // The argument is the first float above 10000, the limit of the short path in slot 2.
    EXPECT_EQ(bitsOf(one(kSin[2], floatFromBits(0x461C4001))), 0xBE9CF359u); // long path in slot 2
    // Denormals: slots 0 and 1 give x itself, slot 2 x * 0.9998853 rounded.
    EXPECT_EQ(bitsOf(one(kSin[0], floatFromBits(0x007FFFFF))), 0x007FFFFFu);
    EXPECT_EQ(bitsOf(one(kSin[1], floatFromBits(0x007FFFFF))), 0x007FFFFFu);
    // 8388607 * 0.9998853 is about 8387644.8, which rounds to 8387645, or 0x007FFC3D.
    EXPECT_EQ(bitsOf(one(kSin[2], floatFromBits(0x007FFFFF))), 0x007FFC3Du);
    // Cosine: exactly 1 below 2^-24 in slots 0 and 2; slot 2 just below 1 at 2^-24.
    EXPECT_EQ(one(kCos[0], 0x1p-25f), 1.0f);
    EXPECT_EQ(one(kCos[2], 0x1p-25f), 1.0f);
    EXPECT_LT(one(kCos[2], 0x1p-24f), 1.0f);
}

TEST(Twiddle, SpecialValuesAndStatus)
{
    const float inf = std::numeric_limits<float>::infinity();
    for (int s = 0; s < 3; ++s) {
        for (const Kernel* k : {kSin, kCos}) {
            // An ordinary value, both infinities and a signalling NaN share one call, so the
            // warning must come back even though the first element is normal.
            float v[4] = {1.0f, inf, floatFromBits(0x7FA12345), -inf}, r[4];
            EXPECT_EQ(k[s](v, r, 4), StatusWarnDomain);
            // Both infinities give the same default NaN, whatever their sign.
            EXPECT_EQ(bitsOf(r[1]), 0xFFC00000u);
            EXPECT_EQ(bitsOf(r[2]), 0x7FE12345u); // quieted, payload kept
            EXPECT_EQ(bitsOf(r[3]), 0xFFC00000u);
            // A quiet NaN passes through with its bits unchanged and raises no warning.
            float w[2] = {2.0f, floatFromBits(0xFFC00001)};
            EXPECT_EQ(k[s](w, r, 2), StatusOk);
            EXPECT_EQ(bitsOf(r[1]), 0xFFC00001u);
            EXPECT_EQ(k[s](w, r, 0), StatusBadSize);
            EXPECT_EQ(k[s](nullptr, r, 0), StatusBadSize); // the length first
            EXPECT_EQ(k[s](w, nullptr, 1), StatusNullPointer);
        }
    }
}

#if defined(ZYL_HAVE_MPFR)
TEST(Twiddle, Accuracy)
{
    std::mt19937_64 g(99);
    // The 0 for slot 2 is a filler: that slot is judged by relative error against relBound2, not
    // in units in the last place.
    const double sinBound[3] = {2.5, 1.0, 0}, relBound2 = 1.6e-4;
    for (int s = 0; s < 3; ++s) {
        vmtest::WorstError<float> ws, wc, wl;
        for (int i = 0; i < 12000; ++i) {
            float x;
            if (i % 4 == 3)
                x = vmtest::randomInBinades<float>(20, 127, g); // long path
            else
                x = vmtest::randomInBinades<float>(-30, s == 2 ? 13 : 19, g);
            vmtest::VmRef a(600), e(200);
            mpfr_set_flt(a, x, MPFR_RNDN);
            mpfr_sin(e, a, MPFR_RNDN);
            const float rs = one(kSin[s], x);
            // The cosine overwrites its own argument, so it has to come after the sine has read a.
            mpfr_cos(a, a, MPFR_RNDN);
            const float rc = one(kCos[s], x);
            // The path is judged from the value drawn, not from i, and the limit depends on the
            // slot: 10000 in slot 2, 524288 in the others.
            const bool longPath = std::fabs(x) > (s == 2 ? 10000.0f : 524288.0f);
            if (longPath) {
                wl.take(vmtest::ulpError(rs, e), x);
                wl.take(vmtest::ulpError(rc, a), x);
            } else if (s < 2) {
                ws.take(vmtest::ulpError(rs, e), x);
                wc.take(vmtest::ulpError(rc, a), x);
            } else {
                // Dividing by relBound2 scales the error so that 1.0 stands for 1.6e-4, and one
                // limit of 1.0 then fits slot 2.
                ws.take(vmtest::relError(rs, e) / relBound2, x);
                wc.take(vmtest::relError(rc, a) / relBound2, x);
            }
        }
        EXPECT_LE(wl.error, 1.0) << "slot " << s << " long path at " << vmtest::showBits(wl.arg);
        const double bound = s < 2 ? sinBound[s] : 1.0;
        EXPECT_LE(ws.error, bound) << "slot " << s << " sine at " << vmtest::showBits(ws.arg);
        EXPECT_LE(wc.error, bound) << "slot " << s << " cosine at " << vmtest::showBits(wc.arg);
    }
}
#endif

TEST(Twiddle, SymmetryLengthsAndInPlace)
{
    std::mt19937_64 g(5);
    std::vector<float> v(100);
    for (auto& x : v)
        x = vmtest::randomInBinades<float>(-20, 30, g);
    // Index 7 falls inside the first 16 elements and is part of each length from 15 up; index 60
    // is reached by length 100 alone.
    v[7] = std::numeric_limits<float>::infinity();
    v[60] = std::nanf("");
    for (int s = 0; s < 3; ++s)
        for (const Kernel* k : {kSin, kCos}) {
            // The lengths sit on and beside 16 and 32, with 1 and 100 as a single element and a
            // longer run.
            for (int len : {1, 15, 16, 17, 31, 32, 33, 100}) {
                std::vector<float> r(static_cast<size_t>(len));
                k[s](v.data(), r.data(), len);
                for (int i = 0; i < len; ++i)
                    ASSERT_TRUE(vmtest::sameValue(r[i], one(k[s], v[i]), true)) << "len " << len << " at " << i;
                auto io = std::vector<float>(v.begin(), v.begin() + len);
                k[s](io.data(), io.data(), len);
                // Writing over the input must give the same bytes as a separate destination, NaN
                // results included.
                ASSERT_EQ(std::memcmp(io.data(), r.data(), size_t(len) * 4), 0);
            }
            for (float x : v) {
                // Both infinities return the same NaN bits, so the sign rule for sine below would
                // not hold for them.
                if (!std::isfinite(x))
                    continue;
                const float a = one(k[s], x), b = one(k[s], -x);
                // k points at one of the two tables, so comparing it with kSin tells the odd
                // function from the even one.
                if (k == kSin)
                    ASSERT_EQ(bitsOf(b), bitsOf(-a)) << x;
                else
                    ASSERT_EQ(bitsOf(b), bitsOf(a)) << x;
            }
        }
}

// The caller's MXCSR comes back exactly (flags too, also with a raised
// invalid flag) and its settings do not change the results; the caller's
// x87 control word and flags survive a call that met special elements.
TEST(Twiddle, CallersFloatingPointState)
{
    // A denormal, an ordinary value, an infinity and a long-path argument, so that a leaked flush,
    // rounding or trap setting would have something to act on.
    const float v[4] = {1e-40f, 0.7f, std::numeric_limits<float>::infinity(), 1e10f};
    float want[4], got[4];
    kSin[1](v, want, 4);
    const unsigned saved = _mm_getcsr();
    // The first value is the default with the invalid flag raised. The second rounds toward zero
    // and treats denormals as zero, on input and output. The third unmasks the invalid exception
    // and has the inexact flag set.
    for (unsigned caller : {0x1F80u | 0x01u, 0x7F80u | 0x8040u, (0x1F80u & ~0x80u) | 0x20u}) {
        _mm_setcsr(caller);
        kSin[1](v, got, 4);
        const unsigned after = _mm_getcsr();
        // The register is read first and restored at once, so the comparisons do not run under the
        // caller's test setting.
        _mm_setcsr(saved);
        EXPECT_EQ(after, caller);
        EXPECT_EQ(std::memcmp(got, want, sizeof got), 0);
    }
    const uint32_t cw = ownsGetFpuControl();
    // The low six bits are the exception masks. Clearing them and setting 0x3E leaves just the
    // invalid exception unmasked, and the infinity in v would raise it if the kernel computed
    // under this word.
    ownsLoadFpuControl((cw & ~0x3Fu) | 0x3Eu); // invalid unmasked
    const uint32_t callerCw = ownsGetFpuControl();
    kCos[0](v, got, 4);
    const uint32_t afterCw = ownsGetFpuControl();
    // The original word is loaded again before the check, so the unmasked exception cannot reach
    // later tests.
    ownsLoadFpuControl(cw);
    EXPECT_EQ(afterCw, callerCw);
}
