/*
 * Maps the destination positions of one resize axis to source indices, with fractions or Q14
 * weights beside them for the linear and k-tap kinds. Each builder scales pixel centres by the
 * length ratio, fills the caller's tables and sets both edge counts, so the lengths and the index
 * pointer must be set first. The linear builders do not clamp: an index may be negative, and the
 * counts record such positions.
 */
#include "image/interp/axis.h"

#include <cmath>

namespace {
// With srcLen 4, dstLen 8 and k = 1 the indices run from -1 to 3, which gives one lead and one
// trail position.
void countEdges(ResizeAxis* a, int32_t k)
{
    int32_t lead = 0, trail = 0;
    for (int32_t i = 0; i < a->dstLen; ++i) {
        lead += a->index[i] < k - 1;
        trail += a->index[i] >= a->srcLen - k;
    }
    a->leadCount = lead;
    a->trailCount = trail;
}

inline int32_t floorToInt(double x)
{
    // Near the start x is negative: -0.25 must give index -1 and fraction 0.75, where a plain cast
    // would give 0 and a negative fraction.
    return int32_t(std::floor(x));
}
} // namespace

void ownResizeNearestIndex(ResizeAxis* a)
{
    const int32_t n = a->dstLen;
    const double src = double(a->srcLen);
    const double q = 1.0 / double(n);
    const double sq = src * q;
    const int32_t body = n / 4 * 4;
    for (int32_t i = 0; i < n; ++i) {
        const double c = double(i) + 0.5;
        // Whole groups of four and the remainder multiply in different orders and can round
        // differently, so moving the split may change an index. For srcLen 4 and dstLen 2 the
        // products 1 and 3 give indices 0 and 2.
        const double x = i < body ? std::fma(c, sq, -1e-10) : std::fma(c * src, q, -1e-10);
        int32_t v = int32_t(x);
        // Rounding cannot carry a centre past the last pixel for any size the
        // Inits accept; the clamp keeps the table inside the source anyway.
        v = v < 0 ? 0 : v > a->srcLen - 1 ? a->srcLen - 1 : v;
        a->index[i] = v;
    }
    a->leadCount = 0;
    a->trailCount = 0;
}

void ownResizeSrcCoordTable(ResizeAxis* a, float* fractions, int32_t k)
{
    if (a->dstLen < 1) {
        a->leadCount = a->trailCount = 0;
        return;
    }
    const double r = double(a->srcLenReduced) / double(a->dstLenReduced);
    for (int32_t i = 0; i < a->dstLen; ++i) {
        const double x = r * (double(i) + 0.5) - 0.5;
        const int32_t f = floorToInt(x);
        a->index[i] = f;
        fractions[i] = float(x - double(f));
    }
    countEdges(a, k);
}

void ownResizeLinearCoeffs_64f(ResizeAxis* a, double* fractions, int32_t k)
{
    if (k < 1 || k > 4 || a->dstLen < 1) {
        a->leadCount = a->trailCount = 0;
        return;
    }
    const double r = double(a->srcLenReduced) / double(a->dstLenReduced);
    for (int32_t i = 0; i < a->dstLen; ++i) {
        const double x = std::fma(r, double(i) + 0.5, -0.5);
        const int32_t f = floorToInt(x);
        a->index[i] = f;
        fractions[i] = x - double(f);
    }
    countEdges(a, k);
}

void ownResizeLinearCoeffs_16s(ResizeAxis* a, int16_t* weights, int32_t k, int32_t horizontal)
{
    if (k != 1 || a->dstLen < 1) {
        a->leadCount = a->trailCount = 0;
        return;
    }
    const double r = double(a->srcLenReduced) / double(a->dstLenReduced);
    for (int32_t i = 0; i < a->dstLen; ++i) {
        const double x = r * (double(i) + 0.5) - 0.5;
        const int32_t f = floorToInt(x);
        a->index[i] = f;
        int32_t w = int32_t(16384.0 * (x - double(f)) + 1e-7);
        // A fraction rounded up to 1 would give 16384, which an int16 pair
        // cannot hold beside its partner.
        w = w > 16383 ? 16383 : w;
        // A fraction of 0.25 gives w = 4096, stored as the pair 12288, 4096 or as 4096 alone.
        if (horizontal) {
            weights[2 * i] = int16_t(16384 - w);
            weights[2 * i + 1] = int16_t(w);
        } else {
            weights[i] = int16_t(w);
        }
    }
    countEdges(a, k);
}
