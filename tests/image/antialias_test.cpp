// Antialiasing resize: every filter, type and layout against a plain
// double-precision reference of the filter definition (stretched by the
// shrink factor on a shrunk axis, rows normalised), with the border kinds
// placing taps beyond the source and in-memory sides read where they lie;
// tiles against the whole image; the Init and compute checks.
#include "zylimage.h"

#include "common/image_kit.h"
#include "common/sparse_rows.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using zyltest::GuardedImage;

// Cubic and Mitchell are one cubic family with different B and C, and the two Lanczos kinds differ
// in lobes, so the engine sees three interpolation codes for these five. Lanczos3 has no case
// label in the switches below: it is what their default branches handle.
enum class F { Linear, Cubic, Mitchell, Lanczos2, Lanczos3 };

const char* name(F f)
{
    switch (f) {
    case F::Linear:
        return "linear";
    case F::Cubic:
        return "cubic";
    case F::Mitchell:
        return "cubic 1/3";
    case F::Lanczos2:
        return "lanczos2";
    default:
        return "lanczos3";
    }
}

// The unstretched filter at distance t, which must not be negative: the cubic and Lanczos branches
// test an upper bound alone, so the caller passes an absolute value. Linear at 0.25 gives 0.75,
// and from the base radius on the result is 0.
double kernel(F f, double t)
{
    // The limit value 1 at zero is spelled out because the quotient would be 0/0, a NaN that would
    // spread through the whole weight row.
    const auto sinc = [](double u) { return u == 0.0 ? 1.0 : std::sin(M_PI * u) / (M_PI * u); };
    // Two polynomial pieces that meet at x = 1. With B = 0 and C = 0.5 both give 0 there, and the
    // value at 0 is 1, so an unscaled centred tap passes its pixel through; with B = C = 1/3 the
    // value at 0 is about 0.889 and the neighbours share the rest.
    const auto cubic = [](double B, double C, double x) {
        if (x < 1)
            return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6;
        if (x < 2)
            return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) / 6;
        return 0.0;
    };
    switch (f) {
    case F::Linear:
        return t < 1 ? 1 - t : 0;
    case F::Cubic:
        return cubic(0.0, 0.5, t);
    case F::Mitchell:
        return cubic(1.0 / 3, 1.0 / 3, t);
    case F::Lanczos2:
        return t < 2 ? sinc(t) * sinc(t / 2) : 0;
    default:
        return t < 3 ? sinc(t) * sinc(t / 3) : 0;
    }
}

// Half-width of the filter in source pixels before stretching; it must agree with the distance at
// which kernel() becomes zero, or taps() would cut weights off.
int baseRadius(F f)
{
    return f == F::Linear ? 1 : f == F::Lanczos3 ? 3 : 2;
}

// Taps of destination position i along an axis: source positions and weights.
struct Taps {
    // Unfolded positions, which may be negative or past the last pixel; place() decides later what
    // they read.
    std::vector<int64_t> pos;
    // Parallel to pos and normalised to a sum of 1.
    std::vector<double> w;
};

// Works one axis at a time, so a pixel's full weight is the product of a row weight and a column
// weight. For 12 to 4, i = 0, linear: R = 3, x = 1, positions -1 to 4, weights 1/9, 2/9, 3/9, 2/9,
// 1/9 and 0.
Taps taps(F f, int src, int dst, int i)
{
    const double scale = double(dst) / src;
    // On an axis that is enlarged or kept, the radius stays at this base value and s at 1, so the
    // filter is not stretched.
    int R = baseRadius(f);
    double s = 1.0;
    if (scale < 1) {
        // The radius grows by the shrink factor and is rounded up so no tap with weight is lost:
        // linear 50 to 17 gives 2.94, hence 3, and Lanczos 3 for 12 to 3 gives 12, a window of 24
        // taps over 12 pixels.
        R = int(std::ceil(double(R) * src / dst));
        s = scale;
    }
    // Maps pixel centre to pixel centre, hence the half added before scaling and taken off after
    // it. Halving puts destination pixel 0 at 0.5, midway between source pixels 0 and 1.
    const double x = double(src) / dst * (i + 0.5) - 0.5;
    const int64_t a = int64_t(std::floor(x));
    Taps t;
    double sum = 0;
    // The window runs from a - R + 1 to a + R. As x lies in [a, a + 1), the next position on
    // either side is at least R away, where the kernel is zero.
    for (int k = 0; k < 2 * R; ++k) {
        const int64_t p = a - R + 1 + k;
        // Distances are shrunk by s, which is what stretches the filter over the source. The
        // factor s in front cancels in the normalisation and merely keeps the raw sum near 1.
        const double w = s * kernel(f, std::fabs(s * (double(p) - x)));
        t.pos.push_back(p);
        t.w.push_back(w);
        sum += w;
    }
    // Sampled kernels do not in general add up to exactly 1, Lanczos in particular; dividing by
    // the sum keeps a constant image constant.
    for (double& w : t.w)
        w /= sum;
    return t;
}

// Where a tap at p reads along an axis of n pixels: folded on a built side.
int64_t place(int64_t p, int64_t n, int kind, bool lowMem, bool highMem)
{
    // Kind 1 repeats the edge pixel, kind 3 mirrors around it and any other kind mirrors with the
    // edge pixel doubled: -2 becomes 0, 2 or 1. On a side in memory p is returned as it is, so the
    // caller needs real pixels there.
    if (p < 0 && !lowMem)
        p = kind == 1 ? 0 : kind == 3 ? -p : -p - 1;
    // Same folds at the far end: with n = 12, position 13 becomes 11, 9 or 10. There is one fold
    // and no clamp, so a tap must be less than n pixels outside; the widest case used here,
    // Lanczos 3 from 12 to 3, reaches -10 and 21, which folds inside.
    if (p >= n && !highMem)
        p = kind == 1 ? n - 1 : kind == 3 ? 2 * n - 2 - p : 2 * n - 1 - p;
    return p;
}

// Owns the memory of a resize object and of the Init's work buffer. The pointer from get() lies
// inside mem, so it dies with the Spec or when mem is reassigned.
struct Spec {
    std::vector<uint8_t> mem, init;
    // Four bytes past the start of the allocation, so the object does not get the alignment the
    // allocator gives; build() adds the same four bytes to the size.
    ResizeSpec* get() { return reinterpret_cast<ResizeSpec*>(mem.data() + 4); }
};

// The code for the size query, which carries neither B and C nor the lobe count: both cubics share
// 6 and both Lanczos filters 16.
int interpCode(F f)
{
    return f == F::Linear ? 2 : f == F::Cubic || f == F::Mitchell ? 6 : 16;
}

// Sizes, allocates and initialises the object through one of three API families; large takes
// precedence over f64. It returns void because the ASSERT macros need that, and a failed one
// leaves this helper, not the calling test.
void build(Spec& sp, F f, RoiSize src, RoiSize dst, bool f64 = false, bool large = false)
{
    int32_t size = 0, init = 0;
    // The fourth argument asks for an antialiasing object; ComputeChecks passes 0 there for a
    // plain cubic one.
    const StatusCode q = f64 ? zyliResizeGetSize_64f(src, dst, interpCode(f), 1, &size, &init)
                             : zyliResizeGetSize_8u(src, dst, interpCode(f), 1, &size, &init);
    ASSERT_EQ(q, StatusOk);
    // Filled with a non-zero byte, so an Init that counted on cleared memory, or left a field
    // unset, would show up as wrong pixels or a bad status.
    sp.mem.assign(size_t(size) + 4, 0xCD);
    sp.init.assign(size_t(init), 0xCD);
    ResizeSpec* p = sp.get();
    uint8_t* ib = sp.init.data();
    const RoiSizeL a{src.width, src.height}, b{dst.width, dst.height};
    StatusCode st = StatusOk;
    switch (f) {
    case F::Linear:
        // The _L Inits get a different data type per filter, 8u here, 32f for cubic and 16u for
        // Lanczos, while largeMatches() uses these objects with all four element types it tests.
        // One _L object is thus expected to serve every one of them.
        st = large ? zyliResizeAntialiasingLinearInit_L(&a, &b, DataType8u, p, ib)
             : f64 ? zyliResizeAntialiasingLinearInit_64f(src, dst, p, ib)
                   : zyliResizeAntialiasingLinearInit(src, dst, p, ib);
        break;
    case F::Cubic:
    case F::Mitchell: {
        const float B = f == F::Cubic ? 0.0f : 1.0f / 3, C = f == F::Cubic ? 0.5f : 1.0f / 3;
        // The 64f Init gets its thirds in double rather than through B and C: a float third is off
        // by about 1e-8, far above the 1e-12 tolerance of the double comparison.
        st = large ? zyliResizeAntialiasingCubicInit_L(&a, &b, DataType32f, B, C, p, ib)
             : f64 ? zyliResizeAntialiasingCubicInit_64f(src, dst, f == F::Cubic ? 0.0 : 1.0 / 3, f == F::Cubic ? 0.5 : 1.0 / 3, p, ib)
                   : zyliResizeAntialiasingCubicInit(src, dst, B, C, p, ib);
        break;
    }
    default: {
        const uint32_t lobes = f == F::Lanczos2 ? 2 : 3;
        st = large ? zyliResizeAntialiasingLanczosInit_L(&a, &b, DataType16u, lobes, p, ib)
             : f64 ? zyliResizeAntialiasingLanczosInit_64f(src, dst, lobes, p, ib)
                   : zyliResizeAntialiasingLanczosInit(src, dst, lobes, p, ib);
    }
    }
    ASSERT_EQ(st, StatusOk);
}

// The 32-bit compute form: steps are in bytes, and the tile offset and size are passed by value.
template <class T>
using Fn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiPoint, RoiSize, BorderKind, const T*, const ResizeSpec*,
                          uint8_t*);
// The _L form: 64-bit steps, and offset and size passed by pointer, so callers need named objects
// for them.
template <class T>
using FnL = StatusCode (*)(const T*, int64_t, T*, int64_t, const RoiPointL*, const RoiSizeL*, BorderKind, const T*,
                           const ResizeSpec*, uint8_t*);

// Picks the entry point by element type and channel count. Counts other than 1 and 3 fall to the
// four-channel function; for double the count is ignored, as the one function used is
// single-channel.
template <class T>
Fn<T> fn(int c)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return c == 1 ? zyliResizeAntialiasing_8u_C1R : c == 3 ? zyliResizeAntialiasing_8u_C3R : zyliResizeAntialiasing_8u_C4R;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return c == 1 ? zyliResizeAntialiasing_16u_C1R : c == 3 ? zyliResizeAntialiasing_16u_C3R : zyliResizeAntialiasing_16u_C4R;
    else if constexpr (std::is_same_v<T, int16_t>)
        return c == 1 ? zyliResizeAntialiasing_16s_C1R : c == 3 ? zyliResizeAntialiasing_16s_C3R : zyliResizeAntialiasing_16s_C4R;
    else if constexpr (std::is_same_v<T, float>)
        return c == 1 ? zyliResizeAntialiasing_32f_C1R : c == 3 ? zyliResizeAntialiasing_32f_C3R : zyliResizeAntialiasing_32f_C4R;
    else
        return zyliResizeAntialiasing_64f_C1R;
}

// Has no branch for double: such a call would reach the float functions and fail to compile on the
// pointer type.
template <class T>
FnL<T> fnL(int c)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return c == 1 ? zyliResizeAntialiasing_8u_C1R_L : c == 3 ? zyliResizeAntialiasing_8u_C3R_L : zyliResizeAntialiasing_8u_C4R_L;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return c == 1 ? zyliResizeAntialiasing_16u_C1R_L : c == 3 ? zyliResizeAntialiasing_16u_C3R_L : zyliResizeAntialiasing_16u_C4R_L;
    else if constexpr (std::is_same_v<T, int16_t>)
        return c == 1 ? zyliResizeAntialiasing_16s_C1R_L : c == 3 ? zyliResizeAntialiasing_16s_C3R_L : zyliResizeAntialiasing_16s_C4R_L;
    else
        return c == 1 ? zyliResizeAntialiasing_32f_C1R_L : c == 3 ? zyliResizeAntialiasing_32f_C3R_L : zyliResizeAntialiasing_32f_C4R_L;
}

// A source region of sw x sh inside an image with a margin of real pixels.
template <class T>
struct Source {
    int sw, sh, m, C;
    GuardedImage<T> img;
    // The image is larger than the region by the margin on all four sides, so a border that
    // declares a side in memory finds real pixels there. A margin of 0 suits runs whose sides are
    // all built.
    Source(int w, int h, int margin, int c) : sw(w), sh(h), m(margin), C(c), img(w + 2 * margin, h + 2 * margin, c)
    {
        img.fillRandom(1000.0);
    }
    // Takes region coordinates, so x may run from -m to sw + m - 1, and likewise y; this is how
    // unfolded positions from place() are read.
    T at(int64_t x, int64_t y, int k) const { return img.at(int(x + m), int(y + m), k); }
    // Points at the region's pixel (0, 0), not at the start of the allocation.
    const T* first() { return &img.at(m, m); }
};

// Selects the _64f queries, which go with objects built by the _64f Inits.
template <class T>
bool f64()
{
    return std::is_same_v<T, double>;
}

// Runs tile (off, tile) with the source pointer at the tile's source offset.
template <class T>
StatusCode run(Source<T>& src, GuardedImage<T>& dst, Spec& sp, RoiPoint off, RoiSize tile, int border, int C)
{
    // The compute call expects its source pointer at the tile's own source offset, not at the
    // image origin, so the offset has to be asked from the object first.
    RoiPoint so{};
    EXPECT_EQ(f64<T>() ? zyliResizeGetSrcOffset_64f(sp.get(), off, &so) : zyliResizeGetSrcOffset_8u(sp.get(), off, &so),
              StatusOk);
    int32_t n = 0;
    // GE accepts warning codes as well as StatusOk.
    EXPECT_GE(f64<T>() ? zyliResizeGetBufferSize_64f(sp.get(), tile, C, &n) : zyliResizeGetBufferSize_8u(sp.get(), tile, C, &n),
              0);
    // One byte more than asked for, because the call below starts at the second byte; the fill
    // makes reliance on a zeroed buffer visible.
    std::vector<uint8_t> buf(size_t(n) + 1, 0xEE);
    // Steps are in bytes while the pointer counts elements, hence the division; the int cast keeps
    // it signed.
    const T* ps = src.first() + int64_t(so.y) * (src.img.step() / int(sizeof(T))) + int64_t(so.x) * C;
    // One byte into the buffer: the engine aligns it itself.
    return fn<T>(C)(ps, src.img.step(), &dst.at(off.x, off.y), dst.step(), off, tile, border, nullptr, sp.get(),
                    buf.data() + 1);
}

// Resizes the whole image in one call and recomputes each pixel as a double sum over the row and
// column taps, sharing no table or code with the engine.
template <class T>
void checkFilter(F f, RoiSize s, RoiSize d, int border, int C)
{
    // The high four bits flag the sides in memory and the low four hold the border kind: 0x34 is
    // kind 4 with top and bottom in memory, 0xC1 kind 1 with left and right, 0xF0 all four sides.
    const bool top = border & 0x10, bottom = border & 0x20, left = border & 0x40, right = border & 0x80;
    const int kind = border & 0xF;
    Spec sp;
    build(sp, f, s, d, f64<T>());
    // The margin must exceed the farthest tap beyond a side in memory. For the 12-pixel source it
    // is 32, while the widest filter there reaches 10 pixels out.
    Source<T> src(s.width, s.height, 2 * s.width + 8, C);
    GuardedImage<T> dst(d.width, d.height, C);
    // Taken before the call so that the check after it can compare what lies outside the
    // destination region.
    const auto before = dst.snapshot();
    const std::string what = std::string(name(f)) + " " + std::to_string(s.width) + "x" + std::to_string(s.height) +
                             " to " + std::to_string(d.width) + "x" + std::to_string(d.height) + " border " +
                             std::to_string(border) + " C" + std::to_string(C);
    ASSERT_EQ(run(src, dst, sp, {0, 0}, d, border, C), StatusOk) << what;
    dst.expectOnlyRegion(before, 0, what);
    // Stops after a handful of failures so one broken filter does not flood the log. The limit is
    // tested per pixel, so the channels of the last one are still all reported.
    int bad = 0;
    for (int Y = 0; Y < d.height && bad < 5; ++Y) {
        const Taps ty = taps(f, s.height, d.height, Y);
        for (int X = 0; X < d.width && bad < 5; ++X) {
            const Taps tx = taps(f, s.width, d.width, X);
            for (int k = 0; k < C; ++k) {
                // mag adds up the absolute contributions. Negative lobes can cancel v to almost
                // nothing while the rounding error still follows the size of the terms, so the
                // tolerance is scaled by mag and not by v.
                double v = 0, mag = 0;
                for (size_t a = 0; a < ty.pos.size(); ++a)
                    for (size_t b = 0; b < tx.pos.size(); ++b) {
                        const double e = double(src.at(place(tx.pos[b], s.width, kind, left, right),
                                                       place(ty.pos[a], s.height, kind, top, bottom), k));
                        v += ty.w[a] * tx.w[b] * e;
                        mag += std::fabs(ty.w[a] * tx.w[b] * e);
                    }
                // With contributions adding up to 1000, a float result may be off by 0.002 and a
                // double one by 1e-9.
                double want = v, tol = (f64<T>() ? 1e-12 : 2e-6) * mag;
                if constexpr (std::is_integral_v<T>) {
                    // Overshoot from negative lobes can leave the type's range, so the reference
                    // is rounded and then saturated, as the result must be.
                    want = std::clamp(std::nearbyint(v), double(std::numeric_limits<T>::min()),
                                      double(std::numeric_limits<T>::max()));
                    // One level of slack: a sum close to a half may round either way in float and
                    // in double. The bit-exact test covers the rest.
                    tol = 1.0;
                }
                const double got = double(dst.at(X, Y, k));
                // Written as a negated comparison so that a NaN result counts as a failure.
                if (!(std::fabs(got - want) <= tol)) {
                    // Prints the reference before rounding and saturation, which shows how close
                    // it was to a half.
                    ADD_FAILURE() << what << " at " << X << ", " << Y << " ch " << k << ": " << got << " want " << v;
                    ++bad;
                }
            }
        }
    }
}

const F kFilters[] = {F::Linear, F::Cubic, F::Mitchell, F::Lanczos2, F::Lanczos3};
// Shrunk on both axes, enlarged on both, one of each; 12 to 4 and 3, whose
// windows are wider than the source.
const RoiSize kSizes[][2] = {{{50, 41}, {17, 13}}, {{9, 7}, {16, 15}}, {{60, 9}, {25, 20}}, {{12, 12}, {4, 3}}};

template <class T>
void checkType(std::initializer_list<int> channels)
{
    // Runs the full cross product except the 12 x 12 source with all sides in memory: 5 filters
    // times 23 size and border pairs, 115 comparisons per channel count.
    for (F f : kFilters)
        for (const auto& sz : kSizes)
            for (int C : channels)
                for (int border : {1, 3, 4, 0x34, 0xC1, 0xF0})
                    if (!(sz[0].width == 12 && border == 0xF0))
                        checkFilter<T>(f, sz[0], sz[1], border, C);
}

TEST(ResizeAntialiasing, MatchesDefinition8u)
{
    checkType<uint8_t>({1, 3, 4});
}

TEST(ResizeAntialiasing, MatchesDefinition16u16s)
{
    // The two 16-bit types split the multi-channel layouts between them, three channels here and
    // four below.
    checkType<uint16_t>({1, 3});
    checkType<int16_t>({1, 4});
}

TEST(ResizeAntialiasing, MatchesDefinition32f64f)
{
    checkType<float>({1, 3, 4});
    checkType<double>({1});
}

// Any tile grid gives the pixels of the whole image; the _L forms the same.
TEST(ResizeAntialiasing, TilesMatchWholeImage)
{
    // Both axes shrink, so neighbouring tiles share many source pixels.
    const RoiSize s{70, 45}, d{29, 31};
    for (F f : {F::Linear, F::Lanczos3})
        for (int border : {1, 4}) {
            Spec sp, spL;
            build(sp, f, s, d);
            build(spL, f, s, d, false, true);
            // No margin is needed, since borders 1 and 4 build all four sides.
            Source<float> src(s.width, s.height, 0, 3);
            GuardedImage<float> whole(d.width, d.height, 3), tiled(d.width, d.height, 3), large(d.width, d.height, 3);
            ASSERT_EQ(run(src, whole, sp, {0, 0}, d, border, 3), StatusOk);
            // The grid does not divide the image: the last column starts at 22 and has 7 of its 11
            // pixels inside, the last row starts at 28 with 3 of 7 inside. Those tiles must be
            // clipped, and a non-negative status is enough.
            for (int y = 0; y < d.height; y += 7)
                for (int x = 0; x < d.width; x += 11)
                    ASSERT_GE(run(src, tiled, sp, {x, y}, {11, 7}, border, 3), 0);
            int64_t n = 0;
            const RoiSizeL dl{d.width, d.height};
            ASSERT_EQ(zyliResizeGetBufferSize_L(spL.get(), dl, 3, &n), StatusOk);
            std::vector<uint8_t> buf(static_cast<size_t>(n));
            const RoiPointL o{0, 0};
            ASSERT_EQ(zyliResizeAntialiasing_32f_C3R_L(src.first(), src.img.step(), large.ptr(), large.step(), &o, &dl,
                                                       border, nullptr, spL.get(), buf.data()),
                      StatusOk);
            // x counts elements rather than pixels, so x / 3 is the column and x % 3 the channel.
            // Equality is exact: a pixel must not depend on the tile it was computed in.
            for (int y = 0; y < d.height; ++y)
                for (int x = 0; x < d.width * 3; ++x) {
                    ASSERT_EQ(tiled.at(x / 3, y, x % 3), whole.at(x / 3, y, x % 3)) << name(f) << " " << x / 3 << ", " << y;
                    ASSERT_EQ(large.at(x / 3, y, x % 3), whole.at(x / 3, y, x % 3)) << name(f) << " " << x / 3 << ", " << y;
                }
        }
}

// The _L forms of every type and layout (objects from the _L Inits) give
// the bits of the 32-bit forms, in tiles off the origin, with the border
// kinds and in-memory sides they take.
template <class T>
void largeMatches(int C)
{
    // The width shrinks and the height grows, so one run covers a stretched and an unstretched
    // filter.
    const RoiSize s{41, 23}, d{17, 30};
    for (F f : {F::Linear, F::Cubic, F::Lanczos2, F::Lanczos3})
        for (int border : {1, 3, 4, 0xC4}) {
            const std::string what = std::string(name(f)) + " " + zyltest::typeName<T>() + " C" + std::to_string(C) +
                                     " border " + std::to_string(border);
            Spec sp, spL;
            build(sp, f, s, d);
            build(spL, f, s, d, false, true);
            // Border 0xC4 reads left and right from memory. Lanczos 3 from 41 to 17 has radius 8
            // and reaches 7 pixels past either side, within this margin of 12.
            Source<T> src(s.width, s.height, 12, C);
            GuardedImage<T> want(d.width, d.height, C), got(d.width, d.height, C);
            const auto before = got.snapshot();
            ASSERT_EQ(run(src, want, sp, {0, 0}, d, border, C), StatusOk) << what;
            // Tile boundaries: columns of 6 and 11 pixels, rows of 11 and 19. The four tiles cover
            // the destination without overlap, so the full image can be compared afterwards.
            const int64_t xs[] = {0, 6, d.width}, ys[] = {0, 11, d.height};
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j) {
                    const RoiPointL o{xs[j], ys[i]};
                    const RoiSizeL t{xs[j + 1] - xs[j], ys[i + 1] - ys[i]};
                    RoiPointL so{};
                    ASSERT_EQ(zyliResizeGetSrcOffset_L(spL.get(), o, &so), StatusOk);
                    int64_t n = 0;
                    ASSERT_EQ(zyliResizeGetBufferSize_L(spL.get(), t, C, &n), StatusOk);
                    std::vector<uint8_t> buf(size_t(n), 0xEE);
                    // As in run(), the source pointer goes to the tile's own offset, here a 64-bit
                    // one from the _L query.
                    const T* ps = src.first() + so.y * (src.img.step() / int(sizeof(T))) + so.x * C;
                    ASSERT_EQ(fnL<T>(C)(ps, src.img.step(), &got.at(int(o.x), int(o.y)), got.step(), &o, &t, border,
                                        nullptr, spL.get(), buf.data()),
                              StatusOk)
                        << what;
                }
            got.expectOnlyRegion(before, 0, what);
            zyltest::expectImage(got, C, [&](int x, int y, int c) { return want.at(x, y, c); }, what + " _L");
            // A tile more than 2^32 pixels wide and high: clipped to the destination, warned.
            GuardedImage<T> big(d.width, d.height, C);
            const auto clean = big.snapshot();
            const RoiPointL o{0, 0};
            // Cut to 32 bits these sizes would be exactly the destination's, 17 and 30, and pass
            // without a warning. The expected warning therefore shows that the full 64-bit values
            // were looked at.
            const RoiSizeL t{(int64_t(1) << 32) + d.width, (int64_t(1) << 32) + d.height};
            int64_t n = 0;
            // The query warns too but still returns a usable size; the call below runs with just
            // that many bytes.
            ASSERT_EQ(zyliResizeGetBufferSize_L(spL.get(), t, C, &n), StatusWarnSizeReduced);
            std::vector<uint8_t> buf(static_cast<size_t>(n), 0xEE);
            ASSERT_EQ(fnL<T>(C)(src.first(), src.img.step(), big.ptr(), big.step(), &o, &t, border, nullptr, spL.get(),
                                buf.data()),
                      StatusWarnSizeReduced)
                << what;
            big.expectOnlyRegion(clean, 0, what + " oversized");
            zyltest::expectImage(big, C, [&](int x, int y, int c) { return want.at(x, y, c); }, what + " _L oversized");
        }
}

TEST(ResizeAntialiasing, LargeFormsMatch)
{
    for (int C : {1, 3, 4}) {
        largeMatches<uint8_t>(C);
        largeMatches<uint16_t>(C);
        largeMatches<int16_t>(C);
        largeMatches<float>(C);
    }
}

// Rows more than 2^31 bytes apart in sparse mappings: the _L forms walk them
// by their 64-bit steps and give the pixels of a compact copy.
template <class T>
void wideSteps(F f, int C)
{
    // The reference comes from the 32-bit form on a compact copy of the same pixels, with border
    // 1, so no margin is needed around either source.
    const RoiSize s{19, 9}, d{8, 13};
    const std::string what = std::string(name(f)) + " " + zyltest::typeName<T>() + " C" + std::to_string(C);
    Spec sp, spL;
    build(sp, f, s, d);
    build(spL, f, s, d, false, true);
    Source<T> src(s.width, s.height, 0, C);
    GuardedImage<T> want(d.width, d.height, C);
    ASSERT_EQ(run(src, want, sp, {0, 0}, d, 1, C), StatusOk) << what;
    // Row lengths in elements; the copies and comparisons below multiply by the element size.
    const int64_t row = int64_t(s.width) * C, drow = int64_t(d.width) * C;
    // Held in a signed 32-bit integer, a step of 2^31 + 64 would turn negative. The nine source
    // rows span over 16 GiB of addresses and the thirteen destination rows over 24 GiB, which is
    // why the mappings are sparse and failure to get them skips the case.
    zyltest::SparseRows<T> a(s.height, (int64_t(1) << 31) + 64, row);
    zyltest::SparseRows<T> b(d.height, (int64_t(1) << 31) + 4096, drow);
    if (!a.ok() || !b.ok())
        GTEST_SKIP() << "no address space for the sparse rows";
    for (int y = 0; y < s.height; ++y)
        std::memcpy(a.row(y), &src.img.at(0, y), size_t(row) * sizeof(T));
    const RoiPointL o{0, 0};
    const RoiSizeL t{d.width, d.height};
    int64_t n = 0;
    ASSERT_EQ(zyliResizeGetBufferSize_L(spL.get(), t, C, &n), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(n));
    ASSERT_EQ(fnL<T>(C)(a.ptr(), a.step(), b.ptr(), b.step(), &o, &t, 1, nullptr, spL.get(), buf.data()), StatusOk)
        << what;
    // Compares bytes, so even the sign of a zero has to agree.
    for (int y = 0; y < d.height; ++y)
        ASSERT_EQ(std::memcmp(b.row(y), &want.at(0, y), size_t(drow) * sizeof(T)), 0) << what << " row " << y;
}

TEST(ResizeAntialiasing, LargeFormsStepBeyond32Bits)
{
    wideSteps<uint8_t>(F::Linear, 1);
    wideSteps<uint8_t>(F::Lanczos3, 4);
    wideSteps<uint16_t>(F::Cubic, 3);
    wideSteps<int16_t>(F::Lanczos2, 1);
    wideSteps<float>(F::Cubic, 4);
}

// The source region of a tile, widened by the border size (the widened
// reach), holds every source pixel the tile reads: tiles computed from a
// source whose pixels outside that window are NaN give the pixels of the
// whole-image call. Borders 1 and 0xF0 (the outside read from memory).
TEST(ResizeAntialiasing, SourceRegionHoldsEveryPixelATileReads)
{
    // Leaves out the 12 x 12 sources of kSizes.
    const RoiSize sizes[][2] = {{{50, 41}, {17, 13}}, {{9, 7}, {16, 15}}, {{60, 9}, {25, 20}}};
    for (F f : kFilters)
        for (const auto& sz : sizes)
            for (int border : {1, 0xF0}) {
                const RoiSize s = sz[0], d = sz[1];
                const std::string what = std::string(name(f)) + " " + zyltest::sizeName(s) + "->" +
                                         zyltest::sizeName(d) + " border " + std::to_string(border);
                Spec sp;
                build(sp, f, s, d);
                const int m = 2 * s.width + 8;
                Source<float> src(s.width, s.height, m, 1);
                GuardedImage<float> whole(d.width, d.height, 1), tiled(d.width, d.height, 1);
                ASSERT_EQ(run(src, whole, sp, {0, 0}, d, border, 1), StatusOk) << what;
                for (int y = 0; y < d.height; y += 4)
                    for (int x = 0; x < d.width; x += 5) {
                        const RoiPoint o{x, y};
                        // Tiles at the right and bottom edges are trimmed to the image: a width of
                        // 17 leaves 2 columns at x = 15.
                        const RoiSize t{std::min(5, d.width - x), std::min(4, d.height - y)};
                        RoiPoint ro{};
                        RoiSize rs{};
                        BorderSize b{};
                        ASSERT_EQ(zyliResizeGetSrcRoi_32f(sp.get(), o, t, &ro, &rs), StatusOk) << what;
                        ASSERT_EQ(zyliResizeGetBorderSize_32f(sp.get(), &b), StatusOk);
                        // A fresh copy per tile, so that the NaNs of one tile do not reach the
                        // next and src keeps the real values.
                        Source<float> poisoned = src;
                        poisoned.img.fill([&](int px, int py, int) {
                            // From image coordinates, margin included, to region coordinates, in
                            // which the queried source region is given. Negative values are margin
                            // pixels, and with border 0xF0 the window may take some of them in.
                            const int sx = px - m, sy = py - m;
                            const bool in = sx >= ro.x - b.left && sx < ro.x + rs.width + b.right &&
                                            sy >= ro.y - b.top && sy < ro.y + rs.height + b.bottom;
                            // NaN times any weight is NaN, even a weight of zero, so a pixel read
                            // and used outside the window shows in the result however little it
                            // counts.
                            return in ? src.img.at(px, py) : std::numeric_limits<float>::quiet_NaN();
                        });
                        ASSERT_EQ(run(poisoned, tiled, sp, o, t, border, 1), StatusOk) << what;
                    }
                zyltest::expectImage(tiled, 1, [&](int x, int y, int c) { return whole.at(x, y, c); }, what);
            }
}

TEST(ResizeAntialiasing, InitChecks)
{
    std::vector<uint8_t> m(8192), ib(1024);
    ResizeSpec* p = reinterpret_cast<ResizeSpec*>(m.data());
    // A copy of the object memory, compared after the refused calls to show that none of them
    // wrote to it. The successful build therefore has to come after that comparison.
    const auto untouched = m;
    EXPECT_EQ(zyliResizeAntialiasingLinearInit({10, 10}, {5, 5}, nullptr, ib.data()), StatusNullPointer);
    EXPECT_EQ(zyliResizeAntialiasingLinearInit({10, 10}, {5, 5}, p, nullptr), StatusNullPointer);
    // A zero side outranks a negative one: {0, -5} is a warning that nothing is to be done, while
    // {-1, 5} below is a bad size.
    EXPECT_EQ(zyliResizeAntialiasingCubicInit({0, -5}, {5, 5}, 0, 0.5f, p, ib.data()), StatusWarnNoOperation);
    EXPECT_EQ(zyliResizeAntialiasingCubicInit_64f({-1, 5}, {5, 5}, 0, 0.5, p, ib.data()), StatusBadSize);
    // The lobe count of 4 is not valid either, but the empty destination is reported first; with a
    // real size the next call gets the mode error.
    EXPECT_EQ(zyliResizeAntialiasingLanczosInit({10, 10}, {0, 5}, 4, p, ib.data()), StatusWarnNoOperation);
    EXPECT_EQ(zyliResizeAntialiasingLanczosInit({10, 10}, {5, 5}, 4, p, ib.data()), StatusBadMode);
    EXPECT_EQ(zyliResizeAntialiasingLanczosInit_64f({10, 10}, {5, 5}, 1, p, ib.data()), StatusBadMode);
    const RoiSizeL a{10, 10}, b{5, 5}, big{0x2000000, 5}, edge{0x1FFFFFF, 5};
    EXPECT_EQ(zyliResizeAntialiasingLinearInit_L(&a, &b, DataType64f, p, ib.data()), StatusBadDataType);
    EXPECT_EQ(zyliResizeAntialiasingLanczosInit_L(&a, &b, DataType8u, 5, p, ib.data()), StatusBadMode);
    // 0x2000000 is 2^25, a source width the _L Init must refuse as too large.
    EXPECT_EQ(zyliResizeAntialiasingCubicInit_L(&big, &b, DataType8u, 0, 0.5f, p, ib.data()), StatusSizeOverflow);
    EXPECT_EQ(m, untouched);
    (void)edge;
    // The linear build leaves the caller's flush-to-zero bit and underflow mask as they were.
    const unsigned before = _mm_getcsr();
    EXPECT_EQ(zyliResizeAntialiasingLinearInit({10, 10}, {5, 5}, p, ib.data()), StatusOk);
    // The mask selects bits 15, 11 and 4 of MXCSR: flush-to-zero, the underflow mask and the
    // sticky underflow flag. An underflow inside the build must thus leave no trace either.
    EXPECT_EQ(_mm_getcsr() & 0x8810u, before & 0x8810u);
    int32_t bs[4] = {};
    EXPECT_EQ(zyliResizeGetBorderSize_8u(p, reinterpret_cast<BorderSize*>(bs)), StatusOk);
    // Linear has radius 1, and shrinking 10 to 5 stretches it to 2.
    EXPECT_EQ(bs[0], 2);
    EXPECT_EQ(bs[1], 2);
}

// Many calls carry two errors at once, which fixes the order of the checks: border kind, null
// pointers, empty size, then the object's kind. Reordering them in the engine would change the
// codes seen here.
TEST(ResizeAntialiasing, ComputeChecks)
{
    Spec sp, sp64, spL;
    build(sp, F::Cubic, {20, 20}, {10, 10});
    build(sp64, F::Linear, {20, 20}, {10, 10}, true);
    build(spL, F::Cubic, {20, 20}, {10, 10}, false, true);
    std::vector<uint8_t> buf(1 << 16);
    // One block of doubles serves as source for all element types and, except in the 64f call, as
    // destination too. Calls that succeed overwrite their own source, which is fine because the
    // status alone is checked.
    std::vector<double> s(20 * 20 * 4), d(10 * 10 * 4);
    auto* u8 = reinterpret_cast<uint8_t*>(s.data());
    auto* i16 = reinterpret_cast<int16_t*>(s.data());
    auto* f32 = reinterpret_cast<float*>(s.data());
    const ResizeSpec* p = sp.get();
    uint8_t* b = buf.data();
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(u8, 20, u8, 10, {0, 0}, {10, 10}, 0x1F0, nullptr, p, b), StatusBadBorderType);
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(u8, 20, u8, 10, {0, 0}, {10, 10}, 6, nullptr, p, b), StatusBadBorderType);
    // Both the border and the source pointer are bad; the border is reported.
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(nullptr, 20, u8, 10, {0, 0}, {10, 10}, -1, nullptr, p, b), StatusBadBorderType);
    // The null source is reported ahead of the empty tile.
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(nullptr, 20, u8, 10, {0, 0}, {0, 10}, 1, nullptr, p, b), StatusNullPointer);
    // An empty tile returns before the object is examined: the _L object passes here and is
    // refused in the next call.
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(u8, 20, u8, 10, {0, 0}, {0, 10}, 0x31, nullptr, spL.get(), b), StatusWarnNoOperation);
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(u8, 20, u8, 10, {0, 0}, {10, 10}, 1, nullptr, spL.get(), b), StatusBadContext);
    EXPECT_EQ(zyliResizeAntialiasing_32f_C1R(f32, 80, f32, 40, {0, 0}, {10, 10}, 1, nullptr, sp64.get(), b), StatusBadContext);
    EXPECT_EQ(zyliResizeAntialiasing_64f_C1R(s.data(), 160, d.data(), 80, {0, 0}, {10, 10}, 1, nullptr, p, b), StatusBadContext);
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(u8, 20, u8, 10, {0, 0}, {10, -1}, 1, nullptr, p, b), StatusBadSize);
    // 201 is not a multiple of the two-byte element; in the next call the destination step 1202 is
    // not a multiple of four.
    EXPECT_EQ(zyliResizeAntialiasing_16s_C1R(i16, 201, i16, 20, {0, 0}, {10, 10}, 1, nullptr, p, b), StatusBadStep);
    EXPECT_EQ(zyliResizeAntialiasing_32f_C3R(f32, 240, f32, 1202, {0, 0}, {10, 10}, 1, nullptr, p, b), StatusBadStep);
    // Destination columns run from 0 to 9, so 10 is the first offset outside.
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(u8, 20, u8, 10, {10, 0}, {1, 1}, 1, nullptr, p, b), StatusOutOfRange);
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(u8, 20, u8, 10, {-1, 0}, {1, 1}, 1, nullptr, p, b), StatusOutOfRange);
    // The last valid offset. At a shrink factor of 2, destination (9, 9) starts at source (18,
    // 18), which gives the pointer.
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(u8 + 18 * 20 + 18, 20, u8, 10, {9, 9}, {1, 1}, 1, nullptr, p, b), StatusOk);
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(u8, 20, u8, 11, {0, 0}, {11, 10}, 1, nullptr, p, b), StatusWarnSizeReduced);
    // Columns 6 to 15 also overrun the destination, yet this is StatusOk: the warning above is for
    // a tile size larger than the destination, not for an offset that pushes it over the edge.
    EXPECT_EQ(zyliResizeAntialiasing_8u_C1R(u8 + 12, 20, u8, 10, {6, 0}, {10, 10}, 1, nullptr, p, b), StatusOk);
    // Another resize kind's object: refused after the offset.
    Spec cub;
    int32_t size = 0, init = 0;
    // The 0 asks for an object without antialiasing, unlike the 1 in build().
    ASSERT_EQ(zyliResizeGetSize_8u({20, 20}, {10, 10}, 6, 0, &size, &init), StatusOk);
    cub.mem.assign(size_t(size) + 4, 0);
    cub.init.assign(size_t(init), 0);
    ASSERT_EQ(zyliResizeCubicInit_32f({20, 20}, {10, 10}, 0.0f, 0.5f, cub.get(), cub.init.data()), StatusOk);
    EXPECT_EQ(zyliResizeAntialiasing_32f_C1R(f32, 80, f32, 40, {0, 0}, {10, 10}, 1, nullptr, cub.get(), b), StatusBadMode);
    // The object is of the wrong kind here as well, but the offset is judged first.
    EXPECT_EQ(zyliResizeAntialiasing_32f_C1R(f32, 80, f32, 40, {10, 0}, {10, 10}, 1, nullptr, cub.get(), b), StatusOutOfRange);
}

} // namespace
