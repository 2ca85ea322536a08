// Demosaicing on any image size, region, Bayer code and steps: bilinear
// with directional green (8u, 16u), VNG (8u, 16u, 32-bit and _L forms, with
// or without channel factors) and adaptive homogeneity-directed (8u, 16u,
// in a work buffer of exactly the 30 rows its size rule gives). Regions lie
// inside, overhang, start before or lie wholly outside the image, or are
// empty; the codes include bad ones and the _L forms sizes past 2^31 - 1.
// The source ends at its buffer's last byte, the destination spans exactly
// the pixels the export may write (the clipped region, or for VNG the whole
// region); every buffer is guarded (guarded.h). The status must follow the
// checks; a refused call writes nothing; and a pixel's colours must not
// depend on the region that contains it (bilinear and VNG, checked against
// a call on the whole image).
// fuzz-links: zylcolor
#include "zylcolor.h"

#include "frame/guarded.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

enum Method { Bilinear, Vng, VngL, Ahd, MethodCount };

[[noreturn]] void fail(const char* what, int method, int elem, int st, int want)
{
    std::fprintf(stderr, "demosaic method %d, %d-byte samples: %s (status %d, expected %d)\n", method, elem, what,
                 st, want);
    abort();
}

// The destination rectangle of a call, in image coordinates, and the
// channels a pixel has.
struct Out {
    int64_t x, y, w, h;
};

Out outOf(Method m, RoiRect r, int64_t W, int64_t H)
{
    if (m == Vng || m == VngL)
        return {r.x, r.y, std::max<int64_t>(0, r.width), std::max<int64_t>(0, r.height)};
    if (m == Bilinear) {
        // Clipped at the right and bottom edges; an origin outside the image
        // leaves nothing to write.
        if (r.x < 0 || r.y < 0 || r.x >= W || r.y >= H)
            return {r.x, r.y, 0, 0};
        return {r.x, r.y, std::max<int64_t>(0, std::min<int64_t>(r.width, W - r.x)),
                std::max<int64_t>(0, std::min<int64_t>(r.height, H - r.y))};
    }
    // A negative origin moves into the image without shortening the region.
    const int64_t x = std::max<int64_t>(r.x, 0), y = std::max<int64_t>(r.y, 0);
    const int64_t w = int64_t(r.width) + std::min<int64_t>(0, W - (x + r.width));
    const int64_t h = int64_t(r.height) + std::min<int64_t>(0, H - (y + r.height));
    return {x, y, std::max<int64_t>(0, w), std::max<int64_t>(0, h)};
}

template <class T>
StatusCode call(Method m, const T* src, RoiRect r, RoiSize size, int32_t srcStep, const float* factors, T* dst,
                int32_t dstStep, int32_t grid, T* tmp, int32_t tmpStep, int32_t reserved, bool huge)
{
    constexpr bool k8 = sizeof(T) == 1;
    switch (m) {
    case Bilinear:
        if constexpr (k8)
            return zyliCFAToRGB_8u_C1C3R(src, r, size, srcStep, dst, dstStep, grid, reserved);
        else
            return zyliCFAToRGB_16u_C1C3R(src, r, size, srcStep, dst, dstStep, grid, reserved);
    case Vng:
        if constexpr (k8)
            return zyliCFAToBGRA_VNG_8u_C1C4R(src, r, size, srcStep, factors, dst, dstStep, grid);
        else
            return zyliCFAToBGRA_VNG_16u_C1C4R(src, r, size, srcStep, factors, dst, dstStep, grid);
    case VngL: {
        RoiRectL rl{r.x, r.y, r.width, r.height};
        RoiSizeL sl{size.width, size.height};
        // A size past 2^31 - 1 is refused before anything is read.
        if (huge) {
            const int64_t big = int64_t(1) << 31;
            switch (reserved & 3) {
            case 0: rl.width = big; break;
            case 1: rl.height = big + 5; break;
            case 2: sl.width = big; break;
            default: sl.height = std::numeric_limits<int64_t>::max(); break;
            }
        }
        if constexpr (k8)
            return zyliCFAToBGRA_VNG_8u_C1C4R_L(src, rl, sl, srcStep, factors, dst, dstStep, grid);
        else
            return zyliCFAToBGRA_VNG_16u_C1C4R_L(src, rl, sl, srcStep, factors, dst, dstStep, grid);
    }
    default:
        if constexpr (k8)
            return zyliDemosaicAHD_8u_C1C3R(src, r, size, srcStep, dst, dstStep, grid, tmp, tmpStep);
        else
            return zyliDemosaicAHD_16u_C1C3R(src, r, size, srcStep, dst, dstStep, grid, tmp, tmpStep);
    }
}

template <class T>
int run(Method m, Reader& in)
{
    constexpr int64_t e = int64_t(sizeof(T));
    const int64_t ch = m == Vng || m == VngL ? 4 : 3;
    const uint32_t shape = in.take(1);
    const RoiSize size{int32_t(in.range(1, shape & 0x80 ? -1 : 1, shape & 0x40 ? 70 : 24)),
                       int32_t(in.range(1, shape & 0x20 ? -1 : 1, 24))};
    const int64_t W = std::max<int32_t>(0, size.width), H = std::max<int32_t>(0, size.height);
    // Regions: mostly inside, sometimes overhanging, outside or empty.
    RoiRect r;
    if (shape & 0x10) {
        r = {int32_t(in.range(1, -4, uint32_t(W + 8))), int32_t(in.range(1, -4, uint32_t(H + 8))),
             int32_t(in.range(1, -2, uint32_t(W + 8))), int32_t(in.range(1, -2, uint32_t(H + 8)))};
    } else {
        r.x = int32_t(in.range(1, 0, uint32_t(W ? W : 1)));
        r.y = int32_t(in.range(1, 0, uint32_t(H ? H : 1)));
        r.width = int32_t(in.range(1, 1, uint32_t(W - r.x > 0 ? W - r.x : 1)));
        r.height = int32_t(in.range(1, 1, uint32_t(H - r.y > 0 ? H - r.y : 1)));
    }
    const uint32_t opts = in.take(1);
    int32_t grid = int32_t(opts & 3);
    if ((opts & 0x1C) == 0x1C)
        grid = int32_t(in.take(4));
    const bool up = opts & 0x20;
    const bool huge = m == VngL && (opts & 0xC0) == 0xC0;
    const int32_t reserved = int32_t(in.take(4));

    // Steps are whole elements: a 16u step acts as its even part.
    const uint32_t pads = in.take(1);
    Image src(W, H, e, Margins{}, H > 1 ? int64_t(pads & 7) * e : 0, up && H > 0, 0, in);
    const Out o = outOf(m, r, W, H);
    Image dst(o.w, o.h, ch * e, Margins{}, o.h > 1 ? int64_t(pads >> 3 & 7) * e : 0, (pads & 0x40) && o.h > 0, 0,
              in);

    // Factors: none, or three from a small set of values.
    std::unique_ptr<Guarded> factors;
    if (m == Vng || m == VngL) {
        const uint32_t f = in.take(1);
        if (f & 0x80) {
            static constexpr float kValues[8] = {1.0f, 0.5f, 2.0f, 0.0f, -1.0f, 1e30f, 255.5f, 0.999f};
            factors = std::make_unique<Guarded>(12);
            for (int k = 0; k < 3; ++k) {
                float v = kValues[(f >> (2 * k)) & 7];
                if ((f & 0x40) && k == 1)
                    v = std::numeric_limits<float>::quiet_NaN();
                std::memcpy(factors->data() + 4 * k, &v, 4);
            }
        }
    }
    // The work buffer: 30 rows of the clipped width plus 6 elements.
    const int64_t tmpRow = (o.w + 6) * e;
    const int64_t tmpStep = tmpRow + int64_t(in.take(1) % 4) * e;
    Guarded tmp(m == Ahd ? size_t(29 * tmpStep + tmpRow) : 0, 0);

    const uint32_t nul = in.take(1);
    const T* sp = reinterpret_cast<const T*>(src.origin());
    T* dp = reinterpret_cast<T*>(dst.origin());
    if (nul >= 0xF0 && (nul & 1))
        sp = nullptr;
    else if (nul >= 0xF0)
        dp = nullptr;

    int want = StatusOk;
    if (!sp || !dp)
        want = StatusNullPointer;
    else if (huge)
        want = StatusSizeOverflow;
    else if (size.width < (m == Bilinear ? 2 : 5) || size.height < (m == Bilinear ? 2 : 5))
        want = StatusBadSize;
    else if (uint32_t(grid) > 3)
        want = StatusBadArgument;

    const float* fp = factors ? reinterpret_cast<const float*>(factors->data()) : nullptr;
    const StatusCode st = call<T>(m, sp, r, size, int32_t(src.step()), fp, dp, int32_t(dst.step()), grid,
                                  reinterpret_cast<T*>(tmp.data()), int32_t(tmpStep), reserved, huge);
    // A bilinear region that starts outside the image or is empty before
    // clipping is not converted; any status may say so.
    const bool open = m == Bilinear && want == StatusOk &&
        (r.x < 0 || r.y < 0 || r.x >= size.width || r.y >= size.height || r.width < 1 || r.height < 1);
    if (st != want && !open)
        fail("status", m, int(e), st, want);
    src.check(false);
    dst.check(st == StatusOk);
    tmp.checkGuards();
    if (factors)
        factors->checkGuards();
    // The adaptive choice breaks ties by the previous pixel of the piece's
    // row, so its pixels may depend on the region.
    if (st != StatusOk || o.w == 0 || o.h == 0 || m == Ahd)
        return 0;

    // The same pixels from a call on the whole image.
    Out whole = outOf(m, RoiRect{0, 0, size.width, size.height}, W, H);
    std::vector<T> ref(size_t(whole.w * whole.h * ch));
    if (call<T>(m, sp, RoiRect{0, 0, size.width, size.height}, size, int32_t(src.step()), fp, ref.data(),
                int32_t(W * ch * e), grid, nullptr, 0, reserved, false) != StatusOk)
        fail("whole image refused", m, int(e), st, want);
    // VNG copies its margin from the region's interpolated pixels: only a
    // region whose inner area is not empty gives every pixel its colours.
    if ((m == Vng || m == VngL) &&
        (std::max<int64_t>(r.x, 2) > std::min<int64_t>(int64_t(r.x) + r.width - 1, W - 3) ||
         std::max<int64_t>(r.y, 2) > std::min<int64_t>(int64_t(r.y) + r.height - 1, H - 3)))
        return 0;
    for (int64_t j = 0; j < o.h; ++j)
        for (int64_t i = 0; i < o.w; ++i) {
            const int64_t ix = o.x + i, iy = o.y + j;
            if (ix < 0 || iy < 0 || ix >= W || iy >= H)
                continue;
            const T* got = reinterpret_cast<const T*>(dst.at(i, j));
            const T* want3 = ref.data() + (iy * W + ix) * ch;
            for (int k = 0; k < 3; ++k)
                if (got[k] != want3[k])
                    fail("colours depend on the region", m, int(e), st, want);
        }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint32_t pick = in.take(1);
    const Method m = Method(pick % MethodCount);
    return pick & 0x80 ? run<uint16_t>(m, in) : run<uint8_t>(m, in);
}
