// The table-driven test of an arithmetic-with-constants family (addition,
// subtraction, multiplication by per-channel constants): every type, layout
// and form (R, IR, and both _L forms through the 32-bit path and through the
// 64-bit walk) against a reference of the element rule, on guarded images
// with AC4 alpha checked; rows back to back; every argument check; and the
// whole range of one-channel elements against a list of constants.
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"
#include "image/arith_binary.h"
#include "image/arith_unary.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace zyltest {

// The exports of one type and layout. The constants always come as a
// pointer to one value a channel (the one-channel exports get *c), and the
// scale factor as an argument (float forms ignore it).
template <class T>
struct ConstForms {
    const char* name;
    int stored;   // elements a pixel
    int computed; // channels computed (3 for AC4)
    std::function<StatusCode(const T*, int32_t, const T*, T*, int32_t, RoiSize, int)> r;
    std::function<StatusCode(const T*, T*, int32_t, RoiSize, int)> ir;
    std::function<StatusCode(const T*, int64_t, const T*, T*, int64_t, RoiSizeL, int)> rl;
    std::function<StatusCode(const T*, T*, int64_t, RoiSizeL, int)> irl;
};

#define ZYLTEST_CONST_ONE(c) (*(c))
#define ZYLTEST_CONST_ALL(c) (c)

#define ZYLTEST_CONST_SFS(T, fam, t, lay, stored, computed, ARG)                                                     \
    ConstForms<T>                                                                                                     \
    {                                                                                                                 \
        #fam "_" #t "_" #lay, stored, computed,                                                                       \
            [](const T* s, int32_t ss, const T* c, T* d, int32_t sd, RoiSize r, int sf) {                             \
                return zyli##fam##_##t##_##lay##RSfs(s, ss, ARG(c), d, sd, r, sf);                                    \
            },                                                                                                        \
            [](const T* c, T* d, int32_t sd, RoiSize r, int sf) {                                                     \
                return zyli##fam##_##t##_##lay##IRSfs(ARG(c), d, sd, r, sf);                                          \
            },                                                                                                        \
            [](const T* s, int64_t ss, const T* c, T* d, int64_t sd, RoiSizeL r, int sf) {                            \
                return zyli##fam##_##t##_##lay##RSfs_L(s, ss, ARG(c), d, sd, r, sf);                                  \
            },                                                                                                        \
            [](const T* c, T* d, int64_t sd, RoiSizeL r, int sf) {                                                    \
                return zyli##fam##_##t##_##lay##IRSfs_L(ARG(c), d, sd, r, sf);                                        \
            }                                                                                                         \
    }

#define ZYLTEST_CONST_FLT(T, fam, t, lay, stored, computed, ARG)                                                     \
    ConstForms<T>                                                                                                     \
    {                                                                                                                 \
        #fam "_" #t "_" #lay, stored, computed,                                                                       \
            [](const T* s, int32_t ss, const T* c, T* d, int32_t sd, RoiSize r, int) {                                \
                return zyli##fam##_##t##_##lay##R(s, ss, ARG(c), d, sd, r);                                           \
            },                                                                                                        \
            [](const T* c, T* d, int32_t sd, RoiSize r, int) { return zyli##fam##_##t##_##lay##IR(ARG(c), d, sd, r); }, \
            [](const T* s, int64_t ss, const T* c, T* d, int64_t sd, RoiSizeL r, int) {                               \
                return zyli##fam##_##t##_##lay##R_L(s, ss, ARG(c), d, sd, r);                                         \
            },                                                                                                        \
            [](const T* c, T* d, int64_t sd, RoiSizeL r, int) {                                                       \
                return zyli##fam##_##t##_##lay##IR_L(ARG(c), d, sd, r);                                               \
            }                                                                                                         \
    }

#define ZYLTEST_CONST_LAYOUTS(M, T, fam, t)                                                                           \
    std::vector<ConstForms<T>>                                                                                        \
    {                                                                                                                 \
        M(T, fam, t, C1, 1, 1, ZYLTEST_CONST_ONE), M(T, fam, t, C3, 3, 3, ZYLTEST_CONST_ALL),                         \
            M(T, fam, t, C4, 4, 4, ZYLTEST_CONST_ALL), M(T, fam, t, AC4, 4, 3, ZYLTEST_CONST_ALL)                     \
    }

// What a family computes.
template <class T>
struct ConstRule {
    // The element stored for source element x and its channel's constant c.
    std::function<T(T x, T c, int sf)> ref;
    std::vector<int> scaleFactors = {0};
    // The in-place float AC4 forms rewrite alpha as ref(alpha, neutral).
    T neutral = T(0);
};

// Channel constants worth covering: all zero, all one, the type's extremes,
// equal constants, and random ones (for floats also -0 and specials).
template <class T>
std::vector<std::vector<T>> constantSets()
{
    using Lim = std::numeric_limits<T>;
    std::vector<std::vector<T>> sets = {{T(0), T(0), T(0), T(0)}, {T(1), T(1), T(1), T(1)}};
    if constexpr (std::is_floating_point_v<T>) {
        sets.push_back({T(-0.0), T(1.5), T(-2.25), Lim::infinity()});
        sets.push_back({Lim::max(), -Lim::max(), Lim::quiet_NaN(), Lim::denorm_min()});
    } else {
        sets.push_back({Lim::max(), Lim::min(), T(Lim::max() / 2 + 1), T(3)});
        sets.push_back({T(0), T(1), T(2), Lim::max()});
        if constexpr (std::is_signed_v<T>)
            sets.push_back({T(-1), T(-5), Lim::min(), T(-300)});
    }
    auto r = randomVector<T>(8);
    sets.push_back({r[0], r[1], r[2], r[3]});
    sets.push_back({r[4], r[4], r[4], r[4]});
    sets.push_back({r[5], r[6], r[7], r[5]});
    return sets;
}

namespace const_detail {

template <class T>
void fillSource(GuardedImage<T>& s)
{
    s.fillRandom();
    if constexpr (std::is_floating_point_v<T>)
        mixFloatSpecials(s);
}

// The wanted elements of every channel (alpha: what the in-place float
// forms store) of src with constants c. Where both operands of a float
// operation are NaNs, which of the two comes back is the hardware's choice:
// any NaN will do there.
template <class T>
struct Wanted {
    std::vector<T> v;
    std::vector<char> anyNaN;
    int width, stored;
};

template <class T>
Wanted<T> wanted(const GuardedImage<T>& src, const ConstRule<T>& rule, const T* c, int stored, bool ac4, int sf)
{
    Wanted<T> w{{}, {}, src.width(), stored};
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            for (int k = 0; k < stored; ++k) {
                const T a = src.at(x, y, k), b = ac4 && k == 3 ? rule.neutral : c[k];
                w.v.push_back(rule.ref(a, b, sf));
                bool both = false;
                if constexpr (std::is_floating_point_v<T>)
                    both = std::isnan(a) && std::isnan(b);
                w.anyNaN.push_back(both);
            }
    return w;
}

template <class T>
void expectWanted(const GuardedImage<T>& got, const Wanted<T>& want, int channels, const std::string& what)
{
    int reported = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            for (int k = 0; k < channels; ++k) {
                const size_t i = (size_t(y) * want.width + x) * want.stored + k;
                const T g = got.at(x, y, k), w = want.v[i];
                bool ok = sameBits(g, w);
                if constexpr (std::is_floating_point_v<T>)
                    ok = ok || (want.anyNaN[i] && std::isnan(g));
                if (!ok && reported++ < 5)
                    ADD_FAILURE() << what << ": at (" << x << ", " << y << ") channel " << k << " got " << show(g)
                                  << ", want " << show(w);
            }
}

} // namespace const_detail

// Every form of f over the sizes, constant sets and scale factors of rule.
template <class T>
void checkConstForms(const ConstForms<T>& f, const ConstRule<T>& rule)
{
    using namespace const_detail;
    const bool ac4 = f.stored != f.computed;
    const unsigned alpha = ac4 ? 8u : 0u;
    const auto sets = constantSets<T>();
    const auto sizes = imageSizes<T>(f.stored);
    for (size_t si = 0; si < sizes.size(); ++si) {
        const RoiSize roi = sizes[si];
        GuardedImage<T> s(roi.width, roi.height, f.stored, sizeof(T));
        fillSource(s);
        for (size_t fi = 0; fi < rule.scaleFactors.size(); ++fi) {
            const int sf = rule.scaleFactors[fi];
            // Two constant sets a scale factor, in turn, so that every set
            // meets every band over the sizes.
            for (const size_t ci : {(fi + si) % sets.size(), (fi + si + 3) % sets.size()}) {
                std::vector<T> c = sets[ci];
                if (ac4)
                    c[3] = T(99); // never read
                const std::string what = std::string(f.name) + " " + sizeName(roi) + " sf " + std::to_string(sf) +
                                         " constants #" + std::to_string(ci);
                // AC4 in place: float alpha is rewritten as alpha op neutral,
                // integer alpha is kept.
                const auto want = wanted(s, rule, c.data(), f.stored, ac4, sf);
                const int irChannels = ac4 && std::is_floating_point_v<T> ? 4 : f.computed;
                const unsigned irKept = irChannels == 4 ? 0u : alpha;

                GuardedImage<T> d(roi.width, roi.height, f.stored, 5 * sizeof(T));
                d.fillRandom();
                auto before = d.snapshot();
                ASSERT_EQ(f.r(s.ptr(), s.step(), c.data(), d.ptr(), d.step(), roi, sf), StatusOk) << what;
                expectWanted(d, want, f.computed, what + " R");
                d.expectOnlyRegion(before, alpha, what + " R");

                GuardedImage<T> e = s;
                before = e.snapshot();
                ASSERT_EQ(f.ir(c.data(), e.ptr(), e.step(), roi, sf), StatusOk) << what;
                expectWanted(e, want, irChannels, what + " IR");
                e.expectOnlyRegion(before, irKept, what + " IR");

                // _L through the 32-bit form.
                d.fillRandom();
                before = d.snapshot();
                const RoiSizeL big{roi.width, roi.height};
                ASSERT_EQ(f.rl(s.ptr(), s.step(), c.data(), d.ptr(), d.step(), big, sf), StatusOk) << what;
                expectWanted(d, want, f.computed, what + " R_L");
                d.expectOnlyRegion(before, alpha, what + " R_L");

                // _L through the 64-bit walk: one row a call with a step the
                // 32-bit forms cannot take.
                if (ci == (fi + si) % sets.size() && (roi.height == 1 || fi % 4 == 0)) {
                    e = s;
                    d.fillRandom();
                    auto beforeD = d.snapshot();
                    before = e.snapshot();
                    for (int y = 0; y < roi.height; ++y) {
                        ASSERT_EQ(f.irl(c.data(), &e.at(0, y), kWalkStep, RoiSizeL{roi.width, 1}, sf), StatusOk)
                            << what;
                        ASSERT_EQ(f.rl(&s.at(0, y), s.step(), c.data(), &d.at(0, y), kWalkStep,
                                       RoiSizeL{roi.width, 1}, sf),
                                  StatusOk)
                            << what;
                    }
                    expectWanted(e, want, irChannels, what + " IR_L walk");
                    e.expectOnlyRegion(before, irKept, what + " IR_L walk");
                    expectWanted(d, want, f.computed, what + " R_L walk");
                    d.expectOnlyRegion(beforeD, alpha, what + " R_L walk");
                }
            }
        }
    }
}

// Rows that follow one another in memory are one run: the pattern of
// channel constants still starts again at every pixel's channel 0.
template <class T>
void checkConstContiguous(const ConstForms<T>& f, const ConstRule<T>& rule)
{
    const bool ac4 = f.stored != f.computed;
    const std::vector<T> c = constantSets<T>().back();
    for (const RoiSize roi : {RoiSize{5, 3}, RoiSize{67, 9}, RoiSize{300, 2}}) {
        const size_t n = size_t(roi.width) * roi.height * f.stored;
        const int32_t step = int32_t(roi.width * f.stored * int(sizeof(T)));
        GuardedImage<T> g(int(n), 1, 1);
        g.fillRandom();
        for (const int sf : rule.scaleFactors) {
            std::vector<T> d(n, T(7)), e(g.ptr(), g.ptr() + n);
            ASSERT_EQ(f.r(g.ptr(), step, c.data(), d.data(), step, roi, sf), StatusOk) << f.name;
            ASSERT_EQ(f.ir(c.data(), e.data(), step, roi, sf), StatusOk) << f.name;
            for (size_t i = 0; i < n; ++i) {
                const size_t k = i % size_t(f.stored);
                const bool alpha = ac4 && k == 3;
                const T want = alpha ? T(7) : rule.ref(g.ptr()[i], c[k], sf);
                ASSERT_TRUE(sameBits(d[i], want))
                    << f.name << " contiguous " << sizeName(roi) << " sf " << sf << " element " << i;
                const T wantIn = !alpha                          ? want
                                 : std::is_floating_point_v<T> ? rule.ref(g.ptr()[i], rule.neutral, sf)
                                                                : g.ptr()[i];
                ASSERT_TRUE(sameBits(e[i], wantIn)) << f.name << " contiguous in place, element " << i;
            }
        }
    }
}

// Pointers first (the constants' included), then the size, whatever the
// scale factor and constant; the 64-bit walk reports them as the 32-bit
// forms do; a failed call writes nothing.
template <class T>
void checkConstArguments(const ConstForms<T>& f)
{
    GuardedImage<T> img(4, 2, f.stored);
    img.fillRandom();
    const auto before = img.snapshot();
    T* p = img.ptr();
    const int32_t s = img.step();
    const std::string n = f.name;
    // Zero constants too: the one-channel forms take short cuts for them.
    for (const T cv : {T(1), T(0)}) {
        const T c[4] = {cv, cv, cv, cv};
        for (const int sf : {0, 1, 1000, -1000, INT_MIN, INT_MAX}) {
            const std::string w = n + " sf " + std::to_string(sf) + " constant " + std::to_string(int(cv));
            EXPECT_EQ(f.r(nullptr, s, c, p, s, {4, 2}, sf), StatusNullPointer) << w;
            EXPECT_EQ(f.r(p, s, c, nullptr, s, {4, 2}, sf), StatusNullPointer) << w;
            EXPECT_EQ(f.ir(c, nullptr, s, {4, 2}, sf), StatusNullPointer) << w;
            EXPECT_EQ(f.r(nullptr, s, c, p, s, {0, 2}, sf), StatusNullPointer) << w;
            EXPECT_EQ(f.ir(c, nullptr, s, {4, -1}, sf), StatusNullPointer) << w;
            if (f.stored > 1) {
                EXPECT_EQ(f.r(p, s, nullptr, p, s, {4, 2}, sf), StatusNullPointer) << w;
                EXPECT_EQ(f.ir(nullptr, p, s, {4, 2}, sf), StatusNullPointer) << w;
                EXPECT_EQ(f.ir(nullptr, p, s, {0, 0}, sf), StatusNullPointer) << w;
                EXPECT_EQ(f.irl(nullptr, p, kWalkStep, RoiSizeL{4, 1}, sf), StatusNullPointer) << w;
            }
            for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{4, 0}, RoiSize{-1, 2}, RoiSize{4, -3}}) {
                const RoiSizeL badL{bad.width, bad.height};
                EXPECT_EQ(f.r(p, s, c, p, s, bad, sf), StatusBadSize) << w;
                EXPECT_EQ(f.ir(c, p, s, bad, sf), StatusBadSize) << w;
                EXPECT_EQ(f.rl(p, s, c, p, s, badL, sf), StatusBadSize) << w;
                // An empty region is not success on the walk either.
                EXPECT_EQ(f.irl(c, p, kWalkStep, badL, sf), StatusBadSize) << w;
                EXPECT_EQ(f.rl(p, kWalkStep, c, p, s, badL, sf), StatusBadSize) << w;
            }
            EXPECT_EQ(f.irl(c, nullptr, kWalkStep, RoiSizeL{4, 1}, sf), StatusNullPointer) << w;
            EXPECT_EQ(f.rl(p, s, c, nullptr, kWalkStep, RoiSizeL{4, 1}, sf), StatusNullPointer) << w;
            EXPECT_EQ(f.rl(nullptr, kWalkStep, c, p, s, RoiSizeL{0, 1}, sf), StatusNullPointer) << w;
            EXPECT_EQ(f.rl(p, s, c, p, s, RoiSizeL{int64_t(1) << 32, 0}, sf), StatusBadSize) << w;
            // A size whose product wraps in 64 bits is not taken for a small
            // one.
            EXPECT_EQ(f.irl(c, p, s, RoiSizeL{(int64_t(1) << 32) + 1, -((int64_t(1) << 32) - 1)}, sf), StatusBadSize)
                << w;
        }
    }
    img.expectOnlyRegion(before, 0xF, n + " failed calls wrote nothing");
}

// One-channel rows holding every element value (all 256 bytes, or all
// 65536 16-bit values) against each of `constants` at every scale factor of
// the rule, in both forms.
template <class T>
void checkConstEveryValue(const ConstForms<T>& f, const ConstRule<T>& rule, const std::vector<T>& constants)
{
    const int count = 1 << (8 * sizeof(T));
    std::vector<T> src(size_t(count) + 3), dst(src.size()), in(src.size());
    for (int i = 0; i < count; ++i)
        src[size_t(i) + 3] = T(i + int(std::numeric_limits<T>::min()));
    const T* s = src.data() + 3; // unaligned as a rule
    for (const T c : constants)
        for (const int sf : rule.scaleFactors) {
            in = src;
            ASSERT_EQ(f.r(s, count * int(sizeof(T)), &c, dst.data() + 3, 0, {count, 1}, sf), StatusOk);
            ASSERT_EQ(f.ir(&c, in.data() + 3, 0, {count, 1}, sf), StatusOk);
            for (int i = 0; i < count; ++i) {
                const T want = rule.ref(s[i], c, sf);
                ASSERT_EQ(dst[size_t(i) + 3], want) << f.name << " " << show(s[i]) << " with " << show(c) << " sf " << sf;
                ASSERT_EQ(in[size_t(i) + 3], want) << f.name << " in place " << show(s[i]) << " with " << show(c)
                                                   << " sf " << sf;
            }
        }
}

// One case of the element rule (x with constant c at sf gives want) in every
// layout: every channel of a row of 37 pixels holds x and every channel
// constant is c, so the vector paths and the tail both meet it.
template <class T>
void checkConstCase(const std::vector<ConstForms<T>>& forms, T x, T c, int sf, T want)
{
    const T cs[4] = {c, c, c, c};
    for (const auto& f : forms) {
        const std::string what = std::string(f.name) + " " + show(x) + " with " + show(c) + " sf " + std::to_string(sf);
        GuardedImage<T> s(37, 2, f.stored), d(37, 2, f.stored);
        s.fill([&](int, int, int) { return x; });
        d.fill([&](int, int, int) { return T(5); });
        ASSERT_EQ(f.r(s.ptr(), s.step(), cs, d.ptr(), d.step(), s.roi(), sf), StatusOk) << what;
        ASSERT_EQ(f.ir(cs, s.ptr(), s.step(), s.roi(), sf), StatusOk) << what;
        for (int y = 0; y < 2; ++y)
            for (int px = 0; px < 37; ++px)
                for (int k = 0; k < f.computed; ++k) {
                    ASSERT_TRUE(sameBits(d.at(px, y, k), want)) << what << ": got " << show(d.at(px, y, k));
                    ASSERT_TRUE(sameBits(s.at(px, y, k), want)) << what << " in place: got " << show(s.at(px, y, k));
                }
        if (f.stored != f.computed) {
            ASSERT_EQ(d.at(36, 1, 3), T(5)) << what << " alpha";
        }
    }
}

} // namespace zyltest
