// Channel copies: every export over runs of 1 to 40 pixels and longer,
// every channel the pointers can address, contiguous (merged) and padded
// rows, odd alignments; the destination's other channels (and the fourth
// element of C3AC4) keep every bit; rows ending against a protected page;
// argument checks.
#include "zylimage.h"

#include "common/fenced.h"
#include "image/move_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

enum class Kind { C3C1, C4C1, C1C3, C1C4, C3CR, C4CR, AC4C3, C3AC4 };

struct ChannelCopyForm {
    const char* name;
    int elem;
    Kind kind;
    std::function<StatusCode(const void*, int32_t, void*, int32_t, RoiSize)> f;
};

#define ZYLTEST_CHC(t, T, form, kind)                                                                                 \
    ChannelCopyForm                                                                                                   \
    {                                                                                                                 \
        #t "_" #form, int(sizeof(T)), Kind::kind, [](const void* s, int32_t ss, void* d, int32_t ds, RoiSize r) {     \
            return zyliCopy_##t##_##form(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r);                    \
        }                                                                                                             \
    }
#define ZYLTEST_CHC_TYPE(t, T)                                                                                        \
    ZYLTEST_CHC(t, T, C3C1R, C3C1), ZYLTEST_CHC(t, T, C4C1R, C4C1), ZYLTEST_CHC(t, T, C1C3R, C1C3),                   \
        ZYLTEST_CHC(t, T, C1C4R, C1C4), ZYLTEST_CHC(t, T, C3CR, C3CR), ZYLTEST_CHC(t, T, C4CR, C4CR),                 \
        ZYLTEST_CHC(t, T, AC4C3R, AC4C3), ZYLTEST_CHC(t, T, C3AC4R, C3AC4)

std::vector<ChannelCopyForm> channelCopyForms()
{
    return {ZYLTEST_CHC_TYPE(8u, uint8_t), ZYLTEST_CHC_TYPE(16s, int16_t), ZYLTEST_CHC_TYPE(16u, uint16_t),
            ZYLTEST_CHC_TYPE(32f, float), ZYLTEST_CHC_TYPE(32s, int32_t)};
}

// Elements a pixel of the source and of the destination, and the channels
// the pointers may address (1 for AC4C3 and C3AC4, which take whole pixels).
struct Shape {
    int src, dst, channels;
};

Shape shapeOf(Kind k)
{
    switch (k) {
    case Kind::C3C1: return {3, 1, 3};
    case Kind::C4C1: return {4, 1, 4};
    case Kind::C1C3: return {1, 3, 3};
    case Kind::C1C4: return {1, 4, 4};
    case Kind::C3CR: return {3, 3, 3};
    case Kind::C4CR: return {4, 4, 4};
    case Kind::AC4C3: return {4, 3, 1};
    default: return {3, 4, 1};
    }
}

// Element pairs (source element, destination element) of pixel x for
// channel c.
std::vector<std::pair<int64_t, int64_t>> moves(Kind k, int64_t x, int c)
{
    const Shape s = shapeOf(k);
    if (k == Kind::AC4C3 || k == Kind::C3AC4)
        return {{x * s.src, x * s.dst}, {x * s.src + 1, x * s.dst + 1}, {x * s.src + 2, x * s.dst + 2}};
    const int64_t se = s.src == 1 ? x : x * s.src + c;
    const int64_t de = s.dst == 1 ? x : x * s.dst + c;
    return {{se, de}};
}

// Byte offset of the channel pointer within the first pixel.
int pointerOffset(Kind k, int side /* 0 source, 1 destination */, int c, int elem)
{
    const Shape s = shapeOf(k);
    return (side == 0 ? s.src : s.dst) == 1 ? 0 : c * elem;
}

void runChannelCopy(const ChannelCopyForm& f, int w, int h, bool contiguous, int align, int c)
{
    const Shape sh = shapeOf(f.kind);
    const int64_t sr = int64_t(w) * sh.src * f.elem, dr = int64_t(w) * sh.dst * f.elem;
    const std::string what = std::string(f.name) + " " + std::to_string(w) + "x" + std::to_string(h) +
                             (contiguous ? " contiguous" : " padded") + " align " + std::to_string(align) +
                             " channel " + std::to_string(c);
    Canvas s(sr, h, contiguous ? sr : sr + 3 * f.elem, 2 * f.elem), d(dr, h, contiguous ? dr : dr + 8, align);
    s.randomize();
    d.randomize();
    std::vector<uint8_t> want = d.raw();
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
            for (const auto& [se, de] : moves(f.kind, x, c))
                for (int b = 0; b < f.elem; ++b)
                    want[d.at(y, de * f.elem + b)] = s.byte(y, se * f.elem + b);
    ASSERT_EQ(f.f(s.ptr() + pointerOffset(f.kind, 0, c, f.elem), int32_t(s.step()),
                  d.ptr() + pointerOffset(f.kind, 1, c, f.elem), int32_t(d.step()), {w, h}),
              StatusOk)
        << what;
    expectCanvas(d, want, what);
}

} // namespace

TEST(ImageCopyChannel, EveryFormChannelAndRun)
{
    for (const ChannelCopyForm& f : channelCopyForms()) {
        const Shape sh = shapeOf(f.kind);
        for (int c = 0; c < sh.channels; ++c) {
            for (int w = 1; w <= 40; ++w)
                for (const bool contiguous : {false, true})
                    runChannelCopy(f, w, 2, contiguous, 3 * f.elem, c);
            for (const int w : {63, 64, 65, 100, 257, 1001})
                for (const bool contiguous : {false, true})
                    for (const int align : {0, 1})
                        runChannelCopy(f, w, 3, contiguous, align * f.elem, c);
        }
    }
}

TEST(ImageCopyChannel, EveryDestinationOffset)
{
    for (const ChannelCopyForm& f : channelCopyForms())
        for (const int w : {1, 12, 13, 33, 100})
            for (int align = 0; align < 32; ++align)
                runChannelCopy(f, w, 2, false, align, shapeOf(f.kind).channels - 1);
}

// Merged only below 32768 a side (AC4C3): a wide contiguous image gives the
// row-by-row result.
TEST(ImageCopyChannel, WideContiguousRows)
{
    for (const ChannelCopyForm& f : channelCopyForms())
        if (f.kind == Kind::AC4C3)
            runChannelCopy(f, 32768, 2, true, 0, 0);
}

// Rows whose last pixel ends against a protected page, the pointers on the
// last channel: nothing past the last pixel of either image is read or
// written.
TEST(ImageCopyChannel, NothingTouchedPastTheRun)
{
    for (const ChannelCopyForm& f : channelCopyForms()) {
        const Shape sh = shapeOf(f.kind);
        const int c = sh.channels - 1;
        for (const int w : {1, 7, 16, 17, 32, 33, 34, 65, 97}) {
            Fenced s{size_t(w) * sh.src * f.elem}, d{size_t(w) * sh.dst * f.elem};
            for (size_t i = 0; i < s.size(); ++i)
                s.data()[i] = uint8_t(i * 5 + 1);
            std::memset(d.data(), 0xE1, d.size());
            std::vector<uint8_t> want(d.data(), d.data() + d.size());
            for (int64_t x = 0; x < w; ++x)
                for (const auto& [se, de] : moves(f.kind, x, c))
                    for (int b = 0; b < f.elem; ++b)
                        want[size_t(de * f.elem + b)] = s.data()[se * f.elem + b];
            ASSERT_EQ(f.f(s.data() + pointerOffset(f.kind, 0, c, f.elem), 0,
                          d.data() + pointerOffset(f.kind, 1, c, f.elem), 0, {w, 1}),
                      StatusOk)
                << f.name;
            EXPECT_TRUE(std::memcmp(want.data(), d.data(), d.size()) == 0) << f.name << " width " << w;
        }
    }
}

TEST(ImageCopyChannel, ArgumentChecks)
{
    for (const ChannelCopyForm& f : channelCopyForms()) {
        Canvas c(64 * f.elem, 2, 64 * f.elem);
        const auto before = c.raw();
        void* p = c.ptr();
        const int32_t s = int32_t(c.step());
        EXPECT_EQ(f.f(nullptr, s, p, s, {4, 2}), StatusNullPointer) << f.name;
        EXPECT_EQ(f.f(p, s, nullptr, s, {4, 2}), StatusNullPointer) << f.name;
        EXPECT_EQ(f.f(nullptr, s, p, s, {0, 0}), StatusNullPointer) << f.name;
        for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{4, 0}, RoiSize{-4, 2}, RoiSize{4, -2}})
            EXPECT_EQ(f.f(p, s, p, s, bad), StatusBadSize) << f.name;
        expectCanvas(c, before, std::string(f.name) + " failed calls wrote nothing");
    }
}
