// Direct convolution of 16-bit signed images: sums in double (every product
// of two 16-bit values and every sum of up to 2^23 of them is exact), scaled
// by the single-precision reciprocal of the divisor, rounded and saturated.
// The accumulator row holds ch x width 4-byte values, so a destination row
// is summed in two or more column runs.
#include "image/convolve/engine.h"

#include <cmath>

using namespace convdirect;

namespace {

inline float clamp16(float v) { return std::min(std::max(v, -32768.0f), 32767.0f); }

// Rounded in the rounding mode in force.
struct StoreRound {
    float r;
    void operator()(const double* __restrict a, uint8_t* __restrict db, int64_t n) const
    {
        auto* d = reinterpret_cast<int16_t*>(db);
        for (int64_t i = 0; i < n; ++i)
            d[i] = int16_t(int32_t(roundCurrent(clamp16(float(a[i]) * r))));
    }
};

// Rounded to nearest, ties to even, whatever the mode.
struct StoreEven {
    float r;
    void operator()(const double* __restrict a, uint8_t* __restrict db, int64_t n) const
    {
        auto* d = reinterpret_cast<int16_t*>(db);
        for (int64_t i = 0; i < n; ++i)
            d[i] = int16_t(int32_t(__builtin_roundevenf(clamp16(float(a[i]) * r))));
    }
};

// A 1 x 1 kernel on one channel: one factor, products truncated.
void fullOne(const ConvPlan* p)
{
    const auto* img = static_cast<const int16_t*>(p->pImage);
    auto* dst = static_cast<int16_t*>(p->pDst);
    const float q = float(*static_cast<const int16_t*>(p->pKernel)) * p->invDivisor;
    for (int64_t y = 0; y < p->imageSize.height; ++y) {
        const int16_t* s = rowAt(img, p->imageStep, y);
        int16_t* d = rowAt(dst, p->dstStep, y);
        for (int64_t x = 0; x < p->imageSize.width; ++x)
            d[x] = int16_t(int32_t(std::trunc(clamp16(float(s[x]) * q))));
    }
}

template <int CH, bool Full, class Store>
void run(const ConvPlan* p, Store st)
{
    convRows<int16_t, double, CH, Full, false>(p, accRow<double>(p), p->auxBytes / int64_t(8 * CH), st);
}

template <int CH>
void direct(const ConvPlan* p)
{
    const float r = p->invDivisor;
    if (p->pathCode == ConvPathFullDirect) {
        if (CH == 1 && p->kernelSize.width == 1 && p->kernelSize.height == 1)
            fullOne(p);
        else
            run<CH, true>(p, StoreRound{r});
    } else if (CH == 1) {
        run<CH, false>(p, StoreEven{r});
    } else {
        run<CH, false>(p, StoreRound{r});
    }
}

}  // namespace

StatusCode ownConvRun_16s(const ConvPlan* p)
{
    if (p->pathCode == ConvPathFullFft || p->pathCode == ConvPathValidFft)
        return ownConvFft_16s(p);
    if (p->channels == 1 && p->pathCode == ConvPathValidFilter)
        return ownConvValidFilter_16s_C1R(p);
    switch (p->channels) {
    case 1: direct<1>(p); break;
    case 3: direct<3>(p); break;
    default: direct<4>(p); break;
    }
    return StatusOk;
}
