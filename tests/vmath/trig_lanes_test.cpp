// The AVX2 forms of the trigonometric lane methods against the portable lane
// methods they stand beside: the same bits for every finite argument, over
// every binade and at the edges of the tables (the header code is compiled
// into this test as it is into the library).
#include "vmath/trig/cos_a50_avx2.h"
#include "vmath/trig/lanes_avx2.h"

#include "common/test_data.h"
#include "ulp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#if defined(ZYL_TRIG_AVX2)

namespace {

using namespace vmtest;

std::vector<float> floats(size_t n)
{
    std::vector<float> v;
    for (size_t i = 0; i < n; ++i) {
        v.push_back(randomAnyBinade<float>());
        v.push_back(randomInBinades<float>(-22, 30));
    }
    for (float b : {0.0f, -0.0f, 1e-40f, 0x1p-20f, 0x1.000002p-20f, 524288.0f, 3.40282347e38f, -3.40282347e38f,
                    8388608.0f, 1e30f})
        v.push_back(b);
    while (v.size() % 8)
        v.push_back(1.5f);
    return v;
}

std::vector<double> doubles(size_t n)
{
    std::vector<double> v;
    for (size_t i = 0; i < n; ++i) {
        v.push_back(randomAnyBinade<double>());
        v.push_back(randomInBinades<double>(-22, 60));
    }
    for (double b : {0.0, -0.0, 5e-324, 0x1p-20, 1e22, -1e22, 1.7976931348623157e308, 16777216.0, 26353586.125051916})
        v.push_back(b);
    while (v.size() % 4)
        v.push_back(1.5);
    return v;
}

template <class Vec, class Lane>
void sameBits32(const char* name, Vec vec, Lane lane)
{
    const auto xs = floats(4000);
    for (size_t i = 0; i < xs.size(); i += 8) {
        alignas(32) float out[8];
        _mm256_store_ps(out, vec(_mm256_loadu_ps(&xs[i])));
        for (int k = 0; k < 8; ++k)
            ASSERT_EQ(bitsOf(out[k]), bitsOf(lane(xs[i + k]))) << name << " at " << showBits(xs[i + k]);
    }
}

// (limit: the largest magnitude a path serves; the kernels give the lanes
// beyond it to another path.)
template <class Vec, class Lane>
void sameBits64(const char* name, Vec vec, Lane lane, double limit = std::numeric_limits<double>::infinity())
{
    const auto xs = doubles(4000);
    for (size_t i = 0; i < xs.size(); i += 4) {
        alignas(32) double out[4];
        _mm256_store_pd(out, vec(_mm256_loadu_pd(&xs[i])));
        for (int k = 0; k < 4; ++k)
            if (std::fabs(xs[i + k]) <= limit) {
                ASSERT_EQ(bitsOf(out[k]), bitsOf(lane(xs[i + k]))) << name << " at " << showBits(xs[i + k]);
            }
    }
}

TEST(TrigLanes, SinglePrecisionLargePaths)
{
    sameBits32("cos", [](__m256 x) { return vmavx::largeCos(x); }, [](float x) { return ownVmLargeCos_32f(x); });
    sameBits32("sin", [](__m256 x) { return vmavx::largeSin(x); }, [](float x) { return ownVmLargeSin_32f(x); });
    sameBits32("tan A21", [](__m256 x) { return vmavx::tanLarge<false>(x); },
               [](float x) { return ownVmTanLarge_32f_A21(x); });
    sameBits32("tan A24", [](__m256 x) { return vmavx::tanLarge<true>(x); },
               [](float x) { return ownVmTanLarge_32f_A24(x); });
    sameBits32("tan A11", [](__m256 x) { return vmavx::tanLargeFast(x); },
               [](float x) { return ownVmTanLarge_32f_A11(x); });
    // The quarter turns of the sine-and-cosine kernels.
    const auto xs = floats(2000);
    for (size_t i = 0; i < xs.size(); i += 4) {
        __m256d r;
        __m128i n;
        vmavx::quarterLarge(_mm_and_ps(_mm_loadu_ps(&xs[i]), _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))), r, n);
        alignas(32) double rr[4];
        alignas(16) uint32_t nn[4];
        _mm256_store_pd(rr, r);
        _mm_store_si128(reinterpret_cast<__m128i*>(nn), n);
        for (int k = 0; k < 4; ++k) {
            const VmQuarter64 q = ownVmQuarterLarge_32f(std::fabs(xs[i + k]));
            ASSERT_EQ(bitsOf(rr[k]), bitsOf(q.r)) << showBits(xs[i + k]);
            ASSERT_EQ(nn[k] & 3u, q.n & 3u) << showBits(xs[i + k]);
        }
    }
}

TEST(TrigLanes, DoublePrecisionPaths)
{
    // The main path up to 2^24, beyond which the large path takes the lanes:
    // there the reduction of the largest arguments overflows into NaNs of
    // several operands, whose sign is that of the operand the compiler put
    // first.
    sameBits64("pi16 sin", [](__m256d x) { __m256d s, c; vmavx::pi16SinCos(x, s, c); return s; },
               [](double x) { double s, c; ownVmPi16SinCos_64f(x, s, c); return s; }, 16777216.0);
    sameBits64("pi16 cos", [](__m256d x) { __m256d s, c; vmavx::pi16SinCos(x, s, c); return c; },
               [](double x) { double s, c; ownVmPi16SinCos_64f(x, s, c); return c; }, 16777216.0);
    sameBits64("large cos", [](__m256d x) { return vmavx::largeCos64(x); }, [](double x) { return ownVmLargeCos_64f(x); });
    sameBits64("large sin", [](__m256d x) { return vmavx::largeSin64(x); }, [](double x) { return ownVmLargeSin_64f(x); });
    sameBits64("large sincos: sin", [](__m256d x) { __m256d s, c; vmavx::largeSinCos64(x, s, c); return s; },
               [](double x) { double s, c; ownVmLargeSinCos_64f(x, s, c); return s; });
    sameBits64("large sincos: cos", [](__m256d x) { __m256d s, c; vmavx::largeSinCos64(x, s, c); return c; },
               [](double x) { double s, c; ownVmLargeSinCos_64f(x, s, c); return c; });
    sameBits64("tan large", [](__m256d x) { return vmavx::tanLarge64(x); }, [](double x) { return ownVmTanLarge_64f(x); });
    sameBits64("tan large A53", [](__m256d x) { return vmavx::tanLarge64A53(x); },
               [](double x) { return ownVmTanLarge_64f_A53(x); });
    sameBits64("tan A53", [](__m256d x) { return vmavx::tanMain64A53(x); }, [](double x) { return ownVmTanMain_64f_A53(x); });
}

// The middle cosine's quotient by one rounding to nearest: the same bits and
// range flag as the floor of the scalar path wherever the floor turns (next to
// every multiple of pi up to the limit), below 1/2 and 1/4 of a turn, at the
// small-argument cut, and on lanes the large path takes.
TEST(TrigLanes, MiddleCosineQuotient)
{
    std::vector<double> xs = doubles(4000);
    const double pi = 3.141592653589793;
    for (double k : {1.0, 2.0, 3.0, 7.0, 1000.0, 65536.0, 1e6, 8388606.0, 8388607.0, 8388608.0})
        for (int d = -3; d <= 3; ++d)
            xs.push_back(doubleFromBits(uint64_t(int64_t(bitsOf(k * pi)) + d)));
    for (double b : {pi / 4, pi / 2, 26353586.125051916, 7.4505805969238281e-09, 1.0, 0x1p-1022})
        for (int d = -2; d <= 2; ++d) {
            xs.push_back(doubleFromBits(uint64_t(int64_t(bitsOf(b)) + d)));
            xs.push_back(-xs.back());
        }
    for (double b : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN(), 1e300, 4503599627370496.0})
        xs.push_back(b);
    while (xs.size() % 4)
        xs.push_back(0.75);
    for (size_t i = 0; i < xs.size(); i += 4) {
        __m256d b;
        alignas(32) double out[4];
        _mm256_store_pd(out, vmavx::cosA50(_mm256_loadu_pd(&xs[i]), b));
        const int flags = _mm256_movemask_pd(b);
        for (int k = 0; k < 4; ++k) {
            const VmCosA50 want = ownVmCosMain_64f_A50(xs[i + k]);
            ASSERT_EQ((flags >> k & 1) != 0, want.large) << showBits(xs[i + k]);
            if (!want.large) {
                ASSERT_EQ(bitsOf(out[k]), bitsOf(want.y)) << showBits(xs[i + k]);
            }
        }
    }
}

// Infinite and NaN lanes: the table indices stay inside the tables (the
// results are replaced later; here they only must not fault).
TEST(TrigLanes, NonFiniteLanesStayInTheTables)
{
    const float fs[8] = {INFINITY, -INFINITY, NAN, -NAN, floatFromBits(0x7F800001), floatFromBits(0xFFFFFFFF), 1.0f, 2.0f};
    const __m256 x = _mm256_loadu_ps(fs);
    const vmavx::Turn8 t = vmavx::largeReduce(x);
    alignas(32) uint32_t k[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), t.k);
    for (uint32_t v : k)
        EXPECT_LT(v, 256u);
    (void)vmavx::tanLarge<true>(x);
    (void)vmavx::largeSin(x);
    const double ds[4] = {INFINITY, -NAN, doubleFromBits(0x7FF0000000000001ull), 3.0};
    const vmavx::Point4 p = vmavx::largeArgReduce(_mm256_loadu_pd(ds));
    alignas(32) int64_t j[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(j), p.j);
    for (int64_t v : j)
        EXPECT_TRUE(v >= 0 && v < 512);
    for (float f : fs)
        EXPECT_LT(ownVmLargeReduce_32f(f).k, 256u);
    for (double d : ds)
        EXPECT_LT(ownVmLargeArgReduce_64f(d).j, 512u);
}


// ---- the reductions against MPFR ---------------------------------------------------------------

TEST(TrigReduce, QuotedPointsAndRemainders)
{
    const VmPoint64 a = ownVmLargeArgReduce_64f(1e22);
    EXPECT_EQ(a.j, 429u);
    EXPECT_EQ(bitsOf(a.rHi), 0xBF5A723BB965BA47ull);
    const VmPoint64 b = ownVmLargeArgReduce_64f(-1e22);
    EXPECT_EQ(b.j, 83u);
    EXPECT_EQ(bitsOf(b.rHi), 0x3F5A723BB965BA47ull);
    const VmPoint64 c = ownVmLargeArgReduce_64f(1.7976931348623157e308);
    EXPECT_EQ(c.j, 256u);
    EXPECT_EQ(c.rHi, -0.0049619751507872728);
    const VmPoint64 d = ownVmLargeArgReduce_64f(3.0e7);
    EXPECT_EQ(d.j, 150u);
    EXPECT_EQ(d.rHi, -0.0013313436756478422);
    for (double x : {0x1p-21, -0x1p-21}) {
        const VmPoint64 e = ownVmLargeArgReduce_64f(x);
        EXPECT_EQ(e.j, 0u);
        EXPECT_EQ(bitsOf(e.rHi), bitsOf(x));
        EXPECT_EQ(e.rLo, 0.0);
    }
    // Single precision: |x| <= 2^-20 comes back unreduced.
    const VmTurnPoint t = ownVmLargeReduce_32f(-0x1p-21f);
    EXPECT_EQ(t.k, 0u);
    EXPECT_EQ(t.rHi, -0x1p-21f);
}

#if defined(ZYL_HAVE_MPFR)

// |(x - point - (rHi + rLo)) mod period| for the reduction of x, in MPFR.
double reductionError(double x, long num, long den, double rHi, double rLo, long periodNum, long periodDen)
{
    VmRef pi(4000), v(4000), p(4000), q(4000);
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_set_d(v, x, MPFR_RNDN);
    mpfr_mul_si(p, pi, num, MPFR_RNDN); // point = pi * num / den
    mpfr_div_si(p, p, den, MPFR_RNDN);
    mpfr_sub(v, v, p, MPFR_RNDN);
    mpfr_sub_d(v, v, rHi, MPFR_RNDN);
    mpfr_sub_d(v, v, rLo, MPFR_RNDN);
    mpfr_mul_si(q, pi, periodNum, MPFR_RNDN);
    mpfr_div_si(q, q, periodDen, MPFR_RNDN);
    mpfr_remainder(v, v, q, MPFR_RNDN);
    return std::fabs(mpfr_get_d(v, MPFR_RNDN));
}

std::vector<double> hardDoubles(int n)
{
    std::vector<double> v;
    VmRef k(3000), t(3000), pi2(3000);
    mpfr_const_pi(pi2, MPFR_RNDN);
    mpfr_div_2ui(pi2, pi2, 1, MPFR_RNDN);
    for (int i = 0; i < n; ++i) {
        v.push_back(randomInBinades<double>(-19, 1024));
        mpfr_set_ui(k, 1 + vmRng()() % 1000003, MPFR_RNDN);
        mpfr_mul_2si(k, k, long(vmRng()() % 1000), MPFR_RNDN);
        mpfr_mul(t, k, pi2, MPFR_RNDN);
        const double x = mpfr_get_d(t, MPFR_RNDN);
        if (std::isfinite(x))
            v.push_back(x);
    }
    v.push_back(6381956970095103.0 * 0x1p797);
    v.push_back(1.7976931348623157e308);
    return v;
}

// The double reduction to 512 points a turn keeps x - point within about
// 1e-34 of the double-double remainder (half a unit of its low part where
// |r| nears pi/512), over the whole range, near multiples of pi/2 included;
// the tangent's reduction to 256 nodes a half turn within 2^-110.
TEST(TrigReduce, DoubleReductionsAreExact)
{
    const auto xs = hardDoubles(zyltest::bigTests() ? 20000 : 1500);
    double worst = 0, worstTan = 0;
    for (double x : xs) {
        const VmPoint64 p = ownVmLargeArgReduce_64f(x);
        ASSERT_LT(p.j, 512u);
        ASSERT_LE(std::fabs(p.rHi), 0.0061359232) << showBits(x);
        const double e = reductionError(x, long(p.j), 256, p.rHi, p.rLo, 2, 1);
        worst = std::max(worst, e);
        ASSERT_LE(e, 2e-34) << showBits(x);
        if (std::fabs(x) >= 1.0) {
            const VmTanNode n = ownVmTanReduceLarge_64f(x, true);
            ASSERT_LT(n.j, 256u);
            const double et = reductionError(x, long(n.j), 256, n.rHi, n.rLo, 1, 1);
            worstTan = std::max(worstTan, et);
            ASSERT_LE(et, 0x1p-110) << showBits(x);
        }
    }
    std::printf("[ worst    ] double reduction %.3g, tangent reduction %.3g\n", worst, worstTan);
}

// The float reduction by turns: the fraction is kept to 64 bits and the
// remainder as a float pair, so it is right to about 2^-44 of itself plus a
// few units of 2^-64 of a turn, for every size of float.
TEST(TrigReduce, FloatReductionIsExact)
{
    double worst = 0;
    std::vector<float> xs;
    for (int i = 0; i < 3000; ++i)
        xs.push_back(randomInBinades<float>(-19, 128));
    for (double x : hardDoubles(500)) {
        const float f = float(x);
        if (std::isfinite(f))
            xs.push_back(f);
    }
    xs.push_back(3.40282347e38f);
    for (float x : xs) {
        const VmTurnPoint t = ownVmLargeReduce_32f(x);
        ASSERT_LT(t.k, 256u);
        const double e = reductionError(double(x), long(t.k), 128, double(t.rHi), double(t.rLo), 2, 1);
        worst = std::max(worst, e);
        ASSERT_LE(e, 0x1p-44 * std::fabs(double(t.rHi)) + 8 * 6.2831853 * 0x1p-64) << showBits(x);
    }
    std::printf("[ worst    ] float reduction %.3g rad\n", worst);
    // The quarter turns of the sine-and-cosine kernels: r in double, right to
    // a few units of its last place for every float from 2^19 up.
    double worstQ = 0;
    for (float x : xs) {
        const float a = std::fabs(x);
        if (!(a >= 524288.0f))
            continue;
        const VmQuarter64 q = ownVmQuarterLarge_32f(a);
        const double e = reductionError(double(a), long(q.n & 3u), 2, q.r, 0.0, 2, 1);
        worstQ = std::max(worstQ, e / std::fabs(q.r));
        ASSERT_LE(e, 0x1p-50 * std::fabs(q.r)) << showBits(x);
    }
    std::printf("[ worst    ] quarter-turn reduction %.3g relative\n", worstQ);
}

#endif // ZYL_HAVE_MPFR

// ---- the hand-off of special lanes ------------------------------------------------------

struct Call {
    int32_t status, index;
    const void *src1, *src2;
    void *dst1, *dst2;
    const int32_t* context;
    float stored;
};
std::vector<Call> gCalls;
float gOverride = 0;

void recordingCallout(int32_t status, int32_t index, const void* s1, const void* s2, void* d1, void* d2,
                      const int32_t* ctx)
{
    float* d = static_cast<float*>(d1);
    gCalls.push_back({status, index, s1, s2, d1, d2, ctx, d[index]});
    if (gOverride != 0)
        d[index] = gOverride;
}

constexpr int32_t kContext = 0;

StatusCode recordingCos(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}, &recordingCallout>(
        src, dst, len, &kContext,
        ownVmLanes([](float x) { return ownVmCosMain_32f_A21(x); },
                   [](float x, float) { return !(std::fabs(x) <= 524288.0f); }),
        [](const float* x, float* y) {
            // The kernels' rule: an infinity gives x*0 and a warning, a NaN x*x.
            if (!ownVmIsNonFinite(*x))
                return StatusOk;
            if (ownVmIsInf(*x)) {
                *y = *x * 0.0f;
                return StatusWarnDomain;
            }
            *y = *x * *x;
            return StatusOk;
        },
        ownVmLargePath<float>([](float x) { return ownVmLargeCos_32f(x); }));
}

// One callout per infinite element, in element order, with the element
// stored before it; NaNs are quiet and silent; what the callout leaves in the
// element stays; the status is the last warning; in place works.
TEST(TrigFrame, InfinitiesAreHandedOffInOrder)
{
    for (int len : {1, 5, 31, 32, 33, 63, 64, 100}) {
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(testing::Message() << "len " << len << (inPlace ? " in place" : ""));
            std::vector<float> a(len, 0.5f), d(len, -7.0f);
            std::vector<int> infAt;
            for (int i : {0, 3, 31, 32, 40, len - 1})
                if (i < len && (infAt.empty() || infAt.back() < i)) {
                    a[i] = (i & 1) ? -INFINITY : INFINITY;
                    infAt.push_back(i);
                }
            if (len > 10)
                a[10] = NAN;
            if (len > 12)
                a[12] = 1e30f;
            const std::vector<float> a0 = a;
            float* out = inPlace ? a.data() : d.data();
            gCalls.clear();
            gOverride = len == 100 ? 42.0f : 0.0f;
            const StatusCode s = recordingCos(a.data(), out, len);
            EXPECT_EQ(s, StatusWarnDomain);
            ASSERT_EQ(gCalls.size(), infAt.size());
            for (size_t k = 0; k < infAt.size(); ++k) {
                const Call& c = gCalls[k];
                EXPECT_EQ(c.status, StatusWarnDomain);
                EXPECT_EQ(c.index, infAt[k]);
                EXPECT_EQ(c.src1, a.data());
                EXPECT_EQ(c.src2, a.data());
                EXPECT_EQ(c.dst1, out);
                EXPECT_EQ(c.dst2, out);
                EXPECT_EQ(c.context, &kContext);
                EXPECT_EQ(bitsOf(c.stored), 0xFFC00000u) << "stored before the callout";
                EXPECT_EQ(bitsOf(out[infAt[k]]), gOverride != 0 ? bitsOf(gOverride) : 0xFFC00000u);
            }
            if (len > 10) {
                EXPECT_EQ(bitsOf(out[10]), 0x7FC00000u);
            }
            if (len > 12) {
                EXPECT_EQ(bitsOf(out[12]), bitsOf(ownVmLargeCos_32f(1e30f)));
            }
            if (len > 2) {
                EXPECT_EQ(bitsOf(out[2]), bitsOf(ownVmCosMain_32f_A21(0.5f)));
            }
        }
    }
    gOverride = 0;
}

} // namespace

#endif // ZYL_TRIG_AVX2
