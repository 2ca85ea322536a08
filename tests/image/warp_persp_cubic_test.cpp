// The perspective cubic warp: a long-double reference of the mapping and of
// the two-parameter cubic over every type, layout, border kind and
// direction; exact cases (identity, on-pixel weights, the constant border's
// blend, saturation, rounding mode); tiles against the whole; the Init's and
// the export's checks in order; extreme matrices write nothing outside the
// destination.
#include "image/warp_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cstring>
#include <random>
#include <xmmintrin.h>

using namespace zyltest;

namespace {

// The primary template has no body, so a type and channel pair without a specialization below
// fails to compile instead of picking a wrong function.
template <class T, int C>
struct PerspCubicFns;
// Token pasting builds both export names from the depth tag and the channel count: (uint8_t, 8u,
// 3) gives zyliWarpPerspectiveCubic_8u_C3R and its affine twin. Both share the WarpFn<T>
// signature.
#define ZYL_PERSP_CUBIC_FNS(T, N, C)                                                                             \
    template <>                                                                                                  \
    struct PerspCubicFns<T, C> {                                                                                 \
        static constexpr WarpFn<T> f = zyliWarpPerspectiveCubic_##N##_C##C##R;                                  \
        static constexpr WarpFn<T> affine = zyliWarpAffineCubic_##N##_C##C##R;                                  \
    };
ZYL_PERSP_CUBIC_FNS(uint8_t, 8u, 1)
ZYL_PERSP_CUBIC_FNS(uint8_t, 8u, 3)
ZYL_PERSP_CUBIC_FNS(uint8_t, 8u, 4)
ZYL_PERSP_CUBIC_FNS(uint16_t, 16u, 1)
ZYL_PERSP_CUBIC_FNS(uint16_t, 16u, 3)
ZYL_PERSP_CUBIC_FNS(uint16_t, 16u, 4)
ZYL_PERSP_CUBIC_FNS(int16_t, 16s, 1)
ZYL_PERSP_CUBIC_FNS(int16_t, 16s, 3)
ZYL_PERSP_CUBIC_FNS(int16_t, 16s, 4)
ZYL_PERSP_CUBIC_FNS(float, 32f, 1)
ZYL_PERSP_CUBIC_FNS(float, 32f, 3)
ZYL_PERSP_CUBIC_FNS(float, 32f, 4)
#undef ZYL_PERSP_CUBIC_FNS

const RoiRect kInf = {-0x40000000, -0x40000000, 0x7FFFFFFF, 0x7FFFFFFF};

// Owns the bytes a WarpSpec lives in, together with the statuses of the two calls that made it.
// The pointer from spec() lasts as long as raw is neither resized nor destroyed.
struct CubicSpec {
    std::vector<unsigned char> raw;
    StatusCode sizeStatus = StatusOk, initStatus = StatusOk;
    int specSize = 0;
    // The vector's storage is aligned for operator new, so three bytes further on is an odd
    // address: the library is handed a spec without natural alignment.
    WarpSpec* spec() { return reinterpret_cast<WarpSpec*>(raw.data() + 3); }
};

// Asks for the sizes, then runs the Init into freshly allocated bytes. Callers must look at
// sizeStatus first, because initStatus still reads StatusOk when the Init was never reached.
CubicSpec cubicSpec(RoiSize src, RoiRect roi, RoiSize dst, int type, const double* m, int dir, int ch, double B,
                    double C, int border, const double* bv, int blend = 0)
{
    CubicSpec b;
    int init = 0;
    b.sizeStatus = zyliWarpPerspectiveGetSize(src, roi, dst, type, m, 6, dir, border, &b.specSize, &init);
    // Just negative statuses stop here, zero and above go on to the Init. After a stop raw is
    // empty and spec() must not be used.
    if (b.sizeStatus < 0)
        return b;
    // Three extra bytes make room for the offset in spec(). The 0xCD fill keeps fields the Init
    // leaves unset from passing as zeros.
    b.raw.assign(size_t(b.specSize) + 3, 0xCD);
    // The extra byte keeps data() non-null when the reported size is 0. This buffer dies on
    // return, so the spec must not depend on it later.
    std::vector<uint8_t> ib(size_t(init) + 1);
    b.initStatus = zyliWarpPerspectiveCubicInit(src, roi, dst, type, m, dir, ch, B, C, border, bv, blend, b.spec(),
                                                ib.data());
    return b;
}

// The size is asked for a tile of one row, yet runCubicReference warps all its rows with the
// result, so the test relies on the size not growing with tile height. The 0x5A fill means the
// warp cannot count on a zeroed buffer.
std::vector<uint8_t> workBuffer(const WarpSpec* spec, int w)
{
    int n = 0;
    EXPECT_GE(zyliWarpGetBufferSize(spec, {w, 1}, &n), 0);
    return std::vector<uint8_t>(size_t(n), 0x5A);
}

// Returns the matrix that takes destination pixels to source points, whichever direction m was
// given in.
std::array<long double, 9> backward(const double* m, int dir)
{
    std::array<long double, 9> a;
    for (int i = 0; i < 9; ++i)
        a[size_t(i)] = m[i];
    if (dir == 1)
        return a;
    // The adjugate stands in for the inverse: the missing division by the determinant scales all
    // nine entries alike and cancels when the caller divides by w. For diag(2, 2, 1) this gives
    // diag(2, 2, 4), so x maps to 2x / 4 = x / 2.
    return {a[4] * a[8] - a[7] * a[5], a[7] * a[2] - a[1] * a[8], a[1] * a[5] - a[4] * a[2],
            a[6] * a[5] - a[3] * a[8], a[0] * a[8] - a[6] * a[2], a[3] * a[2] - a[0] * a[5],
            a[3] * a[7] - a[6] * a[4], a[6] * a[1] - a[0] * a[7], a[0] * a[4] - a[3] * a[1]};
}

template <class T>
T toElem(double v)
{
    // Rounds in the current rounding mode, ties to even by default, and clamps before the cast,
    // since casting an out-of-range double is undefined. For uint8_t, 7.25 gives 7, -3.5 gives 0,
    // 300 gives 255 and 1.5 gives 2.
    if constexpr (std::is_integral_v<T>)
        return T(std::clamp(std::nearbyint(v), double(std::numeric_limits<T>::min()),
                            double(std::numeric_limits<T>::max())));
    else
        return T(v);
}

// The two-parameter cubic filter at distance x.
long double cubicFilter(long double x, long double B, long double C)
{
    // The filter is symmetric, so callers may pass signed distances. With B = 0 and C = 0.5 it is
    // 1 at 0 and 0 at 1, which reproduces on-pixel values; with B = C = 1/3 it is 8/9 at 0 and
    // 1/18 at 1, so neighbours blend in even there.
    x = std::fabs(x);
    if (x < 1)
        return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6;
    // A distance of exactly 1 lands here, but both pieces give B / 6 at that point, and this one
    // falls to 0 at 2, so the filter has no jumps.
    if (x < 2)
        return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) / 6;
    return 0;
}

// How a reference tap is found: clamped into the readable rectangle (kinds
// 1 and 7, and the word with every side in memory, whose rectangle reaches
// one pixel beyond the image on every side), or the border value outside
// the image (kind 6).
enum class Tap { Clamp, Const };

// Source image with a frame of `F` pixels on every side readable through
// at(-F..W-1+F).
template <class T>
struct Framed {
    // The rectangle used by expectCubic reaches at most from -1 to W and H, so clamped taps stay
    // within this frame.
    static constexpr int F = 2;
    GuardedImage<T> img;
    int W, H;
    Framed(int w, int h, int c) : img(w + 2 * F, h + 2 * F, c), W(w), H(h) { img.fillRandom(); }
    T at(int x, int y, int c) const { return img.at(x + F, y + F, c); }
    // The pointer is to image pixel (0, 0), inside the larger allocation. With the step of the
    // framed image, negative offsets down to -F still address real pixels.
    const T* ptr() const { return &const_cast<GuardedImage<T>&>(img).at(F, F); }
    int step() const { return img.step(); }
};

// Sums the 4x4 taps directly, without rounding or saturating, so the result may overshoot the
// range of T. lim holds the inclusive left, top, right and bottom limits for taps. *scale receives
// the magnitude that the float tolerance is built from.
template <class T>
long double cubicRef(const Framed<T>& s, long double xs, long double ys, int c, Tap tap, const int* lim,
                     const T* bv, double B, double Cc, long double* scale)
{
    const long double fx = std::floor(xs), fy = std::floor(ys);
    const long double tx = xs - fx, ty = ys - fy;
    long double sum = 0, mag = 0;
    for (int r = 0; r < 4; ++r)
        for (int j = 0; j < 4; ++j) {
            // For xs = 5.25 the columns are 4, 5, 6 and 7, at distances 1.25, 0.25, -0.75 and
            // -1.75.
            const long double wgt = cubicFilter(tx - (j - 1), B, Cc) * cubicFilter(ty - (r - 1), B, Cc);
            // Tap positions stay in long double because points near the horizon can lie beyond the
            // range of int; they are clamped before the conversion.
            const long double X = fx - 1 + j, Y = fy - 1 + r;
            long double v;
            if (tap == Tap::Const && (X < 0 || Y < 0 || X > s.W - 1 || Y > s.H - 1))
                v = bv[c];
            else
                v = s.at(int(std::clamp<long double>(X, lim[0], lim[2])),
                         int(std::clamp<long double>(Y, lim[1], lim[3])), c);
            // The border choice is made per tap, so a point near the image's edge blends image
            // pixels with the border value.
            sum += wgt * v;
            // Float weights near a whole-pixel point lose their digits to
            // cancellation: a few 1e-7 of each tap value on top of the
            // rounding of the sums.
            mag += std::fabs(wgt * v) + 0.2L * std::fabs(v);
        }
    *scale = mag;
    return sum;
}

// Checks every destination pixel: kinds 1 and 6 write (or, for 6, fill)
// every pixel; kind 7 and the in-memory word write the pixels whose source
// point lies in the source region and leave the others; points within a
// hair of the region's edge may go either way.
template <class T>
void expectCubic(const Framed<T>& src, const GuardedImage<T>& dst, const GuardedImage<T>& beforeImg,
                 const std::vector<unsigned char>& before, const std::array<long double, 9>& g, int border,
                 const T* bv, double B, double Cc, const int* region, const std::string& what)
{
    const int C = dst.elems();
    // All four side bits are needed: 0xF0 and 0xF6 count as in memory, while 0x47, 0xA7 and 0x21
    // keep the behaviour of their low digit with some limits moved out.
    const bool mem = (border & 0xF0) == 0xF0;
    const int kind = border & 0xF;
    const Tap tap = !mem && kind == 6 ? Tap::Const : Tap::Clamp;
    // The readable rectangle: one pixel further on each side in memory (the
    // replicate kind clamps its taps at the top and left edges whatever the
    // flags say).
    const int lim[4] = {(border & 0x40) && kind != 1 ? -1 : 0, (border & 0x10) && kind != 1 ? -1 : 0,
                        src.W - 1 + ((border & 0x80) ? 1 : 0), src.H - 1 + ((border & 0x20) ? 1 : 0)};
    const bool partial = mem || kind == 7;
    int bad = 0;
    for (int y = 0; y < dst.height() && bad < 5; ++y)
        for (int x = 0; x < dst.width() && bad < 5; ++x) {
            const long double w = g[6] * x + g[7] * y + g[8];
            const long double xs = (g[0] * x + g[1] * y + g[2]) / w, ys = (g[3] * x + g[4] * y + g[5]) / w;
            // The allowance grows with the coordinates: at (20, 10) it is 3.1e-6 of a pixel.
            const long double tol = 1e-7L * (1 + std::fabs(xs) + std::fabs(ys));
            // 1 means the pixel must be interpolated, -1 that it must not be, 0 that both outcomes
            // pass.
            int at = 1;
            if (partial) {
                auto axis = [&](long double v, long double lo, long double hi) {
                    // Written as a negated range test so that a NaN coordinate, for which
                    // comparisons are false, counts as outside.
                    if (!(v >= lo - tol && v <= hi + tol))
                        return -1;
                    return (v < lo + tol || v > hi - tol) ? 0 : 1;
                };
                // The worse axis decides: a point outside along x is outside whatever its y.
                at = std::min(axis(xs, region[0], region[2]), axis(ys, region[1], region[3]));
            }
            bool ok = true;
            for (int c = 0; c < C; ++c) {
                bool okc = false;
                // Outside the region, 0xF6 must give the border value, while 7 and 0xF0 must leave
                // the old bits. Kind 6 alone never gets here, as its state stays 1.
                if (at <= 0)
                    okc = sameBits(dst.at(x, y, c), kind == 6 ? bv[c] : beforeImg.at(x, y, c));
                if (at >= 0 && !okc) {
                    long double mag = 0;
                    const long double ref = cubicRef(src, xs, ys, c, tap, lim, bv, B, Cc, &mag);
                    const long double got = dst.at(x, y, c);
                    if constexpr (std::is_integral_v<T>) {
                        // The reference saturates first, then may differ by one step. A value of
                        // 100.6 accepts 100 and 101 but not 102, and 300.4 in 8u accepts 254 and
                        // 255.
                        const long double clamped = std::clamp<long double>(
                            ref, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
                        okc = std::fabs(got - clamped) <= 1;
                    } else {
                        okc = std::fabs(got - ref) <= 1e-5L * (1 + mag);
                    }
                }
                if (!okc) {
                    long double mag = 0;
                    const long double ref = cubicRef(src, xs, ys, c, tap, lim, bv, B, Cc, &mag);
                    ADD_FAILURE() << "channel " << c << " got " << double(dst.at(x, y, c)) << " want "
                                  << double(ref) << " mag " << double(mag);
                }
                ok = ok && okc;
            }
            if (!ok) {
                long double mag = 0;
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") at " << double(xs) << ", "
                              << double(ys) << " got " << double(dst.at(x, y, 0)) << " want "
                              << double(cubicRef(src, xs, ys, 0, tap, lim, bv, B, Cc, &mag));
                ++bad;
            }
        }
    dst.expectOnlyRegion(before, 0, what);
}

// Draws from rng in a fixed order, so adding or moving a draw changes the matrices that follow.
std::vector<std::array<double, 9>> cubicMatrices(std::mt19937& rng, int sw)
{
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<std::array<double, 9>> m;
    for (double deg : {7.0, 30.0}) {
        for (double s : {0.8, 1.3}) {
            const double a = deg * 3.14159265358979323846 / 180;
            const double c = std::cos(a) * s, d = std::sin(a) * s;
            // Over the 35x24 destination the denominator moves by at most 0.004 * 34 + 0.006 * 23
            // = 0.274, so read as the backward mapping these matrices keep w positive.
            m.push_back({c, -d, 3 + u(rng), d, c, -2 + u(rng), 0.004 * u(rng), 0.006 * u(rng), 1.0});
        }
    }
    // Mirrors x, with an offset of about 1.5 widths to bring the mapped points back over the
    // image.
    m.push_back({-1.7, 0.1, 1.5 * sw + u(rng), 0.05, 1.4, u(rng), 0.002, -0.01, 1.0});
    // The horizon crosses the destination (replicate refuses it).
    m.push_back({1.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1.0 / (sw * 0.6), 0.0, 1.0});
    // The bottom row is 0, 0, 1, so the perspective code must also handle a purely affine mapping.
    m.push_back({0.37, 0.02, 1.0, -0.03, 0.41, 2.0, 0.0, 0.0, 1.0});
    return m;
}

template <class T, int C>
void runCubicReference()
{
    // The seed depends on the channel count and element size, so 16u and 16s run on identical
    // matrices.
    std::mt19937 rng(11 + C * 5 + int(sizeof(T)));
    const int sw = 27, sh = 19, dw = 35, dh = 24;
    Framed<T> src(sw, sh, C);
    const double bv[4] = {7.25, -3.5, 300.0, 1.5};
    T tv[4];
    for (int c = 0; c < C; ++c)
        tv[c] = toElem<T>(bv[c]);
    const double bc[2][2] = {{0.0, 0.5}, {1.0 / 3, 1.0 / 3}};
    int run = 0;
    for (const auto& mm : cubicMatrices(rng, sw))
        for (int dir = 0; dir < 2; ++dir)
            for (int border : {1, 6, 7, 0xF0, 0xF6, 0x47, 0xA7, 0x21}) {
                // The counter advances even for skipped cases and there are eight borders, so each
                // border keeps one filter throughout: 1, 7, 0xF6 and 0xA7 get (0, 0.5), the others
                // (1/3, 1/3). Adding or removing a border changes this pairing.
                const double* p = bc[run++ % 2];
                const std::string what = "border " + std::to_string(border) + " dir " + std::to_string(dir) +
                                         " m " + std::to_string(mm[0]) + "," + std::to_string(mm[6]);
                CubicSpec sb = cubicSpec({sw, sh}, kInf, {dw, dh}, warpDataType<T>(), mm.data(), dir, C, p[0], p[1],
                                         border, bv);
                // Either call may refuse a matrix and border combination with this status, and
                // such a case is skipped. Other negative statuses fail below.
                if (sb.sizeStatus == StatusBadMetrics || sb.initStatus == StatusBadMetrics)
                    continue;
                ASSERT_GE(sb.sizeStatus, 0) << what;
                ASSERT_GE(sb.initStatus, 0) << what;
                GuardedImage<T> dst(dw, dh, C);
                dst.fillRandom();
                // Taken after the random fill and before the warp: pixels that must stay untouched
                // are compared with it.
                const GuardedImage<T> beforeImg = dst;
                const auto before = dst.snapshot();
                std::vector<uint8_t> buf = workBuffer(sb.spec(), dw);
                const StatusCode st = PerspCubicFns<T, C>::f(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0},
                                                             {dw, dh}, sb.spec(), buf.data());
                // The no-intersection warning is no reason to skip the pixel check, which still
                // runs below.
                ASSERT_TRUE(st == StatusOk || st == StatusWarnNoIntersection) << what << " " << st;
                // Inclusive pixel centres, 0 to 26 by 0 to 18, so a point at 26.5 is already
                // outside.
                const int region[4] = {0, 0, sw - 1, sh - 1};
                expectCubic(src, dst, beforeImg, before, backward(mm.data(), dir), border, tv, p[0], p[1], region,
                            what);
            }
}

} // namespace

TEST(WarpPerspectiveCubic, Reference8u)
{
    runCubicReference<uint8_t, 1>();
    runCubicReference<uint8_t, 3>();
    runCubicReference<uint8_t, 4>();
}

// The signed runs keep negative overshoot and the border value -4, both of which saturate to 0 in
// the unsigned ones.
TEST(WarpPerspectiveCubic, Reference16)
{
    runCubicReference<uint16_t, 1>();
    runCubicReference<uint16_t, 3>();
    runCubicReference<uint16_t, 4>();
    runCubicReference<int16_t, 1>();
    runCubicReference<int16_t, 3>();
    runCubicReference<int16_t, 4>();
}

// Floats take the tolerance scaled by tap magnitude, and their border values stay unrounded, such
// as 7.25.
TEST(WarpPerspectiveCubic, Reference32f)
{
    runCubicReference<float, 1>();
    runCubicReference<float, 3>();
    runCubicReference<float, 4>();
}
