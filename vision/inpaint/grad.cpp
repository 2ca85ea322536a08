// Gradient pairs of inpainting: a first pass over the wide band of known
// pixels, a second over the pixels next to the hole that keeps unfilled
// pixels out of every difference, the distance-map pass of method 0 and the
// update after each filled pixel. Method 1 keeps sums of absolute
// differences, method 0 signed differences; one rule serves both axes.
#include "vision/inpaint/inpaint.h"

#include "vision/frame/frame.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// The value of an axis of a pixel from its two neighbours a (lower index)
// and b (higher): both present, or only one.
template <bool Abs>
inline int32_t both(int32_t a, int32_t v, int32_t b)
{
    // The absolute form adds the steps on both sides; the signed form depends only on the outer
    // two values. For 10, 14, 20 they give 6 + 4 = 10 and 2 * 10 = 20. With byte inputs neither
    // exceeds 510 in size, so the later int16 casts lose nothing.
    return Abs ? std::abs(b - v) + std::abs(v - a) : 2 * (b - a);
}
template <bool Abs>
inline int32_t higherOnly(int32_t v, int32_t b)
{
    // The absolute form doubles the single step so that it stands in for two; the signed form
    // leaves it as it is. For 14 and 20 that gives 12 and 6.
    return Abs ? 2 * std::abs(b - v) : b - v;
}
template <bool Abs>
inline int32_t lowerOnly(int32_t a, int32_t v)
{
    return Abs ? 2 * std::abs(v - a) : v - a;
}

// Float-to-int32 truncation with the processor's answer for what does not
// fit (the lowest value), so no input is undefined.
inline int32_t truncate32(double v)
{
    // The lower bound is one below INT32_MIN and exclusive because truncation goes toward zero:
    // -2147483648.5 still fits. NaN fails both comparisons and takes this path too.
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return INT32_MIN;
    return int32_t(v);
}

}  // namespace

// First pass: writes pairs only where the band is set and leaves all others as they were. It does
// not look at the hole, so a band pixel beside it takes in unfilled values until
// ownInpaintGradKnown_8u corrects it.
template <bool Abs, int Ch>
void ownInpaintGrad_8u(const uint8_t* pSrc, int32_t srcStep, int16_t* pGrad, int32_t gradStep, const uint8_t* pBand,
                       int32_t bandStep, RoiSize roi)
{
    const int32_t W = roi.width, H = roi.height;
    for (int32_t y = 0; y < H; ++y) {
        const uint8_t* band = owncvRow(pBand, bandStep, y);
        const uint8_t* cur = owncvRow(pSrc, srcStep, y);
        // On the first and last rows the missing neighbour row is replaced by the row itself,
        // which keeps the pointer inside the image; the branches on y below then use a one-sided
        // difference.
        const uint8_t* up = owncvRow(pSrc, srcStep, y > 0 ? y - 1 : y);
        const uint8_t* dn = owncvRow(pSrc, srcStep, y < H - 1 ? y + 1 : y);
        int16_t* g = owncvRow(pGrad, gradStep, y);
        for (int32_t x = 0; x < W; ++x) {
            if (!band[x])
                continue;
            for (int k = 0; k < Ch; ++k) {
                const int32_t v = cur[Ch * x + k];
                int32_t gx = 0, gy = 0;
                // A box one pixel wide has no horizontal neighbour, so the x value stays 0; the
                // height is treated alike below.
                if (W >= 2) {
                    if (x == 0)
                        gx = higherOnly<Abs>(v, cur[Ch + k]);
                    else if (x == W - 1)
                        gx = lowerOnly<Abs>(cur[Ch * (x - 1) + k], v);
                    else
                        gx = both<Abs>(cur[Ch * (x - 1) + k], v, cur[Ch * (x + 1) + k]);
                }
                if (H >= 2) {
                    if (y == 0)
                        gy = higherOnly<Abs>(v, dn[Ch * x + k]);
                    else if (y == H - 1)
                        gy = lowerOnly<Abs>(up[Ch * x + k], v);
                    else
                        gy = both<Abs>(up[Ch * x + k], v, dn[Ch * x + k]);
                }
                g[2 * Ch * x + 2 * k] = int16_t(gx);
                g[2 * Ch * x + 2 * k + 1] = int16_t(gy);
            }
        }
    }
}

// Second pass, to be run after ownInpaintGrad_8u: it rewrites an axis only when a neighbour on
// that axis lies in the hole. Axes with both sides known keep the first-pass value.
template <bool Abs, int Ch>
void ownInpaintGradKnown_8u(const uint8_t* pSrc, int32_t srcStep, int16_t* pGrad, int32_t gradStep,
                            const uint8_t* pBand, int32_t bandStep, const uint8_t* pHole, int32_t holeStep,
                            RoiSize roi)
{
    const int32_t W = roi.width, H = roi.height;
    for (int32_t y = 0; y < H; ++y) {
        const uint8_t* band = owncvRow(pBand, bandStep, y);
        const uint8_t* hole = owncvRow(pHole, holeStep, y);
        const uint8_t* holeUp = owncvRow(pHole, holeStep, y > 0 ? y - 1 : y);
        const uint8_t* holeDn = owncvRow(pHole, holeStep, y < H - 1 ? y + 1 : y);
        const uint8_t* cur = owncvRow(pSrc, srcStep, y);
        const uint8_t* up = owncvRow(pSrc, srcStep, y > 0 ? y - 1 : y);
        const uint8_t* dn = owncvRow(pSrc, srcStep, y < H - 1 ? y + 1 : y);
        int16_t* g = owncvRow(pGrad, gradStep, y);
        for (int32_t x = 0; x < W; ++x) {
            if (!band[x])
                continue;
            // Outside the box a neighbour is known and equal to the pixel.
            const bool lk = x == 0 || !hole[x - 1], rk = x == W - 1 || !hole[x + 1];
            const bool uk = y == 0 || !holeUp[x], dk = y == H - 1 || !holeDn[x];
            for (int k = 0; k < Ch; ++k) {
                const int32_t v = cur[Ch * x + k];
                // At the box edge the pixel itself takes the place of the missing neighbour. At x
                // = 0 with a hole to the right, the left side counts as known and equals v, so the
                // x value becomes 0.
                const int32_t l = x > 0 ? cur[Ch * (x - 1) + k] : v, r = x < W - 1 ? cur[Ch * (x + 1) + k] : v;
                const int32_t u = up[Ch * x + k], d = dn[Ch * x + k];
                int16_t* gx = &g[2 * Ch * x + 2 * k];
                if (!(lk && rk))
                    gx[0] = int16_t(rk ? higherOnly<Abs>(v, r) : lk ? lowerOnly<Abs>(l, v) : 0);
                // With one side in the hole the other gives a one-sided difference; with both in
                // the hole no direction can be told and the value is 0.
                if (!(uk && dk))
                    gx[1] = int16_t(dk ? higherOnly<Abs>(v, d) : uk ? lowerOnly<Abs>(u, v) : 0);
            }
        }
    }
}

// Writes derivatives only on hole pixels, as the filling step reads them only at the pixel being
// filled. Interior pixels use half the difference across two steps, edge pixels the full one-step
// difference.
void ownInpaintDistGrad_32f16s_C1R(const float* pDist, int32_t distStep, int16_t* pGrad, int32_t gradStep,
                                   const uint8_t* pHole, int32_t holeStep, RoiSize roi, int32_t scale)
{
    const int32_t W = roi.width, H = roi.height;
    // A negative scale multiplies: -12 gives 4096. A positive scale gives a factor of 0, so finite
    // distances then yield zero derivatives.
    const double f = scale > 0 ? 0.0 : std::ldexp(1.0, -scale);
    const double halfD = 0.5 * f;
    const float halfF = float(0.5 * f), fF = float(f);
    for (int32_t y = 0; y < H; ++y) {
        const uint8_t* hole = owncvRow(pHole, holeStep, y);
        const float* cur = owncvRow(pDist, distStep, y);
        const float* up = owncvRow(pDist, distStep, y > 0 ? y - 1 : y);
        const float* dn = owncvRow(pDist, distStep, y < H - 1 ? y + 1 : y);
        int16_t* g = owncvRow(pGrad, gradStep, y);
        for (int32_t x = 0; x < W; ++x) {
            if (!hole[x])
                continue;
            int32_t gx = 0, gy = 0;
            if (W >= 2) {
                if (x == 0)
                    gx = truncate32(fF * (cur[1] - cur[0]));
                else if (x == W - 1)
                    gx = truncate32(fF * (cur[W - 1] - cur[W - 2]));
                else
                    gx = truncate32(halfD * double(cur[x + 1] - cur[x - 1]));
            }
            if (H >= 2) {
                if (y == 0)
                    gy = truncate32(fF * (dn[x] - cur[x]));
                else if (y == H - 1)
                    gy = truncate32(fF * (cur[x] - up[x]));
                else
                    gy = truncate32(halfF * (dn[x] - up[x]));
            }
            // Keeps the low 16 bits, so values outside the int16 range wrap instead of saturating:
            // 40000 becomes -25536. The INT32_MIN that truncate32 returns for NaN or overflow ends
            // up as 0.
            g[2 * x] = int16_t(uint16_t(uint32_t(gx)));
            g[2 * x + 1] = int16_t(uint16_t(uint32_t(gy)));
        }
    }
}

// Refreshes the pairs that involve the pixel just filled at (r, c): its own and those of its four
// direct neighbours. The new value must already be in pImg. Pixels further away do not use this
// value in their differences, so they are left alone.
template <bool Abs, int Ch>
void ownInpaintGradUpdate_8u(const uint8_t* pImg, int32_t imgStep, int16_t* pGrad, int32_t gradStep, uint8_t* pFlag,
                             int32_t flagStep, RoiSize roi, int32_t r, int32_t c)
{
    const int32_t W = roi.width, H = roi.height;
    // Only the signed form clears the flag itself; for the absolute form the caller must have done
    // so. The tests below look at pixels one or two steps away, not at (r, c).
    if (!Abs)
        owncvRow(pFlag, flagStep, r)[c] = 0;
    // Known: inside the box and filled.
    auto known = [&](int32_t y, int32_t x) {
        return y >= 0 && y < H && x >= 0 && x < W && owncvRow(pFlag, flagStep, y)[x] == 0;
    };
    auto I = [&](int32_t y, int32_t x, int k) -> int32_t { return owncvRow(pImg, imgStep, y)[Ch * x + k]; };
    auto G = [&](int32_t y, int32_t x, int k, int axis) -> int16_t& {
        return owncvRow(pGrad, gradStep, y)[2 * Ch * x + 2 * k + axis];
    };
    // Taken once before the channel loop, since nothing in the loop changes the flags.
    const bool uk = known(r - 1, c), dk = known(r + 1, c), lk = known(r, c - 1), rk = known(r, c + 1);
    for (int k = 0; k < Ch; ++k) {
        // An axis with no known neighbour on either side matches none of the branches and keeps
        // its earlier value.
        const int32_t v = I(r, c, k);
        // The filled pixel's own pair.
        if (uk && dk)
            G(r, c, k, 1) = int16_t(both<Abs>(I(r - 1, c, k), v, I(r + 1, c, k)));
        else if (uk)
            G(r, c, k, 1) = int16_t(lowerOnly<Abs>(I(r - 1, c, k), v));
        else if (dk)
            G(r, c, k, 1) = int16_t(higherOnly<Abs>(v, I(r + 1, c, k)));
        if (lk && rk)
            G(r, c, k, 0) = int16_t(both<Abs>(I(r, c - 1, k), v, I(r, c + 1, k)));
        else if (lk)
            G(r, c, k, 0) = int16_t(lowerOnly<Abs>(I(r, c - 1, k), v));
        else if (rk)
            G(r, c, k, 0) = int16_t(higherOnly<Abs>(v, I(r, c + 1, k)));
        // The neighbours on each side, seen from the far side first.
        if (r >= 1) {
            // Only the row above is tested two steps away, so (r - 1, c) may itself still be
            // unknown and get a pair from its unfilled value. Accumulation skips unknown pixels,
            // and once that pixel is filled both its vertical neighbours are known, so its pair is
            // computed afresh.
            if (r >= 2 && known(r - 2, c))
                G(r - 1, c, k, 1) = int16_t(both<Abs>(I(r - 2, c, k), I(r - 1, c, k), v));
            else if (uk)
                G(r - 1, c, k, 1) = int16_t(higherOnly<Abs>(I(r - 1, c, k), v));
        }
        // Mirror of the case above: the filled pixel is now the lower neighbour, so a one-sided
        // difference takes v first. Only the y value changes, because the x value of this pixel
        // does not involve (r, c).
        if (r <= H - 2) {
            if (r <= H - 3 && known(r + 2, c))
                G(r + 1, c, k, 1) = int16_t(both<Abs>(v, I(r + 1, c, k), I(r + 2, c, k)));
            else if (dk)
                G(r + 1, c, k, 1) = int16_t(lowerOnly<Abs>(v, I(r + 1, c, k)));
        }
        // The same pair of cases along the row, touching only the x value. At c = 1 the left
        // neighbour sits on the box edge and gets the one-sided form, as in the first pass.
        if (c >= 1) {
            if (c >= 2 && known(r, c - 2))
                G(r, c - 1, k, 0) = int16_t(both<Abs>(I(r, c - 2, k), I(r, c - 1, k), v));
            else if (lk)
                G(r, c - 1, k, 0) = int16_t(higherOnly<Abs>(I(r, c - 1, k), v));
        }
        if (c <= W - 2) {
            if (c <= W - 3 && known(r, c + 2))
                G(r, c + 1, k, 0) = int16_t(both<Abs>(v, I(r, c + 1, k), I(r, c + 2, k)));
            else if (rk)
                G(r, c + 1, k, 0) = int16_t(lowerOnly<Abs>(v, I(r, c + 1, k)));
        }
    }
}

// The header only declares these templates, so each combination used from another unit has to be
// instantiated here. A further channel count would need its own lines for all three functions, or
// linking fails.
template void ownInpaintGrad_8u<true, 1>(const uint8_t*, int32_t, int16_t*, int32_t, const uint8_t*, int32_t, RoiSize);
template void ownInpaintGrad_8u<false, 1>(const uint8_t*, int32_t, int16_t*, int32_t, const uint8_t*, int32_t, RoiSize);
template void ownInpaintGrad_8u<true, 3>(const uint8_t*, int32_t, int16_t*, int32_t, const uint8_t*, int32_t, RoiSize);
template void ownInpaintGrad_8u<false, 3>(const uint8_t*, int32_t, int16_t*, int32_t, const uint8_t*, int32_t, RoiSize);
template void ownInpaintGradKnown_8u<true, 1>(const uint8_t*, int32_t, int16_t*, int32_t, const uint8_t*, int32_t,
                                              const uint8_t*, int32_t, RoiSize);
template void ownInpaintGradKnown_8u<false, 1>(const uint8_t*, int32_t, int16_t*, int32_t, const uint8_t*, int32_t,
                                               const uint8_t*, int32_t, RoiSize);
template void ownInpaintGradKnown_8u<true, 3>(const uint8_t*, int32_t, int16_t*, int32_t, const uint8_t*, int32_t,
                                              const uint8_t*, int32_t, RoiSize);
template void ownInpaintGradKnown_8u<false, 3>(const uint8_t*, int32_t, int16_t*, int32_t, const uint8_t*, int32_t,
                                               const uint8_t*, int32_t, RoiSize);
template void ownInpaintGradUpdate_8u<true, 1>(const uint8_t*, int32_t, int16_t*, int32_t, uint8_t*, int32_t, RoiSize,
                                               int32_t, int32_t);
template void ownInpaintGradUpdate_8u<false, 1>(const uint8_t*, int32_t, int16_t*, int32_t, uint8_t*, int32_t,
                                                RoiSize, int32_t, int32_t);
template void ownInpaintGradUpdate_8u<true, 3>(const uint8_t*, int32_t, int16_t*, int32_t, uint8_t*, int32_t, RoiSize,
                                               int32_t, int32_t);
template void ownInpaintGradUpdate_8u<false, 3>(const uint8_t*, int32_t, int16_t*, int32_t, uint8_t*, int32_t,
                                                RoiSize, int32_t, int32_t);
