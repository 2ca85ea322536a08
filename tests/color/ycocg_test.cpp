// RGB and BGR to and from YCoCg planes, plain and reversible.
#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using zyltest::GuardedImage;

namespace {

// 64-bit fields keep the reference sums from overflowing, so wrapping and clamping happen only
// where a formula asks for them.
struct T3 {
    int64_t a, b, c;
    bool operator==(const T3&) const = default;
};

int64_t fl(int64_t a, int n)
{
    // Removes the non-negative remainder first, which makes the division exact and the result a
    // floor. For a = -255 and n = 1 the remainder is 1, and -256 / 2 = -128, where plain division
    // would give -127.
    const int64_t d = int64_t(1) << n;
    return (a - ((a % d) + d) % d) / d;
}
// The low 16 bits as a signed value.
int64_t w16(int64_t v)
{
    // The second modulo brings a negative remainder back into 0..65535. Thus 32768 becomes -32768
    // and 65535 becomes -1.
    const int64_t m = ((v % 65536) + 65536) % 65536;
    return m >= 32768 ? m - 65536 : m;
}
int64_t clamp8(int64_t v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// Forward, from R, G, B.
T3 plain(T3 p)
{
    // Adding half the divisor before the floor rounds to nearest with ties upward. For 1, 2, 3 the
    // sums are 10, -1 and 2, which give 2, -1 and 0.
    return {fl(p.a + 2 * p.b + p.c + 2, 2), fl(p.a - p.c + 1, 1), fl(2 * p.b - p.a - p.c + 2, 2)};
}
T3 plain8(T3 p)
{
    const T3 q = plain(p);
    // Only the top needs a limit. From 8-bit input the two differences run from -127 to 128, so
    // after the offset they span 1 to 256, and 256 is cut to 255.
    return {q.a, std::min<int64_t>(255, q.b + 128), std::min<int64_t>(255, q.c + 128)};
}
T3 rev(T3 p)
{
    // Each step adds to or subtracts from one value something the inverse can compute again, so
    // nothing is lost to the halving. For 255, 0, 0: co = 255, t = 127, cg = -127, and the first
    // result is 127 - 64 = 63. The differences need nine bits, which is why 8-bit sources go to
    // 16-bit planes.
    const int64_t co = p.a - p.c, t = p.c + fl(co, 1), cg = p.b - t;
    return {t + fl(cg, 1), co, cg};
}
T3 rev16(T3 p)
{
    // Wrapping must follow each step, because the halvings read the wrapped values. For 32767, 0,
    // -32768, co wraps from 65535 to -1, t to 32767, and the first result is 16383; rev gives -1,
    // and wrapping that at the end would not match.
    const int64_t co = w16(p.a - p.c), t = w16(p.c + fl(co, 1)), cg = w16(p.b - t);
    return {w16(t + fl(cg, 1)), co, cg};
}

// Inverse, to R, G, B.
T3 unplain(T3 p)
{
    return {p.a + p.b - p.c, p.a + p.c, p.a - p.b - p.c};
}
T3 unplain8from16(T3 p)
{
    const T3 q = unplain(p);
    // The sums wrap to 16 bits before they are clamped, so an overflow turns black rather than
    // white. For 32767, 1, 0, red is 32768, wraps to -32768 and clamps to 0, while green and blue
    // clamp to 255.
    return {clamp8(w16(q.a)), clamp8(w16(q.b)), clamp8(w16(q.c))};
}
T3 unplainTo16(T3 p)
{
    const T3 q = unplain(p);
    return {w16(q.a), w16(q.b), w16(q.c)};
}
T3 unplain8(T3 p)
{
    // Both stored differences carry an offset of 128. It cancels in red, leaves 128 to remove from
    // green and 256 to add back to blue. For 64, 255, 64 this gives 255, 0, 1.
    return {clamp8(p.a + p.b - p.c), clamp8(p.a + p.c - 128), clamp8(p.a - p.b - p.c + 256)};
}
T3 unrev(T3 p)
{
    // Undoes rev in reverse order: t first, then green, blue and red. For 63, 255, -127, t = 63 +
    // 64 = 127, green is 0, blue is 127 - 127 = 0 and red is 255. The halvings read only stored
    // values, so wrapping just the results equals wrapping at each step.
    const int64_t t = p.a - fl(p.c, 1), g = p.c + t, b = t - fl(p.b, 1);
    return {w16(b + p.b), w16(g), w16(b)};
}
T3 unrev16(T3 p)
{
    // Rebuilds the same wrapped t as rev16, so the wraps cancel. From 16383, -1, -32767, t is
    // 32767, green is 0, blue wraps from 32768 to -32768 and red wraps back to 32767.
    const int64_t t = w16(p.a - fl(p.c, 1)), g = w16(p.c + t), b = w16(t - fl(p.b, 1));
    return {w16(b + p.b), g, b};
}
T3 unrev16to8(T3 p)
{
    const T3 q = unrev16(p);
    // The clamp matters for arbitrary planes; planes made by rev from 8-bit pixels already come
    // back within 0..255.
    return {clamp8(q.a), clamp8(q.b), clamp8(q.c)};
}

// The widths sit on and beside 4, 8, 16, 32 and 64, so both full blocks and short leftovers are
// covered.
const std::vector<RoiSize> kSizes = {{1, 1}, {3, 2}, {4, 1}, {7, 3}, {8, 2}, {15, 1}, {16, 2}, {17, 3},
                                     {31, 2}, {32, 1}, {33, 2}, {64, 2}, {65, 3}, {100, 2}};

// Fills a packed source with random pixels, converts it to three planes and compares each pixel
// with ref. ref takes red, green, blue whatever the memory order, and bgr says which of the outer
// channels is red.
template <class S, class D>
void runForward(const char* name, int ch, bool bgr, std::function<StatusCode(const S*, int32_t, D* const*, int32_t, RoiSize)> call,
                T3 (*ref)(T3))
{
    for (RoiSize r : kSizes) {
        GuardedImage<S> s(r.width, r.height, ch);
        std::array<GuardedImage<D>, 3> d{GuardedImage<D>(r.width, r.height, 1), GuardedImage<D>(r.width, r.height, 1),
                                         GuardedImage<D>(r.width, r.height, 1)};
        s.fillRandom();
        D* planes[3] = {d[0].ptr(), d[1].ptr(), d[2].ptr()};
        // One step serves all three planes, so they must be created with the same size and type.
        ASSERT_EQ(call(s.ptr(), s.step(), planes, d[0].step(), r), StatusOk) << name;
        // Counts failing pixels over the whole image, so one size reports at most five.
        int bad = 0;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width && bad < 5; ++x) {
                const int ir = bgr ? 2 : 0, ib = bgr ? 0 : 2;
                const T3 want = ref({s.at(x, y, ir), s.at(x, y, 1), s.at(x, y, ib)});
                const T3 got{d[0].at(x, y), d[1].at(x, y), d[2].at(x, y)};
                // The expected value is narrowed to the plane type before the comparison. A
                // difference of 32768 is stored as -32768 in a 16-bit plane but stays 32768 in a
                // 32-bit one.
                const T3 stored{int64_t(D(want.a)), int64_t(D(want.b)), int64_t(D(want.c))};
                if (!(got == stored)) {
                    ADD_FAILURE() << name << " " << zyltest::sizeName(r) << " pixel " << x << " got " << got.a << ","
                                  << got.b << "," << got.c << " want " << want.a << "," << want.b << "," << want.c;
                    ++bad;
                }
            }
        for (auto& p : d)
            p.expectGuards(name);
    }
}

// Runs the opposite way to runForward. fourth is the value expected in the last channel and is
// ignored when ch is 3.
template <class S, class D>
void runInverse(const char* name, int ch, bool bgr, std::function<StatusCode(const S* const*, int32_t, D*, int32_t, RoiSize)> call,
                T3 (*ref)(T3), int fourth)
{
    for (RoiSize r : kSizes) {
        std::array<GuardedImage<S>, 3> s{GuardedImage<S>(r.width, r.height, 1), GuardedImage<S>(r.width, r.height, 1),
                                         GuardedImage<S>(r.width, r.height, 1)};
        GuardedImage<D> d(r.width, r.height, ch);
        // Random planes, not the output of a forward call, reach sums outside the destination
        // range and so exercise wrapping and clamping.
        for (auto& p : s)
            p.fillRandom();
        const S* planes[3] = {s[0].ptr(), s[1].ptr(), s[2].ptr()};
        ASSERT_EQ(call(planes, s[0].step(), d.ptr(), d.step(), r), StatusOk) << name;
        int bad = 0;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width && bad < 5; ++x) {
                const T3 want = ref({s[0].at(x, y), s[1].at(x, y), s[2].at(x, y)});
                const int ir = bgr ? 2 : 0, ib = bgr ? 0 : 2;
                const T3 got{d.at(x, y, ir), d.at(x, y, 1), d.at(x, y, ib)};
                // want is compared without narrowing, so ref must already return values that fit
                // D.
                if (!(got == want) || (ch == 4 && d.at(x, y, 3) != D(fourth))) {
                    ADD_FAILURE() << name << " " << zyltest::sizeName(r) << " pixel " << x << " got " << got.a << ","
                                  << got.b << "," << got.c << " want " << want.a << "," << want.b << "," << want.c;
                    ++bad;
                }
            }
        d.expectGuards(name);
    }
}

} // namespace

TEST(YCoCg, ForwardMembersAgainstTheFormulas)
{
    runForward<uint8_t, int16_t>("BGRToYCoCg_8u16s_C3P3R", 3, true, zyliBGRToYCoCg_8u16s_C3P3R, plain);
    runForward<uint8_t, int16_t>("BGRToYCoCg_8u16s_C4P3R", 4, true, zyliBGRToYCoCg_8u16s_C4P3R, plain);
    runForward<uint8_t, int16_t>("BGRToYCoCg_Rev_8u16s_C3P3R", 3, true, zyliBGRToYCoCg_Rev_8u16s_C3P3R, rev);
    runForward<uint8_t, int16_t>("BGRToYCoCg_Rev_8u16s_C4P3R", 4, true, zyliBGRToYCoCg_Rev_8u16s_C4P3R, rev);
    runForward<uint8_t, uint8_t>("RGBToYCoCg_8u_C3P3R", 3, false, zyliRGBToYCoCg_8u_C3P3R, plain8);
    // One reference serves both plane types, since runForward narrows its result to the plane
    // type.
    runForward<int16_t, int32_t>("SBGRToYCoCg_16s32s_C3P3R", 3, true, zyliSBGRToYCoCg_16s32s_C3P3R, plain);
    runForward<int16_t, int32_t>("SBGRToYCoCg_16s32s_C4P3R", 4, true, zyliSBGRToYCoCg_16s32s_C4P3R, plain);
    runForward<int16_t, int16_t>("SBGRToYCoCg_16s_C3P3R", 3, true, zyliSBGRToYCoCg_16s_C3P3R, plain);
    runForward<int16_t, int16_t>("SBGRToYCoCg_16s_C4P3R", 4, true, zyliSBGRToYCoCg_16s_C4P3R, plain);
    runForward<int16_t, int32_t>("SBGRToYCoCg_Rev_16s32s_C3P3R", 3, true, zyliSBGRToYCoCg_Rev_16s32s_C3P3R, rev);
    runForward<int16_t, int32_t>("SBGRToYCoCg_Rev_16s32s_C4P3R", 4, true, zyliSBGRToYCoCg_Rev_16s32s_C4P3R, rev);
    // With 16-bit planes the wrapped intermediate values feed the halvings, so these need rev16,
    // while the 32-bit members above use rev.
    runForward<int16_t, int16_t>("SBGRToYCoCg_Rev_16s_C3P3R", 3, true, zyliSBGRToYCoCg_Rev_16s_C3P3R, rev16);
    runForward<int16_t, int16_t>("SBGRToYCoCg_Rev_16s_C4P3R", 4, true, zyliSBGRToYCoCg_Rev_16s_C4P3R, rev16);
}

TEST(YCoCg, InverseMembersAgainstTheFormulas)
{
    using namespace std::placeholders;
    runInverse<int16_t, uint8_t>("YCoCgToBGR_16s8u_P3C3R", 3, true, zyliYCoCgToBGR_16s8u_P3C3R, unplain8from16, 0);
    // The four-channel members take the fourth channel's value as an extra last argument. Binding
    // it gives the five-argument form runInverse calls, and the same value is passed again as the
    // expected one.
    runInverse<int16_t, uint8_t>("YCoCgToBGR_16s8u_P3C4R", 4, true,
                                 std::bind(zyliYCoCgToBGR_16s8u_P3C4R, _1, _2, _3, _4, _5, uint8_t(17)), unplain8from16, 17);
    runInverse<int16_t, uint8_t>("YCoCgToBGR_Rev_16s8u_P3C3R", 3, true, zyliYCoCgToBGR_Rev_16s8u_P3C3R, unrev16to8, 0);
    runInverse<int16_t, uint8_t>("YCoCgToBGR_Rev_16s8u_P3C4R", 4, true,
                                 std::bind(zyliYCoCgToBGR_Rev_16s8u_P3C4R, _1, _2, _3, _4, _5, uint8_t(0)), unrev16to8, 0);
    runInverse<uint8_t, uint8_t>("YCoCgToRGB_8u_P3C3R", 3, false, zyliYCoCgToRGB_8u_P3C3R, unplain8, 0);
    runInverse<int16_t, int16_t>("YCoCgToSBGR_16s_P3C3R", 3, true, zyliYCoCgToSBGR_16s_P3C3R, unplainTo16, 0);
    runInverse<int16_t, int16_t>("YCoCgToSBGR_16s_P3C4R", 4, true,
                                 std::bind(zyliYCoCgToSBGR_16s_P3C4R, _1, _2, _3, _4, _5, int16_t(-5)), unplainTo16, -5);
    // Random 32-bit planes may overflow a 32-bit sum. The 64-bit reference still agrees with
    // wrapped 32-bit arithmetic, since only the low 16 bits are kept.
    runInverse<int32_t, int16_t>("YCoCgToSBGR_32s16s_P3C3R", 3, true, zyliYCoCgToSBGR_32s16s_P3C3R, unplainTo16, 0);
    runInverse<int32_t, int16_t>("YCoCgToSBGR_32s16s_P3C4R", 4, true,
                                 std::bind(zyliYCoCgToSBGR_32s16s_P3C4R, _1, _2, _3, _4, _5, int16_t(300)), unplainTo16, 300);
    runInverse<int16_t, int16_t>("YCoCgToSBGR_Rev_16s_P3C3R", 3, true, zyliYCoCgToSBGR_Rev_16s_P3C3R, unrev16, 0);
    runInverse<int16_t, int16_t>("YCoCgToSBGR_Rev_16s_P3C4R", 4, true,
                                 std::bind(zyliYCoCgToSBGR_Rev_16s_P3C4R, _1, _2, _3, _4, _5, int16_t(-32768)), unrev16, -32768);
    runInverse<int32_t, int16_t>("YCoCgToSBGR_Rev_32s16s_P3C3R", 3, true, zyliYCoCgToSBGR_Rev_32s16s_P3C3R, unrev, 0);
    runInverse<int32_t, int16_t>("YCoCgToSBGR_Rev_32s16s_P3C4R", 4, true,
                                 std::bind(zyliYCoCgToSBGR_Rev_32s16s_P3C4R, _1, _2, _3, _4, _5, int16_t(1)), unrev, 1);
}

TEST(YCoCg, WorkedValues)
{
    struct Case {
        T3 rgb, plainWant, planes8, revWant;
    };
    // Each row gives red, green, blue, then the plain, offset 8-bit and reversible results. The
    // last row lies outside the 8-bit range, so its third column is a filler that the condition
    // below skips.
    const Case cases[] = {
        {{255, 0, 0}, {64, 128, -64}, {64, 255, 64}, {63, 255, -127}},
        {{0, 255, 0}, {128, 0, 128}, {128, 128, 255}, {127, 0, 255}},
        {{0, 0, 255}, {64, -127, -64}, {64, 1, 64}, {63, -255, -127}},
        {{1, 2, 3}, {2, -1, 0}, {2, 127, 128}, {2, -2, 0}},
        {{77, 77, 77}, {77, 0, 0}, {77, 128, 128}, {77, 0, 0}},
        {{32767, 0, -32768}, {0, 32768, 0}, {0, 0, 0}, {-1, 65535, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plain(c.rgb), c.plainWant);
        EXPECT_EQ(rev(c.rgb), c.revWant);
        if (c.rgb.a >= 0 && c.rgb.a < 256 && c.rgb.c >= 0) {
            EXPECT_EQ(plain8(c.rgb), c.planes8);
        }
    }
    EXPECT_EQ(unplain8from16({64, 128, -64}), (T3{255, 0, 0}));
    // Pure blue comes back with red 1: its difference of -127.5 was rounded to -127, and 64 - 127
    // + 64 = 1.
    EXPECT_EQ(unplain8from16({64, -127, -64}), (T3{1, 0, 255}));
    EXPECT_EQ(unplain8from16({32767, 1, 0}), (T3{0, 255, 255}));
    EXPECT_EQ(unrev16to8({63, 255, -127}), (T3{255, 0, 0}));
    EXPECT_EQ(unplain8({64, 255, 64}), (T3{255, 0, 1}));
    EXPECT_EQ(unplain8({128, 128, 255}), (T3{1, 255, 1}));
    // Same input as the clamped case above, but here the wrapped values are the final result.
    EXPECT_EQ(unplainTo16({32767, 1, 0}), (T3{-32768, 32767, 32766}));
    // Through an export: 32768 in a 32-bit plane.
    const int16_t src[3] = {-32768, 0, 32767};
    int32_t y = 9, co = 9, cg = 9;
    int32_t* planes[3] = {&y, &co, &cg};
    ASSERT_EQ(zyliSBGRToYCoCg_16s32s_C3P3R(src, 6, planes, 4, {1, 1}), StatusOk);
    EXPECT_EQ(co, 32768);
    ASSERT_EQ(zyliSBGRToYCoCg_Rev_16s32s_C3P3R(src, 6, planes, 4, {1, 1}), StatusOk);
    EXPECT_EQ(co, 65535);
}

// The reversible pairs give every source back; the plain pairs within one.
TEST(YCoCg, RoundTrips)
{
    // A width of 61 is odd, so a row never divides evenly into blocks of two or more pixels of a
    // power-of-two size.
    const int w = 61, h = 5;
    GuardedImage<uint8_t> s8(w, h, 3), b8(w, h, 3), rgb8(w, h, 3), back8(w, h, 3);
    s8.fillRandom();
    GuardedImage<int16_t> p0(w, h, 1), p1(w, h, 1), p2(w, h, 1);
    int16_t* pl[3] = {p0.ptr(), p1.ptr(), p2.ptr()};
    const int16_t* cpl[3] = {p0.ptr(), p1.ptr(), p2.ptr()};
    // The same three planes serve both pairs, so each inverse must run before the next forward
    // call overwrites them.
    ASSERT_EQ(zyliBGRToYCoCg_Rev_8u16s_C3P3R(s8.ptr(), s8.step(), pl, p0.step(), {w, h}), StatusOk);
    ASSERT_EQ(zyliYCoCgToBGR_Rev_16s8u_P3C3R(cpl, p0.step(), b8.ptr(), b8.step(), {w, h}), StatusOk);
    ASSERT_EQ(zyliBGRToYCoCg_8u16s_C3P3R(s8.ptr(), s8.step(), pl, p0.step(), {w, h}), StatusOk);
    ASSERT_EQ(zyliYCoCgToBGR_16s8u_P3C3R(cpl, p0.step(), back8.ptr(), back8.step(), {w, h}), StatusOk);
    GuardedImage<uint8_t> q0(w, h, 1), q1(w, h, 1), q2(w, h, 1);
    uint8_t* ql[3] = {q0.ptr(), q1.ptr(), q2.ptr()};
    const uint8_t* cql[3] = {q0.ptr(), q1.ptr(), q2.ptr()};
    // The same bytes are now read with red first. The inverse writes in that order too, so the
    // comparison by channel index still holds.
    ASSERT_EQ(zyliRGBToYCoCg_8u_C3P3R(s8.ptr(), s8.step(), ql, q0.step(), {w, h}), StatusOk);
    ASSERT_EQ(zyliYCoCgToRGB_8u_P3C3R(cql, q0.step(), rgb8.ptr(), rgb8.step(), {w, h}), StatusOk);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(b8.at(x, y, c), s8.at(x, y, c));
                EXPECT_LE(std::abs(back8.at(x, y, c) - s8.at(x, y, c)), 1);
                EXPECT_LE(std::abs(rgb8.at(x, y, c) - s8.at(x, y, c)), 1);
            }
    // 16-bit sources of every value, through 16- and 32-bit planes.
    GuardedImage<int16_t> s16(w, h, 4), b16(w, h, 4), c16(w, h, 3);
    s16.fillRandom();
    ASSERT_EQ(zyliSBGRToYCoCg_Rev_16s_C4P3R(s16.ptr(), s16.step(), pl, p0.step(), {w, h}), StatusOk);
    // Alpha is written as 0 here, so the comparison below covers just the three colour channels.
    ASSERT_EQ(zyliYCoCgToSBGR_Rev_16s_P3C4R(cpl, p0.step(), b16.ptr(), b16.step(), {w, h}, 0), StatusOk);
    GuardedImage<int32_t> r0(w, h, 1), r1(w, h, 1), r2(w, h, 1);
    int32_t* rl[3] = {r0.ptr(), r1.ptr(), r2.ptr()};
    const int32_t* crl[3] = {r0.ptr(), r1.ptr(), r2.ptr()};
    ASSERT_EQ(zyliSBGRToYCoCg_Rev_16s32s_C4P3R(s16.ptr(), s16.step(), rl, r0.step(), {w, h}), StatusOk);
    ASSERT_EQ(zyliYCoCgToSBGR_Rev_32s16s_P3C3R(crl, r0.step(), c16.ptr(), c16.step(), {w, h}), StatusOk);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // Exact equality holds even where the 16-bit planes wrapped, because each forward
                // step is undone modulo 65536.
                EXPECT_EQ(b16.at(x, y, c), s16.at(x, y, c));
                EXPECT_EQ(c16.at(x, y, c), s16.at(x, y, c));
            }
}

TEST(YCoCg, ArgumentChecks)
{
    uint8_t s[16] = {};
    int16_t a[4] = {}, b[4] = {}, c[4] = {};
    int16_t* planes[3] = {a, b, c};
    const int16_t* cplanes[3] = {a, b, c};
    uint8_t d[16] = {};
    // Clears one plane pointer at a time, so a check that looks at only the first entry would
    // fail.
    for (int k = 0; k < 3; ++k) {
        int16_t* holed[3] = {a, b, c};
        holed[k] = nullptr;
        const int16_t* choled[3] = {a, b, c};
        choled[k] = nullptr;
        // A null plane is reported before the size.
        EXPECT_EQ(zyliBGRToYCoCg_8u16s_C3P3R(s, 3, holed, 2, {0, 1}), StatusNullPointer);
        EXPECT_EQ(zyliYCoCgToBGR_16s8u_P3C3R(choled, 2, d, 3, {1, 1}), StatusNullPointer);
    }
    EXPECT_EQ(zyliBGRToYCoCg_8u16s_C3P3R(nullptr, 3, planes, 2, {1, 1}), StatusNullPointer);
    // Here the array of planes is null, a separate case from a null entry inside it.
    EXPECT_EQ(zyliBGRToYCoCg_8u16s_C3P3R(s, 3, nullptr, 2, {1, 1}), StatusNullPointer);
    EXPECT_EQ(zyliYCoCgToBGR_16s8u_P3C3R(nullptr, 2, d, 3, {1, 1}), StatusNullPointer);
    EXPECT_EQ(zyliYCoCgToBGR_16s8u_P3C3R(cplanes, 2, nullptr, 3, {1, 1}), StatusNullPointer);
    // Members with the size check, and those that convert nothing instead.
    int16_t* p16[3] = {a, b, c};
    int32_t e[4] = {}, f[4] = {}, g[4] = {};
    int32_t* p32[3] = {e, f, g};
    const int16_t src16[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The outcome for an empty or negative size follows neither type nor channel count: the 16s32s
    // plain conversion rejects it with three channels and returns StatusOk with four. Each
    // member's own result is fixed here, so adding a common size check would break these
    // expectations.
    for (RoiSize bad : {RoiSize{0, 1}, RoiSize{1, 0}, RoiSize{-1, 1}}) {
        EXPECT_EQ(zyliBGRToYCoCg_Rev_8u16s_C4P3R(s, 4, planes, 2, bad), StatusBadSize);
        // The casts only satisfy the parameter type; with these sizes no sample is to be
        // converted.
        EXPECT_EQ(zyliRGBToYCoCg_8u_C3P3R(s, 3, reinterpret_cast<uint8_t* const*>(planes), 2, bad), StatusBadSize);
        EXPECT_EQ(zyliSBGRToYCoCg_16s32s_C3P3R(src16, 6, p32, 4, bad), StatusBadSize);
        EXPECT_EQ(zyliSBGRToYCoCg_16s32s_C4P3R(src16, 8, p32, 4, bad), StatusOk);
        EXPECT_EQ(zyliSBGRToYCoCg_Rev_16s32s_C4P3R(src16, 8, p32, 4, bad), StatusOk);
        EXPECT_EQ(zyliSBGRToYCoCg_Rev_16s_C3P3R(src16, 6, p16, 2, bad), StatusOk);
        EXPECT_EQ(zyliSBGRToYCoCg_16s_C4P3R(src16, 8, p16, 2, bad), StatusBadSize);
        EXPECT_EQ(zyliYCoCgToBGR_16s8u_P3C4R(cplanes, 2, d, 4, bad, 1), StatusOk);
        EXPECT_EQ(zyliYCoCgToRGB_8u_P3C3R(reinterpret_cast<const uint8_t* const*>(cplanes), 2, d, 3, bad), StatusOk);
        EXPECT_EQ(zyliYCoCgToSBGR_16s_P3C3R(cplanes, 2, a, 6, bad), StatusOk);
        EXPECT_EQ(zyliYCoCgToSBGR_16s_P3C4R(cplanes, 2, a, 8, bad, 0), StatusBadSize);
        EXPECT_EQ(zyliYCoCgToSBGR_32s16s_P3C4R(const_cast<const int32_t* const*>(p32), 4, a, 8, bad, 0), StatusBadSize);
    }
    // StatusOk for such a size must still mean that nothing was written, so the first 32-bit plane
    // and the packed destination have to stay zero.
    for (int v : e)
        EXPECT_EQ(v, 0);
    for (uint8_t v : d)
        EXPECT_EQ(v, 0);
}
