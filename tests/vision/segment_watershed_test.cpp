// Watershed of 8-bit reliefs. Every labelled pixel must carry the label of a
// seed whose best path reaches it: lowest flooding level first, then (for
// the raster method's graph norms) the shortest plateau distance, found by a
// shortest-path search per label. The queue method's border rules are
// checked against a plain flooding written from its rules; border marking,
// buffers and checks on small fixtures.
#include "zylvision.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <queue>
#include <random>
#include <set>
#include <vector>

using namespace zyltest;

namespace {

// Runs one watershed on the markers in place and returns its status. The label type L picks the 8u
// or the 8u16u entry points. The work buffer starts misalign bytes into its storage, and
// everything but the image data is set up afresh per call, so calls do not depend on each other.
template <class L>
StatusCode segment(const GuardedImage<uint8_t>& rel, GuardedImage<L>& mk, int norm, int flags, int misalign = 0)
{
    int size = 0;
    StatusCode st = std::is_same_v<L, uint8_t> ? zyliSegmentWatershedGetBufferSize_8u_C1R(rel.roi(), &size)
                                               : zyliSegmentWatershedGetBufferSize_8u16u_C1R(rel.roi(), &size);
    EXPECT_EQ(st, StatusOk);
    // The 0xCD fill covers 64 spare bytes past the reported size. The loop after the call expects
    // each of them unchanged, so a write just beyond the end shows up as a failure instead of
    // passing unnoticed.
    std::vector<uint8_t> buf(size_t(size) + 64 + misalign, 0xCD);
    uint8_t* p = buf.data() + misalign;
    if constexpr (std::is_same_v<L, uint8_t>)
        st = zyliSegmentWatershed_8u_C1IR(rel.ptr(), rel.step(), mk.ptr(), mk.step(), rel.roi(), norm, flags, p);
    else
        st = zyliSegmentWatershed_8u16u_C1IR(rel.ptr(), rel.step(), mk.ptr(), mk.step(), rel.roi(), norm, flags, p);
    for (size_t i = size_t(size) + misalign; i < buf.size(); ++i)
        if (buf[i] != 0xCD) {
            ADD_FAILURE() << "wrote past the work buffer";
            break;
        }
    mk.expectGuards("watershed markers");
    return st;
}

// Best (level, distance) cost from the seeds of one label: a step to a pixel
// of relief g costs max(g * 2^23, c + s).
// The raster passes offer a pixel of column 0 only its vertical and right
// neighbours, so with eight neighbours no diagonal move ends in column 0
// (noDiagonalIntoColumn0).
std::vector<int64_t> bestCosts(const GuardedImage<uint8_t>& rel, const std::vector<int>& lab, int label, int w, int h,
                               bool eight, int64_t so, int64_t sd, bool levelOnly, bool noDiagonalIntoColumn0)
{
    // INT64_MAX stands for a pixel that this label cannot reach. The caller relies on it when it
    // takes the minimum over the labels.
    std::vector<int64_t> d(size_t(w) * h, INT64_MAX);
    using Item = std::pair<int64_t, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> q;
    for (int i = 0; i < w * h; ++i)
        if (lab[size_t(i)] == label) {
            // A seed starts at its own relief level with distance 0. The low 23 bits hold the
            // distance: the largest image here has 50 * 41 = 2050 pixels and the dearest step is
            // 15, so a path adds less than 31000, far below 2^23, and cannot spill into the level.
            d[size_t(i)] = int64_t(rel.at(i % w, i / w)) << 23;
            q.push({d[size_t(i)], i});
        }
    while (!q.empty()) {
        auto [c, i] = q.top();
        q.pop();
        // A pixel is pushed again each time its cost falls, and older entries stay in the heap. An
        // entry dearer than the recorded cost is stale and is dropped here.
        if (c > d[size_t(i)])
            continue;
        const int x = i % w, y = i / w;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const bool diag = dx != 0 && dy != 0;
                // The column 0 rule looks at where the move ends, so a diagonal step out of column
                // 0 is still allowed.
                if ((dx == 0 && dy == 0) || (diag && !eight) || (diag && noDiagonalIntoColumn0 && x + dx == 0))
                    continue;
                const int xx = x + dx, yy = y + dy;
                // Paths stop at any labelled pixel, the label's own seeds included. A seed is
                // therefore reachable for its own label alone, which makes the caller demand that
                // seeds keep their labels.
                if (xx < 0 || yy < 0 || xx >= w || yy >= h || lab[size_t(yy) * w + xx] != 0)
                    continue;
                const int64_t s = levelOnly ? 0 : (diag ? sd : so);
                // Climbing to a higher level resets the distance, since g * 2^23 then outweighs c
                // + s; on a plateau or downhill the distance keeps growing. With steps of 11,
                // relief 2, 2, 5 costs 2 * 2^23, 2 * 2^23 + 11, then 5 * 2^23.
                const int64_t n = std::max(int64_t(rel.at(xx, yy)) << 23, c + s);
                const size_t j = size_t(yy) * w + xx;
                if (n < d[j]) {
                    d[j] = n;
                    q.push({n, int(j)});
                }
            }
    }
    return d;
}

// One way of calling the filter, together with the path rule that bestCosts uses to judge it. norm
// and flags go to the library; eight, so, sd and levelOnly go to the reference and must describe
// the same neighbourhood and step lengths.
struct Method {
    int norm, flags;
    bool eight;
    int64_t so, sd;
    bool levelOnly;
    const char* name;
};

// Flag 1 selects the queue method and flag 2 the raster one. Where levelOnly is true the step
// lengths are ignored, so the eikonal row is held to its flooding level and not to its exact
// distances. sd matters just for the rows with eight neighbours.
const Method kMethods[] = {
    {1, 1, false, 1, 1, true, "queue, four"},     {0, 1, true, 1, 1, true, "queue, eight"},
    {0, 2, true, 1, 1, false, "raster, norm 0"},  {1, 2, false, 1, 1, false, "raster, norm 1"},
    {2, 2, true, 11, 15, false, "raster, norm 2"}, {3, 2, false, 64, 64, true, "raster, eikonal"},
};

TEST(SegmentWatershed, LabelsFollowTheBestPath)
{
    std::mt19937 rng(8);
    // Single rows and columns leave some neighbours missing everywhere, and the other sizes mix
    // odd and even extents.
    const RoiSize sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {7, 5}, {16, 16}, {33, 20}, {50, 41}};
    for (RoiSize r : sizes)
        for (int levels : {1, 4, 40})
            for (const Method& m : kMethods) {
                const int w = r.width, h = r.height;
                GuardedImage<uint8_t> rel(w, h, 1);
                rel.fill([&](int, int, int) { return uint8_t(rng() % levels); });
                std::vector<int> lab(size_t(w) * h, 0);
                const int seeds = 1 + int(rng() % 6);
                // Draws may hit the same pixel, where the last one wins, so there can be fewer
                // seeds than drawn. Labels may repeat too, which gives one label several separate
                // sources.
                for (int k = 0; k < seeds; ++k)
                    lab[rng() % lab.size()] = 1 + int(rng() % 5);
                GuardedImage<uint8_t> mk(w, h, 1, 5);
                mk.fill([&](int x, int y, int) { return uint8_t(lab[size_t(y) * w + x]); });
                GuardedImage<uint16_t> mk16(w, h, 1, 2);
                // Labels times 1000 do not fit in a byte, so a 16-bit path that cut them to 8 bits
                // would fail the comparison below.
                mk16.fill([&](int x, int y, int) { return uint16_t(lab[size_t(y) * w + x] * 1000); });
                ASSERT_EQ(segment(rel, mk, m.norm, m.flags), StatusOk);
                ASSERT_EQ(segment(rel, mk16, m.norm, m.flags, 7), StatusOk);
                // Indexed by label, so entry 0 stays empty.
                std::vector<std::vector<int64_t>> per(6);
                for (int l = 1; l <= 5; ++l)
                    per[size_t(l)] = bestCosts(rel, lab, l, w, h, m.eight, m.so, m.sd, m.levelOnly,
                                                m.flags == 2 && m.eight);
                int bad = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const size_t i = size_t(y) * w + x;
                        int64_t best = INT64_MAX;
                        for (int l = 1; l <= 5; ++l)
                            best = std::min(best, per[size_t(l)][i]);
                        const int got = mk.at(x, y);
                        // Any label that attains the lowest cost is accepted, because the rule
                        // leaves ties open. The range check has to come before per[got] is read,
                        // or a stray label would index outside the table.
                        const bool ok = best == INT64_MAX ? got == 0 : got >= 1 && got <= 5 && per[size_t(got)][i] == best;
                        // The 16-bit result must be the same labelling times 1000, ties included.
                        // bad limits the output to three messages per image.
                        if ((!ok || mk16.at(x, y) != got * 1000) && bad++ < 3)
                            ADD_FAILURE() << m.name << " " << sizeName(r) << " levels " << levels << " at (" << x
                                          << ", " << y << "): label " << got << " (16u " << mk16.at(x, y) << ")";
                    }
            }
}

// The queue method with border values, flooded the plain way: a FIFO per
// level, neighbours left, right, up, down (then the diagonals), labels from
// the examined neighbours.
std::vector<int> plainQueueFlood(const std::vector<uint8_t>& rel, std::vector<int> m, int w, int h, int norm, int flags,
                                 int V)
{
    // Outside the image the lookup gives V. It is not 0, so the flood does not go there, and the
    // border rules skip V, so the frame does not count as a foreign label.
    auto lab = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? V : m[size_t(y) * w + x]; };
    // The order is part of the rule, since it decides which pixel enters a FIFO first. The four
    // edge neighbours come first, so a loop bound of 4 or 8 selects the neighbourhood.
    const int dx[8] = {-1, 1, 0, 0, -1, 1, -1, 1}, dy[8] = {0, 0, -1, 1, -1, -1, 1, 1};
    const int nn = norm == 0 ? 8 : 4;
    std::deque<std::pair<int, int>> q[256];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int l = lab(x, y);
            if (l == 0)
                continue;
            bool open = false;
            for (int k = 0; k < nn; ++k)
                open |= lab(x + dx[k], y + dy[k]) == 0;
            // Seeds enter the FIFO of their own relief in raster order, and one without an
            // unlabelled neighbour is left out. This comes before the marking below, so a seed
            // turned into border is still queued.
            if (open)
                q[rel[size_t(y) * w + x]].push_back({x, y});
            // Marking writes into m during the scan, so later pixels see V where an earlier one
            // was marked and do not react to it. With both border bits set this step uses eight
            // neighbours, while the flooding below uses four; the 0xC1 case depends on that
            // difference.
            if ((flags & 0xC0) && l != V)
                for (int k = 0; k < ((flags & 0x80) ? 8 : 4); ++k) {
                    const int o = lab(x + dx[k], y + dy[k]);
                    if (o != 0 && o != V && o != l) {
                        m[size_t(y) * w + x] = V;
                        break;
                    }
                }
        }
    // The level moves on once its FIFO is empty, not on each turn, because flooding a pixel can
    // append to the FIFO being drained.
    for (int level = 0; level < 256;) {
        if (q[level].empty()) {
            ++level;
            continue;
        }
        // The pair is copied out before the pop; a reference would dangle after it.
        auto [x, y] = q[level].front();
        q[level].pop_front();
        for (int k = 0; k < nn; ++k) {
            const int xx = x + dx[k], yy = y + dy[k];
            if (lab(xx, yy) != 0)
                continue;
            // A pixel below the current level is flooded at that level: at level 5, relief 3 goes
            // to FIFO 5 and relief 9 to FIFO 9. Nothing lands in a FIFO already passed.
            q[std::max(level, int(rel[size_t(yy) * w + xx]))].push_back({xx, yy});
            int v = lab(x, y);
            if (flags & 0xC0) {
                std::set<int> seen;
                for (int j = 0; j < ((flags & 0x40) ? 4 : 8); ++j) {
                    const int o = lab(xx + dx[j], yy + dy[j]);
                    if (o != 0 && o != V)
                        seen.insert(o);
                }
                // Exactly one distinct label around the pixel is taken over. Two or more make it
                // border, and so does none, which happens when the pixel is reached from a border
                // pixel with no labelled pixel beside it.
                v = seen.size() == 1 ? *seen.begin() : V;
            }
            // The label is set when the pixel is queued, not when it is popped. Being nonzero from
            // then on, it cannot be queued twice, and later pixels already see it as a neighbour.
            m[size_t(yy) * w + xx] = v;
        }
    }
    return m;
}

TEST(SegmentWatershed, QueueBordersAgainstPlainFlooding)
{
    std::mt19937 rng(21);
    // Small images, and large ones whose queues span many chunks over
    // many levels at once.
    struct Case {
        RoiSize r;
        int levels, seeds;
    };
    for (const Case& c : {Case{{5, 1}, 6, 5}, Case{{1, 6}, 6, 5}, Case{{8, 8}, 6, 5}, Case{{31, 17}, 6, 5},
                          Case{{70, 3}, 256, 9}, Case{{190, 180}, 256, 40}, Case{{200, 190}, 3, 12}})
        for (int norm : {0, 1})
            for (int flags : {0x01, 0x41, 0x81, 0xC1}) {
                const RoiSize r = c.r;
                const int w = r.width, h = r.height;
                std::vector<uint8_t> rv(size_t(w) * h);
                for (auto& v : rv)
                    v = uint8_t(rng() % unsigned(c.levels));
                std::vector<int> lab(size_t(w) * h, 0);
                // The fifth seed carries 255, the border value itself, so a marker that looks like
                // border is flooded from as well. The other labels are 1 to 3, which makes
                // touching seeds of equal label likely.
                for (int k = 0; k < c.seeds; ++k)
                    lab[rng() % lab.size()] = k == 4 ? 255 : 1 + int(rng() % 3);
                GuardedImage<uint8_t> rel(w, h, 1), mk(w, h, 1);
                rel.fill([&](int x, int y, int) { return rv[size_t(y) * w + x]; });
                mk.fill([&](int x, int y, int) { return uint8_t(lab[size_t(y) * w + x]); });
                ASSERT_EQ(segment(rel, mk, norm, flags, 3), StatusOk);
                // Here the whole image must match pixel for pixel. The FIFO order settles every
                // tie, unlike in the best path test, where several labels may be right.
                const std::vector<int> want = plainQueueFlood(rv, lab, w, h, norm, flags, 255);
                expectImage(mk, 1, [&](int x, int y, int) { return uint8_t(want[size_t(y) * w + x]); },
                            sizeName(r) + " norm " + std::to_string(norm) + " flags " + std::to_string(flags));
            }
}

// Floods a single row on a flat relief and returns the labels, so distance and queue order alone
// decide the result.
std::vector<int> row(const std::vector<int>& lab, int norm, int flags)
{
    const int w = int(lab.size());
    GuardedImage<uint8_t> rel(w, 1, 1), mk(w, 1, 1);
    rel.fill([](int, int, int) { return uint8_t(0); });
    mk.fill([&](int x, int, int) { return uint8_t(lab[size_t(x)]); });
    EXPECT_EQ(segment(rel, mk, norm, flags), StatusOk);
    std::vector<int> out;
    for (int x = 0; x < w; ++x)
        out.push_back(mk.at(x, 0));
    return out;
}

TEST(SegmentWatershed, OneRowFixtures)
{
    using V = std::vector<int>;
    // Pixel 4 is 4 steps from the left seed and 5 from the right one, pixel 5 the reverse, so the
    // row splits evenly.
    EXPECT_EQ(row({1, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 1, 2), (V{1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
    // The labels meet between pixels 4 and 5, both at distance 4. On that tie the later pixel is
    // marked.
    EXPECT_EQ(row({1, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 1, 0x42), (V{1, 1, 1, 1, 1, 255, 2, 2, 2, 2}));
    // Pixel 4 is 4 steps from both seeds; this pins the tie to the left label.
    EXPECT_EQ(row({1, 0, 0, 0, 0, 0, 0, 0, 2}, 1, 2), (V{1, 1, 1, 1, 1, 2, 2, 2, 2}));
    // The queue labels pixels 1 and 3 first, then pixel 1 leaves the queue before pixel 3 and
    // hands its label to pixel 2.
    EXPECT_EQ(row({1, 0, 0, 0, 2}, 1, 1), (V{1, 1, 1, 2, 2}));
    // When pixel 2 is reached, its neighbours already carry 1 and 2, so it becomes border.
    EXPECT_EQ(row({1, 0, 0, 0, 2}, 1, 0x41), (V{1, 1, 255, 2, 2}));
    // Touching seeds: the first in raster order becomes the border.
    EXPECT_EQ(row({1, 2, 0, 0}, 1, 0x41), (V{255, 2, 2, 2}));
}

// Border marking after the raster passes: where labels meet, the pixel with
// the higher cost, on a tie the later one, takes the border value.
TEST(SegmentWatershed, RasterBorderMarking)
{
    // Two rows, seeds 1 above and 2 below on a relief higher above: the
    // upper row is marked.
    GuardedImage<uint8_t> rel(2, 2, 1), mk(2, 2, 1);
    rel.fill([](int, int y, int) { return uint8_t(y == 0 ? 9 : 1); });
    mk.fill([](int, int y, int) { return uint8_t(y == 0 ? 1 : 2); });
    // All four pixels are seeds, so the passes have nothing to label and the result shows the
    // marking step alone.
    ASSERT_EQ(segment(rel, mk, 1, 0x42), StatusOk);
    EXPECT_EQ(mk.at(0, 0), 255);
    EXPECT_EQ(mk.at(1, 0), 255);
    EXPECT_EQ(mk.at(0, 1), 2);
    // Equal costs: the lower row.
    rel.fill([](int, int, int) { return uint8_t(3); });
    // The first call overwrote the markers, so they are filled again.
    mk.fill([](int, int y, int) { return uint8_t(y == 0 ? 1 : 2); });
    ASSERT_EQ(segment(rel, mk, 1, 0x42), StatusOk);
    EXPECT_EQ(mk.at(0, 0), 1);
    EXPECT_EQ(mk.at(0, 1), 255);
    EXPECT_EQ(mk.at(1, 1), 255);
    // No seed: nothing labelled, nothing marked.
    GuardedImage<uint8_t> none(6, 4, 1);
    // One marker image serves all six calls below; each must leave it at zero for the next to
    // start without seeds.
    none.fill([](int, int, int) { return uint8_t(0); });
    GuardedImage<uint8_t> rr(6, 4, 1);
    rr.fill([](int x, int y, int) { return uint8_t(x * y); });
    for (int flags : {0x42, 0x82, 0x41})
        for (int norm : {0, 1}) {
            ASSERT_EQ(segment(rr, none, norm, flags), StatusOk);
            expectImage(none, 1, [](int, int, int) { return uint8_t(0); }, "no seed");
        }
}

// The eikonal step: a diagonal neighbour is 64 + 45 units away, nearer than
// a pixel two steps along a row (128).
TEST(SegmentWatershed, EikonalDiagonalIsShorter)
{
    GuardedImage<uint8_t> rel(4, 2, 1), mk(4, 2, 1);
    rel.fill([](int, int, int) { return uint8_t(0); });
    // Pixel (1, 1) is 64 + 45 = 109 from seed 1 by the diagonal and 128 from seed 2 along the row.
    // With edge steps alone both would be 128, and the label would hang on a tie.
    mk.fill([](int x, int y, int) { return uint8_t(x == 0 && y == 0 ? 1 : x == 3 && y == 1 ? 2 : 0); });
    ASSERT_EQ(segment(rel, mk, 3, 2), StatusOk);
    EXPECT_EQ(mk.at(1, 1), 1);
}

// Every seed, one region, a checkerboard of two labels: buffers of exactly
// the reported size, at odd addresses, are never overrun.
TEST(SegmentWatershed, BoundedOnDenseSeeds)
{
    const int w = 37, h = 23;
    GuardedImage<uint8_t> rel(w, h, 1);
    rel.fill([](int x, int y, int) { return uint8_t((x * 7 + y * 3) % 11); });
    // The first pattern gives 1 to 59, with edge neighbours always different, so every pixel meets
    // a foreign label. The last leaves half the pixels open and seeds the rest with 255.
    std::function<int(int, int)> patterns[] = {[](int x, int y) { return 1 + (x + y) % 200; },
                                               [](int, int) { return 0; }, [](int, int) { return 4; },
                                               [](int x, int y) { return (x + y) % 2 ? 1 : 2; },
                                               [](int x, int y) { return (x + y) % 2 ? 0 : 255; }};
    for (auto& pat : patterns)
        for (const Method& m : kMethods)
            for (int border : {0, 0x40, 0x80}) {
                GuardedImage<uint8_t> mk(w, h, 1, 1);
                mk.fill([&](int x, int y, int) { return uint8_t(pat(x, y)); });
                EXPECT_EQ(segment(rel, mk, m.norm, m.flags | border, 5), StatusOk);
                GuardedImage<uint16_t> mk16(w, h, 1, 2);
                // The top 8-bit label is mapped to the top 16-bit one, so both widths are run with
                // a seed at their largest value.
                mk16.fill([&](int x, int y, int) { return uint16_t(pat(x, y) == 255 ? 65535 : pat(x, y)); });
                EXPECT_EQ(segment(rel, mk16, m.norm, m.flags | border, 9), StatusOk);
            }
}

TEST(SegmentWatershed, BufferSizesAndChecks)
{
    // The start value of -1 cannot be a real size, so it shows whether a call wrote its result.
    // The refused 20000 x 20000 query further down must leave it alone.
    int s = -1;
    EXPECT_EQ(zyliSegmentWatershedGetBufferSize_8u_C1R({1, 1}, &s), StatusOk);
    EXPECT_EQ(s, 323);
    EXPECT_EQ(zyliSegmentWatershedGetBufferSize_8u16u_C1R({1, 1}, &s), StatusOk);
    EXPECT_EQ(s, 323);
    EXPECT_EQ(zyliSegmentWatershedGetBufferSize_8u_C1R({33, 1}, &s), StatusOk);
    EXPECT_EQ(s, 681); // the queue method needs more than the raster one here
    EXPECT_EQ(zyliSegmentWatershedGetBufferSize_8u_C1R({0, 1}, &s), StatusBadSize);
    EXPECT_EQ(zyliSegmentWatershedGetBufferSize_8u16u_C1R({1, 1}, nullptr), StatusNullPointer);
    s = -1;
    EXPECT_EQ(zyliSegmentWatershedGetBufferSize_8u_C1R({20000, 20000}, &s), StatusBadSize);
    EXPECT_EQ(s, -1);

    uint8_t rel[64] = {0}, mk[64] = {0}, buf[4096];
    uint16_t mk16[64] = {0};
    const RoiSize r{4, 3};
    struct Case {
        StatusCode got, want;
        const char* what;
    };
    // The calls run while this array is built; the loop below just compares. Several entries fix
    // the order of checks: a null buffer is reported before an empty region, and a 16u step of 7
    // is too short for 4 pixels of 2 bytes before it is odd. Norms 2 and 3 exist for the raster
    // method, not for the queue.
    const Case cases[] = {
        {zyliSegmentWatershed_8u_C1IR(rel, 4, mk, 4, {0, 0}, 1, 1, nullptr), StatusNullPointer, "null buffer"},
        {zyliSegmentWatershed_8u_C1IR(rel, 4, mk, 4, {0, 3}, 1, 1, buf), StatusBadSize, "width 0"},
        {zyliSegmentWatershed_8u_C1IR(rel, 3, mk, 4, r, 1, 1, buf), StatusBadStep, "relief step"},
        {zyliSegmentWatershed_8u_C1IR(rel, 4, mk, 3, r, 1, 1, buf), StatusBadStep, "marker step"},
        {zyliSegmentWatershed_8u16u_C1IR(rel, 4, mk16, 7, r, 1, 1, buf), StatusBadStep, "16u step 2w-1"},
        {zyliSegmentWatershed_8u16u_C1IR(rel, 4, mk16, 9, r, 1, 1, buf), StatusStepNotMultiple, "16u step 2w+1"},
        {zyliSegmentWatershed_8u_C1IR(rel, 4, mk, 4, r, 2, 1, buf), StatusBadArgument, "queue norm 2"},
        {zyliSegmentWatershed_8u_C1IR(rel, 4, mk, 4, r, -1, 1, buf), StatusBadArgument, "queue norm -1"},
        {zyliSegmentWatershed_8u_C1IR(rel, 4, mk, 4, r, 1, 0, buf), StatusBadArgument, "no method"},
        {zyliSegmentWatershed_8u_C1IR(rel, 4, mk, 4, r, 1, 3, buf), StatusOk, "flags 3 floods"},
        {zyliSegmentWatershed_8u_C1IR(rel, 4, mk, 4, r, 4, 2, buf), StatusBadArgument, "raster norm 4"},
        {zyliSegmentWatershed_8u16u_C1IR(rel, 4, mk16, 8, r, -1, 2, buf), StatusBadArgument, "raster norm -1"},
        {zyliSegmentWatershed_8u_C1IR(rel, 4, mk, 4, r, 3, 0xC2, buf), StatusOk, "eikonal"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

} // namespace
