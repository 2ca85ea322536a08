// The table-driven test of a one-image arithmetic family (square, square
// root, exponent, logarithm, absolute value, complement, ...): every type,
// layout and form (R, R with the destination aliasing the source, IR, and
// rows packed back to back) against a reference of the element rule, on
// guarded images, with the status the rows should report and AC4 alpha
// checked; and one table of the argument checks.
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zyltest {

// The exports of one type and layout, with the scale factor as an argument
// for every type (forms without one ignore it). A family that lacks a form
// of a layout leaves its member empty.
template <class T>
struct UnaryForms {
    const char* name;
    int stored;   // elements a pixel
    int computed; // channels computed (3 for AC4)
    std::function<StatusCode(const T*, int32_t, T*, int32_t, RoiSize, int)> r;
    std::function<StatusCode(T*, int32_t, RoiSize, int)> ir;
};

#define ZYLTEST_UNARY_SFS(T, fam, t, lay, stored, computed)                                                           \
    UnaryForms<T>                                                                                                     \
    {                                                                                                                 \
        #fam "_" #t "_" #lay, stored, computed, zyli##fam##_##t##_##lay##RSfs, zyli##fam##_##t##_##lay##IRSfs         \
    }
#define ZYLTEST_UNARY_PLAIN(T, fam, t, lay, stored, computed)                                                         \
    UnaryForms<T>                                                                                                     \
    {                                                                                                                 \
        #fam "_" #t "_" #lay, stored, computed,                                                                       \
            [](const T* s, int32_t ss, T* d, int32_t sd, RoiSize r, int) {                                            \
                return zyli##fam##_##t##_##lay##R(s, ss, d, sd, r);                                                   \
            },                                                                                                        \
            [](T* d, int32_t sd, RoiSize r, int) { return zyli##fam##_##t##_##lay##IR(d, sd, r); }                    \
    }

// One layout of one type, for families with only some of them:
// std::vector<UnaryForms<T>>{ZYLTEST_UNARY_C1(M, T, fam, t), ...}.
#define ZYLTEST_UNARY_C1(M, T, fam, t) M(T, fam, t, C1, 1, 1)
#define ZYLTEST_UNARY_C3(M, T, fam, t) M(T, fam, t, C3, 3, 3)
#define ZYLTEST_UNARY_C4(M, T, fam, t) M(T, fam, t, C4, 4, 4)
#define ZYLTEST_UNARY_AC4(M, T, fam, t) M(T, fam, t, AC4, 4, 3)

// The four layouts of one type.
#define ZYLTEST_UNARY_LAYOUTS(M, T, fam, t)                                                                           \
    std::vector<UnaryForms<T>>                                                                                        \
    {                                                                                                                 \
        ZYLTEST_UNARY_C1(M, T, fam, t), ZYLTEST_UNARY_C3(M, T, fam, t), ZYLTEST_UNARY_C4(M, T, fam, t),               \
            ZYLTEST_UNARY_AC4(M, T, fam, t)                                                                           \
    }

// What a family computes and reports.
template <class T>
struct UnaryRule {
    // The element the family stores for source element x.
    std::function<T(T x, int sf)> ref;
    // For families with per-channel constants: the element stored for x in
    // channel c; when set, it is used instead of ref.
    std::function<T(T x, int c, int sf)> refChannel;
    std::vector<int> scaleFactors = {0};
    // The status one row of computed elements (channels 0-2 of AC4 rows, in
    // order) reports; a call returns the first nonzero one of its rows.
    // Empty: every call returns StatusOk.
    std::function<StatusCode(const std::vector<T>& row, int sf)> rowStatus;
    // Source contents; empty: GuardedImage::fillRandom.
    std::function<void(GuardedImage<T>&)> fill;
    // Whether a result is right; empty: bit for bit equal to ref.
    std::function<bool(T got, T want)> same;
};

// Floats where the special cases of an elementary function sit: signed
// zeros and infinities, NaNs of either sign, subnormals, the extremes, mixed
// into the random values of `img` at every fifth element.
template <class T>
void mixFloatSpecials(GuardedImage<T>& img)
{
    using L = std::numeric_limits<T>;
    const T specials[] = {T(0),          -T(0),        L::infinity(), -L::infinity(), L::quiet_NaN(),
                          -L::quiet_NaN(), L::denorm_min(), -L::denorm_min(), L::min(), L::max(),
                          -L::max(),     T(1),         T(-1),         T(0.5),         T(1e20),
                          T(-1e20),      T(1e-20),     T(2),          T(4),           T(-2.5)};
    constexpr int kSpecials = int(sizeof(specials) / sizeof(specials[0]));
    int k = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            for (int c = 0; c < img.elems(); ++c, ++k)
                if (k % 5 == 2)
                    img.at(x, y, c) = specials[(k / 5) % kSpecials];
}

namespace unary_detail {

template <class T>
void fillSource(GuardedImage<T>& s, const UnaryRule<T>& rule)
{
    if (rule.fill)
        rule.fill(s);
    else
        s.fillRandom();
}

template <class T>
StatusCode expectedStatus(const GuardedImage<T>& s, int computed, const UnaryRule<T>& rule, int sf)
{
    if (!rule.rowStatus)
        return StatusOk;
    std::vector<T> row;
    for (int y = 0; y < s.height(); ++y) {
        row.clear();
        for (int x = 0; x < s.width(); ++x)
            for (int c = 0; c < computed; ++c)
                row.push_back(s.at(x, y, c));
        if (const StatusCode st = rule.rowStatus(row, sf))
            return st;
    }
    return StatusOk;
}

template <class T>
bool sameResult(const UnaryRule<T>& rule, T got, T want)
{
    return rule.same ? rule.same(got, want) : sameBits(got, want);
}

// The computed channels of `got` against the rule applied to `src`.
template <class T, class Get>
void expectResults(const GuardedImage<T>& src, int computed, const UnaryRule<T>& rule, int sf, Get got,
                   const std::string& what)
{
    int reported = 0;
    for (int y = 0; y < src.height() && reported < 5; ++y)
        for (int x = 0; x < src.width(); ++x)
            for (int c = 0; c < computed; ++c) {
                const T x0 = src.at(x, y, c);
                const T w = rule.refChannel ? rule.refChannel(x0, c, sf) : rule.ref(x0, sf);
                const T g = got(x, y, c);
                if (!sameResult(rule, g, w) && reported < 5) {
                    ADD_FAILURE() << what << ": at (" << x << ", " << y << ") channel " << c << " source "
                                  << show(x0) << " got " << show(g) << ", want " << show(w);
                    ++reported;
                }
            }
}

// A region whose rows lie back to back (step = row bytes), inside a buffer
// with guard elements before and after it.
template <class T>
struct PackedImage {
    static constexpr size_t kGuard = 40;
    int width, height, stored;
    std::vector<T> buf;

    PackedImage(const GuardedImage<T>& from)
        : width(from.width()), height(from.height()), stored(from.elems()),
          buf(size_t(width) * height * stored + 2 * kGuard)
    {
        for (size_t i = 0; i < buf.size(); ++i) {
            const unsigned char b = static_cast<unsigned char>(0x5A ^ (i * 13));
            std::memset(&buf[i], b, sizeof(T));
        }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < stored; ++c)
                    at(x, y, c) = from.at(x, y, c);
    }
    T* ptr() { return buf.data() + kGuard; }
    int32_t step() const { return int32_t(int64_t(width) * stored * int64_t(sizeof(T))); }
    T& at(int x, int y, int c) { return buf[kGuard + (size_t(y) * width + x) * stored + c]; }
    T at(int x, int y, int c) const { return const_cast<PackedImage*>(this)->at(x, y, c); }

    // Guards unchanged, and the channels in `kept` as in `before`.
    void expectOnly(const PackedImage& before, unsigned kept, const std::string& what) const
    {
        int reported = 0;
        for (size_t i = 0; i < buf.size() && reported < 5; ++i) {
            const bool inside = i >= kGuard && i < buf.size() - kGuard;
            if (inside && !(kept >> ((i - kGuard) % size_t(stored)) & 1u))
                continue;
            if (!sameBits(buf[i], before.buf[i])) {
                ADD_FAILURE() << what << ": element " << i << " of the packed buffer changed";
                ++reported;
            }
        }
    }
};

} // namespace unary_detail

// Checks every form of `f` over the sizes and scale factors of `rule`.
template <class T>
void checkUnaryForms(const UnaryForms<T>& f, const UnaryRule<T>& rule)
{
    using namespace unary_detail;
    const unsigned alpha = f.stored == f.computed ? 0u : 8u;
    for (const RoiSize roi : imageSizes<T>(f.stored)) {
        GuardedImage<T> s(roi.width, roi.height, f.stored, sizeof(T));
        fillSource(s, rule);
        const auto sBefore = s.snapshot();
        for (const int sf : rule.scaleFactors) {
            const std::string what = std::string(f.name) + " " + sizeName(roi) + " sf " + std::to_string(sf);
            const StatusCode status = expectedStatus(s, f.computed, rule, sf);

            if (f.r) {
                GuardedImage<T> d(roi.width, roi.height, f.stored, 5 * sizeof(T));
                d.fillRandom();
                const auto before = d.snapshot();
                EXPECT_EQ(f.r(s.ptr(), s.step(), d.ptr(), d.step(), roi, sf), status) << what << " R";
                expectResults(s, f.computed, rule, sf, [&](int x, int y, int c) { return d.at(x, y, c); },
                              what + " R");
                d.expectOnlyRegion(before, alpha, what + " R");
                s.expectOnlyRegion(sBefore, 0xF, what + " R source");

                // Destination = source, same pointer and step: the in-place result.
                GuardedImage<T> a = s;
                EXPECT_EQ(f.r(a.ptr(), a.step(), a.ptr(), a.step(), roi, sf), status) << what << " R aliased";
                expectResults(s, f.computed, rule, sf, [&](int x, int y, int c) { return a.at(x, y, c); },
                              what + " R aliased");
                a.expectOnlyRegion(sBefore, alpha, what + " R aliased");
            }
            if (f.ir) {
                GuardedImage<T> e = s;
                EXPECT_EQ(f.ir(e.ptr(), e.step(), roi, sf), status) << what << " IR";
                expectResults(s, f.computed, rule, sf, [&](int x, int y, int c) { return e.at(x, y, c); },
                              what + " IR");
                e.expectOnlyRegion(sBefore, alpha, what + " IR");
            }

            // Rows back to back, where some forms take the region as one run.
            if (sf == rule.scaleFactors.front() || roi.height > 1) {
                const PackedImage<T> ps(s);
                if (f.r) {
                    PackedImage<T> src = ps, dst = ps;
                    for (auto& v : dst.buf)
                        v = T(v / 2 + 1); // other contents than the source
                    const PackedImage<T> before = dst;
                    EXPECT_EQ(f.r(src.ptr(), src.step(), dst.ptr(), dst.step(), roi, sf), status) << what << " R packed";
                    expectResults(s, f.computed, rule, sf, [&](int x, int y, int c) { return dst.at(x, y, c); },
                                  what + " R packed");
                    dst.expectOnly(before, alpha, what + " R packed");
                    src.expectOnly(ps, 0xF, what + " R packed source");

                    // Only the source packed: the rows are not one run.
                    GuardedImage<T> d(roi.width, roi.height, f.stored);
                    d.fillRandom();
                    const auto dBefore = d.snapshot();
                    EXPECT_EQ(f.r(src.ptr(), src.step(), d.ptr(), d.step(), roi, sf), status) << what << " R packed source";
                    expectResults(s, f.computed, rule, sf, [&](int x, int y, int c) { return d.at(x, y, c); },
                                  what + " R packed source only");
                    d.expectOnlyRegion(dBefore, alpha, what + " R packed source only");
                }
                if (f.ir) {
                    PackedImage<T> e = ps;
                    EXPECT_EQ(f.ir(e.ptr(), e.step(), roi, sf), status) << what << " IR packed";
                    expectResults(s, f.computed, rule, sf, [&](int x, int y, int c) { return e.at(x, y, c); },
                                  what + " IR packed");
                    e.expectOnly(ps, alpha, what + " IR packed");
                }
            }
        }
    }
}

// The order in which a family tests its arguments after the pointers.
enum class UnaryCheckOrder { SizeThenStep, StepThenSize };

// The argument checks of every form of `f`: null pointers, sizes below 1 and
// steps below 1, in the family's order; a failed call writes nothing.
template <class T>
void checkUnaryArguments(const UnaryForms<T>& f, UnaryCheckOrder order)
{
    GuardedImage<T> img(4, 2, f.stored);
    img.fillRandom();
    const auto before = img.snapshot();
    T* p = img.ptr();
    const int32_t s = img.step();
    const std::string n = f.name;
    const bool sizeFirst = order == UnaryCheckOrder::SizeThenStep;
    const RoiSize ok{4, 2};

    if (f.r) {
        EXPECT_EQ(f.r(nullptr, s, p, s, ok, 0), StatusNullPointer) << n;
        EXPECT_EQ(f.r(p, s, nullptr, s, ok, 0), StatusNullPointer) << n;
        EXPECT_EQ(f.r(nullptr, 0, p, 0, {0, 0}, 0), StatusNullPointer) << n;
        for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{4, 0}, RoiSize{-1, 2}, RoiSize{4, -3}, RoiSize{INT32_MIN, 1}})
            EXPECT_EQ(f.r(p, s, p, s, bad, 0), StatusBadSize) << n << " " << sizeName(bad);
        for (const int32_t bad : {0, -1, -s, INT32_MIN}) {
            EXPECT_EQ(f.r(p, bad, p, s, ok, 0), StatusBadStep) << n << " source step " << bad;
            EXPECT_EQ(f.r(p, s, p, bad, ok, 0), StatusBadStep) << n << " destination step " << bad;
        }
        EXPECT_EQ(f.r(p, 0, p, s, {0, 2}, 0), sizeFirst ? StatusBadSize : StatusBadStep) << n;
        EXPECT_EQ(f.r(p, s, p, -4, {4, -1}, 0), sizeFirst ? StatusBadSize : StatusBadStep) << n;
    }
    if (f.ir) {
        EXPECT_EQ(f.ir(nullptr, s, ok, 0), StatusNullPointer) << n;
        EXPECT_EQ(f.ir(nullptr, 0, {0, 0}, 0), StatusNullPointer) << n;
        for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{4, 0}, RoiSize{-1, 2}, RoiSize{4, -3}, RoiSize{INT32_MIN, 1}})
            EXPECT_EQ(f.ir(p, s, bad, 0), StatusBadSize) << n << " " << sizeName(bad);
        for (const int32_t bad : {0, -1, -s, INT32_MIN})
            EXPECT_EQ(f.ir(p, bad, ok, 0), StatusBadStep) << n << " step " << bad;
        EXPECT_EQ(f.ir(p, 0, {0, 2}, 0), sizeFirst ? StatusBadSize : StatusBadStep) << n;
    }
    img.expectOnlyRegion(before, 0xF, n + " failed calls wrote nothing");
}

} // namespace zyltest
