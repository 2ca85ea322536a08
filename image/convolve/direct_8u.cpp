// Direct convolution of 8-bit images: exact integer sums per destination row
// (32-bit while a value has at most 33,025 products, double beyond, where
// 32 bits could overflow), scaled by the reciprocal of the divisor, rounded
// and saturated by the rule of the path.
#include "image/convolve/engine.h"

#include <climits>
#include <bit>
#include <cmath>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

using namespace convdirect;

namespace {

// Scaled, rounded in the rounding mode in force, saturated.
template <class A>
struct StoreRound {
    float r;
    void operator()(const A* __restrict a, uint8_t* __restrict d, int64_t n) const
    {
        int64_t i = 0;
#if defined(__AVX2__)
        // Only 32-bit sums have a vector loop; double sums go through the scalar loop from i = 0.
        if constexpr (std::is_same_v<A, int32_t>) {
            const __m256 rv = _mm256_set1_ps(r), lo = _mm256_setzero_ps(), hi = _mm256_set1_ps(255.0f);
            for (; i + 8 <= n; i += 8) {
                __m256 v = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i))), rv);
                // Clamping comes before the conversion, so every value that reaches the integer
                // step already lies in 0 .. 255.
                v = _mm256_round_ps(_mm256_min_ps(_mm256_max_ps(v, lo), hi), _MM_FROUND_CUR_DIRECTION);
                const __m256i q = _mm256_cvtps_epi32(v);
                // The two 128-bit halves are packed as separate operands because a 256-bit pack
                // works per lane and would leave the pixels out of order.
                const __m128i w = _mm_packus_epi32(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(w, w));
            }
        }
#endif
        for (; i < n; ++i) {
            float v = float(a[i]) * r;
            v = std::min(std::max(v, 0.0f), 255.0f);
            d[i] = uint8_t(int32_t(roundCurrent(v)));
        }
    }
};

// Halves rounded up (the narrow full-row rule).
template <class A>
struct StoreHalfUp {
    float r;
    void operator()(const A* __restrict a, uint8_t* __restrict d, int64_t n) const
    {
        for (int64_t i = 0; i < n; ++i) {
            const float v = float(a[i]) * r;
            // The negated test sends a NaN to 0 along with zero and negative values. A scaled 2.5
            // becomes 3 here, where StoreRound gives 2 in round-to-nearest mode.
            d[i] = v > 255.0f ? uint8_t(255) : !(v > 0.0f) ? uint8_t(0) : uint8_t(int32_t(v + 0.5f));
        }
    }
};

// A divisor 2^s: an exact shift, halves to even.
struct StoreShift {
    int s;
    void operator()(const int32_t* __restrict a, uint8_t* __restrict d, int64_t n) const
    {
        // s must be at least 1. The bias is one less than half the divisor, and the quotient's low
        // bit supplies the missing one when the quotient is odd. With s = 2 the bias is 1: a sum
        // of 6 (1.5) gives (6 + 1 + 1) >> 2 = 2, and 10 (2.5) gives (10 + 1 + 0) >> 2 = 2.
        const int32_t bias = (1 << (s - 1)) - 1;
        for (int64_t i = 0; i < n; ++i) {
            const int32_t v = (a[i] + bias + ((a[i] >> s) & 1)) >> s;
            // Sums of unsigned products cannot be negative, so the upper bound is enough.
            d[i] = uint8_t(std::min(v, 255));
        }
    }
};

// The divisor back from its reciprocal.
int32_t divisorOf(float r)
{
    // Half is added away from zero before the cast truncates, which absorbs the error of the two
    // reciprocals.
    return int32_t(r > 0 ? 1.0f / r + 0.5f : 1.0f / r - 0.5f);
}

template <int CH, bool Full, class A, class Store>
void run(const ConvPlan* p, Store st)
{
    A* acc = accRow<A>(p);
    // The run length is in pixels, so the same bytes hold half as many for double as for int32_t.
    // It must not be 0, or the column loop in convRows would not advance.
    convRows<uint8_t, A, CH, Full, false>(p, acc, p->auxBytes / int64_t(sizeof(A) * CH), st);
}

// A 1 x 1 kernel on one channel: the single factor, products truncated.
void fullOne(const ConvPlan* p)
{
    const auto* img = static_cast<const uint8_t*>(p->pImage);
    auto* dst = static_cast<uint8_t*>(p->pDst);
    const float q = float(*static_cast<const uint8_t*>(p->pKernel)) * p->invDivisor;
    for (int64_t y = 0; y < p->imageSize.height; ++y) {
        const uint8_t* s = rowAt(img, p->imageStep, y);
        uint8_t* d = rowAt(dst, p->dstStep, y);
        for (int64_t x = 0; x < p->imageSize.width; ++x) {
            const float v = float(s[x]) * q;
            // The range tests precede the cast; a product of 3.5 is stored as 3.
            d[x] = v >= 255.0f ? uint8_t(255) : v > 0.0f ? uint8_t(int32_t(v)) : uint8_t(0);
        }
    }
}

template <int CH, class A>
void direct(const ConvPlan* p)
{
    const float r = p->invDivisor;
    if (p->pathCode == ConvPathFullDirect) {
        if (CH == 1 && p->kernelSize.width == 1 && p->kernelSize.height == 1)
            fullOne(p);
        else if (CH != 1 && p->imageSize.width < 4)
            run<CH, true, A>(p, StoreHalfUp<A>{r});
        else
            run<CH, true, A>(p, StoreRound<A>{r});
        return;
    }
    // The shift replaces the float scaling only where it is exact: integer sums and a power-of-two
    // divisor above 1. For r = 0.0625, d is 16, 16 & 15 is 0 and the shift is 4.
    if constexpr (CH == 1 && std::is_same_v<A, int32_t>) {
        const int32_t d = divisorOf(r);
        if (p->pathCode == ConvPathValidFilter && p->kernelSize.width >= 3 && p->dstSize.width >= 16 && d > 1
            && (d & (d - 1)) == 0) {
            run<CH, false, A>(p, StoreShift{std::countr_zero(uint32_t(d))});
            return;
        }
    }
    run<CH, false, A>(p, StoreRound<A>{r});
}

template <int CH>
void directAnyAcc(const ConvPlan* p)
{
    const int64_t kA = int64_t(p->kernelSize.width) * p->kernelSize.height;
    // The kernel area bounds the products per value. The limit is 33,025, so a 181 x 181 kernel
    // (32,761) sums in int32_t and a 182 x 182 one (33,124) in double.
    if (kA <= INT32_MAX / (255 * 255))
        direct<CH, int32_t>(p);
    else
        direct<CH, double>(p);
}

}  // namespace

StatusCode ownConvRun_8u(const ConvPlan* p)
{
    // Both remaining valid path codes use the direct row loop for this type.
    if (p->pathCode == ConvPathFullFft || p->pathCode == ConvPathValidFft)
        return ownConvFft_8u(p);
    switch (p->channels) {
    case 1: directAnyAcc<1>(p); break;
    case 3: directAnyAcc<3>(p); break;
    default: directAnyAcc<4>(p); break;
    }
    return StatusOk;
}
