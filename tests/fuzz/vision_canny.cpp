// Canny edges from derivative images (16s and 32f, with 32- and 64-bit
// sizes, both norms) and from 8-bit images with a border (both filters and
// masks, every accepted border word and others, the sides marked in memory
// read from margins exactly as deep as the mask reaches, regions smaller
// than the mask): derivatives that are flat, noisy, extreme or (float) NaN
// and infinite, thresholds equal, reversed, negative, NaN or huge, work
// buffers of exactly the reported size at any misalignment. Checks: the
// sources are unchanged, the mask holds only 0 and 255 and nothing beyond
// it is written, and a refused call writes nothing.
// fuzz-links: vision/canny image/gradient image/border image/move signal/memory signal/scalar
#include "zylvision.h"

#include "frame/vision_kit.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

// The border engines ask the gradient vectors for magnitudes and their own
// direction codes, never for angles: the vector-math dispatcher behind the
// angles is left out of this program (it would bring the whole vector-math
// library into the instrumented build), and reaching it is a fault of this
// target.
StatusCode ownsVmCallAtan2_32f_A21(const float*, const float*, float*, int32_t)
{
    abort();
}

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

float takeThreshold(Reader& in)
{
    const uint32_t b = in.take(1);
    if (b >= 0xF8) {
        const float k[] = {kNaN, kInf, -1.0f, 0.0f, 3e9f, -0.0f, 1e30f, 65536.0f};
        return k[b & 7];
    }
    return float(b) * 2.0f;
}

// The mask holds only 0 and 255.
void checkMask(Image& dst, RoiSize roi)
{
    for (int32_t y = 0; y < roi.height; ++y)
        for (int32_t x = 0; x < roi.width; ++x) {
            const uint8_t v = *dst.at(x, y);
            if (v != 0 && v != 255)
                abort();
        }
}

template <class T>
int runDeriv(Reader& in, bool wide)
{
    constexpr int64_t e = sizeof(T);
    const RoiSize roi{int32_t(1 + in.take(1) % 48), int32_t(1 + in.take(1) % 32)};
    const float lo = takeThreshold(in), hi = takeThreshold(in);
    int32_t norm = (in.take(1) & 1) ? 4 : 2;
    const uint32_t o = in.take(1);
    if ((o & 0x0F) == 0x0F)
        norm = int32_t(in.take(1) % 8);
    const uint32_t pattern = in.take(1);
    auto value = [&]() -> T {
        const uint32_t b = in.take(2);
        if constexpr (std::is_floating_point_v<T>) {
            if ((pattern & 3) == 3 && (b >> 12) == 0xF) {
                const float k[] = {kNaN, kInf, -kInf, 3e38f, -3e38f, 1e-40f, -0.0f, 1e20f};
                return k[b & 7];
            }
            return float(int32_t(b & 0x7FF) - 1024) * ((pattern & 4) ? 0.125f : 1.0f);
        } else {
            if ((pattern & 3) == 3 && (b >> 12) == 0xF)
                return (b & 1) ? INT16_MAX : INT16_MIN;
            return int16_t(int32_t(b & 0x7FF) - 1024);
        }
    };
    auto dx = zylfuzz::imageOf<T>(roi.width, roi.height, 1, Margins{}, int64_t(o >> 4 & 3) * e, value);
    auto dy = zylfuzz::imageOf<T>(roi.width, roi.height, 1, Margins{}, int64_t(o >> 6 & 3) * e, value);
    auto dst = zylfuzz::imageOf<uint8_t>(roi.width, roi.height, 1, Margins{}, int64_t(in.take(1) % 5), [] { return uint8_t(0x77); });
    int64_t size = -1;
    if (wide) {
        if (zyliCannyGetSize_L(RoiSizeL{roi.width, roi.height}, &size) != StatusOk)
            abort();
    } else {
        int32_t s = -1;
        if (zyliCannyGetSize(roi, &s) != StatusOk)
            abort();
        size = s;
    }
    if (size != 16 * int64_t(roi.width) + int64_t(roi.width + 2) * (roi.height + 2) * 5 + 160)
        abort();
    Guarded buf(size_t(size), in.take(1) % 32);
    StatusCode st;
    if (wide) {
        const RoiSizeL r{roi.width, roi.height};
        if constexpr (std::is_floating_point_v<T>)
            st = zyliCanny_32f8u_C1R_L(reinterpret_cast<const float*>(dx->origin()), dx->step(),
                                       reinterpret_cast<const float*>(dy->origin()), dy->step(), dst->origin(),
                                       dst->step(), r, lo, hi, norm, buf.data());
        else
            st = zyliCanny_16s8u_C1R_L(reinterpret_cast<const int16_t*>(dx->origin()), dx->step(),
                                       reinterpret_cast<const int16_t*>(dy->origin()), dy->step(), dst->origin(),
                                       dst->step(), r, lo, hi, norm, buf.data());
    } else {
        if constexpr (std::is_floating_point_v<T>)
            st = zyliCanny_32f8u_C1R(reinterpret_cast<const float*>(dx->origin()), int32_t(dx->step()),
                                     reinterpret_cast<const float*>(dy->origin()), int32_t(dy->step()), dst->origin(),
                                     int32_t(dst->step()), roi, lo, hi, buf.data());
        else
            st = zyliCanny_16s8u_C1R(reinterpret_cast<const int16_t*>(dx->origin()), int32_t(dx->step()),
                                     reinterpret_cast<const int16_t*>(dy->origin()), int32_t(dy->step()), dst->origin(),
                                     int32_t(dst->step()), roi, lo, hi, buf.data());
    }
    dx->check(false);
    dy->check(false);
    buf.checkGuards();
    // Ordered comparisons: NaN thresholds pass.
    const bool valid = !(hi < lo) && !(lo < 0.0f) && (!wide || norm == 2 || norm == 4);
    if (zylfuzz::verdict(valid, st, *dst))
        checkMask(*dst, roi);
    return 0;
}

int runBorder(Reader& in)
{
    const uint32_t shape = in.take(1);
    RoiSize roi{int32_t(1 + in.take(1) % 48), int32_t(1 + in.take(1) % 32)};
    // Regions smaller than the mask take a bordered copy or the small engine.
    if (shape & 1)
        roi = RoiSize{int32_t(1 + in.take(1) % 6), int32_t(1 + in.take(1) % 6)};
    static constexpr int32_t kFilters[] = {2, 5, 2, 5, 2, 5, 0, 8};
    const int32_t filter = kFilters[in.take(1) % 8];
    static constexpr int32_t kMasks[] = {33, 55, 33, 55, 33, 55, 44, 0};
    const int32_t mask = kMasks[in.take(1) % 8];
    static constexpr int32_t kNorms[] = {2, 4, 2, 4, 2, 4, 1, 3};
    const int32_t norm = kNorms[in.take(1) % 8];
    const float lo = takeThreshold(in), hi = takeThreshold(in);
    // Mirroring is refused here.
    const int32_t border = zylfuzz::takeBorderWord(in);
    int32_t size = -1;
    const StatusCode gs = zyliCannyBorderGetSize(roi, filter, mask, norm, &size);
    const bool maskOk = mask == 33 || mask == 55;
    if ((gs == StatusOk) != maskOk)
        abort();
    const bool valid = maskOk && !(filter == 5 && mask == 55) && (filter == 2 || filter == 5) &&
                       (norm == 2 || norm == 4) && !(lo < 0.0f) && !(lo > hi) && zylfuzz::borderAccepted(border, false);
    if (gs == StatusOk && size > (1 << 22))
        return 0;
    const int64_t r = mask == 55 ? 2 : 1;
    const Margins m = valid ? zylfuzz::marginsOf(border, r, r) : Margins{};
    const uint32_t pattern = in.take(1);
    auto src = zylfuzz::imageOf<uint8_t>(roi.width, roi.height, 1, m, int64_t(in.take(1) % 5), [&] {
        const uint32_t v = in.take(1);
        return uint8_t((pattern & 1) ? ((v & 1) ? 220 : 30) : v);
    });
    auto dst = zylfuzz::imageOf<uint8_t>(roi.width, roi.height, 1, Margins{}, int64_t(in.take(1) % 5), [] { return uint8_t(0x77); });
    Guarded buf(size_t(gs == StatusOk ? size : 64), in.take(1) % 32);
    const StatusCode st = zyliCannyBorder_8u_C1R(src->origin(), int32_t(src->step()), dst->origin(), int32_t(dst->step()),
                                                 roi, filter, mask, border, uint8_t(in.take(1)), lo, hi, norm, buf.data());
    src->check(false);
    buf.checkGuards();
    if (zylfuzz::verdict(valid, st, *dst))
        checkMask(*dst, roi);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.take(1) % 5) {
    case 0: return runDeriv<int16_t>(in, false);
    case 1: return runDeriv<float>(in, false);
    case 2: return runDeriv<int16_t>(in, true);
    case 3: return runDeriv<float>(in, true);
    default: return runBorder(in);
    }
}
