// Plain and AC4 copies: every export and its _L form over widths where the
// row kernels change, padded, contiguous, negative and zero steps and odd
// alignments; the path choices of the two-dimensional copy (backward,
// streaming, the cache query); argument checks; and, with ZYL_BIG_TESTS=1,
// regions of more than 2^31 bytes.
#include "zylimage.h"

#include "common/core_spy.h"
#include "image/arith_binary.h"
#include "image/move_kit.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <functional>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

struct CopyForm {
    const char* name;
    int px;   // bytes a pixel
    int elem; // bytes an element of an AC4 pixel; 0 for whole-pixel copies
    std::function<StatusCode(const void*, int32_t, void*, int32_t, RoiSize)> r;
    std::function<StatusCode(const void*, int64_t, void*, int64_t, RoiSizeL)> rl;
};

#define ZYLTEST_COPY(t, T, lay, px, elem)                                                                             \
    CopyForm                                                                                                          \
    {                                                                                                                 \
        #t "_" #lay, px, elem,                                                                                        \
            [](const void* s, int32_t ss, void* d, int32_t ds, RoiSize r) {                                           \
                return zyliCopy_##t##_##lay##R(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r);              \
            },                                                                                                        \
            [](const void* s, int64_t ss, void* d, int64_t ds, RoiSizeL r) {                                          \
                return zyliCopy_##t##_##lay##R_L(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r);            \
            }                                                                                                         \
    }

std::vector<CopyForm> copyForms()
{
    return {ZYLTEST_COPY(8u, uint8_t, C1, 1, 0),    ZYLTEST_COPY(8u, uint8_t, C3, 3, 0),
            ZYLTEST_COPY(8u, uint8_t, C4, 4, 0),    ZYLTEST_COPY(8u, uint8_t, AC4, 4, 1),
            ZYLTEST_COPY(16s, int16_t, C1, 2, 0),   ZYLTEST_COPY(16s, int16_t, C3, 6, 0),
            ZYLTEST_COPY(16s, int16_t, C4, 8, 0),   ZYLTEST_COPY(16s, int16_t, AC4, 8, 2),
            ZYLTEST_COPY(16u, uint16_t, C1, 2, 0),  ZYLTEST_COPY(16u, uint16_t, C3, 6, 0),
            ZYLTEST_COPY(16u, uint16_t, C4, 8, 0),  ZYLTEST_COPY(16u, uint16_t, AC4, 8, 2),
            ZYLTEST_COPY(32f, float, C1, 4, 0),     ZYLTEST_COPY(32f, float, C3, 12, 0),
            ZYLTEST_COPY(32f, float, C4, 16, 0),    ZYLTEST_COPY(32f, float, AC4, 16, 4),
            ZYLTEST_COPY(32s, int32_t, C1, 4, 0),   ZYLTEST_COPY(32s, int32_t, C3, 12, 0),
            ZYLTEST_COPY(32s, int32_t, C4, 16, 0),  ZYLTEST_COPY(32s, int32_t, AC4, 16, 4)};
}

// What a copy of the region of s over d leaves in d's buffer.
std::vector<uint8_t> expectedCopy(const CopyForm& f, Canvas& s, const Canvas& d)
{
    std::vector<uint8_t> want = d.raw();
    for (int64_t y = 0; y < d.height(); ++y)
        for (int64_t b = 0; b < d.rowBytes(); ++b)
            if (f.elem == 0 || b % f.px < 3 * f.elem)
                want[d.at(y, b)] = s.byte(y, b);
    return want;
}

const std::vector<int> kWidths = {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 32, 33, 43, 64, 100, 129, 257, 600};

} // namespace

TEST(ImageCopy, EveryFormWidthStepAndAlignment)
{
    for (const CopyForm& f : copyForms()) {
        for (const int w : kWidths) {
            const int64_t row = int64_t(w) * f.px;
            for (const int h : {1, 3}) {
                for (const int64_t ss : stepsFor(row))
                    for (const int64_t ds : stepsFor(row))
                        for (const int sa : {0, 5})
                            for (const int da : {0, 3}) {
                                const std::string what = std::string(f.name) + " " + std::to_string(w) + "x" +
                                                         std::to_string(h) + " steps " + std::to_string(ss) + "/" +
                                                         std::to_string(ds) + " align " + std::to_string(sa) + "/" +
                                                         std::to_string(da);
                                Canvas s(row, h, ss, sa), d(row, h, ds, da * (f.elem ? f.elem : 1));
                                s.randomize();
                                d.randomize();
                                const auto want = expectedCopy(f, s, d);
                                const auto before = d.raw();
                                ASSERT_EQ(f.r(s.ptr(), int32_t(ss), d.ptr(), int32_t(ds), {w, h}), StatusOk) << what;
                                expectCanvas(d, want, what);
                                d.raw() = before;
                                ASSERT_EQ(f.rl(s.ptr(), ss, d.ptr(), ds, RoiSizeL{w, h}), StatusOk) << what << " _L";
                                expectCanvas(d, want, what + " _L");
                            }
            }
        }
    }
}

// Steps the 32-bit forms cannot hold, one row at a time; negative steps walk
// upward; a zero source step repeats the first row.
TEST(ImageCopy, LargeNegativeAndZeroSteps)
{
    for (const CopyForm& f : copyForms()) {
        for (const int w : {1, 13, 70, 300}) {
            const int64_t row = int64_t(w) * f.px;
            const std::string what = std::string(f.name) + " width " + std::to_string(w);

            Canvas s(row, 1, row), d(row, 1, row, 1);
            s.randomize();
            auto want = expectedCopy(f, s, d);
            ASSERT_EQ(f.rl(s.ptr(), kWalkStep, d.ptr(), -kWalkStep, RoiSizeL{w, 1}), StatusOk) << what;
            expectCanvas(d, want, what + " walk step");

            Canvas sn(row, 4, -(row + 9)), dn(row, 4, -(row + 64), 2);
            sn.randomize();
            want = expectedCopy(f, sn, dn);
            ASSERT_EQ(f.r(sn.ptr(), int32_t(sn.step()), dn.ptr(), int32_t(dn.step()), {w, 4}), StatusOk) << what;
            expectCanvas(dn, want, what + " negative steps");
            Canvas dl(row, 4, -(row + 64), 2);
            want = expectedCopy(f, sn, dl);
            ASSERT_EQ(f.rl(sn.ptr(), sn.step(), dl.ptr(), dl.step(), RoiSizeL{w, 4}), StatusOk) << what;
            expectCanvas(dl, want, what + " negative steps _L");

            Canvas sz(row, 1, 0), dz(row, 5, row + 3);
            sz.randomize();
            want = dz.raw();
            for (int64_t y = 0; y < 5; ++y)
                for (int64_t b = 0; b < row; ++b)
                    if (f.elem == 0 || b % f.px < 3 * f.elem)
                        want[dz.at(y, b)] = sz.byte(0, b);
            ASSERT_EQ(f.r(sz.ptr(), 0, dz.ptr(), int32_t(dz.step()), {w, 5}), StatusOk) << what;
            expectCanvas(dz, want, what + " zero source step");
        }
    }
}

TEST(ImageCopy, ArgumentChecks)
{
    for (const CopyForm& f : copyForms()) {
        Canvas c(8 * f.px, 2, 8 * f.px + 16);
        const auto before = c.raw();
        void* p = c.ptr();
        const int32_t s = int32_t(c.step());
        const std::string n = f.name;
        EXPECT_EQ(f.r(nullptr, s, p, s, {8, 2}), StatusNullPointer) << n;
        EXPECT_EQ(f.r(p, s, nullptr, s, {8, 2}), StatusNullPointer) << n;
        EXPECT_EQ(f.r(nullptr, s, p, s, {0, 2}), StatusNullPointer) << n;
        EXPECT_EQ(f.rl(p, s, nullptr, s, RoiSizeL{0, 0}), StatusNullPointer) << n;
        for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{8, 0}, RoiSize{-1, 2}, RoiSize{8, -5}, RoiSize{INT32_MIN, 1}}) {
            EXPECT_EQ(f.r(p, s, p, s, bad), StatusBadSize) << n;
            EXPECT_EQ(f.rl(p, s, p, s, RoiSizeL{bad.width, bad.height}), StatusBadSize) << n;
        }
        EXPECT_EQ(f.rl(p, s, p, s, RoiSizeL{int64_t(1) << 40, 0}), StatusBadSize) << n;
        EXPECT_EQ(f.rl(p, s, p, s, RoiSizeL{INT64_MIN, 1}), StatusBadSize) << n;
        expectCanvas(c, before, n + " failed calls wrote nothing");
    }
}

// Equal steps whose destination sits 0 to 159 bytes above the source within
// a page (copied backward), and the same at 160 (forward): both exact.
TEST(ImageCopy, NearPageOffsets)
{
    const int64_t row = 1024, step = 4096, h = 6;
    for (const int64_t gap : {0, 32, 96, 128, 160, 4096 - 32}) {
        void* mem = nullptr;
        const size_t bytes = size_t(step * (h + 2) * 2 + 8192);
        ASSERT_EQ(posix_memalign(&mem, 4096, bytes), 0);
        uint8_t* base = static_cast<uint8_t*>(mem);
        for (size_t i = 0; i < bytes; ++i)
            base[i] = uint8_t(rng()());
        const std::vector<uint8_t> before(base, base + bytes);
        const uint8_t* s = base + 64;
        uint8_t* d = base + step * (h + 2) + 64 + gap;
        ASSERT_EQ(zyliCopy_8u_C1R(s, int32_t(step), d, int32_t(step), {int32_t(row), int32_t(h)}), StatusOk);
        std::vector<uint8_t> want = before;
        for (int64_t y = 0; y < h; ++y)
            std::memcpy(want.data() + (d - base) + y * step, before.data() + (s - base) + y * step, size_t(row));
        EXPECT_TRUE(std::memcmp(base, want.data(), bytes) == 0) << "gap " << gap;
        std::free(mem);
    }
}

// From 0x300001 bytes in all the largest cache is asked for; at half of it
// or more the copy streams. A failed query keeps ordinary stores. Results
// are the same on every path.
TEST(ImageCopy, StreamingDecision)
{
    struct Case {
        int64_t row, height;
        StatusCode status;
        int32_t cache;
        int queries;
    };
    for (const Case c : {Case{1024, 3072, StatusOk, 1 << 20, 0}, {1024, 3073, StatusOk, 1 << 20, 1},
                         {1024, 3073, StatusOk, 1 << 30, 1}, {1024, 3073, StatusNullPointer, 1 << 20, 1},
                         {2000, 1600, StatusOk, 8192, 1}, {600, 6000, StatusOk, 8192, 1}}) {
        for (const int da : {0, 5}) {
            for (const int64_t ds : {c.row + 64 - c.row % 64, c.row + 3}) {
                const std::string what = std::to_string(c.row) + "x" + std::to_string(c.height) + " cache " +
                                         std::to_string(c.cache) + " align " + std::to_string(da) + " step " +
                                         std::to_string(ds);
                Canvas s(c.row, c.height, c.row + 32), d(c.row, c.height, ds, da);
                s.randomizeRegion();
                const CopyForm f = copyForms()[0];
                const auto want = expectedCopy(f, s, d);
                CacheAnswer answer(c.status, c.cache);
                ASSERT_EQ(zyliCopy_8u_C1R(s.ptr(), int32_t(s.step()), d.ptr(), int32_t(d.step()),
                                          {int32_t(c.row), int32_t(c.height)}),
                          StatusOk)
                    << what;
                EXPECT_EQ(cacheQueries(), c.queries) << what;
                expectCanvas(d, want, what);
            }
        }
    }
}

// A region of more than 0x7FFFFFFF bytes streams whatever its rows: rows of
// 40 bytes whose destination starts 3 bytes past a 64-byte boundary (the
// streaming head would reach past the row) are still copied exactly. Zero
// steps keep the memory small: every row is the same row.
TEST(ImageCopy, HugeRegionOfNarrowRows)
{
    Canvas s(40, 1, 0), d(40, 1, 0, 3);
    s.randomize();
    const auto want = expectedCopy(copyForms()[0], s, d);
    const int32_t height = int32_t(0x7FFFFFFF / 40 + 1);
    ASSERT_EQ(zyliCopy_8u_C1R(s.ptr(), 0, d.ptr(), 0, {40, height}), StatusOk);
    expectCanvas(d, want, "rows of 40 bytes");
}

namespace {

// Anonymous memory that is returned to the system at once.
struct BigBuffer {
    explicit BigBuffer(size_t n) : size(n)
    {
        void* m = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        p = m == MAP_FAILED ? nullptr : static_cast<uint8_t*>(m);
    }
    ~BigBuffer()
    {
        if (p)
            munmap(p, size);
    }
    uint8_t* p;
    size_t size;
};

void fillBytes(uint8_t* p, size_t n, uint64_t seed)
{
    uint64_t x = seed;
    for (size_t i = 0; i + 8 <= n; i += 8) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        std::memcpy(p + i, &x, 8);
    }
    for (size_t i = n & ~size_t(7); i < n; ++i)
        p[i] = uint8_t(i);
}

} // namespace

// More than 2^31 bytes through the _L forms (one row and several rows, and
// an AC4 row of more than 0x10000000 pixels), through the cache-controlled
// copy, and a 32-bit float C4 row of 2^27 pixels (2^31 bytes, more than an
// int32 byte width holds).
TEST(ImageCopyBig, MoreThan2GiB)
{
    if (!bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    const size_t n = (size_t(1) << 31) + (1 << 24);
    BigBuffer src(n), dst(n);
    ASSERT_TRUE(src.p && dst.p);
    fillBytes(src.p, n, 1);

    ASSERT_EQ(zyliCopy_8u_C1R_L(src.p, 0, dst.p, 0, RoiSizeL{int64_t(n) - 1, 1}), StatusOk);
    EXPECT_EQ(std::memcmp(src.p, dst.p, n - 1), 0);
    EXPECT_EQ(dst.p[n - 1], 0) << "byte after the row";

    std::memset(dst.p, 0, n);
    const int64_t w = 1 << 20, h = 684; // 3-byte pixels, 3 MiB rows with a 16-byte pad: 683 rows > 2^31 bytes
    ASSERT_EQ(zyliCopy_8u_C3R_L(src.p, 3 * w + 16, dst.p, 3 * w + 16, RoiSizeL{w, h - 1}), StatusOk);
    for (int64_t y = 0; y < h - 1; ++y) {
        ASSERT_EQ(std::memcmp(src.p + y * (3 * w + 16), dst.p + y * (3 * w + 16), size_t(3 * w)), 0) << y;
        ASSERT_EQ(dst.p[y * (3 * w + 16) + 3 * w], 0) << y;
    }

    std::memset(dst.p, 0xEE, n);
    const int64_t ac4 = 0x10000000 + 7;
    ASSERT_EQ(zyliCopy_8u_AC4R_L(src.p, 0, dst.p, 0, RoiSizeL{ac4, 1}), StatusOk);
    for (int64_t i = 0; i < 4 * ac4; ++i)
        if (dst.p[i] != (i % 4 == 3 ? 0xEE : src.p[i])) {
            ADD_FAILURE() << "AC4 byte " << i;
            break;
        }
    EXPECT_EQ(dst.p[4 * ac4], 0xEE);

    // The cache-controlled copy takes contiguous rows as one run whatever
    // its length.
    std::memset(dst.p, 0, n);
    ASSERT_EQ(zyliCopyManaged_8u_C1R(src.p, 1 << 16, dst.p, 1 << 16, {1 << 16, (1 << 15) + 1}, 3), StatusOk);
    EXPECT_EQ(std::memcmp(src.p, dst.p, (size_t(1) << 31) + (1 << 16)), 0);
    EXPECT_EQ(dst.p[(size_t(1) << 31) + (1 << 16)], 0);

    std::memset(dst.p, 0, n);
    ASSERT_EQ(zyliCopy_32f_C4R(reinterpret_cast<const float*>(src.p), 0, reinterpret_cast<float*>(dst.p), 0,
                               {1 << 27, 1}),
              StatusOk);
    EXPECT_EQ(std::memcmp(src.p, dst.p, size_t(1) << 31), 0);
    EXPECT_EQ(dst.p[size_t(1) << 31], 0);
}
