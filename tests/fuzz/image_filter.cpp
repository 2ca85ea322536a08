// The general filter with border on any kernel, region, border word and
// steps: the input picks an entry (every type and layout), the kernel's
// size, form (16-bit with divisor, float, double) and taps, the rounding
// word and an optional mode switch, the border word (the accepted kinds with
// any in-memory sides, or any other word) and its value, the region, the
// region the sizes are asked for (at least as large), and the row padding.
// The spec object and work buffer are exactly the sizes reported, the
// source holds exactly the rows and the in-memory margins the window
// reaches, and every buffer is guarded (guarded.h); a refused call must
// leave the destination untouched. The plain 64f convolution runs the same
// way with the caller's anchor and all surroundings in memory.
// fuzz-links: image/filter image/border image/move signal/memory
#include "zylimage.h"

#include "frame/guarded.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

struct Entry {
    int elemBytes;
    int channels;
    DataTypeCode dataType;
    StatusCode (*f)(const void*, int32_t, void*, int32_t, RoiSize, int32_t, const void*, const FilterBorderSpec*,
                    uint8_t*);
};

#define ZYLFUZZ_FB(T, name, dt, c)                                                                                   \
    Entry                                                                                                             \
    {                                                                                                                 \
        int(sizeof(T)), c, dt,                                                                                        \
            [](const void* s, int32_t ss, void* d, int32_t ds, RoiSize r, int32_t b, const void* v,                   \
               const FilterBorderSpec* sp, uint8_t* buf) {                                                            \
                return name(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r, b, static_cast<const T*>(v), sp, \
                            buf);                                                                                     \
            }                                                                                                         \
    }

const Entry kEntries[] = {
    ZYLFUZZ_FB(uint8_t, zyliFilterBorder_8u_C1R, DataType8u, 1),
    ZYLFUZZ_FB(uint8_t, zyliFilterBorder_8u_C3R, DataType8u, 3),
    ZYLFUZZ_FB(uint8_t, zyliFilterBorder_8u_C4R, DataType8u, 4),
    ZYLFUZZ_FB(int16_t, zyliFilterBorder_16s_C1R, DataType16s, 1),
    ZYLFUZZ_FB(int16_t, zyliFilterBorder_16s_C3R, DataType16s, 3),
    ZYLFUZZ_FB(int16_t, zyliFilterBorder_16s_C4R, DataType16s, 4),
    ZYLFUZZ_FB(uint16_t, zyliFilterBorder_16u_C1R, DataType16u, 1),
    ZYLFUZZ_FB(uint16_t, zyliFilterBorder_16u_C3R, DataType16u, 3),
    ZYLFUZZ_FB(uint16_t, zyliFilterBorder_16u_C4R, DataType16u, 4),
    ZYLFUZZ_FB(float, zyliFilterBorder_32f_C1R, DataType32f, 1),
    ZYLFUZZ_FB(float, zyliFilterBorder_32f_C3R, DataType32f, 3),
    ZYLFUZZ_FB(float, zyliFilterBorder_32f_C4R, DataType32f, 4),
    ZYLFUZZ_FB(double, zyliFilterBorder_64f_C1R, DataType64f, 1),
};
constexpr uint32_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

// A kernel and region: small kernels over regions up to 72 x 14, or large
// ones (up to 40 x 40) over regions up to 8 x 8, so one run stays cheap.
struct Shape {
    int64_t kw, kh, w, h;
};

Shape takeShape(Reader& in)
{
    const uint32_t a = in.take(1), b = in.take(1), c = in.take(1), d = in.take(1);
    if (a & 0x80)
        return Shape{1 + int64_t(a % 40), 1 + int64_t(b % 40), 1 + int64_t(c % 8), 1 + int64_t(d % 8)};
    return Shape{1 + int64_t(a % 9), 1 + int64_t(b % 9), 1 + int64_t(c % 72), 1 + int64_t(d % 14)};
}

// The border word: an accepted kind (replicate, mirror, constant) or all
// sides in memory, with any in-memory flags; now and then any word at all.
int32_t takeBorder(Reader& in)
{
    const uint32_t sel = in.take(1);
    if ((sel & 0xE0) == 0xE0)
        return int32_t(in.take(4));
    static constexpr uint32_t kKinds[] = {1, 3, 6, 0, 2, 4, 5};
    const uint32_t kind = (sel & 0x10) ? kKinds[sel % 7] : kKinds[sel % 3];
    if ((sel & 0x0C) == 0x0C)
        return 0xF0;
    return int32_t(kind | (in.take(1) & 0xF0));
}

int runPlain64f(Reader& in)
{
    const Shape s = takeShape(in);
    // Any anchor near the kernel, inside or a little outside it.
    const int64_t ax = int64_t(in.take(1) % uint32_t(s.kw + 4)) - 2;
    const int64_t ay = int64_t(in.take(1) % uint32_t(s.kh + 4)) - 2;
    const int64_t pad = int64_t(in.take(1) % 5) * 8;
    std::vector<double> kernel(size_t(s.kw * s.kh));
    for (double& k : kernel)
        k = double(int8_t(in.take(1))) / 8.0;
    const RoiSize roi{int32_t(s.w), int32_t(s.h)};
    const RoiSize ksize{int32_t(s.kw), int32_t(s.kh)};
    int32_t bufSize = -1;
    if (zyliFilterGetBufSize_64f_C1R(ksize, roi.width, &bufSize) != StatusOk || bufSize < 0)
        abort();
    // The window of pixel (x, y) is rows y - (kh - 1 - ay) .. y + ay and
    // columns x - (kw - 1 - ax) .. x + ax.
    const auto atLeast0 = [](int64_t v) { return v < 0 ? int64_t(0) : v; };
    const Margins m{atLeast0(s.kh - 1 - ay), atLeast0(ay), atLeast0(s.kw - 1 - ax), atLeast0(ax)};
    Image src(s.w, s.h, 8, m, pad, false, 0, in);
    Image dst(s.w, s.h, 8, Margins{}, int64_t(in.take(1) % 5) * 8, false, 0, in);
    Guarded buf(size_t(bufSize), in.take(1) % 8 * 8);
    Guarded k(kernel.size() * 8);
    std::memcpy(k.data(), kernel.data(), kernel.size() * 8);
    const StatusCode st = zyliFilter_64f_C1R(reinterpret_cast<const double*>(src.origin()), int32_t(src.step()),
                                             reinterpret_cast<double*>(dst.origin()), int32_t(dst.step()), roi,
                                             reinterpret_cast<const double*>(k.data()), ksize,
                                             ImagePoint{int32_t(ax), int32_t(ay)}, buf.data());
    if (st != StatusOk)
        abort();
    src.check(false);
    dst.check(true);
    buf.checkGuards();
    k.checkGuards();
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint32_t pick = in.take(1) % (kEntryCount + 1);
    if (pick == kEntryCount)
        return runPlain64f(in);
    const Entry& e = kEntries[pick];
    const Shape s = takeShape(in);
    const uint32_t opts = in.take(1);
    const DataTypeCode kernelType = e.dataType == DataType64f ? DataType64f
        : (opts & 1)                                          ? DataType16s
                                                              : DataType32f;
    // The sizes are asked for a region at least as large as the one filtered.
    const RoiSize sized{int32_t(s.w + (opts & 2 ? in.take(1) % 9 : 0)), int32_t(s.h + (opts & 4 ? in.take(1) % 5 : 0))};
    const RoiSize ksize{int32_t(s.kw), int32_t(s.kh)};
    int32_t specSize = -1, bufSize = -1;
    const StatusCode gs = zyliFilterBorderGetSize(ksize, sized, e.dataType, kernelType, e.channels, &specSize, &bufSize);
    if (gs != StatusOk || specSize < 0 || bufSize < 0)
        abort();

    // The spec object, from a kernel in a guarded buffer of its own.
    Guarded spec(size_t(specSize), in.take(1) % 64);
    const int64_t n = s.kw * s.kh;
    const int32_t roundMode = int32_t(in.take(1) % 0x14);
    StatusCode is;
    if (kernelType == DataType16s) {
        Guarded k(size_t(n) * 2);
        for (int64_t i = 0; i < n; ++i) {
            const int16_t v = int16_t(in.take(2));
            std::memcpy(k.data() + 2 * i, &v, 2);
        }
        const int32_t divisor = int32_t(int16_t(in.take(2)));
        is = zyliFilterBorderInit_16s(reinterpret_cast<const int16_t*>(k.data()), ksize, divisor, e.dataType,
                                      e.channels, roundMode, reinterpret_cast<FilterBorderSpec*>(spec.data()));
        k.checkGuards();
    } else if (kernelType == DataType32f) {
        Guarded k(size_t(n) * 4);
        for (int64_t i = 0; i < n; ++i) {
            const float v = float(int8_t(in.take(1))) / 16.0f;
            std::memcpy(k.data() + 4 * i, &v, 4);
        }
        is = zyliFilterBorderInit_32f(reinterpret_cast<const float*>(k.data()), ksize, e.dataType, e.channels,
                                      roundMode, reinterpret_cast<FilterBorderSpec*>(spec.data()));
        k.checkGuards();
    } else {
        Guarded k(size_t(n) * 8);
        for (int64_t i = 0; i < n; ++i) {
            const double v = double(int8_t(in.take(1))) / 16.0;
            std::memcpy(k.data() + 8 * i, &v, 8);
        }
        is = zyliFilterBorderInit_64f(reinterpret_cast<const double*>(k.data()), ksize, e.dataType, e.channels,
                                      roundMode, reinterpret_cast<FilterBorderSpec*>(spec.data()));
        k.checkGuards();
    }
    spec.checkGuards();
    if (is < 0)
        return 0;
    if (opts & 8) {
        const int32_t hint = int32_t(in.take(1) % 4);
        const int32_t offset = int32_t(int8_t(in.take(1)));
        zyliFilterBorderSetMode(hint, offset, reinterpret_cast<FilterBorderSpec*>(spec.data()));
        spec.checkGuards();
    }

    const int32_t border = takeBorder(in);
    const bool known = uint32_t(border) <= 0xFF;
    const unsigned mem = known ? unsigned(border) & 0xF0 : 0;
    const int64_t ax = (s.kw - 1) / 2, ay = (s.kh - 1) / 2;
    const Margins m{mem & 0x10 ? ay : 0, mem & 0x20 ? s.kh - 1 - ay : 0, mem & 0x40 ? ax : 0,
                    mem & 0x80 ? s.kw - 1 - ax : 0};
    const int64_t px = int64_t(e.elemBytes) * e.channels;
    // Row padding in whole elements; an upward source is refused.
    const bool up = (opts & 0x70) == 0x70;
    Image src(s.w, s.h, px, m, int64_t(in.take(1) % 6) * e.elemBytes, up, 0, in);
    Image dst(s.w, s.h, px, Margins{}, int64_t(in.take(1) % 6) * e.elemBytes, false, 0, in);
    Guarded value{size_t(px)};
    for (size_t i = 0; i < value.size(); ++i)
        value.data()[i] = uint8_t(in.take(1));
    Guarded buf(size_t(bufSize), in.take(1) % 64);
    const RoiSize roi{int32_t(s.w), int32_t(s.h)};
    const StatusCode st = e.f(src.origin(), int32_t(src.step()), dst.origin(), int32_t(dst.step()), roi, border,
                              value.data(), reinterpret_cast<const FilterBorderSpec*>(spec.data()), buf.data());
    const int kind = border & 0xF;
    const bool accepted = known && (border == 0xF0 || kind == 1 || kind == 3 || kind == 6);
    // Everything here is valid but an unknown border word or an upward step.
    if (accepted && !up && st < 0)
        abort();
    if ((!accepted || up) && st >= 0)
        abort();
    src.check(false);
    dst.check(st >= 0);
    value.checkGuards();
    buf.checkGuards();
    spec.checkGuards();
    return 0;
}
