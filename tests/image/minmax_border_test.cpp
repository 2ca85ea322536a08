// Minimum and maximum filters with border against the extremum of every
// window of the extended image (replicate, mirror, constant, sides in
// memory), odd and even masks, regions smaller than the mask, the work
// buffer of exactly the reported size; the float fold order with NaN; the
// 3x3 erosion and dilation of doubles.
#include "zylimage.h"

#include "image/median_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace medtest;

template <class T>
using Fn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, BorderKind, const T*, uint8_t*);

template <class T>
struct Form {
    const char* name;
    int ch, cc;
    bool max;
    Fn<T> fn;
};

#define ONE(OP, SUF, TY)                                                                                               \
    [](const TY* s, int32_t ss, TY* d, int32_t ds, RoiSize r, RoiSize m, BorderKind b, const TY* v, uint8_t* buf) {    \
        return zyliFilter##OP##Border_##SUF##_C1R(s, ss, d, ds, r, m, b, v ? *v : TY(0), buf);                         \
    }
#define FORMS(SUF, TY)                                                                                                 \
    {"Max" #SUF "_C1R", 1, 1, true, ONE(Max, SUF, TY)}, {"Max" #SUF "_C3R", 3, 3, true, zyliFilterMaxBorder_##SUF##_C3R},     \
        {"Max" #SUF "_C4R", 4, 4, true, zyliFilterMaxBorder_##SUF##_C4R},                                             \
        {"Max" #SUF "_AC4R", 4, 3, true, zyliFilterMaxBorder_##SUF##_AC4R},                                           \
        {"Min" #SUF "_C1R", 1, 1, false, ONE(Min, SUF, TY)},                                                           \
        {"Min" #SUF "_C3R", 3, 3, false, zyliFilterMinBorder_##SUF##_C3R},                                            \
        {"Min" #SUF "_C4R", 4, 4, false, zyliFilterMinBorder_##SUF##_C4R},                                            \
    {                                                                                                                  \
        "Min" #SUF "_AC4R", 4, 3, false, zyliFilterMinBorder_##SUF##_AC4R                                              \
    }

template <class T>
std::vector<Form<T>> forms();
template <>
std::vector<Form<uint8_t>> forms()
{
    return {FORMS(8u, uint8_t)};
}
template <>
std::vector<Form<uint16_t>> forms()
{
    return {FORMS(16u, uint16_t)};
}
template <>
std::vector<Form<int16_t>> forms()
{
    return {FORMS(16s, int16_t)};
}
template <>
std::vector<Form<float>> forms()
{
    return {FORMS(32f, float)};
}

template <class T>
constexpr DataTypeCode typeCode()
{
    return std::is_same_v<T, uint8_t> ? DataType8u
           : std::is_same_v<T, uint16_t> ? DataType16u
           : std::is_same_v<T, int16_t> ? DataType16s
                                        : DataType32f;
}

struct Case {
    RoiSize roi, mask;
    int word;
};

const Case kCases[] = {
    {{37, 11}, {3, 3}, 1},    {{37, 11}, {3, 3}, 3},     {{37, 11}, {3, 3}, 6},   {{30, 9}, {2, 2}, 0xF0},
    {{30, 9}, {2, 2}, 3},     {{25, 12}, {4, 5}, 0x16},  {{25, 12}, {5, 4}, 0x96}, {{10, 8}, {3, 3}, 1},
    {{40, 6}, {1, 3}, 6},     {{40, 6}, {7, 1}, 3},      {{3, 3}, {5, 5}, 1},     {{2, 10}, {7, 1}, 3},
    {{4, 4}, {9, 6}, 3},      {{1, 1}, {3, 3}, 6},       {{21, 19}, {15, 15}, 0x61}, {{300, 3}, {3, 2}, 3},
    {{5, 200}, {2, 9}, 0xA6}, {{64, 5}, {33, 3}, 1},   {{12, 80}, {3, 70}, 1}, // more rows than a pointer table
};

template <class T>
void runForm(const Form<T>& f, const Case& k, bool inPlace = false)
{
    const int mw = k.mask.width, mh = k.mask.height;
    const int ax = (mw - 1) / 2, ay = (mh - 1) / 2, re = mw - 1 - ax, be = mh - 1 - ay;
    const std::string what = std::string(f.name) + " " + zyltest::sizeName(k.roi) + " mask " +
                             zyltest::sizeName(k.mask) + " word " + std::to_string(k.word) +
                             (inPlace ? " in place" : "");
    Framed<T> img(k.roi.width, k.roi.height, f.ch, std::max(std::max(ax, re), std::max(ay, be)) + 1);
    // In place the windows are those of the image before the call.
    const Framed<T> src = img;
    const T value[4] = {T(7), T(100), T(3), T(55)};
    int32_t size = -1;
    ASSERT_EQ(zyliFilterMaxBorderGetBufferSize(k.roi, k.mask, typeCode<T>(), f.ch, &size), StatusOk) << what;
    std::vector<uint8_t> buffer(size_t(size) + 3);
    GuardedImage<T> out(k.roi.width, k.roi.height, f.ch);
    out.fillRandom();
    const auto before = out.snapshot();
    // An odd buffer address: the filter aligns it itself.
    ASSERT_EQ(f.fn(img.region(), img.step(), inPlace ? img.region() : out.ptr(), inPlace ? img.step() : out.step(),
                   k.roi, k.mask, k.word, value, buffer.data() + 3),
              StatusOk)
        << what;
    int word = k.word;
    if (ax == 0)
        word |= 0x40;
    if (re == 0)
        word |= 0x80;
    if (ay == 0)
        word |= 0x10;
    if (be == 0)
        word |= 0x20;
    int bad = 0;
    for (int y = 0; y < k.roi.height && bad < 5; ++y)
        for (int x = 0; x < k.roi.width && bad < 5; ++x)
            for (int c = 0; c < f.cc; ++c) {
                T want = extended(src, x - ax, y - ay, c, word, ax, re, ay, be, value);
                for (int j = -ay; j <= be; ++j)
                    for (int i = -ax; i <= re; ++i) {
                        const T v = extended(src, x + i, y + j, c, word, ax, re, ay, be, value);
                        want = f.max ? std::max(want, v) : std::min(want, v);
                    }
                const T got = inPlace ? img.at(x, y, c) : out.at(x, y, c);
                if (!(got == want)) {
                    ADD_FAILURE() << what << ": at (" << x << ", " << y << ") channel " << c << " got "
                                  << zyltest::show(got) << ", want " << zyltest::show(want);
                    ++bad;
                }
            }
    if (inPlace) {
        // AC4 alpha and everything outside the region stay as they were.
        for (int y = -img.margin; y < k.roi.height + img.margin; ++y)
            for (int x = -img.margin; x < k.roi.width + img.margin; ++x)
                for (int c = 0; c < f.ch; ++c) {
                    const T now = img.img.at(x + img.margin, y + img.margin, c);
                    const T was = src.img.at(x + img.margin, y + img.margin, c);
                    if ((x < 0 || y < 0 || x >= k.roi.width || y >= k.roi.height || c >= f.cc) &&
                        std::memcmp(&now, &was, sizeof(T)) != 0) {
                        ADD_FAILURE() << what << ": changed at (" << x << ", " << y << ") channel " << c;
                        return;
                    }
                }
    } else {
        out.expectOnlyRegion(before, f.cc < f.ch ? 8u : 0u, what);
    }
}

template <class T>
void runAll()
{
    for (const Form<T>& f : forms<T>())
        for (const Case& k : kCases)
            runForm(f, k);
}

TEST(MinMaxBorder, EqualsWindowExtrema8u) { runAll<uint8_t>(); }
TEST(MinMaxBorder, EqualsWindowExtrema16u) { runAll<uint16_t>(); }
TEST(MinMaxBorder, EqualsWindowExtrema16s) { runAll<int16_t>(); }
TEST(MinMaxBorder, EqualsWindowExtrema32f) { runAll<float>(); }

// In place (rows reduced into the ring before the destination overwrites
// them), every layout, masks that take each row kernel; mirrored rows below
// the region repeat rows already overwritten, masks taller than the region.
TEST(MinMaxBorder, InPlace)
{
    const Case cases[] = {{{70, 12}, {3, 3}, 1}, {{45, 9}, {5, 5}, 3}, {{50, 20}, {15, 15}, 6},
                          {{33, 7}, {2, 4}, 0x96}, {{40, 6}, {11, 1}, 1}, {{9, 30}, {1, 9}, 3},
                          {{12, 3}, {3, 7}, 3},    {{10, 4}, {2, 6}, 3}};
    for (const Case& k : cases) {
        for (const Form<uint8_t>& f : forms<uint8_t>())
            runForm(f, k, true);
        for (const Form<int16_t>& f : forms<int16_t>())
            runForm(f, k, true);
        for (const Form<float>& f : forms<float>())
            runForm(f, k, true);
    }
}

// Float folds keep the running value unless the next one wins, taps left to
// right: a NaN folded last is the result, one folded earlier is dropped.
TEST(MinMaxBorder, FloatFoldOrder)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float row[3] = {1.f, nan, 2.f}, row2[3] = {1.f, 2.f, nan};
    float out = 0;
    uint8_t buf[512];
    ASSERT_EQ(zyliFilterMaxBorder_32f_C1R(row + 1, 12, &out, 4, {1, 1}, {3, 1}, 0xF0, 0.f, buf), StatusOk);
    EXPECT_EQ(out, 2.f);
    ASSERT_EQ(zyliFilterMaxBorder_32f_C1R(row2 + 1, 12, &out, 4, {1, 1}, {3, 1}, 0xF0, 0.f, buf), StatusOk);
    EXPECT_TRUE(std::isnan(out));
}

// The fold of the window of (x, y) as the filter defines it: down each
// column top to bottom, then along the row of those left to right.
template <class E, class F>
auto columnsThenRow(const E& e, const F& f, int x, int y, int c, int ax, int re, int ay, int be)
{
    decltype(e(0, 0, 0)) want{};
    for (int i = -ax; i <= re; ++i) {
        auto col = e(x + i, y - ay, c);
        for (int j = -ay + 1; j <= be; ++j)
            col = f(col, e(x + i, y + j, c));
        want = i == -ax ? col : f(want, col);
    }
    return want;
}

// Out of place, float results are the fold down each column of the window
// (top to bottom) and then along the row of those (left to right), bit for
// bit: a NaN folded last wins, and of extrema that tie (+0 and -0) the last
// one folded is kept. Images of ties and signed zeros without NaN (where the
// filter groups rows and taps) and with a few NaN (where it must not), wide
// enough for the vector loops and their tails.
TEST(MinMaxBorder, FloatFoldOrderBitExact)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float pool[] = {-2.f, -1.f, -0.f, 0.f, 0.f, -0.f, 1.f, 2.f};
    struct K {
        RoiSize roi, mask;
        int word, nanEvery; // one pixel in nanEvery is a NaN (0: none)
        bool nanValue = false; // the constant of the border is a NaN
    };
    const K cases[] = {
        {{70, 23}, {3, 3}, 1, 0},   {{70, 23}, {3, 3}, 1, 40},  {{45, 17}, {5, 5}, 6, 0},
        {{45, 17}, {5, 5}, 0xF0, 300}, {{77, 21}, {15, 15}, 1, 0}, {{77, 21}, {15, 15}, 3, 500},
        {{40, 13}, {2, 4}, 1, 0},   {{66, 9}, {11, 1}, 1, 0},   {{66, 9}, {11, 1}, 1, 50},
        {{19, 30}, {1, 9}, 6, 0},   {{19, 30}, {6, 7}, 3, 90},  {{45, 20}, {11, 11}, 6, 0, true},
    };
    for (const K& k : cases)
        for (int ch : {1, 3})
            for (bool max : {false, true}) {
                const int mw = k.mask.width, mh = k.mask.height;
                const int ax = (mw - 1) / 2, ay = (mh - 1) / 2, re = mw - 1 - ax, be = mh - 1 - ay;
                Framed<float> src(k.roi.width, k.roi.height, ch, std::max(std::max(ax, re), std::max(ay, be)) + 1);
                std::mt19937 g(unsigned(mw * 131 + mh * 7 + k.nanEvery + ch));
                for (int y = 0; y < src.img.height(); ++y)
                    for (int x = 0; x < src.img.width(); ++x)
                        for (int c = 0; c < ch; ++c)
                            src.img.at(x, y, c) = k.nanEvery && g() % unsigned(k.nanEvery) == 0 ? nan : pool[g() % 8];
                const float value[4] = {k.nanValue ? nan : -0.f, 0.f, -0.f, 0.f};
                int32_t size = -1;
                ASSERT_EQ(zyliFilterMaxBorderGetBufferSize(k.roi, k.mask, DataType32f, ch, &size), StatusOk);
                std::vector<uint8_t> buffer(static_cast<size_t>(size));
                GuardedImage<float> out(k.roi.width, k.roi.height, ch);
                const auto fn = ch == 1 ? (max ? forms<float>()[0].fn : forms<float>()[4].fn)
                                        : (max ? zyliFilterMaxBorder_32f_C3R : zyliFilterMinBorder_32f_C3R);
                ASSERT_EQ(fn(src.region(), src.step(), out.ptr(), out.step(), k.roi, k.mask, k.word, value,
                             buffer.data()),
                          StatusOk);
                const int word = k.word | (ax == 0 ? 0x40 : 0) | (re == 0 ? 0x80 : 0) | (ay == 0 ? 0x10 : 0) |
                                 (be == 0 ? 0x20 : 0);
                const auto f = [&](float a, float v) { return max ? (a > v ? a : v) : (a < v ? a : v); };
                const auto e = [&](int x, int y, int c) {
                    return extended(src, x, y, c, word, ax, re, ay, be, value);
                };
                int bad = 0;
                for (int y = 0; y < k.roi.height && bad < 3; ++y)
                    for (int x = 0; x < k.roi.width && bad < 3; ++x)
                        for (int c = 0; c < ch; ++c) {
                            const float want = columnsThenRow(e, f, x, y, c, ax, re, ay, be);
                            const float got = out.at(x, y, c);
                            if (std::memcmp(&got, &want, 4) != 0) {
                                ADD_FAILURE() << (max ? "max " : "min ") << zyltest::sizeName(k.mask) << " C" << ch
                                              << " word " << k.word << " NaN 1/" << k.nanEvery << " at (" << x
                                              << ", " << y << ") channel " << c << ": got " << zyltest::show(got)
                                              << ", want " << zyltest::show(want);
                                ++bad;
                            }
                        }
            }
}

// Square 3x3 and 5x5 masks take a one-pass kernel, four rows at a time,
// for the outputs whose windows lie in memory and, where a register and the
// reach fit the row, for the first and last register from copies with the
// built columns; narrower rows fold those outputs column by column: every
// width from 1 to 70 (the vector loops, their overlapping last register and
// the scalar rows shorter than one), heights 1 to 5, 7 and 10 (one to four
// rows at a time and the rest after them), each border kind and sides in
// memory, images of the type's extremes and, for floats, signed zeros,
// infinities and NaN, bit for bit against the fold down each column and
// then along the row.
template <class T>
void sweepSquare()
{
    constexpr bool isF = std::is_floating_point_v<T>;
    const T lo = isF ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::lowest();
    const T hi = isF ? std::numeric_limits<T>::infinity() : std::numeric_limits<T>::max();
    const T nan = isF ? std::numeric_limits<T>::quiet_NaN() : T(0);
    const T pool[] = {lo, hi, T(0), T(isF ? -0.0 : 0), T(1), T(isF ? -0.0 : 1), T(2), T(lo + 1), T(hi - 1)};
    const int words[] = {1, 3, 6, 0xF0, 0x16, 0x96, 0x63, 0xA1};
    const std::vector<Form<T>> fs = forms<T>();
    int run = 0;
    for (int m : {3, 5})
        for (int h : {1, 2, 3, 4, 5, 7, 10})
            for (int w = 1; w <= 70; ++w, ++run) {
                const int word = words[run % 8];
                // Forms C1, C3, C4 of both operations, one per run in turn;
                // NaN in one float image of two.
                const Form<T>& f = fs[(run % 2 ? 4 : 0) + (run / 2) % 3];
                const bool withNaN = isF && run % 4 >= 2;
                const int a = (m - 1) / 2;
                Framed<T> src(w, h, f.ch, a + 1);
                std::mt19937 g(unsigned(run * 7 + m));
                for (int y = 0; y < src.img.height(); ++y)
                    for (int x = 0; x < src.img.width(); ++x)
                        for (int c = 0; c < f.ch; ++c)
                            src.img.at(x, y, c) = withNaN && g() % 23 == 0 ? nan : pool[g() % 9];
                const T value[4] = {pool[run % 9], T(0), hi, lo};
                int32_t size = -1;
                ASSERT_EQ(zyliFilterMaxBorderGetBufferSize({w, h}, {m, m}, typeCode<T>(), f.ch, &size), StatusOk);
                std::vector<uint8_t> buffer(static_cast<size_t>(size));
                GuardedImage<T> out(w, h, f.ch);
                const auto before = out.snapshot();
                ASSERT_EQ(f.fn(src.region(), src.step(), out.ptr(), out.step(), {w, h}, {m, m}, word, value,
                               buffer.data()),
                          StatusOk);
                const auto fold = [&](T x, T v) { return f.max ? (x > v ? x : v) : (x < v ? x : v); };
                const auto e = [&](int x, int y, int c) { return extended(src, x, y, c, word, a, a, a, a, value); };
                int bad = 0;
                for (int y = 0; y < h && bad < 3; ++y)
                    for (int x = 0; x < w && bad < 3; ++x)
                        for (int c = 0; c < f.ch; ++c) {
                            const T want = columnsThenRow(e, fold, x, y, c, a, a, a, a);
                            const T got = out.at(x, y, c);
                            if (std::memcmp(&got, &want, sizeof(T)) != 0) {
                                ADD_FAILURE() << f.name << " " << m << "x" << m << " " << w << "x" << h << " word "
                                              << word << " at (" << x << ", " << y << ") channel " << c << ": got "
                                              << zyltest::show(got) << ", want " << zyltest::show(want);
                                ++bad;
                            }
                        }
                out.expectOnlyRegion(before, 0u, f.name);
            }
}

TEST(MinMaxBorder, SquareMasksEveryWidth)
{
    sweepSquare<uint8_t>();
    sweepSquare<uint16_t>();
    sweepSquare<int16_t>();
    sweepSquare<float>();
}

TEST(MinMaxBorder, Checks)
{
    uint8_t px[64] = {}, buf[1024];
    const RoiSize r{2, 2};
    EXPECT_EQ(zyliFilterMaxBorder_8u_C1R(px, 8, px + 16, 8, r, {3, 3}, 1, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFilterMinBorder_8u_C1R(px, 8, px + 16, 8, {0, 2}, {0, 3}, 1, 0, buf), StatusBadSize);
    EXPECT_EQ(zyliFilterMinBorder_8u_C1R(px, 8, px + 16, 8, r, {0, 3}, 0x100, 0, buf), StatusBadMaskSize);
    for (int w : {0x10, 0x70, 2, 4, 5, 7, 0x100, -1})
        EXPECT_EQ(zyliFilterMaxBorder_8u_C1R(px, 8, px + 16, 8, r, {3, 3}, w, 0, buf), StatusBadBorderType) << w;
    EXPECT_EQ(zyliFilterMaxBorder_8u_C3R(px, 8, px + 16, 8, r, {3, 3}, 6, nullptr, buf), StatusNullPointer);
    EXPECT_EQ(zyliFilterMaxBorder_8u_C3R(px + 8, 8, px + 32, 8, r, {3, 3}, 3, nullptr, buf), StatusOk);
    // A 1x1 mask copies and keeps AC4 alpha; the buffer is not needed then
    // but still checked.
    GuardedImage<float> a(3, 2, 4), b(3, 2, 4);
    a.fillRandom();
    const auto snap = b.snapshot();
    ASSERT_EQ(zyliFilterMinBorder_32f_AC4R(a.ptr(), a.step(), b.ptr(), b.step(), {3, 2}, {1, 1}, 1, nullptr, buf),
              StatusOk);
    zyltest::expectImage(b, 3, [&](int x, int y, int c) { return a.at(x, y, c); }, "1x1");
    b.expectOnlyRegion(snap, 8u, "1x1");

    int32_t n = -1, m = -1;
    EXPECT_EQ(zyliFilterMaxBorderGetBufferSize(r, {3, 3}, DataType8u, 2, &n), StatusBadChannelCount);
    EXPECT_EQ(zyliFilterMaxBorderGetBufferSize(r, {3, 3}, 19, 1, &n), StatusBadDataType);
    EXPECT_EQ(zyliFilterMaxBorderGetBufferSize(r, {0, 3}, DataType8u, 1, &n), StatusBadMaskSize);
    ASSERT_EQ(zyliFilterMaxBorderGetBufferSize({100, 100}, {3, 3}, DataType8u, 1, &n), StatusOk);
    EXPECT_EQ(n, 768);
    ASSERT_EQ(zyliFilterMinBorderGetBufferSize({100, 100}, {3, 3}, DataType32f, 1, &m), StatusOk);
    EXPECT_EQ(m, 2624);
    ASSERT_EQ(zyliFilterMaxBorderGetBufferSize({2, 2}, {5, 5}, DataType8u, 1, &n), StatusOk);
    EXPECT_EQ(n, 288);
    EXPECT_EQ(zyliFilterMaxBorderGetBufferSize({60000, 60000}, {60001, 3}, DataType32f, 4, &n), StatusSizeOverflow);
}

TEST(Morph3x3, Doubles)
{
    for (RoiSize r : {RoiSize{1, 1}, RoiSize{2, 5}, RoiSize{17, 1}, RoiSize{33, 9}}) {
        GuardedImage<double> src(r.width + 2, r.height + 2, 1);
        src.fillRandom();
        src.at(1, 1) = -0.0;
        for (bool dil : {true, false}) {
            GuardedImage<double> out(r.width, r.height, 1);
            const auto snap = out.snapshot();
            const auto fn = dil ? zyliDilate3x3_64f_C1R : zyliErode3x3_64f_C1R;
            ASSERT_EQ(fn(&src.at(1, 1), src.step(), out.ptr(), out.step(), r), StatusOk);
            zyltest::expectImage(
                out, 1,
                [&](int x, int y, int) {
                    double v = src.at(x, y);
                    for (int j = 0; j < 3; ++j)
                        for (int i = 0; i < 3; ++i)
                            v = dil ? std::max(v, src.at(x + i, y + j)) : std::min(v, src.at(x + i, y + j));
                    // Compared by value: the sign of a zero extremum is open.
                    return out.at(x, y) == v ? out.at(x, y) : v;
                },
                "morph");
            out.expectOnlyRegion(snap, 0, "morph");
        }
    }
    GuardedImage<double> s(4, 4, 1), d(2, 2, 1);
    EXPECT_EQ(zyliDilate3x3_64f_C1R(nullptr, 8, d.ptr(), 16, {2, 2}), StatusNullPointer);
    EXPECT_EQ(zyliDilate3x3_64f_C1R(&s.at(1, 1), 0, d.ptr(), 16, {0, 0}), StatusBadStep);
    EXPECT_EQ(zyliErode3x3_64f_C1R(&s.at(1, 1), 32, d.ptr(), 16, {0, 2}), StatusBadSize);
    EXPECT_EQ(zyliErode3x3_64f_C1R(&s.at(1, 1), 31, d.ptr(), 16, {2, 2}), StatusStepTooSmall);
    EXPECT_EQ(zyliErode3x3_64f_C1R(&s.at(1, 1), 32, d.ptr(), 15, {2, 2}), StatusStepTooSmall);
    EXPECT_EQ(zyliErode3x3_64f_C1R(&s.at(1, 1), s.step(), d.ptr(), 16, {2, 2}), StatusOk);
}

} // namespace
