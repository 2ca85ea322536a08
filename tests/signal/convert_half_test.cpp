// Half-precision conversions, on both paths (the conversion instructions and
// the integer emulation), against references built from the definition of
// the format.
#include "zylsignal.h"

#include "common/core_spy.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using zyltest::Guarded;
using zyltest::HideFeatures;

namespace {

// Tests compare results through the bit pattern because float equality is too weak here: a NaN
// differs from itself, and -0.0 equals +0.0.
uint32_t bitsOf(float x)
{
    uint32_t b;
    std::memcpy(&b, &x, 4);
    return b;
}
// The inverse of bitsOf. Callers pass arbitrary patterns, so the result may be a NaN, an infinity
// or a denormal.
float floatOf(uint32_t b)
{
    float x;
    std::memcpy(&x, &b, 4);
    return x;
}

// The value of a finite half, from its fields.
double halfValue(uint16_t h)
{
    // The fields are a 5-bit exponent with bias 15 and a 10-bit fraction. An exponent of 31 gets
    // no special treatment, so the caller must sort out infinities and NaNs first: 0x7C00 would
    // come back as 65536.
    const int e = (h >> 10) & 31, f = h & 1023;
    // With the hidden bit the significand is the integer 1024 + f, hence e - 15 - 10 as the power
    // of two: 0x3C00 has e = 15 and f = 0, giving 1024 * 2^-10 = 1. A zero exponent has no hidden
    // bit and a fixed scale, so 0x0001 is 2^-24.
    const double m = e ? std::ldexp(1024 + f, e - 25) : std::ldexp(f, -24);
    return (h & 0x8000) ? -m : m;
}

bool halfIsNaN(uint16_t h)
{
    // Without the sign, 0x7C00 is infinity and whatever lies above it has exponent 31 with a
    // non-zero fraction.
    return (h & 0x7FFF) > 0x7C00;
}

// The widened pattern: the exact value; infinities; NaN quieted with the
// fraction on top.
uint32_t refWiden(uint16_t h)
{
    const uint32_t sign = uint32_t(h & 0x8000) << 16;
    // Shifting by 13 puts the 10-bit fraction at the top of the 23-bit one. The quiet bit is added
    // for a non-zero fraction only, since it would turn infinity into a NaN. For 0x7D01 the
    // fraction 0x101 becomes 0x202000, and with 0x7F800000 and 0x400000 the result is 0x7FE02000.
    if ((h & 0x7C00) == 0x7C00)
        return sign | 0x7F800000u | (uint32_t(h & 0x3FF) << 13) | ((h & 0x3FF) ? 0x400000u : 0u);
    // The cast to float does not round: a half has at most 11 significant bits, and its smallest
    // step, 2^-24, is a normal float. A negative zero keeps its sign through halfValue.
    return bitsOf(float(halfValue(h)));
}

// The half of float x by the definition: the largest positive finite half
// not above |x| (patterns 0..0x7BFF grow with their values), then the next
// one up by the mode; beyond 65504 the next value up is 65536 = infinity.
uint16_t refNarrow(float x, bool nearest)
{
    const uint32_t b = bitsOf(x);
    const uint16_t sign = uint16_t((b >> 16) & 0x8000);
    // A NaN keeps its sign and the top ten fraction bits, with the quiet bit forced on: 0xFF802000
    // gives 0xFE01. The forced bit also matters when the kept bits are all zero, as for
    // 0x7F800001, which would otherwise turn into infinity.
    if (std::isnan(x))
        return uint16_t(sign | 0x7E00 | ((b >> 13) & 0x3FF));
    // The search works on the magnitude and the sign is put back at the end, so a tiny negative
    // input ends as 0x8000, not 0x0000.
    const double a = std::fabs(double(x));
    // Infinity has to leave before the search, which ends at 0x7BFF at the latest and would return
    // that in the truncating mode.
    if (std::isinf(x))
        return uint16_t(sign | 0x7C00);
    int lo = 0, hi = 0x7BFF;
    // The invariant is halfValue(lo) <= a, true at the start because pattern 0 is the value 0. The
    // midpoint is rounded up so that lo = mid makes progress; with lo = 0 and hi = 1 a midpoint
    // rounded down would loop forever.
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (halfValue(uint16_t(mid)) <= a)
            lo = mid;
        else
            hi = mid - 1;
    }
    const double below = halfValue(uint16_t(lo));
    // Taking 65536 as the successor of 65504 puts the overflow midpoint at 65520: 65519 stays at
    // 0x7BFF, while 65520 is a tie that leaves the odd pattern 0x7BFF for 0x7C00.
    const double above = lo == 0x7BFF ? 65536.0 : halfValue(uint16_t(lo + 1));
    int h = lo;
    if (nearest && a != below) {
        const double mid = (below + above) / 2;
        // The midpoint is exact in double, so the tie test is reliable. The lowest pattern bit is
        // the lowest fraction bit, so an odd lo moves up: 1 + 2^-11 stays at 0x3C00, and 1 + 3 *
        // 2^-11, halfway between 0x3C01 and 0x3C02, becomes 0x3C02.
        if (a > mid || (a == mid && (lo & 1)))
            h = lo + 1;
    }
    if (h > 0x7BFF)
        h = 0x7C00;
    return uint16_t(sign | h);
}

// Floats around every half: the half itself, its neighbours one single ulp
// away, the midpoints to the next half and their neighbours; both signs;
// plus special and random patterns.
std::vector<float> narrowingInputs()
{
    std::vector<float> v;
    for (int h = 0; h <= 0x7BFF; ++h) {
        const float x = float(halfValue(uint16_t(h)));
        const float next = h == 0x7BFF ? 65536.0f : float(halfValue(uint16_t(h + 1)));
        // The midpoint needs at most 12 significant bits, so it is an exact float and a true tie;
        // its two neighbours then fall on either side of the rounding decision.
        const float mid = float((double(x) + double(next)) / 2);
        // The second argument of nextafter only gives the direction. For h = 0 the step towards
        // zero stays at 0, and the step up is the smallest float denormal, 2^-149.
        for (float y : {x, std::nextafter(x, 0.0f), std::nextafter(x, 1e30f), mid, std::nextafter(mid, 0.0f),
                        std::nextafter(mid, 1e30f)}) {
            v.push_back(y);
            v.push_back(-y);
        }
    }
    const float inf = std::numeric_limits<float>::infinity();
    // 65519.996f is the last float below the overflow tie at 65520. 2^-25 is the tie between 0 and
    // the smallest half, which goes to the even 0, and 0x1.000002p-25f is the next float above it,
    // which goes to 1.
    for (float y : {0.0f, -0.0f, inf, -inf, 65519.996f, 65520.0f, 65535.0f, 65536.0f, 70000.0f, 3.4e38f,
                    0x1p-149f, 0x1p-126f, 0x1p-25f, 0x1.000002p-25f, 0x1p-26f, 1e-30f})
        v.push_back(y), v.push_back(-y);
    // NaNs are given as patterns because their payload is part of the expected result. The list
    // mixes quiet and signalling ones, and 0x7F800001 has its only payload bit in the part that
    // narrowing drops.
    for (uint32_t b : {0x7FC00000u, 0x7F800001u, 0xFFFFFFFFu, 0x7FBFFFFFu, 0x7FE00000u, 0xFF802000u})
        v.push_back(floatOf(b));
    for (int i = 0; i < 200000; ++i)
        v.push_back(floatOf(uint32_t(zyltest::rng()())));
    return v;
}

// Runs f with the instruction path, then with the emulation.
template <class F>
void onBothPaths(F f)
{
    // A failed ASSERT inside f returns from that call of f only, so the emulation still runs after
    // the instruction path has failed. The path name goes into the failure messages.
    f("instructions");
    // Declared after the first call, so the feature is hidden for the second call alone. The
    // object has to stay a named local: a temporary would be gone before f runs.
    HideFeatures hide(FeatureF16c);
    f("emulation");
}

} // namespace

TEST(Convert16f32f, EveryHalfExactly)
{
    // The source holds each of the 65536 patterns once, at the index equal to its value, so the
    // index in a failure message is the half itself.
    std::vector<uint16_t> src(65536);
    for (int i = 0; i < 65536; ++i)
        src[i] = uint16_t(i);
    onBothPaths([&](const char* path) {
        std::vector<float> dst(65536);
        ASSERT_EQ(zylsConvert_16f32f(src.data(), dst.data(), 65536), StatusOk);
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(bitsOf(dst[i]), refWiden(uint16_t(i))) << path << " half " << std::hex << i;
    });
}

TEST(Convert16f32f, ExamplesAndDenormalsUnderAnyMxcsr)
{
    const struct {
        uint16_t h;
        float want;
    } cases[] = {{0x3C00, 1.0f}, {0xC000, -2.0f}, {0x0001, 0x1p-24f}, {0x03FF, 1023 * 0x1p-24f}, {0x7BFF, 65504.0f},
                 {0x7C00, std::numeric_limits<float>::infinity()}, {0xFC00, -std::numeric_limits<float>::infinity()}};
    onBothPaths([&](const char* path) {
        // Each example is converted alone, with length 1, and compared by value, which works
        // because none of these cases is a NaN.
        for (const auto& c : cases) {
            float d = 0;
            ASSERT_EQ(zylsConvert_16f32f(&c.h, &d, 1), StatusOk);
            EXPECT_EQ(d, c.want) << path << " " << std::hex << c.h;
        }
        // These three need a comparison of bits: two are NaNs, and 0x8000 must come out as -0.0,
        // which a float comparison would not tell from +0.0.
        uint16_t h[3] = {0x7E00, 0x8000, 0x7D01};
        float d[3];
        ASSERT_EQ(zylsConvert_16f32f(h, d, 3), StatusOk);
        EXPECT_EQ(bitsOf(d[0]), 0x7FC00000u) << path;
        EXPECT_EQ(bitsOf(d[1]), 0x80000000u) << path;
        EXPECT_EQ(bitsOf(d[2]), 0x7FE02000u) << path << ": a signalling NaN is quieted";

        // Denormal halves stay exact with flush-to-zero and denormals-are-
        // zero set, any rounding direction, every exception unmasked; the
        // register, flags included, is as it was afterwards.
        std::vector<uint16_t> all(65536);
        for (int i = 0; i < 65536; ++i)
            all[i] = uint16_t(i);
        std::vector<float> out(65536);
        const uint32_t saved = _mm_getcsr();
        // In MXCSR, 0x8000 is flush-to-zero, 0x0040 denormals-are-zero, and bits 13 and 14 the
        // rounding direction: toward zero, down and nearest here. The mask bits, 0x1F80, are clear
        // in all three values, so a floating-point exception raised during the call would trap.
        for (uint32_t csr : {0x8040u | 0x6000u, 0x8040u | 0x2000u, 0x0000u}) {
            _mm_setcsr(csr);
            const StatusCode st = zylsConvert_16f32f(all.data(), out.data(), 65536);
            const uint32_t after = _mm_getcsr();
            // The register goes back before the first assertion. Otherwise the reference and the
            // test framework would compute with exceptions unmasked, and an early return would
            // leak the setting into later tests.
            _mm_setcsr(saved);
            ASSERT_EQ(st, StatusOk);
            EXPECT_EQ(after, csr) << path << " MXCSR " << std::hex << csr;
            for (int i = 0; i < 65536; ++i)
                ASSERT_EQ(bitsOf(out[i]), refWiden(uint16_t(i))) << path << " MXCSR " << std::hex << csr << " half " << i;
        }
    });
}

TEST(Convert32f16f, BothModesByTheDefinition)
{
    const auto in = narrowingInputs();
    const int n = int(in.size());
    for (int mode : {int(RoundZero), int(RoundNear)}) {
        std::vector<uint16_t> want(n);
        // The reference is computed once for each mode, outside onBothPaths, so both paths are
        // held to the same values.
        for (int i = 0; i < n; ++i)
            want[i] = refNarrow(in[i], mode == RoundNear);
        onBothPaths([&](const char* path) {
            std::vector<uint16_t> got(n);
            ASSERT_EQ(zylsConvert_32f16f(in.data(), got.data(), n, mode), StatusOk);
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(got[i], want[i]) << path << " mode " << mode << " x " << in[i] << " bits " << std::hex
                                           << bitsOf(in[i]);
        });
    }
}

TEST(Convert32f16f, PathsAgreeOnRandomPatternsUnderAnyMxcsr)
{
    const int n = 1 << 20;
    std::vector<float> in(n);
    for (auto& x : in)
        x = floatOf(uint32_t(zyltest::rng()()));
    const uint32_t saved = _mm_getcsr();
    for (int mode : {int(RoundZero), int(RoundNear)}) {
        std::vector<uint16_t> ref(n), got(n);
        // The expected values come from the library itself under the caller's initial register.
        // This test is about agreement between paths and register settings; the values are
        // compared with the definition in BothModesByTheDefinition.
        ASSERT_EQ(zylsConvert_32f16f(in.data(), ref.data(), n, mode), StatusOk);
        // The first two values leave exceptions unmasked, with rounding up plus both denormal
        // switches, then with rounding toward zero. The third has the usual masks and all six
        // sticky flags already set, so it shows whether a call clears them; the others start with
        // clear flags and show whether one is raised.
        for (uint32_t csr : {0x8040u | 0x4000u, 0x6000u, 0x1F80u | 0x3Fu}) {
            for (bool emulate : {false, true}) {
                // The guard is built in both rounds, with 0 when nothing is to be hidden, so that
                // its scope covers the conversion either way.
                HideFeatures hide(emulate ? FeatureF16c : 0);
                _mm_setcsr(csr);
                const StatusCode st = zylsConvert_32f16f(in.data(), got.data(), n, mode);
                const uint32_t after = _mm_getcsr();
                _mm_setcsr(saved);
                ASSERT_EQ(st, StatusOk);
                EXPECT_EQ(after, csr) << "no flag raised, nothing changed";
                ASSERT_EQ(got, ref) << "mode " << mode << " emulated " << emulate << " MXCSR " << std::hex << csr;
            }
        }
    }
}

TEST(Convert32f16f, Examples)
{
    // Most rows sit on a rounding edge. 3 * 2^-26 is three quarters of the smallest half and
    // rounds up to 0x0001; 70000 truncates to 0x7BFF, while a true infinity stays 0x7C00 in the
    // same mode; -2^-140 keeps its sign as 0x8000.
    const struct {
        float x;
        int mode;
        uint16_t want;
    } cases[] = {
        {1.0f, 1, 0x3C00},          {65520.0f, 1, 0x7C00},       {65519.0f, 1, 0x7BFF},
        {1.0009765625f, 1, 0x3C01}, {1 + 0x1p-11f, 1, 0x3C00},   {1 + 3 * 0x1p-11f, 1, 0x3C02},
        {0x1p-25f, 1, 0x0000},      {3 * 0x1p-26f, 1, 0x0001},   {70000.0f, 0, 0x7BFF},
        {-70000.0f, 0, 0xFBFF},     {1 + 3 * 0x1p-11f, 0, 0x3C01}, {std::numeric_limits<float>::infinity(), 0, 0x7C00},
        {-0x1p-140f, 1, 0x8000},    {0x1p-140f, 0, 0x0000},      {-65504.0f, 1, 0xFBFF},
    };
    onBothPaths([&](const char* path) {
        for (const auto& c : cases) {
            // 0x5555 is none of the expected results, so an output left unwritten fails the
            // comparison.
            uint16_t d = 0x5555;
            ASSERT_EQ(zylsConvert_32f16f(&c.x, &d, 1, c.mode), StatusOk);
            EXPECT_EQ(d, c.want) << path << " " << c.x << " mode " << c.mode;
        }
    });
}

TEST(ConvertHalf, LengthsAlignmentsAndInPlace)
{
    for (int len : zyltest::kernelLengths<float>()) {
        const auto src = zyltest::randomVector<float>(len, 70000.0);
        std::vector<uint16_t> halves(len);
        // Raw random patterns, so infinities, NaNs and denormals also turn up in short runs and at
        // odd positions.
        for (int i = 0; i < len; ++i)
            halves[i] = uint16_t(zyltest::rng()());
        for (size_t off : {size_t(0), size_t(2), size_t(6)}) {
            onBothPaths([&](const char* path) {
                Guarded<uint16_t> h(len, off);
                ASSERT_EQ(zylsConvert_32f16f(src.data(), h.p, len, RoundNear), StatusOk);
                for (int i = 0; i < len; ++i)
                    ASSERT_EQ(h.p[i], refNarrow(src[i], true)) << path << " len " << len << " i " << i;
                EXPECT_TRUE(h.guardsIntact()) << path << " len " << len;

                // Doubling the offset keeps the float destination on a multiple of its element
                // size: 0, 2 and 6 become 0, 4 and 12.
                Guarded<float> f(len, off * 2);
                ASSERT_EQ(zylsConvert_16f32f(halves.data(), f.p, len), StatusOk);
                for (int i = 0; i < len; ++i)
                    ASSERT_EQ(bitsOf(f.p[i]), refWiden(halves[i])) << path << " len " << len;
                EXPECT_TRUE(f.guardsIntact()) << path << " len " << len;

                // In place: the halves land over the first half of the floats.
                Guarded<float> io(len, off * 2);
                std::memcpy(io.p, src.data(), len * sizeof(float));
                // This works in ascending order because result i takes bytes 2i and 2i + 1, which
                // never reach past float i at bytes 4i to 4i + 3. The expected values have to come
                // from src, since the floats in io are overwritten.
                ASSERT_EQ(zylsConvert_32f16f(io.p, reinterpret_cast<Zyl16f*>(io.p), len, RoundZero), StatusOk);
                const uint16_t* out = reinterpret_cast<const uint16_t*>(io.p);
                for (int i = 0; i < len; ++i)
                    ASSERT_EQ(out[i], refNarrow(src[i], false)) << path << " in place, len " << len << " i " << i;
                EXPECT_TRUE(io.guardsIntact());

                Guarded<uint16_t> hs(len, off);
                std::memcpy(hs.p, halves.data(), len * 2);
                // Source and destination elements have the same size here, so the overlap is
                // complete. The result is compared with a separate-buffer call, which checks
                // agreement only; the factor -3 multiplies by 8.
                ASSERT_EQ(zylsConvert_16f16s_Sfs(hs.p, reinterpret_cast<int16_t*>(hs.p), len, RoundNear, -3), StatusOk);
                std::vector<int16_t> sep(len);
                ASSERT_EQ(zylsConvert_16f16s_Sfs(halves.data(), sep.data(), len, RoundNear, -3), StatusOk);
                EXPECT_EQ(std::memcmp(hs.p, sep.data(), len * 2), 0) << path << " 16f16s in place, len " << len;
                EXPECT_TRUE(hs.guardsIntact());
            });
        }
    }
}

namespace {

// h * 2^-sf rounded and saturated, NaN 0; scale factors beyond +-60 decide
// nothing further.
int16_t refHalfToInt(uint16_t h, int sf, bool nearest)
{
    if (halfIsNaN(h))
        return 0;
    // Infinity must saturate before any scaling, because halfValue would treat it as 65536, and a
    // large factor would shrink that to 0.
    if ((h & 0x7FFF) == 0x7C00)
        return (h & 0x8000) ? -32768 : 32767;
    // At -60 even the smallest half, 2^-24, becomes 2^36 and saturates; at 60 the largest is far
    // below one half and becomes 0. Clamping also comes before the negation, which would overflow
    // for INT32_MIN.
    const int s = std::clamp(sf, -60, 60);
    const double v = std::ldexp(halfValue(h), -s);
    // nearbyint follows the current rounding direction, so the nearest mode is right only under
    // FE_TONEAREST, which the test asserts before using this function.
    const double r = nearest ? std::nearbyint(v) : std::trunc(v);
    // The clamp is done in double because converting an out-of-range double to int16_t is
    // undefined.
    return int16_t(std::clamp(r, -32768.0, 32767.0));
}

} // namespace

TEST(Convert16f16s, EveryHalfAtEveryScaleFactor)
{
    std::vector<uint16_t> src(65536);
    for (int i = 0; i < 65536; ++i)
        src[i] = uint16_t(i);
    std::vector<int> sfs;
    // The range covers both ends of the scale. From -39 down the smallest half already reaches
    // 2^15 and saturates, and from 17 up 65504 * 2^-17 is just under one half and rounds to 0.
    for (int sf = -45; sf <= 20; ++sf)
        sfs.push_back(sf);
    for (int sf : {INT32_MIN, -1000, -128, 126, 127, 128, 129, 200, 1000, INT32_MAX})
        sfs.push_back(sf);
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    // Modes 5 and -1 are accepted and expected to truncate like RoundZero, because the reference
    // rounds to nearest for RoundNear alone.
    for (int mode : {int(RoundZero), int(RoundNear), 5, -1}) {
        const bool nearest = mode == RoundNear;
        for (int sf : sfs) {
            std::vector<int16_t> want(65536);
            for (int i = 0; i < 65536; ++i)
                want[i] = refHalfToInt(uint16_t(i), sf, nearest);
            onBothPaths([&](const char* path) {
                std::vector<int16_t> got(65536);
                ASSERT_EQ(zylsConvert_16f16s_Sfs(src.data(), got.data(), 65536, mode, sf), StatusOk);
                for (int i = 0; i < 65536; ++i)
                    ASSERT_EQ(got[i], want[i]) << path << " mode " << mode << " sf " << sf << " half " << std::hex << i;
            });
        }
    }
}

TEST(Convert16f16s, Examples)
{
    // 0x4100 is 2.5 and gives 2 in both modes, while 0x4300 is 3.5 and gives 4 or 3. Scaling shows
    // in 0x0001 with factor -30, 2^-24 * 2^30 = 64, and in 0x4D00 with factor 3, 20 / 8 = 2.5,
    // which goes to the even 2.
    const struct {
        uint16_t h;
        int mode, sf;
        int16_t want;
    } cases[] = {
        {0x4100, 1, 0, 2},     {0x4100, 0, 0, 2},      {0x4300, 1, 0, 4},      {0x4300, 0, 0, 3},
        {0xC100, 1, 0, -2},    {0xC100, 0, 0, -2},     {0x4300, 5, 0, 3},      {0x7BFF, 1, 0, 32767},
        {0xFBFF, 1, 0, -32768}, {0x7E00, 1, 0, 0},     {0x7C00, 0, 0, 32767},  {0xFC00, 1, 0, -32768},
        {0x3C00, 1, -15, 32767}, {0x3800, 1, -15, 16384}, {0x0001, 1, -15, 0}, {0x0001, 1, -30, 64},
        {0x0001, 1, -40, 32767}, {0x8001, 1, -40, -32768}, {0x4D00, 1, 3, 2},  {0x4F00, 1, 3, 4},
        {0x7BFF, 1, 17, 0},    {0xFBFF, 0, 17, 0},     {0xBC00, 1, -15, -32768}, {0x7C00, 1, 200, 32767},
        {0xFC00, 1, 200, -32768},
    };
    onBothPaths([&](const char* path) {
        for (const auto& c : cases) {
            int16_t d = 99;
            ASSERT_EQ(zylsConvert_16f16s_Sfs(&c.h, &d, 1, c.mode, c.sf), StatusOk);
            EXPECT_EQ(d, c.want) << path << " " << std::hex << c.h << std::dec << " mode " << c.mode << " sf " << c.sf;
        }
        // -65504 saturates in every position, also ahead of an aligned block.
        Guarded<uint16_t> src(40, 2);
        // A plain cut to 16 bits would turn -65504 into 32, so a position that missed the
        // saturation would show up clearly.
        std::fill(src.p, src.p + 40, uint16_t(0xFBFF));
        std::vector<int16_t> d(40);
        // The destination starts one element into d, which is why the check below begins at index
        // 1.
        ASSERT_EQ(zylsConvert_16f16s_Sfs(src.p, d.data() + 1, 39, RoundNear, 0), StatusOk);
        for (int i = 1; i < 40; ++i)
            EXPECT_EQ(d[i], -32768) << path << " " << i;
    });
}

TEST(ConvertHalf, ArgumentChecks)
{
    uint16_t h[2] = {0x3C00, 0x3C00};
    float f[2] = {1, 1};
    int16_t s[2] = {7, 7};
    // The calls run while this table is being built, before the first comparison. Rows with two
    // faults fix the order of the checks: a null pointer wins over length 0, and length 0 wins
    // over the rounding mode. Narrowing to halves rejects modes 3 and -1, whereas for 16f16s
    // RoundFinancial is the rejected one.
    const struct {
        StatusCode got, want;
    } cases[] = {
        {zylsConvert_16f32f(nullptr, f, 1), StatusNullPointer},
        {zylsConvert_16f32f(h, nullptr, 0), StatusNullPointer},
        {zylsConvert_16f32f(h, f, 0), StatusBadSize},
        {zylsConvert_16f32f(h, f, -1), StatusBadSize},
        {zylsConvert_32f16f(nullptr, h, 1, 1), StatusNullPointer},
        {zylsConvert_32f16f(f, nullptr, 1, 2), StatusNullPointer},
        {zylsConvert_32f16f(f, h, 0, 2), StatusBadSize},
        {zylsConvert_32f16f(f, h, 1, RoundFinancial), StatusBadRoundMode},
        {zylsConvert_32f16f(f, h, 1, 3), StatusBadRoundMode},
        {zylsConvert_32f16f(f, h, 1, -1), StatusBadRoundMode},
        {zylsConvert_16f16s_Sfs(nullptr, s, 1, 1, 0), StatusNullPointer},
        {zylsConvert_16f16s_Sfs(h, nullptr, 1, 1, 0), StatusNullPointer},
        {zylsConvert_16f16s_Sfs(h, s, 0, 2, 0), StatusBadSize},
        {zylsConvert_16f16s_Sfs(h, s, -5, 1, 0), StatusBadSize},
        {zylsConvert_16f16s_Sfs(h, s, 1, RoundFinancial, 0), StatusBadRoundMode},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    // Each array still holds its initial first element after all the calls above, the rejected
    // ones with valid pointers included.
    EXPECT_EQ(f[0], 1.0f);
    EXPECT_EQ(h[0], 0x3C00);
    EXPECT_EQ(s[0], 7) << "nothing written on a failed check";
}
