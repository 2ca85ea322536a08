// The four-lane form of the scaled double-precision hypotenuse against the
// scalar procedure of the special routines, bit for bit, over pairs of every
// size relation: denormals, the largest numbers, far apart and alike.
#include "vmath/root/hypot_scaled.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#if defined(__AVX2__)

namespace {

TEST(RootScaledHypot, FourLanesMatchTheScalarProcedure)
{
    std::mt19937_64 g(0x4E7);
    const auto any = [&] {
        // every exponent field, denormals and zeros included, random signs
        const uint64_t e = g() % 2047, m = g() & 0x000FFFFFFFFFFFFFull;
        return std::bit_cast<double>((g() & 1) << 63 | e << 52 | m);
    };
    for (int round = 0; round < 200000; ++round) {
        alignas(32) double a[4], b[4], r[4];
        for (int i = 0; i < 4; ++i) {
            a[i] = any();
            // half the pairs near each other, where the split of the smaller one counts
            b[i] = round & 1 ? any() : a[i] * (1.0 + double(g() % 1000) / 64.0);
        }
        _mm256_store_pd(r, vmhyp::scaled(vmhyp::absOf(_mm256_load_pd(a)), vmhyp::absOf(_mm256_load_pd(b))));
        for (int i = 0; i < 4; ++i) {
            if (ownVmHypotOdd(a[i], b[i]))
                continue;
            const double want = ownVmHypotScaled_64f(std::fabs(a[i]), std::fabs(b[i]));
            ASSERT_EQ(std::bit_cast<uint64_t>(r[i]), std::bit_cast<uint64_t>(want)) << a[i] << " " << b[i];
        }
    }
}

} // namespace

#endif
