/*
 * Checks the MulScale image functions, which multiply two 8-bit or 16-bit unsigned images element
 * by element and divide by the type's largest value. A table of function forms per element type
 * drives the layout and argument checks, so a layout added there gets both. Expected pixels come
 * from a plain integer reference, and snapshots taken before each call show what else was written.
 * A separate sweep feeds long operand lists through chosen row widths, and a last test pins
 * hand-computed results that do not depend on the reference.
 */
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// One layout's pair of functions. stored is the number of elements a pixel occupies, computed the
// number of leading ones that receive a product; they differ only for AC4 (4 and 3), and the
// checks use that difference to recognise an alpha layout.
template <class T>
struct ScaleForms {
    const char* name;
    int stored;
    int computed;
    std::function<StatusCode(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize)> r;
    std::function<StatusCode(const T*, int32_t, T*, int32_t, RoiSize)> ir;
};

// Builds the label and both function names from the same tokens: 8u with AC4 gives
// "MulScale_8u_AC4", zyliMulScale_8u_AC4R and zyliMulScale_8u_AC4IR.
#define ZYLTEST_MULSCALE(T, t, lay, stored, computed)                                                                 \
    ScaleForms<T>                                                                                                     \
    {                                                                                                                 \
        "MulScale_" #t "_" #lay, stored, computed, zyliMulScale_##t##_##lay##R, zyliMulScale_##t##_##lay##IR         \
    }

// Declared without a general body, so an element type needs its own specialisation before the
// checks can use it.
template <class T>
std::vector<ScaleForms<T>> formsOf();

template <>
std::vector<ScaleForms<uint8_t>> formsOf<uint8_t>()
{
    return {ZYLTEST_MULSCALE(uint8_t, 8u, C1, 1, 1), ZYLTEST_MULSCALE(uint8_t, 8u, C3, 3, 3),
            ZYLTEST_MULSCALE(uint8_t, 8u, C4, 4, 4), ZYLTEST_MULSCALE(uint8_t, 8u, AC4, 4, 3)};
}

template <>
std::vector<ScaleForms<uint16_t>> formsOf<uint16_t>()
{
    return {ZYLTEST_MULSCALE(uint16_t, 16u, C1, 1, 1), ZYLTEST_MULSCALE(uint16_t, 16u, C3, 3, 3),
            ZYLTEST_MULSCALE(uint16_t, 16u, C4, 4, 4), ZYLTEST_MULSCALE(uint16_t, 16u, AC4, 4, 3)};
}

// The product divided by the largest value, remainder dropped.
template <class T>
T refMulScale(T a, T b)
{
    // Widening comes first because uint16_t operands would promote to int, and 65535 x 65535 =
    // 4294836225 overflows that.
    return T(uint64_t(a) * uint64_t(b) / std::numeric_limits<T>::max());
}

template <class T>
void checkForms()
{
    for (const ScaleForms<T>& f : formsOf<T>()) {
        // Bit c of the mask marks channel c as one that must keep its old value, so 8 protects the
        // fourth element of AC4 and 0 protects none.
        const unsigned alpha = f.stored == f.computed ? 0u : 8u;
        for (const RoiSize roi : imageSizes<T>(f.stored)) {
            const std::string what = std::string(f.name) + " " + sizeName(roi);
            GuardedImage<T> a(roi.width, roi.height, f.stored, sizeof(T));
            GuardedImage<T> b(roi.width, roi.height, f.stored, 3 * sizeof(T));
            a.fillRandom();
            b.fillRandom();
            // Reads a and b at comparison time, so both must stay unmodified; the calls below
            // write only to d or to the copy e.
            const auto want = [&](int x, int y, int c) { return refMulScale(a.at(x, y, c), b.at(x, y, c)); };

            GuardedImage<T> d(roi.width, roi.height, f.stored, 5 * sizeof(T));
            d.fillRandom();
            auto before = d.snapshot();
            ASSERT_EQ(f.r(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), roi), StatusOk) << what;
            expectImage(d, f.computed, want, what + " R");
            d.expectOnlyRegion(before, alpha, what + " R");

            // In the in-place form the second operand is also the destination, so e starts as a
            // copy of b and b remains available for the expected values.
            GuardedImage<T> e = b;
            before = e.snapshot();
            ASSERT_EQ(f.ir(a.ptr(), a.step(), e.ptr(), e.step(), roi), StatusOk) << what;
            expectImage(e, f.computed, want, what + " IR");
            e.expectOnlyRegion(before, alpha, what + " IR");

            // The destination may be the first source as well.
            e = a;
            before = e.snapshot();
            ASSERT_EQ(f.r(e.ptr(), e.step(), b.ptr(), b.step(), e.ptr(), e.step(), roi), StatusOk) << what;
            expectImage(e, f.computed, want, what + " R on pSrc1");
            e.expectOnlyRegion(before, alpha, what + " R on pSrc1");
        }
    }
}

// a x b for a few first operands against every second operand, in rows of
// the widths that take each path of a row (single elements, two 8-byte
// halves, two 16-byte halves, whole vectors with a final overlapping one).
template <class T>
void checkEveryPath(const std::vector<T>& firsts)
{
    std::vector<T> a, b;
    // y is wider than T on purpose: a T counter would wrap from the largest value to 0 and the
    // loop would never end.
    for (const T x : firsts)
        for (uint32_t y = 0; y <= std::numeric_limits<T>::max(); ++y) {
            a.push_back(x);
            b.push_back(T(y));
        }
    constexpr int perVec = 32 / sizeof(T);
    // For 8-bit elements the widths are 7, 15, 31 and 256, for 16-bit 3, 7, 15 and 256.
    for (const int w : {perVec / 4 - 1, perVec / 2 - 1, perVec - 1, 256}) {
        // Drops an incomplete last row: 65536 pairs at width 7 make 9362 rows and leave 2 pairs
        // out. Width 256 divides the list exactly, so every pair is checked there.
        const int h = int(a.size() / size_t(w));
        // Rows are packed without padding, which lets index i address the same element in a, b and
        // d.
        const int32_t step = int32_t(w * sizeof(T));
        std::vector<T> d(a.size(), T(0x5A));
        // Both branches are compiled for each T, hence the casts; only the one matching the
        // element size runs.
        const StatusCode st = sizeof(T) == 1
                                  ? zyliMulScale_8u_C1R(reinterpret_cast<const uint8_t*>(a.data()), step,
                                                        reinterpret_cast<const uint8_t*>(b.data()), step,
                                                        reinterpret_cast<uint8_t*>(d.data()), step, {w, h})
                                  : zyliMulScale_16u_C1R(reinterpret_cast<const uint16_t*>(a.data()), step,
                                                         reinterpret_cast<const uint16_t*>(b.data()), step,
                                                         reinterpret_cast<uint16_t*>(d.data()), step, {w, h});
        ASSERT_EQ(st, StatusOk);
        int reported = 0;
        // Stops after five mismatches per width, so a broken path does not flood the log.
        for (size_t i = 0; i < size_t(w) * size_t(h) && reported < 5; ++i)
            if (d[i] != refMulScale(a[i], b[i])) {
                ADD_FAILURE() << typeName<T>() << " width " << w << ": " << int64_t(a[i]) << " x " << int64_t(b[i])
                              << " gave " << int64_t(d[i]) << ", want " << int64_t(refMulScale(a[i], b[i]));
                ++reported;
            }
    }
}

template <class T>
void checkArguments()
{
    for (const ScaleForms<T>& f : formsOf<T>()) {
        GuardedImage<T> img(4, 2, f.stored);
        img.fillRandom();
        const auto before = img.snapshot();
        T* p = img.ptr();
        const int32_t s = img.step();
        const RoiSize ok{4, 2};
        // C3 and C4 report a bad size before anything else, while C1 and AC4 look at pointers,
        // then steps, then size. The two codes below are what a call with two faults returns under
        // each order.
        const bool sizeFirst = f.stored == f.computed && f.stored > 1;
        const StatusCode sizeOverAll = sizeFirst ? StatusBadSize : StatusNullPointer;
        const StatusCode sizeOverStep = sizeFirst ? StatusBadSize : StatusBadStep;
        const std::string n = f.name;

        struct Case {
            const T *a, *b;
            T* d;
            int32_t sa, sb, sd;
            RoiSize roi;
            StatusCode want;
        };
        const Case cases[] = {
            {nullptr, p, p, s, s, s, ok, StatusNullPointer},
            {p, nullptr, p, s, s, s, ok, StatusNullPointer},
            {p, p, nullptr, s, s, s, ok, StatusNullPointer},
            {nullptr, p, p, 0, s, s, ok, StatusNullPointer},
            {p, p, p, 0, s, s, ok, StatusBadStep},
            {p, p, p, s, -s, s, ok, StatusBadStep},
            {p, p, p, s, s, INT32_MIN, ok, StatusBadStep},
            {p, p, p, s, s, s, {0, 2}, StatusBadSize},
            {p, p, p, s, s, s, {4, -1}, StatusBadSize},
            {p, p, p, 0, s, s, {4, 0}, sizeOverStep},
            {nullptr, p, p, s, s, s, {0, 2}, sizeOverAll},
            {p, p, nullptr, s, s, s, {4, 0}, sizeOverAll},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(f.r(c.a, c.sa, c.b, c.sb, c.d, c.sd, c.roi), c.want)
                << n << " R steps " << c.sa << " " << c.sb << " " << c.sd << " size " << sizeName(c.roi);
            // In place: pSrcDst is the second source and the destination.
            if (c.b == c.d && c.sb == c.sd) {
                // Only rows whose second source and destination agree in pointer and step can be
                // expressed in place. Those with a null or bad-step destination drop out, so the
                // two calls after the loop cover them.
                EXPECT_EQ(f.ir(c.a, c.sa, c.d, c.sd, c.roi), c.want)
                    << n << " IR steps " << c.sa << " " << c.sd << " size " << sizeName(c.roi);
            }
        }
        EXPECT_EQ(f.ir(p, s, nullptr, s, ok), StatusNullPointer) << n;
        EXPECT_EQ(f.ir(p, s, p, 0, ok), StatusBadStep) << n;
        // Mask 0xF protects all four possible channels, so any element changed by a rejected call
        // fails here.
        img.expectOnlyRegion(before, 0xF, n + " failed calls wrote nothing");
    }
}

} // namespace

TEST(ImageMulScale, EveryTypeLayoutAndForm)
{
    // A fatal assertion leaves only the helper it occurs in, so the 16-bit run still happens after
    // an 8-bit failure.
    checkForms<uint8_t>();
    checkForms<uint16_t>();
}

TEST(ImageMulScale, EveryRowPath)
{
    std::vector<uint8_t> firsts8;
    for (int x = 0; x < 256; ++x)
        firsts8.push_back(uint8_t(x));
    checkEveryPath(firsts8);
    // All 16-bit pairs would number 2^32, so eleven first operands around 0, 256, 32768 and 65535
    // stand against every second operand.
    checkEveryPath<uint16_t>({0, 1, 2, 255, 256, 257, 32767, 32768, 65533, 65534, 65535});
}

TEST(ImageMulScale, ArgumentChecks)
{
    checkArguments<uint8_t>();
    checkArguments<uint16_t>();
}

// Truncation, not rounding, and the largest value acting as one.
TEST(ImageMulScale, Values)
{
    struct Case8 {
        uint8_t a, b, want;
    };
    // 200 x 200 = 40000, and 40000 / 255 is about 156.86, so truncation gives 156 where rounding
    // would give 157. Likewise 1 x 128 gives 0, not 1.
    for (const Case8 c : {Case8{255, 255, 255}, {255, 77, 77}, {1, 128, 0}, {128, 128, 64}, {16, 16, 1},
                          {15, 17, 1}, {254, 1, 0}, {200, 200, 156}}) {
        // No expected value is 9, so a call that writes nothing is caught.
        uint8_t d = 9;
        ASSERT_EQ(zyliMulScale_8u_C1R(&c.a, 1, &c.b, 1, &d, 1, {1, 1}), StatusOk);
        EXPECT_EQ(d, c.want) << int(c.a) << " x " << int(c.b);
    }
    struct Case16 {
        uint16_t a, b, want;
    };
    // 255 x 257 is exactly 65535 and gives 1, while 65534 x 1 falls one short and gives 0.
    for (const Case16 c : {Case16{65535, 65535, 65535}, {65535, 1234, 1234}, {256, 256, 1}, {255, 257, 1},
                           {65534, 1, 0}, {32768, 32768, 16384}, {0, 65535, 0}}) {
        uint16_t d = 9;
        ASSERT_EQ(zyliMulScale_16u_C1R(&c.a, 2, &c.b, 2, &d, 2, {1, 1}), StatusOk);
        EXPECT_EQ(d, c.want) << c.a << " x " << c.b;
    }
}
