// FAST-N corners: the object, the segment test, score and suppression
// against a brute-force reference over the whole image, orientation bins
// against a double-precision moment angle, the corner list, and OpenCV's
// FAST-9 as a cross-check.
#include "zylvision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#if defined(ZYL_HAVE_OPENCV_FEATURES2D)
#include <opencv2/features2d.hpp>
#endif

namespace {

// The radii circle() has a table for; SpecAndChecks expects radius 4, which is not among them, to
// be refused.
const int kRadii[] = {1, 2, 3, 5, 7, 9};

// The circles, entry 0 below the centre and then clockwise (first row at
// the top), one table a radius.
std::vector<std::pair<int, int>> circle(int r)
{
    // The tables hold 8, 12, 16, 28, 40 and 52 points. Their order matters twice: a segment is a
    // run of consecutive entries, and OrientationBins takes entry k as the direction 2 pi k / l.
    switch (r) {
    case 1: return {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};
    case 2: return {{0, 2}, {-1, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-1, -2}, {0, -2}, {1, -2}, {2, -1}, {2, 0}, {2, 1}, {1, 2}};
    case 3: return {{0, 3}, {-1, 3}, {-2, 2}, {-3, 1}, {-3, 0}, {-3, -1}, {-2, -2}, {-1, -3}, {0, -3}, {1, -3}, {2, -2}, {3, -1}, {3, 0}, {3, 1}, {2, 2}, {1, 3}};
    case 5: return {{0, 5}, {-1, 5}, {-2, 5}, {-3, 4}, {-4, 3}, {-5, 2}, {-5, 1}, {-5, 0}, {-5, -1}, {-5, -2}, {-4, -3}, {-3, -4}, {-2, -5}, {-1, -5}, {0, -5}, {1, -5}, {2, -5}, {3, -4}, {4, -3}, {5, -2}, {5, -1}, {5, 0}, {5, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}, {1, 5}};
    case 7: return {{0, 7}, {-1, 7}, {-2, 7}, {-3, 6}, {-4, 6}, {-5, 5}, {-6, 4}, {-6, 3}, {-7, 2}, {-7, 1}, {-7, 0}, {-7, -1}, {-7, -2}, {-6, -3}, {-6, -4}, {-5, -5}, {-4, -6}, {-3, -6}, {-2, -7}, {-1, -7}, {0, -7}, {1, -7}, {2, -7}, {3, -6}, {4, -6}, {5, -5}, {6, -4}, {6, -3}, {7, -2}, {7, -1}, {7, 0}, {7, 1}, {7, 2}, {6, 3}, {6, 4}, {5, 5}, {4, 6}, {3, 6}, {2, 7}, {1, 7}};
    case 9: return {{0, 9}, {-1, 9}, {-2, 9}, {-3, 9}, {-4, 8}, {-5, 8}, {-6, 7}, {-7, 6}, {-8, 5}, {-8, 4}, {-9, 3}, {-9, 2}, {-9, 1}, {-9, 0}, {-9, -1}, {-9, -2}, {-9, -3}, {-8, -4}, {-8, -5}, {-7, -6}, {-6, -7}, {-5, -8}, {-4, -8}, {-3, -9}, {-2, -9}, {-1, -9}, {0, -9}, {1, -9}, {2, -9}, {3, -9}, {4, -8}, {5, -8}, {6, -7}, {7, -6}, {8, -5}, {8, -4}, {9, -3}, {9, -2}, {9, -1}, {9, 0}, {9, 1}, {9, 2}, {9, 3}, {8, 4}, {8, 5}, {7, 6}, {6, 7}, {5, 8}, {4, 8}, {3, 9}, {2, 9}, {1, 9}};
    default: return {};
    }
}

// Owns the memory of a detector object and initialises it at a deliberately odd offset. p points
// into block, so a copied Spec would still refer to the block of the original; the tests that
// damage an object copy block and form a new pointer at offset 3 instead.
struct Spec {
    std::vector<uint8_t> block;
    FastNSpec* p;
    Spec(RoiSize img, int r, int n, int bins, int option, float t, int misalign = 3)
    {
        int32_t size = 0;
        EXPECT_EQ(zyliFastNGetSize(img, r, n, bins, option, 1, 1, &size), StatusOk);
        // The 8 extra bytes make room for the shift by misalign, which must therefore stay within
        // 0 to 8.
        block.resize(size_t(size) + 8);
        p = reinterpret_cast<FastNSpec*>(block.data() + misalign);
        EXPECT_EQ(zyliFastNInit(img, r, n, bins, option, t, 1, 1, p), StatusOk);
    }
};

struct Image {
    int w, h;
    std::vector<uint8_t> v;
    Image(int w_, int h_, int seed) : w(w_), h(h_), v(size_t(w_) * h_)
    {
        std::mt19937 g{uint32_t(seed)};
        std::uniform_int_distribution<int> n(-30, 30);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Two coarse patterns plus noise give 70 to 240, so the clamp below never cuts a
                // value and the noise is not flattened at the ends.
                int p = 100 + ((x / 7 + y / 5) % 2) * 60 + (((x * 3 + y) / 11) % 3) * 25 + n(g);
                // Odd seeds add bright diagonal lines. The noise has been drawn by then, so the
                // random sequence stays in step with the pixels.
                if (seed % 2 && (x + y) % 13 == 0)
                    p = 250;
                v[size_t(y) * w + x] = uint8_t(std::clamp(p, 0, 255));
            }
    }
    // Returns int so that differences of pixels keep their sign. There is no bounds check: callers
    // stay r pixels away from the image edge.
    int at(int x, int y) const { return v[size_t(y) * w + x]; }
};

// Class of the pixel at threshold t: 0x40, 0x80 or 0.
int refClass(const Image& im, int x, int y, const std::vector<std::pair<int, int>>& c, int n, int t)
{
    // Tries each start s on the circle for n consecutive points that are all brighter, then all
    // darker, by strictly more than t. The index wraps, so with 16 points a run of 9 from entry 12
    // ends at entry 4. The tests use n above half the circle, so a pixel cannot satisfy both
    // classes and the order of trying them has no effect.
    const int l = int(c.size()), v = im.at(x, y);
    for (int k : {0x40, 0x80})
        for (int s = 0; s < l; ++s) {
            bool all = true;
            for (int j = 0; j < n && all; ++j) {
                const auto [dx, dy] = c[size_t((s + j) % l)];
                const int d = im.at(x + dx, y + dy) - v;
                all = k == 0x40 ? d > t : d < -t;
            }
            if (all)
                return k;
        }
    return 0;
}

// Class and score of every pixel of the image (0 outside the detectable area).
void refCorners(const Image& im, int r, int n, int t, std::vector<int>& cls, std::vector<int>& score)
{
    const auto c = circle(r);
    cls.assign(im.v.size(), 0);
    score.assign(im.v.size(), 0);
    for (int y = r; y < im.h - r; ++y)
        for (int x = r; x < im.w - r; ++x) {
            const int k = refClass(im, x, y, c, n, t);
            if (!k)
                continue;
            // The score is the first threshold at which the class is lost. With an arc 40 above
            // the centre and t = 20, s = 39 still holds as 40 > 39, but s = 40 fails, so the score
            // is 40. No difference exceeds 255, so the loop ends at 255 at the latest and the
            // score fits a byte.
            int s = t + 1;
            while (s <= 255 && refClass(im, x, y, c, n, s) == k)
                ++s;
            cls[size_t(y) * im.w + x] = k;
            score[size_t(y) * im.w + x] = s;
        }
}

// The detector on the region `roi` at `off` against the reference over the
// whole image, the frame right of the region untouched.
void expectReference(const Image& im, int r, int n, int t, int option, RoiPoint off, RoiSize roi)
{
    // Pixel differences are whole numbers, so a threshold of t + 0.5 must select the same corners
    // as t: 20.5 and 20 both accept 21 and reject 20.
    Spec spec({im.w, im.h}, r, n, 0, option, float(t) + 0.5f);
    std::vector<int> cls, sc;
    refCorners(im, r, n, t, cls, sc);
    const int W = im.w, step = roi.width + 3;
    // Rows are 3 bytes longer than the region, and the two fills differ from the class codes, so
    // untouched bytes can be told apart from written zeros.
    std::vector<uint8_t> dc(size_t(step) * roi.height, 0x11), ds(dc.size(), 0x22);
    int32_t bufSize = 0, num = -1;
    ASSERT_EQ(zyliFastNGetBufferSize(spec.p, roi, &bufSize), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    // The source pointer is the image origin and off selects the region in it, while the
    // destination pointers already stand at the first pixel of the region.
    ASSERT_EQ(zyliFastN_8u_C1R(im.v.data(), W, dc.data(), step, ds.data(), step, &num, off, roi, spec.p, buf.data()),
              StatusOk);
    int want = 0;
    SCOPED_TRACE("r " + std::to_string(r) + " n " + std::to_string(n) + " option " + std::to_string(option));
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < roi.width; ++x) {
            const int X = x + off.x, Y = y + off.y;
            const size_t i = size_t(Y) * W + X;
            int k = cls[i], s = sc[i];
            // Neighbours come from the scores of the whole image, so a stronger corner just
            // outside the region must suppress one on its edge. Equal scores do not suppress each
            // other. The reads stay inside the image because a nonzero class lies at least r from
            // its edge.
            if (k && (option & 2))
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (sc[size_t(Y + dy) * W + X + dx] > s)
                            k = 0;
            want += k != 0;
            ASSERT_EQ(dc[size_t(y) * step + x], k) << x << "," << y;
            // Without the score bit 0x20 the score image must stay as it was, even though a valid
            // pointer is passed.
            if (option & 0x20)
                ASSERT_EQ(ds[size_t(y) * step + x], k ? s : 0) << x << "," << y;
            else
                ASSERT_EQ(ds[size_t(y) * step + x], 0x22);
        }
    EXPECT_EQ(num, want);
    for (int y = 0; y < roi.height; ++y)
        for (int x = roi.width; x < step; ++x)
            ASSERT_EQ(dc[size_t(y) * step + x], 0x11);
}

// Region at an offset, every radius, with and without scores, against the
// reference over the whole image.
TEST(FastN, MatchesReference)
{
    const int W = 70, H = 50;
    int seed = 1;
    for (int r : kRadii)
        for (int option : {0x04, 0x24, 0x26}) {
            const int l = int(circle(r).size());
            // The smallest odd-rounded length above half the circle, and three quarters of it: 9
            // and 12 for 16 points, 27 and 39 for 52.
            for (int n : {(l >> 1) | 1, l * 3 / 4}) {
                const Image im(W, H, seed++);
                // The region starts inside the undetectable margin for the larger radii. For
                // radius 1 it starts at row 2 while row 1 can already hold corners, which
                // exercises suppression across the upper edge. seed has been advanced on the line
                // before, so the first case pairs image 1 with t = 14.
                expectReference(im, r, n, 12 + seed % 9, option, {r / 2, 2}, {W - r / 2 - 1, H - 3});
            }
        }
}

// Suppression among sparse corners: on a flat image two arcs of nine in
// one column four rows apart, the upper corner (arc above it) stronger
// than the lower one (arc below it). The lower one has no stronger
// neighbour and stays; the rows between them hold no candidate where
// they are, so nothing of the upper corner's row may linger in the
// detector's row buffers. Also with the corners at the start and the end
// of a row.
TEST(FastN, SparseCornersSuppression)
{
    const auto c = circle(3);
    // With radius 3 and width 80 the detectable columns are 3 to 76, so the outer two positions
    // are the very first and last.
    for (int x : {3, 40, 76}) {
        Image im(80, 20, 0);
        std::fill(im.v.begin(), im.v.end(), uint8_t(100));
        auto plant = [&](int cx, int cy, int mid, int v) {
            for (int j = -4; j <= 4; ++j) {
                // Adding 16 keeps the index positive: for mid 0 and j = -4 it gives entry 12.
                const auto [dx, dy] = c[size_t((mid + j + 16) % 16)];
                im.v[size_t(cy + dy) * im.w + cx + dx] = uint8_t(v);
            }
        };
        // Entry 8 is straight above the centre and entry 0 straight below. On the background of
        // 100 the arcs are 90 and 40 brighter, which become the scores of the two centres.
        plant(x, 6, 8, 190);
        plant(x, 10, 0, 140);
        SCOPED_TRACE(x);
        expectReference(im, 3, 9, 20, 0x26, {0, 0}, {80, 20});
    }
}

// The 16-point circle fixtures: exactly t brighter is no corner, t + 1 is
// one with score t + 1; an arc through the wrap; threshold 255.
TEST(FastN, SegmentTestFixtures)
{
    const auto c = circle(3);
    struct C {
        int t;
        int bright; // brightness above the centre on the arc
        int first, len;
        int wantClass, wantScore;
    } cases[] = {
        {20, 20, 0, 16, 0, 0}, {20, 21, 0, 16, 0x40, 21}, {20, 40, 12, 9, 0x40, 40},
        {20, 40, 12, 8, 0, 0}, {255, 127, 0, 16, 0, 0},    {20, -30, 5, 10, 0x80, 30},
    };
    for (const C& k : cases) {
        // A 7 by 7 image has exactly one detectable pixel at radius 3, the centre at (3, 3).
        std::vector<uint8_t> img(49, 128);
        for (int j = 0; j < k.len; ++j) {
            const auto [dx, dy] = c[size_t((k.first + j) % 16)];
            img[size_t((3 + dy) * 7 + 3 + dx)] = uint8_t(std::clamp(128 + k.bright, 0, 255));
        }
        Spec spec({7, 7}, 3, 9, 0, 0x24, float(k.t));
        // Preset to nonzero values, so the expected zeros of a non-corner must really be written.
        uint8_t dc = 0x55, ds = 0x55, buf[1024];
        int32_t num = -1;
        ASSERT_EQ(zyliFastN_8u_C1R(img.data(), 7, &dc, 1, &ds, 1, &num, {3, 3}, {1, 1}, spec.p, buf), StatusOk);
        EXPECT_EQ(dc, k.wantClass) << k.t << " " << k.bright << " " << k.first << " " << k.len;
        EXPECT_EQ(ds, k.wantScore) << k.t << " " << k.bright;
        EXPECT_EQ(num, k.wantClass ? 1 : 0);
    }
}

// Orientation bins: the moment angle atan2(sum I cos, sum I sin) of the
// circle, in double precision, must give the written bin except within a
// hair of a bin edge; the class bits stay.
TEST(FastN, OrientationBins)
{
    const int W = 60, H = 40;
    for (int r : {3, 5}) {
        const int l = r == 3 ? 16 : 28, n = (l >> 1) | 1;
        for (int bins : {16, 64, 7}) {
            const Image im(W, H, bins + r);
            Spec spec({W, H}, r, n, bins, 0x25, 10);
            // The working buffer size for width W, the same rule that gives 1236 for width 100 in
            // SpecAndChecks.
            std::vector<uint8_t> dc(size_t(W) * H), ds(dc.size()), buf(size_t(6 * W + 636));
            int32_t num = 0;
            ASSERT_EQ(zyliFastN_8u_C1R(im.v.data(), W, dc.data(), W, ds.data(), W, &num, {0, 0}, {W, H}, spec.p,
                                       buf.data()),
                      StatusOk);
            std::vector<int> cls, sc;
            refCorners(im, r, n, 10, cls, sc);
            const auto c = circle(r);
            int checked = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const size_t i = size_t(y) * W + x;
                    // The two top bits carry the class and the low six the bin, so the class has
                    // to survive the bin being added.
                    ASSERT_EQ(dc[i] & 0xC0, cls[i]);
                    if (!cls[i])
                        continue;
                    double sy = 0, sx = 0;
                    for (int k = 0; k < l; ++k) {
                        const double a = 2 * M_PI * k / l;
                        // Radius 3 sums raw pixels, the other radius differences to the centre.
                        // The exact angle is the same, since cosines and sines over a full circle
                        // sum to zero; only the size of the sums, and so the rounding, differs.
                        const int v = im.at(x + c[size_t(k)].first, y + c[size_t(k)].second) - (r == 3 ? 0 : im.at(x, y));
                        sy += v * std::cos(a);
                        sx += v * std::sin(a);
                    }
                    // The cosine sum is the first argument, so brightness below the centre (entry
                    // 0) gives pi/2 and brightness to the left (a quarter of the circle on) gives
                    // 0.
                    double th = std::atan2(sy, sx);
                    if (th < 0)
                        th += 2 * M_PI;
                    const double b = th * bins / (2 * M_PI);
                    // So close to an edge, rounding may decide for either neighbouring bin, so
                    // neither is demanded.
                    if (std::fabs(b - std::round(b)) < 1e-3)
                        continue;
                    EXPECT_EQ(dc[i] & 63, int(b) & 63) << x << "," << y << " bins " << bins << " r " << r;
                    ++checked;
                }
            // Guards against a vacuous pass in which no pixel was a corner or nearly all were
            // skipped.
            EXPECT_GT(checked, 10);
        }
    }
    // The lower half of the 16-point circle bright: the angle is pi/2, bin 4
    // of 16.
    std::vector<uint8_t> img(49, 50);
    const auto c = circle(3);
    // Seven points are bright, which leaves nine at 50. Against the centre of 125 those nine are
    // 75 darker and just long enough for a segment, hence the class 0x80. The bright points lie
    // evenly about entry 0, so the sine sum cancels.
    for (int k : {13, 14, 15, 0, 1, 2, 3})
        img[size_t((3 + c[size_t(k)].second) * 7 + 3 + c[size_t(k)].first)] = 200;
    img[3 * 7 + 3] = 125;
    Spec spec({7, 7}, 3, 9, 16, 0x05, 10);
    uint8_t dc = 0, buf[1024];
    int32_t num = 0;
    ASSERT_EQ(zyliFastN_8u_C1R(img.data(), 7, &dc, 1, nullptr, 0, &num, {3, 3}, {1, 1}, spec.p, buf), StatusOk);
    EXPECT_EQ(dc, 0x80 | 4);
}

TEST(FastN, RegionClipping)
{
    const int W = 40, H = 30;
    const Image im(W, H, 5);
    Spec spec({W, H}, 3, 9, 0, 0x24, 10);
    std::vector<int> cls, sc;
    refCorners(im, 3, 9, 10, cls, sc);
    std::vector<uint8_t> dc(size_t(W) * H, 0x77), ds(dc.size(), 0x77), buf(1000);
    int32_t num = -5;
    // Origin beyond the image: nothing written, not even the count.
    EXPECT_EQ(zyliFastN_8u_C1R(im.v.data(), W, dc.data(), W, ds.data(), W, &num, {W, 0}, {4, 4}, spec.p, buf.data()),
              StatusWarnSizeReduced);
    EXPECT_EQ(num, -5);
    EXPECT_EQ(dc[0], 0x77);
    // x = -2: narrowed by 2, the first destination pixel is image column 0;
    // the bottom overhang is clipped too.
    EXPECT_EQ(zyliFastN_8u_C1R(im.v.data(), W, dc.data(), W, ds.data(), W, &num, {-2, 1}, {20, H}, spec.p, buf.data()),
              StatusWarnSizeReduced);
    int want = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * W + x;
            // 20 columns less the 2 left of the image leave 18, and starting at row 1 leaves H - 1
            // rows.
            const bool inside = x < 18 && y < H - 1;
            if (!inside) {
                EXPECT_EQ(dc[i], 0x77) << x << "," << y;
                continue;
            }
            // The region starts at image row 1, so destination row y belongs to image row y + 1.
            const size_t src = size_t(y + 1) * W + x;
            EXPECT_EQ(dc[i], cls[src]) << x << "," << y;
            EXPECT_EQ(ds[i], sc[src]);
            want += cls[src] != 0;
        }
    EXPECT_EQ(num, want);
    // An image 6 wide has no detectable column.
    Spec narrow({6, 10}, 3, 9, 0, 0x04, 1);
    std::vector<uint8_t> small(60, 0);
    small[33] = 255;
    EXPECT_EQ(zyliFastN_8u_C1R(small.data(), 6, dc.data(), 6, nullptr, 0, &num, {0, 0}, {6, 10}, narrow.p, buf.data()),
              StatusOk);
    EXPECT_EQ(num, 0);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(dc[size_t(i)], 0);
}

TEST(FastN, SpecAndChecks)
{
    int32_t s = 0;
    // Accepted lengths run from just over half the circle to the whole of it: 9 to 16 for radius
    // 3, and at least 27 for radius 9. Bins matter once option bit 1 is set, and then must be 1 to
    // 64. Suppression (2) without scores (0x20) is refused, as are the options lacking bit 4.
    struct C {
        int r, n, bins, option;
        StatusCode want;
    } cases[] = {
        {3, 9, 0, 4, StatusOk},        {3, 9, 0, 5, StatusOutOfRange}, {3, 9, 64, 5, StatusOk},
        {3, 9, 65, 0x25, StatusOutOfRange}, {3, 9, 1, 6, StatusBadArgument}, {3, 9, 1, 7, StatusBadArgument},
        {3, 9, 1, 0x20, StatusBadArgument}, {3, 9, 1, 0x21, StatusBadArgument}, {4, 9, 1, 4, StatusBadArgument},
        {3, 8, 1, 4, StatusOutOfRange},  {3, 17, 1, 4, StatusOutOfRange},  {3, 16, 1, 0x27, StatusOk},
        {1, 5, 0, 4, StatusOk},          {9, 26, 0, 4, StatusOutOfRange},   {9, 27, 0, 4, StatusOk},
    };
    for (const C& c : cases) {
        EXPECT_EQ(zyliFastNGetSize({10, 10}, c.r, c.n, c.bins, c.option, 1, 1, &s), c.want) << c.r << " " << c.n;
        uint8_t block[600];
        EXPECT_EQ(zyliFastNInit({10, 10}, c.r, c.n, c.bins, c.option, 5, 1, 1, reinterpret_cast<FastNSpec*>(block)),
                  c.want);
    }
    EXPECT_EQ(zyliFastNGetSize({10, 10}, 9, 27, 0, 4, 1, 1, &s), StatusOk);
    // 52 circle points at 8 bytes each plus 68, which is 484, so the block of 600 above is large
    // enough for each accepted case.
    EXPECT_EQ(s, 52 * 8 + 68);
    EXPECT_EQ(zyliFastNGetSize({0, 10}, 3, 9, 0, 4, 1, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFastNGetSize({0, 10}, 3, 9, 0, 4, 1, 1, &s), StatusBadSize);
    EXPECT_EQ(zyliFastNGetSize({1, 10}, 3, 9, 0, 4, 2, 1, &s), StatusBadDataType);
    EXPECT_EQ(zyliFastNGetSize({1, 10}, 3, 9, 0, 4, 1, 3, &s), StatusBadChannelCount);
    alignas(8) uint8_t block[256];
    EXPECT_EQ(zyliFastNInit({4, 4}, 3, 9, 0, 4, -1, 1, 1, reinterpret_cast<FastNSpec*>(block)), StatusBadThreshold);
    // Negative zero is not less than zero, so it counts as a valid threshold where -1 does not.
    EXPECT_EQ(zyliFastNInit({4, 4}, 3, 9, 0, 4, -0.0f, 1, 1, reinterpret_cast<FastNSpec*>(block)), StatusOk);
    // The first byte holds the distance to the next 8-byte boundary, from 1 to 8: an aligned
    // address stores 8, not 0, and block + 7 stores 1.
    EXPECT_EQ(block[0], 8);
    EXPECT_EQ(zyliFastNInit({4, 4}, 3, 9, 0, 4, 0, 1, 1, reinterpret_cast<FastNSpec*>(block + 7)), StatusOk);
    EXPECT_EQ(block[7], 1);
    // Both Init calls place the aligned part at byte 8, and block[0] still says 8, so the object
    // remains usable through block.
    EXPECT_EQ(zyliFastNGetBufferSize(reinterpret_cast<FastNSpec*>(block), {100, 1}, &s), StatusOk);
    EXPECT_EQ(s, 1236);

    // Detector checks, in order.
    Spec spec({10, 10}, 3, 9, 0, 0x24, 10);
    std::vector<uint8_t> img(100), d(100, 9), buf(1000);
    int32_t num = -3;
    const RoiPoint o{0, 0};
    EXPECT_EQ(zyliFastN_8u_C1R(img.data(), 10, d.data(), 10, d.data(), 10, nullptr, o, {10, 10}, spec.p, buf.data()),
              StatusNullPointer);
    EXPECT_EQ(zyliFastN_8u_C1R(img.data(), 10, d.data(), 10, d.data(), 10, &num, o, {0, 10}, spec.p, buf.data()),
              StatusBadSize);
    // This object was set up with scores, so a missing score image is an error; plain below has
    // none and accepts null.
    EXPECT_EQ(zyliFastN_8u_C1R(img.data(), 10, d.data(), 10, nullptr, 10, &num, o, {10, 10}, spec.p, buf.data()),
              StatusNullPointer);
    std::vector<uint8_t> bad(spec.block);
    // The byte at offset 3 is the object's first and tells how far on the tag lies, so the index
    // follows it rather than assuming an alignment.
    bad[3 + bad[3]] ^= 1; // the tag
    EXPECT_EQ(zyliFastN_8u_C1R(img.data(), 10, d.data(), 10, d.data(), 10, &num, o, {10, 10},
                               reinterpret_cast<FastNSpec*>(bad.data() + 3), buf.data()),
              StatusBadContext);
    bad = spec.block;
    bad[3] = 200; // an offset no Init writes
    EXPECT_EQ(zyliFastN_8u_C1R(img.data(), 10, d.data(), 10, d.data(), 10, &num, o, {10, 10},
                               reinterpret_cast<FastNSpec*>(bad.data() + 3), buf.data()),
              StatusBadContext);
    EXPECT_EQ(num, -3);
    for (uint8_t b : d)
        EXPECT_EQ(b, 9);
    // A score-less object needs no score image.
    Spec plain({10, 10}, 3, 9, 8, 0x05, 10);
    EXPECT_EQ(zyliFastN_8u_C1R(img.data(), 10, d.data(), 10, nullptr, 0, &num, o, {10, 10}, plain.p, buf.data()),
              StatusOk);
}

TEST(FastN, CornerList)
{
    const int w = 45, h = 3;
    std::vector<uint8_t> corners(size_t(w) * h, 0), scores(corners.size(), 0);
    int placed = 0;
    // Of 135 pixels each third is set, 45 in total. Index 134 is not among them, so the extra
    // entry after the loop makes 46.
    for (int i = 0; i < w * h; i += 3) {
        corners[size_t(i)] = uint8_t(i % 2 ? 0x85 : 0x45);
        scores[size_t(i)] = uint8_t(i);
        ++placed;
    }
    corners[size_t(w * h - 1)] = 0x05; // no class bits, last pixel of the region
    ++placed;
    Spec orient({w, h}, 3, 9, 8, 0x25, 10);
    std::vector<FastNCornerRecord> out(size_t(placed) + 1);
    out.back().x = -77;
    int32_t num = 0;
    // The count reports the corners found, not the records written, so it is 46 even for a
    // capacity of 0. The last round fills the list that is compared below.
    for (int cap : {0, 33, placed}) {
        ASSERT_EQ(zyliFastN2DToVec_8u(corners.data(), w, scores.data(), w, out.data(), {w, h}, cap, &num, orient.p),
                  StatusOk);
        EXPECT_EQ(num, placed);
    }
    EXPECT_EQ(out.back().x, -77);
    int k = 0;
    for (int i = 0; i < w * h; ++i) {
        if (!corners[size_t(i)])
            continue;
        const FastNCornerRecord& r = out[size_t(k++)];
        EXPECT_EQ(r.x, i % w);
        EXPECT_EQ(r.y, i / w);
        EXPECT_EQ(r.cornerType, corners[size_t(i)] >> 7);
        EXPECT_EQ(r.orientation, corners[size_t(i)] & 63);
        // Eight bins make 45 degrees each, so the stored bin 5 becomes 225.
        EXPECT_EQ(r.angle, float(corners[size_t(i)] & 63) * 45.0f);
        EXPECT_EQ(r.score, float(scores[size_t(i)]));
    }
    Spec none({w, h}, 3, 9, 0, 0x04, 10);
    ASSERT_EQ(zyliFastN2DToVec_8u(corners.data(), w, nullptr, 0, out.data(), {w, h}, 5, &num, none.p), StatusOk);
    // Without orientation and scores in the object these fields are -1, although the corner bytes
    // do have low bits set.
    EXPECT_EQ(out[0].orientation, -1);
    EXPECT_EQ(out[0].angle, -1.0f);
    EXPECT_EQ(out[0].score, -1.0f);
    num = 9;
    EXPECT_EQ(zyliFastN2DToVec_8u(corners.data(), w, nullptr, 0, out.data(), {w, h}, -1, &num, none.p), StatusBadSize);
    EXPECT_EQ(zyliFastN2DToVec_8u(corners.data(), w, nullptr, 0, out.data(), {w, h}, 1, &num, orient.p),
              StatusNullPointer);
    std::vector<uint8_t> bad(orient.block);
    bad[3 + bad[3]] ^= 1;
    // The score pointer is null here as well, yet the damaged tag is what gets reported, so the
    // tag is checked first.
    EXPECT_EQ(zyliFastN2DToVec_8u(corners.data(), w, nullptr, 0, out.data(), {w, h}, 1, &num,
                                  reinterpret_cast<FastNSpec*>(bad.data() + 3)),
              StatusBadContext);
    EXPECT_EQ(num, 9);
}

#if defined(ZYL_HAVE_OPENCV_FEATURES2D)
// OpenCV's FAST-9 with suppression on a textured image: the corner sets
// agree except where suppression rules differ (ties of adjacent equal
// scores are all kept here).
TEST(FastN, AgreesWithOpenCV)
{
    const int W = 320, H = 240;
    const Image im(W, H, 8);
    for (bool nms : {false, true}) {
        const int t = 20;
        Spec spec({W, H}, 3, 9, 0, nms ? 0x26 : 0x04, float(t));
        std::vector<uint8_t> dc(size_t(W) * H), ds(dc.size()), buf(size_t(6 * W + 636));
        int32_t num = 0;
        ASSERT_EQ(zyliFastN_8u_C1R(im.v.data(), W, dc.data(), W, ds.data(), W, &num, {0, 0}, {W, H}, spec.p,
                                   buf.data()),
                  StatusOk);
        // The matrix refers to the pixels without copying them, so im must outlive it. The
        // constructor takes a non-const pointer, but FAST just reads.
        const cv::Mat m(H, W, CV_8U, const_cast<uint8_t*>(im.v.data()));
        std::vector<cv::KeyPoint> kp;
        cv::FAST(m, kp, t, nms, cv::FastFeatureDetector::TYPE_9_16);
        int both = 0;
        for (const auto& k : kp)
            both += dc[size_t(k.pt.y) * W + size_t(k.pt.x)] != 0;
        if (!nms) {
            // The two checks together prove equal sets: as many corners on both sides, and each
            // OpenCV keypoint marked here.
            EXPECT_EQ(int(kp.size()), num);
            EXPECT_EQ(both, num);
        } else {
            // With suppression the sets may differ by ties, so 95 percent of OpenCV's corners must
            // be found, and at most a tenth more reported.
            EXPECT_GE(both, int(kp.size()) * 95 / 100);
            EXPECT_LE(num, int(kp.size()) * 110 / 100); // ties of equal scores are kept here
        }
    }
}
#endif

} // namespace
