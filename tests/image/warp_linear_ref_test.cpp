// The affine linear warp against the per-pixel reference: every type and
// layout, every border role, whole destinations and tiles (the 64-bit forms
// bit for bit like the 32-bit ones), narrow steps and (through a sparse
// mapping) steps of 2^31 bytes that take the wide kernels.
#include "image/warp_linear_ref.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <sys/mman.h>

using namespace zyltest;

namespace {

// Compares the affine linear warp with a per-pixel reference, pixel by pixel and byte for byte.
// checkAgainstRef and checkWide each build a WarpSpec through linearSpec, read the reference's
// tables and coefficients back out of that same spec, run both sides on one source and compare
// whole destinations. A wrong coefficient from the Init would therefore reach both sides alike;
// what is tested here is the kernels' use of the spec. refSuite multiplies checkAgainstRef over
// borders, matrices and tiles, and the tests choose type and channel count.
struct Mat {
    double m[6];
    // With 1 the matrix takes destination to source coordinates; with 0 it takes source to
    // destination, so the warp needs its inverse.
    int dir;
};

// The first entry is a rotation by 0.4 radians (cosine 0.921, sine 0.389) scaled by 1.2.
const Mat kMats[] = {
    {{1.2 * 0.921060994, -1.2 * 0.389418342, 9.3, 1.2 * 0.389418342, 1.2 * 0.921060994, -4.1}, 0},
    {{0.7, 0.3, -2.1, -0.2, 1.3, 3.7}, 0},
    {{0.61, -0.17, 1.9, 0.23, 0.58, -0.8}, 1},
    {{-1.05, 0.02, 33.4, 0.01, 0.97, 0.6}, 0}, // mirrored
};

template <class T, int C>
void checkAgainstRef(int border, const Mat& mt, int tx, int ty, int tw, int th, const std::string& what,
                     int sw = 29, int sh = 23)
{
    const int dw = 41, dh = 37;
    GuardedImage<T> src(sw, sh, C);
    src.fillRandom(200.0);
    // The 16-bit border values test the conversion: saturation and ties
    // to even.
    const bool is16 = std::is_same_v<T, uint16_t> || std::is_same_v<T, int16_t>;
    const double bvd[4] = {17.25, -3.5, is16 ? 40000.0 : 250.0, is16 ? 2.5 : 0.5};
    WarpSpecBuf sb = linearSpec({sw, sh}, {dw, dh}, warpDataType<T>(), mt.m, mt.dir, C, border, bvd);
    ASSERT_EQ(sb.initStatus, StatusOk) << what;
    const RefTables tab = refTables(sb.spec(), dh);
    LinearRef<T, C> ref{src.ptr(), src.step(), sw, sh, {}, {}};
    std::memcpy(ref.c, tab.coeffs, sizeof ref.c);
    // Rounding comes first, ties to even, then the clamp, so the cast to an integral T stays in
    // range; out of range it would be undefined. For int16_t 40000 becomes 32767 and -3.5 becomes
    // -4; for uint16_t -3.5 becomes 0; 2.5 becomes 2 for both.
    for (int k = 0; k < C; ++k)
        ref.bv[k] = std::is_integral_v<T> ? T(std::clamp(std::nearbyint(bvd[k]), double(std::numeric_limits<T>::min()),
                                                         double(std::numeric_limits<T>::max())))
                                          : T(bvd[k]);

    GuardedImage<T> got(dw, dh, C), want(dw, dh, C);
    auto pat = [](int x, int y, int c) { return T((x * 7 + y * 13 + c * 3) % 97); };
    got.fill(pat);
    want.fill(pat);
    // Last column and row are inclusive and cut to the destination: the corner tile at 38,30 of
    // 9x9 ends at 40,36. The warp itself is handed the uncut size and has to cut it alone, hence
    // StatusWarnSizeReduced among the accepted statuses.
    const int x1 = std::min(dw, tx + tw) - 1, y1 = std::min(dh, ty + th) - 1;
    // With a constant border, tile pixels the reference does not write must hold the border value,
    // so this fill has to precede ref.warp.
    if ((border & 0xF) == 6)
        for (int y = ty; y <= y1; ++y)
            for (int x = tx; x <= x1; ++x)
                for (int c = 0; c < C; ++c)
                    want.at(x, y, c) = ref.bv[c];
    // Reduces the border to the kind the reference knows: 0xF0 has all four flag bits set and
    // becomes 7, while 0x21 has only some and becomes 1.
    const int kind = (border & 0xF0) == 0xF0 ? 7 : border & 0xF;
    // The reference takes the image origin and absolute coordinates; the warp below takes a
    // pointer to the tile's first pixel plus the tile's offset.
    ref.warp(reinterpret_cast<char*>(&want.at(0, 0)), want.step(), tx, x1, ty, y1, kind, tab);
    // Copied before the first call, so the 64-bit form also starts from the untouched pattern.
    GuardedImage<T> gotL = got;
    WarpWorkBuffer buf;
    const StatusCode st = LinearFns<T, C>::f(src.ptr(), src.step(), &got.at(tx, ty), got.step(), {tx, ty},
                                              {tw, th}, sb.spec(), buf);
    // The 64-bit form, with a WarpSpec of its own Init, writes the same bytes.
    WarpSpecBuf sbL = linearSpec({sw, sh}, {dw, dh}, warpDataType<T>(), mt.m, mt.dir, C, border, bvd, 0, true);
    ASSERT_EQ(sbL.initStatus, StatusOk) << what;
    const StatusCode stL = LinearFns<T, C>::fl(src.ptr(), src.step(), &gotL.at(tx, ty), gotL.step(), {tx, ty},
                                                {tw, th}, sbL.spec(), buf);
    EXPECT_EQ(stL, st) << what;
    EXPECT_TRUE(gotL.snapshot() == got.snapshot()) << what << ": 32-bit and 64-bit forms differ";
    EXPECT_TRUE(st == StatusOk || st == StatusWarnSizeReduced || st == StatusWarnNoIntersection) << what << st;
    // Pixels outside the tile are compared too: both images still hold the pattern there, so a
    // stray write shows. memcmp tells 0.0 from -0.0 and lets equal NaN bits match.
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < C; ++c)
                ASSERT_TRUE(std::memcmp(&got.at(x, y, c), &want.at(x, y, c), sizeof(T)) == 0)
                    << what << " at " << x << "," << y << "," << c << ": " << double(got.at(x, y, c)) << " vs "
                    << double(want.at(x, y, c));
    got.expectGuards(what);
}

// An ASSERT inside checkAgainstRef returns from that call only, so the remaining combinations
// still run.
template <class T, int C>
void refSuite(const char* name)
{
    for (int border : {1, 6, 7, 0xF0, 0x21})
        for (size_t m = 0; m < std::size(kMats); ++m) {
            const std::string what = std::string(name) + " border " + std::to_string(border) + " mat " +
                                     std::to_string(m);
            checkAgainstRef<T, C>(border, kMats[m], 0, 0, 41, 37, what + " whole");
            checkAgainstRef<T, C>(border, kMats[m], 5, 7, 30, 25, what + " tile");
            checkAgainstRef<T, C>(border, kMats[m], 38, 30, 9, 9, what + " corner tile");
        }
}

} // namespace

TEST(WarpAffineLinearRef, Bytes)
{
    refSuite<uint8_t, 1>("8u C1");
    refSuite<uint8_t, 3>("8u C3");
    refSuite<uint8_t, 4>("8u C4");
}

TEST(WarpAffineLinearRef, Shorts)
{
    refSuite<uint16_t, 1>("16u C1");
    refSuite<uint16_t, 3>("16u C3");
    refSuite<uint16_t, 4>("16u C4");
    refSuite<int16_t, 1>("16s C1");
    refSuite<int16_t, 3>("16s C3");
    refSuite<int16_t, 4>("16s C4");
}

// Sources two and three pixels wide: the three-channel interior reads its
// pixel pairs without touching bytes past the last pixel.
TEST(WarpAffineLinearRef, NarrowSources)
{
    // Source x runs from 0.3 to 2.26 over the destination, past the last column of either width; y
    // starts at -1.2, above the first row.
    const Mat stretch{{0.04, 0.01, 0.3, 0.02, 0.6, -1.2}, 1};
    for (int sw : {2, 3})
        for (int border : {1, 6, 7}) {
            const std::string what = "width " + std::to_string(sw) + " border " + std::to_string(border);
            checkAgainstRef<uint8_t, 3>(border, stretch, 0, 0, 41, 37, "8u C3 " + what, sw, 23);
            checkAgainstRef<uint16_t, 3>(border, stretch, 0, 0, 41, 37, "16u C3 " + what, sw, 23);
            checkAgainstRef<int16_t, 3>(border, stretch, 0, 0, 41, 37, "16s C3 " + what, sw, 23);
            checkAgainstRef<uint8_t, 4>(border, stretch, 0, 0, 41, 37, "8u C4 " + what, sw, 23);
        }
}

// No tolerance is allowed for floating types, so a kernel that merely reorders its arithmetic can
// fail here.
TEST(WarpAffineLinearRef, Floats)
{
    refSuite<float, 1>("32f C1");
    refSuite<float, 3>("32f C3");
    refSuite<float, 4>("32f C4");
}

TEST(WarpAffineLinearRef, Doubles)
{
    refSuite<double, 1>("64f C1");
    refSuite<double, 3>("64f C3");
    refSuite<double, 4>("64f C4");
}

namespace {

// A source whose rows lie 2^31 bytes apart in a sparse mapping: only the
// pages of its pixels are ever touched.
template <class T, int C>
void checkWide(int border, const Mat& mt, const std::string& what)
{
    const int sw = 9, sh = 6, dw = 15, dh = 12;
    // One more than the largest 32-bit int, so only the 64-bit form can take it.
    const int64_t step = int64_t(1) << 31;
    const size_t bytes = size_t(step) * sh;
    // Six rows make 12 GiB of address space. Filling the source touches one page per row, as a row
    // holds at most 9 * 4 * 8 = 288 bytes.
    void* mem = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    T* src = static_cast<T*>(mem);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw * C; ++x)
            reinterpret_cast<T*>(static_cast<char*>(mem) + y * step)[x] = T((x * 37 + y * 91) % 211);
    const double bvd[4] = {9, 99, 199, 3};
    WarpSpecBuf sb = linearSpec({sw, sh}, {dw, dh}, warpDataType<T>(), mt.m, mt.dir, C, border, bvd, 0, true);
    ASSERT_EQ(sb.initStatus, StatusOk);
    const RefTables tab = refTables(sb.spec(), dh);
    LinearRef<T, C> ref{src, step, sw, sh, {}, {}};
    std::memcpy(ref.c, tab.coeffs, sizeof ref.c);
    ref.wide = true;
    // A plain cast is enough, since these border values are whole numbers that fit every type
    // used.
    for (int k = 0; k < C; ++k)
        ref.bv[k] = T(bvd[k]);
    GuardedImage<T> got(dw, dh, C), want(dw, dh, C);
    got.fill([](int, int, int) { return T(5); });
    want.fill([](int, int, int) { return T(5); });
    if (border == 6)
        want.fill([&](int, int, int c) { return ref.bv[c]; });
    ref.warp(reinterpret_cast<char*>(&want.at(0, 0)), want.step(), 0, dw - 1, 0, dh - 1, border, tab);
    WarpWorkBuffer buf;
    const StatusCode st = LinearFns<T, C>::fl(src, step, &got.at(0, 0), got.step(), {0, 0}, {dw, dh}, sb.spec(), buf);
    EXPECT_TRUE(st == StatusOk || st == StatusWarnNoIntersection) << what << " " << st;
    // EXPECT lets a mismatch go on to munmap, where ASSERT would return before it.
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < C; ++c)
                EXPECT_TRUE(std::memcmp(&got.at(x, y, c), &want.at(x, y, c), sizeof(T)) == 0)
                    << what << " at " << x << "," << y << "," << c;
    munmap(mem, bytes);
}

} // namespace

TEST(WarpAffineLinearRef, WideSteps)
{
    const Mat m{{0.83, 0.21, -1.3, -0.19, 0.77, 0.9}, 0};
    // checkWide passes the border to the reference as its kind, unreduced, so flagged values such
    // as 0x21 do not belong in this list.
    for (int border : {1, 6, 7}) {
        const std::string b = " border " + std::to_string(border);
        checkWide<uint8_t, 1>(border, m, "8u C1" + b);
        checkWide<uint8_t, 3>(border, m, "8u C3" + b);
        checkWide<uint16_t, 1>(border, m, "16u C1" + b);
        checkWide<uint16_t, 4>(border, m, "16u C4" + b);
        checkWide<int16_t, 3>(border, m, "16s C3" + b);
        checkWide<float, 1>(border, m, "32f C1" + b);
        checkWide<float, 4>(border, m, "32f C4" + b);
        checkWide<double, 1>(border, m, "64f C1" + b);
        checkWide<double, 3>(border, m, "64f C3" + b);
        checkWide<double, 4>(border, m, "64f C4" + b);
    }
}
