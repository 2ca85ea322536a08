// A per-pixel reference of the affine linear warp (every type): for each
// destination pixel of a tile, which role writes it, its source coordinate
// as the row kernels form it (row base, run start, per-pixel additions or
// interior lanes), its neighbours, fractions and blend.
#pragma once

#include "image/warp_kit.h"
#include "image/warp/spec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace zyltest {

// Computes, pixel by pixel, the output expected from a linear warp of one tile. linearSpec builds
// the record, refTables copies its spans and coefficients into plain tables, and LinearRef::warp
// uses them to split the rows into edge and interior runs. For a pixel, warp forms the source
// coordinate, sample picks the four neighbours and the fractions, and blend and out produce the
// stored value. Rounding depends on the order of the operations, so the sequence of additions and
// fused multiplies is part of the result and must not be simplified.
template <class T, int C>
struct LinearFns;
// Token pasting builds the export's name: (uint8_t, 8u, 3) gives zyliWarpAffineLinear_8u_C3R and
// its _L form. The primary template has no body, so a combination not listed below fails to
// compile.
#define ZYL_LINEAR_FNS(T, N, C)                                                                                  \
    template <>                                                                                                  \
    struct LinearFns<T, C> {                                                                                     \
        static constexpr WarpFn<T> f = zyliWarpAffineLinear_##N##_C##C##R;                                       \
        static constexpr WarpFnL<T> fl = zyliWarpAffineLinear_##N##_C##C##R_L;                                   \
    };
ZYL_LINEAR_FNS(uint8_t, 8u, 1)
ZYL_LINEAR_FNS(uint8_t, 8u, 3)
ZYL_LINEAR_FNS(uint8_t, 8u, 4)
ZYL_LINEAR_FNS(uint16_t, 16u, 1)
ZYL_LINEAR_FNS(uint16_t, 16u, 3)
ZYL_LINEAR_FNS(uint16_t, 16u, 4)
ZYL_LINEAR_FNS(int16_t, 16s, 1)
ZYL_LINEAR_FNS(int16_t, 16s, 3)
ZYL_LINEAR_FNS(int16_t, 16s, 4)
ZYL_LINEAR_FNS(float, 32f, 1)
ZYL_LINEAR_FNS(float, 32f, 3)
ZYL_LINEAR_FNS(float, 32f, 4)
ZYL_LINEAR_FNS(double, 64f, 1)
ZYL_LINEAR_FNS(double, 64f, 3)
ZYL_LINEAR_FNS(double, 64f, 4)
#undef ZYL_LINEAR_FNS

// A work buffer large enough for every tile of these tests (the axis-aligned
// scale path uses it).
struct WarpWorkBuffer {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(size_t(1) << 16);
    // Lets the object itself be passed as the work buffer argument; the pointer lasts only as long
    // as the object.
    operator uint8_t*() { return bytes.data(); }
};

// Same steps as nearestSpec, but the size query is asked for interpolation 2 and the linear Init
// is run.
inline WarpSpecBuf linearSpec(RoiSize src, RoiSize dst, int type, const double* m, int dir, int ch, int border,
                              const double* bv, int smooth = 0, bool large = false)
{
    WarpSpecBuf b;
    int init = 0;
    b.sizeStatus = zyliWarpAffineGetSize(src, dst, type, m, 2, dir, border, &b.specSize, &init);
    // Only negative statuses stop here; positive ones are warnings and go on to Init. After this
    // return raw is empty, so spec() must not be used.
    if (b.sizeStatus < 0)
        return b;
    // The extra byte makes room for the offset of 1 in spec(). Bytes that Init leaves alone read
    // as 0xCD, not as zero.
    b.raw.assign(size_t(b.specSize) + 1, 0xCD);
    if (large)
        b.initStatus = zyliWarpAffineLinearInit_L({src.width, src.height}, {dst.width, dst.height}, type, m, dir, ch,
                                                  border, bv, smooth, b.spec());
    else
        b.initStatus = zyliWarpAffineLinearInit(src, dst, type, m, dir, ch, border, bv, smooth, b.spec());
    // Returning by value keeps the same heap block, so the address given to Init stays good; a
    // copy of the struct would have another address.
    return b;
}

// The orders of evaluation of one bilinear formula. They agree in exact arithmetic and differ in
// which axis goes first, where fused multiply-adds are used and so in the last bits.
enum class RefBlend { Split, Folded, VFirst, VFirstPlain, XFirst, YFirst };

// Both ends are inclusive, so the default 1..0 is an empty span.
struct RefSpan {
    int first = 1, last = 0;
};

// The span tables and row ranges of a built record, by destination row
// (the reference takes the regions as the Init rasterised them; the
// geometry has tests of its own).
struct RefTables {
    std::vector<RefSpan> inner, outer;
    // A last row of -1 after a first row of 0 makes the ranges empty until they are filled in.
    int innerFirst = 0, innerLast = -1, outerFirst = 0, outerLast = -1;
    double coeffs[6] = {};
};

// Turns the record's tables, which start at the first row of their range, into vectors indexed by
// the absolute destination row. Rows outside the range keep the empty span. dstHeight must cover
// the record's rows, since the indexing is unchecked.
inline RefTables refTables(const WarpSpec* spec, int dstHeight)
{
    RefTables t;
    // The record may sit at an odd address, so its fields are read from a local copy and not
    // through the pointer.
    const ::WarpSpec s = ownWarpSpecLoad(spec);
    t.inner.resize(size_t(dstHeight));
    t.outer.resize(size_t(dstHeight));
    t.innerFirst = s.coveredFirstRow, t.innerLast = s.coveredLastRow;
    t.outerFirst = s.outerFirstRow, t.outerLast = s.outerLastRow;
    for (int r = t.innerFirst; r <= t.innerLast; ++r) {
        const WarpRowSpans p = ownSpanAt(s.coveredSpans, r - t.innerFirst);
        t.inner[size_t(r)] = {p.first, p.last};
    }
    // A record may have no outer table; the outer spans then stay empty, and only border 6 reads
    // them.
    if (s.outerSpans)
        for (int r = t.outerFirst; r <= t.outerLast; ++r) {
            const WarpRowSpans p = ownSpanAt(s.outerSpans, r - t.outerFirst);
            t.outer[size_t(r)] = {p.first, p.last};
        }
    for (int i = 0; i < 6; ++i)
        t.coeffs[i] = s.coeffs[i];
    return t;
}

// Holds the source, the destination-to-source coefficients and the border colour for one pixel
// type and channel count. Arithmetic is in float except for double pixels, while coordinates are
// in double for all types.
template <class T, int C>
struct LinearRef {
    using F = std::conditional_t<std::is_same_v<T, double>, double, float>;
    static constexpr bool isD = std::is_same_v<T, double>;
    static constexpr bool is8 = std::is_same_v<T, uint8_t>;
    static constexpr bool isF = std::is_same_v<T, float>;
    static constexpr bool is16 = std::is_same_v<T, uint16_t> || std::is_same_v<T, int16_t>;
    // Pixels per whole group in the narrow interior path; laneCoord steps by G and splits the
    // remainder into smaller blocks.
    static constexpr int G = isD ? (C == 1 ? 4 : 2) : (C == 1 ? 8 : 4);

    const T* src;
    int64_t step; // bytes
    int W, H;
    // Source x is c[0] * x + c[1] * y + c[2] and source y is c[3] * x + c[4] * y + c[5].
    double c[6];
    T bv[C];
    // Chooses the variant that adds the increment pixel by pixel; when false, interior runs use
    // the lane scheme of laneCoord.
    bool wide = false;

    // The step is in bytes, so the row is found through a char pointer before indexing pixels.
    // There is no range check: callers must pass a row and column inside the source.
    T S(int r, int k, int ch) const
    {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(src) + r * step)[k * C + ch];
    }

    // The first digit of q is the row and the second the column. With q00 = 10, q01 = 20, q10 =
    // 30, q11 = 40, fx = 0.25 and fy = 0.5, the rows give 12.5 and 32.5 and the result is 22.5,
    // whichever axis goes first.
    static F blend(RefBlend b, F q00, F q01, F q10, F q11, F fx, F fy)
    {
        switch (b) {
        case RefBlend::Split: {
            F t = std::fma(q01 - q00, fx, q00), u = std::fma(q11 - q10, fx, q10);
            return std::fma(u - t, fy, t);
        }
        case RefBlend::Folded: {
            F t = std::fma(q01 - q00, fx, q00);
            // The inner fma yields the lower row minus t in one go, so the lower row is not
            // rounded on its own as it is in Split.
            return std::fma(std::fma(fx, q11 - q10, q10 - t), fy, t);
        }
        case RefBlend::VFirst: {
            F l = std::fma(q10 - q00, fy, q00), r = std::fma(q11 - q01, fy, q01);
            return std::fma(r - l, fx, l);
        }
        case RefBlend::VFirstPlain: {
            F l = std::fma(q10 - q00, fy, q00), r = std::fma(q11 - q01, fy, q01);
            // The product is rounded before the addition, unlike the final fma of VFirst.
            F p = fx * (r - l);
            return l + p;
        }
        case RefBlend::XFirst: {
            F t = q00 + fx * (q01 - q00), u = q10 + fx * (q11 - q10);
            return t + fy * (u - t);
        }
        default: {
            F l = q00 + fy * (q10 - q00), r = q01 + fy * (q11 - q01);
            return l + fx * (r - l);
        }
        }
    }
    static T out(F v)
    {
        if constexpr (is8) {
            // Under the default rounding mode halves go to the even value: 2.5 becomes 2 and 3.5
            // becomes 4. Limiting comes before the cast, because converting an out-of-range float
            // to an integer is undefined.
            F r = std::nearbyint(v);
            return r <= 0 ? 0 : r >= 255 ? 255 : uint8_t(r);
        } else if constexpr (is16) {
            const double r = std::nearbyint(double(v));
            return T(std::clamp(r, double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max())));
        } else {
            return T(v);
        }
    }
    // Floor by way of rounding: 2.7 gives 2.2 and then 2. Whole numbers need the early exit, since
    // 3 - 0.5 = 2.5 would round to 2. It is not quite floor: for -1e-20 the subtraction rounds to
    // -0.5 and the result is zero, not -1.
    static double floorHalf(double v) { return v == std::trunc(v) ? v : std::nearbyint(v - 0.5); }

    // kind 0 interior, 1 constant edge, 2 replicate edge.
    void sample(int kind, RefBlend b, double xs, double ys, T* d) const
    {
        if (kind == 0) {
            int ix, iy;
            F fx, fy;
            if (is8 && !wide) {
                // Coordinates are cut to float before the cell is chosen, so both the cell and the
                // fraction come from the rounded value. The other branch subtracts in double and
                // narrows afterwards.
                float xf = float(xs), yf = float(ys);
                // Stopping at W - 2 keeps column ix + 1 inside the source. With W = 64, a
                // coordinate of 63 gives ix = 62 and fx = 1, which is all of the right-hand pixel.
                // There is no lower limit here, so the coordinate must truncate to at least 0.
                ix = std::min(W - 2, int(std::trunc(xf)));
                iy = std::min(H - 2, int(std::trunc(yf)));
                fx = xf - float(ix), fy = yf - float(iy);
            } else {
                double kx = is8 ? floorHalf(xs) : std::floor(xs), ky = is8 ? floorHalf(ys) : std::floor(ys);
                // std::clamp needs its lower limit not above the upper one, so an interior run
                // requires a source of at least 2 x 2.
                ix = std::clamp(int(kx), 0, W - 2), iy = std::clamp(int(ky), 0, H - 2);
                fx = F(xs - ix), fy = F(ys - iy);
            }
            for (int ch = 0; ch < C; ++ch)
                d[ch] = out(blend(b, F(S(iy, ix, ch)), F(S(iy, ix + 1, ch)), F(S(iy + 1, ix, ch)),
                                  F(S(iy + 1, ix + 1, ch)), fx, fy));
            return;
        }
        double kx, ky;
        if (is8 && wide)
            kx = floorHalf(xs), ky = floorHalf(ys);
        else if (is8 && kind == 2)
            kx = std::trunc(xs), ky = std::trunc(ys);
        else
            kx = std::floor(xs), ky = std::floor(ys);
        F fx = F(xs - kx), fy = F(ys - ky);
        // The cell can lie above the coordinate: truncation takes -0.4 to 0, leaving a fraction of
        // -0.4, and floorHalf can do so for tiny negatives. The weight is then 0, not an
        // extrapolation.
        fx = fx < 0 ? 0 : fx;
        fy = fy < 0 ? 0 : fy;
        const long ix = long(kx), iy = long(ky);
        for (int ch = 0; ch < C; ++ch) {
            // Each neighbour is resolved separately. Replication pulls its row and column back to
            // the border, while a constant edge uses bv for those outside: at xs = -0.25 the cell
            // is -1 and fx = 0.75, so a quarter of bv mixes with three quarters of column 0.
            auto q = [&](long r, long k) -> F {
                if (kind == 2)
                    return F(S(int(std::clamp(r, 0L, long(H - 1))), int(std::clamp(k, 0L, long(W - 1))), ch));
                if (r < 0 || r >= H || k < 0 || k >= W)
                    return F(bv[ch]);
                return F(S(int(r), int(k), ch));
            };
            d[ch] = out(blend(b, q(iy, ix), q(iy, ix + 1), q(iy + 1, ix), q(iy + 1, ix + 1), fx, fy));
        }
    }

    // Coordinate of offset k in a narrow interior run of n pixels whose
    // lanes 0 and 1 are l0, l1 (one axis, increment a); also the size of the
    // block the pixel belongs to (G for whole groups, else the tail block).
    static double laneCoord(double l0, double l1, double a, int64_t k, int64_t n, int* block)
    {
        // Even lanes start from l0 and odd ones from l1, then the set bits of j add 2a and 4a in
        // rising order: lane 7 is l1 + 2a + 4a.
        auto init = [&](int j) {
            double v = (j & 1) ? l1 : l0;
            // lane j = lane (j - w) + w*a for the highest w <= j, built upward
            for (int w = 2; w <= j; w *= 2)
                if (j & w)
                    v += double(w) * a;
            return v;
        };
        // The build order matters: lane j with bits w1 < w2 adds w1 first.
        const int64_t whole = n / G;
        // Pixels of whole groups get G * a added once per group passed, not a single product. With
        // G = 8, pixel 19 of a run of 21 is lane 3, l1 + 2a, plus 8a twice.
        if (k < whole * G) {
            double v = init(int(k % G));
            for (int64_t g = 0; g < k / G; ++g)
                v += double(G) * a;
            *block = G;
            return v;
        }
        // Advances all the lanes past the whole groups; the tail blocks start from these values.
        double cur[G];
        for (int j = 0; j < G; ++j) {
            cur[j] = init(j);
            for (int64_t g = 0; g < whole; ++g)
                cur[j] += double(G) * a;
        }
        int64_t pos = whole * G;
        const int r = int(n - pos);
        // The remainder is split into falling powers of two: for n = 21 and G = 8 it is 5, taken
        // as a block of 4 (pixels 16..19) and a block of 1 (pixel 20).
        for (int w = G / 2; w >= 1; w /= 2) {
            if (!(r & w))
                continue;
            if (k < pos + w) {
                *block = w;
                return cur[k - pos];
            }
            pos += w;
            // Later blocks have at most w / 2 pixels, so only that many lanes need to move on. In
            // the example, pixel 20 is lane 0 after 4a has been added.
            for (int j = 0; j < w / 2; ++j)
                cur[j] += double(w) * a;
        }
        *block = 0;
        // Reached only when k is at or past n, since the tail blocks add up to the remainder.
        return 0;
    }

    RefBlend edgeBlend() const
    {
        if (isD)
            return wide ? RefBlend::XFirst : RefBlend::YFirst;
        if (wide)
            return RefBlend::Folded;
        return (C == 1 && isF) ? RefBlend::VFirstPlain : RefBlend::VFirst;
    }
    // The order depends on the block size from laneCoord, so pixels of the same run can be blended
    // differently: with one 8-bit channel and n = 21, pixels 16..19 use Split and the others
    // VFirst. In the wide case block has no effect.
    RefBlend interiorBlend(int block) const
    {
        if (isD)
            return wide ? RefBlend::XFirst : RefBlend::YFirst;
        if (wide)
            return C == 1 ? RefBlend::Split : RefBlend::Folded;
        if (C == 1 && (is8 || std::is_same_v<T, uint16_t>) && block == 4)
            return RefBlend::Split;
        if (C == 1 && isF && block == 1)
            return RefBlend::VFirstPlain;
        return RefBlend::VFirst;
    }

    // Warps the tile [x0, x1] x [y0, y1] of `dst` (pixel (0, 0) of the whole
    // destination at `origin`) for border kind `border` (1, 6 or 7); the
    // spans and row ranges are the record's.
    void warp(char* origin, int64_t dstStep, int x0, int x1, int y0, int y1, int border, const RefTables& t) const
    {
        const std::vector<RefSpan>&inner = t.inner, &outer = t.outer;
        const int innerFirst = t.innerFirst, innerLast = t.innerLast;
        const int outerFirst = t.outerFirst, outerLast = t.outerLast;
        int bf = y0, bl = y1;
        if (border == 7)
            bf = innerFirst, bl = innerLast;
        if (border == 6)
            bf = outerFirst, bl = outerLast;
        // Border 7 takes only rows with an interior span and border 6 only those with an outer
        // span, both cut to the tile; border 1 takes all the tile's rows.
        bf = std::max(bf, y0), bl = std::min(bl, y1);
        for (int r = bf; r <= bl; ++r) {
            double bx, by;
            // Doubles compute the row base afresh. Other types start at bf and add the increment
            // row by row, so the rounding depends on the tile's first row and bf must already be
            // clipped.
            if (isD) {
                bx = std::fma(c[1], double(r), c[2]);
                by = std::fma(c[4], double(r), c[5]);
            } else {
                bx = std::fma(c[1], double(bf), c[2]);
                by = std::fma(c[4], double(bf), c[5]);
                for (int k = bf; k < r; ++k)
                    bx += c[1], by += c[4];
            }
            // Rows and columns are absolute in the destination, so origin is its pixel (0, 0) and
            // not the tile's corner.
            T* row = reinterpret_cast<T*>(origin + int64_t(r) * dstStep);
            // With product the multiplication is rounded before the addition; otherwise one fma
            // rounds once. The two can differ in the last bit.
            auto startAt = [&](int x, bool product, double& vx, double& vy) {
                if (product) {
                    double px = double(x) * c[0], py = double(x) * c[3];
                    vx = px + bx, vy = py + by;
                } else {
                    vx = std::fma(c[0], double(x), bx), vy = std::fma(c[3], double(x), by);
                }
            };
            // Runs of the row: {start, end, interior?}
            struct Run {
                int s, e;
                bool interior;
            };
            std::vector<Run> runs;
            const bool innerRow = r >= innerFirst && r <= innerLast && r >= y0 && r <= y1;
            int es = x0, ee = x1;
            // Only interior pixels are written for border 7; the rest of the row keeps what it
            // held.
            if (border == 7) {
                const int s = std::max(inner[r].first, x0), e = std::min(inner[r].last, x1);
                if (e < s)
                    continue;
                runs.push_back({s, e, true});
            } else {
                if (border == 6) {
                    es = std::max(outer[r].first, x0), ee = std::min(outer[r].last, x1);
                    if (ee < es)
                        continue;
                }
                if (!innerRow) {
                    runs.push_back({es, ee, false});
                } else {
                    // a is the unclipped start of the span, so a > e means that the span is empty
                    // or lies wholly to the right, and the row is all edge.
                    const int a = inner[r].first;
                    const int s = std::max(a, es), e = std::min(inner[r].last, ee);
                    if (a > e) {
                        runs.push_back({es, ee, false});
                    } else {
                        if (es <= s - 1)
                            runs.push_back({es, s - 1, false});
                        if (s <= e)
                            runs.push_back({s, e, true});
                        // With columns 0..9 and an interior of 3..6 the runs are 0..2, 3..6 and
                        // 7..9. For a span wholly left of the tile e falls below s, the two tests
                        // above fail and this one covers the full row.
                        if (std::max(s, e + 1) <= ee)
                            runs.push_back({std::max(s, e + 1), ee, false});
                    }
                }
            }
            const int edgeKind = border == 6 ? 1 : 2;
            // In this mode the coordinate carries on across run boundaries, so rounding errors
            // build up over the whole row instead of restarting at each run.
            const bool chain = wide && !isD;
            double cx = 0, cy = 0;
            if (chain) // one chain from the first written column
                startAt(runs.front().s, border == 1 && !is8, cx, cy);
            for (const Run& run : runs) {
                if (chain) {
                    for (int x = run.s; x <= run.e; ++x) {
                        sample(run.interior ? 0 : edgeKind, run.interior ? interiorBlend(1) : edgeBlend(), cx,
                               cy, row + int64_t(x) * C);
                        cx += c[0], cy += c[3];
                    }
                    continue;
                }
                // The rounded product is used only for a run that begins at the tile's left column
                // under border 1, and for types other than double only if it is an edge run.
                const bool product =
                    !wide && border == 1 && run.s == x0 && (isD || !run.interior);
                // Wide runs that get here are of doubles, the others having been handled by the
                // chain. The coordinate restarts at the run's first column and then grows by
                // addition.
                if (wide || !run.interior) {
                    double vx, vy;
                    startAt(run.s, product, vx, vy);
                    for (int x = run.s; x <= run.e; ++x) {
                        sample(run.interior ? 0 : edgeKind, run.interior ? interiorBlend(1) : edgeBlend(), vx,
                               vy, row + int64_t(x) * C);
                        vx += c[0], vy += c[3];
                    }
                    continue;
                }
                double lx0, ly0, lx1, ly1;
                startAt(run.s, product, lx0, ly0);
                // Lane 1 is computed from its own column and not as lane 0 plus the increment,
                // which could round differently.
                startAt(run.s + 1, product, lx1, ly1);
                const int64_t n = int64_t(run.e) - run.s + 1;
                for (int64_t k = 0; k < n; ++k) {
                    int block = 0;
                    // The block depends only on k and n, so both axes report the same one and
                    // either call may set it.
                    const double xs = laneCoord(lx0, lx1, c[0], k, n, &block);
                    const double ys = laneCoord(ly0, ly1, c[3], k, n, &block);
                    sample(0, interiorBlend(block), xs, ys, row + (run.s + k) * C);
                }
            }
        }
    }

};

} // namespace zyltest
