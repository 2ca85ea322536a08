// Inpainting: copy the image, then fill the hole one pixel at a time in the
// state's order, each from the known pixels within the radius, so that every
// filled pixel is known to those after it.
//
// Where the whole disc lies inside the box the neighbour table (offsets and
// weights precomputed against the float radius) is walked; near the box
// edge the clipped square is scanned against the integer radius and the
// distance weight is formed on the spot.
#include "vision/inpaint/inpaint.h"

#include "vision/frame/frame.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// trunc(v) stored as a byte; values outside 0..255 (and NaN) cannot come
// from a weighted mean but are clamped so no input is undefined.
inline uint8_t toByte(double v)
{
    // The test is negated so that NaN, which fails every ordered comparison, also ends up as 0.
    if (!(v >= 0.0))
        return 0;
    if (v >= 255.0)
        return 255;
    // The cast drops the fraction, so callers add 0.5 first: a mean of 99.6 arrives as 100.1 and
    // is stored as 100.
    return uint8_t(v);
}

// Running totals over the known neighbours of one pixel. The result is a divided by m, plus a
// correction from X and Y when the flag is not 1.
template <int Ch>
struct Sums {
    float a[Ch];  // Q (flag 1) or W (flag 0)
    float m[Ch];  // M (flag 1); flag 0 keeps one V in m[0]
    float X[Ch], Y[Ch];
};

// Coordinates used with it count from the box corner, not from the region's. It keeps only a
// pointer to the state, so the state must outlive it.
struct Box {
    uint8_t* dst;  // destination at the box origin
    int64_t dstStep;
    const InpaintState* s;
};

template <int Ch>
inline const uint8_t* pixel(const Box& b, int32_t x, int32_t y)
{
    return b.dst + int64_t(y) * b.dstStep + int64_t(Ch) * x;
}

// gradStep counts bytes, hence the detour through a byte pointer before int16 elements are added.
// Channel k of the pixel has its x value at [2k] and its y value at [2k + 1].
template <int Ch>
inline const int16_t* grad(const InpaintState& s, int32_t x, int32_t y)
{
    return reinterpret_cast<const int16_t*>(reinterpret_cast<const uint8_t*>(s.gradImage) + int64_t(y) * s.gradStep) +
           2 * Ch * int64_t(x);
}

// Meaningful only after the hole mask has been copied into workImage; until then the same buffer
// carries the dilation bands.
inline bool known(const InpaintState& s, int32_t x, int32_t y)
{
    return s.workImage[int64_t(y) * s.byteStep + x] == 0;
}

inline float dist(const InpaintState& s, int32_t x, int32_t y)
{
    return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(s.distImage) + int64_t(y) * s.distStep)[x];
}

// One neighbour q = p - (ux, uy) with the distance weight dw (table) or
// none (computed here from d2, near the box edge).
template <int Ch, bool Flag1, bool Table>
inline void accumulate(const Box& b, Sums<Ch>& S, int32_t px, int32_t py, int32_t ux, int32_t uy, float tableWeight,
                       int32_t tx, int32_t ty, float distP)
{
    const InpaintState& s = *b.s;
    const int32_t qx = px - ux, qy = py - uy;
    const uint8_t* v = pixel<Ch>(b, qx, qy);
    const int16_t* g = grad<Ch>(s, qx, qy);
    const int32_t d2 = ux * ux + uy * uy;
    if constexpr (Flag1) {
        for (int k = 0; k < Ch; ++k) {
            const int32_t g0 = g[2 * k], g1 = g[2 * k + 1];
            // The cross product of gradient and offset: largest when they are perpendicular, 0
            // when they are parallel. It is also 0 for a zero gradient, so the small constant
            // chosen below keeps the division from becoming 0 / 0.
            const int32_t c = std::abs(g0 * uy - g1 * ux);
            float w;
            if (Table) {
                const float f = c == 0 ? 1e-6f : float(c) / std::sqrt(float(g0 * g0 + g1 * g1));
                // The length of the offset is not divided out here as it is in the other branch.
                // For both to agree, the table weight has to include 1 / (sqrt(d2) * (d2 * d2 +
                // 1)).
                w = tableWeight * f;
            } else {
                // Dividing by both lengths leaves the sine of the angle between them. Gradient (3,
                // 4) and offset (1, 0) give c = 4 and f = 4 / 5 = 0.8, then w = 0.8 / (1 + 1) =
                // 0.4.
                const float f = c == 0 ? 1e-6f : float(c) / std::sqrt(float(d2) * float(g0 * g0 + g1 * g1));
                w = f / (float(d2) * float(d2) + 1.0f);
            }
            S.a[k] += w * float(v[k]);
            S.m[k] += w;
        }
    } else {
        const float dot = float(tx * ux + ty * uy);
        const float dc = std::fabs(dot) < 2.5e-25f ? 2.5e-25f : dot;
        const float delta = dist(s, qx, qy) - distP;
        // Neighbours whose distance value is close to that of p count more. The 1/4096 undoes the
        // scale of tx and ty, which are stored as 4096 times the derivative.
        const float level = (1.0f / 4096.0f) / (1.0f + std::fabs(delta));
        float w;
        if (Table) {
            w = std::fabs(level * tableWeight * dc);
        } else {
            const float fd = float(d2);
            // Falls off with the cube of the distance: d2 = 4 gives 1 / (4 * 2) = 0.125. It needs
            // d2 > 0, which holds because p is still marked unknown while it is being filled and
            // so is skipped as its own neighbour.
            w = std::fabs((1.0f / (fd * std::sqrt(fd))) * (level * dc));
        }
        for (int k = 0; k < Ch; ++k) {
            const int32_t g0 = g[2 * k], g1 = g[2 * k + 1];
            S.a[k] += w * float(v[k]);
            S.X[k] -= w * (float(g0) * float(ux));
            S.Y[k] -= w * (float(g1) * float(uy));
        }
        // The weight does not depend on the channel here, so one total serves them all.
        S.m[0] += w;
    }
}

// Computes one hole pixel from the known pixels around it and writes only out. The caller marks
// the pixel known and refreshes the gradients afterwards, so the next pixel can build on it.
template <int Ch, bool Flag1>
void fillPixel(const Box& b, uint8_t* out, int32_t x, int32_t y)
{
    const InpaintState& s = *b.s;
    const int32_t R = int32_t(s.radius), W = s.boxWidth, H = s.boxHeight;
    Sums<Ch> S;
    for (int k = 0; k < Ch; ++k) {
        S.a[k] = 0.0f;
        // A non-zero start keeps the final division defined: with no known neighbour at all, 0 /
        // 1e-30 gives 0.
        S.m[k] = 1e-30f;
        S.X[k] = S.Y[k] = 0.0f;
    }
    int32_t tx = 0, ty = 0;
    float distP = 0.0f;
    if (!Flag1) {
        const int16_t* t = reinterpret_cast<const int16_t*>(reinterpret_cast<const uint8_t*>(s.distGradImage) +
                                                            int64_t(y) * s.distGradStep) +
                           2 * int64_t(x);
        tx = t[0];
        ty = t[1];
        distP = dist(s, x, y);
    }
    // When the whole square of side 2R + 1 fits in the box, the table walk needs no bounds check
    // on any neighbour.
    const bool inside = x - R >= 0 && y - R >= 0 && x + R < W && y + R < H;
    if (inside) {
        const uint8_t* rec = s.weights;
        for (int32_t i = 0; i < s.weightCount; ++i, rec += sizeof(InpaintNeighbour)) {
            InpaintNeighbour e;
            std::memcpy(&e, rec, sizeof e);
            if (!known(s, x - e.ux, y - e.uy))
                continue;
            accumulate<Ch, Flag1, true>(b, S, x, y, e.ux, e.uy, e.weight, tx, ty, distP);
        }
    } else {
        const int32_t y0 = y - R > 0 ? y - R : 0, y1 = y + R < H - 1 ? y + R : H - 1;
        const int32_t x0 = x - R > 0 ? x - R : 0, x1 = x + R < W - 1 ? x + R : W - 1;
        for (int32_t qy = y0; qy <= y1; ++qy)
            for (int32_t qx = x0; qx <= x1; ++qx) {
                const int32_t ux = x - qx, uy = y - qy;
                // The square is cut to a disc: with R = 3, offset (2, 2) passes with 8 <= 9, while
                // (3, 1) fails with 10.
                if (ux * ux + uy * uy > R * R || !known(s, qx, qy))
                    continue;
                accumulate<Ch, Flag1, false>(b, S, x, y, ux, uy, 0.0f, tx, ty, distP);
            }
    }
    // Too little weight: the known direct neighbours decide.
    bool fallback[Ch];
    // With flag 1 each channel has its own weight total and falls back on its own; otherwise all
    // channels share m[0] and switch together.
    for (int k = 0; k < Ch; ++k)
        fallback[k] = (Flag1 ? S.m[k] : S.m[0]) < 1e-4f;
    if (Flag1 || fallback[0]) {
        const int32_t nx[4] = {x, x - 1, x + 1, x}, ny[4] = {y - 1, y, y, y + 1};
        if (inside) {
            float sum[Ch] = {};
            int32_t nk = 0;
            for (int j = 0; j < 4; ++j)
                if (known(s, nx[j], ny[j])) {
                    ++nk;
                    for (int k = 0; k < Ch; ++k)
                        sum[k] += float(pixel<Ch>(b, nx[j], ny[j])[k]);
                }
            for (int k = 0; k < Ch; ++k)
                if (fallback[k]) {
                    // The weak sum is replaced, and each direct neighbour weighs 255, which swamps
                    // the leftover below 1e-4 in m. Neighbours 100 and 110 give 255 * 210 / 510 =
                    // 105.
                    S.a[k] = 255.0f * sum[k];
                    if (Flag1)
                        S.m[k] += 255.0f * float(nk);
                }
            if (!Flag1)
                S.m[0] += 255.0f * float(nk);
        } else {
            const bool in[4] = {y >= 1, x >= 1, x < W - 1, y < H - 1};
            for (int j = 0; j < 4; ++j) {
                if (!in[j] || !known(s, nx[j], ny[j]))
                    continue;
                for (int k = 0; k < Ch; ++k)
                    if (fallback[k]) {
                        // Near the box edge the neighbours are added with weight 1 to what the
                        // scan has already gathered, instead of replacing it.
                        S.a[k] += float(pixel<Ch>(b, nx[j], ny[j])[k]);
                        if (Flag1)
                            S.m[k] += 1.0f;
                    }
                if (!Flag1)
                    S.m[0] += 1.0f;
            }
        }
        // The gradient sums belong to the rejected weights, so they are dropped and the plain mean
        // stands alone.
        if (!Flag1)
            for (int k = 0; k < Ch; ++k)
                S.X[k] = S.Y[k] = 0.0f;
    }
    for (int k = 0; k < Ch; ++k) {
        if (Flag1) {
            out[k] = toByte(double(S.a[k] / S.m[k] + 0.5f));
        } else {
            const float mean = S.a[k] / S.m[0];
            const float xy = S.X[k] + S.Y[k];
            const float len = float(std::sqrt(double(S.X[k]) * double(S.X[k]) + double(S.Y[k]) * double(S.Y[k])));
            // The correction is a sum divided by its own length, so it stays within about 1.41
            // grey levels either way. X = 3, Y = 4 gives 7 / 5 = 1.4, and a mean of 100 becomes
            // 101.9, stored as 101. The 1e-20 makes the term 0 when both sums are 0.
            out[k] = toByte((0.5 + double(mean)) + double(xy) / (double(len) + 1e-20));
        }
    }
}

template <int Ch>
StatusCode inpaint(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi,
                   const InpaintState* pState, uint8_t* pBuf)
{
    if (!pSrc || !pDst || !pState)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    InpaintState s;
    // Only the struct is copied; its pointers still lead to the caller's buffers. The weight
    // table, gradients and work image are rewritten below, so one state must not serve two calls
    // at once.
    std::memcpy(&s, pState, sizeof s);
    if (roi.width != s.roiWidth || roi.height != s.roiHeight)
        return StatusBadSize;
    const int64_t row = int64_t(roi.width) * Ch;
    if (srcStep < row || dstStep < row)
        return StatusBadStep;
    if (s.count != 0 && !pBuf)
        return StatusNullPointer;
    // A state of the other form would index the images with the wrong
    // channel count: refuse it instead of reading past the rows.
    if (s.count != 0 && s.channels != Ch)
        return StatusBadArgument;

    if (pSrc != pDst)
        for (int32_t y = 0; y < roi.height; ++y)
            std::memmove(owncvRow(pDst, dstStep, y), owncvRow(pSrc, srcStep, y), size_t(row));
    // With no hole the copy is the whole result, which is why pBuf may be null in that case.
    if (s.count < 1)
        return StatusOk;

    const RoiSize box{s.boxWidth, s.boxHeight};
    // Destination offsets of the table, for this call's step.
    {
        uint8_t* rec = s.weights;
        for (int32_t i = 0; i < s.weightCount; ++i, rec += sizeof(InpaintNeighbour)) {
            InpaintNeighbour e;
            std::memcpy(&e, rec, sizeof e);
            e.dstOffset = int32_t(uint32_t(int64_t(-e.uy) * dstStep + int64_t(Ch) * -e.ux));
            std::memcpy(rec, &e, sizeof e);
        }
    }
    // One call clears both gradient images, which relies on distGradImage starting right where
    // gradImage ends. The passes below write only selected pixels, so the rest must start from 0.
    std::memset(s.gradImage, 0, size_t(int64_t(s.gradStep + s.distGradStep) * s.boxHeight));

    uint8_t* boxDst = owncvRow(pDst, dstStep, s.boxY) + int64_t(Ch) * s.boxX;
    const bool flag1 = s.flag == 1;
    // Wide band: the dilation by the radius square minus the hole; then the
    // pairs there from the copied image.
    std::memset(s.workImage, 0, size_t(int64_t(s.byteStep) * s.boxHeight));
    zyliDilateBorder_8u_C1R(s.maskImage, s.byteStep, s.workImage, s.byteStep, box, BorderKind(1), 0,
                            reinterpret_cast<const MorphBorderSpec*>(s.morphSpecK), pBuf);
    auto subtractMask = [&] {
        for (int32_t y = 0; y < box.height; ++y) {
            uint8_t* w = s.workImage + int64_t(y) * s.byteStep;
            const uint8_t* m = s.maskImage + int64_t(y) * s.byteStep;
            // Saturating subtraction: hole pixels give 255 - 255 = 0, dilated pixels outside the
            // hole keep 255, so only the ring around the hole remains.
            for (int32_t x = 0; x < box.width; ++x)
                w[x] = w[x] > m[x] ? uint8_t(w[x] - m[x]) : 0;
        }
    };
    subtractMask();
    if (flag1)
        ownInpaintGrad_8u<true, Ch>(boxDst, dstStep, s.gradImage, s.gradStep, s.workImage, s.byteStep, box);
    else
        ownInpaintGrad_8u<false, Ch>(boxDst, dstStep, s.gradImage, s.gradStep, s.workImage, s.byteStep, box);
    // Narrow band: the known pixels 4-adjacent to the hole, corrected so
    // that no hole pixel enters a difference.
    std::memset(s.workImage, 0, size_t(int64_t(s.byteStep) * s.boxHeight));
    zyliDilateBorder_8u_C1R(s.maskImage, s.byteStep, s.workImage, s.byteStep, box, BorderKind(1), 0,
                            reinterpret_cast<const MorphBorderSpec*>(s.morphSpec3), pBuf);
    subtractMask();
    if (flag1) {
        ownInpaintGradKnown_8u<true, Ch>(boxDst, dstStep, s.gradImage, s.gradStep, s.workImage, s.byteStep,
                                         s.maskImage, s.byteStep, box);
    } else {
        ownInpaintGradKnown_8u<false, Ch>(boxDst, dstStep, s.gradImage, s.gradStep, s.workImage, s.byteStep,
                                          s.maskImage, s.byteStep, box);
        // The scale -12 means a factor of 2^12 = 4096, and must stay matched with the 1/4096 in
        // accumulate.
        ownInpaintDistGrad_32f16s_C1R(s.distImage, s.distStep, s.distGradImage, s.distGradStep, s.maskImage,
                                      s.byteStep, box, -12);
    }
    // From here on workImage is the map of unknown pixels that known() reads, no longer a band.
    for (int32_t y = 0; y < box.height; ++y)
        std::memcpy(s.workImage + int64_t(y) * s.byteStep, s.maskImage + int64_t(y) * s.byteStep,
                    size_t(box.width));

    const Box b{boxDst, dstStep, &s};
    // The low 28 bits of a key are the row-major pixel index in the box. In a box 10 wide, index
    // 37 is x = 7, y = 3.
    const uint64_t indexMask = (uint64_t(1) << 28) - 1;
    for (int32_t i = 0; i < s.count; ++i) {
        const uint32_t index = uint32_t(s.order[i] & indexMask);
        const int32_t x = int32_t(index % uint32_t(box.width)), y = int32_t(index / uint32_t(box.width));
        if (y >= box.height)
            continue;
        uint8_t* out = boxDst + int64_t(y) * dstStep + int64_t(Ch) * x;
        if (flag1)
            fillPixel<Ch, true>(b, out, x, y);
        else
            fillPixel<Ch, false>(b, out, x, y);
        // Cleared only after the fill, so the pixel cannot use its own old value, and before the
        // next pixel, which may now draw on this one.
        s.workImage[int64_t(y) * s.byteStep + x] = 0;
        if (flag1)
            ownInpaintGradUpdate_8u<true, Ch>(boxDst, dstStep, s.gradImage, s.gradStep, s.workImage, s.byteStep, box,
                                              y, x);
        else
            ownInpaintGradUpdate_8u<false, Ch>(boxDst, dstStep, s.gradImage, s.gradStep, s.workImage, s.byteStep,
                                               box, y, x);
    }
    return StatusOk;
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliInpaint_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep,
                                            RoiSize roiSize, InpaintState* pState, uint8_t* pBuf)
{
    return inpaint<1>(pSrc, srcStep, pDst, dstStep, roiSize, pState, pBuf);
}

ZYLVISION_API StatusCode zyliInpaint_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep,
                                            RoiSize roiSize, InpaintState* pState, uint8_t* pBuf)
{
    return inpaint<3>(pSrc, srcStep, pDst, dstStep, roiSize, pState, pBuf);
}

}  // extern "C"
