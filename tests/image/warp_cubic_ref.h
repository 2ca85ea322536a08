// A per-pixel reference of the affine cubic warp: which pixels a border
// word writes (from the span tables the Init built) and their values from
// the two-parameter cubic kernel evaluated in double precision at the tap
// distances, compared within the rounding of the float weights and sums.
#pragma once

#include "image/warp_linear_ref.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace zyltest {

// Computes, one destination pixel at a time, what the affine cubic warp should write, and compares
// a warped tile with that. A test builds a record with cubicSpec, which asks for the sizes,
// allocates and runs the Init, and then calls an entry point picked by element type and channel
// count. CubicRef needs the finished record, because its coefficients and row spans are read from
// there. Its pixel method decides from the border word and the spans whether a pixel is written
// and sums 16 taps weighted by cubicKernel. expectCubic walks the tile and holds unwritten pixels
// to their earlier bits.
template <class T, int C>
struct CubicFns;
// C is pasted into the names as well as used as a template argument: (uint8_t, 8u, 3) yields
// zyliWarpAffineCubic_8u_C3R and its _L form.
#define ZYL_CUBIC_FNS(T, N, C)                                                                                   \
    template <>                                                                                                  \
    struct CubicFns<T, C> {                                                                                      \
        static constexpr WarpFn<T> f = zyliWarpAffineCubic_##N##_C##C##R;                                        \
        static constexpr WarpFnL<T> fl = zyliWarpAffineCubic_##N##_C##C##R_L;                                    \
    };
// The primary template has no body, so a type and channel count missing from this list fails to
// compile.
ZYL_CUBIC_FNS(uint8_t, 8u, 1)
ZYL_CUBIC_FNS(uint8_t, 8u, 3)
ZYL_CUBIC_FNS(uint8_t, 8u, 4)
ZYL_CUBIC_FNS(uint16_t, 16u, 1)
ZYL_CUBIC_FNS(uint16_t, 16u, 3)
ZYL_CUBIC_FNS(uint16_t, 16u, 4)
ZYL_CUBIC_FNS(int16_t, 16s, 1)
ZYL_CUBIC_FNS(int16_t, 16s, 3)
ZYL_CUBIC_FNS(int16_t, 16s, 4)
ZYL_CUBIC_FNS(float, 32f, 1)
ZYL_CUBIC_FNS(float, 32f, 3)
ZYL_CUBIC_FNS(float, 32f, 4)
ZYL_CUBIC_FNS(double, 64f, 1)
ZYL_CUBIC_FNS(double, 64f, 3)
ZYL_CUBIC_FNS(double, 64f, 4)
#undef ZYL_CUBIC_FNS

// A spec (and its initialisation buffer) built through the size query.
struct CubicSpecBuf : WarpSpecBuf {
    std::vector<uint8_t> init;
};

// A negative size status returns early with raw and init empty, so callers must look at the
// statuses before using spec(). With `dir` 0 the matrix maps source to destination, with 1
// destination to source.
inline CubicSpecBuf cubicSpec(RoiSize src, RoiSize dst, int type, const double* m, int dir, int ch, double B,
                              double C, int border, const double* bv, int smooth = 0, bool large = false)
{
    CubicSpecBuf b;
    int initSize = 0;
    b.sizeStatus = zyliWarpAffineGetSize(src, dst, type, m, 6, dir, border, &b.specSize, &initSize);
    if (b.sizeStatus < 0)
        return b;
    // The fill is not zero, so a field the Init leaves unset does not pass for a null pointer or a
    // zero.
    b.raw.assign(size_t(b.specSize) + 1, 0xCD);
    b.init.assign(size_t(initSize) + 1, 0);
    if (large)
        b.initStatus = zyliWarpAffineCubicInit_L({src.width, src.height}, {dst.width, dst.height}, type, m, dir, ch,
                                                 B, C, border, bv, smooth, b.spec(), b.init.data());
    else
        b.initStatus = zyliWarpAffineCubicInit(src, dst, type, m, dir, ch, B, C, border, bv, smooth, b.spec(),
                                               b.init.data());
    return b;
}

// The cubic convolution kernel of B and C at distance d.
inline double cubicKernel(double B, double C, double d)
{
    const double a = std::fabs(d);
    // The two pieces meet at distance 1 with the value B/6. At 0 the result is 1 - B/3, thus 1 for
    // B = 0 and 2/3 for B = 1.
    if (a < 1)
        return ((12 - 9 * B - 6 * C) * a * a * a + (-18 + 12 * B + 6 * C) * a * a + (6 - 2 * B)) / 6;
    // This piece reaches 0 at distance 2, so the kernel ends without a jump.
    if (a < 2)
        return ((-B - 6 * C) * a * a * a + (6 * B + 30 * C) * a * a + (-12 * B - 48 * C) * a + (8 * B + 24 * C)) / 6;
    return 0;
}

template <class T, int C>
struct CubicRef {
    const char* src; // source pixel (0, 0)
    int64_t step;
    int W, H;
    double B, Cc;
    int border;
    T bv[C];
    RefTables t;

    // Row and column may be -1 when the border word declares that memory readable. The 64-bit row
    // keeps the byte offset from overflowing.
    T S(int64_t r, int64_t k, int ch) const
    {
        return reinterpret_cast<const T*>(src + r * step)[k * C + ch];
    }

    // Both ends are inclusive. The row test comes first because it guards the index into the span
    // vector.
    static bool inSpan(const std::vector<RefSpan>& v, int first, int last, int x, int y)
    {
        return y >= first && y <= last && x >= v[size_t(y)].first && x <= v[size_t(y)].last;
    }

    // The value at (x, y) and whether the warp writes it; `d` receives it.
    bool pixel(int x, int y, double* d) const
    {
        const bool allMem = (border & 0xF0) == 0xF0;
        const int kind = border & 0xF;
        // A far flag moves the last readable index one out for any kind: W = 23 gives 22 without
        // 0x80 and 23 with it.
        const int xLimit = W - 1 + ((border & 0x80) ? 1 : 0), yLimit = H - 1 + ((border & 0x20) ? 1 : 0);
        const int xLow = (border & 0x40) ? -1 : 0, yLow = (border & 0x10) ? -1 : 0;
        const bool inner = inSpan(t.inner, t.innerFirst, t.innerLast, x, y);
        const bool outer = inSpan(t.outer, t.outerFirst, t.outerLast, x, y);
        // All four flags are tested first, so 0xF6 follows the inner spans although its kind is 6.
        // Kind 1 writes each pixel.
        if (allMem ? !inner : (kind == 7 || kind == 6) ? !outer : false)
            return false;
        const double X = t.coeffs[0] * x + t.coeffs[1] * y + t.coeffs[2];
        const double Y = t.coeffs[3] * x + t.coeffs[4] * y + t.coeffs[5];
        double kx = std::floor(X), ky = std::floor(Y);
        if (inner) {
            // All 16 taps lie in readable memory; the index may only be
            // pulled in at the far edge (fraction 1).
            const bool low = allMem || kind == 7;
            kx = std::clamp(kx, double(low ? xLow + 1 : 1), double(xLimit - 2));
            ky = std::clamp(ky, double(low ? yLow + 1 : 1), double(yLimit - 2));
        }
        // Taken after the clamp: X = 21 pulled in to 20 gives 1, and the tap distances stay true.
        const double tx = X - kx, ty = Y - ky;
        const int lx = kind == 7 ? xLow : 0, ly = kind == 7 ? yLow : 0;
        for (int ch = 0; ch < C; ++ch) {
            double v = 0;
            for (int r = 0; r < 4; ++r)
                for (int q = 0; q < 4; ++q) {
                    // For tx = 0.25 the four distances are 1.25, 0.25, -0.75 and -1.75.
                    const double w = cubicKernel(B, Cc, tx - (q - 1)) * cubicKernel(B, Cc, ty - (r - 1));
                    int64_t sx = int64_t(kx) - 1 + q, sy = int64_t(ky) - 1 + r;
                    double p;
                    if (inner) {
                        p = double(S(sy, sx, ch));
                    } else if (kind == 6) {
                        const bool in = sx >= 0 && sx <= xLimit && sy >= 0 && sy <= yLimit;
                        p = in ? double(S(sy, sx, ch)) : double(bv[ch]);
                    } else {
                        p = double(S(std::clamp<int64_t>(sy, ly, yLimit), std::clamp<int64_t>(sx, lx, xLimit), ch));
                    }
                    v += w * p;
                }
            d[ch] = v;
        }
        return true;
    }
};

// Checks a warped tile against the reference: written pixels within the
// tolerance of their type, unwritten ones as `before` held them.
template <class T, int C>
void expectCubic(const CubicRef<T, C>& ref, const GuardedImage<T>& dst, const GuardedImage<T>& before, int x0, int y0,
                 int w, int h, const std::string& what)
{
    int bad = 0;
    for (int y = y0; y < y0 + h && bad < 5; ++y)
        for (int x = x0; x < x0 + w && bad < 5; ++x) {
            double v[C];
            const bool written = ref.pixel(x, y, v);
            for (int ch = 0; ch < C; ++ch) {
                const double got = double(dst.at(x, y, ch));
                if (!written) {
                    const T a = dst.at(x, y, ch), b = before.at(x, y, ch);
                    if (std::memcmp(&a, &b, sizeof(T)) != 0) {
                        ADD_FAILURE() << what << ": " << x << "," << y << " should be kept";
                        ++bad;
                    }
                    continue;
                }
                double want = v[ch], tol;
                if constexpr (std::is_integral_v<T>) {
                    want = std::clamp(want, double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max()));
                    tol = 1.0;
                } else {
                    // 0.032 for float and 1.6e-8 for double: a rounding unit times 16 taps times
                    // values near 1000.
                    tol = (std::is_same_v<T, float> ? 2e-6 : 1e-12) * 16 * 1000;
                }
                // Written as a negated comparison so that a NaN counts as a failure.
                if (!(std::fabs(got - want) <= tol)) {
                    ADD_FAILURE() << what << ": " << x << "," << y << " ch " << ch << " got " << got << " want "
                                  << want;
                    ++bad;
                }
            }
        }
}

} // namespace zyltest
