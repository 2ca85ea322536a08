// The AVX2 forms of the trigonometric lane methods against the portable lane
// methods they stand beside: the same bits for every finite argument, over
// every binade and at the edges of the tables (the header code is compiled
// into this test as it is into the library).
#include "vmath/trig/lanes_avx2.h"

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

template <class Vec, class Lane>
void sameBits64(const char* name, Vec vec, Lane lane)
{
    const auto xs = doubles(4000);
    for (size_t i = 0; i < xs.size(); i += 4) {
        alignas(32) double out[4];
        _mm256_store_pd(out, vec(_mm256_loadu_pd(&xs[i])));
        for (int k = 0; k < 4; ++k)
            ASSERT_EQ(bitsOf(out[k]), bitsOf(lane(xs[i + k]))) << name << " at " << showBits(xs[i + k]);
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
    sameBits64("pi16 sin", [](__m256d x) { __m256d s, c; vmavx::pi16SinCos(x, s, c); return s; },
               [](double x) { double s, c; ownVmPi16SinCos_64f(x, s, c); return s; });
    sameBits64("pi16 cos", [](__m256d x) { __m256d s, c; vmavx::pi16SinCos(x, s, c); return c; },
               [](double x) { double s, c; ownVmPi16SinCos_64f(x, s, c); return c; });
    sameBits64("cos A50", [](__m256d x) { __m256d b; return vmavx::cosMainA50(x, b); },
               [](double x) { return ownVmCosMain_64f_A50(x).y; });
    sameBits64("large cos", [](__m256d x) { return vmavx::largeCos64(x); }, [](double x) { return ownVmLargeCos_64f(x); });
    sameBits64("large sin", [](__m256d x) { return vmavx::largeSin64(x); }, [](double x) { return ownVmLargeSin_64f(x); });
    sameBits64("large sincos: sin", [](__m256d x) { __m256d s, c; vmavx::largeSinCos64(x, s, c); return s; },
               [](double x) { double s, c; ownVmLargeSinCos_64f(x, s, c); return s; });
    sameBits64("large sincos: cos", [](__m256d x) { __m256d s, c; vmavx::largeSinCos64(x, s, c); return c; },
               [](double x) { double s, c; ownVmLargeSinCos_64f(x, s, c); return c; });
    // The range flag of the middle cosine.
    for (double x : {26353586.0, 26353586.125051916, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        __m256d b;
        vmavx::cosMainA50(_mm256_set1_pd(x), b);
        EXPECT_EQ(_mm256_movemask_pd(b) != 0, ownVmCosMain_64f_A50(x).large) << x;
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

} // namespace

#endif // ZYL_TRIG_AVX2
