// Median filters with border against a plain sort of every window of the
// extended image, over every type and layout, the masks of every kernel
// (networks, histograms, selection), border words with sides in memory,
// regions smaller than the mask, in place, and the work buffer of exactly
// the reported size.
#include "zylimage.h"

#include "image/median_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace medtest;

template <class T>
constexpr DataTypeCode typeCode()
{
    return std::is_same_v<T, uint8_t> ? DataType8u
           : std::is_same_v<T, uint16_t> ? DataType16u
           : std::is_same_v<T, int16_t> ? DataType16s
                                        : DataType32f;
}

// One export seen through one signature (the C1 forms take the value by
// value).
template <class T>
using Fn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, BorderKind, const T*, uint8_t*);

#define ONE(SUF, TY)                                                                                                   \
    [](const TY* s, int32_t ss, TY* d, int32_t ds, RoiSize r, RoiSize m, BorderKind b, const TY* v, uint8_t* buf) {    \
        return zyliFilterMedianBorder_##SUF##_C1R(s, ss, d, ds, r, m, b, v ? *v : TY(0), buf);                         \
    }

template <class T>
struct Form {
    const char* name;
    int ch;  // stored elements
    int cc;  // computed
    Fn<T> fn;
};

template <class T>
std::vector<Form<T>> forms();
template <>
std::vector<Form<uint8_t>> forms()
{
    return {{"8u_C1R", 1, 1, ONE(8u, uint8_t)},
            {"8u_C3R", 3, 3, zyliFilterMedianBorder_8u_C3R},
            {"8u_C4R", 4, 4, zyliFilterMedianBorder_8u_C4R},
            {"8u_AC4R", 4, 3, zyliFilterMedianBorder_8u_AC4R}};
}
template <>
std::vector<Form<uint16_t>> forms()
{
    return {{"16u_C1R", 1, 1, ONE(16u, uint16_t)},
            {"16u_C3R", 3, 3, zyliFilterMedianBorder_16u_C3R},
            {"16u_C4R", 4, 4, zyliFilterMedianBorder_16u_C4R},
            {"16u_AC4R", 4, 3, zyliFilterMedianBorder_16u_AC4R}};
}
template <>
std::vector<Form<int16_t>> forms()
{
    return {{"16s_C1R", 1, 1, ONE(16s, int16_t)},
            {"16s_C3R", 3, 3, zyliFilterMedianBorder_16s_C3R},
            {"16s_C4R", 4, 4, zyliFilterMedianBorder_16s_C4R},
            {"16s_AC4R", 4, 3, zyliFilterMedianBorder_16s_AC4R}};
}
template <>
std::vector<Form<float>> forms()
{
    return {{"32f_C1R", 1, 1, ONE(32f, float)}};
}

struct Case {
    RoiSize roi;
    RoiSize mask;
    int word;
};

// Every kernel's masks, with regions larger and smaller than the mask and
// words that build every side, some sides, or none.
const Case kCases[] = {
    {{37, 11}, {3, 3}, 1},     {{37, 11}, {3, 3}, 6},    {{70, 9}, {5, 5}, 1},     {{70, 9}, {5, 5}, 0x56},
    {{33, 7}, {1, 3}, 0x11},   {{33, 7}, {1, 5}, 6},     {{40, 4}, {3, 1}, 0x21},  {{40, 4}, {5, 1}, 0x86},
    {{19, 13}, {3, 5}, 1},     {{19, 13}, {5, 3}, 0xF0}, {{23, 17}, {7, 7}, 0xA1}, {{23, 17}, {9, 3}, 0x46},
    {{12, 40}, {1, 7}, 1},     {{45, 3}, {7, 1}, 6},     {{5, 5}, {5, 5}, 1},      {{6, 6}, {5, 5}, 0x06},
    {{2, 3}, {7, 5}, 6},       {{1, 1}, {3, 3}, 0x91},   {{30, 25}, {17, 9}, 1},   {{9, 40}, {1, 19}, 0x16},
    {{300, 2}, {33, 1}, 1},    {{3, 300}, {3, 3}, 6},
};

template <class T>
void runForm(const Form<T>& f, const Case& k, bool inPlace, const std::vector<T>& pool = {})
{
    const int mw = k.mask.width, mh = k.mask.height, kx = mw / 2, ky = mh / 2;
    const std::string what = std::string(f.name) + " " + zyltest::sizeName(k.roi) + " mask " +
                             zyltest::sizeName(k.mask) + " word " + std::to_string(k.word) +
                             (inPlace ? " in place" : "");
    Framed<T> src(k.roi.width, k.roi.height, f.ch, std::max(kx, ky) + 1);
    const T value[4] = {T(7), T(100), T(3), T(55)};
    // Or pixels drawn from a few values (ties, extremes).
    if (!pool.empty()) {
        unsigned g = unsigned(k.roi.width * 31 + k.roi.height);
        for (int y = 0; y < src.img.height(); ++y)
            for (int x = 0; x < src.img.width(); ++x)
                for (int c = 0; c < f.ch; ++c) {
                    g = g * 1103515245u + 12345u;
                    src.img.at(x, y, c) = pool[(g >> 16) % pool.size()];
                }
    }

    int32_t size = -1;
    ASSERT_EQ(zyliFilterMedianBorderGetBufferSize(k.roi, k.mask, typeCode<T>(), f.ch, &size), StatusOk) << what;
    std::vector<uint8_t> buffer(size_t(size) + 1);
    // The filter's view of the source is taken before an in-place call
    // changes it.
    const Framed<T> ref = src;

    GuardedImage<T> out(k.roi.width, k.roi.height, f.ch);
    out.fillRandom();
    const auto before = inPlace ? src.img.snapshot() : out.snapshot();
    T* d = inPlace ? src.region() : out.ptr();
    const int32_t ds = inPlace ? src.step() : out.step();
    ASSERT_EQ(f.fn(src.region(), src.step(), d, ds, k.roi, k.mask, k.word, value, buffer.data() + 1), StatusOk)
        << what;

    int word = k.word;
    if (mw == 1)
        word |= 0xC0;
    if (mh == 1)
        word |= 0x30;
    int bad = 0;
    for (int y = 0; y < k.roi.height && bad < 5; ++y)
        for (int x = 0; x < k.roi.width && bad < 5; ++x)
            for (int c = 0; c < f.cc; ++c) {
                std::vector<T> win;
                for (int j = -ky; j <= ky; ++j)
                    for (int i = -kx; i <= kx; ++i)
                        win.push_back(extended(ref, x + i, y + j, c, word, kx, kx, ky, ky, value));
                const T want = sortMedian(win);
                const T got = inPlace ? src.at(x, y, c) : out.at(x, y, c);
                if (!(got == want)) {
                    ADD_FAILURE() << what << ": at (" << x << ", " << y << ") channel " << c << " got "
                                  << zyltest::show(got) << ", want " << zyltest::show(want);
                    ++bad;
                }
            }
    const unsigned kept = f.cc < f.ch ? 8u : 0u;
    if (inPlace) {
        // Only the region (less alpha) of the framed image changed.
        std::vector<unsigned char> now = src.img.snapshot();
        for (int y = 0; y < src.img.height(); ++y)
            for (int x = 0; x < src.img.width(); ++x)
                for (int c = 0; c < f.ch; ++c) {
                    const bool inside = x >= src.margin && x < src.margin + k.roi.width && y >= src.margin &&
                                        y < src.margin + k.roi.height && c < f.cc;
                    if (!inside && !zyltest::sameBits(src.img.at(x, y, c), ref.img.at(x, y, c))) {
                        ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") outside the region changed";
                        return;
                    }
                }
        (void)now;
    } else {
        out.expectOnlyRegion(before, kept, what);
    }
}

template <class T>
void runAll()
{
    for (const Form<T>& f : forms<T>())
        for (const Case& k : kCases) {
            runForm(f, k, false);
            runForm(f, k, true);
        }
}

TEST(MedianBorder, EqualsSortedWindows8u) { runAll<uint8_t>(); }
TEST(MedianBorder, EqualsSortedWindows16u) { runAll<uint16_t>(); }
TEST(MedianBorder, EqualsSortedWindows16s) { runAll<int16_t>(); }
TEST(MedianBorder, EqualsSortedWindows32f) { runAll<float>(); }

// The byte 3x3 median takes two rows at a time in 32-byte steps, the last
// step overlapping, and rows shorter than a step element by element: every
// width from 1 to 70 and two long rows, heights 1 to 5 (the odd last row),
// every layout, built and in-memory sides, pixels of 0, 255 and a few
// values between.
TEST(MedianBorder, Pairs3x3EveryWidth8u)
{
    const std::vector<uint8_t> pool = {0, 255, 254, 1, 128, 128, 7};
    const int words[] = {1, 6, 0x16, 0x86, 0x46, 0x21, 0xF0};
    int run = 0;
    for (int h = 1; h <= 5; ++h)
        for (int w = 1; w <= 70; ++w, ++run)
            for (const Form<uint8_t>& f : forms<uint8_t>())
                runForm(f, Case{{w, h}, {3, 3}, words[run % 7]}, false, run % 2 ? pool : std::vector<uint8_t>{});
    for (const Form<uint8_t>& f : forms<uint8_t>())
        for (int w : {341, 1100})
            runForm(f, Case{{w, 4}, {3, 3}, 1}, false, pool);
}

// Large masks where the windows hold few distinct values (the histogram's
// median walks far) and a 31x31 mask over a region of every value.
TEST(MedianBorder, LargeMasks8u)
{
    const Form<uint8_t> f = forms<uint8_t>()[0];
    runForm(f, Case{{64, 40}, {31, 31}, 1}, false);
    runForm(f, Case{{64, 40}, {31, 31}, 6}, true);
    runForm(forms<uint8_t>()[1], Case{{20, 20}, {15, 9}, 6}, false);
    runForm(forms<uint16_t>()[0], Case{{20, 20}, {15, 15}, 1}, false);
    runForm(forms<float>()[0], Case{{30, 30}, {27, 25}, 1}, false);
}

// The 16-bit signed one-channel filter mirrors for four masks, out of place.
TEST(MedianBorder, MirrorOf16sVolumeMasks)
{
    const Form<int16_t> f = forms<int16_t>()[0];
    for (RoiSize m : {RoiSize{7, 7}, RoiSize{1, 15}, RoiSize{15, 1}, RoiSize{15, 15}})
        runForm(f, Case{{20, 18}, m, 3}, false);
}

// Float windows holding NaN: the result is one of the window's values, and
// every window without NaN still gets its exact median (a NaN leaving the
// window must not disturb the windows after it).
TEST(MedianBorder, FloatNaNWindows)
{
    for (RoiSize m : {RoiSize{3, 3}, RoiSize{5, 5}, RoiSize{1, 5}, RoiSize{7, 1}, RoiSize{9, 7}, RoiSize{27, 25}}) {
        const RoiSize roi{40, 30};
        Framed<float> src(roi.width, roi.height, 1, 16);
        for (int i = 0; i < 12; ++i)
            src.img.at(16 + (i * 7) % 40, 16 + (i * 11) % 30) = i & 1 ? -std::numeric_limits<float>::quiet_NaN()
                                                                        : std::numeric_limits<float>::quiet_NaN();
        int32_t size = 0;
        ASSERT_EQ(zyliFilterMedianBorderGetBufferSize(roi, m, DataType32f, 1, &size), StatusOk);
        std::vector<uint8_t> buffer(static_cast<size_t>(size));
        GuardedImage<float> out(roi.width, roi.height, 1);
        ASSERT_EQ(zyliFilterMedianBorder_32f_C1R(src.region(), src.step(), out.ptr(), out.step(), roi, m, 1, 0.f,
                                                 buffer.data()),
                  StatusOk);
        const int kx = m.width / 2, ky = m.height / 2;
        int bad = 0;
        for (int y = 0; y < roi.height && bad < 5; ++y)
            for (int x = 0; x < roi.width && bad < 5; ++x) {
                std::vector<float> win;
                bool nan = false;
                for (int j = -ky; j <= ky; ++j)
                    for (int i = -kx; i <= kx; ++i) {
                        const float v = extended(src, x + i, y + j, 0, 1, kx, kx, ky, ky, (const float*)nullptr);
                        nan |= std::isnan(v);
                        win.push_back(v);
                    }
                const float got = out.at(x, y);
                bool ok;
                if (nan)
                    ok = std::any_of(win.begin(), win.end(), [&](float v) { return zyltest::sameBits(v, got); });
                else
                    ok = got == sortMedian(win);
                if (!ok) {
                    ADD_FAILURE() << "mask " << zyltest::sizeName(m) << " at (" << x << ", " << y << ") got " << got;
                    ++bad;
                }
            }
    }
}

TEST(MedianBorder, Checks)
{
    std::vector<uint8_t> buf(4096);
    GuardedImage<uint16_t> a(8, 8, 1), b(8, 8, 1);
    const RoiSize r{8, 8};
    uint8_t px[64] = {};
    EXPECT_EQ(zyliFilterMedianBorder_16u_C1R(nullptr, 16, b.ptr(), b.step(), r, {3, 3}, 1, 0, buf.data()),
              StatusNullPointer);
    EXPECT_EQ(zyliFilterMedianBorder_16u_C1R(a.ptr(), a.step(), b.ptr(), b.step(), r, {3, 3}, 1, 0, nullptr),
              StatusNullPointer);
    EXPECT_EQ(zyliFilterMedianBorder_16u_C1R(a.ptr(), a.step(), b.ptr(), b.step(), {0, 8}, {4, 3}, 0x100, 0, buf.data()),
              StatusBadSize);
    EXPECT_EQ(zyliFilterMedianBorder_16u_C1R(a.ptr(), 1001, b.ptr(), b.step(), r, {4, 3}, 1, 0, buf.data()),
              StatusStepNotMultiple);
    EXPECT_EQ(zyliFilterMedianBorder_32f_C1R(reinterpret_cast<float*>(px), 18, reinterpret_cast<float*>(px), 16,
                                             {1, 1}, {3, 3}, 1, 0.f, buf.data()),
              StatusStepNotMultiple);
    EXPECT_EQ(zyliFilterMedianBorder_8u_C1R(px, 1001, px + 1, 7, {1, 1}, {3, 4}, 1, 0, buf.data()), StatusBadMaskSize);
    EXPECT_EQ(zyliFilterMedianBorder_8u_C1R(px, 8, px + 8, 8, {1, 1}, {0, 3}, 1, 0, buf.data()), StatusBadMaskSize);
    for (int word : {0x13, 0x30, 0x100, 2, 4, 0x70, -1})
        EXPECT_EQ(zyliFilterMedianBorder_16u_C1R(a.ptr(), a.step(), b.ptr(), b.step(), r, {3, 3}, word, 0, buf.data()),
                  StatusBadBorderType)
            << word;
    // Mirror: only the 16s one-channel filter, four masks, distinct images.
    GuardedImage<int16_t> s(20, 20, 1);
    EXPECT_EQ(zyliFilterMedianBorder_16s_C1R(s.ptr(), s.step(), s.ptr(), s.step(), {20, 20}, {7, 7}, 3, 0, buf.data()),
              StatusBadBorderType);
    EXPECT_EQ(zyliFilterMedianBorder_16s_C1R(s.ptr(), s.step(), s.ptr(), s.step(), {20, 20}, {5, 5}, 3, 0, buf.data()),
              StatusBadBorderType);
    // Several channels: a constant needs its values; 0xF0 does not look.
    EXPECT_EQ(zyliFilterMedianBorder_8u_C3R(px, 24, px + 32, 24, {1, 1}, {3, 3}, 6, nullptr, buf.data()),
              StatusNullPointer);
    EXPECT_EQ(zyliFilterMedianBorder_8u_C3R(px + 24, 3, px + 32, 3, {1, 1}, {1, 1}, 0xF0, nullptr, buf.data()), StatusOk);

    // A 1x1 mask copies; in place on one channel it touches nothing.
    GuardedImage<uint8_t> c(5, 4, 1), d(5, 4, 1);
    c.fillRandom();
    const auto snap = d.snapshot();
    ASSERT_EQ(zyliFilterMedianBorder_8u_C1R(c.ptr(), c.step(), d.ptr(), d.step(), {5, 4}, {1, 1}, 6, 0, buf.data()),
              StatusOk);
    zyltest::expectImage(d, 1, [&](int x, int y, int) { return c.at(x, y); }, "1x1 copy");
    d.expectOnlyRegion(snap, 0, "1x1 copy");
    const auto csnap = c.snapshot();
    ASSERT_EQ(zyliFilterMedianBorder_8u_C1R(c.ptr(), c.step(), c.ptr(), c.step(), {5, 4}, {1, 1}, 6, 0, nullptr),
              StatusNullPointer);
    ASSERT_EQ(zyliFilterMedianBorder_8u_C1R(c.ptr(), c.step(), c.ptr(), c.step(), {5, 4}, {1, 1}, 6, 0, buf.data()),
              StatusOk);
    EXPECT_EQ(c.snapshot(), csnap);
}

TEST(MedianBorder, BufferSizes)
{
    int32_t n = -1;
    EXPECT_EQ(zyliFilterMedianBorderGetBufferSize({100, 100}, {3, 3}, DataType8u, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFilterMedianBorderGetBufferSize({0, 100}, {3, 3}, DataType8u, 1, &n), StatusBadSize);
    EXPECT_EQ(zyliFilterMedianBorderGetBufferSize({100, 100}, {2, 3}, DataType8u, 1, &n), StatusBadMaskSize);
    EXPECT_EQ(zyliFilterMedianBorderGetBufferSize({100, 100}, {3, 3}, DataType8u, 2, &n), StatusBadChannelCount);
    EXPECT_EQ(zyliFilterMedianBorderGetBufferSize({100, 100}, {3, 3}, DataType32f, 3, &n), StatusBadDataType);
    EXPECT_EQ(zyliFilterMedianBorderGetBufferSize({100, 100}, {3, 3}, DataType32s, 1, &n), StatusBadDataType);
    ASSERT_EQ(zyliFilterMedianBorderGetBufferSize({100, 100}, {3, 3}, DataType8u, 1, &n), StatusOk);
    EXPECT_EQ(n, 1696);
    // The window store of the 16-bit multi-channel kernels: 120 bytes for 3x5,
    // none for 5x5.
    int32_t a = 0, b = 0;
    ASSERT_EQ(zyliFilterMedianBorderGetBufferSize({50, 40}, {3, 5}, DataType16u, 3, &a), StatusOk);
    EXPECT_EQ(a, ((2 * 3 * std::max(52 * 6, 3 * 44)) + 31) / 32 * 32 + 120);
    ASSERT_EQ(zyliFilterMedianBorderGetBufferSize({50, 40}, {5, 5}, DataType16u, 3, &b), StatusOk);
    EXPECT_EQ(b, ((2 * 3 * std::max(54 * 6, 6 * 44)) + 31) / 32 * 32);
    // Sizes past int32 are refused, with 0 stored.
    n = -1;
    EXPECT_EQ(zyliFilterMedianBorderGetBufferSize({60000, 60000}, {60001, 3}, DataType32f, 1, &n), StatusSizeOverflow);
    EXPECT_EQ(n, 0);
}

} // namespace
