// Opening, closing, top-hat, black-hat and gradient with border, against the
// plain reference of the flat morphology applied pass by pass; the compound
// object, its sizes and the mode setter.
#include "zylvision.h"

#include "morph_kit.h"
#include "vision/morph/morph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace morphkit;

namespace {

// Common call shape of the compound operations, so one test body can run them for each type and
// channel count. The border value is passed as a pointer: the C3 and C4 functions fit as they are,
// and the C1 functions, which take a single value, go through one().
template <class T>
using AdvFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, BorderKind, const T*, const MorphAdvSpec*,
                             uint8_t*);

// One calling shape for the one-channel members (value by value).
template <class T, StatusCode (*F)(const T*, int32_t, T*, int32_t, RoiSize, BorderKind, T, const MorphAdvSpec*,
                                   uint8_t*)>
StatusCode one(const T* s, int32_t ss, T* d, int32_t ds, RoiSize r, BorderKind b, const T* v, const MorphAdvSpec* p,
               uint8_t* buf)
{
    // A null pointer stands for a border value of 0, so a caller may pass nullptr when the value
    // plays no part.
    return F(s, ss, d, ds, r, b, v ? v[0] : T(0), p, buf);
}

using SizeFn = StatusCode (*)(RoiSize, RoiSize, int32_t*, int32_t*);
using InitFn = StatusCode (*)(RoiSize, const uint8_t*, RoiSize, MorphAdvSpec*, uint8_t*);

// One pixel type and channel count with its size query, its init and its five operations. ch
// scales each row length and row index in the tests, so it has to agree with the functions listed
// beside it.
template <class T>
struct Family {
    const char* name;
    int ch;
    SizeFn size;
    InitFn init;
    AdvFn<T> open, close, tophat, blackhat, gradient;
};

// Owns the memory of one compound object and its work buffer. After init the object holds pointers
// into its own bytes, so a Prepared may be moved, which keeps the heap block, but a copy would
// still point into the storage of the original.
struct Prepared {
    std::vector<uint8_t> spec, buf;
    // Off by one byte: the object is not aligned.
    MorphAdvSpec* p() { return reinterpret_cast<MorphAdvSpec*>(spec.data() + 1); }
};

// Follows the order the library needs: query the sizes, allocate, then initialise. EXPECT is used
// because the ASSERT macros only compile in functions that return void.
template <class T>
Prepared prepare(const Family<T>& f, RoiSize roi, const Mask& k)
{
    int32_t ss = 0, bs = 0;
    EXPECT_EQ(f.size(roi, RoiSize{k.w, k.h}, &ss, &bs), StatusOk);
    // The extra byte makes room for the shift in p(). The work buffer starts as 0xCD rather than
    // zero, so an operation that relied on cleared work memory would give a different result.
    Prepared p{std::vector<uint8_t>(size_t(ss) + 1), std::vector<uint8_t>(size_t(bs), 0xCD)};
    EXPECT_EQ(f.init(roi, k.m.data(), RoiSize{k.w, k.h}, p.p(), p.buf.data()), StatusOk);
    return p;
}

// One reference pass: kind 5 is the constant neutral border.
template <class T>
std::vector<T> refPass(const Source<T>& s, const Mask& k, bool dilate, int word, const T* value)
{
    // Four copies of the neutral value, one for each channel of the widest format tested.
    T nv[4];
    for (auto& v : nv)
        v = neutral<T>(dilate);
    // The plain reference is given kind 5 as kind 6, the constant border, with the neutral value
    // in place of the caller's. The mask 0xF0 keeps the bits for sides read from memory, so 0x35
    // would become 0x36.
    if ((word & 0xF) == 5)
        return reference(s, k, dilate, (word & 0xF0) | 6, nv);
    return reference(s, k, dilate, word, value);
}

// o = a - b by the rule of the type.
template <class T>
T diff(T a, T b)
{
    if constexpr (std::is_same_v<T, float>) {
        // The comparison d < 0 is false for NaN and for -0, so both pass through unchanged.
        // Writing this as a maximum with 0 could lose the NaN.
        const float d = a - b;
        return d < 0 ? 0.0f : d;
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return T(std::clamp(int(a) - int(b), -32768, 32767));
    } else {
        return a > b ? T(a - b) : T(0);
    }
}

// Takes the difference element by element; b must have at least as many elements as a.
template <class T>
std::vector<T> diffOf(const std::vector<T>& a, const std::vector<T>& b)
{
    std::vector<T> o(a.size());
    for (size_t i = 0; i < a.size(); ++i)
        o[i] = diff(a[i], b[i]);
    return o;
}

// Builds the expected result of each operation from single reference passes and compares it with
// the library for each mask, region size and border word. Opening is an erosion and then a
// dilation, closing the reverse, and the differences are taken from those results.
template <class T>
void runFamily(const Family<T>& f)
{
    // The four values differ so that a border value applied to the wrong channel changes the
    // result.
    const T value[4] = {T(7), T(100), T(3), T(50)};
    // In the 1 x 1 region every mask cell except the one on the pixel itself falls on the border.
    const RoiSize sizes[] = {{13, 11}, {3, 2}, {1, 1}};
    // 0x13: the first pass reads the top from memory, the second replicates.
    const int words[] = {1, 3, 5, 6, 0xF0, 0x13, 0x86};
    unsigned seed = 1;
    for (const Mask& k : masks())
        for (const RoiSize roi : sizes) {
            // One object and one buffer serve all words and operations of this mask and region, so
            // each call after the first meets a buffer with leftovers in it and an object that has
            // already been used.
            Prepared p = prepare(f, roi, k);
            // A freshly initialised object runs the second pass with the point reflection of the
            // mask, so the reference needs the reflected grid there.
            const Mask kr = reflectedGrid(k);
            auto src = makeSource<T>(roi.width, roi.height, f.ch, seed++);
            const int W = roi.width, H = roi.height, ch = f.ch;
            // Each destination row is three pixels longer than the region, counted in bytes. For
            // 13 pixels of three floats the step is 16 * 3 * 4 = 192 bytes while the row itself
            // takes 156.
            const int32_t dstStep = int32_t((W + 3) * ch * sizeof(T));
            for (int word : words) {
                // The second pass runs on the intermediate result, which has no image pixels
                // around it, so the bits for sides in memory are dropped: 0x86 becomes 6 and 0x13
                // becomes 3. Word 0xF0 has no kind left after that, and the neutral border, 5,
                // takes its place.
                const int second = word == 0xF0 ? 5 : word & 0xF;
                // A 1 x 1 mask changes nothing, so this pass only copies the region into the
                // packed layout of the other results, without the pixels around it.
                const auto srcRegion = reference(src, full(1, 1), true, 1, value);
                const auto ero = refPass(src, k, false, word, value);
                const auto dil = refPass(src, k, true, word, value);
                // The wrapped erosion is the sole input here; no source pixel outside the region
                // can reach the second pass except through the first.
                const auto opened = refPass(wrap(ero, W, H, ch), kr, true, second, value);
                const auto closed = refPass(wrap(dil, W, H, ch), kr, false, second, value);
                struct Case {
                    const char* op;
                    AdvFn<T> fn;
                    std::vector<T> want;
                } cases[] = {{"open", f.open, opened},
                             {"close", f.close, closed},
                             {"tophat", f.tophat, diffOf(srcRegion, opened)},
                             {"blackhat", f.blackhat, diffOf(closed, srcRegion)},
                             {"gradient", f.gradient, diffOf(dil, ero)}};
                // The want vectors are packed at W * ch elements per row while got uses the longer
                // step, hence the two different index formulas below.
                for (const Case& c : cases) {
                    // The gradient refuses kind 5 with a status, which
                    // ArgumentChecksInOrderAndNothingWritten covers, so there is no result to
                    // compare.
                    if (c.fn == f.gradient && word != 0xF0 && (word & 0xF) == 5)
                        continue;
                    // The fill value 1 doubles as the marker for the padding check below. The step
                    // is in bytes, so it is divided by the element size to count elements.
                    std::vector<T> got(size_t(dstStep / sizeof(T)) * H, T(1));
                    ASSERT_EQ(c.fn(src.region(), int32_t(src.step), got.data(), dstStep, roi, word, value, p.p(),
                                   p.buf.data()),
                              StatusOk)
                        << f.name << " " << c.op << " " << k.name << " word " << word;
                    for (int y = 0; y < H; ++y)
                        for (int x = 0; x < W * ch; ++x) {
                            const T g = got[size_t(y) * (dstStep / sizeof(T)) + x];
                            const T w = c.want[size_t(y) * W * ch + x];
                            // NaN never equals itself, so two NaN values are accepted as a match
                            // explicitly.
                            ASSERT_TRUE(g == w || (g != g && w != w))
                                << f.name << " " << c.op << " " << k.name << " " << W << "x" << H << " word " << word
                                << " at " << x << "," << y << ": " << double(g) << " want " << double(w);
                        }
                    // Nothing beyond the row is written.
                    for (int y = 0; y < H; ++y)
                        for (size_t x = size_t(W) * ch; x < size_t(dstStep / sizeof(T)); ++x)
                            ASSERT_EQ(got[size_t(y) * (dstStep / sizeof(T)) + x], T(1));
                }
            }
        }
}

// The order matters to other tests, which pick the one-channel entry as k8u[0].
const Family<uint8_t> k8u[] = {
    {"8u C1", 1, zyliMorphAdvGetSize_8u_C1R, zyliMorphAdvInit_8u_C1R, one<uint8_t, zyliMorphOpenBorder_8u_C1R>,
     one<uint8_t, zyliMorphCloseBorder_8u_C1R>, one<uint8_t, zyliMorphTophatBorder_8u_C1R>,
     one<uint8_t, zyliMorphBlackhatBorder_8u_C1R>, one<uint8_t, zyliMorphGradientBorder_8u_C1R>},
    {"8u C3", 3, zyliMorphAdvGetSize_8u_C3R, zyliMorphAdvInit_8u_C3R, zyliMorphOpenBorder_8u_C3R,
     zyliMorphCloseBorder_8u_C3R, zyliMorphTophatBorder_8u_C3R, zyliMorphBlackhatBorder_8u_C3R,
     zyliMorphGradientBorder_8u_C3R},
    {"8u C4", 4, zyliMorphAdvGetSize_8u_C4R, zyliMorphAdvInit_8u_C4R, zyliMorphOpenBorder_8u_C4R,
     zyliMorphCloseBorder_8u_C4R, zyliMorphTophatBorder_8u_C4R, zyliMorphBlackhatBorder_8u_C4R,
     zyliMorphGradientBorder_8u_C4R},
};

// Other tests use k32f[0] as the one-channel entry and k32f[1] as the three-channel entry, so new
// entries belong at the end.
const Family<float> k32f[] = {
    {"32f C1", 1, zyliMorphAdvGetSize_32f_C1R, zyliMorphAdvInit_32f_C1R, one<float, zyliMorphOpenBorder_32f_C1R>,
     one<float, zyliMorphCloseBorder_32f_C1R>, one<float, zyliMorphTophatBorder_32f_C1R>,
     one<float, zyliMorphBlackhatBorder_32f_C1R>, one<float, zyliMorphGradientBorder_32f_C1R>},
    {"32f C3", 3, zyliMorphAdvGetSize_32f_C3R, zyliMorphAdvInit_32f_C3R, zyliMorphOpenBorder_32f_C3R,
     zyliMorphCloseBorder_32f_C3R, zyliMorphTophatBorder_32f_C3R, zyliMorphBlackhatBorder_32f_C3R,
     zyliMorphGradientBorder_32f_C3R},
    {"32f C4", 4, zyliMorphAdvGetSize_32f_C4R, zyliMorphAdvInit_32f_C4R, zyliMorphOpenBorder_32f_C4R,
     zyliMorphCloseBorder_32f_C4R, zyliMorphTophatBorder_32f_C4R, zyliMorphBlackhatBorder_32f_C4R,
     zyliMorphGradientBorder_32f_C4R},
};

const Family<uint16_t> k16u = {"16u", 1, zyliMorphAdvGetSize_16u_C1R, zyliMorphAdvInit_16u_C1R,
                               one<uint16_t, zyliMorphOpenBorder_16u_C1R>, one<uint16_t, zyliMorphCloseBorder_16u_C1R>,
                               one<uint16_t, zyliMorphTophatBorder_16u_C1R>,
                               one<uint16_t, zyliMorphBlackhatBorder_16u_C1R>,
                               one<uint16_t, zyliMorphGradientBorder_16u_C1R>};
const Family<int16_t> k16s = {"16s", 1, zyliMorphAdvGetSize_16s_C1R, zyliMorphAdvInit_16s_C1R,
                              one<int16_t, zyliMorphOpenBorder_16s_C1R>, one<int16_t, zyliMorphCloseBorder_16s_C1R>,
                              one<int16_t, zyliMorphTophatBorder_16s_C1R>,
                              one<int16_t, zyliMorphBlackhatBorder_16s_C1R>,
                              one<int16_t, zyliMorphGradientBorder_16s_C1R>};

} // namespace

TEST(MorphAdv, EightBitEqualsPassByPassReference)
{
    for (const auto& f : k8u)
        runFamily(f);
}

TEST(MorphAdv, SixteenBitEqualsPassByPassReference)
{
    runFamily(k16u);
    runFamily(k16s);
}

TEST(MorphAdv, FloatEqualsPassByPassReference)
{
    for (const auto& f : k32f)
        runFamily(f);
}

// Pins the size formulas: the object is the mask padded to odd sides, two flat objects and 64
// bytes; the buffer is one image block plus two flat buffers.
TEST(MorphAdv, SizesOfObjectAndBuffer)
{
    int32_t s = -1, b = -1;
    // The flat sizes for 640 x 480 and 3 x 3 are 193 and 3984.
    ASSERT_EQ(zyliMorphAdvGetSize_8u_C1R({640, 480}, {3, 3}, &s, &b), StatusOk);
    // That is 9 + 386 + 64 = 459 bytes, the 9 being the 3 x 3 mask.
    EXPECT_EQ(s, 9 + 2 * 193 + 64);
    // The block has 482 rows for a region of 480; with the two flat buffers this comes to 323904 +
    // 7968 = 331872 bytes.
    EXPECT_EQ(b, 672 * 482 + 2 * 3984);
    int32_t fs = 0, fb = 0;
    ASSERT_EQ(zyliMorphologyBorderGetSize_32f_C3R({100, 50}, {4, 2}, &fs, &fb), StatusOk);
    ASSERT_EQ(zyliMorphAdvGetSize_32f_C3R({100, 50}, {4, 2}, &s, &b), StatusOk);
    // A 4 x 2 mask is padded to 5 x 3, so 15 bytes are reserved for it and not 8.
    EXPECT_EQ(s, 5 * 3 + 2 * fs + 64);
    EXPECT_EQ(b, 1248 * 52 + 2 * fb);

    // The value -1 shows whether a failing query touches its outputs. The second call has zero
    // sizes as well as a null pointer, which fixes that the pointer is checked first.
    s = b = -1;
    EXPECT_EQ(zyliMorphAdvGetSize_8u_C1R({640, 480}, {3, 0}, &s, &b), StatusBadSize);
    EXPECT_EQ(zyliMorphAdvGetSize_16s_C1R({0, 0}, {0, 0}, &s, nullptr), StatusNullPointer);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(zyliMorphAdvGetSize_8u_C4R({0x7FFFFFF0, 0x7FFFFFF0}, {3, 3}, &s, &b), StatusSizeOverflow);
}

TEST(MorphAdv, InitBuildsTheMaskAndItsReflection)
{
    // Only the top-left of a 3 x 3 set: the second object holds the
    // bottom-right; a 4 x 2 mask lies after the padding in the first and
    // before it in the second, each the point reflection of the other.
    const Mask corner = rows({"100", "000", "000"}, "corner");
    const Mask even = rows({"1100", "0111"}, "4x2");
    for (const Mask& k : {corner, even}) {
        // The mask is read through its exact extent only.
        std::vector<uint8_t> exact(k.m);
        // The 3 x 3 mask keeps its size, while the 4 x 2 mask is stored in a 5 x 3 grid, which is
        // where the position of the padding starts to matter.
        int32_t ss = 0, bs = 0;
        ASSERT_EQ(zyliMorphAdvGetSize_16u_C1R({10, 10}, {k.w, k.h}, &ss, &bs), StatusOk);
        // The object starts three bytes into the vector, so its header is fetched with
        // ownMorphLoad and not through a plain dereference.
        std::vector<uint8_t> spec(size_t(ss) + 3), buf(static_cast<size_t>(bs));
        auto* p = reinterpret_cast<MorphAdvSpec*>(spec.data() + 3);
        ASSERT_EQ(zyliMorphAdvInit_16u_C1R({10, 10}, exact.data(), {k.w, k.h}, p, buf.data()), StatusOk);
        const auto h = ownMorphLoad<MorphAdvSpec>(p);
        // The first flat object begins exactly 64 bytes after the start of the compound object,
        // with no rounding to an aligned address. ASSERT stops here because the reads below go
        // through this pointer.
        ASSERT_EQ(h.pSpecFirst, spec.data() + 3 + 64);
        // Without a call to the mode setter the second pass uses the reflected object, the same
        // choice as mode 0.
        EXPECT_EQ(h.pSpecReflected, h.pSpecSecond);
        EXPECT_EQ(h.noClamp, 0);
        const MorphBorderSpec a = ownMorphReadSpec(h.pSpecFirst), b = ownMorphReadSpec(h.pSpecSecond);
        ASSERT_EQ(a.maskWidth, k.w | 1);
        ASSERT_EQ(b.maskHeight, k.h | 1);
        const int mw = a.maskWidth, mh = a.maskHeight;
        for (int y = 0; y < mh; ++y)
            for (int x = 0; x < mw; ++x)
                EXPECT_EQ(a.maskData[y * mw + x], b.maskData[(mh - 1 - y) * mw + mw - 1 - x]) << k.name;
        // Set cells are stored as 0xFF whatever non-zero value the caller used. The corner mask
        // has its only set cell at index 0; in the 4 x 2 mask index 0 is padding, although the
        // mask's own first cell is set.
        EXPECT_EQ(a.maskData[0], k.w == 3 ? 0xFF : 0);
        EXPECT_EQ(b.maskData[mw * mh - 1], k.w == 3 ? 0xFF : 0);
        // The reflected mask follows both objects.
        const uint8_t* rm = h.pSpecFirst + 2 * (h.pSpecSecond - h.pSpecFirst);
        // Reversing the row-major order is the point reflection. The copy has the caller's size
        // and bytes, not the padded grid: for the 4 x 2 mask rm[0] equals k.m[7], which is 1.
        for (int i = 0; i < k.w * k.h; ++i)
            EXPECT_EQ(rm[i], k.m[size_t(k.w * k.h - 1 - i)]);
    }
    // The object memory starts as zeros, and the loop at the end proves that none of the refused
    // init calls wrote to it.
    std::vector<uint8_t> spec(4096), buf(64);
    const uint8_t m[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    auto* p = reinterpret_cast<MorphAdvSpec*>(spec.data());
    EXPECT_EQ(zyliMorphAdvInit_8u_C1R({10, 10}, m, {3, 3}, p, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliMorphAdvInit_8u_C1R({10, 10}, nullptr, {3, 3}, p, buf.data()), StatusNullPointer);
    EXPECT_EQ(zyliMorphAdvInit_8u_C1R({10, 0}, m, {3, 3}, p, buf.data()), StatusBadSize);
    EXPECT_EQ(zyliMorphAdvInit_8u_C1R({10, 10}, m, {0, 3}, p, buf.data()), StatusBadSize);
    for (uint8_t v : spec)
        ASSERT_EQ(v, 0);
}

// Each row of the table breaks one rule and names the status expected for it; the calls after the
// table break two rules at once or use three channels.
TEST(MorphAdv, ArgumentChecksInOrderAndNothingWritten)
{
    const Mask k = full(3, 3);
    const Family<int16_t>& f = k16s;
    Prepared p = prepare(f, {8, 6}, k);
    std::vector<int16_t> src(64 * 8, 5), dst(64 * 8, 9);
    // Steps are in bytes: 8 pixels of 2 bytes make 16, so st - 2 is shorter than the row, while st
    // + 1 = 17 is long enough but not a multiple of the pixel size.
    const int32_t st = 2 * 8;
    struct Case {
        const char* what;
        AdvFn<int16_t> fn;
        const int16_t* s;
        int32_t ss, ds;
        RoiSize roi;
        int word;
        StatusCode want;
    } cases[] = {
        {"null src", f.open, nullptr, st, st, {8, 6}, 1, StatusNullPointer},
        {"size", f.close, src.data(), st, st, {0, 6}, 1, StatusBadSize},
        {"step below row", f.tophat, src.data(), st - 2, st, {8, 6}, 1, StatusBadStep},
        {"odd step", f.blackhat, src.data(), st + 1, st, {8, 6}, 1, StatusStepNotMultiple},
        {"word above 0xFFF", f.open, src.data(), st, st, {8, 6}, 0x1000, StatusBadBorderType},
        {"kind 2", f.open, src.data(), st, st, {8, 6}, 2, StatusBadBorderType},
        {"four sides, kind 2: first pass", f.open, src.data(), st, st, {8, 6}, 0x7F2, StatusBadBorderType},
        {"gradient above 0xFF", f.gradient, src.data(), st, st, {8, 6}, 0x105, StatusBadBorderType},
        {"gradient kind 5", f.gradient, src.data(), st, st, {8, 6}, 5, StatusBadBorderType},
    };
    for (const Case& c : cases) {
        // The null border value reaches the function as 0 through one().
        EXPECT_EQ(c.fn(c.s, c.ss, dst.data(), c.ds, c.roi, c.word, nullptr, p.p(), p.buf.data()), c.want) << c.what;
        for (int16_t v : dst)
            ASSERT_EQ(v, 9) << c.what;
    }
    // Multi-channel constant border without values, before the size.
    Prepared q = prepare(k32f[1], {8, 6}, k);
    // A row of 8 pixels with three floats takes 96 bytes. Below, 40 is shorter than that, and 98
    // is long enough but not a multiple of 4.
    std::vector<float> fs(64 * 8), fd(64 * 8);
    EXPECT_EQ(zyliMorphOpenBorder_32f_C3R(fs.data(), 96, fd.data(), 96, {0, 6}, 6, nullptr, q.p(), q.buf.data()),
              StatusNullPointer);
    EXPECT_EQ(zyliMorphGradientBorder_32f_C3R(fs.data(), 40, fd.data(), 96, {8, 6}, 1, nullptr, q.p(), q.buf.data()),
              StatusBadStep);
    EXPECT_EQ(zyliMorphGradientBorder_32f_C3R(fs.data(), 96, fd.data(), 98, {8, 6}, 1, nullptr, q.p(), q.buf.data()),
              StatusStepNotMultiple);
}

TEST(MorphAdv, InPlace)
{
    // Opening and closing work through the intermediate image; the others
    // would read a source already overwritten and refuse.
    const Mask k = rows({"110", "011", "010"}, "skew");
    const RoiSize roi{9, 7};
    Prepared p = prepare(k8u[0], roi, k);
    auto s = makeSource<uint8_t>(9, 7, 1, 5);
    const int32_t st = int32_t(s.step);
    // The destination uses the step of the source, so the separate and the in-place call differ
    // only in the destination pointer.
    std::vector<uint8_t> want(size_t(st) * 7);
    for (AdvFn<uint8_t> fn : {k8u[0].open, k8u[0].close}) {
        ASSERT_EQ(fn(s.region(), st, want.data(), st, roi, 1, nullptr, p.p(), p.buf.data()), StatusOk);
        // A fresh copy for each operation keeps s as the untouched input, including the pixels
        // around the region that the copy carries along.
        auto t = s;
        ASSERT_EQ(fn(t.region(), st, t.region(), st, roi, 1, nullptr, p.p(), p.buf.data()), StatusOk);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                ASSERT_EQ(t.at(x, y, 0), want[size_t(y) * st + x]);
    }
    for (AdvFn<uint8_t> fn : {k8u[0].tophat, k8u[0].blackhat, k8u[0].gradient}) {
        auto t = s;
        EXPECT_EQ(fn(t.region(), st, t.region(), st, roi, 1, nullptr, p.p(), p.buf.data()),
                  StatusInplaceNotSupported);
        // The whole storage is compared, so a write outside the region before the refusal would
        // show as well.
        EXPECT_EQ(t.data, s.data);
    }
}

TEST(MorphAdv, DifferencesKeepTheirTypeRule)
{
    // A constant border above the image: the opening reaches it at the edges.
    const Mask k = full(3, 3);
    // In a 6 x 5 region a 3 x 3 mask touches the border from the outermost pixels only, so both
    // edge and inner results can be predicted.
    const RoiSize roi{6, 5};
    {
        Prepared p = prepare(k16s, roi, k);
        std::vector<int16_t> src(30, -100), dst(30);
        ASSERT_EQ(zyliMorphTophatBorder_16s_C1R(src.data(), 12, dst.data(), 12, roi, 6, 32767, p.p(), p.buf.data()),
                  StatusOk);
        // The erosion ignores the border since -100 is smaller, then the dilation brings 32767
        // into the edge pixels of the opening.
        EXPECT_EQ(dst[0], -32768); // -100 - 32767, saturated, kept negative
        // The neighbourhood of pixel (2,2) lies inside the region, so the opening is -100 there
        // and the difference is 0.
        EXPECT_EQ(dst[2 * 6 + 2], 0);
    }
    {
        Prepared p = prepare(k8u[0], roi, k);
        std::vector<uint8_t> src(30, 40), dst(30);
        ASSERT_EQ(zyliMorphTophatBorder_8u_C1R(src.data(), 6, dst.data(), 6, roi, 6, 255, p.p(), p.buf.data()),
                  StatusOk);
        // At the edges 40 - 255 stops at 0, and inside the opening equals the source, so the whole
        // result is 0.
        for (uint8_t v : dst)
            EXPECT_EQ(v, 0);
    }
    {
        // Float: below zero becomes 0; NaN and -0 stay.
        Prepared p = prepare(k32f[0], roi, full(1, 1));
        std::vector<float> src(30, 1.0f), dst(30);
        src[3] = std::nanf("");
        ASSERT_EQ(zyliMorphTophatBorder_32f_C1R(src.data(), 24, dst.data(), 24, roi, 1, 0.0f, p.p(), p.buf.data()),
                  StatusOk);
        // With a 1 x 1 mask the opening equals the source, so this pixel is NaN - NaN and the
        // others are 1 - 1.
        EXPECT_TRUE(std::isnan(dst[3]));
        EXPECT_EQ(dst[0], 0.0f);
        Prepared q = prepare(k32f[0], roi, k);
        std::fill(src.begin(), src.end(), -0.0f);
        ASSERT_EQ(zyliMorphBlackhatBorder_32f_C1R(src.data(), 24, dst.data(), 24, roi, 6, -5.0f, q.p(), q.buf.data()),
                  StatusOk);
        // The erosion reaches the border's -5 at the edges: -5 there, made 0.
        EXPECT_EQ(dst[0], 0.0f);
        for (float v : dst)
            EXPECT_FALSE(v < 0.0f);
    }
}

TEST(MorphAdv, ModeChoosesTheSecondPassMask)
{
    // Mode 1: the second pass uses the mask as given, so the opening is the
    // erosion and then the dilation by the same unreflected mask.
    const Mask k = rows({"110", "011", "000"}, "skew");
    const RoiSize roi{11, 9};
    Prepared p = prepare(k8u[0], roi, k);
    auto s = makeSource<uint8_t>(11, 9, 1, 7);
    const uint8_t v = 0;
    const auto ero = reference(s, k, false, 1, &v);
    const auto want1 = reference(wrap(ero, 11, 9, 1), k, true, 1, &v);
    const auto want0 = reference(wrap(ero, 11, 9, 1), reflectedGrid(k), true, 1, &v);
    // The mask has to differ from its own reflection; with a symmetric one both modes would give
    // the same image and the test would prove nothing.
    ASSERT_NE(want0, want1);
    std::vector<uint8_t> got(99);
    // The rows depend on their order, because all of them act on the same object. A refused mode
    // must leave the previous one in force: 2 and -1 still give the result of mode 1, and 6 keeps
    // that of mode 4. Adding 4 sets noClamp without changing which mask is used, so 5 behaves as 1
    // and 4 as 0 in the opening.
    struct Case {
        int mode;
        StatusCode st;
        const std::vector<uint8_t>* want;
        int noClamp;
    } cases[] = {{1, StatusOk, &want1, 0}, {2, StatusBadMode, &want1, 0}, {-1, StatusBadMode, &want1, 0},
                 {0, StatusOk, &want0, 0}, {5, StatusOk, &want1, 1},      {4, StatusOk, &want0, 1},
                 {6, StatusBadMode, &want0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(zyliMorphSetMode(c.mode, p.p()), c.st) << c.mode;
        ASSERT_EQ(zyliMorphOpenBorder_8u_C1R(s.region(), int32_t(s.step), got.data(), 11, roi, 1, 0, p.p(),
                                             p.buf.data()),
                  StatusOk);
        EXPECT_EQ(got, *c.want) << c.mode;
        EXPECT_EQ(ownMorphLoad<MorphAdvSpec>(p.p()).noClamp, c.noClamp) << c.mode;
    }
    EXPECT_EQ(zyliMorphSetMode(0, nullptr), StatusNullPointer);
}
