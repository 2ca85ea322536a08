/*
 * Supplies 16-bit unsigned remapping in three forms: the kernel tables, row functions that work
 * within given bounds, and clamped row functions that write every point. The bounded rows pack
 * their limits and hand remap::remapRow the same linear and cubic policies the table is given. The
 * clamped rows go through linearClampRow, which asks clampWindow for two neighbours and a fraction
 * on each axis, then blends four samples and rounds. No state is kept between calls.
 */
#include "image/remap/kernels.h"

ZYL_REMAP_TABLE(RemapKernelTable_16u, uint16_t, uint16_t, remap::LinearShared, remap::CubicLagrange, remap::Lanczos,
                remap::LinearFused<false>)

void ownRemapLinearRow_16u_C1(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    // Bounds is filled by position and all six values are int32_t, so swapping two of them would
    // still compile.
    remap::remapRow<uint16_t, 1, 1, false, remap::LinearShared>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapLinearRow_16u_C3(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<uint16_t, 3, 3, false, remap::LinearShared>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapLinearRow_16u_C4(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<uint16_t, 4, 4, false, remap::LinearShared>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapCubicRow_16u_C1(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<uint16_t, 1, 1, false, remap::CubicLagrange>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapCubicRow_16u_C3(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<uint16_t, 3, 3, false, remap::CubicLagrange>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}
void ownRemapCubicRow_16u_C4(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY)
{
    remap::remapRow<uint16_t, 4, 4, false, remap::CubicLagrange>(pSrc, srcStep, pDst, pxMap, pyMap, width,
                                                  remap::Bounds{xMin, yMin, xMax, yMax, lastSrcX, lastSrcY});
}

namespace {

// Window of the clamped rows: the shared linear rule against the image's
// last column, indices held in the image whatever the point.
void clampWindow(float v, int32_t last, int32_t& i0, int32_t& i1, float& f)
{
    int32_t i = remap::trunc32(v);
    // The cap comes before the step back from last, so a point at or past the last pixel ends on
    // the pair last - 1, last. With last = 9, v = 9 gives i = 8, f = 1, i0 = 8 and i1 = 9, which
    // puts the full weight on pixel 9.
    i = i > last ? last : i;
    i = i == last ? last - 1 : i;
    // The fraction is taken before the indices are clamped. On a one-pixel axis, last = 0 and v =
    // 0 give i = -1 and f = 1, yet i0 and i1 both become 0, so the blend returns that pixel.
    f = v - float(i);
    i0 = std::clamp(i, 0, last);
    i1 = std::clamp(i + 1, 0, last);
}

// S is both the distance between pixels and the number of channels blended, so every element of a
// destination pixel is written.
template <int S>
void linearClampRow(const uint16_t* src, int32_t srcStep, uint16_t* dst, const float* xs, const float* ys, int32_t n,
                    int32_t lastX, int32_t lastY)
{
    for (int32_t i = 0; i < n; ++i) {
        int32_t x0, x1, y0, y1;
        float dx, dy;
        clampWindow(xs[i], lastX, x0, x1, dx);
        clampWindow(ys[i], lastY, y0, y1, dy);
        const uint16_t* a0 = remap::at(src, srcStep, x0, y0, S);
        const uint16_t* a1 = remap::at(src, srcStep, x1, y0, S);
        const uint16_t* b0 = remap::at(src, srcStep, x0, y1, S);
        const uint16_t* b1 = remap::at(src, srcStep, x1, y1, S);
        for (int c = 0; c < S; ++c) {
            const float p00 = float(a0[c]), p01 = float(a1[c]), p10 = float(b0[c]), p11 = float(b1[c]);
            float v;
            if constexpr (S == 1) {
                // The two orders agree in exact arithmetic but can round differently in float, so
                // splitting a row into two calls, which adds a last point, may change the low bits
                // of v there.
                const float ux = 1.0f - dx, uy = 1.0f - dy;
                // The last point of a row combines vertically first.
                if (i + 1 < n)
                    v = (p00 * ux + p01 * dx) * uy + (p10 * ux + p11 * dx) * dy;
                else
                    v = (p00 * uy + p10 * dy) * ux + (p01 * uy + p11 * dy) * dx;
            } else {
                // With p00 = 100, p01 = 200, p10 = 300, p11 = 400, dx = 0.25 and dy = 0.5, top is
                // 125, bottom is 325 and v is 225.
                const float top = p00 + (p01 - p00) * dx;
                const float bottom = p10 + (p11 - p10) * dx;
                v = top + (bottom - top) * dy;
            }
            // Nothing saturates here: fractions in 0..1 keep v between the four samples, so it
            // fits 16 bits. Points outside the range asked of callers would extrapolate, and the
            // cast keeps only the low 16 bits.
            dst[int64_t(i) * S + c] = uint16_t(uint32_t(remap::round32(v)));
        }
    }
}

} // namespace

void ownRemapLinearClampRow_16u_C1(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap,
                                   const float* pyMap, int32_t n, int32_t lastSrcX, int32_t lastSrcY)
{
    linearClampRow<1>(pSrc, srcStep, pDst, pxMap, pyMap, n, lastSrcX, lastSrcY);
}

void ownRemapLinearClampRow_16u_C3(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap,
                                   const float* pyMap, int32_t n, int32_t lastSrcX, int32_t lastSrcY)
{
    linearClampRow<3>(pSrc, srcStep, pDst, pxMap, pyMap, n, lastSrcX, lastSrcY);
}

void ownRemapLinearClampRow_16u_C4(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap,
                                   const float* pyMap, int32_t n, int32_t lastSrcX, int32_t lastSrcY)
{
    linearClampRow<4>(pSrc, srcStep, pDst, pxMap, pyMap, n, lastSrcX, lastSrcY);
}
