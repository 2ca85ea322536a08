// Smoothed 4:2:0 to three planes and to interleaved 4:2:2, whole pictures and
// strips, against the forms of each row and column class.
#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using zyltest::GuardedImage;

namespace {

// Mean with halves rounded up, for samples that are not negative: R(1, 2) is 2.
int R(int a, int b)
{
    return (a + b + 1) / 2;
}
// Mean with halves dropped, so F(1, 2) is 1. R and F differ by one just when a + b is odd.
int F(int a, int b)
{
    return (a + b) / 2;
}
// Pairs the centre with each neighbour first and rounds up at both levels: V1(0, 1, 2) takes R(1,
// 0) = 1 and R(1, 2) = 2, then R(1, 2) = 2, although the exact weighted mean is 1.
int V1(int u, int c, int d)
{
    return R(R(c, u), R(c, d));
}
// The same 1-2-1 weights with the neighbours paired first: V2(0, 1, 2) is R(1, R(0, 2)) = R(1, 1)
// = 1. Only the order of pairing separates it from V1, so the two cannot be exchanged.
int V2(int u, int c, int d)
{
    return R(c, R(u, d));
}
// One truncating division after the full sum. Where a missing neighbour is replaced by c, this
// becomes (3c + d) / 4.
int T0(int u, int c, int d)
{
    return (u + 2 * c + d) / 4;
}

// A picture: luma rows and chroma-pair rows (w bytes each).
struct Pic {
    int w, h;
    // y holds h rows and c holds h / 2. In a row of c, even x is the first byte of a chroma pair
    // and odd x the second.
    std::vector<std::vector<int>> y, c;
};

Pic randomPic(int w, int h, unsigned seed)
{
    std::mt19937 g(seed);
    Pic p{w, h, {}, {}};
    p.y.assign(size_t(h), std::vector<int>(size_t(w)));
    p.c.assign(size_t(h / 2), std::vector<int>(size_t(w)));
    for (auto& r : p.y)
        for (auto& v : r)
            v = int(g() % 256);
    for (auto& r : p.c)
        for (auto& v : r)
            v = int(g() % 256);
    return p;
}

// Whole-picture reference of the three-plane form: luma rows, chroma rows.
void wholeP3(const Pic& p, std::vector<std::vector<int>>& ly, std::vector<std::vector<int>>& lc)
{
    // lb counts luma columns in whole blocks of 16, cb the chroma bytes in whole blocks of 16
    // pairs, which are 32 bytes. w = 70 gives lb = 64 and, from 35 pairs, cb = 64; w = 16 gives lb
    // = 16 but cb = 0, since 8 pairs fill no block.
    const int w = p.w, h = p.h, n = h / 2, lb = w >= 16 ? w / 16 * 16 : 0, cb = w / 2 >= 16 ? (w / 2) / 16 * 32 : 0;
    ly.assign(size_t(h), std::vector<int>(size_t(w)));
    lc.assign(size_t(n), std::vector<int>(size_t(w)));
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            const int c = p.y[size_t(r)][size_t(x)];
            // An edge row stands in for its own missing neighbour, so nothing outside the picture
            // is needed.
            const int u = r ? p.y[size_t(r - 1)][size_t(x)] : c, d = r + 1 < h ? p.y[size_t(r + 1)][size_t(x)] : c;
            ly[size_t(r)][size_t(x)] = (r == 0 || r == h - 1 || x >= lb) ? T0(u, c, d) : V1(u, c, d);
        }
    for (int j = 0; j < n; ++j)
        for (int x = 0; x < w; ++x) {
            // A lone chroma row has nothing to be averaged with and is copied. Leaving here also
            // keeps the index n - 2 below from going negative.
            if (n == 1) {
                lc[0][size_t(x)] = p.c[0][size_t(x)];
                continue;
            }
            const int a = p.c[size_t(j)][size_t(x)];
            // The last row has no successor and mixes with the row above, by F at full width. With
            // n = 4, output rows 2 and 3 both mix chroma rows 2 and 3, yet can differ by one where
            // x < cb, because row 2 uses R there.
            lc[size_t(j)][size_t(x)] = j == n - 1 ? F(a, p.c[size_t(n - 2)][size_t(x)])
                                                  : (x < cb ? R(a, p.c[size_t(j + 1)][size_t(x)]) : F(a, p.c[size_t(j + 1)][size_t(x)]));
        }
}

} // namespace

TEST(Smoothed420, WholePictureThreePlanes)
{
    for (int w : {2, 5, 16, 33, 64, 70})
        for (int h : {2, 3, 4, 8, 9}) {
            // The reference covers just the even part of the size, while the call further down
            // receives w and h unchanged: 33x9 is compared over 32x8.
            const Pic p = randomPic(w & ~1, h & ~1, unsigned(w * 31 + h));
            const int W = w & ~1, H = h & ~1;
            GuardedImage<uint8_t> sy(w, h, 1), sc(std::max(1, w / 2), std::max(1, h / 2), 2, 3);
            for (int r = 0; r < H; ++r)
                for (int x = 0; x < W; ++x)
                    sy.at(x, r) = uint8_t(p.y[size_t(r)][size_t(x)]);
            for (int j = 0; j < H / 2; ++j)
                for (int x = 0; x < W; ++x)
                    sc.at(x / 2, j, x % 2) = uint8_t(p.c[size_t(j)][size_t(x)]);
            GuardedImage<uint8_t> dy(w, h, 1), d1(std::max(1, w / 2), std::max(1, h / 2), 1, 5),
                d2(std::max(1, w / 2), std::max(1, h / 2), 1, 9);
            uint8_t* dst[3] = {dy.ptr(), d1.ptr(), d2.ptr()};
            const int32_t ds[3] = {dy.step(), d1.step(), d2.step()};
            ASSERT_EQ(zyliYCbCr420ToYCrCb420_Filter_8u_P2P3R(sy.ptr(), sy.step(), sc.ptr(), sc.step(), dst, ds, {w, h}, 21),
                      StatusOk);
            std::vector<std::vector<int>> ly, lc;
            wholeP3(p, ly, lc);
            for (int r = 0; r < H; ++r)
                for (int x = 0; x < W; ++x)
                    EXPECT_EQ(dy.at(x, r), ly[size_t(r)][size_t(x)]) << w << "x" << h << " luma " << x << "," << r;
            // Even chroma bytes are expected in the second plane and odd ones in the third, both
            // at pair index x / 2.
            for (int j = 0; j < H / 2; ++j)
                for (int x = 0; x < W; ++x)
                    EXPECT_EQ((x % 2 ? d2 : d1).at(x / 2, j), lc[size_t(j)][size_t(x)]) << w << "x" << h << " chroma " << x;
            for (auto* g : {&dy, &d1, &d2})
                g->expectGuards("whole picture");
        }
}

// The worked columns and the strip protocol: the strips together write
// every row once; positions that are not strips or the whole write nothing.
TEST(Smoothed420, StripsAndPositions)
{
    EXPECT_EQ(V1(0, 1, 2), 2);
    EXPECT_EQ(V2(0, 1, 2), 1);
    EXPECT_EQ(T0(0, 1, 2), 1);
    const int w = 40, h = 16;
    const Pic p = randomPic(w, h, 3);
    GuardedImage<uint8_t> sy(w, h, 1), sc(w / 2, h / 2, 2);
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
            sy.at(x, r) = uint8_t(p.y[size_t(r)][size_t(x)]);
    for (int j = 0; j < h / 2; ++j)
        for (int x = 0; x < w; ++x)
            sc.at(x / 2, j, x % 2) = uint8_t(p.c[size_t(j)][size_t(x)]);
    GuardedImage<uint8_t> c2(w, h, 2);
    const auto before = c2.snapshot();
    // The status is StatusOk even for these positions, so only the snapshot comparison can show
    // that the destination was left alone.
    for (int pos : {0, 5, 17})
        ASSERT_EQ(zyliYCbCr420ToYCbCr422_Filter_8u_P2C2R(sy.ptr(), sy.step(), sc.ptr(), sc.step(), c2.ptr(), c2.step(), {w, h}, pos),
                  StatusOk);
    EXPECT_TRUE(c2.snapshot() == before);
    // Strips of 4 rows: the top, two middles, the bottom.
    GuardedImage<uint8_t> strips(w, h, 2);
    // Strip s starts at luma row 4s and chroma row 2s of the full picture. The pointers must lead
    // into that picture, not into a cut-out copy: strip 1 covers luma rows 4 to 7, and its results
    // depend on rows 3 and 8 too.
    for (int s = 0; s < 4; ++s) {
        const int pos = s == 0 ? SliceTop : s == 3 ? SliceBottom : SliceMiddle;
        ASSERT_EQ(zyliYCbCr420ToYCbCr422_Filter_8u_P2C2R(&sy.at(0, 4 * s), sy.step(), &sc.at(0, 2 * s), sc.step(),
                                                          &strips.at(0, 4 * s), strips.step(), {w, 4}, pos),
                  StatusOk);
    }
    strips.expectGuards("strips");
    // Middle rows by the middle rule: V1 with R for pixels 0..31, T0 with F after.
    for (int r = 2; r < h - 2; ++r)
        for (int x = 0; x < w; ++x) {
            const int u = p.y[size_t(r - 1)][size_t(x)], c = p.y[size_t(r)][size_t(x)], d = p.y[size_t(r + 1)][size_t(x)];
            EXPECT_EQ(strips.at(x, r, 0), x < 32 ? V1(u, c, d) : T0(u, c, d)) << "row " << r << " x " << x;
            // Luma rows 2k and 2k + 1 receive the same chroma: rows 2 and 3 both mix chroma rows 1
            // and 2. The loop ends at r = 13, so k + 1 is at most 7, the last chroma row.
            const int k = r / 2, a = p.c[size_t(k)][size_t(x)], b = p.c[size_t(k + 1)][size_t(x)];
            EXPECT_EQ(strips.at(x, r, 1), x < 32 ? R(a, b) : F(a, b)) << "chroma row " << r << " x " << x;
        }
    // The top rows with blocks of 8, the bottom rows likewise.
    for (int x = 0; x < w; ++x) {
        // Row 0 is its own upper neighbour here, and V1 holds in all 40 columns because 40 is five
        // blocks of 8; blocks of 16 would end at column 32.
        const int c0 = p.y[0][size_t(x)], d0 = p.y[1][size_t(x)];
        EXPECT_EQ(strips.at(x, 0, 0), V1(c0, c0, d0));
        const int a = p.c[size_t(h / 2 - 1)][size_t(x)], b = p.c[size_t(h / 2 - 2)][size_t(x)];
        EXPECT_EQ(strips.at(x, h - 1, 1), R(a, b));
        EXPECT_EQ(strips.at(x, h - 2, 1), R(a, b));
    }
    // The same picture whole: its middle rows agree with the strips.
    ASSERT_EQ(zyliYCbCr420ToYCbCr422_Filter_8u_P2C2R(sy.ptr(), sy.step(), sc.ptr(), sc.step(), c2.ptr(), c2.step(), {w, h}, 23),
              StatusOk);
    for (int r = 2; r < h - 2; ++r)
        for (int x = 0; x < w; ++x)
            for (int e = 0; e < 2; ++e)
                EXPECT_EQ(c2.at(x, r, e), strips.at(x, r, e));
    // Row 0 of the whole picture: T0 at the edge and F in every column.
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(c2.at(x, 0, 1), F(p.c[0][size_t(x)], p.c[1][size_t(x)]));
    // Checks.
    uint8_t* none[3] = {nullptr, nullptr, nullptr};
    const int32_t st[3] = {1, 1, 1};
    // The three-plane form tests the size before the pointers, so an empty width wins over null
    // planes. Width 1 passes the size test, and the next call therefore reaches the null planes.
    EXPECT_EQ(zyliYCbCr420ToYCrCb420_Filter_8u_P2P3R(sy.ptr(), 1, sc.ptr(), 1, none, st, {0, 2}, 21), StatusBadSize);
    EXPECT_EQ(zyliYCbCr420ToYCrCb420_Filter_8u_P2P3R(sy.ptr(), 1, sc.ptr(), 1, none, st, {1, 2}, 21), StatusNullPointer);
    // The interleaved form refuses width 1, and it tests pointers first: in the next call the null
    // chroma source wins over width 0.
    EXPECT_EQ(zyliYCbCr420ToYCbCr422_Filter_8u_P2C2R(sy.ptr(), 1, sc.ptr(), 1, c2.ptr(), 1, {1, 2}, 21), StatusBadSize);
    EXPECT_EQ(zyliYCbCr420ToYCbCr422_Filter_8u_P2C2R(sy.ptr(), 1, nullptr, 1, c2.ptr(), 1, {0, 2}, 21), StatusNullPointer);
}
