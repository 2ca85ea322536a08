// The table-driven test of a two-image arithmetic family: every type,
// layout and form (R, IR, and both _L forms through the 32-bit path and
// through the 64-bit walk) against a reference of the element rule, on
// guarded images, with AC4 alpha checked.
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zyltest {

// The exports of one type and layout, with the scale factor as an argument
// for every type (float forms ignore it).
template <class T>
struct BinaryForms {
    const char* name;
    int stored;   // elements a pixel
    int computed; // channels computed (3 for AC4)
    std::function<StatusCode(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize, int)> r;
    std::function<StatusCode(const T*, int32_t, T*, int32_t, RoiSize, int)> ir;
    std::function<StatusCode(const T*, int64_t, const T*, int64_t, T*, int64_t, RoiSizeL, int)> rl;
    std::function<StatusCode(const T*, int64_t, T*, int64_t, RoiSizeL, int)> irl;
};

#define ZYLTEST_BINARY_SFS(T, fam, t, lay, stored, computed)                                                          \
    BinaryForms<T>                                                                                                    \
    {                                                                                                                 \
        #fam "_" #t "_" #lay, stored, computed, zyli##fam##_##t##_##lay##RSfs, zyli##fam##_##t##_##lay##IRSfs,       \
            zyli##fam##_##t##_##lay##RSfs_L, zyli##fam##_##t##_##lay##IRSfs_L                                         \
    }
#define ZYLTEST_BINARY_FLT(T, fam, t, lay, stored, computed)                                                          \
    BinaryForms<T>                                                                                                    \
    {                                                                                                                 \
        #fam "_" #t "_" #lay, stored, computed,                                                                       \
            [](const T* a, int32_t sa, const T* b, int32_t sb, T* d, int32_t sd, RoiSize r, int) {                    \
                return zyli##fam##_##t##_##lay##R(a, sa, b, sb, d, sd, r);                                            \
            },                                                                                                        \
            [](const T* a, int32_t sa, T* d, int32_t sd, RoiSize r, int) {                                            \
                return zyli##fam##_##t##_##lay##IR(a, sa, d, sd, r);                                                  \
            },                                                                                                        \
            [](const T* a, int64_t sa, const T* b, int64_t sb, T* d, int64_t sd, RoiSizeL r, int) {                   \
                return zyli##fam##_##t##_##lay##R_L(a, sa, b, sb, d, sd, r);                                          \
            },                                                                                                        \
            [](const T* a, int64_t sa, T* d, int64_t sd, RoiSizeL r, int) {                                           \
                return zyli##fam##_##t##_##lay##IR_L(a, sa, d, sd, r);                                                \
            }                                                                                                         \
    }

// The four layouts of one type.
#define ZYLTEST_BINARY_LAYOUTS(M, T, fam, t)                                                                          \
    std::vector<BinaryForms<T>>                                                                                       \
    {                                                                                                                 \
        M(T, fam, t, C1, 1, 1), M(T, fam, t, C3, 3, 3), M(T, fam, t, C4, 4, 4), M(T, fam, t, AC4, 4, 3)               \
    }

// A step too large for the 32-bit forms: with a height of 1 it is never
// used, but it sends an _L call to the 64-bit walk.
inline constexpr int64_t kWalkStep = int64_t(1) << 33;

template <class T, class Ref>
void checkBinaryContiguous(const BinaryForms<T>& f, const std::vector<int>& scaleFactors, Ref ref);

// ref(a, b, sf) is the element the family stores for sources a (first) and
// b (second). Checks every form of `f` over the sizes and scale factors.
template <class T, class Ref>
void checkBinaryForms(const BinaryForms<T>& f, const std::vector<int>& scaleFactors, Ref ref)
{
    const unsigned alpha = f.stored == f.computed ? 0u : 8u;
    for (const RoiSize roi : imageSizes<T>(f.stored)) {
        GuardedImage<T> a(roi.width, roi.height, f.stored, sizeof(T));
        GuardedImage<T> b(roi.width, roi.height, f.stored, 3 * sizeof(T));
        a.fillRandom();
        b.fillRandom();
        for (const int sf : scaleFactors) {
            const std::string what = std::string(f.name) + " " + sizeName(roi) + " sf " + std::to_string(sf);
            const auto want = [&](int x, int y, int c) { return ref(a.at(x, y, c), b.at(x, y, c), sf); };

            GuardedImage<T> d(roi.width, roi.height, f.stored, 5 * sizeof(T));
            d.fillRandom();
            auto before = d.snapshot();
            ASSERT_EQ(f.r(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), roi, sf), StatusOk) << what;
            expectImage(d, f.computed, want, what + " R");
            d.expectOnlyRegion(before, alpha, what + " R");

            GuardedImage<T> e = b;
            before = e.snapshot();
            ASSERT_EQ(f.ir(a.ptr(), a.step(), e.ptr(), e.step(), roi, sf), StatusOk) << what;
            expectImage(e, f.computed, want, what + " IR");
            e.expectOnlyRegion(before, alpha, what + " IR");

            // _L through the 32-bit form.
            const RoiSizeL big{roi.width, roi.height};
            d.fillRandom();
            before = d.snapshot();
            ASSERT_EQ(f.rl(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), big, sf), StatusOk) << what;
            expectImage(d, f.computed, want, what + " R_L");
            d.expectOnlyRegion(before, alpha, what + " R_L");

            // _L through the walk: one row at a time with a step the 32-bit
            // forms cannot take.
            if (roi.height == 1 || sf == scaleFactors.front()) {
                e = b;
                before = e.snapshot();
                for (int y = 0; y < roi.height; ++y) {
                    ASSERT_EQ(f.irl(&a.at(0, y), kWalkStep, &e.at(0, y), kWalkStep, RoiSizeL{roi.width, 1}, sf),
                              StatusOk)
                        << what;
                }
                expectImage(e, f.computed, want, what + " IR_L walk");
                e.expectOnlyRegion(before, alpha, what + " IR_L walk");
            }
        }
    }    checkBinaryContiguous(f, scaleFactors, ref);
}

// Rows that follow one another in memory (steps equal to the row's bytes)
// are walked as one long row: the same elements as row by row.
template <class T, class Ref>
void checkBinaryContiguous(const BinaryForms<T>& f, const std::vector<int>& scaleFactors, Ref ref)
{
    for (const RoiSize roi : {RoiSize{5, 3}, RoiSize{67, 9}, RoiSize{300, 2}}) {
        const size_t n = size_t(roi.width) * roi.height * f.stored;
        const int32_t step = int32_t(roi.width * f.stored * sizeof(T));
        GuardedImage<T> ga(int(n), 1, 1), gb(int(n), 1, 1);
        ga.fillRandom();
        gb.fillRandom();
        for (const int sf : scaleFactors) {
            std::vector<T> d(n, T(7)), e(gb.ptr(), gb.ptr() + n);
            ASSERT_EQ(f.r(ga.ptr(), step, gb.ptr(), step, d.data(), step, roi, sf), StatusOk) << f.name;
            ASSERT_EQ(f.ir(ga.ptr(), step, e.data(), step, roi, sf), StatusOk) << f.name;
            for (size_t i = 0; i < n; ++i) {
                const bool alpha = f.stored != f.computed && i % 4 == 3;
                const T want = alpha ? T(7) : ref(ga.ptr()[i], gb.ptr()[i], sf);
                ASSERT_TRUE(sameBits(d[i], want)) << f.name << " contiguous " << sizeName(roi) << " sf " << sf
                                                  << " element " << i;
                if (!alpha) {
                    ASSERT_TRUE(sameBits(e[i], want)) << f.name << " contiguous in place, element " << i;
                }
            }
        }
    }
}

// The checks every member of the family makes, in order: C1 and AC4 test the
// pointers first, C3 and C4 the width (SizeFirst::Both: width and height).
template <class T>
void checkBinaryArguments(const BinaryForms<T>& f, bool heightFirstToo)
{
    GuardedImage<T> img(4, 2, f.stored);
    img.fillRandom();
    const auto before = img.snapshot();
    T* p = img.ptr();
    const int32_t s = img.step();
    const bool widthFirst = f.stored != f.computed ? false : f.stored > 1;
    const StatusCode nullZeroWidth = widthFirst ? StatusBadSize : StatusNullPointer;
    const StatusCode nullZeroHeight = widthFirst && heightFirstToo ? StatusBadSize : StatusNullPointer;
    const std::string n = f.name;

    EXPECT_EQ(f.r(nullptr, s, p, s, p, s, {4, 2}, 0), StatusNullPointer) << n;
    EXPECT_EQ(f.r(p, s, nullptr, s, p, s, {4, 2}, 0), StatusNullPointer) << n;
    EXPECT_EQ(f.r(p, s, p, s, nullptr, s, {4, 2}, 0), StatusNullPointer) << n;
    EXPECT_EQ(f.ir(nullptr, s, p, s, {4, 2}, 0), StatusNullPointer) << n;
    EXPECT_EQ(f.ir(p, s, nullptr, s, {4, 2}, 0), StatusNullPointer) << n;
    for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{4, 0}, RoiSize{-1, 2}, RoiSize{4, -3}}) {
        EXPECT_EQ(f.r(p, s, p, s, p, s, bad, 0), StatusBadSize) << n;
        EXPECT_EQ(f.ir(p, s, p, s, bad, 0), StatusBadSize) << n;
        EXPECT_EQ(f.rl(p, s, p, s, p, s, RoiSizeL{bad.width, bad.height}, 0), StatusBadSize) << n;
        // The walk reports sizes and pointers as the 32-bit form does.
        EXPECT_EQ(f.irl(p, kWalkStep, p, kWalkStep, RoiSizeL{bad.width, bad.height}, 0), StatusBadSize) << n;
    }
    EXPECT_EQ(f.r(nullptr, s, p, s, p, s, {0, 2}, 0), nullZeroWidth) << n;
    EXPECT_EQ(f.r(nullptr, s, p, s, p, s, {4, 0}, 0), nullZeroHeight) << n;
    EXPECT_EQ(f.ir(p, s, nullptr, s, {0, 2}, 0), nullZeroWidth) << n;
    EXPECT_EQ(f.irl(nullptr, kWalkStep, p, kWalkStep, RoiSizeL{4, 1}, 0), StatusNullPointer) << n;
    EXPECT_EQ(f.rl(p, kWalkStep, p, s, nullptr, s, RoiSizeL{4, 1}, 0), StatusNullPointer) << n;
    EXPECT_EQ(f.rl(p, s, p, s, p, s, RoiSizeL{int64_t(1) << 32, 0}, 0), StatusBadSize) << n;
    // A size whose product wraps in 64 bits is not taken for a small one.
    EXPECT_EQ(f.rl(p, s, p, s, p, s, RoiSizeL{(int64_t(1) << 32) + 1, -((int64_t(1) << 32) - 1)}, 0),
              StatusBadSize)
        << n;
    img.expectOnlyRegion(before, 0xF, n + " failed calls wrote nothing");
}

} // namespace zyltest
