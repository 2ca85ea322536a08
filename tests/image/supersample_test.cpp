// Super-sampling downscale: every type and layout against the plain
// reference of tests/image/supersample_kit.h, bit for bit, over the common
// fixed ratios, ratios without one and one-axis cases; tiles against the
// whole image; the argument checks; the shifted grid.
#include "image/supersample_kit.h"

#include "common/fenced.h"
#include "common/sparse_rows.h"

#include <random>
#include <string>

namespace {

using ss::GuardedImage;

struct Case {
    RoiSize src, dst;
};

// Fixed ratios along x (2:1, 3:1, 4:1, 8:1, 3:2, 5:2, 7:2, 4:3, 5:3, 7:3,
// 8:3, 5:4, 9:4, 6:5, 10:7, 9:8), ratios without one (7:4, 11:2, 10:3),
// one-axis cases, equal sizes, 1xN and Nx1.
const Case kCases[] = {
    {{200, 100}, {100, 50}}, {{30, 9}, {10, 3}},   {{36, 20}, {9, 5}},    {{64, 17}, {8, 17}},
    {{45, 31}, {30, 7}},     {{35, 12}, {14, 5}},  {{49, 14}, {14, 4}},   {{44, 9}, {33, 8}},
    {{25, 10}, {15, 3}},     {{70, 15}, {30, 5}},  {{48, 40}, {18, 15}},  {{45, 18}, {36, 7}},
    {{54, 13}, {24, 6}},     {{60, 25}, {50, 20}}, {{70, 40}, {49, 28}},  {{81, 9}, {72, 8}},
    {{70, 40}, {40, 20}},    {{77, 5}, {14, 2}},   {{50, 33}, {15, 10}},  {{300, 20}, {100, 20}},
    {{30, 300}, {30, 100}},  {{17, 13}, {17, 13}}, {{1, 40}, {1, 7}},     {{41, 1}, {6, 1}},
    // 4:1, 3:1 and 3:2 both ways, rows wide enough for the vector blocks
    {{164, 12}, {41, 3}}, {{201, 12}, {67, 4}}, {{198, 15}, {132, 10}},
};

template <class T>
void checkAll(int C)
{
    for (const Case& k : kCases) {
        GuardedImage<T> src(k.src.width, k.src.height, C);
        src.fillRandom(1000.0);
        GuardedImage<T> dst(k.dst.width, k.dst.height, C);
        const auto before = dst.snapshot();
        ss::Spec sp;
        ss::build<T>(sp, k.src, k.dst);
        const std::string what = std::to_string(k.src.width) + "x" + std::to_string(k.src.height) + " to " +
                                 std::to_string(k.dst.width) + "x" + std::to_string(k.dst.height) + " C" +
                                 std::to_string(C);
        ASSERT_EQ(ss::runTile<T>(src, dst, {0, 0}, k.dst, sp, C), StatusOk) << what;
        dst.expectOnlyRegion(before, 0, what);
        const std::vector<T> want = ss::reference(src, k.dst.width, k.dst.height, C);
        int bad = 0;
        for (int y = 0; y < k.dst.height && bad < 5; ++y)
            for (int x = 0; x < k.dst.width * C && bad < 5; ++x) {
                const T got = dst.at(x / C, y, x % C), exp = want[size_t(y) * k.dst.width * C + x];
                if (std::memcmp(&got, &exp, sizeof(T)) != 0) {
                    ADD_FAILURE() << what << " at (" << x / C << ", " << y << ") ch " << x % C << ": " << double(got)
                                  << " want " << double(exp);
                    ++bad;
                }
            }
    }
}

TEST(ResizeSuper, MatchesReference8u)
{
    for (int c : {1, 3, 4})
        checkAll<uint8_t>(c);
}

TEST(ResizeSuper, MatchesReference16u16s32f)
{
    for (int c : {1, 3, 4}) {
        checkAll<uint16_t>(c);
        checkAll<int16_t>(c);
        checkAll<float>(c);
    }
}

// The 2:1 rounding of a block sum s is s/4 to nearest, ties to even.
TEST(ResizeSuper, TwoToOneRoundsHalfToEven)
{
    const int sums[][2] = {{2, 0}, {6, 2}, {10, 2}, {14, 4}, {1018, 254}, {1020, 255}};
    GuardedImage<uint8_t> src(12, 2, 1);
    for (int i = 0; i < 6; ++i) {
        const int s = sums[i][0], a = std::min(s, 255), b = std::min(s - a, 255);
        src.at(2 * i, 0) = uint8_t(a);
        src.at(2 * i + 1, 0) = uint8_t(b);
        src.at(2 * i, 1) = uint8_t(std::min(s - a - b, 255));
        src.at(2 * i + 1, 1) = uint8_t(s - a - b - std::min(s - a - b, 255));
    }
    GuardedImage<uint8_t> dst(6, 1, 1);
    ss::Spec sp;
    ss::build(sp, {12, 2}, {6, 1});
    ASSERT_EQ(ss::runTile<uint8_t>(src, dst, {0, 0}, {6, 1}, sp, 1), StatusOk);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dst.at(i, 0), sums[i][1]) << "sum " << sums[i][0];
}

// The 2:1 and 4:1 blocks round their sums in integer lanes: every block sum
// (0 .. 1020, 0 .. 4080) against the float road of the reference, in rows
// that take the wide vector steps, the narrower ones and the scalar tail.
TEST(ResizeSuper, EveryBlockSumRoundsLikeTheReference)
{
    for (const int k : {2, 4})
        for (const int C : {1, 3, 4}) {
            const int sums = 255 * k * k + 1, dw = 125, dh = (sums + dw * C - 1) / (dw * C);
            GuardedImage<uint8_t> src(k * dw, k * dh, C);
            for (int i = 0; i < dw * dh * C; ++i) {
                // Sum i spread over the block, the larger samples rotating.
                const int s = i % sums, X = i / C % dw, Y = i / C / dw, n = k * k;
                for (int j = 0; j < n; ++j)
                    src.at(k * X + j % k, k * Y + j / k, i % C) = uint8_t(s / n + ((j + i) % n < s % n));
            }
            GuardedImage<uint8_t> dst(dw, dh, C);
            ss::Spec sp;
            ss::build(sp, src.roi(), {dw, dh});
            ASSERT_EQ(ss::runTile<uint8_t>(src, dst, {0, 0}, {dw, dh}, sp, C), StatusOk);
            const std::vector<uint8_t> want = ss::reference(src, dw, dh, C);
            int bad = 0;
            for (int i = 0; i < dw * dh * C && bad < 5; ++i)
                if (dst.at(i / C % dw, i / C / dw, i % C) != want[size_t(i)]) {
                    ADD_FAILURE() << k << ":1 C" << C << " sum " << i % sums << ": " << int(dst.at(i / C % dw, i / C / dw, i % C))
                                  << " want " << int(want[size_t(i)]);
                    ++bad;
                }
        }
}

// Any tile grid gives the pixels of the whole image, also tiles that start
// inside a reduced period and tiles cut at the destination's edge.
TEST(ResizeSuper, TilesMatchWholeImage)
{
    const Case cases[] = {{{90, 70}, {60, 28}},   {{70, 40}, {40, 20}},  {{200, 100}, {100, 50}},
                          {{81, 33}, {72, 15}},   {{198, 45}, {132, 30}}, {{201, 36}, {67, 12}}};
    std::mt19937 rng(7);
    for (const Case& k : cases)
        for (int C : {1, 3, 4}) {
            GuardedImage<uint8_t> src(k.src.width, k.src.height, C);
            src.fillRandom();
            GuardedImage<uint8_t> whole(k.dst.width, k.dst.height, C), tiled(k.dst.width, k.dst.height, C);
            ss::Spec sp;
            ss::build(sp, k.src, k.dst);
            ASSERT_EQ(ss::runTile<uint8_t>(src, whole, {0, 0}, k.dst, sp, C), StatusOk);
            const int tw = 1 + int(rng() % 13), th = 1 + int(rng() % 9);
            for (int y = 0; y < k.dst.height; y += th)
                for (int x = 0; x < k.dst.width; x += tw) {
                    // Tiles at the right and bottom reach beyond the image: cut, status 0.
                    const StatusCode st = ss::runTile<uint8_t>(src, tiled, {x, y}, {tw, th}, sp, C);
                    ASSERT_EQ(st, tw > k.dst.width || th > k.dst.height ? StatusWarnSizeReduced : StatusOk);
                }
            for (int y = 0; y < k.dst.height; ++y)
                for (int x = 0; x < k.dst.width * C; ++x)
                    ASSERT_EQ(tiled.at(x / C, y, x % C), whole.at(x / C, y, x % C))
                        << k.src.width << " to " << k.dst.width << " tile " << tw << "x" << th << " at " << x / C
                        << ", " << y;
        }
}

// The whole-block ratios on rows packed edge to edge, the source against an
// unreadable page after its last byte and before its first: no vector block
// reads past the source, and the results are the reference's.
TEST(ResizeSuper, BlockRatiosReadOnlyTheSource)
{
    // 2:1, 3:1, 3:2, 4:1: odd widths, then widths of whole vector blocks.
    const Case cases[] = {{{74, 6}, {37, 3}},  {{111, 6}, {37, 2}}, {{111, 9}, {74, 6}}, {{148, 8}, {37, 2}},
                          {{128, 4}, {64, 2}}, {{96, 6}, {32, 2}},  {{48, 6}, {32, 4}},  {{64, 4}, {16, 1}}};
    for (const Case& k : cases)
        for (int C : {1, 3, 4})
            for (bool atEnd : {true, false}) {
                GuardedImage<uint8_t> src(k.src.width, k.src.height, C);
                src.fillRandom();
                const int row = k.src.width * C, drow = k.dst.width * C;
                zyltest::Fenced packed(size_t(row) * k.src.height, atEnd);
                for (int y = 0; y < k.src.height; ++y)
                    std::memcpy(packed.data() + size_t(y) * row, &src.at(0, y), size_t(row));
                ss::Spec sp;
                ss::build(sp, k.src, k.dst);
                std::vector<uint8_t> buf = ss::workBuffer(sp.get(), k.dst, C), out(size_t(drow) * k.dst.height);
                ASSERT_EQ(ss::fn<uint8_t>(C)(packed.data(), row, out.data(), drow, {0, 0}, k.dst, sp.get(), buf.data()),
                          StatusOk);
                const std::vector<uint8_t> want = ss::reference(src, k.dst.width, k.dst.height, C);
                const auto diff = std::mismatch(out.begin(), out.end(), want.begin());
                EXPECT_TRUE(diff.first == out.end())
                    << k.src.width << " to " << k.dst.width << " C" << C << (atEnd ? " end" : " start") << ": element "
                    << (diff.first - out.begin()) << " is " << int(*diff.first) << ", want " << int(*diff.second);
            }
}

// A mean of the covered area: within half a unit (plus float rounding) of
// the exact mean for any ratio.
TEST(ResizeSuper, CloseToExactMean)
{
    GuardedImage<uint16_t> src(97, 61, 1);
    src.fillRandom();
    GuardedImage<uint16_t> dst(41, 23, 1);
    ss::Spec sp;
    ss::build(sp, {97, 61}, {41, 23});
    ASSERT_EQ(ss::runTile<uint16_t>(src, dst, {0, 0}, {41, 23}, sp, 1), StatusOk);
    const double qx = 97.0 / 41.0, qy = 61.0 / 23.0;
    for (int Y = 0; Y < 23; ++Y)
        for (int X = 0; X < 41; ++X) {
            double v = 0.0;
            for (int r = 0; r < 61; ++r)
                for (int c = 0; c < 97; ++c) {
                    const double wx = std::max(0.0, std::min(c + 1.0, (X + 1) * qx) - std::max(double(c), X * qx));
                    const double wy = std::max(0.0, std::min(r + 1.0, (Y + 1) * qy) - std::max(double(r), Y * qy));
                    v += wx * wy * src.at(c, r);
                }
            EXPECT_NEAR(double(dst.at(X, Y)), v / (qx * qy), 0.5 + 1e-6 * 65535) << X << ", " << Y;
        }
}

TEST(ResizeSuper, InitChecks)
{
    ss::Spec sp;
    sp.alloc(4096);
    EXPECT_EQ(zyliResizeSuperInit_8u({10, 10}, {5, 5}, nullptr), StatusNullPointer);
    const auto untouched = sp.mem;
    EXPECT_EQ(zyliResizeSuperInit_8u({10, 10}, {0, 5}, sp.get()), StatusWarnNoOperation);
    EXPECT_EQ(sp.mem, untouched);
    EXPECT_EQ(zyliResizeSuperInit_16u({10, 10}, {11, 10}, sp.get()), StatusBadSize);
    EXPECT_EQ(zyliResizeSuperInit_16s({10, -1}, {5, 5}, sp.get()), StatusBadSize);
    EXPECT_EQ(sp.mem, untouched);
    EXPECT_EQ(zyliResizeSuperInit_L({int64_t(1) << 25, 10}, {5, 5}, DataType8u, sp.get()), StatusSizeOverflow);
    EXPECT_EQ(zyliResizeSuperInit_L({10, 10}, {5, 5}, DataType64f, sp.get()), StatusBadDataType);
    EXPECT_EQ(zyliResizeSuperInit_L({10, 10}, {5, 5}, 9, sp.get()), StatusBadDataType);
    EXPECT_EQ(zyliResizeSuperInit_L({10, 10}, {5, 5}, DataType16s, sp.get()), StatusOk);
}

TEST(ResizeSuper, ComputeChecks)
{
    ss::Spec sp, spL;
    ss::build(sp, {20, 20}, {10, 10});
    spL.alloc(4096);
    ASSERT_EQ(zyliResizeSuperInit_L({20, 20}, {10, 10}, DataType32f, spL.get()), StatusOk);
    std::vector<uint8_t> buf = ss::workBuffer(sp.get(), {10, 10}, 4);
    std::vector<float> s(20 * 20 * 4), d(10 * 10 * 4);
    const auto u8 = reinterpret_cast<uint8_t*>(s.data());
    const auto i16 = reinterpret_cast<int16_t*>(s.data());
    const ResizeSpec* p = sp.get();
    uint8_t* b = buf.data();
    EXPECT_EQ(zyliResizeSuper_8u_C1R(nullptr, 20, u8, 10, {0, 0}, {10, 10}, p, b), StatusNullPointer);
    EXPECT_EQ(zyliResizeSuper_8u_C1R(u8, 20, u8, 10, {0, 0}, {0, 0}, nullptr, b), StatusNullPointer);
    EXPECT_EQ(zyliResizeSuper_8u_C1R(u8, 20, u8, 10, {0, 0}, {10, 10}, p, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliResizeSuper_8u_C1R(u8, 20, u8, 10, {0, 0}, {0, 3}, p, b), StatusWarnNoOperation);
    EXPECT_EQ(zyliResizeSuper_8u_C1R(u8, 20, u8, 10, {0, 0}, {10, 10}, spL.get(), b), StatusBadContext);
    EXPECT_EQ(zyliResizeSuper_8u_C1R_L(u8, 20, u8, 10, {0, 0}, {10, 10}, p, b), StatusBadContext);
    EXPECT_EQ(zyliResizeSuper_8u_C1R(u8, 20, u8, 10, {0, 0}, {-1, 3}, p, b), StatusBadSize);
    EXPECT_EQ(zyliResizeSuper_16s_C1R(i16, 101, i16, 20, {0, 0}, {10, 10}, p, b), StatusBadStep);
    EXPECT_EQ(zyliResizeSuper_8u_C1R(u8, 101, u8, 10, {0, 0}, {10, 10}, p, b), StatusOk);
    EXPECT_EQ(zyliResizeSuper_32f_C1R(s.data(), 80, d.data(), 6, {0, 0}, {10, 10}, p, b), StatusBadStep);
    EXPECT_EQ(zyliResizeSuper_8u_C1R(u8, 20, u8, 10, {-1, 0}, {10, 10}, p, b), StatusOutOfRange);
    EXPECT_EQ(zyliResizeSuper_8u_C1R(u8, 20, u8, 10, {10, 0}, {1, 1}, p, b), StatusOutOfRange);
    EXPECT_EQ(zyliResizeSuper_8u_C1R(u8, 20, u8, 10, {0, 10}, {1, 1}, p, b), StatusOutOfRange);
    // A tile reaching past the edge only by its offset is cut without the warning.
    EXPECT_EQ(zyliResizeSuper_8u_C1R(u8 + 18, 20, u8, 10, {9, 0}, {5, 10}, p, b), StatusOk);
    EXPECT_EQ(zyliResizeSuper_8u_C1R(u8, 20, u8, 11, {0, 0}, {11, 10}, p, b), StatusWarnSizeReduced);
    // The _L forms refuse 16s tables except for 8u; a 32f object serves every type.
    EXPECT_EQ(zyliResizeSuper_32f_C3R_L(s.data(), 240, d.data(), 120, {0, 0}, {10, 10}, spL.get(), b), StatusOk);
    EXPECT_EQ(zyliResizeSuper_8u_C1R_L(u8, 20, u8, 10, {0, 0}, {10, 10}, spL.get(), b), StatusOk);
    // Another kind's object with a bad step: the step decides first.
    ss::Spec lin;
    int32_t size = 0, init = 0;
    ASSERT_EQ(zyliResizeGetSize_8u({20, 20}, {10, 10}, 1, 0, &size, &init), StatusOk);
    lin.alloc(size);
    ASSERT_EQ(zyliResizeNearestInit_8u({20, 20}, {10, 10}, lin.get()), StatusOk);
    EXPECT_EQ(zyliResizeSuper_16u_C1R(reinterpret_cast<uint16_t*>(u8), 41, reinterpret_cast<uint16_t*>(u8), 20, {0, 0},
                                      {10, 10}, lin.get(), b),
              StatusBadStep);
    EXPECT_EQ(zyliResizeSuper_16u_C1R(reinterpret_cast<uint16_t*>(u8), 40, reinterpret_cast<uint16_t*>(u8), 20, {0, 0},
                                      {10, 10}, lin.get(), b),
              StatusBadContext);
}

// The _L forms give the bits of the 32-bit forms for every type and layout,
// in tiles off the origin (the _L offsets and source offsets); one object
// from zyliResizeSuperInit_32f serves the 32-bit forms of every type.
template <class T>
void largeMatches(int C)
{
    const Case cases[] = {{{70, 33}, {30, 15}}, {{200, 100}, {100, 50}}, {{81, 9}, {72, 8}}, {{41, 1}, {6, 1}}};
    for (const Case& k : cases) {
        const std::string what = std::string(zyltest::typeName<T>()) + " C" + std::to_string(C) + " " +
                                 zyltest::sizeName(k.src) + "->" + zyltest::sizeName(k.dst);
        GuardedImage<T> src(k.src.width, k.src.height, C);
        src.fillRandom();
        GuardedImage<T> a(k.dst.width, k.dst.height, C), b(k.dst.width, k.dst.height, C);
        const auto before = b.snapshot();
        ss::Spec sp, spL;
        ss::build<float>(sp, k.src, k.dst);
        ss::buildL(spL, k.src, k.dst, ss::typeCode<T>());
        ASSERT_EQ(ss::runTile<T>(src, a, {0, 0}, k.dst, sp, C), StatusOk) << what;
        const int64_t xs[] = {0, k.dst.width / 3, k.dst.width}, ys[] = {0, k.dst.height / 2, k.dst.height};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                if (xs[j + 1] > xs[j] && ys[i + 1] > ys[i]) {
                    ASSERT_EQ(ss::runTileL<T>(src, b, {xs[j], ys[i]}, {xs[j + 1] - xs[j], ys[i + 1] - ys[i]}, spL, C),
                              StatusOk)
                        << what;
                }
        b.expectOnlyRegion(before, 0, what);
        zyltest::expectImage(b, C, [&](int x, int y, int c) { return a.at(x, y, c); }, what + " _L");
        // A tile more than 2^32 pixels wide and high: clipped to the destination, warned.
        GuardedImage<T> big(k.dst.width, k.dst.height, C);
        const auto clean = big.snapshot();
        const int64_t more = int64_t(1) << 32;
        ASSERT_EQ(ss::runTileL<T>(src, big, {0, 0}, {more + k.dst.width, more + k.dst.height}, spL, C),
                  StatusWarnSizeReduced)
            << what;
        big.expectOnlyRegion(clean, 0, what + " oversized");
        zyltest::expectImage(big, C, [&](int x, int y, int c) { return a.at(x, y, c); }, what + " _L oversized");
    }
}

TEST(ResizeSuper, LargeFormsMatch)
{
    for (int C : {1, 3, 4}) {
        largeMatches<uint8_t>(C);
        largeMatches<uint16_t>(C);
        largeMatches<int16_t>(C);
        largeMatches<float>(C);
    }
}

// Rows more than 2^31 bytes apart in sparse mappings: the _L forms walk them
// by their 64-bit steps (the 2:1 blocks and the general rows alike) and give
// the pixels of a compact copy.
template <class T>
void wideSteps(int C)
{
    for (const Case& k : {Case{{20, 8}, {10, 4}}, Case{{23, 9}, {10, 4}}}) {
        const std::string what = std::string(zyltest::typeName<T>()) + " C" + std::to_string(C) + " " +
                                 zyltest::sizeName(k.src) + "->" + zyltest::sizeName(k.dst);
        GuardedImage<T> src(k.src.width, k.src.height, C), want(k.dst.width, k.dst.height, C);
        src.fillRandom();
        ss::Spec sp, spL;
        ss::build<T>(sp, k.src, k.dst);
        ss::buildL(spL, k.src, k.dst, ss::typeCode<T>());
        ASSERT_EQ(ss::runTile<T>(src, want, {0, 0}, k.dst, sp, C), StatusOk) << what;
        const int64_t row = int64_t(k.src.width) * C, drow = int64_t(k.dst.width) * C;
        zyltest::SparseRows<T> s(k.src.height, (int64_t(1) << 31) + 128, row);
        zyltest::SparseRows<T> d(k.dst.height, (int64_t(1) << 32) + 64, drow);
        if (!s.ok() || !d.ok())
            GTEST_SKIP() << "no address space for the sparse rows";
        for (int y = 0; y < k.src.height; ++y)
            std::memcpy(s.row(y), &src.at(0, y), size_t(row) * sizeof(T));
        const RoiSizeL size{k.dst.width, k.dst.height};
        std::vector<uint8_t> buf = ss::workBufferL(spL.get(), size, C);
        ASSERT_EQ(ss::fnL<T>(C)(s.ptr(), s.step(), d.ptr(), d.step(), {0, 0}, size, spL.get(), buf.data()), StatusOk)
            << what;
        for (int y = 0; y < k.dst.height; ++y)
            ASSERT_EQ(std::memcmp(d.row(y), &want.at(0, y), size_t(drow) * sizeof(T)), 0) << what << " row " << y;
    }
}

TEST(ResizeSuper, LargeFormsStepBeyond32Bits)
{
    wideSteps<uint8_t>(1);
    wideSteps<uint8_t>(3);
    wideSteps<uint8_t>(4);
    wideSteps<uint16_t>(3);
    wideSteps<int16_t>(4);
    wideSteps<float>(1);
}

} // namespace

namespace {

// The shifted grid: the source's left edge on destination column sX, its
// top edge on row sY.
struct Shifted {
    ss::Spec sp;
    // Built by the shifted Init of T's name.
    template <class T>
    static Shifted of(RoiSize src, RoiSize dst, double sX, double sY, int smooth, int C)
    {
        Shifted s;
        int32_t size = 0, init = 0;
        EXPECT_EQ(zyliResizeGetSize_8u(src, dst, 8, 0, &size, &init), StatusOk);
        s.sp.alloc(size);
        StatusCode st;
        if constexpr (std::is_same_v<T, uint8_t>)
            st = zyliResizeSuperShiftInit_8u(src, dst, sX, sY, 7, nullptr, smooth, C, s.sp.get());
        else if constexpr (std::is_same_v<T, uint16_t>)
            st = zyliResizeSuperShiftInit_16u(src, dst, sX, sY, 7, nullptr, smooth, C, s.sp.get());
        else if constexpr (std::is_same_v<T, int16_t>)
            st = zyliResizeSuperShiftInit_16s(src, dst, sX, sY, 7, nullptr, smooth, C, s.sp.get());
        else
            st = zyliResizeSuperShiftInit_32f(src, dst, sX, sY, 7, nullptr, smooth, C, s.sp.get());
        EXPECT_EQ(st, StatusOk);
        return s;
    }
};

// Mean of the box of (X, Y) on the source extended by its edge pixels.
template <class T>
double boxMean(const GuardedImage<T>& s, int sw, int sh, int dw, int dh, double sX, double sY, int X, int Y, int k)
{
    const double qx = double(sw) / dw, qy = double(sh) / dh;
    const double xa = qx * (X - sX), xb = xa + qx, ya = qy * (Y - sY), yb = ya + qy;
    double v = 0.0;
    for (int r = int(std::floor(ya)); r < yb; ++r)
        for (int c = int(std::floor(xa)); c < xb; ++c) {
            const double w = (std::min(c + 1.0, xb) - std::max(double(c), xa)) *
                             (std::min(r + 1.0, yb) - std::max(double(r), ya));
            if (w > 0)
                v += w * double(s.at(std::clamp(c, 0, sw - 1), std::clamp(r, 0, sh - 1), k));
        }
    return v / (qx * qy);
}

// Every type, each object from the shifted Init of its own name; integers
// within half a unit (plus what single precision loses on 16-bit values).
template <class T>
void coveredBoxMeans()
{
    struct C {
        double sX, sY;
        int x0; // first written column
    };
    const C cases[] = {{0.3, 0.0, 0}, {0.6, 0.0, 1}, {0.0, 0.5, 0}, {-0.3, 1.25, 0}, {2.4, -0.7, 2}};
    const int sw = 45, sh = 31, dw = 20, dh = 14;
    for (const C& k : cases)
        for (int ch : {1, 3}) {
            GuardedImage<T> src(sw, sh, ch);
            src.fillRandom();
            GuardedImage<T> dst(dw, dh, ch);
            dst.fill([](int, int, int) { return T(77); });
            Shifted sh8 = Shifted::of<T>({sw, sh}, {dw, dh}, k.sX, k.sY, 0, ch);
            ASSERT_EQ(ss::runTile<T>(src, dst, {0, 0}, {dw, dh}, sh8.sp, ch), StatusOk);
            const int xs = int(std::max(0.0, k.sX) + 0.4999999999), ys = int(std::max(0.0, k.sY) + 0.4999999999);
            const int xe = int(std::min(double(dw), k.sX + dw) + 0.5000000001);
            const int ye = int(std::min(double(dh), k.sY + dh) + 0.5000000001);
            ASSERT_EQ(xs, k.x0);
            for (int Y = 0; Y < dh; ++Y)
                for (int X = 0; X < dw; ++X)
                    for (int c = 0; c < ch; ++c) {
                        const bool in = X >= xs && X < xe && Y >= ys && Y < ye;
                        const double want = in ? boxMean(src, sw, sh, dw, dh, k.sX, k.sY, X, Y, c) : 77.0;
                        ASSERT_NEAR(double(dst.at(X, Y, c)), want, in ? 0.5 + (sizeof(T) == 1 ? 1e-3 : 2e-6 * 65536) : 0.0)
                            << zyltest::typeName<T>() << " shift " << k.sX << ", " << k.sY << " at " << X << ", "
                            << Y;
                    }
        }
}

TEST(ResizeSuperShifted, CoveredPixelsAreBoxMeans)
{
    coveredBoxMeans<uint8_t>();
    coveredBoxMeans<uint16_t>();
    coveredBoxMeans<int16_t>();
}

// Edge smoothing: the partly covered column left of the covered area is
// blended with its neighbour, P + 0.7 (Q - P) for a shift of 0.3; float
// results are the box means unrounded.
TEST(ResizeSuperShifted, EdgeSmoothing)
{
    const int sw = 30, sh = 12, dw = 15, dh = 6;
    GuardedImage<float> src(sw, sh, 1);
    src.fillRandom(100.0);
    GuardedImage<float> dst(dw, dh, 1);
    dst.fill([](int x, int y, int) { return float(x + 10 * y); });
    Shifted s = Shifted::of<float>({sw, sh}, {dw, dh}, 0.3, 0.0, 1, 1);
    ASSERT_EQ(ss::runTile<float>(src, dst, {0, 0}, {dw, dh}, s.sp, 1), StatusOk);
    for (int Y = 0; Y < dh; ++Y) {
        for (int X = 1; X < dw; ++X)
            ASSERT_NEAR(dst.at(X, Y), boxMean(src, sw, sh, dw, dh, 0.3, 0.0, X, Y, 0), 1e-3) << X << ", " << Y;
        const double P = 10.0 * Y, Q = dst.at(1, Y);
        EXPECT_FLOAT_EQ(dst.at(0, Y), float(P + 0.7 * (Q - P))) << Y;
    }
}

TEST(ResizeSuperShifted, TileOutsideCoveredArea)
{
    GuardedImage<uint8_t> src(40, 20, 1), dst(20, 10, 1);
    src.fillRandom();
    const auto before = dst.snapshot();
    Shifted s = Shifted::of<uint8_t>({40, 20}, {20, 10}, 5.0, 0.0, 0, 1);
    ASSERT_EQ(ss::runTile<uint8_t>(src, dst, {0, 0}, {4, 10}, s.sp, 1), StatusWarnNoOperation);
    EXPECT_EQ(dst.snapshot(), before);
}

} // namespace

namespace {

// The source region of a tile holds every source pixel the tile reads (the
// border size is 0): a tile computed from a source whose pixels outside the
// region are NaN gives the pixels of the same tile from the whole source
// (shifted tiles compute their own rims in double precision, so a tile, not
// the whole image, is the reference). Plain objects through the 32-bit and
// the _L queries and forms, shifted ones through the 32-bit ones.
TEST(ResizeSuperRegion, HoldsEveryPixelATileReads)
{
    struct Grid {
        double sX, sY;
        bool large;
    };
    const Grid grids[] = {{0, 0, false}, {0, 0, true}, {0.3, 0.0, false}, {-0.3, 1.25, false}, {2.4, -0.7, false}};
    const Case cases[] = {{{90, 70}, {60, 28}}, {{200, 30}, {100, 15}}, {{45, 31}, {20, 14}}, {{77, 5}, {14, 2}}};
    std::mt19937 rng(13);
    for (const Grid& g : grids)
        for (const Case& k : cases) {
            const int C = k.src.width % 2 ? 3 : 1;
            const std::string what = zyltest::sizeName(k.src) + "->" + zyltest::sizeName(k.dst) + " shift " +
                                     std::to_string(g.sX) + ", " + std::to_string(g.sY) + (g.large ? " _L" : "");
            ss::Spec plain, spL;
            ss::build<float>(plain, k.src, k.dst);
            ss::buildL(spL, k.src, k.dst, DataType32f);
            Shifted shifted = Shifted::of<float>(k.src, k.dst, g.sX, g.sY, 0, C);
            ss::Spec& sp = g.large ? spL : g.sX != 0 || g.sY != 0 ? shifted.sp : plain;
            GuardedImage<float> src(k.src.width, k.src.height, C);
            src.fillRandom(100.0);
            GuardedImage<float> clean(k.dst.width, k.dst.height, C), tiled(k.dst.width, k.dst.height, C);
            clean.fill([](int, int, int) { return 77.0f; });
            tiled.fill([](int, int, int) { return 77.0f; });
            const auto run = [&](const GuardedImage<float>& s, GuardedImage<float>& d, RoiPoint o, RoiSize t) {
                return g.large ? ss::runTileL<float>(s, d, {o.x, o.y}, {t.width, t.height}, sp, C)
                               : ss::runTile<float>(s, d, o, t, sp, C);
            };
            const int tw = 1 + int(rng() % 13), th = 1 + int(rng() % 9);
            for (int y = 0; y < k.dst.height; y += th)
                for (int x = 0; x < k.dst.width; x += tw) {
                    const RoiSize t{std::min(tw, k.dst.width - x), std::min(th, k.dst.height - y)};
                    RoiPointL ro{};
                    RoiSizeL rs{};
                    BorderSize bs{-1, -1, -1, -1};
                    if (g.large) {
                        ASSERT_EQ(zyliResizeGetSrcRoi_L(sp.get(), {x, y}, {t.width, t.height}, &ro, &rs), StatusOk);
                        ASSERT_EQ(zyliResizeGetBorderSize_L(sp.get(), &bs), StatusOk);
                    } else {
                        RoiPoint o{};
                        RoiSize z{};
                        ASSERT_EQ(zyliResizeGetSrcRoi_32f(sp.get(), {x, y}, t, &o, &z), StatusOk);
                        ASSERT_EQ(zyliResizeGetBorderSize_32f(sp.get(), &bs), StatusOk);
                        ro = {o.x, o.y};
                        rs = {z.width, z.height};
                    }
                    ASSERT_TRUE(bs.left == 0 && bs.top == 0 && bs.right == 0 && bs.bottom == 0);
                    GuardedImage<float> poisoned(k.src.width, k.src.height, C);
                    poisoned.fill([&](int sx, int sy, int c) {
                        const bool in = sx >= ro.x && sx < ro.x + rs.width && sy >= ro.y && sy < ro.y + rs.height;
                        return in ? src.at(sx, sy, c) : std::numeric_limits<float>::quiet_NaN();
                    });
                    ASSERT_GE(run(src, clean, {x, y}, t), 0) << what;
                    ASSERT_GE(run(poisoned, tiled, {x, y}, t), 0) << what;
                }
            zyltest::expectImage(tiled, C, [&](int x, int y, int c) { return clean.at(x, y, c); }, what);
        }
}

} // namespace
