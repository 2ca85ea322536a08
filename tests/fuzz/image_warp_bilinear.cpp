// The bilinear warps (forward, backward and quadrangle to quadrangle) on
// every type and layout, any interpolation word (with the edge pass),
// source and destination regions (inside, overhanging, outside, negative,
// too small), transforms whose cross terms are zero (the affine road) or
// not, from ordinary shapes to near-singular, NaN, infinite and huge
// coefficients, and quadrangles that are points, lines or bow ties. The work
// buffer is exactly what the matching size query reports (64 bytes when it
// reports none); the source and destination are guarded (guarded.h): the
// destination changes only inside its region and only on success, the
// source never. Pixels written by the nearest warp are source pixels; the
// linear warp of integer images stays within the source's range.
// fuzz-links: image/warp image/remap signal/scalar signal/memory
#include "zylimage.h"

#include "frame/guarded.h"
#include "frame/pixel_set.h"
#include "frame/values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::number;
using zylfuzz::PixelSet;
using zylfuzz::quadrangle;
using zylfuzz::Reader;

template <class T>
using Warp = StatusCode (*)(const T*, RoiSize, int, RoiRect, T*, int, RoiRect, const double[2][4], int, uint8_t*);
template <class T>
using QuadWarp = StatusCode (*)(const T*, RoiSize, int, RoiRect, const double[4][2], T*, int, RoiRect,
                                const double[4][2], int, uint8_t*);

template <class T>
struct Forms {
    Warp<T> forward[3], back[3];
    QuadWarp<T> quad[3];
};

const Forms<uint8_t> k8u{{zyliWarpBilinear_8u_C1R, zyliWarpBilinear_8u_C3R, zyliWarpBilinear_8u_C4R},
                         {zyliWarpBilinearBack_8u_C1R, zyliWarpBilinearBack_8u_C3R, zyliWarpBilinearBack_8u_C4R},
                         {zyliWarpBilinearQuad_8u_C1R, zyliWarpBilinearQuad_8u_C3R, zyliWarpBilinearQuad_8u_C4R}};
const Forms<uint16_t> k16u{{zyliWarpBilinear_16u_C1R, zyliWarpBilinear_16u_C3R, zyliWarpBilinear_16u_C4R},
                           {zyliWarpBilinearBack_16u_C1R, zyliWarpBilinearBack_16u_C3R, zyliWarpBilinearBack_16u_C4R},
                           {zyliWarpBilinearQuad_16u_C1R, zyliWarpBilinearQuad_16u_C3R, zyliWarpBilinearQuad_16u_C4R}};
const Forms<float> k32f{{zyliWarpBilinear_32f_C1R, zyliWarpBilinear_32f_C3R, zyliWarpBilinear_32f_C4R},
                        {zyliWarpBilinearBack_32f_C1R, zyliWarpBilinearBack_32f_C3R, zyliWarpBilinearBack_32f_C4R},
                        {zyliWarpBilinearQuad_32f_C1R, zyliWarpBilinearQuad_32f_C3R, zyliWarpBilinearQuad_32f_C4R}};

constexpr int32_t kChannels[3] = {1, 3, 4};
constexpr int32_t kInterp[8] = {1, 2, 4, 6, 1, 2, 3, 0};

// Bilinear coefficients {c00, c01, c02, c03; c10, c11, c12, c13}: x' = c00 xy
// + c01 x + c02 y + c03 (y' alike), with zero cross terms (the affine road)
// or not.
void coefficients(Reader& in, double* c)
{
    const uint32_t form = in.take(1) % 4;
    if (form == 3) {
        for (int i = 0; i < 8; ++i)
            c[i] = number(in, -3, 3);
        return;
    }
    const double sx = number(in, -3, 3), sh = number(in, -1, 1), sv = number(in, -1, 1), sy = number(in, -3, 3);
    const double tx = number(in, -20, 20), ty = number(in, -20, 20);
    // A small cross term keeps the mapped shape convex over small images.
    const double kx = form == 0 ? 0 : number(in, -0.05, 0.05), ky = form == 0 ? 0 : number(in, -0.05, 0.05);
    const double v[8] = {kx, sx, sh, tx, form == 2 ? 0 : ky, sv, sy, ty};
    std::memcpy(c, v, sizeof v);
}



RoiRect region(Reader& in, int32_t span)
{
    return {int32_t(in.range(1, -1, uint32_t(span / 2 + 2))), int32_t(in.range(1, -1, uint32_t(span / 2 + 2))),
            int32_t(in.range(1, -1, uint32_t(span + 4))), int32_t(in.range(1, -1, uint32_t(span + 4)))};
}

template <class T>
int run(const Forms<T>& fm, Reader& in)
{
    const uint32_t how = in.take(1);
    const int family = int((how & 0x7F) % 3), layout = int((how & 0x7F) / 3 % 3);
    const bool flagEdge = how >> 7 & 1;
    const int32_t interp = kInterp[in.take(1) & 7] | int32_t(flagEdge ? 0x80000000u : 0);
    const RoiSize src{int32_t(in.range(1, 1, 20)), int32_t(in.range(1, 1, 20))};
    const RoiRect srcRoi = region(in, 20);
    const RoiRect dstRoi = region(in, 16);
    double c[8], sq[8], dq[8];
    coefficients(in, c);
    quadrangle(in, src.width, src.height, sq);
    quadrangle(in, std::max(dstRoi.x + dstRoi.width, 1), std::max(dstRoi.y + dstRoi.height, 1), dq);
    Guarded cm(sizeof c), sqm(sizeof sq), dqm(sizeof dq);
    std::memcpy(cm.data(), c, sizeof c);
    std::memcpy(sqm.data(), sq, sizeof sq);
    std::memcpy(dqm.data(), dq, sizeof dq);
    const auto* coeffs = reinterpret_cast<const double(*)[4]>(cm.data());
    const auto* srcQuad = reinterpret_cast<const double(*)[2]>(sqm.data());
    const auto* dstQuad = reinterpret_cast<const double(*)[2]>(dqm.data());

    int32_t bufSize = -1;
    const StatusCode qs = family == 2
                              ? zyliWarpBilinearQuadGetBufferSize(src, srcRoi, srcQuad, dstRoi, dstQuad, interp, &bufSize)
                              : zyliWarpBilinearGetBufferSize(src, srcRoi, dstRoi, family, coeffs, interp, &bufSize);
    if (qs == StatusOk && (bufSize < 0 || bufSize > (1 << 20)))
        abort();
    const uint32_t pads = in.take(1);
    Guarded buf(qs == StatusOk ? size_t(bufSize) : 64, pads >> 6);

    // The whole source; the destination from pixel (0, 0) to the region's end.
    const int64_t C = kChannels[layout], px = C * int64_t(sizeof(T));
    const bool up = (pads & 0x30) == 0x30;
    Image s(src.width, src.height, px, Margins{}, int64_t(pads & 3) * int64_t(sizeof(T)), up, 0, in);
    const int32_t dw = std::max(dstRoi.x + dstRoi.width, 1), dh = std::max(dstRoi.y + dstRoi.height, 1);
    Image d(dw, dh, px, Margins{}, int64_t(pads >> 2 & 3) * int64_t(sizeof(T)), false, 0, in);

    std::vector<uint8_t> before;
    for (int32_t y = 0; y < dh; ++y)
        before.insert(before.end(), d.at(0, y), d.at(0, y) + dw * px);
    const T* sp = reinterpret_cast<const T*>(s.origin());
    T* dp = reinterpret_cast<T*>(d.origin());
    StatusCode st;
    if (family == 2)
        st = fm.quad[layout](sp, src, int(s.step()), srcRoi, srcQuad, dp, int(d.step()), dstRoi, dstQuad, interp,
                             buf.data());
    else
        st = (family == 0 ? fm.forward : fm.back)[layout](sp, src, int(s.step()), srcRoi, dp, int(d.step()), dstRoi,
                                                          coeffs, interp, buf.data());
    // Only a warp that ran writes, and only inside the destination region;
    // a warp that runs has a buffer size its query reports.
    const bool written = st == StatusOk;
    if (written && qs != StatusOk)
        abort();
    if (written && (dstRoi.x < 0 || dstRoi.y < 0 || dstRoi.width < 1 || dstRoi.height < 1))
        abort();
    if (written)
        d.checkRect(true, dstRoi.x, dstRoi.y, dstRoi.width, dstRoi.height);
    else
        d.check(false);
    s.check(false);
    buf.checkGuards();
    cm.checkGuards();
    sqm.checkGuards();
    dqm.checkGuards();
    if (std::memcmp(cm.data(), c, sizeof c) != 0 || std::memcmp(sqm.data(), sq, sizeof sq) != 0 ||
        std::memcmp(dqm.data(), dq, sizeof dq) != 0)
        abort();

    // The linear rows trust the points they get to lie in the source; a
    // transform with huge coefficients puts them anywhere (the values are
    // then meaningless, the reads stay clamped).
    bool tame = true;
    for (const double v : c)
        tame = tame && std::fabs(v) <= 1e3;
    for (int i = 0; i < 8; ++i)
        tame = tame && std::fabs(sq[i]) <= 1e3 && std::fabs(dq[i]) <= 1e3;
    const int32_t kind = interp & 0x7FFFFFFF;
    const bool nearest = kind == 1, linear = kind == 2 && std::is_integral_v<T> && tame;
    if (!written || flagEdge || !(nearest || linear))
        return 0;
    PixelSet<T> pixels{int(C)};
    for (int32_t y = 0; y < src.height; ++y)
        for (int32_t x = 0; x < src.width; ++x)
            pixels.add(s.at(x, y), true, true);
    for (int32_t y = dstRoi.y; y < dstRoi.y + dstRoi.height; ++y)
        for (int32_t x = dstRoi.x; x < dstRoi.x + dstRoi.width; ++x) {
            const uint8_t* p = d.at(x, y);
            if (std::memcmp(p, before.data() + (int64_t(y) * dw + x) * px, size_t(px)) != 0 &&
                ((nearest && !pixels.has(p)) || (linear && !pixels.inRange(p))))
                abort();
        }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.take(1) % 3) {
    case 0: return run(k8u, in);
    case 1: return run(k16u, in);
    default: return run(k32f, in);
    }
}
