// Channel swapping and duplication: every form against the pixel rule over
// orders (repeats, the identity, fill and kept channels), widths around the
// block sizes, in place, negative steps and odd alignments; OpenCV's
// channel mixing where it does the same; and the argument checks, whose
// order differs by form.
#include "zylimage.h"

#include "image/geometry_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using zyltest::Plane;

// All forms as (source, source step, destination, destination step, size,
// order, fill bits); in-place forms take the destination only.
using Fn = StatusCode (*)(const void*, int32_t, void*, int32_t, RoiSize, const int32_t*, uint32_t);

// The library function is a template argument, so each instantiation is an ordinary function with
// the Fn signature and its address can sit in the kForms table. The fill bits are dropped because
// these forms take none.
template <class T, StatusCode (*F)(const T*, int32_t, T*, int32_t, RoiSize, const int32_t*)>
StatusCode asR(const void* s, int32_t ss, void* d, int32_t ds, RoiSize r, const int32_t* o, uint32_t)
{
    return F(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r, o);
}
template <class T, StatusCode (*F)(const T*, int32_t, T*, int32_t, RoiSize, const int32_t*, T)>
StatusCode asFill(const void* s, int32_t ss, void* d, int32_t ds, RoiSize r, const int32_t* o, uint32_t v)
{
    // The value travels as raw bits, not as a number: a cast would turn the bits of a float fill
    // into another value. The first sizeof(T) bytes are taken, exactly the bytes swapped() copies,
    // so the two agree on the fill for every element size.
    T t;
    std::memcpy(&t, &v, sizeof(T));
    return F(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r, o, t);
}
// Source pointer and source step are ignored, so callers pass null and 0 and put the image in the
// destination arguments.
template <StatusCode (*F)(uint8_t*, int32_t, RoiSize, const int32_t*)>
StatusCode asI(const void*, int32_t, void* d, int32_t ds, RoiSize r, const int32_t* o, uint32_t)
{
    return F(static_cast<uint8_t*>(d), ds, r, o);
}

// Which error wins when several arguments are bad. Usual tests steps, then size, and the order
// pointer after them. PointersFirst tests all pointers including the order, then size, then steps.
// C3IR goes image pointer, step, size, order pointer; C4IR tests the order pointer before step and
// size.
enum class Checks { Usual, PointersFirst, C3IR, C4IR };

// E is the size of one channel element in bytes, so a source pixel takes E * in bytes and a
// destination pixel E * out. ac4 marks forms that leave the fourth destination channel alone and
// read three order entries.
struct Form {
    const char* name;
    int E, in, out;
    bool ac4, inPlace;
    Checks checks;
    Fn f;
};

// Other tests pick rows by position: the equal-pointer test uses row 0 and
// LargeImagesGiveTheSameResult uses several indexes. Append new forms at the end, or update those
// indexes.
const Form kForms[] = {
    {"8u_C3R", 1, 3, 3, false, false, Checks::PointersFirst, asR<uint8_t, zyliSwapChannels_8u_C3R>},
    {"8u_C4R", 1, 4, 4, false, false, Checks::Usual, asR<uint8_t, zyliSwapChannels_8u_C4R>},
    {"8u_AC4R", 1, 4, 4, true, false, Checks::Usual, asR<uint8_t, zyliSwapChannels_8u_AC4R>},
    {"8u_C3IR", 1, 3, 3, false, true, Checks::C3IR, asI<zyliSwapChannels_8u_C3IR>},
    {"8u_C4IR", 1, 4, 4, false, true, Checks::C4IR, asI<zyliSwapChannels_8u_C4IR>},
    {"16u_C3R", 2, 3, 3, false, false, Checks::Usual, asR<uint16_t, zyliSwapChannels_16u_C3R>},
    {"16u_C4R", 2, 4, 4, false, false, Checks::Usual, asR<uint16_t, zyliSwapChannels_16u_C4R>},
    {"16u_AC4R", 2, 4, 4, true, false, Checks::Usual, asR<uint16_t, zyliSwapChannels_16u_AC4R>},
    {"16s_C3R", 2, 3, 3, false, false, Checks::Usual, asR<int16_t, zyliSwapChannels_16s_C3R>},
    {"16s_C4R", 2, 4, 4, false, false, Checks::Usual, asR<int16_t, zyliSwapChannels_16s_C4R>},
    {"16s_AC4R", 2, 4, 4, true, false, Checks::Usual, asR<int16_t, zyliSwapChannels_16s_AC4R>},
    {"32s_C3R", 4, 3, 3, false, false, Checks::Usual, asR<int32_t, zyliSwapChannels_32s_C3R>},
    {"32s_C4R", 4, 4, 4, false, false, Checks::Usual, asR<int32_t, zyliSwapChannels_32s_C4R>},
    {"32s_AC4R", 4, 4, 4, true, false, Checks::Usual, asR<int32_t, zyliSwapChannels_32s_AC4R>},
    {"32f_C3R", 4, 3, 3, false, false, Checks::Usual, asR<float, zyliSwapChannels_32f_C3R>},
    {"32f_C4R", 4, 4, 4, false, false, Checks::Usual, asR<float, zyliSwapChannels_32f_C4R>},
    {"32f_AC4R", 4, 4, 4, true, false, Checks::Usual, asR<float, zyliSwapChannels_32f_AC4R>},
    {"8u_C3C4R", 1, 3, 4, false, false, Checks::PointersFirst, asFill<uint8_t, zyliSwapChannels_8u_C3C4R>},
    {"16u_C3C4R", 2, 3, 4, false, false, Checks::PointersFirst, asFill<uint16_t, zyliSwapChannels_16u_C3C4R>},
    {"16s_C3C4R", 2, 3, 4, false, false, Checks::PointersFirst, asFill<int16_t, zyliSwapChannels_16s_C3C4R>},
    {"32s_C3C4R", 4, 3, 4, false, false, Checks::PointersFirst, asFill<int32_t, zyliSwapChannels_32s_C3C4R>},
    {"32f_C3C4R", 4, 3, 4, false, false, Checks::PointersFirst, asFill<float, zyliSwapChannels_32f_C3C4R>},
    {"8u_C4C3R", 1, 4, 3, false, false, Checks::PointersFirst, asR<uint8_t, zyliSwapChannels_8u_C4C3R>},
    {"16u_C4C3R", 2, 4, 3, false, false, Checks::PointersFirst, asR<uint16_t, zyliSwapChannels_16u_C4C3R>},
    {"16s_C4C3R", 2, 4, 3, false, false, Checks::PointersFirst, asR<int16_t, zyliSwapChannels_16s_C4C3R>},
    {"32s_C4C3R", 4, 4, 3, false, false, Checks::PointersFirst, asR<int32_t, zyliSwapChannels_32s_C4C3R>},
    {"32f_C4C3R", 4, 4, 3, false, false, Checks::PointersFirst, asR<float, zyliSwapChannels_32f_C4C3R>},
};

// An AC4 form has four output channels but only three order entries, so f.out alone would read
// past the end of its orders.
int entries(const Form& f)
{
    return f.ac4 ? 3 : f.out;
}

// The destination as the rule leaves it.
Plane swapped(const Form& f, const Plane& src, const Plane& dst, const int32_t* order, uint32_t fill)
{
    // Starting from a copy of the destination gives every channel the rule skips its old value. It
    // also lets callers pass one plane as both src and dst: reads come from the untouched original
    // while writes go to the copy.
    Plane want = dst;
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x)
            for (int k = 0; k < entries(f); ++k) {
                // With a three-channel source, an entry of 0 to 2 selects a source channel, 3
                // writes the fill, and anything larger keeps the destination. For order {2, 1000,
                // 0, 3}, channel 0 takes source 2, channel 1 is kept, channel 2 takes source 0 and
                // channel 3 gets the fill. With four source channels 3 is an ordinary index.
                // Entries must not be negative, as they would address bytes before the pixel.
                const int32_t e = order[k];
                uint8_t* o = want.px(x, y) + k * f.E;
                if (e < f.in)
                    std::memcpy(o, src.px(x, y) + e * f.E, size_t(f.E));
                else if (e == 3)
                    std::memcpy(o, &fill, size_t(f.E));
            }
    return want;
}

// Returns only valid orders. Index 1 must stay a reversal of the first three or of all four
// channels, because the tests that run a single order take that one.
std::vector<std::vector<int32_t>> ordersFor(const Form& f)
{
    std::vector<std::vector<int32_t>> o;
    if (f.out == 3 || f.ac4) {
        // The highest valid source index: 3 when four channels go to three, but 2 for AC4 forms,
        // which reject 3 although their source has four channels.
        const int32_t top = f.in == 4 && !f.ac4 ? 3 : 2;
        o = {{0, 1, 2}, {2, 1, 0}, {0, 0, 0}, {1, 2, 0}, {top, 0, top}, {2, 2, 1}};
    } else if (f.in == 4) {
        o = {{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 1, 0, 3}, {1, 1, 3, 0}, {3, 3, 3, 3}};
    } else {
        // Three channels to four: besides plain indexes, these mix the fill (3) with kept channels
        // (4, 5, 1000), including a pixel that is all fill.
        o = {{0, 1, 2, 3}, {2, 1, 0, 3}, {0, 1, 2, 4}, {3, 3, 3, 3}, {2, 1000, 0, 3}, {4, 0, 5, 2}, {1, 1, 1, 1}};
    }
    // The seed depends only on the form, so repeated calls give the same orders and a failure can
    // be reproduced.
    std::mt19937 g(uint32_t(f.E * 10 + f.in));
    for (int i = 0; i < 4; ++i) {
        std::vector<int32_t> r;
        // The modulus keeps random entries valid: 0 to 5 for three channels to four, reaching fill
        // and kept channels, 0 to 3 for a full four-channel source, and 0 to 2 otherwise.
        for (int k = 0; k < entries(f); ++k)
            r.push_back(int32_t(g() % (f.out == 4 && f.in == 3 ? 6 : (f.in == 4 && !f.ac4 ? 4 : 3))));
        o.push_back(r);
    }
    return o;
}

// Values on both sides of 16, 32, 48 and 64 exercise full blocks, leftover pixels and rows shorter
// than a block.
const int kWidths[] = {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 34, 35, 47, 48, 49, 63, 64, 65, 66, 100, 257};

TEST(SwapChannels, EveryFormOrderAndWidth)
{
    for (const Form& f : kForms)
        for (const auto& order : ordersFor(f))
            for (int w : kWidths)
                for (int h : {1, 3}) {
                    // Narrower forms use only the leading bytes, 0x34 or 0x1234 on a little-endian
                    // machine. For float the payload bits are expected back unchanged.
                    const uint32_t fill = 0x7FC01234u; // a float NaN with a payload
                    // The third argument is the pixel size in bytes. Source and destination get
                    // different odd alignments, so a form cannot rely on aligned elements or on
                    // both rows being aligned alike.
                    Plane src(w, h, f.E * f.in, 3, 8);
                    Plane dst(w, h, f.E * f.out, 1, 24);
                    std::string what = std::string(f.name) + " " + zyltest::dims(w, h) + " order";
                    for (int32_t e : order) {
                        what += ' ';
                        what += std::to_string(e);
                    }
                    if (f.inPlace) {
                        // The expected plane must be built before the call: here the destination
                        // is also the source, and the call overwrites it.
                        const Plane want = swapped(f, dst, dst, order.data(), fill);
                        ASSERT_EQ(f.f(nullptr, 0, dst.ptr(), dst.step32(), dst.roi(), order.data(), fill), StatusOk) << what;
                        zyltest::expectSame(dst, want, what);
                    } else {
                        // Also computed before the call, since kept channels take their expected
                        // value from the destination's old contents.
                        const Plane want = swapped(f, src, dst, order.data(), fill);
                        ASSERT_EQ(f.f(src.ptr(), src.step32(), dst.ptr(), dst.step32(), src.roi(), order.data(), fill),
                                  StatusOk)
                            << what;
                        zyltest::expectSame(dst, want, what);
                    }
                }
}

TEST(SwapChannels, RowsThatFollowOneAnotherAndNegativeSteps)
{
    for (const Form& f : kForms) {
        const std::vector<int32_t> order = ordersFor(f)[1];
        for (bool negative : {false, true}) {
            // With zero padding the rows are contiguous, so 37 by 5 could be handled as one run of
            // 185 pixels. The negative case uses different padding on each side, so the two steps
            // must be followed separately.
            Plane src(37, 5, f.E * f.in, 2, negative ? 12 : 0, negative);
            Plane dst(37, 5, f.E * f.out, 0, negative ? 4 : 0, negative);
            if (f.inPlace) {
                // The fill 7 is a bit pattern: for the 32f form it is a tiny denormal, not 7.0,
                // and must still arrive bit for bit.
                const Plane want = swapped(f, dst, dst, order.data(), 7);
                ASSERT_EQ(f.f(nullptr, 0, dst.ptr(), dst.step32(), dst.roi(), order.data(), 7), StatusOk);
                zyltest::expectSame(dst, want, std::string(f.name) + " packed or negative rows");
            } else {
                const Plane want = swapped(f, src, dst, order.data(), 7);
                ASSERT_EQ(f.f(src.ptr(), src.step32(), dst.ptr(), dst.step32(), src.roi(), order.data(), 7), StatusOk);
                zyltest::expectSame(dst, want, std::string(f.name) + " packed or negative rows");
            }
        }
    }
}

// The 8-bit three-channel R form works in place on the destination's rows
// when the pointers are equal, whatever the source step.
TEST(SwapChannels, EightBitThreeChannelsWithEqualPointers)
{
    // A rotation exposes overwriting before reading: (a, b, c) must become (c, a, b), while
    // storing channel by channel into the same pixel would give (c, c, c).
    const int32_t order[3] = {2, 0, 1};
    for (int w : {1, 16, 33, 100}) {
        Plane img(w, 4, 3, 1);
        const Plane want = swapped(kForms[0], img, img, order, 0);
        // The source step of 99 must have no effect. At width 100 a row holds 300 bytes, so
        // honouring it would read from the wrong rows.
        ASSERT_EQ(zyliSwapChannels_8u_C3R(img.ptr(), 99, img.ptr(), img.step32(), img.roi(), order), StatusOk);
        zyltest::expectSame(img, want, "8u_C3R equal pointers, width " + std::to_string(w));
    }
}

TEST(SwapChannels, ArgumentChecksInEachFormsOrder)
{
    for (const Form& f : kForms) {
        Plane src(4, 2, f.E * f.in), dst(4, 2, f.E * f.out);
        // Every call in this test is expected to fail, so these copies show at the end that no
        // failing call wrote anything.
        const Plane src0 = src, dst0 = dst;
        // The fourth entry matters only to forms with four order entries, where 3 is valid as a
        // source index or as the fill. Elsewhere it is a harmless 0.
        const int32_t good[4] = {0, 1, 2, f.out == 4 && !f.ac4 ? 3 : 0};
        const int32_t ss = src.step32(), ds = dst.step32();
        auto call = [&](const void* s, int32_t sst, void* d, int32_t dst_, RoiSize r, const int32_t* o) {
            return f.f(s, sst, d, dst_, r, o, 0);
        };
        const void* s = src.ptr();
        void* d = dst.ptr();
        if (f.inPlace) {
            // The image pointer is the destination; no source.
            EXPECT_EQ(call(nullptr, 0, nullptr, ds, {4, 2}, good), StatusNullPointer) << f.name;
            // Step and width are both bad, and the step is reported first in both in-place forms.
            EXPECT_EQ(call(nullptr, 0, d, 0, {0, 2}, good), StatusBadStep) << f.name;
            // A null order together with a zero width, then with a zero step, separates the two
            // in-place forms: C4IR reports the pointer both times, C3IR the other fault.
            EXPECT_EQ(call(nullptr, 0, d, ds, {0, 2}, nullptr),
                      f.checks == Checks::C4IR ? StatusNullPointer : StatusBadSize)
                << f.name;
            EXPECT_EQ(call(nullptr, 0, d, 0, {4, 2}, nullptr), f.checks == Checks::C4IR ? StatusNullPointer : StatusBadStep)
                << f.name;
        } else {
            // The null image pointers are paired with a zero width or a zero step to show that
            // they win over both in every form.
            EXPECT_EQ(call(nullptr, ss, d, ds, {0, 2}, good), StatusNullPointer) << f.name;
            EXPECT_EQ(call(s, ss, nullptr, 0, {4, 2}, good), StatusNullPointer) << f.name;
            // A zero step with a zero width: steps first in the usual order.
            EXPECT_EQ(call(s, 0, d, ds, {0, 2}, good), f.checks == Checks::Usual ? StatusBadStep : StatusBadSize) << f.name;
            EXPECT_EQ(call(s, ss, d, 0, {4, 2}, good), StatusBadStep) << f.name;
            EXPECT_EQ(call(s, ss, d, ds, {4, 0}, good), StatusBadSize) << f.name;
            // A null order: last in the usual order, first otherwise.
            EXPECT_EQ(call(s, 0, d, ds, {4, 2}, nullptr), f.checks == Checks::Usual ? StatusBadStep : StatusNullPointer)
                << f.name;
            EXPECT_EQ(call(s, ss, d, ds, {4, 2}, nullptr), StatusNullPointer) << f.name;
        }
        // Entries out of range, the first found from index 0.
        std::vector<std::vector<int32_t>> bad;
        // With three channels to four only negative entries are invalid, since 3 and above mean
        // fill or keep. Each order holds a single bad entry, at the front, in the middle or at the
        // end, so checking only the first entry would not pass.
        if (f.in == 3 && f.out == 4)
            bad = {{-1, 0, 0, 0}, {0, 0, 0, -5}};
        else if (f.in == 4 && f.out == 4 && !f.ac4)
            bad = {{4, 0, 0, 0}, {0, 0, -1, 0}, {0, 1, 2, 4}};
        else if (f.in == 4 && f.out == 3)
            bad = {{4, 0, 0}, {0, 0, -1}};
        else
            bad = {{3, 0, 0}, {0, 0, -1}};
        for (auto& o : bad) {
            // Pads three-entry orders with a valid 0, so the array always has four readable
            // entries and the bad one remains the only fault.
            o.resize(4, 0);
            EXPECT_EQ(call(f.inPlace ? nullptr : s, ss, d, ds, {4, 2}, o.data()), StatusBadChannelOrder) << f.name;
        }
        zyltest::expectSame(src, src0, std::string(f.name) + " failed calls");
        zyltest::expectSame(dst, dst0, std::string(f.name) + " failed calls");
    }
}

// Large images stream to the destination; the pixels must not change,
// whatever the alignment of the destination rows.
TEST(SwapChannels, LargeImagesGiveTheSameResult)
{
    // The form field indexes kForms. Each destination holds at least 9 million pixel bytes; case
    // 0, for example, has 2001 * 1800 * 3 = 10,805,400. Forms 12 and 21 run twice, with 16-byte
    // alignment and with less.
    const struct {
        int form, w, h, align, pad;
    } cases[] = {{0, 2001, 1800, 5, 40},  {5, 1301, 1400, 2, 40},  {14, 1001, 1000, 4, 40}, {1, 1601, 1700, 0, 40},
                 {12, 1001, 700, 4, 40},  {12, 1001, 700, 16, 48}, {18, 1401, 1100, 8, 40}, {21, 1003, 800, 12, 40},
                 {21, 1003, 800, 16, 48}, {22, 2001, 1500, 3, 40},  {26, 1001, 760, 4, 40}};
    for (const auto& c : cases) {
        const Form& f = kForms[c.form];
        const std::vector<int32_t> order = ordersFor(f)[1];
        Plane src(c.w, c.h, f.E * f.in, 3, 8);
        Plane dst(c.w, c.h, f.E * f.out, c.align, c.pad);
        // The four fill bytes all differ, so a fill written with its bytes shifted or reordered
        // shows up.
        const Plane want = swapped(f, src, dst, order.data(), 0x12345678u);
        ASSERT_EQ(f.f(src.ptr(), src.step32(), dst.ptr(), dst.step32(), src.roi(), order.data(), 0x12345678u), StatusOk);
        zyltest::expectSame(dst, want, std::string(f.name) + " large, alignment " + std::to_string(c.align));
    }
}

#ifdef ZYL_HAVE_OPENCV
TEST(SwapChannels, EqualsOpenCVMixChannels)
{
    cv::setNumThreads(1);
    for (const Form& f : kForms) {
        // Fill and kept channels have no counterpart in an index pair: entries of 3 and above are
        // not channels of a three-channel source. AC4 and in-place forms are left out too.
        if (f.ac4 || f.inPlace || (f.in == 3 && f.out == 4))
            continue;
        // Only the element size matters, as channels are moved without arithmetic. Treating 16s as
        // 16U and 32f as 32S compares bits, so float NaNs cannot upset the comparison.
        const int depth = f.E == 1 ? CV_8U : f.E == 2 ? CV_16U : CV_32S;
        for (const auto& order : ordersFor(f)) {
            Plane src(129, 7, f.E * f.in), dst(129, 7, f.E * f.out);
            ASSERT_EQ(f.f(src.ptr(), src.step32(), dst.ptr(), dst.step32(), src.roi(), order.data(), 0), StatusOk);
            cv::Mat a(src.h, src.w, CV_MAKETYPE(depth, f.in), src.ptr(), size_t(src.step));
            // mixChannels does not allocate its output, so this matrix needs its size and type
            // beforehand. The other two matrices only wrap the planes' memory.
            cv::Mat b(dst.h, dst.w, CV_MAKETYPE(depth, f.out));
            std::vector<int> pairs;
            for (int k = 0; k < f.out; ++k) {
                // Pairs run source channel, then destination channel: order {2, 1, 0} becomes 2,0,
                // 1,1, 0,2.
                pairs.push_back(order[size_t(k)]);
                pairs.push_back(k);
            }
            cv::mixChannels(&a, 1, &b, 1, pairs.data(), size_t(f.out));
            cv::Mat ours(dst.h, dst.w, CV_MAKETYPE(depth, f.out), dst.ptr(), size_t(dst.step));
            // The infinity norm is the largest absolute difference, so zero means every element
            // matches.
            EXPECT_EQ(cv::norm(b, ours, cv::NORM_INF), 0.0) << f.name;
        }
    }
}
#endif

TEST(Dup, EveryChannelTakesTheSourceElement)
{
    using DupFn = StatusCode (*)(const uint8_t*, int32_t, uint8_t*, int32_t, RoiSize);
    const struct {
        const char* name;
        int C;
        DupFn f;
    } forms[] = {{"C1C3R", 3, zyliDup_8u_C1C3R}, {"C1C4R", 4, zyliDup_8u_C1C4R}};
    for (const auto& form : forms)
        for (int w : {1, 2, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100})
            for (int align : {0, 1, 5})
                for (bool negative : {false, true}) {
                    // Source and destination always run in opposite vertical directions, and the
                    // destination alignments become 0, 7 and 35 for 0, 1 and 5, so the two sides
                    // differ in both respects.
                    Plane src(w, 3, 1, align, 5, negative), dst(w, 3, form.C, (align * 7) % 64, 9, !negative);
                    Plane want = dst;
                    for (int y = 0; y < 3; ++y)
                        for (int x = 0; x < w; ++x)
                            std::memset(want.px(x, y), *src.px(x, y), size_t(form.C));
                    ASSERT_EQ(form.f(src.ptr(), src.step32(), dst.ptr(), dst.step32(), src.roi()), StatusOk);
                    zyltest::expectSame(dst, want, std::string(form.name) + " width " + std::to_string(w));
                }
    // A zero source step repeats the first row; no step is checked.
    for (const auto& form : forms) {
        // The source has one row while the call asks for three, which stays within bounds only
        // because the source step is 0. The expected rows therefore all read row 0.
        Plane src(20, 1, 1), dst(20, 3, form.C);
        Plane want = dst;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 20; ++x)
                std::memset(want.px(x, y), *src.px(x, 0), size_t(form.C));
        ASSERT_EQ(form.f(src.ptr(), 0, dst.ptr(), dst.step32(), {20, 3}), StatusOk);
        zyltest::expectSame(dst, want, std::string(form.name) + " zero source step");
        // Taken after the successful call, so it holds the duplicated pixels that the failing
        // calls below must leave in place.
        const Plane before = dst;
        // Null pointers are reported before the bad size. The last two calls pass zero steps along
        // with a bad size and still get the size error.
        EXPECT_EQ(form.f(nullptr, 0, dst.ptr(), 0, {0, 0}), StatusNullPointer);
        EXPECT_EQ(form.f(src.ptr(), 0, nullptr, 0, {1, 1}), StatusNullPointer);
        EXPECT_EQ(form.f(src.ptr(), 0, dst.ptr(), 0, {1, 0}), StatusBadSize);
        EXPECT_EQ(form.f(src.ptr(), 0, dst.ptr(), 0, {-1, 1}), StatusBadSize);
        zyltest::expectSame(dst, before, std::string(form.name) + " failed calls");
    }
}

} // namespace
