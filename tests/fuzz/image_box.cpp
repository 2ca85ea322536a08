// The box filters on any mask, region, border word and steps: the input
// picks an entry (every type and layout, AC4 too), the mask, the border word
// (the accepted kinds with any in-memory sides, or any other word) and its
// value, in place or not, the region the buffer size is asked for (at least
// as large as the one filtered; the query by either of its two names) and
// the row padding. The work buffer is exactly the size reported, the source
// holds exactly the rows and the in-memory margins the mask reaches, and
// every buffer is guarded (guarded.h): nothing outside the region may
// change, nor AC4 alpha, nor anything on a refused call. The 64f box with
// the caller's anchor runs the same way with all surroundings in memory.
// fuzz-links: image/box image/border image/move signal/vector signal/memory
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

struct Entry {
    int elemBytes;
    int channels; // stored channels; AC4 has 4
    bool ac4;
    DataTypeCode dataType;
    StatusCode (*f)(const void*, int32_t, void*, int32_t, RoiSize, RoiSize, int32_t, const void*, uint8_t*);
};

#define ZYLFUZZ_BOX(T, name, dt, c, ac4)                                                                             \
    Entry                                                                                                             \
    {                                                                                                                 \
        int(sizeof(T)), c, ac4, dt,                                                                                   \
            [](const void* s, int32_t ss, void* d, int32_t ds, RoiSize r, RoiSize m, int32_t b, const void* v,        \
               uint8_t* buf) {                                                                                        \
                return name(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r, m, b, static_cast<const T*>(v),  \
                            buf);                                                                                     \
            }                                                                                                         \
    }

const Entry kEntries[] = {
    ZYLFUZZ_BOX(uint8_t, zyliFilterBoxBorder_8u_C1R, DataType8u, 1, false),
    ZYLFUZZ_BOX(uint8_t, zyliFilterBoxBorder_8u_C3R, DataType8u, 3, false),
    ZYLFUZZ_BOX(uint8_t, zyliFilterBoxBorder_8u_C4R, DataType8u, 4, false),
    ZYLFUZZ_BOX(uint8_t, zyliFilterBoxBorder_8u_AC4R, DataType8u, 4, true),
    ZYLFUZZ_BOX(uint16_t, zyliFilterBoxBorder_16u_C1R, DataType16u, 1, false),
    ZYLFUZZ_BOX(uint16_t, zyliFilterBoxBorder_16u_C3R, DataType16u, 3, false),
    ZYLFUZZ_BOX(uint16_t, zyliFilterBoxBorder_16u_C4R, DataType16u, 4, false),
    ZYLFUZZ_BOX(uint16_t, zyliFilterBoxBorder_16u_AC4R, DataType16u, 4, true),
    ZYLFUZZ_BOX(int16_t, zyliFilterBoxBorder_16s_C1R, DataType16s, 1, false),
    ZYLFUZZ_BOX(int16_t, zyliFilterBoxBorder_16s_C3R, DataType16s, 3, false),
    ZYLFUZZ_BOX(int16_t, zyliFilterBoxBorder_16s_C4R, DataType16s, 4, false),
    ZYLFUZZ_BOX(int16_t, zyliFilterBoxBorder_16s_AC4R, DataType16s, 4, true),
    ZYLFUZZ_BOX(float, zyliFilterBoxBorder_32f_C1R, DataType32f, 1, false),
    ZYLFUZZ_BOX(float, zyliFilterBoxBorder_32f_C3R, DataType32f, 3, false),
    ZYLFUZZ_BOX(float, zyliFilterBoxBorder_32f_C4R, DataType32f, 4, false),
    ZYLFUZZ_BOX(float, zyliFilterBoxBorder_32f_AC4R, DataType32f, 4, true),
};
constexpr uint32_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

// A mask and region: small masks over regions up to 72 x 14, or large ones
// (up to 48 x 48) over regions up to 10 x 10.
struct Shape {
    int64_t mw, mh, w, h;
};

Shape takeShape(Reader& in)
{
    const uint32_t a = in.take(1), b = in.take(1), c = in.take(1), d = in.take(1);
    if (a & 0x80)
        return Shape{1 + int64_t(a % 48), 1 + int64_t(b % 48), 1 + int64_t(c % 10), 1 + int64_t(d % 10)};
    return Shape{1 + int64_t(a % 11), 1 + int64_t(b % 11), 1 + int64_t(c % 72), 1 + int64_t(d % 14)};
}

int runBox64f(Reader& in)
{
    const Shape s = takeShape(in);
    const int64_t ax = int64_t(in.take(1) % uint32_t(s.mw + 4)) - 2;
    const int64_t ay = int64_t(in.take(1) % uint32_t(s.mh + 4)) - 2;
    // The mask of pixel (x, y) covers rows y - ay .. y - ay + mh - 1 and
    // columns x - ax .. x - ax + mw - 1.
    const auto atLeast0 = [](int64_t v) { return v < 0 ? int64_t(0) : v; };
    const Margins m{atLeast0(ay), atLeast0(s.mh - 1 - ay), atLeast0(ax), atLeast0(s.mw - 1 - ax)};
    Image src(s.w, s.h, 8, m, int64_t(in.take(1) % 5) * 8, false, 0, in);
    Image dst(s.w, s.h, 8, Margins{}, int64_t(in.take(1) % 5) * 8, false, 0, in);
    const StatusCode st = zyliFilterBox_64f_C1R(reinterpret_cast<const double*>(src.origin()), int32_t(src.step()),
                                                reinterpret_cast<double*>(dst.origin()), int32_t(dst.step()),
                                                RoiSize{int32_t(s.w), int32_t(s.h)},
                                                RoiSize{int32_t(s.mw), int32_t(s.mh)},
                                                ImagePoint{int32_t(ax), int32_t(ay)});
    // The source row must hold the region and the mask's reach.
    const bool stepOk = src.step() >= (s.w + s.mw - 1) * 8;
    if (stepOk != (st == StatusOk))
        abort();
    src.check(false);
    dst.check(st == StatusOk);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint32_t pick = in.take(1) % (kEntryCount + 1);
    if (pick == kEntryCount)
        return runBox64f(in);
    const Entry& e = kEntries[pick];
    const Shape s = takeShape(in);
    const uint32_t opts = in.take(1);
    const bool inPlace = opts & 1;
    const RoiSize sized{int32_t(s.w + (opts & 2 ? in.take(1) % 9 : 0)), int32_t(s.h + (opts & 4 ? in.take(1) % 5 : 0))};
    const RoiSize mask{int32_t(s.mw), int32_t(s.mh)};
    int32_t bufSize = -1;
    const StatusCode gs = opts & 8 ? zyliSumWindowGetBufferSize(sized, mask, e.dataType, e.channels, &bufSize)
                                   : zyliFilterBoxBorderGetBufferSize(sized, mask, e.dataType, e.channels, &bufSize);
    if (gs != StatusOk || bufSize < 0)
        abort();

    // The border word: replicate, mirror or constant with any in-memory
    // sides, all sides in memory, or now and then any word.
    const uint32_t sel = in.take(1);
    int32_t border;
    if ((sel & 0xE0) == 0xE0) {
        border = int32_t(in.take(4));
    } else if ((sel & 0x0C) == 0x0C) {
        border = 0xF0;
    } else {
        static constexpr uint32_t kKinds[] = {1, 3, 6, 0, 2, 4, 5};
        border = int32_t(((sel & 0x10) ? kKinds[sel % 7] : kKinds[sel % 3]) | (in.take(1) & 0xF0));
    }
    const bool known = uint32_t(border) <= 0xFF;
    const int kind = border & 0xF;
    const bool accepted = known && (border == 0xF0 || kind == 1 || kind == 3 || kind == 6);
    const unsigned mem = known ? unsigned(border) & 0xF0 : 0;
    const int64_t ax = (s.mw - 1) / 2, ay = (s.mh - 1) / 2;
    const Margins m{mem & 0x10 ? ay : 0, mem & 0x20 ? s.mh - 1 - ay : 0, mem & 0x40 ? ax : 0,
                    mem & 0x80 ? s.mw - 1 - ax : 0};
    const int64_t px = int64_t(e.elemBytes) * e.channels;
    const bool up = (opts & 0x70) == 0x70;
    const int64_t alpha = e.ac4 ? e.elemBytes : 0;
    Guarded value{size_t(px)};
    for (size_t i = 0; i < value.size(); ++i)
        value.data()[i] = uint8_t(in.take(1));
    Guarded buf(size_t(bufSize), in.take(1) % 64);
    const RoiSize roi{int32_t(s.w), int32_t(s.h)};
    StatusCode st;
    Image src(s.w, s.h, px, m, int64_t(in.take(1) % 6) * e.elemBytes, up, 0, in);
    if (inPlace) {
        st = e.f(src.origin(), int32_t(src.step()), src.origin(), int32_t(src.step()), roi, mask, border, value.data(),
                 buf.data());
        src.check(st >= 0, alpha);
    } else {
        Image dst(s.w, s.h, px, Margins{}, int64_t(in.take(1) % 6) * e.elemBytes, false, 0, in);
        st = e.f(src.origin(), int32_t(src.step()), dst.origin(), int32_t(dst.step()), roi, mask, border,
                 value.data(), buf.data());
        src.check(false);
        dst.check(st >= 0, alpha);
    }
    // Everything here is valid but an unknown border word or an upward step.
    if (accepted && !up && st < 0)
        abort();
    if ((!accepted || up) && st >= 0)
        abort();
    value.checkGuards();
    buf.checkGuards();
    return 0;
}
