// The resize framework on any sizes, kinds, tiles, border words and steps:
// the input picks an element type and channel count, the kind (nearest,
// linear, cubic with its B and C, Lanczos with its lobe count), the 32-bit
// or the _L forms (sizes, Init, queries and compute), the source
// and destination sizes, an optional switch of the table mode, the border
// word (the kinds with any in-memory sides, or any other word), the row
// padding (upward rows too) and a tile grid. Sizes come from the size
// query; the spec object and the Init buffer are exactly the sizes it
// reports, each tile's work buffer exactly what the buffer query reports
// for it, the source pointer is the one the offset query gives, and the
// source holds exactly the image and, beyond each in-memory side, the
// border size the spec object reports. Every buffer is guarded
// (guarded.h): nothing outside the destination's pixels may change, nor
// anything on a refused call. The separable resize filter runs likewise.
// fuzz-links: image/resize image/border image/interp image/move signal/scalar signal/vector signal/memory
#include "zylimage.h"

#include "frame/guarded.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

enum Kind { Nearest, Linear, Cubic, Lanczos, KindCount };
constexpr int32_t kInterpolation[KindCount] = {1, 2, 6, 16};

using Compute = StatusCode (*)(const void*, int32_t, void*, int32_t, RoiPoint, RoiSize, int32_t, const void*,
                               const ResizeSpec*, uint8_t*);
using ComputeL = StatusCode (*)(const void*, int64_t, void*, int64_t, RoiPointL, RoiSizeL, int32_t, const void*,
                                const ResizeSpec*, uint8_t*);

// The exports of one element type, called through byte pointers; a kind
// the type lacks has null entries.
struct Type {
    int elemBytes;
    int32_t dataType;
    StatusCode (*getSize)(RoiSize, RoiSize, int32_t, int32_t, int32_t*, int32_t*);
    StatusCode (*nearestInit)(RoiSize, RoiSize, ResizeSpec*);
    StatusCode (*linearInit)(RoiSize, RoiSize, ResizeSpec*);
    StatusCode (*cubicInit)(RoiSize, RoiSize, float, float, ResizeSpec*, uint8_t*);
    StatusCode (*lanczosInit)(RoiSize, RoiSize, int32_t, ResizeSpec*, uint8_t*);
    StatusCode (*borderSize)(const ResizeSpec*, BorderSize*);
    StatusCode (*bufferSize)(const ResizeSpec*, RoiSize, int32_t, int32_t*);
    StatusCode (*srcOffset)(const ResizeSpec*, RoiPoint, RoiPoint*);
    Compute compute[KindCount][3]; // C1, C3, C4
    ComputeL computeL[KindCount][3];
};

#define ZYLFUZZ_NEAREST(T, name)                                                                                     \
    [](const void* s, int32_t ss, void* d, int32_t ds, RoiPoint o, RoiSize z, int32_t, const void*,                   \
       const ResizeSpec* sp, uint8_t* b) { return name(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, o, z, sp, b); }
#define ZYLFUZZ_BORDERED(T, name)                                                                                    \
    [](const void* s, int32_t ss, void* d, int32_t ds, RoiPoint o, RoiSize z, int32_t bk, const void* v,              \
       const ResizeSpec* sp, uint8_t* b) {                                                                            \
        return name(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, o, z, bk, static_cast<const T*>(v), sp, b); \
    }
#define ZYLFUZZ_NEAREST_L(T, name)                                                                                   \
    [](const void* s, int64_t ss, void* d, int64_t ds, RoiPointL o, RoiSizeL z, int32_t, const void*,                 \
       const ResizeSpec* sp, uint8_t* b) { return name(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, o, z, sp, b); }
#define ZYLFUZZ_BORDERED_L(T, name)                                                                                  \
    [](const void* s, int64_t ss, void* d, int64_t ds, RoiPointL o, RoiSizeL z, int32_t bk, const void* v,            \
       const ResizeSpec* sp, uint8_t* b) {                                                                            \
        return name(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, o, z, bk, static_cast<const T*>(v), sp, b); \
    }
#define ZYLFUZZ_KIND3_L(M, T, k, t) {M(T, zyliResize##k##_##t##_C1R_L), M(T, zyliResize##k##_##t##_C3R_L), M(T, zyliResize##k##_##t##_C4R_L)}
#define ZYLFUZZ_KIND3(M, T, k, t) {M(T, zyliResize##k##_##t##_C1R), M(T, zyliResize##k##_##t##_C3R), M(T, zyliResize##k##_##t##_C4R)}
#define ZYLFUZZ_TYPE(T, t, dt)                                                                                       \
    Type                                                                                                              \
    {                                                                                                                 \
        int(sizeof(T)), dt, zyliResizeGetSize_##t, zyliResizeNearestInit_##t, zyliResizeLinearInit_##t,                   \
            zyliResizeCubicInit_##t, zyliResizeLanczosInit_##t, zyliResizeGetBorderSize_##t,                          \
            zyliResizeGetBufferSize_##t, zyliResizeGetSrcOffset_##t,                                                  \
        {                                                                                                             \
            ZYLFUZZ_KIND3(ZYLFUZZ_NEAREST, T, Nearest, t), ZYLFUZZ_KIND3(ZYLFUZZ_BORDERED, T, Linear, t),             \
                ZYLFUZZ_KIND3(ZYLFUZZ_BORDERED, T, Cubic, t), ZYLFUZZ_KIND3(ZYLFUZZ_BORDERED, T, Lanczos, t)          \
        }                                                                                                             \
        ,                                                                                                             \
        {                                                                                                             \
            ZYLFUZZ_KIND3_L(ZYLFUZZ_NEAREST_L, T, Nearest, t), ZYLFUZZ_KIND3_L(ZYLFUZZ_BORDERED_L, T, Linear, t),     \
                ZYLFUZZ_KIND3_L(ZYLFUZZ_BORDERED_L, T, Cubic, t), ZYLFUZZ_KIND3_L(ZYLFUZZ_BORDERED_L, T, Lanczos, t)  \
        }                                                                                                             \
    }

const Type kTypes[] = {
    ZYLFUZZ_TYPE(uint8_t, 8u, DataType8u),
    ZYLFUZZ_TYPE(uint16_t, 16u, DataType16u),
    ZYLFUZZ_TYPE(int16_t, 16s, DataType16s),
    ZYLFUZZ_TYPE(float, 32f, DataType32f),
    Type{8, DataType64f, zyliResizeGetSize_64f, nullptr, zyliResizeLinearInit_64f, nullptr, nullptr, zyliResizeGetBorderSize_64f,
         zyliResizeGetBufferSize_64f, zyliResizeGetSrcOffset_64f,
         {{nullptr, nullptr, nullptr}, ZYLFUZZ_KIND3(ZYLFUZZ_BORDERED, double, Linear, 64f), {nullptr, nullptr, nullptr},
          {nullptr, nullptr, nullptr}},
         {{nullptr, nullptr, nullptr}, ZYLFUZZ_KIND3_L(ZYLFUZZ_BORDERED_L, double, Linear, 64f),
          {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}}},
};
constexpr uint32_t kTypeCount = sizeof kTypes / sizeof kTypes[0];
constexpr int32_t kChannels[3] = {1, 3, 4};

// The border words a kind's compute exports take; the 32-bit ones: linear 1 and 3
// (4 taken as 1), cubic 1, 3 and 4, Lanczos 1; any in-memory sides, or all
// of them alone.
bool borderAccepted(Kind k, int32_t word, bool large)
{
    if (k == Nearest)
        return true;
    const uint32_t w = uint32_t(word), kind = w & 0xF;
    // The _L forms take replicate only.
    if (large)
        return w == 0xF0 || (w <= 0xFF && kind == 1);
    if (k == Linear && kind == 4)
        return true;
    if (w > 0xFF)
        return false;
    if (w == 0xF0)
        return true;
    return kind == 1 || (k != Lanczos && kind == 3) || (k == Cubic && kind == 4);
}

int runFilter(Reader& in)
{
    const RoiSize src{int32_t(in.range(1, 1, 40)), int32_t(in.range(1, 1, 24))};
    const RoiSize dst{int32_t(in.range(1, 1, 40)), int32_t(in.range(1, 1, 24))};
    const ResizeFilterKind filter = ResizeFilterKind(in.take(1) % 3);
    int32_t specSize = -1;
    if (zyliResizeFilterGetSize_8u_C1R(src, dst, filter, &specSize) < 0)
        return 0;
    if (specSize < 0)
        abort();
    Guarded spec(size_t(specSize), in.take(1) % 64);
    auto* ps = reinterpret_cast<ResizeFilterSpec*>(spec.data());
    const StatusCode is = zyliResizeFilterInit_8u_C1R(ps, src, dst, filter);
    spec.checkGuards();
    if (is < 0)
        return 0;
    const bool up = in.take(1) & 1;
    Image s(src.width, src.height, 1, Margins{}, in.take(1) % 9, up, 0, in);
    Image d(dst.width, dst.height, 1, Margins{}, in.take(1) % 9, up, 0, in);
    const StatusCode st = zyliResizeFilter_8u_C1R(s.origin(), int32_t(s.step()), src, d.origin(), int32_t(d.step()),
                                                  dst, ps);
    s.check(false);
    d.check(st >= 0);
    spec.checkGuards();
    return 0;
}

template <bool L>
int runResize(const Type& t, int ci, Kind kind, Reader& in)
{
    const int32_t channels = kChannels[ci];
    // Small images, down- and upscaled alike.
    const uint32_t shape = in.take(1);
    const int64_t most = shape & 0x80 ? 64 : 20;
    const RoiSize srcSize{int32_t(in.range(1, 1, uint32_t(most))), int32_t(in.range(1, 1, 20))};
    const RoiSize dstSize{int32_t(in.range(1, 1, shape & 0x40 ? 64 : 20)), int32_t(in.range(1, 1, 20))};
    int64_t specSize = -1, initSize = -1;
    StatusCode gs;
    if constexpr (L) {
        gs = zyliResizeGetSize_L(RoiSizeL{srcSize.width, srcSize.height}, RoiSizeL{dstSize.width, dstSize.height},
                                 t.dataType, kInterpolation[kind], 0, &specSize, &initSize);
    } else {
        int32_t a = -1, b = -1;
        gs = t.getSize(srcSize, dstSize, kInterpolation[kind], 0, &a, &b);
        specSize = a;
        initSize = b;
    }
    if (gs < 0)
        return 0;
    if (specSize < 0 || initSize < 0)
        abort();
    Guarded spec(size_t(specSize), in.take(1) % 64);
    // The Init buffer is used as the float table it holds: 4-byte aligned.
    Guarded init(size_t(initSize), in.take(1) % 16 * 4);
    auto* ps = reinterpret_cast<ResizeSpec*>(spec.data());
    const RoiSizeL srcL{srcSize.width, srcSize.height}, dstL{dstSize.width, dstSize.height};
    StatusCode is;
    switch (kind) {
    case Nearest:
        if constexpr (L)
            is = zyliResizeNearestInit_L(srcL, dstL, t.dataType, ps);
        else
            is = t.nearestInit(srcSize, dstSize, ps);
        break;
    case Linear:
        if constexpr (L)
            is = zyliResizeLinearInit_L(srcL, dstL, t.dataType, ps);
        else
            is = t.linearInit(srcSize, dstSize, ps);
        break;
    case Cubic: {
        static constexpr float kBC[][2] = {{0.0f, 0.5f}, {1.0f, 0.0f}, {1.0f / 3, 1.0f / 3}, {0.0f, 1.0f}};
        const uint32_t bc = in.take(1);
        float b = kBC[bc % 4][0], c = kBC[bc % 4][1];
        if (bc & 0x80) {
            b = float(int8_t(in.take(1))) / 32.0f;
            c = float(int8_t(in.take(1))) / 32.0f;
        }
        if constexpr (L)
            is = zyliResizeCubicInit_L(srcL, dstL, t.dataType, b, c, ps, init.data());
        else
            is = t.cubicInit(srcSize, dstSize, b, c, ps, init.data());
        break;
    }
    default:
        if constexpr (L)
            is = zyliResizeLanczosInit_L(srcL, dstL, t.dataType, int32_t(in.take(1) % 5), ps, init.data());
        else
            is = t.lanczosInit(srcSize, dstSize, int32_t(in.take(1) % 5), ps, init.data());
        break;
    }
    spec.checkGuards();
    init.checkGuards();
    if (is < 0)
        return 0;
    const uint32_t opts = in.take(1);
    // A 16u, 16s or 32f spec object the mode switch took to the 8-bit
    // fixed-point tables may be refused by the compute calls.
    bool mayRefuse = false;
    if (opts & 1) {
        const int32_t mode = int32_t(opts >> 1 & 3);
        mayRefuse = zyliResizeSetMode(mode, ps) >= 0 && mode == 1 && t.elemBytes != 1;
        spec.checkGuards();
        init.checkGuards();
    }

    int32_t border = 1;
    if (kind != Nearest) {
        const uint32_t sel = in.take(1);
        static constexpr uint32_t kKinds[] = {1, 3, 4, 6, 0, 2, 7};
        border = (sel & 0xE0) == 0xE0 ? int32_t(in.take(4))
            : (sel & 0x0C) == 0x0C    ? 0xF0
                                      : int32_t(kKinds[sel % 7] | (in.take(1) & 0xF0));
    }
    // Beyond an in-memory side the source holds the border size reported.
    BorderSize bs{-1, -1, -1, -1};
    if ((L ? zyliResizeGetBorderSize_L(ps, &bs) : t.borderSize(ps, &bs)) != StatusOk || bs.left < 0 || bs.top < 0 || bs.right < 0 || bs.bottom < 0 ||
        bs.left > 8 || bs.top > 8 || bs.right > 8 || bs.bottom > 8)
        abort();
    const uint32_t mem = kind == Nearest ? 0 : uint32_t(border) & 0xF0;
    const Margins m{mem & 0x10 ? bs.top : 0, mem & 0x20 ? bs.bottom : 0, mem & 0x40 ? bs.left : 0,
                    mem & 0x80 ? bs.right : 0};
    const int64_t px = int64_t(t.elemBytes) * channels;
    const bool up = opts & 0x10;
    Image src(srcSize.width, srcSize.height, px, m, int64_t(in.take(1) % 5) * t.elemBytes, up, 0, in);
    Image dst(dstSize.width, dstSize.height, px, Margins{}, int64_t(in.take(1) % 5) * t.elemBytes, opts & 0x20, 0,
              in);
    Guarded value{size_t(px)};
    for (size_t i = 0; i < value.size(); ++i)
        value.data()[i] = uint8_t(in.take(1));

    // Tiles of the destination, the last of each row and column cut to fit.
    const int64_t tw = in.range(1, 1, uint32_t(dstSize.width)), th = in.range(1, 1, uint32_t(dstSize.height));
    bool wrote = false, refused = false;
    for (int64_t y = 0; y < dstSize.height; y += th) {
        for (int64_t x = 0; x < dstSize.width; x += tw) {
            const RoiPoint off{int32_t(x), int32_t(y)};
            const RoiSize tile{int32_t(tw < dstSize.width - x ? tw : dstSize.width - x),
                               int32_t(th < dstSize.height - y ? th : dstSize.height - y)};
            RoiPointL so{-1, -1};
            int64_t bufSize = -1;
            StatusCode q, b;
            if constexpr (L) {
                q = zyliResizeGetSrcOffset_L(ps, RoiPointL{x, y}, &so);
                b = zyliResizeGetBufferSize_L(ps, RoiSizeL{tile.width, tile.height}, channels, &bufSize);
            } else {
                RoiPoint so32{-1, -1};
                int32_t size32 = -1;
                q = t.srcOffset(ps, off, &so32);
                b = t.bufferSize(ps, tile, channels, &size32);
                so = RoiPointL{so32.x, so32.y};
                bufSize = size32;
            }
            if (q != StatusOk || so.x < 0 || so.y < 0 || so.x >= srcSize.width || so.y >= srcSize.height)
                abort();
            if (b != StatusOk || bufSize < 0)
                abort();
            Guarded buf(size_t(bufSize), in.take(1) % 64);
            StatusCode st;
            if constexpr (L)
                st = t.computeL[kind][ci](src.at(so.x, so.y), src.step(), dst.at(x, y), dst.step(), RoiPointL{x, y},
                                          RoiSizeL{tile.width, tile.height}, border, value.data(), ps, buf.data());
            else
                st = t.compute[kind][ci](src.at(so.x, so.y), int32_t(src.step()), dst.at(x, y), int32_t(dst.step()),
                                         off, tile, border, value.data(), ps, buf.data());
            buf.checkGuards();
            if (st >= 0)
                wrote = true;
            else
                refused = true;
        }
    }
    // A refused call writes nothing; only the border word may be refused.
    src.check(false);
    dst.check(wrote);
    if (wrote && refused)
        abort();
    if (refused ? borderAccepted(kind, border, L) && !mayRefuse : !borderAccepted(kind, border, L))
        abort();
    value.checkGuards();
    spec.checkGuards();
    init.checkGuards();
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint32_t pick = in.take(1);
    if (pick % (kTypeCount * 3 + 1) == kTypeCount * 3)
        return runFilter(in);
    const Type& t = kTypes[pick % (kTypeCount * 3) / 3];
    const int ci = int(pick % (kTypeCount * 3) % 3);
    const uint32_t form = in.take(1);
    const Kind kind = &t == &kTypes[kTypeCount - 1] ? Linear : Kind(form % KindCount);
    // Now and then the _L forms: 64-bit sizes, offsets and steps.
    return form & 0x80 ? runResize<true>(t, ci, kind, in) : runResize<false>(t, ci, kind, in);
}

