// The shifted-grid path of the super-sampling engine: the source image's
// left edge falls on destination column sX and its top edge on row sY.
// Destination pixels the shifted source does not cover stay as they are;
// the bulk of the covered area runs through the general row on the table
// grid, displaced as a whole to the shifted source position; a one-pixel rim
// (and whatever the source count cuts off the interior) is computed pixel by
// pixel in double precision with edge pixels standing in for what lies
// outside; with the edge-smoothing flag the partly covered pixels along the
// covered area's edge are blended with what the destination holds.
#pragma once

#include "image/supersample/engine.h"

namespace ownsuper {

inline int64_t floorI(double v)
{
    return int64_t(std::floor(v));
}

inline int64_t ceilI(double v)
{
    return int64_t(std::ceil(v));
}

// A double result as the element type: integers rounded by the rounding
// mode in force and saturated, floats converted.
template <class T>
inline T storeD(double v)
{
    if constexpr (std::is_same_v<T, float>) {
        return float(v);
    } else {
        constexpr double lo = double(std::numeric_limits<T>::min()), hi = double(std::numeric_limits<T>::max());
        return T(int64_t(std::nearbyint(std::min(std::max(v, lo), hi))));
    }
}

template <class T, int C>
struct Grid {
    const uint8_t* src;
    int64_t srcStep;
    uint8_t* dst;
    int64_t dstStep;
    int64_t x, y;           // tile offset
    int64_t offX, offY;     // source pixel pSrc points at
    int64_t srcW, srcH;
    double qx, qy, sX, sY;

    T* at(int64_t X, int64_t Y) const
    {
        return reinterpret_cast<T*>(dst + (Y - y) * dstStep) + (X - x) * C;
    }
    const T* source(int64_t c, int64_t r) const
    {
        c = std::min(std::max<int64_t>(c, 0), srcW - 1);
        r = std::min(std::max<int64_t>(r, 0), srcH - 1);
        return reinterpret_cast<const T*>(src + (r - offY) * srcStep) + (c - offX) * C;
    }

    // The mean of the source box of (X, Y), weighted by coverage.
    void pixel(int64_t X, int64_t Y) const
    {
        const double xa = qx * (double(X) - sX), xb = xa + qx;
        const double ya = qy * (double(Y) - sY), yb = ya + qy;
        const int64_t ca = floorI(xa + 1e-10), cb = floorI(xb - 1e-10);
        const int64_t ra = floorI(ya + 1e-10), rb = floorI(yb - 1e-10);
        if (cb < 0 || rb < 0 || ca >= srcW || ra >= srcH || rb < ra || cb < ca)
            return;
        const auto weight = [](int64_t i, int64_t a, int64_t b, double lo, double hi) {
            return i == a ? double(a + 1) - lo : i == b ? hi - double(b) : 1.0;
        };
        double S = 0.0, V[C] = {};
        for (int64_t r = ra; r <= rb; ++r) {
            const double wr = weight(r, ra, rb, ya, yb);
            for (int64_t c = ca; c <= cb; ++c) {
                const double w = wr * weight(c, ca, cb, xa, xb);
                const T* p = source(c, r);
                S += w;
                for (int k = 0; k < C; ++k)
                    V[k] += w * double(p[k]);
            }
        }
        if (!(S > 0.0))
            return;
        T* d = at(X, Y);
        for (int k = 0; k < C; ++k)
            d[k] = storeD<T>(V[k] / S);
    }

    // P = P + a (Q - P), one fused multiply-add, rounded and saturated.
    void blend(int64_t X, int64_t Y, int64_t QX, int64_t QY, double a) const
    {
        T* p = at(X, Y);
        const T* q = at(QX, QY);
        for (int k = 0; k < C; ++k)
            p[k] = storeD<T>(std::fma(a, double(q[k]) - double(p[k]), double(p[k])));
    }
};

} // namespace ownsuper

template <class T, int C>
StatusCode ownResizeSuperShifted(const T* src, int64_t srcStep, T* dst, int64_t dstStep, const RoiPointL* off,
                                 const RoiSizeL* given, const RoiSizeL* clipped, const ResizeSpec* s,
                                 uint8_t* buffer)
{
    using namespace ownsuper;
    (void)clipped;
    const ResizeAxis &ax = s->axisX, &ay = s->axisY;
    const int64_t x = off->x, y = off->y, w = given->width, h = given->height;
    const double sX = s->shiftX, sY = s->shiftY;
    const double qx = double(ax.srcLenReduced) / double(ax.dstLenReduced);
    const double qy = double(ay.srcLenReduced) / double(ay.dstLenReduced);
    const bool smooth = s->shiftWholePixels != 0;

    // Covered area and valid region.
    const double X0 = std::max(double(x), sX), X1 = std::min(double(x + w), sX + double(ax.dstLen));
    const double Y0 = std::max(double(y), sY), Y1 = std::min(double(y + h), sY + double(ay.dstLen));
    int64_t xs, xe, ys, ye;
    if (smooth) {
        xs = ceilI(X0 - 1e-10);
        xe = floorI(X1 + 1e-10);
        ys = ceilI(Y0 - 1e-10);
        ye = floorI(Y1 + 1e-10);
    } else {
        xs = int64_t(X0 + 0.4999999999);
        xe = int64_t(X1 + 0.5000000001);
        ys = int64_t(Y0 + 0.4999999999);
        ye = int64_t(Y1 + 0.5000000001);
    }
    if (xs >= xe || ys >= ye)
        return StatusWarnNoOperation;
    int64_t xi0 = xs, xi1 = xe, yi0 = ys, yi1 = ye;
    if (std::fabs(sX) > 1e-10) {
        xi0 = std::min(xs + 1, xe);
        xi1 = std::max(xe - 1, xi0);
    }
    if (std::fabs(sY) > 1e-10) {
        yi0 = std::min(ys + 1, ye);
        yi1 = std::max(ye - 1, yi0);
    }
    RoiPointL srcOff{};
    ownResizeGetSrcOffset(s, off, &srcOff);

    // Interior: the table grid moved to the shifted source start.
    if (xi1 > xi0 && yi1 > yi0) {
        SuperTile g{};
        g.sx = ax.srcLenReduced;
        g.dx = ax.dstLenReduced;
        g.sy = ay.srcLenReduced;
        g.dy = ay.dstLenReduced;
        g.hspan = uint32_t(ax.span);
        g.vspan = uint32_t(ay.span);
        g.hIdx = ax.index;
        g.hW = ax.frac32f;
        g.vIdx = ay.index;
        g.vW = ay.frac32f;
        ownSuperRegion(g.sx, g.dx, g.hspan, g.hIdx, xi0, xi1 - xi0, &g.firstCol, &g.nCols);
        ownSuperRegion(g.sy, g.dy, g.vspan, g.vIdx, yi0, yi1 - yi0, &g.firstRow, &g.nRows);
        const int64_t c0 = floorI(std::fma(qx, double(xi0) - sX, 1e-10));
        const int64_t n = ceilI(std::fma(qx, double(xi1) - sX, -1e-10)) - c0;
        if (n > g.nCols)
            xi1 = std::min(xi1, std::max(xi0, floorI(double(g.dx) * double(c0 + g.nCols) / double(g.sx) + (sX + 1e-10))));
        else
            g.nCols = n;
        const int64_t r0 = floorI(std::fma(qy, double(yi0) - sY, 1e-10));
        const int64_t m = ceilI(std::fma(qy, double(yi1) - sY, -1e-10)) - r0;
        if (m > g.nRows)
            yi1 = std::min(yi1, std::max(yi0, floorI(double(g.dy) * double(r0 + g.nRows) / double(g.sy) + (sY + 1e-10))));
        else
            g.nRows = m;
        g.x = xi0;
        g.y = yi0;
        g.w = xi1 - xi0;
        g.h = yi1 - yi0;
        if (g.w > 0 && g.h > 0) {
            g.factor = (float(g.dy) * float(g.dx)) / (float(g.sy) * float(g.sx));
            ownSuperCutBuffer(buffer, g, std::min<int64_t>(g.h, g.dy), g.nCols * C);
            const T* isrc = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(src) +
                                                       (r0 - srcOff.y) * srcStep) + (c0 - srcOff.x) * C;
            T* idst = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(dst) + (yi0 - y) * dstStep) + (xi0 - x) * C;
            ownSuperRun<T, C>(isrc, srcStep, idst, dstStep, g,
                              [&g](const float* a, T* d) { ownSuperSpanRow<T, C>(a, d, g, g.x, g.x + g.w); });
        }
    } else {
        xi1 = std::max(xi1, xi0);
        yi1 = std::max(yi1, yi0);
    }

    const Grid<T, C> G{reinterpret_cast<const uint8_t*>(src), srcStep, reinterpret_cast<uint8_t*>(dst), dstStep,
                       x, y, srcOff.x, srcOff.y, s->srcSizeL.width, s->srcSizeL.height, qx, qy, sX, sY};
    // Border strips: left, right, top, bottom.
    for (int64_t Y = yi0; Y < yi1; ++Y) {
        for (int64_t X = xs; X < xi0; ++X)
            G.pixel(X, Y);
        for (int64_t X = xi1; X < xe; ++X)
            G.pixel(X, Y);
    }
    for (int64_t Y = ys; Y < yi0; ++Y)
        for (int64_t X = xs; X < xe; ++X)
            G.pixel(X, Y);
    for (int64_t Y = yi1; Y < ye; ++Y)
        for (int64_t X = xs; X < xe; ++X)
            G.pixel(X, Y);

    if (!smooth)
        return StatusOk;
    const int64_t sw = s->srcSizeL.width, sh = s->srcSizeL.height;
    const int64_t L = floorI(std::max(double(x), double(x) + sX) + 1e-10);
    const int64_t R = ceilI(std::min(double(x + w), double(x) + sX + double(ax.dstLen)) - 1e-10);
    const int64_t T0 = floorI(std::max(double(y), double(y) + sY) + 1e-10);
    const int64_t B = ceilI(std::min(double(y + h), double(y) + sY + double(ay.dstLen)) - 1e-10);
    const int64_t mL = floorI(std::fma(qx, double(L) - sX, 1e-10));
    const int64_t mR = ceilI(std::fma(qx, double(R) - sX, -1e-10));
    const int64_t mT = floorI(std::fma(qy, double(T0) - sY, 1e-10));
    const int64_t mB = ceilI(std::fma(qy, double(B) - sY, -1e-10));
    const double fx = std::fabs(std::trunc(sX) - sX), fy = std::fabs(std::trunc(sY) - sY);
    const double wl = sX > 0 ? 1 - fx : fx, wr = sX < 0 ? 1 - fx : fx;
    const double wt = sY > 0 ? 1 - fy : fy, wb = sY < 0 ? 1 - fy : fy;
    const bool top = T0 < ys && mT < 0, bottom = ye < B && mB > sh;
    if (L < xs && mL < 0) {
        for (int64_t Y = ys; Y < ye; ++Y)
            G.blend(L, Y, xs, Y, wl);
        if (top)
            G.blend(L, T0, xs, ys, wl * wt);
        if (bottom)
            G.blend(L, B - 1, xs, ye - 1, wl * wb);
    }
    if (xe < R && mR > sw) {
        for (int64_t Y = ys; Y < ye; ++Y)
            G.blend(R - 1, Y, xe - 1, Y, wr);
        if (top)
            G.blend(R - 1, T0, xe - 1, ys, wr * wt);
        if (bottom)
            G.blend(R - 1, B - 1, xe - 1, ye - 1, wr * wb);
    }
    if (top)
        for (int64_t X = xs; X < xe; ++X)
            G.blend(X, T0, X, ys, wt);
    if (bottom)
        for (int64_t X = xs; X < xe; ++X)
            G.blend(X, B - 1, X, ye - 1, wb);
    return StatusOk;
}
