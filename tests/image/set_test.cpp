// Whole-pixel fills: every export over widths where the row kernel changes
// path, at every alignment that matters, with padded, contiguous, negative
// and zero steps; values stored bit for bit; AC4 alpha kept; the streaming
// decision (when the cache is asked, the bit-length rule, the plain paths);
// argument checks.
#include "zylimage.h"

#include "common/core_spy.h"
#include "image/move_kit.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// One fill export as seen by the tests: the value as raw bytes of up to
// four elements.
struct SetForm {
    const char* name;
    int elem;     // bytes an element
    int channels; // elements a pixel
    int computed; // elements written
    bool byValue; // C1R: the value itself
    std::function<StatusCode(const void* value, void*, int32_t, RoiSize)> f;
};

template <class T>
T fromBytes(const void* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

#define ZYLTEST_SET_C1(t, T)                                                                                          \
    SetForm                                                                                                           \
    {                                                                                                                 \
        #t "_C1R", int(sizeof(T)), 1, 1, true, [](const void* v, void* d, int32_t s, RoiSize r) {                     \
            return zyliSet_##t##_C1R(fromBytes<T>(v), static_cast<T*>(d), s, r);                                      \
        }                                                                                                             \
    }
#define ZYLTEST_SET(t, T, lay, ch, comp)                                                                              \
    SetForm                                                                                                           \
    {                                                                                                                 \
        #t "_" #lay "R", int(sizeof(T)), ch, comp, false, [](const void* v, void* d, int32_t s, RoiSize r) {          \
            return zyliSet_##t##_##lay##R(static_cast<const T*>(v), static_cast<T*>(d), s, r);                        \
        }                                                                                                             \
    }
#define ZYLTEST_SET_TYPE(t, T)                                                                                        \
    ZYLTEST_SET_C1(t, T), ZYLTEST_SET(t, T, C3, 3, 3), ZYLTEST_SET(t, T, C4, 4, 4), ZYLTEST_SET(t, T, AC4, 4, 3)

std::vector<SetForm> setForms()
{
    return {ZYLTEST_SET_TYPE(8u, uint8_t), ZYLTEST_SET_TYPE(16s, int16_t), ZYLTEST_SET_TYPE(16u, uint16_t),
            ZYLTEST_SET_TYPE(32s, int32_t), ZYLTEST_SET_TYPE(32f, float)};
}

// A value of distinct bytes so that a pattern out of phase shows.
std::vector<uint8_t> valueBytes(const SetForm& f)
{
    std::vector<uint8_t> v(size_t(f.elem * 4));
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = uint8_t(0x11 * (i + 1) + 3);
    return v;
}

std::vector<uint8_t> expectedFill(const SetForm& f, const std::vector<uint8_t>& value, const Canvas& d)
{
    std::vector<uint8_t> want = d.raw();
    const int px = f.elem * f.channels;
    for (int64_t y = 0; y < d.height(); ++y)
        for (int64_t b = 0; b < d.rowBytes(); ++b)
            if (b % px < f.computed * f.elem)
                want[d.at(y, b)] = value[size_t(b % px)];
    return want;
}

} // namespace

TEST(ImageSet, EveryFormWidthStepAndAlignment)
{
    for (const SetForm& f : setForms()) {
        const int px = f.elem * f.channels;
        const auto value = valueBytes(f);
        for (const int w : {1, 2, 3, 4, 5, 7, 8, 11, 16, 21, 22, 31, 32, 33, 43, 64, 65, 100, 171, 700}) {
            const int64_t row = int64_t(w) * px;
            for (const int h : {1, 3})
                for (const int64_t step : stepsFor(row))
                    for (const int align : {0, 1, 2, 3, 4, 8, 12, 16, 33, 48}) {
                        const std::string what = std::string(f.name) + " " + std::to_string(w) + "x" +
                                                 std::to_string(h) + " step " + std::to_string(step) + " align " +
                                                 std::to_string(align);
                        Canvas d(row, h, step, align);
                        d.randomize();
                        const auto want = expectedFill(f, value, d);
                        ASSERT_EQ(f.f(value.data(), d.ptr(), int32_t(step), {w, h}), StatusOk) << what;
                        expectCanvas(d, want, what);
                    }
        }
    }
}

TEST(ImageSet, NegativeAndZeroSteps)
{
    for (const SetForm& f : setForms()) {
        const int px = f.elem * f.channels;
        const auto value = valueBytes(f);
        for (const int w : {1, 9, 80, 333}) {
            const int64_t row = int64_t(w) * px;
            Canvas d(row, 5, -(row + 13), 1);
            d.randomize();
            auto want = expectedFill(f, value, d);
            ASSERT_EQ(f.f(value.data(), d.ptr(), int32_t(d.step()), {w, 5}), StatusOk) << f.name;
            expectCanvas(d, want, std::string(f.name) + " negative step");

            Canvas z(row, 1, 0, 2);
            z.randomize();
            want = expectedFill(f, value, z);
            ASSERT_EQ(f.f(value.data(), z.ptr(), 0, {w, 7}), StatusOk) << f.name;
            expectCanvas(z, want, std::string(f.name) + " zero step");
        }
    }
}

// Float values are stored as bit patterns: a signalling NaN with a payload,
// negative zero and a denormal arrive unchanged.
TEST(ImageSet, FloatBitsUnchanged)
{
    const uint32_t bits[4] = {0x7F800123u, 0x80000000u, 0x00000001u, 0xFFC00001u};
    float v[4];
    std::memcpy(v, bits, sizeof v);
    float img[4 * 6];
    ASSERT_EQ(zyliSet_32f_C1R(v[0], img, 4, {1, 1}), StatusOk);
    EXPECT_EQ(fromBytes<uint32_t>(img), bits[0]);
    ASSERT_EQ(zyliSet_32f_C4R(v, img, 4 * 4 * 3, {3, 2}), StatusOk);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(fromBytes<uint32_t>(img + i), bits[i % 4]) << i;
    ASSERT_EQ(zyliSet_32f_C3R(v + 1, img, 12, {2, 1}), StatusOk);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fromBytes<uint32_t>(img + i), bits[1 + i % 3]) << i;
}

// The cache is asked only from each kernel's threshold on, and never on the
// plain paths or when the bit lengths of the row's units and the height add
// up to 32 or more; a failed query gives the same pixels.
TEST(ImageSet, StreamingDecision)
{
    struct Case {
        int form;  // index in setForms()
        int width;
        int height;
        int64_t extraStep; // 0: contiguous rows
        int align;
        int queries;
    };
    // 8u C1: 0x600001 bytes; 16s C1: 0x300001 elements; 16s C4: 0xC0001
    // pixels; 32s C1 and 8u C4: 0x180001 pixels; 32s C3: 0x180001 elements;
    // 32s C4: 0x80001 bytes.
    const std::vector<Case> cases = {
        {0, 3072, 2048, 0, 0, 0},  {0, 3073, 2048, 0, 0, 1},   {0, 3073, 2048, 64, 0, 1},
        {4, 1536, 2048, 0, 0, 0},  {4, 1537, 2048, 0, 0, 1},   {4, 1537, 2048, 0, 1, 0},
        {6, 768, 1024, 0, 0, 0},   {6, 769, 1024, 0, 0, 1},    {6, 769, 1024, 0, 1, 0},
        {12, 1536, 1024, 0, 0, 0}, {12, 1537, 1024, 0, 3, 1},  {2, 1537, 1024, 0, 1, 1},
        {13, 512, 1024, 0, 0, 0},  {13, 513, 1024, 0, 0, 1},   {13, 513, 1024, 0, 2, 0},
        {14, 256, 128, 0, 0, 0},   {14, 257, 128, 16, 4, 1},   {18, 257, 128, 0, 0, 1},
    };
    const auto forms = setForms();
    for (const Case& c : cases) {
        const SetForm& f = forms[size_t(c.form)];
        const int64_t row = int64_t(c.width) * f.elem * f.channels;
        for (const StatusCode answer : {StatusOk, StatusNullPointer}) {
            const std::string what = std::string(f.name) + " " + std::to_string(c.width) + "x" +
                                     std::to_string(c.height) + " align " + std::to_string(c.align) +
                                     (answer ? " failed query" : "");
            Canvas d(row, c.height, row + c.extraStep, c.align);
            const auto value = valueBytes(f);
            const auto want = expectedFill(f, value, d);
            CacheAnswer cache(answer, 4096);
            ASSERT_EQ(f.f(value.data(), d.ptr(), int32_t(d.step()), {c.width, c.height}), StatusOk) << what;
            EXPECT_EQ(cacheQueries(), c.queries) << what;
            expectCanvas(d, want, what);
        }
    }
}

// A row of 2^20 bytes and a height of 2^10 (bit lengths 21 and 11): filled
// row by row with streaming stores without asking. A zero step keeps the
// memory to one row.
TEST(ImageSet, BitLengthRule)
{
    const int w = 1 << 20;
    Canvas d(w, 1, 0, 7);
    const uint8_t v = 0xC3;
    std::vector<uint8_t> want = d.raw();
    for (int64_t b = 0; b < w; ++b)
        want[d.at(0, b)] = v;
    CacheAnswer cache(StatusOk, 1 << 30);
    ASSERT_EQ(zyliSet_8u_C1R(v, d.ptr(), 0, {w, 1 << 10}), StatusOk);
    EXPECT_EQ(cacheQueries(), 0);
    expectCanvas(d, want, "bit-length rule");
}

TEST(ImageSet, ArgumentChecks)
{
    for (const SetForm& f : setForms()) {
        Canvas d(8 * f.elem * f.channels, 2, 8 * f.elem * f.channels + 8);
        const auto before = d.raw();
        const auto value = valueBytes(f);
        const int32_t s = int32_t(d.step());
        const std::string n = f.name;
        EXPECT_EQ(f.f(value.data(), nullptr, s, {8, 2}), StatusNullPointer) << n;
        EXPECT_EQ(f.f(value.data(), nullptr, s, {0, 0}), StatusNullPointer) << n;
        if (!f.byValue) {
            EXPECT_EQ(f.f(nullptr, d.ptr(), s, {8, 2}), StatusNullPointer) << n;
            EXPECT_EQ(f.f(nullptr, d.ptr(), s, {0, 2}), StatusNullPointer) << n;
        }
        for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{8, 0}, RoiSize{-3, 2}, RoiSize{8, INT32_MIN}})
            EXPECT_EQ(f.f(value.data(), d.ptr(), s, bad), StatusBadSize) << n;
        expectCanvas(d, before, n + " failed calls wrote nothing");
    }
}

// A 32-bit C4 row of 2^27 + 1 pixels holds more than 2^31 bytes, more than an
// int32 byte count: it is still filled whole, and nothing after it.
TEST(ImageSetBig, RowOfMoreThan2GiB)
{
    if (!bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    const size_t bytes = (size_t(1) << 31) + 16;
    const size_t n = bytes + 4096;
    void* m = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    uint8_t* p = static_cast<uint8_t*>(m);
    p[bytes] = 0x5C;
    const int32_t v[4] = {1, -2, 0x7FFFFFFF, INT32_MIN};
    ASSERT_EQ(zyliSet_32s_C4R(v, reinterpret_cast<int32_t*>(p), 0, {(1 << 27) + 1, 1}), StatusOk);
    bool same = true;
    for (size_t i = 0; i < bytes && same; i += 16)
        same = std::memcmp(p + i, v, 16) == 0;
    EXPECT_TRUE(same);
    EXPECT_EQ(p[bytes], 0x5C);
    munmap(m, n);
}
