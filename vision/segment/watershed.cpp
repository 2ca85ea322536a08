// Watershed segmentation of an 8-bit relief from the seeds of a marker
// image: the raster method (path costs relaxed by passes down and up the
// image, then optional border marking) and the entry to the queue method.
//
// A path cost orders paths by their flooding level (bits 23..30, the highest
// relief value met) and then by the plateau distance travelled since the
// path last rose (bits 0..22); integer order is that lexicographic order.
#include "vision/segment/watershed.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Grows the non-zero labels of the marker image over its zero pixels, in place. The checks in
// watershed() come first and pick the queue or the raster method; the raster method cuts the
// caller's buffer into costs, direction codes and flags, which Raster's methods share. The first
// row and first forward pass fill in costs row by row, the first backward pass relaxes them and
// sets flags, and later passes visit flagged pixels until a backward one changes nothing. Marker
// runs last, because it needs the settled costs to choose which side of a label boundary becomes
// border.
constexpr int32_t kUnreached = 0x7FC00000;

// Sums saturate: a long chain of unreached steps would otherwise wrap past
// the largest int32 and look like the cheapest path of all.
inline int32_t addCost(int32_t c, int32_t s)
{
    // The room above kUnreached is 4194303 units, so at the 64 per step of norm 3 the 65536th step
    // without a seed would pass INT32_MAX.
    return int32_t(std::min<int64_t>(int64_t(c) + s, INT32_MAX));
}

// 255 << 23 is 0x7F800000, so the highest level still fits a positive int32 and lies below
// kUnreached, which is that value plus 0x400000.
inline int32_t levelCost(uint8_t g)
{
    return int32_t(g) << 23;
}

enum class Kind { k8N, k4N, kEik };
// kFirstForward has its right-to-left sweep look at the row above again; kLater limits visits to
// flagged pixels and changes the tie order of backward passes.
enum class Mode { kFirstForward, kFirstBack, kLater };

template <class L>
struct Raster {
    const uint8_t* rel;
    int64_t rs;
    L* mk;
    int64_t ms; // elements
    int32_t* cost;
    // Code of the neighbour the path came from: 1 is right, and the codes go on counter-clockwise
    // to 8 at lower right; 0 is a seed, 9 a pixel with no neighbour chosen so far.
    uint8_t* dir;
    uint8_t* pf; // pixel flags at image row 0
    uint8_t* rf; // row flags at the entry of row 0
    int64_t stride;
    int w, h;
    int32_t wo, wd;
    Kind kind;
    // Offset to the parent for each direction code, in elements of mk and not of the cost plane;
    // codes 0 and 9 make a pixel its own parent.
    int32_t parent[10];
    int32_t T[64];
    int32_t changes;

    int64_t at(int x, int y) const { return int64_t(y) * stride + x; }
    L& lab(int x, int y) const { return mk[int64_t(y) * ms + x]; }
    uint8_t g(int x, int y) const { return rel[int64_t(y) * rs + x]; }

    struct Offer {
        int32_t cost;
        L label;
        uint8_t code;
    };
    struct Nb {
        int x, y;
        int32_t weight;
        uint8_t code;
    };

    // The comparison is strict, so on a tie the neighbour listed first wins, and the order of n
    // decides labels. k must be at least 1.
    Offer bestOf(int x, int y, const Nb* n, int k) const
    {
        int64_t best = INT64_MAX;
        int win = 0;
        for (int i = 0; i < k; ++i) {
            const int64_t c = int64_t(cost[at(n[i].x, n[i].y)]) + n[i].weight;
            if (c < best) {
                best = c;
                win = i;
            }
        }
        // The extra 1 makes a step lengthen the path even at weight 0. From level 10, distance 3,
        // weight 0, a pixel of value 9 gets level 10, distance 4, and a pixel of value 12 gets
        // level 12, distance 0.
        const int32_t c = std::max(levelCost(g(x, y)), int32_t(std::min<int64_t>(best + 1, INT32_MAX)));
        return {c, lab(n[win].x, n[win].y), n[win].code};
    }

    // The two-dimensional update from the row neighbour a and the vertical
    // neighbour b, in units of 1/64 pixel.
    Offer eikonal(int x, int y, const Nb& a, const Nb& b) const
    {
        const int32_t ca = cost[at(a.x, a.y)], cb = cost[at(b.x, b.y)];
        const int64_t m = std::min(ca, cb);
        const int64_t d = std::abs(int64_t(ca) - cb);
        // For equal costs T[0] is 19, which gives m + 44 here and m + 45 after the added 1, close
        // to 64 / sqrt(2). Past a difference of 63 the dearer neighbour no longer helps and the
        // step is the full 64.
        const int64_t best = m + 63 - (d <= 63 ? T[d] : 0);
        const int32_t c = std::max(levelCost(g(x, y)), int32_t(std::min<int64_t>(best + 1, INT32_MAX)));
        // On equal costs the row neighbour gives the label and direction.
        const Nb& win = cb < ca ? b : a;
        return {c, lab(win.x, win.y), win.code};
    }

    // The path offered to (x, y) in a sweep of a pass whose previous row is
    // yp (above going forward, below going backward).
    Offer offer(int x, int y, int yp, bool l2r, Mode mode) const
    {
        const bool back = yp > y;
        const Nb vert{x, yp, wo, uint8_t(back ? 7 : 3)};
        if (l2r && x == 0)
            return bestOf(x, y, &vert, 1);
        // Right-to-left sweeps start at w - 2, so x + 1 exists there without a test.
        if (l2r) {
            const Nb left{x - 1, y, wo, 5};
            if (kind == Kind::kEik)
                return eikonal(x, y, left, vert);
            if (kind == Kind::k4N) {
                const Nb n[2] = {left, vert};
                return bestOf(x, y, n, 2);
            }
            const Nb behind{x - 1, yp, wd, uint8_t(back ? 6 : 4)};
            if (x == w - 1) {
                const Nb n[3] = {left, behind, vert};
                return bestOf(x, y, n, 3);
            }
            const Nb ahead{x + 1, yp, wd, uint8_t(back ? 8 : 2)};
            // Later backward passes list the diagonal ahead before the vertical and the one
            // behind, which changes just the winner among equal costs.
            if (mode == Mode::kLater && back) {
                const Nb n[4] = {left, ahead, vert, behind};
                return bestOf(x, y, n, 4);
            }
            const Nb n[4] = {left, behind, vert, ahead};
            return bestOf(x, y, n, 4);
        }
        const Nb right{x + 1, y, wo, 1};
        if (kind == Kind::kEik)
            return eikonal(x, y, right, vert);
        if (kind == Kind::k8N && mode == Mode::kFirstForward) {
            const Nb n[2] = {right, vert};
            return bestOf(x, y, n, 2);
        }
        // The left-to-right sweep is the one that weighs the adjacent row, so here just the right
        // neighbour is looked at.
        return bestOf(x, y, &right, 1);
    }

    // Cost, label and direction change together, so that parent[dir] leads to the pixel the label
    // was copied from.
    void take(int x, int y, const Offer& o) const
    {
        cost[at(x, y)] = o.cost;
        lab(x, y) = o.label;
        dir[at(x, y)] = o.code;
    }

    // Needs dir filled with 9 beforehand, since it writes a code for seeds only. A row must go
    // through here before its costs are read.
    void initRow(int y) const
    {
        for (int x = 0; x < w; ++x)
            if (lab(x, y) != 0) {
                cost[at(x, y)] = levelCost(g(x, y));
                dir[at(x, y)] = 0;
            } else
                cost[at(x, y)] = kUnreached;
    }

    void firstRow() const
    {
        initRow(0);
        // Nothing better is known yet, so the left offer is taken without comparing; the sweep
        // back must be strictly cheaper to replace it.
        for (int x = 1; x < w; ++x)
            if (dir[at(x, 0)] != 0)
                take(x, 0, {std::max(levelCost(g(x, 0)), addCost(cost[at(x - 1, 0)], wo + 1)), lab(x - 1, 0), 5});
        for (int x = w - 2; x >= 0; --x)
            if (dir[at(x, 0)] != 0) {
                const int32_t c = std::max(levelCost(g(x, 0)), addCost(cost[at(x + 1, 0)], wo + 1));
                if (cost[at(x, 0)] > c)
                    take(x, 0, {c, lab(x + 1, 0), 1});
            }
    }

    void firstForward() const
    {
        // Each row is initialised just before its sweeps, which read it and the row above; the
        // costs of the rows further down are not yet set at that point.
        for (int y = 1; y < h; ++y) {
            initRow(y);
            for (int x = 0; x < w; ++x)
                if (dir[at(x, y)] != 0)
                    take(x, y, offer(x, y, y - 1, true, Mode::kFirstForward));
            for (int x = w - 2; x >= 0; --x)
                if (dir[at(x, y)] != 0) {
                    const Offer o = offer(x, y, y - 1, false, Mode::kFirstForward);
                    if (cost[at(x, y)] > o.cost)
                        take(x, y, o);
                }
        }
    }

    // Relaxes one pixel and reports whether its cost or label changed. A seed that gets flagged
    // stays as it is: no offer falls below its own level cost, and code 0 makes it its own parent.
    bool examine(int x, int y, int yp, bool l2r, Mode mode) const
    {
        const Offer o = offer(x, y, yp, l2r, mode);
        bool changed = false;
        if (cost[at(x, y)] > o.cost) {
            take(x, y, o);
            changed = true;
        } else {
            L& own = lab(x, y);
            // The cost can already be right while the parent has since been relabelled, so the
            // label is copied along the stored direction; otherwise pixels downstream would keep a
            // stale label.
            const L up = mk[int64_t(y) * ms + x + parent[dir[at(x, y)]]];
            if (up != own) {
                own = up;
                changed = true;
            }
        }
        if (changed) {
            const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, w - 1);
            // pf has a spare row above and below the image, so yy needs no clamp; xx does, because
            // a step past a row's end would land outside that row.
            for (int yy = y - 1; yy <= y + 1; ++yy)
                for (int xx = x0; xx <= x1; ++xx)
                    if (kind == Kind::k8N || xx == x || yy == y)
                        pf[at(xx, yy)] = 1;
        }
        // Must follow the loop, which flags the pixel itself along with its neighbours.
        pf[at(x, y)] = 0;
        return changed;
    }

    // The first backward pass (every non-seed pixel) or a later pass (the
    // flagged pixels of flagged rows), rows y0 to y1 in that order.
    void pass(int y0, int y1, Mode mode, bool backward)
    {
        const int step = y1 >= y0 ? 1 : -1;
        for (int y = y0;; y += step) {
            if (mode != Mode::kLater || rf[y]) {
                // Taken from the argument and not from step: with h = 2 both directions cover a
                // single row, and step is 1 either way.
                const int yp = backward ? y + 1 : y - 1;
                bool ch = false;
                auto visit = [&](int x, bool l2r) {
                    const bool go = mode == Mode::kLater ? pf[at(x, y)] != 0 : dir[at(x, y)] != 0;
                    if (go)
                        ch |= examine(x, y, yp, l2r, mode);
                };
                for (int x = 0; x < w; ++x)
                    visit(x, true);
                for (int x = w - 2; x >= 0; --x)
                    visit(x, false);
                // A change flags the rows on both sides, whose pixels may now be improved; entries
                // -1 and h of rf take the writes from the outer rows.
                rf[y - 1] |= uint8_t(ch);
                rf[y] = 0;
                rf[y + 1] |= uint8_t(ch);
                changes += ch;
            }
            if (y == y1)
                break;
        }
    }
};

// Border marking: of two neighbours with different labels the one with the
// higher cost (on a tie the later in raster order) gets the border value.
template <class L>
struct Marker {
    L* mk;
    int64_t ms;
    const int32_t* cost;
    int64_t stride;
    int w, h;
    L V;

    L& lab(int x, int y) const { return mk[int64_t(y) * ms + x]; }
    int32_t c(int x, int y) const { return cost[int64_t(y) * stride + x]; }

    // Marks one of (x0, y0) and the later (x1, y1); true when the later was
    // marked.
    bool pair(int x0, int y0, int x1, int y1) const
    {
        if (c(x0, y0) > c(x1, y1)) {
            lab(x0, y0) = V;
            return false;
        }
        lab(x1, y1) = V;
        return true;
    }

    // Serves row 0 alone, since run() treats the rows below together with their vertical pairs.
    // After marking the right pixel it jumps two, so the fresh border is not compared with the
    // pixel after it.
    void horizontal(int y) const
    {
        int x = 0;
        while (x < w - 1) {
            if (lab(x, y) != lab(x + 1, y))
                x += pair(x, y, x + 1, y) ? 2 : 1;
            else
                ++x;
        }
    }

    void run(bool eight) const
    {
        if (w >= 2)
            horizontal(0);
        for (int y = 0; y + 1 < h; ++y) {
            int x = 0;
            while (x < w) {
                // If the lower pixel becomes border, its pair to the right is skipped; if the
                // upper one does, the lower keeps its label and must still be compared with its
                // right neighbour.
                if (lab(x, y) != V && lab(x, y) != lab(x, y + 1) && pair(x, y, x, y + 1)) {
                    ++x;
                    continue;
                }
                if (x == w - 1)
                    break;
                if (lab(x, y + 1) != lab(x + 1, y + 1))
                    x += pair(x, y + 1, x + 1, y + 1) ? 2 : 1;
                else
                    ++x;
            }
            if (!eight)
                continue;
            // The first and last columns have one upper diagonal each and are handled outside the
            // loop; columns 1 and w - 2 need w of at least 2, which the caller ensures.
            if (lab(0, y + 1) != V && lab(1, y) != V && lab(0, y + 1) != lab(1, y))
                pair(1, y, 0, y + 1);
            for (x = 0; x + 2 < w; ++x) {
                if (lab(x + 1, y + 1) == V)
                    continue;
                if (lab(x, y) != V && lab(x, y) != lab(x + 1, y + 1) && pair(x, y, x + 1, y + 1))
                    continue;
                const L q = lab(x + 1, y + 1);
                if (lab(x + 2, y) != V && lab(x + 2, y) != q)
                    pair(x + 2, y, x + 1, y + 1);
            }
            const L q = lab(w - 1, y + 1);
            if (q != V && lab(w - 2, y) != V && q != lab(w - 2, y))
                pair(w - 2, y, w - 1, y + 1);
        }
    }
};

inline int64_t width32(int64_t v)
{
    return (v + 31) & ~int64_t(31);
}

template <class L>
void rasterWatershed(const uint8_t* pSrc, int srcStep, L* pMarker, int markerStep, RoiSize roi, int norm, int flags,
                     uint8_t* pBuffer)
{
    const int w = roi.width, h = roi.height;
    const int64_t W32 = width32(w), N = W32 * h;
    // Moves up to a multiple of 32: an address 5 past one moves on by 27, an aligned one by 0.
    uint8_t* base = pBuffer + ((32 - (reinterpret_cast<uintptr_t>(pBuffer) & 31)) & 31);
    int32_t* cost = reinterpret_cast<int32_t*>(base);
    uint8_t* dir = base + 4 * N;
    uint8_t* pflags = base + 5 * N;
    uint8_t* rflags = pflags + W32 * (int64_t(h) + 2);
    std::memset(dir, 9, size_t(N));
    // Set for every row, so that the first later pass does not skip the last row, which the first
    // backward pass does not visit.
    std::memset(rflags, 1, size_t(h) + 2);
    std::memset(pflags, 0, size_t(W32 * (int64_t(h) + 2)));

    Raster<L> r{};
    r.rel = pSrc;
    r.rs = srcStep;
    r.mk = pMarker;
    // Exact, because watershed() has refused steps that are not a multiple of the label size.
    r.ms = markerStep / int(sizeof(L));
    r.cost = cost;
    r.dir = dir;
    r.pf = pflags + W32;
    r.rf = rflags + 1;
    r.stride = W32;
    r.w = w;
    r.h = h;
    const int32_t M = int32_t(r.ms);
    const int32_t off[10] = {0, 1, 1 - M, -M, -M - 1, -1, M - 1, M, M + 1, 0};
    std::copy(off, off + 10, r.parent);
    // The distance t past the cheaper neighbour solves t^2 + (t - d)^2 = 64^2, hence t = (d +
    // sqrt(8192 - d^2)) / 2. The table keeps 64 - t, rounded: 19 at d = 0, falling to 0 at d = 63.
    for (int d = 0; d < 64; ++d)
        r.T[d] = int32_t(std::floor(64.0 - (d + std::sqrt(8192.0 - d * d)) / 2.0 + 0.5));
    r.changes = 1;
    if (w == 1 || norm == 1) {
        r.kind = Kind::k4N;
        r.wo = r.wd = 0;
    } else if (norm == 0) {
        r.kind = Kind::k8N;
        r.wo = r.wd = 0;
    } else if (norm == 2) {
        r.kind = Kind::k8N;
        // With the 1 added per step, a straight move costs 11 and a diagonal one 15.
        r.wo = 10;
        r.wd = 14;
    } else {
        r.kind = Kind::kEik;
        r.wo = 63;
        r.wd = 0;
    }

    r.firstRow();
    if (h >= 2) {
        r.firstForward();
        r.pass(h - 2, 0, Mode::kFirstBack, true);
        for (;;) {
            r.pass(1, h - 1, Mode::kLater, false);
            // Reset between the two passes, so the loop ends on a backward pass without changes
            // even if the forward pass before it made some.
            r.changes = 0;
            r.pass(h - 2, 0, Mode::kLater, true);
            if (r.changes == 0)
                break;
        }
    }
    if (flags & 0xC0) {
        // 0x40 keeps the marking to four neighbours, also when 0x80 is set with it; 0x80 alone
        // adds the diagonals.
        const Marker<L> m{pMarker, r.ms, cost, W32, w, h, owncvWatershedBorder<L>()};
        m.run(!(flags & 0x40) && w > 1);
    }
}

template <class L>
StatusCode watershed(const uint8_t* pSrc, int srcStep, L* pMarker, int markerStep, RoiSize roi, int norm, int flags,
                     uint8_t* pBuffer)
{
    if (!pSrc || !pMarker || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (owncvShortStep(srcStep, 1, roi.width) || owncvShortStep(markerStep, int64_t(sizeof(L)), roi.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(markerStep, int(sizeof(L))))
        return StatusStepNotMultiple;
    // Tested first, so flags with both low bits set go to the queue. The unsigned casts on norm
    // refuse negative values along with large ones.
    if (flags & 1) {
        if (uint32_t(norm) > 1u)
            return StatusBadArgument;
        ownWatershedQueueFlood(pSrc, srcStep, pMarker, markerStep, roi, norm, flags, pBuffer);
        return StatusOk;
    }
    if (!(flags & 2) || uint32_t(norm) > 3u)
        return StatusBadArgument;
    rasterWatershed(pSrc, srcStep, pMarker, markerStep, roi, norm, flags, pBuffer);
    return StatusOk;
}

// The larger of the raster and queue needs; a size an int cannot hold is
// refused rather than reported wrapped.
StatusCode bufferSize(RoiSize roi, int* pSize, int labelBytes)
{
    if (!pSize)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const int64_t w = roi.width, h = roi.height;
    // Raster need: costs take 4 bytes and directions 1 per padded pixel, pixel flags 1 with two
    // spare rows, which makes 6h + 2 rows. The h + 2 row flags and up to 31 bytes of alignment fit
    // in h + 66.
    const int64_t a = width32(labelBytes * w) * (6 * h + 2) + h + 66;
    // Queue need: 16 bytes per node, then (w + 2) x (h + 2) labels for the framed marker image.
    const int64_t b = 16 * w * h + (labelBytes * w + 2 * labelBytes) * (h + 2) + 48;
    const int64_t s = std::max(a, b);
    if (s > INT32_MAX)
        return StatusBadSize;
    *pSize = int(s);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliSegmentWatershedGetBufferSize_8u_C1R(RoiSize roiSize, int* pBufSize)
{
    return bufferSize(roiSize, pBufSize, 1);
}

ZYLVISION_API StatusCode zyliSegmentWatershedGetBufferSize_8u16u_C1R(RoiSize roiSize, int* pBufSize)
{
    return bufferSize(roiSize, pBufSize, 2);
}

ZYLVISION_API StatusCode zyliSegmentWatershed_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep,
                                                      RoiSize roiSize, int norm, int flags, uint8_t* pBuffer)
{
    return watershed(pSrc, srcStep, pMarker, markerStep, roiSize, norm, flags, pBuffer);
}

ZYLVISION_API StatusCode zyliSegmentWatershed_8u16u_C1IR(const uint8_t* pSrc, int srcStep, uint16_t* pMarker,
                                                         int markerStep, RoiSize roiSize, int norm, int flags,
                                                         uint8_t* pBuffer)
{
    return watershed(pSrc, srcStep, pMarker, markerStep, roiSize, norm, flags, pBuffer);
}

} // extern "C"
