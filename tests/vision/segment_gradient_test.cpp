// Gradient segmentation against a plain growth written from its rules
// (buckets by difference, first in first out, ties to the later neighbour
// unless it is the boundary value), plus the worked fixtures and checks.
#include "zylvision.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

// Reference result for one marker image. In m, 0 is unlabelled, 1 to 253 are labels, 254 is the
// boundary value, and 255 stands for the frame as well as for a pixel waiting in a queue. The
// markers are taken by value, so the caller's copy stays as the input.
std::vector<uint8_t> plainGrowth(const std::vector<uint8_t>& src, int ch, std::vector<uint8_t> m, int w, int h, int norm,
                                 int flags)
{
    // Kept because the frame is drawn before it is known whether anything can grow.
    const std::vector<uint8_t> original = m;
    // Direct neighbours come first (left, right, up, down), then the diagonals, so taking the
    // first 4 or all 8 entries selects the connectivity. The order also settles ties, so it must
    // not be rearranged.
    const int dx[8] = {-1, 1, 0, 0, -1, 1, -1, 1}, dy[8] = {0, 0, -1, 1, -1, -1, 1, 1};
    const int nn = norm == 0 ? 8 : 4;
    // Distance of two pixels: the largest absolute difference over the channels, hence 0 to 255,
    // which matches the 256 queues.
    auto D = [&](int x0, int y0, int x1, int y1) {
        int d = 0;
        for (int c = 0; c < ch; ++c)
            d = std::max(d, std::abs(int(src[(size_t(y0) * w + x0) * ch + c]) - int(src[(size_t(y1) * w + x1) * ch + c])));
        return d;
    };
    auto M = [&](int x, int y) -> uint8_t& { return m[size_t(y) * w + x]; };
    // The frame replaces labels on the border too. As growth enters only pixels that are 0, it
    // never enters the frame, and neighbour reads need no bounds test.
    for (int x = 0; x < w; ++x)
        M(x, 0) = M(x, h - 1) = 255;
    for (int y = 0; y < h; ++y)
        M(0, y) = M(w - 1, y) = 255;
    std::deque<std::pair<int, int>> q[256];
    bool any = false;
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            if (M(x, y) != 0)
                continue;
            // 256 is above any real difference and means that no labelled neighbour was found.
            int best = 256;
            for (int k = 0; k < nn; ++k) {
                const uint8_t v = M(x + dx[k], y + dy[k]);
                if (v != 0 && v != 255)
                    best = std::min(best, D(x, y, x + dx[k], y + dy[k]));
            }
            if (best < 256) {
                q[best].push_back({x, y});
                // Marking the pixel as waiting keeps it from being queued twice and stops pixels
                // later in this scan from taking it for a label.
                M(x, y) = 255;
                any = true;
            }
        }
    // Without a queued pixel the input comes back without the frame. Images less than 3 wide or
    // high always end here, as they have no interior.
    if (!any)
        return original;
    for (int level = 0; level < 256;) {
        if (q[level].empty()) {
            ++level;
            continue;
        }
        auto [x, y] = q[level].front();
        q[level].pop_front();
        int bc = -1, choice = 0;
        // The label is chosen when the pixel leaves its queue, not when it enters, because more
        // neighbours may have been labelled meanwhile. At least one is present: the one that
        // caused the queueing, since labels never go back to 0 or 255.
        for (int k = 0; k < nn; ++k) {
            const uint8_t v = M(x + dx[k], y + dy[k]);
            if (v == 0 || v == 255)
                continue;
            const int d = D(x, y, x + dx[k], y + dy[k]);
            // With label 1 on the left and 2 on the right, both at difference 5, the right one is
            // visited later and wins. If the right one is 254 instead, the tie leaves label 1 in
            // place; 254 wins only with a strictly smaller difference or when no label ties with
            // it.
            if (bc < 0 || d < bc || (d == bc && v != 254)) {
                bc = d;
                choice = v;
            }
        }
        M(x, y) = uint8_t(choice);
        // Boundary marking looks at 8 neighbours if 0x80 is set, even together with 0x40, and at 4
        // for 0x40 alone, whatever the norm. The pixel becomes 254 when it touches a label other
        // than its own.
        if (flags & 0xC0)
            for (int k = 0; k < ((flags & 0x80) ? 8 : 4); ++k) {
                const uint8_t v = M(x + dx[k], y + dy[k]);
                if (v >= 1 && v <= 253 && v != choice) {
                    M(x, y) = 254;
                    break;
                }
            }
        // Boundary pixels pass the growth on as well, since this runs for whatever value the pixel
        // received.
        for (int k = 0; k < nn; ++k)
            if (M(x + dx[k], y + dy[k]) == 0) {
                const int d = D(x, y, x + dx[k], y + dy[k]);
                q[d].push_back({x + dx[k], y + dy[k]});
                M(x + dx[k], y + dy[k]) = 255;
                // A new pixel can be closer than the current level: found at level 10 with
                // difference 3, it pulls the level back to 3 and is handled before the rest of
                // queue 10.
                level = std::min(level, d);
            }
    }
    return m;
}

// Runs the library on mk in place and returns its status, after checking that neither the work
// buffer's tail nor the image guards were touched.
StatusCode grow(const GuardedImage<uint8_t>& src, int ch, GuardedImage<uint8_t>& mk, int norm, int flags, int misalign)
{
    int size = 0;
    EXPECT_EQ((ch == 1 ? zyliSegmentGradientGetBufferSize_8u_C1R : zyliSegmentGradientGetBufferSize_8u_C3R)(mk.roi(), &size),
              StatusOk);
    // Layout: misalign bytes, the reported size, then 32 tail bytes. The offset shows that the
    // call accepts a buffer at any alignment, and the tail must still hold 0xCD afterwards.
    std::vector<uint8_t> buf(size_t(size) + 32 + misalign, 0xCD);
    const StatusCode st = (ch == 1 ? zyliSegmentGradient_8u_C1IR : zyliSegmentGradient_8u_C3IR)(
        src.ptr(), src.step(), mk.ptr(), mk.step(), mk.roi(), norm, flags, buf.data() + misalign);
    for (size_t i = size_t(size) + misalign; i < buf.size(); ++i)
        if (buf[i] != 0xCD) {
            ADD_FAILURE() << "wrote past the work buffer";
            break;
        }
    mk.expectGuards("gradient markers");
    return st;
}

TEST(SegmentGradient, AgainstPlainGrowth)
{
    std::mt19937 rng(31);
    // 1 x 1 and 2 x 5 have no interior, and 3 x 3 has a single inner pixel; the larger ones give
    // the growth room to meet.
    const RoiSize sizes[] = {{1, 1}, {2, 5}, {3, 3}, {8, 3}, {16, 11}, {40, 27}};
    for (RoiSize r : sizes)
        for (int ch : {1, 3})
            for (int norm : {0, 1})
                for (int flags : {0, 0x40, 0x80, 0xC0}) {
                    const int w = r.width, h = r.height;
                    std::vector<uint8_t> s(size_t(w) * h * ch);
                    // Only 24 different values, 0 to 253 in steps of 11, so equal differences are
                    // frequent and the queue order and tie rule really matter.
                    for (auto& v : s)
                        v = uint8_t(rng() % 24 * 11);
                    std::vector<uint8_t> m(size_t(w) * h, 0);
                    for (auto& v : m) {
                        const unsigned k = rng() % 40;
                        // Out of 40 draws, three give labels 1 to 3, one gives 254, one gives 255,
                        // and the other 35 leave the pixel unlabelled.
                        v = k < 3 ? uint8_t(1 + k) : k == 3 ? 254 : k == 4 ? 255 : 0;
                    }
                    GuardedImage<uint8_t> src(w, h, ch), mk(w, h, 1);
                    src.fill([&](int x, int y, int c) { return s[(size_t(y) * w + x) * ch + c]; });
                    mk.fill([&](int x, int y, int) { return m[size_t(y) * w + x]; });
                    ASSERT_EQ(grow(src, ch, mk, norm, flags, int(rng() % 16)), StatusOk);
                    // Computed from m, which still holds the input markers, while mk has been
                    // overwritten.
                    const std::vector<uint8_t> want = plainGrowth(s, ch, m, w, h, norm, flags);
                    expectImage(mk, 1, [&](int x, int y, int) { return want[size_t(y) * w + x]; },
                                sizeName(r) + " C" + std::to_string(ch) + " norm " + std::to_string(norm) + " flags " +
                                    std::to_string(flags));
                }
}

TEST(SegmentGradient, Fixtures)
{
    GuardedImage<uint8_t> src(8, 3, 1), mk(8, 3, 1);
    src.fill([](int, int, int) { return uint8_t(9); });
    for (int flags : {0, 0x40}) {
        mk.fill([](int x, int y, int) { return uint8_t(y == 1 && x == 1 ? 1 : y == 1 && x == 6 ? 2 : 0); });
        ASSERT_EQ(grow(src, 1, mk, 1, flags, 0), StatusOk);
        // On a flat image all differences are 0, so only arrival order counts. Pixels 2 and 5 are
        // queued first, then 3 and 4. Pixel 3 takes label 1; pixel 4 then sees 1 on its left and 2
        // on its right, and the later neighbour gives it 2. With flag 0x40 the differing label on
        // its left turns it into 254.
        const int mid[8] = {255, 1, 1, 1, flags ? 254 : 2, 2, 2, 255};
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(mk.at(x, 1), mid[x]) << x << " flags " << flags;
            EXPECT_EQ(mk.at(x, 0), 255);
            EXPECT_EQ(mk.at(x, 2), 255);
        }
    }
    // Three channels: the largest channel difference orders the growth.
    GuardedImage<uint8_t> c3(5, 3, 3), m3(5, 3, 1);
    c3.fill([](int x, int, int c) { return uint8_t(x == 1 ? (c == 0 ? 60 : 50) : x == 3 ? 53 : 50); });
    m3.fill([](int x, int y, int) { return uint8_t(y == 1 && x == 1 ? 1 : y == 1 && x == 3 ? 2 : 0); });
    ASSERT_EQ(grow(c3, 3, m3, 1, 0, 0), StatusOk);
    EXPECT_EQ(m3.at(2, 1), 2); // differences 10 (label 1) and 3 (label 2)
    // Nothing to grow: unchanged, no frame written.
    GuardedImage<uint8_t> two(2, 4, 1), mt(2, 4, 1);
    two.fill([](int, int, int) { return uint8_t(0); });
    mt.fill([](int x, int, int) { return uint8_t(x ? 0 : 3); });
    ASSERT_EQ(grow(two, 1, mt, 0, 0x80, 1), StatusOk);
    expectImage(mt, 1, [](int x, int, int) { return uint8_t(x ? 0 : 3); }, "width 2");

    int s = 0;
    // An exact size for a 10 x 10 ROI, so a change in the buffer layout shows up here.
    EXPECT_EQ(zyliSegmentGradientGetBufferSize_8u_C1R({10, 10}, &s), StatusOk);
    EXPECT_EQ(s, 1815);
    EXPECT_EQ(zyliSegmentGradientGetBufferSize_8u_C3R({0, 10}, &s), StatusBadSize);
    EXPECT_EQ(zyliSegmentGradientGetBufferSize_8u_C3R({1, 1}, nullptr), StatusNullPointer);
    uint8_t a[64] = {0}, b[64] = {0}, buf[2048];
    EXPECT_EQ(zyliSegmentGradient_8u_C1IR(a, 4, b, 4, {4, 4}, 1, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliSegmentGradient_8u_C1IR(a, 4, b, 4, {4, 0}, 1, 0, buf), StatusBadSize);
    // The source needs 4 * 3 = 12 bytes per row, so 11 is too short. Markers have one channel and
    // need 4, which the next call undercuts with 3.
    EXPECT_EQ(zyliSegmentGradient_8u_C3IR(a, 11, b, 4, {4, 4}, 1, 0, buf), StatusBadStep);
    EXPECT_EQ(zyliSegmentGradient_8u_C1IR(a, 4, b, 3, {4, 4}, 1, 0, buf), StatusBadStep);
    EXPECT_EQ(zyliSegmentGradient_8u_C1IR(a, 4, b, 4, {4, 4}, 2, 0, buf), StatusBadArgument);
}

} // namespace
