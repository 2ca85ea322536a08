/*
 * Softens the slanted edges of a warped quad after its pixels have been written.
 * ownWarpSmoothEdges clips the quad, walks each remaining edge one row or column at a time and
 * finds the pixel pair on either side of it. The row spans in the spec tell which pixel of the
 * pair was covered, and ownWarpBlendPixel mixes that one into its uncovered neighbour. The image
 * must already hold both the warp result and the background, since the blend reads both and writes
 * over the outer pixel.
 */
#include "image/warp/smooth.h"

#include "image/warp/geometry.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

template <class T>
void ownBlendElems(char* p1, const char* p2, int channels, int64_t planeOffset1, int64_t planeOffset2, bool planar,
                   void* const* planes, double w1, double w2)
{
    for (int c = 0; c < channels; ++c) {
        char* a;
        const char* b;
        if (planar) {
            a = static_cast<char*>(planes[c]) + planeOffset1;
            b = static_cast<const char*>(planes[c]) + planeOffset2;
        } else {
            a = p1 + c * int64_t(sizeof(T));
            b = p2 + c * int64_t(sizeof(T));
        }
        T ea, eb;
        std::memcpy(&ea, a, sizeof(T));
        std::memcpy(&eb, b, sizeof(T));
        // Nothing is clamped, so the weights must add up to 1 to keep integers in range. For 8
        // bits, 0.25 * 200 + 0.75 * 101 = 125.75 is stored as 126.
        const double v = w1 * double(ea) + w2 * double(eb);
        T out;
        // Signed values round half away from zero; adding 0.5 to a negative value before
        // truncating would pull it towards zero.
        if constexpr (std::is_same_v<T, int16_t>)
            out = T(v > 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5));
        else if constexpr (std::is_integral_v<T>)
            out = T(std::trunc(v + 0.5));
        else
            out = T(v);
        std::memcpy(a, &out, sizeof(T));
    }
}

} // namespace

void ownWarpBlendPixel(void* image, int64_t step, int32_t layoutCode, int32_t x1, int32_t y1, int32_t x2,
                       int32_t y2, double w1, double w2)
{
    // The low three bits give the channel layout and the rest the element type. Code 11 splits
    // into t = 1 and l = 3, meaning three separate planes of float.
    const int t = layoutCode >> 3, l = layoutCode & 7;
    const int64_t es = t == 0 ? 1 : t == 1 ? 4 : t == 3 ? 8 : 2;
    const int ch = l == 0 ? 1 : (l == 1 || l == 3) ? 3 : 4;
    const bool planar = l == 3 || l == 5;
    char* p1 = nullptr;
    const char* p2 = nullptr;
    int64_t o1 = 0, o2 = 0;
    void* const* planes = nullptr;
    if (planar) {
        // For planar layouts image is an array of plane pointers, and one byte offset serves every
        // plane, so they must share the same step.
        planes = static_cast<void* const*>(image);
        o1 = int64_t(y1) * step + int64_t(x1) * es;
        o2 = int64_t(y2) * step + int64_t(x2) * es;
    } else {
        char* base = static_cast<char*>(image);
        p1 = base + int64_t(y1) * step + int64_t(x1) * ch * es;
        p2 = base + int64_t(y2) * step + int64_t(x2) * ch * es;
    }
    switch (t) {
    case 0: ownBlendElems<uint8_t>(p1, p2, ch, o1, o2, planar, planes, w1, w2); break;
    case 1: ownBlendElems<float>(p1, p2, ch, o1, o2, planar, planes, w1, w2); break;
    case 3: ownBlendElems<double>(p1, p2, ch, o1, o2, planar, planes, w1, w2); break;
    case 4: ownBlendElems<int16_t>(p1, p2, ch, o1, o2, planar, planes, w1, w2); break;
    default: ownBlendElems<uint16_t>(p1, p2, ch, o1, o2, planar, planes, w1, w2); break;
    }
}

void ownWarpSmoothEdges(void* dstOrigin, int64_t dstStep, int32_t layoutCode, const double* quad,
                        const int64_t* clip, int32_t orientation, const WarpSpec& spec)
{
    WarpPoint poly[kWarpPolygonRoom], scratch[kWarpPolygonRoom];
    for (int i = 0; i < 4; ++i)
        poly[i] = {quad[2 * i], quad[2 * i + 1]};
    int32_t n = 4;
    ownClipPolygonToRect(poly, scratch, &n, double(clip[0]), double(clip[1]), double(clip[2]), double(clip[3]));
    if (n < 3)
        return;
    const WarpRowSpans* table = nullptr;
    int32_t tFirst = 0, tLast = -1;
    // The outer spans win when present because they reach further; testing against the covered
    // ones would treat pixels already written beyond them as background.
    if (spec.outerSpans)
        table = spec.outerSpans, tFirst = spec.outerFirstRow, tLast = spec.outerLastRow;
    else if (spec.coveredSpans)
        table = spec.coveredSpans, tFirst = spec.coveredFirstRow, tLast = spec.coveredLastRow;
    if (!table)
        return;
    auto inRow = [&](int64_t r, int64_t x) {
        if (r < tFirst || r > tLast)
            return false;
        const WarpRowSpans p = ownSpanAt(table, r - tFirst);
        return x >= p.first && x <= p.last;
    };
    int32_t firstRec[2] = {-1000, -1000}, lastRec[2] = {-1000, -1000};
    const int64_t x0 = clip[0], y0 = clip[1], x1 = clip[2], y1 = clip[3];
    for (int k = 0; k < n; ++k) {
        const WarpPoint A = poly[k], Bp = poly[(k + 1) % n];
        const double dx = Bp.x - A.x, dy = Bp.y - A.y;
        // Horizontal and vertical edges need no softening. This also leaves out the sides that
        // clipping added along the rectangle, and keeps the divisor below away from zero.
        if (std::fabs(dy) <= 1e-10 || std::fabs(dx) <= 1e-10)
            continue;
        // Copies are needed because the records are overwritten during this edge, while the corner
        // test must compare with the edges before it.
        const int32_t f0[2] = {firstRec[0], firstRec[1]}, l0[2] = {lastRec[0], lastRec[1]};
        // Stepping along the longer axis gives one crossing per row or column and leaves no gaps.
        const bool byRows = std::fabs(dy) > std::fabs(dx);
        const double lo_d = byRows ? std::ceil(std::fmin(A.y, Bp.y)) : std::ceil(std::fmin(A.x, Bp.x));
        const double hi_d = byRows ? std::floor(std::fmax(A.y, Bp.y)) : std::floor(std::fmax(A.x, Bp.x));
        const int32_t lo = int32_t(lo_d), hi = int32_t(hi_d);
        if (lo > hi)
            continue;
        const double r = 1.0 / (byRows ? dy : dx);
        // Tells on which side of the edge the interior lies; it flips with the direction of travel
        // and with the orientation of the quad.
        const bool dir = ((byRows ? dy : dx) > 0) != (orientation != 0);
        for (int32_t u = lo; u <= hi; ++u) {
            const int32_t i = u - lo;
            int64_t cx, cy, ix, iy;
            double X;
            if (byRows) {
                // For an edge from (2, 0.5) to (4, 8.5), row 1 crosses at X = 2 + 2 * 0.5 / 8 =
                // 2.125, between columns 2 and 3.
                X = std::fma(r, dx * (double(u) - A.y), A.x);
                if (X == std::floor(X))
                    continue;
                const int64_t ci = int64_t(dir ? std::ceil(X) : std::floor(X));
                const int64_t co = int64_t(dir ? std::floor(X) : std::ceil(X));
                if (co < x0 || co > x1 || ci < x0 || ci > x1)
                    continue;
                if (!inRow(u, ci) || u < tFirst || u > tLast)
                    continue;
                const WarpRowSpans p = ownSpanAt(table, u - tFirst);
                // The outer pixel must lie outside the span, or the blend would alter a pixel that
                // the warp itself produced.
                if (!(co < p.first || co > p.last))
                    continue;
                cx = co, cy = u, ix = ci, iy = u;
            } else {
                X = std::fma(r, dy * (double(u) - A.x), A.y);
                if (X == std::floor(X))
                    continue;
                const int64_t ri = int64_t(dir ? std::floor(X) : std::ceil(X));
                const int64_t ro = int64_t(dir ? std::ceil(X) : std::floor(X));
                if (ro < y0 || ro > y1 || ri < y0 || ri > y1)
                    continue;
                if (!inRow(ri, u))
                    continue;
                if (inRow(ro, u))
                    continue;
                cx = u, cy = ro, ix = u, iy = ri;
            }
            const int32_t P[2] = {int32_t(cx), int32_t(cy)};
            const bool firstStep = i == 0, lastStep = i == hi - lo;
            if (firstStep)
                firstRec[0] = P[0], firstRec[1] = P[1];
            if (lastStep)
                lastRec[0] = P[0], lastRec[1] = P[1];
            // Neighbouring edges can end on the same pixel, and blending it twice would weaken the
            // background too much.
            if ((firstStep || lastStep) &&
                ((P[0] == f0[0] && P[1] == f0[1]) || (P[0] == l0[0] && P[1] == l0[1])))
                continue;
            // Each pixel is weighted by its own distance from the crossing. At X = 2.125 with
            // column 2 outside, the background keeps 0.125 and column 3 contributes 0.875.
            const double wo = byRows ? std::fabs(X - double(cx)) : std::fabs(X - double(cy));
            const double wi = byRows ? std::fabs(X - double(ix)) : std::fabs(X - double(iy));
            ownWarpBlendPixel(dstOrigin, dstStep, layoutCode, P[0], P[1], int32_t(ix), int32_t(iy), wo, wi);
        }
    }
}
