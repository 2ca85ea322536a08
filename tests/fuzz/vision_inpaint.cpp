// Inpainting with any mask (empty, one pixel, touching the edges, dense),
// distance map (positive where the mask is set, or any values: zero,
// negative, NaN, infinite, positive outside the mask), radius (below 1,
// fractional, large, NaN, infinite), method flag, channel count and steps,
// hostile ones included. The state and work buffer are exactly the sizes
// reported and every buffer is guarded (guarded.h); a refused call writes
// nothing, and a filling call leaves every pixel outside the mask as the
// source has it.
// fuzz-links: vision/inpaint vision/morph vision/segment vision/frame image/border image/move signal/memory signal/vector
#include "zylvision.h"

#include "frame/guarded.h"
#include "frame/vision_pixels.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Plane;
using zylfuzz::Reader;

float takeRadius(Reader& in)
{
    const uint32_t k = in.take(1);
    if (k >= 0xF0) {
        static const float special[] = {std::numeric_limits<float>::quiet_NaN(),
                                        std::numeric_limits<float>::infinity(),
                                        -1.0f,
                                        0.999f,
                                        32767.9f,
                                        32768.0f,
                                        1e9f,
                                        0.0f};
        return special[k & 7];
    }
    return 1.0f + float(k % 48) / 8.0f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint32_t sel = in.take(1), hostile = in.take(1), pads = in.take(1);
    const bool three = sel & 1;
    const int32_t flag = (sel & 0x80) ? int32_t(int8_t(in.take(1))) : int32_t(sel >> 1 & 1);
    const float radius = takeRadius(in);
    const int64_t w = 1 + in.take(1) % 24, h = 1 + in.take(1) % 16;
    const int c = three ? 3 : 1;

    // The mask: a few blobs, single pixels, the edges or anything.
    Plane<uint8_t> mask(w, h, 1);
    const uint32_t mk = in.take(1) % 4;
    for (uint8_t& v : mask.v) {
        const uint32_t b = in.take(1);
        v = mk == 0 ? uint8_t(b < 16 ? 1 + b : 0) : mk == 1 ? uint8_t(b < 128 ? 0 : b) : mk == 2 ? 0 : uint8_t(b & 1);
    }
    // The distance map: positive over the mask (as a distance transform
    // gives it), or any values.
    Plane<float> dist(w, h, 1);
    const bool wildDist = sel & 0x40;
    for (int64_t i = 0; i < w * h; ++i)
        dist.v[size_t(i)] = wildDist ? zylfuzz::wildFloat(in) : mask.v[size_t(i)] ? 1.0f + float(in.take(1) % 16) / 4.0f : 0.0f;
    Plane<uint8_t> src(w, h, c), dst(w, h, c);
    zylfuzz::fillPlane(src, in, false);
    zylfuzz::fillPlane(dst, in, false);
    auto im = zylfuzz::imageOf(mask, int64_t(pads & 3));
    auto idist = zylfuzz::imageOf(dist, int64_t(pads >> 2 & 3) * 4);
    auto is = zylfuzz::imageOf(src, int64_t(pads >> 4 & 3));
    auto id = zylfuzz::imageOf(dst, int64_t(pads >> 6 & 3));
    const RoiSize roi{int32_t(w), int32_t(h)};

    Guarded sizes(8);
    int32_t* ps = reinterpret_cast<int32_t*>(sizes.data());
    const int32_t channels = (hostile & 0xFF) == 0xE0 ? int32_t(in.take(1) % 5) : c;
    const int32_t maskStep = (hostile & 0xFF) == 0xE1 ? int32_t(w - 1) : int32_t(im->step());
    const StatusCode gs = zyliInpaintGetSize(im->origin(), maskStep, roi, radius, flag, channels, ps, ps + 1);
    sizes.checkGuards();
    im->check(false);
    const bool goodArgs = radius >= 1.0f && (flag == 0 || flag == 1);
    StatusCode wantGs = maskStep < w ? StatusBadStep : !goodArgs ? StatusBadArgument
                        : channels != 1 && channels != 3 ? StatusUnsupportedParam
                                                         : StatusOk;
    bool any = false;
    for (uint8_t v : mask.v)
        any = any || v;
    // Radii whose neighbour table does not fit 32-bit sizes are refused.
    if (wantGs == StatusOk && any && radius >= 32768.0f)
        wantGs = StatusBadSize;
    const bool tooLarge = wantGs == StatusOk && any && radius > 1000.0f &&
                          (gs == StatusBadSize || gs == StatusSizeOverflow);
    if (gs != wantGs && !tooLarge)
        abort();
    if (gs != StatusOk || channels != c)
        return 0;
    const int32_t stateSize = ps[0], bufSize = ps[1];
    if (stateSize > (16 << 20) || bufSize > (16 << 20))
        return 0;
    if (stateSize < 192 || bufSize < 0 || (!any && (stateSize != 192 || bufSize != 0)))
        abort();
    Guarded state{size_t(stateSize)}, buf{size_t(bufSize)};
    Guarded handle(sizeof(InpaintState*));
    InpaintState** pp = reinterpret_cast<InpaintState**>(handle.data());
    const std::vector<uint8_t> handleBefore(handle.data(), handle.data() + handle.size());
    int32_t distStep = int32_t(idist->step());
    switch ((hostile & 0xF0) == 0xF0 ? hostile & 7 : 7) {
    case 0: distStep = int32_t(4 * w - 4); break;
    case 1: distStep += 2; break;
    default: break;
    }
    uint8_t* bufp = (hostile & 0xFF) == 0xF2 || bufSize == 0 ? nullptr : buf.data();
    StatusCode wantInit = distStep < 4 * w ? StatusBadStep : distStep % 4 ? StatusStepNotMultiple
                          : bufp == nullptr && any                 ? StatusNullPointer
                                                                   : StatusOk;
    const float* pd = reinterpret_cast<const float*>(idist->origin());
    const StatusCode is1 = three ? zyliInpaintInit_8u_C3R(pp, pd, distStep, im->origin(), int32_t(im->step()), roi,
                                                          radius, flag, state.data(), bufp)
                                 : zyliInpaintInit_8u_C1R(pp, pd, distStep, im->origin(), int32_t(im->step()), roi,
                                                          radius, flag, state.data(), bufp);
    state.checkGuards();
    buf.checkGuards();
    handle.checkGuards();
    idist->check(false);
    im->check(false);
    if (is1 != wantInit)
        abort();
    if (is1 != StatusOk) {
        if (std::memcmp(handle.data(), handleBefore.data(), handle.size()) != 0)
            abort();
        return 0;
    }
    if (*pp != reinterpret_cast<InpaintState*>(state.data()))
        abort();

    // Filling, now and then with hostile arguments.
    RoiSize r = roi;
    int32_t ss = int32_t(is->step()), ds = int32_t(id->step());
    uint8_t* fillBuf = bufp;
    switch ((hostile & 0xF0) == 0xD0 ? hostile & 7 : 7) {
    case 0: r.width = roi.width + 1; break;
    case 1: r.height = roi.height - 1; break;
    case 2: ss = int32_t(w * c) - 1; break;
    case 3: ds = 0; break;
    case 4: fillBuf = nullptr; break;
    default: break;
    }
    StatusCode wantFill = r.width < 1 || r.height < 1 || r.width != roi.width || r.height != roi.height ? StatusBadSize
                          : ss < w * c || ds < w * c                                                   ? StatusBadStep
                          : fillBuf == nullptr && any                                                  ? StatusNullPointer
                                                                                                       : StatusOk;
    // A state whose list came out empty fills nothing and needs no buffer.
    // A state of the other form is refused where it has pixels to fill
    // (their size differs); one whose list came out empty only copies. The
    // images of that call hold its own channel count (the one-channel values
    // in every channel, or the first channel of three), as a caller's would.
    const bool otherForm = (hostile & 0xFF) == 0xD5 && any;
    const bool fillThree = otherForm ? !three : three;
    const int fc = fillThree ? 3 : 1;
    Plane<uint8_t> osrc(w, h, fc), odst(w, h, fc);
    if (otherForm) {
        for (int64_t y = 0; y < h; ++y)
            for (int64_t x = 0; x < w; ++x)
                for (int e = 0; e < fc; ++e) {
                    osrc.at(x, y, e) = src.at(x, y, e % c);
                    odst.at(x, y, e) = dst.at(x, y, e % c);
                }
        is = zylfuzz::imageOf(osrc, int64_t(pads >> 4 & 3));
        id = zylfuzz::imageOf(odst, int64_t(pads >> 6 & 3));
        ss = int32_t(is->step());
        ds = int32_t(id->step());
    }
    const StatusCode st = fillThree ? zyliInpaint_8u_C3R(is->origin(), ss, id->origin(), ds, r, *pp, fillBuf)
                                    : zyliInpaint_8u_C1R(is->origin(), ss, id->origin(), ds, r, *pp, fillBuf);
    state.checkGuards();
    buf.checkGuards();
    is->check(false);
    // (Without any distances the list holds every masked pixel.)
    if (otherForm ? (wildDist ? st > 0 : st >= 0) : st != wantFill && !(wantFill == StatusNullPointer && st == StatusOk))
        abort();
    id->check(st == StatusOk);
    if (otherForm) {
        for (int64_t y = 0; st == StatusOk && y < h; ++y)
            if (std::memcmp(id->at(0, y), &osrc.at(0, y), size_t(w * fc)) != 0)
                abort();
        return 0;
    }
    if (st != StatusOk)
        return 0;
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
            if (!wildDist && !mask.at(x, y) && std::memcmp(id->at(x, y), &src.at(x, y), size_t(c)) != 0)
                abort();
    return 0;
}
