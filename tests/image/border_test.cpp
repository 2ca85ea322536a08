// Border copies: every rule, type, layout and form against a plain reference
// of the rules (out of place, in place, equal pointers), the out-of-place
// forms against OpenCV's copyMakeBorder, the argument checks in their order,
// bit patterns, tightly packed destinations, and destinations beyond 2^31
// bytes. Images are read and written through byte addresses, so rows may lie
// at any alignment (odd steps for 16-bit pixels included).
#include "zylimage.h"

#include "common/core_spy.h"
#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using namespace zyltest;

namespace {

// ZYLTEST_BORDER pastes these names into the function names, so each enumerator it is used with
// must be spelled as in the library's functions.
enum class Rule { Const, Mirror, Replicate, Wrap };

// The four forms of one rule, type and layout; the value is passed as an
// array of four elements (C1 constants take its first, other rules ignore
// it).
template <class T>
struct BorderForms {
    using Elem = T;
    // Built by the macros, as in "Replicate_32f_C3". It labels failures, and
    // LargeDestinationsPastTheCache selects forms by it.
    std::string name;
    Rule rule;
    // Channels a pixel occupies in memory, and channels the copy writes. They differ for AC4 only,
    // 4 and 3, where the fourth channel of the destination must be kept.
    int stored, computed;
    // Argument order: source, its step, its size, destination, its step, its size, top, left,
    // value. Steps are in bytes.
    std::function<StatusCode(const T*, int32_t, RoiSize, T*, int32_t, RoiSize, int32_t, int32_t, const T*)> r;
    // In place there is one pointer, to the source's first pixel inside the destination, and one
    // step for both.
    std::function<StatusCode(T*, int32_t, RoiSize, RoiSize, int32_t, int32_t, const T*)> ir;
    // The same two forms with 64-bit steps, sizes and margins.
    std::function<StatusCode(const T*, int64_t, RoiSizeL, T*, int64_t, RoiSizeL, int64_t, int64_t, const T*)> rl;
    std::function<StatusCode(T*, int64_t, RoiSizeL, RoiSizeL, int64_t, int64_t, const T*)> irl;
};

// Makes the entry for a rule without a constant. The lambdas leave the value parameter unnamed, so
// callers may pass null for it. The name of the rule serves three times: as text, as enumerator
// and as part of the function name.
#define ZYLTEST_BORDER(T, rule, t, lay, stored, computed)                                                             \
    BorderForms<T>{#rule "_" #t "_" #lay, Rule::rule, stored, computed,                                               \
                   [](const T* s, int32_t ss, RoiSize sr, T* d, int32_t ds, RoiSize dr, int32_t tp, int32_t lf,       \
                      const T*) { return zyliCopy##rule##Border_##t##_##lay##R(s, ss, sr, d, ds, dr, tp, lf); },     \
                   [](T* p, int32_t st, RoiSize sr, RoiSize dr, int32_t tp, int32_t lf, const T*) {                   \
                       return zyliCopy##rule##Border_##t##_##lay##IR(p, st, sr, dr, tp, lf);                          \
                   },                                                                                                 \
                   [](const T* s, int64_t ss, RoiSizeL sr, T* d, int64_t ds, RoiSizeL dr, int64_t tp, int64_t lf,     \
                      const T*) { return zyliCopy##rule##Border_##t##_##lay##R_L(s, ss, sr, d, ds, dr, tp, lf); },   \
                   [](T* p, int64_t st, RoiSizeL sr, RoiSizeL dr, int64_t tp, int64_t lf, const T*) {                 \
                       return zyliCopy##rule##Border_##t##_##lay##IR_L(p, st, sr, dr, tp, lf);                        \
                   }}

// The single-channel constant goes by value, so these lambdas read v[0] themselves. A null value
// must therefore not be passed to them; checkArguments skips such rows for one stored channel.
#define ZYLTEST_CONST1(T, t)                                                                                          \
    BorderForms<T>{"Const_" #t "_C1", Rule::Const, 1, 1,                                                              \
                   [](const T* s, int32_t ss, RoiSize sr, T* d, int32_t ds, RoiSize dr, int32_t tp, int32_t lf,       \
                      const T* v) { return zyliCopyConstBorder_##t##_C1R(s, ss, sr, d, ds, dr, tp, lf, v[0]); },     \
                   [](T* p, int32_t st, RoiSize sr, RoiSize dr, int32_t tp, int32_t lf, const T* v) {                 \
                       return zyliCopyConstBorder_##t##_C1IR(p, st, sr, dr, tp, lf, v[0]);                            \
                   },                                                                                                 \
                   [](const T* s, int64_t ss, RoiSizeL sr, T* d, int64_t ds, RoiSizeL dr, int64_t tp, int64_t lf,     \
                      const T* v) { return zyliCopyConstBorder_##t##_C1R_L(s, ss, sr, d, ds, dr, tp, lf, v[0]); },   \
                   [](T* p, int64_t st, RoiSizeL sr, RoiSizeL dr, int64_t tp, int64_t lf, const T* v) {               \
                       return zyliCopyConstBorder_##t##_C1IR_L(p, st, sr, dr, tp, lf, v[0]);                          \
                   }}

// Here the pointer itself is handed on, so a null value reaches the library and its check can be
// tested.
#define ZYLTEST_CONSTN(T, t, lay, stored, computed)                                                                   \
    BorderForms<T>{"Const_" #t "_" #lay, Rule::Const, stored, computed,                                               \
                   [](const T* s, int32_t ss, RoiSize sr, T* d, int32_t ds, RoiSize dr, int32_t tp, int32_t lf,       \
                      const T* v) { return zyliCopyConstBorder_##t##_##lay##R(s, ss, sr, d, ds, dr, tp, lf, v); },   \
                   [](T* p, int32_t st, RoiSize sr, RoiSize dr, int32_t tp, int32_t lf, const T* v) {                 \
                       return zyliCopyConstBorder_##t##_##lay##IR(p, st, sr, dr, tp, lf, v);                          \
                   },                                                                                                 \
                   [](const T* s, int64_t ss, RoiSizeL sr, T* d, int64_t ds, RoiSizeL dr, int64_t tp, int64_t lf,     \
                      const T* v) { return zyliCopyConstBorder_##t##_##lay##R_L(s, ss, sr, d, ds, dr, tp, lf, v); }, \
                   [](T* p, int64_t st, RoiSizeL sr, RoiSizeL dr, int64_t tp, int64_t lf, const T* v) {               \
                       return zyliCopyConstBorder_##t##_##lay##IR_L(p, st, sr, dr, tp, lf, v);                        \
                   }}

// The forms that all five types share. Mirror has no AC4 entry, and wrap, which exists here for
// 32s and 32f in C1 only, is appended by those two specialisations.
#define ZYLTEST_BORDER_TYPE(T, t)                                                                                     \
    std::vector<BorderForms<T>>                                                                                       \
    {                                                                                                                 \
        ZYLTEST_CONST1(T, t), ZYLTEST_CONSTN(T, t, C3, 3, 3), ZYLTEST_CONSTN(T, t, C4, 4, 4),                         \
            ZYLTEST_CONSTN(T, t, AC4, 4, 3), ZYLTEST_BORDER(T, Mirror, t, C1, 1, 1),                                  \
            ZYLTEST_BORDER(T, Mirror, t, C3, 3, 3), ZYLTEST_BORDER(T, Mirror, t, C4, 4, 4),                           \
            ZYLTEST_BORDER(T, Replicate, t, C1, 1, 1), ZYLTEST_BORDER(T, Replicate, t, C3, 3, 3),                     \
            ZYLTEST_BORDER(T, Replicate, t, C4, 4, 4), ZYLTEST_BORDER(T, Replicate, t, AC4, 4, 3)                     \
    }

// Declared without a body: a type lacking a specialisation below fails to link instead of testing
// nothing.
template <class T>
std::vector<BorderForms<T>> allForms();
template <>
std::vector<BorderForms<uint8_t>> allForms()
{
    return ZYLTEST_BORDER_TYPE(uint8_t, 8u);
}
template <>
std::vector<BorderForms<int16_t>> allForms()
{
    return ZYLTEST_BORDER_TYPE(int16_t, 16s);
}
template <>
std::vector<BorderForms<uint16_t>> allForms()
{
    return ZYLTEST_BORDER_TYPE(uint16_t, 16u);
}
template <>
std::vector<BorderForms<int32_t>> allForms()
{
    auto v = ZYLTEST_BORDER_TYPE(int32_t, 32s);
    v.push_back(ZYLTEST_BORDER(int32_t, Wrap, 32s, C1, 1, 1));
    return v;
}
template <>
std::vector<BorderForms<float>> allForms()
{
    auto v = ZYLTEST_BORDER_TYPE(float, 32f);
    v.push_back(ZYLTEST_BORDER(float, Wrap, 32f, C1, 1, 1));
    return v;
}

// f is called with a vector of a different type each time, so it has to be a generic callable such
// as a lambda with an auto parameter.
template <class F>
void forEachType(F f)
{
    f(allForms<uint8_t>());
    f(allForms<int16_t>());
    f(allForms<uint16_t>());
    f(allForms<int32_t>());
    f(allForms<float>());
}

// ---- images through byte addresses ----------------------------------------

template <class T>
uint8_t* bytesAt(const GuardedImage<T>& im, int64_t x, int64_t y)
{
    // The const is dropped so that one helper serves reading and writing; callers must write only
    // to images they own as non-const.
    uint8_t* p = reinterpret_cast<uint8_t*>(const_cast<T*>(im.ptr()));
    // y counts steps in bytes, x counts whole pixels. Pixel 2 of a three-channel 16-bit image lies
    // 2 * 3 * 2 = 12 bytes into its row.
    return p + y * im.step() + x * im.elems() * int64_t(sizeof(T));
}

template <class T>
T* ptrAt(const GuardedImage<T>& im, int64_t x, int64_t y)
{
    // The result may be misaligned for T when the step is odd. Hand it to the functions under test
    // and read elements through get.
    return reinterpret_cast<T*>(bytesAt(im, x, y));
}

template <class T>
T get(const GuardedImage<T>& im, int x, int y, int c)
{
    T v;
    // Copied byte by byte because an odd step can put a 16-bit element at an odd address, where a
    // plain read through T* is not allowed.
    std::memcpy(&v, bytesAt(im, x, y) + c * sizeof(T), sizeof(T));
    return v;
}

// Random bit patterns in every element (NaNs and negative zeros included).
template <class T>
void randomBits(GuardedImage<T>& im)
{
    // Covers the pixels of each row only; the bytes between rows keep what they held.
    for (int y = 0; y < im.height(); ++y)
        for (int64_t b = 0; b < int64_t(im.width()) * im.elems() * int64_t(sizeof(T)); ++b)
            bytesAt(im, 0, y)[b] = static_cast<uint8_t>(rng()());
}

// Every element of s into d at (ox, oy).
template <class T>
void paste(const GuardedImage<T>& s, GuardedImage<T>& d, int ox, int oy)
{
    // Goes row by row since the two images may have different steps. d must have room for s at
    // that position and the same number of channels.
    for (int y = 0; y < s.height(); ++y)
        std::memcpy(bytesAt(d, ox, oy + y), bytesAt(s, 0, y), size_t(s.width()) * s.elems() * sizeof(T));
}

// ---- the rules -------------------------------------------------------------

int64_t refIndex(Rule r, int64_t i, int64_t n)
{
    // Maps a coordinate counted from the source's origin to the source index it takes its pixel
    // from. Inside the source each rule keeps the index.
    if (i >= 0 && i < n)
        return i;
    switch (r) {
    case Rule::Replicate:
        return i < 0 ? 0 : n - 1;
    case Rule::Wrap:
        // % keeps the sign of i in C++, so a second step is needed: for i = -1 and n = 4, -1 + 4 =
        // 3, the last pixel.
        return ((i % n) + n) % n;
    case Rule::Mirror: {
        // With a single pixel the period 2n - 2 below would be 0 and the remainder undefined.
        if (n == 1)
            return 0;
        // The edge pixel is not repeated, so the period is 2n - 2. For n = 3 it is 4: i = -1 gives
        // m = 3 and index 1, i = -2 gives m = 2 and index 2, i = 4 gives m = 0 and index 0.
        const int64_t p = 2 * n - 2, m = ((i % p) + p) % p;
        return m < n ? m : p - m;
    }
    default:
        // Const has no source pixel out here. Case::want takes the negative index as the sign to
        // use the constant.
        return -1;
    }
}

// Source size and the four margins. The destination is left + w + right wide and top + h + bottom
// high.
struct Geo {
    int w, h, top, bottom, left, right;
};

std::string geoName(const Geo& g)
{
    return std::to_string(g.w) + "x" + std::to_string(g.h) + " t" + std::to_string(g.top) + " b" +
           std::to_string(g.bottom) + " l" + std::to_string(g.left) + " r" + std::to_string(g.right);
}

// Edge sizes (1x1, one row, one column, two columns), margins of 0, of one
// less than the size, of the size and of several periods, widths around
// vector widths, and the rule examples (row a b c with left 4 and right 5).
std::vector<Geo> geometries()
{
    // Each entry is width, height, top, bottom, left, right. In {4, 4, 13, 11, 17, 15} the mirror
    // period is 6, so a left margin of 17 runs through nearly three periods, which a single
    // reflection could not fill.
    std::vector<Geo> g = {
        {1, 1, 0, 0, 0, 0},   {1, 1, 3, 2, 4, 5},   {4, 3, 2, 0, 3, 0},    {4, 3, 0, 2, 0, 3},
        {3, 2, 2, 2, 2, 2},   {3, 1, 0, 0, 4, 5},   {3, 2, 3, 5, 7, 3},    {2, 3, 3, 3, 3, 3},
        {1, 5, 2, 2, 3, 3},   {5, 1, 2, 3, 2, 2},   {7, 7, 6, 6, 6, 6},    {7, 7, 7, 7, 7, 7},
        {4, 4, 13, 11, 17, 15}, {31, 4, 1, 1, 1, 1}, {33, 3, 2, 1, 7, 9},  {64, 2, 1, 1, 16, 16},
        {100, 3, 1, 2, 37, 40}, {17, 2, 0, 0, 0, 40}, {17, 2, 0, 0, 40, 0}, {2, 2, 0, 0, 65, 66},
    };
    std::uniform_int_distribution<int> size(1, 70), margin(0, 40);
    // Adds six random shapes with widths of 1 to 70, heights of 1 to 9 and margins of 0 to 40.
    for (int i = 0; i < 6; ++i)
        g.push_back({size(rng()), size(rng()) % 9 + 1, margin(rng()), margin(rng()), margin(rng()), margin(rng())});
    return g;
}

template <class T>
struct Case {
    // A reference, so the form must outlive the Case.
    const BorderForms<T>& f;
    Geo g;
    T value[4];
    RoiSize sr() const { return {g.w, g.h}; }
    RoiSize dr() const { return {g.left + g.w + g.right, g.top + g.h + g.bottom}; }
    // 8 is 1 << 3, the bit of channel 3. It goes to expectOnlyRegion for layouts whose fourth
    // channel is stored but not computed, and is 0 otherwise.
    unsigned alpha() const { return f.stored != f.computed ? 8u : 0u; }

    // Element (x, y, c) of the destination built from s.
    T want(const GuardedImage<T>& s, int x, int y, int c) const
    {
        // Columns and rows are mapped independently, which also settles the corners. For Const one
        // coordinate outside the source is enough to give the constant.
        const int64_t sx = refIndex(f.rule, x - g.left, g.w), sy = refIndex(f.rule, y - g.top, g.h);
        if (sx < 0 || sy < 0)
            return value[c];
        return get(s, int(sx), int(sy), c);
    }

    void expectBuilt(const GuardedImage<T>& d, const GuardedImage<T>& s, const std::string& what) const
    {
        // Limits the output to five failures per image, as one wrong band could otherwise report
        // thousands of elements. The counter moves only on a mismatch, because && stops before it.
        int reported = 0;
        for (int y = 0; y < d.height(); ++y)
            for (int x = 0; x < d.width(); ++x)
                for (int c = 0; c < f.computed; ++c) {
                    // Only computed channels are compared here; the fourth of AC4 is left to
                    // expectOnlyRegion. Bits are compared rather than values, since random floats
                    // include NaNs, which never equal themselves.
                    const T w = want(s, x, y, c), got = get(d, x, y, c);
                    if (!sameBits(w, got) && reported++ < 5)
                        ADD_FAILURE() << what << ": (" << x << ", " << y << ") channel " << c << " got "
                                      << show(got) << ", want " << show(w);
                }
    }
};

// Widens a size for the _L forms.
RoiSizeL wide(RoiSize r)
{
    return {r.width, r.height};
}

// Every form of f on geometry g, with rows `extra` bytes beyond the guards.
template <class T>
void checkForms(const BorderForms<T>& f, const Geo& g, int extra)
{
    // Runs the out-of-place, in-place and equal-pointer calls on one source image, so all of them
    // are held to the same expected pixels.
    Case<T> k{f, g, {}};
    for (auto& v : k.value) {
        const uint64_t bits = rng()();
        // Copies as many of the 8 random bytes as T has, so a float constant may be any bit
        // pattern, NaNs included.
        std::memcpy(&v, &bits, sizeof(T));
    }
    const RoiSize sr = k.sr(), dr = k.dr();
    const std::string name = f.name + " " + geoName(g) + " +" + std::to_string(extra);

    GuardedImage<T> src(g.w, g.h, f.stored, extra);
    randomBits(src);
    const auto srcBefore = src.snapshot();

    for (int form = 0; form < 2; ++form) {
        const std::string what = name + (form ? " R_L" : " R");
        // Padding differs from the source's, so a call that used one step for both images would go
        // wrong. With extra = 3 and 16-bit pixels it is 3 * 3 + 2 = 11 bytes.
        GuardedImage<T> dst(dr.width, dr.height, f.stored, 3 * extra + int(sizeof(T)));
        // Random content makes a pixel that was never written stand out, which a cleared image
        // would not do for zero pixels.
        randomBits(dst);
        const auto before = dst.snapshot();
        const StatusCode st =
            form ? f.rl(src.ptr(), src.step(), wide(sr), dst.ptr(), dst.step(), wide(dr), g.top, g.left, k.value)
                 : f.r(src.ptr(), src.step(), sr, dst.ptr(), dst.step(), dr, g.top, g.left, k.value);
        ASSERT_EQ(st, StatusOk) << what;
        k.expectBuilt(dst, src, what);
        dst.expectOnlyRegion(before, k.alpha(), what);
        EXPECT_TRUE(src.snapshot() == srcBefore) << what << ": the source changed";
    }

    // In place: the source already lies at (left, top) of the destination.
    for (int form = 0; form < 2; ++form) {
        const std::string what = name + (form ? " IR_L" : " IR");
        GuardedImage<T> dst(dr.width, dr.height, f.stored, extra);
        randomBits(dst);
        paste(src, dst, g.left, g.top);
        // Taken after the paste, so the snapshot holds the state the call starts from.
        const auto before = dst.snapshot();
        // The in-place forms get the source's first pixel, not the destination's; the function has
        // to step back by top rows and left pixels to reach the frame.
        T* p = ptrAt(dst, g.left, g.top);
        const StatusCode st = form ? f.irl(p, dst.step(), wide(sr), wide(dr), g.top, g.left, k.value)
                                   : f.ir(p, dst.step(), sr, dr, g.top, g.left, k.value);
        ASSERT_EQ(st, StatusOk) << what;
        // This compares the middle with the separate src as well, so an in-place call that damaged
        // its own source pixels fails.
        k.expectBuilt(dst, src, what);
        dst.expectOnlyRegion(before, k.alpha(), what);
    }

    // Equal pointers (not for constants): the source lies at the
    // destination's start, rows dstStep apart; the source step is not used.
    if (f.rule == Rule::Const)
        return;
    for (int form = 0; form < 2; ++form) {
        const std::string what = name + (form ? " R_L src == dst" : " R src == dst");
        GuardedImage<T> dst(dr.width, dr.height, f.stored, extra);
        randomBits(dst);
        // The source now overlaps the place it must move to. A copy in the wrong order would
        // overwrite rows it has yet to read whenever top or left is small, and the comparison with
        // the untouched src would show it.
        paste(src, dst, 0, 0);
        const auto before = dst.snapshot();
        const int32_t unused = f.rule == Rule::Wrap ? 1 : 0; // wrap checks it first
        const StatusCode st =
            form ? f.rl(dst.ptr(), unused, wide(sr), dst.ptr(), dst.step(), wide(dr), g.top, g.left, nullptr)
                 : f.r(dst.ptr(), unused, sr, dst.ptr(), dst.step(), dr, g.top, g.left, nullptr);
        ASSERT_EQ(st, StatusOk) << what;
        k.expectBuilt(dst, src, what);
        dst.expectOnlyRegion(before, k.alpha(), what);
    }
}

} // namespace

TEST(ImageBorder, EveryRuleTypeLayoutAndForm)
{
    // Built once, so every form sees the same shapes, the random ones included.
    const auto geos = geometries();
    forEachType([&](const auto& forms) {
        for (const auto& f : forms)
            for (size_t i = 0; i < geos.size(); ++i)
                checkForms(f, geos[i], int(i % 3) * 3); // odd steps for 16-bit pixels too
    });
}

namespace {

// A call of the argument-check table: the valid call (a 4x3 source at row 1,
// column 2 of a 7x5 destination) with some arguments changed.
struct Args {
    // same passes the destination pointer as the source too. It takes precedence over nullSrc, so
    // null for both needs nullDst.
    bool nullSrc = false, nullDst = false, nullValue = false, same = false;
    int64_t srcStep = 0, dstStep = 0; // 0: the images' own steps
    // Tell whether the step was changed, as 0 is itself one of the steps under test and cannot
    // mean "unchanged".
    bool srcStepSet = false, dstStepSet = false;
    // The valid sizes leave one column on the right, 2 + 4 + 1 = 7, and one row below, 1 + 3 + 1 =
    // 5.
    int64_t sw = 4, sh = 3, dw = 7, dh = 5, top = 1, left = 2;
};

// Works on a copy, so the caller's Args can be used again for another row.
Args withSrcStep(Args a, int64_t s)
{
    a.srcStep = s;
    a.srcStepSet = true;
    return a;
}
Args withDstStep(Args a, int64_t s)
{
    a.dstStep = s;
    a.dstStepSet = true;
    return a;
}

struct BadCall {
    std::string what;
    Args a;
    // constN is for constants with several stored channels, const1 for those with one. StatusOk
    // means that the row does not apply to that kind and is skipped, not that the call is expected
    // to succeed.
    StatusCode constN, const1, mirrorReplicate, wrap; // by kind of form
    // For values that do not fit 32 bits: the cast for R and IR would cut them to something else,
    // INT64_MAX to -1 for example.
    bool onlyL = false;
};

// The rows settle the order null pointer, step, size, value pointer. A row with a single fault
// shows that the check exists; one with two faults shows which is reported first.
std::vector<BadCall> badOutOfPlace()
{
    const StatusCode N = StatusNullPointer, S = StatusBadStep, Z = StatusBadSize;
    std::vector<BadCall> c;
    Args a;
    a.nullSrc = true;
    c.push_back({"null src", a, N, N, N, N});
    a = Args();
    a.nullDst = true;
    c.push_back({"null dst", a, N, N, N, N});
    a = Args();
    a.nullSrc = true;
    c.push_back({"null src, src step 0", withSrcStep(a, 0), N, N, N, N});
    c.push_back({"src step 0", withSrcStep(Args(), 0), S, S, S, S});
    c.push_back({"dst step -1", withDstStep(Args(), -1), S, S, S, S});
    a = Args();
    a.sw = 0;
    // Both the step and the width are bad, and the step must win.
    c.push_back({"src step 0, width 0", withSrcStep(a, 0), S, S, S, S});
    // Each of these rows starts from the valid call and changes only sizes or margins, so the size
    // status can have no other cause.
    const auto size = [&](const char* w, auto set) {
        Args b;
        set(b);
        c.push_back({w, b, Z, Z, Z, Z});
    };
    size("src width 0", [](Args& b) { b.sw = 0; });
    size("src height 0", [](Args& b) { b.sh = 0; });
    size("src width -1", [](Args& b) { b.sw = -1; });
    size("dst width 0", [](Args& b) { b.dw = 0; });
    size("dst height -3", [](Args& b) { b.dh = -3; });
    size("top -1", [](Args& b) { b.top = -1; });
    size("left -1", [](Args& b) { b.left = -1; });
    // 2 + 4 - 1 = 5 columns, where left and source need 6. The right margin would be -1.
    size("dst width one short", [](Args& b) { b.dw = b.left + b.sw - 1; });
    size("dst height one short", [](Args& b) { b.dh = b.top + b.sh - 1; });
    // left + width is 2^31 here, one more than int32_t holds. A check that added them in 32 bits
    // could see a negative sum and accept it.
    size("left INT32_MAX, width 1", [](Args& b) { b.sw = 1, b.left = INT32_MAX; });
    size("top INT32_MAX, height 1", [](Args& b) { b.sh = 1, b.top = INT32_MAX; });
    a = Args();
    // The same edge in 64 bits, where no wider type is at hand: INT64_MAX + 1 overflows, so the
    // check has to work without forming the sum.
    a.sw = 1, a.left = INT64_MAX;
    c.push_back({"left INT64_MAX, width 1", a, Z, Z, Z, Z, true});
    a = Args();
    // INT64_MAX - 1 + 2 passes the limit by one as well, with a margin that is itself below it.
    a.sh = 2, a.top = INT64_MAX - 1;
    c.push_back({"top INT64_MAX - 1, height 2", a, Z, Z, Z, Z, true});
    // A multi-channel constant's value pointer is tested after the sizes.
    a = Args();
    a.nullValue = true;
    c.push_back({"null value", a, N, StatusOk, StatusOk, StatusOk});
    // The null value is still set in a, so this row has two faults and shows that the size is
    // reported first.
    a.sw = 0;
    c.push_back({"null value, width 0", a, Z, Z, Z, Z});
    a = Args();
    a.nullValue = true;
    c.push_back({"null value, src step 0", withSrcStep(a, 0), S, S, S, S});
    // Mirror and replicate hand equal pointers to the in-place form before
    // any check (the source step is not looked at), wrap after its checks.
    a = Args();
    a.same = true, a.dw = 0;
    // The one row where the kinds differ by order: mirror and replicate skip the source step and
    // arrive at the destination width, the others stop at the step.
    c.push_back({"same pointers, src step 0, dst width 0", withSrcStep(a, 0), S, S, Z, S});
    a = Args();
    a.same = true;
    c.push_back({"same pointers, dst step 0", withDstStep(a, 0), S, S, S, S});
    a = Args();
    a.same = true, a.nullSrc = true, a.nullDst = true;
    c.push_back({"same null pointers", a, N, N, N, N});
    return c;
}

// In place there is one pointer and one step; the rows use nullDst and the destination step for
// them, and checkArguments ignores the source fields.
std::vector<BadCall> badInPlace()
{
    const StatusCode N = StatusNullPointer, S = StatusBadStep, Z = StatusBadSize;
    std::vector<BadCall> c;
    Args a;
    a.nullDst = true;
    c.push_back({"null", a, N, N, N, N});
    c.push_back({"null, step 0", withDstStep(a, 0), N, N, N, N});
    // nullDst is still set, so the pointer is reported ahead of the width.
    a.sw = 0;
    c.push_back({"null, width 0", a, N, N, N, N});
    // A multi-channel constant's value pointer is tested with the image
    // pointer, first.
    a = Args();
    a.nullValue = true;
    c.push_back({"null value", a, N, StatusOk, StatusOk, StatusOk});
    // Out of place the same pair of faults gives the step status. Here the value pointer comes
    // first, so multi-channel constants report null.
    c.push_back({"null value, step 0", withDstStep(a, 0), N, S, S, S});
    a.sw = 0;
    c.push_back({"null value, width 0", a, N, Z, Z, Z});
    c.push_back({"step 0", withDstStep(Args(), 0), S, S, S, S});
    c.push_back({"step -1", withDstStep(Args(), -1), S, S, S, S});
    a = Args();
    a.sw = 0;
    c.push_back({"step 0, width 0", withDstStep(a, 0), S, S, S, S});
    const auto size = [&](const char* w, auto set) {
        Args b;
        set(b);
        c.push_back({w, b, Z, Z, Z, Z});
    };
    size("src width 0", [](Args& b) { b.sw = 0; });
    size("src height -1", [](Args& b) { b.sh = -1; });
    size("dst width 0", [](Args& b) { b.dw = 0; });
    size("dst height 0", [](Args& b) { b.dh = 0; });
    size("top -1", [](Args& b) { b.top = -1; });
    size("left -1", [](Args& b) { b.left = -1; });
    size("dst width one short", [](Args& b) { b.dw = b.left + b.sw - 1; });
    size("dst height one short", [](Args& b) { b.dh = b.top + b.sh - 1; });
    size("left INT32_MAX, width 1", [](Args& b) { b.sw = 1, b.left = INT32_MAX; });
    a = Args();
    // 1 + INT64_MAX does not fit 64 bits, as in the out-of-place table.
    a.sh = 1, a.top = INT64_MAX;
    c.push_back({"top INT64_MAX, height 1", a, Z, Z, Z, Z, true});
    return c;
}

// Picks the column of a row for this form. Const splits by stored channels because a
// single-channel constant is passed by value and has no pointer to check.
template <class T>
StatusCode expected(const BadCall& b, const BorderForms<T>& f)
{
    if (f.rule == Rule::Const)
        return f.stored == 1 ? b.const1 : b.constN;
    return f.rule == Rule::Wrap ? b.wrap : b.mirrorReplicate;
}

// Runs both tables over one pair of images. Since every call made here is expected to fail, a
// single comparison at the end covers them all: neither image may have changed.
template <class T>
void checkArguments(const BorderForms<T>& f)
{
    GuardedImage<T> src(4, 3, f.stored), dst(7, 5, f.stored);
    randomBits(src);
    randomBits(dst);
    const auto srcBefore = src.snapshot(), dstBefore = dst.snapshot();
    const T value[4] = {};
    for (const BadCall& b : badOutOfPlace()) {
        const StatusCode want = expected(b, f);
        if (want == StatusOk || (b.a.nullValue && (f.rule != Rule::Const || f.stored == 1)))
            continue; // only multi-channel constants take a value pointer
        const Args& a = b.a;
        T* d = a.nullDst ? nullptr : dst.ptr();
        // The same flag is tested first and copies d, so a null destination makes both pointers
        // null.
        const T* s = a.same ? d : a.nullSrc ? nullptr : src.ptr();
        // Flagged steps replace the images' own, including 0 and negative ones.
        const int64_t ss = a.srcStepSet ? a.srcStep : src.step(), ds = a.dstStepSet ? a.dstStep : dst.step();
        const T* v = a.nullValue ? nullptr : value;
        // Narrowing is harmless for the remaining rows, whose values all fit int32_t.
        if (!b.onlyL) {
            EXPECT_EQ(f.r(s, int32_t(ss), {int32_t(a.sw), int32_t(a.sh)}, d, int32_t(ds),
                          {int32_t(a.dw), int32_t(a.dh)}, int32_t(a.top), int32_t(a.left), v),
                      want)
                << f.name << " R: " << b.what;
        }
        EXPECT_EQ(f.rl(s, ss, {a.sw, a.sh}, d, ds, {a.dw, a.dh}, a.top, a.left, v), want)
            << f.name << " R_L: " << b.what;
    }
    for (const BadCall& b : badInPlace()) {
        const StatusCode want = expected(b, f);
        if (want == StatusOk || (b.a.nullValue && (f.rule != Rule::Const || f.stored == 1)))
            continue;
        const Args& a = b.a;
        // Column 2, row 1 matches the default left and top, so the unchanged arguments describe a
        // frame that lies exactly on dst.
        T* p = a.nullDst ? nullptr : ptrAt(dst, 2, 1);
        const int64_t st = a.dstStepSet ? a.dstStep : dst.step();
        const T* v = a.nullValue ? nullptr : value;
        if (!b.onlyL) {
            EXPECT_EQ(f.ir(p, int32_t(st), {int32_t(a.sw), int32_t(a.sh)}, {int32_t(a.dw), int32_t(a.dh)},
                           int32_t(a.top), int32_t(a.left), v),
                      want)
                << f.name << " IR: " << b.what;
        }
        EXPECT_EQ(f.irl(p, st, {a.sw, a.sh}, {a.dw, a.dh}, a.top, a.left, v), want)
            << f.name << " IR_L: " << b.what;
    }
    EXPECT_TRUE(src.snapshot() == srcBefore) << f.name << ": a failing call wrote the source";
    EXPECT_TRUE(dst.snapshot() == dstBefore) << f.name << ": a failing call wrote the destination";
}

} // namespace

TEST(ImageBorder, ArgumentChecksInOrder)
{
    forEachType([](const auto& forms) {
        for (const auto& f : forms)
            checkArguments(f);
    });
}

// A multi-channel constant that lies in the frame it paints is read once,
// before anything is written: every frame pixel gets the value it held.
TEST(ImageBorder, ConstantReadOnceBeforeWriting)
{
    // 3 + 4 + 2 = 9 columns and 2 + 2 + 2 = 6 rows: the frame covers the image exactly.
    GuardedImage<int16_t> im(9, 6, 3);
    randomBits(im);
    const Geo g{4, 2, 2, 2, 3, 2};
    int16_t* value = ptrAt(im, 0, 0); // the frame's first pixel
    int16_t want[3];
    // Saved beforehand, since the call paints over the pixel that value points to.
    std::memcpy(want, value, sizeof want);
    ASSERT_EQ(zyliCopyConstBorder_16s_C3IR(ptrAt(im, g.left, g.top), im.step(), {g.w, g.h}, {9, 6}, g.top, g.left,
                                           value),
              StatusOk);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x)
            if (y < g.top || y >= g.top + g.h || x < g.left || x >= g.left + g.w) {
                // Only frame pixels are compared; the others belong to the source and keep their
                // random bits.
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(get(im, x, y, c), want[c]) << x << ", " << y;
            }
}

// Float constants and pixels move as bit patterns; 16-bit values of 32768
// and above likewise.
TEST(ImageBorder, BitPatterns)
{
    // NaNs with payload or sign, negative zero, infinity and the smallest denormal. These are the
    // values that arithmetic or a float conversion may alter, while a plain move keeps them.
    const uint32_t patterns[] = {0x7FC00001u, 0xFFA00000u, 0x80000000u, 0x7F800000u, 0x00000001u};
    for (const uint32_t bits : patterns) {
        float v;
        std::memcpy(&v, &bits, 4);
        GuardedImage<float> src(3, 2, 1), dst(6, 4, 1);
        // Source and constant share one pattern, so every destination pixel must hold it, whether
        // it comes from the frame or from the middle.
        src.fill([&](int, int, int) { return v; });
        ASSERT_EQ(zyliCopyConstBorder_32f_C1R(src.ptr(), src.step(), {3, 2}, dst.ptr(), dst.step(), {6, 4}, 1, 2, v),
                  StatusOk);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_TRUE(sameBits(get(dst, x, y, 0), v)) << std::hex << bits;
        GuardedImage<float> m(6, 4, 1);
        ASSERT_EQ(zyliCopyMirrorBorder_32f_C1R(src.ptr(), src.step(), {3, 2}, m.ptr(), m.step(), {6, 4}, 1, 2),
                  StatusOk);
        ASSERT_TRUE(sameBits(get(m, 0, 0, 0), v));
    }
    GuardedImage<uint16_t> src(2, 1, 1), dst(5, 1, 1);
    // Gives 0x8000 at x = 0 and 0xFFFF at x = 1. With a left margin of 1 the first pixel of dst
    // repeats 0x8000, and the last two repeat 0xFFFF.
    src.fill([](int x, int, int) { return uint16_t(0x8000u + 0x7FFFu * x); });
    ASSERT_EQ(zyliCopyReplicateBorder_16u_C1R(src.ptr(), src.step(), {2, 1}, dst.ptr(), dst.step(), {5, 1}, 0, 1),
              StatusOk);
    EXPECT_EQ(get(dst, 0, 0, 0), 0x8000u);
    EXPECT_EQ(get(dst, 4, 0, 0), 0xFFFFu);
}

// Tightly packed images (no gap between rows, the source in a buffer of
// its exact size) at byte offsets that match no store unit: nothing before
// or after either is read or written; a band of height 0 writes nothing, so
// neither the byte after the last row nor the first pixel (a source pixel
// when top and left are 0) changes.
template <class T>
void checkPacked(const BorderForms<T>& f)
{
    // Bytes per pixel as stored, so AC4 counts its fourth channel.
    const int64_t px = f.stored * int64_t(sizeof(T));
    // The first four shapes each have at least one band of size 0; the last two have wide margins
    // on all sides.
    const Geo geos[] = {{5, 3, 0, 0, 0, 3}, {5, 3, 2, 0, 1, 1}, {5, 3, 0, 2, 2, 0},
                        {1, 1, 0, 0, 0, 1}, {40, 2, 1, 1, 39, 38}, {3, 2, 4, 5, 9, 11}};
    T value[4];
    for (auto& v : value)
        v = T(rng()() % 100);
    for (const Geo& g : geos)
        for (const int offset : {1, 2, 3, 6}) {
            // The step is just the row's own bytes, so anything written past the end of a row
            // lands in the first pixels of the next.
            const int64_t W = g.left + g.w + g.right, H = g.top + g.h + g.bottom, step = W * px;
            const std::string what = f.name + " " + geoName(g) + " offset " + std::to_string(offset);
            std::vector<uint8_t> srcBuf(size_t(g.w * g.h * px));
            for (auto& b : srcBuf)
                b = uint8_t(rng()());
            for (int inPlace = 0; inPlace < 2; ++inPlace) {
                // The image has 64 bytes before it, besides the offset, and 64 after: of the 128 +
                // offset extra bytes, 64 + offset come before d.
                std::vector<uint8_t> buf(size_t(H * step + 128 + offset));
                for (auto& b : buf)
                    b = uint8_t(rng()());
                uint8_t* d = buf.data() + 64 + offset;
                // inPlace is part of the loop condition, so out of place nothing is pasted and the
                // destination stays random.
                for (int64_t y = 0; inPlace && y < g.h; ++y)
                    std::memcpy(d + (g.top + y) * step + g.left * px, srcBuf.data() + y * g.w * px, size_t(g.w * px));
                const auto before = buf;
                const RoiSize sr{g.w, g.h}, dr{int32_t(W), int32_t(H)};
                const StatusCode st =
                    inPlace ? f.ir(reinterpret_cast<T*>(d + g.top * step + g.left * px), int32_t(step), sr, dr, g.top,
                                   g.left, value)
                            : f.r(reinterpret_cast<const T*>(srcBuf.data()), int32_t(g.w * px), sr,
                                  reinterpret_cast<T*>(d), int32_t(step), dr, g.top, g.left, value);
                ASSERT_EQ(st, StatusOk) << what;
                for (int64_t i = 0; i < int64_t(buf.size()); ++i) {
                    // Position relative to the image's first byte, negative in the bytes before
                    // it. Row, pixel, channel and byte b are derived from it and matter only when
                    // inside holds. At px = 6 and 2 bytes per element, o % px = 5 is channel 2,
                    // byte 1.
                    const int64_t o = i - (d - buf.data());
                    const bool inside = o >= 0 && o < H * step;
                    const int64_t y = inside ? o / step : 0, x = inside ? o % step / px : 0;
                    const int64_t c = inside ? o % px / int64_t(sizeof(T)) : 0, b = o % int64_t(sizeof(T));
                    const bool frame = y < g.top || y >= g.top + g.h || x < g.left || x >= g.left + g.w;
                    // Bytes outside the image, and the fourth channel of AC4, must keep what they
                    // held before the call.
                    uint8_t want = before[size_t(i)];
                    // For Const these are -1 in the frame. The source lookup below is reached only
                    // outside the frame or for other rules, so its index is never negative.
                    const int64_t sx = refIndex(f.rule, x - g.left, g.w), sy = refIndex(f.rule, y - g.top, g.h);
                    if (inside && c < f.computed)
                        want = frame && f.rule == Rule::Const
                                   ? reinterpret_cast<const uint8_t*>(value)[c * sizeof(T) + b]
                                   : srcBuf[size_t((sy * g.w + sx) * px + c * int64_t(sizeof(T)) + b)];
                    ASSERT_EQ(buf[size_t(i)], want) << what << (inPlace ? " IR" : " R") << ": byte " << o;
                }
            }
        }
}

TEST(ImageBorder, PackedImagesAndEmptyBands)
{
    forEachType([](const auto& forms) {
        for (const auto& f : forms)
            checkPacked(f);
    });
}

// Destinations of half the largest cache or more are written past the
// cache; the bytes are those of the cached path, which a failing cache query
// takes.
TEST(ImageBorder, LargeDestinationsPastTheCache)
{
    // Runs the form with this name. The name must match BorderForms::name exactly, as other forms
    // are passed over.
    const auto run = [&](const auto& forms, const char* name, int w, int h) {
        // The margins add 15 columns and 5 rows: 701x500 in three float channels becomes 716 * 505
        // * 12 = 4,338,960 bytes.
        const Geo g{w, h, 3, 2, 9, 6}; // just over 4 MiB, rows at odd alignments
        for (const auto& f : forms) {
            if (f.name != name)
                continue;
            using T = typename std::decay_t<decltype(f)>::Elem;
            // The constants are small whole numbers that each element type holds exactly,
            // different per channel so that swapped channels show.
            Case<T> k{f, g, {T(1), T(2), T(3), T(4)}};
            GuardedImage<T> src(g.w, g.h, f.stored, 3);
            randomBits(src);
            for (const bool small : {true, false}) {
                // With the query answered by 1 << 20 bytes, half of it is 512 KiB, far below the
                // destination, which selects the streamed path. The failing status selects the
                // cached one.
                const CacheAnswer answer(small ? StatusOk : StatusBadArgument, 1 << 20);
                GuardedImage<T> dst(k.dr().width, k.dr().height, f.stored, 5);
                randomBits(dst);
                const auto before = dst.snapshot();
                // The count must rise during the call. Otherwise the path was chosen without
                // asking, and the two runs would not prove that both paths were taken.
                const int queries = cacheQueries();
                ASSERT_EQ(f.r(src.ptr(), src.step(), k.sr(), dst.ptr(), dst.step(), k.dr(), g.top, g.left, k.value),
                          StatusOk);
                EXPECT_GT(cacheQueries(), queries) << f.name;
                k.expectBuilt(dst, src, f.name + (small ? " streamed" : " cached"));
                dst.expectOnlyRegion(before, k.alpha(), f.name);
            }
        }
    };
    // Three element counts, three rules and 12, 8 and 4 bytes per pixel.
    run(allForms<float>(), "Replicate_32f_C3", 701, 500);
    run(allForms<int16_t>(), "Const_16s_C4", 731, 720);
    run(allForms<float>(), "Mirror_32f_C1", 1031, 1020);
}

#ifdef ZYL_HAVE_OPENCV
namespace {

template <class T>
int cvDepth()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return CV_8U;
    else if constexpr (std::is_same_v<T, int16_t>)
        return CV_16S;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return CV_16U;
    else if constexpr (std::is_same_v<T, int32_t>)
        return CV_32S;
    else
        return CV_32F;
}

// The out-of-place forms against copyMakeBorder (replicate, mirror as
// BORDER_REFLECT_101, wrap, constant), byte for byte: both move the pixels
// as they are.
template <class T>
void checkAgainstOpenCV(const BorderForms<T>& f)
{
    if (f.stored != f.computed)
        return; // AC4 has no counterpart
    // BORDER_REFLECT_101 does not repeat the edge pixel, which is what refIndex does for Mirror;
    // BORDER_REFLECT would repeat it.
    const int type = f.rule == Rule::Const       ? cv::BORDER_CONSTANT
                     : f.rule == Rule::Replicate ? cv::BORDER_REPLICATE
                     : f.rule == Rule::Mirror    ? cv::BORDER_REFLECT_101
                                                 : cv::BORDER_WRAP;
    // Values every type holds exactly, as OpenCV converts its scalar.
    const double cvValue[4] = {7, 100, 3, 55};
    const T value[4] = {T(7), T(100), T(3), T(55)};
    // The fixed shapes come with random ones that are built anew for each form.
    for (const Geo& g : geometries()) {
        const RoiSize sr{g.w, g.h}, dr{g.left + g.w + g.right, g.top + g.h + g.bottom};
        GuardedImage<T> src(g.w, g.h, f.stored, 2 * int(sizeof(T)));
        randomBits(src);
        // The Mat refers to the memory of src without copying it, so src must stay alive for as
        // long as s is used.
        const cv::Mat s(g.h, g.w, CV_MAKETYPE(cvDepth<T>(), f.stored), src.ptr(), size_t(src.step()));
        cv::Mat want;
        cv::copyMakeBorder(s, want, g.top, g.bottom, g.left, g.right, type,
                           cv::Scalar(cvValue[0], cvValue[1], cvValue[2], cvValue[3]));
        GuardedImage<T> dst(dr.width, dr.height, f.stored);
        ASSERT_EQ(f.r(src.ptr(), src.step(), sr, dst.ptr(), dst.step(), dr, g.top, g.left, value), StatusOk);
        // Sizes are compared first, since the row comparison below reads dr.width pixels from each
        // row of want.
        ASSERT_EQ(want.cols, dr.width);
        ASSERT_EQ(want.rows, dr.height);
        // Compared row by row because the two images have different steps; padding takes no part.
        for (int y = 0; y < dr.height; ++y)
            ASSERT_EQ(std::memcmp(want.ptr(y), bytesAt(dst, 0, y), size_t(dr.width) * f.stored * sizeof(T)), 0)
                << f.name << " " << geoName(g) << ": row " << y << " differs";
    }
}

} // namespace

TEST(ImageBorder, AgreesWithOpenCV)
{
    // Applies to OpenCV as a whole and keeps its work in the calling thread.
    cv::setNumThreads(1);
    forEachType([](const auto& forms) {
        for (const auto& f : forms)
            checkAgainstOpenCV(f);
    });
}
#endif

// Destinations of more than 2^31 bytes: rows 2 GiB apart in a sparse
// mapping (only the pages written are touched). Every row lands where its
// 64-bit offset says, in the _L forms and in the 32-bit forms (rows just
// under 2 GiB apart, so that the last lies beyond 2^31 bytes).
TEST(ImageBorder, RowsBeyondTwoGiB)
{
    // stepL exceeds INT32_MAX and suits the _L forms only. step32 is 2147483584, so row 1 starts
    // 64 bytes below 2^31 and row 2 at 4294967168.
    const int64_t stepL = (int64_t(1) << 31) + 4096, step32 = INT32_MAX - 63;
    // The last row starts near 2 * stepL, so the mapping reaches about a whole step beyond it.
    const size_t size = size_t(3 * stepL + 8192);
    // Anonymous pages read as zero, which expectRows relies on for the bytes beside each row.
    // MAP_NORESERVE asks for address space without reserving swap for all of it.
    void* m = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (m == MAP_FAILED)
        GTEST_SKIP() << "no address space for a sparse 6 GiB mapping";
    // The shift keeps row[-1] of the first row inside the mapping.
    uint8_t* base = static_cast<uint8_t*>(m) + 100;
    uint8_t src[40];
    // Values run from 1 to 40, so no written pixel can be taken for an untouched zero, and index i
    // of the source is expected as i + 1.
    for (int i = 0; i < 40; ++i)
        src[i] = uint8_t(i + 1);
    // 40x1 source at row 1, column 5 of a 50x3 destination.
    const auto expectRows = [&](int64_t step, const char* what, bool wrap) {
        for (int64_t y = 0; y < 3; ++y) {
            const uint8_t* row = base + y * step;
            // One byte on either side of each row must still be zero.
            EXPECT_EQ(row[-1], 0) << what << " row " << y;
            EXPECT_EQ(row[50], 0) << what << " row " << y;
            for (int x = 0; x < 50; ++x) {
                const int want = wrap ? int(refIndex(Rule::Wrap, x - 5, 40)) + 1
                                      : int(refIndex(Rule::Replicate, x - 5, 40)) + 1;
                ASSERT_EQ(row[x], want) << what << " (" << x << ", " << y << ")";
            }
        }
    };
    ASSERT_EQ(zyliCopyReplicateBorder_8u_C1R_L(src, 40, {40, 1}, base, stepL, {50, 3}, 1, 5), StatusOk);
    expectRows(stepL, "R_L", false);
    // The in-place form needs its source inside the destination, at row 1, column 5.
    std::memcpy(base + stepL + 5, src, 40);
    // Row 0 still held the previous result, so it is cleared and the mirror call has to fill it
    // again.
    std::memset(base, 0, 50);
    ASSERT_EQ(zyliCopyMirrorBorder_8u_C1IR_L(base + stepL + 5, stepL, {40, 1}, {50, 3}, 1, 5), StatusOk);
    // One source row: mirror rows repeat it, columns mirror.
    for (int64_t y = 0; y < 3; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(base[y * stepL + x], int(refIndex(Rule::Mirror, x - 5, 40)) + 1) << "IR_L " << x << ", " << y;
    // Row 0 is common to both layouts, as it starts at base for any step, so old pixels there
    // could hide a missing write.
    for (int64_t y = 0; y < 3; ++y)
        std::memset(base + y * stepL, 0, 50);
    // Row 2 needs the offset 2 * 2147483584. In 32-bit arithmetic that would wrap to -128 and land
    // before the image.
    ASSERT_EQ(zyliCopyReplicateBorder_8u_C1R(src, 40, {40, 1}, base, int32_t(step32), {50, 3}, 1, 5), StatusOk);
    expectRows(step32, "R with rows beyond 2^31 bytes", false);
    for (int64_t y = 0; y < 3; ++y)
        std::memset(base + y * step32, 0, 50);
    // Wrap is tested with 32-bit pixels, so the row of 40 takes 160 bytes and the destination row
    // 200.
    int32_t src32[40];
    for (int i = 0; i < 40; ++i)
        src32[i] = i + 1;
    // The start is 104 bytes into a page-aligned mapping and stepL is a multiple of 4, so all
    // pixels are aligned for int32_t.
    ASSERT_EQ(zyliCopyWrapBorder_32s_C1R_L(src32, 160, {40, 1}, reinterpret_cast<int32_t*>(base + 4), stepL,
                                           {50, 3}, 1, 5),
              StatusOk);
    for (int64_t y = 0; y < 3; ++y)
        for (int x = 0; x < 50; ++x) {
            int32_t v;
            std::memcpy(&v, base + 4 + y * stepL + 4 * x, 4);
            // With left 5, column 0 takes index -5 + 40 = 35 and must read 36; column 45 starts
            // over at index 0 and must read 1.
            ASSERT_EQ(v, int32_t(refIndex(Rule::Wrap, x - 5, 40)) + 1) << "wrap R_L " << x << ", " << y;
        }
    munmap(m, size);
}
