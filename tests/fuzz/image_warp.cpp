// The spec-based warps on any type, layout and interpolation: a spec built
// by the affine set-up (32-bit or _L sizes), the perspective set-up (the
// whole source or any source region) or the quadrangle set-up (affine or
// perspective kind, or a bad one), from matrices and quadrangles that mix
// ordinary transforms with integral shifts, near-singular and NaN, infinite,
// huge and tiny coefficients, quadrangles that are points or lines, any
// border word (every kind, in-memory sides, transparent, refused words) and
// border value, smoothed edges and cubic B and C; then a few tiles through
// the export of the spec's road, the other road (the perspective exports
// take affine specs) or a form of another layout or interpolation (which
// must be refused), with offsets and sizes inside, cut by or outside the
// destination. The spec, the init buffer and every work buffer are exactly
// the sizes the queries report, the source holds one pixel more on each
// in-memory side and nothing else, and every buffer is guarded (guarded.h):
// nothing outside the tile's pixels may change, nor anything on a refused
// call, a spec whose set-up found nothing to draw, or an empty tile; the
// tile calls leave the spec as it was. Pixels written by a nearest warp must
// be pixels of the source region or the border value; linear warps (and
// the B-spline cubic) of integer images stay within the source's and the
// border value's range per channel. The geometry queries run on the same
// kinds of numbers.
// fuzz-links: image/warp image/interp image/move signal/fp signal/scalar signal/memory
#include "zylimage.h"

#include "frame/guarded.h"
#include "frame/pixel_set.h"
#include "frame/values.h"
#include "image/warp/spec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

using zylfuzz::borderWord;
using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::number;
using zylfuzz::PixelSet;
using zylfuzz::quadrangle;
using zylfuzz::Reader;

template <class T>
using Tile = StatusCode (*)(const T*, int, T*, int, RoiPoint, RoiSize, const WarpSpec*, uint8_t*);
template <class T>
using TileL = StatusCode (*)(const T*, int64_t, T*, int64_t, RoiPointL, RoiSizeL, const WarpSpec*, uint8_t*);

// The tile exports of one element type by interpolation (nearest, linear,
// cubic) and layout (C1, C3, C4).
template <class T>
struct Forms {
    int32_t dataType;
    Tile<T> affine[3][3];
    TileL<T> affineL[3][3];
    Tile<T> persp[3][3];
};

const Forms<uint8_t> k8u{
    1,
    {{zyliWarpAffineNearest_8u_C1R, zyliWarpAffineNearest_8u_C3R, zyliWarpAffineNearest_8u_C4R},
     {zyliWarpAffineLinear_8u_C1R, zyliWarpAffineLinear_8u_C3R, zyliWarpAffineLinear_8u_C4R},
     {zyliWarpAffineCubic_8u_C1R, zyliWarpAffineCubic_8u_C3R, zyliWarpAffineCubic_8u_C4R}},
    {{zyliWarpAffineNearest_8u_C1R_L, zyliWarpAffineNearest_8u_C3R_L, zyliWarpAffineNearest_8u_C4R_L},
     {zyliWarpAffineLinear_8u_C1R_L, zyliWarpAffineLinear_8u_C3R_L, zyliWarpAffineLinear_8u_C4R_L},
     {zyliWarpAffineCubic_8u_C1R_L, zyliWarpAffineCubic_8u_C3R_L, zyliWarpAffineCubic_8u_C4R_L}},
    {{zyliWarpPerspectiveNearest_8u_C1R, zyliWarpPerspectiveNearest_8u_C3R, zyliWarpPerspectiveNearest_8u_C4R},
     {zyliWarpPerspectiveLinear_8u_C1R, zyliWarpPerspectiveLinear_8u_C3R, zyliWarpPerspectiveLinear_8u_C4R},
     {zyliWarpPerspectiveCubic_8u_C1R, zyliWarpPerspectiveCubic_8u_C3R, zyliWarpPerspectiveCubic_8u_C4R}}};
const Forms<uint16_t> k16u{
    5,
    {{zyliWarpAffineNearest_16u_C1R, zyliWarpAffineNearest_16u_C3R, zyliWarpAffineNearest_16u_C4R},
     {zyliWarpAffineLinear_16u_C1R, zyliWarpAffineLinear_16u_C3R, zyliWarpAffineLinear_16u_C4R},
     {zyliWarpAffineCubic_16u_C1R, zyliWarpAffineCubic_16u_C3R, zyliWarpAffineCubic_16u_C4R}},
    {{zyliWarpAffineNearest_16u_C1R_L, zyliWarpAffineNearest_16u_C3R_L, zyliWarpAffineNearest_16u_C4R_L},
     {zyliWarpAffineLinear_16u_C1R_L, zyliWarpAffineLinear_16u_C3R_L, zyliWarpAffineLinear_16u_C4R_L},
     {zyliWarpAffineCubic_16u_C1R_L, zyliWarpAffineCubic_16u_C3R_L, zyliWarpAffineCubic_16u_C4R_L}},
    {{zyliWarpPerspectiveNearest_16u_C1R, zyliWarpPerspectiveNearest_16u_C3R, zyliWarpPerspectiveNearest_16u_C4R},
     {zyliWarpPerspectiveLinear_16u_C1R, zyliWarpPerspectiveLinear_16u_C3R, zyliWarpPerspectiveLinear_16u_C4R},
     {zyliWarpPerspectiveCubic_16u_C1R, zyliWarpPerspectiveCubic_16u_C3R, zyliWarpPerspectiveCubic_16u_C4R}}};
const Forms<int16_t> k16s{
    7,
    {{zyliWarpAffineNearest_16s_C1R, zyliWarpAffineNearest_16s_C3R, zyliWarpAffineNearest_16s_C4R},
     {zyliWarpAffineLinear_16s_C1R, zyliWarpAffineLinear_16s_C3R, zyliWarpAffineLinear_16s_C4R},
     {zyliWarpAffineCubic_16s_C1R, zyliWarpAffineCubic_16s_C3R, zyliWarpAffineCubic_16s_C4R}},
    {{zyliWarpAffineNearest_16s_C1R_L, zyliWarpAffineNearest_16s_C3R_L, zyliWarpAffineNearest_16s_C4R_L},
     {zyliWarpAffineLinear_16s_C1R_L, zyliWarpAffineLinear_16s_C3R_L, zyliWarpAffineLinear_16s_C4R_L},
     {zyliWarpAffineCubic_16s_C1R_L, zyliWarpAffineCubic_16s_C3R_L, zyliWarpAffineCubic_16s_C4R_L}},
    {{zyliWarpPerspectiveNearest_16s_C1R, zyliWarpPerspectiveNearest_16s_C3R, zyliWarpPerspectiveNearest_16s_C4R},
     {zyliWarpPerspectiveLinear_16s_C1R, zyliWarpPerspectiveLinear_16s_C3R, zyliWarpPerspectiveLinear_16s_C4R},
     {zyliWarpPerspectiveCubic_16s_C1R, zyliWarpPerspectiveCubic_16s_C3R, zyliWarpPerspectiveCubic_16s_C4R}}};
const Forms<float> k32f{
    13,
    {{zyliWarpAffineNearest_32f_C1R, zyliWarpAffineNearest_32f_C3R, zyliWarpAffineNearest_32f_C4R},
     {zyliWarpAffineLinear_32f_C1R, zyliWarpAffineLinear_32f_C3R, zyliWarpAffineLinear_32f_C4R},
     {zyliWarpAffineCubic_32f_C1R, zyliWarpAffineCubic_32f_C3R, zyliWarpAffineCubic_32f_C4R}},
    {{zyliWarpAffineNearest_32f_C1R_L, zyliWarpAffineNearest_32f_C3R_L, zyliWarpAffineNearest_32f_C4R_L},
     {zyliWarpAffineLinear_32f_C1R_L, zyliWarpAffineLinear_32f_C3R_L, zyliWarpAffineLinear_32f_C4R_L},
     {zyliWarpAffineCubic_32f_C1R_L, zyliWarpAffineCubic_32f_C3R_L, zyliWarpAffineCubic_32f_C4R_L}},
    {{zyliWarpPerspectiveNearest_32f_C1R, zyliWarpPerspectiveNearest_32f_C3R, zyliWarpPerspectiveNearest_32f_C4R},
     {zyliWarpPerspectiveLinear_32f_C1R, zyliWarpPerspectiveLinear_32f_C3R, zyliWarpPerspectiveLinear_32f_C4R},
     {zyliWarpPerspectiveCubic_32f_C1R, zyliWarpPerspectiveCubic_32f_C3R, zyliWarpPerspectiveCubic_32f_C4R}}};
// The perspective warps have no 64f forms.
const Forms<double> k64f{
    19,
    {{zyliWarpAffineNearest_64f_C1R, zyliWarpAffineNearest_64f_C3R, zyliWarpAffineNearest_64f_C4R},
     {zyliWarpAffineLinear_64f_C1R, zyliWarpAffineLinear_64f_C3R, zyliWarpAffineLinear_64f_C4R},
     {zyliWarpAffineCubic_64f_C1R, zyliWarpAffineCubic_64f_C3R, zyliWarpAffineCubic_64f_C4R}},
    {{zyliWarpAffineNearest_64f_C1R_L, zyliWarpAffineNearest_64f_C3R_L, zyliWarpAffineNearest_64f_C4R_L},
     {zyliWarpAffineLinear_64f_C1R_L, zyliWarpAffineLinear_64f_C3R_L, zyliWarpAffineLinear_64f_C4R_L},
     {zyliWarpAffineCubic_64f_C1R_L, zyliWarpAffineCubic_64f_C3R_L, zyliWarpAffineCubic_64f_C4R_L}},
    {{}, {}, {}}};

enum Road { Affine, AffineL, Persp, Quad };
constexpr int32_t kInterp[4] = {1, 2, 6, 4}; // the last one no set-up takes
constexpr int32_t kChannels[4] = {1, 3, 4, 2};
// Every kind with and without in-memory sides, the words the quadrangle
// set-up takes, and words some road refuses.
constexpr int32_t kWords[16] = {1, 6, 7, 0xF0, 0x17, 0xA7, 0x56, 0x41, 0xF6, 0xF1, 0xF7, 0x21, 0x16, 0x96, 0x87, 3};
constexpr double kCubicBC[8][2] = {{0, 0.5}, {1, 0}, {0, 0}, {1.0 / 3, 1.0 / 3}, {0, 1}, {1.5, -0.75}, {-2, 3}, {1e300, 0}};


// An affine matrix {a00, a01, a02, a10, a11, a12} of one of several forms.
void affineMatrix(Reader& in, double* m)
{
    switch (in.take(1) % 5) {
    case 0: { // the identity with an integral translation
        const double tx = double(in.range(1, -24, 48)), ty = double(in.range(1, -24, 48));
        const double v[6] = {1, 0, tx, 0, 1, ty};
        std::memcpy(m, v, sizeof v);
        return;
    }
    case 1: { // rotation, scales, shear and translation
        const double a = double(in.take(1)) / 256.0 * 6.283185307179586;
        const double sx = number(in, 0.2, 4), sy = number(in, -4, 4), sh = number(in, -1, 1);
        const double v[6] = {sx * std::cos(a), -sy * std::sin(a) + sh, number(in, -30, 30),
                             sx * std::sin(a), sy * std::cos(a),        number(in, -30, 30)};
        std::memcpy(m, v, sizeof v);
        return;
    }
    case 2: // anything
        for (int i = 0; i < 6; ++i)
            m[i] = number(in, -4, 4);
        return;
    case 3: { // rows nearly proportional
        static constexpr double eps[4] = {0, 1e-11, 1e-9, 1e-6};
        const double a = number(in, -3, 3), b = number(in, -3, 3), k = number(in, -2, 2);
        const double e = eps[in.take(1) & 3];
        const double v[6] = {a, b, number(in, -20, 20), k * a, k * b * (1 + e), number(in, -20, 20)};
        std::memcpy(m, v, sizeof v);
        return;
    }
    default: { // an axis-aligned scale (the separable paths)
        const double v[6] = {number(in, -3, 3), 0, number(in, -20, 20), 0, number(in, -3, 3), number(in, -20, 20)};
        std::memcpy(m, v, sizeof v);
        return;
    }
    }
}

void perspMatrix(Reader& in, double* m)
{
    const uint32_t form = in.take(1) % 4;
    if (form == 2) {
        for (int i = 0; i < 9; ++i)
            m[i] = number(in, -4, 4);
        return;
    }
    double a[6];
    affineMatrix(in, a);
    std::memcpy(m, a, sizeof a);
    // None, slight, or strong enough for the horizon to cross the images.
    const double p = form == 0 ? 0 : form == 1 ? 0.02 : 0.3;
    m[6] = form == 0 ? 0 : number(in, -p, p);
    m[7] = form == 0 ? 0 : number(in, -p, p);
    m[8] = form == 0 ? 1 : number(in, 0.25, 2);
}




struct Setup {
    Road road;
    int interp;   // index into kInterp
    int layout;   // index into kChannels
    int32_t channels;
    int32_t dataType;
    RoiSize src, dst;
    RoiRect srcRoi;
    bool infinite;
    int32_t direction, border, smooth, warpKind;
    double bc[2];
    double coeffs[9];
    double srcQuad[8], dstQuad[8];
    double borderValue[4];
    bool nullBorderValue;
};

template <class T>
int run(const Forms<T>& fm, Reader& in)
{
    Setup u{};
    const uint32_t how = in.take(1);
    u.road = Road(how & 3);
    u.interp = int(how >> 2 & 3);
    u.layout = int(how >> 4 & 3);
    u.smooth = int(how >> 6 & 1);
    const bool sizeAsked = how >> 7 & 1; // the size query also gets the tile's largest size
    u.channels = kChannels[u.layout];
    u.dataType = fm.dataType;
    u.src = {int32_t(in.range(1, 1, 20)), int32_t(in.range(1, 1, 20))};
    u.dst = {int32_t(in.range(1, 1, 20)), int32_t(in.range(1, 1, 20))};
    const uint32_t dir = in.take(1);
    u.direction = dir < 0xF8 ? int32_t(dir & 1) : int32_t(dir) - 0xFA;
    u.border = borderWord(in, kWords);
    for (double& v : u.borderValue)
        v = number(in, -300, 70000);
    const uint32_t bc = in.take(1);
    u.nullBorderValue = bc >> 7 & 1;
    u.bc[0] = kCubicBC[bc & 7][0];
    u.bc[1] = kCubicBC[bc & 7][1];
    u.infinite = true;
    u.srcRoi = zyliWarpGetRectInfinite();
    if (u.road == Affine || u.road == AffineL) {
        affineMatrix(in, u.coeffs);
    } else if (u.road == Persp) {
        perspMatrix(in, u.coeffs);
        if (in.take(1) & 1) {
            u.infinite = false;
            u.srcRoi = {int32_t(in.range(1, -2, 26)), int32_t(in.range(1, -2, 26)), int32_t(in.range(1, -1, 26)),
                        int32_t(in.range(1, -1, 26))};
        }
    } else {
        quadrangle(in, u.src.width, u.src.height, u.srcQuad);
        quadrangle(in, u.dst.width, u.dst.height, u.dstQuad);
        const uint32_t k = in.take(1);
        u.warpKind = k < 0xF0 ? int32_t(k & 1) : int32_t(k) - 0xF4;
    }
    const int32_t interp = kInterp[u.interp];
    const uint32_t mis = in.take(1);

    // The size query.
    int64_t specSize = 0, initSize = 0;
    StatusCode qs;
    Guarded cf((u.road == Affine || u.road == AffineL ? 6 : 9) * sizeof(double));
    std::memcpy(cf.data(), u.coeffs, cf.size());
    Guarded sq(sizeof u.srcQuad), dq(sizeof u.dstQuad);
    std::memcpy(sq.data(), u.srcQuad, sq.size());
    std::memcpy(dq.data(), u.dstQuad, dq.size());
    const auto* coeffs = reinterpret_cast<const double*>(cf.data());
    const auto* srcQuad = reinterpret_cast<const double(*)[2]>(sq.data());
    const auto* dstQuad = reinterpret_cast<const double(*)[2]>(dq.data());
    if (u.road == AffineL) {
        qs = zyliWarpAffineGetSize_L({u.src.width, u.src.height}, {u.dst.width, u.dst.height}, u.dataType, coeffs,
                                     interp, u.direction, u.border, 0, &specSize, &initSize);
    } else {
        int32_t s = 0, b = 0;
        if (u.road == Affine)
            qs = zyliWarpAffineGetSize(u.src, u.dst, u.dataType, coeffs, interp, u.direction, u.border, &s, &b);
        else if (u.road == Persp)
            qs = zyliWarpPerspectiveGetSize(u.src, u.srcRoi, u.dst, u.dataType, coeffs, interp, u.direction, u.border,
                                            &s, &b);
        else
            // The linear and cubic set-ups also take the word 0xF1, which the
            // query refuses; the tables it counts are those of 0xF0.
            qs = zyliWarpQuadGetSize(u.src, srcQuad, u.dst, dstQuad, u.warpKind, u.dataType, interp,
                                     u.border == 0xF1 ? 0xF0 : u.border, &s, &b);
        specSize = s;
        initSize = b;
    }
    if (qs < 0)
        return 0;
    if (specSize < 0 || initSize < 0 || specSize > (1 << 20) || initSize > (1 << 20))
        abort();

    // The set-up.
    Guarded spec(size_t(specSize), mis & 63);
    Guarded initBuf{size_t(initSize)};
    Guarded bvMem(size_t(std::max(u.channels, 1)) * sizeof(double));
    std::memcpy(bvMem.data(), u.borderValue, bvMem.size());
    const double* bv = u.nullBorderValue ? nullptr : reinterpret_cast<const double*>(bvMem.data());
    auto* ps = reinterpret_cast<WarpSpec*>(spec.data());
    StatusCode is = StatusOk;
    const RoiSizeL srcL{u.src.width, u.src.height}, dstL{u.dst.width, u.dst.height};
    switch (u.road) {
    case Affine:
        is = u.interp == 0   ? zyliWarpAffineNearestInit(u.src, u.dst, u.dataType, coeffs, u.direction, u.channels,
                                                         u.border, bv, u.smooth, ps)
             : u.interp == 1 ? zyliWarpAffineLinearInit(u.src, u.dst, u.dataType, coeffs, u.direction, u.channels,
                                                        u.border, bv, u.smooth, ps)
                             : zyliWarpAffineCubicInit(u.src, u.dst, u.dataType, coeffs, u.direction, u.channels, u.bc[0],
                                                       u.bc[1], u.border, bv, u.smooth, ps, initBuf.data());
        break;
    case AffineL:
        is = u.interp == 0   ? zyliWarpAffineNearestInit_L(srcL, dstL, u.dataType, coeffs, u.direction, u.channels,
                                                           u.border, bv, u.smooth, ps)
             : u.interp == 1 ? zyliWarpAffineLinearInit_L(srcL, dstL, u.dataType, coeffs, u.direction, u.channels,
                                                          u.border, bv, u.smooth, ps)
                             : zyliWarpAffineCubicInit_L(srcL, dstL, u.dataType, coeffs, u.direction, u.channels,
                                                         u.bc[0], u.bc[1], u.border, bv, u.smooth, ps, initBuf.data());
        break;
    case Persp:
        is = u.interp == 0   ? zyliWarpPerspectiveNearestInit(u.src, u.srcRoi, u.dst, u.dataType, coeffs, u.direction,
                                                              u.channels, u.border, bv, u.smooth, ps)
             : u.interp == 1 ? zyliWarpPerspectiveLinearInit(u.src, u.srcRoi, u.dst, u.dataType, coeffs, u.direction,
                                                             u.channels, u.border, bv, u.smooth, ps)
                             : zyliWarpPerspectiveCubicInit(u.src, u.srcRoi, u.dst, u.dataType, coeffs, u.direction,
                                                            u.channels, u.bc[0], u.bc[1], u.border, bv, u.smooth, ps,
                                                            initBuf.data());
        break;
    case Quad:
        is = u.interp == 0   ? zyliWarpQuadNearestInit(u.src, srcQuad, u.dst, dstQuad, u.warpKind, u.dataType,
                                                       u.channels, u.border, bv, u.smooth, ps)
             : u.interp == 1 ? zyliWarpQuadLinearInit(u.src, srcQuad, u.dst, dstQuad, u.warpKind, u.dataType,
                                                      u.channels, u.border, bv, u.smooth, ps)
                             : zyliWarpQuadCubicInit(u.src, srcQuad, u.dst, dstQuad, u.warpKind, u.dataType, u.channels,
                                                     u.bc[0], u.bc[1], u.border, bv, u.smooth, ps, initBuf.data());
        break;
    }
    spec.checkGuards();
    initBuf.checkGuards();
    cf.checkGuards();
    bvMem.checkGuards();
    sq.checkGuards();
    dq.checkGuards();
    if (std::memcmp(cf.data(), u.coeffs, cf.size()) != 0 || std::memcmp(bvMem.data(), u.borderValue, bvMem.size()) ||
        std::memcmp(sq.data(), u.srcQuad, sq.size()) != 0 || std::memcmp(dq.data(), u.dstQuad, dq.size()) != 0)
        abort();
    if (is < 0)
        return 0;
    if (u.layout == 3 || u.dataType != fm.dataType)
        abort(); // a set-up took a channel count it has no warp for
    const std::vector<uint8_t> specBefore(spec.data(), spec.data() + spec.size());

    // Images: one more readable pixel beyond each in-memory side.
    const uint32_t w = uint32_t(u.border);
    const bool words = w <= 0xFF;
    const Margins m{words && (w & 0x10) ? 1 : 0, words && (w & 0x20) ? 1 : 0, words && (w & 0x40) ? 1 : 0,
                    words && (w & 0x80) ? 1 : 0};
    const int64_t C = u.channels, px = C * int64_t(sizeof(T));
    const uint32_t pads = in.take(1);
    auto pad = [&](uint32_t p) { return (p & 3) == 3 ? 1 : int64_t(p & 3) * int64_t(sizeof(T)); };
    Image s(u.src.width, u.src.height, px, m, pad(pads), pads >> 2 & 1, 0, in);
    Image d(u.dst.width, u.dst.height, px, Margins{}, pad(pads >> 4), pads >> 6 & 1, 0, in);

    // What a nearest warp may write (the pixels of the source region), what
    // a linear one stays within (the range of the whole source and the
    // pixels in memory around it).
    int32_t rx = 0, ry = 0, rw = u.src.width, rh = u.src.height;
    if (u.road == Persp && !u.infinite) {
        rx = u.srcRoi.x;
        ry = u.srcRoi.y;
        rw = std::min(u.srcRoi.width, u.src.width - rx);
        rh = std::min(u.srcRoi.height, u.src.height - ry);
    }
    const bool constBorder = words && (w & 0xF) == 6;
    // The quadrangle set-up keeps no border value: its constant border is 0.
    T border[4];
    for (int c = 0; c < 4; ++c)
        border[c] = ownWarpBorderElem<T>(u.road == Quad ? 0.0 : u.borderValue[c]);
    // The cubic warps also read the in-memory pixels around the source.
    PixelSet<T> pixels{int(C)};
    for (int64_t y = -m.top; y < u.src.height + m.bottom; ++y)
        for (int64_t x = -m.left; x < u.src.width + m.right; ++x)
            pixels.add(s.at(x, y), x >= rx && x < rx + rw && y >= ry && y < ry + rh, true);
    if (constBorder)
        pixels.add(border, true, true);
    // A transform that moves the source point by more than 1e6 pixels per
    // destination pixel outruns the tolerance of the region tables (pixels
    // near the edge map far outside; the kernels clamp their reads, the
    // values are meaningless): no reference then.
    const WarpSpec w8 = ownWarpSpecLoad(spec.data());
    bool tame = true;
    for (int32_t y : {0, u.dst.height - 1})
        for (int32_t x : {0, u.dst.width - 1}) {
            auto at = [&](double X, double Y, double& sx, double& sy) {
                const double* g = w8.coeffs;
                const double q = w8.warpKind == 1 ? g[6] * X + g[7] * Y + g[8] : 1.0;
                sx = (g[0] * X + g[1] * Y + g[2]) / q;
                sy = (g[3] * X + g[4] * Y + g[5]) / q;
            };
            double x0, y0, x1, y1, x2, y2;
            at(x, y, x0, y0);
            at(x + 1, y, x1, y1);
            at(x, y + 1, x2, y2);
            for (const double dv : {x1 - x0, y1 - y0, x2 - x0, y2 - y0})
                tame = tame && std::fabs(dv) <= 1e6;
        }
    const bool checkNearest = u.interp == 0 && !u.smooth && tame;
    const bool checkRange = std::is_integral_v<T> && !u.smooth && tame &&
                            (u.interp == 1 || (u.interp == 2 && u.bc[0] == 1 && u.bc[1] == 0));
    const T* srcPtr = reinterpret_cast<const T*>(s.at(rx, ry));

    const uint32_t tiles = in.take(1) % 4 + 1;
    for (uint32_t t = 0; t < tiles; ++t) {
        const uint32_t sel = in.take(1);
        int32_t tx = 0, ty = 0, tw = u.dst.width, th = u.dst.height;
        switch (sel & 3) {
        case 1:
            tx = int32_t(in.range(1, 0, uint32_t(u.dst.width)));
            ty = int32_t(in.range(1, 0, uint32_t(u.dst.height)));
            tw = int32_t(in.range(1, 1, uint32_t(u.dst.width - tx)));
            th = int32_t(in.range(1, 1, uint32_t(u.dst.height - ty)));
            break;
        case 2:
            tx = int32_t(in.range(1, -2, uint32_t(u.dst.width + 4)));
            ty = int32_t(in.range(1, -2, uint32_t(u.dst.height + 4)));
            tw = int32_t(in.range(1, -2, uint32_t(u.dst.width + 6)));
            th = int32_t(in.range(1, -2, uint32_t(u.dst.height + 6)));
            break;
        case 3: // cut by the destination's right or bottom edge
            tx = int32_t(in.range(1, 0, uint32_t(u.dst.width)));
            ty = int32_t(in.range(1, 0, uint32_t(u.dst.height)));
            tw = u.dst.width - tx + int32_t(in.take(1) % 3);
            th = u.dst.height - ty + int32_t(in.take(1) % 3);
            break;
        default:
            break;
        }
        // The export: the spec's road, the other road, or another form.
        const uint32_t pick = sel >> 2 & 3;
        int ei = u.interp == 3 ? 0 : u.interp, el = u.layout;
        bool cross = pick == 2, mismatch = false;
        if (pick == 3) {
            if (sel & 0x10)
                ei = (ei + 1 + int(sel >> 5 & 1)) % 3;
            else
                el = (el + 1 + int(sel >> 5 & 1)) % 3;
            mismatch = true;
        }
        // Which calls must refuse the spec: an _L spec in a 32-bit export,
        // a perspective one in an affine export. The perspective exports
        // hand affine specs on to the affine ones.
        bool useL = false, usePersp = false;
        const bool havePersp = fm.persp[0][0] != nullptr;
        switch (u.road) {
        case Affine: usePersp = cross && havePersp; break;
        case AffineL:
            useL = !cross;
            mismatch = mismatch || cross;
            break;
        case Persp:
            usePersp = !cross;
            mismatch = mismatch || cross;
            break;
        case Quad:
            usePersp = (u.warpKind == 1) != cross && havePersp;
            mismatch = mismatch || (u.warpKind == 1 && !usePersp);
            break;
        }

        const bool inside = tx >= 0 && ty >= 0 && tx < u.dst.width && ty < u.dst.height;
        const int32_t cw = inside ? std::max(0, std::min(tw, u.dst.width - tx)) : 0;
        const int32_t ch = inside ? std::max(0, std::min(th, u.dst.height - ty)) : 0;
        T* dstPtr = reinterpret_cast<T*>(inside ? d.at(tx, ty) : d.origin());

        // The work buffer the query reports for the tile (64 bytes when it
        // refuses: the call must then refuse too or need none).
        int64_t bufSize = 64;
        const RoiSize qz = sizeAsked ? RoiSize{u.dst.width + 2, u.dst.height} : RoiSize{tw, th};
        if (useL) {
            int64_t b = 0;
            if (zyliWarpGetBufferSize_L(ps, {qz.width, qz.height}, &b) >= 0)
                bufSize = b;
        } else {
            int32_t b = 0;
            if (zyliWarpGetBufferSize(ps, qz, &b) >= 0)
                bufSize = b;
        }
        if (bufSize < 0 || bufSize > (1 << 20))
            abort();
        Guarded buf(size_t(bufSize), sel >> 6);

        std::vector<uint8_t> before;
        for (int32_t y = 0; y < ch; ++y)
            before.insert(before.end(), d.at(tx, ty + y), d.at(tx, ty + y) + cw * px);

        StatusCode st;
        if (useL)
            st = fm.affineL[ei][el](srcPtr, s.step(), dstPtr, d.step(), RoiPointL{tx, ty}, RoiSizeL{tw, th}, ps,
                                    buf.data());
        else if (usePersp)
            st = fm.persp[ei][el](srcPtr, int(s.step()), dstPtr, int(d.step()), RoiPoint{tx, ty}, RoiSize{tw, th}, ps,
                                  buf.data());
        else
            st = fm.affine[ei][el](srcPtr, int(s.step()), dstPtr, int(d.step()), RoiPoint{tx, ty}, RoiSize{tw, th}, ps,
                                   buf.data());
        if (mismatch && st >= 0 && st != StatusWarnNoOperation)
            abort();
        const bool written = st >= 0 && st != StatusWarnNoOperation && is != StatusWarnNoIntersection && cw > 0 &&
                             ch > 0;
        d.checkRect(written, tx, ty, cw, ch);
        s.check(false);
        buf.checkGuards();
        spec.checkGuards();
        if (std::memcmp(spec.data(), specBefore.data(), spec.size()) != 0)
            abort();
        if (written && (checkNearest || checkRange)) {
            for (int32_t y = 0; y < ch; ++y)
                for (int32_t x = 0; x < cw; ++x) {
                    const uint8_t* p = d.at(tx + x, ty + y);
                    if (std::memcmp(p, before.data() + (y * cw + x) * px, size_t(px)) == 0)
                        continue;
                    if ((checkNearest && !pixels.has(p)) || (checkRange && !pixels.inRange(p)))
                        abort();
                }
        }
        d.rebase();
    }
    return 0;
}

// The geometry queries: outputs exactly their size inside guards, inputs
// unchanged, nothing written on a refusal (a quadrangle or bound is still
// written with -56).
int runGeometry(Reader& in)
{
    const uint32_t which = in.take(1) % 18;
    RoiRect r{int32_t(in.range(1, -2, 30)), int32_t(in.range(1, -2, 30)), int32_t(in.range(1, -1, 30)),
              int32_t(in.range(1, -1, 30))};
    if (in.take(1) == 0xFF)
        r = {int32_t(in.take(4)), int32_t(in.take(4)), int32_t(in.take(4)), int32_t(in.take(4))};
    const RoiRectL rl{r.x + (int64_t(in.take(1) & 1) << 32), r.y, r.width, r.height};
    double numbers[9];
    for (double& v : numbers)
        v = number(in, -4, 4);
    double quad[8];
    quadrangle(in, 30, 30, quad);
    // Exactly the coefficients each query reads: 2x3, 2x4 or 3x3 (three
    // plain numbers for the rotations).
    const size_t nIn = which < 8 ? 6 : which < 11 ? 8 : which < 14 ? 9 : 3;
    Guarded input(nIn * sizeof(double)), q(sizeof quad);
    std::memcpy(input.data(), numbers, input.size());
    std::memcpy(q.data(), quad, sizeof quad);
    const auto* c = reinterpret_cast<const double*>(input.data());
    const auto* qin = reinterpret_cast<const double(*)[2]>(q.data());
    static constexpr size_t kOut[18] = {64, 64, 32, 32, 48, 48, 16, 32, 64, 32, 64, 64, 32, 72, 8, 8, 48, 48};
    Guarded out(kOut[which]), out2(8);
    auto* o = reinterpret_cast<double*>(out.data());
    auto* oq = reinterpret_cast<double(*)[2]>(out.data());
    const RoiSize size{int32_t(in.range(1, -1, 40)), int32_t(in.range(1, -1, 40))};
    const RoiPoint off{int32_t(in.range(1, -1, 40)), int32_t(in.range(1, -1, 40))};
    const RoiSize tile{int32_t(in.range(1, -1, 40)), int32_t(in.range(1, -1, 40))};
    const int32_t dir = int32_t(in.take(1) % 3);
    const std::vector<uint8_t> outBefore(out.data(), out.data() + out.size());
    StatusCode st = StatusOk;
    bool quadOut = false;
    switch (which) {
    case 0: st = zyliGetAffineQuad(r, oq, reinterpret_cast<const double(*)[3]>(c)), quadOut = true; break;
    case 1: st = zyliGetAffineQuad_L(rl, oq, reinterpret_cast<const double(*)[3]>(c)), quadOut = true; break;
    case 2: st = zyliGetAffineBound(r, oq, reinterpret_cast<const double(*)[3]>(c)), quadOut = true; break;
    case 3: st = zyliGetAffineBound_L(rl, oq, reinterpret_cast<const double(*)[3]>(c)), quadOut = true; break;
    case 4: st = zyliGetAffineTransform(r, qin, reinterpret_cast<double(*)[3]>(o)); break;
    case 5: st = zyliGetAffineTransform_L(rl, qin, reinterpret_cast<double(*)[3]>(o)); break;
    case 6:
        st = zyliGetAffineSrcRoi(size, reinterpret_cast<const double(*)[3]>(c), dir, off, tile,
                                 reinterpret_cast<RoiRect*>(o));
        break;
    case 7:
        st = zyliGetAffineSrcRoi_L({size.width, size.height}, reinterpret_cast<const double(*)[3]>(c), dir,
                                   {off.x, off.y}, {tile.width, tile.height}, reinterpret_cast<RoiRectL*>(o));
        break;
    case 8: st = zyliGetBilinearQuad(r, oq, reinterpret_cast<const double(*)[4]>(c)), quadOut = true; break;
    case 9: st = zyliGetBilinearBound(r, oq, reinterpret_cast<const double(*)[4]>(c)), quadOut = true; break;
    case 10: st = zyliGetBilinearTransform(r, qin, reinterpret_cast<double(*)[4]>(o)); break;
    case 11: st = zyliGetPerspectiveQuad(r, oq, reinterpret_cast<const double(*)[3]>(c)), quadOut = true; break;
    case 12: st = zyliGetPerspectiveBound(r, oq, reinterpret_cast<const double(*)[3]>(c)), quadOut = true; break;
    case 13: st = zyliGetPerspectiveTransform(r, qin, reinterpret_cast<double(*)[3]>(o)); break;
    case 14: st = zyliGetRotateShift(c[0] * 10, c[1] * 10, c[2] * 100, o, reinterpret_cast<double*>(out2.data())); break;
    case 15: st = zyliGetRotateShift_L(c[0] * 10, c[1] * 10, c[2] * 100, o, reinterpret_cast<double*>(out2.data())); break;
    case 16: st = zyliGetRotateTransform(c[0] * 100, c[1] * 10, c[2] * 10, reinterpret_cast<double(*)[3]>(o)); break;
    default: st = zyliGetRotateTransform_L(c[0] * 100, c[1] * 10, c[2] * 10, reinterpret_cast<double(*)[3]>(o)); break;
    }
    out.checkGuards();
    out2.checkGuards();
    input.checkGuards();
    q.checkGuards();
    if (std::memcmp(input.data(), numbers, input.size()) != 0 || std::memcmp(q.data(), quad, sizeof quad) != 0)
        abort();
    if (st < 0 && !(quadOut && st == StatusBadMetrics) && std::memcmp(out.data(), outBefore.data(), out.size()) != 0)
        abort();
    // The source part a destination rectangle needs lies in the source.
    if ((which == 6 || which == 7) && st == StatusOk && size.width > 0 && size.height > 0) {
        int64_t v[4];
        if (which == 6) {
            RoiRect rr;
            std::memcpy(&rr, out.data(), sizeof rr);
            v[0] = rr.x, v[1] = rr.y, v[2] = rr.width, v[3] = rr.height;
        } else {
            std::memcpy(v, out.data(), sizeof v);
        }
        if (v[0] < 0 || v[1] < 0 || v[2] < 1 || v[3] < 1 || v[0] + v[2] > size.width || v[1] + v[3] > size.height)
            abort();
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.take(1) % 6) {
    case 0: return run(k8u, in);
    case 1: return run(k16u, in);
    case 2: return run(k16s, in);
    case 3: return run(k32f, in);
    case 4: return run(k64f, in);
    default: return runGeometry(in);
    }
}
