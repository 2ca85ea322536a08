// Body of the bilinear warps; included only by bilinear_<type>.cpp, which
// instantiate it for one element type.
//
// A call turns each destination pixel it writes into a source point (from
// the inverse of the quadrangle's bilinear map, from backward coefficients,
// or from an affine inverse) and hands rows of points to a pixel core. The
// cores keep every read inside the source image whatever the point (an
// index is clamped; a point that is not a number fails the region tests).
#pragma once

#include "image/warp/bilinear.h"
#include "image/warp/geometry.h"
#include "signal/fp/fpcontrol.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace bilin {

// Validates the arguments, finds the destination pixels that the source region reaches, turns them
// into source points and resamples. ownWarpBilinearBody sends coefficients without xy terms to
// affineDriver and others to forwardDriver or backDriver; ownWarpBilinearQuadBody picks its road
// from the shape of the two quadrangles. The row spans have to be built before inverseRows or
// AffineKernels::rows runs, since both read them; blockRows covers a plain rectangle and needs
// none. Coordinates and spans live in the caller's buffer, and coreRun feeds the points one by one
// to a kernel in Cores.
inline int32_t clampIndex(double v, int32_t lo, int32_t hi)
{
    // Negated so that a value that is not a number, for which every comparison is false, also
    // returns lo; testing v < lo would let it reach the conversion below.
    if (!(v >= lo))
        return lo;
    if (v > hi)
        return hi;
    // Truncates towards zero; v lies in lo..hi here, so the conversion cannot overflow.
    return int32_t(v);
}

// 14-bit weights of the four-point Lagrange cubic: for k = 0 .. 1536 the
// weights of taps 0 and 1 at t = k / 512 from the first tap (taps 2 and 3
// read entry 1536 - k swapped).
struct LagrangeTable {
    int16_t w[1537][2];
};
// Rounds halves away from zero with plain conversions, so that it can run at compile time. The
// largest weight in the table is about 1.056, or 17306, which int16_t holds.
constexpr int16_t roundQ14(double v)
{
    const double s = v * 16384.0;
    return int16_t(s >= 0 ? int32_t(s + 0.5) : -int32_t(-s + 0.5));
}
constexpr LagrangeTable makeLagrange()
{
    LagrangeTable t{};
    for (int k = 0; k <= 1536; ++k) {
        // s counts from tap 1 and runs from -1 to 2. At k = 768 it is 0.5 and the weights -0.0625
        // and 0.5625 are stored as -1024 and 9216; with the mirrored pair they add up to 16384.
        const double s = double(k) / 512.0 - 1.0;
        t.w[k][0] = roundQ14(-s * (s - 1) * (s - 2) / 6);
        t.w[k][1] = roundQ14((s + 1) * (s - 1) * (s - 2) / 2);
    }
    return t;
}
inline constexpr LagrangeTable kLagrange = makeLagrange();

// Closed region of source points: a point exactly on an edge belongs to it.
struct Bounds {
    float x0, y0, x1, y1;
    bool in(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// Resampling kernels over a borrowed view of the whole source image. lastX and lastY are the last
// pixel indexes of the image, not of the source rectangle; a rectangle is enforced through the
// Bounds given to the testing kernels, so the others may blend in image pixels just beyond it.
template <class T, int C>
struct Cores {
    const char* src;
    int64_t step;
    int32_t lastX, lastY;

    // The step is in bytes and is applied before the cast, while x * C counts samples; the 64-bit
    // arguments keep y * step from overflowing on large images.
    const T* at(int64_t x, int64_t y) const { return reinterpret_cast<const T*>(src + y * step) + x * C; }

    // Integer types round in the current mode, by default halves to even, and are limited before
    // the conversion: 2.5 gives 2, 70000 gives 65535 for uint16_t, and a negative value or one
    // that is not a number gives 0.
    template <class F>
    static T storeRound(F v)
    {
        if constexpr (std::is_integral_v<T>) {
            const F r = std::nearbyint(v);
            if (!(r > 0))
                return 0;
            return r >= F(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max() : T(r);
        } else {
            return T(v);
        }
    }

    // Nearest pixel, halves to even.
    void nearest(T* d, float x, float y) const
    {
        // Rounding comes before clamping, so a point beyond the image takes the closest edge
        // pixel. 2.5 reads column 2 and 3.5 column 4.
        std::memcpy(d, at(clampIndex(std::nearbyint(x), 0, lastX), clampIndex(std::nearbyint(y), 0, lastY)),
                    sizeof(T) * C);
    }
    void nearestInside(T* d, float x, float y, const Bounds& b) const
    {
        if (b.in(x, y))
            nearest(d, x, y);
    }

    // The linear row of the forward and rectangle warps: every pixel
    // written, index clamped from above (8u weights in Q14, capped at 1;
    // 16u and 32f in float).
    void linear(T* d, float x, float y, bool lastOfRun) const
    {
        // The upper limit is lastX - 1 because ix + 1 is read as well, so the image must be at
        // least two pixels wide and high; the drivers refuse smaller regions or use the nearest
        // kernel instead. A point on column lastX = 9 gets ix = 8 and dx = 1.
        const int32_t ix = clampIndex(std::trunc(x), 0, lastX - 1), iy = clampIndex(std::trunc(y), 0, lastY - 1);
        const float dx = x - float(ix), dy = y - float(iy);
        const T *a = at(ix, iy), *b = at(ix + 1, iy), *e = at(ix, iy + 1), *g = at(ix + 1, iy + 1);
        if constexpr (std::is_same_v<T, uint8_t>) {
            // Only a transform whose inverse runs far outside the source
            // gives a point left of or above it by more than a pixel (or
            // not a number): its weight stops at -1 (0) so that neither the
            // conversion nor the 32-bit sums overflow.
            auto q14 = [](float f) {
                const float w = std::min(f * 16384.0f, 16384.0f);
                return w >= -16384.0f ? int32_t(std::nearbyint(w)) : w == w ? -16384 : 0;
            };
            const int32_t wx = q14(dx), wy = q14(dy);
            for (int c = 0; c < C; ++c) {
                // The shift leaves 6 fraction bits, so the second product has 20 and fits 32 bits.
                // Adding 33 instead of half a unit makes the last shift truncate in effect: midway
                // between 10 and 11 both rows hold 672, which is 10.5, and the result is 10.
                const int32_t h0 = (a[c] * (16384 - wx) + b[c] * wx) >> 8;
                const int32_t h1 = (e[c] * (16384 - wx) + g[c] * wx) >> 8;
                const int32_t r = (h0 * (16384 - wy) + h1 * wy + 33) >> 20;
                d[c] = C == 1 ? uint8_t(r) : uint8_t(std::clamp(r, 0, 255));
            }
        } else if constexpr (std::is_same_v<T, float>) {
            for (int c = 0; c < C; ++c) {
                // The three forms are equal on paper but round differently. The last pixel of a
                // one-channel run blends vertically first, so cutting a row into other runs can
                // change the last bits of its output.
                if (C == 1 && !lastOfRun) {
                    const float h0 = a[c] * (1 - dx) + b[c] * dx, h1 = e[c] * (1 - dx) + g[c] * dx;
                    d[c] = h0 * (1 - dy) + h1 * dy;
                } else if (C == 1) {
                    const float g0 = a[c] * (1 - dy) + e[c] * dy, g1 = b[c] * (1 - dy) + g[c] * dy;
                    d[c] = g0 * (1 - dx) + g1 * dx;
                } else {
                    const float h0 = a[c] + (b[c] - a[c]) * dx, h1 = e[c] + (g[c] - e[c]) * dx;
                    d[c] = h0 + (h1 - h0) * dy;
                }
            }
        } else {
            for (int c = 0; c < C; ++c) {
                const float top = float(a[c]) * (1 - dx) + float(b[c]) * dx;
                const float bot = float(e[c]) * (1 - dx) + float(g[c]) * dx;
                d[c] = storeRound(top * (1 - dy) + bot * dy);
            }
        }
    }

    // The linear row with a region test: the window stays inside the
    // region (a one-column region uses that column alone).
    void linearInside(T* d, float x, float y, const Bounds& r) const
    {
        if (!r.in(x, y))
            return;
        const int32_t rx0 = int32_t(r.x0), rx1 = int32_t(r.x1), ry0 = int32_t(r.y0), ry1 = int32_t(r.y1);
        int32_t ix = clampIndex(std::trunc(x), rx0, rx1), iy = clampIndex(std::trunc(y), ry0, ry1);
        // On the last column the base steps back so that the right neighbour stays in the region:
        // in region 10..20, x = 20 gives ix = 19, jx = 20 and fraction 1, which puts the whole
        // weight on column 20.
        if (ix == rx1 && rx1 > rx0)
            --ix;
        if (iy == ry1 && ry1 > ry0)
            --iy;
        const int32_t jx = std::min(ix + 1, rx1), jy = std::min(iy + 1, ry1);
        const float fx = x - float(ix), fy = y - float(iy);
        const T *a = at(ix, iy), *b = at(jx, iy), *e = at(ix, jy), *g = at(jx, jy);
        if constexpr (std::is_same_v<T, uint8_t>) {
            // The region test has already kept the fractions within 0..1, so these weights need no
            // cap.
            const int32_t qx = int32_t(std::nearbyint(fx * 16384.0f)), qy = int32_t(std::nearbyint(fy * 16384.0f));
            for (int c = 0; c < C; ++c) {
                const int32_t top = (a[c] * (16384 - qx) + b[c] * qx) >> 8;
                const int32_t bot = (e[c] * (16384 - qx) + g[c] * qx) >> 8;
                d[c] = uint8_t(std::clamp((top * (16384 - qy) + bot * qy + 33) >> 20, 0, 255));
            }
        } else {
            for (int c = 0; c < C; ++c) {
                const float top = float(a[c]) * (1 - fx) + float(b[c]) * fx;
                const float bot = float(e[c]) * (1 - fx) + float(g[c]) * fx;
                d[c] = storeRound(top * (1 - fy) + bot * fy);
            }
        }
    }

    // Four-point Lagrange cubic, taps b .. b + 3 inside the image (the
    // source is at least 4 pixels wide and high); points outside `r` are
    // left alone.
    void cubic(T* d, float x, float y, const Bounds& r) const
    {
        if (!r.in(x, y))
            return;
        // First of the four taps, chosen so that the point falls between taps 1 and 2 where the
        // image allows it. With last = 9, 5.3 gives base 4; 0.4 gives 0 and 8.5 gives 6, where the
        // point lies in an outer interval but the taps stay within 0..9.
        auto base = [](float v, int32_t last) {
            int32_t b = std::min(clampIndex(std::trunc(v), -1, last), last - 2);
            if (b > 0)
                --b;
            return std::max(b, 0);
        };
        const int32_t bx = base(x, lastX), by = base(y, lastY);
        if constexpr (std::is_same_v<T, uint8_t>) {
            auto weights = [](float t, int32_t* w) {
                // The position is quantised to 1/512 pixel: 1.3 from the first tap becomes entry
                // 666. A point slightly outside the image is held at the end entry, which weights
                // the edge pixel alone.
                const int32_t k = clampIndex(std::nearbyint(t * 512.0f), 0, 1536);
                w[0] = kLagrange.w[k][0], w[1] = kLagrange.w[k][1];
                w[2] = kLagrange.w[1536 - k][1], w[3] = kLagrange.w[1536 - k][0];
            };
            int32_t wx[4], wy[4];
            weights(x - float(bx), wx);
            weights(y - float(by), wy);
            for (int c = 0; c < C; ++c) {
                // Half of 2^20, so that the closing shift rounds to nearest.
                int32_t v = 0x80000;
                for (int i = 0; i < 4; ++i) {
                    const T* p = at(bx, by + i);
                    int32_t h = 0;
                    for (int j = 0; j < 4; ++j)
                        h += wx[j] * p[j * C + c];
                    v += wy[i] * (h >> 8);
                }
                // Negative weights let the cubic overshoot at sharp edges, hence the limits.
                d[c] = uint8_t(std::clamp(v >> 20, 0, 255));
            }
        } else {
            // Same polynomials as in the table, with s counted from tap 1; at a pixel they
            // reproduce it, as s = 0 gives 0, 1, 0, 0.
            auto weights = [](float s, float* w) {
                w[0] = -s * (s - 1) * (s - 2) / 6;
                w[1] = (s + 1) * (s - 1) * (s - 2) / 2;
                w[2] = -(s + 1) * s * (s - 2) / 2;
                w[3] = (s + 1) * s * (s - 1) / 6;
            };
            float wx[4], wy[4];
            weights(x - float(bx) - 1, wx);
            weights(y - float(by) - 1, wy);
            for (int c = 0; c < C; ++c) {
                float v = 0;
                for (int i = 0; i < 4; ++i) {
                    const T* p = at(bx, by + i);
                    float h = 0;
                    for (int j = 0; j < 4; ++j)
                        h += wx[j] * float(p[j * C + c]);
                    v += wy[i] * h;
                }
                d[c] = storeRound(v);
            }
        }
    }
};

// Kernel choice after the fallbacks of effectiveSlot: a call that asked for cubic can arrive as
// Linear or Nearest.
enum class Slot { Nearest, Linear, Cubic };

// One run of n points through the core of a slot; `test` selects the
// region-testing cores (bounds r), otherwise the cubic core accepts every
// point within a pixel of the image.
template <class T, int C>
void coreRun(const Cores<T, C>& k, Slot slot, bool test, const Bounds& r, T* d, const float* xs, const float* ys,
             int64_t n)
{
    // Rounding can put the points of rim pixels slightly outside the image; the margin of one
    // pixel lets the cubic kernel write them, while points beyond it stay unwritten.
    const Bounds all{-1.0f, -1.0f, float(k.lastX + 1), float(k.lastY + 1)};
    for (int64_t i = 0; i < n; ++i, d += C) {
        switch (slot) {
        case Slot::Nearest:
            if (test)
                k.nearestInside(d, xs[i], ys[i], r);
            else
                k.nearest(d, xs[i], ys[i]);
            break;
        case Slot::Linear:
            if (test)
                k.linearInside(d, xs[i], ys[i], r);
            else
                k.linear(d, xs[i], ys[i], i == n - 1);
            break;
        case Slot::Cubic:
            k.cubic(d, xs[i], ys[i], test ? r : all);
            break;
        }
    }
}

// Source points of a run from the inverse of a rectangle's (or the unit
// square's) map onto a quadrangle, each form advanced by one addition per
// pixel; `s`, when given, maps the unit-square point on to the source.
inline void rowCoords(float* out, int64_t n, double My, double dMy, double Mx, double dMx, double L, double dL,
                      const BilinearInverse& inv, const double* s)
{
    // out receives n x values and n y values behind them. My, Mx and L hold the forms at the first
    // pixel, and dMy, dMx and dL their change per column.
    const double* r = inv.r;
    for (int64_t k = 0; k < n; ++k) {
        double p, q;
        switch (inv.kind) {
        case 0: {
            // A negative discriminant comes only from rounding at a corner.
            const double dd = std::max(0.0, std::fma(L, L, -Mx));
            // root selects which solution of the quadratic belongs to this quadrangle. With L = 3
            // and Mx = 5 the square root of 9 - 5 is 2, so t is 5 or 1.
            const double t = inv.root ? L + std::sqrt(dd) : L - std::sqrt(dd);
            p = r[10] + t;
            q = std::fma(r[3], t, My);
            break;
        }
        case 1:
            p = r[10] + Mx / L;
            q = My;
            break;
        case 2:
            p = Mx;
            q = r[10] + My / L;
            break;
        default:
            p = Mx;
            q = My;
            break;
        }
        // With s given, p and q are unit-square coordinates and still need the second bilinear
        // form, product term included; without it they are source coordinates already.
        if (s) {
            out[k] = float(s[0] * p * q + s[1] * p + s[2] * q + s[3]);
            out[n + k] = float(s[4] * p * q + s[5] * p + s[6] * q + s[7]);
        } else {
            out[k] = float(p);
            out[n + k] = float(q);
        }
        // The forms are linear in the column, so one addition moves each on; rounding error grows
        // with the length of the run.
        My += dMy;
        Mx += dMx;
        L += dL;
    }
}

// Rows first..last of spans through the inverse record (forward warp and
// the quadrangle warp's other two roads).
template <class T, int C>
void inverseRows(const Cores<T, C>& k, Slot slot, bool test, const Bounds& rb, char* dstRow, int64_t dstStep,
                 int32_t first, int32_t last, const WarpRowSpans* spans, const BilinearInverse& inv, const double* s,
                 float* scratch)
{
    const double* r = inv.r;
    // Gx and Gy are the parts of Mx and My that depend on the row, r[6] y + r[8] and r[7] y +
    // r[9]. They are stepped once per row, while L is formed anew at the start of each run.
    double Gx = std::fma(r[6], double(first), r[8]), Gy = std::fma(r[7], double(first), r[9]);
    for (int64_t y = first; y <= last; ++y, dstRow += dstStep, Gx += r[6], Gy += r[7]) {
        const WarpRowSpans sp = ownSpanAt(spans, y - first);
        const int64_t n = int64_t(sp.last) - sp.first + 1;
        // An empty span writes nothing; continue still runs the loop's step expression, so the row
        // pointer, Gx and Gy stay in line with y.
        if (n <= 0)
            continue;
        const double x0 = sp.first;
        rowCoords(scratch, n, std::fma(r[5], x0, Gy), r[5], std::fma(r[4], x0, Gx), r[4],
                  std::fma(r[0], x0, std::fma(r[1], double(y), r[2])), r[0], inv, s);
        // Span columns are absolute, so dstRow must address column 0 of the destination image, not
        // of the destination rectangle.
        coreRun<T, C>(k, slot, test, rb, reinterpret_cast<T*>(dstRow) + int64_t(sp.first) * C, scratch, scratch + n,
                      n);
    }
}


// The rectangle block firstX.., firstY.. of w x h pixels through backward
// bilinear coefficients c (destination to source): per row a slope S and an
// offset T per coordinate, the point of column i the start plus i slopes.
template <class T, int C>
void blockRows(const Cores<T, C>& k, Slot slot, bool test, const Bounds& rb, char* dst, int64_t dstStep,
               int32_t firstX, int32_t firstY, int32_t w, int32_t h, const double* c, float* scratch)
{
    if (!test && slot == Slot::Nearest) {
        // Points rounded from the doubles directly, no float rows.
        double Px = c[0] * double(firstY) + c[1], Qx = c[2] * double(firstY) + c[3];
        double Py = c[4] * double(firstY) + c[5], Qy = c[6] * double(firstY) + c[7];
        for (int32_t r = 0; r < h; ++r, dst += dstStep) {
            // With the row fixed, c[0] x y + c[1] x + c[2] y + c[3] becomes Px x + Qx, so a step
            // to the next column is one addition.
            double X = Px * double(firstX) + Qx, Y = Py * double(firstX) + Qy;
            T* d = reinterpret_cast<T*>(dst);
            // Rounding in double matters near halves: 2.5000000001 selects column 3 here, whereas
            // narrowing it to float first would give 2.5 and column 2.
            for (int32_t i = 0; i < w; ++i, d += C, X += Px, Y += Py)
                std::memcpy(d, k.at(clampIndex(std::nearbyint(X), 0, k.lastX), clampIndex(std::nearbyint(Y), 0, k.lastY)),
                            sizeof(T) * C);
            Px += c[0], Qx += c[2], Py += c[4], Qy += c[6];
        }
        return;
    }
    double Sx = std::fma(double(firstY), c[0], c[1]), Tx = std::fma(double(firstY), c[2], c[3]);
    double Sy = std::fma(double(firstY), c[4], c[5]), Ty = std::fma(double(firstY), c[6], c[7]);
    for (int32_t r = 0; r < h; ++r, dst += dstStep) {
        double X = std::fma(double(firstX), Sx, Tx), Y = std::fma(double(firstX), Sy, Ty);
        for (int32_t i = 0; i < w; ++i, X += Sx, Y += Sy) {
            scratch[i] = float(X);
            scratch[w + i] = float(Y);
        }
        // dst already addresses the block's first pixel, so no column offset is added, unlike in
        // inverseRows.
        coreRun<T, C>(k, slot, test, rb, reinterpret_cast<T*>(dst), scratch, scratch + w, w);
        Sx += c[0], Tx += c[2], Sy += c[4], Ty += c[6];
    }
}

// ---- the affine road --------------------------------------------------------

enum class ASlot { Nearest, Linear, Cubic, CatmullRom };

// Kernels and row loop for a destination-to-source matrix c: X = c[0] x + c[1] y + c[2] and Y =
// c[3] x + c[4] y + c[5].
template <class T, int C>
struct AffineKernels {
    Cores<T, C> k;
    double c[6];

    static constexpr bool is8 = std::is_same_v<T, uint8_t>;

    // Truncation is enough because rows adds 0.5 beforehand, which sends halves up: X = 2.5
    // arrives as 3.0 and reads column 3, where Cores::nearest would read 2.
    void nearestPixel(T* d, double X, double Y) const
    {
        std::memcpy(d, k.at(clampIndex(std::trunc(X), 0, k.lastX), clampIndex(std::trunc(Y), 0, k.lastY)),
                    sizeof(T) * C);
    }

    void linearPixel(T* d, double X, double Y) const
    {
        const int32_t ix = clampIndex(std::trunc(X), 0, k.lastX - 1), iy = clampIndex(std::trunc(Y), 0, k.lastY - 1);
        const double fx = X - ix, fy = Y - iy;
        const T *a = k.at(ix, iy), *b = k.at(ix + 1, iy), *e = k.at(ix, iy + 1), *g = k.at(ix + 1, iy + 1);
        if constexpr (is8) {
            const int32_t wx = clampIndex(std::nearbyint(fx * 16384), -32768, 32768);
            const int32_t wy = clampIndex(std::nearbyint(fy * 16384), -32768, 32768);
            for (int ch = 0; ch < C; ++ch) {
                const int32_t top = (a[ch] * (16384 - wx) + b[ch] * wx) >> 8;
                const int32_t bot = (e[ch] * (16384 - wx) + g[ch] * wx) >> 8;
                // Adds half of 2^20, so halves round up: midway between 10 and 11 gives 11, where
                // Cores::linear gives 10.
                const int32_t v = (top * (16384 - wy) + bot * wy + 524288) >> 20;
                d[ch] = C == 4 ? uint8_t(std::clamp(v, 0, 255)) : uint8_t(v);
            }
        } else {
            const float tx = float(fx), ty = float(fy);
            for (int ch = 0; ch < C; ++ch) {
                const float p00 = float(a[ch]), p01 = float(b[ch]), p10 = float(e[ch]), p11 = float(g[ch]);
                float v;
                // The order of blending depends on the type: one-channel uint16_t goes vertically
                // first, one-channel float horizontally first, and several channels use the
                // difference form. The last bits can differ, so the branches are not
                // interchangeable where output must stay identical.
                if (C == 1 && std::is_same_v<T, uint16_t>) {
                    const float c0 = p00 * (1 - ty) + p10 * ty, c1 = p01 * (1 - ty) + p11 * ty;
                    v = c0 * (1 - tx) + c1 * tx;
                } else if (C == 1) {
                    const float h0 = p00 * (1 - tx) + p01 * tx, h1 = p10 * (1 - tx) + p11 * tx;
                    v = h0 * (1 - ty) + h1 * ty;
                } else {
                    const float top = p00 + (p01 - p00) * tx, bot = p10 + (p11 - p10) * tx;
                    v = top + (bot - top) * ty;
                }
                d[ch] = Cores<T, C>::storeRound(v);
            }
        }
    }

    // The one-channel 8u linear kernel: float point, fused blends, halves up.
    void linear8Pixel(T* d, double X, double Y) const
    {
        // The point is narrowed to float before the index is taken, so that index and fraction
        // agree: inside a large enough image 4.9999999999 becomes 5, with index 5 and fraction 0.
        const float fx = float(X), fy = float(Y);
        const int32_t ix = clampIndex(std::trunc(fx), 0, k.lastX - 1), iy = clampIndex(std::trunc(fy), 0, k.lastY - 1);
        const float tx = fx - float(ix), ty = fy - float(iy);
        const T *a = k.at(ix, iy), *e = k.at(ix, iy + 1);
        const float top = std::fma(tx, float(int(a[1]) - int(a[0])), float(a[0]));
        const float bot = std::fma(tx, float(int(e[1]) - int(e[0])), float(e[0]));
        const float v = std::fma(ty, bot - top, top);
        d[0] = T(clampIndex(std::trunc(v + 0.5f), 0, 255));
    }

    // Weights of taps -1..2 around the index at fraction t, a factored form of the polynomials in
    // crWeightsD; t = 0.5 gives -0.0625, 0.5625, 0.5625, -0.0625.
    static void crWeightsF(float t, float* w)
    {
        const float h = 0.5f * t;
        w[0] = (h * (t - 1)) * (1 - t);
        w[1] = h * (3 * t * t - 5 * t) + 1;
        w[2] = h * (1 + 4 * t - 3 * t * t);
        w[3] = t * (h * (t - 1));
    }
    static void crWeightsD(double t, double* w)
    {
        const double t2 = t * t, t3 = t2 * t;
        w[0] = -0.5 * t3 + t2 - 0.5 * t;
        w[1] = 1.5 * t3 - 2.5 * t2 + 1;
        w[2] = -1.5 * t3 + 2 * t2 + 0.5 * t;
        w[3] = 0.5 * t3 - 0.5 * t2;
    }

    // Catmull-Rom: the point plus 1e-7, its index by truncation; the
    // interior in float, a neighbourhood past the edge in double with the
    // taps clamped to the image.
    bool crInterior(double X, double Y) const
    {
        // The limits keep the conversion in range while points far outside still count as not
        // interior. The 1e-7 lifts a value such as 4.99999999 over the integer, so that it indexes
        // 5.
        const int32_t ix = clampIndex(std::trunc(X + 1e-7), -8, k.lastX + 8);
        const int32_t iy = clampIndex(std::trunc(Y + 1e-7), -8, k.lastY + 8);
        // The taps run from ix - 1 to ix + 2: with lastX = 9, ix may be 1..7.
        return ix >= 1 && ix <= k.lastX - 2 && iy >= 1 && iy <= k.lastY - 2;
    }
    // interior may be passed as true only where crInterior holds for the point, because that
    // branch reads its taps unclamped; false works for inner points as well, with double weights
    // and another rounding.
    void crPixel(T* d, double X, double Y, bool interior) const
    {
        const double gx = X + 1e-7, gy = Y + 1e-7;
        const int32_t ix = clampIndex(std::trunc(gx), -8, k.lastX + 8), iy = clampIndex(std::trunc(gy), -8, k.lastY + 8);
        const float tx = float(gx) - float(ix), ty = float(gy) - float(iy);
        if (interior) {
            float wx[4], wy[4];
            crWeightsF(tx, wx);
            crWeightsF(ty, wy);
            for (int ch = 0; ch < C; ++ch) {
                float v = 0;
                for (int r = 0; r < 4; ++r) {
                    const T* p = k.at(ix - 1, iy - 1 + r);
                    const float s = (wx[0] * float(p[ch]) + wx[1] * float(p[C + ch])) +
                                    (wx[2] * float(p[2 * C + ch]) + wx[3] * float(p[3 * C + ch]));
                    v += wy[r] * s;
                }
                d[ch] = Cores<T, C>::storeRound(v);
            }
            return;
        }
        // Taps past an edge repeat the edge pixel: with lastX = 9, ix = 0 reads 0, 0, 1, 2 and ix
        // = 9 reads 8, 9, 9, 9.
        int32_t cx[4], cy[4];
        for (int j = 0; j < 4; ++j) {
            cx[j] = std::clamp(ix - 1 + j, 0, k.lastX);
            cy[j] = std::clamp(iy - 1 + j, 0, k.lastY);
        }
        double wx[4], wy[4];
        crWeightsD(double(tx), wx);
        crWeightsD(double(ty), wy);
        for (int ch = 0; ch < C; ++ch) {
            double s[4];
            for (int r = 0; r < 4; ++r) {
                const T* p0 = k.at(cx[0], cy[r]);
                const T* p1 = k.at(cx[1], cy[r]);
                const T* p2 = k.at(cx[2], cy[r]);
                const T* p3 = k.at(cx[3], cy[r]);
                s[r] = (wx[0] * double(p0[ch]) + wx[1] * double(p1[ch])) +
                       (wx[2] * double(p2[ch]) + wx[3] * double(p3[ch]));
            }
            const double v = (wy[0] * s[0] + wy[1] * s[1]) + (wy[2] * s[2] + wy[3] * s[3]);
            if constexpr (std::is_integral_v<T>) {
                const double top = double(std::numeric_limits<T>::max());
                // Halves go up here, 2.5 to 3, while the interior branch rounds them to even. The
                // negated test sends a value that is not a number to 0.
                d[ch] = v > top ? std::numeric_limits<T>::max() : !(v >= 0) ? T(0) : T(std::trunc(v + 0.5));
            } else {
                // Magnitudes below 2^-126, the smallest normal float, become zero, so this branch
                // writes no subnormal values.
                d[ch] = std::fabs(v) < 0x1p-126 ? 0.0f : float(v);
            }
        }
    }

    // dstRow addresses column 0 of row first. scratch is used by the cubic slot alone and must
    // hold two floats per pixel of the longest span.
    void rows(ASlot slot, char* dstRow, int64_t dstStep, int32_t first, int32_t last, const WarpRowSpans* spans,
              float* scratch) const
    {
        // Chooses between a fused row start, rounded once, and a product plus a sum, rounded
        // twice; each slot below starts its pixels in the matching way.
        const bool fusedBase = slot == ASlot::Cubic || slot == ASlot::CatmullRom || (slot == ASlot::Linear && is8 && C == 1);
        double bx = fusedBase ? std::fma(c[1], double(first), c[2]) : c[1] * double(first) + c[2];
        double by = fusedBase ? std::fma(c[4], double(first), c[5]) : c[4] * double(first) + c[5];
        const Bounds all{-1.0f, -1.0f, float(k.lastX + 1), float(k.lastY + 1)};
        for (int64_t y = first; y <= last; ++y, dstRow += dstStep, bx += c[1], by += c[4]) {
            const WarpRowSpans sp = ownSpanAt(spans, y - first);
            if (sp.last < sp.first)
                continue;
            T* d = reinterpret_cast<T*>(dstRow) + int64_t(sp.first) * C;
            const int64_t n = int64_t(sp.last) - sp.first + 1;
            const double xa = sp.first;
            switch (slot) {
            case ASlot::Nearest: {
                double X = c[0] * xa + bx + 0.5, Y = c[3] * xa + by + 0.5;
                for (int64_t i = 0; i < n; ++i, d += C, X += c[0], Y += c[3])
                    nearestPixel(d, X, Y);
                break;
            }
            case ASlot::Linear:
                if (is8 && C == 1) {
                    // Four lanes started directly, each stepped by 4 c0.
                    double lx[4], ly[4];
                    for (int j = 0; j < 4; ++j) {
                        lx[j] = std::fma(c[0], xa + j, bx);
                        ly[j] = std::fma(c[3], xa + j, by);
                    }
                    const double sx = (c[0] + c[0]) * 2, sy = (c[3] + c[3]) * 2;
                    for (int64_t i = 0; i < n; ++i) {
                        // Pixel i belongs to lane i & 3, so pixel 5 is lane 1 after one step. A
                        // lane makes about n / 4 additions, which lets less rounding error build
                        // up than stepping pixel by pixel.
                        const int j = int(i & 3);
                        linear8Pixel(d + i, lx[j], ly[j]);
                        lx[j] += sx;
                        ly[j] += sy;
                    }
                } else {
                    double X = c[0] * xa + bx, Y = c[3] * xa + by;
                    for (int64_t i = 0; i < n; ++i, d += C, X += c[0], Y += c[3])
                        linearPixel(d, X, Y);
                }
                break;
            case ASlot::Cubic: {
                double X = std::fma(c[0], xa, bx), Y = std::fma(c[3], xa, by);
                for (int64_t i = 0; i < n; ++i, X += c[0], Y += c[3]) {
                    scratch[i] = float(X);
                    scratch[n + i] = float(Y);
                }
                for (int64_t i = 0; i < n; ++i, d += C)
                    k.cubic(d, scratch[i], scratch[n + i], all);
                break;
            }
            case ASlot::CatmullRom: {
                double X = std::fma(c[0], xa, bx), Y = std::fma(c[3], xa, by);
                if constexpr (std::is_same_v<T, float>) {
                    // Pairs share one decision of the precision.
                    int64_t i = 0;
                    for (; i + 1 < n; i += 2, d += 2 * C) {
                        const double X1 = X + c[0], Y1 = Y + c[3];
                        // If either pixel needs the clamped double branch, both take it. With n =
                        // 5 there are two pairs and a single pixel, so the result at a pixel can
                        // depend on where its span starts.
                        const bool in = crInterior(X, Y) && crInterior(X1, Y1);
                        crPixel(d, X, Y, in);
                        crPixel(d + C, X1, Y1, in);
                        X = X1 + c[0], Y = Y1 + c[3];
                    }
                    if (i < n)
                        crPixel(d, X, Y, crInterior(X, Y));
                } else {
                    for (int64_t i = 0; i < n; ++i, d += C, X += c[0], Y += c[3])
                        crPixel(d, X, Y, crInterior(X, Y));
                }
                break;
            }
            }
        }
    }
};

} // namespace bilin

namespace bilin {

// Enters the edge pass code as 8 * kTypeCode plus a channel part: uint16_t gives 16, 17 and 20 for
// one, three and four channels.
template <class T>
constexpr int32_t kTypeCode = std::is_same_v<T, uint8_t> ? 0 : std::is_same_v<T, float> ? 1 : 2;

inline bool roiBad(const RoiRect& r)
{
    return r.x < 0 || r.y < 0 || r.width < 1 || r.height < 1;
}

// Rounds up to a multiple of 64, 130 to 192, and leaves an aligned address as it is. Up to 63
// bytes are skipped, so the caller's buffer must allow for them.
inline char* align64(void* p)
{
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    return reinterpret_cast<char*>((a + 63) & ~uintptr_t(63));
}

// Results -5 and -4 of the convexity check stop the warp; other values let it go on.
inline bool convexBad(const double* q)
{
    const int32_t c = ownCheckQuadConvex(q);
    return c == -5 || c == -4;
}

// 1 is nearest, 2 linear and 4 cubic; 6, Catmull-Rom, is open to the forward affine road alone.
inline bool kindOk(int32_t k, bool six)
{
    return k == 1 || k == 2 || k == 4 || (six && k == 6);
}

// With back false, a maps source to destination and is inverted by way of the quadrangle; with
// back true it already maps destination to source. The steps are not tested here, because
// ownWarpBilinearBody does that before the call.
template <class T, int C>
StatusCode affineDriver(const T* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect srcRoi, T* pDst, int32_t dstStep,
                        RoiRect dstRoi, const double* a, int32_t interpolation, uint8_t* pBuffer, bool back)
{
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (srcSize.width < 1 || srcSize.height < 1 || roiBad(srcRoi) || roiBad(dstRoi))
        return StatusBadSize;
    // The sign bit asks for edge smoothing and is no part of the kind; it is removed here and read
    // again after the forward kernel.
    const int32_t k = interpolation & 0x7FFFFFFF;
    if (!kindOk(k, !back))
        return StatusBadInterpolation;
    // p - q is the determinant; p and q nearly equal means a matrix that cannot be inverted
    // reliably.
    const double p = a[0] * a[4], q = a[3] * a[1];
    if (ownBilinearNear(p, q))
        return StatusBadMetrics;
    // The cubic reads four taps each way, so an image narrower or lower than 4 pixels falls back
    // to linear.
    const ASlot slot = (k == 4 && (srcSize.width < 4 || srcSize.height < 4)) ? ASlot::Linear
                       : k == 1                                            ? ASlot::Nearest
                       : k == 2                                            ? ASlot::Linear
                       : k == 4                                            ? ASlot::Cubic
                                                                           : ASlot::CatmullRom;
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height)
        return StatusWarnRoiOutsideSource;
    // Crops the rectangle to the image: width 30 at x = 90 in a 100-pixel row leaves w = 10.
    const int32_t w = std::min(srcRoi.width, srcSize.width - srcRoi.x);
    const int32_t h = std::min(srcRoi.height, srcSize.height - srcRoi.y);
    // Corners are pixel centres, so a width or height of one pixel would give a quadrangle without
    // area.
    if (!back && (w < 2 || h < 2))
        return StatusBadTransform;
    const int64_t rect[4] = {srcRoi.x, srcRoi.y, int64_t(srcRoi.x) + w - 1, int64_t(srcRoi.y) + h - 1};
    double quad[8], inv[6];
    int32_t orientation = 0;
    if (!back) {
        const RoiRect cr{srcRoi.x, srcRoi.y, w, h};
        zyliGetAffineQuad(cr, reinterpret_cast<double(*)[2]>(quad), reinterpret_cast<const double(*)[3]>(a));
        if (convexBad(quad))
            return StatusBadMetrics;
        ownAffineCoeffsRectQuad(rect, quad, inv, &orientation, 0);
    } else {
        // The quadrangle serves just to find the row spans here; the kernels get a itself, copied
        // into inv.
        ownBilinearAffineBackQuad(a, rect, quad);
        if (convexBad(quad))
            return StatusBadMetrics;
        orientation = ownBilinearOrientation(quad);
        std::memcpy(inv, a, sizeof inv);
    }
    const int64_t drect[4] = {dstRoi.x, dstRoi.y, int64_t(dstRoi.x) + dstRoi.width - 1,
                              int64_t(dstRoi.y) + dstRoi.height - 1};
    WarpRowSpans* spans = reinterpret_cast<WarpRowSpans*>(pBuffer);
    int32_t first = 0, last = 0;
    if (!ownWarpQuadRegion(quad, drect, orientation, spans, &first, &last))
        return StatusWarnNoIntersection;
    // The float rows start behind the spans, which take 8 bytes per row: 10 rows need 80 bytes, so
    // with an aligned buffer the floats begin at byte 128. The place is known only after
    // ownWarpQuadRegion has set first and last.
    float* work = reinterpret_cast<float*>(align64(pBuffer + 8 * (int64_t(last) - first + 1)));
    AffineKernels<T, C> kern{{reinterpret_cast<const char*>(pSrc), srcStep, srcSize.width - 1, srcSize.height - 1},
                             {inv[0], inv[1], inv[2], inv[3], inv[4], inv[5]}};
    char* dstRow = reinterpret_cast<char*>(pDst) + int64_t(first) * dstStep;
    // Backward calls end here, so they neither touch the floating-point control register nor
    // smooth edges, even with the sign bit set.
    if (back) {
        kern.rows(slot, dstRow, dstStep, first, last, spans, work);
        return StatusOk;
    }
    // Underflow masked around the kernel when the caller unmasked it; the
    // caller's underflow flag comes back, every other raised flag stays.
    const uint32_t m = ownsGetMxcsr();
    // 0x800 is the underflow mask bit of MXCSR and 0x10 its underflow flag; a clear mask bit means
    // that an underflow would trap.
    const bool unmasked = (m & 0x800) == 0;
    if (unmasked)
        ownsSetMxcsrMasked(m | 0x800, 0x1F80);
    kern.rows(slot, dstRow, dstStep, first, last, spans, work);
    const uint32_t m2 = ownsGetMxcsr();
    if (unmasked)
        ownsSetMxcsrMasked(m2 & ~0x800u, 0x1F80);
    // m | ~0x10 keeps each bit of m2 except 0x10, which survives only if the caller had it set.
    if ((m ^ m2) & 0x10)
        ownsSetMxcsrMasked((m | ~0x10u) & m2, 0x3F);
    // The edge pass gets no source image and works on the destination as the kernel left it, so it
    // has to come last.
    if (interpolation < 0)
        ownWarpBlendQuadEdge(pDst, dstStep, 8 * kTypeCode<T> + (C == 1 ? 0 : C == 3 ? 1 : 4), quad, drect,
                             orientation);
    return StatusOk;
}

// The thin test comes first: an image one pixel wide has no second column, so even a cubic request
// must become nearest before the fallback to linear is considered. The forward driver passes
// false, as it refuses cropped regions below 2 x 2 itself.
template <class T, int C>
Slot effectiveSlot(int32_t k, RoiSize s, bool nearestOnThin)
{
    if (nearestOnThin && (s.width == 1 || s.height == 1))
        return Slot::Nearest;
    if (k == 4 && (s.width < 4 || s.height < 4))
        return Slot::Linear;
    return k == 1 ? Slot::Nearest : k == 2 ? Slot::Linear : Slot::Cubic;
}

// Maps the corners of the cropped source rectangle to a destination quadrangle, inverts that map
// and fills the quadrangle's row spans. Nothing is written to pDst until all tests have passed.
template <class T, int C>
StatusCode forwardDriver(const T* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect srcRoi, T* pDst, int32_t dstStep,
                         RoiRect dstRoi, const double* coeffs, int32_t interpolation, uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (srcSize.width < 1 || srcSize.height < 1 || roiBad(srcRoi) || roiBad(dstRoi))
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    const int32_t k = interpolation & 0x7FFFFFFF;
    if (!kindOk(k, false))
        return StatusBadInterpolation;
    const Slot slot = effectiveSlot<T, C>(k, srcSize, false);
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height)
        return StatusWarnRoiOutsideSource;
    const int32_t w = std::min(srcRoi.width, srcSize.width - srcRoi.x);
    const int32_t h = std::min(srcRoi.height, srcSize.height - srcRoi.y);
    if (w < 2 || h < 2)
        return StatusBadTransform;
    double quad[8];
    zyliGetBilinearQuad(RoiRect{srcRoi.x, srcRoi.y, w, h}, reinterpret_cast<double(*)[2]>(quad),
                        reinterpret_cast<const double(*)[4]>(coeffs));
    if (convexBad(quad))
        return StatusBadMetrics;
    const double rect[4] = {double(srcRoi.x), double(srcRoi.y), double(srcRoi.x) + w - 1, double(srcRoi.y) + h - 1};
    BilinearInverse inv;
    int32_t orientation = 0;
    ownBilinearInverseRectQuad(rect, quad, &inv, &orientation);
    const int64_t drect[4] = {dstRoi.x, dstRoi.y, int64_t(dstRoi.x) + dstRoi.width - 1,
                              int64_t(dstRoi.y) + dstRoi.height - 1};
    WarpRowSpans* spans = reinterpret_cast<WarpRowSpans*>(pBuffer);
    int32_t first = 0, last = 0;
    if (!ownWarpQuadRegion(quad, drect, orientation, spans, &first, &last))
        return StatusWarnNoIntersection;
    float* scratch = reinterpret_cast<float*>(align64(pBuffer + 8 * (int64_t(last) - first + 1)));
    const Cores<T, C> cores{reinterpret_cast<const char*>(pSrc), srcStep, srcSize.width - 1, srcSize.height - 1};
    // No region test is requested, so the empty Bounds is not read.
    inverseRows<T, C>(cores, slot, false, Bounds{}, reinterpret_cast<char*>(pDst) + int64_t(first) * dstStep,
                      dstStep, first, last, spans, inv, nullptr, scratch);
    if (interpolation < 0)
        ownWarpBlendQuadEdge(pDst, dstStep, 8 * kTypeCode<T> + (C == 1 ? 0 : C == 3 ? 1 : 4), quad, drect,
                             orientation);
    return StatusOk;
}

// Runs over the whole destination rectangle without spans, since the coefficients lead straight
// from a destination pixel to its source point.
template <class T, int C>
StatusCode backDriver(const T* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect srcRoi, T* pDst, int32_t dstStep,
                      RoiRect dstRoi, const double* c, int32_t interpolation, uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (srcSize.width < 1 || srcSize.height < 1 || roiBad(srcRoi) || roiBad(dstRoi))
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    const int32_t k = interpolation & 0x7FFFFFFF;
    if (!kindOk(k, false))
        return StatusBadInterpolation;
    // Compares the products of the linear part's determinant; the xy terms are left out.
    if (ownBilinearNear(c[6] * c[1], c[5] * c[2]))
        return StatusBadMetrics;
    const Slot slot = effectiveSlot<T, C>(k, srcSize, true);
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height)
        return StatusWarnRoiOutsideSource;
    const int32_t w = std::min(srcRoi.width, srcSize.width - srcRoi.x);
    const int32_t h = std::min(srcRoi.height, srcSize.height - srcRoi.y);
    const double x0 = srcRoi.x, y0 = srcRoi.y, x1 = double(srcRoi.x) + w - 1, y1 = double(srcRoi.y) + h - 1;
    const int64_t drect[4] = {dstRoi.x, dstRoi.y, int64_t(dstRoi.x) + dstRoi.width - 1,
                              int64_t(dstRoi.y) + dstRoi.height - 1};
    double quad[8];
    ownBilinearRectToQuad(c, drect, quad);
    if (convexBad(quad))
        return StatusBadMetrics;
    double bb[4];
    ownQuadBoundingBox(quad, bb);
    if (bb[0] > x1 || bb[1] > y1 || bb[2] < x0 || bb[3] < y0)
        return StatusWarnNoIntersection;
    // A bilinear map sends a rectangle into the convex hull of its four mapped corners, so if the
    // corners lie in the source region the pixels between them do too, and the test per pixel can
    // be left out.
    bool inside = true;
    for (int i = 0; i < 4; ++i)
        inside = inside && quad[2 * i] >= x0 && quad[2 * i] <= x1 && quad[2 * i + 1] >= y0 && quad[2 * i + 1] <= y1;
    // blockRows expects the address of the block's first pixel, so row and column offsets are both
    // applied here.
    char* d = reinterpret_cast<char*>(pDst) + int64_t(dstRoi.y) * dstStep + int64_t(dstRoi.x) * C * int64_t(sizeof(T));
    const Cores<T, C> cores{reinterpret_cast<const char*>(pSrc), srcStep, srcSize.width - 1, srcSize.height - 1};
    blockRows<T, C>(cores, slot, !inside, Bounds{float(x0), float(y0), float(x1), float(y1)}, d, dstStep, dstRoi.x,
                    dstRoi.y, dstRoi.width, dstRoi.height, c, reinterpret_cast<float*>(align64(pBuffer)));
    return StatusOk;
}

} // namespace bilin

template <class T, int C>
StatusCode ownWarpBilinearBody(const T* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect srcRoi, T* pDst,
                               int32_t dstStep, RoiRect dstRoi, const double* coeffs, int32_t interpolation,
                               uint8_t* pBuffer, bool back)
{
    if (!coeffs)
        return StatusNullPointer;
    // Without xy terms the map is affine, which also opens interpolation 6 to the forward warp.
    // The comparison is exact: a tiny xy coefficient still takes the general road.
    if (coeffs[0] == 0.0 && coeffs[4] == 0.0) {
        if (srcStep < 1 || dstStep < 1)
            return StatusBadStep;
        const double a[6] = {coeffs[1], coeffs[2], coeffs[3], coeffs[5], coeffs[6], coeffs[7]};
        return bilin::affineDriver<T, C>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, a, interpolation,
                                         pBuffer, back);
    }
    if (back)
        return bilin::backDriver<T, C>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, coeffs,
                                       interpolation, pBuffer);
    return bilin::forwardDriver<T, C>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, coeffs, interpolation,
                                      pBuffer);
}

// An upright destination rectangle is filled by blockRows through direct coefficients. Other
// destinations go through an inverse, straight to the source if the source quadrangle is an
// upright rectangle inside the region, or else by way of the unit square.
template <class T, int C>
StatusCode ownWarpBilinearQuadBody(const T* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect srcRoi,
                                   const double* sq, T* pDst, int32_t dstStep, RoiRect dstRoi, const double* dq,
                                   int32_t interpolation, uint8_t* pBuffer)
{
    using namespace bilin;
    if (!sq || !dq || !pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (srcSize.width < 1 || srcSize.height < 1 || roiBad(srcRoi) || roiBad(dstRoi))
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    const int32_t k = interpolation & 0x7FFFFFFF;
    if (!kindOk(k, false))
        return StatusBadInterpolation;
    if (convexBad(sq) || convexBad(dq))
        return StatusBadQuadrangle;
    const Slot slot = effectiveSlot<T, C>(k, srcSize, true);
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height)
        return StatusWarnRoiOutsideSource;
    const int32_t w = std::min(srcRoi.width, srcSize.width - srcRoi.x);
    const int32_t h = std::min(srcRoi.height, srcSize.height - srcRoi.y);
    const double xMin = srcRoi.x, yMin = srcRoi.y, xMax = double(srcRoi.x) + w - 1, yMax = double(srcRoi.y) + h - 1;
    const double dx0 = dstRoi.x, dy0 = dstRoi.y, dx1 = double(dstRoi.x) + dstRoi.width - 1,
                 dy1 = double(dstRoi.y) + dstRoi.height - 1;
    bool inside = true;
    for (int i = 0; i < 4; ++i)
        inside = inside && sq[2 * i] >= xMin && sq[2 * i] <= xMax && sq[2 * i + 1] >= yMin && sq[2 * i + 1] <= yMax;
    double b[4];
    ownQuadBoundingBox(sq, b);
    // Boxes that do not meet rule out a common pixel; boxes that meet do not prove one, so later
    // stages can return the same warning.
    if (b[0] > xMax || b[1] > yMax || xMin > b[2] || yMin > b[3])
        return StatusWarnNoIntersection;
    ownQuadBoundingBox(dq, b);
    if (b[0] > dx1 || b[1] > dy1 || dx0 > b[2] || dy0 > b[3])
        return StatusWarnNoIntersection;
    // True for sides parallel to the axes, whether the first side runs horizontally (first group)
    // or vertically (second group).
    auto rectFlag = [](const double* q) {
        return (ownBilinearNear(q[0], q[6]) && ownBilinearNear(q[2], q[4]) && ownBilinearNear(q[1], q[3]) &&
                ownBilinearNear(q[5], q[7])) ||
               (ownBilinearNear(q[1], q[7]) && ownBilinearNear(q[3], q[5]) && ownBilinearNear(q[0], q[2]) &&
                ownBilinearNear(q[4], q[6]));
    };
    // Corner 1 lies to the right of corner 0 and corner 3 below it, as in 0,0 1,0 1,1 0,1, whose
    // orientation is 1. The rectangle road relies on this order because it takes corners 0 and 2
    // as minimum and maximum.
    auto listed = [](const double* q) { return q[7] > q[1] && q[2] > q[0] && ownBilinearOrientation(q) == 1; };
    const bool dstRect = rectFlag(dq);
    const Cores<T, C> cores{reinterpret_cast<const char*>(pSrc), srcStep, srcSize.width - 1, srcSize.height - 1};
    const Bounds region{float(xMin), float(yMin), float(xMax), float(yMax)};
    const int64_t drect[4] = {dstRoi.x, dstRoi.y, int64_t(dstRoi.x) + dstRoi.width - 1,
                              int64_t(dstRoi.y) + dstRoi.height - 1};
    char* const aligned = align64(pBuffer);
    if (dstRect && listed(dq)) {
        const double left = std::max(dq[0], dx0), right = std::min(dq[4], dx1);
        const double top = std::max(dq[1], dy0), bottom = std::min(dq[5], dy1);
        if (right < left || bottom < top)
            return StatusWarnNoIntersection;
        const double r[4] = {dq[0], dq[1], dq[4], dq[5]};
        double c[8];
        ownBilinearCoeffsRectQuad(r, sq, c);
        // Keeps the pixels whose centres lie in the rectangle: 2.3 to 7.8 gives columns 3 to 7. A
        // rectangle between two centres, 2.3 to 2.8, gives 3 to 2 and ends in the warning below.
        const int32_t fx = int32_t(std::ceil(left)), lx = int32_t(std::floor(right));
        const int32_t fy = int32_t(std::ceil(top)), ly = int32_t(std::floor(bottom));
        if (lx < fx || ly < fy)
            return StatusWarnNoIntersection;
        char* d = reinterpret_cast<char*>(pDst) + int64_t(fy) * dstStep + int64_t(fx) * C * int64_t(sizeof(T));
        blockRows<T, C>(cores, slot, !inside, region, d, dstStep, fx, fy, lx - fx + 1, ly - fy + 1, c,
                        reinterpret_cast<float*>(aligned));
    } else {
        BilinearInverse inv;
        int32_t orientation = 0;
        double s[8];
        const bool srcRect = inside && rectFlag(sq) && listed(sq);
        // On this branch the inverse yields source points directly and s is never filled, which is
        // why inverseRows gets a null pointer for it.
        if (srcRect) {
            const double r[4] = {sq[0], sq[1], sq[4], sq[5]};
            ownBilinearInverseRectQuad(r, dq, &inv, &orientation);
        } else {
            ownBilinearCoeffsQuadQuad(sq, dq, s, &inv, &orientation);
        }
        // Room for the x and y values of the widest row, in floats, rounded up to a multiple of
        // 64: width 100 needs 200 and gets 256, so the spans begin 1024 bytes on. The coordinates
        // come first and the spans second, unlike in affineDriver and forwardDriver.
        const int64_t R = (2 * int64_t(dstRoi.width) + 63) / 64 * 64;
        WarpRowSpans* spans = reinterpret_cast<WarpRowSpans*>(aligned + 4 * R);
        int32_t first = 0, last = 0;
        if (!ownWarpQuadRegion(dq, drect, orientation, spans, &first, &last))
            return StatusWarnNoIntersection;
        inverseRows<T, C>(cores, slot, !srcRect && !inside, region,
                          reinterpret_cast<char*>(pDst) + int64_t(first) * dstStep, dstStep, first, last, spans, inv,
                          srcRect ? nullptr : s, reinterpret_cast<float*>(aligned));
        // dstRect can still be true here when the corners are listed in another order; such sides
        // are not slanted, so they are left unsmoothed.
        if (interpolation < 0 && inside && !dstRect)
            ownWarpBlendQuadEdge(pDst, dstStep, 8 * kTypeCode<T> + (C == 1 ? 0 : C == 3 ? 1 : 4), dq, drect,
                                 orientation);
        return StatusOk;
    }
    // The rectangle road: its quadrangle has no slanted edge to smooth.
    return StatusOk;
}

// Explicitly instantiates both bodies for one type and channel count, so that callers can link
// against them with just the declarations in bilinear.h; the parameter lists have to match those
// declarations.
#define ZYL_BILINEAR_INSTANCE(T, C)                                                                              \
    template StatusCode ownWarpBilinearBody<T, C>(const T*, RoiSize, int32_t, RoiRect, T*, int32_t, RoiRect,     \
                                                  const double*, int32_t, uint8_t*, bool);                       \
    template StatusCode ownWarpBilinearQuadBody<T, C>(const T*, RoiSize, int32_t, RoiRect, const double*, T*,    \
                                                      int32_t, RoiRect, const double*, int32_t, uint8_t*);
