// Watershed of a float relief with 16-bit labels. Every pixel keeps the best
// path found so far (its flooding level, the plateau distance since the path
// last rose, the direction it came from); raster passes down and up relax
// them, and row flags confine later rounds to rows next to a change. Levels
// compare as floats for "lower" and by bit pattern for "equal", so a NaN is
// never better and -0 and +0 differ.
#include "zylvision.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Spreads the seed labels of the marker image over the relief, in place. The exported function
// checks its arguments, lays out level, counter, direction and row-flag arrays in the caller's
// buffer and sets seeds to their own relief before Flood runs. Flood sweeps rows in both
// directions; at a pixel, step() gathers a candidate from the neighbours and either takes it or
// brings the label in line with the parent's. Borders runs afterwards, since it reads the final
// levels and counters to pick the pixel to mark.
constexpr uint16_t kBorder = 0xFFFF;

inline bool same(float a, float b)
{
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// Counters wrap like 32-bit integers.
inline int32_t wrapAdd(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) + uint32_t(b));
}

struct Cand {
    uint16_t label;
    float level;
    int32_t counter;
    uint8_t code;
};

// Stands for "no labelled neighbour". Its counter can wrap to INT32_MIN in take(), which has no
// effect on paths: pixels with label 0 are skipped as neighbours, and step() replaces them without
// looking at the counter.
constexpr Cand kNeutral{0, FLT_MAX, INT32_MAX, 9};

struct Nb {
    int dx, dy;
    int32_t weight;
    uint8_t code;
};

// The methods are const yet write through these pointers; the marker image and the work buffer
// belong to the caller.
struct Flood {
    const float* rel;
    int32_t rs;
    uint16_t* mk;
    int64_t ms; // elements
    float* F;
    int32_t* K;
    // 0 marks a seed, which step() leaves alone; 1 to 8 name the parent, from right
    // counter-clockwise to lower right; 9 means no parent.
    uint8_t* D;
    uint8_t* rf; // entry 0 the sentinel above row 0
    int64_t stride;
    int w, h;
    int norm;
    int32_t wo, wd;
    // Offsets to the parent by direction code, one table for the work arrays and one for the
    // labels, as their strides differ.
    int64_t mapOff[10], mkOff[10];

    int64_t at(int x, int y) const { return int64_t(y) * stride + x; }
    uint16_t& lab(int x, int y) const { return mk[int64_t(y) * ms + x]; }
    float O(int x, int y) const { return owncvRow(rel, rs, y)[x]; }

    Cand from(int x, int y, const Nb& n, int32_t weight) const
    {
        const int xx = x + n.dx, yy = y + n.dy;
        return {lab(xx, yy), F[at(xx, yy)], wrapAdd(K[at(xx, yy)], weight), n.code};
    }

    Cand bestOf(int x, int y, const Nb* n, int k) const
    {
        Cand c = kNeutral;
        for (int i = 0; i < k; ++i) {
            if (lab(x + n[i].dx, y + n[i].dy) == 0)
                continue;
            const Cand o = from(x, y, n[i], n[i].weight);
            // The first entry is accepted whatever its level, so a labelled neighbour at infinity
            // or NaN can still pass on its label; later ones must beat the current choice, and
            // full ties stay with the earlier entry.
            if (i == 0 || o.level < c.level || (same(o.level, c.level) && o.counter < c.counter))
                c = o;
        }
        return c;
    }

    // The eikonal combination of the row neighbour hn and the column
    // neighbour vn, in units of 1/256 pixel, when their levels are equal.
    Cand eikonal(int x, int y, const Nb& hn, const Nb& vn) const
    {
        Cand c = lab(x + hn.dx, y + hn.dy) != 0 ? from(x, y, hn, 255) : kNeutral;
        if (lab(x + vn.dx, y + vn.dy) == 0)
            return c;
        const Cand v = from(x, y, vn, 255);
        if (c.level > v.level)
            return v;
        if (!same(c.level, v.level))
            return c;
        // Both counters already include the 255 of a plain step. The smaller one decides label,
        // direction and base; on a tie the row neighbour keeps them.
        const int32_t a = v.counter, b = c.counter;
        int32_t base;
        int64_t d;
        if (a >= b) {
            base = b;
            d = int64_t(a) - b;
        } else {
            c.label = v.label;
            c.code = v.code;
            base = a;
            d = int64_t(b) - a;
        }
        // More than a step apart, the larger counter has nothing to add, and the smaller one
        // stands as a plain one-sided step.
        if (d > 255) {
            c.counter = base;
            return c;
        }
        // Two neighbours at counter 0 give a = b = 255 and d = 0, so s = 510 + 362.04; half of
        // that plus 0.5 truncates to 436, and less 255 leaves 181, about 256 / sqrt(2). With d at
        // most 255 the root's argument stays positive.
        const double s = double(wrapAdd(a, b)) + owncvSqrt_64f(131072.0 - double(d * d));
        c.counter = int32_t(std::trunc(std::fma(0.5, s, 0.5))) - 255;
        return c;
    }

    // For norm 3 with k = 2, n must hold the row neighbour first and the vertical one second, as
    // sweep() lists them.
    Cand candidate(int x, int y, const Nb* n, int k) const
    {
        if (norm == 3)
            return k == 1 ? (lab(x + n[0].dx, y + n[0].dy) != 0 ? from(x, y, n[0], 255) : kNeutral)
                          : eikonal(x, y, n[0], n[1]);
        return bestOf(x, y, n, k);
    }

    void take(int64_t i, int x, int y, const Cand& c) const
    {
        lab(x, y) = c.label;
        D[i] = c.code;
        const float o = O(x, y);
        // Rising onto higher relief starts a new plateau. A candidate at level 2.0 with counter 4
        // becomes 3.0 and 0 on relief 3.0, but 2.0 and 5 on relief 1.0.
        if (c.level < o) {
            F[i] = o;
            K[i] = 0;
        } else {
            F[i] = c.level;
            K[i] = wrapAdd(c.counter, 1);
        }
    }

    // One step at (x, y); tells whether it counts as a change.
    bool step(int x, int y, const Nb* n, int k, bool first) const
    {
        const int64_t i = at(x, y);
        if (D[i] == 0)
            return false;
        const Cand c = candidate(x, y, n, k);
        // The first visit assigns without comparing and counts as a change even when the candidate
        // is neutral.
        if (first) {
            take(i, x, y, c);
            return true;
        }
        const float P = F[i];
        const int32_t Q = K[i];
        const uint16_t L = lab(x, y);
        const float o = O(x, y);
        // An unlabelled pixel takes whatever is offered, and an equal level needs a smaller
        // counter. A lower level wins unless the pixel already lies at its own relief, which it
        // cannot go below, with a counter under 2.
        bool takeIt = false;
        if (L == 0)
            takeIt = true;
        else if (c.level < P)
            takeIt = !(same(P, o) && Q < 2);
        else if (same(c.level, P))
            takeIt = wrapAdd(c.counter, 1) < Q;
        if (takeIt) {
            take(i, x, y, c);
            // Retaking the same values is no change. Unlabelled pixels retake the neutral
            // candidate at each visit, and counting that would keep the rounds in run() going
            // without end on an image without seeds.
            return !same(F[i], P) || K[i] != Q;
        }
        // Repair: follow the parent's label.
        const uint16_t pl = mk[int64_t(y) * ms + x + mkOff[D[i]]];
        // A pixel with direction 9 points at itself and so ends here.
        if (pl == L)
            return false;
        lab(x, y) = pl;
        const float U = F[i + mapOff[D[i]]];
        // A changed label means the old path is gone, so level and counter are rebuilt from the
        // parent: a different level restarts the counter at 0, an equal one continues the parent's
        // count.
        if (!same(P, U)) {
            F[i] = U < o ? o : U;
            K[i] = 0;
        } else
            K[i] = wrapAdd(K[i + mapOff[D[i]]], 1);
        return true;
    }

    // One sweep of row y: dir +1 left to right, -1 right to left; yp the
    // adjacent row (above or below); rowOnly uses only the row neighbour.
    bool sweep(int y, int dir, int yp, bool first, bool rowOnly, int xFrom) const
    {
        const int dy = yp - y;
        const bool up = dy < 0;
        const uint8_t vCode = up ? 3 : 7;
        // Diagonal codes behind and ahead of the sweep.
        const uint8_t behind = dir > 0 ? (up ? 4 : 6) : (up ? 2 : 8);
        const uint8_t ahead = dir > 0 ? (up ? 2 : 8) : (up ? 4 : 6);
        // The row neighbour lies behind the sweep and has just been visited, so a label can run
        // along the whole row in one sweep.
        const Nb row{-dir, 0, wo, uint8_t(dir > 0 ? 5 : 1)};
        const Nb vert{0, dy, wo, vCode};
        const Nb nbBehind{-dir, dy, wd, behind};
        const Nb nbAhead{dir, dy, wd, ahead};
        const bool eight = norm == 0 || norm == 2;
        bool ch = false;
        const int x0 = dir > 0 ? 0 : w - 1, xEnd = dir > 0 ? w : -1;
        // xFrom lets row 0 start at its second pixel, since the first has no neighbour behind it.
        for (int x = dir > 0 ? std::max(x0, xFrom) : std::min(x0, xFrom); x != xEnd; x += dir) {
            if (rowOnly) {
                ch |= step(x, y, &row, 1, first);
                continue;
            }
            // Nothing lies behind the first pixel; its one diagonal is looked at by the opposite
            // sweep, where this column comes last.
            if (x == x0) {
                ch |= step(x, y, &vert, 1, first);
                continue;
            }
            const bool last = x + dir == xEnd;
            if (!eight) {
                const Nb n[2] = {row, vert};
                ch |= step(x, y, n, 2, first);
            } else if (last) {
                const Nb n[3] = {row, nbBehind, vert};
                ch |= step(x, y, n, 3, first);
            } else {
                const Nb n[4] = {row, nbBehind, vert, nbAhead};
                ch |= step(x, y, n, 4, first);
            }
        }
        return ch;
    }

    void rowFlags(int y, bool c) const
    {
        // Entry y + 1 belongs to row y, so the outer rows write to spare entries at both ends. A
        // changed row keeps its own flag and is swept again by the next pass that covers it.
        rf[y + 1] = c;
        rf[y] |= uint8_t(c);
        rf[y + 2] |= uint8_t(c);
    }

    // Row 0 with its row neighbours only; the first visit assigns.
    bool rowZero(bool first) const
    {
        bool c = false;
        // A single column has no row neighbours, so its row 0 changes through the backward passes
        // alone.
        if (w >= 2) {
            c |= sweep(0, 1, 0, first, true, 1);
            // Not a first visit: pixels may already hold a better path from the left, so they are
            // compared. Pixel 0, which the sweep before left out, is reached here.
            c |= sweep(0, -1, 0, false, true, w - 2);
        }
        rf[1] = c;
        rf[2] |= uint8_t(c);
        return c;
    }

    void run() const
    {
        rowZero(true);
        if (h >= 2) {
            for (int y = 1; y < h; ++y) {
                bool c = sweep(y, 1, y - 1, true, false, 0);
                c |= sweep(y, -1, y - 1, false, false, w - 1);
                rowFlags(y, c);
            }
            // Upward passes sweep right to left first, the mirror of the forward order. The last
            // row is left out, having no row below.
            for (int y = h - 2; y >= 0; --y) {
                bool c = sweep(y, -1, y + 1, false, false, w - 1);
                c |= sweep(y, 1, y + 1, false, false, 0);
                rowFlags(y, c);
            }
        }
        for (;;) {
            // Row 0 has no row above and stays outside the forward loop; a change in its own
            // sweeps still counts for this round.
            bool ind = rf[1] ? rowZero(false) : false;
            if (h == 1)
                return;
            // Flags are read as each row is reached, so a change in row y brings in row y + 1
            // within the same pass.
            for (int y = 1; y < h; ++y)
                if (rf[y + 1]) {
                    bool c = sweep(y, 1, y - 1, false, false, 0);
                    c |= sweep(y, -1, y - 1, false, false, w - 1);
                    rowFlags(y, c);
                    ind |= c;
                }
            // One pass without a change, in either direction, is enough to stop.
            if (!ind)
                return;
            bool any = false;
            for (int y = h - 2; y >= 0; --y)
                if (rf[y + 1]) {
                    bool c = sweep(y, -1, y + 1, false, false, w - 1);
                    c |= sweep(y, 1, y + 1, false, false, 0);
                    rowFlags(y, c);
                    any |= c;
                }
            if (!any)
                return;
        }
    }
};

// Where two neighbours carry different labels, the one on the higher level
// (at equal levels the one farther along its plateau; on a full tie the
// right or lower one) becomes a border.
struct Borders {
    uint16_t* mk;
    int64_t ms;
    const float* F;
    const int32_t* K;
    int64_t stride;
    int w, h;

    uint16_t& lab(int x, int y) const { return mk[int64_t(y) * ms + x]; }

    // Splits (p, q), p the left or upper pixel; true when q was marked.
    bool split(int px, int py, int qx, int qy) const
    {
        const float fp = F[int64_t(py) * stride + px], fq = F[int64_t(qy) * stride + qx];
        const int32_t kp = K[int64_t(py) * stride + px], kq = K[int64_t(qy) * stride + qx];
        // If either level is a NaN, the first test fails, and so does the second unless the bits
        // agree; then q is marked.
        if (fp > fq || (same(fp, fq) && kp > kq)) {
            lab(px, py) = kBorder;
            return false;
        }
        lab(qx, qy) = kBorder;
        return true;
    }

    // Checks just the upper pixel for a border, so (x, y) must not be one yet; run() jumps over a
    // pixel it has marked from the left.
    bool vertical(int x, int y) const
    {
        return lab(x, y - 1) != kBorder && lab(x, y - 1) != lab(x, y) && split(x, y - 1, x, y);
    }

    // ux is the column of the upper pixel. True means the lower pixel was marked, and the loop in
    // run() then skips its other diagonal.
    bool diagonal(int ux, int y, int x) const
    {
        if (lab(x, y) == kBorder || lab(ux, y - 1) == kBorder || lab(ux, y - 1) == lab(x, y))
            return false;
        return split(ux, y - 1, x, y);
    }

    void run(bool eight) const
    {
        if (w >= 2) {
            int x = 0;
            while (x < w - 1) {
                if (lab(x, 0) == lab(x + 1, 0))
                    ++x;
                else
                    x += split(x, 0, x + 1, 0) ? 2 : 1;
            }
        }
        for (int y = 1; y < h; ++y) {
            int x = 0;
            while (x < w - 1) {
                if (vertical(x, y)) {
                    ++x;
                    continue;
                }
                if (lab(x, y) != lab(x + 1, y))
                    x += split(x, y, x + 1, y) ? 2 : 1;
                else
                    ++x;
            }
            // x is w if the last pixel was just marked from its left; otherwise its vertical test
            // is still due. With w = 1 the loop above does not run and this is the row's one test.
            if (x == w - 1)
                vertical(x, y);
            if (!eight)
                continue;
            diagonal(1, y, 0);
            for (x = 1; x <= w - 2; ++x)
                if (!diagonal(x - 1, y, x))
                    diagonal(x + 1, y, x);
            diagonal(w - 2, y, w - 1);
        }
    }
};

// Rounds up to a multiple of 4: 5 becomes 8, 4 stays 4.
inline int64_t width4(int w)
{
    return (int64_t(w) + 3) & ~int64_t(3);
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliSegmentWatershedGetBufferSize_32f16u_C1R(RoiSize roiSize, int* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    // Nine bytes per padded pixel: 4 for the level, 4 for the counter, 1 for the direction. The h
    // + 2 row flags and up to 63 bytes of alignment fit in h + 66. A 5 x 3 image needs 9 * 8 * 3 +
    // 3 + 66 = 285.
    const int64_t s = 9 * width4(roiSize.width) * roiSize.height + roiSize.height + 66;
    // A size an int cannot hold is refused rather than reported wrapped.
    if (s > INT32_MAX)
        return StatusBadSize;
    *pBufSize = int(s);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliSegmentWatershed_32f16u_C1IR(const float* pSrc, int srcStep, uint16_t* pMarker,
                                                          int markerStep, RoiSize roiSize, int norm, int flag,
                                                          uint8_t* pBuffer)
{
    if (!pSrc || !pMarker || !pBuffer)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (owncvShortStep(srcStep, 4, roiSize.width) || owncvShortStep(markerStep, 2, roiSize.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(srcStep, 4) || owncvStepNotMultiple(markerStep, 2))
        return StatusStepNotMultiple;
    // Tested before bit 2, so a flag with both bits set also gets this status.
    if (flag & 1)
        return StatusBadMode;
    if (!(flag & 2) || uint32_t(norm) > 3u)
        return StatusBadArgument;

    const int w = roiSize.width, h = roiSize.height;
    const int64_t W4 = width4(w), N = W4 * h;
    uint8_t* base = pBuffer + ((64 - (reinterpret_cast<uintptr_t>(pBuffer) & 63)) & 63);
    Flood f{};
    f.rel = pSrc;
    f.rs = srcStep;
    f.mk = pMarker;
    f.ms = markerStep / 2;
    f.F = reinterpret_cast<float*>(base);
    f.K = reinterpret_cast<int32_t*>(base + 4 * N);
    f.D = base + 8 * N;
    f.rf = base + 9 * N;
    f.stride = W4;
    f.w = w;
    f.h = h;
    // One column has no row or diagonal neighbours, so it runs as norm 1 whichever norm was asked
    // for.
    f.norm = w == 1 ? 1 : norm;
    // take() adds 1 to the weight, so norm 2 counts 11 for a straight and 15 for a diagonal step,
    // and norm 3 counts 256 for a plain one.
    f.wo = f.norm == 2 ? 10 : f.norm == 3 ? 255 : 0;
    f.wd = f.norm == 2 ? 14 : 0;
    for (int k = 0; k < 2; ++k) {
        const int64_t M = k == 0 ? W4 : f.ms;
        const int64_t off[10] = {0, 1, 1 - M, -M, -M - 1, -1, M - 1, M, M + 1, 0};
        // The entries stand in the order of the direction codes that sweep() assigns; the two must
        // be changed together.
        std::copy(off, off + 10, k == 0 ? f.mapOff : f.mkOff);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int64_t i = f.at(x, y);
            const bool seed = f.lab(x, y) != 0;
            f.F[i] = seed ? f.O(x, y) : FLT_MAX;
            f.D[i] = seed ? 0 : 9;
        }
    std::memset(f.K, 0, size_t(N) * 4);
    // The first forward and backward passes in run() ignore the flags and set them for the rounds
    // that follow.
    std::memset(f.rf, 0, size_t(h) + 2);
    f.run();
    if (flag & 0xC0) {
        const Borders b{pMarker, f.ms, f.F, f.K, W4, w, h};
        // 0x80 adds the diagonal pairs, also when 0x40 is set with it. They read columns 1 and w -
        // 2, hence the test on w.
        b.run((flag & 0x80) && w > 1);
    }
    return StatusOk;
}

} // extern "C"
