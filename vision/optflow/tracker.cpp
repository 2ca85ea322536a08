// Pyramidal Lucas-Kanade tracking of sparse points, coarsest level first.
//
// Levels smaller than the state's size in both dimensions get whole-level
// derivative images once per call, from which each point's derivative
// windows are interpolated; larger levels differentiate each point's
// template window instead. At each level a point's estimate is refined by
// Lucas-Kanade steps (normal equations in double precision) until a step is
// shorter than the threshold, reverses the previous one or the iteration
// limit is reached.
//
// The 8-bit form works on 16-bit windows holding the pixel values times
// 128, with 32-bit integer row sums; the other forms on float windows.
#include "vision/optflow/optflow.h"

#include "vision/frame/frame.h"

#include "zylimage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// Rounds a byte offset up to a multiple of 16: 0 stays 0, 1 becomes 16, 17 becomes 32. init aligns
// the work pointer to 16 bytes, so offsets rounded here give 16-byte aligned addresses.
inline int64_t a16(int64_t v)
{
    return (v + 15) & ~int64_t(15);
}

// What differs by source pixel type: the window element, the code init stores in the state header,
// and the scratch bytes layout reserves per cell. Only the three specialisations below are
// defined, so another pixel type does not compile.
template <class S>
struct Traits;
// Windows hold pixel values times 128, at most 255 x 128 = 32640, so a value reads the same
// through int16_t and through the uint16_t pointers the kernels take.
template <>
struct Traits<uint8_t> {
    using Win = int16_t;
    static constexpr int32_t type = 1;
    static constexpr int64_t scratchPer = 8;
};
template <>
struct Traits<uint16_t> {
    using Win = float;
    static constexpr int32_t type = 5;
    static constexpr int64_t scratchPer = 16;
};
template <>
struct Traits<float> {
    using Win = float;
    static constexpr int32_t type = 13;
    static constexpr int64_t scratchPer = 16;
};

// Scharr buffer of a level of size roi (the larger of the two queries).
int64_t filterBuffer(RoiSize roi, bool eightBit)
{
    // levelImages runs the two filters one after the other in one buffer, so the larger need
    // covers both. A refused query gives -1, which layout turns into an end of -1.
    const DataTypeCode st = eightBit ? DataType8u : DataType32f, dt = eightBit ? DataType16s : DataType32f;
    int32_t a = 0, b = 0;
    if (zyliFilterScharrVertMaskBorderGetBufferSize(roi, MaskSize3x3, st, dt, 1, &a) != StatusOk ||
        zyliFilterScharrHorizMaskBorderGetBufferSize(roi, MaskSize3x3, st, dt, 1, &b) != StatusOk)
        return -1;
    return std::max(a, b);
}

// Work-area layout from the (4-byte aligned) work pointer, for a window
// size and the largest precomputed level (W', H'); -1 when it cannot be
// sized.
struct Layout {
    // Byte offsets from the work pointer, except winBytes, the size of one window, and end, the
    // total byte count. A, B, X and Y are the template, second-image and derivative windows; dx
    // and dy are the derivative images of the current precomputed level.
    int64_t winBytes, A, B, X, Y, scratch1, scratch2, conv, dx, dy, filter, end;
};

// The size query and track both use this function, so they agree as long as track's level is no
// larger than the one the query assumed. For the 8-bit form and w = 10, side is 12 and a window
// takes 288 bytes: B, X and Y start at 288, 576 and 864, scratch1 at 1152, scratch2 at 1152 + 8 x
// 12 x 13 = 2400, and the images at 3648.
template <class S>
Layout layout(int32_t w, RoiSize level)
{
    using Win = typename Traits<S>::Win;
    Layout l{};
    // One extra cell on each side of the window gives the 3x3 Scharr kernel its neighbours.
    const int64_t side = int64_t(w) + 2;
    l.winBytes = side * side * int64_t(sizeof(Win));
    l.A = 0;
    l.B = l.A + l.winBytes;
    l.X = l.B + l.winBytes;
    l.Y = l.X + l.winBytes;
    const int64_t scratch = Traits<S>::scratchPer * side * (side + 1);
    l.scratch1 = a16(l.Y + l.winBytes);
    l.scratch2 = a16(l.scratch1 + scratch);
    int64_t p = a16(l.scratch2 + scratch);
    // Rows are width + 5 elements apart, the same stride track passes to levelImages; the two must
    // change together.
    const int64_t imgElems = (int64_t(level.width) + 5) * (int64_t(level.height) + 5);
    l.conv = p;
    // Only the 16-bit form filters a converted float copy. In the other forms conv shares dx's
    // offset and takes no room.
    if (std::is_same_v<S, uint16_t>)
        p = a16(p + 4 * imgElems);
    l.dx = p;
    p = a16(p + int64_t(sizeof(Win)) * imgElems);
    l.dy = p;
    p = a16(p + int64_t(sizeof(Win)) * imgElems);
    l.filter = p;
    const int64_t fb = filterBuffer({level.width + 5, level.height + 5}, std::is_same_v<S, uint8_t>);
    l.end = fb < 0 ? -1 : p + fb;
    return l;
}

// A position rounded to single precision. The empty asm pins the rounded
// value: with the two coordinates' updates paired in vector registers, the
// optimiser has been seen to carry the unrounded double into the next step.
inline float single(double v)
{
    float f = float(v);
    asm("" : "+x"(f));
    return f;
}

// How a run ended. Finished means the estimate and error are to be stored. LostKept drops the
// estimate, so next stays as it was; LostMoved means the windows no longer overlap, and the last
// estimate is still written to next. CopyFailed means the template window could not be taken,
// before any step was made.
enum class Outcome { Finished, LostKept, LostMoved, CopyFailed };

struct Level {
    // Untyped so that one Level serves the three pixel forms; copyA and copyB cast it to the
    // source type.
    const void* img1;
    int32_t step1;
    const void* img2;
    int32_t step2;
    RoiSize roi;   // of the first pyramid
    RoiSize roiB;  // where the second image's window may read
};

// Inclusive bounds in window coordinates: (0, 0) is the window's first pixel, while -1 and w are
// the border cells around it. A single pixel has x1 == x0, and {0, 0, -1, -1} is empty.
struct Region {
    int32_t x0, y0, x1, y1;
    bool empty() const { return x1 < x0 || y1 < y0; }
    bool operator==(const Region&) const = default;
};

// Refines one point at one level per run call, using window buffers that live in the state's work
// area. Successive runs reuse the same windows, so only the derivative images are meant to outlast
// a run.
template <class S>
struct Step {
    using Win = typename Traits<S>::Win;
    int32_t w;
    int64_t ws;  // window row step in bytes
    Win *A, *B, *X, *Y;
    float *s1, *s2;
    // Precomputed derivative images (null for window-gradient levels).
    const Win* dxImg = nullptr;
    const Win* dyImg = nullptr;
    int64_t imgStep = 0;  // bytes

    // Skips one border row and one border cell to reach window coordinates. With w = 10 and 2-byte
    // elements ws is 24, so (0, 0) lies 24 + 2 = 26 bytes in and (-1, -1) is the start of the
    // buffer.
    Win* at(Win* win, int32_t x, int32_t y) const
    {
        return reinterpret_cast<Win*>(reinterpret_cast<uint8_t*>(win) + int64_t(y + 1) * ws) + (x + 1);
    }

    // Takes the w + 2 square around q, border included. mn and mx come back in buffer coordinates,
    // one more than window coordinates, and run converts them. The scale factor -7 multiplies the
    // 8-bit samples by 2^7 = 128.
    StatusCode copyA(const Level& lv, ImagePoint32f q, ImagePoint* mn, ImagePoint* mx)
    {
        const RoiSize win{w + 2, w + 2};
        if constexpr (std::is_same_v<S, float>)
            return ownOptFlowTemplateWindow_32f_C1R(static_cast<const float*>(lv.img1), lv.step1, lv.roi, A,
                                                    int32_t(ws), win, q, mn, mx);
        else if constexpr (std::is_same_v<S, uint16_t>)
            return ownOptFlowTemplateWindow_16u32f_C1R(static_cast<const uint16_t*>(lv.img1), lv.step1, lv.roi, A,
                                                       int32_t(ws), win, q, mn, mx);
        else
            return ownOptFlowTemplateWindow_8u16u_C1R_Sfs(static_cast<const uint8_t*>(lv.img1), lv.step1, lv.roi,
                                                          reinterpret_cast<uint16_t*>(A), int32_t(ws), win, q, mn, mx,
                                                          -7);
    }

    // Takes only the inner w x w cells, since the second image needs no derivatives. Starting at
    // (0, 0) with the same centring lays sample (x, y) of B over sample (x, y) of A, and mn and mx
    // are window coordinates already. The scale must equal copyA's, because the sums subtract one
    // window from the other.
    StatusCode copyB(const Level& lv, ImagePoint32f p, ImagePoint* mn, ImagePoint* mx)
    {
        const RoiSize win{w, w};
        Win* dst = at(B, 0, 0);
        if constexpr (std::is_same_v<S, float>)
            return ownCopySubpixIntersectInner_32f_C1R(static_cast<const float*>(lv.img2), lv.step2, lv.roiB, dst,
                                                       int32_t(ws), win, p, mn, mx);
        else if constexpr (std::is_same_v<S, uint16_t>)
            return ownCopySubpixIntersectInner_16u32f_C1R(static_cast<const uint16_t*>(lv.img2), lv.step2, lv.roiB,
                                                          dst, int32_t(ws), win, p, mn, mx);
        else
            return ownCopySubpixIntersectInner_8u16u_C1R_Sfs(static_cast<const uint8_t*>(lv.img2), lv.step2, lv.roiB,
                                                             reinterpret_cast<uint16_t*>(dst), int32_t(ws), win, p, mn,
                                                             mx, -7);
    }

    void derivatives(const Region& ra, ImagePoint32f q)
    {
        // An empty ra leaves X and Y untouched. run then returns before summing, because its
        // common region lies within ra.
        const int32_t cw = ra.x1 - ra.x0 + 1, ch = ra.y1 - ra.y0 + 1;
        if (cw < 1 || ch < 1)
            return;
        if (dxImg) {
            // sx and sy locate cell (-1, -1), so one more than the whole part is the source pixel
            // at or before cell (0, 0). For w = 10 and q.x = 20.25, h is 5.5, sx is 14.75 and ix
            // is 15: the first sample lies at 15.75. With a negative sx the first covered cell
            // reads from column 0.
            const float h = float(w + 1) * 0.5f;
            const float sx = q.x - h, sy = q.y - h;
            const int64_t ix = sx >= 0.0f ? int64_t(std::trunc(sx)) + 1 : 0;
            const int64_t iy = sy >= 0.0f ? int64_t(std::trunc(sy)) + 1 : 0;
            const Win* gx = reinterpret_cast<const Win*>(reinterpret_cast<const uint8_t*>(dxImg) + iy * imgStep) + ix;
            const Win* gy = reinterpret_cast<const Win*>(reinterpret_cast<const uint8_t*>(dyImg) + iy * imgStep) + ix;
            if constexpr (std::is_same_v<Win, float>) {
                zyliCopySubpix_32f_C1R(gx, int32_t(imgStep), at(X, ra.x0, ra.y0), int32_t(ws), {cw, ch}, sx, sy);
                zyliCopySubpix_32f_C1R(gy, int32_t(imgStep), at(Y, ra.x0, ra.y0), int32_t(ws), {cw, ch}, sx, sy);
            } else {
                // trunc rounds toward zero, so a negative position leaves a negative fraction:
                // -2.25 gives -0.25, and adding 1 makes it 0.75, the distance from the pixel to
                // its left.
                float fx = sx - std::trunc(sx), fy = sy - std::trunc(sy);
                if (fx < 0.0f)
                    fx += 1.0f;
                if (fy < 0.0f)
                    fy += 1.0f;
                const float w4[4] = {(1.0f - fx) * (1.0f - fy), fx * (1.0f - fy), (1.0f - fx) * fy, fx * fy};
                // The 8-bit filter's values (at most 16 x 255) times 4 need no
                // saturation, and a weight times 4 is exact: w x (4 g) = (4 w) x g.
                float block[16];
                // The kernel takes its weights at indices 0, 4, 8 and 12, so each fills four
                // entries. fx = 0.75 and fy = 0.25 give 0.1875, 0.5625, 0.0625 and 0.1875, stored
                // as 0.75, 2.25, 0.25 and 0.75.
                for (int k = 0; k < 16; ++k)
                    block[k] = 4.0f * w4[k / 4];
                ownOptFlowBilinear_16s_C1R(gx, at(X, ra.x0, ra.y0), block, ch, cw, imgStep, ws);
                ownOptFlowBilinear_16s_C1R(gy, at(Y, ra.x0, ra.y0), block, ch, cw, imgStep, ws);
            }
        } else {
            // Starts one cell up and left because the kernel uses up a one-cell frame: ch + 2 by
            // cw + 2 inputs give ch by cw derivatives, written at the cells they belong to.
            const Win* src = at(A, ra.x0 - 1, ra.y0 - 1);
            if constexpr (std::is_same_v<Win, float>)
                ownOptFlowWindowDeriv_32f_C1R(src, ws, ch + 2, cw + 2, at(X, ra.x0, ra.y0), ws, at(Y, ra.x0, ra.y0),
                                              ws, s1, s2);
            else
                ownOptFlowWindowDeriv_16s_C1R(src, ws, ch + 2, cw + 2, at(X, ra.x0, ra.y0), ws, at(Y, ra.x0, ra.y0),
                                              ws, s1, s2);
        }
    }

    // Window element as an integer (8-bit form: A and B hold unsigned
    // values).
    static int32_t ival(const Win* p, bool isUnsigned)
    {
        if constexpr (std::is_same_v<Win, int16_t>)
            return isUnsigned ? int32_t(uint16_t(*p)) : int32_t(*p);
        else
            return 0;
    }

    // The normal equations of one step: xx, xy and yy form the symmetric 2x2 matrix, bx and by the
    // right-hand side.
    struct Sums {
        double bx = 0, by = 0, xx = 0, xy = 0, yy = 0;
    };

    // The sums over a region (see the kernels); the derivative products
    // only when the region is new.
    void sum(const Region& r, bool full, Sums& s)
    {
        // Entries 2 to 4 are filled only when full is set. Otherwise s keeps the products of the
        // last full call, which still hold because X and Y do not change within a run and the
        // region is the same.
        double t[5];
        const int64_t rows = r.y1 - r.y0 + 1, cols = r.x1 - r.x0 + 1;
        if constexpr (std::is_same_v<Win, int16_t>)
            ownOptFlowSums_16s(reinterpret_cast<const uint16_t*>(at(A, r.x0, r.y0)),
                               reinterpret_cast<const uint16_t*>(at(B, r.x0, r.y0)), at(X, r.x0, r.y0),
                               at(Y, r.x0, r.y0), ws, rows, cols, full, t);
        else
            ownOptFlowSums_32f(at(A, r.x0, r.y0), at(B, r.x0, r.y0), at(X, r.x0, r.y0), at(Y, r.x0, r.y0), ws, rows,
                               cols, full, t);
        s.bx = t[0];
        s.by = t[1];
        if (full) {
            s.xx = t[2];
            s.xy = t[3];
            s.yy = t[4];
        }
    }

    float residual(const Region& r)
    {
        // nw and nh are the distances between the inclusive bounds, so the last row and column
        // stay out of both the sum and the divisor: a 10 x 10 region averages 81 squares, and a
        // single row or column reports 0.
        const int32_t nw = r.x1 - r.x0, nh = r.y1 - r.y0;
        if (nw <= 0 || nh <= 0)
            return 0.0f;
        double sq = 0.0;
        if constexpr (std::is_same_v<Win, float>) {
            for (int32_t y = r.y0; y < r.y1; ++y) {
                const Win* a = at(A, 0, y);
                const Win* b = at(B, 0, y);
                for (int32_t x = r.x0; x < r.x1; ++x) {
                    const double d = double(a[x] - b[x]);
                    sq += d * d;
                }
            }
        } else {
            // Squares of differences below 2^15, fewer than 2^22 of them:
            // the double sum is exact, so it is formed in integers.
            int64_t q = 0;
            for (int32_t y = r.y0; y < r.y1; ++y) {
                const uint16_t* __restrict a = reinterpret_cast<const uint16_t*>(at(A, r.x0, y));
                const uint16_t* __restrict b = reinterpret_cast<const uint16_t*>(at(B, r.x0, y));
                int64_t rowSum = 0;
                for (int32_t x = 0; x < nw; ++x) {
                    const int32_t d = int32_t(a[x]) - int32_t(b[x]);
                    rowSum += int64_t(d * d);
                }
                q += rowSum;
            }
            sq = double(q);
        }
        // The negated test also catches NaN, which then reports an error of 0.
        if (!(sq > 0.0))
            return 0.0f;
        const double e = std::sqrt(sq / double(nw * nh));
        // The 8-bit windows are 128 times the pixel values, so a uniform difference of 2 grey
        // levels gives e = 256 and is reported as 2.
        return std::is_same_v<Win, float> ? float(e) : float(e * (1.0 / 128.0));
    }

    // One point at one level: q in the first image, p the estimate.
    Outcome run(const Level& lv, ImagePoint32f q, ImagePoint32f& p, int32_t maxIter, double thr2, float& err)
    {
        ImagePoint mn, mx;
        // The template and its derivatives are formed once per run; the loop below resamples only
        // the second image.
        if (copyA(lv, q, &mn, &mx) != StatusOk)
            return Outcome::CopyFailed;
        // Turns buffer coordinates into window coordinates and drops the border cells. With w =
        // 10, a fully covered window has mn 0 and mx 11, giving 0 to 9; a window covered from
        // buffer column 3 starts at window column 2.
        Region ra{mn.x > 0 ? mn.x - 1 : mn.x, mn.y > 0 ? mn.y - 1 : mn.y, mx.x > w ? mx.x - 2 : mx.x - 1,
                  mx.y > w ? mx.y - 2 : mx.y - 1};
        derivatives(ra, q);
        const double start = double(lv.roi.width) + double(lv.roi.height);
        // No step precedes the first one, so the previous step starts as a large positive value;
        // the reversal test can then pass on the first iteration only for a step of about minus
        // width plus height on both axes.
        double px = start, py = start;  // previous step
        Sums s;
        Region prevR{0, 0, -1, -1};
        const float reverse = 0.00034526698f;
        for (int32_t j = 0;;) {
            ImagePoint bn, bm;
            if (copyB(lv, p, &bn, &bm) != StatusOk)
                return Outcome::LostKept;
            // Only cells covered in both images count. The overlap can change as p moves, which is
            // why a changed r forces the derivative products to be summed again.
            const Region r{std::max(ra.x0, bn.x), std::max(ra.y0, bn.y), std::min(ra.x1, bm.x), std::min(ra.y1, bm.y)};
            if (r.empty())
                return Outcome::LostMoved;
            sum(r, j == 0 || !(r == prevR), s);
            prevR = r;
            // Both forms compute xx yy - xy xy and differ in which product is rounded before the
            // fused step. Merging them would change the last bits of the results for one kind of
            // level.
            const double det = dxImg ? std::fma(-s.xy, s.xy, s.xx * s.yy) : std::fma(s.xx, s.yy, -(s.xy * s.xy));
            // Written as a negation so that NaN is rejected along with small values. A window that
            // is flat, or whose gradients all point along one line, has a determinant near zero
            // and no unique step.
            if (!(det >= 2.220446049250313e-16))
                return Outcome::LostKept;
            // Cramer's rule on the 2x2 system. With xx = 2, xy = 1, yy = 3 and bx = by = 5, det is
            // 5, dx = (15 - 5) / 5 = 2 and dy = (10 - 5) / 5 = 1. In the 8-bit form differences
            // and derivatives both carry the factor 128, which cancels here.
            const double inv = 1.0 / det;
            const double dx = std::fma(s.yy, s.bx, -(s.xy * s.by)) * inv;
            const double dy = std::fma(s.xx, s.by, -(s.xy * s.bx)) * inv;
            p.x = single(double(p.x) + dx);
            p.y = single(double(p.y) + dy);
            // p already includes this step. The comparison is strict, so a threshold of 0 never
            // stops the loop here. The residual is taken on B as sampled before the step, since B
            // is not resampled once p has moved.
            if (thr2 > std::fma(dx, dx, dy * dy)) {
                err = residual(r);
                return Outcome::Finished;
            }
            // Two steps that nearly cancel mean the estimate is bouncing between two positions, so
            // it settles halfway. After steps of +0.3 and -0.3 from position a, p is back at a,
            // and taking off half of -0.3 gives a + 0.15.
            if (std::fabs(dx + px) < double(reverse) && std::fabs(dy + py) < double(reverse)) {
                p.x = single(double(p.x) - 0.5 * dx);
                p.y = single(double(p.y) - 0.5 * dy);
                err = residual(r);
                return Outcome::Finished;
            }
            px = dx;
            py = dy;
            // Counts completed steps, so maxIter = 1 makes exactly one step before finishing.
            if (++j == maxIter) {
                err = residual(r);
                return Outcome::Finished;
            }
        }
    }
};

inline float scaled(float v, double rate)
{
    return single(double(v) * rate);
}

// Fills the derivative images for one level of the first pyramid. Each call writes to the same
// buffers, so track must finish a level's points before asking for the next level. Only the 8-bit
// form returns a filter's failure; the other two return StatusOk whatever the filters report.
template <class S>
StatusCode levelImages(const PyramidState& pyr, int32_t L, uint8_t* work, const Layout& lo, int64_t stride)
{
    using Win = typename Traits<S>::Win;
    const RoiSize roi = pyr.layerSizes[L];
    const int32_t step = int32_t(stride * int64_t(sizeof(Win)));
    Win* dx = reinterpret_cast<Win*>(work + lo.dx);
    Win* dy = reinterpret_cast<Win*>(work + lo.dy);
    uint8_t* buf = work + lo.filter;
    const BorderKind border = BorderKind(1);
    if constexpr (std::is_same_v<S, uint8_t>) {
        const uint8_t* src = pyr.layerImages[L];
        if (StatusCode st = zyliFilterScharrHorizMaskBorder_8u16s_C1R(src, pyr.layerSteps[L], dy, step, roi,
                                                                      MaskSize3x3, border, 0, buf))
            return st;
        if (StatusCode st = zyliFilterScharrVertMaskBorder_8u16s_C1R(src, pyr.layerSteps[L], dx, step, roi,
                                                                     MaskSize3x3, border, 0, buf))
            return st;
        // The windows' scale of 128 per unit of derivative is 4 times the
        // filter's; it is applied by the interpolation weights (see
        // derivatives).
    } else {
        const float* src;
        int32_t srcStep;
        if constexpr (std::is_same_v<S, uint16_t>) {
            float* conv = reinterpret_cast<float*>(work + lo.conv);
            // A level the conversion would refuse leaves the image as it was.
            const bool readable = pyr.layerImages[L] && int64_t(pyr.layerSteps[L]) >= 2 * int64_t(roi.width) &&
                                  pyr.layerSteps[L] % 2 == 0;
            for (int32_t y = 0; readable && y < roi.height; ++y) {
                const uint16_t* s = owncvRow(reinterpret_cast<const uint16_t*>(pyr.layerImages[L]), pyr.layerSteps[L], y);
                // The 3x3 Scharr kernel weighs two-pixel differences by 3, 10 and 3, so a slope of
                // 1 per pixel comes out as 2 x 16 = 32. The factor 1/32 makes it a per-pixel
                // derivative, and may be applied before the filter because the filter is linear.
                for (int32_t x = 0; x < roi.width; ++x)
                    conv[y * stride + x] = float(s[x]) * 0.03125f;
            }
            src = conv;
            srcStep = step;
        } else {
            src = reinterpret_cast<const float*>(pyr.layerImages[L]);
            srcStep = pyr.layerSteps[L];
        }
        zyliFilterScharrHorizMaskBorder_32f_C1R(src, srcStep, dy, step, roi, MaskSize3x3, border, 0.0f, buf);
        zyliFilterScharrVertMaskBorder_32f_C1R(src, srcStep, dx, step, roi, MaskSize3x3, border, 0.0f, buf);
        // This form filters the pyramid's own const image, which cannot be scaled in place, so the
        // factor 1/32 goes on the results instead.
        if constexpr (std::is_same_v<S, float>)
            for (int32_t y = 0; y < roi.height; ++y)
                for (int32_t x = 0; x < roi.width; ++x) {
                    dx[y * stride + x] *= 0.03125f;
                    dy[y * stride + x] *= 0.03125f;
                }
    }
    return StatusOk;
}

template <class S>
StatusCode track(const PyramidState* pyr1, const PyramidState* pyr2, const ImagePoint32f* prev, ImagePoint32f* next,
                 int8_t* status, float* error, int32_t numFeat, int32_t winSize, int32_t maxLev, int32_t maxIter,
                 float threshold, const OptFlowPyrLKState* pState)
{
    using Win = typename Traits<S>::Win;
    if (!pyr1 || !pyr2 || !pState)
        return StatusNullPointer;
    if (!prev || !next)
        return StatusNullPointer;
    if (!status || !error)
        return StatusNullPointer;
    if (numFeat < 1 || winSize < 1)
        return StatusBadSize;
    // init writes the header at whatever address the caller's buffer has, so it is copied out
    // rather than read in place, where it might be misaligned.
    OptFlowPyrLKState st;
    std::memcpy(&st, pState, sizeof st);
    if (winSize != st.winSize)
        return StatusBadSize;
    // A maxIter of at least 1 is what lets the equality test on the step count in run end its
    // loop.
    if (maxLev < 0 || maxIter < 1 || threshold < 0.0f)
        return StatusBadArgument;
    PyramidState P1, P2;
    std::memcpy(&P1, pyr1, sizeof P1);
    std::memcpy(&P2, pyr2, sizeof P2);
    // Levels beyond either pyramid would be read from past its tables.
    if (maxLev > P1.topLevel || maxLev > P2.topLevel)
        return StatusBadArgument;

    // L0 is the coarsest level that reaches the state's size in at least one dimension; levels
    // above it are precomputed. With a 320 x 240 state, levels of 640 x 480, 320 x 240 and 160 x
    // 120 and maxLev = 2, L0 is 1 and only level 2 is precomputed. It stays -1 when all levels are
    // smaller.
    int32_t L0 = -1;
    for (int32_t L = maxLev; L >= 0; --L)
        if (P1.layerSizes[L].width >= st.width || P1.layerSizes[L].height >= st.height) {
            L0 = L;
            break;
        }
    // A status of L + 1 means the point is still to be tracked at level L; 0 means it came through
    // level 0. Both loops below pick their points by this value.
    std::memset(status, maxLev + 1, size_t(numFeat));

    uint8_t* work = st.work;
    // A precomputed level is smaller than the state in both dimensions, hence at most width - 1 by
    // height - 1, the size the size query allows for. Without such a level a 1 x 1 placeholder
    // keeps the layout defined.
    const RoiSize biggest = L0 + 1 <= maxLev ? P1.layerSizes[L0 + 1] : RoiSize{1, 1};
    const Layout lo = layout<S>(winSize, biggest);
    Step<S> step;
    step.w = winSize;
    step.ws = (int64_t(winSize) + 2) * int64_t(sizeof(Win));
    step.A = reinterpret_cast<Win*>(work + lo.A);
    step.B = reinterpret_cast<Win*>(work + lo.B);
    step.X = reinterpret_cast<Win*>(work + lo.X);
    step.Y = reinterpret_cast<Win*>(work + lo.Y);
    step.s1 = reinterpret_cast<float*>(work + lo.scratch1);
    step.s2 = reinterpret_cast<float*>(work + lo.scratch2);
    // Squared in single precision and only then widened; run compares it with the squared step
    // length, which spares a square root.
    const double thr2 = double(threshold * threshold);
    auto levelOf = [&](int32_t L) {
        Level lv;
        lv.img1 = P1.layerImages[L];
        lv.step1 = P1.layerSteps[L];
        lv.img2 = P2.layerImages[L];
        lv.step2 = P2.layerSteps[L];
        lv.roi = P1.layerSizes[L];
        // The second image is read only where both pyramids have pixels
        // (a pyramid without its size table is taken at the first's sizes).
        lv.roiB = lv.roi;
        if (P2.layerSizes)
            lv.roiB = {std::min(lv.roi.width, P2.layerSizes[L].width), std::min(lv.roi.height, P2.layerSizes[L].height)};
        return lv;
    };

    const int64_t stride = int64_t(biggest.width) + 5;
    // These levels go level by level over all points, so one pair of derivative images serves the
    // whole level. Between levels the estimates are kept in next, in full-resolution coordinates.
    for (int32_t L = maxLev; L > L0; --L) {
        if (StatusCode s = levelImages<S>(P1, L, work, lo, stride); s != StatusOk && std::is_same_v<S, uint8_t>)
            return s;
        step.dxImg = reinterpret_cast<const Win*>(work + lo.dx);
        step.dyImg = reinterpret_cast<const Win*>(work + lo.dy);
        step.imgStep = stride * int64_t(sizeof(Win));
        const Level lv = levelOf(L);
        // The rate maps full-resolution coordinates to this level. At rate 0.25 a feature at 100
        // is tracked at 25, and an estimate of 25.5 goes back to next as 102.
        const double rate = P1.layerRates[L], inv = 1.0 / rate;
        for (int32_t i = 0; i < numFeat; ++i) {
            // A point lost at a coarser level keeps that level's number plus one, so it matches no
            // finer level and is passed over.
            if (status[i] != L + 1)
                continue;
            status[i] = int8_t(L);
            const ImagePoint32f q{scaled(prev[i].x, rate), scaled(prev[i].y, rate)};
            ImagePoint32f p{scaled(next[i].x, rate), scaled(next[i].y, rate)};
            float err = 0.0f;
            const Outcome o = step.run(lv, q, p, maxIter, thr2, err);
            if (o == Outcome::CopyFailed)
                break;
            if (o == Outcome::Finished) {
                next[i] = L == 0 ? p : ImagePoint32f{scaled(p.x, inv), scaled(p.y, inv)};
                error[i] = err;
                continue;
            }
            // Puts back the value from before the run, which marks the point as lost at this
            // level.
            status[i] = int8_t(L + 1);
            error[i] = 0.0f;
            if (o == Outcome::LostMoved)
                next[i] = {scaled(p.x, inv), scaled(p.y, inv)};
        }
    }
    // All requested levels were precomputed, so level 0 is already done.
    if (L0 < 0)
        return StatusOk;

    // Null images switch derivatives to the template window, and switch run to its other
    // determinant form.
    step.dxImg = step.dyImg = nullptr;
    // Here each point goes through all its remaining levels before the next point starts, as no
    // level-wide images are needed.
    for (int32_t i = 0; i < numFeat; ++i) {
        if (status[i] != L0 + 1)
            continue;
        // The estimate passes between levels in double precision and next is not touched on the
        // way. A point lost with LostKept therefore keeps the position left by the precomputed
        // levels, or the caller's guess if there were none.
        double pdx = double(next[i].x) * P1.layerRates[L0], pdy = double(next[i].y) * P1.layerRates[L0];
        for (int32_t L = L0; L >= 0; --L) {
            status[i] = int8_t(L);
            const double rate = P1.layerRates[L];
            const ImagePoint32f q{scaled(prev[i].x, rate), scaled(prev[i].y, rate)};
            ImagePoint32f p{single(pdx), single(pdy)};
            float err = 0.0f;
            const Outcome o = step.run(levelOf(L), q, p, maxIter, thr2, err);
            if (o == Outcome::Finished) {
                if (L > 0) {
                    // Takes the ratio between neighbouring levels to be the same throughout the
                    // pyramid: with layerRates[1] = 0.5, an estimate of 25.5 becomes 51 one level
                    // finer. Level 1 exists because L is above 0.
                    const double up = 1.0 / P1.layerRates[1];
                    pdx = double(p.x) * up;
                    pdy = double(p.y) * up;
                    continue;
                }
                status[i] = 0;
                next[i] = p;
                error[i] = err;
                break;
            }
            error[i] = 0.0f;
            if (o == Outcome::CopyFailed)
                break;
            // Marks the level at which the point was lost, as in the loop over the precomputed
            // levels.
            status[i] = int8_t(L + 1);
            if (o == Outcome::LostMoved)
                next[i] = {scaled(p.x, 1.0 / rate), scaled(p.y, 1.0 / rate)};
            break;
        }
    }
    return StatusOk;
}

// The state lives inside the caller's buffer and *ppState is that buffer's address. Because work
// is an absolute pointer into it, the buffer must stay in place: a copy at another address would
// still point to the old work area.
template <class S>
StatusCode init(OptFlowPyrLKState** ppState, RoiSize roi, int32_t winSize, int32_t hint, uint8_t* pStateBuf)
{
    if (winSize < 1 || roi.height < 1 || roi.width < 1)
        return StatusBadSize;
    if (!ppState || !pStateBuf)
        return StatusNullPointer;
    OptFlowPyrLKState s;
    std::memcpy(&s, pStateBuf, sizeof s);  // the unused word keeps its bytes
    s.width = roi.width;
    s.height = roi.height;
    s.type = Traits<S>::type;
    s.hint = hint;
    s.winSize = winSize;
    // Skips the 32-byte header and rounds up to 16: a buffer at 0x1004 gets its work area at
    // 0x1030, one at 0x1000 at 0x1020. At most 15 bytes are lost, which the size query adds.
    s.work = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(pStateBuf) + 32 + 15) & ~uintptr_t(15));
    std::memcpy(pStateBuf, &s, sizeof s);
    *ppState = reinterpret_cast<OptFlowPyrLKState*>(pStateBuf);
    return StatusOk;
}

}  // namespace

extern "C" {

// Writes *pStateSize only on success. The size arithmetic is done in 64 bits, so a result too
// large for int32_t is noticed before it is narrowed.
ZYLVISION_API StatusCode zyliOpticalFlowPyrLKGetSize(int32_t winSize, RoiSize roi, DataTypeCode dataType,
                                                     int32_t hint, int32_t* pStateSize)
{
    (void)hint;
    if (winSize < 1 || roi.height < 1 || roi.width < 1)
        return StatusBadSize;
    if (dataType != DataType8u && dataType != DataType16u && dataType != DataType32f)
        return StatusBadDataType;
    if (!pStateSize)
        return StatusNullPointer;
    const int64_t W = roi.width, H = roi.height, w3 = int64_t(winSize) + 3;
    const int64_t img = (W + 5) * (H + 5);
    const bool eight = dataType == DataType8u;
    // Sizes the 32-bit answer cannot hold are refused.
    if (W + 5 > INT32_MAX || H + 5 > INT32_MAX)
        return StatusBadSize;
    // The check above comes first because these dimensions are narrowed to int32_t.
    const int64_t B = filterBuffer({int32_t(W + 5), int32_t(H + 5)}, eight);
    if (B < 0)
        return StatusBadSize;
    int64_t size;
    if (eight)
        size = 122 + 4 * img + 40 * w3 * w3 + 2 * B;
    else if (dataType == DataType16u)
        size = 116 + 12 * img + 48 * w3 * w3 + 4 * B;
    else
        size = 116 + 8 * img + 48 * w3 * w3 + 4 * B;
    // The layout of the largest precomputed level, from a header at any
    // address, must fit too.
    const RoiSize lvl{roi.width - 1 > 0 ? roi.width - 1 : 1, roi.height - 1 > 0 ? roi.height - 1 : 1};
    // The layout depends on the pixel type through the window element and scratch sizes, so the
    // requested form's own layout is measured.
    const int64_t need = eight                       ? layout<uint8_t>(winSize, lvl).end
                         : dataType == DataType16u   ? layout<uint16_t>(winSize, lvl).end
                                                     : layout<float>(winSize, lvl).end;
    if (need < 0)
        return StatusBadSize;
    // The larger of the two sizes wins, so the buffer holds the 32-byte header, up to 15 bytes of
    // alignment and the whole layout.
    size = std::max(size, 32 + 15 + need);
    if (size > INT32_MAX)
        return StatusBadSize;
    *pStateSize = int32_t(size);
    return StatusOk;
}

// Allocates nothing: the caller supplies a buffer of the size zyliOpticalFlowPyrLKGetSize gives
// for DataType8u with the same roi and winSize, and keeps it alive while the state is in use.
ZYLVISION_API StatusCode zyliOpticalFlowPyrLKInit_8u_C1R(OptFlowPyrLKState** ppState, RoiSize roi, int32_t winSize,
                                                         int32_t hint, uint8_t* pStateBuf)
{
    return init<uint8_t>(ppState, roi, winSize, hint, pStateBuf);
}

ZYLVISION_API StatusCode zyliOpticalFlowPyrLKInit_16u_C1R(OptFlowPyrLKState** ppState, RoiSize roi, int32_t winSize,
                                                          int32_t hint, uint8_t* pStateBuf)
{
    return init<uint16_t>(ppState, roi, winSize, hint, pStateBuf);
}

ZYLVISION_API StatusCode zyliOpticalFlowPyrLKInit_32f_C1R(OptFlowPyrLKState** ppState, RoiSize roi, int32_t winSize,
                                                          int32_t hint, uint8_t* pStateBuf)
{
    return init<float>(ppState, roi, winSize, hint, pStateBuf);
}

// On entry pNext holds the starting guesses in full-resolution coordinates, and on success the
// refined positions. pStatus is 0 for a point tracked through level 0, and pError receives the
// root mean square window difference in grey levels. winSize must equal the one given to init.
ZYLVISION_API StatusCode zyliOpticalFlowPyrLK_8u_C1R(const PyramidState* pPyr1, const PyramidState* pPyr2,
                                                     const ImagePoint32f* pPrev, ImagePoint32f* pNext,
                                                     int8_t* pStatus, float* pError, int32_t numFeat,
                                                     int32_t winSize, int32_t maxLev, int32_t maxIter,
                                                     float threshold, OptFlowPyrLKState* pState)
{
    return track<uint8_t>(pPyr1, pPyr2, pPrev, pNext, pStatus, pError, numFeat, winSize, maxLev, maxIter, threshold,
                          pState);
}

// The windows are float, so pError is reported without the division by 128 that the 8-bit form
// needs.
ZYLVISION_API StatusCode zyliOpticalFlowPyrLK_16u_C1R(const PyramidState* pPyr1, const PyramidState* pPyr2,
                                                      const ImagePoint32f* pPrev, ImagePoint32f* pNext,
                                                      int8_t* pStatus, float* pError, int32_t numFeat,
                                                      int32_t winSize, int32_t maxLev, int32_t maxIter,
                                                      float threshold, OptFlowPyrLKState* pState)
{
    return track<uint16_t>(pPyr1, pPyr2, pPrev, pNext, pStatus, pError, numFeat, winSize, maxLev, maxIter,
                           threshold, pState);
}

// The pyramids' layer images are read as float rows, with steps still counted in bytes.
ZYLVISION_API StatusCode zyliOpticalFlowPyrLK_32f_C1R(const PyramidState* pPyr1, const PyramidState* pPyr2,
                                                      const ImagePoint32f* pPrev, ImagePoint32f* pNext,
                                                      int8_t* pStatus, float* pError, int32_t numFeat,
                                                      int32_t winSize, int32_t maxLev, int32_t maxIter,
                                                      float threshold, OptFlowPyrLKState* pState)
{
    return track<float>(pPyr1, pPyr2, pPrev, pNext, pStatus, pError, numFeat, winSize, maxLev, maxIter, threshold,
                        pState);
}

}  // extern "C"
